// The gradient editor window offscreen, with scripted answers to its questions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <filesystem>
#include <string>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/Gradients.h"
#include "diagram/tests/GradientFixture.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "tools/gradients/GradientEdits.h"
#include "tools/gradients/ui/GradientEditorWindow.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// The second line starts with the segment count, 1 here, and one row per segment follows: start 0,
// midpoint .5, end 1, then the left colour 1,0,0 and the right colour 0,0,1. One segment means two
// pens.
constexpr const char* kUserGradient = "VELT GRD File V-6946\r\n1,0,2,0,0,0,0,0,0\r\n0,.5,1,1,0,0,0,0,1,0\r\n";

// Each test gets its own program and user folders, scripted answers in place of message boxes and
// a recorder in place of sounds and web calls. The editor talks to its surroundings through the
// globals Words, Paths, GradientCall and Gradient, so the fixture resets the first three around
// each test; a test that fills Gradient.GradientItems empties it itself.
class GradientEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Words = {};
        // The trailing slash is needed because the editor builds paths by plain concatenation, as
        // in Paths.DriveP + "thump.wav".
        Paths.DriveP = program.path() + "/";
        Paths.DriveUser = user.path() + "/";
        // One preset with 4 segments and 10 steps, the numbers behind the expected 5 pens and
        // StepCount 10. Each row's right colour is the next row's left colour: blue, cyan, green,
        // yellow, red.
        program.write("GradientPresets.grd", "VELT GRD File V-6946 Preset Gradients\r\n1\r\n"
                                             "\"Preset Gradient 1: Default\"\r\n4,0,10,0,0,0,0,0,0\r\n"
                                             "0,0.5,0.25,0,0,1,0,1,1,0\r\n0.25,0.5,0.5,0,1,1,0,1,0,0\r\n"
                                             "0.5,0.5,0.75,0,1,0,1,1,0,0\r\n0.75,0.5,1,1,1,0,1,0,0,0\r\n");
        // The in-use test behind Delete looks up parameter names in this list under DriveP;
        // without it the notice would come back with missingItems set.
        fs::copy_file(std::string(VELT_SOURCE_DIR) + "/share/CrossSectionItems.txt",
                      program.file("CrossSectionItems.txt"));
        RegisterGradientEditor();
    }
    void TearDown() override {
        // Unloading comes before the globals are reset, because Form_Unload still writes the state
        // file and the answer in GradientCall.
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        // A scripted answer left over means the editor asked fewer questions than the test planned
        // for.
        EXPECT_FALSE(prompts.pending());
        GradientCall = {};
        Words = {};
        Paths = {};
    }
    // GradientCall is how a caller hands over the gradient file and the parameter it is for;
    // Form_Load reads it, so it is filled before the load. An empty file name opens the editor for
    // the library alone.
    GradientEditor& Open(const std::string& file, const std::string& parameter, const std::string& option = "yes") {
        GradientCall = {file, parameter, option};
        return platform::Forms::Load<GradientEditor>("GradientEditor");
    }
    // Chooses the library entry whose caption is `name`.
    static void Choose(GradientEditor& e, const std::string& name) {
        const int i = e.ImageCombo1->findText(platform::ToQString(name));
        // A failed ASSERT in a helper leaves the helper, not the test that called it, so the steps
        // after Choose would still run.
        ASSERT_GE(i, 0) << name;
        // setCurrentIndex does not emit the combo's activated signal, so the handler has to be
        // called by hand.
        e.ImageCombo1->setCurrentIndex(i);
        e.ImageCombo1_Click();
    }
    // Save As with a name: the first press opens the naming, the second saves.
    static void SaveAs(GradientEditor& e, const std::string& name) {
        e.SSCommand5_Click();
        // setText does not emit textEdited, so Text1_Change stays out of it. That does no harm
        // here: the first press leaves the button enabled and the second reads the box directly.
        e.Text1->setText(platform::ToQString(name));
        e.SSCommand5_Click();
    }
    // With no question asked yet it gives an empty string, so a comparison fails cleanly instead
    // of reading back() of an empty list.
    std::string LastTitle() const { return prompts.asked().empty() ? "" : prompts.asked().back().title; }

    // Members are destroyed in reverse order: each scoped replacement goes before the prompts or
    // services it refers to, and the folders go last.
    test::TempDir program, user;
    test::GradientFolder folder;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

// An empty file name makes Form_Load set LibraryOnly, take the default preset as the opening name
// and hide Apply. Closing without Apply then returns that opening name.
TEST_F(GradientEditorTest, OpenedForTheLibraryAloneGivesTheDefaultBack) {
    GradientEditor& e = Open("", "");
    // The title ends in a space because the "(for ...)" suffix that would follow it is empty.
    EXPECT_EQ(e.windowTitle().toStdString(), "VELT Gradient Editor ");
    EXPECT_TRUE(e.SSCommand6->isHidden());
    EXPECT_EQ(e.Text1->text().toStdString(), "P_ Default");
    EXPECT_EQ(e.PenCount, 5);
    // The bar shows the gradient: blue at its left end, red at its right.
    const long left = e.Picture1->surface().Point(5, 5), right = e.Picture1->surface().Point(995, 5);
    // Colours are packed as red + 256 * green + 65536 * blue, so the low byte is red and a shift
    // by 16 leaves blue. In the first and the last segment of this preset only green changes,
    // which makes the red and blue values exact even 5 units in from the ends.
    EXPECT_EQ(left & 0xFF, 0);  // red
    EXPECT_EQ(left >> 16, 255);  // blue
    EXPECT_EQ(right & 0xFF, 255);
    EXPECT_EQ(right >> 16, 0);
    // Every library entry has its preview.
    EXPECT_TRUE(fs::exists(user.file("Gradient01.bmp")));
    e.Unload();
    // Words.MSG does not say "applied button", so Form_Unload hands back OpeningName.
    EXPECT_EQ(GradientCall.F_s, "P_ Default.grd");
    // The state file was written on the way out.
    EXPECT_TRUE(fs::exists(user.file("VELT0.GRD")));
    EXPECT_TRUE(prompts.asked().empty());
}

// For a preset ManualWord becomes "no". Option2_Click then shows its notice and falls back to
// Automatic, and since nothing was edited Apply closes without a question.
TEST_F(GradientEditorTest, APresetOffersNoManualScalingAndAppliesUnchanged) {
    GradientEditor& e = Open("P_ Default.grd", "Winds");
    EXPECT_EQ(e.windowTitle().toStdString(), "VELT Gradient Editor (for Winds)");
    EXPECT_EQ(e.Option2->text().toStdString(), "Manual is not available");
    // Answers are queued before the click, since the handler asks its question before it returns.
    prompts.answer(platform::answer::OK);
    e.Option2_Click();
    EXPECT_EQ(LastTitle(), "Not available for Winds");
    EXPECT_TRUE(e.Option1->isChecked());
    // Form_Load empties the option after reading it, so it cannot carry over to the next opening.
    EXPECT_EQ(GradientCall.OptionMSG, "");

    e.SSCommand6_Click();
    EXPECT_EQ(GradientCall.F_s, "P_ Default.grd");
    EXPECT_EQ(Words.MSG, "applied button");
    EXPECT_FALSE(platform::Forms::IsLoaded("GradientEditor"));
}

TEST_F(GradientEditorTest, AMovedPenMustBeSavedUnderANewNameBeforeApply) {
    GradientEditor& e = Open("P_ Default.grd", "Winds");
    // Pen 2 is an inner one of five, so it may move, and y = 200 lies below the eraser's 120
    // twips, so the press starts a drag.
    e.Picture6_MouseDown(2, 1, 200);
    ASSERT_TRUE(e.Dragging);
    // Half a pen is 80 units, so a left edge at 2200 puts the centre at 2280 of 5000, about 0.456
    // when bar and strip are aligned. The boundary leaves its old 0.5 and still passes the check
    // against 0.4.
    e.Picture6_DragOver(2, 2200);
    e.Picture6_DragDrop(2);
    EXPECT_TRUE(e.PensMoved);
    EXPECT_GT(Gradient.GradientTable(3, 2), 0.4f);
    // Cancel leaves the editor open with the move unsaved; the next Apply therefore asks the same
    // question again.
    prompts.answer(platform::answer::Cancel);
    e.SSCommand6_Click();
    // ASSERT rather than EXPECT, because the lines below index the first question.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Gradient name");
    EXPECT_EQ(prompts.asked()[0].text,
              "Enter a new gradient name before continuing\r\n\r\nA Preset Gradient (P_) can not be altered.");
    EXPECT_TRUE(platform::Forms::IsLoaded("GradientEditor"));

    // OK: a name, and the save applies at once.
    prompts.answer(platform::answer::OK);
    e.SSCommand6_Click();
    EXPECT_TRUE(e.ApplyPending);
    EXPECT_FALSE(e.SSCommand5->isEnabled());  // until a usable character is typed
    e.Text1->setText("Moved");
    // Called by hand, as setText does not emit the signal that a typed character would.
    e.Text1_Change();
    EXPECT_TRUE(e.SSCommand5->isEnabled());
    // ApplyPending sends this save straight on to SSCommand6_Click, which reports the new file and
    // closes the window without a second press.
    e.SSCommand5_Click();
    EXPECT_EQ(GradientCall.F_s, "Moved.grx");
    EXPECT_EQ(Words.MSG, "applied button");
    EXPECT_TRUE(fs::exists(folder.file("Moved.grx")));
}

TEST_F(GradientEditorTest, SaveAsRefusesThePresetPrefixAndAsksBeforeReplacing) {
    GradientEditor& e = Open("P_ Default.grd", "Winds");
    prompts.answer(platform::answer::OK);
    // The refusal returns before anything is written and leaves the naming open, so the next name
    // needs one press of the button, not two.
    SaveAs(e, "P_x");
    EXPECT_EQ(LastTitle(), "Gradient name can not begin with P_   ");
    EXPECT_FALSE(fs::exists(folder.file("P_x.grx")));
    EXPECT_FALSE(fs::exists(folder.file("P_x.grd")));

    e.Text1->setText("Mine");
    e.SSCommand5_Click();
    ASSERT_TRUE(fs::exists(folder.file("Mine.grx")));
    // The caption goes back because a finished save ends in RefreshPens.
    EXPECT_EQ(e.SSCommand5->text().toStdString(), "Save As");
    EXPECT_EQ(e.Text1->text().toStdString(), "Mine");
    // The user name "Default" is no clash with the preset.
    SaveAs(e, "Default");
    EXPECT_TRUE(fs::exists(folder.file("Default.grx")));

    // Answering No returns before the file is written and keeps the naming open, which is why the
    // button still reads "Ok".
    prompts.answer(platform::answer::No);
    SaveAs(e, "Mine");
    EXPECT_EQ(LastTitle(), "Gradient name already exists");
    EXPECT_EQ(prompts.asked().back().text, "Do you want to continue with this save?");
    EXPECT_EQ(e.SSCommand5->text().toStdString(), "Ok");
}

// Naming a gradient locks its colours and its options until the naming ends, saved or cancelled.
TEST_F(GradientEditorTest, NamingLocksTheColoursAndTheOptions) {
    GradientEditor& e = Open("P_ Default.grd", "Winds");
    // The two group boxes are local to the editor's constructor, so the test reaches them by
    // object name.
    auto* colours = e.findChild<QWidget*>("SSFrame1");
    auto* options = e.findChild<QWidget*>("SSFrame2");
    ASSERT_TRUE(colours && options);
    // Both ways out, cancelling and saving, have to pass through RefreshPens, which unlocks the
    // frames.
    for (const char* end : {"Cancel", "Ok"}) {
        SCOPED_TRACE(end);
        e.SSCommand5_Click();
        EXPECT_FALSE(colours->isEnabled());
        EXPECT_FALSE(options->isEnabled());
        if (std::string(end) == "Cancel") {
            // During the naming the Delete button reads "Cancel", and its handler acts on that
            // caption.
            e.SSCommand3_Click();
        } else {
            e.Text1->setText("Mine");
            e.SSCommand5_Click();
            ASSERT_TRUE(fs::exists(folder.file("Mine.grx")));
        }
        EXPECT_EQ(e.SSCommand5->text().toStdString(), "Save As");
        EXPECT_TRUE(colours->isEnabled());
        EXPECT_TRUE(options->isEnabled());
    }
}

TEST_F(GradientEditorTest, DeleteRefusesAGradientInUseAndRemovesAnother) {
    folder.write("Mine.grx", kUserGradient);
    folder.write("Spare.grx", kUserGradient);
    // Entry 7 belongs to the Mixing Ratio item of the copied item list; naming "Mine" there puts
    // that gradient in use.
    Gradient.GradientItems.redim(10);
    Gradient.GradientItems(7) = "Mine";
    GradientEditor& e = Open("Mine.grx", "Mixing Ratio");
    EXPECT_EQ(e.Text1->text().toStdString(), "Mine");
    // One answer is enough for both deletes: refusing "Mine" shows a notice, while removing
    // "Spare" asks nothing.
    prompts.answer(platform::answer::OK);
    e.SSCommand3_Click();
    EXPECT_EQ(LastTitle(), "Do not delete 'Mine'");
    EXPECT_NE(prompts.asked().back().text.find("'Mixing Ratio'"), std::string::npos);
    EXPECT_NE(prompts.asked().back().text.find("<Mixing Ratio>"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder.file("Mine.grx")));

    Choose(e, "Spare");
    // User gradients come after the presets in the list, and RefreshPens enables Delete for
    // numbers above PresetCount.
    EXPECT_TRUE(e.SSCommand3->isEnabled());
    e.SSCommand3_Click();
    EXPECT_FALSE(fs::exists(folder.file("Spare.grx")));
    EXPECT_EQ(e.ImageCombo1->findText("Spare"), -1);
    // TearDown does not reset Gradient, so the in-use entry is taken out here before it can reach
    // another test.
    Gradient.GradientItems.redim(0);
}

TEST_F(GradientEditorTest, TheSpinButtonStopsAtTwoAndTwentyFiveWithAThump) {
    GradientEditor& e = Open("P_ Default.grd", "Winds");
    // setChecked emits no clicked signal, so the handler is called on the next line.
    e.Option3->setChecked(true);
    e.Option3_Click();
    EXPECT_EQ(Gradient.StepCount, 10);  // Smooth to Step keeps the count
    // The count is set straight to the limit, so one press has to hit it.
    Gradient.StepCount = 2;
    // Clears earlier sounds, so the comparison below sees exactly one thump for each limit.
    services.requests.clear();
    e.SpinButton1_SpinDown();
    EXPECT_EQ(Gradient.StepCount, 2);
    Gradient.StepCount = 25;
    e.SpinButton1_SpinUp();
    EXPECT_EQ(Gradient.StepCount, 25);
    EXPECT_EQ(services.requests,
              (std::vector<std::string>{"PlaySound " + Paths.DriveP + "thump.wav", "PlaySound " + Paths.DriveP + "thump.wav"}));
    e.SpinButton1_SpinDown();
    EXPECT_EQ(Gradient.StepCount, 24);
    EXPECT_EQ(e.SSPanel1->text().toStdString(), "24");
}

// The menu click belongs to the editor's own commands; a click on the window itself is the
// form's plain click and sounds nothing.
TEST_F(GradientEditorTest, AClickOnTheWindowItselfSoundsNothing) {
    GradientEditor& e = Open("P_ Default.grd", "Winds");
    services.requests.clear();
    QWidget* area = e.centralWidget();
    ASSERT_NE(area, nullptr);
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, area->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, area->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once, so any sound is already recorded when the loop checks the
    // requests.
    QApplication::sendEvent(area, &press);
    QApplication::sendEvent(area, &release);
    // Other service requests are allowed; just the sounds would show that a click on the
    // background ran an editor command.
    for (const std::string& r : services.requests) EXPECT_EQ(r.find("PlaySound"), std::string::npos) << r;
}

TEST_F(GradientEditorTest, FifteenColoursAndNoMore) {
    GradientEditor& e = Open("", "");
    // New empties the gradient, so the fifteen presses below start from no pens.
    e.SSCommand4_Click();
    EXPECT_EQ(e.PenCount, 0);
    for (int k = 0; k < 15; ++k) {
        prompts.answerColor(k * 10);
        e.SSCommand8_Click();
    }
    EXPECT_EQ(e.PenCount, 15);
    EXPECT_TRUE(e.Label5->isHidden());
    // Colour dialogs are recorded too, one per added colour.
    EXPECT_TRUE(prompts.asked().size() == 15u);
    prompts.answer(platform::answer::OK);
    // The sixteenth press stops at the limit before a colour dialog opens, so it uses the queued
    // OK and no colour.
    e.SSCommand8_Click();
    EXPECT_EQ(LastTitle(), "Maximum limit reached");
    EXPECT_EQ(prompts.asked().back().text, "Gradients can only have a maximum of 15 colors.");
    EXPECT_EQ(e.PenCount, 15);
}

TEST_F(GradientEditorTest, PensInStepModeAndTheEraser) {
    GradientEditor& e = Open("P_ Default.grd", "Winds");
    e.Option3->setChecked(true);
    e.Option3_Click();
    // Pens 1 and 2 are the two ends of segment 2; their colours are noted before the swap.
    const std::vector<int32_t> before{GradientPenColor(1), GradientPenColor(2)};
    prompts.answer(platform::answer::OK);
    // A left press on a midpoint pen starts a drag even in Step mode; the refusal comes with the
    // first move, which also ends the drag.
    e.Picture5_MouseDown(2, 1);
    e.Picture5_DragOver(2, 1800);
    EXPECT_EQ(LastTitle(), "Gradient Type = Step Mode");
    EXPECT_NE(prompts.asked().back().text.find("flip the pen's 2 colors"), std::string::npos);
    // The right click still swaps the segment's colours.
    e.Picture5_MouseDown(2, 2);
    EXPECT_EQ(GradientPenColor(1), before[1]);
    EXPECT_EQ(GradientPenColor(2), before[0]);
    // A colour pen body refuses to move; its eraser still removes the colour.
    prompts.answer(platform::answer::OK);
    // The same pen is pressed twice: y = 200 is its body and brings the notice, y = 50 lies within
    // the 120 twips of the eraser and takes the colour out, 5 pens to 4.
    e.Picture6_MouseDown(1, 1, 200);
    EXPECT_EQ(LastTitle(), "Gradient Type = Step Mode");
    e.Picture6_MouseDown(1, 1, 50);
    EXPECT_EQ(e.PenCount, 4);
    EXPECT_TRUE(e.ColorsChanged);
}

TEST_F(GradientEditorTest, ImportChecksTheFileBeforeItReplacesAnything) {
    folder.write("Mine.grx", kUserGradient);
    test::TempDir elsewhere;
    GradientEditor& e = Open("", "");
    // A text file that is no gradient, under a new name and under the name of a user gradient.
    for (const char* name : {"Notes.grx", "Mine.grx"}) {
        prompts.answerFiles({elsewhere.write(name, "Some other text\r\n")});
        prompts.answer(platform::answer::OK);
        e.SSCommand11_Click();
        EXPECT_EQ(LastTitle(), "Gradient Import Problem") << name;
        EXPECT_NE(prompts.asked().back().text.find("was not imported"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(folder.file("Notes.grx")));
    // Compared as whole text, so even a partly overwritten file would fail.
    EXPECT_EQ(test::ReadAll(folder.file("Mine.grx")), kUserGradient);
    const std::string good = "VELT GRD File V-6946\r\n1,0,3,0,0,0,0,0,0\r\n0,.5,1,0,1,0,0,0,1,0\r\n";
    // A good file that cannot be copied in (a folder holds its name) is not blamed for its content.
    fs::create_directory(folder.file("Blocked.grx"));
    prompts.answerFiles({elsewhere.write("Blocked.grx", good)});
    prompts.answer(platform::answer::OK);
    e.SSCommand11_Click();
    EXPECT_EQ(LastTitle(), "Gradient Import Problem");
    EXPECT_NE(prompts.asked().back().text.find("could not be copied into your Gradient Library"), std::string::npos)
        << prompts.asked().back().text;
    // A good file replaces without asking.
    prompts.answerFiles({elsewhere.write("Mine.grx", good)});
    // The one OK answers the closing notice. A question about replacing "Mine" would need an
    // answer of its own.
    prompts.answer(platform::answer::OK);
    e.SSCommand11_Click();
    EXPECT_EQ(LastTitle(), "Gradient File Imported");
    EXPECT_EQ(test::ReadAll(folder.file("Mine.grx")), good);
    EXPECT_NE(e.ImageCombo1->findText("Mine"), -1);
}

TEST_F(GradientEditorTest, ManualScalingAndTheVideoPage) {
    folder.write("Mine.grx", kUserGradient);
    GradientEditor& e = Open("Mine.grx", "Temperature");
    e.Option2->setChecked(true);
    // The fresh scale is 0, 0, 0, which fails the check, but Option2_Click sets "autostart" around
    // its first Apply and that mutes the message.
    e.Option2_Click();
    EXPECT_TRUE(prompts.asked().empty());  // the first Apply of a new manual scale is quiet
    e.Text2->setText("0");
    e.Text3->setText("1");
    e.Text4->setText("0.25");
    e.SSCommand9_Click();
    EXPECT_TRUE(prompts.asked().empty());
    // The last good interval is set by hand, because setText does not emit the signals through
    // which typing would store it.
    e.KeptInterval = "0.25";
    e.Text4->setText("0.3");
    prompts.answer(platform::answer::OK);
    // 0.3 does not divide the range 0 to 1 evenly, so the check fails, names the value and puts
    // 0.25 back in the box.
    e.SSCommand9_Click();
    EXPECT_EQ(LastTitle(), "Input error");
    EXPECT_NE(prompts.asked().back().text.find("> 0.3 <"), std::string::npos);
    EXPECT_EQ(e.Text4->text().toStdString(), "0.25");

    e.SSCommand12_Click();
    ASSERT_FALSE(services.requests.empty());
    EXPECT_EQ(services.requests.back(), "OpenWebAddress " + GradientVideoAddress);
    const std::string kept = GradientVideoAddress;
    services.requests.clear();
    // None of the three has an http or https address, so the handler returns without a service
    // request.
    for (const char* address : {"file:///etc/passwd", "xterm -e sh", "javascript:alert(1)"}) {
        GradientVideoAddress = address;
        e.SSCommand12_Click();
    }
    // The address is a global and outlives the test, so it is put back before the last check.
    GradientVideoAddress = kept;
    EXPECT_TRUE(services.requests.empty());
}

}  // namespace
}  // namespace velt
