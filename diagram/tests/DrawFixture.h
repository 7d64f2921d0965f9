#pragma once
// Shared set-up of the drawing tests: clean drawing state, a recording screen surface scaled
// to the screen page, and a recording printer page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/FontPalette.h"
#include "platform/RecordingSurface.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {

// A printer page that records what is drawn on it; A4 at 300 dots to the inch.
class RecordingPrinter : public PrinterTarget {
public:
    explicit RecordingPrinter(int orientation = kPortrait)
        : page(orientation == kPortrait ? 2480 : 3508, orientation == kPortrait ? 3508 : 2480, 1440.0 / 300),
          orientation_(orientation) {}
    platform::Surface& Page() override { return page; }
    int Orientation() const override { return orientation_; }
    platform::RecordingSurface page;

private:
    int orientation_;
};

inline void ResetDrawing() {
    Draw = {};
    Overlays = {};
    Sequencer = {};
    Screen = {};
    Layout = {};
    Cfg = {};
    Pgm = {};
    Modes = {};
    Words = {};
    Fonts = {};
    Snd = {};
    Sys = {};
}

// A number as the recording surface writes it (6 significant digits).
inline std::string Rec(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// The calls of a recording surface that begin with a word ("Print", "Line", ...).
inline std::vector<std::string> CallsOf(const platform::RecordingSurface& s, const std::string& word) {
    std::vector<std::string> out;
    for (const auto& c : s.calls())
        if (c.rfind(word + " ", 0) == 0) out.push_back(c);
    return out;
}

// A recording screen of 644 x 480 pixels scaled to the 6440 x 4800 page: 10 units a pixel.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDrawing();
        screen.Scale(0, 0, 6440, 4800);
        screen.SetFont(platform::Font{"Arial", 7.5});  // 10 pixels high: 60 units a character
        Draw.DrawSurface = &screen;
    }
    void TearDown() override { ResetDrawing(); }

    // Draws on the printer from now on.
    void StartPrinting(RecordingPrinter& p) {
        Draw.Printer = &p;
        Draw.PrintFlag = -1;
    }

    platform::RecordingSurface screen;
};

}  // namespace velt::test
