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

// The listing line of an IGRA sounding from its header line (version 1 or 2); sets WMO_s,
// SoundingDTG (and SoundingDTG2 for version 2), VELTINFO and ElevUnknown.
std::string IGRAinfo(const std::string& header, int version);
// The listing line of a KMA station from its first line; sets WMO_s, SoundingDTG, VELTINFO.
std::string KMAinfo(const std::string& line);
// The listing line of a TLP sounding: its "UTC" line trimmed.
std::string InfoTLP(const std::string& line);

}  // namespace velt
