// The Batch & Timer window and the download notice, offscreen, on settings files of a scratch
// configuration folder. The scripted prompts fail a test on any box it did not expect.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <filesystem>

#include "automation/batch/BatchConfig.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/InternetState.h"
#include "automation/ui/BatchWindowsInstall.h"
#include "automation/ui/DownloadNotice.h"
#include "automation/ui/DownloadTimerForm.h"
#include "core/ProgramState.h"
#include "core/settings/PasswordFile.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/MainWindowState.h"
#include "output/ui/DataDumpForm.h"
#include "output/ui/ExportListForm.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

class TimerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        fs::create_directories(dir.file("cfg"));
        fs::create_directories(dir.file("data"));
        Paths.DriveConfigs = Paths.DriveUser = dir.file("cfg") + "/";
        Paths.DriveP = Paths.DriveAllUsers = dir.path() + "/";
        RegisterBatchWindows();
        // The settings the window shows, written as the program writes them.
        Sys.DownloadLocation_s = "PCpath";
        Sys.DownloadNamePCpath_s = dir.file("data") + "/";
        Sys.WildCardMask_s = "gts*";
        Sys.StartMode_s = "Timer";
        Sys.DownloadTimeBase = 14 * 60 + 30;
        Sys.DownloadHours = 2;
        Sys.DownloadMinutes = 15;
        Sys.DownloadWMO = 74004;
        Sys.Continuous = -1;
        Sys.DownloadDisplay_s = "Severe";
        Sys.AutoMergePath1_s = dir.file("t") + "/";
        Sys.AutoMergePath2_s = dir.file("w") + "/";
        SaveSystem();
        // Read once, as the program leaves it: the reader fills the folders it finds unset.
        GetSystem();
        TimerForm.SearchPattern1 = "t*";
        TimerForm.SearchPattern2 = "w*";
        SaveBatchConfig();
        Sys = {};
        TimerForm = {};
    }
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        // The windows' links as the test found them: a test's own (a Custom View said to be
        // loaded, counters of its own) must not reach the next test.
        BatchWindows = keptWindows;
        Reset();
    }
    BatchWindowSet keptWindows = BatchWindows;
    static void Reset() {
        Sys = {};
        Paths = {};
        Words = {};
        Modes = {};
        Batch = {};
        TimerForm = {};
        MainWin = {};
        PathSys = {};
        StartPassword = {};
        EmailTested = 0;
        Pgm.AlertOption1 = 0;
    }
    DownloadTimerForm& Open() {
        auto& w = platform::Forms::Load<DownloadTimerForm>("DownloadTimerForm");
        platform::Forms::Show("DownloadTimerForm");
        QApplication::processEvents();
        return w;
    }
    std::string Sys0() const { return test::ReadAll(dir.file("cfg/VELT0.SYS")); }
    std::string Dtf0() const { return test::ReadAll(dir.file("cfg/VELT0.DTF")); }
    // The one box asked since the last call.
    std::string Asked() {
        std::string text = prompts.asked().empty() ? std::string() : prompts.asked().back().text;
        prompts.clear();
        return text;
    }

    // The export configuration button pressed with seven soundings listed, in the advanced and
    // then the standard export mode; the count must come back each time.
    static void PressExportInBothModes(DownloadTimerForm& w) {
        const std::string keptMode = Pgm.ExportMode;
        Index.NumVelts = 7;
        Pgm.ExportMode = "Advanced";
        w.SSCommand7->click();
        EXPECT_EQ(Index.NumVelts, 7);
        Pgm.ExportMode = "Standard";
        w.SSCommand7->click();
        EXPECT_EQ(Index.NumVelts, 7);
        Index.NumVelts = 0;
        Pgm.ExportMode = keptMode;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

std::string T(const QLineEdit* e) { return e->text().toStdString(); }

TEST_F(TimerWindowTest, ShowsTheStoredSettingsAndEscClosesWithoutSaving) {
    const std::string sys = Sys0(), dtf = Dtf0();
    ASSERT_FALSE(sys.empty());
    DownloadTimerForm& w = Open();
    EXPECT_EQ(w.windowTitle().toStdString(), "  Batch & Timer Processing Options");
    EXPECT_TRUE(w.SSOption14->isChecked());
    EXPECT_EQ(T(w.Text1), dir.file("data") + "/");
    EXPECT_EQ(T(w.Text9), "gts*");
    EXPECT_TRUE(w.SSOption10->isChecked());
    EXPECT_EQ(T(w.Text3), "1430");
    EXPECT_EQ(T(w.Text4), "02");
    EXPECT_EQ(T(w.Text5), "15");
    EXPECT_TRUE(w.SSCheck2->isChecked());
    EXPECT_EQ(T(w.Text2), "74004");
    EXPECT_TRUE(w.SSOption5->isChecked());
    EXPECT_EQ(T(w.Text12), "t*");
    EXPECT_EQ(T(w.Text13), "w*");
    EXPECT_EQ(T(w.Text10), dir.file("t") + "/");
    EXPECT_EQ(w.SSCommand1->text().toStdString(), "Start Timer");

    // Edits, then Esc: nothing is written.
    w.Text4->setText("07");
    EXPECT_TRUE(w.LeaveText4());
    int esc = 27;
    w.Form_KeyPress(esc);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("DownloadTimerForm"));
    EXPECT_EQ(Sys0(), sys);
    EXPECT_EQ(Dtf0(), dtf);
}

TEST_F(TimerWindowTest, RefusesBadEntriesWithTheirMessages) {
    DownloadTimerForm& w = Open();
    w.Text3->setText("0000");
    EXPECT_TRUE(w.LeaveText3());
    EXPECT_EQ(Sys.DownloadTimeBase, 870);  // kept
    prompts.answer(platform::answer::OK);
    w.Text3->setText("2400");
    EXPECT_FALSE(w.LeaveText3());
    EXPECT_EQ(Asked(), "Example time = 1430");

    for (const char* h : {"0", "99"}) {
        w.Text4->setText(h);
        EXPECT_TRUE(w.LeaveText4()) << h;
    }
    for (const char* m : {"0", "60"}) {
        prompts.answer(platform::answer::OK);
        w.Text5->setText(m);
        EXPECT_FALSE(w.LeaveText5()) << m;
        EXPECT_EQ(Asked(), "Values can only be between 1 and 59");
    }

    // A typed "?" goes at once; three asterisks are refused on leaving.
    prompts.answer(platform::answer::OK);
    w.Text9->setText("gts?");
    w.Text9_Change();
    EXPECT_EQ(T(w.Text9), "gts");
    EXPECT_EQ(Asked(), "? is not a valid mask character.\r\n\r\nOnly the asterisk (*) is allowed.");
    prompts.answer(platform::answer::OK);
    w.Text9->setText("*a*b*");
    EXPECT_FALSE(w.LeaveText9());
    EXPECT_EQ(Asked(), "No more than 2 asterisks (*) are allowed.");

    for (const char* wmo : {"00000", "99999"}) {
        prompts.answer(platform::answer::OK);
        w.Text2->setText(wmo);
        EXPECT_FALSE(w.LeaveText2()) << wmo;
        EXPECT_EQ(Asked(), "The WMO number is out of range.");
    }
    w.Text2->setText("12345");
    EXPECT_TRUE(w.LeaveText2());
    EXPECT_EQ(Sys.DownloadWMO, 12345);

    w.Option6->setChecked(true);
    prompts.answer(platform::answer::OK);
    w.Text7->setText("VELT/@Y.JPG");
    EXPECT_FALSE(w.LeaveText7());
    EXPECT_EQ(prompts.asked().back().title, "Bad character found");
    prompts.clear();
}

TEST_F(TimerWindowTest, StartButtonChecks) {
    DownloadTimerForm& w = Open();
    // Merge with equal paths and patterns.
    w.Option5->setChecked(true);
    w.Text11->setText(w.Text10->text());
    w.Text13->setText("t*");
    EXPECT_TRUE(w.LeaveMergePattern(2));
    prompts.answer(platform::answer::OK);
    w.SSCommand1_Click();
    EXPECT_EQ(prompts.asked().back().title, "Duplicate data/search paths");
    prompts.clear();
    EXPECT_FALSE(Modes.TimerActive);

    // Special options with an Internet address: back to the first tab, refused.
    w.Option3->setChecked(true);
    w.SSOption3->setChecked(true);
    Sys.SpecialOptions = -1;
    w.Text1->setText("http://127.0.0.1/x");
    w.SSTab1->setCurrentIndex(2);
    prompts.answer(platform::answer::OK);
    w.SSCommand1_Click();
    EXPECT_EQ(prompts.asked().back().title, "File Location error");
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    prompts.clear();
}

// The window is refused only while the path file locks it and a settings password is set.
TEST_F(TimerWindowTest, LockedWhileAPasswordIsSet) {
    struct Case {
        int16_t lock;
        bool passwordSet;
        bool refused;
    };
    for (const Case& c : {Case{-1, true, true}, Case{-1, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE(std::to_string(c.lock) + (c.passwordSet ? " set" : " none"));
        DownloadTimerForm& w = Open();
        prompts.clear();
        services.requests.clear();
        PathSys.ProtectBatchTimer = c.lock;
        StartPassword.PasswordSet = c.passwordSet;
        if (c.refused) prompts.answer(platform::answer::OK);
        w.Form_Activate();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(platform::Forms::IsLoaded("DownloadTimerForm"), !c.refused);
        if (c.refused) {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].title, "Restricted access");
            EXPECT_EQ(prompts.asked()[0].text, "See your VELT Program manager for assistance.");
            EXPECT_EQ(services.requests, std::vector<std::string>{"Beep"});
        } else {
            EXPECT_TRUE(prompts.asked().empty());
        }
        StartPassword = {};
        PathSys = {};
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
    }
}

TEST_F(TimerWindowTest, RestoringTheMinimisedTimerWindowPausesIt) {
    DownloadTimerForm& w = Open();
    SetDownloadTimerActive(true);
    TimerForm.Timer1Enabled = -1;
    w.setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    w.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    w.Form_Resize();
    EXPECT_EQ(w.SSCommand1->text().toStdString(), "Resume Timer");
    EXPECT_EQ(Modes.TimerActive, 0);
    EXPECT_EQ(TimerForm.Timer1Enabled, 0);
}

// The group titles, notes and tips that say what each group of the tabs is for.
TEST_F(TimerWindowTest, TheTabsNameTheirGroupsAndExplainTheirChoices) {
    DownloadTimerForm& w = Open();
    auto caption = [&w](const char* name) -> std::string {
        if (auto* g = w.findChild<QGroupBox*>(name)) return g->title().toStdString();
        if (auto* l = w.findChild<QLabel*>(name)) return l->text().toStdString();
        return "(no control " + std::string(name) + ")";
    };
    const std::pair<const char*, const char*> captions[] = {
        {"Frame1", "Start Mode"},
        {"Frame3", "Download Times"},
        {"Frame2", "File Location"},
        {"SSFrame1", "  If datafile contains multiple soundings . . .  "},
        {"SSFrame3", " Data options"},
        {"SSFrame2", "  Diagram options  "},
        {"SSFrame7", "Time-Series Data Options"},
        {"SSFrame4_0", " Export data"},
        {"SSFrame5", "Encode data"},
        {"SSFrame8", "Email Alerts"},
        {"SSFrame6", "Encoding format"},
        {"Label15_0", "Data merged: Temperature & Humidity, Ozone, Vapor Density, Liquid Water, and Omega."},
        {"Label15_1", "Data merged: Wind direction & speed, plus vertical (W) wind speed."},
        {"Label15_2", "Station elevation and coordinates will be used for the composite sounding."},
        {"Label16_0", "Maintains temperature and wind data intervals."},
        {"Label16_1", "Only encodes temperature & wind data."},
        {"Label16_4", "Only encodes temperature & wind data."},
        {"Label16_3", "Path\\Name information is created using the above CSV and WMO configuration buttons."},
    };
    for (const auto& [name, text] : captions) EXPECT_EQ(caption(name), text) << name;
    EXPECT_NE(caption("Label7").find("For each path, VELT selects the latest file found."), std::string::npos);
    const std::pair<QWidget*, const char*> tips[] = {
        {w.SSOption5, "Severe Weather Diagram"},
        {w.SSOption20, "This diagram can not be printed"},
        {w.Option2, "The filename will be sequentially numbered"},
        {w.Option7_1, "Creates one consolidated file containing all soundings"},
        {w.Option7_0, "Creates individual sounding files"},
    };
    for (const auto& [control, tip] : tips) EXPECT_EQ(control->toolTip().toStdString(), tip) << tip;
}

TEST_F(TimerWindowTest, ProcessingAndMergeTabs) {
    DownloadTimerForm& w = Open();
    // E-mail alerts before the alerts are activated: refused, unticked.
    prompts.answer(platform::answer::OK);
    w.SSCheck21->click();
    EXPECT_FALSE(w.SSCheck21->isChecked());
    EXPECT_EQ(Sys.EmailOnAlert, 0);
    EXPECT_EQ(prompts.asked().back().title, "Configuration notice");
    prompts.clear();

    // The Soundingram while merging: the merge goes back to "Recent", the tab is not used.
    // Without saved toolbar analysis options the window says so (Label19).
    w.Option5->setChecked(true);
    bool saved = false;
    BatchWindows.SoundingramSavedOptions = [&saved] { return saved; };
    w.SSOption21->setChecked(true);
    EXPECT_EQ(Sys.DownloadTypeMode_s, "Recent");
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_EQ(w.SSTab1->tabText(3).toStdString(), "not used");
    EXPECT_FALSE(w.Label19->isHidden());
    w.SSOption1->setChecked(true);
    EXPECT_TRUE(w.Label19->isHidden());
    saved = true;
    w.SSOption21->setChecked(true);
    EXPECT_TRUE(w.Label19->isHidden());
    prompts.clear();

    // Custom: its note shows, printing goes back to display.
    w.SSOption12->setChecked(true);
    w.SSOption20->setChecked(true);
    EXPECT_FALSE(w.Label18->isHidden());
    EXPECT_TRUE(w.SSOption11->isChecked());
    EXPECT_FALSE(w.SSOption12->isEnabled());
    w.SSOption5->setChecked(true);
    EXPECT_TRUE(w.Label18->isHidden());

    // Test path on a folder of three matching files.
    fs::create_directories(dir.file("t"));
    for (const char* f : {"t1.txt", "t2.txt", "t3.txt", "other.txt"}) dir.write(std::string("t/") + f, "x");
    prompts.answer(platform::answer::OK);
    w.SSCommand19_Click(0);
    EXPECT_EQ(Asked(), "Files found = 3");
    EXPECT_EQ(Sys.DownloadTypeMode_s, "Recent");
    BatchWindows.SoundingramSavedOptions = nullptr;
}

TEST_F(TimerWindowTest, DataFileKindPicksAndChecksItsFile) {
    DownloadTimerForm& w = Open();
    dir.write("data/gts1.txt", "x");
    const std::string file = dir.file("data/gts1.txt"), missing = dir.file("data/none.txt");

    // Folder kind: a cancelled browser keeps the folder, a doubled separator loses one.
    const std::string start = T(w.Text1);
    prompts.answerFolder(std::nullopt);
    w.SSCommand2->click();
    EXPECT_EQ(T(w.Text1), start);
    prompts.answerFolder(dir.file("t") + "//");
    w.SSCommand2->click();
    EXPECT_EQ(T(w.Text1), dir.file("t") + "/");
    EXPECT_EQ(Sys.DownloadNamePCpath_s, dir.file("t") + "/");
    w.Text1->setText(QString::fromStdString(missing));
    EXPECT_TRUE(w.LeaveText1());  // only a file is checked
    prompts.clear();

    // File kind: the picker's file goes into the box and the run's file name.
    w.SSOption4->setChecked(true);
    prompts.answerFiles({file});
    w.SSCommand2->click();
    EXPECT_EQ(T(w.Text1), file);
    EXPECT_EQ(Sys.DownloadNamePC_s, file);
    EXPECT_EQ(Batch.DownloadFilename_s, file);
    prompts.answerFiles({});
    w.SSCommand2->click();
    EXPECT_EQ(T(w.Text1), file);  // cancelled: kept
    EXPECT_TRUE(w.LeaveText1());
    w.Text1->setText("");
    EXPECT_TRUE(w.LeaveText1());
    prompts.clear();
    prompts.answer(platform::answer::OK);
    w.Text1->setText(QString::fromStdString(missing));
    EXPECT_FALSE(w.LeaveText1());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, missing + " is an invalid path.\r\n\r\nBoth the Path and Filename must exist.");
    EXPECT_EQ(prompts.asked()[0].title, "File location error ...");
    prompts.clear();
}

TEST_F(TimerWindowTest, ExportTabChoicesAndButtons) {
    DownloadTimerForm& w = Open();
    // The encoded-file FTP box: the netCDF box counts netCDF, the other three count GSD
    // instead, so unticking WMO beside a lone netCDF greys it out.
    struct Step { QCheckBox* box; bool enabledAfter; };
    const Step steps[] = {{w.SSCheck19, true}, {w.SSCheck10, true}, {w.SSCheck10, false},
                          {w.SSCheck8, true},  {w.SSCheck8, false}, {w.SSCheck11, true}};
    int n = 0;
    for (const Step& st : steps) {
        st.box->click();
        EXPECT_EQ(w.SSCheck16->isEnabled(), st.enabledAfter) << "step " << n;
        EXPECT_EQ(w.findChild<QPushButton*>("SSCommand16")->isEnabled(), st.enabledAfter) << "step " << n;
        ++n;
    }
    EXPECT_EQ(TimerForm.DownloadEncodeNetCDF_TF, -1);

    // The export file-name choices follow the export box and store their words.
    w.SSCheck7->setChecked(false);
    EXPECT_FALSE(w.SSOption22[2]->isEnabled());
    w.SSCheck7->setChecked(true);
    EXPECT_TRUE(w.SSOption22[2]->isEnabled());
    const char* words[4] = {"same", "increment", "appendDate", "appendDTG"};
    for (int i : {3, 2, 1, 0}) {
        w.SSOption22[i]->click();
        EXPECT_EQ(Sys.DownloadDumpFileMode_s, words[i]);
    }
    EXPECT_TRUE(prompts.asked().empty());  // continuous downloads are on: no notice
    w.SSCheck2->setChecked(false);
    prompts.answer(platform::answer::OK);
    w.SSOption22[1]->click();
    EXPECT_EQ(Sys.DownloadDumpFileMode_s, "increment");
    EXPECT_EQ(prompts.asked().back().title, "Numerically increment filenames ...");
    prompts.clear();

    // The export configuration window: the advanced one sees NumVelts -1, the classic one 0,
    // and the count comes back.
    std::vector<std::string> opened;
    BatchWindows.AdvancedExportWindow = [&] { opened.push_back("advanced " + std::to_string(Index.NumVelts)); };
    BatchWindows.ClassicExportWindow = [&] { opened.push_back("classic " + std::to_string(Index.NumVelts)); };
    PressExportInBothModes(w);
    EXPECT_EQ(opened, (std::vector<std::string>{"advanced -1", "classic 0"}));

    // The netCDF button opens the encoder window in its timer mode.
    std::string word;
    BatchWindows.NetCdfEncoderWindow = [&] { word = Words.MSG; };
    w.SSCommand21->click();
    BatchWindows.NetCdfEncoderWindow = nullptr;
    EXPECT_EQ(word, "from DownloadTimerForm");

    // The special options' information: five paragraphs, the batch line last.
    prompts.answer(platform::answer::OK);
    w.SSCommand22->click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    const std::string info = prompts.asked()[0].text;
    EXPECT_EQ(prompts.asked()[0].title, "Processing information");
    EXPECT_EQ(info.rfind("Activates special data processing functions.  It requires", 0), 0u);
    EXPECT_NE(info.find("separate comparisons with the 1hr"), std::string::npos);
    size_t breaks = 0;
    for (size_t at = info.find("\r\n\r\n"); at != std::string::npos; at = info.find("\r\n\r\n", at + 4)) ++breaks;
    EXPECT_EQ(breaks, 4u);
    EXPECT_TRUE(info.ends_with("\r\n\r\nC:\\Program Files\\VELT Program\\VELT.EXE start-timer"));
    prompts.clear();
}

TEST_F(TimerWindowTest, SetControlsTakesTheExportWordAndTheCustomViewsCrossSection) {
    // The window reads the settings file: the test's settings go there first.
    auto saved = [](auto change) {
        GetSystem();
        change();
        SaveSystem();
        Sys = {};
    };
    saved([] { Sys.DownloadDumpFileMode_s = "appendDTG"; });
    {
        DownloadTimerForm& w = Open();
        EXPECT_TRUE(w.SSOption22[3]->isChecked());
        EXPECT_EQ(w.findChild<QLabel*>("Label20_0")->text().toStdString(), "Export mode = " + Pgm.ExportMode);
        platform::Forms::Unload("DownloadTimerForm");
        QApplication::processEvents();
    }
    // An unknown word selects none; cross-section data in the Custom View keeps only what a
    // section can use.
    saved([] {
        Sys.DownloadDumpFileMode_s = "other";
        Sys.DownloadEncodeCSV_TF = -1;
    });
    const auto keptCustomView = BatchWindows.CustomViewLoaded;
    BatchWindows.CustomViewLoaded = [] { return true; };
    Batch.CustomBatchKind_s = "CrossData";
    DownloadTimerForm& w = Open();
    for (QRadioButton* b : w.SSOption22) EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(w.SSOption20->isChecked());
    EXPECT_EQ(Sys.DownloadDisplay_s, "Custom");
    EXPECT_TRUE(w.SSOption8->isChecked());
    for (QWidget* off : {static_cast<QWidget*>(w.SSOption7), static_cast<QWidget*>(w.SSOption1),
                         static_cast<QWidget*>(w.SSCheck11), static_cast<QWidget*>(w.SSCheck7)})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_FALSE(w.SSCheck11->isChecked());
    EXPECT_EQ(Sys.DownloadEncodeCSV_TF, 0);
    BatchWindows.CustomViewLoaded = keptCustomView;
}

// The export button opens the export windows the program installs, each modal, and the count
// comes back: the advanced export list in its configuration mode (the sounding frame hidden,
// OK an Exit), the classic export window with no soundings.
TEST_F(TimerWindowTest, TheExportButtonOpensTheProgramsExportWindows) {
    RegisterDataDumpWindow();
    DownloadTimerForm& w = Open();
    std::vector<std::string> shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        auto* f = qobject_cast<platform::Form*>(QApplication::activeModalWidget());
        if (!f) return;
        if (auto* list = dynamic_cast<ExportListForm*>(f))
            shown.push_back(f->name() + " " + list->SSCommand1->text().toStdString() +
                            (list->SSFrame2_0->isHidden() ? ", no soundings frame" : ""));
        else
            shown.push_back(f->name() + " " + std::to_string(Index.NumVelts));
        f->Unload();
    });
    watch.start(10);
    PressExportInBothModes(w);
    EXPECT_EQ(shown, (std::vector<std::string>{"ExportList Exit, no soundings frame", "DataDump 0"}));
}

// The URL listing as the address picker: it records the word it was opened with and leaves an
// address in C$ (or none when it was closed without a choice), then closes itself.
struct ListingPicker : platform::Form {
    static inline std::string openedWith, address;
    ListingPicker() : platform::Form("DownloadForm") {}
    void Form_Load() override {
        openedWith = Words.MSG;
        if (!address.empty()) Net.C_s = address;
        QTimer::singleShot(0, this, [this] { Unload(); });
    }
};

TEST_F(TimerWindowTest, AddressFromTheUrlListingAndNoSoundingramQuestionInAStartTimerStart) {
    DownloadTimerForm& w = Open();
    platform::Forms::Register<ListingPicker>("DownloadForm");
    w.SSOption3->setChecked(true);
    w.Text1->setText("http://kept.example/a.txt");
    Net.C_s = "http://stale.example/old.txt";
    ListingPicker::address.clear();
    w.SSCommand4->click();
    EXPECT_EQ(ListingPicker::openedWith, "Exporting");
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(T(w.Text1), "http://kept.example/a.txt");  // closed without a choice
    ListingPicker::address = "http://127.0.0.1/@Y@.txt";
    w.SSCommand4->click();
    EXPECT_EQ(T(w.Text1), "http://127.0.0.1/@Y@.txt");
    EXPECT_EQ(Sys.DownloadNameURL_s, "http://127.0.0.1/@Y@.txt");
    platform::Forms::Unload("DownloadTimerForm");
    QApplication::processEvents();

    // A START-TIMER start opens the window on a Soundingram display: nobody is there to answer.
    GetSystem();
    Sys.DownloadDisplay_s = "Soundingram";
    SaveSystem();
    Sys = {};
    Batch.BatchLaunchTF = -1;
    BatchWindows.SoundingramSavedOptions = [] { return true; };
    DownloadTimerForm& again = Open();
    EXPECT_TRUE(again.SSOption21->isChecked());
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(again.Label19->isHidden());
    BatchWindows.SoundingramSavedOptions = nullptr;
}

// The address listing belongs to the Internet kind: under a file or folder kind a chosen
// address would be stored as the file's or folder's name.
TEST_F(TimerWindowTest, TheUrlListingButtonIsOfferedOnlyForTheInternetKind) {
    DownloadTimerForm& w = Open();
    EXPECT_TRUE(w.SSOption14->isChecked());
    EXPECT_TRUE(w.SSCommand4->isHidden());
    EXPECT_FALSE(w.SSCommand4->isEnabled());
    struct Case {
        QRadioButton* kind;
        bool offered;
    };
    for (const Case& c : {Case{w.SSOption3, true}, Case{w.SSOption4, false}, Case{w.SSOption3, true},
                          Case{w.SSOption14, false}}) {
        c.kind->setChecked(true);
        EXPECT_EQ(!w.SSCommand4->isHidden(), c.offered) << Sys.DownloadLocation_s;
        EXPECT_EQ(w.SSCommand4->isEnabled(), c.offered) << Sys.DownloadLocation_s;
    }
}

// A download folder that has gone is replaced by the data folder when the window opens, and
// the Internet kind shows the folder the download will go to; one that exists is kept.
TEST_F(TimerWindowTest, AGoneDownloadFolderGivesWayToTheDataFolder) {
    fs::create_directories(dir.file("saved"));
    struct Case {
        std::string folder;
        bool gone;
    };
    for (const Case& c : {Case{dir.file("gone") + "/", true}, Case{dir.file("saved") + "/", false}}) {
        GetSystem();
        Sys.DownloadLocation_s = "URL";
        Sys.DriveBatchData = c.folder;
        SaveSystem();
        Sys = {};
        DownloadTimerForm& w = Open();
        ASSERT_TRUE(w.SSOption3->isChecked());
        ASSERT_FALSE(Paths.DriveD.empty());
        const std::string shown = c.gone ? Paths.DriveD : c.folder;
        EXPECT_EQ(Sys.DriveBatchData, shown) << c.folder;
        EXPECT_EQ(w.Label8->text().toStdString(), shown) << c.folder;
        EXPECT_TRUE(fs::is_directory(Sys.DriveBatchData)) << Sys.DriveBatchData;
        platform::Forms::Unload("DownloadTimerForm");
        QApplication::processEvents();
    }
}

// "Download only" processes no sounding: the sounding, diagram and data choices go away while
// it is ticked and come back when it is unticked.
TEST_F(TimerWindowTest, DownloadOnlyPutsTheProcessingChoicesAway) {
    DownloadTimerForm& w = Open();
    w.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    QWidget* frames[] = {w.findChild<QWidget*>("SSFrame1"), w.findChild<QWidget*>("SSFrame2"), w.SSFrame3};
    for (QWidget* f : frames) ASSERT_NE(f, nullptr);
    for (const bool only : {true, false, true}) {
        w.SScheck4->setChecked(only);
        for (QWidget* f : frames) EXPECT_EQ(f->isHidden(), only) << f->objectName().toStdString() << " " << only;
    }
}

// The special options fix what their run needs: the sounding taken, the CSV layout, the
// diagram's fate and its naming, the beeping. Unticked, each control comes back as its own
// choices leave it (the WMO number only for one sounding of a file, the CSV layout only with
// CSV files).
TEST_F(TimerWindowTest, SpecialOptionsHoldTheirChoicesAndGiveThemBackAsTheyWere) {
    DownloadTimerForm& w = Open();
    w.SSOption8->setChecked(true);   // all soundings: no WMO number
    w.SSCheck11->setChecked(false);  // no CSV files: no layout choice
    w.SSOption1->setChecked(true);
    QWidget* held[] = {w.SSOption7, w.SSOption16, w.SSCheck3, w.Text2, w.Option7_0, w.Option7_1,
                       w.SSOption11, w.SSOption12, w.Option2, w.Option6, w.Text7, w.SSCheck1};
    w.SSCheck20->setChecked(true);
    for (QWidget* c : held) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w.SSOption13->isChecked());
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.SSFrame3->isHidden());

    w.SSCheck20->setChecked(false);
    struct Case {
        QWidget* control;
        bool enabled;
    };
    for (const Case& c : {Case{w.SSOption7, true}, Case{w.SSOption16, true}, Case{w.SSCheck3, false},
                          Case{w.Text2, false}, Case{w.Option7_0, false}, Case{w.Option7_1, false},
                          Case{w.SSOption11, true}, Case{w.SSOption12, true}, Case{w.Option2, true},
                          Case{w.Option6, true}, Case{w.SSCheck1, true}})
        EXPECT_EQ(c.control->isEnabled(), c.enabled) << c.control->objectName().toStdString();
    EXPECT_FALSE(w.SSFrame3->isHidden());
}

// The image file-name group, its folder button and its FTP box serve "Save as:" only: with
// "Display diagram" or "Print diagram" every one of them is greyed, the two text boxes too.
TEST_F(TimerWindowTest, TheImageFileNameGroupServesSaveAsOnly) {
    DownloadTimerForm& w = Open();
    w.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    w.Option6->click();  // the token help is part of the group
    const std::vector<QWidget*> group = {w.SSCommand5, w.Text6, w.Combo1, w.Label9, w.Option1, w.Option2,
                                         w.Option6, w.Text7, w.SSCheck12, w.SSCheck15,
                                         w.findChild<QWidget*>("SSCommand15"), w.SSCommand25};
    for (QWidget* c : group) ASSERT_NE(c, nullptr);
    const QColor grey(192, 192, 192), white(255, 255, 255);
    struct Case {
        QRadioButton* choice;
        bool enabled;
    };
    for (const Case& c : {Case{w.SSOption11, false}, Case{w.SSOption13, true}, Case{w.SSOption12, false},
                          Case{w.SSOption13, true}}) {
        c.choice->click();
        SCOPED_TRACE(c.choice->objectName().toStdString());
        for (QWidget* g : group) EXPECT_EQ(g->isEnabled(), c.enabled) << g->objectName().toStdString();
        for (QLineEdit* e : {w.Text6, w.Text7})
            EXPECT_EQ(e->palette().color(QPalette::Base), c.enabled ? white : grey) << e->objectName().toStdString();
    }
    // Its folder button, in its place beside the folder, picks the image folder.
    fs::create_directories(dir.file("pictures"));
    prompts.answerFolder(dir.file("pictures"));
    w.SSCommand5->click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Identify Data Folder");
    EXPECT_EQ(T(w.Text6), dir.file("pictures") + "/");
    EXPECT_EQ(Sys.DownloadPixDrive_s, dir.file("pictures") + "/");
    prompts.clear();
}

// The three naming choices: the increment box belongs to "Manual/#", the token help to
// "Manual/Tokens", where it stands at the name box's left edge in the increment box's row; a
// chosen manual naming takes the focus.
TEST_F(TimerWindowTest, EachNamingChoiceShowsItsOwnHelpers) {
    DownloadTimerForm& w = Open();
    w.SSTab1->setCurrentIndex(1);
    w.SSOption13->click();
    QApplication::processEvents();
    struct Case {
        QRadioButton* choice;
        bool increment, tokenHelp, readOnly;
    };
    for (const Case& c : {Case{w.Option6, false, true, false}, Case{w.Option2, true, false, false},
                          Case{w.Option1, false, false, true}, Case{w.Option6, false, true, false}}) {
        SCOPED_TRACE(c.choice->objectName().toStdString());
        w.Text3->setFocus();
        c.choice->click();
        QApplication::processEvents();
        EXPECT_EQ(w.SSCheck12->isHidden(), !c.increment);
        EXPECT_EQ(w.SSCommand25->isHidden(), !c.tokenHelp);
        EXPECT_EQ(w.Text7->isReadOnly(), c.readOnly);
        EXPECT_FALSE(w.Text7->hasFrame());
        if (c.choice != w.Option1) {
            EXPECT_EQ(w.focusWidget(), c.choice);
        }
    }
    EXPECT_EQ(w.SSCommand25->x(), w.Text7->x());
    EXPECT_GT(w.SSCommand25->y(), w.Text7->y());
}

// The encoder configuration buttons go with their encoders: greyed while the two-path merge is
// chosen (it encodes by its own choice) and while the special options run.
TEST_F(TimerWindowTest, EncoderButtonsRestWhileMergingOrRunningTheSpecialOptions) {
    DownloadTimerForm& w = Open();
    const std::vector<QWidget*> encoders = {w.findChild<QWidget*>("SSCommand8"), w.findChild<QWidget*>("SSCommand9"),
                                            w.findChild<QWidget*>("SSCommand26")};
    QWidget* encodedFtp = w.findChild<QWidget*>("SSCommand16");
    for (QWidget* b : encoders) ASSERT_NE(b, nullptr);
    ASSERT_NE(encodedFtp, nullptr);
    auto expectEncoders = [&](bool enabled, const char* when) {
        for (QWidget* b : encoders) EXPECT_EQ(b->isEnabled(), enabled) << b->objectName().toStdString() << " " << when;
    };
    expectEncoders(true, "at the start");
    w.Option5->click();
    expectEncoders(false, "merging");
    w.Option3->click();
    expectEncoders(true, "most recent file");
    w.SSCheck20->click();
    expectEncoders(false, "special options");
    EXPECT_FALSE(encodedFtp->isEnabled());
    w.SSCheck20->click();
    expectEncoders(true, "special options off");
    EXPECT_TRUE(encodedFtp->isEnabled());
}

// The merge encodes in one format: only that format's configuration button can be pressed.
TEST_F(TimerWindowTest, OnlyTheChosenMergeFormatsConfigurationButtonIsOffered) {
    DownloadTimerForm& w = Open();
    w.SSTab1->setCurrentIndex(3);
    const std::pair<QRadioButton*, const char*> formats[] = {
        {w.SSOption18, "SSCommand12"}, {w.SSOption23, "SSCommand27"}, {w.SSOption19, "SSCommand13"}};
    for (const auto& [option, chosen] : formats) {
        option->click();
        for (const char* name : {"SSCommand12", "SSCommand13", "SSCommand27"}) {
            QWidget* b = w.findChild<QWidget*>(name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_EQ(b->isEnabled(), std::string(name) == chosen) << option->objectName().toStdString() << " " << name;
        }
    }
}

// Ticking the alert mail while it cannot work: after the notice the box is unticked and the
// button that mends the setting has the focus.
TEST_F(TimerWindowTest, TheAlertMailNoticeLeavesTheFocusOnTheButtonThatMendsIt) {
    DownloadTimerForm& w = Open();
    w.SSTab1->setCurrentIndex(2);
    struct Case { int16_t alertsForMail; int16_t mailTested; const char* button; };
    for (const Case& c : {Case{0, 0, "SSCommand24_0"}, Case{-1, 0, "SSCommand24_1"}}) {
        Pgm.AlertOption1 = c.alertsForMail;
        EmailTested = c.mailTested;
        w.SSCheck21->setFocus();
        prompts.answer(platform::answer::OK);
        w.SSCheck21->click();
        EXPECT_EQ(prompts.asked().back().title, "Configuration notice");
        prompts.clear();
        EXPECT_FALSE(w.SSCheck21->isChecked()) << c.button;
        ASSERT_NE(w.focusWidget(), nullptr) << c.button;
        EXPECT_EQ(w.focusWidget()->objectName().toStdString(), c.button);
    }
}

// Picking where the data come from leaves the entry checks at work: a wrong pattern, minute
// count or start time typed afterwards is refused when the user presses Enter in its box.
TEST_F(TimerWindowTest, EntriesTypedAfterPickingTheLocationKindAreStillChecked) {
    DownloadTimerForm& w = Open();
    w.SSOption4->click();
    w.SSOption14->click();
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* notice;
    } cases[] = {
        {w.Text9, "x***", "No more than 2 asterisks (*) are allowed."},
        {w.Text5, "60", "Values can only be between 1 and 59"},
        {w.Text3, "2400", "Example time = 1430"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.box->isVisible() && c.box->isEnabled()) << c.typed;
        c.box->selectAll();
        prompts.answer(platform::answer::OK);
        for (const char ch : std::string(c.typed)) {
            for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(t, ch, Qt::NoModifier, QString(QChar(ch)));
                QApplication::sendEvent(c.box, &key);
            }
        }
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent enter(t, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(c.box, &enter);
        }
        QApplication::processEvents();
        EXPECT_EQ(T(c.box), c.typed);
        EXPECT_EQ(Asked(), c.notice) << c.typed;
    }
}

// The start time, the location, the search patterns and the station number select their whole
// text when the user enters them, by mouse too, so that what is typed replaces the value shown.
TEST_F(TimerWindowTest, EnteringATextBoxSelectsItsWholeText) {
    DownloadTimerForm& w = Open();
    w.Option3->click();  // one file at a time: the location and the station number are in use
    const std::pair<int, QLineEdit*> boxes[] = {{0, w.Text3}, {0, w.Text1}, {0, w.Text9},
                                                {1, w.Text2}, {3, w.Text12}, {3, w.Text13}};
    for (const auto& [tab, box] : boxes) {
        w.SSTab1->setCurrentIndex(tab);
        ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        ASSERT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
        box->deselect();
        box->setCursorPosition(1);
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &in);
        QApplication::processEvents();
        EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString()) << box->objectName().toStdString();
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &out);
        QApplication::processEvents();
    }
    EXPECT_TRUE(prompts.asked().empty());
}

// Answers as the scripted prompts do and notes, at each message box, what the window looked
// like while the box was up.
struct WatchingPrompts : platform::ScriptedPrompts {
    std::function<void()> atBox;
    int MsgBox(const platform::MessageBoxRequest& r) override {
        if (atBox) atBox();
        return ScriptedPrompts::MsgBox(r);
    }
};

// "Use the current time" puts the time of day into the start box as the start is pressed, and
// the start takes it as it takes a typed time. Timer mode, whichever its start, puts the window
// away under its timer caption before the run begins: an immediate run over an empty folder
// finds the window minimised when it says that nothing was found.
TEST_F(TimerWindowTest, StartingTakesTheCurrentTimeIntoTheBoxAndPutsTheWindowAway) {
    for (const char* mode : {"Timer", "Now"}) {
        SCOPED_TRACE(mode);
        const bool now = std::string(mode) == "Now";
        DownloadTimerForm& w = Open();
        (now ? w.SSOption9 : w.SSOption10)->click();
        // The second pass opens on the settings the first one's start saved.
        if (!w.SSCheck9->isChecked()) w.SSCheck9->click();
        w.Text3->setText("1430");
        ASSERT_TRUE(w.LeaveText3());
        struct Seen {
            bool minimised = false;
            std::string caption, startBox;
        } seen;
        WatchingPrompts watching;
        platform::ScopedPrompts scope(watching);
        watching.atBox = [&] { seen = {w.isMinimized(), w.windowTitle().toStdString(), T(w.Text3)}; };
        if (now) watching.answer(platform::answer::OK);  // nothing found in the data folder
        const std::string before = vb::FormatDate(vb::Now(), "hhnn");
        w.SSCommand1->click();
        const std::string after = vb::FormatDate(vb::Now(), "hhnn");
        if (!now) seen = {w.isMinimized(), w.windowTitle().toStdString(), T(w.Text3)};
        EXPECT_EQ(watching.asked().size(), now ? 1u : 0u);
        EXPECT_TRUE(seen.startBox == before || seen.startBox == after) << seen.startBox;
        auto minutes = [](const std::string& hhnn) { return 60 * std::stol(hhnn.substr(0, 2)) + std::stol(hhnn.substr(2, 2)); };
        EXPECT_TRUE(Sys.DownloadTimeBase == minutes(before) || Sys.DownloadTimeBase == minutes(after))
            << Sys.DownloadTimeBase;
        EXPECT_TRUE(seen.minimised);
        EXPECT_EQ(seen.caption, "VELT Timer ...");
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        Sys = {};
        Modes = {};
        TimerForm = {};
        Words = {};
    }
}

TEST_F(TimerWindowTest, AdvancedMergeModuleOffersAnUnsavedSoundingFirst) {
    DownloadTimerForm& w = Open();
    int ended = 0;
    BatchWindows.EndProgramNow = [&] { ++ended; };
    MainWin.SoundingAltered = -1;
    Paths.DataFileName = "a.txt";
    prompts.answer(platform::answer::Cancel);
    w.SSCommand14_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Sounding data has been altered.\r\n\r\nDo you want to save changes ?");
    EXPECT_EQ(ended, 0);
    for (const std::string& r : services.requests) EXPECT_EQ(r.find("ProgramWindowExists"), std::string::npos) << r;
    prompts.clear();

    // Without changes: the utility is looked for and the program ends.
    MainWin.SoundingAltered = 0;
    prompts.answer(platform::answer::OK);  // the missing-program notice
    w.SSCommand14_Click();
    EXPECT_EQ(prompts.asked().back().title, "Missing program file");
    EXPECT_EQ(ended, 1);
}

TEST(DownloadNoticeTest, CountsDownContinuesAndRefusesTheCloseBox) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    platform::Forms::Register<DownloadNotice>("DownloadNotice");
    Batch.DownloadFilename_s = "/data/gts.txt";
    auto& n = platform::Forms::Load<DownloadNotice>("DownloadNotice");
    EXPECT_EQ(n.windowTitle().toStdString(), " Download Timer Notice . . .");
    EXPECT_EQ(n.Label1->text().toStdString(), "/data/gts.txt is ready for download.");
    n.Timer1_Timer();
    EXPECT_EQ(n.Label2->text().toStdString(), "Download will automatically continue after 60 seconds.");
    // The close box only beeps.
    n.close();
    QApplication::processEvents();
    EXPECT_TRUE(platform::Forms::IsLoaded("DownloadNotice"));
    EXPECT_EQ(std::count(services.requests.begin(), services.requests.end(), "Beep"), 1);
    for (int i = 2; i <= 60 && platform::Forms::IsLoaded("DownloadNotice"); ++i) n.Timer1_Timer();
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("DownloadNotice"));
    EXPECT_EQ(Words.MSG, "");

    // Cancel leaves the word that ends timer mode.
    platform::Forms::Load<DownloadNotice>("DownloadNotice").Cancel_Click();
    QApplication::processEvents();
    EXPECT_EQ(Words.MSG, "cancel timer");
    Words = {};
    Batch = {};
}

}  // namespace
}  // namespace velt
