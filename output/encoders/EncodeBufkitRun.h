#pragma once
// What the BUFKIT encoder window does apart from showing itself: the proposal of the first
// period's date-time group, the checks of its boxes, the run over the chosen soundings of the
// open file, and the hand-over of the text to the data editor's save step.

#include <string>

#include "output/encoders/EncoderRun.h"

namespace velt {

struct BufkitEncoderRun {
    long First = 1, Last = 1;  // the range of soundings
    bool Started = false;      // set when a run begins; Cancel then stops it instead of closing
    std::string Text;          // the text of the last run
};
inline BufkitEncoderRun BufkitRun;
inline EncoderServices BufkitEncoderHooks;

// The window's help topic.
inline constexpr int16_t kBufkitHelpTopic = 2305;

// The date-time group proposed for the first period: the sounding's "DTG: yyyy-mm-dd hh:nn"
// text turned into "YYMMDD/HHMM", else its other date text unchanged, else the decoded coded
// date ("12Z 22 MAY 11"), else today at 0000.
std::string ProposeBufkitDtg();

// The checks of the encode button, in their order, each refusal shown under its title: the
// date-time group (trimmed), the range in from/to mode (ProcessOption -1; numbers rounded to
// whole ones, a box without a number refused), the identifier (blank or four characters,
// blanks alone emptied, upper case). On acceptance Bufkit.DTG and Bufkit.Identifier hold the
// values and the range is set.
bool AcceptBufkitBoxes(const std::string& dtg, const std::string& from, const std::string& to,
                       const std::string& identifier);

// Encodes soundings First..Last of the open file (the plotted one in current-sounding mode)
// into BufkitRun.Text: one period per usable sounding, a lone carriage return after the block of
// every sounding but the file's last, then the surface block and a line end. MSG "cancel"
// during the run ends it with no text.
void EncodeBUFKITrange();

// The proposed file name: "nam_" + the identifier in lower case + ".buf" ("xxxx" when blank).
std::string BufkitFileName();

// The encode button after its checks passed: the run, then the text to the data editor under
// the proposed name. False when the run was cancelled.
bool RunBufkitEncoding();

// The data editor's save step for a pending BUFKIT text: the save dialog in the data folder with
// the filter "*.buf|*.buf|*.*|*.*" and VELTNAME with its extension made "buf". False when
// cancelled.
bool SaveBufkitText(const std::string& text);

}  // namespace velt
