#pragma once
// The windows around the create dialog: the selection-options window InputCrossData and an
// empty program options window that stands for the DCAPE tab until the program options are
// built. The section window itself is CrossSectionForm.

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QGroupBox>
#include <QRadioButton>

#include "platform/Forms.h"
#include "xsection/SelectionOptions.h"

namespace velt {

class InputCrossDataForm : public platform::Form {
    Q_OBJECT
public:
    InputCrossDataForm();
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Sync();

    InputCrossData model;
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr;
    QGroupBox *Frame1_0 = nullptr, *Frame1_1 = nullptr;
    QLabel *Label1_0 = nullptr, *Label1_1 = nullptr, *Label1_2 = nullptr, *Label1_4 = nullptr, *Label1_5 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QLineEdit* Box(int k) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void TakeTexts();
    bool validating_ = false;
};

}  // namespace velt
