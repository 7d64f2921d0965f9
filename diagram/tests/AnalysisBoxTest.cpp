// The full analysis box: its rows on the real Norman sounding, the row rules as a table of
// cases, and the frame (columns, gaps, backdrop, colours, printer).

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "analysis/ClearAnalyses.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/PadText.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/SevereTable.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/AnalysisBox.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/PlotLayers.h"
#include "diagram/tests/DrawFixture.h"
#include "platform/RecordingSurface.h"

namespace velt {
namespace {

// The degree sign as a single Latin-1 byte, the encoding in which the row texts are compared.
const std::string kDeg = "\xB0";

// One entry of the box's list. SetItems spreads its three parts over the parallel arrays
// ThermoItems, ThermoItemOption and ThermoItemParam.
struct Item {
    std::string key, unit, option;
};

// One recorded Print call taken apart. The default, empty text and zeros, is what a failed search
// returns.
struct Printed {
    std::string text;
    double x = 0, y = 0;
    long color = 0;
};

// Draws the box on a surface that records its calls as text, so rows are checked by wording, place
// and colour without any pixels. Tests set the global state, draw, and read the calls back through
// Prints, RowOf or Draw1.
class AnalysisBoxTest : public test::WyomingListingTest {
protected:
    void SetUp() override {
        WyomingListingTest::SetUp();
        // The box works on global state, so it is cleared before a test as well as after it.
        ResetBox();
        screen.Scale(0, 0, 6440, 4800);
        Draw.DrawSurface = &screen;
        SetFonts();
        // The plot's right edge falls at 500 + 4000 = 4500, and the first row at DiagTop + 10 =
        // 110. The placement checks below build on these numbers.
        Layout.DiagLeft = 500;
        Layout.DiagWidth = 4000;
        Layout.DiagFrameWidth = 4300;
        Layout.DiagTop = 100;
        Cfg.ThermoDisplayType = 2;
        Cfg.ThermoColumns = 2;
        Cfg.PlotHodo = 0;
        // GetTable takes no argument, so the request is put in MSG beforehand. It is cleared
        // afterwards so that the word does not linger for code that looks at MSG later.
        Words.MSG = "RestoreTable";
        GetTable();
        Words.MSG.clear();
    }
    void TearDown() override {
        ResetBox();
        WyomingListingTest::TearDown();
    }
    static void ResetBox() {
        test::ResetDrawing();
        ThermoBox = {};
        Svr = {};
        PlotState = {};
        BoxResults = {};
        BoxDisplay = {};
    }

    // Replaces the whole list, so nothing of an earlier list is left. The vector counts from 0 and
    // the box arrays from 1.
    static void SetItems(const std::vector<Item>& items) {
        const long n = static_cast<long>(items.size());
        ThermoBox.ThermoItems.redim(n);
        ThermoBox.ThermoItemOption.redim(n);
        ThermoBox.ThermoItemParam.redim(n);
        for (long i = 1; i <= n; ++i) {
            const Item& it = items[static_cast<std::size_t>(i - 1)];
            ThermoBox.ThermoItems(i) = it.key;
            ThermoBox.ThermoItemOption(i) = it.unit;
            ThermoBox.ThermoItemParam(i) = it.option;
        }
    }

    // The texts printed since the last clear, in order.
    std::vector<Printed> Prints() const {
        // Calls of other kinds, such as Line, do not match and are skipped. The pattern is static,
        // so it is compiled once for the whole run.
        static const std::regex line(R"re(^Print "(.*)" at (\S+) (\S+) c=(\S+).*$)re");
        std::vector<Printed> out;
        // The colour is read as a floating-point number and then cut to a long, because a large
        // number may be recorded in exponent form.
        for (const auto& c : screen.calls()) {
            std::smatch m;
            if (std::regex_match(c, m, line))
                out.push_back({m[1], std::stod(m[2]), std::stod(m[3]), static_cast<long>(std::stod(m[4]))});
        }
        return out;
    }
    // The row that begins with the label; fails the test when there is none.
    Printed RowOf(const std::string& label) const {
        // Finding the label at position 0 means the text begins with it. The first such row in
        // drawing order is returned, so leading blanks in the label matter.
        for (const Printed& p : Prints())
            if (p.text.rfind(label, 0) == 0) return p;
        // The failure is not fatal: the caller goes on with an empty row, and its own comparison
        // then fails too.
        ADD_FAILURE() << "no row begins with \"" << label << "\"";
        return {};
    }
    // The one row a single item draws.
    Printed Draw1(const Item& item) {
        // Old calls are dropped before drawing, so the count of one applies to this item alone.
        // Without a row the result is an empty Printed, which keeps front() from being called on
        // an empty vector.
        SetItems({item});
        screen.clearCalls();
        ThermoDatam("");
        const auto rows = Prints();
        EXPECT_EQ(rows.size(), 1u) << item.key;
        return rows.empty() ? Printed{} : rows.front();
    }

    // Reads the listing and computes the indices. A skip or a failed ASSERT in here leaves this
    // function but not the test that called it, so callers ask IsSkipped or HasFatalFailure
    // afterwards.
    void LoadNorman() {
        VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
        LoadListing(test::ReadListing(path));
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
    }

    platform::RecordingSurface screen;
};

// Every key of the catalogue, the layout keys aside.
const std::vector<std::string> kAllKeys = {
    "  850 Temp", "  700 Temp", "  500 Temp", "   850 Hgt", "   700 Hgt", "   500 Hgt", "  Stn Elev", "  TROP Lvl",
    "  FRZG Lvl", " cclEL Hgt", " lfcEL Hgt", "   LFC Hgt", "   CCL Hgt", "   LCL Hgt", "   LFC-LCL", "Mixing Hgt",
    "     Water", "Waterspout1", "Waterspout2", "Waterspout3", "       WCD", "      Hail", "  Mean DPD", "   Mean RH",
    "MeanMixRat", "Vent Index", "TransportP", "TransportM", "    Haines", "        HI", "    T1Gust", "    T2Gust",
    "      MDPI", "      DMPI", "Heat Burst", "  Severity", "DownRush-T", "    WindEX", "       LLJ", "  DMP Gust",
    "Corfidi/Up", "Corfidi/Dn", " Delta ePT", "      WMSI", "  GOES HMI", "ShearV xkm", "Shear1 xkm", "Shear2 xkm",
    "Shear3 xkm", "700-500 LR", "     SWEAT", "  TQ Index", "       CAP", "    Boyden", "       IWV", "       LWP",
    "     S{TT}", "        KO", "        LI", "        SI", "       DCI", "        TT", "        VT", "        CT",
    "        KI", "        TI", "        JI", "        Tc", "       VPM", "Froude No.", "Fog DisTmp", "Inv DisTmp",
    "     Storm", "  SR 0-2km", "  SR 4-6km", " SR 9-11km", " Supercell", "SHIP..hail", "       STP", "  TCTP~UNC",
    "       VTP", "s-rH 0-3km", "s-rH 0-2km", "s-rH 0-1km", "s-rH 0.5km", "      ESRH", "CAPE total", "CAPE+ only",
    "CAPE 0-xkm", " CIN total", " DCAPE 6km", "  DCIN 6km", "CAPE..Hail", "     NCAPE", "    Craven", "Crit.Angle",
    " VGP 0-xkm", " EHI 0-xkm", "       MVV", "       BRN", " BRN Shear", " Lift Mode", " Lift Type", "       LPL",
    "   MPL Prs", "   MPL Hgt", " Temp Base", "Fog~Radiat", "Fog~Advect", "   Fog FSI", "Fog Threat", " Fog Point",
    "   WBZ Hgt", "Wind-Chill", "       THI", "  Chandler", "FireDanger", "FireWeathr", "   Ceiling", "CeilingTmp",
    "VirtTmpCor", "PrecipType", "  Flooding", "Tornado~TC"};

// The Norman sounding of 2011-05-22 12Z with every key in two columns, the list read from the
// configuration's .THM file. The values were worked out by hand from its 850, 700 and 500 mb
// levels and its station height of 345 m.
TEST_F(AnalysisBoxTest, NormanSoundingInTwoColumns) {
    LoadNorman();
    // Without the sounding there is nothing to compare, so the test leaves here instead of failing
    // on empty rows.
    if (IsSkipped()) return;
    if (IsSkipped() || HasFatalFailure()) return;
    test::TempDir dir;
    // The settings folder is a temporary one, so the list is written to and read from a place of
    // this test's own.
    Paths.DriveConfigs = dir.path() + "/";
    Paths.SettingsWritable = -1;
    std::vector<Item> items;
    for (std::size_t k = 0; k < kAllKeys.size(); ++k) {
        // The list has 124 keys, so the marker goes in before index 62, the VT row. TT is
        // therefore the last row of the first column and KI belongs to the second.
        if (k == kAllKeys.size() / 2) items.push_back({"Column2", "", ""});
        const std::string& key = kAllKeys[k];
        // The level temperatures are given "M" on purpose, as the checks below expect it to be
        // replaced by the Celsius word.
        items.push_back({key, key == "  Stn Elev" ? "M" : key.find("Temp") != std::string::npos ? "M" : "KNOTS",
                         key == "TransportP" || key == "TransportM" ? "Default" : "AGL"});
    }
    SetItems(items);
    SaveThermo("");
    // The list in memory is emptied between saving and reading, so whatever the box draws must
    // have come from the file.
    ThermoBox = {};
    GetThermo("");
    ASSERT_EQ(ThermoBox.ThermoItems.ubound(), static_cast<long>(items.size()));
    screen.clearCalls();
    ThermoDatam("");

    EXPECT_EQ(RowOf("       TT:").text, "       TT:  50.2");
    EXPECT_EQ(RowOf("       KI:").text, "       KI:  22.1");
    // The first check ties the row to the computed value and its format, the second to the known
    // number, so a wrong index and a wrong layout can be told apart.
    EXPECT_EQ(RowOf("    SWEAT:").text, "    SWEAT:" + PadText(vb::Format(Analysis.SWEATval, "##0.0"), 6));
    EXPECT_EQ(RowOf("    SWEAT:").text, "    SWEAT: 338.8");
    // The level temperatures take the Celsius word in place of the default "M".
    EXPECT_EQ(RowOf(" 850 Temp:").text, " 850 Temp:  22.0 " + kDeg + "C");
    EXPECT_EQ(RowOf(" 500 Temp:").text, " 500 Temp: -11.1 " + kDeg + "C");
    // Entry 1 is the 850 mb temperature, stored as "M". The replacement shows up in the list
    // itself and not just in the printed text.
    EXPECT_EQ(ThermoBox.ThermoItemOption(1), "C");
    EXPECT_EQ(RowOf(" Stn Elev:").text, " Stn Elev:   345 m ");
    // The second column starts at TopY: its first row one row below, at the column offset.
    const double boxLeft = RowOf(" 850 Temp:").x;
    // TopY lies one row above the first printed row: 100 + 10 - 80 = 30, so both columns begin at
    // 110.
    const double topY = Layout.DiagTop + 10 - 80;
    std::vector<Printed> col1, col2;
    // The second column is expected about 2500 units to the right, so a border at 2000 separates
    // the two without depending on the exact offset.
    for (const Printed& p : Prints()) (p.x > boxLeft + 2000 ? col2 : col1).push_back(p);
    ASSERT_FALSE(col2.empty());
    EXPECT_DOUBLE_EQ(col1.front().y, topY + 80);
    EXPECT_DOUBLE_EQ(col2.front().y, topY + 80);
    // The columns may differ from the 2500 offset by up to 100 units.
    EXPECT_NEAR(col2.front().x, boxLeft + 2500, 100);
    EXPECT_EQ(BoxResults.Column2Used, -1);
    EXPECT_GT(BoxResults.BoxBottom2, 0);
}

// One row per case: the state, the item and the exact row text.
TEST_F(AnalysisBoxTest, RowRules) {
    // The function sets what the row needs on freshly cleared globals; the text is compared in
    // full, blanks included.
    struct Case {
        const char* name;
        std::function<void()> set;
        Item item;
        std::string text;
    };
    // The resets in the loop assign new contents to the same object, so this reference stays valid
    // through the cases.
    auto& a = Analysis;
    // Shared by the storm cases, which then change one thing each. The 35 knots come out as 18 m/s
    // or 40 mph. With a single wind level the row shows dashes although a motion is set.
    auto storm = [] {
        Snd.StormMotion = "240/35";
        Snd.WindLvl = 5;
        a.SRH3km = 120;
    };
    // The superscript three as one Latin-1 byte.
    const std::string cubed = "\xB3";
    // Some numbers traced: a height of 5000 ft over a station at 1171 ft is 3829 ft, or 1167 m
    // AGL. A shear of 40 knots over 6 km is 40 x 0.5144 / 6 = 3.43. CAPE total adds the negative
    // CIN, 1500 - 50 = 1450, while CAPE+ stays at 1500. A CAPE+ of 2000 gives an MVV of sqrt(2 x
    // 2000) = 63 m/s. Water of 1.57 in is 3.99 cm. Cases with an empty function check how a
    // missing value is shown, which differs from row to row.
    const Case cases[] = {
        {"storm m/s", storm, {"     Storm", "M/S", ""}, "Storm0-6km: 240/18 m/s"},
        {"storm mph", storm, {"     Storm", "MPH", ""}, "Storm0-6km: 240/40 mph"},
        {"storm manual", [&] { storm(); Snd.StormMode = "MANUAL"; }, {"     Storm", "KNOTS", ""},
         "Storm0-6km: 240/35 Manual"},
        {"storm one wind level", [&] { storm(); Snd.WindLvl = 1; }, {"     Storm", "KNOTS", ""}, "Storm0-6km:    --   kts"},
        {"gust knots", [] { a.T1Gust = 45, a.T1GustDir = 270; }, {"    T1Gust", "KNOTS", ""}, "   T1Gust:  270/45 kts"},
        {"gust m/s", [] { a.T1Gust = 45, a.T1GustDir = 270; }, {"    T1Gust", "M/S", ""}, "   T1Gust: 270/23.1 m/s"},
        {"gust without direction", [] { a.T1Gust = 45; }, {"    T1Gust", "KNOTS", ""}, "   T1Gust:      45 kts"},
        {"no T2 gust", [] {}, {"    T2Gust", "KNOTS", ""}, "   T2Gust:      --"},
        {"shear half km", [] { Pgm.WindShearXLayerTop = 0.5f, a.ShearVDir = 230, a.ShearVSpd = 25, Snd.WindLvl = 5; },
         {"ShearV xkm", "KNOTS", ""}, "ShearV \xBDkm: 230/25 kts"},
        {"shear without a top wind", [] { a.ShearVDir = 230, a.ShearVSpd = 999, Snd.WindLvl = 5; },
         {"ShearV xkm", "KNOTS", ""}, "ShearV 6km:   --"},
        {"shear per km below 10", [] { a.ShearLyr1 = 40, Snd.WindLvl = 5; }, {"Shear1 xkm", "", ""},
         "Shear1 6km:  3.43 /10" + cubed + "/s"},
        {"shear per km above 10", [] { a.ShearLyr1 = 144, Snd.WindLvl = 5; }, {"Shear1 xkm", "", ""},
         "Shear1 6km: 12.35 /10" + cubed + "/s"},
        {"shear per km shown as 10", [] { a.ShearLyr1 = 116.6f, Snd.WindLvl = 5; }, {"Shear1 xkm", "", ""},
         "Shear1 6km: 10.00 /10" + cubed + "/s"},
        {"850 height AGL metres", [] { a.Z850 = 5000, Snd.ElevF = 1171; }, {"   850 Hgt", "M", "AGL"},
         "  850 Hgt:  1167 m AGL"},
        {"850 height MSL feet", [] { a.Z850 = 5000, Snd.ElevF = 1171; }, {"   850 Hgt", "F", "MSL"},
         "  850 Hgt:  5000 ft MSL"},
        {"LCL as pressure", [] { a.LCLprs = 912.4f, a.LCLhgt = 2000; }, {"   LCL Hgt", "P", "AGL"},
         "  LCL Prs:   912 mb"},
        {"warm cloud km", [] { a.WCD = 2.4f; }, {"       WCD", "", ""}, "      WCD:    2.4 km"},
        {"warm cloud feet", [] { a.WCD = 2.4f, Cfg.ThermoHeightUnits_s = "FT"; }, {"       WCD", "", ""},
         "      WCD:   7874 ft"},
        {"fog point F", [] { a.FogPoint = 10, Cfg.TempUnits_s = "F"; }, {" Fog Point", "", ""},
         "Fog Point:  50.0 " + kDeg + "F"},
        {"missing level temperature", [] {}, {"  850 Temp", "M", ""}, " 850 Temp:    -- " + kDeg + "C"},
        {"LFC-LCL metres", [] { a.LFCxLCL = 850; }, {"   LFC-LCL", "M", ""}, "  LFC-LCL:   850 m"},
        {"LFC-LCL feet", [] { a.LFCxLCL = 850; }, {"   LFC-LCL", "F", ""}, "  LFC-LCL:  2789 ft"},
        {"water inches", [] { a.Water.redim(0); a.Water(0) = 1.57f; }, {"     Water", "F", ""}, "    Water:  1.57 in "},
        {"water cm", [] { a.Water.redim(0); a.Water(0) = 1.57f; }, {"     Water", "M", ""}, "    Water:  3.99 cm "},
        {"MVV m/s", [] { a.CAPEplus = 2000; }, {"       MVV", "M/S", ""}, "      MVV:    63 m/s"},
        {"MVV knots", [] { a.CAPEplus = 2000; }, {"       MVV", "KNOTS", ""}, "      MVV:   123 kts"},
        {"MVV mph", [] { a.CAPEplus = 2000; }, {"       MVV", "MPH", ""}, "      MVV:   142 mph"},
        {"MVV without energy", [] { a.ELhgt = 30000; }, {"       MVV", "KNOTS", ""}, "      MVV:    --"},
        {"helicity 0-3 missing", [] { a.SRH1km = 50; }, {"s-rH 0-3km", "", ""}, "     s-rH:    --  0-3km"},
        {"helicity 0-1 follows 0-3", [] { a.SRH1km = 50; }, {"s-rH 0-1km", "", ""}, "     s-rH:    --  0-1km"},
        {"helicity 0-1", [] { a.SRH3km = 210, a.SRH1km = 50; }, {"s-rH 0-1km", "", ""}, "     s-rH:    50  0-1km"},
        {"TCTP", [] { a.TCTP = 3; }, {"  TCTP~UNC", "", ""}, "  TCTP~UNC:  3.0"},
        {"CAPE total", [] { a.CAPEplus = 1500, a.CINval = -50; }, {"CAPE total", "", ""}, "CAPE total:  1450 J/kg"},
        {"CAPE+ only", [] { a.CAPEplus = 1500, a.CINval = -50; }, {"CAPE+ only", "", ""}, "CAPE+ only:  1500 J/kg"},
        {"CIN", [] { a.CAPEplus = 1500, a.CINval = -50; }, {" CIN total", "", ""}, " CIN total:   -50 J/kg"},
        {"no CAPE", [] {}, {"CAPE total", "", ""}, "CAPE total:    -- J/kg"},
        {"no CAPE+", [] {}, {"CAPE+ only", "", ""}, "CAPE+ only:    -- J/kg"},
        {"no CAPE 0-x", [] {}, {"CAPE 0-xkm", "", ""}, "CAPE 0-3km:    -- J/kg"},
        {"no CIN", [] {}, {" CIN total", "", ""}, " CIN total:    -- J/kg"},
        {"no hail CAPE", [] {}, {"CAPE..Hail", "", ""}, "CAPE..Hail:    -- J/kg"},
        {"DCAPE without CAPE", [] { a.DCAPE = 850; }, {" DCAPE 6km", "", ""}, "DCAPE6.0km:   850 J/kg"},
        {"DCIN depth", [] { a.DCIN = -12, Pgm.DCAPEdepth = 2.5f; }, {"  DCIN 6km", "", ""}, " DCIN2.5km:   -12 J/kg"},
        {"lift mode", [] { Pgm.LPLmode = 2; }, {" Lift Mode", "", ""}, "Lift mode: MostUnstable"},
        {"unknown lift mode", [] { Pgm.LPLmode = 7; }, {" Lift Mode", "", ""}, "Lift mode: --"},
        {"transport in an unknown unit", [] { a.TransportDirP = 90, a.TransportSpdP = 20; }, {"TransportP", "FT", "Default"},
         "TransportP:  90/20 kts"},
        {"transport missing", [] {}, {"TransportM", "KNOTS", "Default"}, "TransportM:    --"},
        {"vent category", [] { a.VentIndexVal = 4000, a.VentIndex_s = "Good", ThermoBox.VentDisplay_s = "Category"; },
         {"Vent Index", "", "Category"}, "Vent Index:  Good     "},
        {"virtual temperature", [] { Pgm.CAPETempBase = 2; }, {"VirtTmpCor", "", ""}, "VirtTmpCor: Yes"},
        {"precipitation", [] { a.PrecipTypeText = "--"; }, {"PrecipType", "", ""}, "PrecipType:    --"},
        {"flooding", [] { a.FloodIdx = 35; }, {"  Flooding", "", ""}, "  Flooding:   35%"},
        {"fog threat too long", [] { a.FogThreat = 12345.6f; }, {"Fog Threat", "", ""}, "Fog Threat:    --"},
        {"user parameter over a built-in key", [] { Snd.ScalarName(1) = "TT", Snd.Scalar(1) = 12.5f, Snd.ScalarUnit(1) = "kt@x"; },
         {"        TT", "", ""}, "        TT:  12.5 kt"},
        {"missing user parameter", [] { Snd.ScalarName(3) = "Ozone", Snd.Scalar(3) = -32000; }, {"     Ozone", "", ""},
         "     Ozone:    -- "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases must not see each other's values, so the globals they touch are cleared first.
        // That also wipes the display type from SetUp, which is why it is set to 2 again before
        // the case's own settings.
        Snd = {};
        Analysis = {};
        Pgm = {};
        Cfg = {};
        Cfg.ThermoDisplayType = 2;
        ThermoBox = {};
        c.set();
        // Draw1 also checks that the item printed exactly one row.
        EXPECT_EQ(Draw1(c.item).text, c.text);
    }
}


// Finds a table row by part of its name, counting from 1, and returns the first hit. A miss is
// reported as a failure and gives 0.
long RowOfTable(std::string_view name) {
    for (long ii = 1; ii <= Svr.SvrWxNum; ++ii)
        if (Svr.SvrWxName(ii).find(name) != std::string::npos) return ii;
    ADD_FAILURE() << "no severe-table row " << name;
    return 0;
}

// Severe-table colours: both limits belong to the middle band, the CAPE rows test each
// other's value, the WBZ row its own two bands, and keys are found by "contains".
TEST_F(AnalysisBoxTest, SevereColours) {
    // The three colours are switched on with -1, the value for true. They are set before the table
    // is copied below, so the copy carries them into the cases.
    Svr.SvrColorStrongOn = Svr.SvrColorModOn = Svr.SvrColorWeakOn = -1;
    // Colours the recording writes exactly (six digits).
    Svr.SvrColorStrong = 255, Svr.SvrColorMod = 65280, Svr.SvrColorWeak = 123456;
    // The expected colours are taken from the table, so the cases speak of bands and not of
    // numbers.
    const long strong = Svr.SvrColorStrong, mod = Svr.SvrColorMod, weak = Svr.SvrColorWeak;
    auto& a = Analysis;
    struct Case {
        const char* name;
        std::function<void()> set;
        Item item;
        long color;
    };
    // Each function runs after the table was restored and changes just the limits its case needs.
    // Two cases rely on the table's own limits: an LFC-LCL of 700 is strong for being low, and a
    // lapse rate of -9 is strong because its size counts and not its sign. Colour 0 is expected
    // where a value is missing or the CAPE has no equilibrium level.
    const Case cases[] = {
        {"limits equal the value",
         [] {
             // The value equals both limits, 50 and 50, and still counts as the middle band, so
             // neither comparison includes its limit.
             a.TT = 50;
             const long ii = RowOfTable("Total Totals");
             Svr.SvrWxLow(ii) = Svr.SvrWxHigh(ii) = 50;
         },
         {"        TT", "", ""}, mod},
        {"CAPE total coloured as CAPE+",
         [] {
             // The row prints 1500 - 50 = 1450, which is under the lower limit of 1460. It is
             // coloured by 1500 instead, which falls between the limits, hence the middle colour.
             a.CAPEplus = 1500, a.CINval = -50, a.ELhgt = 30000;
             const long ii = RowOfTable("CAPE Total");
             Svr.SvrWxLow(ii) = 1460, Svr.SvrWxHigh(ii) = 2500;
         },
         {"CAPE total", "", ""}, mod},
        {"CAPE+ coloured as CAPE total",
         [] {
             // The reverse of the case before: the row prints 1500 but is coloured by 1450, which
             // is below 1460, so it comes out weak.
             a.CAPEplus = 1500, a.CINval = -50, a.ELhgt = 30000;
             const long ii = RowOfTable("CAPE Total");
             Svr.SvrWxLow(ii) = 1460, Svr.SvrWxHigh(ii) = 2500;
         },
         {"CAPE+ only", "", ""}, weak},
        {"CAPE without equilibrium level", [] { a.CAPEplus = 5000, a.ELhgt = -999; }, {"CAPE total", "", ""}, 0},
        {"WBZ inside its band",
         [] {
             // Above ground the level is at 9800 - 800 = 9000 ft, inside 7000 to 10500, which is
             // the strong band for this row.
             a.WBZprs = 700, a.WBZhgt = 9800, Snd.ElevF = 800;
             const long ii = RowOfTable("WBZ");
             Svr.SvrWxLow(ii) = 7000, Svr.SvrWxHigh(ii) = 10500;
         },
         {"   WBZ Hgt", "", "AGL"}, strong},
        {"WBZ on its band's edge, inside the outer band",
         [] {
             // 11300 - 800 is exactly 10500, the band's upper edge. The edge no longer counts as
             // strong, but the outer band still holds the value.
             a.WBZprs = 700, a.WBZhgt = 11300, Snd.ElevF = 800;
             const long ii = RowOfTable("WBZ");
             Svr.SvrWxLow(ii) = 7000, Svr.SvrWxHigh(ii) = 10500;
         },
         {"   WBZ Hgt", "", "AGL"}, mod},
        {"WBZ outside both bands",
         [] {
             // The same height of 10500 ft, with the outer band's upper limit lowered.
             a.WBZprs = 700, a.WBZhgt = 11300, Snd.ElevF = 800;
             const long ii = RowOfTable("WBZ");
             Svr.SvrWxLow(ii) = 7000, Svr.SvrWxHigh(ii) = 10500;
             // Entry 0 of the array holds the outer band's upper limit. At 10000 it lies below the
             // 10500 ft of this case, so the weak colour is left.
             Svr.SvrWxHigh(0) = 10000;
         },
         {"   WBZ Hgt", "", "AGL"}, weak},
        {"hail row switched off: the next row naming hail",
         [] {
             a.HailVal = 1.2f;
             // A weight of 0 switches the row off, and the search by name goes on to the next one
             // that mentions hail.
             Svr.SvrWxWeight(RowOfTable("Hail (inches)")) = 0;
             const long ii = RowOfTable("Significant Hail");
             // With limits of 2 and 3 on that next row, a size of 1.2 lies below both and is
             // coloured weak.
             Svr.SvrWxLow(ii) = 2, Svr.SvrWxHigh(ii) = 3;
         },
         {"      Hail", "F", ""}, weak},
        {"LFC-LCL below its first limit", [] { a.LFCxLCL = 700; }, {"   LFC-LCL", "M", ""}, strong},
        {"lapse rate coloured by its size", [] { a.LR700500 = -9; }, {"700-500 LR", "", ""}, strong},
        {"missing index not coloured", [] {}, {"        KI", "", ""}, 0},
    };
    // The cases overwrite limits and weights in Svr, so a copy taken after the colours were set is
    // put back before each one.
    const SevereTable table = Svr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd = {};
        Analysis = {};
        Svr = table;
        c.set();
        EXPECT_EQ(Draw1(c.item).color, c.color);
    }
}

// The frame: what moves the rows, what ends the box, the backdrop's height.
TEST_F(AnalysisBoxTest, LayoutRules) {
    // Draws a list and returns the y of its printed texts in drawing order. The differences
    // between them show how many rows an item took up.
    auto ys = [this](const std::vector<Item>& items) {
        SetItems(items);
        screen.clearCalls();
        ThermoDatam("");
        std::vector<double> out;
        for (const Printed& p : Prints()) out.push_back(p.y);
        return out;
    };
    const Item tt{"        TT", "", ""}, ki{"        KI", "", ""};
    const auto plain = ys({tt, ki});
    ASSERT_EQ(plain.size(), 2u);
    // The distance between two plain rows is the unit for the checks that follow.
    const double step = plain[1] - plain[0];
    EXPECT_EQ(step, 80);
    // Two half-row gaps make one row.
    const auto gaps = ys({tt, {"BlankSpace", "", ""}, {"BlankSpace", "", ""}, ki});
    ASSERT_EQ(gaps.size(), 2u);
    // The two gaps add 80 units to the normal step of 80, so the second row lies 160 below the
    // first.
    EXPECT_EQ(gaps[1] - gaps[0], 2 * step);
    // A transport wind drawn on the diagram takes no row.
    Analysis.TransportDirP = 250, Analysis.TransportSpdP = 30, Analysis.MixPrs = 800, Analysis.MixTmp = 10;
    // The wind is placed by the mixing level's pressure and temperature, so the diagram needs a
    // height, a base pressure and a temperature scale before it is drawn.
    Layout.DiagHeight = 4000, Layout.DiagBottom = 4100, Layout.MBbase = 1050, Layout.TempScaleX = 50;
    const auto bufkit = ys({tt, {"TransportP", "KNOTS", "BUFKIT"}, ki});
    ASSERT_EQ(bufkit.size(), 3u);  // the two rows and the wind beside the mixing height
    // Index 1 is the text of the wind on the diagram, so the two rows are 0 and 2, and they must
    // be one step apart as if nothing stood between them.
    EXPECT_EQ(bufkit[2] - bufkit[0], step);
    EXPECT_EQ(test::CallsOf(screen, "Line").size(), 2u);  // the backdrop and the wind's line
    // "Column2" first: column 1 stays empty and the second column starts at TopY.
    const auto col2 = ys({{"Column2", "", ""}, tt});
    ASSERT_EQ(col2.size(), 1u);
    // The row starts at 110, the same height as a first row in column 1.
    EXPECT_EQ(col2[0], Layout.DiagTop + 10);
    // A comparison ends the box at "Column2".
    Modes.CompareMode = -1;
    EXPECT_TRUE(ys({{"Column2", "", ""}, tt}).size() == 2u);  // only the two headings
    // Put back so that the modes below are tested without the comparison.
    Modes.CompareMode = 0;
    // No box in these modes.
    for (auto mode : std::vector<std::function<void(int16_t)>>{
             [](int16_t v) { Cfg.ThermoDisplayType = v ? 0 : 2; }, [](int16_t v) { Layout.LayerAnalyzerOn = v; },
             [](int16_t v) { Modes.ScanMode = v; }, [](int16_t v) { Modes.SoaringActive = v; }}) {
        // -1 turns the mode on. The display type has no such flag, so its function translates -1
        // into type 0 and 0 back into type 2.
        mode(-1);
        EXPECT_TRUE(ys({tt}).empty());
        // The mode is switched off again, so the next one is tested alone.
        mode(0);
    }
}

// Three freezing levels listed one by one: the highest first, and the backdrop two rows taller.
TEST_F(AnalysisBoxTest, FreezingLevelsOneByOne) {
    LoadNorman();
    if (IsSkipped()) return;
    if (IsSkipped() || HasFatalFailure()) return;
    auto& a = Analysis;
    // The list holds its count in entry 0 and then the levels from the ground up, as pressures
    // falling from 900 to 610 mb. The lowest pressure is the highest level, so the rows appear in
    // the opposite order to the list.
    a.FrzgPrs = 610;
    a.FrzgList.redim(10);
    a.FrzgList(0) = 3, a.FrzgList(1) = 900, a.FrzgList(2) = 760, a.FrzgList(3) = 610;
    SetItems({{"  FRZG Lvl", "P", ""}, {"        TT", "", ""}});
    Cfg.FreezingLevels_s = "one";
    ThermoDatam("");
    // Kept in a local, because the next drawing overwrites the box bottom.
    const int16_t oneBottom = BoxResults.BoxBottom1;
    Cfg.FreezingLevels_s = "all";
    screen.clearCalls();
    ThermoDatam("");
    // One level becomes three, so the box grows by two rows of 80, or 160 units.
    EXPECT_EQ(BoxResults.BoxBottom1 - oneBottom, 2 * 80);
    const auto rows = Prints();
    // Three freezing levels and the TT row after them.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].text, " FRZG Prs:   610 mb");
    EXPECT_EQ(rows[1].text, " FRZG Prs:   760 mb");
    EXPECT_EQ(rows[2].text, " FRZG Prs:   900 mb");
    // Heights come from the sounding: above ground, highest first.
    SetItems({{"  FRZG Lvl", "", "AGL"}});
    screen.clearCalls();
    ThermoDatam("");
    const auto hts = Prints();
    ASSERT_EQ(hts.size(), 3u);
    // The expected text is built from the same height lookup, so the check covers the subtraction
    // and the format and not the sounding's heights.
    EXPECT_EQ(hts[0].text, " FRZG Lvl:" + PadText(vb::Format(GetHeight(610) - Snd.ElevF, "#####0"), 6) + " ft AGL");
    // The label " FRZG Lvl:" is ten characters long, so the number begins after it.
    EXPECT_GT(vb::Val(hts[0].text.substr(10)), vb::Val(hts[1].text.substr(10)));
}

// On the printer the box starts 225 further left than the 24 letters would put it.
TEST_F(AnalysisBoxTest, PrinterPlacesTheBoxFurtherLeft) {
    test::RecordingPrinter printer(kPortrait);
    // With PrintFlag at -1 the drawing goes to the printer's page, so the calls are read from
    // there and not from the screen.
    Draw.Printer = &printer;
    Draw.PrintFlag = -1;
    SetItems({{"        TT", "", ""}});
    Analysis.TT = 50.2f;
    ThermoDatam("");
    // The width is measured on the printer's page, since its text need not be as wide as the
    // screen's.
    const double w24 = printer.page.TextWidth(std::string(24, 'A'));
    const auto calls = test::CallsOf(printer.page, "Print");
    ASSERT_EQ(calls.size(), 1u);
    // The page prints portrait text 10 units left of where it is placed.
    const double x = vb::CLng(Layout.DiagLeft + Layout.DiagWidth - w24 - 225) - 10;
    // Rec writes the number the way the recording does, so the text and the x position can be
    // looked for in one piece.
    EXPECT_NE(calls[0].find("\"       TT:  50.2\" at " + test::Rec(x) + " "), std::string::npos) << calls[0];
}


// The classic box on the Norman sounding, and after the results were cleared.
TEST_F(AnalysisBoxTest, ClassicBoxOfTheNormanSounding) {
    LoadNorman();
    if (IsSkipped()) return;
    if (IsSkipped() || HasFatalFailure()) return;
    // Type 1 is the classic box with its fixed set of rows, drawn by ThermoData instead of
    // ThermoDatam.
    Cfg.ThermoDisplayType = 1;
    Snd.VELTNAME = "OUN_2011052212.RAW";
    screen.clearCalls();
    ThermoData("");
    EXPECT_EQ(RowOf("       TT:").text, "       TT:  50.2");
    EXPECT_EQ(RowOf("       KI:").text, "       KI:  22.1");
    EXPECT_EQ(RowOf("    SWEAT:").text, "    SWEAT:" + PadText(vb::Format(Analysis.SWEATval, "##0.0"), 6));
    EXPECT_EQ(RowOf("    SWEAT:").text, "    SWEAT: 338.8");
    // The reset keeps the tropopause's level (set here: the tropopause search is not part of
    // this program yet).
    Analysis.TropoLvl = 60;
    // Clears the results but leaves the sounding, so the box is still drawn and must show that its
    // values are missing.
    ClearAnalyses();
    screen.clearCalls();
    ThermoData("");
    const auto rows = Prints();
    // Guards the loop below, which would pass without checking anything if no rows were printed.
    ASSERT_GT(rows.size(), 30u);
    for (const Printed& p : rows) {
        SCOPED_TRACE(p.text);
        if (p.text.rfind("LFC Lift", 0) == 0) continue;  // the lifted parcel's level, not a result
        // Three rows do not fall back to dashes: the tropopause keeps its level, while the water
        // and DCAPE rows print a plain zero.
        if (p.text.rfind(" TROP Lvl:", 0) == 0) {
            EXPECT_EQ(p.text.find("--"), std::string::npos);
        } else if (p.text.rfind("    Water:", 0) == 0) {
            EXPECT_EQ(p.text, "    Water:  0.00 cm ");
        } else if (p.text.rfind("DCAPE", 0) == 0) {
            EXPECT_EQ(p.text, "DCAPE6.0km:     0 J/kg");
        } else {
            // The other rows must show dashes, so a result that survived the reset is caught here
            // along with its row text.
            EXPECT_NE(p.text.find("--"), std::string::npos);
        }
    }
}

TEST_F(AnalysisBoxTest, ClassicBoxCases) {
    // The smallest sounding that draws a box: two pressure levels and two wind levels. It does not
    // clear the rest of the state, so settings from an earlier part of the test stay unless they
    // are overwritten.
    auto sounding = [] {
        Snd.VELTNAME = "TEST.RAW";
        Snd.PresLvl = 2;
        Snd.PRS.redim(2);
        Snd.PRS(1) = 1000, Snd.PRS(2) = 500;
        Snd.WindLvl = 2;
        Cfg.ThermoDisplayType = 1;
    };
    // One pressure level and one wind level: nothing, or "No data" on a panel.
    sounding();
    // Lowers both counts after the helper has set them to 2.
    Snd.PresLvl = 1, Snd.WindLvl = 1;
    screen.clearCalls();
    ThermoData("");
    EXPECT_TRUE(Prints().empty());
    // The first call printed nothing, so the record is still empty and needs no clearing. The
    // argument "3" selects a panel, which says that it has no data.
    ThermoData("3");
    ASSERT_EQ(Prints().size(), 1u);
    EXPECT_EQ(Prints()[0].text, "No data");
    // A manual storm motion.
    sounding();
    Snd.StormMode = "MANUAL", Snd.StormMotion = "240/35", Analysis.SRH3km = 150;
    screen.clearCalls();
    ThermoData("");
    const Printed storm = RowOf("Storm: ");
    EXPECT_EQ(storm.text, "Storm: 240/35 Manual");
    // The expected colour goes through the same text form as the recorded one, so the two lose the
    // same digits if the number is long.
    EXPECT_EQ(storm.color, static_cast<long>(std::stod(test::Rec(ResolveColor(12)))));
    // Virtual temperature: ">" after the two parcel-level rows of the main group.
    sounding();
    Pgm.CAPETempBase = 2;
    screen.clearCalls();
    ThermoData("");
    const auto rows = Prints();
    for (const char* label : {"lfcEL Hgt:", "  LFC Hgt:"}) {
        const Printed row = RowOf(label);
        bool marked = false;
        // The mark is a text of its own, nine blanks and ">", printed 2 units below the row's y,
        // so it is searched for by place among the prints and not in the row's text.
        for (const Printed& p : rows)
            if (p.text == std::string(9, ' ') + ">" && p.y == row.y + 2) marked = true;
        EXPECT_TRUE(marked) << label;
    }
    // The CCL row serves as the contrast: its text carries no mark.
    EXPECT_EQ(RowOf("  CCL Hgt:").text.find('>'), std::string::npos);
}

// Two compared soundings: each column ends with the layer thicknesses below its fog rows, the
// first with the layer names, the second with the values and their unit.
TEST_F(AnalysisBoxTest, CompareColumnsEndWithTheThicknesses) {
    LoadNorman();
    if (IsSkipped()) return;
    Cfg.ThermoDisplayType = 1;
    Cfg.ThermoFog = -1;
    Cfg.ThermoUnits_s = "M";
    Snd.VELTNAME = "OUN_2011052212.RAW";
    Modes.CompareMode = -1;
    // CompareFirst stays on for both passes; CompareSecond alone tells which column is drawn.
    PlotState.CompareFirst = -1;
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second column" : "first column");
        PlotState.CompareSecond = second ? -1 : 0;
        screen.clearCalls();
        ThermoData("");
        const auto rows = Prints();
        // Also keeps the subtraction below from wrapping, since size() is unsigned.
        ASSERT_GT(rows.size(), 7u);
        // The seven layers, one row apart, below everything else.
        const std::size_t first = rows.size() - 7;
        for (std::size_t i = 0; i < first; ++i) EXPECT_LT(rows[i].y, rows[first].y) << rows[i].text;
        const Printed& last = rows.back();
        // Seven rows have six steps between them, so 600 means 100 units a row, wider than the 80
        // of the full box.
        EXPECT_EQ(last.y - rows[first].y, 600);
        if (second) {
            // The whole text must match: the second column has four digits and the unit without a
            // layer name, the first has the name and the digits without a unit.
            EXPECT_TRUE(std::regex_match(last.text, std::regex(R"( +\d{4} m)"))) << last.text;
        } else {
            EXPECT_TRUE(std::regex_match(last.text, std::regex(R"(  600-400 mb: +\d{4})"))) << last.text;
        }
    }
}

// The full box of two compared soundings ends each column with the layer thicknesses too, also
// when a "Column2" marker ends the column early.
TEST_F(AnalysisBoxTest, FullBoxCompareColumnsEndWithTheThicknesses) {
    LoadNorman();
    if (IsSkipped()) return;
    Cfg.ThermoUnits_s = "M";
    Modes.CompareMode = -1;
    PlotState.CompareFirst = -1;
    for (const bool column2 : {false, true}) {
        std::vector<Item> items{{"        TT", "", ""}, {"        KI", "", ""}};
        // LI stands after the marker and must not be printed, so the number of rows is the same
        // with and without it.
        if (column2) items.push_back({"Column2", "", ""}), items.push_back({"        LI", "", ""});
        SetItems(items);
        for (const bool second : {false, true}) {
            SCOPED_TRACE(std::string(second ? "second" : "first") + " column" + (column2 ? ", Column2" : ""));
            PlotState.CompareSecond = second ? -1 : 0;
            screen.clearCalls();
            ThermoDatam("");
            const auto rows = Prints();
            // The two headings, the two rows of the first column, then the seven layers below them.
            ASSERT_EQ(rows.size(), 11u);
            const Printed& last = rows.back();
            // Index 3 is the last ordinary row and index 4 the first thickness.
            EXPECT_GT(rows[4].y, rows[3].y);
            // The same wording rule as in the classic box.
            if (second) {
                EXPECT_TRUE(std::regex_match(last.text, std::regex(R"( +\d{4} m)"))) << last.text;
            } else {
                EXPECT_TRUE(std::regex_match(last.text, std::regex(R"(  600-400 mb: +\d{4})"))) << last.text;
            }
        }
    }
}

}  // namespace
}  // namespace velt
