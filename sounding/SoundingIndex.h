#pragma once
// The index of the soundings in a multi-sounding file: how many, which one is current, and
// their listing lines. Mirrored in the work files DATM.LST, Header.Dat and HeaderX.Dat.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/VbArray.h"

namespace velt {

inline constexpr long kMaxSoundings = 32000;
// Leading characters of a coded listing line that identify its message segment (the
// sounding key width; CodedHeaderLen of the listing).
inline constexpr long KeyWidth = 28;
// The station field of a coded listing line whose station the station list lacks; blanks pad
// it to KeyWidth + 20 characters, then the message's key follows.
inline constexpr std::string_view kUnknownStationField = "99...   zzzz - Unknown Station";

struct SoundingIndexState {
    long NumVelts = 0;     // soundings in the listed file, at most kMaxSoundings
    long SoundingNum = 0;  // the current one, 1..NumVelts
    vb::Array<std::string> SoundingList;  // listing line of each sounding, 1..NumVelts
    // Every listing line of a VSF file, whatever its scan mode (the file-list window's copy).
    vb::Array<std::string> SoundingListAll;
    // The coded listing lines cut to 65 characters, handed to the station matching of coded
    // bulletins with SoundingList and discarded after it.
    vb::Array<std::string> CodedHeaders;
    std::string SelectedHeader;  // the listing line of the sounding chosen last

    // The automatic reload of a sounding of a multi-sounding file. AutoloadDone is 1 once the
    // reload was made (a new automatic request clears it); ReuseHeader (-1) reloads by the
    // auto-load header instead of the auto-load name; MultiFetch_s "multi" takes the listing
    // line of HeaderX.Dat, once; HeaderLine is the listing line read from the header files.
    int16_t AutoloadDone = 0;
    int16_t ReuseHeader = 0;
    std::string MultiFetch_s;
    std::string HeaderLine;
    // The file whose first listing took its first or last sounding by the time-series rule;
    // a second listing of it shows the selector.
    std::string LastListedFile;
    // A WMO number a batch command names (0 none): the batch choice takes that station.
    int32_t BatchWMO = 0;

    // -1 when the file is a collection of soundings of many stations (a same-time VELT/CSV
    // file, a station collection): the selector and the choice offer the station map. A new
    // load clears it, and ListCopyMade (-1 once the selector copied the listing for itself).
    int16_t MultiStationList = 0;
    // -1 when the listing of a coded-message or VSF file (the one that writes MainListing.txt)
    // found soundings of more than one station; a new choice of file clears it.
    int16_t MultiStationFile = 0;
    int16_t ListCopyMade = 0;
    // The listing lines the station map shows (a copy of SoundingList made for the choice).
    vb::Array<std::string> MapSoundingList;
    // The window the choice shows ("FileList" the selector, "WorldLoad" the station map),
    // empty outside a choice; SelectorReturn is -1 while the selector is asked by the choice.
    std::string SelectorWindow;
    int16_t SelectorReturn = 0;
};
inline SoundingIndexState Index;

// Keeps the listing array in step with NumVelts (entries 0..NumVelts, kept).
void EraseDATM();

// Whether listing lines name more than one station (by their first 13 characters).
bool ManyStations(const std::vector<std::string>& lines);

}  // namespace velt
