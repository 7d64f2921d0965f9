// Hazards (.HAZ), fog layers (.FOG), hodograph (.HOD, .H3D), analysis box and ventilation
// index (.THM, .VAR), raw-data editor (.RAW) and maximum-temperature options (.MTO).

#include <filesystem>

#include "core/ProgramState.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/HazardSettings.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/MaxTempOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/tests/SettingsTestSupport.h"
#include "sounding/CurrentSounding.h"

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

namespace {

using SmallFiles = SettingsTest;

// The text "defaults" in Words.MSG is a request that GetHazards consumes: it installs the
// defaults, clears the text and, where writing is allowed, overwrites the file.
TEST_F(SmallFiles, TheHazardResetWritesTheDefaultsEvenOverAGoodFile) {
    GetHazards();
    Haz.HazGust = 50;
    SaveHazards();
    Words.MSG = "defaults";
    GetHazards();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Haz.HazGust, 35);
    // Index 2 is the first line after marker and version. The gust is its third value, back from
    // 50 to 35.
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.HAZ")))[2], "\"BKN\",25,35,0.2,1000,\"Strong\"");
    // Without the right to write, the reset changes memory only.
    Haz.HazGust = 50;
    // Saved while writing is still allowed, so the file holds 50. Finding 50 there after the
    // reset, with 35 in memory, shows that nothing was written.
    SaveHazards();
    Paths.SettingsWritable = 0;
    Words.MSG = "defaults";
    GetHazards();
    EXPECT_EQ(Haz.HazGust, 35);
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.HAZ")))[2], "\"BKN\",25,50,0.2,1000,\"Strong\"");
}

TEST_F(SmallFiles, FogLayerDefaultsAndTheColourReset) {
    GetFogs();
    EXPECT_EQ(ReadAll(cfg("VELT0.FOG")), SettingsText("6946", {"95,1000,10", "16711935,16771327", "8421376,16777185",
                                                                "32896,13303807"}));
    // FogDefaults restores colours only: the line colour returns to 8421376, while the threshold
    // keeps the 85 set here.
    FogLayers.FogRHThreshold = 85;
    FogLayers.FogLineColor(2) = 1;
    FogDefaults();
    EXPECT_EQ(FogLayers.FogLineColor(2), 8421376);
    EXPECT_EQ(FogLayers.FogRHThreshold, 85);
}

// Both files carry some of the same settings, so the one read last wins. WindShafts is set to 0
// after the diagram configuration is read, and GetHodo turns it back to -1.
TEST_F(SmallFiles, TheHodographFileRulesTheSettingsItShares) {
    // Read after the diagram configuration, its values of the shared settings are in force.
    GetConfig("");
    Cfg.WindShafts = 0;
    GetHodo("");
    EXPECT_EQ(Cfg.HodoMaxWind, 50);
    EXPECT_EQ(Cfg.HodoDepthTop, 3);
    EXPECT_EQ(Cfg.HeightMode_s, "AGL");
    EXPECT_EQ(Pgm.StormMethod, 2);
    EXPECT_EQ(Cfg.WindShafts, -1);
    EXPECT_EQ(Hodo.FrontLabels, -1);
    // Indexes 15 and 16 are the last two of the file's 17 lines; settings without a value are
    // written as empty fields between commas.
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.HOD")))[15], "#FALSE#,#FALSE#,,,");
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.HOD")))[16], ",,,");
}

// The repairs happen in memory after the values are read: depth 9 becomes 0, line width 12 becomes
// 2, and the labels, height mode and storm mode return to set values.
TEST_F(SmallFiles, HodographValuesRepairedAfterARead) {
    GetHodo("");
    Hodo.HelicityDepth = 9;
    Hodo.HodoLineWidth = 12;
    Hodo.FrontLabels = 0;
    Cfg.HeightMode_s = "agl";
    Snd.StormMode = "MANUAL";
    SaveHodo("");
    // GetHodo consults this flag when it judges the depth, so it must be set before the read. With
    // 0 a stored 9 is replaced by 0; with -1 the same 9 is kept.
    Pgm.EffectiveSRHflag = 0;
    GetHodo("");
    EXPECT_EQ(Hodo.HelicityDepth, 0);
    EXPECT_EQ(Hodo.HodoLineWidth, 2);
    EXPECT_EQ(Hodo.FrontLabels, -1);
    EXPECT_EQ(Cfg.HeightMode_s, "MSL");
    EXPECT_EQ(Snd.StormMode, "AUTO");
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.HOD")))[8], "100,9");  // the file keeps 9 until the next save
    // With effective helicity on, depth 9 stays.
    Pgm.EffectiveSRHflag = -1;
    Hodo.HelicityDepth = 9;
    SaveHodo("");
    GetHodo("");
    EXPECT_EQ(Hodo.HelicityDepth, 9);

    // The 3-D file has the same fallback at the low end: a width of 0 also gives 2.
    Hodo3D.Hodo3DLineWidth = 0;
    SaveHodo3D();
    GetHodo3D();
    EXPECT_EQ(Hodo3D.Hodo3DLineWidth, 2);
}

// The view argument counts only in custom view mode. With that off, the cross-section flag selects
// the wide name even though "3" is still passed, and with both off the plain name with the
// configuration number is left.
TEST_F(SmallFiles, HodographFileNames) {
    Modes.CustomViewSuffix = "CV0";
    Modes.CustomViewMode = -1;
    EXPECT_EQ(HodoFileName("3"), cfg("VELTview3CV0.HOD"));
    Modes.CustomViewMode = 0;
    Modes.CrossSectionFlag = -1;
    EXPECT_EQ(HodoFileName("3"), cfg("VELT WideSkewT0.HOD"));
    Modes.CrossSectionFlag = 0;
    EXPECT_EQ(HodoFileName(""), cfg("VELT0.HOD"));
}

// The version line selects the layout: without the "X" the header holds just the item count. The
// seven values it lacks are written as 0, and the file is saved in the current layout. This is a
// conversion, not damage, so no .bad copy appears.
TEST_F(SmallFiles, AnAnalysisBoxFileOfTheOlderLayout) {
    std::vector<std::string> lines = {"5"};
    for (int i = 1; i <= 5; ++i) lines.push_back("\"Item " + std::to_string(i) + "\",\"\",\"\"");
    dir.write("cfg/VELT0.THM", SettingsText("6946", lines));
    GetThermo("");
    // Stops the test here if the count differs, because the next check indexes item 5.
    ASSERT_EQ(ThermoBox.ThermoItems.ubound(), 5);
    EXPECT_EQ(ThermoBox.ThermoItems(5), "Item 5");
    std::vector<std::string> now = Lines(ReadAll(cfg("VELT0.THM")));
    EXPECT_EQ(now[1], "\"6946X\"");
    EXPECT_EQ(now[2], "5,0,0,0,0,0,0,0");
    EXPECT_FALSE(vb::FileExists(cfg("VELT0.THM.bad")));
}

// The depths stored in the file, "2" for both items, give way to the preferences 3 and 1, and the
// file is rewritten to match. The parameter of "Vent Index" goes to VentDisplay_s instead.
TEST_F(SmallFiles, AnalysisBoxItemsTakeTheCurrentDepths) {
    Pgm.CAPEdepth = 3;
    Pgm.EHIdepth = 1;
    dir.write("cfg/VELT0.THM",
              SettingsText("6946X", {"3,2000,3000,0,0,0,0,0", "\"CAPE 0-xkm\",\"\",\"2\"", "\" EHI 0-xkm\",\"\",\"2\"",
                                     "\"Vent Index\",\"\",\"Category\""}));
    GetThermo("");
    EXPECT_EQ(ThermoBox.ThermoItemParam(1), "3");
    EXPECT_EQ(ThermoBox.ThermoItemParam(2), "1");
    EXPECT_EQ(ThermoBox.VentDisplay_s, "Category");
    EXPECT_EQ(ThermoBox.ThermoBoxLeft, 3000);
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.THM")))[3], "\"CAPE 0-xkm\",\"\",\"3\"");
}

// A count of 0 does not empty the box: the item already in memory stays and is written back as the
// first record, at index 3.
TEST_F(SmallFiles, AnAnalysisBoxFileWithoutItemsKeepsTheShownItems) {
    ThermoBox.ThermoItems.redim(1);
    ThermoBox.ThermoItemOption.redim(1);
    ThermoBox.ThermoItemParam.redim(1);
    ThermoBox.ThermoItems(1) = "K Index";
    dir.write("cfg/VELT0.THM", SettingsText("6946X", {"0,100,200,0,0,0,0,0"}));
    GetThermo("");
    EXPECT_EQ(ThermoBox.ThermoItems(1), "K Index");
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.THM")))[3], "\"K Index\",\"\",\"\"");
}

// A damaged or missing .THM file: the classic box, no items; the .VAR file is read as usual.
TEST_F(SmallFiles, AMissingOrDamagedAnalysisBoxFile) {
    // Saved first so that the later check can tell whether GetThermo went on to read the .VAR file
    // although the .THM file is missing.
    Vent.VentCategoryFlags = "101010";
    SaveVAR("");
    Cfg.ThermoDisplayType = 2;
    GetThermo("");
    EXPECT_EQ(Cfg.ThermoDisplayType, 1);
    EXPECT_EQ(Lines(ReadAll(cfg("VELT0.THM"))).size(), 3u);
    EXPECT_EQ(Vent.VentCategoryFlags, "101010");

    // Cut inside the items: the place read before the cut stays, the items go.
    const std::string cut = SettingsText("6946X", {"2,2000,3000,0,0,0,0,0", "\"K Index\",\"\",\"\""});
    dir.write("cfg/VELT0.THM", cut);
    Cfg.ThermoDisplayType = 2;
    GetThermo("");
    EXPECT_EQ(Cfg.ThermoDisplayType, 1);
    EXPECT_EQ(ThermoBox.ThermoItems.ubound(), 0);
    EXPECT_EQ(ThermoBox.ThermoBoxTop, 2000);
    // The copy must equal the original byte for byte, since the .THM file itself has been
    // replaced.
    EXPECT_EQ(ReadAll(cfg("VELT0.THM.bad")), cut);
}

// "Yes" gives the windy name, one or two characters give a panel name, and "123" or an empty view
// falls back to the plain name. Here an underscore precedes the suffix, unlike in the hodograph
// names.
TEST_F(SmallFiles, AnalysisBoxFileNamesByView) {
    Modes.CustomViewSuffix = "CV1";
    const std::pair<const char*, const char*> cases[] = {
        {"Yes", "VELTwindy0.THM"}, {"12", "VELTview12_CV1.THM"}, {"3", "VELTview3_CV1.THM"}, {"123", "VELT0.THM"},
        {"", "VELT0.THM"}};
    for (const auto& [view, file] : cases) EXPECT_EQ(ThermoFileName(view), cfg(file)) << view;
    EXPECT_EQ(VarFileName("12"), cfg("VELTview12_CV1.VAR"));
    // The flag affects the empty view only: "Yes" still gives the windy name.
    Modes.CrossSectionFlag = -1;
    EXPECT_EQ(ThermoFileName(""), cfg("WideSkewT0.THM"));
    EXPECT_EQ(ThermoFileName("Yes"), cfg("VELTwindy0.THM"));
    // The panel variant is read and then written under the panel's name.
    Modes.CrossSectionFlag = 0;
    // No file exists under the panel's names yet, so this one call has to create both.
    GetThermo("12");
    EXPECT_TRUE(vb::FileExists(cfg("VELTview12_CV1.THM")));
    EXPECT_TRUE(vb::FileExists(cfg("VELTview12_CV1.VAR")));
}

TEST_F(SmallFiles, TheVentilationDefaults) {
    GetVAR("");
    EXPECT_EQ(ReadAll(cfg("VELT0.VAR")), SettingsText("6946X", {"\"111111\",\"m\xB2/s\",0,0,0,0,0", "\"20000\"",
                                                                 "\"14000\"", "\"9000\"", "\"5000\"", "\"2000\"",
                                                                 "\"0\""}));
}

TEST_F(SmallFiles, TheRawEditorFile) {
    GetRawE();
    // The literal is split because C is a hexadecimal digit and would otherwise be taken into the
    // \xB0 escape.
    EXPECT_EQ(RawEd.EditorTempUnits_s, "\xB0" "C");
    EXPECT_EQ(RawEd.DefaultStationElev, 142);
    EXPECT_EQ(RawEd.DefaultStationLatHem_s, "N");
    EXPECT_EQ(RawEd.DefaultStationLonHem_s, "W");
    // Records 7 and 8 on one line, a longer format text, a place with fractions of a twip.
    dir.write("cfg/VELT0.RAW",
              SettingsText("6946", {"25.5,2400.25", "\"\xB0" "F\",\"T-Td\",\"Tenths\"", "\"MSL\",\"(ft)\",\"(m/s)\"",
                                    "\"decimal\"", "\"Home\",300", "45.5,\"N\",73.25,\"W\"", "-1,1"}));
    // The text "decimal" is cut to its first three characters, "dec", and the name and elevation
    // are accepted from a single line.
    GetRawE();
    EXPECT_EQ(RawEd.EditorTop, 25.5);
    EXPECT_EQ(RawEd.EditorLeft, 2400.25);
    EXPECT_EQ(RawEd.LatLonFormat, "dec");
    EXPECT_EQ(RawEd.DefaultStationText, "Home");
    EXPECT_EQ(RawEd.DefaultStationElev, 300);
    EXPECT_EQ(RawEd.PTGridOrder, -1);
    dir.write("cfg/VELT0.RAW",
              SettingsText("6946", {"25,2400", "\"C\",\"Td\",\"Integer\"", "\"AGL\",\"(m)\",\"(kts)\"", "\"dm\"",
                                    "\"Home\"", "142", "45.5,\"N\",73.25,\"W\"", "1,1"}));
    GetRawE();
    EXPECT_EQ(RawEd.LatLonFormat, "dm ");  // a fixed text of three characters
}

TEST_F(SmallFiles, TheMaximumTemperatureDefaults) {
    GetMaxSfcTmpOpt();
    std::vector<std::string> l = Lines(ReadAll(cfg("VELT0.MTO")));
    ASSERT_EQ(l.size(), 30u);
    EXPECT_EQ(l[2], "#FALSE#");
    // The range is half open, so it covers indexes 3 to 6, four lines.
    EXPECT_EQ(std::vector<std::string>(l.begin() + 3, l.begin() + 7), (std::vector<std::string>{"90", "60", "50", "35"}));
    EXPECT_EQ(l[15], "#FALSE#");
    EXPECT_EQ(l[22], "100");  // June
    EXPECT_EQ(l[23], "100");  // July
    // The monthly retention values, indexes 0 to 11, have no default and are written as empty
    // fields. The next check compares the first with the last.
    EXPECT_EQ(l[29], ",,,,,,,,,,,");
    EXPECT_EQ(MaxTmp.MaxTempMonthRetention(0), MaxTmp.MaxTempMonthRetention(11));
}

}  // namespace
