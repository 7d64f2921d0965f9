// Forms, menus, keys, mouse, pointers and the event loop helpers, in the old event order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QBuffer>
#include <QEventLoop>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>

#include "core/tests/support/TestSupport.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"

using namespace platform;

namespace {
std::vector<std::string> g_events;
void Note(const std::string& s) { g_events.push_back(s); }
std::string N(double v) { return std::to_string(static_cast<long>(v)); }

// A form that writes down every event it gets, and answers as the test tells it.
class TestForm : public Form {
public:
    TestForm() : Form("frmTest") {}
    bool refuseUnload = false;
    int upperCase = 0;  // a character the form turns into upper case
    int swallow = 0;    // a character the form swallows
    void Form_Load() override { Note("Load"); }
    void Form_Activate() override { Note("Activate"); }
    void Form_Resize() override { Note("Resize"); }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        Note("QueryUnload " + std::to_string(UnloadMode));
        if (refuseUnload) Cancel = 1;
    }
    void Form_Unload(int&) override { Note("Unload"); }
    void Form_KeyDown(int& KeyCode, int Shift) override { Note("KeyDown " + N(KeyCode) + " " + N(Shift)); }
    void Form_KeyPress(int& KeyAscii) override {
        Note("KeyPress " + N(KeyAscii));
        if (KeyAscii == upperCase) KeyAscii -= 32;
        if (KeyAscii == swallow) KeyAscii = 0;
    }
    void Form_KeyUp(int& KeyCode, int Shift) override { Note("KeyUp " + N(KeyCode) + " " + N(Shift)); }
    void Form_MouseDown(int b, int s, double x, double y) override {
        Note("MouseDown " + N(b) + " " + N(s) + " " + N(x) + " " + N(y));
    }
    void Form_MouseUp(int b, int s, double x, double y) override {
        Note("MouseUp " + N(b) + " " + N(s) + " " + N(x) + " " + N(y));
    }
    void Form_Click() override { Note("Click"); }
    void Form_DblClick() override { Note("DblClick"); }
};

void Key(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
    QKeyEvent e(type, key, mods, text);
    QApplication::sendEvent(to, &e);
}
void Type(QWidget* to, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Key(to, QEvent::KeyPress, key, mods, text);
    Key(to, QEvent::KeyRelease, key, mods, text);
}
void Mouse(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(type, at, to->mapToGlobal(at), b, held, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}
void DoubleClick(QWidget* to, QPointF at) {
    Mouse(to, QEvent::MouseButtonPress, at);
    Mouse(to, QEvent::MouseButtonRelease, at);
    Mouse(to, QEvent::MouseButtonDblClick, at);
    Mouse(to, QEvent::MouseButtonRelease, at);
}

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        Forms::Register<TestForm>("frmTest");
    }
    void TearDown() override {
        if (auto* f = dynamic_cast<TestForm*>(Forms::Find("frmTest"))) f->refuseUnload = false;
        Forms::UnloadAll(unloadmode::FormCode);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
}  // namespace

TEST_F(FormsTest, AFormGetsATypedKeySequenceInTheOldOrder) {
    auto& f = Forms::Load<TestForm>("frmTest");
    g_events.clear();
    Type(&f, Qt::Key_A, "a");
    // The window system gives a modifier key the state from before it changed.
    Key(&f, QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    Type(&f, Qt::Key_B, "B", Qt::ShiftModifier);
    Key(&f, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    Type(&f, Qt::Key_Left, "");
    Type(&f, Qt::Key_Return, "\r");
    Type(&f, Qt::Key_Escape, "\x1b");
    std::vector<std::string> expected{
        "KeyDown 65 0", "KeyPress 97", "KeyUp 65 0",                                   // a
        "KeyDown 16 1", "KeyDown 66 1", "KeyPress 66", "KeyUp 66 1", "KeyUp 16 0",  // Shift+B
        "KeyDown 37 0", "KeyUp 37 0",                                                // Left: no character
        "KeyDown 13 0", "KeyPress 13", "KeyUp 13 0",                                  // Enter
        "KeyDown 27 0", "KeyPress 27", "KeyUp 27 0",                                  // Esc
    };
    EXPECT_EQ(g_events, expected);
}

TEST_F(FormsTest, KeyPreviewShowsTheFormTheKeysOfItsControlsAndLetsItChangeThem) {
    auto& f = Forms::Load<TestForm>("frmTest");
    auto* edit = new QLineEdit(&f);
    f.setCentralWidget(edit);
    f.upperCase = 'a';
    f.swallow = 'x';
    // Without preview the form does not see what its controls get.
    g_events.clear();
    Type(edit, Qt::Key_C, "c");
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(edit->text(), "c");

    f.SetKeyPreview(true);
    Type(edit, Qt::Key_A, "a");
    Type(edit, Qt::Key_X, "x");
    Type(edit, Qt::Key_B, "b");
    EXPECT_EQ(edit->text(), "cAb");
    EXPECT_EQ(g_events.front(), "KeyDown 65 0");
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "KeyPress 98"), 1) << "handled once";
}

TEST_F(FormsTest, ADoubleClickComesInTheOldOrderWithTwipsOrSurfaceUnits) {
    auto& f = Forms::Load<TestForm>("frmTest");
    f.resize(400, 300);
    g_events.clear();
    DoubleClick(&f, QPointF(10, 20));
    std::vector<std::string> expected{"MouseDown 1 0 150 300", "MouseUp 1 0 150 300", "Click", "DblClick",
                                      "MouseUp 1 0 150 300"};
    EXPECT_EQ(g_events, expected);

    // On a client surface scaled to the nominal page the positions are page units.
    auto* view = new SurfaceView;
    f.SetClientArea(view, &view->surface());
    view->surface().Resize(644, 480);  // a hidden view gets its resize event only when shown
    view->surface().Scale(0, 0, kNominalPageWidth, kNominalPageHeight);
    g_events.clear();
    Mouse(view, QEvent::MouseButtonPress, QPointF(322, 240), Qt::RightButton);
    Mouse(view, QEvent::MouseButtonRelease, QPointF(322, 240), Qt::RightButton);
    EXPECT_EQ(g_events, (std::vector<std::string>{"MouseDown 2 0 3220 2400", "MouseUp 2 0 3220 2400", "Click"}));
}

TEST_F(FormsTest, TheRegistryLoadsShowsAndUnloadsByName) {
    EXPECT_FALSE(Forms::IsLoaded("frmTest"));
    EXPECT_THROW(Forms::Load("frmNoSuchForm"), std::out_of_range);
    auto& f = Forms::Load<TestForm>("frmTest");
    Forms::Load("frmTest");
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Load"), 1);
    EXPECT_TRUE(Forms::IsLoaded("frmTest"));
    EXPECT_EQ(f.objectName(), "frmTest");
    EXPECT_FALSE(f.isVisible()) << "loading does not show";

    Forms::Show("frmTest");
    EXPECT_TRUE(f.isVisible());
    f.resize(300, 200);
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "Resize"), g_events.end());

    // QueryUnload may keep the form; then the close box and Unload from code say why.
    f.refuseUnload = true;
    g_events.clear();
    EXPECT_FALSE(Forms::Unload("frmTest"));
    f.close();
    EXPECT_EQ(g_events, (std::vector<std::string>{"QueryUnload 1", "QueryUnload 0"}));
    EXPECT_TRUE(Forms::IsLoaded("frmTest"));
    EXPECT_TRUE(f.isVisible());

    f.refuseUnload = false;
    g_events.clear();
    EXPECT_TRUE(Forms::Unload("frmTest"));
    EXPECT_EQ(g_events, (std::vector<std::string>{"QueryUnload 1", "Unload"}));
    EXPECT_FALSE(Forms::IsLoaded("frmTest"));

    // Loading it again makes a new window and runs Load again.
    g_events.clear();
    Forms::Load("frmTest");
    EXPECT_EQ(g_events, (std::vector<std::string>{"Load"}));
}

TEST_F(FormsTest, AModalShowReturnsWhenTheFormIsUnloadedAndActivateRunsOnActivation) {
    QTimer::singleShot(0, [] {
        Form* f = Forms::Find("frmTest");
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->isModal());
        Forms::Unload("frmTest");
    });
    Forms::Show("frmTest", true);
    EXPECT_FALSE(Forms::IsLoaded("frmTest"));

    g_events.clear();
    auto& f = Forms::Load<TestForm>("frmTest");
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &activate);
    QApplication::sendEvent(&f, &activate);  // the same form again: no second Activate
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Activate"), 1);
}

// A form whose activation opens a modal window in which the form is unloaded, as a map
// whose list is chosen from at once.
class UnloadedOnActivation : public Form {
public:
    UnloadedOnActivation() : Form("frmUnloadedOnActivation") {}
    bool aliveAfterActivate = false;
    void Form_Activate() override {
        const QPointer<Form> self(this);
        QEventLoop modal;
        QTimer::singleShot(0, &modal, [this] { Unload(); });
        QTimer::singleShot(20, &modal, &QEventLoop::quit);
        modal.exec();
        aliveAfterActivate = self;
    }
};

TEST(FormsActivation, AFormUnloadedWhileItsActivationRunsGoesOnlyAfterIt) {
    Forms::Register<UnloadedOnActivation>("frmUnloadedOnActivation");
    QWidget before;
    before.show();
    QApplication::setActiveWindow(&before);
    auto& f = Forms::Load<UnloadedOnActivation>("frmUnloadedOnActivation");
    f.show();
    QPointer<Form> kept(&f);
    // The window system's activation: the form gets WindowActivate, then ActivationChange.
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(f.aliveAfterActivate);
    EXPECT_FALSE(Forms::IsLoaded("frmUnloadedOnActivation"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kept) << "the unloaded form is deleted once its activation is over";
}

// A form whose load hands the screen over to another window, which unloads it, and then gives
// the event loop a turn (a progress panel, a modal box), as a batch run of the main window's
// load does with the Custom View.
class UnloadedWhileLoading : public Form {
public:
    UnloadedWhileLoading() : Form("frmUnloadedWhileLoading") {}
    bool aliveAfterLoad = false;
    void Form_Load() override {
        const QPointer<Form> self(this);
        Unload();
        QEventLoop turn;
        QTimer::singleShot(20, &turn, &QEventLoop::quit);
        turn.exec();
        aliveAfterLoad = self;
    }
};

TEST(FormsLoad, AFormUnloadedWhileItsLoadRunsGoesOnlyAfterIt) {
    Forms::Register<UnloadedWhileLoading>("frmUnloadedWhileLoading");
    auto& f = Forms::Load<UnloadedWhileLoading>("frmUnloadedWhileLoading");
    QPointer<Form> kept(&f);
    ASSERT_TRUE(kept) << "the caller of the load still has the form";
    EXPECT_TRUE(f.aliveAfterLoad);
    EXPECT_FALSE(Forms::IsLoaded("frmUnloadedWhileLoading"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kept) << "the unloaded form is deleted once its load is over";
}

// A form whose button opens a modal window in which the form is unloaded, as the Analyze
// toolbar's right click opens the Program Options, whose OK unloads the toolbar.
class UnloadedUnderItsButton : public Form {
public:
    UnloadedUnderItsButton() : Form("frmUnloadedUnderItsButton") {
        button = new QPushButton("Options", this);
        QObject::connect(button, &QPushButton::pressed, this, [this] {
            const QPointer<QPushButton> self(button);
            QEventLoop modal;
            QTimer::singleShot(0, &modal, [&modal] {
                Forms::Unload("frmUnloadedUnderItsButton");
                modal.quit();
            });
            modal.exec();
            // What the window does after its box, and the event loop's turns it gives meanwhile.
            QApplication::processEvents();
            aliveAfterBox = self;
        });
    }
    QPushButton* button = nullptr;
    bool aliveAfterBox = false;
};

TEST(FormsEvents, AFormUnloadedWhileOneOfItsControlsHandlesAnEventGoesOnlyAfterIt) {
    Forms::Register<UnloadedUnderItsButton>("frmUnloadedUnderItsButton");
    auto& f = Forms::Load<UnloadedUnderItsButton>("frmUnloadedUnderItsButton");
    f.show();
    QPointer<Form> kept(&f);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), f.button->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.button, &press);
    ASSERT_TRUE(kept) << "the press is still being handled when the event loop turns";
    EXPECT_TRUE(f.aliveAfterBox);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(Forms::IsLoaded("frmUnloadedUnderItsButton")) << "unloaded at once";
    auto& next = Forms::Load<UnloadedUnderItsButton>("frmUnloadedUnderItsButton");
    EXPECT_NE(&next, kept.data()) << "a new load makes a new window";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kept) << "the unloaded form is deleted once the press is over";
    Forms::Unload("frmUnloadedUnderItsButton");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Nor a resize: the window system may still report a size change of a window that is gone.
TEST_F(FormsTest, AnUnloadedFormWaitingForItsDeletionRunsNoActivation) {
    auto& f = Forms::Load<TestForm>("frmTest");
    f.show();
    QPointer<Form> kept(&f);
    ASSERT_TRUE(Forms::Unload("frmTest"));
    ASSERT_TRUE(kept) << "deleted from the event loop";
    g_events.clear();
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Activate"), 0);
    QResizeEvent resize(QSize(400, 300), f.size());
    QApplication::sendEvent(&f, &resize);
    QWindowStateChangeEvent minimised(Qt::WindowNoState);
    f.setWindowState(Qt::WindowMinimized);
    QApplication::sendEvent(&f, &minimised);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Resize"), 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kept);
}

TEST(Menus, ItemsAreNamedActionsWithTheOldCaptionMarks) {
    QMainWindow w;
    QMenu* file = AddMenu(w.menuBar(), "mnuFile", "&File");
    QAction* save = AddItem(file, "mnuSaveExit", "Save && Exit");
    QAction* dash = AddItem(file, "mnuDashEncode", "-");
    QAction* stop = AddBarCommand(w.menuBar(), "mnuTimerOff", "   Stop Timer   ");
    EXPECT_EQ(save->iconText(), "Save & Exit");  // one "&" shows
    EXPECT_EQ(ShownCaption("Save && Exit"), "Save & Exit");
    EXPECT_EQ(ShownCaption("E&ncode Sounding As..."), "Encode Sounding As...");
    EXPECT_EQ(ShownCaption("Clear && Open Data Editor (for structured entry)"),
              "Clear & Open Data Editor (for structured entry)");
    EXPECT_EQ(Caption(save), "Save && Exit");
    EXPECT_TRUE(dash->isSeparator());
    dash->setVisible(false);
    EXPECT_FALSE(FindMenuItem(&w, "mnuDashEncode")->isVisible());
    EXPECT_EQ(FindMenuItem(&w, "mnuFile"), file->menuAction());
    EXPECT_EQ(FindMenuItem(&w, "mnuNoSuchItem"), nullptr);

    int stops = 0;
    QObject::connect(stop, &QAction::triggered, [&] { ++stops; });
    FindMenuItem(&w, "mnuTimerOff")->trigger();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(w.menuBar()->actions().contains(stop));

    SetChecked(save, true);
    EXPECT_TRUE(save->isChecked());
    SetCaption(save, "Sa&ve \xB0");
    EXPECT_EQ(Caption(save), "Sa&ve \xB0");
}

TEST(Menus, IndexedItemsKeepTheirOrder) {
    QMainWindow w;
    QMenu* file = AddMenu(w.menuBar(), "mnuFile", "&File");
    MenuArray recent(file, "mnuRecentFile", "-");
    AddItem(file, "mnuExit", "E&xit");
    recent.Load(2, "2 b.raw");
    recent.Load(1, "1 a.raw");
    recent.Load(3, "3 c.raw");
    recent.Unload(2);
    QStringList names;
    for (QAction* a : file->actions()) names << a->objectName();
    EXPECT_EQ(names, (QStringList{"mnuRecentFile(0)", "mnuRecentFile(1)", "mnuRecentFile(3)", "mnuExit"}));
    EXPECT_EQ(recent.UBound(), 3);
    EXPECT_EQ(recent.item(2), nullptr);
    EXPECT_EQ(FindMenuItem(&w, "mnuRecentFile(3)")->text(), "3 c.raw");
    recent.Unload(3);
    EXPECT_EQ(recent.UBound(), 1);
}

TEST(KeyMouse, QtKeysBecomeTheOldKeyCodes) {
    struct Case {
        int qt;
        Qt::KeyboardModifiers mods;
        int code;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65}, {Qt::Key_Z, Qt::ShiftModifier, 90}, {Qt::Key_5, Qt::NoModifier, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101}, {Qt::Key_F1, Qt::NoModifier, 112}, {Qt::Key_PageUp, Qt::NoModifier, 33},
        {Qt::Key_PageDown, Qt::NoModifier, 34}, {Qt::Key_Left, Qt::NoModifier, 37}, {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Escape, Qt::NoModifier, 27}, {Qt::Key_Enter, Qt::KeypadModifier, 13}, {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_QuoteLeft, Qt::NoModifier, 192}, {Qt::Key_Minus, Qt::KeypadModifier, 109},
    };
    for (auto c : cases) EXPECT_EQ(KeyCodeOf(c.qt, c.mods), c.code) << c.qt;
    EXPECT_EQ(ShiftOf(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ShiftOf(Qt::ControlModifier), 2);
    EXPECT_EQ(ButtonsOf(Qt::LeftButton | Qt::MiddleButton), 5);
}

TEST(KeyMouse, PointersByNumberAndFromCursorFiles) {
    QWidget w;
    SetMousePointer(&w, pointer::Hourglass);
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    SetMousePointer(&w, pointer::Cross);
    EXPECT_EQ(w.cursor().shape(), Qt::CrossCursor);
    SetMousePointer(&w, pointer::Custom, "/no/such/zoom.cur");  // a missing file: default pointer
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);

    // A cursor file: an icon file of type 2 with the hot spot at (3, 4).
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buf, "ico").write(img)) << "the icon writer is missing";
    QByteArray bytes = buf.data();
    bytes[2] = 2;
    bytes[10] = 3;
    bytes[11] = 0;
    bytes[12] = 4;
    bytes[13] = 0;
    velt::test::TempDir dir;
    std::string path = dir.write("harrow.cur", bytes.toStdString());
    auto c = LoadCursorFile(path);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->hotSpot(), QPoint(3, 4));
    SetMousePointer(&w, pointer::Custom, path);
    EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);

    SetScreenPointer(pointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetScreenPointer(pointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Events, DoEventsDoesNotNestAndWaitsKeepTheLoopRunning) {
    std::vector<bool> nested;
    QTimer::singleShot(0, [&] { nested.push_back(DoEvents()); });
    EXPECT_TRUE(DoEvents());
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_FALSE(nested[0]) << "a DoEvents inside DoEvents must not run events again";
    EXPECT_FALSE(InDoEvents());

    bool fired = false;
    QTimer::singleShot(5, [&] { fired = true; });
    Wait(100);
    EXPECT_TRUE(fired);
}

TEST(Events, ATimerRunsItsHandlerUntilDisabled) {
    QObject owner;
    int ticks = 0;
    Timer* t = nullptr;
    t = new Timer(&owner, "Timer5", 5, [&] {
        if (++ticks == 3) t->SetEnabled(false);
    });
    EXPECT_EQ(t->objectName(), "Timer5");
    t->SetEnabled(true);
    for (int i = 0; i < 400 && t->Enabled(); ++i) Wait(5);  // a deadline, not a timing check
    EXPECT_EQ(ticks, 3);
    Wait(30);
    EXPECT_EQ(ticks, 3) << "disabled timers stay quiet";
    t->SetEnabled(true);
    t->SetInterval(0);  // interval 0 stops it too
    Wait(30);
    EXPECT_EQ(ticks, 3);
}

namespace {
// A window its load only places; its size comes from its contents.
class PlacedForm : public Form {
public:
    PlacedForm() : Form("frmPlaced") {
        auto* box = new QLineEdit(this);
        box->setGeometry(10, 10, 300, 200);
    }
    void Form_Load() override { move(120, 140); }
    bool sizedBeforeShown = false;

protected:
    void showEvent(QShowEvent* e) override {
        if (!e->spontaneous()) sizedBeforeShown = testAttribute(Qt::WA_Resized);
        Form::showEvent(e);
    }
};
}  // namespace

// A window manager puts a window's frame where its load placed it only when the window has its
// size before it is shown; sized while it is shown, the window's inside goes there, so a window
// that keeps its frame's place when it closes would open a title bar lower each time.
TEST(Forms, AWindowPlacedByItsLoadHasItsSizeBeforeItIsShown) {
    Forms::Register<PlacedForm>("frmPlaced");
    Forms::Show("frmPlaced", false);
    auto* f = dynamic_cast<PlacedForm*>(Forms::Find("frmPlaced"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->sizedBeforeShown);
    EXPECT_EQ(f->pos(), QPoint(120, 140));
    QPointer<Form> kept(f);
    ASSERT_TRUE(Forms::Unload("frmPlaced"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kept);
}

// Restored once, a window asks no size of its own when it later grows past the screen: a window
// manager that maximises it may tell it the new size before the new state, and a size the window
// asked for then would become its normal size. Here the restore brings no new geometry (the
// window was as large as the maximised one), so only the restore's own keeping inside is due.
TEST(Forms, ARestoredWindowAsksNoSizeOfItsOwnWhenItLaterGrows) {
    Forms::Register("frmRestoredOnce", [] { return new Form("frmRestoredOnce"); });
    Forms::Show("frmRestoredOnce", false);
    Form* f = Forms::Find("frmRestoredOnce");
    ASSERT_NE(f, nullptr);
    const auto settle = [](int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    f->showMaximized();
    settle(100);
    const QRect maximised = f->geometry();
    f->showNormal();
    settle(100);
    f->setGeometry(maximised);
    settle(100);
    f->showMaximized();
    settle(100);
    f->showNormal();
    settle(800);
    ASSERT_EQ(f->geometry(), maximised);
    // Grown past the screen as a window manager grows it before it says it maximises it.
    const QSize larger = maximised.size() + QSize(100, 60);
    f->resize(larger);
    settle(100);
    EXPECT_EQ(f->size(), larger);
    ASSERT_TRUE(Forms::Unload("frmRestoredOnce"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window that grows while it is shown (a dialog opening its next part) and a maximised window
// given back a normal size larger than the screen: each ends inside the screen's usable part.
TEST(Forms, AWindowThatGrowsOrIsRestoredStaysInsideTheScreen) {
    Forms::Register("frmGrowing", [] { return new Form("frmGrowing"); });
    Forms::Show("frmGrowing", false);
    Form* f = Forms::Find("frmGrowing");
    ASSERT_NE(f, nullptr);
    const QRect usable = f->screen()->availableGeometry();
    f->resize(300, 100);
    f->move(usable.left() + 200, usable.bottom() - 150);
    QApplication::processEvents();
    f->resize(320, 400);
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    EXPECT_TRUE(usable.contains(f->frameGeometry())) << f->frameGeometry().y() << " + " << f->frameGeometry().height();
    EXPECT_EQ(f->size(), QSize(320, 400)) << "a window that fits keeps its size";
    ASSERT_TRUE(Forms::Unload("frmGrowing"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Laid out for the whole screen before it was shown maximised, then given its normal size.
    Form* g = &Forms::Load("frmGrowing");
    g->setGeometry(usable.adjusted(0, 40, 0, 40));
    g->showMaximized();
    QApplication::processEvents();
    g->showNormal();
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    EXPECT_TRUE(usable.contains(g->frameGeometry())) << g->frameGeometry().y() << " + " << g->frameGeometry().height();
    ASSERT_TRUE(Forms::Unload("frmGrowing"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
