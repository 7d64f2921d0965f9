#pragma once
// The soundings of a multi-sounding file: the index (Index.NumVelts, SoundingNum,
// SoundingList) mirrored in the work files of the user folder, the choice of one sounding,
// and the listing of the formats that the load lists itself.
//
// The choice is the sounding selector's: the window FileList, which the program installs as the
// SoundingSelector the load reaches. Where no window is installed (a run without a display,
// tests of the lower layers), PromptSelector asks for the number through platform::Prompts, so
// those runs script it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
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
    SelectorAnswer() = default;
    SelectorAnswer(long n, bool multi, std::string chosenLine = {})
        : soundingNum(n), multiSelect(multi), line(std::move(chosenLine)) {}
    long soundingNum = 0;      // the chosen sounding, 1..NumVelts; 0 when nothing was chosen
    bool multiSelect = false;  // the user took several soundings: only the listing was wanted
    // The chosen listing line as the selector showed it (it may carry a display suffix after
    // " || "); empty: the line of the index, SoundingList(soundingNum).
    std::string line;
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

// The selector in use (a PromptSelector where no window is installed).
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

// The listing lines and the line buffer as a listing fills them. Each grows in steps.
// Appends a listing line (NumVelts + 1); false, with the notice of the limit, when 32,000
// soundings are listed already.
bool AddListingLine(const std::string& line);
// Starts an empty line buffer and no start lines.
void ClearLineBuffer();
// Appends a line to the buffer (StoredLineCount + 1), growing it by `step` lines when full.
void StoreLine(const std::string& line, long step);
// The line of the buffer at which sounding `n` starts.
void StoreStartLine(long n, long line);
// Cuts the buffer, the start lines and the listing to their counts.
void TrimListing();

// Whether the listing line `entry` is of the station numbered `wanted` (five digits): its first
// five characters, or, for a coded message whose station the station list lacks, the station
// group of the message's key.
bool ListedStationIs(const std::string& entry, const std::string& wanted);

// A coded listing line as the listing keeps it: without a first character below "0" (a
// control character or blank), padded with blanks to KeyWidth characters when shorter. An
// empty line leaves `previous`.
std::string NormaliseCodedLine(const std::string& line, const std::string& previous = {});

// The selector's answers to the load.
inline constexpr long kChoiceCancelled = -1;
inline constexpr long kCodedWhole = -2;  // a coded bulletin is read as one set of messages
inline constexpr long kListingKept = -3;  // a section dataset is being built: listed, nothing chosen

// Makes sure the index describes the listed file, writes DATM.LST and has one sounding chosen.
// `x` on entry: 1 makes the file "Weather Network" data, 2 coded data, 3 asks for a
// radiometer listing (any other value leaves DataForm_s to decide); with `reuseIndex` the
// index is read back from DATM.LST instead. Coded listing lines are normalised and matched
// with their stations (by the coded-message decoding's Locator and LocatorEdit when it is
// installed); when a coded file then holds one sounding, or every sounding will be plotted,
// or the file turns out to be the program's own sounding file, the result is -2. While a
// section dataset is built (Modes.SectionBuild) the call ends after the index with -3, unless
// the section's sources are of a type the load lists itself. The sounding is chosen by the
// automatic reload of the auto-load settings, the multi-file run, the batch rule of unattended
// runs, or the user: on the station map (LoadHooks.WorldLoad) when the settings prefer it for
// coded bulletins and station collections, by the time-series rule of a file's first listing,
// or in the selector (where nobody answers, a file of one sounding has its sounding read). Returns -1 when nothing is to be loaded (LoadType is cleared), -2 or -3
// as above, 0 otherwise: SoundingNum is the chosen sounding, SelectedHeader its line (as the
// selector answered it, without a display suffix after " || ") and Header.Dat holds it (Temp1
// during a comparison or overlay), or OtherMSG is "MultiSelect" (only the listing was wanted).
// The block of a network or WSI sounding is copied to retrieve.dat before the reader runs.
long ListDATA(bool reuseIndex = false, long x = 0);

// The common protocol of a listed file, before its reader runs.
enum class Selection {
    Read,         // SoundingNum is chosen: run the reader
    ListingOnly,  // the caller wanted the listing alone (live update, "VELTPLOT", "MultiSelect")
    Cancelled,    // the user chose nothing: the index is trimmed, DataFileName is empty
};
// With `alwaysChoose` the selector is offered even for a file of one sounding (where nobody
// answers, that sounding is read).
Selection SelectSounding(bool alwaysChoose = false);

// The scan modes of a radiometer scan file (its first lines `head`): the fourth field of every
// record of type 401, in order, each once, written to RDXscans.txt. The chosen mode goes to
// RadioScanDataType_s: the only one; the preselected one of the program options; the one the
// selector keeps or the main window keeps; the user's choice (not in unattended runs); else
// the batch run's mode or the first. Empty when none was chosen (OtherMSG "NoScan" when the
// user closed the choice), or when a mode holds a TAB (the user is told).
void RadioScanTypes(const std::vector<std::string>& head);

// The listing of a radiometer file (its text, lines ended by CR, LF or CR LF) whose column
// header is TextArray(headerLine); `scanFile` when a line marks scan records; `holdScanType`
// keeps the chosen scan mode; `request` is why a window asked for the listing ("for
// x-Section", "DaRidido", "for Compares" or empty). Every line goes to the line buffer.
enum class RadiometerListing {
    Records,      // records were listed: the choice and the reader follow
    NothingEnd,   // no record, or no scan mode chosen: the load ends with no file
    NothingQuiet  // no record, asked for by the section window or a timer run: the load returns
};
RadiometerListing ListRadiometerFile(std::string_view text, long headerLine, bool scanFile, bool holdScanType,
                                     const std::string& request);

// Listing line `n` (1..NumVelts) as the retrieval keeps it in Header.Dat, which the file's
// next listing finds the sounding by: no leading blanks, no display suffix after " || ". ""
// outside the listing.
std::string KeptListingLine(long n);

// Runs `show` (a window that loads the queued file as it appears) with the file's listing
// choosing the sounding `handedOver` names by itself (its file name, ".multiple." and its
// listing line), as the automatic load at the start does; the user's own automatic-load
// setting is put back afterwards, also when `show` throws.
void ShowChoosingHandedOverSounding(const std::string& handedOver, const std::function<void()>& show);

}  // namespace velt
