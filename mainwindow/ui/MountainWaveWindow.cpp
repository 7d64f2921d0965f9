/*
 * Shows the mountain wave diagram in its own window, where the user can pick a wave, edit the
 * sounding or the mountain, and save, copy or print the picture. Form_Load takes the display over
 * from the main window, points Draw.DrawSurface at this window's picture and installs the
 * functions by which WaveWindow and SequencerWindow reach it. State is shared through objects such
 * as Waves, WaveWin, Words and Modes, so code that may have drawn elsewhere sets DrawSurface back
 * before drawing here. A blinking line and a readout follow the scroll bar. ReturnToSounding hands
 * the display back, while a close with MountainWaveMode still at -1 ends the program.
 */
#include "mainwindow/ui/MountainWaveWindow.h"
#include "mainwindow/ui/MountainsDialog.h"
#include "mainwindow/ui/WaveListWindow.h"
#include "mainwindow/ui/WaveListingWindow.h"
#include "mainwindow/ui/WaveOptionsDialog.h"
#include "mainwindow/ui/LoopTimers.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <cmath>
#include <fstream>

#include "analysis/MountainWaveResults.h"
#include "analysis/ProfileLookups.h"
#include "analysis/Turbulence.h"
#include "analysis/VeltCalc.h"
#include "analysis/WaveSettings.h"
#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/Hooks.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/PrintHooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/WaveDiagram.h"
#include "diagram/WindowCapture.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/ToolCommands.h"
#include "platform/Prompts.h"
#include "platform/ScreenFit.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/ImageSave.h"
#include "sounding/LoadState.h"
#include "sounding/MountainParameters.h"
#include "sounding/QuickFiles.h"
#include "sounding/ProgressPanel.h"
#include "sounding/RawFile.h"
#include "sounding/ui/ProgressForm.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr int kPictureWidth = 1288, kPictureHeight = 960;
constexpr int16_t kMainHelpTopic = 1, kDiagramHelpTopic = 1650, kSupportHelpTopic = 1080;
constexpr const char* kStopLoopCaption = "     > > >   STOP LOOP  < < <        (or press ESC)";
constexpr const char* kStopTimerCaption =
    "   Stop Timer   (or use the Timer-Icon in the lower TaskBar to edit the Timer)";

// The window's picture as the image saver and the capture see it.
class WavePicture : public PictureWindow, public CaptureSource {
public:
    // Keeps a reference to the surface, so an instance must not outlive the window; mnuSave_Click
    // makes one on its stack for the length of a save.
    explicit WavePicture(platform::ImageSurface& s) : surface_(s) {}
    const platform::Surface& Client() const override { return surface_; }
    std::unique_ptr<platform::Surface> CaptureWindow(int left, int top, int width, int height) override {
        const QImage& drawn = surface_.image();
        // The request is cut to the drawn picture, as QImage::copy would otherwise add blank
        // pixels past the edge. With a picture 1288 wide, left = 1200 and width = 200 give the 88
        // columns from 1200 to 1287.
        const QImage part = drawn.copy(QRect(left, top, width, height).intersected(drawn.rect()));
        auto picture = std::make_unique<platform::ImageSurface>(std::max(part.width(), 1), std::max(part.height(), 1));
        picture->SetImage(part);
        return picture;
    }
    std::unique_ptr<platform::Surface> CaptureClient(double left, int top) override {
        // The velt:: qualifier is needed: a plain CaptureClient would find this member first and
        // not the free function that does the capture.
        return velt::CaptureClient(static_cast<CaptureSource&>(*this), left, top);
    }
    double DiagramLeft() const override { return Layout.DiagLeft; }

private:
    platform::ImageSurface& surface_;
};

// A non-empty LoopKey means a loop is running; mnuStopLoop_Click and mnuTimerOff_Click clear it.
bool Looping() { return !MainWin.LoopKey.empty(); }

// The window whose controls WaveWindow reaches: an older window closed late leaves a newer
// one's controls alone.
const void* ControlsOwner = nullptr;

// Called from both Form_Unload and the destructor. The first call empties WaveWindow and the
// owner, so the second finds another owner or none and does nothing. If window B has installed its
// controls after window A, a late release by A returns at the owner test.
void ReleaseControls(const void* window) {
    if (ControlsOwner != window) return;
    WaveWindow = {};
    ControlsOwner = nullptr;
}

// A command's run-time error goes to the error reporter.
void WaveEvent(const std::function<void()>& f) {
    // The rest of the command is dropped at the throw. Exceptions of other types are not caught
    // here and pass on to the caller.
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

}  // namespace

MountainWave::MountainWave() : platform::Form(kMountainWaveForm) {
    setWindowTitle("  MountainWave");
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    view_ = new platform::SurfaceView(client);
    view_->setObjectName("PictureArea");
    column->addWidget(view_, 1);
    setCentralWidget(client);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // This timer repeats, and a tick either draws the readout line or takes it away, so a full
    // blink lasts two ticks, 1080 ms.
    Timer1->setInterval(540);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    // A starting value: StartLoopTimer sets the interval anew for each hold, here and for Timer4.
    Timer2->setInterval(540);
    Timer4 = new QTimer(this);
    Timer4->setObjectName("Timer4");
    Timer4->setInterval(500);
    // One-shot timers: each switches itself off at its first tick.
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2->stop(); });
    // QTimer repeats by default. Stopping at the tick makes isActive() false, which lets a later
    // WaitOnLoopTimer return at once instead of holding for another interval.
    connect(Timer4, &QTimer::timeout, this, [this] { Timer4->stop(); });
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (!Waves.AllWaveMode) WaveEvent([this] { BlinkReadoutLine(); });
    });
    HScroll1 = new QScrollBar(Qt::Horizontal, view_);
    HScroll1->setObjectName("HScroll1");
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->hide();
    // valueChanged also comes when code moves the bar. Scroll() puts "NoScroll" in MSG while it
    // sets the range and value, and the handler then leaves the picture alone. For a move by the
    // user the position is stored first, because both the line and the readout are drawn at
    // HScrollPos.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        if (Words.MSG == "NoScroll") return;
        WaveWin.HScrollPos = value;
        WaveEvent([this] {
            BlinkReadoutLine();
            Scrolling();
        });
        view_->update();
    });
    Picture1 = new QLabel(view_);
    Picture1->setObjectName("Picture1");
    Picture1->hide();
    // Hidden until EditSounding shows it while an edited sounding is loaded again.
    Label1 = new QLabel("Please standby as VELT updates calculations . . .", view_);
    Label1->setObjectName("Label1");
    Label1->hide();
    Progress1 = new ProgressForm(view_);
    for (QWidget** line : {&Line1, &Line2}) {
        *line = new QWidget(view_);
        (*line)->setStyleSheet("background: black;");
        (*line)->hide();
    }
    Line1->setObjectName("Line1");
    Line2->setObjectName("Line2");
    SetClientArea(view_, &view_->surface());
    SetKeyPreview(true);
    BuildMenus();
    // The menu bar's height is added so that the picture itself gets the full 960 pixels.
    resize(kPictureWidth, kPictureHeight + menuBar()->sizeHint().height());
    view_->surface().Resize(kPictureWidth, kPictureHeight);
    // The long reads of this window's File > Open fill the bar of its own panel.
    Flood.Bars[&view_->surface()].Shown = [this](const FloodBar& b) { Progress1->ShowFlood(b.FloodType, b.FloodPercent); };
}

MountainWave::~MountainWave() {
    // Shared objects still hold pointers into this window, and the flood bar's function captures
    // it. They are taken out here, and the drawing surface and progress panel only if they still
    // point at this window, so that a newer window's entries stay.
    Flood.Bars.erase(&view_->surface());
    if (Draw.DrawSurface == &view_->surface()) Draw.DrawSurface = nullptr;
    if (Progress.ProgressForm == Progress1) Progress.ProgressForm = nullptr;
    ReleaseControls(this);
}

void MountainWave::BuildMenus() {
    // Builds one command. With a null menu the action goes straight on the menu bar, as for Waves
    // or Listings. The slot is a reference to the window's member, which other code uses later to
    // enable or hide the command, and the click runs inside WaveEvent so that a run-time error is
    // reported.
    auto item = [this](QMenu* menu, QAction*& slot, const char* name, const QString& caption, const QKeySequence& keys,
                       std::function<void()> click) {
        slot = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        slot->setObjectName(name);
        if (!keys.isEmpty()) slot->setShortcut(keys);
        connect(slot, &QAction::triggered, this, [click = std::move(click)] { WaveEvent(click); });
    };
    // The member gets the menu's own action, not the menu: hiding that action takes the whole menu
    // off the bar, which LoopMenus relies on.
    auto menu = [this](QAction*& slot, const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        slot = m->menuAction();
        slot->setObjectName(name);
        return m;
    };
    QMenu* file = menu(mnuFile, "mnuFile", "&File");
    item(file, mnuOpen, "mnuOpen", "&Open Sounding", QKeySequence("Ctrl+O"), [this] { mnuOpen_Click(); });
    file->addSeparator();
    item(file, mnuSaveFile, "mnuSaveFile", "&Save Sounding As...", QKeySequence("Ctrl+S"), [this] { mnuSaveFile_Click(); });
    file->addSeparator();
    item(file, mnuPrint, "mnuPrint", "&Print Image... ", QKeySequence("Ctrl+P"), [this] { mnuPrint_Click(); });
    item(file, mnuSave, "mnuSave", "Save Image to &File...", QKeySequence("Ctrl+I"), [this] { mnuSave_Click(); });
    item(file, mnuCopy, "mnuCopy", "&Copy Image to ClipBoard", QKeySequence("Ctrl+C"), [this] { mnuCopy_Click(); });
    file->addSeparator();
    item(file, mnuExit, "mnuExit", "E&xit", QKeySequence(), [this] { mnuExit_Click(); });
    QMenu* edit = menu(mnuEditWave, "mnuEditWave", "&Edit");
    item(edit, mnuEditSound, "mnuEditSound", "Edit &DeCoded Sounding Data", QKeySequence("F3"),
         [this] { mnuEditSound_Click(); });
    edit->addSeparator();
    item(edit, mnuEditSource, "mnuEditSource", "Edit &Source Sounding Data", QKeySequence("F4"),
         [this] { mnuEditSource_Click(); });
    edit->addSeparator();
    item(edit, mnuEditMountain, "mnuEditMountain", "Edit &Mountain Parameter File", QKeySequence(),
         [this] { mnuEditMountain_Click(); });
    QMenu* displays = menu(mnuDisplay, "mnuDisplay", "&Displays");
    item(displays, mnuFull, "mnuFull", "&Full Sounding", QKeySequence("F5"), [this] { mnuFull_Click(); });
    item(displays, mnuMini, "mnuMini", "&Mini Sounding", QKeySequence("F6"), [this] { mnuMini_Click(); });
    item(nullptr, mnuWaves, "mnuWaves", "&Waves", QKeySequence(), [this] { mnuWaves_Click(); });
    item(nullptr, mnuEdit, "mnuEdit", "&Mountains", QKeySequence(), [this] { mnuEdit_Click(); });
    item(nullptr, mnuListings, "mnuListings", "&Listings", QKeySequence(), [this] { mnuListings_Click(); });
    QMenu* options = menu(mnuOptions, "mnuOptions", "&Options");
    item(options, mnuDiagram, "mnuDiagram", "&Diagram Options", QKeySequence("F8"), [this] { mnuDiagram_Click(); });
    item(options, mnuProgram, "mnuProgram", "&Program Options", QKeySequence("F9"), [this] { mnuProgram_Click(); });
    QMenu* help = menu(mnuHelp, "mnuHelp", "&Help");
    item(help, mnuMain, "mnuMain", "&Main Menu", QKeySequence(), [] { ShowHelp(kMainHelpTopic); });
    item(help, mnuContents, "mnuContents", "&Contents", QKeySequence(), [] { ShowHelp(0); });
    item(help, mnuDiagHelp, "mnuDiagHelp", "Diagram Help", QKeySequence("F1"), [] { ShowHelp(kDiagramHelpTopic); });
    item(help, mnuDiagVideo, "mnuDiagVideo", "Diagram Video", QKeySequence(), [] {
        // Only a web page, through the desktop's browser; a refused address is logged.
        const std::string address = std::string(MakerVideoPage) + "WaveModule.mp4";
        // The address test stands first, so OpenWebAddress is not called for an address that is
        // not allowed. Both a disallowed address and a failed opening end in the log.
        if (!platform::IsWebAddressAllowed(address) || !platform::CurrentServices().OpenWebAddress(address))
            LogWrite("MountainWave:mnuDiagVideo  the video was not opened: " + address);
    });
    item(help, mnuKeys, "mnuKeys", "&Shortcut Keys", QKeySequence(), [] {
        Words.MSG = "Sounding";
        if (ToolWindows.Shortcuts) ToolWindows.Shortcuts();
        else NotInThisVersion("Shortcut Keys");
    });
    help->addSeparator();
    item(help, mnuSupport, "mnuSupport", "&Technical Support", QKeySequence(), [] { ShowHelp(kSupportHelpTopic); });
    help->addSeparator();
    item(help, mnuAbout, "mnuAbout", "&About VELT...", QKeySequence(), [] { platform::Forms::Show("AboutVELT", true); });
    item(nullptr, mnuStopLoop, "mnuStopLoop", kStopLoopCaption, QKeySequence(), [this] { mnuStopLoop_Click(); });
    // Hidden until LoopMenus(true) shows it in place of the ordinary menus.
    mnuStopLoop->setVisible(false);
    item(nullptr, mnuTimerOff, "mnuTimerOff", kStopTimerCaption, QKeySequence(), [this] { mnuTimerOff_Click(); });
    mnuTimerOff->setVisible(false);
}

// Places a thin widget as a line between two points on the diagram. The x values are divided by
// Screen.ws because the picture's own coordinates are unscaled; the mouse handlers multiply by it
// for the way back.
void MountainWave::PlaceLine(QWidget* line, double x1, double y1, double x2, double y2) {
    const platform::Surface& s = view_->surface();
    const int px1 = s.ToPixelX(x1 / Screen.ws), py1 = s.ToPixelY(y1);
    const int px2 = s.ToPixelX(x2 / Screen.ws), py2 = s.ToPixelY(y2);
    // The smaller coordinate becomes the corner, so the ends may come in either order. A
    // horizontal line has a pixel height of 0 and would not be seen, hence the minimum of 1.
    line->setGeometry(std::min(px1, px2), std::min(py1, py2), std::max(1, std::abs(px2 - px1)),
                      std::max(1, std::abs(py2 - py1)));
    line->show();
}

void MountainWave::InstallControls() {
    // The functions below capture this window, so the owner is recorded with them: ReleaseControls
    // needs it to know whether they are still this window's to remove.
    ControlsOwner = this;
    WaveWindowControls& c = WaveWindow;
    c.Caption = [this](const std::string& text) { setWindowTitle(QString::fromLatin1(text.c_str())); };
    // During a loop the ordinary menus give way to the stop command, so no other menu command can
    // start in the middle of a step.
    c.LoopMenus = [this](bool looping) {
        mnuStopLoop->setVisible(looping);
        // Stop Timer while the download timer runs.
        mnuTimerOff->setVisible(MainWin.Timer != 0);
        for (QAction* a : {mnuFile, mnuEditWave, mnuDisplay, mnuWaves, mnuEdit, mnuListings, mnuOptions, mnuHelp})
            a->setVisible(!looping);
    };
    c.WaveCommands = [this](bool on) {
        mnuWaves->setEnabled(on);
        mnuListings->setEnabled(on);
        HScroll1->setEnabled(on);
    };
    // The top is also kept in WaveWin.ScrollTop: Scroll() uses it to place the bar again and
    // Scrolling() to put the readout below it. The width is the difference of the two edges in
    // pixels, at least 1.
    c.PlaceScroll = [this](double top) {
        const platform::Surface& s = view_->surface();
        WaveWin.ScrollTop = top;
        const int y = s.ToPixelY(top);
        HScroll1->setGeometry(s.ToPixelX(Layout.DiagLeft / Screen.ws), y,
                              std::max(1, s.ToPixelX((Layout.DiagLeft + Layout.DiagWidth) / Screen.ws) -
                                              s.ToPixelX(Layout.DiagLeft / Screen.ws)),
                              HScroll1->sizeHint().height());
    };
    c.ShowScroll = [this](bool on) { HScroll1->setVisible(on); };
    c.Scroll = [this] { Scroll(); };
    c.HideMarker = [this] {
        Line1->hide();
        Line2->hide();
    };
    // Two lines make the marker: a horizontal one at height y from x1 to x2, then a vertical one
    // at x2 from y to yBase.
    c.ShowMarker = [this](double x1, double y, double x2, double yBase) {
        PlaceLine(Line1, x1, y, x2, y);
        PlaceLine(Line2, x2, y, x2, yBase);
    };
    c.Looping = [] { return Looping(); };
    c.SoundingAltered = [] { return MainWin.SoundingAltered != 0; };
    Sequencer.NumbersBox = NumbersBox;
    c.ProcessEvents = [] { QCoreApplication::processEvents(); };
}

// Draws on whatever Draw.DrawSurface points at, so a caller must have set it to this window's
// surface. The size is recorded so that ResizeRedraw can tell a real change from a repeated resize
// event.
void MountainWave::Redraw() {
    GraphWave(0);
    drawnSize_ = view_->size();
    view_->update();
}

// The picture is scaled to its size when it is drawn: a larger window (maximised) would keep the
// old drawing in its top-left part without this redraw.
void MountainWave::Form_Resize() {
    // Dragging an edge sends many resize events. The flag lets the first queue one redraw, and the
    // others return here until it runs. Resizes before the form is loaded or while it is minimised
    // draw nothing.
    if (!loaded() || resizeQueued_ || isMinimized()) return;
    resizeQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the redraw, so that a resize arriving during it can queue another.
        resizeQueued_ = false;
        WaveEvent([this] { ResizeRedraw(); });
    });
}

void MountainWave::ResizeRedraw() {
    // Tested here and not when the redraw was queued, because a print, a loop or another window
    // may have started in between. An unchanged size also ends here.
    if (isMinimized() || view_->size() == drawnSize_ || Printing() || Looping()) return;
    if (Draw.DrawSurface != &view_->surface()) return;
    if (view_->surface().PixelWidth() != view_->width() || view_->surface().PixelHeight() != view_->height())
        view_->surface().Resize(view_->width(), view_->height());
    // The blinking line belongs to the old picture.
    const bool blinking = Timer1->isActive();
    // The timer is stopped directly: StopReadoutTimer would draw the line once more to erase it,
    // on a picture that is about to be replaced. With CursorShown at 0 the next tick draws the
    // line instead of taking it for one already shown.
    Timer1->stop();
    WaveWin.CursorShown = 0;
    // Drawn as it stands: the shown wave and the diagram's top stay.
    Waves.MiniShown = -1;
    Redraw();
    Waves.MiniShown = 0;
    if (blinking) Timer1->start();
}

// ---- Load, unload, focus ---------------------------------------------------------------------

void MountainWave::Form_Load() {
    WHATFORM(kMountainWaveForm);
    skipKeyUp_ = true;
    auto& w = Waves;
    w.KeepWave = w.AllWaveMode = w.MiniShown = w.MtnEdited = 0;
    // The sounding goes by its source file's name while this window is open. The former name is
    // kept for ReturnToSounding; an open or a save in this window clears it, as the new name then
    // counts.
    if (!velt::Load.SourceFileName.empty()) {
        WaveWin.SavedVeltName = Snd.VELTNAME;
        Snd.VELTNAME = velt::Load.SourceFileName;
    }
    mnuPrint->setEnabled(Start.PrinterName != "none");
    // Kept with the height mode below, so that ReturnToSounding can give the main window its own
    // settings again.
    WaveWin.SavedMBlimit = vb::CInt(Cfg.MBLimit);
    Layout.MBbase = 1050;
    // Marks this window as the one in charge of the program. Form_Unload ends the program while
    // the value is still -1, and ReturnToSounding sets it to 0 first to prevent that.
    Modes.MountainWaveMode = -1;
    // Falls into the next branch by changing MSG, so that a start from the Fusion window closes
    // that window first and then the main window.
    if (Words.MSG == "from Fusion") {
        platform::Forms::Unload("Fusion");
        Words.MSG = "from Sounding";
    }
    if (Words.MSG == "from Sounding") {
        // The main window closes as for a switch of display: no save question, no program end.
        Words.MSG = "Soundingram";
        MainWin.WindowSwitched = -1;
        try {
            platform::Forms::Unload("Sounding");
        } catch (...) {
            // If the main window cannot be closed, the switch has not happened. The flag must not
            // stay set, since a later Form_Unload would take it for a switch and skip the printer
            // reset.
            MainWin.WindowSwitched = 0;
            throw;
        }
        Words.MSG.clear();
        Draw.DrawSurface = &view_->surface();
        Display.SurfaceName_s = "wave";
        WaveWin.SavedHeightMode_s = Cfg.HeightMode_s;
        Cfg.HeightMode_s = "MSL";
    }
    // The picture's size would put the window's bottom below the screen's on a 1000-pixel screen.
    platform::KeepWithinScreen(*this);
    // Set here again because the branch above is skipped when MSG does not say "from Sounding".
    Draw.DrawSurface = &view_->surface();
    // The loads of this window's File > Open report on its own panel.
    Progress.ProgressForm = Progress1;
    // The controls and hooks come before WaveStarter, so that calls made through them during the
    // first drawing reach this window.
    InstallControls();
    InstallLoopHooks();
    WaveStarter("");
    // Recorded after the first drawing; a resize event with this same size then causes no second
    // one.
    drawnSize_ = view_->size();
    MainWin.WindowSwitched = 0;
    view_->update();
}

// A sounding loop started from this window's control row runs while the main window is
// closed: it waits on this window's own timers, lets events through (STOP LOOP, Esc) and
// draws each sounding's wave here.
void MountainWave::InstallLoopHooks() {
    SequencerWindowHooks& h = SequencerWindow;
    // Form_Unload compares this owner before it clears the hooks.
    h.Owner = this;
    h.DoEvents = [] { QApplication::processEvents(); };
    // Maps the loop's timer numbers 2 and 4 to this window's timers. Another number gives nullptr,
    // for which StartLoopTimer and WaitOnLoopTimer return at once, so the step has no hold.
    auto timer = [this](int n) { return n == 2 ? Timer2 : n == 4 ? Timer4 : nullptr; };
    h.StartTimer = [timer](int n, int ms) { StartLoopTimer(timer(n), ms); };
    h.WaitTimer = [timer](int n) { WaitOnLoopTimer(timer(n)); };
    // The surface is set first because loading the sounding may have moved the drawing elsewhere.
    // With no levels loaded the wave drawing is skipped, and the title is still brought up to
    // date.
    h.Refresh = [this] {
        Draw.DrawSurface = &view_->surface();
        Titler();
        if (Analysis.AllLvl > 0) {
            WaveStarter("");
            Scroll();
        }
        // repaint() paints now; update() would wait for the event loop, and the loop could go on
        // to its next step before the picture was seen.
        view_->repaint();
    };
    h.Focus = [this] { activateWindow(); };
    // Left empty on purpose: this window has no functions of its own to offer for these three.
    h.Progress = nullptr;
    h.ProgressValue = nullptr;
    h.LoopEnded = nullptr;
}

void MountainWave::Form_Activate() {
    if (Printing()) return;
    // Framed by now: with its real title bar the window is kept above the screen's bottom edge.
    if (!fitted_) {
        fitted_ = true;
        platform::KeepWithinScreen(*this);
    }
    const long L = Waves.WaveLevel;
    // The wave level may be left over from a longer sounding. Reading HT beyond its upper bound
    // would fail, so the timer is left as it is.
    if (L > Snd.HT.ubound()) return;
    if (L > 0) WaveDraw.WaveLvlPress = vb::CInt(GetPRESS(Snd.HT(L) * 0.3048));
    // Pressure falls with height, so a value below WaveTopPress lies above the top of the diagram,
    // where there is no line to blink. With the top at 300, a level at 250 stops the timer and one
    // at 500 starts it.
    if (WaveDraw.WaveLvlPress < WaveCfg.WaveTopPress) StopReadoutTimer();
    else Timer1->start();
}

void MountainWave::Form_Unload(int& /*Cancel*/) {
    WHATFORM(kMountainWaveForm);
    // No tick reaches a window on its way out.
    for (QTimer* t : {Timer1, Timer2, Timer4}) t->stop();
    // The loop hooks stay when the main window has put its own in place meanwhile.
    if (SequencerWindow.Owner == this) SequencerWindow = {};
    // Later loads must not report on a panel that goes with this window; a panel set by another
    // window is kept.
    if (Progress.ProgressForm == Progress1) Progress.ProgressForm = nullptr;
    WaveListConfigSave();
    Waves.WAVEcat2_s.erase();
    Waves.WAVElength2.erase();
    Waves.WAVEamplitude2.erase();
    Waves.WAVEvertical2.erase();
    // Skipped on a switch to another window, as the program goes on and may still print.
    if (!MainWin.WindowSwitched && PrintHooks.ResetDefaultPrinter) PrintHooks.ResetDefaultPrinter();
    if (Draw.DrawSurface == &view_->surface()) Draw.DrawSurface = nullptr;
    ReleaseControls(this);
    // Still -1 means that the display was not handed back, so closing this window closes the
    // program. The system settings are saved first, because nothing after EndProgram can be relied
    // on to run.
    if (Modes.MountainWaveMode == -1) {
        SaveSystem();
        if (!MainView.SecurityChecker) throw HookMissing("MainView.SecurityChecker");
        MainView.SecurityChecker();
        if (!MainView.EndProgram) throw HookMissing("MainView.EndProgram");
        MainView.EndProgram();
    }
}

// ---- Keys and mouse --------------------------------------------------------------------------

void MountainWave::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // With every wave shown, no level chosen or the custom view on, there is no single wave for
    // the line to follow.
    if (Waves.AllWaveMode || Waves.WaveLevel == 0 || Modes.CustomViewMode) return;
    // The bar is enabled while a key is down; Form_KeyUp disables it again.
    HScroll1->setEnabled(true);
    // Codes 39 and 37 are the right and left arrows. A changed value raises valueChanged, so the
    // line and readout move through the same handler as a drag: from 2500 the right arrow gives
    // 2501.
    if (KeyCode == 39 && HScroll1->value() < HScroll1->maximum()) HScroll1->setValue(HScroll1->value() + 1);
    if (KeyCode == 37 && HScroll1->value() > HScroll1->minimum()) HScroll1->setValue(HScroll1->value() - 1);
}

void MountainWave::Form_KeyPress(int& KeyAscii) {
    // Esc acts only during a loop. Tab, code 9, opens a sounding and leaves TabOpen set.
    if (KeyAscii == 27 && Looping()) {
        WaveWin.EscFlag = 1;
        mnuStopLoop_Click();
    } else if (KeyAscii == 9) {
        WaveWin.TabOpen = -1;
        platform::SetProgramPointer(platform::kBusyPointer);
        mnuOpen_Click();
    }
}

void MountainWave::Form_KeyUp(int& KeyCode, int /*Shift*/) {
    // The key that opened the window comes up here first.
    if (skipKeyUp_ || Modes.CustomViewMode) {
        // Cleared at the first release, so that just the one left over from opening the window is
        // ignored.
        skipKeyUp_ = false;
        return;
    }
    // The space bar opens the listings, provided a wave level is there to list.
    if (KeyCode == 32 && Waves.WaveLevel > 0) mnuListings_Click();
    HScroll1->setEnabled(false);
}

void MountainWave::Form_MouseDown(int Button, int /*Shift*/, double X, double Y) {
    const double x = X * Screen.ws;
    // MouseX comes from the last Form_MouseMove and is already scaled by Screen.ws. At least two
    // soundings are needed for a choice.
    if (Button == 1 && WaveWin.MouseX < Layout.DiagLeft && Index.NumVelts > 1) {
        // A press in the sounding scroll box.
        Words.MSG = "DOWN";
        Modes.QuietMode = Pgm.Skiploop ? -1 : 0;
        // The first half of a pair: false stands for the press, and Form_MouseUp passes true at
        // the release, where the chosen sounding is drawn.
        ScrollSoundings(false, x, Y);
    } else if (Button == 2 && !Snd.VELTNAME.empty() && Index.NumVelts > 1 && x > 50 && x < 800 && Y > 70 && Y < 400) {
        const auto it = CommandWindows.Dialogs.find("MovieLoop");
        if (it != CommandWindows.Dialogs.end() && it->second) it->second();
        else NotInThisVersion("Loop Options");
    }
}

void MountainWave::Form_MouseMove(int /*Button*/, int /*Shift*/, double X, double Y) {
    if (Modes.CustomViewMode) return;
    const double x = X * Screen.ws;
    WaveWin.MouseX = x;
    WaveWin.MouseY = Y;
    const auto& d = WaveDraw;
    // The mountain's area is widened by 100 units above and below but not at the sides. With
    // MtnHoverTop = 6000 the upper limit is 5900, and the limit itself lies outside.
    const bool over = x > d.MtnLeftX && x < d.MtnRightX && Y > d.MtnHoverTop - 100 && Y < d.MtnHoverBase + 100;
    if (over) {
        // Form_MouseUp reads this flag to tell a click on the mountain. It stays set until the
        // pointer leaves the area or the button is released.
        Waves.MtnHover = -1;
        Words.MSG.clear();
        DrawWaveBackground();
        view_->update();
    } else if (Waves.MtnHover) {
        // Reached once after the pointer leaves, because MtnHover is then cleared; further moves
        // outside the area draw nothing.
        Words.MSG = "nolines";
        GraphWave(0);
        Waves.MtnHover = 0;
        DrawWaveBackground();
        view_->update();
    }
}

void MountainWave::Form_MouseUp(int Button, int /*Shift*/, double X, double Y) {
    // mnuOpen_Click sets this after a load, so the next release here is swallowed and not taken
    // for a click on the new diagram.
    if (WaveWin.SkipMouseUp) {
        WaveWin.SkipMouseUp = 0;
        return;
    }
    const double x = X * Screen.ws;
    // Tested before the button and the other areas, so a release of either button over the
    // mountain opens its editing.
    if (Waves.MtnHover) {
        Waves.MtnHover = 0;
        Words.MSG = "nolines";
        DrawWaveBackground();
        mnuEdit_Click();
        return;
    }
    if (Button == 2 && x > Layout.DiagLeft) {
        mnuDiagram_Click();
        return;
    }
    if (Waves.WavesPresent) {
        const bool inWinds = x >= Layout.DiagLeft && x <= Layout.DiagLeft + Layout.ColumnWidth && Y > Layout.DiagTop &&
                             Y < Layout.DiagBottom;
        const bool aboveMountain = x > Layout.DiagLeft && Y > Layout.DiagTop && Y < WaveDraw.MtnTopY;
        // The wind column also lies within the area tested next when the pointer is above the
        // mountain, so it comes first: a click there opens the list whatever WaveListOpened says.
        if (inWinds) {
            mnuWaves_Click();
            return;
        }
        if (aboveMountain) {
            // mnuWaves_Click leaves WaveListOpened at -1. The first release above the mountain
            // after that just clears it, and the one after it opens the list again.
            if (Waves.WaveListOpened) Waves.WaveListOpened = 0;
            else mnuWaves_Click();
            return;
        }
    }
    // An altered sounding is not exchanged for another one here, which would lose the changes.
    if (MainWin.SoundingAltered == 0 && Index.NumVelts > 1 && WaveWin.MouseX < Layout.DiagLeft) {
        // The release in the sounding scroll box: the chosen sounding shown in this window.
        Words.MSG = "UP";
        ScrollSoundings(true, x, Y);
        Draw.DrawSurface = &view_->surface();
        if (Analysis.AllLvl > 0) {
            WaveStarter("");
            Scroll();
        }
        view_->update();
    }
}

// ---- Commands ----------------------------------------------------------------------------------

void MountainWave::mnuOpen_Click() {
    WHATSUB("mnuOpen_Click");
    // The line is erased while the old picture and its position still hold; after the load they
    // belong to another sounding.
    StopReadoutTimer();
    OpenSounding();
    // A sounding loaded here carries its own name back to the main window.
    WaveWin.SavedVeltName.clear();
    Draw.DrawSurface = &view_->surface();
    Progress1->HidePanel();
    if (Analysis.AllLvl != 0) {
        WaveWin.SkipMouseUp = -1;
        WaveStarter("");
        Titler();
        view_->update();
    } else {
        // No levels means that there is nothing to draw a wave from, so the main window takes
        // over.
        mnuFull_Click();
        platform::SetProgramPointer(platform::kDefaultPointer);
    }
}

void MountainWave::mnuSaveFile_Click() {
    WHATSUB("mnuSaveFile_Click");
    SaveMountainRAW();
}

void SaveMountainRAW() {
    auto& p = platform::CurrentPrompts();
    // The question appears for other formats alone. Cancelling here or in the file dialog leaves
    // "Cancel" in MSG and the sounding's names unchanged; a caller learns the outcome from MSG.
    if (velt::Load.FileFormat != "RAW") {
        platform::MessageBoxRequest box;
        box.text = Snd.VELTNAME + " is currently in the " + velt::Load.FileFormat + " format." +
                   std::string(vb::CrLf2) + "This procedure will save the sounding data in the RAW format." +
                   std::string(vb::CrLf2) + "Do you wish to continue?";
        box.style = platform::style::YesNo | platform::style::Exclamation | platform::style::HelpButton;
        box.title = "Impending Format Change . . .";
        box.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
        box.helpContext = 1060;
        if (p.MsgBox(box) == platform::answer::No) {
            Words.MSG = "Cancel";
            return;
        }
    }
    Words.MSG.clear();
    platform::FileDialogRequest req;
    req.title = "Save Sounding As";
    req.initialFolder = Paths.DriveD;
    req.fileName = Snd.VELTNAME;
    req.filter = "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.upr|*.upr|*.wmo|*.wmo|*.00z|*.00z|*.06z|"
                 "*.06z|*.12z|*.12z|*.18z|*.18z";
    req.filterIndex = 1;
    const std::optional<std::string> chosen = p.SaveFile(req);
    if (!chosen) {
        Words.MSG = "Cancel";
        return;
    }
    // Copies taken before the new path is written, for the ways out below on which nothing is
    // saved.
    const std::string keptFolder = Paths.DriveD, keptName = Snd.VELTNAME, keptPath = Paths.DriveFileName;
    Paths.DriveFileName = *chosen;
    // Splits the path at its last slash and leaves the slash with the folder: "data/runs/a.raw"
    // gives "data/runs/" and "a.raw". Without a slash the folder is empty and the whole text is
    // the name.
    const std::size_t slash = chosen->rfind('/');
    Paths.DriveD = slash == std::string::npos ? std::string() : chosen->substr(0, slash + 1);
    Snd.VELTNAME = slash == std::string::npos ? *chosen : chosen->substr(slash + 1);
    // A file with several soundings goes through MultipleSave first, which can still call the save
    // off by putting "Cancel" in MSG.
    if (Index.NumVelts > 1) {
        MultipleSave();
        if (Words.MSG == "Cancel") {
            Paths.DriveD = keptFolder;
            Snd.VELTNAME = keptName;
            return;
        }
    }
    if (!SaveRAW(Paths.DriveD + Snd.VELTNAME, Snd.OzoneFlag, Snd.LiquidWaterFlag, Snd.VaporDensityFlag,
                 Snd.OmegaFlag, Snd.WindWFlag)) {
        // Nothing was written (the box has said so): the sounding keeps its file, its format
        // and the file's other soundings.
        Paths.DriveD = keptFolder;
        Snd.VELTNAME = keptName;
        Paths.DriveFileName = keptPath;
        Words.MSG = "Cancel";
        return;
    }
    // Reached after a successful write. The saved sounding now stands alone, so the commands that
    // need NumVelts > 1, such as the sounding scroll box, no longer apply.
    if (Index.NumVelts > 1) Index.NumVelts = 1;
    velt::Load.FileFormat = "RAW";
    Snd.DataForm_s = "RAW";
    velt::Load.LoadedForm_s = "RAW";
    // The sounding now has the saved file's name, also back in the main window.
    WaveWin.SavedVeltName.clear();
}

void MountainWave::mnuPrint_Click() {
    WHATSUB("mnuPrint_Click");
    Words.MSG = "MountainWave";
    StopReadoutTimer();
    try {
        // An automatic or unattended run has nobody to answer a dialog, so the print command runs
        // directly.
        if (Hot.Words.AutoProcessing || Modes.unattended()) RunPrintCommand();
        else ShowPrintDialog();
    } catch (...) {
        // Printing moves the drawing to the page. The surface is set back on the failing way too,
        // before the error goes on, or later drawing would miss this window.
        Draw.DrawSurface = &view_->surface();
        throw;
    }
    Draw.DrawSurface = &view_->surface();
    Words.MSG.clear();
    // The print job ran GraphWave for the page, so the diagram is worked out and drawn again for
    // the screen.
    Redraw();
}

std::string MountainWave::mnuSave_Click() {
    WHATSUB("mnuSave_Click");
    StopReadoutTimer();
    WavePicture window(view_->surface());
    // The suggested name ends before the first dot: "ridge.06.raw" gives "ridge". Without a dot,
    // find returns npos and substr takes the whole name.
    return SaveImageBMPorJPG(window, Snd.VELTNAME.substr(0, Snd.VELTNAME.find('.')));
}

void MountainWave::mnuCopy_Click() {
    WHATSUB("mnuCopy_Click");
    // Erases the blinking line as well, so that it does not end up in the copied picture.
    StopReadoutTimer();
    const float keptRatio = Screen.ws;
    if (WaveCfg.WaveWide) Screen.ws = 1;
    platform::SetProgramPointer(platform::kBusyPointer);
    // Read before the message box opens. QImage shares its data until one side is changed, so a
    // later drawing on the surface does not alter this picture.
    const QImage picture = view_->surface().image();
    Picture1->setPixmap(QPixmap::fromImage(picture));
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(picture);
    Picture1->clear();
    Screen.ws = keptRatio;
    platform::SetProgramPointer(platform::kDefaultPointer);
    Words.MSG = "Image has been saved to your ClipBoard";
    Words.MsgTitle = "VELT";
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(Words.MSG, 0, Words.MsgTitle);
}

// MountainWaveMode is still -1 here, so Form_Unload goes on to end the program.
void MountainWave::mnuExit_Click() { Unload(); }

// Shared by both sounding editors: runs the editor, then looks at two flags to see whether the
// sounding has to be loaded again.
void MountainWave::EditSounding(const std::function<void()>& editor) {
    platform::SetProgramPointer(platform::kBusyPointer);
    // Both flags are cleared first, so that a value left by an earlier command is not taken for a
    // change made in this editor.
    Waves.RecalcWaves = 0;
    FileCmd.ReplotNeeded = 0;
    Words.OtherMSG = "Mountains";
    editor();
    if (Waves.RecalcWaves == -1 || FileCmd.ReplotNeeded) {
        FileCmd.ReplotNeeded = 0;
        Draw.DrawSurface = &view_->surface();
        Display.SurfaceName_s = "wave";
        Label1->move(view_->surface().ToPixelX(2000), view_->surface().ToPixelY(1700));
        Label1->adjustSize();
        // Shown before the load, which can take a while, and hidden again after the quick copy is
        // saved.
        Label1->show();
        Words.OtherMSG = "Mountains";
        Words.LoadType_s = "EDITORS";
        // The editor saved the file under VELTNAME in DriveD: it is loaded without the open dialog.
        if (!Snd.VELTNAME.empty()) Start.LoadQueue = Snd.VELTNAME;
        MainWin.PresetFile = -1;
        DataAccess();
        // Set again because the load may have left the drawing on another surface, and Redraw
        // below needs this one.
        Draw.DrawSurface = &view_->surface();
        // Tells whether the last edit took effect: -1 after a reload, 0 when the editor was left
        // without a change.
        WaveWin.EditApplied = -1;
        std::string name = kInteractiveFile;
        SaveRAWquick(name);
        Label1->hide();
        Redraw();
    } else {
        WaveWin.EditApplied = 0;
    }
    Words.OtherMSG.clear();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void MountainWave::mnuEditSound_Click() {
    EditSounding([] {
        // A missing editor is raised as an error instead of being passed over, since calling an
        // empty std::function would throw std::bad_function_call.
        if (!CommandWindows.NoteRaw) throw HookMissing("CommandWindows.NoteRaw");
        CommandWindows.NoteRaw();
    });
}

void MountainWave::mnuEditSource_Click() {
    EditSounding([] {
        if (!CommandWindows.NotePad) throw HookMissing("CommandWindows.NotePad");
        CommandWindows.NotePad();
    });
}

void MountainWave::mnuEditMountain_Click() {
    WHATSUB("mnuEditMountain_Click");
    const std::string file = vb::ResolvePath(Paths.DriveP + std::string(kMountainFileName));
    // The stream is opened just to see whether the file can be read and is closed at once. A
    // missing editor ends in the same message.
    if (!std::ifstream(file, std::ios::binary) || !CommandWindows.NotePad) {
        const std::string text = "The VELT.MTN data file could not be found." + std::string(vb::CrLf2) +
                                 "Be sure it is located in program directory ...  " + Paths.DriveP +
                                 std::string(vb::CrLf2) + "Or contact NIV for assistance.";
        Words.MsgAnswer = platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, kMountainFileErrorTitle);
        return;
    }
    platform::SetProgramPointer(platform::kBusyPointer);
    // The editor works on the mountain file and may change DriveFileName, which has to name the
    // sounding again afterwards.
    const std::string kept = Paths.DriveFileName;
    Waves.RecalcWaves = 0;
    FileCmd.ReplotNeeded = 0;
    Words.MSG = std::string(kMountainFileName);
    CommandWindows.NotePad();
    Paths.DriveFileName = kept;
    if (Waves.RecalcWaves == -1 || FileCmd.ReplotNeeded) {
        FileCmd.ReplotNeeded = 0;
        // Either flag counts as a change. RecalcWaves is set to -1 in both cases, before the
        // mountain's parameters are taken up again and the background is drawn.
        Waves.RecalcWaves = -1;
        MountainLocal("skip");
        MountainEdits("skip");
        DrawWaveBackground();
        view_->update();
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// Gives the display back to the main window. The settings kept by Form_Load are restored first, so
// that the main window already opens with them.
void MountainWave::ReturnToSounding() {
    WHATSUB("ReturnToSounding");
    platform::SetProgramPointer(platform::kBusyPointer);
    StopReadoutTimer();
    Display.BosX = 0;
    Cfg.MBLimit = WaveWin.SavedMBlimit;
    // The height mode was kept only on a start from the main window; an empty value leaves the
    // present mode in force.
    if (!WaveWin.SavedHeightMode_s.empty()) Cfg.HeightMode_s = WaveWin.SavedHeightMode_s;
    if (!WaveWin.SavedVeltName.empty()) {
        Snd.VELTNAME = WaveWin.SavedVeltName;
        WaveWin.SavedVeltName.clear();
    }
    // The main window takes the display: closing this window no longer ends the program.
    Modes.MountainWaveMode = 0;
    MainWin.WindowSwitched = -1;
    // The two flags above must be set before this call: Form_Unload reads WindowSwitched to skip
    // the printer reset and MountainWaveMode to keep the program running. The steps after it use
    // shared state and no member of this window.
    Unload();
    MainWin.WindowSwitched = 0;
    platform::Forms::Show("Sounding");
    BossPlot();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void MountainWave::mnuFull_Click() {
    WHATSUB("mnuFull_Click");
    Words.MSG.clear();
    Display.SoundingView = -1;
    Pgm.DefaultDiagram_s.clear();
    // The wide view and the offset belong to the wave display and are reset before the main window
    // plots.
    WaveCfg.WaveWide = 0;
    Display.BosX = 0;
    if (ToolWindows.EraseBoxes) ToolWindows.EraseBoxes();
    ReturnToSounding();
}

void MountainWave::mnuMini_Click() {
    WHATSUB("mnuMini_Click");
    StopReadoutTimer();
    // The mini sounding may change these values, so they are copied now and put back before the
    // redraw.
    const int16_t keptTop = WaveCfg.WaveTopPress;
    const std::string keptFormat = velt::Load.FileFormat, keptForm = Snd.DataForm_s;
    if (!WaveDialogs.MiniSounding) throw HookMissing("WaveDialogs.MiniSounding");
    // The main configuration read back below would bring the configuration file's copies of
    // the settings the hodograph file also holds: the ones in force now come back instead.
    const HodoHeldDiagramSettings held;
    WaveDialogs.MiniSounding();
    Draw.DrawSurface = &view_->surface();
    Display.SurfaceName_s = "wave";
    // Makes the redraw keep the shown wave and the diagram's top, as in ResizeRedraw.
    Waves.MiniShown = -1;
    WaveCfg.WaveTopPress = keptTop;
    velt::Load.FileFormat = keptFormat;
    Snd.DataForm_s = keptForm;
    // The order matters: GetConfig overwrites the settings that held took before the mini
    // sounding, so PutBack has to follow it.
    GetConfig("");
    held.PutBack();
    Redraw();
}

void MountainWave::mnuWaves_Click() {
    WHATSUB("mnuWaves_Click");
    StopReadoutTimer();
    // Set before the list opens; Form_MouseUp uses it to let the next release above the mountain
    // pass.
    Waves.WaveListOpened = -1;
    platform::Forms::Show(kWaveListForm, true);
    // Set before Redraw, so that GraphWave finds it when it draws the wave chosen in the list.
    Waves.KeepWave = -1;
    Redraw();
}

void MountainWave::mnuEdit_Click() {
    WHATSUB("mnuEdit_Click");
    StopReadoutTimer();
    MountainEdits("");
    view_->update();
}

void MountainWave::mnuListings_Click() {
    WHATSUB("mnuListings_Click");
    StopReadoutTimer();
    platform::Forms::Show(kWaveListingForm, true);
    Waves.KeepWave = -1;
    Redraw();
}

void MountainWave::mnuDiagram_Click() {
    WHATSUB("mnuDiagram_Click");
    StopReadoutTimer();
    platform::Forms::Show(kWaveOptionsForm, true);
    // Closing the options without a change that needs new waves leaves the picture as it is, with
    // the readout line already erased.
    if (Waves.RecalcWaves == -1) {
        Words.MSG = "from WaveDiagramMenu";
        Redraw();
    }
}

void MountainWave::mnuProgram_Click() {
    WHATSUB("mnuProgram_Click");
    StopReadoutTimer();
    Waves.RecalcWaves = 0;
    FileCmd.OptionsChanged = 0;
    if (!CommandWindows.Config) throw HookMissing("CommandWindows.Config");
    CommandWindows.Config();
    // Any changed option counts as a reason to work the waves out again, even if the dialog did
    // not ask for it itself.
    if (FileCmd.OptionsChanged) Waves.RecalcWaves = -1;
    if (Waves.RecalcWaves == -1) {
        // Changed program options: the mountain goes back to the default parameters.
        Snd.MtnFlag(1) = Snd.MtnFlag(2) = 0;
        // The saved copy is cleared with the current one, or the old height could come back from
        // it.
        Snd.MtnData.Height1 = 0;
        MtnSaved.MtnData.Height1 = 0;
        // The levels are calculated anew before WaveStarter draws from them.
        VeltCalc(0);
        Draw.DrawSurface = &view_->surface();
        WaveStarter("");
        view_->update();
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void MountainWave::mnuStopLoop_Click() {
    // WaitOnLoopTimer looks at Sequencing.LoopStop every 10 ms, so a hold in progress ends almost
    // at once instead of lasting its full time.
    WaveWin.LoopStop = 1;
    // The loop this window's control row started is the main window's: it ends on its flag.
    Sequencing.LoopStop = 1;
    // Looping() is false from here on, which lets ResizeRedraw work again and makes a second Esc
    // do nothing.
    MainWin.LoopKey.clear();
    Lines(0, 0, 1000, 450, Draw.BackColorNum, 2);
    view_->update();
}

void MountainWave::mnuTimerOff_Click() {
    MainWin.LoopKey.clear();
    // With Timer at 0 the next LoopMenus call hides the Stop Timer command.
    MainWin.Timer = 0;
    if (ToolWindows.UnloadTimerForm) ToolWindows.UnloadTimerForm();
    Titler();
    view_->update();
}

// ---- Readout ----------------------------------------------------------------------------------

void MountainWave::Scroll() {
    const auto& d = WaveDraw;
    if (Waves.WaveLevel == 0 || Modes.CustomViewMode || d.WaveLvlPress <= WaveCfg.WaveTopPress) return;
    // Silences the valueChanged handler while setRange and setValue run; they would otherwise draw
    // the line and readout at passing positions. It is cleared at the end, and until then
    // BlinkReadoutLine returns as well.
    Words.MSG = "NoScroll";
    const double s = Snd.MtnFlag(1) == 2 ? d.Wave2X : d.Wave1X;
    const platform::Surface& v = view_->surface();
    const double right = Layout.DiagLeft + Layout.DiagWidth;
    // The bar reaches 150 units beyond the wave's start on the left and the diagram's edge on the
    // right.
    const int left = v.ToPixelX(s / Screen.ws - 150 / Screen.ws);
    HScroll1->setGeometry(left, v.ToPixelY(WaveWin.ScrollTop),
                          std::max(1, v.ToPixelX((right + 150) / Screen.ws) - left), HScroll1->sizeHint().height());
    HScroll1->setVisible(true);
    // The bar counts in diagram units, so its value is directly the x of the readout line. It
    // holds whole numbers: a start at 2500.4 gives the value 2500, while HScrollPos below keeps
    // 2500.4.
    HScroll1->setRange(vb::CLng(s), vb::CLng(right));
    HScroll1->setValue(vb::CLng(s));
    WaveWin.HScrollPos = s;
    WaveWin.CursorX = s;
    Words.MSG.clear();
}

// Draws or removes the readout line, depending on CursorShown. A position of 0 means that Scroll()
// has not placed it yet.
void MountainWave::BlinkReadoutLine() {
    auto& w = WaveWin;
    if (Waves.AllWaveMode || Words.MSG == "NoScroll" || w.HScrollPos == 0) return;
    const double top = Layout.DiagTop + 700;
    if (Printing()) {
        const double x0 = Snd.MtnFlag(1) == 2 ? WaveDraw.Crest2X : WaveDraw.Crest1X;
        // On paper the line is drawn once, solid, with its readout, and only if it stands past the
        // crest. Whole units are compared: 3000.7 against a crest at 3000.2 gives 3000 on both
        // sides, and no line.
        if (std::floor(w.HScrollPos) > std::floor(x0)) {
            DrawTarget().SetDrawWidth(2);
            Lines(w.HScrollPos, top, w.HScrollPos, Layout.DiagBottom + 300, Draw.ForeColorNum, 0);
            Scrolling();
        }
        return;
    }
    // The line blinks on this window's picture only.
    if (Draw.DrawSurface != &view_->surface()) return;
    // Drawn in invert mode: drawing a line again takes it away.
    const auto width = static_cast<int16_t>(view_->surface().DrawWidth());
    const auto color = static_cast<int16_t>(Draw.ForeColorNum);
    // The line has moved while visible, so it is first erased at its old place. With CursorX =
    // 3000 and HScrollPos = 3010, the line at 3000 goes, CursorShown becomes 0, and the call below
    // draws at 3010 and sets it to -1. Without a move, the call below erases the line in place.
    if (w.CursorX != w.HScrollPos && w.CursorShown == -1) {
        RubberBandLine(static_cast<float>(w.CursorX), static_cast<float>(top), static_cast<float>(w.CursorX),
                       static_cast<float>(Layout.DiagBottom + 40), color, width);
        w.CursorShown = 0;
    }
    RubberBandLine(static_cast<float>(w.HScrollPos), static_cast<float>(top), static_cast<float>(w.HScrollPos),
                   static_cast<float>(Layout.DiagBottom + 40), color, width);
    w.CursorShown = w.CursorShown == -1 ? 0 : -1;
    // The next erasure needs the exact x of this drawing, as an inverted line disappears only when
    // the same pixels are drawn again.
    w.CursorX = w.HScrollPos;
    view_->update();
}

void MountainWave::StopReadoutTimer() {
    // A visible line is taken off by one more blink, which works only while DrawSurface is still
    // this window's picture. Commands therefore call this before they hand the drawing elsewhere.
    if (WaveWin.CursorShown == -1) BlinkReadoutLine();
    Timer1->stop();
}

// Writes the distance and velocity at the line's position below the scroll bar.
void MountainWave::Scrolling() {
    if (Modes.CustomViewMode) return;
    auto& w = WaveWin;
    TransN();
    Fontz(Fonts.FontArial4);
    const WaveReadout r = WaveReadoutAt(w.HScrollPos);
    // Turns the bar's pixel height into diagram units. Subtracting the value for pixel 0 removes
    // the offset of the coordinate origin and leaves a pure length.
    const double barHeight = view_->surface().FromPixelY(HScroll1->height()) - view_->surface().FromPixelY(0);
    const double y = w.ScrollTop + barHeight + 75;
    // Wipes the previous readout before the new one is written. The box reaches beyond the line on
    // both sides: at HScrollPos = 3000 it covers x from 2200 to 5500.
    Lines(w.HScrollPos - 800, y - 50, w.HScrollPos + 2500, y + 300, Draw.BackColorNum, 2);
    Prints(r.distanceX, y, r.distance, Draw.ForeColorNum);
    Prints(r.velocityX, y + 100, r.velocity, Draw.ForeColorNum);
    // Closes what TransN began above, so the return for the custom view has to stay before that
    // call.
    TransY();
}

void RegisterMountainWave() {
    platform::Forms::Register<MountainWave>(kMountainWaveForm);
    RegisterMountains();
    RegisterWaveOptions();
    RegisterWaveList();
    RegisterWaveListing();
    // Unloading first makes the window start afresh: Form_Load runs again and reads the present
    // sounding and MSG.
    ToolWindows.MountainWave = [] {
        platform::Forms::Unload(kMountainWaveForm);
        platform::Forms::Show(kMountainWaveForm);
    };
    // The diagram on the printer, drawn again on the page the print command set up.
    PrintSources.DrawingJobs[kMountainWaveForm] = [] {
        // The diagram comes first, so that the readout line lies on top of it. If no such window
        // is open, the cast below gives null and the page has the diagram alone.
        GraphWave(0);
        // The readout once at its last place.
        if (auto* w = dynamic_cast<MountainWave*>(platform::Forms::Find(kMountainWaveForm))) w->BlinkReadoutLine();
    };
}

}  // namespace velt
