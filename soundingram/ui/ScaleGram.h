#pragma once
// The "Manually scale the X-Axis" dialog of the Soundingram's Scale item: two boxes for the
// minimum and maximum of the x axis of the next plot. It reads and leaves GramNow.ScaleMin and
// ScaleMax; a range not accepted (also when the window's close box ends it) leaves ScaleMax -999.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Forms.h"

namespace velt {

class ScaleGram : public platform::Form {
    Q_OBJECT
public:
    ScaleGram();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    // "Adjust X-Axis Scale".
    void Command1_Click();

    QLineEdit* Text1_0 = nullptr;  // MIN
    QLineEdit* Text1_1 = nullptr;  // MAX
    QLabel* Label1_0 = nullptr;
    QLabel* Label1_1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    bool accepted_ = false;
};

inline constexpr const char* kScaleGramName = "ScaleGram";

// Shows the dialog modally (the Scale item's dialog).
void ShowScaleGram();
// Makes the dialog known to the form registry.
void RegisterScaleGram();

}  // namespace velt
