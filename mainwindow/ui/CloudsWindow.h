#pragma once
// The cloud layers window Clouds (" VELT Cloud Layers"): the cloud layers of the current
// sounding in a table of nine rows (heights in hundreds of feet above ground), how they are
// obtained ("AUTO" from the sounding, "MANUAL" as entered) and the precipitation choice of the
// Smith-Feddes icing method. Apply and Save analyse and draw again (Save first writes the RAW
// file); every other way of closing puts back the layers of the opening. The window's states
// travel in MSG: "Setup" while it fills itself, "Again" while a height box rewrites itself,
// "error" after a refused check, "OKCLOUDS" and "CANCELCLOUDS" at the closing.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <string>

#include "core/VbArray.h"
#include "platform/Forms.h"

namespace velt {

inline constexpr int kCloudRows = 9;
inline constexpr int kCloudsWidth = 5970, kCloudsWideWidth = 8500;  // twips, the least widths without and with the typical clouds

class Clouds : public platform::Form {
    Q_OBJECT
public:
    Clouds();
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    std::array<QLabel*, kCloudRows> lblLayerNum{};
    std::array<QComboBox*, kCloudRows> Combo1{};  // cloud type
    std::array<QLineEdit*, kCloudRows> txtBaseHgt{};
    std::array<QComboBox*, kCloudRows> Combo2{};  // sky cover
    std::array<QLineEdit*, kCloudRows> txtTopHgt{};
    std::array<QPushButton*, kCloudRows> cmdAdd{};
    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr, *SSFrame3 = nullptr, *SSFrame4 = nullptr, *SSFrame5 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr;
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr;                         // AUTO, MANUAL
    QRadioButton *SSOption3 = nullptr, *SSOption4 = nullptr, *SSOption5 = nullptr;  // YES, NO, AUTO
    QCheckBox* SSCheck1 = nullptr;
    QPushButton *cmdOK = nullptr, *cmdSave = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr, *cmdClouds = nullptr,
                *SSCommand1 = nullptr;

    // The layer check: a refusal is a message box and "error" in MSG.
    void ErrorCheck();
    // The switch to MANUAL (the Click of SSOption2).
    void SSOption2_Click();

    bool CloudsChanged = false;
    std::string TypicalShown = "Off";

private:
    void FillCloudTable();
    void HideCloudRows();
    void KeepCloudLayers();
    void ShowCloudStatus();
    void MarkCloudsChanged();
    void SSOption1_Click();
    void HeightChange(int k, bool base);
    void Add(int k);
    void Remove(int k);
    void Precipitation(const char* mode);
    void cmdSave_Click();
    void cmdClouds_Click();
    // The width without the typical clouds: the design's, or what the controls need.
    int NarrowWidth() const;

    int16_t SavedCloudCount = 0;
    std::string SavedCloudMode, SavedPrecipMode;
    vb::Array<int32_t> SavedCloudBase, SavedCloudTop;
    vb::Array<std::string> SavedCloudAmount, SavedCloudType;
    QGridLayout* precipitationGrid_ = nullptr;
    int widthWithout_ = 0;  // the width before the typical clouds showed
};

// The typical-clouds table of the window: ten lines, each ended by a carriage return.
std::string TypicalCloudsText();

// Registers Clouds and opens it for the main window's "&Cloud Layer Table".
void InstallCloudsWindow();

}  // namespace velt
