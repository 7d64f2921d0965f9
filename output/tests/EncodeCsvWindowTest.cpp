/*
 * Loads the CSV encoding window by name under scripted prompts and checks what it shows, refuses
 * and stores. Each test fills the shared globals before the load, because the first checks expect
 * the boxes to reflect them already. Edits then go through the controls, and results are read back
 * from Sys or from the recorded prompts.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/EncodeCsvRun.h"
#include "output/ui/EncodeCSVForm.h"
#include "platform/Prompts.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

class EncodeCsvWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        RegisterEncoderWindows();
    }
    void TearDown() override {
        platform::Forms::Unload("EncodeCSV");
        // An answer that was queued but never asked for fails the test, so a refusal that stops
        // prompting is noticed.
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    // Runs before and after each test, since these globals outlive the fixture and would carry one
    // test's settings into the next.
    static void Reset() {
        Words = {};
        Modes = {};
        Sys = {};
        Snd = {};
        Index = {};
        Coded = {};
        CsvRun = {};
        Encoders = {};
    }
    platform::ScriptedPrompts prompts;
    // Declared after prompts, which it refers to, so it is also destroyed first.
    platform::ScopedPrompts scope{prompts};
};

TEST_F(EncodeCsvWindowTest, TheBatchWindowsOptionsModeShowsTheExportSettings) {
    // With both words empty, as in the next test, the same load gives the encoding mode.
    Words.MSG = "from DownloadTimerForm";
    Words.OtherMSG = "Automerge";
    Sys.CSVFileMask_s = "VELT_@ICAO.csv";
    Sys.CSVEncodeFolder = "/data/csv/";
    auto& f = platform::Forms::Load<EncodeCSVForm>("EncodeCSV");
    EXPECT_TRUE(f.setupMode());
    EXPECT_EQ(f.Command1->text().toStdString(), "Save Changes");
    EXPECT_EQ(f.Command2->text().toStdString(), "Close");
    EXPECT_EQ(f.Text5->text().toStdString(), "VELT_@ICAO.csv");
    EXPECT_EQ(f.Text8->text().toStdString(), "/data/csv/");
    EXPECT_FALSE(f.SSOption2->isEnabled());
    EXPECT_FALSE(f.SSCheck4->isHidden());
    // A mask with a slash is refused and the stored mask stays.
    prompts.answer(1);
    f.Text5->setText("csv/@ICAO");
    EXPECT_FALSE(f.ValidateBox(f.Text5));
    EXPECT_EQ(prompts.asked().at(0).title, "Bad character found");
    EXPECT_EQ(Sys.CSVFileMask_s, "VELT_@ICAO.csv");
    // Stored as soon as the text changes, with neither ValidateBox nor the save button involved.
    f.Text1->setText("first");
    EXPECT_EQ(Sys.CSVInfoLine1_s, "first");
}

TEST_F(EncodeCsvWindowTest, ARefusedRangeKeepsTheWindowOpen) {
    Index.NumVelts = 5;
    Index.SoundingNum = 2;
    // The name returns as the title of the refusal below.
    Snd.VELTNAME = "five.csv";
    Snd.DataForm_s = "CSV";
    auto& f = platform::Forms::Load<EncodeCSVForm>("EncodeCSV");
    EXPECT_FALSE(f.setupMode());
    EXPECT_EQ(f.Command1->text().toStdString(), "ENCODE SOUNDING DATA");
    EXPECT_FALSE(f.SSFrame1->isHidden());
    EXPECT_TRUE(f.SSFrame7->isHidden());
    EXPECT_EQ(f.Text3->text().toStdString(), "2");
    f.SSOption5->click();
    EXPECT_EQ(Sys.SoundingRangeOption, -1);
    // Both numbers lie within the five soundings; the case here is a start equal to the end.
    f.Text3->setText("3");
    f.Text4->setText("3");
    prompts.answer(1);
    f.Command1_Click();
    EXPECT_EQ(prompts.asked().at(0).text, "Selected sounding range is not valid.");
    EXPECT_EQ(prompts.asked().at(0).title, "five.csv");
    EXPECT_TRUE(platform::Forms::IsLoaded("EncodeCSV"));
    EXPECT_TRUE(f.Command1->isEnabled());
}

TEST_F(EncodeCsvWindowTest, CodedMessagesAskForTheirDateAndTime) {
    Snd.DataForm_s = "CODED";
    Coded.ObsDay = 22;
    Coded.ObsHour = 12;
    auto& f = platform::Forms::Load<EncodeCSVForm>("EncodeCSV");
    EXPECT_TRUE(f.SSFrame1->isHidden());
    EXPECT_FALSE(f.SSFrame7->isHidden());
    EXPECT_EQ(f.Text9->text().toStdString(), "22");
    EXPECT_EQ(f.Text10->text().toStdString(), "12");
    // A coded message is dated by its day-hour group alone: on the hour, whatever the clock says.
    EXPECT_EQ(f.Text11->text().toStdString(), "0");
    EXPECT_TRUE(f.SSCheck5->isChecked());
    prompts.answer(1);
    // 13 is the first value past the last month.
    f.Text7->setText("13");
    EXPECT_FALSE(f.ValidateBox(f.Text7));
    EXPECT_EQ(prompts.asked().at(0).text, "Correct the Month value.");
    EXPECT_EQ(prompts.asked().at(0).title, "Date/Time error");
    f.SSCheck5->setChecked(false);
    EXPECT_EQ(Sys.CSVAddDTG_s, "NO");
    EXPECT_FALSE(f.Text6->isEnabled());
}

}  // namespace
}  // namespace velt
