/*
 * Builds the options dialog of a meteogram panel and runs it for its opener. The constructor makes
 * the controls and files them by name in controls_, MeteoLoadOptions fills them from XMeteo, XOpts
 * and MeteoOptions, and the slots then write the user's choices straight back and enable Apply.
 * filling_ is on during the fill, so that the signals it raises are not taken for edits. The
 * opener installed at the end reads the panel's options, shows the window and stores them if Apply
 * left -1 in MeteoWin.OptionsChanged. The panel's projection flag travels beside the options in
 * PanelProjectionFlag.
 */
#include "tools/diagram/ui/MeteogramWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/diagram/MeteogramOptionRules.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;

// Window positions are stored in twips, 15 to the pixel: a top of 200 pixels is stored as 3000 and
// comes back as 200.
constexpr int kTwipsPerPixel = 15;
constexpr const char* kForm = "DiagramMeteo";
// Indexed like the three Scale Mode buttons: the button's number picks the word that is stored,
// and MeteoLoadOptions finds the button again by comparing words. A new mode needs its word and
// its caption at the same position.
constexpr const char* kScaleModes[] = {"Stack", "Consolidate", "Only2"};

// The projection flag of the panel being configured, while the window is open for it.
bool PanelProjectionFlag = false;

bool DistanceSection() { return Section.Method == "DISTANCE"; }

// A negative index means a control outside a numbered group and gives the bare name; otherwise the
// index follows in parentheses, so "SSOption5" with 2 becomes "SSOption5(2)". A control is found
// only with the name and index it was added with.
std::string Key(const std::string& name, int index) {
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

}  // namespace

// Hands the same pointer back, so that a widget can be created, filed and placed in one
// expression. The map does not own the widget; its Qt parent does. A second control with the same
// key would take the first one's place in the map, so the keys must differ.
template <class T>
T* DiagramMeteo::Add(T* w, const std::string& name, int index) {
    const std::string k = Key(name, index);
    w->setObjectName(QString::fromStdString(k));
    controls_[k] = w;
    return w;
}

// Gives null for a key that was never added. Several callers use the result without a test, so a
// control renamed in a Build method must be renamed wherever it is looked up.
QWidget* DiagramMeteo::Control(const std::string& name, int index) const {
    auto it = controls_.find(Key(name, index));
    return it == controls_.end() ? nullptr : it->second;
}

// Setting a button to the state it already has raises no toggled signal, so a caller that needs
// the slot's side effects cannot rely on this call alone. A control that is missing or is no
// button is passed over.
void DiagramMeteo::Check(const std::string& name, int index, bool on) {
    if (auto* b = qobject_cast<QAbstractButton*>(Control(name, index))) b->setChecked(on);
}

DiagramMeteo::DiagramMeteo() : platform::Form(kForm) {
    setWindowTitle("Meteogram Options . . .");
    auto* client = new QWidget(this);
    auto* v = new QVBoxLayout(client);
    SSTab1 = Add(new QTabWidget(client), "SSTab1");
    // The order of the tabs counts: Help picks its topic by tab number, and MeteoOptionsTab
    // remembers the last visit as a number.
    for (const char* caption : {"Format", "DTG", "Projection"}) {
        auto* page = new QWidget;
        SSTab1->addTab(page, caption);
    }
    BuildFormatTab(SSTab1->widget(0));
    BuildDTGTab(SSTab1->widget(1));
    BuildProjectionTab(SSTab1->widget(2));
    v->addWidget(SSTab1);
    auto* buttons = new QHBoxLayout;
    auto* apply = Add(new QPushButton("Apply", client), "cmdApply");
    auto* close = Add(new QPushButton("Close", client), "SSCommand2");
    auto* help = Add(new QPushButton("Help", client), "SSCommand3");
    help->setToolTip("Diagram Options Help");
    for (QPushButton* b : {apply, close, help}) buttons->addWidget(b);
    v->addLayout(buttons);
    SetClientArea(client);
    connect(apply, &QPushButton::clicked, this, [this] { Apply(); });
    connect(close, &QPushButton::clicked, this, [this] { CloseWindow(); });
    connect(help, &QPushButton::clicked, this, [this] { Help(); });
}

void DiagramMeteo::BuildFormatTab(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* frame = Add(new QGroupBox("Scale Mode", page), "Frame1");
    auto* fv = new QVBoxLayout(frame);
    constexpr const char* kCaptions[] = {" Stack right margin scales for any units.",
                                         " Consolidate right margin scale for like units.",
                                         " Separate scales using left and right margins."};
    for (int i = 0; i < 3; ++i) {
        auto* o = Add(new QRadioButton(kCaptions[i], frame), "SSOption5", i);
        fv->addWidget(o);
        // A new choice raises toggled twice, off for the old button and on for the new one; the
        // test of the state keeps it to one write.
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || filling_) return;
            XMeteo.MeteoScaleMode_s = kScaleModes[i];
            MeteoChanged();
        });
    }
    v->addWidget(frame);
    auto* grid = Add(new QCheckBox(" Draw horizontal lines to reflect y-axis grid.", page), "SSCheck3", 0);
    // The caption's spelling is the one the program has always shown.
    auto* data = Add(new QCheckBox(" Draw veritcal lines to identify data locations.", page), "SSCheck3", 1);
    v->addWidget(grid);
    v->addWidget(data);
    v->addStretch();
    connect(grid, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) return;
        // On is stored as -1 and off as 0; the fill takes any value other than 0 as on.
        XMeteo.MeteoGridLines = on ? -1 : 0;
        MeteoChanged();
    });
    connect(data, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) return;
        MeteoOptions.DataLines = on;
        MeteoChanged();
    });
}

void DiagramMeteo::BuildDTGTab(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    // A distance section: station and distance labels.
    auto* axes = Add(new QGroupBox("X-axes", page), "SSFrame2");
    auto* ah = new QHBoxLayout(axes);
    auto* labels = Add(new QGroupBox("Labels", axes), "Frame5");
    auto* lv = new QVBoxLayout(labels);
    struct Opt {
        const char* name;
        const char* caption;
        const char* tip;
    };
    constexpr Opt kLabels[] = {{"SSOption27", " none", "no label"},
                               {"LabelOpt1", " FileName", "Computer file name"},
                               {"LabelOpt2", " WMO", "WMO number"},
                               {"LabelOpt3", " ICAO", "ICAO identifier"}};
    for (int i = 0; i < 4; ++i) {
        auto* o = Add(new QRadioButton(kLabels[i].caption, labels), kLabels[i].name);
        o->setToolTip(kLabels[i].tip);
        lv->addWidget(o);
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || filling_) return;
            // The button's position is the stored number: 0 none, 1 file name, 2 WMO, 3 ICAO.
            MeteoOptions.LabelOption = static_cast<int16_t>(i);
            MeteoChanged();
        });
    }
    auto* dist = Add(new QGroupBox("Distances", axes), "Frame6");
    auto* dv = new QVBoxLayout(dist);
    constexpr Opt kDistances[] = {{"DistOpt0", " none", "No distance labels"},
                                  {"DistOpt1", " nm", "Nautical Miles"},
                                  {"DistOpt2", " km", "Kilometers"},
                                  {"DistOpt3", " mi", "Statue Miles"}};
    for (int i = 0; i < 4; ++i) {
        auto* o = Add(new QRadioButton(kDistances[i].caption, dist), kDistances[i].name);
        o->setToolTip(kDistances[i].tip);
        dv->addWidget(o);
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || filling_) return;
            XOpts.DistType = static_cast<int16_t>(i);
            MeteoChanged();
        });
    }
    ah->addWidget(labels);
    ah->addWidget(dist);
    v->addWidget(axes);

    // A time-series: the date-time group labels.
    auto* dtg = Add(new QGroupBox("Date/Time Group (DTG) Labels for X-Axis", page), "Frame19");
    auto* gv = new QVBoxLayout(dtg);
    constexpr Opt kTimes[] = {{"", " None", "no labels"},
                              {"", " Use generic time notation ", "Generic values"},
                              {"", " Apply DTG notation as defined below . . .", "Required for Projection analyses"}};
    for (int i = 0; i < 3; ++i) {
        auto* o = Add(new QRadioButton(kTimes[i].caption, dtg), "SSOption1", i);
        o->setToolTip(kTimes[i].tip);
        gv->addWidget(o);
        // filling_ is not tested here, because TimeLabelsClick tests it itself and must set the
        // enabled state during the fill as well.
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) TimeLabelsClick(i);
        });
    }
    auto* combo = Add(new QComboBox(dtg), "Combo3");
    combo->setToolTip("A dash (-) or slash (/) can be used between the DATE values");
    gv->addWidget(combo);
    constexpr const char* kNotes[] = {
        ("In order for this function to work, the DTG data must be located in the sourding's Information text.  "
         "There are 2 requirements for the DTG data:"),
        "1.  The DTG data must be preceeded by the colon character (:) and a blank space.  Two examples:",
        "2.  Select the DTG format that defines your data, where N = minutes and HH = 24-hour format.",
        "DTG: 2010-05-15 22:45:00", "Date/Time: 1999-11-05 06:30:10"};
    for (int i = 0; i < 5; ++i) {
        auto* l = Add(new QLabel(kNotes[i], dtg), "Label" + std::to_string(9 + i));
        l->setWordWrap(true);
        gv->addWidget(l);
    }
    // Emptying and refilling the list in MeteoLoadOptions moves the current index and raises this
    // signal; without the filling_ test the stored format would be overwritten by the first
    // layout. An index of -1 means that nothing is selected.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int i) {
        if (filling_ || i < 0) return;
        MeteoOptions.DTGFormat = platform::FromQString(combo->itemText(i));
        MeteoChanged();
    });
    v->addWidget(dtg);
    v->addStretch();
}

void DiagramMeteo::BuildProjectionTab(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* on = Add(new QCheckBox(" Display trend analysis projections.", page), "SSCheck1");
    v->addWidget(on);
    v->addWidget(Add(new QLabel("Only used for Time-Series diagrams.", page), "Label1"));
    // This listens to clicked and not to toggled, because setChecked does not raise clicked.
    // Neither the fill nor the Check call inside ProjectionClick, which may take the tick back,
    // can therefore start the rules again.
    connect(on, &QCheckBox::clicked, this, [this](bool checked) { ProjectionClick(checked); });

    // A scroll bar with the label that shows its value.
    auto scroll = [this](QWidget* parent, const std::string& name, const std::string& label, int lo, int hi,
                         QGridLayout* g, int row, int16_t& value) {
        auto* s = Add(new QScrollBar(Qt::Horizontal, parent), name);
        s->setRange(lo, hi);
        s->setSingleStep(1);
        s->setPageStep(1);
        auto* l = Add(new QLabel(parent), label);
        g->addWidget(s, row, 1);
        g->addWidget(l, row, 2);
        // The slot holds value by reference and writes the option itself long after this lambda
        // has returned. The argument must therefore outlive the window, as the members of
        // MeteoOptions do; a local variable would not.
        connect(s, &QScrollBar::valueChanged, this, [this, l, &value](int n) {
            // The label follows the bar during the fill too, so it is set before the filling_
            // test.
            l->setText(QString::number(n));
            if (filling_) return;
            value = static_cast<int16_t>(n);
            MeteoChanged();
        });
        return s;
    };

    auto* frame = Add(new QGroupBox("Projection Frame", page), "Frame2", 0);
    auto* g = new QGridLayout(frame);
    scroll(frame, "VScroll1", "Label5", 1, 3, g, 0, MeteoOptions.ProjectionHours);
    g->addWidget(Add(new QLabel(" hour display", frame), "Label7", 21), 0, 3);
    auto* prop = Add(new QCheckBox(" Proportional view.", frame), "SSCheck2");
    g->addWidget(prop, 1, 0, 1, 4);
    // ProportionalEnable stands outside the test, since the percentage controls must match the box
    // during the fill too. It reads the option, which agrees with the box in both cases.
    connect(prop, &QCheckBox::toggled, this, [this](bool checked) {
        if (!filling_) {
            MeteoOptions.ProjectionByHours = checked;
            MeteoChanged();
        }
        ProportionalEnable();
    });
    g->addWidget(Add(new QLabel(" Adjust projection frame to", frame), "Label7", 1), 2, 0);
    scroll(frame, "VScroll2", "Label2", 5, 90, g, 2, MeteoOptions.ProjectionPercent);
    g->addWidget(Add(new QLabel("% of diagram.", frame), "Label7", 0), 2, 3);
    v->addWidget(frame);

    auto* method = Add(new QGroupBox("Projection Method", page), "Frame2", 1);
    auto* mv = new QVBoxLayout(method);
    constexpr const char* kMethods[][2] = {
        {" Linear", "most conservative"}, {" Parabolic", "reflects change"}, {" Polynomial", "variable resutls"}};
    for (int i = 0; i < 3; ++i) {
        auto* o = Add(new QRadioButton(kMethods[i][0], method), "SSOption2", i);
        o->setToolTip(kMethods[i][1]);
        mv->addWidget(o);
        connect(o, &QRadioButton::toggled, this, [this, i](bool checked) {
            if (!checked || filling_) return;
            // Stored as a degree, one above the button's number: linear 1, parabolic 2, polynomial
            // 3.
            MeteoOptions.ProjectionDegree = static_cast<int16_t>(i + 1);
            MeteoChanged();
        });
    }
    v->addWidget(method);
    auto* damp = Add(new QCheckBox(" Dampen projection values with time.", page), "SSCheck4");
    damp->setToolTip("Helps reduce extreme values");
    v->addWidget(damp);
    connect(damp, &QCheckBox::toggled, this, [this](bool checked) {
        if (filling_) return;
        MeteoOptions.ProjectionDamping = checked;
        MeteoChanged();
    });
    auto* look = Add(new QGroupBox(page), "Frame4");
    auto* lg = new QGridLayout(look);
    lg->addWidget(Add(new QLabel(" Analysis lookback period:", look), "Label7", 2), 0, 0);
    scroll(look, "VScroll3", "Label3", 10, 90, lg, 0, MeteoOptions.LookbackMinutes);
    lg->addWidget(Add(new QLabel(" minutes.", look), "Label7", 3), 0, 3);
    v->addWidget(look);
    v->addStretch();
}

// The slots have already stored the new value when they call this; it just lets the user report
// the change with Apply.
void DiagramMeteo::MeteoChanged() {
    if (auto* b = Control("cmdApply")) b->setEnabled(true);
}

// Turns one choice of three into two flags: 0 sets DTGLabelMode, 1 leaves both false, 2 sets
// DTGInfoLabels. MeteoLoadOptions turns them back and tests DTGInfoLabels first, so that one wins
// if both are stored as true. The second half runs during the fill as well and reads the flag, not
// the index; the format list and the five notes are usable only with choice 2.
void DiagramMeteo::TimeLabelsClick(int index) {
    if (!filling_) {
        MeteoOptions.DTGLabelMode = index == 0;
        MeteoOptions.DTGInfoLabels = index == 2;
        MeteoChanged();
    }
    const bool dtg = MeteoOptions.DTGInfoLabels;
    Control("Combo3")->setEnabled(dtg);
    for (int i = 9; i <= 13; ++i) Control("Label" + std::to_string(i))->setEnabled(dtg);
}

// ProjectionCheck decides from the click, the present options and the kind of diagram, and this
// method carries out its answer. The option, the panel's flag and the tick are set from the answer
// even after a refusal, so that the box does not keep a tick the rules turned down. Apply is
// enabled only when nothing was refused.
void DiagramMeteo::ProjectionClick(bool on) {
    const ProjectionChoice c = ProjectionCheck(on, MeteoOptions.ProjectionOn, MeteoOptions.DTGInfoLabels,
                                               DistanceSection(), PanelProjectionFlag);
    auto& prompts = platform::CurrentPrompts();
    if (c.refusal == ProjectionChoice::NeedsDTGLabels)
        prompts.MsgBox("Use the DTG Tab to select the 3rd DTG option.", st::Information,
                       "The DTG Y-axis label system must be used.");
    else if (c.refusal == ProjectionChoice::NotTimeSeries)
        prompts.MsgBox("Projection analyses only apply to 'Time-Series' diagrams.", st::Information,
                       "Wrong diagram type");
    MeteoOptions.ProjectionOn = c.projectionOn;
    PanelProjectionFlag = c.panelProjection;
    Check("SSCheck1", -1, c.checkOn);
    if (c.refusal == ProjectionChoice::None) MeteoChanged();
}

// The percentage counts only while the proportional view is off, so the bar, its number and the
// two captions around it are greyed when it is on.
void DiagramMeteo::ProportionalEnable() {
    const bool manual = !MeteoOptions.ProjectionByHours;
    for (QWidget* w : {Control("VScroll2"), Control("Label2"), Control("Label7", 1), Control("Label7", 0)})
        w->setEnabled(manual);
}

// Reads the options into the controls with filling_ on from start to end, so that no slot stores a
// value or enables Apply. An early return added here would have to switch filling_ off again, or
// later edits would be ignored.
void DiagramMeteo::MeteoLoadOptions() {
    filling_ = true;
    const MeteogramOptions& o = MeteoOptions;
    // A stored word that matches none of the three shows as button 0, Stack; the word itself is
    // left as it is.
    int mode = 0;
    for (int i = 0; i < 3; ++i)
        if (XMeteo.MeteoScaleMode_s == kScaleModes[i]) mode = i;
    Check("SSOption5", mode, true);
    Check("SSCheck3", 0, XMeteo.MeteoGridLines != 0);
    Check("SSCheck3", 1, o.DataLines);

    // The DTG tab holds two frames and shows one of them: station and distance labels for a
    // distance section, date and time labels otherwise.
    const bool distance = DistanceSection();
    Control("SSFrame2")->setVisible(distance);
    Control("Frame19")->setVisible(!distance);
    auto* combo = qobject_cast<QComboBox*>(Control("Combo3"));
    combo->clear();
    for (const char* layout : kDTGLayouts) combo->addItem(layout);
    // A stored layout that is none of the four keeps its value until one is picked.
    combo->setCurrentIndex(DTGLayoutIndex(o.DTGFormat));
    if (distance) {
        constexpr const char* kLabels[] = {"SSOption27", "LabelOpt1", "LabelOpt2", "LabelOpt3"};
        // A number outside 0 to 2 selects the ICAO button, so a stored 3 and a stored 7 look the
        // same.
        Check(kLabels[o.LabelOption >= 0 && o.LabelOption <= 2 ? o.LabelOption : 3], -1, true);
        const int16_t d = XOpts.DistType;
        // Here a number out of range falls back to none instead: 5 selects DistOpt0.
        Check("DistOpt" + std::to_string(d >= 1 && d <= 3 ? d : 0), -1, true);
    }
    Check("SSOption1", o.DTGInfoLabels ? 2 : o.DTGLabelMode ? 0 : 1, true);
    // Called directly as well, because Check raises no signal when that button is already on, and
    // the format list would then keep its old enabled state.
    TimeLabelsClick(o.DTGInfoLabels ? 2 : o.DTGLabelMode ? 0 : 1);

    Check("SSCheck1", -1, o.ProjectionOn);
    // A stored value outside its scroll bar's range (a damaged or hand-edited file) is taken to
    // the nearest end, so that the window shows what the panel will use.
    auto scroll = [this](const char* bar, const char* label, int16_t& value) {
        auto* s = qobject_cast<QScrollBar*>(Control(bar));
        // setValue stops at the ends of the bar, and reading it back gives the corrected number:
        // with a range of 10 to 90, a stored lookback of 120 becomes 90. The label is set by hand
        // because valueChanged is not raised when the bar already stands at that value.
        s->setValue(value);
        value = static_cast<int16_t>(s->value());
        qobject_cast<QLabel*>(Control(label))->setText(QString::number(value));
    };
    scroll("VScroll1", "Label5", MeteoOptions.ProjectionHours);
    Check("SSCheck2", -1, o.ProjectionByHours);
    ProportionalEnable();
    scroll("VScroll2", "Label2", MeteoOptions.ProjectionPercent);
    scroll("VScroll3", "Label3", MeteoOptions.LookbackMinutes);
    // A degree outside 1 to 3 has no button, so the group is left alone; degree 2 selects button
    // 1, Parabolic.
    if (o.ProjectionDegree >= 1 && o.ProjectionDegree <= 3) Check("SSOption2", o.ProjectionDegree - 1, true);
    Check("SSCheck4", -1, o.ProjectionDamping);
    filling_ = false;
}

void DiagramMeteo::Form_Load() {
    Proc.WhatForm = kForm;
    MeteoLoadOptions();
    // A negative top would put the title bar above the screen. The 10 twips come out as pixel 0,
    // since 10 / 15 is cut to a whole number.
    if (MeteoOptions.MeteoDialogTop < 0) MeteoOptions.MeteoDialogTop = 10;
    move(MeteoOptions.MeteoDialogLeft / kTwipsPerPixel, MeteoOptions.MeteoDialogTop / kTwipsPerPixel);
    // Buttons are created enabled, so Apply is greyed here, once the fill is over, and waits for
    // the first edit.
    Control("cmdApply")->setEnabled(false);
}

void DiagramMeteo::Form_Activate() { update(); }

// The tab of the last visit comes back when the window shows, not at every activation (a
// message box of the window would take the user back there).
void DiagramMeteo::showEvent(QShowEvent* e) {
    platform::Form::showEvent(e);
    SSTab1->setCurrentIndex(MeteoWin.MeteoOptionsTab);
    update();
}

// Position and tab go to the shared state, where the next window finds them. Restoring the cursor
// takes back the wait cursor of Apply; with no override cursor set, the call does nothing.
void DiagramMeteo::Form_Unload(int& /*Cancel*/) {
    MeteoOptions.MeteoDialogTop = static_cast<int32_t>(y() * kTwipsPerPixel);
    MeteoOptions.MeteoDialogLeft = static_cast<int32_t>(x() * kTwipsPerPixel);
    MeteoWin.MeteoOptionsTab = static_cast<int16_t>(SSTab1->currentIndex());
    QApplication::restoreOverrideCursor();
}

// The report must be set before CloseWindow, because the opener reads it after the window has
// closed. The wait cursor set here stays until Form_Unload takes it back, so the two calls belong
// together.
void DiagramMeteo::Apply() {
    Control("cmdApply")->setEnabled(false);
    MeteoWin.OptionsChanged = -1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Control("SSCommand2")->setFocus();
    CloseWindow();
}

void DiagramMeteo::CloseWindow() {
    hide();
    Unload(platform::unloadmode::FormCode);
}

void DiagramMeteo::Help() {
    // One help topic for each tab, in tab order; 2505 serves when no tab is current.
    constexpr int16_t kTopics[] = {2506, 2507, 2508};
    const int tab = SSTab1->currentIndex();
    ShowHelp(tab >= 0 && tab < 3 ? kTopics[tab] : 2505);
}

void InstallMeteogramOptions() {
    platform::Forms::Register<DiagramMeteo>(kForm);
    MeteoOptionLinks.ShowPanelOptions = [](const std::string& panelTag, bool& panelProjection) {
        // The order matters. A window still loaded is dropped and the panel's options are read
        // before Show, because Form_Load fills the controls from what is in memory. OptionsChanged
        // is cleared so that a -1 left by an earlier panel is not taken for this one.
        platform::Forms::Unload(kForm);
        GetMGM(panelTag);
        PanelProjectionFlag = panelProjection;
        MeteoWin.OptionsChanged = 0;
        platform::Forms::Show(kForm, true);
        // The lines from here on need the window to be closed already, as they read its results.
        // The flag is handed back ahead of the test, so the caller gets it whether Apply was used
        // or not.
        panelProjection = PanelProjectionFlag;
        if (MeteoWin.OptionsChanged == 0) return false;
        SaveMGM(panelTag);
        return true;
    };
}

}  // namespace velt
