// The severe-weather checklist: the row rules on hand-set results, the VPM of chosen weights,
// and the listing and record files of the Norman sounding in both modes, also as the analysis
// run's VPM step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/ClassicIndices.h"
#include "core/ItemFile.h"
#include "core/settings/SevereTable.h"
#include "mainwindow/Scanner.h"
#include "output/listings/SevereListing.h"
#include "output/listings/SevereRules.h"
#include "output/listings/tests/ListingTestSupport.h"
#include "output/tests/ModelSoundingSupport.h"

namespace velt::test {
namespace {

class SevereListingTest : public ListingTest {
protected:
    void SetUp() override {
        ListingTest::SetUp();
        Svr = {};
        Words.MSG = "RestoreTable";
        GetTable();  // the built-in table, in memory
        Analysis = {};
    }
    void TearDown() override {
        SevereChecklist = {};
        Svr = {};
        ListingTest::TearDown();
    }
    // The row of the default table whose name holds the text.
    static long Row(const std::string& text) {
        for (long i = 1; i <= Svr.SvrWxNum; ++i)
            if (Svr.SvrWxName(i).find(text) != std::string::npos) return i;
        ADD_FAILURE() << "no row " << text;
        return 1;
    }
    // A table of n rows, all with the same name.
    static void TableOf(long n, const std::string& name) {
        Svr.SvrWxNum = static_cast<int16_t>(n);
        for (auto* a : {&Svr.SvrWxName, &Svr.SvrWxLabel}) a->redim(n);
        Svr.SvrWxWeight.redim(n);
        Svr.SvrWxLow.redim(n);
        Svr.SvrWxHigh.redim(n);
        for (long i = 1; i <= n; ++i) {
            Svr.SvrWxName(i) = name;
            Svr.SvrWxLabel(i) = "          K";
        }
    }
};

TEST_F(SevereListingTest, DirectionWindows) {
    struct Case {
        const char* window;
        int32_t dir;
        bool inside;
    };
    const Case cases[] = {{"300+120", 300, true}, {"300+120", 360, true}, {"300+120", 0, true},
                          {"300+120", 60, true},  {"300+120", 61, false}, {"300+120", 299, false},
                          {"90+270", 90, true},   {"90+270", 360, true},  {"90+270", 0, false},
                          {"90+270", 89, false},  {"0+360", 1, true},     {"0+360", 360, true},
                          // Only start+count can be entered; any other text admits everything.
                          {"270", 10, true},      {"", 180, true}};
    for (const Case& c : cases)
        EXPECT_EQ(InDirectionWindow(c.window, c.dir), c.inside) << c.window << " " << c.dir;
}

TEST_F(SevereListingTest, WindRows) {
    struct Case {
        double dir;
        float spd;
        int16_t category;
        bool shown;
        int32_t listedDir;
    };
    // Window 300+120, thresholds 20 and 30 knots.
    const Case cases[] = {
        {359.5, 40, severe::Strong, true, 360},  // rounds to 360 (halves to even), inside
        {310, 25, severe::Moderate, true, 310},
        {310, 15, severe::Weak, true, 310},
        {200, 40, severe::Weak, true, 200},      // too fast but from outside the window
        {0, 40, severe::Weak, false, 0},         // no valid direction: no value
        {999, 40, severe::Weak, false, 0},
    };
    for (const Case& c : cases) {
        const SevereScore s = ScoreWindRow(c.dir, c.spd, "300+120", 20, 30);
        EXPECT_EQ(s.category, c.category) << c.dir << " " << c.spd;
        EXPECT_EQ(s.shown, c.shown) << c.dir;
        EXPECT_EQ(s.windRow, c.shown) << c.dir;
        EXPECT_EQ(s.direction, c.listedDir) << c.dir;
        EXPECT_EQ(s.value, c.shown ? c.spd : -999.0f) << c.dir;
    }
}

TEST_F(SevereListingTest, RowRulesOfTheDefaultTable) {
    struct Case {
        const char* row;
        void (*set)();
        int16_t category;
        const char* text;  // nullptr: not shown
    };
    const Case cases[] = {
        // A value equal to a threshold is Moderate, on either side (K 25/35, KO 6/2).
        {"K Index", [] { Analysis.KI = 25; }, severe::Moderate, "25.0"},
        {"K Index", [] { Analysis.KI = 35; }, severe::Moderate, "35.0"},
        {"K Index", [] { Analysis.KI = 35.1f; }, severe::Strong, "35.1"},
        {"K Index", [] { Analysis.KI = 24.9f; }, severe::Weak, "24.9"},
        {"K Index", [] { Analysis.KI = 9999; }, severe::Strong, nullptr},
        {"KO Index", [] { Analysis.KOval = 6; }, severe::Moderate, "6.0"},
        {"KO Index", [] { Analysis.KOval = 2; }, severe::Moderate, "2.0"},
        {"KO Index", [] { Analysis.KOval = 1; }, severe::Strong, "1.0"},
        // The wet-bulb zero above ground: Strong 7000-9000 ft, Moderate 5000-11000, Weak outside.
        {"WBZ - WetBulb", [] { Analysis.WBZprs = 700, Analysis.WBZhgt = 7000 + 345; }, severe::Strong, "7000"},
        {"WBZ - WetBulb", [] { Analysis.WBZprs = 700, Analysis.WBZhgt = 6999 + 345; }, severe::Moderate, "6999"},
        {"WBZ - WetBulb", [] { Analysis.WBZprs = 700, Analysis.WBZhgt = 4999 + 345; }, severe::Weak, "4999"},
        {"WBZ - WetBulb", [] { Analysis.WBZprs = 700, Analysis.WBZhgt = 11001 + 345; }, severe::Weak, "11001"},
        {"WBZ - WetBulb", [] { Analysis.WBZprs = 0; }, severe::Weak, nullptr},
        // The lapse rate is stored negative, its thresholds (7.5, 8.5) as magnitudes.
        {"700 - 500 mb", [] { Analysis.LR700500 = -7.5f; }, severe::Moderate, "-7.5"},
        {"700 - 500 mb", [] { Analysis.LR700500 = -8.0f; }, severe::Moderate, "-8.0"},
        {"700 - 500 mb", [] { Analysis.LR700500 = -9.0f; }, severe::Strong, "-9.0"},
        {"700 - 500 mb", [] { Analysis.LR700500 = -6.0f; }, severe::Weak, "-6.0"},
        // Hail is decided in inches and listed in centimetres in metric mode.
        {"Hail (", [] { Analysis.HailVal = 0.5f, Cfg.ThermoUnits_s = "M"; }, severe::Moderate, "1.27"},
        {"Hail (", [] { Analysis.HailVal = 0.5f, Cfg.ThermoUnits_s = "F"; }, severe::Moderate, "0.50"},
        {"Hail (", [] { Analysis.HailVal = 0.8f, Cfg.ThermoUnits_s = "M"; }, severe::Strong, "2.03"},
        // CAP (default thresholds 2 and 1): only with an LFC.
        {"CAP Strength", [] { Analysis.CAPval = 1.5f, Analysis.LFCprs = 800; }, severe::Moderate, "1.5"},
        {"CAP Strength", [] { Analysis.CAPval = 2.5f, Analysis.LFCprs = 800; }, severe::Weak, "2.5"},
        {"CAP Strength", [] { Analysis.CAPval = 0.5f, Analysis.LFCprs = 800; }, severe::Strong, "0.5"},
        {"CAP Strength", [] { Analysis.CAPval = 0.5f, Analysis.LFCprs = 0; }, severe::Strong, nullptr},
        // LI, TQ and SI: missing means not evaluated at all; otherwise one decimal.
        {"LI - Lifted", [] { Analysis.LIval = 99999; }, severe::Moderate, nullptr},
        {"LI - Lifted", [] { Analysis.LIval = -4; }, severe::Moderate, "-4.0"},
        {"LI - Lifted", [] { Analysis.LIval = -6; }, severe::Strong, "-6.0"},
        {"TQ Index", [] { Analysis.TQ = 17.26f; }, severe::Strong, "17"},
        {"SI - Showalter", [] { Analysis.SI = 9999; }, severe::Moderate, nullptr},
        {"SI - Showalter", [] { Analysis.SI = -4.25f; }, severe::Strong, "-4.2"},
        {"TI - Thompson", [] { Analysis.TI = -999; }, severe::Moderate, nullptr},
        {"TI - Thompson", [] { Analysis.TI = 35; }, severe::Strong, "35"},
        {"LFC - Level of", [] { Analysis.LFCprs = 760.5f; }, severe::Strong, "760"},
        {"srH - storm-relative Helicity (0-2", [] { Analysis.SRH2km = 150, Analysis.SRH3km = 400; }, severe::Moderate,
         "150"},
        {"srH - storm-relative Helicity (0-2", [] { Analysis.SRH2km = 150, Analysis.SRH3km = 99999; },
         severe::Moderate, nullptr},
        {"CAPE Total", [] { Analysis.CAPEplus = 3000, Analysis.CINval = -200; }, severe::Strong, "2800"},
        {"700 mb Dewpoint Dep", [] { Analysis.DPD700 = 999.9f; }, severe::Weak, nullptr},
        // A missing surface dew point is in no category at all.
        {"Surface Dewpoint", [] { Snd.PresLvl = 1, Snd.DPT.redim(1), Snd.DPT(1) = 999.9f; }, severe::None, nullptr},
        {"Surface Dewpoint", [] { Snd.PresLvl = 1, Snd.DPT.redim(1), Snd.DPT(1) = 18.5f; }, severe::Strong, "18.5"},
        {"Surface Dewpoint", [] { Snd.PresLvl = 0; }, severe::None, nullptr},
        {"VGP - Vorticity", [] { Analysis.VGP = 0.05f; }, severe::Weak, "0.05"},
        {"VTP - Violent", [] {}, severe::Moderate, nullptr},
    };
    for (const Case& c : cases) {
        Analysis = {};
        Snd = {};
        Snd.ElevF = 345;
        c.set();
        const SevereScore s = ScoreSevereRow(Row(c.row));
        EXPECT_EQ(s.category, c.category) << c.row << " " << (c.text ? c.text : "-");
        EXPECT_EQ(s.shown, c.text != nullptr) << c.row;
        EXPECT_EQ(s.text, c.text ? c.text : "") << c.row;
    }
    // CAP thresholds entered as 1 and 2 act as 2 and 1.
    const long cap = Row("CAP Strength");
    Svr.SvrWxLow(cap) = 1;
    Svr.SvrWxHigh(cap) = 2;
    Analysis = {};
    Analysis.LFCprs = 800;
    for (const auto& [v, category] : {std::pair{1.5f, severe::Moderate}, {2.5f, severe::Weak}, {0.5f, severe::Strong}}) {
        Analysis.CAPval = v;
        EXPECT_EQ(ScoreSevereRow(cap).category, category) << v;
    }
}

TEST_F(SevereListingTest, RowLeadAndTheMetricHailLabel) {
    Cfg.ThermoUnits_s = "F";
    const long k = Row("K Index"), hail = Row("Hail (");
    Svr.SvrWxWeight(k) = 7;
    EXPECT_EQ(WeatherRowLead(k), "     7    " + std::string(2, ' ') + "K Index" + std::string(45 - 7, ' '));
    Svr.SvrWxWeight(k) = 10;
    EXPECT_EQ(WeatherRowLead(k).substr(0, 12), "    10      ");
    EXPECT_EQ(WeatherRowLead(hail), "     1      Hail (inches)" + std::string(32, ' '));
    Cfg.ThermoUnits_s = "M";
    EXPECT_EQ(WeatherRowLead(hail), "     1      Hail (cm)    " + std::string(32, ' '));
    EXPECT_EQ(WeatherRowLead(hail).size(), 57u);
}

// The share of the listed weight that is Strong, divided first and then scaled, in double
// precision; no listed value leaves it without a value.
TEST_F(SevereListingTest, VpmOfTheListedWeights) {
    struct Case {
        std::vector<int16_t> strong, weak;
        int16_t vpm;
        const char* line;
    };
    const Case cases[] = {{{1}, {7}, 12, "VPM = 12%"},
                          {{3}, {5}, 38, "VPM = 38%"},
                          {{10, 10, 3}, {10, 7}, 57, "VPM = 57%"},
                          {{}, {}, -999, "VPM = n/a"}};
    Analysis.KI = 30;
    for (const Case& c : cases) {
        const long n = static_cast<long>(c.strong.size() + c.weak.size());
        TableOf(std::max(n, 1L), c.strong.empty() && c.weak.empty() ? "LI - Lifted" : "K Index");
        long i = 0;
        for (int16_t w : c.strong) {
            ++i;
            Svr.SvrWxWeight(i) = w;
            Svr.SvrWxLow(i) = 10, Svr.SvrWxHigh(i) = 20;  // 30 is Strong
        }
        for (int16_t w : c.weak) {
            ++i;
            Svr.SvrWxWeight(i) = w;
            Svr.SvrWxLow(i) = 40, Svr.SvrWxHigh(i) = 50;  // 30 is Weak
        }
        if (n == 0) Svr.SvrWxWeight(1) = 5;  // listed, but LI 99999 has no value
        Analysis.LIval = 99999;
        Analysis.VPM = 0;
        const WeatherListing w = LoadWeather();
        EXPECT_EQ(Analysis.VPM, c.vpm) << c.line;
        const std::vector<std::string> lines = TextLines(w.text);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[lines.size() - 4], std::string(74, ' ') + c.line);
    }
}

TEST_F(SevereListingTest, ListingAndRecordsOfTheNormanSounding) {
    LoadNorman();
    Cfg.ThermoUnits_s = "F";
    const WeatherListing w = LoadWeather();
    ASSERT_TRUE(w.display);
    const std::string dat = ReadAll(user.file("Weather.Dat")), txt = ReadAll(user.file("Weather.Txt"));
    EXPECT_EQ(w.text, dat);
    const std::vector<std::string> lines = TextLines(dat), records = TextLines(txt);
    ASSERT_EQ(lines.size(), 61u);
    EXPECT_EQ(lines[0], "  Weight    Parameter" + std::string(35, ' ') + "Weak   Moderate   Strong");
    EXPECT_EQ(lines[1], "  ------    " + std::string(35, '-') + std::string(9, ' ') + "----    ------    ------");
    EXPECT_EQ(lines[54], std::string(57, ' ') + "====    ======    ======");
    EXPECT_EQ(lines[55].substr(0, 58), std::string(28, ' ') + "Weighted Category Totals:     ");
    EXPECT_EQ(lines[56], " ");
    EXPECT_EQ(lines[57], std::string(74, ' ') + "VPM = " + std::to_string(Analysis.VPM) + "%");
    EXPECT_EQ(lines[60], std::string(28, ' ') + "VPM = VELT Parameter Metric");
    // The 850 mb wind (210/37, window 0+360): window and direction in place of the label's end,
    // the value in the Strong column.
    EXPECT_EQ(lines[2 + 4],
              "     1      850 mb Wind Speed (kt)" + std::string(2, ' ') + "  (0+360) Dir:210    " +
                  std::string(18, ' ') + "37");
    ASSERT_EQ(records.size(), 52u);
    for (long i = 1; i <= 52; ++i) EXPECT_EQ(records[i - 1].rfind(std::to_string(i) + ",\"", 0), 0u) << records[i - 1];
    EXPECT_EQ(records[4], "5,\" 850 mb Spd  (0+360)\",37");
    // The VTP row has no value: its label alone, its record the unevaluated -999.
    EXPECT_EQ(lines[2 + 47], "     1      VTP - Violent Tornado Parameter" + std::string(14, ' ') + std::string(9, ' '));
    EXPECT_EQ(records[47], "48,\"        VTP\",-999");

    // Unchanged data, unchanged files.
    LoadWeather();
    EXPECT_EQ(ReadAll(user.file("Weather.Dat")), dat);
    EXPECT_EQ(ReadAll(user.file("Weather.Txt")), txt);

    // The compute-only run writes the same files, keeps the totals and empties MSG.
    const int16_t vpm = Analysis.VPM;
    Words.MSG = kComputeOnlyWord;
    Analysis.VPM = 0;
    const WeatherListing quiet = LoadWeather();
    EXPECT_FALSE(quiet.display);
    EXPECT_TRUE(quiet.text.empty());
    EXPECT_TRUE(Words.MSG.empty());
    EXPECT_EQ(Analysis.VPM, vpm);
    EXPECT_EQ(ReadAll(user.file("Weather.Dat")), dat);
    EXPECT_EQ(ReadAll(user.file("Weather.Txt")), txt);
    const std::string totals = lines[55].substr(58);
    EXPECT_EQ(totals, vb::Format(Analysis.SvrWeakTotal, "##0") + std::string(8, ' ') +
                          vb::Format(Analysis.SvrModerateTotal, "##0") + std::string(8, ' ') +
                          vb::Format(Analysis.SvrStrongTotal, "##0"));

    // A row of weight 0 has neither a line nor a record; the others keep their numbers.
    Svr.SvrWxWeight(5) = 0;
    LoadWeather();
    const std::vector<std::string> fewer = TextLines(ReadAll(user.file("Weather.Txt")));
    ASSERT_EQ(fewer.size(), 51u);
    EXPECT_EQ(fewer[3].rfind("4,", 0), 0u);
    EXPECT_EQ(fewer[4].rfind("6,", 0), 0u);
    EXPECT_EQ(TextLines(ReadAll(user.file("Weather.Dat"))).size(), 60u);
}

// Every analysis run scores the checklist for its VPM where the listings are part of the
// program; without them the step does nothing and VPM stays missing.
TEST_F(SevereListingTest, TheAnalysisRunScoresTheChecklistOnlyWhereTheListingsAre) {
    LoadNorman();
    EXPECT_EQ(Analysis.VPM, -999);
    EXPECT_FALSE(vb::FileExists(user.file("Weather.Dat")));

    InstallSevereChecklist();
    VeltCalc(0);
    ASSERT_NE(Analysis.VPM, -999);
    const std::string quiet = ReadAll(user.file("Weather.Dat"));
    const int16_t vpm = Analysis.VPM;
    EXPECT_EQ(LoadWeather().text, quiet);
    EXPECT_EQ(Analysis.VPM, vpm);

    // The scanner's and the display mode's call.
    Analysis.SvrStrongTotal = -1;
    EXPECT_TRUE(ComputeSevereChecklist());
    EXPECT_TRUE(Words.MSG.empty());
    EXPECT_GE(Analysis.SvrStrongTotal, 0);

    // Started at the mandatory levels the run leaves the metric missing.
    Engine.RecalcMode = 10;
    VeltCalc(0);
    EXPECT_EQ(Analysis.VPM, -999);
}

// The scanner shows the listing's values: the 850 mb wind of the Norman sounding as its record
// carries it (with the wind window in its label), the VTP row without a value; a row of weight
// 0 has no record and keeps the table's label without a value.
TEST_F(SevereListingTest, TheScannerRowsAreTheListedValues) {
    LoadNorman();
    InstallSevereChecklist();
    const std::string scan = ScanFileName(1);
    SaveRAWscanner(scan);
    LoadRAWscanner(scan);
    EXPECT_EQ(Scanning.ScanLabel(5), " 850 mb Spd  (0+360)");
    EXPECT_EQ(Scanning.ScanValue(5), "37");
    EXPECT_GT(Scanning.ScanBarCat(5), 0);
    EXPECT_EQ(Scanning.ScanValue(48), "--");

    LoadNorman();
    Svr.SvrWxWeight(5) = 0;
    SaveRAWscanner(scan);
    LoadRAWscanner(scan);
    EXPECT_EQ(Scanning.ScanLabel(5), Svr.SvrWxLabel(5));
    EXPECT_EQ(Scanning.ScanValue(5), "--");
    EXPECT_EQ(Scanning.ScanBarCat(5), 0);
    Scanning = {};
}

}  // namespace
}  // namespace velt::test
