#pragma once
// The window Severe ("Severe Weather Parameter Configuration Table"): the 52 parameters of the
// severe-weather table on two tabs, each row with its weight (or, while the Sounding Scanner
// runs, its scanner check) and two thresholds; the direction windows of the four wind-speed
// rows, the class-colour print switches, OK (checks the order of the thresholds, stores the
// table), Cancel, Restore Original Values, Help and Video. Opened modally; released on closing.

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <map>
#include <string>

#include "core/settings/SevereTable.h"
#include "platform/Forms.h"

namespace velt {

struct SevereWindowState {
    int16_t OptionsChanged = 0;  // -1 after OK stored an edited table
};
inline SevereWindowState SevereWin;

class Severe : public platform::Form {
    Q_OBJECT
public:
    Severe();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void SetupTable();
    void Ok();       // SSCommand1
    void Cancel();   // SSCommand2
    void Restore();  // SSCommand3
    // The hail row's two boxes, in centimetres with metric units, into the table in inches.
    void HailToInches();

    QTabWidget* SSTab1 = nullptr;
    QWidget* Box(const std::string& name, int index = -1) const;

    // One class colour: its setting, swatch, Color and Reset buttons.
    struct ClassColor {
        int32_t SevereTable::*setting;
        const char* swatch;
        const char* color;
        const char* reset;
    };
    static const ClassColor kClassColors[3];

private:
    void BuildRows();
    void ShowSwatch(const ClassColor& cc);
    void CustomDataDisplay();  // SSCommand9
    void ValidateDirection(QLineEdit* box, const char* level);
    bool Close();

    std::map<std::string, QWidget*> controls_;
    bool scanner_ = false;
    bool classic_ = false;
    bool filling_ = false;
    bool edited_ = false;
    bool saved_ = false;
    bool closing_ = false;
    int16_t keptPrint_[3] = {0, 0, 0};
};

void InstallSevereTable();

}  // namespace velt
