/*
 * Fills the analysis results by hand, runs the whole report through DataLister and checks single
 * lines or cells of what it writes. Report empties the file and the sounding count before each
 * run, and Line and Row pick a text line or the spreadsheet row out of the result, so one test can
 * run many cases. The DumpData switches choose the blocks; other Dump fields choose the units, the
 * height reference and the text or spreadsheet form. Missing values often come out as -999, but
 * some lines write 0 or leave the unit empty, and many cases exist to pin that down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "analysis/EngineState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "output/export/DumpOptions.h"
#include "output/export/HazardIntervals.h"
#include "output/export/ParameterReport.h"
#include "output/export/tests/ReportLines.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

using namespace velt;
using velt::test::Fields;
using velt::test::SplitLines;

namespace {

class ReportItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // With the blocks off, a test turns on just the ones it reads.
        Dump.DumpData2 = Dump.DumpData3 = Dump.DumpData4 = Dump.DumpData5 = 0;
        Dump.DumpData6 = Dump.DumpData7 = Dump.DumpData8 = 0;
        // The elevation separates heights above ground from heights above sea level in the
        // expected lines: 3000 ft AGL becomes 3500 ft MSL.
        Snd.ElevF = 500;
        work = dir.file("TempDump");
    }
    void TearDown() override {
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    static void Reset() {
        Snd = {};
        Analysis = {};
        Words = {};
        Dump = {};
        DumpList = {};
        DumpBlocks = {};
        Pgm = {};
        Engine = {};
        AlertResults = {};
        HazardExport = {};
    }
    // A profile of six levels, 1000 to 400 mb, the 1000-500 mb layer 18504 ft deep.
    static void Profile(float firstPressure = 1000) {
        const float p[] = {firstPressure, 850, 700, 600, 500, 400};
        const float t[] = {20, 12, 2, -6, -14, -25};
        const int32_t z[] = {500, 5000, 10000, 14000, 19004, 24000};
        Snd.PresLvl = 6;
        Snd.PRS.redim(6);
        Snd.TMP.redim(6);
        Snd.DPT.redim(6);
        Analysis.LvlHgt.redim(6);
        Snd.HT.redim(6);
        for (long i = 1; i <= 6; ++i) {
            Snd.PRS(i) = p[i - 1];
            Snd.TMP(i) = t[i - 1];
            Snd.DPT(i) = t[i - 1] - 5;
            // Both arrays get the same heights, since the merged levels are the pressure levels
            // here.
            Analysis.LvlHgt(i) = z[i - 1];
            Snd.HT(i) = z[i - 1];
        }
        Analysis.AllLvl = 6;
        Analysis.Hgt1000mb = 100;
    }
    // DataLister appends and numbers the soundings, so the file and the count both start over.
    // Otherwise a second call in a test would add row 2 to the first report.
    std::string Report() {
        dir.write("TempDump", "");
        DumpList.iDumpNumber = 0;
        DataLister(work);
        return vb::ReadFileBytes(work);
    }
    // The text-form line that starts with the label.
    std::string Line(const std::string& label) {
        // The label must follow the opening quote of the line, and the first match wins. A label
        // that is not found comes back as text, so the failed comparison names it.
        for (const std::string& l : SplitLines(Report()))
            if (l.rfind("\"" + label, 0) == 0) return l;
        return "(no line " + label + ")";
    }
    // Column name to cell of the spreadsheet row (first sounding).
    std::map<std::string, std::string> Row() {
        const auto lines = SplitLines(Report());
        std::map<std::string, std::string> row;
        // Anything but one header and one row gives an empty map, as when the report stopped
        // before writing.
        if (lines.size() != 2) return row;
        const auto names = Fields(lines[0]), cells = Fields(lines[1]);
        // Equal column names would share one entry, so the size of the map counts distinct names.
        for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i) row[names[i]] = cells[i];
        return row;
    }
    test::TempDir dir;
    std::string work;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

TEST_F(ReportItemsTest, LevelLinesConvertTheirHeightsByReference) {
    Dump.DumpData2 = -1;
    // Heights are held in feet, some from the ground and some from sea level, and the expected
    // lines show which. FrzgHgt 3000 becomes 3500 MSL and Ceiling 1200 becomes 1700, so these
    // count from the ground; LCLhgt 2500 becomes 2000 AGL, so it counts from sea level. In metres
    // those 2000 ft are 609.6, written 610, and a mixing height of 4500 ft is 1371.6, written
    // 1372.
    struct Case {
        const char* name;
        std::function<void()> set;
        const char *height, *mode, *label, *line;
    } cases[] = {
        {"no freezing level", [] {}, "F", "MSL", "FRZG Lvl = ", "\"FRZG Lvl = \",-999,\" ft MSL \",-999,\" mb\""},
        {"freezing level above ground to MSL", [] { Analysis.FrzgPrs = 899.6f, Analysis.FrzgHgt = 3000; }, "F",
         "MSL", "FRZG Lvl = ", "\"FRZG Lvl = \",3500,\" ft MSL \",900,\" mb\""},
        {"LCL above sea level to AGL", [] { Analysis.LCLprs = 880, Analysis.LCLhgt = 2500, Analysis.LCLtemp = 11.25f; },
         "F", "AGL", "LCL = ", "\"LCL = \",2000,\" ft AGL \",880,\" mb \",11.3,\"\xb0" "C\""},
        {"LCL in metres", [] { Analysis.LCLprs = 880, Analysis.LCLhgt = 2500, Analysis.LCLtemp = 11.2f; }, "M", "AGL",
         "LCL = ", "\"LCL = \",610,\" m AGL \",880,\" mb \",11.2,\"\xb0" "C\""},
        {"EL missing", [] { Analysis.ELhgt = -999, Analysis.ELprs = 250; }, "F", "MSL", "lfcEL = ",
         "\"lfcEL = \",-999,\" ft MSL \",-999,\" mb \",-999,\"\xb0" "C\""},
        {"no maximum parcel level height", [] { Analysis.CAPEplus = 900, Analysis.CAPEtopPrs = 180; }, "F", "MSL",
         "MPL = ", "\"MPL = \",-999,\" ft MSL \",-999,\" mb \",-999,\"\xb0" "C\""},
        {"ceiling", [] { Analysis.Ceiling = 1200; }, "F", "MSL", "Ceiling = ", "\"Ceiling = \",1700,\" ft MSL \""},
        {"mixing height", [] { Analysis.MixHgt = 4500, Analysis.MixPrs = 850.5f; }, "M", "MSL", "Mixing Height = ",
         "\"Mixing Height = \",1372,\" m MSL \",850,\" mb\""},
    };
    for (const auto& c : cases) {
        // Snd is not cleared with it, which keeps the 500 ft elevation that the conversions need.
        Analysis = {};
        Analysis.MixHgt = -999;
        c.set();
        Dump.DumpHeight_s = c.height;
        Dump.DumpHeightMode_s = c.mode;
        // A missing height blanks the rest of its line: EL shows -999 for the pressure although
        // ELprs is 250. Whole numbers round halves to even, 850.5 to 850, while a temperature of
        // 11.25 goes up to 11.3.
        EXPECT_EQ(Line(c.label), c.line) << c.name;
    }
}

TEST_F(ReportItemsTest, ALevelBeyondAWholeNumberStopsTheReportAfterTheLinesBeforeIt) {
    Dump.DumpData2 = Dump.DumpData3 = -1;
    // Far above 2147483647, the largest 32-bit whole number, so the LCL line cannot be written.
    Analysis.LCLprs = 1e10f;
    prompts.answer(1);
    const auto lines = SplitLines(Report());
    EXPECT_EQ(Words.MSG, "error");
    // The text form is written line by line, so the six lines up to CCL stay in the file. The
    // block switched on by DumpData3 is not reached.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.front().rfind("\"FRZG Lvl = \"", 0), 0u);
    EXPECT_EQ(lines.back().rfind("\"CCL = \"", 0), 0u);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked().at(0).title, "File creation stopped");
}

TEST_F(ReportItemsTest, TheMaximumParcelLevelTakesTheProfileTemperature) {
    Profile();
    Dump.DumpData2 = -1;
    Analysis.CAPEplus = 900;
    Analysis.CAPEtopPrs = 500;
    // This height counts from the ground: 18504 + 500 gives 19004 ft MSL, the height of the 500 mb
    // level in the profile.
    Analysis.MPLhgt = 18504;
    EXPECT_EQ(Line("MPL = "), "\"MPL = \",19004,\" ft MSL \",500,\" mb \",-14,\"\xb0" "C\"");
    // Above the profile GetTEMP answers 9999: written -999.
    Analysis.CAPEtopPrs = 300;
    // The profile ends at 400 mb. Height and pressure come from the analysis and remain; the
    // temperature alone is missing.
    EXPECT_EQ(Line("MPL = "), "\"MPL = \",19004,\" ft MSL \",300,\" mb \",-999,\"\xb0" "C\"");
}

TEST_F(ReportItemsTest, FirstIndicesWriteTheirUnitsAndMissingForms) {
    Dump.DumpData3 = -1;
    // The height unit steers more than heights. With M, water is written in cm, 1.5 x 2.54 = 3.81,
    // and the transport wind in m/s, 24.3 x 0.5144 = 12.5; with F the transport wind is in knots
    // even when the wind setting is M/S. The gusts and the 850 and 500 mb winds follow the wind
    // setting.
    struct Case {
        const char* name;
        std::function<void()> set;
        const char *temp, *wind, *height, *label, *line;
    } cases[] = {
        {"surface dew point", [] { Snd.PresLvl = 1, Snd.DPT.redim(1), Snd.DPT(1) = 21; }, "C", "KNOTS", "F",
         "Surface Dewpoint Temperature = ", "\"Surface Dewpoint Temperature = \",21,\"\xb0" "C\""},
        {"surface dew point in F", [] { Snd.PresLvl = 1, Snd.DPT.redim(1), Snd.DPT(1) = 10; }, "F", "KNOTS", "F",
         "Surface Dewpoint Temperature = ", "\"Surface Dewpoint Temperature = \",50,\"\xb0" "F\""},
        {"missing surface dew point", [] { Snd.PresLvl = 1, Snd.DPT.redim(1), Snd.DPT(1) = 999.9f; }, "C", "KNOTS",
         "F", "Surface Dewpoint Temperature = ", "\"Surface Dewpoint Temperature = \",-999,\"\""},
        {"850 dew point of exactly 0", [] { Analysis.Td850 = 0; }, "C", "KNOTS", "F", "850 Dewpoint Temperature = ",
         "\"850 Dewpoint Temperature = \",-999,\"\""},
        {"850 dew point in F", [] { Analysis.Td850 = 6; }, "F", "KNOTS", "F", "850 Dewpoint Temperature = ",
         "\"850 Dewpoint Temperature = \",42.8,\"\xb0" "F\""},
        {"water in cm", [] { Snd.PresLvl = 1, Snd.DPT.redim(1), Analysis.Water(0) = 1.5f; }, "C", "KNOTS", "M",
         "Water = ", "\"Water = \",3.81,\" cm \""},
        {"no hail", [] {}, "C", "KNOTS", "F", "Hail = ", "\"Hail = \",-999,\" in \""},
        {"gust in m/s", [] { Analysis.T1Gust = 35; }, "C", "M/S", "F", "T1Gust = ", "\"T1Gust = \",18,\" m/s\""},
        {"no gust", [] {}, "C", "KNOTS", "F", "T2Gust = ", "\"T2Gust = \",-999,\" kts\""},
        {"missing SWEAT is 0", [] {}, "C", "KNOTS", "F", "SWEAT = ", "\"SWEAT = \",0"},
        {"missing Craven is 0", [] {}, "C", "KNOTS", "F", "Craven = ", "\"Craven = \",0"},
        {"transport wind in m/s", [] { Analysis.TransportDirM = 235, Analysis.TransportSpdM = 24.3f; }, "C", "KNOTS",
         "M", "Transport Mean Vector = ", "\"Transport Mean Vector = 235/12.5 m/s\""},
        {"transport wind in knots", [] { Analysis.TransportDirM = 235, Analysis.TransportSpdM = 24.3f; }, "C", "M/S",
         "F", "Transport Mean Vector = ", "\"Transport Mean Vector = 235/24.3 kts\""},
        {"no peak transport wind", [] {}, "C", "KNOTS", "F", "Transport Peak Vector = ",
         "\"Transport Peak Vector = -999\""},
        {"850 wind", [] { Analysis.Dir850 = 250, Analysis.Spd850 = 25; }, "C", "M/S", "F", "850 wind speed = ",
         "\"850 wind speed = \",13,\" m/s\""},
        {"no 500 wind", [] { Analysis.Spd500 = 30; }, "C", "KNOTS", "F", "500 wind speed = ",
         "\"500 wind speed = \",-999,\" kts\""},
    };
    // Missing values take different forms. A missing dew point loses its unit too, and at 850 mb a
    // value of exactly 0 counts as missing. Hail and gusts keep the unit after -999, while SWEAT
    // and Craven write 0. The 500 mb wind is missing in spite of its speed of 30, because no
    // direction is set.
    for (const auto& c : cases) {
        // This also drops the elevation from SetUp; none of the lines checked here holds a height.
        Snd = {};
        Analysis = {};
        c.set();
        Dump.DumpTemp_s = c.temp;
        Dump.DumpWind_s = c.wind;
        Dump.DumpHeight_s = c.height;
        EXPECT_EQ(Line(c.label), c.line) << c.name;
    }
}

TEST_F(ReportItemsTest, SecondIndicesStabilityCapeAndStormMotion) {
    Dump.DumpData3 = -1;
    // Several lines are computed from other results. Thompson is KI minus LI, 30 + 3 = 33, and
    // 29.5 + 3 = 32.5 goes to the even 32. CAPE total is 1250.4 - 75.6 = 1174.8, written 1175. MVV
    // is the square root of twice the CAPE, so 2500.8 gives 50. Shear1 turns 40 kts into 20.58 m/s
    // and divides by 6 km, which gives 3.43.
    struct Case {
        const char* name;
        std::function<void()> set;
        const char *wind, *label, *line;
    } cases[] = {
        {"no lifted index", [] { Analysis.LIval = 99999, Analysis.KI = 30; }, "KNOTS", "Lifted Index (LI) = ",
         "\"Lifted Index (LI) = \",-999"},
        {"Thompson without LI", [] { Analysis.LIval = 99999, Analysis.KI = 30; }, "KNOTS", "Thompson Index (TI) = ",
         "\"Thompson Index (TI) = \",-999"},
        {"Thompson", [] { Analysis.LIval = -3, Analysis.KI = 30; }, "KNOTS", "Thompson Index (TI) = ",
         "\"Thompson Index (TI) = \",33"},
        {"Thompson halves to even", [] { Analysis.LIval = -3, Analysis.KI = 29.5f; }, "KNOTS",
         "Thompson Index (TI) = ", "\"Thompson Index (TI) = \",32"},
        {"CAPE total", [] { Analysis.CAPEplus = 1250.4f, Analysis.CINval = -75.6f; }, "KNOTS", "CAPE total = ",
         "\"CAPE total = \",1175,\" J/kg\""},
        {"CAPE+", [] { Analysis.CAPEplus = 1250.4f, Analysis.CINval = -75.6f; }, "KNOTS", "CAPE+ only = ",
         "\"CAPE+ only = \",1250,\" J/kg\""},
        {"CIN", [] { Analysis.CAPEplus = 1250.4f, Analysis.CINval = -75.6f; }, "KNOTS", "CIN total =  ",
         "\"CIN total =  \",-76,\" J/kg\""},
        {"CAPE of the low layer", [] { Analysis.CAPEplus = 100, Analysis.CAPExkm = 55.5f; }, "KNOTS", "CAPE 0-",
         "\"CAPE 0-3km = \",56,\" J/kg\""},
        {"no CAPE", [] { Analysis.CINval = -40; }, "KNOTS", "CIN total =  ", "\"CIN total =  \",-999,\" J/kg\""},
        {"MVV", [] { Analysis.CAPEplus = 1250.4f; }, "KNOTS", "MVV = ", "\"MVV = \",50,\" m/s\""},
        {"no MVV", [] {}, "KNOTS", "MVV = ", "\"MVV = \",-999,\" m/s\""},
        {"NCAPE", [] { Analysis.CAPEplus = 1, Analysis.NCAPE = 0.237f; }, "KNOTS", "NCAPE = ", "\"NCAPE = \",.24"},
        {"storm motion in m/s", [] { Snd.WindLvl = 5, Analysis.SRH3km = 150, Snd.StormMotion = "240/25"; }, "M/S",
         "Storm motion = ", "\"Storm motion = \",\"240/12.9\",\" m/s\""},
        {"storm motion in knots", [] { Snd.WindLvl = 5, Analysis.SRH3km = 150, Snd.StormMotion = "240/25"; }, "KNOTS",
         "Storm motion = ", "\"Storm motion = \",\"240/25\",\" kts\""},
        {"manual, no helicity", [] { Snd.WindLvl = 5, Snd.StormMode = "MANUAL", Snd.StormMotion = "240/25"; },
         "KNOTS", "Storm motion = ", "\"Storm motion = \",\"\",\" Manual\""},
        {"one wind level", [] { Snd.WindLvl = 1, Analysis.SRH3km = 150, Snd.StormMotion = "240/25"; }, "KNOTS",
         "Storm motion = ", "\"Storm motion = \",\"\",\"\""},
        {"helicity", [] { Analysis.SRH3km = 150.5f, Analysis.SRH1km = 80.4f; }, "KNOTS", "s-rH = ",
         "\"s-rH = \",151,\" 0-3km\""},
        {"BRN shear rounded twice", [] { Snd.WindLvl = 3, Analysis.BRNshear = 42.5f; }, "KNOTS", "BRN Shear = ",
         "\"BRN Shear = \",42,\" m2/s2\""},
        {"shear per km", [] { Snd.WindLvl = 3, Analysis.ShearLyr1 = 40; }, "KNOTS", "Shear1 ",
         "\"Shear1 6km = \",3.43"},
        {"shear of one wind level", [] { Snd.WindLvl = 1, Analysis.ShearLyr1 = 40; }, "KNOTS", "Shear1 ",
         "\"Shear1 6km = \",-999"},
        {"no 6 km wind", [] { Snd.WindLvl = 3, Analysis.Shear06 = 999; }, "KNOTS", "BWD6km = ", "\"BWD6km = \",-999"},
        {"effective helicity off", [] { Analysis.EffSRH = 120; }, "KNOTS", "ESRH = ", "\"ESRH = \",-999"},
        {"effective helicity on", [] { Analysis.EffSRH = 120, Pgm.EffectiveSRHflag = -1; }, "KNOTS", "ESRH = ",
         "\"ESRH = \",120"},
        {"convective temperature", [] { Analysis.CCLprs = 800, Analysis.ConvTemp = 28.25f; }, "KNOTS",
         "Convective Temp (Tc) = ", "\"Convective Temp (Tc) = \",28.3,\"\xb0" "C\""},
    };
    // Some values depend on others. CIN is -999 without CAPE although CINval is -40, Thompson
    // needs a lifted index other than the missing 99999, and ESRH needs its flag in Pgm. The storm
    // motion stays blank with a single wind level, and in the manual case without helicity. Halves
    // differ too: helicity 150.5 goes up to 151, but BRN shear 42.5 goes down to 42.
    for (const auto& c : cases) {
        Snd = {};
        Analysis = {};
        // Cleared as well, or the effective helicity flag of one case would carry over into the
        // next.
        Pgm = {};
        c.set();
        Dump.DumpWind_s = c.wind;
        EXPECT_EQ(Line(c.label), c.line) << c.name;
    }
}

TEST_F(ReportItemsTest, TheHailCapeLineFollowsItsSetting) {
    Dump.DumpData3 = -1;
    Analysis.CAPEplus = 2000;
    Analysis.HailCAPE = 420.4f;
    // Engine stands at its defaults here, which have the hail CAPE switched on.
    EXPECT_EQ(Line("CAPE Hail =  "), "\"CAPE Hail =  \",420,\" J/kg\"");
    Engine.CAPEhailFlag = 0;
    // Switched off, the text form drops the line altogether, while the spreadsheet keeps the
    // column and fills it with -999, so the columns after it do not move.
    EXPECT_EQ(Report().find("CAPE Hail"), std::string::npos);
    Dump.DumpFormat_s = "Spreadsheet";
    // Looking up a column that is not there would give an empty string, so -999 also proves that
    // the column exists.
    EXPECT_EQ(Row()["CAPE Hail (J/kg)"], "-999");
    Engine.CAPEhailFlag = -1;
    EXPECT_EQ(Row()["CAPE Hail (J/kg)"], "420");
}

TEST_F(ReportItemsTest, TheSpreadsheetRowHoldsEveryBlocksColumns) {
    Profile();
    // Back to the defaults, which turn on the data blocks that SetUp had switched off.
    Dump = {};
    Dump.DumpData7 = 0;  // text lines only
    Dump.DumpFormat_s = "Spreadsheet";
    Dump.DumpWind_s = "M/S";
    Snd.WindLvl = 5;
    Analysis.SRH3km = 150;
    Snd.StormMotion = "240/25";
    // The tropopause is a level number, so its three cells come from level 5 of the profile: 19004
    // ft, 500 mb and -14 degrees.
    Analysis.TropoLvl = 5;
    auto row = Row();
    EXPECT_EQ(row.size(), 126u);
    EXPECT_EQ(row["Storm motion (deg)"], "240");
    EXPECT_EQ(row["Storm motion (m/s)"], "12.9");
    EXPECT_EQ(row["TransportM"], "-999");
    // 18504 ft x 0.3048, written without rounding.
    EXPECT_EQ(row["1000-500 (m)"], "5640.0192");
    EXPECT_EQ(row["Trop (ft)"], "19004");
    EXPECT_EQ(row["Trop (mb)"], "500");
    EXPECT_EQ(row["Trop (C)"], "-14");
    EXPECT_EQ(row["LCL (C)"], "-999");
    EXPECT_EQ(row["Fog Point (C)"], "-999");

    // Without analysis levels the thickness block is left out.
    Analysis.AllLvl = 0;
    // The block accounts for 126 - 105 = 21 columns.
    EXPECT_EQ(Row().size(), 105u);
    Analysis.AllLvl = 6;

    // The hazards between the fog values and the tropopause: 3 x 18 columns by default.
    Dump.DumpCAT = Dump.DumpIce = Dump.DumpBolt = -1;
    // Profile does not size these arrays, and the three preparations work on them for all six
    // merged levels.
    Analysis.CATcat_s.redim(6);
    Analysis.BOLTcat_s.redim(6);
    Analysis.AllTMP.redim(6);
    Analysis.AllDPT.redim(6);
    Analysis.PTtoAll.redim(6);
    Pgm.IceType = 2;
    Analysis.IceLvl.redim(6);
    dir.write("TempDump", "");
    DumpList.iDumpNumber = 0;
    DataLister(work);
    // Read as ordered fields, because the map that Row returns would lose the order of the
    // columns.
    const auto lines = SplitLines(vb::ReadFileBytes(work));
    ASSERT_EQ(lines.size(), 2u);
    const auto names = Fields(lines[0]);
    ASSERT_EQ(names.size(), 180u);
    EXPECT_EQ(Fields(lines[1]).size(), 180u);
    const std::vector<std::string> tail(names.end() - 4, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"BOLT_9500", "Trop (ft)", "Trop (mb)", "Trop (C)"}));
    // Without hazards the three tropopause columns start at index 123, counted from 0. The hazards
    // push in before them, so the first one takes that place.
    EXPECT_EQ(names[126 - 3], "CAT_1000");

    // A 250 ft step needs 234 columns: the report stops before its header row.
    Dump.DumpInterval = 250;
    // In batch mode the stop asks nothing, so no answer is queued, and the message goes to
    // StoredError.
    AlertResults.BatchRun = -1;
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_NE(Words.StoredError.find("parameter(s) exceed expected program limits."), std::string::npos);
}

TEST_F(ReportItemsTest, HazardColumnsRunFromTheBaseBelowTheTop) {
    Profile();
    Dump.DumpFormat_s = "Spreadsheet";
    Dump.DumpCAT = -1;
    Dump.DumpBase = 0;
    // The top counts in thousands of feet: 2 stands for 2000 ft, which is itself left out, so the
    // last column starts at 1750.
    Dump.DumpTop = 2;
    Dump.DumpInterval = 250;
    Analysis.CATcat_s.redim(6);
    Analysis.CATcat_s(1) = "LGT";  // 500 ft
    Analysis.CATcat_s(2) = "MDT";  // 5000 ft
    const auto lines = SplitLines(Report());
    ASSERT_EQ(lines.size(), 2u);
    const auto names = Fields(lines[0]);
    // Skips the seven sounding columns; with the data blocks off, the hazards follow directly.
    const std::vector<std::string> cat(names.begin() + 7, names.end());
    EXPECT_EQ(cat, (std::vector<std::string>{"CAT_0", "CAT_250", "CAT_500", "CAT_750", "CAT_1000", "CAT_1250",
                                             "CAT_1500", "CAT_1750"}));
    // Below 250 ft no level lies under the interval; from 750 ft up the interval lies between
    // the levels at 500 and 5000 ft.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 16), ",0,1,1,3,3,3,3,3");
}

TEST_F(ReportItemsTest, ThicknessLayers) {
    Dump.DumpData6 = -1;
    Profile();
    const std::string l = Line("Thickness 1000-500 mb = ");
    // The last number is the temperature change over the thickness: from 20 to -14 degrees is -34
    // over 5.64 km, or -6.03, written -6. From 850 to 700 mb it is -10 over 1.524 km, written
    // -6.6.
    EXPECT_EQ(l, "\"Thickness 1000-500 mb = \",5640.0192,\" m \",18504,\" ft \",-6,\" \xb0" "C/km\"");
    EXPECT_EQ(Line("Thickness 850-700 mb = "), "\"Thickness 850-700 mb = \",1524,\" m \",5000,\" ft \",-6.6,\" \xb0" "C/km\"");
    // Above the profile: nothing to measure.
    Snd.PresLvl = 4;
    // With four levels the profile ends at 600 mb. The arrays still hold the 400 mb values, but
    // the level count keeps them out.
    EXPECT_EQ(Line("Thickness 600-400 mb = "), "\"Thickness 600-400 mb = \",-999,\" m \",-999,\" ft \",-999,\" \xb0" "C/km\"");

    // A station above 1000 mb: the 1000 mb layers keep their thickness but no lapse rate.
    Profile(980);
    // There is one line for each of seven layers, and the three that start at 1000 mb come first.
    // Field 1 is the thickness in metres and field 5 the lapse rate.
    const auto lines = SplitLines(Report());
    ASSERT_EQ(lines.size(), 7u);
    for (int i = 0; i < 3; ++i) {
        const auto f = Fields(lines[static_cast<std::size_t>(i)]);
        ASSERT_EQ(f.size(), 7u);
        EXPECT_NE(f[1], "-999") << lines[i];
        EXPECT_EQ(f[5], "-999") << lines[i];
    }
    // The fourth layer does not start at 1000 mb, so its lapse rate is still there.
    EXPECT_NE(Fields(lines[3])[5], "-999");
}

TEST_F(ReportItemsTest, InversionLines) {
    Dump.DumpData7 = -1;
    // The heading is written with a count of 0 even when the inversion array has not been sized.
    EXPECT_EQ(Report(), "0,\"Inversion layers follow . . .\"\r\n");
    auto& x = Analysis.XInversions;
    x.redim(10, 6);
    // Element (0, 0) holds the count and the rows start at 1. Columns 1 and 5 are the two
    // pressures, and column 3 is the type.
    x(0, 0) = 3;
    // The pressures round halves to even: 912.5 goes down to 912 and 701.5 up to 702. Types 1 and
    // 2 have names of their own, and 4 is written as Unknown.
    const float rows[][3] = {{912.5f, 940, 1}, {701.5f, 720.4f, 2}, {300, 310, 4}};
    for (long i = 1; i <= 3; ++i) {
        x(i, 1) = rows[i - 1][0];
        x(i, 5) = rows[i - 1][1];
        x(i, 3) = rows[i - 1][2];
    }
    x(4, 1) = 200;  // stale row beyond the count
    EXPECT_EQ(Report(),
              "3,\"Inversion layers follow . . .\"\r\n"
              "\"Inversion: \",912,\" to \",940,\" mb\",\"Radiation\"\r\n"
              "\"Inversion: \",702,\" to \",720,\" mb\",\"Frontal\"\r\n"
              "\"Inversion: \",300,\" to \",310,\" mb\",\"Unknown\"\r\n");
}

TEST_F(ReportItemsTest, TropopauseLines) {
    Dump.DumpData8 = -1;
    EXPECT_EQ(Report(), "0,\"Tropopause levels follow . . .\"\r\n");
    Snd.PresLvl = 20;
    Snd.PRS.redim(20);
    Snd.TMP.redim(20);
    Analysis.LvlHgt.redim(20);
    // Level 20 alone is filled, since the tropopause index picks the level that is written.
    Snd.PRS(20) = 227.3f;
    Snd.TMP(20) = -56.5f;
    Analysis.LvlHgt(20) = 36000;
    Analysis.TropoLvl = 20;
    struct Case {
        const char *height, *mode, *temp, *wind, *line;
    } cases[] = {
        {"F", "AGL", "C", "KNOTS", "\"Tropopause #1 = \",35500,\" ft AGL \",227.3,\" mb\",-56.5,\"\xb0" "C\",\"-999\",\"kts\""},
        {"M", "AGL", "F", "M/S", "\"Tropopause #1 = \",10820,\" m AGL \",227.3,\" mb\",-69.7,\"\xb0" "F\",\"-999\",\"m/s\""},
        {"F", "MSL", "C", "KNOTS", "\"Tropopause #1 = \",36000,\" ft MSL \",227.3,\" mb\",-56.5,\"\xb0" "C\",\"-999\",\"kts\""},
    };
    // LvlHgt counts from sea level: 36000 less the 500 ft elevation is 35500 ft AGL, or 10820 m.
    // The pressure keeps its tenth, and -56.5 C becomes -69.7 F. The wind is missing throughout
    // and is written as -999 in quotes, still followed by its unit.
    for (const auto& c : cases) {
        Dump.DumpHeight_s = c.height;
        Dump.DumpHeightMode_s = c.mode;
        Dump.DumpTemp_s = c.temp;
        Dump.DumpWind_s = c.wind;
        EXPECT_EQ(Report(), std::string("1,\"Tropopause levels follow . . .\"\r\n") + c.line + "\r\n");
    }
    // A second tropopause without a first: the first line keeps its nine fields.
    Dump = {};
    // DumpData8 is absent from this list because its default is already on. The units also return
    // to their defaults: feet MSL, Celsius and knots.
    Dump.DumpData2 = Dump.DumpData3 = Dump.DumpData4 = Dump.DumpData5 = Dump.DumpData6 = Dump.DumpData7 = 0;
    Analysis.TropoLvl = 0;
    Analysis.TropoLvl2 = 20;
    // The heading gives the number of the last tropopause, 2, and not how many were found.
    EXPECT_EQ(Report(), "2,\"Tropopause levels follow . . .\"\r\n"
                        "\"Tropopause #1 = \",-999,\" ft MSL \",-999,\" mb\",-999,\"\xb0" "C\",\"-999\",\"kts\"\r\n"
                        "\"Tropopause #2 = \",36000,\" ft MSL \",227.3,\" mb\",-56.5,\"\xb0" "C\",\"-999\",\"kts\"\r\n");
}

TEST_F(ReportItemsTest, FogAndEuropeanLines) {
    Dump.DumpData4 = Dump.DumpData5 = -1;
    Dump.DumpTemp_s = "F";
    Analysis.FogPoint = 10;
    Analysis.FogFSI = 31.25f;
    // Both 9999 here and the -1000 below stand outside the valid values and are written as -999,
    // as is the fog threat, which is not set at all.
    Analysis.KOval = 9999;
    Analysis.SumTT = -1000;
    Analysis.BoydenIdx = 94.44f;
    // The European indices come before the fog lines. Tenths are rounded, 94.44 to 94.4 and 31.25
    // up to 31.3, and the fog point of 10 C is written as 50 F.
    EXPECT_EQ(Report(), "\"Boyden = \",94.4\r\n\"S{TT} = \",-999\r\n\"KO = \",-999\r\n"
                        "\"Fog FSI = \",31.3\r\n\"Fog Threat = \",-999\r\n\"Fog Point = \",50,\"\xb0" "F\"\r\n");
    Analysis.FogPoint = -999;
    // A missing fog point is not converted to Fahrenheit: -999 stays as it is, and the unit is
    // left empty.
    EXPECT_EQ(Line("Fog Point = "), "\"Fog Point = \",-999,\"\"");
}

}  // namespace
