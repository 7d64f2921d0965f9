// The advanced export's logic: the parameter catalogue and its defaults, the conversions of
// the record writer, records of small fixtures, the two settings files and the run's
// bookkeeping over soundings that a stand-in open road delivers.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "analysis/AnalysisHooks.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/LongAscents.h"
#include "analysis/tests/NormanProfile.h"
#include "core/DateTexts.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "mainwindow/EncodeCommands.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/GoldenFile.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/LayerProfiles.h"
#include "output/export/AdvancedExport.h"
#include "output/export/HazardIntervals.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelTimes.h"
#include "sounding/SoundingIndex.h"

using namespace velt;
using namespace velt::xport;

namespace {

// Splits at CR LF pairs; a lone line feed stays inside its line. Empty lines are kept, so
// "a\r\n\r\nb" gives three entries, while a final CR LF adds no empty one.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(bytes.substr(start, end - start));
    // A last line without its line end is still returned, so text cut off in the middle shows up
    // in the comparisons instead of vanishing.
    if (start < bytes.size()) out.push_back(bytes.substr(start));
    return out;
}

// Gives each test cleared program globals, a temporary folder for every path it sets, and the
// loaded parameter catalogue. Message boxes go to `prompts`, which replays the queued answers and
// records what was asked, so a test can check both that a box came and that none did.
class AdvancedExport : public ::testing::Test {
protected:
    // The order matters: Reset clears Paths and XL, so the folders and the catalogue have to be
    // set after it.
    void SetUp() override {
        Reset();
        Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveD = dir.path() + "/";
        Paths.DriveDump = dir.path() + "/";
        Paths.SettingsWritable = -1;
        LoadParameterList();
    }
    // The program state is global and outlives the fixture object, so it is cleared here too;
    // otherwise later tests in the same process would start with this one's values.
    void TearDown() override { Reset(); }
    static void Reset() {
        XL = {};
        XW = {};
        Snd = {};
        Analysis = {};
        Index = {};
        Words = {};
        Modes = {};
        Paths = {};
        Pgm = {};
        Sys = {};
        EncoderOpen = {};
    }
    // Selects the entries with their catalogue defaults, then the changes given.
    static void Select(const std::vector<std::string>& names) {
        // Entries are numbered from 1, so the count is raised before it serves as the index.
        // FindData receives the slots themselves and fills kind, label, units, mode, decimals and
        // options reference in place.
        auto& s = XL.Sel;
        s.NumSelected = 0;
        for (const auto& n : names) {
            const long e = ++s.NumSelected;
            s.SelName(e) = n;
            FindData(n, s.SelKind(e), s.SelLabel(e), s.SelUnits(e), s.SelMode(e), s.SelDecimals(e), s.SelOptionsRef(e));
        }
    }
    // The record of the loaded fixture as a CSV spreadsheet: header row and the sounding's row.
    static std::vector<std::string> Record() {
        // Sets the form and puts the counter back to 0, which makes the next record the first of a
        // run. The header row comes with the first record only, so the result has two lines:
        // labels, then values.
        XL.Set.ExportType = "Spreadsheet";
        XL.Set.SheetFormat = "CSV";
        XL.SoundingCounter = 0;
        std::string out;
        DataExporter(out);
        return Lines(out);
    }
    // A small fixture: two pressure levels, two wind levels, merged levels present.
    static void TwoLevels() {
        // Nothing is analysed here. The tests put the analysis values they need straight into
        // `Analysis`, so a value not set stays at its cleared default.
        Snd.PresLvl = 2;
        Snd.WindLvl = 2;
        Snd.PRS.redim(2);
        Snd.TMP.redim(2);
        Snd.DPT.redim(2);
        Snd.PRS(1) = 1000;
        Snd.PRS(2) = 500;
        Snd.TMP(1) = 20;
        Snd.TMP(2) = -10;
        Snd.HGT.redim(2);
        Snd.DIR.redim(2);
        Snd.SPD.redim(2);
        // A merged level count above 0 lets the profile rows be evaluated; with 0 they come out as
        // missing, as the test of a sounding without merged levels shows.
        Analysis.AllLvl = 3;
        Analysis.LvlHgt.redim(2);
        // The comma and the hyphen are there for the cleaning step, which has to turn this line
        // into "KAAA 12Z 15 Jan 2019 test run".
        Snd.VELTINFO = "KAAA 12Z 15 Jan 2019, test - run";
        Snd.VELTNAME = "KAAA.RAW";
    }
    test::TempDir dir;
    // Declared before `scope`, which refers to it: members are destroyed in reverse order, so the
    // redirection ends while the prompts still exist.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

// The entries put into slots 4 and 265 beforehand show that loading the catalogue also wipes an
// earlier selection, up to the last slot.
TEST_F(AdvancedExport, TheCatalogueHoldsItsSlotsInOrderAndEmptiesTheSelection) {
    XL.Sel.SelName(4) = "Lifted Index";
    XL.Sel.SelKind(265) = "NU";
    LoadParameterList();
    EXPECT_EQ(XL.NumParams, 265);
    const struct {
        long slot;
        const char* name;
    } slots[] = {{0, ""}, {1, " Record #"}, {13, "100 mb Temperature"}, {72, "1000 mb Wind Speed"},
                 {86, "1000-850 Thickness"}, {87, "Boyden Thunderstorm Index"}, {265, "WindEx (microburst gust)"}};
    for (const auto& s : slots) EXPECT_EQ(XL.ParamNames(s.slot), s.name) << s.slot;
    // A set drops duplicates, so 265 distinct names prove that no name occurs twice. Lookups go by
    // name, and a repeated one could not be told apart.
    std::set<std::string> distinct;
    for (long i = 1; i <= 265; ++i) distinct.insert(XL.ParamNames(i));
    EXPECT_EQ(distinct.size(), 265u);
    for (const auto* list : {&XL.Sel.SelKind, &XL.Sel.SelName, &XL.Sel.SelLabel, &XL.Sel.SelUnits, &XL.Sel.SelMode,
                             &XL.Sel.SelDecimals, &XL.Sel.SelOptionsRef}) {
        EXPECT_EQ(list->ubound(), 265);
        // Slot 0 is checked along with the rest: the lists start at index 0 although entries are
        // counted from 1.
        for (long i = 0; i <= 265; ++i) EXPECT_EQ((*list)(i), "");
    }
}

// The long name is the key, including a leading blank as in " Record #". An empty expected text
// means that the entry has no such setting, and it must be assigned as empty.
TEST_F(AdvancedExport, FindDataGivesEachEntrysDefaults) {
    const struct {
        const char *name, *kind, *label, *units, *mode, *decimals, *ref;
    } cases[] = {
        {" Record #", "  ", "#", "", "", "", ""},
        {"Wet-bulb Zero Height", "HT", "WBZ Hgt", "ft", "MSL", "1", ""},
        {"LCL Height", "HT", "LCL Hgt", "ft", "AGL", "1", ""},
        {"700 mb Height", "HT", "700 Hgt", "m", "AGL", "1", ""},
        {"LFC-LCL Thickness", "HH", "LFC-LCL", "m", "", "1", ""},
        {"850-500 Thickness", "HH", "850-500 Thk", "ft", "", "1", ""},
        {"850-500 Lapse Rate", "NU", "850-500 LR", "C/km", "", ".1", ""},
        {"Waterspout2 Index SWI", "  ", "Waterspout2", "", "", ".1", ""},
        {"Waterspout1 Index Charleston", "  ", "Waterspout1", "", "", "", ""},
        {"Ventilation Index", "VI", "Vent Index", "m\xB2/s", "", "", ""},
        {"Vorticity Generation Parameter", "NU", "VGP", "", "", ".001", "F9.2"},
        {"Bulk Richardson Number Shear", "NU", "BRN Shr", "m\xB2/s\xB2", "", ".1", ""},
        {"Wind Shear Layer #2", "NU", "Shear #2", "/10\xB3/s", "", ".01", "ThermoList,Parameter Display Listing"},
        {"CAPE Layer", "NU", "CAPE Layer", "J/kg", "", "1", "F9.3,CAPE Depth"},
        {"DCIN (DCAPE CIN)", "NU", "DCIN", "J/kg", "", "1", "F9.3,DCAPE && Depth"},
        {"Total Totals", "NU", "TT", "", "", ".1", "F9.2,Desert Mode"},
        {" Latitude Value", "PM", "Lat", "", "|x|", ".01", ""},
        {"Fog~Radiation", "TX", "Fog~Radiat", "%", "", "", ""},
        {"Integrated Water Vapor", "LN", "IWV", "cm", "", ".001", ""},
        {"Bulk Wind Shear (6 km)", "FF", "BWD6km", "m/s", "", ".1", ""},
        {"PBL:Heffter Prs", "NU", "PBL Heff' Prs", "mb", "", "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string kind, label, units, mode, decimals, ref;
        FindData(c.name, kind, label, units, mode, decimals, ref);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(label, c.label);
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(decimals, c.decimals);
        EXPECT_EQ(ref, c.ref);
    }
    // None of the names above may raise the "Problem Parameter" box; a misspelt catalogue name
    // would show here as well as in its fields.
    EXPECT_TRUE(prompts.asked().empty());
}

// A missing leading blank, a label used as a name and a different letter case all count as
// unknown. Scalar entries differ from the others in that label and units come from the loaded
// sounding.
TEST_F(AdvancedExport, FindDataKnowsOnlyExactLongNamesAndTakesScalarsFromTheSounding) {
    for (const char* name : {"Record #", "FRZG Lvl Prs", "lifted index"}) {
        std::string kind = "k", label = "l", units = "u", mode = "m", decimals = "d", ref = "r";
        prompts.clear();
        // The answer has to be queued before the call, since the lookup shows its box while it
        // runs.
        prompts.answer(platform::answer::OK);
        FindData(name, kind, label, units, mode, decimals, ref);
        // Each output started with a letter of its own, so the joined text "klumdr" shows that an
        // unknown name leaves all six untouched.
        EXPECT_EQ(kind + label + units + mode + decimals + ref, "klumdr");
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, std::string("Problem Parameter = ") + name + " in FindData.");
        EXPECT_EQ(prompts.asked()[0].title, "Export Data Problem");
    }
    // The unit is the part in front of the '@': "ft@ceilometer" gives "ft" and "@mb" gives
    // nothing. Scalar 3 is left unset, and its empty texts must still replace the "x" the outputs
    // start with.
    Snd.ScalarName(1) = "Cloud base";
    Snd.ScalarUnit(1) = "ft@ceilometer";
    Snd.ScalarName(2) = "Pressure";
    Snd.ScalarUnit(2) = "@mb";
    Snd.ScalarName(4) = "Count";
    Snd.ScalarUnit(4) = "ft";
    const struct {
        const char *name, *label, *units;
    } cases[] = {{"Scalar Data #1", "Cloud base", "ft"}, {"Scalar Data #2", "Pressure", ""},
                 {"Scalar Data #3", "", ""}, {"Scalar Data #4", "Count", ""}};
    for (const auto& c : cases) {
        std::string kind, label = "x", units = "x", mode, decimals, ref;
        FindData(c.name, kind, label, units, mode, decimals, ref);
        EXPECT_EQ(kind, "  ") << c.name;
        EXPECT_EQ(label, c.label) << c.name;
        EXPECT_EQ(units, c.units) << c.name;
    }
}

TEST_F(AdvancedExport, TheConversionStepsScaleAndRound) {
    Snd.ElevF = 500;
    const struct {
        const char* what;
        Converted got;
        double want;
    } cases[] = {
        {"10 kt mph .1", Speeder(10, "mph", ".1"), 11.5},
        {"10 kt m/s .01", Speeder(10, "m/s", ".01"), 5.14},
        {"1000 ft AGL as m MSL", AglMsl(1000, "m", "MSL", "1"), 457},
        {"1000 ft AGL as ft AGL", AglMsl(1000, "ft", "AGL", "1"), 1000},
        {"2.5 whole", DeciMake(2.5, "1"), 2},
        {"3.5 whole", DeciMake(3.5, "1"), 4},
        {"0.25 to .1", DeciMake(0.25, ".1"), 0.3},
        {"12.30 to .01", DeciMake(12.3, ".01"), 12.3},
        {"20 C in F", DegreesCF(20, "F", ".1"), 68},
        {"1 in as cm", Lengths(1, "cm", ".01"), 2.54},
        {"vent index in Kt-Ft", VentIdx(1000, "Kt-Ft"), 6377},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.got.value, c.want) << c.what;
        EXPECT_FALSE(c.got.failed) << c.what;
    }
    // North is exported as 0 rather than 360, and the direction comes out whole.
    EXPECT_EQ(DirectionForExport(360), 0);
    EXPECT_EQ(DirectionForExport(270.5), 270);
    EXPECT_TRUE(prompts.asked().empty());
}

// A step that does not know its units word or decimals text asks once, sets `failed` and returns
// the value as it stood before that step. In the last case the conversion to m/s has already
// succeeded, so 5.14444 is kept rather than 10, and the title names the rounding step.
TEST_F(AdvancedExport, AnUnknownUnitsWordOrDecimalsTextWarnsAndKeepsTheValueBeforeTheStep) {
    const struct {
        const char* what;
        // Held as a function because the step shows a box: it must run after the answer has been
        // queued, not while the table is built.
        std::function<Converted()> step;
        double kept;
        const char* title;
    } cases[] = {
        {"temperature in K", [] { return DegreesCF(12.5, "K", ".1"); }, 12.5, "DataExporter/DegreesCF Gsub"},
        {"speed in km/h", [] { return Speeder(10, "km/h", "1"); }, 10, "DataExporter/Speeder Gsub"},
        {"length in mm", [] { return Lengths(2, "mm", ".1"); }, 2, "DataExporter/Lengths Gsub"},
        {"vent index in ft", [] { return VentIdx(900, "ft"); }, 900, "DataExporter/VentIdx"},
        {"five decimals", [] { return Speeder(10, "m/s", ".00001"); }, 5.14444, "DataExporter/DeciMake Gsub"},
    };
    for (const auto& c : cases) {
        prompts.clear();
        prompts.answer(platform::answer::OK);
        const Converted got = c.step();
        EXPECT_TRUE(got.failed) << c.what;
        EXPECT_NEAR(got.value, c.kept, 1e-9) << c.what;
        ASSERT_EQ(prompts.asked().size(), 1u) << c.what;
        EXPECT_EQ(prompts.asked()[0].title, c.title);
        // A search backwards from position 0 can match only at the very start, so this checks the
        // beginning of the text and leaves the rest open.
        EXPECT_EQ(prompts.asked()[0].text.rfind("Problem value = ", 0), 0u) << prompts.asked()[0].text;
    }
}

// With an offset of -5 hours 12:00 becomes 07:00, and 03:00 becomes 22:00 of the day before, so
// the date has to move with the time. Cutting "DTG:" leaves the leading blank, and a trailing one
// is added.
TEST_F(AdvancedExport, TheDateTimeRowsCutTheMarkerAndTheLocalRowAddsTheOffset) {
    EXPECT_EQ(DateTimeText("DTG: 2019-01-12 12:00:00", false), " 2019-01-12 12:00:00 ");
    Pgm.UTCoffset = -5;
    EXPECT_EQ(DateTimeText("DTG: 2019-01-12 12:00:00", true), " 2019-01-12 07:00:00 ");
    EXPECT_EQ(DateTimeText("DTG: 2019-01-12 03:00:00", true), " 2019-01-11 22:00:00 ");
    // A text that is no date throws in the local form, because the offset can be added only to a
    // real date. The record writer turns such an error into its stop message.
    EXPECT_THROW(DateTimeText("05/1200Z", true), vb::RuntimeError);
    // For "RAW" the comma and the separate hyphen go and single blanks remain; for "CODED" the
    // word "at" and the blanks inside the date go as well.
    EXPECT_EQ(CleanInfo("72357 OUN Norman, OK - 12Z 15 Jan 2019", "RAW"), "72357 OUN Norman OK 12Z 15 Jan 2019");
    EXPECT_EQ(CleanInfo("TTAA at 12Z 15 Jan 2019", "CODED"), "TTAA12Z 15Jan2019");
}

// Each case sets one source value, exports a record with a single column and compares the whole
// row, so the expected text includes the quotes of text cells. Heights show the chain of steps:
// 36000 ft above sea level is 10973 m, or 35500 ft above a station at 500 ft.
TEST_F(AdvancedExport, RecordValuesFollowTheirSourcesMarkersAndSteps) {
    TwoLevels();
    Snd.ElevF = 500;
    const struct {
        const char* what;
        std::vector<std::string> entry;  // name, units, mode, decimals (empty: the default)
        // Runs inside the loop after `Analysis` has been cleared; values set while the table is
        // built would be lost.
        std::function<void()> set;
        const char* cell;
    } cases[] = {
        {"lifted index stays whole", {"Lifted Index", "", "", ".1"}, [] { Analysis.LIval = -3; }, "-3"},
        {"lifted index missing", {"Lifted Index"}, [] { Analysis.LIval = 99999; }, "-999"},
        {"theta-e deficit not in F", {"Delta Theta-e", "F"}, [] { Analysis.DeltaEPT = 12.25f; }, "12.3"},
        {"850 dew point 0 is missing", {"850 mb Dewpoint"}, [] { Analysis.Td850 = 0; }, "-999"},
        {"850 dew point", {"850 mb Dewpoint", "F"}, [] { Analysis.Td850 = -10; }, "14"},
        {"maximum wind from 360", {"Maximum Wind - Dir"}, [] {
             Analysis.MaxWindLvl = 2;
             Analysis.LvlDir.redim(3);
             Analysis.LvlDir(2) = 360;
         }, "\"0\""},
        {"mean depression in F", {"Surface-750 Mean DPD", "F", "", "1"}, [] { Analysis.MeanDPD = 5; }, "9"},
        {"mean depression in C", {"Surface-750 Mean DPD", "C"}, [] { Analysis.MeanDPD = 5; }, "5"},
        {"tropopause in metres above sea level", {"Tropopause #1 Hgt", "m", "MSL", "1"}, [] {
             Analysis.TropoLvl = 2;
             Analysis.LvlHgt(2) = 36000;
         }, "10973"},
        {"tropopause by default", {"Tropopause #1 Hgt"}, [] {
             Analysis.TropoLvl = 2;
             Analysis.LvlHgt(2) = 36000;
         }, "35500"},
        {"no tropopause", {"Tropopause #2 Prs"}, [] {}, "-999"},
        {"1000 mb height stays above sea level", {"1000 mb Height", "", "AGL"}, [] { Analysis.Hgt1000mb = 111; }, "111"},
        {"latitude signed", {" Latitude Value", "", "+/-"}, [] {
             Snd.LatDM = 35.5;
             Snd.LatHem = "S";
         }, "-35.5"},
        {"latitude unsigned", {" Latitude Value"}, [] {
             Snd.LatDM = 35.5;
             Snd.LatHem = "S";
         }, "35.5"},
        {"unknown hemisphere", {" Latitude N/S"}, [] { Snd.LatHem = "?"; }, "\"-999\""},
        {"CAPE total", {"CAPE Total"}, [] {
             Analysis.CAPEplus = 1500.4f;
             Analysis.CINval = -20;
         }, "1480"},
        {"no CAPE", {"CAPE- only"}, [] { Analysis.CINval = -20; }, "-999"},
        {"storm motion speed", {"Storm Motion - Spd", "m/s", "", ".1"}, [] {
             Snd.StormMotion = "240/30";
             Analysis.SRH3km = 150;
         }, "15.4"},
        {"scalar as stored", {"Scalar Data #2"}, [] { Snd.Scalar(2) = 1.1f; }, "1.1"},
        {"information line cleaned", {" Sounding Information"}, [] {}, "\"KAAA 12Z 15 Jan 2019 test run\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The analysis starts afresh for each case, but of the sounding only the scalar and the
        // hemisphere are put back. Any other `Snd` field that a case sets, such as StormMotion,
        // stays for the cases after it.
        Analysis = {};
        Analysis.AllLvl = 3;
        Analysis.LvlHgt.redim(2);
        Snd.Scalar(2) = 0;
        Snd.LatHem.clear();
        c.set();
        Select({c.entry[0]});
        // Changes go on top of the defaults that Select has just filled in. An empty text means
        // "keep the default", so a case cannot ask for an empty setting this way.
        if (c.entry.size() > 1 && !c.entry[1].empty()) XL.Sel.SelUnits(1) = c.entry[1];
        if (c.entry.size() > 2 && !c.entry[2].empty()) XL.Sel.SelMode(1) = c.entry[2];
        if (c.entry.size() > 3 && !c.entry[3].empty()) XL.Sel.SelDecimals(1) = c.entry[3];
        const auto rows = Record();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1], c.cell);
        // The record must finish without an error message; a failed record would leave "error"
        // here.
        EXPECT_EQ(Words.MSG, "");
    }
    EXPECT_TRUE(prompts.asked().empty());
}

// The Norman profile analysed with every wind from the north and a dew point of 0 at 700 mb:
// the level lookups give the values as they are, the maximum wind's direction goes through the
// export's direction form.
TEST_F(AdvancedExport, LevelRowsOfAnAnalysedSoundingKeepTheirZeroAnd360) {
    using test::kNormanProfile;
    // One count serves pressure and wind levels, since each row of the profile carries both.
    const long n = test::kNormanRows;
    Snd.PresLvl = Snd.WindLvl = Snd.WindLvlBase = static_cast<int16_t>(n);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    for (long i = 1; i <= n; ++i) {
        const auto& r = kNormanProfile[i - 1];
        Snd.PRS(i) = r.P;
        Snd.TMP(i) = r.T;
        // A dew point of exactly 0 is a real reading at 700 mb and must come out as 0, unlike the
        // directly stored 850 mb value, where 0 stands for missing.
        Snd.DPT(i) = r.P == 700 ? 0.0f : r.Td;
        // Heights are stored above the surface, while the profile gives them above sea level, so
        // the first row's height is taken off. The station elevation set below holds the
        // difference.
        Snd.HGT(i) = r.Z - kNormanProfile[0].Z;
        Snd.DIR(i) = 360;
        Snd.SPD(i) = r.spd;
    }
    Snd.ElevM = kNormanProfile[0].Z;
    Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
    // The hook is global and not part of Reset, so it is uninstalled right after the analysis;
    // left in place it would reach into later tests.
    AnalysisHooks.ProgressShown = [] { return false; };
    VeltCalc(0);
    AnalysisHooks.ProgressShown.uninstall();
    ASSERT_GT(Analysis.AllLvl, 0);
    Select({"700 mb Dewpoint", "850 mb Dewpoint", "500 mb Wind Direction", "Maximum Wind - Dir", "Surface Wind - Dir"});
    const auto rows = Record();
    ASSERT_EQ(rows.size(), 2u);
    // The same wind of 360 degrees appears in two forms: the 500 mb lookup gives it as it is,
    // while the maximum and the surface wind go through the export's form and give 0.
    EXPECT_EQ(rows[1], "0,6,\"360\",\"0\",\"0\"");
}

TEST_F(AdvancedExport, ASoundingWithoutMergedLevelsWritesItsStationRowsAndKeepsItsLevels) {
    TwoLevels();
    // Has to follow TwoLevels, which sets the count to 3. With 0 the station rows are still
    // written, and the others give the missing value, in quotes where the column is text.
    Analysis.AllLvl = 0;
    Snd.StationID = "KAAA";
    Snd.ElevF = 1000;
    Select({" Sounding ICAO Identifier", " Station Elevation", "Surface Pressure", "500 mb Temperature",
            "Surface Wind - Dir", "600-400 Thickness"});
    const auto rows = Record();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "\"ICAO\",\"Elev\",\"Sfc Prs\",\"500 T\",\"Sfc Wind Dir\",\"600-400 Thk\"");
    // The elevation of 1000 ft is written in metres by default: 304.8, rounded to 305.
    EXPECT_EQ(rows[1], "\"KAAA\",305,-999,-999,\"-999\",-999");
    // The loaded sounding is the user's data: the export neither drops its levels nor edits
    // its information line.
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.VELTINFO, "KAAA 12Z 15 Jan 2019, test - run");
}

// The record writer appends to the string it is given and raises the sounding counter itself. The
// 850 mb value is 29.3 C = 84.74 F, written as 84.7; text cells are quoted in the text form and
// bare in the tab-separated one.
TEST_F(AdvancedExport, TheThreeFormsOfARecord) {
    TwoLevels();
    Analysis.T850 = 29.3f;
    Snd.WMO_s = "11035";
    Select({" Record #", " Sounding WMO Number", "850 mb Temperature"});
    XL.Sel.SelUnits(3) = "F";
    XL.Set.ExportType = "Textfile";
    std::string text;
    DataExporter(text);
    EXPECT_EQ(text, "\" Record #\",\"# = \",1\r\n\" Sounding WMO Number\",\"WMO = \",\"11035\"\r\n"
                    "\"850 mb Temperature\",\"850 T = \",84.7\r\n");
    XL.Set.ExportType = "Spreadsheet";
    XL.Set.SheetFormat = "TSV";
    // The text record above has already advanced the counter; without this the sheet would start
    // at a later number and lack its header row.
    XL.SoundingCounter = 0;
    std::string tsv;
    DataExporter(tsv);
    DataExporter(tsv);
    // The header row on the first record of the run only.
    EXPECT_EQ(tsv, "#\tWMO\t850 T\r\n1\t11035\t84.7\r\n2\t11035\t84.7\r\n");
    // Nothing selected here: an empty header line and an empty row, in both forms.
    XL.Sel.NumSelected = 0;
    for (const char* form : {"CSV", "TSV"}) {
        XL.Set.SheetFormat = form;
        // Reset for each form so that both write their header line, which is empty here, followed
        // by the empty row.
        XL.SoundingCounter = 0;
        std::string empty;
        DataExporter(empty);
        EXPECT_EQ(empty, "\r\n\r\n") << form;
    }
}

TEST_F(AdvancedExport, AnUnknownLongNameWarnsAndKeepsTheColumn) {
    TwoLevels();
    Select({" Record #"});
    // The second entry is written by hand, because Select would call FindData, and that shows a
    // box of its own for an unknown name. The one answer queued here is meant for the record
    // writer.
    XL.Sel.NumSelected = 2;
    XL.Sel.SelName(2) = "Old Parameter";
    XL.Sel.SelKind(2) = "NU";
    XL.Sel.SelLabel(2) = "Old";
    prompts.answer(platform::answer::OK);
    const auto rows = Record();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "\"#\",\"Old\"");
    // The column stays, filled with the missing value, so that the values still match the header
    // row.
    EXPECT_EQ(rows[1], "1,-999");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Problem parameter = Old Parameter");
    EXPECT_EQ(prompts.asked()[0].title, "DataExporter Sub");
}

// The date in the second row cannot be read for the local time, so the record stops there: the
// first row's line remains and the third is not written. The outcome is reported through
// Words.MSG.
TEST_F(AdvancedExport, AFailingRecordStopsWithItsMessageAndKeepsTheTextLinesWritten) {
    TwoLevels();
    Snd.SoundingDTG2 = "DTG: not a date";
    Select({" Record #", " Date/Time (Local)", "Surface Pressure"});
    XL.Set.ExportType = "Textfile";
    prompts.answer(platform::answer::OK);
    std::string text;
    DataExporter(text);
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(text, "\" Record #\",\"# = \",1\r\n");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "File creation stopped");
    // Unattended: the text is stored, nobody is asked.
    prompts.clear();
    // In a batch run the same error goes to StoredError with ErrorFlag -1. The message is cleared
    // first so that "error" can come only from the second call.
    Modes.BatchActive = -1;
    Words.MSG.clear();
    DataExporter(text);
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_NE(Words.StoredError.find("parameter(s) exceed expected program limits."), std::string::npos);
    EXPECT_EQ(Words.ErrorFlag, -1);
}

// Reading without a file creates one with the defaults, so the first call here is what produces
// the lines checked below. Logical values stand in it as #FALSE#, and texts are quoted.
TEST_F(AdvancedExport, TheOptionsFileIsWrittenWithDefaultsAndReadBack) {
    ReadExportOptions();
    const std::string file = dir.file("VELT0.EXP");
    const auto lines = Lines(vb::ReadFileBytes(file));
    ASSERT_EQ(lines.size(), 95u);
    EXPECT_EQ(lines[0], "\"This is a VELT system file -- Do Not Alter.\"");
    EXPECT_EQ(lines[3], "1,\"Spreadsheet\",-999,\"CSV\"");
    EXPECT_EQ(lines[12], "#FALSE#,\"\"");
    EXPECT_EQ(lines[13], "\"feet\",\"AGL\",0,1");
    EXPECT_EQ(lines[84], "\"range\"");
    EXPECT_EQ(lines[94], "0");
    // Changed settings read back; a RangeMode of "0" reads as "range".
    XL.Set.MissingValue = 5;
    XL.Set.ExportType = "Textfile";
    // Row 23 is the last one, so reading it back shows that the whole list of rows goes through
    // the file.
    XL.Set.Rows(23).RowOn = -1;
    XL.Set.Rows(23).RowText = "Mean 0-3 km";
    XL.Set.RangeMode = "0";
    SaveExportOptions();
    // Emptied in between, so that the values compared afterwards can come only from the file.
    XL.Set = {};
    ReadExportOptions();
    EXPECT_EQ(XL.Set.MissingValue, 5);
    EXPECT_EQ(XL.Set.ExportType, "Textfile");
    EXPECT_EQ(XL.Set.Rows(23).RowOn, -1);
    EXPECT_EQ(XL.Set.Rows(23).RowText, "Mean 0-3 km");
    EXPECT_EQ(XL.Set.RangeMode, "range");
    // A truncated file gives every default and is rewritten.
    dir.write("VELT0.EXP", vb::ReadFileBytes(file).substr(0, 200));
    // Cut to 200 bytes, the file is not used in part: the 5 stored before gives way to the default
    // -999, and the file is written again at its full 95 lines.
    ReadExportOptions();
    EXPECT_EQ(XL.Set.MissingValue, -999);
    EXPECT_EQ(Lines(vb::ReadFileBytes(file)).size(), 95u);
    // The time-height batch keeps its own file.
    XW.ExportFileInfix = "X";
    XL.Set.MissingValue = 7;
    SaveExportOptions();
    EXPECT_TRUE(vb::FileExists(dir.file("VELTX0.EXP")));
}

// The file holds the count in its third line, then one line per entry and further lines up to a
// closing "0". Reading back relies on the entries present, not on the announced count alone.
TEST_F(AdvancedExport, TheSelectionFileHoldsTheEntriesAndReadsBackWhatIsWhole) {
    Select({"100 mb Temperature", "Lifted Index", " Record #"});
    // The comma must survive inside the quoted field, while the inner double quotes, which would
    // end it early, are stored as apostrophes.
    XL.Sel.SelLabel(2) = "LI, \"surface\"";
    ASSERT_TRUE(SaveParameterSet());
    const std::string file = dir.file("VELT0.EXL");
    const auto lines = Lines(vb::ReadFileBytes(file));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[2], "3");
    EXPECT_EQ(lines[3], "\"TT\",\"100 mb Temperature\",\"100 T\",\"C\",\"\",\".1\",\"\"");
    EXPECT_EQ(lines[15], "0");
    SetupParameterSelection();
    EXPECT_EQ(XL.Sel.NumSelected, 3);
    EXPECT_EQ(XL.Sel.SelLabel(2), "LI, 'surface'");
    EXPECT_EQ(XL.Sel.SelName(3), " Record #");
    // Five announced, three there: the three.
    std::string five = vb::ReadFileBytes(file);
    // Raises the announced count from 3 to 5, and the next line cuts the file at the closing "0".
    // The text then ends without a line break, and the entries before the cut must still all be
    // read.
    five.replace(five.find("\r\n3\r\n"), 5, "\r\n5\r\n");
    five.erase(five.find("\r\n0\r\n"));
    dir.write("VELT0.EXL", five);
    SetupParameterSelection();
    EXPECT_EQ(XL.Sel.NumSelected, 3);
    // No file: nothing selected, no file made, nobody asked.
    std::remove(file.c_str());
    // A missing selection file is a normal start, unlike the options file: the selection becomes
    // empty, and no file is created in its place.
    SetupParameterSelection();
    EXPECT_EQ(XL.Sel.NumSelected, 0);
    EXPECT_FALSE(vb::FileExists(file));
    EXPECT_TRUE(prompts.asked().empty());
}

// The folder does not exist, so saving must return false, show one box with the full file path,
// and not create the folder on the way.
TEST_F(AdvancedExport, ASelectionThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    Paths.DriveConfigs = dir.path() + "/gone/";
    Select({"Lifted Index"});
    prompts.answer(platform::answer::OK);
    EXPECT_FALSE(SaveParameterSet());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find(dir.path() + "/gone/VELT0.EXL"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/gone"));
}

// ---- The element catalogue and the element selection file ---------------------------------

TEST_F(AdvancedExport, TheElementCatalogueHoldsItsSlotsAndEmptiesTheSelection) {
    // The fixture loads the parameter catalogue only, so the element list is loaded here. The
    // second call below has to clear the name stored in between.
    LoadElementList();
    XL.Elem.ElemName(3) = "Temperature";
    LoadElementList();
    EXPECT_EQ(XL.NumElements, 40);
    EXPECT_EQ(XL.ElementNames.ubound(), 250);
    // The arrays reach to slot 250 although 40 elements are known; the slots beyond have to be
    // empty, not undefined.
    EXPECT_EQ(XL.Elem.ElemOptionsRef.ubound(), 250);
    const struct {
        long slot;
        const char* name;
    } slots[] = {{0, ""}, {1, " Level #"}, {10, "D-Value"}, {13, "Height"}, {23, "Refractivity N-units"},
                 {33, "Virtual Potential Temperature"}, {40, "Wind W-component"}, {41, ""}, {250, ""}};
    for (const auto& c : slots) EXPECT_EQ(XL.ElementNames(c.slot), c.name) << c.slot;
    EXPECT_EQ(XL.Elem.ElemName(3), "");
}

TEST_F(AdvancedExport, FindElementDataGivesTheDefaultsOfExactNamesOnly) {
    const struct {
        const char *name, *kind, *label, *units, *mode, *decimals;
    } rows[] = {{" Level #", "  ", "#", "", "", ""},
                {"Density Altitude", "HT", "Den Alt", "ft", "MSL", "1"},
                {"Height", "HT", "HGT", "ft", "AGL", "1"},
                {"D-Value", "HH", "Dval", "m", "", "1"},
                {"Wet-bulb Potential Temperature", "TT", "WET-PT", "C", "", ".1"},
                {"Equivalent Potential Temperature", "TT", "THETA-E", "K", "", ".1"},
                {"Ozone", "OZ", "Oz", "nbar", "", ".001"},
                {"Wind Direction", "TX", "DIR", "", "", ""}};
    for (const auto& r : rows) {
        // All outputs start as "x", so an empty default shows only if the lookup really assigns
        // it.
        std::string k = "x", l = "x", u = "x", m = "x", d = "x", o = "x";
        FindElementData(r.name, k, l, u, m, d, o);
        EXPECT_EQ((std::vector<std::string>{k, l, u, m, d, o}),
                  (std::vector<std::string>{r.kind, r.label, r.units, r.mode, r.decimals, ""}))
            << r.name;
    }
    EXPECT_TRUE(prompts.asked().empty());
    // The prompts are not cleared between these names, so the list of boxes grows and the last
    // entry belongs to the name just tried.
    for (const char* unknown : {"Level #", "TMP", "temperature"}) {
        prompts.answer(platform::answer::OK);
        std::string k = "kept", l, u, m, d, o;
        FindElementData(unknown, k, l, u, m, d, o);
        EXPECT_EQ(k, "kept");
        EXPECT_EQ(prompts.asked().back().text, std::string("Problem Element = ") + unknown);
        EXPECT_EQ(prompts.asked().back().title, "Export Data Problem");
    }
}

TEST_F(AdvancedExport, TheElementSelectionFileHoldsTheEntriesAndReadsBackWhatIsWhole) {
    LoadElementList();
    auto& e = XL.Elem;
    for (const char* n : {"Temperature", "Pressure", "Not An Element"}) {
        // The number of selected elements stands in XL itself, while the entries stand in XL.Elem;
        // both have to be set to describe a selection.
        const long i = ++XL.NumSelElements;
        e.ElemName(i) = n;
        e.ElemKind(i) = "TT";
    }
    ASSERT_TRUE(SaveElementSet());
    const std::string file = dir.file("VELT0.EXS");
    const auto lines = Lines(vb::ReadFileBytes(file));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[2], "3");
    EXPECT_EQ(lines[3], "\"TT\",\"Temperature\",\"\",\"\",\"\",\"\",\"\"");
    const std::string three = vb::ReadFileBytes(file);
    const struct {
        const char* what;
        // Each case starts from the file just written and changes its bytes. A count that is no
        // number loads nothing. In the last case the file ends after the third entry's line break
        // and announces five, and the three entries present are loaded.
        std::string bytes;
        int16_t loaded;
    } files[] = {
        {"as written (a name the catalogue lacks stays)", three, 3},
        {"a count that is no number", vb::Replace(three, "\r\n3\r\n", "\r\nthree\r\n"), 0},
        {"five announced, three there", three.substr(0, three.find("\r\n0\r\n") + 2).replace(three.find("\r\n3\r\n"), 5, "\r\n5\r\n"), 3},
    };
    for (const auto& f : files) {
        dir.write("VELT0.EXS", f.bytes);
        // The catalogue is loaded again before each file, which empties the selection, so entries
        // of the previous case cannot pass for loaded ones.
        LoadElementList();
        LoadElementSet();
        EXPECT_EQ(e.NumLoadedElements, f.loaded) << f.what;
    }
    // Names are not checked against the catalogue when read; an unknown one is reported when the
    // rows are exported.
    EXPECT_EQ(e.ElemName(3), "Not An Element");
    // The time-height configuration keeps a file of its own.
    dir.write("VELT0.EXS", three);
    XW.ExportFileInfix = "X";
    ASSERT_TRUE(SaveElementSet());
    EXPECT_TRUE(vb::FileExists(dir.file("VELTX0.EXS")));
    // The first configuration's bytes must be unchanged after the other one has been saved.
    EXPECT_EQ(vb::ReadFileBytes(file), three);
    EXPECT_TRUE(prompts.asked().empty());
}

// The element rows of a small fixture of two merged levels without winds: the second level's
// dew point is missing.
class ElementRowsTest : public AdvancedExport {
protected:
    // The base set-up comes first because it clears all state; values set before it would be lost.
    // The level data are then filled in directly, without an analysis.
    void SetUp() override {
        AdvancedExport::SetUp();
        LoadElementList();
        auto& A = Analysis;
        A.AllLvl = 2;
        for (auto* a : {&A.AllPRS, &A.AllTMP, &A.AllDPT, &A.AllMixRatio, &A.LvlDir, &A.LvlSpd, &A.LWC})
            a->redim(2);
        A.AllToPT.redim(2);
        Snd.HT.redim(2);
        Snd.PresLvl = 2;
        // No wind levels: the direction and speed arrays exist and hold zeros, and the rows must
        // still report the winds as missing rather than as calm.
        Snd.WindLvl = 0;
        // Halves on purpose: as whole numbers they become 2 and 4, which shows the rounding to the
        // even neighbour.
        A.AllPRS(1) = 2.5f;
        A.AllPRS(2) = 3.5f;
        A.AllTMP(1) = -50;
        A.AllTMP(2) = -55;
        A.AllDPT(1) = 5;  // a dew point above 0 has no frost point
        // 999.9 marks a missing dew point or mixing ratio; it must not reach the output as a
        // number.
        A.AllDPT(2) = 999.9f;
        A.AllMixRatio(1) = 0.0012f;
        A.AllMixRatio(2) = 999.9f;
        A.AllToPT(1) = 1;
        A.AllToPT(2) = 2;
        A.LWC(1) = 0.25f;
        A.LWC(2) = 0.5f;
        Snd.HT(1) = 130000;
        Snd.HT(2) = 120000;
        XL.Set.ExportType = "Spreadsheet";
        // A counter of 1 stands for the first record, with which the header labels are collected.
        XL.SoundingCounter = 1;
    }
    // The counterpart of Select for elements: it replaces the selection and fills each entry with
    // its catalogue defaults. Call it again to start a new selection.
    void Choose(const std::vector<std::string>& names) {
        auto& e = XL.Elem;
        XL.NumSelElements = 0;
        for (const auto& n : names) {
            const long i = ++XL.NumSelElements;
            e.ElemName(i) = n;
            FindElementData(n, e.ElemKind(i), e.ElemLabel(i), e.ElemUnits(i), e.ElemMode(i), e.ElemDecimals(i),
                            e.ElemOptionsRef(i));
        }
    }
    static std::string Cell(long row, long column) {
        // Rows of the table are addressed by level number from 1, columns from 0, hence the shift
        // of one index only. Text cells come back in apostrophes, so a text '-999' and a number
        // -999 stay distinct.
        const RecordCell& c = XL.ElementTable[std::size_t(row)][std::size_t(column - 1)];
        return c.isText ? "'" + c.text + "'" : vb::FileNumber(c.number);
    }
};

TEST_F(ElementRowsTest, MissingWindsAndDewPointsWriteTheMissingValue) {
    Choose({"Pressure", "Wind Speed", "Wind Direction", "Wind U-component", "Wind V-component", "Wind W-component",
            "Dewpoint", "Mixing Ratio", "D-Value", "Cloud Water (LWC adiabatic)", "Frost Point Temperature"});
    // For a spreadsheet the rows go to XL.ElementTable and the string passed in stays empty; it is
    // filled for a text file.
    std::string none;
    ExportElements(none);
    EXPECT_TRUE(none.empty());
    ASSERT_EQ(XL.ElementRowCount, 2);
    EXPECT_EQ(XL.ElementColumnCount, 11);
    EXPECT_EQ(XL.ElementHeaderLabels,
              (std::vector<std::string>{"PRS", "SPD", "DIR", "U-wind", "V-wind", "W-wind", "DEW", "MixRat", "Dval",
                                        "Cloud LWC", "FPT"}));
    const struct {
        long column;
        // The mixing ratio 0.0012 kg/kg is written as 1.2 g/kg. The frost point is missing on both
        // levels, once because the dew point is above 0 and once because it is absent. Column 9
        // has no expected number here and is checked separately below.
        const char *level1, *level2;
    } cells[] = {{1, "2", "4"},              // halves to the even whole number
                 {2, "-999", "-999"},        {3, "'-999'", "'-999'"}, {4, "-999", "-999"},
                 {5, "-999", "-999"},        {6, "-999", "-999"},     {7, "5", "-999"},
                 {8, "1.2", "-999"},         {10, "0.25", "0"},       {11, "-999", "-999"}};
    for (const auto& c : cells) {
        EXPECT_EQ(Cell(1, c.column), c.level1) << c.column;
        EXPECT_EQ(Cell(2, c.column), c.level2) << c.column;
    }
    EXPECT_NE(Cell(1, 9), "-999");
    EXPECT_EQ(Cell(2, 9), "-999");
    EXPECT_TRUE(prompts.asked().empty());
}

// Two elements on two levels give four lines. The direction keeps its half degree here, whereas
// the parameter export would write 270.
TEST_F(ElementRowsTest, TextLinesNameEachElementAndKeepTheDirectionUnrounded) {
    auto& A = Analysis;
    Snd.WindLvl = 1;
    A.LvlDir(1) = 270.5f;
    A.LvlSpd(1) = 20;
    Snd.PresLvl = 1;
    Snd.PRS.redim(1);
    Snd.TMP.redim(1);
    Snd.DPT.redim(1);
    Snd.HGT.redim(1);
    Snd.DIR.redim(1);
    Snd.SPD.redim(1);
    Choose({"Wind Direction", "Wind Speed"});
    XL.Set.ExportType = "Textfile";
    std::string lines;
    ExportElements(lines);
    const auto l = Lines(lines);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "\"Wind Direction\",\"DIR = \",\"270.5\"");
    EXPECT_EQ(l[1], "\"Wind Speed\",\"SPD = \",20");
}

// The seconds since the start are added to the sounding's date: 90 s give 12:01:30, and 43200 s,
// twelve hours, reach midnight of the next day. This happens in time mode 2 only; mode 1 gives the
// text 0 and mode 0 the missing value.
TEST_F(ElementRowsTest, TheDateTimeGroupAddsTheLevelsSeconds) {
    Choose({"Date/Time Group"});
    Snd.SoundingDTG2 = "DTG: 2019-01-12 12:00:00";
    LevelTimes.LvlSeconds.redim(2);
    LevelTimes.LvlSeconds(1) = 90;
    LevelTimes.LvlSeconds(2) = 43200;
    const struct {
        int16_t mode;
        const char *level1, *level2;
    } modes[] = {{2, "' 2019-01-12 12:01:30 '", "' 2019-01-13 00:00:00 '"}, {1, "'0'", "'0'"}, {0, "'-999'", "'-999'"}};
    for (const auto& m : modes) {
        LevelTimes.LvlTimeMode = m.mode;
        std::string none;
        ExportElements(none);
        EXPECT_EQ(Cell(1, 1), m.level1) << m.mode;
        EXPECT_EQ(Cell(2, 1), m.level2) << m.mode;
    }
    // Clearing the sounding must also reset the time mode, or the next one would be given times
    // that it does not have.
    ClearData();
    EXPECT_EQ(LevelTimes.LvlTimeMode, 0);
}

TEST_F(ElementRowsTest, AnUnknownElementInABatchRunIsStoredWithoutABox) {
    Choose({"Pressure"});
    // Only the name is changed after Choose. Choosing the unknown name directly would raise the
    // lookup's own message, not the one under test.
    XL.Elem.ElemName(1) = "Pressure Altitude";
    Modes.BatchActive = -1;
    std::string none;
    ExportElements(none);
    EXPECT_EQ(Words.StoredError, "Problem element = Pressure Altitude");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Cell(1, 1), "-999");
}

// The Norman profile with its winds from the west reported between the pressure levels: the
// wind-only levels take their pressure from their height and their values from the lookups.
TEST_F(ElementRowsTest, LevelsWithoutPressureTakeItFromTheirHeight) {
    using test::kNormanProfile;
    // Drops the two hand-made levels of the set-up before the profile is filled in.
    ClearData();
    const long n = test::kNormanRows;
    Snd.PresLvl = Snd.WindLvl = Snd.WindLvlBase = static_cast<int16_t>(n - 1);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(n - 1);
    Snd.HGT.redim(n - 1);
    Snd.DIR.redim(n - 1);
    // Stops one row short, because each wind height is the middle between its row and the next.
    // With the zero-based profile, index i is already that next row.
    for (long i = 1; i <= n - 1; ++i) {
        const auto& r = kNormanProfile[i - 1];
        Snd.PRS(i) = r.P;
        Snd.TMP(i) = r.T;
        Snd.DPT(i) = r.Td;
        Snd.HGT(i) = (r.Z + kNormanProfile[i].Z) / 2 - kNormanProfile[0].Z;  // between the levels
        Snd.DIR(i) = 270;
        Snd.SPD(i) = 20;
    }
    Snd.ElevM = kNormanProfile[0].Z;
    Snd.ElevF = static_cast<float>(Snd.ElevM / 0.3048);
    AnalysisHooks.ProgressShown = [] { return false; };
    VeltCalc(0);
    AnalysisHooks.ProgressShown.uninstall();
    Choose({"Pressure", "Mixing Ratio", "Wind U-component"});
    // By default the pressure is written in whole mb, which could make neighbouring levels equal;
    // with tenths the strict comparisons below can hold.
    XL.Elem.ElemDecimals(1) = ".1";
    std::string none;
    ExportElements(none);
    int withoutPressure = 0;
    // The lowest and the highest level are left out, as each level is compared with the one below
    // and the one above.
    for (long a = 2; a < Analysis.AllLvl; ++a) {
        const double u = XL.ElementTable[std::size_t(a)][2].number;
        EXPECT_GT(u, 0) << a;  // a west wind
        // A pressure of 0 marks a level that has a wind but no pressure of its own; the others are
        // checked for their wind only.
        if (Analysis.AllPRS(a) != 0) continue;
        ++withoutPressure;
        const double p = XL.ElementTable[std::size_t(a)][0].number;
        const double below = XL.ElementTable[std::size_t(a - 1)][0].number, above = XL.ElementTable[std::size_t(a + 1)][0].number;
        EXPECT_LT(p, below) << a;
        EXPECT_GT(p, above) << a;
        const double mixing = XL.ElementTable[std::size_t(a)][1].number;
        const double mixingBelow = XL.ElementTable[std::size_t(a - 1)][1].number;
        EXPECT_GT(mixing, 0.01) << a;  // g/kg like its neighbours, not kg/kg
        EXPECT_LT(mixing, 30) << a;
        // The bound grows with the neighbour: for 10 g/kg below, the difference may be up to 6. A
        // value left in kg/kg or taken from a wrong level would fall outside.
        EXPECT_LT(std::abs(mixing - mixingBelow), 0.5 * mixingBelow + 1) << a;
    }
    // Without this the loop could pass without having met one wind-only level.
    EXPECT_GT(withoutPressure, 0);
}

// The element rows of a long one-second ascent whose winds stand between its pressure levels,
// against the rows written before: on every level the profile lookups at its pressure, on a wind
// level the pressure of its height, on a level without a wind the wind at its pressure.
TEST_F(ElementRowsTest, TheRowsOfALongAscentStayAsTheyWere) {
    ClearData();
    // Winds and pressure levels must stand at different heights, so that all three kinds of level
    // named above occur. Where the data file is not available, the test is skipped rather than
    // failed.
    const bool opened = test::OpenMw41LevelsAndWinds(16, dir);
    VELT_SKIP_WITHOUT_SAMPLE(opened, test::kMw41Export.sample);
    AnalysisHooks.ProgressShown = [] { return false; };
    VeltCalc(0);
    AnalysisHooks.ProgressShown.uninstall();
    // These two checks stop the test before the comparison if the ascent was refused or came out
    // too short to say anything.
    ASSERT_NE(Words.MSG, "QC-ERROR") << Words.StoredError;
    ASSERT_GT(Analysis.AllLvl, 300);
    Choose({"Pressure", "Temperature", "Potential Temperature", "Theta-e wrt Ice", "Dewpoint", "Dewpoint Depression",
            "Wind Direction", "Wind Speed", "Relative Humidity wrt Ice", "Wet-bulb Temperature",
            "Wet-bulb Potential Temperature", "Parcel Temperature", "Mixing Ratio", "Refractivity K-units",
            "Absolute Humidity", "Density", "Wind U-component", "Wind V-component"});
    std::string none;
    ExportElements(none);
    ASSERT_EQ(XL.ElementRowCount, Analysis.AllLvl);
    std::string rows;
    // One line per level and one column per element, in the order chosen above; changing that
    // order changes the stored reference too.
    for (long a = 1; a <= Analysis.AllLvl; ++a) {
        for (long j = 1; j <= XL.NumSelElements; ++j) rows += (j > 1 ? "," : "") + Cell(a, j);
        rows += "\n";
    }
    test::ExpectGolden(rows, "golden/long-ascent/element-rows-every-16th-level-and-wind.csv");
    EXPECT_TRUE(prompts.asked().empty());
}

// The mode decides the ending of the name. Numbering looks at files of the same type: 0001 and
// 0002 exist as .csv, so the sheet gets 0003, while the text file starts at 0001. The unknown mode
// "weekly" is treated like "same".
TEST_F(AdvancedExport, TheBatchFileNameFollowsTheDumpFileMode) {
    Snd.VELTNAME = "AUM00011035_first3.txt";
    // A fixed clock makes the names with date and time predictable.
    XW.Clock = [] { return vb::DateSerial(2019, 1, 12) + vb::TimeSerial(14, 5, 9); };
    dir.write("AUM00011035_first3_data0001.csv", "");
    dir.write("AUM00011035_first3_data0002.csv", "");
    const std::string d = dir.path() + "/";
    const struct {
        const char *mode, *type, *want;
    } cases[] = {
        {"same", "Spreadsheet", "AUM00011035_first3_data.csv"},
        {"increment", "Spreadsheet", "AUM00011035_first3_data0003.csv"},
        {"increment", "Textfile", "AUM00011035_first3_data0001.txt"},
        {"appendDTG", "Spreadsheet", "AUM00011035_first3_data_2019-01-12_14-05-09.csv"},
        {"appendDate", "Textfile", "AUM00011035_first3_data_2019-01-12.txt"},
        {"weekly", "Spreadsheet", "AUM00011035_first3_data.csv"},
    };
    for (const auto& c : cases) {
        Sys.DownloadDumpFileMode_s = c.mode;
        XL.Set.ExportType = c.type;
        EXPECT_EQ(BatchExportPath(), d + c.want) << c.mode;
    }
    Sys.DownloadDumpFileMode_s = "same";
    XL.Set.ExportType = "Spreadsheet";
    XL.Set.SheetFormat = "TSV";
    XW.BatchExport = -1;
    // With the batch section active its own folder replaces the dump folder. A tab-separated sheet
    // gets the ending .txt.
    XW.BatchExportFolder = d + "section/";
    EXPECT_EQ(BatchExportPath(), d + "section/AUM00011035_first3_data.txt");
    // The save dialog's proposal.
    Snd.VELTNAME = "72520.RAW";
    XL.Set.ExportType = "Textfile";
    // The proposal for a text file keeps the sounding file's own extension; a sheet gets the one
    // of its format.
    EXPECT_EQ(ProposedExportName(), "72520_data.RAW");
    XL.Set.ExportType = "Spreadsheet";
    XL.Set.SheetFormat = "CSV";
    EXPECT_EQ(ProposedExportName(), "72520_data.csv");
    EXPECT_EQ(ExportFilter(), "*.csv|*.csv|*.txt|*.txt|*.*|*.*");
}

// The bounds must lie within 1 to 10, the number of soundings, and may not be reversed. Fractions
// are rounded to even, so " 2.5" and "3.5" give 2 to 4. "everyother" runs to the last sounding and
// refuses a step of 0.
TEST_F(AdvancedExport, TheRangeBoxesAreCheckedAgainstTheFile) {
    const struct {
        const char *mode, *from, *to, *start, *step;
        bool ok;
        int first, last, every;
    } cases[] = {
        {"range", "2", "3", "", "", true, 2, 3, 1},      {"range", "5", "3", "", "", false, 0, 0, 0},
        {"range", "0", "3", "", "", false, 0, 0, 0},     {"range", "1", "11", "", "", false, 0, 0, 0},
        {"range", "x", "3", "", "", false, 0, 0, 0},     {"everyother", "", "", "1", "2", true, 1, 10, 2},
        {"everyother", "", "", "1", "0", false, 0, 0, 0}, {"range", " 2.5", "3.5", "", "", true, 2, 4, 1},
    };
    for (const auto& c : cases) {
        XL.Set.RangeMode = c.mode;
        EXPECT_EQ(ReadRange(c.from, c.to, c.start, c.step, 10), c.ok) << c.mode << c.from << c.to << c.start << c.step;
        // After a refusal the range members are not looked at, so the zeros in those cases are
        // mere fillers.
        if (!c.ok) continue;
        EXPECT_EQ(XL.FirstSounding, c.first);
        EXPECT_EQ(XL.LastSounding, c.last);
        EXPECT_EQ(XL.SoundingStep, c.every);
    }
}

// A file of `count` soundings that the stand-in open road delivers; `bad` is left as
// "BadSounding", `nothing` as "NoSounding", and `failing` has a date the local row cannot read.
class AdvancedRun : public AdvancedExport {
protected:
    void SetUp() override {
        AdvancedExport::SetUp();
        TwoLevels();
        Snd.VELTNAME = "FIVE.TXT";
        Select({" Record #", " Sounding Information", " Date/Time (Local)"});
        XL.Set.ExportType = "Spreadsheet";
        XL.Set.SheetFormat = "CSV";
        // With -1 the run goes through the range and opens each sounding; 1 would export the
        // sounding on display without opening it.
        XL.Set.ExportCount = -1;
        XL.ExportPath = dir.file("FIVE_data.csv");
        XW.Clock = [] { return vb::DateSerial(2019, 1, 12); };
    }
    RunServices Services() {
        RunServices s;
        s.OpenSounding = [this] {
            const long n = Index.SoundingNum;
            opened.push_back(n);
            // Returns before touching `Snd`, which therefore still holds the sounding before. That
            // is the situation in which a run could write the same record twice.
            if (n == nothing) {
                Words.MSG = "NoSounding";
                return;
            }
            Snd.VELTINFO = "Sounding number " + std::to_string(n);
            // The number becomes the last digit of the day, so this works for soundings 1 to 9.
            Snd.SoundingDTG2 = n == failing ? "DTG: bad" : "DTG: 2019-01-1" + std::to_string(n) + " 12:00:00";
            if (n == bad) {
                Words.MSG = "BadSounding";
                Words.StoredError = "too few levels";
            }
        };
        return s;
    }
    void Run(long count, long first, long last, long step = 1) {
        Index.NumVelts = count;
        XL.LoadedCount = count;
        XL.FirstSounding = first;
        XL.LastSounding = last;
        XL.SoundingStep = step;
        RunExport(Services());
    }
    std::vector<std::string> Written() { return Lines(vb::ReadFileBytes(XL.ExportPath)); }
    std::vector<long> opened;
    // Soundings are numbered from 1, so 0 means that none has this trouble. Set these before
    // calling Run.
    long bad = 0, nothing = 0, failing = 0;
};

// The record number counts what is written, not the position in the file: sounding 3 becomes
// record 2. The temporary dump file must be gone when the run ends.
TEST_F(AdvancedRun, EveryOtherSoundingIsNumberedInTheOrderWritten) {
    Run(3, 1, 3, 2);
    EXPECT_EQ(opened, (std::vector<long>{1, 3}));
    const auto rows = Written();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "\"#\",\"Info\",\"Local\"");
    EXPECT_EQ(rows[1], "1,\"Sounding number 1\",\" 2019-01-11 12:00:00 \"");
    EXPECT_EQ(rows[2], "2,\"Sounding number 3\",\" 2019-01-13 12:00:00 \"");
    EXPECT_EQ(ReportText(), "File " + XL.ExportPath + " has been created with 2 soundings processed.");
    EXPECT_FALSE(vb::FileExists(dir.file("TempDump")));
}

// The last position is the delicate one, since no later sounding follows that could bring the
// rejection into the file. Five lines are the header and four records.
TEST_F(AdvancedRun, ASoundingFailingAtTheLastPositionIsListedAmongTheRejected) {
    bad = 5;
    Run(5, 1, 5);
    EXPECT_EQ(XL.RejectCount, 1);
    EXPECT_EQ(Written().size(), 5u);
    const std::string rejects = vb::ReadFileBytes(dir.file("RejectFile"));
    EXPECT_NE(rejects.find(" Sounding number 5    Error = too few levels"), std::string::npos) << rejects;
    EXPECT_EQ(ReportText(), "File " + XL.ExportPath + " has been created with 4 soundings processed.\r\n\r\n"
                            "Note: 1 soundings were not processed, which will be displayed next.");
}

// Sounding 2 leaves the data of sounding 1 loaded. It has to be counted as rejected, and the next
// record gets the number 2.
TEST_F(AdvancedRun, ASoundingOfWhichNothingWasReadIsRejectedNotWrittenAgain) {
    nothing = 2;
    Run(3, 1, 3);
    const auto rows = Written();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], "2,\"Sounding number 3\",\" 2019-01-13 12:00:00 \"");
    EXPECT_EQ(XL.RejectCount, 1);
    EXPECT_NE(XL.RejectText.find("\r\n Sounding 2    Error = "), std::string::npos) << XL.RejectText;
}

// A record that fails while being written ends the run, unlike a sounding that fails to open:
// sounding 3 is not opened. The failed one counts once among the rejected and not among the
// processed.
TEST_F(AdvancedRun, AFailedRecordCountsOnceAndEndsTheRun) {
    failing = 2;
    prompts.answer(platform::answer::OK);
    Run(4, 1, 4);
    EXPECT_EQ(opened, (std::vector<long>{1, 2}));
    EXPECT_EQ(XL.RejectCount, 1);
    EXPECT_EQ(ReportText(), "File " + XL.ExportPath + " has been created with 1 soundings processed.\r\n\r\n"
                            "Note: 1 soundings were not processed, which will be displayed next.");
    // The plotted sounding only, its record failing: nothing processed.
    prompts.answer(platform::answer::OK);
    // Cleared by hand, because the count of the first run would otherwise add to the second.
    XL.RejectCount = 0;
    XL.Set.ExportCount = 1;
    Snd.SoundingDTG2 = "DTG: bad";
    Run(1, 1, 1);
    EXPECT_EQ(ReportText(), "File " + XL.ExportPath + " has been created with 0 sounding processed.\r\n\r\n"
                            "Note: 1 soundings were not processed, which will be displayed next.");
}

// The title line comes once, with the clock's date as month-day-year, and the marker line stands
// before each record.
TEST_F(AdvancedRun, ATextExportBeginsWithTheTitleAndMarksEachRecord) {
    XL.Set.ExportType = "Textfile";
    Select({" Record #"});
    Run(2, 1, 2);
    EXPECT_EQ(vb::ReadFileBytes(XL.ExportPath), "\"VELT 6.9  01-12-2019\"\r\n\"*** Export Data ***\"\r\n"
                                                "\" Record #\",\"# = \",1\r\n\"*** Export Data ***\"\r\n"
                                                "\" Record #\",\"# = \",2\r\n");
}

// The run has to stop with StopLoop set and leave no temporary dump file behind. One box appears,
// although two soundings are asked for.
TEST_F(AdvancedRun, AnExportFolderThatIsGoneStopsTheRunWithItsMessage) {
    XL.ExportPath = dir.path() + "/gone/FIVE_data.csv";
    prompts.answer(platform::answer::OK);
    Run(2, 1, 2);
    EXPECT_EQ(EncoderOpen.StopLoop, -1);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Export drive/path problem");
    EXPECT_FALSE(vb::FileExists(dir.file("TempDump")));
    // Unattended: stored, nobody asked.
    prompts.clear();
    // Put back to 0, so that the -1 checked below must come from the second run.
    EncoderOpen.StopLoop = 0;
    Modes.BatchActive = -1;
    Run(2, 1, 2);
    EXPECT_EQ(EncoderOpen.StopLoop, -1);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_NE(Words.StoredError.find("VELT is not able to create the export file"), std::string::npos);
}

// With the batch section on (-1) its own choice applies; otherwise the program's option for
// multiple soundings does. Where both are filled in, they disagree on purpose, so reading the
// wrong one shows. A part of the file gives a count of -1, all of it the number of soundings.
TEST_F(AdvancedRun, TheUnattendedRangeComesFromTheBatchSettings) {
    const struct {
        int16_t section;
        const char *which, *multiple;
        long soundings;
        int count, first, last;
    } cases[] = {
        {-1, "All", "First", 12, 12, 1, 12}, {-1, "Last", "All", 12, -1, 12, 12}, {0, "", "All", 12, 12, 1, 12},
        {0, "", "First", 12, -1, 1, 1},      {0, "", "Last", 12, -1, 12, 12},
        // A file of one sounding exports the one on display: it is not opened again.
        {0, "", "Last", 1, 1, 1, 1},         {0, "", "All", 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        // A value that none of the cases expects, so a count left unset is noticed.
        XL.Set.ExportCount = 7;
        XW.BatchExport = c.section;
        XW.BatchExportWhich = c.which;
        Sys.MultipleSoundingsOption_s = c.multiple;
        SetBatchRange(c.soundings);
        EXPECT_EQ(XL.Set.ExportCount, c.count) << c.which << c.multiple;
        EXPECT_EQ(XL.FirstSounding, c.first) << c.which << c.multiple;
        EXPECT_EQ(XL.LastSounding, c.last) << c.which << c.multiple;
    }
}

// The layer and level rows of the Mean Layers && Levels tab, written for an analysed sounding.
class LayerRowsTest : public AdvancedExport {
protected:
    // The Norman profile, analysed as a load does.
    static void Norman() {
        using test::kNormanProfile;
        // Fills the sounding from the profile, then runs the analysis; heights are again stored
        // above the surface. Tests may change `Snd` afterwards, but the analysis values then still
        // belong to the unchanged profile.
        const long n = test::kNormanRows;
        Snd.PresLvl = Snd.WindLvl = Snd.WindLvlBase = static_cast<int16_t>(n);
        for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(n);
        Snd.HGT.redim(n);
        Snd.DIR.redim(n);
        for (long i = 1; i <= n; ++i) {
            const auto& r = kNormanProfile[i - 1];
            Snd.PRS(i) = r.P;
            Snd.TMP(i) = r.T;
            Snd.DPT(i) = r.Td;
            Snd.HGT(i) = r.Z - kNormanProfile[0].Z;
            Snd.DIR(i) = static_cast<int16_t>(r.dir);
            Snd.SPD(i) = r.spd;
        }
        Snd.ElevM = kNormanProfile[0].Z;
        Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
        AnalysisHooks.ProgressShown = [] { return false; };
        VeltCalc(0);
        AnalysisHooks.ProgressShown.uninstall();
    }
    // Rows 0.. with the texts given (ticked unless the text starts with '!'), the unit and the
    // wind format as the editor stores them.
    struct Row {
        std::string text, unit;
        // The defaults let a row be given as text and unit alone; wind format and tick are added
        // only where they matter.
        std::string format{};
        bool on = true;
    };
    static void Rows(const std::vector<Row>& rows) {
        // A new array for all 24 rows, so rows not given are empty and nothing remains from an
        // earlier call.
        XL.Set.Rows = vb::Array<LayerRowSettings>(0, 23);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            LayerRowSettings& r = XL.Set.Rows(long(i));
            r.RowText = rows[i].text;
            r.RowUnit = rows[i].unit;
            r.RowWindFormat = rows[i].format;
            // The tick comes from `on` alone; a leading '!' is carried into the text like any
            // other character.
            r.RowOn = rows[i].on ? -1 : 0;
        }
    }
    // The text lines of the rows, the rows placed from row `first` on.
    static std::vector<std::string> TextRows(const std::vector<Row>& rows, long first = 0) {
        // The rows in front have an empty text and give no line, so the result holds the lines of
        // the given rows only. Placing matters because row 12 is read differently from those
        // before it.
        std::vector<Row> placed(static_cast<std::size_t>(first));
        for (const auto& r : rows) placed.push_back(r);
        Rows(placed);
        XL.Set.ExportType = "Textfile";
        std::string lines;
        ExportLayers(lines);
        return Lines(lines);
    }
};

// The row's position changes the wording: rows 0 to 11 include the wind format, row 12 has "Temp:"
// in that place and row 13 leaves it out. Layers by height are named in kft or km, levels in Feet
// or Meters.
TEST_F(LayerRowsTest, TheRowTextFollowsTheEditorsDefinition) {
    auto edit = [](const char* axis, const char* shape, int base, int top, int level, const char* type,
                   const char* unit, const char* format, const char* units = "feet", const char* ref = "AGL") {
        LayerEditorState e;
        e.EditAxis = axis;
        e.EditShape = shape;
        e.EditBase = base;
        e.EditTop = top;
        e.EditLevel = level;
        e.EditType = type;
        e.EditUnit = unit;
        e.EditWindFormat = format;
        // For the pressure axis the height settings are replaced by "mb" and an empty reference,
        // so the arguments for units and reference count for heights only.
        e.EditHeightUnits = std::string(axis) == "prs" ? "mb" : units;
        e.EditHeightRef = std::string(axis) == "prs" ? "" : ref;
        return e;
    };
    const struct {
        int row;
        LayerEditorState e;
        const char* text;
    } cases[] = {
        {0, edit("prs", "Level", 0, 1, 850, "Temp", "C", ""), "850 mb Temp  C"},
        {0, edit("hgt", "Layer", 0, 3, 0, "Wind", "kts", "D/S"), "0-3 kft  AGL Wind D/S kts"},
        {5, edit("prs", "Layer", 1000, 700, 0, "CAPE", "J/kg", ""), "1000-700 mb  CAPE  J/kg"},
        {12, edit("prs", "Level", 0, 1, 500, "Wind", "m/s", "D/S"), "500 mb Wind Temp: m/s"},
        {13, edit("hgt", "Level", 0, 1, 5000, "RH", "%", "", "meters", "MSL"), "5000 Meters  MSL RH %"},
        {13, edit("hgt", "Level", 0, 1, 300, "Wind", "kts", "U/V"), "300 Feet  AGL Wind kts"},
        {2, edit("hgt", "Layer", 1, 4, 0, "Water", "cm", "", "meters", "MSL"), "1-4 km  MSL Water  cm"},
    };
    for (const auto& c : cases) EXPECT_EQ(LayerRowText(c.row, c.e, "mb"), c.text);
}

TEST_F(LayerRowsTest, LevelRowsOfTheNormanSounding) {
    Norman();
    // Differs from the default -999, which shows that the rows use the chosen missing value.
    XL.Set.MissingValue = -99;
    const std::vector<std::string> lines =
        TextRows({{"850 mb Temp  C", "C"},
                  {"700 mb Temp  F", "F"},
                  {"850 mb DPD  C", "C"},
                  {"850 mb DPD  F", "F"},
                  {"0 Feet  AGL Temp  C", "C"},
                  {"!850 mb Theta  K", "K", "", false},
                  {},
                  {"850 mb Wind D/S kts", "kts", "D/S"},
                  {"100 Meters  MSL Temp  C", "C"},
                  {"700 mb  Ri ", ""},
                  {"700 mb  Water  cm", "cm"},
                  {"700 mb  CAPE  J/kg", "J/kg"},
                  {"850 mb Ri", ""}});
    // Thirteen rows give eleven lines: the unticked row, the empty one and the last, "850 mb Ri"
    // in row 12, give none, and the wind row gives two. The level at 100 m above sea level lies
    // below the station at 345 m and is missing.
    const std::vector<std::string> expected = {
        "\"850 mb Temp  C = \",22", "\"700 mb Temp  F = \",45.68", "\"850 mb DPD  C = \",16",
        // A depression in deg F is 9/5 of the one in deg C, without the offset of 32.
        "\"850 mb DPD  F = \",28.8", "\"0 Feet  AGL Temp  C = \",22.2", "\"850 mb Wind deg = \",210",
        "\"850 mb Wind kts = \",37", "\"100 Meters  MSL Temp  C = \",-99",
        // Richardson number, water and CAPE exist over layers only.
        "\"700 mb  Ri  = \",-99", "\"700 mb  Water  cm = \",-99", "\"700 mb  CAPE  J/kg = \",-99"};
    EXPECT_EQ(lines, expected);
}

// Row 12 stores "Temp:" where rows 0 to 11 store the wind format: the row stays a wind row.
TEST_F(LayerRowsTest, TheTempMarkerOfRowTwelveKeepsAWindRow) {
    Norman();
    EXPECT_EQ(TextRows({{"500 mb Wind Temp: m/s", "m/s", "D/S"}}, 12),
              (std::vector<std::string>{"\"500 mb Wind deg = \",260", "\"500 mb Wind m/s = \",24.7"}));
    // The same position also takes a temperature row, whose text has no marker, and gives it one
    // line.
    EXPECT_EQ(TextRows({{"500 mb Temp  C", "C"}}, 12), (std::vector<std::string>{"\"500 mb Temp  C = \",-11.1"}));
}

TEST_F(LayerRowsTest, LayerWindsInComponentsAndDirectionAndSpeed) {
    Norman();
    const auto lines = TextRows({{"0-3 kft  AGL Wind U/V kts", "kts", "U/V"},
                                 {"0-3 kft  AGL Wind D/S kts", "kts", "D/S"},
                                 {"850-500 mb  Wind D/S m/s", "m/s", "D/S"}});
    ASSERT_EQ(lines.size(), 6u);
    // Checks that the line starts with the expected label and returns the number behind it, so
    // each call is a check in itself, even where the result is not used.
    auto value = [&](std::size_t i, const std::string& label) {
        EXPECT_EQ(lines[i].rfind("\"" + label + " = \",", 0), 0u) << lines[i];
        return vb::Val(lines[i].substr(lines[i].find("\",") + 2));
    };
    const double u = value(0, "0-3 kft  AGL Wind U kts"), v = value(1, "0-3 kft  AGL Wind V kts");
    const double dir = value(2, "0-3 kft  AGL Wind deg"), spd = value(3, "0-3 kft  AGL Wind kts");
    // The layer's components point where the wind comes from: a southerly layer has v < 0.
    EXPECT_LT(v, 0);
    EXPECT_NEAR(std::hypot(u, v), spd, 1.0);
    // With u as the first argument the arctangent gives the angle from north, clockwise, as a wind
    // direction is counted; negative angles are moved up by 360. Because these components point to
    // where the wind comes from, no turn by 180 degrees is needed.
    EXPECT_NEAR(std::atan2(u, v) * 180 / 3.14159265358979 + (u < 0 ? 360 : 0), dir, 2.0);
    EXPECT_GT(spd, 7);
    EXPECT_LT(spd, 40);
    value(4, "850-500 mb Wind deg");
    EXPECT_GT(value(5, "850-500 mb Wind m/s"), 10);
}

// Where a layer lies against the ground: the bounds the layer average is asked for, or the
// row skipped, or the missing value.
TEST_F(LayerRowsTest, LayersAgainstTheGround) {
    Norman();  // surface 966 mb, 345 m
    XL.Set.MissingValue = -99;
    // The bounds are handed over as smaller and larger number, so for pressure the first is the
    // top. A base of 1000 mb is cut to the surface, 966; a top of 980 would then lie below it and
    // becomes 966 - 10 = 956. Heights are in km above the ground: 3 - 0.845 = 2.155.
    const struct {
        const char* text;
        double elev;
        std::size_t lines;  // 0: skipped
        float low, high;    // the bounds handed over; high 0: the missing value written
    } cases[] = {
        {"850-700 mb  Temp  C", 345, 1, 700, 850},
        {"1000-700 mb  Temp  C", 345, 1, 700, 966},   // cut at the surface
        {"1000-980 mb  Temp  C", 345, 1, 956, 966},   // top moved 10 mb above the cut base
        {"1000-966 mb  Temp  C", 345, 0, 0, 0},       // top on the cut base: skipped
        {"700-700 mb  Temp  C", 345, 0, 0, 0},
        {"3-1 kft  AGL Temp  C", 345, 0, 0, 0},       // top not above the base
        {"0-3 km  MSL Temp  C", 845, 1, 0, 2.155f},   // 0.5 km below the ground: from the ground
        {"0-3 km  MSL Temp  C", 2345, 1, 0, 0},       // 2 km below: missing
        {"0-2 kft  AGL Temp  C", 345, 1, 0, 0.6096f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the elevation is changed, not the profile, so the same sounding stands at different
        // heights above sea level.
        Snd.ElevM = c.elev;
        // Cleared before each case, so the bounds compared below cannot be those of the case
        // before.
        LayerExport = {};
        const auto lines = TextRows({{c.text, "C"}});
        ASSERT_EQ(lines.size(), c.lines);
        if (c.lines == 0) continue;
        if (c.high == 0) {
            EXPECT_EQ(lines[0], "\"" + std::string(c.text) + " = \",-99");
            continue;
        }
        EXPECT_FLOAT_EQ(LayerExport.LayerBound1, c.low);
        EXPECT_FLOAT_EQ(LayerExport.LayerBound2, c.high);
        EXPECT_NE(lines[0], "\"" + std::string(c.text) + " = \",-99");
    }
}

TEST_F(LayerRowsTest, ADepressionLayerInFahrenheitIsNineFifthsOfTheMeanDepression) {
    Norman();
    // A constant depression makes the mean independent of how the layer is weighted: exactly 5 in
    // C and 5 x 9/5 = 9 in F, without the offset of 32.
    for (long i = 1; i <= Snd.PresLvl; ++i) Snd.DPT(i) = Snd.TMP(i) - 5;
    EXPECT_EQ(TextRows({{"850-500 mb  DPD  F", "F"}, {"850-500 mb  DPD  C", "C"}}),
              (std::vector<std::string>{"\"850-500 mb  DPD  F = \",9", "\"850-500 mb  DPD  C = \",5"}));
}

TEST_F(LayerRowsTest, InASpreadsheetAWindRowTakesTwoColumnsAndTheLabelsComeWithTheFirstRecord) {
    Norman();
    Rows({{"850 mb Wind U/V m/s", "m/s", "U/V"}, {"850 mb RH %", "%"}, {"1000-700 hPa  Water  in", "in"}});
    XL.Set.ExportType = "Spreadsheet";
    // Called before the first record, once the rows and the export type are set.
    CountExportColumns();
    std::string unused;
    for (int16_t counter : {1, 2}) {
        XL.SoundingCounter = counter;
        // Each record starts with no columns and no values. The labels are cleared for the first
        // record only, so a second set added by record 2 would show as more than four.
        XL.ColumnCount = 0;
        XL.RecordValues.clear();
        if (counter == 1) XL.HeaderLabels.clear();
        ExportLayers(unused);
        EXPECT_EQ(XL.ColumnCount, 4);
        ASSERT_EQ(XL.RecordValues.size(), 4u);
    }
    EXPECT_TRUE(unused.empty());
    EXPECT_EQ(XL.HeaderLabels, (std::vector<std::string>{"850 mb Wind U m/s", "850 mb Wind V m/s", "850 mb RH %",
                                                          "1000-700 hPa  Water  in"}));
    // A wind from 210 degrees at 37 kts: U and V of the motion, both positive.
    EXPECT_FLOAT_EQ(float(XL.RecordValues[0].number), 9.5f);
    // The V component in m/s: 37 kts are 19.03 m/s, and the cosine of 30 degrees gives 16.5. A
    // level's components point where the wind blows to, the opposite of the layer rows.
    EXPECT_FLOAT_EQ(float(XL.RecordValues[1].number), 16.5f);
    EXPECT_GT(XL.RecordValues[3].number, 0.5);
}

// Base and top are in thousands of feet, the interval in feet: 2 to 5 by 500 makes 6 steps, and
// CAT, icing and icing type need 18 columns. The type counts only together with icing, and an
// interval of 0 gives no columns instead of a division by zero.
TEST_F(LayerRowsTest, HazardColumnsPerHeightStep) {
    const struct {
        int16_t cat, ice, type;
        int32_t base, top;
        int16_t interval;
        long columns;
    } cases[] = {{-1, 0, 0, 0, 1, 100, 10}, {-1, 0, 0, 0, 2, 50, 40}, {0, -1, -1, 0, 2, 1000, 4},
                 {0, 0, -1, 0, 2, 1000, 0}, {-1, -1, 0, 0, 3, 0, 0}, {-1, -1, -1, 2, 5, 500, 18}};
    for (const auto& c : cases) {
        XL.Set.CatOn = c.cat;
        XL.Set.IceOn = c.ice;
        XL.Set.IceTypeOn = c.type;
        XL.Set.CategoryBase = c.base;
        XL.Set.CategoryTop = c.top;
        XL.Set.CategoryInterval = c.interval;
        EXPECT_EQ(CategoryColumnsNeeded(), c.columns) << c.base << "-" << c.top << " by " << c.interval;
    }
}

TEST_F(LayerRowsTest, HazardColumnsOfAFixtureSounding) {
    // The Norman sounding, free of icing near the ground, with moderate CAT on its levels from
    // 1000 to 2000 ft above the ground.
    Norman();
    // The categories are overwritten after the analysis, level by level, so the result does not
    // depend on the turbulence calculation. The station's elevation is taken off because HT is
    // above sea level.
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        const double agl = Snd.HT(i) - Snd.ElevF;
        Analysis.CATcat_s(i) = agl >= 1000 && agl <= 2000 ? "MDT" : "";
    }
    XL.Set.CatOn = XL.Set.IceOn = XL.Set.IceTypeOn = -1;
    XL.Set.CategoryBase = 0;
    XL.Set.CategoryTop = 3;
    XL.Set.CategoryInterval = 1000;
    XL.Set.ExportType = "Spreadsheet";
    XL.SoundingCounter = 1;
    AddCategoryValues();
    // Icing comes first, with value and type side by side for each step, and all CAT columns
    // follow.
    EXPECT_EQ(XL.HeaderLabels,
              (std::vector<std::string>{"ICE_0", "Type", "ICE_1000", "Type", "ICE_2000", "Type", "CAT_0", "CAT_1000", "CAT_2000"}));
    ASSERT_EQ(XL.RecordValues.size(), 9u);
    // The even positions hold the icing values and the ones after them the types, which are empty
    // texts where there is no icing.
    for (int i : {0, 2, 4}) {
        EXPECT_EQ(XL.RecordValues[i].number, 0);
        EXPECT_TRUE(XL.RecordValues[i + 1].isText);
        EXPECT_EQ(XL.RecordValues[i + 1].text, "");
    }
    EXPECT_EQ(XL.RecordValues[6].number, 0);
    // "MDT" is written as category 3, in the step that starts at 1000 ft.
    EXPECT_EQ(XL.RecordValues[7].number, 3);
    EXPECT_EQ(XL.RecordValues[8].number, 0);
    EXPECT_EQ(XL.ColumnCount, 9);
    // A text export gets no category values.
    XL = {};
    // CAT is on and this is the first record, so the export type alone keeps the columns and the
    // labels from being added.
    XL.Set.CatOn = -1;
    XL.Set.ExportType = "Textfile";
    XL.SoundingCounter = 1;
    AddCategoryValues();
    EXPECT_EQ(XL.ColumnCount, 0);
    EXPECT_TRUE(XL.HeaderLabels.empty());
}

}  // namespace
