/*
 * Drives a real ProgressForm inside a QMainWindow through the global panel functions and reads the
 * result back from the widgets by object name. The functions find the form through
 * Progress.ProgressForm and take their texts from Paths, Snd, Progress and Words, so these are
 * filled before the calls and emptied afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>

#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"
#include "sounding/ui/ProgressForm.h"

using namespace velt;

namespace {
QString Text(QWidget* form, const char* name) {
    auto* label = form->findChild<QLabel*>(name);
    // A missing label yields a text such as "<no ProcessLabel2>", so the comparison fails with the
    // name in its message instead of following a null pointer.
    return label ? label->text() : QString("<no %1>").arg(name);
}
}  // namespace

TEST(ProgressForm, ShowsTheLoadOnTheMainWindow) {
    QMainWindow window;
    window.setObjectName("Sounding");
    window.resize(800, 600);
    // Declared after its parent so that it is destroyed first and leaves the window's child list.
    // In the other order the window would delete an object on the stack.
    ProgressForm form(&window);
    window.show();
    Progress = {};
    Progress.ProgressForm = &form;
    Paths.DataFileName = "OUN_2011052212.txt";
    // A single Latin-1 byte for the degree sign; the label must show it as the Unicode character.
    Snd.VELTINFO = "72357 OUN Norman \xB0 2011052212";
    Snd.DataForm_s = "WYOMING";
    Progress.ProgressText = "Decoding data . . .";

    auto* panel = window.findChild<QFrame*>("ProcessPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    StatusScreen();
    StatusUpdate();
    QApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(window.findChild<ProgressForm*>("ProgressForm"), &form);
    EXPECT_EQ(Text(&window, "ProcessLabel2"), "OUN_2011052212.txt");
    EXPECT_EQ(Text(&window, "ProcessLabel3"), QString::fromUtf8("72357 OUN Norman \u00B0 2011052212"));
    EXPECT_EQ(Text(&window, "ProcessSSPanel1"), " WYOMING");
    EXPECT_EQ(Text(&window, "ProcessSSPanel3"), " Decoding data . . .");
    // Integer arithmetic: at 96 dpi this is 38400 / 1440 = 26 pixels.
    EXPECT_EQ(form.y(), 400 * form.logicalDpiY() / 1440);

    // A failed data check colours the panel's text; a file error hides it.
    SetProgressForeColor(12);
    EXPECT_EQ(form.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    HideProcessPanel();
    EXPECT_FALSE(panel->isVisible());

    // The lock-up notice covers the window.
    Words.MSG = "lock";
    Progress.LockText = "If you can read this, then VELT has probably encountered non-ASCII characters.";
    StatusUpdate();
    StatusScreen();
    EXPECT_EQ(Text(&window, "ProcessSSPanel1"), QString::fromLatin1(Progress.LockText.c_str()));
    auto* typePanel = window.findChild<QLabel*>("ProcessSSPanel1");
    // A Qt child counts as visible only while its parents are, so the panel hidden above must have
    // come back.
    EXPECT_TRUE(typePanel->isVisible());
    EXPECT_EQ(typePanel->width(), 10300 * form.logicalDpiX() / 1440);
    EXPECT_FALSE(window.findChild<QLabel*>("ProcessLabel3")->isVisible());
    // Once the load goes on, the ordinary panel is back.
    Words.MSG.clear();
    StatusUpdate();
    EXPECT_TRUE(window.findChild<QLabel*>("ProcessLabel3")->isVisible());
    // The notice fixes the label's width; a minimum of 0 shows that it is released again.
    EXPECT_EQ(typePanel->minimumWidth(), 0);
    EXPECT_EQ(Text(&window, "ProcessSSPanel1"), " WYOMING");

    // The globals outlive this test, and Progress would keep pointing at the destroyed form.
    Progress = {};
    Paths = {};
    Snd = {};
    Words = {};
}

TEST(ProgressForm, PlacingThePanelEndsTheLockUpNotice) {
    QMainWindow window;
    window.resize(800, 600);
    ProgressForm form(&window);
    window.show();
    // The notice is raised on the form directly, without "lock" in Words.MSG, so placing the panel
    // alone has to undo the width and the word wrap and bring back the hidden label.
    form.ShowLockText("If you can read this . . .");
    auto* typePanel = window.findChild<QLabel*>("ProcessSSPanel1");
    ASSERT_EQ(typePanel->width(), 10300 * form.logicalDpiX() / 1440);
    Progress = {};
    Progress.ProgressForm = &form;
    PlaceProcessPanel();
    EXPECT_EQ(typePanel->minimumWidth(), 0);
    EXPECT_FALSE(typePanel->wordWrap());
    EXPECT_TRUE(window.findChild<QLabel*>("ProcessLabel3")->isVisible());
    Progress = {};
}
