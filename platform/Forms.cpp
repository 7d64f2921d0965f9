#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/Events.h"
#include "platform/ImageSurface.h"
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

QRect Form::NormalGeometry() const {
    const bool backFromMaximised = restoring_ && maximisedGeometry_.isValid() && size() == maximisedGeometry_.size();
    if (WindowState() == windowstate::Normal && !backFromMaximised) return geometry();
    if (normalGeometry_.isValid()) return normalGeometry_;
    return WindowState() == windowstate::Normal ? geometry() : normalGeometry();
}

void Form::NoteNormalGeometry() {
    // A window given back its normal state keeps its maximised size until the window manager's
    // restored size arrives: that size is not its normal one.
    if (WindowState() != windowstate::Normal) return;
    if (restoring_ && maximisedGeometry_.isValid() && size() == maximisedGeometry_.size()) return;
    if (geometry() == normalGeometry_) return;
    previousNormal_ = normalGeometry_;
    normalGeometry_ = geometry();
}

QWidget* Form::ClientArea() const { return scrolled_ ? scrolled_.data() : centralWidget(); }

void Form::FitIntoScreen() {
    // A screen nobody sees (the runs without a display) has no edge to keep inside: there a
    // window keeps the size it was laid out at, which is the size of the picture it makes.
    if (IsHeadless() || isVisible() || WindowState() != windowstate::Normal) return;
    // The screen the stored place lies on; a place on no screen is the primary screen's.
    const QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect usable = screen->availableGeometry();
    const int across = 2 * kAssumedBorder, down = kAssumedTitleBar + kAssumedBorder;
    const QSize room(std::max(1, usable.width() - across), std::max(1, usable.height() - down));
    QSize size = this->size();
    // The size the form will have once shown: no smaller than its layouts ask for.
    QWidget* client = centralWidget();
    const int menus = menuWidget() && !menuWidget()->isHidden() ? menuWidget()->sizeHint().height() : 0;
    QSize least = minimumSizeHint().expandedTo(minimumSize());
    if (layout()) least = least.expandedTo(layout()->minimumSize());
    if (client && client->layout()) least = least.expandedTo(client->minimumSizeHint() + QSize(0, menus));
    size = size.expandedTo(least);
    if (size.width() > room.width() || size.height() > room.height()) {
        // A picture that fills the window is drawn again at the size it gets. Controls set in
        // place (no layout) keep their places and laid-out ones the least room their layout
        // asks for: where that is more than the screen holds, they are scrolled to.
        const bool picture = qobject_cast<SurfaceView*>(client) != nullptr;
        const bool squeezed = least.width() > room.width() || least.height() > room.height();
        if (client && !picture && !scrolled_ && (squeezed || !client->layout())) {
            // Controls set in place keep the room the window gave them, under its menus.
            const QRect placed = client->childrenRect();
            const QSize inside =
                QSize(size.width(), size.height() - menus).expandedTo(QSize(placed.right() + 1, placed.bottom() + 1));
            QWidget* content = takeCentralWidget();
            if (!content->layout()) content->setMinimumSize(inside);
            auto* area = new QScrollArea(this);
            area->setObjectName(content->objectName().isEmpty() ? QString("ClientScroll")
                                                                : content->objectName() + "Scroll");
            area->setFrameShape(QFrame::NoFrame);
            area->setWidgetResizable(true);
            area->setWidget(content);
            setCentralWidget(area);
            scrolled_ = content;
            setMinimumSize(0, 0);
            // The bar that scrolls one way takes room the other way, where the screen has it.
            const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
            if (size.height() > room.height()) size.rwidth() += bar;
            if (size.width() > room.width()) size.rheight() += bar;
        }
        if (scrolled_ || !squeezed) {
            size = size.boundedTo(room);
            resize(size);
        }
    }
    // A form that chose its place (its stored one) keeps as much of it as the screen allows;
    // the window manager places the others.
    if (!testAttribute(Qt::WA_Moved)) return;
    const QPoint at = pos();
    const int x = std::clamp(at.x(), usable.left(), std::max(usable.left(), usable.right() + 1 - size.width() - across));
    const int y = std::clamp(at.y(), usable.top(), std::max(usable.top(), usable.bottom() + 1 - size.height() - down));
    if (x != at.x() || y != at.y()) move(x, y);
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
    NoteNormalGeometry();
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
    NoteNormalGeometry();
    // Given back its place without a new size.
    if (restoring_ && !unloading_ && isVisible() && WindowState() == windowstate::Normal) KeepRestoredInside();
}

void Form::changeEvent(QEvent* e) {
    const HandlerScope handler;
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        // Told its size before its state, the window has its maximised geometry already, and
        // took it for a normal one.
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(e)->oldState();
        if (isMaximized()) {
            maximisedGeometry_ = geometry();
            const QScreen* on = screen();
            const QRect usable = on ? on->availableGeometry() : QRect();
            const bool filling = on && width() >= usable.width() - 2 * kAssumedBorder - 8 &&
                                 height() >= usable.height() - kAssumedTitleBar - kAssumedBorder - 30;
            if (filling && normalGeometry_ == geometry()) normalGeometry_ = previousNormal_;
        }
        // Leaving the normal state: what the window had there is its normal placement, unless it
        // has its maximised size already.
        const bool wasNormal = !(before & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
        if (wasNormal && WindowState() != windowstate::Normal && !normalGeometry_.isValid()) {
            const QRect qtNormal = normalGeometry();
            if (qtNormal.isValid() && (!isMaximized() || qtNormal.size() != geometry().size())) normalGeometry_ = qtNormal;
        }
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
    f->FitIntoScreen();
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
