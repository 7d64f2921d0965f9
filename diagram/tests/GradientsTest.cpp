// The gradient files, the library list, the editor's state file and the colour scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "diagram/Gradients.h"
#include "diagram/WindSymbol.h"
#include "diagram/tests/DrawFixture.h"
#include "diagram/tests/GradientFixture.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Colours are packed with red in the low byte, so pure red is 255 and pure blue is 255 * 65536 =
// 16711680.
constexpr int32_t kRed = 255, kBlue = 255 * 65536;

// Takes channels from 0 to 255 and does not clamp them; a larger one would carry into the next
// channel. Rgb(128, 0, 128) gives 8388736, the red and blue mean that the tests below also write
// as a plain number.
int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// One segment: left, midpoint, right, left colour, right colour (fractions).
struct Seg {
    // left and right are positions on the whole scale, but mid is a fraction of the segment's own
    // width. The preset's first segment runs from 0 to 0.25 with mid 0.5, so its mean colour falls
    // at 0.125, entry 125.
    float left, mid, right;
    std::array<float, 3> c0, c1;
};

// Builds the gradient in memory the way the table holds it: the segment count in cell (0, 0), then
// one row per segment from row 1, with its values in columns 1 to 10. The scale limits and flags
// are not touched and keep what the fixture or the test left in them.
void SetGradient(int16_t stepMode, int16_t steps, const std::vector<Seg>& segs) {
    auto& g = Gradient;
    g.StepMode = stepMode;
    g.StepCount = steps;
    g.GradientTable.redim(10, MaxPens);
    g.GradientTable(0, 0) = static_cast<float>(segs.size());
    for (std::size_t j = 0; j < segs.size(); ++j) {
        const long row = static_cast<long>(j) + 1;
        const Seg& s = segs[j];
        const float v[10] = {s.left, s.mid, s.right, s.c0[0], s.c0[1], s.c0[2], s.c1[0], s.c1[1], s.c1[2], 0};
        for (int c = 1; c <= 10; ++c) g.GradientTable(c, row) = v[c - 1];
    }
}

const Seg kRedToBlue{0, 0.5f, 1, {1, 0, 0}, {0, 0, 1}};

// The runs of equal entries of the scale: first entry of each run.
std::vector<long> RunStarts() {
    // Entry 0 has no predecessor to differ from, so it is entered by hand. Neighbouring bands of
    // the same colour count as one run.
    std::vector<long> starts{0};
    for (long i = 1; i <= 1000; ++i)
        if (Gradient.GradientColors(i) != Gradient.GradientColors(i - 1)) starts.push_back(i);
    return starts;
}

// The folder member resets the global Gradient when it is built and again when it is destroyed,
// which is after TearDown. Every test therefore starts from an empty gradient with the default
// preset on disk.
class GradientsTest : public test::DrawTest {
protected:
    // Tests here switch on TimerActive and DecimalComma in these globals, and without the reset
    // the next test would inherit them.
    void TearDown() override {
        Modes = {};
        System = {};
        DrawTest::TearDown();
    }
    // Fills the scale from the table in memory, with no file involved. The word "nobar" keeps
    // ColorIt from drawing the colour bar and has to be set before each call.
    void MakeScale() {
        Words.MSG = "nobar";
        ColorIt();
    }
    std::string ReadBack(const std::string& name) { return vb::ReadFileBytes(folder.file(name)); }

    test::GradientFolder folder;
    platform::ScriptedPrompts prompts;
    // Refers to prompts, so it must be declared after it: members are built in this order and
    // destroyed in reverse.
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(GradientsTest, TheDefaultPresetGivesItsScaleWithoutDrawing) {
    Gradient.GradientItems.redim(3);
    Gradient.GradientItems(3) = "P_ Default";
    Gradient.ColorCount = 0;
    Words.MSG = "left over";
    ColorBarSet("thermo", 3);
    EXPECT_EQ(Gradient.ColorCount, 1000);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_TRUE(screen.calls().empty());
    // A file that can't be found also ends in the Default colours, so only the absence of a
    // question shows that the entry itself was loaded.
    EXPECT_TRUE(prompts.asked().empty());
    // Green climbs from 0 to 127.5 over entries 0 to 125, which is 126 steps of about 1.01. Entry
    // 0 has already taken one of them: 255 * 65536 + 1 * 256 = 16711936.
    EXPECT_EQ(Gradient.GradientColors(0), 16711936);    // one 126th of the way from blue to the mean
    EXPECT_EQ(Gradient.GradientColors(125), 16744448);  // the mean of blue and cyan: 127.5 to 128
    EXPECT_EQ(Gradient.GradientColors(1000), 255);
    EXPECT_EQ(Gradient.GradientTable.ubound(2), 4);  // sized to the gradient
}

TEST_F(GradientsTest, SmoothAndStepScales) {
    struct Case {
        const char* what;
        int16_t stepMode, steps;
        std::vector<Seg> segs;
        std::vector<std::pair<long, int32_t>> entries;
    };
    const Seg redToGreen{0, 0.5f, 0.5f, {1, 0, 0}, {0, 1, 0}}, greenToBlue{0.5f, 0.5f, 1, {0, 1, 0}, {0, 0, 1}};
    // In Step mode neighbouring segments share the band where they meet, so n segments of s steps
    // make n * (s - 1) + 1 bands of equal width. Two segments of three steps give 5 bands of 200
    // entries: red, the red-green mean, green, the green-blue mean, blue. In Smooth mode entry 499
    // is one step short of the mean, so its blue is still 127.
    const Case cases[] = {
        {"smooth", 0, 10, {kRedToBlue}, {{500, 8388736}, {1000, kBlue}, {0, kRed}, {499, Rgb(128, 0, 127)}}},
        {"step of two", 1, 2, {kRedToBlue}, {{0, kRed}, {499, kRed}, {500, kBlue}, {1000, kBlue}}},
        {"two segments, three steps",
         1,
         3,
         {redToGreen, greenToBlue},
         {{0, kRed},
          {199, kRed},
          {200, Rgb(128, 128, 0)},
          {399, Rgb(128, 128, 0)},
          {400, Rgb(0, 255, 0)},
          {599, Rgb(0, 255, 0)},
          {600, Rgb(0, 128, 128)},
          {800, kBlue},
          {1000, kBlue}}},
        // Pen positions play no part in Step mode.
        {"step ignores positions",
         1,
         3,
         {{0, 0.5f, 0.1f, {1, 0, 0}, {0, 1, 0}}, {0.1f, 0.5f, 1, {0, 1, 0}, {0, 0, 1}}},
         {{199, kRed}, {200, Rgb(128, 128, 0)}, {400, Rgb(0, 255, 0)}}},
    };
    for (const Case& c : cases) {
        SetGradient(c.stepMode, c.steps, c.segs);
        MakeScale();
        for (const auto& [k, colour] : c.entries) EXPECT_EQ(Gradient.GradientColors(k), colour) << c.what << " " << k;
    }
    // The two-segment step scale is five bands.
    SetGradient(1, 3, {redToGreen, greenToBlue});
    MakeScale();
    EXPECT_EQ(RunStarts(), (std::vector<long>{0, 200, 400, 600, 800}));
}

TEST_F(GradientsTest, FourteenSegmentsOfTwentyFiveStepsMake337Bands) {
    std::vector<Seg> segs;
    // Black and white alternate so that each segment starts in the colour the one before ended in,
    // and the shared bands merge: 14 * 24 + 1 = 337. Within a segment the grey moves by 255 / 24,
    // about 10.6, per band, so RunStarts can tell all of them apart.
    for (int j = 0; j < 14; ++j) {
        const std::array<float, 3> black{0, 0, 0}, white{1, 1, 1};
        segs.push_back({j / 14.0f, 0.5f, (j + 1) / 14.0f, j % 2 ? white : black, j % 2 ? black : white});
    }
    SetGradient(1, 25, segs);
    MakeScale();
    const auto starts = RunStarts();
    ASSERT_EQ(starts.size(), 337u);
    // A band is 1000 / 337, about 2.97 entries wide, so the second starts at 3 and the last at 336
    // * 2.97, about 997.
    EXPECT_EQ(starts[1], 3);
    EXPECT_EQ(starts.back(), 997);  // the last band is cut at 1000
    EXPECT_EQ(Gradient.GradientColors(1000), Rgb(0, 0, 0));
}

TEST_F(GradientsTest, TheBarIsDrawnUnlessNoBarAndOneSegmentAloneLeavesTheRestFree) {
    SetGradient(0, 10, {{0, 0.5f, 0.5f, {1, 0, 0}, {0, 1, 0}}, {0.5f, 0.5f, 1, {0, 1, 0}, {0, 0, 1}}});
    Words.MSG.clear();
    ColorIt();
    auto lines = test::CallsOf(screen, "Line");
    ASSERT_EQ(lines.size(), 1001u);
    // Entry i at x = i - 1, in the entry's colour.
    EXPECT_EQ(lines[1001 - 1].rfind("Line 999 0 999 10", 0), 0u) << lines.back();

    // The recorder keeps adding calls, so the 1001 lines of the full bar must go before the
    // partial one is counted.
    screen.clearCalls();
    Gradient.RedrawSegment = 2;
    ColorIt();
    lines = test::CallsOf(screen, "Line");
    EXPECT_EQ(lines.size(), 501u);  // entries 500 to 1000
    // Packed colours are never negative, so -1 marks an entry outside the redrawn segment as
    // having no colour.
    EXPECT_EQ(Gradient.GradientColors(100), -1);
    EXPECT_EQ(Gradient.GradientColors(1000), kBlue);
}

TEST_F(GradientsTest, WindsReadsEntryZeroAndFillsWindColors) {
    SetGradient(0, 10, {kRedToBlue});
    SaveGradientFile(folder.file("Red Blue.grx"));
    // Only entry 0 exists, so the index 12 passed below would be out of range if it were used.
    Gradient.GradientItems.redim(0);
    Gradient.GradientItems(0) = "Red Blue.grx";  // already has its extension
    ColorBarSet("winds", 12);
    EXPECT_TRUE(prompts.asked().empty());
    // The scale itself starts in red, 255, but entry 0 of WindColors is 0 and does not take that
    // colour.
    EXPECT_EQ(Gradient.WindColors(0), 0);
    EXPECT_EQ(Gradient.WindColors(500), 8388736);
    EXPECT_EQ(Gradient.WindColors(1000), kBlue);
    EXPECT_EQ(WindColumn.GradientColors(1000), kBlue);
    // Any other word but "thermo" takes entry 0 too, and leaves WindColors alone.
    Gradient.WindColors.fill(7);
    ColorBarSet("", 12);
    EXPECT_EQ(Gradient.GradientColors(500), 8388736);
    EXPECT_EQ(Gradient.WindColors(500), 7);
}

TEST_F(GradientsTest, AMissingFileIsReportedAndTheDefaultUsed) {
    Gradient.GradientItems.redim(2);
    Gradient.GradientItems(2) = "Lost";
    // The answer is queued before the call because the question is asked and answered inside it.
    prompts.answer(platform::answer::OK);
    ColorBarSet("thermo", 2);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Missing gradient file");
    EXPECT_EQ(prompts.asked()[0].text, "The 'Lost.grx' gradient file can not be found.\r\n\r\n"
                                       "The 'Default' gradient file will be temporarily substituted.");
    EXPECT_EQ(Gradient.GradientColors(1000), 255);
    // The substitution is for this call only: the entry keeps the missing name, and the next call
    // looks for that file again.
    EXPECT_EQ(Gradient.GradientItems(2), "Lost");

    // A timer run waits for nobody: the text is kept for its log.
    prompts.clear();
    Modes.TimerActive = -1;
    ColorBarSet("thermo", 2);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_NE(Words.StoredError.find("The 'Lost.grx' gradient file can not be found."), std::string::npos);
    EXPECT_EQ(Gradient.GradientColors(1000), 255);
    // So does a caller that says its run is unattended.
    Modes = {};
    // The text kept by the timer run would otherwise satisfy the last check even if this call
    // stored nothing.
    Words.StoredError.clear();
    ColorBarSet("thermo", 2, true);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_FALSE(Words.StoredError.empty());
}

TEST_F(GradientsTest, ReadingTakesEitherHeaderAndAnySpreadOverLines) {
    // The header holds, in order, the segment count, step mode, step count, manual scale flag,
    // minimum, maximum, interval, a balance flag and the log scale flag. Ten values for each
    // segment follow.
    const auto current = ReadGradientBytes("VELT GRD File V-6946\r\n1,1,3,1,-2,8,.5,0,1\r\n0,.5,1,1,0,0,0,0,1,7\r\n");
    EXPECT_TRUE(current.NewFormat);
    EXPECT_EQ(current.LogScale, 1);
    EXPECT_EQ(current.StepMode, 1);
    EXPECT_EQ(current.StepCount, 3);
    EXPECT_EQ(current.ScaleMin, -2.0f);
    EXPECT_EQ(current.ScaleInterval, 0.5f);
    ASSERT_EQ(current.Segments.size(), 1u);
    EXPECT_EQ(current.Segments[0][9], 7.0f);

    // The older header line has eight values and no log scale flag, so LogScale stays 0 and the
    // segment must start at the ninth value, not the tenth.
    const auto older = ReadGradientBytes("VELT GRD File\r\n1,1,3,1,-2,8,.5,0\r\n0,.5,1,1,0,0,0,0,1,7\r\n");
    EXPECT_FALSE(older.NewFormat);
    EXPECT_EQ(older.LogScale, 0);
    EXPECT_EQ(older.Segments[0], current.Segments[0]);

    // Commas, blanks and line ends all separate values alike. Here the first segment's opening 0
    // stands on the header's last line.
    const auto spread = ReadGradientBytes("VELT GRD File V-6946\n1 1\n3   1 -2\r\n8 .5 0 1 0\n.5 1 1,0 0 0 0 1 7");
    EXPECT_EQ(spread.LogScale, current.LogScale);
    EXPECT_EQ(spread.ScaleMax, current.ScaleMax);
    EXPECT_EQ(spread.Segments, current.Segments);

    // Short or not numeric: the reader's errors.
    EXPECT_EQ(test::ErrorOf([] { ReadGradientBytes("VELT GRD File V-6946\r\n1,0,2,0,0,0,0,0,0\r\n0,.5,1\r\n"); }), 62);
    // These are Visual Basic's error numbers: 13 is a type mismatch, and 62 above is input past
    // the end of the file.
    EXPECT_EQ(test::ErrorOf([] { ReadGradientBytes("VELT GRD File V-6946\r\n1,zero,2,0,0,0,0,0,0\r\n"); }), 13);
}

TEST_F(GradientsTest, SaveAsWritesZonedHeaderValuesAndReadsBackWithDecimalComma) {
    SetGradient(0, 2, {kRedToBlue});
    SaveGradientFile(folder.file("rb.grx"));
    const std::string text = ReadBack("rb.grx");
    // Each header value starts a print zone of 14 columns, with a blank in place of the sign. The
    // digit of value z is therefore at index z * 14 + 1, which the loop below checks.
    const std::string zoned = " 1             0             2             0             0            "
                              " 0             0             0             0 ";
    EXPECT_EQ(text, "VELT GRD File V-6946\r\n" + zoned + "\r\n 0  .5  1  1  0  0  0  0  1  0 \r\n");
    for (int z = 0; z < 9; ++z) EXPECT_NE(zoned[size_t(z * 14 + 1)], ' ') << z;  // columns 1, 15, ..., 113

    System.DecimalComma = -1;
    Gradient.ScaleMin = -0.25f;
    Gradient.ScaleMax = 1234.567f;
    SaveGradientFile(folder.file("rb.grx"));
    const std::string comma = ReadBack("rb.grx");
    // A comma separates values on reading, so 1234,567 would come back as two numbers and shift
    // all that follow. The file keeps the point whatever the setting.
    EXPECT_EQ(comma.find(','), std::string::npos);
    EXPECT_NE(comma.find("-.25 "), std::string::npos);
    // With the decimal comma set the file ends in an extra empty line, which the reader must
    // accept.
    EXPECT_EQ(comma.substr(comma.size() - 4), "\r\n\r\n");
    const auto back = ReadGradientBytes(comma);
    EXPECT_EQ(back.ScaleMin, -0.25f);
    EXPECT_EQ(back.ScaleMax, 1234.567f);
    EXPECT_EQ(back.StepCount, 2);
    EXPECT_EQ(back.Segments[0][1], 0.5f);
}

TEST_F(GradientsTest, TheLibraryListsPresetsThenUserFilesMarkedAndInSmallLetters) {
    test::TempDir program;
    Paths.DriveP = program.path() + "/";
    program.write("GradientPresets.grd",
                  "VELT GRD File V-6946 Preset Gradients\r\n2\r\n\"Preset Gradient 1: Default\"\r\n"
                  "1,0,10,0,0,0,0,0,0\r\n0,.5,1,0,0,1,1,0,0,0\r\n\"NoColon\"\r\n1,1,4,1,5,6,1,1,0\r\n"
                  "0,.5,1,1,0,0,0,0,1,0\r\n");
    folder.write("Mine.grx", "VELT GRD File V-6946\r\n1,0,2,0,0,0,0,0,0\r\n0,.5,1,1,0,0,0,0,1,0\r\n");
    folder.write("Upper.GRX", "VELT GRD File V-6946\r\n1,0,2,0,0,0,0,0,0\r\n0,.5,1,1,0,0,0,0,1,0\r\n");
    folder.write("Other.grx", "Some other file\r\n");
    fs::create_directory(folder.file("Folder.grx"));
    // This list goes by name alone: a folder and the capital-letter extension are left out, but
    // Other.grx stays in. GetGradients then opens the files and drops it for its first line.
    EXPECT_EQ(GetGradientFiles(), (std::vector<std::string>{"Mine.grx", "Other.grx"}));

    GetGradients();
    EXPECT_TRUE(prompts.asked().empty());
    ASSERT_EQ(Gradient.GradientCount, 3);
    // A preset is named by what follows the colon in its title, including the blank, or by the
    // whole title if there is no colon. "Preset Gradient 1: Default" becomes "P_ Default.grd".
    EXPECT_EQ(Gradient.GradientList(1), "P_ Default.grd");
    EXPECT_EQ(Gradient.GradientList(2), "P_NoColon.grd");
    EXPECT_EQ(Gradient.GradientList(3), "Mine.grx");
    EXPECT_EQ(Gradient.PresetCount, 2);
    EXPECT_EQ(Gradient.StepCount, 4);  // the last preset's
    EXPECT_EQ(Gradient.ManualScale, 0);  // scaling values of presets are dropped

    // A pack that goes wrong keeps the presets read before and still lists the user files.
    program.write("GradientPresets.grd",
                  "VELT GRD File V-6946 Preset Gradients\r\n2\r\n\"Preset Gradient 1: Default\"\r\n"
                  "1,0,10,0,0,0,0,0,0\r\n0,.5,1,0,0,1,1,0,0,0\r\n\"Broken\"\r\n16,0,10,0,0,0,0,0,0\r\n");
    prompts.answer(platform::answer::OK);
    GetGradients();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Bad Preset Gradients File");
    EXPECT_EQ(prompts.asked()[0].text, "Contact NIV for assistance.");
    // One preset read before the broken section plus Mine.grx; the broken section leaves no entry
    // behind.
    ASSERT_EQ(Gradient.GradientCount, 2);
    EXPECT_EQ(Gradient.GradientList(2), "Mine.grx");

    // No gradient folder: its box, and no user gradients.
    prompts.clear();
    prompts.answer(platform::answer::OK);
    Gradient.GradientPath = folder.file("gone") + "/";
    EXPECT_TRUE(GetGradientFiles().empty());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Gradient file path problem.");
    EXPECT_NE(prompts.asked()[0].text.find(folder.file("gone")), std::string::npos);
}

TEST_F(GradientsTest, TheShippedPackHoldsEverySectionDefault) {
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    GetGradients();
    EXPECT_TRUE(prompts.asked().empty());
    std::vector<std::string> listed;
    for (long i = 1; i <= Gradient.GradientCount; ++i) listed.push_back(Gradient.GradientList(i));
    for (const char* name : {" Default", " Doppler", " Backscatter-W", " Backscatter-B", " Wind Barbs", " Standard",
                             " Cross and UV Winds", " Clouds", " Turbulence", " Icing", " Lightning", " Contrails",
                             " Ducting", " CAPE and Omega", " Inversions", " Fronts", " Fog", " Thermal Index",
                             " Backscatter", " SNR"}) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), "P_" + std::string(name) + ".grd"), listed.end()) << name;
    }
    // Equal counts mean that no user file was listed: the fixture's own preset file ends in .grd
    // and is not taken for one.
    EXPECT_EQ(Gradient.PresetCount, Gradient.GradientCount);
}

TEST_F(GradientsTest, LoadingAnEntry) {
    Gradient.GradientList.redim(2);
    Gradient.GradientList(1) = "Manual.grx";
    Gradient.GradientList(2) = "Short.grx";
    folder.write("Manual.grx", "VELT GRD File V-6946\r\n1,0,2,1,0,10,1,1,1\r\n0,.5,1,1,0,0,0,0,1,0\r\n");
    folder.write("Short.grx", "VELT GRD File V-6946\r\n2,0,2,0,0,0,0,0,0\r\n0,.5,1,1,0,0,0,0,1,0\r\n");
    int previews = 0;
    // The hook is global and captures a local counter by reference, so it must be cleared before
    // the test returns.
    GradientPreview = [&previews](int16_t) { ++previews; };
    EXPECT_TRUE(LoadGradientFile(1, 1));
    EXPECT_EQ(Gradient.ManualScale, 1);
    EXPECT_EQ(Gradient.AutoBalance, 0);  // no balancing with a manual scale
    EXPECT_EQ(Gradient.LogScale, 1);
    // Loading an entry leaves room for MaxPens segments, whereas ColorBarSet sizes the table to
    // the segments it read.
    EXPECT_EQ(Gradient.GradientTable.ubound(2), MaxPens);
    EXPECT_EQ(previews, 1);
    // The file announces two segments and holds one. The load reports this by returning false, and
    // the preview is not called.
    EXPECT_FALSE(LoadGradientFile(2, 1));
    EXPECT_EQ(previews, 1);
    GradientPreview = nullptr;
}

TEST_F(GradientsTest, TheStateFileAlwaysOpensWithThePresetsListed) {
    test::TempDir user;
    Paths.DriveUser = user.path() + "/";
    Paths.CFGnum_s = "3";
    // The third value of the last line is the stored ListPresets. It is 0 here, yet reading sets
    // it to 1, while saving writes whatever the field holds.
    user.write("VELT3.GRD", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n1200,3400,0\r\n");
    GetGradientSettings();
    EXPECT_EQ(Gradient.EditorTop, 1200);
    EXPECT_EQ(Gradient.EditorLeft, 3400);
    EXPECT_EQ(Gradient.ListPresets, 1);

    Gradient.ListPresets = 0;
    SaveGradientSettings();
    EXPECT_EQ(test::ReadAll(user.file("VELT3.GRD")),
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n1200,3400,0\r\n");

    // Unreadable: the defaults, written at once.
    user.write("VELT3.GRD", "\"This is a VELT system file -- Do Not Alter.\"\r\n");
    GetGradientSettings();
    EXPECT_EQ(Gradient.EditorTop, 1000);
    EXPECT_EQ(Gradient.EditorLeft, 2000);
    EXPECT_EQ(test::ReadAll(user.file("VELT3.GRD")),
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n1000,2000,1\r\n");
    // DriveUser names a folder local to this test, so the paths are cleared before it goes out of
    // scope.
    Paths = {};
}

}  // namespace
}  // namespace velt
