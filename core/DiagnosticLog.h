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
// "Logfile creation error" message. Logins and passwords never reach the file: see MaskSecrets.
void LogWrite(std::string_view text);

// The text with what could be a login or a password blanked out: the user part of an
// address ("ftp://user:password@host", "user:password@host") and the value after a name that
// speaks of a password or a login ("FTPpassword$ = ...", "SMTPuser = ..."). The log is sent to
// the maker on request; a password in it would travel with it.
std::string MaskSecrets(std::string_view text);

// Facts about the screen and the start-up that a log started from the menu records first.
struct LogStartFacts {
    long Resolution = 0;        // screen width in pixels
    long MonitorCount = 0;      // display monitors
    float ws = 1;               // screen width/height ratio of the diagrams
    float PixelX = 0;           // horizontal pixel scale of the drawing frame
    long ScreenWidthTwips = 0;  // screen width in twips
    std::string DefaultCFGnum_s;
};

// The facts as they stand now: the measured screen, the monitors the windowing system
// reports, the drawing frame's pixel scale and the configuration the program starts with.
LogStartFacts CurrentLogStartFacts();

// Switches the log on in a folder the user picks (nothing changes on cancel), writes the
// start-up facts and tells the user where the file is. `text` names who started it.
void LogStart(std::string_view text, const LogStartFacts& facts);

// LogWrite when the log is on: the form every checkpoint takes.
inline void LogCheck(std::string_view text) {
    if (Log.LogFlag == -1) LogWrite(text);
}

}  // namespace velt
