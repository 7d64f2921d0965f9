/*
 * Narrows and widens the four ranges that bound the diagram, stepping through a stack of recorded
 * states. ZoomCommand sets a baseline and saves what zoom mode changes; ZoomInSizer computes
 * narrower ranges from a click, pushes them and redraws, while ZoomOutSizer loads the level below.
 * UnZoomCommand returns to entry 0 and puts the saved values over it. The working ranges live in
 * Cfg and Layout, so they must be set before Grapher draws.
 */
#include "mainwindow/DiagramZoom.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/DrawState.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Transforms.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr int kHourglass = 11;
constexpr int kCustomPointer = 99;
constexpr const char* kZoomOn = "Stop-Zoom";
constexpr const char* kZoomOff = "&Zoom";

using Stack = std::vector<std::optional<float>>;

void Pointer(int p) {
    if (Hot.SetPointer) Hot.SetPointer(p, p == kCustomPointer ? Paths.DriveP + kZoomCursorFile : std::string());
}

void Apply() {
    if (MainView.Apply) MainView.Apply();
}

// The stratospheric ladder: the value above each pressure, and the value below it.
std::optional<float> LadderUp(float p) {
    // Steps are matched by exact float comparison, which holds for whole numbers such as 10. Other
    // pressures, and 100 here, give nullopt, and the caller then leaves its bound alone.
    if (p == 1) return 5.0f;
    if (p == 5) return 10.0f;
    if (p == 10) return 50.0f;
    if (p == 50) return 100.0f;
    return std::nullopt;
}
std::optional<float> LadderDown(float p) {
    if (p == 5) return 1.0f;
    if (p == 10) return 5.0f;
    if (p == 50) return 10.0f;
    if (p == 100) return 50.0f;
    return std::nullopt;
}

void Store(MainWindowState& w, std::size_t level) {
    for (Stack* s : {&w.ZoomTempMin, &w.ZoomTempMax, &w.ZoomMBlimit, &w.ZoomLBase})
        if (s->size() <= level) s->resize(level + 1);
    w.ZoomTempMin[level] = Cfg.TempMin;
    w.ZoomTempMax[level] = Cfg.TempMax;
    w.ZoomMBlimit[level] = Cfg.MBLimit;
    w.ZoomLBase[level] = Layout.MBbase;
}

// Loads the ranges of one level; an entry never recorded leaves its range as it is.
void Load(const MainWindowState& w, std::size_t level) {
    auto take = [level](const Stack& s, float& v) {
        if (level < s.size() && s[level]) v = *s[level];
    };
    take(w.ZoomTempMin, Cfg.TempMin);
    take(w.ZoomTempMax, Cfg.TempMax);
    take(w.ZoomMBlimit, Cfg.MBLimit);
    take(w.ZoomLBase, Layout.MBbase);
}

bool SameAs(const MainWindowState& w, std::size_t level) {
    // Exact equality suffices, since a step without effect ends on the very values stored. An
    // unrecorded entry counts as different.
    auto same = [level](const Stack& s, float v) { return level < s.size() && s[level] && *s[level] == v; };
    return same(w.ZoomTempMin, Cfg.TempMin) && same(w.ZoomTempMax, Cfg.TempMax) && same(w.ZoomMBlimit, Cfg.MBLimit) &&
           same(w.ZoomLBase, Layout.MBbase);
}

}  // namespace

void ZoomBaseliner() {
    WHATSUB("ZoomBaseliner");
    MainWindowState& w = MainWin;
    for (Stack* s : {&w.ZoomTempMin, &w.ZoomTempMax, &w.ZoomMBlimit, &w.ZoomLBase})
        s->assign(static_cast<std::size_t>(kZoomDepthMax) + 1, std::nullopt);
    w.ZoomLevel = 0;
    Store(w, 0);
}

void ZoomCommand() {
    MainWindowState& w = MainWin;
    MenuModel& m = MainView.Menus;
    const std::string caption = m.at("mnuZoom").caption;
    if (caption == kZoomOff) {
        // Stacks that never got a baseline (a sounding opened in scan mode) get it now, so that
        // stepping back and un-zooming return to the diagram as it is.
        if (w.ZoomLBase.empty() || !w.ZoomLBase[0]) ZoomBaseliner();
        // These three are saved before the code below alters them, because UnZoomCommand writes
        // them back over the baseline.
        w.SavedDiagramType = Cfg.DiagramType;
        w.SavedLBase = vb::CInt(Layout.MBbase);
        w.SavedShadeGround = Cfg.ShadeGroundBlock;
        Cfg.ShadeGroundBlock = -1;
        // The base goes down to a whole 50 mb, and stays below the top.
        float base = static_cast<float>((vb::CInt(Layout.MBbase) / 50) * 50);
        // A base of 1013 has been rounded down to 1000; if the top is 1000 too, the base becomes
        // 1050 so that the range keeps a positive height.
        if (!(base > Cfg.MBLimit)) base = Cfg.MBLimit + 50;
        Layout.MBbase = base;
    }
    w.TitleHot = 0;
    if (Cfg.DiagramType == 2) {
        // Zoom works on a skew-T or an emagram; un-zoom gives the tephigram back.
        Cfg.DiagramType = 1;
        Grapher(false);
    }
    if (caption != kZoomOn) {
        for (const char* n : {"mnuFile", "mnuEdit", "mnuListings", "mnuAnalyze", "mnuMerge", "mnuForecast", "mnuDisplay",
                              "mnuRefreshed", "mnuCompares", "mnuSoaring", "mnuGE", "mnuOptions"})
            if (m.has(n)) m.Disable(n);
        m.Enable("mnuUnZoom");
        m.Show("mnuUnZoom");
        Hot.Words.ZoomMode = -1;
        m["mnuZoom"].caption = kZoomOn;
        Apply();
        Pointer(kCustomPointer);
        ZoomInstructions();
    } else {
        // Paints over the instruction box in the background colour; the rectangle must match the
        // one in ZoomInstructions.
        Lines(15, 15, 850, 400, Draw.BackColorNum, 2);
        Hot.Words.ZoomMode = 0;
        m["mnuZoom"].caption = kZoomOff;
        Pointer(0);
        if (w.ZoomLevel == 0) m.Hide("mnuUnZoom");
        SoundingTitle();
        // Stopping without a zoom step must still give back the diagram type, shading and base.
        // Above level 0 the zoomed ranges stay and the Un-Zoom item remains.
        if (w.ZoomLevel == 0) UnZoomCommand();
    }
}

void ZoomInSizer(double x, double y) {
    WHATSUB("ZoomInSizer");
    MainWindowState& w = MainWin;
    if (w.ZoomLevel >= kZoomDepthMax) return;
    const float X = static_cast<float>(x), Y = static_cast<float>(y);
    const float left = Layout.DiagLeft, width = Layout.DiagWidth;
    double dl = std::fabs(X - left), dr = std::fabs(X - (left + width));
    const bool windColumn = Layout.WindPlotX - 200 < x && x < Layout.WindPlotX + 200;
    // A click on the wind column narrows from the warm side, as a click in the middle would.
    if (windColumn) dl = dr = left + vb::CInt(width / 2);
    if (!windColumn && !(x < left + width)) return;
    Pointer(kHourglass);

    float& Tmin = Cfg.TempMin;
    float& Tmax = Cfg.TempMax;
    // R is the width before this step; both the step size and the sideways shift depend on it.
    // From -40 to 40, R is 80 and s is 10: a click in the left third lowers Tmax to 30, then
    // shifts both bounds down by 10, giving -50 to 20.
    const float R = Tmax - Tmin;
    float s = 10;
    if (R > 80) s = 20;
    if (R <= 10) s = 0;
    if (dl < dr)
        Tmax -= s;
    else
        Tmin += s;
    if (!(Tmax > Tmin)) Tmax += s;
    if (R > 30) {
        const double t1 = left + 0.33 * width, t2 = left + 0.67 * width;
        if (X < t1 && Tmin > -120) Tmin -= 10, Tmax -= 10;
        if (X > t2 && Tmax < 70) Tmin += 10, Tmax += 10;
    }

    float& top = Cfg.MBLimit;
    float& base = Layout.MBbase;
    const double top_y = Layout.DiagTop, bottom_y = Layout.DiagBottom;
    const double du = std::fabs(Y - top_y), dd = std::fabs(Y - bottom_y);
    // The pressure step shrinks with the range: 200 above 300 mb, 100 above 100 mb, and 0 from
    // there down, where the special cases for low pressures may still move a bound.
    const float P = base - top;
    float p = 200;
    if (P <= 300) p = 100;
    if (P <= 100) p = 0;
    const double u = top_y + 0.33 * (bottom_y - top_y), l = top_y + 0.67 * (bottom_y - top_y);
    if (u < y && y < l) {
        if (base == 1050) base = 1100;
        base -= p / 2;
        if (top < 100) {
            if (auto up = LadderUp(top)) top = *up;
        } else {
            top += p / 2;
        }
    } else if (du < dd) {
        if (base == 1050) base = 1100;
        base -= p;
        if (top < 100) base -= 100;
        if (top < 10) base -= 100;
        // A base at or past zero is mapped to a ladder value. From 1 to 100, p is 0 and the two
        // extra steps bring the base to -100, so q is 1 and the base becomes 10.
        if (base <= 0) {
            const float q = std::fabs(base / 100);
            base = 5;
            if (q == 0) base = 50;
            if (q == 1) base = 10;
        }
    } else {
        if (top < 100) top = 0;
        top += p;
    }
    if (top >= base) top = base - p;
    // Opens a collapsed range by one ladder step. A click near the top of 50 to 100 takes the base
    // to 0, then 50, and here back to 100, a state the SameAs test finds unchanged.
    if (top == base) {
        if (auto up = LadderUp(top)) base = *up;
    }
    // A click near the bottom zeroes a top under 100 first. From 10 to 100, p is 0, so the top is
    // still 0 here and takes 50, the step below the base.
    if (top <= 0) {
        if (auto down = LadderDown(base)) top = *down;
    }
    if (top == base) {
        if (base >= 200)
            top = base - 100;
        else if (auto down = LadderDown(base))
            top = *down;
    }

    Hot.Words.ZoomMode = -1;
    Modes.Zoomed = -1;
    // A step that changed none of the four ranges adds no level, so zooming out later needs no
    // extra click.
    if (!SameAs(w, static_cast<std::size_t>(w.ZoomLevel))) {
        ++w.ZoomLevel;
        Store(w, static_cast<std::size_t>(w.ZoomLevel));
    } else {
        Words.MsgTitle = "VELT";
        Words.MSG = "Maximum ZOOM attained.";
        InfoBoxx();
    }
    Grapher(false);
    // Must follow Grapher, since the test uses the layout just drawn. ZoomError itself steps back
    // and redraws, so the calls after it work on the restored ranges.
    w.ZoomLimitHit = SoundingInsideDiagram() ? 0 : -1;
    if (w.ZoomLimitHit) ZoomError();
    ReplayAnalyses();  // the side profile panels drawn again, not switched off
    CursorDataLabels();
    CursorGridLabels();
    ZoomInstructions();
    Pointer(kCustomPointer);
}

void ZoomOutSizer() {
    WHATSUB("ZoomOutSizer");
    MainWindowState& w = MainWin;
    w.ZoomLimitHit = 0;
    if (w.ZoomLevel < 1) return;
    Pointer(kHourglass);
    // The entry left behind stays in the stacks until a later zoom-in overwrites it. Reaching
    // level 0 leaves zoom mode and Modes.Zoomed on.
    --w.ZoomLevel;
    Load(w, static_cast<std::size_t>(w.ZoomLevel));
    Hot.Words.ZoomMode = -1;
    Grapher(false);
    CursorDataLabels();
    CursorGridLabels();
    ReplayAnalyses();  // the side profile panels drawn again, not switched off
    Pointer(kCustomPointer);
}

void UnZoomCommand() {
    MainWindowState& w = MainWin;
    w.ZoomLevel = 0;
    Hot.Words.ZoomMode = 0;
    Modes.Zoomed = 0;
    MainView.Menus["mnuZoom"].caption = kZoomOff;
    MainView.Menus.Hide("mnuUnZoom");
    Load(w, 0);
    Cfg.ShadeGroundBlock = w.SavedShadeGround;
    // Replaces the base just loaded from entry 0, unless the saved one is zero or less.
    if (w.SavedLBase > 0) Layout.MBbase = w.SavedLBase;
    Cfg.DiagramType = w.SavedDiagramType;
    Grapher(false);
    SoundingTitle();
    ReplayAnalyses();  // the side profile panels drawn again, not switched off
}

void ZoomInstructions() {
    WHATSUB("ZoomInstructions");
    Lines(15, 15, 850, 400, 4, 2);
    Fontz(Fonts.FontArial4Bold);
    TransY();
    Prints(45, 65, "Zoom-In:    Left-Click", 15);
    Prints(45, 215, "Zoom-Out: Right-Click", 15);
}

void ZoomError() {
    WHATSUB("ZoomError");
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox("Click OK to return to the prior screen.",
                                                        platform::style::OKOnly + platform::style::Exclamation,
                                                        "Zoom Limits Exceeded");
    ZoomOutSizer();
}

bool SoundingInsideDiagram() {
    // Without a sounding nothing can be out of view, so no limit error is raised.
    if (Snd.VELTNAME.empty() || Snd.PresLvl == 0) return true;
    const double left = Layout.DiagLeft, right = Layout.DiagLeft + Layout.DiagWidth;
    // Levels count from 1, and one on or within the edges is enough. Only temperature points are
    // tested: a line crossing the diagram between two outside levels does not count.
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const DiagramPoint pt = PlaceState(Snd.TMP(i), Snd.PRS(i));
        if (left <= pt.x && pt.x <= right && Layout.DiagTop <= pt.y && pt.y <= Layout.DiagBottom) return true;
    }
    return false;
}

void InstallDiagramZoom() {
    MainMenuCommands["mnuZoom"] = ZoomCommand;
    MainMenuCommands["mnuUnZoom"] = UnZoomCommand;
    Readout.ZoomError = ZoomError;
}

}  // namespace velt
