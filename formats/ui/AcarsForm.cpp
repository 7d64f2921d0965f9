/*
 * Builds the small dialog that offers to add a surface level to the current sounding. It opens
 * collapsed with two choices; accepting enlarges the window and reveals the entry boxes. Text
 * typed in a box goes through Text_Validate into entry_, the record of accepted values, and the
 * Continue handler passes entry_ on only after every box and the record as a whole have passed.
 * The unit buttons change the shared AcarsUnits, after which labels, box texts and kept values
 * have to be brought back into step.
 */
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Procedure.h"
#include "core/settings/ProgramPreferences.h"
#include "formats/ui/SpecialDataForms.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Sizes are held in twips and turned into pixels by integer division: the collapsed 5085 by 1650
// becomes 339 by 110 pixels, the expanded 7350 by 4530 becomes 490 by 302.
constexpr int kTwipsPerPixel = 15;
int Px(int twips) { return twips / kTwipsPerPixel; }
constexpr int kCollapsedHeight = 1650, kCollapsedWidth = 5085;
constexpr int kExpandedHeight = 4530, kExpandedWidth = 7350;
constexpr const char* kDegree = "\u00B0";

// Returns the same pointer with its own type, so a widget can be created, named and assigned to
// its member in one expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// Sets a cap of 70 pixels on the width; a box that should be wider must lift the cap afterwards.
// Without a tip the tooltip is left unset.
QLineEdit* Box(QWidget* parent, const char* name, const char* text, const char* tip = nullptr) {
    auto* b = Named(new QLineEdit(QString::fromUtf8(text), parent), name);
    if (tip) b->setToolTip(tip);
    b->setMaximumWidth(70);
    return b;
}

std::string Text(const QLineEdit* b) { return platform::FromQString(b->text()); }

}  // namespace

ACARSform::ACARSform() : platform::Form("ACARSform") {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    Label1 = Named(new QLabel("It is highly recommended that surface data be added to this sounding in order to permit "
                              "complete thermodynamic analyses.",
                              area),
                   "Label1");
    Label1->setWordWrap(true);
    column->addWidget(Label1);
    auto* top = new QHBoxLayout();
    SSCommand1 = Named(new QPushButton("Add Surface Data", area), "SSCommand1");
    SSCommand2 = Named(new QPushButton("Skip", area), "SSCommand2");
    top->addWidget(SSCommand1);
    top->addWidget(SSCommand2);
    column->addLayout(top);

    SSFrame1 = Named(new QGroupBox(area), "SSFrame1");
    auto* grid = new QGridLayout(SSFrame1);
    Label15 = Named(new QLabel("     Sounding", SSFrame1), "Label15");
    Label3 = Named(new QLabel("Description:", SSFrame1), "Label3");
    Text2 = Box(SSFrame1, "Text2", "");
    Text2->setReadOnly(true);
    // Lifts the cap set by Box, so the description can fill the five grid columns it spans.
    Text2->setMaximumWidth(QWIDGETSIZE_MAX);
    grid->addWidget(Label15, 0, 0);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(Text2, 1, 1, 1, 5);
    Label4 = Named(new QLabel("Pres", SSFrame1), "Label4");
    Text1 = Box(SSFrame1, "Text1", "-");
    Label5 = Named(new QLabel("mb", SSFrame1), "Label5");
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(Text1, 2, 1);
    grid->addWidget(Label5, 2, 2);
    Label6 = Named(new QLabel("T", SSFrame1), "Label6");
    Text3 = Box(SSFrame1, "Text3", "-");
    Label7 = Named(new QLabel(SSFrame1), "Label7");
    Label9 = Named(new QLabel("Td", SSFrame1), "Label9");
    // Starts as "m" rather than "-" because the dew point is the one item that may be left
    // missing.
    Text4 = Box(SSFrame1, "Text4", "m", "Enter m for missing");
    Label8 = Named(new QLabel(SSFrame1), "Label8");
    SSCommand3 = Named(new QPushButton(SSFrame1), "SSCommand3");
    SSCommand3->setToolTip("degrees C or F");
    grid->addWidget(Label6, 3, 0);
    grid->addWidget(Text3, 3, 1);
    grid->addWidget(Label7, 3, 2);
    grid->addWidget(Label9, 3, 3);
    grid->addWidget(Text4, 3, 4);
    grid->addWidget(Label8, 3, 5);
    grid->addWidget(SSCommand3, 3, 6);
    Label10 = Named(new QLabel("Dir   /   Spd", SSFrame1), "Label10");
    Text5 = Box(SSFrame1, "Text5", "-");
    Label16 = Named(new QLabel("o", SSFrame1), "Label16");
    Text6 = Box(SSFrame1, "Text6", "-");
    Label11 = Named(new QLabel(SSFrame1), "Label11");
    SSCommand4 = Named(new QPushButton(SSFrame1), "SSCommand4");
    SSCommand4->setToolTip("Knots or Meters/Second");
    grid->addWidget(Label10, 4, 0);
    grid->addWidget(Text5, 4, 1);
    grid->addWidget(Label16, 4, 2);
    grid->addWidget(Text6, 4, 4);
    grid->addWidget(Label11, 4, 5);
    grid->addWidget(SSCommand4, 4, 6);
    Label12 = Named(new QLabel("Site Elevation", SSFrame1), "Label12");
    Text7 = Box(SSFrame1, "Text7", "-");
    Label13 = Named(new QLabel(SSFrame1), "Label13");
    SSCommand5 = Named(new QPushButton(SSFrame1), "SSCommand5");
    SSCommand5->setToolTip("Meters or Feet");
    grid->addWidget(Label12, 5, 0);
    grid->addWidget(Text7, 5, 1);
    grid->addWidget(Label13, 5, 2);
    grid->addWidget(SSCommand5, 5, 6);
    for (QPushButton* b : {SSCommand3, SSCommand4, SSCommand5}) b->setFixedSize(18, 18);
    column->addWidget(SSFrame1);
    Label2 = Named(new QLabel("All data items, except dewpoint (Td), must be entered.", area), "Label2");
    Label14 = Named(new QLabel("Press F3 to edit data at a later time.", area), "Label14");
    SSCommand6 = Named(new QPushButton("Continue", area), "SSCommand6");
    column->addWidget(Label2);
    column->addWidget(Label14);
    column->addWidget(SSCommand6);
    setCentralWidget(area);
    // The entry part stays hidden until SSCommand1_Click shows this same set of widgets; a widget
    // added to one list belongs in the other too.
    for (QWidget* w : {static_cast<QWidget*>(SSFrame1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label14),
                       static_cast<QWidget*>(SSCommand6)})
        w->hide();

    // Text2 is left out because it is read-only and has nothing to check.
    for (QLineEdit* b : {Text1, Text3, Text4, Text5, Text6, Text7}) b->installEventFilter(this);
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { Unload(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { UnitClick(AcarsBox::Temperature); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { UnitClick(AcarsBox::Speed); });
    connect(SSCommand5, &QPushButton::clicked, this, [this] { UnitClick(AcarsBox::Elevation); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
}

// RefreshLabels follows GetACARS so that the labels show the state that call leaves behind.
// Clearing entry_ keeps values accepted during an earlier load from counting as entered in this
// one.
void ACARSform::Form_Load() {
    WHATFORM("ACARSform");
    setFixedSize(Px(kCollapsedWidth), Px(kCollapsedHeight));
    setWindowTitle(platform::ToQString("  ACARS Sounding:  " + Snd.VELTNAME));
    GetACARS();
    RefreshLabels();
    entry_ = {};
    MainWin.WindowSwitched = 0;
    // Integer division makes 10 / 15 zero, so a window that starts above the top edge is moved to
    // y 0 and keeps its x.
    if (y() < 0) move(x(), 10 / kTwipsPerPixel);
}

// Writes the description and the unit labels only. The numbers in the boxes are not touched, so a
// change of unit also needs the conversion done in UnitClick. The pressure label is set in
// SSCommand1_Click instead.
void ACARSform::RefreshLabels() {
    Text2->setText(platform::ToQString(Snd.VELTINFO));
    const QString degrees = QString::fromUtf8(kDegree) + platform::ToQString(AcarsUnits.Temperature);
    Label7->setText(degrees);
    Label8->setText(degrees);
    Label11->setText(platform::ToQString(AcarsUnits.Speed));
    Label13->setText(platform::ToQString(AcarsUnits.Elevation));
}

void ACARSform::SSCommand1_Click() {
    setFixedSize(Px(kExpandedWidth), Px(kExpandedHeight));
    for (QWidget* w : {static_cast<QWidget*>(SSFrame1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label14),
                       static_cast<QWidget*>(SSCommand6)})
        w->show();
    // The opening controls are disabled, not hidden, so Skip can no longer be clicked once entry
    // has begun.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(SSCommand1), static_cast<QWidget*>(SSCommand2)})
        w->setEnabled(false);
    Label5->setText(platform::ToQString(Pgm.PressureUnits_s));
    Text1->setFocus();
}

// Matches by pointer, and whatever matches none of the tests counts as the elevation. Text7 relies
// on that, so a new box needs its own test above the last line.
AcarsBox ACARSform::BoxOf(const QLineEdit* box) const {
    if (box == Text1) return AcarsBox::Pressure;
    if (box == Text3) return AcarsBox::Temperature;
    if (box == Text4) return AcarsBox::DewPoint;
    if (box == Text5) return AcarsBox::Direction;
    if (box == Text6) return AcarsBox::Speed;
    return AcarsBox::Elevation;
}

// An empty message means the text was accepted. The temperature and dew point texts go along with
// each check because those two are judged against each other. On failure the message is shown, the
// box gets the focus back with its text selected, and false tells the caller to stop. validating_
// is raised meanwhile because the message and setFocus both move the focus, and the event filter
// would otherwise queue further checks.
bool ACARSform::Text_Validate(QLineEdit* box) {
    const std::string message = ValidateAcarsBox(BoxOf(box), Text(box), Text(Text3), Text(Text4), entry_);
    if (message.empty()) return true;
    validating_ = true;
    platform::CurrentPrompts().MsgBox(message, platform::style::Exclamation, "Data error ...");
    box->setFocus();
    box->selectAll();
    validating_ = false;
    return false;
}

bool ACARSform::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (!box) return platform::Form::eventFilter(o, e);
    if (e->type() == QEvent::FocusIn) {
        // Selecting is put off until the event loop runs again, since the mouse press that gave
        // the focus would otherwise place the cursor and clear the selection.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter moves on as Tab does, through the check of the box.
            if (Text_Validate(box)) focusNextChild();
            // Consumes the key whether or not the check passed; on failure the focus stays in the
            // box.
            return true;
        }
    } else if (e->type() == QEvent::FocusOut && !validating_) {
        // Only leaving by Tab, Shift+Tab or mouse starts a check. Focus lost for other reasons,
        // such as switching to another window, does not bring up a message. The check is queued so
        // that it runs after the focus change has finished.
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
            QTimer::singleShot(0, box, [this, box] { Text_Validate(box); });
    }
    return platform::Form::eventFilter(o, e);
}

// Works in a fixed order: switch the unit, relabel, convert each affected text, check it.
// ConvertAcarsText is given the box and its text but no unit, so the switch should stay ahead of
// it.
void ACARSform::UnitClick(AcarsBox box) {
    SwitchAcarsUnit(box);
    RefreshLabels();
    std::vector<QLineEdit*> boxes;
    if (box == AcarsBox::Temperature) {
        boxes = {Text3, Text4};
        // Both are checked again in the new unit, the dew point against the new temperature.
        entry_.Temperature = entry_.DewPoint = -999;
    }
    if (box == AcarsBox::Speed) boxes = {Text6};
    if (box == AcarsBox::Elevation) boxes = {Text7};
    // Each converted box is checked again, so that its kept value follows the unit shown.
    for (QLineEdit* b : boxes) {
        b->setText(platform::ToQString(ConvertAcarsText(BoxOf(b), Text(b))));
        // A box still holding its placeholder is not checked, so changing units before typing
        // anything raises no complaint.
        if (!AcarsPlaceholder(BoxOf(b), Text(b)) && !Text_Validate(b)) return;
    }
}

void ACARSform::SSCommand6_Click() {
    // What is shown is what is kept: every box passes its check before the level is added.
    for (QLineEdit* b : {Text1, Text3, Text4, Text5, Text6, Text7})
        if (!Text_Validate(b)) return;
    // The boxes have passed one by one; this looks at the collected record, and a message here
    // keeps the form open with nothing added.
    const std::string missing = AcarsMissingMessage(entry_);
    if (!missing.empty()) {
        platform::CurrentPrompts().MsgBox(missing, platform::style::Exclamation, "Missing data ...");
        return;
    }
    // The dew point also travels as typed text, since it may be the "m" that stands for missing.
    AddAcarsSurface(entry_, Text(Text4));
    Unload();
}

}  // namespace velt
