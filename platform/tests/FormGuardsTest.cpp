// Three promises of the forms to the windows built on them: the keys of an open menu stay the
// menu's; a window that takes over from another while it loads is shown before the other one
// goes, so that the program never stands without a window; and what a window's handler lets
// out ends at the event that ran it, inside a modal window too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Menus.h"

using namespace platform;

namespace {

std::vector<std::string> g_keys;

// A window with two menus that sees every key of its controls, as the main window does.
class MenuForm : public Form {
public:
    MenuForm() : Form("frmMenus") {
        SetKeyPreview(true);
        first = AddMenu(menuBar(), "mnuFirst", "&First");
        AddItem(first, "mnuOne", "One");
        second = AddMenu(menuBar(), "mnuSecond", "&Second");
        AddItem(second, "mnuTwo", "Two");
        setCentralWidget(new QWidget(this));
    }
    void Form_KeyDown(int& KeyCode, int) override { g_keys.push_back(std::to_string(KeyCode)); }
    QMenu* first = nullptr;
    QMenu* second = nullptr;
};

void Press(QWidget* to, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

class FormKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_keys.clear();
        Forms::Register<MenuForm>("frmMenus");
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        Forms::UnloadAll(unloadmode::FormCode);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_keys.clear();
    }
};

TEST_F(FormKeysTest, TheArrowsOfAnOpenMenuAreNotTheWindowsKeys) {
    auto& f = Forms::Load<MenuForm>("frmMenus");
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    // With no menu open the window has its arrows.
    Press(&f, Qt::Key_Right);
    ASSERT_EQ(g_keys, std::vector<std::string>{"39"}) << "the window does not see its keys at all";

    struct Case {
        const char* what;
        QWidget* to;
        QMenu* openAfter;  // the menu the arrow leaves open
    } cases[] = {
        {"the open menu's own arrow", f.first, f.second},
        {"an arrow sent to the window under the open menu", &f, f.first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_keys.clear();
        f.menuBar()->setActiveAction(f.first->menuAction());
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), f.first);
        Press(c.to, Qt::Key_Right);
        QApplication::processEvents();
        EXPECT_EQ(g_keys, std::vector<std::string>{});
        EXPECT_EQ(QApplication::activePopupWidget(), c.openAfter);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QApplication::processEvents();
    }
}

// The window that goes and the one that comes: the one that comes unloads the other while it
// loads, as each top-level window of the program replaces the last one.
std::vector<std::string> g_seen;

class LeavingForm : public Form {
public:
    LeavingForm() : Form("frmLeaving") {
        connect(
            this, &Form::hiddenOrUnloaded, this,
            [] {
                Form* next = Forms::Find("frmComing");
                g_seen.push_back(std::string("gone while the next is ") + (next && next->isVisible() ? "shown" : "not shown"));
            },
            Qt::SingleShotConnection);
    }
};

class ComingForm : public Form {
public:
    ComingForm() : Form("frmComing") {}
    static inline bool failLoad = false;
    void Form_Load() override {
        QPointer<Form> old = Forms::Find("frmLeaving");
        Forms::Unload("frmLeaving");
        g_seen.push_back(std::string("old ") + (old && old->isVisible() ? "on the screen" : "off the screen") +
                         (Forms::IsLoaded("frmLeaving") ? ", loaded" : ", unloaded"));
        if (failLoad) throw std::runtime_error("the load fails");
    }
};

class FormHandOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        ComingForm::failLoad = false;
        Forms::Register<LeavingForm>("frmLeaving");
        Forms::Register<ComingForm>("frmComing");
        Forms::Show("frmLeaving");
        QApplication::processEvents();
    }
    void TearDown() override {
        ComingForm::failLoad = false;
        Forms::UnloadAll(unloadmode::FormCode);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_seen.clear();
    }
};

TEST_F(FormHandOverTest, TheOldWindowStaysOnTheScreenUntilTheNewOneIsShown) {
    QPointer<Form> old = Forms::Find("frmLeaving");
    ASSERT_TRUE(old && old->isVisible());
    Forms::Show("frmComing");
    QApplication::processEvents();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"old on the screen, unloaded", "gone while the next is shown"}));
    ASSERT_NE(Forms::Find("frmComing"), nullptr);
    EXPECT_TRUE(Forms::Find("frmComing")->isVisible());
    EXPECT_FALSE(Forms::IsLoaded("frmLeaving"));
    EXPECT_TRUE(!old || !old->isVisible());
}

TEST_F(FormHandOverTest, ALoadThatFailsLeavesTheOldWindowAsItWas) {
    QPointer<Form> old = Forms::Find("frmLeaving");
    ComingForm::failLoad = true;
    EXPECT_THROW(Forms::Show("frmComing"), std::runtime_error);
    QApplication::processEvents();
    EXPECT_EQ(g_seen, std::vector<std::string>{"old on the screen, unloaded"});
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->isVisible());
    EXPECT_TRUE(old->isEnabled());
    EXPECT_EQ(Forms::Find("frmLeaving"), old.data()) << "the old window is back in the registry";
}

// A modal window whose handler fails: a timer of the window runs it twice while the window is up.
TEST(EventFailureTest, AHandlerThatFailsIsReportedAtItsEventAndTheModalWindowGoesOn) {
    std::vector<std::string> reported;
    SetEventFailureHandler([&reported]() -> std::optional<int> {
        try {
            throw;
        } catch (const std::exception& e) {
            reported.push_back(e.what());
        }
        return std::nullopt;
    });
    Forms::Register("frmFailing", [] { return new Form("frmFailing"); });
    bool openAfterFailures = false;
    QTimer::singleShot(0, [&openAfterFailures] {
        Form* f = Forms::Find("frmFailing");
        if (!f) return;
        for (int k = 0; k < 2; ++k) QTimer::singleShot(0, f, [] { throw std::runtime_error("the handler failed"); });
        QTimer::singleShot(20, f, [f, &openAfterFailures] {
            openAfterFailures = f->isVisible();
            f->Unload();
        });
    });
    EXPECT_NO_THROW(Forms::Show("frmFailing", true));
    SetEventFailureHandler(nullptr);
    const bool leftOpen = Forms::IsLoaded("frmFailing");
    Forms::UnloadAll(unloadmode::FormCode);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reported, (std::vector<std::string>{"the handler failed", "the handler failed"}));
    EXPECT_TRUE(openAfterFailures);
    EXPECT_FALSE(leftOpen);
}

}  // namespace
