/*
 * Shows Doppler lidar scans: a PPI/VAD scan as a full circle, an RHI scan as a half circle, and a
 * wind profile in a column between them. File > Open, the recent list, the auto-load and the batch
 * all end in OpenLidarScan, which recognises and loads the file and calls VADgo or RHIgo. These
 * copy the shared Lidar and Snd data into the window's own arrays, so a later redraw needs no
 * file, and then scale and plot. Drawing goes to the shared Draw.DrawSurface, which has to point
 * at the right surface before a drawing call. User commands pass through Command, which holds them
 * back while a plot runs. The choices live in LidarSet and are saved when they change.
 */
#include "formats/ui/LidarWindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/TextSplit.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "formats/SnrThreshold.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/Hooks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SnrValue.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Gradients.h"
#include "diagram/WindComponents.h"
#include "diagram/WindSymbol.h"
#include "formats/HaloLidar.h"
#include "formats/LidarDisplay.h"
#include "mainwindow/MainWindowView.h"
#include "xsection/SectionWindowWords.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/internet/InternetState.h"
#include "core/DateTexts.h"
#include "diagram/WindowCapture.h"
#include "output/encoders/CsvExport.h"
#include "platform/Bitmaps.h"
#include "platform/Services.h"
#include "sounding/ImageSave.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/ScreenFit.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FilePickers.h"
#include "sounding/FormatRecognition.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

namespace st = platform::style;

// Degrees are divided by this to get radians: 90 / 57.2958 = 1.5708.
constexpr double kDegPerRad = 180.0 / 3.14159265358979323846;
// The degree sign as the single byte it has in Latin-1; the label texts that carry it are
// converted by platform::ToQString.
constexpr const char* kDegree = "\xB0";
// Palette numbers. The drawing calls take these as they are, while a full RGB colour such as
// FormColor is passed with a minus sign.
constexpr long kWhite = 15, kBlack = 0, kGrey = 8;

// Without a measured screen the value is 15, the twips of a pixel at 96 dots per inch (1440 / 96),
// which also keeps Px from dividing by zero.
double TwipsPerPixel() { return Screen.TwipsX > 0 ? Screen.TwipsX : 15.0; }
// Rounds to the nearest pixel: 800 twips at 15 per pixel are 53.3, so 53.
int Px(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

// Text with a blank before a non-negative number, as the labels write their numbers.
std::string Num(long v) { return vb::Str(static_cast<double>(v)); }

// The label is fitted to its text at once, because the plots place labels against the right and
// bottom edges from their new width and height.
void SetText(QLabel* l, const std::string& text) {
    l->setText(platform::ToQString(text));
    l->adjustSize();
}

void LabelColour(QLabel* l, bool onWhite) {
    l->setStyleSheet(onWhite ? "color: black; background: transparent;" : "color: white; background: transparent;");
}

platform::Font TitleFont() {
    platform::Font f;
    f.name = "Arial";
    f.size = 12;
    f.bold = true;
    return f;
}

platform::Font AxisFont() {
    platform::Font f;
    f.name = "Arial";
    f.size = 8;
    return f;
}

// The compass bearing as a mathematical angle (degrees counter-clockwise from east).
double MathToCompass(double bearing) { return 90.0 - bearing; }

// The answer is kept in the shared Words.MsgAnswer; nothing is returned.
void Box(const std::string& text, int style, const std::string& title) {
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(text, style, title);
}

// The lidar window's own boxes: kept for the run's log while nobody watches (timer, batch).
void Notice(const std::string& text, int style, const std::string& title) {
    if (Modes.unattended()) {
        Words.StoredError = title + ": " + text;
        Words.ErrorFlag = -1;
        LogCheck("VADRHI:Notice  " + title);
        return;
    }
    Box(text, style, title);
}

// The caption of recent item n: " n.  path".
std::string RecentCaption(int n, const std::string& path) { return " " + std::to_string(n) + ".  " + path; }

// A link the program installs; one that is missing is a wiring fault, never silence.
template <class F>
const F& Linked(const F& f, const char* name) {
    if (!f) throw std::logic_error(std::string("LidarLinks.") + name + " is not installed");
    return f;
}

// The folder is cut off first, so a dot in a folder name does not count: "maps.d/area" gives an
// empty text and "site.map.jpg" gives "JPG".
std::string UpperExtension(const std::string& name) {
    const std::string base = SplitPath(name).name;
    const std::size_t dot = base.rfind('.');
    return dot == std::string::npos ? std::string() : vb::UCase(base.substr(dot + 1));
}

// Runs `press` on a right-button press on the watched widget.
class RightPress : public QObject {
public:
    // The right press is used up here and does not reach the widget; every other event goes on as
    // usual.
    RightPress(QObject* parent, std::function<void()> press) : QObject(parent), press_(std::move(press)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            press_();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> press_;
};

}  // namespace

// The order is fixed: the menus and controls need Client, and BuildControls connects a button to
// mnuBatch, which BuildMenus creates.
VADRHI::VADRHI() : platform::Form(kLidarWindowName) {
    setWindowTitle(platform::ToQString(kLidarCaption));
    Client = new platform::SurfaceView(this);
    Client->setObjectName("Client");
    SetClientArea(Client, &Client->surface());
    BuildMenus();
    BuildControls();
}

// The shared drawing surface may still be one of this window's pictures. It is set to null before
// the child widgets go, so that no later drawing follows a pointer to a destroyed surface.
VADRHI::~VADRHI() {
    XWin.LidarWindowTF = 0;
    if (Draw.DrawSurface == &Client->surface() || Draw.DrawSurface == &VADpic->surface() ||
        Draw.DrawSurface == &RHIpic->surface() || Draw.DrawSurface == &VADpic2->surface() ||
        Draw.DrawSurface == &RHIpic2->surface() || Draw.DrawSurface == &RHI2pic->surface())
        Draw.DrawSurface = nullptr;
}

// Creates the menus first and connects the items afterwards. Each of these connections goes
// through the helper `on`, so a menu command chosen during a plot waits in the same way as a
// button does.
void VADRHI::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = platform::AddMenu(bar, "mnuFile", "&File");
    mnuClear = platform::AddItem(file, "mnuClear", "Clear Screen");
    mnuClear->setShortcut(QKeySequence("Ctrl+N"));
    mnuOpen = platform::AddItem(file, "mnuOpen", "&Open Scan");
    mnuAutoLoad = platform::AddItem(file, "mnuAutoLoad", "Auto-&Load this Scan");
    mnuAutoLoad->setCheckable(true);
    platform::AddItem(file, "mnuSep1", "-");
    mnuBatch = platform::AddItem(file, "mnuBatch", "&Batch && Timer Options");
    mnuBatch->setShortcut(QKeySequence("Ctrl+B"));
    platform::AddItem(file, "mnuSep2", "-");
    mnuImage = platform::AddItem(file, "mnuImage", "&Print Image...");
    mnuImage->setShortcut(QKeySequence("Ctrl+P"));
    mnuSaveImage = platform::AddItem(file, "mnuSaveImage", "Save Image to File...");
    mnuSaveImage->setShortcut(QKeySequence("Ctrl+I"));
    mnuCopyImage = platform::AddItem(file, "mnuCopyImage", "&Copy Image to Cliipboard");
    mnuCopyImage->setShortcut(QKeySequence("Ctrl+C"));
    // Item 0 of this array is the separator above the recent files. It stays hidden until
    // ShowRecentItems has files to put below it.
    mnuRecentFile = std::make_unique<platform::MenuArray>(file, "mnuRecentFile", "-");
    mnuRecentFile->item(0)->setVisible(false);
    platform::AddItem(file, "mnuSep3", "-");
    mnuExit = platform::AddItem(file, "mnuExit", "E&xit");

    QMenu* edit = platform::AddMenu(bar, "mnuEdit", "&Edit");
    mnuSource = platform::AddItem(edit, "mnuSource", "Edit &Source Data");
    mnuSource->setShortcut(QKeySequence("F4"));
    SNR = platform::AddBarCommand(bar, "SNR", "&SNR");

    QMenu* displays = platform::AddMenu(bar, "mnuDisplays", "&Displays");
    mnuSounding = platform::AddItem(displays, "mnuSounding", "Main Sounding Diagram");
    mnuSounding->setShortcut(QKeySequence("F5"));
    mnuCrossSection = platform::AddItem(displays, "mnuCrossSection", "Cross-Section Diagram");
    mnuCrossSection->setShortcut(QKeySequence("F6"));

    QMenu* options = platform::AddMenu(bar, "mnuOptions", "&Options");
    mnuProgram = platform::AddItem(options, "mnuProgram", "Program Options");
    mnuProgram->setShortcut(QKeySequence("F9"));
    mnuDopplerWhite = platform::AddItem(options, "mnuDopplerWhite", "Doppler Velocity Gradient - White Screen");
    mnuDopplerBlack = platform::AddItem(options, "mnuDopplerBlack", "Doppler Velocity Gradient - Black Screen");
    mnuBackWhite = platform::AddItem(options, "mnuBackWhite", "Backscatter Gradient - White Screen");
    mnuBackBlack = platform::AddItem(options, "mnuBackBlack", "Backscatter Gradient - Black Screen");

    QMenu* help = platform::AddMenu(bar, "mnuHelp", "&Help");
    mnuMain = platform::AddItem(help, "mnuMain", "&Main Menu");
    mnuContents = platform::AddItem(help, "mnuContents", "&Contents");
    mnuDiagHelp = platform::AddItem(help, "mnuDiagHelp", "Diagram Help");
    mnuSupport = platform::AddItem(help, "mnuSupport", "&Technical Support");
    mnuAbout = platform::AddItem(help, "mnuAbout", "&About VELT...");

    // Wraps the handler in Command, which delays it during a plot and turns a run-time error into
    // a message box.
    auto on = [this](QAction* a, std::function<void()> f) {
        connect(a, &QAction::triggered, this, [this, f] { Command(f); });
    };
    on(mnuClear, [this] { mnuClear_Click(); });
    on(mnuOpen, [this] { mnuOpen_Click(); });
    on(mnuAutoLoad, [this] { mnuAutoLoad_Click(); });
    on(mnuBatch, [this] {
        // The countdown stands still while the modal options window is open. That window answers
        // through ScratchFlag: -1 for Start, 0 for anything else.
        Timer1->stop();
        LidarBatch.ScratchFlag = 0;
        platform::Forms::Show(kLidarBatchOptionsName, true);
        if (LidarBatch.ScratchFlag != -1) return;
        // Timer processing chosen.
        TimerOn = -1;
        LidarBatch.ScratchFlag = 0;
        // The timer gives the ticks of the countdown only. The first load is made at once by
        // RunLidarBatch below, which also sets the time the countdown is measured from.
        Timer1->start();
        Text1->clear();
        Text1->show();
        Label6->show();
        RunLidarBatch();
        if (LidarSet.MapImage == -1) ShowMapOverlay();
        Command2->setEnabled(true);
    });
    on(mnuImage, [this] {
        if (!LidarPrint.PrintImage) throw HookMissing("LidarPrint.PrintImage");
        LidarPrint.PrintImage(*this);
    });
    on(mnuSaveImage, [this] {
        // The frame with the timer controls is taken out of the window for the capture, so that it
        // does not appear in the saved picture.
        SSFrame2->hide();
        SaveWindowImage(Snd.VELTNAME);
        SSFrame2->show();
    });
    on(mnuCopyImage, [this] {
        platform::SetProgramPointer(platform::kBusyPointer);
        platform::SetClipboardImage(Client->grab().toImage().convertToFormat(QImage::Format_RGB32));
        platform::SetProgramPointer(platform::kDefaultPointer);
        Box("Image has been saved to your ClipBoard", st::Information, "VELT");
    });
    on(mnuExit, [this] { Unload(platform::unloadmode::FormCode); });
    on(mnuSource, [] {
        // The scan's own file, in the lidar folder: a file of its name in the main data folder
        // may be another file altogether.
        platform::SetProgramPointer(platform::kBusyPointer);
        Linked(LidarLinks.EditSource, "EditSource")();
        Paths.DriveFileName = Sys.LidarDataFolder + Snd.VELTNAME;
        Words.MSG.clear();
        platform::SetProgramPointer(platform::kDefaultPointer);
    });
    on(SNR, [this] { ShowSnrThreshold(); });
    on(mnuSounding, [this] { mnuSounding_Click(); });
    on(mnuCrossSection, [this] { mnuCrossSection_Click(); });
    on(mnuProgram, [this] {
        // Called once before the options window with its answer ignored, and once after it: a
        // redraw request left over from earlier is thus not mistaken for one made in the window.
        const auto& redrawAsked = Linked(LidarLinks.TakeRedrawRequest, "TakeRedrawRequest");
        redrawAsked();
        platform::Forms::Show("Config", true);
        Draw.DrawSurface = &Client->surface();
        if (redrawAsked() && !Snd.VELTNAME.empty()) {
            Screen.ws = 1;
            if (!VADFile.empty()) VADgo("noload");
        }
        AutoLoadCaption();
    });
    on(mnuDopplerWhite, [this] { mnuGradient_Click(1); });
    on(mnuDopplerBlack, [this] { mnuGradient_Click(2); });
    on(mnuBackWhite, [this] { mnuGradient_Click(3); });
    on(mnuBackBlack, [this] { mnuGradient_Click(4); });
    on(mnuMain, [] { ShowHelp(1); });
    on(mnuContents, [] { ShowHelp(0); });
    on(mnuDiagHelp, [] { ShowHelp(3035); });
    on(mnuSupport, [] { ShowHelp(1080); });
    on(mnuAbout, [] { platform::Forms::Show("AboutVELT", true); });
}

void VADRHI::ShowSnrThreshold() {
    // The threshold dialog redraws the scans that are loaded, from memory.
    const bool vad = !VADFile.empty(), rhi = !RHIFile.empty();
    // The flags are copied when the dialog opens, so each redraw covers the scans that were loaded
    // at that moment.
    LidarSnrRedraw = [this, vad, rhi] {
        if (vad) VADgo("noload");
        if (rhi) RHIgo("noload");
    };
    platform::Forms::Show("ToolSNR", true);
    // The function holds a pointer to this window, so it is removed as soon as the modal dialog
    // has closed.
    LidarSnrRedraw = nullptr;
}

// Creates the controls and their connections. The pictures and frames get their places later, from
// Form_Load, because these depend on the screen; only the controls inside the frames are placed
// here.
void VADRHI::BuildControls() {
    auto picture = [this](const char* name) {
        auto* p = new platform::SurfaceView(Client);
        p->setObjectName(name);
        return p;
    };
    VADpic = picture("VADpic");
    RHIpic = picture("RHIpic");
    RHI2pic = picture("RHI2pic");
    Picture3 = picture("Picture3");
    Picture3->hide();
    // A right press on a scan picture opens the threshold dialog too, once a scan is shown.
    for (QWidget* p : {static_cast<QWidget*>(VADpic), static_cast<QWidget*>(RHIpic), static_cast<QWidget*>(Picture3)})
        p->installEventFilter(new RightPress(p, [this] {
            if (!Snd.VELTNAME.empty()) ShowSnrThreshold();
        }));
    auto label = [](QWidget* parent, const char* name, const char* text = "") {
        auto* l = new QLabel(platform::ToQString(text), parent);
        l->setObjectName(name);
        // The labels lie on top of the pictures. Letting mouse events through means that a right
        // press on a label still reaches the picture and opens the threshold dialog.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    lblSNR = label(VADpic, "lblSNR");
    lblELEV = label(VADpic, "lblELEV");
    lblMode = label(VADpic, "lblMode");
    lblRelative = label(VADpic, "lblRelative");
    lblNoDataV = label(VADpic, "lblNoDataV", kReduceSnr);
    lblNoDataV->hide();
    lblSNR2 = label(RHIpic, "lblSNR2");
    lblMode2 = label(RHIpic, "lblMode2");
    lblNoDataR = label(RHIpic, "lblNoDataR", kReduceSnr);
    lblNoDataR->hide();
    lblElevation = label(RHI2pic, "lblElevation");
    lblAZI1 = label(RHI2pic, "lblAZI1");
    lblAZI2 = label(RHI2pic, "lblAZI2");
    lblVAD1 = label(Client, "lblVAD1");
    lblVAD2 = label(Client, "lblVAD2");
    lblRHI1 = label(Client, "lblRHI1");
    lblRHI2 = label(Client, "lblRHI2");

    auto frame = [this](const char* name, const char* caption) {
        auto* f = new QGroupBox(platform::ToQString(caption), Client);
        f->setObjectName(name);
        return f;
    };
    auto option = [](QWidget* parent, const std::string& name, const char* caption) {
        auto* b = new QRadioButton(platform::ToQString(caption), parent);
        b->setObjectName(platform::ToQString(name));
        return b;
    };
    frmVAD = frame("frmVAD", " Display mode ");
    // Two radio buttons with the same parent frame exclude each other. In the pairs Option1 to
    // Option4, index 0 stands for scan relative, Doppler, white and knots, as ShowLidarSettings
    // and Option_Click expect.
    Option1 = {option(frmVAD, "Option1(0)", " Scan Relative"), option(frmVAD, "Option1(1)", " Ground Relative")};
    VADtools = frame("VADtools", "");
    VADpic2 = new platform::SurfaceView(VADtools);
    VADpic2->setObjectName("VADpic2");
    Frame1 = new QGroupBox(VADtools);
    Frame1->setObjectName("Frame1");
    Frame2 = new QGroupBox(VADtools);
    Frame2->setObjectName("Frame2");
    Frame3 = new QGroupBox(VADtools);
    Frame3->setObjectName("Frame3");
    RHIpic2 = new platform::SurfaceView(VADtools);
    RHIpic2->setObjectName("RHIpic2");
    Option2 = {option(Frame1, "Option2(0)", " Doppler Velocity"), option(Frame1, "Option2(1)", " Backscatter (Log B)")};
    Option3 = {option(Frame2, "Option3(0)", " White"), option(Frame2, "Option3(1)", " Black")};
    Option4 = {option(Frame3, "Option4(0)", " KTS"), option(Frame3, "Option4(1)", " M/S")};
    SSFrame1 = frame("SSFrame1", "");
    Check2 = new QCheckBox(" Auto-range", SSFrame1);
    Check2->setObjectName("Check2");
    Check3 = new QCheckBox(" Synchronize", SSFrame1);
    Check3->setObjectName("Check3");
    static const char* kRanges[] = {"10", "20", "30", "40", "50", "60"};
    for (int i = 0; i < 6; ++i) Option5[i] = option(SSFrame1, "Option5(" + std::to_string(i) + ")", kRanges[i]);
    wndTool = frame("wndTool", "Vertical Component");
    Check1 = new QCheckBox(" RHI  Wind Speed", wndTool);
    Check1->setObjectName("Check1");
    wndTool->hide();
    Frame4 = frame("Frame4", "");
    Check4 = new QCheckBox(" Map image", Frame4);
    Check4->setObjectName("Check4");
    Command3 = new QPushButton(" Map file", Frame4);
    Command3->setObjectName("Command3");
    hScroll1 = new QScrollBar(Qt::Horizontal, Client);
    hScroll1->setObjectName("hScroll1");
    // The position is the share of the map in the blended picture in per cent, the t of
    // BlendMapImage.
    hScroll1->setRange(0, 100);
    hScroll1->hide();
    SSFrame2 = frame("SSFrame2", "");
    Command1 = new QPushButton("Batch && Timer Options", SSFrame2);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(" Stop Timer", SSFrame2);
    Command2->setObjectName("Command2");
    Command2->setEnabled(false);
    Text1 = new QLineEdit(SSFrame2);
    Text1->setObjectName("Text1");
    Text1->hide();
    Label6 = new QLabel("seconds before next data update.", SSFrame2);
    Label6->setObjectName("Label6");
    Label6->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);

    // Buttons keep their places inside their frames (pixels).
    auto inFrame = [](QWidget* w, int x, int y, int width = 130, int height = 20) { w->setGeometry(x, y, width, height); };
    inFrame(Option1[0], 8, 18);
    inFrame(Option1[1], 8, 38);
    Frame1->resize(160, 64);
    Frame2->resize(90, 64);
    Frame3->resize(80, 64);
    for (int i = 0; i < 2; ++i) {
        inFrame(Option2[i], 6, 14 + 22 * i, 150);
        inFrame(Option3[i], 6, 14 + 22 * i, 80);
        inFrame(Option4[i], 6, 14 + 22 * i, 70);
    }
    inFrame(Check2, 8, 14, 110);
    inFrame(Check3, 8, 34, 110);
    // Three buttons to a row: button 4 goes to x = 120 + 44 = 164 and y = 14 + 20 = 34, the middle
    // of the second row.
    for (int i = 0; i < 6; ++i) inFrame(Option5[i], 120 + 44 * (i % 3), 14 + 20 * (i / 3), 44);
    // Below the frame's title.
    inFrame(Check1, 8, 17, 140);
    inFrame(Check4, 8, 14, 100);
    inFrame(Command3, 8, 36, 100, 22);
    inFrame(Command1, 8, 16, 160, 24);
    inFrame(Command2, 176, 16, 100, 24);
    inFrame(Text1, 8, 46, 40, 20);
    inFrame(Label6, 54, 46, 220, 20);

    // Pair g reports as group g + 1 to Option_Click, and the six speed ranges below report as
    // group 5. They use clicked, which a setChecked from code does not emit.
    for (int g = 0; g < 4; ++g) {
        auto& pair = g == 0 ? Option1 : g == 1 ? Option2 : g == 2 ? Option3 : Option4;
        for (int i = 0; i < 2; ++i)
            connect(pair[i], &QRadioButton::clicked, this, [this, g, i] { Command([=, this] { Option_Click(g + 1, i); }); });
    }
    for (int i = 0; i < 6; ++i)
        connect(Option5[i], &QRadioButton::clicked, this, [this, i] { Command([=, this] { Option_Click(5, i); }); });
    // The number passed to Check_Click follows the order of this list: 1 for the RHI wind speed, 2
    // for auto-range, 3 for synchronize.
    int box = 1;
    for (QCheckBox* c : {Check1, Check2, Check3}) {
        connect(c, &QCheckBox::clicked, this, [this, box] { Command([=, this] { Check_Click(box); }); });
        ++box;
    }
    connect(Check4, &QCheckBox::clicked, this, [this] { Command([this] { Check4_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command([this] { Command3_Click(); }); });
    // The button triggers the menu item, so both ways share one handler and its wait during a
    // plot.
    connect(Command1, &QPushButton::clicked, mnuBatch, &QAction::trigger);
    connect(Command2, &QPushButton::clicked, this, [this] { Command([this] { Command2_Click(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] {
        // A tick that comes during a plot is dropped: the next one follows a second later.
        if (!Plotting()) Timer1_Timer();
    });
    connect(hScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        // Both snapshots exist only once ShowMapOverlay has run; a move of the bar before that has
        // nothing to blend.
        if (Picture1 && Picture2) BlendMapImage(*Picture1, *Picture2, v);
    });
}

// Runs a user command, or queues it while a plot is under way; PlotVAD and PlotRHI run the queue,
// in its order, when they have ended. Run-time errors end in a notice here. Other exceptions, such
// as the std::logic_error of Linked, go on to the caller.
void VADRHI::Command(const std::function<void()>& f) {
    if (Plotting()) {
        // The drawing walks the scan arrays: what would change them waits until it has ended.
        waiting_.push_back(f);
        return;
    }
    try {
        f();
    } catch (const vb::RuntimeError& e) {
        Notice(vb::ErrorDescription(e.number()), st::Exclamation, "VELT");
    }
}

// Takes twips and places the widget in pixels. A width or height that would round to 0 becomes 1,
// so the widget keeps a real area.
void VADRHI::Place(QWidget* w, long left, long top, long width, long height) {
    w->setGeometry(Px(static_cast<double>(left)), Px(static_cast<double>(top)), std::max(Px(static_cast<double>(width)), 1),
                   std::max(Px(static_cast<double>(height)), 1));
}

// All three pictures take the PPI/VAD background, while the RHI labels follow the RHI setting.
// Option_Click writes both settings together, so that the label colour suits the picture.
void VADRHI::SetBackgrounds() {
    const long back = LidarSet.VADbackColor == "White" ? ResolveColor(kWhite) : ResolveColor(kBlack);
    for (platform::SurfaceView* p : {VADpic, RHIpic, RHI2pic}) p->surface().SetBackColor(back);
    const bool white = LidarSet.VADbackColor == "White";
    for (QLabel* l : {lblSNR, lblELEV, lblMode, lblRelative, lblNoDataV}) LabelColour(l, white);
    for (QLabel* l : {lblSNR2, lblMode2, lblNoDataR, lblElevation, lblAZI1, lblAZI2})
        LabelColour(l, LidarSet.RHIbackColor == "White");
}

// Sets the window up in a fixed order: settings, sizes from the screen, placing of the pictures,
// then the two scale methods and the layout, which read the placed pictures back. LoadingFlag is
// -1 throughout, which makes Option_Click and Check_Click return at once.
void VADRHI::Form_Load() {
    WHATFORM(name());
    // While this window is loaded the section window, when it opens, takes its place.
    XWin.LidarWindowTF = -1;
    Words.MSG = "VADRHI";
    LoadingFlag = -1;
    VADFile.clear();
    RHIFile.clear();
    Draw.DrawSurface = &Client->surface();
    wndTool->hide();
    if (Start.PrinterName == "none") mnuImage->setEnabled(false);
    FormColor = platform::RGB(212, 208, 199);
    Client->surface().SetBackColor(FormColor);
    GetLidarSettings();
    ShowLidarSettings();
    SetBackgrounds();
    Modes.LidarWindowOpen = -1;
    // The drawing primitives take an aspect of 0 as a circle while the window is open.
    Modes.LidarMode = -1;
    // Kept so that closing the window, or leaving it for the sounding or section window, gives the
    // program its former view scale back.
    ViewScaleSaved = Screen.ws;
    Screen.ws = 1;
    platform::SetProgramPointer(platform::kDefaultPointer);
    // Sizes in twips of the screen measured at start-up.
    ScreenW = std::lround(static_cast<double>(Screen.Resolution) * TwipsPerPixel());
    ScreenH = std::lround(768.0 * Screen.HeightRatio * TwipsPerPixel());
    const float W = static_cast<float>(ScreenW);
    constexpr float a = -3.7676022E-10f, b = 2.4739584E-05f, c = -3.2092384E-17f;
    // The share of the screen width that one picture takes, as a quadratic in that width. For
    // 28800 twips the terms are about -0.3125 + 0.7125 = 0.4, so the picture is about 11520 twips
    // or 768 pixels wide.
    SizeFactor = a * W * W + (b * W + c);
    VADWidth = VADHeight = vb::CLng(W * SizeFactor);
    RHIWidth = VADWidth;
    // Half as high as wide, because the RHI picture shows the half circle above the ground.
    RHIHeight = vb::CLng(static_cast<double>(RHIWidth) / 2.0);
    Place(VADpic, 800, 500, VADWidth, VADHeight);
    Place(RHIpic, ScreenW - RHIWidth - 1000, 500, RHIWidth, RHIHeight);
    // A strip of 600 twips directly below the RHI picture. It carries the elevation and azimuth
    // labels, and its lower edge becomes RHIBottom.
    Place(RHI2pic, ScreenW - RHIWidth - 1000, 500 + RHIHeight, RHIWidth, 600);
    resize(Px(static_cast<double>(ScreenW)), Px(500.0 + static_cast<double>(VADHeight) + 5200) + menuBar()->sizeHint().height());
    // Laid out for the whole screen, the window with its frame would reach past its bottom edge
    // (the panels keep their places; the window only ends higher).
    platform::KeepWithinScreen(*this);
    // Both scale methods store the edges of the placed pictures, and LayoutLidarWindow computes
    // every other position from them, so it has to come last.
    ScaleVADPicture();
    ScaleRHIPicture();
    LayoutLidarWindow();
    ShowRecentItems(GetRecentFilesV());
    LoadingFlag = 0;
    // The DOPPLER command line: the first activation renders its scans, also where no window
    // system activates a window nobody sees.
    if (Start.BatchSectionFile == -1) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// Does its work on the first activation only; Activated makes later ones return. It closes the
// sounding windows and then either renders the scans of the command line or auto-loads the saved
// ones.
void VADRHI::Form_Activate() {
    if (Activated == -1) return;
    Activated = -1;
    // Framed now: the real title bar and borders are known.
    platform::KeepWithinScreen(*this);
    for (const char* name : {"VELTWIN", "Sounding"}) {
        if (!platform::Forms::IsLoaded(name)) continue;
        Words.MSG = "VADRHI";  // a hand-over: the window closes without its shutdown
        platform::Forms::Unload(name);
    }
    Words.MSG = "VADRHI";
    Screen.ws = 1;
    // The command-line run takes the place of the auto-load: BatchRoad sees to loading, pictures
    // and ending by itself.
    if (Start.BatchSectionFile == -1) {
        BatchRoad();
        return;
    }
    Command2->setEnabled(TimerOn == -1);
    AutoLoad();
    // Setting the box from code runs no click handler, so the overlay is started separately on the
    // next line.
    Check4->setChecked(LidarSet.MapImage == -1);
    if (LidarSet.MapImage == -1) ShowMapOverlay();
}

// Puts the shared modes and the view scale back first, since that is needed however the window
// closes. A hand-over to another window then returns early; a plain close ends the program.
void VADRHI::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    WHATFORM(name());
    Modes.LidarWindowOpen = 0;
    Modes.LidarMode = 0;
    Screen.ws = static_cast<float>(ViewScaleSaved);
    if (Words.OtherMSG == "unloader" || Words.MSG == "handover") return;
    // Another window takes over (the section window loading its own data).
    if (Linked(LidarLinks.TakeWindowSwitch, "TakeWindowSwitch")()) return;
    Linked(LidarLinks.EndProgram, "EndProgram")();
}

// ---- Settings ---------------------------------------------------------------------------

void VADRHI::ShowLidarSettings() {
    // The old value is put back at the end instead of 0, because Form_Load calls this while its
    // own loading is still going on.
    const int16_t kept = LoadingFlag;
    LoadingFlag = -1;
    const LidarSettings& s = LidarSet;
    Option2[s.VADdataType == "Dopp" ? 0 : 1]->setChecked(true);
    Option1[s.VADmode == "Scan" ? 0 : 1]->setChecked(true);
    Option3[s.VADbackColor == "White" ? 0 : 1]->setChecked(true);
    Option4[s.SpeedUnit == "KNOTS" ? 0 : 1]->setChecked(true);
    Check1->setChecked(s.RHIwindSpeed != 0);
    Check2->setChecked(s.AutoRange != 0);
    Check3->setChecked(s.Synchronize != 0);
    // Sharing one colour range between the pictures has a meaning only when the range is computed,
    // so this box depends on auto-range.
    Check3->setEnabled(s.AutoRange != 0);
    const int scale = s.DopplerScale;
    // Scales of 10 to 50 in steps of ten pick their own button, so 30 gives button 2. Any other
    // value falls to the last button, 60.
    Option5[scale >= 10 && scale <= 50 && scale % 10 == 0 ? scale / 10 - 1 : 5]->setChecked(true);
    for (QRadioButton* b : Option5) b->setEnabled(s.AutoRange == 0);
    LoadingFlag = kept;
}

// Stores the choice, redraws what depends on it and saves the settings. Groups 1 to 3 also lock
// the other button of the pair during the redraw. The early returns stand before the release
// object, so a refused click does not free a button that another click holds.
void VADRHI::Option_Click(int group, int index) {
    if (LoadingFlag == -1) return;
    LidarSettings& s = LidarSet;
    if (group <= 3 && OptionBusy == -1) return;
    // While the option redraws, the other button of its pair cannot be clicked; both come back
    // when it has ended, also when the redraw has raised an error.
    struct Release {
        VADRHI* w;
        ~Release() { w->ReleaseOption(); }
    } release{this};
    if (group <= 3) {
        const auto& pair = group == 1 ? Option1 : group == 2 ? Option2 : Option3;
        heldOption_ = pair[index == 1 ? 0 : 1];
        heldOption_->setEnabled(false);
    }
    switch (group) {
        case 1:
            OptionBusy = -1;
            s.VADmode = index == 1 ? "Ground" : "Scan";
            // The choice between scan and ground relative affects the PPI/VAD picture alone; the
            // RHI is set to "Scan" in both cases.
            s.RHImode = "Scan";
            if (!VADFile.empty()) VADgo("noload");
            break;
        case 2:
            s.VADdataType = index == 1 ? "Back" : "Dopp";
            // Both pictures show the same kind of data, and DrawScanColorBar relies on that.
            s.RHIdataType = s.VADdataType;
            RedrawScans();
            break;
        case 3:
            s.VADbackColor = index == 1 ? "Black" : "White";
            s.RHIbackColor = s.VADbackColor;
            SetBackgrounds();
            RedrawScans();
            break;
        case 4:
            s.SpeedUnit = index == 1 ? "M/S" : "KNOTS";
            if (!RHIFile.empty()) PlotDBS("RHI");
            else if (!VADFile.empty()) PlotDBS("VAD");
            RedrawScans();
            break;
        case 5:
            // Button 2 gives 10 * 3 = 30; an index outside 0 to 5 would give 60.
            s.DopplerScale = static_cast<int16_t>(index >= 0 && index <= 5 ? 10 * (index + 1) : 60);
            RedrawScans();
            break;
        default:
            return;
    }
    SaveLidarSettings();
}

// The plots call this with what the loaded data offer. If Option_Click holds the backscatter
// button at that moment, it stays disabled, and ReleaseOption applies the remembered permission
// later.
void VADRHI::AllowBackscatter(bool allowed) {
    backscatterAllowed_ = allowed;
    Option2[1]->setEnabled(allowed && heldOption_ != Option2[1]);
}

// Called when the release object in Option_Click goes out of scope. Without a held button, as for
// groups 4 and 5, only the busy flag is reset.
void VADRHI::ReleaseOption() {
    if (heldOption_ != nullptr) {
        heldOption_ = nullptr;
        for (QRadioButton* b : {Option1[0], Option1[1], Option2[0], Option3[0], Option3[1]}) b->setEnabled(true);
        // A scan without backscatter keeps its backscatter button disabled.
        Option2[1]->setEnabled(backscatterAllowed_);
    }
    OptionBusy = 0;
}

void VADRHI::Check_Click(int box) {
    if (LoadingFlag == -1) return;
    LidarSettings& s = LidarSet;
    switch (box) {
        case 1:
            s.RHIwindSpeed = Check1->isChecked() ? -1 : 0;
            // The vertical wind belongs to the column, so the column is redrawn and the pictures
            // are left alone.
            if (!RHIFile.empty()) PlotDBS("RHI");
            break;
        case 2:
            s.AutoRange = Check2->isChecked() ? -1 : 0;
            Check3->setEnabled(s.AutoRange != 0);
            // A fixed speed range counts only without auto-range, so its buttons are enabled the
            // other way round.
            for (QRadioButton* b : Option5) b->setEnabled(s.AutoRange == 0);
            RedrawScans();
            break;
        case 3:
            s.Synchronize = Check3->isChecked() ? -1 : 0;
            RedrawScans();
            break;
        default:
            return;
    }
    SaveLidarSettings();
}

// Entries run from 1 to 4, which is why the titles begin with an empty one. The editor gets title
// and file through GradientCall and answers in the same F_s; an empty answer keeps the former
// file.
void VADRHI::mnuGradient_Click(int entry) {
    static const char* kTitles[] = {"", "Doppler Velocity - White Screen", "Doppler Velocity - Black Screen",
                                    "Backscatter - White Screen", "Backscatter - Black Screen"};
    GradientCall.A_s = kTitles[entry];
    GradientCall.F_s = LidarSet.GradientFiles(entry);
    if (!ShowGradientEditor) throw HookMissing("ShowGradientEditor");
    ShowGradientEditor();
    if (!GradientCall.F_s.empty()) LidarSet.GradientFiles(entry) = GradientCall.F_s;
    SaveLidarSettings();
    Draw.DrawSurface = &Client->surface();
    RedrawScans();
}

// ---- Scales and layout ------------------------------------------------------------------

void VADRHI::ScaleVADPicture() {
    const VadScale v = ScaleForVAD(!VADFile.empty(), VADMaxRange);
    RangeUnit = v.unit;
    VADScale = v.scale;
    platform::Surface& s = VADpic->surface();
    // The origin is the centre and y grows upwards. Width and height are then set as positive
    // numbers, which PixelX and PixelY divide by.
    s.Scale(-VADScale, VADScale, VADScale, -VADScale);
    s.SetScaleWidth(2.0 * VADScale);
    s.SetScaleHeight(2.0 * VADScale);
    // The edges are read back from the pixel geometry, not taken from the requested twips, so that
    // axes drawn on the window meet the picture after rounding.
    const QRect g = VADpic->geometry();
    VADLeft = std::lround(g.x() * TwipsPerPixel());
    VADTop = std::lround(g.y() * TwipsPerPixel());
    VADPicWidth = std::lround(g.width() * TwipsPerPixel());
    VADPicHeight = std::lround(g.height() * TwipsPerPixel());
    VADBottom = VADTop + VADPicHeight;
    VADRight = VADPicWidth + VADLeft;
    lblNoDataV->hide();
    // Ground relative turns the distance along the beam into the distance over the ground. At an
    // elevation of 60 degrees the factor is 0.5, so a gate at 2000 m is drawn at 1000 m.
    VADCosEl = !VADFile.empty() && LidarSet.VADmode != "Scan" ? static_cast<float>(std::cos(VADElev / kDegPerRad)) : 1.0f;
    // Picture3 shows the blended map in place of the scan, so it has to cover exactly the same
    // area.
    Picture3->setGeometry(VADpic->geometry());
}

// The RHI counterpart of ScaleVADPicture: x runs from -RHIScale to RHIScale, and heights run from
// 0 at the bottom edge to RHIScale at the top.
void VADRHI::ScaleRHIPicture() {
    RHIScale = ScaleForRHI(!RHIFile.empty(), RHIMaxRange);
    platform::Surface& s = RHIpic->surface();
    s.Scale(-RHIScale, RHIScale, RHIScale, 0);
    s.SetScaleWidth(2.0 * RHIScale);
    s.SetScaleHeight(RHIScale);
    const QRect g = RHIpic->geometry();
    RHILeft = std::lround(g.x() * TwipsPerPixel());
    RHITop = std::lround(g.y() * TwipsPerPixel());
    RHIPicWidth = std::lround(g.width() * TwipsPerPixel());
    RHIPicHeight = std::lround(g.height() * TwipsPerPixel());
    RHIRight = RHILeft + RHIPicWidth;
    const QRect g2 = RHI2pic->geometry();
    // This is the lower edge of the label strip, not of the picture. The ground line of the
    // picture lies at RHITop + RHIPicHeight.
    RHIBottom = std::lround((g2.y() + g2.height()) * TwipsPerPixel());
    lblNoDataR->hide();
    // The table of ray elevations is tested before it is read, since it may not hold a first ray;
    // the factor is then 1.
    RHICosEl = !RHIFile.empty() && LidarSet.RHImode != "Scan" && Lidar.RayEL.allocated() && Lidar.RayEL.ubound() >= 1
                   ? static_cast<float>(std::cos(Lidar.RayEL(1) / kDegPerRad))
                   : 1.0f;
}

// Places the frames from the edges that the two scale methods stored, then empties the labels and
// wipes the window surface around the pictures. Both scale methods have to run before it.
void VADRHI::LayoutLidarWindow() {
    Place(frmVAD, VADLeft, VADBottom + 1400, 2200, 1000);
    Place(Frame4, VADLeft + 2200 + 50, VADBottom + 1400, 1800, 1000);
    Place(hScroll1, VADLeft + 4050 + 50, VADBottom + 1400 + 125, 1800, 250);
    // The tools frame: the sketch, the three option frames, the RHI sketch.
    const int sketch = 64;
    // Pixels here, unlike the twips around it. With a sketch of 64 the frames begin at 72, 229 and
    // 316, the RHI sketch at 394, and the tools frame becomes 462 wide and 84 high.
    VADpic2->setGeometry(4, 10, sketch, sketch);
    Frame1->move(4 + sketch + 4, 10);
    Frame2->move(Frame1->x() + Frame1->width() - 3, 10);
    Frame3->move(Frame2->x() + Frame2->width() - 3, 10);
    RHIpic2->setGeometry(Frame3->x() + Frame3->width() - 2, 10, sketch, sketch);
    VADtools->resize(RHIpic2->x() + sketch + 4, sketch + 20);
    const long toolsWidth = std::lround(VADtools->width() * TwipsPerPixel());
    // Centred under the RHI picture, but inside the window on a small screen.
    const long toolsLeft0 = std::min(RHILeft + (RHIPicWidth - toolsWidth) / 2, ScreenW - toolsWidth - 150);
    Place(VADtools, toolsLeft0, RHIBottom + 2000, toolsWidth, std::lround(VADtools->height() * TwipsPerPixel()));
    VADpic2->surface().Cls();
    RHIpic2->surface().Cls();
    Place(wndTool, VADRight + 900, VADBottom + 900, 2400, 600);
    // Read back after the placing, so that the two frames below line up with the tools frame as it
    // really stands.
    const long toolsLeft = std::lround(VADtools->x() * TwipsPerPixel());
    Place(SSFrame1, toolsLeft, RHITop + RHIPicHeight + 4700, 4200, 800);
    Place(SSFrame2, toolsLeft, RHITop + RHIPicHeight + 4700 + 1400, 4400, 1100);
    for (QLabel* l : {lblVAD1, lblVAD2, lblRHI1, lblRHI2, lblSNR, lblELEV, lblMode, lblRelative, lblSNR2, lblAZI1,
                      lblAZI2, lblMode2, lblElevation})
        l->clear();
    Draw.DrawSurface = &Client->surface();
    platform::Surface& w = Client->surface();
    w.SetScaleMode(platform::scale::Twips);
    // A last argument of 2 draws a filled box; with the negated form colour it erases the area.
    // The second box does the same around the RHI picture.
    Lines(0, 0, static_cast<double>(VADRight) + 3500, 1.5 * static_cast<double>(VADBottom), -FormColor, 2);
    Lines(static_cast<double>(RHILeft) - 500, 0, static_cast<double>(RHIRight) + 1500, 1.2 * static_cast<double>(RHIBottom),
          -FormColor, 2);
    Picture3->hide();
    VADpic->show();
}

// Converts an x of the current drawing surface to pixels, so DrawSurface must already be the
// picture. The factor 0.996 keeps the outermost point inside: with a width of 768 pixels the right
// edge comes out at 764.9.
float VADRHI::PixelX(double x) {
    const platform::Surface& s = *Draw.DrawSurface;
    return static_cast<float>((x + s.ScaleWidth() / 2) * s.PixelWidth() / s.ScaleWidth() * 0.996);
}

// y grows upwards in the scan and downwards in pixels, hence the subtraction: the highest value
// gives pixel 0.
float VADRHI::PixelY(double y) {
    const platform::Surface& s = *Draw.DrawSurface;
    return static_cast<float>((s.ScaleHeight() / 2 - y) * s.PixelHeight() / s.ScaleHeight() * 0.996);
}

// Expects half the real height, which PlotRHI passes. For a scale height of 2000 on 400 pixels, a
// gate at 1000 m comes as 500 and gives 400 / 1000 * 500 * 0.996 = 199.2, about the middle; a
// height of 0 gives the bottom.
float VADRHI::RHIYToDevice(double y) {
    const platform::Surface& s = *Draw.DrawSurface;
    return static_cast<float>(s.PixelHeight() / (s.ScaleHeight() / 2) * (s.ScaleHeight() / 2 - y) * 0.996);
}

// Makes the colours for one picture current. CellColour reads a single shared colour table, so
// this has to run before each plot, as the PPI/VAD and RHI settings may name different gradients.
void VADRHI::SelectScanGradient(const std::string& which) {
    const LidarSettings& s = LidarSet;
    const int16_t index = which == "VAD" ? ScanGradientIndex(s.VADdataType, s.VADbackColor)
                                         : ScanGradientIndex(s.RHIdataType, s.RHIbackColor);
    auto& items = Gradient.GradientItems;
    // The list is extended only when it is too short, and with its contents kept, because it is
    // shared with the other gradients of the program.
    if (!items.allocated() || items.ubound() < index) items.redimPreserve(index);
    items(index) = s.GradientFiles(index);
    ColorBarSet("thermo", index, Modes.unattended());
}

// ---- Routing and views ------------------------------------------------------------------

void VADRHI::OpenLidarScan(int flag) {
    WHATSUB("OpenLidarScan");
    platform::SetProgramPointer(platform::kBusyPointer);
    scanShown_ = false;
    if (flag == 0) {
        Paths.DriveFileName = Sys.LidarDataFolder + Snd.VELTNAME;
        Paths.DataFileName = Snd.VELTNAME;
    }
    if (Paths.DataFileName.empty()) {
        platform::SetProgramPointer(platform::kDefaultPointer);
        return;
    }
    // The file's kind: the lidar readers' test first, then the load's cascade for the words it
    // knows of other lidar formats.
    std::string form;
    // A file that cannot be read gives no kind here; the general recognition below then decides.
    try {
        form = HaloKindOf(frame::FileLines(Paths.DriveFileName));
    } catch (const vb::RuntimeError&) {
        form.clear();
    }
    if (form.empty()) form = RecogniseFile(Paths.DriveFileName).dataForm;
    const bool vad = form == "HALO/VAD", rhi = form == "HALO/RHI";
    const bool leosphere = vb::Left(form, 10) == "Leosphere/" &&
                           (form == "Leosphere/PPI" || form == "Leosphere/PPI.csv" || form == "Leosphere/RHI.csv" ||
                            form == "Leosphere/DBS.csv" || form == "Leosphere/DBS_Winds_XY");
    if (!vad && !rhi) {
        if (leosphere) {
            // No reader of these scans: refused by their word, never drawn from another scan.
            Snd.DataForm_s = form;
            RefuseFormat(form);
        } else if (TimerOn == -1 && Timer1->isActive()) {
            Snd.VELTNAME.clear();
        } else {
            Notice("File:  " + Snd.VELTNAME + std::string(vb::CrLf2) +
                       "This PPI/VAD & RHI Display screen only processes data which creates PPI/VAD & RHI displays." +
                       std::string(vb::CrLf2) + "Use the DISPLAYS Menu to select Sounding diagram to process this data.",
                   st::Information, "Use a different display method");
        }
        platform::SetProgramPointer(platform::kDefaultPointer);
        return;
    }
    Snd.DataForm_s = form;
    MakeRecentFilesV();
    // The check mark belonged to the scan shown before. AutoLoad sets it again after its own
    // loads.
    mnuAutoLoad->setChecked(false);
    Index.NumVelts = 1;
    const bool ok = LoadHALO();
    scanShown_ = ok;
    if (ok) {
        if (vad) {
            // The name is set only after a successful load, because a non-empty VADFile means a
            // loaded scan everywhere in this window. It has to come before VADgo, whose scaling
            // tests it.
            VADFile = Snd.VELTNAME;
            VADInfo = Snd.VELTINFO;
            VADgo("");
        } else {
            RHIFile = Snd.VELTNAME;
            RHIInfo = Snd.VELTINFO;
            RHIgo("");
        }
    }
    AutoLoadCaption();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// Any word but "noload" takes the freshly loaded data over; "noload" redraws from the window's
// copies. The copies are needed because the next load, which may be an RHI scan, fills the same
// Lidar arrays.
void VADRHI::VADgo(const std::string& word) {
    if (word != "noload") {
        const LidarScanData& s = Lidar;
        VADRays = s.NumRays;
        VADGates = s.NumGates;
        VADvel = s.VVEL;
        VADlogb = s.LidarBack;
        VADsnr = s.LidarSNR;
        VADhgt = Snd.HGT;
        VADmeasure = Snd.SNRWord.empty() ? std::string("SNR") : Snd.SNRWord;
        VADaz.redim(VADRays);
        for (long i = 1; i <= VADRays; ++i) VADaz(i) = vb::CInt(s.RayAZ(i));
        // Element 0 of these tables does not belong to a ray or gate: it gives the azimuth step
        // here and the greatest range two lines on. Rays and gates count from 1.
        VADElev = VADRays >= 1 ? vb::CInt(s.RayEL(1)) : 0;
        VADAzStep = vb::CInt(s.RayAZ(0));
        VADMaxRange = VADhgt.allocated() ? VADhgt(0) : 0;
        // The wind profile of the scan for the column; its barbs follow the first ray's quality.
        ProfileGates = VADGates;
        ProfileRanges = VADhgt;
        ProfileQuality.redim(VADGates);
        // Only the first ray's quality is kept; PlotDBS uses it to decide which heights of the
        // profile get a wind symbol.
        for (long k = 1; k <= VADGates; ++k) ProfileQuality(k) = VADsnr(1, k);
    }
    ScaleVADPicture();
    int16_t half = 0;
    PlotVAD(half);
}

// The RHI counterpart of VADgo, with its own copies, so both scans can stay on the screen
// together.
void VADRHI::RHIgo(const std::string& word) {
    if (word != "noload") {
        const LidarScanData& s = Lidar;
        RHIRays = s.NumRays;
        RHIGates = s.NumGates;
        RHIvel = s.VVEL;
        RHIlogb = s.LidarBack;
        RHIsnr = s.LidarSNR;
        RHIhgt = Snd.HGT;
        RHImeasure = Snd.SNRWord.empty() ? std::string("SNR") : Snd.SNRWord;
        // For an RHI scan the elements 0 hold the first elevation and the elevation step, from
        // which PlotRHI computes the angle of each ray.
        RHIElev1 = vb::CInt(s.RayEL(0));
        RHIElevStep = vb::CInt(s.RayAZ(0));
        const AzimuthPair p = RHIAzimuthPair(RHIRays >= 1 ? vb::CInt(s.RayAZ(1)) : 0);
        RHIAz1 = p.az1;
        RHIAz2 = p.az2;
        RHIMaxRange = RHIhgt.allocated() ? RHIhgt(0) : 0;
    }
    ScaleRHIPicture();
    // A single RHI plot has no range of a PPI/VAD picture to take over; 0 tells PlotRHI so.
    PlotRHI(0);
}

// Redraws the loaded scans without reading a file. The PPI/VAD comes first because its half range
// goes into the RHI plot; without a PPI/VAD scan it stays 0.
void VADRHI::RedrawScans() {
    int16_t half = 0;
    if (!VADFile.empty()) {
        ScaleVADPicture();
        PlotVAD(half);
    }
    if (!RHIFile.empty()) {
        ScaleRHIPicture();
        // The RHI may take the colour range the PPI/VAD picture has just used.
        PlotRHI(half);
    }
}

// ---- The PPI/VAD picture ----------------------------------------------------------------

namespace {

// The quality test of a cell: a signal-to-noise measure passes at or above the threshold, any
// other measure at or below it.
bool Passes(const std::string& measure, float value) {
    return measure == "SNR" ? value >= Snr.SNRvalue : value <= Snr.SNRvalue;
}

// The minus sign marks the value as an RGB colour for the drawing calls, as opposed to a palette
// number.
long CellColour(long index) { return -static_cast<long>(Gradient.GradientColors(index)); }

// Counts the plots under way for as long as it exists, and counts down on an exception too, so a
// failed plot does not leave the commands waiting for good.
struct PlotGuard {
    int& depth;
    explicit PlotGuard(int& d) : depth(d) { ++depth; }
    ~PlotGuard() { --depth; }
};

}  // namespace

// Draws the scan cell by cell, then its labels, title, axes, sketch, colour bar and the wind
// column. halfRange is an output: it returns the colour range used, which RedrawScans passes on to
// the RHI.
void VADRHI::PlotVAD(int16_t& halfRange) {
    WHATSUB("PlotVAD");
    {
        // The braces around the plot end the guard before the queue is run at the bottom. Inside
        // them Plotting() would still be true and Command would only queue everything again.
        PlotGuard guard(plotting_);
        VADpic->show();
        Picture3->hide();
        AllowBackscatter(Lidar.BackFlag == -1 || Snd.BackscatterFlag == -1);
        SelectScanGradient("VAD");
        const LidarSettings& set = LidarSet;
        const bool doppler = set.VADdataType == "Dopp";
        halfRange = ColourHalfRange(doppler ? VADvel : VADlogb, VADRays, VADGates, doppler, set.AutoRange == -1,
                                    set.DopplerScale);
        const long steps = 1000;
        platform::Surface& pic = VADpic->surface();
        Draw.DrawSurface = &pic;
        Draw.PolyPoints.redim(4);
        // The heights are in metres. When the picture is scaled in kilometres they are divided by
        // 1000 to fit.
        const double divisor = RangeUnit == "m" ? 1.0 : 1000.0;
        pic.Cls();
        for (QLabel* l : {lblSNR, lblELEV, lblMode, lblRelative}) l->clear();
        bool drawn = false;
        const bool ms = set.SpeedUnit == "M/S";
        for (long i = 1; i <= VADRays; ++i) {
            // Each ray centred on its own azimuth.
            const double a = VADaz(i);
            const double step = VADAzStep;
            double from = a, to = a + 1;
            // A ray is filled with wedges of one degree. A step of 10 at azimuth 90 gives j = 85
            // to 94, which covers 84.5 to 94.5 degrees.
            if (step > 1) {
                from = a - step / 2;
                to = a + step / 2 - 1;
            }
            for (double j = from; j <= to; j += 1) {
                const double t1 = MathToCompass(j - 0.5) / kDegPerRad, t2 = MathToCompass(j + 0.5) / kDegPerRad;
                // The first cell starts at the centre, where its two inner corners are one point,
                // so it is a triangle.
                platform::PixelPoint p1{vb::CInt(PixelX(0)), vb::CInt(PixelY(0))}, p2 = p1;
                for (long k = 1; k <= VADGates; ++k) {
                    const double d = VADhgt(k) * VADCosEl / divisor;
                    const platform::PixelPoint p3{vb::CInt(PixelX(d * std::cos(t2))), vb::CInt(PixelY(d * std::sin(t2)))};
                    const platform::PixelPoint p4{vb::CInt(PixelX(d * std::cos(t1))), vb::CInt(PixelY(d * std::sin(t1)))};
                    // A cell that fails the threshold is not painted and shows the background.
                    if (Passes(VADmeasure, VADsnr(i, k))) {
                        // Speeds are stored in knots and converted only for the colour, so the
                        // cells agree with the colour bar in the chosen unit.
                        const double v = doppler ? VADvel(i, k) * (ms ? kKnotsToMetresPerSecond : 1.0) : VADlogb(i, k);
                        Draw.PolyPoints(1) = p1;
                        Draw.PolyPoints(2) = p2;
                        Draw.PolyPoints(3) = p3;
                        Draw.PolyPoints(4) = p4;
                        FillPolygon(4, CellColour(ColourIndex(v, halfRange, steps)), pic);
                        drawn = true;
                    }
                    // The outer corners become the inner ones of the next cell. This happens for
                    // unpainted cells as well, as otherwise the next painted cell would stretch
                    // back over the gap.
                    p1 = p4;
                    p2 = p3;
                }
                // The scan appears sector by sector; no other event runs meanwhile.
                VADpic->repaint();
            }
        }
        const bool white = set.VADbackColor == "White";
        for (QLabel* l : {lblSNR, lblELEV, lblMode, lblRelative, lblNoDataV}) LabelColour(l, white);
        // No cell passed the threshold: the note in the middle says so instead of leaving an empty
        // picture.
        if (!drawn) {
            lblNoDataV->adjustSize();
            lblNoDataV->move((VADpic->width() - lblNoDataV->width()) / 2, (VADpic->height() - lblNoDataV->height()) / 2);
            lblNoDataV->show();
        }
        // Only now, since PixelX and PixelY needed the scan's own coordinates until here.
        pic.SetScaleMode(platform::scale::Twips);
        SetText(lblMode, doppler ? "Doppler Velocity" : "Backscatter (Log B)");
        lblMode->move(Px(100), Px(50));
        SetText(lblRelative, set.VADmode + " Relative");
        lblRelative->move(Px(100), VADpic->height() - lblRelative->height());
        SetText(lblSNR, VADmeasure + ": " + vb::Format(Snr.SNRvalue, "0.000"));
        lblSNR->move(VADpic->width() - lblSNR->width() - Px(100), Px(50));
        SetText(lblELEV, "Elevation:" + Num(VADElev) + kDegree);
        lblELEV->move(VADpic->width() - lblELEV->width() - Px(100), VADpic->height() - lblELEV->height());

        // The title strip and the axes on the window.
        platform::Surface& w = Client->surface();
        Draw.DrawSurface = &w;
        w.SetScaleMode(platform::scale::Twips);
        // Wipes the title strip and the margins for the new title and axes; the picture is a
        // widget of its own and is not touched by this.
        Lines(0, 0, static_cast<double>(VADLeft + VADPicWidth + 200), static_cast<double>(VADBottom) * 1.1, -FormColor, 2);
        Fontz(TitleFont());
        const TextSize title = PrintSizer(VADFile);
        // Centred over the picture, but a long name starts no further left than 100 twips inside
        // the picture's edge.
        Prints(std::max(VADLeft + VADPicWidth / 2.0 - title.Width / 2, VADLeft + 100.0), VADTop - 450.0, VADFile,
               Draw.ForeColorNum);
        DrawVadAxes();
        DrawVadSketch();
        Draw.DrawSurface = &w;
        DrawScanColorBar("VAD", halfRange);
        // Set before the call below, because PlotDBS takes the height of its axis from it.
        ColumnRange = VADScale;
        if (vb::Left(Snd.DataForm_s, 3) != "Leo") PlotDBS("VAD");
    }
    Client->update();
    // The overlay is built from a snapshot of the picture, so it has to be made anew after each
    // plot.
    if (LidarSet.MapImage == -1) ShowMapOverlay();
    // Commands that came meanwhile run now.
    if (!Plotting()) {
        // The list is moved out before it is run: a queued command may plot again, and the end of
        // that plot would otherwise run the same list a second time.
        auto queued = std::move(waiting_);
        waiting_.clear();
        for (auto& f : queued) Command(f);
    }
}

// Draws the left and the lower axis on the window, with 0 in the middle of each. The first pass
// writes the numbers, the second draws the tick lines.
void VADRHI::DrawVadAxes() {
    const TickPlan t = VadTickPlan(VADScale, RangeUnit);
    if (t.count <= 0) return;
    const std::vector<std::string> labels = VadAxisLabels(VADScale, RangeUnit);
    // The distance between ticks in twips. Both halves of the axis have t.count ticks: 5 ticks on
    // a width of 11520 give 11520 / 10 = 1152.
    const double Z = static_cast<double>(VADPicWidth) / (2.0 * t.count);
    const double cx = VADLeft + VADPicWidth / 2.0, cy = VADTop + VADPicHeight / 2.0;
    const long fore = Draw.ForeColorNum;
    const long n = static_cast<long>(labels.size()) - 1;
    // The unit is added to the outermost number only if the last tick falls exactly on the end of
    // the axis.
    const bool lastIsWhole = static_cast<float>(n) == t.count;
    const std::string suffix = " (" + RangeUnit + ")";
    Fontz(AxisFont());
    const double th = PrintSizer("0").Height;
    for (int pass = 0; pass <= 1; ++pass) {
        for (long i = 0; i <= n; ++i) {
            // A tick with an empty label is a minor one: it gets half the length and no number.
            const bool major = i == 0 || !labels[i].empty();
            const double len = major ? 200 : 100;
            if (i == 0) {
                if (pass == 1) Lines(VADLeft, cy, VADLeft - 200.0, cy, fore, 0);
                else Prints(VADLeft - 450.0, cy + th / 5, "0", fore, 90, 17);
                continue;
            }
            const double yl = (cy + i * Z) * 0.998, yu = cy - i * Z;
            if (pass == 1) {
                Lines(VADLeft, yl, VADLeft - len, yl, fore, 0);
                Lines(VADLeft, yu, VADLeft - len, yu, fore, 0);
            } else if (major) {
                const double off = th - (t.divisor * 1.5 + 30);
                const std::string lower = labels[i] + (i == n && lastIsWhole ? suffix : "");
                Prints(VADLeft - 450.0, cy + i * Z + off, lower, fore, 90, 17);
                Prints(VADLeft - 450.0, cy - i * Z + off, labels[i], fore, 90, 17);
            }
        }
        Fontz(AxisFont());
        for (long i = 0; i <= n; ++i) {
            const bool major = i == 0 || !labels[i].empty();
            const double len = major ? 200 : 100;
            if (i == 0) {
                if (pass == 1) Lines(cx, VADBottom, cx, VADBottom + 200.0, fore, 0);
                else CenterText("0", static_cast<int16_t>(cx), static_cast<int16_t>(VADBottom + 250), fore);
                continue;
            }
            if (pass == 1) {
                Lines(cx * 0.998 + i * Z, VADBottom, cx * 0.998 + i * Z, VADBottom + len, fore, 0);
                Lines(cx - i * Z, VADBottom, cx - i * Z, VADBottom + len, fore, 0);
            } else if (major) {
                CenterText(labels[i], static_cast<int16_t>(cx + i * Z), static_cast<int16_t>(VADBottom + 250), fore);
                const std::string left = labels[i] + (i == n && lastIsWhole ? suffix : "");
                CenterText(left, static_cast<int16_t>(cx - i * Z), static_cast<int16_t>(VADBottom + 250), fore);
            }
        }
    }
}

// Draws the small side view of the scan: a cone open at the top, with the elevation as an arc at
// its foot.
void VADRHI::DrawVadSketch() {
    const double e = VADElev;
    const double div = e >= 50 ? 2 : 4;
    // The slant length grows with the elevation. At 60 degrees it is 0.5 + 60 / 180 = 0.833 of
    // 10000, which makes the cone about 7217 high and 4167 to each side.
    const double s = 0.5 + e / (90 * div);
    platform::Surface& p = VADpic2->surface();
    p.Scale(-5000, 10000, 5000, 0);
    p.Cls();
    const double ht = s * 10000 * std::sin(e / kDegPerRad), hw = s * 10000 * std::cos(e / kDegPerRad);
    Draw.DrawSurface = &p;
    float aspect = 1;
    Circles(0, 0, kBlack, 2000, platform::fillstyle::Transparent, aspect, 0, static_cast<float>(e * M_PI / 180));
    double sum = 0;
    for (int i = 1; i <= 8; ++i) {
        // The grey lines shade the cone. Their distances from the right side are 25, 125, 350, 750
        // and so on, wider with each line, and they stop before the left side.
        sum += 25.0 * i * i;
        const double x = hw - sum;
        if (x < 1000 - hw) break;
        Lines(0, 0, x, ht, kGrey, 0);
    }
    Lines(0, 0, hw, ht, kBlack, 0);
    Lines(0, 0, -hw, ht, kBlack, 0);
    Lines(-hw, ht, hw, ht, kBlack, 0);
    float flat = 0.1f;
    // A circle with an aspect of 0.1 is a flat ellipse, the rim of the cone seen from the side.
    Circles(0, ht, kBlack, static_cast<float>(hw), platform::fillstyle::Solid, flat);
    // The shared surface goes back to the window, where the callers continue to draw.
    Draw.DrawSurface = &Client->surface();
    lblVAD1->clear();
    SetText(lblVAD2, "EL:" + Num(VADElev) + kDegree);
    lblVAD2->setAlignment(Qt::AlignHCenter);
    lblVAD2->resize(std::max(VADpic2->width(), lblVAD2->width()), lblVAD2->height());
    lblVAD2->move(VADtools->x(), VADtools->y() + VADtools->height() + Px(50));
}

// ---- The wind-profile column ------------------------------------------------------------

void VADRHI::PlotDBS(const std::string& why) {
    WHATSUB("PlotDBS");
    platform::Surface& w = Client->surface();
    Draw.DrawSurface = &w;
    w.SetScaleMode(platform::scale::Twips);
    Fontz(AxisFont());
    const bool rhi = why == "RHI";
    // Brings the column's range to metres: it is in metres already or in kilometres, as the
    // PPI/VAD picture.
    const double f = RangeUnit == "m" ? 1 : 1000;
    const double X0 = VADRight + 900.0;
    Lines(VADRight + 300.0, 0, X0 + 2500, VADBottom + 800.0, -FormColor, 2);
    if (why.empty()) {
        wndTool->hide();
        return;
    }
    // The gates of a PPI/VAD lie along a slanted beam, so their ranges become heights through the
    // sine of the elevation. An RHI request uses 1.
    const double s = !rhi ? std::sin(VADElev / kDegPerRad) : 1.0;
    const double savedWindX = WindColumn.WindX;
    const double BarbX = vb::CLng(X0 + 1500);
    Lines(X0, VADTop, X0, VADBottom, kBlack, 0);
    const double height = static_cast<double>(VADBottom - VADTop);
    // A range that gives no steps leaves the column with its bare axis. This return comes before
    // WindX is changed, so there is nothing to restore.
    const ColumnAxis axis = WindColumnAxis(vb::CLng(f * static_cast<double>(ColumnRange)), s, height);
    if (axis.steps == 0) return;
    const long fore = Draw.ForeColorNum;
    // Ten steps make a kilometre: each tenth tick is long and numbered, so tick 20 reads 2.
    for (long i = 0; i <= axis.steps; ++i) {
        const double y = VADBottom - i * axis.dy;
        Lines(X0, y, X0 - (i % 10 == 0 ? 200.0 : 100.0), y, kBlack, 0);
        if (i % 10 == 0) Prints(X0 - 400, y - 130, vb::CStr(i / 10), fore);
    }
    for (long i = 0; i <= 100; ++i) {
        const double y = VADBottom - i * axis.dft;
        // The feet axis has no step count of its own; it simply ends at the top of the column.
        if (y < VADTop) break;
        Lines(X0, y, X0 + (i % 5 == 0 ? 200.0 : 100.0), y, kBlack, 0);
        if (i % 5 == 0) Prints(X0 + 280, y - 130, vb::CStr(i), fore);
    }
    const double th = PrintSizer("AGL").Height;
    CenterText("AGL", static_cast<int16_t>(X0), static_cast<int16_t>(VADBottom + th / 2), fore);
    CenterText(LidarSet.SpeedUnit, static_cast<int16_t>(BarbX), static_cast<int16_t>(VADBottom + 550), fore);
    Prints(X0 - 500, VADTop - 400.0, "KM      FT", fore);
    Prints(X0 - 500 + PrintSizer("KM      FT").Width, VADTop - 300.0, "(x1000)", fore);
    if (rhi && LidarSet.RHIwindSpeed == -1) PlotVerticalWind(axis.twipsPerMetre);
    if (!VADFile.empty()) {
        const std::string savedSize = WindColumn.BarbSize_s;
        // Size and position of the wind symbols are shared with the other diagrams, so both are
        // put back after the profile.
        WindColumn.BarbSize_s = "xtr";
        WindColumn.WindX = BarbX;
        const double factor = LidarSet.SpeedUnit != "KNOTS" ? kKnotsToMetresPerSecond : 1.0;
        const LidarScanData& l = Lidar;
        // Starts well below the column, so the first symbol always passes the distance test.
        double last = VADBottom + 1000.0;
        // The four arrays may differ in length or be unallocated. The smallest upper bound keeps
        // each index valid, and a missing array gives -1, so the loop does not run.
        const long top = std::min<long>({ProfileGates, ProfileQuality.allocated() ? ProfileQuality.ubound() : -1,
                                          l.ProfileDIR.allocated() ? l.ProfileDIR.ubound() : -1,
                                          ProfileRanges.allocated() ? ProfileRanges.ubound() : -1});
        for (long k = 0; k <= top; ++k) {
            // Written as a negated comparison so that a quality that is not a number is skipped as
            // well.
            if (!(ProfileQuality(k) >= Snr.SNRvalue)) continue;
            const double y = vb::CLng(VADBottom - ProfileRanges(k) * axis.twipsPerMetre);
            // Symbols closer than 200 twips to the last one drawn are left out, as they would
            // overlap. The comparison is with the last drawn, not with the last gate.
            if (std::fabs(y - last) <= 200) continue;
            WindBarbs(l.ProfileDIR(k), static_cast<float>(l.ProfileSPD(k) * factor), y, kBlack);
            last = y;
        }
        WindColumn.BarbSize_s = savedSize;
    }
    WindColumn.WindX = savedWindX;
}

// Plots the vertical component of an RHI scan beside the column. VwindPlot takes no arrays, so the
// profile is put into Snd, which overwrites the heights there; the pictures draw from their own
// copies and are not affected.
void VADRHI::PlotVerticalWind(double twipsPerMetre) {
    Snd.PresLvl = 0;
    const long m = RHIGates;
    Snd.WindLvl = static_cast<int16_t>(m);
    Snd.HGT.redim(m);
    Snd.VVEL.redim(m);
    const double factor = LidarSet.SpeedUnit != "KNOTS" ? kKnotsToMetresPerSecond : 1.0;
    long k = 0;
    for (long i = 1; i <= m; ++i) {
        ++k;
        Snd.HGT(k) = RHIhgt(i);
        // Row 0 is not a ray of the picture, whose rays count from 1; it supplies the profile
        // plotted here.
        Snd.VVEL(k) = static_cast<float>(RHIvel(0, i) * factor);
    }
    Snd.WindLvl = static_cast<int16_t>(k);
    Snd.HGT.redimPreserve(k);
    Snd.VVEL.redimPreserve(k);
    const double savedWindX = WindColumn.WindX;
    // The same position as BarbX in PlotDBS, 1500 twips right of the column's axis.
    WindColumn.WindX = vb::CLng(VADRight + 900.0 + 1500);
    int16_t bottom = static_cast<int16_t>(VADBottom);
    if (k > 0) VwindPlot(800, bottom, twipsPerMetre);
    WindColumn.WindX = savedWindX;
    wndTool->show();
}

// ---- The RHI picture --------------------------------------------------------------------

void VADRHI::PlotRHI(int16_t halfRangeIn) {
    WHATSUB("PlotRHI");
    {
        PlotGuard guard(plotting_);
        AllowBackscatter(Lidar.BackFlag == -1 || Snd.BackscatterFlag == -1);
        SelectScanGradient("RHI");
        const LidarSettings& set = LidarSet;
        const bool doppler = set.RHIdataType == "Dopp";
        int16_t half = ColourHalfRange(doppler ? RHIvel : RHIlogb, RHIRays, RHIGates, doppler, set.AutoRange == -1,
                                       set.DopplerScale);
        // With auto-range and synchronize both on, the same colour means the same speed in both
        // pictures. Backscatter keeps its own range.
        if (doppler && set.AutoRange == -1 && set.Synchronize == -1 && halfRangeIn > 0) half = halfRangeIn;
        const long steps = 1000;
        platform::Surface& pic = RHIpic->surface();
        Draw.DrawSurface = &pic;
        Draw.PolyPoints.redim(4);
        pic.Cls();
        for (QLabel* l : {lblSNR2, lblAZI1, lblAZI2, lblMode2, lblElevation}) l->clear();
        bool drawn = false;
        const bool ms = set.SpeedUnit == "M/S";
        const long n = RHIRays;
        const double e0 = RHIElev1, s = RHIElevStep;
        // The elevation of the last ray: from 0 with 91 rays and a step of 2 it is 0 + 90 * 2 =
        // 180.
        const double eL = e0 + static_cast<double>(n - 1) * s;
        double a = 0;
        for (long t = 0; t < n; ++t) {
            const long r = n - t;
            // The angle starts half a step above the last ray and falls by one step for each ray.
            // In the example above it is 181, then 179, and these two rays fill the wedges 181 to
            // 180 and 179 to 178.
            a = t == 0 ? vb::CInt(eL + s / 2) : a - s;
            double from = a + s / 2 - 1, to = a - s / 2;
            // The lowest ray is widened to one degree below the first elevation, so the sector
            // closes without a gap. In the example it runs from 2 down to -1.
            if (t == n - 1 && n > 1) {
                from = a + s / 2;
                to = e0 - 1;
            } else if (t == 0 && s == 1) {
                from = to = a - s / 2;
            }
            for (double j = from; j >= to; j -= 1) {
                const double t1 = (j - 0.5) / kDegPerRad, t2 = (j + 0.5) / kDegPerRad;
                platform::PixelPoint p1{vb::CInt(PixelX(0)), vb::CInt(RHIYToDevice(0))}, p2 = p1;
                for (long k = 1; k <= RHIGates; ++k) {
                    const double d = RHIhgt(k) * RHICosEl;
                    // The height is halved because RHIYToDevice maps half the scale height to the
                    // whole picture; the horizontal part is not.
                    const platform::PixelPoint p3{vb::CInt(PixelX(d * std::cos(t2))), vb::CInt(RHIYToDevice(d * std::sin(t2) / 2))};
                    const platform::PixelPoint p4{vb::CInt(PixelX(d * std::cos(t1))), vb::CInt(RHIYToDevice(d * std::sin(t1) / 2))};
                    // A velocity of -999 leaves the cell out, also when backscatter is shown.
                    if (Passes(RHImeasure, RHIsnr(r, k)) && RHIvel(r, k) != -999.0f) {
                        const double v = doppler ? RHIvel(r, k) * (ms ? kKnotsToMetresPerSecond : 1.0) : RHIlogb(r, k);
                        Draw.PolyPoints(1) = p1;
                        Draw.PolyPoints(2) = p2;
                        Draw.PolyPoints(3) = p3;
                        Draw.PolyPoints(4) = p4;
                        FillPolygon(4, CellColour(ColourIndex(v, half, steps)), pic);
                        drawn = true;
                    }
                    p1 = p4;
                    p2 = p3;
                }
                // Shown sector by sector; window events wait until the plot has ended.
                RHIpic->repaint();
            }
        }
        const bool white = set.RHIbackColor == "White";
        // lblNoDataR is coloured here too, so it can be read on the background if it is shown
        // below.
        for (QLabel* l : {lblSNR2, lblAZI1, lblAZI2, lblMode2, lblElevation, lblNoDataR}) LabelColour(l, white);
        if (!drawn) {
            lblNoDataR->adjustSize();
            lblNoDataR->move((RHIpic->width() - lblNoDataR->width()) / 2, (RHIpic->height() - lblNoDataR->height()) / 2);
            lblNoDataR->show();
        }
        pic.SetScaleMode(platform::scale::Twips);
        SetText(lblMode2, doppler ? "Doppler Velocity" : "Backscatter (Log B)");
        lblMode2->move(Px(100), Px(50));
        SetText(lblSNR2, RHImeasure + ": " + vb::Format(Snr.SNRvalue, "0.000"));
        lblSNR2->move(RHIpic->width() - lblSNR2->width() - Px(100), Px(50));
        SetText(lblElevation, "Elevation:" + Num(RHIElev1) + kDegree + " -" + Num(vb::CInt(eL)) + kDegree);
        // These labels go to the strip under the picture, where they cover no cells.
        lblElevation->move((RHI2pic->width() - lblElevation->width()) / 2, RHI2pic->height() - lblElevation->height());
        SetText(lblAZI1, "AZ:" + Num(RHIAz1) + kDegree);
        // The first azimuth belongs to the right half of the picture, the opposite one to the left
        // half.
        lblAZI1->move(RHI2pic->width() - lblAZI1->width() - Px(100), RHI2pic->height() - lblAZI1->height());
        SetText(lblAZI2, "AZ:" + Num(RHIAz2) + kDegree);
        lblAZI2->move(Px(100), RHI2pic->height() - lblAZI2->height());

        platform::Surface& w = Client->surface();
        Draw.DrawSurface = &w;
        w.SetScaleMode(platform::scale::Twips);
        Lines(RHILeft - 500.0, 0, static_cast<double>(RHILeft + RHIPicWidth + 1500), RHIBottom * 1.2, -FormColor, 2);
        Fontz(TitleFont());
        const TextSize title = PrintSizer(RHIFile);
        Prints(std::max(RHILeft + RHIPicWidth / 2.0 - title.Width / 2, RHILeft + 100.0), RHITop - 450.0, RHIFile,
               Draw.ForeColorNum);
        DrawRhiAxes();
        DrawRhiSketch();
        Draw.DrawSurface = &w;
        DrawScanColorBar("RHI", half);
    }
    Client->update();
    // As at the end of PlotVAD: the guard has ended, and commands that came during the plot run
    // now.
    if (!Plotting()) {
        auto queued = std::move(waiting_);
        waiting_.clear();
        for (auto& f : queued) Command(f);
    }
}

// Draws the height axis to the right of the picture and the distance axis below the label strip,
// numbers in the first pass and tick lines in the second.
void VADRHI::DrawRhiAxes() {
    const std::vector<std::string> labels = RhiAxisLabels(RHIScale);
    // One tick stands for 200 m. A scale of 3000 gives 15 ticks on each side, 384 twips apart on a
    // picture 11520 wide.
    const float N = static_cast<float>(RHIScale) / 200.0f;
    if (N <= 0) return;
    const double Z = static_cast<double>(RHIPicWidth) / (2.0 * N);
    const long fore = Draw.ForeColorNum;
    // The height axis starts at the ground line of the picture, while the distance axis lies
    // lower, at the bottom of the strip.
    const double yb = RHITop + RHIPicHeight, y0 = RHIBottom, cx = RHILeft + RHIPicWidth / 2.0;
    const long n = static_cast<long>(labels.size()) - 1;
    const bool lastIsWhole = static_cast<float>(n) == N;
    for (int pass = 0; pass <= 1; ++pass) {
        Fontz(AxisFont());
        const double th = PrintSizer("0").Height;
        for (long i = 0; i <= n; ++i) {
            const bool major = !labels[i].empty();
            if (i == 0) {
                if (pass == 1) Lines(RHIRight, yb, RHIRight + 200.0, yb, fore, 0);
                else Prints(RHIRight + 200.0, yb + th / 5, "0 (m)", fore, 90, 17);
                continue;
            }
            // Only the upper half of the picture holds heights.
            if (i * Z > RHIPicHeight) break;
            if (pass == 1) Lines(RHIRight, yb - i * Z, RHIRight + (major ? 150.0 : 75.0), yb - i * Z, fore, 0);
            else if (major) Prints(RHIRight + 200.0, yb - i * Z + th - 30, labels[i], fore, 90, 17);
        }
        Fontz(AxisFont());
        for (long i = 0; i <= n; ++i) {
            const bool major = !labels[i].empty();
            if (i == 0) {
                if (pass == 1) Lines(cx, y0, cx, y0 + 200, fore, 0);
                else CenterText("0", static_cast<int16_t>(cx), static_cast<int16_t>(y0 + 250), fore);
                continue;
            }
            const double len = major ? 200 : 100;
            if (pass == 1) {
                Lines(cx * 0.999 + i * Z, y0, cx * 0.999 + i * Z, y0 + len, fore, 0);
                Lines(cx - i * Z, y0, cx - i * Z, y0 + len, fore, 0);
            } else if (major) {
                CenterText(labels[i], static_cast<int16_t>(cx + i * Z), static_cast<int16_t>(y0 + 250), fore);
                CenterText(labels[i] + (i == n && lastIsWhole ? " (m)" : ""), static_cast<int16_t>(cx - i * Z),
                           static_cast<int16_t>(y0 + 250), fore);
            }
        }
    }
}

// Draws a compass circle seen from above, with a line for each of the two azimuths of the scan.
void VADRHI::DrawRhiSketch() {
    platform::Surface& p = RHIpic2->surface();
    p.Scale(-1000, -1000, 1000, 1000);
    p.Cls();
    Draw.DrawSurface = &p;
    // An aspect of 0 is taken as 1 while the lidar window is open.
    float aspect = 0;
    Circles(0, 0, kBlack, 990, platform::fillstyle::Transparent, aspect);
    p.SetDrawWidth(2);
    for (int16_t az : {RHIAz1, RHIAz2}) {
        const double t = MathToCompass(az) / kDegPerRad;
        // The sketch's y grows downwards, so the sine is negated: azimuth 0 becomes the
        // mathematical angle 90 and points up.
        Lines(0, 0, 980 * std::cos(t), -980 * std::sin(t), kBlack, 0);
    }
    p.SetDrawWidth(1);
    Draw.DrawSurface = &Client->surface();
    // Both labels as wide as the sketch, above and below its end of the tools frame.
    SetText(lblRHI1, "RHI");
    SetText(lblRHI2, "AZ:" + Num(RHIAz2) + kDegree + " -" + Num(RHIAz1) + kDegree);
    const int width = std::max({RHIpic2->width(), lblRHI2->width()});
    for (QLabel* l : {lblRHI1, lblRHI2}) {
        l->setAlignment(Qt::AlignHCenter);
        l->resize(width, l->height());
    }
    // Right-aligned with the tools frame, since the RHI sketch is the last thing in it.
    lblRHI1->move(VADtools->x() + VADtools->width() - width, VADtools->y() - lblRHI1->height());
    lblRHI2->move(lblRHI1->x(), VADtools->y() + VADtools->height() + Px(50));
}

// Draws the colour bar 700 twips below the picture or strip, on the surface that is current, so
// the plots set it to the window just before the call.
void VADRHI::DrawScanColorBar(const std::string& which, int16_t scale) {
    const bool vad = which == "VAD";
    const double L = vad ? VADLeft : RHILeft, R = vad ? VADRight : RHIRight;
    const double T = (vad ? VADBottom : RHIBottom) + 700.0, B = T + 250;
    const double W = std::fabs(static_cast<double>(vb::CLng(R - L)) + 1);
    const long count = Gradient.ColorCount > 0 ? Gradient.ColorCount : 1000;
    // The strip of the labels and the unit is cleared with the bar: the scale of the other data
    // kind or speed range has other labels in other places, and its unit another width.
    Fontz(AxisFont());
    double unit = 0;
    for (const char* u : {"/m/sr", "kts", "m/s"}) unit = std::max(unit, PrintSizer(u).Width);
    const double labelHeight = PrintSizer("-60").Height;
    Lines(L - 1.2 * unit - 100, T - 50, R + unit + 250, B + 150 + labelHeight, -FormColor, 2);
    Lines(L, T, R, B, -FormColor, 2);
    // One line for each pixel. In the middle of a bar 11520 twips wide, x - L = 5760 gives colour
    // 500 of 1000; min keeps the right end inside the table.
    for (double x = L + 1; x <= R - 1; x += TwipsPerPixel()) {
        const long index = std::min<long>(vb::CLng(std::fabs((x - L) * static_cast<double>(count) / W)), count);
        Lines(x, T, x, B, CellColour(index), 0);
    }
    const long fore = Draw.ForeColorNum;
    // An outline only: the wind symbols leave the surface with a solid fill.
    platform::Surface& target = *Draw.DrawSurface;
    const int fill = target.FillStyle();
    target.SetFillStyle(platform::fillstyle::Transparent);
    Lines(L - 1, T - 1, R + 1, B + 1, fore, 1);
    target.SetFillStyle(fill);
    // The PPI/VAD data type serves both bars, as Option_Click gives both pictures the same type.
    const ColourBarLabels c = ScanColourBarLabels(LidarSet.VADdataType == "Dopp", scale, LidarSet.SpeedUnit);
    const double s = (R - L) * 0.97 / c.intervals;
    Fontz(AxisFont());
    for (std::size_t k = 0; k < c.labels.size(); ++k)
        Prints(L - 0.95 * s + static_cast<double>(k + 1) * s, B + 100, c.labels[k], fore);
    // The unit stands on the outer side of each bar: left of the PPI/VAD bar, right of the RHI
    // bar.
    if (vad) Prints(L - 1.2 * PrintSizer(c.unit).Width, T, c.unit, fore);
    else Prints(R + 100, T, c.unit, fore);
}

// ---- Map overlay ------------------------------------------------------------------------

void VADRHI::BlendMapImage(const platform::Surface& scan, const platform::Surface& map, int t) {
    namespace fd = platform::FastDrawing;
    int table[256][256];
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) table[x][y] = (x * (100 - t) + y * t) / 100;
    const bool white = LidarSet.VADbackColor == "White";
    // The three pictures have the scan's size; the result takes the scan's and the map's bytes.
    platform::ImageSurface& out = Picture3->surface();
    if (out.PixelWidth() != fd::GetImageWidth(scan) || out.PixelHeight() != fd::GetImageHeight(scan))
        out.Resize(static_cast<int>(fd::GetImageWidth(scan)), static_cast<int>(fd::GetImageHeight(scan)));
    platform::ImageData2D scanBits, mapBits, outBits;
    fd::GetImageData2D(scan, scanBits, false);
    fd::GetImageData2D(map, mapBits, false);
    fd::GetImageData2D(out, outBits, false);
    // The smallest of the three sizes limits the loops, so no index leaves an array if the sizes
    // differ.
    const long width = std::min({fd::GetImageWidth(map), fd::GetImageWidth(scan), fd::GetImageWidth(out)});
    const long height = std::min({fd::GetImageHeight(map), fd::GetImageHeight(scan), fd::GetImageHeight(out)});
    const int plainByte = white ? 255 : 0;
    for (long y = 0; y < height; ++y)
        for (long x = 0; x < width; ++x) {
            const long b = 3 * x;  // blue, green, red
            // A pixel in the pure background colour holds no scan cell. It takes the map undimmed,
            // so the map is visible around the cells even at t = 0.
            const bool plain = scanBits(b, y) == plainByte && scanBits(b + 1, y) == plainByte &&
                               scanBits(b + 2, y) == plainByte;
            for (long c = b; c < b + 3; ++c)
                outBits(c, y) = static_cast<uint8_t>(plain ? mapBits(c, y) : table[scanBits(c, y)][mapBits(c, y)]);
        }
    fd::SetImageData2D(out, fd::GetImageWidth(out), fd::GetImageHeight(out), outBits, false);
    Picture3->update();
}

// Returns without a message if the overlay is off or its file is missing; Check4_Click reports a
// missing file when the user asks for the map.
void VADRHI::ShowMapOverlay() {
    if (LidarSet.MapImage != -1 || !vb::FileExists(vb::ResolvePath(LidarSet.MapImageFile))) return;
    Picture1 = std::make_unique<platform::ImageSurface>(1, 1);
    // The scan is copied, because the next plot draws into the original surface again.
    Picture1->SetImage(VADpic->surface().image());
    // The snapshot also goes to the work file the image saver and the batch road read.
    Picture1->image().save(platform::PathToQString(Paths.DriveUser + "transx.jpg"), "JPG");
    QImage map(platform::PathToQString(vb::ResolvePath(LidarSet.MapImageFile)));
    if (map.isNull()) {
        Notice("VELT is having difficulty with the below image file.  Please try a different file, or send it to NIV "
               "for assistance." + std::string(vb::CrLf2) + LidarSet.MapImageFile,
               st::Exclamation, "Image file problem");
        LidarSet.MapImage = 0;
        SaveLidarSettings();
        VADpic->show();
        Picture3->hide();
        // Clearing the box is the program's doing, not a choice of the user, so the loading flag
        // covers it and is then put back to what it was.
        const int16_t kept = LoadingFlag;
        LoadingFlag = -1;
        Check4->setChecked(false);
        LoadingFlag = kept;
        return;
    }
    Picture2 = std::make_unique<platform::ImageSurface>(1, 1);
    // Stretched to the scan's size without regard to its proportions, as the blend pairs the
    // pixels one to one.
    Picture2->SetImage(map.scaled(Picture1->image().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    Picture3->setGeometry(VADpic->geometry());
    // A share of 0 leaves the scan's cells as they are and shows the map on the plain background.
    BlendMapImage(*Picture1, *Picture2, 0);
    VADpic->hide();
    Picture3->show();
    hScroll1->show();
}

// Stores the map file without drawing it. A name with no extension passes the type test, and a
// file that does not exist leaves the setting as it was.
void VADRHI::Command3_Click() {
    const std::string chosen = FindDataFile();
    if (chosen.empty()) return;
    const std::string ext = UpperExtension(chosen);
    if (!ext.empty() && ext != "JPEG" && ext != "JPG" && ext != "GIF" && ext != "BMP") {
        Box("The image file types that are allowed include: JPG, BMP, GIF.", st::Information, "Invalid image file type");
        return;
    }
    if (vb::FileExists(vb::ResolvePath(chosen))) {
        LidarSet.MapImageFile = chosen;
        SaveLidarSettings();
    }
}

// Turns the overlay on or off. With a scan loaded, turning it off redraws the scan, and PlotVAD
// then swaps Picture3 for the plain picture.
void VADRHI::Check4_Click() {
    if (LoadingFlag == -1) return;
    LidarSettings& s = LidarSet;
    if (Check4->isChecked()) {
        if (!vb::FileExists(vb::ResolvePath(s.MapImageFile))) {
            Box("The map image file can not be found or has not yet been identified." + std::string(vb::CrLf2) +
                    s.MapImageFile,
                st::Exclamation, "Map image file problem");
            LoadingFlag = -1;
            Check4->setChecked(false);
            LoadingFlag = 0;
            return;
        }
        s.MapImage = -1;
        if (!VADFile.empty()) ShowMapOverlay();
    } else {
        s.MapImage = 0;
        if (!VADFile.empty()) VADgo("noload");
    }
    hScroll1->setVisible(s.MapImage == -1);
    // Without a scan no plot runs to swap the pictures, so it is done here.
    if (VADFile.empty()) {
        if (s.MapImage == -1) {
            ShowMapOverlay();
        } else {
            VADpic->show();
            Picture3->hide();
        }
    }
    SaveLidarSettings();
    Check4->setToolTip(platform::ToQString(s.MapImageFile));
}

// ---- Opening, clearing, lists -----------------------------------------------------------

void VADRHI::mnuOpen_Click() {
    if (FromRecent == -1) {
        FromRecent = 0;
    } else {
        Pickers.FileSelections.redim(kMaxFileSelections);
        MultiGetter(Snd.VELTNAME);
        if (Pickers.e_s == "error") {
            Pickers.e_s.clear();
            Paths.DataFileName = "error";
        } else {
            const std::string path = Pickers.FileSelections(0);
            if (path.empty()) {
                Paths.DataFileName = "error";
            } else {
                const SplitPathResult parts = SplitPath(path);
                Paths.DriveFileName = path;
                // The chosen folder becomes the lidar folder, because OpenLidarScan(0) builds the
                // path from that folder and the name.
                Sys.LidarDataFolder = parts.folder;
                Paths.DataFileName = parts.name;
            }
        }
    }
    if (Paths.DataFileName == "error" || Paths.DataFileName.empty()) return;
    lblNoDataV->hide();
    lblNoDataR->hide();
    Snd.VELTNAME = Paths.DataFileName;
    OpenLidarScan(0);
}

// The file names are emptied before the scaling, so the pictures get the scales for no data. The
// timer is stopped as well, and the map comes back on the empty picture if it is switched on.
void VADRHI::mnuClear_Click() {
    Snd.DataForm_s.clear();
    VADFile.clear();
    RHIFile.clear();
    Snd.VELTNAME.clear();
    VADpic->surface().Cls();
    RHIpic->surface().Cls();
    wndTool->hide();
    Command2_Click();
    ScaleVADPicture();
    ScaleRHIPicture();
    LayoutLidarWindow();
    PlotDBS("");
    ShowMapOverlay();
}

void VADRHI::ShowRecentItems(const std::vector<std::string>& list) {
    // Removed from the highest index down to 1; item 0 is the separator and stays.
    for (int i = mnuRecentFile->UBound(); i >= 1; --i) mnuRecentFile->Unload(i);
    for (std::size_t i = 0; i < list.size(); ++i) {
        QAction* item = mnuRecentFile->Load(static_cast<int>(i) + 1, RecentCaption(static_cast<int>(i) + 1, list[i]));
        const int index = static_cast<int>(i) + 1;
        // The handler carries the position in the list, counted from 1, and mnuRecentFile_Click
        // looks the path up in recent_.
        connect(item, &QAction::triggered, this, [this, index] { Command([=, this] { mnuRecentFile_Click(index); }); });
    }
    mnuRecentFile->item(0)->setVisible(!list.empty());
    recent_ = list;
}

// Adds the current scan to the list, or removes a file when Words.MSG reads "DeleteFile". The word
// is cleared at once, so it serves for one call only.
void VADRHI::MakeRecentFilesV() {
    const bool remove = Words.MSG == "DeleteFile";
    const std::string path = remove ? Paths.DataFileName : Sys.LidarDataFolder + Snd.VELTNAME;
    Words.MSG.clear();
    if (Pgm.RecentFilesLidar == 0) return;
    // The qualified name is needed: without it the member of the same name would hide the
    // function.
    ShowRecentItems(velt::MakeRecentFilesV(path, remove));
}

// Passes an existing file to mnuOpen_Click, which then skips the picker. A missing one is reported
// and taken off the list.
void VADRHI::mnuRecentFile_Click(int index) {
    if (index < 1 || index > static_cast<int>(recent_.size())) return;
    // The path comes from the list, not from the caption.
    const SplitPathResult parts = SplitPath(recent_[static_cast<std::size_t>(index) - 1]);
    Sys.LidarDataFolder = parts.folder;
    Start.LoadQueue = parts.name;
    Snd.VELTNAME = parts.name;
    // Holds the full path for the moment, because MakeRecentFilesV removes the file under this
    // name. For a file that exists it is cut to the bare name before the opening.
    Paths.DataFileName = parts.folder + parts.name;
    if (vb::FileExists(vb::ResolvePath(Paths.DataFileName))) {
        Index.NumVelts = 0;
        FromRecent = -1;
        Paths.DataFileName = Snd.VELTNAME;
        mnuOpen_Click();
        return;
    }
    // Error 53 is "File not found" in Visual Basic.
    Errors(53);
    Words.MSG = "DeleteFile";
    MakeRecentFilesV();
}

// ---- Auto-load and timer ----------------------------------------------------------------

void VADRHI::mnuAutoLoad_Click() {
    LidarSettings& s = LidarSet;
    s.AutoLoad2.clear();
    s.AutoLoad3.clear();
    // The item's check mark shows the state before the click.
    const bool wasOn = !mnuAutoLoad->isChecked();
    std::string text, title;
    if (wasOn) {
        Sys.Autoload.clear();
        mnuAutoLoad->setChecked(false);
        text = "Data autoloading will be stopped.";
        title = "Autoload change";
    } else {
        mnuAutoLoad->setChecked(true);
        // With two scans shown, the PPI/VAD name goes into Sys.Autoload and the RHI name into
        // AutoLoad2 further down; AutoLoad loads them in that order.
        if (!VADFile.empty() && !RHIFile.empty()) {
            Sys.Autoload = VADFile;
            text = "Selected scans will be automatically loaded next time VELT is started.";
            title = VADFile + "  &  " + RHIFile;
        } else if (!RHIFile.empty()) {
            Sys.Autoload = RHIFile;
            text = "The RHI scan will be automatically loaded next time VELT is started.";
            title = RHIFile;
        } else if (!VADFile.empty()) {
            Sys.Autoload = VADFile;
            text = "The VAD scan will be automatically loaded next time VELT is started.";
            title = VADFile;
        } else {
            Sys.Autoload.clear();
            text = "No data will be loaded.";
            title = "Autoload change";
        }
    }
    Box(text, st::Information, title);
    // Folder and type are saved with the name: AutoLoad does nothing for another type and takes
    // its files from this folder.
    Sys.AutoDrive = Sys.LidarDataFolder;
    Sys.AutoType = "VADRHI";
    SaveSystem();
    if (!VADFile.empty() && !RHIFile.empty()) s.AutoLoad2 = RHIFile;
    SaveLidarSettings();
}

void VADRHI::AutoLoadCaption() {
    mnuAutoLoad->setEnabled(!Snd.VELTNAME.empty());
    platform::SetCaption(mnuAutoLoad, !VADFile.empty() && !RHIFile.empty() ? "Auto-Load Scans" : "Auto-&Load this Scan");
}

// Loads the scans saved by mnuAutoLoad_Click, provided the saved type is this window's own. At the
// first missing file it gives a notice and stops.
void VADRHI::AutoLoad() {
    if (Sys.AutoType != "VADRHI") {
        AutoLoadCaption();
        return;
    }
    if (Sys.Autoload.empty()) {
        AutoLoadCaption();
        return;
    }
    // The scans were saved with their folder: that folder is the lidar folder of the auto-load.
    if (!Sys.AutoDrive.empty()) Sys.LidarDataFolder = Sys.AutoDrive;
    // The braces copy the three names, so the list does not change if a load alters the settings.
    for (const std::string& name : {Sys.Autoload, LidarSet.AutoLoad2, LidarSet.AutoLoad3}) {
        if (name.empty()) continue;
        Snd.VELTNAME = name;
        Paths.DriveFileName = Sys.LidarDataFolder + name;
        Paths.DataFileName = name;
        if (!vb::FileExists(vb::ResolvePath(Paths.DriveFileName))) {
            Notice("The following data file could not be found ..." + std::string(vb::CrLf2) + Paths.DriveFileName,
                   st::Exclamation, "Data problem");
            break;
        }
        OpenLidarScan(0);
    }
    // OpenLidarScan unticks the item on each recognised scan, so the tick is set after the loop.
    mnuAutoLoad->setChecked(true);
    AutoLoadCaption();
}

void VADRHI::Command2_Click() {
    Timer1->stop();
    Text1->hide();
    Label6->hide();
    Command2->setEnabled(false);
}

// Runs once a second to show the countdown, and starts the reload when it reaches 0. The time is
// measured, not counted, so dropped ticks do no harm.
void VADRHI::Timer1_Timer() {
    // Dates count in days, so the difference is multiplied by the 86400 seconds of a day. 25
    // seconds after the last update the box shows 35.
    const long left = 60 - static_cast<long>(vb::Fix((vb::Now() - LastUpdate) * 86400.0));
    Text1->setText(QString::number(left));
    if (left > 0) return;
    LastUpdate = vb::Now();
    // Nobody watches a timed reload: its boxes go to the quiet-mode reporter.
    const int16_t kept = Modes.TimerActive;
    Modes.TimerActive = -1;
    try {
        RunLidarBatch();
    } catch (...) {
        // The flag is put back on an error as well, before the error goes on to the caller.
        Modes.TimerActive = kept;
        throw;
    }
    Modes.TimerActive = kept;
}

namespace {

// The window's picture as the image saver captures it.
class LidarPicture : public PictureWindow, public CaptureSource {
public:
    // Gives the image saver its view of the window. It keeps a reference, so it must not outlive
    // the window; SaveWindowImage holds it for one call.
    explicit LidarPicture(VADRHI& w) : w_(w) {}
    const platform::Surface& Client() const override { return w_.Client->surface(); }
    std::unique_ptr<platform::Surface> CaptureWindow(int left, int top, int width, int height) override {
        // Grabs the widget and not just its surface, because the pictures, labels and frames are
        // child widgets that the surface does not contain.
        const QImage whole = w_.Client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The wanted area is cut to the grabbed picture, and the sizes below are at least 1, so an
        // area outside it still gives a valid image.
        const QImage part = whole.copy(QRect(left, top, width, height).intersected(whole.rect()));
        auto picture = std::make_unique<platform::ImageSurface>(std::max(part.width(), 1), std::max(part.height(), 1));
        picture->SetImage(part);
        return picture;
    }
    std::unique_ptr<platform::Surface> CaptureClient(double left, int top) override {
        return velt::CaptureClient(static_cast<CaptureSource&>(*this), left, top);
    }
    double DiagramLeft() const override { return 0; }

private:
    VADRHI& w_;
};

}  // namespace

// Saves the window through the image saver and returns the file name; RunLidarBatch reads an empty
// name as nothing saved. ImageSaveMode is -1 for the time of the call and is restored on an error
// too.
std::string VADRHI::SaveWindowImage(const std::string& proposedName) {
    LidarPicture picture(*this);
    const int16_t kept = Draw.ImageSaveMode;
    Draw.ImageSaveMode = -1;
    Words.MSG.clear();
    std::string saved;
    try {
        saved = SaveImageBMPorJPG(picture, proposedName);
    } catch (...) {
        Draw.ImageSaveMode = kept;
        throw;
    }
    Draw.ImageSaveMode = kept;
    return saved;
}

// Loads the newest file of each source that is switched on and then writes one picture of the
// window. Timer runs, the batch options and the command line all come through here.
void VADRHI::RunLidarBatch() {
    WHATSUB("RunLidarBatch");
    LastUpdate = vb::Now();
    Text1->clear();
    Text1->repaint();
    const std::string folder = Sys.LidarDataFolder;
    std::string first;
    bool shown = false;
    for (int s = 1; s <= 3; ++s) {
        if (LidarBatch.On[s] == 0) continue;
        // The newest matching scan, whatever the user's download mode says.
        const std::string mode = std::exchange(Sys.DownloadTypeMode_s, "Recent");
        vb::Date cutoff = 0;
        std::string found;
        try {
            found = vb::Trim(PurgeFiles(LidarBatch.Folder[s], LidarBatch.Mask[s], cutoff));
        } catch (...) {
            Sys.DownloadTypeMode_s = mode;
            throw;
        }
        Sys.DownloadTypeMode_s = mode;
        // An empty text or "0" means that no file matched; the source is passed over and the
        // others still run.
        if (found.empty() || found == "0") continue;
        Snd.VELTNAME = found;
        // OpenLidarScan(0) takes its folder from here. The user's own folder is put back at the
        // end.
        Sys.LidarDataFolder = LidarBatch.Folder[s];
        // The first scan found gives the picture its name, even when later sources load more
        // scans.
        if (first.empty()) first = found;
        OpenLidarScan(0);
        shown = shown || scanShown_;
    }
    LidarBatchImage image;
    image.Folder = Paths.DrivePix;
    if (SectionBatchImage) image = SectionBatchImage();
    // A scan of the command line that could not be drawn gets no picture of the window as it
    // was before: the run says why instead.
    if (batchRoad_ && !shown) {
        Sys.LidarDataFolder = folder;
        platform::SetProgramPointer(platform::kDefaultPointer);
        return;
    }
    if (image.Type == "None") {
        RunOutputs.NotAsked("No lidar picture was written: the picture type of the batch picture settings, which the "
                            "lidar batch shares with the time-section batch, is \"None\" (the section window's File > "
                            "Batch-Load Configuration Options).");
    } else {
        // The saver takes folder, type and mode from shared download settings, so they are lent to
        // it and put back below.
        const std::string keptFolder = Sys.DownloadPixDrive_s, keptType = Sys.DownloadFileType_s;
        const int16_t keptMode = Modes.DownloadMode;
        Sys.DownloadPixDrive_s = image.Folder;
        Sys.DownloadFileType_s = image.Type;
        Modes.DownloadMode = -1;
        // Hidden so that the timer controls are not part of the picture.
        SSFrame2->hide();
        const std::string name = LidarBatchImageName(Sys.BatchMode_s, first, image.Name, [] {
            const vb::Date now = vb::Now();
            TextToDateTime(vb::FormatDate(now, "yyyy-mm-dd") + " " + vb::FormatDate(now, "hh:nn:ss"));
            return DTGandICAOcreator(Sys.BatchImageMask_s);
        });
        Net.F_s = SaveWindowImage(name);
        LogCheck("VADRHI:RunLidarBatch  image = " + Net.F_s);
        if (!Net.F_s.empty())
            RunOutputs.Wrote(Net.F_s);
        else
            RunOutputs.DidNotWrite("No lidar picture" + (first.empty() ? std::string() : " of " + first) +
                                   " was written: it could not be saved in " + image.Folder);
        // Only a picture that was really saved is uploaded.
        if (image.Upload && !Net.F_s.empty()) {
            Net.FTPkind = "BatchDOPimage";
            Net.ModeMSG = "Upload";
            if (BatchWindows.UploadFile) BatchWindows.UploadFile();
        }
        Modes.DownloadMode = keptMode;
        SSFrame2->show();
        Sys.DownloadPixDrive_s = keptFolder;
        Sys.DownloadFileType_s = keptType;
    }
    Sys.LidarDataFolder = folder;
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// Renders the scans named on the command line, one picture for each, by passing them one at a time
// to RunLidarBatch as source 1. The settings it borrows are put back at the end, before the
// outcome is reported.
void VADRHI::BatchRoad() {
    WHATSUB("BatchRoad");
    const BatchAtWork atWork;
    Start.BatchSectionFile = 0;
    // Copied, because each load writes the path of its own scan into the same variable.
    const std::string list = Paths.DriveFileName;
    const LidarBatchSources keptSources = LidarBatch;
    const std::string keptFolder = Sys.LidarDataFolder;
    const int16_t keptBatch = Modes.BatchActive;
    // Nobody watches: every box goes to the quiet-mode reporter.
    Modes.BatchActive = -1;
    bool anyShown = false;
    std::size_t from = 0;
    // Walks through a list separated by commas. After the last entry `from` is set past the end,
    // which ends the loop; empty entries are skipped and blanks around a path are trimmed.
    while (from <= list.size()) {
        const std::size_t comma = list.find(',', from);
        const std::string path = vb::Trim(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        from = comma == std::string::npos ? list.size() + 1 : comma + 1;
        if (path.empty()) continue;
        const SplitPathResult parts = SplitPath(path);
        // Sources count from 1, so element 0 stays 0 and only source 1 is switched on.
        LidarBatch.On = {0, -1, 0, 0};
        LidarBatch.Folder[1] = parts.folder;
        LidarBatch.Mask[1] = parts.name;
        // A name with a "*" takes the newest matching scan of its folder.
        if (parts.name.find('*') == std::string::npos && !vb::FileExists(vb::ResolvePath(path))) {
            RunOutputs.CouldNotRead("The scan file " + path + " does not exist: no picture was made of it.");
            continue;
        }
        batchRoad_ = true;
        scanShown_ = false;
        try {
            RunLidarBatch();
            anyShown = anyShown || scanShown_;
            if (!scanShown_)
                RunOutputs.CouldNotRead(
                    (parts.name.find('*') == std::string::npos ? "The file " + path + " holds no lidar scan"
                                                                : "No lidar scan matches " + path) +
                    " (the lidar window draws HALO VAD and RHI scans): no picture was made of it.");
        } catch (const vb::RuntimeError& e) {
            // One scan that cannot be rendered does not stop the others.
            Words.StoredError = parts.name + ": " + vb::ErrorDescription(e.number());
            Words.ErrorFlag = -1;
            RunOutputs.CouldNotRead("The scan " + path + " could not be drawn (" + vb::ErrorDescription(e.number()) +
                                    "): no picture was made of it.");
        }
        batchRoad_ = false;
    }
    LidarBatch = keptSources;
    Sys.LidarDataFolder = keptFolder;
    Modes.BatchActive = keptBatch;
    // The program says what the scans gave before the settings end it.
    if (MainView.BatchOver) MainView.BatchOver(anyShown, Sys.ExitAfterBatch == -1);
    if (Sys.BeepAfterBatch == -1) platform::CurrentServices().PlaySound(Paths.DriveP + "complete.wav", true);
    if (Sys.ExitAfterBatch == -1) {
        mnuClear_Click();
        // This still runs inside the activation of the window, so the unloading waits until
        // control is back in the event loop.
        QTimer::singleShot(0, this, [this] { Unload(platform::unloadmode::FormCode); });
    }
}

// ---- Hand-over --------------------------------------------------------------------------

void VADRHI::mnuSounding_Click() {
    Words.MSG.clear();
    Index.NumVelts = 0;
    Words.MSG = "handover";
    Screen.ws = static_cast<float>(ViewScaleSaved);
    Modes.LidarWindowOpen = 0;
    Modes.LidarMode = 0;
    Snd.VELTNAME.clear();
    Start.LoadQueue.clear();
    Sys.Autoload.clear();
    platform::Forms::Show("Sounding");
    // Set again directly before the unloading, as the new window may have changed the word
    // meanwhile. Form_QueryUnload returns on it; without it, closing this window would end the
    // program.
    Words.MSG = "handover";
    platform::Forms::Unload(kLidarWindowName);
    Words.MSG.clear();
}

void VADRHI::mnuCrossSection_Click() {
    Sys.Autoload.clear();
    Screen.ws = static_cast<float>(ViewScaleSaved);
    Modes.NoDataChecks = -1;
    platform::Forms::Show("CrossSection");
}

// Builds one row for each of the three sources, with folder and file mask, and the two buttons.
// The arrays are used from index 1, like the sources in LidarBatch.
LidarBatchOptions::LidarBatchOptions() : platform::Form(kLidarBatchOptionsName) {
    setWindowTitle(" Lidar Batch & Timer Options");
    auto* body = new QWidget(this);
    setCentralWidget(body);
    for (int s = 1; s <= 3; ++s) {
        const std::string n = "(" + std::to_string(s) + ")";
        chkSource[s] = new QCheckBox(platform::ToQString(" Source " + std::to_string(s)), body);
        chkSource[s]->setObjectName(platform::ToQString("chkSource" + n));
        txtFolder[s] = new QLineEdit(body);
        txtFolder[s]->setObjectName(platform::ToQString("txtFolder" + n));
        txtMask[s] = new QLineEdit(body);
        txtMask[s]->setObjectName(platform::ToQString("txtMask" + n));
        const int y = 10 + 30 * (s - 1);
        chkSource[s]->setGeometry(10, y, 90, 22);
        txtFolder[s]->setGeometry(105, y, 300, 22);
        txtMask[s]->setGeometry(410, y, 100, 22);
    }
    cmdStart = new QPushButton("Start Timer Processing", body);
    cmdStart->setObjectName("cmdStart");
    cmdStart->setGeometry(10, 110, 180, 26);
    cmdClose = new QPushButton("Close", body);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(410, 110, 100, 26);
    resize(520, 150);
    // Both buttons keep the entries; they differ only in the answer in ScratchFlag, which the
    // batch command reads after the window has closed.
    connect(cmdStart, &QPushButton::clicked, this, [this] {
        Keep();
        LidarBatch.ScratchFlag = -1;
        Unload(platform::unloadmode::FormCode);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        Keep();
        LidarBatch.ScratchFlag = 0;
        Unload(platform::unloadmode::FormCode);
    });
}

void LidarBatchOptions::Form_Load() {
    // Starts at 0, so a window closed by its title bar counts as not started.
    LidarBatch.ScratchFlag = 0;
    for (int s = 1; s <= 3; ++s) {
        chkSource[s]->setChecked(LidarBatch.On[s] != 0);
        txtFolder[s]->setText(platform::ToQString(LidarBatch.Folder[s]));
        txtMask[s]->setText(platform::ToQString(LidarBatch.Mask[s].empty() ? "*.hpl" : LidarBatch.Mask[s]));
    }
}

// A folder gets a closing slash, because the loader joins folder and file name directly:
// "data/lidar" becomes "data/lidar/". An empty folder stays empty.
void LidarBatchOptions::Keep() {
    for (int s = 1; s <= 3; ++s) {
        LidarBatch.On[s] = chkSource[s]->isChecked() ? -1 : 0;
        std::string folder = platform::FromQString(txtFolder[s]->text());
        if (!folder.empty() && folder.back() != '/') folder += '/';
        LidarBatch.Folder[s] = folder;
        LidarBatch.Mask[s] = platform::FromQString(txtMask[s]->text());
    }
}

// Has to run before either window is shown, since both are opened by name through platform::Forms.
void RegisterLidarWindow() {
    platform::Forms::Register<VADRHI>(kLidarWindowName);
    platform::Forms::Register<LidarBatchOptions>(kLidarBatchOptionsName);
}

}  // namespace velt
