#pragma once
// What the Custom View does with the mouse, the keys and its timers: stepping and looping
// through the soundings of a file or a section, the sequencer bar's buttons and the real-time
// button, the panel clicks with their pop-up menus, arranging the panels with the mouse and
// the pointer frame over the panel under the pointer.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// The window state of the pointer, the arranging and the loop. Flags hold -1/0.
struct FusionMotionState {
    // 1 asks a running loop to stop.
    int16_t LoopStop = 0;
    // The panel the pointer last moved over.
    int16_t HoverPanel = 0;
    // The sequencer bar was placed over a panel; a projection scroll bar was moved and its
    // panel waits for the next pointer move to be drawn again.
    int16_t SequencerBarShown = 0, Scrolling = 0;
    // Arranging: something moved since the mode went on; a drag runs; a button is down.
    int16_t ArrangeChanged = 0, Moving = 0, Sizing = 0, MouseHeld = 0;
    // The panel whose move or resize handle is under the pointer (-1 none).
    int16_t MovePanel = -1, SizePanel = -1;
    // Half the side of a handle square (150 once the handles are drawn); the pointer shape
    // (0 default, 99 the hand arrow over a handle).
    int16_t HandleSize = 0, PointerShape = 0;
    // The second of the day from which the real-time countdown runs.
    long RealTimeDue = 0;
};
inline FusionMotionState FusionMotion;

// The commands the panel pop-up menus lead to (the "Panel Options" and "ParamList" menus):
// the window installs its own panel commands here as it loads. An entry left empty (a test
// that empties them) answers with the program's notice that the command is missing.
struct FusionPopupCommands {
    std::function<void()> Full, Diag, Tool, Param, List;
    std::function<void()> Classic, Custom, EditCustom;
};
inline FusionPopupCommands FusionPopups;

// What the pointer over the panels asks of the panel drawers: a Meteogram panel drawn again
// (after its projection scroll bar moved).
struct FusionPointerLinks {
    std::function<void(int panel)> MeteogramPanel;
};
inline FusionPointerLinks FusionPointer;

// The classic analysis box of a Sounding panel: which of its tables show.
struct FusionBoxTables {
    bool main = false, cape = false, fog = false;
};

// The part of a Sounding panel that a right click at (xs, ys) (diagram units) falls on:
// true for the analysis box (the parameter selector), false for the diagram (its options).
// k is 600 for the wind-component layout, else 0; column1/column2 the bottoms of the custom
// box's columns (0 when there is no second column).
bool FusionClickOnAnalysisBox(long xs, long ys, int k, bool hodoOnRight, int16_t displayType,
                              const FusionBoxTables& tables, double column1, double column2, int16_t boxLayout);

// The projection percentage of a meteogram panel from its scroll bar: 100 x (1 - value /
// maximum) to the nearest whole number (halves to even), held within 5 to 90.
int16_t ProjectionPercentOf(double value, double maximum);

// The text of the hours offset of the clock panels for v: "0", "+n" or "-n".
std::string ClockOffsetText(int v);

}  // namespace velt
