#include "app/startup/StartPassword.h"

#include <optional>
#include <string>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/StartupState.h"
#include "core/settings/PathFile.h"
#include "platform/Prompts.h"

namespace velt {

void Password() {
    WHATSUB("Password");
    LogCheck("VELTWIN/Password:100");
    ReadPasswordFile();
    if (!StartPassword.PasswordSet || PathSys.PasswordAtStart == 0) return;
    for (;;) {
        std::optional<std::string> answer = platform::CurrentPrompts().PasswordBox("", "Please enter the Password");
        if (!answer || answer->empty()) throw ProgramHalt(exitcode::Halted, "no password given");
        if (PasswordMatches(*answer)) return;
        platform::CurrentPrompts().MsgBox("Please try again.", platform::style::Exclamation, "Wrong password");
    }
}

}  // namespace velt
