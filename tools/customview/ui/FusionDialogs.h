#pragma once
// The two modal dialogs of the Custom View's menus: FusionOptions ("  Panel Selector"), which
// chooses the diagram, nomogram and display panels of the view in its working copy, and
// FusionViewer (" Custom Views"), which chooses the current and the default view and edits the
// views' descriptions.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <string>

#include "core/VbArray.h"
#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kFusionOptionsName = "FusionOptions";
inline constexpr const char* kFusionViewerName = "FusionViewer";

class FusionOptions : public platform::Form {
    Q_OBJECT
public:
    FusionOptions();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Column c (1 Diagrams, 2 Nomograms, 3 Displays), row r (0..9).
    QCheckBox* SSCheck(int c, int r) const { return checks_[c - 1][r]; }
    QComboBox* Combo(int c, int r) const { return combos_[c - 1][r]; }
    QCheckBox *Check1 = nullptr, *Check2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

    void GetFusionX();
    void SaveFusionX();
    void SSCheck_Click(int c, int r);
    void Combo_Click(int c, int r);
    void Command1_Click();

    // The row table and the counts (index 1..3).
    std::array<std::array<std::string, 10>, 3> RowKind;
    std::array<std::array<std::array<float, 2>, 10>, 3> RowPlace{}, RowSize{};
    std::array<int16_t, 3> Count{};
    bool ImageStretch = false, TextCentered = false, PanelsChanged = false;

private:
    std::array<std::array<QCheckBox*, 10>, 3> checks_{};
    std::array<std::array<QComboBox*, 10>, 3> combos_{};
    std::string Autoload, AutoDrive, AutoType, AutoXSection;
    vb::Array<std::string> PanelText{19}, PanelImage{19};
};

class FusionViewer : public platform::Form {
    Q_OBJECT
public:
    FusionViewer();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    std::array<QRadioButton*, 9> SSOption5{}, SSOption6{};
    std::array<QLineEdit*, 9> Text16{};
    QPushButton* Command1 = nullptr;

    void Command1_Click();

private:
    int16_t notedDefault_ = 0, notedCurrent_ = 0;
    bool ViewsUnsaved = false;
};

// The entries of the lists of column c, "-" first.
const std::vector<std::string>& PanelKindsOfColumn(int c);

void RegisterFusionDialogs();

}  // namespace velt
