/*
 * Holds the start at a question until PasswordMatches accepts the answer; giving up leaves by
 * ProgramHalt, which RunStartup turns into an exit code.
 */
#include "app/startup/StartPassword.h"

#include <optional>
#include <string>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/StartupState.h"
#include "core/InputPrompt.h"
#include "core/settings/PathFile.h"
#include "platform/Prompts.h"

namespace velt {

void Password() {
    WHATSUB("Password");
    LogCheck("VELTWIN/Password:100");
    // Read even when PasswordAtStart is 0, so a damaged file ends the start then too.
    ReadPasswordFile();
    if (!StartPassword.PasswordSet || PathSys.PasswordAtStart == 0) return;
    for (;;) {
        InputRequest ask;
        ask.caption = "Please enter the Password";
        ask.ModeMSG = "Password";
        std::optional<std::string> answer = AskInput(ask);
        if (!answer || answer->empty()) throw ProgramHalt(exitcode::Halted, "no password given");
        if (PasswordMatches(*answer)) return;
        platform::CurrentPrompts().MsgBox("Please try again.", platform::style::Exclamation, "Wrong password");
    }
}

}  // namespace velt
