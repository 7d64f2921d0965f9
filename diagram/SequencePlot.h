#pragma once
// Up to ten consecutive soundings of a multi-sounding file as one perspective stack on a
// black diagram: the current sounding in front at full size and brightness, the next ones
// behind it, each smaller, thinner and darker, shrunk toward a vanishing point. The
// soundings come from small work files ("SeqFile" + number + ".txt" in the user folder) that
// the sequencer writes, so stepping through a file does not decode it again.

#include <cstdint>
#include <string>

namespace velt {

struct SequencePlotState {
    int16_t SequenceScale = 10;    // size of the farthest sounding, percent
    int16_t SequenceFocus = 1500;  // height of the vanishing point above the bottom edge, twips
    int16_t SequenceDrawn = -1;    // 0 while a stack draws, -1 once it is complete
    int16_t WaveFullView = 0;      // the mountain-wave window shows its full view
};
inline SequencePlotState SequenceState;

// The path of sequence file n.
std::string SequenceFileName(long n);
// Writes the current sounding as sequence file n.
void WriteSequenceFile(long n);
// Reads sequence file n into the current sounding.
void ReadSequenceFile(long n);

// Draws the stack for the sounding at SoundingNum on the background that Graph("seq") drew
// and advances SoundingNum by one (back to 1 after the last). A work file that cannot be
// read ends the plot with its run-time error; the display settings changed for the plot are
// put back and SequenceBusy cleared however it ends.
void PlotSequence();

// Paints the analyses strip in custom colour 82 from the top down to the ground.
void SequenceLine();

}  // namespace velt
