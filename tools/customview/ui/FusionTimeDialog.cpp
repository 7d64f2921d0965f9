/*
 * Edits the shared clock options of Views.TimeDisplay in place through a small modal form.
 * Form_Load copies the stored items into the controls, the control signals write each change
 * straight back, and Form_Unload adds the window position. EnableTimeOptions brings the dependent
 * controls in line with the items, at load and after a change of the 24-hour or UTC tick.
 * ShowFusionTime must note the owner before the form is shown, since Form_Load may place the
 * dialog by the owner's size.
 */
#include "tools/customview/ui/FusionTimeDialog.h"

#include <QPointer>

#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/ui/FusionInteraction.h"

namespace velt {

namespace {

// Twips per pixel for the fixed layout and the stored position: 4200 / 15 makes the form 280
// pixels wide.
constexpr int kTwips = 15;
constexpr int kOffsetLimit = 12;

// Slots used here: 1 seconds, 2 24-hour, 3 UTC, 4 hours offset, 5 text extension, 8 and 9 left and
// top in twips.
ClockItem& Item(int n) { return Views.TimeDisplay(n); }

double Number(int n) { return Item(n).isText ? vb::Val(Item(n).text) : Item(n).number; }

// Replaces the whole item, so a text left in the slot can't outlive its change to a number.
void SetNumber(int n, double v) { Item(n) = ClockItem{false, v, {}}; }

void SetText(int n, const std::string& t) { Item(n) = ClockItem{true, -999, t}; }

// Str puts a space before a number that is not negative, so 3 gives " 3" and Trim makes it "3".
std::string Text(int n) { return Item(n).isText ? Item(n).text : vb::Trim(vb::Str(Item(n).number)); }

// A QPointer turns null when its widget is destroyed, which Form_Load tests before it asks for a
// size.
QPointer<QWidget> gOwner;

}  // namespace

std::string ClockOffsetText(int v) { return v > 0 ? "+" + std::to_string(v) : std::to_string(v); }

FusionTime::FusionTime() : platform::Form(kFusionTimeForm) {
    setWindowTitle("Time Display Options");
    resize(4200 / kTwips, 3300 / kTwips);
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    Frame1 = named(new QGroupBox("Format Options", this), "Frame1");
    Frame1->setGeometry(120 / kTwips, 120 / kTwips, 3900 / kTwips, 1900 / kTwips);
    Check1 = named(new QCheckBox(" Seconds display", Frame1), "Check1");
    Check2 = named(new QCheckBox(" 24-hour format", Frame1), "Check2");
    Check3 = named(new QCheckBox(" UTC (Z) mode", Frame1), "Check3");
    Check1->setGeometry(200 / kTwips, 300 / kTwips, 3000 / kTwips, 300 / kTwips);
    Check2->setGeometry(200 / kTwips, 650 / kTwips, 3000 / kTwips, 300 / kTwips);
    Check3->setGeometry(200 / kTwips, 1000 / kTwips, 3000 / kTwips, 300 / kTwips);
    Label1 = named(new QLabel("Hours offset:", Frame1), "Label1");
    Label1->setGeometry(500 / kTwips, 1400 / kTwips, 1300 / kTwips, 300 / kTwips);
    Label2 = named(new QLabel(Frame1), "Label2");
    Label2->setGeometry(1850 / kTwips, 1400 / kTwips, 600 / kTwips, 300 / kTwips);
    SpinButton1 = named(new QWidget(Frame1), "SpinButton1");
    SpinButton1->setGeometry(2500 / kTwips, 1350 / kTwips, 300 / kTwips, 420 / kTwips);
    SpinUp = named(new QToolButton(SpinButton1), "SpinUp");
    SpinUp->setArrowType(Qt::UpArrow);
    SpinUp->setGeometry(0, 0, 300 / kTwips, 210 / kTwips);
    SpinDown = named(new QToolButton(SpinButton1), "SpinDown");
    SpinDown->setArrowType(Qt::DownArrow);
    SpinDown->setGeometry(0, 210 / kTwips, 300 / kTwips, 210 / kTwips);
    Frame2 = named(new QFrame(this), "Frame2");
    Frame2->setGeometry(120 / kTwips, 2100 / kTwips, 3900 / kTwips, 900 / kTwips);
    Label3 = named(new QLabel("Text extension (optional):", Frame2), "Label3");
    Label3->setGeometry(100 / kTwips, 0, 3000 / kTwips, 300 / kTwips);
    Text1 = named(new QLineEdit(Frame2), "Text1");
    Text1->setGeometry(100 / kTwips, 350 / kTwips, 3000 / kTwips, 350 / kTwips);

    // clicked comes from the user and not from setChecked, so Form_Load can set the ticks without
    // writing them back.
    connect(Check1, &QCheckBox::clicked, this, [this] { SetNumber(1, Check1->isChecked() ? 1 : 0); });
    connect(Check2, &QCheckBox::clicked, this, [this] {
        SetNumber(2, Check2->isChecked() ? 1 : 0);
        EnableTimeOptions();
    });
    connect(Check3, &QCheckBox::clicked, this, [this] {
        SetNumber(3, Check3->isChecked() ? 1 : 0);
        EnableTimeOptions();
    });
    connect(SpinUp, &QToolButton::clicked, this, [this] { SpinButton1_SpinUp(); });
    connect(SpinDown, &QToolButton::clicked, this, [this] { SpinButton1_SpinDown(); });
    // textChanged also fires for setText; loading_ keeps Form_Load's own fill from turning slot 5
    // into a text item.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!loading_) SetText(5, platform::FromQString(t));
    });
}

void FusionTime::Form_Load() {
    // 1.
    WHATFORM("FusionTime");
    loading_ = true;
    // 2. The first opening stands at a third of the Custom View.
    int left = 0, top = 0;
    // -999 in either slot means that no position is stored yet.
    if (Number(8) == -999 || Number(9) == -999) {
        const QWidget* owner = gOwner;
        left = owner ? owner->width() / 3 : 0;
        top = owner ? owner->height() / 3 : 0;
    } else {
        left = static_cast<int>(Number(8) / kTwips);
        top = static_cast<int>(Number(9) / kTwips);
    }
    // 3.
    Check1->setChecked(Number(1) != 0);
    Check2->setChecked(Number(2) != 0);
    // 4.
    EnableTimeOptions();
    // 5.
    Text1->setText(platform::ToQString(Text(5)));
    // 6.
    Frame2->setFrameShape(QFrame::NoFrame);
    // 7.
    if (top < 0) top = 10 / kTwips;
    // 10 / 15 is 0 in whole numbers, so a negative top becomes 0 before the move.
    move(left, top);
    loading_ = false;
}

void FusionTime::EnableTimeOptions() {
    const bool h24 = Number(2) != 0, utc = Number(3) != 0;
    // 1. UTC mode exists only with the 24-hour format; the ticks stay in force.
    Check3->setEnabled(h24);
    Check3->setChecked(utc);
    // 2.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), SpinButton1})
        w->setEnabled(utc && h24);
    // 3.
    Label2->setText(platform::ToQString(Text(4)));
}

void FusionTime::Spin(int step) {
    // At "+12" a step up gives 13: the sound plays, v returns to 12 and "+12" is stored again.
    int v = static_cast<int>(vb::Val(Text(4))) + step;
    if (v < -kOffsetLimit || v > kOffsetLimit) {
        platform::CurrentServices().PlaySound(Paths.DriveP + "thump.wav", true);
        v = v < 0 ? -kOffsetLimit : kOffsetLimit;
    }
    const std::string text = ClockOffsetText(v);
    Label2->setText(platform::ToQString(text));
    SetText(4, text);
}

void FusionTime::SpinButton1_SpinDown() { Spin(-1); }
void FusionTime::SpinButton1_SpinUp() { Spin(+1); }

void FusionTime::Form_Unload(int& /*Cancel*/) {
    // Where the dialog was left is where it opens next.
    SetNumber(8, double(x()) * kTwips);
    // Twips match what Form_Load expects: a y() of 200 is stored as 3000 and divided back to 200.
    SetNumber(9, double(y()) * kTwips);
}

void ShowFusionTime(QWidget& customView) {
    static const bool registered = [] {
        platform::Forms::Register<FusionTime>(kFusionTimeForm);
        return true;
    }();
    (void)registered;
    gOwner = &customView;
    platform::Forms::Show(kFusionTimeForm, true);
}

}  // namespace velt
