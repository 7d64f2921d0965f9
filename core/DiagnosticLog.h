#pragma once
// The diagnostic log veltlog.txt: numbered checkpoint lines ("LoadSave:LoadRAW:801") written
// while the log is on. After 19999 entries the file starts again under a new header.

#include <cstdint>
#include <string>
#include <string_view>

namespace velt {

struct DiagnosticLogState {
    int16_t LogFlag = 0;   // -1 while the log is on
    std::string DriveLog;  // folder of the log file, ending in "/"
    long LogLine = 0;      // last line written in the current cycle
    long LogCycle = 0;     // cycles begun since the program started
};
inline DiagnosticLogState Log;

inline constexpr long kLogMaxLines = 19999;
inline constexpr std::string_view kLogFileName = "veltlog.txt";

// Appends one numbered line. A file that cannot be written switches the log off after the
// "Logfile creation error" message.
void LogWrite(std::string_view text);

// LogWrite when the log is on: the form every checkpoint takes.
inline void LogCheck(std::string_view text) {
    if (Log.LogFlag == -1) LogWrite(text);
}

}  // namespace velt
