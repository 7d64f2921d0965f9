#include "xsection/SectionInterpolation.h"

#include <algorithm>
#include <cmath>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/DrawPrimitives.h"
#include "platform/ScreenPointer.h"
#include "platform/Surface.h"
#include "xsection/SectionCursorDrawing.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionSoundingCommands.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/LiveCycle.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "core/settings/SystemConfig.h"

namespace velt {

namespace {

void Sync() {
    if (XInterpLinks.Sync) XInterpLinks.Sync();
}
void Timer(bool on) {
    if (XInterpLinks.Timer1) XInterpLinks.Timer1(on);
}
void Persistent(bool on) {
    if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(on);
}

void ShowProgress() {
    if (XCursorLinks.ShowProgress) XCursorLinks.ShowProgress();
}

void HighlightShownSounding() {
    const int s = XInput.ShownSounding;
    if (SectionView.WideSkewTOn && s >= 1 && s <= Section.iSetX)
        CrossSection_LineHighlight(s, XDraw.PosX(s), XDraw.GraphTop, XDraw.GraphBottom, 0);
}

}  // namespace

void CursorColumns(float x) {
    SectionInterpolationState& c = XInterp;
    // The outer columns stand on the frame's edges rounded to whole twips: a cursor at most
    // one twip outside them (the scroll bar's ends) counts as on them.
    const vb::Array<float>& pos = XDraw.PosX;
    const int n = Section.iSetX;
    double at = x;
    if (n >= 2 && pos.allocated() && pos.ubound() >= n) {
        const double lo = std::min(pos(1), pos(n)), hi = std::max(pos(1), pos(n));
        if (at < lo && lo - at <= 1) at = lo;
        if (at > hi && at - hi <= 1) at = hi;
    }
    const CursorBracket pair = BracketCursor(pos, n, at);
    c.CursorRight = pair.j;
    c.CursorLeft = static_cast<int16_t>(pair.j > 0 ? pair.j - 1 : 0);
    c.CursorFraction = float(pair.f);
}

void mnuInterpolate_Click() {
    SectionInterpolationState& c = XInterp;
    const SectionRenderState& d = XDraw;
    CrossSection_PosiLineExitX();
    HighlightShownSounding();
    const int b = LowestPanelBottom();
    if (Draw.DrawSurface) {
        Persistent(true);
        Lines(1, b + 330, 7000, b + 700, Draw.BackColorNum, 2);
        Persistent(false);
    }
    const float f = std::max(1.0f, Screen.ws);
    c.ScrollLeft = int((d.GraphLeft - 150) / f);
    c.ScrollWidth = int((d.base + 300) / f);
    c.ScrollTop = b + 335;
    c.ScrollMax = int(std::lround(d.base));
    c.LargeChange = 100;
    c.SmallChange = 4;
    c.ScrollVisible = true;
    c.CursorX = d.GraphLeft + d.base / 2;
    Timer(true);
    XSounding.InterpolateMode = -1;
    c.InterpolateTopPressure = static_cast<int16_t>(std::lround(SectionView.TopPressure));
    if (SectionView.SectionPanels > 1) XDraw.GraphTop = d.PanelTop[1];
    // No line is on the picture yet: the readout draws it at the cursor, visible.
    c.InterpLineShown = 0;
    XCursorDraw.ReadoutAnchor = -1;
    if (XForm.Titles) XForm.Titles();
    c.ButtonVisible = true;
    c.ButtonTop = d.GraphTop - 135;
    CursorReadout();
    c.ScrollValue = int(std::lround(c.CursorX - d.GraphLeft));
    c.ScrollFocus = true;
    Sync();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void hScroll1_Change(int value) {
    SectionInterpolationState& c = XInterp;
    if (!XSounding.InterpolateMode) return;
    c.ScrollValue = value;
    c.CursorX = float(value) + XDraw.GraphLeft;
    CursorReadout();
    Sync();
}

void cmdInterpolate_Click() {
    SectionInterpolationState& c = XInterp;
    LogCheck("CrossSection:mnuInterpolate:100");
    if (!XSounding.InterpolateMode || c.CursorLeft < 1) return;
    const int keptBottom = XDraw.GraphBottom;
    platform::SetProgramPointer(platform::kBusyPointer);
    Timer(false);
    if (c.InterpLineShown) InterpLineBlink();
    // The progress bar under the section follows the build's steps.
    SectionCursorDrawState& bar = XCursorDraw;
    c.ProgressMax = 54;
    const float f = std::max(1.0f, Screen.ws);
    bar.ProgressLeft = int(XDraw.GraphLeft / f);
    bar.ProgressWidth = int(XDraw.base / f);
    bar.ProgressTop = XDraw.GraphBottom + 700;
    bar.ProgressValue = 0;
    bar.ProgressVisible = true;
    ShowProgress();
    auto keptProgress = XSounding.Progresso;
    XSounding.Progresso = [](long count) {
        XCursorDraw.ProgressValue = int(std::min<long>(count, XInterp.ProgressMax));
        ShowProgress();
    };
    // Weight 1 - f on the left column and f on the right one, built as a "Distance" mean.
    try {
        InterpolateAtCursor(c.CursorRight, c.CursorFraction);
    } catch (...) {
        XSounding.Progresso = keptProgress;
        bar.ProgressVisible = false;
        ShowProgress();
        throw;
    }
    XSounding.Progresso = keptProgress;
    mnuResume_Click();
    bar.ProgressVisible = false;
    ShowProgress();
    XInput.PointedSounding = int(std::lround(c.CursorX));
    Words.MSG = "Interpolated";
    c.InterpolatedSoundingTF = -1;
    platform::SetProgramPointer(platform::kDefaultPointer);
    if (XInterpLinks.MiniSoundingPlot) XInterpLinks.MiniSoundingPlot("Interpolated");
    if (Words.AbortMSG != "Cancel") {
        // The mini window drew with its compact settings: the user's come back for the main window.
        GetConfig("");
        if (XInterpLinks.MainDiagram) XInterpLinks.MainDiagram();
        return;
    }
    // Let go in the mini window: the section as it was before the mode, the main window untouched.
    XWin.SideWindowTF = 0;
    XDraw.GraphBottom = keptBottom;
    c.InterpolatedSoundingTF = 0;
    SectionView.TopPressure = c.InterpolateTopPressure;
    platform::SetProgramPointer(platform::kDefaultPointer);
    mnuResume_Click();
}

void mnuResume_Click() {
    SectionInterpolationState& c = XInterp;
    if (c.InterpLineShown) InterpLineBlink();
    Timer(false);
    XSounding.InterpolateMode = 0;
    c.ScrollVisible = c.ButtonVisible = false;
    if (XForm.Titles) XForm.Titles();
    if (Draw.DrawSurface && !Words.DataSet_s.empty()) {
        Persistent(true);
        int labelY = 0;
        CrossSection_Disting(labelY);
        Persistent(false);
    }
    HighlightShownSounding();
    Sync();
}

void cmdStop_KeyPress() { Words.MSG = "key press"; }

void cmdStop_Click(const std::string& caption) {
    LogCheck("CrossSection:cmdStop:100");
    if (Words.MSG == "key press") {
        Words.MSG.clear();
        return;
    }
    if (XWin.ZoomedTF) mnuRestore_Click();
    Words.ErrorMSG.clear();
    // A button that reads "Start Real-Time Updates" after the updates were ended elsewhere
    // resumes them as "Resume Real-Time Updates" does: only running updates are stopped.
    if (caption != kResumeUpdates && Words.MSG != "Timer Call" && XWin.RealTimeSectionTF != 0) {
        // Updating stops; a section set to start updating by itself no longer does.
        RTXstop();
        XViews.AppendLoadTF = 0;
        Words.OtherMSG.clear();
        if (XForm.ShowStop) XForm.ShowStop(kResumeUpdates);
        if (Sys.AutoType == "XSectionRT") {
            Sys.AutoType.clear();
            SaveCrossSection("");
        }
    } else {
        const std::string kept = Words.MSG;
        Words.MSG = "Timer Call";
        Words.OtherMSG = "Current File";
        XWin.RealTimeSectionTF = -1;
        Live.RTrunning = -1;
        if (XInterpLinks.RealTimeUpdate) XInterpLinks.RealTimeUpdate();
        if (Words.ErrorMSG == "error") return;
        if (kept != "Timer Call" && XForm.ShowStop) XForm.ShowStop(kEndUpdates);
        RealTimeResumed();
    }
    if (XForm.Titles) XForm.Titles();
}

}  // namespace velt
