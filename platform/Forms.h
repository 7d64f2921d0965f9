#pragma once
// Windows as forms: a Form is a top-level window named as the program names it, with the old
// form events (Load, Activate, Resize, QueryUnload, Unload, the key and mouse events), and a
// registry that loads a form on demand by name, shows it modal or modeless, unloads it and
// says whether it is loaded. Unloading destroys the window; state that must outlive it lives
// in the program's shared state, not in the form.

#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QVarLengthArray>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/KeyMouse.h"

class QPushButton;

namespace platform {

class Surface;

// Why a form is being unloaded (the UnloadMode of QueryUnload).
namespace unloadmode {
inline constexpr int FormControlMenu = 0;  // the close box, or a close request from another program
inline constexpr int FormCode = 1;         // Unload from code
inline constexpr int AppWindows = 2;       // the session is ending
inline constexpr int AppTaskManager = 3;   // the program is being ended from outside
inline constexpr int FormMDIForm = 4;
inline constexpr int FormOwner = 5;        // the owner window is closing
}  // namespace unloadmode

// Window states as the Resize handlers read them.
namespace windowstate {
inline constexpr int Normal = 0, Minimized = 1, Maximized = 2;
}

class Form : public QMainWindow, public MouseTarget {
    Q_OBJECT
public:
    // name becomes the objectName, by which the registry and tests find the form.
    explicit Form(const std::string& name, QWidget* parent = nullptr);
    ~Form() override;

    std::string name() const { return objectName().toStdString(); }

    // Runs Form_Load once per window (the registry calls it when it loads the form).
    void Load();
    bool loaded() const { return loadRan_; }

    // Keys reach Form_KeyDown/KeyPress/KeyUp before the window's controls while this is on;
    // otherwise only when the form itself has the focus.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

    int WindowState() const;
    // The window's place and size in the normal state: the present ones while it is normal; the
    // ones it had before it was maximised or minimised while it is not, and while the window
    // manager has not yet given it its normal size back after a restore.
    QRect NormalGeometry() const;
    // True while a modal Show or a ShowAndWait waits for the form to go.
    bool WaitedOn() const { return waitedOn_; }

    // Makes w the client area: it fills the window under the menus, and its mouse events
    // become the form's mouse events, in the scale of surface when one is given (else twips).
    void SetClientArea(QWidget* w, Surface* surface = nullptr);
    // The widget that holds the form's controls: its central widget, also where the form was
    // opened on a screen too small for it and shows that widget in a scrolling area.
    QWidget* ClientArea() const;

    // Unloads the form for the given reason: QueryUnload and Unload may cancel (false).
    bool Unload(int mode = unloadmode::FormCode);

    // --- Events: override the ones the window handles ------------------------------------
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {}
    virtual void Form_Unload(int& /*Cancel*/) {}
    // KeyCode and KeyAscii may be changed; 0 swallows the key.
    virtual void Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_KeyPress(int& /*KeyAscii*/) {}
    virtual void Form_KeyUp(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_MouseDown(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
    virtual void Form_MouseMove(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
    virtual void Form_MouseUp(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}

signals:
    // The form was hidden or unloaded (ends a modal Show).
    void hiddenOrUnloaded();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class Forms;
    friend class FormEventScope;
    void MouseDown(int b, int s, double x, double y) override { Form_MouseDown(b, s, x, y); }
    void MouseMove(int b, int s, double x, double y) override { Form_MouseMove(b, s, x, y); }
    void MouseUp(int b, int s, double x, double y) override { Form_MouseUp(b, s, x, y); }
    void Click() override { Form_Click(); }
    void DblClick() override { Form_DblClick(); }
    bool handleKey(QWidget* receiver, QKeyEvent* e);
    bool askToUnload(int mode);
    // Closes and deletes the form once its unload events have run.
    void CloseUnloaded();
    // Deletes the form from the event loop, though not while it is busy: while its activation
    // is being handled (the window system still sends the form the rest of that activation),
    // while its load runs (the load and its caller go on with the form), nor while an event of
    // the form or of one of its controls is being delivered (see FormEventScope).
    void DeleteLater();
    void Hold() { ++busy_; }
    // Ends what Hold began; the form unloaded meanwhile goes when nothing holds it any more.
    void Release();

    bool loadRan_ = false;
    bool keyPreview_ = false;
    bool unloading_ = false;
    bool closingByCode_ = false;
    int busy_ = 0;  // the load, the activations and the events being handled
    bool deleteWhenDone_ = false;
    const QEvent* lastKeyEvent_ = nullptr;
    QEvent::Type lastKeyType_ = QEvent::None;
    QPointer<QWidget> lastKeyReceiver_;
    bool redelivering_ = false;
    MouseAdapter* mouse_ = nullptr;
    // A window that grows while it is shown, or comes back from maximised or minimised, is kept
    // inside the screen's usable part once the size has arrived.
    void KeepInsideScreenLater(bool shrink);
    // The restored window kept inside the screen, once it has the size it was given back: while
    // it still has the size it had maximised, its geometry is the window manager's.
    void KeepRestoredInside();
    // Before the form is shown: it is made no larger than the usable part of the screen its
    // place lies on, its frame of the usual size counted, and moved so that the frame stands
    // inside it; a form whose controls need more room than that shows them in a scrolling area.
    void FitIntoScreen();
    QPointer<QWidget> scrolled_;  // the client area shown in a scrolling area, or null
    bool restoring_ = false, keepQueued_ = false, restoreQueued_ = false;
    QRect maximisedGeometry_;
    QRect normalGeometry_, previousNormal_;  // the last two places and sizes of the normal state
    void NoteNormalGeometry();
    bool waitedOn_ = false;
};

// The forms of the program by name.
class Forms {
public:
    using Factory = std::function<Form*()>;
    // Tells the registry how to create the form called name.
    static void Register(const std::string& name, Factory make);
    template <class T>
    static void Register(const std::string& name) {
        Register(name, [] { return new T(); });
    }
    // The loaded form, created and loaded (Form_Load) when it is not. An unknown name
    // throws std::out_of_range.
    static Form& Load(const std::string& name);
    template <class T>
    static T& Load(const std::string& name) {
        return dynamic_cast<T&>(Load(name));
    }
    static Form* Find(const std::string& name);
    static bool IsLoaded(const std::string& name) { return Find(name) != nullptr; }
    // Loads and shows the form. Modal: returns when the form is hidden or unloaded. A window
    // that the form unloads while it loads (the window it takes over from) closes once the
    // form is shown; when the load fails it stays, loaded as before.
    static void Show(const std::string& name, bool modal = false);
    // Loads and shows the form and returns when it is hidden or unloaded, as a modal Show does,
    // but leaves the other windows to the window system: the caller keeps from them what the
    // form must hold back (a window that must still close while the form is up).
    static void ShowAndWait(const std::string& name);
    // Unloads the form (false when it refused); true when it was not loaded.
    static bool Unload(const std::string& name, int mode = unloadmode::FormCode);
    // Unloads every loaded form; false when one refused.
    static bool UnloadAll(int mode);
    static std::vector<std::string> LoadedNames();
    // The names of every registered form, in order.
    static std::vector<std::string> RegisteredNames();

private:
    friend class Form;
    class HandOver;
    static std::map<std::string, Factory>& factories();
    static std::map<std::string, QPointer<Form>>& loaded();
    // The loaded form made ready to show, or nullptr when its load unloaded it.
    static Form* Prepared(const std::string& name);
    static void ShowWaiting(const std::string& name, bool blockOthers);
};

// Marks the delivery of one event to receiver. The forms receiver belongs to (its window, and
// the forms that window lies in: the owner of a menu or of a box) hold themselves until the
// delivery is over, so that a form unloaded meanwhile -- in a modal window the handler opened,
// say -- leaves the registry at once (not loaded, a new Load makes a new one) but is deleted
// only then: the handler, and Qt after it, go on using the control that got the event. The
// program's application object marks every event so.
class FormEventScope {
public:
    explicit FormEventScope(QObject* receiver);
    ~FormEventScope();
    FormEventScope(const FormEventScope&) = delete;
    FormEventScope& operator=(const FormEventScope&) = delete;

private:
    QVarLengthArray<QPointer<Form>, 2> forms_;
};

// Makes a push button at least as wide as its caption and the style's margins need: a layout
// gives a button its size hint, which leaves a few pixels less than that. Called after the caption
// is set.
void FitCaption(QPushButton& b);

}  // namespace platform
