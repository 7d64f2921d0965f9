/*
 * Sorts, shows, stores and filters the lines of a multi-sounding index. StartSelectorListing sets
 * the type word that the later choices of order, key and caption read, so it has to run first.
 * From that word ListOrderClass picks the kind of order; MakeList then fills ListIndexMap, builds
 * the shown items if asked and rewrites the index file. FilterData starts from the full listing
 * each time, replaces SoundingList and NumVelts with the kept lines and hands over to MakeList.
 * SoundingAt leads from a shown position back to a sounding number through the map the last
 * MakeList left.
 */
#include "sounding/SelectorListing.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/DateTexts.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"

namespace velt {

// The captions stand in the same order as the rows of RegionRanges, so a change of order has to be
// made in both tables.
const char* const kFilterRegionCaptions[9] = {
    " Region I  -  Africa",
    " Region II  -  Asia",
    " Region III  -  South America",
    " Region IV  -  North && South America",
    " Region V  -  South-West Pacific",
    " Region VI  -  Europe",
    " The Antarctic Region",
    " Mobile Ship && Land Stations",
    " Unknown Stations",
};

namespace {

struct Range {
    long from, to;
};
// The WMO station number ranges of regions 1 to 9, in the order the filter applies them.
const std::vector<std::vector<Range>>& RegionRanges() {
    // Both ends of a range belong to it. No number lies in two ranges, so the region filter keeps
    // a line at most once; edits must preserve this where rows interleave, as with 20000-20099 in
    // the second row and 20100-20199 in the sixth. Numbers 99000 to 99998, and the -1 of a line
    // without a number, lie in no range and are dropped by that filter.
    static const std::vector<std::vector<Range>> ranges = {
        {{60000, 69999}},
        {{20000, 20099}, {20200, 21999}, {23000, 25999}, {28000, 32999}, {35000, 36999}, {38000, 39999},
         {40350, 48599}, {48800, 49999}, {50000, 59999}},
        {{80000, 88999}},
        {{70000, 79999}},
        {{48600, 48799}, {90000, 98999}},
        {{1, 19999}, {20100, 20199}, {22000, 22999}, {26000, 27999}, {33000, 34999}, {37000, 37999}, {40000, 40349}},
        {{89000, 89999}},
        {{0, 0}},
        {{99999, 99999}},
    };
    return ranges;
}

const std::string& Form() { return Selector.ListForm_s; }
bool Stations() { return Index.MultiStationList == -1; }
bool Radiometric() { return Form() == "Radiometric"; }
bool RadioLocations() { return Radiometric() && Selector.RadioLocationList == -1; }

// The header line of DATM.LST as it stands: the file name and the type number.
struct OldHeader {
    std::string name;
    long type = 0;
    bool read = false;
};
// Takes the items in the order WriteBack writes them: folder, name, count, format, type number.
// The read flag is set last, so a file that breaks off halfway leaves it false even if the name is
// already filled.
OldHeader ReadOldHeader() {
    OldHeader h;
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveUser + std::string(kIndexFileName));
        in.readString();
        h.name = in.readString();
        in.readLong();
        in.readString();
        h.type = in.readLong();
        h.read = true;
    } catch (const vb::RuntimeError&) {
        // No index yet: the names of the listed file stand in for it.
    }
    return h;
}

void WriteBack() {
    if (Snd.VSFLoaded == -1) return;
    // Must come before the save below, which replaces the very file read here. A converted file
    // keeps the name found in it, and the type number is kept whenever the header could be read.
    const OldHeader old = ReadOldHeader();
    const std::string name = !Load.SourceFileName.empty() && old.read ? old.name : Snd.VELTNAME;
    const long type = old.read ? old.type : DataTypeNumber(Snd.DataForm_s);
    vb::ItemWriter out;
    out.writeText(Paths.DriveD)
        .writeText(name)
        .writeWhole(Index.NumVelts)
        .writeText(Load.FileFormat)
        .writeWhole(type)
        .writeText(Snd.DataForm_s)
        .writeText(Load.DataFormX)
        .endLine();
    for (long i = 1; i <= Index.NumVelts; ++i) out.writeText(Index.SoundingList(i)).endLine();
    out.save(Paths.DriveUser + std::string(kIndexFileName));
}

// The shown item of a line shown through the index: one blank, the line, and for a line that
// ends in a date-time " ||" and its local date text.
std::string IndexedItem(const std::string& line) {
    std::string item = " " + line;
    const long n = vb::Len(line);
    // 24 is the 5 characters of "DTG: " plus the 19 of the date-time. SoundingDTG2 is shared
    // state: after a listing it holds the date-time of the last such line, also for BUFKIT SREF,
    // whose items get no date text.
    if (n >= 24 && vb::Left(vb::Right(line, 24), 5) == "DTG: ") {
        Snd.SoundingDTG2 = vb::Right(line, 19);
        if (Form() != "BUFKIT SREF") item += " ||" + ScreenDateText(Snd.SoundingDTG2, Pgm.UTCoffset);
    }
    return item;
}

// Fills ListIndexMap with the listing sorted by its whole lines (ascending) or by the key of
// the current column sort (ascending or descending by SoftFlip).
void SortThroughIndex(bool wholeLine) {
    const long n = Index.NumVelts;
    const ColumnKey k = SortKey(Sys.SortMode);
    std::vector<std::string> keys(static_cast<std::size_t>(n));
    for (long i = 1; i <= n; ++i) {
        std::string key = wholeLine ? Index.SoundingList(i) : vb::Mid(Index.SoundingList(i), k.start, k.length);
        // The key becomes "ZUnknown Station", so these lines sort after names beginning with A to
        // Y. "Zurich" still follows them, because "U" sorts before "u".
        if (!wholeLine && Sys.SortMode == 3 && vb::Left(key, 15) == "Unknown Station") key = "Z" + key;
        keys[static_cast<std::size_t>(i - 1)] = std::move(key);
    }
    std::vector<long> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1L);
    // Equal keys keep their listing order.
    const bool ascending = wholeLine || Sys.SoftFlip == 1;
    // Descending order swaps the operands instead of negating the test: a negated test would be
    // true for equal keys, which std::stable_sort does not allow.
    std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
        const std::string& ka = keys[static_cast<std::size_t>(a - 1)];
        const std::string& kb = keys[static_cast<std::size_t>(b - 1)];
        return ascending ? ka < kb : kb < ka;
    });
    for (long i = 1; i <= n; ++i) Selector.ListIndexMap(i) = order[static_cast<std::size_t>(i - 1)];
}

}  // namespace

void StartSelectorListing() {
    Selector.ListForm_s = Load.DataFormX.empty() ? Snd.DataForm_s : Load.DataFormX;
    Selector.FslDiff = false;
    if (Selector.ListForm_s == "FSL")
        for (long i = 2; i <= Index.NumVelts && !Selector.FslDiff; ++i)
            Selector.FslDiff = vb::Left(Index.SoundingList(i), 5) != vb::Left(Index.SoundingList(1), 5);
}

ListOrder ListOrderClass() {
    const std::string& f = Form();
    if ((f == "CSV" && !Stations()) || BeginsWith(f, "German") || BeginsWith(f, "CARDS") || f == "Composite" ||
        f == "Lidar" || BeginsWith(f, "ECMWF") || f == "Tower")
        return ListOrder::FileOrder;
    if (f == "FCST" || f == "University of Wyoming" || f == "GSD" || f == "LAP") return ListOrder::FileOrder;
    if ((f == "FSL" && !Selector.FslDiff) || (Radiometric() && Selector.RadioLocationList == 0) || f == "Tephis" ||
        f == "NCAR/4DWX Virtual Sounding" || f == "BOM-II")
        return ListOrder::FileOrder;
    // The file-order types have already returned, so "Tower" stays in file order even when
    // Stations() is true. "CSV" differs: with a station list it gets past the first test and takes
    // the column sort here.
    if (ShownThroughIndex()) return ListOrder::ColumnSort;
    return ListOrder::WholeLine;
}

// Also decides how items look, apart from their order: a file-order type with Stations() true
// still gets its items from IndexedItem, read through an unsorted map.
bool ShownThroughIndex() {
    const std::string& f = Form();
    return f == "CODED" || f == "KMA" || f == "TLP" || (f == "FSL" && Selector.FslDiff) || BeginsWith(f, "BUFKIT") ||
           RadioLocations() || Stations();
}

bool KeepsStoredOrder() {
    // The readers of these types find sounding n by its place in the file (its start lines),
    // and the index file read back for a second choice must agree with them.
    return ListOrderClass() == ListOrder::WholeLine || (Form() == "FSL" && Selector.FslDiff) ||
           BeginsWith(Form(), "BUFKIT") || Selector.RadioLocationList != 0;
}

// Where the stored order is not kept, the position already is the number once MakeList(0) has
// written the shown order into SoundingList. Stored lines B, A give the map 2, 1; after the
// write-back the list is A, B, and mapping position 1 again would give 2, which is B. A position
// outside the map comes back unchanged, so the caller has to check its range.
long SoundingAt(long position) {
    if (!KeepsStoredOrder() || !Selector.ListIndexMap.allocated() || position < 1 ||
        position > Selector.ListIndexMap.ubound())
        return position;
    return Selector.ListIndexMap(position);
}

// The start columns follow the layout of the index lines, so both must change together. Any mode
// other than 1 to 4 takes the default key, whatever the type.
ColumnKey SortKey(int sortMode) {
    const std::string& f = Form();
    const bool bufkit = f == "BUFKIT", sref = f == "BUFKIT SREF";
    switch (sortMode) {
        case 1: return RadioLocations() ? ColumnKey{1, 41} : ColumnKey{1, 5};
        case 2: return RadioLocations() ? ColumnKey{46, 66} : ColumnKey{9, 12};
        case 3:
            if (RadioLocations()) return {71, 81};
            return BeginsWith(f, "BUFKIT") ? ColumnKey{16, 26} : ColumnKey{16, 48};
        case 4:
            if (RadioLocations()) return {84, 94};
            if (bufkit) return {30, 51};
            if (sref) return {45, 69};
            return {49, 66};
        default: return {25, 40};
    }
}

void MakeList(int mode) {
    const long n = Index.NumVelts;
    Selector.ListIndexMap.redim(std::max(n, 0L));
    // The map starts as 1, 2, 3 and so on because file-order and one-line listings skip the sort
    // but are still read through it below.
    for (long i = 1; i <= n; ++i) Selector.ListIndexMap(i) = i;
    const ListOrder order = ListOrderClass();
    if (order != ListOrder::FileOrder && n > 1) SortThroughIndex(order == ListOrder::WholeLine);
    if (mode == 0) {
        Selector.ShownItems.clear();
        Selector.ShownItems.reserve(static_cast<std::size_t>(n));
        const bool indexed = ShownThroughIndex();
        for (long i = 1; i <= n; ++i) {
            const std::string& line = Index.SoundingList(Selector.ListIndexMap(i));
            Selector.ShownItems.push_back(indexed ? IndexedItem(line) : "     " + line);
        }
    }
    if (Snd.VSFLoaded == -1) return;
    if (mode == 0 && !KeepsStoredOrder()) {
        // Copies from the finished items, since moving lines within SoundingList would overwrite
        // some not yet moved. The stored lines lose their leading blanks but keep the " ||" and
        // date text that IndexedItem added.
        for (long i = 1; i <= n; ++i) Index.SoundingList(i) = vb::LTrim(Selector.ShownItems[static_cast<std::size_t>(i - 1)]);
    }
    WriteBack();
}

SelectorHeaders SetHeaders() {
    SelectorHeaders h;
    const std::string& f = Form();
    h.columnButtons = f == "KMA" || f == "FSL" || f == "TLP" || f == "CODED" || f == "BUFKIT" || f == "BUFKIT SREF" ||
                      Stations();
    if (h.columnButtons) {
        if (f == "BUFKIT" || f == "BUFKIT SREF") {
            h.station = "Hour";
            h.data = "Date/Time";
            h.srefShown = f == "BUFKIT SREF";
        }
        return h;
    }
    std::string type = f;
    if (f == "FCST") type = "NOAA Forecast";
    if (f == "NCAR/4DWX Virtual Sounding") type = "NCAR / 4DWX Virtual";
    h.panelText = vb::Trim("    " + type + " sounding data.");
    if (!Load.SourceFileName.empty()) h.panelText = "This data is temporarily converted to the VELT/CSV format for viewing.";
    // Added to whichever text was chosen above. The two dots join its full stop, giving "data... "
    // and then the scan type.
    if (Radiometric()) h.panelText += ".. " + Load.RadioScanDataType_s;
    return h;
}

std::string ShowCount() {
    // A converted file is listed under the type it was decoded from.
    const std::string type = Load.SourceFileName.empty() || Load.SourceForm_s.empty() ? Form() : Load.SourceForm_s;
    // vb::Str puts a blank before a number that is not negative, so "contains" needs none after
    // it; the count in brackets below is trimmed for the same reason.
    std::string caption = "  " + Snd.VELTNAME + " contains" + vb::Str(Index.NumVelts) + " " + type + " soundings.";
    if (Radiometric() && !Load.RadioScanDataType_s.empty()) caption += "   Scan Mode = " + Load.RadioScanDataType_s;
    // Replaces the whole caption, any scan mode included, because the filter may have shortened
    // NumVelts. With 12 of 40 coded soundings kept it reads "contains 40 CODED soundings.  (12
    // filtered soundings)".
    if (Form() == "CODED" || Stations()) {
        caption = "  " + Snd.VELTNAME + " contains" + vb::Str(Selector.NumVeltsAll) + " " + Form() + " soundings.";
        if (Sys.FilterListingOn == -1)
            caption += "  (" + vb::Trim(vb::Str(Index.NumVelts)) + " filtered soundings)";
    }
    return caption;
}

long ListingStationNumber(std::string_view line) {
    const std::string head = vb::Left(line, 5);
    // Tested before the digit check, which the dots would fail. Otherwise all five characters must
    // be digits: "00123" gives 123, while a shorter line gives -1.
    if (head == "99...") return 99999;
    if (head.size() != 5 || !std::all_of(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stol(head);
}

void FilterData(int mode) {
    const long all = Selector.NumVeltsAll;
    Index.SoundingList = Index.SoundingListAll;
    Index.NumVelts = 0;
    Selector.ZeroMode = 0;
    std::vector<long> kept;
    if (Sys.FilterGroupMode_s == "Regions") {
        std::vector<long> numbers(static_cast<std::size_t>(all + 1));
        for (long i = 1; i <= all; ++i) numbers[static_cast<std::size_t>(i)] = ListingStationNumber(Index.SoundingListAll(i));
        // The region is the outer loop, so kept lines are grouped by region and then by range, not
        // in file order. MakeList may sort them again, and equal keys then stay in this grouping.
        for (int r = 1; r <= 9; ++r) {
            if (Sys.FilterRegion(r) != -1) continue;
            for (const Range& range : RegionRanges()[static_cast<std::size_t>(r - 1)])
                for (long i = 1; i <= all; ++i) {
                    const long w = numbers[static_cast<std::size_t>(i)];
                    if (w >= range.from && w <= range.to) kept.push_back(i);
                }
        }
    } else if (Sys.FilterGroupMode_s == "Blocks") {
        std::vector<std::string> blocks;
        // Entries that are not two characters long, such as the empty ones ValidBlockEntry stores,
        // are passed over, as they are compared with the first two characters of a line.
        for (long b = 0; b <= 15; ++b)
            if (Sys.FilterBlock(b).size() == 2) blocks.push_back(Sys.FilterBlock(b));
        // Without any usable block, "Include" keeps nothing, while the other branch keeps the
        // whole listing in file order.
        if (Sys.FilterInclude_s == "Include") {
            for (const std::string& block : blocks)
                for (long i = 1; i <= all; ++i)
                    if (vb::Left(Index.SoundingListAll(i), 2) == block) kept.push_back(i);
        } else {
            for (long i = 1; i <= all; ++i)
                if (std::find(blocks.begin(), blocks.end(), vb::Left(Index.SoundingListAll(i), 2)) == blocks.end())
                    kept.push_back(i);
        }
    }
    Index.NumVelts = static_cast<long>(kept.size());
    Index.SoundingList.redim(Index.NumVelts);
    for (long k = 1; k <= Index.NumVelts; ++k)
        Index.SoundingList(k) = Index.SoundingListAll(kept[static_cast<std::size_t>(k - 1)]);
    // NumVelts and SoundingList must be final here, because MakeList sizes the map from the count
    // and writes both to the index file, even when nothing was kept.
    MakeList(mode);
    if (Index.NumVelts == 0) Selector.ZeroMode = -1;
}

// On false, stored is left as it was. "7" is stored as "07" to match the two-digit start of a
// line; "7 " is refused because of its blank.
bool ValidBlockEntry(const std::string& typed, std::string& stored) {
    if (typed.empty() || typed == " " || typed == "  ") {
        stored.clear();
        return true;
    }
    if (!std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    stored = typed.size() == 1 ? "0" + typed : typed;
    return true;
}

}  // namespace velt
