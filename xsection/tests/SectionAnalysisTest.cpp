// The section analysis driver on a small generated section: the value range, the first
// isoline, the outcomes of the toolbar's runs and the quiet unattended runs, on a recording
// surface with the work files in the test's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "sounding/FloodBars.h"
#include "diagram/WindProfile.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionCutOff.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionState.h"

namespace velt::test {
namespace {

// The expected values follow from adding 0.49 to the maximum, taking 0.5 off the minimum and
// rounding halves to even: a minimum of -5 becomes -5.5 and then -6, while a maximum of 10 becomes
// 10.49 and stays 10. Small is wanted for a spread of 0.03 but not for one of 0.59, though both
// round to 0 and 1.
TEST(SectionRangeTest, TheGridRangeIsRoundedAndSmallRangesKeepTheData) {
    const struct {
        float maxK, minK;
        float wantMax, wantMin;
        bool small;
    } cases[] = {
        {10, 3.0f, 10, 2, false},  // 2.5 rounds to even
        {10, 4.0f, 10, 4, false},  // 3.5 rounds to 4
        {10, 3.7f, 10, 3, false},
        {3.2f, -5, 4, -6, false},  // 3.69 rounds to 4
        {0.04f, 0.01f, 1, 0, true},
        {0.6f, 0.01f, 1, 0, false},
    };
    for (const auto& k : cases) {
        const RoundedRange r = RoundGridRange(k.maxK, k.minK);
        EXPECT_EQ(r.MaxK, k.wantMax) << k.maxK;
        EXPECT_EQ(r.MinK, k.wantMin) << k.minK;
        EXPECT_EQ(r.Small, k.small) << k.maxK << " " << k.minK;
    }
}

// The start is truncated toward zero, so below zero it lies above the minimum: -12.6 becomes -12,
// -12 / 5 = -2.4 becomes -2, and the first isoline is -10. An interval of 0.4 is expected to start
// at 0, not at 6.8.
TEST(SectionRangeTest, TheFirstIsolineIsAMultipleOfTheIntervalAtOrAboveNothingLower) {
    const struct {
        float minX, interval, first;
    } cases[] = {{7, 5, 5}, {-7, 5, -5}, {7, 0.4f, 0}, {10, 5, 10}, {-12.6f, 5, -10}, {3, 100, 0}};
    for (const auto& k : cases) EXPECT_EQ(FirstIsoline(k.minX, k.interval), k.first) << k.minX << " " << k.interval;
}

// The category words keep a factor of 1 although 400 against 310 would otherwise call for a
// stretch.
TEST(SectionRangeTest, CategoryCodesAreNeverRescaled) {
    for (const char* gx : {"CAT", "HiCAT", "WAVE", "LLWS", "ICE", "CBI", "CLDS"})
        EXPECT_EQ(AmplitudeFactor(gx, 400, 0, 310, 0), 1) << gx;
    // A positive field is scaled by its maxima, 20 / 16. The negative field in the next check is
    // scaled by its minima, -20 / -16, which gives the same 1.25.
    EXPECT_FLOAT_EQ(AmplitudeFactor("TMP", 20, 5, 16, 6), 1.25f);
    EXPECT_FLOAT_EQ(AmplitudeFactor("TMP", -5, -20, -6, -16), 1.25f);
    // With 0 as the divisor the factor is 0, so a caller has to expect that value as well as a
    // real ratio.
    EXPECT_EQ(AmplitudeFactor("TMP", 20, 5, 0, 6), 0);
}

TEST(SectionNamesTest, TheLeastDisplayNames) {
    // The literal is split because C is itself a hex digit: written together, the escape would run
    // on and swallow the letter of the unit. The units are single-byte characters, not UTF-8.
    EXPECT_EQ(CrossSectionGetNames(1, "C"), (std::pair<std::string, std::string>{"Temperature", "\xB0" "C"}));
    EXPECT_EQ(CrossSectionGetNames(8, "C").second, "g/m\xB3");
    EXPECT_EQ(CrossSectionGetNames(13, "C"), (std::pair<std::string, std::string>{"", ""}));
}

// Runs the driver on global state, with the data source, the messages, the prompts and the drawing
// surface replaced by recorders. A test changes one of these, starts a run and then reads the
// globals, the recorders and the work files in the temporary folder.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals outlive a test, so they are emptied before the settings below are made.
        // Calling it later would wipe the surface, the folder and the links.
        Reset();
        Screen.ws = 1;
        Draw.DrawSurface = &surface;
        // The trailing slash is needed because file names are appended to the folder directly.
        Paths.DriveUser = dir.path() + "/";
        XAnal.iSetX = 3;
        // Soundings count from 1, so slot 0 is only a filler. The three positions are unevenly
        // spaced, 2700 apart each time but 600 from the left edge.
        XAnal.SndX = {0, 600, 3300, 6000};
        XAnal.Contour.Intervals.ParamColor[1] = 0x0000FF;
        // Three soundings of a temperature falling 2 degrees per 100 plot rows, the second
        // warmer; a value every 60 rows from row 30.
        XAnalysisLinks.StoreData = [this](int s, std::vector<float>& col, std::string&, int& topRow,
                                          StoredExtremes& e) {
            // Returning false before touching the column or the extremes is how a sounding says
            // that it has no data.
            if (!withData) return false;
            for (int r = 30; r <= 3700; r += 60) {
                // Row 30 of the second sounding gives 20 - 0.6 + 6 = 25.4, the warmest value. Row
                // 3690, the last one reached, gives 20 - 73.8 = -53.8 in the other two.
                const float v = 20 - 0.02f * float(r) + (s == 2 ? 6.0f : 0.0f);
                col[size_t(r)] = v;
                e.MaxX = std::max(e.MaxX, v);
                e.MinX = std::min(e.MinX, v);
            }
            // The top row is shared by the soundings, so it may only be lowered, not overwritten.
            topRow = std::min(topRow, 30);
            return true;
        };
        // Plain soundings that pass the checks made before a run: three levels counted from 1,
        // with liquid water and vapour density above zero so that no warning is raised.
        XAnalysisLinks.CheckedSoundings = [] {
            CheckedSounding k;
            k.PTLvl = 3;
            k.WindLvl = 3;
            k.PRS = {0, 1000, 500, 100};
            k.DPT = {0, 10, -10, -40};
            k.LIQW = k.VDEN = {0, 1, 1, 1};
            return std::vector<CheckedSounding>(3, k);
        };
        // Keeps the text and the display time of a notice instead of showing it, so that a test
        // can tell a timed notice from a prompt.
        XAnalysisLinks.ShowMessages = [this](const std::string&, const std::string& text, double seconds) {
            notices.emplace_back(text, seconds);
        };
    }
    // Several links capture the fixture, and the drawing state points at its surface. Both must be
    // let go before the fixture is destroyed.
    void TearDown() override { Reset(); }
    static void Reset() {
        XAnal = {};
        XAnalysisLinks = {};
        Words = {};
        Draw = {};
        Paths = {};
        XBusy = {};
        Section = {};
        // Of the flood state just the pointer callback is cleared, since that is the part a test
        // here replaces.
        Flood.ScreenPointer = nullptr;
    }
    // Gives the isoline values in the order in which they stand in the work files, one per stored
    // line, so a value can occur more than once.
    std::vector<float> StoredValues(const std::string& gx) const {
        std::vector<float> out;
        for (const StoredIsoline& l : ReadPointFiles(gx)) out.push_back(l.Value);
        return out;
    }

    bool withData = true;
    std::vector<std::pair<std::string, double>> notices;
    platform::RecordingSurface surface{644, 480};
    TempDir dir;
    platform::ScriptedPrompts prompts;
    // Declared after the prompts it installs, because members are destroyed in reverse order: the
    // scope ends while the prompts still exist.
    platform::ScopedPrompts scope{prompts};
};

// A liquid-water warning is given at every new run, but not again when the chosen analyses are
// analysed once more on the redraw road.
TEST_F(DriverTest, TheRedrawRoadAsksNothingOfTheAnalysesItReplays) {
    // Liquid water is zero at each level while vapour density is present, which sets off the
    // liquid-water warning and nothing about vapour density.
    XAnalysisLinks.CheckedSoundings = [] {
        CheckedSounding k;
        k.PTLvl = 3;
        k.WindLvl = 3;
        k.PRS = {0, 1000, 500, 100};
        k.DPT = {0, 10, -10, -40};
        k.LIQW = {0, 0, 0, 0};
        k.VDEN = {0, 1, 1, 1};
        return std::vector<CheckedSounding>(3, k);
    };
    // One answer is queued for one expected prompt, so an additional prompt would find no answer.
    prompts.answer(platform::answer::OK);
    RunSectionAnalysis(49);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(XAnal.BosXC, 1);
    // These two words put the next call on the redraw road and name the analysis to repeat, as the
    // caller does for a list of chosen analyses.
    Words.OtherMSG = "Redraw Analyses";
    Words.MSG = "Liquid Water";
    CrossSection_GridX();  // a strict prompt would fail on a second warning
    EXPECT_EQ(prompts.messages().size(), 1u);
    // Without clearing the word, the run below would still count as a replay and the second
    // warning would be missing.
    Words.OtherMSG.clear();
    prompts.answer(platform::answer::OK);
    RunSectionAnalysis(49);
    EXPECT_EQ(prompts.messages().size(), 2u) << "a new run is checked again";
}

TEST_F(DriverTest, AnIntervalOfZeroIsAnalysedWithAHundred) {
    XAnal.Contour.Intervals.XInterval[1] = 0;
    RunSectionAnalysis(1);
    EXPECT_EQ(XAnal.IntervalX, 100);
    EXPECT_EQ(XAnal.BosXC, 1);
    // The data run from about -54 to 25, so 0 is the one multiple of 100 that an isoline can have.
    for (float v : StoredValues("TMP")) EXPECT_EQ(std::fmod(v, 100.0f), 0) << v;
}

TEST_F(DriverTest, ATemperatureRunContoursEveryIntervalOfItsRoundedRange) {
    XAnal.Contour.Intervals.XInterval[1] = 5;
    std::vector<int> pointers;
    // The callback holds a reference to the local list, so it is removed again as soon as the run
    // is over.
    Flood.ScreenPointer = [&](int n) { pointers.push_back(n); };
    RunSectionAnalysis(1);
    Flood.ScreenPointer = nullptr;
    // Two changes and no more: 11 while the run works and 0 at its end.
    EXPECT_EQ(pointers, (std::vector<int>{11, 0}));
    ASSERT_EQ(Words.OtherMSG, "");
    EXPECT_EQ(XAnal.BosXC, 1);
    // The list counts from 1 and its slot 0 stays 0, so one analysis makes a list of two elements
    // and a count of 1.
    EXPECT_EQ(XAnal.BosXCodes, (std::vector<int16_t>{0, 1}));
    EXPECT_TRUE(XAnal.DataFound);
    EXPECT_TRUE(XAnal.IsolineSeen);
    // The stored data span -54 .. 25.4; the grid's rounded range starts the isolines at -50.
    EXPECT_LE(XAnal.MaxC, 26);
    // The bounds leave room for the rounding: 25.4 can become 26, and -53.8 becomes -54, which
    // still lies within -55.
    EXPECT_GE(XAnal.MinC, -55);
    const std::vector<float> values = StoredValues("TMP");
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(std::fmod(values.front(), 5.0f), 0);
    // Equal neighbours are allowed because one value can be drawn as several separate lines.
    for (size_t k = 1; k < values.size(); ++k) EXPECT_GE(values[k], values[k - 1]);
    // Quick1 holds the count of line records in Quick2.
    EXPECT_EQ(vb::ItemReader::FromFile(Quick1Path("TMP")).readLong(), long(ReadPointFiles("TMP").size()));
    EXPECT_EQ(XAnal.LineCount, long(ReadPointFiles("TMP").size()));
    EXPECT_FALSE(XAnal.Contour.LabelSlots.AnyTaken()) << "the label table is emptied at the end";
    EXPECT_EQ(XBusy.BusyFlag, 0);
}

TEST_F(DriverTest, NoDataGivesTheThreeSecondNoticeAndTakesTheEntryOff) {
    withData = false;
    RunSectionAnalysis(1);
    ASSERT_EQ(notices.size(), 1u);
    // The notice uses the display name that belongs to code 1, not the code word TMP.
    EXPECT_EQ(notices[0].first, "No Temperature data found.");
    EXPECT_EQ(notices[0].second, 3);
    EXPECT_EQ(XAnal.UndoAnalFlag, -1);
    EXPECT_EQ(XAnal.BosXC, 0);
    EXPECT_EQ(XAnal.BosXCodes, std::vector<int16_t>{0});
    // Unattended: no notice, the text goes to the quiet-mode reporter, the answer is the same.
    XAnal.AutoRunX = true;
    // Sets up by hand what the driver's caller would have prepared, namely a list with one entry,
    // the position of that entry and its code word, and then calls the driver directly.
    XAnal.ij = 1;
    XAnal.BosXC = 1;
    XAnal.BosXCodes = {0, 1};
    Words.MSG = "TMP";
    CrossSection_GridX();
    EXPECT_EQ(notices.size(), 1u);
    // This word tells the caller to take the entry off. Here the driver is called without its
    // caller, so the word is still there to be read.
    EXPECT_EQ(Words.OtherMSG, "UndoAnal");
    EXPECT_EQ(Words.StoredError, "No Temperature data found.");
}

TEST_F(DriverTest, AListedNumberWithoutACodeWordResetsTheList) {
    XAnal.BosXCodes = {0, 1, 142};
    XAnal.BosXC = 2;
    int refreshed = 0, hidden = 0;
    XAnalysisLinks.MnuRefresh = [&] { ++refreshed; };
    XAnalysisLinks.HideToolbar = [&] { ++hidden; };
    // The first entry is redrawn from its files: make them first.
    RunSectionAnalysis(1);
    // The run above added its own entry to the list, so list and count are set again to one valid
    // entry followed by 142, which has no code word.
    XAnal.BosXCodes = {0, 1, 142};
    XAnal.BosXC = 2;
    // Set as busy beforehand, so that the later check for 0 proves that the reset itself clears
    // it.
    XBusy.BusyFlag = -1;
    Words.DataSet_s = "texas.crx";
    prompts.answer(platform::answer::OK);
    RedrawSectionAnalyses();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Automatic Refresh");
    EXPECT_NE(prompts.asked()[0].text.find("Dataset File: texas.crx"), std::string::npos);
    EXPECT_EQ(XAnal.BosXC, 0);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(XBusy.BusyFlag, 0);
    // Unattended the same reset is quiet.
    XAnal.AutoRunX = true;
    // The list now starts with 142, so the reset comes before anything would have to be redrawn
    // from files.
    XAnal.BosXCodes = {0, 142};
    XAnal.BosXC = 1;
    RedrawSectionAnalyses();
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(XAnal.BosXC, 0);
    EXPECT_NE(Words.StoredError.find("VELT needs to reset program memory."), std::string::npos);
}

TEST_F(DriverTest, DataThatGiveNoIsolineAskForASmallerIntervalAndAreTakenOff) {
    // 10 .. 20 everywhere with an interval of 1000: the only isoline values are 0 and 1000.
    XAnalysisLinks.StoreData = [](int, std::vector<float>& col, std::string&, int& topRow, StoredExtremes& e) {
        // The column climbs from about 10.1 to 19.97, which keeps it strictly between the isoline
        // values 0 and 1000.
        for (int r = 30; r <= 3700; r += 60) col[size_t(r)] = 10 + float(r) / 370;
        e.MaxX = 20;
        e.MinX = 10;
        topRow = std::min(topRow, 30);
        return true;
    };
    XAnal.Contour.Intervals.XInterval[1] = 1000;
    prompts.answer(platform::answer::OK);
    RunSectionAnalysis(1);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Data found but not graphed ...");
    EXPECT_NE(prompts.asked()[0].text.find("-  Lower the upper mb level as much as possible"), std::string::npos);
    EXPECT_EQ(XAnal.BosXC, 0);
    // Data were found, so the timed notice for an empty analysis must not appear beside the
    // prompt.
    EXPECT_TRUE(notices.empty());
    // Unattended runs keep it quiet (NoPrompts), its text for the run's log, and the entry.
    XAnal.NoPrompts = true;
    RunSectionAnalysis(1);
    EXPECT_EQ(prompts.asked().size(), 1u);
    // Unlike the attended run above, this one keeps its entry: the count goes from 0 to 1 although
    // no isoline was drawn.
    EXPECT_EQ(XAnal.BosXC, 1);
    EXPECT_EQ(Words.StoredError.rfind("There is either insufficient data available", 0), 0u) << Words.StoredError;
}

TEST_F(DriverTest, ALevelLineAboveTheTopWarnsAndGoesOn) {
    // Soundings 1 and 3 mark the level in row 1800. Sounding 2 leaves its column empty but still
    // returns true, so it counts as having data and reports its state through the message.
    XAnalysisLinks.StoreData = [](int s, std::vector<float>& col, std::string& msg, int& topRow, StoredExtremes& e) {
        e.MaxX = std::max(e.MaxX, kLevelMark);
        e.MinX = std::min(e.MinX, kLevelMark);
        topRow = std::min(topRow, 30);
        if (s == 2) {  // this sounding's level lies above the plot
            msg = "Above top";
            return true;
        }
        col[1800] = kLevelMark;
        msg = "OneLiner";
        return true;
    };
    prompts.answer(platform::answer::Cancel);
    RunSectionAnalysis(36);  // "700mb"
    ASSERT_GE(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Some or all 700mb data is above diagram top ...");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::OKCancel | platform::style::Exclamation);
    // The answer is kept for the caller, but Cancel does not stop the driver, as the two flags
    // below show.
    EXPECT_EQ(Words.MsgAnswer, platform::answer::Cancel);
    EXPECT_TRUE(XAnal.AboveTop);
    EXPECT_TRUE(XAnal.DataFound);
}

// The list names an analysis that was not run before, so its work files do not exist and reading
// them fails with Visual Basic's error 53, file not found.
TEST_F(DriverTest, AMissingWorkFileOnTheRedrawRoadIsARunTimeErrorOfTheDriver) {
    for (const bool unattended : {false, true}) {
        SCOPED_TRACE(unattended);
        XAnal.AutoRunX = unattended;
        XAnal.BosXCodes = {0, 1};
        XAnal.BosXC = 1;
        XBusy.BusyFlag = -1;
        // Drops the calls of the previous pass, so that the frame found below was drawn in this
        // one.
        surface.clearCalls();
        if (!unattended) prompts.answer(platform::answer::OK);
        XAnal.ReDrawFlag = -1;
        CrossSection_GridX();
        // Holds in both passes: the first asks once, and the unattended second adds nothing to
        // that count.
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, "Cross-Section Error: GridX: #53\r\n\r\nContact NIV for assistance.");
        EXPECT_EQ(prompts.asked()[0].title, "VELT");
        // The error path has to release the busy and redraw flags as well, or the window would
        // stay locked in the redraw.
        EXPECT_EQ(XBusy.BusyFlag, 0);
        EXPECT_EQ(XAnal.ReDrawFlag, 0);
        // The closing steps ran: the plot frame is drawn again.
        const bool frame = std::any_of(surface.calls().begin(), surface.calls().end(),
                                       [](const std::string& c) { return c.find(" Box ") != std::string::npos; });
        EXPECT_TRUE(frame);
    }
    EXPECT_NE(Words.StoredError.find("Cross-Section Error: GridX: #53"), std::string::npos);
}

TEST_F(DriverTest, AnUnattendedFillWithABadGradientFinishesWithoutABox) {
    XAnal.AutoRunX = true;
    XAnal.Contour.Opt.ColorFill = true;
    XAnalysisLinks.ColorBarSet = [](SectionGradient& g, std::string_view kind, int number) {
        // Starts from the default gradient and then turns the scale round, with a minimum of 10
        // above a maximum of 5.
        DefaultColorBarSet(g, kind, number);
        g.ScaleAdjust = 1;
        g.ScaleMin = 10;
        g.ScaleMax = 5;
    };
    RunSectionAnalysis(1);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_NE(Words.StoredError.find("something wrong with the Color Gradient"), std::string::npos);
    EXPECT_EQ(XAnal.Colorized, 1);
    EXPECT_EQ(XAnal.ColorFillName, "TMP");
    // The colour work file is written in spite of the gradient, so a later redraw finds the fill
    // under its code word.
    EXPECT_EQ(ReadQuickColor(false).GX_s, "TMP");
    EXPECT_EQ(XAnal.BosXC, 1);
}

TEST_F(DriverTest, AUserColumnNamedLikeAFolderKeepsItsIsolinesInTheUserFolder) {
    std::filesystem::create_directories(dir.path() + "/user");
    // The user folder lies one level below the temporary folder, so a file written through the two
    // dots would turn up in the parent, where the checks below look.
    Paths.DriveUser = dir.path() + "/user/";
    XAnal.Names.ExtraName1 = "../x";
    const ParameterLookup look = SectionParameterWord(157, XAnal.Names);
    ASSERT_EQ(look.GX_s, "../x");
    RunSectionAnalysis(157);
    EXPECT_EQ(XAnal.GX_s, "../x");
    // The three characters before the x each become an underscore in the file name, while the code
    // word itself stays unchanged.
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/user/Quick1___x.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/x.dat"));
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) EXPECT_TRUE(e.is_directory()) << e.path();
    // The redraw reads them back under the same code word.
    EXPECT_FALSE(ReadPointFiles("../x").empty());
}

TEST_F(DriverTest, ALevelLineKeepsAnEmptyColourRangeAndIsNeverFilled) {
    XAnal.Contour.Opt.ColorFill = true;
    XAnalysisLinks.StoreData = [](int, std::vector<float>& col, std::string& msg, int& topRow, StoredExtremes& e) {
        col[1800] = kLevelMark;  // stored like any value
        e.MaxX = std::max(e.MaxX, kLevelMark);
        e.MinX = std::min(e.MinX, kLevelMark);
        msg = "OneLiner";
        topRow = std::min(topRow, 30);
        return true;
    };
    const ParameterLookup look = SectionParameterWord(34, XAnal.Names);
    ASSERT_TRUE(look.OneLiner);
    RunSectionAnalysis(34);
    EXPECT_TRUE(XAnal.OneLiner);
    // The marks reach the extremes like data, yet the colour range must stay 0 to 0 so that it
    // does not stretch the scale.
    EXPECT_EQ(XAnal.MaxC, 0);
    EXPECT_EQ(XAnal.MinC, 0);
    EXPECT_EQ(XAnal.Colorized, 0);
    EXPECT_FALSE(vb::FileExists(QuickColorPath()));
    // The three marks lie in the same row, so they join into a single line across the section.
    EXPECT_EQ(ReadPointFiles(look.GX_s).size(), 1u);
}


// The checkpoints the driver leaves in the diagnostic log, in the order of its steps.
class DriverLogTest : public DriverTest {
protected:
    // The base goes first, because it sets up the folder and the globals. The log is then switched
    // on with its file in that folder.
    void SetUp() override {
        DriverTest::SetUp();
        Log = {};
        Log.LogFlag = -1;
        Log.DriveLog = dir.path() + "/";
    }
    void TearDown() override {
        // The log state is not part of the common reset, so it has to be switched off here or
        // later tests would go on writing.
        Log = {};
        DriverTest::TearDown();
    }
    // The texts of the driver's checkpoints, without the line numbers.
    std::vector<std::string> Checkpoints() const {
        std::vector<std::string> out;
        std::ifstream in(dir.path() + "/veltlog.txt");
        const std::string mark = "CrossSection:GridX:";
        for (std::string line; std::getline(in, line);) {
            // Reading by line stops at the line feed and leaves the carriage return of a CRLF
            // ending, which would spoil the exact comparisons.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const size_t at = line.find(mark);
            if (at != std::string::npos) out.push_back(line.substr(at + mark.size()));
        }
        return out;
    }
    // Returns the first checkpoint with this number, or an empty text if there is none. The two
    // blanks in the search keep 110 from matching 1100.
    static std::string Find(const std::vector<std::string>& lines, const std::string& number) {
        for (const std::string& l : lines)
            if (l.rfind(number + "  ", 0) == 0) return l;
        return "";
    }
};

TEST_F(DriverLogTest, AnAnalysisLogsEveryStepWithItsValues) {
    XAnal.Contour.Intervals.XInterval[1] = 4;
    XAnal.SNRthresh = 1.5f;
    RunSectionAnalysis(1);
    ASSERT_TRUE(XAnal.IsolineSeen);
    const std::vector<std::string> lines = Checkpoints();
    // Every step in the order the driver reaches it.
    std::vector<std::string> numbers;
    for (const std::string& l : lines) numbers.push_back(l.substr(0, l.find(' ')));
    EXPECT_EQ(numbers, (std::vector<std::string>{"100", "110", "111", "400", "600", "700", "701", "710", "711", "800",
                                                 "801", "802", "803", "810", "1000", "1100", "1300"}));
    EXPECT_EQ(Find(lines, "100"), "100  SNRthresh =1.5000");
    EXPECT_EQ(Find(lines, "110"), "110  IntervalX = 4");
    EXPECT_EQ(Find(lines, "111"), "111  BosXC = 1");
    EXPECT_EQ(Find(lines, "400"), "400  GX$ = TMP  ParamCode = 1");
    // The first isoline: the rounded minimum truncated, over the interval, its multiple.
    const float k = float(vb::Fix(XAnal.MinC));
    // Str puts a blank in front of a number that is not negative and a minus sign in front of a
    // negative one, so the expected text has no blank of its own after the equals sign.
    EXPECT_EQ(Find(lines, "800"), "800  k =" + vb::Str(k));
    EXPECT_EQ(Find(lines, "801"), "801  IntervalX = 4");
    EXPECT_EQ(Find(lines, "802"), "802  x =" + vb::Str(k / 4));
    // With a minimum of -54, for example, x is -13.5, which truncates to -13 and gives a first
    // isoline of -52.
    EXPECT_EQ(Find(lines, "810"), "810  MinX =" + vb::Str(FirstIsoline(XAnal.MinC, 4)));
    EXPECT_EQ(Find(lines, "1000"), "1000  kboss = 1  GX$ = TMP");
}

TEST_F(DriverLogTest, TheFirstIsolineStepsOfAMinimumBetweenTwoMultiples) {
    // A field of 7.2 to 9.8: the rounded range 7..10; 7 / 2 is not whole, so the start is 6.
    XAnalysisLinks.StoreData = [](int, std::vector<float>& col, std::string&, int& topRow, StoredExtremes& e) {
        for (int r = 30; r <= 3700; r += 60) {
            // Row 3690 ends at about 9.79. Rounding outward turns 7.2 into 7 and 9.79 into 10.
            const float v = 7.2f + 2.6f * float(r - 30) / 3670;
            col[size_t(r)] = v;
            e.MaxX = std::max(e.MaxX, v);
            e.MinX = std::min(e.MinX, v);
        }
        topRow = std::min(topRow, 30);
        return true;
    };
    XAnal.Contour.Intervals.XInterval[1] = 2;
    RunSectionAnalysis(1);
    const std::vector<std::string> lines = Checkpoints();
    EXPECT_EQ(Find(lines, "800"), "800  k = 7");
    EXPECT_EQ(Find(lines, "801"), "801  IntervalX = 2");
    EXPECT_EQ(Find(lines, "802"), "802  x = 3.5");
    // Truncated, not rounded: 3.5 rounded to even would be 4, and the isolines would begin at 8,
    // above the minimum of 7.
    EXPECT_EQ(Find(lines, "803"), "803  iL = 3");
    EXPECT_EQ(Find(lines, "810"), "810  MinX = 6");
}

TEST_F(DriverLogTest, TheRedrawRoadLogsEachListedAnalysis) {
    XAnal.Contour.Intervals.XInterval[1] = 5;
    RunSectionAnalysis(1);
    // Removes the checkpoints of the first run, so that those found below come from the redraw.
    std::filesystem::remove(dir.path() + "/veltlog.txt");
    RedrawSectionAnalyses();
    const std::vector<std::string> lines = Checkpoints();
    EXPECT_NE(Find(lines, "300"), "");
    EXPECT_EQ(Find(lines, "1200"), "1200  GX$ = TMP");
    EXPECT_EQ(Find(lines, "1201"), "1201  kboss = 1");
    // The flags are logged as Visual Basic truth values, where -1 stands for true.
    EXPECT_EQ(Find(lines, "1100"), "1100  GX$ = TMP  DataFound =-1  IsolineSeen =-1");
}

TEST(SectionCutOffTest, OnlyACroppedTimeSectionOfQualityWindsStartingAboveGroundIsCut) {
    const auto cut = [](bool time, bool crop, int snr, std::vector<std::optional<double>> heights) {
        TimeSectionCutInputs in;
        in.TimeSection = time;
        in.CropAnalyses = crop;
        in.MaxSNRLevels = snr;
        in.FirstHeights = std::move(heights);
        // An arbitrary position that no rule could produce by itself, so getting it back shows
        // that the cut is the first wind's position.
        in.FirstWindY = 4321;
        return TimeSectionCutY(in);
    };
    // Slot 0 is empty because soundings count from 1. It must be skipped, since an empty height in
    // a real slot prevents the cut, as the last case shows.
    const std::vector<std::optional<double>> aboveGround{std::nullopt, 120.0, 95.0, 300.0};
    EXPECT_EQ(cut(true, true, 40, aboveGround), 4321);
    EXPECT_EQ(cut(false, true, 40, aboveGround), 0) << "a distance section";
    EXPECT_EQ(cut(true, false, 40, aboveGround), 0) << "analyses not cropped";
    EXPECT_EQ(cut(true, true, 0, aboveGround), 0) << "no quality data";
    EXPECT_EQ(cut(true, true, 40, {std::nullopt, 120.0, 0.0, 300.0}), 0) << "a profile from the ground";
    EXPECT_EQ(cut(true, true, 40, {std::nullopt, 120.0, std::nullopt, 300.0}), 0) << "a profile without winds";
}

TEST(SectionCutOffTest, TheQualityLevelsAreThoseOfSoundingsWithAQualityValue) {
    SectionDatasetState d;
    d.SNRFlagX.redim(1, 3);
    d.WindLvlX.redim(1, 3);
    // The 90 levels of this sounding are the largest count, but its flag is 0, so they must not
    // win.
    d.SNRFlagX(1) = 0;
    d.WindLvlX(1) = 90;
    d.SNRFlagX(2) = -1;
    d.WindLvlX(2) = 40;
    d.SNRFlagX(3) = -1;
    d.WindLvlX(3) = 55;
    EXPECT_EQ(MaxSNRLevels(d, 3), 55);
    // With two soundings asked for, the 55 levels of the third are left out.
    EXPECT_EQ(MaxSNRLevels(d, 2), 40);
    // The arrays of a fresh state have no dimensions yet, and the answer is still 0.
    EXPECT_EQ(MaxSNRLevels(SectionDatasetState{}, 3), 0);
}

TEST_F(DriverTest, ATimeSectionFillOfQualityWindsLeavesTheCellsBelowTheFirstWindEmpty) {
    XAnal.Contour.Intervals.XInterval[1] = 5;
    XAnal.Contour.Opt.ColorFill = true;
    XAnal.Contour.Opt.BackColorX = 0;  // black: no colour of the gradient
    XAnal.CropTF = true;
    Section.Method = std::string(section::Time);
    Section.iSetX = 3;
    XData.SNRFlagX.redim(1, 3);
    XData.WindLvlX.redim(1, 3);
    XData.HGTx.redim(1, 3, 1, 1);
    for (int s = 1; s <= 3; ++s) {
        XData.SNRFlagX(s) = -1;
        XData.WindLvlX(s) = 1;
        // A first height above 0 in each sounding is needed, because one profile that starts at
        // the ground turns the cut off.
        XData.HGTx(s, 1) = 150;
    }
    const SectionDrawArea& a = XAnal.Contour.Area;
    // Halfway down the plot, so there are cells to examine on both sides of the cut.
    const double cutY = a.GraphTop + a.GraphHeight * 0.5;
    WindProfile.FirstWindY = cutY;
    RunSectionAnalysis(1);
    // The common reset covers neither of these two globals. They are cleared before the assertion,
    // which could leave the test early.
    XData = {};
    WindProfile = {};
    ASSERT_TRUE(XAnal.IsolineSeen);
    // Every filled cell below the cut takes the background; above it the gradient's colours.
    int below = 0, above = 0;
    for (const std::string& call : surface.calls()) {
        if (call.rfind("Line ", 0) != 0 || call.find(" FilledBox") == std::string::npos) continue;
        // Skips the word and its blank, so that the four corners and the colour can be read in
        // turn.
        std::istringstream in(call.substr(5));
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::string colour;
        in >> x1 >> y1 >> x2 >> y2 >> colour;
        // Rows grow downward, so a larger y lies below the cut. The margin of 1 leaves out cells
        // that start right at the edge.
        if (y1 > cutY + 1) {
            ++below;
            EXPECT_EQ(colour, "c=0") << call;
        } else if (y1 > a.GraphTop && colour != "c=0") {
            ++above;
        }
    }
    // The loop would also pass if no cells had been drawn, so both counts must be above zero.
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}
}  // namespace
}  // namespace velt::test
