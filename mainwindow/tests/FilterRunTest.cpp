// The filter run on the recording screen: a real one-second radiosonde ascent reduced to its
// coded levels with scripted answers, the advice for soundings that are not dense, the quiet
// callers, the header kept through the reset, and the flag that stops the filter being offered
// again until the sounding is reloaded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/VaisalaEdt.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/ItemFile.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SystemConfig.h"
#include "diagram/LayerUtilities.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/LevelFilter.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"

namespace velt {
namespace {

class FilterRunTest : public test::DiagramTest {
protected:
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};

    void SetUp() override {
        DiagramTest::SetUp();
        Reset();
        Draw.MainWindowSurface = &screen;
        StandardLayout();
    }
    void TearDown() override {
        Reset();
        Draw.MainWindowSurface = nullptr;
        DiagramTest::TearDown();
    }
    static void Reset() {
        FilterWork = {};
        FilterResults = {};
        Filtering = {};
        DisplayOpts = {};
        FilterWindows = {};
        MainWin = {};
        MainView.Menus = MenuModel();
        FileCmd = {};
        Modes = {};
        Load = {};
        platform::SetProgramPointer(platform::kDefaultPointer);
    }

    // A smooth sounding of `levels` pressure levels from 1000 mb up, 1.5 mb apart, and winds
    // every 15 m to 1.8 km: dense enough that the run gives no advice and FilterTest offers it.
    static void DenseSounding(long levels) {
        Snd = {};
        Snd.PresLvl = static_cast<int16_t>(levels);
        Snd.PRS.redim(levels);
        Snd.TMP.redim(levels);
        Snd.DPT.redim(levels);
        for (long i = 1; i <= levels; ++i) {
            const float P = 1000.0f - 1.5f * static_cast<float>(i - 1);
            Snd.PRS(i) = P;
            Snd.TMP(i) = 20.0f - 80.0f * (1.0f - P / 1000.0f) + 0.5f * static_cast<float>(i % 7);
            Snd.DPT(i) = Snd.TMP(i) - 5.0f - 0.3f * static_cast<float>(i % 5);
        }
        const long m = 121;
        Snd.WindLvl = static_cast<int16_t>(m);
        Snd.HGT.redim(m);
        Snd.DIR.redim(m);
        Snd.SPD.redim(m);
        for (long i = 1; i <= m; ++i) {
            Snd.HGT(i) = 15.0 * static_cast<double>(i - 1);
            Snd.DIR(i) = static_cast<int16_t>(180 + (i % 90));
            Snd.SPD(i) = static_cast<float>(5 + i % 40);
        }
        Snd.ElevM = 200;
        Snd.ElevF = static_cast<float>(200 / 0.3048);
        Snd.LatDM = 40.5;
        Snd.LonDM = 105.25;
        Snd.LatHem = "N";
        Snd.LonHem = "W";
        Snd.WMO_s = "72469";
        Snd.StationID = "DNR";
        Snd.VELTNAME = "DENSE.RAW";
        Snd.VELTINFO = "Dense test sounding";
        Snd.DataForm_s = "CSV";
        Load.FileFormat = "CSV";
        Paths.DataFileName = "DENSE.RAW";
    }
    void Analysed() {
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR") << Words.StoredError;
        Words.MSG.clear();
    }
};

// ---- The real ascent -------------------------------------------------------------------------

// The independent reference: the input's temperature at P, linear in ln p.
double InputTemperature(const std::vector<float>& prs, const std::vector<float>& tmp, double P) {
    for (std::size_t i = 0; i + 1 < prs.size(); ++i) {
        if (prs[i] >= P && P >= prs[i + 1]) {
            const double f = (std::log(P) - std::log(prs[i])) / (std::log(prs[i + 1]) - std::log(prs[i]));
            return tmp[i] + (tmp[i + 1] - tmp[i]) * f;
        }
    }
    return 9999;
}

TEST_F(FilterRunTest, ARealOneSecondAscentIsReducedToItsCodedLevels) {
    VELT_REQUIRE_SAMPLE(edt, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    const std::vector<test::EdtRow> rows = test::ReadEdt(edt);
    ASSERT_GT(rows.size(), 3000u);
    test::FillAscent(rows, 1);
    Snd.VELTINFO = "MW41 RS41-SGP 2020-02-18 22:19";
    const std::string file = scratch.path() + "/MW41.RAW";
    ASSERT_TRUE(SaveRAW(file, 0, 0, 0, 0, 0));
    Snd = {};
    Paths.DriveFileName = file;
    LoadRAW("");
    Snd.VELTNAME = "MW41.RAW";
    Paths.DataFileName = "MW41.RAW";
    Load.FileFormat = "RAW";
    Analysed();
    ASSERT_GE(Analysis.AllLvl, 100);

    const long presIn = Snd.PresLvl, windIn = Snd.WindLvl;
    ASSERT_GT(presIn, 3000);
    const double firstWind = Snd.HGT(1);
    std::vector<float> prs, tmp;
    for (long i = 1; i <= presIn; ++i) {
        prs.push_back(Snd.PRS(i));
        tmp.push_back(Snd.TMP(i));
    }

    prompts.answer(platform::answer::OK);  // the notice: Continue
    prompts.answer(platform::answer::OK);  // the summary
    InstallFileCommands();
    ASSERT_TRUE(MainMenuCommands["mnuFilter"]);
    MainMenuCommands["mnuFilter"]();

    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].title, kFilterNoticeTitle);
    EXPECT_EQ(prompts.asked()[1].title, kFilterResultsTitle);
    EXPECT_EQ(prompts.messages()[1], "Temperature data levels have been reduced from " + std::to_string(presIn) +
                                         " to " + std::to_string(Snd.PresLvl) + "\r\n\r\n" +
                                         "Wind data levels have been reduced from " + std::to_string(windIn) + " to " +
                                         std::to_string(Snd.WindLvl));
    EXPECT_LT(Snd.PresLvl, 200);
    EXPECT_LT(Snd.WindLvl, 200);
    EXPECT_GT(Snd.WindLvl, 20);

    // Every mandatory level between the surface and the top, at the input's temperature.
    for (float P : kMandatoryPressures) {
        if (P > prs.front() || P < prs.back()) continue;
        SCOPED_TRACE(P);
        long at = 0;
        for (long i = 1; i <= Snd.PresLvl; ++i)
            if (Snd.PRS(i) == P) at = i;
        ASSERT_GT(at, 0) << "mandatory level missing";
        EXPECT_NEAR(Snd.TMP(at), InputTemperature(prs, tmp, P), 0.05);
    }
    // The surface and the top stay.
    EXPECT_EQ(Snd.PRS(1), vb::CInt(prs.front()));
    // No two temperature levels within 10 m of standard-atmosphere height; pressures fall.
    for (long i = 2; i <= Snd.PresLvl; ++i) {
        EXPECT_LT(Snd.PRS(i), Snd.PRS(i - 1));
        for (long j = 1; j < i; ++j) EXPECT_GE(std::fabs(GPM(Snd.PRS(i), 0) - GPM(Snd.PRS(j), 0)), 10) << i << " " << j;
    }
    // No wind level below the first wind level of the input; heights rise.
    for (long i = 1; i <= Snd.WindLvl; ++i) EXPECT_GE(Snd.HGT(i), vb::RoundEven(firstWind));
    for (long i = 2; i <= Snd.WindLvl; ++i) EXPECT_GT(Snd.HGT(i), Snd.HGT(i - 1));

    EXPECT_EQ(Display.FilteredFlag, -1);
    EXPECT_EQ(MainWin.SoundingAltered, -1);
    EXPECT_EQ(Snd.DataForm_s, "RAW");
    EXPECT_EQ(Load.FileFormat, "RAW");
    EXPECT_EQ(Modes.FilterRun, 0);
    EXPECT_GT(MainWin.GrapherRuns, 0);
    // The hourglass of the run is taken down at its end.
    EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);
    EXPECT_EQ(FilterResults.FixedHeightWinds.ubound(1), 31);
}

// ---- Advice, notice and summary ----------------------------------------------------------------

TEST_F(FilterRunTest, ASoundingOfFewerThan100MergedLevelsGetsTheAdviceAndCancelKeepsIt) {
    DenseSounding(80);
    Snd.WindLvl = 0;
    Analysed();
    ASSERT_EQ(Analysis.AllLvl, 80);
    const std::vector<float> before(&Snd.PRS(1), &Snd.PRS(1) + 80);

    prompts.answer(platform::answer::Cancel);
    mnuFilter_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Filter comment ...");
    EXPECT_EQ(prompts.asked()[0].text,
              "This is a non-high-density sounding and does not typically need to be filtered.\r\n\r\nVELT may even add "
              "data levels as it tries to ensure the existance of mandatory, standard, and significant temperature and "
              "wind data levels.");
    EXPECT_EQ(Snd.PresLvl, 80);
    EXPECT_EQ(std::vector<float>(&Snd.PRS(1), &Snd.PRS(1) + 80), before);
    EXPECT_EQ(Display.FilteredFlag, 0);
    EXPECT_EQ(Modes.FilterRun, 0);
    EXPECT_EQ(Words.MsgAnswer, platform::answer::Cancel);

    // OK filters it anyway; the notice closed without Continue still ends the run untouched.
    prompts.clear();
    prompts.answer(platform::answer::OK).answer(platform::answer::Cancel);
    mnuFilter_Click();
    EXPECT_EQ(Snd.PresLvl, 80);
    EXPECT_EQ(Display.FilteredFlag, 0);

    prompts.clear();
    prompts.answer(platform::answer::OK).answer(platform::answer::OK).answer(platform::answer::OK);
    mnuFilter_Click();
    EXPECT_EQ(prompts.asked().size(), 3u);
    EXPECT_LT(Snd.PresLvl, 80);
    EXPECT_EQ(Display.FilteredFlag, -1);
}

TEST_F(FilterRunTest, TheCheckBoxesOfTheNoticeAndTheSummaryTurnThemOff) {
    DenseSounding(150);
    Analysed();
    int notices = 0, summaries = 0;
    FilterWindows.FilterSoundOne = [&] {
        ++notices;
        Words.MSG = "Continue";
        Filtering.test1 = 1;
    };
    FilterWindows.FilterSoundTwo = [&] {
        ++summaries;
        EXPECT_EQ(Filtering.A_s.rfind("Temperature data levels have been reduced from 150 to ", 0), 0u) << Filtering.A_s;
        Filtering.test1 = 1;
    };
    mnuFilter_Click();
    EXPECT_EQ(DisplayOpts.FilterNoticeOff, -1);
    EXPECT_EQ(DisplayOpts.FilterResultOff, -1);
    DenseSounding(150);
    Analysed();
    mnuFilter_Click();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(summaries, 1);
}

// The choices outlive the run: the main window's display options file keeps them.
TEST_F(FilterRunTest, TheTickedCheckBoxesAreKeptInTheDisplayOptionsFile) {
    GetSounding();  // a first start: the file with the notice and the summary shown
    int notices = 0, summaries = 0;
    FilterWindows.FilterSoundOne = [&] {
        ++notices;
        Words.MSG = "Continue";
        Filtering.test1 = 1;
    };
    FilterWindows.FilterSoundTwo = [&] {
        ++summaries;
        Filtering.test1 = 1;
    };
    DenseSounding(150);
    Analysed();
    mnuFilter_Click();
    SaveSounding();
    const std::string file = vb::ReadFileBytes(settings::ConfigFile(".SOU"));
    EXPECT_NE(file.find("\r\n#TRUE#,#TRUE#\r\n"), std::string::npos) << file;
    // The next start reads them back: neither dialog is shown again.
    DisplayOpts = {};
    GetSounding();
    DenseSounding(150);
    Analysed();
    mnuFilter_Click();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(summaries, 1);
    EXPECT_LT(Snd.PresLvl, 150);
}

// ---- Quiet callers -------------------------------------------------------------------------------

TEST_F(FilterRunTest, QuietCallersSeeNoDialogAndFinishByTheirMode) {
    struct Case {
        const char* what;
        void (*set)();
        std::string msg;      // MSG on entry
        long boxes;           // boxes shown (the strict prompts answer OK to the queued ones)
        bool redrawn, filtered, altered, cleared;
    };
    const std::vector<Case> cases = {
        {"the WMO encoder", [] { Modes.EncodingWMO = -1; }, "", 0, true, true, false, false},
        {"the CSV encoder", [] { Modes.EncodingCSV = -1; }, "", 0, true, true, true, false},
        {"the forecast window", [] { Modes.ForecastMode = -1; }, "", 0, false, false, false, true},
        {"a cross-section sounding", [] { Modes.SectionSounding = -1; }, "", 0, false, false, false, false},
        {"the download processing", [] { Modes.DownloadMode = -1; }, "", 2, true, true, false, false},
        {"after FilterTest chose to filter: no notice", [] {}, "filter", 1, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Draw.MainWindowSurface = &screen;
        DenseSounding(150);
        Analysed();
        prompts.clear();
        for (long i = 0; i < c.boxes; ++i) prompts.answer(platform::answer::OK);
        bool clearedSurface = false;
        FilterWindows.ClearSurface = [&] { clearedSurface = true; };
        c.set();
        Words.MSG = c.msg;
        mnuFilter_Click();
        EXPECT_EQ(static_cast<long>(prompts.asked().size()), c.boxes);
        EXPECT_EQ(MainWin.GrapherRuns > 0, c.redrawn);
        EXPECT_EQ(Display.FilteredFlag == -1, c.filtered);
        EXPECT_EQ(MainWin.SoundingAltered == -1, c.altered);
        EXPECT_EQ(clearedSurface, c.cleared);
        EXPECT_LT(Snd.PresLvl, 150);
        EXPECT_EQ(Snd.DataForm_s, "RAW");
        EXPECT_EQ(Modes.FilterRun, 0);
    }
}

// ---- The header through the reset ------------------------------------------------------------

TEST_F(FilterRunTest, TheStationHeaderStaysAndHandMadeExtrasGo) {
    DenseSounding(150);
    Snd.OzoneFlag = -1;
    Snd.OzoneUnitName = "mPa";
    Snd.OZONE.redim(150);
    for (long i = 1; i <= 150; ++i) Snd.OZONE(i) = static_cast<float>(i);
    Analysed();
    Snd.CloudMode = "MANUAL";
    Snd.CloudCount = 1;
    Snd.StormMode = "MANUAL";
    Snd.StormMotion = "240/30";
    Snd.ExtraName(1) = "Radon";
    Snd.ExtraSet(1) = "P";
    Snd.SondeGroup_s = "00400";  // the system code of the coded message's 31313 section
    Analysis.TropoLvl = 140;
    Modes.EncodingCSV = -1;
    mnuFilter_Click();
    EXPECT_EQ(Snd.CloudMode, "AUTO");
    EXPECT_EQ(Snd.CloudCount, 0);
    EXPECT_EQ(Snd.StormMode, "AUTO");
    EXPECT_NE(Snd.StormMotion, "240/30");
    EXPECT_EQ(Snd.ExtraName(1), "");
    EXPECT_EQ(Snd.StationID, "DNR");
    EXPECT_EQ(Snd.WMO_s, "72469");
    EXPECT_EQ(Snd.SondeGroup_s, "00400");
    EXPECT_EQ(Snd.ElevM, 200);
    EXPECT_FLOAT_EQ(Snd.LatDM, 40.5);
    EXPECT_FLOAT_EQ(Snd.LonDM, 105.25);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.VELTNAME, "DENSE.RAW");
    EXPECT_EQ(Snd.VELTINFO, "Dense test sounding");
    // One ozone value per filtered level, the top one the input's top.
    EXPECT_EQ(Snd.OzoneFlag, -1);
    ASSERT_GE(Snd.OZONE.ubound(), Snd.PresLvl);
    EXPECT_EQ(Snd.OZONE(Snd.PresLvl), 150);
    for (long i = 1; i < Snd.PresLvl; ++i) EXPECT_GT(Snd.OZONE(i), 0) << i;
}

TEST_F(FilterRunTest, ASkippedTemperatureStageGetsItsOzoneBack) {
    DenseSounding(1);
    Snd.OzoneFlag = -1;
    Snd.OzoneUnitName = "mPa";
    Snd.OZONE.redim(1);
    Snd.OZONE(1) = 7.5f;
    Modes.EncodingCSV = -1;
    mnuFilter_Click();
    EXPECT_EQ(Snd.PresLvl, 1);
    ASSERT_TRUE(Snd.OZONE.allocated());
    ASSERT_GE(Snd.OZONE.ubound(), 1);
    EXPECT_EQ(Snd.OZONE(1), 7.5f);
}

// Winds every 15 m from the ground of a station at 200 m to 1800 m above it: the first, the
// strongest (at 885 m) and the top are kept, and between them the winds at the fixed heights of
// the coded PILOT parts (1000 to 6000 ft above sea level), read from the sounding's own winds.
TEST_F(FilterRunTest, AWindOnlySoundingKeepsItsFirstStrongestTopAndFixedHeightWinds) {
    DenseSounding(150);
    Snd.PresLvl = 0;
    Snd.SPD(60) = 90;
    Modes.EncodingCSV = -1;
    // The diagram is not the subject here.
    Draw.MainWindowSurface = Draw.DrawSurface = nullptr;
    mnuFilter_Click();
    const std::vector<double> heights = {0, 1000 * 0.3048 - 200, 2000 * 0.3048 - 200, 3000 * 0.3048 - 200, 885,
                                         4000 * 0.3048 - 200, 6000 * 0.3048 - 200, 1800};
    ASSERT_EQ(Snd.WindLvl, static_cast<long>(heights.size()));
    for (long i = 1; i <= Snd.WindLvl; ++i) EXPECT_NEAR(Snd.HGT(i), heights[static_cast<std::size_t>(i - 1)], 1e-6) << i;
    EXPECT_EQ(Snd.SPD(5), 90);
}

// ---- Analyze ----------------------------------------------------------------------------------

TEST_F(FilterRunTest, AnalyzeOffersTheFilterForADenseSoundingBeforeTheToolbarOpens) {
    struct Case {
        const char* what;
        int answer;
        bool filtered;
        std::size_t asked;  // the question, and after a filter run its summary
    };
    const Case cases[] = {
        {"filtered when the user says Yes", platform::answer::Yes, true, 2},
        {"kept when the user says No", platform::answer::No, false, 1},
    };
    const ToolbarWindowHooks keptWindow = ToolbarWindow;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Draw.MainWindowSurface = &screen;
        DenseSounding(150);
        Analysed();
        Sys.FilterNoteMonth = 0;
        Display.FilteredFlag = 0;
        prompts.clear();
        prompts.answer(c.answer).answer(platform::answer::OK);
        int shown = 0;
        ToolbarWindow.Show = [&](bool) { ++shown; };
        FileCmd.ToolboxRebuild = -1;
        Words.MSG = "from RedrawAnalyses";
        AnalyzeCommand();
        EXPECT_EQ(shown, 1);
        ASSERT_EQ(prompts.asked().size(), c.asked);
        EXPECT_EQ(prompts.asked()[0].title, " High Density Sounding");
        EXPECT_EQ(Snd.PresLvl < 150, c.filtered);
        EXPECT_EQ(Display.FilteredFlag == -1, c.filtered);
        // The toolbar sees the caller's word and keeps its boxes.
        EXPECT_EQ(Words.MSG, "from RedrawAnalyses");
        EXPECT_EQ(FileCmd.ToolboxRebuild, 0);
    }
    ToolbarWindow = keptWindow;
}

// ---- Offered again only after a reload ----------------------------------------------------------

TEST_F(FilterRunTest, AfterARunTheFilterIsNotOfferedUntilRestore) {
    DenseSounding(150);
    Analysed();
    std::string quick = "Interactive.dat";
    SaveRAWquick(quick);
    Sys.FilterNoteMonth = 0;
    Words.MSG = "forcefilter";
    FilterTest();
    ASSERT_EQ(Words.MSG, "filter");

    Modes.EncodingCSV = -1;
    mnuFilter_Click();
    Modes.EncodingCSV = 0;
    Words.MSG = "forcefilter";
    FilterTest();
    EXPECT_EQ(Words.MSG, "forcefilter");

    RestoreCommand();
    EXPECT_EQ(Snd.PresLvl, 150);
    Words.MSG = "forcefilter";
    FilterTest();
    EXPECT_EQ(Words.MSG, "filter");

    // The reset of the sounding forgets the mark too.
    Display.FilteredFlag = -1;
    ClearData();
    EXPECT_EQ(Display.FilteredFlag, 0);
}

}  // namespace
}  // namespace velt
