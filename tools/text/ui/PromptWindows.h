#pragma once
// The small modal windows that ask how to go on: the data-error options (EditVELT), the
// high-density-sounding reminder (FilterNote), the level filter's notice (FilterSoundOne,
// also the section window's Restore notice) and result (FilterSoundTwo), the duplicate-level
// report of the CSV decoder (CSVerrDisplay) and the one-time station-list converter
// (STNConverter). None changes data: each leaves its answer for the caller.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "platform/Forms.h"

namespace velt {

class EditVELT : public platform::Form {
    Q_OBJECT
public:
    EditVELT();
    void Form_Load() override;
    void Form_Activate() override;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    int test = 0;  // the answer: 1, 2, 3, 4, 9; 0 when closed otherwise
private:
    void Answer(int code);
};
// Shows EditVELT and gives its answer.
int ShowEditVELT();

class FilterNote : public platform::Form {
    Q_OBJECT
public:
    FilterNote();
    void Form_Load() override;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2, *Option3;
    QPushButton *SSCommand1, *SSCommand2, *SSCommand3;
    QLabel *Label1, *Label2;
};

class FilterSoundOne : public platform::Form {
    Q_OBJECT
public:
    FilterSoundOne();
    void Form_Load() override;
    QLabel* Label1;
    QCheckBox* Check1;
    QPushButton* Command1;
};

class FilterSoundTwo : public platform::Form {
    Q_OBJECT
public:
    FilterSoundTwo();
    void Form_Load() override;
    QLabel* Label1;
    QCheckBox* Check1;
    QPushButton* Command1;
};

class CSVerrDisplay : public platform::Form {
    Q_OBJECT
public:
    CSVerrDisplay();
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    QPushButton *SSCommand1, *SSCommand2, *SSCommand3;
    QLabel *Label1, *Label2, *Label3;
};

class STNConverter : public platform::Form {
    Q_OBJECT
public:
    STNConverter();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    QPushButton *Command1, *Command2;
    QLabel* Label1;
    bool converted = false;
};

// Registers the windows and puts them behind the hooks of the data-error road, the filter,
// the section window's Restore notice, the CSV decoder's duplicate report and the start-up's
// station-list check.
void RegisterPromptWindows();
// The converter for the old list in the program folder, shown modally.
void ShowStationConverter();

}  // namespace velt
