#pragma once
// The hodograph sequence: the hodographs of up to ten consecutive soundings of a file at once,
// stacked in depth on one common scale. The current sounding's hodograph stands in front at
// full size, brightest and thickest; the soundings that follow it stand behind, each smaller,
// fainter and thinner, shrinking toward the vanishing point. The soundings come from the
// sequence work files (diagram/SequencePlot.h), so stepping or looping never decodes the data
// file; the full sounding is opened again only when the stepping stops.

#include <cstdint>

namespace velt {

struct HodoSequenceState {
    // -1 once a stack is drawn: from then on the sequence step redraws the stack instead of
    // opening soundings.
    int16_t SequenceShown = 0;
    int16_t MouseLock = 0;  // -1 while a stack draws: the main window's presses are ignored
    // The vanishing plane: the farthest hodograph's size in percent (1..99) and the height of
    // the vanishing point above the bottom of the sequence box (DisplayOpts.HodoSeqBoxX and
    // HodoSeqBoxRise are the stored pair).
};
inline HodoSequenceState HodoSeq;

// The x of the height line and of the wind column beside the sequence.
inline constexpr double kSequenceHeightLineX = 5710;
inline constexpr double kSequenceWindBarbX = 6120;

// Draws the stack for the sounding at SoundingNum. While a loop runs (HodoView.LoopRun_s not
// empty) the current sounding's globals are left holding its sequence file; otherwise the
// sounding is opened again through the main window's step and the wind column, height line and
// pressure axis are drawn beside the hodograph. A sequence file that cannot be read raises its
// run-time error; the line width is put back however the drawing ends.
void HodoSequenceLoad();

}  // namespace velt
