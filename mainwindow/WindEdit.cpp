/*
 * Runs the keyboard wind edit, from the press that picks a level to the redraw that ends it.
 * WindPick stores the level in MainWin and turns the mode on, WindEditKey then moves the pick or
 * changes Snd in place, and EndWindEdit turns the mode off. A change follows a fixed order: the
 * old highlight is removed, the wind is altered, then the analysis, box and highlight are renewed.
 * Words.MSG is shared with the box drawing, where "SkipBox" asks for the values alone.
 */
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/WindEdit.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HodoCursor.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "diagram/DrawColors.h"
#include "diagram/StormMotionBox.h"
#include "diagram/WindProfile.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Key codes of the keyboard.
constexpr int kPageUp = 33, kPageDown = 34, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr double kKnotToMs = 0.514444;
constexpr double kFeet = 0.3048;
constexpr float kMaxSpeed = 200;

bool WhiteScreen() { return Pgm.ScreenColor == 15; }
// The two greys swap with the screen: labels take 8 on white and 7 otherwise, faint parts the
// reverse.
long StdLabelColorNo() { return WhiteScreen() ? 8 : 7; }
long FaintColor() { return WhiteScreen() ? 7 : 8; }
// The grey a deselected wind symbol is drawn in.
long BackGrey() { return FaintColor(); }
long MarkColor() { return WhiteScreen() ? 4 : 13; }
bool HodographView() { return MainView.Menus.has("mnuHodograph") && MainView.Menus.Checked("mnuHodograph"); }

// Sets the surface and Draw.MouseDrawMode together. Each use in this code is followed by CopyPen,
// since later drawing would otherwise be mixed with the pixels below it.
void NotXorPen() {
    DrawTarget().SetDrawMode(platform::drawmode::NotXorPen);
    Draw.MouseDrawMode = platform::drawmode::NotXorPen;
}
void CopyPen() {
    DrawTarget().SetDrawMode(platform::drawmode::CopyPen);
    Draw.MouseDrawMode = 0;
}

// The picked level's symbol in light red: drawn once it shows, drawn again it goes.
void Highlight() {
    // The box comes first, while the copy pen is still set, because its texts must replace what is
    // there.
    WindPlotInteract();
    NotXorPen();
    PlotWinds(12, MainWin.PickedWindLevel);
    CopyPen();
}

// Must run before the wind in Snd changes: the not-XOR pen removes a symbol only when exactly the
// same symbol is drawn over it. For the arrow keys EditLevelPrev equals the picked level, as
// WindEditKey sets it on entry.
void Unhighlight() {
    MainWindowState& w = MainWin;
    NotXorPen();
    PlotWinds(12, w.EditLevelPrev);
    if (HodographView()) {
        HodoCursorMark(12, w.EditLevelPrev);
        if (Cfg.PlotStormMotion) HodoStormMarks(MarkColor());
    }
    CopyPen();
}

// The changed wind analysed again, the box and the marks drawn anew.
void Recompute() {
    MainWindowState& w = MainWin;
    const int16_t level = w.PickedWindLevel;
    // Runs before VeltCalc, so analysis results it reads still date from before the change. The
    // hook may be empty, and Replay is -1 only during the call.
    if (DiagramLayers.BossPlot) {
        NotXorPen();
        ToolReplay.Replay = -1;
        DiagramLayers.BossPlot();
        ToolReplay.Replay = 0;
    }
    CopyPen();
    VeltCalc(0);
    WindPlotInteract();
    if (HodographView()) HodoCursorMark2(FaintColor(), level);
    NotXorPen();
    PlotWinds(12, level);
    if (HodographView()) {
        HodoCursorMark(12, level);
        if (Cfg.PlotStormMotion) HodoStormMarks(4);
    }
    CopyPen();
    if (HodographView()) StormMotionBox(0);
}

// Flags use -1 for true. WindPick reads WindsEdited later, so a further pick cannot clear the
// altered mark of an edited sounding.
void MarkChanged() {
    MainWin.WindsEdited = -1;
    MainWin.SoundingAltered = -1;
    MainView.Menus.Show("mnuRestore");
}

// Winds are held in knots and converted only for display: 10 knots gives "10", or 5.14444 and so
// "5.1" in m/s.
std::string SpeedText(float knots) {
    if (Cfg.WindUnits_s == "KNOTS") return vb::Format(knots, "##0");
    return vb::Format(knots * kKnotToMs, "##0.0");
}

}  // namespace

void WindPlotInteract() {
    WHATSUB("WindPlotInteract");
    const MainWindowState& w = MainWin;
    platform::Surface& s = DrawTarget();
    s.SetFillStyle(platform::fillstyle::Transparent);
    s.SetFillColor(ResolveColor(Draw.BackColorNum));
    Fontz(Fonts.FontArial6);
    // The box is 1600 by 1050 units and starts 800 above the diagram's bottom edge, so it reaches
    // 250 below it.
    const double x1 = Layout.DiagLeft + 2450, x2 = x1 + 1600;
    const double y1 = Layout.DiagBottom - 800, y2 = y1 + 1050;
    const long K = WhiteScreen() ? 4 : 10;
    const long fore = Draw.ForeColorNum, back = Draw.BackColorNum;
    if (Words.MSG != "SkipBox") {
        Lines(x1, y1, x2, y2, back, 2);
        s.SetDrawWidth(2);
        Lines(x1, y1, x2, y2, StdLabelColorNo(), 1);
        s.SetDrawWidth(1 + Pgm.ThickLines);
        Lines(x1, y1 + 420, x2, y1 + 420, fore, 0);
        Prints(x1 + 75, y1 + 450, "WIND PLOT INTERACTIVE MODE", fore);
        Prints(x1 + 75, y1 + 550, "ESC to Exit -- Keyboard Controlled", fore);
        Lines(x1, y1 + 680, x2, y1 + 680, fore, 0);
        Prints(x1 + 50, y1 + 720, "PGUP/PGDN Keys to select winds", K);
        Prints(x1 + 50, y1 + 820, "UP/DOWN Arrows for wind speed", K);
        Prints(x1 + 50, y1 + 920, "LEFT/RIGHT Arrows for wind direction", K);
    }
    // The value strip is cleared on every call, since new texts would otherwise run into the old
    // ones. It ends at y1 + 350, above the rule at y1 + 420, so the frame and key texts survive a
    // "SkipBox" call.
    Lines(x1 + 10, y1 + 10, x2 - 10, y1 + 350, back, 2);
    const std::string unit = Cfg.WindUnits_s == "KNOTS" ? " kts" : " m/s";
    const long k = w.PickedWindLevel;
    const std::size_t ku = static_cast<std::size_t>(k);
    // A level beyond the arrays of loaded winds counts as speed 0 and is shown as "Calm".
    const float oldSpd = ku < w.OldSPD.size() ? w.OldSPD[ku] : 0.0f;
    const int oldDir = ku < w.OldDIR.size() ? w.OldDIR[ku] : 0;
    const std::string old = oldSpd == 0 ? std::string("Old:  Calm") : "Old: " + vb::Str(oldDir) + " /" + SpeedText(oldSpd);
    Prints(x1 + 50, y1 + 50, old, StdLabelColorNo());
    const std::string now = Snd.SPD(k) == 0 ? std::string("New:  Calm")
                                            : "New: " + vb::Str(Snd.DIR(k)) + " /" + SpeedText(Snd.SPD(k)) + unit;
    Prints(x1 + 670, y1 + 50, now, 12);
    // Heights are in feet here. With 1000 ft above sea level and a station at 400 ft, AGL mode
    // shows 600 ft and 183 m (182.88 rounded).
    double h = Analysis.WindHgtMSL(k);
    const bool agl = Cfg.HeightMode_s == "AGL";
    if (agl) h -= Snd.ElevF;
    // Above the station the line says so.
    const std::string label = agl ? "Hgt(AGL):  " : "Hgt(MSL):  ";
    // Words.MSG is overwritten with the height text, so a "SkipBox" request lasts for one call and
    // must be set again for the next.
    Words.MSG = label + vb::Format(vb::CLng(h * kFeet), "###,##0") + " m   ";
    Prints(x1 + 100, y1 + 220, Words.MSG, K);
    Words.MSG = "     " + vb::Format(vb::CLng(h), "###,##0") + " ft  ";
    Prints(x1 + 880, y1 + 220, Words.MSG, K);
}

bool WindPick(double x, double y, bool addedWind) {
    MainWindowState& w = MainWin;
    ReadoutState& r = Readout;
    // A pick needs a named sounding in the plain view, neither compared nor storm-relative.
    const bool loaded = !Snd.VELTNAME.empty() && !Modes.CompareMode && !HodoView.StormRelativeView;
    if (!loaded || w.OverlaysLeft != 5) return false;
    if (!(x > Layout.WindPlotX - kWindColumnReach && x < Layout.WindPlotX + kWindColumnReach)) return false;
    // Cleared first so that a hit left from an earlier cursor position cannot pass for this press;
    // CursorDataVelt reports the new one.
    r.WindLevelHit = 0;
    CursorDataVelt(x, y);
    // A press beside every wind symbol picks nothing.
    if (r.WindLevelHit != -1 || r.TrackedWindLevel < 1) return false;
    w.PickedWindLevel = r.TrackedWindLevel;
    w.WindEditMode = -1;
    // An empty MSG makes the first drawing of the box complete, with frame and key texts.
    Words.MSG.clear();
    WindPlotInteract();
    PlotWinds(FaintColor(), 0);
    // The symbol is painted out in the background colour before the not-XOR drawing below, whose
    // result depends on the pixels already there.
    PlotWinds(Draw.BackColorNum, w.PickedWindLevel);
    if (Cfg.PlotStormMotion) HodoStormMarks(Draw.BackColorNum);
    if (HodographView()) {
        // The hodograph's trace in light red, as thick as the sounding's traces.
        platform::Surface& s = DrawTarget();
        s.SetDrawWidth(Cfg.TTdThickLines);
        float fraction = 0;
        int16_t vanish = 0;
        HodoPoints(12, 0, 0, fraction, vanish);
        if (Cfg.TTdThickLines > 1) s.SetDrawWidth(Pgm.ThickLines + 1);
    }
    NotXorPen();
    PlotWinds(12, w.PickedWindLevel);
    if (Cfg.PlotStormMotion) HodoStormMarks(MarkColor());
    CopyPen();
    w.DragPending = -1;
    // The title is drawn with the altered flag set, then the flag is settled. Picking alone
    // changes no data, so it returns to 0 unless it was -1 before, winds were already edited or
    // this press added one.
    const int16_t kept = w.SoundingAltered;
    w.SoundingAltered = -1;
    SoundingTitle();
    w.SoundingAltered = kept == -1 || w.WindsEdited == -1 || addedWind ? -1 : 0;
    MainView.Menus.Show("mnuRefreshed");
    if (MainView.Apply) MainView.Apply();
    return true;
}

void WindEditKey(int keyCode) {
    MainWindowState& w = MainWin;
    if (!w.WindEditMode || Snd.WindLvl == 0) return;
    Words.MSG = "SkipBox";
    // Kept before the key is handled, so that the old symbol can still be found after Page Up or
    // Page Down moves the pick.
    w.EditLevelPrev = w.PickedWindLevel;
    const int16_t k = w.PickedWindLevel;
    if (k < 1 || k > Snd.WindLvl) return;
    bool changed = false;
    switch (keyCode) {
        case kPageUp:
        case kPageDown: {
            const bool up = keyCode == kPageUp;
            // The pick stays between the first and last plotted levels. At either end the key does
            // nothing.
            if (up ? k >= WindProfile.LastWindPlotted : k <= WindProfile.FirstWindPlotted) return;
            PlotWinds(BackGrey(), k);
            w.PickedWindLevel = static_cast<int16_t>(k + (up ? 1 : -1));
            PlotWinds(Draw.BackColorNum, w.PickedWindLevel);
            if (HodographView()) HodoCursorMark(12, w.EditLevelPrev);
            Highlight();
            break;
        }
        case kUp:
            // At 200 knots or more the key is ignored, without a new analysis or redraw.
            if (!(Snd.SPD(k) < kMaxSpeed)) return;
            Unhighlight();
            Snd.SPD(k) += 1;
            changed = true;
            break;
        case kDown:
            if (!(Snd.SPD(k) > 0)) return;
            Unhighlight();
            Snd.SPD(k) -= 1;
            changed = true;
            break;
        case kRight:
            // A calm wind has no direction to turn, so left and right are ignored until its speed
            // is above 0.
            if (!(Snd.SPD(k) > 0)) return;
            Unhighlight();
            // Directions wrap within 1 to 360: 360 + 1 gives 1, and in the left arrow's case 1 - 1
            // gives 360. North is therefore stored as 360, not 0.
            Snd.DIR(k) = static_cast<int16_t>(Snd.DIR(k) + 1 > 360 ? 1 : Snd.DIR(k) + 1);
            changed = true;
            break;
        case kLeft:
            if (!(Snd.SPD(k) > 0)) return;
            Unhighlight();
            Snd.DIR(k) = static_cast<int16_t>(Snd.DIR(k) - 1 < 1 ? 360 : Snd.DIR(k) - 1);
            changed = true;
            break;
        default:
            return;
    }
    if (changed) {
        // Set again right before Recompute, because the drawing calls share Words.MSG.
        Words.MSG = "SkipBox";
        Recompute();
        MarkChanged();
    }
    // The weather display that is on follows the changed wind.
    const std::pair<const char*, const std::function<void()>*> displays[] = {
        {"mnuSevereWx", &DiagramLayers.SvrWx}, {"mnuFire", &DiagramLayers.FireAQ}, {"mnuTropical", &DiagramLayers.TropicalWx}};
    // A display is redrawn only if its menu item exists and is checked and its hook is filled;
    // calling an empty std::function would throw.
    for (const auto& [item, draw] : displays)
        if (MainView.Menus.has(item) && MainView.Menus.Checked(item) && *draw) (*draw)();
    if (HodographView()) {
        Cfg.MBLimit = Cfg.MBLimitSaved;
    } else {
        // Outside the hodograph view the data texts are renewed, and the small hodograph too when
        // it is switched on.
        if (DiagramLayers.ThermoData) DiagramLayers.ThermoData("");
        if (Cfg.PlotHodo && DiagramLayers.HodoPlot) DiagramLayers.HodoPlot("mini");
    }
    if (MainView.Apply) MainView.Apply();
}

// The edited winds stay in Snd; nothing is put back here. The analyses are replayed after Grapher
// because they belong on top of the new diagram.
void EndWindEdit() {
    MainWindowState& w = MainWin;
    CopyPen();
    w.WindEditMode = 0;
    Grapher(false);
    ReplayAnalyses();
    SoundingTitle();
    CursorSetup();
}

}  // namespace velt
