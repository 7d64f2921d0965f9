#pragma once
// Starting the other VELT program (the main program from the merge utility and back). A
// program already running for this user is found by the title its window registers, and is
// not started a second time; otherwise its executable is started from the program folder,
// without waiting for it.

#include <string>

namespace velt {

// The executable of a program named as the other program calls it ("Corvel", "VELT"): the
// program folder's file of that name in lower case ("corvel", "velt").
std::string CompanionExecutable(const std::string& name);

// Starts the program `name` with `arguments` as its one argument (none when empty). Shows
// "<name> is already running." (title "Program Notice") when its window is open, and the
// missing-file message (title "Missing program file") when the executable is not there or
// cannot run. True when the program was started.
bool StartCompanionProgram(const std::string& name, const std::string& arguments);

}  // namespace velt
