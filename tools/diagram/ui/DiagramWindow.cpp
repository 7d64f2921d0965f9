/*
 * Builds the options window of the sounding diagram and carries settings between its controls and
 * the global configuration. A click writes its setting at once and calls SetChanged; apart from
 * the cursor readouts, the diagram waits for Apply, which redraws through Graphit. Activate takes
 * a snapshot of the settings, which Undo, or a deactivation with pending edits, puts back. Tag
 * holds the edit state: "Apply" for pending edits, "UNDO" after an apply. Words.MSG is a shared
 * word that tells handlers why they were called. Controls are reached by name and index, so the
 * loader needs no pointers to them.
 */
#include "tools/diagram/ui/DiagramWindow.h"
#include "tools/diagram/ui/SevereWindow.h"
#include "tools/diagram/ui/MeteogramWindow.h"

#include <QApplication>
#include <QTimer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QImage>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <array>
#include <vector>

#include "analysis/DiagramBase.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/MakerAddresses.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Graph.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/SequencePlot.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/ui/ThermoList.h"
#include "core/DiagnosticLog.h"
#include "mainwindow/Scanner.h"
#include "platform/Colors.h"
#include "platform/KeyMouse.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FilePickers.h"

namespace velt {

namespace {

namespace st = platform::style;

// A frame that shows itself greyed while it keeps its controls reachable: its own controls are
// enabled and disabled one by one, some of them also while the frame is off.
class GreyableFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    // An unchanged state returns early, so repeated calls from HodoTabEnable cost no repaint.
    // Otherwise update() queues one, and the painting picks the flag up in initStyleOption.
    // Calling setEnabled here instead would disable the children as well.
    void SetFrameEnabled(bool on) {
        if (on == frameEnabled_) return;
        frameEnabled_ = on;
        update();
    }

protected:
    // The style paints the frame from this option and not from the widget, so greying the option
    // is enough. The base call must come first, because it fills the fields that are changed here.
    // The title needs a colour of its own, since textColor is separate from the palette's current
    // group.
    void initStyleOption(QStyleOptionGroupBox* option) const override {
        QGroupBox::initStyleOption(option);
        if (frameEnabled_) return;
        option->state &= ~QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(QPalette::Disabled);
        option->textColor = option->palette.color(QPalette::Disabled, QPalette::WindowText);
    }

private:
    bool frameEnabled_ = true;
};

// Stored positions and sizes are in twips, 1440 to the inch, and 15 of them make a pixel at 96
// dots per inch. Form_Load divides and Deactivate multiplies: a stored top of 1500 is pixel 100,
// and a remainder is dropped, so 1510 is pixel 100 too.
constexpr int kTwipsPerPixel = 15;
constexpr int kTemperatureLinesTab = 8;
// The Analyze toolbar's window, laid out afresh after the analyses box changed.
constexpr const char* kAnalyzeToolbar = "ToolSkewT";

// The position in this list is the tab number used by Page(n), DiagramLastTab and kTabHelp, and
// the number of tabs is written out as 9 or 8 in several methods. A tab added or moved here has to
// be followed up in each of those places.
constexpr const char* kTabs[] = {"Format",        "Pres && Temp", "Adiabats",     " Sounding  Data  ",
                                 "Analyses Data", "Hodograph",    "Displays",     "Height Lines",
                                 "Temperature Lines"};

struct TabHelp {
    int topic;
    const char* video;
};
// One row for each tab in the order of kTabs, because HelpOrVideo indexes it with the current tab.
// The topic goes to ShowHelp, and the file name is appended to the address of the video page.
constexpr TabHelp kTabHelp[] = {
    {840, "SoundingDiagramOptionsFormatTab.mp4"},         {850, "SoundingDiagramOptionsPresTempTab.mp4"},
    {860, "SoundingDiagramOptionsAdiabatsTab.mp4"},       {870, "SoundingDiagramOptionsSoundingDataTab.mp4"},
    {1810, "SoundingDiagramOptionsAnalysesDataTab.mp4"},  {1360, "SoundingDiagramOptionsHodographTab.mp4"},
    {1870, "SoundingDiagramOptionsDisplaysTab.mp4"},      {1880, "SoundingDiagramOptionsHeightLinesTab.mp4"},
    {1950, "SoundingDiagramOptionsTemperatureLinesTab.mp4"}};

// Makes the string under which a control is stored and found: "Option5" with index 1 becomes
// "Option5(1)", and kNoIndex leaves the bare name. An index of 0 is a real index, so
// "SSFrame33(0)" and "SSFrame33" would be two different controls.
std::string Key(std::string_view name, int index) {
    std::string k(name);
    if (index != DiagramOptionControls::kNoIndex) k += "(" + std::to_string(index) + ")";
    return k;
}

// These functions tell whose diagram is being set up. When DrawnElsewhere is true, the checks of
// screen and main window are skipped, nothing is drawn in the main window, and its decorations are
// not offered. The globals are read at each call, so the answer can change while the window
// exists.
bool Elsewhere() { return Display.DiagramElsewhere != 0 || Modes.CustomViewMode != 0; }
bool SectionSounding() { return Modes.CrossSectionFlag != 0; }
bool DrawnElsewhere() { return Elsewhere() || SectionSounding(); }
bool SoundingLoaded() { return !Snd.VELTNAME.empty(); }

// The example panels of the nine reference lines: 0..5 and 7..9 (6 is the trace samples').
int LinePanelIndex(int line) { return line <= 6 ? line - 1 : line; }
constexpr int kExampleWidth = 48, kExampleHeight = 12;

// The width of an entry box that takes three characters.
int ThreeCharacterWidth(const QWidget& box) { return box.fontMetrics().horizontalAdvance("0000") + 12; }

// A limit as the panels show it.
QString LimitText(double v) { return platform::ToQString(vb::CStr(v)); }

}  // namespace

// The pages have to exist before the Build methods run, as these fetch them through Page(n). The
// currentChanged connection comes last: the first addTab already makes a tab current, and
// SizeToTab reads buttonFrame, which BuildButtons creates. Connected earlier, the handler would
// run without a button row.
Diagram::Diagram() : platform::Form("Diagram") {
    setWindowTitle(platform::ToQString("Sounding Diagram Options "));
    SetKeyPreview(true);
    auto* client = new QWidget(this);
    auto* v = new QVBoxLayout(client);
    SSTab1 = Add(new QTabWidget(client), "SSTab1");
    for (const char* caption : kTabs) {
        // Each tab scrolls, so that the window takes the height of the tab shown.
        auto* scroll = new QScrollArea(SSTab1);
        scroll->setWidgetResizable(true);
        auto* page = new QWidget;
        page->setObjectName(QString("Tab%1").arg(SSTab1->count()));
        scroll->setWidget(page);
        // A doubled ampersand shows as one.
        SSTab1->addTab(scroll, QString(caption));
    }
    v->addWidget(SSTab1);
    BuildFormatTab();
    BuildPresTempTab();
    BuildAdiabatsTab();
    BuildSoundingDataTab();
    BuildAnalysesDataTab();
    BuildHodographTab();
    BuildDisplaysTab();
    BuildReferenceLineTabs();
    BuildButtons();
    v->addWidget(buttonFrame);
    SetClientArea(client);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) {
        SizeToTab();
        SpecialCharsOff();
    });
}

Diagram::~Diagram() {
    if (DiagramOptions.Instance) {
        // The loader keeps only the derived settings while no window exists.
    }
}

// Names the widget and enters it in controls_, through which SetValue, SetEnabled and the others
// find it. The Qt parent given at construction keeps ownership, and the map holds plain pointers.
// A name and index used twice would replace the earlier entry, whose widget could then no longer
// be reached by name.
template <class T>
T* Diagram::Add(T* w, const std::string& name, int index) {
    const std::string k = Key(name, index);
    w->setObjectName(platform::ToQString(k));
    controls_[k] = w;
    return w;
}

// An unknown name gives null, and the Set helpers then do nothing, so a list of names may hold
// controls that a line does not have. Code that uses the result directly, such as ShowLimits,
// relies on the Build methods having added that control.
QWidget* Diagram::Control(std::string_view name, int index) const {
    auto it = controls_.find(Key(name, index));
    return it == controls_.end() ? nullptr : it->second;
}

// A tab's widget is its scroll area, and the page lies one level further in. The static cast holds
// because the constructor adds nothing but scroll areas as tabs.
QWidget* Diagram::Page(int tab) { return static_cast<QScrollArea*>(SSTab1->widget(tab))->widget(); }

// The buttons and checks here listen to clicked, which a user's click emits and setChecked does
// not. The loader can therefore fill them through SetValue without writing settings back or
// marking the window as changed. The options of the line style picker are an exception: they
// listen to toggled.
void Diagram::BuildFormatTab() {
    QWidget* page = Page(0);
    auto* g = new QVBoxLayout(page);
    auto* type = Add(new QWidget(page), "SSFrame1");
    auto* tv = new QVBoxLayout(type);
    struct TypeOption {
        const char* name;
        const char* caption;
        const char* tip;
        int16_t type;
    };
    for (const TypeOption& o : {TypeOption{"SSOption14", " Skew-T / Log-P", "Popular U.S. diagram", 1},
                                TypeOption{"SSOption15", " Emagram", "Similar to the Stuve diagram", 0},
                                TypeOption{"SSOption36", " Tephigram", "Popular European diagram", 2}}) {
        auto* b = Add(new QRadioButton(o.caption, type), o.name);
        b->setToolTip(o.tip);
        tv->addWidget(b);
        const int16_t t = o.type;
        connect(b, &QAbstractButton::clicked, this, [this, t] { DiagramTypeClick(t); });
    }
    g->addWidget(type);
    auto* temps = Add(new QCheckBox(" Display Temperature Gridlines", page), "SSCheck19");
    temps->setToolTip("Emagram only option");
    connect(temps, &QAbstractButton::clicked, this, [this](bool on) {
        // Switches are stored as -1 for on and 0 for off. Several tests compare with -1 exactly,
        // among them the one for AnalysesBoxBoth in Apply, so a stored 1 would count as off there.
        Cfg.EmagramTempLines = on ? -1 : 0;
        SetChanged();
    });
    auto* high = Add(new QCheckBox(" Automatically display Emagram for high-altitude soundings", page), "SSCheck26");
    high->setToolTip("Only for soundings extending above 100 mb");
    connect(high, &QAbstractButton::clicked, this, [this](bool on) {
        Cfg.AutoHighAltEmagram = on ? -1 : 0;
        // Ticking or clearing this check also settles the type on Skew-T, the one type for which
        // SkewT2 shows the check.
        Cfg.DiagramType = 1;
        SetChanged();
    });
    // The two emagram checks share one place; only one shows at a time.
    g->addWidget(temps);
    g->addWidget(high);
    auto* warnRow = new QHBoxLayout;
    warnRow->addWidget(Add(new QLabel("Display warning message about offset graphic analyses  >", page), "Label17"));
    auto* warn = Add(new QCheckBox(page), "SSCheck20");
    warn->setToolTip("Message will only be displayed upon initial use");
    connect(warn, &QAbstractButton::clicked, this, [this](bool on) {
        Cfg.TephigramWarning = on ? -1 : 0;
        SetChanged();
    });
    warnRow->addWidget(warn);
    g->addLayout(warnRow);

    // The plain switches of the tab: each writes its flag and marks the window changed.
    struct Flag {
        const char* name;
        const char* caption;
        const char* tip;
        int16_t DiagramConfig::*setting;
    };
    for (const Flag& f : {Flag{"SSCheck8", " Wind Plot Box", "Enables wind plot depiction", &DiagramConfig::WindPlotsBox},
                          Flag{"SSCheck10", " Draw surface line", "Draws & labels surface sounding position",
                               &DiagramConfig::SurfaceLine},
                          Flag{"SSCheck25", " Always draw 925, 850, 250, 150 mb pressure lines",
                               "Plots all standard TTAA pressure reference levels", &DiagramConfig::AllTTAALines}}) {
        auto* c = Add(new QCheckBox(f.caption, page), f.name);
        c->setToolTip(f.tip);
        // The handler outlives this loop and its list of Flag values, so the member pointer is
        // copied and the copy captured. A captured reference to f would dangle at the first click.
        auto setting = f.setting;
        connect(c, &QAbstractButton::clicked, this, [this, setting](bool on) {
            Cfg.*setting = on ? -1 : 0;
            SetChanged();
        });
        g->addWidget(c);
    }
    auto* ground = Add(new QCheckBox(" Display elevation layer", page), "SSCheck28");
    ground->setToolTip("Graphical representation of station's surface elevation");
    connect(ground, &QAbstractButton::clicked, this, [this](bool on) { ElevationLayerClick(on); });
    g->addWidget(ground);

    // Analyses box, bars and height scale, each a check that enables its options.
    auto* box = Add(new QCheckBox(" Analyses Box:", page), "SSCheck12");
    box->setToolTip("Vertical line graphs of RH, shear, etc.");
    // The two width choices are usable only while the box is on. layoutChanged_ tells Apply that
    // the page is divided differently, so it renews AnalysesBoxBoth, unloads the Analyze toolbar
    // and refits a maximised main window; an apply without the flag leaves that work out.
    connect(box, &QAbstractButton::clicked, this, [this](bool on) {
        Cfg.AnalysesBox = on ? -1 : 0;
        SetEnabled("Option5", 0, on);
        SetEnabled("Option5", 1, on);
        layoutChanged_ = true;
        SetChanged();
    });
    g->addWidget(box);
    // Each row of options is a choice of its own: the rows share the page, so each has its group.
    auto* widths = new QHBoxLayout;
    auto* narrow = Add(new QRadioButton(" Narrow", page), "Option5", 0);
    narrow->setToolTip("Standard display");
    connect(narrow, &QAbstractButton::clicked, this, [this] {
        LogCheck("Diagram:Option5_Click:100");
        Cfg.AnalysesBoxWide = 0;
        layoutChanged_ = true;
        SetChanged();
    });
    auto* wide = Add(new QRadioButton(" Wide (Soundingram)", page), "Option5", 1);
    wide->setToolTip("Soundingram style display");
    connect(wide, &QAbstractButton::clicked, this, [this] { WideBoxClick(); });
    widths->addWidget(narrow);
    widths->addWidget(wide);
    g->addLayout(widths);
    auto* width = new QButtonGroup(page);
    width->addButton(narrow);
    width->addButton(wide);
    // One check and its row of choices. words runs parallel to choices, so the i-th button stores
    // the i-th word: "SSOption18" with index 1 writes "KM" into HeightScaleUnits_s. The check
    // writes its flag and enables or disables the whole row, while the chosen word stays stored.
    struct Group {
        const char* check;
        int index;
        const char* caption;
        const char* tip;
        int16_t DiagramConfig::*flag;
        const char* options;
        std::vector<std::pair<const char*, const char*>> choices;
        std::string DiagramConfig::*word;
        std::vector<const char*> words;
    };
    const Group groups[] = {
        {"SSCheck6", 0, " Stability or Wind Bars:", "Drawn right of plotted sounding", &DiagramConfig::StabilityBars,
         "SSOption16", {{" Stability", "Displays the 4 stability types by color"}, {" Winds", "Colorized Wind Speed Bar"}},
         &DiagramConfig::BarsMode_s, {"Temp", "Wind"}},
        {"SSCheck6", 1, " Wind Height Scale:", "Drawn right of plotted sounding", &DiagramConfig::HeightScale, "SSOption18",
         {{" KM / K-Ft", "Kilometer and Kilo-Feet scales"}, {" KM", "Kilometer height scale"},
          {" K-FT", "Kilo-Feet height scale"}},
         &DiagramConfig::HeightScaleUnits_s, {"Both", "KM", "KFT"}},
    };
    for (const Group& gr : groups) {
        auto* c = Add(new QCheckBox(gr.caption, page), gr.check, gr.index);
        c->setToolTip(gr.tip);
        const int n = static_cast<int>(gr.choices.size());
        const std::string options = gr.options;
        auto flag = gr.flag;
        connect(c, &QAbstractButton::clicked, this, [this, flag, options, n](bool on) {
            Cfg.*flag = on ? -1 : 0;
            for (int i = 0; i < n; ++i) SetEnabled(options, i, on);
            SetChanged();
        });
        g->addWidget(c);
        auto* row = new QHBoxLayout;
        auto* choices = new QButtonGroup(page);
        for (int i = 0; i < n; ++i) {
            auto* b = Add(new QRadioButton(gr.choices[i].first, page), gr.options, i);
            choices->addButton(b);
            b->setToolTip(gr.choices[i].second);
            auto word = gr.word;
            const std::string value = gr.words[i];
            connect(b, &QAbstractButton::clicked, this, [this, word, value] {
                Cfg.*word = value;
                SetChanged();
            });
            row->addWidget(b);
        }
        g->addLayout(row);
    }
    // The cursor readouts act on the main window at once.
    auto* cursors = Add(new QGroupBox("Cursor Data", page), "SSFrame27");
    auto* ch = new QHBoxLayout(cursors);
    for (int i = 0; i < 2; ++i) {
        auto* c = Add(new QCheckBox(i == 0 ? " Parcel" : " Diagram", cursors), "SSCursorData", i);
        c->setToolTip(i == 0 ? "Continuous display of sounding data values" : "Continuous display of mouse cursor location");
        connect(c, &QAbstractButton::clicked, this, [i](bool on) {
            // The readouts act on the main diagram at once, before any Apply.
            const bool quiet = Modes.MiniSoundingMode || DrawnElsewhere();
            // Draw.DrawSurface is pointed at the main window's surface for the drawing below and
            // put back at the end, so code that had another surface selected finds it again. If
            // there is no main window surface, the current one stays.
            platform::Surface* const kept = Draw.DrawSurface;
            if (Draw.MainWindowSurface) Draw.DrawSurface = Draw.MainWindowSurface;
            const int16_t v = on ? -1 : 0;
            if (i == 0) {
                // The setting and the two live cursor flags change together, so the readout
                // follows the check at once. In mini, scanner and sequence displays, and for a
                // diagram drawn elsewhere, only the flags change and no labels are drawn.
                Sys.CursorData = Cursor.CursorDataOn = Cursor.CursorDataFlag = v;
                if (!quiet && !Modes.ScanMode && !Display.SequencerOn) CursorDataLabels();
            } else if (Words.MSG != "start" && !Modes.SoaringActive) {
                // Reached only when MSG is not "start" and soaring mode is off; otherwise the
                // click leaves Sys and Cursor as they were.
                Sys.CursorGrid = Cursor.CursorGridOn = v;
                if (!on && !quiet) {
                    // The readout's box goes, and with it the stretch of the surface line it covered.
                    const double x0 = GridBoxLeft + 10, y0 = GridBoxTop + (Snd.WindWFlag ? 100 : 0);
                    // With GridBoxLeft at 5000 the cleared rectangle runs from 5010 to 5970 across
                    // and is 1300 high; with WindWFlag set it starts 100 further down. It has to
                    // be cleared before the surface line is plotted again, or the new line would
                    // be wiped with it.
                    Lines(x0, y0, x0 + 960, y0 + 1300, Draw.BackColorNum, 2);
                    if (Cfg.SurfaceLine == -1 && SoundingLoaded()) SurfaceLinePlot(true);
                }
                if (!quiet) CursorGridLabels();
            }
            Draw.DrawSurface = kept;
        });
        ch->addWidget(c);
    }
    g->addWidget(cursors);
    auto* heights = new QHBoxLayout;
    auto* references = new QButtonGroup(page);
    for (int i = 0; i < 2; ++i) {
        auto* b = Add(new QRadioButton(i == 0 ? " MSL" : " AGL", page), "SSOption5", i);
        references->addButton(b);
        b->setToolTip("Mean Sea Level ");
        const std::string mode = i == 0 ? "MSL" : "AGL";
        connect(b, &QAbstractButton::clicked, this, [this, mode] {
            // A click on the button already chosen is no edit: it returns before SetChanged, so
            // Apply stays disabled.
            if (Cfg.HeightMode_s == mode) return;
            Cfg.HeightMode_s = mode;
            SetChanged();
        });
        heights->addWidget(b);
    }
    g->addLayout(heights);
    const std::pair<const char*, const char*> uvw[] = {
        {" Standard diagram only", "Classic temperataure and wind profiles"},
        {" Automatic diagramming", "Automatic detection and plotting"},
        {" UVW diagram only", "Only plots wind data and hodograph"}};
    auto* modes = new QButtonGroup(page);
    for (int i = 0; i < 3; ++i) {
        auto* b = Add(new QRadioButton(uvw[i].first, page), "SSOption4", i);
        modes->addButton(b);
        b->setToolTip(uvw[i].second);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            Cfg.UVWmode = static_cast<int16_t>(i);
            SetChanged();
        });
        g->addWidget(b);
    }
    g->addStretch();
}

// Moves the lower pressure limit together with the elevation layer. Switched on, the base goes to
// 1050; switched off, it returns to the sounding's first level, or to what GetLBase finds when
// there are no levels. While the diagram is zoomed only the flag is written and the limits stay as
// they are.
void Diagram::ElevationLayerClick(bool on) {
    Cfg.ShadeGroundBlock = on ? -1 : 0;
    if (!Modes.Zoomed) {
        if (on) {
            Layout.MBbase = 1050;
        } else {
            if (!Snd.VELTNAME.empty() && Snd.PresLvl > 0)
                Layout.MBbase = Snd.PRS(1);
            else
                GetLBase();
            // If the automatic base was off, as it is after a click on a base arrow, it is
            // switched on again here, and MBAutoSelect shows that in the check and in the greyed
            // panel.
            if (Cfg.AutoMBSelect2 == 0) {
                Cfg.AutoMBSelect2 = -1;
                MBAutoSelect();
            }
        }
        ShowLimits();
    }
    SetChanged();
}

// Switches to the wide box only if nothing stands against it. The test of screen and window
// applies to the main window's diagram alone, the one for the right-side hodograph to any diagram.
// Both are made before the decision, so a user with two obstacles sees two messages. The "Plot
// Hodograph" check and HodoLocationClick watch the same conflict from the hodograph's side.
void Diagram::WideBoxClick() {
    LogCheck("Diagram:Option5_Click:100");
    bool refused = false;
    if (!DrawnElsewhere()) {
        auto* main = platform::Forms::Find("Sounding");
        // A missing main window counts as Normal and is refused below like any window that is not
        // maximised.
        const int state = main ? main->WindowState() : platform::windowstate::Normal;
        // The screen's measured ratio: the drawing's own stretch is 1 after several views.
        LogCheck("Diagram:Option5_Click:200   ws =" + vb::Str(Screen.wsMeasured));
        LogCheck("Diagram:Option5_Click:210   Win-Stat = " + std::to_string(state));
        if (Screen.wsMeasured == 1 || state != platform::windowstate::Maximized) {
            platform::CurrentPrompts().MsgBox(
                "The expanded analyses can only be displayed on a widescreen monitor, and the VELT window must be "
                "maximized.",
                st::Information, "Screen display limitation");
            refused = true;
        }
    }
    if (Cfg.HodoLocation_s == "Wide" && Cfg.PlotHodo != 0) {
        platform::CurrentPrompts().MsgBox("You must first remove the right-side Hodograph from your Diagram settings.",
                                          st::Information, "Expanded Hodograph conflict notice");
        refused = true;
    }
    if (refused) {
        // A refusal puts the mark back on Narrow and leaves before the wide flag and
        // layoutChanged_ are written.
        SetValue("Option5", 0, true);
        return;
    }
    Cfg.AnalysesBoxWide = -1;
    layoutChanged_ = true;
    SetChanged();
}

void Diagram::BuildPresTempTab() {
    QWidget* page = Page(1);
    auto* g = new QGridLayout(page);
    auto* limits = Add(new QWidget(page), "Frame1");
    auto* lg = new QGridLayout(limits);
    // A limit panel with its two arrows.
    auto panel = [&](int row, const char* label, const char* panelName, const char* spinName, const char* checkName,
                     auto onArrow, auto onCheck) {
        // The two limit rows share the name "Label1" and differ by index, so ScanRestrict can hide
        // the lower row's label with index 1 and leave the upper one in place.
        lg->addWidget(Add(new QLabel(label, limits), "Label1", row == 0 ? 0 : 1), row, 0);
        lg->addWidget(Add(new QLabel(limits), panelName), row, 1);
        auto* spin = Add(new QWidget(limits), spinName);
        auto* sv = new QVBoxLayout(spin);
        sv->setContentsMargins(0, 0, 0, 0);
        auto* up = new QToolButton(spin);
        up->setObjectName("Up");
        up->setArrowType(Qt::UpArrow);
        auto* down = new QToolButton(spin);
        down->setObjectName("Down");
        down->setArrowType(Qt::DownArrow);
        sv->addWidget(up);
        sv->addWidget(down);
        // The arrows hand over a direction, false for up and true for down. Each row brings its
        // own handler, so the upper limit and the base can follow different steps with the same
        // pair of buttons.
        connect(up, &QToolButton::clicked, this, [onArrow] { onArrow(false); });
        connect(down, &QToolButton::clicked, this, [onArrow] { onArrow(true); });
        lg->addWidget(spin, row, 2);
        auto* check = Add(new QCheckBox(" Auto-Select", limits), checkName);
        connect(check, &QAbstractButton::clicked, this, onCheck);
        lg->addWidget(check, row, 3);
    };
    panel(0, "< Upper Millibar Limit >", "SSPanel1", "SpinButton1", "SSCheck7", [this](bool down) { UpperLimitArrow(down); },
          [this](bool on) {
              Cfg.AutoMBSelect = on ? -1 : 0;
              // MBAutoSelect only brings the check and the panel in line with the flag. The limit
              // itself is not recomputed here, and ShowLimits shows the value that is current.
              MBAutoSelect();
              SetChanged();
              ShowLimits();
          });
    panel(1, "< Lower Millibar Limit >", "SSPanel5", "SpinButton4", "SSCheck35", [this](bool down) { BaseArrow(down); },
          [this](bool on) {
              Cfg.AutoMBSelect2 = on ? -1 : 0;
              MBAutoSelect();
              // The base of the loaded sounding as the automatic choice gives it.
              if (SoundingLoaded()) GetLBase();
              SetChanged();
              qobject_cast<QLabel*>(Control("SSPanel5", kNoIndex))->setText(LimitText(vb::CInt(Layout.MBbase)));
          });
    for (const auto& [name, tip] : {std::pair{"SSPanel1", "Select upper limit of sounding diagram"},
                                    std::pair{"SSCheck7", "Automatically selects top pressure level"},
                                    std::pair{"SSPanel5", "Select lower limit of sounding diagram"},
                                    std::pair{"SSCheck35", "Automatically selects base pressure level"}})
        Control(name, kNoIndex)->setToolTip(tip);
    g->addWidget(limits, 0, 0, 1, 2);

    // The data's vertical coordinate, shown only: choosing either changes nothing.
    auto* mode = Add(new QWidget(page), "SSFrame4");
    auto* mh = new QHBoxLayout(mode);
    const std::pair<const char*, const char*> modes[] = {{" Pressure mode", "Default mode"},
                                                         {" Height mode", "Usually for Wind only data"}};
    for (int i = 0; i < 2; ++i) {
        auto* b = Add(new QRadioButton(modes[i].first, mode), "SSOption2", i);
        b->setToolTip(modes[i].second);
        mh->addWidget(b);
        // The click has already moved the mark, so the handler moves it back to what the setting
        // says: "PR" marks the first button, any other word the second.
        connect(b, &QAbstractButton::clicked, this,
                [this] { SetValue("SSOption2", Cfg.VerticalMode_s == "PR" ? 0 : 1, true); });
    }
    g->addWidget(mode, 4, 0, 1, 2);

    // Vertical grid unit and interval.
    auto* units = Add(new QWidget(page), "SSFrame3");
    auto* uv = new QVBoxLayout(units);
    constexpr const char* kYUnits[] = {"MB", "MT", "FT", "MI"};
    constexpr const char* kYCaptions[] = {" Millibars", " Kilometers", " Feet", " Statute Miles"};
    for (int i = 0; i < 4; ++i) {
        auto* b = Add(new QRadioButton(kYCaptions[i], units), "SSOption1", i);
        uv->addWidget(b);
        const std::string u = kYUnits[i];
        connect(b, &QAbstractButton::clicked, this, [this, u] {
            // LoadDiagram refills the other controls for the new unit, which a click on the
            // current unit does not need. In scan mode the height reference follows the unit: MSL
            // with millibars, AGL with one of the height units.
            if (Cfg.YGridUnits_s == u) return;
            Cfg.YGridUnits_s = u;
            if (Modes.ScanMode) Cfg.HeightMode_s = u == "MB" ? "MSL" : "AGL";
            LoadDiagram();
            SetChanged();
        });
    }
    uv->addWidget(Add(new QLabel("(x1000)", units), "Label15"));
    auto* interval = new QWidget(page);
    auto* iv = new QVBoxLayout(interval);
    for (int i = 0; i < 2; ++i) {
        auto* b = Add(new QRadioButton(interval), "SSOption3", i);
        iv->addWidget(b);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            // The two buttons swap only between 100 and 10. An interval that is neither, such as
            // 20, is kept whichever button is clicked.
            if (i == 1 && Cfg.YGridInterval == 100) Cfg.YGridInterval = 10;
            if (i == 0 && Cfg.YGridInterval == 10) Cfg.YGridInterval = 100;
            SetChanged();
        });
    }
    uv->addWidget(interval);
    g->addWidget(units, 1, 0);

    // Temperature grid: units, dual scale, interval, scaling and the manual range.
    auto* temps = Add(new QWidget(page), "SSFrame7");
    auto* tv = new QVBoxLayout(temps);
    constexpr const char* kScaleTips[] = {"Celsius temperature scale", "Fahrenheit temperature scale",
                                          "Kelvin temperature scale"};
    for (int i = 0; i < 3; ++i) {
        auto* b = Add(new QRadioButton(temps), "SSOption9", i);
        b->setToolTip(kScaleTips[i]);
        tv->addWidget(b);
        connect(b, &QAbstractButton::clicked, this, [this, i] { TempUnitsClick(i); });
    }
    auto* dual = Add(new QCheckBox(" Dual scale", temps), "SSCheck24");
    dual->setToolTip("Displays both scales");
    connect(dual, &QAbstractButton::clicked, this, [this, dual](bool on) {
        Cfg.TempDualScale = on ? -1 : 0;
        SetChanged();
        // Dual scale and METAR report exclude each other. Here the report wins: the flag and the
        // check go back and a message says why. MetarClick settles the conflict the other way
        // round and switches the dual scale off. setChecked emits no click, so this handler is not
        // entered again.
        if (on && Cfg.ShowMETAR) {
            Cfg.TempDualScale = 0;
            dual->setChecked(false);
            platform::CurrentPrompts().MsgBox(
                "The 'Dual Scale' option will only function if the 'Display a METAR' report option is turned Off." +
                    std::string("\r\n\r\n") + "The METAR option is located on the 'Displays' Tab.",
                st::Information, "Diagram conflict notice");
        }
    });
    tv->addWidget(dual);
    for (int i = 0; i < 2; ++i) {
        auto* b = Add(new QRadioButton(temps), "SSOption8", i);
        b->setToolTip("Presets temperature scale interval");
        tv->addWidget(b);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            Cfg.TempGridInterval = i == 0 ? 10 : 1;
            SetChanged();
        });
    }
    g->addWidget(temps, 1, 1);

    auto* scaling = Add(new QWidget(page), "SSFrame8");
    auto* sv = new QHBoxLayout(scaling);
    constexpr const char* kScaling[] = {" Automatic", " Manual"};
    for (int i = 0; i < 2; ++i) {
        auto* b = Add(new QRadioButton(kScaling[i], scaling), "SSOption12", i);
        sv->addWidget(b);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            const std::string mode = i == 1 ? "MANUAL" : "AUTO";
            // Only a real switch of the mode shows or hides the two range rows. ManualSetTemps
            // then fills their panels from the current TempMin and TempMax, so they do not open
            // with old or blank values.
            if (Cfg.TempGridScaling_s != mode) {
                Cfg.TempGridScaling_s = mode;
                Control("SSFrame21", kNoIndex)->setVisible(i == 1);
                Control("SSFrame22", kNoIndex)->setVisible(i == 1);
                if (i == 1) ManualSetTemps();
            }
            SetChanged();
        });
    }
    g->addWidget(scaling, 2, 0, 1, 2);
    int col = 0;
    for (const auto& [frame, label, panelName, tip, spinName, which] :
         {std::tuple{"SSFrame21", "Minimum Temperature", "SSPanel2", "Sets minimum temperature (left)", "SpinButton2", 0},
          std::tuple{"SSFrame22", "Maximum Temperature", "SSPanel3", "Sets maximum temperature (right)", "SpinButton3", 1}}) {
        auto* f = Add(new QWidget(page), frame);
        auto* fh = new QHBoxLayout(f);
        fh->addWidget(new QLabel(label, f));
        auto* value = Add(new QLabel(f), panelName);
        value->setToolTip(tip);
        fh->addWidget(value);
        fh->addWidget(Add(new QLabel(f), which == 0 ? "Label7" : "Label8"));
        auto* spin = Add(new QWidget(f), spinName);
        auto* spv = new QVBoxLayout(spin);
        for (const char* dir : {"Up", "Down"}) {
            auto* b = new QToolButton(spin);
            b->setObjectName(dir);
            b->setArrowType(dir[0] == 'U' ? Qt::UpArrow : Qt::DownArrow);
            spv->addWidget(b);
            const bool up = dir[0] == 'U';
            // A lambda cannot capture a structured binding before C++20, so which is copied.
            // TempArrow receives 0 for the minimum and 1 for the maximum, and the direction comes
            // from the first letter of the button's name.
            const int w = which;
            connect(b, &QToolButton::clicked, this, [this, w, up] { TempArrow(w, up); });
        }
        fh->addWidget(spin);
        g->addWidget(f, 3, col++);
    }
    g->setRowStretch(5, 1);
}

namespace {

// Describes one family of curves. The strings are control names, captions and tips; the member
// pointers say which fields of Cfg those controls write. One set of handlers can therefore serve
// the three families, told apart by the index f alone.
struct Family {
    const char* frame;
    const char* heading;
    const char* all;
    const char* some;
    const char* none;
    const char* color;
    const char* style;
    const char* reset;
    const char* labels;
    const char* box;
    const char* boxTip;
    const char* plot;
    const char* plotTip;
    const char* labelCheck;
    const char* label;
    int16_t DiagramConfig::*count;
    int32_t DiagramConfig::*colour;
    int16_t DiagramConfig::*lineStyle;
    int16_t DiagramConfig::*labelled;
    float DiagramConfig::*refValue;
    int16_t DiagramConfig::*refPlot;
    int16_t DiagramConfig::*refLabel;
};
// The order is fixed: 0 dry adiabats, 1 saturation adiabats, 2 mixing ratios. kResetStyle and
// kSamplePictures are indexed in step with it, BuildAdiabatsTab takes index 2 for the heading and
// the g/kg label, and ReferenceTablesEnable names entries 1 and 2 directly.
const Family kFamilies[] = {
    {"SSFrame12", "Dry", "SSOption22", "SSOption21", "SSOption20", "SSCommand5", "SSCommand36", "SSCommand9", "SSCheck1",
     "Text1", "Enter Dry Adiabat temperature", "SSCheck29", "Enables dry adiabat highlight plot", "SSCheck30", "Label3",
     &DiagramConfig::DryAdiabats, &DiagramConfig::DryColor, &DiagramConfig::DryLineStyle, &DiagramConfig::DryLabel,
     &DiagramConfig::DryRefVal, &DiagramConfig::DryRefPlot, &DiagramConfig::DryRefLabel},
    {"SSFrame13", "Saturation", "SSOption25", "SSOption24", "SSOption23", "SSCommand7", "SSCommand37", "SSCommand10",
     "SSCheck2", "Text2", "Enter Saturation Adiabat temperature", "SSCheck31", "Enables saturation adiabat highlight plot",
     "SSCheck32", "Label9", &DiagramConfig::SatAdiabats, &DiagramConfig::SatColor, &DiagramConfig::SatLineStyle,
     &DiagramConfig::SatLabel, &DiagramConfig::SatRefVal, &DiagramConfig::SatRefPlot, &DiagramConfig::SatRefLabel},
    {"SSFrame37", "Mixing Ratios", "SSOption47", "SSOption48", "SSOption49", "SSCommand13", "SSCommand38", "SSCommand14",
     "SSCheck3", "Text3", "Enter Saturation Mixing Ratio temperature", "SSCheck33",
     "Enables saturation mixing ratio highlight plot", "SSCheck34", "Label10", &DiagramConfig::MixRatioLines,
     &DiagramConfig::WetColor, &DiagramConfig::MixLineStyle, &DiagramConfig::WetLabel, &DiagramConfig::MixRefVal,
     &DiagramConfig::MixRefPlot, &DiagramConfig::MixRefLabel},
};
// Reset: the default colour, and solid lines but dots for the mixing ratio.
constexpr int16_t kResetStyle[] = {1, 1, 3};
// Each family's sample box of five lines.
constexpr const char* kSamplePictures[][2] = {
    {"Picture1", "Lines of constant potential temperature"},
    {"Picture2", "Lines of constant equivalent potential temperature"},
    {"Picture4", "Lines of constant saturation mixing ratio with respect to water"}};
constexpr int kSampleWidth = 60, kSampleHeight = 40;

// A reference table that holds nothing (its count, the first value, is 0, or it was never read).
bool TableEmpty(const vb::Array2<float>& t) {
    // An array that was never filled raises a RuntimeError when it is read, and that counts as
    // empty, like a leading 0. Without the catch the error would leave ReferenceTablesEnable and
    // stop Activate halfway.
    try {
        return t(0, 0) == 0;
    } catch (const vb::RuntimeError&) {
        return true;
    }
}

// The trace colours in the order of their sample lines Line4(0) to Line4(5).
constexpr int32_t DiagramConfig::*kTraceColors[] = {&DiagramConfig::TempTraceColor,  &DiagramConfig::DewTraceColor,
                                                     &DiagramConfig::ParcelColor,     &DiagramConfig::WetBulbColor,
                                                     &DiagramConfig::FrostPointColor, &DiagramConfig::VirtualTempColor};

// The colour number holds red in its lowest byte, then green, then blue: 255 becomes rgb(255,0,0)
// and 65280 becomes rgb(0,255,0). Taking the bytes in the opposite order would swap red and blue.
void PaintTraceSample(QWidget* sample, int32_t c) {
    sample->setStyleSheet(QString("background-color: rgb(%1,%2,%3)").arg(c & 255).arg((c >> 8) & 255).arg((c >> 16) & 255));
}

// Line styles are 1 for solid, 2 for dashes and 3 for dots, and any other number draws solid. The
// style lists and the picker store their position plus one, which gives the same numbers.
Qt::PenStyle PenStyleOf(int16_t style) { return style == 2 ? Qt::DashLine : style == 3 ? Qt::DotLine : Qt::SolidLine; }

}  // namespace

// ThermoDisplayType picks one of three kinds of data display: 0 none, 1 the classic groups, 2 the
// custom list. The three buttons share one parent frame and so exclude each other, and
// AnalysesDataEnable leaves only the controls of the chosen kind usable.
void Diagram::BuildAnalysesDataTab() {
    QWidget* page = Page(4);
    auto* g = new QGridLayout(page);
    auto* frame = Add(new QGroupBox("Data displayed in upper-right sounding diagram", page), "SSFrame36");
    auto* fv = new QGridLayout(frame);
    const std::pair<const char*, int16_t> types[] = {{"SSOption54", 0}, {"SSOption45", 1}, {"SSOption46", 2}};
    for (const auto& [name, type] : types) {
        auto* b = Add(new QRadioButton(type == 0 ? " >>      No Data Displays" : " >>", frame), name);
        const int16_t t = type;
        connect(b, &QAbstractButton::clicked, this, [this, t] {
            Cfg.ThermoDisplayType = t;
            AnalysesDataEnable();
            SetChanged();
        });
        fv->addWidget(b, 1 + t, 0);
    }
    fv->addWidget(Add(new QLabel("No Display", frame), "Label14"), 1, 1);
    auto* classic = Add(new QGroupBox("Classic Displays", frame), "SSFrame28");
    auto* cv = new QVBoxLayout(classic);
    struct Flag {
        const char* name;
        const char* caption;
        const char* tip;
        int16_t DiagramConfig::*setting;
    };
    for (const Flag& f : {Flag{"SSCheck13", " Main data indices (LCL, Hail, etc.)", "Primary data display within diagram",
                               &DiagramConfig::ThermoMain},
                          Flag{"SSCheck16", "  European indices (Boyden, S, KO)", "European severe weather indicators",
                               &DiagramConfig::ThermoEurope},
                          Flag{"SSCheck17", " Energy (CAPE) && Helicity indices. ", "Key severe weather indicators",
                               &DiagramConfig::ThermoCAPE},
                          Flag{"SSCheck18", " Fog formation indices.", "Fog occurrence indicators",
                               &DiagramConfig::ThermoFog}}) {
        auto* c = Add(new QCheckBox(f.caption, classic), f.name);
        c->setToolTip(f.tip);
        auto setting = f.setting;
        // The European indices are offered only beside the main ones, so the main check also shows
        // or hides "SSCheck16". ThermoEurope itself keeps its value while that check is hidden.
        const bool main = std::string(f.name) == "SSCheck13";
        connect(c, &QAbstractButton::clicked, this, [this, setting, main](bool on) {
            Cfg.*setting = on ? -1 : 0;
            if (main) SetVisible("SSCheck16", kNoIndex, on);
            SetChanged();
        });
        cv->addWidget(c);
    }
    fv->addWidget(classic, 2, 1);
    auto* custom = Add(new QPushButton("Custom Data Displays", frame), "SSCommand12");
    custom->setToolTip("Click to display options menu");
    connect(custom, &QPushButton::clicked, this, [this] {
        // The catalogue opens over this window, which keeps its unapplied changes meanwhile
        // (its deactivation leaves them alone for "Thermo"); the choice is then applied.
        Tag.clear();
        // Deactivate returns early on this word, so no snapshot is restored and nothing is redrawn
        // while the catalogue is open. ThermoListReturn makes an activation on the way back choose
        // this tab instead of the last one used.
        Words.MSG = "Thermo";
        DiagramWin.ThermoListReturn = 1;
        ShowThermoList();
        // Only the word set above is removed. If another one was put there in the meantime, it
        // stays for whoever reads it.
        if (Words.MSG == "Thermo") Words.MSG.clear();
        Apply();
        SSTab1->setCurrentIndex(4);
    });
    fv->addWidget(custom, 3, 1);
    g->addWidget(frame, 0, 0, 1, 3);
    auto* transparent = Add(new QCheckBox(" Transparent font", page), "SSCheck36");
    transparent->setToolTip("Retains grid lines");
    connect(transparent, &QAbstractButton::clicked, this, [this](bool on) {
        Cfg.TransparentFont = on ? -1 : 0;
        SetChanged();
    });
    g->addWidget(transparent, 1, 0);
    // A pair of buttons that stores one of two words: the i-th button writes words[i] into the
    // setting. The control names do not have to rise with the position. In the last pair
    // "SSOption51" comes first and writes "K", and "SSOption50" writes "C".
    struct Pair {
        const char* frame;
        const char* title;
        const char* first;
        const char* second;
        const char* captions[2];
        const char* tips[2];
        const char* words[2];
        std::string DiagramConfig::*setting;
    };
    const Pair pairs[] = {
        {"SSFrame19", "Heights", "SSOption41", "SSOption42", {" MSL", " AGL"},
         {"Mean sea level - based ", "Above ground level - based"}, {"MSL", "AGL"}, &DiagramConfig::ThermoRef_s},
        {"SSFrame30", "Units", "SSOption37", "SSOption38", {" Metric", " English "}, {"Metric data units", "English data units"},
         {"M", "F"}, &DiagramConfig::ThermoUnits_s},
        {"SSFrame50", "PT / ePT Units", "SSOption51", "SSOption50", {" \u00B0K", " \u00B0C"}, {"Kelvin", "Celsius"}, {"K", "C"},
         &DiagramConfig::PTunits},
    };
    int col = 0;
    for (const Pair& p : pairs) {
        auto* f = Add(new QGroupBox(p.title, page), p.frame);
        auto* pv = new QVBoxLayout(f);
        for (int i = 0; i < 2; ++i) {
            auto* b = Add(new QRadioButton(p.captions[i], f), i == 0 ? p.first : p.second);
            b->setToolTip(p.tips[i]);
            auto setting = p.setting;
            const std::string word = p.words[i];
            connect(b, &QAbstractButton::clicked, this, [this, setting, word] {
                Cfg.*setting = word;
                SetChanged();
            });
            pv->addWidget(b);
        }
        g->addWidget(f, 2, col++);
    }
    // The potential temperatures of the cursor readout's box take the same unit.
    g->addWidget(Add(new QLabel("cursor Parcel Data box", page), "Label20"), 3, 2);
    g->setRowStretch(4, 1);
}

// Brings the tab in line with the display type without writing to Cfg. With type 1 the classic
// frame and its four checks are usable, with type 2 the button of the custom list, and with both
// the transparent font. The button's caption is renewed too, as the custom list may have changed.
void Diagram::AnalysesDataEnable() {
    const int16_t type = Cfg.ThermoDisplayType;
    for (const char* c : {"SSFrame28", "SSCheck13", "SSCheck16", "SSCheck17", "SSCheck18"}) SetEnabled(c, kNoIndex, type == 1);
    SetEnabled("SSCommand12", kNoIndex, type == 2);
    SetEnabled("Label14", kNoIndex, type == 0);
    SetEnabled("SSCheck36", kNoIndex, type != 0);
    CustomDisplaysCaption();
}

void Diagram::CustomDisplaysCaption() {
    const auto& items = ThermoBox.ThermoItems;
    // The number shown is one less than the array's upper bound: with an upper bound of 6 the
    // caption ends in "(5)".
    const long count = items.allocated() ? items.ubound() - 1 : -1;
    SetCaption("SSCommand12", kNoIndex, "Custom Data Displays (" + std::to_string(count) + ")");
}

void Diagram::BuildDisplaysTab() {
    QWidget* page = Page(6);
    auto* g = new QVBoxLayout(page);
    struct Check {
        const char* caption;
        const char* tip;
        int16_t DiagramConfig::*setting;
    };
    // The position in this list becomes the index of "SSCheck38", and other methods name these
    // indices: 1 is the METAR report, 4 the UTC text, which is usable only while the title at 0 is
    // on. A new entry therefore belongs at the end, with the loop below extended.
    const Check checks[] = {
        {" Display a title above the sounding diagram.", "You can Click the title with mouse to edit it at any time",
         &DiagramConfig::ShowSoundingTitle},
        {" Display a METAR report below the sounding diagram.", "This option requires use of the VICAPS configuratin option",
         &DiagramConfig::ShowMETAR},
        {" Display a horizontal cursor indicator reference line.", "Drawn in a dark grey color", &DiagramConfig::CursorLine},
        {" Display scroller bar below sounding diagram.", "Used only for multi-sounding datafiles",
         &DiagramConfig::ScrollerBar},
        {" Add UTC Time Offset (Local Day && Time) text.",
         "The UTC Time Offset option is located in Program Options (Dates & Fonts tab).", &DiagramConfig::UTCOffsetText}};
    for (int i = 0; i < 5; ++i) {
        auto* c = Add(new QCheckBox(checks[i].caption, page), "SSCheck38", i);
        c->setToolTip(checks[i].tip);
        auto setting = checks[i].setting;
        connect(c, &QAbstractButton::clicked, this, [this, i, setting](bool on) {
            // The METAR check depends on other modes and may be refused, so MetarClick writes its
            // flag and marks the change. The plain path below must not run for it.
            if (i == 1) {
                MetarClick(on);
                return;
            }
            Cfg.*setting = on ? -1 : 0;
            if (i == 0) SetEnabled("SSCheck38", 4, on);
            SetChanged();
        });
        g->addWidget(c);
    }
    auto* isa = Add(new QGroupBox("Standard Atmosphere", page), "SSFrame18");
    auto* iv = new QHBoxLayout(isa);
    auto* icao = Add(new QCheckBox(" ISA Sounding", isa), "SSCheck4");
    icao->setToolTip("ICAO International Standard Atmosphere (ISA)");
    connect(icao, &QAbstractButton::clicked, this, [this](bool on) {
        Cfg.ICAOLine = on ? -1 : 0;
        // While this option draws the standard atmosphere, the main window's menu item for it is
        // disabled, and it is enabled again when the option goes off. The window or the item may
        // be absent, so both are tested.
        if (auto* main = platform::Forms::Find("Sounding"))
            if (auto* item = platform::FindMenuItem(main, "mnuICAO")) item->setEnabled(!on);
        ISAOptionsEnable();
        SetChanged();
    });
    iv->addWidget(icao);
    auto* bands = Add(new QGroupBox("+/-", isa), "SSFrame10");
    auto* bv = new QHBoxLayout(bands);
    // The plus-minus and degree signs are single bytes here; ToQString turns them into Unicode
    // together with the rest of the caption.
    const std::string pm(1, '\xB1'), deg(1, '\xB0');
    const std::string bandCaptions[] = {" None", pm + "5" + deg, pm + "10" + deg};
    for (int i = 0; i < 3; ++i) {
        auto* b = Add(new QRadioButton(platform::ToQString(bandCaptions[i]), bands), "Option4", i);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            if (Cfg.ICAOEvery == i) return;
            Cfg.ICAOEvery = static_cast<int16_t>(i);
            SetChanged();
        });
        bv->addWidget(b);
    }
    iv->addWidget(bands);
    g->addWidget(isa);
    g->addWidget(Add(new QLabel("The Compare / ISA menu option temporarily over-rides above settings.", page), "Label2", 2));
    auto* logo = Add(new QGroupBox("Logo display", page), "Frame2");
    auto* lv = new QVBoxLayout(logo);
    auto* show = Add(new QCheckBox(" Display logo ...", logo), "SSCheck22");
    show->setToolTip("Logo image will not print to paper.");
    connect(show, &QAbstractButton::clicked, this, [this](bool on) {
        Cfg.LogoImage = on ? -1 : 0;
        // Switching the logo off disables its file and place controls but keeps their values, so
        // switching it on again brings back the same file and corner.
        for (const char* c : {"SSCommand29", "Text8"}) SetEnabled(c, kNoIndex, on);
        SetEnabled("SSOption40", 0, on);
        SetEnabled("SSOption40", 1, on);
        SetChanged();
    });
    auto* find = Add(new QPushButton("Find image", logo), "SSCommand29");
    connect(find, &QPushButton::clicked, this, [this] { FindLogo(); });
    auto* top = new QHBoxLayout;
    top->addWidget(show);
    top->addStretch();
    top->addWidget(find);
    lv->addLayout(top);
    auto* file = Add(new QLineEdit(logo), "Text8");
    file->setMaxLength(200);
    // Read-only, because a name typed here would pass by the checks in FindLogo. The file comes
    // from the picker alone.
    file->setReadOnly(true);
    lv->addWidget(file);
    auto* places = new QHBoxLayout;
    lv->addLayout(places);
    for (int i = 0; i < 2; ++i) {
        auto* b = Add(new QRadioButton(i == 0 ? " Lower-left diagram corner" : " Below diagram center", logo), "SSOption40", i);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            Cfg.LogoPosition = static_cast<int16_t>(i);
            SetChanged();
        });
        places->addWidget(b);
    }
    g->addWidget(logo);
    g->addStretch();
}

// A chosen file has three outcomes. One that does not exist switches the logo off and empties its
// name. One that is no readable image gives a message and brings back the name from the snapshot.
// Any other becomes the logo file. The picture is loaded here only as a test; Graphit loads it
// again for display.
void Diagram::FindLogo() {
    LogCheck("Diagram/SSCommand29_Click:100");
    // The picker leaves the current sounding's file name alone. The busy pointer waits until
    // the user has chosen: over the open dialog it would only be in the way.
    const std::string path = FindDataFile();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LogCheck("Diagram/SSCommand29_Click:200");
    // Qt keeps override cursors on a stack, so each way out of the method has to take this one off
    // again. A return without done() would leave the waiting pointer over the whole program.
    auto done = [] {
        LogCheck("Diagram/SSCommand29_Click:900");
        QApplication::restoreOverrideCursor();
    };
    if (!path.empty()) {
        if (!std::filesystem::exists(vb::ResolvePath(path))) {
            Cfg.LogoImage = 0;
            Cfg.LogoFile_s.clear();
            SetText("Text8", kNoIndex, "");
            SetValue("SSCheck22", kNoIndex, false);
            for (const char* c : {"SSCommand29", "Text8"}) SetEnabled(c, kNoIndex, false);
            SetChanged();
            done();
            return;
        }
        LogCheck("Diagram/SSCommand29_Click:300");
        if (QImage picture; !picture.load(platform::PathToQString(vb::ResolvePath(path)))) {
            platform::CurrentPrompts().MsgBox("File: " + path + std::string(vb::CrLf2) + "is not a valid image file." +
                                                  std::string(vb::CrLf2) + "Image must be: JPG, BMP, or GIF." +
                                                  std::string(vb::CrLf2) + "Size must be witin 800 x 400 pixels.",
                                              st::Exclamation, "Bad image file");
            // The name goes back to the one in the last snapshot, not to the one shown a moment
            // ago, and no change is marked.
            Cfg.LogoFile_s = snapshot_.values.LogoFile_s;
            SetText("Text8", kNoIndex, Cfg.LogoFile_s);
            done();
            return;
        }
        LogCheck("Diagram/SSCommand29_Click:500");
    }
    SetText("Text8", kNoIndex, path);
    Cfg.LogoFile_s = path;
    if (!path.empty()) SetChanged();
    done();
}

// Takes the METAR check through its conditions. With CFRLmode at -1 the click is refused and the
// check returns to the stored value. Otherwise the flag is written, and switching on then brings
// two other settings in line: VICAPSmode is turned on if it was 0, and the dual temperature scale
// is turned off. Switching off changes nothing but the flag.
void Diagram::MetarClick(bool on) {
    auto* check = qobject_cast<QAbstractButton*>(Control("SSCheck38", 1));
    if (Pgm.CFRLmode == -1) {
        platform::CurrentPrompts().MsgBox(
            "The METAR report is only functional when the Cloud Analyses CFRL mode is turned OFF." + std::string(vb::CrLf2) +
                "CFRL can be turned OFF from the Program Configurations 'Algorithm Options' Tab.",
            st::Information, "Turn the CFRL option OFF");
        // The check returns to the stored state.
        check->setChecked(Cfg.ShowMETAR != 0);
        DiagramWin.DiagramLastTab = 6;
        return;
    }
    Cfg.ShowMETAR = on ? -1 : 0;
    if (on && Pgm.VICAPSmode == 0) {
        platform::CurrentPrompts().MsgBox(
            "The METAR report is only functional when the VICAPS (Cloud & Precipiation) mode is turned 'ON'." + std::string(vb::CrLf2) +
                "VICAPS has now been activated and can be turned 'OFF' via Program Configurations 'Algorithm Options' "
                "panel." + std::string(vb::CrLf2) + "A METAR report will be displayed with the next sounding plot.",
            st::Information, "Configuration change notice");
        Pgm.VICAPSmode = -1;
    }
    if (on && Cfg.TempDualScale == -1) {
        platform::CurrentPrompts().MsgBox(
            "The Temperature 'Dual-Scale' option will now be turned 'OFF' to make room for the METAR report.",
            st::Information, "Configuration change notice");
        Cfg.TempDualScale = 0;
        SetValue("SSCheck24", kNoIndex, false);
    }
    SetChanged();
}

// The band number is brought into the range 0 to 2 before it picks a button, so a stored 7 marks
// the third button instead of none. The setting itself keeps its value.
void Diagram::ISAOptionsEnable() {
    const bool on = Cfg.ICAOLine != 0;
    SetValue("Option4", std::clamp<int>(Cfg.ICAOEvery, 0, 2), true);
    SetEnabled("SSFrame10", kNoIndex, on);
    for (int i = 0; i < 3; ++i) SetEnabled("Option4", i, on);
}

void Diagram::BuildAdiabatsTab() {
    QWidget* page = Page(2);
    auto* g = new QGridLayout(page);
    // The two adiabat families stand under one heading, the mixing ratios under their own;
    // the highlighted lines of all three follow under the heading line.
    auto heading = [&](const char* name, const char* text, int row, int column, int span) {
        auto* l = Add(new QLabel(text, page), name);
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, row, column, 1, span);
    };
    heading("AdiabatsHeading", "Adiabats", 0, 0, 2);
    heading("MixingRatiosHeading", kFamilies[2].heading, 0, 2, 1);
    heading("HighlightHeading", "--------- Plot and highlight a user-specified reference line ---------", 2, 0, 3);
    // A freshly made configuration supplies the colours for the Reset buttons. They return to the
    // program's built-in colour, not to the last saved one and not to the snapshot that Undo uses.
    const DiagramConfig defaults;
    for (int f = 0; f < 3; ++f) {
        const Family& fam = kFamilies[f];
        auto* box = Add(new QWidget(page), fam.frame);
        auto* v = new QVBoxLayout(box);
        if (f < 2) v->addWidget(new QLabel(fam.heading, box));
        const std::pair<const char*, int16_t> counts[] = {{fam.all, 2}, {fam.some, 1}, {fam.none, 0}};
        const char* captions[] = {" All Lines", " Some", " No Lines"};
        const char* tips[] = {"All lines", "Some lines", "No lines"};
        for (int i = 0; i < 3; ++i) {
            auto* b = Add(new QRadioButton(captions[i], box), counts[i].first);
            b->setToolTip(tips[i]);
            const int16_t n = counts[i].second;
            connect(b, &QAbstractButton::clicked, this, [this, f, n] {
                const Family& fm = kFamilies[f];
                // A click on the current number of lines is no edit. At 0 there is nothing to
                // label, so the label check is disabled; ReferenceTablesEnable applies the same
                // rule when the window opens and also asks for a filled table.
                if (Cfg.*fm.count == n) return;
                Cfg.*fm.count = n;
                SetChanged();
                SetEnabled(fm.labels, kNoIndex, n != 0);
            });
            v->addWidget(b);
        }
        auto* color = Add(new QPushButton("Color", box), fam.color);
        color->setToolTip("Change color");
        connect(color, &QPushButton::clicked, this, [this, f] {
            const Family& fm = kFamilies[f];
            // The dialog starts from the present colour and may come back without one. The setting
            // then stays as it is and no change is marked.
            if (const auto chosen = platform::CurrentPrompts().ChooseColor(Cfg.*fm.colour)) {
                Cfg.*fm.colour = static_cast<int32_t>(*chosen);
                SetChanged();
            }
            LineSamples();
        });
        auto* style = Add(new QPushButton("Style", box), fam.style);
        style->setToolTip("Change line style");
        connect(style, &QPushButton::clicked, this, [this, f] {
            // While the picker is open the colour buttons of the other two families are hidden,
            // which shows whose style is being chosen. CloseStylePicker brings them back.
            for (int o = 0; o < 3; ++o) SetVisible(kFamilies[o].color, kNoIndex, o != f);
            // Has to be set before the marks are, because the options listen to toggled and write
            // into the family named here. With the previous value still in place, marking this
            // family's style would overwrite the style of the family edited before.
            styleFamily_ = f;
            // This word makes the toggled handler stop right after its write, which for styles 1
            // to 3 stores what the family already has. Without it, merely opening the picker would
            // count as an edit and enable Apply.
            Words.MSG = "starter";
            const int16_t current = Cfg.*kFamilies[f].lineStyle;
            SetValue(current == 1 ? "Option1" : current == 2 ? "Option2" : "Option3", kNoIndex, true);
            Words.MSG.clear();
            SetVisible("SSPanel4", kNoIndex, true);
            Control("SSCommand39", kNoIndex)->setFocus();
        });
        const int32_t original = defaults.*(fam.colour);
        auto* reset = Add(new QPushButton("Reset", box), fam.reset);
        reset->setToolTip("Restore original color");
        connect(reset, &QPushButton::clicked, this, [this, f, original] {
            Cfg.*kFamilies[f].colour = original;
            Cfg.*kFamilies[f].lineStyle = kResetStyle[f];
            LineSamples();
            SetChanged();
        });
        auto* sample = Add(new QLabel(box), kSamplePictures[f][0]);
        sample->setToolTip(kSamplePictures[f][1]);
        sample->setFixedSize(kSampleWidth, kSampleHeight);
        v->addWidget(sample);
        for (auto* b : {color, style, reset}) v->addWidget(b);
        auto* labels = Add(new QCheckBox(f == 2 ? " Label  (g/kg)" : " Label  (\u00B0C)", box), fam.labels);
        labels->setToolTip("Enables label display");
        connect(labels, &QAbstractButton::clicked, this, [this, f](bool on) {
            Cfg.*kFamilies[f].labelled = on ? -1 : 0;
            SetChanged();
        });
        v->addWidget(labels);
        auto* plot = Add(new QCheckBox(page), fam.plot);
        plot->setToolTip(fam.plotTip);
        connect(plot, &QAbstractButton::clicked, this, [this, f](bool on) {
            Cfg.*kFamilies[f].refPlot = on ? -1 : 0;
            SetChanged();
            RefLineEnable();
        });
        auto* value = Add(new QLineEdit(page), fam.box);
        value->setToolTip(fam.boxTip);
        // The two signals do different work: textEdited marks the change at the first key, while
        // editingFinished stores the number when Enter is pressed or the focus leaves the box. A
        // text that HighlightValue refuses gives a beep and leaves the stored value alone.
        connect(value, &QLineEdit::textEdited, this, [this] { SetChanged(); });
        connect(value, &QLineEdit::editingFinished, this, [value, f] {
            float v = 0;
            if (HighlightValue(value->text().toStdString(), f, v))
                Cfg.*kFamilies[f].refValue = v;
            else
                platform::CurrentServices().Beep();
        });
        auto* refLabel = Add(new QCheckBox(page), fam.labelCheck);
        refLabel->setToolTip("Enables label display");
        connect(refLabel, &QAbstractButton::clicked, this, [this, f](bool on) {
            Cfg.*kFamilies[f].refLabel = on ? -1 : 0;
            SetChanged();
        });
        auto* row = new QHBoxLayout;
        row->addWidget(plot);
        row->addWidget(value);
        row->addWidget(refLabel);
        row->addWidget(Add(new QLabel("Label", page), fam.label));
        g->addLayout(row, 3, f);
        v->addStretch();
        g->addWidget(box, 1, f);
    }
    auto* picker = Add(new QWidget(page), "SSPanel4");
    auto* pv = new QVBoxLayout(picker);
    const char* styles[] = {" Solid", " Dash", " Dots"};
    for (int i = 0; i < 3; ++i) {
        auto* o = Add(new QRadioButton(styles[i], picker), "Option" + std::to_string(i + 1));
        const int16_t st = static_cast<int16_t>(i + 1);
        // toggled is also emitted by the button that loses the mark, hence the test for on. Unlike
        // clicked it reacts to SetValue too, which is why the Style button sets the "starter" word
        // first.
        connect(o, &QAbstractButton::toggled, this, [this, st](bool on) {
            if (!on) return;
            Cfg.*kFamilies[styleFamily_].lineStyle = st;
            if (Words.MSG == "starter") return;
            LineSamples();
            // SetChanged closes the picker unless this word is set. With it the picker stays open,
            // so several styles can be tried before Set is clicked.
            Words.MSG = "style";
            SetChanged();
            Words.MSG.clear();
        });
        pv->addWidget(o);
    }
    auto* set = Add(new QPushButton("Set", picker), "SSCommand39");
    connect(set, &QPushButton::clicked, this, [this] { CloseStylePicker(); });
    pv->addWidget(set);
    picker->setVisible(false);
    g->addWidget(picker, 1, 3);
    g->setRowStretch(4, 1);
}

// Also called by SetChanged, so an edit elsewhere in the window closes an open picker, and by
// Activate, so the window opens without it. For colour buttons that are visible already the loop
// changes nothing.
void Diagram::CloseStylePicker() {
    SetVisible("SSPanel4", kNoIndex, false);
    for (const Family& f : kFamilies) SetVisible(f.color, kNoIndex, true);
}

// Paints five lines for each family in its present colour and style, on the diagram's background.
// With a sample height of 40 they lie at y = 4, 12, 20, 28 and 36. The method reads Cfg, so
// callers write the setting first and call it afterwards.
void Diagram::LineSamples() {
    const QColor back = platform::ToQColor(platform::QBColor(Draw.BackColorNum));
    for (int f = 0; f < 3; ++f) {
        auto* sample = qobject_cast<QLabel*>(Control(kSamplePictures[f][0], kNoIndex));
        if (!sample) continue;
        QPixmap picture(kSampleWidth, kSampleHeight);
        picture.fill(back);
        QPainter painter(&picture);
        QPen pen(platform::ToQColor(Cfg.*kFamilies[f].colour), 1);
        pen.setStyle(PenStyleOf(Cfg.*kFamilies[f].lineStyle));
        painter.setPen(pen);
        for (int i = 0; i < 5; ++i) {
            const int y = 4 + i * (kSampleHeight - 8) / 4;
            painter.drawLine(0, y, kSampleWidth - 1, y);
        }
        // The painter has to finish before the picture goes to the label, as a pixmap must not be
        // copied while a painter is still open on it.
        painter.end();
        sample->setPixmap(picture);
    }
}

// The six trace samples in their traces' colours, on the diagram's background.
void Diagram::TraceSamples() {
    // The background is changed through the palette, which shows because BuildSoundingDataTab
    // switched autoFillBackground on for this panel.
    if (QWidget* panel = Control("Line1Panel", 6)) {
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, platform::ToQColor(platform::QBColor(Draw.BackColorNum)));
        panel->setPalette(p);
    }
    for (int i = 0; i < 6; ++i)
        if (QWidget* sample = Control("Line4", i)) PaintTraceSample(sample, Cfg.*kTraceColors[i]);
}

// The families whose reference table holds nothing cannot be drawn: their choices go grey.
void Diagram::ReferenceTablesEnable() {
    // Each choice needs its table: the ISA check the standard atmosphere, the two families their
    // own curves. The dry adiabats are not listed, as no table is tested for them. A family's
    // label check needs both a filled table and a line count other than 0.
    SetEnabled("SSCheck4", kNoIndex, !TableEmpty(Refs.ISATable));
    const std::pair<const vb::Array2<float>*, const Family*> tables[] = {{&Refs.SatTable, &kFamilies[1]},
                                                                         {&Refs.MixTable, &kFamilies[2]}};
    for (const auto& [table, fam] : tables) {
        const bool drawn = !TableEmpty(*table);
        for (const char* o : {fam->all, fam->some, fam->none}) SetEnabled(o, kNoIndex, drawn);
        SetEnabled(fam->labels, kNoIndex, drawn && Cfg.*fam->count != 0);
    }
}

void Diagram::RefLineEnable() {
    for (const Family& f : kFamilies) {
        // The value box, the label check and its caption follow the family's plot check. They are
        // disabled and not emptied, so the value is there again when the plot is switched back on.
        const bool on = Cfg.*f.refPlot == -1;
        for (const char* c : {f.box, f.labelCheck, f.label}) SetEnabled(c, kNoIndex, on);
    }
}

void Diagram::BuildSoundingDataTab() {
    QWidget* page = Page(3);
    auto* g = new QGridLayout(page);
    struct Trace {
        const char* button;
        const char* caption;
        int32_t DiagramConfig::*color;
    };
    // The row number becomes the index of "Line4" and "SSCommand28". TraceSamples paints the same
    // samples from kTraceColors by index, so both lists must keep one order, or a sample would
    // show another trace's colour after the next activation.
    const Trace traces[] = {{"SSCommand26", "Temperature Color", &DiagramConfig::TempTraceColor},
                            {"SSCommand27", "Dewpoint Color", &DiagramConfig::DewTraceColor},
                            {"SSCommand30", "Lifted Parcel Color", &DiagramConfig::ParcelColor},
                            {"SSCommand31", "WetBulb Color", &DiagramConfig::WetBulbColor},
                            {"SSCommand40", "FrostPoint Color", &DiagramConfig::FrostPointColor},
                            {"SSCommand32", "Virtual Color", &DiagramConfig::VirtualTempColor}};
    const DiagramConfig defaults;
    // The samples lie on a panel in the diagram's background colour.
    auto* panel = Add(new QWidget(page), "Line1Panel", 6);
    panel->setAutoFillBackground(true);
    g->addWidget(panel, 0, 1, 6, 1);
    for (int i = 0; i < 6; ++i) {
        const Trace& t = traces[i];
        auto* b = Add(new QPushButton(t.caption, page), t.button);
        b->setToolTip("Change color");
        auto* sample = Add(new QLabel(page), "Line4", i);
        sample->setFixedSize(40, 4);
        sample->setAutoFillBackground(true);
        // Reads Cfg at the time of the call, so one function serves both a chosen colour and a
        // reset, provided the setting is written before it is called.
        auto paint = [sample, color = t.color] { PaintTraceSample(sample, Cfg.*color); };
        connect(b, &QPushButton::clicked, this, [this, color = t.color, paint] {
            if (const auto chosen = platform::CurrentPrompts().ChooseColor(Cfg.*color)) {
                Cfg.*color = static_cast<int32_t>(*chosen);
                paint();
                SetChanged();
            }
        });
        auto* reset = Add(new QPushButton("Reset", page), "SSCommand28", i);
        reset->setToolTip("Restore original color");
        const int32_t original = defaults.*(t.color);
        connect(reset, &QPushButton::clicked, this, [this, color = t.color, original, paint] {
            Cfg.*color = original;
            paint();
            SetChanged();
        });
        g->addWidget(b, i, 0);
        g->addWidget(sample, i, 1);
        g->addWidget(reset, i, 2);
    }
    auto* profiles = Add(new QPushButton(page), "SSCommand41");
    profiles->setToolTip("Change color");
    connect(profiles, &QPushButton::clicked, this, [] {
        platform::CurrentPrompts().MsgBox("Display these profiles using the Analyze toolbar buttons.", st::OKOnly,
                                          "Sounding diagram profiles");
    });
    g->addWidget(profiles, 2, 3, 4, 1);

    auto* lines = Add(new QGroupBox("T/Td Lines", page), "SSFrame26");
    auto* lv = new QVBoxLayout(lines);
    lv->addWidget(Add(new QLabel("Thickness", lines), "Label2", 1));
    auto* thickness = Add(new QComboBox(lines), "Combo2");
    // activated reports a choice made by the user and not an index set from code, so SetListIndex
    // can fill the list without marking a change. The number is read from the item's text, so the
    // items have to be plain numbers: toInt gives 0 for anything else.
    connect(thickness, &QComboBox::activated, this, [this, thickness](int) {
        Cfg.TTdThickLines = static_cast<int16_t>(thickness->currentText().toInt());
        SetChanged();
    });
    lv->addWidget(thickness);
    struct Td {
        const char* name;
        const char* caption;
        const char* tip;
        int16_t lines;
    };
    for (const Td& t : {Td{"SSOption31", " Solid", "Connect dewpoint data with solid lines", 2},
                        Td{"SSOption17", " Dashed", "Connect dewpoint data with dashed lines", 1},
                        Td{"SSOption39", " None", "Do not connect dewpoint data", 0}}) {
        auto* b = Add(new QRadioButton(t.caption, lines), t.name);
        b->setToolTip(t.tip);
        const int16_t v = t.lines;
        connect(b, &QAbstractButton::clicked, this, [this, v] {
            Cfg.TdLines = v;
            // Without lines between the dew points the mark for missing data is not offered.
            // Activate applies the same rule when the window opens.
            SetEnabled("SSCheck23", kNoIndex, v != 0);
            SetChanged();
        });
        lv->addWidget(b);
    }
    auto* missing = Add(new QCheckBox(" Print \"m\" for Missing dewpoint data", lines), "SSCheck23");
    connect(missing, &QAbstractButton::clicked, this, [this](bool on) {
        Cfg.MissingTdMark = on ? -1 : 0;
        SetChanged();
    });
    lv->addWidget(missing);
    g->addWidget(lines, 6, 0, 1, 2);

    // The marks of the temperature and dew-point traces, and the wind plots.
    auto* marks = Add(new QGroupBox("T/Td Plots", page), "SSFrame24");
    auto* winds = Add(new QGroupBox("Wind Plots", page), "SSFrame25", 0);
    auto* pv = new QVBoxLayout(marks);
    auto* wv = new QVBoxLayout(winds);
    struct Flag {
        const char* name;
        int index;
        const char* caption;
        const char* tip;
        int16_t DiagramConfig::*setting;
        bool enable;
    };
    for (const Flag& f : {Flag{"SSCheck9", kNoIndex, " Dots", "Display dots at each data point", &DiagramConfig::TTdDots, true},
                          Flag{"SSCheck11", kNoIndex, " Circled", "Display circles at each data point",
                               &DiagramConfig::TTdCircles, false},
                          Flag{"SSCheck5", 0, " Shafts", "Draw wind plot shafts", &DiagramConfig::WindShafts, true},
                          Flag{"SSCheck5", 1, " Dots", "Identify wind height location with dots", &DiagramConfig::WindDots,
                               true}}) {
        // The index also sorts the entries: one with an index belongs to the wind plots, one
        // without to the temperature and dew-point marks. enable is true where DataPlotEnable may
        // have to switch other controls; the circles have none that depend on them.
        const bool wind = f.index != kNoIndex;
        QGroupBox* group = wind ? winds : marks;
        auto* c = Add(new QCheckBox(f.caption, group), f.name, f.index);
        c->setToolTip(f.tip);
        auto setting = f.setting;
        const bool enable = f.enable;
        connect(c, &QAbstractButton::clicked, this, [this, setting, enable](bool on) {
            Cfg.*setting = on ? -1 : 0;
            SetChanged();
            if (enable) DataPlotEnable();
        });
        (wind ? wv : pv)->addWidget(c);
    }
    auto* plotColumn = new QVBoxLayout;
    plotColumn->addWidget(marks);
    plotColumn->addWidget(winds);
    g->addLayout(plotColumn, 6, 2);

    auto* display = Add(new QGroupBox("Wind Display", page), "SSFrame25", 1);
    auto* dv = new QVBoxLayout(display);
    for (int i = 0; i < 2; ++i) {
        // The doubled ampersand shows as one.
        auto* b = Add(new QRadioButton(i == 0 ? " Shafts && Feathers" : " Varible Shafts", display), "SSOption34", i);
        b->setToolTip(i == 0 ? "Convential wind plot display" : "Without feathers");
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            Cfg.WindDisplay_s = i == 0 ? "Flags" : "Shafts";
            SetChanged();
        });
        dv->addWidget(b);
    }
    auto* windColumn = new QVBoxLayout;
    windColumn->addWidget(display);
    g->addLayout(windColumn, 6, 3);
    auto* speed = Add(new QGroupBox("Wind Speed", page), "SSFrame25", 2);
    auto* sv = new QVBoxLayout(speed);
    for (int i = 0; i < 2; ++i) {
        auto* b = Add(new QRadioButton(i == 0 ? " KTS" : " M/S", speed), "SSOption32", i);
        b->setToolTip(i == 0 ? "Knots" : "Meters per second");
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            Cfg.WindUnits_s = i == 0 ? "KNOTS" : "M/S";
            // The hodograph tab shows the same unit beside its wind limit, so that caption is
            // changed from here; Form_Load writes it when the window is loaded.
            SetCaption("Label16", kNoIndex, i == 0 ? "kts" : "m/s");
            SetChanged();
        });
        sv->addWidget(b);
    }
    windColumn->addWidget(speed);
    auto* orientation = Add(new QGroupBox("Wind Plot Orientation", page), "SSFrame25", 3);
    auto* ov = new QHBoxLayout(orientation);
    for (int i = 0; i < 2; ++i) ov->addWidget(Add(new QRadioButton(" Vertically aligned", orientation), "SSOption10", i));
    g->addWidget(orientation, 7, 0, 1, 4);
    g->setRowStretch(8, 1);
}

// The check for circles is usable only while the dots are on. The frames for wind display and wind
// speed, indices 1 and 2 of "SSFrame25", are hidden without shafts; indices 0 and 3 stay, and 0
// holds the check that brings the shafts back.
void Diagram::DataPlotEnable() {
    SetEnabled("SSCheck11", kNoIndex, Cfg.TTdDots != 0);
    SetVisible("SSFrame25", 1, Cfg.WindShafts != 0);
    SetVisible("SSFrame25", 2, Cfg.WindShafts != 0);
}

void Diagram::BuildHodographTab() {
    QWidget* page = Page(5);
    // The plot's switches and marks on the left, its axes on the right.
    auto* columns = new QHBoxLayout(page);
    auto* g = new QVBoxLayout;
    auto* axes = new QVBoxLayout;
    columns->addLayout(g);
    columns->addLayout(axes);
    auto* plot = Add(new QCheckBox(" Plot Hodograph", page), "SSCheck27", 2);
    plot->setToolTip("Draw over plotted sounding");
    connect(plot, &QAbstractButton::clicked, this, [this, plot](bool on) {
        // The right-side hodograph and the wide Analyses Box are not allowed together. Both parts
        // of the box setting count, so a wide box that is switched off is no obstacle. A refusal
        // clears the check and the setting and returns before SetChanged, so it does not enable
        // Apply.
        if (on && Cfg.HodoLocation_s == "Wide" && Cfg.AnalysesBox == -1 && Cfg.AnalysesBoxWide == -1) {
            platform::CurrentPrompts().MsgBox("You must first remove the WIDE Analyses Box option from your Diagram settings.",
                                              st::Information, "Expanded Hodograph conflict notice");
            plot->setChecked(false);
            Cfg.PlotHodo = 0;
            return;
        }
        Cfg.PlotHodo = on ? -1 : 0;
        SetChanged();
        HodoTabEnable();
    });
    g->addWidget(plot);
    auto* where = Add(new QGroupBox("Plot Location", page), "SSFrame33", 0);
    auto* wv = new QVBoxLayout(where);
    constexpr const char* kWhere[] = {" Upper-left", " Upper-right", " Right-screen"};
    for (int i = 0; i < 3; ++i) {
        auto* b = Add(new QRadioButton(kWhere[i], where), "HodoLoc", i);
        wv->addWidget(b);
        connect(b, &QAbstractButton::clicked, this, [this, i] { HodoLocationClick(i); });
    }
    g->addWidget(where);
    struct Flag {
        int index;
        const char* caption;
        const char* tip;
        int16_t DiagramConfig::*setting;
    };
    for (const Flag& f : {Flag{0, " Plot Storm-Motion vector", "Brown vector arrow (S-M)", &DiagramConfig::PlotStormMotion},
                          Flag{1, " Plot Mean-Wind storm-layer vector", "Olive vector arrow (M-W)",
                               &DiagramConfig::PlotMeanWind}}) {
        auto* c = Add(new QCheckBox(f.caption, page), "SSCheck27", f.index);
        c->setToolTip(f.tip);
        auto setting = f.setting;
        const bool stormMotion = f.index == 0;
        connect(c, &QAbstractButton::clicked, this, [this, setting, stormMotion](bool on) {
            Cfg.*setting = on ? -1 : 0;
            if (stormMotion) SetEnabled("SSCommand33", kNoIndex, on);
            SetChanged();
        });
        g->addWidget(c);
        if (stormMotion) {
            // The storm motion is configured among the Program Options' algorithms.
            auto* configure = Add(new QPushButton("Configure", page), "SSCommand33");
            connect(configure, &QPushButton::clicked, this, [this] {
                // Leaving the window redraws the diagram, which empties MSG: the window goes
                // first, as the Program Options would close it.
                hide();
                Words.MSG = "Tool";
                FileCmd.ToolbarTab = 1;
                ProgramOptionsCommand();
                // Written after the window was hidden and the Program Options were opened, so that
                // the next opening returns to the Hodograph tab whatever was recorded in between.
                DiagramWin.DiagramLastTab = 5;
            });
            g->addWidget(configure);
        }
    }
    auto* origin = Add(new QGroupBox(" Axes Origin", page), "SSFrame32");
    auto* ov = new QHBoxLayout(origin);
    for (int i = 0; i < 2; ++i) {
        auto* b = Add(new QRadioButton(i == 0 ? " Centered" : " Data-Dependent", origin), "SSOption13", i);
        ov->addWidget(b);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            // Stored counting from 1: centred is 1 and data-dependent is 2. HodoDataDots further
            // down counts the same way, while settings such as UVWmode and LogoPosition store the
            // button's index itself.
            Cfg.HodoGridOrigin = static_cast<int16_t>(i + 1);
            SetChanged();
        });
    }
    axes->addWidget(origin);
    // The range's boxes stay open for typing while " Plot Hodograph" is off (Custom range).
    auto* range = Add(new GreyableFrame("Range", page), "SSFrame34");
    auto* rg = new QGridLayout(range);
    for (int i = 0; i < 2; ++i) {
        auto* b = Add(new QRadioButton(i == 0 ? "Same as Sounding" : "Custom range", range), "SSOption7", i);
        b->setToolTip("Axes remain fixed");
        rg->addWidget(b, i, 0, 1, 3);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            // "All" takes the depth of the sounding and "Limit" the two boxes, so these are usable
            // only with the second button. HodoTabEnable derives the same state from the setting.
            Cfg.HodoDepthMode_s = i == 0 ? "All" : "Limit";
            SetEnabled("Text13", 0, i == 1);
            SetEnabled("Text13", 1, i == 1);
            SetChanged();
        });
    }
    for (int i = 0; i < 2; ++i) {
        rg->addWidget(Add(new QLabel(i == 0 ? "Top:" : "Base:", range), "Label28", i + 2), i + 2, 0);
        auto* box = Add(new QLineEdit(range), "Text13", i);
        box->setMaxLength(3);
        box->setMaximumWidth(ThreeCharacterWidth(*box));
        box->setToolTip("kilometers");
        rg->addWidget(box, i + 2, 1);
        rg->addWidget(Add(new QLabel("km, AGL", range), "Label28", i), i + 2, 2);
        connect(box, &QLineEdit::textEdited, this, [this] { SetChanged(); });
        connect(box, &QLineEdit::editingFinished, this, [box, i] {
            // Each limit is checked against the other: the typed number and the opposite limit go
            // in, and the value that comes back is stored. The box is then rewritten from the
            // setting, so it shows what was really kept. setText emits no textEdited, so the
            // rewriting marks no change.
            const float v = static_cast<float>(vb::Val(box->text().toStdString()));
            if (i == 0)
                Cfg.HodoDepthTop = HodoRangeTop(v, Cfg.HodoDepthBase);
            else
                Cfg.HodoDepthBase = HodoRangeBase(v, Cfg.HodoDepthTop);
            box->setText(platform::ToQString(vb::Trim(vb::Str(i == 0 ? Cfg.HodoDepthTop : Cfg.HodoDepthBase))));
        });
    }
    axes->addWidget(range);
    auto* scaling = Add(new QGroupBox(" Axes Scaling", page), "SSFrame35");
    auto* sh = new QHBoxLayout(scaling);
    auto* manual = Add(new QCheckBox(" Manual scaling", scaling), "SSCheck37");
    manual->setToolTip("Fix axes max wind value");
    sh->addWidget(manual);
    sh->addWidget(Add(new QLabel("Max limit:", scaling), "Label18"));
    auto* maxWind = Add(new QLineEdit(scaling), "Text4");
    maxWind->setMaxLength(3);
    maxWind->setMaximumWidth(ThreeCharacterWidth(*maxWind));
    maxWind->setAlignment(Qt::AlignCenter);
    maxWind->setToolTip("wind speed");
    sh->addWidget(maxWind);
    sh->addWidget(Add(new QLabel(scaling), "Label16"));
    connect(manual, &QAbstractButton::clicked, this, [this](bool on) {
        Cfg.HodoManualScale = on ? -1 : 0;
        for (const char* c : {"Text4", "Label18", "Label16"}) SetEnabled(c, kNoIndex, on);
        SetChanged();
    });
    connect(maxWind, &QLineEdit::textEdited, this, [this] { SetChanged(); });
    connect(maxWind, &QLineEdit::editingFinished, this, [maxWind] {
        Cfg.HodoMaxWind = HodoMaxWindFrom(maxWind->text().toStdString());
        maxWind->setText(QString::number(Cfg.HodoMaxWind));
    });
    axes->addWidget(scaling);
    auto* dots = Add(new QGroupBox("Data Dots", page), "SSFrame33", 1);
    auto* dv = new QVBoxLayout(dots);
    for (int i = 0; i < 2; ++i) {
        auto* b = Add(new QRadioButton(i == 0 ? " Each wind point" : " Each kilometer, AGL", dots), "SSOption6", i);
        b->setToolTip(i == 0 ? "Closed circles" : "Open circles with numbers");
        dv->addWidget(b);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            Cfg.HodoDataDots = static_cast<int16_t>(i + 1);
            SetChanged();
        });
    }
    g->addWidget(dots);
    g->addStretch();
    axes->addStretch();
}

// Greys the tab's controls while the hodograph is off. The right-screen place is disabled after
// the loop, because the loop would otherwise enable it again for a diagram that is drawn in
// another window.
void Diagram::HodoTabEnable() {
    const bool on = Cfg.PlotHodo != 0;
    for (int i = 0; i < 3; ++i) SetEnabled("HodoLoc", i, on);
    if (DrawnElsewhere()) SetEnabled("HodoLoc", 2, false);
    for (const auto& [name, index] : {std::pair{"SSCheck27", 0}, std::pair{"SSCheck27", 1}, std::pair{"SSOption13", 0},
                                      std::pair{"SSOption13", 1}, std::pair{"SSOption7", 0}, std::pair{"SSOption7", 1},
                                      std::pair{"SSOption6", 0}, std::pair{"SSOption6", 1}, std::pair{"SSFrame33", 0},
                                      std::pair{"SSFrame33", 1}, std::pair{"Label28", 0}, std::pair{"Label28", 1},
                                      std::pair{"Label28", 2}, std::pair{"Label28", 3}})
        SetEnabled(name, index, on);
    for (const char* c : {"SSCheck37", "Text4", "SSFrame32", "SSFrame35", "SSCommand33"}) SetEnabled(c, kNoIndex, on);
    // The range frame greys without disabling the boxes it holds, which follow the range alone.
    if (auto* range = dynamic_cast<GreyableFrame*>(Control("SSFrame34", kNoIndex))) range->SetFrameEnabled(on);
    const bool custom = Cfg.HodoDepthMode_s != "All";
    SetEnabled("Text13", 0, custom);
    SetEnabled("Text13", 1, custom);
}

// Stores the place of the hodograph, unless the right side of the screen is asked for and cannot
// be had. In the main window that choice first gives up the wide Analyses Box; a screen ratio of 1
// is then refused unless the window is in its normal state. A refusal marks Upper-left and goes on
// with index 0, so "Left" is stored.
void Diagram::HodoLocationClick(int index) {
    bool refused = false;
    if (index == 2) {
        if (!DrawnElsewhere()) {
            Cfg.AnalysesBoxWide = 0;
            auto* main = platform::Forms::Find("Sounding");
            if (Screen.wsMeasured == 1 && main && main->WindowState() != platform::windowstate::Normal) {
                platform::CurrentPrompts().MsgBox("This hodograph can only be displayed on a widescreen monitor.",
                                                  st::Information, "No widescreen monitor");
                refused = true;
            }
        }
        // AnalysesBoxBoth is worked out by Apply, so this asks whether the wide box was on at the
        // last apply and not whether its button is marked now.
        if (Cfg.AnalysesBoxBoth == -1) {
            platform::CurrentPrompts().MsgBox("You must first remove the WIDE Analyses Box option from your Diagram settings.",
                                              st::Information, "Wide Analyses Box conflict notice");
            refused = true;
        }
        if (refused) {
            SetValue("HodoLoc", 0, true);
            index = 0;
        }
    }
    constexpr const char* kPlaces[] = {"Left", "Right", "Wide"};
    Cfg.HodoLocation_s = kPlaces[index];
    SetChanged();
}

// Lines 1-3 (k 0-2) are height lines on the Height Lines tab, lines 4-9 (k 3-8) temperature
// lines on the Temperature Lines tab; a temperature line's own number t = k - 3 indexes its
// mode, unit and height label.
void Diagram::BuildReferenceLineTabs() {
    const std::string specials[] = {std::string(1, '\xB0'), std::string(1, '\xB2'), std::string(1, '\xB3'),
                                    std::string(1, '\xBC'), std::string(1, '\xBD')};
    for (int tab = 7; tab <= 8; ++tab) {
        QWidget* page = Page(tab);
        auto* g = new QVBoxLayout(page);
        const bool heights = tab == 7;
        for (int k = heights ? 0 : 3; k <= (heights ? 2 : 8); ++k) {
            const int line = k + 1;
            const std::string frame = heights ? std::string(k == 0 ? "SSFrame41" : k == 1 ? "SSFrame44" : "SSFrame47")
                                              : "SSFrame51";
            // The height lines have three differently named frames without an index, the
            // temperature lines one name with the indices 0 to 5. SkewT2 hides and shows them
            // under exactly these names.
            auto* box = Add(new QWidget(page), frame, heights ? kNoIndex : k - 3);
            // A line's controls stand in two rows, its value first and its drawing second: in one
            // row they would need more room than the window's 640 pixels give a tab.
            auto* rows = new QVBoxLayout(box);
            auto* first = new QHBoxLayout;
            auto* second = new QHBoxLayout;
            rows->addLayout(first);
            rows->addLayout(second);
            QHBoxLayout* h = first;
            h->addWidget(new QLabel(QString("Line %1").arg(heights ? line : line - 3), box));
            auto* plot = Add(new QCheckBox(" Plot", box), "Line1Plot", k);
            connect(plot, &QAbstractButton::clicked, this, [this, k, line](bool on) {
                Cfg.CustomLinePlot[line] = on ? -1 : 0;
                SetChanged();
                CustomLineEnable(k);
                SpecialCharsOff();
            });
            h->addWidget(plot);
            h->addWidget(Add(new QLabel(heights ? "Height:" : "Temp:", box), "Label11", k));
            auto* value = Add(new QLineEdit(box), "Line1Height", k);
            value->setMaxLength(heights ? 6 : 5);
            value->setToolTip(heights ? "Enter line height position" : "Enter temperature value");
            connect(value, &QLineEdit::textEdited, this, [this] {
                SetChanged();
                SpecialCharsOff();
            });
            connect(value, &QLineEdit::editingFinished, this, [value, heights, line] {
                int32_t v = 0;
                if (RefLineValue(value->text().toStdString(), heights, v)) {
                    Cfg.CustomLineValue[line] = v;
                } else {
                    platform::CurrentServices().Beep();
                    value->setText("0");
                }
            });
            h->addWidget(value);
            auto* f = Add(new QRadioButton(heights ? "f" : "F", box), "Line1F", k);
            auto* m = Add(new QRadioButton(heights ? "m" : "C", box), "Line1M", k);
            f->setToolTip(heights ? "feet" : "Fahrenheit");
            m->setToolTip(heights ? "meters" : "Celsius");
            auto* units = new QWidget(box);
            auto* uh = new QHBoxLayout(units);
            uh->addWidget(f);
            uh->addWidget(m);
            h->addWidget(units);
            for (auto* b : {f, m}) {
                const bool feet = b == f;
                connect(b, &QAbstractButton::clicked, this, [this, heights, line, feet] {
                    if (heights)
                        Cfg.CustomLineUnits[line] = feet ? "feet" : "meters";
                    else
                        Cfg.CustomTempUnits[line - 3] = feet ? "F" : "C";
                    SetChanged();
                    SpecialCharsOff();
                });
            }
            if (heights) {
                auto* refs = new QWidget(box);
                auto* rh = new QHBoxLayout(refs);
                for (const char* ref : {"agl", "msl"}) {
                    auto* b = Add(new QRadioButton(ref, refs), ref[0] == 'a' ? "Line1AGL" : "Line1MSL", k);
                    b->setToolTip(ref[0] == 'a' ? "AGL" : "MSL");
                    rh->addWidget(b);
                    const std::string r = ref;
                    connect(b, &QAbstractButton::clicked, this, [this, line, r] {
                        Cfg.CustomLineRef[line] = r;
                        SetChanged();
                        SpecialCharsOff();
                    });
                }
                h->addWidget(refs);
            } else {
                const int t = k - 3;
                auto* modes = new QWidget(box);
                auto* mh = new QHBoxLayout(modes);
                for (const char* mode : {"Hgt", "Tmp"}) {
                    // The button's text completes its control name, giving "Line1Hgt" and
                    // "Line1Tmp" with index t, and it is also the word that is stored. A changed
                    // text would therefore break the lookups in CustomLineEnable and
                    // FillLineControls.
                    auto* b = Add(new QRadioButton(mode, modes), std::string("Line1") + mode, t);
                    b->setToolTip(mode[0] == 'H' ? "Horizontal Line (sounding based)" : "Vertical Line (diagram based)");
                    mh->addWidget(b);
                    const std::string md = mode;
                    connect(b, &QAbstractButton::clicked, this, [this, t, md] {
                        Cfg.CustomLineKind_s[t + 1] = md;
                        SetChanged();
                        SpecialCharsOff();
                        SetEnabled("Check1", t, md == "Hgt");
                    });
                }
                auto* hgtLabel = Add(new QCheckBox("Label", modes), "Check1", t);
                connect(hgtLabel, &QAbstractButton::clicked, this, [this, t](bool on) {
                    Cfg.CustomTempLabel[t + 1] = on ? -1 : 0;
                    SetChanged();
                });
                mh->addWidget(hgtLabel);
                h->addWidget(modes);
            }
            first->addStretch();
            h = second;
            // The drawing row starts under the line's value.
            h->addSpacing(first->itemAt(0)->widget()->sizeHint().width() + first->spacing());
            auto* style = Add(new QComboBox(box), "Combo1", k);
            connect(style, &QComboBox::activated, this, [this, line](int index) {
                // The list positions 0 to 2 become the styles 1 to 3 that PenStyleOf reads. The
                // items are added at the end of this method and must stay in the order solid,
                // dash, dots.
                Cfg.CustomLineStyle[line] = static_cast<int16_t>(index + 1);
                CustomLineSample(line);
                SetChanged();
                SpecialCharsOff();
            });
            h->addWidget(style);
            auto* color = Add(new QPushButton("Color", box), "SSCommand15", k);
            connect(color, &QPushButton::clicked, this, [this, line] {
                if (const auto chosen = platform::CurrentPrompts().ChooseColor(Cfg.CustomLineColor[line])) {
                    Cfg.CustomLineColor[line] = static_cast<int32_t>(*chosen);
                    SetChanged();
                    CustomLineSample(line);
                    SpecialCharsOff();
                }
            });
            h->addWidget(color);
            auto* example = Add(new QLabel(box), "Line1Panel", LinePanelIndex(line));
            example->setToolTip("Line example");
            example->setFixedSize(kExampleWidth, kExampleHeight);
            h->addWidget(example);
            auto* label = Add(new QCheckBox(" Label", box), "Line1Label", k);
            connect(label, &QAbstractButton::clicked, this, [this, k, line](bool on) {
                Cfg.CustomLineLabel[line] = on ? -1 : 0;
                SetEnabled("Line1Text", k, on);
                SetChanged();
                SpecialCharsOff();
            });
            h->addWidget(label);
            auto* text = Add(new QLineEdit(box), "Line1Text", k);
            text->setMaxLength(16);
            text->setToolTip("Optional label text");
            // The filter tells eventFilter when this box gains or loses the focus. That decides
            // which box a special character goes to and whether the character buttons are enabled.
            text->installEventFilter(this);
            // textChanged and not textEdited, because the special-character buttons fill the box
            // with setText, which textEdited does not report. FillLineControls sets the text as
            // well and so runs this handler, which then stores the same text that was just read
            // from the setting.
            connect(text, &QLineEdit::textChanged, this, [this, line](const QString& t) {
                Cfg.CustomLineText[line] = platform::FromQString(t);
                SetChanged();
            });
            h->addWidget(text);
            h->addStretch();
            g->addWidget(box);
        }
        auto* chars = Add(new QWidget(page), "SSFrame9", heights ? 3 : 2);
        auto* ch = new QHBoxLayout(chars);
        ch->addWidget(Add(new QLabel("Insert special characters . . .", chars), heights ? "Label12" : "Label13"));
        for (int i = 0; i < 5; ++i) {
            // Buttons 16 to 20 belong to the height lines and 21 to 25 to the temperature lines.
            // eventFilter works out the same numbers to enable one group, and SpecialCharsOff
            // disables the whole range.
            const std::string name = "SSCommand" + std::to_string((heights ? 16 : 21) + i);
            auto* b = Add(new QPushButton(platform::ToQString(specials[i]), chars), name);
            b->setFocusPolicy(Qt::NoFocus);
            // A button of one character needs no more room than a few characters.
            b->setMaximumWidth(b->fontMetrics().horizontalAdvance("0000") + 16);
            const std::string c = specials[i];
            connect(b, &QPushButton::clicked, this, [this, c] {
                auto* box = qobject_cast<QLineEdit*>(Control("Line1Text", labelTarget_));
                // The character is appended to the label box that had the focus last. A box that
                // already holds its 16 characters takes no more, so the click is ignored there.
                if (!box || box->text().size() >= box->maxLength()) return;
                box->setText(box->text() + platform::ToQString(c));
            });
            ch->addWidget(b);
        }
        g->addWidget(chars);
        auto* thick = Add(new QCheckBox(heights ? " Draw thick Height lines" : " Draw thick Temperature lines", page),
                          heights ? "SSCheck21" : "SSCheck39");
        connect(thick, &QAbstractButton::clicked, this, [this, heights](bool on) {
            (heights ? Cfg.ThickHeightLines : Cfg.ThickTempLines) = on ? -1 : 0;
            SetChanged();
        });
        g->addWidget(thick);
        g->addStretch();
    }
    // The three styles of every line's list.
    for (int k = 0; k <= 8; ++k)
        if (auto* c = qobject_cast<QComboBox*>(Control("Combo1", k)))
            for (const char* style : {"Solid", "Dash", "Dots"}) c->addItem(style);
}

bool Diagram::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        // A highlight value box offers its whole value for retyping, however it got the focus
        // (after the click that gave it, which would place the caret).
        for (const Family& f : kFamilies)
            if (auto* box = qobject_cast<QLineEdit*>(Control(f.box, kNoIndex)); box && watched == box)
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        for (int k = 0; k <= 8; ++k) {
            if (watched != Control("Line1Text", k)) continue;
            // Kept for the character buttons, whose clicks do not say which box is meant. Only the
            // group on this box's tab is enabled: k from 0 to 2 is a height line, from 3 to 8 a
            // temperature line.
            labelTarget_ = k;
            const bool heights = k <= 2;
            SetEnabled(heights ? "Label12" : "Label13", kNoIndex, true);
            for (int i = 0; i < 5; ++i) SetEnabled("SSCommand" + std::to_string((heights ? 16 : 21) + i), kNoIndex, true);
        }
    } else if (e->type() == QEvent::FocusOut) {
        // The character buttons take no focus: a click on them leaves it in the label box, and
        // any other way out of the box switches them off.
        for (int k = 0; k <= 8; ++k)
            if (watched == Control("Line1Text", k)) SpecialCharsOff();
    }
    // The event is passed on in each case, so the filter only watches and the boxes behave as they
    // would without it.
    return platform::Form::eventFilter(watched, e);
}

// Switches off the groups of both tabs, because its callers, such as the change of tab, do not say
// which label box was in use.
void Diagram::SpecialCharsOff() {
    for (const char* l : {"Label12", "Label13"}) SetEnabled(l, kNoIndex, false);
    for (int i = 16; i <= 25; ++i) SetEnabled("SSCommand" + std::to_string(i), kNoIndex, false);
}

// The controls of line k follow its plot check, and the text box also needs the label check. Names
// that a temperature line does not have, such as "Line1AGL", are skipped by SetEnabled. For k = 3
// the kind is read at CustomLineKind_s[1], the first temperature line.
void Diagram::CustomLineEnable(int k) {
    const int line = k + 1;
    const bool on = Cfg.CustomLinePlot[line] != 0;
    for (const char* c : {"Line1Height", "Line1F", "Line1M", "Line1AGL", "Line1MSL", "Combo1", "Line1Label", "SSCommand15"})
        SetEnabled(c, k, on);
    SetEnabled("Line1Panel", LinePanelIndex(line), on);
    SetEnabled("Line1Text", k, on && Cfg.CustomLineLabel[line] != 0);
    if (k >= 3) {
        SetEnabled("Line1Hgt", k - 3, on);
        SetEnabled("Line1Tmp", k - 3, on);
        SetEnabled("Check1", k - 3, on && Cfg.CustomLineKind_s[k - 2] == "Hgt");
    }
}

// The example of reference line n (1..9): a short line in its colour and style on the
// diagram's background.
void Diagram::CustomLineSample(int n) {
    // In a picture of 48 by 12 the line runs from x = 2 to x = 45 at y = 6 and is 2 pixels wide. n
    // is the line number counted from 1, not the control index k, and LinePanelIndex turns it into
    // the label's index.
    auto* example = qobject_cast<QLabel*>(Control("Line1Panel", LinePanelIndex(n)));
    if (!example) return;
    QPixmap picture(kExampleWidth, kExampleHeight);
    picture.fill(platform::ToQColor(platform::QBColor(Draw.BackColorNum)));
    QPainter painter(&picture);
    QPen pen(platform::ToQColor(Cfg.CustomLineColor[n]), 2);
    pen.setStyle(PenStyleOf(Cfg.CustomLineStyle[n]));
    painter.setPen(pen);
    painter.drawLine(2, kExampleHeight / 2, kExampleWidth - 3, kExampleHeight / 2);
    painter.end();
    example->setPixmap(picture);
}

// The controls of the two reference-line tabs from the line settings (after every snapshot).
void Diagram::FillLineControls() {
    // Marks and list positions set from here run no click handlers. Each pair of buttons is
    // decided by one known word, so a unit that is not "meters" shows as feet, a reference that is
    // not "agl" as MSL, and a temperature unit that is not "C" as Fahrenheit.
    for (int k = 0; k <= 8; ++k) {
        const int line = k + 1;
        if (auto* c = qobject_cast<QComboBox*>(Control("Combo1", k))) c->setCurrentIndex(Cfg.CustomLineStyle[line] - 1);
        CustomLineSample(line);
        SetValue("Line1Plot", k, Cfg.CustomLinePlot[line] != 0);
        SetValue("Line1Label", k, Cfg.CustomLineLabel[line] != 0);
        SetText("Line1Text", k, Cfg.CustomLineText[line]);
        SetText("Line1Height", k, vb::CStr(static_cast<double>(Cfg.CustomLineValue[line])));
        if (k <= 2) {
            SetValue(Cfg.CustomLineUnits[line] == "meters" ? "Line1M" : "Line1F", k, true);
            SetValue(Cfg.CustomLineRef[line] == "agl" ? "Line1AGL" : "Line1MSL", k, true);
        } else {
            SetValue(Cfg.CustomTempUnits[line - 3] == "C" ? "Line1M" : "Line1F", k, true);
        }
    }
    for (int t = 0; t < 6; ++t) {
        SetValue(Cfg.CustomLineKind_s[t + 1] == "Tmp" ? "Line1Tmp" : "Line1Hgt", t, true);
        SetValue("Check1", t, Cfg.CustomTempLabel[t + 1] == -1);
    }
    SetValue("SSCheck21", kNoIndex, Cfg.ThickHeightLines != 0);
    SetValue("SSCheck39", kNoIndex, Cfg.ThickTempLines != 0);
}

void Diagram::BuildButtons() {
    // The row stands outside the tabs, so it stays in view whichever tab is shown. SizeToTab adds
    // a part of its height to the window's height.
    buttonFrame = Add(new QWidget(this), "SSFrame9", 1);
    auto* h = new QHBoxLayout(buttonFrame);
    auto button = [&](const char* caption, const std::string& name, int index = kNoIndex) {
        auto* b = Add(new QPushButton(caption, buttonFrame), name, index);
        h->addWidget(b);
        return b;
    };
    connect(button("Apply", "SSCommand6"), &QPushButton::clicked, this, [this] { Apply(); });
    connect(button("Undo", "SSCommand4"), &QPushButton::clicked, this, [this] { Undo(); });
    connect(button("Save as Default", "SSCommand1"), &QPushButton::clicked, this, [this] { SaveAsDefault(); });
    connect(button("Close", "SSCommand2"), &QPushButton::clicked, this, [this] { CloseWindow(); });
    for (int i = 0; i < 2; ++i) {
        auto* b = button(i == 0 ? "Help" : "Video", "SSCommand3", i);
        b->setToolTip("Diagram Options Help");
        connect(b, &QPushButton::clicked, this, [this, i] { HelpOrVideo(i); });
    }
}

// ---- The loader's view of the controls ---------------------------------------------------------

void Diagram::SetValue(std::string_view name, int index, bool on) {
    auto* b = qobject_cast<QAbstractButton*>(Control(name, index));
    if (!b) return;
    if (on || !qobject_cast<QRadioButton*>(b)) {
        b->setChecked(on);
        return;
    }
    // Qt keeps one button of an exclusive set checked and ignores a plain setChecked(false) on it,
    // so exclusivity is lifted for the moment and given back afterwards. Form_Resize uses this to
    // clear the marks of the two diagram types that are not in use.
    const bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(exclusive);
}

void Diagram::SetEnabled(std::string_view name, int index, bool on) {
    if (QWidget* w = Control(name, index)) w->setEnabled(on);
}

void Diagram::SetVisible(std::string_view name, int index, bool on) {
    if (QWidget* w = Control(name, index)) w->setVisible(on);
}

// Serves buttons, labels and frames alike: at most one of the casts succeeds, and for a missing
// control none does, so nothing happens.
void Diagram::SetCaption(std::string_view name, int index, const std::string& caption) {
    QWidget* w = Control(name, index);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(platform::ToQString(caption));
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(platform::ToQString(caption));
    if (auto* f = qobject_cast<QGroupBox*>(w)) f->setTitle(platform::ToQString(caption));
}

// Only an entry box has a text of its own. Any other control takes the text as its caption, so a
// caller need not know which kind of control a name stands for.
void Diagram::SetText(std::string_view name, int index, const std::string& text) {
    if (auto* e = qobject_cast<QLineEdit*>(Control(name, index)))
        e->setText(platform::ToQString(text));
    else
        SetCaption(name, index, text);
}
// The three list helpers take no index and so reach only a list stored under its bare name, such
// as "Combo2". The style lists "Combo1" have indices and get their items in
// BuildReferenceLineTabs.
void Diagram::ClearList(std::string_view name) {
    if (auto* c = qobject_cast<QComboBox*>(Control(name, kNoIndex))) c->clear();
}
void Diagram::AddItem(std::string_view name, const std::string& item) {
    if (auto* c = qobject_cast<QComboBox*>(Control(name, kNoIndex))) c->addItem(platform::ToQString(item));
}
void Diagram::SetListIndex(std::string_view name, int index) {
    if (auto* c = qobject_cast<QComboBox*>(Control(name, kNoIndex))) c->setCurrentIndex(index);
}

// ---- Load, activation, deactivation --------------------------------------------------------------

void Diagram::Form_Load() {
    Proc.WhatForm = "Diagram";
    // A negative stored position would open the window partly beyond the screen's edge, so it is
    // raised to 0, in the setting as well.
    if (Sys.DiagramDlgTop < 0) Sys.DiagramDlgTop = 0;
    if (Sys.DiagramDlgLeft < 0) Sys.DiagramDlgLeft = 0;
    // For a cross-section the window opens at 0.4 of Resolution times TwipsX instead of its stored
    // place. With 1600 and 15 that is 9600 twips, or x = 640.
    const double left = SectionSounding() ? 0.4 * Screen.Resolution * Screen.TwipsX : Sys.DiagramDlgLeft;
    move(static_cast<int>(left / kTwipsPerPixel), Sys.DiagramDlgTop / kTwipsPerPixel);
    SizeToTab();
    Control("SSOption1", 0)->setProperty("text", Pgm.PressureUnits_s == "mb" ? " Millibars" : " Hectopascal");
    SetCaption("Label16", kNoIndex, Cfg.WindUnits_s == "KNOTS" ? "kts" : "m/s");
    SetText("Text4", kNoIndex, std::to_string(Cfg.HodoMaxWind));
    Control("SSCheck19", kNoIndex)->move(Control("SSCheck19", kNoIndex)->x(), 675 / kTwipsPerPixel);
    // The click handler of "SSCheck26" sets the type to 1. Holding the type over the filling of
    // that check makes sure that the window opens with the chosen type.
    const int16_t type = Cfg.DiagramType;
    SetValue("SSCheck26", kNoIndex, Cfg.AutoHighAltEmagram != 0);
    Cfg.DiagramType = type;
    SetValue("SSCheck19", kNoIndex, Cfg.EmagramTempLines != 0);
    SetValue("SSCheck20", kNoIndex, Cfg.TephigramWarning != 0);
}

void Diagram::Form_Activate() {
    // An activation that arrives after the window was hidden is no opening: taken for one, it
    // would mark the window active and the next showing would skip its activation.
    if (!active_ && isVisible()) Activate();
    if (isVisible()) GotFocus();
}

// Each time the window takes the focus: the dew-point line options need a profile of two
// levels, and the pressure interval's caption follows the program's pressure unit.
void Diagram::GotFocus() {
    SetEnabled("SSFrame26", kNoIndex, Snd.PresLvl >= 2);
    if (Cfg.YGridUnits_s == "MB") SetCaption("SSOption3", 1, " 10 " + Pgm.PressureUnits_s);
}

// The emagram's checks share one place: a resize shows the gridline check again and repaints
// the tab (the window's own sizing is not a resize the user made).
void Diagram::Form_Resize() {
    // SizeToTab sets "sizer" while it resizes the window. Without this test its own resizing would
    // come back here, where the two tab switches would ask for still more of it. The rest concerns
    // only an emagram, type 0, in a visible window.
    if (Words.MSG == "sizer" || Cfg.DiagramType != 0 || !isVisible()) return;
    DiagramTypeClick(0);
    SetValue("SSOption14", kNoIndex, false);
    SetValue("SSOption36", kNoIndex, false);
    const int tab = SSTab1->currentIndex();
    SSTab1->setCurrentIndex(3);
    SSTab1->setCurrentIndex(tab);
}

// The show event and the activation both lead to Activate. active_ lets the first one through and
// stops the second, so one showing fills the controls and takes the snapshot once, in whichever
// order the two arrive.
void Diagram::showEvent(QShowEvent* e) {
    platform::Form::showEvent(e);
    if (!active_) Activate();
    GotFocus();
}

// Skipped if the window was already deactivated when another one came forward, so the diagram is
// not redrawn twice for one leaving.
void Diagram::hideEvent(QHideEvent* e) {
    if (active_) Deactivate();
    platform::Form::hideEvent(e);
}

bool Diagram::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate && active_ && isVisible()) {
        // Another window of the program became the active one. The deactivation redraws the
        // diagram, which lets events through: it runs once the activation has been delivered,
        // never inside it (a window closed meanwhile would be destroyed under the delivery).
        QTimer::singleShot(0, this, [this] {
            // The state is looked at again when the timer fires, since the window may have been
            // hidden or have come back meanwhile. activeWindow() is null when the user has gone to
            // another program; then no edits are dropped. The timer is tied to this window, so it
            // does not fire once the window is destroyed.
            QWidget* now = QApplication::activeWindow();
            if (active_ && isVisible() && now && now != this) Deactivate();
        });
    }
    return platform::Form::event(e);
}

// Runs each time the window comes into use. The controls are filled from the settings, the
// snapshot is taken, and the restrictions of the special modes come last, because the general
// steps before them enable controls again. A restriction moved further up could be undone by a
// later SetEnabled.
void Diagram::Activate() {
    active_ = true;
    Proc.WhatSub = "Diagram";
    LoadDiagram();
    LineSamples();
    TraceSamples();
    RefLineEnable();
    // This first call clears settings in Cfg that a diagram in another window cannot show, so the
    // snapshot below is taken without them. The second call near the end disables the controls
    // that UVWRestrict may have enabled again, such as "Option5" with index 1.
    ElsewhereRestrict();
    CloseStylePicker();
    if (MainWin.LayerAnalyzerOn) SetEnabled("SSOption36", kNoIndex, false);
    if (SoundingLoaded()) SetEnabled("SSCursorData", 0, true);
    // No readouts beside a weather display.
    for (int i = 0; i < 2; ++i) SetEnabled("SSCursorData", i, !Display.WxDisplay);
    SetValue("SSCheck24", kNoIndex, Cfg.TempDualScale != 0);
    SkewT2();
    // Kelvin goes with the emagram alone, so the type is forced to 0 and the other two are
    // disabled. TempUnitsClick does the same when Kelvin is chosen.
    if (Cfg.TempUnits_s == "K") {
        DiagramTypeClick(0);
        SetEnabled("SSOption14", kNoIndex, false);
        SetEnabled("SSOption36", kNoIndex, false);
    }
    // "UNDO" means that settings have been applied since the snapshot was taken. The old snapshot
    // is kept then, so it still holds the state from before that apply.
    if (Tag != "UNDO") {
        SnapshotDiagram(snapshot_);
        FillLineControls();
    }
    if (Tag == "Apply") LoadDiagram();
    SetEnabled("SSCheck7", kNoIndex, !Modes.Zoomed);
    if (Modes.Zoomed) SetEnabled("SSCheck35", kNoIndex, false);
    ManualSetTemps();
    const int last = DiagramWin.DiagramLastTab >= 0 && DiagramWin.DiagramLastTab <= 8 ? DiagramWin.DiagramLastTab : 0;
    // Choosing the tab that is already current emits no currentChanged, and SizeToTab would not
    // run. The detour over the next tab makes sure of the signal; from the last tab, 8, it leads
    // over tab 0.
    SSTab1->setCurrentIndex((last + 1) % 9);
    SSTab1->setCurrentIndex(last);
    DiagramWin.CursorDataShown = 0;
    if (DiagramWin.ThermoListReturn > 0) {
        SSTab1->setCurrentIndex(4);
        DiagramWin.ThermoListReturn = 0;
    }
    // Has to follow the steps above, as some of them, DiagramTypeClick among them, can mark the
    // window as changed and so enable Apply before the user has touched anything.
    for (const char* b : {"SSCommand6", "SSCommand1", "SSCommand4"}) SetEnabled(b, kNoIndex, false);
    DataPlotEnable();
    SetEnabled("SSCheck23", kNoIndex, Cfg.TdLines != 0);
    SetValue(Cfg.ThermoDisplayType == 0 ? "SSOption54" : Cfg.ThermoDisplayType == 1 ? "SSOption45" : "SSOption46", kNoIndex,
             true);
    SetVisible("SSCheck16", kNoIndex, Cfg.ThermoMain != 0);
    SetValue(Cfg.PTunits == "K" ? "SSOption51" : "SSOption50", kNoIndex, true);
    AnalysesDataEnable();
    ISAOptionsEnable();
    SetCaption("SSCheck25", kNoIndex, " Always draw 925, 850, 250, 150 " + Pgm.PressureUnits_s + " pressure lines");
    // The parcel readout needs a single sounding drawn to its end.
    if (MainWin.OverlaysLeft < 5) SetEnabled("SSCursorData", 0, false);
    ReferenceTablesEnable();
    SetEnabled("SSCheck38", 4, Cfg.ShowSoundingTitle != 0);
    SetValue("SSCheck22", kNoIndex, Cfg.LogoImage != 0);
    SetValue("SSOption40", Cfg.LogoPosition == 1 ? 1 : 0, true);
    for (const char* c : {"SSCommand29", "Text8"}) SetEnabled(c, kNoIndex, Cfg.LogoImage != 0);
    for (int k = 0; k <= 8; ++k) CustomLineEnable(k);
    SpecialCharsOff();
    UVWRestrict();
    HodoTabEnable();
    ElsewhereRestrict();
    if (Modes.SoaringActive) {
        for (const auto& [name, index] : {std::pair{"SSOption36", kNoIndex}, std::pair{"SSCursorData", 0},
                                          std::pair{"SSCursorData", 1}, std::pair{"SSOption4", 1}, std::pair{"SSOption4", 2}})
            SetEnabled(name, index, false);
        SSTab1->setCurrentIndex(0);
    }
    if (SectionSounding())
        for (const auto& [name, index] : {std::pair{"SSOption36", kNoIndex}, std::pair{"SSCheck6", 0},
                                          std::pair{"SSCheck12", kNoIndex}, std::pair{"SSOption4", 1}, std::pair{"SSOption4", 2}})
            SetEnabled(name, index, false);
    if (Modes.ScanMode || Display.SequencerOn) ScanRestrict();
}

// Ends the use of the window, whether it is hidden or another window comes forward. active_ drops
// first, because the redraw below lets events through and they must not start a second
// deactivation. With one of the three words set, or in soaring mode, nothing is restored, stored
// or redrawn.
void Diagram::Deactivate() {
    active_ = false;
    if (Words.MSG == "saved" || Words.MSG == "Thermo" || Words.MSG == "Storm" || Modes.SoaringActive) return;
    DiagramWin.DiagramLastTab = static_cast<int16_t>(SSTab1->currentIndex());
    if (Tag == "Apply") {
        // Edits never applied are thrown away.
        Tag.clear();
        // The settings come back first and the controls are refilled from them afterwards; in the
        // other order they would go on showing the dropped edits. After an apply Tag is no longer
        // "Apply", so applied settings are not touched here.
        RestoreDiagram(snapshot_);
        LoadDiagram();
        FillLineControls();
    }
    Sys.DiagramDlgTop = static_cast<int32_t>(y() * kTwipsPerPixel);
    Sys.DiagramDlgLeft = static_cast<int32_t>(x() * kTwipsPerPixel);
    if (SoundingLoaded() && !Modes.MiniSoundingMode && !DrawnElsewhere()) {
        try {
            // The Analyze toolbar, while loaded, redraws the diagram and then its own analyses.
            if (CompareWindows.RedrawAnalyses && platform::Forms::IsLoaded(kAnalyzeToolbar)) {
                CompareWindows.RedrawAnalyses();
            } else {
                Grapher(false);
            }
        } catch (const vb::RuntimeError&) {
            // The redraw of a damaged sounding is reported by the main window's own redraw.
        }
    }
    DiagramWin.CursorDataShown = 0;
    DiagramWin.CursorTracking = -1;
}

// A diagram drawn in another window has no main-window decorations: the options that only the
// main window draws are switched off and cannot be chosen.
void Diagram::ElsewhereRestrict() {
    // The zeros go into Cfg as well as into the controls, so a configuration saved for the other
    // diagram carries none of these decorations. Save as Default and Undo are hidden because Apply
    // saves and closes by itself in this case.
    if (!DrawnElsewhere()) return;
    SetVisible("SSCommand1", kNoIndex, false);
    SetVisible("SSCommand4", kNoIndex, false);
    Cfg.SurfaceLine = 0;
    Sys.CursorData = 0;
    Sys.CursorGrid = 0;
    Cfg.ShowSoundingTitle = Cfg.ShowMETAR = Cfg.CursorLine = Cfg.ScrollerBar = Cfg.UTCOffsetText = 0;
    Cfg.ICAOLine = 0;
    Cfg.LogoImage = 0;
    const std::pair<const char*, int> off[] = {
        {"SSCommand29", kNoIndex}, {"SSCheck10", kNoIndex},    {"SSCursorData", 0}, {"SSCursorData", 1},
        {"SSCheck38", 0},          {"SSCheck38", 1},           {"SSCheck38", 2},    {"SSCheck38", 3},
        {"SSCheck38", 4},          {"SSCheck4", kNoIndex},     {"SSCheck22", kNoIndex}};
    for (const auto& [name, index] : off) {
        SetValue(name, index, false);
        SetEnabled(name, index, false);
    }
    const std::pair<const char*, int> disabled[] = {{"Option4", 0}, {"Option4", 1},        {"Option4", 2},
                                                    {"Frame2", kNoIndex}, {"Option5", 1},  {"HodoLoc", 2},
                                                    {"SSFrame18", kNoIndex}, {"Label2", 2}};
    for (const auto& [name, index] : disabled) SetEnabled(name, index, false);
}

// While the main diagram is the wind (UVW) diagram, the options of the thermodynamic diagram's
// frame are not offered.
void Diagram::UVWRestrict() {
    // Enables as well as disables: with the standard diagram the listed controls are switched on
    // whatever they were before. Activate therefore calls HodoTabEnable and ElsewhereRestrict
    // after it, so that their narrower rules have the last word.
    const bool standard = MainWin.UVWdisplay == 0;
    const std::pair<const char*, int> controls[] = {
        {"SSCheck6", 0},      {"SSCheck8", kNoIndex}, {"SSCheck10", kNoIndex}, {"SSCheck25", kNoIndex},
        {"SSCheck28", kNoIndex}, {"SSCheck35", kNoIndex}, {"SpinButton4", kNoIndex}, {"SSFrame33", 0},
        {"SSFrame33", 1},     {"SSCheck12", kNoIndex}, {"HodoLoc", 0},         {"HodoLoc", 1},
        {"HodoLoc", 2}};
    for (const auto& [name, index] : controls) SetEnabled(name, index, standard);
    for (int i = 0; i < 2; ++i) SetEnabled("Option5", i, standard && Cfg.AnalysesBox == -1);
}

// The scanner screen and the sequence display draw their own frame: what they cannot show is
// switched off, disabled or hidden.
void Diagram::ScanRestrict() {
    // Two settings are cleared in Cfg itself. The other options keep their values and only lose
    // their controls, so they are still set when the ordinary diagram returns.
    Cfg.ShadeGroundBlock = 0;
    Cfg.TempDualScale = 0;
    SetValue("SSCheck24", kNoIndex, false);
    const std::pair<const char*, int> disabled[] = {
        {"SSCheck6", 0},       {"SSCheck6", 1},        {"SSOption16", 0},      {"SSOption16", 1},
        {"SSOption18", 0},     {"SSOption18", 1},      {"SSOption18", 2},      {"SSCheck10", kNoIndex},
        {"SSCheck12", kNoIndex}, {"SSCheck28", kNoIndex}, {"SSCheck8", kNoIndex}, {"SSOption45", kNoIndex},
        {"SSOption46", kNoIndex}, {"SSCheck27", 2},    {"SSCheck24", kNoIndex}, {"SSCheck38", 1},
        {"SSCheck38", 2},      {"SSCheck38", 3},       {"SSCheck38", 4},       {"SSCommand30", kNoIndex},
        {"SSCommand31", kNoIndex}, {"SSCommand32", kNoIndex}, {"SSCommand40", kNoIndex}};
    for (const auto& [name, index] : disabled) SetEnabled(name, index, false);
    const std::pair<const char*, int> hidden[] = {
        {"SSPanel5", kNoIndex}, {"SpinButton4", kNoIndex}, {"Label1", 1},          {"SSCheck35", kNoIndex},
        {"SSCheck27", 0},       {"SSCheck27", 1},          {"SSFrame33", 0},       {"SSFrame33", 1},
        {"SSFrame32", kNoIndex}, {"SSFrame35", kNoIndex},  {"SSFrame34", kNoIndex}, {"SSFrame27", kNoIndex}};
    for (const auto& [name, index] : hidden) SetVisible(name, index, false);
}

// Sets the height for the current tab and keeps the width. To a base in twips comes 0.4 of the
// button row's height. With a row of 40 pixels, which is 600 twips, an ordinary tab gets (7300 +
// 240) / 15 = 502 pixels and the Temperature Lines tab (9810 + 240) / 15 = 670. MSG is "sizer"
// meanwhile and empty afterwards.
void Diagram::SizeToTab() {
    Words.MSG = "sizer";
    const int high = SSTab1->currentIndex() == kTemperatureLinesTab ? 9810 : 7300;
    const double frame = buttonFrame->sizeHint().height() * kTwipsPerPixel;
    const int px = static_cast<int>((high + 0.4 * frame) / kTwipsPerPixel);
    setMinimumHeight(0);
    resize(width(), px);
    Words.MSG.clear();
}

// Records a pending edit and enables Apply. In a hidden window it does nothing, so filling the
// controls while loading is no edit. An edit after an apply disables Save as Default, as the
// settings are then no longer the ones that were drawn. An edit other than a choice of style also
// closes the style picker.
void Diagram::SetChanged() {
    if (!isVisible()) return;
    if (Tag == "UNDO") SetEnabled("SSCommand1", kNoIndex, false);
    Tag = "Apply";
    SetEnabled("SSCommand6", kNoIndex, true);
    if (Words.MSG != "style") CloseStylePicker();
}

// ---- Format tab --------------------------------------------------------------------------------

void Diagram::DiagramTypeClick(int16_t type) {
    // Activate, Form_Resize and TempUnitsClick call this too, and no click has moved the mark
    // then, so it is set first. Each branch writes only on a real change of type, while SkewT2
    // runs in any case and brings the tabs in line. With Kelvin chosen, a request for Skew-T
    // stores the emagram's 0.
    SetValue(type == 1 ? "SSOption14" : type == 0 ? "SSOption15" : "SSOption36", kNoIndex, true);
    if (type == 1) {
        if (Cfg.DiagramType == 0 || Cfg.DiagramType == 2) {
            Cfg.DiagramType = Cfg.TempUnits_s == "K" ? 0 : 1;
            SetChanged();
        }
    } else if (type == 0) {
        if (Cfg.DiagramType != 0) {
            Cfg.DiagramType = 0;
            SetChanged();
        }
    } else if (Cfg.DiagramType != 2) {
        Cfg.DiagramType = 2;
        SetChanged();
        // A tephigram has its own automatic top, scaling and pressure grid.
        Cfg.AutoMBSelect = -1;
        Cfg.TempGridScaling_s = "AUTO";
        Cfg.YGridUnits_s = "MB";
    }
    SkewT2();
}

// Shows what belongs to the present type and hides the rest. Type 0 has the gridline check, type 1
// the high-altitude check and type 2 the warning option. A tephigram also loses the pressure and
// temperature groups; the two range rows need manual scaling besides another type.
void Diagram::SkewT2() {
    const int16_t type = Cfg.DiagramType;
    const bool tephigram = type == 2;
    SetVisible("SSCheck19", kNoIndex, type == 0);
    SetVisible("SSCheck26", kNoIndex, type == 1);
    SetVisible("Label17", kNoIndex, tephigram);
    SetVisible("SSCheck20", kNoIndex, tephigram);
    for (const char* f : {"Frame1", "SSFrame3", "SSFrame7", "SSFrame8"}) SetVisible(f, kNoIndex, !tephigram);
    const bool manual = Cfg.TempGridScaling_s == "MANUAL";
    SetVisible("SSFrame21", kNoIndex, !tephigram && manual);
    SetVisible("SSFrame22", kNoIndex, !tephigram && manual);
    // A tephigram draws no reference lines: their rows go while it is chosen.
    for (const char* f : {"SSFrame41", "SSFrame44", "SSFrame47"}) SetVisible(f, kNoIndex, !tephigram);
    for (int k = 0; k <= 5; ++k) SetVisible("SSFrame51", k, !tephigram);
    if (tephigram) {
        // Its own fixed grids.
        SetCaption("SSOption3", 0, " 100 " + Pgm.PressureUnits_s);
        SetCaption("SSOption3", 1, " 20 " + Pgm.PressureUnits_s);
        SetCaption("SSOption8", 0, " 10\xB0 C");
        SetCaption("SSOption8", 1, " 2\xB0 C");
        return;
    }
    // Back from a tephigram, the groups shown again show what it changed (automatic top,
    // automatic scaling, pressure grid); the diagram type itself is left as chosen. The word a
    // sub-dialog may have left for the window's deactivation stays.
    const std::string kept = Words.MSG;
    Words.MSG = "SkewT2";
    LoadDiagram();
    Words.MSG = kept;
}

// ---- Pres & Temp tab -----------------------------------------------------------------------------

void Diagram::MBAutoSelect() {
    // Brings the checks and panels in line with the two automatic flags; no limit is computed
    // here. A panel is greyed while its limit is automatic. The arrows are left alone, since using
    // one is what switches the automatic choice off.
    SetValue("SSCheck7", kNoIndex, Cfg.AutoMBSelect != 0);
    SetEnabled("SSPanel1", kNoIndex, Cfg.AutoMBSelect == 0);
    SetValue("SSCheck35", kNoIndex, Cfg.AutoMBSelect2 != 0);
    SetEnabled("SSPanel5", kNoIndex, Cfg.AutoMBSelect2 == 0);
}

void Diagram::ShowLimits() {
    qobject_cast<QLabel*>(Control("SSPanel1", kNoIndex))->setText(LimitText(Cfg.MBLimit));
    qobject_cast<QLabel*>(Control("SSPanel5", kNoIndex))->setText(LimitText(Layout.MBbase));
}

// An arrow is a choice by hand, so it switches the automatic top off. The new limit is also kept
// in MBLimitSaved, because Apply takes MBLimit from there when a sounding is loaded; without that
// the step would be lost at the next apply.
void Diagram::UpperLimitArrow(bool down) {
    Cfg.MBLimit = down ? UpperLimitDown(Cfg.MBLimit) : UpperLimitUp(Cfg.MBLimit);
    ShowLimits();
    Cfg.AutoMBSelect = 0;
    MBAutoSelect();
    SetChanged();
    DiagramWin.MBlimitUser = Cfg.MBLimit;
    Cfg.MBLimitSaved = Cfg.MBLimit;
}

// Moves the lower limit by one step. With the elevation layer on, the layer is removed first and
// the base set afresh, so the step starts from the sounding's own base and not from the layer's
// 1050. Without any levels the start is 1050 all the same.
void Diagram::BaseArrow(bool down) {
    if (Cfg.ShadeGroundBlock == -1) {
        // The base leaves the surface: the elevation layer goes first.
        Cfg.ShadeGroundBlock = 0;
        SetValue("SSCheck28", kNoIndex, false);
        if (Snd.PresLvl < 1)
            Layout.MBbase = 1050;
        else
            GetLBase();
    }
    const BaseStep step = down ? BaseDown(Layout.MBbase) : BaseUp(Layout.MBbase, Cfg.MBLimit);
    Layout.MBbase = step.mb;
    // A step that cannot be made gives a beep. Upwards the method then ends without marking a
    // change; downwards it goes on and records the value that BaseDown returned as a choice by
    // hand.
    if (!step.ok) platform::CurrentServices().Beep();
    if (!down && !step.ok) return;
    ShowLimits();
    Cfg.AutoMBSelect2 = 0;
    MBAutoSelect();
    SetChanged();
}

void Diagram::TempArrow(int which, bool up) {
    if (which == 0)
        Cfg.TempMin = TempMinStep(Cfg.TempMin, Cfg.TempMax, up);
    else
        Cfg.TempMax = TempMaxStep(Cfg.TempMin, Cfg.TempMax, up);
    ManualSetTemps();
    SetChanged();
}

void Diagram::ManualSetTemps() {
    // The stored range is converted only for display and rounded to one decimal. With a factor of
    // 1.8 and an offset of 32, a stored 30 shows as 86. Choosing another unit therefore changes
    // the panels and not TempMin or TempMax.
    const double f = TempFactor(Cfg.TempUnits_s), o = TempOffset(Cfg.TempUnits_s);
    qobject_cast<QLabel*>(Control("SSPanel2", kNoIndex))->setText(LimitText(vb::Round(Cfg.TempMin * f + o, 1)));
    qobject_cast<QLabel*>(Control("SSPanel3", kNoIndex))->setText(LimitText(vb::Round(Cfg.TempMax * f + o, 1)));
    for (const char* unit : {"Label7", "Label8"}) SetCaption(unit, kNoIndex, "\xB0" + Cfg.TempUnits_s);
}

void Diagram::TempUnitsClick(int index) {
    static constexpr const char* kLetters[] = {"C", "F", "K"};
    const std::string letter = kLetters[index];
    if (Cfg.TempUnits_s != letter) {
        Cfg.TempUnits_s = letter;
        const std::string deg = "\xB0";
        SetCaption("SSOption8", 1, " 1" + deg + " " + letter);
        SetCaption("SSOption8", 0, " 10" + deg + " " + letter);
        ManualSetTemps();
        SetChanged();
    }
    // These rules run at each click and not only for a new unit. Kelvin calls for the emagram, so
    // the type goes to 0, and the other types and the dual scale are disabled until Celsius or
    // Fahrenheit is chosen.
    const bool kelvin = letter == "K";
    if (kelvin) {
        if (Cfg.DiagramType != 0) DiagramTypeClick(0);
        SetValue("SSCheck24", kNoIndex, false);
    }
    for (const char* c : {"SSCheck24", "SSOption14", "SSOption36"}) SetEnabled(c, kNoIndex, !kelvin);
}

// ---- The buttons -----------------------------------------------------------------------------------

void Diagram::Graphit() {
    // Draws according to the mode in use: the scanner's plots and then the sequence if it is on as
    // well, the sequence alone, or the main diagram with its title. For a diagram drawn elsewhere
    // nothing is drawn here, and its opener learns of the change from OptionsChanged. The logo is
    // renewed first, in the main window only.
    if (!DrawnElsewhere()) {
        if (auto* main = platform::Forms::Find("Sounding")) {
            if (auto* logo = main->findChild<QLabel*>("Image2")) {
                logo->setVisible(Cfg.LogoImage != 0);
                // A logo that cannot be read shows nothing.
                QPixmap picture;
                if (!Cfg.LogoFile_s.empty()) picture.load(platform::ToQString(vb::ResolvePath(Cfg.LogoFile_s)));
                logo->setPixmap(picture);
            }
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (Modes.ScanMode) {
            ScannerPlotAll();
            if (Display.SequencerOn) PlotSequence();
        } else if (Display.SequencerOn) {
            PlotSequence();
        } else if (!DrawnElsewhere()) {
            Graph("");
            SoundingTitle();
        }
    } catch (...) {
        // The waiting pointer has to be taken off when the drawing fails too. The error then goes
        // on to the caller.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void Diagram::Apply() {
    // Moving the focus to Close makes an entry box that is being typed in emit editingFinished,
    // which stores its number in Cfg before anything is drawn. Without this the last entry could
    // miss the apply.
    Control("SSCommand2", kNoIndex)->setFocus();
    // During the drawing Tag holds the tab number, for the return to this tab further down. As it
    // is then neither "Apply" nor "UNDO", a deactivation in the meantime does not throw the
    // settings away.
    Tag = std::to_string(SSTab1->currentIndex());
    DiagramWin.PrevDiagramType = Cfg.DiagramType;
    if (layoutChanged_) {
        layoutChanged_ = false;
        // The combined flag is -1 only if the box is on and wide; any other pair gives 0. It is
        // renewed before the window is refitted and the diagram drawn, so both work with the new
        // state.
        Cfg.AnalysesBoxBoth = Cfg.AnalysesBox == -1 && Cfg.AnalysesBoxWide == -1 ? -1 : 0;
        platform::Forms::Unload(kAnalyzeToolbar);
        // The maximised main window takes the stretch of its new layout: the wide Analyses Box
        // makes its Soundingram area of the room the stretch leaves right of the page.
        const platform::Form* main = platform::Forms::Find("Sounding");
        // The refit has to come before Graphit, so that the diagram is drawn into the new layout.
        // A window that is not maximised keeps its size, and the hook is tested because it may not
        // have been set.
        if (!DrawnElsewhere() && main && main->WindowState() == platform::windowstate::Maximized &&
            MainView.FitToWindowSize)
            MainView.FitToWindowSize();
    }
    Graphit();
    // With a sounding loaded, the limit chosen by hand returns from MBLimitSaved, whatever MBLimit
    // holds after the drawing. Without a sounding it goes the other way and the present limit
    // becomes the saved one.
    if (SoundingLoaded()) {
        Cfg.MBLimit = Cfg.MBLimitSaved;
        DiagramWin.MBlimitApplied = vb::CInt(Cfg.MBLimit);
    } else {
        Cfg.MBLimitSaved = Cfg.MBLimit;
    }
    ShowLimits();
    // From here on a failing step does not stop the next.
    try {
        // Tag may have changed while the diagram was drawn, for example through SetChanged, so the
        // words are sorted out before the number is read. If std::stoi fails even so, the tab
        // stays where it is.
        if (!Tag.empty() && Tag != "Apply" && Tag != "UNDO") SSTab1->setCurrentIndex(std::stoi(Tag));
    } catch (...) {
    }
    DiagramWin.CursorLocked = 0;
    // From here on Undo and Save as Default are offered and Apply is not, until SetChanged records
    // the next edit. While Tag has this value, Activate keeps the old snapshot.
    Tag = "UNDO";
    SetEnabled("SSCommand6", kNoIndex, false);
    SetEnabled("SSCommand4", kNoIndex, true);
    SetEnabled("SSCommand1", kNoIndex, true);
    if (Cfg.VerticalMode_s == "KM" && Cfg.YGridUnits_s == "MB") Cfg.YGridUnits_s = "MT";
    if (DrawnElsewhere()) {
        // SaveAsDefault ends in CloseWindow, which sets OptionsChanged to 0 for a diagram drawn
        // elsewhere. The -1 must therefore be written after it, or ShowDiagramForSection would
        // report that nothing was changed.
        SaveAsDefault();
        DiagramWin.OptionsChanged = -1;
    }
    HodoTabEnable();
    UVWRestrict();
}

// Puts the snapshot back and applies it, so the diagram is drawn again with the earlier settings.
// The settings come first, then the controls, then Apply, which reads both. Apply enables Undo and
// Save as Default; they are disabled again at the end, as there is nothing left to take back.
void Diagram::Undo() {
    RestoreDiagram(snapshot_);
    // Apply takes the upper limit from the stored one, which the arrows moved: it returns
    // with the rest, or Undo would keep the last arrowed limit.
    Cfg.MBLimitSaved = Cfg.MBLimit;
    LoadDiagram();
    // The reference-line controls show the lines put back.
    FillLineControls();
    ShowLimits();
    ManualSetTemps();
    Apply();
    SetEnabled("SSCommand1", kNoIndex, false);
    SetEnabled("SSCommand4", kNoIndex, false);
}

// The snapshot is renewed first, so later edits fall back to what is being saved here. Soaring
// mode saves under a name of its own and leaves the hodograph out; otherwise the name is that of
// the panel, which is empty for the main diagram. Tag is emptied before the window closes, so its
// deactivation drops nothing.
void Diagram::SaveAsDefault() {
    SnapshotDiagram(snapshot_);
    FillLineControls();
    if (Modes.SoaringActive) {
        SaveConfig("Soaring");
    } else {
        SaveConfig(DiagramWin.CurrentPanel_s);
        SaveHodo("");
    }
    SetEnabled("SSCommand1", kNoIndex, false);
    SetEnabled("SSCommand4", kNoIndex, false);
    Tag.clear();
    Control("SSCommand2", kNoIndex)->setFocus();
    CloseWindow();
}

void Diagram::CloseWindow() {
    // Emptied before hide(), so the deactivation that follows finds no "Apply" and leaves the
    // settings as they stand. Escape and a right click hide the window with Tag intact instead,
    // and pending edits are then put back.
    Tag.clear();
    hide();
    if (Modes.ScanMode || Display.SequencerOn) {
        Sys.DiagramDlgTop = static_cast<int32_t>(y() * kTwipsPerPixel);
        Sys.DiagramDlgLeft = static_cast<int32_t>(x() * kTwipsPerPixel);
        Unload(platform::unloadmode::FormCode);
    }
    if (DrawnElsewhere()) DiagramWin.OptionsChanged = 0;
}

void Diagram::HelpOrVideo(int index) {
    const int tab = SSTab1->currentIndex();
    // A tab number outside 0 to 8, such as the -1 of a tab widget without a current tab, falls
    // back to the first entry, so the table is not read beyond its ends.
    const TabHelp& h = kTabHelp[tab >= 0 && tab < 9 ? tab : 0];
    if (index == 0)
        ShowHelp(static_cast<int16_t>(h.topic));
    else
        platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + h.video);
}

void Diagram::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // The mode is read before hide() brings on the deactivation and its redraw. Outside scan mode
    // only Escape acts; in scan mode any key unloads the window. KeyCode goes to 0 to mark Escape
    // as used.
    const bool scan = Modes.ScanMode != 0;
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        hide();
    }
    if (scan) Unload(platform::unloadmode::FormCode);
}

void Diagram::Form_MouseDown(int Button, int /*Shift*/, double, double) {
    // Tag is left as it is, so a right click drops pending edits through Deactivate, just as
    // Escape does.
    if (Button == platform::button::Right) hide();
}

void Diagram::Form_Unload(int& /*Cancel*/) {
    // The hook must not lead to this window once it is gone. It is replaced by a function that
    // loads the window anew when the hook is next used.
    DiagramOptions.Instance = [] {
        return static_cast<DiagramOptionControls*>(&platform::Forms::Load<Diagram>("Diagram"));
    };
}

// ---- Openers ---------------------------------------------------------------------------------------

namespace {

// The second argument asks for a modal window: the call returns only when the window is closed, so
// an opener can read the result in DiagramWin right after it.
void ShowDiagramModal() { platform::Forms::Show("Diagram", true); }

}  // namespace

// Opens the options for a cross-section's sounding and tells whether they were applied. The window
// is unloaded before and after, so neither use inherits the other's controls and restrictions.
// CrossSectionFlag is on only while the window shows, and then gets its earlier value back.
// OptionsChanged starts at 0; an apply leaves -1, closing without one leaves 0.
bool ShowDiagramForSection() {
    platform::Forms::Unload("Diagram");
    platform::Forms::Unload(kAnalyzeToolbar);
    const int16_t kept = Modes.CrossSectionFlag;
    Modes.CrossSectionFlag = -1;
    DiagramWin.CurrentPanel_s.clear();
    DiagramWin.OptionsChanged = 0;
    ShowDiagramModal();
    Modes.CrossSectionFlag = kept;
    // Loaded afresh for the main diagram next time.
    platform::Forms::Unload("Diagram");
    return DiagramWin.OptionsChanged == -1;
}

// The panel's name is kept in CurrentPanel_s, under which SaveAsDefault stores the configuration.
// OptionsChanged is reset before the window opens, so an earlier apply is not taken for a new one,
// and it carries the result afterwards.
void ShowDiagramForPanel(const std::string& panel) {
    platform::Forms::Unload("Diagram");
    DiagramWin.CurrentPanel_s = panel;
    DiagramWin.OptionsChanged = 0;
    ShowDiagramModal();
}

// Sets the hooks through which other code opens, hides and asks after this window without knowing
// its class. It has to run before a menu command or the loader uses them. The window itself is
// created at its first use and not here.
void InstallDiagramOptions() {
    InstallSevereTable();
    InstallMeteogramOptions();
    platform::Forms::Register<Diagram>("Diagram");
    DiagramOptions.Instance = [] {
        return static_cast<DiagramOptionControls*>(&platform::Forms::Load<Diagram>("Diagram"));
    };
    CommandWindows.Diagram = [] {
        DiagramWin.CurrentPanel_s.clear();
        // A requested page is used once. Its number moves to DiagramLastTab, from which Activate
        // opens the tab, and then goes back to -1, so the next plain opening returns to the tab
        // last used.
        if (FileCmd.DiagramPage >= 0) {
            DiagramWin.DiagramLastTab = FileCmd.DiagramPage;
            FileCmd.DiagramPage = -1;
        }
        ShowDiagramModal();
    };
    CommandWindows.DiagramForPanel = ShowDiagramForPanel;
    // Find asks for an existing window only, whereas Load would create one just to learn that it
    // is not visible.
    CommandWindows.DiagramVisible = [] {
        auto* f = platform::Forms::Find("Diagram");
        return f && f->isVisible();
    };
    CommandWindows.HideDiagram = [] {
        if (auto* f = platform::Forms::Find("Diagram")) f->hide();
    };
    CommandWindows.DiagramModeless = [] { platform::Forms::Show("Diagram", false); };
    DiagramLayers.ShowOptionsFirstTab = [] {
        if (auto* f = dynamic_cast<Diagram*>(platform::Forms::Find("Diagram"))) f->SSTab1->setCurrentIndex(0);
    };
    ThermoListLinks.ShowDiagramOptions = [] {
        // Tab 4 is the Analyses Data tab, which holds the button for the custom data displays, so
        // the user comes back to where the list is opened from.
        DiagramWin.DiagramLastTab = 4;
        ShowDiagramModal();
    };
}

}  // namespace velt
