#pragma once
// What the download driver does to an address before anything moves: the date tokens
// ("@Y" two-digit year, "@YYY" four-digit year, "@M", "@D", "@H", found in either letter case
// for the one-letter forms), the checks of the date boxes, the local file name taken from the
// address, the command string of the start-up FTP list, and the reformat of a received text
// whose lines end in line feeds alone.

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace velt {

// The four token flags: year, month, day, hour.
struct TokenFlags {
    bool year = false, month = false, day = false, hour = false;
};
TokenFlags TokensIn(const std::string& address);

// The "Time token error" check of a site's address: the message for the first "@" (but one
// at the very end) not followed by M, Y, D or H in either case; nothing when all are good.
std::optional<std::string> TimeTokenError(const std::string& address);

// Replaces the flagged tokens in place from the four box texts (year, month, day, hour), at
// most two occurrences of each, upper case found first; the address keeps its length. Returns
// the upper-case token ("@Y", "@M", "@D", "@H") of a flagged token that the address lacks (the
// address is then left as far as it got).
std::optional<std::string> ReplaceTokens(std::string& address, const TokenFlags& flags,
                                         const std::array<std::string, 4>& boxes);
// The "URL error" message for a missing token.
std::string MissingTokenMessage(const std::string& address, const std::string& token);

// Box checks: the box text after it loses the focus, from the current UTC date.
std::string CheckYearBox(const std::string& text, int utcYear, bool fourDigits);
std::string CheckMonthBox(const std::string& text, int utcMonth);
std::string CheckDayBox(const std::string& text, int utcDay);
std::string CheckHourBox(const std::string& text);
// The numeric value of the hour box; "??" counts as -1.
double HourValue(const std::string& text);

// The local file name of an address: the last part after a "/" that is a good file name,
// else the shortened forms of a long name, else "VELTdownload.txt". wyomingHost marks the
// service whose long names become the address's last 10 characters.
std::string FileNameFromAddress(const std::string& address, const std::string& wyomingHost);

// A command string of the start-up list: address|user|password|mode|folder.
struct DownloadCommand {
    std::string address;       // letter case kept
    std::string ftpHost;       // the address in lower case
    std::string user;
    std::string password;
    std::string downloadType;  // "Text" for "TEXT" in any case, else "File"
    std::string folder;        // everything after the fourth "|", ending in "/"
};
// Fewer than four "|" is the run-time error 5 (invalid procedure call).
DownloadCommand ParseDownloadCommand(const std::string& command);

// The reformat check of a saved download: the first line is the text up to the first CR (the
// whole text when there is none). It stays when its length differs from the announced size and
// is at most 1000 characters.
bool NeedsReformat(const std::string& saved, long long announced);
// Rewrites the first line of the saved text: every LF ends a line with " " and CR. What follows
// the first line is kept as it stands. progress(counter) is called every 1000 characters and
// stops the walk when it returns false (the part walked and the unfinished line are kept; the
// rest of the first line is dropped, as a stopped reformat leaves it). The result ends with a
// line end.
std::string ReformatText(const std::string& saved, const std::function<bool(long long counter)>& progress = {});

// The length of the first line, as the reformat check measures it.
std::size_t FirstLineLength(const std::string& saved);

}  // namespace velt
