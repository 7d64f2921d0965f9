/*
 * Runs the Custom View window, which draws soundings and cross-sections into panels placed by the
 * shared layout CVLayout. Form_Load learns from Words.MSG who opened it, notes program-wide values
 * in FusionWin, reads the layout and renders; Form_Unload puts values back. A render goes from
 * Fuser through ViewPanels(-1) to a drawing routine chosen by the panel's kind. Opening data goes
 * from mnuOpen_Click through FusionDataAccess and VeltCalc back to Fuser. Words.MSG carries one
 * word at a time between these routines, so the points where it is read and cleared matter.
 */
#include "tools/customview/ui/FusionWindow.h"
#include "xsection/SectionState.h"
#include "automation/batch/BatchState.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/Hooks.h"
#include "core/DiagramLayout.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Monitors.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisBox.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/ConfigTitle.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/ToolPanels.h"
#include "diagram/WindSymbol.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfRead.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HodoOptions.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/RecentFiles.h"
#include "platform/Colors.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"
#include "sounding/AircraftSurface.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ProfileCache.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/customview/ui/FusionDialogs.h"
#include "tools/maps/GridGeneration.h"
#include "tools/text/ui/ReportWindows.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

constexpr int kGrey = 7;  // standard colour 7, light grey

// The prefix marks these lines as this window's in the log; the numbers in the texts show how far
// a routine came.
void Check(const std::string& text) { LogCheck("Fusion/" + text); }

std::string Num(long n) { return vb::Str(n); }

// Fuser asks this for a single-panel layout: a kind outside the list, such as a lone Text Box, is
// turned into a sounding diagram there.
bool IsSoundingDiagramKind(const std::string& k) {
    return k == "Sounding" || k == "Hodograph" || k == "Mountain-Wave" || k == "Soundingram" || IsSectionKind(k);
}

// The flags by which the panel-aware routines of other windows know that they draw into a
// Custom View panel; they follow CustomViewMode.
void SetViewFlags(int16_t on) {
    // on is -1 or 0. The six flags change together; one left behind would make its reader draw for
    // the wrong window.
    Modes.CustomViewMode = on;
    MainWin.FusionMode = on;
    XWin.FusionMode = on;
    BoxDisplay.FusionMode = on;
    HodoOptions.ViewPanelMode = on;
    Display.DiagramElsewhere = on;
}

// An event's work: a run-time error it leaves is reported where it happened.
template <class F>
void Guarded(F&& f) {
    // Only vb::RuntimeError ends here, and the rest of f is skipped; an exception of another type
    // goes on to the caller.
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

// A box of the window, or the stored error in a run nobody watches.
int Tell(const std::string& text, int style, const std::string& title) {
    // Nobody can answer a box in an unattended run, so the text replaces Words.StoredError and the
    // caller goes on as after OK. The icon and the title are dropped.
    if (Modes.unattended()) {
        Words.StoredError = text;
        return platform::answer::OK;
    }
    return platform::CurrentPrompts().MsgBox(text, style, title);
}

}  // namespace

// ---- Picture1(i) -------------------------------------------------------------------------------

FusionPicture::FusionPicture(QWidget* parent, int index) : platform::SurfaceView(parent), index_(index) {
    // The index in the names keeps the children of different panels apart when they are looked up
    // by name. The children start hidden, and ViewPanels hides them again before a panel is drawn.
    setObjectName(QString("Picture1(%1)").arg(index));
    Scroll = new QScrollBar(Qt::Horizontal, this);
    Scroll->setObjectName(QString("Scroll(%1)").arg(index));
    Scroll->hide();
    Image1 = new QLabel(this);
    Image1->setObjectName(QString("Image1(%1)").arg(index));
    Image1->hide();
    // The label covers the picture where it lies and gets the mouse first, so the press is taken
    // from the label by this filter.
    Image1->installEventFilter(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QString("Label1(%1)").arg(index));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->hide();
    setFocusPolicy(Qt::NoFocus);
}

bool FusionPicture::eventFilter(QObject* watched, QEvent* e) {
    // Without a handler the press goes on to the base class. With one it is consumed, so the label
    // doesn't handle it too.
    if (watched == Image1 && e->type() == QEvent::MouseButtonPress && onImageDown) {
        auto* m = static_cast<QMouseEvent*>(e);
        // Buttons are coded 1 left, 2 right, 4 middle, and a button of another kind counts as
        // left. Shift adds 1 and Ctrl adds 2, so both together give 3.
        const int button = m->button() == Qt::RightButton ? 2 : m->button() == Qt::MiddleButton ? 4 : 1;
        const int shift = (m->modifiers() & Qt::ShiftModifier ? 1 : 0) | (m->modifiers() & Qt::ControlModifier ? 2 : 0);
        // The position is relative to Image1, not to the panel, and is turned from pixels into
        // twips.
        onImageDown(index_, button, shift, m->position().x() * Screen.TwipsX, m->position().y() * Screen.TwipsY);
        return true;
    }
    return platform::SurfaceView::eventFilter(watched, e);
}

// ---- The window --------------------------------------------------------------------------------

Fusion::Fusion() : platform::Form(kFusionFormName) {
    setWindowTitle(" VELT  Custom View");
    BuildControls();
    BuildMenus();
    WireInteraction();
}

Fusion::~Fusion() {
    // The events of the closing window's children are no longer the window's to handle.
    delete BackdropEvents;
    BackdropEvents = nullptr;
    // DrawSurface may point into one of these pictures, and the Flood bars are keyed by surface
    // address. Both are cleared while the pictures still exist; otherwise the address would
    // outlive its surface, and a later surface at the same address could pick up an old bar.
    for (FusionPicture* p : Picture1) {
        if (p && Draw.DrawSurface == &p->surface()) Draw.DrawSurface = nullptr;
        if (p) Flood.Bars.erase(&p->surface());
    }
}

// The window's own drawing surface: what the load road draws (its progress, an empty diagram
// after a failed load) goes to the first panel, which the render that follows draws again.
platform::ImageSurface& Fusion::WindowSurface() { return Picture1[0]->surface(); }

// lround takes halves away from zero: at 15 twips a pixel, 250 twips are 16.67 and give 17 pixels.
int Fusion::Px(double twips) { return static_cast<int>(std::lround(twips / Screen.TwipsX)); }

void Fusion::HoldLayoutWithoutScreen() {
    // The offscreen platform has no screen to maximise to, so the window is made large enough for
    // the layout instead.
    if (QGuiApplication::platformName() != "offscreen") return;
    const CustomViewLayout& l = CVLayout;
    int right = 0, bottom = 0;
    for (int16_t i = 0; i <= l.PanelMax; ++i) {
        // The lower limit of 50 is the one ViewPanels applies. A panel at 4000 twips that is 8000
        // wide ends at 12000, which is 800 pixels at 15 twips a pixel.
        right = std::max(right, Px(std::max(l.PanelPlace(i, 1), 50.0f) + l.PanelSize(i, 1)));
        bottom = std::max(bottom, Px(std::max(l.PanelPlace(i, 2), 50.0f) + l.PanelSize(i, 2)));
    }
    // The menu bar stands above the client area the panels are placed in.
    if (layout()) layout()->activate();
    // width() - Client->width() is what the window needs around the client area. The layout is
    // activated first so that these sizes are current. The std::max calls let the window grow here
    // but not shrink.
    const int w = right + width() - Client->width(), h = bottom + height() - Client->height();
    if (w > width() || h > height()) resize(std::max(w, width()), std::max(h, height()));
}

void Fusion::BuildControls() {
    // The members are plain pointers; the Qt parents own the widgets and delete them, so the
    // destructor must not. Client, Picture2, ProcessPanel and SSPanel1 have to be made before
    // their children.
    Client = new QWidget(this);
    Client->setObjectName("Client");
    Client->setAutoFillBackground(true);
    setCentralWidget(Client);
    // The pictures up to and including kPanelLast are made now and stay hidden. ViewPanels can
    // then index a panel of the layout without making widgets, and WindowSurface can rely on
    // Picture1[0].
    for (int i = 0; i <= kPanelLast; ++i) {
        Picture1[i] = new FusionPicture(Client, i);
        Picture1[i]->hide();
        Picture1[i]->onImageDown = [](int, int, int, double, double) {
            // Panel clicks act on the panel under the picture; they come with the panel
            // commands of the window.
        };
    }
    Picture2 = new QFrame(Client);
    Picture2->setObjectName("Picture2");
    Picture2->setFrameShape(QFrame::Panel);
    for (int k = 0; k < 3; ++k) {
        SSCommand1[k] = new QPushButton(Picture2);
        SSCommand1[k]->setObjectName(QString("SSCommand1(%1)").arg(k));
    }
    // Pointers to the members let one loop fill the seven buttons. Button n starts at 480 * (n -
    // 1) twips and is 450 wide, so Command3 starts at 960 and a gap of 30 is left between
    // neighbours.
    QPushButton** buttons[] = {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7};
    int n = 1;
    for (QPushButton** b : buttons) {
        *b = new QPushButton(Picture2);
        (*b)->setObjectName(QString("Command%1").arg(n));
        (*b)->setGeometry(Px(240.0 * (n - 1) * 2), Px(240), Px(450), Px(300));
        ++n;
    }
    Label3 = new QLabel("1 of 1000", Picture2);
    Label3->setObjectName("Label3");
    Label3->setGeometry(Px(3500), Px(270), Px(2000), Px(250));
    // A QLabel has no click signal; eventFilter passes the press on to Label3_MouseDown.
    Label3->installEventFilter(this);
    Picture2->setGeometry(0, 0, Px(5600), Px(600));
    Picture2->hide();
    cmdStop = new QPushButton(Client);
    cmdStop->setObjectName("cmdStop");
    cmdStop->hide();
    Label2 = new QLabel(Client);
    Label2->setObjectName("Label2");
    Label2->hide();
    Label4 = new QLabel(" Sizer ", Client);
    Label4->setObjectName("Label4");
    Label4->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    // The timer is connected but not started here; Form_Activate and TimersOn start it. Guarded
    // keeps a run-time error from leaving the slot and passing into Qt's event loop.
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1_Timer(); }); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(500);
    // Timer2 and Timer4 fire once per start, while Timer1 and Timer3 repeat until TimersOff stops
    // them.
    Timer2->setSingleShot(true);
    Timer3 = new QTimer(this);
    Timer3->setObjectName("Timer3");
    Timer3->setInterval(1000);
    Timer4 = new QTimer(this);
    Timer4->setObjectName("Timer4");
    Timer4->setInterval(500);
    Timer4->setSingleShot(true);
    ProcessPanel = new QFrame(Client);
    ProcessPanel->setObjectName("ProcessPanel");
    ProcessPanel->setFrameShape(QFrame::Panel);
    for (const char* text : {"Processing . . .", "File Type:", "File Status:"}) {
        auto* l = new QLabel(text, ProcessPanel);
        l->setObjectName(QString("ProcessLabel_") + text);
    }
    ProcessPanel->hide();
    SSPanel1 = new QFrame(Client);
    SSPanel1->setObjectName("SSPanel1");
    ProgressBar1 = new QProgressBar(SSPanel1);
    ProgressBar1->setObjectName("ProgressBar1");
    SSPanel1->hide();
}

void Fusion::BuildMenus() {
    QMenuBar* bar = menuBar();
    // a is a reference to the member, so one call makes the item and stores its action. Without a
    // key the action gets no shortcut.
    auto item = [](QMenu* m, QAction*& a, const char* name, const char* caption, const char* key = nullptr) {
        a = platform::AddItem(m, name, caption);
        if (key) a->setShortcut(QKeySequence(QString::fromLatin1(key)));
    };
    mnuFile = platform::AddMenu(bar, "mnuFile", "&File");
    item(mnuFile, mnuOpen, "mnuOpen", "Open Sounding", "Ctrl+O");
    item(mnuFile, mnuSaveAs, "mnuSaveAs", "Save Sounding As...");
    item(mnuFile, mnuDownload, "mnuDownload", "Download Data...", "Ctrl+D");
    item(mnuFile, mnuBatch, "mnuBatch", "Batch && Timer Processing ...", "Ctrl+B");
    platform::AddItem(mnuFile, "mnuSep1", "-");
    item(mnuFile, mnuSectional, "mnuSectional", "Open Cross-Section");
    item(mnuFile, mnuNewSectional, "mnuNewSectional", "Create a New Cross-Section");
    item(mnuFile, mnuBatchX, "mnuBatchX", "Batch && Timer Processing ...");
    platform::AddItem(mnuFile, "mnuSep2", "-");
    item(mnuFile, mnuSaveImage, "mnuSaveImage", "Save Image to File...", "Ctrl+I");
    item(mnuFile, mnuClipboard, "mnuClipboard", "Copy Image to Clipboard", "Ctrl+C");
    item(mnuFile, mnuClear, "mnuClear", "Clear Screen", "Ctrl+N");
    // Slot 0 is the dividing line and slots 1 to 10 are for file names. The eleven are hidden
    // here; Form_Load calls GetRecentFiles near its end.
    mnuRecentFile[0] = platform::AddItem(mnuFile, "mnuRecentFile(0)", "-");
    for (int n = 1; n <= 10; ++n)
        mnuRecentFile[n] = platform::AddItem(mnuFile, "mnuRecentFile(" + std::to_string(n) + ")", "");
    for (QAction* a : mnuRecentFile) a->setVisible(false);
    platform::AddItem(mnuFile, "mnuSep3", "-");
    item(mnuFile, mnuExit, "mnuExit", "Exit");
    mnuEdit = platform::AddMenu(bar, "mnuEdit", "&Edit");
    item(mnuEdit, mnuEditSource, "mnuEditSource", "Edit Source Data", "F4");
    item(mnuEdit, mnuEditDecoded, "mnuEditDecoded", "Edit &DeCoded Data", "F3");
    item(mnuEdit, mnuEditEntire, "mnuEditEntire", "Edit Entire Source File", "Ctrl+E");
    item(mnuEdit, mnuAutoLoad, "mnuAutoLoad", "Auto-Load This Data");
    mnuAutoLoad->setCheckable(true);
    item(mnuEdit, mnuFilter, "mnuFilter", "Filter Sounding Data...", "Ctrl+Y");
    mnuDisplays = platform::AddMenu(bar, "mnuDisplays", "&Displays");
    item(mnuDisplays, mnuSoundingMain, "mnuSoundingMain", "Sounding Diagram");
    item(mnuDisplays, mnuCrossMain, "mnuCrossMain", "Cross-Section Diagram");
    item(mnuDisplays, mnuOthers, "mnuOthers", "Other Sounding Diagrams (info)");
    item(mnuDisplays, mnuViews, "mnuViews", "Custom Views", "Ctrl+V");
    item(mnuDisplays, mnuSvrWx, "mnuSvrWx", "Severe Weather Table", "F12");
    mnuPanels = platform::AddBarCommand(bar, "mnuPanels", "Panels");
    mnuArrange = platform::AddBarCommand(bar, "mnuArrange", "Arrange");
    mnuSaveChanges = platform::AddBarCommand(bar, "mnuSaveChanges", "Save_Changes");
    mnuUndoChanges = platform::AddBarCommand(bar, "mnuUndoChanges", "Undo_Changes");
    mnuOptions = platform::AddMenu(bar, "mnuOptions", "&Options");
    item(mnuOptions, mnuPanelOpts, "mnuPanelOpts", "Panel Options", "F8");
    item(mnuOptions, mnuProgram, "mnuProgram", "Program Options", "F9");
    item(mnuOptions, mnuDiagLog, "mnuDiagLog", "Start Diagnostic Log");
    mnuHelp = platform::AddMenu(bar, "mnuHelp", "&Help");
    item(mnuHelp, mnuHelpMain, "mnuHelpMain", "Main Menu");
    item(mnuHelp, mnuCurrentDisplay, "mnuCurrentDisplay", "Current Display");
    item(mnuHelp, mnuHelpContents, "mnuHelpContents", "Contents");
    item(mnuHelp, mnuTechHelp, "mnuTechHelp", "Technical Support");
    item(mnuHelp, mnuVideo, "mnuVideo", "Diagram Video");
    item(mnuHelp, mnuHelpAbout, "mnuHelpAbout", "About VELT ...");
    // Titles shows this command while LoopKey is set, and mnuTimerOff while the timer is active.
    mnuStopLoop = platform::AddBarCommand(bar, "mnuStopLoop", ">>>  STOP LOOP <<<       (or press ESC)");
    mnuStopLoop->setVisible(false);
    mnuTimerOff = platform::AddBarCommand(
        bar, "mnuTimerOff", "   Stop Timer   (or use the Timer-Icon in the lower TaskBar to edit the Timer)");
    mnuTimerOff->setVisible(false);
    mnuBeep = platform::AddBarCommand(bar, "mnuBeep", "   Turn_Beeper_OFF");
    mnuBeep->setVisible(false);

    connect(mnuOpen, &QAction::triggered, this, [this] { Guarded([this] { mnuOpen_Click(); }); });
    connect(mnuAutoLoad, &QAction::triggered, this, [this] {
        // The check mark is the command's to set.
        mnuAutoLoad->setChecked(!mnuAutoLoad->isChecked());
        // Qt has already toggled a checkable action when triggered arrives. With the toggle
        // undone, mnuAutoLoad_Click sees the mark as it stood before the click and can read a set
        // mark as a wish to turn auto-load off.
        Guarded([this] { mnuAutoLoad_Click(); });
    });
    connect(mnuEditDecoded, &QAction::triggered, this, [this] { Guarded([this] { mnuEditDecoded_Click(); }); });
    connect(mnuExit, &QAction::triggered, this, [this] {
        Check("Activate:100  Unloading - will stop Log Now");
        Unload();
    });
    InstallCommands();
}

// qobject_cast gives null both when Find returns null and when the form found is of another type.
Fusion* FusionWindow() { return qobject_cast<Fusion*>(platform::Forms::Find(kFusionFormName)); }

// ---- Start-up ----------------------------------------------------------------------------------

void Fusion::Form_Load() {
    FusionWindowState& f = FusionWin;
    CustomViewLayout& l = CVLayout;
    // 1.
    WHATFORM("Fusion");
    // The whole window state is reset first. The values noted below must be written after this
    // line, or Form_Unload would put back defaults.
    f = {};
    InteractionLoad();
    // Step 10 may overwrite these four with the view's own entry; Form_Unload takes the program's
    // values from here.
    f.KeptAutoload = Sys.Autoload;
    f.KeptAutoDrive = Sys.AutoDrive;
    f.KeptAutoType = Sys.AutoType;
    f.KeptAutoXSection = Sys.AutoloadHeader;
    Check("Load:100");
    // 2. Who handed over.
    const std::string word = Words.MSG;
    // word is a copy, because step 3 clears Words.MSG while steps 7 to 10 still ask who opened the
    // window.
    bool configWord = false;
    keptName_.clear();
    timerHandOver_ = false;
    if (word == "from Sounding") {
        // Opener decides at the end which window is unloaded. The Config and Timer words set none,
        // so no window is closed for them.
        f.Opener = "Sounding";
        // A sounding shown before keeps its number; 0 becomes 1 because soundings are counted from
        // 1.
        if (Index.SoundingNum == 0) Index.SoundingNum = 1;
    } else if (word == "from CrossSection") {
        f.Opener = "CrossSection";
        Index.SoundingNum = 1;
    } else if (word == "from veltwin") {
        f.Opener = "VELTWIN";
        Index.SoundingNum = 0;
    } else if (word == "from Config") {
        configWord = true;
    } else if (word == "from Timer") {
        // The name is held back so that the first render does not take the file handed over for
        // data already read; step 11 puts it back after Fuser.
        keptName_ = Snd.VELTNAME;
        Snd.VELTNAME.clear();
        timerHandOver_ = true;
    } else {
        // An unknown word ends here, before the view flags, the layout and the drawing scale are
        // touched.
        Tell("Error message = " + word + std::string(vb::CrLf2) + "Contact NIV for assistance.",
             platform::style::Critical, "Fusion Error");
        if (FusionLinks.EndProgram) FusionLinks.EndProgram();
        return;
    }
    // 3.
    Words.MSG.clear();
    // 4.
    f.KeptFontRatio = Screen.FontRatio;
    f.KeptMBlimit = static_cast<int16_t>(vb::CInt(Cfg.MBLimit));
    f.KeptToolbarLeft = Tool.ToolbarLeft;
    f.KeptToolbarTop = Tool.ToolbarTop;
    f.KeptDialogLeft = Sys.DiagramDlgLeft;
    f.KeptDialogTop = Sys.DiagramDlgTop;
    f.KeptDrawScale = Draw.DrawScale;
    Draw.DrawScale = 1;
    // ws goes to 1 for the panels; the previous value waits in wsSaved until Form_Unload hands the
    // screen settings back.
    Screen.wsSaved = Screen.ws;
    Screen.ws = 1;
    if (platform::Form* toolbar = platform::Forms::Find("ToolSkewT")) toolbar->hide();
    WindColumn.BarbSize_s = "big";
    {
        // Maximised: the whole screen the program reports.
        const ScreenFacts s = CurrentScreen();
        // The resize alone gives the size on the offscreen platform; elsewhere maximising follows.
        resize(s.widthPixels, s.heightPixels);
        if (QGuiApplication::platformName() != "offscreen") setWindowState(Qt::WindowMaximized);
    }
    GramNow.GramLoaded = 0;
    Modes.ScanMode = 0;
    ToolSettings();
    // The panels draw from the first render: fonts, colours and reference curves.
    SetFonts();
    ReverseColors();
    // The reference curves are shared with the rest of the program, so they are computed only if
    // the table isn't there yet.
    if (!Refs.ISATable.allocated()) Curves();
    // 5. The sequencer bar.
    Command1->move(0, Px(240));
    Picture2->hide();
    // Character 124 is the vertical bar, so the three captions are "|<", ">|" and "||".
    Command1->setText(QString(QChar(124)) + "<");
    Command7->setText(QString(">") + QChar(124));
    Command4->setText(QString(QChar(124)) + QChar(124));
    // 6.
    SetViewFlags(-1);
    Modes.CustomViewSuffix = ViewTagOf(Views.CurrentView);
    l.ShowInitMessage = 0;
    Draw.DrawSurface = &WindowSurface();
    GetFusion("");
    // Runs after GetFusion because it measures the panels of the layout, and before the panels are
    // drawn.
    HoldLayoutWithoutScreen();
    GetDTG();
    {
        QPalette p = Client->palette();
        p.setColor(QPalette::Window, platform::ToQColor(platform::QBColor(Draw.BackColorNum)));
        Client->setPalette(p);
    }
    Check("Load:200");
    GetSounding();
    GetCrossSection("0");
    Check("Load:201");
    // 7. A new layout takes its first panel from the opener and is saved at once.
    if (l.PanelMax == 0 && l.PanelDisplay(0) == "initialize") {
        // "initialize" is the word of a layout not set up yet. It is replaced by a real kind here,
        // and SaveChanges stores the result, so the next opening finds a finished layout.
        l.Autoload.clear();
        Check("Load:202");
        // A batch run over a sounding file draws the sounding: a new view it opens is a
        // sounding view, not an empty section panel.
        const bool soundingBatch = word == "from Timer" && Batch.CustomBatchKind_s == "SoundData";
        // The section opener falls to the other branch, as do the Config word and a timer run over
        // another kind of data.
        if (word == "from veltwin" || word == "from Sounding" || soundingBatch) {
            l.PanelDisplay(0) = "Sounding";
            Check("Load:203");
        } else {
            l.PanelDisplay(0) = "Cross-Section";
            Check("Load:204");
        }
        SaveChanges();
    }
    // 8.
    Check("Load:300   PanelDisplay(0) = " + l.PanelDisplay(0));
    for (int16_t i = 0; i <= l.PanelMax; ++i)
        if (IsSectionKind(l.PanelDisplay(i))) f.SectionView = -1;
    // A section entry or a section opener with no section panel in the layout has nowhere to be
    // shown, so the entry is dropped and the level counts start from 0.
    if ((l.AutoXSection == "XSection" || word == "from CrossSection") && !f.SectionView) {
        l.Autoload.clear();
        l.AutoXSection.clear();
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
        Analysis.AllLvl = 0;
    }
    // 9. The reference size of panel texts: the maximised window.
    if (f.RefWidth == 0 || !configWord) {
        // Kept in twips, like the panel sizes PanelFontScale sets against it. It must be set
        // before the first render, as a size of 0 leaves the fonts unscaled.
        f.RefWidth = static_cast<float>(width() * Screen.TwipsX);
        f.RefHeight = static_cast<float>(height() * Screen.TwipsY);
    }
    // 10. The view's auto-load, only from the program's start.
    if (word == "from veltwin" && !l.Autoload.empty()) {
        // The view's entry stands in for the program's during the load; Form_Unload undoes this
        // from the noted values.
        Sys.Autoload = l.Autoload;
        Sys.AutoDrive = l.AutoDrive;
        Sys.AutoType = l.AutoType;
        Sys.AutoloadHeader = l.AutoXSection;
        Words.LoadType_s = std::string(word::Boss);
        std::string name = l.Autoload;
        // "day.dat.multiple.ABC" splits into the queue name "day.dat" and the sounding "ABC"; 10
        // is the length of ".multiple.".
        const std::size_t multiple = name.find(".multiple.");
        if (multiple != std::string::npos) {
            Start.AutoloadSounding = name.substr(multiple + 10);
            name = name.substr(0, multiple);
        } else {
            Start.AutoloadSounding.clear();
        }
        Start.LoadQueue = name;
        if (vb::FileExists(vb::ResolvePath(Sys.AutoDrive + Start.LoadQueue))) {
            mnuAutoLoad->setChecked(true);
            if (Sys.AutoloadHeader != "XSection") {
                // No layout pass has run yet, so the flag is set by hand; mnuOpen_Click would
                // refuse the file without it. Its render sets Rendered, which keeps step 11 from
                // drawing the view again.
                f.HasSoundingPanel = -1;
                Paths.DriveD = Sys.AutoDrive;
                Guarded([this] { mnuOpen_Click(); });
            } else {
                // A section dataset opens through the Open Cross-Section road, which comes
                // with the section panels.
                Paths.DriveX = Sys.AutoDrive;
            }
        } else {
            Tell("The following Auto-Load file can not be found:" + std::string(vb::CrLf2) + Sys.AutoDrive +
                     Start.LoadQueue,
                 platform::style::Information, "File not found");
            // The entry is emptied and the layout saved without it, or the same missing file would
            // be reported at the next start.
            l.Autoload.clear();
            Start.LoadQueue.clear();
            SaveFusion("");
        }
    } else {
        Words.LoadType_s.clear();
        mnuAutoLoad->setChecked(false);
    }
    // 11.
    Check("Load:500");
    // Covers the ways that have not drawn yet: no entry, a missing file, a section entry, or an
    // open that gave up early.
    if (!f.Rendered) {
        Guarded([this] { Fuser(); });
        if (timerHandOver_ && !keptName_.empty()) Snd.VELTNAME = keptName_;
    }
    Check("Load:600");
    // 12.
    f.Rendered = 0;
    Titles();
    mnuSaveChanges->setEnabled(false);
    mnuUndoChanges->setEnabled(false);
    GetRecentFiles();
    Check("Load:700");
    Check("Load:800");
    // 13. The opener gives way.
    if (f.Opener == "VELTWIN") {
        platform::Forms::Unload("VELTWIN");
    } else if (f.Opener == "Sounding") {
        // The word stands just for the length of the unload and is cleared after it, so that the
        // next reader of Words.MSG doesn't take it for its own.
        Words.MSG = "Fusion";
        Pgm.AutoDirUpdate = -1;
        platform::Forms::Unload("Sounding");
        Words.MSG.clear();
    } else if (f.Opener == "CrossSection") {
        Words.MSG = "Fusion";
        platform::Forms::Unload("CrossSection");
        Words.MSG.clear();
    }
    InstallLiveHooks();
    Check("Load:999");
}

void Fusion::Form_Activate() {
    Check("Activate:100");
    // The notice is for a person at the window: a run nobody watches neither shows it nor keeps
    // it as the reason of the run's outcome.
    if (CVLayout.ShowInitMessage && !Modes.unattended()) {
        // Cleared before the box opens: closing the box can activate the window again, and the
        // notice would come a second time.
        CVLayout.ShowInitMessage = 0;
        Tell("Use the PANELS menu to add/delete panel views." + std::string(vb::CrLf2) +
                 "Use the ARRANGE menu to resize/position panel views.",
             platform::style::Information, "Custom View initialization message");
        Check("Activate:200");
    }
    Titles();
    Timer1->start();
}

void Fusion::Form_KeyPress(int& KeyAscii) {
    const FusionWindowState& f = FusionWin;
    // A running loop comes first, then Arrange mode, then Tab. In the first two states Esc (27) is
    // the one key with an effect here.
    if (!f.LoopKey.empty()) {
        if (KeyAscii == 27) Guarded([this] { StopSequence(); });
        return;
    }
    if (f.ArrangeMode) {
        if (KeyAscii == 27) Guarded([this] { mnuArrange_Click(); });
        return;
    }
    // Tab is 9. Setting KeyAscii to 0 marks the key as used, and the request flag asks the open
    // road for the listing of the loaded file.
    if (KeyAscii == 9 && !f.SectionView) {
        KeyAscii = 0;
        FusionWin.SoundingListRequest = -1;
        Guarded([this] { mnuOpen_Click(); });
    } else if (KeyAscii == 9) {
        // No panel takes the focus: the window's Tab is the panels' Tab, which lists the
        // section's soundings.
        KeyAscii = 0;
        Guarded([this] { Picture1_KeyPress(9); });
    }
}

void Fusion::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // The keys the window gets are the panels' keys: the arrows step.
    const int code = KeyCode;
    Guarded([this, code] { Picture1_KeyDown(code); });
}

bool Fusion::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Label3 && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        // A button other than the left counts as 2 and brings up the hint.
        const int button = m->button() == Qt::LeftButton ? 1 : 2;
        Guarded([this, button] { Label3_MouseDown(button); });
        return true;
    }
    return platform::Form::eventFilter(watched, e);
}

// The left button lists the soundings, and another button explains how to. In a section view the
// list is built here and handed to the Notes window; otherwise the open road is asked for it
// through SoundingListRequest.
void Fusion::Label3_MouseDown(int button) {
    if (button == 1) {
        if (FusionWin.SectionView) {
            // The soundings of the open section, not those of the last sounding file listed.
            std::string list;
            for (long k = 1; k <= Section.iSetX; ++k) list += SoundingListLine(k) + std::string(vb::CrLf);
            NotesState.A_s = list;
            NotesState.DataSet_s = Words.DataSet_s;
            Words.MSG = "Fusion";
            if (CommandWindows.Notes) CommandWindows.Notes();
        } else {
            FusionWin.SoundingListRequest = -1;
            mnuOpen_Click();
        }
        return;
    }
    const std::string text =
        FusionWin.SectionView
            ? "Use the LEFT Mouse BUTTON to view list of soundings, or\nyou can also use the Tab key to list the soundings."
            : "Use the LEFT Mouse BUTTON to access sounding listing, or\nyou can also use the Tab key to list available "
              "soundings.";
    platform::CurrentPrompts().MsgBox(
        text + std::string(vb::CrLf2) + "You can also use the ARROW Keys to sequence soundings.", 0,
        "Sounding listing access option");
}

// Closing has three outcomes. A quiet close asks and saves nothing and hands the screen settings
// back. A close with FullScreenCall set may save and also hands them back. Otherwise the close may
// save and then ends the program.
void Fusion::Form_Unload(int& /*Cancel*/) {
    FusionWindowState& f = FusionWin;
    TimersOff();
    // 1. The batch processor's close (and the unloading of every window) asks nothing.
    const bool quiet = Words.OtherMSG == "unloader";
    // 2.
    if (CVLayout.LayoutChanged && !quiet) AskSavePanelChanges();
    // 3.
    Sys.Autoload = f.KeptAutoload;
    Sys.AutoDrive = f.KeptAutoDrive;
    Sys.AutoType = f.KeptAutoType;
    Sys.AutoloadHeader = f.KeptAutoXSection;
    // Read before SetViewFlags(0) clears the mode. It tells a window that got through Form_Load
    // from one turned away by an unknown word.
    const bool wasOpen = Modes.CustomViewMode != 0;
    // The hidden soundingram of the Soundingram panels goes while the view's flags still say
    // that it drew into a panel.
    if (platform::Form* gram = platform::Forms::Find(kGramFormName); gram && !gram->isVisible())
        platform::Forms::Unload(kGramFormName);
    SetViewFlags(0);
    for (FusionPicture* p : Picture1)
        if (Draw.DrawSurface == &p->surface()) Draw.DrawSurface = nullptr;
    // 4.
    if (wasOpen && !quiet) {
        // The auto-load values were put back above, so SaveSystem finds the program's own entry in
        // Sys and not the view's.
        SaveSystem();
        SaveProgram();
        if (FusionLinks.ExitCleanUp) FusionLinks.ExitCleanUp();
    }
    // 5.
    if (!f.FullScreenCall && !quiet) {
        // Titles sets FullScreenCall to 0 whenever it runs, so the program ends here unless the
        // flag was set after the last Titles.
        if (FusionLinks.EndProgram) FusionLinks.EndProgram();
        return;
    }
    // The program goes on in another window, so its scale and font ratio return. SetFonts must
    // follow to make the fonts fit that ratio.
    Screen.ws = Screen.wsSaved;
    Screen.FontRatio = f.KeptFontRatio;
    SetFonts();
}

// ---- Clock options, view list, timers ----------------------------------------------------------

void Fusion::TimersOff() {
    // The menu commands pair this with TimersOn on their way out, so that no tick comes in while a
    // file or the layout is changing.
    Timer1->stop();
    Timer3->stop();
}

void Fusion::TimersOn() {
    Timer1->start();
    // Timer3 runs only with RTXactive, so this call also stops it after that state has ended.
    if (FusionWin.RTXactive)
        Timer3->start();
    else
        Timer3->stop();
}

void Fusion::SaveChanges() {
    TimersOff();
    SaveFusion("");
    // Reached only if SaveFusion returns: a save that throws leaves the layout marked as changed.
    CVLayout.LayoutChanged = 0;
    mnuSaveChanges->setEnabled(false);
    mnuUndoChanges->setEnabled(false);
    TimersOn();
}

void Fusion::AskSavePanelChanges() {
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(
        "Save panel changes?", platform::style::YesNo + platform::style::Question, "Custom View");
    if (Words.MsgAnswer == platform::answer::Yes) SaveChanges();
}

// ---- Caption and menus -------------------------------------------------------------------------

void Fusion::Titles() {
    FusionWindowState& f = FusionWin;
    f.FullScreenCall = 0;
    // LoopKey holds text while a sequence runs. The stop command then replaces the other menus on
    // the bar.
    const bool looping = !f.LoopKey.empty();
    mnuStopLoop->setVisible(looping);
    for (QMenu* m : {mnuFile, mnuEdit, mnuDisplays, mnuOptions, mnuHelp}) m->menuAction()->setVisible(!looping);
    for (QAction* a : {mnuPanels, mnuArrange, mnuSaveChanges, mnuUndoChanges}) a->setVisible(!looping);
    // The caption.
    std::string caption = kFusionCaption;
    // VELTINFO is added only behind a name, after " :: " for a section and " - " for a sounding;
    // without data the caption stays bare.
    bool appended = false;
    if (f.SectionView) {
        if (!Words.DataSet_s.empty()) caption += " -- Sectional file:  " + Words.DataSet_s, appended = true;
    } else if (!Snd.VELTNAME.empty()) {
        caption += " -- Sounding file:  " + Snd.VELTNAME, appended = true;
    }
    if (appended && !Snd.VELTINFO.empty()) caption += (f.SectionView ? " :: " : " - ") + Snd.VELTINFO;
    setWindowTitle(platform::ToQString(caption));
    // The items are enabled first and the rules below then take some away. A new rule must
    // therefore stand after this block, and it needn't undo an earlier state. During a loop the
    // whole block is skipped.
    if (!looping) {
        for (QAction* a : {mnuOpen, mnuSaveAs, mnuDownload, mnuBatch, mnuBatchX, mnuSectional, mnuNewSectional,
                           mnuEditSource, mnuAutoLoad, mnuEditDecoded, mnuEditEntire, mnuFilter})
            a->setEnabled(true);
        for (QMenu* m : {mnuFile, mnuEdit, mnuDisplays, mnuOptions, mnuHelp}) m->menuAction()->setEnabled(true);
        mnuPanels->setEnabled(true);
        mnuArrange->setEnabled(true);
        mnuTimerOff->setVisible(false);
        mnuEditDecoded->setText("Edit &DeCoded Data");
        const bool loaded = !Snd.VELTNAME.empty();
        if (!loaded)
            for (QAction* a : {mnuEdit->menuAction(), mnuEditDecoded, mnuEditSource, mnuEditEntire})
                a->setEnabled(false);
        if (!loaded || f.SectionView) mnuFilter->setEnabled(false);
        if (f.SectionView) {
            // A loaded section closes the two editors, and an empty one can have no auto-load
            // mark. The three sounding-file commands below are closed in both cases.
            if (!Words.DataSet_s.empty()) {
                mnuEditDecoded->setEnabled(false);
                mnuEditSource->setEnabled(false);
            } else {
                mnuAutoLoad->setChecked(false);
            }
            for (QAction* a : {mnuSaveAs, mnuDownload, mnuBatch}) a->setEnabled(false);
        } else {
            mnuNewSectional->setEnabled(false);
            mnuBatchX->setEnabled(false);
            // Without soundings there is nothing to save or to auto-load. With a single one just
            // the whole-file editor is closed.
            if (Index.NumVelts == 0) {
                mnuSaveAs->setEnabled(false);
                mnuAutoLoad->setChecked(false);
            } else if (Index.NumVelts == 1) {
                mnuEditEntire->setEnabled(false);
            }
            // An altered sounding no longer matches its source file, so auto-load and the source
            // editor are closed and the decoded editor's caption says so.
            if (MainWin.SoundingAltered) {
                mnuAutoLoad->setEnabled(false);
                mnuEditSource->setEnabled(false);
                mnuEditDecoded->setText("Edit &Altered Data");
            }
        }
    }
    // Arrange mode closes the menus that could change or redraw the panels being moved. mnuArrange
    // is not closed, as it is also the way out: Esc calls the same command.
    const bool arranging = f.ArrangeMode != 0;
    // Edit stays disabled without a sounding (without a sounding) also outside Arrange mode.
    for (QMenu* m : {mnuFile, mnuEdit, mnuDisplays, mnuOptions})
        m->menuAction()->setEnabled(!arranging && (m != mnuEdit || !Snd.VELTNAME.empty()));
    mnuPanels->setEnabled(!arranging);
    // Comes last because it must win over the rules above: in a timer run the stop command
    // replaces the menus, except Help.
    if (Modes.TimerActive) {
        for (QMenu* m : {mnuFile, mnuEdit, mnuDisplays, mnuOptions}) m->menuAction()->setVisible(false);
        for (QAction* a : {mnuPanels, mnuArrange, mnuSaveChanges, mnuUndoChanges}) a->setVisible(false);
        mnuTimerOff->setVisible(true);
    }
}

// ---- The panel layout --------------------------------------------------------------------------

void Fusion::SetBackground(int panel) {
    // Cls paints with the back colour, so the colour is set first.
    platform::ImageSurface& s = Picture1[panel]->surface();
    s.SetBackColor(platform::QBColor(Draw.BackColorNum));
    s.Cls();
}

void Fusion::EmptyPanel(int panel) {
    platform::ImageSurface& s = Picture1[panel]->surface();
    s.SetBackColor(platform::QBColor(kGrey));
    s.Cls();
}

void Fusion::PlainPanel(int panel) {
    // Used when DrawPanelOfKind declines a kind: the panel shows its kind as a caption 20 pixels
    // high on the diagram background.
    SetBackground(panel);
    FusionPicture* p = Picture1[panel];
    p->Label1->setText(platform::ToQString(CVLayout.PanelDisplay(panel)));
    p->Label1->setGeometry(0, 0, p->width(), 20);
    p->Label1->show();
}

// -1 lays out and draws the whole view; another value is the index of the one panel to draw. A
// view with both section and sounding panels takes two passes: the first draws the section panels,
// then the method calls itself with SequenceRedraw set to draw the rest from the section's current
// sounding.
void Fusion::ViewPanels(int iPanel) {
    FusionWindowState& f = FusionWin;
    CustomViewLayout& l = CVLayout;
    // 1.
    for (QAction* a : {mnuOpen, mnuSaveAs, mnuAutoLoad, mnuSectional}) a->setEnabled(false);
    Pgm.Skiploop = -1;
    Pgm.LoopNoReScaling = 0;
    // Both flags are found anew by the loop below, and mnuOpen_Click reads them afterwards.
    f.HasSoundingPanel = 0;
    f.HasSoundingram = 0;
    bool sectionFlag = false, soundingFlag = false;
    // 2.
    if (!f.SequenceRedraw) {
        // The second pass skips the section panels, so it must keep the counts and lists that the
        // first pass filled.
        f.SectionPanelCount = 0;
        f.MeteogramPanelCount = 0;
        if (!f.ArrangeMode) f.SectionView = 0;
    }
    Check("ViewPanels:100");
    // 3.
    if (iPanel == -1) {
        f.LayoutBusy = -1;
        if (!f.SequenceRedraw) {
            HoldLayoutWithoutScreen();
            // Pictures of an earlier layout are wiped and hidden, and the loop below shows the
            // panels in use again. With the layout full, none needs hiding.
            for (FusionPicture* p : Picture1) {
                p->surface().SetBackColor(platform::QBColor(kGrey));
                p->surface().Cls();
                if (l.PanelMax < kPanelLast) p->hide();
            }
            f.SectionPanelList.redim(20);
            f.MeteogramPanelList.redim(20);
        }
    }
    // 4.
    const bool layoutPass = iPanel == -1;
    const int plx = layoutPass ? 0 : iPanel;
    const int ply = layoutPass ? l.PanelMax : iPanel;
    // 5.
    if (!f.SequenceRedraw)
        for (int i = plx; i <= ply; ++i)
            if (IsSectionKind(l.PanelDisplay(i))) sectionFlag = true;
    Check("ViewPanels:200   iPanel = " + Num(iPanel));
    Check("ViewPanels:201   PLX =" + Num(plx));
    Check("ViewPanels:202   PLY =" + Num(ply));
    // The first panel without a place lands at -1500 + 2000 = 500, the next at 2500, then 4500; at
    // 1500 wide they stand 500 twips apart.
    float placeCounter = -1500;
    int16_t textNumber = 0, imageNumber = 0;
    const bool nothingLoaded = Snd.VELTNAME.empty() && Words.DataSet_s.empty();
    // 6.
    for (int i = plx; i <= ply; ++i) {
        // These are references into CVLayout, so a place or size corrected here becomes part of
        // the layout in memory.
        float& left = l.PanelPlace(i, 1);
        float& top = l.PanelPlace(i, 2);
        float& w = l.PanelSize(i, 1);
        float& h = l.PanelSize(i, 2);
        // Only a panel with none of the four values is placed anew; one with some of them keeps
        // them and gets just the lower limit of 50.
        if (left <= 0 && top <= 0 && w <= 0 && h <= 0) {
            placeCounter += 2000;
            left = placeCounter;
            top = 100;
            w = 1500;
            h = 1500;
        }
        if (left < 50) left = 50;
        if (top < 50) top = 50;
        FusionPicture* p = Picture1[i];
        const std::string& kind = l.PanelDisplay(i);
        // The widget and its drawing surface have separate sizes and must get the same one, or the
        // picture would not fit the panel.
        p->setGeometry(Px(left), Px(top), Px(w), Px(h));
        p->surface().Resize(Px(w), Px(h));
        QFont face("Courier New");
        face.setStyleHint(QFont::TypeWriter);  // the fixed-pitch face where Courier New is missing
        p->setFont(face);
        p->show();
        p->setToolTip(nothingLoaded ? platform::ToQString(" " + kind + " ") : QString());
        p->Label1->hide();
        p->Image1->hide();
        p->Image1->setScaledContents(l.ImageStretch != 0);
        p->Scroll->hide();
        // The current panel is made known twice: FusionPanel counts from 0 and PanelTag from 1, so
        // panel 0 has the tag "1".
        f.FusionPanel = static_cast<int16_t>(i);
        Check("ViewPanels:300   Index =" + Num(i));
        Check("ViewPanels:301   Panel = " + kind);
        f.PanelTag = vb::Trim(vb::Str(i + 1));
        if (kind == "-") {
            if (!sectionFlag) EmptyPanel(i);
            continue;
        }
        if (kind == "Cross-Section" || kind == "Meteogram") {
            // Section panels are drawn in the first pass; in the second they are complete and left
            // as they are.
            if (!f.SequenceRedraw) {
                f.SectionView = -1;
                mnuSectional->setEnabled(true);
                if (kind == "Cross-Section") {
                    CrossSectionPanel(i);
                    // From here NumVelts counts the section's soundings and the position returns
                    // to the first. With a dataset open, SectionSounding loads that one before the
                    // second pass.
                    Index.NumVelts = Section.iSetX;
                    Index.SoundingNum = 1;
                    // The count is raised before it is used, so the list runs from 1 to
                    // SectionPanelCount.
                    f.SectionPanelList(++f.SectionPanelCount) = static_cast<int16_t>(i);
                } else {
                    // ply is 0 when the first panel is the only one to draw. Such a meteogram sets
                    // the section up itself, and SectionInitialized keeps that from running twice.
                    // The word FuseInitiate has to stand through both calls.
                    if (!Words.DataSet_s.empty() && ply == 0 && !f.SectionInitialized) {
                        Words.MSG = "FuseInitiate";
                        CrossSection_LoadCode();
                        CrossSection_Initialize();
                        f.SectionInitialized = -1;
                        Words.MSG.clear();
                    }
                    MeteogramPanel(i);
                    f.MeteogramPanelList(++f.MeteogramPanelCount) = static_cast<int16_t>(i);
                }
            }
            continue;
        }
        if (!IsPanelKind(kind)) {
            // The layout reader turned every unknown word into "-" already; one set in memory
            // since is shown as an empty panel too.
            EmptyPanel(i);
            continue;
        }
        soundingFlag = true;
        // The sounding panels wait: their data is the section's current sounding, which is loaded
        // only after this loop.
        if (sectionFlag) continue;
        if (kind == "Soundingram") {
            f.HasSoundingPanel = -1;
            f.HasSoundingram = -1;
        } else {
            f.HasSoundingPanel = -1;
            Modes.NoDataChecks = 0;
            for (QAction* a : {mnuOpen, mnuSaveAs, mnuAutoLoad}) a->setEnabled(true);
        }
        // Numbered in a full pass only, since a single-panel pass would start again at 1. Text
        // Box, Image Box and Time Display in this order get text 1, image 1 and text 2.
        if (layoutPass && (kind == "Text Box" || kind == "Time Display")) f.TextIndex(i) = ++textNumber;
        if (layoutPass && kind == "Image Box") f.ImageIndex(i) = ++imageNumber;
        if (kind == "Sounding") {
            Start.SoundingShown = -1;
            ViewSounding(i);
        } else if (!DrawPanelOfKind(i)) {
            PlainPanel(i);
        }
    }
    // 7.
    Check("ViewPanels:500");
    if (f.SequenceRedraw) {
        f.SequenceRedraw = 0;
    } else {
        // SectionSounding makes the chosen sounding of the section current, then the second pass
        // draws the panels put off above. SequenceRedraw makes that pass skip the section panels
        // and also this block, so the recursion ends after one level.
        if (sectionFlag && soundingFlag) {
            if (Index.SoundingNum == 0) Index.SoundingNum = 1;
            if (!Words.DataSet_s.empty()) SectionSounding(static_cast<int16_t>(Index.SoundingNum));
            f.SequenceRedraw = -1;
            ViewPanels(-1);
        }
        Check("ViewPanels:600");
        f.SequenceRedraw = 0;
        // Drawing left the font ratio and the target surface of the last panel. The kept ratio
        // comes back first, and PanelFontScale(0) then sizes the fonts for the first panel, whose
        // surface is the target from here on.
        Screen.FontRatio = f.KeptFontRatio;
        Draw.DrawSurface = &WindowSurface();
        Titles();
        PanelFontScale(0);
        PrintConfig("Custom View: " + Views.ViewDescriptions(Views.CurrentView));
    }
    // 8.
    f.LayoutBusy = 0;
    // A section view counts the section's soundings, which its panels put into NumVelts.
    const long total = f.SectionView ? long(Section.iSetX) : Index.NumVelts;
    Label3->setText(platform::ToQString(vb::Str(Index.SoundingNum) + "  of " + vb::Str(total)));
    Check("ViewPanels:999");
}

// ---- The sounding panel ------------------------------------------------------------------------

void Fusion::PanelFontScale(int panel) {
    const CustomViewLayout& l = CVLayout;
    // A panel beyond the layout, or a view without a reference size, keeps the fonts it has.
    if (panel > l.PanelMax || FusionWin.RefWidth <= 0 || FusionWin.RefHeight <= 0) return;
    Screen.FontRatio = PanelFontRatio(l.PanelSize(panel, 1), l.PanelSize(panel, 2), FusionWin.RefWidth,
                                      FusionWin.RefHeight, l.PanelDisplay(panel));
    SetFonts();
}

void Fusion::PanelFrame() {
    // The diagram build frames its surface itself: 0..6440 across, 0..4800 down.
    if (Draw.DrawSurface) Draw.DrawSurface->ScaleReset();
}

// Draws the diagram of one panel. The order matters: font ratio and target surface come first,
// then the thermo and configuration settings for this panel's tag, then Graph for the diagram, and
// last BossPlot for the analyses on top of it.
void Fusion::ViewSounding(int panel) {
    FusionWindowState& f = FusionWin;
    // Copied now because the calls below may change Words.MSG. A redraw of the analyses skips
    // ResetBosX and leaves Screen.ws alone.
    const std::string caller = Words.MSG;
    const bool fromRedraw = caller == "from RedrawAnalyses";
    Check("ViewSounding:100");
    f.PanelTag = vb::Trim(vb::Str(panel + 1));
    PanelFontScale(panel);
    platform::ImageSurface& s = Picture1[panel]->surface();
    Draw.DrawSurface = &s;
    s.SetBackColor(platform::QBColor(Draw.BackColorNum));
    Check("ViewSounding:200");
    PanelFrame();
    Check("ViewSounding:300");
    if (!fromRedraw) ResetBosX(f.PanelTag);
    Check("ViewSounding:400");
    GetThermo(f.PanelTag);
    Check("ViewSounding:500   L =" + vb::Str(Cfg.MBLimit));
    GetConfig(f.PanelTag);
    const bool looping = !f.LoopKey.empty();
    // GetConfig has just loaded the panel's own scale. In a sounding loop the scale noted before
    // the loop can replace it, so the axes stay put from picture to picture; a section view is
    // left out.
    if (Pgm.LoopNoReScaling && !f.SectionView && looping && f.ScaleKept) {
        Cfg.TempMin = f.TempMin;
        Cfg.TempMax = f.TempMax;
        Cfg.MBLimit = f.MBlimit;
        Cfg.MBLimitInt = f.MBlimit;
        Cfg.DiagramType = f.DiagramType;
        Check("ViewSounding:501   L =" + vb::Str(Cfg.MBLimit));
    } else {
        Check("ViewSounding:600   L =" + vb::Str(Cfg.MBLimit));
    }
    platform::Surface* keptMain = Draw.MainWindowSurface;
    // Graph draws on the panel as if it were the main window. The previous surface returns on both
    // ways out, since a pointer left here would send later main-window drawing to the panel.
    Draw.MainWindowSurface = &s;
    try {
        Graph("");
    } catch (...) {
        Draw.MainWindowSurface = keptMain;
        throw;
    }
    Draw.MainWindowSurface = keptMain;
    Check("ViewSounding:700   L =" + vb::Str(Cfg.MBLimit));
    // Noted outside loops only, so a loop can't overwrite the scale it is held to.
    if (!looping) {
        f.TempMin = Cfg.TempMin;
        f.TempMax = Cfg.TempMax;
        f.MBlimit = vb::CInt(Cfg.MBLimit);
        f.DiagramType = Cfg.DiagramType;
        f.ScaleKept = true;
    }
    Check("ViewSounding:710   L =" + vb::Str(Cfg.MBLimit));
    Check("ViewSounding:800   BosX =" + vb::Str(Display.BosX));
    // Replay is set just around BossPlot, and cleared also when it throws, so that a later call
    // isn't taken for a replay. Without a sounding, or with BosX at 0, there is nothing to replay.
    if (!Snd.VELTNAME.empty() && Display.BosX > 0) {
        Check("ViewSounding:801");
        ToolReplay.Replay = -1;
        try {
            BossPlot();
        } catch (...) {
            ToolReplay.Replay = 0;
            throw;
        }
        ToolReplay.Replay = 0;
    }
    Check("ViewSounding:900   L =" + vb::Str(Cfg.MBLimit));
    if (!fromRedraw) Screen.ws = 1;
    Check("ViewSounding:999");
}

// GetConfig overwrites the scale with the panel's stored one. The temperature range and MBLimit
// now in use are put back after it, so just the other settings change.
void Fusion::GetConfigPreserve() {
    const int16_t limit = vb::CInt(Cfg.MBLimit);
    const float tmin = Cfg.TempMin, tmax = Cfg.TempMax;
    GetConfig(FusionWin.PanelTag);
    Cfg.TempMin = tmin;
    Cfg.TempMax = tmax;
    Cfg.MBLimit = limit;
}

// ---- The render driver -------------------------------------------------------------------------

void Fusion::Fuser() {
    FusionWindowState& f = FusionWin;
    CustomViewLayout& l = CVLayout;
    // 1.
    f.Rendered = -1;
    f.BusyFlag = 0;
    Check("Fuser:100");
    // 2.
    const bool loaded = !Snd.VELTNAME.empty();
    WriteToolG(loaded, Snd.PresLvl, Snd.WindLvl, Analysis.AllLvl);
    Check("Fuser:200");
    if (loaded) {
        bool gramPanel = false;
        for (int16_t i = 0; i <= l.PanelMax; ++i) gramPanel = gramPanel || l.PanelDisplay(i) == "Soundingram";
        // GramLoaded is 0 after Form_Load, so the first render with a sounding just sets it to 1.
        // Later renders with a Soundingram panel call LoadSounding(1) first.
        if (GramNow.GramLoaded == 1 && gramPanel) {
            Check("Fuser:222");
            LoadSounding(1);
        }
        GramNow.GramLoaded = 1;
    }
    // 3.
    Check("Fuser:300");
    Check("Fuser:400");
    // 4. A single panel that is no diagram becomes a sounding diagram.
    if (l.PanelMax == 0 && !IsSoundingDiagramKind(l.PanelDisplay(0))) {
        // Place and size are in twips: at 15 a pixel, 8000 by 6000 is 533 by 400 pixels. The
        // change stays in memory, as nothing is saved here.
        l.PanelDisplay(0) = "Sounding";
        l.PanelPlace(0, 1) = 4000;
        l.PanelPlace(0, 2) = 1000;
        l.PanelSize(0, 1) = 8000;
        l.PanelSize(0, 2) = 6000;
        Check("Fuser:401");
    }
    // 5.
    f.SequenceRedraw = 0;
    // SequenceRedraw was cleared just above because a leftover value would make this pass skip the
    // section panels.
    ViewPanels(-1);
    Check("Fuser:500");
    // 6.
    f.HighlightedSounding = 0;
    // 7. A live section follows its current sounding, or the newest after a jump to the last.
    int16_t mark = 1;
    // Outside real-time mode the mark stays on the first sounding, which is where ViewPanels
    // leaves a view with a Cross-Section panel.
    if (Modes.RealTimeMode) mark = static_cast<int16_t>(f.FollowLatest ? Index.NumVelts : Index.SoundingNum);
    // 8.
    HighlightSectionLine(mark, "");
    Check("Fuser:999");
}

// ---- The open road -----------------------------------------------------------------------------

void Fusion::mnuOpen_Click() {
    // Opens a sounding for the menu, the auto-load, the listing key and the batch run.
    // FusionDataAccess does the reading and leaves its result in Snd, Index, Paths.DataFileName
    // and Words; the steps after it decide from these whether to draw, restore or report.
    FusionWindowState& f = FusionWin;
    TimersOff();
    // 1.
    const bool batch = Words.MSG == "from Timer";
    if (batch) {
        // The word is taken out so that the routines called below don't meet it; batch remembers
        // it. A batch run gets none of the questions of this step.
        Words.MSG.clear();
    } else {
        if (!f.HasSoundingPanel) {
            platform::CurrentPrompts().MsgBox(
                "The current configuration only displays a Cross-Section panel." + std::string(vb::CrLf2) +
                    "Before you can load a Sounding file, you must use the PANEL menu to add a Sounding diagram.  "
                    "This includes Soundingrams, Hodographs, and Mountain-Wave diagrams." +
                    std::string(vb::CrLf2) +
                    "You should then use the ARRANGE menu to position & size the new panel image(s).",
                platform::style::Information, "Panel Requirement");
            TimersOn();
            return;
        }
        if (f.SectionView)
            platform::CurrentPrompts().MsgBox(
                "VELT is loading a Sounding file, and therefore the Cross-Section panel will be blank." +
                    std::string(vb::CrLf2) +
                    "Either remove the Cross-Section panel using the PANELS menu, or load a Cross-Section file.",
                platform::style::Information, "Panel Information");
        // The load would replace the altered sounding. SaveAlteredSounding leaves Cancel in
        // Words.MSG when the user backs out; the open is then given up and the timers start again.
        if (MainWin.SoundingAltered) {
            SaveAlteredSounding();
            if (Words.MSG == word::Cancel) {
                TimersOn();
                return;
            }
        }
    }
    // 2. A listing request (Tab, the sequence label) is answered by this open: the load offers
    // the listing of a loaded multi-sounding file before any file dialog.
    f.SoundingListRequest = 0;
    Words.LoadType_s.clear();
    // A new sounding is shown as the plain hodograph when the main window takes over.
    MainWin.HodoView_s = "Hodograph";
    // 3.
    if (!Words.DataSet_s.empty()) {
        // The open section gives way to the sounding: with its name still set, Titles and
        // ViewPanels would go on treating it as loaded.
        Words.DataSet_s.clear();
        Start.LoadQueue.clear();
        Index.SoundingNum = 0;
    }
    // 4. The multi-sounding index is set aside while another file is chosen; its header
    // (the fifth item too) travels byte for byte.
    const std::string datm = Paths.DriveUser + std::string(kIndexFileName), datn = Paths.DriveUser + kIndexAsideFile;
    bool setAside = false;
    if (!Modes.MultiFileRun && Index.NumVelts >= 2 && vb::FileExists(datm)) {
        // Copied before it is erased, so a failure between the two steps doesn't lose the index.
        // setAside records that there is something to bring back.
        vb::WriteFileAtomic(datn, vb::ReadFileBytes(datm));
        EraseDATM();
        setAside = true;
    }
    // 5.
    Draw.DrawSurface = &WindowSurface();
    FusionDataAccess();
    // A read that fills the view's gauge (a BUFR file) leaves it at its last value: the gauge
    // goes with the read, so the view is drawn, and its picture saved, without it.
    for (FusionPicture* p : Picture1) {
        if (!p) continue;
        // The brackets add an entry for a surface that has none yet; the destructor erases by the
        // same key.
        FloodBar& bar = Flood.Bars[&p->surface()];
        if (bar.FloodType == 1) SetFloodType(bar, 0);
    }
    if (Flood.CustomViewBar.FloodType == 1) SetFloodType(Flood.CustomViewBar, 0);
    // 6.
    if (!Snd.VELTNAME.empty()) {
        std::string interactive = kInteractiveFile;
        SaveRAWquick(interactive);
        // The time-height panel starts again from this sounding. The layout is asked, not the
        // flag of the last layout pass: an auto-load at the start comes before the first pass.
        bool gramPanel = f.HasSoundingram != 0;
        for (int16_t i = 0; i <= CVLayout.PanelMax; ++i) gramPanel = gramPanel || CVLayout.PanelDisplay(i) == "Soundingram";
        if (gramPanel) LoadSounding(1);
    }
    // 7.
    if (Words.ErrorMSG == "Error") {
        // With setAside dropped, step 9 does not bring the old index back after a failed read.
        Words.ErrorMSG.clear();
        setAside = false;
    }
    // 8. A stored error: the batch processor reads BadSounding; a step through the soundings of
    // the file leaves the panels and the position as they were shown.
    if (Words.ErrorFlag && (Modes.TimerMode || Modes.MultiFileRun)) {
        // Nothing is drawn on this branch. The timer run gets a word to read, while a step through
        // the files gets none.
        if (Modes.TimerMode) Words.MSG = "BadSounding";
    } else {
        // 9. Nothing chosen: the previous multi-sounding file stays usable.
        if (Paths.DataFileName.empty() && setAside) {
            // An empty DataFileName means that no file was chosen; the index goes back under its
            // own name so that ReadIndexFile can read it again.
            vb::WriteFileAtomic(datm, vb::ReadFileBytes(datn));
            ReadIndexFile();
            EraseDATM();
        }
        // 10. The title text names the grid file a sounding was made from.
        const bool gridSource = gridmap::SoundingFromDecodedGrid();
        const std::string& gridFile = GridRoad.LastGridFile;
        MainWin.OverlayTitle = (gridSource ? gridFile : Snd.VELTNAME) + "  --  " + RemoveBlankExtras_s(Snd.VELTINFO);
        show();
        Words.DataSet_s.clear();
        if (!batch) {
            Fuser();
            // A file that loaded goes to the top of the recent files; a cancelled choice adds
            // nothing.
            if (!Modes.MultiFileRun && !Paths.DataFileName.empty() && !Snd.VELTNAME.empty()) {
                // The path is rebuilt from folder and name before MakeRecentFiles runs. A sounding
                // made from a grid is entered as its grid file and not under its own name.
                Paths.DataFileName = gridSource ? GridRoad.LastGridFolder + gridFile : Paths.DriveD + Snd.VELTNAME;
                MakeRecentFiles();
            }
        }
    }
    // 11.
    Titles();
    HideProcessPanel();
    platform::Forms::Unload("FileList");
    // 12. An aircraft profile has no ground level until the user adds one; a run nobody
    // watches goes on without it.
    if (Snd.DataForm_s == "ACARS" && !Snd.VELTNAME.empty() && !AircraftSurface.SurfaceAdded && !Modes.unattended()) {
        // find is used so that a missing name isn't added to the table; an entry holding an empty
        // function counts as missing too.
        const auto it = CommandWindows.Dialogs.find("ACARSform");
        if (it == CommandWindows.Dialogs.end() || !it->second) {
            NotInThisVersion("The aircraft-sounding surface dialog");
        } else {
            it->second();
            // The new surface changes the data, so VeltCalc runs again before the redraw.
            // SoundingAltered then makes the next open go through SaveAlteredSounding.
            if (AircraftSurface.SurfaceAdded) {
                VeltCalc(0);
                FusionWin.SequenceRedraw = 0;
                ViewPanels(-1);
                MainWin.SoundingAltered = -1;
            }
        }
    }
    TimersOn();
}

// Reads a sounding and takes it through the analysis. After the read a small state machine runs:
// Analyse computes, Clear empties a failed load, and Dialog asks about a data error. End leads to
// Dialog, which returns at once unless an error is pending. The caller finds the outcome in Snd,
// Index, Paths.DataFileName and Words.
void Fusion::FusionDataAccess() {
    FusionWindowState& f = FusionWin;
    // 1.
    const std::string notedName = Snd.VELTNAME, notedInfo = Snd.VELTINFO;
    const long notedCount = Index.NumVelts;
    const bool newFile = f.NewFileLoad != 0;
    // NewFileLoad counts for one load: it is copied and cleared at once.
    f.NewFileLoad = 0;
    const std::string notedFolder = newFile ? std::string() : Paths.DriveD;
    std::string outcome;
    // 2. A return to the grid file the current sounding was made from: its reader or its map
    // makes the next sounding; a map closed without one leaves the open dialog in its folder.
    bool fromGrid = false;
    const gridmap::GridReturn back = gridmap::ReturnToGridSource(kFusionFormName);
    if (back == gridmap::GridReturn::Transect) return;
    // Done with an empty DataFileName means that no sounding was made, and the normal load below
    // follows.
    if (back == gridmap::GridReturn::Done) {
        if (!Modes.SoundingramMode) Draw.DrawSurface = &WindowSurface();
        fromGrid = !Paths.DataFileName.empty();
    }
    if (!fromGrid) {
        // 3. netCDF grids reach the grid map inside their reader.
        VeltLoad();
        // 4. A GRIB file: the sounding is made on the grid map.
        if (Snd.DataForm_s == form::Grib && !Paths.DataFileName.empty()) {
            // When the map call returns true the open ends here without an analysis. Otherwise the
            // window surface becomes the target again before the steps below.
            Draw.DrawSurface = &WindowSurface();
            Words.MSG.clear();
            if (OpenGridMapHere()) return;
            Draw.DrawSurface = &WindowSurface();
        }
    }
    enum class Next { Analyse, Clear, End, Dialog } next;
    // These carry the failing file's name, text and folder from the analysis to the dialog.
    std::string pendingName, pendingInfo, pendingFolder;
    if (Paths.DataFileName.empty() && Snd.LoadResult == "ERROR") {
        // The reader failed on the file after it had emptied the current sounding and the load
        // driver forgot the file: the failure's clean-up, not the previous name over no data.
        next = Next::Clear;
    } else if (Paths.DataFileName.empty()) {
        // 5. Nothing new: what was shown stays.
        if (notedInfo.empty()) {
            // The info text, not the name, tells whether a sounding was shown before; without it
            // the view is set to no data.
            Snd.VELTNAME.clear();
            Snd.VELTINFO.clear();
            Index.NumVelts = 0;
        } else {
            Snd.VELTNAME = notedName;
            Snd.VELTINFO = notedInfo;
            Index.NumVelts = notedCount;
        }
        Paths.DriveD = notedFolder;
        // Comes after the restore, which would otherwise bring the name back.
        if (Words.MSG == "NoTAorTB") Snd.VELTNAME.clear();
        next = Next::End;
    } else {
        // 6.
        if (!(newFile && Snd.VELTNAME == notedName)) MainWin.SkipAlertsLoop = 0;
        if (Snd.LoadResult == "ERROR") {
            next = Next::Clear;
        } else {
            Layout.LastDrawnName.clear();
            next = Next::Analyse;
        }
    }
    // A file with a data error goes through Analyse, Clear and Dialog. Answer 4 sets TdAutoFix and
    // returns to Analyse; answer 3 ends with an empty name and BlankData set.
    for (;;) {
        if (next == Next::Analyse) {
            // 7.
            VeltCalc(0);
            // outcome is empty at this point, so End leaves through the Dialog step without a
            // question, and mnuOpen_Click judges the stored error.
            if (Words.ErrorFlag) {
                next = Next::End;
                continue;
            }
            if (Modes.MountainWaveMode) return;
            const std::string msg = Words.MSG;
            if (msg == word::QcError) {
                outcome = std::string(word::QcError);
                pendingName = Snd.VELTNAME, pendingInfo = Snd.VELTINFO, pendingFolder = Paths.DriveD;
                // A timer run can't answer the dialog, so it gets its word and the method returns
                // before anything is cleared.
                if (Modes.TimerMode) {
                    Words.MSG = "BadSounding";
                    return;
                }
                next = Next::Clear;
            } else if (msg == word::QcCancel) {
                // A cancelled check empties outcome, so Clear throws the sounding away and the
                // dialog is skipped.
                outcome.clear();
                next = Next::Clear;
            } else if (msg == word::QcProblem) {
                outcome = std::string(word::QcError);
                pendingName = Snd.VELTNAME, pendingInfo = Snd.VELTINFO, pendingFolder = Paths.DriveD;
                HideProcessPanel();
                next = Next::Dialog;
            } else {
                outcome.clear();
                RefuseLevellessLoad();
                // An empty DataFileName after RefuseLevellessLoad means that the load was refused,
                // and the sounding is cleared.
                if (!Paths.DataFileName.empty()) {
                    if (Modes.SoundingramMode) return;
                    Words.MSG.clear();
                    next = Next::End;
                } else {
                    next = Next::Clear;
                }
            }
            continue;
        }
        if (next == Next::Clear) {
            // 8.
            Words.MSG.clear();
            Snd.LoadResult.clear();
            HideProcessPanel();
            // With a data error pending the sounding is kept, since the dialog may send it to an
            // editor or to another analysis.
            if (outcome != word::QcError) {
                ClearData();
                Snd.VELTNAME.clear();
                Snd.VELTINFO.clear();
                // What was shown of the previous sounding gives way to the empty diagram.
                Graph("");
            }
            next = Next::Dialog;
            continue;
        }
        if (next == Next::End) {
            if (Modes.SoundingramMode) return;
            next = Next::Dialog;
            continue;
        }
        // 9. The data-error dialog.
        if (outcome != word::QcError) return;
        // The names go back first, because the editors behind answers 1 and 2 work on the file
        // that Snd and Paths name.
        Snd.VELTNAME = pendingName, Snd.VELTINFO = pendingInfo, Paths.DriveD = pendingFolder;
        const int test = DataErrorDialog();
        // Answers 1, 2 and 4 break out and analyse again; 3, 9 and the default return. 9 also
        // clears LoopKey, the mark of a running sequence.
        switch (test) {
            case 1:
                EditSourceData();
                break;
            case 2:
                mnuEditDecoded_Click();
                break;
            case 3:
                Snd.VELTNAME.clear();
                Modes.BlankData = -1;
                return;
            case 4:
                Modes.TdAutoFix = -1;
                break;
            case 9:
                f.LoopKey.clear();
                return;
            default:
                // Closed by its close box: reported, then ended as Cancel, so that unsaved
                // layout changes and an altered sounding are not lost.
                platform::CurrentPrompts().MsgBox("QC error test =" + vb::Str(test), platform::style::Exclamation,
                                                  "VELT data error");
                Snd.VELTNAME.clear();
                Modes.BlankData = -1;
                return;
        }
        // Cleared so that an ErrorFlag exit in the next round doesn't open this dialog again.
        outcome.clear();
        Words.MSG.clear();
        next = Next::Analyse;
    }
}

// MapCaller names the window the map was called from, so it is set before the call. Without a map
// hook HookMissing is thrown; a result of true tells FusionDataAccess that nothing is left to do.
bool Fusion::OpenGridMapHere() {
    GridRoad.MapCaller = kFusionFormName;
    if (!CommandWindows.WorldMap) throw HookMissing("CommandWindows.WorldMap");
    return CommandWindows.WorldMap();
}

void Fusion::mnuEditDecoded_Click() {
    TimersOff();
    // The editor can be opened without a sounding; the level counts are zeroed so that it starts
    // from no levels.
    if (Snd.VELTNAME.empty()) {
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
        GridRoad.LastGridFile.clear();
    }
    // The editor names the grid file a sounding was made from, not the generator's work file.
    const bool gridSource = gridmap::SoundingFromDecodedGrid();
    // These are put back after the editor closes, or later steps would look for the sounding under
    // the grid file's name.
    const std::string keptName = Snd.VELTNAME, keptFolder = Paths.DriveD;
    if (gridSource) {
        Snd.VELTNAME = GridRoad.LastGridFile;
        Paths.DriveD = GridRoad.LastGridFolder;
    }
    // Cleared first, so that a set flag afterwards comes from this visit to the editor.
    FileCmd.ReplotNeeded = 0;
    if (CommandWindows.NoteRaw)
        CommandWindows.NoteRaw();
    else
        NotInThisVersion("The DeCoded Data Editor");
    if (gridSource) {
        Snd.VELTNAME = keptName;
        Paths.DriveD = keptFolder;
    }
    if (FileCmd.ReplotNeeded) {
        // The edited sounding (saved, perhaps under a new name) goes on top of the recent files;
        // a sounding made from a grid keeps its grid file there.
        if (gridSource || !Snd.VELTNAME.empty()) {
            Paths.DataFileName =
                gridSource ? GridRoad.LastGridFolder + GridRoad.LastGridFile : Paths.DriveD + Snd.VELTNAME;
            // A leftover DeleteFile word is removed before MakeRecentFiles runs, as this call is
            // meant to add a file.
            if (Words.MSG == "DeleteFile") Words.MSG.clear();
            MakeRecentFiles();
        }
        FusionWin.SequenceRedraw = 0;
        ViewPanels(-1);
    }
    TimersOn();
}

// Toggles the auto-load of the view. A set mark for the same file and folder turns it off;
// otherwise the current sounding or section becomes the entry. The entry belongs to the layout, so
// the program's own values in Sys are borrowed and put back.
void Fusion::mnuAutoLoad_Click() {
    FusionWindowState& f = FusionWin;
    CustomViewLayout& l = CVLayout;
    TimersOff();
    // done returns void, so an early exit can restart the timers and leave in one statement.
    auto done = [this] { TimersOn(); };
    // 1.
    const std::string form = Snd.DataForm_s;
    // The refusal holds for soundings; a section view passes whatever form the last sounding had.
    if (!f.SectionView && (form == "German" || form == "Radiometric" || form == "ACTA" || form == "Lidar")) {
        platform::CurrentPrompts().MsgBox(form + " data can not be auto-loaded in this way.", 0,
                                          "Function is not available");
        return done();
    }
    // 2.
    if (mnuAutoLoad->isChecked()) {
        std::string name = l.Autoload;
        // The stored name may carry ".multiple." and a sounding's name. Just the file part is
        // compared, so another sounding of the same file counts as the same entry.
        if (const std::size_t m = name.find(".multiple."); m != std::string::npos) name = name.substr(0, m);
        if (!f.SectionView && name == Snd.VELTNAME && l.AutoDrive == Paths.DriveD) {
            l.Autoload.clear();
            l.AutoDrive.clear();
            mnuAutoLoad->setChecked(false);
            platform::CurrentPrompts().MsgBox("No data will be automatically loaded upon next activation.",
                                              platform::style::Information, "Auto-Load deactivated");
            SaveChanges();
            return done();
        }
    }
    // 3. The program's own four values are kept, the current file becomes the entry.
    const std::string ownAutoload = Sys.Autoload, ownDrive = Sys.AutoDrive, ownType = Sys.AutoType,
                      ownHeader = Sys.AutoloadHeader;
    std::string entryName, entryDrive, entryType, entryHeader;
    bool loaded;
    if (f.SectionView) {
        entryName = Words.DataSet_s;
        entryDrive = Paths.DriveX;
        entryType = "Fusion";
        entryHeader = "XSection";
        loaded = !Words.DataSet_s.empty();
    } else {
        mnuAutoLoad->setChecked(false);
        // The sounding's entry is made by the main window's road, which toggles the item it
        // finds unchecked to checked.
        MainView.Menus.Check("mnuAutoLoad", false);
        AutoLoadCode("");
        mnuAutoLoad->setChecked(true);
        entryName = Sys.Autoload;
        entryDrive = Sys.AutoDrive;
        entryType = Sys.AutoType;
        // "XSection" in this field makes Form_Load take the section road, so it must not be
        // carried into a sounding's entry.
        entryHeader = Sys.AutoloadHeader == "XSection" ? std::string() : Sys.AutoloadHeader;
        loaded = !Snd.VELTNAME.empty();
    }
    // 4-5.
    if (!loaded) {
        mnuAutoLoad->setChecked(false);
    } else if (Pgm.DefaultDiagram_s != "Fusion") {
        platform::CurrentPrompts().MsgBox("You first must make 'Custom View' the Default screen." +
                                              std::string(vb::CrLf2) + "Press F9 for Program Options",
                                          platform::style::Information, "Configuration notice");
        // Nothing was set up: the program's own auto-load stays what the user made it, rather
        // than naming the file shown here with no window to open it in.
        Sys.Autoload = ownAutoload;
        // This branch leaves before step 6, so the view's entry is unchanged as well.
        Sys.AutoDrive = ownDrive;
        Sys.AutoType = ownType;
        Sys.AutoloadHeader = ownHeader;
        mnuAutoLoad->setChecked(false);
        return done();
    } else {
        mnuAutoLoad->setChecked(true);
        platform::CurrentPrompts().MsgBox(entryName + " will be automatically loaded upon next activation.",
                                          platform::style::Information, "Auto-Load activated");
    }
    // 6. The entry is the view's; the program's own auto-load values stay as they were.
    l.Autoload = entryName;
    l.AutoDrive = entryDrive;
    l.AutoType = entryType;
    l.AutoXSection = entryHeader;
    SaveChanges();
    // AutoLoadCode may have written the view's entry into Sys; without these lines the program's
    // own auto-load would be replaced too.
    Sys.Autoload = ownAutoload;
    Sys.AutoDrive = ownDrive;
    Sys.AutoType = ownType;
    Sys.AutoloadHeader = ownHeader;
    done();
}

// ---- Registration ------------------------------------------------------------------------------

void RegisterFusionWindow() {
    // Registers the form under its name so that Forms can make it on request, together with the
    // dialogs of the view. FusionWindow looks for an open one under the same name.
    platform::Forms::Register<Fusion>(kFusionFormName);
    RegisterFusionDialogs();
}

}  // namespace velt
