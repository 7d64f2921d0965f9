#pragma once
// The listings of the multi-sounding formats the recognition cascade takes: each pass reads the
// file once, fills the index (Index.NumVelts, SoundingList) and, for the buffered formats, the
// line buffer (Load.StoredLines, StoredLineCount) with the line at which each sounding starts
// (Load.SoundingStartLines); then one of the tails lets the user choose a sounding and calls
// its decoder. Every index into these arrays is bounds-checked (error 9).

#include <string>

#include "decoders/DecoderContract.h"
#include "decoders/DecoderFind.h"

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
    // Puts the values into the current sounding.
    void apply() const;
};
// An IGRA sounding from its header line (version 1 or 2): the station text of the list (else
// "Unknown station"), four blanks and the date-time.
ListedHeader IGRAinfo(const std::string& header, int version);
// A KMA station from its first line: the station text padded to 48 characters and the
// date-time, which is also its VELTINFO.
ListedHeader KMAinfo(const std::string& line);
// The listing line of a TLP sounding: its "UTC" line trimmed.
std::string InfoTLP(const std::string& line);

}  // namespace velt
