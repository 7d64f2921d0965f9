/*
 * Lets the user choose the default mountain, one or two specified mountains or a local one for the
 * lee waves, and the units in which the values are shown. The options change the mountain data in
 * Snd at once, while the dialog holds a fallback copy taken at opening and renewed whenever values
 * are accepted. Form_Unload writes that copy back, so Esc drops what was not accepted, and OK must
 * renew the copy before it closes. Several called functions answer through the shared Words.MSG,
 * which has to be read before the next call changes it. The units dialog writes straight to the
 * system settings, after which the boxes are filled again from Snd.
 */
#include "mainwindow/ui/MountainsDialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QTimer>

#include "analysis/MountainBoxes.h"
#include "analysis/MountainWaveResults.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/ErrorReporter.h"
#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "diagram/WaveDiagram.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "mainwindow/ui/WaveDialogSupport.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/LoadState.h"
#include "sounding/MountainParameters.h"

namespace velt {

namespace {

using wavedialogs::Guarded;
using wavedialogs::Px;
using wavedialogs::Twips;
QString Q(const std::string& s) { return platform::ToQString(s); }

// The window is as wide as its frame; its height follows the Restore button.
constexpr double kWidth = 6300, kHighWithRestore = 5130, kHighWithout = 4650;

}  // namespace

Mountains::Mountains() : platform::Form(kMountainsForm) {
    setWindowTitle(" VELT Mountains");
    auto place = [](QWidget* w, double left, double top, double width, double height) {
        w->setGeometry(Px(left), Px(top), Px(width), Px(height));
    };
    auto option = [&](QRadioButton*& b, const char* name, const char* caption, double top) {
        b = new QRadioButton(caption, this);
        b->setObjectName(name);
        place(b, 240, top, 3600, 300);
    };
    option(Mopt1, "Mopt1", " Default mountain.", 120);
    option(Mopt2, "Mopt2", " Specify mountain parameters.", 420);
    option(Mopt3, "Mopt3", " Local mountain.", 720);
    SSCheck1 = new QCheckBox(" for 2 mountains.", this);
    SSCheck1->setObjectName("SSCheck1");
    place(SSCheck1, 3900, 420, 2200, 300);

    SSFrame2 = new QWidget(this);
    SSFrame2->setObjectName("SSFrame2");
    place(SSFrame2, 120, 1100, 6000, 1700);
    auto label = [](QWidget* parent, const char* name, const std::string& text, double left, double top, double width) {
        auto* l = new QLabel(Q(text), parent);
        l->setObjectName(name);
        l->setGeometry(Px(left), Px(top), Px(width), Px(280));
        return l;
    };
    label(SSFrame2, "Label4", "Height    Half-Width     Axis", 1500, 0, 4200);
    Label3 = label(SSFrame2, "Label3", "", 1400, 280, 4500);
    label(SSFrame2, "Label1", "Mountain #1", 60, 620, 1300);
    label(SSFrame2, "Label2", "Mountain #2", 60, 1020, 1300);
    for (int i = 1; i <= 6; ++i) {
        Text[i] = new QLineEdit(SSFrame2);
        Text[i]->setObjectName(QString("Text%1").arg(i));
        // Boxes 1 to 3 are height, half-width and axis of mountain 1, boxes 4 to 6 the same for
        // mountain 2. Box 5 gives row 4 / 3 = 1 and column 4 % 3 = 1, so it stands at left 2900,
        // top 980. ReadMountainBoxes and eventFilter rely on this numbering.
        const int row = (i - 1) / 3, column = (i - 1) % 3;
        Text[i]->setGeometry(Px(1450 + column * 1450), Px(580 + row * 400), Px(1200), Px(330));
    }
    // The distance has a row widget of its own so that label, box and unit can be hidden together
    // when there is only one mountain.
    DistanceRow = new QWidget(SSFrame2);
    DistanceRow->setObjectName("DistanceRow");
    DistanceRow->setGeometry(0, Px(1380), Px(6000), Px(330));
    label(DistanceRow, "Label5", "Distance between mountains", 60, 20, 2800);
    Text[7] = new QLineEdit(DistanceRow);
    Text[7]->setObjectName("Text7");
    Text[7]->setGeometry(Px(2900), 0, Px(1200), Px(330));
    Label6 = label(DistanceRow, "Label6", "", 4200, 20, 800);

    Label7 = label(this, "Label7", "", 120, 3600, 6000);
    Label7->setWordWrap(true);
    Label7->resize(Px(6000), Px(600));
    Label7->setStyleSheet("color: blue");
    // Label8 lies over the same area as SSFrame2; ArrangeMountainDialog shows one and hides the
    // other.
    Label8 = label(this, "Label8", "", 240, 1300, 5800);
    Label8->setWordWrap(true);
    Label8->resize(Px(5800), Px(1500));

    auto button = [&](QPushButton*& b, const char* name, const char* caption, const char* tip, double left,
                      double top, double width) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        if (tip) b->setToolTip(tip);
        place(b, left, top, width, 360);
    };
    button(SSCommand1, "SSCommand1", "OK", "The Predominate Wave will be initially plotted.", 120, 2950, 1400);
    button(SSCommand2, "SSCommand2", "Help", nullptr, 1600, 2950, 1000);
    button(SSCommand4, "SSCommand4", "Units", "Alter mountain parameter data units", 2680, 2950, 1000);
    button(SSCommand6, "SSCommand6", "Video", nullptr, 3760, 2950, 1000);
    button(SSCommand3, "SSCommand3", "Save Mountain Data to File", "Save data to the individual sounding data file.",
           120, 3350, 6000);
    button(SSCommand5, "SSCommand5", "Restore mountain parameters from data file.",
           "Data is stored in the \"raw\" format.", 120, 3600, 6000);

    // The handlers hang on clicked, which Qt emits for the user's action but not for setChecked.
    // ArrangeMountainDialog can therefore set the buttons without starting a handler that would
    // change the flags again.
    connect(Mopt1, &QRadioButton::clicked, this, [this] { Guarded([this] { Mopt1_Click(); }); });
    connect(Mopt2, &QRadioButton::clicked, this, [this] { Guarded([this] { Mopt2_Click(); }); });
    connect(Mopt3, &QRadioButton::clicked, this, [this] { Guarded([this] { Mopt3_Click(); }); });
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { Guarded([this] { SSCheck1_Click(); }); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { Guarded([this] { SSCommand1_Click(); }); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { Guarded([this] { SSCommand2_Click(); }); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { Guarded([this] { SSCommand3_Click(); }); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { Guarded([this] { SSCommand4_Click(); }); });
    connect(SSCommand5, &QPushButton::clicked, this, [this] { Guarded([this] { SSCommand5_Click(); }); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { Guarded([this] { SSCommand6_Click(); }); });
    resize(Px(kWidth), Px(kHighWithout));
    // The fallback copy must exist before any handler or Form_Unload can run, since Form_Unload
    // writes it into Snd unconditionally.
    ResetMountainDialog();
}

// Makes the present mountain data of Snd the state to which leaving without OK returns. Besides
// the constructor, SSCommand5_Click calls it after reading the file, so the restored values
// survive a later Esc.
void Mountains::ResetMountainDialog() {
    // Stays 0 unless SSCommand1_Click accepts the values and sets it to -1.
    Waves.RecalcWaves = 0;
    LocalChosen = 0;
    fallbackInUse_ = Snd.MtnFlag(2);
    fallbackCount_ = Snd.MtnFlag(1);
    fallbackValues_ = Snd.MtnData;
}

void Mountains::Form_Load() {
    WHATFORM(kMountainsForm);
    // A negative stored top is replaced by 10 so that the title bar does not open above the screen
    // edge; the left position is used as stored.
    const int top = Sys.MountainsTop < 0 ? 10 : Sys.MountainsTop;
    move(Px(Sys.MountainsLeft), Px(top));
    FillMountainBoxes();
}

void Mountains::Form_Activate() {
    // With flag 2 at 0 the boxes are in the hidden frame, so the focus is moved only when a
    // mountain is specified.
    if (Snd.MtnFlag(2) != 0) Text[1]->setFocus();
}

void Mountains::Form_Unload(int& /*Cancel*/) {
    Sys.MountainsTop = static_cast<int16_t>(Twips(y()));
    Sys.MountainsLeft = static_cast<int16_t>(Twips(x()));
    // After OK these fields already hold the accepted values, so writing them back changes
    // nothing; after Esc they undo what the option buttons and the check box did to Snd.
    Snd.MtnFlag(2) = fallbackInUse_;
    Snd.MtnFlag(1) = fallbackCount_;
    // The values go back with the flags: a Default left with Esc must not leave a given
    // mountain 0 ft high to be saved over the file's mountain lines.
    Snd.MtnData = fallbackValues_;
}

void Mountains::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) Unload();
}

// Rebuilds the whole dialog from Snd.MtnData and the current units. Text typed but not yet taken
// over by ReadMountainBoxes is replaced.
void Mountains::FillMountainBoxes() {
    const std::string& hu = Sys.MountainHeightUnits_s;
    const std::string& du = Sys.MountainDistUnits_s;
    const MountainBoxTexts t = velt::FillMountainBoxes(Snd.MtnData, hu, du);
    for (int i = 1; i <= 7; ++i) {
        Text[i]->setText(Q(t[i]));
        Paint(Text[i], false);
    }
    Label3->setText(Q(MountainUnitsLine(hu, du)));
    Label6->setText(Q(du));
    ShowHint(kMountainHint);
    // The option and check box handlers return at once on this word, which keeps them from
    // altering the flags while the controls are being set. It is cleared before ShowRestoreButton,
    // which uses the same variable for its own request.
    Words.MSG = "startup";
    ArrangeMountainDialog();
    Words.MSG.clear();
    ShowRestoreButton();
}

// Derives the visible controls from LocalChosen and the two flags: flag 2 tells whether a mountain
// is specified, flag 1 how many there are. Handlers change the flags first and then call this.
void Mountains::ArrangeMountainDialog() {
    // A local mountain that has been chosen but not yet loaded has no values to show, so only its
    // explanation appears. The loading itself waits for OK.
    if (LocalChosen && !Snd.LocalMountainFlag) {
        SSFrame2->hide();
        Label8->setGeometry(Label8->x(), Px(1300), Label8->width(), Px(1500));
        Label8->show();
        return;
    }
    if (Snd.MtnFlag(2) != 0) {
        SSCommand3->setEnabled(true);
        Mopt2->setChecked(true);
        Label8->hide();
        SSFrame2->resize(SSFrame2->width(), Px(1230));
        SSFrame2->show();
        SSCheck1->setEnabled(true);
        // Only a count of exactly 2 ticks the box, enlarges the frame and shows the distance row.
        const bool two = Snd.MtnFlag(1) == 2;
        SSCheck1->setChecked(two);
        if (two) SSFrame2->resize(SSFrame2->width(), Px(1700));
        DistanceRow->setVisible(two);
        return;
    }
    Mopt1->setChecked(true);
    Label8->setText(kDefaultMountainText);
    DistanceRow->hide();
    SSFrame2->hide();
    Label8->setGeometry(Label8->x(), Px(1300), Label8->width(), Px(1500));
    Label8->show();
    SSCheck1->setEnabled(false);
}

// Offers the restore only when the RAW file's mountain data differ from those in use. Window
// height, hint position and button visibility have to change together, because the hint takes the
// button's place when there is no button.
void Mountains::ShowRestoreButton() {
    bool differs = false;
    if (velt::Load.LoadedForm_s == "RAW" && Display.FilteredFlag == 0) {
        // Words.MSG carries the request into LoadRAWmountain and the answer back, so the result is
        // read directly after the call and the word is cleared at the end.
        Words.MSG = "detect";
        LoadRAWmountain();
        differs = Words.MSG == "yes";
    }
    // A sounding not loaded from a RAW file, or filtered, keeps the smaller layout.
    resize(Px(kWidth), Px(differs ? kHighWithRestore : kHighWithout));
    Label7->move(Label7->x(), Px(differs ? 4080 : 3600));
    SSCommand5->setVisible(differs);
    Words.MSG.clear();
}

// Takes the box texts over into Snd and the fallback copy as a whole or not at all. On a value out
// of range it marks the box, shows a message, leaves Snd.MtnData as it was and returns false, and
// the callers then keep the dialog open.
bool Mountains::ReadMountainBoxes() {
    MountainBoxTexts boxes;
    for (int i = 1; i <= 7; ++i) boxes[i] = platform::FromQString(Text[i]->text());
    // The count decides how far the boxes are checked: a single mountain uses boxes 1 to 3, two
    // mountains use all seven including the distance.
    const MountainBoxRead r =
        velt::ReadMountainBoxes(boxes, Snd.MtnFlag(1), Sys.MountainHeightUnits_s, Sys.MountainDistUnits_s);
    // The boxes checked before the failing one (and it) are painted afresh.
    const int last = r.failed ? r.failed : (Snd.MtnFlag(1) > 1 ? 7 : 3);
    // If box 2 fails, box 1 turns white and box 2 red, while the later boxes keep their colour
    // because they were not checked. With no failure i never equals 0, so all the checked boxes
    // turn white.
    for (int i = 1; i <= last; ++i) Paint(Text[i], i == r.failed);
    if (r.failed) {
        platform::CurrentPrompts().MsgBox(kMountainOutOfRange, platform::style::OKOnly,
                                          kMountainValueTitles[static_cast<std::size_t>(r.failed)]);
        Words.MSG = "error";
        return false;
    }
    Snd.MtnData = r.values;
    // Accepted values become the new fallback at once, so they remain even if the dialog is later
    // left with Esc.
    fallbackInUse_ = Snd.MtnFlag(2);
    fallbackCount_ = Snd.MtnFlag(1);
    fallbackValues_ = Snd.MtnData;
    return true;
}

void Mountains::Mopt1_Click() {
    Label8->setText(kDefaultMountainText);
    if (Words.MSG == "startup") return;
    LocalChosen = 0;
    Snd.MtnFlag(1) = 0;
    Snd.MtnFlag(2) = 0;
    // Clears the values in Snd but not the box texts. If the user returns to the specified
    // mountain, the old numbers are still in the boxes and OK reads them from there.
    Snd.MtnData = {};
    ShowHint(kMountainHint);
    SSCommand3->setEnabled(true);
    ArrangeMountainDialog();
    ShowRestoreButton();
}

void Mountains::Mopt2_Click() {
    if (Words.MSG == "startup") return;
    LocalChosen = 0;
    // Choosing this option starts with one mountain, even if two were set before; the check box
    // raises the count to 2.
    Snd.MtnFlag(1) = 1;
    Snd.MtnFlag(2) = 1;
    ShowHint(kMountainHint);
    SSCommand3->setEnabled(true);
    ArrangeMountainDialog();
}

void Mountains::Mopt3_Click() {
    if (Words.MSG == "startup") return;
    // Only notes the choice and leaves the flags alone; SSCommand1_Click loads the local mountain.
    // Saving is disabled meanwhile because its values are not in Snd yet.
    LocalChosen = -1;
    SSCommand3->setEnabled(false);
    Label8->setText(kLocalMountainText);
    ArrangeMountainDialog();
}

void Mountains::SSCheck1_Click() {
    if (Words.MSG == "startup") return;
    if (SSCheck1->isChecked()) {
        Snd.MtnFlag(1) = 2;
    } else {
        Snd.MtnFlag(1) = 1;
        // With one mountain a distance has no meaning, so it is set to 0. The typed text stays in
        // box 7 and is read again if the second mountain is ticked before OK.
        Snd.MtnData.Distance = 0;
    }
    ArrangeMountainDialog();
}

void Mountains::SSCommand1_Click() {
    WHATSUB("SSCommand1_Click");
    if (LocalChosen) {
        // MountainLocal answers in Words.MSG. On "no" or "none" the dialog falls back to the
        // default mountain and stays open for another choice.
        MountainLocal("");
        if (Words.MSG == "no" || Words.MSG == "none") {
            Mopt1->setChecked(true);
            Mopt1_Click();
            // Must follow Mopt1_Click, which enables the save button.
            SSCommand3->setEnabled(false);
            return;
        }
    } else {
        // Default and specified mountains both end the use of a local one. The boxes are read only
        // for a specified mountain, since they are hidden for the default.
        Snd.LocalMountainFlag = 0;
        if (Snd.MtnFlag(2) != 0 && !ReadMountainBoxes()) return;
    }
    LocalChosen = 0;
    // Has to come before Unload, because Form_Unload copies these fields into Snd; with the old
    // ones there, the accepted choice would be lost.
    fallbackInUse_ = Snd.MtnFlag(2);
    fallbackCount_ = Snd.MtnFlag(1);
    fallbackValues_ = Snd.MtnData;
    Waves.RecalcWaves = -1;
    Unload();
}

void Mountains::SSCommand2_Click() { ShowHelp(1700); }

void Mountains::SSCommand3_Click() {
    WHATSUB("SSCommand3_Click");
    // The boxes are read before the save so that the typed values are in Snd by then. A bad value
    // stops both the saving and the closing.
    if (Snd.MtnFlag(2) == 1 && !ReadMountainBoxes()) return;
    SaveMountainRAW();
    // A save given up still stores the values and closes.
    SSCommand1_Click();
}

void Mountains::SSCommand4_Click() {
    platform::Forms::Unload(kMountainUnitsForm);
    platform::Forms::Show(kMountainUnitsForm, true);
    // The units dialog is modal, so its choice is already in the settings here and the texts are
    // made anew from the stored values.
    FillMountainBoxes();
}

void Mountains::SSCommand5_Click() {
    WHATSUB("SSCommand5_Click");
    Words.MSG.clear();
    LoadRAWmountain();
    // Comes after the reading, so that the file's values and not the earlier ones become the
    // fallback.
    ResetMountainDialog();
    FillMountainBoxes();
}

void Mountains::SSCommand6_Click() {
    // Only a web page, through the desktop's browser; a refused address is logged.
    const std::string address = std::string(MakerVideoPage) + "WaveParameters.mp4";
    // The address is checked first, and a refused one never reaches the browser call. A refusal
    // and a failed opening leave the same log line.
    if (!platform::IsWebAddressAllowed(address) || !platform::CurrentServices().OpenWebAddress(address))
        LogWrite("Mountains:SSCommand6  the video was not opened: " + address);
}

void Mountains::ShowHint(const std::string& text) { Label7->setText(Q(text)); }

void Mountains::Paint(QLineEdit* box, bool outOfRange) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, outOfRange ? QColor(255, 192, 192) : QColor(Qt::white));
    box->setPalette(p);
}

bool Mountains::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    int n = 0;
    // Finds the box number; n stays 0 for a widget that is not one of the boxes, and its event
    // goes straight to the base class.
    for (int i = 1; i <= 7; ++i)
        if (Text[i] == box) n = i;
    if (n && e->type() == QEvent::FocusIn) {
        ShowHint(MountainBoxHint(n, Sys.MountainHeightUnits_s, Sys.MountainDistUnits_s));
        // Selecting is put off until the current event is done, since a mouse click that gives the
        // focus would otherwise remove the selection again. With the box as context, the call
        // lapses if the box is destroyed first.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    // Boxes 1 and 4 are the two heights, which are compared with the station elevation in the same
    // unit. The test for visibility avoids a warning when the focus is lost because the dialog is
    // being hidden.
    if ((n == 1 || n == 4) && e->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // The warning box itself takes the focus: that is no leaving.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            const double elevation = Sys.MountainHeightUnits_s == "feet" ? Snd.ElevF : Snd.ElevM;
            const std::string warning = StationElevationWarning(vb::Val(platform::FromQString(box->text())), elevation,
                                                                Sys.MountainHeightUnits_s);
            if (!warning.empty())
                platform::CurrentPrompts().MsgBox(warning, platform::style::Exclamation, "Warning ...");
        }
    }
    return platform::Form::eventFilter(watched, e);
}

// ---- MountainUnits -----------------------------------------------------------------------------

MountainUnits::MountainUnits() : platform::Form(kMountainUnitsForm) {
    setWindowTitle("Mountain Diagram Units");
    auto* height = new QLabel("Height", this);
    height->setGeometry(Px(120), Px(60), Px(2000), Px(280));
    auto* width = new QLabel("Width", this);
    width->setGeometry(Px(2500), Px(60), Px(2000), Px(280));
    // Height and width are two groups of their own.
    auto* heights = new QWidget(this);
    // Radio buttons exclude each other among those with the same parent. Without the two
    // containers, choosing a width unit would clear the height unit.
    heights->setGeometry(0, 0, Px(2400), Px(1500));
    auto* widths = new QWidget(this);
    widths->setGeometry(Px(2400), 0, Px(2600), Px(1500));
    Feet = new QRadioButton(" Feet", heights);
    Meters = new QRadioButton(" Meters", heights);
    NauticalMiles = new QRadioButton(" Nautical Miles", widths);
    StatuteMiles = new QRadioButton(" Statue Miles", widths);
    Kilometers = new QRadioButton(" Kilometers", widths);
    struct Item {
        QRadioButton* b;
        const char* name;
        const char* unit;
        std::string* word;
        int row;
    } items[] = {{Feet, "Option1", "feet", &Sys.MountainHeightUnits_s, 0},
                 {Meters, "Option2", "meters", &Sys.MountainHeightUnits_s, 1},
                 {NauticalMiles, "Option3", "nm", &Sys.MountainDistUnits_s, 0},
                 {StatuteMiles, "Option4", "mi", &Sys.MountainDistUnits_s, 1},
                 {Kilometers, "Option5", "km", &Sys.MountainDistUnits_s, 2}};
    for (const Item& i : items) {
        i.b->setObjectName(i.name);
        i.b->setGeometry(Px(120), Px(400 + i.row * 330), Px(2200), Px(300));
        // Each handler keeps its own copy of the pointer and the unit, because items ends with the
        // constructor; the pointer leads into Sys, which outlives the dialog. A click changes the
        // setting immediately, and OK only closes the window.
        std::string* word = i.word;
        const std::string unit = i.unit;
        connect(i.b, &QRadioButton::clicked, this, [word, unit] { *word = unit; });
    }
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(Px(1800), Px(1600), Px(1200), Px(360));
    connect(cmdOK, &QPushButton::clicked, this, [this] { Unload(); });
    resize(Px(5100), Px(2200));
}

// Shows the stored units without rewriting them. Any height word other than "feet" selects Meters,
// and any distance word other than "nm" or "mi" selects Kilometers.
void MountainUnits::Form_Load() {
    WHATFORM(kMountainUnitsForm);
    (Sys.MountainHeightUnits_s != "feet" ? Meters : Feet)->setChecked(true);
    const std::string& d = Sys.MountainDistUnits_s;
    (d == "nm" ? NauticalMiles : d == "mi" ? StatuteMiles : Kilometers)->setChecked(true);
    move(Px(Sys.MountainUnitsLeft), Px(Sys.MountainUnitsTop < 0 ? 10 : Sys.MountainUnitsTop));
}

void MountainUnits::Form_Unload(int& /*Cancel*/) {
    Sys.MountainUnitsTop = static_cast<int16_t>(Twips(y()));
    Sys.MountainUnitsLeft = static_cast<int16_t>(Twips(x()));
}

void RegisterMountains() {
    platform::Forms::Register<Mountains>(kMountainsForm);
    platform::Forms::Register<MountainUnits>(kMountainUnitsForm);
    // Created afresh for every use, modal.
    WaveDialogs.Mountains = [] {
        // Unloading first makes Show build a new dialog, whose constructor takes a fresh fallback
        // copy and clears Waves.RecalcWaves.
        platform::Forms::Unload(kMountainsForm);
        platform::Forms::Show(kMountainsForm, true);
    };
}

}  // namespace velt
