#pragma once
// The Program Options window Config ("VELT Program Configuration Options"), opened modally at
// the tab FileCmd.ConfigTab. The frame: the six tabs, OK (checks, stores, tells the opener),
// Cancel (puts the options back as they were at opening), Help and Video of the shown tab, the
// help panel INFO, F9 and Esc (close without storing or putting back) and the window's form
// inside the merge utility (only the Data Processing tab). Filled tabs: Display Preferences,
// Algorithm Options, Parcel Lifting & CAPE, System Configuration, Dates & Fonts and Data
// Processing.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <functional>
#include <map>
#include <string>

#include "platform/Forms.h"
#include "tools/options/OptionsSnapshot.h"
#include "tools/options/ParcelTab.h"

namespace velt {

// What the window keeps while the program runs, also between its openings.
struct ConfigWindowState {
    int16_t Loading = 0;
    int16_t Changed = 0;
    int16_t SystemChanged = 0;
    int16_t TablesChanged = 0;
    int16_t FromSounding = 0;
    int16_t RestartNoticeShown = 0;
    int16_t CustomViewChosen = 0;
    int FillState = 0;  // 0 before the first fill of an opening, 1 while it runs, 2 afterwards
    std::string UserConfigMode_s;        // "Same" or "Separate", from the per-user check
    std::string UserConfigModeAtOpen_s;  // the word of velt.auf when the window was filled
    std::string AutoTypeAtOpen;
    int LastTab = 0;  // the tab last shown (the shared scratch number of the tab strip)
};
inline ConfigWindowState ConfigWin;

// The tabs in their order; ConfigTab counts from 0.
inline constexpr int kDisplayTab = 0, kAlgorithmTab = 1, kParcelTab = 2, kSystemTab = 3, kDatesTab = 4,
                     kDataTab = 5;

// The help topic and the video file of a tab.
int ConfigHelpTopic(int tab);
std::string ConfigVideoFile(int tab);

class Config : public platform::Form {
    Q_OBJECT
public:
    Config();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QTabWidget* SSTab1 = nullptr;
    // Parcel Lifting & CAPE: the lifted parcel with its layers, the most-unstable method, the
    // CAPE base, temperature base and depth, the MPL, hail and DCAPE displays, the sea-surface
    // temperature and the local mountain.
    QRadioButton* Liftopt1 = nullptr;   // surface
    QRadioButton* Liftopt2 = nullptr;   // most unstable
    QRadioButton* Liftopt3 = nullptr;   // mean layer
    QCheckBox* LiftOpt4 = nullptr;      // Multi-Lift
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QPushButton* Command4[2] = {};      // the two Video buttons
    QLineEdit* Text2 = nullptr;         // mean lower layer
    QLineEdit* Text4 = nullptr;         // MUCAPE search layer
    QRadioButton* SSOption13[2] = {};
    QCheckBox* SSCheck8 = nullptr;      // hail region
    QRadioButton* CAPEbase1 = nullptr;  // LFC
    QRadioButton* CAPEbase2 = nullptr;  // CCL
    QRadioButton* Capeopt1 = nullptr;   // dry bulb
    QRadioButton* Capeopt2 = nullptr;   // virtual correction
    QRadioButton* CAPEdepth1 = nullptr;
    QRadioButton* CAPEdepth2 = nullptr;
    QRadioButton* CAPEdepth3 = nullptr;
    QLineEdit* Text9 = nullptr;         // CAPE depth km
    QLabel* CapeDepthUnit = nullptr;    // "km, AGL" beside it
    QCheckBox* MPLchk = nullptr;
    QRadioButton* SSOption4 = nullptr;  // DCAPE fast
    QRadioButton* SSOption1 = nullptr;  // DCAPE slow
    QRadioButton* SSOption7 = nullptr;  // DCAPE best
    QLineEdit* Text28 = nullptr;        // DCAPE depth
    QCheckBox* SSCheck25 = nullptr;     // DCAPE colours
    QLineEdit* Text3 = nullptr;         // sea-surface temperature
    QPushButton* Command5 = nullptr;    // its unit
    QCheckBox* SSCheck28 = nullptr;     // local mountain
    QLabel* INFO = nullptr;             // one line of guidance about the option last pointed at
    QPushButton* Command1 = nullptr;    // OK
    QPushButton* Command2 = nullptr;    // Cancel
    QPushButton* Command3[2] = {};      // Help, Video

    // System Configuration: shared or per-user settings, the folders chosen by hand, the eight
    // configurations with their titles and descriptions, the start-up configuration, the two
    // label options and the export mode.
    QGroupBox* SSFrame37 = nullptr;
    QCheckBox* SSCheck11 = nullptr;
    QCheckBox* SSCheck17 = nullptr;
    QPushButton* SSCommand3[3] = {};
    QLineEdit* Text25[2] = {};
    QLabel* Label46_0 = nullptr;
    QLabel* Label40 = nullptr;
    QRadioButton* SSOption6[8] = {};
    QLineEdit* Text16[8] = {};
    QLineEdit* Text17[8] = {};
    QRadioButton* SSOption5[8] = {};
    QCheckBox* SSCheck6 = nullptr;
    QCheckBox* SSCheck7 = nullptr;
    QRadioButton* SSOption9[2] = {};

    // Dates & Fonts: the date-time format, the screen font class and fine ratio, the points
    // added to printed labels, the UTC offset (12 at the top of the bar, -12 at the bottom).
    QRadioButton* SSOption10 = nullptr;
    QRadioButton* SSOption11 = nullptr;
    QRadioButton* SSOption12 = nullptr;
    QRadioButton* SSOption20[5] = {};
    QCheckBox* SSCheck16 = nullptr;
    QLineEdit* Text24 = nullptr;
    QLabel* Label45 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text21 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* UtcValue = nullptr;
    QCheckBox* SSCheck26 = nullptr;

    // Data Processing: GSD surface adjustment; RDX elevation override, preset scan mode and
    // elevation of older files; sodar/lidar/radar surface extrapolation, wind interpolation
    // and surface wind; Meisei elevation and surface extrapolation.
    QCheckBox* SSCheck19_0 = nullptr;
    QCheckBox* SSCheck3 = nullptr;
    QLineEdit* Text26 = nullptr;
    QCheckBox* SSCheck20 = nullptr;
    QLineEdit* Text27 = nullptr;
    QCheckBox* SSCheck22 = nullptr;
    QLineEdit* Text31 = nullptr;
    QCheckBox* SSCheck14[3] = {};
    QLineEdit* Text30 = nullptr;
    QCheckBox* SSCheck23[2] = {};
    QLineEdit* Text32 = nullptr;

    // Display Preferences: the start display with the time-series rule, the screen colour,
    // the data folders and recent-file lists, the wind-plot interval and title options, the
    // feather side with the hemisphere, the QNH, pressure and height-difference units, thick lines.
    QRadioButton* SSOption25[9] = {};
    QWidget* SSPanel1_1 = nullptr;
    QRadioButton* SSOption8[3] = {};
    QRadioButton* SSOption2 = nullptr;
    QRadioButton* SSOption3 = nullptr;
    QLineEdit* Text8[3] = {};
    QPushButton* SSCommand1[3] = {};
    QCheckBox* SSCheck1[3] = {};
    QCheckBox* SSCheck5 = nullptr;
    QLineEdit* Text14 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label28 = nullptr;
    QCheckBox* SSCheck12 = nullptr;
    QCheckBox* SSCheck4 = nullptr;
    QCheckBox* SSCheck9 = nullptr;
    QRadioButton* FeatherOpt1 = nullptr;
    QRadioButton* FeatherOpt2 = nullptr;
    QRadioButton* FeatherOpt3 = nullptr;
    QGroupBox* SSFrame21_0 = nullptr;
    QRadioButton* Hemiopt1 = nullptr;
    QRadioButton* Hemiopt2 = nullptr;
    QFrame* Line3 = nullptr;
    QRadioButton* QNHopt1 = nullptr;
    QRadioButton* QNHopt2 = nullptr;
    QRadioButton* PUopt1 = nullptr;
    QRadioButton* PUopt2 = nullptr;
    QGroupBox* SSFrame3 = nullptr;
    QRadioButton* GPMopt1 = nullptr;
    QRadioButton* GPMopt2 = nullptr;
    QCheckBox* SSCheck27 = nullptr;
    // The pressure-unit labels of the Parcel Lifting & CAPE tab.
    QLabel* Label5 = nullptr;
    QLabel* Label6_1 = nullptr;

    // Algorithm Options: turbulence, icing, clouds and cloud water, mixing height, RHi, desert
    // mode, effective helicity, storm motion with its steering layer, the shear, EHI and VGP
    // depths, the inversion thresholds, saturation vapour pressure and ducting.
    QRadioButton* CATopt1 = nullptr;
    QRadioButton* CATopt2 = nullptr;
    QCheckBox* SSCheck2 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Text13 = nullptr;
    QRadioButton* ICEopt1 = nullptr;
    QRadioButton* ICEopt2 = nullptr;
    QRadioButton* ICEopt3 = nullptr;
    QGroupBox* SSFrame39 = nullptr;
    QFrame* Line9 = nullptr;
    QLineEdit* Text1 = nullptr;
    QRadioButton* SSOption23[2] = {};
    QCheckBox* SSCheck13 = nullptr;
    QRadioButton* SSOption22[2] = {};
    QCheckBox* SSCheck21[5] = {};
    QLineEdit* Text29 = nullptr;
    QRadioButton* cmdRHIopt1 = nullptr;
    QRadioButton* cmdRHIopt2 = nullptr;
    QCheckBox* SSCheck18 = nullptr;
    QCheckBox* SSCheck15 = nullptr;
    QGroupBox* SSFrame11 = nullptr;
    QRadioButton* SSOption24[2] = {};
    QCheckBox* SSCheck24 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text20 = nullptr;
    QLineEdit* Text18 = nullptr;
    QLineEdit* Text19 = nullptr;
    QLabel* Label13[7] = {};
    QLineEdit* Text15 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text22 = nullptr;
    QLineEdit* Text23 = nullptr;
    QLabel* Label43 = nullptr;
    QRadioButton* VaporOpt1 = nullptr;
    QRadioButton* VaporOpt2 = nullptr;
    QLineEdit* Text7 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click(int index);
    void SSTab1_Click(int tab);
    void LoadOptions();
    void ShowUnitLabels();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Choose(const std::function<void()>& choice, const std::string& help);
    void BuildParcelTab(QWidget* page);
    void FillParcelControls();
    void LocalMountain_Click(bool on);
    void BuildDatesTab(QWidget* page);
    void FillDatesTab();
    void BuildDataTab(QWidget* page);
    void FillDataTab();
    void DataCheck_Click(QCheckBox* box);
    bool DataBox_Validate(QLineEdit* box);
    bool DatesBox_Validate(QLineEdit* box);
    void RefreshRecentLists();
    void BuildSystemTab(QWidget* page);
    void FillSystemTab();
    void ShowUserConfigMode();
    void UserConfig_Click();
    void ManualFolders_Click();
    void ConfigFolder_Click(int index);
    void ConfigNumber_Click(int n);
    void ReadSwitchedConfiguration();
    void BuildDisplayTab(QWidget* page);
    void FillDisplayTab();
    void StartDisplay_Click(int index);
    void Feathers_Click(int16_t side);
    void BrowseDataFolder(int index);
    void BuildAlgorithmTab(QWidget* page);
    void FillAlgorithmTab();
    void Refill();
    void LayOutStormMotion();
    bool AlgorithmBox_Validate(QLineEdit* box);
    // Each box of the two tabs above with its check when it is left (false: refused, the focus stays).
    std::map<QLineEdit*, std::function<bool()>> leaving_;
    // The boxes with a rule of their own for the Enter and Tab keys.
    std::map<QLineEdit*, std::function<void()>> enterOrTab_;
    bool filling_ = false;  // the controls are being set from the settings
    bool metarSwitchedOff_ = false;  // the Traditional cloud method took the METAR report off the diagram
    void ShowPrompt();
    void Info(const std::string& text, bool note = false);

    OptionsSnapshot snapshot_;
    bool activated_ = false;
    bool refused_ = false;  // the lock refused this opening
    int16_t gsdAtOpen_ = 0;
    int16_t recentAtOpen_[3] = {};  // the three recent-file flags at opening
};

// Registers the window and installs it as the main window's Program Options.
void RegisterOptionWindows();
// Shows Config modally.
void ShowConfig();

}  // namespace velt
