// The section analysis driver on a small generated section: the value range, the first
// isoline, the outcomes of the toolbar's runs and the quiet unattended runs, on a recording
// surface with the work files in the test's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "sounding/FloodBars.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionState.h"

namespace velt::test {
namespace {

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

TEST(SectionRangeTest, TheFirstIsolineIsAMultipleOfTheIntervalAtOrAboveNothingLower) {
    const struct {
        float minX, interval, first;
    } cases[] = {{7, 5, 5}, {-7, 5, -5}, {7, 0.4f, 0}, {10, 5, 10}, {-12.6f, 5, -10}, {3, 100, 0}};
    for (const auto& k : cases) EXPECT_EQ(FirstIsoline(k.minX, k.interval), k.first) << k.minX << " " << k.interval;
}

TEST(SectionRangeTest, CategoryCodesAreNeverRescaled) {
    for (const char* gx : {"CAT", "HiCAT", "WAVE", "LLWS", "ICE", "CBI", "CLDS"})
        EXPECT_EQ(AmplitudeFactor(gx, 400, 0, 310, 0), 1) << gx;
    EXPECT_FLOAT_EQ(AmplitudeFactor("TMP", 20, 5, 16, 6), 1.25f);
    EXPECT_FLOAT_EQ(AmplitudeFactor("TMP", -5, -20, -6, -16), 1.25f);
    EXPECT_EQ(AmplitudeFactor("TMP", 20, 5, 0, 6), 0);
}

TEST(SectionNamesTest, TheLeastDisplayNames) {
    EXPECT_EQ(CrossSectionGetNames(1, "C"), (std::pair<std::string, std::string>{"Temperature", "\xB0" "C"}));
    EXPECT_EQ(CrossSectionGetNames(8, "C").second, "g/m\xB3");
    EXPECT_EQ(CrossSectionGetNames(13, "C"), (std::pair<std::string, std::string>{"", ""}));
}

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Screen.ws = 1;
        Draw.DrawSurface = &surface;
        Paths.DriveUser = dir.path() + "/";
        XAnal.iSetX = 3;
        XAnal.SndX = {0, 600, 3300, 6000};
        XAnal.Contour.Intervals.ParamColor[1] = 0x0000FF;
        // Three soundings of a temperature falling 2 degrees per 100 plot rows, the second
        // warmer; a value every 60 rows from row 30.
        XAnalysisLinks.StoreData = [this](int s, std::vector<float>& col, std::string&, int& topRow,
                                          StoredExtremes& e) {
            if (!withData) return false;
            for (int r = 30; r <= 3700; r += 60) {
                const float v = 20 - 0.02f * float(r) + (s == 2 ? 6.0f : 0.0f);
                col[size_t(r)] = v;
                e.MaxX = std::max(e.MaxX, v);
                e.MinX = std::min(e.MinX, v);
            }
            topRow = std::min(topRow, 30);
            return true;
        };
        XAnalysisLinks.CheckedSoundings = [] {
            CheckedSounding k;
            k.PTLvl = 3;
            k.WindLvl = 3;
            k.PRS = {0, 1000, 500, 100};
            k.DPT = {0, 10, -10, -40};
            k.LIQW = k.VDEN = {0, 1, 1, 1};
            return std::vector<CheckedSounding>(3, k);
        };
        XAnalysisLinks.ShowMessages = [this](const std::string&, const std::string& text, double seconds) {
            notices.emplace_back(text, seconds);
        };
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        XAnal = {};
        XAnalysisLinks = {};
        Words = {};
        Draw = {};
        Paths = {};
        XBusy = {};
        Section = {};
        Flood.ScreenPointer = nullptr;
    }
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
    platform::ScopedPrompts scope{prompts};
};

TEST_F(DriverTest, AnIntervalOfZeroIsAnalysedWithAHundred) {
    XAnal.Contour.Intervals.XInterval[1] = 0;
    RunSectionAnalysis(1);
    EXPECT_EQ(XAnal.IntervalX, 100);
    EXPECT_EQ(XAnal.BosXC, 1);
    for (float v : StoredValues("TMP")) EXPECT_EQ(std::fmod(v, 100.0f), 0) << v;
}

TEST_F(DriverTest, ATemperatureRunContoursEveryIntervalOfItsRoundedRange) {
    XAnal.Contour.Intervals.XInterval[1] = 5;
    std::vector<int> pointers;
    Flood.ScreenPointer = [&](int n) { pointers.push_back(n); };
    RunSectionAnalysis(1);
    Flood.ScreenPointer = nullptr;
    EXPECT_EQ(pointers, (std::vector<int>{11, 0}));
    ASSERT_EQ(Words.OtherMSG, "");
    EXPECT_EQ(XAnal.BosXC, 1);
    EXPECT_EQ(XAnal.BosXCodes, (std::vector<int16_t>{0, 1}));
    EXPECT_TRUE(XAnal.DataFound);
    EXPECT_TRUE(XAnal.IsolineSeen);
    // The stored data span -54 .. 25.4; the grid's rounded range starts the isolines at -50.
    EXPECT_LE(XAnal.MaxC, 26);
    EXPECT_GE(XAnal.MinC, -55);
    const std::vector<float> values = StoredValues("TMP");
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(std::fmod(values.front(), 5.0f), 0);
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
    EXPECT_EQ(notices[0].first, "No Temperature data found.");
    EXPECT_EQ(notices[0].second, 3);
    EXPECT_EQ(XAnal.UndoAnalFlag, -1);
    EXPECT_EQ(XAnal.BosXC, 0);
    EXPECT_EQ(XAnal.BosXCodes, std::vector<int16_t>{0});
    // Unattended: no notice, the text goes to the quiet-mode reporter, the answer is the same.
    XAnal.AutoRunX = true;
    XAnal.ij = 1;
    XAnal.BosXC = 1;
    XAnal.BosXCodes = {0, 1};
    Words.MSG = "TMP";
    CrossSection_GridX();
    EXPECT_EQ(notices.size(), 1u);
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
    XAnal.BosXCodes = {0, 1, 142};
    XAnal.BosXC = 2;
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
    EXPECT_TRUE(notices.empty());
    // Unattended runs keep it quiet (NoPrompts) and keep the entry.
    XAnal.NoPrompts = true;
    RunSectionAnalysis(1);
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(XAnal.BosXC, 1);
}

TEST_F(DriverTest, ALevelLineAboveTheTopWarnsAndGoesOn) {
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
    EXPECT_EQ(Words.MsgAnswer, platform::answer::Cancel);
    EXPECT_TRUE(XAnal.AboveTop);
    EXPECT_TRUE(XAnal.DataFound);
}

TEST_F(DriverTest, AMissingWorkFileOnTheRedrawRoadIsARunTimeErrorOfTheDriver) {
    for (const bool unattended : {false, true}) {
        SCOPED_TRACE(unattended);
        XAnal.AutoRunX = unattended;
        XAnal.BosXCodes = {0, 1};
        XAnal.BosXC = 1;
        XBusy.BusyFlag = -1;
        surface.clearCalls();
        if (!unattended) prompts.answer(platform::answer::OK);
        XAnal.ReDrawFlag = -1;
        CrossSection_GridX();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, "Cross-Section Error: GridX: #53\r\n\r\nContact NIV for assistance.");
        EXPECT_EQ(prompts.asked()[0].title, "VELT");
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
    EXPECT_EQ(ReadQuickColor(false).GX_s, "TMP");
    EXPECT_EQ(XAnal.BosXC, 1);
}

TEST_F(DriverTest, AUserColumnNamedLikeAFolderKeepsItsIsolinesInTheUserFolder) {
    std::filesystem::create_directories(dir.path() + "/user");
    Paths.DriveUser = dir.path() + "/user/";
    XAnal.Names.ExtraName1 = "../x";
    const ParameterLookup look = SectionParameterWord(157, XAnal.Names);
    ASSERT_EQ(look.GX_s, "../x");
    RunSectionAnalysis(157);
    EXPECT_EQ(XAnal.GX_s, "../x");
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
    EXPECT_EQ(XAnal.MaxC, 0);
    EXPECT_EQ(XAnal.MinC, 0);
    EXPECT_EQ(XAnal.Colorized, 0);
    EXPECT_FALSE(vb::FileExists(QuickColorPath()));
    EXPECT_EQ(ReadPointFiles(look.GX_s).size(), 1u);
}

}  // namespace
}  // namespace velt::test
