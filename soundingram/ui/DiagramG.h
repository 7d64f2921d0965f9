#pragma once
// DiagramG, "Soundingram Options . . .": how many soundings and panels the Soundingram shows,
// how two soundings share two panels, the vertical scales and height mode of each panel, the
// upper limit, the grids, the placement of the analysis scales, the data units and the
// difference mode of panel 2. Every choice goes into the display settings at once; "Apply"
// redraws, "Save as Default" has the settings file written, "Undo" goes back to the opening.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <map>
#include <string>

#include "core/MakerAddresses.h"
#include "core/settings/SoundingramSettings.h"
#include "platform/Forms.h"

namespace velt {

// The tab shown last (this run only) and the address the videos are found under.
inline int16_t GramOptionsTab = 0;
inline std::string GramVideoBase = std::string(MakerHomePage);

class DiagramG : public platform::Form {
    Q_OBJECT
public:
    DiagramG();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    void cmdApply_Click();
    void cmdSave_Click();
    void cmdUndo_Click();
    void cmdClose_Click();
    void cmdHelp_Click();
    void cmdVideo_Click();
    // The spin button of the upper limit: down grows the value, up shrinks it.
    void SpinDown();
    void SpinUp();

    QTabWidget* SSTab1 = nullptr;
    QGroupBox *fraCount = nullptr, *fraTwo = nullptr, *fraHeight = nullptr, *fraDiff = nullptr;
    QRadioButton *optOne = nullptr, *optTwo = nullptr, *optThree = nullptr, *optFour = nullptr, *optScanner = nullptr;
    std::array<QRadioButton*, 4> optPanels{};  // 1..3
    QRadioButton *optVelt = nullptr, *optData = nullptr;
    std::array<QLabel*, 4> lblBoxes{};  // "Velt #1", "Velt #2", "Data #1", "Data #2"
    QCheckBox* chkIdentical = nullptr;
    QRadioButton *optMSL = nullptr, *optAGL = nullptr;
    // The scales of panels 1..3: [panel][0 left, 1 right] by word ("mb", "km", "ft", "none").
    std::array<std::array<std::map<std::string, QRadioButton*>, 2>, 4> optScale{};
    QCheckBox *chkGrid = nullptr, *chkVGrid = nullptr, *chkAuto = nullptr;
    QLabel *lblLimitValue = nullptr, *lblLimit = nullptr;
    QPushButton *cmdSpinUp = nullptr, *cmdSpinDown = nullptr;
    std::array<QLabel*, 4> lblGrids{}, lblHeightMode{}, lblLimitLine{};  // tabs 2 and 3
    QRadioButton *optCompare = nullptr, *optDifference = nullptr;
    QRadioButton *optBottom = nullptr, *optTop = nullptr;
    QLabel* lblAnalysis3 = nullptr;
    QCheckBox *chkConsolidate = nullptr, *chkWind = nullptr;
    QRadioButton *optKts = nullptr, *optMs = nullptr, *optC = nullptr, *optF = nullptr, *optK = nullptr,
                 *optKC = nullptr, *optIn = nullptr, *optCm = nullptr;
    QPushButton *cmdApply = nullptr, *cmdSave = nullptr, *cmdUndo = nullptr, *cmdClose = nullptr, *cmdHelp = nullptr,
                *cmdVideo = nullptr;

private:
    QWidget* BuildFormat();
    QWidget* BuildPanel(int p);
    QWidget* BuildData();
    void FillControls();
    void Changed();
    void PanelsChosen(int16_t n);
    void CountChosen(int16_t mode);
    // The sounding-count frame made `twips` high, or as high as the rows it shows need.
    void CountFrameHeight(int twips);
    void LayoutChosen(int16_t layout);
    void ScaleChosen(int p, int side, const std::string& word);
    void HeightChosen(const std::string& word);
    void ScaleRule();
    void DifferenceRule();
    void LimitLines();
    bool WideScreen() const;
    bool loading_ = false;
    std::string loadedMode_, latestMode_;
    SoundingramSettings snapshot_;
    std::string windSnapshot_;
};

void RegisterDiagramG();

}  // namespace velt
