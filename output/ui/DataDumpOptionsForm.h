#pragma once
// DataDumpOptions, "Data Export Options . . .": the units, the file format, the data groups and
// the spreadsheet's hazard columns of the classic export. Each choice sets its option at once;
// "Cancel" puts back what every option was when the dialog opened. The dialog writes no file.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "output/export/DumpOptions.h"
#include "platform/Forms.h"

namespace velt {

class DataDumpOptionsForm : public platform::Form {
    Q_OBJECT
public:
    DataDumpOptionsForm();
    void Form_Load() override;

    QTabWidget* SSTab1 = nullptr;
    QRadioButton *optKnots = nullptr, *optMS = nullptr, *optC = nullptr, *optF = nullptr, *optMeters = nullptr,
                 *optFeet = nullptr, *optMSL = nullptr, *optAGL = nullptr, *optPositive = nullptr,
                 *optSigned = nullptr, *optText = nullptr, *optCSV = nullptr;
    QCheckBox* SSCheck[9] = {};  // data groups 1..8
    QCheckBox *chkCAT = nullptr, *chkIce = nullptr, *chkBolt = nullptr;
    QGroupBox* HazardFrame = nullptr;
    QLabel *SignNote = nullptr, *SSPanel1 = nullptr, *SSPanel2 = nullptr, *SSPanel3 = nullptr;
    QLabel *BaseUnit = nullptr, *TopUnit = nullptr, *IntervalUnit = nullptr, *IntervalMode = nullptr;
    QPushButton *BaseUp = nullptr, *BaseDown = nullptr, *TopUp = nullptr, *TopDown = nullptr;
    QComboBox* IntervalList = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr;

    void ChooseTextFile();
    void ChooseSpreadsheet();
    void BaseStep(int step);
    void TopStep(int step);

private:
    void Recount();
    void ShowUnits();
    DumpOptions restore_;
    int16_t kept1_ = -1, kept7_ = -1;
};

void RegisterDataDumpOptionsWindow();

}  // namespace velt
