/*
 * Runs the program options window, whose controls edit shared settings such as Pgm and PathSys
 * directly in memory, before OK is pressed. Form_Load takes a snapshot and then fills the tabs
 * through LoadOptions; Cancel puts the snapshot back, OK writes the settings to their files, and
 * F9 or Esc closes with the edits kept in memory. ConfigWin.Loading is set from Form_Load until
 * Form_Activate, so that handlers do not take the filling for edits. The Changed, SystemChanged
 * and TablesChanged flags then decide how much OK has to rebuild, reread and report to the caller.
 */
#include "tools/options/ui/ConfigWindow.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "analysis/LookupTables.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/HazardSettings.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/PasswordFile.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/SevereTable.h"
#include "core/settings/SystemConfig.h"
#include "decoders/DecoderHelpers.h"
#include "diagram/DiagramOptionsLoader.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/RecentFiles.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/RisingScrollBar.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "tools/options/DataProcessingTab.h"
#include "tools/options/DatesFontsTab.h"
#include "tools/options/ui/PasswordWindow.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

namespace st = platform::style;

// The window position is kept in twips and used in pixels: Form_Load turns 1500 into 100, and
// Form_Unload turns 100 back into 1500.
constexpr int kTwipsPerPixel = 15;

// The order has to match the tab index constants, since the constructor fetches each page by its
// constant, and also the order of kTabHelp. A doubled ampersand shows as one; a single one would
// mark a shortcut key.
constexpr const char* kTabs[] = {"Display Preferences",  "Algorithm Options", "Parcel Lifting && CAPE",
                                 "System Configuration", "Dates && Fonts",    "Data Processing"};
// The captions of the tabs that the merge utility does not open.
constexpr const char* kMergeTabs[] = {"(display preferences)", "(algorithm options)", "(parcel lifting && cape)",
                                      "(system configuration)", "(dates && fonts)"};

// What the Help and Video buttons open for one tab: a topic number for ShowHelp and a file name
// that is appended to the address of the video page.
struct TabHelp {
    int topic;
    const char* video;
};
// One entry per tab, in the order of kTabs; index 3, the system tab, gives topic 1881.
constexpr TabHelp kTabHelp[] = {{980, "ProgramOptionsDisplayTab.mp4"},  {1000, "ProgramOptionsAlgorithmsTab.mp4"},
                                {1020, "ProgramOptionsCapeTab.mp4"},    {1881, "ProgramOptionsSystemsTab.mp4"},
                                {1940, "ProgramOptionsDatesTab.mp4"},   {1945, "ProgramOptionsDataTab.mp4"}};

// Shown on each activation and after each accepted tab change. The leading 22 spaces indent the
// text in the panel.
const std::string kPrompt = std::string(22, ' ') + "Click 'other' mouse button over options for information.";
// Replaces the prompt on the algorithm and parcel tabs while NoDataChecks is -1.
const std::string kSectionNote =
    "   NOTE: These parameters are solely determined by the settings used at the time which the cross-section's "
    "datafile was created.   Changing these settings now will not alter cross-section datafiles already created, "
    "but will affect future cross-section creations.";

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// An index outside 0 to 5 falls back to the first tab, which also covers the -1 that a tab widget
// reports when it has no current page: the topic is then 980.
int ConfigHelpTopic(int tab) { return kTabHelp[tab >= 0 && tab < 6 ? tab : 0].topic; }
std::string ConfigVideoFile(int tab) { return kTabHelp[tab >= 0 && tab < 6 ? tab : 0].video; }

// Builds the window without any settings; Form_Load fills it. The pages are added empty first, in
// the order of kTabs, so the builders can find them by index and run in any order.
Config::Config() : platform::Form("Config") {
    setWindowTitle("VELT Program Configuration Options");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    for (const char* caption : kTabs) {
        auto* page = new QWidget(SSTab1);
        SSTab1->addTab(page, caption);
    }
    BuildDisplayTab(SSTab1->widget(kDisplayTab));
    BuildAlgorithmTab(SSTab1->widget(kAlgorithmTab));
    BuildSystemTab(SSTab1->widget(kSystemTab));
    BuildDatesTab(SSTab1->widget(kDatesTab));
    BuildDataTab(SSTab1->widget(kDataTab));

    BuildParcelTab(SSTab1->widget(kParcelTab));
    column->addWidget(SSTab1);

    INFO = new QLabel(area);
    INFO->setObjectName("INFO");
    INFO->setWordWrap(true);
    // Without this the panel would not paint the background colour that Info sets in its palette.
    INFO->setAutoFillBackground(true);
    INFO->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    column->addWidget(INFO);
    auto* buttons = new QHBoxLayout();
    Command3[0] = Button("Command3(0)", "Help", area);
    Command3[1] = Button("Command3(1)", "Video", area);
    Command1 = Button("Command1", "OK", area);
    Command2 = Button("Command2", "Cancel", area);
    buttons->addWidget(Command3[0]);
    buttons->addWidget(Command3[1]);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    column->addLayout(buttons);
    setCentralWidget(area);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3[0], &QPushButton::clicked, this, [this] { Command3_Click(0); });
    connect(Command3[1], &QPushButton::clicked, this, [this] { Command3_Click(1); });
    // Connected last. Adding the first page already makes the tab widget report a new current tab,
    // and SSTab1_Click writes to INFO, which does not exist at that point.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int t) { SSTab1_Click(t); });
    // Lets Form_KeyDown see F9 and Esc while a control has the focus.
    SetKeyPreview(true);
}

// Prepares one showing of the window. The snapshot has to come before the filling and Loading has
// to be set before it; Loading stays set until Form_Activate, so nothing done here counts as an
// edit.
void Config::Form_Load() {
    LogCheck("Config:Form_Load:100");
    WHATFORM("Config");
    ConfigWindowState& w = ConfigWin;
    // Words.MSG brings a word from the caller and is read before it is cleared. "RDXscans" opens
    // the window with OK disabled, "Sounding" is remembered in FromSounding.
    if (Words.MSG == "RDXscans") Command1->setEnabled(false);
    if (Words.MSG == "Sounding") w.FromSounding = -1;
    Words.MSG.clear();
    w.Loading = -1;
    move(Sys.ConfigLeft / kTwipsPerPixel, Sys.ConfigTop / kTwipsPerPixel);
    LogCheck("Config:Form_Load:300");
    // Taken before LoadOptions because filling can itself write a setting: the handler of VScroll1
    // stores the value of the bar even while Loading is set. Cancel restores from this copy, and
    // OK reads the configuration number and the default diagram at opening from it.
    snapshot_ = SnapshotOptions();
    // State 0 marks a window not yet filled. A 1 left here would make LoadOptions return without
    // doing anything.
    w.FillState = 0;
    LoadOptions();
    w.Changed = 0;
    // LoadOptions clears Changed and SystemChanged but not this flag, so it is reset here.
    w.TablesChanged = 0;
    LogCheck("Config:Form_Load:500");
    INFO->clear();
    // Handed to StartDisplayWords by OK, because Sys.AutoType may have been edited by then.
    w.AutoTypeAtOpen = Sys.AutoType;
    // DataCheck_Click compares with this value, so switching the adjustment off and on again ends
    // without the reload notice.
    gsdAtOpen_ = Pgm.GSDDataAdjust;
    // Without the right to write the settings folders nothing is stored, and the tab says so.
    Label40->setVisible(Paths.SettingsWritable == 0);
    // RefreshRecentLists needs the old values to tell a list that was just switched on from one
    // that was on all along.
    recentAtOpen_[0] = Pgm.RecentFilesMain;
    recentAtOpen_[1] = Pgm.RecentFilesSection;
    recentAtOpen_[2] = Pgm.RecentFilesLidar;
    // The fine font adjustment belongs to the window that draws the diagram elsewhere.
    if (Display.DiagramElsewhere) {
        // The disabled check box is also the signal for later: its toggled handler and
        // FillDatesTab both ask whether it is enabled before they enable Text24 and Label45.
        SSCheck16->setEnabled(false);
        Text24->setEnabled(false);
        Label45->setEnabled(false);
    }
    // A stored position above the top edge would hide the title bar, so the window is moved down
    // to y = 1; the horizontal position is kept.
    if (y() < 0) move(x(), 1);
    // Both one-time steps of Form_Activate are armed again for this showing.
    activated_ = false;
    refused_ = false;
    LogCheck("Config:Form_Load:999");
}

// Runs each time the window becomes active, also when a message box over it closes. Choosing the
// first tab and refusing access are therefore guarded by activated_ and refused_, while the prompt
// and the end of loading are repeated.
void Config::Form_Activate() {
    LogCheck("Config:Form_Activate:100");
    ConfigWindowState& w = ConfigWin;
    ShowPrompt();
    if (!activated_) {
        activated_ = true;
        if (Modes.MergeMode) {
            // Inside the merge utility only the Data Processing tab opens.
            FileCmd.ConfigTab = kDataTab;
            // Makes SSTab1_Click return at once, so the tab changes below do not bring up the
            // message about using the main program. It is cleared as soon as the tab is set,
            // otherwise later clicks would go unchecked.
            Words.MSG = "TitleSet";
            for (int t = 0; t < kDataTab; ++t) SSTab1->setTabText(t, kMergeTabs[t]);
        }
        // Another tab is shown and painted first, so that selecting the wanted one is a real
        // change and draws it afresh. A wanted tab 2 goes by way of 3; tab 0 goes by way of the
        // dates tab, and tab 5 by way of the display tab.
        int k = FileCmd.ConfigTab + 1;
        if (k == 1) k = kDatesTab;
        if (k >= 6) k = kDisplayTab;
        SSTab1->setCurrentIndex(k);
        repaint();
        // A number outside 0 to 5 opens the display tab.
        SSTab1->setCurrentIndex(FileCmd.ConfigTab >= 0 && FileCmd.ConfigTab < 6 ? FileCmd.ConfigTab : kDisplayTab);
        repaint();
        if (Modes.MergeMode) Words.MSG.clear();
    }
    // From here on the handlers take changes as the user's. It comes after the tab is chosen and
    // is repeated harmlessly on later activations.
    w.Loading = 0;
    LogCheck("Config:Form_Activate:500");
    // Access is refused when the options are protected and a password is also set; protection
    // without a password has no effect here.
    if (!refused_ && PathSys.ProtectProgramOptions && StartPassword.PasswordSet) {
        // Once: the window becomes active again when the message closes.
        refused_ = true;
        platform::CurrentServices().Beep();
        platform::CurrentPrompts().MsgBox(
            platform::MessageBoxRequest{"See your VELT Program manager for assistance.", st::Exclamation,
                                        "Restricted access", "help", 3});
        // Closed without storing anything, once the activation is over.
        QTimer::singleShot(0, this, [this] { Unload(platform::unloadmode::FormCode); });
    }
    LogCheck("Config:Form_Activate:999");
}

// Changes the text alone and keeps the panel's present colours, unlike Info.
void Config::ShowPrompt() {
    INFO->setText(platform::ToQString(kPrompt));
}

// White text on dark red for a note and on grey otherwise. Both colours are set on each call, so a
// note does not leave its red behind for the next text.
void Config::Info(const std::string& text, bool note) {
    QPalette p = INFO->palette();
    p.setColor(QPalette::Window, note ? QColor(128, 0, 0) : QColor(128, 128, 128));
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
    INFO->setPalette(p);
    INFO->setText(platform::ToQString(text));
}

// Copies all settings into the controls, at opening and again whenever settings change in bulk.
// FillState is 1 during the first filling, so a nested call returns at once, and 2 afterwards.
// Both change flags are cleared at the end, so a caller that has made an edit must set them after
// this call.
void Config::LoadOptions() {
    ConfigWindowState& w = ConfigWin;
    if (w.FillState == 1) return;
    if (w.FillState == 0) w.FillState = 1;
    LogCheck("Config:LoadOptions:500");
    // Loading is already 0 when the tabs are refilled later, and the scroll bar reports values set
    // from code too. This flag keeps its handler from marking such a refill as an edit.
    filling_ = true;
    FillParcelControls();
    FillSystemTab();
    FillDisplayTab();
    FillAlgorithmTab();
    FillDatesTab();
    FillDataTab();
    filling_ = false;
    ShowUnitLabels();
    LogCheck("Config:LoadOptions:501");
    w.Changed = 0;
    w.SystemChanged = 0;
    w.FillState = 2;
}

// Common path for a choice that affects other controls: apply it, refill, then explain it. The
// help comes last so that the refill cannot replace it. Captions double the ampersand, which the
// panel would show literally, so it is halved here.
void Config::Choose(const std::function<void()>& choice, const std::string& help) {
    if (ConfigWin.Loading) return;
    choice();
    Refill();
    if (!help.empty()) INFO->setText(platform::ToQString(help).replace("&&", "&"));
}

// Watches focus, keys and mouse presses for the whole window and consumes none of them: whatever
// is done here, the event goes on to the base class.
bool Config::eventFilter(QObject* watched, QEvent* e) {
    // The form watches every event of the program: only its own controls count here.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return platform::Form::eventFilter(watched, e);
    auto* box = qobject_cast<QLineEdit*>(watched);
    // This property answers to the focus arriving, by keyboard as well as by mouse; the "help"
    // property further down answers to a mouse press.
    if (e->type() == QEvent::FocusIn && widget->property("focusHelp").isValid())
        INFO->setText(widget->property("focusHelp").toString());
    if (box && e->type() == QEvent::FocusIn) {
        // Delayed until the current event is over, because the mouse press that brought the focus
        // would otherwise place the cursor and undo the selection. With the box as context, the
        // call is dropped if the box is destroyed first.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        if (box == Text26 || box == Text31 || box == Text32) INFO->setText(" Enter integer values only.");
        if (box == Text12 || box == Text21)
            INFO->setText("  Default is 0.  Range is 0 to 3.0   Printer fonts may vary slightly from screen fonts.");
    }
    if (box && e->type() == QEvent::KeyPress) {
        // Some boxes have a rule to run on Enter or Tab. The key is not swallowed, so Tab still
        // moves the focus and the check on leaving follows.
        const int key = static_cast<QKeyEvent*>(e)->key();
        auto rule = enterOrTab_.find(box);
        if (rule != enterOrTab_.end() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab))
            rule->second();
    }
    if (box && e->type() == QEvent::FocusOut) {
        // Leaving the box for another control checks it; the window losing the activation does not.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // A message box that opens takes the activation away from the window. Checking the box on
        // that event could bring up a second message on top of the first.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
            // A check registered for the box comes first, then the three font boxes, then
            // DataBox_Validate for the rest. That last method changes nothing for a box it does
            // not know, so boxes such as the folder paths may end up there.
            if (auto check = leaving_.find(box); check != leaving_.end())
                check->second();
            else if (box == Text24 || box == Text12 || box == Text21)
                DatesBox_Validate(box);
            else
                DataBox_Validate(box);
        }
    }
    if (e->type() == QEvent::MouseButtonPress) {
        // A control without the property leaves the panel as it is, while one with an empty text
        // clears it. The button is not looked at, so either one shows the help.
        const QVariant help = watched->property("help");
        if (help.isValid()) INFO->setText(help.toString());
    }
    return platform::Form::eventFilter(watched, e);
}

// Builds the date, font, printer and time offset groups. The text boxes get no signal of their own
// here; eventFilter sends them to DatesBox_Validate when the focus leaves.
void Config::BuildDatesTab(QWidget* page) {
    auto* rows = new QGridLayout(page);
    auto option = [](const char* name, const char* caption, const char* help, QWidget* parent, QLayout* into) {
        auto* b = new QRadioButton(caption, parent);
        b->setObjectName(name);
        // Without a help text the property stays unset, so a press on the button does not clear
        // the panel.
        if (*help) b->setProperty("help", platform::ToQString(help));
        into->addWidget(b);
        return b;
    };
    auto box = [](const char* name, QWidget* parent) {
        auto* t = new QLineEdit(parent);
        t->setObjectName(name);
        t->setMaximumWidth(60);
        return t;
    };
    const std::string reload = "      Reload sounding data to affect changes.";
    // The three examples write the same moment in the three formats: 06Z on 25 November 2012 is
    // 12112506 with a two-digit year and 2012112506 with four.
    static const std::string dtgHelp[3] = {
        "   The Date/Time format is used for sounding title displays and export functions.  Example:  06Z 25 NOV 2012" +
            reload,
        "   The Date/Time format is used for sounding title displays and export functions.  Example:  12112506" + reload,
        "   The Date/Time format is used for sounding title displays and export functions.  Example:  2012112506" +
            reload};
    auto* dtg = new QGroupBox("Date/Time format", page);
    auto* dtgRows = new QVBoxLayout(dtg);
    SSOption10 = option("SSOption10", " HHz DD MMM YYYY", dtgHelp[0].c_str(), dtg, dtgRows);
    SSOption11 = option("SSOption11", " YYMMDDHH", dtgHelp[1].c_str(), dtg, dtgRows);
    SSOption12 = option("SSOption12", " YYYYMMDDHH", dtgHelp[2].c_str(), dtg, dtgRows);
    // The stored format number counts from 1. Each handler captures its own copy, so the three
    // buttons store 1, 2 and 3 although n goes on counting.
    int16_t n = 1;
    for (QRadioButton* b : {SSOption10, SSOption11, SSOption12}) {
        connect(b, &QRadioButton::clicked, this, [n] {
            if (ConfigWin.Loading) return;
            Pgm.DTGformat = n;
            ConfigWin.Changed = -1;
        });
        ++n;
    }

    auto* fonts = new QGroupBox("Program Font Adjustments", page);
    auto* fontRows = new QGridLayout(fonts);
    // These are the words that get stored; the captions below are for display. The array is static
    // so that the click handlers can still read it after this method has returned. FillDatesTab
    // holds the same list, and the order has to agree.
    static constexpr const char* kClasses[] = {"Huge", "Large", "Medium", "Small", "Tiny"};
    constexpr const char* kCaptions[] = {" Huge", " Large (default)", " Medium", " Small", " Tiny"};
    auto* classes = new QVBoxLayout();
    for (int i = 0; i < 5; ++i) {
        SSOption20[i] = option(("SSOption20(" + std::to_string(i) + ")").c_str(), kCaptions[i], "", fonts, classes);
        SSOption20[i]->setProperty("focusHelp", "  Change font size for all screen text.");
        connect(SSOption20[i], &QRadioButton::clicked, this, [this, i] {
            if (ConfigWin.Loading) return;
            Pgm.FontSize_s = kClasses[i];
            // A font class lets the ratio follow the screen again.
            Pgm.FontAdjustAuto = -1;
            // Unchecking from code emits toggled but not clicked, so FontAdjustAuto is not written
            // a second time. The next two lines cover the case where the box was already unchecked
            // and no signal comes.
            SSCheck16->setChecked(false);
            Text24->setEnabled(false);
            Label45->setEnabled(false);
            ConfigWin.Changed = -1;
        });
    }
    fontRows->addLayout(classes, 0, 0, 3, 1);
    SSCheck16 = new QCheckBox(" Enable fine font adjustments", fonts);
    SSCheck16->setObjectName("SSCheck16");
    SSCheck16->setProperty("help", "  Make fine adjustments to the font size.");
    Text24 = box("Text24", fonts);
    Text24->setProperty("help", "  Changes the FONT size for all program displays.");
    Label45 = new QLabel("Adjustment ratio range = 0.5 to 2.0", fonts);
    Label45->setObjectName("Label45");
    Label45->setProperty("help", "  Changes the FONT size for all program displays.");
    fontRows->addWidget(SSCheck16, 0, 1, 1, 2);
    fontRows->addWidget(Text24, 1, 1);
    fontRows->addWidget(Label45, 1, 2);
    // Two signals share the work: toggled also follows changes made by code and keeps the ratio
    // box in step, while clicked below comes from the user alone and writes the setting.
    connect(SSCheck16, &QCheckBox::toggled, this, [this](bool on) {
        Text24->setEnabled(on && SSCheck16->isEnabled());
        Label45->setEnabled(on && SSCheck16->isEnabled());
    });
    connect(SSCheck16, &QCheckBox::clicked, this, [](bool on) {
        if (ConfigWin.Loading) return;
        // The sense is reversed: a checked box means fine adjustment by hand, so automatic is 0,
        // and an unchecked one means automatic, -1.
        Pgm.FontAdjustAuto = on ? 0 : -1;
        ConfigWin.Changed = -1;
    });

    const char* pointsHelp = "  Default is 0.  Range is 0 to 3.0   Printer fonts may vary slightly from screen fonts.";
    auto* printer = new QGroupBox("Printer Font Adjustments", page);
    auto* printerRows = new QGridLayout(printer);
    Text12 = box("Text12", printer);
    Text21 = box("Text21", printer);
    int row = 0;
    for (auto [t, text] : {std::pair{Text12, "points to sounding diagram labels (pressure, temperature &&  height scale)"},
                           std::pair{Text21, "points to hodograph diagram labels (winds, vectors &&  height scale)"}}) {
        auto* add = new QLabel("Add", printer);
        auto* what = new QLabel(QString::fromUtf8(text).replace("&&", "&"), printer);
        for (QLabel* l : {add, what}) l->setProperty("help", pointsHelp);
        // A press over the box itself empties the panel.
        t->setProperty("help", "");
        printerRows->addWidget(add, row, 0);
        printerRows->addWidget(t, row, 1);
        printerRows->addWidget(what, row, 2);
        ++row;
    }
    printerRows->addWidget(new QLabel("Larger fonts are typically used for print media and presentation purposes.", printer),
                           row, 0, 1, 3);

    auto* utc = new QGroupBox("UTC (Zulu) Time Offset", page);
    auto* utcRows = new QGridLayout(utc);
    // 12 at the top: the up arrow raises the offset.
    VScroll1 = new platform::RisingScrollBar(utc);
    VScroll1->setObjectName("VScroll1");
    // The bar confines values to this range. A stored offset of 14 would be shown as 12, and the
    // handler below then writes 12 into the setting.
    VScroll1->setRange(-12, 12);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    UtcValue = new QLabel(utc);
    UtcValue->setObjectName("UtcValue");
    SSCheck26 = new QCheckBox(" Automatically convert Local times to UTC (Universal or Zulu) time.", utc);
    SSCheck26->setObjectName("SSCheck26");
    SSCheck26->setProperty("help", "   Uses the UTC (Zulu) Time Offset value for the conversion.");
    utcRows->addWidget(VScroll1, 0, 0, 2, 1);
    utcRows->addWidget(UtcValue, 0, 1);
    utcRows->addWidget(new QLabel("Hours", utc), 0, 2);
    utcRows->addWidget(SSCheck26, 1, 1, 1, 2);
    // Fires for values set by code as well as by the user. Setting and label are therefore updated
    // in both cases, and the test after them keeps a refill from being marked as an edit or
    // replacing the text in the panel.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Pgm.UTCoffset = static_cast<int16_t>(v);
        UtcValue->setText(platform::ToQString(UtcOffsetLabel(Pgm.UTCoffset)));
        if (filling_ || ConfigWin.Loading) return;
        ConfigWin.Changed = -1;
        INFO->setText(platform::ToQString(
            "   UTC = Coordinated Universal Time; also known as Zulu (or Z) time.  The Offset value is needed to "
            "determine LOCAL Time, such as for Fog prediction.\r   Use positive values in the Eastern Hemisphere and "
            "negative values in the Western Hemisphere."));
    });
    connect(SSCheck26, &QCheckBox::clicked, this, [](bool on) {
        if (ConfigWin.Loading) return;
        Pgm.LocalTimeOption = on ? -1 : 0;
        ConfigWin.Changed = -1;
    });

    rows->addWidget(dtg, 0, 0);
    rows->addWidget(utc, 0, 1);
    rows->addWidget(fonts, 1, 0, 1, 2);
    rows->addWidget(printer, 2, 0, 1, 2);
    rows->setRowStretch(3, 1);
}

// Sets the controls from Pgm. States that depend on others are set outright, because Qt emits no
// signal when a control already has the value it is given.
void Config::FillDatesTab() {
    const ProgramPreferences& p = Pgm;
    QRadioButton* dtg[] = {SSOption10, SSOption11, SSOption12};
    // No option for another number.
    for (QRadioButton* b : dtg) b->setAutoExclusive(false);
    // Formats count from 1, so 3 checks the third button and a number outside 1 to 3 clears all of
    // them. Exclusivity is lifted for this, since an exclusive group refuses to uncheck its last
    // checked button.
    for (int i = 0; i < 3; ++i) dtg[i]->setChecked(p.DTGformat == i + 1);
    for (QRadioButton* b : dtg) b->setAutoExclusive(true);
    VScroll1->setValue(p.UTCoffset);
    // Written directly because setValue stays silent when the bar already stands at this value, as
    // with an offset of 0 in a new window.
    UtcValue->setText(platform::ToQString(UtcOffsetLabel(p.UTCoffset)));
    SSCheck26->setChecked(p.LocalTimeOption != 0);
    constexpr const char* kClasses[] = {"Huge", "Large", "Medium", "Small", "Tiny"};
    // Index 1, Large, remains chosen when the stored word matches none of the five.
    int chosen = 1;
    for (int i = 0; i < 5; ++i)
        if (p.FontSize_s == kClasses[i]) chosen = i;
    SSOption20[chosen]->setChecked(true);
    SSCheck16->setChecked(p.FontAdjustAuto != -1);
    // The number text is trimmed because Str, as in Visual Basic, puts a space in front of a
    // number that is not negative.
    Text12->setText(platform::ToQString(vb::Trim(vb::Str(p.FontAdjust))));
    Text21->setText(platform::ToQString(vb::Trim(vb::Str(p.FontAdjustHodo))));
    Text24->setText(platform::ToQString(vb::Trim(vb::Str(p.FontAdjustRatio))));
    // A check box disabled by Form_Load keeps the ratio box disabled, whatever the setting says.
    const bool fine = p.FontAdjustAuto == 0 && SSCheck16->isEnabled();
    Text24->setEnabled(fine);
    Label45->setEnabled(fine);
}

// Checks a font box that the focus is leaving and stores its value. The preferences are copied
// first and compared at the end, so leaving a box with its old value does not count as a change.
bool Config::DatesBox_Validate(QLineEdit* box) {
    ProgramPreferences& p = Pgm;
    const ProgramPreferences before = p;
    const std::string text = platform::FromQString(box->text());
    if (box == Text24) {
        if (const auto refusal = FontRatioProblem(text)) {
            platform::CurrentPrompts().MsgBox(refusal->text, 0, refusal->title);
            // The refused text stays in the box and the old ratio stays in force. The focus is
            // sent back through the event queue because it is still on its way to the next
            // control; set at once, it could be lost to that move.
            QMetaObject::invokeMethod(box, [box] { box->setFocus(); }, Qt::QueuedConnection);
            return false;
        }
        p.FontAdjustRatio = static_cast<float>(vb::Val(text));
        // The ratio in use changes together with the stored one, before OK is pressed.
        Screen.FontRatio = p.FontAdjustRatio;
    } else {
        // The two printer boxes are not refused. PrinterPoints turns the text into a number, and
        // that number is written back so that the box shows what was stored.
        float& points = box == Text12 ? p.FontAdjust : p.FontAdjustHodo;
        points = PrinterPoints(text);
        box->setText(platform::ToQString(vb::Trim(vb::Str(points))));
    }
    if (!(p == before)) ConfigWin.Changed = -1;
    return true;
}

// Builds the groups for the data formats. The check boxes share one click handler, and the text
// boxes are read by DataBox_Validate when the focus leaves them.
void Config::BuildDataTab(QWidget* page) {
    auto* rows = new QVBoxLayout(page);
    auto check = [this](const char* name, const char* caption, const char* tip, const char* help, QWidget* parent) {
        auto* b = new QCheckBox(platform::ToQString(caption), parent);
        b->setObjectName(name);
        if (*tip) b->setToolTip(tip);
        b->setProperty("help", platform::ToQString(help));
        // The box passes itself along, and DataCheck_Click finds the matching setting by comparing
        // pointers. A new check box needs a branch there and a line in FillDataTab.
        connect(b, &QCheckBox::clicked, this, [this, b] { DataCheck_Click(b); });
        return b;
    };
    auto text = [](const char* name, const char* tip, QWidget* parent) {
        auto* t = new QLineEdit(parent);
        t->setObjectName(name);
        if (*tip) t->setToolTip(tip);
        t->setMaximumWidth(80);
        return t;
    };
    auto frame = [page, rows](const char* caption) {
        auto* g = new QGroupBox(caption, page);
        rows->addWidget(g);
        return g;
    };

    QGroupBox* gsd = frame("NOAA GSD Data");
    auto* gsdRows = new QVBoxLayout(gsd);
    SSCheck19_0 = check("SSCheck19(0)",
                        " Automatically adjust surface data (first data level) to match station elevation.  Does not "
                        "apply to GSD formatted ACARS.",
                        "Includes GSF, NAM, Bak and Op data",
                        " Uncheck this option to process and display all sounding data -- even data below the station "
                        "elevation.",
                        gsd);
    gsdRows->addWidget(SSCheck19_0);

    QGroupBox* rdx = frame("Radiometrics (RDX) Data");
    auto* rdxRows = new QGridLayout(rdx);
    SSCheck3 = check("SSCheck3",
                     " Override RDX elevation for files containing GPS elevation data.              Enter station "
                     "elevation (meters):",
                     "Uncheck this box to use GPS Elevation data.",
                     " RDX GPS Elevation data can be found in the LINE 30 information.", rdx);
    Text26 = text("Text26", "", rdx);
    SSCheck20 = check("SSCheck20",
                      " Pre-select a scan mode for RDX files containing multiple scan modes.      Enter desired scan "
                      "mode:",
                      "",
                      " WARNING: If the desired scan mode is not available in the RDX file, then an error message will "
                      "appear.   However, if the RDX data file only contains one scan mode, then that mode will be "
                      "processed, regardless of the scan mode entered at right.",
                      rdx);
    Text27 = text("Text27", "Input is not case-sensitive", rdx);
    SSCheck22 = check("SSCheck22",
                      " Elevation value for older RDX soundings with no GPS elevation data.      Enter station "
                      "elevation (meters):",
                      "Uncheck this box to be prompted for elevation data.",
                      " Warning: use of this option can cause unexpected results for RDX data from different station "
                      "elevations.",
                      rdx);
    Text31 = text("Text31", "", rdx);
    rdxRows->addWidget(SSCheck3, 0, 0);
    rdxRows->addWidget(Text26, 0, 1);
    rdxRows->addWidget(SSCheck20, 1, 0);
    rdxRows->addWidget(Text27, 1, 1);
    rdxRows->addWidget(SSCheck22, 2, 0);
    rdxRows->addWidget(Text31, 2, 1);

    QGroupBox* sodar = frame("Sodar/Lidar/Radar Temperature && Wind Data");
    auto* sodarRows = new QGridLayout(sodar);
    SSCheck14[0] = check("SSCheck14(0)", " If surface temperature is missing, isothermally extrapolate surface data.",
                         "The ON option is recommended",
                         " The surface temperature will be the same as the first temperature found on the input "
                         "sounding file.  The surface pressure is extrapolated.",
                         sodar);
    SSCheck14[1] = check("SSCheck14(1)", " Interpolate wind data for levels with missing values.",
                         "The OFF option is recommended",
                         " WARNING ... This option will interpolate missing wind data, which may not exactly represent "
                         "actual winds.  This is currently only active for DeTect radar wind data.",
                         sodar);
    // Has no caption because a check box does not wrap its text; the long explanation stands in
    // the wrapping label beside it.
    SSCheck14[2] = check("SSCheck14(2)", "", "The ON option is recommended",
                         " Activate this option to add missing surface wind.", sodar);
    const char* percentHelp =
        " Default value is 50%.  If the sounding data contains vertical winds (W), then the surface vertical wind "
        "component will always be set to 0 (zero).";
    auto* windLabel = new QLabel(
        "If the surface wind is missing, add a surface wind using the following percentage reduction from the "
        "sounding's lowest measured wind speed.  Wind direction is the same.   Enter values from 0 to 100%.",
        sodar);
    windLabel->setWordWrap(true);
    Text30 = text("Text30", "", sodar);
    auto* percent = new QLabel("%", sodar);
    // The label, the box and the percent sign form one entry, so a press on any of them shows the
    // same help.
    for (QWidget* w : {static_cast<QWidget*>(windLabel), static_cast<QWidget*>(Text30), static_cast<QWidget*>(percent)}) {
        w->setProperty("help", platform::ToQString(percentHelp));
    }
    sodarRows->addWidget(SSCheck14[0], 0, 0, 1, 4);
    sodarRows->addWidget(SSCheck14[1], 1, 0, 1, 4);
    sodarRows->addWidget(SSCheck14[2], 2, 0);
    sodarRows->addWidget(windLabel, 2, 1);
    sodarRows->addWidget(Text30, 2, 2);
    sodarRows->addWidget(percent, 2, 3);

    QGroupBox* meisei = frame("Meisei Data");
    auto* meiseiRows = new QGridLayout(meisei);
    SSCheck23[0] = check("SSCheck23(0)",
                         " Enter elevation value for soundings with no elevation header data.        Enter station "
                         "elevation (meters):",
                         "", " If not checked, the first data level found will be set as the surface level.", meisei);
    Text32 = text("Text32", "", meisei);
    SSCheck23[1] = check("SSCheck23(1)", " Extrapolate surface data if surface values do not exist.", "",
                         " Includes pressure, temperatures, and wind data.", meisei);
    meiseiRows->addWidget(SSCheck23[0], 0, 0);
    meiseiRows->addWidget(Text32, 0, 1);
    meiseiRows->addWidget(SSCheck23[1], 1, 0, 1, 2);
    rows->addStretch();
}

// Shows the data settings and applies the dependencies between them. setChecked does not emit
// clicked, so DataCheck_Click does not run here and its rules are repeated below.
void Config::FillDataTab() {
    const ProgramPreferences& p = Pgm;
    auto on = [](int16_t v) { return v != 0; };
    SSCheck19_0->setChecked(on(p.GSDDataAdjust));
    SSCheck3->setChecked(on(p.RDXElevFlag));
    SSCheck20->setChecked(on(p.RDXPreselectScanFlag));
    SSCheck22->setChecked(on(p.RDXOption));
    SSCheck14[0]->setChecked(on(p.LidarOption));
    SSCheck14[1]->setChecked(on(p.RadarOption));
    SSCheck14[2]->setChecked(on(p.SodarOption));
    SSCheck23[0]->setChecked(on(p.SpecialOption1));
    SSCheck23[1]->setChecked(on(p.SpecialOption2));
    Text31->setText(QString::number(p.RDXValue));
    Text26->setText(QString::number(p.RDXElevM));
    Text32->setText(QString::number(p.SpecialDataValue));
    Text27->setText(platform::ToQString(p.RDXPreselectScanmode_s));
    Text30->setText(QString::number(p.SurfaceWindPct));
    // An elevation or scan mode box is shown only while its option is on; the extrapolation check
    // box and the wind percentage are greyed out instead. DataCheck_Click holds the same rules,
    // and both places must change together.
    Text31->setVisible(on(p.RDXOption));
    Text26->setVisible(on(p.RDXElevFlag));
    Text27->setVisible(on(p.RDXPreselectScanFlag));
    Text32->setVisible(on(p.SpecialOption1));
    SSCheck23[1]->setEnabled(on(p.SpecialOption1));
    Text30->setEnabled(on(p.SodarOption));
}

// Stores the state of the clicked box as -1 or 0 in the setting that belongs to it, then brings
// the dependent controls up to date.
void Config::DataCheck_Click(QCheckBox* box) {
    if (ConfigWin.Loading) return;
    ProgramPreferences& p = Pgm;
    const int16_t v = box->isChecked() ? -1 : 0;
    if (box == SSCheck19_0) p.GSDDataAdjust = v;
    else if (box == SSCheck3) p.RDXElevFlag = v;
    else if (box == SSCheck20) p.RDXPreselectScanFlag = v;
    else if (box == SSCheck22) p.RDXOption = v;
    else if (box == SSCheck14[0]) p.LidarOption = v;
    else if (box == SSCheck14[1]) p.RadarOption = v;
    else if (box == SSCheck14[2]) p.SodarOption = v;
    else if (box == SSCheck23[0]) p.SpecialOption1 = v;
    else if (box == SSCheck23[1]) p.SpecialOption2 = v;
    ConfigWin.Changed = -1;
    // All dependent controls are refreshed whichever box was clicked; for those not concerned this
    // changes nothing.
    Text26->setVisible(p.RDXElevFlag != 0);
    Text27->setVisible(p.RDXPreselectScanFlag != 0);
    Text31->setVisible(p.RDXOption != 0);
    Text32->setVisible(p.SpecialOption1 != 0);
    SSCheck23[1]->setEnabled(p.SpecialOption1 != 0);
    Text30->setEnabled(p.SodarOption != 0);
    // A sounding already loaded keeps what it was decoded with.
    if (box == SSCheck19_0 && !Snd.VELTNAME.empty() && p.GSDDataAdjust != gsdAtOpen_)
        platform::CurrentPrompts().MsgBox(
            "The original sounding data file must be manually reloaded for these automatic adjustments to take "
            "affect.",
            st::Information, "Notice");
}

// Checks and stores a data box as the focus leaves it. A box that matches no branch alters no
// setting and still returns true, which eventFilter relies on.
bool Config::DataBox_Validate(QLineEdit* box) {
    ProgramPreferences& p = Pgm;
    const ProgramPreferences before = p;
    const std::string text = platform::FromQString(box->text());
    // The percentage is written back after conversion, so the box shows the number that was stored
    // and not the text typed.
    if (box == Text30) {
        p.SurfaceWindPct = SurfaceWindReduction(text);
        box->setText(QString::number(p.SurfaceWindPct));
    } else if (box == Text27) {
        // The scan mode is taken as typed, with no check at this point.
        p.RDXPreselectScanmode_s = text;
    } else if (box == Text26 || box == Text31 || box == Text32) {
        // A refused elevation leaves the setting unchanged and the text in the box. The focus
        // returns through the event queue, once its present move has ended.
        if (const auto refusal = ElevationBoxProblem(text)) {
            platform::CurrentPrompts().MsgBox(refusal->text, 0, refusal->title);
            QMetaObject::invokeMethod(box, [box] { box->setFocus(); }, Qt::QueuedConnection);
            return false;
        }
        (box == Text26 ? p.RDXElevM : box == Text31 ? p.RDXValue : p.SpecialDataValue) = ElevationBoxValue(text);
    }
    // Leaving a box without a new value is no change (OK in the merge utility then writes nothing).
    if (!(p == before)) ConfigWin.Changed = -1;
    return true;
}

void Config::SSTab1_Click(int tab) {
    // Form_Activate sets this word while it switches tabs itself.
    if (Words.MSG == "TitleSet") return;
    if (Modes.MergeMode && tab != kDataTab) {
        // Setting the index calls this method again with the data tab. That inner call passes the
        // test and shows the prompt, and the message follows with the right tab already in view.
        SSTab1->setCurrentIndex(kDataTab);
        platform::CurrentPrompts().MsgBox(
            "Use the main VELT Program to access the other Program Configuration Options.", st::Information,
            "Configuration Notice");
        return;
    }
    Info(kPrompt);
    ConfigWin.LastTab = tab;
    // Comes after the ordinary prompt and replaces it, in the colours of a note.
    if ((tab == kAlgorithmTab || tab == kParcelTab) && Modes.NoDataChecks == -1) Info(kSectionNote, true);
}

// OK works in stages: checks that may keep the window open, storing to the files, rereading if
// system settings changed, then closing. The order of storing and rereading must stay, since the
// rereads fetch from the files what the edits left there.
void Config::Command1_Click() {
    ConfigWindowState& w = ConfigWin;
    // The merge utility stores its own copy alone, and only after an edit. It leaves before the
    // mixing height and folder checks, whose tabs it does not open.
    if (Modes.MergeMode) {
        if (w.Changed) SaveProgramMerge();
        Unload(platform::unloadmode::FormCode);
        return;
    }
    const ProgramPreferences& p = Pgm;
    // At least one of the four methods has to be on. Going to the display tab and back paints the
    // algorithm tab afresh, so the user sees the choices behind the message.
    if (!p.PBLHolzworth && !p.PBLHeffter && !p.PBLStull && !p.PBLQ) {
        SSTab1->setCurrentIndex(kDisplayTab);
        repaint();
        SSTab1->setCurrentIndex(kAlgorithmTab);
        repaint();
        platform::CurrentPrompts().MsgBox(
            "One or all PBL methods must be selected before continuing.  If all are selected, then the result will "
            "be averaged.",
            st::Exclamation, "Mixing Height (PBL) selection problem ...");
        return;
    }
    // The hourglass while the settings are checked, stored and read back. It goes again when the
    // window closes or stays open: not every window that opens this one puts it back.
    const platform::BusyPointer busy;
    // Remembered as the tab for the next opening, and read back by the section window's menu
    // entry. Cancel does not come here, so it leaves the number alone.
    FileCmd.ConfigTab = static_cast<int16_t>(SSTab1->currentIndex());
    w.UserConfigMode_s = SSCheck11->isChecked() ? "Separate" : "Same";
    // The choice applies to all users and is therefore written only where ServerPC is -1, and only
    // if it differs from the mode at opening.
    if (w.UserConfigMode_s != w.UserConfigModeAtOpen_s && Paths.ServerPC == -1) {
        try {
            vb::WriteFileAtomic(Paths.DriveP + std::string(kAllUsersChoiceFile), "\"" + w.UserConfigMode_s + "\"\r\n");
            // Updated only after a successful write. After a failure the two still differ, so the
            // next OK tries again; the failure does not stop the rest of the storing.
            w.UserConfigModeAtOpen_s = w.UserConfigMode_s;
        } catch (const vb::RuntimeError&) {
            platform::CurrentPrompts().MsgBox("VELT was not able to write " + Paths.DriveP +
                                                  std::string(kAllUsersChoiceFile) + ".",
                                              st::Exclamation, "Configuration notice");
        }
    }
    // Folders set by hand for a shared configuration must both be filled in. Nothing but the user
    // mode has been written to a file by this method so far, and the window stays open.
    if (w.UserConfigMode_s == "Same" && PathSys.WorkingFlag == -1 && (Text25[0]->text().isEmpty() || Text25[1]->text().isEmpty())) {
        platform::CurrentPrompts().MsgBox("Both the Configuration and Working files folders must be specified.",
                                          st::Information, "Missing folder data");
        return;
    }
    // The screen font ratio follows the maximised main window again when it is automatic.
    if (Pgm.FontAdjustAuto == -1 && Modes.SectionSounding == 0 && MainWin.LastWindowState == 2 &&
        Hodo.HodoType_s != "Hodogram" && MainView.ResolutionFind) {
        // Fitting the font ratio is a convenience, so a failure in it must not prevent the
        // settings from being stored.
        try {
            MainView.ResolutionFind();
        } catch (const std::exception&) {
        }
    }
    // After a switch of the configuration its hodograph and severe-table settings are read, so
    // that the storing below writes that configuration's own values back.
    const bool switched = Paths.CFGnum_s != snapshot_.CFGnum_s;
    if (switched) {
        GetHodo("");
        GetTable();
    }
    if (w.TablesChanged) {
        // The saturation vapour pressure changed: the lookup tables and the curves drawn from them.
        MakeSATFile();
        MakeWETFile();
        Curves();
    }
    // The rereads below may replace these folders, so the ones in use are held here and put back
    // at the end.
    const std::string driveD = Paths.DriveD, driveX = Paths.DriveX, driveV = Sys.LidarDataFolder;
    // The edited mode takes effect only now, with OK.
    Pgm.LPLmodeInUse = Pgm.LPLmode;
    // Receives the diagram and type from the opening, because the current settings already hold
    // the edits.
    StartDisplayWords(snapshot_.pgm.DefaultDiagram_s, ConfigWin.AutoTypeAtOpen);
    ReverseColors();
    // These saves run before the rereads of the SystemChanged block; in the other order, the edits
    // in memory would be overwritten by the old contents of the files.
    SaveSystem();
    SetFonts(false);
    SaveProgram();
    // The merge utility reads its copy of the shared options.
    SaveProgramMerge();
    SaveHodo("");
    SaveTable();
    // The METAR report the cloud method switched off stays off at the next start: the diagram
    // configuration keeps it, and only it of the diagram settings in force.
    if (metarSwitchedOff_ && !Cfg.ShowMETAR) SaveConfigChoice([](DiagramConfig& c) { c.ShowMETAR = 0; });
    if (Sys.AutoType == "Fusion" && !Display.DiagramElsewhere && w.CustomViewChosen)
        platform::CurrentPrompts().MsgBox(
            "The default Custom View display option will take affect the next time the VELT Program is activated.",
            st::Information, "Custom View selection");
    // SaveSys runs in both cases. With the diagram drawn elsewhere the reread is left to that
    // window and a word is left for it; otherwise the settings are read back here.
    if (w.SystemChanged) {
        SaveSys();
        if (Display.DiagramElsewhere) {
            // The Custom View reloads itself when the window returns.
            Words.OtherMSG = "SystemChange";
        } else {
            Words.OtherMSG.clear();
            GetConfig("");
            GetProgram(0);
            GetSystem();
            Sys.ShortCutValue = -1;
            GetThermo("");
            GetTable();
            GetRawE();
            if (Modes.NoDataChecks == -1) CrossSection_GetXIntervals("");
            // The display, fog and hazard settings of a newly chosen configuration are read
            // before anything writes them, so its files keep their own values.
            if (switched) {
                GetSounding();
                GetFogs();
                GetHazards();
            }
            SaveSounding();
        }
    }
    // Put back after the last reread. This also runs when nothing was reread, and then changes
    // nothing.
    Paths.DriveD = driveD;
    Paths.DriveX = driveX;
    Sys.LidarDataFolder = driveV;
    // OptionsChanged is how the caller learns that a redraw is due; the section window's handler
    // clears it before opening this window and tests it afterwards.
    if (w.Changed) {
        FileCmd.OptionsChanged = -1;
        if (platform::Forms::IsLoaded("ToolSkewT")) platform::Forms::Unload("ToolSkewT");
    }
    // A display refresh that fails does not keep the window open.
    try {
        RefreshRecentLists();
    } catch (const std::exception&) {
    }
    Unload(platform::unloadmode::FormCode);
}

// Brings the lists of recent files into line with the options. Switching off needs no comparison,
// as deleting twice does no harm, while building a list needs the step from 0 to 1 since the
// opening, or each OK would do it again.
void Config::RefreshRecentLists() {
    if (Display.DiagramElsewhere) return;
    // A list switched off is deleted and its menu entries hidden; one switched on is built again.
    auto remove = [](const char* name) {
        // The form of remove that takes an error code does not throw, so a list that is not there
        // is no problem.
        const std::string path = vb::ResolvePath(Paths.DriveUser + name);
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    };
    // NoDataChecks at -1 means the cross-section side, which has its own list; otherwise the main
    // window's diagram is reloaded and its list handled.
    if (Modes.NoDataChecks != -1) {
        LoadDiagram();
        if (Pgm.RecentFilesMain == 0) remove(kRecentFileList);
        // A new list starts with the file now open, so without a file name there is nothing to
        // build.
        if (recentAtOpen_[0] == 0 && Pgm.RecentFilesMain == 1 && !Paths.DriveFileName.empty())
            MakeRecentFiles(Paths.DriveFileName);
        if (MainView.Apply) MainView.Apply();
    } else {
        if (Pgm.RecentFilesSection == 0) {
            remove("VELTFILEX.LST");
            // The bound is inclusive. Entry 0 is hidden like the others but keeps its caption.
            for (int i = 0; i <= kRecentSections; ++i) {
                XRecent.Visible[static_cast<std::size_t>(i)] = false;
                if (i > 0) XRecent.Caption[static_cast<std::size_t>(i)].clear();
            }
            if (XRecent.Changed) XRecent.Changed();
        }
        if (recentAtOpen_[1] == 0 && Pgm.RecentFilesSection == 1) MakeRecentFilesx();
    }
    // The lidar scan window builds its own list when it opens with the option on.
    if (Pgm.DefaultDiagram_s == "VADRHI" && Pgm.RecentFilesLidar == 0) remove("VELTFILEV.LST");
}

// The edits are already in the shared settings, so closing alone would keep them. The snapshot
// from Form_Load goes back first.
void Config::Command2_Click() {
    RestoreOptions(snapshot_);
    Unload(platform::unloadmode::FormCode);
}

// Both buttons follow the tab in view: on index 3, Help opens topic 1881 and Video opens
// ProgramOptionsSystemsTab.mp4.
void Config::Command3_Click(int index) {
    const int tab = SSTab1->currentIndex();
    if (index == 0)
        ShowHelp(static_cast<int16_t>(ConfigHelpTopic(tab)));
    else
        platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + ConfigVideoFile(tab));
}

void Config::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // F9 and Esc close at once: the edits stay in memory, nothing is stored.
    if (KeyCode == platform::key::Escape || KeyCode == platform::key::F1 + 8) {
        // Zeroing the code marks the key as used, so it is not handed on to the control that has
        // the focus. F9 is written as F1 + 8 because the function keys are numbered in sequence.
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

// OK, Cancel and the closing keys all pass through here, so the position is remembered in each
// case. FromSounding is cleared because Form_Load sets it but does not reset it.
void Config::Form_Unload(int& /*Cancel*/) {
    Sys.ConfigTop = static_cast<int16_t>(y() * kTwipsPerPixel);
    Sys.ConfigLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
    ConfigWin.FromSounding = 0;
}

// Hooks this window into the places that open it. ShowConfig calls this each time, so whatever is
// added here must bear being repeated.
void RegisterOptionWindows() {
    platform::Forms::Register<Config>("Config");
    CommandWindows.Config = ShowConfig;
    RegisterPasswordWindow();
    // The section window's Program Options: the tab it was asked for (or the one last stored),
    // and its redraw when OK changed anything.
    XMenu.Config = [] {
        // Tab and change flag go in before the call and come back after it, which relies on
        // ShowConfig returning only once the window has closed. Clearing OptionsChanged first
        // keeps the result of an earlier OK from causing a redraw.
        FileCmd.ConfigTab = XMenuWords.ConfigTab;
        FileCmd.OptionsChanged = 0;
        ShowConfig();
        // After OK this is the tab that was in view at the end; after Cancel it is still the one
        // that was asked for.
        XMenuWords.ConfigTab = FileCmd.ConfigTab;
        if (FileCmd.OptionsChanged) {
            FileCmd.OptionsChanged = 0;
            XWin.DialogChangedTF = -1;
        }
    };
    // A decoder that needs a setting of the Data Processing tab opens it there.
    ProgramOptionsAt.Open = [](int tab) {
        FileCmd.ConfigTab = static_cast<int16_t>(tab);
        ShowConfig();
    };
}

// Registration comes first because the window is then opened by its name.
void ShowConfig() {
    RegisterOptionWindows();
    platform::Forms::Show("Config", true);
}

}  // namespace velt
