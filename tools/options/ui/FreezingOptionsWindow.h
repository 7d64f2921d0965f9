#pragma once
// The freezing-level options window FreezingOptions (" Freezing Line Detection Options"):
// which crossing of 0 °C is the default freezing level (the lowest or the highest) and
// whether the diagram and the analysis box show only that level or every level found.
// A click on an option only reports a change; Continue stores both choices and writes the
// .CFG file of the current display; the close box leaves the settings as they were.

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Forms.h"

namespace velt {

class FreezingOptions : public platform::Form {
    Q_OBJECT
public:
    FreezingOptions();
    void Form_Load() override;

    QGroupBox* SSFrame1 = nullptr;
    QRadioButton* Option1 = nullptr;  // "Upper"
    QRadioButton* Option2 = nullptr;  // "Lower"
    QGroupBox* SSFrame2 = nullptr;
    QRadioButton* Option3 = nullptr;  // "all"
    QRadioButton* Option4 = nullptr;  // "one"
    QPushButton* SSCommand1 = nullptr;  // Continue

    void SSCommand1_Click();

private:
    bool loading_ = false;
};

// The window's place from the diagram's top left corner, in twips.
inline constexpr int kFreezingRight = 2000, kFreezingDown = 1500;

void RegisterFreezingOptionsWindow();

}  // namespace velt
