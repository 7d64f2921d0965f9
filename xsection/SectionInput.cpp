/*
 * Turns mouse and key events over the section window into zooms, read-outs, sounding steps and
 * axis-title edits. Each handler first asks InputStopped whether the present busy flags block it,
 * then works on the shared XInput state and hands drawing to XDraw, Surface or the optional
 * XInputLinks callbacks. A zoom runs through three handlers: MouseDown starts the band, MouseMove
 * redraws it, and MouseUp turns it into a sounding range and a top pressure before the section is
 * rebuilt. Stepping runs from KeyDown to KeyUp, and a held arrow key switches to a fast mode that
 * KeyUp must end. Many flags hold 0 or -1 rather than bool, and pointer or box changes reach the
 * window through Sync.
 */
#include "xsection/SectionInput.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "platform/Surface.h"
#include "diagram/AnalysisLayout.h"
#include "xsection/SectionCursorDrawing.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionLegends.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionPanels.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWideSkewT.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

namespace st = platform::style;
namespace key = xkey;

// Calling an empty std::function throws, so optional links go through this guard and a link that
// was not installed is simply skipped.
void Run(const std::function<void()>& f) {
    if (f) f();
}
void Sync() { Run(XInputLinks.Sync); }
void Titles() { Run(XForm.Titles); }

bool SectionOpen() { return !Words.DataSet_s.empty(); }
int16_t Panels() { return SectionView.SectionPanels; }
bool WideSkewT() { return SectionView.WideSkewTOn != 0; }

// The top and bottom of panel p (the whole frame with one panel).
std::pair<float, float> PanelEdges(int16_t p) {
    const SectionRenderState& d = XDraw;
    // Besides the single-panel case, a panel number outside 1..4 also gets the whole frame, which
    // keeps the index into PanelTop and PanelBottom within range. ZoomPanel is 0 when no panel was
    // hit.
    if (Panels() <= 1 || p < 1 || p > 4) return {float(d.GraphTop), float(d.GraphBottom)};
    return {float(d.PanelTop[size_t(p)]), float(d.PanelBottom[size_t(p)])};
}

float ZoomTop(float y) {
    // An installed link replaces the built-in log-pressure reading, both for the label beside the
    // band and for the final top, so the two agree.
    if (XInputLinks.ZoomTopPressure) return XInputLinks.ZoomTopPressure(y);
    return ZoomPressureAt(y);
}

void Persistent(bool on) {
    if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(on);
}

// The column highlight moved from sounding `from` to sounding `to` (0: none).
void MoveHighlight(int from, int to, int keep) {
    const SectionRenderState& d = XDraw;
    // Each end is range-checked separately because 0 stands for no sounding, and a number left
    // from a larger dataset could exceed iSetX and ask PosX for a column that is not there.
    if (from >= 1 && from <= Section.iSetX)
        CrossSection_LineHighlight(from, d.PosX(from), d.GraphTop, d.GraphBottom, keep);
    if (to >= 1 && to <= Section.iSetX) CrossSection_LineHighlight(to, d.PosX(to), d.GraphTop, d.GraphBottom, keep);
}

// The x the horizontal cursor line runs to: the right-hand axis where the last drawing put it,
// the frame's right edge when the right side has no axis.
double CursorLineEnd() {
    const SectionRenderState& d = XDraw;
    const double frame = d.GraphLeft + d.base;
    return XOpts.RightScale_s != "none" && d.AxisX > frame ? d.AxisX : frame;
}

// The horizontal cursor line of a single panel moved to y (0: taken away). Its place is
// XCursorDraw's PosiLineShown, PosiLineY and PosiLineEnd.
void CursorLineAt(int y) {
    const SectionRenderState& d = XDraw;
    SectionCursorDrawState& line = XCursorDraw;
    if (!Draw.DrawSurface) return;
    platform::Surface& t = *Draw.DrawSurface;
    Persistent(true);
    t.SetDrawMode(platform::drawmode::NotXorPen);
    // NotXorPen restores the background when the same line is drawn twice, so the old line is
    // erased by repeating it with its stored y and end. This has to happen before PosiLineY and
    // PosiLineEnd are overwritten: the axis may have moved since, and a line of another length
    // would leave a remnant.
    if (line.PosiLineShown) Lines(d.GraphLeft - 20, line.PosiLineY, line.PosiLineEnd, line.PosiLineY, 8, 0);
    line.PosiLineShown = 0;
    if (y != 0) {
        line.PosiLineY = y;
        line.PosiLineEnd = float(CursorLineEnd());
        line.PosiLineShown = -1;
        Lines(d.GraphLeft - 20, y, line.PosiLineEnd, y, 8, 0);
    }
    // The pen mode goes back to CopyPen before leaving, otherwise later drawing on this surface
    // would be combined with what lies beneath it.
    t.SetDrawMode(platform::drawmode::CopyPen);
    Persistent(false);
}

void PosiLineExit() {
    if (XInputLinks.PosiLineExit) {
        XInputLinks.PosiLineExit();
        return;
    }
    CrossSection_PosiLineExitX();
}

// Starts the rubber band at (x, y): Ctrl alone and the left button over a panel.
void StartZoom(float x, float y) {
    XInput.ZoomPanel = PanelAt(x, y);
    if (XInput.ZoomPanel == 0) return;
    // The band's lower edge is fixed at the panel bottom. The pointer moves the right-hand x and
    // the upper edge, so the drag picks a range of soundings and a new top pressure, not a new
    // bottom.
    XInput.BoxY2 = PanelEdges(XInput.ZoomPanel).second;
    // Real-time updates refuse the zoom before ZoomDragging is set, so the following button
    // release takes the plain path in CrossSection_MouseUp.
    if (XWin.RealTimeSectionTF) {
        platform::CurrentPrompts().MsgBox("End real-time updates before a zoom operation.", st::Exclamation,
                                          "Real-time updates in progress...");
        // The box takes the Ctrl and button releases that would have put the pointer back.
        XInput.Pointer = xpointer::Default;
        return;
    }
    XInput.ZoomDragging = true;
    XInput.BoxX1 = XInput.BoxX2 = float(std::lround(x));
    XInput.BoxY1 = float(std::lround(y));
    XInput.PresBoxVisible = true;
    if (Draw.DrawSurface) Draw.DrawSurface->SetFillStyle(platform::fillstyle::Transparent);
    // This first drawing puts the inverted rectangle on the surface. CrossSection_MouseMove relies
    // on it being there, since its first call to DrawZoomBox is meant to erase it.
    DrawZoomBox();
}

void TakePreZoomView() {
    PreZoomView& v = XInput.PreZoom;
    v.ActiveList.clear();
    // The analysis list is copied up to BosXC but no further than kAnalysisListSize. The panel
    // settings below are copied for all four panels, whatever number is in use.
    for (int k = 1; k <= SectionAnalyses.BosXC && k <= kAnalysisListSize; ++k)
        v.ActiveList.push_back(SectionAnalyses.BosXCodes(k));
    for (int p = 1; p <= 4; ++p) {
        v.PanelCode[size_t(p)] = XWin.PanelCode(p);
        v.PanelPos[size_t(p)] = XWin.PanelPos(p);
        v.MeteoPos[size_t(p)] = XWin.MeteoPos(p);
        v.PanelName[size_t(p)] = XWin.PanelName_s(p);
        const PanelControlSet& c = XPanels.Panel[size_t(p)];
        v.AnalysisText[size_t(p)] = c.Analysis.Text;
        v.MeteoText[size_t(p)] = c.Meteogram.Text;
        v.MeteoEnabled[size_t(p)] = c.Meteogram.Enabled;
        v.ConfigEnabled[size_t(p)] = c.Config.Enabled;
        v.MeteoConfigEnabled[size_t(p)] = c.MeteoConfig.Enabled;
    }
    v.Taken = true;
}

// The notice after a zoom: how to get back, and whether to say it again. Yes ticks
// " Do not ask again.".
bool RestoreNotice() {
    const std::string text =
        "You can return to the original diagram display by selecting the RESTORE menu option.  The RESTORE option "
        "is now available on the Menu Bar.\n\nThis sectional's dataset can be saved using the File menu's "
        "'Save...' option.\n\n Do not ask again.";
    const int a = platform::CurrentPrompts().MsgBox(text, st::YesNo + st::Information, " Restore Menu Option");
    Words.MSG = "Continue";
    return a == platform::answer::Yes;
}

// The release of the rubber band at (x, y).
void EndZoom(float x, float y) {
    SectionInputState& in = XInput;
    const float keptX2 = in.BoxX2, keptY2 = in.BoxY2;
    const int16_t keptBosXC = SectionAnalyses.BosXC;
    in.BoxX2 = x;
    in.BoxY2 = y;
    // A drag from right to left leaves the release point on the left; the swap gives ZoomSelection
    // the ascending edges it expects.
    if (in.BoxX2 < in.BoxX1) std::swap(in.BoxX1, in.BoxX2);
    in.ZoomDragging = false;
    in.PresBoxVisible = false;
    in.PresBoxLeft = in.PresBoxTop = -500;
    Sync();
    LogCheck("CrossSection:MouseUp:110");
    const SectionRenderState& d = XDraw;
    if (Draw.DrawSurface) {
        Persistent(true);
        Lines(1, d.GraphBottom + 300, d.GraphLeft + d.base + 300, d.GraphBottom + 2000, Draw.BackColorNum, 2);
        Prints(2000, d.GraphBottom + 350, "Please standby as selected sectional is being processed . . .",
               Draw.ForeColorNum);
        Persistent(false);
    }
    // The view must be captured here, before the rebuild below changes the panels and the analysis
    // list.
    TakePreZoomView();
    LogCheck("CrossSection:MouseUp:120");
    std::vector<float> colX;
    for (int i = 1; i <= Section.iSetX; ++i) colX.push_back(d.PosX(i));
    // ZoomFirst counts in the full dataset, while the columns on screen count from 1. Inside an
    // existing zoom it is passed on so that the new range is again expressed in full-dataset
    // numbers; otherwise 0 means no offset.
    const ZoomPick pick = ZoomSelection(colX, in.BoxX1, in.BoxX2, XWin.ZoomedTF ? XWin.ZoomFirst : int16_t(0));
    if (pick.tooSmall) {
        LogCheck("CrossSection:MouseUp:130");
        platform::CurrentPrompts().MsgBox("At least 2 soundings must be selected.", st::Information, "Box is too small");
        in.BoxX2 = keptX2;
        in.BoxY2 = keptY2;
        DrawZoomBox();
        in.Pointer = xpointer::Default;
        Sync();
        return;
    }
    LogCheck("CrossSection:MouseUp:140");
    XWin.ZoomFirst = pick.first;
    XWin.ZoomLast = pick.last;
    XWin.ZoomCount = pick.count;
    platform::SetProgramPointer(platform::kBusyPointer);
    // SavedTop is filled when it is still 0, so a zoom inside a zoom keeps the earlier top
    // pressure. It must be read before TopPressure is replaced, and it also serves as the fallback
    // just below.
    if (XWin.SavedTop == 0) XWin.SavedTop = static_cast<int16_t>(std::lround(XView.TopPressure));
    float top = ZoomTop(y);
    // A release outside the band's panel makes ZoomPressureAt return 0, which cannot be a top
    // pressure; the saved top is used instead.
    if (top < 1) top = XWin.SavedTop;
    XView.TopPressure = SectionView.TopPressure = top;
    // The view before the first zoom comes back with Restore: a zoom inside the zoom keeps it.
    if (!XWin.ZoomedTF) XWin.SavedAutoTop = XView.AutoTopTF;
    XView.AutoTopTF = 0;
    XWin.ZoomedTF = -1;
    LogCheck("CrossSection:MouseUp:150");
    // The zoom range, the top pressure and ZoomedTF are all set by now, so initialization and the
    // refresh work from the new view.
    CrossSection_Initialize();
    LogCheck("CrossSection:MouseUp:160");
    mnuRefresh_Click();
    // The analysis count taken at the start is put back after the initialization and refresh,
    // because the single-panel redraw below depends on it being above 0.
    SectionAnalyses.BosXC = keptBosXC;
    LogCheck("CrossSection:MouseUp:170");
    if (Panels() > 1) ColorPanels();
    else if (SectionAnalyses.BosXC > 0) BossXPlot();
    LogCheck("CrossSection:MouseUp:180");
    platform::SetProgramPointer(platform::kDefaultPointer);
    Titles();
    if (!in.ZoomNoticeOff) {
        Words.MSG = "x-Section";
        const bool ticked = XInputLinks.RestoreNotice ? XInputLinks.RestoreNotice() : RestoreNotice();
        if (ticked) in.ZoomNoticeOff = -1;
    }
    LogCheck("CrossSection:MouseUp:220");
    Titles();
    in.Pointer = xpointer::Default;
    Sync();
}

// CrossSection.WideSkewTplot: the sounding stepped, then drawn by the split screen's diagram
// when one is installed.
void WideSkewTplot(int keyCode) {
    // The fallback only advances SoundingNum and draws nothing. Callers therefore set SoundingNum
    // one below the sounding they want when they need that same sounding shown.
    if (XInputLinks.WideSkewTplot) XInputLinks.WideSkewTplot(keyCode);
    else XInput.SoundingNum = SteppedSounding(XInput.SoundingNum, keyCode, Section.iSetX);
}

// One step of the wide skew-T by an arrow key, the highlight moved with it.
void StepSkewT(int keyCode) {
    XInput.ReloadSkewT = -1;
    WideSkewTplot(keyCode);
    // ShownSounding still holds the old column here, and SoundingNum the new one. Updating
    // ShownSounding first would lose the column whose highlight has to be removed.
    MoveHighlight(XInput.ShownSounding, XInput.SoundingNum, 0);
    XInput.ShownSounding = XInput.SoundingNum;
}

void StartFastStepping() {
    SectionInputState& in = XInput;
    const SectionRenderState& d = XDraw;
    if (XInputLinks.HideSystemPointer) XInputLinks.HideSystemPointer(true);
    if (Draw.DrawSurface) {
        Persistent(true);
        const int strip = d.StripHeight;
        Lines(1, d.GraphBottom + 250 + strip, 8000, d.GraphBottom + 950 + strip, Draw.BackColorNum, 2);
        Persistent(false);
    }
    // While Flickery is set, CrossSection_MouseMove returns at once and further key repeats do not
    // enter this function again. The scales held next stay held until EndFastStepping releases
    // them.
    in.Flickery = -1;
    HoldSkewTScales();
    if (XForm.LoadMultiPanels) XForm.LoadMultiPanels(true);
    if (XInputLinks.PanelControls) XInputLinks.PanelControls(false);
}

void EndFastStepping() {
    SectionInputState& in = XInput;
    if (XInputLinks.HideSystemPointer) XInputLinks.HideSystemPointer(false);
    in.Flickery = 0;
    ReleaseSkewTScales();
    in.ReloadSkewT = -1;
    // Redraws the current sounding in full without moving on: with SoundingNum 5, it drops to 4
    // and the step to the right brings it back to 5. For sounding 1 it passes through 0 and
    // returns to 1.
    in.SoundingNum = static_cast<int16_t>(in.SoundingNum - 1);
    WideSkewTplot(key::Right);
    in.ShownSounding = in.SoundingNum;
    if (Panels() > 1 && XInputLinks.PanelControls) XInputLinks.PanelControls(true);
}

}  // namespace

// Steps with wrap-around in 1..n and returns 0 when there are no soundings. With n = 8, Left from
// 1 gives 8 and Right from 8 gives 1. Out-of-range starts are pulled in first: Left from 12
// becomes min(12, 9) - 1 = 8, and Right from -3 becomes max(-3, 0) + 1 = 1. A key other than Left
// counts as Right.
int16_t SteppedSounding(int16_t shown, int keyCode, int16_t n) {
    if (n < 1) return 0;
    if (keyCode == key::Left) return shown <= 1 ? n : static_cast<int16_t>(std::min<int>(shown, n + 1) - 1);
    return shown >= n ? int16_t(1) : static_cast<int16_t>(std::max<int>(shown, 0) + 1);
}

// Only x is scaled between event and drawing units; y is used as it arrives. OpenXTitleEntry
// divides by the same factor to go the other way.
float LogicalX(double eventX) { return float(eventX * Screen.ws); }

// Returns the panel number under a point in drawing units, or 0. The edges themselves do not count
// as inside. With one panel, forMove extends the area down over the strip below the plot, so
// hovering there still counts while a click or a zoom start does not.
int16_t PanelAt(float x, float y, bool forMove) {
    const SectionRenderState& d = XDraw;
    if (!(d.GraphLeft < x && x < d.GraphLeft + d.base)) return 0;
    if (Panels() <= 1) {
        const float bottom = float(d.GraphBottom + (forMove ? d.StripHeight : 0));
        return d.GraphTop < y && y < bottom ? 1 : 0;
    }
    int16_t found = 0;
    // The loop does not stop at a hit, so if panel ranges overlap the highest-numbered one wins. A
    // point in a gap between panels gives 0.
    for (int16_t p = 1; p <= Panels() && p <= 4; ++p)
        if (d.PanelTop[size_t(p)] < y && y < d.PanelBottom[size_t(p)]) found = p;
    return found;
}

// Decides from the flags alone, without reading global state. The sets differ by handler: a
// release is blocked only by a long operation, so a drag can still end while drawing is marked
// busy, and key presses are the only input that real-time mode blocks here.
bool InputStopped(InputHandler h, const InputFlags& f) {
    switch (h) {
        case InputHandler::KeyDown:
            return f.longOperation || f.timeBatch;
        case InputHandler::KeyPress:
            return f.drawing || f.longOperation || f.timeBatch || f.realTime;
        case InputHandler::KeyUp:
            return f.longOperation || f.timeBatch;
        case InputHandler::MouseDown:
            return f.drawing || f.longOperation;
        case InputHandler::MouseMove:
            return f.flickery || f.drawing || f.printing || f.longOperation;
        case InputHandler::MouseUp:
            return f.longOperation;
    }
    return false;
}

// Takes a snapshot of the separate 0/-1 state words as bools, made afresh by each handler because
// the flags change between events.
InputFlags CurrentInputFlags() {
    InputFlags f;
    f.drawing = XInput.DrawBusy != 0;
    f.longOperation = XDraw.SectionBusy != 0;
    f.printing = Draw.PrintFlag != 0;
    f.timeBatch = XWin.TimeSectionBatch != 0;
    f.realTime = XWin.RealTimeSectionTF != 0;
    f.flickery = XInput.Flickery != 0;
    return f;
}

// Finds the soundings between x1 and x2, given columns in ascending order. For columns 100, 200,
// 300, 400 and a band of 150 to 350, first becomes 2 at 200, and 400 ends the loop with last = 3,
// so the count is 2. If ZoomFirst was 5, the result is 6 to 7. A column exactly on x2 is left out.
ZoomPick ZoomSelection(const std::vector<float>& colX, float x1, float x2, int16_t zoomedFirst) {
    ZoomPick r;
    const int n = int(colX.size());
    int first = 0, last = 0;
    bool ended = false;
    for (int i = 1; i <= n; ++i) {
        const float cx = colX[size_t(i - 1)];
        if (first == 0 && cx >= x1) first = i;
        // The column that starts the band is tested against its right edge too.
        if (first != 0 && cx >= x2) {
            last = i - 1;
            ended = true;
            break;
        }
    }
    if (!ended && n > 0 && x2 >= colX.back()) last = n;
    // A band holding one column or none leaves here with the result untouched, which EndZoom reads
    // as too small. Between 210 and 290 in the example above, first is 3 and last is 2.
    if (last - first <= 0) return r;
    if (zoomedFirst > 0) {
        // Both ends are shifted by the same zoomedFirst - 1, so the count computed below is not
        // affected.
        first += zoomedFirst - 1;
        last = zoomedFirst + last - 1;
    }
    r.first = static_cast<int16_t>(first);
    r.last = static_cast<int16_t>(last);
    r.count = static_cast<int16_t>(last - first + 1);
    r.tooSmall = false;
    return r;
}

// Reads the pressure at height y of the band's panel, linear in the logarithm of pressure. Halfway
// up a panel from 1000 to 100 mb, f is 0.5 and the result is about 316 mb, not 550. Outside the
// panel, or for a panel without height, it returns 0, which callers must treat as no pressure.
float ZoomPressureAt(float y) {
    const auto [top, bottom] = PanelEdges(XInput.ZoomPanel);
    if (y < top || y > bottom || bottom <= top) return 0;
    // The top is kept at 1 or more and the bottom at least 1 above it, so both logarithms are
    // defined and the scale has a nonzero span.
    const double pTop = std::max(1.0, double(SectionView.TopPressure));
    const double pBottom = std::max(pTop + 1, double(XDraw.BottomPressure));
    const double f = (bottom - y) / (bottom - top);
    return float(std::exp(std::log(pBottom) + f * (std::log(pTop) - std::log(pBottom))));
}

// Draws the band by inverting pixels, so a second call with the same corners removes it. Any
// change to the corners must be bracketed by two calls, one before and one after. The surface's
// own mode, style and width are saved and put back.
void DrawZoomBox() {
    if (!Draw.DrawSurface) return;
    platform::Surface& t = *Draw.DrawSurface;
    const int mode = t.DrawMode(), style = t.DrawStyle(), width = t.DrawWidth();
    t.SetDrawMode(platform::drawmode::Invert);
    t.SetDrawStyle(platform::drawstyle::Dash);
    t.SetDrawWidth(1);
    Lines(XInput.BoxX1, XInput.BoxY1, XInput.BoxX2, XInput.BoxY2, 0, 1);
    t.SetDrawWidth(width);
    t.SetDrawStyle(style);
    t.SetDrawMode(mode);
}

void CrossSection_MouseMove(int /*button*/, int shift, float eventX, float y) {
    SectionInputState& in = XInput;
    if (InputStopped(InputHandler::MouseMove, CurrentInputFlags())) return;
    if (XSkewT.ButtonVisible) HideSSCommand19();
    const SectionRenderState& d = XDraw;
    const float x = LogicalX(eventX);
    // The pointer position is stored even when nothing else happens, because CrossSection_KeyDown
    // has no coordinates of its own and finds the panel from these two values.
    in.PointerX = int(std::lround(x));
    in.PointerY = int(std::lround(y));

    // The rubber band follows the pointer inside the panel the drag began in.
    if (in.ZoomDragging && in.ZoomPanel >= 1 && XWin.CompareX == 0) {
        const auto [top, bottom] = PanelEdges(in.ZoomPanel);
        // Outside the starting panel the band stays at its last place; returning before the first
        // DrawZoomBox keeps the draw and erase calls paired.
        if (y < top || y > bottom || x < d.GraphLeft || x > d.GraphLeft + d.base) return;
        DrawZoomBox();
        in.BoxX2 = x;
        in.BoxY1 = y;
        const float p = ZoomTop(y);
        in.PresBoxText = vb::Str(std::round(p)) + " " + Pgm.PressureUnits_s + " ";
        // The label is placed from the unscaled eventX, whereas the band's corners use the scaled
        // x.
        in.PresBoxLeft = int(eventX + 60);
        in.PresBoxTop = int(y - 80);
        in.PresBoxVisible = true;
        DrawZoomBox();
        Sync();
        return;
    }

    const bool open = SectionOpen();
    in.CursorPanel = open ? PanelAt(float(in.PointerX), float(in.PointerY), true) : 0;
    in.OverPanel = in.CursorPanel >= 1;
    // The Ctrl pointer is dropped when the mouse leaves the panels, since the key release is
    // ignored there and would not reset it.
    if (!in.OverPanel && in.Pointer == xpointer::SizeAll) in.Pointer = xpointer::Default;

    // The title over the diagram: underlined while the pointer is on it, a click edits it.
    if (open && !Modes.RealTimeMode && !XSounding.InterpolateMode && XWin.CompareX == 0) {
        // The hot area reaches 1000 units either side of TitleX; with TitleX at 3000 it spans 2000
        // to 4000. TitleHot set here is what lets CrossSection_MouseDown open the title editor.
        const bool over = eventX >= in.TitleX - 1000 && eventX <= in.TitleX + 1000 && y >= 50 && y <= in.TitleY + 150;
        if (over) {
            in.TitleHot = 1;
            if (XInputLinks.TitleUnderline) XInputLinks.TitleUnderline(true);
            Sync();
            return;
        }
        if (in.TitleHot == 1) {
            in.TitleHot = 0;
            if (XInputLinks.TitleUnderline) XInputLinks.TitleUnderline(false);
        }
    }
    if (in.XTitleEditing) {
        Sync();
        return;
    }

    // The horizontal cursor line of a single panel.
    if (XView.CursorLineTF && !in.ZoomDragging && !XSounding.InterpolateMode && Panels() == 1) {
        if (in.PointerY > d.GraphTop && in.PointerY < d.GraphBottom) {
            // Redrawing at an unchanged y would only erase and repaint the same line, so small
            // sideways moves are skipped.
            if (!XCursorDraw.PosiLineShown || in.PointerY != XCursorDraw.PosiLineY) CursorLineAt(in.PointerY);
        } else {
            PosiLineExit();
        }
        if (in.PointerX > CursorLineEnd()) PosiLineExit();
    }

    // The read-out of the column under the pointer.
    if (shift == 0 && open && Section.iSetX > 1) {
        if (!XOpts.CursorDataX) {
            in.Pointer = xpointer::Default;
            Sync();
            return;
        }
        if (!XSounding.InterpolateMode) {
            if (!XWin.RealTimeSectionTF && Panels() == 1 && !XWin.ZoomedTF) {
                // HotSpotTest reports through Words.MSG, so the word must be read straight after
                // the call, before anything else writes to it.
                HotSpotTest(x, y);
                if (Words.MSG == "hot") {
                    in.Pointer = xpointer::Question;
                    Sync();
                    return;
                }
                if (XDraw.XTitleEdit) {
                    int labelY = 0;
                    CrossSection_Disting(labelY);
                }
            }
            // Cleared before SectionCursor runs, then set from the sounding it found. A read-out
            // value of -1 is turned into 0 here and in HotColumn, so a later click does not take
            // it for a column.
            in.PointedSounding = 0;
            SectionCursor(x, y);
            in.HotColumn = XDraw.ReadoutSounding;
            in.PointedSounding = std::max(0, in.HotColumn);
            if (in.HotColumn == -1) {
                in.HotColumn = 0;
                XDraw.ReadoutSounding = 0;
            } else if (XDraw.ReadoutShown == 0 && XDraw.CategoryLegendDrawn == 0) {
                // The read-out wrote over the legend's strip; the legend is back as soon as the
                // pointer has left the sounding lines.
                CategoryLegend();
            }
            in.Pointer = XDraw.MousePointer;
        }
    }
    Sync();
}

void CrossSection_MouseDown(int button, int shift, float eventX, float y) {
    SectionInputState& in = XInput;
    if (InputStopped(InputHandler::MouseDown, CurrentInputFlags())) return;
    LogCheck("CrossSection:Form_MouseDown:100");
    const float x = LogicalX(eventX);
    const bool open = SectionOpen();
    if (in.TitleHot == 1) {
        Words.MSG = "Cross";
        Run(XInputLinks.TitleEditor);
        Titles();
        return;
    }
    // In interpolation mode the right button is handled like the left one, which keeps the option
    // dialogs further down out of reach.
    if (button != xkey::RightButton || XSounding.InterpolateMode) {
        if (shift == 0 && open && in.HotColumn >= 1 && WideSkewT()) {
            in.ReloadSkewT = -1;
            // HotColumn - 1 with key code 0 makes the stepping land on the clicked column: for
            // column 4 it starts at 3 and, as 0 is not Left, counts up to 4.
            in.SoundingNum = static_cast<int16_t>(in.HotColumn - 1);
            WideSkewTplot(0);
            MoveHighlight(in.ShownSounding, in.PointedSounding, 1);
            in.ShownSounding = static_cast<int16_t>(in.PointedSounding);
            in.Pointer = xpointer::Default;
        } else if (shift == 0 && open && in.HotColumn >= 1) {
            // The mini sounding changes the diagram's frame and pressures: they come back after.
            const float top = SectionView.TopPressure, bottomP = XDraw.BottomPressure;
            const int graphTop = XDraw.GraphTop, graphBottom = XDraw.GraphBottom;
            const bool expand = XInputLinks.MiniSoundingPlot && XInputLinks.MiniSoundingPlot();
            // The mini window drew with compact settings: the user's diagram and view come back
            // from their files.
            GetConfig("");
            GetCrossSection("");
            // These four values are put back after both configuration reads, so they override
            // whatever the reads brought in. The expanded sounding is started last, once the
            // section's own frame is in place again.
            SectionView.TopPressure = top;
            XDraw.BottomPressure = bottomP;
            XDraw.GraphTop = graphTop;
            XDraw.GraphBottom = graphBottom;
            in.Pointer = xpointer::Default;
            // The match is exact, so Ctrl together with Shift starts no zoom. The branches above
            // need shift to be 0 and cannot compete with it.
            if (expand) Run(XInputLinks.ExpandSounding);
        } else if (shift == xkey::CtrlMask && button == xkey::LeftButton && open) {
            StartZoom(x, y);
        }
        Sync();
        return;
    }
    if (in.XTitleEditing) return;
    if (XDraw.HoTitle == 1) {
        OpenXTitleEntry();
        return;
    }
    if (x > XDraw.GraphLeft) {
        if (XWin.CompareX > 0) {
            // The halfway line between panel 1 and panel 2 decides which one is compared. With a
            // bottom of 1800 and a top of 2000 it lies at 1900, so a click at 1850 picks panel 1.
            // The switch is made before the options open, so they see the chosen panel.
            const float mid = (XDraw.PanelBottom[1] + XDraw.PanelTop[2]) / 2.0f;
            XWin.CompareX = y < mid ? 1 : 2;
            Run(XInputLinks.ComparePanelSwitch);
            Words.MSG = "CompareMode";
        }
        Run(XInputLinks.DiagramOptions);
        return;
    }
    if (Panels() == 1 && open) Run(XInputLinks.AnalyzeToolbar);
}

void CrossSection_MouseUp(int /*button*/, int /*shift*/, float eventX, float y) {
    SectionInputState& in = XInput;
    if (InputStopped(InputHandler::MouseUp, CurrentInputFlags())) return;
    LogCheck("CrossSection:MouseUp:100");
    if (!in.ZoomDragging) {
        in.Pointer = xpointer::Default;
        Sync();
        LogCheck("CrossSection:MouseUp:999");
        return;
    }
    EndZoom(LogicalX(eventX), float(std::lround(y)));
    LogCheck("CrossSection:MouseUp:999");
}

void OpenXTitleEntry() {
    SectionInputState& in = XInput;
    SectionRenderState& d = XDraw;
    // The hot mark is used up here and XTitleEditing takes over: it ends mouse moves early,
    // ignores right clicks and sends Enter and Escape to EndXTitleEntry, which must run to bring
    // the menus back.
    d.HoTitle = 0;
    in.XTitleEditing = -1;
    in.MenusEnabled = false;
    if (XInputLinks.EnableMenus) XInputLinks.EnableMenus(false);
    in.InfoBoxText = " x-AXIS Title Line \r Press ENTER to display entered text. \r"
                     " Press ESC to return to automatic text display. ";
    in.InfoBoxLeft = int(d.GraphLeft + 200);
    in.InfoBoxTop = d.GraphBottom - 400;
    in.InfoBoxVisible = true;
    const float left = d.HotLeft / Screen.ws;
    const float width = (d.HotRight - d.HotLeft) / Screen.ws;
    if (XInputLinks.ShowXaxisBox)
        XInputLinks.ShowXaxisBox(left, d.HotTopY, width, d.HotBottomY - d.HotTopY + 10, d.XTitle_s);
    Sync();
}

void EndXTitleEntry(bool enter, const std::string& boxText) {
    SectionInputState& in = XInput;
    SectionRenderState& d = XDraw;
    // Enter keeps the text as a custom title even when the box is empty. Escape clears both the
    // text and the custom mark, returning to the automatic title.
    if (enter) {
        d.XTitle_s = boxText;
        d.CustomXTitle = -1;
    } else {
        d.XTitle_s.clear();
        d.CustomXTitle = 0;
    }
    in.InfoBoxVisible = false;
    Run(XInputLinks.HideXaxisBox);
    in.XTitleEditing = 0;
    d.XTitleEdit = 0;
    if (Draw.DrawSurface && SectionOpen()) {
        Persistent(true);
        int labelY = 0;
        CrossSection_Disting(labelY);
        Persistent(false);
    }
    in.MenusEnabled = true;
    if (XInputLinks.EnableMenus) XInputLinks.EnableMenus(true);
    Titles();
    Sync();
}

void CrossSection_KeyDown(int& keyCode, int shift) {
    SectionInputState& in = XInput;
    LogCheck("CrossSection:Form_KeyDown:100");
    // The Ctrl pointer comes before the busy test.
    if (keyCode == key::Control && in.OverPanel) {
        PosiLineExit();
        in.Pointer = xpointer::SizeAll;
        Sync();
        // This test leaves out the strip below a single panel, although OverPanel includes it.
        // Over the strip p is 0 and control goes on to the busy test; otherwise p is 1 to 4 and
        // fits the five-entry table.
        const int16_t p = PanelAt(float(in.PointerX), float(in.PointerY));
        if (p >= 1) {
            static constexpr const char* kPanelCheck[] = {"", "CrossSection:Form_KeyDown:111",
                                                          "CrossSection:Form_KeyDown:222",
                                                          "CrossSection:Form_KeyDown:333",
                                                          "CrossSection:Form_KeyDown:444"};
            LogCheck(kPanelCheck[p]);
            return;
        }
    }
    if (InputStopped(InputHandler::KeyDown, CurrentInputFlags())) return;
    if (keyCode == key::Space && SectionOpen() && !XWin.ZoomedTF) Run(XInputLinks.Properties);
    if ((keyCode == key::Left || keyCode == key::Right) && WideSkewT()) {
        in.KeyRepeatCount = static_cast<int16_t>(in.KeyRepeatCount + 1);
        // The count grows with each arrow key-down and is cleared on release, so the second one
        // without a release starts the fast mode. It starts before the step, so that step is
        // already drawn with held scales.
        if (in.KeyRepeatCount >= 2 && !in.Flickery) StartFastStepping();
        if (in.ShownSounding > 0) StepSkewT(keyCode);
    }
    (void)shift;
    LogCheck("CrossSection:Form_KeyDown:900");
    LogCheck("CrossSection:Form_KeyDown:999");
}

void CrossSection_KeyPress(int& keyAscii, const std::string& boxText) {
    SectionInputState& in = XInput;
    if (InputStopped(InputHandler::KeyPress, CurrentInputFlags())) return;
    LogCheck("CrossSection:Form_KeyPress:100");
    if (in.XTitleEditing && (keyAscii == key::Return || keyAscii == key::Escape)) {
        EndXTitleEntry(keyAscii == key::Return, boxText);
        // keyAscii is a reference; setting it to 0 tells the caller that the key has been used up.
        keyAscii = 0;
        return;
    }
    if (in.XTitleEditing) return;  // the key goes on into the box
    if (keyAscii == key::Tab && SectionOpen()) Run(XInputLinks.CompositeMap);
    if (keyAscii == key::Escape && XSounding.InterpolateMode) {
        if (XInputLinks.Resume) XInputLinks.Resume();
        else mnuResume_Click();
    }
    if (keyAscii == key::Return && XSounding.InterpolateMode && SectionOpen()) {
        if (XInputLinks.Interpolate) XInputLinks.Interpolate();
        else cmdInterpolate_Click();
    }
}

void CrossSection_KeyUp(int& keyCode, int /*shift*/) {
    SectionInputState& in = XInput;
    // The repeat count and the fast mode are ended before the busy test. If a busy flag could skip
    // this, the scales would stay held and mouse moves would remain blocked.
    in.KeyRepeatCount = 0;
    if (in.Flickery) EndFastStepping();
    if (InputStopped(InputHandler::KeyUp, CurrentInputFlags())) return;
    // Ctrl may be released in the middle of a drag without ending the band; the pointer is then
    // reset by CrossSection_MouseUp.
    if (keyCode == key::Control && in.OverPanel && !in.ZoomDragging) {
        in.Pointer = xpointer::Default;
        Sync();
    }
}

void mnuZoom_Click() {
    platform::CurrentPrompts().MsgBox(
        "ZOOM-IN.    Press the CTRL key during MOUSE click & drag action.\n"
        "                      Multiple zoom-in actions are permitted.\n\n"
        "ZOOM-OUT.  Click the RESTORE option located on the menu bar.",
        st::Information, "Rubber-Band-Zoom function");
}

}  // namespace velt
