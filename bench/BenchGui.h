#pragma once
// Text drawing needs the GUI application; without a display the benchmarks run it offscreen.

#include <QGuiApplication>
#include <cstdlib>

namespace velt::bench {

inline void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "velt_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace velt::bench
