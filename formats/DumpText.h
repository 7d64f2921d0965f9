#pragma once
// Reading the text the dump utilities write (CDL from ncdump, DDL from h5dump), the number
// readings the parsers share, the runs of the utilities and the boxes of the read.
//
// The text is outside input: every value is cut out of its own field or line, a strict number
// that is not one raises error 13, reading past the end raises error 62.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// The dump text read as input fields (a field ends at a comma or at the end of a line; blanks
// and tabs before it are dropped and its trailing blanks kept; a field that begins with a
// double quote is the text up to the next double quote, what follows it up to the comma or the
// line end being passed over; an empty line or a line ending in a comma gives an empty field)
// or as whole lines. Lines end with CR LF, LF or CR. Both readings share one position.
class DumpReader {
public:
    explicit DumpReader(std::string text) : text_(std::move(text)) {}
    // The work file `name` of the user folder; error 53 when it is not there.
    static DumpReader WorkFile(const std::string& name);

    bool eof() const { return pos_ >= text_.size(); }
    std::string field();  // error 62 at the end
    std::string line();   // error 62 at the end
    void rewind() { pos_ = 0; }
    std::size_t size() const { return text_.size(); }

private:
    void endOfLine();
    std::string text_;
    std::size_t pos_ = 0;
};

// The number of a dimension or attribute line: the text between its first "=" and its first
// ";" read strictly (error 13 when it is no number); 0 when either mark is missing. Mode 0 asks
// for a whole number (rounded, halves to even), any other mode for a real one.
double CDFValue(const std::string& line, int mode);

// The number at the start of a text, as far as it forms one (sign, digits, one ".", an E or D
// exponent); blanks are passed over, anything else ends it. With `required` a text holding no
// digit is error 13, otherwise it gives 0.
double DumpNumber(std::string_view text, bool required = false);

// A box of the netCDF and HDF5 reads. Shown when someone watches; in a run nobody watches the
// text is kept in StoredError (ErrorFlag -1) and the box counts as answered No (a Yes/No box)
// or OK. The answer is left in MsgAnswer too.
int CdfBox(const std::string& text, int style, const std::string& title);

// A notice the user may switch off for the rest of the data file: `text` with the two answers
// explained, in a Yes/No information box titled `title`. True when the answer was Yes (skip it).
bool SkipNotice(const std::string& text, const std::string& title);

// The dump utility `name` on the program search path: its full path, or "" when it is not
// there. Shows the missing-utility box ("This netCDF extraction utility is missing:  " or, for
// h5dump, "This netCDF/HDF extraction utility is missing:  ", the name, then the search path)
// when it is missing.
std::string DumpUtility(const std::string& name);

// The bounds every run of the netCDF and HDF5 utilities (the dump utilities, and the netCDF
// encoder's generator) is stopped at: after this many milliseconds (-1 none), or once its
// resident memory passes this many bytes (0 none). Generous for any file a sounding comes
// from; a file that makes a utility go on past them is damaged or no such file.
struct DumpBounds {
    int timeMs = 300'000;
    long long memoryBytes = 2LL << 30;
};
inline DumpBounds DumpUtilityBounds;

// Runs the utility with its arguments (one each, never through a shell) and its standard
// output into the work file `outputName`, under DumpUtilityBounds; waits until it ends.
// Outside.test is 1 after a normal end, 0 when it could not start or was stopped at a bound
// (Outside.stoppedAtBound). `title` gets the command as the text of a failed read's box.
void RunDumpUtility(const std::string& utility, const std::vector<std::string>& arguments,
                    const std::string& outputName, std::string* title = nullptr);

// The per-variable dump of the netCDF read: ncdump -v `variable` -f fortran of the data file
// DriveFileName into the work file `outputName`, which becomes ShellOutName and ShellOutPath.
// False after a run that could not be made (Outside.test 0).
bool DumpVariable(const std::string& variable, const std::string& outputName);

// The length of the work file `name`; error 53 when it is not there.
long WorkFileLength(const std::string& name);

// Writes `text` as the work file `name` (a temporary file renamed over the old one).
void WriteWorkFile(const std::string& name, const std::string& text);

}  // namespace velt
