/*
 * Edits the alert rules, which are stored as lines of text with fixed columns in Pgm.AlertRules
 * and shown in the same order in List1. Choosing a parameter runs Combo1_Click, which sets up the
 * threshold and layer controls; the change handlers keep the last valid input in ThresholdText,
 * BottomText and TopText, and SSCommand4_Click joins these into a line. EditFlag tells whether
 * that line replaces the rule in clicked_ or is added. Changes go into Pgm at once, so closing the
 * window does not undo them. checking_ guards texts set by the code against the handlers.
 */
#include "automation/internet/ui/WeatherAlertEditor.h"

#include <QStyle>
#include <algorithm>
#include <QFont>
#include <QWidget>
#include <cmath>

#include "analysis/AlertCheck.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/ui/WindowTop.h"
#include "core/HelpAccess.h"
#include "core/InputChecks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "platform/WholeTextEntry.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

// The order is also that of the entries in Combo3: Combo1_Click uses the index found here to
// select the entry there. The first one is the default.
const char* kUnits[] = {"ft,AGL", "ft,MSL", "m,AGL", "m,MSL"};
// Highest layer number accepted, whichever unit is chosen. Its six digits also fit the layer
// column of a rule.
constexpr int kLayerLimit = 150000;

// Fills up with blanks but never cuts, so a rule's columns stay in place only while each part fits
// its width.
std::string PadTo(std::string s, std::size_t n) {
    if (s.size() < n) s.resize(n, ' ');
    return s;
}

// Rules and the vb functions work on std::string, the controls on QString; these two convert
// between them.
std::string Bytes(const QString& s) { return platform::FromQString(s); }
QString Shown(const std::string& s) { return platform::ToQString(s); }

QFont Fixed() {
    QFont f("Courier New");
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

void Beep() { platform::CurrentServices().Beep(); }

QRect Twips(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace

WeatherAlertEditor::WeatherAlertEditor() : platform::Form("WeatherAlertEditor") {
    setWindowTitle(" Weather Alert Editor");
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    Label1 = named(new QLabel("Alerts                Description                                                         "
                              "Threshold                        Layer",
                              area),
                   "Label1");
    SSFrame1 = named(new QGroupBox(area), "SSFrame1");
    List1 = named(new QListWidget(SSFrame1), "List1");
    List1->setFont(Fixed());
    List1->setSelectionMode(QAbstractItemView::MultiSelection);

    SSFrame2 = named(new QGroupBox(area), "SSFrame2");
    Combo1 = named(new QComboBox(SSFrame2), "Combo1");
    Combo2 = named(new QComboBox(SSFrame2), "Combo2");
    Text1 = named(new QLineEdit(SSFrame2), "Text1");
    Label4 = named(new QLabel(SSFrame2), "Label4");
    Label3 = named(new QLabel(SSFrame2), "Label3");
    Combo4 = named(new QComboBox(SSFrame2), "Combo4");
    Label2 = named(new QLabel("Threshold value:", SSFrame2), "Label2");
    Label5 = named(new QLabel("Layer:", SSFrame2), "Label5");
    SSCheck1 = named(new QCheckBox(" Any", SSFrame2), "SSCheck1");
    Text2 = named(new QLineEdit(SSFrame2), "Text2");
    Label6 = named(new QLabel("to", SSFrame2), "Label6");
    Text3 = named(new QLineEdit(SSFrame2), "Text3");
    Combo3 = named(new QComboBox(SSFrame2), "Combo3");
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, Text1, Label4, Label3, Combo4, Text2, Text3, Combo3})
        w->setFont(Fixed());
    // Entering the threshold or a layer box selects its whole text.
    for (QLineEdit* b : {Text1, Text2, Text3}) platform::SelectWholeTextOnEntry(b);
    SSCommand4 = named(new QPushButton("Save Alert", SSFrame2), "SSCommand4");
    SSCommand5 = named(new QPushButton("Cancel Alert", SSFrame2), "SSCommand5");
    SSCommand10 = named(new QPushButton("Exit", SSFrame2), "SSCommand10");
    SSCommand12 = named(new QPushButton("Configuration Options", SSFrame2), "SSCommand12");

    Frame1 = named(new QGroupBox(area), "Frame1");
    SSCommand1 = named(new QPushButton("Add Alert", Frame1), "SSCommand1");
    SSCommand7 = named(new QPushButton("Edit Alert", Frame1), "SSCommand7");
    SSCommand2 = named(new QPushButton("Delete Alert", Frame1), "SSCommand2");
    SSCommand6 = named(new QPushButton("Clear Alert List", Frame1), "SSCommand6");
    SSCommand3 = named(new QPushButton("Help", Frame1), "SSCommand3");
    SSCommand11 = named(new QPushButton("Video", Frame1), "SSCommand11");

    SSFrame3 = named(new QGroupBox("Alert Type", area), "SSFrame3");
    SSCheck2 = named(new QCheckBox(" Audio/Visual Alerts", SSFrame3), "SSCheck2");
    SSCommand8 = named(new QPushButton("Test && Configure", SSFrame3), "SSCommand8");
    SSCheck3 = named(new QCheckBox(" Email Alerts", SSFrame3), "SSCheck3");
    SSCommand9 = named(new QPushButton("Test && Configure", SSFrame3), "SSCommand9");
    SSFrame4 = named(new QGroupBox("Alert Mode", area), "SSFrame4");
    SSOption1[0] = named(new QRadioButton(" Any", SSFrame4), "SSOption1(0)");
    SSOption1[0]->setToolTip("Alert activates when ANY parameter is met.");
    SSOption1[1] = named(new QRadioButton(" All", SSFrame4), "SSOption1(1)");
    SSOption1[1]->setToolTip("Alert activates when ALL parameters are met.");
    setCentralWidget(area);
    setFixedWidth(TwipsToPixels(kAlertEditorWidth));
    setMinimumHeight(TwipsToPixels(kAlertEditorMinHeight));
    PlaceControls();

    // The list allows several selected lines, so the line clicked last is remembered separately.
    // Edit and Delete work on clicked_, not on the selection, and stay disabled until there is
    // one.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        clicked_ = item;
        SSCommand2->setEnabled(true);
        SSCommand7->setEnabled(true);
    });
    // activated reports only the user's choice. Code that changes the index itself has to call
    // Combo1_Click afterwards, as Add and Edit do.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { ThresholdText = Bytes(Combo2->currentText()); });
    connect(Combo3, &QComboBox::activated, this, [this] { UnitText = Bytes(Combo3->currentText()); });
    connect(Combo4, &QComboBox::currentTextChanged, this, [this](const QString& t) { UnitText = Bytes(t); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { LayerChange(Text2, BottomText); });
    connect(Text3, &QLineEdit::textChanged, this, [this] { LayerChange(Text3, TopText); });
    // setChecked does not fire clicked, so code that ticks the box must also set AnyLayer and call
    // ShowLayerFields.
    connect(SSCheck1, &QCheckBox::clicked, this, [this](bool on) {
        AnyLayer = on ? -1 : 0;
        ShowLayerFields();
    });
    connect(SSCheck2, &QCheckBox::clicked, this, [this] { SSCheck2_Click(); });
    connect(SSCheck3, &QCheckBox::clicked, this, [this] { SSCheck3_Click(); });
    connect(SSOption1[0], &QRadioButton::clicked, this, [] { Pgm.AlertStations_s = "Any"; });
    connect(SSOption1[1], &QRadioButton::clicked, this, [] { Pgm.AlertStations_s = "All"; });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand7, &QPushButton::clicked, this, [this] { SSCommand7_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    connect(SSCommand5, &QPushButton::clicked, this, [this] { SSCommand5_Click(); });
    connect(SSCommand10, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
    connect(SSCommand3, &QPushButton::clicked, this, [] { ShowHelp(8); });
    connect(SSCommand11, &QPushButton::clicked, this,
            [] { platform::CurrentServices().OpenWebAddress(NetAddresses.VideoAlerts); });
    // The options dialog is looked up by name in CommandWindows. The entry may be absent or hold
    // an empty function, and both cases lead to the message.
    connect(SSCommand12, &QPushButton::clicked, this, [this] {
        if (vb::InStr(vb::UCase(Bytes(Combo1->currentText())), "FOG LAYER") == 0) return;
        const auto it = CommandWindows.Dialogs.find("Fogs");
        if (it != CommandWindows.Dialogs.end() && it->second)
            it->second();
        else
            platform::CurrentPrompts().MsgBox("The fog layer options are not in this version.",
                                              platform::style::Information, " Fog Layer:  Detection & Display Options");
    });
    connect(SSCommand8, &QPushButton::clicked, this, [this] { SSCommand8_Click(); });
    connect(SSCommand9, &QPushButton::clicked, this, [this] { SSCommand9_Click(); });
}

// The controls below the list are placed from the lower edge, so extra height goes to the list
// alone: 500 twips more make SSFrame1 and List1 500 taller and move the other frames down by 500.
// Combo2 covers the place of Label4 and Text1, and Combo4 that of Label3; Combo1_Click decides
// which of them are shown.
void WeatherAlertEditor::PlaceControls() {
    const int H = HeightTwips;
    const int ruleTop = H - 2315;
    Label1->setGeometry(Twips(120, 60, 11400, 240));
    SSFrame1->setGeometry(Twips(60, 300, 11475, H - 3130));
    List1->setGeometry(Twips(60, 120, 11355, H - 3825));
    Frame1->setGeometry(Twips(60, H - 2995, 8160, 600));
    int x = 60;
    // Each button as wide as its caption needs, at least 1300 twips; the gaps give up a little
    // for the wider ones, so the row stays in its frame.
    for (QPushButton* b : {SSCommand1, SSCommand7, SSCommand2, SSCommand6, SSCommand3, SSCommand11}) {
        // The caption is measured in pixels and turned into twips with the pixels that 1440 twips
        // make. If those are 96, a caption of 100 pixels gives 100 * 1440 / 96 = 1500 twips, which
        // is above the minimum of 1300 and is used. The inner max keeps the divisor from being 0.
        const int caption = b->fontMetrics().horizontalAdvance(b->text()) + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
        const int width = std::max(1300, caption * 1440 / std::max(1, TwipsToPixels(1440)));
        b->setGeometry(Twips(x, 120, width, 400));
        x += width + 40;
    }
    SSFrame2->setGeometry(Twips(60, ruleTop, 8160, 2200));
    Combo1->setGeometry(Twips(120, 180, 6600, 330));
    Label2->setGeometry(Twips(120, 660, 1600, 300));
    Label4->setGeometry(Twips(1800, 660, 360, 300));
    Text1->setGeometry(Twips(2200, 630, 900, 330));
    Label3->setGeometry(Twips(3180, 660, 900, 300));
    Combo2->setGeometry(Twips(1800, 630, 1800, 330));
    Combo4->setGeometry(Twips(3180, 630, 1700, 330));
    Label5->setGeometry(Twips(120, 1140, 700, 300));
    SSCheck1->setGeometry(Twips(900, 1110, 900, 330));
    Text2->setGeometry(Twips(1900, 1110, 1000, 330));
    Label6->setGeometry(Twips(3000, 1140, 300, 300));
    Text3->setGeometry(Twips(3400, 1110, 1000, 330));
    Combo3->setGeometry(Twips(4500, 1110, 1300, 330));
    SSCommand4->setGeometry(Twips(120, 1620, 1500, 400));
    SSCommand5->setGeometry(Twips(1700, 1620, 1500, 400));
    SSCommand10->setGeometry(Twips(3280, 1620, 1500, 400));
    SSFrame4->setGeometry(Twips(8340, ruleTop - 720, 3195, 660));
    SSOption1[0]->setGeometry(Twips(200, 260, 1200, 330));
    SSOption1[1]->setGeometry(Twips(1600, 260, 1200, 330));
    SSFrame3->setGeometry(Twips(8340, ruleTop, 3195, 2200));
    SSCheck2->setGeometry(Twips(120, 300, 2900, 330));
    SSCommand8->setGeometry(Twips(360, 700, 2400, 400));
    SSCheck3->setGeometry(Twips(120, 1240, 2900, 330));
    SSCommand9->setGeometry(Twips(360, 1640, 2400, 400));
}

void WeatherAlertEditor::Form_Load() {
    WHATFORM("WeatherAlertEditor");
    // While this is set, SSCheck2_Click and SSCheck3_Click store their flag without showing a
    // message.
    loading_ = true;
    // AlertWinWidth holds the height of the window in spite of its name; Form_Unload writes
    // HeightTwips into it. The width is fixed.
    HeightTwips = std::max<int>(Pgm.AlertWinWidth, kAlertEditorMinHeight);
    move(TwipsToPixels(Pgm.AlertWinLeft), TwipsToPixels(Pgm.AlertWinTop));
    resize(TwipsToPixels(kAlertEditorWidth), TwipsToPixels(HeightTwips));
    PlaceControls();
    Words.MSG.clear();
    // Opening the editor ends the session skip that the alert window's Command2 may have set.
    MainWin.SkipAlertsSession = 0;
    EditFlag = false;
    MainWin.SkipAlertsLoop = Index.NumVelts > 1 ? -1 : 0;
    LoadAlertLists();
    Combo3->clear();
    for (const char* u : kUnits) Combo3->addItem(u);
    Combo3->setCurrentIndex(0);
    UnitText = kUnits[0];
    // These texts are set without checking_, so LayerChange takes them over and BottomText and
    // TopText start at 0 as well.
    Text2->setText("0");
    Text3->setText("0");
    checking_ = true;
    Text1->clear();
    checking_ = false;
    Label4->clear();
    Label3->clear();
    // Neither list is shown until Combo1_Click knows the form of the chosen parameter.
    Combo2->hide();
    Combo4->hide();
    SSCommand12->hide();
    // The " Any" box shows the layer flag: ticked, the layer boxes are put away.
    SSCheck1->setChecked(AnyLayer == -1);
    ShowLayerFields();
    SSCheck2->setChecked(Pgm.AlertsOn != 0);
    SSCheck3->setChecked(Pgm.AlertOption1 != 0);
    SSOption1[AlertMode() == "Any" ? 0 : 1]->setChecked(true);
    Entering(false);
    SSCommand1->setEnabled(true);
    SSCommand6->setEnabled(true);
    KeepTopOnScreen(*this);
    loading_ = false;
}

// As in the alert window, the heights are compared in pixels so that rounding does not change
// HeightTwips. A height below the minimum is raised in the stored value and in the window itself.
void WeatherAlertEditor::Form_Resize() {
    const int px = height();
    if (px != TwipsToPixels(HeightTwips)) HeightTwips = std::max(kAlertEditorMinHeight, px * kTwipsPerPixel);
    if (px < TwipsToPixels(kAlertEditorMinHeight)) resize(width(), TwipsToPixels(kAlertEditorMinHeight));
    PlaceControls();
}

void WeatherAlertEditor::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == 27) {
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

// Limits the values to what 16 bits hold before the casts. SaveProgram comes after the
// assignments, so that it finds the new position and height in Pgm.
void WeatherAlertEditor::Form_Unload(int&) {
    Pgm.AlertWinTop = static_cast<int16_t>(std::clamp(y() * kTwipsPerPixel, -32768, 32767));
    Pgm.AlertWinLeft = static_cast<int16_t>(std::clamp(x() * kTwipsPerPixel, -32768, 32767));
    Pgm.AlertWinWidth = static_cast<int16_t>(std::clamp(HeightTwips, 0, 32767));
    SaveProgram();
}

// Also restores the full catalogue in Combo1 after an edit, which leaves only the edited rule's
// entry there.
void WeatherAlertEditor::LoadAlertLists() {
    Combo1->clear();
    for (const auto& p : AlertCatalogue()) Combo1->addItem(Shown(p.entry));
    Combo1->setCurrentIndex(0);
    List1->clear();
    // clear() deletes the items, so the remembered pointer would point to freed memory.
    clicked_ = nullptr;
    for (long i = 1; i <= Pgm.AlertCount; ++i) List1->addItem(Shown(Pgm.AlertRules(i)));
}

// The layer boxes are useful only for a numeric layer; -1 means that any layer counts.
void WeatherAlertEditor::ShowLayerFields() {
    const bool shown = AnyLayer != -1;
    for (QWidget* w : std::initializer_list<QWidget*>{Text2, Label6, Text3, Combo3}) w->setVisible(shown);
}

// Switches between entering a rule and working on the list. Edit and Delete are turned off in both
// cases, because they need a fresh click on a rule. Save and Cancel are available only during
// entry.
void WeatherAlertEditor::Entering(bool on) {
    Combo1->setEnabled(on);
    Combo2->setEnabled(on);
    Text1->setEnabled(on);
    SSCommand1->setEnabled(!on);
    SSCommand6->setEnabled(!on);
    SSCommand7->setEnabled(false);
    SSCommand2->setEnabled(false);
    SSCommand4->setEnabled(on);
    SSCommand5->setEnabled(on);
    SSFrame2->setFlat(!on);
}

// Sets the entry controls up for the chosen parameter with its defaults and, when editing, then
// replaces these with the values read out of the rule's columns.
void WeatherAlertEditor::Combo1_Click() {
    const std::string entry = Bytes(Combo1->currentText());
    // The catalogue key fills the first 10 characters of an entry, padded with blanks. An entry
    // without a known key leaves the controls untouched.
    const AlertParameter* p = FindAlertParameter(vb::Trim(vb::Left(entry, 10)));
    if (!p) return;
    Combo2->clear();
    Combo4->clear();
    Combo2->hide();
    Combo4->hide();
    Text1->hide();
    Label3->hide();
    SSCommand12->hide();
    // The button takes the place of the lower layer box, with that box's height, so PlaceControls
    // does not deal with it.
    SSCommand12->setGeometry(Text2->geometry().x(), Text2->geometry().y(), SSCommand12->sizeHint().width(),
                             Text2->height());
    Form = p->form;
    // Text1_Change must ignore the texts set here, which is why ThresholdText is assigned directly
    // in both branches.
    checking_ = true;
    // There are three forms of threshold: a word from a list, a number with a unit to choose
    // (Amount), and otherwise a number with the parameter's own sign and unit.
    if (p->form == AlertForm::Category) {
        for (const auto& c : p->categories) Combo2->addItem(Shown(c));
        Combo2->setCurrentText(Shown(p->deflt));
        ThresholdText = p->deflt;
        Label4->clear();
        Combo2->show();
    } else {
        // The defaults are shown as the catalogue writes them, with a point.
        ThresholdText = p->deflt;
        // The length limit goes first, because setText cuts its text to the limit in force, which
        // could still be that of the previous parameter.
        Text1->setMaxLength(p->chars);
        Text1->setText(Shown(p->deflt));
        Text1->show();
        Label4->setText(Shown(p->sign));
        if (p->form == AlertForm::Amount) {
            Label3->clear();
            for (const auto& c : p->categories) Combo4->addItem(Shown(c));
            Combo4->setCurrentIndex(0);
            UnitText = p->categories.front();
            Combo4->show();
        } else {
            Label3->setText(Shown(p->unit));
            Label3->show();
        }
    }
    checking_ = false;
    // A parameter without layers keeps the box disabled and, through the lines below, ticked, so
    // its rule is saved with Any.
    SSCheck1->setEnabled(p->layer);
    SSCommand12->setVisible(p->key() == "Fog");
    Label5->setEnabled(p->layer);
    SSCheck1->setChecked(true);
    AnyLayer = -1;
    ShowLayerFields();
    // For a new rule the defaults are all that is needed.
    if (!EditFlag || !clicked_) return;

    // Editing: the controls take the rule's values.
    const std::string line = Bytes(clicked_->text());
    // Columns 53 to 67 hold the threshold, as SSCommand4_Click writes them.
    const std::string field = vb::Trim(vb::Mid(line, 53, 15));
    checking_ = true;
    if (p->form == AlertForm::Category) {
        Combo2->setCurrentText(Shown(field));
        ThresholdText = field;
    } else {
        // An Amount field starts with the number, the other form with the sign. A field such as ">
        // 40 C" splits at its first blank into ">" and "40 C"; cutting the rest at its own first
        // blank leaves 40 as the threshold.
        const long blank = vb::InStr(field, " ");
        const std::string first = blank > 0 ? vb::Left(field, blank - 1) : field;
        const std::string rest = blank > 0 ? vb::Trim(vb::Mid(field, blank + 1)) : std::string();
        if (p->form == AlertForm::Amount) {
            ThresholdText = first;
            for (int i = 0; i < Combo4->count(); ++i)
                if (vb::InStr(line, Bytes(Combo4->itemText(i))) > 0) {
                    Combo4->setCurrentIndex(i);
                    break;
                }
        } else {
            const long b2 = vb::InStr(rest, " ");
            ThresholdText = b2 > 0 ? vb::Left(rest, b2 - 1) : rest;
        }
        Text1->setText(Shown(ThresholdText));
    }
    checking_ = false;
    // The layer is the last 23 characters of the 90 a rule is padded to. "1000 to 5000 ft,AGL" has
    // its "to" at position 6: the part before it gives 1000, and the part from position 8 on,
    // trimmed and cut at its blank, gives 5000 and the unit ft,AGL.
    const std::string layer = vb::Trim(vb::Right(line, 23));
    if (vb::InStr(layer, "Any") > 0) {
        SSCheck1->setChecked(true);
        AnyLayer = -1;
    } else {
        SSCheck1->setChecked(false);
        AnyLayer = 0;
        const long to = vb::InStr(layer, "to");
        const std::string rest = vb::Trim(vb::Mid(layer, to + 2));
        const long blank = vb::InStr(rest, " ");
        // checking_ is off again here on purpose: LayerChange has to carry both numbers into
        // BottomText and TopText, which is where saving reads them.
        Text2->setText(Shown(vb::Trim(vb::Left(layer, to - 1))));
        Text3->setText(Shown(blank > 0 ? vb::Left(rest, blank - 1) : rest));
        const std::string unit = blank > 0 ? vb::Trim(vb::Mid(rest, blank + 1)) : std::string();
        for (int i = 0; i < 4; ++i)
            if (unit == kUnits[i]) Combo3->setCurrentIndex(i), UnitText = kUnits[i];
    }
    ShowLayerFields();
}

// ThresholdText follows each entry that NumberCheck accepts. Any other text is answered with a
// beep and replaced by the last accepted one; checking_ keeps that replacement from calling the
// handler's work again.
void WeatherAlertEditor::Text1_Change() {
    if (checking_) return;
    const std::string t = Bytes(Text1->text());
    if (t.empty()) return;  // the threshold keeps its last value
    if (NumberCheck(t)) {
        ThresholdText = t;
        return;
    }
    Beep();
    checking_ = true;
    Text1->setText(Shown(ThresholdText));
    checking_ = false;
}

// Serves both layer boxes; accepted is the BottomText or TopText that belongs to the box. An empty
// box changes nothing, so the last number still counts when the rule is saved.
void WeatherAlertEditor::LayerChange(QLineEdit* box, std::string& accepted) {
    if (checking_) return;
    const std::string t = Bytes(box->text());
    if (t.empty()) return;
    // A sign alone is input not yet finished: the layer keeps its last number.
    if (t == "+" || t == "-") return;
    // Only whole numbers up to kLayerLimit pass. Typing 150001 digit by digit is accepted as far
    // as 15000 and then refused at the last digit, so the box goes back to 15000.
    if (NumberCheck(t) && t.find('.') == std::string::npos && t.find(',') == std::string::npos &&
        vb::Val(t) <= kLayerLimit) {
        accepted = t;
        return;
    }
    Beep();
    checking_ = true;
    box->setText(Shown(accepted));
    checking_ = false;
}

// Starts the entry with the first parameter of the catalogue. An empty catalogue offers nothing to
// add, so the button turns itself off.
void WeatherAlertEditor::SSCommand1_Click() {
    if (Combo1->count() == 0) {
        SSCommand1->setEnabled(false);
        return;
    }
    Entering(true);
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    Combo1->setFocus();
}

// Edits the clicked rule. The entry is first opened as for a new rule, with EditFlag off so that
// only defaults are loaded. Then Combo1 is reduced to the rule's own parameter, which therefore
// cannot be changed while editing, and the second Combo1_Click, now with EditFlag on, reads the
// rule's values.
void WeatherAlertEditor::SSCommand7_Click() {
    if (!clicked_) return;
    QListWidgetItem* rule = clicked_;
    EditFlag = false;
    SSCommand1_Click();
    clicked_ = rule;
    Combo1->clear();
    Combo1->addItem(Shown(vb::Left(Bytes(rule->text()), 50)));
    Combo1->setCurrentIndex(0);
    EditFlag = true;
    Combo1_Click();
}

void WeatherAlertEditor::SSCommand2_Click() {
    if (!clicked_) return;
    // Copied before the item is deleted, because the rule in Pgm is found by this text.
    const std::string line = Bytes(clicked_->text());
    // takeItem removes the item from the list and hands it to the caller, who has to delete it.
    delete List1->takeItem(List1->row(clicked_));
    clicked_ = nullptr;
    for (long i = 1; i <= Pgm.AlertCount; ++i) {
        if (Pgm.AlertRules(i) != line) continue;
        // The later rules move down one place: with four rules and the second deleted, 3 goes to 2
        // and 4 to 3, and the count becomes 3. The loop then ends, so of several rules with the
        // same text just one is removed, as in the list.
        for (long j = i; j < Pgm.AlertCount; ++j) Pgm.AlertRules(j) = Pgm.AlertRules(j + 1);
        --Pgm.AlertCount;
        Pgm.AlertRules.redimPreserve(Pgm.AlertCount);
        break;
    }
    EditFlag = false;
    SSCommand2->setEnabled(false);
    SSCommand1->setEnabled(true);
    SSCommand1->setFocus();
    if (Pgm.AlertCount == 0) SSCommand7->setEnabled(false);
}

// Clears the rules at once, without asking. The count is set to 0 before LoadAlertLists, which
// would otherwise read rules that are gone; that call also resets clicked_.
void WeatherAlertEditor::SSCommand6_Click() {
    List1->clear();
    Pgm.AlertCount = 0;
    Pgm.AlertRules.redim(0);
    LoadAlertLists();
    SSCommand1->setEnabled(true);
    SSCommand1->setFocus();
    for (QWidget* w : std::initializer_list<QWidget*>{SSCommand2, SSCommand4, SSCommand5, SSCommand7, Combo1, Combo2})
        w->setEnabled(false);
}

// Builds the rule line: parameter in columns 1 to 52, threshold in 53 to 67, layer in 68 to 90.
// Combo1_Click reads the same columns back, so a width changed here must be changed there too, and
// rules already stored would no longer match.
void WeatherAlertEditor::SSCommand4_Click() {
    const std::string entry = Bytes(Combo1->currentText());
    const AlertParameter* p = FindAlertParameter(vb::Trim(vb::Left(entry, 10)));
    std::string line = PadTo(entry, 52);
    if (Form == AlertForm::Category)
        line += ThresholdText;
    else if (Form == AlertForm::Amount)
        line += ThresholdText + " " + Bytes(Combo4->currentText());
    else
        line += std::string(p ? p->sign : "") + " " + ThresholdText + " " + (p ? p->unit : "");
    line = PadTo(line, 67);
    const bool any = SSCheck1->isChecked();
    // The bottom must lie below the top; equal values, such as the initial 0 and 0, are refused
    // too. The return leaves the entry open, with nothing stored, so the user can correct it.
    if (!any && vb::CLng(vb::Val(BottomText)) >= vb::CLng(vb::Val(TopText))) {
        platform::CurrentPrompts().MsgBox("Layer values are inconsistent.", platform::style::Exclamation, "Data error");
        return;
    }
    if (any) {
        line += "       Any";
    } else {
        std::string bottom = BottomText;
        // The bottom is set flush right in six places, so 1000 becomes two blanks and 1000. With a
        // top of six digits and a unit of six characters the layer takes 6 + 4 + 6 + 1 + 6 = 23
        // characters, exactly the column.
        if (bottom.size() < 6) bottom.insert(0, 6 - bottom.size(), ' ');
        line += bottom + " to " + TopText + " " + Bytes(Combo3->currentText());
    }
    line = PadTo(line, 90);
    if (EditFlag) {
        // The old text is read before the item changes, since it is the only link between the list
        // line and the stored rule. The first rule with that text is replaced.
        const std::string old = clicked_ ? Bytes(clicked_->text()) : std::string();
        for (long i = 1; i <= Pgm.AlertCount; ++i)
            if (Pgm.AlertRules(i) == old) {
                Pgm.AlertRules(i) = line;
                break;
            }
        if (clicked_) clicked_->setText(Shown(line));
    } else {
        // The array must be enlarged before the new last place is written; redimPreserve keeps the
        // rules already there.
        ++Pgm.AlertCount;
        Pgm.AlertRules.redimPreserve(Pgm.AlertCount);
        Pgm.AlertRules(Pgm.AlertCount) = line;
        List1->addItem(Shown(line));
        // Selects every rule of the parameter just added and deselects the others, by comparing
        // the 10 characters of the key. The user sees at once which rules already exist for it.
        const std::string key = vb::Left(line, 10);
        for (int i = 0; i < List1->count(); ++i)
            List1->item(i)->setSelected(vb::Left(Bytes(List1->item(i)->text()), 10) == key);
    }
    // Saving ends the entry in the same way as cancelling; the rule is already in Pgm by then.
    SSCommand5_Click();
}

// Ends an entry, whether saved or cancelled. After an edit the lists are loaded again, because
// Combo1 then holds only the edited entry; this also drops clicked_, so another edit needs a new
// click.
void WeatherAlertEditor::SSCommand5_Click() {
    if (EditFlag) {
        EditFlag = false;
        LoadAlertLists();
    }
    Entering(false);
    Combo4->hide();
    checking_ = true;
    Text1->clear();
    checking_ = false;
    Label3->clear();
    Label4->clear();
}

// The flag is stored in both directions, but the messages come only when the box is turned on.
// Without any rule the focus moves to Add Alert, which is the next thing to do.
void WeatherAlertEditor::SSCheck2_Click() {
    Pgm.AlertsOn = SSCheck2->isChecked() ? -1 : 0;
    if (loading_ || !Pgm.AlertsOn) return;
    auto& prompts = platform::CurrentPrompts();
    prompts.MsgBox("These alerts are only produce during manual operation of VELT, and not during automated "
                   "Batch/Timer functions.\r\n\r\nUse the Email Alerts option for notifications during automated "
                   "Batch/Timer functions.",
                   platform::style::Information, "Audio/Visual Alerts");
    if (Pgm.AlertCount == 0) {
        prompts.MsgBox("No alerts will be produced until you Add at least one Alert.", platform::style::Exclamation,
                       "Add an Alert");
        SSCommand1->setFocus();
    }
}

// Counterpart of SSCheck2_Click for the automated runs; here too the message comes only on turning
// on.
void WeatherAlertEditor::SSCheck3_Click() {
    Pgm.AlertOption1 = SSCheck3->isChecked() ? -1 : 0;
    if (loading_ || !Pgm.AlertOption1) return;
    platform::CurrentPrompts().MsgBox(
        "These alerts are only produce during automated Batch/Timer functions, and not during manual operation of "
        "VELT.\r\n\r\nUse the Audio/Visual Alerts option for notifications during manual program operations.",
        platform::style::Information, "Email Alerts");
}

// Shows the alert window as a test. The rules are checked against the loaded data file; without
// one the count of met alerts is set to 0, so that no earlier result remains.
void WeatherAlertEditor::SSCommand8_Click() {
    SaveProgram();
    if (!Paths.DataFileName.empty())
        AlertCheck();
    else
        AlertResults.AlertsMet = 0;
    // The alert window may already be open, since the editor can be reached from it. It is
    // unloaded first, so that Show loads it anew and its Form_Load picks up the two words set
    // below: the text of the flashing line and the sign for test mode.
    platform::Forms::Unload("WeatherAlert");
    Words.OtherMSG = Snd.VELTINFO;
    Words.MSG = "AlertBoxSwitch";
    platform::Forms::Show("WeatherAlert", true);
}

void WeatherAlertEditor::SSCommand9_Click() {
    platform::Forms::Show("EmailSender", true);
    List1->setFocus();
}

}  // namespace velt
