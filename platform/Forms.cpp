#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <stdexcept>

#include "platform/Events.h"
#include "platform/QtText.h"
#include "platform/ScreenFit.h"
#include "platform/Surface.h"

namespace platform {

namespace {

// How long a restored window that still has its maximised size waits for the window manager's
// restored size; after it the restore is over.
constexpr int kRestoreWaitMs = 500;
// The form that was last activated: Activate runs only when the active form changes, not
// when the program comes back to the front.
QPointer<Form> g_lastActive;
}  // namespace

// A form being shown that unloads the window it replaces while it loads (the next top-level
// window taking over from the last): the old window has run its unload events and left the
// registry, but stays on the screen until the new one is shown, so that the program never
// stands without a window. A load that fails leaves the old window as it was.
class Forms::HandOver {
public:
    explicit HandOver(const std::string& name) : name_(name), outer_(current_) { current_ = this; }
    ~HandOver() {
        current_ = outer_;
        for (const QPointer<Form>& f : leaving_) {
            if (!f) continue;
            f->unloading_ = false;
            f->setEnabled(true);
            QPointer<Form>& slot = Forms::loaded()[f->name()];
            if (!slot) slot = f;
        }
    }
    // Whether f's unload waits for the form being shown (never the form's own).
    static bool Defers(Form& f) {
        if (!current_ || f.name() == current_->name_ || !f.isVisible()) return false;
        f.setEnabled(false);
        current_->leaving_.emplace_back(&f);
        return true;
    }
    // The new window is up (or its load is over): the windows it replaced go.
    void Finish() {
        current_ = outer_;
        std::vector<QPointer<Form>> leaving = std::move(leaving_);
        leaving_.clear();
        for (const QPointer<Form>& f : leaving)
            if (f) f->CloseUnloaded();
    }

private:
    std::string name_;
    HandOver* outer_;
    std::vector<QPointer<Form>> leaving_;
    static inline HandOver* current_ = nullptr;
};

std::map<std::string, Forms::Factory>& Forms::factories() {
    static std::map<std::string, Factory> f;
    return f;
}

std::map<std::string, QPointer<Form>>& Forms::loaded() {
    static std::map<std::string, QPointer<Form>> l;
    return l;
}

Form::Form(const std::string& name, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QString::fromStdString(name));
    auto& l = Forms::loaded();
    if (!name.empty() && !l[name]) l[name] = this;
    mouse_ = new MouseAdapter(this, *this);
    qApp->installEventFilter(this);
}

Form::~Form() {
    qApp->removeEventFilter(this);
    auto& l = Forms::loaded();
    auto it = l.find(name());
    if (it != l.end() && (it->second == this || !it->second)) l.erase(it);
}

void Form::Load() {
    if (loadRan_) return;
    loadRan_ = true;
    // A load may hand the screen over to another window that unloads this one, and a turn of
    // the event loop inside it would delete the form under the load and its caller.
    struct Loading {
        Form& f;
        explicit Loading(Form& form) : f(form) { f.Hold(); }
        ~Loading() { f.Release(); }
    } loading(*this);
    Form_Load();
}

int Form::WindowState() const {
    if (isMinimized()) return windowstate::Minimized;
    if (isMaximized() || isFullScreen()) return windowstate::Maximized;
    return windowstate::Normal;
}

void Form::SetClientArea(QWidget* w, Surface* surface) {
    setCentralWidget(w);
    delete mouse_;
    mouse_ = new MouseAdapter(w, *this);
    if (surface) mouse_->setConverter([surface](QPointF p) {
        return QPointF(surface->FromPixelX(p.x()), surface->FromPixelY(p.y()));
    });
}

bool Form::event(QEvent* e) {
    // An unloaded form waiting for its deletion has no activation left to run.
    if (e->type() == QEvent::WindowActivate && g_lastActive != this && !unloading_) {
        g_lastActive = this;
        // An activation may open a modal window in which this form is unloaded. Its deletion
        // waits until the activation is over: the window system sends the form more of it.
        Hold();
        Form_Activate();
        Release();
    }
    return QMainWindow::event(e);
}

// A form on its way out runs no Resize: the window system may still report a size change of
// a window the program has already unloaded.
void Form::resizeEvent(QResizeEvent* e) {
    const HandlerScope handler;
    QMainWindow::resizeEvent(e);
    if (isMaximized()) maximisedGeometry_ = geometry();
    if (!unloading_) Form_Resize();
    // Grown by its program while it is shown (a dialog that opens its next part), or given back
    // its normal size: the window stays inside the screen's usable part, its frame too.
    const bool grew = e->oldSize().isValid() &&
                      (e->size().width() > e->oldSize().width() || e->size().height() > e->oldSize().height());
    if (!unloading_ && isVisible() && WindowState() == windowstate::Normal) {
        if (restoring_)
            KeepRestoredInside();
        else if (grew)
            KeepInsideScreenLater(false);
    }
}

void Form::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    if (isMaximized()) maximisedGeometry_ = geometry();
    // Given back its place without a new size.
    if (restoring_ && !unloading_ && isVisible() && WindowState() == windowstate::Normal) KeepRestoredInside();
}

void Form::changeEvent(QEvent* e) {
    const HandlerScope handler;
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        // Told its size before its state, the window has its maximised geometry already.
        if (isMaximized()) maximisedGeometry_ = geometry();
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(e)->oldState();
        restoring_ = (before & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) &&
                     WindowState() == windowstate::Normal;
        if (restoring_ && isVisible() && !unloading_) KeepRestoredInside();
    }
    // Minimising changes no size, yet the old Resize event came with it.
    if (e->type() == QEvent::WindowStateChange && isMinimized() && !unloading_) Form_Resize();
}

void Form::KeepRestoredInside() {
    // Once the events that came with the restore have been taken. A window manager may tell
    // the window its state before the size that goes with it, and move it first as it puts its
    // frame back: a size asked for while the window still has its maximised size would be
    // asked of the maximised window, and the window manager would give it back as the window's
    // normal size. The keep then waits for the restored size (a later resize); a restore that
    // keeps the maximised size asks for nothing.
    if (restoreQueued_) return;
    restoreQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        restoreQueued_ = false;
        if (!restoring_ || unloading_ || !isVisible() || WindowState() != windowstate::Normal) return;
        if (size() != maximisedGeometry_.size()) {
            // The restore is kept inside once: a later growth of the window is not a restore.
            restoring_ = false;
            KeepWithinScreen(*this, true);
            return;
        }
        QTimer::singleShot(kRestoreWaitMs, this, [this] {
            if (!restoring_ || unloading_ || !isVisible() || WindowState() != windowstate::Normal) return;
            restoring_ = false;
            if (size() != maximisedGeometry_.size()) KeepWithinScreen(*this, true);
        });
    });
}

void Form::KeepInsideScreenLater(bool shrink) {
    if (keepQueued_) return;
    keepQueued_ = true;
    QTimer::singleShot(0, this, [this, shrink] {
        keepQueued_ = false;
        if (!unloading_ && isVisible() && WindowState() == windowstate::Normal) KeepWithinScreen(*this, shrink);
    });
}

void Form::hideEvent(QHideEvent* e) {
    QMainWindow::hideEvent(e);
    emit hiddenOrUnloaded();
}

bool Form::askToUnload(int mode) {
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel) return false;
    Form_Unload(cancel);
    return cancel == 0;
}

void Form::closeEvent(QCloseEvent* e) {
    if (closingByCode_) {
        e->accept();
        return;
    }
    if (unloading_ || !askToUnload(unloadmode::FormControlMenu)) {
        e->ignore();
        return;
    }
    e->accept();
    unloading_ = true;
    Forms::loaded().erase(name());
    emit hiddenOrUnloaded();
    DeleteLater();
}

bool Form::Unload(int mode) {
    if (unloading_) return true;
    if (!askToUnload(mode)) return false;
    unloading_ = true;
    auto& l = Forms::loaded();
    auto it = l.find(name());
    if (it != l.end() && it->second == this) l.erase(it);
    if (!Forms::HandOver::Defers(*this)) CloseUnloaded();
    return true;
}

void Form::CloseUnloaded() {
    closingByCode_ = true;
    close();
    emit hiddenOrUnloaded();
    DeleteLater();
}

void Form::DeleteLater() {
    if (busy_)
        deleteWhenDone_ = true;
    else
        deleteLater();
}

void Form::Release() {
    if (--busy_ == 0 && deleteWhenDone_) deleteLater();
}

FormEventScope::FormEventScope(QObject* receiver) {
    QObject* o = receiver;
    while (o && !o->isWidgetType()) o = o->parent();
    for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget())
        if (auto* f = qobject_cast<Form*>(w)) {
            f->Hold();
            forms_.append(f);
        }
}

FormEventScope::~FormEventScope() {
    for (const QPointer<Form>& f : forms_)
        if (f) f->Release();
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || redelivering_ || w->window() != this) return false;
    // The keys of an open menu or popup, and of the menu bar while it has the keyboard, are
    // Qt's own menu handling (the arrows move from menu to menu): the form does not take them.
    if (QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(w)) return false;
    // A key event that a control ignores travels on to its parents: handle it only where it
    // first arrived.
    bool passedOn = e == lastKeyEvent_ && e->type() == lastKeyType_ && lastKeyReceiver_ && w != lastKeyReceiver_ &&
                    w->isAncestorOf(lastKeyReceiver_);
    if (passedOn) return false;
    lastKeyEvent_ = e;
    lastKeyType_ = e->type();
    lastKeyReceiver_ = w;
    if (w != this && !keyPreview_) return false;
    return handleKey(w, static_cast<QKeyEvent*>(e));
}

bool Form::handleKey(QWidget* receiver, QKeyEvent* e) {
    int shift = ShiftOf(e->modifiers());
    int code = KeyCodeOf(e->key(), e->modifiers());
    if (e->type() == QEvent::KeyRelease) {
        if (e->isAutoRepeat()) return receiver == this;  // KeyUp comes once, when the key is let go
        int changed = code;
        Form_KeyUp(changed, shift);
        return receiver == this || changed == 0;
    }
    int changedCode = code;
    if (code) Form_KeyDown(changedCode, shift);
    int ascii = KeyAsciiOf(*e);
    int changedAscii = ascii;
    if (ascii) Form_KeyPress(changedAscii);
    if (receiver == this) return true;
    // With key preview the control gets the key unless the form swallowed it, with the
    // character the form may have changed.
    if ((ascii && changedAscii == 0) || (!ascii && changedCode == 0)) return true;
    if (ascii && changedAscii != ascii) {
        QString text = ToQString(std::string(1, static_cast<char>(changedAscii)));
        QKeyEvent changed(e->type(), e->key(), e->modifiers(), text, e->isAutoRepeat(), e->count());
        redelivering_ = true;
        QApplication::sendEvent(receiver, &changed);
        redelivering_ = false;
        return true;
    }
    return false;
}

void Forms::Register(const std::string& name, Factory make) { factories()[name] = std::move(make); }

Form* Forms::Find(const std::string& name) {
    auto it = loaded().find(name);
    return it == loaded().end() ? nullptr : it->second.data();
}

Form& Forms::Load(const std::string& name) {
    if (Form* f = Find(name)) {
        f->Load();
        return *f;
    }
    auto it = factories().find(name);
    if (it == factories().end()) throw std::out_of_range("no form is registered under the name " + name);
    Form* f = it->second();
    loaded()[name] = f;
    f->Load();
    return *f;
}

Form* Forms::Prepared(const std::string& name) {
    Form* f = &Load(name);
    // A form that unloaded itself while it loaded is not shown.
    if (f->unloading_) return nullptr;
    // A form its load left without a size takes its natural size before it is shown: sized while
    // it is shown, a window manager would put its inside, not its frame, where its load placed it,
    // and it would stand a title bar lower at every opening.
    if (!f->testAttribute(Qt::WA_Resized) && !f->isVisible()) f->adjustSize();
    return f;
}

void Forms::Show(const std::string& name, bool modal) {
    if (modal) {
        ShowWaiting(name, true);
        return;
    }
    HandOver handOver(name);
    if (Form* f = Prepared(name)) {
        f->show();
        f->raise();
        f->activateWindow();
    }
    handOver.Finish();
}

void Forms::ShowAndWait(const std::string& name) { ShowWaiting(name, false); }

void Forms::ShowWaiting(const std::string& name, bool blockOthers) {
    HandOver handOver(name);
    QPointer<Form> f = Prepared(name);
    if (!f) {
        handOver.Finish();
        return;
    }
    if (blockOthers) f->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(f.data(), &Form::hiddenOrUnloaded, &loop, &QEventLoop::quit);
    f->show();
    f->activateWindow();
    handOver.Finish();
    if (f && f->isVisible()) {
        f->waitedOn_ = true;
        loop.exec();
        if (f) f->waitedOn_ = false;
    }
    if (f && blockOthers) f->setWindowModality(Qt::NonModal);
}

bool Forms::Unload(const std::string& name, int mode) {
    Form* f = Find(name);
    return f ? f->Unload(mode) : true;
}

bool Forms::UnloadAll(int mode) {
    bool all = true;
    for (const auto& n : LoadedNames()) all = Unload(n, mode) && all;
    return all;
}

std::vector<std::string> Forms::LoadedNames() {
    std::vector<std::string> names;
    for (const auto& [n, f] : loaded())
        if (f) names.push_back(n);
    return names;
}

std::vector<std::string> Forms::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [n, make] : factories()) names.push_back(n);
    return names;
}

void FitCaption(QPushButton& b) {
    QString shown = b.text();
    shown.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&');
    const QStyle* style = b.style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b));
    b.setMinimumWidth(shown.isEmpty() ? 0 : b.fontMetrics().horizontalAdvance(shown) + margins);
}

}  // namespace platform
