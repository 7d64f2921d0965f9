// The Display Preferences tab of the Program Options window.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/DiagramDisplay.h"
#include "core/FolderAccess.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/MainWindowView.h"
#include "tools/options/DisplayPrefsTab.h"
#include "tools/options/ui/ConfigControls.h"
#include "tools/options/ui/ConfigWindow.h"

namespace velt {

using namespace configcontrols;

namespace {

// The position in this array is the display number used for SSOption25, StartDisplayOption and
// StartDisplay_Click, so a display that is added or moved needs its sentence at the same position
// here.
constexpr const char* kStartHelp[kStartDisplays] = {
    " All purpose sounding diagram.",
    " Provides severe weather nomogram && chart displays.",
    " Provides winter weather nomogram && table displays.",
    " Provides Fire and Air-Quality weather indices && table displays.",
    " Displays X-Y diagrams capable of detailed parameter comparisons.",
    " Produces distance and time-based vertical cross-sections.",
    " Gives the user complete control of diagram size and location.",
    " PPI/VAD and RHI lidar/doppler display screen.",
    " Provides Sub-Tropical && Tropical weather indices && displays.",
};

// The display menus of the main window that the start display checks.
constexpr const char* kDisplayMenus[] = {"mnuSounding", "mnuSevereWx", "mnuWinter",
                                         "mnuFire",     "mnuTropical", "mnuGram"};

// The data folders of the three folder buttons.
std::string& DataFolder(int i) { return i == 0 ? Paths.DriveD : i == 1 ? Paths.DriveX : Sys.LidarDataFolder; }
// Returns a reference into the preferences, so FillDisplayTab reads a flag and the check box
// handler writes it through the same call. Index 0 is the sounding list, 1 the cross-section list,
// and any other index the doppler list; the callers pass 0 to 2, in the order of the rows of the
// folder frame.
int16_t& RecentFlag(int i) {
    return i == 0 ? Pgm.RecentFilesMain : i == 1 ? Pgm.RecentFilesSection : Pgm.RecentFilesLidar;
}

// The palette is copied, changed and set again because a widget hands out its palette as
// read-only. A plain QFrame line is drawn in the WindowText colour, so that is the role to change.
void LineColor(QFrame* line, const QColor& c) {
    QPalette p = line->palette();
    p.setColor(QPalette::WindowText, c);
    line->setPalette(p);
}

}  // namespace

void Config::BuildDisplayTab(QWidget* page) {
    auto* grid = new QGridLayout(page);
    // Wraps a small store action in the usual handler pattern. The action is copied into the
    // returned handler, because the handler runs long after this method has returned; for the same
    // reason an action passed in must not capture locals by reference. Handlers that must also
    // refresh labels are written out in full instead.
    auto changed = [](auto&& store) {
        return [store] {
            if (ConfigWin.Loading) return;
            store();
            ConfigWin.Changed = -1;
        };
    };

    // The start display and, for the sounding displays, how a time-series file is first plotted.
    QGroupBox* start = Frame("SSFrame41", "Default Sounding Diagrams", page);
    auto* startRows = new QVBoxLayout(start);
    // The caption comes from StartDisplayOption and the help from kStartHelp, both by the same
    // index, and the click passes that index on. The three must therefore agree on the order of
    // the displays.
    for (int i = 0; i < kStartDisplays; ++i) {
        SSOption25[i] = Option(Indexed("SSOption25", i), StartDisplayOption(i).caption, {}, start, startRows);
        Help(SSOption25[i], kStartHelp[i]);
        connect(SSOption25[i], &QRadioButton::clicked, this, [this, i] { StartDisplay_Click(i); });
    }
    // The rule buttons get a parent widget of their own because Qt makes radio buttons exclusive
    // among those sharing a parent. Placed directly in the start frame, a click on " First" would
    // clear the chosen start display. The panel also lets StartDisplay_Click show or hide the
    // label and the three buttons in one call.
    SSPanel1_1 = new QWidget(start);
    SSPanel1_1->setObjectName("SSPanel1(1)");
    // Hidden for the displays that plot no time series, the rule keeps its room: the window and
    // its frames stay where they are while the user goes through the start displays.
    QSizePolicy keep = SSPanel1_1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    SSPanel1_1->setSizePolicy(keep);
    auto* rule = new QHBoxLayout(SSPanel1_1);
    Label("Label20", "Time-series datafile plotting rule (initial access): ", SSPanel1_1, rule);
    // Static, so the click handlers can still read the array after this method has ended and need
    // not capture it. The captions and tips below are used only inside the loop and can be plain
    // locals. FillDisplayTab compares against the same words, so a changed spelling must be
    // changed there too.
    static constexpr const char* kRules[] = {"first", "last", "all"};
    const char* ruleCaptions[] = {" First", " Last", " List all soundings"};
    const char* ruleTips[] = {"Plot first profile", "Plot last profile", "Default option"};
    for (int i = 0; i < 3; ++i) {
        SSOption8[i] = Option(Indexed("SSOption8", i), ruleCaptions[i], ruleTips[i], SSPanel1_1, rule);
        connect(SSOption8[i], &QRadioButton::clicked, this, changed([i] { Pgm.TimeSeriesRule_s = kRules[i]; }));
    }
    startRows->addWidget(SSPanel1_1);
    // The start frame spans rows 0 to 2 of the left column, next to colour and lines in row 0,
    // folders in row 1 and diagram options in row 2. Row 3 holds the wind side and the units, and
    // the empty row 4 takes the spare height.
    grid->addWidget(start, 0, 0, 3, 1);

    QGroupBox* color = Frame("SSFrame17(0)", "Background Screen Color", page);
    auto* colorRows = new QHBoxLayout(color);
    SSOption2 = Option("SSOption2", " White", "Other screen colors are adjusted", color, colorRows);
    SSOption3 = Option("SSOption3", " Black", "Other screen colors are adjusted", color, colorRows);
    Help(SSOption2, "");
    Help(SSOption3, "");
    // The setting holds 15 for white and 0 for black. FillDisplayTab selects White only for
    // exactly 15, so any other stored number shows as Black.
    connect(SSOption2, &QRadioButton::clicked, this, changed([] { Pgm.ScreenColor = 15; }));
    connect(SSOption3, &QRadioButton::clicked, this, changed([] { Pgm.ScreenColor = 0; }));
    grid->addWidget(color, 0, 1);

    QGroupBox* lines = Frame("SSFrame17(1)", "Diagram Lines", page);
    auto* lineRows = new QHBoxLayout(lines);
    SSCheck27 = Check("SSCheck27", " Thick lines", "Affects all diagrams", lines, lineRows);
    // This flag is stored as 1 or 0, while several others on the tab use -1 or 0. FillDisplayTab
    // tests for not zero, which fits both forms; code that compares with one exact value has to
    // know which form its flag uses.
    connect(SSCheck27, &QCheckBox::clicked, this, [this](bool on) {
        if (ConfigWin.Loading) return;
        Pgm.ThickLines = on ? 1 : 0;
        ConfigWin.Changed = -1;
        ShowUnitLabels();
    });
    grid->addWidget(lines, 0, 2);

    QGroupBox* folders = Frame("SSFrame22", "Default Data Directories", page);
    auto* folderRows = new QGridLayout(folders);
    const char* folderCaptions[] = {"Sounding Data", "Cross-Section Datasets", "Doppler Data"};
    const char* folderHelp[] = {" Default location of sounding data files upon program activation.",
                                " Default location of cross-section dataset files upon program activation.",
                                " Default location of doppler data files upon program activation."};
    const char* recentCaptions[] = {" Display most recent sounding files.", " Display most recent cross-section files.",
                                    " Display most recent doppler data files."};
    const char* recentHelp[] = {" Displays 10 most recently used soundings via the File Menu option.",
                                " Displays 5 most recently used datasets via the File Menu option.",
                                " Displays 5 most recently used doppler data via the File Menu option."};
    for (int i = 0; i < 3; ++i) {
        SSCommand1[i] = Named(new QPushButton(folderCaptions[i], folders), Indexed("SSCommand1", i), {}, nullptr);
        Text8[i] = Named(new QLineEdit(folders), Indexed("Text8", i), {}, nullptr);
        // The box shows the folder; what is typed there is not taken.
        Text8[i]->setReadOnly(true);
        FocusHelp(Text8[i], folderHelp[i]);
        folderRows->addWidget(SSCommand1[i], i, 0);
        folderRows->addWidget(Text8[i], i, 1);
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { BrowseDataFolder(i); });
    }
    // A second loop, so that the three check boxes are created after all buttons and boxes: Qt's
    // default Tab order follows creation. They take grid rows 3 to 5 below the folder rows 0 to 2,
    // and SSCheck5 follows in row 6.
    for (int i = 0; i < 3; ++i) {
        SSCheck1[i] = Check(Indexed("SSCheck1", i), recentCaptions[i], {}, folders, nullptr);
        Help(SSCheck1[i], recentHelp[i]);
        folderRows->addWidget(SSCheck1[i], 3 + i, 0, 1, 2);
        connect(SSCheck1[i], &QCheckBox::clicked, this, [i](bool on) {
            if (ConfigWin.Loading) return;
            RecentFlag(i) = on ? 1 : 0;
            ConfigWin.Changed = -1;
        });
    }
    SSCheck5 = Check("SSCheck5", " Update with last directory accessed.", "Uncheck box to always retain above directory.",
                     folders, nullptr);
    Help(SSCheck5, "");
    folderRows->addWidget(SSCheck5, 6, 0, 1, 2);
    connect(SSCheck5, &QCheckBox::clicked, this, [](bool on) {
        if (ConfigWin.Loading) return;
        Pgm.AutoDirUpdate = on ? -1 : 0;
        ConfigWin.Changed = -1;
    });
    grid->addWidget(folders, 1, 1, 1, 2);

    QGroupBox* diagram = Frame("SSFrame2", "Diagram Options", page);
    auto* diagramRows = new QGridLayout(diagram);
    const std::string windHelp = " Used to plot every i'th wind plot for better visualization of winds.";
    Label28 = Label("Label28", "Wind plot interval (for high density winds) ... 1:", diagram, nullptr);
    Help(Label28, windHelp);
    Text14 = Box("Text14", {}, diagram, nullptr);
    Help(Text14, windHelp + "  Enter 1 to see all winds.  Affects individual soundings only.");
    Label15 = Label("Label15", "(individual soundings)", diagram, nullptr);
    Text6 = Box("Text6", {}, diagram, nullptr);
    Help(Text6, windHelp + "  Enter 1 to see all winds.  Affects cross-section soundings only.");
    Label16 = Label("Label16", "(cross-sections)", diagram, nullptr);
    for (QLabel* l : {Label15, Label16, Label28}) l->setToolTip("Helps reduce wind plot clutter.");
    diagramRows->addWidget(Label28, 0, 0, 2, 1);
    diagramRows->addWidget(Text14, 0, 1);
    diagramRows->addWidget(Label15, 0, 2);
    diagramRows->addWidget(Text6, 1, 1);
    diagramRows->addWidget(Label16, 1, 2);
    // Both boxes get the same two handlers, each with its own setting: Text14 for individual
    // soundings, Text6 for cross-sections. The pointers to the settings stay valid because Pgm is
    // global.
    for (auto [box, setting] : {std::pair{Text14, &Pgm.WindPlotRatio}, std::pair{Text6, &Pgm.WindPlotRatioX}}) {
        // Typing only marks the window as changed. The number is not read at each key, since a
        // half-typed or empty box would otherwise be corrected under the user's hands.
        connect(box, &QLineEdit::textEdited, this, [] {
            if (!ConfigWin.Loading) ConfigWin.Changed = -1;
        });
        // The names are captured with an initialiser because C++ before C++20 does not let a
        // lambda capture a structured binding directly. The entry is keyed by the box, and its
        // function reads the text, stores the interval and writes it back.
        leaving_[box] = [box = box, setting = setting] {
            *setting = WindPlotInterval(platform::FromQString(box->text()));
            // Shows the number that was really stored, which can differ from what was typed. Since
            // setText does not send textEdited, this does not mark the window as changed again.
            box->setText(QString::number(*setting));
            return true;
        };
    }
    SSCheck12 = Check("SSCheck12",
                      " Automatically adjust wind plot intervals for easy viewing.  Uncheck this box to use manual "
                      "options.",
                      "Useful for high-density wind plots.", diagram, nullptr);
    Help(SSCheck12, " Reduces clutter from high-density wind plots.");
    SSCheck4 = Check("SSCheck4",
                     " Add Month && Year to sounding title display using file properties information, versus only "
                     "Day/Hour.",
                     "Data obtained from datafile creation date.", diagram, nullptr);
    Help(SSCheck4,
         " For WMO Coded data only.  The Month && Year data will be retireved form the date that the data file was "
         "created.");
    SSCheck9 = Check("SSCheck9",
                     " Display sounding titles above the sounding diagram when using 'Compare Another Sounding'.",
                     "Each sounding title is color coded", diagram, nullptr);
    Help(SSCheck9,
         " This option only applies when using 'Compare Another Sounding' for purposes of comparing 2 soundings.");
    diagramRows->addWidget(SSCheck12, 2, 0, 1, 3);
    diagramRows->addWidget(SSCheck4, 3, 0, 1, 3);
    diagramRows->addWidget(SSCheck9, 4, 0, 1, 3);
    // ShowUnitLabels must run after the flag is stored, because it reads the flag to enable or
    // grey the two manual interval boxes and their labels. In the other order they would follow
    // the previous state.
    connect(SSCheck12, &QCheckBox::clicked, this, [this](bool on) {
        if (ConfigWin.Loading) return;
        Pgm.WindPlotAutoFilterTF = on ? -1 : 0;
        ConfigWin.Changed = -1;
        ShowUnitLabels();
    });
    connect(SSCheck4, &QCheckBox::clicked, this, changed([this] { Pgm.MonthYearOption = SSCheck4->isChecked() ? -1 : 0; }));
    connect(SSCheck9, &QCheckBox::clicked, this, changed([this] { Pgm.CompareOption = SSCheck9->isChecked() ? -1 : 0; }));
    grid->addWidget(diagram, 2, 1, 1, 2);

    // The feather side, joined by Line3 to the hemisphere that decides it in the third choice.
    QGroupBox* feathers = Frame("SSFrame20", "Wind Plot Feather Orientation", page);
    auto* featherRows = new QVBoxLayout(feathers);
    FeatherOpt1 = Option("FeatherOpt1", " Right", "Conventional northen hemisphere depiction", feathers, featherRows);
    FeatherOpt2 = Option("FeatherOpt2", " Left", "Conventional southern hemisphere depiction", feathers, featherRows);
    FeatherOpt3 = Option("FeatherOpt3", " via Default Hemisphere", "Feathering is based on selected default hemisphere",
                         feathers, featherRows);
    const std::string sideHelp =
        " Selection affects orientation of all wind barb plots regardless of hemisphere of sounding data.";
    Help(FeatherOpt1, sideHelp);
    Help(FeatherOpt2, sideHelp);
    Help(FeatherOpt3, " Selection affects orientation of all wind barb plots with respect to Default Hemisphere selection.");
    // The argument is the value stored in Pgm.Feathers: 1 for right, -1 for left and 0 for the
    // side that follows the default hemisphere.
    connect(FeatherOpt1, &QRadioButton::clicked, this, [this] { Feathers_Click(1); });
    connect(FeatherOpt2, &QRadioButton::clicked, this, [this] { Feathers_Click(-1); });
    connect(FeatherOpt3, &QRadioButton::clicked, this, [this] { Feathers_Click(0); });
    Line3 = new QFrame(page);
    Line3->setObjectName("Line3");
    Line3->setFrameShape(QFrame::HLine);
    SSFrame21_0 = Frame("SSFrame21(0)", "Default Hemisphere", page);
    auto* hemiRows = new QVBoxLayout(SSFrame21_0);
    Hemiopt1 = Option("Hemiopt1", " North", "Northern hemisphere", SSFrame21_0, hemiRows);
    Hemiopt2 = Option("Hemiopt2", " South", "Southern hemisphere", SSFrame21_0, hemiRows);
    for (QRadioButton* b : {Hemiopt1, Hemiopt2}) Help(b, " Selection affects storm motion and helicity calculations.");
    connect(Hemiopt1, &QRadioButton::clicked, this, changed([] { Pgm.Hemisphere = 1; }));
    connect(Hemiopt2, &QRadioButton::clicked, this, changed([] { Pgm.Hemisphere = -1; }));
    auto* windSide = new QHBoxLayout();
    windSide->addWidget(feathers);
    windSide->addWidget(Line3);
    windSide->addWidget(SSFrame21_0);
    grid->addLayout(windSide, 3, 0);

    // The units.
    auto* units = new QHBoxLayout();
    QGroupBox* qnh = Frame("SSFrame12", "QNH Units", page);
    auto* qnhRows = new QVBoxLayout(qnh);
    QNHopt1 = Option("QNHopt1", " mb", "Displays QNH in mb or hPa  units", qnh, qnhRows);
    QNHopt2 = Option("QNHopt2", " in Hg", "Displays QNH as in Hg units", qnh, qnhRows);
    Help(QNHopt1, " Display station Altimeter setting in millibar (mb) units.");
    Help(QNHopt2, " Display station Altimeter setting in inches-of-mercury (in Hg) units.");
    // QNH_s stays "mb" even when this button is captioned " hPa", as the caption follows the
    // pressure unit. The text is a key that FillDisplayTab compares with, so it must not be taken
    // from the caption.
    connect(QNHopt1, &QRadioButton::clicked, this, changed([] { Pgm.QNH_s = "mb"; }));
    connect(QNHopt2, &QRadioButton::clicked, this, changed([] { Pgm.QNH_s = "in Hg"; }));
    QGroupBox* pressure = Frame("SSFrame23", "Pressure Units", page);
    auto* pressureRows = new QVBoxLayout(pressure);
    PUopt1 = Option("PUopt1", " mb", "millibar", pressure, pressureRows);
    PUopt2 = Option("PUopt2", " hPa", "hectopascal", pressure, pressureRows);
    Help(PUopt1, " Pressure units are displayed in millibars.");
    Help(PUopt2, " Pressure units are displayed in hectopascals.");
    // The pair turns each literal into a const char pointer, so "mb" and "hPa" give the same pair
    // type despite their different lengths. The literals last for the whole program, so keeping
    // the pointer in the handler is fine.
    for (auto [b, unit] : {std::pair{PUopt1, "mb"}, std::pair{PUopt2, "hPa"}}) {
        connect(b, &QRadioButton::clicked, this, [this, unit = unit] {
            if (ConfigWin.Loading) return;
            Pgm.PressureUnits_s = unit;
            // Keeps the first QNH choice in step with the pressure unit: choosing hPa turns its
            // caption from " mb" into " hPa" while the stored QNH choice is left alone.
            // FillDisplayTab builds the same caption when the window fills.
            QNHopt1->setText(platform::ToQString(std::string(" ") + unit));
            ConfigWin.Changed = -1;
            ShowUnitLabels();
        });
    }
    SSFrame3 = Frame("SSFrame3", "\xB1" "Std height difference", page);
    auto* gpmRows = new QVBoxLayout(SSFrame3);
    GPMopt1 = Option("GPMopt1", " Meters", "Displays geopotential height data in meters", SSFrame3, gpmRows);
    GPMopt2 = Option("GPMopt2", " Feet", "Displays geopotential height data in feet", SSFrame3, gpmRows);
    for (QRadioButton* b : {GPMopt1, GPMopt2})
        Help(b,
             " Units used to display difference between the sounding data from the Geopotential Height standard for "
             "a given pressure level.  (Sometimes called D-Val.)");
    connect(GPMopt1, &QRadioButton::clicked, this, changed([] { Pgm.GPMunits_s = "Meters"; }));
    connect(GPMopt2, &QRadioButton::clicked, this, changed([] { Pgm.GPMunits_s = "Feet"; }));
    units->addWidget(qnh);
    units->addWidget(pressure);
    units->addWidget(SSFrame3);
    grid->addLayout(units, 3, 1, 1, 2);
    grid->setRowStretch(4, 1);
}

// Copies the stored preferences into the widgets. For the two-way choices one value is tested and
// the other button serves for everything else, so an unexpected stored text still selects a
// button: GPMunits_s of "Meters" gives Meters, anything else Feet.
void Config::FillDisplayTab() {
    const ProgramPreferences& p = Pgm;
    // The diagram name and Sys.AutoType together decide the start display, as StartDisplay_Click
    // can store both. The result is used directly as an index, so it has to lie between 0 and
    // kStartDisplays - 1.
    const int start = StartDisplayIndex(p.DefaultDiagram_s, Sys.AutoType);
    SSOption25[start]->setChecked(true);
    SSPanel1_1->setVisible(TimeSeriesRuleShown(start));
    // "first" gives button 0 and "last" button 1; "all", an empty text or an unknown word gives
    // button 2, the one whose tip calls it the default.
    SSOption8[p.TimeSeriesRule_s == "first" ? 0 : p.TimeSeriesRule_s == "last" ? 1 : 2]->setChecked(true);
    (p.ScreenColor == 15 ? SSOption2 : SSOption3)->setChecked(true);
    SSCheck27->setChecked(p.ThickLines != 0);
    SSCheck4->setChecked(p.MonthYearOption != 0);
    SSCheck12->setChecked(p.WindPlotAutoFilterTF != 0);
    SSCheck5->setChecked(p.AutoDirUpdate != 0);
    SSCheck9->setChecked(p.CompareOption != 0);
    for (int i = 0; i < 3; ++i) SSCheck1[i]->setChecked(RecentFlag(i) != 0);
    // Str, as in Visual Basic, puts a space before a number that is not negative, and Trim takes
    // it off, so a ratio of 3 appears as "3".
    Text14->setText(platform::ToQString(vb::Trim(vb::Str(p.WindPlotRatio))));
    Text6->setText(platform::ToQString(vb::Trim(vb::Str(p.WindPlotRatioX))));
    (p.GPMunits_s == "Meters" ? GPMopt1 : GPMopt2)->setChecked(true);
    (p.PressureUnits_s == "mb" ? PUopt1 : PUopt2)->setChecked(true);
    QNHopt1->setText(platform::ToQString(" " + p.PressureUnits_s));
    (p.QNH_s == "mb" ? QNHopt1 : QNHopt2)->setChecked(true);
    // Right and Left act also while the window fills: the hemisphere opens disabled with them.
    Line3->setVisible(true);
    // Only 1 and -1 go through Feathers_Click, which acts on them even during loading. For 0 it
    // would return at once while loading, so the branch below sets the line colour and enables the
    // frame itself; any other stored value is shown as the third choice and is not rewritten.
    if (p.Feathers == 1 || p.Feathers == -1) {
        (p.Feathers == 1 ? FeatherOpt1 : FeatherOpt2)->setChecked(true);
        Feathers_Click(p.Feathers);
    } else {
        FeatherOpt3->setChecked(true);
        LineColor(Line3, QColor(128, 128, 128));
        SSFrame21_0->setEnabled(true);
    }
    (p.Hemisphere == 1 ? Hemiopt1 : Hemiopt2)->setChecked(true);
    for (int i = 0; i < 3; ++i) Text8[i]->setText(platform::PathToQString(DataFolder(i)));
}

// Refreshes the texts that name the pressure unit and the enabled state of the wind interval
// boxes. It serves both tabs, and the pointer tests let it run while some of these widgets do not
// exist, provided their pointers are null until then.
void Config::ShowUnitLabels() {
    for (QLabel* l : {Label5, Label6_1})
        if (l) l->setText(platform::ToQString(Pgm.PressureUnits_s));
    // The sentence of the mean lower layer names the unit too.
    const std::string meanHelp =
        " The average mixing ratio found from this layer is used to calculate the CCL and is used to define the "
        "'lower_" +
        Pgm.PressureUnits_s +
        "' layer for the Lifted Parcel Level option.  Enter '1' to force use of the 'surface' data, which can be "
        "useful when using the CCL for CAPE based lifing.";
    if (Text2) FocusHelp(Text2, meanHelp);
    // These two labels have no member and are looked up by object name. The strings must match
    // those given in BuildParcelTab; after a rename there, the lookup finds nothing and the help
    // sentence is silently left out.
    for (const char* name : {"LabelMeanLayer", "LabelMeanLayerCCL"})
        if (auto* l = findChild<QLabel*>(name)) Help(l, meanHelp);
    // The automatic filter is on only at exactly -1, the value its check box stores. With 0 the
    // manual boxes and their labels are usable.
    const bool manual = Pgm.WindPlotAutoFilterTF != -1;
    for (QWidget* w : std::initializer_list<QWidget*>{Label15, Label16, Label28, Text6, Text14})
        if (w) w->setEnabled(manual);
}

// Applies a new start display to the preferences and, when the window was opened from a sounding,
// to the main window as well. The mode sequence is cleared first, so a choice that does not reach
// the last block leaves it empty rather than keeping the sequence of the display chosen before.
void Config::StartDisplay_Click(int index) {
    if (ConfigWin.Loading) return;
    const StartDisplay& row = StartDisplayOption(index);
    Display.DisplayModeSeq_s.clear();
    SSPanel1_1->setVisible(TimeSeriesRuleShown(index));
    Pgm.DefaultDiagram_s = row.defaultDiagram;
    if (index == 0) Display.DisplayMode_s = "Sounding";
    // Rows without an AutoType leave the present one in place.
    if (row.autoType) Sys.AutoType = row.autoType;
    if (index == kCustomViewDisplay) ConfigWin.CustomViewChosen = -1;
    // Both conditions are needed: a row without a menu has nothing to check in the main window,
    // and its weather mode and sequence are then not applied either.
    if (ConfigWin.FromSounding && row.menu) {
        // Goes through the whole list, so the chosen menu is checked and the others are unchecked
        // in one pass. The conversion to std::string matters, as comparing two char pointers would
        // compare addresses and not the names.
        for (const char* menu : kDisplayMenus) MainView.Menus.Check(menu, std::string(menu) == row.menu);
        Display.WxDisplay = row.weatherMode;
        Display.DisplayModeSeq_s = row.modeSeq;
    }
    ConfigWin.Changed = -1;
}

// Stores the feather side and shows whether the hemisphere decides it: with 0 the joining line is
// the darker grey and the hemisphere frame and buttons are enabled, with 1 or -1 the line is
// lighter and they are disabled.
void Config::Feathers_Click(int16_t side) {
    // Right and Left act while the window fills; the third choice waits for the fill to end.
    if (side == 0 && ConfigWin.Loading) return;
    Pgm.Feathers = side;
    const bool byHemisphere = side == 0;
    LineColor(Line3, byHemisphere ? QColor(128, 128, 128) : QColor(192, 192, 192));
    SSFrame21_0->setEnabled(byHemisphere);
    Hemiopt1->setEnabled(byHemisphere);
    Hemiopt2->setEnabled(byHemisphere);
    // FillDisplayTab calls this method too, so the change mark is held back while the window is
    // loading or filling. Without the test, merely opening the window with a fixed side would
    // count as an edit.
    if (!ConfigWin.Loading && !filling_) ConfigWin.Changed = -1;
}

// The index picks the title, the box and the stored folder together, so it must be 0 to 2 in the
// order of the buttons. An empty result leaves the box and the folder as they were.
void Config::BrowseDataFolder(int index) {
    constexpr const char* kTitles[] = {"Browse for Sounding Data Folder", "Browse for Cross-Section DataSet Folder",
                                       "Browse for Doppler Data Folder"};
    const std::string folder = BrowseDirectory(kTitles[index]);
    if (folder.empty()) return;
    Text8[index]->setText(platform::PathToQString(folder));
    // DataFolder returns a reference, so this writes straight into the program's own path. Only
    // the sounding folder, index 0, has a second saved copy to keep equal.
    DataFolder(index) = folder;
    if (index == 0) Paths.SavedDriveD = folder;
}

}  // namespace velt
