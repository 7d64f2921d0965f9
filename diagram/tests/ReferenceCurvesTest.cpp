// The reference tables and the curves drawn from them: loading, the reports of missing or
// damaged tables, the ISA lines and their labels, the dry adiabat and the reference sounding.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class ReferenceCurvesTest : public test::DiagramTest {
protected:
    // A folder with copies of some of the tables.
    std::string FolderWith(const std::vector<std::string>& tables) {
        const std::string folder = scratch.file("tables-" + std::to_string(++folders_)) + "/";
        fs::create_directories(folder);
        for (const std::string& t : tables) fs::copy_file(test::TableFolder() + t, folder + t);
        return folder;
    }
    int folders_ = 0;
};

TEST_F(ReferenceCurvesTest, AMissingSaturationTableIsReportedAndTheOtherTablesStillLoad) {
    Refs = ReferenceData{};
    Paths.DriveAllUsers = FolderWith({"VELT.WET"});
    platform::ScriptedPrompts prompts;
    prompts.answer(platform::answer::OK);
    platform::ScopedPrompts scoped(prompts);
    Curves();
    ASSERT_EQ(prompts.asked().size(), 1u);
    const platform::AskedQuestion& q = prompts.asked()[0];
    EXPECT_EQ(q.title, "VELT Initialization Problem");
    EXPECT_EQ(q.style, platform::style::Exclamation);
    EXPECT_EQ(q.text.rfind("The VELT.SAT data file is missing or corrupt.\r\nThis file generates the Saturation Adiabats.", 0),
              0u);
    EXPECT_NE(q.text.find(Paths.DriveAllUsers + "VELT.SAT"), std::string::npos);
    EXPECT_EQ(Refs.ISATable(0, 0), 29);
    EXPECT_EQ(Refs.MixTable(0, 0), 40);
    EXPECT_EQ(Paths.DriveFileName, "");

    // Unattended, the text is kept instead of shown.
    Modes.TimerMode = -1;
    Curves();
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(Words.StoredError.rfind("The VELT.SAT data file is missing or corrupt.", 0), 0u);
}

TEST_F(ReferenceCurvesTest, ADamagedStandardAtmosphereTableKeepsTheRowsReadBeforeTheDamage) {
    const std::string folder = scratch.file("program") + "/";
    fs::create_directories(folder);
    vb::WriteFileAtomic(folder + "VELT.IKO", "3\r\n1000,15\r\n850,x\r\n");
    Paths.DriveP = folder;
    platform::ScriptedPrompts prompts;
    prompts.answer(platform::answer::OK);
    platform::ScopedPrompts scoped(prompts);
    Curves();
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0],
              "The VELT.IKO data file is missing or corrupt.\r\nThis file generates the ICAO sounding curve.");
    EXPECT_EQ(Refs.ISATable(0, 0), 3);
    EXPECT_EQ(Refs.ISATable(1, 1), 1000);
    EXPECT_EQ(Refs.ISATable(1, 2), 15);
    EXPECT_EQ(Refs.SatTable(0, 0), 32);
}

TEST_F(ReferenceCurvesTest, TheReferenceSoundingComesFromItsFolderAndTheCurrentSoundingIsEmptied) {
    const std::string refFolder = scratch.file("reference") + "/";
    fs::create_directories(refFolder);
    fs::copy_file(test::kShareDir + "REFERENCE.DAT", refFolder + "REFERENCE.DAT");
    const std::string empty = FolderWith({});
    struct Case {
        const char* what;
        std::string driveRef, driveP;
        float levels;
    };
    for (const Case& c : {Case{"in the reference folder", refFolder, empty, 28},
                          Case{"in the program folder when that folder is missing", refFolder + "gone/", test::kShareDir, 28},
                          Case{"nowhere", empty, empty, 0}}) {
        SCOPED_TRACE(c.what);
        Refs.DriveRef = c.driveRef;
        Paths.DriveP = c.driveP;
        Snd.PresLvl = 3;
        Snd.WindLvl = 2;
        Snd.VELTINFO = "current";
        Snd.ElevM = 100;
        platform::ScriptedPrompts prompts(false);  // without VELT.IKO in the folder
        platform::ScopedPrompts scoped(prompts);
        Curves();
        EXPECT_EQ(Refs.RefPT(0, 0), c.levels);
        // Without a file the winds of the last reference sounding stay.
        EXPECT_EQ(Refs.RefWind(0, 0), 18);
        EXPECT_EQ(Snd.PresLvl, 0);
        EXPECT_EQ(Snd.WindLvl, 0);
        EXPECT_EQ(Snd.VELTINFO, "");
        EXPECT_EQ(Snd.ElevM, 0);
    }
    Refs.DriveRef = refFolder;
    Paths.DriveP = test::kShareDir;
    Curves();
    EXPECT_EQ(Refs.RefPT(1, 1), 1013.25f);
    EXPECT_EQ(Refs.RefPT(1, 2), 15);
    EXPECT_EQ(Refs.RefElev, 0);
}

TEST_F(ReferenceCurvesTest, IsaLabelsReadAsTheyStand) {
    struct Case {
        int offset;
        const char* text;
    };
    for (const Case c : {Case{10, "ISA +10"}, Case{0, "ISA \xB1 0"}, Case{-5, "ISA  -5"}, Case{5, "ISA  +5"},
                         Case{-60, "ISA -60"}, Case{30, "ISA +30"}})
        EXPECT_EQ(IsaLabel(c.offset), c.text) << c.offset;
}

TEST_F(ReferenceCurvesTest, TheIsaFamilyEveryTenDegreesAndItsLabels) {
    StandardLayout();
    Cfg.TempMin = -40;
    Cfg.TempMax = 40;
    Layout.TempScaleX = 3970.0f / 80;
    Cfg.ICAOLine = -1;
    Cfg.ICAOEvery = 2;
    PlotICAO(false);
    // Ten lines (-60 to +30), each through the table's rows down to 100 mb: 11 rows.
    EXPECT_EQ(test::LineCalls(screen).size(), 10u * 10u);

    screen.clearCalls();
    Words.MSG = "ICAOlabels";
    PlotICAO(true);
    EXPECT_EQ(Words.MSG, "");
    std::vector<std::string> labels = test::Texts(screen);
    ASSERT_FALSE(labels.empty());
    for (const std::string& t : labels) EXPECT_EQ(t.rfind("ISA ", 0), 0u) << t;
    // With a 100 mb top the label sits 100 below the point of the second row (850 mb).
    const DiagramPoint at850 = PlaceState(5.5f, 850);
    bool found = false;
    for (const test::PrintCall& p : test::PrintCalls(screen)) {
        if (p.text != "ISA \xB1 0") continue;
        found = true;
        // (The recording keeps six digits.)
        EXPECT_NEAR(p.x, at850.x - 75, 0.05);
        EXPECT_NEAR(p.y, at850.y + 50 + 50, 0.05);
    }
    EXPECT_TRUE(found);

    // Comparing soundings, only the ISA line itself remains.
    screen.clearCalls();
    Modes.CompareMode = -1;
    PlotICAO(true);
    EXPECT_EQ(test::Texts(screen), std::vector<std::string>{"ISA \xB1 0"});

    // In the height mode of the vertical axis there is neither line nor label.
    screen.clearCalls();
    Cfg.VerticalMode_s = "KM";
    PlotICAO(false);
    PlotICAO(true);
    EXPECT_TRUE(screen.calls().empty());
}

TEST_F(ReferenceCurvesTest, ThetaPlotFollowsTheDryAdiabat) {
    StandardLayout();
    ThetaPlot(300, 1000, 500, 100, 5);
    const std::vector<test::LineCall> lines = test::LineCalls(screen);
    ASSERT_EQ(lines.size(), 5u);
    const double T500 = 300 / std::pow(2.0, 0.2856) - 273.16;
    // (The recording keeps six digits.)
    EXPECT_NEAR(lines.front().x1, TempSkew(300 - 273.16, 1000), 0.05);
    EXPECT_NEAR(lines.back().x2, TempSkew(T500, 500), 0.05);
    EXPECT_NEAR(lines.back().y2, Skew(500, "nullStable"), 0.05);
}

TEST_F(ReferenceCurvesTest, TheReferenceDewPointIsDashedAndLeavesAGapAtAMissingValue) {
    StandardLayout();
    Refs.RefPT.redim(4, 3);
    const float rows[4][3] = {{1000, 20, 10}, {900, 15, 999.9f}, {800, 10, 0}, {600, 0, -15}};
    Refs.RefPT(0, 0) = 4;
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 3; ++j) Refs.RefPT(k + 1, j + 1) = rows[k][j];
    PlotReference();
    const long red = platform::QBColor(4);
    const std::vector<test::LineCall> lines = test::LineCalls(screen);
    // The temperature trace: three solid segments from level to level.
    ASSERT_GE(lines.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const DiagramPoint a = PlaceState(rows[k][1], rows[k][0]), b = PlaceState(rows[k + 1][1], rows[k + 1][0]);
        EXPECT_NEAR(lines[k].x1, a.x, 0.05);
        EXPECT_NEAR(lines[k].y1, a.y, 0.05);
        EXPECT_NEAR(lines[k].x2, b.x, 0.05);
        EXPECT_NEAR(lines[k].y2, b.y, 0.05);
    }
    // Then the dashes, only between 800 and 600 mb: the missing 900 mb dew point leaves both
    // its segments out. Each dash is 20 (thickness + 1) long, the last one up to the level.
    const double u = Cfg.TTdThickLines + 1;
    ASSERT_GT(lines.size(), 3u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const test::LineCall& d = lines[k];
        EXPECT_EQ(d.colour, red);
        if (k < 3) continue;
        EXPECT_LE(std::max(d.y1, d.y2), Skew(800, "") + 0.05);
        EXPECT_GE(std::min(d.y1, d.y2), Skew(600, "") - 0.05);
        EXPECT_LE(std::hypot(d.x2 - d.x1, d.y2 - d.y1), 20 * u + 0.05);
    }
}

}  // namespace
}  // namespace velt
