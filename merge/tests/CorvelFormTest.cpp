// The merge window and the colour-bar dialog offscreen, with scripted prompts: every box they
// raise must be expected.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "core/PrintHooks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <thread>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "analysis/tests/AdiabatTablesFixture.h"
#include "automation/batch/BatchState.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/WindSpeedBar.h"
#include "merge/CorvelSettings.h"
#include "merge/MergeState.h"
#include "merge/SpeedInfo.h"
#include "merge/tests/support/MergeInputFiles.h"
#include "merge/ui/CorvelForm.h"
#include "merge/ui/CorvelWindows.h"
#include "merge/ui/MessagePix.h"
#include "diagram/tests/GradientFixture.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/tests/support/QtTestSupport.h"
#include "tools/options/ui/ConfigWindow.h"
#include "sounding/AnalysisState.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Timers, focus changes and queued calls of a window run only while events are processed, so this
// keeps them going for at least `ms` milliseconds.
void Wait(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// What a person's typing delivers to a box.
void Type(QWidget* w, const QString& text) {
    // The key code is 0; the character travels as the event's text, which a line edit inserts.
    // sendEvent is synchronous, so a box raised by one character is answered before the next
    // arrives.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void Key(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A mouse button pressed on a button (the bottom row acts on mouse-down).
void Press(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    // When the press opens a modal window, the release is sent only after that window has closed,
    // so `w` must outlive whatever its press handler does.
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Runs the real window against a scratch folder tree, with scripted boxes, a clock moved by hand
// and a recorded exit status. A test calls Settings, which writes the settings file, and then
// Open, which lets the window read it. `form` is a plain owning pointer: a test that closes or
// deletes the window itself must set it to null, or TearDown deletes it a second time.
class CorvelFormTest : public test::AdiabatTablesFixture {
protected:
    void SetUp() override {
        for (const char* d : {"prog", "user", "conf", "temp", "wind", "single", "multi"}) fs::create_directories(dir.file(d));
        // Paths is emptied whole, but the tables folder already set in it must survive, so it is
        // carried across; TearDown does the same.
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Paths.DriveP = dir.file("prog") + "/";
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        // The main program's hand-over file: configuration folder, "0", "CHM" and the program
        // folder. The last field repeats Paths.DriveP, because a hand-over that names another
        // folder is refused.
        dir.write("prog/CorvelSet.sys", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n\"" +
                                            dir.file("conf") + "/\",\"0\",\"CHM\",\"" + Paths.DriveP + "\"\r\n");
        RegisterCorvelWindows();
    }
    void TearDown() override {
        if (form) {
            form->SettingsChanged = false;
            delete form;
        }
        // The remaining windows go before the global state is emptied, because they could still
        // use it while closing.
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        MergeSet = {};
        MergeRun = {};
        MergeInput = {};
        Words = {};
        Modes = {};
        Sys = {};
        Batch = {};
        WindBarScale = {};
        Analysis = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    // The settings the window starts with, in its settings file.
    void Settings(const std::function<void(MergeSettings&)>& change) {
        // `change` runs last, so it can override the defaults and the scratch folders. MergeSet is
        // emptied again after saving, so a stored value the window shows later has come from the
        // file.
        MergeSet = {};
        MergeSettingsDefaults();
        MergeSet.AutoMergePath1_s = dir.file("temp") + "/";
        MergeSet.AutoMergePath2_s = dir.file("wind") + "/";
        MergeSet.SinglePath = dir.file("single") + "/";
        MergeSet.MultiPath = dir.file("multi") + "/";
        change(MergeSet);
        SaveMergeSettings();
        MergeSet = {};
    }
    // CommandLine and the hooks are set before Load, which does the start-up work and may already
    // call them. Initialize sets only the per-user folder; EndCorvel records the status where the
    // program would end, so the test process lives on.
    CorvelForm& Open(const std::string& commandLine = {}) {
        form = new CorvelForm();
        form->CommandLine = commandLine;
        form->Clock = [this] { return now; };
        form->Initialize = [this] { Paths.DriveUser = dir.file("user") + "/"; };
        form->EndCorvel = [this](int status) { ended = status; };
        form->Load();
        form->show();
        return *form;
    }
    // Returns at once when `done` already holds. The limit counts the 20 ms steps and not the time
    // spent in event handlers: 60000 allows 3000 rounds, which a long merge cycle can stretch
    // beyond a minute.
    bool WaitFor(const std::function<bool()>& done, int ms = 60000) {
        for (int waited = 0; waited < ms && !done(); waited += 20) Wait(20);
        return done();
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    CorvelForm* form = nullptr;
    // The window's clock in seconds; it stands still until a test adds to it.
    double now = 5000;
    int ended = -1;
};

// The merge utility prints nothing: its print dialog is an empty window, its print command
// leaves no file and the words as they were.
TEST_F(CorvelFormTest, PrintRequestsPrintNothing) {
    ASSERT_TRUE(PrintHooks.ShowDialog && PrintHooks.ThePrintCommand);
    PrintToFile = dir.file("print.pdf");
    Words.MSG = "Sounding";
    PrintHooks.ThePrintCommand();
    EXPECT_EQ(Words.MSG, "Sounding");
    EXPECT_FALSE(fs::exists(dir.file("print.pdf")));
    // TearDown does not reset this name, so the test takes it back itself.
    PrintToFile.clear();
    platform::Form& dialog = platform::Forms::Load("PrintPlot");
    EXPECT_TRUE(dialog.findChildren<QAbstractButton*>().isEmpty());
}

TEST_F(CorvelFormTest, TheWindowOpensWithTheSettingsOfItsFile) {
    // 7 differs from the default of 5, so the label can show it only when the file was read.
    Settings([](MergeSettings& s) { s.MergeInterval = 7; });
    CorvelForm& w = Open();
    EXPECT_FALSE(w.StartFailed());
    EXPECT_EQ(w.windowTitle().toStdString(), "  Corvel Utility");
    QApplication::processEvents();
    // Every text shows whole at the default font.
    EXPECT_EQ(test::ControlsThatDoNotFit(w), std::vector<std::string>{});
    EXPECT_EQ(Modes.MergeMode, -1);
    EXPECT_EQ(w.Label2->text().toStdString(), "7");
    EXPECT_EQ(w.Text1->text().toStdString(), dir.file("temp") + "/");
    // BothOnly and interpolation are on by default: the winds-to-levels box may be used.
    EXPECT_TRUE(w.Check5->isEnabled());
    // Check3 switches BothOnly from -1 (on) to 0 (off). The winds-to-levels box needs BothOnly and
    // interpolation together, so losing one of them disables it.
    w.Check3->click();
    EXPECT_EQ(MergeSet.BothOnly, 0);
    EXPECT_FALSE(w.Check5->isEnabled());
    EXPECT_TRUE(w.SettingsChanged);
    EXPECT_FALSE(w.Label7[12]->isVisible());
    // The option's "&" is shown as it stands, with no access key taken from it.
    EXPECT_EQ(platform::ShownCaption(platform::FromQString(w.Check4->text())),
              " Interpolate Temperature & Wind data instead of selecting values from the nearest sounding.");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(CorvelFormTest, StoredCoupletModeShowsOnlyTheWindRow) {
    Settings([](MergeSettings& s) { s.CoupletOption = -1; });
    CorvelForm& w = Open();
    EXPECT_TRUE(w.Check11->isChecked());
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Check5->isEnabled());
    EXPECT_FALSE(w.FrameTimer->isVisible());
    EXPECT_FALSE(w.SSPanel1->isVisible());
    EXPECT_EQ(w.Label7[5]->text().toStdString(),
              "This option only merges wind couplets (combines Hi/Lo profiles into single profiles).");
    QApplication::processEvents();
    EXPECT_EQ(test::ControlsThatDoNotFit(w), std::vector<std::string>{}) << "with the couplet note";
    w.Check11->click();
    EXPECT_EQ(MergeSet.CoupletOption, 0);
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_TRUE(w.Check5->isEnabled());
    EXPECT_TRUE(w.FrameTimer->isVisible());
    // Unlike the click on Check3 in the test above, this switch does not mark the settings as
    // changed.
    EXPECT_FALSE(w.SettingsChanged);
}

TEST_F(CorvelFormTest, PatternsAndMasksAreRefusedWithTheirMessages) {
    Settings([](MergeSettings&) {});
    CorvelForm& w = Open();
    // A "?" is cut out as it is typed.
    prompts.answer(platform::answer::OK);
    w.Text3->setFocus();
    w.Text3->clear();
    // The third character is taken out at once and the "d" still lands behind "ra", which gives
    // "rad" and one box for the one "?".
    Type(w.Text3, "ra?d");
    EXPECT_EQ(w.Text3->text().toStdString(), "rad");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Wildcard character error");

    struct Case {
        QLineEdit* box;
        const char* text;
        std::string message;  // "" accepted
    };
    // Patterns take one or two asterisks: "a*b*c*d" has three, "abc" none. A single mask needs @N:
    // without it the soundings of 10:00 and 10:05 would both be named VELT_20181201_10.CSV. The
    // mask for multi files may do without tokens, so "MERGED.CSV" passes.
    const std::vector<Case> cases = {
        {w.Text3, "a*b*c*d", "No more than 2 asterisks (*) are allowed."},
        {w.Text4, "abc", "You must use at least one asterisk (*)"},
        {w.Text3, "rad*.csv", ""},
        {w.Text7, "VELT_@Y@M@D_@H.CSV", "The @N token is missing."},
        {w.Text8, "MERGED.CSV", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        prompts.clear();
        if (!c.message.empty()) prompts.answer(platform::answer::OK);
        c.box->setText(c.text);
        // The validators are called directly, since setText moves no focus that would start them.
        const bool accepted = c.box == w.Text3 || c.box == w.Text4 ? w.Pattern_Validate(c.box) : w.Mask_Validate(c.box);
        EXPECT_EQ(accepted, c.message.empty());
        EXPECT_EQ(prompts.messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
    // A refused text leaves the stored value alone: "abc" did not replace "*.*", nor did the mask
    // without @N replace the default. Text3 ends with its second, accepted entry.
    EXPECT_EQ(MergeSet.TempPattern, "rad*.csv");
    EXPECT_EQ(MergeSet.WindPattern, "*.*");
    EXPECT_EQ(MergeSet.SingleMask, std::string(kDefaultSingleMask));
    EXPECT_EQ(MergeSet.MultiMask, "MERGED.CSV");
}

// A message box as the window system shows one: it takes the activation and the keyboard focus
// from the window while it is up and gives them back when it is answered.
class FocusTakingPrompts : public platform::ScriptedPrompts {
public:
    explicit FocusTakingPrompts(QWidget& owner) : ScriptedPrompts(false), owner_(owner) {}
    // The box is a real widget, activated before the scripted answer is taken, so the window's
    // focus-out handling runs while the box is up. The processEvents calls deliver the focus
    // changes before the answer and before MsgBox returns.
    int MsgBox(const platform::MessageBoxRequest& r) override {
        QWidget box;
        box.setWindowTitle(QString::fromStdString(r.title));
        box.setFocusPolicy(Qt::StrongFocus);
        box.show();
        QApplication::setActiveWindow(&box);
        box.setFocus(Qt::ActiveWindowFocusReason);
        QApplication::processEvents();
        const int answer = ScriptedPrompts::MsgBox(r);
        box.hide();
        QApplication::setActiveWindow(&owner_);
        QApplication::processEvents();
        return answer;
    }

private:
    QWidget& owner_;
};

// A "?" typed into a search pattern without an asterisk brings its own box only: the box that
// takes the focus is no move within the window, so the pattern is not checked then. Tab to the
// next box checks it once, and the focus stays in the pattern.
TEST_F(CorvelFormTest, AQuestionMarkTypedIntoAPatternBringsOneBox) {
    Settings([](MergeSettings&) {});
    CorvelForm& w = Open();
    FocusTakingPrompts boxes(w);
    platform::ScopedPrompts scopedBoxes(boxes);
    QApplication::setActiveWindow(&w);
    w.Text3->setFocus(Qt::MouseFocusReason);
    // "rad" has no asterisk, so a check of the pattern at the wrong moment would show up as a
    // second box, titled "Search pattern error".
    w.Text3->setText("rad");
    QApplication::processEvents();
    ASSERT_TRUE(w.Text3->hasFocus());
    Key(w.Text3, Qt::Key_End);  // the entry selected the text; the "?" goes after it
    Type(w.Text3, "?");
    QApplication::processEvents();
    EXPECT_EQ(w.Text3->text().toStdString(), "rad");
    std::vector<std::string> titles;
    for (const auto& q : boxes.asked()) titles.push_back(q.title);
    EXPECT_EQ(titles, std::vector<std::string>{"Wildcard character error"});
    EXPECT_TRUE(w.Text3->hasFocus());
    boxes.clear();
    Key(w.Text3, Qt::Key_Tab);
    QApplication::processEvents();
    titles.clear();
    for (const auto& q : boxes.asked()) titles.push_back(q.title);
    EXPECT_EQ(titles, std::vector<std::string>{"Search pattern error"});
    EXPECT_TRUE(w.Text3->hasFocus());
}

TEST_F(CorvelFormTest, AZeroTimerPeriodIsRefusedAlsoWithTheTimerOff) {
    Settings([](MergeSettings& s) {
        // TimerOn is off here, yet hours and minutes are still checked before a merge starts.
        s.TimerOn = 0;
        s.TimerHours = 0;
        s.TimerMinutes = 0;
    });
    CorvelForm& w = Open();
    prompts.answer(platform::answer::OK);
    w.Command4_Click();
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Timer HOURS and MINUTES can not both equal zero (0)."});
    EXPECT_EQ(prompts.asked()[0].title, "Timer Setting Error");
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(w.Command4->text().toStdString(), "Start Merge");
    EXPECT_EQ(Words.MSG, "error");
}

TEST_F(CorvelFormTest, TheCountdownShowsTheTimeLeftAndEscOutsideACycleDoesNothing) {
    Settings([](MergeSettings& s) {
        s.TimerOn = -1;
        s.TimerHours = 1;
        s.TimerMinutes = 3;
    });
    CorvelForm& w = Open();
    // A running schedule is set up by hand, with no cycle behind it. The period of 63 minutes is
    // 3780 s; 55 s later 3725 s are left, shown as 01:02:05.
    w.Schedule.ElapsedSeconds = 0;
    w.Schedule.CycleStart = now;
    w.Schedule.MergePeriod = 63;
    now += 55;
    w.Timer1_Timer();
    EXPECT_EQ(w.Command6->text().toStdString(), "Next Merge: 01:02:05");
    // While minimised the button cannot be seen, so the tick writes the countdown into the title.
    // `now` has not moved, hence the same time. Restoring the window puts the plain title back.
    w.showMinimized();
    QApplication::processEvents();
    w.Timer1_Timer();
    EXPECT_EQ(w.windowTitle().toStdString(), " Next Merge: 01:02:05");
    w.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle().toStdString(), " Corvel Utility");

    // Only the timer is on and no cycle runs, so Esc has nothing to interrupt and TimerOn must
    // stay as it is.
    w.Timer1->start();
    Key(w.Command4, Qt::Key_Escape);
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(MergeSet.TimerOn, -1);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(CorvelFormTest, DiagramBeforeAnyCycleSaysNothingWasMerged) {
    Settings([](MergeSettings&) {});
    CorvelForm& w = Open();
    prompts.answer(platform::answer::OK);
    Press(w.Command5[3]);
    ASSERT_EQ(prompts.asked().size(), 1u);
    // rfind with position 0 can match only at the very start, so this compares just the beginning
    // of the text.
    EXPECT_EQ(prompts.asked()[0].text.rfind("No merged sounding files have yet been created.", 0), 0u);
    EXPECT_EQ(prompts.asked()[0].title, "Path/File error");
}

TEST_F(CorvelFormTest, AnInteractiveRunShowsTheCountInTheStatusLine) {
    // The lists overlap from 10:00 to 10:20, the end of the temperatures. At the default interval
    // of 5 minutes this gives merge times 10:00, 10:05, 10:10, 10:15 and 10:20: five soundings.
    dir.write("temp/radiometer.csv", test::MergeInputFile({"10:00", "10:10", "10:20"}, 357, 20, 270));
    dir.write("wind/profiler.csv", test::MergeInputFile({"10:00", "10:12", "10:24"}, 300, 20, 90));
    Settings([](MergeSettings& s) { s.PurgeHoursSingle = s.PurgeHoursMulti = 99; });
    CorvelForm& w = Open();
    w.Command4->click();
    ASSERT_TRUE(w.Timer1->isActive());
    // The start button only arms the timer; the cycle runs from a later tick. Both conditions are
    // needed to see its end: the status line shown and the timer stopped.
    ASSERT_TRUE(WaitFor([&] { return w.Label7[12]->isVisible() && !w.Timer1->isActive(); }));
    EXPECT_EQ(w.Label7[12]->text().toStdString(), "Merged soundings processed: 5");
    EXPECT_EQ(MergeRun.NumMerged, 5);
    EXPECT_TRUE(w.Command4->isVisible());
    EXPECT_TRUE(w.Command5[0]->isVisible());
    EXPECT_EQ(w.Frame4->y(), 1000);
    EXPECT_EQ(ended, -1);
    EXPECT_TRUE(prompts.asked().empty());
}

// The person who pressed Start Merge learns why the window goes away; a timed cycle nobody
// watches keeps the text as the reason it stopped. Both then end the program.
TEST_F(CorvelFormTest, AFatalInputProblemIsABoxOnlyForAMergeAPersonStarted) {
    for (const bool timed : {false, true}) {
        SCOPED_TRACE(timed ? "timer on" : "timer off");
        dir.write("temp/radiometer.csv", test::MergeInputFile({"10:00"}, 357, 20, 270));
        dir.write("wind/profiler.csv", test::MergeInputFile({"10:00", "10:12", "10:24"}, 300, 20, 90));
        Settings([&](MergeSettings& s) {
            s.PurgeHoursSingle = s.PurgeHoursMulti = 99;
            s.TimerOn = timed ? -1 : 0;
            s.TimerHours = 1;
        });
        // Text and exit status are reset for the second round: a StoredError left from the first
        // could satisfy it, and with the old status WaitFor would return at once.
        Words = {};
        ended = -1;
        const std::size_t before = prompts.asked().size();
        CorvelForm& w = Open();
        if (!timed) prompts.answer(platform::answer::OK);
        w.Command4->click();
        ASSERT_TRUE(WaitFor([&] { return ended != -1; }));
        EXPECT_EQ(ended, exitcode::Halted);
        if (timed) {
            // With a box, title and text are apart; without one, they are joined by a colon and
            // kept in Words.StoredError.
            EXPECT_EQ(prompts.asked().size(), before);
            EXPECT_EQ(Words.StoredError.rfind("Insufficient data: Only one sounding was detected in this file:", 0), 0u)
                << Words.StoredError;
        } else {
            ASSERT_EQ(prompts.asked().size(), before + 1);
            EXPECT_EQ(prompts.asked().back().title, "Insufficient data");
            EXPECT_EQ(prompts.asked().back().text.rfind("Only one sounding was detected in this file:", 0), 0u)
                << prompts.asked().back().text;
        }
        // The next round opens a new window into `form`, so this one is deleted first; the null
        // keeps TearDown from deleting it again.
        form->SettingsChanged = false;
        delete form;
        form = nullptr;
    }
}

TEST_F(CorvelFormTest, ATimedRunKeepsTheMergeProblemBoxQuietAndGoesOn) {
    dir.write("temp/radiometer.csv", "not a sounding\r\n");
    dir.write("wind/profiler.csv", "not a sounding either\r\n");
    Settings([](MergeSettings& s) {
        s.TimerOn = -1;
        s.TimerHours = 1;
    });
    CorvelForm& w = Open();
    w.Command4_Click();
    ASSERT_TRUE(w.Timer1->isActive());
    // Nobody watches a timed run: a box here would wait for an answer that never comes.
    EXPECT_NO_THROW(w.Timer1_Timer());
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError.rfind("Merge problem: There is a problem with the ", 0), 0u) << Words.StoredError;
    EXPECT_EQ(w.Label7[12]->text().toStdString(), std::string(kNothingProcessed));
    // The schedule goes on.
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Command4->text().toStdString(), "Stop Timer");
    EXPECT_EQ(ended, -1);
}

TEST_F(CorvelFormTest, DataOptionsOpenAtDataProcessingAndOkWithoutAChangeWritesNothing) {
    Settings([](MergeSettings&) {});
    CorvelForm& w = Open();
    const std::string copy = dir.file("conf") + "/" + kMergePreferencesFile;
    ASSERT_TRUE(fs::exists(copy));  // written at the start, as it was missing
    // Removed so that its existence shows whether the dialog has written it.
    fs::remove(copy);
    int tab = -1;
    // The window acts once its first activation is over.
    std::function<void()> look = [&] {
        auto* options = dynamic_cast<Config*>(platform::Forms::Find("Config"));
        // The dialog may not exist yet, or may still be loading; then the function queues itself
        // again in 10 ms. It is captured by reference, so the std::function must live until the
        // dialog has closed.
        if (!options || !options->isVisible() || ConfigWin.Loading) {
            QTimer::singleShot(10, look);
            return;
        }
        tab = options->SSTab1->currentIndex();
        options->Command1_Click();
    };
    // Queued before the press, because Press returns only when the dialog has closed; the queued
    // call runs in the dialog's own event loop.
    QTimer::singleShot(0, look);
    Press(w.Command5[1]);
    EXPECT_FALSE(platform::Forms::IsLoaded("Config"));
    EXPECT_EQ(tab, kDataTab);
    EXPECT_FALSE(fs::exists(copy));

    // A new surface-wind percentage is written on line 7 of the copy.
    std::function<void()> edit = [&] {
        auto* options = dynamic_cast<Config*>(platform::Forms::Find("Config"));
        if (!options || !options->isVisible() || ConfigWin.Loading) {
            QTimer::singleShot(10, edit);
            return;
        }
        // setText does not count as leaving the box, so a focus-out event is sent by hand to have
        // the entry taken over before OK.
        options->Text30->setText("40");
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(options->Text30, &out);
        options->Command1_Click();
    };
    QTimer::singleShot(0, edit);
    Press(w.Command5[1]);
    ASSERT_TRUE(fs::exists(copy));
    std::istringstream lines(test::ReadAll(copy));
    std::string line;
    for (int n = 0; n < 7; ++n) std::getline(lines, line);
    EXPECT_EQ(line.rfind("40,", 0), 0u) << line;
}

// Every bar of the window counts up on its upper arrow and down on its lower one.
TEST_F(CorvelFormTest, TheUpperArrowOfEveryBarRaisesItsValue) {
    Settings([](MergeSettings& s) {
        s.MergeInterval = 5;
        s.TimerHours = 1;
        s.TimerMinutes = 30;
        s.PurgeHoursSingle = s.PurgeHoursMulti = 48;
        s.TimerOn = -1;
    });
    CorvelForm& w = Open();
    struct Row {
        QScrollBar* CorvelForm::*bar;
        QLabel* CorvelForm::*label;
        int16_t MergeSettings::*setting;
        int16_t before;
    };
    for (const Row& r : {Row{&CorvelForm::VScroll1, &CorvelForm::Label2, &MergeSettings::MergeInterval, 5},
                         Row{&CorvelForm::VScroll2, &CorvelForm::Label3, &MergeSettings::TimerHours, 1},
                         Row{&CorvelForm::VScroll3, &CorvelForm::Label4, &MergeSettings::TimerMinutes, 30},
                         Row{&CorvelForm::VScroll4, &CorvelForm::Label1, &MergeSettings::PurgeHoursSingle, 48},
                         Row{&CorvelForm::VScroll5, &CorvelForm::Label5, &MergeSettings::PurgeHoursMulti, 48}}) {
        QScrollBar& bar = *(w.*r.bar);
        SCOPED_TRACE(bar.objectName().toStdString());
        // A plain vertical scroll bar lowers its value on the upper arrow, so the window has to
        // turn this round. One step up and two down end one below the start: 5, 6, 5, 4.
        test::PressArrow(bar, true);
        EXPECT_EQ(MergeSet.*r.setting, r.before + 1);
        EXPECT_EQ((w.*r.label)->text().toStdString(), std::to_string(r.before + 1));
        test::PressArrow(bar, false);
        test::PressArrow(bar, false);
        EXPECT_EQ(MergeSet.*r.setting, r.before - 1);
    }
}

TEST_F(CorvelFormTest, AClosedWindowAsksToSaveChangedSettings) {
    Settings([](MergeSettings&) {});
    CorvelForm& w = Open();
    // The arrow depends on which side of 9 the value lies: from 5 it takes four steps. The limit
    // of 20 ends the loop if the bar does not move.
    for (int i = 0; i < 20 && w.VScroll1->value() != 9; ++i) test::PressArrow(*w.VScroll1, w.VScroll1->value() < 9);
    EXPECT_TRUE(w.SettingsChanged);
    prompts.answer(platform::answer::Yes);
    EXPECT_TRUE(w.Unload(platform::unloadmode::FormControlMenu));
    // The window has gone with Unload, so TearDown must not touch it.
    form = nullptr;
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Save changes to Merge options?"});
    // Emptied first, so that the 9 can only come from the saved file.
    MergeSet = {};
    GetMergeSettings();
    EXPECT_EQ(MergeSet.MergeInterval, 9);
}

class MessagePixTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths.DriveConfigs = dir.path() + "/";
        Paths.CFGnum_s = "0";
        // The preview shows the default preset, as the main program's start writes it.
        std::filesystem::create_directories(dir.path() + "/Gradients");
        dir.write("Gradients/P_ Default.grd", test::kDefaultPresetFile);
        Analysis.MaxWindSpd = 63.4f;
        // No file exists yet, so this sets the defaults, threshold 100 and flag off, and writes
        // VELT0.SPD. It and the wind maximum come before Load, which fills the boxes from them.
        GetSpeedInfo();
        pix = new MessagePix();
        pix->Load();
        pix->show();
    }
    void TearDown() override {
        delete pix;
        WindBarScale = {};
        Analysis = {};
        Paths = {};
    }
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    MessagePix* pix = nullptr;
};

TEST_F(MessagePixTest, TheThresholdMustLieBetween10And500Knots) {
    EXPECT_EQ(pix->windowTitle().toStdString(), " Wind Speed ColorBar");
    EXPECT_EQ(pix->Text1[1]->text().toStdString(), "Profile's maximum wind speed is 63 kts.");
    // With the flag off the box offers the profile's maximum, 63.4 rounded to 63, and not the
    // stored threshold of 100.
    EXPECT_EQ(pix->Text1[0]->text().toStdString(), "63");
    EXPECT_FALSE(pix->Command1->isEnabled());
    pix->SSCheck1->click();
    ASSERT_TRUE(pix->SSCheck1->isChecked());
    EXPECT_TRUE(pix->Text1[0]->isEnabled());
    EXPECT_TRUE(pix->Command1->isEnabled());
    // 9 and 501 lie just outside the range; 10 and 500, accepted below, are its ends.
    for (const char* text : {"9", "501", "abc", ""}) {
        SCOPED_TRACE(text);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        pix->Text1[0]->setText(text);
        EXPECT_FALSE(pix->Text1_Validate());
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Valid range is 10 to 500 knots."});
        EXPECT_EQ(prompts.asked()[0].title, "Wind speed input error");
    }
    prompts.clear();
    for (const char* text : {"10", "500"}) {
        pix->Text1[0]->setText(text);
        EXPECT_TRUE(pix->Text1_Validate()) << text;
    }
    EXPECT_TRUE(prompts.asked().empty());
    pix->Text1[0]->setText("250");
    pix->Command1->click();
    EXPECT_EQ(WindBarScale.CustomFlag, -1);
    EXPECT_EQ(WindBarScale.Threshold, 250);
    EXPECT_FALSE(pix->Command1->isEnabled());
    // Threshold first, then the flag, in the order SpeedItems binds them.
    EXPECT_NE(test::ReadAll(Paths.DriveConfigs + "VELT0.SPD").find("250,-1"), std::string::npos);
}

TEST_F(MessagePixTest, ClearingTheBoxAndRedrawingStoresTheProfileMaximumWithTheFlagOff) {
    WindBarScale.CustomFlag = -1;
    WindBarScale.Threshold = 200;
    SaveSpeedInfo();
    // The dialog takes its values at Load, so a new one has to be opened to show the stored 200
    // with the flag on.
    delete pix;
    pix = new MessagePix();
    pix->Load();
    pix->show();
    EXPECT_TRUE(pix->SSCheck1->isChecked());
    EXPECT_EQ(pix->Text1[0]->text().toStdString(), "200");
    pix->SSCheck1->click();
    EXPECT_FALSE(pix->SSCheck1->isChecked());
    EXPECT_EQ(pix->Text1[0]->text().toStdString(), "63");
    pix->Command1->click();
    EXPECT_EQ(WindBarScale.CustomFlag, 0);
    EXPECT_EQ(WindBarScale.Threshold, 63);
    // Read back from the file; a failed read would give 100, not 63.
    WindBarScale = {};
    GetSpeedInfo();
    EXPECT_EQ(WindBarScale.CustomFlag, 0);
    EXPECT_EQ(WindBarScale.Threshold, 63);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace velt
