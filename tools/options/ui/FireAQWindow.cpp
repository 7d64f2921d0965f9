/*
 * Runs the tabbed options dialog that shows the current sounding's fire, dust, pollution, ozone,
 * fog and comfort figures and lets the user weight the first four composites. The constructor
 * builds the widgets and connections once; Form_Load then fills them from Analysis, Snd and
 * DisplayOpts. The weight labels are themselves the working copy: Spin rewrites their text, and
 * Form_Unload parses it back into DisplayOpts if the save button has set saving_.
 * FileCmd.OptionsChanged carries the outcome: it is cleared at load and becomes -1 after a saved
 * close, or when the fog table opened from here reports a change.
 */
#include "tools/options/ui/FireAQWindow.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include "analysis/VeltCalc.h"
#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DisplayOptions.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/ui/ThermoList.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/QuickFiles.h"
#include "tools/options/WindDirectionRange.h"

namespace velt {

namespace {

// Window positions are stored in twips, 1440 to the inch, which makes 15 per pixel at 96 dpi. A
// stored 2000 becomes 133 pixels.
constexpr int kTwipsPerPixel = 15;
// A lone 0xB0 byte is the Latin-1 degree sign but not valid UTF-8, which QString expects of a char
// pointer. Text holding it therefore goes through platform::ToQString before it reaches a widget.
constexpr const char* kDegree = "\xB0";
// The same name has to serve the quick save in Form_Load and the reload in SSCommand10_Click.
constexpr const char* kQuickName = "AQdata";

struct RowText {
    const char* parameter;
    const char* dependencies;
    int topic;  // 0: no Info button
};
// The position in this table is the key to everything else: the outer index is both the tab and
// the group given to Weights, and the inner index is the element of that weight array. FillValues
// lists its texts in the same order, so a row moved here has to move there too.
const std::vector<RowText> kGroups[4] = {
    {{"Chandler Burning Index", "Surface Temperature and Humidity", 3045},
     {"Fire Danger Index", "Surface Temperature, Humidity, and Wind Speed", 3047},
     {"Haines Wildfire Potential", "Lower Tropospheric Temperature and Humidity", 3230},
     {"Fosberg Fire Weather", "Surface Temperature, Humidity, and Wind Speed", 3049}},
    {{"Surface Wind ", "> Optional surface wind direction range filter >", 2615},
     {"Turbulence", "Speed shear difference between surface and 1-2 km max wind ", 3335},
     {"Stability", "Theta difference between surface and 0-3 km mean Theta", 3337}},
    {{"CAP (or LID) Index", "Lower Tropospheric Temperature and Humidity", 2610},
     {"Surface Winds", "Surface Wind Speed", 2615},
     {"Ventilation Index", "Mixing Height and its Mean Wind Speed", 3220}},
    {{"Surface Ozone", "", 0}, {"Mean Mixing-Layer Ozone", "", 0}},
};
// The first four captions go with the four groups of kGroups; tabs 4 and 5 are built by hand.
// TabRules tests these positions by number, so reordering the tabs means changing it as well.
constexpr const char* kTabs[6] = {"Fire Danger",         "Dust Storm Threat", "Pollution Potential",
                                  "Ozone Concentration", "Fog Potential",     "Comfort Index"};

// Returns a reference so that Form_Unload can write through it as well as read. A group other than
// 0, 1 or 2 falls through to the ozone weights.
vb::Array<int16_t>& Weights(int group) {
    DisplayOptionsFile& d = DisplayOpts;
    switch (group) {
        case 0: return d.FireWt;
        case 1: return d.WindWt;
        case 2: return d.DispersionWt;
        default: return d.OzoneWt;
    }
}

// The value -999 marks a missing result and shows as "--" without its unit. The test is for exact
// equality, so callers have to check for -999 before they scale or subtract.
std::string Shown(double v, const char* mask, const std::string& unit = "") {
    return v == -999 ? std::string("--") : vb::Trim(vb::Format(v, mask)) + unit;
}

// Surface to 3 km mean potential temperature minus the surface value (K); -999 without levels.
double StabilityDifference() {
    const AnalysisResults& a = Analysis;
    const CurrentSounding& s = Snd;
    // Levels count from 1 and level 1 is the surface, so the arrays need a size of at least 2
    // before element 1 can be read.
    if (s.PresLvl < 1 || a.Theta.size() < 2 || a.LvlHgt.size() < 2) return -999;
    double sum = 0;
    long n = 0;
    for (long k = 1; k <= s.PresLvl; ++k) {
        // Heights are in feet above a common base, so the surface height comes off before the
        // conversion to metres. With the surface at 1000 ft, a level at 10800 ft lies 2987 m up
        // and counts, while one at 10900 ft lies 3018 m up and ends the loop. Stopping at the
        // first such level relies on heights that rise with k.
        if ((a.LvlHgt(k) - a.LvlHgt(1)) * 0.3048 > 3000) break;
        sum += a.Theta(k);
        ++n;
    }
    // The mean gives each level equal weight, whatever the spacing, and includes the surface
    // itself. Values of 300, 302 and 304 K average 302 and give a difference of 2.
    return n == 0 ? -999 : sum / n - a.Theta(1);
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// Creates the widgets without any sounding data; Form_Load supplies that. The widgets belong to
// their Qt parents, so the member pointers are for access and are not deleted here.
FireAQoptions::FireAQoptions() : platform::Form("FireAQoptions") {
    setWindowTitle(" Fire / Air-Quality Configuration Options");
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    // The object names don't run in tab order: group 1 takes SpinButton4 and group 2 takes
    // SpinButton2. The row and direction are appended, so the plus button of the first dust row is
    // SpinButton4_0_up.
    constexpr const char* kSpinNames[4] = {"SpinButton1", "SpinButton4", "SpinButton2", "SpinButton3"};
    for (int g = 0; g < 4; ++g) {
        auto* page = new QWidget(SSTab1);
        auto* frame = new QGroupBox("Composite Parameters", page);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(new QLabel("Current Value       Weight          Parameter                                     "
                                   "Dependencies",
                                   frame),
                        0, 0, 1, 7);
        for (std::size_t r = 0; r < kGroups[g].size(); ++r) {
            const RowText& t = kGroups[g][r];
            Row row;
            const int line = static_cast<int>(r) + 1;
            row.value = new QLabel(frame);
            row.weight = new QLabel(frame);
            row.up = Button(QString("%1_%2_up").arg(kSpinNames[g]).arg(r).toUtf8().constData(), "+", frame);
            row.down = Button(QString("%1_%2_down").arg(kSpinNames[g]).arg(r).toUtf8().constData(), "-", frame);
            grid->addWidget(row.value, line, 0);
            grid->addWidget(row.weight, line, 1);
            grid->addWidget(row.up, line, 2);
            grid->addWidget(row.down, line, 3);
            grid->addWidget(new QLabel(t.parameter, frame), line, 4);
            grid->addWidget(new QLabel(t.dependencies, frame), line, 5);
            // The surface wind row of the dust tab is the one place where the range box is
            // created; the filter and the connections further down need it to exist.
            if (g == 1 && r == 0) {
                Text1 = new QLineEdit(frame);
                Text1->setObjectName("Text1");
                Text1->setMaximumWidth(80);
                grid->addWidget(Text1, line, 6);
                grid->addWidget(new QLabel(platform::ToQString(kDegree), frame), line, 7);
            }
            if (t.topic) {
                auto* info = new QPushButton("Info", frame);
                const int topic = t.topic;
                connect(info, &QPushButton::clicked, this, [topic] { ShowHelp(static_cast<int16_t>(topic)); });
                grid->addWidget(info, line, 8);
            }
            // Captured by value, so each button keeps its own group and row after the loops have
            // moved on.
            const int gi = g, ri = static_cast<int>(r);
            connect(row.up, &QPushButton::clicked, this, [this, gi, ri] { Spin(gi, ri, 1); });
            connect(row.down, &QPushButton::clicked, this, [this, gi, ri] { Spin(gi, ri, -1); });
            // Rows are appended in table order, which keeps Rows[g][r] in step with kGroups[g][r]
            // and element r of the weights.
            Rows[g].push_back(row);
        }
        auto* pageColumn = new QVBoxLayout(page);
        pageColumn->addWidget(frame);
        SSTab1->addTab(page, kTabs[g]);
    }

    auto* fog = new QWidget(SSTab1);
    auto* fogColumn = new QVBoxLayout(fog);
    auto* current = new QGroupBox("Current values", fog);
    auto* fogGrid = new QGridLayout(current);
    FogRadiat = new QLabel(current);
    FogAdvect = new QLabel(current);
    fogGrid->addWidget(FogRadiat, 0, 0);
    fogGrid->addWidget(new QLabel("%  Radiation Fog Probability", current), 0, 1);
    fogGrid->addWidget(FogAdvect, 1, 0);
    fogGrid->addWidget(new QLabel("%  Advection Fog Probability", current), 1, 1);
    fogColumn->addWidget(current);
    auto* note = new QLabel("The Fog indexes (Fog~Advect and Fog~Radiat) can also be displayed within the Sounding "
                            "diagram.  Just click on the 'Custom Data Display Selector' button at right to configure "
                            "the display listing.",
                            fog);
    note->setWordWrap(true);
    fogColumn->addWidget(note);
    SSCommand11 = Button("SSCommand11", "Custom Data Display Selector", fog);
    SSCommand10 = Button("SSCommand10", "Fog Index & Predictor Configuration Tables", fog);
    fogColumn->addWidget(SSCommand11);
    fogColumn->addWidget(SSCommand10);
    SSTab1->addTab(fog, kTabs[4]);

    auto* comfort = new QWidget(SSTab1);
    auto* comfortGrid = new QGridLayout(comfort);
    comfortGrid->addWidget(new QLabel("Current Value                         Parameter                                  "
                                      "Dependencies",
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
    SSTab1->addTab(comfort, kTabs[5]);
    column->addWidget(SSTab1);

    // The units frame stands below the tabs, indented, in the window's own column, without a
    // border: the window takes room for it while the Comfort Index tab shows it, and its caption
    // and buttons get the room they ask for.
    Frame1 = new QGroupBox("Temperature Units", area);
    Frame1->setObjectName("Frame1");
    Frame1->setFlat(true);
    // Without a border the caption keeps its own line above the option buttons.
    Frame1->setStyleSheet(
        "QGroupBox#Frame1 { border: none; margin-top: 2.5ex; }"
        "QGroupBox#Frame1::title { subcontrol-origin: margin; subcontrol-position: top left; left: 0px; }");
    auto* units = new QHBoxLayout(Frame1);
    Option1 = new QRadioButton(platform::ToQString(std::string(kDegree) + "C"), Frame1);
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton(platform::ToQString(std::string(kDegree) + "F"), Frame1);
    Option2->setObjectName("Option2");
    units->addWidget(Option1);
    units->addWidget(Option2);
    // Starts hidden, because TabRules brings it up on tab 5 alone.
    Frame1->hide();
    auto* unitsRow = new QHBoxLayout();
    unitsRow->addSpacing(600 / kTwipsPerPixel);
    unitsRow->addWidget(Frame1);
    unitsRow->addStretch(1);
    column->addLayout(unitsRow);

    auto* buttons = new QHBoxLayout();
    SSCommand5 = Button("SSCommand5", "Save Changes", area);
    SSCommand4 = Button("SSCommand4", "Reset Default Parameter Weight Factors", area);
    SSCommand9 = Button("SSCommand9", "Help", area);
    SSCommand12 = Button("SSCommand12", "Video", area);
    for (QPushButton* b : {SSCommand5, SSCommand4, SSCommand9, SSCommand12}) buttons->addWidget(b);
    column->addLayout(buttons);
    setCentralWidget(area);

    // Losing focus is seen through eventFilter, which starts the check of the range.
    Text1->installEventFilter(this);
    // Only what the user types is a new range: the "--" of a wind-less sounding is not stored.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Stored at each keystroke, because FillValues takes the text from DisplayOpts whenever it
        // refills the box.
        DisplayOpts.WindDirRange = platform::FromQString(text);
        rangeTyped_ = true;
        changed_ = true;
    });
    connect(Text1, &QLineEdit::textChanged, this, [this] { changed_ = true; });
    for (QRadioButton* o : {Option1, Option2})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            // Switching units toggles both buttons, one off and one on. Reacting to the one turned
            // on refreshes the values once.
            if (!on) return;
            ShowComfort();
            changed_ = true;
        });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { TabRules(tab); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    connect(SSCommand5, &QPushButton::clicked, this, [this] {
        // Has to be set before Unload, since Form_Unload reads it to decide whether the edits are
        // kept.
        saving_ = true;
        Unload(platform::unloadmode::FormCode);
    });
    connect(SSCommand9, &QPushButton::clicked, this, [] { ShowHelp(755); });
    connect(SSCommand10, &QPushButton::clicked, this, [this] { SSCommand10_Click(); });
    connect(SSCommand11, &QPushButton::clicked, this, [] {
        Words.MSG = "Thermo";
        ShowThermoList();
    });
    connect(SSCommand12, &QPushButton::clicked, this, [] {
        platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + "FireAQDiagram.mp4");
    });
}

// The box is deleted later, with the other children, by the base class. Without this call its
// events during that teardown would still be sent to this object.
FireAQoptions::~FireAQoptions() { Text1->removeEventFilter(this); }

// Resets the per-opening flags and fills the window. The order matters at the end: the fills raise
// change signals, so changed_ gets its final value last.
void FireAQoptions::Form_Load() {
    WHATFORM("FireAQoptions");
    const DisplayOptionsFile& d = DisplayOpts;
    // Both coordinates at zero mean that no position has been stored, and the window goes to 133,
    // 66 pixels. A single zero is taken as a real position.
    if (d.FireAQLeft == 0 && d.FireAQTop == 0)
        move(2000 / kTwipsPerPixel, 1000 / kTwipsPerPixel);
    else
        move(d.FireAQLeft / kTwipsPerPixel, d.FireAQTop / kTwipsPerPixel);
    FileCmd.OptionsChanged = 0;
    saving_ = false;
    rangeTyped_ = false;
    std::string quick = kQuickName;
    // Made at opening, before the fog table can be reached, so that SSCommand10_Click has this
    // copy to load before it recalculates.
    SaveRAWquick(quick);
    FillWeights();
    FillValues();
    // OptionsTab counts from 1 and the tab widget from 0. The clamp turns an unset 0 into the
    // first tab and a 9 into the last.
    const int tab = std::clamp<int>(FileCmd.OptionsTab - 1, 0, 5);
    SSTab1->setCurrentIndex(tab);
    // Called directly because the tab widget sends no signal when the index is already current, as
    // when the window opens on tab 0.
    TabRules(tab);
    (d.FireAQUnit == "C" ? Option1 : Option2)->setChecked(true);
    // Also called directly: a radio button that is already checked sends no toggled signal, and
    // the comfort labels would stay unfilled.
    ShowComfort();
    Text1->setToolTip("Enter valid wind direction range.  The FIRST number represents the start angle.  The SECOND "
                      "number represents how many clockwise degrees desired.");
    // Keeps the title bar within reach when the stored position lies above the screen.
    if (y() < 0) move(x(), 1);
    changed_ = true;  // filling the range box and the unit counts as a change
}

// Copies the stored weights into the labels of all four groups, replacing any steps not yet saved.
// Str puts a space before a positive number, hence the Trim.
void FireAQoptions::FillWeights() {
    for (int g = 0; g < 4; ++g)
        for (std::size_t r = 0; r < Rows[g].size(); ++r)
            Rows[g][r].weight->setText(
                platform::ToQString(vb::Trim(vb::Str(Weights(g)(static_cast<long>(r))))));
}

// Rewrites the value labels, the range box and the fog figures, but leaves the weights alone. It
// can therefore run again after a recalculation without losing unsaved steps.
void FireAQoptions::FillValues() {
    const AnalysisResults& a = Analysis;
    const CurrentSounding& s = Snd;
    const bool winds = s.WindLvl > 0;
    const bool ozone = s.OzoneFlag != 0;
    // The first wind level is read only if there is one; otherwise the -999 turns into "--" in
    // Shown.
    const double sfcWind = winds ? s.SPD(1) : -999;
    // Laid out like kGroups, with empty texts filling the rows a group doesn't have. Missing
    // values are caught before any arithmetic, since Shown would no longer recognise them: -999
    // less a 10 kt surface wind would print as -1009. Ozone is scaled by 1000, so 0.045 shows as
    // 45 ppb.
    const std::string values[4][4] = {
        {Shown(a.ChandlerIdx, "0.0"), Shown(a.FireDangerIdx, "0.0"),
         a.Haines_s == "--" ? std::string("--") : Shown(a.HainesIndex, "0"), Shown(a.FireWeatherIdx, "0.0")},
        {Shown(sfcWind, "##0.0", " kts"),
         winds && a.LLJ != -999 ? Shown(a.LLJ - sfcWind, "##0.0", " kts") : std::string("--"),
         Shown(StabilityDifference(), "##0.0", std::string(" ") + kDegree + "K"), ""},
        {Shown(a.CAPval, "##0.0"), Shown(sfcWind, "##0.0", " kts"),
         Shown(a.VentIndexVal, "##0", " m\xB2/s"), ""},
        {ozone ? Shown(a.OzoneSfc == -999 ? -999 : a.OzoneSfc * 1000, "##0", " ppb") : "--",
         ozone ? Shown(a.OzoneMixMean == -999 ? -999 : a.OzoneMixMean * 1000, "##0", " ppb") : "--", "", ""},
    };
    for (int g = 0; g < 4; ++g)
        for (std::size_t r = 0; r < Rows[g].size(); ++r) Rows[g][r].value->setText(platform::ToQString(values[g][r]));
    // Setting the text from code doesn't raise textEdited, so rangeTyped_ keeps its value and the
    // "--" cannot reach DisplayOpts through that handler.
    Text1->setText(platform::ToQString(winds ? DisplayOpts.WindDirRange : std::string("--")));
    FogRadiat->setText(platform::ToQString(Shown(a.FogRadiat, "##0")));
    FogAdvect->setText(platform::ToQString(Shown(a.FogAdvect, "##0")));
}

// Both indices are held in Celsius and converted only for display, so switching the unit never
// alters Analysis.
void FireAQoptions::ShowComfort() {
    const bool f = Option2->isChecked();
    const std::string unit = std::string(" ") + kDegree + (f ? "F" : "C");
    // The missing mark is tested before the conversion, which would turn -999 into -1766. A value
    // of 30 shows as 30 or 86.
    auto one = [&](float c) { return c == -999 ? std::string("--") : Shown(f ? TempCF(c) : c, "##0", unit); };
    THI->setText(platform::ToQString(one(Analysis.THI)));
    WindChill->setText(platform::ToQString(one(Analysis.WindChill)));
}

// The reset button belongs to the tabs with weights, 0 to 3. The unit frame is hidden first and
// shown again for tab 5, so leaving that tab needs no case of its own.
void FireAQoptions::TabRules(int tab) {
    Frame1->hide();
    SSCommand4->setVisible(tab <= 3);
    if (tab == 5) {
        Frame1->show();
        Frame1->raise();
    }
}

// Works on the label's text, which holds the unsaved weight. From "9" a step up gives 10, which is
// refused, and the label keeps its 9.
void FireAQoptions::Spin(int group, int row, int step) {
    QLabel* label = Rows[group][static_cast<std::size_t>(row)].weight;
    const int value = vb::CInt(vb::Val(platform::FromQString(label->text()))) + step;
    changed_ = true;
    if (value < 0 || value > 9) {
        platform::CurrentServices().PlaySound(Paths.DriveP + "thump.wav", true);
        return;
    }
    label->setText(QString::number(value));
}

bool FireAQoptions::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text1 && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // Switching to another window or opening a context menu also takes the focus, but the user
        // has not finished with the box, so no message appears then. The event goes on to the base
        // class in either case.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) Text1_Validate();
    }
    return platform::Form::eventFilter(watched, e);
}

bool FireAQoptions::Text1_Validate() {
    const std::string answer = Severe::ValidateDIR(platform::FromQString(Text1->text()));
    // ValidateDIR answers "good" for an accepted range; any other answer is itself the message to
    // show.
    if (answer == "good") return true;
    platform::CurrentPrompts().MsgBox(answer, platform::style::Information, "Surface Wind Direction range problem");
    // The focus is still on its way to another widget at this point, so the return to the box is
    // queued until that has finished. With Text1 as the context, Qt drops the call if the box is
    // deleted first.
    QMetaObject::invokeMethod(Text1, [box = Text1] { box->setFocus(); }, Qt::QueuedConnection);
    return false;
}

// The request word has to be in place before GetSounding runs. Both fills then read the results
// back, which replaces unsaved weight steps on all four tabs.
void FireAQoptions::SSCommand4_Click() {
    Words.MSG = "AQdefaults";
    GetSounding();
    FillWeights();
    FillValues();
    changed_ = true;
}

void FireAQoptions::SSCommand10_Click() {
    auto it = CommandWindows.Dialogs.find("FogTable");
    // The fog table is reached through the map by name; with no entry, or an empty one, the button
    // does nothing.
    if (it == CommandWindows.Dialogs.end() || !it->second) return;
    it->second();
    // The result is read straight after the call, so the dialog has to be closed by the time the
    // call returns. The sounding is then reloaded, recalculated and redrawn before the labels are
    // refilled, because FillValues shows what VeltCalc left in Analysis.
    if (FileCmd.OptionsChanged == -1) {
        LoadRAWquick(kQuickName);
        VeltCalc(0);
        RedrawAnalyses();
        FillValues();
    }
}

void FireAQoptions::Form_Unload(int& /*Cancel*/) {
    DisplayOptionsFile& d = DisplayOpts;
    d.FireAQLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
    d.FireAQTop = static_cast<int16_t>(y() * kTwipsPerPixel);
    // Closing any other way leaves the weight labels and the unit choice unsaved; only the
    // position above is taken over.
    if (saving_) {
        for (int g = 0; g < 4; ++g)
            for (std::size_t r = 0; r < Rows[g].size(); ++r)
                Weights(g)(static_cast<long>(r)) =
                    static_cast<int16_t>(vb::CInt(vb::Val(platform::FromQString(Rows[g][r].weight->text()))));
        // The box's text counts only when the user typed it: a shown "--" is no range.
        if (rangeTyped_) d.WindDirRange = platform::FromQString(Text1->text());
        d.FireAQUnit = Option1->isChecked() ? "C" : "F";
        if (changed_) FileCmd.OptionsChanged = -1;
    }
    // Comes after all the assignments so that they are included, and runs without saving_ too
    // because the position may have moved.
    SaveSounding();
}

// The key preview set in the constructor lets the form see Escape before the focused widget.
// Zeroing the code marks the key as used, and the close leaves saving_ as it was.
void FireAQoptions::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

void RegisterFireAQWindow() {
    platform::Forms::Register<FireAQoptions>("FireAQoptions");
    // Callers open the window by looking up this text, so it has to match theirs exactly.
    CommandWindows.Dialogs["FireAQoptions"] = [] { platform::Forms::Show("FireAQoptions", true); };
}

}  // namespace velt
