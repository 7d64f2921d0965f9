/*
 * Drives the BUFKIT, GSD and CSV encoder windows without a user: the tests fill the shared program
 * state, load a window by name, type and click through its widgets, then read back its boxes, the
 * state and the messages it asked. The windows take their first values from that state as they
 * load, so the state has to be set before the load. Questions are answered from a script, and an
 * answer has to be queued before the click that raises its message. The full GSD runs replace the
 * encoder's hooks, so that no real sounding is opened and no editor appears.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/EncodeBUFKIT.h"
#include "output/encoders/EncodeBufkitRun.h"
#include "output/encoders/EncodeGsdRun.h"
#include "output/ui/EncodeBUFKITForm.h"
#include "output/ui/EncodeCSVForm.h"
#include "output/ui/EncodeGSDForm.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

// Gives each test fresh global state, registered encoder windows and scripted prompts. The state
// is shared by the whole process, so anything left in it would reach the next test.
class ModelSoundingWindowTest : public ::testing::Test {
protected:
    // The windows are loaded by name through platform::Forms, so they are registered before a test
    // asks for one.
    void SetUp() override {
        Reset();
        RegisterEncoderWindows();
    }
    // Windows go first, while the state they were loaded from still stands, and only then is the
    // state reset. A test may already have closed its window. The CSV window is not in this list:
    // the tests that load it unload it themselves. An answer queued but never used fails the test
    // here.
    void TearDown() override {
        platform::Forms::Unload("EncodeBUFKIT");
        platform::Forms::Unload("EncodeGSD");
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    // Assigns default values to the state the windows read and write. It is static and touches no
    // window, so a test can also call it between two windows, once the earlier one is unloaded.
    static void Reset() {
        Words = {};
        Modes = {};
        Sys = {};
        Snd = {};
        Index = {};
        Encoders = {};
        Bufkit = {};
        BufkitRun = {};
        Gsd = {};
    }
    platform::ScriptedPrompts prompts;
    // Declared after prompts, which it refers to: members are destroyed in reverse order, so the
    // scope ends while the prompts still exist.
    platform::ScopedPrompts scope{prompts};
};

// The range boxes and the file-name mask of the CSV and GSD windows, and the range boxes of the
// BUFKIT window: entering one selects its whole text, so that a value typed replaces the one
// shown.
TEST_F(ModelSoundingWindowTest, EnteringARangeOrMaskBoxSelectsItsWholeText) {
    Index.NumVelts = 4;
    Snd.VELTNAME = "four.csv";
    // Loads the window and hands out pointers to its own boxes. They stay valid only until the
    // window is unloaded, which is why the unload below follows the loop over them.
    auto boxesOf = [](const std::string& window) -> std::vector<QLineEdit*> {
        if (window == "EncodeCSV") {
            auto& f = platform::Forms::Load<EncodeCSVForm>(window);
            return {f.Text3, f.Text4, f.Text5};
        }
        if (window == "EncodeBUFKIT") {
            auto& f = platform::Forms::Load<EncodeBUFKITForm>(window);
            return {f.Text3, f.Text4};
        }
        auto& f = platform::Forms::Load<EncodeGSDForm>(window);
        return {f.Text3, f.Text4, f.Text5};
    };
    for (const std::string window : {"EncodeCSV", "EncodeGSD", "EncodeBUFKIT"}) {
        for (QLineEdit* b : boxesOf(window)) {
            SCOPED_TRACE(window + " " + b->objectName().toStdString());
            b->setText("abc");
            // Placing the cursor drops any selection, so the one found below can only come from
            // the focus event.
            b->setCursorPosition(1);
            // The event is sent by hand, as no window is shown to take real focus. The mouse
            // reason matters: QLineEdit selects its text by itself when focus comes by Tab, which
            // would hide a box that lacks the behaviour.
            QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(b, &in);
            // Lets a selection that was put off to the event loop take place before it is read.
            QCoreApplication::processEvents();
            EXPECT_EQ(b->selectedText().toStdString(), "abc");
        }
        platform::Forms::Unload(window);
    }
}

TEST_F(ModelSoundingWindowTest, TheBufkitWindowProposesTheFirstPeriodAndChecksTheIdentifier) {
    struct Case {
        const char *dtg2, *dtg, *shown;
        bool convert;
    };
    // In the first case the date line gives yymmdd/hhmm: 2017-05-12 22:00 becomes 170512/2200. In
    // the second that line is empty, so the other date text is shown unchanged and Label7 appears
    // with it.
    for (const Case c : {Case{"DTG: 2017-05-12 22:00:00", "", "170512/2200", false},
                         Case{"", "05/12/2017 22Z", "05/12/2017 22Z", true}}) {
        SCOPED_TRACE(c.shown);
        Snd.SoundingDTG2 = c.dtg2;
        Snd.SoundingDTG = c.dtg;
        Snd.StationID = "oun";
        Snd.VELTNAME = "one.csv";
        Index.NumVelts = 1;
        auto& f = platform::Forms::Load<EncodeBUFKITForm>("EncodeBUFKIT");
        EXPECT_EQ(f.windowTitle().toStdString(), " BUFKIT Encoder");
        EXPECT_EQ(f.Text1->text().toStdString(), c.shown);
        EXPECT_EQ(f.Label7->isHidden(), !c.convert);
        EXPECT_EQ(f.Text2->text().toStdString(), "oun");
        // With one sounding in the file there is no choice of all soundings to offer.
        EXPECT_FALSE(f.SSOption2->isEnabled());
        EXPECT_EQ(f.Combo1->count(), 12);
        EXPECT_EQ(Bufkit.Interval, 1);
        EXPECT_EQ(Sys.SoundingRangeOption, 1);
        // A three-letter identifier is refused and the window stays.
        prompts.clear();
        prompts.answer(1);
        // A date in the encoder's form is typed first, which leaves the identifier as the thing to
        // refuse. In the second case it also hides Label7, as checked below.
        f.Text1->setText("170512/2200");
        f.Command1_Click();
        EXPECT_EQ(prompts.asked().at(0).text, "The ICAO text must be 4 characters long (or blank).");
        EXPECT_EQ(prompts.asked().at(0).title, "oun");
        EXPECT_TRUE(platform::Forms::IsLoaded("EncodeBUFKIT"));
        EXPECT_TRUE(f.Label7->isHidden());
        // Cancel before a run closes the window with nothing to report.
        Words.MSG = "x";
        // Cancel unloads the window, so f must not be used after this call.
        f.Command2_Click();
        EXPECT_EQ(Words.MSG, "");
        EXPECT_FALSE(platform::Forms::IsLoaded("EncodeBUFKIT"));
    }
}

TEST_F(ModelSoundingWindowTest, TheGsdWindowShowsTheSoundingsHeaderAndMarksARefusedBox) {
    Snd.SoundingDTG2 = "DTG: 2019-02-03 07:00:00";
    Snd.StationID = "oun";
    Snd.WMO_s = "72357";
    Snd.VELTNAME = "ten.csv";
    Snd.PresLvl = 3;
    Index.NumVelts = 10;
    Index.SoundingNum = 3;
    auto& f = platform::Forms::Load<EncodeGSDForm>("EncodeGSD");
    EXPECT_EQ(f.windowTitle().toStdString(), " GSD (FSL) Encoder");
    EXPECT_FALSE(f.optionsMode());
    EXPECT_EQ(f.Text12->text().toStdString(), "VELT");
    EXPECT_EQ(f.Text1->text().toStdString(), "OUN");
    EXPECT_EQ(f.Text2->text().toStdString(), "72357");
    // The five date boxes are joined in order: 2019, 02, 03, 07 and 00 give 201902030700.
    EXPECT_EQ(f.Text6->text().toStdString() + f.Text7->text().toStdString() + f.Text9->text().toStdString() +
                  f.Text10->text().toStdString() + f.Text11->text().toStdString(),
              "201902030700");
    EXPECT_TRUE(f.SSOption2->isEnabled());
    // Both ends of the range start at the current sounding, number 3.
    EXPECT_EQ(Gsd.FirstSounding, 3);
    EXPECT_EQ(Gsd.LastSounding, 3);
    // "All soundings" leaves the dates to each sounding.
    f.SSOption2->click();
    EXPECT_EQ(Sys.SoundingRangeOption, 10);
    EXPECT_FALSE(f.Text6->isEnabled());
    f.SSOption1->click();
    // A one-letter station identifier is refused and marked; the window stays.
    f.Text1->setText("K");
    prompts.answer(1);
    f.Command1_Click();
    EXPECT_EQ(prompts.asked().at(0).text, "STATION ID must be between 2 and 5 characters long.");
    EXPECT_EQ(prompts.asked().at(0).title, "Header Options problem");
    EXPECT_FALSE(f.Label1_12->isHidden());
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_TRUE(platform::Forms::IsLoaded("EncodeGSD"));
    // Typing in the box is enough to take the mark away; no second click is needed.
    f.Text1->setText("KOUN");
    EXPECT_TRUE(f.Label1_12->isHidden());
    // A range of one sounding is refused under the sounding's name.
    f.SSOption5->click();
    f.Text3->setText("3");
    f.Text4->setText("3");
    // Forgets the earlier message, so that at(0) is the one about the range.
    prompts.clear();
    prompts.answer(1);
    f.Command1_Click();
    EXPECT_EQ(prompts.asked().at(0).text, "Selected sounding range is not valid.");
    EXPECT_EQ(prompts.asked().at(0).title, "ten.csv");
}

// A refused range is said before anything starts: the window stays as it was, with no
// progress line and its buttons usable.
TEST_F(ModelSoundingWindowTest, ARefusedRangeShowsNoProgressInAnyEncoderWindow) {
    for (const std::string window : {"EncodeCSV", "EncodeGSD", "EncodeBUFKIT"}) {
        SCOPED_TRACE(window);
        // Each pass starts from default state, so the range chosen in one window does not carry
        // over to the next.
        Reset();
        Index.NumVelts = 5;
        Index.SoundingNum = 2;
        Snd.VELTNAME = "five.csv";
        Snd.DataForm_s = "CSV";
        auto& f = platform::Forms::Load<EncoderForm>(window);
        // The date and the station identifier are filled in where a window has them, so that the
        // range is the only thing left to refuse.
        if (auto* bufkit = dynamic_cast<EncodeBUFKITForm*>(&f)) bufkit->Text1->setText("170512/2200");
        if (auto* gsd = dynamic_cast<EncodeGSDForm*>(&f)) gsd->Text1->setText("KOUN");
        f.SSOption5->click();
        f.Text3->setText("3");
        f.Text4->setText("3");
        prompts.clear();
        prompts.answer(1);
        f.Command1->click();
        // Exactly one message is expected. The assertion also stops the test before an empty list
        // is indexed.
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, "Selected sounding range is not valid.");
        EXPECT_TRUE(f.Label2->isHidden());
        EXPECT_TRUE(f.Command1->isEnabled());
        EXPECT_TRUE(f.Command3->isEnabled());
        EXPECT_FALSE(f.testAttribute(Qt::WA_SetCursor));
        EXPECT_TRUE(platform::Forms::IsLoaded(window));
        platform::Forms::Unload(window);
    }
}

// A run over every sounding of the file shows each sounding's data type, station and WMO
// number in the header boxes as it is loaded; a sounding without a station takes the one typed
// before the run.
TEST_F(ModelSoundingWindowTest, AnAllSoundingsGsdRunShowsEachSoundingsHeaderInTheBoxes) {
    Snd.SoundingDTG2 = "DTG: 2019-02-03 07:00:00";
    Snd.StationID = "oun";
    Snd.WMO_s = "72357";
    Snd.VELTNAME = "three.csv";
    Snd.PresLvl = 3;
    Index.NumVelts = 3;
    Index.SoundingNum = 1;
    const EncoderServices kept = GsdEncoderHooks;
    struct Station {
        const char* id;
        const char* wmo;
        const char* form;
    };
    const Station stations[] = {{"oun", "72357", "CSV"}, {"", "", "CSV"}, {"fwd", "72249", "Radiometric"}};
    // The main window's open of sounding SoundingNum, as far as the header reads it.
    GsdEncoderHooks.OpenSounding = [&stations] {
        // SoundingNum counts from 1 and the array from 0. The run moves SoundingNum before it
        // calls this hook.
        const Station& s = stations[Index.SoundingNum - 1];
        Snd.StationID = s.id;
        Snd.WMO_s = s.wmo;
        Snd.DataForm_s = s.form;
    };
    auto& f = platform::Forms::Load<EncodeGSDForm>("EncodeGSD");
    std::vector<std::string> shown;
    // Notes what the boxes show each time the run lets events through, which the check below
    // expects once per sounding.
    GsdEncoderHooks.DoEvents = [&shown, &f] {
        shown.push_back(f.Text12->text().toStdString() + "|" + f.Text1->text().toStdString() + "|" +
                        f.Text2->text().toStdString());
    };
    bool edited = false;
    GsdEncoderHooks.DataEditor = [&edited](bool) {
        edited = true;
        // Zero tells the run that the text was saved; the next test uses -1 for an editor closed
        // without saving.
        Encoders.EditorCancelled = 0;
    };
    f.Text1->setText("KTLX");
    f.SSOption2->click();
    f.Command1->click();
    EXPECT_TRUE(edited);
    // The identifiers are shown in capitals. The second sounding has no station, so it gets the
    // typed KTLX rather than the OUN before it, and its empty WMO number stays empty. Radiometric
    // data turns the type from VELT to RADIO.
    EXPECT_EQ(shown, (std::vector<std::string>{"VELT|OUN|72357", "VELT|KTLX|", "RADIO|FWD|72249"}));
    // The hooks refer to locals of this test, so they are put back before those go away.
    GsdEncoderHooks = kept;
}

// The data editor closed without saving leaves the GSD window open for another try; Cancel
// then closes it.
TEST_F(ModelSoundingWindowTest, CancelClosesTheGsdWindowLeftOpenByAnUnsavedText) {
    Snd.SoundingDTG2 = "DTG: 2019-02-03 07:00:00";
    Snd.StationID = "oun";
    Snd.VELTNAME = "one.csv";
    Snd.PresLvl = 3;
    Index.NumVelts = 1;
    Index.SoundingNum = 1;
    // Puts the hooks back in its destructor, so that it also happens when the assertion below
    // leaves the test early.
    struct KeptHooks {
        EncoderServices hooks = GsdEncoderHooks;
        ~KeptHooks() { GsdEncoderHooks = hooks; }
    } kept;
    int edited = 0;
    GsdEncoderHooks.DataEditor = [&edited](bool) {
        ++edited;
        Encoders.EditorCancelled = -1;
    };
    auto& f = platform::Forms::Load<EncodeGSDForm>("EncodeGSD");
    f.Command1->click();
    EXPECT_EQ(edited, 1);
    // An assertion, because f is used next and would refer to a closed window if this failed.
    ASSERT_TRUE(platform::Forms::IsLoaded("EncodeGSD"));
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_TRUE(f.Command3->isEnabled());
    f.Command2->click();
    EXPECT_FALSE(platform::Forms::IsLoaded("EncodeGSD"));
}

TEST_F(ModelSoundingWindowTest, TheGsdOptionsModeKeepsTheBatchExportSettings) {
    // This text, present when the window loads, is what opens it in options mode; with an empty
    // one it opens for encoding. The boxes then show the stored batch settings instead of the
    // sounding's header.
    Words.MSG = "from DownloadTimerForm";
    Sys.GSDFileMask_s = "VELT_GSD_@ICAO.txt";
    Sys.GSDEncodeFolder = "/data/gsd/";
    Sys.GSDOptional1_s = "KTLX";
    Sys.GSDOptional2_s = "72357";
    auto& f = platform::Forms::Load<EncodeGSDForm>("EncodeGSD");
    EXPECT_TRUE(f.optionsMode());
    EXPECT_EQ(f.Command1->text().toStdString(), "Save Changes");
    EXPECT_EQ(f.Command2->text().toStdString(), "Close");
    EXPECT_EQ(f.Text5->text().toStdString(), "VELT_GSD_@ICAO.txt");
    EXPECT_EQ(f.Text8->text().toStdString(), "/data/gsd/");
    EXPECT_EQ(f.Text1->text().toStdString(), "KTLX");
    EXPECT_TRUE(f.Text12->isHidden());
    EXPECT_FALSE(f.SSOption1->isEnabled());
    // Empty replacements are stored and the window stays open.
    f.Text1->clear();
    f.Text2->clear();
    // In this mode the button stores the boxes instead of starting a run, and the length check on
    // the station identifier does not stop an empty one.
    f.Command1_Click();
    EXPECT_EQ(Sys.GSDOptional1_s, "");
    EXPECT_EQ(Sys.GSDOptional2_s, "");
    EXPECT_TRUE(platform::Forms::IsLoaded("EncodeGSD"));
    // A mask with a slash is refused; the stored mask stays.
    prompts.answer(1);
    f.Text5->setText("gsd/@ICAO");
    EXPECT_FALSE(f.ValidateMask());
    EXPECT_EQ(prompts.asked().at(0).title, "Bad character found");
    EXPECT_EQ(Sys.GSDFileMask_s, "VELT_GSD_@ICAO.txt");
}

}  // namespace
}  // namespace velt
