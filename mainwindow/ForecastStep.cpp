/*
 * Computes and draws one forecast hour. Hour zero simply shows the base sounding; for a later hour
 * ForecastStep restores that base, applies the single-station rules, the upwind advection or both,
 * tidies and smooths the levels, and then analyses, filters and draws the result. The work is done
 * in place on the current sounding Snd, so the save functions must have run before a step, and
 * each restore also refreshes the old-sounding copy used for the overlay.
 */
#include "mainwindow/ForecastStep.h"

#include "analysis/EngineState.h"
#include "analysis/ForecastRules.h"
#include "analysis/UpwindForecast.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/AnalysisBox.h"
#include "diagram/ForecastLimits.h"
#include "diagram/PlotLayers.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/EditTraces.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"
#include "sounding/LevelSort.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"

namespace velt {

namespace {

constexpr float kNoSpreadLimit = 2000;  // mb: every level keeps its spread

bool MultiMode() { return Sys.ForecastMode_s == "Multi"; }

// The old-sounding copy (what the overlay of the sounding as loaded draws) from the sounding.
void SetOldSounding() {
    MainWindowState& w = MainWin;
    const long n = Snd.PresLvl;
    // One element more than the number of levels, since levels count from 1.
    w.OldPRS.assign(n + 1, 0);
    w.OldTMP.assign(n + 1, 0);
    w.OldDPT.assign(n + 1, 0);
    for (long i = 1; i <= n; ++i) {
        w.OldPRS[i] = Snd.PRS(i);
        w.OldTMP[i] = Snd.TMP(i);
        w.OldDPT[i] = Snd.DPT(i);
    }
}

void Analyse(int16_t pass) {
    Engine.RecalcMode = pass;
    VeltCalc(0);
}

// The side panel of profiles drawn again over the new diagram.
void CommonEnding() {
    // Both flags are switched only for BossPlot and then returned to the values found here.
    const int16_t replay = ToolReplay.Replay, interactive = FcstClock.InteractiveCalc;
    ToolReplay.Replay = -1;
    FcstClock.InteractiveCalc = 0;
    BossPlot();
    ToolReplay.Replay = replay;
    FcstClock.InteractiveCalc = interactive;
    if (!MultiMode()) return;
    if (FcstClock.ForecastHour == 0) Upwind.LayerNoData.redim(Upwind.NumLayers);
    ShowForecastLimits();
}

// The multi-station forecast with the single-station rules as well: the unforecast sounding in
// grey, the single-station temperature in the sample line's colour and the multi-station
// forecast in the usual colours.
void DrawThreeTraces(const ForecastCopy& single, const ForecastCopy& multi, float elevM) {
    MainWindowState& w = MainWin;
    // The name is blank while the traces are drawn and is put back before SoundingTitle.
    const std::string name = std::exchange(Snd.VELTNAME, {});
    w.SoundingAltered = 0;
    Grapher(false);
    Snd.ElevM = elevM;
    PlotOldSounding(7);
    // The single-station result without winds and dew points: only its temperature shows.
    single.PutBack();
    // Changes only the working sounding; the multi-station copy is put back before the last trace,
    // so the step ends with that forecast as the current sounding.
    Snd.WindLvl = 0;
    for (long i = 1; i <= Snd.PresLvl; ++i) Snd.DPT(i) = kMissingDewPoint;
    PlotSounding(6, -1, "NO", 1, 0);
    multi.PutBack();
    PlotSounding(12, 0, "", 1, 0);
    w.SoundingAltered = -1;
    Snd.VELTNAME = name;
    SoundingTitle();
    ThermoData("");
}

}  // namespace

void ShowForecastLimits() {
    if (!Draw.DrawSurface && !Draw.MainWindowSurface) return;
    DrawForecastLimits(FcstForm.StepWord_s == "up", FcstForm.MaxHourShown);
}

void SaveBaseSounding() {
    // The form is kept before it is overwritten with RAW, and WholeBase is copied afterwards, so a
    // restored base is in the RAW form.
    FcstForm.SavedDataForm_s = Snd.DataForm_s;
    Fcst.BaseSounding.Take();
    Snd.DataForm_s = "RAW";
    FcstForm.WholeBase = Snd;
}

void RestoreBaseSounding() {
    // The whole copy goes in first and the forecast copy over it; before the first save there is
    // no whole copy to use.
    if (FcstForm.WholeBase) Snd = *FcstForm.WholeBase;
    Fcst.BaseSounding.PutBack();
    SetOldSounding();
}

void SaveStartSounding() {
    Fcst.StartSounding.Take();
    SetOldSounding();
}

void RestoreStartSounding() {
    Fcst.StartSounding.PutBack();
    SetOldSounding();
    Snd.ElevM = static_cast<float>(Fcst.StartSounding.ElevM);
    Analyse(0);
}

void PrepareHodoFront() {
    FcstForm.ThermalToo = 0;
    // The pass works on the current sounding, so the base is saved before it and put back after
    // it.
    SaveBaseSounding();
    HodoFrontPass();
    RestoreBaseSounding();
    Tool.RebuildOnActivate = -1;
    Display.BosX = 0;
}

void ShowHourZero() {
    RestoreBaseSounding();
    Analyse(0);
    Grapher(false);
    SoundingTitle();
}

void ForecastStep() {
    MainWindowState& w = MainWin;
    if (FcstClock.ForecastHour == 0) {
        w.SoundingAltered = 0;
        Sys.DALRMixOption = 0;
        ShowHourZero();
        LoadOld();
        CommonEnding();
        return;
    }
    const bool multi = MultiMode();
    // Starts again from the base last saved, so changes made to the sounding by an earlier step
    // are not built upon.
    RestoreBaseSounding();
    Analyse(0);
    float mixTop = 0;
    bool surfaceChanged = false;
    if (!multi || FcstForm.ThermalToo) {
        if (Sys.ForecastMainLayer) {
            w.SoundingAltered = -1;
            MainLayerAdvection();
        }
        DupeDataChecker();
        if (Sys.ForecastBoundaryLayer) {
            if (Fcst.FcstPresChange != 0) {
                w.SoundingAltered = -1;
                SurfacePressureChange();
            }
            if (Fcst.FcstTempChange != 0 || Fcst.FcstDewChange != 0) {
                w.SoundingAltered = -1;
                surfaceChanged = true;
                Analyse(15);
                // Rounded to a whole number, this later becomes the limit for keeping dew-point
                // spreads.
                mixTop = static_cast<float>(vb::CInt(SurfaceChangeAndMixing()));
            }
        }
    }
    const bool both = multi && FcstForm.ThermalToo;
    ForecastCopy singleResult, multiResult;
    float elevM = Snd.ElevM;
    if (both) {
        SmoothLapseRates(Hodo.ForecastSmoothing, false);
        singleResult.Take();
        // The single-station result is already kept, so the advection begins from the start
        // sounding and not on top of that result.
        RestoreStartSounding();
        elevM = Snd.ElevM;
    }
    if (multi) {
        w.SoundingAltered = -1;
        AdvectUpwind();
    }
    SortData("");
    DupeDataChecker();
    if (multi) DropCloseLevels();
    SmoothLapseRates(Hodo.ForecastSmoothing, multi);
    if (!multi) {
        const bool keep = Hodo.RetainDewpointSpread != 0;
        // With spreads retained and a mixing top of 850, the limit is 850; without a surface
        // change it is 2000.
        ForecastDewPoints(keep, keep && surfaceChanged ? mixTop : kNoSpreadLimit);
    }

    // The analysis and the level filter run quietly; the sounding keeps its format words.
    const std::string fileFormat = Load.FileFormat, dataForm = Snd.DataForm_s;
    // Kept so that the mode in force before the quiet section returns after it.
    const int16_t quiet = Modes.ForecastMode;
    Modes.ForecastMode = -1;
    Analyse(0);
    mnuFilter_Click();
    // The filter leaves its result unanalysed: the drawing and the series record need it.
    Analyse(0);
    Load.FileFormat = fileFormat;
    Snd.DataForm_s = dataForm;
    Modes.ForecastMode = quiet;
    // Taken after the filter and the second analysis, so the kept copy is the forecast as it will
    // be drawn.
    if (both) multiResult.Take();

    FcstForm.ForecastDrawing = -1;
    if (both)
        DrawThreeTraces(singleResult, multiResult, elevM);
    else
        Grapher(false);
    FcstForm.ForecastDrawing = 0;
    CommonEnding();
}

}  // namespace velt
