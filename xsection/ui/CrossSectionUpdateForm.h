#pragma once
// CrossSectionUpdate " Cross-Section Auto-Update . . .": the confirmation before the section's
// source files are read again. It answers through MSG ("Update", "Cancel", or empty when the
// window was closed otherwise) and OtherMSG ("NoShow" after any click of its box).

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/Forms.h"

namespace velt {

class CrossSectionUpdateForm : public platform::Form {
    Q_OBJECT
public:
    CrossSectionUpdateForm();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton *OKButton = nullptr, *CancelButton = nullptr, *Command1 = nullptr;
};

// The window registered and installed as the section window's confirmation, and UpdatePanel
// shown on the section window.
void RegisterSectionUpdateWindow();

}  // namespace velt
