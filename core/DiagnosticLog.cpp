#include "core/DiagnosticLog.h"

#include <cstdio>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"

namespace velt {

void LogWrite(std::string_view text) {
    const std::string path = Log.DriveLog + std::string(kLogFileName);
    Log.LogLine += 1;
    std::FILE* f = nullptr;
    bool ok = true;
    if (Log.LogLine > kLogMaxLines) {
        Log.LogLine = 1;
        Log.LogCycle += 1;
        f = std::fopen(path.c_str(), "wb");
        if (f) {
            std::string header = "VELT Ver: " + std::string(VersionCode) + "Cycle:" + vb::Str(Log.LogCycle) + " xx999\r\n";
            ok = std::fputs(header.c_str(), f) >= 0;
        }
    } else {
        f = std::fopen(path.c_str(), "ab");
    }
    if (f) {
        std::string line = vb::Str(Log.LogLine) + " " + std::string(text) + "\r\n";
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && ok;
        ok = std::fclose(f) == 0 && ok;
    }
    if (!f || !ok) {
        Log.LogFlag = 0;
        platform::CurrentPrompts().MsgBox(
            "You may not have full administrative rights." + std::string(vb::CrLf2) + "No Logfile information can be saved.",
            platform::style::Exclamation, "Logfile creation error");
    }
}

}  // namespace velt
