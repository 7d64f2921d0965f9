#pragma once
// ExportList, " Export Sounding Data": the advanced export. Its "Export Options" tab chooses
// the soundings, the output type, the separator and the missing value; the other four tabs
// (parameters, elements, layer data, mean layers and levels) are pages that their own windows'
// code fills. Interactive, configuration-only (NumVelts -1 when opened: "Exit"), unattended
// (BatchActive -1: the run starts by itself 100 ms after loading) and hidden (OtherMSG "hide").

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTabWidget>
#include <QTimer>

#include <vector>

#include "output/ui/SelectionLists.h"
#include "platform/Forms.h"
#include "platform/RisingScrollBar.h"

namespace velt {

class ExportListForm : public platform::Form {
    Q_OBJECT
public:
    ExportListForm();
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    QTabWidget* SSTab1 = nullptr;
    // The tab pages; the four after "Export Options" are filled by the code of their tabs.
    QWidget *TabOptions = nullptr, *TabParameters = nullptr, *TabElements = nullptr, *TabLayerData = nullptr,
            *TabMeanLayers = nullptr;
    QGroupBox *SSFrame2_0 = nullptr, *SSFrame4 = nullptr, *SSFrame5 = nullptr, *Frame11 = nullptr;
    QWidget* SSPanel1 = nullptr;
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption3 = nullptr, *SSOption4 = nullptr,
                 *SSOption6 = nullptr, *SSOption7 = nullptr, *SSOption8 = nullptr, *SSOption9 = nullptr;
    QLineEdit *Text1_0 = nullptr, *Text2_0 = nullptr, *Text1_1 = nullptr, *Text2_1 = nullptr, *Text4_0 = nullptr;
    QLabel *Label11_0 = nullptr, *Label11_1 = nullptr, *Label11_2 = nullptr, *Label11_3 = nullptr, *Label11_4 = nullptr,
           *Label11_5 = nullptr, *Label11_6 = nullptr;
    QLabel *Label15_0 = nullptr, *Label15_1 = nullptr;
    QLabel *Label18_0 = nullptr, *Label18_1 = nullptr, *Label18_2 = nullptr;
    QLabel *Label14_0 = nullptr, *Label13 = nullptr, *Label14_1 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand9 = nullptr, *SSCommand8_0 = nullptr,
                *SSCommand8_1 = nullptr, *Command5_0 = nullptr, *Command5_1 = nullptr;
    QTimer* Timer1 = nullptr;
    // The Mean Layers && Levels tab: the row list (a frame per row 0..23 with its check box,
    // Edit button and label) and the " Layer && Level Editor ".
    QGroupBox *SSFrame9 = nullptr, *SSFrame11 = nullptr;
    std::vector<QGroupBox*> Frame27;
    std::vector<QCheckBox*> SSCheck4;
    std::vector<QPushButton*> SSCommand16;
    std::vector<QLabel*> Label26;
    QRadioButton *Option35_0 = nullptr, *Option35_1 = nullptr, *Option32_0 = nullptr, *Option32_1 = nullptr;
    QGroupBox* SSFrame13 = nullptr;
    std::vector<QRadioButton*> Option34;  // 0..7
    QGroupBox* Frame28 = nullptr;
    platform::RisingScrollBar *VScroll1 = nullptr, *VScroll2 = nullptr;
    QLabel *SSPanel5_0 = nullptr, *SSPanel5_1 = nullptr;
    QLineEdit* Text4_1 = nullptr;
    QLabel *Label16_12 = nullptr, *Label16_18 = nullptr, *Label16_21 = nullptr;
    QPushButton *Command11_0 = nullptr, *Command11_1 = nullptr, *Command10_0 = nullptr, *Command10_1 = nullptr;
    QGroupBox *SSFrame12 = nullptr, *Frame29 = nullptr, *Frame30 = nullptr;
    QRadioButton *Option33_0 = nullptr, *Option33_1 = nullptr, *Option31_0 = nullptr, *Option31_1 = nullptr;

    // The Layer Data tab: the hazard-category columns and the inert "Multipart Layers" frame.
    QGroupBox *SSFrame3_1 = nullptr, *SSFrame3_2 = nullptr, *SSFrame3_3 = nullptr, *SSFrame3_4 = nullptr,
              *SSFrame6 = nullptr;
    std::vector<QCheckBox*> SSCheck1;  // 0..4: CBI, ICE, BOLT, CAT, WAVE
    std::vector<QLineEdit*> Text8;     // 0..4
    QPushButton* SSCommand15 = nullptr;
    QLineEdit* Text7 = nullptr;
    QCheckBox* SSCheck2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QToolButton *SpinButton1_Up = nullptr, *SpinButton1_Down = nullptr, *SpinButton2_Up = nullptr,
                *SpinButton2_Down = nullptr;
    QLabel *SSPanel2 = nullptr, *SSPanel3 = nullptr, *SSPanel4 = nullptr;
    QPushButton *Command6_0 = nullptr, *Command6_1 = nullptr;
    QLabel *Label16_3 = nullptr, *Label16_4 = nullptr, *Label16_6 = nullptr;

    // The Individual Parameters tab: the lists and the configuration panel.
    SelectionLists* Params = nullptr;
    QPushButton *SSCommand7 = nullptr, *SSCommand4 = nullptr, *SSCommand3 = nullptr, *SSCommand5 = nullptr,
                *SSCommand6 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* ParamPanel = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton *Command1 = nullptr, *Command3 = nullptr;
    QGroupBox *Frame6 = nullptr, *Frame7 = nullptr, *Frame10 = nullptr, *Frame9 = nullptr, *Frame12 = nullptr,
              *Frame13 = nullptr, *Frame32 = nullptr, *Frame8 = nullptr;
    std::vector<QRadioButton*> Option;  // Option[1..13], Option[36], Option[37]; others nullptr
    QComboBox* Combo1 = nullptr;
    long EditEntry = 0;
    int EditRow = 0;
    std::string PendingUnits, PendingMode, PendingDecimals;
    // The Sounding Elements tab: the lists and the "Export Details Editor" panel.
    SelectionLists* Elems = nullptr;
    QPushButton *SSCommand10 = nullptr, *SSCommand11 = nullptr, *SSCommand12 = nullptr, *SSCommand13 = nullptr,
                *SSCommand14 = nullptr;
    QLineEdit* Text10 = nullptr;
    QPushButton* Command9 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel *ElemHint = nullptr, *ElemDetailsHeader = nullptr;
    QGroupBox* ElemPanel = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* Text9 = nullptr;
    QPushButton *Command8 = nullptr, *Command7 = nullptr;
    QGroupBox *Frame19 = nullptr, *Frame20 = nullptr, *Frame21 = nullptr, *Frame22 = nullptr, *Frame23 = nullptr,
              *Frame24 = nullptr, *Frame25 = nullptr, *Frame26 = nullptr;
    std::vector<QRadioButton*> ElemOption;  // Option14..Option30 of the panel; others nullptr
    QComboBox* Combo3 = nullptr;
    // The search list below the tabs, shared by the parameter and element searches.
    QWidget* SearchPanel = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* Command4 = nullptr;

    void SetupParametersTab();
    void SetupElementsTab();
    void ShowParameterOptions(bool show, long entry = 0, int row = 0);
    void Command1_Click();
    void Command3_Click();
    bool Text3_Validate();
    void ShowElementOptions(bool show, long entry = 0, int row = 0);
    void Command8_Click();
    void Command7_Click();
    bool Text9_Validate();
    // The search of a tab's available list with the text of its box.
    void RunSearch(SelectionLists& lists, const std::string& text);
    void CloseSearchList();
    // Shows or hides the search list below the tabs and gives the window the height for it.
    void ShowSearchList(bool on);

    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand9_Click();
    void Command5_Click(int index);
    void SettingsChanged();
    void ShowExportCounts();
    void ResetRangeControls();
    void ShowLayerRows();

    // The layer and level editor.
    void SSCommand16_Click(int row);
    void SSCheck4_Click(int row, bool on);
    void Option35_Click(int index);
    void Option32_Click(int index);
    void Option34_Click(int index);
    void Option33_Click(int index);
    void Option31_Click(int index);
    void Command11_Click(int index);
    void Command10_Click(int index);
    void Frame28_Click();
    bool Text4_1_Validate();
    void VScroll1_Change();
    void VScroll2_Change();

    // The hazard-category columns.
    void ShowCategorySettings();
    void ShowColumnsNeeded();
    void SSCheck1_Click(int index, bool on);
    void SSCheck2_Click(bool on);
    void Combo2_Click();
    void SpinButton1_SpinDown();
    void SpinButton1_SpinUp();
    void SpinButton2_SpinDown();
    void SpinButton2_SpinUp();
    void Command6_Click(int index);
    bool Text8_Validate(int index);
    bool Text7_Validate();
    // Validation of the missing-value box on leaving it; false keeps the focus there.
    bool Text4_Validate();
    bool running() const { return running_; }

private:
    void Close();
    void SetRunControls(bool on);
    std::string ChooseExportFile();
    void BuildParametersTab();
    void BuildElementsTab();
    void BuildMeanLayersTab();
    void BuildLayerDataTab();
    // Selects an option in code and runs its handler, as setting an option's value does.
    void SelectAxis(int index);
    void SelectShape(int index);
    void SelectType(int index);
    void ShowRangeLimits();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The comma rule of a label box under "CSV": false (after the notice) keeps the focus there.
    bool LabelAccepted(const QLineEdit* box);
    // The options button of a panel: "F9.2"/"F9.3", "ThermoList" or the problem notice.
    void OpenOptionsTarget(const std::string& ref, const char* problemTitle);
    bool loading_ = false;
    bool settingUp_ = false;
    std::string refusedLabel_;
    bool running_ = false;
    // Loaded with one plotted sounding and no count of soundings (a file of the program's own
    // format): the run exports that sounding.
    bool plottedOnly_ = false;
};

// Registers the window and installs the roads that show it: the main window's export road
// for the advanced export mode (EncoderWindows.ExportAndDump) and the Batch & Timer window's
// configuration opening go through ShowAdvancedExport.
void RegisterExportListWindow();
// The window shown modally; what it leaves (F$, StopRequested, MSG) stays for the caller.
void ShowAdvancedExport();
// The unattended export of a time-section batch: the window loaded hidden (it never shows)
// writes the export of the loaded file at once and unloads, before this returns. The caller
// sets the batch export words (XW) and BatchActive first.
void WriteHiddenExport();

}  // namespace velt
