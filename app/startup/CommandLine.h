#pragma once
// The command line of the main program. It decides what kind of start this is: an
// interactive start, an unattended batch or timer run, an FTP transfer run, or a start
// straight into the Soundingram, cross-section or lidar window with a file.
//
// Words (compared on an upper-cased copy; file names keep their real case):
//   /LOG                       the diagnostic log, with its notice
//   config<1-8><sep><rest>     the configuration; the rest is parsed on
//   ...FTP,<list file>         queue the entries of the list file, run them, end
//   ...START-TIMER[/LOG]       start the Batch & Timer processing
//   ...SOUNDINGRAM...          a Soundingram batch start (CONFIG<digit> at its end)
//   TIME-SECTION,[CONFIG<d>,]<file>[,<scan type>][/LOG]
//   DOPPLER,<file>[/LOG]
//   <an existing file>         load it into the main window
//   anything else              a batch command for the main window ([/LOG] at its end)

#include <functional>
#include <string>
#include <vector>

namespace velt {

// The program's arguments as the one command-line text the start-up reads: joined by blanks.
std::string CommandLineText(const std::vector<std::string>& arguments);

// Parses Start.CommandLine and sets what it asks for in Start (and DriveD, AutoType for a
// file to load). A command-line error is shown ("VELT Command line error") and ends the
// program (ProgramHalt).
void ParseCommandLine();
// True after ParseCommandLine took a "/LOG" off the end of a batch command: the log runs for it.
inline bool BatchLineLog = false;

// The entries of an FTP list file between the items "startftp" and "endftp" (or the end of
// the file), at most 5000. Error 53 when the file does not exist.
std::vector<std::string> ReadFtpList(const std::string& path);

// Runs one entry of an FTP list (address with date tokens, two login fields, the transfer
// kind and the destination folder, separated by "|") without showing or asking anything, and
// gives why it was not transferred (empty when it was). The internet-transfer part of the
// program installs it; an entry carries a login, so it is never logged or shown.
inline std::function<std::string(const std::string& entry)> DownloadCode;

// The address of an FTP list entry as it may be shown: the text before its first "|", without
// a login written into it ("ftp://user:password@host/..." shows as "ftp://host/...").
std::string ShownFtpAddress(const std::string& entry);

// Step 12 of the start-up: hands the queued entries, in order, to DownloadCode; an entry that
// fails does not stop the list. Without an installed transfer the run says that no entry was
// transferred. The result is false when an entry was not transferred: the run then says which
// addresses failed and why.
bool RunFtpQueue();

}  // namespace velt
