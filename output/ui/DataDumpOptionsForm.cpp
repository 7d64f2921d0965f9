/*
 * Builds a two-tab dialog over the global Dump and keeps the widgets and that struct in step. The
 * constructor creates the widgets first and wires them last; from then on a changed control writes
 * its field of Dump straight away through its signal handler. Form_Load takes a snapshot in
 * restore_, then sets the controls from a second copy, because setting them fires those same
 * handlers. Choosing the file format also switches the data groups and the hazard controls on or
 * off. Accept merely closes the window, while Cancel first copies the snapshot back over Dump.
 */
#include "output/ui/DataDumpOptionsForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/HelpAccess.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"

namespace velt {

namespace {

constexpr int16_t kHazardHelpTopic = 15;
// Limits for the two hazard heights, counted in thousands of the chosen height unit. BaseStep and
// TopStep clamp to them and also keep the base below the top.
constexpr int16_t kLowestBase = 0, kHighestBase = 97, kLowestTop = 1, kHighestTop = 99;
// A single byte, the degree sign in Latin-1. It goes through platform::ToQString because QString's
// own conversion from char* expects UTF-8, where this byte alone is not valid.
constexpr const char* kDegree = "\xb0";
constexpr const char* kRangeTitle = "Inconsistent range limits";

QRadioButton* Option(const QString& caption, const char* name, const char* tip, QWidget* parent) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    o->setToolTip(tip);
    return o;
}

// Qt makes radio buttons exclude each other among the children of one parent. The buttons are
// created on the tab page, so moving each two into their own box is what lets one unit be chosen
// per pair instead of one for the whole page.
QGroupBox* Pair(const char* title, QRadioButton* a, QRadioButton* b, QWidget* parent) {
    auto* g = new QGroupBox(title, parent);
    auto* l = new QVBoxLayout(g);
    a->setParent(g);
    b->setParent(g);
    l->addWidget(a);
    l->addWidget(b);
    return g;
}

// Options are stored as -1 for on and 0 for off. Form_Load tests them only for nonzero.
int16_t Flag(bool on) { return on ? -1 : 0; }

// Indexed by group number 1 to 8; the empty entry at 0 keeps the caption index equal to the number
// in SSCheck and Group.
const char* const kGroupCaptions[9] = {"",
                                       " Data for each data level (prs, tmp, wind, etc.).",
                                       " Significant levels (EL, CCL, LCL, LFC, etc.).",
                                       " Indices (CAPE, helicity, SWEAT, etc.).",
                                       " European severe weather indices.",
                                       " Fog indices.",
                                       " Thickness layers.",
                                       " Inversion levels.",
                                       " Tropopause levels."};

// Maps a group number to its field in the global Dump, so one handler can serve all eight check
// boxes. The number must be 1 to 8: slot 0 is null and there is no range check. The pointers stay
// valid across Cancel, which assigns into Dump rather than replacing it.
int16_t* Group(int g) {
    int16_t* groups[9] = {nullptr,         &Dump.DumpData1, &Dump.DumpData2, &Dump.DumpData3, &Dump.DumpData4,
                          &Dump.DumpData5, &Dump.DumpData6, &Dump.DumpData7, &Dump.DumpData8};
    return groups[g];
}

}  // namespace

DataDumpOptionsForm::DataDumpOptionsForm() : platform::Form("DataDumpOptions") {
    setWindowTitle("Data Export Options . . .");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");

    auto* units = new QWidget(SSTab1);
    auto* u = new QGridLayout(units);
    optKnots = Option(" kts", "optKnots", "Knots", units);
    optMS = Option(" m/s ", "optMS", "Meters-per-second", units);
    optC = Option(platform::ToQString(std::string(kDegree) + "C"), "optC", "Celsius", units);
    optF = Option(platform::ToQString(std::string(kDegree) + "F"), "optF", "Fahrenheit", units);
    optMeters = Option(" Meters", "optMeters", "Meters and centimeters", units);
    optFeet = Option(" Feet", "optFeet", "Feet and inches", units);
    optMSL = Option(" MSL", "optMSL", "Mean sea level - based ", units);
    optAGL = Option(" AGL", "optAGL", "Above ground level - based", units);
    optPositive = Option(" All values positive", "optPositive", "Uses N, S, E, W indicators", units);
    // "&&" shows as one ampersand.
    optSigned = Option(" Use + && - signs", "optSigned", "+N, +E, -S, -W", units);
    u->addWidget(Pair("Wind Speed", optKnots, optMS, units), 0, 0);
    u->addWidget(Pair("Temperature", optC, optF, units), 0, 1);
    u->addWidget(Pair("Heights", optMeters, optFeet, units), 1, 0);
    u->addWidget(Pair("Height Mode", optMSL, optAGL, units), 1, 1);
    auto* signs = Pair("Coordinate hemisphere signs", optPositive, optSigned, units);
    // Added to the layout of the box that Pair has just made, below its two buttons. The note is
    // visible only while the signed form is chosen.
    SignNote = new QLabel("Used only for Spreadsheet format output", signs);
    SignNote->setObjectName("SignNote");
    signs->layout()->addWidget(SignNote);
    u->addWidget(signs, 2, 0, 1, 2);
    SSTab1->addTab(units, "Data Units");

    auto* content = new QWidget(SSTab1);
    auto* c = new QVBoxLayout(content);
    optText = Option(" Text File", "optText", "Plain text", content);
    optCSV = Option(" CSV Spreadsheet File", "optCSV", "CSV Format", content);
    c->addWidget(Pair("File Format", optText, optCSV, content));
    for (int g = 1; g <= 8; ++g) {
        SSCheck[g] = new QCheckBox(kGroupCaptions[g], content);
        SSCheck[g]->setObjectName(QString("SSCheck%1").arg(g));
        c->addWidget(SSCheck[g]);
    }
    SSCheck[1]->setToolTip("Includes refractivity data");
    SSCheck[2]->setToolTip("Includes Cloud Ceiling");

    HazardFrame = new QGroupBox(content);
    HazardFrame->setObjectName("HazardFrame");
    auto* h = new QGridLayout(HazardFrame);
    auto button = [](const char* caption, const char* name, QWidget* parent) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        return b;
    };
    chkCAT = new QCheckBox("CAT", HazardFrame);
    chkIce = new QCheckBox("Icing", HazardFrame);
    chkBolt = new QCheckBox("Lightning", HazardFrame);
    SSPanel1 = new QLabel(HazardFrame);
    SSPanel1->setObjectName("SSPanel1");
    SSPanel2 = new QLabel(HazardFrame);
    SSPanel2->setObjectName("SSPanel2");
    SSPanel3 = new QLabel(HazardFrame);
    SSPanel3->setObjectName("SSPanel3");
    BaseDown = button("-", "BaseDown", HazardFrame);
    BaseUp = button("+", "BaseUp", HazardFrame);
    TopDown = button("-", "TopDown", HazardFrame);
    TopUp = button("+", "TopUp", HazardFrame);
    BaseUnit = new QLabel(HazardFrame);
    TopUnit = new QLabel(HazardFrame);
    IntervalUnit = new QLabel(HazardFrame);
    IntervalMode = new QLabel(HazardFrame);
    IntervalList = new QComboBox(HazardFrame);
    IntervalList->setObjectName("IntervalList");
    // Filling the empty list selects its first entry. This happens before the index handler is
    // connected, so building the dialog does not overwrite Dump.DumpInterval with 500.
    IntervalList->addItems({"500", "250", "100", " 50"});
    IntervalList->setToolTip("More soundings require greater resolution");
    SSCommand3 = button("Data", "SSCommand3", HazardFrame);
    h->addWidget(new QLabel("Base:", HazardFrame), 0, 0);
    h->addWidget(BaseDown, 0, 1);
    h->addWidget(SSPanel1, 0, 2);
    h->addWidget(BaseUp, 0, 3);
    h->addWidget(BaseUnit, 0, 4);
    h->addWidget(new QLabel("Top:", HazardFrame), 1, 0);
    h->addWidget(TopDown, 1, 1);
    h->addWidget(SSPanel2, 1, 2);
    h->addWidget(TopUp, 1, 3);
    h->addWidget(TopUnit, 1, 4);
    h->addWidget(IntervalList, 2, 0, 1, 2);
    h->addWidget(IntervalUnit, 2, 2);
    h->addWidget(IntervalMode, 2, 3);
    h->addWidget(chkCAT, 3, 0);
    h->addWidget(chkIce, 3, 1);
    h->addWidget(chkBolt, 3, 2);
    h->addWidget(new QLabel("Number of columns needed:", HazardFrame), 4, 0, 1, 2);
    h->addWidget(SSPanel3, 4, 2);
    h->addWidget(SSCommand3, 4, 3);
    c->addWidget(HazardFrame);
    SSTab1->addTab(content, "Data Format and Content");
    column->addWidget(SSTab1);

    auto* buttons = new QHBoxLayout;
    // 30 twips (two pixels) below the tab control.
    buttons->setContentsMargins(0, 2, 0, 0);
    SSCommand1 = button("Accept", "SSCommand1", area);
    SSCommand2 = button("Cancel", "SSCommand2", area);
    buttons->addWidget(SSCommand1);
    buttons->addWidget(SSCommand2);
    column->addLayout(buttons);
    SetClientArea(area);

    // Switching a pair fires toggled twice, once for the button going off and once for the one
    // going on. The handlers act only on the latter, so the button going off never writes its own
    // value.
    connect(optKnots, &QRadioButton::toggled, this, [](bool on) { if (on) Dump.DumpWind_s = "KNOTS"; });
    connect(optMS, &QRadioButton::toggled, this, [](bool on) { if (on) Dump.DumpWind_s = "M/S"; });
    connect(optC, &QRadioButton::toggled, this, [](bool on) { if (on) Dump.DumpTemp_s = "C"; });
    connect(optF, &QRadioButton::toggled, this, [](bool on) { if (on) Dump.DumpTemp_s = "F"; });
    connect(optFeet, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Dump.DumpHeight_s = "F";
        ShowUnits();
    });
    connect(optMeters, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Dump.DumpHeight_s = "M";
        ShowUnits();
    });
    connect(optMSL, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Dump.DumpHeightMode_s = "MSL";
        ShowUnits();
    });
    connect(optAGL, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Dump.DumpHeightMode_s = "AGL";
        ShowUnits();
    });
    connect(optPositive, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Dump.DumpSigned = 0;
        SignNote->setVisible(false);
    });
    connect(optSigned, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Dump.DumpSigned = -1;
        SignNote->setVisible(true);
    });
    connect(optText, &QRadioButton::toggled, this, [this](bool on) { if (on) ChooseTextFile(); });
    connect(optCSV, &QRadioButton::toggled, this, [this](bool on) { if (on) ChooseSpreadsheet(); });
    for (int g = 1; g <= 8; ++g)
        connect(SSCheck[g], &QCheckBox::toggled, this, [g](bool on) { *Group(g) = Flag(on); });
    // The flag is stored before Recount runs, because the column count is worked out from Dump and
    // not from the check boxes.
    connect(chkCAT, &QCheckBox::toggled, this, [this](bool on) { Dump.DumpCAT = Flag(on), Recount(); });
    connect(chkIce, &QCheckBox::toggled, this, [this](bool on) { Dump.DumpIce = Flag(on), Recount(); });
    connect(chkBolt, &QCheckBox::toggled, this, [this](bool on) { Dump.DumpBolt = Flag(on), Recount(); });
    // The interval is read from the entry's text, so \" 50\" is trimmed and stored as 50. An index
    // below 0 means that no entry is selected, and the stored interval is then kept.
    connect(IntervalList, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        Dump.DumpInterval = static_cast<int16_t>(IntervalList->itemText(i).trimmed().toInt());
        Recount();
    });
    connect(BaseUp, &QPushButton::clicked, this, [this] { BaseStep(1); });
    connect(BaseDown, &QPushButton::clicked, this, [this] { BaseStep(-1); });
    connect(TopUp, &QPushButton::clicked, this, [this] { TopStep(1); });
    connect(TopDown, &QPushButton::clicked, this, [this] { TopStep(-1); });
    connect(SSCommand3, &QPushButton::clicked, this, [] { ShowHelp(kHazardHelpTopic); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { Unload(); });
    // Dump must be restored as a whole, since the handlers have already written each change into
    // it. This also brings back groups 1 and 7 when the spreadsheet format had cleared them.
    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        Dump = restore_;
        Unload();
    });
}

// The snapshot must be taken before any control is touched, because setting a control can change
// Dump. The values are then read from shown, which the handlers cannot alter: choosing the
// spreadsheet clears Dump.DumpData1, for instance, while shown.DumpData1 keeps its value. An
// unexpected text falls to the second button named on each line, so a temperature unit other than
// \"F\" selects Celsius.
void DataDumpOptionsForm::Form_Load() {
    restore_ = Dump;
    const DumpOptions shown = Dump;
    (shown.DumpTemp_s == "F" ? optF : optC)->setChecked(true);
    (shown.DumpWind_s == "M/S" ? optMS : optKnots)->setChecked(true);
    (shown.DumpHeight_s == "M" ? optMeters : optFeet)->setChecked(true);
    (shown.DumpHeightMode_s == "AGL" ? optAGL : optMSL)->setChecked(true);
    (shown.DumpSigned ? optSigned : optPositive)->setChecked(true);
    // Set directly as well, because setChecked fires toggled only when the state changes; a button
    // that was already checked would leave the note as it was.
    SignNote->setVisible(shown.DumpSigned != 0);
    int16_t groups[9] = {0,              shown.DumpData1, shown.DumpData2, shown.DumpData3, shown.DumpData4,
                         shown.DumpData5, shown.DumpData6, shown.DumpData7, shown.DumpData8};
    for (int g = 1; g <= 8; ++g) SSCheck[g]->setChecked(groups[g] != 0);
    // These must be filled before the format is chosen, since ChooseTextFile sets boxes 1 and 7
    // from them.
    kept1_ = shown.DumpData1;
    kept7_ = shown.DumpData7;
    // The format method is called explicitly because setChecked sends no signal if the button is
    // already on. When the signal does fire, the method runs twice, and both methods give the same
    // result the second time.
    if (shown.DumpFormat_s == "Spreadsheet") {
        optCSV->setChecked(true);
        ChooseSpreadsheet();
    } else {
        optText->setChecked(true);
        ChooseTextFile();
    }
    chkCAT->setChecked(shown.DumpCAT != 0);
    chkIce->setChecked(shown.DumpIce != 0);
    chkBolt->setChecked(shown.DumpBolt != 0);
    // An interval that is not in the list falls back to the first entry: 300 gives item 0, and the
    // line that reads the text back then stores 500. That line is needed because selecting the
    // index already current fires no handler.
    const int item = shown.DumpInterval == 250 ? 1 : shown.DumpInterval == 100 ? 2 : shown.DumpInterval == 50 ? 3 : 0;
    IntervalList->setCurrentIndex(item);
    Dump.DumpInterval = static_cast<int16_t>(IntervalList->currentText().trimmed().toInt());
    SSPanel1->setText(QString::number(Dump.DumpBase));
    SSPanel2->setText(QString::number(Dump.DumpTop));
    ShowUnits();
    Recount();
    SSTab1->setCurrentIndex(0);
    // Moves a window whose top edge lies above the screen's origin down to row 1, so that its
    // title bar can be reached.
    if (y() < 0) move(x(), 1);
}

// Makes all eight groups available and greys out the controls inside HazardFrame, leaving their
// values alone. Boxes 1 and 7 get back the ticks they had before the spreadsheet format cleared
// them, and their handlers copy those into Dump.
void DataDumpOptionsForm::ChooseTextFile() {
    Dump.DumpFormat_s = "Textfile";
    for (int g = 1; g <= 8; ++g) SSCheck[g]->setEnabled(true);
    for (QWidget* w : HazardFrame->findChildren<QWidget*>()) w->setEnabled(false);
    SSCheck[1]->setChecked(kept1_ != 0);
    SSCheck[7]->setChecked(kept7_ != 0);
    SSCheck[8]->setText(" Tropopause levels.");
}

void DataDumpOptionsForm::ChooseSpreadsheet() {
    Dump.DumpFormat_s = "Spreadsheet";
    // The ticks are saved only while box 1 is still enabled, that is, on coming from the text
    // format. If it was ticked, the first call keeps -1 and then clears and disables the box; a
    // second call would otherwise read the cleared box and replace the -1 with 0.
    if (SSCheck[1]->isEnabled()) {
        kept1_ = Flag(SSCheck[1]->isChecked());
        kept7_ = Flag(SSCheck[7]->isChecked());
    }
    // Clearing the ticks also sets DumpData1 and DumpData7 to 0 through the toggled handlers, so
    // neither group stays switched on behind a disabled box.
    for (int g : {1, 7}) {
        SSCheck[g]->setChecked(false);
        SSCheck[g]->setEnabled(false);
    }
    for (int g : {2, 3, 4, 5, 8}) SSCheck[g]->setEnabled(true);
    for (QWidget* w : HazardFrame->findChildren<QWidget*>()) w->setEnabled(true);
    SSCheck[8]->setText(" Tropopause level.");
}

// Going down needs no check against the top, since it can only widen the range; it stops at 0.
// Going up must stay below the top: with base 4 and top 5, the new base 5 is refused with a
// message and nothing changes. With base 97 and top 99, 98 passes that test but is clamped back to
// 97.
void DataDumpOptionsForm::BaseStep(int step) {
    const int base = Dump.DumpBase + step;
    if (step < 0) {
        Dump.DumpBase = static_cast<int16_t>(std::max<int>(base, kLowestBase));
    } else if (base < Dump.DumpTop) {
        Dump.DumpBase = static_cast<int16_t>(std::min<int>(base, kHighestBase));
    } else {
        platform::CurrentPrompts().MsgBox("The Base limit can not equal or exceed the Top limit",
                                          platform::style::Exclamation, kRangeTitle);
        return;
    }
    SSPanel1->setText(QString::number(Dump.DumpBase));
    Recount();
}

// Mirrors BaseStep: going up is only clamped, at 99, while going down must leave the top above the
// base. With base 0 and top 1, a step down gives 0, which is refused, and Dump and the panel keep
// 1.
void DataDumpOptionsForm::TopStep(int step) {
    const int top = Dump.DumpTop + step;
    if (step > 0) {
        Dump.DumpTop = static_cast<int16_t>(std::min<int>(top, kHighestTop));
    } else if (Dump.DumpBase < top) {
        Dump.DumpTop = static_cast<int16_t>(std::max<int>(top, kLowestTop));
    } else {
        platform::CurrentPrompts().MsgBox("The Top limit can not be less than or equal to the Base limit",
                                          platform::style::Exclamation, kRangeTitle);
        return;
    }
    SSPanel2->setText(QString::number(Dump.DumpTop));
    Recount();
}

void DataDumpOptionsForm::Recount() { SSPanel3->setText(QString::number(DumpColumnsNeeded(Dump))); }

// Rewrites the unit captions from Dump, so the handlers store the new unit or mode before calling
// it. The numbers are not converted: a base of 5 changes from 5000 feet to 5000 meters when the
// unit is switched.
void DataDumpOptionsForm::ShowUnits() {
    const bool feet = Dump.DumpHeight_s == "F";
    BaseUnit->setText(feet ? "x1000 feet" : "x1000 meters");
    TopUnit->setText(BaseUnit->text());
    IntervalUnit->setText(feet ? "feet" : "meters");
    IntervalMode->setText(platform::ToQString(Dump.DumpHeightMode_s));
}

// The name must match the one the constructor passes to platform::Form.
void RegisterDataDumpOptionsWindow() { platform::Forms::Register<DataDumpOptionsForm>("DataDumpOptions"); }

}  // namespace velt
