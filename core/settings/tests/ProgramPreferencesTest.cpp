// Program preferences (.PGM), the merge utility's copy (Corvel.PGM) and the SNR value (.SNX).

#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SnrValue.h"
#include "core/settings/tests/SettingsTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

using Preferences = SettingsTest;

// Values an older or hand-edited file holds, and what the reader makes of them.
TEST_F(Preferences, ValuesTheProgramCannotUseAreRepairedAfterARead) {
    GetProgram(0);
    ProgramPreferences& p = Pgm;
    p.ThickLines = 3;
    p.TimeSeriesRule_s = "";
    p.DefaultDiagram_s = "Sounding";
    p.AlertStations_s = "";
    p.PercentOption = 95;
    p.RefracUnits_s = "";
    p.SST = -2;
    p.SSTunits_s = "";
    p.CAPEInterval = 5;
    p.CompareOption = 0;
    p.HelpType = "HTML";
    p.ShearCheck = -1;
    p.SRTopTrad = 0;
    p.SRBotTrad = 1;
    p.StormMethod = 2;
    p.CloudsTop = 0;
    p.CloudsLeft = 100;
    p.FileListMode_s = "";
    p.RoughnessLength = 0;
    SaveProgram();
    Pgm = {};
    GetProgram(0);
    EXPECT_EQ(p.ThickLines, 0);
    EXPECT_EQ(p.TimeSeriesRule_s, "all");
    EXPECT_EQ(p.DefaultDiagram_s, "Main");
    EXPECT_EQ(p.AlertStations_s, "Any");
    EXPECT_EQ(p.PercentOption, 65);
    EXPECT_EQ(p.RefracUnits_s, "N");
    EXPECT_EQ(p.SST, 0);
    EXPECT_EQ(p.SSTunits_s, "C");
    EXPECT_EQ(p.CAPEInterval, 1);
    EXPECT_EQ(p.CompareOption, -1);
    EXPECT_EQ(p.HelpType, "CHM");
    EXPECT_EQ(p.ShearCheck, 0);
    // The storm-relative layer in use follows the Traditional pair, whose top was repaired.
    EXPECT_EQ(p.SRTopTrad, 6);
    EXPECT_EQ(p.ShearSRLayerTop, 6);
    EXPECT_EQ(p.ShearSRLayerBot, 1);
    EXPECT_EQ(p.CloudsTop, 1500);
    EXPECT_EQ(p.CloudsLeft, 3500);
    EXPECT_EQ(p.FileListMode_s, "MAP");
    EXPECT_EQ(p.RoughnessLength, 0.0002f);

    // With the Bunkers method the Bunkers pair is the layer in use.
    p.StormMethod = 1;
    p.SRTopBunkers = 8;
    p.SRBotBunkers = 2;
    SaveProgram();
    GetProgram(0);
    EXPECT_EQ(p.ShearSRLayerTop, 8);
    EXPECT_EQ(p.ShearSRLayerBot, 2);
}

TEST_F(Preferences, TheHighestParcelIsSavedAsTheSurfaceParcel) {
    GetProgram(0);
    Pgm.LPLmode = 3;
    SaveProgram();
    EXPECT_EQ(Pgm.LPLmode, 3);  // memory keeps the choice
    GetProgram(0);
    EXPECT_EQ(Pgm.LPLmode, 1);
    EXPECT_EQ(Pgm.LPLmodeInUse, 1);
}

TEST_F(Preferences, AlertRulesAndTheStoredScreenWidth) {
    GetProgram(0);
    Pgm.AlertCount = 2;
    Pgm.AlertRules.redim(2);
    Pgm.AlertRules(1) = "K Index,>,35";
    Pgm.AlertRules(2) = "CAPE Total,>,2500";
    Pgm.Resolution = 1280;
    SaveProgram();
    Pgm = {};
    // Without a command line the stored width is skipped: the screen decides it.
    GetProgram(0, false);
    EXPECT_EQ(Pgm.Resolution, 800);
    ASSERT_EQ(Pgm.AlertRules.ubound(), 2);
    EXPECT_EQ(Pgm.AlertRules(2), "CAPE Total,>,2500");
    GetProgram(0, true);
    EXPECT_EQ(Pgm.Resolution, 1280);
    // The rules stand one a line between the alert count and the record after it.
    std::vector<std::string> lines = Lines(ReadAll(cfg("VELT0.PGM")));
    EXPECT_EQ(lines[26], "2");
    EXPECT_EQ(lines[27], "\"K Index,>,35\"");
    EXPECT_EQ(lines.size(), 33u);
}

TEST_F(Preferences, RestoringTheDefaultsKeepsThreeValuesAndWrites) {
    GetProgram(0);
    Pgm.Hemisphere = 2;
    Pgm.RoughnessLength = 0.1f;
    Pgm.IncludePBLTKE = -1;
    Pgm.PBLStull = -1;
    Pgm.LPLmode = 2;
    GetProgram(-1);
    EXPECT_EQ(Pgm.Hemisphere, 1);
    EXPECT_EQ(Pgm.LPLmodeInUse, 1);
    EXPECT_EQ(Pgm.RoughnessLength, 0.1f);
    EXPECT_EQ(Pgm.IncludePBLTKE, -1);
    EXPECT_EQ(Pgm.PBLStull, -1);
    Pgm.Hemisphere = 2;
    GetProgram(0);
    EXPECT_EQ(Pgm.Hemisphere, 1);  // the defaults were written
}

TEST_F(Preferences, TheMergeUtilitysCopyHoldsItsSixRecords) {
    GetProgram(0);
    Pgm.RDXPreselectScanmode_s = "Zenith";
    SaveProgramMerge();
    EXPECT_EQ(ReadAll(cfg("Corvel.PGM")), SettingsText("6946", {"1,\"Large\",#TRUE#,1", "0,0,0,0,0",
                                                                "#FALSE#,#TRUE#",
                                                                "#FALSE#,0,#FALSE#,0,#FALSE#,\"Zenith\"",
                                                                "50,#TRUE#", "#TRUE#,0,0,0,0"}));
}

TEST_F(Preferences, ACustomViewPanelHasItsOwnSnrFileOnlyWhileAViewIsBuilt) {
    struct Case {
        int16_t customView;
        const char* panel;
        const char* file;
    };
    for (const Case& c : {Case{-1, "3", "VELTview3_0.SNX"}, Case{0, "3", "VELT0.SNX"}, Case{-1, "", "VELT0.SNX"}}) {
        Modes.CustomViewMode = c.customView;
        EXPECT_EQ(SnrFileName(c.panel), cfg(c.file));
    }
    Modes.CustomViewMode = -1;
    Snr.SNRvalue = 0.5f;
    SaveSNRvalue("3");
    Snr = {};
    GetSNRvalue("3");
    EXPECT_EQ(Snr.SNRvalue, 0.5f);
    EXPECT_EQ(Lines(ReadAll(cfg("VELTview3_0.SNX")))[3], "0,0,0,\"\",\"\",\"\",0,0,0");
}

}  // namespace
