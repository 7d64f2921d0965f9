/*
 * Runs the interactive forecast: the buttons move the shared forecast hour, ForecastStep
 * calculates for that hour, and the hour label, the auto-save file and the main diagram follow.
 * Entries are stored in shared settings and state as they are made, and ArrangeWindow derives from
 * these which panels show and which controls work. In multi-station mode a search must come before
 * forward steps, which SearchPending enforces. The flags Loading and setting_ keep the window's
 * own changes from being taken for the user's. A second, small window asks for the auto-save file
 * and reports back through FcstForm.
 */
#include "mainwindow/ui/ForecastWindow.h"

#include <algorithm>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <filesystem>

#include "analysis/ForecastRules.h"
#include "analysis/ForecastSeries.h"
#include "analysis/Mixing.h"
#include "analysis/UpwindForecast.h"
#include "core/DiagramDisplay.h"
#include "core/FolderAccess.h"
#include "core/HelpAccess.h"
#include "core/InputPrompt.h"
#include "core/InputChecks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/ForecastCommand.h"
#include "mainwindow/ForecastMap.h"
#include "mainwindow/ForecastStep.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/ForecastMapWindow.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CsvWriter.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

namespace st = platform::style;
constexpr int kTwips = 15;
// 3300 twips / 15 = 220 pixels.
constexpr int kWindowWidth = 3300;  // twips: wide enough for every caption at the default font
const char* const kSmoothingItems[] = {"None", "Low", "Medium", "High"};
constexpr int kDescriptionLength = 54;
// The degree sign as a single Latin-1 byte. It is no valid UTF-8 on its own, so texts with it go
// through platform::ToQString and not through QString::fromStdString.
const std::string kDeg = "\xB0";

// Flags are 16-bit numbers in the Visual Basic manner: Flag writes -1 for true, and On accepts
// every value other than 0.
bool On(int16_t v) { return v != 0; }
int16_t Flag(bool on) { return on ? -1 : 0; }
std::string Text(const QLineEdit* e) { return platform::FromQString(e->text()); }

QPushButton* Button(QWidget* parent, const std::string& name, const char* caption) {
    auto* b = new QPushButton(platform::ToQString(caption), parent);
    b->setObjectName(QString::fromStdString(name));
    return b;
}
QLabel* Label(QWidget* parent, const char* name, const std::string& text) {
    auto* l = new QLabel(platform::ToQString(text), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}
QLineEdit* Box(QWidget* parent, const char* name, const char* tip = nullptr) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (tip) e->setToolTip(platform::ToQString(tip));
    return e;
}
QCheckBox* Check(QWidget* parent, const char* name, const char* caption, const char* tip) {
    auto* c = new QCheckBox(platform::ToQString(caption), parent);
    c->setObjectName(name);
    c->setToolTip(platform::ToQString(tip));
    return c;
}
QFrame* Panel(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}
void SetColour(QWidget* w, int qbColour) {
    // The colour value carries red in its lowest byte, then green, then blue. Only WindowText
    // changes, which is the text of a label and the stroke of a plain line frame.
    const long rgb = platform::QBColor(qbColour);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    w->setPalette(p);
}

void Beep() { platform::CurrentServices().Beep(); }

// The description prompt of a forecast file: the caption and the preset text in the input
// prompt's forecast layout, at most 54 characters; Cancel gives an empty text. OtherMSG reads
// "Activate" once it has closed.
std::string InputForm(const std::string& caption, const std::string& text) {
    InputRequest ask{caption, "", text};
    ask.OtherMSG = "Forecasted";
    const std::optional<std::string> answer = AskInput(ask);
    if (!answer) return {};
    return answer->substr(0, kDescriptionLength);
}

}  // namespace

// ---- The window ------------------------------------------------------------------------------

ForecastWindow::ForecastWindow() : platform::Form(kForecastForm) {
    setWindowTitle(platform::ToQString(kForecastCaption));
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    // The geometry below is in pixels with w = 220: a half-width button is 220 / 2 - 6 = 104 wide,
    // the right-hand one starts at 112 and ends at 216.
    const int w = kWindowWidth / kTwips;

    SSOption1 = new QRadioButton(QStringLiteral(" Single station"), area);
    SSOption1->setObjectName("SSOption1");
    SSOption1->setToolTip(QStringLiteral("Uses sounding's thermal-wind advection"));
    SSOption2 = new QRadioButton(QStringLiteral(" Multi station"), area);
    SSOption2->setObjectName("SSOption2");
    SSOption2->setToolTip(QStringLiteral("Uses upstream stations advection"));
    // Stays off until Form_Load finds a file listing more than one sounding.
    SSOption2->setEnabled(false);
    SSOption1->setGeometry(4, 4, w - 8, 18);
    SSOption2->setGeometry(4, 22, w - 8, 18);

    struct B {
        int n;
        const char* caption;
    };
    // The number is the index in SSCommand and the end of the object name. The list's order, not
    // the number, is the order of creation and so of the Tab key. Button 9 is made later because
    // it belongs to the multi-station panel.
    for (const B& b : {B{1, "+6 hours"}, B{2, "+1 hour"}, B{3, "-6 hours"}, B{4, "-1 hour"}, B{5, "Restore"},
                       B{7, "Auto-save OFF"}, B{8, "Save"}, B{6, "Analyze Toolbar"}, B{10, "Refresh"},
                       B{11, "Help"}, B{12, "Video"}})
        SSCommand[b.n] = Button(area, "SSCommand" + std::to_string(b.n), b.caption);
    SSCommand[10]->setEnabled(false);  // until the toolbar leaves profiles in the side panel
    SSCommand[1]->setGeometry(4, 44, w / 2 - 6, 24);
    SSCommand[2]->setGeometry(w / 2 + 2, 44, w / 2 - 6, 24);
    SSCommand[3]->setGeometry(4, 70, w / 2 - 6, 24);
    SSCommand[4]->setGeometry(w / 2 + 2, 70, w / 2 - 6, 24);
    Label1 = Label(area, "Label1", "0");
    Label1->setGeometry(8, 98, 40, 20);
    Label2 = Label(area, "Label2", "hours");
    Label2->setGeometry(50, 98, 40, 20);
    SSCommand[5]->setGeometry(w / 2 + 2, 96, w / 2 - 6, 24);
    SSCommand[7]->setGeometry(4, 122, w / 2 - 6, 24);
    SSCommand[8]->setGeometry(w / 2 + 2, 122, w / 2 - 6, 24);

    // The single-station panels.
    SSPanel1 = Panel(area, "SSPanel1");
    SSPanel1->setGeometry(0, 150, w, 170);
    SSCheck1 = Check(SSPanel1, "SSCheck1", "Main Layer          ", "Extends from the Bottom-limit to 300 mb");
    SSCheck1->setGeometry(4, 2, w - 8, 18);
    Label4 = Label(SSPanel1, "Label4", "for thermal wind advections.");
    Label4->setGeometry(4, 20, w - 8, 16);
    Label6 = Label(SSPanel1, "Label6", "Advection rate: 50%");
    Label6->setGeometry(4, 38, w - 8, 16);
    Label13 = Label(SSPanel1, "Label13", "Bottom limit:");
    Label5 = Label(SSPanel1, "Label5", "Smoothing:");
    // The two captions share a column as wide as the wider of them at the window's font, so
    // that neither wraps onto a second line its height cannot show.
    const int captions = std::max({70, Label13->fontMetrics().horizontalAdvance(Label13->text()) + 4,
                                   Label5->fontMetrics().horizontalAdvance(Label5->text()) + 4});
    Label13->setGeometry(4, 58, captions, 18);
    Text7 = Box(SSPanel1, "Text7", "Sets the lower boundary of thermal advection.");
    Text7->setGeometry(4 + captions, 56, 40, 20);
    Label23 = Label(SSPanel1, "Label23", "m, AGL");
    Label23->setGeometry(4 + captions + 42, 58, 44, 18);
    Label5->setGeometry(4, 84, captions, 18);
    Combo1 = new QComboBox(SSPanel1);
    Combo1->setObjectName("Combo1");
    Combo1->setToolTip(QStringLiteral("Degree of smoothing application"));
    Combo1->setGeometry(4 + captions, 82, 80, 22);
    SSCheck5 = Check(SSPanel1, "SSCheck5", "Retain dewpoint spread.", "Maintains original T-Td relationships");
    SSCheck5->setGeometry(4, 110, w - 8, 18);

    SSPanel2 = Panel(area, "SSPanel2");
    SSPanel2->setGeometry(0, 322, w, 230);
    SSCheck2 = Check(SSPanel2, "SSCheck2", "Boundary Layer      ", "Depth is a function of Surface Temp");
    SSCheck2->setGeometry(4, 2, w - 8, 18);
    Label7 = Label(SSPanel2, "Label7", "Surface Temp change ('C/hr):");
    Label7->setGeometry(4, 22, w - 8, 18);
    Label15 = Label(SSPanel2, "Label15", "T:");
    Label15->setGeometry(4, 44, 16, 18);
    Text4 = Box(SSPanel2, "Text4", "dry bulb");
    Text4->setGeometry(20, 42, 50, 20);
    Label9 = Label(SSPanel2, "Label9", "Td:");
    Label9->setGeometry(80, 44, 20, 18);
    Text3 = Box(SSPanel2, "Text3", "dewpoint");
    Text3->setGeometry(100, 42, 50, 20);
    Label10 = Label(SSPanel2, "Label10", "Surface Pressure change:");
    Label10->setGeometry(4, 68, w - 8, 18);
    Text2 = Box(SSPanel2, "Text2", "Use plus or minus values");
    Text2->setGeometry(4, 88, 60, 20);
    Label12 = Label(SSPanel2, "Label12", "hpa/hour");
    Label12->setGeometry(70, 90, 80, 18);
    Label16 = Label(SSPanel2, "Label16", "Mixing Depth:");
    Label16->setGeometry(4, 114, w - 8, 18);
    Text1 = Box(SSPanel2, "Text1", "Overrides \"Main Layer\" advection");
    Text1->setGeometry(4, 134, 60, 20);
    Label18 = Label(SSPanel2, "Label18", "m, AGL");
    Label18->setGeometry(70, 136, 60, 18);
    SSCheck3 = Check(SSPanel2, "SSCheck3", "Also use for warming Tmp.", "Check to disable DALR mixing mode");
    SSCheck3->setGeometry(4, 160, w - 8, 18);
    Label8 = Label(SSPanel2, "Label8", "Always used for cooling Tmp.");
    Label8->setGeometry(4, 180, w - 8, 18);

    // The multi-station panel.
    SSPanel3 = Panel(area, "SSPanel3");
    // Starts at x = 3300 / 5 = 660, well to the right of the 220-pixel window; ArrangeWindow moves
    // it to 0 for the multi-station mode.
    SSPanel3->setGeometry(kWindowWidth / 5, 150, w, 400);
    Label11 = Label(SSPanel3, "Label11", "Sounding range (km):");
    Label11->setGeometry(4, 4, 110, 18);
    Text5 = Box(SSPanel3, "Text5", "Range is 20 - 2000 km");
    Text5->setGeometry(114, 2, 42, 20);
    SSCommand[9] = Button(SSPanel3, "SSCommand9", "View soundings");
    SSCommand[9]->setGeometry(4, 26, w - 8, 24);
    Label14 = Label(SSPanel3, "Label14", "");
    Label14->setGeometry(4, 52, w - 8, 16);
    Label19 = Label(SSPanel3, "Label19", "Upwind soundings:");
    Label19->setGeometry(4, 70, w - 8, 16);
    Frame1 = Panel(SSPanel3, "Frame1");
    Frame1->setGeometry(0, 90, w, 300);
    Label17 = Label(Frame1, "Label17", "Upstream Advection");
    Label17->setGeometry(4, 2, w - 8, 16);
    Text6 = Box(Frame1, "Text6", "50% is commonly used");
    Text6->setGeometry(4, 20, 40, 20);
    Label22 = Label(Frame1, "Label22", " % of advection");
    Label22->setGeometry(46, 22, 100, 18);
    Label24 = Label(Frame1, "Label24", "Smoothing:");
    Label24->setGeometry(4, 48, 70, 18);
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName("Combo2");
    Combo2->setToolTip(QStringLiteral("Degree of smoothing application"));
    Combo2->setGeometry(74, 46, 80, 22);
    SSCheck4 = Check(Frame1, "SSCheck4", "Thermal wind advections", "Derived from hodo-front analyses");
    SSCheck4->setGeometry(4, 74, w - 8, 18);
    Label21 = Label(Frame1, "Label21", "  Apply");
    Label21->setGeometry(4, 92, w - 8, 16);
    Label20 = Label(Frame1, "Label20",
                    "Same as the \"single station\" forecast, but only the dry-bulb temperature profile is plotted in "
                    "this example line color below...");
    Label20->setGeometry(4, 110, w - 8, 80);
    Line1 = new QFrame(Frame1);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setGeometry(10, 194, w - 20, 3);
    SSPanel4 = Panel(area, "SSPanel4");
    SSPanel4->setGeometry(0, 300, w, 30);
    SSPanel4Text = Label(SSPanel4, "SSPanel4Text", "");
    SSPanel4Text->setGeometry(4, 4, w - 8, 22);
    SSPanel4->hide();

    // Two paths watch each box: textChanged stores the value while it is typed, and the event
    // filter checks it when the focus leaves.
    for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6, Text7}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this, e] { TextChanged(e); });
    }
    connect(SSCommand[1], &QPushButton::clicked, this, [this] { Step(6); });
    connect(SSCommand[2], &QPushButton::clicked, this, [this] { Step(1); });
    connect(SSCommand[3], &QPushButton::clicked, this, [this] { Step(-6); });
    connect(SSCommand[4], &QPushButton::clicked, this, [this] { Step(-1); });
    connect(SSCommand[5], &QPushButton::clicked, this, [this] { Restore(); });
    connect(SSCommand[6], &QPushButton::clicked, this, [this] { AnalyzeToolbar(); });
    connect(SSCommand[7], &QPushButton::clicked, this, [this] { AutoSaveSwitch(); });
    connect(SSCommand[8], &QPushButton::clicked, this, [this] { SaveForecast(); });
    connect(SSCommand[10], &QPushButton::clicked, this, [this] { RefreshPanel(); });
    connect(SSCommand[11], &QPushButton::clicked, this, [] { ShowHelp(kForecastHelpTopic); });
    connect(SSCommand[12], &QPushButton::clicked, this, [this] { OpenVideo(); });
    connect(SSOption1, &QRadioButton::clicked, this, [this] { SwitchToSingle(); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { SwitchToMulti(); });
    connect(SSCommand[9], &QPushButton::clicked, this, [this] { SearchOrView(); });
    int n = 0;
    // The numbers 1 to 5 are those CheckClicked switches on; k is a copy because n goes on
    // counting. The clicked signal comes from the user only, so setChecked in ArrangeWindow does
    // not come back here.
    for (QCheckBox* c : {SSCheck1, SSCheck2, SSCheck3, SSCheck4, SSCheck5}) {
        const int k = ++n;
        connect(c, &QCheckBox::clicked, this, [this, k] { CheckClicked(k); });
    }
    for (QComboBox* c : {Combo1, Combo2})
        connect(c, &QComboBox::currentIndexChanged, this, [this](int index) {
            // Unlike clicked, this signal also fires when code fills or sets the box, and clearing
            // it reports -1. Both boxes write the same setting.
            if (setting_ || FcstForm.Loading || index < 0) return;
            Hodo.ForecastSmoothing = static_cast<int16_t>(index);
        });
    resize(w, 640);
}

// The order matters: the clock and flags are set first, ArrangeWindow and Restore then work from
// them, and the start sounding is kept at hour 0 before a step can change it. The mode decides at
// the end whether steps are possible at once or a search comes first.
void ForecastWindow::Form_Load() {
    ForecastFormState& f = FcstForm;
    Proc.WhatForm = kForecastForm;
    // 1. The window's place.
    PlaceWindow(Sys.ForecastHodoLeft, Sys.ForecastHodoTop);
    // A window opened on a forecast sounding starts again at hour 0 from the sounding shown:
    // the hours already in it are not applied a second time.
    FcstClock.ForecastHour = 0;
    // 2.
    PrepareHodoFront();
    // 3.
    f.Loading = -1;
    FcstClock.InteractiveCalc = -1;
    f.AutoSaveOn = 0;
    // Must be off before Restore runs below: Restore returns at once while a search is pending,
    // and Loading would then stay on and block the mode switches and check boxes.
    f.SearchPending = 0;
    f.StepWord_s.clear();
    // 4. Multi is offered only for a listed file of several stations.
    if (!On(Index.MultiStationFile))
        Sys.ForecastMode_s = "Single";
    else if (Index.NumVelts > 1)
        SSOption2->setEnabled(true);
    // 5.
    ArrangeWindow();
    // Line1 is the colour sample that the text of Label20 points to, shown only while the
    // thermal-wind forecast is also wanted.
    SetColour(Line1, 6);
    Line1->setVisible(On(f.ThermalToo));
    // 6.
    Restore();
    // 7.
    if (FcstClock.ForecastHour == 0) SaveStartSounding();
    // 8.
    Label7->setText(platform::ToQString("Surface Temp change (" + kDeg + "C/hr):"));
    // Set through SetBox: a plain setText would reach TextChanged, which takes a new range as a
    // request for a new search.
    SetBox(Text5, std::to_string(Sys.ForecastRangeKm));
    SetBox(Text6, std::to_string(Sys.AdvectionRate));
    SSCommand[9]->setText(QStringLiteral("View soundings"));
    // 9.
    if (Sys.ForecastMode_s != "Multi") {
        ShowAdvectionRate();
        ShowSurfaceSettings();
        EnableSteps(SSCheck1->isChecked() || SSCheck2->isChecked());
    } else {
        // The multi-station mode opens without upwind data. The forward steps stay off and button
        // 9 offers the search; Restore above has already switched the backward steps off.
        Label14->hide();
        Label19->hide();
        f.SearchPending = -1;
        SSCommand[9]->setText(QStringLiteral("Search for soundings"));
        SSCommand[9]->setEnabled(true);
        SSCommand[1]->setEnabled(false);
        SSCommand[2]->setEnabled(false);
    }
    // 10.
    setting_ = true;
    // Loading is already 0 here, since Restore cleared it, so setting_ is the guard. Without it
    // the first added item would select index 0 and overwrite the stored smoothing before
    // setCurrentIndex reads it.
    for (QComboBox* c : {Combo1, Combo2}) {
        c->clear();
        for (const char* item : kSmoothingItems) c->addItem(QString::fromLatin1(item));
        c->setCurrentIndex(Hodo.ForecastSmoothing);
    }
    setting_ = false;
    // 11.
    BuildSpreadTable();
    // A negative top would hide the title bar. The 10 here is in twips, so the window lands at
    // pixel 10 / 15 = 0.
    if (topTwips_ < 0) PlaceWindow(leftTwips_, 10);
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// Keeps the exact twips beside the pixel position, because the division loses the remainder: 1000
// twips give pixel 66, which would come back as 990. The position is read back after the move, so
// Form_Unload can tell whether the user moved the window.
void ForecastWindow::PlaceWindow(int left, int top) {
    leftTwips_ = left;
    topTwips_ = top;
    move(left / kTwips, top / kTwips);
    placedAt_ = pos();
}

void ForecastWindow::Form_KeyUp(int& KeyCode, int) {
    // 27 is Escape. The timer lets the key event finish before the window is unloaded.
    if (KeyCode == 27) QTimer::singleShot(0, this, [this] { Unload(); });
}

void ForecastWindow::Form_Unload(int&) {
    ForecastFormState& f = FcstForm;
    // 1.
    // The place in twips: as placed while the window was not moved.
    const bool moved = pos() != placedAt_;
    // An unmoved window stores the twips it was given, so opening and closing it repeatedly does
    // not let the stored place creep by rounding.
    Sys.ForecastHodoLeft = static_cast<int16_t>(moved ? x() * kTwips : leftTwips_);
    Sys.ForecastHodoTop = static_cast<int16_t>(moved ? y() * kTwips : topTwips_);
    SaveHodo("");
    // 2.
    FcstClock.InteractiveCalc = 0;
    Snd.DataForm_s = f.SavedDataForm_s;
    // 3.
    if (On(Display.FilteredFlag)) MainWin.SoundingAltered = -1;
    // 4.
    Fcst.BaseSounding = {};
    f.WholeBase.reset();
    Fcst.SpreadTable.erase();
    // Emptying the whole search state drops the nearby and upwind tables together with their
    // counts, so the next opening cannot step with the stations of this one.
    Upwind = {};
    f.ManualUpwind = 0;
    f.AutoSaveOn = 0;
}

bool ForecastWindow::eventFilter(QObject* watched, QEvent* e) {
    // The selection waits for the event loop because a click that brings the focus places the
    // cursor afterwards and would clear it. With the box as context, the call is dropped if the
    // box is gone.
    if (e->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, [box] { box->selectAll(); });
    // The message box of a failed check moves the focus itself. checking_ keeps a focus event that
    // arrives during a check from starting another one.
    if (e->type() == QEvent::FocusOut && !checking_) {
        checking_ = true;
        bool good = true;
        if (watched == Text1) good = Text1_Validate();
        else if (watched == Text2) good = Text2_Validate();
        else if (watched == Text3) good = Text3_Validate();
        else if (watched == Text4) good = Text4_Validate();
        else if (watched == Text5) good = Text5_Validate();
        else if (watched == Text6) good = Text6_Validate();
        else if (watched == Text7) good = Text7_Validate();
        checking_ = false;
        if (!good) {
            // The focus is on its way to another control while this event runs, so it is taken
            // back only afterwards.
            auto* box = qobject_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, box, [box] { box->setFocus(); });
        } else if (watched == Text6) {
            // The advection rate is the one box value stored only after a passed check;
            // TextChanged has no branch for it, while the other boxes are stored at each
            // keystroke.
            Sys.AdvectionRate = vb::CInt(vb::Val(Text(Text6)));
        }
    }
    return platform::Form::eventFilter(watched, e);
}

// ---- Steps -------------------------------------------------------------------------------------

void ForecastWindow::Step(int hours) {
    ForecastFormState& f = FcstForm;
    // A reference to the shared clock: changing hour here is what ForecastStep and the hour label
    // see.
    int16_t& hour = FcstClock.ForecastHour;
    const bool multi = Sys.ForecastMode_s == "Multi";
    if (hours > 0) {
        if (On(f.SearchPending)) return;
        f.StepWord_s = "up";
        // A step past the limit is refused whole, not shortened: at kMaxForecastHour - 2, "+6
        // hours" beeps and changes nothing, while "+1 hour" still works.
        if (hour + hours > kMaxForecastHour) {
            Beep();
            return;
        }
        hour = static_cast<int16_t>(hour + hours);
    } else {
        if (hour + hours < -kMaxForecastHour) {
            Beep();
            return;
        }
        f.StepWord_s = "down";
        hour = static_cast<int16_t>(hour + hours);
        // The multi-station forecast does not go back before the start: "-6 hours" at hour 4 gives
        // -2 and is set to 0. In single-station mode negative hours are kept.
        if (multi && hours == -6 && hour < 0) hour = 0;
    }
    // The calculation comes before the label, because ShowForecastHour also writes the auto-save
    // record and this must hold the new hour's sounding.
    ForecastStep();
    ShowForecastHour();
    MainWin.SoundingAltered = -1;
    Forecasting.ForecastShown = -1;
    // After a forward step there is something to go back to. In multi-station mode hour 0 is the
    // lower end, so both backward buttons go off there.
    if (hours > 0) {
        SSCommand[3]->setEnabled(true);
        SSCommand[4]->setEnabled(true);
    } else if (multi && hour == 0) {
        SSCommand[3]->setEnabled(false);
        SSCommand[4]->setEnabled(false);
    }
    RedrawMain();
}

void ForecastWindow::Restore() {
    ForecastFormState& f = FcstForm;
    // While a search is pending the call does nothing, so callers that need the restore clear
    // SearchPending first.
    if (On(f.SearchPending)) return;
    f.StepWord_s = "down";
    // During Form_Load nothing has been calculated yet: the call only ends the loading state and
    // shows hour 0. Later calls set the clock to 0 and let ForecastStep work at that hour, with
    // "down" as the direction.
    if (On(f.Loading)) {
        f.Loading = 0;
    } else {
        FcstClock.ForecastHour = 0;
        Forecasting.ForecastShown = 0;
        ForecastStep();
    }
    ShowForecastHour();
    if (Sys.ForecastMode_s == "Multi") {
        SSCommand[3]->setEnabled(false);
        SSCommand[4]->setEnabled(false);
    }
    // At hour 0 the sounding counts as unaltered again, the opposite of what Step sets.
    MainWin.SoundingAltered = 0;
    RedrawMain();
}

// Every call writes a record while auto-save is on, so Restore adds one for hour 0 just as a step
// does for its hour. A write error ends auto-save but not the forecast.
void ForecastWindow::ShowForecastHour() {
    Label1->setText(QString::fromStdString(ForecastHourText(FcstClock.ForecastHour)));
    if (!On(FcstForm.AutoSaveOn)) return;
    try {
        WriteSeriesRecord(FcstForm.SeriesFile);
    } catch (const vb::RuntimeError&) {
        // The file went away or became read-only: say so once and stop saving.
        FcstForm.AutoSaveOn = 0;
        SSCommand[7]->setText(QStringLiteral("Auto-save OFF"));
        SSCommand[7]->setToolTip({});
        platform::CurrentPrompts().MsgBox("The forecast time-series file cannot be written:" + std::string(vb::CrLf) +
                                              FcstForm.SeriesFile,
                                          st::Exclamation, "Auto-save");
    }
}

void ForecastWindow::RedrawMain() {
    // The main window is looked up by name at each call; if it is not open or has no diagram,
    // nothing is drawn.
    if (auto* main = qobject_cast<SoundingWindow*>(platform::Forms::Find("Sounding")))
        if (main->diagram()) main->diagram()->update();
}

void ForecastWindow::EnableSteps(bool on) {
    // Buttons 1 to 4 are the four time steps, forward and backward.
    for (int n = 1; n <= 4; ++n) SSCommand[n]->setEnabled(on);
}

// ---- Arranging ---------------------------------------------------------------------------------

void ForecastWindow::ArrangeWindow() {
    // Brings all controls in line with the stored mode and options and can be called again at any
    // time. It leaves setting_ false whatever it was before, so a caller that needs the guard
    // afterwards has to raise it again, as Form_Load does for the combo boxes.
    const ForecastFormState& f = FcstForm;
    setting_ = true;
    // A stored "Multi" cannot be used with a file of a single sounding, so the stored mode itself
    // changes, and the callers that test it later see "Single".
    if (Sys.ForecastMode_s == "Multi" && Index.NumVelts <= 1) Sys.ForecastMode_s = "Single";
    EnableSteps(true);
    const int w = kWindowWidth / kTwips;
    if (Sys.ForecastMode_s != "Multi") {
        // With neither layer ticked a single-station step has nothing to work on, so all four step
        // buttons go off again.
        if (!On(Sys.ForecastMainLayer) && !On(Sys.ForecastBoundaryLayer)) EnableSteps(false);
        SSOption1->setChecked(true);
        SSPanel1->move(0, SSPanel1->y());
        SSPanel2->move(0, SSPanel2->y());
        SSPanel1->show();
        SSPanel2->show();
        SSPanel3->hide();
        SSPanel3->move(3000 / kTwips, SSPanel3->y());
        SSCheck5->setChecked(On(Hodo.RetainDewpointSpread));
        SetBox(Text7, std::to_string(Hodo.ForecastBottomLimit));
        const bool main = On(Sys.ForecastMainLayer);
        SSCheck1->setChecked(main);
        // These controls act on the main layer only and follow its check box. The smoothing and
        // dewpoint choices are among them.
        for (QWidget* c : std::initializer_list<QWidget*>{Label4, Label6, Label13, Label23, Text7, Label5, Combo1,
                                                          SSCheck5})
            c->setEnabled(main);
        const bool boundary = On(Sys.ForecastBoundaryLayer);
        SSCheck2->setChecked(boundary);
        for (QWidget* c : std::initializer_list<QWidget*>{Label7, Label8, Label9, Label10, Label12, Label15, Label16,
                                                          Label18, Text1, Text2, Text3, Text4, SSCheck3})
            c->setEnabled(boundary);
        // Without a surface dewpoint a dewpoint change has no starting value. The level count is
        // tested first, so DPT(1) is read only if the sounding has a level.
        if (boundary && Snd.PresLvl > 0 && Snd.DPT(1) == kMissingDewPoint) Text3->setEnabled(false);
        SSCheck3->setChecked(On(Sys.ForecastWarmingTmp));
    } else {
        SSOption2->setChecked(true);
        SSPanel1->hide();
        SSPanel2->hide();
        SSPanel1->move(3000 / kTwips, SSPanel1->y());
        SSPanel2->move(3000 / kTwips, SSPanel2->y());
        SSPanel3->move(0, SSPanel3->y());
        SSPanel3->show();
        Label14->hide();
        Label19->hide();
        Frame1->show();
        SSCheck4->setChecked(On(f.ThermalToo));
    }
    // The Analyze toolbar button above the bottom, the three small buttons below it.
    const int bottom = height();
    // Places the buttons from the window's height. At 640 pixels the toolbar button is at 640 - 73
    // = 567 and the small row at 567 + 20 + 24 = 611. Each of the three gets (220 - 8) / 3 = 70
    // pixels, so they start at 4, 74 and 144 and are 68 wide.
    SSCommand[6]->setGeometry(4, bottom - 1100 / kTwips, w - 8, 24);
    const int small = (w - 8) / 3;
    for (int n = 10; n <= 12; ++n)
        SSCommand[n]->setGeometry(4 + (n - 10) * small, bottom - 1100 / kTwips + 300 / kTwips + 24, small - 2, 24);
    setting_ = false;
}

void ForecastWindow::ShowAdvectionRate() {
    // vb::Str puts a blank before a number that is not negative, as in Visual Basic, so 50 reads
    // "Advection rate: 50%" without a blank in the text here.
    Label6->setText(QString::fromStdString("Advection rate:" + vb::Str(Hodo.AdvectionPercent) + "%"));
}

void ForecastWindow::ShowSurfaceSettings() {
    // A mixing depth of 0 means that none is set, and the box shows the bottom limit instead: 0
    // with a limit of 500 shows 500, a depth of 1200 shows 1200. SetBox keeps the shown substitute
    // from being stored as a depth.
    const int16_t depth = Mixing.ForecastMixDepth;
    SetBox(Text1, vb::CStr(depth != 0 ? depth : Hodo.ForecastBottomLimit));
    SetBox(Text2, vb::CStr(Fcst.FcstPresChange));
    SetBox(Text3, vb::CStr(Fcst.FcstDewChange));
    SetBox(Text4, vb::CStr(Fcst.FcstTempChange));
    Label7->setText(platform::ToQString("Surface Temp change (" + kDeg + Cfg.TempUnits_s + "/hr)"));
    Label12->setText(platform::ToQString(Pgm.PressureUnits_s + "/hour"));
}

void ForecastWindow::SwitchToSingle() {
    ForecastFormState& f = FcstForm;
    if (On(f.Loading)) return;
    Sys.ForecastMode_s = "Single";
    // Cleared before Restore below, which would otherwise return at once and leave the forecast
    // sounding in place.
    f.SearchPending = 0;
    f.ThermalToo = 0;
    if (FcstClock.ForecastHour != 0) Restore();
    // The strip above the diagram frame, where the multi-station forecast writes its limits.
    if (Draw.DrawSurface || Draw.MainWindowSurface)
        Lines(Layout.DiagLeft, 0, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagTop - 10, Draw.BackColorNum, 2);
    PrepareHodoFront();
    // Comes after the return to hour 0, so the start sounding is not taken from a forecast hour.
    // ArrangeWindow and the two Show calls then fill the single-station panels that were hidden.
    SaveStartSounding();
    ArrangeWindow();
    ShowAdvectionRate();
    ShowSurfaceSettings();
    // The upwind stations belong to the multi-station mode alone; they go last, after Restore has
    // worked with them.
    Upwind.UpwindStn.erase();
    Upwind.NumUpwind = 0;
}

void ForecastWindow::SwitchToMulti() {
    ForecastFormState& f = FcstForm;
    if (On(f.Loading) || setting_) return;
    // Set before ArrangeWindow, which chooses the panels by this word.
    Sys.ForecastMode_s = "Multi";
    ArrangeWindow();
    SaveStartSounding();
    platform::SetProgramPointer(platform::kBusyPointer);
    // Makes SearchOrView take its search branch; with the flag at 0 the same call would open the
    // map.
    f.SearchPending = -1;
    SearchOrView();
}

void ForecastWindow::SearchOrView() {
    ForecastFormState& f = FcstForm;
    // One button has two jobs: with no search pending it opens the map, otherwise it searches.
    if (!On(f.SearchPending)) {
        ViewSoundings();
        return;
    }
    // At another hour the current sounding is a forecast and must not become the base, so only the
    // clock goes back and the base kept before stays. At hour 0 the sounding shown is the start
    // and is saved as the base.
    if (FcstClock.ForecastHour != 0) {
        FcstClock.ForecastHour = 0;
        Forecasting.ForecastShown = 0;
    } else {
        SaveBaseSounding();
    }
    SSCommand[9]->setText(QStringLiteral("Please wait ..."));
    // Has to be 0 before Restore is called further down, and it also turns the button's next click
    // into a request for the map.
    f.SearchPending = 0;
    platform::SetProgramPointer(platform::kBusyPointer);
    Label14->hide();
    Label19->hide();
    f.MaxHourShown = 0;
    SSCommand[3]->setEnabled(false);
    SSCommand[4]->setEnabled(false);
    SSPanel4->show();
    auto progress = [this](int percent) { SSPanel4Text->setText(QString::number(percent) + QStringLiteral(" %")); };
    try {
        SearchNearby(progress);
    } catch (...) {
        // Whatever the error, the progress strip, the pointer and the caption are put back before
        // it goes on to the caller.
        SSPanel4->hide();
        platform::SetProgramPointer(platform::kDefaultPointer);
        SSCommand[9]->setText(QStringLiteral("View soundings"));
        throw;
    }
    SSPanel4->hide();
    SSPanel4Text->clear();
    Label14->setText(QString::fromStdString("Nearby soundings: " + std::to_string(Upwind.NearbyCount)));
    Label19->setText(QString::fromStdString("Upwind soundings: " + std::to_string(Upwind.NumUpwind)));
    Label14->setEnabled(true);
    Label19->setEnabled(true);
    Label14->show();
    Label19->show();
    // Runs after the search, so hour 0 is recalculated with the stations just found. In this mode
    // it also switches the backward steps off, and only the forward ones are enabled next.
    Restore();
    SSCommand[1]->setEnabled(true);
    SSCommand[2]->setEnabled(true);
    ShowForecastLimits();
    SSCommand[9]->setText(QStringLiteral("View soundings"));
    // Without upwind stations there is nothing to step with or to view. A new range typed in Text5
    // enables button 9 again for another search.
    if (Upwind.NumUpwind == 0) {
        SSCommand[1]->setEnabled(false);
        SSCommand[2]->setEnabled(false);
        SSCommand[9]->setEnabled(false);
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
    RedrawMain();
}

// The Nearby Soundings map; a changed upwind choice loads the upwind soundings again.
void ForecastWindow::ViewSoundings() {
    ForecastFormState& f = FcstForm;
    // The map is drawn at scale 1. The diagram's own stretch is put back on both ways out, by
    // return and by exception, or the main diagram would go on at the wrong scale.
    const float keptStretch = Screen.ws;
    Screen.ws = 1;
    // MSG carries words both ways: on opening it asks for the Restore menu if the stations were
    // chosen by hand, and on closing it holds the map's answer.
    Words.MSG = On(f.ManualUpwind) ? kSetRestoreMenu : "";
    try {
        platform::Forms::Show(kForecastMapForm, true);
    } catch (...) {
        Screen.ws = keptStretch;
        Display.SurfaceName_s = "forecasthodo";
        throw;
    }
    Screen.ws = keptStretch;
    Display.SurfaceName_s = "forecasthodo";
    const std::string word = Words.MSG;
    Words.MSG.clear();
    if (word == kResetDiagram) {
        // The map leaves the chosen stations in NearbyTable. They become the upwind list, and the
        // count is taken from the table's upper bound before the table is erased.
        UpwindSearchState& u = Upwind;
        u.UpwindStn = u.NearbyTable;
        u.NumUpwind = u.NearbyTable.ubound();
        u.NearbyTable.erase();
        f.ManualUpwind = -1;
    } else if (word == kRestoreDiagram) {
        // The choice by hand is given up; LoadUpwind below then runs with ManualUpwind at 0.
        f.ManualUpwind = 0;
    } else {
        // Any other word means that the choice did not change, so the loaded soundings and the
        // current hour stay.
        return;
    }
    SSPanel4Text->setText(QStringLiteral("0 %"));
    SSPanel4->show();
    auto progress = [this](int percent) { SSPanel4Text->setText(QString::number(percent) + QStringLiteral(" %")); };
    try {
        LoadUpwind(progress);
    } catch (...) {
        SSPanel4->hide();
        throw;
    }
    SSPanel4->hide();
    SSPanel4Text->clear();
    // The forecast hours reached so far came from the former stations, so the forecast starts
    // again at hour 0.
    Restore();
    Label19->setText(QString::fromStdString("Upwind soundings:" + vb::Str(Upwind.NumUpwind)));
    RedrawMain();
}

// ---- Check boxes and text boxes ----------------------------------------------------------------

void ForecastWindow::CheckClicked(int n) {
    if (setting_ || On(FcstForm.Loading)) return;
    switch (n) {
        case 1: Sys.ForecastMainLayer = Flag(SSCheck1->isChecked()); break;
        case 2: Sys.ForecastBoundaryLayer = Flag(SSCheck2->isChecked()); break;
        case 3: Sys.ForecastWarmingTmp = Flag(SSCheck3->isChecked()); break;
        // Changes no other control, so it returns without ArrangeWindow; boxes 1 to 3 go on to it
        // because the enabled controls depend on the layer choices.
        case 5: Hodo.RetainDewpointSpread = Flag(SSCheck5->isChecked()); return;
        case 4: {
            // The thermal-wind forecast uses the single-station layer options, so with both off
            // the tick is taken back. The code then runs on and reads the box again, which stores
            // ThermalToo as 0 and hides the sample line.
            if (SSCheck4->isChecked() && !On(Sys.ForecastMainLayer) && !On(Sys.ForecastBoundaryLayer)) {
                platform::CurrentPrompts().MsgBox("The Main-Layer and/or Boundary-Layer options must be checked.",
                                                  st::Exclamation, "Single-Station layer options are turned off");
                setting_ = true;
                SSCheck4->setChecked(false);
                setting_ = false;
            }
            FcstForm.ThermalToo = Flag(SSCheck4->isChecked());
            Line1->setVisible(On(FcstForm.ThermalToo));
            // Colour 0 is black and 8 is gray, so the explanation looks disabled while the option
            // is off.
            SetColour(Label20, On(FcstForm.ThermalToo) ? 0 : 8);
            return;
        }
        default: return;
    }
    ArrangeWindow();
}

void ForecastWindow::SetBox(QLineEdit* box, const std::string& text) {
    // The former value is put back instead of false, so a call from within ArrangeWindow does not
    // end that method's guard early.
    const bool kept = setting_;
    setting_ = true;
    box->setText(platform::ToQString(text));
    setting_ = kept;
}

void ForecastWindow::TextChanged(QLineEdit* box) {
    if (setting_) return;
    // vb::Val reads the number at the start of the text and gives 0 for an empty box. Typing 120
    // therefore stores 1, 12 and 120 in turn; range checks come only when the focus leaves.
    const double v = vb::Val(Text(box));
    if (box == Text1) {
        Mixing.ForecastMixDepth = vb::CInt(v);
    } else if (box == Text2) {
        Fcst.FcstPresChange = static_cast<float>(v);
    } else if (box == Text3) {
        Fcst.FcstDewChange = static_cast<float>(v);
    } else if (box == Text4) {
        Fcst.FcstTempChange = static_cast<float>(v);
    } else if (box == Text7) {
        Hodo.ForecastBottomLimit = vb::CInt(v);
    } else if (box == Text5) {
        // A new range asks for a new search before any step.
        Sys.ForecastRangeKm = vb::CInt(v);
        // The stations found belong to the old range. The pending flag blocks forward steps and
        // Restore, all step buttons go off, and button 9 becomes the search again.
        FcstForm.SearchPending = -1;
        Label14->setEnabled(false);
        Label19->setEnabled(false);
        SSCommand[9]->setText(QStringLiteral("Search for soundings"));
        SSCommand[9]->setEnabled(true);
        EnableSteps(false);
    }
}

bool ForecastWindow::NumberBox(QLineEdit* box) {
    if (NumberCheck(Text(box))) return true;
    platform::CurrentPrompts().MsgBox("Invalid data", st::Exclamation, "");
    return false;
}

bool ForecastWindow::RangeBox(QLineEdit* box, double low, double high, const char* text) {
    const double v = vb::Val(Text(box));
    // Both limits are allowed values: with 20 to 2000, 20 passes and 19.9 is refused.
    if (v >= low && v <= high) return true;
    platform::CurrentPrompts().MsgBox(text, st::OKOnly, "Data range error");
    return false;
}

bool ForecastWindow::Text1_Validate() {
    // The range is tested only after the number check has passed, so a wrong entry brings one
    // message and not two.
    return NumberBox(Text1) && RangeBox(Text1, 0, 5000, "Range is 0 to 5000 meters, AGL.");
}
bool ForecastWindow::Text5_Validate() {
    return NumberBox(Text5) && RangeBox(Text5, 20, 2000, "Range is 20 to 2000 km.");
}
bool ForecastWindow::Text6_Validate() {
    // The range test alone would let "50.5" or "50%" through, since vb::Val reads 50.5 and 50. The
    // digit test after it refuses both for the point and the percent sign.
    if (!RangeBox(Text6, 1, 100, "Range is 1% to 100%")) return false;
    for (char c : Text(Text6))
        if (c < '0' || c > '9') {
            platform::CurrentPrompts().MsgBox("Only integer values are allowed.", st::OKOnly, "Data error");
            return false;
        }
    return true;
}
bool ForecastWindow::Text7_Validate() {
    return NumberBox(Text7) && RangeBox(Text7, 0, 5000, "Range is 0 to 5000 meters, AGL.");
}

// ---- Files ---------------------------------------------------------------------------------------

void ForecastWindow::SaveForecast() {
    std::string folder = Paths.DriveForecast, name = ForecastSaveName(Snd.VELTNAME);
    GetDrivePath(folder, name);
    // A refused or cancelled path comes back as "error" in MSG, and the stored forecast folder
    // then stays as it was.
    if (Words.MSG == "error") return;
    Paths.DriveForecast = folder;
    Words.MSG.clear();
    const std::string description = InputForm("Edit optional sounding description", Snd.VELTINFO);
    // Cancel and an emptied text both arrive as an empty string, and both end here without a file.
    // The folder chosen above is kept all the same.
    if (description.empty()) return;
    // The description is put in MSG directly before the writer is called, after the prompts that
    // use the same word.
    Words.MSG = description;
    SaveCSVTextFile();
}

void ForecastWindow::AutoSaveSwitch() {
    ForecastFormState& f = FcstForm;
    if (On(f.AutoSaveOn)) {
        Beep();
        f.AutoSaveOn = 0;
    } else {
        // The options window is modal, so test already holds its answer on the next line: true
        // only if the user activated auto-save there.
        platform::Forms::Show("ForecastAutoSave", true);
        f.AutoSaveOn = Flag(f.test);
    }
    if (On(f.AutoSaveOn)) {
        try {
            // The file is started and the current hour written at once, so the series begins with
            // the sounding shown now and not with the next step. A failure here switches auto-save
            // off before the caption is chosen.
            StartSeriesFile(f.SeriesFile);
            WriteSeriesRecord(f.SeriesFile);
        } catch (const vb::RuntimeError&) {
            f.AutoSaveOn = 0;
            platform::CurrentPrompts().MsgBox(
                "The forecast time-series file cannot be written:" + std::string(vb::CrLf) + f.SeriesFile,
                st::Exclamation, "Auto-save");
        }
    }
    // The caption follows the flag as it stands after the attempt to write, so it reads ON only
    // when the first record succeeded.
    if (On(f.AutoSaveOn)) {
        SSCommand[7]->setText(QStringLiteral("Auto-save ON"));
        SSCommand[7]->setToolTip(QStringLiteral("Click to turn OFF"));
    } else {
        SSCommand[7]->setText(QStringLiteral("Auto-save OFF"));
        SSCommand[7]->setToolTip({});
    }
}

// ---- Toolbar, help, video --------------------------------------------------------------------

void ForecastWindow::AnalyzeToolbar() {
    // Both modes are switched off while the modal toolbar is open and put back afterwards, as the
    // forecast needs them for its next step.
    const int16_t multi = Pgm.MultiLift, interactive = FcstClock.InteractiveCalc;
    Pgm.MultiLift = 0;
    FcstClock.InteractiveCalc = 0;
    if (ToolbarWindow.Show) ToolbarWindow.Show(true);
    Pgm.MultiLift = multi;
    FcstClock.InteractiveCalc = interactive;
    // BosX above 0 tells that the toolbar left profiles in the side panel, which is when Refresh
    // has something to do.
    if (Display.BosX > 0) SSCommand[10]->setEnabled(true);
}

void ForecastWindow::RefreshPanel() {
    // Setting BosX to 0 takes back the condition that enabled this button. The boxes are erased
    // before the new drawing, and ForecastDrawing is on only around Grapher, so other drawings are
    // not taken for a forecast's.
    Display.BosX = 0;
    Tool.RebuildOnActivate = -1;
    DrawBoxes();
    EraseBoxes(0);
    FcstForm.ForecastDrawing = -1;
    Grapher(false);
    FcstForm.ForecastDrawing = 0;
    SSCommand[10]->setEnabled(false);
    RedrawMain();
}

void ForecastWindow::OpenVideo() { platform::CurrentServices().OpenWebAddress(FcstSettings.VideoAddress); }

// ---- The auto-save options -----------------------------------------------------------------------

ForecastAutoSave::ForecastAutoSave() : platform::Form("ForecastAutoSave") {
    setWindowTitle(QStringLiteral(" Forecast Auto-Save options"));
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    Label3 = Label(area, "Label3", "Forecast sounding file name ...");
    Label3->setGeometry(8, 8, 300, 18);
    Text1 = Box(area, "Text1");
    Text1->setGeometry(8, 28, 300, 22);
    Label2 = Label(area, "Label2", "Forecast sounding data directory ...");
    Label2->setGeometry(8, 58, 300, 18);
    Text8 = Box(area, "Text8");
    Text8->setGeometry(8, 78, 300, 22);
    SSCommand2 = Button(area, "SSCommand2", "<-  Modify ");
    SSCommand2->setGeometry(316, 78, 90, 24);
    SSCommand1 = Button(area, "SSCommand1", "Activate Auto-Save");
    SSCommand1->setGeometry(8, 110, 160, 26);
    Label1 = Label(area, "Label1",
                   "When activated, VELT will save resulting forecast soundings following each click of the forecast "
                   "buttons {<<  <  0  >  >>}.  Soundings will be saved using the VELT CSV format, and each successive "
                   "sounding will be appended to the end of the file.  (These files can then be used to create "
                   "time-series cross-sections.)  Soundings will continue to be saved to file until the Auto-Save "
                   "feature is turned off by clicking on the Auto-Save button.  ");
    Label1->setGeometry(8, 144, 400, 120);
    // Follows typing in the name box, so the Activate button uses the name as it stands at the
    // click.
    connect(Text1, &QLineEdit::textChanged, this, [this] { fileName_ = Text(Text1); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    resize(416, 272);
}

void ForecastAutoSave::Form_Load() {
    Proc.WhatForm = "ForecastAutoSave";
    // Closing with Escape or the window's own button leaves this false, and auto-save stays off.
    confirmed_ = false;
    Text8->setText(platform::ToQString(Paths.DriveForecast));
    const std::string name = AutoSaveFileName(Snd.VELTNAME);
    Text1->setText(platform::ToQString(name));
    // Set directly as well, because textChanged does not fire when the box already holds the same
    // text.
    fileName_ = name;
    FcstForm.SeriesFile = Paths.DriveForecast + name;
    if (y() < 0) move(x(), 10);
}

void ForecastAutoSave::Form_KeyUp(int& KeyCode, int) {
    if (KeyCode == 27) QTimer::singleShot(0, this, [this] { Unload(); });
}

// The only way out for the answer: AutoSaveSwitch reads test after the modal window has closed.
void ForecastAutoSave::Form_Unload(int&) { FcstForm.test = confirmed_; }

void ForecastAutoSave::SSCommand2_Click() {
    std::string folder = BrowseDirectory("Browse for Forecast Sounding Data Folder");
    // If browsing gives no folder, the typed one is taken. "data/fc" then becomes "data/fc/", and
    // "//" is cut back to "/". If the box is empty too, an empty folder is stored.
    if (folder.empty()) folder = Text(Text8);
    // A folder typed in the box gets the separator the file name is joined with.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // The root comes back with a second separator.
    if (folder.size() >= 2 && folder.compare(folder.size() - 2, 2, "//") == 0) folder.pop_back();
    Text8->setText(platform::ToQString(folder));
    Paths.DriveForecast = folder;
}

void ForecastAutoSave::SSCommand1_Click() {
    // The folder comes from Paths.DriveForecast and not from Text8: a folder typed there counts
    // once the Modify button has taken it over.
    const std::string path = Paths.DriveForecast + fileName_;
    FcstForm.SeriesFile = path;
    // With an error code the test does not throw; a path that cannot be examined counts as not
    // existing and is accepted without the question. Any answer but Yes keeps the window open for
    // another name.
    std::error_code ec;
    if (std::filesystem::exists(path, ec) &&
        platform::CurrentPrompts().MsgBox("Do you want to replace existing file?", st::YesNo + st::Question,
                                          "File already exists") != platform::answer::Yes)
        return;
    confirmed_ = true;
    FcstForm.SeriesFile = path;
    QTimer::singleShot(0, this, [this] { Unload(); });
}

void InstallForecastWindow() {
    platform::Forms::Register<ForecastWindow>(kForecastForm);
    platform::Forms::Register<ForecastAutoSave>("ForecastAutoSave");
    RegisterForecastMap();
    // The hook lets the forecast command open this window without knowing its class; true opens it
    // modally. The registrations above let Forms::Show find all three windows by name.
    ForecastHodo = [] { platform::Forms::Show(kForecastForm, true); };
    MainMenuCommands["mnuFrcstSounding"] = [] { mnuFrcstSounding_Click(); };
}

}  // namespace velt
