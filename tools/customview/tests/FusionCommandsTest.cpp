// The Custom View's commands offscreen with real files: the recent files of the File menu, the
// image of the view, the views chooser and the layout commands, the Panel Selector, the panel
// pop-up commands and the menu commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "analysis/EngineState.h"
#include "app/HookWiring.h"
#include "app/ui/CustomViewLinks.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/RunDriver.h"
#include "automation/batch/ViewStubs.h"
#include "automation/ui/BatchWindowsInstall.h"
#include "automation/internet/ui/DownloadForm.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "tools/diagram/ui/DiagramWindow.h"
#include "tools/options/ui/ConfigWindow.h"
#include "tools/options/ui/AnalysisOptionWindows.h"
#include "automation/internet/InternetState.h"
#include "core/DiagramDisplay.h"
#include "sounding/QuickFiles.h"
#include "mainwindow/FilterRun.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Monitors.h"
#include "diagram/ReferenceCurves.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/ArchiveDecoders.h"
#include "core/InputPrompt.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/HodoOptions.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MergeCommands.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "mainwindow/ui/WaveOptionsDialog.h"
#include "analysis/MountainWaveResults.h"
#include "analysis/WaveSettings.h"
#include "diagram/HodoState.h"
#include "diagram/WaveDiagram.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionLayout.h"
#include "mainwindow/RecentFiles.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/QtImageFiles.h"
#include "platform/QtServices.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/ui/SoundingramForm.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/customview/ui/FusionDialogs.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/customview/tests/FusionFixture.h"
#include "tools/diagram/MeteogramOptionRules.h"
#include "tools/diagram/ui/SevereWindow.h"
#include "xsection/CreateSection.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"
#include "platform/tests/support/QtTestSupport.h"
#include <QGroupBox>

namespace velt {
namespace {

namespace fs = std::filesystem;

// A window of another part, standing in under its name: it notes the state it was shown in.
class StandIn : public platform::Form {
public:
    explicit StandIn(const std::string& name, std::function<void()> onLoad = {})
        : platform::Form(name), onLoad_(std::move(onLoad)) {}
    void Form_Load() override {
        shown.push_back(name());
        if (onLoad_) onLoad_();
        // A modal stand-in closes at once.
        QTimer::singleShot(0, this, [this] { Unload(); });
    }
    static inline std::vector<std::string> shown;

private:
    std::function<void()> onLoad_;
};

// The section toolbar as it closes: an interval set on it, then its own closing.
class ClosingSectionToolbar : public StandIn {
public:
    ClosingSectionToolbar() : StandIn("ToolXSection", [] { XStore.XInterval(1) = 7.5f; }) {}
    void Form_QueryUnload(int& Cancel, int) override {
        if (!xtool::QueryUnload(0, 0)) Cancel = 1;
    }
};

using test::Lines;

class FusionCommandsTest : public test::FusionFixture {
protected:
    void SetUp() override {
        FusionFixture::SetUp();
        StandIn::shown.clear();
    }
    void Reopen() {
        Words.OtherMSG = "unloader";
        platform::Forms::Unload(kFusionFormName);
        Words.OtherMSG.clear();
        Open();
    }
    // The layout file of view `view` with panels (kind, left, top, width, height).
    std::string WriteLayout(const std::vector<std::vector<std::string>>& panels, int view = 0,
                            const std::string& file = "", const std::string& counts = "") {
        return dir.write(file.empty() ? "VELT0_CV" + std::to_string(view) + ".FUS" : file,
                         test::LayoutText(panels, "\"\",\"\",\"\",\"\"", {}, counts));
    }
    // A copy of a real sounding under another name in the data folder.
    std::string Copy(const std::string& from, const std::string& name) {
        fs::create_directories(dir.file("data"));
        const std::string to = dir.file("data/" + name);
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        return to;
    }
    void OpenFile(Fusion& w, const std::string& path) {
        prompts.answerFiles({path});
        w.mnuOpen->trigger();
    }
    static std::string Shown(QAction* a) { return a->text().replace("&&", "&").toStdString(); }
    static QImage PanelShot(Fusion& w, int i) { return w.Picture1[i]->surface().image().copy(); }
    // The panel cleared to one colour, so that a redraw shows.
    static QImage Blank(Fusion& w, int i) {
        platform::Surface& s = w.Picture1[i]->surface();
        s.SetBackColor(0x00FF00);
        s.Cls();
        return PanelShot(w, i);
    }
};

// ---- Recent files -----------------------------------------------------------------------------

TEST_F(FusionCommandsTest, RecentSoundingFilesOfTheView) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallArchiveDecoders();
    Pgm.RecentFilesMain = -1;
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    std::vector<std::string> files{oun, igra};
    for (int k = 1; k <= 9; ++k) files.push_back(Copy(oun, "s0" + std::to_string(k) + ".txt"));
    for (const std::string& f : files) {
        prompts.answerFiles({f});
        // The three soundings of the archive file: the first.
        if (f == igra) prompts.answerText("1");
        w.mnuOpen->trigger();
        ASSERT_EQ(Snd.VELTNAME, fs::path(f).filename().string());
    }
    const std::string list = dir.file("VELTFILEFS.LST");
    std::vector<std::string> lines = Lines(test::ReadAll(list));
    ASSERT_EQ(lines.size(), 10u);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(lines[k], "\"" + files[10 - k] + "\"") << k;
    EXPECT_FALSE(fs::exists(dir.file("VELTFILEFX.LST")));
    EXPECT_FALSE(fs::exists(dir.file(kRecentFileList)));
    EXPECT_TRUE(w.mnuRecentFile[0]->isVisible());
    EXPECT_EQ(Shown(w.mnuRecentFile[1]), " 1.  " + files[10]);
    EXPECT_EQ(Shown(w.mnuRecentFile[10]), " 10.  " + files[1]);

    // The same file again: one entry, on top.
    OpenFile(w, files[5]);
    lines = Lines(test::ReadAll(list));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "\"" + files[5] + "\"");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), lines[0]), 1);

    // Entry 10 (one digit more before the path) opens its file as entry 1 would.
    const std::string tenth = w.RecentFilePath(10);
    ASSERT_EQ(tenth, files[1]);
    prompts.clear();
    prompts.answerText("1");
    w.mnuRecentFile[10]->trigger();
    EXPECT_EQ(Snd.VELTNAME, "AUM00011035_first3.txt");
    EXPECT_EQ(Paths.DriveD, fs::path(igra).parent_path().string() + "/");
    EXPECT_EQ(w.RecentFilePath(1), igra);
    for (const auto& q : prompts.asked()) EXPECT_NE(q.kind, "OpenFiles");

    // A deleted file: reported, gone from the list, the data folder the program folder.
    const std::string gone = files[7];
    fs::remove(gone);
    int n = 0;
    for (int k = 1; k <= 10; ++k)
        if (w.RecentFilePath(k) == gone) n = k;
    ASSERT_GT(n, 0);
    prompts.clear();
    w.mnuRecentFile[n]->trigger();
    ASSERT_FALSE(prompts.messages().empty());
    EXPECT_NE(prompts.messages().front().find("s06.txt"), std::string::npos) << prompts.messages().front();
    lines = Lines(test::ReadAll(list));
    EXPECT_EQ(lines.size(), 9u);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "\"" + gone + "\""), lines.end());
    EXPECT_EQ(Paths.DriveD, Paths.DriveP);
    for (int k = 1; k <= 9; ++k) EXPECT_NE(w.RecentFilePath(k), gone);
    EXPECT_FALSE(w.mnuRecentFile[10]->isVisible());

    // The option off: the lists stay as they are, and are still shown at the next start.
    Pgm.RecentFilesMain = 0;
    const std::string before = test::ReadAll(list);
    OpenFile(w, files[2]);
    EXPECT_EQ(Snd.VELTNAME, "s01.txt");
    EXPECT_EQ(test::ReadAll(list), before);
    Reopen();
    Fusion& again = *FusionWindow();
    EXPECT_EQ(Shown(again.mnuRecentFile[1]), " 1.  " + igra);
    EXPECT_TRUE(again.mnuRecentFile[9]->isVisible());
}

TEST_F(FusionCommandsTest, TheDecodedEditorsSavedFileGoesOnTopOfTheRecentFiles) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Pgm.RecentFilesMain = -1;
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    const std::string first = Copy(oun, "first.txt");
    OpenFile(w, first);
    ASSERT_EQ(w.RecentFilePath(1), first);
    const std::string saved = Copy(oun, "edited.txt");
    const auto keptWindows = CommandWindows;
    struct Case {
        bool applied;
        std::string top;
    };
    for (const Case& c : {Case{false, first}, Case{true, saved}}) {
        SCOPED_TRACE(c.applied);
        // The editor saves the sounding under a new name and leaves the bare name behind.
        CommandWindows.NoteRaw = [&c] {
            Snd.VELTNAME = "edited.txt";
            Paths.DataFileName = Snd.VELTNAME;
            if (c.applied) FileCmd.ReplotNeeded = -1;
        };
        w.mnuEditDecoded->trigger();
        EXPECT_EQ(w.RecentFilePath(1), c.top);
        EXPECT_EQ(Lines(test::ReadAll(dir.file("VELTFILEFS.LST"))).front(), "\"" + c.top + "\"");
    }
    CommandWindows = keptWindows;
}

TEST_F(FusionCommandsTest, PathsWithQuotesCommasAndAmpersandsReadBackAndReopen) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Pgm.RecentFilesMain = -1;
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    const std::string odd = Copy(oun, "q\"u,o.txt"), amp = Copy(oun, "a&b.txt");
    OpenFile(w, odd);
    OpenFile(w, amp);
    Reopen();
    Fusion& again = *FusionWindow();
    EXPECT_EQ(again.RecentFilePath(1), amp);
    EXPECT_EQ(again.RecentFilePath(2), odd);
    EXPECT_EQ(Shown(again.mnuRecentFile[1]), " 1.  " + amp);
    EXPECT_EQ(again.mnuRecentFile[1]->text().count("&&"), 1);
    again.mnuRecentFile[2]->trigger();
    EXPECT_EQ(Snd.VELTNAME, "q\"u,o.txt");
    again.mnuRecentFile[2]->trigger();
    EXPECT_EQ(Snd.VELTNAME, "a&b.txt");
}

TEST_F(FusionCommandsTest, ASectionViewKeepsItsDatasetsInItsOwnList) {
    Pgm.RecentFilesMain = -1;
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    FusionWin.SectionView = -1;
    Paths.DriveX = dir.file("x") + "/";
    Words.DataSet_s = "VIENNA.CRX";
    Paths.DataFileName = Paths.DriveX + Words.DataSet_s;
    w.MakeRecentFiles();
    EXPECT_EQ(test::ReadAll(dir.file("VELTFILEFX.LST")), "\"" + Paths.DriveX + "VIENNA.CRX\"\r\n");
    EXPECT_FALSE(fs::exists(dir.file("VELTFILEFS.LST")));
    // A missing dataset: its entry goes and the data folder becomes the section folder.
    Words.MSG = "DeleteFile";
    w.MakeRecentFiles();
    EXPECT_EQ(test::ReadAll(dir.file("VELTFILEFX.LST")), "");
    EXPECT_EQ(Paths.DriveD, Paths.DriveX);
    EXPECT_EQ(Words.MSG, "");
}

// ---- Save Image to File ---------------------------------------------------------------------------

TEST_F(FusionCommandsTest, BatchImagesAreNamedFromTheFileAndTheInformationLine) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallArchiveDecoders();
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    Paths.DriveD = fs::path(igra).parent_path().string() + "/";
    Start.LoadQueue = "AUM00011035_first3.txt";
    Words.MSG = "from Timer";
    prompts.answerText("1");
    w.mnuOpen_Click();
    ASSERT_EQ(Snd.VELTNAME, "AUM00011035_first3.txt");
    ASSERT_EQ(Index.NumVelts, 3);
    w.Fuser();
    // The batch run's unattended save: the picture folder and type of the batch settings.
    fs::create_directories(dir.file("pix"));
    Sys.DownloadPixDrive_s = dir.file("pix");
    Sys.DownloadFileType_s = "PNG";
    Modes.DownloadMode = -1;
    AlertResults.BatchRun = -1;
    platform::QtImageFiles writer;
    platform::ScopedImageFiles images(writer);
    struct Case {
        std::string info;
        int16_t timer;
        std::string base;
    };
    const std::string real = Snd.VELTINFO;
    const std::vector<Case> cases = {
        {real, 0, ""},
        {"../x/y 12Z", 0, "AUM00011035_first3____x_y_12Z"},
        {"../x/y 12Z", -1, "Batch7"},
    };
    Sys.BatchMode_s = "Manual";
    Sys.BatchName_s = "Batch";
    Sys.IncrementFileName = -1;
    FileCmd.BatchImageNumber = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        Snd.VELTINFO = c.info;
        MainWin.Timer = c.timer;
        Net.F_s.clear();
        Need(BatchWindows.FusionSaveImage, "BatchWindows.FusionSaveImage");
        ASSERT_FALSE(Net.F_s.empty()) << ::testing::PrintToString(prompts.messages());
        const std::string name = fs::path(Net.F_s).filename().string();
        const std::string base = name.substr(0, name.size() - 4);
        if (c.base.empty()) {
            EXPECT_EQ(base.rfind("AUM00011035_first3_", 0), 0u) << base;
            EXPECT_EQ(base.find_first_of(" /"), std::string::npos) << base;
            EXPECT_EQ(base.find(".."), std::string::npos) << base;
        } else {
            EXPECT_EQ(base, c.base);
        }
        EXPECT_EQ(fs::path(Net.F_s).parent_path(), fs::path(dir.file("pix")));
        // The image as another program reads it: the size of the window's client area.
        QProcess identify;
        identify.start("identify", {"-format", "%w %h", QString::fromStdString(Net.F_s)});
        ASSERT_TRUE(identify.waitForFinished(20000));
        EXPECT_EQ(identify.readAllStandardOutput().toStdString(),
                  std::to_string(w.Client->width()) + " " + std::to_string(w.Client->height()));
    }
    EXPECT_EQ(FileCmd.BatchImageNumber, 7);
}

// The batch processor with the view as its display and "File" as its output: one image of the
// view for each of the three soundings of the archive file, named from the file and each
// sounding's information line, left in F$ for the upload, as large as the window.
TEST_F(FusionCommandsTest, ABatchRunSavesOneImageOfTheViewForEachSounding) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallArchiveDecoders();
    RegisterBatchWindows();
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    fs::create_directories(dir.file("pix"));
    platform::QtImageFiles writer;
    platform::ScopedImageFiles images(writer);
    platform::RecordingServices services;
    platform::ScopedServices scopedServices(services);
    Sys.DownloadDisplay_s = "Custom";
    Sys.DownloadDisplayOption_s = "File";
    Sys.DownloadFileType_s = "PNG";
    Sys.DownloadPixDrive_s = dir.file("pix") + "/";
    Sys.MultipleSoundingsOption_s = "All";
    Sys.BeepAfterBatch = 0;
    Sys.ExitAfterBatch = 0;
    Batch.CustomBatchKind_s = "SoundData";
    // Each image as it is saved: its path and the window's size then.
    std::vector<std::pair<std::string, QSize>> saved;
    const auto save = BatchWindows.FusionSaveImage;
    BatchWindows.FusionSaveImage = [&saved, save] {
        save();
        saved.emplace_back(Net.F_s, FusionWindow() ? FusionWindow()->Client->size() : QSize());
    };
    Sys.StartMode_s = "Now";
    Sys.DownloadLocation_s = "PC";
    Sys.DownloadNamePC_s = igra;
    StartUpCode();

    ASSERT_EQ(saved.size(), 3u) << ::testing::PrintToString(prompts.messages());
    std::vector<std::string> names;
    for (const auto& [path, size] : saved) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(fs::exists(path));
        EXPECT_EQ(fs::path(path).parent_path(), fs::path(dir.file("pix")));
        const std::string base = fs::path(path).stem().string();
        EXPECT_EQ(base.rfind("AUM00011035_first3_", 0), 0u) << base;
        EXPECT_EQ(base.find_first_of(" /"), std::string::npos) << base;
        EXPECT_EQ(base.find(".."), std::string::npos) << base;
        names.push_back(base);
        QProcess identify;
        identify.start("identify", {"-format", "%w %h", QString::fromStdString(path)});
        ASSERT_TRUE(identify.waitForFinished(20000));
        EXPECT_EQ(identify.readAllStandardOutput().toStdString(),
                  std::to_string(size.width()) + " " + std::to_string(size.height()));
    }
    // One image a sounding: three names.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    BatchWindows = {};
}

// ---- Views and the layout -----------------------------------------------------------------------

// Runs `act` on the chooser once it is shown.
void WhileViewer(const std::function<void(FusionViewer&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* v = dynamic_cast<FusionViewer*>(platform::Forms::Find(kFusionViewerName));
        ASSERT_NE(v, nullptr);
        act(*v);
    });
}

void PressEsc(QWidget* w) {
    w->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
}

TEST_F(FusionCommandsTest, TheViewsChooserSwitchesTheViewOnlyWithOk) {
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}, {"Hodograph", "8000", "1500", "4000", "4000"}});
    Fusion& w = Open();
    ASSERT_EQ(CVLayout.PanelMax, 1);
    const std::string fuv = dir.file("VELT0.FUV");
    // Another view and Esc: nothing changes; the edited description stays in memory only.
    const std::string listBefore = test::ReadAll(fuv);
    WhileViewer([](FusionViewer& v) {
        EXPECT_FALSE(v.Command1->isEnabled());
        EXPECT_EQ(v.Command1->toolTip().toStdString(), "Save changes and Exit");
        v.SSOption6[5]->click();
        v.Text16[2]->setFocus();
        v.Text16[2]->selectAll();
        for (char c : std::string("Storms")) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(v.Text16[2], &key);
        }
        EXPECT_TRUE(v.Command1->isEnabled());
        PressEsc(v.Text16[2]);
    });
    w.mnuViews->trigger();
    EXPECT_EQ(Views.CurrentView, 0);
    EXPECT_EQ(CVLayout.PanelMax, 1);
    EXPECT_EQ(Views.ViewDescriptions(2), "Storms");
    EXPECT_EQ(test::ReadAll(fuv), listBefore);

    // View 3 and Ok: the list file, a new default layout shown as one sounding diagram.
    WhileViewer([](FusionViewer& v) {
        v.SSOption6[3]->click();
        v.Command1->click();
    });
    w.mnuViews->trigger();
    EXPECT_EQ(Views.CurrentView, 3);
    EXPECT_EQ(Lines(test::ReadAll(fuv))[2], "0,3");
    EXPECT_TRUE(fs::exists(dir.file("VELT0_CV3.FUS")));
    EXPECT_EQ(CVLayout.PanelMax, 0);
    EXPECT_EQ(CVLayout.PanelDisplay(0), "Sounding");
    EXPECT_TRUE(w.Picture1[0]->isVisible());
    EXPECT_FALSE(w.Picture1[1]->isVisible());
    EXPECT_EQ(Modes.CustomViewSuffix, "CV3");
    EXPECT_FALSE(w.mnuUndoChanges->isEnabled());
}

TEST_F(FusionCommandsTest, SwitchingViewsReloadsWhatIsShown) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    OpenFile(w, oun);
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    // A sounding shown: the new layout offers the open dialog.
    prompts.clear();
    prompts.answerFiles({oun});
    WhileViewer([](FusionViewer& v) {
        v.SSOption6[1]->click();
        v.Command1->click();
    });
    w.mnuViews->trigger();
    EXPECT_EQ(Views.CurrentView, 1);
    bool dialog = false;
    for (const auto& q : prompts.asked()) dialog = dialog || q.kind == "OpenFiles";
    EXPECT_TRUE(dialog);
    EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    // Nothing shown: only the layout changes.
    w.mnuClear_Click();
    prompts.clear();
    WhileViewer([](FusionViewer& v) {
        v.SSOption6[0]->click();
        v.Command1->click();
    });
    w.mnuViews->trigger();
    EXPECT_EQ(Views.CurrentView, 0);
    for (const auto& q : prompts.asked()) EXPECT_NE(q.kind, "OpenFiles");
    EXPECT_TRUE(Snd.VELTNAME.empty());
}

TEST_F(FusionCommandsTest, UndoChangesPutsBackTheSavedLayoutOfTheViewShown) {
    const std::string layout =
        WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}, {"Hodograph", "8000", "1500", "4000", "4000"}});
    Fusion& w = Open();
    w.mnuSaveChanges->trigger();
    const std::string saved = test::ReadAll(layout);
    w.mnuUndoChanges->trigger();
    EXPECT_EQ(test::ReadAll(layout), saved);

    // A moved panel comes back to its saved place.
    CVLayout.PanelPlace(1, 1) = 2000;
    CVLayout.LayoutChanged = -1;
    w.mnuUndoChanges->setEnabled(true);  // as the arranging marks a moved panel
    w.mnuUndoChanges->trigger();
    EXPECT_FLOAT_EQ(CVLayout.PanelPlace(1, 1), 8000);
    EXPECT_EQ(CVLayout.LayoutChanged, 0);

    // To view 3 (a new layout) and back: the undo copy is view 0's again.
    for (int16_t view : {3, 0}) {
        WhileViewer([view](FusionViewer& v) {
            v.SSOption6[view]->click();
            v.Command1->click();
        });
        w.mnuViews->trigger();
    }
    ASSERT_EQ(CVLayout.PanelMax, 1);
    CVLayout.PanelPlace(1, 1) = 2000;
    w.mnuUndoChanges->setEnabled(true);
    w.mnuUndoChanges->trigger();
    EXPECT_EQ(CVLayout.PanelMax, 1);
    EXPECT_FLOAT_EQ(CVLayout.PanelPlace(1, 1), 8000);
    EXPECT_EQ(test::ReadAll(layout), saved);
}

// ---- Panel Selector -----------------------------------------------------------------------------

FusionOptions& Selector() {
    auto& f = dynamic_cast<FusionOptions&>(platform::Forms::Load(kFusionOptionsName));
    return f;
}

void Choose(FusionOptions& f, int c, int r, const std::string& kind) {
    QComboBox* list = f.findChild<QComboBox*>(QString("Combo%1(%2)").arg(c).arg(r));
    ASSERT_NE(list, nullptr);
    const int k = list->findText(QString::fromStdString(kind));
    ASSERT_GE(k, 0) << kind;
    list->setCurrentIndex(k);
    emit list->activated(k);
}

QCheckBox* Tick(FusionOptions& f, int c, int r) { return f.findChild<QCheckBox*>(QString("SSCheck%1(%2)").arg(c).arg(r)); }

TEST_F(FusionCommandsTest, PanelSelectorRowsMoveUpWithTheirPlacesAndTheViewShowsThem) {
    WriteLayout({{"Sounding", "100", "100", "5000", "4000"},
                 {"Hodograph", "5200", "100", "3000", "3000"},
                 {"Meteogram", "100", "4200", "6000", "3000"},
                 {"Soundingram", "6200", "4200", "5000", "3000"}});
    Fusion& w = Open();
    ASSERT_EQ(CVLayout.PanelMax, 3);
    QTimer::singleShot(0, [] {
        FusionOptions& f = dynamic_cast<FusionOptions&>(*platform::Forms::Find(kFusionOptionsName));
        EXPECT_EQ(f.windowTitle().toStdString(), "  Panel Selector");
        EXPECT_TRUE(Tick(f, 1, 4)->isEnabled());
        EXPECT_FALSE(Tick(f, 1, 5)->isEnabled());
        Tick(f, 1, 1)->click();
        // Row 3 unticked, its list disabled; row 4's box no longer offered.
        EXPECT_FALSE(Tick(f, 1, 3)->isChecked());
        EXPECT_FALSE(f.Combo(1, 3)->isEnabled());
        EXPECT_FALSE(Tick(f, 1, 4)->isEnabled());
        EXPECT_EQ(f.Combo(1, 1)->currentText().toStdString(), "Meteogram");
        f.Command1->click();
    });
    w.mnuPanels->trigger();
    const std::vector<std::string> lines = Lines(test::ReadAll(dir.file("VELT0_CV0.FVS")));
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[42], "2,3,0,0");
    const std::vector<std::string> rows(lines.begin() + 43, lines.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"\"Sounding\"", "100,100", "5000,4000", "\"Meteogram\"", "100,4200",
                                              "6000,3000", "\"Soundingram\"", "6200,4200", "5000,3000"}));
    // At once in the view, marked changed; the layout file itself is not written.
    EXPECT_EQ(CVLayout.PanelMax, 2);
    EXPECT_EQ(CVLayout.PanelDisplay(1), "Meteogram");
    EXPECT_EQ(CVLayout.LayoutChanged, -1);
    EXPECT_TRUE(w.mnuSaveChanges->isEnabled());
    EXPECT_TRUE(w.mnuUndoChanges->isEnabled());
    EXPECT_FALSE(w.Picture1[3]->isVisible());

    // Cancel: the layout in memory stays, whatever was chosen; a choice switched the saved
    // analyses off even so.
    Sys.AutoAnalysisLoad = -1;
    QTimer::singleShot(0, [] {
        FusionOptions& f = dynamic_cast<FusionOptions&>(*platform::Forms::Find(kFusionOptionsName));
        Choose(f, 1, 0, "Hodograph");
        f.Command2->click();
    });
    w.mnuPanels->trigger();
    EXPECT_EQ(CVLayout.PanelDisplay(0), "Sounding");
    EXPECT_EQ(CVLayout.PanelMax, 2);
    EXPECT_EQ(Sys.AutoAnalysisLoad, 0);
}

// Every caption of the selector shows whole at the default font, the third column's heading
// with its one ampersand.
TEST_F(FusionCommandsTest, PanelSelectorCaptionsShowWhole) {
    FusionOptions& f = Selector();
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(test::ControlsThatDoNotFit(f), std::vector<std::string>{});
    auto* displays = f.findChild<QGroupBox*>("Frame3");
    ASSERT_NE(displays, nullptr);
    EXPECT_EQ(displays->title().toStdString(), "Displays (Text && Images)") << "shown as Text & Images";
    platform::Forms::Unload(kFusionOptionsName);
}

TEST_F(FusionCommandsTest, PanelSelectorReadsAndRefusesAsItShould) {
    const std::string fvs = dir.file("VELT0_CV0.FVS");
    // No working file: one ticked Diagrams row showing "-", refused at OK.
    {
        FusionOptions& f = Selector();
        EXPECT_TRUE(Tick(f, 1, 0)->isChecked());
        EXPECT_EQ(f.Combo(1, 0)->currentText().toStdString(), "-");
        EXPECT_TRUE(Tick(f, 1, 1)->isEnabled());
        EXPECT_FALSE(Tick(f, 2, 0)->isChecked());
        EXPECT_TRUE(Tick(f, 2, 0)->isEnabled());
        f.Command1->click();
        EXPECT_EQ(MsgTitles(), std::vector<std::string>{"Diagram panel error"});
        EXPECT_EQ(prompts.messages().back(), "A selected Diagram panel has not been assigned.");
        EXPECT_TRUE(platform::Forms::IsLoaded(kFusionOptionsName));
        EXPECT_FALSE(fs::exists(fvs));
        platform::Forms::Unload(kFusionOptionsName);
    }
    // Eleven diagram records: the fallback keeps the first one read.
    {
        std::vector<std::vector<std::string>> eleven(11, {"Hodograph", "100", "100", "2000", "2000"});
        eleven[0][0] = "Soundingram";
        WriteLayout(eleven, 0, "VELT0_CV0.FVS", "10,11,0,0");
        FusionOptions& f = Selector();
        EXPECT_TRUE(Tick(f, 1, 0)->isChecked());
        EXPECT_FALSE(Tick(f, 1, 1)->isChecked());
        EXPECT_EQ(f.Combo(1, 0)->currentText().toStdString(), "Soundingram");
        platform::Forms::Unload(kFusionOptionsName);
    }
    // A count below zero is a damaged file too: the same fallback, not a row before the first.
    {
        WriteLayout({{"Sounding", "100", "100", "2000", "2000"}}, 0, "VELT0_CV0.FVS", "0,-1,1,0");
        FusionOptions& f = Selector();
        EXPECT_TRUE(Tick(f, 1, 0)->isChecked());
        EXPECT_TRUE(Tick(f, 1, 1)->isEnabled());
        EXPECT_FALSE(Tick(f, 1, 2)->isEnabled());
        EXPECT_FALSE(Tick(f, 2, 0)->isChecked());
        EXPECT_TRUE(Tick(f, 2, 0)->isEnabled());
        EXPECT_EQ(f.Count, (std::array<int16_t, 3>{1, 0, 0}));
        platform::Forms::Unload(kFusionOptionsName);
    }
    // The lists take no typing: a row's kind is only ever a chosen entry.
    {
        FusionOptions& f = Selector();
        for (int c = 1; c <= 3; ++c)
            for (int r = 0; r < 10; ++r) EXPECT_FALSE(f.Combo(c, r)->isEditable()) << c << "," << r;
        platform::Forms::Unload(kFusionOptionsName);
    }
    // Ten diagrams and ten nomograms pass; one display more is one too many.
    {
        std::vector<std::vector<std::string>> twenty(10, {"Sounding", "100", "100", "2000", "2000"});
        for (int k = 0; k < 10; ++k) twenty.push_back({"Fire Danger", "100", "100", "2000", "2000"});
        WriteLayout(twenty, 0, "VELT0_CV0.FVS", "19,10,10,0");
        const std::string before = test::ReadAll(fvs);
        prompts.clear();
        FusionOptions& f = Selector();
        EXPECT_TRUE(Tick(f, 2, 9)->isChecked());
        // OK without a change: nothing written, nothing reported.
        f.Command1->click();
        EXPECT_FALSE(platform::Forms::IsLoaded(kFusionOptionsName));
        EXPECT_EQ(FusionWin.ChangeFlag, 0);
        EXPECT_EQ(test::ReadAll(fvs), before);
        FusionOptions& g = Selector();
        Tick(g, 3, 0)->click();
        Choose(g, 3, 0, "Text Box");
        g.Command1->click();
        EXPECT_EQ(MsgTitles(), std::vector<std::string>{"Maximum panels exceeded"});
        EXPECT_EQ(prompts.messages().back(), "The maximum number of panels allowed is 20.");
        EXPECT_EQ(test::ReadAll(fvs), before);
        // The same kind chosen again is a change.
        Tick(g, 3, 0)->click();
        Choose(g, 1, 0, "Sounding");
        g.Command1->click();
        EXPECT_EQ(FusionWin.ChangeFlag, -1);
        EXPECT_EQ(test::ReadAll(fvs), before);
    }
    // Every Diagrams row unticked: refused whatever the other columns hold.
    {
        FusionOptions& f = Selector();
        for (int r = 9; r >= 0; --r) Tick(f, 1, r)->click();
        prompts.clear();
        f.Command1->click();
        EXPECT_EQ(MsgTitles(), std::vector<std::string>{"No Diagram panels selected"});
        platform::Forms::Unload(kFusionOptionsName);
    }
    // A working file that cannot be written: said, the dialog stays open, no change reported.
    {
        fs::remove(fvs);
        fs::create_directories(fs::path(fvs) / "in-the-way");
        FusionOptions& f = Selector();
        Choose(f, 1, 0, "Sounding");
        prompts.clear();
        f.Command1->click();
        ASSERT_EQ(prompts.messages().size(), 1u);
        EXPECT_NE(prompts.messages()[0].find("VELT0_CV0.FVS"), std::string::npos);
        EXPECT_TRUE(platform::Forms::IsLoaded(kFusionOptionsName));
        EXPECT_EQ(FusionWin.ChangeFlag, 0);
        platform::Forms::Unload(kFusionOptionsName);
    }
}

// ---- Panel pop-up commands ------------------------------------------------------------------------

class FusionPanelCommandsTest : public FusionCommandsTest {
protected:
    // The Norman sounding loaded into the view of these panels.
    Fusion& OpenOUN(const std::vector<std::vector<std::string>>& panels) {
        const std::string oun = test::RealSample("wyoming/OUN_2011052212.txt");
        WriteLayout(panels);
        Fusion& w = Open();
        OpenFile(w, oun);
        EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
        prompts.clear();
        return w;
    }
};

TEST_F(FusionPanelCommandsTest, DiagramOptionsStandBesideThePanelAndRedrawOnlyIt) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    // Window 1280 x 960 px: 19200 x 14400 twips.
    Fusion& w = OpenOUN({{"Sounding", "12000", "1000", "6000", "4000"}, {"Sounding", "1000", "12000", "5000", "2000"}});
    ASSERT_EQ(w.width(), 1280);
    ASSERT_EQ(w.height(), 960);
    std::vector<std::pair<int32_t, int32_t>> places;
    CommandWindows.DiagramForPanel = [&](const std::string&) {
        places.emplace_back(Sys.DiagramDlgLeft, Sys.DiagramDlgTop);
        Cfg.DiagramType = 0;  // an emagram for this panel
        FusionWin.ChangeFlag = -1;
    };
    const QImage other = PanelShot(w, 1), before = PanelShot(w, 0);
    FusionWin.FusionPanel = 0;
    w.mnuPopupFusion_Diag_Click();
    FusionWin.FusionPanel = 1;
    CommandWindows.DiagramForPanel = [&](const std::string&) { places.emplace_back(Sys.DiagramDlgLeft, Sys.DiagramDlgTop); };
    w.mnuPopupFusion_Diag_Click();
    // Left of the right-hand panel: 12000 - 7000 - 200; the low panel's dialog raised to end
    // at 95 % of the window's height: 0.95 x 14400 - 7300.
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], std::make_pair(4800, 1000));
    EXPECT_EQ(places[1], std::make_pair(6100, 6380));
    // The changed panel's own configuration copy; only that panel drawn again.
    Cfg = {};
    Modes.CustomViewSuffix = "CV0";
    GetConfig("1");
    EXPECT_EQ(Cfg.DiagramType, 0);
    EXPECT_NE(PanelShot(w, 0), before);
    EXPECT_EQ(PanelShot(w, 1), other);
    EXPECT_TRUE(w.Timer1->isActive());
}

// The height typed for a Thermogram panel is taken as the main window takes it: rounded to a
// whole kilometre, halves to the even neighbour.
TEST_F(FusionPanelCommandsTest, ThermogramHeightTypedIsRounded) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Thermogram", "1000", "1000", "5000", "4000"}, {"Fire Danger", "7000", "1000", "5000", "4000"}});
    const struct {
        const char* typed;
        int16_t km;
    } cases[] = {{"2.6", 3}, {"6.4", 6}, {"2.5", 2}, {"3.5", 4}, {"7", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        prompts.answerText(std::string(c.typed));
        FusionWin.FusionPanel = 0;
        w.mnuPopupFusion_Diag_Click();
        ASSERT_FALSE(prompts.asked().empty());
        DisplayOpts = {};
        GetSounding();
        EXPECT_EQ(DisplayOpts.ThermogramKm, c.km);
    }
}

TEST_F(FusionPanelCommandsTest, NomogramOptionsThermogramHeightAndFireDangerPage) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Thermogram", "1000", "1000", "5000", "4000"}, {"Fire Danger", "7000", "1000", "5000", "4000"}});
    prompts.answerText("5");
    FusionWin.FusionPanel = 0;
    w.mnuPopupFusion_Diag_Click();
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().title, "Thermogram Height Selector");
    DisplayOpts = {};
    GetSounding();
    EXPECT_EQ(DisplayOpts.ThermogramKm, 5);

    int16_t page = 0;
    platform::Forms::Register("FireAQoptions", [&page] { return new StandIn("FireAQoptions", [&page] { page = FileCmd.OptionsTab; }); });
    FusionWin.FusionPanel = 1;
    w.mnuPopupFusion_Diag_Click();
    EXPECT_EQ(StandIn::shown, std::vector<std::string>{"FireAQoptions"});
    EXPECT_EQ(page, 1);
}

TEST_F(FusionPanelCommandsTest, ToolbarListsAndParameterListsOfThePanels) {
    // Nothing loaded: the analyses toolbar does nothing.
    WriteLayout({{"Sounding", "1000", "1000", "5000", "4000"}});
    {
        Fusion& w = Open();
        platform::Forms::Register("ToolSkewT", [] { return new StandIn("ToolSkewT"); });
        w.Timer1->start();
        FusionWin.FusionPanel = 0;
        w.mnuPopupFusion_Tool_Click();
        EXPECT_TRUE(StandIn::shown.empty());
        EXPECT_TRUE(w.Timer1->isActive());
        Words.OtherMSG = "unloader";
        platform::Forms::Unload(kFusionFormName);
        Words.OtherMSG.clear();
    }
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "5000", "4000"},
                         {"Hail / No-Hail", "7000", "1000", "5000", "4000"},
                         {"Parameter List", "1000", "6000", "5000", "4000"}});
    // With data: the analyses toolbar right of the panel that has no room left of it.
    std::pair<int16_t, int16_t> toolbar;
    platform::Forms::Register("ToolSkewT", [&toolbar] {
        return new StandIn("ToolSkewT", [&toolbar] { toolbar = {Tool.ToolbarLeft, Tool.ToolbarTop}; });
    });
    FusionWin.FusionPanel = 0;
    w.mnuPopupFusion_Tool_Click();
    EXPECT_EQ(StandIn::shown, std::vector<std::string>{"ToolSkewT"});
    EXPECT_EQ(toolbar, (std::pair<int16_t, int16_t>{6000, 1000}));
    EXPECT_TRUE(w.Timer1->isActive());

    // The hail nomogram's text in the panel's label.
    FusionWin.FusionPanel = 1;
    w.mnuPopupFusion_List_Click();
    EXPECT_TRUE(w.Picture1[1]->Label1->isVisible());
    EXPECT_FALSE(w.Picture1[1]->Label1->text().trimmed().isEmpty());
    EXPECT_NE(w.Picture1[1]->Label1->text().toStdString(), "Hail");

    // "Edit Custom List" closed with nothing but the column break: the classic list.
    FusionWin.FusionPanel = 2;
    GetConfig("3");
    Cfg.ThermoDisplayType = 2;
    SaveConfig("3");
    // The catalogue 0.2 of the window's width from the left (the panel is too near the left
    // edge to stand 6000 twips left of it), at the panel's top.
    std::pair<int, int> place;
    QTimer::singleShot(0, [&place] {
        place = {ThermoSelector.Left, ThermoSelector.Top};
        ThermoSelector.SaveOnUnload = true;
        ThermoSelector.cat.Column1Count = 0;
        ThermoSelector.cat.Column2Count = 0;
        platform::Forms::Unload("ThermoList");
    });
    w.mnuPopupFusionParam_EditCustom_Click();
    EXPECT_EQ(place, std::make_pair(3840, 6000));
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{"No parameters were selected"});
    EXPECT_EQ(prompts.messages().back(), "This panel will therefore display the Classic view.");
    Cfg = {};
    GetConfig("3");
    EXPECT_EQ(Cfg.ThermoDisplayType, 1);
}

TEST_F(FusionPanelCommandsTest, FullScreenHandsTheWeatherPanelsToTheMainWindowInTheirMode) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    struct Case {
        const char* kind;
        const char* mode;
        int16_t weatherRequest;
    };
    for (const Case& c : {Case{"Storm Category", "Severe", -1}, Case{"Precip Type", "Winter", -1},
                          Case{"Fog Probability", "Fire", -1}, Case{"Sounding", "Sounding", 0}}) {
        SCOPED_TRACE(c.kind);
        // What the main window finds as it opens: its display mode, the flags that it returns
        // from the view (in a weather mode), and the sounding's name.
        struct Seen {
            std::string mode, name;
            int16_t fromView = 0, request = 0;
        } seen;
        platform::Forms::Register("Sounding", [&seen] {
            return new StandIn("Sounding", [&seen] {
                seen = {Display.DisplayMode_s, Snd.VELTNAME, MainWin.FusionMode, MainWin.ReturnToMain};
            });
        });
        Fusion& w = OpenOUN({{c.kind, "1000", "1000", "5000", "4000"}, {"Sounding", "7000", "1000", "5000", "4000"}});
        int erased = 0;
        ToolWindows.EraseBoxes = [&erased] { ++erased; };
        // The auto-load entry made in the view kept the name it found, which is current again.
        const std::string name = Snd.VELTNAME;
        w.mnuAutoLoad_Click();
        ASSERT_EQ(MainWin.AutoLoadName, name);
        Snd.VELTNAME = "renamed.txt";
        MainWin.ReturnToMain = c.weatherRequest == 0 ? -1 : 0;
        FusionWin.FusionPanel = 0;
        w.mnuPopupFusion_Full_Click();
        QApplication::processEvents();
        EXPECT_EQ(seen.mode, c.mode);
        EXPECT_EQ(seen.fromView, -1);
        EXPECT_EQ(seen.request, c.weatherRequest);
        EXPECT_EQ(seen.name, name);
        EXPECT_TRUE(MainWin.AutoLoadName.empty());
        EXPECT_FALSE(platform::Forms::IsLoaded(kFusionFormName));
        EXPECT_EQ(programEnds, 0);
        EXPECT_EQ(Modes.CustomViewMode, 0);
        EXPECT_EQ(erased, 1) << "the toolbar's analysis boxes are erased before the hand-over";
        ToolWindows = {};
    }
}

// The main window taking over from a Sounding panel knows that a sounding is loaded, so that
// the Parcel Data box follows the pointer even when its first focus event is swallowed; with
// nothing loaded it does not claim one.
TEST_F(FusionPanelCommandsTest, FullScreenSaysASoundingIsLoaded) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "a sounding loaded" : "nothing loaded");
        int16_t seen = 1;
        platform::Forms::Register("Sounding", [&seen] {
            return new StandIn("Sounding", [&seen] { seen = MainWin.ReadoutReady; });
        });
        Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "5000", "4000"}});
        MainWin.ReadoutReady = 0;
        if (!loaded) Snd.VELTNAME.clear();
        FusionWin.FusionPanel = 0;
        w.mnuPopupFusion_Full_Click();
        QApplication::processEvents();
        ASSERT_FALSE(StandIn::shown.empty());
        EXPECT_EQ(StandIn::shown.back(), "Sounding");
        EXPECT_EQ(seen, loaded ? -1 : 0);
        MainWin.ReadoutReady = 0;
    }
}

// A kind a pop-up command does not serve is a program error: its box with the panel's index,
// the window cleared and the program ended. A panel of kind "-" does nothing.
TEST_F(FusionPanelCommandsTest, AKindTheCommandDoesNotServeEndsTheProgram) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "5000", "4000"}, {"Text Box", "7000", "1000", "5000", "4000"},
                         {"-", "1000", "6000", "5000", "4000"}});
    const struct {
        void (Fusion::*command)();
        const char* title;
    } cases[] = {{&Fusion::mnuPopupFusion_Full_Click, "Fusion Full Error"},
                 {&Fusion::mnuPopupFusion_Diag_Click, "Fusion Diagram Error"},
                 {&Fusion::mnuPopupFusion_Tool_Click, "Fusion Tool Error"},
                 {&Fusion::mnuPopupFusion_Param_Click, "Fusion Param Error"},
                 {&Fusion::mnuPopupFusion_List_Click, "Fusion List Error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // "-": nothing asked, nothing ended.
        prompts.clear();
        FusionWin.FusionPanel = 2;
        (w.*c.command)();
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(programEnds, 0);
        // The Text Box: the error, the window cleared, the program ended.
        OpenFile(w, oun);
        prompts.clear();
        FusionWin.FusionPanel = 1;
        (w.*c.command)();
        EXPECT_EQ(MsgTitles(), std::vector<std::string>{c.title});
        ASSERT_FALSE(prompts.messages().empty());
        EXPECT_EQ(prompts.messages().back(), "Index = 1");
        EXPECT_TRUE(Snd.VELTNAME.empty());
        EXPECT_EQ(programEnds, 1);
        programEnds = 0;
    }
}

// ---- Menu commands --------------------------------------------------------------------------------

TEST_F(FusionPanelCommandsTest, ClearScreenClipboardAndNewCrossSection) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "8000", "6000"}});
    // The window's picture on the clipboard.
    w.mnuClipboard->trigger();
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{"VELT"});
    EXPECT_EQ(prompts.messages().back(), "Image has been saved to your ClipBoard");
    const QImage clip = platform::ClipboardImage();
    EXPECT_EQ(clip.size(), w.Client->size());
    EXPECT_EQ(clip.convertToFormat(QImage::Format_RGB32), w.Client->grab().toImage().convertToFormat(QImage::Format_RGB32));

    const QImage loaded = PanelShot(w, 0);
    Section.Method = "DISTANCE";  // the kind of a distance section shown before
    w.mnuClear->trigger();
    EXPECT_TRUE(Section.Method.empty());
    EXPECT_TRUE(Snd.VELTNAME.empty());
    EXPECT_TRUE(Words.DataSet_s.empty());
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_NE(PanelShot(w, 0), loaded);
    EXPECT_EQ(w.windowTitle().toStdString(), "VELT Custom View ");
    EXPECT_TRUE(w.mnuSaveChanges->isEnabled());

    // The dataset builder closed without a dataset: the one before comes back; the view's
    // flag is off while the builder runs.
    int16_t during = 99;
    MergeWindows.CrossSectionX = [&during] { during = Modes.CustomViewMode; };
    Words.DataSet_s = "KEPT.CRX";
    w.mnuNewSectional_Click();
    EXPECT_EQ(during, 0);
    EXPECT_EQ(Words.DataSet_s, "KEPT.CRX");
    EXPECT_EQ(Modes.CustomViewMode, -1);
    MergeWindows.CrossSectionX = [] { Words.MSG = "blank screen"; };
    Section.Method = "DISTANCE";
    w.mnuNewSectional_Click();
    EXPECT_TRUE(Words.DataSet_s.empty());
    EXPECT_TRUE(Section.Method.empty());
    MergeWindows = {};
}

TEST_F(FusionPanelCommandsTest, DownloadProgramOptionsAndTheVideo) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    WriteLayout({{"Sounding", "1000", "1000", "8000", "6000"}});
    Fusion& w = Open();
    // A downloaded file that is not in the data folder opens from the program folder.
    fs::create_directories(dir.file("program"));
    fs::create_directories(dir.file("data"));
    fs::copy_file(oun, dir.file("program/fetched.txt"));
    Paths.DriveD = dir.file("data") + "/";
    const std::string shared = Paths.DriveP;
    Paths.DriveP = dir.file("program") + "/";
    CommandWindows.DownloadForm = [] {
        Paths.DataFileName = "fetched.txt";
        Words.MSG = "open sounding file";
    };
    w.mnuDownload->trigger();
    EXPECT_EQ(Snd.VELTNAME, "fetched.txt");
    EXPECT_EQ(Paths.DriveD, dir.file("program") + "/");
    Paths.DriveP = shared;

    // Another configuration without a layout file: the window starts again "from Config" with
    // one section panel.
    CommandWindows.Config = [] {
        Paths.CFGnum_s = "3";
        Words.OtherMSG = "SystemChange";
        FileCmd.OptionsChanged = -1;
    };
    w.mnuProgram->trigger();
    EXPECT_TRUE(fs::exists(dir.file("VELT3_CV0.FUS")));
    EXPECT_EQ(CVLayout.PanelMax, 0);
    EXPECT_EQ(CVLayout.PanelDisplay(0), "Cross-Section");
    EXPECT_TRUE(Snd.VELTNAME.empty());
    EXPECT_EQ(FusionWindow(), &w);

    platform::RecordingServices services;
    platform::ScopedServices scopedServices(services);
    w.mnuVideo->trigger();
    EXPECT_EQ(services.requests,
              std::vector<std::string>{"OpenWebAddress " + std::string(MakerVideoPage) + "CustomView.mp4"});
}

// ---- The program's windows behind the view's items ------------------------------------------------

// Closes each modal window as it comes up and notes its name, so that an item that opens one
// comes back; onShown sees the window first.
class ModalCloser {
public:
    ModalCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            shown.push_back(m->objectName().toStdString());
            if (onShown) onShown();
            if (auto* f = qobject_cast<platform::Form*>(m))
                f->Unload();
            else
                m->close();
        });
        timer_.start(10);
    }
    std::vector<std::string> shown;
    std::function<void()> onShown;

private:
    QTimer timer_;
};

// The panel menus as a click pops them up, and their items run through to the view's
// commands: the analyses toolbar and the diagram options open as the program installs them,
// the parameter list's Classic item switches the panel.
TEST_F(FusionPanelCommandsTest, ThePanelMenusRunTheViewsCommandsWithTheProgramsWindows) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    InstallToolSkewT();
    InstallDiagramOptions();
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "6000", "4500"}, {"Parameter List", "7500", "1000", "5000", "4500"}});
    QMenu* popped = nullptr;
    w.onPopup = [&popped](QMenu* m) { popped = m; };
    const auto item = [&popped](const char* name) -> QAction* {
        for (QAction* a : popped->actions())
            if (a->objectName() == name) return a;
        return nullptr;
    };
    ModalCloser closer;
    // The toolbar serves the panel it was opened from.
    int16_t hostPanel = -1, hostNotSounding = 0;
    std::string optionsPanel = "none";
    closer.onShown = [&] {
        hostPanel = Tool.CurrentPanel;
        hostNotSounding = Tool.HostNotSounding;
        optionsPanel = DiagramWin.CurrentPanel_s;
    };
    w.PanelClick(0, 1, 0, 100, 100);
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->title().toStdString(), "Panel Options");
    for (const char* name : {"mnuPopupFusion_Tool", "mnuPopupFusion_Diag"}) {
        QAction* a = item(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << name;
        a->trigger();
    }
    EXPECT_EQ(closer.shown, (std::vector<std::string>{"ToolSkewT", "Diagram"}));
    EXPECT_EQ(optionsPanel, "1") << "the diagram options work on the panel's own settings";
    EXPECT_EQ(hostPanel, 0);
    EXPECT_EQ(hostNotSounding, -1);
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;

    // The parameter list panel, its own settings on the custom list: Classic puts it back.
    Modes.CustomViewSuffix = "CV0";
    GetConfig("2");
    Cfg.ThermoDisplayType = 2;
    SaveConfig("2");
    FusionWin.FusionPanel = 1;
    const QImage blank = Blank(w, 1);
    popped = nullptr;
    w.PanelClick(1, 1, 0, 100, 100);
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->title().toStdString(), "ParamList");
    QAction* classic = item("mnuPopupFusionParam_Classic");
    ASSERT_NE(classic, nullptr);
    ASSERT_TRUE(classic->isEnabled());
    classic->trigger();
    EXPECT_NE(PanelShot(w, 1), blank) << "the panel is drawn again";
    Cfg = {};
    GetConfig("2");
    EXPECT_EQ(Cfg.ThermoDisplayType, 1);
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
}

// The view's menu items that open windows of other parts open them as the program installs
// them, not the notice that they are missing.
TEST_F(FusionCommandsTest, ItsMenuItemsOpenTheProgramsWindows) {
    // As the program installs them.
    InstallDiagramOptions();
    RegisterAnalysisOptionWindows();
    RegisterOptionWindows();
    RegisterBatchWindows();
    CommandWindows.DownloadForm = ShowDownloadForm;
    WriteLayout({{"Sounding", "1000", "1000", "8000", "6000"}});
    Fusion& w = Open();
    const struct {
        QAction* item;
        const char* window;
        bool modal;
    } cases[] = {{w.mnuSvrWx, "Severe", true},
                 {w.mnuHelpAbout, "AboutVELT", true},
                 {w.mnuProgram, "Config", true},
                 {w.mnuDownload, "DownloadForm", true},
                 {w.mnuBatch, "DownloadTimerForm", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ModalCloser closer;
        prompts.clear();
        c.item->trigger();
        if (c.modal) {
            EXPECT_EQ(closer.shown, std::vector<std::string>{c.window});
        } else {
            EXPECT_TRUE(closer.shown.empty());
            platform::Form* shown = platform::Forms::Find(c.window);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->isVisible());
            platform::Forms::Unload(c.window);
        }
        for (const auto& q : prompts.asked()) EXPECT_EQ(q.text.find("not part of this version"), std::string::npos) << q.text;
    }
    EXPECT_EQ(Batch.CustomBatchKind_s, "SoundData") << "the timer window opened for the view's soundings";
    ToolWindows = {};
    BatchWindows = {};
}

// The batch road's calls of the Custom View reach the window whichever install comes first;
// the batch windows' recorders stand in only where the view installed nothing.
TEST_F(FusionCommandsTest, TheBatchRoadDrivesTheWindowWhateverTheInstallOrder) {
    WriteLayout({{"Sounding", "1000", "1000", "8000", "6000"}});
    for (const bool viewFirst : {true, false}) {
        SCOPED_TRACE(viewFirst ? "view first" : "batch windows first");
        BatchWindows = {};
        ViewStubs = {};
        if (viewFirst) InstallCustomView();
        RegisterBatchWindows();
        if (!viewFirst) InstallCustomView();
        BatchWindowSet& b = BatchWindows;
        Words.MSG = "from Timer";
        b.LoadCustomView();
        QApplication::processEvents();
        EXPECT_NE(FusionWindow(), nullptr);
        EXPECT_TRUE(b.CustomViewLoaded());
        b.FusionTitles();
        Words.OtherMSG = "unloader";
        b.UnloadCustomView();
        Words.OtherMSG.clear();
        EXPECT_EQ(FusionWindow(), nullptr);
        EXPECT_FALSE(b.CustomViewLoaded());
        EXPECT_TRUE(ViewStubs.calls.empty());
    }
    // Without the view the recorders answer.
    BatchWindows = {};
    RegisterBatchWindows();
    BatchWindows.LoadCustomView();
    BatchWindows.Fuser();
    EXPECT_EQ(FusionWindow(), nullptr);
    EXPECT_EQ(ViewStubs.calls, (std::vector<std::string>{"Fusion.Load", "Fusion.Fuser"}));
    BatchWindows = {};
    ViewStubs = {};
}

// ---- A section view -------------------------------------------------------------------------------

class FusionSectionCommandsTest : public FusionCommandsTest {
protected:
    // The three soundings of the Vienna archive file as a time section.
    std::string MakeDataset() {
        const std::string igra = test::RealSample("igra2/AUM00011035_first3.txt");
        InstallArchiveDecoders();
        fs::create_directories(dir.file("x"));
        fs::copy_file(igra, dir.file("x/vienna.txt"));
        Paths.DriveX = dir.file("x") + "/";
        Paths.DriveFileName = dir.file("x/vienna.txt");
        Section.AutoTimeSection = -1;
        OpenCreateDialog();
        Section.AutoTimeSection = 0;
        EXPECT_EQ(Section.iSetX, 3) << Words.StoredError;
        return Words.DataSet_s;
    }
};

TEST_F(FusionSectionCommandsTest, OpenCrossSectionAndTheSectionsSoundingInFullScreen) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string dataset = MakeDataset();
    ASSERT_FALSE(dataset.empty());
    Pgm.RecentFilesMain = -1;
    WriteLayout({{"Cross-Section", "100", "100", "7000", "5000"}, {"Sounding", "7200", "100", "5000", "5000"}});
    Words.DataSet_s.clear();
    Fusion& w = Open("from CrossSection");
    ASSERT_EQ(FusionWin.SectionView, -1);
    prompts.clear();
    prompts.answerFiles({Paths.DriveX + dataset});
    ASSERT_TRUE(w.mnuSectional->isEnabled());
    w.mnuSectional->trigger();
    // Only the dataset's open dialog: no error report on the way.
    ASSERT_EQ(prompts.asked().size(), 1u) << ::testing::PrintToString(prompts.messages());
    ASSERT_EQ(Words.DataSet_s, dataset) << ::testing::PrintToString(prompts.messages());
    EXPECT_EQ(XWin.TitleText_s, dataset + " - " + Section.Description_s);
    EXPECT_EQ(w.RecentFilePath(1), Paths.DriveX + dataset);
    EXPECT_EQ(test::ReadAll(dir.file("VELTFILEFX.LST")), "\"" + Paths.DriveX + dataset + "\"\r\n");
    EXPECT_FALSE(fs::exists(dir.file("VELTFILEFS.LST")));
    ASSERT_GT(Snd.PresLvl, 1);
    const long levels = Snd.PresLvl;
    const float surface = Snd.PRS(1);

    // The recent entry opens the dataset again without asking.
    Words.DataSet_s.clear();
    Snd.PresLvl = 0;
    prompts.clear();
    w.mnuRecentFile[1]->trigger();
    EXPECT_EQ(Words.DataSet_s, dataset);
    EXPECT_EQ(Snd.PresLvl, levels);
    const auto kinds = [this] {
        std::string k;
        for (const auto& q : prompts.asked()) k += q.kind + ":" + q.title + ":" + q.text.substr(0, 60) + "|";
        return k;
    };
    EXPECT_TRUE(prompts.asked().empty()) << kinds();
    // Another view (its own layout with a section panel) shows the dataset again.
    WriteLayout({{"Cross-Section", "100", "100", "9000", "6000"}}, 2);
    WhileViewer([](FusionViewer& v) {
        v.SSOption6[2]->click();
        v.Command1->click();
    });
    w.mnuViews->trigger();
    ASSERT_EQ(Views.CurrentView, 2);
    EXPECT_EQ(CVLayout.PanelDisplay(0), "Cross-Section");
    EXPECT_EQ(Words.DataSet_s, dataset);
    EXPECT_EQ(Snd.PresLvl, levels);
    EXPECT_TRUE(prompts.asked().empty()) << kinds();
    WhileViewer([](FusionViewer& v) {
        v.SSOption6[0]->click();
        v.Command1->click();
    });
    w.mnuViews->trigger();
    ASSERT_EQ(CVLayout.PanelMax, 1);
    w.mnuRecentFile[1]->trigger();
    ASSERT_EQ(Words.DataSet_s, dataset);

    // The Sounding panel in full screen: the section's sounding written for the main window.
    platform::Forms::Register("Sounding", [] { return new StandIn("Sounding"); });
    FusionWin.FusionPanel = 1;
    w.mnuPopupFusion_Full_Click();
    QApplication::processEvents();
    const std::string raw = Paths.DriveX + dataset + "_Sounding";
    ASSERT_TRUE(fs::exists(raw));
    EXPECT_EQ(Snd.VELTNAME, dataset + "_Sounding");
    EXPECT_EQ(StandIn::shown, std::vector<std::string>{"Sounding"});
    Snd = {};
    Paths.DriveFileName = raw;
    LoadRAW("");
    EXPECT_EQ(Snd.PresLvl, levels);
    EXPECT_FLOAT_EQ(Snd.PRS(1), surface);
}

TEST_F(FusionSectionCommandsTest, MeteogramAndSectionPanelOptionsAndToolbars) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string dataset = MakeDataset();
    ASSERT_FALSE(dataset.empty());
    WriteLayout({{"Cross-Section", "100", "100", "7000", "5000"}, {"Meteogram", "7200", "100", "7000", "5000"}});
    Words.DataSet_s.clear();
    Fusion& w = Open("from CrossSection");
    prompts.answerFiles({Paths.DriveX + dataset});
    w.mnuSectional->trigger();
    ASSERT_EQ(Words.DataSet_s, dataset) << ::testing::PrintToString(prompts.messages());

    // The meteogram panel's options: the panel's tag and its projection flag to the window, the
    // flag as the window left it kept for the panel; after Apply the panel is drawn again, and
    // the drawing sets the flag from the options (no projection on is stored for this view).
    const auto keptOptions = MeteoOptionLinks.ShowPanelOptions;
    std::vector<std::pair<std::string, bool>> asked;
    bool apply = false;
    MeteoOptionLinks.ShowPanelOptions = [&](const std::string& tag, bool& projection) {
        asked.emplace_back(tag, projection);
        projection = true;
        return apply;
    };
    FusionWin.FusionPanel = 1;
    w.mnuPopupFusion_Diag_Click();
    EXPECT_NE(XMeteo.ProjectionPanels[1], 0);
    apply = true;
    w.mnuPopupFusion_Diag_Click();
    MeteoOptionLinks.ShowPanelOptions = keptOptions;
    EXPECT_EQ(XMeteo.ProjectionPanels[1], 0);
    EXPECT_EQ(XMeteo.ProjectionPanels[0], 0);
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{{"2", false}, {"2", true}}));

    // The section options: only a change stores the panel's analysis selection and draws it.
    bool sectionChange = true;
    platform::Forms::Register("DiagramX", [&sectionChange] {
        return new StandIn("DiagramX", [&sectionChange] {
            SectionAnalyses.BosXC = 1;
            SectionAnalyses.BosXCodes(1) = 1;
            if (sectionChange) FusionWin.ChangeFlag = -1;
        });
    });
    SectionAnalyses = {};
    SetBosXC("1");
    FusionWin.FusionPanel = 0;
    QImage blank = Blank(w, 0);
    sectionChange = false;
    w.mnuPopupFusion_Diag_Click();
    EXPECT_EQ(PanelShot(w, 0), blank);
    SectionAnalyses = {};
    RessetBosXC("1");
    EXPECT_EQ(SectionAnalyses.BosXC, 0);
    sectionChange = true;
    w.mnuPopupFusion_Diag_Click();
    EXPECT_NE(PanelShot(w, 0), blank);
    SectionAnalyses = {};
    RessetBosXC("1");
    EXPECT_EQ(SectionAnalyses.BosXC, 1);
    EXPECT_EQ(FusionWin.HighlightedSounding, 0);

    // The meteogram's parameter selector at its own place for the view: the panel has no room
    // left of it, so right of its width (7000 + 1000).
    std::tuple<int16_t, double, double> selector{};
    platform::Forms::Register(xtool::kMeteoSelectorForm, [&selector] {
        return new StandIn(xtool::kMeteoSelectorForm, [&selector] {
            selector = {xtool::XTool.MeteogramXmode, xtool::XTool.ViewToolLeft, xtool::XTool.ViewToolTop};
        });
    });
    FusionWin.FusionPanel = 1;
    w.mnuPopupFusion_Tool_Click();
    EXPECT_EQ(selector, (std::tuple<int16_t, double, double>{-1, 5200, 100}));
    EXPECT_EQ(xtool::XTool.MeteogramXmode, 0);

    // The section toolbar works on the panel's plot area as the panel was drawn last.
    ASSERT_TRUE(fs::exists(SectionGeometryFile("1")));
    dir.write("Fusion_1CV0.FUZ", "1234,5000,300,4000,1000,100\r\n");
    std::tuple<int16_t, float, float, float> toolbar{};
    platform::Forms::Register("ToolXSection", [&toolbar] {
        return new StandIn("ToolXSection", [&toolbar] {
            toolbar = {xtool::XTool.ViewPanelMode, static_cast<float>(XDraw.GraphLeft), static_cast<float>(XDraw.base),
                       static_cast<float>(XView.TopPressure)};
        });
    });
    FusionWin.FusionPanel = 0;
    w.mnuPopupFusion_Tool_Click();
    EXPECT_EQ(toolbar, (std::tuple<int16_t, float, float, float>{-1, 1234.f, 5000.f, 100.f}));
    EXPECT_EQ(xtool::XTool.ViewPanelMode, 0);
    EXPECT_TRUE(w.Timer1->isActive());

    // An interval changed on the panel's toolbar goes to the panel's own file when the toolbar
    // closes; the section window's own intervals stay as they were.
    const std::string own = SectionIntervalFileName("");
    const auto bytes = [](const std::string& path) { return fs::exists(path) ? vb::ReadFileBytes(path) : std::string(); };
    const std::string ownBefore = bytes(own);
    platform::Forms::Register("ToolXSection", [] { return new ClosingSectionToolbar(); });
    w.mnuPopupFusion_Tool_Click();
    EXPECT_EQ(bytes(own), ownBefore);
    CrossSection_GetXIntervals("1");
    EXPECT_FLOAT_EQ(XStore.XInterval(1), 7.5f);
}

// Refresh on the section toolbar of a panel takes the analyses off the panel: the panel shows its
// bare section again while the toolbar stays open.
TEST_F(FusionSectionCommandsTest, TheToolbarsRefreshDrawsThePanelsSectionAgain) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string dataset = MakeDataset();
    ASSERT_FALSE(dataset.empty());
    WriteLayout({{"Cross-Section", "100", "100", "7000", "5000"}});
    Words.DataSet_s.clear();
    Fusion& w = Open("from CrossSection");
    prompts.answerFiles({Paths.DriveX + dataset});
    w.mnuSectional->trigger();
    ASSERT_EQ(Words.DataSet_s, dataset) << ::testing::PrintToString(prompts.messages());
    const QImage bare = PanelShot(w, 0);
    QImage shown;
    // The toolbar over the panel: what the analyses drew on the panel (all green here), then its
    // Refresh button.
    platform::Forms::Register("ToolXSection", [&] {
        return new StandIn("ToolXSection", [&] {
            Blank(w, 0);
            xtool::XToolForm.Buttons["cmdMore"].Caption = "Refresh";
            xtool::cmdMore_Click();
            shown = PanelShot(w, 0);
        });
    });
    FusionWin.FusionPanel = 0;
    w.mnuPopupFusion_Tool_Click();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, bare);
}

TEST_F(FusionCommandsTest, OpenCrossSectionOutsideASectionViewSaysWhatIsMissing) {
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    w.mnuSectional_Click();
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{"Panel Requirement"});
    EXPECT_EQ(prompts.messages().back().rfind("The current display does not include a Cross-Section panel.", 0), 0u);
}

TEST_F(FusionCommandsTest, ASectionPanelTheSelectorMovesStartsWithoutAnalyses) {
    WriteLayout({{"Sounding", "100", "100", "5000", "4000"}, {"Cross-Section", "5200", "100", "6000", "4000"}});
    Fusion& w = Open();
    // Panel 1's section file still holds the analyses of an earlier section panel 1; panel 2's
    // are its own.
    const auto store = [](const std::string& panel, std::vector<int16_t> codes) {
        SectionAnalyses.BosXC = static_cast<int16_t>(codes.size());
        for (std::size_t k = 0; k < codes.size(); ++k) SectionAnalyses.BosXCodes(static_cast<long>(k) + 1) = codes[k];
        SetBosXC(panel);
    };
    store("1", {4, 7});
    store("2", {5});
    QTimer::singleShot(0, [] {
        FusionOptions& f = dynamic_cast<FusionOptions&>(*platform::Forms::Find(kFusionOptionsName));
        Choose(f, 1, 0, "Cross-Section");
        Choose(f, 1, 1, "Sounding");
        f.Command1->click();
    });
    w.mnuPanels->trigger();
    ASSERT_EQ(CVLayout.PanelDisplay(0), "Cross-Section");
    RessetBosXC("1");
    EXPECT_EQ(SectionAnalyses.BosXC, 0);
    RessetBosXC("2");
    EXPECT_EQ(SectionAnalyses.BosXC, 1);
}

TEST_F(FusionCommandsTest, SaveAsOfOneSoundingOfAMultiSoundingFileCanBeCancelled) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallArchiveDecoders();
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    prompts.answerFiles({igra});
    prompts.answerText("2");
    w.mnuOpen->trigger();
    ASSERT_EQ(Index.NumVelts, 3);
    prompts.clear();
    prompts.answer(platform::answer::Cancel);
    w.mnuSaveAs->trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Multi-sounding datafile warning . . .");
    EXPECT_EQ(prompts.asked()[0].text,
              "This 'Save As' operation will only save the one sounding being viewed.\r\n\r\nPress Ctrl-E (to Edit "
              "Entire Source File) to save the entire datafile.");
    EXPECT_TRUE(w.Timer1->isActive());
}

TEST_F(FusionPanelCommandsTest, SaveAsRedrawsTheToolbarsAnalysesOnTheirPanelOnly) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "6000", "5000"}, {"Sounding", "8000", "1000", "6000", "5000"}});
    // The toolbar on panel 2 (its controls laid out as its window does) switches one analysis on.
    platform::Forms::Register("ToolSkewT", [] {
        return new StandIn("ToolSkewT", [] {
            ToolSkewT_Load();
            Display.BosX = 1;
            Display.ActiveList(1) = 1;
        });
    });
    FusionWin.FusionPanel = 1;
    w.mnuPopupFusion_Tool_Click();
    ASSERT_EQ(Display.BosX, 1);
    int saved = 0;
    CommandWindows.NotePadSaveAs = [&saved] { ++saved; };
    const QImage blank0 = Blank(w, 0), blank1 = Blank(w, 1);
    w.mnuSaveAs->trigger();
    EXPECT_EQ(saved, 1);
    EXPECT_NE(PanelShot(w, 1), blank1);
    EXPECT_EQ(PanelShot(w, 0), blank0);
    EXPECT_TRUE(Words.OtherMSG.empty());
}

TEST_F(FusionPanelCommandsTest, HodographAndSoundingramOptionsKeepThePanelsOwnSettings) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Hodograph", "1000", "1000", "6000", "5000"}, {"Soundingram", "8000", "1000", "6000", "5000"}});
    // The hodograph options in the panel's mode; a new storm motion re-analyses the sounding.
    std::vector<std::string> tags;
    bool change = true;
    CommandWindows.Hodogram = [&] {
        tags.push_back(HodoOptions.ViewPanelName);
        if (!change) return;
        HodoOptions.ApplyPressed = -1;
        HodoOptions.StormChanged = -1;
    };
    FusionWin.FusionPanel = 0;
    QImage blank = Blank(w, 0);
    w.mnuPopupFusion_Diag_Click();
    EXPECT_NE(PanelShot(w, 0), blank);
    EXPECT_EQ(HodoOptions.StormChanged, 0);
    EXPECT_EQ(HodoOptions.ApplyPressed, 0);
    EXPECT_EQ(Engine.RecalcMode, 0);
    change = false;
    blank = Blank(w, 0);
    w.mnuPopupFusion_Diag_Click();
    EXPECT_EQ(PanelShot(w, 0), blank);
    EXPECT_EQ(tags, (std::vector<std::string>{"1", "1"}));

    // The soundingram options: the panel's own settings file takes the change.
    std::string shownMode;
    bool gramChange = true;
    platform::Forms::Register("DiagramG", [&] {
        return new StandIn("DiagramG", [&] {
            shownMode = Gram.GramHeightMode_s;
            Gram.GramHeightMode_s = "AGL";
            if (gramChange) FusionWin.ChangeFlag = -1;
        });
    });
    FusionWin.FusionPanel = 1;
    blank = Blank(w, 1);
    w.mnuPopupFusion_Diag_Click();
    EXPECT_NE(PanelShot(w, 1), blank);
    Gram = {};
    std::string tag = "2";
    GetSoundingG(tag);
    EXPECT_EQ(Gram.GramHeightMode_s, "AGL");
    // Closed without a change: the file keeps what it held, the panel is not drawn.
    gramChange = false;
    Gram.GramHeightMode_s = "MSL";
    tag = "2";
    SaveSoundingG(tag);
    blank = Blank(w, 1);
    w.mnuPopupFusion_Diag_Click();
    EXPECT_EQ(shownMode, "MSL");
    EXPECT_EQ(PanelShot(w, 1), blank);
    Gram = {};
    tag = "2";
    GetSoundingG(tag);
    EXPECT_EQ(Gram.GramHeightMode_s, "MSL");
    EXPECT_EQ(FusionWin.ChangeFlag, 0);
}

TEST_F(FusionPanelCommandsTest, SoundingramToolbarWorksOnThePanelAndKeepsItsChoiceInThePanelsFile) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "6000", "5000"}, {"Soundingram", "8000", "1000", "6000", "5000"}});
    // The toolbar picks one analysis for the first soundingram panel of the view.
    struct Seen {
        bool onPanel = false;
        int16_t gramMode = 0;
        std::string word;
    } seen;
    platform::Forms::Register(kGramToolbarName, [&] {
        return new StandIn(kGramToolbarName, [&] {
            seen = {GramTool.FusionPicture == &w.Picture1[1]->surface(), Modes.SoundingramMode, Words.MSG};
            Gram.GramItemCount(1) = 1;
            Gram.GramItems(1, 1) = 7;
        });
    });
    fs::remove(dir.file(kToolFile));
    FusionWin.FusionPanel = 1;
    w.mnuPopupFusion_Tool_Click();
    QApplication::processEvents();
    EXPECT_TRUE(seen.onPanel);
    EXPECT_EQ(seen.gramMode, -1);
    EXPECT_EQ(seen.word, "PositionCheck");
    // The soundingram's own analyse step ran: its state file for the toolbar is there.
    EXPECT_EQ(test::ReadAll(dir.file(kToolFile)).rfind("1,", 0), 0u);
    Gram = {};
    std::string tag = "2";
    GetSoundingG(tag);
    EXPECT_EQ(Gram.GramItemCount(1), 1);
    EXPECT_EQ(Gram.GramItems(1, 1), 7);
    EXPECT_EQ(GramTool.FusionPicture, nullptr);
    EXPECT_EQ(Draw.DrawScale, 1);
    EXPECT_TRUE(w.Timer1->isActive());
}

TEST_F(FusionPanelCommandsTest, SoundingramAnalyzeWritesOnlyThePanelsSettingsFile) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "6000", "5000"}, {"Soundingram", "8000", "1000", "6000", "5000"}});
    platform::Forms::Register(kGramToolbarName, [] {
        return new StandIn(kGramToolbarName, [] {
            Gram.GramItemCount(1) = 1;
            Gram.GramItems(1, 1) = 7;
        });
    });
    const auto gramFiles = [&] {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().extension() == ".SDG") names.insert(e.path().filename().string());
        return names;
    };
    const std::set<std::string> before = gramFiles();
    const std::string panelFile = "VELTview2" + Modes.CustomViewSuffix + ".SDG";
    // A right click in the left fifth of the soundingram panel opens its analyses toolbar.
    QWidget* panel = w.Picture1[1];
    const QPoint at(panel->width() / 10, panel->height() / 2);
    QMouseEvent down(QEvent::MouseButtonPress, at, panel->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, panel->mapToGlobal(at), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &up);
    QApplication::processEvents();
    // No settings file other than the panel's own comes into being.
    std::set<std::string> others;
    for (const std::string& name : gramFiles())
        if (!before.count(name) && name != panelFile) others.insert(name);
    EXPECT_EQ(others, std::set<std::string>{});
    Gram = {};
    std::string tag = "2";
    GetSoundingG(tag);
    EXPECT_EQ(Gram.GramItemCount(1), 1);
    EXPECT_EQ(Gram.GramItems(1, 1), 7);
}

TEST_F(FusionPanelCommandsTest, FilterSoundingDataKeepsTheFilteredCopyForThePanels) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "6000", "5000"}});
    const long levels = Snd.PresLvl;
    const std::string copy = test::ReadAll(dir.file(kInteractiveFile));
    ASSERT_FALSE(copy.empty());
    const FilterRunWindows kept = FilterWindows;
    // The notice closed without Continue: nothing changes.
    FilterWindows.FilterSoundOne = [] { Words.MSG = "Exit"; };
    FilterWindows.FilterSoundTwo = [] {};
    const QImage before = PanelShot(w, 0);
    w.mnuFilter->trigger();
    EXPECT_EQ(Snd.PresLvl, levels);
    EXPECT_EQ(test::ReadAll(dir.file(kInteractiveFile)), copy);
    // Continue: the thinned sounding is the new interactive copy, and the panel shows it.
    FilterWindows.FilterSoundOne = [] { Words.MSG = "Continue"; };
    w.mnuFilter->trigger();
    FilterWindows = kept;
    const long filtered = Snd.PresLvl;
    EXPECT_LT(filtered, levels);
    EXPECT_NE(PanelShot(w, 0), before);
    Snd = {};
    LoadRAWquick(kInteractiveFile);
    EXPECT_EQ(Snd.PresLvl, filtered);
    EXPECT_TRUE(w.Timer1->isActive());
}

TEST_F(FusionCommandsTest, StartDiagnosticLogInTheFolderChosen) {
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    const std::string folder = dir.file("logs") + "/";
    fs::create_directories(folder);
    prompts.answerFolder(std::nullopt);
    w.mnuDiagLog->trigger();
    EXPECT_EQ(Log.LogFlag, 0);
    EXPECT_FALSE(fs::exists(folder + std::string(kLogFileName)));
    prompts.answerFolder(folder);
    w.mnuDiagLog->trigger();
    const int16_t on = Log.LogFlag;
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{"The VELT Diagnostic Log file has been initiated."});
    EXPECT_TRUE(w.Timer1->isActive());
    // Exit: its line in the log, the window gone and the program ended.
    w.mnuExit->trigger();
    QApplication::processEvents();
    Log = {};
    EXPECT_EQ(on, -1);
    const std::string log = test::ReadAll(folder + std::string(kLogFileName));
    EXPECT_NE(log.find("Customer Started - Fusion"), std::string::npos);
    EXPECT_NE(log.find("Fusion/Activate:100  Unloading - will stop Log Now"), std::string::npos) << log;
    EXPECT_FALSE(platform::Forms::IsLoaded(kFusionFormName));
    EXPECT_EQ(programEnds, 1);
}

TEST_F(FusionPanelCommandsTest, SevereWeatherTableReloadsTheSoundingOnlyAfterAChange) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "8000", "6000"}});
    const float t1 = Snd.TMP(1);
    bool change = false;
    ToolWindows.Severe = [&change] {
        // What the table must not leave behind: the sounding in memory altered.
        Snd.TMP(1) = -50;
        if (change) SevereWin.OptionsChanged = -1;
    };
    w.mnuSvrWx->trigger();
    EXPECT_FLOAT_EQ(Snd.TMP(1), -50);
    change = true;
    w.mnuSvrWx->trigger();
    EXPECT_FLOAT_EQ(Snd.TMP(1), t1);
    ToolWindows = {};
}

TEST_F(FusionPanelCommandsTest, TheDisplaysItemsHandPanelZeroToTheirWindows) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    std::string word;
    platform::Forms::Register("CrossSection", [&word] { return new StandIn("CrossSection", [&word] { word = Words.MSG; }); });
    Fusion& w = OpenOUN({{"Hodograph", "1000", "1000", "8000", "6000"}});
    w.mnuCrossMain->trigger();
    QApplication::processEvents();
    EXPECT_EQ(StandIn::shown, std::vector<std::string>{"CrossSection"});
    EXPECT_EQ(word, "from Fusion");
    EXPECT_EQ(CVLayout.PanelDisplay(0), "Cross-Section");
    EXPECT_FALSE(platform::Forms::IsLoaded(kFusionFormName));
    EXPECT_EQ(programEnds, 0);
    // The layout file keeps what it held.
    EXPECT_NE(test::ReadAll(dir.file("VELT0_CV0.FUS")).find("\"Hodograph\""), std::string::npos);
}

TEST_F(FusionCommandsTest, TheSmallMenuCommands) {
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    std::vector<std::string> opened;
    ToolWindows.BatchModeCheck = [&opened] { opened.push_back("BatchModeCheck " + Batch.CustomBatchKind_s); };
    CommandWindows.AboutVELT = [&opened] { opened.push_back("AboutVELT"); };
    struct Case {
        QAction* item;
        std::string title, opened;
    };
    const std::vector<Case> cases = {
        {w.mnuOthers, "Diagram Display Options", ""},
        {w.mnuPanelOpts, "Panel Options", ""},
        {w.mnuBatch, "", "BatchModeCheck SoundData"},
        {w.mnuBatchX, "", "BatchModeCheck CrossData"},
        {w.mnuHelpAbout, "", "AboutVELT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        prompts.clear();
        opened.clear();
        c.item->setEnabled(true);
        c.item->trigger();
        EXPECT_EQ(MsgTitles(), c.title.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.title});
        EXPECT_EQ(opened, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
    }
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{});
    ToolWindows = {};
    // The beeper item goes once used.
    w.mnuBeep->setVisible(true);
    w.mnuBeep->trigger();
    EXPECT_FALSE(w.mnuBeep->isVisible());
}

TEST_F(FusionPanelCommandsTest, ProgramOptionsReanalyseTheSoundingAndStartTheWindowAgain) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "8000", "6000"}, {"Hodograph", "9500", "1000", "5000", "5000"}});
    const float t1 = Snd.TMP(1);
    bool change = false;
    CommandWindows.Config = [&change] {
        Snd.TMP(1) = -50;
        if (change) FileCmd.OptionsChanged = -1;
    };
    // No change: nothing reloaded, the window as it was.
    w.mnuProgram->trigger();
    EXPECT_FLOAT_EQ(Snd.TMP(1), -50);
    change = true;
    w.Picture1[1]->surface().Cls();
    w.mnuProgram->trigger();
    EXPECT_FLOAT_EQ(Snd.TMP(1), t1);
    EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    EXPECT_EQ(CVLayout.PanelMax, 1);
    EXPECT_EQ(FusionWindow(), &w);
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(Modes.CustomViewMode, -1);
    // Drawn again at the start-up.
    const QImage hodograph = w.Picture1[1]->surface().image();
    EXPECT_GT(std::count_if(reinterpret_cast<const QRgb*>(hodograph.constBits()),
                            reinterpret_cast<const QRgb*>(hodograph.constBits()) + hodograph.width() * hodograph.height(),
                            [&](QRgb c) { return c != hodograph.pixel(0, 0); }),
              100);
}

// The Analyze toolbar that serves a panel reaches the view as the program wires it: the view's
// hooks are installed before the start-up installs the lower layers' hooks, which must leave
// them. The toolbar's redraw draws the panel; its right click opens the Program Options at the
// toolbar's page through the view's command.
TEST_F(FusionPanelCommandsTest, TheToolbarOfAPanelReachesTheViewInTheProgramsInstallOrder) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    InstallHooks();
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "8000", "6000"}});
    const QImage blank = Blank(w, 0);
    ToolbarHosts.ViewSounding(0);
    EXPECT_NE(PanelShot(w, 0), blank) << "the toolbar's redraw draws the panel";
    int16_t page = -1;
    CommandWindows.Config = [&page] { page = FileCmd.ConfigTab; };
    Tool.HostNotSounding = -1;
    Tool.HostCrossSection = 0;
    OpenProgramOptionsTab(2);
    EXPECT_EQ(page, 2);
    EXPECT_TRUE(Words.MSG.empty());
    Tool.HostNotSounding = 0;
}

TEST_F(FusionPanelCommandsTest, FullScreenHandsTheDiagramPanelsToTheirWindows) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    struct Case {
        const char* kind;
        const char* window;
        const char* word;
    };
    for (const Case& c : {Case{"Hodograph", "Sounding", "HODOentry"}, Case{"Mountain-Wave", "MountainWave", "from Fusion"},
                          Case{"Soundingram", "Soundingram", "from Fusion"}}) {
        SCOPED_TRACE(c.kind);
        std::string word;
        int16_t keepData = 1;
        StandIn::shown.clear();
        platform::Forms::Register(c.window, [&word, &keepData, &c] {
            return new StandIn(c.window, [&word, &keepData] {
                word = Words.MSG;
                keepData = GramWin.GramKeepData;
            });
        });
        Fusion& w = OpenOUN({{c.kind, "1000", "1000", "5000", "4000"}});
        FusionWin.FusionPanel = 0;
        w.mnuPopupFusion_Full_Click();
        QApplication::processEvents();
        // (The Soundingram panel itself draws through a hidden soundingram window.)
        ASSERT_FALSE(StandIn::shown.empty());
        EXPECT_EQ(StandIn::shown.back(), c.window);
        EXPECT_EQ(word, c.word);
        // The soundingram window starts from the current sounding, not from the soundings it
        // held for the panel.
        EXPECT_EQ(keepData, 0);
        EXPECT_FALSE(platform::Forms::IsLoaded(kFusionFormName));
        EXPECT_EQ(programEnds, 0);
    }
}

TEST_F(FusionPanelCommandsTest, MountainWavePanelEntries) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    RegisterMountainWave();
    Fusion& w = OpenOUN({{"Mountain-Wave", "1000", "1000", "8000", "6000"}});
    ASSERT_NE(Modes.CustomViewMode, 0);
    // The panel's own wave settings differ from those in memory.
    WaveConfigLoad("1");
    WaveCfg.WaveTopPress = 300;
    WaveConfigSave("1");
    WaveCfg.WaveTopPress = 100;

    // Diagram Options: the dialog shows the panel's settings; Apply writes them to the panel's
    // file and the panel is drawn again.
    std::string shownTop;
    QTimer::singleShot(0, [&shownTop] {
        auto* d = dynamic_cast<DiagramM*>(platform::Forms::Find(kWaveOptionsForm));
        ASSERT_NE(d, nullptr);
        shownTop = d->SSPanel1->text().toStdString();
        d->SpinButton1_SpinUp();
        d->SSCommand6_Click();
    });
    const QImage blank = Blank(w, 0);
    FusionWin.FusionPanel = 0;
    w.mnuPopupFusion_Diag_Click();
    EXPECT_EQ(shownTop, "300");
    const int16_t applied = WaveTopUpArrow(300);
    WaveCfg = {};
    WaveConfigLoad("1");
    EXPECT_EQ(WaveCfg.WaveTopPress, applied);
    EXPECT_NE(PanelShot(w, 0), blank);

    // The wave list asked for the view, then the wave drawn on the panel.
    std::string word;
    platform::Forms::Register("MountainList", [&word] { return new StandIn("MountainList", [&word] { word = Words.MSG; }); });
    const QImage blank2 = Blank(w, 0);
    w.mnuPopupFusion_Tool_Click();
    EXPECT_EQ(word, "WaveListView");
    EXPECT_TRUE(Words.MSG.empty());
    EXPECT_NE(PanelShot(w, 0), blank2);

    // "Mountains": the mountain editor in the wave mode from the diagram's lowest pressure.
    const auto keptHook = WaveDialogs.Mountains;
    std::pair<int16_t, float> seen{0, 0};
    WaveDialogs.Mountains = [&seen] { seen = {Modes.MountainWaveMode, static_cast<float>(Layout.MBbase)}; };
    w.mnuPopupFusion_Param_Click();
    WaveDialogs.Mountains = keptHook;
    EXPECT_EQ(seen, (std::pair<int16_t, float>{-1, 1050.f}));
    EXPECT_EQ(Modes.MountainWaveMode, 0);
    EXPECT_TRUE(w.Timer1->isActive());
}

TEST_F(FusionPanelCommandsTest, FullScreenPutsBackTheDisplayValuesTheViewFound) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    for (const char* kind : {"Hodograph", "Sounding"}) {
        SCOPED_TRACE(kind);
        Cfg.MBLimit = 200;
        Draw.DrawScale = 2;
        Tool.ToolbarLeft = 1234;
        Tool.ToolbarTop = 567;
        Sys.DiagramDlgLeft = 4321;
        Sys.DiagramDlgTop = 765;
        Screen.FontRatio = 1.25f;
        struct Seen {
            float limit = 0, scale = 0, fontRatio = 0;
            int16_t toolLeft = 0, toolTop = 0;
            int32_t dlgLeft = 0, dlgTop = 0;
            double base = 0, heightLine = 0;
            std::string word;
        } seen;
        platform::Forms::Register("Sounding", [&seen] {
            return new StandIn("Sounding", [&seen] {
                seen = {Cfg.MBLimit,   Draw.DrawScale,    Screen.FontRatio, Tool.ToolbarLeft, Tool.ToolbarTop,
                        Sys.DiagramDlgLeft, Sys.DiagramDlgTop, Layout.MBbase, HodoView.HeightLineX, Words.MSG};
            });
        });
        Fusion& w = OpenOUN({{kind, "1000", "1000", "6000", "5000"}});
        // The view draws with no x divisor; its commands move the display values.
        EXPECT_EQ(Draw.DrawScale, 1);
        Cfg.MBLimit = 400;
        Draw.DrawScale = 1;
        Tool.ToolbarLeft = Tool.ToolbarTop = 0;
        Sys.DiagramDlgLeft = Sys.DiagramDlgTop = 0;
        Screen.FontRatio = 0.5f;
        Cfg.HeightMode_s = "AGL";
        HodoView.HeightLineX = 0;
        Layout.MBbase = 0;
        FusionWin.FusionPanel = 0;
        w.mnuPopupFusion_Full_Click();
        QApplication::processEvents();
        ASSERT_EQ(StandIn::shown.back(), "Sounding");
        EXPECT_EQ(seen.limit, 200);
        EXPECT_EQ(seen.scale, 2);
        EXPECT_FLOAT_EQ(seen.fontRatio, 1.25f);
        EXPECT_EQ(seen.toolLeft, 1234);
        EXPECT_EQ(seen.toolTop, 567);
        EXPECT_EQ(seen.dlgLeft, 4321);
        EXPECT_EQ(seen.dlgTop, 765);
        if (std::string(kind) == "Hodograph") {
            // The height scale from the surface, the wind column at its hodograph places.
            EXPECT_FLOAT_EQ(static_cast<float>(seen.base), Snd.PRS(1));
            EXPECT_EQ(seen.heightLine, 5710);
            EXPECT_EQ(seen.word, "HODOentry");
        }
        Draw.DrawScale = 1;
        Screen.FontRatio = 1;
    }
}

TEST_F(FusionPanelCommandsTest, EditSourceDataLoadsTheEditedFileAgain) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    Pgm.RecentFilesMain = -1;
    const std::string copy = Copy(oun, "edited.txt");
    Fusion& w = OpenOUN({{"Sounding", "1000", "1000", "8000", "6000"}});
    OpenFile(w, copy);
    ASSERT_EQ(Snd.VELTNAME, "edited.txt");
    const long levels = Snd.PresLvl;
    // The editor saves the file without the 953 hPa level and asks for the plot.
    CommandWindows.NotePad = [&copy] {
        std::string text = test::ReadAll(copy);
        const std::size_t at = text.find("  953.0    462");
        ASSERT_NE(at, std::string::npos);
        text.erase(at, text.find('\n', at) + 1 - at);
        vb::WriteFileAtomic(copy, text);
        FileCmd.ReplotNeeded = -1;
    };
    // The load of edited data offers the file in its open dialog; the user takes it.
    prompts.clear();
    prompts.answerFiles({copy});
    w.mnuEditSource->trigger();
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{});
    EXPECT_EQ(Snd.VELTNAME, "edited.txt");
    EXPECT_EQ(Snd.PresLvl, levels - 1);
    EXPECT_EQ(w.RecentFilePath(1), copy);
}

TEST_F(FusionCommandsTest, TheHelpItemsAskForTheirTopics) {
    WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    Pgm.HelpType = "CHM";
    // The program folder of this test holds no help pages: the notice names the page asked for.
    fs::create_directories(dir.file("program"));
    Paths.DriveP = dir.file("program") + "/";
    struct Case {
        QAction* item;
        const char* page;
    };
    for (const Case& c : {Case{w.mnuHelpMain, "help/1.html"}, Case{w.mnuCurrentDisplay, "help/2115.html"},
                          Case{w.mnuHelpContents, "help/index.html"}, Case{w.mnuTechHelp, "help/1080.html"}}) {
        SCOPED_TRACE(c.page);
        prompts.clear();
        c.item->trigger();
        ASSERT_EQ(prompts.messages().size(), 1u);
        EXPECT_NE(prompts.messages()[0].find(Paths.DriveP + c.page), std::string::npos) << prompts.messages()[0];
    }
    // The Panel Selector's Help button.
    FusionOptions& selector = Selector();
    prompts.clear();
    selector.Command3->click();
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find(Paths.DriveP + "help/2116.html"), std::string::npos) << prompts.messages()[0];
    EXPECT_TRUE(platform::Forms::IsLoaded(kFusionOptionsName));
}

TEST_F(FusionCommandsTest, CustomViewsOffersToSaveAChangedLayoutFirst) {
    const std::string layout = WriteLayout({{"Sounding", "1500", "1500", "6000", "4500"}});
    Fusion& w = Open();
    CVLayout.PanelPlace(0, 1) = 2500;
    CVLayout.LayoutChanged = -1;
    prompts.answer(platform::answer::Yes);
    WhileViewer([](FusionViewer& v) { PressEsc(v.Command1); });
    w.mnuViews->trigger();
    EXPECT_EQ(MsgTitles(), std::vector<std::string>{"Custom View"});
    EXPECT_NE(test::ReadAll(layout).find("2500,1500"), std::string::npos);
    EXPECT_EQ(CVLayout.LayoutChanged, 0);
    EXPECT_EQ(Views.CurrentView, 0);
}

}  // namespace
}  // namespace velt
