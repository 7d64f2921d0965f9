/*
 * Finds and starts another VELT program from the program folder. StartCompanionProgram first looks
 * for an open window of that name, then has CompanionExecutable build the path and IsProgram test
 * it, and then asks the platform services to start it. Its two refusals show a message and answer
 * false.
 */
#include "automation/programs/CompanionProgram.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

namespace velt {

namespace {

bool IsProgram(const std::string& path) {
    std::error_code ec;
    // The error_code form answers false for a missing path instead of throwing.
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string CompanionExecutable(const std::string& name) {
    std::string file;
    // The cast matters: tolower on a negative char is undefined.
    for (char c : name) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Nothing is put between the two, so DriveP must end in its separator.
    return Paths.DriveP + file;
}

bool StartCompanionProgram(const std::string& name, const std::string& arguments) {
    WHATSUB("StartCompanionProgram");
    LogCheck("StartCompanionProgram:100  " + name);
    platform::Services& services = platform::CurrentServices();
    if (services.ProgramWindowExists(name)) {
        platform::CurrentPrompts().MsgBox(name + " is already running.", platform::style::Information,
                                          "Program Notice");
        return false;
    }
    const std::string program = CompanionExecutable(name);
    if (!IsProgram(program)) {
        platform::CurrentPrompts().MsgBox(
            "The below program file can not be found:\r\n\r\n   " + program + "\r\n\r\nContact NIV for assistance.",
            platform::style::Exclamation, "Missing program file");
        return false;
    }
    platform::ProgramStart start;
    start.program = program;
    // The whole string goes as a single argument, spaces included.
    if (!arguments.empty()) start.arguments = {arguments};
    start.workingFolder = Paths.DriveP;
    const platform::ProgramRun run = services.StartProgram(start);
    LogCheck("StartCompanionProgram:200  started = " + std::string(run.started ? "yes" : "no"));
    return run.started;
}

}  // namespace velt
