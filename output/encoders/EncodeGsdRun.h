#pragma once
// What the GSD encoder window does apart from showing itself: the Encode button's checks, the
// run over the chosen soundings of the open file, and the hand-over of the text to the data
// editor's save step; in the window's options mode the stored replacement values.

#include <functional>
#include <string>

#include "output/encoders/EncodeGSD.h"
#include "output/encoders/EncoderRun.h"

namespace velt {

inline EncoderServices GsdEncoderHooks;
// The window's data type, station and WMO number boxes show the header data of the sounding
// a run has just loaded.
inline std::function<void()> ShowGsdHeaderBoxes;

// Shows a refused header check ("Header Options problem" or "Date/Time data error", warning
// icon); true when there was none.
bool ShowGsdProblem(const GsdProblem& problem);

namespace gsd {
// The run over soundings Gsd.FirstSounding..Gsd.LastSounding (the plotted sounding alone, with
// the header data of the boxes, when ProcessOption is 1): each loaded in a stored-errors run
// and given its own header data, unusable soundings passed over, an empty line after the block
// of every sounding but the file's last. False, with no text, when the run was cancelled or a
// writer failed (the failure is reported).
bool EncodeRange();
}  // namespace gsd

// What the Encode button leaves the window to do.
enum class GsdOutcome { Refused, Cancelled, EditorCancelled, Done };

// The Encode button: the range (ProcessOption -1), the header checks, the run, then the text to
// the data editor. Refused and EditorCancelled keep the window open.
GsdOutcome StartGsdEncoding(const std::string& from, const std::string& to, const GsdBoxes& boxes);
// Its two steps, so that a refusal leaves the window as it was, with no progress shown: the
// range and the header checks (false after a refusal's message, Gsd.Refused naming the header
// field), then the run; the run gives Cancelled, EditorCancelled or Done.
bool AcceptGsdStart(const std::string& from, const std::string& to, const GsdBoxes& boxes);
GsdOutcome RunGsdEncoding(const GsdBoxes& boxes);

// "Save Changes" of the options mode: the station identifier and WMO number checks; each value
// that passes is stored as the timer runs' replacement. False after a refusal.
bool SaveGsdOptions(const GsdBoxes& boxes);

// The data editor's save step for a pending GSD text: the save dialog in the data folder, the
// data file's name with "_GSD.txt" for its extension proposed. False when cancelled.
bool SaveGsdText(const std::string& text);

}  // namespace velt
