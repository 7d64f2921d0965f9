/*
 * Builds the three-tab options dialog for the mountain-wave diagram and ties its controls to
 * settings in WaveCfg and Cfg. A click writes the setting at once and marks the dialog as changed,
 * but the diagram is drawn again only on Apply or Undo. Form_Load takes snapshot_ before it fills
 * the controls; Undo puts that copy back, and so does Close when edits are unapplied.
 * ShowWaveOptions carries the settings to the controls after a load or an undo. In the Custom View
 * Apply does not draw: it asks for a recalculation, saves the panel's settings and closes.
 */
#include "mainwindow/ui/WaveOptionsDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "analysis/MountainWaveResults.h"
#include "analysis/WaveSettings.h"
#include "core/HelpAccess.h"
#include "core/Hooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/WaveDiagram.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "mainwindow/ui/WaveDialogSupport.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"

namespace velt {

namespace {

using wavedialogs::Guarded;
using wavedialogs::Px;
using wavedialogs::Twips;

constexpr int16_t kFormatHelp = 1740, kDataHelp = 1750, kDecayHelp = 1760;
constexpr const char* kDecayNote =
    "Exponential wave decay is not an automatic feature of VELT, but instead must be manually applied.  "
    "The above exponential wave decay options are made available for those users who "
    "have a need to model or replicate observed wave activitiy for specific instances.";

// The settings store on as -1 and off as 0, so code that reads them should test against 0 and not
// against 1.
int16_t Flag(bool on) { return on ? -1 : 0; }
QString Q(const std::string& s) { return platform::ToQString(s); }

// The panel's own settings file in the Custom View, else the configuration's.
std::string PanelTag() {
    // The empty tag stands for the configuration's own settings. In the Custom View an unset hook
    // throws instead of falling back to it, so a panel's settings cannot end up in the
    // configuration by accident.
    if (!Modes.CustomViewMode) return "";
    if (!WaveCustomView.PanelTag) throw HookMissing("WaveCustomView.PanelTag");
    return WaveCustomView.PanelTag();
}

// The wave diagram drawn again where it is shown.
void RedrawWave() {
    if (auto* w = dynamic_cast<MountainWave*>(platform::Forms::Find(kMountainWaveForm))) w->Redraw();
    else GraphWave(0);
}

}  // namespace

DiagramM::DiagramM() : platform::Form(kWaveOptionsForm) {
    setWindowTitle("Mountain-Wave Diagram Options . . .");
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    SSTab1 = new QTabWidget(client);
    SSTab1->setObjectName("SSTab1");
    column->addWidget(SSTab1);
    setCentralWidget(client);

    // The widgets are made without a parent; the layout they join hands them to the widget it
    // belongs to. That parent also forms the radio group, because Qt makes radio buttons with the
    // same parent exclusive. Two sets of options in one group box would therefore switch each
    // other off.
    auto option = [](QRadioButton*& b, const char* name, const char* caption, const char* tip, QLayout* into) {
        b = new QRadioButton(caption);
        b->setObjectName(name);
        if (tip) b->setToolTip(tip);
        into->addWidget(b);
    };
    auto check = [](QCheckBox*& b, const char* name, const char* caption, const char* tip, QLayout* into) {
        b = new QCheckBox(caption);
        b->setObjectName(name);
        if (tip) b->setToolTip(tip);
        into->addWidget(b);
    };
    // Returns the layout inside the new group box, so options added to it become children of that
    // box and form a set of their own.
    auto frame = [](const char* caption, QLayout* into) {
        auto* g = new QGroupBox(caption);
        auto* l = new QVBoxLayout(g);
        into->addWidget(g);
        return l;
    };
    auto panel = [](QLabel*& p, const char* name, const char* tip) {
        p = new QLabel;
        p->setObjectName(name);
        p->setToolTip(tip);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setAlignment(Qt::AlignCenter);
        p->setMinimumWidth(Px(700));
    };
    // Makes an up and a down arrow button stacked in one plain widget, which is what the pointer
    // member receives. The actions run through Guarded, as the other handlers do.
    auto spin = [this](QWidget*& s, const char* name, const char* tip, std::function<void()> up,
                       std::function<void()> down) {
        s = new QWidget;
        s->setObjectName(name);
        s->setToolTip(tip);
        auto* l = new QVBoxLayout(s);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        for (auto [arrow, act, n] : {std::tuple{Qt::UpArrow, up, "SpinUp"}, std::tuple{Qt::DownArrow, down, "SpinDown"}}) {
            auto* b = new QToolButton(s);
            b->setObjectName(n);
            b->setArrowType(arrow);
            // The init-capture gives each handler its own copy of the action. A structured binding
            // could not be captured by its bare name before C++20, and the loop variable is gone
            // when the click comes.
            connect(b, &QToolButton::clicked, this, [act = act] { Guarded(act); });
            l->addWidget(b);
        }
    };

    // "Format"
    auto* format = new QWidget;
    auto* formatColumn = new QVBoxLayout(format);
    QVBoxLayout* yAxes = frame(" Y-axes", formatColumn);
    auto* scales = new QHBoxLayout;
    yAxes->addLayout(scales);
    // Left and right scale need separate frames, or picking a unit on one side would clear the
    // choice on the other.
    QVBoxLayout* left = frame("Left Scale", scales);
    option(SSOption1, "SSOption1", " mb", "Pressure units", left);
    option(SSOption2, "SSOption2", " km", "Kilometers", left);
    option(SSOption3, "SSOption3", " ft", "Feet (thousands)", left);
    check(SSCheck1, "SSCheck1", " Draw grid", "Grey horizontal lines", left);
    QVBoxLayout* right = frame("Right Scale", scales);
    option(SSOption4, "SSOption4", " mb", "Pressure units", right);
    option(SSOption5, "SSOption5", " km", "Kilometers", right);
    option(SSOption6, "SSOption6", " ft", "Feet (thousands)", right);
    option(SSOption7, "SSOption7", " none", "No scaling units", right);
    auto* limit = new QHBoxLayout;
    yAxes->addLayout(limit);
    panel(SSPanel1, "SSPanel1", "Select upper limit of cross-section diagram");
    limit->addWidget(SSPanel1);
    spin(SpinButton1, "SpinButton1", "Select upper limit of diagram", [this] { SpinButton1_SpinUp(); },
         [this] { SpinButton1_SpinDown(); });
    limit->addWidget(SpinButton1);
    Label1 = new QLabel("  Upper Millibar Limit of Diagram");
    Label1->setObjectName("Label1");
    limit->addWidget(Label1);
    check(SSCheck4, "SSCheck4", " Automatically select upper limit.", "Adjusts for plotted wave", yAxes);
    QVBoxLayout* heightMode = frame("Height scale mode", yAxes);
    option(SSOption19, "SSOption19", " AGL", " Above Ground Level", heightMode);
    option(SSOption20, "SSOption20", " MSL", "Mean Sea Level", heightMode);

    QVBoxLayout* xAxes = frame(" X-axes", formatColumn);
    auto* length = new QHBoxLayout;
    xAxes->addLayout(length);
    panel(SSPanel2, "SSPanel2", "Select length of down-wind axis");
    length->addWidget(SSPanel2);
    spin(SpinButton2, "SpinButton2", "Select from 5 to 900", [this] { SpinButton2_SpinUp(); },
         [this] { SpinButton2_SpinDown(); });
    length->addWidget(SpinButton2);
    Label2 = new QLabel;
    Label2->setObjectName("Label2");
    length->addWidget(Label2);
    check(SSCheck5, "SSCheck5", " Automatic Scaling", "Adjusts for 2.5 wavelengths", xAxes);
    check(SSCheck3, "SSCheck3", " Draw grid", "Grey vertical lines", xAxes);
    auto* units = new QHBoxLayout;
    xAxes->addLayout(units);
    // These sit directly in the X-axes box. They are its only radio buttons, so they need no frame
    // of their own.
    option(SSOption8, "SSOption8", " nm", "nautical miles", units);
    option(SSOption9, "SSOption9", " km", "kilometers", units);
    option(SSOption12, "SSOption12", " mi", "statue miles", units);

    QVBoxLayout* display = frame(" Display ", formatColumn);
    option(SSOption21, "SSOption21", " Standard - Mountain wave only (narrow screen).",
           "The only option available with VELT 6.8 and earlier", display);
    option(SSOption22, "SSOption22", " Expanded - Mountain wave and Froude data.",
           "Requires a wide-screen monitor", display);
    SSTab1->addTab(format, "Format");

    // "Data Displays"
    auto* data = new QWidget;
    auto* dataColumn = new QVBoxLayout(data);
    QVBoxLayout* wind = frame("Wind", dataColumn);
    QVBoxLayout* speed = frame("Speed", wind);
    option(SSOption10, "SSOption10", " kts", "Knots", speed);
    option(SSOption11, "SSOption11", " m/s ", "Meters-per-second", speed);
    check(SSCheck2, "SSCheck2", " Display wind plots", "Plots wind barbs on cross-section diagram", wind);
    QVBoxLayout* vertical = frame("Vertical Velocity", dataColumn);
    option(SSOption13, "SSOption13", " fpm", "feet per minute", vertical);
    option(SSOption14, "SSOption14", " m/s", "meters per second", vertical);
    check(SSCheck6, "SSCheck6", " Draw Interface Level of the predominate wave.",
          "Horizontal reference line of plotted wave", dataColumn);
    QVBoxLayout* amplitude = frame("Amplitude", dataColumn);
    option(SSOption15, "SSOption15", " feet", "ft", amplitude);
    option(SSOption16, "SSOption16", " meters", "m", amplitude);
    QVBoxLayout* altitude = frame("Altitude", dataColumn);
    option(SSOption17, "SSOption17", " feet", "Wave interface level", altitude);
    option(SSOption18, "SSOption18", " meters", "Wave interface level", altitude);
    SSTab1->addTab(data, "Data Displays");

    // "Wave Decay"
    auto* decay = new QWidget;
    auto* decayColumn = new QVBoxLayout(decay);
    check(SSCheck7, "SSCheck7", " Exponential wave decay is OFF ", nullptr, decayColumn);
    auto* pctRow = new QHBoxLayout;
    decayColumn->addLayout(pctRow);
    DecayToLabel = new QLabel("Decay wave to ");
    Combo1 = new QComboBox;
    Combo1->setObjectName("Combo1");
    DecayOfLabel = new QLabel("% of its original amplitude.");
    for (QWidget* w : std::initializer_list<QWidget*>{DecayToLabel, Combo1, DecayOfLabel}) pctRow->addWidget(w);
    auto* atRow = new QHBoxLayout;
    decayColumn->addLayout(atRow);
    DecayAtLabel = new QLabel("Percentage decay effective at wavelength #");
    Combo2 = new QComboBox;
    Combo2->setObjectName("Combo2");
    atRow->addWidget(DecayAtLabel);
    atRow->addWidget(Combo2);
    Label6 = new QLabel;
    Label6->setObjectName("Label6");
    Label6->setWordWrap(true);
    decayColumn->addWidget(Label6);
    SSTab1->addTab(decay, "Wave Decay");
    // The lists are filled once, when the dialog loads.
    for (int p = 10; p <= 90; p += 10) Combo1->addItem(" " + QString::number(p));
    // The row number carries the value: row r of Combo1 means (r + 1) * 10 percent and row r of
    // Combo2 means wavelength r + 1. The activated handlers and ShowWaveOptions rely on this, so a
    // change to either list must be made in all three places.
    for (int n = 1; n <= 9; ++n) Combo2->addItem(" " + QString::number(n));

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    // The helper captures the constructor's locals by reference and is used only here; the
    // connected handler owns its click function by move.
    auto button = [&](QPushButton*& b, const char* name, const char* caption, std::function<void()> click) {
        b = new QPushButton(caption);
        b->setObjectName(name);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [click = std::move(click)] { Guarded(click); });
    };
    button(SSCommand6, "SSCommand6", "Apply", [this] { SSCommand6_Click(); });
    button(SSCommand1, "SSCommand1", "Save as Default", [this] { SSCommand1_Click(); });
    button(SSCommand4, "SSCommand4", "Undo", [this] { SSCommand4_Click(); });
    button(SSCommand2, "SSCommand2", "Close", [this] { SSCommand2_Click(); });
    button(SSCommand3, "SSCommand3", "Help", [this] { SSCommand3_Click(); });

    // Every option and check box sets its setting at once.
    auto& c = WaveCfg;
    // Listens to clicked and not to toggled. QAbstractButton::setChecked does not emit clicked, so
    // ShowWaveOptions can fill the controls without writing settings or marking a change. The
    // setting is written before the mark, so a handler that shows a message or falls back to
    // another option has finished by then.
    auto onOption = [this](QRadioButton* b, std::function<void()> set) {
        connect(b, &QRadioButton::clicked, this, [this, set = std::move(set)] {
            Guarded([this, &set] {
                set();
                MarkWaveOptionsChanged();
            });
        });
    };
    // The reference c is bound to the global WaveCfg, which is why these lambdas can name it
    // without capturing it.
    onOption(SSOption1, [] { c.WaveLeftScale_s = "mb"; });
    onOption(SSOption2, [] { c.WaveLeftScale_s = "km"; });
    onOption(SSOption3, [] { c.WaveLeftScale_s = "ft"; });
    onOption(SSOption4, [] { c.WaveRightScale_s = "mb"; });
    onOption(SSOption5, [] { c.WaveRightScale_s = "km"; });
    onOption(SSOption6, [] { c.WaveRightScale_s = "ft"; });
    onOption(SSOption7, [] { c.WaveRightScale_s = "none"; });
    onOption(SSOption19, [] { c.WaveHgtRef_s = "AGL"; });
    onOption(SSOption20, [] { c.WaveHgtRef_s = "MSL"; });
    onOption(SSOption8, [this] { DistanceUnit("nm"); });
    onOption(SSOption9, [this] { DistanceUnit("km"); });
    onOption(SSOption12, [this] { DistanceUnit("mi"); });
    onOption(SSOption21, [] { c.WaveWide = 0; });
    onOption(SSOption22, [this] { WideDisplay(); });
    // Wind units and wind barbs are kept in Cfg, not in WaveCfg like the other settings on this
    // dialog.
    onOption(SSOption10, [] { Cfg.WindUnits_s = "KNOTS"; });
    onOption(SSOption11, [] { Cfg.WindUnits_s = "M/S"; });
    onOption(SSOption13, [] { c.WaveVVUnit_s = "fpm"; });
    onOption(SSOption14, [] { c.WaveVVUnit_s = "m/s"; });
    onOption(SSOption15, [] { c.WaveAmpUnit_s = "ft"; });
    onOption(SSOption16, [] { c.WaveAmpUnit_s = 'm'; });
    onOption(SSOption17, [] { c.WaveHgtUnit_s = "feet"; });
    onOption(SSOption18, [] { c.WaveHgtUnit_s = "meters"; });
    auto onCheck = [this](QCheckBox* b, std::function<void(bool)> set) {
        connect(b, &QCheckBox::clicked, this, [this, set = std::move(set)](bool on) {
            Guarded([this, &set, on] {
                set(on);
                MarkWaveOptionsChanged();
            });
        });
    };
    // Index 0 holds the switch for the horizontal grid lines and index 1 the one for the vertical
    // lines.
    onCheck(SSCheck1, [](bool on) { c.WaveGridLines(0) = Flag(on); });
    onCheck(SSCheck3, [](bool on) { c.WaveGridLines(1) = Flag(on); });
    onCheck(SSCheck2, [](bool on) { Cfg.WindShafts = Flag(on); });
    onCheck(SSCheck6, [](bool on) { c.WaveLevelLine = Flag(on); });
    // Automatic mode greys the value and its label but leaves SpinButton1 live. Pressing an arrow
    // is thus a second way out of automatic mode, handled by ManualTopLimit.
    onCheck(SSCheck4, [this](bool on) {
        c.WaveAutoTop = Flag(on);
        SSPanel1->setEnabled(!on);
        Label1->setEnabled(!on);
    });
    // Works like the check box for the upper limit: SpinButton2 stays live, and ManualRange ends
    // automatic scaling when it is pressed.
    onCheck(SSCheck5, [this](bool on) {
        c.WaveAutoRange = Flag(on);
        SSPanel2->setEnabled(!on);
        Label2->setEnabled(!on);
    });
    onCheck(SSCheck7, [this](bool on) {
        // Has to be stored first, because ShowDecayState reads the setting and not the check box.
        c.WaveDecay = Flag(on);
        ShowDecayState();
    });
    // QComboBox emits activated only for a choice by the user, so setCurrentIndex in
    // ShowWaveOptions does not write the setting back.
    connect(Combo1, &QComboBox::activated, this, [this](int row) {
        Guarded([this, row] {
            // Row 0 gives 10 and row 8 gives 90.
            WaveCfg.WaveDecayPct = static_cast<int16_t>((row + 1) * 10);
            MarkWaveOptionsChanged();
        });
    });
    connect(Combo2, &QComboBox::activated, this, [this](int row) {
        Guarded([this, row] {
            WaveCfg.WaveDecayAt = static_cast<int16_t>(row + 1);
            MarkWaveOptionsChanged();
        });
    });
    SetKeyPreview(true);
}

void DiagramM::Form_Load() {
    WHATFORM(kWaveOptionsForm);
    const int top = WaveListCfg.OptionsTop < 0 ? 10 : WaveListCfg.OptionsTop;
    move(Px(WaveListCfg.OptionsLeft), Px(top));
    // Taken at load and not at each showing. After Esc and a new showing, Undo and Close still go
    // back to the values from the load.
    snapshot_ = SnapshotWaveOptions();
    ShowWaveOptions();
}

// Runs at each showing, also when the dialog comes back after Esc, while Form_Load belongs to the
// load. What must be reset per showing therefore goes into Activate.
void DiagramM::showEvent(QShowEvent* e) {
    platform::Form::showEvent(e);
    Guarded([this] { Activate(); });
}

void DiagramM::Activate() {
    activating_ = true;
    // Nothing has been edited in this showing yet. MarkWaveOptionsChanged enables Apply, and Apply
    // in turn enables Save as Default and Undo.
    SSCommand1->setEnabled(false);
    SSCommand4->setEnabled(false);
    SSCommand6->setEnabled(false);
    // In the Custom View Apply saves the panel's settings and closes.
    SSCommand1->setVisible(!Modes.CustomViewMode);
    SSCommand4->setVisible(!Modes.CustomViewMode);
    // The stored tab may be out of range: with three tabs a stored 7 opens tab 2 and a stored -1
    // opens tab 0.
    SSTab1->setCurrentIndex(std::clamp<int>(WaveOptionsWin.WaveOptionsTab, 0, SSTab1->count() - 1));
    Label6->setText(kDecayNote);
    activating_ = false;
}

void DiagramM::Form_Unload(int& /*Cancel*/) {
    WaveOptionsWin.WaveOptionsTab = static_cast<int16_t>(SSTab1->currentIndex());
    RecordPosition();
}

void DiagramM::Form_KeyPress(int& KeyAscii) {
    // Esc only hides the dialog: nothing is put back and the undo copy stays for the next opening.
    if (KeyAscii == 27) {
        KeyAscii = 0;
        hide();
    }
}

void DiagramM::RecordPosition() {
    WaveListCfg.OptionsTop = Twips(y());
    WaveListCfg.OptionsLeft = Twips(x());
}

// Copies the settings into the controls and changes no setting. A text that matches none of the
// tested values selects the last option of its set, for example "ft" for the left scale and "none"
// for the right one.
void DiagramM::ShowWaveOptions() {
    // The old value is put back at the end instead of false, so a call made while the flag is
    // already set does not end that state early. While it is set, DistanceUnit does not convert
    // the range and WideDisplay shows no message.
    const bool kept = activating_;
    activating_ = true;
    const auto& c = WaveCfg;
    (c.WaveWide ? SSOption22 : SSOption21)->setChecked(true);
    Label1->setText(Pgm.PressureUnits_s == "hPa" ? " Upper hPa Limit of Diagram" : "  Upper Millibar Limit of Diagram");
    SSPanel1->setText(QString::number(c.WaveTopPress));
    // Only the caption follows the program's pressure unit. The stored scale is "mb" even when the
    // button reads hPa, and the comparisons below depend on that.
    SSOption1->setText(Q(" " + Pgm.PressureUnits_s));
    SSOption4->setText(Q(" " + Pgm.PressureUnits_s));
    SSCheck4->setChecked(c.WaveAutoTop != 0);
    SSPanel1->setEnabled(!c.WaveAutoTop);
    Label1->setEnabled(!c.WaveAutoTop);
    (c.WaveLeftScale_s == "mb" ? SSOption1 : c.WaveLeftScale_s == "km" ? SSOption2 : SSOption3)->setChecked(true);
    (c.WaveRightScale_s == "mb"   ? SSOption4
     : c.WaveRightScale_s == "km" ? SSOption5
     : c.WaveRightScale_s == "ft" ? SSOption6
                                  : SSOption7)
        ->setChecked(true);
    (c.WaveHgtRef_s == "AGL" ? SSOption19 : SSOption20)->setChecked(true);
    SSCheck1->setChecked(c.WaveGridLines(0) != 0);
    SSCheck3->setChecked(c.WaveGridLines(1) != 0);
    SSPanel2->setText(QString::number(c.WaveRange));
    SSCheck5->setChecked(c.WaveAutoRange != 0);
    SSPanel2->setEnabled(!c.WaveAutoRange);
    Label2->setEnabled(!c.WaveAutoRange);
    (c.WaveDistUnit_s == "nm" ? SSOption8 : c.WaveDistUnit_s == "km" ? SSOption9 : SSOption12)->setChecked(true);
    Label2->setText(Q(c.WaveDistUnit_s));
    SSCheck6->setChecked(c.WaveLevelLine != 0);
    // Greyed out while all waves are shown; the stored setting and the check mark stay as they
    // are.
    SSCheck6->setEnabled(!Waves.AllWaveMode);
    SSCheck2->setChecked(Cfg.WindShafts != 0);
    (Cfg.WindUnits_s == "KNOTS" ? SSOption10 : SSOption11)->setChecked(true);
    (c.WaveVVUnit_s == "fpm" ? SSOption13 : SSOption14)->setChecked(true);
    (c.WaveAmpUnit_s == "ft" ? SSOption15 : SSOption16)->setChecked(true);
    (c.WaveHgtUnit_s == "feet" ? SSOption17 : SSOption18)->setChecked(true);
    SSCheck7->setChecked(c.WaveDecay != 0);
    // Setting the check mark above does not run its click handler, so the ON or OFF caption and
    // the greying are brought up to date here.
    ShowDecayState();
    // A percentage or wavelength number the lists do not hold selects nothing; the setting
    // stays until the user picks an entry.
    const bool pctListed = c.WaveDecayPct % 10 == 0 && c.WaveDecayPct >= 10 && c.WaveDecayPct <= 90;
    // A setting of 30 selects row 30 / 10 - 1 = 2, while 35 is not in the list and gives -1, which
    // clears the selection.
    Combo1->setCurrentIndex(pctListed ? c.WaveDecayPct / 10 - 1 : -1);
    Combo2->setCurrentIndex(c.WaveDecayAt >= 1 && c.WaveDecayAt <= 9 ? c.WaveDecayAt - 1 : -1);
    activating_ = kept;
}

void DiagramM::ShowDecayState() {
    const bool on = WaveCfg.WaveDecay != 0;
    SSCheck7->setText(on ? " Exponential wave decay is ON " : " Exponential wave decay is OFF ");
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, DecayToLabel, DecayOfLabel, DecayAtLabel})
        w->setEnabled(on);
}

// Records an edit for SSCommand2_Click, which restores the snapshot when changed_ is set. Apply is
// enabled only while the dialog is on screen; Activate sets the buttons for the next showing.
void DiagramM::MarkWaveOptionsChanged() {
    changed_ = true;
    if (isVisible()) {
        tag_ = "Apply";
        SSCommand6->setEnabled(true);
    }
}

// Leaves automatic mode after an arrow press. Clearing the check box in code does not emit
// clicked, so its handler stays silent, and the greying and the setting have to be changed here as
// well.
void DiagramM::ManualTopLimit() {
    SSPanel1->setEnabled(true);
    Label1->setEnabled(true);
    SSCheck4->setChecked(false);
    WaveCfg.WaveAutoTop = 0;
}

// The counterpart of ManualTopLimit for the length of the down-wind axis, with the same need to
// set the controls and the setting by hand.
void DiagramM::ManualRange() {
    SSPanel2->setEnabled(true);
    Label2->setEnabled(true);
    SSCheck5->setChecked(false);
    WaveCfg.WaveAutoRange = 0;
}

void DiagramM::SpinButton1_SpinDown() {
    // Steps from the stored limit, even if automatic mode was on until now; ManualTopLimit then
    // switches that mode off so that the stepped value counts.
    WaveCfg.WaveTopPress = WaveTopDownArrow(WaveCfg.WaveTopPress);
    SSPanel1->setText(QString::number(WaveCfg.WaveTopPress));
    Words.OtherMSG.clear();
    MarkWaveOptionsChanged();
    ManualTopLimit();
}

void DiagramM::SpinButton1_SpinUp() {
    WaveCfg.WaveTopPress = WaveTopUpArrow(WaveCfg.WaveTopPress);
    SSPanel1->setText(QString::number(WaveCfg.WaveTopPress));
    Words.OtherMSG.clear();
    MarkWaveOptionsChanged();
    ManualTopLimit();
}

void DiagramM::SpinButton2_SpinDown() {
    // The step size and any bounds come from WaveRangeDownArrow; nothing here clamps the result.
    WaveCfg.WaveRange = WaveRangeDownArrow(WaveCfg.WaveRange);
    SSPanel2->setText(QString::number(WaveCfg.WaveRange));
    MarkWaveOptionsChanged();
    ManualRange();
}

void DiagramM::SpinButton2_SpinUp() {
    WaveCfg.WaveRange = WaveRangeUpArrow(WaveCfg.WaveRange);
    SSPanel2->setText(QString::number(WaveCfg.WaveRange));
    MarkWaveOptionsChanged();
    ManualRange();
}

// Changes the unit and converts the axis length with it, so the diagram covers the same distance.
// The length is in ShownDistUnit_s until the conversion: 100 nm becomes 185.2 km before any
// rounding, and a later click on mi must then start from km.
void DiagramM::DistanceUnit(const char* unit) {
    auto& c = WaveCfg;
    c.WaveDistUnit_s = unit;
    Label2->setText(unit);
    // While the controls are being filled the range already matches its unit, and a conversion
    // would change it.
    if (activating_) return;
    c.WaveRange = ConvertRangeUnits(c.WaveRange, snapshot_.ShownDistUnit_s, unit);
    SSPanel2->setText(QString::number(c.WaveRange));
    // Has to follow the conversion, which still needs the old unit. Left out, the next change
    // would convert a length in km as if it were in nm.
    snapshot_.ShownDistUnit_s = unit;
}

// Turns the expanded display on, then takes it back with a message when Screen.ws is 1.
void DiagramM::WideDisplay() {
    WaveCfg.WaveWide = -1;
    if (activating_ || Screen.ws != 1) return;
    platform::CurrentPrompts().MsgBox("This option requires use of a wide-screen display.", platform::style::Exclamation,
                                      "Screen limitation");
    // Uses click and not setChecked, because the click runs the handler that sets WaveWide back to
    // 0.
    SSOption21->click();
}

void DiagramM::SSCommand6_Click() {
    WHATSUB("SSCommand6_Click");
    SSCommand6->setEnabled(false);
    SSCommand1->setEnabled(true);
    SSCommand4->setEnabled(true);
    Words.MSG = "from WaveDiagramMenu";
    const auto& was = snapshot_.wave;
    Waves.RecalcWaves = Flag(WaveCfg.WaveTopPress != was.WaveTopPress || WaveCfg.WaveAutoTop != was.WaveAutoTop);
    // The Custom View asks for a recalculation whatever was edited, and leaves the drawing to
    // others.
    if (Modes.CustomViewMode) Waves.RecalcWaves = -1;
    else RedrawWave();
    // Must be cleared before SSCommand1_Click. That call ends in SSCommand2_Click, which would put
    // the snapshot back over the applied settings if changed_ were still true.
    changed_ = false;
    if (Modes.CustomViewMode) SSCommand1_Click();
}

void DiagramM::SSCommand1_Click() {
    WHATSUB("SSCommand1_Click");
    RecordPosition();
    // Written before SSCommand2_Click closes the dialog. Outside the Custom View the tag is empty
    // and the configuration's file is meant.
    WaveConfigSave(PanelTag());
    SSCommand1->setEnabled(false);
    SSCommand4->setEnabled(false);
    tag_.clear();
    SSCommand2->setFocus();
    SSCommand2_Click();
}

void DiagramM::SSCommand4_Click() {
    WHATSUB("SSCommand4_Click");
    // Goes back to the values from the load, past any number of Apply clicks in between.
    RestoreWaveOptions(snapshot_);
    // DistanceUnit changes this field inside the snapshot itself, so it may name a later unit than
    // the one just restored. It has to match the restored range, or the next unit change would
    // convert from the wrong unit.
    snapshot_.ShownDistUnit_s = WaveCfg.WaveDistUnit_s;
    RedrawWave();
    // The restore touches only the settings, so the controls are filled again to agree with them.
    ShowWaveOptions();
    SSCommand4->setEnabled(false);
    SSCommand1->setEnabled(false);
    SSCommand6->setEnabled(false);
    // The clicked Undo button has just been disabled, so the focus moves to Close, which is still
    // usable.
    SSCommand2->setFocus();
}

void DiagramM::SSCommand2_Click() {
    WHATSUB("SSCommand2_Click");
    // Edits since the last Apply are given up, and so is what was applied: the settings go back
    // to those the dialog was loaded with. The diagram is not drawn again.
    if (changed_) RestoreWaveOptions(snapshot_);
    RecordPosition();
    tag_.clear();
    hide();
    Unload();
}

void DiagramM::SSCommand3_Click() {
    // The help topic follows the order of the addTab calls, as does the tab number stored on
    // unload. A tab put in between would shift both. An index other than 0 or 1 opens the decay
    // topic.
    const int tab = SSTab1->currentIndex();
    ShowHelp(tab == 0 ? kFormatHelp : tab == 1 ? kDataHelp : kDecayHelp);
}

void RegisterWaveOptions() { platform::Forms::Register<DiagramM>(kWaveOptionsForm); }

}  // namespace velt
