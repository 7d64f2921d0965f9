#pragma once
// The error reporter: one place that turns an error number into the program's fixed message
// and shows it, or, while the program runs unattended, keeps it for the batch log
// (Words.StoredError, Words.ErrorFlag). Beside it two fixed notices. What the messages say of
// the sounding, and the sounding dropped after an unexpected error, come through CoreHooks.
//
// A procedure that traps its errors calls Errors() inside its catch block: the exception being
// handled is the pending run-time error. Program-detected conditions call Errors(number) with
// the program's own numbers (1209, 2000, 2010, 2221-2224); a run-time error still pending
// (Errors called from a catch block) wins over the number. Open files need no closing
// afterwards: every file of the program is closed by the object that opened it.

#include <optional>
#include <string>

namespace velt {

// The program's own error numbers.
namespace progerr {
inline constexpr int RawFormatProblem = 1209;
inline constexpr int NonStandardFormat = 2000;
inline constexpr int UnusualTemperature = 2010;  // x: the pressure
inline constexpr int SurfacePressure = 2221;     // x: the reported surface pressure
inline constexpr int TooFewLevels = 2222;
inline constexpr int FirstWindHeight = 2223;
inline constexpr int BadSounding = 2224;
inline constexpr int BadUrl = 35752;
}  // namespace progerr

// Reports the run-time error now being handled (0 when called outside a catch block).
void Errors();
// Reports `number` unless a run-time error is being handled; `x` is the value the messages
// of 2010 and 2221 name: a pressure, 32 bits like every pressure of a sounding, and written as
// such (" 1013.2", never the digits its widening to 64 bits would show).
void Errors(int number, float x = 0);
// The same for a failure while `file` was read: the unexpected-error text names the file
// after the procedure, so that a batch log says which input failed; the file-not-found text
// names it instead of the loaded sounding file.
void ErrorsOnFile(int number, float x, const std::string& file);

// The error number of the exception being handled: a run-time error's own number, 7 for
// memory exhausted, 51 for any other failure, 0 outside a catch block. A question no test
// scripted (UnexpectedPrompt) and a hook nobody installed (HookMissing) are not errors of the
// program: they are thrown on.
int PendingErrorNumber();

// What an event handler (a window's slot, a timer, a paint) let out, reported where the event
// ends instead of unwinding through the window system: a run-time error, and any other failure,
// as Errors() reports it; a hook nobody installed is named on the error output and in a box.
// A question no test scripted (UnexpectedPrompt) is thrown on. The end of the program
// (ProgramHalt, its message given) answers its exit code, for the caller to end the run with.
// Called inside the catch block, with the exception pending.
std::optional<int> ReportEventFailure();

// The notice that an analysis needs the analyses box; titled with MsgTitle, which is emptied.
void AnalysesBoxNotice();
// The notice that at most 32,000 soundings are loaded.
void MaxSoundingsNotice();

}  // namespace velt
