// The Layer Data tab of ExportList: which hazard categories a spreadsheet export adds per
// sounding (carburettor and structural icing, lightning, clear-air and mountain-wave
// turbulence), their column labels, the height range and step of the columns and the count
// of columns they need. The "Multipart Layers" frame is shown and does nothing.
#include "core/HelpAccess.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "output/export/AdvancedExport.h"
#include "output/ui/ExportListForm.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"

namespace velt {

using namespace xport;

namespace {

// Layout figures are in twips, 1440 to the inch, and 15 of them make a pixel at 96 dpi. The
// division drops the remainder, so 1100 gives 73 pixels.
constexpr int px(int twips) { return twips / 15; }
constexpr int16_t kDataValuesTopic = 15;

// The parent owns the new group box and deletes it with itself, so the caller frees nothing;
// Caption and Box follow the same rule.
QGroupBox* Frame(const char* caption, const char* name, QWidget* parent, int left, int top, int width, int height) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setGeometry(px(left), px(top), px(width), px(height));
    return g;
}

QLabel* Caption(const char* text, const char* name, QWidget* parent, int left, int top, int width, int height = 255) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(px(left), px(top), px(width), px(height));
    return l;
}

QLineEdit* Box(const char* text, const QString& name, QWidget* parent, int left, int top) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(px(left), px(top), px(1100), px(300));
    return e;
}

}  // namespace

// Builds and wires the controls and leaves the saved values to ShowCategorySettings, which needs
// the pointers set here. SSCheck1 and Text8 grow by push_back, so a second run would append new
// controls while indexes 0 to 4 still meant the old ones.
void ExportListForm::BuildLayerDataTab() {
    QWidget* page = TabLayerData;
    page->setMinimumSize(px(19400), px(7300));
    SSFrame3_1 = Frame("Export Layers", "SSFrame3_1", page, 120, 60, 3400, 2300);
    struct CheckText {
        const char *caption, *tip, *label;
    };
    // The order is shared: index i means the same category in SSCheck1, in Text8, in the arrays of
    // SSCheck1_Click and ShowCategorySettings and in CategoryLabels(i). A row moved here has to
    // move in all of them.
    const CheckText checks[] = {{" Icing (carburetor)", "Induction icing", "CBI"},
                                {" Icing (structural)", "Airframe and wing icing", "ICE"},
                                {" Lightning potential", "Cloud to cloud lightning", "BOLT"},
                                {" Turbulence (CAT)", "Clear Air Turbulence", "CAT"},
                                {" Turbulence (Wave) ", "Mountain and Lee-Wave Turbulence", "WAVE"}};
    // Made before the loop because the label boxes take it as their parent.
    SSFrame3_2 = Frame("1st Column", "SSFrame3_2", page, 3600, 60, 3000, 2300);
    for (int i = 0; i <= 4; ++i) {
        auto* c = new QCheckBox(checks[i].caption, SSFrame3_1);
        c->setObjectName(QString("SSCheck1_%1").arg(i));
        c->setToolTip(checks[i].tip);
        c->setGeometry(px(120), px(300 + i * 360), px(3100), px(285));
        SSCheck1.push_back(c);
        Text8.push_back(Box(checks[i].label, QString("Text8_%1").arg(i), SSFrame3_2, 120, 300 + i * 360));
        // toggled also fires when code changes the box, but not when setChecked repeats the
        // present state. The index is captured by value, since i is gone when the signal arrives.
        connect(c, &QCheckBox::toggled, this, [this, i](bool on) { SSCheck1_Click(i, on); });
        // textEdited comes from typing and not from setText, so filling the box from the settings
        // does not enable SSCommand9. The text is stored later, by Text8_Validate.
        connect(Text8[i], &QLineEdit::textEdited, this, [this] {
            refusedLabel_.clear();
            if (isVisible()) SSCommand9->setEnabled(true);
        });
        // Comes with Enter or when the box loses the focus. A refused label puts the focus back in
        // the box, and the setting keeps its former label.
        connect(Text8[i], &QLineEdit::editingFinished, this, [this, i] {
            if (!Text8_Validate(i)) Text8[i]->setFocus();
        });
    }
    SSCommand15 = new QPushButton("Data Values", SSFrame3_2);
    SSCommand15->setObjectName("SSCommand15");
    SSCommand15->setGeometry(px(1320), px(300), px(1500), px(330));
    auto* note = Caption("Data categories are converted to numeric values (0-7),  where       0 = null value, and     "
                         "7 = maximum value.",
                         "Label_DataValues", SSFrame3_2, 1320, 700, 1600, 1500);
    note->setWordWrap(true);

    SSFrame3_3 = Frame(" 2nd Column", "SSFrame3_3", page, 6700, 60, 3000, 1300);
    Text7 = Box("Type", "Text7", SSFrame3_3, 120, 300);
    SSCheck2 = new QCheckBox(" Clear / Rime / Mixed", SSFrame3_3);
    SSCheck2->setObjectName("SSCheck2");
    SSCheck2->setToolTip("Icing types");
    SSCheck2->setGeometry(px(120), px(700), px(2700), px(285));

    SSFrame3_4 = Frame("Layer Editor", "SSFrame3_4", page, 120, 2500, 9600, 2400);
    Combo2 = new QComboBox(SSFrame3_4);
    Combo2->setObjectName("Combo2");
    Combo2->setToolTip("More soundings require greater resolution");
    Combo2->setGeometry(px(120), px(300), px(1100), px(330));
    // Makes a spin button from two arrows of 165 twips, stacked to the 330 of the number panel
    // beside them. The pointers are taken by reference so that the call fills the form's own
    // members.
    auto spin = [this](const char* name, int left, int top, QToolButton*& up, QToolButton*& down) {
        up = new QToolButton(SSFrame3_4);
        up->setObjectName(QString(name) + "_Up");
        up->setArrowType(Qt::UpArrow);
        up->setGeometry(px(left), px(top), px(255), px(165));
        down = new QToolButton(SSFrame3_4);
        down->setObjectName(QString(name) + "_Down");
        down->setArrowType(Qt::DownArrow);
        down->setGeometry(px(left), px(top + 165), px(255), px(165));
    };
    Caption("Top:", "Label_CategoryTop", SSFrame3_4, 1400, 300, 600);
    SSPanel2 = Caption("", "SSPanel2", SSFrame3_4, 2000, 300, 500, 330);
    spin("SpinButton2", 2550, 300, SpinButton2_Up, SpinButton2_Down);
    Label16_3 = Caption("x1000", "Label16_3", SSFrame3_4, 2900, 300, 1500);
    Caption("Base:", "Label_CategoryBase", SSFrame3_4, 1400, 800, 600);
    SSPanel3 = Caption("", "SSPanel3", SSFrame3_4, 2000, 800, 500, 330);
    spin("SpinButton1", 2550, 800, SpinButton1_Up, SpinButton1_Down);
    Label16_4 = Caption("x1000", "Label16_4", SSFrame3_4, 2900, 800, 1500);
    for (auto* p : {SSPanel2, SSPanel3}) p->setFrameShape(QFrame::Panel);
    Command6_0 = new QPushButton("Feet or Meters", SSFrame3_4);
    Command6_0->setObjectName("Command6_0");
    Command6_0->setGeometry(px(4600), px(300), px(1800), px(330));
    Command6_1 = new QPushButton("AGL or MSL", SSFrame3_4);
    Command6_1->setObjectName("Command6_1");
    Command6_1->setGeometry(px(4600), px(750), px(1800), px(330));
    for (auto* b : {Command6_0, Command6_1}) b->setToolTip("toggle units");
    Label16_6 = Caption("m,agl ...", "Label16_6", SSFrame3_4, 6500, 500, 1800);
    Caption("Number of columns needed:", "Label_ColumnsNeeded", SSFrame3_4, 120, 1500, 2600);
    SSPanel4 = Caption("", "SSPanel4", SSFrame3_4, 2800, 1500, 900, 300);
    SSPanel4->setFrameShape(QFrame::Panel);

    // Shown as it stands; nothing reads, saves or exports these controls.
    SSFrame6 = Frame("Multipart Layers", "SSFrame6", page, 9900, 60, 9300, 4840);
    Caption("2nd && 3rd Columns Editor  (Layer Base &&  Layer Top) with up to 5 columns each", "Label_Multipart",
            SSFrame6, 120, 300, 9000)
        ->setTextFormat(Qt::PlainText);
    const char* const parts[][3] = {{" Clouds", "CLD", "Eights (0-8)"},
                                    {" Fog", "FOG", ""},
                                    {" Fronts", "FRNT", "Warm/Cold"},
                                    {" Inversions", "INV", "Rad/Sub/Frnt"},
                                    {" Freezing Lvls", "FRZ", "Wet/Ice/Frz"}};
    for (int i = 0; i < 5; ++i) {
        auto* c = new QCheckBox(parts[i][0], SSFrame6);
        c->setObjectName(QString("Multipart_%1").arg(i));
        c->setGeometry(px(120), px(700 + i * 400), px(2200), px(285));
        Box(parts[i][1], QString("MultipartLabel_%1").arg(i), SSFrame6, 2400, 700 + i * 400);
        Caption(parts[i][2], "MultipartLegend", SSFrame6, 3700, 700 + i * 400, 2000);
    }

    connect(SSCheck2, &QCheckBox::toggled, this, [this](bool on) { SSCheck2_Click(on); });
    connect(Text7, &QLineEdit::textEdited, this, [this] {
        refusedLabel_.clear();
        if (isVisible()) SSCommand9->setEnabled(true);
    });
    connect(Text7, &QLineEdit::editingFinished, this, [this] {
        if (!Text7_Validate()) Text7->setFocus();
    });
    // activated reports a choice by the user and not one made with setCurrentIndex, so
    // ShowCategorySettings calls Combo2_Click itself.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(SpinButton1_Down, &QToolButton::clicked, this, [this] { SpinButton1_SpinDown(); });
    connect(SpinButton1_Up, &QToolButton::clicked, this, [this] { SpinButton1_SpinUp(); });
    connect(SpinButton2_Down, &QToolButton::clicked, this, [this] { SpinButton2_SpinDown(); });
    connect(SpinButton2_Up, &QToolButton::clicked, this, [this] { SpinButton2_SpinUp(); });
    connect(Command6_0, &QPushButton::clicked, this, [this] { Command6_Click(0); });
    connect(Command6_1, &QPushButton::clicked, this, [this] { Command6_Click(1); });
    connect(SSCommand15, &QPushButton::clicked, this, [] { ShowHelp(kDataValuesTopic); });
}

// Brings the tab in line with XL.Set. The handlers it runs write to the same settings, so loading
// also turns any nonzero category flag into -1 and recalculates the column count.
void ExportListForm::ShowCategorySettings() {
    const ExportSettings& s = XL.Set;
    const int16_t on[] = {s.CbiOn, s.IceOn, s.BoltOn, s.CatOn, s.WaveOn};
    for (int i = 0; i <= 4; ++i) {
        SSCheck1[i]->setChecked(on[i] != 0);
        SSCheck1_Click(i, on[i] != 0);  // setting a check box runs its handler, changed or not
        Text8[i]->setText(platform::ToQString(s.CategoryLabels(i)));
    }
    SSCheck2->setChecked(s.IceTypeOn != 0);
    Text7->setText(platform::ToQString(s.IceTypeLabel));
    SSPanel2->setText(QString::number(s.CategoryTop));
    SSPanel3->setText(QString::number(s.CategoryBase));
    Command6_Click(-1);
    Combo2->clear();
    for (const char* item : {"1000", "500", "250", "100", " 50"}) Combo2->addItem(item);
    // These numbers follow the order of the list entries above. An interval that is not among
    // them, such as 300, leaves chosen at 0; Combo2_Click then reads "1000" and stores it, so
    // loading changes the setting.
    const int16_t steps[] = {1000, 500, 250, 100, 50};
    int chosen = 0;
    for (int i = 0; i < 5; ++i)
        if (s.CategoryInterval == steps[i]) chosen = i;
    Combo2->setCurrentIndex(chosen);
    Combo2_Click();
}

// The count goes into XL.CategoryColumns as well as onto the panel, so the handlers that change a
// flag, the interval or the range call this to keep both up to date.
void ExportListForm::ShowColumnsNeeded() {
    XL.CategoryColumns = CategoryColumnsNeeded();
    SSPanel4->setText(QString::number(XL.CategoryColumns));
}

// Flags are stored as -1 for on and 0 for off and are read back with != 0. The index picks the
// setting through the pointer array and must be 0 to 4.
void ExportListForm::SSCheck1_Click(int index, bool on) {
    ExportSettings& s = XL.Set;
    int16_t* flags[] = {&s.CbiOn, &s.IceOn, &s.BoltOn, &s.CatOn, &s.WaveOn};
    *flags[index] = on ? -1 : 0;
    ShowColumnsNeeded();
    SettingsChanged();
}

void ExportListForm::SSCheck2_Click(bool on) {
    XL.Set.IceTypeOn = on ? -1 : 0;
    ShowColumnsNeeded();
    SettingsChanged();
}

void ExportListForm::Combo2_Click() {
    // Val skips the leading blank of " 50" and gives 50. The largest entry, 1000, fits the 16-bit
    // setting.
    XL.Set.CategoryInterval = static_cast<int16_t>(vb::Val(platform::FromQString(Combo2->currentText())));
    SettingsChanged();
    ShowColumnsNeeded();
}

namespace {

// The spin handlers return through this call, so a refused step changes neither the settings nor
// the panel.
void RangeRefused(const char* text) { Notice(text, platform::style::Exclamation, "Inconsistent range limits"); }

}  // namespace

// Lowering the base widens the range, so no comparison with the top is needed. At 0 the next value
// would be -1, and the max holds it at 0.
void ExportListForm::SpinButton1_SpinDown() {
    ExportSettings& s = XL.Set;
    s.CategoryBase = std::max<int32_t>(s.CategoryBase - 1, 0);
    SSPanel3->setText(QString::number(s.CategoryBase));
    SettingsChanged();
    ShowColumnsNeeded();
}

void ExportListForm::SpinButton1_SpinUp() {
    ExportSettings& s = XL.Set;
    // Tested before it is stored: with base 4 and top 5, next is 5, so the notice appears and the
    // base stays 4. With base 97 and top 99, next is 97 again and passes without a notice.
    const int32_t next = std::min<int32_t>(s.CategoryBase + 1, 97);
    if (next >= s.CategoryTop) return RangeRefused("The Base limit can not equal or exceed the Top limit");
    s.CategoryBase = next;
    SSPanel3->setText(QString::number(s.CategoryBase));
    SettingsChanged();
    ShowColumnsNeeded();
}

void ExportListForm::SpinButton2_SpinDown() {
    ExportSettings& s = XL.Set;
    // With top 5 and base 4, next is 4 and is refused. With top 1 and base 0 the max holds next at
    // 1, still above the base, so the top stays 1 without a notice.
    const int32_t next = std::max<int32_t>(s.CategoryTop - 1, 1);
    if (next <= s.CategoryBase) return RangeRefused("The Top limit can not be less than or equal to the Base limit");
    s.CategoryTop = next;
    SSPanel2->setText(QString::number(s.CategoryTop));
    SettingsChanged();
    ShowColumnsNeeded();
}

void ExportListForm::SpinButton2_SpinUp() {
    ExportSettings& s = XL.Set;
    s.CategoryTop = std::min<int32_t>(s.CategoryTop + 1, 99);
    SSPanel2->setText(QString::number(s.CategoryTop));
    SettingsChanged();
    ShowColumnsNeeded();
}

// The range numbers are not converted: a top of 5 under "x1000 feet" stays 5 under "x1000 meters".
// A unit other than "feet" becomes "feet" on a press, and a reference other than "AGL" becomes
// "AGL".
void ExportListForm::Command6_Click(int index) {
    ExportSettings& s = XL.Set;
    // index -1: only the captions (at loading).
    if (index == 0) s.CategoryUnits = s.CategoryUnits == "feet" ? "meters" : "feet";
    if (index == 1) s.CategoryRef = s.CategoryRef == "AGL" ? "MSL" : "AGL";
    Label16_3->setText(platform::ToQString("x1000 " + s.CategoryUnits));
    Label16_4->setText(platform::ToQString("x1000 " + s.CategoryUnits));
    Label16_6->setText(platform::ToQString(s.CategoryUnits + ", " + s.CategoryRef));
    // A change of the units or the reference is a change like any other: it can be saved.
    if (index >= 0) SettingsChanged();
}

// True means that the label has been stored in XL.Set. On false nothing is stored, and the caller
// sees to the focus.
bool ExportListForm::Text8_Validate(int index) {
    if (!LabelAccepted(Text8[index])) return false;
    XL.Set.CategoryLabels(index) = platform::FromQString(Text8[index]->text());
    return true;
}

bool ExportListForm::Text7_Validate() {
    if (!LabelAccepted(Text7)) return false;
    XL.Set.IceTypeLabel = platform::FromQString(Text7->text());
    return true;
}

}  // namespace velt
