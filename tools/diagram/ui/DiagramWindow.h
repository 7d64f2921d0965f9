#pragma once
// The window Diagram ("Sounding Diagram Options "): nine tabs over the diagram settings, Apply
// (redraw with the edits), Undo (back to the settings the window opened with), Save as Default,
// Close, Help and Video. Every control writes its setting at once and marks the window changed;
// leaving the window with edits never applied throws them away, Close keeps them.
// The tabs: Format, Pres & Temp, Adiabats, Sounding Data, Analyses Data, Hodograph, Displays,
// Height Lines and Temperature Lines.

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <map>
#include <string>

#include "diagram/DiagramOptionsLoader.h"
#include "platform/Forms.h"
#include "tools/diagram/DiagramOptionRules.h"

namespace velt {

class Diagram : public platform::Form, public DiagramOptionControls {
    Q_OBJECT
public:
    Diagram();
    ~Diagram() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void GotFocus();
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_Unload(int& Cancel) override;

    // DiagramOptionControls
    void SetValue(std::string_view name, int index, bool on) override;
    void SetEnabled(std::string_view name, int index, bool on) override;
    void SetVisible(std::string_view name, int index, bool on) override;
    void SetCaption(std::string_view name, int index, const std::string& caption) override;
    void SetText(std::string_view name, int index, const std::string& text) override;
    void ClearList(std::string_view name) override;
    void AddItem(std::string_view name, const std::string& item) override;
    void SetListIndex(std::string_view name, int index) override;

    // Procedures other windows call.
    void Graphit();
    void ManualSetTemps();
    void MBAutoSelect();
    void SkewT2();
    void SetChanged();
    void SizeToTab();
    bool eventFilter(QObject* watched, QEvent* e) override;

    // The buttons below the tabs.
    void Apply();          // SSCommand6
    void Undo();           // SSCommand4
    void SaveAsDefault();  // SSCommand1
    void CloseWindow();    // SSCommand2
    void HelpOrVideo(int index);  // SSCommand3

    // The state word: "", "Apply", "UNDO" (a tab number during Apply).
    std::string Tag;
    QTabWidget* SSTab1 = nullptr;
    QWidget* buttonFrame = nullptr;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QWidget* Control(std::string_view name, int index) const;
    template <class T>
    T* Add(T* w, const std::string& name, int index = kNoIndex);
    QWidget* Page(int tab);
    void BuildFormatTab();
    void BuildPresTempTab();
    void BuildAnalysesDataTab();
    void AnalysesDataEnable();
    void CustomDisplaysCaption();
    void BuildDisplaysTab();
    void MetarClick(bool on);
    void FindLogo();  // SSCommand29
    void ISAOptionsEnable();
    void BuildAdiabatsTab();
    void RefLineEnable();
    void LineSamples();
    void TraceSamples();
    void ReferenceTablesEnable();
    void CloseStylePicker();
    void BuildSoundingDataTab();
    void DataPlotEnable();
    void BuildHodographTab();
    void HodoTabEnable();
    void HodoLocationClick(int index);
    void BuildReferenceLineTabs();
    void FillLineControls();
    void CustomLineEnable(int k);
    void CustomLineSample(int n);
    void SpecialCharsOff();
    void BuildButtons();
    void Activate();
    void Deactivate();
    void ElsewhereRestrict();
    void UVWRestrict();
    void ScanRestrict();
    void DiagramTypeClick(int16_t type);
    void WideBoxClick();
    void ElevationLayerClick(bool on);
    void TempUnitsClick(int index);
    void UpperLimitArrow(bool down);
    void BaseArrow(bool down);
    void TempArrow(int which, bool up);
    void ShowLimits();

    std::map<std::string, QWidget*> controls_;
    DiagramSnapshot snapshot_;
    bool active_ = false;
    bool layoutChanged_ = false;
    int labelTarget_ = 0;
    int styleFamily_ = 0;  // the family the style picker edits  // the label box that last took the focus (0..8)
};

// Registers the window and installs it in the openers of the main window, the diagram engine
// and the data-display selector.
// Also installs the severe-weather parameter table and the meteogram options.
void InstallDiagramOptions();
// The opener of the cross-section window's wide skew-T, whose settings live in their own
// configuration file: true when Apply stored a change (the opener redraws).
bool ShowDiagramForSection();
// The opener of a Custom View panel's diagram: the panel number names its variant file.
void ShowDiagramForPanel(const std::string& panel);

}  // namespace velt
