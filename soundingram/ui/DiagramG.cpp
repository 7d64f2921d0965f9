/*
 * Runs the soundingram options dialog, whose tabs let the user pick soundings, panels, scales,
 * units and data placement. Controls write into the shared settings Gram and Cfg as soon as they
 * are toggled, so Apply only triggers the redraw and Undo must copy old values back from a
 * snapshot. The constructor builds and connects the widgets; Form_Load then takes the snapshot and
 * lets FillControls set the controls from the settings, which fires the same handlers a click
 * does. Those handlers call one another through setChecked to keep choices compatible, so a change
 * in one may ripple through several.
 */
#include "soundingram/ui/DiagramG.h"

#include <QGridLayout>
#include <QTabBar>
#include <algorithm>
#include <QVBoxLayout>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/PlotLayers.h"
#include "mainwindow/HodoOptions.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/UpperLimit.h"
#include "soundingram/ui/SoundingramForm.h"

namespace velt {

namespace {

// Twips per pixel at 96 dpi. Saved positions and frame heights are in twips, so they are divided
// by 15 on the way to Qt and multiplied on the way back: 300 twips is 20 pixels.
constexpr double kTwips = 15;
// Indexed by tab number, so the order must follow the addTab calls in the constructor: Format,
// Panel 1 to 3, Data.
constexpr int kHelpTopics[] = {2250, 2260, 2270, 2275, 2280};
// Also indexed by tab number, but it ends at index 3, so code must stop before using the Data
// tab's index 4.
constexpr const char* kVideos[] = {"Soundingram.mp4", "SoundingramTab2.mp4", "SoundingramTab3.mp4", "SoundingramTab4.mp4"};
// One byte, the Latin-1 degree sign. It is not valid UTF-8 by itself, so captions using it go
// through Q instead of straight into a Qt string.
constexpr const char* kDegree = "\xB0";

QString Q(const std::string& s) { return platform::ToQString(s); }
// Settings flags hold -1 for on and 0 for off, as Visual Basic does. Some readers test for nonzero
// and others for exactly -1, so storing 1 would make GramAutoTop count as on in one place and off
// in another.
int16_t Flag(bool on) { return on ? int16_t{-1} : int16_t{0}; }
std::string Pressure() { return Pgm.PressureUnits_s; }

// Qt makes radio buttons with the same parent mutually exclusive, so the parent passed here also
// decides which buttons form one choice.
QRadioButton* Option(const std::string& caption, QWidget* parent, const std::string& name) {
    auto* b = new QRadioButton(Q(caption), parent);
    b->setObjectName(Q(name));
    return b;
}
QCheckBox* Check(const std::string& caption, QWidget* parent, const std::string& name) {
    auto* b = new QCheckBox(Q(caption), parent);
    b->setObjectName(Q(name));
    return b;
}

// Returns a reference into Gram, so callers can both read and assign the stored word. Side 0 is
// left and anything else is right; a panel number other than 1 or 2 lands on panel 3.
std::string& ScaleWord(int p, int side) {
    SoundingramSettings& g = Gram;
    if (p == 1) return side == 0 ? g.GramLeft1_s : g.GramRight1_s;
    if (p == 2) return side == 0 ? g.GramLeft2_s : g.GramRight2_s;
    return side == 0 ? g.GramLeft3_s : g.GramRight3_s;
}

}  // namespace

// Tab indexes follow from the order here: 0 Format, 1 to 3 the panels, 4 Data. PanelsChosen, the
// compare button, help and video rely on these numbers. Handlers connected while one page is built
// may touch widgets of a later page, so no control may be toggled before all pages exist.
DiagramG::DiagramG() : platform::Form(kGramOptionsName) {
    setWindowTitle("Soundingram Options . . .");
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    SSTab1 = new QTabWidget(client);
    SSTab1->setObjectName("SSTab1");
    SSTab1->addTab(BuildFormat(), "Format");
    for (int p = 1; p <= 3; ++p) SSTab1->addTab(BuildPanel(p), QString("Panel %1").arg(p));
    SSTab1->addTab(BuildData(), "Data");
    column->addWidget(SSTab1);
    auto* buttons = new QGridLayout();
    auto button = [&](QPushButton*& b, const char* caption, const char* name, int at) {
        b = new QPushButton(caption, client);
        b->setObjectName(name);
        buttons->addWidget(b, 0, at);
    };
    button(cmdApply, "Apply", "cmdApply", 0);
    button(cmdSave, "Save as Default", "cmdSave", 1);
    button(cmdUndo, "Undo", "cmdUndo", 2);
    button(cmdClose, "Close", "cmdClose", 3);
    button(cmdHelp, "Help", "cmdHelp", 4);
    button(cmdVideo, "Video", "cmdVideo", 5);
    cmdHelp->setToolTip("Diagram Options Help");
    cmdVideo->setToolTip("Diagram Options Help");
    column->addLayout(buttons);
    setCentralWidget(client);
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdVideo, &QPushButton::clicked, this, [this] { cmdVideo_Click(); });
    // The "Data" tab has no video.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { cmdVideo->setEnabled(tab < 4); });
}

// A radio button emits toggled when it goes off as well as on. The handlers therefore act on the
// "on" signal alone; otherwise one click would run CountChosen for the old mode as well as the new
// one.
QWidget* DiagramG::BuildFormat() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    fraCount = new QGroupBox(tab);
    fraCount->setObjectName("fraCount");
    auto* count = new QGridLayout(fraCount);
    optOne = Option(" One sounding", fraCount, "optOne");
    optTwo = Option(" Two soundings", fraCount, "optTwo");
    optThree = Option(" Three soundings", fraCount, "optThree");
    optFour = Option(" Four soundings", fraCount, "optFour");
    optScanner = Option(" Multi-sounding scanner", fraCount, "optScanner");
    optScanner->setToolTip("Plots all soundings found within one file.");
    count->addWidget(optOne, 0, 0);
    count->addWidget(optTwo, 1, 0);
    count->addWidget(optThree, 0, 1);
    count->addWidget(optFour, 1, 1);
    count->addWidget(optScanner, 2, 0, 1, 2);
    grid->addWidget(fraCount, 0, 0);
    auto* panels = new QGroupBox(tab);
    auto* pl = new QVBoxLayout(panels);
    // The empty first entry lets the panel number itself serve as the index, here and in
    // optPanels.
    const char* captions[] = {"", " 1-panel display ", " 2-panel display ", " 3-panel display "};
    for (int n = 1; n <= 3; ++n) {
        optPanels[n] = Option(captions[n], panels, "optPanel" + std::to_string(n));
        pl->addWidget(optPanels[n]);
        connect(optPanels[n], &QRadioButton::toggled, this, [this, n](bool on) {
            if (on) PanelsChosen(static_cast<int16_t>(n));
        });
    }
    grid->addWidget(panels, 0, 1);
    fraTwo = new QGroupBox(tab);
    fraTwo->setObjectName("fraTwo");
    auto* two = new QGridLayout(fraTwo);
    optVelt = Option(" Velt mode ", fraTwo, "optVelt");
    optData = Option(" Data mode ", fraTwo, "optData");
    const char* boxes[] = {"Velt #1", "Velt #2", "Data #1", "Data #2"};
    for (int i = 0; i < 4; ++i) {
        lblBoxes[i] = new QLabel(boxes[i], fraTwo);
        lblBoxes[i]->setObjectName(QString("lblBox%1").arg(i + 1));
        // Labels do not paint their own background by default; without this the white and gray set
        // by LayoutChosen would not show.
        lblBoxes[i]->setAutoFillBackground(true);
    }
    two->addWidget(optVelt, 0, 0);
    two->addWidget(lblBoxes[0], 0, 1);
    two->addWidget(lblBoxes[1], 0, 2);
    two->addWidget(new QLabel("Data from both soundings are plotted on both dispalys.  Up to 3 data items can be plotted.",
                              fraTwo),
                   1, 0, 1, 3);
    two->addWidget(optData, 2, 0);
    two->addWidget(lblBoxes[2], 2, 1);
    two->addWidget(lblBoxes[3], 2, 2);
    two->addWidget(new QLabel("Similar data from both soundings are plotted on one display.  See the 'Panel 2' tab for more "
                              "display options.",
                              fraTwo),
                   3, 0, 1, 3);
    chkIdentical = Check(" Identical scaling.", fraTwo, "chkIdentical");
    two->addWidget(chkIdentical, 4, 0, 1, 3);
    grid->addWidget(fraTwo, 1, 0, 1, 2);

    // The scanner is stored as -1 in GramSoundings, so tests for "more than one sounding" cannot
    // simply compare with 1 upwards.
    const std::pair<QRadioButton*, int16_t> counts[] = {{optOne, 1}, {optTwo, 2}, {optThree, 3}, {optFour, 4}, {optScanner, -1}};
    for (const auto& [b, mode] : counts)
        connect(b, &QRadioButton::toggled, this, [this, mode = mode](bool on) {
            if (on) CountChosen(mode);
        });
    connect(optVelt, &QRadioButton::toggled, this, [this](bool on) {
        if (on) LayoutChosen(2);
    });
    connect(optData, &QRadioButton::toggled, this, [this](bool on) {
        if (on) LayoutChosen(1);
    });
    connect(chkIdentical, &QCheckBox::toggled, this, [this](bool on) {
        Gram.GramIdentical = Flag(on);
        Changed();
    });
    return tab;
}

// Expects p from 1 to 3. Page 1 carries the working controls for height mode, grid and upper
// limit; pages 2 and 3 show them as plain labels, which the handlers must refresh whenever the
// values change.
QWidget* DiagramG::BuildPanel(int p) {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    auto* yaxes = new QGroupBox(" Y-axes", tab);
    auto* y = new QGridLayout(yaxes);
    const std::string k = std::to_string(p);
    if (p == 1) {
        fraHeight = new QGroupBox("Height Mode", yaxes);
        fraHeight->setObjectName("fraHeight");
        auto* h = new QVBoxLayout(fraHeight);
        optMSL = Option(" MSL", fraHeight, "optMSL");
        optAGL = Option(" AGL", fraHeight, "optAGL");
        h->addWidget(optMSL);
        h->addWidget(optAGL);
        y->addWidget(fraHeight, 0, 0);
        connect(optMSL, &QRadioButton::toggled, this, [this](bool on) {
            if (on) HeightChosen("MSL");
        });
        connect(optAGL, &QRadioButton::toggled, this, [this](bool on) {
            if (on) HeightChosen("AGL");
        });
    }
    for (int side = 0; side <= 1; ++side) {
        auto* frame = new QGroupBox(side == 0 ? "Left Scale" : "Right Scale", yaxes);
        auto* f = new QVBoxLayout(frame);
        // Panel 1's left list lacks "none", so that panel keeps a left scale. FillControls depends
        // on this and falls back to "ft" there, but to "none" elsewhere.
        std::vector<std::string> words = side == 0 ? std::vector<std::string>{"km", "ft", "mb"}
                                                   : std::vector<std::string>{"mb", "km", "ft", "none"};
        if (side == 0 && p > 1) words.push_back("none");
        for (const std::string& w : words) {
            QRadioButton* b = Option(" " + w, frame, std::string(side == 0 ? "optLeft" : "optRight") + k + "_" + w);
            if (w == "km") b->setToolTip("Kilometers");
            if (w == "ft") b->setToolTip("Feet (thousands)");
            if (w == "mb") b->setToolTip("Pressure units");
            if (w == "none") b->setToolTip("No scaling units");
            f->addWidget(b);
            // The key is the word stored in Gram, not the caption. FillControls may later show
            // another pressure unit on the "mb" button while the key and the stored word stay
            // "mb".
            optScale[p][side][w] = b;
            // The word is captured by copy because the words list is gone long before the button
            // is clicked.
            connect(b, &QRadioButton::toggled, this, [this, p, side, w](bool on) {
                if (on) ScaleChosen(p, side, w);
            });
        }
        if (p == 1 && side == 0) {
            chkGrid = Check(" Draw grid", frame, "chkGrid");
            chkGrid->setToolTip("Grey horizontal lines");
            f->addWidget(chkGrid);
            connect(chkGrid, &QCheckBox::toggled, this, [this](bool on) {
                Gram.GramHGrid = Flag(on);
                for (int t = 2; t <= 3; ++t)
                    lblGrids[t]->setText(Q("Grids displayed:  " + std::string(on ? "Yes" : "No")));
                Changed();
            });
        }
        y->addWidget(frame, 0, side + 1);
    }
    grid->addWidget(yaxes, 0, 0, 1, 2);
    if (p == 1) {
        auto* limit = new QGroupBox(tab);
        auto* l = new QGridLayout(limit);
        chkAuto = Check("  Automatically select upper limit.", limit, "chkAuto");
        chkAuto->setToolTip("Adjusts for highest pressure level");
        lblLimitValue = new QLabel(limit);
        lblLimitValue->setObjectName("lblLimitValue");
        cmdSpinUp = new QPushButton("^", limit);
        cmdSpinUp->setObjectName("cmdSpinUp");
        cmdSpinDown = new QPushButton("v", limit);
        cmdSpinDown->setObjectName("cmdSpinDown");
        for (QWidget* w : {static_cast<QWidget*>(cmdSpinUp), static_cast<QWidget*>(cmdSpinDown)})
            w->setToolTip("Select upper limit of cross-section diagram");
        lblLimit = new QLabel(" Upper Millibar Limit", limit);
        lblLimit->setObjectName("lblLimit");
        l->addWidget(chkAuto, 0, 0, 1, 3);
        l->addWidget(lblLimitValue, 1, 0);
        l->addWidget(cmdSpinUp, 1, 1);
        l->addWidget(cmdSpinDown, 1, 2);
        l->addWidget(lblLimit, 2, 0, 1, 3);
        grid->addWidget(limit, 1, 0);
        auto* xaxes = new QGroupBox(" X-axes", tab);
        auto* x = new QVBoxLayout(xaxes);
        chkVGrid = Check(" Draw vertical grid lines  --  only for the first parameter analyzed.", xaxes, "chkVGrid");
        x->addWidget(chkVGrid);
        grid->addWidget(xaxes, 1, 1);
        // Only the labels are grayed in automatic mode. The spin buttons stay usable, and pressing
        // one switches automatic off by unchecking this box.
        connect(chkAuto, &QCheckBox::toggled, this, [this](bool on) {
            Gram.GramAutoTop = Flag(on);
            lblLimitValue->setEnabled(!on);
            lblLimit->setEnabled(!on);
            LimitLines();
            Changed();
        });
        connect(cmdSpinUp, &QPushButton::clicked, this, [this] { SpinUp(); });
        connect(cmdSpinDown, &QPushButton::clicked, this, [this] { SpinDown(); });
        connect(chkVGrid, &QCheckBox::toggled, this, [this](bool on) {
            Gram.GramVGrid = Flag(on);
            Changed();
        });
    } else {
        // Placeholder text until FillControls runs. Entries 0 and 1 of these label arrays are not
        // filled, which is why the refresh loops run from 2 to 3.
        lblGrids[p] = new QLabel("Grids displayed:  ??", tab);
        lblGrids[p]->setObjectName(Q("lblGrids" + k));
        lblHeightMode[p] = new QLabel("Height Mode = ??", tab);
        lblHeightMode[p]->setObjectName(Q("lblHeightMode" + k));
        lblLimitLine[p] = new QLabel(tab);
        lblLimitLine[p]->setObjectName(Q("lblLimitLine" + k));
        grid->addWidget(lblGrids[p], 1, 0);
        grid->addWidget(lblHeightMode[p], 1, 1);
        grid->addWidget(lblLimitLine[p], 2, 0, 1, 2);
        if (p == 2) {
            fraDiff = new QGroupBox(" 2 Sounding display mode ", tab);
            fraDiff->setObjectName("fraDiff");
            auto* d = new QVBoxLayout(fraDiff);
            optCompare = Option(" Compare mode.  Plot data comparison profiles just like Panel 1.", fraDiff, "optCompare");
            optCompare->setToolTip("Default mode");
            optDifference = Option(" Difference mode.  Plot data differences of the Panel 1 profiles.", fraDiff, "optDifference");
            d->addWidget(optCompare);
            d->addWidget(optDifference);
            grid->addWidget(fraDiff, 3, 0, 1, 2);
            // Without the loading_ test, filling the controls would jump to the Panel 2 tab just
            // because compare mode is the stored setting.
            connect(optCompare, &QRadioButton::toggled, this, [this](bool on) {
                if (!on || loading_) return;
                Gram.GramDifference = 0;
                SSTab1->setCurrentIndex(2);
                SSTab1->tabBar()->setFocus();
                Changed();
            });
            connect(optDifference, &QRadioButton::toggled, this, [this](bool on) {
                if (!on || loading_) return;
                Gram.GramDifference = -1;
                Changed();
            });
        }
    }
    return tab;
}

// The temperature buttons get no caption here; FillControls adds the degree texts. The pair helper
// takes the member pointers by reference so that it can fill them while laying out the frame.
QWidget* DiagramG::BuildData() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    auto* places = new QGroupBox("  X-axes analyses grid locations ", tab);
    auto* pl = new QGridLayout(places);
    pl->addWidget(new QLabel("Analysis #1  --  This is always placed at the bottom. *", places), 0, 0, 1, 3);
    pl->addWidget(new QLabel("Analysis #2  --  Place at diagram", places), 1, 0);
    optBottom = Option("bottom", places, "optBottom");
    optTop = Option("top", places, "optTop");
    pl->addWidget(optBottom, 1, 1);
    pl->addWidget(optTop, 1, 2);
    lblAnalysis3 = new QLabel("Analysis #3  --  will be placed at the top/bottom.", places);
    lblAnalysis3->setObjectName("lblAnalysis3");
    pl->addWidget(lblAnalysis3, 2, 0, 1, 3);
    chkConsolidate = Check(" * Consolidate scales with similar data units.", places, "chkConsolidate");
    pl->addWidget(chkConsolidate, 3, 0, 1, 3);
    grid->addWidget(places, 0, 0, 1, 3);
    auto* wind = new QGroupBox(tab);
    auto* wl = new QHBoxLayout(wind);
    chkWind = Check(" Wind plots", wind, "chkWind");
    optKts = Option("kts", wind, "optKts");
    optMs = Option("m/s", wind, "optMs");
    wl->addWidget(chkWind);
    wl->addWidget(optKts);
    wl->addWidget(optMs);
    grid->addWidget(wind, 1, 0, 1, 3);
    auto pair = [&](const char* title, QRadioButton*& a, QRadioButton*& b, const char* na, const char* nb, const char* ta,
                    const char* tb, int at) {
        auto* f = new QGroupBox(title, tab);
        auto* l = new QVBoxLayout(f);
        a = Option("", f, na);
        b = Option("", f, nb);
        a->setToolTip(ta);
        b->setToolTip(tb);
        l->addWidget(a);
        l->addWidget(b);
        grid->addWidget(f, 2, at);
    };
    pair("Temperature", optC, optF, "optC", "optF", "Celsius", "Fahrenheit", 0);
    pair("PT / ePT / Virt", optK, optKC, "optK", "optKC", "Kelvin", "Celsius", 1);
    pair("Precipitable Water ", optIn, optCm, "optIn", "optCm", "Inches", "Centimeters", 2);
    optIn->setText(" in");
    optCm->setText(" cm");
    // Ties a button to the word it stores. The handler keeps a reference to the target after this
    // function returns, which works because the targets are members of the long-lived Gram and
    // Cfg; a local string must not be passed.
    auto store = [this](QRadioButton* b, std::string& target, const char* word) {
        connect(b, &QRadioButton::toggled, this, [this, &target, word](bool on) {
            if (!on) return;
            target = word;
            Changed();
        });
    };
    store(optC, Gram.GramTempUnit_s, "C");
    store(optF, Gram.GramTempUnit_s, "F");
    store(optK, Gram.GramPTUnit_s, "K");
    store(optKC, Gram.GramPTUnit_s, "C");
    store(optIn, Gram.GramWaterUnit_s, "in");
    store(optCm, Gram.GramWaterUnit_s, "cm");
    // Wind units live in Cfg, not Gram, so the Gram snapshot does not cover them and windSnapshot_
    // has to be kept beside it.
    store(optKts, Cfg.WindUnits_s, "KNOTS");
    store(optMs, Cfg.WindUnits_s, "M/S");
    // Analysis 3 goes to the end that analysis 2 does not take, so its label is rewritten with the
    // opposite word.
    connect(optBottom, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Gram.GramAxis2Place_s = "bottom";
        lblAnalysis3->setText("Analysis #3  --  will always be placed at the top.");
        Changed();
    });
    connect(optTop, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Gram.GramAxis2Place_s = "top";
        lblAnalysis3->setText("Analysis #3  --  will always be placed at the bottom.");
        Changed();
    });
    connect(chkConsolidate, &QCheckBox::toggled, this, [this](bool on) {
        Gram.GramConsolidate = Flag(on);
        Changed();
    });
    connect(chkWind, &QCheckBox::toggled, this, [this](bool on) {
        Gram.GramWindPlots = Flag(on);
        Changed();
    });
    return tab;
}

// ---- Opening -----------------------------------------------------------------------------------

void DiagramG::Form_Load() {
    WHATFORM(kGramOptionsName);
    const bool fusion = Modes.CustomViewMode != 0;
    // A negative saved top would put the title bar off the screen. Ten twips become 10 / 15, cut
    // to pixel 0.
    if (Gram.GramOptionsTop < 0) Gram.GramOptionsTop = 10;
    move(static_cast<int>(Gram.GramOptionsLeft / kTwips), static_cast<int>(Gram.GramOptionsTop / kTwips));
    if (fusion) {
        // Custom view works with a single sounding. This is set before the snapshot and before
        // FillControls, so both see the forced value.
        Gram.GramSoundings = 1;
        cmdSave->setVisible(false);
        cmdUndo->setVisible(false);
    }
    // Must come before FillControls, whose setChecked calls run handlers that write to Gram and
    // may correct stored combinations. Taken later, the snapshot would hold the corrected values
    // rather than those found on opening.
    snapshot_ = Gram;
    windSnapshot_ = Cfg.WindUnits_s;
    FillControls();
    LimitLines();
    fraCount->setVisible(!fusion);
    cmdApply->setEnabled(false);
}

// Sets each group from Gram by checking buttons, so the normal handlers run and write the values
// back. setChecked emits nothing when the state is unchanged, so labels and colors that depend on
// a handler are also set directly. Because g refers to the live settings, later steps see
// corrections made by earlier ones.
void DiagramG::FillControls() {
    loading_ = true;
    SoundingramSettings& g = Gram;
    // 1.
    loadedMode_ = "normal";
    const int16_t mode = g.GramSoundings;
    // Index 0 is unused, so the stored mode 1 to 4 picks its button directly.
    QRadioButton* counts[] = {nullptr, optOne, optTwo, optThree, optFour};
    if (mode >= 1 && mode <= 4) {
        counts[mode]->setChecked(true);
        optMSL->setEnabled(mode == 1);
    } else if (mode == -1) {
        optScanner->setChecked(true);
        optMSL->setEnabled(false);
        loadedMode_ = "scanner";
    }
    // 2.
    const int16_t panels = g.GramPanels;
    // A stored count other than 1 or 2 selects three panels. The value was read after step 1
    // because a mode of 3 or 4 has by then set GramPanels to 1. If three panels cannot be shown,
    // PanelsChosen reports it and falls back to two, even during loading.
    optPanels[panels == 1 ? 1 : panels == 2 ? 2 : 3]->setChecked(true);
    // 3.
    fraTwo->setVisible(g.GramSoundings == 2 && g.GramPanels > 1);
    (g.GramCompare == 1 ? optData : optVelt)->setChecked(true);
    // Called directly because optData or optVelt may already be checked, in which case no signal
    // would color the boxes.
    LayoutChosen(g.GramCompare == 1 ? 1 : 2);
    chkIdentical->setChecked(g.GramIdentical != 0);
    // 4.
    if (Pressure() == "hPa") lblLimit->setText(" Upper hPa Limit");
    chkAuto->setChecked(g.GramAutoTop != 0);
    lblLimitValue->setEnabled(g.GramAutoTop != -1);
    lblLimit->setEnabled(g.GramAutoTop != -1);
    lblLimitValue->setText(Q(vb::Trim(vb::Str(Cfg.MBLimit))));
    // 5-6.
    for (int p = 1; p <= 3; ++p)
        for (int side = 0; side <= 1; ++side) {
            // Changes the caption alone, for example to " hPa"; lookups still use "mb".
            optScale[p][side]["mb"]->setText(Q(" " + Pressure()));
            const std::string& word = ScaleWord(p, side);
            auto& set = optScale[p][side];
            // An unknown or empty stored word falls back to a button that exists. count is asked
            // first because the subscript would insert a null button for a missing word. Panel 2
            // with an empty left word gets "none", and checking it also writes "none" to Gram.
            QRadioButton* b = set.count(word) ? set[word] : (p == 1 && side == 0 ? set["ft"] : set["none"]);
            b->setChecked(true);
        }
    // 7.
    chkGrid->setChecked(g.GramHGrid != 0);
    for (int t = 2; t <= 3; ++t) lblGrids[t]->setText(Q("Grids displayed:  " + std::string(g.GramHGrid ? "Yes" : "No")));
    chkVGrid->setChecked(g.GramVGrid != 0);
    (g.GramHeightMode_s == "MSL" ? optMSL : optAGL)->setChecked(true);
    HeightChosen(g.GramHeightMode_s == "MSL" ? "MSL" : "AGL");
    (g.GramDifference == 0 ? optCompare : optDifference)->setChecked(true);
    // 8.
    optC->setText(Q(std::string(kDegree) + " C"));
    optF->setText(Q(std::string(kDegree) + " F"));
    optK->setText(Q(std::string(kDegree) + " K"));
    optKC->setText(Q(std::string(kDegree) + " C"));
    (g.GramTempUnit_s == "C" ? optC : optF)->setChecked(true);
    (g.GramPTUnit_s == "K" ? optK : optKC)->setChecked(true);
    (g.GramWaterUnit_s == "in" ? optIn : optCm)->setChecked(true);
    // 9.
    chkWind->setChecked(g.GramWindPlots != 0);
    (Cfg.WindUnits_s == "KNOTS" ? optKts : optMs)->setChecked(true);
    (g.GramAxis2Place_s == "bottom" ? optBottom : optTop)->setChecked(true);
    chkConsolidate->setChecked(g.GramConsolidate != 0);
    // 10.
    loading_ = false;
    // Needed here because Changed returns early while the form is hidden, so the rule would
    // otherwise not run on opening.
    DifferenceRule();
}

void DiagramG::Form_Activate() {
    // Restores the tab remembered by Form_Unload. PanelsChosen switches to the Format tab while
    // the controls are filled, so the choice has to be made after loading.
    SSTab1->setCurrentIndex(GramOptionsTab);
    Tool.OptionsChanged = 0;
}

void DiagramG::Form_Unload(int& /*Cancel*/) {
    // Stored in twips again, the reverse of the division in Form_Load.
    Gram.GramOptionsTop = static_cast<int32_t>(y() * kTwips);
    Gram.GramOptionsLeft = static_cast<int32_t>(x() * kTwips);
    GramOptionsTab = static_cast<int16_t>(SSTab1->currentIndex());
}

// ---- Handlers ----------------------------------------------------------------------------------

void DiagramG::Changed() {
    // Handlers also fire while the hidden form is being filled; stopping here keeps Apply disabled
    // then. The handlers have already stored their value before this call, so only the button
    // state and the difference rule are skipped.
    if (!isVisible()) return;
    cmdApply->setEnabled(true);
    DifferenceRule();
}

// A plot in progress passes the window test even when the last recorded state is not maximized.
bool DiagramG::WideScreen() const {
    // The screen's measured ratio, not the drawing's stretch of the moment.
    return Screen.wsMeasured != 1.0f &&
           (Draw.LastWindowState == platform::windowstate::Maximized || PlotState.PlottingBusy == -1);
}

// Stores the panel count and adapts the rest of the dialog. Two or three panels allow one or two
// soundings, so the three and four sounding buttons are disabled. Unused panel tabs are renamed
// but stay in place, which keeps the tab indexes stable.
void DiagramG::PanelsChosen(int16_t n) {
    if (n == 3 && !WideScreen()) {
        platform::CurrentPrompts().MsgBox(
            "The expanded 3-panel option can only be displayed on a widescreen monitor, and the VELT window must be "
            "maximized.",
            platform::style::Information, "Screen display limitation");
        // Checking button 2 runs this method again with n = 2, which stores the count and sets up
        // the tabs. The return that follows keeps the refused 3 out of Gram.
        optPanels[2]->setChecked(true);
        return;
    }
    Gram.GramPanels = n;
    Changed();
    SSTab1->setCurrentIndex(0);
    if (n == 1) {
        SSTab1->setTabText(2, "not used");
        SSTab1->setTabText(3, "not used");
        optThree->setEnabled(true);
        optFour->setEnabled(true);
        fraTwo->setVisible(false);
        // 1355 / 15 is cut to 90 pixels; the multi-panel height below is 855 / 15 = 57.
        fraCount->setFixedHeight(static_cast<int>(1355 / kTwips));
        return;
    }
    // Modes 3, 4 and the scanner fall back to one sounding through CountChosen. GramPanels is
    // already set by now, so CountChosen picks the height for several panels.
    if (Gram.GramSoundings != 1 && Gram.GramSoundings != 2) optOne->setChecked(true);
    fraCount->setFixedHeight(static_cast<int>(855 / kTwips));
    // The new count can bring panel 2 under the rule, which checks it only when more than one
    // panel is shown.
    ScaleRule();
    SSTab1->setTabText(2, "Panel 2");
    SSTab1->setTabText(3, n == 3 ? "Panel 3" : "not used");
    fraTwo->setVisible(n == 2 && Gram.GramSoundings == 2);
    optThree->setEnabled(false);
    optFour->setEnabled(false);
}

void DiagramG::CountChosen(int16_t mode) {
    Gram.GramSoundings = mode;
    // Compared with loadedMode_ on Apply to decide whether the soundings held must be dropped.
    latestMode_ = mode == -1 ? "scanner" : "normal";
    Changed();
    ScaleRule();
    if (mode == 1 || mode == 2) {
        optPanels[2]->setEnabled(true);
        fraCount->setFixedHeight(static_cast<int>((Gram.GramPanels == 1 ? 1355 : 855) / kTwips));
        fraTwo->setVisible(mode == 2 && Gram.GramPanels == 2);
    } else if (mode == 3 || mode == 4) {
        // Three or four soundings need the one-panel display. Checking the button runs
        // PanelsChosen(1), which updates GramPanels and the tabs.
        optPanels[1]->setChecked(true);
        fraTwo->setVisible(false);
    } else {
        optPanels[2]->setEnabled(true);
        fraTwo->setVisible(false);
    }
}

// Layout 2 is Velt mode and 1 is Data mode.
void DiagramG::LayoutChosen(int16_t layout) {
    Gram.GramCompare = layout;
    Changed();
    for (int i = 0; i < 4; ++i) {
        // Boxes 0 and 1 belong to Velt, 2 and 3 to Data. With layout 1, box 0 gives true == false
        // and is grayed, while box 2 gives false == false and turns white.
        const bool chosen = (i < 2) == (layout == 2);
        QPalette pal = lblBoxes[i]->palette();
        pal.setColor(QPalette::Window, chosen ? Qt::white : Qt::gray);
        lblBoxes[i]->setPalette(pal);
        lblBoxes[i]->setEnabled(chosen);
    }
    chkIdentical->setEnabled(layout == 2);
}

// Also called directly by FillControls and ScaleRule, since checking an already checked button
// would not refresh the labels.
void DiagramG::HeightChosen(const std::string& word) {
    Gram.GramHeightMode_s = word;
    for (int t = 2; t <= 3; ++t) lblHeightMode[t]->setText(Q("Height Mode = " + word));
    Changed();
}

void DiagramG::ScaleChosen(int p, int side, const std::string& word) {
    ScaleWord(p, side) = word;
    Changed();
    // A scale switched off needs no check, but for panel 2's left one.
    if (word == "none" && !(p == 2 && side == 0)) return;
    // Panel 2's left "none" comes this far because any left scale other than "mb" can rule out
    // pressure on the right. When the rule itself checks a right "none", the return above ends the
    // chain instead of running the rule again.
    ScaleRule();
}

// Keeps scales and height mode compatible with the number of soundings. It first re-enables the
// right pressure buttons, then disables them again where the present settings forbid them, so it
// can be run after any change.
void DiagramG::ScaleRule() {
    // 1.
    optScale[1][1]["mb"]->setEnabled(true);
    optScale[2][1]["mb"]->setEnabled(true);
    // 2.
    if (Gram.GramSoundings == 1) {
        optMSL->setEnabled(true);
    } else {
        // Anything but a single sounding, the scanner included, is plotted by height above ground.
        // The direct call below stores the word even if AGL was already checked.
        optAGL->setChecked(true);
        HeightChosen("AGL");
        optMSL->setEnabled(false);
        for (int p = 1; p <= (Gram.GramPanels > 1 ? 2 : 1); ++p) {
            // With several soundings, a right pressure scale is allowed only next to a left
            // pressure scale. Two soundings with left "km" and right "mb" on panel 1 end with the
            // right button disabled and "none" stored in GramRight1_s.
            if (ScaleWord(p, 0) == "mb") continue;
            QRadioButton* mb = optScale[p][1]["mb"];
            mb->setEnabled(false);
            // Moves the choice away so that a disabled button does not stay selected; the click
            // handler then updates Gram.
            if (mb->isChecked()) optScale[p][1]["none"]->setChecked(true);
        }
    }
    // 3.
    fraHeight->setVisible(!(Gram.GramLeft1_s == "mb" && Gram.GramRight1_s == "mb"));
}

void DiagramG::DifferenceRule() {
    // Difference mode applies to two soundings on two panels in Data layout. Losing any of the
    // three conditions grays the choice but leaves GramDifference as it was.
    const bool on = Gram.GramPanels == 2 && Gram.GramSoundings == 2 && Gram.GramCompare == 1;
    // The casts give the list one common type, which the loop needs because a group box and radio
    // buttons are mixed.
    for (QWidget* w : {static_cast<QWidget*>(fraDiff), static_cast<QWidget*>(optCompare), static_cast<QWidget*>(optDifference)})
        w->setEnabled(on);
}

// Repeats the upper limit on pages 2 and 3. The literal has no blank after "at" because Str puts
// one before a positive number, as Visual Basic does.
void DiagramG::LimitLines() {
    const std::string text = Gram.GramAutoTop == -1 ? "Upper " + Pressure() + " limit is automatically set."
                                                    : "Upper limit is preset at" + vb::Str(Cfg.MBLimit) + " " + Pressure();
    for (int t = 2; t <= 3; ++t) lblLimitLine[t]->setText(Q(text));
}

void DiagramG::SpinDown() {
    Cfg.MBLimit = gram::LimitSpinDown(Cfg.MBLimit);
    lblLimitValue->setText(Q(vb::Trim(vb::Str(Cfg.MBLimit))));
    Words.OtherMSG.clear();
    cmdApply->setEnabled(true);
    // If automatic was on, this runs the chkAuto handler, which stores the flag and enables the
    // labels. If it was already off no signal comes, so LimitLines must still be called below to
    // show the new number.
    chkAuto->setChecked(false);
    LimitLines();
}

void DiagramG::SpinUp() {
    Cfg.MBLimit = gram::LimitSpinUp(Cfg.MBLimit);
    lblLimitValue->setText(Q(vb::Trim(vb::Str(Cfg.MBLimit))));
    Words.OtherMSG.clear();
    // Enabled directly, since no checkbox signal, and so no call to Changed, follows when
    // automatic is already off.
    cmdApply->setEnabled(true);
    chkAuto->setChecked(false);
    LimitLines();
}

// ---- Buttons -----------------------------------------------------------------------------------

void DiagramG::cmdApply_Click() {
    // The settings are already in Gram; what remains is to reset the buttons and have the plot
    // redrawn.
    cmdApply->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdUndo->setEnabled(true);
    // A switch between the scanner and the other modes drops the soundings held.
    if (!latestMode_.empty() && latestMode_ != loadedMode_) GramNow.GramLoaded = 0;
    if (Modes.CustomViewMode) {
        // In custom view this flag reports the change and the dialog closes, instead of refreshing
        // the soundingram window itself.
        Tool.OptionsChanged = -1;
        cmdClose_Click();
        return;
    }
    // Does nothing when the soundingram window is not found, because the cast then yields null.
    if (auto* w = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName))) w->mnuRefreshG_Click();
}

void DiagramG::cmdSave_Click() {
    // The position is written before SaveSoundingG because Form_Unload, which also records it,
    // runs later in the close.
    Gram.GramOptionsTop = static_cast<int32_t>(y() * kTwips);
    Gram.GramOptionsLeft = static_cast<int32_t>(x() * kTwips);
    cmdSave->setEnabled(false);
    cmdUndo->setEnabled(false);
    std::string view;
    SaveSoundingG(view);
    cmdClose_Click();
}

// Copies back the listed choices one by one, so other fields, such as the saved window position,
// keep their present values. Gram and Cfg must be restored before FillControls, which reads them.
void DiagramG::cmdUndo_Click() {
    SoundingramSettings& g = Gram;
    const SoundingramSettings& s = snapshot_;
    g.GramSoundings = s.GramSoundings;
    g.GramPanels = s.GramPanels;
    g.GramCompare = s.GramCompare;
    g.GramIdentical = s.GramIdentical;
    g.GramHeightMode_s = s.GramHeightMode_s;
    g.GramLeft1_s = s.GramLeft1_s, g.GramRight1_s = s.GramRight1_s;
    g.GramLeft2_s = s.GramLeft2_s, g.GramRight2_s = s.GramRight2_s;
    g.GramLeft3_s = s.GramLeft3_s, g.GramRight3_s = s.GramRight3_s;
    g.GramHGrid = s.GramHGrid, g.GramVGrid = s.GramVGrid;
    g.GramAutoTop = s.GramAutoTop;
    g.GramDifference = s.GramDifference;
    g.GramAxis2Place_s = s.GramAxis2Place_s;
    g.GramConsolidate = s.GramConsolidate;
    g.GramWindPlots = s.GramWindPlots;
    Cfg.WindUnits_s = windSnapshot_;
    g.GramTempUnit_s = s.GramTempUnit_s, g.GramPTUnit_s = s.GramPTUnit_s, g.GramWaterUnit_s = s.GramWaterUnit_s;
    FillControls();
    LimitLines();
    // Redraws with the restored settings. It also enables Save and Undo, and refilling a visible
    // form enables Apply, so the buttons are set after this call and not before.
    cmdApply_Click();
    cmdUndo->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdApply->setEnabled(false);
    cmdClose->setFocus();
    Tool.OptionsChanged = 0;
}

// Closing does not take back choices that were made but not applied; they are already in Gram and
// stay there. The toolbar form is unloaded together with this one.
void DiagramG::cmdClose_Click() {
    hide();
    platform::Forms::Unload(kGramToolbarName);
    Unload();
}

// The clamp keeps the index inside the five topics; a tab widget reports -1 when it has no current
// tab, which gives topic 2250. Panel 2, index 2, gives 2270.
void DiagramG::cmdHelp_Click() { ShowHelp(kHelpTopics[std::clamp(SSTab1->currentIndex(), 0, 4)]); }

void DiagramG::cmdVideo_Click() {
    const int tab = SSTab1->currentIndex();
    // Guards the four-entry table by itself, without relying on the button being disabled on the
    // Data tab.
    if (tab < 0 || tab > 3) return;
    // Only a web page, through the desktop's browser; a refused address is logged.
    const std::string address = VideoAddress(GramVideoBase, kVideos[tab]);
    // The address is checked first, and the browser is asked only if it passes. A refusal and a
    // failed opening end in the same log line, with no message to the user.
    if (!platform::IsWebAddressAllowed(address) || !platform::CurrentServices().OpenWebAddress(address))
        LogWrite("DiagramG:cmdVideo  the video was not opened: " + address);
}

// Registers the type under the same name that the constructor passes to platform::Form, so the
// form can be found and created by that name.
void RegisterDiagramG() { platform::Forms::Register<DiagramG>(kGramOptionsName); }

}  // namespace velt
