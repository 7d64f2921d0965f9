/*
 * Puts the toolbar state in ToolForm on screen as a real window and sends its mouse, key and focus
 * events to the handlers of the Analyze toolbar. InstallToolSkewT has to run first: it registers
 * the form and fills the ToolbarWindow and AnalyzeToolbar hooks, through which the rest of the
 * program reaches the window. A button press goes through Guarded to a click or mouse-down
 * handler, and ApplyControls copies ToolForm to the widgets when the Apply hook is called. The
 * hooks look the window up by name at each call, so they hold no pointer to a window that has been
 * unloaded.
 */
#include "diagram/analyze/ui/ToolSkewT.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "core/ErrorReporter.h"
#include "core/Vb.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "platform/Colors.h"
#include "platform/Application.h"
#include "platform/ScreenFit.h"

namespace velt {

namespace {

constexpr double kTwipsPerPixel = 15;

// Adding 0.5 before the cut rounds a positive size to the nearest pixel: 100 twips give 6.67, then
// 7.17, so 7.
int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }

// A handler's run-time error goes to the error reporter; wiring faults travel on.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

// Red sits in the low byte, then green, then blue, so 65280 is pure green.
QColor FromRgb(long rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// Null while the form is not loaded, which is why the callers test the result.
ToolSkewT* Window() { return dynamic_cast<ToolSkewT*>(platform::Forms::Find(kToolbarForm)); }

}  // namespace

// The right press is reported at once and kept from the base class, so it cannot also end in a
// clicked signal.
void ToolButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        emit rightPressed();
        return;
    }
    QPushButton::mousePressEvent(e);
}

ToolSkewT::ToolSkewT() : platform::Form(kToolbarForm) {
    setWindowTitle(kToolbarCaption);
    setWindowFlag(Qt::Tool, true);
    view_ = new platform::SurfaceView(this);
    SetClientArea(view_);
    surface().ScaleReset();
    label0_ = new QLabel(view_);
    label0_->setObjectName("Label1(0)");
    label1_ = new QLabel(view_);
    label1_->setObjectName("Label1(1)");
    for (const auto& [name, control] : InitialControls().Buttons) {
        auto* b = new ToolButton(view_);
        b->setObjectName(QString::fromStdString(name));
        buttons_[name] = b;
        // This button gets a widget and a place in the map, but no handler.
        if (name == "SSCommand1") continue;
        // The handlers run long after the loop, so they capture their own copy of the name.
        const std::string n = name;
        if (n == "cmdAUTO") {
            connect(b, &QPushButton::clicked, this, [] { Guarded(cmdAUTO_Click); });
            connect(b, &ToolButton::rightPressed, this, [] { Guarded([] { cmdAUTO_MouseDown(2); }); });
        } else {
            connect(b, &QPushButton::clicked, this, [n] { Guarded([&] { AnalysisClick(n); }); });
            connect(b, &ToolButton::rightPressed, this, [n] { Guarded([&] { AnalysisMouseDown(n, 2); }); });
        }
    }
}

ToolSkewT::~ToolSkewT() = default;

void ToolSkewT::ApplyControls() {
    const ToolbarControls& c = ToolForm;
    resize(Px(c.Width), Px(c.Height));
    move(Px(c.Left), Px(c.Top));
    // The place its layout stored, as much of it as the screen a person sees holds (one not
    // shown yet is kept inside when it is shown).
    if (isVisible() && !platform::IsHeadless()) platform::KeepWithinScreen(*this, false);
    const int w = Px(c.Width), h = Px(c.Height);
    // The surface grows when the window needs more room and is left as it is when the window
    // shrinks.
    if (surface().PixelWidth() < w || surface().PixelHeight() < h) surface().Resize(w, h);
    for (const auto& [name, b] : buttons_) {
        // A button whose name is absent from ToolForm makes at() throw, so both lists must hold
        // the same names.
        const ToolControl& t = c.Buttons.at(name);
        b->setGeometry(Px(t.Left), Px(t.Top), Px(t.Width), Px(t.Height));
        b->setText(QString::fromLatin1(t.Caption.c_str()));
        b->setToolTip(QString::fromLatin1(t.ToolTipText.c_str()));
        b->setEnabled(t.Enabled);
        b->setVisible(t.Visible);
        QPalette p = b->palette();
        // A negative ForeColor stands for the application's own button text colour; other values
        // are resolved to an RGB number first.
        p.setColor(QPalette::ButtonText,
                   t.ForeColor < 0 ? QApplication::palette().color(QPalette::ButtonText)
                                   : FromRgb(ResolveColor(t.ForeColor)));
        b->setPalette(p);
    }
    label0_->setText(QString::fromLatin1(c.Label0.c_str()));
    label1_->setText(QString::fromLatin1(c.Label1.c_str()));
    label0_->setGeometry(0, 0, Px(1800), Px(240));
    // The second label starts where the first ends: 1800 twips are 120 pixels, and both are 16
    // pixels high.
    label1_->setGeometry(Px(1800), 0, Px(1800), Px(240));
    label0_->setVisible(c.LabelsVisible);
    label1_->setVisible(c.LabelsVisible);
    for (const auto& [name, line] : c.Lines) surface().Line(line.X1, line.Y, line.X2, line.Y, line.Rgb);
    view_->update();
}

void ToolSkewT::Form_Load() { ToolSkewT_Load(); }

void ToolSkewT::Form_Activate() { Guarded(ToolSkewT_Activate); }

bool ToolSkewT::event(QEvent* e) {
    const bool handled = platform::Form::event(e);
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::WindowActivate) ToolSkewT_GotFocus();
    if (e->type() == QEvent::WindowDeactivate) {
        // The palette closes when another window of the program takes the activation; a box
        // the toolbar itself opened does not count. Decided once the handler has returned.
        QPointer<ToolSkewT> self(this);
        // By the time this runs the window may be gone, hidden or active again, so all of that is
        // tested before the deactivate handler is called.
        QTimer::singleShot(0, this, [self] {
            if (!self || !self->isVisible() || self->isActiveWindow() || QApplication::activeModalWidget()) return;
            Guarded(ToolSkewT_Deactivate);
        });
    }
    return handled;
}

void ToolSkewT::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (ToolSkewT_KeyDown(KeyCode)) {
        // Zero marks the key as used up. The unload waits for the event loop, so the form is not
        // taken down inside its own key handler, and the window is looked up again because it may
        // have gone by then.
        KeyCode = 0;
        QTimer::singleShot(0, [] {
            if (ToolSkewT* w = Window()) w->Unload();
        });
    }
}

void ToolSkewT::Form_KeyPress(int& KeyAscii) {
    if (ToolSkewT_KeyPress(KeyAscii)) {
        KeyAscii = 0;
        QTimer::singleShot(0, [] {
            if (ToolSkewT* w = Window()) w->Unload();
        });
    }
}

void ToolSkewT::Form_Unload(int& /*Cancel*/) {
    // The position goes back in twips, top first and left second.
    Guarded([&] { ToolSkewT_Unload(y() * kTwipsPerPixel, x() * kTwipsPerPixel); });
}

void InstallToolSkewT() {
    platform::Forms::Register<ToolSkewT>(kToolbarForm);
    ToolbarWindow.Show = [](bool modal) { platform::Forms::Show(kToolbarForm, modal); };
    ToolbarWindow.Hide = [] {
        if (ToolSkewT* w = Window()) w->hide();
    };
    ToolbarWindow.Unload = [] { platform::Forms::Unload(kToolbarForm); };
    ToolbarWindow.Loaded = [] { return Window() != nullptr; };
    ToolbarWindow.Visible = [] {
        ToolSkewT* w = Window();
        return w && w->isVisible();
    };
    ToolbarWindow.LoadHidden = [] { platform::Forms::Load(kToolbarForm); };
    ToolbarWindow.Apply = [] {
        if (ToolSkewT* w = Window()) w->ApplyControls();
    };
    ToolbarWindow.Surface = []() -> platform::Surface* {
        ToolSkewT* w = Window();
        return w ? &w->surface() : nullptr;
    };
    // The redraw cycle loads the window hidden unless it is loaded already, and runs the Clicks
    // by code.
    AnalyzeToolbar.Load = [] {
        // ToolbarClosed must be 0 as well, so a toolbar marked as closed is not loaded again by a
        // redraw.
        if (Tool.ToolbarClosed == 0 && !Window()) platform::Forms::Load(kToolbarForm);
    };
    AnalyzeToolbar.RunHandler = RunAnalysisClick;
    // The hazard column's charge layer.
    AnalyzeToolbar.cmdBolt = cmdBolt_Click;
}

}  // namespace velt
