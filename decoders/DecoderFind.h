#pragma once
// DataFinders: the recognition cascade of raw data files. The load driver calls it after its
// own tests; its 75 tests look for fixed keys on fixed lines of the file's first 500 lines
// (Load.TextArray) and the first that reaches its count exactly decides the data type, lists
// the soundings of a multi-sounding file and calls the decoder. The order is part of the
// behaviour: a file that two tests would take goes to the earlier one.
//
// The tests are one data table (FinderTable) read by a small interpreter; the notes of a test
// (listing, status text, after-decoder rule) say what its hit does.
//
// The result word left in Words.MSG:
//   ""          a test decoded or listed (the end rule empties MSG unless it holds "NOFILE")
//   "continue"  no test matched: the load driver runs VaisalaFinder
//   "plain"     the Ogimet test extracted coded text into OgimetCoded.txt (DriveFileName)
//   "exitsub"   a listing found no sounding, or its decoder answered "NODATA"
//   "NOFILE"    the user chose no sounding in the listing
//   "loaderror" a Leosphere listing met a date it cannot read

#include <cstdint>
#include <string>
#include <vector>

namespace velt {

// How a check looks at its line.
enum class CheckKind {
    Contains,      // a key occurs anywhere in the line
    BeginsWith,    // the line's first characters equal a key, blanks included
    EndsWith,      // the line's last characters equal a key
    Equals,        // the whole line equals the key
    LengthIs,      // the line is exactly `n` characters long
    LengthOver,    // the line is longer than `n` characters
    CharsAre,      // characters a..b of the line equal the key
    Holds,         // the line holds exactly `n` non-overlapping occurrences of the key (FindCharacters)
    NameContains,  // the data file's name in capitals contains the key (the line is not read)
    Custom,        // a test of its own (`custom`)
};

class FileHeadView;

struct Check {
    CheckKind kind = CheckKind::Contains;
    long line = 0;                  // the fixed line, or the offset from the loop index
    std::vector<std::string> keys;  // any of them satisfies the check (all of them with `all`)
    bool all = false;
    long n = 0, a = 0, b = 0;
    long within = 0;       // only the line's first `within` characters are looked at
    bool trimmed = false;  // the line without surrounding blanks
    bool once = false;     // counts only at the first line that meets it
    bool sets = false;     // sets the counter to `value` instead of adding it
    int value = 1;
    // The check counts only on a line holding every `need` key and none of the `without` keys.
    std::vector<std::string> need, without;
    bool (*custom)(const FileHeadView& head, long n) = nullptr;

    Check& Sets(int v = 1) { sets = true; value = v; return *this; }
    Check& Within(long w) { within = w; return *this; }
    Check& Trimmed() { trimmed = true; return *this; }
    Check& Once() { once = true; return *this; }
    Check& When(std::vector<std::string> needKeys, std::vector<std::string> withoutKeys = {}) {
        need = std::move(needKeys);
        without = std::move(withoutKeys);
        return *this;
    }
};

enum class LoopKind {
    Fixed,        // one pass over fixed lines
    PerPass,      // the counter restarts every pass; the first pass that equals a count hits
    Accumulated,  // one counter over every pass; the total must equal a count
    UntilCount,   // one counter over the passes, the loop stopping at the first pass that equals a count
};

struct Probe {
    LoopKind loop = LoopKind::Fixed;
    long from = 0, to = 0;
    std::vector<Check> checks;
    std::vector<int> counts;  // the exact values that hit
};

// What a hit does after the data type is set.
enum class Listing {
    None, Tephis, Mitsubishi, RemTech, TLP, Iowa, SodarCsv, SodarTbl, LAP, IGRA, KMA,
    Ecmwf, Acta, Lidar, Tower, Leosphere, German, Ncar, Nasa, Scintec,
};

struct FinderTest {
    int number = 0;
    std::string dataType;    // DataForm_s
    std::string fileFormat;  // FileFormat; "" keeps the load driver's class
    std::vector<Probe> probes;  // the test hits when any of them hits
    std::string decoder;
    // Notes.
    Listing listing = Listing::None;
    bool setsName = true;       // VELTNAME = DataFileName before the decoder
    std::string status;         // StatusText shown before the decoder ("" none)
    bool statusShown = true;    // StatusUpdate is called for it
    bool clearsOnError = false; // "error" in MSG empties VELTNAME and DataFileName
    char rule = 0;              // after-decoder rule 'P', 'W', 'N', 'X'
    int numVelts = 1;           // NumVelts set by the hit
    std::vector<std::string> log;  // checkpoints logged before the test
    // No line from..to may contain this key.
    std::string vetoKey;
    long vetoFrom = 0, vetoTo = 0;
};

// The cascade, tests 1 to 75 in their order.
const std::vector<FinderTest>& FinderTable();

// The first lines of the file as the tests read them: line n for 1..500, "" for a line the
// file does not have, and the data file's name.
class FileHeadView {
public:
    FileHeadView(const std::vector<std::string>& lines, std::string fileName) : lines_(lines), name_(std::move(fileName)) {}
    const std::string& operator()(long n) const;
    const std::string& fileName() const { return name_; }

private:
    const std::vector<std::string>& lines_;
    std::string name_;
};

// The test that takes the file, without any effect: its number (0 for none), the loop index
// at which it hit, the count reached, and the probe that hit.
struct FinderMatch {
    int number = 0;
    long pass = 0;
    int count = 0;
    std::size_t probe = 0;
};
FinderMatch FindFormat(const FileHeadView& head);
// Whether test `t` takes the file.
bool TestHits(const FinderTest& t, const FileHeadView& head, FinderMatch* match = nullptr);

// The recogniser as the load driver calls it (RawFinders.DataFinders): reads Load.TextArray,
// Paths.DataFileName and DriveFileName; leaves its word in Words.MSG.
void DataFinders();

// The second recogniser, reached on "continue" (decoders/VaisalaFinder.cpp): the Vaisala
// sounding-system files known by the marks of their first 50 lines go to the reader of their
// data type ("loadstop"), a stand-alone ozone file is refused ("exitsub"); any other file leaves
// MSG empty and goes back to the load driver's own reader.
void VaisalaFinder();
// The Vaisala test that takes the file (0 for none), without any effect; for the DigiCORA-style
// listing (15) the data type it chose and the RS mode, for the Vaisala text (19) its layout.
struct VaisalaMatch {
    int number = 0;
    std::string dataType;
    int mode = 0;
};
VaisalaMatch FindVaisalaFormat(const FileHeadView& head);
// The tests of the second recogniser, in their order.
const std::vector<FinderTest>& VaisalaTable();

// The words the key-test tables are written in.
namespace finder {
Check Key(CheckKind kind, long line, std::vector<std::string> keys, bool all = false);
Check Has(long line, std::string key);
Check HasAny(long line, std::vector<std::string> keys);
Check HasAll(long line, std::vector<std::string> keys);
Check Begins(long line, std::string key);
Check BeginsAny(long line, std::vector<std::string> keys);
Check Ends(long line, std::string key);
Check Is(long line, std::string key);
Check Name(std::string key);
Check LengthIs(long line, long n);
Check LongerThan(long line, long n);
Check CharsAre(long line, long a, long b, std::string key);
Check Holds(long line, std::string key, long n);
Check Custom(long line, bool (*f)(const FileHeadView&, long));
// One pass over fixed lines; a counter per pass over from..to; one counter over the whole window.
Probe Lines(std::vector<Check> checks, std::vector<int> counts);
Probe PerPass(long from, long to, std::vector<Check> checks, std::vector<int> counts);
Probe Total(long from, long to, std::vector<Check> checks, std::vector<int> counts);
}  // namespace finder

// The recognisers installed for the load driver.
void InstallRawFinders();

}  // namespace velt
