#pragma once
// The fog index table window FogTable ("Fog Index & Predictor Configuration Table"): the
// advection and radiation predictor tables with their weights and mid-probability ranges and
// the three special predictors (local time, month, wind direction). Both tables are read
// from their files at every opening and edited in place; OK checks every range's direction
// and writes both tables, Cancel and Esc leave the files as they were (the edits stay in
// memory until the tables are read again). The window's place and the one-time notice about
// the special predictors are kept in VELT<cfg>.FBS, written at every close.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <vector>

#include "platform/Forms.h"

namespace velt {

class FogTable : public platform::Form {
    Q_OBJECT
public:
    FogTable();
    ~FogTable() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    std::array<QRadioButton*, 2> Option1{};  // " Advection Fog", " Radiation Fog"
    QPushButton* Command1 = nullptr;         // "Fog Layer Editor"
    QPushButton* SSCommand1 = nullptr;       // OK
    QPushButton* SSCommand2 = nullptr;       // Cancel
    QPushButton* SSCommand3 = nullptr;       // "Restore original <type> values"
    QPushButton* SSCommand4 = nullptr;       // Help
    QPushButton* SSCommand5 = nullptr;       // "Config" on the cloud row
    QPushButton* SSCommand6 = nullptr;       // the UTC offset
    QPushButton* SSCommand7 = nullptr;       // Video
    QLabel* Label5 = nullptr;
    QLabel* Label13 = nullptr;
    std::array<QLabel*, 2> Label14{};
    QTabWidget* SSTab1 = nullptr;
    // The standard rows, index 1 to the predictor count (element 0 unused).
    std::vector<QLineEdit*> Text1, Text2, Text3;
    std::vector<QLabel*> Label1;
    QLineEdit* Text4 = nullptr;  // outer left of the four-value wind row
    QLineEdit* Text5 = nullptr;  // outer right
    QLabel* Text9 = nullptr;
    QLabel* Text10 = nullptr;
    // The special predictors, cells 0 (weight) to 12.
    std::array<QLineEdit*, 13> Text6{}, Text7{}, Text8{};  // direction, month, hour
    std::array<QLabel*, 3> Label9{};                      // month, direction, hour names

    int16_t shownType() const { return type_; }
    void Option1_Click(int index);
    void SSTab1_Click();
    void SSCommand1_Click();
    void SSCommand3_Click();
    void SSCommand6_Click();
    // Validate of a special box: false when the value is refused (the focus stays).
    bool Special_Validate(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void FillTable();
    void LayOutRows();
    void SwitchTabs();
    void RangeChanged(long row, bool left);
    void MoveInColumn(QLineEdit* box, int step);
    int16_t& SpecialCell(QLineEdit* box);

    int16_t type_ = 2;
    int16_t rememberedType_ = 0;
    bool edited_ = false;
    bool refilling_ = false;
    bool activated_ = false;
    int16_t fogsChanged_ = 0;
};

// Registers FogTable and installs it as the "FogTable" option dialog (the Options menu's Fog
// Index Table, the listings' fog tab, the fire and air-quality window).
void RegisterFogTableWindow();

}  // namespace velt
