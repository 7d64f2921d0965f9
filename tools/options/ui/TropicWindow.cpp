/*
 * Shows the current tropical and comfort indices on five tabs and lets the user adjust four
 * display weights and the temperature unit. Form_Load copies weights and results into labels, and
 * those labels then serve as the working copy that Spin changes. "Save Changes" sets saving_ and
 * unloads; Form_Unload writes weights and unit back only under that flag, while the window
 * position is stored at each close. FileCmd.OptionsChanged carries the news of a change to the
 * code that opened a window, with -1 for changed. The order of the tabs matters, since TabRules
 * and FileCmd.OptionsTab address them by number.
 */
#include "tools/options/ui/TropicWindow.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DisplayOptions.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/Transforms.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "output/listings/ui/ListVelt.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"

namespace velt {

namespace {

constexpr int kTwipsPerPixel = 15;
// A degree sign as a single byte, not UTF-8. Texts built with it must go through
// platform::ToQString and not straight into a QString.
constexpr const char* kDegree = "\xB0";

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Maps a weight's index to its place in DisplayOpts. It returns a reference, so LoadWeights reads
// and Form_Unload writes through the same mapping and the two cannot drift apart. Any index other
// than 0 to 3 gives the flooding weight.
int16_t& WeightGlobal(int k) {
    DisplayOptionsFile& d = DisplayOpts;
    switch (k) {
        case 0: return d.TropicTornadoWt(0);
        case 1: return d.TropicTornadoWt(1);
        case 2: return d.TropicSpoutWt(0);
        case 3: return d.TropicSpoutWt(1);
        default: return d.TropicFloodWt(0);
    }
}

}  // namespace

TropicOptions::TropicOptions() : platform::Form("TropicOptions") {
    setWindowTitle(" Tropical Weather Configuration Options");
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    // The labels are made before the tabs because the table below refers to them by index; each is
    // moved to its page when its row is built.
    for (QLabel*& v : Value) v = new QLabel(area);
    for (QLabel*& w : Weight) w = new QLabel(area);

    struct Line {
        int value;   // -1: none
        const char* unit;
        int weight;  // -1: none; 4 shown only
        const char* name;
        const char* description;
        int topic;
    };
    struct Tab {
        const char* title;
        const char* header;
        std::vector<Line> lines;
    };
    // The first three tabs as data. In the last flooding row -1, -1 and topic 0 leave out the
    // value, the weight and the Info button, so just its texts appear.
    const Tab tabs[3] = {
        {"Tropical Storm Tornado", "Current Value       Weight          Parameter                                     Dependencies",
         {{0, "%", 0, "Tornado~TC", "VELT Program's  Tropical Cyclone induced Tornado potential.", 3412},
          {1, "", 1, "TCTP~UNC", "Tropical Cyclone Tornado Parameter from Univ. of N.C. at Charlotte.", 3422}}},
        {"Water Spout", "Current Value      Weight       Parameter",
         {{2, "", 2, "Waterspout 1", "Waterspout index developed at NOAA/NWS, Charleston, SC.", 3197},
          {3, "%", 3, "Waterspout 3", "Waterspout probability developed at NOAA/NWS, Key West, FL.", 3199}}},
        {"Flooding", "Current Value            Parameter                                     Dependencies",
         {{4, "%", 4, "Flooding", "VELT Program's  Flash Flood & Flooding potential index.", 3402},
          {-1, "kts", -1, "Surface Wind Speed", "No other flooding index parameters are currently available.", 0}}},
    };
    for (const Tab& t : tabs) {
        auto* page = new QWidget(SSTab1);
        auto* grid = new QGridLayout(page);
        grid->addWidget(new QLabel(t.header, page), 0, 0, 1, 8);
        int line = 1;
        for (const Line& l : t.lines) {
            if (l.value >= 0) {
                Value[l.value]->setParent(page);
                grid->addWidget(Value[l.value], line, 0);
            }
            grid->addWidget(new QLabel(l.unit, page), line, 1);
            if (l.weight >= 0) {
                Weight[l.weight]->setParent(page);
                grid->addWidget(Weight[l.weight], line, 2);
            }
            // Weight 4 passes the test above and gets a label, but no buttons, which keeps Spin to
            // indices 0 to 3.
            if (l.weight >= 0 && l.weight < 4) {
                // Copied so that the lambdas hold the number itself; l belongs to a local table
                // that is gone when a button is clicked.
                const int k = l.weight;
                // The converted name lives until the end of this statement, which is enough
                // because setObjectName makes its own QString from it.
                auto* up = Button(QString("SpinUp%1").arg(k).toUtf8().constData(), "+", page);
                auto* down = Button(QString("SpinDown%1").arg(k).toUtf8().constData(), "-", page);
                connect(up, &QPushButton::clicked, this, [this, k] { Spin(k, 1); });
                connect(down, &QPushButton::clicked, this, [this, k] { Spin(k, -1); });
                grid->addWidget(up, line, 3);
                grid->addWidget(down, line, 4);
            }
            grid->addWidget(new QLabel(l.name, page), line, 5);
            grid->addWidget(new QLabel(l.description, page), line, 6);
            if (l.topic) {
                auto* info = new QPushButton("Info", page);
                const int topic = l.topic;
                connect(info, &QPushButton::clicked, this, [topic] { ShowHelp(static_cast<int16_t>(topic)); });
                grid->addWidget(info, line, 7);
            }
            ++line;
        }
        SSTab1->addTab(page, t.title);
    }
    auto* storms = new QWidget(SSTab1);
    auto* stormColumn = new QVBoxLayout(storms);
    auto* rpm = new QHBoxLayout();
    Value[5]->setParent(storms);
    rpm->addWidget(Value[5]);
    rpm->addWidget(new QLabel("%       VELT Parameter Metric  (RPM)", storms));
    stormColumn->addLayout(rpm);
    SSCommand10[0] = Button("SSCommand10_0", "Severe Weather Parameter Summary Table", storms);
    SSCommand10[1] = Button("SSCommand10_1", "Severe Weather Parameter Configuration Table", storms);
    SSCommand2 = Button("SSCommand2", "RPM Description", storms);
    for (QPushButton* b : {SSCommand10[0], SSCommand10[1], SSCommand2}) stormColumn->addWidget(b);
    SSTab1->addTab(storms, "Thunderstorn Category");
    auto* comfort = new QWidget(SSTab1);
    auto* comfortGrid = new QGridLayout(comfort);
    comfortGrid->addWidget(new QLabel("Current Value                         Parameter                                 "
                                      "Dependencies         ",
                                      comfort),
                           0, 0, 1, 3);
    THI = new QLabel(comfort);
    WindChill = new QLabel(comfort);
    comfortGrid->addWidget(THI, 1, 0);
    comfortGrid->addWidget(new QLabel("Heat Stress Index", comfort), 1, 1);
    comfortGrid->addWidget(new QLabel("Surface Temperature and Humidity", comfort), 1, 2);
    comfortGrid->addWidget(WindChill, 2, 0);
    comfortGrid->addWidget(new QLabel("Wind Chill Index", comfort), 2, 1);
    comfortGrid->addWidget(new QLabel("Surface Temperture and Wind Speed", comfort), 2, 2);
    // Added last, this tab gets index 4, the one for which TabRules shows the units frame. A tab
    // inserted before it would shift that number and the meaning of OptionsTab.
    SSTab1->addTab(comfort, "Comfort Index");
    column->addWidget(SSTab1);

    // The units frame stands below the tabs, indented, in the window's own column: the window
    // takes room for it while the tab rule shows it, and its caption and buttons get the room
    // they ask for.
    Frame1 = new QGroupBox("Temperature Units", area);
    Frame1->setObjectName("Frame1");
    Frame1->setFlat(true);
    // Without a border the caption keeps its own line above the option buttons.
    Frame1->setStyleSheet(
        "QGroupBox#Frame1 { border: none; margin-top: 2.5ex; }"
        "QGroupBox#Frame1::title { subcontrol-origin: margin; subcontrol-position: top left; left: 0px; }");
    auto* units = new QHBoxLayout(Frame1);
    Option1 = new QRadioButton(Frame1);
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton(Frame1);
    Option2->setObjectName("Option2");
    units->addWidget(Option1);
    units->addWidget(Option2);
    Frame1->hide();
    auto* unitsRow = new QHBoxLayout();
    // An indent of 600 / 15 = 40 pixels.
    unitsRow->addSpacing(600 / kTwipsPerPixel);
    unitsRow->addWidget(Frame1);
    unitsRow->addStretch(1);
    column->addLayout(unitsRow);

    auto* buttons = new QHBoxLayout();
    SSCommand4 = Button("SSCommand4", "Reset Default Parameter Weight Factors", area);
    SSCommand5 = Button("SSCommand5", "Save Changes", area);
    SSCommand9 = Button("SSCommand9", "Help", area);
    SSCommand12 = Button("SSCommand12", "Video", area);
    for (QPushButton* b : {SSCommand4, SSCommand5, SSCommand9, SSCommand12}) buttons->addWidget(b);
    column->addLayout(buttons);
    setCentralWidget(area);

    for (QRadioButton* o : {Option1, Option2})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            // A switch of unit toggles both buttons, one off and one on; reacting to the one going
            // on refreshes the values once.
            if (on) ShowComfortUnits();
        });
    // Connected after the tabs and buttons exist: adding the first tab already emits
    // currentChanged, and TabRules would then use SSCommand4 before it was created.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { TabRules(tab); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] {
        // The request travels in Words.MSG, so it has to be set before GetSounding is called.
        // LoadWeights then shows what DisplayOpts holds afterwards.
        Words.MSG = "TropicalDefaults";
        GetSounding();
        LoadWeights();
        edited_ = true;
    });
    connect(SSCommand5, &QPushButton::clicked, this, [this] {
        // Must come before Unload, because Form_Unload reads it to decide whether the edits are
        // kept.
        saving_ = true;
        Unload(platform::unloadmode::FormCode);
    });
    connect(SSCommand10[0], &QPushButton::clicked, this, [this] { SSCommand10_Click(0); });
    connect(SSCommand10[1], &QPushButton::clicked, this, [this] { SSCommand10_Click(1); });
    connect(SSCommand2, &QPushButton::clicked, this, [] { ShowHelp(3345); });
    connect(SSCommand9, &QPushButton::clicked, this, [] { ShowHelp(757); });
    connect(SSCommand12, &QPushButton::clicked, this, [] {
        platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + "TropicalDiagram.mp4");
    });
}

void TropicOptions::Form_Load() {
    WHATFORM("TropicOptions");
    const DisplayOptionsFile& d = DisplayOpts;
    // A stored position of 0, 0 counts as none, and the window goes to pixel 133, 66 instead.
    if (d.TropicLeft == 0 && d.TropicTop == 0)
        move(2000 / kTwipsPerPixel, 1000 / kTwipsPerPixel);
    else
        move(d.TropicLeft / kTwipsPerPixel, d.TropicTop / kTwipsPerPixel);
    // Cleared at load so that -1 after closing comes from this visit and not an earlier one.
    FileCmd.OptionsChanged = 0;
    edited_ = saving_ = false;
    LoadWeights();
    // OptionsTab counts from 1 and the tab widget from 0. Values out of range are pulled in: 0
    // opens the first tab and 9 the last.
    const int tab = std::clamp<int>(FileCmd.OptionsTab - 1, 0, 4);
    SSTab1->setCurrentIndex(tab);
    // Called directly because setCurrentIndex emits nothing when the tab is already the current
    // one.
    TabRules(tab);
    Option1->setText(platform::ToQString(std::string(kDegree) + "C"));
    Option2->setText(platform::ToQString(std::string(kDegree) + "F"));
    (d.TropicUnit != "C" ? Option2 : Option1)->setChecked(true);
    // Called directly for the same reason: setChecked on a button that is already checked emits no
    // toggled signal.
    ShowComfortUnits();
    // A window stored above the screen's top edge is brought back down so that its title bar can
    // be reached; the horizontal position is kept.
    if (y() < 0) move(x(), 1);
}

void TropicOptions::LoadWeights() {
    // vb::Str puts a space in front of a number that is not negative, so 5 comes out as " 5" and
    // needs the trim.
    for (int k = 0; k < 5; ++k) Weight[k]->setText(platform::ToQString(vb::Trim(vb::Str(WeightGlobal(k)))));
    const AnalysisResults& a = Analysis;
    // The order must match the indices of Value used when the tabs were built; the last entry is
    // the one on the thunderstorm tab.
    const int16_t values[6] = {a.TornadoTC, a.TCTP, a.WSpout1, a.WSpout3, a.FloodIdx, a.VPM};
    for (int k = 0; k < 6; ++k) Value[k]->setText(platform::ToQString(vb::Format(values[k], "0")));
}

void TropicOptions::ShowComfortUnits() {
    const bool f = Option2->isChecked();
    const std::string unit = std::string(" ") + kDegree + (f ? "F" : "C");
    auto one = [&](float c) {
        // -999 marks a missing value and is tested before any conversion, which would hide it. It
        // shows as "--" without a unit, while 21.6 with C chosen shows as "22 °C".
        return c == -999 ? std::string("--") : vb::Trim(vb::Format(f ? TempCF(c) : c, "##0")) + unit;
    };
    THI->setText(platform::ToQString(one(Analysis.THI)));
    WindChill->setText(platform::ToQString(one(Analysis.WindChill)));
    edited_ = true;
}

void TropicOptions::TabRules(int tab) {
    Frame1->hide();
    // The reset button concerns the weights and is hidden on the comfort tab, where the units
    // frame takes over.
    SSCommand4->setVisible(tab <= 3);
    if (tab == 4) {
        Frame1->show();
        Frame1->raise();
    }
}

// Works on the label's text, not on DisplayOpts, so a step can still be dropped by closing without
// saving. With 9 shown, a step of 1 gives 10, which is refused and leaves the label at 9.
void TropicOptions::Spin(int weight, int step) {
    QLabel* label = Weight[static_cast<std::size_t>(weight)];
    const int value = vb::CInt(vb::Val(platform::FromQString(label->text()))) + step;
    edited_ = true;
    if (value < 0 || value > 9) {
        platform::CurrentServices().PlaySound(Paths.DriveP + "thump.wav", true);
        return;
    }
    label->setText(QString::number(value));
}

void TropicOptions::SSCommand10_Click(int index) {
    if (index == 0) {
        ShowListVeltOnSevere();
        return;
    }
    // Cleared first so that the test after the call sees only what the severe table's window
    // reports. That test relies on the call returning after its window has closed.
    FileCmd.OptionsChanged = 0;
    // The opener may not be installed; calling an empty one would fail, so the user gets a message
    // instead.
    if (!ToolWindows.Severe) {
        NotInThisVersion("The Severe Weather Parameter Configuration Table");
        return;
    }
    ToolWindows.Severe();
    if (FileCmd.OptionsChanged == -1) {
        // Used up here, since the redraw follows at once; this window sets the flag again itself
        // if its own changes are saved.
        FileCmd.OptionsChanged = 0;
        Grapher(false);
        BossPlot();
    }
}

void TropicOptions::Form_Unload(int& /*Cancel*/) {
    DisplayOptionsFile& d = DisplayOpts;
    // Converted back to twips, the unit Form_Load divides: pixel 133 is stored as 1995 and read
    // back as 133.
    d.TropicLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
    d.TropicTop = static_cast<int16_t>(y() * kTwipsPerPixel);
    if (saving_) {
        // The label texts are turned back into numbers here, the one place where the spun weights
        // reach DisplayOpts.
        for (int k = 0; k < 5; ++k)
            WeightGlobal(k) = static_cast<int16_t>(vb::CInt(vb::Val(platform::FromQString(Weight[k]->text()))));
        d.TropicUnit = Option1->isChecked() ? "C" : "F";
        if (edited_) FileCmd.OptionsChanged = -1;
    }
    // Runs with or without saving_, because the window position has changed in DisplayOpts either
    // way.
    SaveSounding();
}

// Esc closes without setting saving_, so the weights and unit shown in the window are not copied
// back.
void TropicOptions::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

void RegisterTropicWindow() {
    platform::Forms::Register<TropicOptions>("TropicOptions");
    CommandWindows.Dialogs["TropicOptions"] = [] { platform::Forms::Show("TropicOptions", true); };
}

}  // namespace velt
