/*
 * Builds the whole sounding diagram: it settles the pressure range and the layout, draws frame,
 * grids, side columns and scales, and then lays the sounding and its analyses on top. Graph
 * prepares the state and hands over to Layers, which ends early for some display kinds and
 * otherwise finishes through SoundingLayers. The steps talk through the shared Layout, Cfg,
 * Display and Words globals plus one BuildState, so their order matters: edges and pressures must
 * be settled before anything is placed by them. Drawing order matters as well, because
 * background-filled boxes are used as masks and hide what was drawn before them. Analyses,
 * hodograph and wind plots are reached through the hooks in DiagramLayers, and a hook that isn't
 * installed is passed over.
 */
#include "diagram/Graph.h"

#include <algorithm>
#include <string>

#include "analysis/DiagramBase.h"
#include "analysis/EngineState.h"
#include "analysis/StandardAtmosphere.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SnrValue.h"
#include "diagram/CustomLines.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DiagramRange.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Frame.h"
#include "diagram/Grids.h"
#include "diagram/HeightAxes.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Tephigram.h"
#include "diagram/ToolPanels.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;
constexpr double kFeetPerMile = 5280;
constexpr float kStandardSeaLevel = 1013.25f;
constexpr float kDefaultBase = 1050;  // mb, the base of a diagram not yet scaled
constexpr int kGridGrey = 20;

// Flags are usually -1 or 0, but this accepts any nonzero value. Tests written as `== -1` are
// narrower and matter for settings with more states, such as AutoMBSelect2.
bool On(int16_t flag) { return flag != 0; }
// The name alone decides whether a sounding counts as loaded, which is why Graph clears it for a
// sounding without levels.
bool Loaded() { return !Snd.VELTNAME.empty(); }

// Puts back the settings a build forces for the wind-only display, however the build ends.
class KeepForcedSettings {
public:
    // Takes the values when built, so it has to exist before Graph forces them. Only these two are
    // kept; other settings a build writes, such as HodoLocation_s, hold their new value
    // afterwards.
    KeepForcedSettings() : shade_(Cfg.ShadeGroundBlock), autoBase_(Cfg.AutoMBSelect2) {}
    ~KeepForcedSettings() {
        Cfg.ShadeGroundBlock = shade_;
        Cfg.AutoMBSelect2 = autoBase_;
    }
    // A copy would put the settings back a second time when it ended, so copying is ruled out.
    KeepForcedSettings(const KeepForcedSettings&) = delete;
    KeepForcedSettings& operator=(const KeepForcedSettings&) = delete;

private:
    int16_t shade_, autoBase_;
};

// What one build works with beyond the layout globals.
struct BuildState {
    float top = 100;            // the build's top pressure
    double windAllowance = 0;   // room for the vertical-wind column
    double boxWidth = 0;        // width of the wind-plot box (of the wind-only layout)
    int16_t wideStrip = 0;      // the isobars run on across the wide analyses strip
    double profileLabelX = 0;   // x of the label above the lidar wind profiles
};

void Yield() {
    // Events are let in only while printing or capturing for print; an ordinary screen build runs
    // through without a break.
    if (Draw.PrintFlag || Display.PrintCapture || Display.PrintPending)
        if (DiagramLayers.YieldToEvents) DiagramLayers.YieldToEvents();
}

template <class F, class... A>
void Call(const F& hook, A&&... args) {
    // An uninstalled hook is simply skipped, so the diagram can be built without the analysis that
    // would fill it.
    if (hook) hook(std::forward<A>(args)...);
}

void ApplyHeldScale() {
    // Graph calls this twice. The wind-only display skips the first call, so the second is the one
    // that gives it the held base and temperatures.
    if (!On(Display.HeldScale)) return;
    Layout.MBbase = Display.HeldBaseMB;
    Cfg.TempMin = Display.HeldTempMin;
    Cfg.TempMax = Display.HeldTempMax;
}

void BasePressure() {
    // Zooming and scanning choose their own base, which must survive the rebuild.
    if (Modes.Zoomed || Modes.ScanMode) return;
    if (Layout.MBbase <= 0) Layout.MBbase = kDefaultBase;
    const bool levels = Snd.PresLvl > 0 || Snd.WindLvl > 0;
    if (!On(Cfg.ShadeGroundBlock) && levels) {
        if (Snd.VELTNAME.empty()) {
            GetLBase();
        } else if (Cfg.AutoMBSelect2 == -1 || (Cfg.AutoMBSelect2 == 0 && Layout.MBbase > Snd.PRS(1))) {
            Layout.MBbase = Snd.PRS(1);
        }
    } else if (Cfg.AutoMBSelect2 != 0) {
        Layout.MBbase = kDefaultBase;
    }
}

// Works out the diagram's rectangle by successive corrections. Later modes adjust what earlier
// ones left, so moving a block changes the result for combined modes. The pressures and column
// positions that follow are derived from these edges.
void LayoutArea(BuildState& b) {
    Layout.DiagTop = Draw.PrintFlag ? kDiagTopPrinter : kDiagTopScreen;
    Layout.DiagHeight = kDiagHeightBase;
    Layout.DiagBottom = static_cast<int16_t>(Layout.DiagTop + kDiagHeightBase);
    if (!Draw.PrintFlag) Layout.ScreenBottom = Layout.DiagBottom;
    Layout.DiagLeft = kDiagLeftBase;
    Layout.DiagWidth = kDiagWidthBase;
    if (Modes.MiniSoundingMode) {
        Layout.DiagLeft = 600;
        Layout.DiagWidth = 5000;
    }
    if (On(Layout.LayerAnalyzerOn)) {
        Layout.DiagTop = 150;
        // The bottom edge stays where it was, so raising the top to 150 makes the diagram taller.
        Layout.DiagHeight = static_cast<int16_t>(Layout.DiagBottom - 150);
        Layout.DiagLeft = 400;
        Layout.ToolBoxX = vb::CInt(Layout.DiagLeft - Layout.ColumnWidth);
        Layout.DiagWidth = 1500;
    }
    const std::string& seq = Display.DisplayModeSeq_s;
    if (seq == "Severe" || seq == "Winter" || seq == "Fire" || seq == "Tropical" || Display.WxDisplay == -1) {
        Layout.DiagLeft += 250;
        Layout.DiagWidth -= 250;
    }
    if (Modes.ScanMode) {
        Layout.DiagLeft += 1000;
        Layout.DiagWidth -= 1000;
        Layout.DiagBottom = 4300;
        Layout.DiagHeight = static_cast<int16_t>(4300 - Layout.DiagTop);
    } else {
        // Makes room below the diagram for the scroller bar, and more of it when the METAR is
        // shown. Graph must have set ScrollerBarShown before this runs.
        if (On(Layout.ScrollerBarShown)) {
            Layout.DiagBottom = Cfg.ShowMETAR == -1 ? 4200 : 4400;
            Layout.DiagHeight = static_cast<int16_t>(Layout.DiagBottom - Layout.DiagTop);
        }
        if (On(Snd.WindWFlag)) {
            // The width taken from the diagram here is handed on in windAllowance, and SideColumns
            // uses it to move the wind column outward.
            Layout.DiagWidth -= 150;
            b.windAllowance = 150;
        }
    }
    if (Layout.XSectionMode) {
        Layout.DiagLeft -= 850;
        if (!On(Layout.WindOnlyDiagram)) {
            Layout.DiagWidth += 1500;
            if (On(Cfg.StabilityBars)) Layout.DiagWidth -= 100;
            if (On(Cfg.AnalysesBox)) Layout.DiagWidth -= 300;
            if (On(Cfg.HeightScale) && !On(Cfg.AnalysesBox)) Layout.DiagWidth -= 200;
            if (On(Cfg.WindPlotsBox)) Layout.DiagWidth -= 500;
            // The wide hodograph overrides the deductions above: the four side columns are
            // switched on and the width is fixed, so what was subtracted before no longer counts.
            if (Cfg.HodoLocation_s == "Wide" && On(Cfg.PlotHodo)) {
                Cfg.StabilityBars = Cfg.AnalysesBox = Cfg.HeightScale = Cfg.WindPlotsBox = -1;
                Layout.DiagWidth = 2570;
            } else if (Cfg.ThermoColumns == 2) {
                Layout.DiagWidth -= 1400;
            }
        }
    }
    // Taken before the soaring and comparison modes narrow the diagram, so in those modes the
    // frame width stays larger than DiagWidth.
    Layout.DiagFrameWidth = Layout.DiagWidth;
    if (Modes.XSoundingMode) {
        Layout.DiagLeft = 1000;
        Layout.DiagWidth = 6100;
        Layout.DiagFrameWidth = 6100;
    }
    // When zoomed, the pressure at the foot is read back from the bottom edge, so DiagBottom has
    // to be final by now.
    Layout.BottomMB = vb::CInt(Modes.Zoomed ? UnSkew(Layout.DiagBottom) : Layout.MBbase);
    const int16_t topBefore = Layout.DiagTop;
    if (Modes.SoaringActive) {
        Layout.DiagLeft = 1700;
        Layout.DiagWidth -= 300;
        // Both lines together take 300 + (1700 - 1500) = 500 off the width.
        Layout.DiagWidth -= Layout.DiagLeft - 1500;
    } else if (Modes.CompareMode) {
        Layout.DiagLeft = 2000;
        Layout.DiagTop = static_cast<int16_t>(Layout.DiagTop + 230);
        Layout.DiagWidth -= Layout.DiagLeft - 1280;
    }
    // Moving the top down by 230 for the comparison shortens the height by the same 230, so
    // BottomY doesn't move.
    Layout.DiagHeight = static_cast<int16_t>(Layout.DiagHeight - (Layout.DiagTop - topBefore));
    Layout.BottomY = static_cast<int16_t>(Layout.DiagTop + Layout.DiagHeight);
}

void TopPressure(BuildState& b) {
    // Comparison and overlay displays keep the current top, so that what is drawn together shares
    // one pressure range.
    if (!Modes.CompareMode && !Modes.OverlayMode && !On(Display.ForecastOverlay)) {
        if (Cfg.AutoMBSelect == -1 && !Loaded()) {
            Cfg.MBLimit = 100;
            Cfg.MBAutoValue1 = 16;
            Cfg.MBAutoValue2 = 50;
            Cfg.MBAutoValue3 = 10;
        } else if (Cfg.AutoMBSelect == -1) {
            SetMBLevel();
        } else if (Loaded() && Snd.PresLvl > 1 && Cfg.MBLimit >= Snd.PRS(1)) {
            SetMBLevel();
        }
    }
    // The tephigram runs to 100 mb whatever was chosen above.
    if (Cfg.DiagramType == 2) Cfg.MBLimit = 100;
    // Hodograph steps can leave another value in Cfg.MBLimit, so this copy is written back after
    // them.
    b.top = Cfg.MBLimit;
    // One height in three units: a top at 16180 m is 16180 / 0.3048 = 53084 ft, and 53084 / 5280 =
    // 10.05 miles.
    Layout.TopHeightM = GPM(Cfg.MBLimit, 0);
    Layout.TopHeightFt = Layout.TopHeightM / kFoot;
    Layout.TopHeightMi = Layout.TopHeightFt / kFeetPerMile;
}

void PlaceLogo() {
    if (!On(Cfg.LogoImage) || Layout.XSectionMode || Modes.MiniSoundingMode || !DiagramLayers.PlaceLogo) return;
    // Outside the sounding view the logo is taken off explicitly, since it would otherwise stay
    // from an earlier build.
    if (Display.SoundingView != -1) {
        DiagramLayers.PlaceLogo(false, 0, 0);
        return;
    }
    const double w = DiagramLayers.LogoWidth ? DiagramLayers.LogoWidth() : 0;
    const double h = DiagramLayers.LogoHeight ? DiagramLayers.LogoHeight() : 0;
    // A nonzero position centres the logo below the frame; zero puts it inside the diagram's lower
    // left corner.
    if (Cfg.LogoPosition != 0) {
        DiagramLayers.PlaceLogo(true, (Layout.DiagFrameWidth / 2 + Layout.DiagLeft) / Screen.ws - w / 2,
                                Layout.DiagBottom + 140);
    } else {
        DiagramLayers.PlaceLogo(true, Layout.DiagLeft / Screen.ws, Layout.DiagBottom - h);
    }
}

// The first hodograph inset, over the sounding, and the masks around it.
void FirstHodographInset(const BuildState& b) {
    // During a drag edit the inset is drawn only when the edit is done, or when a front is shown
    // with a forecast sounding.
    const bool pass = Modes.DragEdit == 0 || (Modes.DragEdit == -1 && Display.EditDone == -1) ||
                      (Modes.DragEdit == -1 && Display.FrontOn == 1 && Display.ForecastSounding == -1);
    if (pass) {
        Display.HodoInsetFlag = -1;
        // The scroll key is hidden while the hodograph is plotted and put back below, where later
        // steps still need it to recognise a running sequence.
        const std::string keptKey = Modes.ScrollKey;
        Modes.ScrollKey.clear();
        if (!On(Display.MultiLifting)) {
            Hodo.HodoMBLimit = vb::CInt(Cfg.MBLimit);
            Call(DiagramLayers.HodoPlot, std::string("mini"));
            Call(DiagramLayers.RestoreHodoWinds);
        }
        // Four background boxes cover the left, top, right and bottom surroundings of the inset
        // and hide lines that run past its edge. They reach far beyond it, so this must come
        // before the side columns are drawn or it would wipe them.
        if (Cfg.PlotHodo == -1 && Layout.HodoShown == -1) {
            const double L = Display.HodoBoxLeft, R = Display.HodoBoxRight;
            const double T = Display.HodoBoxTop, B = Display.HodoBoxBottom;
            const long back = Draw.BackColorNum;
            Lines(L - 1200, 0, L, B + 1000, back, 2);
            Lines(L, 0, R + 1000, T, back, 2);
            Lines(R, 0, R + 1000, B + 1000, back, 2);
            Lines(L, B, R, B + 1000, back, 2);
        }
        Display.HodoInsetFlag = 0;
        Modes.ScrollKey = keptKey;
    }
    // Done even when the inset was skipped, so the steps after it can rely on the build's top.
    Cfg.MBLimit = b.top;
}

// The first of two rounds, drawn before the titles, side columns and traces. AnalysesSecondPass
// draws over the finished sounding.
void AnalysesFirstPass() {
    Call(DiagramLayers.Overlap);
    if (Display.InversionOn == 1) Call(DiagramLayers.PlotInversions, 1);
    if (Display.FrontOn == 1) Call(DiagramLayers.PlotFrontLayer, 1);
    if (Display.FogOn == 1) Call(DiagramLayers.PlotFogs, 1);
    if (Display.TropoOn == 1) Call(DiagramLayers.PlotTropoLines, 5L);
    if (Display.FreezeOn == 1) Call(DiagramLayers.PlotFreezingLine, 9L);
    if (Display.MixingOn == 1) Call(DiagramLayers.PlotMixingLevel, 2);
}

void AnalysesSecondPass() {
    if (Display.BosX > 0) {
        if (Display.InversionOn == 1) Call(DiagramLayers.PlotInversions, 2);
        if (Display.FrontOn == 1) Call(DiagramLayers.PlotFrontLayer, 2);
        if (Display.FogOn == 1) Call(DiagramLayers.PlotFogs, 2);
    }
    // The word is passed to the three line layers through the shared state, and must be cleared
    // afterwards so that it doesn't reach later calls.
    Words.OtherMSG = "points only";
    if (Display.FreezeOn == 1) Call(DiagramLayers.PlotFreezingLine, 9L);
    if (Display.MixingOn == 1) Call(DiagramLayers.PlotMixingLevel, 2);
    if (Display.TropoOn == 1) Call(DiagramLayers.PlotTropoLines, 5L);
    Words.OtherMSG.clear();
}

// The temperature unit beside the last scale label, and the second scale's unit.
void UnitLabels() {
    // The degree sign is a single byte here, not a UTF-8 sequence.
    const std::string degree = "\xB0";
    // The tephigram is labelled in Celsius whatever unit is set.
    const std::string F = degree + (Cfg.DiagramType == 2 ? std::string("C") : Cfg.TempUnits_s);
    if (Modes.MiniSoundingMode) {
        Fontz(FontArialC);
        Prints(Layout.DiagLeft + Layout.DiagWidth + 200, Layout.DiagBottom + 30, F, Draw.ForeColorNum);
        return;
    }
    const std::string A = vb::Trim(vb::CStr(Layout.UnitLabelValue)) + F;
    Fontz(FontArialF2);
    const TextSize size = PrintSizer(A);
    // Erases the last scale label where it stands, since it is printed again further left with its
    // unit attached; without this both texts would show.
    Lines(Layout.UnitLabelX, Layout.UnitLabelY, Layout.UnitLabelX + size.Width, Layout.UnitLabelY + size.Height,
          Draw.BackColorNum, 2);
    // The Layer Analyzer's unit stands alone where the box took the last value away, a blank's
    // width clear of the label before it.
    if (On(Layout.LayerAnalyzerOn))
        Prints(std::max(Layout.UnitLabelX - 50.0, Layout.UnitLabelPrevRight + PrintSizer(" ").Width), Layout.UnitLabelY, F,
               Draw.ForeColorNum);
    else
        Prints(Layout.UnitLabelX - 50, Layout.UnitLabelY, A, Draw.ForeColorNum);
    // The second scale carries whichever of the two units the main scale doesn't use, and it gives
    // way to the METAR text.
    if (Cfg.TempDualScale == -1 && !On(Cfg.ShowMETAR)) {
        Fontz(FontDual);
        const std::string other = Cfg.TempUnits_s != "C" ? "C" : "F";
        Prints(Layout.DualLabelX, Layout.UnitLabelY + 120, vb::CStr(Layout.DualLabelValue) + " " + degree + other,
               Draw.ShadeColor2);
    }
}

// The wind unit of the mini picture, beside the diagram's top right corner. The compact layout
// puts the wind column so close to the frame that the symbols at the top of the column, which
// reach as far as a symbol is long in every direction, would cover the word there; the word
// then moves left of that reach, above the frame's top edge where the diagram draws nothing.
void MiniWindUnit(const std::string& unit) {
    constexpr double kClearance = 20;
    const TextSize size = PrintSizer(unit);
    double x = Layout.DiagLeft + Layout.DiagWidth + 100;
    double y = Layout.DiagTop + 100;
    const double reach = WindSymbolReach(WindColumn.BarbSize_s);
    const double columnLeft = WindColumn.WindX - reach - kClearance;
    const double columnRight = WindColumn.WindX + reach + kClearance;
    // Moves the word only if it would overlap the reach of the symbols. With WindX 7000 and a
    // reach of 250 that zone is 6730 to 7270; a word 200 wide at 6900 overlaps it and goes to 6730
    // - 200 = 6530.
    if (x < columnRight && x + size.Width > columnLeft) {
        x = columnLeft - size.Width;
        y = std::max(0.0, Layout.DiagTop - size.Height);
    }
    Prints(x, y, unit, Draw.ForeColorNum);
}

// Places the columns from the diagram's right edge outward, each from the one before. With the
// edge at 6000 and all columns on, the stability bar ends at 6160, the analyses strip at 6460, the
// height scale stands at 6460 and the wind column at 6460 + 410 = 6870. That example has no
// vertical-wind allowance, cross-section sounding or Layer Analyzer.
void SideColumns(BuildState& b) {
    const long fore = Draw.ForeColorNum;
    const double top = Layout.DiagTop, bottom = Layout.DiagBottom;
    const double right = Layout.DiagLeft + Layout.DiagWidth;
    const bool bars = On(Cfg.StabilityBars), box = On(Cfg.AnalysesBox), scale = On(Cfg.HeightScale);
    const bool windBox = On(Cfg.WindPlotsBox), analyzer = On(Layout.LayerAnalyzerOn), xs = Modes.XSoundingMode;

    Layout.StabilityBarRight = vb::CInt(right);
    Lines(Layout.StabilityBarRight, top, Layout.StabilityBarRight, bottom, fore, 0);
    Layout.AnalysesStripRight = Layout.StabilityBarRight;
    if (bars) {
        Layout.StabilityBarRight = static_cast<int16_t>(Layout.StabilityBarRight + 160);
        Lines(right, top, Layout.StabilityBarRight, bottom, fore, 1);
        Layout.WindPlotX = Layout.StabilityBarRight;
    } else {
        Layout.WindPlotX = static_cast<int16_t>(Layout.StabilityBarRight + 160);
    }
    ScreenSurface().SetFillStyle(platform::fillstyle::Transparent);
    if (box) {
        Layout.AnalysesStripRight = static_cast<int16_t>(Layout.StabilityBarRight + 300);
        Lines(Layout.StabilityBarRight, top, Layout.AnalysesStripRight, bottom, fore, 1);
    }
    double hsx = Layout.AnalysesStripRight;
    // Without the analyses strip the scale would sit right on the stability bar, so it gets a gap
    // of its own.
    if (scale && !Modes.CompareMode && !box) hsx = Layout.StabilityBarRight + 200 + (xs ? 150 : 0);
    if (analyzer) hsx = 2200;
    Layout.HeightScaleX = vb::CInt(hsx);
    double wx = Layout.HeightScaleX + 410;
    if (!xs) wx += b.windAllowance;
    if (!bars) wx += 150;
    if (!scale) wx -= 75;
    if (analyzer) wx -= 150;
    if (xs) wx += 100;
    Layout.WindPlotX = vb::CInt(wx);

    b.boxWidth = 0;
    if (windBox) {
        Lines(Layout.HeightScaleX, top, Layout.HeightScaleX, bottom, fore, 0);
        b.boxWidth = Screen.ws <= 1.05f ? 690 : 730;
    }
    if (!xs) b.boxWidth += b.windAllowance;
    if (!bars) b.boxWidth += 160;
    // Comes last on purpose: without the wind-plot box the width is zero, whatever the corrections
    // above added.
    if (!windBox) b.boxWidth = 0;

    const bool wide = box && On(Cfg.AnalysesBoxBoth) && !analyzer;
    if (!wide) {
        Layout.WideBoxShift = 0;
        ToolSettings();
    } else {
        double margin = windBox ? 6400 : 6100;
        if (!scale) margin += 300;
        // The room left up to the margin. With HeightScaleX 4500, a box of 690 and ws 1 it is 6400
        // - 5190 - 50 = 1160. Strip edge, wind column and height scale all move by it, which puts
        // the box's right edge at 5660 + 690 = 6350.
        const double extra = margin * Screen.ws - (Layout.HeightScaleX + b.boxWidth) - 50;
        // The strip's old right edge is already drawn and has to be erased before the edge moves.
        Lines(Layout.AnalysesStripRight, top, Layout.AnalysesStripRight, bottom, Draw.BackColorNum, 0);
        Layout.AnalysesStripRight = vb::CInt(Layout.AnalysesStripRight + extra);
        Layout.WindPlotX = vb::CInt(Layout.WindPlotX + extra);
        Layout.HeightScaleX = vb::CInt(Layout.HeightScaleX + extra);
        if (windBox) Lines(Layout.HeightScaleX, top, Layout.HeightScaleX, bottom, fore, 0);
        Layout.WideBoxShift = vb::CInt(extra + (scale ? 260 : 460));
        // Called after WideBoxShift is written, as in the other branch; the corrections to
        // ToolLeft and ToolRight then start from the values present after the call.
        ToolSettings();
        Layout.ToolLeft = static_cast<int16_t>(Layout.ToolLeft + 50);
        if (!bars) {
            Layout.ToolLeft = static_cast<int16_t>(Layout.ToolLeft + 150);
            Layout.WideBoxShift = static_cast<int16_t>(Layout.WideBoxShift - 160);
            Layout.ToolRight = static_cast<int16_t>(Layout.ToolRight - 160);
        }
        // Carries the ground shading on across the widened strip. Y grows downward, so SurfaceY <
        // bottom means that some ground is visible above the foot of the diagram.
        if (Loaded() && On(Cfg.ShadeGroundBlock) && !Modes.GroundBlockOff && Layout.SurfaceY < bottom) {
            const int ground = Pgm.ScreenColor == 15 ? 39 : 40;
            ColorSet(ground);
            const double farRight = right + Layout.WideBoxShift;
            Lines(Layout.ToolLeft, Layout.SurfaceY, farRight, bottom, ground, 2);
            Lines(Layout.ToolLeft, Layout.SurfaceY, farRight, Layout.SurfaceY, 6, 0);
        }
        Lines(Layout.DiagLeft, top, Layout.HeightScaleX + b.boxWidth, bottom, fore, 1);
        // Layers passes this to PlotScaleLines later, once the strip's final position is known.
        b.wideStrip = -1;
    }
    ColorSet(kGridGrey);
    if (xs) b.boxWidth += 150;
    Lines(Layout.DiagLeft, top, Layout.HeightScaleX + b.boxWidth, bottom, fore, 1);
    Layout.FrameRight = static_cast<float>(Layout.HeightScaleX + b.boxWidth);
}

void WindOnlyColumns(BuildState& b) {
    const long fore = Draw.ForeColorNum;
    // The negative width is deliberate arithmetic: the scale stands 500 right of the wind column,
    // so VerticalWindColumn gives 500 - 200 = 300. Layers then draws the wind box 300 to either
    // side, from DiagLeft to DiagLeft + 600.
    b.boxWidth = -200;
    Layout.WindPlotX = vb::CInt(Layout.DiagLeft + 300);
    Layout.HeightScaleX = static_cast<int16_t>(Layout.WindPlotX + 500);
    Lines(Layout.HeightScaleX, Layout.DiagTop, Layout.HeightScaleX, Layout.DiagBottom, fore, 0);
    Layout.DiagFrameWidth = 4430;
    Cfg.HodoLocation_s = "Right";
    const double left = Layout.XSectionMode ? 1800 : 2600;
    Lines(left, Layout.DiagTop, left + 1700, Layout.DiagBottom, fore, 1);
    // In this layout the field holds the left edge of the 1700 wide profile box, and
    // SoundingLayers passes it to VwindProfiles.
    Layout.AnalysesStripRight = static_cast<int16_t>(left);
    if (!Modes.MiniSoundingMode) Call(DiagramLayers.WindLegendPix, static_cast<double>(Layout.DiagBottom - 500), left + 1700);
    if (Loaded() && Cfg.AutoMBSelect2 == -1) Layout.MBbase = Snd.PRS(1);
}

// The distance from the wind column to the frame's right edge. With the scale at 6460, a box of
// 690 and the wind column at 6870 it is 280. Valid only after one of the two column layouts has
// run.
double VerticalWindColumn(const BuildState& b) { return Layout.HeightScaleX + b.boxWidth - Layout.WindPlotX; }

void HeightModeWord() {
    Fontz(FontUnits);
    double x = Layout.HeightScaleX - ((!On(Cfg.AnalysesBox) && !On(Cfg.StabilityBars)) ? 0 : 60);
    // In the comparison display the word must stay at least 300 right of the temperature unit, so
    // that they don't print over each other.
    if (Modes.CompareMode && x < Layout.UnitLabelX + 300) x = Layout.UnitLabelX + 300;
    x += Pgm.FontAdjust * 30;
    const bool windOnly = On(Layout.WindOnlyDiagram);
    if (!On(Cfg.WindPlotsBox) && !windOnly) x += 150;
    double y = Layout.DiagBottom + 30;
    if (windOnly) y += 110;
    if (Modes.XSoundingMode) y += 80;
    Prints(x, y, Cfg.HeightMode_s, Draw.ForeColorNum);
    Layout.HeightWordRight = x + PrintSizer(Cfg.HeightMode_s).Width;
}

// The colour of the height grid: middle grey while the second grey suits the screen.
int HeightGridColour() {
    const bool agrees = (Pgm.ScreenColor == 15 && Draw.ShadeColor2 == 8) || (Pgm.ScreenColor != 15 && Draw.ShadeColor2 == 7);
    return agrees ? kGridGrey : 26;
}

// The quality threshold of the lidar wind levels, on an opaque background above the winds.
void SnrThresholdText(const BuildState& b) {
    const std::string text = "SNR Threshold: " + vb::Format(Snr.SNRvalue, "0.0000");
    platform::Surface& t = DrawTarget();
    // Opaque text keeps the line readable over the wind symbols; SoundingLayers turns transparency
    // back on afterwards.
    t.SetFontTransparent(false);
    t.SetFillColor(platform::QBColor(Draw.BackColorNum));
    // profileLabelX is filled by the wind profiles, so in the wind-only layout they have to be
    // drawn before this text.
    const double centre = On(Layout.WindOnlyDiagram) ? b.profileLabelX : Layout.WindPlotX - 100;
    Prints(centre - PrintSizer(text).Width / 2, Layout.DiagTop + 10, text, Draw.ForeColorNum);
}

// Layers drawn only for a loaded sounding outside the comparison display.
void SoundingLayers(BuildState& b) {
    const bool windOnly = On(Layout.WindOnlyDiagram);
    // These three lines stand before the test for a loaded sounding, so they can appear on an
    // empty diagram too.
    if (!Layout.XSectionMode) {
        if (On(Display.mnuPrsHgt)) PlotPrsHgt();
        if (On(Display.mnuHeightCorr)) Call(DiagramLayers.PlotHeightCorrLine);
        if (On(Display.mnuContrail)) Call(DiagramLayers.PlotContrailLine);
    }
    if (!Loaded()) return;
    if (Display.EditedSounding == -1 && !Layout.XSectionMode) Call(DiagramLayers.PlotOldSounding, 7L);
    if (!On(Display.MultiLifting)) {
        if (On(Snd.WindWFlag) && On(Cfg.WindPlotsBox) && Snd.WindLvl > 1)
            Call(DiagramLayers.VwindPlot, VerticalWindColumn(b));
        if (windOnly) {
            PlotWinds(Draw.ForeColorNum, 0);
            if (DiagramLayers.VwindProfiles)
                b.profileLabelX = DiagramLayers.VwindProfiles(Layout.AnalysesStripRight, Layout.AnalysesStripRight + 1700);
        } else {
            PlotSounding(12, 0, Cfg.WindPlotsBox == -1 ? "YES" : "NO", 0, 0);
        }
        if (On(Snd.SNRData)) SnrThresholdText(b);
        if (!Modes.ScanMode && !On(Display.SequencerOn) && Cfg.StabilityBars == -1 && !windOnly)
            Call(DiagramLayers.StabilityBar4);
    }
    LogCheck("VELT/Graph:700");
    DrawTarget().SetFontTransparent(true);
    DrawTarget().SetFillColor(platform::QBColor(Draw.BackColorNum));
    Display.HodoInsetDone = 0;
    // This second plot of the hodograph lies over the sounding traces, which were drawn after the
    // first inset.
    if (!Modes.OverlayMode && Cfg.PlotHodo == -1) {
        if (Display.ForecastSounding == 0 && Snd.WindLvl > 0) Call(DiagramLayers.HodoPlot, std::string("mini"));
        Cfg.MBLimit = b.top;
    }
    AnalysesSecondPass();
    LogCheck("VELT/Graph:800");
    Call(DiagramLayers.ThermoData, std::string());
    LogCheck("VELT/Graph:810");
    // The layers above may have painted across the frame, so its edges are drawn once more on top.
    if (!windOnly && !Modes.SoaringActive) {
        const double right = Layout.DiagLeft + Layout.DiagFrameWidth;
        Lines(right, Layout.DiagTop, right, Layout.DiagBottom, Draw.ForeColorNum, 0);
        if (On(Cfg.StabilityBars)) Lines(right + 160, Layout.DiagTop, right + 160, Layout.DiagBottom, Draw.ForeColorNum, 0);
        Lines(Layout.DiagLeft, Layout.DiagTop, right, Layout.DiagTop, Draw.ForeColorNum, 0);
    }
    if (!Modes.OverlayMode && !On(Layout.LayerAnalyzerOn) && !Modes.ScanMode && !Layout.XSectionMode) {
        const std::string& mode = Display.DisplayMode_s;
        if (mode == "Severe") Call(DiagramLayers.SvrWx);
        if (mode == "Winter") Call(DiagramLayers.Winter);
        if (mode == "Fire") Call(DiagramLayers.FireAQ);
        if (mode == "Tropical") Call(DiagramLayers.TropicalWx);
    }
    if (!Modes.ScrollKey.empty()) {
        // Lives to the end of this block, so the mark covers the whole BossPlot call.
        const PlottingMark busy;
        Call(DiagramLayers.BossPlot);
    }
}

void Layers(const std::string& Mode_s, BuildState& b) {
    const bool windOnly = On(Layout.WindOnlyDiagram);
    const bool mini = Modes.MiniSoundingMode;
    if (!mini && !windOnly) DenseGrids();
    Yield();
    Yield();
    if (Cfg.DiagramType == 2 && !windOnly) {
        // The flag is 0 for this round of PlotTemps and 1 for the later one, which lets code
        // reading it tell the two apart.
        Layout.TephiDrawn = 0;
        PlotTemps();
        Layout.TephiDrawn = 1;
        TephiPlot();
        if (Loaded()) SurfaceLinePlot(false);
    }
    Yield();
    if (!windOnly) {
        PlotTemps();
        // Covers grid lines that overran the right edge. The columns are drawn later on the
        // cleared ground.
        if (!Modes.XSoundingMode)
            Lines(Layout.DiagLeft + Layout.DiagFrameWidth, 0, Layout.DiagLeft + Layout.DiagFrameWidth + 2000,
                  Layout.DiagBottom, Draw.BackColorNum, 2);
        for (int& edge : Display.FrontBox) edge = 0;
    }
    if (!windOnly && Loaded() && !mini && !Modes.ScanMode && Snd.WindLvl > 0 && !Modes.OverlayMode)
        FirstHodographInset(b);
    Cfg.MBLimit = b.top;
    if (!windOnly && Loaded() && !mini && !Modes.ScanMode && Display.BosX > 0) AnalysesFirstPass();
    Yield();
    if (!windOnly && Cfg.DiagramType == 2) TephiLabel();
    if (!windOnly) UnitLabels();
    if (!Modes.CompareMode && !On(Layout.LayerAnalyzerOn)) PrintTitles();

    ColorSet(kGridGrey);
    // Thicker lines for the columns on paper; the width goes back to 1 once they and the masks are
    // done.
    if (Draw.PrintFlag) DrawTarget().SetDrawWidth(2);
    if (windOnly) {
        WindOnlyColumns(b);
    } else {
        SideColumns(b);
    }
    // The wind plots and MiniWindUnit take the column's position from here, so it is copied only
    // after the layout has settled it.
    WindColumn.WindX = Layout.WindPlotX;
    const double vwind = VerticalWindColumn(b);
    if (windOnly) {
        DrawTarget().SetFillColor(platform::QBColor(Draw.BackColorNum));
        Lines(Layout.WindPlotX - vwind, Layout.DiagTop, Layout.WindPlotX + vwind, Layout.DiagBottom, Draw.ForeColorNum, 1);
    }
    // Two masks clear what crossed the left and top edges of the drawing surface.
    Lines(-500, -500, 1, Layout.DiagBottom + 100, Draw.BackColorNum, 2);
    Lines(0, -500, Layout.HeightScaleX + b.boxWidth + 1000, 1, Draw.BackColorNum, 2);
    if (mini) Lines(Layout.DiagLeft, Layout.DiagTop, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagBottom, Draw.ForeColorNum, 1);
    Yield();
    if (Draw.PrintFlag) DrawTarget().SetDrawWidth(1);
    if (Loaded() && Cfg.SurfaceLine == -1 && !windOnly) SurfaceLinePlot(true);
    // A sequence wants only the empty diagram: no scales, no traces, and LastDrawnName stays as it
    // was.
    if (Mode_s == "seq") return;

    if (Cfg.YGridUnits_s == "MB") PlotScaleLines(b.wideStrip, Layout.DiagLeft);
    Draw.Shade_s.clear();
    // The mini picture ends here with its traces and the wind unit, without scale texts, custom
    // lines or analyses.
    if (mini) {
        if (windOnly) {
            PlotWinds(Draw.ForeColorNum, 0);
        } else {
            PlotSounding(12, 0, "", 0, 0);
        }
        const bool knots =
            Display.SectionWindUnits_s == "KNOTS" || (Modes.MountainWaveMode && Cfg.WindUnits_s == "KNOTS");
        MiniWindUnit(knots ? "kts" : "m/s");
        return;
    }
    if (Cfg.ICAOLine == -1) {
        // PlotICAO takes no argument for this; the word has to be in place before the call.
        Words.MSG = "ICAOlabels";
        PlotICAO(true);
    }
    Yield();
    {
        // On paper the legends and insets drawn after the scale keep clear of its texts.
        const NotePrintedTexts note(HeightAxis.PrintedTexts);
        HeightLine();
    }
    if (Cfg.YGridUnits_s != "MB") {
        Draw.ColorNumber = HeightGridColour();
        if (Draw.PrintFlag) DrawTarget().SetDrawWidth(1);
        DrawHgtLines();
        Fontz(FontArialF2);
        Prints(Layout.DiagLeft - 360, Layout.DiagBottom - 50, Cfg.HeightMode_s, Draw.ForeColorNum);
        if (!windOnly)
            Lines(Layout.DiagLeft, Layout.DiagBottom, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagBottom,
                  Draw.ForeColorNum, 0);
    }
    PlotCustomLines("height", "");
    PlotCustomLines("temp", "yes");
    if (On(Cfg.AnalysesBox) && On(Cfg.AnalysesBoxBoth) && !On(Layout.LayerAnalyzerOn) && !windOnly) {
        // Clears the wide strip of grid and custom lines, then restores the two edges that the
        // clearing touched.
        Lines(Layout.StabilityBarRight, Layout.DiagTop, Layout.ToolLeft, Layout.DiagBottom, Draw.BackColorNum, 2);
        Lines(Layout.StabilityBarRight, Layout.DiagTop, Layout.StabilityBarRight, Layout.DiagBottom, Draw.ForeColorNum, 0);
        Lines(Layout.ToolLeft, Layout.DiagTop, Layout.ToolLeft, Layout.DiagBottom, Draw.ForeColorNum, 0);
    }
    // Zero tells later readers that no height word was printed in this build.
    Layout.HeightWordRight = 0;
    if (Cfg.HeightScale == -1) HeightModeWord();
    // The comparison display gets the empty diagram only, so the sounding layers and LastDrawnName
    // are left out.
    if (Modes.CompareMode) return;

    SoundingLayers(b);
    if (!Loaded() && On(Display.ReferenceWinds)) PlotReferenceWinds();
    LogCheck("VELT/Graph:900");
    if (!Modes.ScrollKey.empty()) MovieText();
    Layout.LastDrawnName = Snd.VELTNAME;
}

}  // namespace

void Graph(const std::string& Mode_s) {
    LogCheck("VELT/Graph:100  from-F " + Proc.WhatForm);
    LogCheck("VELT/Graph:101  from-S " + Proc.WhatSub);
    WHATSUB("Graph");
    // Leaves before any state is touched, so a sequence in progress isn't disturbed.
    if (Modes.SequenceBusy) return;

    Layout.WideBoxActive = Cfg.AnalysesBoxWide == -1 ? -1 : 0;
    LogCheck("VELT/Graph:105");
    // The bar only makes sense with at least two soundings to move between, and not in the
    // displays named here.
    const bool scroller = Cfg.ScrollerBar == -1 && Index.NumVelts >= 2 && !On(Layout.LayerAnalyzerOn) &&
                          !On(Display.ForecastSounding) && !Modes.CompareMode && !Modes.OverlayMode;
    Layout.ScrollerBarShown = scroller ? -1 : 0;
    Layout.DiagramDrawn = -1;
    Display.PlotPointCount = 0;
    HeightAxis.PrintedTexts.clear();
    KeepForcedSettings keep;
    Display.StormBoxShift = 0;
    if (Modes.BlankData) {
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
    }
    if (Display.DownloadProcessing == -1 && Display.DownloadDisplay_s == "None" && !Draw.PrintFlag) return;

    Display.HeightLabelsSet = 0;
    Overlays.OverlayFirst = 5;
    Progress.ProgressText = "Configuring sounding diagram . . .";
    if (Snd.DataForm_s != "GRIB" && !Layout.XSectionMode) StatusUpdate();
    // Must be empty before Frame runs, because an "error" left from earlier would end the build at
    // the test after it.
    Words.MSG.clear();
    Display.CAPEon = 0;
    if (!Modes.MiniSoundingMode) Call(DiagramLayers.ShowOptionsFirstTab);
    // Mode 2 forces the wind-only layout. Mode 1 chooses it only for winds without pressure
    // levels, so blanked data, whose counts were just set to zero, gets the normal diagram.
    const bool windOnly = Cfg.UVWmode == 2 || (Cfg.UVWmode == 1 && Snd.WindLvl > 0 && Snd.PresLvl == 0);
    Layout.WindOnlyDiagram = windOnly ? -1 : 0;
    if (windOnly) {
        Cfg.ShadeGroundBlock = 0;
        Cfg.AutoMBSelect2 = -1;
    }
    if (Snd.PresLvl == 0) {
        // A sounding of winds only stands on the standard-atmosphere pressure of its station.
        Scaler(Snd.ElevM, "METER", "");
        Snd.PRS.redim(1);
        // Scaler leaves the pressure for the station's height in ScratchPres, and two decimals are
        // kept: 977.1689 becomes 977.17. BasePressure and TopPressure read PRS(1), so this has to
        // come first.
        Snd.PRS(1) = static_cast<float>(vb::Val(vb::Format(Engine.ScratchPres, "###0.00")));
    }
    BasePressure();

    // A full build draws the frame anew. During scrolling the window stays and only the diagram
    // area is cleared, or the whole surface in the wind-only layout.
    if (Modes.ScrollKey.empty()) {
        if (!On(Display.MiniWindow) && !Layout.XSectionMode && Draw.MainWindowSurface)
            Draw.DrawSurface = Draw.MainWindowSurface;
        // The diagram is kept by its window (the frontal display leaves its front on the
        // screen only).
        if (!Draw.PrintFlag && Draw.DrawSurface) Draw.DrawSurface->SetPersistent(true);
        Frame();
    } else if (windOnly) {
        ScreenSurface().Cls();
    } else {
        Lines(Layout.DiagLeft, Layout.DiagTop, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagBottom, Draw.BackColorNum, 2);
    }
    if (Words.MSG == "error") return;

    Yield();
    ColorSet(kGridGrey);
    Call(DiagramLayers.WallToolCalc);
    Words.MSG = "Sounding";
    if (Cfg.TTdThickLines > 1) {
        if (Draw.PrintFlag) {
            DrawTarget().SetDrawWidth(1);
        } else {
            ScreenSurface().SetDrawWidth(Pgm.ThickLines + 1);
        }
    }

    BuildState b;
    LayoutArea(b);
    TopPressure(b);

    PlaceLogo();
    if (!windOnly) {
        if (On(Display.HeldScale)) {
            ApplyHeldScale();
        } else {
            AutoTetmp();
        }
    }
    Yield();
    float surface = kStandardSeaLevel;
    if (Loaded()) {
        if (Snd.PresLvl > 0 || Snd.WindLvl > 0 || Snd.LvlCount3 > 0) {
            surface = Snd.PRS(1);
        } else {
            // A name without any levels would count as loaded in Layers; clearing it makes the
            // rest of the build treat the diagram as empty.
            Snd.VELTNAME.clear();
        }
    }
    ApplyHeldScale();
    // The difference between Scaler's position for height 0 and Skew's for the surface pressure.
    // Both depend on the layout and range, so it is taken only when these are final.
    Layout.SurfaceYOffset = Scaler(0, "METER", "") - Skew(surface, "nullStable");
    Layers(Mode_s, b);
}

void RebuildDiagram() {
    Graph("");
    // Set only after Graph has returned, so it covers the BossPlot call and not the build itself.
    const PlottingMark busy;
    if (DiagramLayers.BossPlot) DiagramLayers.BossPlot();
}

}  // namespace velt
