#pragma once
// The listings of the multi-sounding formats the recognition cascade takes: each pass reads the
// file once, fills the index (Index.NumVelts, SoundingList) and, for the buffered formats, the
// line buffer (Load.StoredLines, StoredLineCount) with the line at which each sounding starts
// (Load.SoundingStartLines); then one of the tails lets the user choose a sounding and calls
// its decoder. Every index into these arrays is bounds-checked (error 9).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "decoders/DecoderContract.h"
#include "decoders/DecoderFind.h"
#include "sounding/StationLookup.h"

namespace velt {

// How a listing ends: through the recogniser's end rule, or at once with the word it left.
enum class ListingEnd { EndRule, Return };

// Lists the file of test `t` (its decoder named by `call`) and hands the chosen sounding over.
ListingEnd RunListing(const FinderTest& t, DecoderCall call);

// The most soundings one listing holds, and the notice when a file holds more.
inline constexpr long kListingLimit = 32000;
inline constexpr const char* kLimitTitle = "Maximum sounding limit reached.";
inline constexpr const char* kLimitText = "Divide the data file into smaller sizes.";

// Six blank-separated date and time fields as year-month-day hour:minute:second: the first two
// blanks become "-", the next three ":", then the first ":" a blank again.
std::string DateTextNormalize(const std::string& text);

// The listing line of a sounding with the station header its decoder takes from the same line.
// Listing a file changes no sounding in memory: the decoder of the sounding it loads calls the
// builder again and applies the values.
struct ListedHeader {
    std::string line;  // the listing line
    std::string VELTINFO, WMO_s, SoundingDTG;
    std::string SoundingDTG2;  // empty when the header gives none
    float ElevM = -999.0f;     // -999 while the station is not in the list
    int16_t ElevUnknown = 1;
    std::optional<StationRecord> station;  // the list's record of the number
    // Puts the values into the current sounding, with the identifier, position and elevation in
    // feet of the list's record (no elevation in feet without one).
    void apply() const;
};
// An IGRA sounding from its header line (version 1 or 2): the station text of the list (else
// "Unknown station"), four blanks and the date-time.
ListedHeader IGRAinfo(const std::string& header, int version);
// A KMA station from its first line: the station text padded to 48 characters and the
// date-time, which is also its VELTINFO.
ListedHeader KMAinfo(const std::string& line);
// The listing line of a TLP sounding from its first line (the one holding "UTC") with the
// station header its decoder takes from it. The station text of characters 6-10, when a whole
// number, is looked up in the station list (identifier kept, position and elevation taken);
// otherwise it is the identifier and the number is "00000". Only for a station the list does
// not give are the sounding's next two lines read (`next`), the third holding latitude,
// longitude (negative west) and elevation (9999 or none: unknown).
struct TlpInfo {
    std::string line;       // the station part padded to 45, three blanks, characters 12-39
    std::string A_s;        // the first line & the second & CR & the third & CR, when they were read
    std::string WMO_s;      // the number text, "00000" for a station text that is no number
    std::string StationID;  // the station text that is no number; "" otherwise
    bool StationFound = false;
    bool placed = false;  // a position from the list or the third line
    double LatDM = 0, LonDM = 0;
    std::string LatHem, LonHem;
    float ElevM = 0, ElevF = 0;
    int16_t ElevUnknown = 0;  // 1: neither the list nor the third line gave an elevation
    // Puts the station header into the current sounding (the identifier only when the text
    // gave one); an unknown elevation is stored as 0.
    void apply() const;
};
TlpInfo InfoTLP(const std::string& line, const std::function<std::string()>& next);

}  // namespace velt
