// Live time sections: the date-time masks and the dates read at them, the data-folder search.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadDriver.h"
#include "sounding/SoundingIndex.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/Vb.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "diagram/AnalysisLayout.h"
#include "xsection/CrxFile.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveCycle.h"
#include "xsection/LiveMasks.h"
#include "xsection/LiveOptions.h"
#include "xsection/LiveSearch.h"
#include "xsection/LiveSectionDates.h"
#include "xsection/LiveSectionState.h"
#include "xsection/LiveTimeLabels.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;
namespace st = platform::style;

class LiveSectionTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        Live = {};
        XView = {};
        // A live section of single-sounding files, its stop button shown.
        Live.RTstopShown = -1;
        XView.AppendMask_s = "YYYYMMDD#HHNN####";
        XView.AppendFolder_s = dir.path() + "/data";
        fs::create_directories(XView.AppendFolder_s);
        Words.DataSet_s = "live.crx";
    }
    void TearDown() override {
        Live = {};
        XView = {};
        SectionTest::TearDown();
    }
    void Touch(const std::string& name) const { dir.write("data/" + name, "x"); }
    std::vector<std::string> Listed() const {
        std::vector<std::string> v;
        for (long i = 1; i <= Live.AppendCount; ++i) v.push_back(Live.AppendList(i));
        return v;
    }
    static std::vector<int> Positions() {
        return {Live.Mask1, Live.Mask2, Live.Mask3, Live.Mask4, Live.Mask5, Live.Mask6};
    }
};

// The three rules, and the composite override, on plain inputs.
TEST(LiveMaskRules, PositionsByRule) {
    using livemask::MaskRule;
    struct Row {
        const char* what;
        livemask::MaskInputs in;
        MaskRule rule;
        std::vector<int> positions;
        const char* yr2000;
    };
    livemask::MaskInputs live;
    live.haveDataSet = true;
    live.RTstopShown = -1;
    auto with = [](livemask::MaskInputs in, auto change) {
        change(in);
        return in;
    };
    const Row rows[] = {
        {"mask with separator", with(live, [](auto& i) { i.RTmask = "YYYYMMDD#HHNN####"; }), MaskRule::FileName,
         {1, 5, 7, 10, 12, 0}, ""},
        {"mask without separator", with(live, [](auto& i) { i.RTmask = "YYYYMMDDHHNN"; }), MaskRule::FileName,
         {1, 5, 7, 9, 11, 0}, ""},
        {"mask as typed, lower case", with(live, [](auto& i) { i.RTmask = "yyyymmdd#hhnn####"; }),
         MaskRule::FileName, {1, 5, 7, 10, 12, 0}, ""},
        {"mask without hour", with(live, [](auto& i) { i.RTmask = "YYYYMMDD####"; }), MaskRule::FileName,
         {1, 5, 7, 0, 0, 0}, ""},
        {"composite first sounding", with(live, [](auto& i) {
             i.RTmask = "##YYYYMMDDHHNN";
             i.firstSource = "Composite";
         }),
         MaskRule::FileName, {1, 5, 7, 10, 12, 0}, ""},
        {"DTG label with format", with(live, [](auto& i) {
             i.RTstopShown = 0;
             i.DTGlabels = -1;
             i.DTGseries = -1;
             i.DTGformat = "YYYY-MM-DD HH:NN:SS";
             i.firstInfo = "DTG: 2010-05-15 22:45:00";
         }),
         MaskRule::Label, {6, 11, 14, 17, 20, 23}, ""},
        {"DTG label without format", with(live, [](auto& i) {
             i.RTstopShown = 0;
             i.DTGlabels = -1;
             i.DTGseries = -1;
             i.firstInfo = "OUN Date/Time: 2010-05-15 22:45:00";
         }),
         MaskRule::Label, {16, 21, 24, 27, 30, 33}, ""},
        {"DTG label without marker", with(live, [](auto& i) {
             i.RTstopShown = 0;
             i.DTGlabels = -1;
             i.DTGseries = -1;
             i.firstInfo = "OUN 2010-05-15 22:45:00";
         }),
         MaskRule::Label, {0, 0, 0, 0, 0, 0}, ""},
        {"information line, series", with(live, [](auto& i) {
             i.RTstopShown = 0;
             i.DTGseries = -1;
             i.DTGsource = "info";
             i.indexInfo = "Radiometer at: 01-12-19 13:45:10";
         }),
         MaskRule::InfoLine, {22, 16, 19, 25, 28, 31}, "20"},
    };
    for (const Row& r : rows) {
        LiveSectionState s;
        std::string mask = r.in.RTmask;
        EXPECT_EQ(livemask::Apply(r.in, s, mask), r.rule) << r.what;
        EXPECT_EQ((std::vector<int>{s.Mask1, s.Mask2, s.Mask3, s.Mask4, s.Mask5, s.Mask6}), r.positions) << r.what;
        EXPECT_EQ(s.YR2000_s, r.yr2000) << r.what;
    }
}

// What the masks read: a file name, a month-first information line, a marker that moved.
TEST(LiveMaskRules, DatesReadAtThePositions) {
    struct Row {
        const char* what;
        livemask::MaskInputs mask;
        livemask::DateInputs date;
        std::string text;
        std::optional<vb::Date> expected;
    };
    livemask::MaskInputs names;
    names.haveDataSet = true;
    names.RTstopShown = -1;
    names.RTmask = "YYYYMMDD#HHNN####";
    livemask::DateInputs nameDates;
    nameDates.RTstopShown = -1;
    livemask::MaskInputs series;
    series.haveDataSet = true;
    series.DTGseries = -1;
    series.DTGsource = "info";
    series.indexInfo = "Radiometer at: 01-12-19 13:45:10";
    livemask::DateInputs seriesDates;
    seriesDates.DTGseries = -1;
    seriesDates.DTGsource = "info";
    livemask::MaskInputs label;
    label.haveDataSet = true;
    label.DTGlabels = label.DTGseries = -1;
    label.DTGformat = "YYYY-MM-DD HH:NN:SS";
    label.firstInfo = "DTG: 2010-05-15 22:45:00";
    livemask::DateInputs labelDates;
    labelDates.DTGlabels = labelDates.DTGseries = -1;
    const Row rows[] = {
        {"file name", names, nameDates, "20190112_1345.CSV",
         vb::DateSerial(2019, 1, 12) + vb::TimeSerial(13, 45, 0)},
        {"month 13", names, nameDates, "20191312_1345.CSV", std::nullopt},
        {"series information line", series, seriesDates, "Radiometer at: 01-12-19 13:45:10",
         vb::DateSerial(2019, 1, 12) + vb::TimeSerial(13, 45, 10)},
        {"marker three characters later", label, labelDates, "KA DTG: 2010-05-15 22:45:07",
         vb::DateSerial(2010, 5, 15) + vb::TimeSerial(22, 45, 7)},
        {"no marker", label, labelDates, "2010-05-15 22:45:07", std::nullopt},
    };
    for (const Row& r : rows) {
        LiveSectionState s;
        std::string mask = r.mask.RTmask;
        livemask::Apply(r.mask, s, mask);
        const auto got = livemask::Convert(livemask::Cut(r.text, s, r.date));
        ASSERT_EQ(got.has_value(), r.expected.has_value()) << r.what;
        if (got) {
            EXPECT_NEAR(*got, *r.expected, 1e-9) << r.what;
        }
    }
}

TEST_F(LiveSectionTest, MissingMaskIsReportedAndKeepsThePositions) {
    XView.AppendMask_s.clear();
    // The section window's stop button goes; the Custom View keeps its own.
    for (int16_t view : {0, -1}) {
        SCOPED_TRACE(view);
        Modes.CustomViewMode = view;
        bool stopShown = true;
        XViewLinks.StopVisible = [&](bool shown) { stopShown = shown; };
        Live.Mask1 = 3;
        Words.OtherMSG.clear();
        prompts.clear();
        prompts.answer(platform::answer::OK);
        GetMask(0);
        XViewLinks = {};
        Modes.CustomViewMode = 0;
        EXPECT_EQ(Words.OtherMSG, "error");
        EXPECT_EQ(Live.Mask1, 3);
        ASSERT_EQ(Titles(), std::vector<std::string>{"Real-time DTG mask is not available"});
        EXPECT_EQ(prompts.asked().back().text, "Use the Real-Time display screen to establish the DTG mask.");
        EXPECT_EQ(stopShown, view != 0);
    }
}

// Outside a live run the masks stand at the fields of the first profile's date-time, in its
// name or its information line, so that the time labels read the fields the dates came from.
TEST_F(LiveSectionTest, OutsideALiveRunTheMasksFollowTheProfilesDateTime) {
    struct Row {
        const char* what;
        const char* source;
        const char* text;
        std::vector<int> positions;
    };
    const Row rows[] = {
        {"composite name", "name", "S0 DTG: 2007-08-25 10:00:00", {9, 14, 17, 20, 23, 26}},
        {"information line", "info", "KA Date/Time: 2010-05-15 22:45:07", {15, 20, 23, 26, 29, 32}},
        {"no date-time", "name", "S0.TXT", {0, 0, 0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Live = {};
        Live.Mask1 = 3;
        Live.YR2000_s = "20";
        Words.OtherMSG.clear();
        XData.DTGsource = r.source;
        XData.SourceFileX.redim(1);
        XData.InfoX.redim(1);
        (std::string(r.source) == "info" ? XData.InfoX : XData.SourceFileX)(1) = r.text;
        GetMask(0);
        EXPECT_EQ(Positions(), r.positions);
        EXPECT_EQ(Live.YR2000_s, "");
        EXPECT_EQ(Words.OtherMSG, r.positions[0] ? "" : "error");
    }
    EXPECT_EQ(prompts.asked().size(), 0u);
}

// The "DTG data problem": the configuration conflict, the per-sounding text with the last good
// text, the answers, and a timed cycle that does not wait for one.
TEST_F(LiveSectionTest, DateProblemMessages) {
    GetMask(0);
    EXPECT_GT(GetAppenddate("20070825_1017.txt", 1), 0);
    EXPECT_EQ(Words.ErrorMSG, "");

    prompts.answer(platform::answer::Cancel);
    EXPECT_EQ(GetAppenddate("2007082X_1029.txt", 2), 0);
    EXPECT_EQ(Words.ErrorMSG, "cancel section");
    const std::string perSounding = prompts.asked().back().text;
    EXPECT_EQ(prompts.asked().back().title, "DTG data problem");
    EXPECT_EQ(prompts.asked().back().style, st::Exclamation + st::OKCancel);
    EXPECT_EQ(perSounding.rfind("Sounding # 2 may have bad DTG information.", 0), 0u) << perSounding;
    EXPECT_NE(perSounding.find("     2007082X_1029.txt"), std::string::npos);
    EXPECT_NE(perSounding.find("provided below for comparison...\r\n\r\n     20070825_1017.txt\r\n\r\n"),
              std::string::npos);

    prompts.answer(platform::answer::OK);
    GetAppenddate("2007082X_1029.txt", 1);
    EXPECT_EQ(Words.ErrorMSG, "error");
    EXPECT_EQ(prompts.asked().back().text.find("relative location"), std::string::npos);

    XView.DTGFormat_s = "MM-DD-YYYY HH:NN:SS";
    prompts.answer(platform::answer::OK);
    GetAppenddate("2007082X_1029.txt", 2);
    const std::string conflict = prompts.asked().back().text;
    EXPECT_EQ(conflict.rfind("There is a DTG configuration conflict.\r\n\r\nVELT expects this format: "
                             "YYYY-MM-DD HH:NN:SS\nYour configuration shows:  MM-DD-YYYY HH:NN:SS",
                             0),
              0u)
        << conflict;
    EXPECT_NE(conflict.find("Press Ok to continue, or Cancel to stop loading data."), std::string::npos);

    // The countdown's cycle: nobody answers; the text is kept and the date reads as "error".
    const std::size_t asked = prompts.asked().size();
    Live.RTtimerCall = -1;
    EXPECT_EQ(GetAppenddate("2007082X_1029.txt", 2), 0);
    EXPECT_EQ(Words.ErrorMSG, "error");
    EXPECT_EQ(prompts.asked().size(), asked);
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_NE(Words.StoredError.find("There is a DTG configuration conflict."), std::string::npos);
}

// The search of single-sounding files: length and field ranges decide, nothing else.
TEST_F(LiveSectionTest, FileSearchByMask) {
    struct Row {
        const char* mask;
        std::vector<std::string> files;
        std::vector<std::string> found;
    };
    const Row rows[] = {
        {"YYYYMMDD#HHNN####",
         {"20070825_1200.CSV", "20071325_1200.CSV", "20070825_1200.CSV1", "XX070825_1200.CSV", "20070825_1160.CSV"},
         {"20070825_1200.CSV"}},
        {"ABCYYYYMMDD", {"XYZ20070825", "XYZ20070832", "XYZ2007082"}, {"XYZ20070825"}},
        {"####", {"abcd", "abc", "ab.cd"}, {"abcd"}},
        {"YYYYMMDD#HHNN####", {"20070825_1129.txt", "20070825_1017.txt", "20070824_2359.txt"},
         {"20070824_2359.txt", "20070825_1017.txt", "20070825_1129.txt"}},
    };
    for (const Row& r : rows) {
        fs::remove_all(XView.AppendFolder_s);
        fs::create_directories(XView.AppendFolder_s + "/20070825_1300.CSV");  // a folder is no candidate
        for (const auto& f : r.files) Touch(f);
        XView.AppendMask_s = r.mask;
        CrossSection_AppendSearch();
        EXPECT_EQ(Words.ErrorMSG, "") << r.mask;
        EXPECT_EQ(Listed(), r.found) << r.mask;
        EXPECT_EQ(Live.ij, static_cast<long>(r.found.size())) << r.mask;
    }
    // A folder typed with its separator is the same folder.
    XView.AppendFolder_s += "/";
    CrossSection_AppendSearch();
    EXPECT_EQ(Live.AppendCount, 3);
}

TEST_F(LiveSectionTest, NothingFoundAndFolderMissing) {
    Touch("readme.txt");
    prompts.answer(platform::answer::OK);
    CrossSection_AppendSearch();
    EXPECT_EQ(Words.ErrorMSG, "Date File Error");
    EXPECT_EQ(Live.AppendCount, 0);
    ASSERT_EQ(Titles(), std::vector<std::string>{"Date File Error"});
    EXPECT_EQ(prompts.asked().back().text, "There are no data files in " + XView.AppendFolder_s +
                                               "\r\n\r\nThe data file mask (YYYYMMDD#HHNN####) may be incorrect.");

    // Interactively the missing folder is shown; in the countdown's cycle it is only recorded,
    // at every cycle, and the cycle goes on.
    fs::remove_all(XView.AppendFolder_s);
    prompts.clear();
    prompts.answer(platform::answer::OK).answer(platform::answer::OK);
    CrossSection_AppendSearch();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Path problem", "Date File Error"}));
    prompts.clear();
    Live.RTtimerCall = -1;
    CrossSection_AppendSearch();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.ErrorMSG, "Date File Error");
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_NE(Words.StoredError.find("There are no data files in "), std::string::npos);
}

// The newest level-2 file by its modification time, whatever the case of its name.
TEST_F(LiveSectionTest, RadiometerSearchTakesTheLaterModifiedFile) {
    XView.AppendKind = 1;
    const std::string a = dir.write("data/a_lv2.csv", "x");
    const std::string b = dir.write("data/B_LV2.CSV", "x");
    dir.write("data/c_lv1.csv", "x");
    const auto now = fs::file_time_type::clock::now();
    for (const auto& [later, earlier] : {std::pair{a, b}, std::pair{b, a}}) {
        fs::last_write_time(earlier, now - std::chrono::hours(2));
        fs::last_write_time(later, now - std::chrono::hours(1));
        platform::ScriptedPrompts lenient(false);
        platform::ScopedPrompts scope(lenient);
        GetAppendFilex();
        EXPECT_EQ(Live.ij, -99);
        EXPECT_EQ(Paths.DriveFileName, later);
        // These files hold no scans: nothing to append.
        EXPECT_EQ(Live.AppendCount, 0);
    }
    fs::remove(a);
    fs::remove(b);
    GetAppendFilex();
    EXPECT_EQ(Live.ij, 0);
}

TEST_F(LiveSectionTest, PathProblemInTheTimedCycleIsRecorded) {
    fs::remove_all(XView.AppendFolder_s);
    Live.RTtimerCall = -1;
    Words.MSG = "Save all files";
    GetAppendFiles("");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError.rfind("The following PATH could not be found or accessed ...", 0), 0u)
        << Words.StoredError;
    EXPECT_EQ(Live.ij, 0);
    EXPECT_EQ(Words.MSG, "");
}

// The time axis of a live section named by "YYYYMMDD#HHNN####" (plus seconds where a row needs
// them), box 600..6000, bottom 4000, ten units per character.
class LiveTimeAxis : public ::testing::Test {
protected:
    static TimeAxisInputs Axis(vb::Date first, long minutes, bool seconds = false) {
        TimeAxisInputs in;
        in.masks.Mask1 = 1;
        in.masks.Mask2 = 5;
        in.masks.Mask3 = 7;
        in.masks.Mask4 = 10;
        in.masks.Mask5 = 12;
        in.masks.Mask6 = seconds ? 14 : 0;
        in.left = first;
        in.right = first + minutes / 1440.0;
        in.first = Name(in.left, seconds);
        in.last = Name(in.right, seconds);
        in.diagLeft = 600;
        in.diagWidth = 5400;
        in.diagBottom = 4000;
        in.edgeLeft = 600;
        in.edgeRight = 6000;
        in.width = [](const std::string& t) { return 10.0 * static_cast<double>(t.size()); };
        in.textHeight = 100;
        return in;
    }
    static std::string Name(vb::Date d, bool seconds) {
        return vb::FormatDate(d, seconds ? "yyyymmdd_hhnnss" : "yyyymmdd_hhnn") + ".CSV";
    }
    // The labels printed on the label line (y 4040), in order.
    static std::vector<std::string> LineTexts(const TimeAxisPlan& p, const std::string& unit) {
        std::vector<std::string> v;
        for (const auto& i : p.items)
            if (i.kind == TimeAxisItem::Text && i.y == 4040 && i.text != unit) v.push_back(i.text);
        return v;
    }
    static const TimeAxisItem* Find(const TimeAxisPlan& p, const std::string& text) {
        for (const auto& i : p.items)
            if (i.text == text) return &i;
        return nullptr;
    }
};

TEST_F(LiveTimeAxis, StepAndUnitBySpan) {
    const vb::Date noon = vb::DateSerial(2019, 1, 12) + vb::TimeSerial(12, 0, 0);
    struct Row {
        long minutes;
        const char* unit;
        std::vector<std::string> first;  // the first labels of the line
        std::size_t count;
    };
    const Row rows[] = {
        {300, "Minutes", {"0", "10", "20", "30"}, 31},
        {301, "Hours", {"12", "13", "14", "15"}, 6},
        {2600, "Hours", {"12", "14", "16", "18"}, 22},
        {4100, "Hours", {"12", "15", "18", "21"}, 23},
        {10000, "Days", {" 12", " 13", " 14", " 15"}, 8},
    };
    for (const Row& r : rows) {
        const TimeAxisPlan p = PlanTimeAxis(Axis(noon, r.minutes));
        EXPECT_EQ(p.unit, r.unit) << r.minutes;
        const std::vector<std::string> texts = LineTexts(p, r.unit);
        ASSERT_GE(texts.size(), r.first.size()) << r.minutes;
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4), r.first) << r.minutes;
        EXPECT_EQ(texts.size(), r.count) << r.minutes;
        EXPECT_FLOAT_EQ(p.spanHours, static_cast<float>(r.minutes / 60.0)) << r.minutes;
        // The unit word ends 75 units left of the box.
        const TimeAxisItem* unit = Find(p, r.unit);
        ASSERT_NE(unit, nullptr);
        EXPECT_DOUBLE_EQ(unit->x + 10.0 * std::string(r.unit).size(), 600 - 75);
    }
}

TEST_F(LiveTimeAxis, FirstTickAtTheFirstFullMinute) {
    const TimeAxisInputs in = Axis(vb::DateSerial(2019, 1, 12) + vb::TimeSerial(12, 34, 20), 25, true);
    const TimeAxisPlan p = PlanTimeAxis(in);
    ASSERT_FALSE(p.items.empty());
    EXPECT_EQ(p.items[0].kind, TimeAxisItem::Tick);
    const double seconds = std::llround((in.right - in.left) * 86400.0);
    EXPECT_NEAR(p.items[0].x, 600 + 40 * 5400 / seconds, 1e-6);
    EXPECT_EQ(p.items[1].text, "35");
}

TEST_F(LiveTimeAxis, DateEntryAtTheLeftEdge) {
    const vb::Date quarterPast = vb::DateSerial(2019, 1, 12) + vb::TimeSerial(12, 15, 0);
    const TimeAxisPlan longer = PlanTimeAxis(Axis(quarterPast, 150));
    EXPECT_EQ(Find(longer, "2019-01-12  Hr 12"), nullptr);
    ASSERT_NE(Find(longer, "2019-01-12  Hr 13"), nullptr);
    const TimeAxisPlan shorter = PlanTimeAxis(Axis(quarterPast, 100));
    const TimeAxisItem* first = Find(shorter, "2019-01-12  Hr 12");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->x, 600 - 450);
    // The next entry is kept clear of the first.
    const TimeAxisItem* next = Find(shorter, "2019-01-12  Hr 13");
    ASSERT_NE(next, nullptr);
    EXPECT_GE(next->x, 600 + 1.9 * 170);
}

TEST_F(LiveTimeAxis, AMaskWithoutAnHourLabelsTheDateAlone) {
    const vb::Date quarterPast = vb::DateSerial(2019, 1, 12) + vb::TimeSerial(12, 15, 0);
    for (long minutes : {60L, 150L}) {
        TimeAxisInputs in = Axis(quarterPast, minutes);
        in.masks.Mask4 = 0;
        TimeAxisPlan p;
        ASSERT_NO_THROW(p = PlanTimeAxis(in)) << minutes;
        EXPECT_EQ(p.unit, "Minutes");
        const TimeAxisItem* date = Find(p, "2019-01-12");
        ASSERT_NE(date, nullptr) << minutes;
        EXPECT_EQ(date->kind, TimeAxisItem::Centred);
    }
}

TEST_F(LiveTimeAxis, ReversedSectionLabelsFromTheRight) {
    const vb::Date noon = vb::DateSerial(2019, 1, 12) + vb::TimeSerial(12, 0, 0);
    TimeAxisInputs in = Axis(noon, 60);
    std::swap(in.left, in.right);
    std::swap(in.first, in.last);
    in.reverse = true;
    const TimeAxisPlan p = PlanTimeAxis(in);
    EXPECT_TRUE(p.swapped);
    EXPECT_EQ(p.span, 60);
    ASSERT_EQ(p.items[0].kind, TimeAxisItem::Tick);
    EXPECT_DOUBLE_EQ(p.items[0].x, 6000);
}

// The live section of copies of the Norman sounding, one every 12 minutes, on the relative base
// time 2007-08-25 11:30 with the last 2 hours plotted; the clock is ours.
class LiveAppendTest : public LiveSectionTest {
protected:
    void SetUp() override {
        LiveSectionTest::SetUp();
        sample = RealSample("wyoming/OUN_2011052212.txt");
        if (sample.empty()) GTEST_SKIP() << kRealDataSkipped;
        start = vb::DateSerial(2026, 3, 1) + vb::TimeSerial(9, 0, 0);
        clock = start;
        LiveClock.Local = [this] { return clock; };
        XView.DateBase = 2;
        Live.BaseTime = vb::DateSerial(2007, 8, 25) + vb::TimeSerial(11, 30, 0);
        XView.PlotLastHours = 2;
        XView.PlotLastMinutes = 0;
        Words.DataSet_s = "live.crx";
        dir.write("live.crx", EmptyTimeSectionHeader(XView.AppendFolder_s, clock));
    }
    void TearDown() override {
        LiveClock = {};
        LiveSectionTest::TearDown();
    }
    static std::string At(int hour, int minute) {
        return "20070825_" + vb::Format(hour * 100 + minute, "0000") + ".txt";
    }
    void Copy(const std::string& name) const {
        fs::copy_file(sample, XView.AppendFolder_s + "/" + name, fs::copy_options::overwrite_existing);
    }
    void Minutes(long m) { clock = start + m / 1440.0; }
    void Run() {
        CrossSection_AppendSearch();
        ASSERT_EQ(Words.ErrorMSG, "");
        CrossSection_AppendProcessorS();
    }
    // The seven files of 10:17 to 11:29, rebuilt into the header-only dataset; updating then runs.
    void SevenFileRebuild() {
        for (int k = 0; k < 7; ++k) Copy(At(10 + (17 + 12 * k) / 60, (17 + 12 * k) % 60));
        Run();
        Live.RTrunning = -1;
    }
    struct Dataset {
        std::string files, created, text;
        std::vector<std::pair<std::string, double>> blocks;
    };
    Dataset Read() const {
        Dataset d;
        d.text = ReadAll(dir.file("live.crx"));
        vb::ItemReader in(d.text);
        const CrxHeader h = ReadHeader(in);
        d.files = h.FilesIncluded;
        d.created = h.Description;
        for (long i = 0; i < h.Count(); ++i) {
            const CrxSegment seg = ReadSegment(in, h.Stamp);
            d.blocks.emplace_back(seg.Name, seg.AxisValue);
        }
        return d;
    }
    static std::vector<std::string> NamesOf(const Dataset& d) {
        std::vector<std::string> v;
        for (const auto& b : d.blocks) v.push_back(b.first);
        return v;
    }
    static long Occurrences(const std::string& text, const std::string& what) {
        long n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    std::string sample;
    vb::Date start = 0, clock = 0;
};

TEST_F(LiveAppendTest, RebuildThenExtend) {
    SevenFileRebuild();
    Dataset d = Read();
    EXPECT_EQ(d.files, "Files included = 0007");
    EXPECT_EQ(d.created, "Created:  03-01-2026  09:00:00");
    ASSERT_EQ(d.blocks.size(), 7u);
    EXPECT_EQ(d.blocks[0].first, At(10, 17));
    EXPECT_EQ(d.blocks[0].second, 17);
    EXPECT_EQ(d.blocks[4].first, At(11, 5));
    EXPECT_EQ(d.blocks[4].second, 65);
    EXPECT_EQ(Section.iSetX, 7);

    // 12 minutes on, one file more, and one named before the newest section file.
    Minutes(12);
    Copy(At(11, 41));
    Copy("20070825_1100.txt");
    Run();
    EXPECT_EQ(Words.ErrorMSG, "");
    d = Read();
    EXPECT_EQ(d.files, "Files included = 0008");
    EXPECT_EQ(d.created, "Created:  03-01-2026  09:12:00");
    ASSERT_EQ(d.blocks.size(), 8u);
    EXPECT_EQ(d.blocks.back().first, At(11, 41));
    EXPECT_EQ(d.blocks.back().second, 17 + 84);
    EXPECT_EQ(Occurrences(d.text, "20070825_1100.txt"), 0);
}

// A rebuild in the section window: its progress bar under the diagram runs and is hidden at
// the end, the notice stands on the diagram, and the countdown's timer starts again.
TEST_F(LiveAppendTest, TheSectionWindowShowsTheRebuild) {
    platform::RecordingSurface screen;  // 9660 x 7200 twips
    Draw.DrawSurface = &screen;
    std::vector<std::pair<bool, int>> bar;
    SectionWindow.Show = [&] { bar.emplace_back(SectionWindow.ProgressVisible, SectionWindow.ProgressValue); };
    std::vector<bool> timer;
    XViewLinks.Timer3 = [&](bool on) { timer.push_back(on); };
    SevenFileRebuild();
    const std::vector<std::string> calls = screen.calls();
    Draw.DrawSurface = nullptr;
    SectionWindow = {};
    XViewLinks = {};
    ASSERT_EQ(Section.iSetX, 7);
    ASSERT_GE(bar.size(), 3u);
    EXPECT_EQ(bar.front(), std::make_pair(true, 0));
    EXPECT_NE(std::find(bar.begin(), bar.end(), std::make_pair(true, 100)), bar.end());
    EXPECT_EQ(bar.back(), std::make_pair(false, 0));
    EXPECT_EQ(timer, (std::vector<bool>{false, true}));
    std::string box, text;
    for (const auto& c : calls) {
        if (box.empty() && c.rfind("Line ", 0) == 0) box = c;
        if (c.find("Processing data ...") != std::string::npos) text = c;
    }
    // 2400 x 1000 around the middle of the width, 800 above the middle of the height, in
    // palette colour 4; the text in white, centred in it.
    EXPECT_EQ(box, "Line 3630 2300 6030 3300 c=128 FilledBox w=1 mode=13");
    EXPECT_EQ(text, "Print \"Processing data ...\" at 3889.5 2701 c=1.67772e+07");
}

// The ends of the window are inside it: a window of 10:17 to 11:29 exactly keeps both files.
// The dataset a new live section starts from: its three header records and nothing else.
TEST_F(LiveAppendTest, AnEmptyTimeSectionIsItsThreeHeaderRecords) {
    const std::string text = EmptyTimeSectionHeader(XView.AppendFolder_s, start);
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_EQ(lines[1], "\"\",\"" + XView.AppendFolder_s + "\",\"Created:  03-01-2026  09:00:00\"");
    EXPECT_EQ(lines[2], "\"RT\",\"TIME\",\"FORWARD\",\"Files included = 0000\",0,\"Minutes\"");
    EXPECT_NE(lines[0].find("\" CROSS-SECTION DATASET FILE\""), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].substr(lines[0].size() - 6), "\"-123\"");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(LiveAppendTest, FilesAtTheWindowEndsAreIncluded) {
    Live.BaseTime = vb::DateSerial(2007, 8, 25) + vb::TimeSerial(11, 29, 0);
    XView.PlotLastHours = 1;
    XView.PlotLastMinutes = 12;
    Copy(At(10, 16));
    Copy(At(10, 17));
    Copy(At(11, 29));
    Copy(At(11, 30));
    Run();
    EXPECT_EQ(NamesOf(Read()), (std::vector<std::string>{At(10, 17), At(11, 29)}));
}

TEST_F(LiveAppendTest, TrimmingCutsTheOldBlocks) {
    SevenFileRebuild();
    Minutes(71);
    Run();
    const Dataset d = Read();
    EXPECT_EQ(d.files, "Files included = 0005");
    EXPECT_EQ(NamesOf(d), (std::vector<std::string>{At(10, 41), At(10, 53), At(11, 5), At(11, 17), At(11, 29)}));
    EXPECT_EQ(Section.iSetX, 5);
}

TEST_F(LiveAppendTest, FileThatFailsItsChecksLeavesTheDataset) {
    SevenFileRebuild();
    const std::string before = ReadAll(dir.file("live.crx"));
    // The header and a surface level without temperature: nothing to analyse.
    const std::vector<std::string> lines = SplitLines(ReadAll(sample));
    std::string part;
    for (std::size_t i = 0; i < 7 && i < lines.size(); ++i) part += lines[i] + "\n";
    dir.write("data/" + At(11, 41), part);
    Minutes(12);
    CrossSection_AppendSearch();
    CrossSection_AppendProcessorS();
    EXPECT_TRUE(ReadAll(dir.file("live.crx")) == before);
    EXPECT_EQ(Section.iSetX, 7);
    EXPECT_EQ(Words.ErrorMSG, "") << Words.MSG;
}

// When every old sounding falls out of the window at once, the names of the section follow the
// dataset: the next run compares with the sounding that is left, and appends each file once.
TEST_F(LiveAppendTest, TrimmingEverythingOldKeepsTheNamesInStep) {
    SevenFileRebuild();
    Minutes(120);
    Copy(At(13, 30));
    Run();
    Dataset d = Read();
    EXPECT_EQ(d.files, "Files included = 0001");
    EXPECT_EQ(NamesOf(d), std::vector<std::string>{At(13, 30)});

    Minutes(132);
    Copy(At(13, 42));
    Run();
    d = Read();
    EXPECT_EQ(d.files, "Files included = 0002");
    EXPECT_EQ(NamesOf(d), (std::vector<std::string>{At(13, 30), At(13, 42)}));
    EXPECT_EQ(Occurrences(d.text, At(13, 30)), 1);
}

// A rebuild while updating runs (the count set back to 0) starts again from the header: the
// dataset holds each sounding once and as many blocks as its count says.
TEST_F(LiveAppendTest, ARebuildWhileUpdatingRunsStartsFromTheHeader) {
    SevenFileRebuild();
    Section.iSetX = 0;
    Run();
    const Dataset d = Read();
    EXPECT_EQ(d.files, "Files included = 0007");
    ASSERT_EQ(d.blocks.size(), 7u);
    EXPECT_EQ(Occurrences(d.text, At(10, 17)), 1);
    EXPECT_EQ(Section.iSetX, 7);
}

// A full section takes nothing more; the dataset stays as it is.
TEST_F(LiveAppendTest, AFullSectionAppendsNothing) {
    SevenFileRebuild();
    const std::string before = ReadAll(dir.file("live.crx"));
    Copy(At(11, 41));
    Section.iSetX = kSectionLimit;
    CrossSection_AppendOneFile(At(11, 41), 101);
    EXPECT_EQ(Section.iSetX, kSectionLimit);
    EXPECT_EQ(Words.ErrorMSG, "");
    EXPECT_TRUE(ReadAll(dir.file("live.crx")) == before);
}

TEST_F(LiveAppendTest, RelativeBaseTimeWindowAndItsError) {
    Live.BaseTime = vb::DateSerial(2007, 8, 25) + vb::TimeSerial(12, 0, 0);
    LiveWindow w = AppendWindow(clock);
    EXPECT_NEAR(w.end, Live.BaseTime, 1e-9);
    w = AppendWindow(clock + 30.5 / 1440.0);
    EXPECT_NEAR(w.end, vb::DateSerial(2007, 8, 25) + vb::TimeSerial(12, 30, 0), 1e-9);
    EXPECT_NEAR(w.start, vb::DateSerial(2007, 8, 25) + vb::TimeSerial(10, 30, 0), 1e-9);

    Live.BaseTime = 0;
    Sys.AutoType = "XSectionRT";
    bool stopShown = true;
    XViewLinks.StopVisible = [&](bool shown) { stopShown = shown; };
    fs::remove(SectionViewFileName(""));
    prompts.answer(platform::answer::OK);
    CrossSection_AppendProcessorS();
    XViewLinks = {};
    EXPECT_EQ(Words.ErrorMSG, "error");
    EXPECT_EQ(Titles(), std::vector<std::string>{"Base time error"});
    // The section window: updating ends, its settings are saved, its stop button goes.
    EXPECT_EQ(Sys.AutoType, "");
    EXPECT_TRUE(fs::exists(SectionViewFileName(""))) << SectionViewFileName("");
    EXPECT_FALSE(stopShown);
}

// A radiometer section: the scans of the newest level-2 file, read here by a scan reader of our
// own that gives every scan the Norman sounding with the scan's date-time, and refuses scan 17.
class LiveRadiometerTest : public LiveAppendTest {
protected:
    void SetUp() override {
        LiveAppendTest::SetUp();
        if (sample.empty()) return;
        XView.AppendKind = 1;
        Words.DataSet_s = "radio.crx";
        Paths.DriveD = XView.AppendFolder_s + "/";
        Snd.VELTNAME = Paths.DataFileName = "OUN.txt";
        Copy("OUN.txt");
        Index.NumVelts = 0;
        Words.LoadType_s = "BOSS";
        VeltLoad();
        norman = Snd;
        LiveScans.LoadRadiometricScans = [this] {
            if (Index.SoundingNum == rejected) {
                Words.MSG = "RDX_error";
                return;
            }
            Snd = norman;
            Snd.VELTINFO = "Radiometer " + DTG_RadioScans(Index.SoundingList(Index.SoundingNum)).text;
        };
    }
    void TearDown() override {
        LiveScans = {};
        LiveAppendTest::TearDown();
    }
    // The file's scans, one a minute from 10:00, as the search lists them.
    void Scans(const std::string& file, long count, long firstMinute = 0) {
        Paths.DataFileName = file;
        Index.NumVelts = count;
        Index.SoundingList.redim(count);
        for (long i = 1; i <= count; ++i)
            Index.SoundingList(i) = "1," +
                                    vb::FormatDate(vb::DateSerial(2007, 8, 25) + vb::TimeSerial(10, 0, 0) +
                                                       (firstMinute + i - 1) / 1440.0,
                                                   "mm/dd/yy hh:nn:ss") +
                                    ",401";
    }
    Dataset ReadRadio() const {
        Dataset d;
        d.text = ReadAll(dir.file("radio.crx"));
        vb::ItemReader in(d.text);
        const CrxHeader h = ReadHeader(in);
        d.files = h.FilesIncluded;
        for (long i = 0; i < h.Count(); ++i) {
            const CrxSegment seg = ReadSegment(in, h.Stamp);
            d.blocks.emplace_back(seg.Info, seg.AxisValue);
        }
        return d;
    }

    decltype(Snd) norman;
    long rejected = 17;
};

TEST_F(LiveRadiometerTest, RebuiltScanByScanThenExtended) {
    dir.write("radio.crx", "an earlier section");
    Scans("A_LV2.CSV", 60);
    CrossSection_AppendProcessorM();
    Dataset d = ReadRadio();
    EXPECT_EQ(d.files, "Files included = 0059");
    ASSERT_EQ(d.blocks.size(), 59u);
    EXPECT_EQ(Section.iSetX, 59);
    EXPECT_EQ(d.blocks[15].second, 15);  // scan 16
    EXPECT_EQ(d.blocks[16].second, 17);  // scan 18
    EXPECT_EQ(d.blocks[58].second, 59);  // scan 60
    EXPECT_NE(d.text.find("\"Second\""), std::string::npos);

    // Updating runs: the same file with one scan more adds that scan alone, and again nothing.
    Live.RTrunning = -1;
    rejected = 0;
    Scans("A_LV2.CSV", 61);
    CrossSection_AppendProcessorM();
    EXPECT_EQ(Section.iSetX, 60);
    EXPECT_EQ(ReadRadio().files, "Files included = 0060");
    CrossSection_AppendProcessorM();
    EXPECT_EQ(Section.iSetX, 60) << "a scan dated like the newest sounding is not appended again";

    // A new file: the section is rebuilt from it alone.
    Scans("B_LV2.CSV", 3, 100);
    CrossSection_AppendProcessorM();
    d = ReadRadio();
    EXPECT_EQ(d.files, "Files included = 0003");
    ASSERT_EQ(d.blocks.size(), 3u);
    EXPECT_EQ(d.blocks[0].first, "Radiometer Date/Time: 08/25/07 11:40:00");
}

// The diagnostic log tells a rebuild from an extension and follows each appended scan through
// its decoding, analysis, block and dataset.
TEST_F(LiveRadiometerTest, TheDiagnosticLogFollowsTheRebuildAndEachAppendedScan) {
    Log = {};
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    auto marks = [this] {
        std::vector<std::string> out;
        std::ifstream in(dir.file("veltlog.txt"));
        for (std::string line; std::getline(in, line);) {
            const std::size_t at = line.find("AppendProcessorM:");
            if (at != std::string::npos) out.push_back(line.substr(at - 1, 21));
        }
        fs::remove(dir.file("veltlog.txt"));
        return out;
    };
    using Marks = std::vector<std::string>;
    rejected = 0;
    Scans("A_LV2.CSV", 2);
    CrossSection_AppendProcessorM();
    EXPECT_EQ(marks(), (Marks{"/AppendProcessorM:100", ":AppendProcessorM:100"}));

    // Two scans more, the second refused by the decoder.
    Live.RTrunning = -1;
    rejected = 4;
    Scans("A_LV2.CSV", 4);
    CrossSection_AppendProcessorM();
    EXPECT_EQ(Section.iSetX, 3);
    EXPECT_EQ(marks(), (Marks{"/AppendProcessorM:100", ":AppendProcessorM:200", ":AppendProcessorM:210", ":AppendProcessorM:220",
                              ":AppendProcessorM:230", ":AppendProcessorM:240", ":AppendProcessorM:210", ":AppendProcessorM:290"}));
    Log = {};
}

// The update cycle and its countdown on the copies of the Norman sounding: every 5 seconds,
// images "rt" numbered in sequence, sounds on, the clock ours.
class LiveCycleTest : public LiveAppendTest {
protected:
    void SetUp() override {
        LiveAppendTest::SetUp();
        if (sample.empty()) return;
        XView.UpdateSeconds = 5;
        XView.UpdateSoundTF = -1;
        XView.AppendImageType_s = "PNG";
        XView.ImageNaming_s = "Manual";
        XView.AppendImageMode_s = "sequence";
        XView.AppendImageName_s = "rt";
        XView.AppendImageFolder_s = dir.path() + "/img/";
        Section.Method = "TIME";
        Live.SectionRT = "RT";
        Modes.RealTimeMode = -1;
        LiveCycleUi.Hold = [this](double s) { held.push_back(s); };
        LiveCycleUi.SaveImage = [this](const std::string& path) {
            images.push_back(path.substr(path.rfind('/') + 1));
            return true;
        };
        LiveCycleUi.UploadImage = [this](const std::string& path) { uploads.push_back(path); };
        XViewLinks.Label2 = [this](bool shown, const std::string& t) {
            if (shown && !t.empty()) label = t;
        };
    }
    void TearDown() override {
        LiveCycleUi = {};
        XViewLinks = {};
        XWin = {};
        LiveAppendTest::TearDown();
    }
    // The sounds asked for since the last call.
    std::vector<std::string> Sounds() {
        std::vector<std::string> v;
        for (const auto& r : services.requests)
            if (r.rfind("PlaySound ", 0) == 0) v.push_back(r.substr(r.rfind('/') + 1));
        services.requests.clear();
        return v;
    }
    // The clock `seconds` on, and one tick of the countdown.
    void Tick(double seconds) {
        clock += seconds / 86400.0;
        Timer3Code();
    }

    platform::RecordingServices services;
    platform::ScopedServices servicesScope{services};
    std::vector<double> held;
    std::vector<std::string> images, uploads;
    std::string label;
};

TEST_F(LiveCycleTest, CountdownCyclesImagesAndNoChange) {
    Copy(At(10, 17));
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    EXPECT_EQ(Section.iSetX, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"notify.wav"});
    EXPECT_EQ(held, std::vector<double>{6});
    EXPECT_TRUE(images.empty());
    EXPECT_EQ(Live.RTrunning, -1) << "the countdown goes on";

    // The countdown: its first tick a second after the cycle shows 5 seconds, one second before
    // the next cycle 1 second.
    Tick(1);
    EXPECT_EQ(label, "Next update in: 5 seconds ");
    Tick(4);
    EXPECT_EQ(label, "Next update in: 1 second ");
    Copy(At(10, 29));
    Tick(1);
    EXPECT_EQ(Section.iSetX, 2);
    EXPECT_EQ(images, std::vector<std::string>{"rt_1.PNG"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"complete.wav"});

    // The label is refreshed at once after a new diagram; the interval runs from that cycle.
    EXPECT_EQ(label, "Next update in: 5 seconds ");
    Copy(At(10, 41));
    Tick(5);
    EXPECT_EQ(Section.iSetX, 3);
    EXPECT_EQ(images, (std::vector<std::string>{"rt_1.PNG", "rt_2.PNG"}));
    EXPECT_TRUE(uploads.empty()) << "uploads are off";
    Sounds();

    // Nothing new: no append, no image; the cycle says so twice.
    Tick(5);
    EXPECT_EQ(Words.MSG, "No Change");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"thump.wav", "click_menu.wav"}));
    EXPECT_EQ(images.size(), 2u);
    EXPECT_EQ(Section.iSetX, 3);
}

TEST_F(LiveCycleTest, CountdownAcrossMidnightAndAfterAShorterInterval) {
    clock = vb::DateSerial(2026, 3, 1) + vb::TimeSerial(23, 59, 58);
    Live.RTstartTime = static_cast<long>(std::llround(LiveSecondsOfDay()));
    Live.RTrunning = -1;
    Live.RTbusy = 0;
    Tick(0);
    EXPECT_EQ(label, "Next update in: 5 seconds ");
    Tick(3);  // 00:00:01
    EXPECT_EQ(label, "Next update in: 4 seconds ");
    XView.UpdateSeconds = 2;
    Tick(3);
    EXPECT_EQ(label, "Next update in: 2 seconds ") << "a shortened interval starts again at once";
    // After midnight the count still reaches 0 and the cycle runs.
    Copy(At(10, 17));
    Copy(At(10, 29));
    Tick(1);
    EXPECT_EQ(label, "Next update in: 1 second ");
    EXPECT_EQ(Section.iSetX, 0);
    Tick(1);
    EXPECT_EQ(Section.iSetX, 2);
    EXPECT_EQ(images, std::vector<std::string>{"rt_1.PNG"});
}

// The countdown reaches 0 while the user has the section's Diagram Options open: that cycle is
// left out, and the countdown starts its interval again once the dialog is closed.
TEST_F(LiveCycleTest, NoCycleRunsUnderAnOpenOptionsDialog) {
    Copy(At(10, 17));
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    ASSERT_EQ(Section.iSetX, 1);
    Tick(1);
    Copy(At(10, 29));
    XMenu.DiagramX = [this] { Tick(5); };
    section::mnuDiagram_Click();
    XMenu.DiagramX = nullptr;
    EXPECT_EQ(Section.iSetX, 1) << "a cycle ran under the dialog";
    EXPECT_TRUE(images.empty());
    EXPECT_EQ(Live.RTrunning, -1);
    Tick(5);
    EXPECT_EQ(label, "Next update in: 5 seconds ");
    EXPECT_EQ(Section.iSetX, 1);
    Tick(5);
    EXPECT_EQ(Section.iSetX, 2);
    EXPECT_EQ(images, std::vector<std::string>{"rt_1.PNG"});
}

// The user minimises the section window while it updates: no cycle draws, writes or sends its
// picture until the window is shown again; then the countdown's next interval brings the cycle.
TEST_F(LiveCycleTest, AMinimisedWindowWaitsWithItsCycles) {
    XView.FTPImageXTF = -1;
    Copy(At(10, 17));
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    ASSERT_EQ(Section.iSetX, 1);
    Tick(1);
    CrossSection_Resize(platform::windowstate::Minimized, 0, 0);
    Copy(At(10, 29));
    for (int i = 0; i < 3; ++i) Tick(5);
    EXPECT_EQ(Section.iSetX, 1) << "a cycle ran in the minimised window";
    EXPECT_TRUE(images.empty());
    EXPECT_TRUE(uploads.empty());
    EXPECT_EQ(Live.RTrunning, -1);
    CrossSection_Resize(platform::windowstate::Normal, 9000, 6000);
    Tick(5);
    Tick(5);
    EXPECT_EQ(Section.iSetX, 2);
    EXPECT_EQ(images, std::vector<std::string>{"rt_1.PNG"});
    EXPECT_EQ(uploads.size(), 1u);
}

// The notice's hold ends after its seconds of elapsed time, also when midnight falls inside it.
TEST_F(LiveCycleTest, TheNoticeIsHeldSixSecondsAcrossMidnight) {
    LiveCycleUi.Hold = nullptr;
    for (double first : {vb::TimeSerial(12, 0, 0), vb::TimeSerial(23, 59, 57)}) {
        int reads = 0;
        clock = vb::DateSerial(2026, 3, 1) + first;
        LiveClock.Local = [&] {
            if (++reads > 100) throw std::runtime_error("the hold does not end");
            const vb::Date now = clock;
            clock += 1 / 86400.0;
            return now;
        };
        EXPECT_NO_THROW(HoldLiveNotice(6)) << first;
        EXPECT_EQ(reads, 7) << first;  // the start, then one read a second up to 6 seconds
    }
}

// Uploads go with the images written; "None" writes and sends nothing, whatever the naming.
TEST_F(LiveCycleTest, UploadsFollowTheImagesAndNoneWritesNothing) {
    XView.FTPImageXTF = -1;
    Copy(At(10, 17));
    Copy(At(10, 29));
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    ASSERT_EQ(Section.iSetX, 2);
    EXPECT_EQ(images, std::vector<std::string>{"rt_1.PNG"});
    EXPECT_EQ(uploads, std::vector<std::string>{XView.AppendImageFolder_s + "rt_1.PNG"});

    XView.AppendImageType_s = "None";
    Copy(At(10, 41));
    Tick(5);
    ASSERT_EQ(Section.iSetX, 3);
    EXPECT_EQ(images.size(), 1u);
    EXPECT_EQ(uploads.size(), 1u);
    EXPECT_EQ(Live.RTimagePending, -1) << "the diagram is new; only its image is not wanted";
}

// The image of a new diagram: the writer told to leave the panels' edge out ("hide") when the
// window shows more than one panel; the word is gone afterwards.
TEST_F(LiveCycleTest, AnImageOfSeveralPanelsIsWrittenWithHide) {
    for (int16_t panels : {1, 2}) {
        XView.SectionPanels = panels;
        std::string word = "unset";
        LiveCycleUi.SaveImage = [&](const std::string&) {
            word = Words.MSG;
            return true;
        };
        Live.RTimagePending = -1;
        Words.MSG = "GetImage";
        Timer3Code();
        EXPECT_EQ(word, panels > 1 ? "hide" : "") << panels;
        EXPECT_EQ(Words.MSG, "") << panels;
        EXPECT_EQ(Live.RTimagePending, 0) << panels;
    }
    XView.SectionPanels = 1;
}

// While the Custom View shows the section, its current sounding stays the one it showed, but
// never beyond the soundings the section keeps.
TEST_F(LiveCycleTest, ACustomViewKeepsItsSoundingWithinTheSection) {
    Modes.CustomViewMode = -1;
    int rendered = 0;
    LiveCycleUi.CustomViewFuser = [&] { ++rendered; };
    SevenFileRebuild();
    ASSERT_EQ(Section.iSetX, 7);
    struct Row {
        long minutes;
        std::string arrived;
        long shown, kept;
        int16_t count;
    };
    // 12 minutes on one file more; 71 minutes on one more again, and the two oldest are cut.
    const Row rows[] = {{12, At(11, 41), 3, 3, 8}, {71, At(11, 53), 8, 7, 7}};
    for (const Row& r : rows) {
        Minutes(r.minutes);
        Copy(r.arrived);
        Index.SoundingNum = r.shown;
        Words.MSG = "Timer Call";
        CrossSectionRealTimer();
        ASSERT_EQ(Section.iSetX, r.count) << r.minutes;
        EXPECT_EQ(Index.SoundingNum, r.kept) << r.minutes;
    }
    EXPECT_EQ(rendered, 2);
    Modes.CustomViewMode = 0;
}

// "End Timer" stops the countdown but keeps the live section, and a diagram still waiting for
// its picture gets it (here the picture type was chosen in the same visit of the options).
TEST_F(LiveCycleTest, EndTimerWritesThePendingPictureAndKeepsTheSection) {
    Copy(At(10, 17));
    Copy(At(10, 29));
    XView.AppendImageType_s = "None";
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    ASSERT_EQ(Section.iSetX, 2);
    ASSERT_TRUE(images.empty());
    ASSERT_EQ(Live.RTimagePending, -1);
    LiveCycleUi.ShowOptions = [] {
        XView.AppendImageType_s = "PNG";
        Words.MSG = "End Timer";
    };
    CrossSectionRealTimer();
    EXPECT_EQ(images, std::vector<std::string>{"rt_1.PNG"});
    EXPECT_EQ(Live.RTimagePending, 0);
    EXPECT_EQ(Live.RTrunning, 0);
    EXPECT_EQ(Live.RTbusy, 0);
    EXPECT_EQ(Modes.RealTimeMode, -1);
    EXPECT_EQ(Words.DataSet_s, "live.crx");
    EXPECT_EQ(Live.CustomViewRefresh, -1);
}

// A cycle drawn into a one-panel Custom View leaves the replay of the analyses to the view's own
// render; the section window replays them itself.
TEST_F(LiveCycleTest, OnlyTheSectionWindowReplaysTheAnalysesAfterACycle) {
    int replays = 0;
    XForm.GridX = [&](int16_t) { ++replays; };
    LiveCycleUi.CustomViewFuser = [] {};
    XView.SectionPanels = 1;
    for (int16_t view : {-1, 0}) {
        Modes.CustomViewMode = view;
        replays = 0;
        SectionAnalyses.BosXC = 1;
        SectionAnalyses.BosXCodes(1) = 1;
        Copy(At(10, 17));
        Copy(At(10, view ? 29 : 41));
        Words.MSG = "Timer Call";
        CrossSectionRealTimer();
        ASSERT_GE(Section.iSetX, 2) << view;
        if (view) EXPECT_EQ(replays, 0) << "the view's render draws the panel";
        else EXPECT_GT(replays, 0) << "the section window replays its list";
    }
    Modes.CustomViewMode = 0;
    XForm.GridX = nullptr;
    SectionAnalyses = {};
}

TEST_F(LiveCycleTest, ImageNames) {
    struct Row {
        const char* naming;
        const char* numbering;
        const char* dataset;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {"Automatic", "overwrite", "Site.crx", {"Site", "Site"}},
        {"Automatic", "overwrite", "Site", {"Site", "Site"}},
        {"Manual", "overwrite", "Site.crx", {"rt", "rt"}},
        {"Manual", "sequence", "Site.crx", {"rt_1", "rt_2"}},
    };
    for (const Row& r : rows) {
        XView.ImageNaming_s = r.naming;
        XView.AppendImageMode_s = r.numbering;
        Words.DataSet_s = r.dataset;
        Live.RTimageCount = 0;
        std::vector<std::string> got;
        for (std::size_t i = 0; i < r.names.size(); ++i) got.push_back(LiveImageName());
        EXPECT_EQ(got, r.names) << r.naming << " " << r.numbering << " " << r.dataset;
    }
    XView.ImageNaming_s = "Manual/Tokens";
    XView.ImageTokens_s = "VELT_@Y@M@D_@H@N";
    EXPECT_EQ(LiveImageName(), "VELT_20260301_0900");
}

TEST_F(LiveCycleTest, RTXautoHoldsTheActiveAnalyses) {
    SectionAnalyses.BosXC = 0;
    WriteRTXauto();
    EXPECT_EQ(Lines(dir.file("RTXauto.txt")), std::vector<std::string>{"0"});
    SectionAnalyses.BosXC = 2;
    SectionAnalyses.BosXCodes(1) = 1;
    SectionAnalyses.BosXCodes(2) = 6;
    WriteRTXauto();
    EXPECT_EQ(Lines(dir.file("RTXauto.txt")), (std::vector<std::string>{"2", "1", "6"}));
    SectionAnalyses = {};
}

// A data folder gone while the countdown runs: the cycle records it and the countdown goes on.
TEST_F(LiveCycleTest, UnreachableFolderInATimedCycle) {
    Copy(At(10, 17));
    Copy(At(10, 29));
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    ASSERT_EQ(Live.RTrunning, -1);
    fs::remove_all(XView.AppendFolder_s);
    Tick(5);
    EXPECT_TRUE(prompts.asked().empty());
    // The cause first, then what the search made of it.
    EXPECT_EQ(Words.StoredError.rfind("The following PATH could not be found or accessed ...\r\n\r\n" +
                                          XView.AppendFolder_s + "/",
                                      0),
              0u)
        << Words.StoredError;
    EXPECT_NE(Words.StoredError.find("There are no data files in "), std::string::npos) << Words.StoredError;
    EXPECT_EQ(Live.RTrunning, -1);
    EXPECT_EQ(Live.RTbusy, 0);
    Tick(5);
    EXPECT_EQ(label, "Next update in: 1 second ") << "the countdown runs from the cycle's start + 1";
}

// The two refusals: shown from the menu, kept for the log in a cycle of the countdown.
TEST_F(LiveCycleTest, RefusalsOfAZoomedOrDistanceSection) {
    XWin.ZoomedTF = -1;
    prompts.answer(platform::answer::OK);
    CrossSectionRealTimer();
    ASSERT_EQ(Titles(), std::vector<std::string>{"Diagram has been zoomed..."});
    EXPECT_EQ(prompts.asked().back().text, "Select the RESOTRE menu option before starting real-time processing.");
    prompts.clear();
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError, "Select the RESOTRE menu option before starting real-time processing.");
    XWin.ZoomedTF = 0;

    Section.Method = "DISTANCE";
    prompts.answer(platform::answer::Cancel);
    CrossSectionRealTimer();
    EXPECT_EQ(Titles(), std::vector<std::string>{"Real-Time Displays"});
    EXPECT_EQ(Words.DataSet_s, "live.crx") << "Cancel keeps the diagram";

    // The Custom View refuses neither: its cycle goes on to the search.
    Modes.CustomViewMode = -1;
    XWin.ZoomedTF = -1;
    Copy(At(10, 17));
    prompts.clear();
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    Modes.CustomViewMode = 0;
    XWin.ZoomedTF = 0;
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.DataSet_s, "live.crx");
    EXPECT_EQ(Live.AppendCount, 1);
    EXPECT_EQ(Section.iSetX, 1);
}

// An alert rule line as the alert editor writes it (90 columns).
std::string AlertLine(const std::string& name, const std::string& desc, const std::string& threshold) {
    auto pad = [](std::string t, std::size_t n) {
        t.resize(std::max(t.size(), n), ' ');
        return t;
    };
    return pad(pad(pad(name, 10) + " - " + desc, 52) + threshold, 67) + pad("       Any", 23);
}

TEST_F(LiveCycleTest, WeatherWarningsOfTheNewestSounding) {
    const std::vector<std::string> rules = {AlertLine("CAPE total", "Total CAPE", ">= 0 J/kg"),
                                            AlertLine("Lifted", "Lifted Index (LI)", "<= 50"),
                                            AlertLine("Max Wind", "Maximum wind speed", ">= 500 kts")};
    Pgm.AlertCount = 3;
    Pgm.AlertRules.redim(3);
    for (long i = 1; i <= 3; ++i) Pgm.AlertRules(i) = rules[static_cast<std::size_t>(i - 1)];
    Pgm.AlertOption1 = -1;
    Pgm.AlertsOn = -1;
    Live.RTwarnings = -1;
    int mails = 0;
    std::vector<bool> windows;
    LiveAlerts.SendAlertMail = [&] { ++mails; };
    LiveAlerts.ShowAlertWindow = [&](bool wait) { windows.push_back(wait); };
    Cfg.MBLimit = 100.4f;

    Copy(At(10, 17));
    Copy(At(10, 29));
    Pgm.AlertStations_s = "All";
    Words.MSG = "Timer Call";
    CrossSectionRealTimer();
    ASSERT_EQ(Section.iSetX, 2);
    EXPECT_EQ(AlertResults.AlertsMet, 2);
    EXPECT_EQ(mails, 0) << "two of three rules met: not all";
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(Cfg.MBLimit, 100.0f) << "the top pressure comes back whole";

    // "Any": one alert for the new newest sounding, shown without waiting in a timed cycle.
    Pgm.AlertStations_s = "Any";
    Copy(At(10, 41));
    Tick(5);
    ASSERT_EQ(Section.iSetX, 3);
    EXPECT_EQ(mails, 1);
    EXPECT_EQ(windows, std::vector<bool>{false});
    CrossSection_WxWarningProcessor();
    EXPECT_EQ(mails, 1) << "the same newest sounding alerts once";
    // A newer sounding (of another day, so its information line differs) alerts again.
    std::string text = ReadAll(sample);
    text.replace(text.find("22 May"), 6, "23 May");
    dir.write("data/" + At(10, 53), text);
    Tick(5);
    ASSERT_EQ(Section.iSetX, 4);
    EXPECT_NE(XData.InfoX(4), XData.InfoX(3));
    EXPECT_EQ(mails, 2);

    // Without audio/visual alerts nothing is sent.
    Pgm.AlertsOn = 0;
    text.replace(text.find("23 May"), 6, "24 May");
    dir.write("data/" + At(11, 5), text);
    Tick(5);
    ASSERT_EQ(Section.iSetX, 5);
    EXPECT_EQ(mails, 2);
    EXPECT_EQ(windows.size(), 2u);
    LiveAlerts = {};
    Pgm = {};
}

// The options window's mask checks and its test whether the open section was built from the
// data folder and mask shown.
TEST_F(LiveSectionTest, OptionsMaskChecksAndTheCurrentDiagramTest) {
    struct MaskRow {
        const char* mask;
        const char* missing;
        bool inOrder;
        std::size_t bad;
    };
    const MaskRow masks[] = {
        {"YYYYMMDD#HHNN####", "", true, std::string::npos},
        {"yyyymmdd#hhnn", "", true, std::string::npos},
        {"YYYYMMDDHH", "NN", true, std::string::npos},
        {"MMDDYYYY#HHNN", "", false, std::string::npos},
        {"MMDDHH", "YYYY", true, std::string::npos},
        {"YYYYMMDD_HHNN", "", true, 8},
        {"yyyyx", "MM", true, 4},
    };
    for (const MaskRow& r : masks) {
        EXPECT_EQ(MissingMaskToken(r.mask), r.missing) << r.mask;
        EXPECT_EQ(MaskInOrder(r.mask), r.inOrder) << r.mask;
        EXPECT_EQ(BadMaskCharacter(r.mask), r.bad) << r.mask;
    }

    // The token check with its message; radiometer files need no minutes.
    for (int16_t kind : {0, 1}) {
        XView.AppendKind = kind;
        prompts.clear();
        if (kind == 0) prompts.answer(platform::answer::OK);
        EXPECT_EQ(MaskTokenCheck("YYYYMMDDHH"), kind == 1);
        EXPECT_EQ(Titles(), kind == 1 ? std::vector<std::string>{} : std::vector<std::string>{" File Mask error"});
    }
    XView.AppendKind = 0;

    const std::string folder = XView.AppendFolder_s;
    auto dataset = [&](const std::string& firstName) {
        dir.write("live.crx", EmptyTimeSectionHeader(folder, vb::DateSerial(2026, 3, 1)) + "1,\"" + firstName +
                                  "\",0,0\r\n");
    };
    struct FitRow {
        const char* first;
        const char* folder;  // nullptr: the data folder
        int16_t kind;
        bool live;
        bool fits;
    };
    const FitRow fits[] = {
        {"20070825_1017.txt", nullptr, 0, false, true},
        {"20070825_1017.txt1", nullptr, 0, false, false},  // one character longer than the mask
        {"20071325_1017.txt", nullptr, 0, false, false},   // month 13
        {"20070825_1017.txt", "/elsewhere/", 0, false, false},
        {"radiometer_lv2.csv", nullptr, 1, true, true},  // a live radiometer section is not read
        {"radiometer_lv2.csv", nullptr, 1, false, false},
    };
    for (const FitRow& r : fits) {
        dataset(r.first);
        XView.AppendKind = r.kind;
        EXPECT_EQ(CurrentDiagramFits(r.folder ? r.folder : folder, XView.AppendMask_s, XView.AppendMask_s, r.live),
                  r.fits)
            << r.first << " " << (r.folder ? r.folder : "");
    }
    XView.AppendKind = 0;
    Words.DataSet_s.clear();
    EXPECT_FALSE(CurrentDiagramFits(folder, XView.AppendMask_s, XView.AppendMask_s, true)) << "no dataset open";

    // The relative base time as typed.
    double when = 0;
    EXPECT_TRUE(RelativeBaseTime("2007-08-25", "1130", when));
    EXPECT_DOUBLE_EQ(when, vb::DateSerial(2007, 8, 25) + vb::TimeSerial(11, 30, 0));
    for (auto [d, t] : {std::pair{"2007-02-30", "1130"}, {"2007-08-25", "2460"}, {"25-08-2007", "1130"},
                        {"2007-08-25", "11:30"}})
        EXPECT_FALSE(RelativeBaseTime(d, t, when)) << d << " " << t;
}

}  // namespace
}  // namespace velt::test
