#pragma once
// Starting other programs: ShellAndWait runs a command and blocks until it has ended (the
// netCDF and HDF readers and writer run their command-line utilities through it);
// StartCompanionProgram starts the other VELT program from the program folder unless a copy is
// already running. Both go through the platform's program starter with an argument vector:
// no command text ever reaches a shell, so a path taken from the user's data cannot change what
// runs.

#include <string>
#include <vector>

namespace velt {

// The verdict both routines leave, as the callers read it.
struct OutsideProgramState {
    // ShellAndWait: 1 when the command was started and waited for until it ended, 0 when it
    // could not be started or the wait failed. StartCompanionProgram: the started program's
    // process id (0 when nothing was started).
    long test = 0;
    // ShellAndWait: the command was stopped at its time or memory bound (test is then 0).
    bool stoppedAtBound = false;
};
inline OutsideProgramState Outside;

// A command as its program, its arguments and the file that receives its standard output
// (empty: none). The callers' commands carry outside names (a data file's path), which as
// arguments of their own need no quoting.
struct CommandParts {
    std::string program;
    std::vector<std::string> arguments;
    std::string outputFile;
    // The bounds the command runs under: it is stopped after this many milliseconds (-1 none)
    // or once its resident memory passes this many bytes (0 none).
    int timeLimitMs = -1;
    long long memoryLimitBytes = 0;
};

// Runs the command and waits until it has ended, or until it is stopped at one of its bounds
// (the diagnostic log notes every 100 ms of the wait); window events are not run meanwhile.
// The outcome is in Outside.test.
void ShellAndWait(const CommandParts& command);

// The executable named `program` in the folders of `searchPath` (the PATH form: folders
// separated by ":"; empty and relative entries are passed over), or "" when none holds it.
std::string FindOnSearchPath(const std::string& program, const std::string& searchPath);
// The program search path of this run (PATH), "" when it is not set.
std::string ProgramSearchPath();

// Who reads the two notices of StartCompanionProgram: a person (message boxes), or nobody (a
// run of the merge utility's timer cycle: the texts go to the quiet-mode store and the call
// returns as after the box).
enum class CompanionNotices { Ask, Quiet };

// Starts the program titled name ("Corvel") from the program folder, with the argument text
// (empty, or beginning with its own blank) passed as one argument without that blank, unless
// a program registered under the title is running ("Program Notice") or the executable is
// missing ("Missing program file"). Outside.test gets the process id, 0 when nothing started.
void StartCompanionProgram(const std::string& name, const std::string& arguments,
                           CompanionNotices notices = CompanionNotices::Ask);

}  // namespace velt
