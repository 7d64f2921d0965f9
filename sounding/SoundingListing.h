#pragma once
// The soundings of a multi-sounding file: the index (Index.NumVelts, SoundingNum,
// SoundingList) mirrored in the work files of the user folder, the choice of one sounding,
// and the listing of the formats that the load lists itself.
//
// The choice is the sounding selector's (a window of its own); the load reaches it through
// SoundingSelector, which the program installs. Until that window is there, PromptSelector
// asks for the number through platform::Prompts, so tests and unattended runs script it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// Work files of the index, in the user folder (Paths.DriveUser).
inline constexpr std::string_view kIndexFileName = "DATM.LST";        // the whole index
inline constexpr std::string_view kHeaderFileName = "Header.Dat";     // the line of the sounding taken last
inline constexpr std::string_view kNextHeaderFileName = "HeaderX.Dat";  // the line of the sounding asked for next
// The first size of the listing array.
inline constexpr long kListCapacity = 10000;

// What the sounding selector answers.
struct SelectorAnswer {
    long soundingNum = 0;      // the chosen sounding, 1..NumVelts; 0 when nothing was chosen
    bool multiSelect = false;  // the user took several soundings: only the listing was wanted
};

class SoundingSelector {
public:
    virtual ~SoundingSelector() = default;
    // Offers Index.SoundingList(1..NumVelts) of the file `fileName`.
    virtual SelectorAnswer ChooseSounding(const std::string& fileName) = 0;
    // Offers the scan modes of a radiometer file; the chosen name, "" when none was chosen.
    virtual std::string ChooseScanMode(const std::string& fileName, const std::vector<std::string>& names) = 0;
};

// Asks through platform::Prompts: the sounding by its number, the scan mode by its number or
// name. A cancelled box or a number out of range chooses nothing.
class PromptSelector : public SoundingSelector {
public:
    SelectorAnswer ChooseSounding(const std::string& fileName) override;
    std::string ChooseScanMode(const std::string& fileName, const std::vector<std::string>& names) override;
};

// The selector in use (a PromptSelector until the program installs its window).
SoundingSelector& CurrentSelector();
SoundingSelector* SetSelector(SoundingSelector* s);
class ScopedSelector {
public:
    explicit ScopedSelector(SoundingSelector& s) : previous_(SetSelector(&s)) {}
    ~ScopedSelector() { SetSelector(previous_); }
    ScopedSelector(const ScopedSelector&) = delete;
    ScopedSelector& operator=(const ScopedSelector&) = delete;

private:
    SoundingSelector* previous_;
};

// The type number of a format word, written into DATM.LST (0 for a word outside the table).
int DataTypeNumber(std::string_view dataForm);

// DATM.LST: line 1 the data folder, VELTNAME, NumVelts, FileFormat, the type number,
// DataForm_s and DataFormX; then one quoted listing line per sounding.
void WriteIndexFile();
// Restores the index and the names of line 1 from DATM.LST; false when it cannot be read.
bool ReadIndexFile();

// The selector's answer to the load.
inline constexpr long kChoiceCancelled = -1;
// Writes the index (or, with `reuseIndex`, reads it back from DATM.LST) and has one sounding
// chosen: by the multi-file run's current number, by the batch rule of unattended runs, or by
// the user. Returns -1 when nothing is to be loaded, 0 otherwise: SoundingNum is the chosen
// sounding (its line goes to Header.Dat), or OtherMSG is "MultiSelect".
long ListDATA(bool reuseIndex = false);

// The common protocol of a listed file, before its reader runs.
enum class Selection {
    Read,         // SoundingNum is chosen: run the reader
    ListingOnly,  // the caller wanted the listing alone (live update, "VELTPLOT", "MultiSelect")
    Cancelled,    // the user chose nothing: the index is trimmed, DataFileName is empty
};
Selection SelectSounding();

// The listing of a radiometer file (its text, lines ended by CR, LF or CR LF) whose column
// header is TextArray(headerLine); `scanFile` when a line marks scan records; `holdScanType`
// keeps the chosen scan mode; `request` is why a window asked for the listing ("for
// x-Section", "DaRidido", "for Compares" or empty).
enum class RadiometerListing {
    Records,      // records were listed: the reader follows
    NothingEnd,   // no record: the problem was reported, the load ends with no file
    NothingQuiet  // no record, asked for by the section window or a timer run: the load returns
};
RadiometerListing ListRadiometerFile(std::string_view text, long headerLine, bool scanFile, bool holdScanType,
                                     const std::string& request);

}  // namespace velt
