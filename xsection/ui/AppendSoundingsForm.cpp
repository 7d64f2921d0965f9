/*
 * Builds and runs the options form of the real-time Time-Height display. Form_Load takes the
 * opener's words from Words, and LoadControls then fills the controls from XView and Live. Option
 * buttons and image choices write to XView at once, while the folder, the mask and the time panels
 * wait for SSCommand5_Click, which checks and saves them. The form hands its result back by
 * leaving a command in Words.MSG and Words.OtherMSG before it unloads. The enabled state of
 * SSCommand5 doubles as the sign of unsaved settings, and both start buttons read it to learn
 * whether a save was refused.
 */
#include "xsection/ui/AppendSoundingsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/DiagnosticLog.h"
#include "core/FolderAccess.h"
#include "core/HelpAccess.h"
#include "core/InputChecks.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/VbDate.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveCycle.h"
#include "xsection/LiveOptions.h"
#include "xsection/LiveSearch.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;
constexpr int kTwips = 15;  // twips a pixel of the nominal layout
constexpr int kHelpTopic = 1580, kTokenHelpTopic = 2025;

// The position in this list is the value stored in XView.AppendKind, 0 for single and 1 for
// multiple sounding files, so reordering the entries would change what saved settings mean.
const char* const kContent[] = {"Single sounding data files.  Each file contains one sounding.",
                                "Multiple sounding data files.  Radiometrics data format."};
// These texts are themselves the stored values of XView.AppendImageType_s, and "None" is compared
// literally in ImageType and SSCommand5_Click.
const char* const kImageTypes[] = {"None", "JPG", "GIF", "TIF", "PNG", "BMP"};

// Both ends are allowed values. The table below is indexed by panel number, so its entry 0 is only
// a filler.
struct SpinRange {
    int low, high;
};
// Panels 1..5: plot last hours and minutes, interval seconds, hours and minutes.
constexpr std::array<SpinRange, 6> kSpin{{{0, 0}, {0, 999}, {0, 59}, {0, 59}, {0, 24}, {0, 59}}};

int Box(const std::string& text, int style, const std::string& title) {
    return platform::CurrentPrompts().MsgBox(text, style, title);
}

QString Q(const std::string& s) { return platform::ToQString(s); }
std::string S(const QString& s) { return platform::FromQString(s); }

// Returns the widget it was given, so that creating, naming and storing fit in one expression. Qt
// copies the name into a QString, which is why callers may pass the c_str() of a temporary string.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}


// Selects the whole text of a line edit when it gets the focus. The selection waits for the next
// turn of the event loop, because a mouse click that brings the focus is handled after FocusIn and
// would clear a selection made here. The box is the timer's context object, so nothing runs if it
// is destroyed first.
class FocusSelects : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
        // The event is passed on, so the line edit still does its own focus handling.
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

// Creates the controls and connects them, but loads no settings; that is left to Form_Load. The
// connections come last, when every control a handler touches exists. Widgets made without a
// parent get one when their layout takes them in.
AppendSoundingsForm::AppendSoundingsForm() : platform::Form(kAppendSoundingsForm) {
    setWindowTitle(" Real-Time Display Options");
    SetKeyPreview(true);
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    SSTab1 = Named(new QTabWidget(central), "SSTab1");
    outer->addWidget(SSTab1);

    // First tab: data and timer.
    auto* tab1 = new QWidget;
    auto* grid = new QVBoxLayout(tab1);
    SSFrame1 = Named(new QGroupBox("Data"), "SSFrame1");
    auto* data = new QGridLayout(SSFrame1);
    SSCommand4 = Named(new QPushButton("Location:"), "SSCommand4");
    SSCommand4->setToolTip("Identify data path");
    Text1 = Named(new QLineEdit, "Text1");
    Text2 = Named(new QLineEdit, "Text2");
    Combo1 = Named(new QComboBox, "Combo1");
    SSCommand6 = Named(new QPushButton("Test Mask"), "SSCommand6");
    data->addWidget(SSCommand4, 0, 0);
    data->addWidget(Text1, 0, 1, 1, 2);
    data->addWidget(new QLabel("File Mask:"), 1, 0);
    data->addWidget(Text2, 1, 1);
    data->addWidget(SSCommand6, 1, 2);
    data->addWidget(new QLabel("Y = Year,  M = Month,  D = Day,  H = Hour,  N = Minute,   # = All other characters"), 2,
                    0, 1, 3);
    data->addWidget(new QLabel("File Content:"), 3, 0);
    data->addWidget(Combo1, 3, 1, 1, 2);
    data->addWidget(new QLabel("Locates the most recent Radiometrics data file ending with the following 8 "
                               "characters: '_lv2.csv'"),
                    4, 0, 1, 3);
    grid->addWidget(SSFrame1);

    Frame2 = Named(new QGroupBox("System Date/Time Base"), "Frame2");
    auto* base = new QGridLayout(Frame2);
    // All nine options are made here because the frames below pick them by number, in no fixed
    // order. The index equals the number in the object name, and slot 0 is not filled.
    for (int i = 1; i <= 9; ++i) Option[i] = Named(new QRadioButton, ("Option" + std::to_string(i)).c_str());
    Option[1]->setText("Current system -- recommended for normal operations");
    Option[2]->setText("Relative system -- for testing: ");
    Text3 = Named(new QLineEdit, "Text3");
    Text4 = Named(new QLineEdit, "Text4");
    base->addWidget(Option[1], 0, 0, 1, 3);
    base->addWidget(Option[2], 1, 0);
    base->addWidget(Text3, 1, 1);
    base->addWidget(Text4, 1, 2);
    grid->addWidget(Frame2);

    auto* row = new QHBoxLayout;
    SSFrame2 = Named(new QGroupBox("Displays"), "SSFrame2");
    SSFrame3 = Named(new QGroupBox("Timer"), "SSFrame3");
    SSFrame5 = Named(new QGroupBox("Time Mode"), "SSFrame5");
    // Adds one value row: the panel, its two arrows and the unit. r is the grid row and n the
    // panel number, which also selects the limits in kSpin. The click handlers copy n, since this
    // lambda's arguments are gone when they run.
    auto spinRow = [this](QGridLayout* g, int r, int n, const char* unit) {
        SSPanel[n] = Named(new QLabel("0"), ("SSPanel" + std::to_string(n)).c_str());
        SSPanel[n]->setFrameShape(QFrame::Panel);
        auto* down = Named(new QToolButton, ("SpinButton" + std::to_string(n) + "Down").c_str());
        auto* up = Named(new QToolButton, ("SpinButton" + std::to_string(n) + "Up").c_str());
        down->setArrowType(Qt::DownArrow);
        up->setArrowType(Qt::UpArrow);
        connect(down, &QToolButton::clicked, this, [this, n] { SpinDown(n); });
        connect(up, &QToolButton::clicked, this, [this, n] { SpinUp(n); });
        g->addWidget(SSPanel[n], r, 0);
        g->addWidget(down, r, 1);
        g->addWidget(up, r, 2);
        g->addWidget(new QLabel(unit), r, 3);
    };
    auto* shown = new QGridLayout(SSFrame2);
    shown->addWidget(new QLabel("Plot last:"), 0, 0, 1, 4);
    spinRow(shown, 1, 1, "Hours");
    spinRow(shown, 2, 2, "Minutes");
    auto* timer = new QGridLayout(SSFrame3);
    timer->addWidget(new QLabel(" Search for sounding data every: "), 0, 0, 1, 4);
    // The timer rows run hours, minutes, seconds, but their panels are 4, 5 and 3; code that reads
    // the panels must use these numbers and not the row order.
    spinRow(timer, 1, 4, "Hours");
    spinRow(timer, 2, 5, "Minutes");
    spinRow(timer, 3, 3, "Seconds");
    auto* zone = new QVBoxLayout(SSFrame5);
    Option[6]->setText("UTC");
    Option[6]->setToolTip("Filename contains UTC (Zulu) time values");
    Option[5]->setText("Local");
    Option[5]->setToolTip("Filename contains Local time values");
    zone->addWidget(Option[6]);
    zone->addWidget(Option[5]);
    row->addWidget(SSFrame2);
    row->addWidget(SSFrame3);
    row->addWidget(SSFrame5);
    grid->addLayout(row);

    SSFrame4 = Named(new QGroupBox("Image Capture "), "SSFrame4");
    auto* image = new QGridLayout(SSFrame4);
    Combo2 = Named(new QComboBox, "Combo2");
    SSCommand9 = Named(new QPushButton("Path:"), "SSCommand9");
    Text6 = Named(new QLineEdit, "Text6");
    Text5 = Named(new QLineEdit, "Text5");
    // Options 3, 4, 7, 8 and 9 all sit in this frame, so Qt's automatic exclusivity would treat
    // them as one group, and choosing a naming mode would clear the numbering choice. It is
    // therefore switched off below, and the handlers keep the groups apart.
    Option[3]->setText("Continually overwrite");
    Option[4]->setText("Sequentially number");
    Option[7]->setText("Automatic");
    Option[7]->setToolTip("The filename will be the Filename of the input datafile");
    Option[8]->setText("Manual");
    Option[8]->setToolTip("The same Filename will used for all images");
    Option[9]->setText("Manual/Tokens");
    Option[9]->setToolTip("Uses optional Time Tokens");
    SSCheck15 = Named(new QCheckBox(" FTP saved image"), "SSCheck15");
    SSCommand15 = Named(new QPushButton("FTP Settings"), "SSCommand15");
    SSCommand25 = Named(new QPushButton("Display Token options"), "SSCommand25");
    image->addWidget(new QLabel("Save as:"), 0, 0);
    image->addWidget(Combo2, 0, 1);
    image->addWidget(SSCommand9, 1, 0);
    image->addWidget(Text6, 1, 1, 1, 3);
    image->addWidget(Option[7], 2, 0);
    image->addWidget(Option[8], 2, 1);
    image->addWidget(Option[9], 2, 2);
    image->addWidget(new QLabel("Filename:"), 3, 0);
    image->addWidget(Text5, 3, 1, 1, 2);
    image->addWidget(SSCommand25, 3, 3);
    image->addWidget(Option[3], 4, 0);
    image->addWidget(Option[4], 4, 1);
    image->addWidget(SSCheck15, 5, 0);
    image->addWidget(SSCommand15, 5, 1);
    grid->addWidget(SSFrame4);
    // The numbering, time-mode and naming options are groups of their own, kept by hand.
    for (int i : {3, 4, 5, 6, 7, 8, 9}) Option[i]->setAutoExclusive(false);

    SSCheck1 = Named(new QCheckBox(" Sound after each update "), "SSCheck1");
    SSCheck2 = Named(new QCheckBox(" Auto-start after reboot"), "SSCheck2");
    auto* checks = new QHBoxLayout;
    checks->addWidget(SSCheck1);
    checks->addWidget(SSCheck2);
    grid->addLayout(checks);
    SSTab1->addTab(tab1, "Data && Timer Options");

    // Second tab: weather alerts.
    auto* tab2 = new QWidget;
    auto* alerts = new QVBoxLayout(tab2);
    alerts->addWidget(new QLabel("Alerts                Description                                                 "
                                 "Threshold                        Layer"));
    List1 = Named(new QListWidget, "List1");
    alerts->addWidget(List1);
    alerts->addWidget(new QLabel("Alerts are only applied to the last (or most recent) sounding plotted."));
    SSCommand12 = Named(new QPushButton("Alert Editor"), "SSCommand12");
    SSCommand11 = Named(new QPushButton("Video"), "SSCommand11");
    auto* alertRow = new QHBoxLayout;
    alertRow->addWidget(SSCommand12);
    alertRow->addWidget(SSCommand11);
    alerts->addLayout(alertRow);
    SSTab1->addTab(tab2, "Weather Alerts");

    // The command buttons.
    SSCommand1 = Named(new QPushButton("START Timer - with current Time-Height diagram"), "SSCommand1");
    SSCommand1->setToolTip("Becomes active when the data path coincides with existing cross-section");
    SSCommand7 = Named(new QPushButton("START Timer - with a new Time-Height diagram"), "SSCommand7");
    SSCommand2 = Named(new QPushButton("StopTimer"), "SSCommand2");
    SSCommand8 = Named(new QPushButton("Terminate real-time processing mode"), "SSCommand8");
    SSCommand5 = Named(new QPushButton("Save Settings"), "SSCommand5");
    SSCommand3 = Named(new QPushButton("Help"), "SSCommand3");
    SSCommand10 = Named(new QPushButton("Video"), "SSCommand10");
    auto* buttons = new QGridLayout;
    buttons->addWidget(SSCommand1, 0, 0);
    buttons->addWidget(SSCommand7, 0, 1);
    buttons->addWidget(SSCommand2, 1, 0);
    buttons->addWidget(SSCommand8, 1, 1);
    buttons->addWidget(SSCommand5, 2, 0);
    buttons->addWidget(SSCommand3, 2, 1);
    buttons->addWidget(SSCommand10, 2, 2);
    outer->addLayout(buttons);
    setCentralWidget(central);

    // Events.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Clearing the combo box reports index -1, which must not be stored as a content kind.
        if (i < 0) return;
        XView.AppendKind = static_cast<int16_t>(i);
        ContentLayout(i);
        SaveEnabled();
    });
    connect(Combo2, &QComboBox::currentTextChanged, this, [this](const QString& t) { ImageType(S(t)); });
    // The option and check boxes use clicked, which setChecked does not emit, so LoadControls can
    // set them without running these handlers. The text boxes use textChanged, which setText does
    // emit; the loading_ flag covers that case.
    connect(Option[1], &QRadioButton::clicked, this, [this] {
        Option[2]->setChecked(false);
        Text3->setEnabled(false);
        Text4->setEnabled(false);
        SaveEnabled();
    });
    // Choosing the relative base fills both boxes with the present time as a starting point for
    // editing. In the time format nn stands for minutes, so five past two in the afternoon appears
    // as 1405.
    connect(Option[2], &QRadioButton::clicked, this, [this] {
        Option[1]->setChecked(false);
        Text3->setEnabled(true);
        Text4->setEnabled(true);
        const vb::Date now = LiveNow();
        Text3->setText(Q(vb::FormatDate(now, "yyyy-mm-dd")));
        Text4->setText(Q(vb::FormatDate(now, "hhnn")));
        SaveEnabled();
    });
    // Links two options as a pair in which exactly one stays checked. The set function stores the
    // choice in XView on the click itself, before any save.
    auto pair = [this](int a, int b, auto set) {
        connect(Option[a], &QRadioButton::clicked, this, [this, a, b, set] {
            // Without automatic exclusivity a click on a checked radio button unchecks it, so the
            // chosen one is checked again here.
            Option[a]->setChecked(true);
            Option[b]->setChecked(false);
            set();
            SaveEnabled();
        });
    };
    pair(3, 4, [] { XView.AppendImageMode_s = "overwrite"; });
    pair(4, 3, [] { XView.AppendImageMode_s = "sequence"; });
    pair(5, 6, [] { XView.TimeZone_s = "Local"; });
    pair(6, 5, [] { XView.TimeZone_s = "UTC"; });
    for (int i : {7, 8, 9}) connect(Option[i], &QRadioButton::clicked, this, [this, i] { Naming(i); });
    connect(SSCheck1, &QCheckBox::clicked, this, [this](bool on) {
        // The on/off settings are numbers, -1 for on and 0 for off; readers test them against 0.
        XView.UpdateSoundTF = on ? -1 : 0;
        SaveEnabled();
    });
    connect(SSCheck2, &QCheckBox::clicked, this, [this](bool on) {
        XView.RealTimeAutoTF = on ? -1 : 0;
        SaveEnabled();
    });
    connect(SSCheck15, &QCheckBox::clicked, this, [](bool on) { XView.FTPImageXTF = on ? -1 : 0; });
    // The date and time boxes select their text when they get the focus.
    for (QLineEdit* box : {Text3, Text4}) {
        auto* select = new FocusSelects(box);
        box->installEventFilter(select);
    }
    connect(Text1, &QLineEdit::textChanged, this, [this] { SaveEnabled(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    connect(Text5, &QLineEdit::textChanged, this, [this] { Text5_Change(); });
    // editingFinished comes on Enter or when the box loses the focus, so a name is checked as a
    // whole after typing.
    connect(Text5, &QLineEdit::editingFinished, this, [this] { Text5_Validate(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand3, &QPushButton::clicked, this, [] { ShowHelp(kHelpTopic); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    connect(SSCommand5, &QPushButton::clicked, this, [this] { SSCommand5_Click(); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
    connect(SSCommand7, &QPushButton::clicked, this, [this] { SSCommand7_Click(); });
    connect(SSCommand8, &QPushButton::clicked, this, [this] { SSCommand8_Click(); });
    connect(SSCommand9, &QPushButton::clicked, this, [this] { SSCommand9_Click(); });
    connect(SSCommand10, &QPushButton::clicked, this, [] {
        platform::CurrentServices().OpenWebAddress(std::string(MakerHomePage) + "videos/RealTimeDisplay.mp4");
    });
    connect(SSCommand11, &QPushButton::clicked, this, [] {
        platform::CurrentServices().OpenWebAddress(std::string(MakerHomePage) + "videos/SevereWeatherAlerts.mp4");
    });
    connect(SSCommand12, &QPushButton::clicked, this, [this] { SSCommand12_Click(); });
    connect(SSCommand15, &QPushButton::clicked, this, [] {
        // The hook may be empty when nothing has been linked in; the button then does nothing.
        if (LiveCycleUi.ShowFTPSettings) LiveCycleUi.ShowFTPSettings();
    });
    connect(SSCommand25, &QPushButton::clicked, this, [] { ShowHelp(kTokenHelpTopic); });
}

// Takes over the opener's words before clearing them: "RealTime" in MSG enables the terminate
// button, and "real" in OtherMSG sets live_ for CurrentDiagramTest. With both words emptied,
// leaving by Esc straight away hands back no command.
void AppendSoundingsForm::Form_Load() {
    WHATFORM("AppendSoundings");
    SSCommand8->setEnabled(Words.MSG == "RealTime");
    live_ = Words.OtherMSG == "real";
    Words.MSG.clear();
    Words.OtherMSG.clear();
    count_ = Section.iSetX;
    // While this is set, SaveEnabled does nothing and Text5_Change stores nothing, so filling the
    // controls does not count as an edit by the user.
    loading_ = true;
    // The position is kept in twips, 15 to a pixel: a stored 1500 puts the window at pixel 100.
    move(XView.AppendLeft / kTwips, XView.AppendTop / kTwips);
    LoadControls();
    // Has to follow LoadControls, because it compares the stored mask with the text now in Text2.
    CurrentDiagramTest();
    SSCommand5->setEnabled(false);
    SSCommand2->setEnabled(Live.RTrunning == -1);
    SSTab1->setCurrentIndex(0);
    FillAlertList();
    // A window stored above the top edge is brought down so that its title bar can be reached. The
    // 10 twips divide to pixel 0 in whole numbers.
    if (XView.AppendTop < 0) {
        XView.AppendTop = 10;
        move(x(), XView.AppendTop / kTwips);
    }
    loading_ = false;
}

void AppendSoundingsForm::LoadControls() {
    Text1->setText(Q(XView.AppendFolder_s));
    Text2->setText(Q(XView.AppendMask_s));
    Combo1->clear();
    for (const char* c : kContent) Combo1->addItem(c);
    Combo1->setCurrentIndex(XView.AppendKind == 1 ? 1 : 0);
    ContentLayout(XView.AppendKind);
    // Any stored value other than "Local" counts as UTC, so one of the two options is checked even
    // for an empty setting.
    const bool local = XView.TimeZone_s == "Local";
    Option[5]->setChecked(local);
    Option[6]->setChecked(!local);
    SSPanel[1]->setNum(XView.PlotLastHours);
    SSPanel[2]->setNum(XView.PlotLastMinutes);
    SSPanel[4]->setNum(XView.UpdateHours);
    SSPanel[5]->setNum(XView.UpdateMinutes);
    SSPanel[3]->setNum(XView.UpdateSecondsPart);
    // Outside real-time mode a relative base is dropped and the system clock is used again; a
    // relative date and time is shown again only while the mode is running.
    if (Modes.RealTimeMode == 0) {
        XView.DateBase = 1;
        Live.BaseDateText.clear();
        Live.BaseTimeText.clear();
    }
    const bool current = XView.DateBase == 1;
    Option[1]->setChecked(current);
    Option[2]->setChecked(!current);
    Text3->setEnabled(!current);
    Text4->setEnabled(!current);
    if (current) {
        // With the system clock as base the boxes show the present time but stay disabled.
        // Otherwise they show the texts kept by the last accepted save.
        const vb::Date now = LiveNow();
        Text3->setText(Q(vb::FormatDate(now, "yyyy-mm-dd")));
        Text4->setText(Q(vb::FormatDate(now, "hhnn")));
    } else {
        Text3->setText(Q(Live.BaseDateText));
        Text4->setText(Q(Live.BaseTimeText));
    }
    SSCheck1->setChecked(XView.UpdateSoundTF != 0);
    SSCheck2->setChecked(XView.RealTimeAutoTF != 0);
    Combo2->clear();
    for (const char* t : kImageTypes) Combo2->addItem(t);
    const bool overwrite = XView.AppendImageMode_s == "overwrite";
    Option[3]->setChecked(overwrite);
    Option[4]->setChecked(!overwrite);
    const std::string type = XView.AppendImageType_s;
    Combo2->setCurrentText(Q(type));
    ImageType(type);
    Text6->setText(Q(XView.AppendImageFolder_s));
    // Has to come after ImageType, which enables the numbering options by image type alone; Naming
    // then narrows them to the "Manual" mode. An unknown naming text leaves the three options as
    // they are.
    if (XView.ImageNaming_s == "Automatic") Naming(7);
    else if (XView.ImageNaming_s == "Manual") Naming(8);
    else if (XView.ImageNaming_s == "Manual/Tokens") Naming(9);
    SSCheck15->setChecked(XView.FTPImageXTF != 0);
}

// Shows the frames that go with the content kind. Single files need the mask rows, the date base,
// the displays and the time mode, so the Data frame is 2060 / 15 = 137 pixels high; the multiple
// format hides those three frames and shrinks it to 86. Other entries change nothing.
void AppendSoundingsForm::ContentLayout(int entry) {
    if (entry != 0 && entry != 1) return;
    SSFrame1->setFixedHeight((entry == 0 ? 2060 : 1300) / kTwips);
    for (QGroupBox* f : {Frame2, SSFrame2, SSFrame5}) f->setVisible(entry == 0);
}

// Stores the image type and enables the capture controls for everything but "None". Clearing the
// combo box can report an empty text, which is ignored so that no empty type is stored.
void AppendSoundingsForm::ImageType(const std::string& type) {
    if (type.empty()) return;
    XView.AppendImageType_s = type;
    const bool on = type != "None";
    for (QWidget* w : std::initializer_list<QWidget*>{SSCommand9, Text6, Text5, Option[3], Option[4], SSCheck15,
                                                     SSCommand15, Option[7], Option[8], Option[9]})
        w->setEnabled(on);
    SaveEnabled();
}

// Switches to naming option 7, 8 or 9: checks that one alone, stores the mode and shows the text
// belonging to it. Manual names and token names are kept in separate settings, so changing the
// mode back and forth loses neither.
void AppendSoundingsForm::Naming(int option) {
    for (int i : {7, 8, 9}) Option[i]->setChecked(i == option);
    // The old value is put back instead of false, because LoadControls calls this while Form_Load
    // is still loading. Clearing the flag here would let the rest of the loading count as edits.
    const bool wasLoading = loading_;
    loading_ = true;  // the text shown is not a change of the name
    if (option == 7) {
        XView.ImageNaming_s = "Automatic";
        Text5->setText("Names will be system generated");
        Text5->setReadOnly(true);
    } else if (option == 8) {
        XView.ImageNaming_s = "Manual";
        Text5->setText(Q(XView.AppendImageName_s));
        Text5->setReadOnly(false);
    } else {
        XView.ImageNaming_s = "Manual/Tokens";
        Text5->setText(Q(XView.ImageTokens_s));
        Text5->setReadOnly(false);
    }
    loading_ = wasLoading;
    // Overwriting or numbering is a choice only for one fixed manual name, and only if images are
    // saved at all.
    Option[3]->setEnabled(option == 8 && XView.AppendImageType_s != "None");
    Option[4]->setEnabled(option == 8 && XView.AppendImageType_s != "None");
    SSCommand25->setVisible(option == 9);
    // Reached with loading_ clear only when the user clicked an option, so the focus and the save
    // button are left alone while the form loads.
    if (!loading_) {
        if (option != 7) Option[option]->setFocus();
        SSCommand5->setEnabled(true);
    }
}

// Removes characters that a mask may not hold, one at a time. setText sends textChanged at once,
// so this method runs again inside itself: a pasted text with two bad characters gives two
// messages. An empty mask returns early without enabling the save button.
void AppendSoundingsForm::Text2_Change() {
    const std::string text = S(Text2->text());
    if (text.empty()) return;
    const std::size_t bad = BadMaskCharacter(text);
    if (bad == std::string::npos) {
        SaveEnabled();
        return;
    }
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[bad])));
    Box(std::string(1, c) + " is not a valid mask character.", 0, "Input error");
    std::string cut = text;
    cut.erase(bad, 1);
    Text2->setText(Q(cut));  // checked again as a change
    // Puts the cursor back where the character was taken out, since setText moves it to the end.
    Text2->setCursorPosition(static_cast<int>(bad));
}

// Keeps the name setting in step with each keystroke. A token name loses its extension at the last
// dot, so "a.b.jpg" is stored as "a.b"; a manual name is stored as typed.
void AppendSoundingsForm::Text5_Change() {
    if (loading_) return;
    const std::string text = S(Text5->text());
    if (XView.ImageNaming_s == "Manual") {
        XView.AppendImageName_s = text;
    } else if (XView.ImageNaming_s == "Manual/Tokens") {
        const std::size_t dot = text.rfind('.');
        XView.ImageTokens_s = dot == std::string::npos ? text : text.substr(0, dot);
    }
}

bool AppendSoundingsForm::Text5_Validate() {
    // In this mode the box holds a notice and not a name, so it is neither checked nor stored.
    if (XView.ImageNaming_s == "Automatic") return true;
    const std::string text = S(Text5->text());
    for (char c : text) {
        // The dot is accepted before FileCharCheck is asked, so a name may carry an extension.
        if (c == '.' || FileCharCheck(c)) continue;
        Box("The  " + std::string(1, c) + "  character can not be used in the filename.", st::Exclamation,
            "Bad character found");
        Text5->setFocus();
        return false;
    }
    if (XView.ImageNaming_s == "Manual") XView.AppendImageName_s = text;
    else XView.ImageTokens_s = text;
    return true;
}

// Moves one panel's value by step within its limits, without wrapping or carrying to another unit.
// Panel 4 at 24 and a step of 1 gives 25, which is set back to 24 with a sound. The panel's text
// is the only place the new value exists until SSCommand5_Click reads it.
void AppendSoundingsForm::Spin(int n, int step) {
    int v = SSPanel[n]->text().toInt() + step;
    if (v < kSpin[n].low || v > kSpin[n].high) {
        v = std::clamp(v, kSpin[n].low, kSpin[n].high);
        platform::CurrentServices().PlaySound(Paths.DriveP + "thump.wav", true);
    }
    SSPanel[n]->setNum(v);
    SSCommand5->setEnabled(true);
}

void AppendSoundingsForm::SaveEnabled() {
    if (!loading_) SSCommand5->setEnabled(true);
}

// Enables the start with the current diagram if the folder and mask in XView fit it. Because it
// reads XView and not Text1, callers that want to test a folder not yet saved put it into XView
// first and restore it afterwards.
void AppendSoundingsForm::CurrentDiagramTest() {
    SSCommand1->setEnabled(CurrentDiagramFits(XView.AppendFolder_s, XView.AppendMask_s, S(Text2->text()), live_));
}

// Counts the files that match the typed folder and mask. It serves the Test Mask button and also
// SSCommand7_Click, which asks for a quiet run through "New File" in Words.MSG. The results are
// the count in Live.ij and "mask error" in Words.OtherMSG.
void AppendSoundingsForm::SSCommand6_Click() {
    const bool quiet = Words.MSG == "New File";
    if (quiet) Words.MSG = "Save all files";
    LogCheck("AppendSoundings:SSCommand6_Click_100");
    Text2->setText(Text2->text().toUpper());
    // The typed values are put into XView for the search only, so the saved ones are remembered
    // here.
    const std::string oldPath = XView.AppendFolder_s, oldMask = XView.AppendMask_s;
    XView.AppendFolder_s = S(Text1->text());
    XView.AppendMask_s = S(Text2->text());
    Words.OtherMSG.clear();
    Live.Mask1 = 0;
    if (MaskTokenCheck(XView.AppendMask_s) && MaskOrderCheck(XView.AppendMask_s)) {
        LogCheck("AppendSoundings:SSCommand6_Click_101");
        GetAppendFiles("masktest");
        LogCheck("AppendSoundings:SSCommand6_Click_102   ij =" + std::to_string(Live.ij));
        // The quiet run returns with the typed folder and mask still in XView; SSCommand7_Click
        // names that folder in its message or goes on to save the same values.
        if (quiet) return;
        Box(std::to_string(Live.ij) + " files were found in " + XView.AppendFolder_s,
            Live.ij == 0 ? st::Critical : st::Information, " File search results");
        // Runs before the old values are restored, so the start button is judged by the folder and
        // mask just tested.
        CurrentDiagramTest();
    } else {
        Words.OtherMSG = "mask error";
    }
    XView.AppendFolder_s = oldPath;
    XView.AppendMask_s = oldMask;
    LogCheck("AppendSoundings:SSCommand6_Click_999");
}

// Checks the settings, stores them in XView and Live and has them written. Each refusal returns
// early and leaves the save button as it was; only a completed save disables it, and the start
// buttons rely on that.
void AppendSoundingsForm::SSCommand5_Click() {
    if (Option[2]->isChecked()) {
        double when = 0;
        const std::string d = S(Text3->text()), t = S(Text4->text());
        if (!RelativeBaseTime(d, t, when)) {
            Box("The DTG data '" + d + "  " + t + "' is not valid or an incorrect format.", st::Exclamation,
                "Date/Time error");
            return;
        }
        Live.BaseTime = when;
        Live.BaseDateText = d;
        Live.BaseTimeText = t;
    }
    // A name is needed only if images are saved and the user supplies the name. The check reads
    // the settings that Text5_Change keeps current, not the box itself.
    if (XView.ImageNaming_s != "Automatic" && XView.AppendImageType_s != "None") {
        const std::string name = XView.ImageNaming_s == "Manual" ? XView.AppendImageName_s : XView.ImageTokens_s;
        if (name.empty() || FileNameCheck(name, 0) == 0) {
            Box("Your image filename must be corrected.", st::Exclamation, name);
            return;
        }
    }
    const int hours = SSPanel[1]->text().toInt(), minutes = SSPanel[2]->text().toInt();
    // A display span of zero would cover no time. One of the two may be 0: 0 hours and 1 minute
    // passes.
    if (hours == 0 && minutes == 0) {
        Box("Display HOURS and MINUTES can not be zero.", st::Exclamation, "Display time error");
        return;
    }
    XView.PlotLastHours = static_cast<int16_t>(hours);
    XView.PlotLastMinutes = static_cast<int16_t>(minutes);
    if (XView.RealTimeAutoTF == 0) {
        // The error code overload keeps remove from throwing, so a file that cannot be deleted
        // does not stop the save.
        std::error_code ec;
        std::filesystem::remove(Paths.DriveUser + "RTXautoload.txt", ec);
    }
    const std::string mask = S(Text2->text());
    // Only single files are found by mask, so the other content kind skips this check.
    if (XView.AppendKind == 0 && !(MaskTokenCheck(mask) && MaskOrderCheck(mask))) return;
    XView.AppendMask_s = mask;
    XView.AppendFolder_s = S(Text1->text());
    // 1 is the system clock and 2 the relative base. Multiple sounding files always get 1, as the
    // frame with the choice is hidden for them.
    XView.DateBase = (XView.AppendKind > 0 || Option[1]->isChecked()) ? 1 : 2;
    XView.UpdateHours = static_cast<int16_t>(SSPanel[4]->text().toInt());
    XView.UpdateMinutes = static_cast<int16_t>(SSPanel[5]->text().toInt());
    XView.UpdateSecondsPart = static_cast<int16_t>(SSPanel[3]->text().toInt());
    XView.UpdateSeconds = UpdateIntervalSeconds(XView.UpdateHours, XView.UpdateMinutes, XView.UpdateSecondsPart);
    SaveCrossSection(Modes.CustomViewMode ? "0" : "");
    SSCommand5->setEnabled(false);
}

void AppendSoundingsForm::SSCommand1_Click() {
    SSCommand5_Click();
    // A save button still enabled means that the settings were refused; the form stays open for
    // the correction.
    if (SSCommand5->isEnabled()) return;
    // The words are set after the save and before Close, since Form_Unload reads Words.MSG.
    Words.MSG = "Start Timer";
    Words.OtherMSG = "Current File";
    Live.RTimageCount = 0;
    Live.RTrunning = -1;
    Close();
}

// Starts the timer with a new section. Single files are first searched for with the typed mask;
// then the settings are saved and NewTimeSection is called. The form stays open on a mask error,
// an empty search, a refused save or a cancel, and in none of these cases is a start command left
// behind.
void AppendSoundingsForm::SSCommand7_Click() {
    LogCheck("AppendSoundings:SSCommand7_Click_100");
    LogCheck("AppendSoundings:SSCommand7_Click_101");
    if (XView.AppendKind == 0) {
        Words.MSG = "New File";
        SSCommand6_Click();
        LogCheck("AppendSoundings:SSCommand7_Click_102");
        if (Words.OtherMSG == "mask error") {
            Words.OtherMSG.clear();
            Words.MSG.clear();
            return;
        }
        Words.MSG.clear();
        if (Live.ij == 0) {
            Box("No data files were found in " + XView.AppendFolder_s, 0, " File search results");
            return;
        }
    }
    LogCheck("AppendSoundings:SSCommand7_Click_105");
    // Enabled first because a refused save leaves the button unchanged: only then does an enabled
    // button below mean refusal, even if the user had edited nothing.
    SSCommand5->setEnabled(true);
    SSCommand5_Click();
    if (SSCommand5->isEnabled()) return;
    LogCheck("AppendSoundings:SSCommand7_Click_200");
    if (Modes.CustomViewMode) Snd.VELTNAME.clear();
    // Emptied so that a "Cancel" found after the call comes from NewTimeSection and not from
    // earlier.
    Words.MSG.clear();
    NewTimeSection();
    if (Words.MSG == "Cancel") {
        Words.MSG.clear();
        return;
    }
    Words.MSG = "Start Timer";
    Words.OtherMSG = "New File";
    Live.RTimageCount = 0;
    Close();
}

void AppendSoundingsForm::SSCommand2_Click() {
    Words.MSG = "End Timer";
    Close();
}

void AppendSoundingsForm::SSCommand8_Click() {
    Words.MSG = "Terminate";
    Close();
}

void AppendSoundingsForm::SSCommand4_Click() {
    Words.MSG = "Browse for Cross-Section Data Folder";
    // Words.MSG serves as the heading of the folder dialog and is cleared right after, so it can't
    // be taken for a command when the form closes.
    std::string folder = BrowseDirectory(Words.MSG);
    Words.MSG.clear();
    // An empty result means no folder was picked, so the typed one stays.
    if (folder.empty()) folder = S(Text1->text());
    // Drops one of two closing slashes, so "data//" becomes "data/". The length test keeps the
    // start position of substr from going below zero.
    if (folder.size() >= 2 && folder.substr(folder.size() - 2) == "//") folder.pop_back();
    Text1->setText(Q(folder));
    // The new folder is in XView only for the test; it becomes the stored setting with the next
    // save.
    const std::string kept = XView.AppendFolder_s;
    XView.AppendFolder_s = folder;
    CurrentDiagramTest();
    XView.AppendFolder_s = kept;
}

void AppendSoundingsForm::SSCommand9_Click() {
    Words.MSG = "Identify Data Folder";
    std::string folder = BrowseDirectory(Words.MSG);
    Words.MSG.clear();
    if (folder.empty()) folder = XView.AppendImageFolder_s;
    if (folder.size() >= 2 && folder.substr(folder.size() - 2) == "//") folder.pop_back();
    // Unlike the data folder, the image folder is stored at once. Text6 has no change handler, so
    // the save button is enabled here directly.
    XView.AppendImageFolder_s = folder;
    Text6->setText(Q(folder));
    SSCommand5->setEnabled(true);
}

void AppendSoundingsForm::SSCommand12_Click() {
    // count_ is the number of soundings when the form was loaded; with none there is nothing to
    // analyse.
    if (count_ > 0) {
        // The newest sounding analysed as the weather-warning check analyses it.
        AnalyseSectionSounding(count_);
    }
    Live.RTwarnings = -1;
    Words.MSG = "Cross-Section";
    if (LiveCycleUi.ShowAlertEditor) LiveCycleUi.ShowAlertEditor();
    activateWindow();
    // The rules may have changed in the editor, so the list is built again.
    FillAlertList();
}

void AppendSoundingsForm::FillAlertList() {
    List1->clear();
    // The rules are numbered from 1, so the last index is the count itself.
    for (long i = 1; i <= Pgm.AlertCount; ++i) List1->addItem(Q(Pgm.AlertRules(i)));
}

void AppendSoundingsForm::Close() { platform::Forms::Unload(kAppendSoundingsForm); }

// Esc closes the form without saving. Key preview, switched on in the constructor, brings the key
// here ahead of the focused control, and setting the code to 0 marks it as used.
void AppendSoundingsForm::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == 27) {
        KeyCode = 0;
        Close();
    }
}

void AppendSoundingsForm::Form_Unload(int&) {
    // Stored as 16-bit twips: a window beyond that is brought back onto the screen first.
    QPoint at = pos();
    // The limit lies at 2184 pixels: 2184 * 15 = 32760 still fits into 16 bits, 2185 * 15 = 32775
    // does not.
    auto fits = [](int v) { return v * kTwips >= -32768 && v * kTwips <= 32767; };
    if (!fits(at.x()) || !fits(at.y())) {
        const QRect g = screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
        // The inner max keeps the upper bound from falling below the lower one when the window is
        // wider than the screen, which std::clamp does not allow.
        at.setX(std::clamp(at.x(), g.left(), std::max(g.left(), g.right() - width())));
        at.setY(std::clamp(at.y(), g.top(), std::max(g.top(), g.bottom() - height())));
    }
    // Clamped once more because the screen itself may lie beyond the limit: a left edge at pixel
    // 3840 would be 57600 twips and is stored as 32767.
    XView.AppendLeft = static_cast<int16_t>(std::clamp(at.x() * kTwips, -32768, 32767));
    XView.AppendTop = static_cast<int16_t>(std::clamp(at.y() * kTwips, -32768, 32767));
    // Stopping the timer or ending the mode also ends the automatic type, and this is written at
    // once. Closing with Esc or a start command leaves it as it is.
    if ((Words.MSG == "Terminate" || Words.MSG == "End Timer") && Sys.AutoType == "XSectionRT") {
        Sys.AutoType.clear();
        SaveCrossSection("");
    }
}

// Registers the form by name and links it to the live cycle's hook. It is shown modally, so when
// ShowOptions returns the form has closed and its command can be read from Words.
void InstallAppendSoundings() {
    platform::Forms::Register<AppendSoundingsForm>(kAppendSoundingsForm);
    LiveCycleUi.ShowOptions = [] { platform::Forms::Show(kAppendSoundingsForm, true); };
}

}  // namespace velt
