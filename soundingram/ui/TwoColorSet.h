#pragma once
// TwoColorSet, "Specify Line Colors": the colours in which soundings 1 to 4 are drawn when
// soundings are compared. Only "Save Changes" keeps the edits; any other close puts back the
// colours the dialog opened with.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kTwoColorSetName = "TwoColorSet";
// The dialog's answer (`test`): 123 after "Save Changes", else 0.
inline int16_t TwoColorAnswer = 0;

class TwoColorSet : public platform::Form {
    Q_OBJECT
public:
    TwoColorSet();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // "Change Color" of sounding k (1..4).
    void ChangeColor(int k);

    // Sounding k's frame, its line picture and its button (Command3, Command1, Command2,
    // Command4 for soundings 1 to 4).
    std::array<QGroupBox*, 5> Frame{};
    std::array<QLabel*, 5> Picture{};
    std::array<QPushButton*, 5> ChangeButton{};
    QPushButton* SSCommand1 = nullptr;

private:
    void DrawLine(int k);
    std::array<int32_t, 5> copy_{};
};

void RegisterTwoColorSet();

}  // namespace velt
