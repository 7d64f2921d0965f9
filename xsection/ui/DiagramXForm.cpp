/*
 * Shows the cross-section options on four tabs and writes each choice straight into the shared
 * settings XView. The controls are built once and kept by name in controls_; FillOptionControls
 * sets them from XView on each activation, and their handlers run then just as for a user's
 * choice. Handlers note what a change costs: MarkChanged enables Apply, reRead_ is handed to
 * ApplyOptions, and EmptiesList sets BosXC to 0. Form_Load keeps a copy of the settings in undo_,
 * from which Undo restores them. AnalysesRedrawn carries the outcome back to the caller that
 * InstallDiagramX sets up.
 */
#include "xsection/ui/DiagramXForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/HelpAccess.h"
#include "core/Hooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/Gradients.h"
#include "mainwindow/HodoOptions.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "sounding/FilePickers.h"
#include "xsection/SectionAnalysis.h"
#include "diagram/AnalysisLayout.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionOptions.h"
#include "xsection/SectionState.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

constexpr double kTwips = 15;  // twips per pixel
// These indexes follow the order in which Build adds the tabs; XSys.OptionsTab stores the same
// numbers.
constexpr int kFormatTab = 0, kDataTab = 1, kAnalysesTab = 2;

QString Q(const std::string& s) { return platform::ToQString(s); }
// The settings keep true as -1 and false as 0, so code elsewhere in the dialog compares with 0 or
// -1 and not with 1.
int16_t Flag(bool on) { return on ? -1 : 0; }

// The byte 0xB0 is the degree sign in Latin-1 but not valid UTF-8 by itself, so these captions
// have to pass through Q and not through QString's own constructor.
const char* const kDegreeC = "\xB0 C";
const char* const kDegreeF = "\xB0 F";
const char* const kDegreeK = "\xB0 K";

template <class F>
void Guarded(F&& f) {
    // Only vb::RuntimeError is turned into an error report; any other exception passes on to the
    // caller.
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

// An option of a group left unselected, which an exclusive group refuses by itself.
void Unselect(std::initializer_list<QRadioButton*> group) {
    for (QRadioButton* b : group) {
        if (!b->isChecked()) continue;
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

std::string LimitText(float L) { return vb::CStr(L); }

}  // namespace

// Gives null for an unknown name and for a control of another type. The callers use the result
// without a test, so the name and type asked for must match what the Build methods registered.
template <class B>
B* DiagramXForm::Find(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : qobject_cast<B*>(it->second);
}

DiagramXForm::DiagramXForm() : platform::Form(kDiagramXForm) {
    setWindowTitle(" Cross-Section Options . . .");
    // Esc closes the dialog wherever the focus is, so the form sees the keys first.
    SetKeyPreview(true);
    // All tabs are made here, so Form_Load and the handlers can count on each named control being
    // there.
    Build();
}

DiagramXForm::~DiagramXForm() = default;

// ---- Building the tabs -----------------------------------------------------------------------

namespace {

// Makes a control, names it, puts it into a layout and registers it under that name. It holds
// controls_ by reference and lives only as long as the Build method that uses it.
struct Builder {
    std::map<std::string, QWidget*>& controls;

    template <class W>
    W* Add(W* w, const char* name, const char* tip, QLayout* into) {
        w->setObjectName(name);
        if (tip) w->setToolTip(Q(tip));
        if (into) into->addWidget(w);
        // Names have to be unique across all four tabs: a second control with the same name would
        // replace the first in the map, and Find would no longer reach the first.
        controls[name] = w;
        return w;
    }
    // A check box and a button keep the width their captions need: a narrow page would cut them.
    QCheckBox* Check(const char* name, const char* caption, const char* tip, QLayout* into) {
        auto* c = Add(new QCheckBox(Q(caption)), name, tip, into);
        c->setMinimumWidth(c->sizeHint().width());
        return c;
    }
    QRadioButton* Option(const char* name, const char* caption, const char* tip, QLayout* into) {
        return Add(new QRadioButton(Q(caption)), name, tip, into);
    }
    QLabel* Label(const char* name, const char* caption, const char* tip, QLayout* into) {
        return Add(new QLabel(Q(caption)), name, tip, into);
    }
    QPushButton* Button(const char* name, const char* caption, const char* tip, QLayout* into) {
        auto* b = Add(new QPushButton(Q(caption)), name, tip, into);
        platform::FitCaption(*b);
        return b;
    }
    // A frame with its caption; its options form one group.
    QGroupBox* Frame(const char* name, const char* caption, QLayout* into, bool across = false) {
        auto* g = new QGroupBox(Q(caption));
        g->setObjectName(name);
        // Frames that later take a nested row have their layout cast to QVBoxLayout, so those must
        // be made with across left false.
        if (across) new QHBoxLayout(g);
        else new QVBoxLayout(g);
        if (into) into->addWidget(g);
        controls[name] = g;
        return g;
    }
    // A plain group of options without a caption.
    QWidget* Group(QLayout* into) {
        // Radio buttons exclude each other among children of one parent, so options placed outside
        // a frame need a widget of their own to form a separate group.
        auto* w = new QWidget;
        new QHBoxLayout(w);
        w->layout()->setContentsMargins(0, 0, 0, 0);
        into->addWidget(w);
        return w;
    }
    // Two arrows; "SpinUp" and "SpinDown" inside.
    QWidget* Spin(const char* name, const char* tip, QLayout* into) {
        auto* w = Add(new QWidget, name, tip, into);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        for (const char* n : {"SpinUp", "SpinDown"}) {
            auto* b = new QToolButton(w);
            b->setObjectName(n);
            // The fifth character tells the two names apart: "SpinUp" has U there and "SpinDown"
            // has D.
            b->setArrowType(n[4] == 'U' ? Qt::UpArrow : Qt::DownArrow);
            l->addWidget(b);
        }
        return w;
    }
};

QToolButton* Arrow(QWidget* spin, bool up) { return spin->findChild<QToolButton*>(up ? "SpinUp" : "SpinDown"); }

}  // namespace

// Puts the four pages above one row of buttons. The pages come first, but the order of building
// does not matter to the handlers, which look controls up by name when they run.
void DiagramXForm::Build() {
    auto* area = new QWidget(this);
    setCentralWidget(area);
    auto* outer = new QVBoxLayout(area);
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName("SSTab1");
    outer->addWidget(SSTab1);
    // The order fixes the tab numbers 0 to 3 that Help, Video and the stored tab rely on; a tab
    // put in between would shift all of them.
    SSTab1->addTab(BuildFormat(), "Format");
    SSTab1->addTab(BuildData(), "Data");
    SSTab1->addTab(BuildAnalyses(), "Analyses");
    SSTab1->addTab(BuildLabels(), "Labels");

    Builder b{controls_};
    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    cmdApply = b.Button("cmdApply", "Apply", nullptr, buttons);
    SSCommand1 = b.Button("SSCommand1", "Save as Default", nullptr, buttons);
    SSCommand4 = b.Button("SSCommand4", "Undo", nullptr, buttons);
    SSCommand2 = b.Button("SSCommand2", "Close", nullptr, buttons);
    SSCommand3 = b.Button("SSCommand3", "Help", "Diagram Options Help", buttons);
    SSCommand5 = b.Button("SSCommand5", "Video", "Diagram Options Help", buttons);
    // Nothing has changed yet, so the three start disabled: MarkChanged enables Apply, and a
    // finished Apply enables the other two.
    for (QPushButton* p : {cmdApply, SSCommand1, SSCommand4}) p->setEnabled(false);
    // The button actions run inside Guarded, so a runtime error in one of them is reported and
    // does not leave the Qt slot.
    connect(cmdApply, &QPushButton::clicked, this, [this] { Guarded([this] { Apply(); }); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { Guarded([this] { SaveDefault(); }); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { Guarded([this] { Undo(); }); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { Guarded([this] { CloseDialog(); }); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { Help(); });
    connect(SSCommand5, &QPushButton::clicked, this, [this] { Video(); });

    // The image control of the logo check.
    auto* image = b.Label("Image1", "", nullptr, nullptr);
    // Image1 was given no layout that would adopt it, so its parent is set by hand; otherwise it
    // would be a window of its own that nobody deletes.
    image->setParent(area);
    image->hide();
}

QWidget* DiagramXForm::BuildFormat() {
    Builder b{controls_};
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);

    // The upper limit.
    auto* limit = new QHBoxLayout;
    l->addLayout(limit);
    b.Label("Label1", "Upper Millibar Limit", nullptr, limit);
    QLabel* limitShown = b.Label("SSPanel1", "", "Select upper limit of cross-section diagram", limit);
    // Room for the longest limit it shows.
    limitShown->setMinimumWidth(limitShown->fontMetrics().horizontalAdvance("1000") + 2 * limitShown->frameWidth() + 4);
    Text1 = b.Add(new QLineEdit, "Text1", "Range = 100 to 1000", limit);
    // The typed box starts hidden; ShowTypedLimit swaps it with SSPanel1 when manual entry is
    // switched on.
    Text1->hide();
    QWidget* spin1 = b.Spin("SpinButton1", "Select upper limit of cross-section diagram", limit);
    auto* autoBox = b.Check("SSCheck4", " Automatically select upper limit", "Adjusts for highest pressure level", limit);
    auto* manual = b.Check("SSCheck9", " Manually enter upper limit", "Integer values only", limit);
    connect(Arrow(spin1, true), &QToolButton::clicked, this, [this] { LimitStep(true); });
    connect(Arrow(spin1, false), &QToolButton::clicked, this, [this] { LimitStep(false); });
    // toggled fires for setChecked as well as for clicks. The dialog relies on it: when code
    // unticks one of these two boxes, the other rules about the limit still run.
    connect(autoBox, &QCheckBox::toggled, this, [this](bool on) { AutoLimit(on); });
    connect(manual, &QCheckBox::toggled, this, [this](bool on) { ManualLimit(on); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { TypedLimitChanged(); });

    // The panels.
    QGroupBox* panels = b.Frame("PanelsFrame", "Panels", l, true);
    b.Label("SSPanel2", "", "Display 1, 2, 3 or 4 diagrams", panels->layout());
    QWidget* spin2 = b.Spin("SpinButton2", "Display 1, 2, 3 or 4 diagrams", panels->layout());
    connect(Arrow(spin2, true), &QToolButton::clicked, this, [this] { PanelStep(true); });
    connect(Arrow(spin2, false), &QToolButton::clicked, this, [this] { PanelStep(false); });
    const char* screens[3][3] = {
        {"SSCheck13(0)", " Widescreen", "Maximizes screen width display"},
        {"SSCheck13(1)", " Split Screen", "Displays a Sounding Diagram right side of screen"},
        {"SSCheck13(2)", " Weather Sym",
         "Display weather symbols below diagram (only available with single-panel display)"}};
    // The position k is what ScreenLayout receives: 0 for widescreen, 1 for split screen, 2 for
    // the weather symbols.
    for (int k = 0; k < 3; ++k) {
        auto* c = b.Check(screens[k][0], screens[k][1], screens[k][2], panels->layout());
        connect(c, &QCheckBox::toggled, this, [this, k](bool on) { ScreenLayout(k, on); });
    }

    // The y-axes.
    QGroupBox* yaxes = b.Frame("YAxesFrame", " Y-axes", l);
    auto* merge = b.Check("SSCheck10", " Merge Y-axes with diagram walls.", "Causes wind barb truncation outside of diagram box.",
                          yaxes->layout());
    connect(merge, &QCheckBox::toggled, this, [this](bool on) {
        XView.MergeYAxesTF = Flag(on);
        MarkChanged();
    });
    auto* scales = new QHBoxLayout;
    static_cast<QVBoxLayout*>(yaxes->layout())->addLayout(scales);
    QGroupBox* left = b.Frame("LeftScaleFrame", "Left Scale", scales);
    QGroupBox* right = b.Frame("RightScaleFrame", "Right Scale", scales);
    struct Scale {
        const char* name;
        const char* caption;
        const char* tip;
        const char* value;
    };
    const Scale lefts[] = {{"SSOption1", " mb", "Pressure units", "mb"},
                           {"SSOption2", " km", "Kilometers", "km"},
                           {"SSOption3", " ft", "Feet (thousands)", "ft"},
                           {"SSOption43", " none", "No scaling units", "none"}};
    for (const Scale& s : lefts) {
        auto* o = b.Option(s.name, s.caption, s.tip, left->layout());
        // The handler keeps its own copy of the word, as the table it comes from is gone once the
        // page is built.
        const std::string value = s.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            // toggled fires twice for one choice, for the option going off and for the one coming
            // on; only the second may write the setting.
            if (!on) return;
            // Picking km or ft also ticks SSOption34, whose own handler writes "AGL" into
            // XHeightMode_s. Picking mb or none leaves the height mode as it is.
            XView.LeftScale_s = value;
            // A height scale reads heights above the ground.
            if (value == "km" || value == "ft") Find<QRadioButton>("SSOption34")->setChecked(true);
            UpdateHeightModeControls();
            MarkChanged();
        });
    }
    auto* grid = b.Check("SSCheck1", " Draw grid", "Grey horizontal lines", left->layout());
    connect(grid, &QCheckBox::toggled, this, [this](bool on) {
        XView.DrawGridTF = Flag(on);
        MarkChanged();
    });
    const Scale rights[] = {{"SSOption4", " mb", "Pressure units", "mb"},
                            {"SSOption5", " km", "Kilometers", "km"},
                            {"SSOption6", " ft", "Feet (thousands)", "ft"},
                            {"SSOption36", " km/ft", "Kilometers and Feet", "km/ft"},
                            {"SSOption7", " none", "No scaling units", "none"}};
    for (const Scale& s : rights) {
        auto* o = b.Option(s.name, s.caption, s.tip, right->layout());
        const std::string value = s.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            // Unlike the left scale, the right one does not change the height mode; it only
            // decides, together with the left, whether the mode can be chosen.
            XView.RightScale_s = value;
            UpdateHeightModeControls();
            MarkChanged();
        });
    }
    QWidget* mode = b.Group(yaxes->layout());
    b.Label("Label7", "Time-Section height mode:",
            "Used only for Time-Based Cross-Sections.  Distance-Sections are always MSL mode.", mode->layout());
    for (const char* m : {"MSL", "AGL"}) {
        const std::string value = m;
        // The word itself is stored as the mode, so "MSL" belongs to SSOption33 and "AGL" to
        // SSOption34, and FillOptionControls selects by the same pairing.
        auto* o = b.Option(value == "MSL" ? "SSOption33" : "SSOption34", (" " + value).c_str(), nullptr, mode->layout());
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            XView.XHeightMode_s = value;
            MarkChanged();
        });
    }
    auto* cursorLine = b.Check("SSCheck15", " Display a horizontal cursor indicator reference line.",
                               "Drawn in a dark grey color", l);
    connect(cursorLine, &QCheckBox::toggled, this, [this](bool on) {
        XView.CursorLineTF = Flag(on);
        // loading_ is true while the controls are being filled, so a stored setting does not bring
        // up the message; only a tick made by the user with two or more panels does.
        if (on && !loading_ && XView.SectionPanels >= 2)
            platform::CurrentPrompts().MsgBox("The Cursor Line option is only functional with single panel displays.",
                                              platform::style::Information, "Display limitation");
        MarkChanged();
    });

    // The x-axes: one frame for a distance section, one for a time section, in one place. Only
    // one of them shows at a time; the place takes the height of the one shown, so that its
    // option boxes show whole at any font.
    auto* xplace = new QWidget;
    auto* xrow = new QHBoxLayout(xplace);
    // The sizes are given in twips and divided by 15: 240 becomes a margin of 16 pixels, and 5175
    // below a minimum width of 345.
    xrow->setContentsMargins(int(240 / kTwips), 0, 0, 0);
    l->addWidget(xplace);
    QGroupBox* dist = b.Frame("SSFrame2", " X-axes", nullptr, true);
    QGroupBox* time = b.Frame("SSFrame3", " X-axes", nullptr, true);
    for (QGroupBox* f : {dist, time}) {
        f->setMinimumWidth(int(5175 / kTwips));
        xrow->addWidget(f);
    }
    // The stretch takes the spare width, so the frame that shows stays at the left.
    xrow->addStretch();
    QGroupBox* distances = b.Frame("DistancesFrame", "Distances", dist->layout());
    struct Pick {
        const char* name;
        const char* caption;
        const char* tip;
        int16_t value;
    };
    // The options stand in reading order, not in the order of their numbers, so each carries its
    // stored value: km is 2, mi 3, nm 1 and none 0.
    for (const Pick& p : {Pick{"DistOpt2", " km", "Kilometers", 2}, Pick{"DistOpt3", " mi", "Statue Miles", 3},
                          Pick{"DistOpt1", " nm", "Nautical Miles", 1}, Pick{"DistOpt0", " none", "No distance labels", 0}}) {
        auto* o = b.Option(p.name, p.caption, p.tip, distances->layout());
        const int16_t value = p.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            XView.DistType = value;
            MarkChanged();
        });
    }
    QGroupBox* labels = b.Frame("DistLabelsFrame", "Labels", dist->layout());
    // The same pairing for the labels: WMO is stored as 2, ICAO as 3, the file name as 1 and none
    // as 0.
    for (const Pick& p : {Pick{"LabelOpt2", " WMO", "WMO number", 2}, Pick{"LabelOpt3", " ICAO", "ICAO identifier", 3},
                          Pick{"LabelOpt1", " FileName", "Computer file name", 1}, Pick{"SSOption27", " none", "no label", 0}}) {
        auto* o = b.Option(p.name, p.caption, p.tip, labels->layout());
        const int16_t value = p.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            XView.LabelType = value;
            MarkChanged();
        });
    }
    QGroupBox* interval = b.Frame("TimeIntervalFrame", "Time Interval", time->layout());
    for (const char* order : {"FORWARD", "REVERSE"}) {
        const std::string value = order;
        const bool forward = value == "FORWARD";
        auto* o = b.Option(forward ? "SSOption16" : "SSOption17", forward ? " Forward" : " Reverse", "Timing sequence",
                           interval->layout());
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            XView.TimeDirection_s = value;
            // A new time direction asks for more than a redraw: reRead_ is passed on to
            // ApplyOptions, and EmptiesList has CloseDialog erase the boxes.
            reRead_ = true;
            EmptiesList();
            MarkChanged();
        });
    }
    QGroupBox* timeLabels = b.Frame("TimeLabelsFrame", "Labels", time->layout());
    for (const Pick& p : {Pick{"SSOption14", " Filename", "This may over-write DTG information -- see Labels tab", 1},
                          Pick{"SSOption15", " None", "No label", 0}}) {
        auto* o = b.Option(p.name, p.caption, p.tip, timeLabels->layout());
        const int16_t value = p.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            XView.TimeLabels = value;
            MarkChanged();
        });
    }
    auto* cursorData = b.Check("SSCheck3", " Cursor display of individual sounding properties.",
                               "Information is displayed just below the diagram.", l);
    connect(cursorData, &QCheckBox::toggled, this, [this](bool on) {
        XView.CursorDataX = Flag(on);
        MarkChanged();
    });
    auto* lines = b.Check("SSCheck5", " Draw vertical line to identify horizontal position.",
                          "Each line indicates position of each sounding.", l);
    connect(lines, &QCheckBox::toggled, this, [this](bool on) {
        XView.SoundingLinesTF = Flag(on);
        MarkChanged();
    });
    return page;
}

// The unit groups share one helper; the wind options are written out singly because they differ in
// what else they touch.
QWidget* DiagramXForm::BuildData() {
    Builder b{controls_};
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* units = new QHBoxLayout;
    l->addLayout(units);
    struct Unit {
        const char* name;
        const char* caption;
        const char* tip;
        const char* value;
    };
    // The setting to write is passed as a pointer to member, so one handler serves several unit
    // groups. The handler copies field and empties, as the helper's arguments are gone when it
    // runs.
    auto unitGroup = [&](const char* frame, const char* caption, std::initializer_list<Unit> us, std::string SectionViewSettings::*field,
                         bool empties) {
        QGroupBox* g = b.Frame(frame, caption, units);
        for (const Unit& u : us) {
            auto* o = b.Option(u.name, u.caption, u.tip, g->layout());
            const std::string value = u.value;
            connect(o, &QRadioButton::toggled, this, [this, value, field, empties](bool on) {
                if (!on) return;
                XView.*field = value;
                ClearsWord();
                // Temperature and theta units pass true here and water passes false, so a change
                // of the water unit leaves BosXC alone.
                if (empties) EmptiesList();
                MarkChanged();
            });
        }
    };
    unitGroup("TemperatureFrame", "Temperature", {{"SSOption8", kDegreeC, "Celsius", "C"}, {"SSOption9", kDegreeF, "Fahrenheit", "F"}},
              &SectionViewSettings::TempUnit_s, true);
    unitGroup("ThetaFrame", "PT / ePT / Virt", {{"SSOption21", kDegreeK, "Kelvin", "K"}, {"SSOption22", kDegreeC, "Celsius", "C"}},
              &SectionViewSettings::ThetaUnit_s, true);
    // Qt takes a single ampersand in a caption for a shortcut mark; the doubled one shows as one.
    unitGroup("WaterFrame", "Water && Hail", {{"SSOption25", " in", "Inches", "in"}, {"SSOption26", " cm", "Centimeters", "cm"}},
              &SectionViewSettings::WaterUnit_s, false);

    QGroupBox* wind = b.Frame("WindFrame", "Wind", l);
    auto* onDiagram = b.Check("SSCheck2", " Display wind plots on main diagram", "Plots wind barbs on cross-section diagram",
                              wind->layout());
    connect(onDiagram, &QCheckBox::toggled, this, [this](bool on) {
        XView.PlotWindsTF = Flag(on);
        MarkChanged();
    });
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(wind->layout())->addLayout(row);
    QGroupBox* wu = b.Frame("WindUnitsFrame", "Units", row);
    for (const Unit& u : {Unit{"SSOption10", " kts", "Knots", "KNOTS"}, Unit{"SSOption11", " m/s ", "Meters-per-second", "M/S"},
                          Unit{"SSOption38", " mph", "Miles-per-hour", "MPH"}}) {
        auto* o = b.Option(u.name, u.caption, u.tip, wu->layout());
        const std::string value = u.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            XView.XWindUnits_s = value;
            // Wind units have the widest effect on this tab: they set reRead_, clear OtherMSG and
            // empty the list, while colour and size only mark the dialog as changed.
            reRead_ = true;
            ClearsWord();
            EmptiesList();
            MarkChanged();
        });
    }
    QGroupBox* color = b.Frame("WindColorFrame", "Color", row);
    struct Colour {
        const char* name;
        const char* caption;
        int16_t value;
    };
    for (const Colour& c : {Colour{"SSOption19", " Grey", 8}, Colour{"SSOption20", " White", 0}, Colour{"SSOption35", " Colorize", -1}}) {
        auto* o = b.Option(c.name, c.caption, nullptr, color->layout());
        const int16_t value = c.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            XView.WindColor = value;
            // Command2 edits the wind gradient, so picking an option enables it only for the value
            // -1, which is Colorize. The button is made after these options, which is fine because
            // the lookup happens when an option is toggled.
            Find<QPushButton>("Command2")->setEnabled(value == -1);
            MarkChanged();
        });
    }
    auto* colors = b.Button("Command2", "Colors", nullptr, color->layout());
    connect(colors, &QPushButton::clicked, this, [this] { Guarded([this] { WindsGradient(); }); });
    QGroupBox* size = b.Frame("WindSizeFrame", "Size", row);
    for (const Unit& u : {Unit{"SSOption28", " Big", nullptr, "big"}, Unit{"SSOption29", " Medium", nullptr, "med"},
                          Unit{"SSOption30", " Small", nullptr, "sml"}}) {
        auto* o = b.Option(u.name, u.caption, nullptr, size->layout());
        const std::string value = u.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            XView.WindSize_s = value;
            MarkChanged();
        });
    }
    QGroupBox* display = b.Frame("WindDisplayFrame", "Display", row);
    for (const Unit& u : {Unit{"SSOption31", " Shafts with Feathers", "Conventional wind plot display", "Flags"},
                          Unit{"SSOption32", " Variable Shafts", "Without features", "Shafts"},
                          Unit{"SSOption37", " Vectors", "Fixed length - direction only", "Vectors"}}) {
        auto* o = b.Option(u.name, u.caption, u.tip, display->layout());
        const std::string value = u.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (on) WindDisplay(value);
        });
    }
    auto* legend = b.Check("SSCheck12", " Print graphic wind legend.", "Default is a text only legend", wind->layout());
    connect(legend, &QCheckBox::toggled, this, [this](bool on) {
        XView.WindLegendTF = Flag(on);
        MarkChanged();
    });
    QGroupBox* every = b.Frame("WindIntervalFrame", " Wind plot display interval", wind->layout());
    Slider1 = b.Add(new QSlider(Qt::Horizontal), "Slider1", nullptr, every->layout());
    // The scale starts at 0, but SliderMoved pushes a drag to 0 back to 1, so 1 is the lowest
    // interval that dragging gives.
    Slider1->setRange(0, 50);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    b.Label("Label6(0)", "Winds will be plotted every xx profiles.", nullptr, every->layout());
    b.Label("Label6(1)",
            "You can restrict Vertical Wind intervals via the Program Option's \"Display Preferences\" tab.", nullptr,
            every->layout());
    // While the knob is dragged only the caption follows; XView.WindEvery is written once, at the
    // release.
    connect(Slider1, &QSlider::sliderMoved, this, [this](int pos) { SliderMoved(pos); });
    connect(Slider1, &QSlider::sliderReleased, this, [this] {
        // The value is taken when the button is released over the slider.
        if (!releasedOutside_) {
            // releasedOutside_ is set by eventFilter, which sees the mouse release before the
            // slider handles it, so the flag is ready here. After a release outside the slider the
            // old interval stays in XView.
            XView.WindEvery = int16_t(Slider1->value());
            MarkChanged();
        }
        releasedOutside_ = false;
    });
    QGroupBox* panelWinds = b.Frame("PanelWindsFrame", "Multi-panel wind plot displays", l, true);
    // The group and its boxes stay disabled until FillOptionControls has filled them and enables
    // both.
    panelWinds->setEnabled(false);
    // The position links box, caption and field: k = 0 makes SSCheck11(0), shows "Panel 1" and
    // writes PanelWinds1TF.
    int16_t SectionViewSettings::*fields[4] = {&SectionViewSettings::PanelWinds1TF, &SectionViewSettings::PanelWinds2TF,
                                               &SectionViewSettings::PanelWinds3TF, &SectionViewSettings::PanelWinds4TF};
    for (int k = 0; k < 4; ++k) {
        const std::string name = "SSCheck11(" + std::to_string(k) + ")";
        const std::string caption = " Panel " + std::to_string(k + 1);
        auto* c = b.Check(name.c_str(), caption.c_str(), nullptr, panelWinds->layout());
        c->setEnabled(false);
        int16_t SectionViewSettings::*field = fields[k];
        connect(c, &QCheckBox::toggled, this, [this, field](bool on) {
            XView.*field = Flag(on);
            MarkChanged();
        });
    }
    return page;
}

// Resolution, smoothing and the colour switch call EmptiesList besides marking the change; the
// legend, label and frame options on this page only mark it.
QWidget* DiagramXForm::BuildAnalyses() {
    Builder b{controls_};
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    QGroupBox* grid = b.Frame("GridFrame", "Grid Analysis Parameters", l);
    auto* r1 = new QHBoxLayout;
    auto* r2 = new QHBoxLayout;
    static_cast<QVBoxLayout*>(grid->layout())->addLayout(r1);
    static_cast<QVBoxLayout*>(grid->layout())->addLayout(r2);
    b.Label("Label12", "Grid matrix resolution:", nullptr, r1);
    Combo1 = b.Add(new QComboBox, "Combo1", "More soundings require greater resolution", r1);
    b.Label("Label13", "Default: 300", nullptr, r1);
    b.Label("Label14", "Analysis smoothing passes:", nullptr, r2);
    Combo2 = b.Add(new QComboBox, "Combo2", "Higher numbers can smooth irregularities", r2);
    b.Label("Label17", "Default: 1", nullptr, r2);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int k) {
        // An index of -1 means that nothing is selected, and there is no text to read a number
        // from.
        if (k < 0) return;
        // The number comes from the item's text, not from its position: the third entry, "300",
        // stores 300.
        XView.GridResolution = int16_t(Combo1->itemText(k).toInt());
        EmptiesList();
        MarkChanged();
    });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (k < 0) return;
        XView.GridSmoothing = int16_t(Combo2->itemText(k).toInt());
        EmptiesList();
        MarkChanged();
    });
    struct Pick {
        const char* name;
        const char* caption;
        const char* tip;
        int16_t value;
    };
    QGroupBox* legend = b.Frame("LegendFrame", "Legend of data contours", l, true);
    for (const Pick& p : {Pick{"SSOption12", " None", "No legend of analyzed data", 0},
                          Pick{"SSOption13", "Upper-left", "Corner of cross-section diagram", 1},
                          Pick{"SSOption18", " Lower-left", "Corner of cross-section diagram", 2}}) {
        auto* o = b.Option(p.name, p.caption, p.tip, legend->layout());
        const int16_t value = p.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            XView.LegendX = value;
            MarkChanged();
        });
    }
    auto* categories = b.Check("SSCheck6", " Legend of Label abbreviations of data categories",
                               "Displayed below cross-section diagram", l);
    connect(categories, &QCheckBox::toggled, this, [this](bool on) {
        XView.CategoryLegendTF = Flag(on);
        MarkChanged();
    });
    QGroupBox* contour = b.Frame("ContourLabelsFrame", "Contour Labels", l, true);
    struct Word {
        const char* name;
        const char* caption;
        const char* tip;
        const char* value;
    };
    for (const Word& w : {Word{"SSOption23", " Small", "Affects screen and print output", "small"},
                          Word{"SSOption24", " Large", "Affects screen and print output", "large"},
                          Word{"SSOption39", " None", "No labels", "none"}}) {
        auto* o = b.Option(w.name, w.caption, w.tip, contour->layout());
        const std::string value = w.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            XView.ContourLabels_s = value;
            MarkChanged();
        });
    }
    b.Label("Label15", "Single Panel Diagram Options", nullptr, l);
    auto* colorize = b.Check("SSCheck7", " Colorize 1st analysis with a color gradient.",
                             "1st analysis is painted, follow-on analyses will be displayed with lines and labels", l);
    connect(colorize, &QCheckBox::toggled, this, [this](bool on) {
        XView.ColorizeTF = Flag(on);
        // The gradient button, the colour bar options and two of the boxes below apply only to a
        // colorized analysis, so they are switched on or off at once.
        UpdatePanelControls();
        EmptiesList();
        MarkChanged();
    });
    auto* editor = b.Button("Command1", "Gradient Editor", nullptr, l);
    connect(editor, &QPushButton::clicked, this, [this] { Guarded([this] { GradientLibrary(); }); });
    struct Box {
        const char* name;
        const char* caption;
        const char* tip;
        int16_t SectionViewSettings::*field;
    };
    for (const Box& x : {Box{"SSCheck14", " Frame label within a white box ", "Print label with contour color",
                             &SectionViewSettings::LabelBoxTF},
                         Box{"SSCheck16", " Draw diagram grid lines over data analyses.", "Both horizontal and vertical lines",
                             &SectionViewSettings::GridOverTF},
                         Box{"SSCheck17", " Crop analyses at data grid thresholds.",
                             "Leave data void regions blank at upper/lower data boundaries", &SectionViewSettings::CropTF}}) {
        // Each row carries the field it writes; the pointer is copied for the handler because the
        // list exists only during the loop.
        auto* c = b.Check(x.name, x.caption, x.tip, l);
        int16_t SectionViewSettings::*field = x.field;
        connect(c, &QCheckBox::toggled, this, [this, field](bool on) {
            XView.*field = Flag(on);
            MarkChanged();
        });
    }
    QWidget* bar = b.Group(l);
    b.Label("Label16", "Colorbar orientation:", nullptr, bar->layout());
    for (const Pick& p : {Pick{"SSOption41", " Horizontal", "Top of diagram", 0}, Pick{"SSOption42", " Vertical", "Right side of diagram", -1}}) {
        auto* o = b.Option(p.name, p.caption, p.tip, bar->layout());
        const int16_t value = p.value;
        connect(o, &QRadioButton::toggled, this, [this, value](bool on) {
            if (!on) return;
            // This field is a flag written from the option's value: 0 lays the colour bar across
            // the top and -1 puts it at the right side.
            XView.ColorbarVerticalTF = value;
            MarkChanged();
        });
    }
    return page;
}

QWidget* DiagramXForm::BuildLabels() {
    Builder b{controls_};
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    QGroupBox* dtg = b.Frame("DTGFrame", "DTG Labels for X-Axis", l);
    auto* dtgBox = b.Check("SSCheck8", " Apply standard DTG notation to x-axis labels.",
                           "DTG data is obtained from file header information.", dtg->layout());
    connect(dtgBox, &QCheckBox::toggled, this, [this](bool on) {
        XView.DTGLabelsTF = Flag(on);
        // Switching DTG labels asks for the data to be handled anew through reRead_, whereas
        // choosing another format below only empties the list.
        reRead_ = true;
        MarkChanged();
    });
    Combo3 = b.Add(new QComboBox, "Combo3", "A dash (-) or slash (/) can be used between the DATE values", dtg->layout());
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (k < 0) return;
        // The item's text is itself the stored format, and FillOptionControls finds the item by
        // that text. An item worded differently would no longer match a saved setting.
        XView.DTGFormat_s = platform::FromQString(Combo3->itemText(k));
        EmptiesList();
        MarkChanged();
    });
    const char* texts[] = {
        "This option only applies to time-series diagrams.",
        ("In order for this function to work, the DTG data must be located in the sourding's Information text.  There are "
         "2 requirements for the DTG data:"),
        "1.  The DTG data must be preceeded by the colon character (:) and a blank space.  Two examples:",
        "DTG: 2010-05-15 22:45:00",
        "Date/Time: 1999-11-05 06:30:10",
        "2.  Select the DTG format that defines your data, where N = minutes and HH = 24-hour format."};
    for (int k = 0; k < 6; ++k) {
        // The six texts become Label8(0) to Label8(5), wrapped so that the long ones do not force
        // the page wide.
        const std::string name = "Label8(" + std::to_string(k) + ")";
        b.Label(name.c_str(), texts[k], nullptr, dtg->layout())->setWordWrap(true);
    }
    QGroupBox* logo = b.Frame("LogoFrame", "Logo display", l);
    auto* logoBox = b.Check("SSCheck22", " Display logo . . .", "Logo image will not print to paper.", logo->layout());
    auto* find = b.Button("SSCommand29", "Find image", nullptr, logo->layout());
    Text8 = b.Add(new QLineEdit, "Text8", nullptr, logo->layout());
    auto* up = b.Option("SSOption40(0)", " Upper-right of screen ", nullptr, logo->layout());
    auto* down = b.Option("SSOption40(1)", " Lower-left of diagram", nullptr, logo->layout());
    connect(logoBox, &QCheckBox::toggled, this, [this, find, up, down](bool on) {
        XView.LogoTF = Flag(on);
        // The image button, the file box and the two places are of use only with the logo on, so
        // they follow its box. The handler runs on a change alone, which is why FillOptionControls
        // also sets them itself.
        for (QWidget* w : std::initializer_list<QWidget*>{find, Text8, up, down}) w->setEnabled(on);
        MarkChanged();
    });
    connect(find, &QPushButton::clicked, this, [this] { Guarded([this] { FindImage(); }); });
    connect(up, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        XView.LogoPlace_s = "Up";
        MarkChanged();
    });
    connect(down, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        XView.LogoPlace_s = "Down";
        MarkChanged();
    });
    return page;
}

// ---- The shared effects ----------------------------------------------------------------------

void DiagramXForm::MarkChanged() {
    // Handlers that run before the window shows do not enable Apply. While it is visible a fill
    // can still enable it, so Form_Activate and Undo set the button after filling.
    if (isVisible()) cmdApply->setEnabled(true);
}

// BosXC at 0 is the sign that CloseDialog looks for: it then calls EraseXBoxes before unloading.
void DiagramXForm::EmptiesList() { SectionAnalyses.BosXC = 0; }

// OtherMSG is shared by several dialogs, so a word left by another one is dropped when units,
// limit or panels change.
void DiagramXForm::ClearsWord() { Words.OtherMSG.clear(); }

void DiagramXForm::UpdatePanelControls() {
    // Barb sizes and weather symbols can be chosen only with one panel; from two panels on their
    // controls are disabled, but the stored values stay.
    const bool single = XView.SectionPanels == 1;
    for (const char* n : {"SSOption28", "SSOption29", "SSOption30", "SSCheck13(2)"}) controls_[n]->setEnabled(single);
    // The second group depends on the colour switch and not on the number of panels.
    const bool colorize = XView.ColorizeTF != 0;
    for (const char* n : {"Command1", "Command2", "Label15", "Label16", "SSOption41", "SSOption42", "SSCheck14", "SSCheck16"})
        controls_[n]->setEnabled(colorize);
}

void DiagramXForm::UpdateHeightModeControls() {
    // With millibars on both sides no height is shown, so the choice of MSL or AGL is closed; a
    // height scale or none on either side opens it.
    const bool pressures = Find<QRadioButton>("SSOption1")->isChecked() && Find<QRadioButton>("SSOption4")->isChecked();
    for (const char* n : {"Label7", "SSOption33", "SSOption34"}) controls_[n]->setEnabled(!pressures);
    // The grid box follows the left scale alone: without a left scale it cannot be changed.
    controls_["SSCheck1"]->setEnabled(XView.LeftScale_s != "none");
}

void DiagramXForm::ShowLimit() { Find<QLabel>("SSPanel1")->setText(Q(LimitText(XView.TopPressure))); }

void DiagramXForm::ShowWindEvery(int n) {
    // As in Visual Basic, Str puts a blank before a number that is not negative, so "every" needs
    // none of its own: 5 gives "every 5 profiles."
    Find<QLabel>("Label6(0)")->setText(Q("Winds will be plotted every" + vb::Str(int16_t(n)) + " profiles."));
}

// ---- The upper limit and the panels ----------------------------------------------------------

void DiagramXForm::LimitStep(bool up) {
    XView.TopPressure = up ? xoptions::LimitStepUp(XView.TopPressure) : xoptions::LimitStepDown(XView.TopPressure);
    ShowLimit();
    // Unticking the automatic box runs AutoLimit(false), which clears AutoTopTF and enables the
    // panel again but does not touch TopPressure, so the stepped value stays.
    Find<QCheckBox>("SSCheck4")->setChecked(false);
    ClearsWord();
    EmptiesList();
    UpdatePanelControls();
    MarkChanged();
}

void DiagramXForm::PanelStep(bool up) {
    // The count is held between 1 and 4: stepping up from 4 gives 4 again and stepping down from 1
    // gives 1. The effects below run even then.
    XView.SectionPanels = int16_t(up ? std::min(XView.SectionPanels + 1, 4) : std::max(XView.SectionPanels - 1, 1));
    Find<QLabel>("SSPanel2")->setText(QString::number(XView.SectionPanels));
    ClearsWord();
    EmptiesList();
    UpdatePanelControls();
    MarkChanged();
}

void DiagramXForm::AutoLimit(bool on) {
    XView.AutoTopTF = Flag(on);
    EmptiesList();
    controls_["SSPanel1"]->setEnabled(!on);
    controls_["Label1"]->setEnabled(!on);
    if (on) {
        // The automatic value was fixed in Form_Load. It is put in before ShowTypedLimit, which
        // writes TopPressure into the panel.
        XView.TopPressure = autoLimit_;
        Find<QCheckBox>("SSCheck9")->setChecked(false);
        // Unticking SSCheck9 already swaps the box for the panel if it was ticked; this call
        // covers the case where it was not, so the panel shows the new limit either way.
        ShowTypedLimit(false);
    }
    MarkChanged();
}

void DiagramXForm::ManualLimit(bool on) {
    // Manual and automatic exclude each other: switching this on switches the other off, and
    // AutoLimit does the reverse.
    XView.ManualTopTF = Flag(on);
    if (on) {
        XView.AutoTopTF = 0;
        Find<QCheckBox>("SSCheck4")->setChecked(false);
        // When this changes the text it runs TypedLimitChanged, which enables Apply. The box so
        // starts from the limit in force and not from an old entry.
        Text1->setText(Q(LimitText(XView.TopPressure)));
    }
    ShowTypedLimit(on);
}

void DiagramXForm::ShowTypedLimit(bool on) {
    // The box stands in the panel's place: one of the two shows the limit.
    if (!on) ShowLimit();
    // Exactly one of the two is made visible, in the same row of the layout, so the row keeps its
    // place.
    controls_["SSPanel1"]->setVisible(!on);
    Text1->setVisible(on);
}

void DiagramXForm::TypedLimitChanged() {
    // Runs on each change of the text, whether typed or set by code.
    const std::string text = platform::FromQString(Text1->text());
    const std::string kept = xoptions::TypedLimitText(text);
    // The text is first reduced to what TypedLimitText keeps. Applied to its own result that
    // function has to return the same text, otherwise setText would keep calling this method.
    if (kept != text) {
        // Setting the text comes back here with the kept text.
        Text1->setText(Q(kept));
        return;
    }
    xoptions::TypedLimitValue(kept, XView.TopPressure);
    // Apply is enabled directly, without the visibility test of MarkChanged; Form_Activate sets
    // the button again after its fill.
    cmdApply->setEnabled(true);
}

// True when the typed limit may be left.
bool DiagramXForm::TypedLimitLeave() {
    // A hidden box has nothing to check, so the dialog works freely while manual entry is off.
    if (!Text1->isVisible()) return true;
    const auto check = xoptions::CheckTypedLimit(platform::FromQString(Text1->text()));
    if (check == xoptions::TypedLimit::Accepted) return true;
    // The message box and setFocus cause focus events of their own. The flag makes eventFilter
    // ignore them, so one refusal does not start a second check and a second message.
    validating_ = true;
    if (check == xoptions::TypedLimit::OutOfRange)
        platform::CurrentPrompts().MsgBox("Allowed range is 1000 to 100 mb.", platform::style::Exclamation,
                                          "Pressure value is out of range.");
    // Text that is refused for another reason than its range brings no message; the focus simply
    // returns to the box.
    Text1->setFocus();
    validating_ = false;
    return false;
}

bool DiagramXForm::eventFilter(QObject* watched, QEvent* e) {
    // Events come while the controls are still being made.
    if (!Text1 || !Slider1) return platform::Form::eventFilter(watched, e);
    // Objects that are not widgets give null here; the comparisons below then fail and the event
    // goes to the base class.
    auto* w = qobject_cast<QWidget*>(watched);
    const QEvent::Type t = e->type();
    // Dragging can end with the pointer off the slider. This records it before the slider emits
    // sliderReleased, whose handler then leaves the setting alone.
    if (w == Slider1 && t == QEvent::MouseButtonRelease)
        releasedOutside_ = !Slider1->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint());
    // Only widgets of this window are held back, so a message box stays usable. While Text1 is
    // hidden the whole rule is off.
    if (w && w->window() == this && !validating_ && Text1->isVisible() && w != Text1) {
        // While the typed limit is refused no other control of the dialog acts.
        if (t == QEvent::MouseButtonPress && !TypedLimitLeave()) return true;
        // The release and the double click are swallowed too, so that no part of a refused click
        // reaches a control. They only test the value, as the message came with the press.
        if ((t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick) &&
            xoptions::CheckTypedLimit(platform::FromQString(Text1->text())) != xoptions::TypedLimit::Accepted)
            return true;
    }
    if (w == Text1 && !validating_) {
        if (w == Text1 && t == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Switching to another window or opening a popup does not count as leaving the box, so
            // an unfinished limit is not refused then.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                // The focus is still moving while this event is handled, so it is set back once
                // more from the event loop, after the move has ended.
                if (!TypedLimitLeave()) QTimer::singleShot(0, Text1, [this] { Text1->setFocus(); });
            }
        }
    }
    return platform::Form::eventFilter(watched, e);
}

void DiagramXForm::ScreenLayout(int k, bool on) {
    auto* wide = Find<QCheckBox>("SSCheck13(0)");
    auto* split = Find<QCheckBox>("SSCheck13(1)");
    // The weather symbols are independent of the other two boxes and need no wide screen.
    if (k == 2) {
        XView.WeatherSymTF = Flag(on);
        MarkChanged();
        return;
    }
    QCheckBox* box = k == 0 ? wide : split;
    // The screen's measured ratio, not the drawing's stretch of the moment.
    if (Screen.wsMeasured == 1.0f) {
        platform::CurrentPrompts().MsgBox("A widedescreen monitor has not been detected.", platform::style::Information,
                                          "No widescreen monitor");
        // Signals are blocked while the tick is taken back; otherwise the untick would come back
        // here and show the message again. The settings are left as they were.
        const QSignalBlocker quiet(box);
        box->setChecked(false);
        return;
    }
    QCheckBox* other = k == 0 ? split : wide;
    // The references pair each box with its setting, so the lines below serve both directions:
    // ticking split screen with widescreen on sets WideSkewT to -1 and WidescreenTF to 0.
    int16_t& mine = k == 0 ? XView.WidescreenTF : XView.WideSkewT;
    int16_t& theirs = k == 0 ? XView.WideSkewT : XView.WidescreenTF;
    mine = Flag(on);
    if (on && theirs) {
        theirs = 0;
        // The other setting is already cleared, so its box is unticked quietly and its handler
        // does not run again.
        const QSignalBlocker quiet(other);
        other->setChecked(false);
    }
    MarkChanged();
}

void DiagramXForm::WindDisplay(const std::string& display) {
    // The comparison comes before the assignment; filling the controls with the stored display
    // therefore does not count as a change.
    const bool changed = XView.WindDisplay_s != display;
    XView.WindDisplay_s = display;
    // Vectors have a fixed length and show direction only, so the speed units cannot be chosen
    // with them.
    for (const char* n : {"SSOption10", "SSOption11", "SSOption38"}) controls_[n]->setEnabled(display != "Vectors");
    if (changed) MarkChanged();
}

void DiagramXForm::SliderMoved(int pos) {
    if (pos == 0) {
        // An interval of 0 would mean no profile at all, so the knob jumps to 1 and a different
        // sound marks the stop.
        Slider1->setSliderPosition(1);
        PlayProgramSound("thump.wav");
        pos = 1;
    } else if (pos % 5 == 0) {
        PlayProgramSound("click_menu.wav");
    }
    ShowWindEvery(pos);
}

// ---- Filling ---------------------------------------------------------------------------------

void DiagramXForm::FillOptionControls() {
    // v refers to XView and is not a copy. Ticking a control may run its handler, which writes
    // into XView, so later steps read what the earlier ones left.
    const SectionViewSettings& v = XView;
    // setChecked runs the handler only when the state really changes, so states that depend on a
    // setting are also set explicitly in the steps below.
    auto check = [this](const char* n, int16_t flag) { Find<QCheckBox>(n)->setChecked(flag != 0); };
    auto select = [this](const char* n) { Find<QRadioButton>(n)->setChecked(true); };
    // 1.
    loading_ = true;
    Find<QLabel>("Label1")->setText(Pgm.PressureUnits_s == "hPa" ? " Upper hPa Limit" : "Upper Millibar Limit");
    ShowLimit();
    Find<QLabel>("SSPanel2")->setText(QString::number(v.SectionPanels));
    // 2.
    check("SSCheck13(0)", v.WidescreenTF);
    check("SSCheck13(1)", v.WideSkewT);
    check("SSCheck13(2)", v.WeatherSymTF);
    Find<QRadioButton>("SSOption1")->setText(Q(" " + Pgm.PressureUnits_s));
    Find<QRadioButton>("SSOption4")->setText(Q(" " + Pgm.PressureUnits_s));
    // 3.
    check("SSCheck4", v.AutoTopTF);
    controls_["SSPanel1"]->setEnabled(v.AutoTopTF == 0);
    controls_["Label1"]->setEnabled(v.AutoTopTF == 0);
    check("SSCheck9", v.ManualTopTF);
    // 4.
    const std::string& ls = v.LeftScale_s;
    // The last option of each chain also takes any word that is not listed: an unknown left scale
    // selects "none".
    select(ls == "mb" ? "SSOption1" : ls == "km" ? "SSOption2" : ls == "ft" ? "SSOption3" : "SSOption43");
    const std::string& rs = v.RightScale_s;
    select(rs == "mb" ? "SSOption4" : rs == "km" ? "SSOption5" : rs == "ft" ? "SSOption6" : rs == "km/ft" ? "SSOption36" : "SSOption7");
    check("SSCheck1", v.DrawGridTF);
    check("SSCheck10", v.MergeYAxesTF);
    check("SSCheck15", v.CursorLineTF);
    // 5.
    select(v.XHeightMode_s == "MSL" ? "SSOption33" : "SSOption34");
    const std::string& method = Section.Method;
    // The height mode applies to time sections. For a distance section its three controls are
    // disabled whatever the scales are; otherwise the scales decide.
    if (method != "DISTANCE") UpdateHeightModeControls();
    else
        for (const char* n : {"Label7", "SSOption33", "SSOption34"}) controls_[n]->setEnabled(false);
    // 6.
    select(v.LabelType == 0 ? "SSOption27" : v.LabelType == 1 ? "LabelOpt1" : v.LabelType == 2 ? "LabelOpt2" : "LabelOpt3");
    // 7.
    if (method == "DISTANCE") {
        // The Format tab comes forward for both kinds. Form_Activate goes on to the stored tab
        // afterwards, but after Undo the dialog stays on Format.
        SSTab1->setCurrentIndex(kFormatTab);
        // One frame is hidden before the other is shown, so the two do not widen the row together.
        controls_["SSFrame3"]->hide();
        controls_["SSFrame2"]->show();
        select(v.DistType == 0 ? "DistOpt0" : v.DistType == 1 ? "DistOpt1" : v.DistType == 2 ? "DistOpt2" : "DistOpt3");
    } else if (method == "TIME") {
        SSTab1->setCurrentIndex(kFormatTab);
        controls_["SSFrame2"]->hide();
        controls_["SSFrame3"]->show();
        select(v.TimeLabels != 0 ? "SSOption14" : "SSOption15");
        select(v.TimeDirection_s == "REVERSE" ? "SSOption17" : "SSOption16");
    }
    // 8.
    check("SSCheck3", v.CursorDataX);
    check("SSCheck5", v.SoundingLinesTF);
    // 9.
    Find<QRadioButton>("SSOption8")->setText(Q(kDegreeC));
    Find<QRadioButton>("SSOption9")->setText(Q(kDegreeF));
    select(v.TempUnit_s == "C" ? "SSOption8" : "SSOption9");
    Find<QRadioButton>("SSOption21")->setText(Q(kDegreeK));
    Find<QRadioButton>("SSOption22")->setText(Q(kDegreeC));
    select(v.ThetaUnit_s == "K" ? "SSOption21" : "SSOption22");
    select(v.WaterUnit_s == "in" ? "SSOption25" : "SSOption26");
    // 10.
    select(v.XWindUnits_s == "KNOTS" ? "SSOption10" : v.XWindUnits_s == "M/S" ? "SSOption11" : "SSOption38");
    // Only the caption depends on the screen colour; the option stores 0 in either case.
    Find<QRadioButton>("SSOption20")->setText(Pgm.ScreenColor == 15 ? " Black" : " White");
    select(v.WindColor == 8 ? "SSOption19" : v.WindColor == 0 ? "SSOption20" : "SSOption35");
    const std::string& ws = v.WindSize_s;
    // A size outside the three words leaves none of them selected. An exclusive group would
    // otherwise go on showing the earlier choice.
    if (ws == "big") select("SSOption28");
    else if (ws == "med") select("SSOption29");
    else if (ws == "sml") select("SSOption30");
    else Unselect({Find<QRadioButton>("SSOption28"), Find<QRadioButton>("SSOption29"), Find<QRadioButton>("SSOption30")});
    const std::string display = v.WindDisplay_s;
    if (display == "Flags") select("SSOption31");
    else if (display == "Shafts") select("SSOption32");
    else if (display == "Vectors") select("SSOption37");
    // 11.
    check("SSCheck12", v.WindLegendTF);
    check("SSCheck2", v.PlotWindsTF);
    check("SSCheck11(0)", v.PanelWinds1TF);
    check("SSCheck11(1)", v.PanelWinds2TF);
    check("SSCheck11(2)", v.PanelWinds3TF);
    check("SSCheck11(3)", v.PanelWinds4TF);
    // setValue outside a drag emits no sliderMoved, so the caption has to be written separately.
    Slider1->setValue(v.WindEvery);
    ShowWindEvery(v.WindEvery);
    // 12.
    check("SSCheck7", v.ColorizeTF);
    select(v.ColorbarVerticalTF ? "SSOption42" : "SSOption41");
    check("SSCheck14", v.LabelBoxTF);
    check("SSCheck16", v.GridOverTF);
    check("SSCheck17", v.CropTF);
    select(v.LegendX == 0 ? "SSOption12" : v.LegendX == 1 ? "SSOption13" : "SSOption18");
    check("SSCheck6", v.CategoryLegendTF);
    select(v.ContourLabels_s == "none" ? "SSOption39" : v.ContourLabels_s == "small" ? "SSOption23" : "SSOption24");
    // 13. The lists afresh: their selections run the handlers as a user's choice would.
    auto refill = [](QComboBox* c, std::initializer_list<const char*> items) {
        // Clearing and adding happen without signals, and the list ends with nothing selected. The
        // selection that follows is then a real change and runs the handler, which also empties
        // the list through BosXC.
        const QSignalBlocker quiet(c);
        c->clear();
        for (const char* s : items) c->addItem(s);
        c->setCurrentIndex(-1);
    };
    refill(Combo1, {"100", "200", "300", "400", "500", "600", "700"});
    const int res = Combo1->findText(QString::number(XView.GridResolution));
    // A resolution that is not in the list falls back to position 2: a stored 250 is not found,
    // "300" is selected, and the handler writes 300 into XView.
    Combo1->setCurrentIndex(res >= 0 ? res : 2);
    refill(Combo2, {"1", "2", "3"});
    // A smoothing value that is not listed gives -1, which leaves the box blank and the setting
    // unchanged; the same holds for the DTG format below.
    Combo2->setCurrentIndex(Combo2->findText(QString::number(XView.GridSmoothing)));
    check("SSCheck8", XView.DTGLabelsTF);
    refill(Combo3, {"YYYY-MM-DD HH:NN:SS", "YYYY-DD-MM HH:NN:SS", "MM-DD-YYYY HH:NN:SS", "DD-MM-YYYY HH:NN:SS"});
    Combo3->setCurrentIndex(Combo3->findText(Q(XView.DTGFormat_s)));
    // 14.
    check("SSCheck22", XView.LogoTF);
    for (const char* n : {"SSCommand29", "Text8", "SSOption40(0)", "SSOption40(1)"}) controls_[n]->setEnabled(XView.LogoTF != 0);
    Text8->setText(Q(XView.LogoFile_s));
    select(XView.LogoPlace_s == "Up" ? "SSOption40(0)" : "SSOption40(1)");
    // 15.
    UpdatePanelControls();
    controls_["PanelWindsFrame"]->setEnabled(true);
    for (int k = 0; k < 4; ++k) controls_["SSCheck11(" + std::to_string(k) + ")"]->setEnabled(true);
    // 16.
    xtool::XTool.AnalysesRedrawn = 0;
    // Handlers run during the fill may have set reRead_, for instance for the wind units. It is
    // cleared last, so that only choices made afterwards count.
    reRead_ = false;
    loading_ = false;
}

// ---- Window events ---------------------------------------------------------------------------

void DiagramXForm::Form_Load() {
    WHATFORM("DiagramX");
    // The stored place is in twips: 3000 becomes 200 pixels. A top above the screen is replaced by
    // 10 twips, which the cast cuts to pixel 0.
    move(int(XSys.OptionsLeft / kTwips), int((XSys.OptionsTop < 0 ? 10 : XSys.OptionsTop) / kTwips));
    // The copy is taken before any control is filled, because filling can already write into
    // XView.
    undo_ = XView;
    // With the automatic limit on, the present value is the automatic one and is kept for later;
    // with it off, ticking the box will give 100.
    autoLimit_ = XView.AutoTopTF ? XView.TopPressure : 100.0f;
    // In this mode saving and undoing are not offered; Apply saves and closes the dialog by
    // itself.
    if (xtool::XTool.ViewPanelMode) {
        SSCommand1->hide();
        SSCommand4->hide();
        for (const char* n : {"SSPanel2", "SpinButton2", "SSCheck13(0)", "LogoFrame", "SSCheck22", "SSOption40(0)", "SSOption40(1)"})
            controls_[n]->setEnabled(false);
    }
    // In a comparison the number of panels and the distance frame are fixed, and the title tells
    // which diagram is meant: 1 is the upper, any other positive value the lower.
    if (XWin.CompareX > 0) {
        SSCommand1->hide();
        for (const char* n : {"SSPanel2", "SpinButton2", "SSCheck3", "SSCheck12"}) controls_[n]->setEnabled(false);
        controls_["DistancesFrame"]->hide();
        setWindowTitle(QString(XWin.CompareX == 1 ? "Upper" : "Lower") + " diagram options . . .");
    }
}

void DiagramXForm::Form_Activate() {
    ++activations_;
    // Each activation fills the controls anew from XView, also on the way back from the gradient
    // editor.
    Guarded([this] { FillOptionControls(); });
    // The fill may have switched Apply either way, so its state is set after it: enabled after the
    // editor, since the gradient may have changed, and disabled otherwise.
    if (editorReturn_) {
        editorReturn_ = false;
        cmdApply->setEnabled(true);
    } else {
        cmdApply->setEnabled(false);
    }
    // The stored number is held within the four tabs before use.
    SSTab1->setCurrentIndex(std::clamp<int>(XSys.OptionsTab, 0, 3));
}

void DiagramXForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != 27) return;
    // The key is marked as used, and the unload waits for the event loop, so the form does not go
    // in the middle of its own key event.
    KeyCode = 0;
    QTimer::singleShot(0, this, [this] { Unload(); });
}

void DiagramXForm::Form_Unload(int& /*Cancel*/) {
    // The reverse of Form_Load: 200 pixels are stored as 3000 twips, so the dialog opens again
    // where it was closed.
    XSys.OptionsTop = int32_t(std::lround(y() * kTwips));
    XSys.OptionsLeft = int32_t(std::lround(x() * kTwips));
    XSys.OptionsTab = int16_t(SSTab1->currentIndex());
    // What the section draws and opens with follows the options as they now stand.
    ShareSectionView();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// ---- Hand-overs ------------------------------------------------------------------------------

namespace {
// The gradient editor draws on its own pictures; the drawing goes back to the section after it.
void Editor() {
    // An editor that was not installed is reported as a missing hook instead of calling an empty
    // function.
    if (!ShowGradientEditor) throw HookMissing("ShowGradientEditor");
    // The drawing surface in use is remembered here and put back after the editor returns.
    platform::Surface* section = Draw.DrawSurface;
    ShowGradientEditor();
    Draw.DrawSurface = section;
}
}  // namespace

void DiagramXForm::WindsGradient() {
    xtool::XTool.ModeMSG = "yes";
    GradientCall.A_s = "Winds";
    // F_s goes both ways: it names the gradient file when the editor opens, and TakeWindsGradient
    // reads it afterwards.
    GradientCall.F_s = xoptions::WindsGradientFile(XStore.XGradient_s(0));
    // The flag is set before the editor opens, so the activation that follows its closing finds it
    // and enables Apply.
    editorReturn_ = true;
    Editor();
    xoptions::TakeWindsGradient(GradientCall.F_s, XStore.XGradient_s(0));
    // The stored tab has to change together with the shown one, because Form_Activate goes back to
    // OptionsTab.
    XSys.OptionsTab = kDataTab;
    SSTab1->setCurrentIndex(kDataTab);
}

void DiagramXForm::GradientLibrary() {
    // An empty name opens the editor for no particular file, unlike the wind gradient, and no name
    // is read back afterwards.
    GradientCall.F_s.clear();
    editorReturn_ = true;
    Editor();
    XSys.OptionsTab = kAnalysesTab;
    SSTab1->setCurrentIndex(kAnalysesTab);
}

void DiagramXForm::FindImage() {
    platform::SetProgramPointer(platform::kBusyPointer);
    // FindDataFile leaves DataFileName as it is.
    const std::string chosen = FindDataFile();
    platform::SetProgramPointer(platform::kDefaultPointer);
    if (!chosen.empty()) {
        QImageReader reader(platform::PathToQString(chosen));
        // The picture is read in full, not just recognised by its name, so a damaged file is
        // refused here as well.
        const QImage picture = reader.read();
        if (picture.isNull()) {
            platform::CurrentPrompts().MsgBox("File: " + chosen + std::string(vb::CrLf2) + "is not a valid image file.",
                                              platform::style::Exclamation, "Bad image file");
            // After a refusal the setting goes back to the file held when the dialog was opened.
            XView.LogoFile_s = undo_.LogoFile_s;
            return;
        }
    }
    Text8->setText(Q(chosen));
    XView.LogoFile_s = chosen;
    if (!chosen.empty()) MarkChanged();
}

// ---- Buttons ---------------------------------------------------------------------------------

void DiagramXForm::Apply() {
    platform::SetProgramPointer(platform::kBusyPointer);
    // The options are already in XView, so nothing is handed over but whether the data must be
    // read again.
    xoptions::ApplyOptions(reRead_);
    cmdApply->setEnabled(false);
    SSCommand1->setEnabled(true);
    SSCommand4->setEnabled(true);
    // The caller finds this after the dialog has closed and takes -1 as the sign that options were
    // applied.
    xtool::XTool.AnalysesRedrawn = -1;
    platform::SetProgramPointer(platform::kDefaultPointer);
    // In panel view and in a comparison the separate save button is hidden or passed over:
    // applying saves the options and closes the dialog in one go.
    if (xtool::XTool.ViewPanelMode || XWin.CompareX != 0) SaveDefault();
}

void DiagramXForm::SaveDefault() {
    platform::SetProgramPointer(platform::kBusyPointer);
    // The place is passed with the top first and the left second, both in twips.
    xoptions::SaveOptionsDefault(int32_t(std::lround(y() * kTwips)), int32_t(std::lround(x() * kTwips)));
    SSCommand1->setEnabled(false);
    SSCommand4->setEnabled(false);
    // The button just used has been disabled and can no longer keep the focus, so Close takes it.
    SSCommand2->setFocus();
    // After this call the form may be gone, so the line below touches none of its members.
    CloseDialog();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void DiagramXForm::Undo() {
    platform::SetProgramPointer(platform::kBusyPointer);
    xoptions::PutBackOptions(undo_, XView);
    // The controls are filled before the redraw, because their handlers can still write into
    // XView; the section is then drawn from the final values.
    FillOptionControls();
    xoptions::RedrawFromUndo();
    SSCommand4->setEnabled(false);
    SSCommand1->setEnabled(false);
    // With the dialog visible the fill may have enabled Apply, so the buttons are switched off
    // after it.
    cmdApply->setEnabled(false);
    SSCommand2->setFocus();
    // The options are back where they began, so the caller is told that nothing was applied.
    xtool::XTool.AnalysesRedrawn = 0;
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void DiagramXForm::CloseDialog() {
    // The dialog disappears first, so it does not stand over the section while the boxes are
    // erased. Esc does not come this way: it unloads without this step.
    hide();
    platform::SetProgramPointer(platform::kBusyPointer);
    if (SectionAnalyses.BosXC == 0) xtool::EraseXBoxes();
    Unload();
}

void DiagramXForm::Help() {
    // One topic for each tab in tab order: the Data tab, number 1, opens 1505.
    static constexpr int16_t topics[4] = {1497, 1505, 1510, 1509};
    ShowHelp(topics[std::clamp(SSTab1->currentIndex(), 0, 3)]);
}

void DiagramXForm::Video() {
    // The file names count the tabs from 1, so the Format tab, number 0, plays the page ending in
    // Tab1.
    OpenVideo(CrossSectionVideoPage + "CrossSectionOptionsTab" + std::to_string(SSTab1->currentIndex() + 1) + ".mp4");
}

void InstallDiagramX() {
    platform::Forms::Register<DiagramXForm>(kDiagramXForm);
    XMenu.DiagramX = [] {
        // A dialog left loaded is unloaded first, so that Form_Load runs again and takes a fresh
        // copy for Undo.
        platform::Forms::Unload(kDiagramXForm);
        platform::Forms::Show(kDiagramXForm, true);
        // Read after Show returns: Apply sets the mark to -1, while Undo and a new fill set it to
        // 0, so the menu learns whether applied options still stand.
        XWin.DialogChangedTF = xtool::XTool.AnalysesRedrawn == -1 ? -1 : 0;
    };
}

}  // namespace velt
