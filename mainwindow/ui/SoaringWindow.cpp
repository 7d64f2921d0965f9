/*
 * Runs the soaring forecast dialog on top of the main window's diagram, together with a small
 * dialog for one report setting. Opening it saves the sounding, fills the input boxes from the
 * surface level and redraws the diagram. When a box loses focus its check stores a Celsius or feet
 * value in the shared Soar and Sys state, and Calculate then works from those stored values rather
 * than from the box text. Calculate restores the sounding, redraws, recalculates and enables the
 * buttons that depend on its result. Closing restores the sounding and display options, repeats
 * the normal analyses and releases the drawing hook that points at this window.
 */
#include "mainwindow/ui/SoaringWindow.h"

#include <QApplication>
#include <algorithm>
#include <QEvent>
#include <QKeyEvent>

#include "analysis/CloudLayers.h"
#include "analysis/CloudScheme.h"
#include "analysis/EngineState.h"
#include "analysis/MountainWaveResults.h"
#include "analysis/ParcelLevels.h"
#include "analysis/Soaring.h"
#include "analysis/VeltCalc.h"
#include "core/DecimalFormat.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/Hooks.h"
#include "core/MakerAddresses.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawText.h"
#include "diagram/Graph.h"
#include "diagram/HazardColumn.h"
#include "diagram/SoaringDrawing.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

namespace so = soaring;
// Window positions are stored in twips and Qt works in pixels, at 15 twips to a pixel: a stored
// left of 1500 puts the window at x = 100.
constexpr int kTwips = 15;
// The degree sign as one Latin-1 byte, not UTF-8, so it has to go through platform::ToQString
// before it reaches a Qt control.
const std::string kDeg = "\xB0";

bool F() { return Cfg.TempUnits_s == "F"; }
// Anything other than "F" passes through as Celsius, which is why ShowSoaringInputs turns "K" into
// "C" before the boxes are filled. In Fahrenheit 25 becomes 9 / 5 * 25 + 32 = 77.
double ToDisplay(double c) { return F() ? 9.0 / 5.0 * c + 32 : c; }
// The inverse of ToDisplay, for text typed in the display unit: 77 gives (77 - 32) * 5 / 9 = 25.
// It reads the unit at the time of the call, so convert before anything can change
// Cfg.TempUnits_s.
double ToC(double v) { return F() ? (v - 32) * 5.0 / 9.0 : v; }
std::string Text(const QLineEdit* e) { return platform::FromQString(e->text()); }
void SetText(QLineEdit* e, const std::string& s) { e->setText(platform::ToQString(s)); }
// Val follows the Basic rule of reading a leading number and giving 0 when there is none, so an
// empty box counts as 0 and raises no error.
double Number(const QLineEdit* e) { return vb::Val(Text(e)); }
// A temperature for a box: the display unit, one decimal.
std::string BoxTemperature(double c) { return vb::CStr(vb::Val(DecimalFormat(ToDisplay(c), 5, 1))); }

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tip = nullptr) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    if (tip) b->setToolTip(QString::fromUtf8(tip));
    return b;
}

QLineEdit* Box(QWidget* parent, const char* name, const char* tip = nullptr) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (tip) e->setToolTip(QString::fromUtf8(tip));
    return e;
}

QLabel* Label(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(platform::ToQString(text), parent);
    l->setObjectName(name);
    return l;
}

// The settings are Basic-style flags in which true is usually -1, so the test is for nonzero and
// not for 1.
bool On(int16_t v) { return v != 0; }

}  // namespace

// Builds the controls at fixed pixel positions and connects them at the end. Values are left to
// Form_Load, because they depend on the sounding and on stored settings.
Soaring::Soaring() : platform::Form("Soaring") {
    setWindowTitle(QStringLiteral(" Soaring . . . "));
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    SSFrame1 = new QGroupBox(QStringLiteral("Surface Temperatures"), area);
    SSFrame1->setObjectName("SSFrame1");
    SSFrame1->setGeometry(8, 8, 180, 70);
    Label1 = Label(SSFrame1, "Label1", "Dewpoint         Air-Temp");
    Label1->setGeometry(8, 16, 150, 16);
    Text2 = Box(SSFrame1, "Text2");
    Text2->setGeometry(8, 36, 60, 22);
    Text1 = Box(SSFrame1, "Text1");
    Text1->setGeometry(80, 36, 60, 22);
    Label3 = Label(SSFrame1, "Label3", "'C");
    Label3->setGeometry(146, 38, 30, 18);
    SSFrame2 = new QGroupBox(QStringLiteral("Trigger Height"), area);
    SSFrame2->setObjectName("SSFrame2");
    SSFrame2->setGeometry(8, 84, 180, 90);
    Text3 = Box(SSFrame2, "Text3", "A user input value");
    Text3->setGeometry(8, 20, 60, 22);
    Label2 = Label(SSFrame2, "Label2", "Meters, AGL");
    Label2->setGeometry(74, 22, 100, 18);
    Text5 = Box(SSFrame2, "Text5", "A surface temperature");
    Text5->setGeometry(8, 54, 60, 22);
    // Read-only because it shows a result: the trigger temperature, refreshed whenever the trigger
    // height is checked or a calculation ends.
    Text5->setReadOnly(true);
    Label4 = Label(SSFrame2, "Label4", "Trigger Temp ('C)");
    Label4->setGeometry(74, 56, 104, 18);
    SSFrame3 = new QGroupBox(QStringLiteral("Equations"), area);
    SSFrame3->setObjectName("SSFrame3");
    SSFrame3->setGeometry(8, 180, 180, 90);
    SSOption1 = new QRadioButton(QStringLiteral(" RPe equation  (RPe)"), SSFrame3);
    SSOption1->setObjectName("SSOption1");
    SSOption2 = new QRadioButton(QStringLiteral(" MPi equation  (MPi)"), SSFrame3);
    SSOption2->setObjectName("SSOption2");
    // Qt takes a single ampersand in a caption as a shortcut mark, so it is doubled to show one.
    SSOption3 = new QRadioButton(QStringLiteral(" RPe && MPi  Average"), SSFrame3);
    SSOption3->setObjectName("SSOption3");
    SSOption1->setGeometry(8, 18, 168, 20);
    SSOption2->setGeometry(8, 40, 168, 20);
    SSOption3->setGeometry(8, 62, 168, 20);
    Text4 = Box(area, "Text4");
    Text4->setReadOnly(true);
    Text4->setGeometry(40, 280, 110, 22);
    SSCommand9[0] = Button(area, "SSCommand9_0", "<", "Scroll to prior sounding");
    SSCommand9[1] = Button(area, "SSCommand9_1", ">", "Scroll to next sounding");
    SSCommand9[0]->setGeometry(8, 280, 28, 22);
    SSCommand9[1]->setGeometry(156, 280, 28, 22);
    cmdCalc = Button(area, "cmdCalc", "Calculate", "Display lifting analyses");
    cmdCCL = Button(area, "cmdCCL", "CCL", "Convective Condensation Level");
    cmdClouds = Button(area, "cmdClouds", "Clouds", "Graph cloud layers");
    struct B {
        int n;
        const char *caption, *tip;
    };
    // The number is both the key in SSCommand and the case in SSCommand_Click. There is no 9
    // because the two scroll buttons are kept in their own array, SSCommand9.
    const B buttons[] = {{1, "Help", nullptr},
                         {2, "Save Image", nullptr},
                         {3, "Clipboard", nullptr},
                         {4, "Refresh", "Resets diagram screen"},
                         {5, "Print Graph", "Produce paper output"},
                         {6, "Diagram", "Configuration options menu"},
                         {7, "Video", "Tutorial"},
                         {8, "Report", "Cerate a Soaring Guidance Report"},
                         {10, "Configure", "Configuration options for the Soaring Guidance Report"}};
    int y = 310;
    cmdCalc->setGeometry(8, y, 180, 26);
    cmdCCL->setGeometry(8, y + 30, 88, 24);
    cmdClouds->setGeometry(100, y + 30, 88, 24);
    y += 60;
    int k = 0;
    for (const B& b : buttons) {
        const std::string name = "SSCommand" + std::to_string(b.n);
        auto* button = Button(area, name.c_str(), b.caption, b.tip);
        // Two columns, filled row by row from y = 370. The fifth entry has k = 4, so it lands in
        // column 0, row 2, at x = 8, y = 370 + 56 = 426.
        button->setGeometry(8 + (k % 2) * 92, y + (k / 2) * 28, 88, 24);
        SSCommand[b.n] = button;
        ++k;
    }
    // Nine buttons in two columns need five rows of 28 pixels, hence the 5; a tenth button would
    // still fit, an eleventh needs another row here.
    resize(196, y + 5 * 28 + 8);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(5);
    // The tick does nothing but set the flag that the BarPause loop in Form_Load waits for.
    connect(Timer1, &QTimer::timeout, this, [this] { ii_ = 1; });

    connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
    connect(cmdCCL, &QPushButton::clicked, this, [this] { cmdCCL_Click(); });
    connect(cmdClouds, &QPushButton::clicked, this, [this] { cmdClouds_Click(); });
    // The init capture n = n copies the key, since a structured binding cannot be captured
    // directly in C++17.
    for (auto& [n, b] : SSCommand) connect(b, &QPushButton::clicked, this, [this, n = n] { SSCommand_Click(n); });
    for (int i = 0; i < 2; ++i) connect(SSCommand9[i], &QPushButton::clicked, this, [this, i] { SSCommand9_Click(i); });
    connect(SSOption1, &QRadioButton::clicked, this, [this] { SSOption_Click(1); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { SSOption_Click(2); });
    connect(SSOption3, &QRadioButton::clicked, this, [this] { SSOption_Click(3); });
    // Just the three editable boxes are watched; Text4 and Text5 are read-only and have no check.
    for (QLineEdit* e : {Text1, Text2, Text3}) e->installEventFilter(this);
}

// Runs the check of the box that lost the focus. A check can open a message box or set the focus
// back, and either may cause another focus-out; checking_ keeps that from starting a second check
// inside the first. The event is still passed on, so the box handles its own focus change as
// usual.
bool Soaring::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut && !checking_) {
        checking_ = true;
        if (watched == Text1) Text1_LostFocus();
        else if (watched == Text2) Text2_LostFocus();
        else if (watched == Text3) Text3_LostFocus();
        checking_ = false;
    }
    return platform::Form::eventFilter(watched, e);
}

void Soaring::Warn(const std::string& text) {
    platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, "Warning");
}

// The drawing lives on the main window, so that window's view has to be told to repaint. Nothing
// happens if the window is not found or has no diagram view.
void Soaring::RefreshDiagram() {
    if (auto* main = qobject_cast<SoundingWindow*>(platform::Forms::Find("Sounding")))
        if (main->diagram()) main->diagram()->update();
}

void Soaring::WideAnalyses() {
    if (!On(Cfg.AnalysesBoxWide)) return;
    CloudPrecipAnalysis();
    float waveRight = 0;
    PlotHazards(waveRight);
}

// ---- Opening and set-up ------------------------------------------------------------------------

void Soaring::Form_Load() {
    Proc.WhatForm = "Soaring";
    move(Sys.SoaringLeft / kTwips, Sys.SoaringTop / kTwips);
    // Must be set before SoaringSetup, which uses the count for the "n of m" text and for enabling
    // the scroll buttons.
    Soar.SoundingCount = static_cast<int16_t>(ToolCmd.test1);
    if (On(Cfg.AnalysesBoxWide)) Cfg.StabilityBars = 0;
    // A short pause for the drawing code. The flag is cleared before the timer starts, then events
    // are processed until the tick sets it, so the screen keeps updating during the wait. It
    // captures this window, so Form_Unload has to clear it.
    SoaringDraw.BarPause = [this] {
        ii_ = 0;
        Timer1->setInterval(2);
        Timer1->start();
        while (ii_ == 0) QApplication::processEvents(QEventLoop::AllEvents, 5);
        Timer1->stop();
    };
    SoaringSetup();
    repaint();
    WideAnalyses();
    // A stored top above the screen edge would leave the title bar out of reach, so the window is
    // pulled down to y = 10.
    if (y() < 0) move(x(), 10);
}

// Takes the current sounding as the new baseline and brings inputs, diagram and buttons to the
// state before a calculation. It runs on opening, on Refresh and after stepping to another
// sounding. Whoever calls it must have the unmodified sounding in Snd, because SaveSounding comes
// first.
void Soaring::SoaringSetup() {
    auto& s = Soar;
    so::SaveSounding();
    if (Start.PrinterName == "none") SSCommand[5]->setEnabled(false);
    // Index 1 is the surface level. The forecast starts equal to the observed surface values, so
    // Calculate works even if no box has been touched.
    s.OrigTemp = s.FcstTemp = Snd.TMP(1);
    s.OrigDew = s.FcstDew = Snd.DPT(1);
    (Sys.LiftEq == 1 ? SSOption1 : Sys.LiftEq == 2 ? SSOption2 : SSOption3)->setChecked(true);
    so::SaveDisplayOptions();
    ShowSoaringInputs();
    Graph("");
    BossPlot();
    // These wait for a calculation; cmdCalc_Click enables them again.
    for (QPushButton* b : {cmdCCL, SSCommand[4], SSCommand[8], SSCommand[10]}) b->setEnabled(false);
    // An x of 0 is taken as no stored position, and the window is placed relative to the diagram's
    // right edge. With an edge at 8100 twips, 8100 / 1.35 / 15 gives about 400 pixels.
    if (x() == 0) move(static_cast<int>((Layout.DiagLeft + Layout.DiagWidth) / 1.35 / kTwips), y());
    const bool several = s.SoundingCount >= 2;
    SetText(Text4, several ? std::to_string(Index.SoundingNum) + " of " + std::to_string(s.SoundingCount) : "");
    SSCommand9[0]->setEnabled(several);
    SSCommand9[1]->setEnabled(several);
    const std::string title = Snd.VELTNAME + " ... " + Snd.VELTINFO;
    MainView.Caption = " VELT - " + title;
    if (MainView.Apply) MainView.Apply();
    if (On(Cfg.ShowSoundingTitle)) Prints(Layout.DiagLeft, Layout.DiagTop - 100, title, Draw.ForeColorNum);
    RefreshDiagram();
}

// Fills the inputs from stored state, not from what was typed: the temperature boxes go back to
// OrigTemp and OrigDew. Diagram therefore keeps the typed text itself and writes it back after
// this call.
void Soaring::ShowSoaringInputs() {
    // The height unit follows the diagram's unit setting. Only the label and the shown number
    // change, since Sys.TriggerHgt stays in feet.
    if (Cfg.ThermoUnits_s == "M" && Sys.SoarHgtMode == "Feet") Sys.SoarHgtMode = "Meters";
    else if (Cfg.ThermoUnits_s == "F" && Sys.SoarHgtMode == "Meters") Sys.SoarHgtMode = "Feet";
    Label2->setText(platform::ToQString(Sys.SoarHgtMode + ", AGL"));
    const bool m = Sys.SoarHgtMode == "Meters";
    // For a stored 3000 feet the box shows Fix(914.4) = 914 in meters, or 3000 in feet.
    SetText(Text3, std::to_string(m ? static_cast<long>(vb::Fix(Sys.TriggerHgt * 0.3048)) : vb::CLng(Sys.TriggerHgt)));
    // The result is left in Soar.Text5, so this call has to come before the box is filled from it.
    so::TriggerTemp();
    SetText(Text5, vb::Trim(Soar.Text5));
    if (Cfg.TempUnits_s == "K") Cfg.TempUnits_s = "C";
    Label3->setText(platform::ToQString(kDeg + Cfg.TempUnits_s));
    Label4->setText(platform::ToQString("Trigger Temp (" + kDeg + Cfg.TempUnits_s + ")"));
    SetText(Text1, BoxTemperature(Soar.OrigTemp));
    SetText(Text2, Soar.OrigDew == kMissingDewPoint ? "-" : BoxTemperature(Soar.OrigDew));
}

// ---- Calculate ------------------------------------------------------------------------------

void Soaring::cmdCalc_Click() {
    auto& s = Soar;
    const double fc = ToC(Number(Text1));
    const double right = Layout.DiagLeft + Layout.DiagWidth;
    auto xAt = [&] { return Cfg.DiagramType == 1 ? TempSkew(fc, Snd.PRS(1)) : temp(fc); };
    // The axis slides right until the maximum fits; a bound keeps an odd layout from looping.
    // A slide keeps the axis's scale, so the x is measured without a redraw: drawn while the
    // scaling is still automatic, the diagram would take its own range back at each step.
    for (int guard = 0; guard < 50 && xAt() > right; ++guard) {
        // Both ends move together, so the span is unchanged: -40 to 40 becomes -30 to 50.
        Cfg.TempMin += 10;
        Cfg.TempMax += 10;
    }
    // Manual scaling makes the redraw keep the shifted range. The user's own setting is put back
    // at the end of the method.
    const std::string keptScaling = Cfg.TempGridScaling_s;
    Cfg.TempGridScaling_s = "MANUAL";
    so::RestoreSounding();
    Graph("");
    // Soaring mode is off for this pass of VeltCalc and on again before SoarCalc runs.
    Modes.SoaringActive = 0;
    Engine.RecalcMode = 11;
    VeltCalc(0);
    Modes.SoaringActive = -1;
    if (!On(Cfg.ShadeGroundBlock)) Layout.MBbase = Snd.PRS(1);
    // The redraw has removed both marks, so their flags are cleared; Diagram saves them beforehand
    // if it wants the marks back.
    s.CloudsShown = s.CCLshown = false;
    const bool drawn = so::SoarCalc(s.FcstTemp);
    s.Calculated = true;
    // Clouds, Report and CCL need a completed drawing. Refresh and Configure are enabled either
    // way, so the window can still be reset when SoarCalc returns false.
    cmdClouds->setEnabled(drawn);
    SSCommand[4]->setEnabled(true);
    SSCommand[8]->setEnabled(drawn);
    SSCommand[10]->setEnabled(true);
    cmdCCL->setEnabled(drawn && Analysis.CCLprs > 0);
    SetText(Text5, vb::Trim(s.Text5));
    if (drawn && On(Cfg.AnalysesBoxWide)) {
        CloudPrecipAnalysis();
        float waveRight = 0;
        PlotHazards(waveRight);
        so::SoaringDataBox();
    }
    Cfg.TempGridScaling_s = keptScaling;
    RefreshDiagram();
}

// If the mark cannot be drawn, the method leaves early with the button still enabled and CCLshown
// unchanged. After a successful mark the button stays disabled until the next calculation, so the
// mark is not drawn twice.
void Soaring::cmdCCL_Click() {
    if (Analysis.CCLprs > 0) {
        if (!so::CCLmark()) return;
        cmdCCL->setEnabled(false);
    }
    Soar.CCLshown = true;
    RefreshDiagram();
}

void Soaring::cmdClouds_Click() {
    so::CloudColumn();
    cmdClouds->setEnabled(false);
    RefreshDiagram();
}

// Stores the choice and nothing more; the diagram does not change until something recalculates.
// SoaringSetup's setChecked does not come through here, because Qt emits clicked for user clicks
// and not for setChecked.
void Soaring::SSOption_Click(int n) { Sys.LiftEq = static_cast<int16_t>(n); }

// ---- Buttons ----------------------------------------------------------------------------------

void Soaring::SSCommand_Click(int n) {
    auto& s = Soar;
    switch (n) {
        case 1: ShowHelp(1100); break;
        case 10:
            platform::Forms::Register<SoaringConfig>("SoaringConfig");
            platform::Forms::Show("SoaringConfig", true);
            break;
        case 2:
        case 3: {
            // The window sits over the diagram and would be in the picture. It moves to x = -5000
            // / 15 = -333, beyond its own width of 196, and DoEvents lets the uncovered area
            // repaint before the image is taken. The stored left brings it back afterwards.
            Sys.SoaringLeft = static_cast<int16_t>(x() * kTwips);
            move(-5000 / kTwips, y());
            platform::DoEvents();
            if (n == 2) SaveImageToFile();
            else CopyImageToClipboard();
            move(Sys.SoaringLeft / kTwips, y());
            break;
        }
        case 4:
            // The restore has to precede SoaringSetup, which saves whatever is in Snd as the new
            // baseline; in the other order a modified sounding would replace the original.
            so::RestoreSounding();
            VeltCalc(0);
            SoaringSetup();
            WideAnalyses();
            break;
        case 5:
            // The forecast temperature and the two mark names are put aside for the print before
            // the sounding is restored.
            s.PrintFcstTemp = s.FcstTemp;
            s.A_s = s.CloudsShown ? "Clouds" : "";
            s.C_s = s.CCLshown ? "CCL" : "";
            so::RestoreSounding();
            Words.MSG = "Sounding";
            PrintImage();
            break;
        case 6: Diagram(); break;
        case 7: {
            // Only a web address of the maker's site is opened, by the web-address service.
            const std::string address = std::string(MakerVideoPage) + "SoaringDiagram.mp4";
            if (platform::IsWebAddressAllowed(address)) platform::CurrentServices().OpenWebAddress(address);
            break;
        }
        case 8: Report(); break;
        default: break;
    }
}

// Opens the diagram options on the restored sounding, then rebuilds the forecast that was showing.
// All that the rebuild needs is copied first, because ShowSoaringInputs overwrites the boxes and
// cmdCalc_Click clears the mark flags.
void Soaring::Diagram() {
    auto& s = Soar;
    const bool calculated = s.Calculated;
    const std::string unit = Cfg.TempUnits_s;
    const std::string t1 = Text(Text1), t2 = Text(Text2);
    // Converted before the options window opens, while the typed text still matches
    // Cfg.TempUnits_s.
    const float c1 = static_cast<float>(ToC(vb::Val(t1))), c2 = static_cast<float>(ToC(vb::Val(t2)));
    const bool clouds = s.CloudsShown, ccl = s.CCLshown;
    so::RestoreSounding();
    s.FcstTemp = Snd.TMP(1);
    s.FcstDew = Snd.DPT(1);
    if (CommandWindows.Diagram) CommandWindows.Diagram();
    else NotInThisVersion("Sounding Diagram Options ");
    if (Cfg.TempUnits_s == "K") Cfg.TempUnits_s = "C";
    if (On(Cfg.AnalysesBoxWide)) Cfg.StabilityBars = 0;
    ShowSoaringInputs();
    // If the unit was changed, the typed text no longer fits it: 77 typed as Fahrenheit would read
    // as 77 Celsius. In that case the boxes keep the sounding's own values and the user calculates
    // again.
    if (calculated && Cfg.TempUnits_s == unit) {
        SetText(Text1, t1);
        SetText(Text2, t2);
        s.FcstTemp = c1;
        s.FcstDew = c2;
        cmdCalc_Click();
        // cmdCalc_Click has just cleared these, so the saved values are set again and the marks
        // redrawn through their own buttons' handlers.
        s.CloudsShown = clouds;
        s.CCLshown = ccl;
        if (clouds) cmdClouds_Click();
        if (ccl) cmdCCL_Click();
    }
}

// NumVelts holds the real count during the step and goes back to 1 before the new sounding is set
// up. Index 0 is the "<" button, index 1 the ">" button.
void Soaring::SSCommand9_Click(int index) {
    Index.NumVelts = Soar.SoundingCount;
    SequenceSounding(index == 0 ? 37 : 39);
    Index.NumVelts = 1;
    SoaringSetup();
    WideAnalyses();
}

void Soaring::Report() {
    auto& s = Soar;
    // The wave lines name the predominant wave of the sounding.
    PeakWave();
    // The text is kept in Soar.A_s, the same field the print command uses for its cloud mark, so
    // its content is valid just until the next command that sets it.
    s.A_s = so::SoaringReport("\r\n", Waves.WaveLevel, Analysis.MetarText);
    const std::string file = Paths.DriveUser + "soaring.txt";
    try {
        vb::WriteFileAtomic(file, s.A_s + "\r\n");
    } catch (const vb::RuntimeError&) {
        // The text window below still shows the report, from where it can be saved elsewhere.
        platform::CurrentPrompts().MsgBox("The soaring report could not be written:\r\n\r\n   " + file,
                                          platform::style::Exclamation, "Soaring Guidance Report");
    }
    Words.MSG = "Soaring";
    if (CommandWindows.Notes) CommandWindows.Notes();
    else NotInThisVersion("Soaring Guidance Report");
}

// ---- Keys and the input checks ------------------------------------------------------------------

void Soaring::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) {
        KeyAscii = 0;
        hide();
        Unload(platform::unloadmode::FormCode);
        return;
    }
    if (KeyAscii == 13) {
        QWidget* f = QApplication::focusWidget();
        // With the focus on any other control this is null, and Enter is left to that control.
        QLineEdit* next = f == Text1 ? Text2 : f == Text2 ? Text3 : f == Text3 ? Text1 : nullptr;
        if (next) {
            KeyAscii = 0;
            next->setFocus();
            // Offscreen the focus change may not deliver its focus-out: the check runs here.
            if (!checking_ && f == QApplication::focusWidget()) {
                checking_ = true;
                if (f == Text1) Text1_LostFocus();
                else if (f == Text2) Text2_LostFocus();
                else Text3_LostFocus();
                checking_ = false;
            }
        }
    }
}

void Soaring::Text1_LostFocus() {
    auto& s = Soar;
    // Two roundings of one input: c, to one decimal, is compared with the surface value, and t, to
    // two decimals, is stored. A surface of 21.3 C shows as 70.3 F, which converts back to 21.28;
    // rounded to 21.3 it passes, unrounded it would be refused although the user changed nothing.
    double t = Number(Text1), c = t;
    if (F()) {
        c = vb::Round(ToC(t), 1);
        t = vb::Round(ToC(t), 2);
    }
    bool refused = false;
    if (c < s.OrigTemp) {
        Warn("Temperature must be greater than the original Surface temperature.");
        // By now t is in Celsius whatever the display unit, so the limit of 70 corresponds to 158
        // F in the box.
        refused = true;
    } else if (t > 70) {
        Warn("Max temperature is too high.");
        refused = true;
    }
    if (refused) {
        // The box shows the sounding's surface temperature, and the forecast follows the box.
        SetText(Text1, BoxTemperature(Snd.TMP(1)));
        Text1->setFocus();
        // Snd holds Celsius, so the fallback goes straight into t without a conversion.
        t = Snd.TMP(1);
    }
    s.FcstTemp = static_cast<float>(vb::Round(std::clamp(t, -99.0, 70.0), 2));
    // Reformats the box's own text, still in the display unit; the stored forecast is not
    // affected.
    SetText(Text1, vb::Format(Number(Text1), "###0.0"));
}

void Soaring::Text2_LostFocus() {
    auto& s = Soar;
    double d = Number(Text2), a = Number(Text1);
    // Both values are rounded to a tenth of a degree Celsius before they are compared, so a dew
    // point equal to the temperature passes.
    if (F()) {
        d = vb::Round(ToC(d), 1);
        a = vb::Round(ToC(a), 1);
    }
    s.OrigTemp = static_cast<float>(a);
    bool refused = false;
    if (d > a) {
        Warn("Dewpoint must be less than Surface temperature.");
        refused = true;
    } else if (d < -99) {
        Warn("Dewpoint temperature is too low.");
        refused = true;
    }
    if (refused) {
        // The forecast follows the box, the sounding's own surface dew point (missing stays missing).
        const float sfc = Snd.DPT(1);
        SetText(Text2, sfc == kMissingDewPoint ? "-" : BoxTemperature(sfc));
        Text2->setFocus();
        s.FcstDew = sfc;
        // Leaving here keeps a "-" in the box and the missing value in FcstDew; the lines below
        // would read "-" as 0.
        return;
    }
    s.FcstDew = static_cast<float>(vb::Round(std::clamp(d, -99.0, 70.0), 1));
    SetText(Text2, vb::Trim(vb::Str(Number(Text2))));
}

// Works in feet throughout and converts just at the box. In meters, 1000 becomes 3280.84, is
// stored as 3281 and is shown again as 1000.
void Soaring::Text3_LostFocus() {
    const bool m = Sys.SoarHgtMode == "Meters";
    double h = Number(Text3);
    if (m) h /= 0.3048;
    // The highest level's height minus the station elevation gives the top of the sounding above
    // ground, the same reference as the typed height.
    const double top = Analysis.LvlHgt(Snd.PresLvl) - Snd.ElevF;
    if (h > top) {
        Warn("Trigger Height is above top of sounding.");
        Text3->setFocus();
        h = 30000;
    }
    Sys.TriggerHgt = static_cast<float>(vb::CLng(h));
    SetText(Text3, std::to_string(m ? vb::CLng(Sys.TriggerHgt * 0.3048) : vb::CLng(Sys.TriggerHgt)));
    so::TriggerTemp();
    SetText(Text5, vb::Trim(Soar.Text5));
}

// ---- Closing ----------------------------------------------------------------------------------

void Soaring::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    Sys.SoaringTop = static_cast<int16_t>(y() * kTwips);
    Sys.SoaringLeft = static_cast<int16_t>(x() * kTwips);
}

// Undoes the forecast in order: display options and soaring mode first, then the sounding, then
// the analyses that depend on it. VeltCalc must follow RestoreSounding, or it would analyze the
// forecast's modified levels.
void Soaring::Form_Unload(int& /*Cancel*/) {
    hide();
    so::RestoreDisplayOptions();
    Modes.SoaringActive = 0;
    so::RestoreSounding();
    if (ReFitData) ReFitData();
    auto& s = Soar;
    // The working arrays are erased after RestoreSounding, not before, since the restore is what
    // brings the original sounding back.
    for (auto* a : {&s.OrigPRS, &s.OrigTMP, &s.OrigDPT, &s.OrigVirt, &s.OrigTheta, &s.OrigSatVap, &s.EnvTMP, &s.OrigDIR, &s.OrigSPD})
        a->erase();
    s.OrigHgt.erase();
    s.ThermLvlHgt.erase();
    s.OrigWindHGT.erase();
    s.OrigHT.erase();
    VeltCalc(0);
    // A sounding without levels has nothing to lift, so the CCL step is skipped. The braces end
    // keep's life right after CCL, before the cloud analysis below.
    if (Snd.PresLvl >= 1) {
        // The analysis ends on the CCL of the lower layer's mean mixing ratio, the one its box
        // shows; run from the parcel's level, the CCL would be the surface thermal's again.
        const KeepParcelLevel keep;
        Engine.LPLindex = -1;
        CCL();
    }
    Snd.CloudType.redim(100);
    Snd.CloudAmount.redim(100);
    Snd.CloudBase.redim(100);
    Snd.CloudTop.redim(100);
    if (Pgm.VICAPSmode == -1 && Pgm.CFRLmode == 0) CloudPrecipAnalysis();
    else CloudFind();
    MainView.Menus.Check("mnuSounding");
    if (MainView.Apply) MainView.Apply();
    // The callback captured this window, so it must not stay installed once the window is gone.
    SoaringDraw.BarPause = nullptr;
}

// ---- SoaringConfig ------------------------------------------------------------------------------

SoaringConfig::SoaringConfig() : platform::Form("SoaringConfig") {
    setWindowTitle(QStringLiteral(" Soaring Report - Configuration Options"));
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    Frame1 = new QGroupBox(QStringLiteral("Temperature gradient layer"), area);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(8, 8, 360, 120);
    Label(Frame1, "Label1", "Bottom of layer = ")->setGeometry(8, 22, 110, 18);
    Text1 = Box(Frame1, "Text1");
    // A placeholder; Form_Load replaces it with the stored setting.
    Text1->setText(QStringLiteral("1000"));
    Text1->setGeometry(120, 20, 60, 22);
    Label(Frame1, "Label2", "feet, AGL.")->setGeometry(186, 22, 80, 18);
    Label(Frame1, "Label3", "Top of layer = CCL (Convective  Condensation Level).")->setGeometry(8, 50, 344, 18);
    auto* l4 = Label(Frame1, "Label4", "If no CCL exists, then the Top is defined by the \"Maximum height of thermals\".");
    l4->setWordWrap(true);
    l4->setGeometry(8, 72, 344, 40);
    auto* l5 = Label(area, "Label5", "Report \"units\" are configured via the \"Diagram\" button, and the \"Analyses\" tab.");
    l5->setWordWrap(true);
    l5->setGeometry(8, 134, 360, 36);
    Command1 = Button(area, "Command1", "Save");
    Command1->setGeometry(140, 176, 90, 26);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    resize(376, 210);
}

void SoaringConfig::Form_Load() { SetText(Text1, std::to_string(Sys.SoaringLayerBottom)); }

// Escape closes without saving, since Command1_Click is the one place that writes the setting.
void SoaringConfig::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) {
        KeyAscii = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

void SoaringConfig::Command1_Click() {
    const std::string t = vb::Trim(Text(Text1));
    // Digits alone are accepted, so "-5", "12.5" and an empty box are refused. The limit of five
    // characters means at most 99999, which std::stol can convert without overflow.
    const bool whole = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos && t.size() <= 5;
    const long v = whole ? std::stol(t) : 0;
    if (!whole || v < 1 || v > 10000) {
        platform::CurrentPrompts().MsgBox("The bottom of the layer must be from 1 to 10000 feet, AGL.", platform::style::Exclamation,
                                          "Warning");
        // The window stays open with the typed text, so the user can correct it.
        return;
    }
    // The range check above makes the narrowing cast exact, as 10000 fits in 16 bits.
    Sys.SoaringLayerBottom = static_cast<int16_t>(v);
    Unload(platform::unloadmode::FormCode);
}

// Must run before the Soaring command or the Clouds button is used, because it installs the hooks
// that both rely on.
void InstallSoaringWindow() {
    platform::Forms::Register<Soaring>("Soaring");
    platform::Forms::Register<SoaringConfig>("SoaringConfig");
    ToolWindows.Soaring = [] { platform::Forms::Show("Soaring", true); };
    // The Clouds button's column is the Analyze toolbar's cloud column in its side-panel form;
    // the toolbar's window is loaded, unshown, for the Click of its button.
    SoaringDraw.CloudPanel = [] {
        // A toolbar hook that was never installed raises an error naming it, in place of a call
        // through an empty function. The toolbar window is loaded once and reused on later clicks.
        if (!ToolbarWindow.Loaded || !ToolbarWindow.LoadHidden) throw HookMissing("ToolbarWindow.LoadHidden");
        if (!ToolbarWindow.Loaded()) ToolbarWindow.LoadHidden();
        cmdCloud_Click();
    };
}

}  // namespace velt
