#pragma once
// CrossSectionBatch, " Time-Height Diagram Batch-Load Options": the image capture, naming,
// export, title and printed-value options of time-section batch commands, saved with the
// section window's display settings and active analyses (xsection/BatchLoadOptions.h).

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kBatchLoadWindowName = "CrossSectionBatch";

class CrossSectionBatchForm : public platform::Form {
    Q_OBJECT
public:
    CrossSectionBatchForm();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QComboBox* Combo2 = nullptr;
    QLineEdit *Text5 = nullptr, *Text6 = nullptr, *Text8 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option6 = nullptr, *SSOption1 = nullptr, *SSOption2 = nullptr;
    QCheckBox *SSCheck1 = nullptr, *SSCheck2 = nullptr, *SSCheck13 = nullptr, *SSCheck14 = nullptr, *SSCheck15 = nullptr,
              *SSCheck18 = nullptr, *SScheck7 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *SSCommand1 = nullptr,
                *SSCommand6 = nullptr, *SSCommand7 = nullptr, *SSCommand9 = nullptr, *SSCommand15 = nullptr,
                *SSCommand18 = nullptr, *SSCommand25 = nullptr;
    QGroupBox *SSFrame1 = nullptr, *SSFrame4 = nullptr;
    QLabel *Label1_1 = nullptr, *Label1_2 = nullptr;

private:
    void ImageTypeChosen();
    void NamingChosen(const std::string& mode);
    void ExportControls();
    void ChooseFolder(const std::string& title, std::string& folder, QLineEdit* box);
    bool loading_ = false;
};

// Registers the window and installs it as the section window's Batch-Load Configuration
// Options.
void RegisterBatchLoadWindow();

}  // namespace velt
