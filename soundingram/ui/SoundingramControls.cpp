// The Soundingram's mouse and keys: the pointer over the titles and the scan box, editing a
// title by clicking it, and the scanner's box, ticks, marker and stepping.
#include <QApplication>
#include <QCursor>
#include <algorithm>
#include <cmath>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/ItemFile.h"
#include "core/Vb.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "mainwindow/HotSpots.h"
#include "platform/Forms.h"
#include "platform/KeyMouse.h"
#include "sounding/CurrentSounding.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ProfileCurves.h"
#include "soundingram/Renderer.h"
#include "soundingram/ui/SoundingramForm.h"

namespace velt {

namespace {

constexpr int kLeftButton = 1, kRightButton = 2, kShiftMask = 1;
constexpr int16_t kStepBack = 37, kStepOn = 39;
constexpr int kMaxTicks = 100;
constexpr int16_t kTitleEraseWidth = 7000;

// The shade grey of the marker: 8 on a white background, 7 on a dark one.
long ShadeColorNo() { return Draw.ShadeColor2; }

// The spacing of n slots across the scan box; one prepared sounding has its single slot at the
// box's left end (no division by zero).
double SlotSpacing(double width, int n) { return n > 1 ? width / (n - 1) : 0; }

const platform::Font& TitleFont(const std::string& word) {
    if (word == "AR11B") return Fonts.FontArial7Bold;
    if (word == "AR10B") return Fonts.FontArial6Bold;
    return Fonts.FontArial8Bold;
}

}  // namespace

bool Soundingram::ScannerPrepared() const {
    return Gram.GramSoundings == -1 && GramNow.GramLoaded > 0 && GramWin.ScannerReady == -1;
}

void Soundingram::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // While a long run lets events through only Esc is served: the preparation's here, the
    // scan's in the toolbar.
    if (GramWin.ScanYielding) {
        if (GramWin.Preparing == -1 && KeyCode == platform::key::Escape) Words.MSG = "ABORT";
        return;
    }
    if (!ScannerPrepared()) return;
    GramWin.StepCode = static_cast<int16_t>(KeyCode);
    ScanStep();
}

void Soundingram::Form_MouseDown(int Button, int Shift, double X, double Y) {
    SoundingramWindowState& w = GramWin;
    if (w.ScanYielding) return;
    (void)Y;
    if (ScannerPrepared() && w.OverScanBox == -1) {
        if (Button == kLeftButton) w.ScanDrag = -1;
        return;
    }
    for (int16_t n = 1; n <= 4; ++n)
        if (w.GramTitleHit(n) == -1) {
            EditTitle(n);
            return;
        }
    if (Button == kRightButton && !(Shift & kShiftMask)) {
        if (X > 1000) mnuDiagram_Click();
        else mnuAnalyze_Click();
    }
}

void Soundingram::Form_MouseMove(int Button, int /*Shift*/, double X, double Y) {
    SoundingramWindowState& w = GramWin;
    if (w.ScanYielding) return;
    const double x = X * Screen.ws;
    PointerCheck(x, Y);
    if (w.ScanDrag == -1 && (Button & kLeftButton) && ScannerPrepared()) ScanMarker(x);
}

void Soundingram::Form_MouseUp(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {
    SoundingramWindowState& w = GramWin;
    if (w.ScanYielding || w.ScanDrag != -1) return;
    // The sounding on display drawn again, its marker in its slot.
    w.StepCode = kStepOn;
    w.ScanIndex = static_cast<int16_t>(w.ScanIndex - 1);
    w.ScanDrag = 0;
    ScanStep();
}

void Soundingram::PointerCheck(double x, double y) {
    SoundingramWindowState& w = GramWin;
    w.OverScanBox = 0;
    for (long n = 1; n <= 4; ++n) w.GramTitleHit(n) = 0;
    w.PointerKind = 0;
    if (ScannerPrepared() && x > w.ScanLeft && x < w.ScanRight && y > w.ScanTop && y < w.ScanBottom) {
        w.OverScanBox = -1;
    } else {
        for (long n = 1; n <= 4; ++n) {
            if (w.GramTitleY(n) <= 0) continue;
            if (x > w.GramTitleX(n) - 900 && x < w.GramTitleX(n) + 900 && y > w.GramTitleY(n) &&
                y < w.GramTitleY(n) + 100) {
                w.GramTitleHit(n) = -1;
                break;
            }
        }
    }
    bool hit = false;
    for (long n = 1; n <= 4; ++n) hit = hit || w.GramTitleHit(n) == -1;
    if (hit) {
        w.PointerKind = platform::pointer::Custom;
        // The program's own hand; the toolkit's pointing hand when the file is missing.
        const std::string file = Paths.DriveP + kHandArrowCursor;
        if (vb::FileExists(file)) platform::SetMousePointer(picture(), platform::pointer::Custom, file);
        else picture()->setCursor(Qt::PointingHandCursor);
    } else {
        platform::SetMousePointer(picture(), platform::pointer::Default);
    }
}

void Soundingram::EditTitle(int16_t n) {
    WHATSUB("EditTitle");
    SoundingramWindowState& w = GramWin;
    // The editor edits the description line it is handed; the main window's own comes back.
    const std::string kept = Draw.ScreenTitle_s;
    Words.MSG = "Soundingram";
    Draw.ScreenTitle_s = w.GramTitleText(n);
    platform::Forms::Show("ScreenTitleEditor", true);
    const std::string edited = Draw.ScreenTitle_s;
    Draw.ScreenTitle_s = kept;
    if (Words.MSG == "Soundingram") Words.MSG.clear();
    Fontz(TitleFont(w.GramTitleFont_s));
    CenterTextWrap(w.GramTitleText(n), w.GramTitleX(n), w.GramTitleY(n), kTitleEraseWidth, Draw.BackColorNum);
    w.GramTitleText(n) = edited;
    CenterTextWrap(edited, w.GramTitleX(n), w.GramTitleY(n), kTitleEraseWidth, w.GramTitleColor(n));
    w.GramTitleEdited(n) = -1;
    w.GramTitleHit(n) = 0;
    picture()->update();
}

// ---- The scanner's controls --------------------------------------------------------------------

void Soundingram::ScanBoxSetup() {
    WHATSUB("ScanBoxSetup");
    SoundingramWindowState& w = GramWin;
    w.ScanLeft = static_cast<int16_t>(vb::CInt(Layout.DiagLeft));
    w.ScanRight = static_cast<int16_t>(vb::CInt(Layout.DiagLeft + Layout.DiagWidth));
    w.ScanTop = static_cast<int16_t>(vb::CInt(Layout.DiagBottom + 500));
    w.ScanBottom = static_cast<int16_t>(vb::CInt(Layout.DiagBottom + 600));
    platform::Surface& s = DrawTarget();
    s.SetFillStyle(platform::fillstyle::Transparent);
    Lines(w.ScanLeft - 25, w.ScanTop, w.ScanRight + 24, w.ScanBottom, Draw.ForeColorNum, 1);
    s.SetFillStyle(platform::fillstyle::Solid);
    ScanTicks();
    w.ScanIndex = 0;
    w.StepCode = kStepOn;
    ScanStep();
}

void Soundingram::ScanTicks() {
    const SoundingramWindowState& w = GramWin;
    const int n = std::min<int>(GramNow.GramLoaded, kMaxTicks);
    const double spacing = SlotSpacing(Layout.DiagWidth, n);
    for (int i = 1; i <= n; ++i) {
        const double x = w.ScanLeft + spacing * (i - 1);
        Lines(x, w.ScanTop - 2, x, w.ScanTop - 18, Draw.ForeColorNum, 0);
    }
}

void Soundingram::ScanStep() {
    WHATSUB("ScanStep");
    SoundingramWindowState& w = GramWin;
    const int16_t loaded = GramNow.GramLoaded;
    if (loaded < 1) return;
    if (w.StepCode == kStepOn) {
        w.ScanIndex = static_cast<int16_t>(w.ScanIndex + 1);
        if (w.ScanIndex > loaded) w.ScanIndex = 1;
    } else if (w.StepCode == kStepBack) {
        w.ScanIndex = static_cast<int16_t>(w.ScanIndex - 1);
        if (w.ScanIndex < 1) w.ScanIndex = loaded;
    } else {
        return;
    }
    gram::BossGPlot(w.ScanIndex);
    Titles();
    // The information line over the box and the number right of it, on a cleared strip.
    Lines(Layout.DiagLeft, w.ScanTop - 142, w.ScanRight, w.ScanTop - 20, Draw.BackColorNum, 2);
    Lines(w.ScanRight + 30, w.ScanTop - 5, w.ScanRight + 600, w.ScanBottom + 60, Draw.BackColorNum, 2);
    Prints(Layout.DiagLeft, w.ScanTop - 140, Snd.VELTINFO, Draw.ForeColorNum, 0, 0);
    Prints(w.ScanRight + 40, w.ScanTop, vb::Str(w.ScanIndex), Draw.ForeColorNum, 0, 0);
    if (w.ScanDrag != -1) ScanMarker(0);
    gram::PlotGData(-1, 0, "");
    DrawTarget().SetDrawWidth(1);
    picture()->update();
}

void Soundingram::ScanMarker(double x) {
    SoundingramWindowState& w = GramWin;
    const double spacing = SlotSpacing(w.ScanRight - w.ScanLeft, GramNow.GramLoaded);
    if (x == 0) {
        const double at = w.ScanLeft + spacing * (w.ScanIndex - 1);
        Lines(w.ScanMarkerX - 20, w.ScanTop + 5, w.ScanMarkerX + 20, w.ScanBottom - 5, Draw.BackColorNum, 2);
        Lines(at - 20, w.ScanTop + 5, at + 20, w.ScanBottom - 5, ShadeColorNo(), 2);
        w.ScanMarkerX = static_cast<int16_t>(vb::CInt(at));
        return;
    }
    if (w.OverScanBox != -1) return;
    Lines(w.ScanMarkerX - 20, w.ScanTop + 5, w.ScanMarkerX + 20, w.ScanBottom - 5, Draw.BackColorNum, 2);
    Lines(x - 20, w.ScanTop + 5, x + 20, w.ScanBottom - 5, ShadeColorNo(), 2);
    w.ScanMarkerX = static_cast<int16_t>(vb::CInt(x));
    // The slot under the pointer; the step lands on it. One prepared sounding keeps slot 1; a
    // drag released on the slot on display shows that sounding again.
    const int16_t loaded = GramNow.GramLoaded;
    const int16_t p =
        spacing > 0 ? static_cast<int16_t>(std::floor((x - w.ScanLeft + spacing / 2) / spacing) + 1) : int16_t{1};
    if (p > w.ScanIndex) {
        w.ScanIndex = static_cast<int16_t>(std::min<int>(p - 1, loaded - 1));
        w.StepCode = kStepOn;
    } else if (p < w.ScanIndex) {
        w.ScanIndex = static_cast<int16_t>(p + 1 < 1 ? 2 : p + 1);
        w.StepCode = kStepBack;
    } else {
        w.ScanIndex = static_cast<int16_t>(w.ScanIndex - 1);
        w.StepCode = kStepOn;
    }
    ScanStep();
}

}  // namespace velt
