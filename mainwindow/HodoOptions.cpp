/*
 * Checks, corrects and stores what is typed in the Hodograph Options, composes the captions, and
 * carries out Apply, Undo and Save as Default. Typed text is read with vb::Val and lands in the
 * shared settings Cfg, Hodo and Snd, so the functions pass little to one another directly.
 * HodoSnapshot copies settings into one record for HodoRestore to write back, so a snapshot has to
 * come first. ApplyHodoSettings settles the top pressure, then analyses the sounding and redraws
 * through GraphitHodo or Graph; for a Custom View panel it stops early and saves through
 * SaveHodoDefaults.
 */
#include "mainwindow/HodoOptions.h"

#include <algorithm>
#include <string>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Graph.h"
#include "diagram/HeightAxes.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Flags are 16-bit integers set to -1 for true, so the test is against zero and never against 1.
bool On(int16_t flag) { return flag != 0; }
constexpr double kKnotsToMs = 0.514444;
constexpr int kHourglass = 11;
constexpr float kTopLimit = 850, kBottomLimit = 1;

// The limits are inclusive, and the range text is shown as it stands when a value falls outside
// them, so a changed limit needs its text changed too.
struct FrontEntry {
    double low, high;
    const char* range;
    bool point;  // the point is allowed besides the digits
};

const FrontEntry* EntryOf(int box) {
    // Entries stand in box order from Text2, because the index is box - 2. The degree sign's
    // literal is split before "C/nm", as the C would otherwise be read as another hex digit of the
    // escape.
    static const FrontEntry kEntries[] = {
        {0, 25, "Range is 0 to 25 degress.", false},            // Text2
        {0, 5000, "Range is 0 to 5000 meters, AGL.", false},    // Text3
        {1, 100, "Range is 1% to 100%", false},                 // Text4
        {0.01, 0.09, "Range is 0.01 to 0.09 \xB0" "C/nm.", true},  // Text5
        {30, 300, "Range is 30 to 300", false},                 // Text6
    };
    return box >= 2 && box <= 6 ? &kEntries[box - 2] : nullptr;
}

// Any number outside 2 to 5 falls through to FrontSlope, so the caller has to make sure first that
// the box exists; FrontEntryDiffers does so with EntryOf.
double FrontSetting(int box) {
    switch (box) {
    case 2: return Hodo.ThermalWindAngle;
    case 3: return Hodo.FrontMinHeight;
    case 4: return Hodo.AdvectionPercent;
    case 5: return Hodo.FrontGradientMin;
    default: return Hodo.FrontSlope;
    }
}

// The settings Undo returns to.
struct Snapshot {
    // Some names differ from the settings they hold: FrictionDepth keeps Hodo.FrontMinHeight,
    // FrontAngle keeps Hodo.ThermalWindAngle and HalfKm keeps Hodo.PlotLayerVectors.
    std::string HodoDepthMode, HodoType, WindUnits, ThermoUnits, HeightMode, StormMode, StormMotion,
        ThermalWindMode, FrontSlopeMode;
    float HodoDepthTop = 0, HodoDepthBase = 0, MBLimit = 0, FrontGradient = 0;
    int16_t AutoMB = 0, GridOrigin = 0, Expanded = 0, GridType = 0, LineWidth = 0, Labels = 0, WindScale = 0,
            PointDots = 0, PlotStorm = 0, CritAngle = 0, StormMethod = 0, LeftMover = 0, GRVectors = 0,
            SRVectors = 0, CorfidiUp = 0, CorfidiDown = 0, HelicityInterval = 0, HelicityDepth = 0, FrontLabels = 0,
            DrawFronts = 0, AdvectionPct = 0, ManualScale = 0, MaxWind = 0, Shear = 0, MeanWind = 0, HalfKm = 0,
            Anvil = 0;
    double ThermalWindInterval = 0, FrontAngle = 0, FrictionDepth = 0;
};
Snapshot Kept;

}  // namespace

float MBlimitStepUp(float mb) {
    // The plain step is worked out first and replaced on the low rungs. The cap comes last, so 820
    // gives 870 and then 850.
    float next = mb + 50;
    if (mb == 1) next = 5;
    else if (mb == 5) next = 10;
    else if (mb == 10) next = 50;
    return std::min(next, kTopLimit);
}

float MBlimitStepDown(float mb) {
    // From 50 the plain step would give 0, hence the rung at 10. A value between the rungs takes
    // the plain step and is held at the limit: 30 gives -20 and then 1.
    float next = mb - 50;
    if (mb == 50) next = 10;
    else if (mb == 10) next = 5;
    else if (mb == 5) next = 1;
    return std::max(next, kBottomLimit);
}

std::optional<FrontEntryRefusal> CheckFrontEntry(int box, const std::string& text) {
    const FrontEntry* e = EntryOf(box);
    // A box without an entry in the table has no rule, so any text is accepted for it.
    if (!e) return std::nullopt;
    // Val reads the leading number and gives 0 for empty text. An empty box therefore passes in
    // Text2 and Text3, whose ranges start at 0, and is refused by range in the other three.
    const double value = vb::Val(text);
    if (value < e->low || value > e->high) return FrontEntryRefusal{"Data range error", e->range};
    // The range alone would let through text that merely starts with a good number. In Text2,
    // "12.5" is within 0 to 25 but is refused here for its point, and "12a" for its letter.
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (e->point && c == '.');
        if (!ok)
            return FrontEntryRefusal{"Data error",
                                e->point ? "Only numeric values are allowed." : "Only integer values are allowed."};
    }
    return std::nullopt;
}

bool FrontEntryDiffers(int box, const std::string& text) {
    // EntryOf is tested first, so a box without a setting never counts as edited.
    return EntryOf(box) && vb::Val(text) != FrontSetting(box);
}

void StoreFrontEntry(int box, const std::string& text) {
    // Nothing is checked here: CheckFrontEntry has to accept the text beforehand, or an
    // out-of-range value goes straight into the setting.
    const double value = vb::Val(text);
    switch (box) {
    case 2: Hodo.ThermalWindAngle = value; break;
    case 3: Hodo.FrontMinHeight = value; break;
    case 4: Hodo.AdvectionPercent = vb::CInt(value); break;
    case 5: Hodo.FrontGradientMin = static_cast<float>(value); break;
    case 6: Hodo.FrontSlope = vb::CInt(value); break;
    default: break;
    }
}

int16_t StoreMaxSpeed(const std::string& text) {
    // Held to the axis range before it is made whole: a value past the integer range typed in
    // the box is simply the largest speed, not an overflow.
    const double typed = std::clamp(vb::Val(text), 0.0, 301.0);
    // The upper clamp of 301 lies one above the largest speed, so "40000" becomes 301 here and 300
    // below. Text without a number reads as 0 and ends as 1, like a negative entry.
    int16_t v = vb::CInt(typed);
    if (v <= 0) v = 1;
    if (v > 300) v = 300;
    Cfg.HodoMaxWind = v;
    return v;
}

float StoreDepthBase(const std::string& text) {
    float base = static_cast<float>(vb::Val(text));
    // The base gives way and the stored top stays. With a top of 6, an entry of 8 becomes 5. The
    // negative test follows because this subtraction can itself go below zero; a base of exactly 0
    // is kept.
    if (base >= Cfg.HodoDepthTop) base = Cfg.HodoDepthTop - 1;
    if (base < 0) base = 1;
    Cfg.HodoDepthBase = base;
    return base;
}

float StoreDepthTop(const std::string& text) {
    float top = static_cast<float>(vb::Val(text));
    // Here the top gives way to the stored base: with a base of 3, an entry of 2 becomes 4. The
    // returned value is the corrected one, which may differ from the typed text.
    if (top <= Cfg.HodoDepthBase) top = Cfg.HodoDepthBase + 1;
    if (top < 1) top = 1;
    Cfg.HodoDepthTop = top;
    return top;
}

// Narrowing to float drops the digits a float setting gains when widened to double, so a stored
// 0.05 does not show a long tail. Str leaves a blank for the sign of a positive number, which Trim
// removes.
std::string ShortNumber(double value) { return vb::Trim(vb::Str(static_cast<float>(value))); }

std::string StormMotionShown() {
    // Snd.StormMotion is held in knots whatever the display shows, so only the text is converted:
    // "240/38.9" appears as "240/20.0" in m/s, the direction and slash being copied unchanged.
    const std::string& m = Snd.StormMotion;
    if (Cfg.WindUnits_s != "M/S") return m;
    const std::size_t slash = m.find('/');
    const std::string kept = slash == std::string::npos ? std::string() : m.substr(0, slash + 1);
    const std::string speed = slash == std::string::npos ? m : m.substr(slash + 1);
    return kept + vb::Format(vb::Val(speed) * kKnotsToMs, "##0.0");
}

std::string StormUnitText() { return Cfg.WindUnits_s != "M/S" ? " (kts)" : " (m/s)"; }

bool ParseStormEntry(const std::string& typed) {
    const std::string text = vb::Trim(typed);
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return false;
    const double dir = vb::Val(text.substr(0, slash)), speed = vb::Val(text.substr(slash + 1));
    // The limits apply to the number as typed, before any conversion, so 99 is the largest entry
    // in either unit. North has to be entered as 360, since 0 is refused.
    if (dir > 360 || dir < 1 || speed > 99 || speed < 1) return false;
    // In knots the trimmed text is stored as typed. In m/s the speed is divided back and rounded
    // to one decimal: "240/20" is stored as "240/38.9".
    if (Cfg.WindUnits_s != "M/S") Snd.StormMotion = text;
    else Snd.StormMotion = text.substr(0, slash + 1) + vb::Format(speed / kKnotsToMs, "##0.0");
    return true;
}

std::string TraditionalCaption() {
    // No space is written after "with" because Str supplies one before a positive number. The
    // doubled ampersand is the caption form of a single visible one.
    return " Traditional:  with" + vb::Str(Pgm.ShearSRLayerDeg) + "-Deg &&" + vb::Str(Pgm.ShearSRLayerPct) +
           "% of steering flow";
}

std::string BunkersCaption() {
    return std::string(" Bunkers:  with") + (On(Pgm.BunkersUniversalWind) ? "" : "out") + " the Universal Mean Wind";
}

std::string LeftMoverCaption() {
    return Analysis.HemiSign == 1 ? " Also plot Left-Moving vector" : " Also plot Right-Moving vector";
}

std::string WindLayerCaption() {
    // The bottom keeps the blank from Str as the space after the colon, while the top is trimmed
    // to sit against the dash, as in "Wind layer: 0-6 km".
    return " Wind layer:" + vb::Str(Pgm.ShearSRLayerBot) + "-" + vb::Trim(vb::Str(Pgm.ShearSRLayerTop)) + " km";
}

std::string HeightsCaption() { return std::string("Heights in ") + (Cfg.ThermoUnits_s == "M" ? "Meters" : "Feet"); }

int MarkedInterval() {
    const double v = Hodo.ThermalWindInterval;
    // Only an exact match marks an option, so an interval of 60 gives 0.
    for (int mark : {25, 50, 75, 100, 101})
        if (v == mark) return mark;
    return 0;
}

void HodoSnapshot() {
    // There is a single record, so a second call overwrites the first and Undo returns to the
    // latest one. A setting added to Undo needs a field in Snapshot, a line here and a line in
    // HodoRestore.
    Snapshot& k = Kept;
    k.HodoDepthMode = Cfg.HodoDepthMode_s;
    k.HodoDepthTop = Cfg.HodoDepthTop;
    k.HodoDepthBase = Cfg.HodoDepthBase;
    // The top pressure is kept as a whole number, as are the interval, angle and minimum height
    // further down, so Undo brings these back rounded.
    k.MBLimit = vb::CInt(Cfg.MBLimit);
    k.HodoType = Hodo.HodoType_s;
    k.AutoMB = Cfg.AutoMBSelect;
    k.GridOrigin = Cfg.HodoGridOrigin;
    k.Expanded = Hodo.HodoExpanded;
    k.GridType = Hodo.HodoGridType;
    k.LineWidth = Hodo.HodoLineWidth;
    k.WindUnits = Cfg.WindUnits_s;
    k.ThermoUnits = Cfg.ThermoUnits_s;
    k.HeightMode = Cfg.HeightMode_s;
    k.Labels = Hodo.HodoDataLabels;
    k.WindScale = Hodo.HodoWindScale;
    k.PointDots = Hodo.PlotHodoDots;
    k.PlotStorm = Cfg.PlotStormMotion;
    k.CritAngle = Hodo.PrintCriticalAngle;
    k.StormMethod = Pgm.StormMethod;
    k.LeftMover = Hodo.PlotLeftMover;
    k.StormMode = Snd.StormMode;
    k.StormMotion = Snd.StormMotion;
    k.GRVectors = Hodo.PlotGroundRelVectors;
    k.SRVectors = Hodo.PlotStormRelVectors;
    k.CorfidiUp = Hodo.PlotCorfidiUpshear;
    k.CorfidiDown = Hodo.PlotCorfidiDownshear;
    k.HelicityInterval = Hodo.HelicityInterval;
    k.HelicityDepth = Hodo.HelicityDepth;
    k.ThermalWindInterval = vb::CInt(Hodo.ThermalWindInterval);
    k.FrontAngle = vb::CInt(Hodo.ThermalWindAngle);
    k.FrictionDepth = vb::CInt(Hodo.FrontMinHeight);
    k.FrontLabels = Hodo.FrontLabels;
    k.DrawFronts = Hodo.DrawFronts;
    k.ThermalWindMode = Hodo.ThermalWindMode_s;
    k.AdvectionPct = Hodo.AdvectionPercent;
    k.FrontGradient = Hodo.FrontGradientMin;
    k.FrontSlopeMode = Hodo.FrontSlopeMode_s;
    k.ManualScale = Cfg.HodoManualScale;
    k.MaxWind = Cfg.HodoMaxWind;
    k.Shear = Hodo.ShowShear;
    k.MeanWind = Cfg.PlotMeanWind;
    k.HalfKm = Hodo.PlotLayerVectors;
    k.Anvil = Hodo.PlotAnvilCircles;
}

void HodoRestore() {
    // Without an earlier HodoSnapshot this would write empty words and zeros over the settings.
    // Only values are put back; the analysis and the picture stay as they are until something asks
    // for them.
    const Snapshot& k = Kept;
    Cfg.HodoDepthMode_s = k.HodoDepthMode;
    Cfg.HodoDepthTop = k.HodoDepthTop;
    Cfg.HodoDepthBase = k.HodoDepthBase;
    Cfg.MBLimit = k.MBLimit;
    Hodo.HodoType_s = k.HodoType;
    Cfg.AutoMBSelect = k.AutoMB;
    Cfg.HodoGridOrigin = k.GridOrigin;
    Hodo.HodoExpanded = k.Expanded;
    Hodo.HodoGridType = k.GridType;
    Hodo.HodoLineWidth = k.LineWidth;
    Cfg.WindUnits_s = k.WindUnits;
    Cfg.ThermoUnits_s = k.ThermoUnits;
    Cfg.HeightMode_s = k.HeightMode;
    Hodo.HodoDataLabels = k.Labels;
    Hodo.HodoWindScale = k.WindScale;
    Hodo.PlotHodoDots = k.PointDots;
    Cfg.PlotStormMotion = k.PlotStorm;
    Hodo.PrintCriticalAngle = k.CritAngle;
    Pgm.StormMethod = k.StormMethod;
    Hodo.PlotLeftMover = k.LeftMover;
    Snd.StormMode = k.StormMode;
    Snd.StormMotion = k.StormMotion;
    Hodo.PlotGroundRelVectors = k.GRVectors;
    Hodo.PlotStormRelVectors = k.SRVectors;
    Hodo.PlotCorfidiUpshear = k.CorfidiUp;
    Hodo.PlotCorfidiDownshear = k.CorfidiDown;
    Hodo.HelicityInterval = k.HelicityInterval;
    Hodo.HelicityDepth = k.HelicityDepth;
    Hodo.ThermalWindInterval = k.ThermalWindInterval;
    Hodo.ThermalWindAngle = k.FrontAngle;
    Hodo.FrontMinHeight = k.FrictionDepth;
    Hodo.FrontLabels = k.FrontLabels;
    Hodo.DrawFronts = k.DrawFronts;
    Hodo.ThermalWindMode_s = k.ThermalWindMode;
    Hodo.AdvectionPercent = k.AdvectionPct;
    Hodo.FrontGradientMin = k.FrontGradient;
    Hodo.FrontSlopeMode_s = k.FrontSlopeMode;
    Cfg.HodoManualScale = k.ManualScale;
    Cfg.HodoMaxWind = k.MaxWind;
    Hodo.ShowShear = k.Shear;
    Cfg.PlotMeanWind = k.MeanWind;
    Hodo.PlotLayerVectors = k.HalfKm;
    Hodo.PlotAnvilCircles = k.Anvil;
}

void GraphitHodo() {
    WHATSUB("GraphitHodo");
    SetMainWindowPointer(kHourglass);
    // The window's own redraw is preferred when installed, as it also publishes the clickable
    // regions of the new picture; the plain drawing routine is the fallback.
    if (CommandWindows.HodoRedraw) CommandWindows.HodoRedraw();
    else HodoRedraw();
    SetMainWindowPointer(0);
    if (On(MainWin.HodoFrontMode)) {
        // The redraw took the highlight away: the picked segment is highlighted again.
        DrawTarget().SetDrawMode(platform::drawmode::CopyPen);
        FrontButtonState& b = FrontButtons;
        // The old highlight is gone from the picture, so its flag is cleared before PreFront draws
        // again. OtherMSG and FrontSelecting are set only around that call and reset after it, so
        // that later code does not take them for a selection in progress.
        b.FrontHighlighted = 0;
        Words.OtherMSG = "preFront";
        b.FrontSelecting = -1;
        PreFront(HodoFront.FrontLayerPick);
        b.FrontSelecting = 0;
        Words.OtherMSG.clear();
        HodoOptions.FrontDrawn = -1;
    }
    // The hodograph sequence keeps its own soundings; its height lines come back.
    if (On(HodoView.HodoSequenceMode)) HeightLine();
}

bool ApplyHodoSettings() {
    WHATSUB("Hodogram:SSCommand6_Click");
    if (Cfg.HodoDepthMode_s != "Limit") {
        // The frontal view works with a top of 250, the value FrontalViewCommand also sets on
        // entry, so it replaces whatever the dialog held before HodoMBLimit is taken from it.
        if (On(MainWin.HodoFrontMode)) Cfg.MBLimit = 250;
        Hodo.HodoMBLimit = vb::CInt(Cfg.MBLimit);
    } else {
        HodoTopPressure();
    }
    // An earlier pick is dropped and automatic picking restored before anything is redrawn. The
    // answer at the end can therefore be true only if a call in between sets FrontLayerPick to 1.
    HodoFront.FrontLayerPick = 0;
    HodoFront.FrontAutoPick = -1;
    if (DiagramLayers.RestoreHodoWinds) DiagramLayers.RestoreHodoWinds();
    // A panel edit ends here: the choice is flagged and saved, but the sounding in the main window
    // is neither analysed nor redrawn.
    if (On(HodoOptions.ViewPanelMode)) {
        HodoOptions.ApplyPressed = -1;
        SaveHodoDefaults();
        return true;
    }
    // The mode is set before VeltCalc runs, and the calculation is skipped when no sounding is
    // loaded.
    Engine.RecalcMode = 10;
    if (!Snd.VELTNAME.empty()) VeltCalc(-1);
    // The weather display shown now, not the weather mode a later display leaves set: after the
    // Winter page the hodograph display is redrawn as a hodograph, not rebuilt as that page.
    const bool sounding = Display.SoundingView == -1 || Display.WxDisplay == -1;
    if (!sounding || On(HodoView.HodoSequenceMode)) GraphitHodo();
    else Graph("");
    return Hodo.ThermalWindMode_s == "Manual" && HodoFront.FrontLayerPick == 1;
}

void SaveHodoDefaults() {
    WHATSUB("Hodogram:SSCommand1_Click");
    const std::string& panel = HodoOptions.ViewPanelName;
    SaveHodo(panel);
    // The size just saved also becomes the one in view, replacing a temporary switch made with the
    // size icon.
    HodoView.HodoExpandedNow = Hodo.HodoExpanded;
    // The configuration file keeps the sounding diagram's own top; the hodograph's stays.
    const float hodographTop = vb::CInt(Cfg.MBLimit);
    // SaveConfig takes no pressure argument, so the sounding diagram's top is put into Cfg for the
    // length of the call. The hodograph's top then returns in whole-number form; leaving early
    // between the two would leave the wrong top in use.
    Cfg.MBLimit = Cfg.MBLimitSaved;
    SaveConfig(panel);
    Cfg.MBLimit = hodographTop;
}

int HodoOptionsHelpTopic(int tab) {
    static const int kTopics[] = {1960, 1970, 1980, 1990, 1992, 2000};
    // A tab number outside the table falls back to the first tab's topic.
    return tab >= 0 && tab <= 5 ? kTopics[tab] : kTopics[0];
}

std::string HodoOptionsVideo(int tab) {
    static const char* const kVideos[] = {"HodographOptionsFormatTab.mp4", "HodographOptionsWindTab.mp4",
                                          "HodographOptionsStormTab.mp4",  "HodographOptionsHelicityTab.mp4",
                                          "",                              "thermalwind.mp4"};
    // An empty name means there is no video, both for the fifth tab and for a number outside the
    // table.
    return tab >= 0 && tab <= 5 ? kVideos[tab] : "";
}

std::string VideoAddress(const std::string& base, const std::string& file) {
    std::string b = base;
    // A slash is added only where the base lacks one. An empty base gets none, and the result is
    // then a relative path.
    if (!b.empty() && b.back() != '/') b += '/';
    return b + "videos/" + file;
}

void OpenVideo(const std::string& address) {
    // Only a web page is opened, through the desktop's browser; nothing else is handed on.
    if (platform::IsWebAddressAllowed(address) && platform::CurrentServices().OpenWebAddress(address)) return;
    platform::CurrentPrompts().MsgBox("Your Internet/Web brower could not be accessed.",
                                      platform::style::Information, "Web access problem");
}

}  // namespace velt
