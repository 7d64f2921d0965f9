#include "soundingram/ui/SoundingramForm.h"
#include "soundingram/ui/ToolGram.h"
#include "soundingram/ui/SoundingramBatchForm.h"
#include "soundingram/ui/DiagramG.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/DiagnosticLog.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Hooks.h"
#include "core/MakerAddresses.h"
#include "core/PrintHooks.h"
#include "mainwindow/HodoOptions.h"
#include "platform/Services.h"
#include "core/ItemFile.h"
#include "analysis/ShearWind.h"
#include "diagram/PlotLayers.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/BatchSnapshot.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Frame.h"
#include "diagram/Transforms.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/WindowGeometry.h"
#include "platform/KeyMouse.h"
#include "platform/ScreenPointer.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/PanelLayout.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/Renderer.h"
#include "soundingram/ScaleItem.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/ui/ScaleGram.h"

namespace velt {

namespace {

constexpr double kTwips = platform::ImageSurface::kTwipsPerPixel;
constexpr int kPictureWidth = 1288, kPictureHeight = 960;
constexpr int kRefreshHelpTopic = 2180, kSupportHelpTopic = 1080;
constexpr const char* kOrdinal[] = {"", "1st", "2nd", "3rd", "4th"};

}  // namespace

// A box these commands show in every mode: in an unattended run its text goes to the
// quiet-mode reporter instead, so the run never waits for a person.
int Soundingram::Notice(const std::string& text, int style, const std::string& title) {
    if (Hot.Words.AutoProcessing || Modes.unattended()) {
        Words.StoredError = title + ": " + text;
        Words.ErrorFlag = -1;
        LogCheck("Soundingram:  " + Words.StoredError);
        return 1;
    }
    return platform::CurrentPrompts().MsgBox(text, style, title);
}

namespace {

// The standard-atmosphere pressure of a height in metres, as the diagram's height scaler gives it.
float StandardPressure(double metres) { return Scaler(metres, "METER", "P"); }

// The top of the current sounding's data: the last pressure level, or with fewer than two
// pressure levels the standard-atmosphere pressure of the top wind height.
int16_t DataTop() {
    if (Snd.PresLvl > 1) return static_cast<int16_t>(vb::CInt(Snd.PRS(Snd.PresLvl)));
    const double top = Snd.WindLvl > 0 ? Snd.ElevM + Snd.HGT(Snd.WindLvl) : Snd.ElevM;
    return static_cast<int16_t>(vb::CInt(StandardPressure(top)));
}

}  // namespace

void Soundingram::TakeSlot(int16_t n) {
    GramWin.SoundingName(n) = Snd.VELTNAME;
    GramWin.SoundingInfo(n) = Snd.VELTINFO;
    GramWin.SoundingPT(n) = Snd.PresLvl;
    GramWin.SoundingWinds(n) = Snd.WindLvl;
    GramWin.SoundingAll(n) = static_cast<int16_t>(Analysis.AllLvl);
}

void Soundingram::DrawEmptyPanels() {
    gram::GraphBoxCall call;
    call.name = "BoxesOnly";
    gram::GraphBox(call);
}

Soundingram::Soundingram() : platform::Form(kGramFormName) {
    setWindowTitle(kGramCaption);
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    view_ = new platform::SurfaceView(client);
    view_->setObjectName("PictureArea");
    column->addWidget(view_, 1);
    setCentralWidget(client);
    ProgressBar1 = new QProgressBar(view_);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->hide();
    Picture1 = new QLabel(view_);
    Picture1->setObjectName("Picture1");
    Picture1->hide();
    SetClientArea(view_, &view_->surface());
    SetKeyPreview(true);
    BuildMenus();
    // A picture of 1288 x 960 pixels: 0.2 pixel per drawing unit, the layout's own proportions.
    resize(kPictureWidth, kPictureHeight + menuBar()->sizeHint().height());
    // The picture has that size before the window system lays the window out: what the load
    // draws (the titles) is drawn at the picture's own scale, with a display or without.
    view_->surface().Resize(kPictureWidth, kPictureHeight);
}

Soundingram::~Soundingram() {
    if (Draw.DrawSurface == &view_->surface()) Draw.DrawSurface = nullptr;
    if (GramNow.WindowSurface == &view_->surface()) GramNow.WindowSurface = nullptr;
    gram::GramRenderer = {};
}

void Soundingram::BuildMenus() {
    auto item = [this](QMenu* menu, QAction*& slot, const char* name, const QString& caption, const QKeySequence& keys,
                       std::function<void()> click) {
        slot = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        slot->setObjectName(name);
        if (!keys.isEmpty()) slot->setShortcut(keys);
        // While a long scan lets events through, its commands wait for nobody: they are ignored.
        connect(slot, &QAction::triggered, this, [click = std::move(click)] {
            if (GramWin.ScanYielding) return;
            click();
        });
    };
    static const char* openNames[] = {"", "mnuOpen1", "mnuOpen2", "mnuOpen3", "mnuOpen4"};
    static const char* propNames[] = {"", "mnuProp1", "mnuProp2", "mnuProp3", "mnuProp4"};
    static const char* miniNames[] = {"", "mnuMini1", "mnuMini2", "mnuMini3", "mnuMini4"};
    QMenu* file = menuBar()->addMenu("&File");
    for (int16_t n = 1; n <= 4; ++n)
        item(file, mnuOpen[n], openNames[n], QString("Open &%1 Sounding").arg(kOrdinal[n]),
             n == 1 ? QKeySequence("Ctrl+O") : QKeySequence(), [this, n] { mnuOpenN_Click(n); });
    file->addSeparator();
    for (int16_t n = 1; n <= 4; ++n)
        item(file, mnuProp[n], propNames[n], QString("Properties %1 Sounding").arg(kOrdinal[n]),
             QKeySequence(QString("Shift+F%1").arg(n)), [this, n] { mnuProp_Click(n); });
    file->addSeparator();
    item(file, mnuBatch, "mnuBatch", "Batch && Timer Processing", QKeySequence("Ctrl+B"), [] {
        Words.MSG = "from Soundingram";
        if (!GramCalls.BatchTimer) throw HookMissing("GramCalls.BatchTimer");
        GramCalls.BatchTimer();
    });
    item(file, mnuBLO, "mnuBLO", "Batch-Load Configuration Options", QKeySequence("Ctrl+L"), [this] { mnuBLO_Click(); });
    file->addSeparator();
    item(file, mnuPrint, "mnuPrint", "&Print Image...", QKeySequence("Ctrl+P"), [this] { mnuPrint_Click(); });
    item(file, mnuSave, "mnuSave", "Save &Image to File...", QKeySequence("Ctrl+I"), [this] { mnuSave_Click(); });
    item(file, mnuClip, "mnuClip", "&Copy Image to ClipBoard", QKeySequence("Ctrl+C"), [this] { mnuClip_Click(); });
    file->addSeparator();
    item(file, mnuExit, "mnuExit", "&Exit", QKeySequence(), [this] { mnuExit_Click(); });
    QMenu* displays = menuBar()->addMenu("&Displays");
    item(displays, mnuMain, "mnuMain", "&Main Sounding Diagram", QKeySequence("F5"), [this] { mnuMain_Click(); });
    for (int16_t n = 1; n <= 4; ++n)
        item(displays, mnuMini[n], miniNames[n], QString("Mini Sounding #&%1").arg(n),
             QKeySequence(QString("Ctrl+F%1").arg(n)), [this, n] { mnuMini_Click(n); });
    item(nullptr, mnuAnalyze, "mnuAnalyze", "&Analyze", QKeySequence(), [this] { mnuAnalyze_Click(); });
    item(nullptr, mnuScale, "mnuScale", "S&cale", QKeySequence(), [this] {
        ScaleItemClick({[] { ShowScaleGram(); }, [this] { mnuRefreshG_Click(); }, [](int s) { gram::BossGPlot(static_cast<int16_t>(s)); }});
    });
    item(nullptr, mnuRefreshG, "mnuRefreshG", "&Refresh", QKeySequence(), [this] { mnuRefreshG_Click(); });
    QMenu* options = menuBar()->addMenu("&Options");
    item(options, mnuDiagram, "mnuDiagram", "Diagram Options", QKeySequence("F8"), [this] { mnuDiagram_Click(); });
    item(options, mnuConfig, "mnuConfig", "Program Options", QKeySequence("F9"), [this] { mnuConfig_Click(); });
    QMenu* help = menuBar()->addMenu("&Help");
    item(help, mnuHelpMain, "mnuHelpMain", "&Main Menu", QKeySequence("F1"), [] { ShowHelp(kRefreshHelpTopic); });
    item(help, mnuContents, "mnuContents", "&Contents", QKeySequence(), [] { ShowHelp(0); });
    item(help, mnuVideo, "mnuVideo", "Diagram &Video", QKeySequence(), [] {
        // Only a web page, through the desktop's browser; a refused address is logged.
        const std::string address = VideoAddress(std::string(MakerHomePage), "Soundingram.mp4");
        if (!platform::IsWebAddressAllowed(address) || !platform::CurrentServices().OpenWebAddress(address))
            LogWrite("Soundingram:mnuVideo  the video was not opened: " + address);
    });
    item(help, mnuShortcuts, "mnuShortcuts", "&Shortcut Keys", QKeySequence(), [] {
        Words.MSG = "Sounding";
        platform::Forms::Show("Shortcuts", true);
    });
    item(help, mnuSupport, "mnuSupport", "&Technical Support", QKeySequence(), [] { ShowHelp(kSupportHelpTopic); });
    item(help, mnuAbout, "mnuAbout", "&About VELT...", QKeySequence(), [] { platform::Forms::Show("AboutVELT", true); });
}

// ---- Start -------------------------------------------------------------------------------------

void Soundingram::Form_Load() {
    WHATFORM(kGramFormName);
    if (Words.MSG == "from Fusion") platform::Forms::Unload("Fusion");
    gram::GramRenderer.Titles = [this] { Titles(); };
    InstallScannerCalls();
    StartSoundingram();
    platform::SetScreenPointer(0);
    // A SOUNDINGRAM batch runs when the window activates; a window that is never activated
    // (no window manager) runs it from the event loop.
    QTimer::singleShot(0, this, [this] {
        if (Start.SoundingramStart == -1) Form_Activate();
    });
}

void Soundingram::StartSoundingram() {
    WHATSUB("StartSoundingram");
    SoundingramWindowState& w = GramWin;
    const bool cv = Modes.CustomViewMode != 0;
    // 1-2.
    Modes.SoundingramMode = -1;
    w.SavedMBbottom = static_cast<int16_t>(vb::CInt(Layout.MBbase));
    if (!cv) w.RefWidth = 0;
    if (!cv) mainPlacement_ = {};
    // 3. The main window's hand-over: its unload must not end the program.
    if (Words.MSG == "from Sounding") {
        Words.MSG = "Soundingram";
        if (!cv) {
            // Kept by the hand-over as it maximised the window: the placement before that.
            const MainWindowState::Placement& left = MainWin.LeftPlacement;
            if (left.kept && !left.maximised)
                mainPlacement_ = {true, left.top, left.left, left.width, left.height, left.fontRatio};
            MainWin.WindowSwitched = -1;
            platform::Forms::Unload("Sounding");
            MainWin.WindowSwitched = 0;
        }
        w.SavedHeightMode_s = Cfg.HeightMode_s;
        Cfg.HeightMode_s = "AGL";
    }
    // 4-5.
    if (Words.MSG == "veltwin") platform::Forms::Unload("VELTWIN");
    Words.MSG.clear();
    if (!cv) {
        Draw.DrawSurface = &view_->surface();
        GramNow.WindowSurface = &view_->surface();
    }
    // 6.
    Layout.MBbase = Snd.PresLvl > 1 ? Snd.PRS(1) : StandardPressure(Snd.ElevM);
    // 7.
    mnuPrint->setEnabled(Start.PrinterName != "none");
    // 8.
    if (w.GramKeepData != -1) {
        GramNow.GramLoaded = 0;
        for (long n = 1; n <= 4; ++n) w.SoundingName(n).clear();
        for (long p = 1; p <= 3; ++p) Gram.GramItemCount(p) = 0;
    }
    // 9.
    if (!cv) {
        std::string view;
        GetSoundingG(view);
        if (!Hot.Words.AutoProcessing)
            for (long p = 1; p <= 3; ++p) Gram.GramItemCount(p) = 0;
    }
    GetGIntervals(0, "");
    GetGScaling();
    GramNow.ManualXMax = kNoManualScale;
    // 10.
    Words.MSG = "sizing";
    Frame();
    // 11-13.
    if (Gram.GramSoundings == -1) Snd.VELTNAME.clear();
    if (Snd.VELTNAME.empty()) {
        GramNow.GramLoaded = 0;
        GramNow.SoundingTop(1) = static_cast<int16_t>(vb::CInt(Cfg.MBLimit));
        DrawEmptyPanels();
    } else {
        if (w.GramKeepData != -1) GramNow.GramLoaded = 1;
        TakeSlot(1);
        GramNow.SoundingTop(1) = DataTop();
        if (w.GramKeepData != -1) LoadSounding(GramNow.GramLoaded);
        GramNow.WindsPending = -1;
        Words.MSG = "BoxesOnly";
        GramNow.GramRedrawAll = 0;
        DrawEmptyPanels();
    }
    // 14.
    if (Hot.Words.AutoProcessing && Gram.GramItemCount(1) > 0) {
        RecallSounding(1);
        gram::BossGPlot(0);
    }
    // 15.
    Titles();
    view_->update();
}

namespace {

// A command-line run is one run that nobody attends: what the start-up and the run changed of
// the stored system settings for it (the first window's word, the data folder of its sounding,
// folders the start found missing and replaced) goes back to what the file held before it, so
// that later starts read and write where they did. The batch settings in memory go back to what
// Batch.txt kept of them.
void PutBackStartSettings() noexcept {
    try {
        ReadBatchSnapshot();
        if (!PutBackStoredSystemSettings()) SaveSystem();
    } catch (const std::exception& e) {
        LogCheck(std::string("Soundingram:Form_Activate  the settings of before the run were not put back: ") +
                 e.what());
    }
}

}  // namespace

void Soundingram::Form_Activate() {
    if (Start.SoundingramStart != -1) return;
    // However the batch run ends.
    struct PutBack {
        bool commandLine = !Start.CommandLine.empty();
        ~PutBack() {
            if (commandLine) PutBackStartSettings();
        }
    } putBack;
    // The window's close then saves no system settings of this run either.
    if (putBack.commandLine) commandLineRun_ = true;
    Modes.TimerMode = Modes.DownloadMode = Hot.Words.AutoProcessing = -1;
    Start.SoundingramStart = 0;
    // The run is an event of its own: what fails in it is reported quietly and ends it. A close
    // asked for meanwhile (from a transfer window's own event loop) waits until it is over.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    };
    try {
        const Running running(batchRunning_);
        const BatchAtWork atWork;
        GramBatchRun();
    } catch (const platform::UnexpectedPrompt&) {
        Modes.TimerMode = Modes.DownloadMode = Hot.Words.AutoProcessing = 0;
        throw;
    } catch (const HookMissing&) {
        Modes.TimerMode = Modes.DownloadMode = Hot.Words.AutoProcessing = 0;
        throw;
    } catch (const ProgramHalt&) {
        Modes.TimerMode = Modes.DownloadMode = Hot.Words.AutoProcessing = 0;
        throw;
    } catch (const std::exception& e) {
        const std::string why = std::string("The Soundingram batch run stopped: ") + e.what();
        Notice(why, platform::style::Exclamation, "Soundingram Batch Problem");
        // What stopped it left no picture: the run says so and ends as one that made none.
        RunOutputs.DidNotWrite("No Soundingram picture was written: " + why);
        if (MainView.BatchOver) MainView.BatchOver(false, false);
    }
    Modes.TimerMode = Modes.DownloadMode = Hot.Words.AutoProcessing = 0;
    Words.LoadType_s.clear();
    Start.CommandLine.clear();
    if (unloadAfterBatch_ && Modes.SoundingramMode == -1) {
        unloadAfterBatch_ = false;
        QTimer::singleShot(0, this, [this] { Unload(); });
    }
}

// ---- Resize and unload -------------------------------------------------------------------------

void Soundingram::Form_Resize() {
    SoundingramWindowState& w = GramWin;
    const int state = WindowState();
    const double width = this->width() * kTwips, height = this->height() * kTwips;
    w.LastState = state;
    Draw.LastWindowState = static_cast<int16_t>(state);
    if (w.RefWidth == 0) {
        w.RefWidth = width;
        w.RefHeight = height;
        w.RefFontRatio = Screen.FontRatio;
        w.RefScreenRatio = Screen.ws;
    }
    if (Words.MSG == "sizing") {
        Words.MSG.clear();
        return;
    }
    if (state == platform::windowstate::Minimized) return;
    // During a long scan the redraw waits until the scan has ended.
    if (w.ScanYielding) {
        w.ResizeHeld = -1;
        return;
    }
    if (state == platform::windowstate::Maximized && !w.ResizedFromRef) return;
    QueueResizeRedraw();
}

void Soundingram::QueueResizeRedraw() {
    // The redraw runs once the event is over, after the picture has taken its new size.
    if (redrawQueued_) return;
    redrawQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        // A window closed meanwhile draws nothing more.
        if (platform::Forms::Find(kGramFormName) != this) return;
        RedrawQueuedResize();
    });
}

void Soundingram::RedrawQueuedResize() {
    if (!std::exchange(redrawQueued_, false)) return;
    if (GramWin.ScanYielding) {
        GramWin.ResizeHeld = -1;
        return;
    }
    ResizeRedraw(WindowState());
}

void Soundingram::ResizeRedraw(int state) {
    SoundingramWindowState& w = GramWin;
    if (state == platform::windowstate::Minimized) return;
    const vb::Array<int16_t> kept = Gram.GramItemCount;
    const double width = this->width() * kTwips, height = this->height() * kTwips;
    // The text scale of a window of this size: larger with the window.
    const auto sized = [&] { return static_cast<float>((width / w.RefWidth + height / w.RefHeight) / 1.1); };
    if (state == platform::windowstate::Normal) {
        Screen.ws = 1;
        Screen.FontRatio = sized();
    } else {
        if (!w.ResizedFromRef) return;
        // The reference scale back, but never a smaller type than the same window unmaximised
        // would get: the reference is the scale the window was opened with, which a small main
        // window it was opened from may have left far below the screen's.
        Screen.FontRatio = std::max(w.RefFontRatio, sized());
        Screen.ws = w.RefScreenRatio;
    }
    SetFonts(true);
    Frame();
    mnuRefreshG_Click();
    Gram.GramItemCount = kept;
    Redraw();
    w.Resizing = -1;
    Titles();
    w.Resizing = 0;
    Titles();
    if (state == platform::windowstate::Normal) w.ResizedFromRef = -1;
}

void Soundingram::Redraw() {
    gram::BossGPlot(0);
    view_->update();
}

void Soundingram::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    // The window a long scan draws on stays until the scan has ended, and so does the window a
    // batch run draws on.
    if (GramWin.ScanYielding) Cancel = 1;
    if (batchRunning_) {
        Cancel = 1;
        unloadAfterBatch_ = true;
    }
    if (paletteUp_ && !Cancel) {
        Cancel = 1;
        unloadAfterPalette_ = true;
        platform::Forms::Unload(kGramToolbarName);
    }
}

void Soundingram::Form_Unload(int& /*Cancel*/) {
    WHATFORM(kGramFormName);
    if (Modes.CustomViewMode) return;
    // A printer chosen here is the program's for as long as this window shows; a window that
    // takes over from it keeps the choice.
    if (!MainWin.WindowSwitched && PrintHooks.ResetDefaultPrinter) PrintHooks.ResetDefaultPrinter();
    // The file is the next start's placement of the main window: the main window's own, as the
    // user had it before this window took over. This window's size is not the main window's (it
    // can stand taller than the screen) and its font ratio scales its own panels: the main
    // window would open at that size, its type scaled for this window. Without a placement
    // handed over (this window came first, or the main window was maximised) the file the last
    // close of the main window left stays as it was.
    if (mainPlacement_.kept) {
        const MainPlacement& p = mainPlacement_;
        if (!WriteWindowStateFile(Paths.DriveUser, 0, p.top, p.left, p.width, p.height, p.fontRatio))
            LogCheck("Soundingram:Form_Unload  " + std::string(kWindowStateFile) + " could not be written");
    }
    EraseGScaling();
    if (Draw.DrawSurface == &view_->surface()) Draw.DrawSurface = nullptr;
    if (GramNow.WindowSurface == &view_->surface()) GramNow.WindowSurface = nullptr;
    gram::GramRenderer = {};
    if (Modes.SoundingramMode == -1) {
        if (!commandLineRun_) SaveSystem();
        if (!MainView.SecurityChecker) throw HookMissing("MainView.SecurityChecker");
        MainView.SecurityChecker();
        if (!MainView.EndProgram) throw HookMissing("MainView.EndProgram");
        MainView.EndProgram();
    }
}

// ---- Commands ----------------------------------------------------------------------------------

void Soundingram::mnuAnalyze_Click() {
    WHATSUB("mnuAnalyze_Click");
    SoundingramWindowState& w = GramWin;
    const int16_t mode = Gram.GramSoundings;
    // 1.
    if (GramNow.GramLoaded == 0) {
        if (mode == -1)
            Notice("You must select more than 1 sounding for the Scanner Mode.\r\n\r\nTo change diagram mode, select "
                   "OPTIONS, then Diagram Options.",
                   platform::style::Information, kInsufficientTitle);
        else
            Notice(kNoDataNoticeText, platform::style::Information, kNoDataNoticeTitle);
        return;
    }
    // 2-3.
    if (mode == 1) RecallSounding(1);
    if (mode == -1 && w.ScanIndex > 0) Words.MSG = "redraw";
    // 4.
    if (mode >= 2 && GramNow.GramLoaded < mode) {
        if (Notice(kMultiModeText, platform::style::OKCancel + platform::style::Information, kMultiModeTitle) == 2) return;
        mnuOpenN_Click(static_cast<int16_t>(std::min<int>(GramNow.GramLoaded + 1, 4)));
        if (GramNow.GramLoaded < mode) return;
    }
    // 5.
    float bottom = 0;
    bool any = false;
    for (int16_t n = 1; n <= GramNow.GramLoaded; ++n) {
        RecallSounding(n);
        if (Snd.PresLvl > 0) {
            any = true;
            bottom = std::max(bottom, Snd.PRS(1));
        }
    }
    if (!any) bottom = StandardPressure(Snd.ElevM);
    w.BottomPressure = static_cast<int16_t>(vb::CInt(bottom));
    GramTool.BottomPres = w.BottomPressure;
    // 6.
    {
        std::ofstream out(Paths.DriveUser + kToolFile, std::ios::binary | std::ios::trunc);
        out << GramNow.GramLoaded << ',' << w.BottomPressure << ',' << w.SoundingPT(1) << ',' << w.SoundingWinds(1) << ','
            << w.SoundingPT(2) << ',' << w.SoundingWinds(2) << ',' << w.SoundingAll(1) << ',' << w.SoundingAll(2)
            << "\r\n";
    }
    // 7. Outside the scanner the palette holds the window's menus and picture until it closes,
    // but not its close box: a close asked meanwhile closes the palette and then the window.
    // Drawn for another window (a Custom View panel) it holds every window, as a modal window.
    if (mode == -1) {
        platform::Forms::Show(kGramToolbarName);
    } else if (Modes.CustomViewMode || !isVisible()) {
        platform::Forms::Show(kGramToolbarName, true);
    } else {
        const QPointer<Soundingram> self(this);
        for (QWidget* held : {static_cast<QWidget*>(menuBar()), centralWidget()}) held->setEnabled(false);
        paletteUp_ = true;
        platform::Forms::ShowAndWait(kGramToolbarName);
        if (!self) return;
        paletteUp_ = false;
        for (QWidget* held : {static_cast<QWidget*>(menuBar()), centralWidget()}) held->setEnabled(true);
        if (unloadAfterPalette_) {
            unloadAfterPalette_ = false;
            QTimer::singleShot(0, this, [this] { Unload(platform::unloadmode::FormControlMenu); });
        }
    }
    // 8.
    SaveGIntervals(0, "");
    // In a Custom View the settings are the panel's; elsewhere the window's own.
    std::string view = Modes.CustomViewMode ? GramTool.FusionPanelName : std::string();
    SaveSoundingG(view);
    Titles();
}

void Soundingram::mnuRefreshG_Click() {
    WHATSUB("mnuRefreshG_Click");
    for (long p = 1; p <= 3; ++p) Gram.GramItemCount(p) = 0;
    GramNow.ManualXMax = kNoManualScale;
    Words.MSG = "BoxesOnly";
    GramNow.WindsPending = -1;
    DrawEmptyPanels();
    if (!Modes.CustomViewMode) mnuRefreshG->setEnabled(false);
    GramTool.BossRedraw = 0;
    GramWin.ScanIndex = 0;
    if (Gram.GramSoundings == -1) platform::Forms::Unload(kGramToolbarName);
    Titles();
    view_->update();
}

void Soundingram::mnuExit_Click() { Unload(); }

void Soundingram::mnuOpen1_Click() { mnuOpenN_Click(1); }
void Soundingram::mnuOpen2_Click() { mnuOpenN_Click(2); }

void Soundingram::mnuOpenN_Click(int16_t n) {
    WHATSUB("mnuOpen_Click");
    SoundingramWindowState& w = GramWin;
    const bool cv = Modes.CustomViewMode != 0;
    // A slot opened again gets its generated title back.
    w.GramTitleEdited(n) = 0;
    w.GramTitleText(n).clear();
    if (n == 1) {
        Words.LoadType_s = "Soundingram";
        w.ScannerReady = 0;
        if (Gram.GramSoundings == -1 && !cv) {
            ScannerOpen();
            return;
        }
        Modes.ScanMode = 0;
        if (!cv) OpenSounding();
        // A quiet run's open that kept its refusal (the analysis failed on the sounding) gave
        // none to show.
        if (Snd.VELTNAME.empty() || (Modes.TimerMode && Words.ErrorFlag)) {
            platform::SetScreenPointer(0);
            return;
        }
        TakeSlot(1);
        if (GramNow.GramLoaded == 0) GramNow.GramLoaded = 1;
        LoadSounding(1);
        GramNow.SoundingTop(1) = DataTop();
        Layout.MBbase = Snd.PresLvl > 1 ? Snd.PRS(1) : StandardPressure(Snd.ElevM);
        RedrawAfterOpen();
        Titles();
        view_->update();
        return;
    }
    const std::string noted = Snd.VELTNAME + Snd.VELTINFO;
    Words.LoadType_s = "Soundingram";
    if (!(n == 2 && cv)) OpenSounding();
    // As for the first sounding, a refusal the open kept holds nothing.
    const bool opened = !Snd.VELTNAME.empty() && !(Modes.TimerMode && Words.ErrorFlag);
    if (opened && Snd.VELTNAME + Snd.VELTINFO != noted) {
        TakeSlot(n);
        if (GramNow.GramLoaded < n) GramNow.GramLoaded = n;
        LoadSounding(n);
        GramNow.SoundingTop(n) = DataTop();
        if (Snd.PresLvl > 1) {
            if (Snd.PRS(1) > Layout.MBbase) Layout.MBbase = Snd.PRS(1);
        } else {
            Layout.MBbase = StandardPressure(Snd.ElevM);
        }
    } else if (opened) {
        // An open that gave no sounding at all changes nothing and says nothing.
        Notice(kSameSoundingText, platform::style::Information, kSameSoundingTitle);
    }
    if (n == 2 && cv) {
        if (Draw.DrawSurface) Draw.DrawSurface->Cls();
    } else {
        mnuRefreshG_Click();
    }
}

void Soundingram::RedrawAfterOpen() {
    const bool cv = Modes.CustomViewMode != 0;
    RecallSounding(1);
    if (!cv) mnuRefreshG_Click();
    else if (Draw.DrawSurface) Draw.DrawSurface->Cls();
    GramNow.WindsPending = -1;
    Words.MSG = "BoxesOnly";
    GramNow.GramRedrawAll = 0;
    if (!cv) DrawEmptyPanels();
}

void Soundingram::mnuMain_Click() {
    WHATSUB("mnuMain_Click");
    SoundingramWindowState& w = GramWin;
    // 1.
    Words.MSG.clear();
    platform::SetScreenPointer(platform::kBusyPointer);
    for (long p = 1; p <= 3; ++p) Gram.GramItemCount(p) = 0;
    Shear = {};
    Analysis.ShearLvl.erase();
    Index.NumVelts = 0;
    // 2. The sounding the main window showed when it handed over comes back.
    Start.LoadQueue.clear();
    std::string handedOver;
    if (MainWin.SoundingramVisited) {
        const std::string header = Paths.DriveUser + "SoundingramHeader.Dat";
        if (vb::FileExists(header)) {
            vb::ItemReader in = vb::ItemReader::FromFile(header);
            Start.LoadQueue = in.readString();
            handedOver = Start.LoadQueue;
            const std::string folder = in.readString();
            if (!folder.empty()) Paths.DriveD = folder;
            // A sounding of a multi-sounding file: the main window's load takes its listing line
            // from after the marker, as at an automatic load.
            const std::size_t multiple = Start.LoadQueue.find(".multiple.");
            Start.AutoloadSounding.clear();
            if (multiple != std::string::npos) {
                Start.AutoloadSounding = Start.LoadQueue.substr(multiple + 10);
                Start.LoadQueue.resize(multiple);
            }
        }
    }
    // 3. The diagram settings as the files hold them, those the hodograph file holds too from that
    // file, as at start-up: nothing saved the main window's settings in force when it handed over.
    if (Cfg.MBLimit == 0) Cfg.MBLimit = 100;
    GetConfig("");
    GetHodoHeldDiagramSettings();
    Cfg.MBLimit = PlotState.SavedMBlimit;
    Layout.MBbase = w.SavedMBbottom;
    if (!w.SavedHeightMode_s.empty()) Cfg.HeightMode_s = w.SavedHeightMode_s;
    // 4.
    Modes.SoundingramMode = 0;
    w.GramKeepData = -1;
    // 5.
    Unload();
    GetGIntervals(-1, "");
    // The listing of a multi-sounding file chooses the handed-over sounding by itself, as an
    // automatic load does (by its name with the marker and the listing line); the user's own
    // automatic-load setting is put back once the main window has loaded it.
    const auto showMain = [] { platform::Forms::Show("Sounding"); };
    if (!Start.AutoloadSounding.empty() && !Start.LoadQueue.empty())
        ShowChoosingHandedOverSounding(handedOver, showMain);
    else
        showMain();
    platform::SetScreenPointer(0);
}

void Soundingram::mnuClip_Click() {
    const float keptRatio = Screen.ws;
    if (Gram.GramPanels == 3) Screen.ws = 1;
    const QImage picture = view_->surface().image();
    Picture1->setPixmap(QPixmap::fromImage(picture));
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(picture);
    Picture1->clear();
    Screen.ws = keptRatio;
    Words.MSG = "Image has been saved to your ClipBoard";
    Notice(Words.MSG, platform::style::Information, "VELT");
}

void Soundingram::mnuDiagram_Click() {
    platform::Forms::Show(kGramOptionsName, true);
    if (Gram.GramSoundings == 1)
        for (long n = 2; n <= 4; ++n) {
            GramWin.SoundingName(n).clear();
            GramWin.SoundingInfo(n).clear();
        }
    platform::SetScreenPointer(0);
}

void Soundingram::mnuBLO_Click() {
    platform::SetScreenPointer(0);
    platform::Forms::Show(kGramBatchName, true);
    activateWindow();
}

void Soundingram::mnuConfig_Click() {
    FileCmd.OptionsChanged = 0;
    platform::Forms::Show("Config", true);
    if (FileCmd.OptionsChanged) {
        FileCmd.OptionsChanged = 0;
        Words.MSG = "sizing";
        Frame();
        mnuRefreshG_Click();
    }
    platform::SetScreenPointer(0);
}

namespace {

// The wrap width of a title centred on x: the layout's width, narrowed on the screen until the
// centred lines stay 100 units inside the picture's edges (the layout's width runs 1000 beyond
// the plotting box, past the window's right edge at its opening size). The wrapping measures
// without the wide-screen stretch the centring adds.
int16_t TitleWrapInside(int16_t x, int16_t wrap) {
    if (Draw.PrintFlag || !Draw.DrawSurface) return wrap;
    constexpr double kMargin = 100;
    const platform::Surface& t = DrawTarget();
    const double ws = Screen.ws > 0 ? Screen.ws : 1;
    const double left = t.ScaleLeft() * ws, right = (t.ScaleLeft() + t.ScaleWidth()) * ws;
    const double half = std::min(x - left, right - x) - kMargin;
    if (half <= 0) return wrap;
    return static_cast<int16_t>(std::min<double>(wrap, 2 * half / ws));
}

}  // namespace

void Soundingram::Titles() {
    WHATSUB("Titles");
    SoundingramWindowState& w = GramWin;
    if (Modes.CustomViewMode) return;
    const int16_t mode = Gram.GramSoundings;
    // 2-3.
    mnuOpen[1]->setText(mode <= 1 ? "Open Sounding" : "Open 1st Sounding");
    if (GramNow.CurPass == 1) return;
    // 4. Arial 12, 11 and 10 point bold of the palette.
    const platform::Font* font = &Fonts.FontArial8Bold;
    if (Draw.PrintFlag) font = mode < 3 ? &Fonts.FontArial7Bold : &Fonts.FontArial6Bold;
    else if (mode == 3) font = &Fonts.FontArial7Bold;
    else if (mode >= 4) font = &Fonts.FontArial6Bold;
    w.GramTitleFont_s = font == &Fonts.FontArial8Bold ? "AR12B" : font == &Fonts.FontArial7Bold ? "AR11B" : "AR10B";
    Fontz(*font);
    // 5.
    const int32_t line = Draw.ForeColorNum;
    int32_t colour[5] = {line, line, line, line, line};
    if (mode > 1)
        for (int n = 1; n <= 4; ++n) colour[n] = -Styles.GramColor(n);
    if (mode > 1 && Gram.GramPanels == 2 && Gram.GramCompare == 2) colour[1] = colour[2] = line;
    // 6.
    for (int n = 1; n <= 4; ++n) {
        mnuOpen[n]->setEnabled(n == 1);
        mnuProp[n]->setEnabled(false);
        mnuMini[n]->setEnabled(false);
    }
    // 7.
    int16_t ys[5] = {0, 200, 0, 0, 0};
    if (mode == 2 || mode == -1) ys[1] = 120, ys[2] = 270;
    if (mode == 3) ys[1] = 70, ys[2] = 220, ys[3] = 370;
    if (mode >= 4) ys[1] = 40, ys[2] = 150, ys[3] = 260, ys[4] = 370;
    // 8.
    const int highest = mode == -1 ? 1 : std::max<int>(1, mode);
    std::string text[5];
    bool exists[5] = {};
    int16_t xs[5] = {};
    for (int n = 1; n <= 4; ++n) {
        xs[n] = static_cast<int16_t>(Layout.DiagLeft + Layout.DiagWidth / 2);
        exists[n] = !w.SoundingName(n).empty() && GramNow.GramLoaded >= n && n <= highest;
        if (!exists[n]) continue;
        text[n] = w.SoundingName(n);
        if (mode != -1 && !w.SoundingInfo(n).empty()) text[n] += "  --  " + w.SoundingInfo(n);
        mnuProp[n]->setEnabled(true);
        mnuMini[n]->setEnabled(true);
    }
    // 9.
    int16_t wrap = static_cast<int16_t>(Layout.DiagLeft + Layout.DiagWidth + 1000);
    if (Gram.GramPanels == 2 && mode == 2) {
        if (Gram.GramCompare == 1) {
            wrap = static_cast<int16_t>(GramNow.PanelLeft(2) + GramNow.PanelWidth(2) - GramNow.PanelLeft(1) + 1000);
            xs[1] = xs[2] = static_cast<int16_t>(GramNow.PanelLeft(1) + (wrap - 1000) / 2);
        } else {
            for (int n = 1; n <= 2; ++n) {
                xs[n] = static_cast<int16_t>(GramNow.PanelLeft(n) + GramNow.PanelWidth(n) / 2);
                ys[n] = GramNow.CurAxisTop == -1 ? 10 : 150;
            }
            wrap = static_cast<int16_t>(GramNow.PanelWidth(1));
        }
    }
    // 10.
    for (int n = 1; n <= 4; ++n) w.GramTitleX(n) = w.GramTitleY(n) = 0;
    if (Gram.GramPanels == 3 && mode == 2 && Gram.GramWindPlots) xs[1] -= 200, xs[2] -= 200;
    // 11.
    for (int n = 1; n <= 4; ++n) {
        if (!exists[n]) continue;
        if (w.GramTitleEdited(n) == -1) text[n] = w.GramTitleText(n);
        CenterTextWrap(text[n], xs[n], ys[n], TitleWrapInside(xs[n], wrap), colour[n]);
        w.GramTitleX(n) = xs[n];
        w.GramTitleY(n) = ys[n];
        w.GramTitleText(n) = text[n];
        w.GramTitleColor(n) = colour[n];
    }
    // 12.
    const bool comparing = mode > 1;
    const int16_t held = GramNow.GramLoaded;
    bool chosen = false;
    for (long p = 1; p <= 3; ++p) chosen = chosen || Gram.GramItemCount(p) > 0;
    mnuOpen[2]->setEnabled(comparing && held >= 1);
    mnuOpen[3]->setEnabled(comparing && held >= 2 && mode >= 3);
    mnuOpen[4]->setEnabled(comparing && held >= 3 && mode == 4);
    mnuAnalyze->setEnabled(false);
    mnuRefreshG->setEnabled(false);
    if (Snd.VELTNAME.empty()) {
        mnuRefreshG->setEnabled(chosen);
    } else {
        mnuAnalyze->setEnabled(true);
        if (comparing) mnuOpen[2]->setEnabled(true);
        mnuRefreshG->setEnabled(chosen);
    }
    // 13.
    mnuScale->setVisible(Gram.GramPanels == 1 && mode > 1 && held >= 1 && Gram.GramItemCount(1) > 0 &&
                         !Modes.CustomViewMode);
    view_->update();
}

void RegisterSoundingram() {
    platform::Forms::Register<Soundingram>(kGramFormName);
    InstallSoundingramPrintJob();
    RegisterToolGram();
    RegisterDiagramG();
    RegisterSoundingramBatch();
}

}  // namespace velt
