// The Soundingram's batch-load dialog offscreen on a fresh configuration folder: the checks of
// its boxes, the image capture rules, and the save with its refusals and the files it writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/settings/SystemConfig.h"
#include "platform/Forms.h"
#include "soundingram/GramBatch.h"
#include "soundingram/GramWindow.h"
#include "soundingram/tests/GramTestSupport.h"
#include "soundingram/ui/SoundingramBatchForm.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/BatchLoadOptions.h"
#include "mainwindow/FileCommands.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"

namespace velt::test {
namespace {

class SoundingramBatchFormTest : public GramTest {
protected:
    void SetUp() override {
        GramTest::SetUp();
        Paths.SettingsWritable = -1;
        Paths.DrivePix = dir.path() + "/";
        GramBatch = {};
        BatchImage = {};
        RegisterSoundingramBatch();
    }
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        GramBatch = {};
        BatchImage = {};
        GramTest::TearDown();
    }
    SoundingramBatch& Open() {
        auto& f = platform::Forms::Load<SoundingramBatch>(kGramBatchName);
        f.show();
        QApplication::processEvents();
        return f;
    }
    static void Type(QLineEdit* box, const std::string& text) {
        box->setText(QString::fromStdString(text));
        emit box->textEdited(box->text());
    }
    std::string Titles() const {
        std::string t;
        for (const auto& q : prompts.asked()) t += q.title + "|";
        return t;
    }
};

TEST_F(SoundingramBatchFormTest, TheBoxesKeepGoodTextAndRefuseBadTextWithTheirMessages) {
    SoundingramBatch& f = Open();
    struct Case {
        const char* box;  // "pattern" or "station"
        const char* typed;
        bool accepted;
        const char* message;  // "" none
        const char* title;
        const char* kept;  // what the box holds afterwards
    };
    const Case cases[] = {
        {"pattern", "*.txt", true, "", "", "*.txt"},
        {"pattern", "*a*b*", false, "No more than 2 asterisks (*) are allowed.", "Wildcard character error", "*a*b*"},
        {"pattern", "file.txt", false, "You must use at least one asterisk (*)", "Search pattern error", "file.txt"},
        {"pattern", "AU?M*", true, "? is not a valid mask character.\r\n\r\nOnly the asterisk (*) is allowed.",
         "Wildcard character error", "AUM*"},
        {"station", "1", true, "", "", "1"},
        {"station", "99998", true, "", "", "99998"},
        {"station", "99999", false, "The WMO number is out of range.\r\n\r\nWMO = 99999", "WMO error ...", "99999"},
        {"station", "12a", false, "The WMO number is out of range.\r\n\r\nWMO = 12a", "WMO error ...", "12a"},
        {"station", "", true, "", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        prompts.clear();
        const bool pattern = std::string(c.box) == "pattern";
        if (*c.message) prompts.answer(1);
        QLineEdit* box = pattern ? f.Loc[1].txtPattern : f.Loc[1].txtWMO;
        Type(box, c.typed);
        const bool accepted = pattern ? f.ValidatePattern(1) : f.ValidateStation(1);
        EXPECT_EQ(accepted, c.accepted);
        if (!pattern && accepted) f.StationLeft(1);
        EXPECT_EQ(box->text().toStdString(), c.kept);
        ASSERT_EQ(prompts.asked().size(), *c.message ? 1u : 0u);
        if (*c.message) {
            EXPECT_EQ(prompts.asked()[0].text, c.message);
            EXPECT_EQ(prompts.asked()[0].title, c.title);
        }
        if (pattern && accepted) {
            EXPECT_EQ(GramBatch.Location(1).GramPattern_s, c.kept);
        }
        if (!pattern && accepted) {
            EXPECT_EQ(GramBatch.Location(1).GramWMO, std::stol(c.kept));
        }
    }
}

TEST_F(SoundingramBatchFormTest, AFreshConfigurationShowsTheImageDefaultsAndTheTokenNameRule) {
    SoundingramBatch& f = Open();
    EXPECT_EQ(f.cboFormat->currentText().toStdString(), "None");
    EXPECT_TRUE(f.optManual->isChecked());
    EXPECT_EQ(BatchImage.ImageTokens, "VELT_@Y@M@D_@H@N");
    for (QWidget* w : {static_cast<QWidget*>(f.txtName), static_cast<QWidget*>(f.cmdPath), static_cast<QWidget*>(f.chkFTP),
                       static_cast<QWidget*>(f.optTokens)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(lines("VELT0.SGB").size(), 12u);
    // PNG with token naming: the template and its type; an edit before the last dot is the
    // template, the type after it is not kept.
    f.cboFormat->setCurrentText("PNG");
    emit f.cboFormat->textActivated("PNG");
    EXPECT_TRUE(f.txtName->isEnabled());
    f.optTokens->click();
    EXPECT_EQ(f.txtName->text().toStdString(), "VELT_@Y@M@D_@H@N.PNG");
    EXPECT_FALSE(f.cmdTokens->isHidden());
    const std::string manual = BatchImage.BatchImageName;
    Type(f.txtName, "SG_@ICAO_@H.PNG");
    EXPECT_EQ(BatchImage.ImageTokens, "SG_@ICAO_@H");
    EXPECT_EQ(BatchImage.BatchImageName, manual);
    EXPECT_EQ(BatchImage.BatchImageType, "PNG");
    // A character a file name cannot hold is refused when the box is left.
    f.optManual->click();
    Type(f.txtName, "a/b");
    prompts.answer(1);
    EXPECT_FALSE(f.ValidateName());
    EXPECT_EQ(prompts.asked().back().title, "Bad character found");
    EXPECT_EQ(prompts.asked().back().text, "The  /  character can not be used in the filename.");
    Type(f.txtName, "Mine");
    EXPECT_TRUE(f.ValidateName());
    EXPECT_EQ(BatchImage.BatchImageName, "Mine");
    f.optAutomatic->click();
    EXPECT_EQ(f.txtName->text().toStdString(), "Names will be system generated and based on the 1st Sounding");
    EXPECT_TRUE(f.cmdTokens->isHidden());
}

// The kind options of a location and the second location's switch.
TEST_F(SoundingramBatchFormTest, TheKindOfALocationSetsItsControlsAndOneSoundingRefusesASecond) {
    SoundingramBatch& f = Open();
    SoundingramBatch::Location& l = f.Loc[1];
    EXPECT_TRUE(l.optPCpath->isChecked());
    EXPECT_EQ(l.cmdBrowse->text().toStdString(), "Locate path . . .");
    EXPECT_FALSE(l.txtPattern->isHidden());
    EXPECT_TRUE(l.cmdURLList->isHidden());
    l.optPC->click();
    EXPECT_EQ(l.cmdBrowse->text().toStdString(), "Locate file . . .");
    EXPECT_TRUE(l.txtPattern->isHidden());
    EXPECT_TRUE(l.lblPattern->isHidden());
    l.optURL->click();
    EXPECT_EQ(l.cmdBrowse->text().toStdString(), "Save data to -->");
    EXPECT_FALSE(l.cmdURLList->isHidden());
    EXPECT_TRUE(l.cmdURLList->isEnabled());
    Type(l.txtLocation, "http://example.org/data.txt");
    EXPECT_EQ(GramBatch.Location(1).GramURL_s, "http://example.org/data.txt");
    EXPECT_EQ(GramBatch.Location(1).GramSource_s, "URL");
    // A file that is not there is refused while the kind is "PC".
    l.optPC->click();
    Type(l.txtLocation, dir.path() + "/none.txt");
    prompts.answer(1);
    EXPECT_FALSE(f.ValidateLocation(1));
    EXPECT_EQ(prompts.asked().back().title, "File location error ...");
    EXPECT_EQ(prompts.asked().back().text,
              dir.path() + "/none.txt is an invalid path.\r\n\r\nBoth the Path and Filename must exist.");

    EXPECT_FALSE(f.Loc[2].txtLocation->isEnabled());
    Gram.GramSoundings = 1;
    prompts.clear();
    prompts.answer(1);
    f.chkCompare2->setChecked(true);
    EXPECT_FALSE(f.chkCompare2->isChecked());
    EXPECT_EQ(GramBatch.GramCompare2, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Sounding # conflict");
    EXPECT_EQ(prompts.asked()[0].text, "Soundingram is only configured for one (1) sounding file.");
    EXPECT_FALSE(f.Loc[2].txtLocation->isEnabled());
    Gram.GramSoundings = 2;
    f.chkCompare2->setChecked(true);
    EXPECT_EQ(GramBatch.GramCompare2, -1);
    EXPECT_TRUE(f.Loc[2].txtLocation->isEnabled());
}

TEST_F(SoundingramBatchFormTest, SaveRefusesWhatTheBatchCannotRunAndWritesTheThreeFilesOtherwise) {
    SoundingramBatch& f = Open();
    const std::string sgb = ReadAll(at("VELT0.SGB")), sdg = ReadAll(at("VELT0Batch.SDG"));
    // Four soundings: refused, nothing written.
    Gram.GramSoundings = 4;
    prompts.answer(1);
    EXPECT_FALSE(f.SaveSettings());
    EXPECT_EQ(prompts.asked().back().title, "2 sounding limit");
    const std::string text = prompts.asked().back().text;
    EXPECT_EQ(text.substr(text.size() - std::string("currently set for 4 soundings.").size()), "currently set for 4 soundings.");
    // One sounding and no location: refused.
    Gram.GramSoundings = 1;
    prompts.answer(1);
    EXPECT_FALSE(f.SaveSettings());
    EXPECT_EQ(prompts.asked().back().title, "Incomplete data ...");
    EXPECT_FALSE(vb::FileExists(at("VELTauto0.SG2")));
    EXPECT_EQ(ReadAll(at("VELT0.SGB")), sgb);
    EXPECT_EQ(ReadAll(at("VELT0Batch.SDG")), sdg);

    // With the format "None" the image name is not tested.
    Type(f.Loc[1].txtLocation, dir.path() + "/");
    Type(f.Loc[1].txtPattern, "AUM*.txt");
    BatchImage.BatchImageName.clear();
    Gram.GramItemCount(1) = 1;
    Gram.GramItems(1, 1) = 1;
    prompts.clear();
    prompts.answer(1);
    EXPECT_TRUE(f.SaveSettings());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, kGramBatchSavedTitle);
    EXPECT_EQ(prompts.asked()[0].text.find("Note:"), std::string::npos);
    EXPECT_TRUE(vb::FileExists(at("VELTauto0.SG2")));
    EXPECT_EQ(lines("VELT0.SGB")[5], "\"\",\"\",\"AUM*.txt\",\"*.*\"");
    EXPECT_EQ(lines("VELT0.SGB")[3], "\"\",\"\",\"" + dir.path() + "/\",\"\"");
    EXPECT_EQ(lines("VELT0Batch.SDG")[2].substr(0, 7), "\"None\",");
    // The frozen analyses are in the batch run's file.
    Gram = {};
    Gram.GramBatchSettings = -1;
    std::string view;
    GetSoundingG(view);
    EXPECT_EQ(Gram.GramItemCount(1), 1);
    EXPECT_EQ(Gram.GramItems(1, 1), 1);
}

// A configuration folder that may not be written: nothing is written and the box says so
// instead of "saved".
TEST_F(SoundingramBatchFormTest, AFolderThatMayNotBeWrittenSavesNothingAndSaysSo) {
    Paths.SettingsWritable = 0;
    SoundingramBatch& f = Open();
    Gram.GramSoundings = 1;
    Type(f.Loc[1].txtLocation, dir.path() + "/");
    prompts.answer(1);
    EXPECT_FALSE(f.SaveSettings());
    ASSERT_EQ(prompts.asked().size(), 1u) << Titles();
    EXPECT_NE(prompts.asked()[0].title, kGramBatchSavedTitle);
    EXPECT_NE(prompts.asked()[0].text.find("not saved"), std::string::npos);
    EXPECT_NE(prompts.asked()[0].text.find(dir.path()), std::string::npos);
    for (const char* file : {"VELTauto0.SG2", "VELT0.SGB", "VELT0Batch.SDG"}) EXPECT_FALSE(vb::FileExists(at(file))) << file;
}

// The buttons that open other windows: the favourite addresses, the folder pickers, the FTP
// logon of the "SGimage" kind and the Program Options on their fourth tab.
TEST_F(SoundingramBatchFormTest, TheButtonsHandTheirChoicesToTheBoxes) {
    SoundingramBatch& f = Open();
    SoundingramBatch::Location& l = f.Loc[1];
    // Favourite addresses: a choice goes into the box, a list closed without one leaves it.
    l.optURL->click();
    std::string listed = "http://example.org/a.txt";
    std::string msgSeen;
    GramBatchWindows.UrlListing = [&] {
        msgSeen = Words.MSG;
        return listed;
    };
    l.cmdURLList->click();
    EXPECT_EQ(msgSeen, "Exporting");
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(l.txtLocation->text().toStdString(), listed);
    listed.clear();
    l.cmdURLList->click();
    EXPECT_EQ(l.txtLocation->text().toStdString(), "http://example.org/a.txt");
    GramBatchWindows.UrlListing = nullptr;
    // The download folder, with its doubled final separator reduced.
    prompts.answerFolder(dir.path() + "/down//");
    l.cmdBrowse->click();
    EXPECT_EQ(prompts.asked().back().text, "Identify Data Folder");
    EXPECT_EQ(GramBatch.Location(1).GramSaveDir_s, dir.path() + "/down/");
    EXPECT_EQ(GramBatch.DriveDownload, dir.path() + "/down/");
    EXPECT_EQ(l.lblPattern->text().toStdString(), dir.path() + "/down/");
    // The data path; a cancelled picker keeps the folder.
    l.optPCpath->click();
    prompts.answerFolder(dir.path() + "/data/");
    l.cmdBrowse->click();
    EXPECT_EQ(prompts.asked().back().text, "Identify Data Path");
    EXPECT_EQ(GramBatch.Location(1).GramPath_s, dir.path() + "/data/");
    prompts.answerFolder(std::nullopt);
    l.cmdBrowse->click();
    EXPECT_EQ(GramBatch.Location(1).GramPath_s, dir.path() + "/data/");
    // The FTP logon of the Soundingram's picture.
    std::string kind;
    BatchLoadWindows.FtpSettings = [&](const std::string& k) { kind = k; };
    f.cboFormat->setCurrentText("PNG");
    emit f.cboFormat->textActivated("PNG");
    f.cmdFTP->click();
    EXPECT_EQ(kind, "SGimage");
    BatchLoadWindows.FtpSettings = nullptr;
    // The Program Options on their fourth tab; the upper limit is the same afterwards.
    Cfg.MBLimit = 250;
    int shown = 0;
    CommandWindows.Config = [&] {
        ++shown;
        EXPECT_EQ(FileCmd.ConfigTab, 3);
        Cfg.MBLimit = 100;
    };
    prompts.answer(1);
    f.cmdConfig->click();
    CommandWindows.Config = nullptr;
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(Cfg.MBLimit, 250);
    EXPECT_EQ(prompts.asked().back().title, "Click Ok to continue");
    EXPECT_EQ(prompts.asked().back().text,
              "Configure up to 8 batch command options using the 'Configuration Options' panel's 'System Configuration' "
              "tab.\r\n\r\nFor example:  VELT.EXE Soundingram,Config2");
    // Esc closes the dialog, which gives up the unsaved picture settings.
    int esc = 27;
    f.Form_KeyDown(esc, 0);
    EXPECT_FALSE(platform::Forms::IsLoaded(kGramBatchName));
    EXPECT_EQ(BatchImage.BatchImageType, "None");
}

}  // namespace
}  // namespace velt::test
