#pragma once
// What the CSV encoder window does apart from showing itself: the checks of its range, date and
// mask boxes, the run over the soundings of the open file, and the hand-over of the text to the
// data editor's save step.

#include <cstdint>
#include <string>

#include "output/encoders/EncoderRun.h"

namespace velt {

struct CsvEncoderRun {
    long From = 1, To = 1;   // the range of soundings
    bool Running = false;    // set when the run starts, kept until the window closes
    std::string CodedDtg;    // the date and time typed for coded messages ("DTG: ..."), empty when not kept
    std::string Text;        // the encoded soundings of the last run
};
inline CsvEncoderRun CsvRun;

// The services the run needs of the main window, installed by the window.
using CsvEncoderServices = EncoderServices;
inline CsvEncoderServices CsvEncoderHooks;

// The range boxes: From and To as whole numbers. Refused (MSG "Selected sounding range is not
// valid.", shown under the sounding's name) when either is no number, From > To, From < 1,
// To > NumVelts or From = To.
bool AcceptCsvRange(const std::string& fromText, const std::string& toText);

// The date boxes of coded messages: box 0 year (1111-3333), 1 month, 2 day, 3 hour, 4 minutes,
// 5 seconds. The refusal's message ("Correct the Year value." ...), empty when accepted. A box
// holding no number is refused too.
std::string CsvDateBoxProblem(int box, const std::string& text);
// The same, shown ("Date/Time error", information icon); true when accepted.
bool AcceptCsvDateBox(int box, const std::string& text);

// The file-name mask: every character but "." must be allowed in a file name; the first that is
// not is named in the "Bad character found" warning. An accepted mask is stored.
bool AcceptCsvMask(const std::string& mask);

// Encodes soundings From..To of the open file (the plotted sounding when ProcessOption is 1)
// into CsvRun.Text: each loaded through the main window's open command in a stored-errors run,
// soundings the reader flags or fails passed over, one empty line between soundings. MSG
// "cancel" during the run ends it with no text.
void EncodeRange();

// The window's start, in two steps so that a refused range leaves the window as it was, with no
// progress shown: the range of the chosen option (false, with its message, when it is refused),
// then the run and the text to the data editor (whose save step offers "*.csv" files named after
// the data file).
bool ChooseCsvRange(const std::string& fromText, const std::string& toText);
void RunCsvEncoding();
// Both steps; false when the range was refused.
bool StartCsvEncoding(const std::string& fromText, const std::string& toText);

// The save step of the data editor for a pending CSV text, as far as this window needs it: the
// save dialog in the data folder with the filter "*.csv|*.csv|*.*|*.*" and the data file's
// name with the extension "csv"; the text is written to the chosen file. False when cancelled.
bool SaveCsvText(const std::string& text);

}  // namespace velt
