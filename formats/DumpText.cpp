/*
 * Finds and runs the dump utilities, then cuts the text they write into fields, lines and numbers.
 * A run sends the utility's output into a work file under Paths.DriveUser; DumpReader::WorkFile
 * then loads that file whole, and field() and line() move one shared position through it. CDFValue
 * and DumpNumber turn the pieces into numbers. Outcomes travel through globals: a run's result in
 * Outside, the current dump's names in NetCdf, and a box's answer in Words.
 */
#include "formats/DumpText.h"

#include <filesystem>

#include "core/ItemFile.h"
#include "core/OutsidePrograms.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderHelpers.h"
#include "formats/NetCdfState.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

bool LineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

DumpReader DumpReader::WorkFile(const std::string& name) { return DumpReader(vb::ReadFileBytes(Paths.DriveUser + name)); }

// Takes at most one CR and then at most one LF, so CR LF counts as one line end while two LFs
// count as two. That is what keeps an empty line readable as an empty field.
void DumpReader::endOfLine() {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

std::string DumpReader::field() {
    if (eof()) vb::Raise(vb::err::InputPastEnd, "dump text");
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    std::string f;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        // Inside the quotes commas and line ends are plain text: from "a,b" x, 7 the first field
        // is a,b and the next is 7. Without a closing quote the field runs to the end of the whole
        // text.
        const std::size_t close = text_.find('"', pos_ + 1);
        const std::size_t end = close == std::string::npos ? text_.size() : close;
        f = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? text_.size() : close + 1;
        // What follows the closing quote belongs to no field.
        while (pos_ < text_.size() && text_[pos_] != ',' && !LineEnd(text_[pos_])) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !LineEnd(text_[pos_])) ++pos_;
        f = text_.substr(start, pos_ - start);
    }
    // A comma is consumed but the line end after it is not, which is how the empty last field
    // comes about. Where the text itself ends right after the comma, eof() is already true and no
    // empty field follows.
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        // A comma at the end of a line closes the line's last field; the empty field after it
        // is read next.
    } else {
        endOfLine();
    }
    return f;
}

std::string DumpReader::line() {
    if (eof()) vb::Raise(vb::err::InputPastEnd, "dump text");
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !LineEnd(text_[pos_])) ++pos_;
    std::string l = text_.substr(start, pos_ - start);
    endOfLine();
    return l;
}

double CDFValue(const std::string& line, int mode) {
    // InStr counts from 1 and gives 0 for a mark that is not found. For "n = 12 ;" eq is 3 and
    // semi is 8, so Mid takes 4 characters from position 4, " 12 ".
    const long eq = vb::InStr(line, "="), semi = vb::InStr(line, ";");
    if (eq == 0 || semi == 0) return 0;
    // A ";" before the "=" leaves no text between them: that is no number either.
    const double v = vb::CDbl(semi > eq ? vb::Mid(line, eq + 1, semi - eq - 1) : std::string());
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return mode == 0 ? vb::RoundEven(v) : v;
}

double DumpNumber(std::string_view text, bool required) {
    // Blanks are dropped everywhere, not just in front, so "- 5" reads as -5 and "1 2" as 12.
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t') t += c;
    auto digit = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    // Index of the first character after an optional sign. A point counts as the start of a number
    // only with a digit behind it: "-.5" passes, "-." does not.
    const std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    // Val reads the same leading number once one stands there (its "&H" forms never do here).
    if (!(digit(i) || (i < t.size() && t[i] == '.' && digit(i + 1)))) {
        if (required) vb::Raise(vb::err::TypeMismatch, std::string(text));
        return 0;
    }
    return vb::Val(t);
}

int CdfBox(const std::string& text, int style, const std::string& title) {
    int answer;
    // Nobody can answer in an unattended run, so the text is stored for the caller and an answer
    // is chosen here; waiting for a box would hang the run.
    if (DecoderUnattended()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
        // The low three bits of the style hold the button set; the icon is added in higher bits
        // and must be masked off before comparing.
        const int buttons = style & 7;
        answer = buttons == platform::style::YesNo || buttons == platform::style::YesNoCancel ? platform::answer::No
                                                                                              : platform::answer::OK;
    } else {
        answer = platform::CurrentPrompts().MsgBox(text, style, title);
    }
    Words.MsgAnswer = answer;
    return answer;
}

// In an unattended run CdfBox answers No, so this gives false and the notice stays switched on.
bool SkipNotice(const std::string& text, const std::string& title) {
    return CdfBox(text + std::string(vb::CrLf2) + "  Yes - to skip this message when working with this datafile." +
                      std::string(vb::CrLf2) + "   No - to always display this message.",
                  platform::style::YesNo + platform::style::Information, title) == platform::answer::Yes;
}

std::string DumpUtility(const std::string& name) {
    const std::string searchPath = ProgramSearchPath();
    std::string path = FindOnSearchPath(name, searchPath);
    // The box does not stop the read: the caller still gets the empty path and has to test it
    // before running anything.
    if (path.empty()) {
        const std::string what = name == kH5dump ? "This netCDF/HDF extraction utility is missing:  "
                                                       : "This netCDF extraction utility is missing:  ";
        CdfBox(what + name + std::string(vb::CrLf2) + "This file must exist here:  " + searchPath,
               platform::style::Critical, "Missing program file . . . ");
    }
    return path;
}

void RunDumpUtility(const std::string& utility, const std::vector<std::string>& arguments,
                    const std::string& outputName, std::string* title) {
    CommandParts command;
    command.program = utility;
    command.arguments = arguments;
    command.outputFile = Paths.DriveUser + outputName;
    // The bounds are read at each run, so a change to DumpUtilityBounds takes effect with the next
    // one.
    command.timeLimitMs = DumpUtilityBounds.timeMs;
    command.memoryLimitBytes = DumpUtilityBounds.memoryBytes;
    if (title) {
        *title = utility;
        // The joined text is for display only; arguments holding blanks are not quoted in it, so
        // it must not be used as a command.
        for (const std::string& a : arguments) *title += " " + a;
    }
    ShellAndWait(command);
}

bool DumpVariable(const std::string& variable, const std::string& outputName) {
    NetCdfModule& m = NetCdf;
    // The names are set before the run, so they point at this variable's work file even when the
    // run fails.
    m.ShellOutName = outputName;
    m.ShellOutPath = Paths.DriveUser + outputName;
    RunDumpUtility(m.NcdumpPath, {"-v", variable, "-f", "fortran", Paths.DriveFileName}, outputName, &m.DumpTitle);
    return Outside.test != 0;
}

long WorkFileLength(const std::string& name) {
    std::error_code ec;
    // The error_code form does not throw. Every failure to get the size, not just a missing file,
    // is raised as error 53.
    const auto n = std::filesystem::file_size(Paths.DriveUser + name, ec);
    if (ec) vb::Raise(vb::err::FileNotFound, Paths.DriveUser + name);
    return static_cast<long>(n);
}

void WriteWorkFile(const std::string& name, const std::string& text) { vb::WriteFileAtomic(Paths.DriveUser + name, text); }

}  // namespace velt
