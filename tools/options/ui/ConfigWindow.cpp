#include "tools/options/ui/ConfigWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "mainwindow/FileCommands.h"
#include "platform/QtText.h"

namespace velt {

namespace {

// The tabs in their order; ConfigTab counts from 0.
constexpr const char* kTabs[] = {"Display Preferences",  "Algorithm Options", "Parcel Lifting && CAPE",
                                 "System Configuration", "Dates && Fonts",    "Data Processing"};

QRadioButton* Option(const char* name, const char* caption, const char* tip, QWidget* parent, QLayout* into) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    into->addWidget(b);
    return b;
}

}  // namespace

Config::Config() : platform::Form("Config") {
    setWindowTitle("VELT Program Configuration Options");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    for (const char* caption : kTabs) SSTab1->addTab(new QWidget(SSTab1), caption);
    for (int t = 0; t < SSTab1->count(); ++t) SSTab1->setTabEnabled(t, t == kParcelTab);

    QWidget* parcel = SSTab1->widget(kParcelTab);
    auto* tab = new QVBoxLayout(parcel);
    auto* base = new QGroupBox("CAPE Base Level", parcel);
    auto* baseRows = new QVBoxLayout(base);
    CAPEbase1 = Option("CAPEbase1", " LFC **", "Level of Free Convection", base, baseRows);
    CAPEbase2 = Option("CAPEbase2", " CCL *", "Convective Condensation Level", base, baseRows);
    auto* temp = new QGroupBox("Temperature Base", parcel);
    auto* tempRows = new QVBoxLayout(temp);
    Capeopt1 = Option("Capeopt1", " Dry Bulb (with LFC or CCL Lifting)", "Actual air temperature", temp, tempRows);
    Capeopt2 = Option("Capeopt2", " Virtual Correction (with LFC only)", "Temperature adjusted for moisture content",
                      temp, tempRows);
    tab->addWidget(base);
    tab->addWidget(temp);
    tab->addStretch();
    column->addWidget(SSTab1);

    INFO = new QLabel(area);
    INFO->setObjectName("INFO");
    INFO->setWordWrap(true);
    column->addWidget(INFO);
    auto* buttons = new QHBoxLayout();
    Command1 = new QPushButton("OK", area);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Cancel", area);
    Command2->setObjectName("Command2");
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    column->addLayout(buttons);
    setCentralWidget(area);

    const char* basesHelp =
        " CAPE calculations can be performed with respect to the LFC or CCL.  Only select the CCL if the SURFACE "
        "Parcel Level is lifted.";
    connect(CAPEbase1, &QRadioButton::clicked, this, [this, basesHelp] { Choose([] { ChooseCapeBase(false); }, basesHelp); });
    connect(CAPEbase2, &QRadioButton::clicked, this, [this, basesHelp] { Choose([] { ChooseCapeBase(true); }, basesHelp); });
    connect(Capeopt1, &QRadioButton::clicked, this, [this] {
        Choose([] { ChooseTempBase(1); },
               " CAPE integration and related calculations will be performed with respect to the Dry Bulb temperature "
               "profile.");
    });
    connect(Capeopt2, &QRadioButton::clicked, this, [this] {
        Choose([] { ChooseTempBase(2); },
               " CAPE integration and related calculations will be performed with respect to the Virtually corrected "
               "parcel ascent path.  Sounding stability and mixing layer calculations are also affected.");
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Config::Form_Load() {
    WHATFORM("Config");
    // The opener's word ("Sounding" from the main window) is taken.
    Words.MSG.clear();
    snapshot_ = SnapshotParcelTab();
    LoadOptions();
    changed_ = false;
    settled_ = false;
    const int wanted = FileCmd.ConfigTab;
    SSTab1->setCurrentIndex(wanted >= 0 && wanted < SSTab1->count() && SSTab1->isTabEnabled(wanted) ? wanted : kParcelTab);
}

void Config::LoadOptions() {
    const ParcelTabView v = FillParcelTab();
    (v.lfc ? CAPEbase1 : CAPEbase2)->setChecked(true);
    CAPEbase2->setEnabled(v.cclEnabled);
    (v.dryBulb ? Capeopt1 : Capeopt2)->setChecked(true);
}

void Config::Choose(void (*choice)(), const char* help) {
    choice();
    changed_ = true;
    LoadOptions();
    INFO->setText(platform::ToQString(help));
}

void Config::Command1_Click() {
    FileCmd.ConfigTab = static_cast<int16_t>(SSTab1->currentIndex());
    SaveProgram();
    // The merge utility reads its copy of the shared options.
    SaveProgramMerge();
    if (changed_) FileCmd.ReplotNeeded = -1;
    settled_ = true;
    Unload(platform::unloadmode::FormCode);
}

void Config::Command2_Click() {
    RestoreParcelTab(snapshot_);
    settled_ = true;
    Unload(platform::unloadmode::FormCode);
}

void Config::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    // The close box leaves the settings as Cancel does.
    if (!settled_) RestoreParcelTab(snapshot_);
    settled_ = true;
}

void RegisterOptionWindows() {
    platform::Forms::Register<Config>("Config");
    CommandWindows.Config = ShowConfig;
}

void ShowConfig() {
    RegisterOptionWindows();
    platform::Forms::Show("Config", true);
}

}  // namespace velt
