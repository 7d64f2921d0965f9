#pragma once
// The mouse pointer of the Internet windows: the hourglass while they work, the normal pointer
// otherwise. Setting it twice in a row changes nothing.

#include <QApplication>

namespace velt {

inline bool& HourglassShown() {
    static bool shown = false;
    return shown;
}

inline void Hourglass() {
    if (HourglassShown()) return;
    HourglassShown() = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

inline void NormalPointer() {
    if (!HourglassShown()) return;
    HourglassShown() = false;
    QApplication::restoreOverrideCursor();
}

}  // namespace velt
