#pragma once
// What the sounding selector shows of the multi-sounding index, without the window: the order
// of the listing (file order, or a whole-line or column sort shown through ListIndexMap),
// the shown items, the write-back of the shown order into SoundingList and DATM.LST, the
// captions of the column buttons and of the window, and the listing filter by WMO regions and
// blocks. The selector window (FileList) and the unattended runs, which filter a coded file
// without a window, both use it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/VbArray.h"

namespace velt {

// The selection limit of the transfer mode (the largest section dataset).
inline constexpr long kTransferLimit = 3000;

struct SelectorListingState {
    std::string ListForm_s;  // the data type word of the listing (DataForm_s, or DataFormX)
    bool FslDiff = false;    // an FSL listing whose soundings do not all begin alike ("diff")
    // -1 when a radiometer listing lists locations (a location per line) instead of records.
    int16_t RadioLocationList = 0;
    // After a column sort: the sounding number (index into SoundingList) shown at each position.
    vb::Array<long> ListIndexMap;
    long NumVeltsAll = 0;    // the count of the full listing Index.SoundingListAll
    int16_t ZeroMode = 0;    // -1 when the filter left no sounding
    // The items of the list as the last interactive build made them (position 1 first).
    std::vector<std::string> ShownItems;
};
inline SelectorListingState Selector;

// Sets ListForm_s and the FSL word from the index, as the window does when it opens.
void StartSelectorListing();

enum class ListOrder { FileOrder, ColumnSort, WholeLine };
ListOrder ListOrderClass();
// True for the types whose items are shown through ListIndexMap with the date appendix.
bool ShownThroughIndex();

// True when the listing keeps its stored (file) order and shows its sorted order through
// ListIndexMap: a whole-line sort, and the column sorts of FSL (diff), BUFKIT and radiometer
// location lists.
bool KeepsStoredOrder();
// The sounding number (index into SoundingList) of the item shown at `position` (1-based).
long SoundingAt(long position);

// The key of a column sort: start column and length (1-based); the length runs past the
// column's own width, so the columns after it decide between equal values.
struct ColumnKey {
    long start, length;
};
ColumnKey SortKey(int sortMode);

// FileList.MakeList. Mode 0: orders the listing through ListIndexMap, builds ShownItems and
// stores the shown order back into SoundingList (except where KeepsStoredOrder); mode 1
// (quiet): orders the listing only. Both rewrite DATM.LST unless a VSF file is loaded.
void MakeList(int mode);

// FileList.SetHeaders: the captions of the five column buttons and of the information panel.
struct SelectorHeaders {
    bool columnButtons = false;  // the column buttons shown (the information panel hidden)
    std::string wmo = "WMO", icao = "ICAO", station = "Station Name/Location", data = "Date/Data . . .";
    bool srefShown = false;      // "SREF Members" shown beside the Station button
    std::string panelText;       // the information panel's text (when shown)
};
SelectorHeaders SetHeaders();

// FileList.ShowCount: the window caption.
std::string ShowCount();

// The WMO station number of a listing line: its first five characters, "99..." as 99999;
// -1 when they are no whole number.
long ListingStationNumber(std::string_view line);

// FileList.FilterData: SoundingList and NumVelts become the lines of Index.SoundingListAll
// (1..NumVeltsAll) that the filter settings keep, grouped as the rule goes (by region and
// range, or by block in entry order, or in file order); then MakeList(mode).
void FilterData(int mode);

// The check of a block entry of the filter dialog: "" for an empty entry or one or two
// blanks, "0" put before a single digit; false when a character is not a digit.
bool ValidBlockEntry(const std::string& typed, std::string& stored);

// The captions of the nine regions of the filter dialog ("&&" shows one "&").
extern const char* const kFilterRegionCaptions[9];

}  // namespace velt
