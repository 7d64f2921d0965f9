// The general input prompt offscreen: what each close answers, what each mode word changes,
// and the start-up password asked through it.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/startup/StartPassword.h"
#include "core/InputPrompt.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/PathFile.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/tests/support/QtTestSupport.h"
#include "tools/text/ui/InputFormWindow.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Runs the prompt against scripted message boxes and recorded service requests. The program's
// state is global, so it is reset on both sides of a test; a test that touches other globals must
// reset those itself.
class InputFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths = {};
        Words = {};
        Paths.DriveP = dir.path() + "/program/";
        fs::create_directories(Paths.DriveP);
        RegisterInputForm();
    }
    void TearDown() override {
        // The form is unloaded before the window pointer and the remembered place are cleared, so
        // the next test starts with a new window at no stored position.
        platform::Forms::Unload("InputForm");
        InputWindow() = nullptr;
        InputPlace = {};
        Words = {};
        Paths = {};
    }
    // Asks r; `inside` runs on the shown window and closes it (or leaves it for the test's end).
    std::optional<std::string> Ask(const InputRequest& r, const std::function<void(InputForm&)>& inside) {
        // The prompt blocks until it is answered, so the work on it has to be queued on a timer
        // before AskInput is called. The lambda queues itself again every 10 ms until the window
        // shows.
        seen = false;
        std::function<void()> look = [&] {
            auto* f = dynamic_cast<InputForm*>(platform::Forms::Find("InputForm"));
            if (!f || !f->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*f);
            // A test that leaves the window open would otherwise keep AskInput from returning.
            if (f->isVisible()) f->Cancel();
        };
        QTimer::singleShot(10, look);
        return AskInput(r);
    }
    // Sent straight to the widget, so the key arrives whether or not the widget has the focus.
    static void Key(QWidget* w, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier), up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QApplication::sendEvent(w, &up);
    }
    // Replaces the whole text without key events; key handling has to be tested through Key.
    static void Type(QLineEdit* t, const char* text) { t->setText(text); }

    test::TempDir dir;
    // The scoped objects take the two before them by reference, so each must be declared after the
    // one it uses.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    bool seen = false;
};

TEST_F(InputFormTest, WhatEachCloseAnswers) {
    struct Case {
        const char* what;
        const char *mode, *numeric, *typed;
        std::function<void(InputForm&)> close;
        std::optional<std::string> want;
    };
    // An empty optional means cancelled. In the "2nd line" mode OK joins both fields, "a" and the
    // preset "b", to "a,b", while Enter in the first field answers with that field alone.
    const Case cases[] = {
        {"Cancel", "", "", "5", [](InputForm& w) { w.Command2->click(); }, std::nullopt},
        {"Esc in the field", "", "", "5", [](InputForm& w) { Key(w.Text1, Qt::Key_Escape); }, std::nullopt},
        {"Esc on OK", "", "", "5", [](InputForm& w) { Key(w.Command1, Qt::Key_Escape); }, std::nullopt},
        {"OK", "", "", "5", [](InputForm& w) { w.Command1->click(); }, "5"},
        {"OK, 2nd line", "2nd line", "", "a", [](InputForm& w) { w.Command1->click(); }, "a,b"},
        {"Enter, 2nd line", "2nd line", "", "a", [](InputForm& w) { Key(w.Text1, Qt::Key_Return); }, "a"},
        {"numeric -3", "", "numeric", "-3", [](InputForm& w) { w.Command1->click(); }, "-3"},
        // Enter takes the field as it stands: no whole-number check.
        {"numeric Enter", "", "numeric", "12.5", [](InputForm& w) { Key(w.Text1, Qt::Key_Return); }, "12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputRequest r;
        r.caption = "Caption";
        r.label = "units";
        r.second = "b";
        r.ModeMSG = c.mode;
        r.numeric = std::string(c.numeric) == "numeric";
        // A value no close would leave, so that finding "Activate" afterwards proves the close
        // wrote it.
        Words.OtherMSG = "stale";
        const std::optional<std::string> got = Ask(r, [&](InputForm& w) {
            EXPECT_EQ(platform::FromQString(w.windowTitle()), "Caption");
            EXPECT_EQ(platform::FromQString(w.Label1->text()), "units");
            // Sizes are compared in twips, 15 to a pixel: 1980 is a window 132 pixels high, with
            // room for the second field, and 1350 is 90.
            EXPECT_EQ(w.height() * 15, std::string(c.mode) == "2nd line" ? 1980 : 1350);
            Type(w.Text1, c.typed);
            w.move(40, 30);
            // Cleared after the move, so the 600 and 450 expected below can come from nothing but
            // this close.
            InputPlace = {};
            c.close(w);
            EXPECT_FALSE(w.isVisible());
            // Every close leaves where the window stood (twips).
            EXPECT_EQ(InputPlace.InputLeft, 40 * 15);
            EXPECT_EQ(InputPlace.InputTop, 30 * 15);
        });
        EXPECT_TRUE(seen);
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(Words.OtherMSG, "Activate");
        EXPECT_TRUE(prompts.asked().empty());
    }
}

TEST_F(InputFormTest, TheNumericCheckRefusesAndKeepsTheWindowOpen) {
    InputRequest r;
    r.numeric = true;
    // The reply must be queued before the click, because the refusal's message box asks for it at
    // once.
    prompts.answer(platform::answer::OK);
    const auto got = Ask(r, [&](InputForm& w) {
        Type(w.Text1, "12.5");
        w.Command1->click();
        EXPECT_TRUE(w.isVisible());
        Type(w.Text1, "12");
        w.Command1->click();
    });
    EXPECT_EQ(got, "12");
    // One box for two clicks: 12.5 was refused and 12 went through without a question.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Only integers can be used for this value.\r\n\r\nDo not use character values.");
    EXPECT_EQ(prompts.asked()[0].title, "Enter a different value");
}

TEST_F(InputFormTest, TheSpinButtonStaysBetweenOneAndNine) {
    struct Case {
        const char* start;
        int step;
        const char* want;
        bool thump;
    };
    // At either end the value stays and a sound is requested; 5 moves to 6 or 4 in silence.
    const Case cases[] = {{"9", 1, "9", true}, {"1", -1, "1", true}, {"5", 1, "6", false}, {"5", -1, "4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + std::to_string(c.step));
        // The recorder lives for the whole test, so without this the requests of earlier cases
        // would be counted again.
        services.requests.clear();
        InputRequest r;
        // This word brings up the spin buttons.
        r.OtherMSG = "Thermogram";
        r.initial = c.start;
        const auto got = Ask(r, [&](InputForm& w) {
            EXPECT_TRUE(w.UpDown1Up->isVisibleTo(&w));
            (c.step > 0 ? w.UpDown1Up : w.UpDown1Down)->click();
            w.Command1->click();
        });
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(services.requests.size(), c.thump ? 1u : 0u);
        if (c.thump && !services.requests.empty()) {
            EXPECT_NE(services.requests[0].find("thump.wav"), std::string::npos) << services.requests[0];
        }
    }
}

TEST_F(InputFormTest, NoCancelRefusesTheTitleBarCloseAndPasswordHidesTheText) {
    InputRequest r;
    r.OtherMSG = "NoCancel";
    r.initial = "0";
    const auto got = Ask(r, [&](InputForm& w) {
        EXPECT_EQ(w.width() * 15, 4575);
        w.close();
        // Lets anything the close has queued run, so that the check sees the final state of the
        // window.
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible());
        // With the title bar refused, OK is the way out, and it returns the untouched initial "0".
        w.Command1->click();
    });
    EXPECT_EQ(got, "0");

    InputRequest p;
    p.ModeMSG = "Password";
    Ask(p, [&](InputForm& w) {
        EXPECT_EQ(w.Text1->echoMode(), QLineEdit::Password);
        Type(w.Text1, "abc");
        EXPECT_EQ(platform::FromQString(w.Text1->displayText()), "***");
        // Integer division, as for the other sizes: 2000 twips are 133 pixels.
        EXPECT_EQ(w.Text1->width(), 2000 / 15);
        w.Command2->click();
    });
    // The title-bar close answers as Cancel does where it is allowed.
    const auto closed = Ask(InputRequest{}, [&](InputForm& w) {
        Type(w.Text1, "x");
        w.close();
    });
    EXPECT_EQ(closed, std::nullopt);
    EXPECT_EQ(Words.OtherMSG, "Activate");
}

TEST_F(InputFormTest, TheDescriptionModesOfferAWideFieldAndTheInterpolatedPreset) {
    for (const char* mode : {"Interpolated", "Forecasted"}) {
        SCOPED_TRACE(mode);
        InputRequest r{"Enter optional sounding description", "", ""};
        r.OtherMSG = mode;
        const auto got = Ask(r, [&](InputForm& w) {
            EXPECT_EQ(w.Text1->width(), 6500 / 15);
            EXPECT_EQ(w.Text1->maxLength(), 54);
            // the buttons moved down for the wide field still lie whole inside the window
            for (const std::string& fault : test::ControlsThatDoNotFit(w)) ADD_FAILURE() << fault;
            // Nothing is typed, so the answer is whatever the window had put into the field.
            w.Command1->click();
        });
        // Stops here on an empty optional, which the lines below would dereference.
        ASSERT_TRUE(got);
        // "Interpolated  " and the date and time of the prompt; nothing for a forecast
        if (std::string(mode) == "Interpolated") {
            EXPECT_EQ(got->rfind("Interpolated  ", 0), 0u) << *got;
            // Two colons are the hours, minutes and seconds of the time.
            EXPECT_EQ(std::count(got->begin(), got->end(), ':'), 2) << *got;
        } else {
            EXPECT_EQ(*got, "");
        }
    }
}

TEST_F(InputFormTest, TheStartUpPasswordAsksThroughTheWindow) {
    // -1 is the program's value for true: the password is to be asked at the start.
    PathSys.PasswordAtStart = -1;
    ASSERT_TRUE(SavePasswordFile("Cumulus17"));
    Ask({}, [](InputForm&) {});  // warms the window up
    bool asked = false;
    // Password() opens the prompt itself, so Ask cannot wrap the call and the same polling is
    // repeated here.
    std::function<void()> look = [&] {
        auto* f = dynamic_cast<InputForm*>(platform::Forms::Find("InputForm"));
        if (!f || !f->isVisible()) {
            QTimer::singleShot(10, look);
            return;
        }
        // Recorded for a check after the throw, since an expectation skipped because the window
        // never came up would go unnoticed.
        asked = platform::FromQString(f->windowTitle()) == "Please enter the Password" &&
                f->Text1->echoMode() == QLineEdit::Password;
        f->Command1->click();  // empty
    };
    QTimer::singleShot(10, look);
    // The empty entry counts as a wrong password and halts the program by exception, without a
    // message box.
    EXPECT_THROW(Password(), ProgramHalt);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(prompts.asked().empty());
    // TearDown does not reset these two, and a password left switched on would reach the tests
    // that follow.
    PathSys = {};
    StartPassword = {};
}

}  // namespace
}  // namespace velt
