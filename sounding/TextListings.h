#pragma once
// The listing of the text formats that hold several soundings and that the load lists
// itself: one listing line per sounding in the index (Index.NumVelts, SoundingList), and for
// the formats whose readers take a sounding from the file's lines, the line buffer and the
// line at which each sounding starts (Load.StoredLines, SoundingStartLines). The choice of a
// sounding and its reader follow in the load.

#include <string>
#include <string_view>
#include <vector>

namespace velt {

enum class ListingResult {
    Listed,   // the index holds the file's soundings (possibly none)
    Stopped,  // the user stopped a long listing: nothing is to be loaded
};

// Lists the soundings of the file `text` (its first lines in `head`) that the format tests
// recognised as `dataForm` ("DeTect", "FCST", "BUFKIT", "Wxcaster", "University of Wyoming",
// "BOM-II", "Composite", "CARDS 6200", "CARDS 6300", "NCDC UA Standard", "WSI", "WXBRIEF").
// A BUFKIT file of ensemble members turns DataForm_s into "BUFKIT SREF". VELTINFO is the last
// listing line. At most 32,000 soundings are listed.
ListingResult ListTextFormat(const std::string& dataForm, std::string_view text, const std::vector<std::string>& head);

// A University of Wyoming listing saved from its rule line on, without the title line above
// it: the index (from 0) of that rule line when the first line of `lines` that is not blank is a
// rule of dashes with the column header and units lines right after it; -1 otherwise.
long WyomingRuleStart(const std::vector<std::string>& lines);

// The information line of a Wyoming sounding that has no title: the values of the station
// block's "Station identifier", "Station number" and "Observation time" lines, in that order,
// joined by blanks, searched from line `from` (from 0) up to the end of that block; empty when
// no such line follows.
std::string WyomingBlockInfo(const std::vector<std::string>& lines, std::size_t from);

// The listing line of Wxcaster sounding `n` (1..the forecast hours of line 4): the station and
// model run of the first two lines, the hour's column and its valid time.
std::string WxcasterLine(const std::vector<std::string>& head, long n);

}  // namespace velt
