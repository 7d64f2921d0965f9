#pragma once
// A vertical scroll bar whose larger values stand at the top, as the program's counters are laid
// out (an offset from +12 at the top to -12 at the bottom, a height above the ground). Qt draws
// such a bar with its appearance inverted but still lets the upper arrow, a press above the thumb
// and the wheel turned up lower the value, so the thumb would run away from the arrow pressed:
// here every step moves the thumb the way the user pushed it.

#include <QScrollBar>

namespace platform {

class RisingScrollBar : public QScrollBar {
public:
    explicit RisingScrollBar(QWidget* parent = nullptr);
    // Off, the bar is an ordinary one again (its smaller value at the top).
    void SetRising(bool on);
    bool Rising() const { return rising_; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void StepTheWayPushed(int action);
    bool rising_ = true;
};

}  // namespace platform
