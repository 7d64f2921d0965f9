// The main window's pointer tracking: every move runs the region test, moves the cursor line
// and updates the two readout boxes; a release ends what a press began; Shift shows the
// floating height label. The logic lives in mainwindow/Readouts and mainwindow/HotSpots; here
// the window hands them its mouse and copies their labels and pointer onto its controls.

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPushButton>

#include <functional>

#include "core/DiagramDisplay.h"
#include "core/ErrorReporter.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "mainwindow/HodographView.h"
#include "diagram/Hodogram3D.h"
#include "diagram/PlotLayers.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/KeyCommands.h"
#include "mainwindow/PressDispatch.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/WindowGeometry.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

bool Checked(const char* name) { return MainView.Menus.has(name) && MainView.Menus.Checked(name); }

// The arrows and the page keys step through soundings and files, edit winds and turn the
// hodograms: they are the diagram's only while no menu or popup is open and no control that
// moves with them (a text box, a list, a scroll bar) has the keyboard.
bool DiagramTakesStepKey(int code) {
    const bool step = code == platform::key::PageUp || code == platform::key::PageDown ||
                      (code >= platform::key::Left && code <= platform::key::Down);
    if (!step) return true;
    if (QApplication::activePopupWidget()) return false;
    const QWidget* f = QApplication::focusWidget();
    return !(qobject_cast<const QLineEdit*>(f) || qobject_cast<const QAbstractSpinBox*>(f) ||
             qobject_cast<const QComboBox*>(f) || qobject_cast<const QAbstractSlider*>(f) ||
             qobject_cast<const QAbstractItemView*>(f) || qobject_cast<const QTextEdit*>(f) ||
             qobject_cast<const QPlainTextEdit*>(f) || qobject_cast<const QMenuBar*>(f));
}

// A handler's run-time error goes to the error reporter.
void Guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

// A label's caption as the window shows it: the program's CR line ends as new lines.
QString LabelText(const std::string& caption) {
    QString s = platform::ToQString(caption);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace

void SoundingWindow::InstallReadouts() {
    Readout.ApplyLabels = [this] { ApplyReadoutLabels(); };
    Readout.Maximized = [this] { return WindowState() == platform::windowstate::Maximized; };
    Hot.SetPointer = [this](int pointer, const std::string& file) { platform::SetMousePointer(view_, pointer, file); };
    for (const char* name : {"InfoBox", "infoINTER"}) {
        if (auto* l = findChild<QLabel*>(name)) {
            l->setAutoFillBackground(true);
            l->setFrameShape(QFrame::Box);
            l->setFont(QFont(QStringLiteral("Courier New"), 8));
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
}

void SoundingWindow::RemoveReadouts() {
    Readout.ApplyLabels = nullptr;
    Readout.Maximized = nullptr;
    Hot.SetPointer = nullptr;
}

void SoundingWindow::TakeReadoutLabels() {
    // A command may have shown or hidden the help label itself.
    if (auto* info = findChild<QLabel*>("InfoBox")) {
        if (!info->isVisible()) Hot.InfoBox.Visible = false;
    }
}

void SoundingWindow::ApplyReadoutLabels() {
    const platform::Surface& s = view_->surface();
    auto apply = [&](const char* name, const WindowLabel& l) {
        auto* label = findChild<QLabel*>(name);
        if (!label) return;
        if (!l.Visible) {
            label->hide();
            return;
        }
        label->setText(LabelText(l.Caption));
        if (l.BackColor >= 0) {
            QPalette p = label->palette();
            p.setColor(QPalette::Window, QColor(l.BackColor & 0xFF, (l.BackColor >> 8) & 0xFF, (l.BackColor >> 16) & 0xFF));
            label->setPalette(p);
        }
        label->adjustSize();
        label->move(s.ToPixelX(l.Left), s.ToPixelY(l.Top));
        label->show();
        label->raise();
    };
    apply("InfoBox", Hot.InfoBox);
    apply("infoINTER", Readout.InfoInter);
    if (auto* b = findChild<QPushButton*>("SSCommand19")) b->setVisible(Hot.SSCommand19Visible != 0);
}

void SoundingWindow::FinishFrontResize() {
    MainWindowState& w = MainWin;
    if (!w.FrontResizePending) return;
    w.FrontResizePending = 0;
    Screen.ws = WindowState() == platform::windowstate::Maximized
                    ? MaximisedXStretchNow()
                    : 1.0f;
    const float rx = w.NormalWidth > 0 ? static_cast<float>(WidthTwips() / w.NormalWidth) : 1;
    const float ry = w.NormalHeight > 0 ? static_cast<float>(HeightTwips() / w.NormalHeight) : 1;
    Screen.FontRatio = (ry / 3 + rx) * 0.5f;
    SetFonts();
    platform::Surface& sf = view_->surface();
    sf.ScaleReset();
    const DrawRatios dr = DrawingRatios(sf.ScaleWidth(), sf.ScaleHeight(), sf.TwipsPerPixelX(), sf.TwipsPerPixelY());
    w.XRatio = dr.x;
    w.YRatio = dr.y;
    // The two commands redraw the one display: no layout is owed between them.
    ++commandDepth_;
    RunCommand("mnuHodograph");
    RunCommand("mnuHodoFront");
    --commandDepth_;
    frontSized_ = true;
}

void SoundingWindow::Form_MouseMove(int Button, int /*Shift*/, double X, double Y) {
    WHATSUB("Sounding:MouseMove");
    MainWindowState& w = MainWin;
    ReadoutState& r = Readout;
    if (r.MouseSuspended || PlotState.PlottingBusy || isMinimized()) return;
    // A resize that waited for the frontal display is finished by the first move after it.
    if (w.FrontResizePending) {
        FinishFrontResize();
        return;
    }
    TakeReadoutLabels();
    const double x = Screen.ws * X, y = Y;
    const bool loaded = !Snd.VELTNAME.empty();
    if (!r.InteractiveEdit) {
        // The cursor line follows the pointer across the diagram.
        const bool lineAllowed = r.LoopStop != 999 && Cfg.CursorLine && !Layout.HodoShown && !Layout.HodogramShown;
        if (w.LoopKey.empty() && lineAllowed) {
            if (Layout.DiagTop < y && y < Layout.DiagBottom) {
                platform::Surface& sf = ScreenSurface();
                // A diagram drawn since the line was put there took the line away with it.
                if (r.CursorLineShown && lineRun_ != w.GrapherRuns) r.CursorLineShown = 0;
                sf.SetDrawMode(platform::drawmode::NotXorPen);
                if (r.CursorLineShown)
                    Lines(Layout.DiagLeft - 20, r.CursorLineY, r.CursorLineEnd, r.CursorLineY, 8, 0);
                else
                    r.CursorLineShown = -1, r.CursorLineEnd = Layout.DiagLeft + Layout.DiagFrameWidth;
                Lines(Layout.DiagLeft - 20, y, r.CursorLineEnd, y, 8, 0);
                r.CursorLineY = static_cast<float>(y);
                lineRun_ = w.GrapherRuns;
                sf.SetDrawMode(platform::drawmode::CopyPen);
            } else {
                if (lineRun_ != w.GrapherRuns) r.CursorLineShown = 0;
                PosiLineExit();
            }
        }
        if (w.DragState_s != "Isounding" && w.DragState_s != "Wsounding" && loaded && !w.LayerAnalyzerOn) {
            HotSpots(x, y, "");
            if (Hot.InfoBox.Visible) {
                view_->update();
                return;
            }
        }
        r.MouseX = static_cast<float>(x);
        r.MouseY = static_cast<float>(y);
        if (w.HodoFrontMode || Checked("mnuHodograph")) {
            if (w.StormDrag || w.DragState_s == "Wsounding")
                Guarded([&] { SoundingDragMove(Button, X, Y); });
            else if (r.HodoCursorText)
                r.HodoCursorText(x, y);
            view_->update();
            return;
        }
        if (!r.CursorActive || w.CursorLocked) {
            view_->update();
            return;
        }
        if ((Layout.DiagTop <= y && y <= Layout.DiagBottom && x >= Layout.DiagLeft) || Modes.ScanMode) {
            TransN();
            if (Cursor.CursorDataOn && w.OverlaysLeft == 5 && !Modes.ScanMode && loaded && w.ReadoutReady) {
                if (x > 6400) {
                    CursorDataLabels();
                    view_->update();
                    return;
                }
                if (!Modes.TimerMode) CursorDataVelt(x, y);
            }
            if (Cursor.CursorGridOn && !Modes.ScanMode) {
                r.SideMarker = 0;
                if (x > Layout.DiagLeft + Layout.DiagWidth) {
                    // Beside the diagram only the pressure and the heights mean something.
                    CursorGridLabels();
                    r.SideMarker = 1;
                    CursorGridData(x, y);
                    r.SideMarker = 0;
                    view_->update();
                    return;
                }
                if (!Modes.TimerMode) CursorGridData(x, y);
            }
            TransY();
        } else {
            if (Cursor.CursorGridOn) CursorGridLabels();
            if (loaded && Cursor.CursorDataOn) CursorDataLabels();
        }
    }
    // A trace drag: armed by the press, started by the first move over a level, then applied.
    if (Button & platform::button::Left) Guarded([&] { SoundingDragMove(Button, X, Y); });
    TakeReadoutLabels();
    view_->update();
}

void SoundingWindow::Form_MouseDown(int Button, int Shift, double X, double Y) {
    TakeReadoutLabels();
    Guarded([&] { SoundingMouseDown(Button, Shift, X, Y); });
    view_->update();
}

void SoundingWindow::Form_MouseUp(int Button, int /*Shift*/, double X, double Y) {
    WHATSUB("Sounding:MouseUp");
    MainWindowState& w = MainWin;
    ReadoutState& r = Readout;
    HotRegionFlags& f = Hot.Flags;
    f.HotPlaneSize = f.HotPlaneHeight = f.HotProfilesLeft = f.HotProfilesRight = f.HotSequencerHodo = 0;
    if (PlotState.PlottingBusy || w.HodoFrontMode || isMinimized()) return;
    if (Button == platform::button::Right) {
        if (r.ShowToolbar) r.ShowToolbar();
        return;
    }
    if (Checked("mnuHodogram")) {
        // The release ends the turning of a held arrow button.
        Hodo3DState.Hodo3DMouseHeld = 0;
        return;
    }
    if (Checked("mnuHodograph")) {
        bool dragged = false;
        Guarded([&] { dragged = SoundingDragRelease(Button, X, Y); });
        if (!dragged) HodographClick(r.MouseX, r.MouseY);
        view_->update();
        return;
    }
    Guarded([&] { SoundingDragRelease(Button, X, Y); });
    // The common end of every release.
    w.DragState_s = "Asounding";
    if (!Hot.Words.ZoomMode) platform::SetMousePointer(view_, platform::pointer::Default);
    if (r.ParcelDataSaved) {
        Cursor.CursorDataOn = *r.ParcelDataSaved;
        if (Cursor.CursorDataOn) CursorDataLabels();
    }
    r.CursorCurve_s.clear();
    r.InteractiveEdit = 0;
    r.ParcelBoxHold = 0;
    view_->update();
}

void SoundingWindow::Form_KeyDown(int& KeyCode, int Shift) {
    // Back-Space over a loaded sounding with the readouts on opens the parameter selector.
    if (KeyCode == platform::key::Back && MainWin.ReadoutsOn != 0 && !Snd.VELTNAME.empty()) {
        KeyCode = 0;
        OpenDataDisplaySelector();
        return;
    }
    // Shift alone shows the floating label with the values under the pointer.
    if (Shift == platform::shiftmask::Shift && KeyCode == platform::key::Shift && !isMinimized() &&
        !Readout.InteractiveEdit && !MainWin.UVWdisplay) {
        FloatingBoxer();
        if (Readout.InfoInter.Visible) {
            MainWin.ShiftBoxShown = -1;
            KeyCode = 0;
        }
        return;
    }
    if (!DiagramTakesStepKey(KeyCode)) return;
    if (KeyCode != 0) Guarded([&] { SoundingKeyDown(KeyCode, Shift); });
    view_->update();
}

void SoundingWindow::Form_KeyPress(int& KeyAscii) {
    Guarded([&] { SoundingKeyPress(KeyAscii); });
    view_->update();
}

void SoundingWindow::Form_KeyUp(int& KeyCode, int Shift) {
    Guarded([&] { SoundingKeyUp(KeyCode, Shift); });
}

void SoundingWindow::Form_Click() {
    Guarded(SoundingClick);
    view_->update();
}

void SoundingWindow::Form_DblClick() { Guarded(SoundingDblClick); }

}  // namespace velt
