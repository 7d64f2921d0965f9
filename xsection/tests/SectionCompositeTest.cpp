/*
 * Checks how several soundings become one: each is written to a merge file of its own, and the
 * files are then averaged into a composite. Merge loads a made-up sounding into the global Snd and
 * has it written, with Section.iSetX counting the files; CrossSection_MakeMergedSounding then
 * leaves its result in Snd, over what was there. Expected values that need Snd are therefore
 * worked out before that call. The last test runs the whole chain from the main window's menu
 * command, with hooks in place of the windows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/DrawState.h"
#include "mainwindow/MergeCommands.h"
#include "mainwindow/ToolCommands.h"
#include "platform/RecordingSurface.h"
#include "sounding/Coordinates.h"
#include "xsection/SectionComposite.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/tests/DiagramFixture.h"
#include "xsection/tests/SectionSoundingFixtures.h"

namespace velt::test {
namespace {

class SectionCompositeTest : public SectionSoundingTest {
protected:
    // A merge file written from a made-up sounding at a packed position.
    void Merge(const Profile& p, float lat, const std::string& latHem, float lon, const std::string& lonHem,
               int16_t launch = 0, bool ozone = false) {
        Snd = {};
        // iSetX still counts the soundings before this one, and writing the merge file raises it,
        // so the first is S1.RAW.
        Snd.VELTNAME = "S" + std::to_string(Section.iSetX + 1) + ".RAW";
        Snd.VELTINFO = "info " + std::to_string(Section.iSetX + 1);
        Snd.PresLvl = static_cast<int16_t>(p.levels.size());
        Snd.PRS.redim(Snd.PresLvl);
        Snd.TMP.redim(Snd.PresLvl);
        Snd.DPT.redim(Snd.PresLvl);
        Snd.OZONE.redim(Snd.PresLvl);
        for (long j = 1; j <= Snd.PresLvl; ++j) {
            Snd.PRS(j) = p.levels[size_t(j - 1)].p;
            Snd.TMP(j) = p.levels[size_t(j - 1)].t;
            Snd.DPT(j) = p.levels[size_t(j - 1)].td;
            // Filled even when ozone is false, so that only the flag and the unit tell whether the
            // values count.
            Snd.OZONE(j) = 50;
        }
        Snd.WindLvl = static_cast<int16_t>(p.winds.size());
        Snd.HGT.redim(Snd.WindLvl);
        Snd.DIR.redim(Snd.WindLvl);
        Snd.SPD.redim(Snd.WindLvl);
        for (long k = 1; k <= Snd.WindLvl; ++k) {
            Snd.HGT(k) = p.winds[size_t(k - 1)].h;
            Snd.DIR(k) = static_cast<int16_t>(p.winds[size_t(k - 1)].dir);
            Snd.SPD(k) = p.winds[size_t(k - 1)].spd;
        }
        Snd.Latitude = lat;
        Snd.Longitude = lon;
        ParseLatLon();
        // Set after the parse, so the case's letters stand whatever the parse leaves in them,
        // including the empty letters of a sounding without a position.
        Snd.LatHem = latHem;
        Snd.LonHem = lonHem;
        Snd.ElevM = p.elev;
        Snd.LaunchHeight = launch;
        Snd.OzoneFlag = ozone ? -1 : 0;
        Snd.OzoneUnitName = ozone ? "mPa" : "";
        WriteMergeFile();
    }
    static Profile Plain(int16_t elev = 0) { return Profile{Standard(1000), SteadyWinds(), elev}; }
};

TEST_F(SectionCompositeTest, AMergeFileHoldsTheSoundingWithoutRepeatedWindHeights) {
    Profile p{{{1000, 20, 15}, {850, 10, 5}, {700, 0, -8}, {500, -15, -30}}, {}, 357};
    p.winds = {{0, 180, 10}, {500.4, 200, 12}, {500.4, 210, 14}, {1500.5, 220, 16}};
    Merge(p, 35.1049f, "N", 97.2621f, "W", 12, true);
    EXPECT_EQ(Section.iSetX, 1);
    const std::vector<std::string> lines = Lines(dir.file("MergeFile1.txt"));
    // Two header lines, four levels and three winds, since one of the four winds repeats a height;
    // the count in the first line is the reduced 3 as well.
    ASSERT_EQ(lines.size(), 2 + p.levels.size() + 3);
    EXPECT_EQ(lines[0], "\"S1.RAW\",\"info 1\"," + std::to_string(p.levels.size()) + ",3");
    EXPECT_EQ(lines[1].substr(0, 8), "35.1049,");
    EXPECT_NE(lines[1].find(",357,12,#TRUE#,"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "1000,20,15,50");
    EXPECT_EQ(lines[5], "500,-15,-30,50");
    // Heights in whole metres, halves away from zero; the repeated height is gone.
    EXPECT_EQ(lines[2 + p.levels.size()], "0,180,10");
    // Of two levels at one height the later one's wind stays.
    EXPECT_EQ(lines[3 + p.levels.size()], "500,210,14");
    EXPECT_EQ(lines[4 + p.levels.size()], "1501,220,16");
}

TEST_F(SectionCompositeTest, TheCompositeTakesTheMeanPositionLaunchHeightAndTheOzoneRule) {
    struct Case {
        const char* name;
        float lat[3];
        const char* latHem[3];
        int16_t launch[3];
        bool ozone[3];
        // -1 stands for the station's own latitude. Otherwise south counts as negative: (10 - 10 +
        // 10) / 3 = 3.33.
        double meanLat;
        const char* hem;
        // A launch height of 0 is left out of the mean: 0, 10 and 20 give (10 + 20) / 2 = 15.
        int16_t meanLaunch;
        // Set only when all three soundings carry ozone; a single one without it clears the flag.
        int16_t ozoneFlag;
    };
    const Case cases[] = {
        {"one station", {35.1049f, 35.1049f, 35.1049f}, {"N", "N", "N"}, {0, 0, 0}, {true, true, true}, -1, "N", 0, -1},
        {"north and south", {10, 10, 10}, {"N", "S", "N"}, {0, 10, 20}, {true, false, true}, 10.0 / 3, "N", 15, 0},
        {"across the equator", {10, 10, 0}, {"N", "S", "N"}, {5, 5, 5}, {false, true, true}, 0, "N", 5, 0},
        // A sounding read without a position (a listing with no station block) counts for nothing.
        {"one without a position", {0, 10, 20}, {"", "N", "N"}, {0, 0, 0}, {true, true, true}, 15, "N", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts iSetX back to 0, so each case writes merge files 1 to 3 again.
        Section = {};
        for (int k = 0; k < 3; ++k) {
            const bool placed = *c.latHem[k] != '\0';
            Merge(Plain(static_cast<int16_t>(10 * k)), c.lat[k], c.latHem[k], placed ? 97.2621f : 0.0f, placed ? "W" : "",
                  c.launch[k], c.ozone[k]);
        }
        // The expected longitude and latitude go through the same parse as the soundings. Both are
        // copied out now, because the merge overwrites Snd.
        Snd.Longitude = 97.2621f;
        ParseLatLon();
        const double longitude = Snd.LonDM;
        Snd.Latitude = 35.1049f;
        ParseLatLon();
        const double station = Snd.LatDM;
        Modes.MergeMode = -1;  // as the main window's composite command runs it
        CrossSection_MakeMergedSounding(3);
        Modes.MergeMode = 0;
        EXPECT_EQ(Section.iSetX, 3);
        EXPECT_EQ(Snd.LatHem, c.hem);
        // Adding three equal values and dividing by 3 may change the last bit, so a shared
        // position is compared without a tolerance.
        if (c.meanLat < 0) EXPECT_EQ(Snd.LatDM, station);  // kept exactly
        else EXPECT_NEAR(Snd.LatDM, c.meanLat, 1e-9);
        EXPECT_EQ(Snd.LonHem, "W");
        EXPECT_NEAR(Snd.LonDM, longitude, 1e-9);
        EXPECT_EQ(Snd.LaunchHeight, c.meanLaunch);
        EXPECT_EQ(Snd.OzoneFlag, c.ozoneFlag);
        // Elevations 0, 10 and 20 average to 10; unlike the launch height, an elevation of 0
        // counts.
        EXPECT_EQ(Snd.ElevM, 10);
        EXPECT_FALSE(vb::FileExists(dir.file(kInterpolatedSoundingFile)));
    }
}

TEST_F(SectionCompositeTest, ThreeGtsSoundingsMergeThroughTheMainWindowsCommand) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    ChoosingPrompts choose;
    platform::ScopedPrompts scope{choose};
    platform::RecordingSurface screen;
    Draw.DrawSurface = Draw.MainWindowSurface = &screen;
    bool supplemental = false;
    // The main window draws the composite: the diagram's tables and curves.
    Paths.DriveAllUsers = TableFolder();
    Curves();
    // Plays the section window when the menu command opens it. It captures locals by reference, so
    // the hook is cleared before they go out of scope.
    MergeWindows.CrossSectionX = [&] {
        // The merge mode opens collecting: no kind is chosen.
        OpenCreateDialog();
        choose.wanted = {"72250", "72251", "72249"};
        choose.answerFiles({gts});
        cmdADD_Click();
        cmdSAVE_Click();
    };
    ToolWindows.Supplemental = [&] { supplemental = true; };
    mnuMergeOne_Click();
    MergeWindows = {};
    ToolWindows.Supplemental = nullptr;
    // screen is local, and the global pointers would outlive it.
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
    EXPECT_TRUE(supplemental);
    EXPECT_EQ(Snd.VELTNAME, kMergedSoundingName);

    vb::ItemReader list = vb::ItemReader::FromFile(dir.file("MergedFiles.txt"));
    EXPECT_EQ(list.readLong(), 3);
    for (const char* station : {"72250", "72251", "72249"}) {
        // A sounding's name comes before its information; the declarators are evaluated left to
        // right, so the two reads keep that order.
        const std::string name = list.readString(), info = list.readString();
        EXPECT_FALSE(name.empty());
        EXPECT_NE(info.find(station), std::string::npos) << info;
    }
    EXPECT_TRUE(list.atEndOfItems());
    EXPECT_EQ(Snd.ElevM, 64);  // (7 + 13 + 171) / 3
    EXPECT_EQ(vb::Format(Snd.LatDM, "0.00"), "28.83");
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_EQ(vb::Format(Snd.LonDM, "0.00"), "97.40");
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_GT(Snd.PresLvl, 10);
    EXPECT_FALSE(vb::FileExists(dir.file(kInterpolatedSoundingFile)));
}

}  // namespace
}  // namespace velt::test
