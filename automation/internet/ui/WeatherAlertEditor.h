#pragma once
// WeatherAlertEditor, " Weather Alert Editor": the alert rules built from the catalogue
// (analysis/AlertCatalogue.h) as 90-column lines, the alert mode, the audio/visual and e-mail
// switches, the audio/visual test and the way to the e-mail configuration. The table, mode and
// switches change in memory at once and are written to VELT<cfg>.PGM when the window closes
// and before a test.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "analysis/AlertCatalogue.h"
#include "platform/Forms.h"

namespace velt {

inline constexpr int kAlertEditorWidth = 11655;      // twips
inline constexpr int kAlertEditorMinHeight = 4500;   // twips

class WeatherAlertEditor : public platform::Form {
    Q_OBJECT
public:
    WeatherAlertEditor();
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* SSFrame1 = nullptr;  // the rule list's frame
    QGroupBox* SSFrame2 = nullptr;  // the rule frame
    QComboBox* Combo1 = nullptr;    // parameters
    QComboBox* Combo2 = nullptr;    // categories
    QLineEdit* Text1 = nullptr;     // threshold
    QLabel* Label4 = nullptr;       // sign
    QLabel* Label3 = nullptr;       // unit label
    QComboBox* Combo4 = nullptr;    // water unit
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* SSCheck1 = nullptr;  // " Any" layer
    QLineEdit* Text2 = nullptr;     // layer bottom
    QLabel* Label6 = nullptr;
    QLineEdit* Text3 = nullptr;     // layer top
    QComboBox* Combo3 = nullptr;    // layer unit
    QPushButton* SSCommand4 = nullptr;   // Save Alert
    QPushButton* SSCommand5 = nullptr;   // Cancel Alert
    QPushButton* SSCommand10 = nullptr;  // Exit
    QPushButton* SSCommand12 = nullptr;  // Configuration Options
    QGroupBox* Frame1 = nullptr;
    QPushButton* SSCommand1 = nullptr;   // Add Alert
    QPushButton* SSCommand7 = nullptr;   // Edit Alert
    QPushButton* SSCommand2 = nullptr;   // Delete Alert
    QPushButton* SSCommand6 = nullptr;   // Clear Alert List
    QPushButton* SSCommand3 = nullptr;   // Help
    QPushButton* SSCommand11 = nullptr;  // Video
    QGroupBox* SSFrame3 = nullptr;       // Alert Type
    QCheckBox* SSCheck2 = nullptr;       // Audio/Visual Alerts
    QPushButton* SSCommand8 = nullptr;
    QCheckBox* SSCheck3 = nullptr;       // Email Alerts
    QPushButton* SSCommand9 = nullptr;
    QGroupBox* SSFrame4 = nullptr;       // Alert Mode
    QRadioButton* SSOption1[2] = {};     // " Any", " All"

    void LoadAlertLists();
    void ShowLayerFields();
    void Combo1_Click();
    void SSCommand1_Click();  // Add Alert
    void SSCommand7_Click();  // Edit Alert
    void SSCommand2_Click();  // Delete Alert
    void SSCommand6_Click();  // Clear Alert List
    void SSCommand4_Click();  // Save Alert
    void SSCommand5_Click();  // Cancel Alert
    void SSCommand8_Click();  // audio/visual test
    void SSCommand9_Click();  // e-mail configuration

    // Window state.
    std::string ThresholdText, BottomText, TopText, UnitText;
    AlertForm Form = AlertForm::Comparison;
    bool EditFlag = false;
    int16_t AnyLayer = -1;
    int HeightTwips = 8545;

private:
    void Text1_Change();
    void LayerChange(QLineEdit* box, std::string& accepted);
    void SSCheck2_Click();
    void SSCheck3_Click();
    void Entering(bool on);
    void SelectFrom(QListWidgetItem* item);
    void PlaceControls();
    bool loading_ = false;
    bool checking_ = false;
    QListWidgetItem* clicked_ = nullptr;  // the rule Edit and Delete act on
};

}  // namespace velt
