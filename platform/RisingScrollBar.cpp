#include "platform/RisingScrollBar.h"

#include <algorithm>

namespace platform {

RisingScrollBar::RisingScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setInvertedAppearance(true);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { StepTheWayPushed(action); });
}

void RisingScrollBar::SetRising(bool on) {
    rising_ = on;
    setInvertedAppearance(on);
}

// Arrows, presses beside the thumb and the Up, Down, PageUp and PageDown keys all come here
// before the value moves; the value still holds the old one.
void RisingScrollBar::StepTheWayPushed(int action) {
    if (!rising_) return;
    int step = 0;
    switch (action) {
    case SliderSingleStepAdd: step = -singleStep(); break;
    case SliderSingleStepSub: step = singleStep(); break;
    case SliderPageStepAdd: step = -pageStep(); break;
    case SliderPageStepSub: step = pageStep(); break;
    default: return;
    }
    setSliderPosition(std::clamp(value() + step, minimum(), maximum()));
}

// The wheel does not pass through the actions: turned up, it raises the value.
void RisingScrollBar::wheelEvent(QWheelEvent* event) {
    const bool inverted = invertedControls();
    if (rising_) setInvertedControls(!inverted);
    QScrollBar::wheelEvent(event);
    setInvertedControls(inverted);
}

}  // namespace platform
