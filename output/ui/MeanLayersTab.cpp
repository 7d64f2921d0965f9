// The Mean Layers && Levels tab of ExportList: 24 rows, each switched on by its check box and
// defined in the " Layer && Level Editor " beside the list; the definition is stored as the
// row's text, which the layer writer reads back for every exported sounding. The editor keeps
// a layer's top and base in order through its two scroll bars.
#include <QButtonGroup>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

#include <climits>

#include "analysis/StandardAtmosphere.h"
#include "core/InputChecks.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/Transforms.h"
#include "output/export/AdvancedExport.h"
#include "output/ui/ExportListForm.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/RisingScrollBar.h"
#include "sounding/CurrentSounding.h"

namespace velt {

using namespace xport;

namespace {

constexpr int px(int twips) { return twips / 15; }
// A row is 285 twips or 19 pixels high. The last of the 24 starts at 240 + 23 * 285 = 6795 and
// ends at 7080, just inside the list frame of 7200, so one more row needs a taller frame.
constexpr int kRowHeight = 285;
constexpr int kEditorLeft = 9700;
const QString kLightGrey = "background-color: #E0E0E0;";
const QString kWhite = "background-color: #FFFFFF;";

struct TypeChoice {
    const char *caption, *tip, *word;
};
// The position in this table is the type number k: Option34_Click switches on it, and
// Option32_Click names 5, 6 and 7 directly. The word is both the value of EditType and the text
// that SSCommand16_Click looks for in a stored row. If a row contains two of the words, the later
// one ends up selected, so a new word must not occur in the text of another type.
const TypeChoice kTypes[] = {{" Temp", "Temperature", "Temp"},
                             {" DPD", "Dew point depression", "DPD"},
                             {"Theta", "Potential Temperature", "Theta"},
                             {" RH%", "Relative Humidity", "RH"},
                             {" Wind", "Wind", "Wind"},
                             {" Ri", "Richardson Index", "Ri"},
                             {" Water", "Precipitable Water", "Water"},
                             {" CAPE", "Total CAPE", "CAPE"}};

QRadioButton* Choice(const char* caption, const QString& name, QWidget* parent, int left, int top, int width) {
    auto* o = new QRadioButton(platform::ToQString(caption), parent);
    o->setObjectName(name);
    o->setGeometry(px(left), px(top), px(width), px(270));
    return o;
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent, int left, int top, int width) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(px(left), px(top), px(width), px(330));
    return b;
}

QLabel* Caption(const char* text, const char* name, QWidget* parent, int left, int top, int width) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(px(left), px(top), px(width), px(255));
    return l;
}

// Checks an option without its signal: the caller runs the handler itself.
void Check(QAbstractButton* b, bool on = true) {
    const bool blocked = b->blockSignals(true);
    // The checked option of a choice can only be cleared outside its exclusive group.
    const bool exclusive = b->autoExclusive();
    if (!on) b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(exclusive);
    b->blockSignals(blocked);
}

}  // namespace

// Builds the rows and the one editor they share, which SSCommand16_Click opens for a row and
// Command10_Click closes. Frame27, SSCheck4, SSCommand16 and Label26 are filled in step, so an
// index means the same row in each of them and in XL.Set.Rows.
void ExportListForm::BuildMeanLayersTab() {
    QWidget* page = TabMeanLayers;
    page->setMinimumSize(px(19400), px(7300));
    SSFrame9 = new QGroupBox(" Layers && Levels", page);
    SSFrame9->setObjectName("SSFrame9");
    SSFrame9->setGeometry(px(120), px(60), px(9400), px(7200));
    for (int r = 0; r <= 23; ++r) {
        auto* f = new QGroupBox(SSFrame9);
        f->setObjectName(QString("Frame27_%1").arg(r));
        f->setGeometry(px(120), px(240 + r * kRowHeight), px(9160), px(kRowHeight));
        f->setFlat(true);
        auto* check = new QCheckBox(f);
        check->setObjectName(QString("SSCheck4_%1").arg(r));
        check->setGeometry(px(60), px(15), px(300), px(255));
        auto* edit = new QPushButton("Edit", f);
        edit->setObjectName(QString("SSCommand16_%1").arg(r));
        edit->setGeometry(px(400), px(15), px(900), px(255));
        edit->setEnabled(false);
        auto* label = new QLabel(f);
        label->setObjectName(QString("Label26_%1").arg(r));
        label->setGeometry(px(1400), px(15), px(7700), px(255));
        label->setEnabled(false);
        Frame27.push_back(f);
        SSCheck4.push_back(check);
        SSCommand16.push_back(edit);
        Label26.push_back(label);
        connect(check, &QCheckBox::toggled, this, [this, r](bool on) { SSCheck4_Click(r, on); });
        connect(edit, &QPushButton::clicked, this, [this, r] { SSCommand16_Click(r); });
    }

    SSFrame11 = new QGroupBox(" Layer && Level Editor ", page);
    SSFrame11->setObjectName("SSFrame11");
    SSFrame11->setGeometry(px(kEditorLeft), px(60), px(9600), px(7200));
    Option35_0 = Choice(" Height", "Option35_0", SSFrame11, 240, 360, 1400);
    Option35_1 = Choice(" Pressure", "Option35_1", SSFrame11, 240, 660, 1400);
    Option32_0 = Choice(" Layer", "Option32_0", SSFrame11, 1800, 360, 1200);
    Option32_1 = Choice(" Level", "Option32_1", SSFrame11, 1800, 660, 1200);
    // The two pairs are separate choices.
    for (const auto& pair : {std::pair{Option35_0, Option35_1}, std::pair{Option32_0, Option32_1}}) {
        // All four buttons have SSFrame11 as parent, and Qt treats radio buttons with one parent
        // as a single choice, so without these groups picking Layer would clear Height. The data
        // types, units and formats each have a frame of their own and need no group.
        auto* g = new QButtonGroup(SSFrame11);
        g->addButton(pair.first);
        g->addButton(pair.second);
    }
    SSFrame13 = new QGroupBox(" Data Types ", SSFrame11);
    SSFrame13->setObjectName("SSFrame13");
    SSFrame13->setGeometry(px(3300), px(240), px(6000), px(1100));
    for (int k = 0; k <= 7; ++k) {
        auto* o = Choice(kTypes[k].caption, QString("Option34_%1").arg(k), SSFrame13, 120 + (k % 4) * 1450,
                         300 + (k / 4) * 360, 1400);
        o->setToolTip(kTypes[k].tip);
        Option34.push_back(o);
        connect(o, &QRadioButton::clicked, this, [this, k] { Option34_Click(k); });
    }
    SSFrame13->setVisible(false);

    Frame28 = new QGroupBox(SSFrame11);
    Frame28->setObjectName("Frame28");
    Frame28->setGeometry(px(240), px(1500), px(4800), px(3200));
    Frame28->installEventFilter(this);
    Caption("Top:", "Label_Top", Frame28, 120, 360, 600);
    Caption("Base:", "Label_Base", Frame28, 120, 1200, 600);
    Caption("Level:", "Label_Level", Frame28, 120, 2400, 600);
    VScroll1 = new platform::RisingScrollBar(Frame28);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setGeometry(px(750), px(120), px(255), px(900));
    VScroll2 = new platform::RisingScrollBar(Frame28);
    VScroll2->setObjectName("VScroll2");
    VScroll2->setGeometry(px(750), px(1080), px(255), px(900));
    SSPanel5_0 = Caption("", "SSPanel5_0", Frame28, 1080, 360, 375);
    SSPanel5_1 = Caption("", "SSPanel5_1", Frame28, 1080, 1200, 375);
    for (auto* p : {SSPanel5_0, SSPanel5_1}) p->setFrameShape(QFrame::Panel);
    Label16_12 = Caption("x1000", "Label16_12", Frame28, 1560, 360, 3100);
    Label16_18 = Caption("x1000", "Label16_18", Frame28, 1560, 1200, 3100);
    Text4_1 = new QLineEdit("0", Frame28);
    Text4_1->setObjectName("Text4_1");
    Text4_1->setGeometry(px(750), px(2400), px(1100), px(300));
    Text4_1->installEventFilter(this);
    Label16_21 = Caption("M or Ft ...", "Label16_21", Frame28, 1950, 2400, 2700);
    Command11_0 = Button("Feet or Meters", "Command11_0", SSFrame11, 5200, 1700, 1900);
    Command11_1 = Button("AGL or MSL", "Command11_1", SSFrame11, 5200, 2150, 1900);
    Command10_0 = Button("Save Edits", "Command10_0", SSFrame11, 5200, 3900, 1900);
    Command10_1 = Button("Cancel Edits", "Command10_1", SSFrame11, 5200, 4350, 1900);

    SSFrame12 = new QGroupBox(" Options", SSFrame11);
    SSFrame12->setObjectName("SSFrame12");
    SSFrame12->setGeometry(px(240), px(4900), px(9100), px(2100));
    Frame29 = new QGroupBox("Units", SSFrame12);
    Frame29->setObjectName("Frame29");
    Frame29->setGeometry(px(1680), px(240), px(1400), px(1000));
    Option33_0 = Choice(" C", "Option33_0", Frame29, 120, 300, 1200);
    Option33_1 = Choice(" F", "Option33_1", Frame29, 120, 600, 1200);
    Frame30 = new QGroupBox("Format", SSFrame12);
    Frame30->setObjectName("Frame30");
    Frame30->setGeometry(px(120), px(240), px(2900), px(1700));
    Option31_0 = Choice(" U / V", "Option31_0", Frame30, 120, 300, 1500);
    Option31_0->setToolTip("U & V components");
    Option31_1 = Choice(" Deg / Spd", "Option31_1", Frame30, 120, 600, 1500);
    Option31_1->setToolTip("Direction & Speed");
    Caption("Both require 2 data columns", "Label_Columns", Frame30, 120, 1000, 2700);
    SSFrame12->setVisible(false);

    // toggled fires on both buttons of the pair, with false on the one being left, hence the test
    // of on. The test of EditAxis skips an axis already set, since Option35_Click would put an
    // empty row's limits back to their start values.
    connect(Option35_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on && XL.Edit.EditAxis != "hgt") Option35_Click(0);
    });
    connect(Option35_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on && XL.Edit.EditAxis != "prs") Option35_Click(1);
    });
    connect(Option32_0, &QRadioButton::clicked, this, [this] { Option32_Click(0); });
    connect(Option32_1, &QRadioButton::clicked, this, [this] { Option32_Click(1); });
    connect(Option33_0, &QRadioButton::clicked, this, [this] { Option33_Click(0); });
    connect(Option33_1, &QRadioButton::clicked, this, [this] { Option33_Click(1); });
    connect(Option31_0, &QRadioButton::clicked, this, [this] { Option31_Click(0); });
    connect(Option31_1, &QRadioButton::clicked, this, [this] { Option31_Click(1); });
    connect(Command11_0, &QPushButton::clicked, this, [this] { Command11_Click(0); });
    connect(Command11_1, &QPushButton::clicked, this, [this] { Command11_Click(1); });
    connect(Command10_0, &QPushButton::clicked, this, [this] { Command10_Click(0); });
    connect(Command10_1, &QPushButton::clicked, this, [this] { Command10_Click(1); });
    // valueChanged also comes when code moves a bar; ScrollBusy at -1 makes the handlers ignore
    // such moves.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
    connect(Text4_1, &QLineEdit::textEdited, this, [this] { SettingsChanged(); });
    connect(Text4_1, &QLineEdit::editingFinished, this, [this] {
        if (!Text4_1_Validate()) Text4_1->setFocus();
    });

    // Idle: the editor's controls wait for an Edit button.
    for (QWidget* w : std::initializer_list<QWidget*>{Option35_0, Option35_1, Option32_0, Option32_1, VScroll1, VScroll2,
                                                      Command11_0, Command11_1, Command10_0, Command10_1, Text4_1})
        w->setEnabled(false);
}

// The selection waits for the next turn of the event loop, because the mouse press that gives the
// focus is handled after FocusIn and would clear a selection made at once. The focus event still
// goes on to the box, while a press on Frame28 ends here.
bool ExportListForm::eventFilter(QObject* watched, QEvent* event) {
    // The level box selects its whole text when it takes the focus.
    if (watched == Text4_1 && event->type() == QEvent::FocusIn) QTimer::singleShot(0, Text4_1, &QLineEdit::selectAll);
    if (watched == Frame28 && event->type() == QEvent::MouseButtonPress) {
        Frame28_Click();
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void ExportListForm::Frame28_Click() {
    if (XL.RowEditing == -1) return;
    Notice("You must first select an Edit button to make changes.", platform::style::Information,
           "Editor is not active");
}

// Check blocks the signal, so the handler runs once from here, even if the button was already
// checked. SelectShape and SelectType work the same way. Opening a row depends on it: the row
// edited before may have left the same axis checked, and then no signal would come.
void ExportListForm::SelectAxis(int index) {
    Check(index == 1 ? Option35_1 : Option35_0);
    Option35_Click(index);
}

void ExportListForm::SelectShape(int index) {
    Check(index == 1 ? Option32_1 : Option32_0);
    Option32_Click(index);
}

void ExportListForm::SelectType(int index) {
    Check(Option34[index]);
    Option34_Click(index);
}

// Opens row i in the editor, working out axis, shape and data type from the row's stored text, in
// that order. An empty text gives a layer on the height axis with no type chosen. EditLayerRow
// must be set before the axis, as Option35_Click finds the row through it.
void ExportListForm::SSCommand16_Click(int i) {
    if (XL.RowEditing == -1) {
        Notice("You must select the 'Save Edits' or the 'Cancel Edits' button before selecting other Edit buttons.",
               platform::style::Information, "Edit notice");
        return;
    }
    LayerEditorState& e = XL.Edit;
    if (!Unattended()) SSCommand16[i]->setText("Editing");
    XL.RowEditing = -1;
    XL.EditLayerRow = static_cast<int16_t>(i);
    Frame27[i]->setFlat(false);
    const std::string& t = XL.Set.Rows(i).RowText;
    const bool pressure = t.find("mb") != std::string::npos || t.find("hPa") != std::string::npos;
    // Command11_0, Command11_1 and Text4_1 are left out because Option35_Click and Option32_Click
    // decide on them: the unit buttons need the height axis, the level box needs the level shape.
    for (QWidget* w : std::initializer_list<QWidget*>{Option35_0, Option35_1, Option32_0, Option32_1, VScroll1, VScroll2,
                                                      Command10_0, Command10_1})
        w->setEnabled(true);
    // While this is -1, Option35_Click takes base and top from the stored row. Otherwise it would
    // convert the present bar positions or keep the present limits, which belong to the row edited
    // before.
    e.EditorLoading = -1;
    SelectAxis(pressure ? 1 : 0);
    e.EditorLoading = 0;
    if (!t.empty()) {
        if (t.find('-') != std::string::npos) {
            SelectShape(0);
            SSPanel5_0->setText(QString::number(e.EditTop));
            SSPanel5_1->setText(QString::number(e.EditBase));
            Text4_1->setText("0");
        } else {
            SelectShape(1);
            // Left takes the text up to the first blank and Val reads the number: "5000 " gives
            // 5000. A text of fewer than five characters gives 0. This has to follow SelectAxis,
            // because Option35_Click would put a height level above 99 back to 0.
            e.EditLevel = vb::Len(t) < 5 ? 0 : static_cast<int32_t>(vb::Val(vb::Left(t, vb::InStr(t, " "))));
            Text4_1->setText(QString::number(e.EditLevel));
            SSPanel5_0->setText("1");
            SSPanel5_1->setText("0");
        }
    } else {
        SelectShape(0);  // the axis is already " Height"
    }
    SSFrame13->setVisible(true);
    // The type stays empty until the loop finds its word in the text. Command10_Click does not
    // save with an empty type, so a new row needs a choice by the user.
    e.EditType.clear();
    if (!t.empty())
        for (int k = 0; k <= 7; ++k)
            if (t.find(kTypes[k].word) != std::string::npos) SelectType(k);
}

void ExportListForm::ShowRangeLimits() {
    LayerEditorState& e = XL.Edit;
    // setValue fires the bars' handlers, so they are held off meanwhile. The former flag is put
    // back rather than 0, because Option35_Click calls this with the flag already at -1 and clears
    // it itself.
    const int16_t busy = e.ScrollBusy;
    e.ScrollBusy = -1;
    VScroll1->setValue(e.EditTop);
    VScroll2->setValue(e.EditBase);
    e.ScrollBusy = busy;
    SSPanel5_0->setText(QString::number(e.EditTop));
    SSPanel5_1->setText(QString::number(e.EditBase));
}

// Changes the axis and gives both limits values for it in one of three ways: start values for a
// row without text, the stored values while a row is being opened, or a conversion of the bar
// positions when the user changes the axis of a defined row. On the height axis the top is the
// larger number, on the pressure axis the smaller.
void ExportListForm::Option35_Click(int index) {
    LayerEditorState& e = XL.Edit;
    const bool pressure = index == 1;
    const std::string before = e.EditAxis;
    e.EditAxis = pressure ? "prs" : "hgt";
    e.ScrollBusy = -1;
    // Read before setRange, which pulls a value into the new range: a height base of 0 would come
    // back as 1.
    const int oldTop = VScroll1->value(), oldBase = VScroll2->value();
    // Pressure runs from 1 at the top of the bar to 1050; height from 1050 at the top to 0.
    for (platform::RisingScrollBar* bar : {VScroll1, VScroll2}) {
        bar->setRange(pressure ? 1 : 0, 1050);
        bar->SetRising(!pressure);
    }
    if (pressure) {
        // On the pressure axis EditHeightUnits holds the pressure unit and the reference is empty;
        // Command10_Click stores both in the row like this.
        e.EditHeightUnits = Pgm.PressureUnits_s;
        e.EditHeightRef.clear();
    }
    // With no row open EditLayerRow is -1, and row 0 stands in to keep the index valid.
    const LayerRowSettings& row = XL.Set.Rows(std::max<int16_t>(XL.EditLayerRow, 0));
    if (row.RowText.empty()) {
        if (pressure) {
            e.EditTop = 900;
            e.EditBase = 1000;
        } else {
            e.EditTop = 1;
            e.EditBase = 0;
            e.EditHeightUnits = "feet";
            e.EditHeightRef = "AGL";
        }
    } else if (e.EditorLoading == -1) {
        e.EditBase = row.RowBase;
        e.EditTop = row.RowTop;
        if (!pressure) {
            e.EditHeightUnits = row.RowHeightUnits;
            e.EditHeightRef = row.RowHeightRef;
        }
    } else if (pressure && before == "hgt") {
        auto at = [](int h) { return vb::CInt(Scaler(Snd.ElevM + h * 1000.0, "METER", "P")); };
        e.EditTop = at(oldTop);
        e.EditBase = at(oldBase);
        // Two heights can round to one pressure, which would leave a layer without depth: 50 and
        // 50 become top 50 and base 60.
        if (e.EditBase == e.EditTop) e.EditBase += 10;
    } else if (!pressure && before == "prs") {
        e.EditHeightUnits = "feet";
        e.EditHeightRef = "AGL";
        auto at = [](int p) { return vb::CInt((GPM(static_cast<float>(p), 0) - Snd.ElevM) / 1000); };
        e.EditTop = at(oldTop);
        e.EditBase = at(oldBase);
        // Here the base is lowered instead. If both limits round to 0, the base becomes -1, and
        // the test of the base below turns the pair into base 1 and top 2. A negative top is
        // handled first and gives top 1 over base 0, which the base test then leaves alone.
        if (e.EditTop == e.EditBase) e.EditBase -= 1;
        if (e.EditTop < 0) {
            e.EditTop = 1;
            e.EditBase = 0;
        }
        if (e.EditBase < 0) {
            e.EditBase = 1;
            e.EditTop = 2;
        }
    }
    if (pressure && e.EditTop == 0) e.EditTop = 1;
    ShowRangeLimits();
    e.ScrollBusy = 0;
    // A level that does not fit the new axis is replaced: 5000 on the height axis becomes 1000 on
    // a change to pressure, and that 1000 becomes 0 on the way back.
    if (pressure ? e.EditLevel < 1 || e.EditLevel > 1050 : e.EditLevel < 0 || e.EditLevel > 99)
        e.EditLevel = pressure ? 1000 : 0;
    Text4_1->setText(QString::number(e.EditLevel));
    Command11_0->setEnabled(!pressure);
    Command11_1->setEnabled(!pressure);
    // Pressures can have four digits, heights two. The panels grow by 240 twips, or 16 pixels, and
    // the captions move right by the same amount, so the gap between them stays.
    const int width = pressure ? 615 : 375, left = pressure ? 1800 : 1560;
    SSPanel5_0->resize(px(width), SSPanel5_0->height());
    SSPanel5_1->resize(px(width), SSPanel5_1->height());
    Label16_12->move(px(left), Label16_12->y());
    Label16_18->move(px(left), Label16_18->y());
    if (pressure) {
        for (QLabel* l : {Label16_12, Label16_18, Label16_21}) l->setText(platform::ToQString(Pgm.PressureUnits_s));
    } else {
        Command11_Click(-1);  // the captions of the height units and reference
    }
}

// A layer is set with the two bars and a level with the text box; the fields of the side not in
// use turn grey, and its controls are disabled.
void ExportListForm::Option32_Click(int index) {
    LayerEditorState& e = XL.Edit;
    const bool level = index == 1;
    e.EditShape = level ? "Level" : "Layer";
    VScroll1->setEnabled(!level);
    VScroll2->setEnabled(!level);
    for (QLabel* p : {SSPanel5_0, SSPanel5_1}) p->setStyleSheet(level ? kLightGrey : kWhite);
    Text4_1->setStyleSheet(level ? kWhite : kLightGrey);
    Text4_1->setEnabled(level);
    // Ri, Water and CAPE exist over layers only.
    if (level && (e.EditType == "Water" || e.EditType == "Ri" || e.EditType == "CAPE")) SelectType(0);
    // These are the places of Ri, Water and CAPE in kTypes. The change to Temp above comes first,
    // so a chosen type is replaced before its button is disabled.
    for (int k : {5, 6, 7}) Option34[k]->setEnabled(!level);
}

// Sets the unit and wind format for type k and shows the options that apply. The unit comes from
// the stored row where it fits and not from the editor, so picking F for Temp and then changing to
// DPD returns to the stored unit, or to C.
void ExportListForm::Option34_Click(int k) {
    LayerEditorState& e = XL.Edit;
    const LayerRowSettings& row = XL.Set.Rows(std::max<int16_t>(XL.EditLayerRow, 0));
    e.EditTypeIndex = static_cast<int16_t>(k);
    e.EditType = kTypes[k].word;
    e.EditUnit.clear();
    e.EditWindFormat.clear();
    const std::string degree = " \xB0";
    auto units = [&](const std::string& a, const std::string& b, int left) {
        SSFrame12->setVisible(true);
        // Alone, Frame29 sits at 1680. The wind format frame covers 120 to 3020, so for wind
        // Frame29 moves to 3120.
        Frame29->move(px(left), Frame29->y());
        Option33_0->setText(platform::ToQString(a));
        Option33_1->setText(platform::ToQString(b));
    };
    auto pick = [&](const char* a, const char* b) {
        // With "F" stored, Temp keeps "F"; for Wind it matches neither "kts" nor "m/s", and the
        // first, "kts", is taken.
        return row.RowUnit == a || row.RowUnit == b ? row.RowUnit : std::string(a);
    };
    Frame30->setVisible(k == 4);
    switch (k) {
        case 0:
        case 1:
            units(degree + "C", degree + "F", 1680);
            e.EditUnit = pick("C", "F");
            break;
        case 4:
            units(" kts", " m/s", 3120);
            e.EditUnit = pick("kts", "m/s");
            e.EditWindFormat = row.RowWindFormat == "U/V" || row.RowWindFormat == "D/S" ? row.RowWindFormat : "D/S";
            Check(e.EditWindFormat == "U/V" ? Option31_0 : Option31_1);
            break;
        case 6:
            units(" cm", " in", 1680);
            e.EditUnit = pick("cm", "in");
            break;
        default:
            SSFrame12->setVisible(false);
            e.EditUnit = k == 2 ? "K" : k == 3 ? "%" : k == 7 ? "J/kg" : "";
    }
    // The second button stands for F, m/s or in. Check gives no signal, so Option33_Click does not
    // run and EditUnit stays as just set.
    if (k == 0 || k == 1 || k == 4 || k == 6) {
        const bool second = e.EditUnit == "F" || e.EditUnit == "m/s" || e.EditUnit == "in";
        Check(second ? Option33_1 : Option33_0);
    }
}

// The same two buttons carry different units, so the type decides what a click means. For a type
// with no choice of unit nothing changes here.
void ExportListForm::Option33_Click(int k) {
    LayerEditorState& e = XL.Edit;
    if (e.EditType == "Wind") e.EditUnit = k == 0 ? "kts" : "m/s";
    else if (e.EditType == "Water") e.EditUnit = k == 0 ? "cm" : "in";
    else if (e.EditType == "Temp" || e.EditType == "DPD") e.EditUnit = k == 0 ? "C" : "F";
}

void ExportListForm::Option31_Click(int k) { XL.Edit.EditWindFormat = k == 0 ? "U/V" : "D/S"; }

void ExportListForm::Command11_Click(int index) {
    LayerEditorState& e = XL.Edit;
    // index -1: only the captions (after the axis choice).
    if (index == 0) e.EditHeightUnits = e.EditHeightUnits == "feet" ? "meters" : "feet";
    if (index == 1) e.EditHeightRef = e.EditHeightRef == "AGL" ? "MSL" : "AGL";
    const std::string both = e.EditHeightUnits + ", " + e.EditHeightRef;
    Label16_12->setText(platform::ToQString("x1000 " + both));
    Label16_18->setText(platform::ToQString("x1000 " + both));
    Label16_21->setText(platform::ToQString(both));
}

// Takes the level box into EditLevel, or gives a notice and returns false with EditLevel
// unchanged. An empty box is refused too. The comparison with the 32-bit limits comes before the
// cast, which is undefined for a value outside them.
bool ExportListForm::Text4_1_Validate() {
    const std::string text = platform::FromQString(Text4_1->text());
    const IntegerCheckResult check = IntegerCheck(text);
    const double value = text.empty() ? 0 : vb::Val(text);
    if (text.empty() || check.test != 0 || value < INT32_MIN || value > INT32_MAX) {
        Notice("Only integers can be used for this value." + std::string(vb::CrLf2) + "Do not use character values.",
               platform::style::Information, "Enter a different value");
        return false;
    }
    if (value > 150000) {
        Notice("150000 is the maximum limit.", platform::style::Information, "Max height exceeded");
        return false;
    }
    XL.Edit.EditLevel = static_cast<int32_t>(value);
    Text4_1->setText(QString::number(XL.Edit.EditLevel));
    return true;
}

// Ends the edit: index 0 saves, 1 cancels. The tests that can refuse a save come first, while the
// editor is still open, so a refusal leaves the edit as it was. Cancelling has no definition to
// restore, because the editor works on XL.Edit and the row receives those values in the save
// branch.
void ExportListForm::Command10_Click(int index) {
    LayerEditorState& e = XL.Edit;
    if (index == 0 && e.EditType.empty()) {
        Notice("You must select a  'Data Type'  before proceeding.", platform::style::Information, "Data Type requirement");
        return;
    }
    const int i = XL.EditLayerRow;
    if (i < 0) return;
    // The level box's last text counts, as leaving the box would have taken it; a refused
    // value keeps the edit open.
    if (index == 0 && e.EditShape == "Level" && !Text4_1_Validate()) return;
    SSCommand16[i]->setText("Edit");
    for (QWidget* w : std::initializer_list<QWidget*>{Option35_0, Option35_1, Option32_0, Option32_1, VScroll1, VScroll2,
                                                      Command11_0, Command11_1, Command10_0, Command10_1, Text4_1})
        w->setEnabled(false);
    SSFrame12->setVisible(false);
    SSFrame13->setVisible(false);
    for (auto* f : Frame27) f->setFlat(true);
    // Has to be 0 before the check box is cleared below: SSCheck4_Click refuses a change while a
    // row is being edited and would set the box back.
    XL.RowEditing = 0;
    LayerRowSettings& row = XL.Set.Rows(i);
    // Cancelling a row that has no definition switches it off; the signal of setChecked sets RowOn
    // to 0 and disables the Edit button.
    if (index == 1 && row.RowText.empty()) SSCheck4[i]->setChecked(false);
    if (index == 0) {
        row.RowHeightUnits = e.EditHeightUnits;
        row.RowHeightRef = e.EditHeightRef;
        row.RowBase = static_cast<int16_t>(e.EditBase);
        row.RowTop = static_cast<int16_t>(e.EditTop);
        row.RowUnit = e.EditUnit;
        row.RowWindFormat = e.EditWindFormat;
        row.RowType = e.EditType;
        // A later edit reads the axis, shape, level and type back out of this text, so it is
        // rebuilt on each save from the same editor values as the fields above.
        row.RowText = LayerRowText(i, e, Pgm.PressureUnits_s);
        SettingsChanged();
    }
    ShowLayerRows();
    for (auto* o : Option34) Check(o, false);
    e.EditType.clear();
    XL.EditLayerRow = -1;
    Text4_1->setText("0");
}

// A change refused during an edit undoes itself. If row 3 is switched on then, CheckRevert becomes
// -1, the notice appears and setChecked(false) calls this method again from inside; that inner
// call clears the flag and returns, so RowOn is not touched.
void ExportListForm::SSCheck4_Click(int i, bool on) {
    LayerEditorState& e = XL.Edit;
    if (e.CheckRevert == -1) {
        e.CheckRevert = 0;
        return;
    }
    if (XL.RowEditing == -1) {
        e.CheckRevert = -1;
        Notice("You must select the 'Save Edits' or the 'Cancel Edits' button before selecting these layer boxes.",
               platform::style::Information, "Edit notice");
        SSCheck4[i]->setChecked(!on);
        return;
    }
    LayerRowSettings& row = XL.Set.Rows(i);
    row.RowOn = on ? -1 : 0;
    Label26[i]->setEnabled(on);
    SSCommand16[i]->setEnabled(on);
    if (e.RowsLoading == -1 || row.RowText.empty()) return;
    if (isVisible()) SSCommand9->setEnabled(true);
    ShowExportCounts();
}

// The bar has already moved when this runs, while EditTop still holds the former value and so
// shows the direction. On the height axis a move down is compared with the base: with top 4 and
// base 3, one step down reads 3, the notice appears and 4 is put back.
void ExportListForm::VScroll1_Change() {
    LayerEditorState& e = XL.Edit;
    if (e.ScrollBusy == -1) return;
    const int32_t old = e.EditTop;
    e.EditTop = VScroll1->value();
    auto refuse = [&](int32_t back, const char* text) {
        e.EditTop = back;
        Notice(text, platform::style::Exclamation, "Inconsistent range limits");
        ShowRangeLimits();
    };
    if (e.EditAxis == "hgt") {
        if (e.EditTop > old) {
            if (e.EditTop > 99) e.EditTop = 99;
        } else if (e.EditTop <= e.EditBase) {
            return refuse(e.EditTop + 1, "The Top limit can not be less than or equal to the Base limit");
        }
    } else {
        // On the pressure axis the comparison turns round, as the top is the smaller number. With
        // top 900 and base 901, one step up reads 901 and is refused, and 900 comes back.
        if (e.EditTop < old) {
            if (e.EditTop < 1) e.EditTop = 1;
        } else if (e.EditTop >= e.EditBase) {
            return refuse(e.EditTop - 1, "The Top limit can not equal or exceed the Base limit");
        }
    }
    ShowRangeLimits();
}

// The counterpart of VScroll1_Change for the base. Raising it closes a height layer, lowering it
// closes a pressure layer: with top 900 and base 901, one step down reads 900 and is refused, and
// 901 comes back.
void ExportListForm::VScroll2_Change() {
    LayerEditorState& e = XL.Edit;
    if (e.ScrollBusy == -1) return;
    const int32_t old = e.EditBase;
    e.EditBase = VScroll2->value();
    auto refuse = [&](int32_t back, const char* text) {
        e.EditBase = back;
        Notice(text, platform::style::Exclamation, "Inconsistent range limits");
        ShowRangeLimits();
    };
    if (e.EditAxis == "hgt") {
        if (e.EditBase > old && e.EditBase >= e.EditTop)
            return refuse(e.EditBase - 1, "The Base limit can not equal or exceed the Top limit");
        if (e.EditBase <= old && e.EditBase > 97) e.EditBase = 97;
    } else {
        if (e.EditBase < old && e.EditBase <= e.EditTop)
            return refuse(e.EditBase + 1, "The Base limit can not be less than or equal to the Top limit");
        if (e.EditBase >= old && e.EditBase < 2) e.EditBase = 2;
    }
    ShowRangeLimits();
}

}  // namespace velt
