#pragma once
// The Forecast window " Forecast . . ." (ForecastHodo): a narrow tool window beside the main
// diagram that steps the shown sounding forward and backward in hours, with the single-station
// settings (main layer, bottom limit, smoothing, kept spread; boundary layer with its surface
// changes and mixing depth), Restore, Save, the time-series auto-save switch, the Analyze
// toolbar, Help and the help video. In a listed file of soundings of several stations
// " Multi station" forecasts by upstream advection from the nearby and upwind soundings that
// "Search for soundings" finds.
// ForecastAutoSave is the small dialog that names the time-series file.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <string>

#include "platform/Forms.h"

namespace velt {

class ForecastWindow : public platform::Form {
    Q_OBJECT
public:
    ForecastWindow();
    void Form_Load() override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr;
    std::map<int, QPushButton*> SSCommand;  // 1..12
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QFrame *SSPanel1 = nullptr, *SSPanel2 = nullptr, *SSPanel3 = nullptr, *SSPanel4 = nullptr, *Frame1 = nullptr;
    QCheckBox *SSCheck1 = nullptr, *SSCheck2 = nullptr, *SSCheck3 = nullptr, *SSCheck4 = nullptr, *SSCheck5 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr,
           *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr,
           *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr,
           *Label24 = nullptr;
    QFrame* Line1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QLabel* SSPanel4Text = nullptr;  // the progress panel's percentage

    // The step buttons: +6, +1, -6, -1 hours.
    void Step(int hours);
    void Restore();
    void ShowForecastHour();
    void ArrangeWindow();
    void ShowAdvectionRate();
    void ShowSurfaceSettings();
    void SwitchToSingle();
    void SwitchToMulti();
    // "Search for soundings" before the search, "View soundings" after it.
    void SearchOrView();
    void AutoSaveSwitch();
    void SaveForecast();
    void AnalyzeToolbar();
    void RefreshPanel();
    void OpenVideo();
    // The checks run when a box loses the focus: false refused (the focus stays in the box).
    bool Text1_Validate();
    bool Text2_Validate() { return NumberBox(Text2); }
    bool Text3_Validate() { return NumberBox(Text3); }
    bool Text4_Validate() { return NumberBox(Text4); }
    bool Text5_Validate();
    bool Text6_Validate();
    bool Text7_Validate();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool NumberBox(QLineEdit* box);
    bool RangeBox(QLineEdit* box, double low, double high, const char* text);
    void SetBox(QLineEdit* box, const std::string& text);
    void EnableSteps(bool on);
    void CheckClicked(int n);
    void TextChanged(QLineEdit* box);
    void RedrawMain();
    void PlaceWindow(int leftTwips, int topTwips);
    int leftTwips_ = 0, topTwips_ = 0;
    QPoint placedAt_;
    bool setting_ = false;  // the window itself is filling a box or a list
    bool checking_ = false;
};

class ForecastAutoSave : public platform::Form {
    Q_OBJECT
public:
    ForecastAutoSave();
    void Form_Load() override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QLineEdit *Text1 = nullptr, *Text8 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr;

    void SSCommand1_Click();
    void SSCommand2_Click();

private:
    std::string fileName_;
    bool confirmed_ = false;
};

// Registers both windows and installs the forecast command's window.
void InstallForecastWindow();

}  // namespace velt
