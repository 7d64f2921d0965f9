/*
 * Builds the alert window, fills it from shared program state and runs its flashing line and
 * sound. The constructor wires every control; Form_Load then copies AlertWin, AlertResults, Words
 * and Snd into the controls, and the first Form_Activate starts the steps that FlashTimer repeats.
 * StopAlert ends them for the rest of the opening by setting StopFlag, which Form_Load resets.
 * Heights are kept in twips in HeightTwips, and PlaceControls derives the whole layout from it and
 * from SoundPanel, so both must be right before it runs. Form_QueryUnload writes position and
 * height back to AlertWin and calls SaveAlerts.
 */
#include "automation/internet/ui/WeatherAlert.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFont>
#include <QPalette>

#include "analysis/AlertCheck.h"
#include "automation/internet/AlertWindowSettings.h"
#include "automation/internet/ui/WindowTop.h"
#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

QRect Twips(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// A QLabel paints no background of its own unless autoFillBackground is set. repaint() draws at
// once, where update() would only queue the drawing: FlashStep plays a sound right after the
// colour change, and the queued drawing would wait until the sound has ended.
void Colours(QLabel* label, const QColor& text, const QColor& back) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, back);
    label->setPalette(p);
    label->setAutoFillBackground(true);
    label->repaint();
}

const QColor kDarkRed(192, 0, 0);

}  // namespace

WeatherAlert::WeatherAlert() : platform::Form("WeatherAlert") {
    setWindowTitle(" Weather Alert Message  .  .  .");
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    // Returns the pointer with its own type, so one expression creates a control, names it and
    // assigns it.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    Label1 = named(new QLabel("Sounding:", area), "Label1");
    QFont big = Label1->font();
    big.setPointSize(12);
    big.setBold(true);
    Label1->setFont(big);
    Label3 = named(new QLabel("Click to stop alert sound / flashing", area), "Label3");
    Label3->setFont(QFont("Arial"));
    SSFrame1 = named(new QGroupBox(area), "SSFrame1");
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    Label2 = named(new QLabel("Alert                 Description                                                          "
                              "Threshold Met                   Layer",
                              SSFrame1),
                   "Label2");
    // The heading stands over the list's columns in one fixed-pitch size, the largest at which
    // the whole heading fits its 11000 twips.
    for (double points = QFontInfo(fixed).pointSizeF(); points > 6; points -= 0.5) {
        // If no size fits, the last one tried stays: from 9 points the loop goes down in half
        // points and ends at 6.5. A font that starts at 6 points or less is left as it is.
        fixed.setPointSizeF(points);
        if (QFontMetrics(fixed).horizontalAdvance(Label2->text()) <= TwipsToPixels(11000)) break;
    }
    Label2->setFont(fixed);
    List1 = named(new QListWidget(SSFrame1), "List1");
    List1->setFont(fixed);
    Frame1 = named(new QGroupBox(area), "Frame1");
    Command1 = named(new QPushButton("Close", Frame1), "Command1");
    Command2 = named(new QPushButton("Skip alerts for remainder of this VELT session", Frame1), "Command2");
    Command2->setToolTip("Alerts will be reactivated next time the Alert Editor is accessed");
    Command3 = named(new QPushButton("Help", Frame1), "Command3");
    Command4 = named(new QPushButton("Alert Editor", Frame1), "Command4");
    Command5 = named(new QPushButton("Sounds", Frame1), "Command5");
    Command6 = named(new QPushButton("Stop Looping", Frame1), "Command6");
    Command7 = named(new QPushButton("Skip alerts for remainder of this Loop session", Frame1), "Command7");
    SSFrame2 = named(new QGroupBox(area), "SSFrame2");
    Label5 = named(new QLabel("Alert Sound Options", SSFrame2), "Label5");
    Combo1 = named(new QComboBox(SSFrame2), "Combo1");
    SSCommand1 = named(new QPushButton("Test Sound", SSFrame2), "SSCommand1");
    SSOption1 = named(new QRadioButton(" No sound", SSFrame2), "SSOption1");
    SSOption2 = named(new QRadioButton(" Sound only once", SSFrame2), "SSOption2");
    SSOption3 = named(new QRadioButton(" Continuous sounds", SSFrame2), "SSOption3");
    Label4 = named(new QLabel("Alert Sound Volume", SSFrame2), "Label4");
    Slider1 = named(new QSlider(Qt::Horizontal, SSFrame2), "Slider1");
    Slider1->setRange(0, 100);
    FlashTimer = new QTimer(this);
    FlashTimer->setObjectName("FlashTimer");
    FlashTimer->setInterval(kFlashStepMs);
    setCentralWidget(area);
    setFixedWidth(TwipsToPixels(kAlertWindowWidth));
    PlaceControls();

    connect(FlashTimer, &QTimer::timeout, this, [this] { FlashStep(); });
    // A QLabel has no clicked signal, so eventFilter watches both labels for the mouse release.
    Label1->installEventFilter(this);
    Label3->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, [this] {
        StopAlert();
        Label3->hide();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        StopAlert();
        Unload(platform::unloadmode::FormCode);
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        StopAlert();
        // -1 stands for true in these flags. The alert editor's Form_Load sets this one back to 0,
        // which is what the tooltip and the reminder below tell the user.
        MainWin.SkipAlertsSession = -1;
        LiveSectionAlerts = 0;
        std::string text = "Alerts can be reactivated by re-opening the Weather Alert Editor";
        if (Modes.NoDataChecks != -1) text += ",\r\n\r\nwhich can be accessed from the Options menu (or press F11).";
        platform::CurrentPrompts().MsgBox(text, platform::style::Information, "Alert reminder");
        Unload(platform::unloadmode::FormCode);
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        StopAlert();
        ShowHelp(9);
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        StopAlert();
        // Set before Show, because the editor's Form_Load clears Words.MSG.
        Words.MSG = "AlertBoxMode";
        platform::Forms::Show("WeatherAlertEditor", true);
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        StopAlert();
        Command5_Click();
    });
    connect(Command6, &QPushButton::clicked, this, [this] {
        StopAlert();
        // Form_Load takes a non-empty LoopKey as the sign of a running loop and shows Command6 and
        // Command7 only then.
        MainWin.LoopKey.clear();
        Unload(platform::unloadmode::FormCode);
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        StopAlert();
        MainWin.SkipAlertsLoop = -1;
        Unload(platform::unloadmode::FormCode);
    });
    // activated comes only from the user's choice, so filling the box and setting its index in
    // Form_Load does not overwrite AlertWin.Sound. The radio buttons use clicked for the same
    // reason.
    connect(Combo1, &QComboBox::activated, this, [this] { AlertWin.Sound = platform::FromQString(Combo1->currentText()); });
    connect(SSCommand1, &QPushButton::clicked, this, [] {
        platform::CurrentServices().PlaySound(Paths.DriveP + AlertWin.Sound + ".wav", true);
    });
    connect(SSOption1, &QRadioButton::clicked, this, [] { AlertWin.PlayMode = "none"; });
    connect(SSOption2, &QRadioButton::clicked, this, [] { AlertWin.PlayMode = "once"; });
    connect(SSOption3, &QRadioButton::clicked, this, [] { AlertWin.PlayMode = "continuous"; });
    // The speaker volume itself is the diagram layers' to set; the window keeps the value.
    connect(Slider1, &QSlider::valueChanged, this, [](int v) { AlertWin.Volume = static_cast<int16_t>(v); });
}

// The event is passed on to the base class after the alert is stopped, so the labels still get it.
// Any mouse button counts.
bool WeatherAlert::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == Label1 || watched == Label3) && e->type() == QEvent::MouseButtonRelease) {
        StopAlert();
        Label3->hide();
    }
    return platform::Form::eventFilter(watched, e);
}

// The constants belong to a window of height a: 4935 with the sound panel closed, 6030 with it
// open. The difference is kSoundPanelHeight, so opening the panel raises H and a together and the
// list keeps its size: 4935 - 4935 + 2895 and 6030 - 6030 + 2895 both give a frame of 2895. Height
// added by the user goes to the list, and the button frame and the sound frame move down with the
// lower edge.
void WeatherAlert::PlaceControls() {
    const int H = HeightTwips;
    const int a = SoundPanel ? 6030 : 4935;
    Label1->setGeometry(Twips(120, 60, 11000, 400));
    Label3->setGeometry(Twips(120, 480, 6000, 260));
    SSFrame1->setGeometry(Twips(60, 760, 11130, H - a + 2895));
    Label2->setGeometry(Twips(60, 120, 11000, 240));
    List1->setGeometry(Twips(60, 380, 11010, H - a + 2220));
    Frame1->setGeometry(Twips(60, H - (a - 3600), 11130, 900));
    Command1->setGeometry(Twips(60, 120, 900, 330));
    Command2->setGeometry(Twips(1000, 120, 4200, 330));
    Command3->setGeometry(Twips(5240, 120, 900, 330));
    Command4->setGeometry(Twips(6180, 120, 1400, 330));
    Command5->setGeometry(Twips(7620, 120, 1100, 330));
    Command6->setGeometry(Twips(60, 480, 1700, 330));
    Command7->setGeometry(Twips(1800, 480, 4200, 330));
    SSFrame2->setGeometry(Twips(60, H - (a - 4560), 11130, 1000));
    Label5->setGeometry(Twips(60, 60, 2400, 260));
    Combo1->setGeometry(Twips(60, 360, 2400, 330));
    SSCommand1->setGeometry(Twips(2560, 360, 1300, 330));
    SSOption1->setGeometry(Twips(4000, 60, 2400, 260));
    SSOption2->setGeometry(Twips(4000, 330, 2400, 260));
    SSOption3->setGeometry(Twips(4000, 600, 2400, 260));
    Label4->setGeometry(Twips(6600, 60, 2400, 260));
    Slider1->setGeometry(Twips(6600, 360, 4000, 330));
}

// HeightTwips is set before resize, so that Form_Resize finds the matching pixel height and leaves
// the exact twips alone. The controls are placed here as well, since Form_Resize does nothing
// while suspended_ is set and may not run when the size stays the same.
void WeatherAlert::SetHeightTwips(int twips) {
    HeightTwips = twips;
    resize(width(), TwipsToPixels(twips));
    PlaceControls();
}

void WeatherAlert::Form_Load() {
    WHATFORM("WeatherAlert");
    // The editor's test button leaves this word. It is cleared once read, so that a later opening
    // does not take itself for a test. In a test the session skip and the way back to the editor
    // are hidden.
    TestMode = Words.MSG == "AlertBoxSwitch";
    if (TestMode) {
        Words.MSG.clear();
        Command2->hide();
        Command4->hide();
    }
    // Runs before the sound, play mode and height in AlertWin are used below.
    GetAlerts();
    const bool looping = !MainWin.LoopKey.empty();
    Command6->setVisible(looping);
    Command7->setVisible(looping);
    StopFlag = false;
    SoundPanel = false;
    Label1->setText(platform::ToQString(Words.OtherMSG));
    if (Modes.NoDataChecks == -1) Command2->setText("Skip alerts for remainder of this diagram");
    setWindowTitle(platform::ToQString("  Weather Alert Message for:   " + Snd.VELTNAME));
    // ubound is asked only after allocated() has confirmed that there is an array. The results
    // count from 1.
    const auto& met = AlertResults.MetAlerts;
    if (!Snd.VELTNAME.empty() && met.allocated())
        for (long i = 1; i <= met.ubound(); ++i) List1->addItem(platform::ToQString(met(i)));
    for (const char* s : kAlertSounds) Combo1->addItem(s);
    // findText gives -1 for a sound that is not in the list. The name then falls back to Notify,
    // and the box shows its first entry instead of none.
    const int found = Combo1->findText(platform::ToQString(AlertWin.Sound));
    if (found < 0) AlertWin.Sound = "Notify";
    Combo1->setCurrentIndex(std::max(found, 0));
    // Any word other than none and once, an empty one included, counts as continuous, and
    // FlashStep reads the mode in the same way.
    if (AlertWin.PlayMode == "none")
        SSOption1->setChecked(true);
    else if (AlertWin.PlayMode == "once")
        SSOption2->setChecked(true);
    else
        SSOption3->setChecked(true);
    SetHeightTwips(std::max<int>(AlertWin.Height, kAlertWindowMinHeight));
    // With nothing to warn about, the window serves as a sound test. StopAlert sets StopFlag,
    // which keeps Form_Activate from flashing, and Command5_Click opens the panel, since
    // SoundPanel was set to false above. The fixed height comes last because Command5_Click
    // changes the height itself.
    if (Snd.VELTNAME.empty() || Pgm.AlertCount == 0) {
        StopAlert();
        Command5_Click();
        List1->addItem(Pgm.AlertCount > 0
                           ? "No sounding has yet been loaded, but you can test the different sounds at the bottom."
                           : "No alerts have yet been defined, but you can test the different sounds at the bottom.");
        SetHeightTwips(6000);
    }
    KeepTopOnScreen(*this);
}

void WeatherAlert::Form_Activate() {
    // The flashing starts on the first activation of an opening; a later one finds the stop
    // flag set or the loop still running.
    if (activated_) return;
    // Set before the test below, so an opening that was stopped or has no rules also uses up its
    // one start.
    activated_ = true;
    if (Pgm.AlertCount == 0 || StopFlag) return;
    FlashSteps = 0;
    SoundPlayed = false;
    // The first step is made directly, so the line lights up without waiting half a second. The
    // timer starts after it, and so after the first sound has been played to its end.
    FlashStep();
    FlashTimer->start();
}

// Odd steps light the line and may sound, even ones turn the colours round. In mode once, step 1
// plays and sets SoundPlayed, so steps 3, 5 and so on only flash.
void WeatherAlert::FlashStep() {
    if (StopFlag) {
        FlashTimer->stop();
        return;
    }
    ++FlashSteps;
    if (FlashSteps % 2 == 1) {
        Colours(Label1, Qt::white, kDarkRed);
        const std::string& mode = AlertWin.PlayMode;
        if (mode != "none" && !(mode == "once" && SoundPlayed)) {
            // Played to its end: window events wait meanwhile.
            platform::CurrentServices().PlaySound(Paths.DriveP + AlertWin.Sound + ".wav", true);
            SoundPlayed = true;
        }
    } else {
        Colours(Label1, kDarkRed, Qt::white);
    }
}

// May be called repeatedly, and before the flashing has started. The flag matters as well as the
// timer: it also stops Form_Activate from starting the flashing later. The line keeps the colours
// of its last step.
void WeatherAlert::StopAlert() {
    StopFlag = true;
    FlashTimer->stop();
}

// Opens or closes the sound panel, for example from 4935 to 6030 twips and back. While
// SetHeightTwips runs, height and SoundPanel do not match yet, so suspended_ keeps Form_Resize
// out. The last PlaceControls lays the window out with the new flag.
void WeatherAlert::Command5_Click() {
    // Setting the slider fires valueChanged when the value differs, so AlertWin.Volume comes back
    // limited to 0 to 100.
    Slider1->setValue(AlertWin.Volume);
    suspended_ = true;
    SetHeightTwips(HeightTwips + (SoundPanel ? -kSoundPanelHeight : kSoundPanelHeight));
    SoundPanel = !SoundPanel;
    suspended_ = false;
    PlaceControls();
}

void WeatherAlert::Form_Resize() {
    if (suspended_) return;
    const int px = height();
    // The comparison is made in pixels: a height that only differs by rounding must not replace
    // the exact twips. Only a real change by the user is converted back.
    if (px != TwipsToPixels(HeightTwips)) HeightTwips = px * kTwipsPerPixel;
    if (HeightTwips < kAlertWindowMinHeight) {
        SetHeightTwips(kAlertWindowMinHeight);
        return;
    }
    PlaceControls();
}

// Escape closes the window. Setting KeyCode to 0 marks the key as used.
void WeatherAlert::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == 27) {
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

// The position and height are stored as 16-bit numbers, so the twips are limited before the cast:
// 40000 is kept as 32767 instead of wrapping to a negative value. The height has 0 as its lower
// limit.
void WeatherAlert::Form_QueryUnload(int&, int) {
    StopAlert();
    AlertWin.Left = static_cast<int16_t>(std::clamp(x() * kTwipsPerPixel, -32768, 32767));
    AlertWin.Top = static_cast<int16_t>(std::clamp(y() * kTwipsPerPixel, -32768, 32767));
    AlertWin.Height = static_cast<int16_t>(std::clamp(HeightTwips, 0, 32767));
    SaveAlerts();
}

}  // namespace velt
