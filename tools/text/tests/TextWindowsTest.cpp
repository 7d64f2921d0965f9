// The source text editor and the text windows on the real main window (offscreen): what each
// mode shows, what its saves write and leave for the opener, and what the prompts answer.
#include <gtest/gtest.h>

#include <QProcess>

#include <QApplication>
#include <QPrinterInfo>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "app/startup/StationList.h"
#include "automation/internet/EmailSettings.h"
#include "analysis/Soaring.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "output/encoders/CsvExport.h"
#include "xsection/SectionInput.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderState.h"
#include "diagram/LayerUtilities.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/ImageSurface.h"
#include "core/DiagramLayout.h"
#include "platform/Forms.h"
#include "tools/printing/tests/PrintDialogDriver.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "tools/text/ui/NotePadWindow.h"
#include "tools/text/ui/PromptWindows.h"
#include "tools/text/ui/ReportWindows.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;

std::string Title(const QWidget& w) { return platform::FromQString(w.windowTitle()); }

class TextWindowsTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        for (const std::string& f : {Paths.DriveP + "help", Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        Start.PrinterName = "Printer";
        RegisterNotePad();
        RegisterPromptWindows();
        RegisterReportWindows();
    }
    void TearDown() override {
        for (const char* f : {"NotePad", "Notes", "FileInfo", "EditVELT", "FilterNote", "FilterSoundOne", "CSVerrDisplay",
                              "STNConverter"})
            platform::Forms::Unload(f);
        CloseSoundingWindow();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        MainWin = {};
        FileCmd = {};
        Sys = {};
        Encoders = {};
        Helpers = {};
        Filtering = {};
        NotePadState = {};
        NotesState = {};
        CommandWindows.NotePad = CommandWindows.NotePadSaveAs = CommandWindows.NotePadPrint = nullptr;
        CommandWindows.Notes = CommandWindows.FileInfo = nullptr;
        LoadHooks.EditRunOnFile = nullptr;
        DataErrorWindow = nullptr;
        FilterNoteWindow = nullptr;
        DuplicateReportWindow = nullptr;
        NotePadLinks = {};
        NotesLinks = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    // Shows the form by `open` (modal); `inside` runs once it is visible, and must close it.
    template <class F>
    bool WhileShown(const char* name, const std::function<void()>& open, const std::function<void(F&)>& inside) {
        bool seen = false;
        int waits = 0;
        // Polled by a timer of this call, which stops with it: a window that never showed
        // leaves nothing behind that looks for it in a later test.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* f = dynamic_cast<F*>(platform::Forms::Find(name));
            // Shown and activated (the activation sets the menus and the status line).
            if (!f || !f->isVisible() || (!f->isActiveWindow() && ++waits < 50)) return;
            poll.stop();
            seen = true;
            inside(*f);
            // A window the steps left open is closed so that the test goes on.
            if (platform::Forms::Find(name) == f && f->isVisible()) f->hide();
        });
        poll.start();
        open();
        return seen;
    }
    bool Editor(const std::function<void(NotePad&)>& inside) {
        return WhileShown<NotePad>("NotePad", [] { CommandWindows.NotePad(); }, inside);
    }
    static void Key(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, m), up(QEvent::KeyRelease, key, m);
        QApplication::sendEvent(w, &down);
        QApplication::sendEvent(w, &up);
    }
    static std::string Text(const NotePad& n) { return n.TextBytes(); }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(TextWindowsTest, TheStationListModeAndItsSave) {
    CheckVELTstn();
    ASSERT_EQ(Start.StationCount, 1491);
    Words.MSG = "VELT.STN";
    ASSERT_TRUE(Editor([&](NotePad& n) {
        EXPECT_EQ(Title(n), " VELT.STN  contains 1491 stations");
        EXPECT_EQ(n.Tag, "VELT.STN");
        EXPECT_EQ(platform::FromQString(n.SSPanel1->text()),
                  "Stations must be listed in numerical WMO sequence.    Last number must be 99999.");
        EXPECT_FALSE(n.mnuSaveAs->isVisible());
        EXPECT_EQ(platform::Caption(n.mnuSave), "&Save");
        EXPECT_EQ(Text(n), ReadAll(Paths.DriveP + "VELT.STN").substr(0, Text(n).size()));
        n.Text2->setPlainText("1\n\n2\n\n99999\n3");
        n.mnuSave->trigger();
    }));
    EXPECT_EQ(ReadAll(Paths.DriveP + "VELT.STN"), "1\r\n\r\n2\r\n99999\r\n");
    EXPECT_TRUE(fs::exists(Paths.DriveP + "TEMP.STN"));
    EXPECT_EQ(Words.MSG, "CancelNotePad");

    // A program folder the list cannot be written in (a folder where the work file goes holds
    // as well for a user who may write anywhere): the failure is told, the list stays.
    fs::remove(Paths.DriveP + "TEMP.STN");
    fs::create_directory(Paths.DriveP + "TEMP.STN");
    const std::string before = ReadAll(Paths.DriveP + "VELT.STN");
    prompts.answer(platform::answer::OK);
    Words.MSG = "VELT.STN";
    ASSERT_TRUE(Editor([&](NotePad& n) {
        n.Text2->setPlainText("7\n99999");
        n.mnuSave->trigger();
        // The edits stay in the open window; closing offers them once more.
        EXPECT_TRUE(n.isVisible());
        EXPECT_EQ(Text(n), "7\r\n99999");
        prompts.answer(platform::answer::No);
        n.mnuExit->trigger();
    }));
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].title, "Station list not saved");
    EXPECT_EQ(prompts.asked()[1].text, "Do you want to save changes ?");
    EXPECT_EQ(ReadAll(Paths.DriveP + "VELT.STN"), before);
}

// One sounding of the real GTS bulletins, chosen through File > Open of the main window.
struct FirstChooser : SoundingSelector {
    SelectorAnswer ChooseSounding(const std::string&) override { return {1, false}; }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

TEST_F(TextWindowsTest, TheDataFileModesOnARealMultiSoundingFile) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    RegisterSoundingWindow();
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    {
        FirstChooser chooser;
        ScopedSelector scope(chooser);
        prompts.answerFiles({gts});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
    }
    ASSERT_GT(Index.NumVelts, 20) << Words.StoredError;
    ASSERT_EQ(Snd.DataForm_s, "CODED");
    prompts.clear();
    const std::string count = std::to_string(Index.NumVelts);
    const std::string retrieved = ReadAll(Paths.DriveUser + "retrieve.dat");
    ASSERT_FALSE(retrieved.empty());
    const std::string status = "Data Format:  CODED - Standard WMO" + std::string(20, ' ') +
                               "Note:  gts_TEMP_PILOT_part1.txt contains " + count + " soundings.";

    // Edit Source Data: the chosen sounding; Save of the same name warns, and No keeps the window.
    prompts.answer(platform::answer::No);
    ASSERT_TRUE(WhileShown<NotePad>("NotePad", [&] { platform::FindMenuItem(&w, "mnuEditData")->trigger(); }, [&](NotePad& n) {
        EXPECT_EQ(Text(n), vb::Replace(vb::Replace(retrieved, "\r\n", "\n"), "\n", "\r\n").substr(0, Text(n).size()));
        EXPECT_EQ(platform::FromQString(n.SSPanel1->text()), status);
        n.mnuSave->trigger();
        EXPECT_TRUE(n.isVisible());
        n.mnuExit->trigger();
    }));
    ASSERT_GE(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find(count), std::string::npos) << prompts.asked()[0].text;

    // Edit Entire Source File: the whole file, closed with CancelNotePad.
    prompts.clear();
    std::string outcome;
    const std::string whole = ReadAll(gts);
    ASSERT_TRUE(WhileShown<NotePad>("NotePad", [&] { platform::FindMenuItem(&w, "mnuEditSource")->trigger(); }, [&](NotePad& n) {
        EXPECT_TRUE(n.WholeFile);
        EXPECT_EQ(vb::Replace(Text(n), "\r\n", "\n"), vb::Replace(vb::Replace(whole, "\r\n", "\n"), "\r", "\n").substr(0, Text(n).size()));
        EXPECT_GT(Text(n).size(), retrieved.size());
        QObject::connect(&n, &platform::Form::hiddenOrUnloaded, [&] { outcome = Words.MSG; });
        n.mnuExit->trigger();
    }));
    EXPECT_EQ(outcome, "CancelNotePad");
}

// Edit Source Data > Save As... gives the sounding its new name on the diagram too: the title
// over the diagram reads as the title that opening the saved file draws.
TEST_F(TextWindowsTest, SaveAsOfTheSourceDataRenamesTheDiagramsTitle) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    RegisterSoundingWindow();
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({oun});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.txt") << Words.StoredError;
    const platform::ImageSurface& s = w.diagram()->surface();
    const auto title = [&s] {
        QApplication::processEvents();
        return s.image().copy(0, 0, s.PixelWidth(), s.ToPixelY(Layout.DiagTop) - 2);
    };
    const QImage before = title();
    const std::string saved = Paths.DriveD + "renamed.txt";
    prompts.clear();
    prompts.answerFiles({saved});
    ASSERT_TRUE(WhileShown<NotePad>("NotePad", [&] { platform::FindMenuItem(&w, "mnuEditData")->trigger(); },
                                    [&](NotePad& n) { n.mnuSaveAs->trigger(); }));
    ASSERT_TRUE(fs::exists(saved));
    ASSERT_EQ(Snd.VELTNAME, "renamed.txt");
    EXPECT_NE(MainView.Caption.find("renamed.txt"), std::string::npos) << MainView.Caption;
    const QImage afterSaveAs = title();
    EXPECT_NE(afterSaveAs, before);
    prompts.clear();
    prompts.answerFiles({saved});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "renamed.txt");
    EXPECT_EQ(afterSaveAs, title());
}

TEST_F(TextWindowsTest, SaveAsAndTheTextService) {
    // The proposed names of the typed outputs.
    struct NameCase {
        const char* veltname;
        const char* proposed;
    };
    for (const NameCase& c : {NameCase{"k.dat", "k.csv"}, NameCase{"k", "csv"}, NameCase{"Merged.buf", "Merged.csv"}}) {
        SCOPED_TRACE(c.veltname);
        Snd.VELTNAME = c.veltname;
        NotePadState.SaveAsCSV = -1;
        Export.A_s = "merged text";
        prompts.clear();
        prompts.answerFiles({});
        NotePadSaveAsService();
        const auto& asked = prompts.asked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(Words.MSG, "Cancel");
    }
    // "SaveAsCSV": the text written to the chosen file and loaded from there.
    std::string loaded;
    NotePadLinks.LoadSaved = [&](const std::string& path) { loaded = path; };
    Snd.VELTNAME = "Merged.buf";
    prompts.clear();
    prompts.answerFiles({Paths.DriveD + "Merged.csv"});
    NotePadSaveAsService();
    EXPECT_EQ(ReadAll(Paths.DriveD + "Merged.csv"), "merged text\r\n");
    EXPECT_EQ(loaded, Paths.DriveD + "Merged.csv");
    NotePadState.SaveAsCSV = 0;

    // The BUFR encoder's Save As cancelled leaves Cancel; the netCDF encoder's writes nothing.
    Snd.VELTNAME = "b.dat";
    dir.write("data/b.dat", "text\r\n");
    Paths.DriveFileName = Paths.DriveD + "b.dat";
    NotePadState.test = "BUFR Encoder";
    prompts.clear();
    prompts.answerFiles({});
    NotePadSaveAsService();
    EXPECT_EQ(Words.MSG, "Cancel");
    NotePadState.test.clear();
    NotePadState.NetCDFEncodeFlag = -1;
    prompts.clear();
    prompts.answerFiles({Paths.DriveD + "b.nc"});
    NotePadSaveAsService();
    EXPECT_FALSE(fs::exists(Paths.DriveD + "b.nc"));
    NotePadState.NetCDFEncodeFlag = 0;
    Snd.VELTNAME = "b.dat";  // the encoder puts its name back

    // The main window's Save As in the file's own format: unseen, no edit marked.
    Words.MSG = "FromSoundingSaveAs";
    prompts.clear();
    prompts.answerFiles({Paths.DriveD + "copy.dat"});
    NotePadSaveAsService();
    EXPECT_EQ(ReadAll(Paths.DriveD + "copy.dat"), "text\r\n\r\n");
    EXPECT_EQ(NotePadState.DataAltered, 0);
    EXPECT_NE(Words.MSG, "Cancel");
}

TEST_F(TextWindowsTest, KmlRunOnBinarySevereAndUndo) {
    Snd.VELTNAME = "OUN.RAW";
    Paths.DriveFileName = Paths.DriveD + "OUN.RAW";
    // The KML text: saved elsewhere, the names stay, no replot, nothing asked at close.
    NotePadLinks.WriteKmlFile = [] { vb::WriteFileAtomic(Paths.DriveUser + "velt_googleearth.kml", "<kml/>\r\n"); };
    Words.MSG = "GoogleEarth";
    prompts.answerFiles({dir.file("elsewhere/x.kml")});
    fs::create_directories(dir.file("elsewhere"));
    ASSERT_TRUE(Editor([&](NotePad& n) {
        EXPECT_EQ(n.Tag, "GE");
        n.mnuSaveAs->trigger();
    }));
    // The text and one line end.
    EXPECT_EQ(ReadAll(dir.file("elsewhere/x.kml")), "<kml/>\r\n\r\n");
    EXPECT_EQ(Paths.DriveFileName, Paths.DriveD + "OUN.RAW");
    EXPECT_EQ(Paths.DriveD, dir.path() + "/data/");
    EXPECT_EQ(Snd.VELTNAME, "OUN.RAW");
    EXPECT_EQ(FileCmd.ReplotNeeded, 0);
    EXPECT_NE(Words.MSG, "CancelNotePad");

    // The run-on file: Save asks nothing, turns every LF into CR, and the load reads it again.
    prompts.clear();
    const std::string runOn = dir.write("data/runon.txt", "line 1\nline 2\n");
    EXPECT_TRUE(WhileShown<NotePad>("NotePad", [&] { EXPECT_TRUE(LoadHooks.EditRunOnFile(runOn)); },
                                    [&](NotePad& n) {
                                        EXPECT_EQ(n.Tag, "RunOn");
                                        n.mnuSave->trigger();
                                    }));
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(ReadAll(runOn), "line 1\r\rline 2\r\r\r\r");  // every LF of the CR LF line ends

    Snd.VELTNAME = "OUN.RAW";  // the run-on file's opener keeps its own name

    // A binary source: No to the notice writes nothing and leaves Cancel.
    Load.SourceFileName = "OUN.bufr";
    dir.write("data/OUN.RAW", "raw text\r\n");
    Index.NumVelts = 0;  // none listed: the decoded text
    NotePadState.DecodedFolder = Paths.DriveUser;
    NotePadState.DecodedName = "DecodedBINARYfile.txt";
    dir.write("user/DecodedBINARYfile.txt", "decoded text\r\n");
    Words.MSG.clear();
    prompts.answer(platform::answer::No);
    ASSERT_TRUE(Editor([&](NotePad& n) {
        n.Text2->setPlainText("changed");
        n.mnuSave->trigger();
    }));
    EXPECT_EQ(prompts.asked().back().title, "Data format change notice . . .");
    EXPECT_EQ(Words.MSG, "Cancel");
    EXPECT_EQ(ReadAll(Paths.DriveD + "OUN.RAW"), "raw text\r\n");
    Load.SourceFileName.clear();

    // The severe table's old listing: lines 4 to the second-to-last.
    dir.write("user/VELT0.TBL.bad", "h1\r\nh2\r\nh3\r\nrow 4\r\nrow 5\r\nlast\r\n");
    Words.MSG = "SevereWx";
    ASSERT_TRUE(Editor([&](NotePad& n) {
        EXPECT_EQ(Text(n), "Last 3 values each line = Weight, Lower & Upper thresholds.\r\n\r\nrow 4\r\nrow 5\r\n");
        n.mnuExit->trigger();
    }));

    // Undo in the mountain list reads VELT.MTN back; a window restored small grows to 2000 twips.
    dir.write("program/VELT.MTN", "mountains\r\n");
    Sys.NotePadWidth = 1500;
    Sys.NotePadHeight = 1500;
    Words.MSG = "VELT.MTN";
    ASSERT_TRUE(Editor([&](NotePad& n) {
        EXPECT_GE(n.width() * 15, 2000);
        EXPECT_GE(n.height() * 15, 2000);
        n.Text2->setPlainText("edited");
        n.mnuUndo->trigger();
        EXPECT_EQ(Text(n), "mountains\r\n");
        EXPECT_EQ(NotePadState.DataAltered, 0);
        n.mnuExit->trigger();
    }));
}

// A data file that cannot be written (a folder has taken its name): Save reports it and keeps
// the window with the edited text; closing asks again, a Save that fails there too keeps the
// window once more, and only No lets the edits go.
TEST_F(TextWindowsTest, AFailedSaveKeepsTheWindowAndTheEdits) {
    dir.write("data/OUN.DAT", "old text\r\n");
    Snd.VELTNAME = "OUN.DAT";
    Index.NumVelts = 1;
    ASSERT_TRUE(Editor([&](NotePad& n) {
        n.Text2->setPlainText("new text");
        ASSERT_EQ(NotePadState.DataAltered, -1);
        fs::remove(Paths.DriveD + "OUN.DAT");
        fs::create_directory(Paths.DriveD + "OUN.DAT");
        prompts.answer(platform::answer::OK);
        n.mnuSave->trigger();
        EXPECT_TRUE(n.isVisible());
        EXPECT_EQ(Text(n), "new text");
        EXPECT_EQ(NotePadState.DataAltered, -1);
        EXPECT_EQ(FileCmd.ReplotNeeded, 0);
        prompts.answer(platform::answer::Yes).answer(platform::answer::OK);
        n.mnuExit->trigger();
        EXPECT_TRUE(n.isVisible());
        EXPECT_EQ(Text(n), "new text");
        prompts.answer(platform::answer::No);
        n.mnuExit->trigger();
        EXPECT_FALSE(platform::Forms::IsLoaded("NotePad"));
    }));
    const std::vector<std::string> asked = prompts.messages();
    const std::string noPath = "Drive and/or File Path does not exist.", save = "Do you want to save changes ?";
    EXPECT_EQ(asked, (std::vector<std::string>{noPath, save, noPath, save}));
    EXPECT_EQ(FileCmd.ReplotNeeded, 0);
    EXPECT_TRUE(fs::is_directory(Paths.DriveD + "OUN.DAT"));
}

TEST_F(TextWindowsTest, TheReferenceFileAndTheReOpenOfAWholeFile) {
    // REFERENCE.DAT (any case): the current sounding goes out as a RAW file, not the text.
    std::string written;
    NotePadLinks.SaveReference = [&](const std::string& path) {
        written = path;
        return true;
    };
    dir.write("data/reference.dat", "old curves\r\n");
    Snd.VELTNAME = "reference.dat";
    ASSERT_TRUE(Editor([&](NotePad& n) {
        n.Text2->setPlainText("typed over");
        n.mnuSave->trigger();
    }));
    EXPECT_EQ(written, Paths.DriveD + "reference.dat");
    EXPECT_EQ(ReadAll(Paths.DriveD + "reference.dat"), "old curves\r\n");
    EXPECT_EQ(NotePadState.DriveSave, Paths.DriveD);
    EXPECT_EQ(FileCmd.ReplotNeeded, -1);

    // A whole file saved under a new name is opened again through New and Open.
    std::vector<std::string> calls;
    NotePadLinks.NewSounding = [&] { calls.push_back("New"); };
    NotePadLinks.OpenSounding = [&] { calls.push_back("Open " + Start.LoadQueue); };
    dir.write("data/whole.txt", "all soundings\r\n");
    Snd.VELTNAME = "whole.txt";
    Index.NumVelts = 3;
    Words.MSG = "EntireFile";
    prompts.answerFiles({Paths.DriveD + "whole2.txt"});
    ASSERT_TRUE(Editor([&](NotePad& n) { n.mnuSaveAs->trigger(); }));
    EXPECT_EQ(ReadAll(Paths.DriveD + "whole2.txt"), "all soundings\r\n\r\n");
    EXPECT_EQ(calls, (std::vector<std::string>{"New", "Open whole2.txt"}));
    EXPECT_NE(Words.MSG, "CancelNotePad");
}

TEST_F(TextWindowsTest, ANewTextAndASectionSounding) {
    // No file: "New VELT DataFile", Save hidden, Save As and Print off until something is typed.
    ASSERT_TRUE(Editor([&](NotePad& n) {
        EXPECT_EQ(Title(n), "  New VELT DataFile");
        EXPECT_FALSE(n.mnuSave->isVisible());
        EXPECT_FALSE(n.mnuSaveAs->isEnabled());
        EXPECT_FALSE(n.mnuPrint->isEnabled());
        n.Text2->setPlainText("typed");
        EXPECT_TRUE(n.mnuSaveAs->isEnabled());
        EXPECT_TRUE(n.mnuPrint->isEnabled());
        EXPECT_EQ(platform::Caption(n.mnuSaveAs), "Save As...");
        EXPECT_EQ(n.HelpTopic(), 1040);
        prompts.answer(platform::answer::No);
        n.mnuExit->trigger();
    }));
    // A sounding of a section display: the section caption, no status panel, the section folder.
    Modes.NoDataChecks = -1;
    Paths.DriveX = dir.path() + "/sections/";
    dir.write("sections/s1.txt", "section sounding\r\n");
    Snd.VELTNAME = "s1.txt";
    Snd.VELTINFO = "KOUN";
    ASSERT_TRUE(Editor([&](NotePad& n) {
        EXPECT_EQ(Title(n), "  Cross-Section datafile:  s1.txt ... KOUN");
        EXPECT_FALSE(n.SSPanel1->isVisible());
        EXPECT_EQ(Text(n), "section sounding\r\n");
        n.mnuExit->trigger();
    }));
}

TEST_F(TextWindowsTest, TheStatusPanelStandsOnScreenBelowTheText) {
    dir.write("data/OUN.DAT", "line 1\r\nline 2\r\n");
    Snd.VELTNAME = "OUN.DAT";
    Index.NumVelts = 1;
    ASSERT_TRUE(Editor([&](NotePad& n) {
        const auto onScreen = [&] {
            EXPECT_TRUE(n.SSPanel1->isVisible());
            EXPECT_GT(n.SSPanel1->height(), 0);
            EXPECT_GT(n.SSPanel1->width(), 0);
            EXPECT_GE(n.SSPanel1->y(), n.Text2->geometry().bottom());
            EXPECT_LE(n.SSPanel1->geometry().bottom(), n.centralWidget()->height());
        };
        onScreen();
        EXPECT_EQ(platform::FromQString(n.SSPanel1->text()).rfind("Data Format:  ", 0), 0u);
        // A typed character turns it into the warning, still where the user reads it.
        n.Text2->setFocus();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"), up(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(n.Text2, &down);
        QApplication::sendEvent(n.Text2, &up);
        EXPECT_EQ(Text(n), "xline 1\r\nline 2\r\n");
        EXPECT_EQ(platform::FromQString(n.SSPanel1->text()), "NOTE:  Changes are not checked for errors or format.");
        onScreen();
        prompts.answer(platform::answer::No);
        n.mnuExit->trigger();
    }));
}

TEST_F(TextWindowsTest, OneF3PerStrokeAndTheSearchMessages) {
    dir.write("data/ab.txt", "AB AB");
    Snd.VELTNAME = "ab.txt";
    prompts.answerText(std::string("AB")).answer(platform::answer::OK);
    ASSERT_TRUE(Editor([&](NotePad& n) {
        n.Search(false);
        EXPECT_EQ(n.Text2->textCursor().selectionStart(), 0);
        NotePadState.MainBusy = 0;
        const auto f3 = [&] { Key(n.Text2, Qt::Key_F3); };
        f3();
        EXPECT_EQ(n.Text2->textCursor().selectionStart(), 3);
        EXPECT_EQ(n.Text2->textCursor().selectedText().toStdString(), "AB");
        f3();
        ASSERT_EQ(prompts.asked().size(), 2u);
        EXPECT_EQ(prompts.asked()[1].text, "No more  AB  strings can be found.");
        f3();
        EXPECT_EQ(n.Text2->textCursor().selectionStart(), 0);
        n.mnuExit->trigger();
    }));
}

TEST_F(TextWindowsTest, TheReportWindowModesAndItsSave) {
    // DataDump shows OtherMSG and empties it; an unknown word gives the design caption.
    Words.MSG = "DataDump";
    Words.OtherMSG = "rejected: 3";
    ASSERT_TRUE(WhileShown<Notes>("Notes", [] { CommandWindows.Notes(); }, [&](Notes& n) {
        EXPECT_EQ(n.TextBytes(), "rejected: 3");
        EXPECT_EQ(Words.OtherMSG, "");
        EXPECT_FALSE(n.mnuEmail->menuAction()->isVisible());
        n.mnuClose->trigger();
    }));
    Words.MSG = "no such mode";
    ASSERT_TRUE(WhileShown<Notes>("Notes", [] { CommandWindows.Notes(); }, [&](Notes& n) {
        EXPECT_EQ(Title(n), "Notes");
        EXPECT_EQ(n.TextBytes(), "");
        n.mnuClose->trigger();
    }));
    // Soaring alone has the Email menu; before the e-mail test nothing is sent.
    int sent = 0;
    NotesLinks.EmailTested = [] { return false; };
    NotesLinks.EmailSending = [&](bool, const std::string&, const std::string&, const std::string&) { ++sent; };
    Words.MSG = "Soaring";
    prompts.answer(platform::answer::OK);
    ASSERT_TRUE(WhileShown<Notes>("Notes", [] { CommandWindows.Notes(); }, [&](Notes& n) {
        EXPECT_TRUE(n.mnuEmail->menuAction()->isVisible());
        n.mnuNow->trigger();
        n.mnuClose->trigger();
    }));
    EXPECT_EQ(sent, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              "Emails will not be produced because the Email Configuration function has not yet been tested.\r\n\r\n"
              "Use the 'Email Setup' menu option to make this test.");
    // After the test the report goes as an attachment, titled with the window's caption.
    NotesLinks.EmailTested = [] { return true; };
    std::string subject, attachment;
    NotesLinks.EmailSending = [&](bool alert, const std::string&, const std::string& s, const std::string& a) {
        EXPECT_TRUE(alert);
        subject = s, attachment = a, ++sent;
    };
    Soar.A_s = "lift 5 kt";
    prompts.clear();
    prompts.answer(platform::answer::OK);
    ASSERT_TRUE(WhileShown<Notes>("Notes", [] { CommandWindows.Notes(); }, [&](Notes& n) {
        n.mnuNow->trigger();
        n.mnuClose->trigger();
    }));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(subject, " VELT Soaring Guidance Report");
    EXPECT_EQ(ReadAll(attachment), "lift 5 kt\r\n");
    EXPECT_EQ(prompts.asked().back().text, "Email has been sent.");
    Soar.A_s.clear();

    // A save that fails names the file; a cancelled dialog writes and says nothing.
    prompts.clear();
    Words.MSG = "DataDump";
    Words.OtherMSG = "report";
    const std::string target = dir.file("no-such-folder/report.txt");
    prompts.answerFiles({target}).answer(platform::answer::OK).answerFiles({});
    ASSERT_TRUE(WhileShown<Notes>("Notes", [] { CommandWindows.Notes(); }, [&](Notes& n) {
        n.mnuSave->trigger();
        n.mnuSave->trigger();
        n.mnuClose->trigger();
    }));
    ASSERT_EQ(prompts.asked().size(), 3u);
    EXPECT_EQ(prompts.asked()[1].text.rfind(target, 0), 0u) << prompts.asked()[1].text;
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(TextWindowsTest, FileProperties) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    fs::copy_file(gts, Paths.DriveD + "gts.txt");
    Snd.VELTNAME = "gts.txt";
    Snd.DataForm_s = "CODED";
    Snd.DropsondeFlag = 0;
    struct Case {
        long numVelts;
        int16_t presLvl;
        const char* contents;
        const char* range;
    };
    for (const Case& c : {Case{0, 2, "1 sounding", " 1000  -  500 mb"}, Case{25, 0, "25 soundings", ""}}) {
        Index.NumVelts = c.numVelts;
        Snd.PresLvl = c.presLvl;
        Snd.PRS.redim(2);
        Snd.PRS(1) = 1000;
        Snd.PRS(2) = 500;
        ASSERT_TRUE(WhileShown<FileInfo>("FileInfo", [] { CommandWindows.FileInfo(); }, [&](FileInfo& f) {
            EXPECT_EQ(platform::FromQString(f.Values[5]->text()), "CODED - Standard WMO format");
            EXPECT_EQ(platform::FromQString(f.Values[6]->text()), c.contents);
            EXPECT_EQ(platform::FromQString(f.Values[7]->text()), std::to_string(c.presLvl));
            EXPECT_EQ(platform::FromQString(f.Values[10]->text()), c.range);
            EXPECT_EQ(platform::FromQString(f.Values[4]->text()), std::to_string(fs::file_size(gts)) + " bytes");
            Key(&f, Qt::Key_F2);
            EXPECT_FALSE(platform::Forms::IsLoaded("FileInfo"));
        }));
    }
}

// The main window's commands reach the windows (offscreen): the station list, the file
// properties of the loaded GTS file and the configuration folders.
TEST_F(TextWindowsTest, TheMainWindowsCommandsOpenTheWindows) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    RegisterSoundingWindow();
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    {
        FirstChooser chooser;
        ScopedSelector scope(chooser);
        prompts.answerFiles({gts});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
    }
    ASSERT_GT(Index.NumVelts, 20) << Words.StoredError;
    prompts.clear();
    const auto run = [&](const char* item) { return [&w, item] { platform::FindMenuItem(&w, item)->trigger(); }; };
    EXPECT_TRUE(WhileShown<NotePad>("NotePad", run("mnuEditStation"), [&](NotePad& n) {
        EXPECT_EQ(n.Tag, "VELT.STN");
        n.mnuExit->trigger();
    }));
    EXPECT_TRUE(WhileShown<FileInfo>("FileInfo", run("mnuInfo"), [&](FileInfo& f) {
        EXPECT_EQ(platform::FromQString(f.Values[0]->text()), "GTS_TEMP_PILOT_PART1.TXT");
        EXPECT_EQ(platform::FromQString(f.Values[5]->text()), "CODED - Standard WMO format");
        EXPECT_EQ(platform::FromQString(f.Values[6]->text()), std::to_string(Index.NumVelts) + " soundings");
        f.cmdOK->click();
    }));
    EXPECT_TRUE(WhileShown<Notes>("Notes", run("mnuLocate"), [&](Notes& n) {
        EXPECT_EQ(Title(n), " VELT Configuration Files");
        EXPECT_EQ(n.TextBytes().rfind("All USER Configuration files are located here = " + Paths.DriveConfigs + "\r\n\r\n", 0), 0u);
        n.mnuClose->trigger();
    }));
    // The thickness report of the loaded sounding in its window.
    Words.MSG = "Thickness";
    EXPECT_TRUE(WhileShown<Notes>("Notes", [] { CommandWindows.Notes(); }, [&](Notes& n) {
        EXPECT_EQ(Title(n), "Thickness Layers");
        EXPECT_EQ(n.TextBytes(), ReadAll(Paths.DriveUser + "Thickness.Dat"));
        EXPECT_NE(n.TextBytes().find("Thickness:  "), std::string::npos);
        n.mnuClose->trigger();
    }));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
}

// Without a printer the report window says so once a run, in this system's words, and the
// configuration folders, which have nothing to print, say nothing of it.
TEST_F(TextWindowsTest, AMissingPrinterIsToldOnceAndNotByTheConfigurationFolders) {
    if (!QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "this computer has a default printer";
    RegisterSoundingWindow();
    Start.PrinterName = "none";
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    EXPECT_TRUE(WhileShown<Notes>("Notes", [&w] { platform::FindMenuItem(&w, "mnuLocate")->trigger(); }, [&](Notes& n) {
        EXPECT_FALSE(n.mnuPrint->isEnabled());
        n.mnuClose->trigger();
    }));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    for (int time = 1; time <= 2; ++time) {
        if (time == 1) prompts.answer(1);
        Words.MSG = "DataDump";
        Words.OtherMSG = "A report to print";
        EXPECT_TRUE(WhileShown<Notes>("Notes", [] { CommandWindows.Notes(); }, [&](Notes& n) {
            EXPECT_FALSE(n.mnuPrint->isEnabled());
            n.mnuClose->trigger();
        }));
    }
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Default printer problem");
    EXPECT_EQ(prompts.asked()[0].text.find("Windows"), std::string::npos) << prompts.asked()[0].text;
    EXPECT_NE(prompts.asked()[0].text.find("No default printer is set up"), std::string::npos);
}

TEST_F(TextWindowsTest, ThePrompts) {
    // EditVELT: the source editor off for a section sounding, 3300 twips for another error,
    // 0 when closed by its close box.
    Words.OtherMSG = "Xsection";
    Words.ErrorMSG = "Error";
    int answer = -1;
    ASSERT_TRUE(WhileShown<EditVELT>("EditVELT", [&] { answer = DataErrorWindow(); }, [&](EditVELT& e) {
        EXPECT_FALSE(e.Command1->isEnabled());
        EXPECT_NEAR(e.height() * 15, 3300, 15);
        EXPECT_FALSE(e.Command4->isVisible());
        e.close();
    }));
    EXPECT_EQ(answer, 0);
    Words.OtherMSG.clear();
    Words.ErrorMSG = "T/Td";
    ASSERT_TRUE(WhileShown<EditVELT>("EditVELT", [&] { answer = DataErrorWindow(); }, [&](EditVELT& e) {
        EXPECT_TRUE(e.Command1->isEnabled());
        EXPECT_NEAR(e.height() * 15, 5500, 15);
        e.Command4->click();
        EXPECT_NEAR(e.height() * 15, 6915, 15);
        e.Command5->click();
    }));
    EXPECT_EQ(answer, 4);

    // FilterNote: the month selects "Once each month"; Always then Do not filter.
    Sys.FilterNoteMonth = 7;
    ASSERT_TRUE(WhileShown<class FilterNote>("FilterNote", [] { FilterNote(); }, [&](class FilterNote& f) {
        EXPECT_TRUE(f.Option2->isChecked());
        EXPECT_EQ(Sys.FilterNoteMonth, 7);
        f.Option1->click();
        f.SSCommand2->click();
    }));
    EXPECT_EQ(Sys.FilterNoteMonth, 0);
    EXPECT_EQ(Words.MSG, "no filter");

    // FilterSoundOne after a section zoom: the restore note and its caption.
    bool ticked = true;
    ASSERT_TRUE(WhileShown<FilterSoundOne>("FilterSoundOne", [&] { ticked = XInputLinks.RestoreNotice(); }, [&](FilterSoundOne& f) {
        EXPECT_EQ(Title(f), " Restore Menu Option");
        EXPECT_EQ(platform::FromQString(f.Label1->text()).rfind("You can return to the original diagram display", 0), 0u);
        f.Check1->click();
        f.Command1->click();
    }));
    EXPECT_TRUE(ticked);

    // CSVerrDisplay: the counts, View then Delete answers 1; the close box leaves 0 and 0.
    Snd.DataForm_s = "CSV";
    Snd.VELTNAME = "dupes.csv";
    dir.write("user/CSVerrors.txt", "1000 mb twice\r\n");
    bool viewed = false;
    ASSERT_TRUE(WhileShown<CSVerrDisplay>("CSVerrDisplay", [] { DupeDataPreProcessor(3, 0); }, [&](CSVerrDisplay& c) {
        EXPECT_EQ(Title(c), " CSV Data -- Duplicate Level Report");
        EXPECT_EQ(platform::FromQString(c.Label2->text()),
                  "This CSV data file contains 3 duplicate pressure/temperature levels and 0 duplicate height/wind levels."
                  "  Deletion of the duplicate level data is recommended.  Acceptance of the duplicate data may cause "
                  "unexpected problems or program errors when performing sounding analyses or during graphic "
                  "interactions.");
        viewed = WhileShown<Notes>("Notes", [&] { c.SSCommand3->click(); }, [&](Notes& n) {
            EXPECT_EQ(n.TextBytes(), "1000 mb twice\r\n");
            n.mnuClose->trigger();
        });
        c.SSCommand1->click();
    }));
    EXPECT_TRUE(viewed);
    EXPECT_EQ(Helpers.DupeAnswer, 1);
    Helpers = {};
    ASSERT_TRUE(WhileShown<CSVerrDisplay>("CSVerrDisplay", [] { DupeDataPreProcessor(3, 0); },
                                          [&](CSVerrDisplay& c) { c.close(); }));
    EXPECT_EQ(Helpers.DupeAnswer, 0);
    EXPECT_EQ(Helpers.DupeAction, 0);
}

// Where nobody can answer, no window opens and each answers as its box's default button did.
TEST_F(TextWindowsTest, NobodyToAskOpensNoWindow) {
    NotePadLinks.NobodyToAsk = [] { return true; };
    bool opened = false;
    // Only reached when a window waits: close it so that the test ends. The timer goes with
    // the test.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (const char* f : {"EditVELT", "CSVerrDisplay", "NotePad", "FilterSoundOne"})
            if (platform::Forms::IsLoaded(f)) opened = true, platform::Forms::Unload(f);
    });
    closer.start(200);
    EXPECT_EQ(DataErrorWindow(), 3);
    DupeDataPreProcessor(2, 1);
    EXPECT_EQ(Helpers.DupeAnswer, 1);
    EXPECT_EQ(Helpers.DupeAction, 0);
    EXPECT_FALSE(LoadHooks.EditRunOnFile(dir.write("data/r.txt", "x")));
    FilterWindows.FilterSoundOne();
    EXPECT_EQ(Words.MSG, "Continue");
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(TextWindowsTest, TheStationListConverterWindow) {
    std::string old;
    for (int i = 1; i <= 9; ++i) old += (i == 5 ? std::string("Edited by Quenlor 2.1") : "header") + std::string("\r\n");
    std::string station = "72357 OUN";
    station.resize(52, ' ');
    station += "45.30 N    122.45 W  357";
    old += station + "\r\n99999\r\nafter\r\n";
    dir.write("program/VELT.STN", old);
    prompts.answer(platform::answer::OK);
    ASSERT_TRUE(WhileShown<STNConverter>("STNConverter", [] { ShowStationConverter(); }, [&](STNConverter& s) {
        EXPECT_EQ(Title(s), "  VELT.STN Conversion Utility");
        s.Command1->click();
    }));
    EXPECT_EQ(prompts.asked().back().title, "VELT.STN has been updated");
    EXPECT_EQ(ReadAll(Paths.DriveP + "VELTSTN.BAK"), old);
    const std::string converted = ReadAll(Paths.DriveP + "VELT.STN");
    EXPECT_NE(converted.find("45.50 N    122.75 W"), std::string::npos) << converted;
    EXPECT_EQ(converted.substr(converted.size() - 7), "99999\r\n");

    // Declined: the warning, the file as it was.
    dir.write("program/VELT.STN", old);
    prompts.clear();
    prompts.answer(platform::answer::OK);
    ASSERT_TRUE(WhileShown<STNConverter>("STNConverter", [] { ShowStationConverter(); },
                                         [&](STNConverter& s) { s.Command2->click(); }));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text.rfind("Station coordinate values will be used incorrectly.", 0), 0u);
    EXPECT_EQ(ReadAll(Paths.DriveP + "VELT.STN"), old);
}

}  // namespace

// The editor's and the report window's Print go through the print dialog to the printer: the
// text they show is what is printed (here a PDF file as the printer).
TEST_F(TextWindowsTest, TheEditorAndTheReportWindowPrintTheirText) {
    const std::string pdf = dir.path() + "/print.pdf";
    test::InstallPdfPrinting(pdf);
    CommandWindows.PrintPlot = [](bool atOnce) { atOnce ? RunPrintCommand() : ShowPrintDialog(); };
    auto printed = [&](const std::string& path) {
        QProcess p;
        p.start("pdftotext", {QString::fromStdString(path), "-"});
        return p.waitForFinished(60000) ? p.readAllStandardOutput().toStdString() : std::string("<missing>");
    };
    CheckVELTstn();
    Words.MSG = "VELT.STN";
    ASSERT_TRUE(Editor([&](NotePad& n) {
        n.Text2->setPlainText("72357 OUN Norman\n72451 DDC Dodge City\n99999");
        test::AnswerPrintDialog("Command1");
        n.mnuPrint->trigger();
        prompts.answer(platform::answer::No);
        n.mnuExit->trigger();
    }));
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed(pdf);
    EXPECT_NE(text.find("72357 OUN Norman"), std::string::npos) << text;
    EXPECT_NE(text.find("72451 DDC Dodge City"), std::string::npos) << text;
    PrintToFile.clear();
    CommandWindows.PrintPlot = nullptr;
}

}  // namespace velt
