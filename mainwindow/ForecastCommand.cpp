/*
 * Takes the current sounding through the forecast window and back. mnuFrcstSounding_Click may
 * filter it first, writes a quick copy and runs the ForecastHodo hook, which leaves its result in
 * the shared sounding. SoundingAltered then tells whether there is a forecast to keep. The
 * sounding is rebuilt from its source for LoadOld in either case, and a kept ForecastProfile is
 * laid over it afterwards and analysed. The display settings changed for the run return before the
 * final redraw.
 */
#include "mainwindow/ForecastCommand.h"

#include <array>
#include <string>

#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/Hooks.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/LayerUtilities.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"

namespace velt {

namespace st = platform::style;

namespace {

// The name of the last optional column present, empty when none.
std::string LastOptionalColumn() {
    // Later tests overwrite earlier ones, so a sounding with ozone and omega answers "Omega", and
    // a named extra column wins over both.
    std::string name;
    if (Snd.OzoneFlag) name = "Ozone";
    if (Snd.LiquidWaterFlag) name = "Liquid Water";
    if (Snd.VaporDensityFlag) name = "Vapor Density";
    if (Snd.WindWFlag) name = "Vertical Wind";
    if (Snd.OmegaFlag) name = "Omega";
    for (long k = 1; k <= 3; ++k)
        if (!Snd.ExtraName(k).empty()) name = Snd.ExtraName(k);
    return name;
}

// Keeps the groups and counts of the eight coded parts. Lists and Counts name the parts in the
// same order, and index i pairs a list with its count, so a change to one must be made in the
// other.
struct CodedTables {
    vb::Array<std::string> lists[8];
    long counts[8] = {};
    static std::array<vb::Array<std::string>*, 8> Lists() {
        CodedMessageState& c = Coded;
        return {&c.TTAAgroups, &c.TTBBgroups, &c.PPAAgroups, &c.PPBBgroups,
                &c.TTCCgroups, &c.TTDDgroups, &c.PPCCgroups, &c.PPDDgroups};
    }
    static std::array<long*, 8> Counts() {
        CodedMessageState& c = Coded;
        return {&c.TTAAcount, &c.TTBBcount, &c.PPAAcount, &c.PPBBcount,
                &c.TTCCcount, &c.TTDDcount, &c.PPCCcount, &c.PPDDcount};
    }
    void Keep() {
        for (std::size_t i = 0; i < 8; ++i) {
            lists[i] = *Lists()[i];
            counts[i] = *Counts()[i];
        }
    }
    void PutBack() const {
        for (std::size_t i = 0; i < 8; ++i) {
            *Lists()[i] = lists[i];
            *Counts()[i] = counts[i];
        }
    }
};

// The forecast profile the window left, kept across the rebuild of the sounding from its source.
struct ForecastProfile {
    int16_t PresLvl = 0, WindLvl = 0;
    vb::Array<float> PRS, TMP, DPT, SPD;
    vb::Array<int32_t> LvlHgt;
    vb::Array<double> HGT;
    vb::Array<int16_t> DIR;
    void Keep() {
        PresLvl = Snd.PresLvl;
        WindLvl = Snd.WindLvl;
        PRS = Snd.PRS;
        TMP = Snd.TMP;
        DPT = Snd.DPT;
        LvlHgt = Analysis.LvlHgt;
        HGT = Snd.HGT;
        DIR = Snd.DIR;
        SPD = Snd.SPD;
    }
    // Lays the profile over the rebuilt sounding, replacing levels and counts but not the station
    // data. An analysis must follow, as the derived values still belong to the source sounding.
    void PutBack() const {
        Snd.PresLvl = PresLvl;
        Snd.WindLvl = WindLvl;
        Snd.PRS = PRS;
        Snd.TMP = TMP;
        Snd.DPT = DPT;
        Analysis.LvlHgt = LvlHgt;
        Snd.HGT = HGT;
        Snd.DIR = DIR;
        Snd.SPD = SPD;
        // Cuts or extends the arrays to exactly the level count, keeping the values: 40 levels
        // held in an array of 45 leave 40 elements.
        for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(PresLvl);
        Snd.HGT.redimPreserve(WindLvl);
        Snd.DIR.redimPreserve(WindLvl);
        Snd.SPD.redimPreserve(WindLvl);
    }
};

}  // namespace

void mnuFrcstSounding_Click() {
    MainWindowState& w = MainWin;
    // 1. Columns the forecast does not carry: the last one present is named.
    const std::string column = LastOptionalColumn();
    // Cancel returns before anything has changed. After Ok every optional column is dropped, not
    // just the one named.
    if (!column.empty()) {
        const std::string text = "VELT's forecast process does not forecast '" + column + "' data." +
                                 std::string(vb::CrLf2) + "Press Ok to continue, or Cancel to exit this function.";
        if (platform::CurrentPrompts().MsgBox(text, st::OKCancel + st::Information, column + "  -  data limitation") ==
            platform::answer::Cancel)
            return;
        Snd.OzoneFlag = Snd.LiquidWaterFlag = Snd.VaporDensityFlag = Snd.WindWFlag = Snd.OmegaFlag = 0;
        for (long k = 1; k <= 3; ++k) Snd.ExtraName(k).clear();
    }
    // 2.
    const std::string keptForm = Snd.DataForm_s;
    Display.BosX = 0;
    // Both format words and the coded tables are read before the filter can run, because
    // mnuFilter_Click sets both words to "RAW".
    const std::string keptFormat = Load.FileFormat;
    CodedTables coded;
    const bool codedSounding = keptFormat == "CODED";
    if (codedSounding) coded.Keep();
    // 3.
    if (w.HodoFrontMode == -1 && MainView.RunCommand) MainView.RunCommand("mnuSounding");
    // 4.
    Words.MSG.clear();
    // MSG was cleared just before, so a "filter" found afterwards comes from this test and not
    // from an earlier command.
    FilterTest();
    if (Words.MSG == "filter") mnuFilter_Click();
    // 5.
    std::string quick = kForecastedFile;
    // Saved after the filter step, so the quick file holds the levels the forecast starts from.
    SaveRAWquick(quick);
    // 6.
    const int16_t keptTitle = Cfg.ShowSoundingTitle;
    Cfg.ShowSoundingTitle = 0;
    Modes.ForecastRun = -1;
    const int16_t keptAutoMB = Cfg.AutoMBSelect;
    Cfg.AutoMBSelect = 0;
    RefreshCommand();
    // 7. The frontal analysis's thermal-wind interval is chosen automatically from here on.
    Hodo.ThermalWindMode_s = "Automatic";
    Display.SurfaceName_s = "forecasthodo";
    // The hook has to be installed by now, as there is no substitute for the forecast window.
    if (!ForecastHodo) throw HookMissing("ForecastHodo");
    ForecastHodo();
    Display.SurfaceName_s = "sounding";
    // 9.
    Snd.DataForm_s = keptForm;
    // 10.
    const bool forecast = w.SoundingAltered == -1;
    ForecastProfile profile;
    // Must be taken before ReFitData, which replaces the forecast levels with those of the source.
    if (forecast) profile.Keep();
    // 11.
    if (Load.FileFormat == "CODED") coded.PutBack();
    // 12. The sounding as it was: from its source, analysed, the reference copy for Restore.
    if (ReFitData) ReFitData();
    // Analysed first, so that the reference copy is the source sounding with its results and not
    // the forecast.
    VeltCalc(0);
    LoadOld();
    // 13.
    if (forecast) {
        profile.PutBack();
        // The forecast levels no longer match any coded message, so the sounding is treated as raw
        // data before the analysis.
        Load.FileFormat = "RAW";
        Snd.DataForm_s = "RAW";
        Snd.PresLvlX = 0;
        Snd.CodedWindHeights = 0;
        VeltCalc(0);
        // Restore now brings back the sounding kept before the forecast.
        Forecasting.ForecastShown = -1;
        // Takes the format read at the start, since Load.FileFormat is "RAW" by now. For a coded
        // source this holds "CODED".
        Forecasting.ForecastFileFormat = keptFormat;
    }
    // 14.
    Modes.ForecastRun = 0;
    // The settings go back before the title and the diagram are drawn, or both would still follow
    // the values of the forecast run.
    Cfg.ShowSoundingTitle = keptTitle;
    Cfg.AutoMBSelect = keptAutoMB;
    SoundingTitle();
    // The analyses listed for every sounding come back; step 2 emptied the list for the forecast.
    ResetBosX("");
    // The diagram is drawn first and the analyses are replayed on top of it.
    Grapher(false);
    ReplayAnalyses();
    Readout.CursorActive = -1;
    if (MainView.ShowAndFocus) MainView.ShowAndFocus();
}

}  // namespace velt
