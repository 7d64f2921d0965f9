/*
 * Builds the hodograph options dialog from named controls, shows the shared settings objects in
 * them and writes the user's choices back. A click usually changes one setting and then calls
 * ApplyHodo, which redisplays the whole dialog from the settings; a text box is stored only when
 * the focus leaves it, through eventFilter and LeaveBox. busy_ is set during a redisplay so that
 * marking controls from code does not run their handlers, except for the few registered to run
 * even then. Apply hands over to ApplyHodoSettings, Undo to HodoRestore. Closing needs the word
 * "close" in Words.MSG before Unload, or the dialog refuses to go.
 */
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "analysis/WindLayers.h"
#include "core/DiagnosticLog.h"
#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ErrorReporter.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "diagram/PlotLayers.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HodoOptions.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/HodographDialogs.h"
#include "mainwindow/ui/ThermoList.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Flags in the settings follow the Visual Basic habit of -1 for true and 0 for false, so the test
// is for nonzero, not for 1.
bool On(int16_t flag) { return flag != 0; }
// Sizes and the saved window position are in twips, 1440 to the inch; 15 to a pixel corresponds to
// 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;
// Adding a half before the cast rounds a positive size to the nearest pixel: a button height of
// 330 twips gives 22.5, cut to 22, and 10 twips gives 1.17, cut to 1.
int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }
QString Q(const std::string& s) { return platform::ToQString(s); }

// The tab control's size and the buttons under it.
constexpr double kTabWidth = 6525, kTabHeight = 6300, kButtonGap = 90, kButtonHeight = 330;

// The controls that the frontal view disables and the activation enables again.
const char* const kFrontGroup[] = {
    "SSOption21", "SSFrame7",  "SSOption7",  "SSOption8",  "SSOption9",  "SSOption10", "SSOption11",
    "Label15",    "SSCheck3(0)", "SSCheck3(1)", "SSCheck8", "SSCheck10", "SSCheck13", "SSFrame4",
    "SSOption3",  "SSOption4", "SSCommand7", "SSFrame3",  "StormOpt1",  "StormOpt2",  "SSCommand5",
    "Text1",      "SSCheck1",  "SSCheck2",   "SSCheck4",  "SSCheck9",   "SSOption1",  "SSOption2",
    "SSOption12", "SSOption13", "SSOption14", "SSOption15", "SSOption16", "SSOption17", "SSOption34",
    "Label13",    "SSFrame32", "HodoDepthOpt1", "HodoDepthOpt2", "Text8", "Text13", "Label28(0)",
    "Label28(1)", "Label28(2)", "Label28(3)", "SSFrame6", "Label2", "SSFrame2", "SSFrame8", "SSFrame19",
    "Label12"};
// What the activation enables again (the frontal group but the controls that follow their own
// settings: the left-mover and half-km boxes, the shear box and its selector, the ESRH choice
// and the heights label; SSCommand5 follows the method).
const char* const kActivationGroup[] = {
    "SSOption21", "SSFrame7",  "SSOption7",  "SSOption8",  "SSOption9",  "SSOption10", "SSOption11",
    "SSCheck3(0)", "SSCheck3(1)", "SSFrame4", "SSOption3", "SSOption4", "SSFrame3", "StormOpt1", "StormOpt2",
    "Text1",      "SSCheck1",  "SSCheck2",   "SSCheck4",  "SSCheck9",   "SSOption1",  "SSOption2",
    "SSOption12", "SSOption13", "SSOption14", "SSOption15", "SSOption16", "SSOption17", "Label13",
    "SSFrame32", "HodoDepthOpt1", "HodoDepthOpt2", "Text8", "Text13", "Label28(0)", "Label28(1)", "Label28(2)",
    "Label28(3)", "SSFrame6", "Label2", "SSFrame2", "SSFrame8", "SSFrame19", "Label12"};
// What the small hodograph inside the diagram cannot use.
const char* const kMiniGroup[] = {"SSOption20", "SSOption21", "SSOption5",  "SSOption6",  "SSOption8",
                                  "SSOption9",  "SSOption11", "Label15",    "SSOption1",  "SSOption2",
                                  "SSOption12", "SSOption13", "SSOption34", "SSOption14", "SSOption15",
                                  "SSOption16", "SSOption17", "SSCheck10"};

// Runs a main-window menu command by its item name; when no command hook is installed the call
// does nothing.
void Run(const char* item) {
    if (MainView.RunCommand) MainView.RunCommand(item);
}

// A handler's run-time error goes to the error reporter.
void Guarded(const std::function<void()>& f) {
    // Only vb::RuntimeError stops here, so a failing handler ends early but the dialog goes on.
    // Other exceptions pass through to the caller, and whatever the handler had already changed
    // before the error stays changed.
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

}  // namespace

// Builds the pages first and the buttons last, because PlaceButtons needs the final height of the
// tab control. The page order fixes the tab numbers used elsewhere: 2 is the storm page and 3 the
// vector page that ReturnToTab goes back to, and 5 is the frontal page.
Hodogram::Hodogram() : platform::Form("Hodogram") {
    setWindowTitle("Hodograph Options . . .");
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setGeometry(0, 0, Px(kTabWidth), Px(kTabHeight));
    // In a tab caption a single ampersand would mark a shortcut letter; the doubled one shows as
    // one ampersand.
    const char* const tabs[] = {"Format ", "Wind Data", "Storm-Motion", "Vectors, Shears && Helicity",
                                "Special Displays", "Frontal Analyses && Thermal Wind Configuration Options"};
    for (int t = 0; t < 6; ++t) {
        auto* page = new QWidget;
        SSTab1->addTab(page, tabs[t]);
    }
    BuildFormatTab(SSTab1->widget(0));
    BuildWindTab(SSTab1->widget(1));
    BuildStormTab(SSTab1->widget(2));
    BuildVectorTab(SSTab1->widget(3));
    BuildSpecialTab(SSTab1->widget(4));
    BuildFrontTab(SSTab1->widget(5));
    // The frontal page and its caption are kept in members because ShowFrontTab takes the page out
    // of the tab control and later puts the same widget back.
    frontTab_ = SSTab1->widget(5);
    frontCaption_ = SSTab1->tabText(5);
    // The tab control keeps its designed size unless its fullest page needs more: the choices of a
    // frame are never squeezed into one another by a larger font. A shorter page keeps its frames
    // at their own height, the room left below them.
    for (int t = 0; t < SSTab1->count(); ++t) {
        // The spare height goes to a stretch at the end of a box layout, or to an empty row past
        // the last one in the grid of the Format page. Without it the frames themselves would be
        // pulled taller.
        QLayout* l = SSTab1->widget(t)->layout();
        if (auto* box = qobject_cast<QBoxLayout*>(l)) box->addStretch(1);
        else if (auto* grid = qobject_cast<QGridLayout*>(l)) grid->setRowStretch(grid->rowCount(), 1);
    }
    // expandedTo takes the larger value for width and height separately, so the designed 435 by
    // 420 pixels are a lower bound and only the direction that needs more room grows.
    SSTab1->resize(SSTab1->minimumSizeHint().expandedTo(SSTab1->size()));
    BuildButtons(area);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { PlaceButtons(); });
    resize(SSTab1->width() + 10, SSTab1->height() + Px(kButtonGap + kButtonHeight) + 20);
}

// Registers a control under its name. Mark, Show and Enable find controls only through this map,
// so a control made without Add is out of their reach. The name is a plain key, index included:
// "SSCheck3(0)" and "SSCheck3(1)" are two separate entries. A second control with the same name
// would replace the first in the map.
QWidget* Hodogram::Add(QWidget* w, const std::string& name) {
    w->setObjectName(Q(name));
    controls_[name] = w;
    return w;
}

// Makes a frame with its own vertical layout and its own button group, stored under the frame's
// name. Options must be created after their frame, since they take the group from groups_ and add
// themselves to the frame's layout.
QGroupBox* Hodogram::Frame(QWidget* parent, const std::string& name, const char* caption) {
    auto* f = new QGroupBox(Q(caption), parent);
    Add(f, name);
    new QVBoxLayout(f);
    if (parent->layout()) parent->layout()->addWidget(f);
    groups_[name] = new QButtonGroup(f);
    return f;
}

QLabel* Hodogram::Label(QWidget* parent, const std::string& name, const char* caption) {
    auto* l = new QLabel(Q(caption), parent);
    Add(l, name);
    if (parent->layout()) parent->layout()->addWidget(l);
    return l;
}

// Creates a radio button whose handler runs only when the button becomes marked. Choosing one
// option also unmarks its neighbour, which raises toggled(false) there; that event is dropped, so
// one click runs one handler. With evenWhenBusy the handler also runs when a refresh marks the
// button.
QRadioButton* Hodogram::Option(QWidget* parent, QButtonGroup* group, const std::string& name, const char* caption,
                               const char* tip, std::function<void()> handler, bool evenWhenBusy) {
    auto* b = new QRadioButton(Q(caption), parent);
    Add(b, name);
    if (tip) b->setToolTip(Q(tip));
    if (group) group->addButton(b);
    if (parent->layout()) parent->layout()->addWidget(b);
    // Marking an option from code raises its event as a click does: the busy flag keeps the
    // refresh from writing settings back.
    connect(b, &QRadioButton::toggled, this, [this, handler = std::move(handler), evenWhenBusy](bool checked) {
        if (!checked || (busy_ && !evenWhenBusy)) return;
        Guarded(handler);
    });
    return b;
}

// Creates a check box whose handler runs on both changes and receives -1 for marked and 0 for
// unmarked, the form in which the settings hold their flags. While busy_ is set the event is
// dropped unless evenWhenBusy was asked for.
QCheckBox* Hodogram::Check(QWidget* parent, const std::string& name, const char* caption, const char* tip,
                           std::function<void(int16_t)> handler, bool evenWhenBusy) {
    auto* c = new QCheckBox(Q(caption), parent);
    Add(c, name);
    if (tip) c->setToolTip(Q(tip));
    if (parent->layout()) parent->layout()->addWidget(c);
    connect(c, &QCheckBox::toggled, this, [this, handler = std::move(handler), evenWhenBusy](bool on) {
        if (busy_ && !evenWhenBusy) return;
        Guarded([&] { handler(on ? -1 : 0); });
    });
    return c;
}

// Creates a text box and puts the dialog's event filter on it, so that leaving the box leads to
// LeaveBox. A new box therefore needs a branch there if its text is to be stored. The initial text
// is replaced by the stored setting at the first ApplyHodo.
QLineEdit* Hodogram::Text(QWidget* parent, const std::string& name, const char* initial, const char* tip) {
    auto* t = new QLineEdit(Q(initial), parent);
    Add(t, name);
    if (tip) t->setToolTip(Q(tip));
    if (parent->layout()) parent->layout()->addWidget(t);
    t->installEventFilter(this);
    return t;
}

// Fills the Format page, the one page laid out as a grid; the other pages simply stack their
// frames.
void Hodogram::BuildFormatTab(QWidget* tab) {
    auto* grid = new QGridLayout(tab);
    auto* scaling = Frame(tab, "SSFrame35", " Axes Scaling");
    // The limit box and its two labels follow this switch. ApplyHodo sets the same three again,
    // because this handler does not run when the box is marked during a refresh.
    Check(scaling, "SSCheck37", " Manual scaling", "Fix axes max wind value", [this](int16_t v) {
        Cfg.HodoManualScale = v;
        for (const char* n : {"Text7", "Label16", "Label18"}) Enable(n, v != 0);
        ApplyHodo();
    });
    Label(scaling, "Label18", "Max limit:");
    auto* t7 = Text(scaling, "Text7", "100", "wind speed");
    Label(scaling, "Label16", "kts");
    // textEdited comes from typing and not from setText, so filling the box from code does not
    // count as a change. Typing only enables the buttons; the value is stored when the box is
    // left.
    connect(t7, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
    // Frame has already added the frame to the page's grid at the next free place; adding it again
    // moves it to the cell named here.
    grid->addWidget(scaling, 0, 0);

    auto* height = Frame(tab, "SSFrame5", "Height Mode");
    // The setting changes only from the opposite known value. Any other text in HeightMode_s is
    // left as it is, and ApplyHodo then shows it as AGL, since it tests for "MSL" alone.
    Option(height, groups_["SSFrame5"], "SSOption5", " MSL", "Mean Sea Level ", [this] {
        if (Cfg.HeightMode_s == "AGL") Cfg.HeightMode_s = "MSL";
        ApplyHodo();
    });
    Option(height, groups_["SSFrame5"], "SSOption6", " AGL", "Above Ground Level", [this] {
        if (Cfg.HeightMode_s == "MSL") Cfg.HeightMode_s = "AGL";
        ApplyHodo();
    });
    grid->addWidget(height, 0, 1);

    auto* range = Frame(tab, "SSFrame32", "Range");
    // The lambda is copied into both range handlers, which run long after this method has
    // returned; it holds only the dialog pointer, so the copies stay valid as long as the dialog
    // does.
    auto depthControls = [this](bool on) {
        for (const char* n : {"Text8", "Text13", "Label28(0)", "Label28(1)", "Label28(2)", "Label28(3)"}) Enable(n, on);
    };
    Option(range, groups_["SSFrame32"], "HodoDepthOpt1", " Same as Sounding", "Plots winds displayed on diagram",
           [this, depthControls] {
               Cfg.HodoDepthMode_s = "All";
               depthControls(false);
               ApplyHodo();
           });
    // "Limit" is stored here, while ApplyHodo tests for "All" and shows every other value as the
    // custom range.
    Option(range, groups_["SSFrame32"], "HodoDepthOpt2", " Custom range", "Specify base and top of wind vectors",
           [this, depthControls] {
               Cfg.HodoDepthMode_s = "Limit";
               depthControls(true);
               ApplyHodo();
           });
    Label(range, "Label28(3)", "Base:");
    auto* t8 = Text(range, "Text8", "3.0", "kilometers");
    Label(range, "Label28(1)", "km, AGL");
    Label(range, "Label28(2)", "Top:");
    auto* t13 = Text(range, "Text13", "3.0", "kilometers");
    Label(range, "Label28(0)", "km, AGL");
    // The typed text is compared as a number, not as characters: with a stored base of 3, typing
    // "3.00" leaves the buttons alone, while "3.5" enables Apply and Save as Default.
    connect(t8, &QLineEdit::textEdited, this, [this](const QString& s) {
        if (!busy_ && vb::Val(platform::FromQString(s)) != Cfg.HodoDepthBase) MarkChanged();
    });
    connect(t13, &QLineEdit::textEdited, this, [this](const QString& s) {
        if (!busy_ && vb::Val(platform::FromQString(s)) != Cfg.HodoDepthTop) MarkChanged();
    });
    grid->addWidget(range, 1, 0);

    auto* gridType = Frame(tab, "SSFrame1", "Grid Type");
    const struct {
        const char *name, *caption, *tip;
        int16_t type;
    } grids[] = {{"HodoGrid1", " Cross-Hair", "X-Y axes only", 1},
                 {"HodoGrid2", " Circles", "Concentric rings only", 2},
                 {"HodoGrid3", " Both", "X-Y axes and concentric rings", 3}};
    // Each handler keeps its own copy of the type, because the table is local and no longer exists
    // when the option is clicked.
    for (const auto& g : grids)
        Option(gridType, groups_["SSFrame1"], g.name, g.caption, g.tip, [this, type = g.type] {
            Hodo.HodoGridType = type;
            ApplyHodo();
        });
    grid->addWidget(gridType, 1, 1);

    auto* origin = Frame(tab, "SSFrame28", "Grid Origin");
    Option(origin, groups_["SSFrame28"], "GridOpt1", " Centered", "Axes remain fixed", [this] {
        Cfg.HodoGridOrigin = 1;
        ApplyHodo();
    });
    Option(origin, groups_["SSFrame28"], "GridOpt2", " Data-Dependent", "Axes adjust with respect to data", [this] {
        Cfg.HodoGridOrigin = 2;
        ApplyHodo();
    });
    grid->addWidget(origin, 2, 0);

    auto* limit = Frame(tab, "Frame1", "");
    Label(limit, "Label1", "< Upper Millibar Limit >");
    // The arrows and the value sit in a small widget with a row layout of its own. That widget is
    // added to the frame by hand, since it is not made by one of the helpers that do this
    // themselves.
    auto* spin = new QWidget(limit);
    Add(spin, "SpinButton1");
    auto* spinRow = new QHBoxLayout(spin);
    SpinButton1Down = new QToolButton(spin);
    SpinButton1Down->setObjectName("SpinButton1Down");
    SpinButton1Down->setArrowType(Qt::LeftArrow);
    SSPanel1 = new QLabel(spin);
    Add(SSPanel1, "SSPanel1");
    SSPanel1->setToolTip("Select upper limit of sounding diagram");
    SSPanel1->setFrameShape(QFrame::Panel);
    SpinButton1Up = new QToolButton(spin);
    SpinButton1Up->setObjectName("SpinButton1Up");
    SpinButton1Up->setArrowType(Qt::RightArrow);
    spinRow->addWidget(SpinButton1Down);
    spinRow->addWidget(SSPanel1);
    spinRow->addWidget(SpinButton1Up);
    limit->layout()->addWidget(spin);
    connect(SpinButton1Up, &QToolButton::clicked, this, [this] { Guarded([this] { Step(true); }); });
    connect(SpinButton1Down, &QToolButton::clicked, this, [this] { Guarded([this] { Step(false); }); });
    // This handler runs even during a refresh and calls AutoMBsync, which marks this same box
    // again. The circle ends there, because Mark leaves a box alone when it already has the wanted
    // state.
    Check(limit, "SSCheck7", " Auto-Select", "Automatically sizes diagram depth",
          [this](int16_t v) {
              Cfg.AutoMBSelect = v;
              AutoMBsync();
              ApplyHodo();
          },
          true);
    grid->addWidget(limit, 2, 1);

    auto* size = Frame(tab, "SSFrame10", "Diagram Size");
    Option(size, groups_["SSFrame10"], "SSOption20", " Standard", "Includes table of wind data", [this] {
        Hodo.HodoExpanded = 0;
        ApplyHodo();
    });
    Option(size, groups_["SSFrame10"], "SSOption21", " Expanded", "Larger hodograph format", [this] {
        Hodo.HodoExpanded = -1;
        ApplyHodo();
    });
    grid->addWidget(size, 3, 0);
}

void Hodogram::BuildWindTab(QWidget* tab) {
    // The layout belongs to the page and is not used by name here: Check and Frame find it through
    // parent->layout() and append to it, so it has to exist before the first of them is called.
    auto* box = new QVBoxLayout(tab);
    (void)box;
    Check(tab, "SSCheck14", " Plot a dot at each data point along hodograph", "Small red dots", [this](int16_t v) {
        Hodo.PlotHodoDots = v;
        ApplyHodo();
    });
    Check(tab, "SSCheck11", " Plot winds including height && pressure scale", "Plotted to the right of the Hodograph",
          [this](int16_t v) {
              Hodo.HodoWindScale = v;
              ApplyHodo();
          });
    auto* labels = Frame(tab, "SSFrame7", "Data Labels");
    Label(labels, "Label15", "Heights are ...");
    const struct {
        const char *name, *caption, *tip;
        int16_t value;
    } options[] = {{"SSOption7", " None", "No data labels", 0},
                   {"SSOption8", " Pressure (std levels)", "Sfc, 925, 850, etc...", 1},
                   {"SSOption9", " Pressure (all levels)", "Prints all pressure labels", 2},
                   {"SSOption10", " 1 Km intervals, AGL", "1, 2, 3, ... etc.", 3},
                   {"SSOption11", " Height (all levels)", "Prints all height labels", 4}};
    // The values 0 to 4 run in step with the names SSOption7 to SSOption11. ApplyHodo builds the
    // name as 7 plus the value, so value 3 marks SSOption10; a changed order here must be changed
    // there too.
    for (const auto& o : options)
        Option(labels, groups_["SSFrame7"], o.name, o.caption, o.tip, [this, v = o.value] {
            Hodo.HodoDataLabels = v;
            ApplyHodo();
        });
    auto* units = Frame(tab, "SSFrame30", "Height Units");
    Option(units, groups_["SSFrame30"], "SSOption37", " Metric", "Metric data units", [this] {
        Cfg.ThermoUnits_s = 'M';
        ApplyHodo();
    });
    Option(units, groups_["SSFrame30"], "SSOption38", " English ", "English data units", [this] {
        Cfg.ThermoUnits_s = 'F';
        ApplyHodo();
    });
    auto* speed = Frame(tab, "SSFrame26", "Wind Speed");
    // As with the height mode, only the opposite known unit is replaced. ApplyHodo marks M/S for
    // anything other than "KNOTS".
    Option(speed, groups_["SSFrame26"], "SSOption32", " Knots", "Knots units", [this] {
        if (Cfg.WindUnits_s == "M/S") Cfg.WindUnits_s = "KNOTS";
        ApplyHodo();
    });
    Option(speed, groups_["SSFrame26"], "SSOption33", " M/S", "Meters-per-second units", [this] {
        if (Cfg.WindUnits_s == "KNOTS") Cfg.WindUnits_s = "M/S";
        ApplyHodo();
    });
    auto* lines = Frame(tab, "SSFrame11", "Graph Lines");
    Label(lines, "Label14", "Thickness");
    Combo2 = new QComboBox(lines);
    Add(Combo2, "Combo2");
    lines->layout()->addWidget(Combo2);
    // activated is raised by the user's choice and not by code, so refilling the list in ApplyHodo
    // stores nothing. The width is read from the text of the chosen item: the third item, "3",
    // stores 3, not its index 2.
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (busy_) return;
        Hodo.HodoLineWidth = vb::CInt(vb::Val(platform::FromQString(Combo2->itemText(index))));
        Guarded([this] { ApplyHodo(); });
    });
}

// Fills the storm page: what to plot, the choice between automatic and manual motion, the manual
// entry and the two automatic methods. Each change that affects the motion itself also sets
// HodoOptions.StormChanged.
void Hodogram::BuildStormTab(QWidget* tab) {
    new QVBoxLayout(tab);
    Check(tab, "SSCheck3(0)", " Plot Storm-Motion (S-M) vector  (brown).", "Vector with arrow-head", [this](int16_t v) {
        Cfg.PlotStormMotion = v;
        ApplyHodo();
    });
    Check(tab, "SSCheck3(1)", " Plot storm-layer mean wind (M-W) vector  (olive).", "Vector with arrow-head",
          [this](int16_t v) {
              Cfg.PlotMeanWind = v;
              ApplyHodo();
          });
    Check(tab, "SSCheck3(2)", " Print the Critical Angle (lower-left diagram corner).", "Printed with Red color",
          [this](int16_t v) {
              Hodo.PrintCriticalAngle = v;
              ApplyHodo();
          });
    auto* method = Frame(tab, "SSFrame4", "Method");
    // The enabling comes after ApplyHodo because that call sets the same controls through
    // StormMotionSet. For a method below 2 the left-mover box is usable; otherwise the storm-layer
    // button is, and the box is not.
    Option(method, groups_["SSFrame4"], "SSOption3", " Automatic", "VELT determines storm-motion (see below)", [this] {
        Snd.StormMode = "AUTO";
        HodoOptions.StormChanged = -1;
        ApplyHodo();
        if (Pgm.StormMethod < 2) {
            Enable("SSCheck8", true);
        } else {
            Enable("SSCommand5", true);
            Enable("SSCheck8", false);
        }
    });
    // ApplyHodo must run first. It opens the entry box, which could not take the focus while
    // disabled, and it leaves the left-mover box enabled when the method is 1, so the box is
    // disabled again after it.
    Option(method, groups_["SSFrame4"], "SSOption4", " Manual", nullptr, [this] {
        Snd.StormMode = "MANUAL";
        HodoOptions.StormChanged = -1;
        ApplyHodo();
        Enable("SSCommand5", false);
        Enable("SSCheck8", false);
        if (auto* t = Control<QLineEdit>("Text1")) t->setFocus();
    });
    auto* entry = Frame(tab, "SSFrame6", "Manual Storm-Motion Entry");
    Label(entry, "Label2", "Format:   Direction/Speed");
    // Typing a motion raises StormChanged at once and enables Apply, but the text is not parsed
    // until Enter is pressed or the box is left.
    auto* t1 = Text(entry, "Text1", "300/10", "Storm-motion vector ");
    connect(t1, &QLineEdit::textEdited, this, [this] {
        if (busy_) return;
        HodoOptions.StormChanged = -1;
        SSCommand6->setEnabled(true);
    });
    // Enter checks the entry without leaving the box, by way of StormEnter; leaving the box goes
    // through LeaveBox instead.
    connect(t1, &QLineEdit::returnPressed, this, [this] { Guarded([this] { StormEnter(); }); });
    auto* methods = Frame(tab, "SSFrame3", "Automatic Storm-Motion Prediction Methods");
    Label(methods, "Label13", " Wind layer: 0-6 km ");
    auto* configure = new QPushButton("Configure storm layer  . . .", methods);
    Add(configure, "SSCommand5");
    methods->layout()->addWidget(configure);
    connect(configure, &QPushButton::clicked, this, [this] { Guarded([this] { ConfigureStormLayer(); }); });
    // Only the method number is stored here. ApplyHodo then copies the bounds of that method's
    // layer into ShearSRLayerBot and ShearSRLayerTop and sets which of the method's boxes can be
    // used.
    Option(methods, groups_["SSFrame3"], "StormOpt1", " Bunkers:", "Based on a 3-layer shear algorithm", [this] {
        Pgm.StormMethod = 1;
        HodoOptions.StormChanged = -1;
        ApplyHodo();
    });
    Option(methods, groups_["SSFrame3"], "StormOpt2", " Traditional:", "Based on a single mean wind layer", [this] {
        Pgm.StormMethod = 2;
        HodoOptions.StormChanged = -1;
        ApplyHodo();
    });
    Check(methods, "SSCheck8", " Also plot the Left-Moving storm vector ",
          "Bunkers: Left Moving (LM) and Right Moving (RM) vectors", [this](int16_t v) {
              Hodo.PlotLeftMover = v;
              ApplyHodo();
          });
    Check(methods, "SSCheck13", " Plot Top && Bottom 0.5 km layer vectors", "Plotted in a light gray color",
          [this](int16_t v) {
              Hodo.PlotLayerVectors = v;
              ApplyHodo();
          });
}

// Fills the vector page. Frames are nested here: the depth and interval frames are created with
// the helicity frame as parent, so they land in its layout, and each has its own button group so
// that the two choices do not exclude each other.
void Hodogram::BuildVectorTab(QWidget* tab) {
    new QVBoxLayout(tab);
    auto* shear = Frame(tab, "SSFrame19", "Shear");
    Label(shear, "Label12",
          "Use the below Parameter Display Selector button to select up to 3 Shear layers (Shear1,2,3) for display.  "
          "Other selected parameters will only be displayed on sounding diagrams.  ")
        ->setWordWrap(true);
    // The selector button below follows this box: ApplyHodo enables it only while shear data is
    // shown.
    Check(shear, "SSCheck10", " Display shear data", nullptr, [this](int16_t v) {
        Hodo.ShowShear = v;
        ApplyHodo();
    });
    auto* selector = new QPushButton("Parameter Display Selector", shear);
    Add(selector, "SSCommand7");
    shear->layout()->addWidget(selector);
    connect(selector, &QPushButton::clicked, this, [this] { Guarded([this] { ParameterSelector(); }); });

    auto* helicity = Frame(tab, "SSFrame2", "Helicity Contours");
    auto* depth = Frame(helicity, "SSFrame8", " Depth");
    const struct {
        const char *name, *caption;
        int16_t depth;
    } depths[] = {{"SSOption1", " None", 0}, {"SSOption13", " 0-1 km", 1}, {"SSOption12", " 0-2 km", 2},
                  {"SSOption2", " 0-3 km", 3}};
    // The stored depth is the number of kilometers, 0 for none. The option names do not follow
    // that order, SSOption12 being 2 km and SSOption2 being 3 km, so ApplyHodo uses an explicit
    // table to find them.
    for (const auto& d : depths)
        Option(depth, groups_["SSFrame8"], d.name, d.caption, nullptr, [this, v = d.depth] {
            Hodo.HelicityDepth = v;
            ApplyHodo();
        });
    // The effective layer is not a fixed depth; EffectiveHelicity stores it as 9 and first checks
    // that its calculation is switched on.
    Option(depth, groups_["SSFrame8"], "SSOption34", " Effective Storm-Relative Helicity (ESRH)",
           "Depth is a function of CAPE values", [this] { EffectiveHelicity(); });
    auto* interval = Frame(helicity, "SSFrame9", " Interval");
    // Each pass makes one option for 25, 50, 100 or 200. The caption map is static and so built
    // once; the caption text is copied into the button, which does not depend on the map
    // afterwards.
    for (int16_t v : {25, 50, 100, 200}) {
        const std::string name = v == 25 ? "SSOption14" : v == 50 ? "SSOption15" : v == 100 ? "SSOption16" : "SSOption17";
        static std::map<int16_t, std::string> captions = {{25, " 25"}, {50, " 50"}, {100, " 100"}, {200, " 200"}};
        Option(interval, groups_["SSFrame9"], name, captions[v].c_str(), nullptr, [this, v] {
            Hodo.HelicityInterval = v;
            ApplyHodo();
        });
    }
    Check(tab, "SSCheck1", " Ground-Relative wind vectors", nullptr, [this](int16_t v) {
        Hodo.PlotGroundRelVectors = v;
        ApplyHodo();
    });
    Check(tab, "SSCheck2", " Storm-Relative wind vectors", nullptr, [this](int16_t v) {
        Hodo.PlotStormRelVectors = v;
        // The storm-relative vectors start at the storm motion: its point is worked out without
        // its vector when the vector is not plotted.
        if (v != 0 && !On(Cfg.PlotStormMotion)) {
            // HodoStormMarks takes its instruction from the shared word Words.MSG, so the word is
            // set just before the call and emptied just after it; left standing, it could be read
            // by other code that looks at the same word, as Form_QueryUnload does.
            Words.MSG = "NoSMplot";
            HodoStormMarks(15);
            Words.MSG.clear();
        }
        ApplyHodo();
    });
    Check(tab, "SSCheck4", " Corfidi MSC Upshear vector", "Meso-Beta Element (MBE) vector", [this](int16_t v) {
        Hodo.PlotCorfidiUpshear = v;
        ApplyHodo();
    });
    Check(tab, "SSCheck9", " Corfidi MSC Downshear vector", "Forward propagating MSC", [this](int16_t v) {
        Hodo.PlotCorfidiDownshear = v;
        ApplyHodo();
    });
}

// Fills the special page: three explaining labels and a single switch for the anvil-layer circles.
void Hodogram::BuildSpecialTab(QWidget* tab) {
    new QVBoxLayout(tab);
    auto* anvil = Frame(tab, "SSFrame21", "Storm-Relative Anvil-Layer Wind Circles");
    Label(anvil, "Label17(2)", "Grey circle = Classic Storms region.");
    Label(anvil, "Label17(1)", "Blue circle = High-Precipitation Storms region.");
    Label(anvil, "Label17(0)", "Circles are centered on the SR/9-11 km vector wind.");
    Check(anvil, "SSCheck15", " Draw circles for Classic Storms && High-Precipitation Storms.", nullptr,
          [this](int16_t v) {
              Hodo.PlotAnvilCircles = v;
              ApplyHodo();
          });
}

void Hodogram::BuildFrontTab(QWidget* tab) {
    new QVBoxLayout(tab);
    auto* mode = Frame(tab, "SSFrame15", "Thermal wind interval analysis mode");
    // The interval choices can be used only in Default mode, so Automatic and Manual both switch
    // them off. The frame is listed with its options because both have to be enabled for an option
    // to be usable.
    auto intervals = [this](bool on) {
        for (const char* n : {"SSFrame12", "SSOption22", "SSOption23", "SSOption25", "SSOption26"}) Enable(n, on);
    };
    Option(mode, groups_["SSFrame15"], "SSOption27", " Automatic", nullptr, [this, intervals] {
        Hodo.ThermalWindMode_s = "Automatic";
        intervals(false);
        ApplyHodo();
    });
    Option(mode, groups_["SSFrame15"], "SSOption28", " Default", nullptr, [this, intervals] {
        Hodo.ThermalWindMode_s = "Default";
        intervals(true);
        ApplyHodo();
    });
    Option(mode, groups_["SSFrame15"], "SSOption29", " Manual", nullptr, [this, intervals] {
        Hodo.ThermalWindMode_s = "Manual";
        intervals(false);
        ApplyHodo();
    });
    auto* segments = Frame(tab, "SSFrame12", "Default thermal wind segment interpolation interval");
    // Stores the interval and also notes in FrontLayers that it was picked by hand. The lambda is
    // copied into each option's handler, so 25, 50, 75 and 101 share one path.
    auto pick = [this](double v) {
        Hodo.ThermalWindInterval = v;
        FrontLayers.IntervalPicked = 1;
        ApplyHodo();
    };
    Option(segments, groups_["SSFrame12"], "SSOption22", " 25 mb", nullptr, [pick] { pick(25); });
    Option(segments, groups_["SSFrame12"], "SSOption23", " 50 mb", nullptr, [pick] { pick(50); });
    Option(segments, groups_["SSFrame12"], "SSOption25", " 75 mb", nullptr, [pick] { pick(75); });
    // The visible 100-mb choice stores 101 (the 100-mb level set from 925 mb).
    Option(segments, groups_["SSFrame12"], "SSOption26", " 100 mb", nullptr, [pick] { pick(101); });
    // A hidden option for the interval of exactly 100, which the visible choice does not store. It
    // runs even when busy: if a refresh finds MarkedInterval() equal to 100 and marks it, the
    // handler writes 100 to the setting, and its own call of ApplyHodo returns at once because
    // busy_ is set.
    auto* hidden = Option(segments, groups_["SSFrame12"], "SSOption24", " 100 mb", nullptr,
                          [this] {
                              Hodo.ThermalWindInterval = 100;
                              ApplyHodo();
                          },
                          true);
    hidden->hide();

    auto* angle = Frame(tab, "SSFrame13", "Angular threshold for thermal wind segment group:");
    Label(angle, "Label3", "Adjacent segments must be less than");
    Text(angle, "Text2", "10", "Default is 10 degrees");
    Label(angle, "Label5", "degrees.");
    auto* gradient = Frame(tab, "SSFrame17", "");
    Label(gradient, "Label9", "Minimum temperature gradient threshold:");
    Text(gradient, "Text5", "0.04", "Default value is 0.04");
    Label(gradient, "Label11", "'C/nm");
    auto* friction = Frame(tab, "SSFrame14", "Boundary (friction) layer depth:");
    Label(friction, "Label6", "Find fronts at or above");
    Text(friction, "Text3", "1000", "Used to avoid the friction layer (typically 1 km).");
    Label(friction, "Label7", "meters, AGL.");
    auto* character = Frame(tab, "SSFrame20", "Frontal characteristics options");
    auto* slope = Frame(character, "SSFrame18", "Frontal slope selection");
    // The slope choice does not redisplay the dialog: it stores the mode, shows or hides the 1/n
    // entry directly, and enables Apply and Save as Default through MarkChanged.
    Option(slope, groups_["SSFrame18"], "SSOption30", " Automatic", nullptr, [this] {
        Hodo.FrontSlopeMode_s = "Automatic";
        Show("Label10", false);
        Show("Text6", false);
        MarkChanged();
    });
    Option(slope, groups_["SSFrame18"], "SSOption31", " Manual", nullptr, [this] {
        Hodo.FrontSlopeMode_s = "Manual";
        Show("Label10", true);
        Show("Text6", true);
        MarkChanged();
    });
    Label(slope, "Label10", " 1/");
    Text(slope, "Text6", "100", "Range is 30 to 300");
    auto* advection = Frame(character, "SSFrame16", "");
    Label(advection, "Label8", "Apply");
    Text(advection, "Text4", "100", "50% is commonly used");
    Label(advection, "Label4", "% of Advection values ( 'C/hr ).");
    // This box and the next are hidden, yet still follow their settings. When a refresh changes
    // the mark, the handler writes the same value back and the nested ApplyHodo ends at its busy
    // test.
    auto* draw = Check(character, "SSCheck6", " Draw fronts", "Drawn parallel to selected thermal wind",
                       [this](int16_t v) {
                           Hodo.DrawFronts = v;
                           ApplyHodo();
                       },
                       true);
    auto* labels = Check(character, "SSCheck5", " Print labels", "Label at 100 mb intervals.",
                         [this](int16_t v) {
                             Hodo.FrontLabels = v;
                             ApplyHodo();
                         },
                         true);
    draw->hide();
    labels->hide();
    // Runs after the boxes exist, since they are looked up by name. The fifth character of the
    // name is the entry's number: "Text5" gives '5' - '0' = 5, which FrontEntryDiffers takes to
    // choose the setting. This works only for names with a single digit.
    for (const char* n : {"Text2", "Text3", "Text4", "Text5", "Text6"}) {
        auto* t = Control<QLineEdit>(n);
        const int box = n[4] - '0';
        connect(t, &QLineEdit::textEdited, this, [this, box](const QString& s) {
            if (!busy_ && FrontEntryDiffers(box, platform::FromQString(s))) MarkChanged();
        });
    }
}

// Creates the six buttons in one row. Left edges and widths are in twips and the top is 0 until
// PlaceButtons sets it: Apply covers 120 to 1215, and the next button starts at 1320. The buttons
// are not registered with Add, so they are enabled through their members and not by name.
void Hodogram::BuildButtons(QWidget* area) {
    auto button = [&](const char* name, const char* caption, double left, double width) {
        auto* b = new QPushButton(caption, area);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setGeometry(Px(left), 0, Px(width), Px(kButtonHeight));
        return b;
    };
    SSCommand6 = button("SSCommand6", "Apply", 120, 1095);
    SSCommand1 = button("SSCommand1", "Save as Default", 1320, 1695);
    SSCommand4 = button("SSCommand4", "Undo", 3120, 735);
    SSCommand2 = button("SSCommand2", "Close", 3960, 735);
    Help = button("SSCommand3(0)", "Help", 4800, 735);
    Video = button("SSCommand3(1)", "Video", 5640, 735);
    Help->setToolTip("Diagram Options Help");
    Video->setToolTip("Diagram Options Help");
    connect(SSCommand6, &QPushButton::clicked, this, [this] { Guarded([this] { Apply(); }); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { Guarded([this] { SaveAsDefault(); }); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { Guarded([this] { Undo(); }); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { Close(); });
    // Help and Video depend on the page in front at the moment of the click, so the index is read
    // inside the handler.
    connect(Help, &QPushButton::clicked, this, [this] { ShowHelp(static_cast<int16_t>(HodoOptionsHelpTopic(SSTab1->currentIndex()))); });
    connect(Video, &QPushButton::clicked, this, [this] {
        const std::string file = HodoOptionsVideo(SSTab1->currentIndex());
        // An empty name means that there is no video for the page, and the click then does
        // nothing.
        if (!file.empty()) OpenVideo(VideoAddress(std::string(MakerHomePage), file));
    });
    PlaceButtons();
}

// Adds or removes the frontal page and does nothing when it is already as wanted, so it can be
// called on every refresh. removeTab does not delete the page: its controls stay in controls_ and
// are still filled by ApplyHodo while the page is out of sight.
void Hodogram::ShowFrontTab(bool on) {
    const int at = SSTab1->indexOf(frontTab_);
    if (on && at < 0) SSTab1->insertTab(5, frontTab_, frontCaption_);
    if (!on && at >= 0) SSTab1->removeTab(at);
}

// Keeps the row of buttons 6 pixels (90 twips) below the tab control, whatever height it was
// given. Only the top changes; the horizontal places come from BuildButtons.
void Hodogram::PlaceButtons() {
    const int top = SSTab1->y() + SSTab1->height() + Px(kButtonGap);
    for (QPushButton* b : {SSCommand6, SSCommand1, SSCommand4, SSCommand2, Help, Video}) b->move(b->x(), top);
}

// Marks or unmarks a control by name and ignores names that are not registered or are neither
// option nor check box. Unmarking an option this way has no effect while it is the marked one of
// an exclusive group; MarkOnly is there for that.
void Hodogram::Mark(const std::string& name, bool on) {
    // The count test comes first because operator[] on a missing name would add an empty entry to
    // the map.
    QWidget* w = controls_.count(name) ? controls_[name] : nullptr;
    if (auto* r = qobject_cast<QRadioButton*>(w)) {
        if (r->isChecked() == on) return;
        r->setChecked(on);
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        if (c->isChecked() != on) c->setChecked(on);
    }
}

void Hodogram::Show(const std::string& name, bool on) {
    if (controls_.count(name)) controls_[name]->setVisible(on);
}

// Unknown names are ignored, so the name lists can be applied as a whole. In Qt a control inside a
// disabled frame stays unusable even when enabled itself, which is why the lists hold frames as
// well as the controls in them.
void Hodogram::Enable(const std::string& name, bool on) {
    if (controls_.count(name)) controls_[name]->setEnabled(on);
}

// Notes an edit that is not yet stored or applied by enabling the two buttons. It stores nothing
// itself and is silent while the dialog fills its own controls.
void Hodogram::MarkChanged() {
    if (busy_) return;
    SSCommand6->setEnabled(true);
    SSCommand1->setEnabled(true);
}

void Hodogram::Refresh() {
    if (!busy_) ApplyHodo();
}

// Brings the millibar limit controls in line with AutoMBSelect. Only exactly -1 counts as
// automatic; the value panel is then greyed and SetMBLevel is called. If Mark really changes the
// box, the box's handler runs and comes back here once, finding the box already right.
void Hodogram::AutoMBsync() {
    const bool automatic = Cfg.AutoMBSelect == -1;
    SSPanel1->setEnabled(!automatic);
    Mark("SSCheck7", automatic);
    if (automatic) SetMBLevel();
}

// Moves the limit one step and leaves automatic mode, since with it still on AutoMBsync would call
// SetMBLevel after the user's own choice. AutoMBSelect must be 0 before AutoMBsync, which then
// unmarks the box and enables the value panel.
void Hodogram::Step(bool up) {
    Cfg.MBLimit = up ? MBlimitStepUp(Cfg.MBLimit) : MBlimitStepDown(Cfg.MBLimit);
    SSPanel1->setText(Q(ShortNumber(Cfg.MBLimit)));
    Cfg.AutoMBSelect = 0;
    AutoMBsync();
    ApplyHodo();
}

// An option of a group marked, and the others of the group unmarked; none for an empty name.
static void MarkOnly(std::map<std::string, QWidget*>& controls, QButtonGroup* group, const std::string& name) {
    // groups_[frame] yields a null group for a frame name that was never created; nothing is
    // marked then.
    if (!group) return;
    // An exclusive group does not let its marked button be unmarked, so a state with no mark could
    // not be reached. Exclusivity is lifted for the change and restored at the end. With MSL
    // marked and "SSOption6" wanted, MSL is unmarked first and AGL marked after it; an empty name
    // stops after the first step.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        if (b->objectName().toStdString() != name && b->isChecked()) b->setChecked(false);
    if (!name.empty() && controls.count(name))
        if (auto* r = qobject_cast<QRadioButton*>(controls[name]); r && !r->isChecked()) r->setChecked(true);
    group->setExclusive(true);
}

// Redisplays every page from the settings; despite its name it does not apply them to the diagram,
// which is done in Apply. Handlers change a setting first and then call it. It also writes a few
// values that follow from the settings: HodoExpandedNow and the bounds of the storm-relative
// layer.
void Hodogram::ApplyHodo() {
    LogCheck("Hodogram:ApplyHodo:100");
    // A handler that runs during a refresh calls this method again; the nested call ends here, so
    // the outer one finishes its pass undisturbed.
    if (busy_) return;
    busy_ = true;
    LogCheck("Hodogram:ApplyHodo:101");
    auto text = [this](const char* name, const std::string& t) {
        if (auto* e = Control<QLineEdit>(name)) e->setText(Q(t));
    };
    auto mark = [this](const char* frame, const std::string& option) { MarkOnly(controls_, groups_[frame], option); };
    mark("SSFrame10", Hodo.HodoExpanded != 0 ? "SSOption21" : "SSOption20");
    HodoView.HodoExpandedNow = Hodo.HodoExpanded;
    text("Text8", ShortNumber(Cfg.HodoDepthBase));
    text("Text13", ShortNumber(Cfg.HodoDepthTop));
    mark("SSFrame32", Cfg.HodoDepthMode_s == "All" ? "HodoDepthOpt1" : "HodoDepthOpt2");
    mark("SSFrame28", Cfg.HodoGridOrigin == 1 ? "GridOpt1" : "GridOpt2");
    Mark("SSCheck37", Cfg.HodoManualScale != 0);
    for (const char* n : {"Text7", "Label16", "Label18"}) Enable(n, Cfg.HodoManualScale != 0);
    // vb::Str puts a blank in front of a positive number, as Visual Basic does, so 100 becomes "
    // 100" and has to be trimmed.
    text("Text7", vb::Trim(vb::Str(Cfg.HodoMaxWind)));
    const int16_t g = Hodo.HodoGridType;
    // A value outside the known ones gives an empty name, which leaves no option of the frame
    // marked instead of showing a wrong one. The same is done for the labels, depth, interval and
    // thermal wind mode below.
    mark("SSFrame1", g == 1 ? "HodoGrid1" : g == 2 ? "HodoGrid2" : g == 3 ? "HodoGrid3" : "");
    LogCheck("Hodogram:ApplyHodo:200");
    Combo2->clear();
    for (int i = 1; i <= 9; ++i) Combo2->addItem(QString::number(i));
    // Width 3 selects index 2. A width below 1 shows as 1 and one above 9 shows as 9; only the
    // display is limited, the setting keeps its value.
    Combo2->setCurrentIndex(std::max(0, std::min(8, Hodo.HodoLineWidth - 1)));
    if (isVisible()) {
        // Apply leaves "UNDO" in Tag. The first refresh after it, while the dialog is visible,
        // means a new change, so Save as Default is enabled again and the tag is replaced.
        if (Tag == "UNDO") SSCommand1->setEnabled(true);
        Tag = "Apply";
        SSCommand6->setEnabled(true);
    }
    mark("SSFrame26", Cfg.WindUnits_s == "KNOTS" ? "SSOption32" : "SSOption33");
    mark("SSFrame30", Cfg.ThermoUnits_s == "M" ? "SSOption37" : "SSOption38");
    mark("SSFrame5", Cfg.HeightMode_s == "MSL" ? "SSOption5" : "SSOption6");
    const int16_t labels = Hodo.HodoDataLabels;
    mark("SSFrame7", labels >= 0 && labels <= 4 ? "SSOption" + std::to_string(7 + labels) : "");
    if (auto* l = Control<QLabel>("Label15")) l->setText(Q(HeightsCaption()));
    Mark("SSCheck14", On(Hodo.PlotHodoDots));
    Mark("SSCheck11", On(Hodo.HodoWindScale));
    Mark("SSCheck3(0)", On(Cfg.PlotStormMotion));
    Mark("SSCheck3(1)", On(Cfg.PlotMeanWind));
    Mark("SSCheck3(2)", On(Hodo.PrintCriticalAngle));
    Mark("SSCheck8", On(Hodo.PlotLeftMover));
    Mark("SSCheck13", On(Hodo.PlotLayerVectors));
    if (auto* c = Control<QCheckBox>("SSCheck8")) c->setText(Q(LeftMoverCaption()));
    LogCheck("Hodogram:ApplyHodo:300");
    if (auto* o = Control<QRadioButton>("StormOpt2")) o->setText(Q(TraditionalCaption()));
    if (auto* o = Control<QRadioButton>("StormOpt1")) o->setText(Q(BunkersCaption()));
    // The bounds in use are copied from the chosen method's own pair on every refresh, so a layer
    // edited in the program options arrives here the next time. With any other method number the
    // bounds stay as they were and neither option is marked.
    if (Pgm.StormMethod == 1) {
        Pgm.ShearSRLayerBot = Pgm.SRBotBunkers;
        Pgm.ShearSRLayerTop = Pgm.SRTopBunkers;
        mark("SSFrame3", "StormOpt1");
        Enable("SSCheck8", true);
        Enable("SSCheck13", true);
    } else if (Pgm.StormMethod == 2) {
        Pgm.ShearSRLayerBot = Pgm.SRBotTrad;
        Pgm.ShearSRLayerTop = Pgm.SRTopTrad;
        mark("SSFrame3", "StormOpt2");
        Enable("SSCheck8", false);
        Enable("SSCheck13", false);
    } else {
        mark("SSFrame3", "");
    }
    if (auto* l = Control<QLabel>("Label13")) l->setText(Q(WindLayerCaption()));
    // Called while busy_ is still set, so marking Automatic or Manual here does not run their
    // handlers and does not raise StormChanged.
    StormMotionSet();
    LogCheck("Hodogram:ApplyHodo:400");
    // This must follow StormMotionSet, which in automatic mode enables the left-mover box for
    // either method; with method 2 it is switched off again here.
    Enable("SSCheck8", Pgm.StormMethod == 1);
    text("Text1", StormMotionShown());
    if (auto* l = Control<QLabel>("Label2")) l->setText(Q("Format: Direction/Speed " + StormUnitText()));
    LogCheck("Hodogram:ApplyHodo:500");
    SSCommand6->setEnabled(true);
    Mark("SSCheck1", On(Hodo.PlotGroundRelVectors));
    Mark("SSCheck2", On(Hodo.PlotStormRelVectors));
    Mark("SSCheck4", On(Hodo.PlotCorfidiUpshear));
    Mark("SSCheck9", On(Hodo.PlotCorfidiDownshear));
    Mark("SSCheck10", On(Hodo.ShowShear));
    Enable("SSCommand7", On(Hodo.ShowShear));
    const int16_t d = Hodo.HelicityDepth;
    // 9 stands for the effective layer, as stored by EffectiveHelicity; the other numbers are
    // kilometers.
    mark("SSFrame8", d == 0 ? "SSOption1" : d == 1 ? "SSOption13" : d == 2 ? "SSOption12" : d == 3 ? "SSOption2"
                                                     : d == 9 ? "SSOption34" : "");
    const int16_t i = Hodo.HelicityInterval;
    mark("SSFrame9", i == 25 ? "SSOption14" : i == 50 ? "SSOption15" : i == 100 ? "SSOption16" : i == 200 ? "SSOption17" : "");
    LogCheck("Hodogram:ApplyHodo:600");
    // A contour interval has no use without contours, so it is greyed at depth 0. The effective
    // depth 9 counts as a depth and leaves it usable.
    for (const char* n : {"SSFrame9", "SSOption14", "SSOption15", "SSOption16", "SSOption17"}) Enable(n, d != 0);
    Mark("SSCheck15", On(Hodo.PlotAnvilCircles));
    LogCheck("Hodogram:ApplyHodo:700");
    // The frontal view switches off controls that the lines above may just have enabled, among
    // them the storm entry and the left-mover box, so this block has to come after them.
    if (On(MainWin.HodoFrontMode)) {
        // The frontal analysis shows its own tab (never a Custom View panel's dialog); the
        // hodograph's other choices wait.
        ShowFrontTab(!On(HodoOptions.ViewPanelMode));
        for (const char* n : kFrontGroup) Enable(n, false);
    }
    const std::string& m = Hodo.ThermalWindMode_s;
    mark("SSFrame15", m == "Automatic" ? "SSOption27" : m == "Default" ? "SSOption28" : m == "Manual" ? "SSOption29" : "");
    const std::string unit = Pgm.PressureUnits_s;
    // The captions are rebuilt with the chosen pressure unit: " 25 " and the unit "mb" give " 25
    // mb". Both the hidden 100 and the visible 101 option read 100.
    for (const auto& [name, mb] : {std::pair<const char*, const char*>{"SSOption22", " 25 "}, {"SSOption23", " 50 "},
                                   {"SSOption25", " 75 "}, {"SSOption24", " 100 "}, {"SSOption26", " 100 "}})
        if (auto* o = Control<QRadioButton>(name)) o->setText(Q(mb + unit));
    // The interval to mark comes from MarkedInterval and not straight from the setting. 100 and
    // 101 lead to different options with the same caption.
    const int interval = MarkedInterval();
    mark("SSFrame12", interval == 25    ? "SSOption22"
                      : interval == 50  ? "SSOption23"
                      : interval == 75  ? "SSOption25"
                      : interval == 100 ? "SSOption24"
                      : interval == 101 ? "SSOption26"
                                        : "");
    text("Text2", vb::Trim(vb::CStr(Hodo.ThermalWindAngle)));
    text("Text3", vb::Trim(vb::CStr(Hodo.FrontMinHeight)));
    text("Text4", vb::Trim(vb::CStr(Hodo.AdvectionPercent)));
    // Two decimals are always shown, so 0.5 appears as "0.50" and 0.04 as "0.04".
    text("Text5", vb::Format(Hodo.FrontGradientMin, "0.00"));
    LogCheck("Hodogram:ApplyHodo:800");
    mark("SSFrame18", Hodo.FrontSlopeMode_s == "Automatic" ? "SSOption30" : "SSOption31");
    text("Text6", vb::Trim(vb::CStr(Hodo.FrontSlope)));
    Mark("SSCheck5", On(Hodo.FrontLabels));
    Mark("SSCheck6", On(Hodo.DrawFronts));
    // Comes after the size was marked from the setting and before busy_ is cleared: the handler of
    // the expanded option does not run, so HodoExpanded keeps what the user chose for the main
    // diagram.
    if (On(HodoOptions.ViewPanelMode)) {
        // The panel shows the expanded size whatever the setting holds.
        Enable("SSOption20", false);
        mark("SSFrame10", "SSOption21");
    }
    LogCheck("Hodogram:ApplyHodo:900");
    // Cleared only after the last mark; any earlier and the remaining marks would run their
    // handlers as if the user had clicked.
    busy_ = false;
    LogCheck("Hodogram:ApplyHodo:999");
}

// Opens either the automatic methods or the manual entry and closes the other. The frontal view
// takes the second path whatever the mode is, but leaves the mark of Automatic or Manual as it
// stands. Form_Activate calls this outside a refresh, where a mark that changes also runs the
// option's handler.
void Hodogram::StormMotionSet() {
    const bool automatic = Snd.StormMode == "AUTO" && !On(MainWin.HodoFrontMode);
    if (automatic) {
        MarkOnly(controls_, groups_["SSFrame4"], "SSOption3");
        for (const char* n : {"SSFrame3", "StormOpt1", "SSCheck8", "StormOpt2", "Label13"}) Enable(n, true);
        for (const char* n : {"SSFrame6", "Text1", "Label2"}) Enable(n, false);
        // The storm-layer button belongs to the traditional method only. For method 1 this branch
        // leaves it as it was; Form_Activate and the option handlers set it.
        if (Pgm.StormMethod == 2) Enable("SSCommand5", true);
        return;
    }
    if (Snd.StormMode != "AUTO" && !On(MainWin.HodoFrontMode)) MarkOnly(controls_, groups_["SSFrame4"], "SSOption4");
    for (const char* n : {"SSFrame3", "StormOpt1", "SSCheck8", "StormOpt2", "Label13", "SSCommand5"}) Enable(n, false);
    for (const char* n : {"SSFrame6", "Text1", "Label2"}) Enable(n, true);
}

// Prepares a new showing: window place, a snapshot of the settings before the user can change
// them, and cleared flags for applied and changed storm motion. The controls are not filled here
// but in Form_Activate.
void Hodogram::Form_Load() {
    WHATFORM("Hodogram");
    LogCheck("Hodogram:Load:100");
    // The position was saved in twips by Form_Unload, so 1500 comes back as pixel 100.
    move(Px(Sys.HodogramLeft), Px(Sys.HodogramTop));
    HodoSnapshot();
    LogCheck("Hodogram:Load:200");
    SSCommand6->setEnabled(false);
    HodoOptions.ApplyPressed = 0;
    HodoOptions.StormChanged = 0;
    PlaceButtons();
    // A window saved above the top of the screen could not be reached by its title bar; it is
    // brought to Px(10), which is 1 pixel from the top.
    if (y() < 0) move(x(), Px(10));
    SSTab1->setCurrentIndex(std::max(0, std::min(5, static_cast<int>(Hodo.HodoOptionsTab))));
    LogCheck("Hodogram:Load:999");
}

// Makes everything usable and then lets the settings and the view mode take away what does not
// fit. The order matters: the general enabling first, then ApplyHodo with its frontal
// restrictions, then those of the small hodograph.
void Hodogram::Form_Activate() {
    WHATSUB("Hodogram");
    LogCheck("Hodogram:Activate:100");
    StormMotionSet();
    LogCheck("Hodogram:Activate:200");
    const bool panel = On(HodoOptions.ViewPanelMode);
    ShowFrontTab(On(MainWin.HodoFrontMode) && !panel);
    for (const char* n : kActivationGroup) Enable(n, true);
    Enable("SSCommand5", Pgm.StormMethod == 2);
    ApplyHodo();
    LogCheck("Hodogram:Activate:300");
    // Applies only when the small hodograph is shown and the full one is not. It follows ApplyHodo
    // because that call can enable some of the same controls, such as the helicity intervals.
    if (!On(HodoView.HodoDisplay) && On(HodoView.HodoMini))
        for (const char* n : kMiniGroup) Enable(n, false);
    // The literal is split after \xB0 because a hex escape takes in every following hex digit, and
    // C is one; joined together, the degree sign and the letter would become one invalid
    // character.
    if (auto* l = Control<QLabel>("Label4")) l->setText(Q("% of frontal Advection values  ( \xB0" "C / hr )"));
    if (auto* l = Control<QLabel>("Label11")) l->setText(Q("\xB0" "C / nm"));
    // ApplyHodo has just enabled Apply as it does on each pass; since the activation is not a
    // change by the user, the button is greyed again.
    SSCommand6->setEnabled(false);
    // A dialog opened for a Custom View panel offers neither saving as default nor Undo, and has
    // the height and pressure scale box that is hidden otherwise.
    SSCommand1->setVisible(!panel);
    SSCommand4->setVisible(!panel);
    Show("SSCheck11", panel);
    update();
    LogCheck("Hodogram:Activate:999");
}

// Closing by the window frame arrives here without the word "close" and is refused by setting
// Cancel.
void Hodogram::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    // Only Close (and Save as Default, which ends with it) unloads the dialog.
    if (Words.MSG != "close") Cancel = 1;
}

// Saves the window's place and the open page for the next Form_Load. Pixels are multiplied by 15
// because the stored place is in twips.
void Hodogram::Form_Unload(int& /*Cancel*/) {
    hide();
    Sys.HodogramTop = vb::CLng(y() * kTwipsPerPixel);
    Sys.HodogramLeft = vb::CLng(x() * kTwipsPerPixel);
    Hodo.HodoOptionsTab = static_cast<int16_t>(SSTab1->currentIndex());
    // The word has served the unload.
    if (Words.MSG == "close") Words.MSG.clear();
}

// Works for every control of the dialog because the constructor turned key preview on. Setting
// KeyAscii to 0 marks the key as used. Unlike Close, this does not unload, so Form_Unload and its
// saving of the place are not reached from here.
void Hodogram::Form_KeyPress(int& KeyAscii) {
    // Esc hides the dialog, which ends the modal call; its settings stay in memory.
    if (KeyAscii == 27) {
        KeyAscii = 0;
        hide();
    }
}

// Watches the boxes made by Text. Entering one of the two depth boxes selects its text, and
// leaving a box runs its check. The event always goes on to the base class, so the box itself
// still sees the focus change.
bool Hodogram::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && e->type() == QEvent::FocusIn) {
        const std::string n = box->objectName().toStdString();
        // The selection waits for the next turn of the event loop, because the mouse press that
        // gave the focus is handled after this event and would clear it. With the box as context,
        // the timer is dropped if the box is destroyed.
        if (n == "Text8" || n == "Text13") QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    // Nothing is checked once the dialog is hidden. When LeaveBox refuses the text, the focus is
    // given back by a zero timer, since the move to the next control is still under way at this
    // point.
    if (box && e->type() == QEvent::FocusOut && isVisible()) {
        auto* focusOut = static_cast<QFocusEvent*>(e);
        // A message box of the check takes the focus too: that is no leaving.
        if (focusOut->reason() != Qt::PopupFocusReason && focusOut->reason() != Qt::ActiveWindowFocusReason)
            if (!LeaveBox(box)) QTimer::singleShot(0, box, [box] { box->setFocus(); });
    }
    return platform::Form::eventFilter(watched, e);
}

// Checks and stores the text of the box being left, chosen by the box's name. False means refused,
// and the caller then returns the focus. If a run-time error ends the check, Guarded reports it
// and the result set so far stands, which is true unless a refusal had already been recorded.
bool Hodogram::LeaveBox(QLineEdit* box) {
    const std::string n = box->objectName().toStdString();
    const std::string text = platform::FromQString(box->text());
    bool accepted = true;
    Guarded([&] {
        if (n == "Text1") {
            // An accepted entry is taken over by ParseStormEntry itself. The color and the beep
            // show the result, and Refresh then fills the box again from StormMotionShown().
            accepted = ParseStormEntry(text);
            box->setStyleSheet(accepted ? "" : "color: rgb(255, 0, 0)");
            if (!accepted) platform::CurrentServices().Beep();
            Refresh();
            return;
        }
        if (n == "Text7") {
            // The box receives the value that was actually stored, not the typed text, so the user
            // sees what the program kept; the depth boxes below do the same.
            box->setText(Q(vb::Trim(vb::Str(StoreMaxSpeed(text)))));
            Refresh();
            return;
        }
        if (n == "Text8" || n == "Text13") {
            const float stored = n == "Text8" ? StoreDepthBase(text) : StoreDepthTop(text);
            box->setText(Q(ShortNumber(stored)));
            Refresh();
            return;
        }
        // Text1, Text7, Text8 and Text13 have returned by now, so what arrives here is one of the
        // frontal entries Text2 to Text6, whose last character is the number of the entry.
        if (n.size() == 5 && n.rfind("Text", 0) == 0) {
            const int which = n[4] - '0';
            // A refusal carries its own message and title. The text is neither stored nor changed,
            // so the user can correct it after the message box closes.
            if (const auto refusal = CheckFrontEntry(which, text)) {
                platform::CurrentPrompts().MsgBox(refusal->text, platform::style::OKOnly, refusal->title);
                accepted = false;
                return;
            }
            StoreFrontEntry(which, text);
            Refresh();
        }
    });
    return accepted;
}

// Handles Enter in the storm box. Unlike LeaveBox it does not refresh the dialog, so a refused
// entry remains readable for correction.
void Hodogram::StormEnter() {
    auto* box = Control<QLineEdit>("Text1");
    const std::string typed = vb::Trim(platform::FromQString(box->text()));
    box->setText(Q(typed));
    if (ParseStormEntry(typed)) {
        box->setStyleSheet("");
        return;
    }
    // The typed text stays, marked, with the focus.
    box->setStyleSheet("color: rgb(255, 0, 0)");
    platform::CurrentServices().Beep();
    box->setFocus();
}

// Puts the settings into effect and sets the buttons for the state after it: Apply off, Undo and
// Save as Default on. A Custom View panel closes at once; otherwise ApplyHodoSettings decides by
// its result whether the dialog closes.
void Hodogram::Apply() {
    const bool closes = ApplyHodoSettings();
    if (On(HodoOptions.ViewPanelMode)) {
        Close();
        return;
    }
    if (auto* t = Control<QLineEdit>("Text1")) {
        busy_ = true;
        // The motion is shown again because applying can lead to another value than the typed one,
        // as in automatic mode. busy_ is held so that the fill is not taken for an edit.
        t->setText(Q(StormMotionShown()));
        busy_ = false;
    }
    SSCommand6->setEnabled(false);
    SSCommand4->setEnabled(true);
    // Enabled before it is given the focus, because a disabled button cannot take it.
    SSCommand1->setEnabled(true);
    SSCommand1->setFocus();
    Hodo.HodoOptionsTab = static_cast<int16_t>(SSTab1->currentIndex());
    // Read by the next ApplyHodo, which then enables Save as Default again for the new change.
    Tag = "UNDO";
    if (closes) Close();
}

// Restores the settings, shows them and applies them, in that order, so the diagram follows the
// dialog. Apply enables the Undo button, so it has to be switched off after that call.
void Hodogram::Undo() {
    HodoRestore();
    ApplyHodo();
    Apply();
    SSCommand4->setEnabled(false);
}

void Hodogram::SaveAsDefault() {
    SaveHodoDefaults();
    SSCommand1->setEnabled(false);
    SSCommand4->setEnabled(false);
    Close();
}

// The word must be "close" at the moment of Unload, or Form_QueryUnload cancels it; Form_Unload
// empties it again. Tag is emptied so that an "UNDO" from this showing does not reach the next
// one.
void Hodogram::Close() {
    hide();
    Words.MSG.clear();
    Tag.clear();
    Words.MSG = "close";
    Unload();
}

// Chooses the effective depth, which needs its calculation switched on in the program options.
// With depth 3 and the calculation off, the depth goes back to 3 during the question. Cancel
// leaves it at 3 and the refresh moves the mark back to 0-3 km; after OK it becomes 9 only if the
// calculation was switched on.
void Hodogram::EffectiveHelicity() {
    const int16_t remembered = Hodo.HelicityDepth;
    Hodo.HelicityDepth = 9;
    if (Pgm.EffectiveSRHflag != -1) {
        const int answer = platform::CurrentPrompts().MsgBox(
            "You must first active ESRH calculations.  Upon clicking the Ok button, you will be transfered to the "
            "Program Configuration Options 'Algorithm Options' tab, where you must turn on ESRH calculations.\r\n\r\n"
            "Please note that if ESRH calculations are activated, much more processing time will be required, which "
            "can slow down VELT performance.",
            platform::style::OKCancel, "ESRH configuration required...");
        // Taken back for either answer, so that neither cancelling nor leaving the options
        // unchanged keeps a depth that cannot be calculated.
        Hodo.HelicityDepth = remembered;
        if (answer == platform::answer::OK) {
            // The Program Options open on their algorithm options, over this dialog.
            Words.MSG = "Tool";
            FileCmd.ToolbarTab = 1;
            Run("mnuProgram");
            // The program options also hold the storm method's settings, so the motion is treated
            // as changed after they were open.
            HodoOptions.StormChanged = -1;
            ApplyHodo();
            ReturnToTab(3);
        }
    }
    ApplyHodo();
    // Marked only when the calculations are on: the mark completes the choice.
    if (Pgm.EffectiveSRHflag == -1) {
        Hodo.HelicityDepth = 9;
        ApplyHodo();
    }
}

// Opens the program options through the same word and tab number as EffectiveHelicity, then
// returns to the storm page. ApplyHodo runs after the options because it copies the layer bounds
// and rebuilds the captions that name the layer.
void Hodogram::ConfigureStormLayer() {
    Words.MSG = "Tool";
    FileCmd.ToolbarTab = 1;
    Run("mnuProgram");
    HodoOptions.StormChanged = -1;
    platform::DoEvents();
    activateWindow();
    ApplyHodo();
    ReturnToTab(2);
}

void Hodogram::ParameterSelector() {
    const int16_t kept = Cfg.Thermo1Num;
    ShowThermoList();
    // The display type is switched to 2 only when the first selected parameter differs after the
    // list was shown; looking at the list without changing that one leaves the type alone.
    if (Cfg.Thermo1Num != kept) Cfg.ThermoDisplayType = 2;
    platform::DoEvents();
    show();
    ApplyHodo();
    ReturnToTab(3);
    ApplyHodo();
}

// Passing through page 1 makes sure that the tab control sees a real change: setting the page that
// is already current would raise no currentChanged. The callers use 2 and 3, so the last step
// always differs from 1.
void Hodogram::ReturnToTab(int tab) {
    Hodo.HodoOptionsTab = static_cast<int16_t>(tab);
    SSTab1->setCurrentIndex(1);
    SSTab1->setCurrentIndex(tab);
}

}  // namespace velt
