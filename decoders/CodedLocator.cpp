/*
 * Turns the part lines of a coded bulletin into a readable listing and then thins it out. Locator
 * finds the family, part, station or call sign, day-hour key and position of each line, puts a
 * station field in front of the listing key and saves the listing to disk. LocatorEdit works from
 * the part, station and day-hour arrays that Locator filled, drops entries that another part of
 * the same sounding replaces, and erases two of those arrays at its end, so Locator has to run
 * before it each time. Both work on the shared Index, Coded, Load and Snd state.
 */
#include "decoders/CodedLocator.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <filesystem>

#include "core/TextSplit.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/CodedValues.h"
#include "sounding/CodedParts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// Land, ship and land-mobile fields are padded to this width, so the listing key behind them
// starts at column 49.
constexpr long kStationField = KeyWidth + 20;  // 48
constexpr const char* kMainListingFolder = "ForecastHodoFilesVELT/";
constexpr const char* kMainListingName = "MainListing.txt";

// The station list, first record of each number kept (a later duplicate is never found).
std::unordered_map<long, StationRecord> ReadStationTable() {
    std::unordered_map<long, StationRecord> table;
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveP + kStationListName));
    // Twelve items stand in front of the first record. Reading them as station data would shift
    // all the fields after them.
    for (int k = 0; k < 12; ++k) in.skipItem();
    for (;;) {
        StationRecord s;
        s.number = in.readLong();
        // Number 99999 closes the list and is not stored as a station.
        if (s.number == 99999) break;
        s.id = in.readString();
        s.name = in.readString();
        s.region = in.readString();
        in.skipItem();  // elevation
        s.lat = in.readSingle();
        s.latHem = in.readString();
        s.lon = in.readSingle();
        s.lonHem = in.readString();
        table.emplace(s.number, std::move(s));
    }
    return table;
}

std::string PadTo(std::string s, long width) {
    if (vb::Len(s) < width) s += vb::Space(width - vb::Len(s));
    return s;
}

std::string UnknownStation() { return std::string(kUnknownStationField) + vb::Space(KeyWidth - 10); }
// The text has 32 characters, and the 16 blanks bring it to the 48 of kStationField.
std::string UnknownDropsonde() { return "99...   zzzz - Unknown Dropsonde" + vb::Space(16); }

// Splits at blanks. A run of several blanks gives no empty entries, so the callers can count
// groups by position. The clear after the move puts the buffer back into a known empty state.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> t;
    std::string cur;
    for (char c : text) {
        if (c == ' ') {
            if (!cur.empty()) t.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) t.push_back(std::move(cur));
    return t;
}

// The position groups from `start` on: " 99LaLaLa QcLoLoLoLo". Returns the position text.
std::string ReadPosition(const std::string& text, long start) {
    // For " 99512 70105" the three digits after 99 give latitude 51.2, and the next blank leads to
    // quadrant digit 7 and the four digits 0105, longitude 10.5. The text returned is then "51.2N,
    // 10.5W", and Snd holds the same position for the caller to copy.
    const long at = vb::InStr(std::max(start, 1L), text, " 99");
    if (at > 0) {
        double lat = static_cast<double>(coded::ValueAt(text, at + 3, 3)) / 10.0;
        // Three digits can give up to 99.9, so a latitude above 90 is taken as 0. Longitude is
        // treated the same way above 180.
        if (lat > 90) lat = 0;
        const long blank = vb::InStr(at + 1, text, " ");
        const std::string q = blank > 0 ? vb::Mid(text, blank + 1, 1) : std::string();
        double lon = blank > 0 ? static_cast<double>(coded::ValueAt(text, blank + 2, 4)) / 10.0 : 0.0;
        if (lon > 180) lon = 0;
        Snd.LatDM = lat;
        Snd.LonDM = lon;
        ConvertCoord2();
        // The quadrant digit is applied after ConvertCoord2 and so decides the hemisphere letters
        // last. Digit 0 clears both letters, and a character other than the five tested leaves
        // them as they are.
        if (q == "0") Snd.LatHem.clear(), Snd.LonHem.clear();
        if (q == "1") Snd.LatHem = "N", Snd.LonHem = "E";
        if (q == "3") Snd.LatHem = "S", Snd.LonHem = "E";
        if (q == "5") Snd.LatHem = "S", Snd.LonHem = "W";
        if (q == "7") Snd.LatHem = "N", Snd.LonHem = "W";
    }
    // The program writes points whatever the system's number format.
    return vb::Format(Snd.LatDM, "#0.0") + Snd.LatHem + ", " + vb::Format(Snd.LonDM, "##0.0") + Snd.LonHem;
}

// The data file's lines, read once for the dropsonde entries.
const std::vector<std::string>& DataLines(std::vector<std::string>& cache, bool& loaded) {
    // The flag and not the emptiness of the cache tells whether the file was read, so a file
    // without lines is still read only once.
    if (!loaded) {
        loaded = true;
        cache = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    }
    return cache;
}

// Empty items are kept: "a,,b" gives three items, and an empty line gives one empty item.
std::vector<std::string> CommaItems(const std::string& line) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        items.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

// The position written for an entry: the station list's single-precision values for a land
// station, the decoded position for a moving one, nothing for an entry without a position.
struct Written {
    double lat = 0, lon = 0;
    std::string latHem, lonHem;
    // True for a position from the station list. It selects the number type in which Locator
    // writes the position.
    bool single = false;
};

}  // namespace

void Locator() {
    const long n = Index.NumVelts;
    Coded.PartHeaders.redim(n);
    Coded.StationGroups.redim(n);
    Coded.DayHourKeys.redim(n);
    // Set for more than one entry. LocatorEdit clears it again when its reduction leaves a single
    // one.
    Coded.MultiCodedFlag = n > 1 ? -1 : 0;
    const auto table = ReadStationTable();
    std::vector<std::string> dataLines;
    bool dataLoaded = false;
    vb::ItemWriter listing;

    for (long i = 1; i <= n; ++i) {
        std::string text = Index.CodedHeaders(i);
        if (i == 1) Load.FirstLine_s = text;

        // 1. Family and report flags.
        std::string family = "TT";
        // These flags are shared state and are set again for each entry. Without the reset, a ship
        // report would turn the land report after it into a moving one.
        Load.ShipFlag = 0;
        Load.MobileFlag = 0;
        Snd.DropsondeFlag = 0;
        auto has = [&](const char* s) { return vb::InStr(text, s) > 0; };
        if (has("UUAA") || has("UUBB")) Load.ShipFlag = 1, family = "UU";
        if (has("IIAA") || has("IIBB")) Load.MobileFlag = 1, family = "II";
        if (has("XXAA") || has("XXBB")) Snd.DropsondeFlag = 1, family = "XX";
        if (has("EEBB")) Load.MobileFlag = 1, family = "EE";

        // 2. Part identifier.
        long p = vb::InStr(text, family + "AA");
        std::string part = family + "AA";
        if (p == 0) p = vb::InStr(text, family + "BB"), part = family + "BB";
        if (p == 0) p = vb::InStr(text, "PPBB"), part = "PPBB";
        if (p == 0) p = vb::InStr(text, "PPAA"), part = "PPAA";
        Coded.PartHeaders(i) = part;

        // 3. Groups on the 6-character grid.
        if (vb::Mid(text, p + 5, 1) != " ") {
            text = vb::Left(text, p + 4) + " " + vb::Mid(text, p + 5);
            text = vb::Left(vb::LTrim(text), KeyWidth + 10);
        }

        std::string field;
        Written pos;
        const bool moving = Load.ShipFlag == 1 || Load.MobileFlag == 1 || Snd.DropsondeFlag == 1;
        if (!moving) {
            const long q = vb::InStr(text, part);
            const long lf = vb::InStr(text, "\n");
            // A first line that ends before the identifier is a heading and is cut off, as it
            // would move the groups off the grid. Later line feeds become blanks, which keeps the
            // spacing.
            if (lf > 0 && lf < q) text = vb::Mid(text, lf + 1);
            text = vb::Replace(text, "\n", " ");
            std::vector<std::string> g(6);
            for (long k = 1; k <= 5; ++k) g[static_cast<std::size_t>(k)] = vb::Mid(text, 6 * (k - 1) + 1, 5);
            long station = 0;
            // An identifier in group 1 puts the date in group 2 and the station in group 3; one in
            // group 3 puts them in groups 4 and 5. With the identifier in group 2, the date is
            // group 3 and the station is group 1, in front of it. The loop ends at the first hit.
            for (long k = 1; k <= 3 && station == 0; ++k) {
                const std::string head = vb::Left(g[static_cast<std::size_t>(k)], 2);
                if (head == "TT" || head == "PP") {
                    Coded.DayHourKeys(i) = vb::Left(g[static_cast<std::size_t>(k + 1)], 4);
                    station = k + 2 == 4 ? 1 : k + 2;
                }
            }
            std::string group = station > 0 ? g[static_cast<std::size_t>(station)] : std::string();
            if (station == 0) {
                // QQ and EE parts read as land parts: the call sign after the identifier,
                // the day and hour of the date group after it.
                const auto t = Tokens(text);
                for (std::size_t k = 0; k < t.size() && k < 3; ++k) {
                    const std::string head = vb::Left(t[k], 2);
                    if (head == "QQ" || head == "EE") {
                        if (k + 1 < t.size()) group = t[k + 1];
                        if (k + 2 < t.size()) Coded.DayHourKeys(i) = vb::Left(t[k + 2], 4);
                        break;
                    }
                }
            }
            field = UnknownStation();
            // A land station group has to have five characters to be kept. A call sign from the QQ
            // or EE search comes with station at 0 and is kept at any length.
            if (station == 0 || vb::Len(group) == 5) Coded.StationGroups(i) = group;
            if (vb::Len(group) == 5) {
                const long number = coded::Value(group);
                // A group that is not a positive number, or is not in the list, leaves the
                // unknown-station field and an empty position.
                const auto it = number > 0 ? table.find(number) : table.end();
                if (it != table.end()) {
                    field = PadTo(StationInfoLine(it->second), kStationField);
                    pos = {it->second.lat, it->second.lon, it->second.latHem, it->second.lonHem, true};
                }
            }
        } else {
            std::string shipText, mobileText, dropText;
            if (Snd.DropsondeFlag == 1) {
                dropText = UnknownDropsonde();
                const auto& lines = DataLines(dataLines, dataLoaded);
                // The listing key still has no station field here, so it can be compared with the
                // start of the file's lines. The first line that gives the same key marks where
                // the message begins.
                const std::string key = Index.SoundingList(i);
                long at = -1;
                for (std::size_t k = 0; k < lines.size() && at < 0; ++k)
                    if (!lines[k].empty() && vb::Left(NormaliseCodedLine(lines[k]), KeyWidth) == key)
                        at = static_cast<long>(k);
                std::string mission;
                bool found = false;
                for (long k = at + 1; at >= 0 && k < static_cast<long>(lines.size()) && !found; ++k) {
                    for (const auto& item : CommaItems(lines[static_cast<std::size_t>(k)])) {
                        if (vb::Left(vb::LTrim(item), 5) == "61616") {
                            // The mission text starts behind "61616" and one separator: "61616
                            // ABC12" gives "ABC12".
                            mission = vb::Mid(vb::LTrim(item), 7);
                            found = true;
                            break;
                        }
                    }
                }
                if (found) {
                    Coded.StationGroups(i) = "****";
                    const long x = vb::InStr(text, "XX");
                    const long start = vb::Mid(text, x + 5, 1) == " " ? x + 6 : x + 5;
                    // All dropsondes share the station group "****", so the key needs more than
                    // day and hour. The 16 characters from the next group on take in the position,
                    // which keeps two sondes dropped in the same hour apart while the A and B
                    // parts of one sonde still match.
                    Coded.DayHourKeys(i) = vb::Mid(text, start, 4) + vb::Mid(text, start + 6, 16);
                    const std::string position = ReadPosition(text, start - 1);
                    dropText = "00000 - **** - Dropsonde " + mission + " at " + position + " - ";
                    pos = {Snd.LatDM, Snd.LonDM, Snd.LatHem, Snd.LonHem};
                }
            }
            if (Load.ShipFlag == 1 || Load.MobileFlag == 1) {
                long id = vb::InStr(text, Load.ShipFlag == 1 ? "UU" : "II");
                if (Load.ShipFlag != 1 && id == 0) id = vb::InStr(text, "EE");
                if (Load.ShipFlag == 1 && Load.MobileFlag == 1) id = vb::InStr(text, "UU");
                const long afterId = id > 0 ? vb::InStr(id, text, " ") : 0;
                // A call sign has no fixed length, so these reports are cut at blanks and not on
                // the six-character grid. The call sign is the group after the identifier, and the
                // four characters behind the blank that ends it are the day and hour.
                const long callStart = afterId > 0 ? FindNextCharacter(text, static_cast<double>(afterId), "") : 0;
                const long callEnd = callStart > 0 ? FindNextCharacter(text, static_cast<double>(callStart), " ") : 0;
                const std::string call = callStart > 0 ? vb::Mid(text, callStart, callEnd > 0 ? callEnd - callStart : -1) : "";
                Coded.StationGroups(i) = call;
                Coded.DayHourKeys(i) = callEnd > 0 ? vb::Trim(vb::Mid(text, callEnd + 1, 4)) : std::string();
                const std::string position = ReadPosition(text, callEnd);
                if (Load.ShipFlag == 1) shipText = PadTo("00000 - " + call + " - SHIP at " + position, kStationField);
                if (Load.MobileFlag == 1)
                    mobileText = PadTo("00000 - " + call + " - LAND MOBILE at " + position, kStationField);
                pos = {Snd.LatDM, Snd.LonDM, Snd.LatHem, Snd.LonHem};
            }
            // The first text that was built wins: dropsonde, then land mobile, then ship.
            field = !dropText.empty() ? dropText : !mobileText.empty() ? mobileText : shipText;
        }
        // The field goes in front only now, because the dropsonde search above needs the bare key.
        Index.SoundingList(i) = field + Index.SoundingList(i);
        listing.writeWhole(i).writeText(Index.SoundingList(i));
        // Station list values were read in single precision. Widened to double, 51.2 becomes about
        // 51.2000008, so they are narrowed again before writing; decoded positions are doubles
        // from the start.
        if (pos.single)
            listing.writeSingle(static_cast<float>(pos.lat)).writeText(pos.latHem).writeSingle(static_cast<float>(pos.lon));
        else
            listing.writeDouble(pos.lat).writeText(pos.latHem).writeDouble(pos.lon);
        listing.writeText(pos.lonHem).endLine();
    }
    std::vector<std::string> lines;
    for (long i = 1; i <= Index.NumVelts; ++i) lines.push_back(Index.SoundingList(i));
    Index.MultiStationFile = ManyStations(lines) ? -1 : 0;
    const std::string folder = Paths.DriveUser + kMainListingFolder;
    std::error_code ec;
    // With the error code argument a folder that cannot be made raises no exception, and the run
    // goes on to the save.
    std::filesystem::create_directories(folder, ec);
    listing.save(folder + kMainListingName);
}

void LocatorEdit() {
    const bool progress = !Modes.NoDataChecks || Modes.CrossXActive;
    if (progress) SetFloodType(FrontFloodBar(), 1);
    Snd.VELTINFO = "Searching for data groups . . .";
    StatusUpdate();

    struct Entry {
        std::string line, part, station, key;
    };
    std::vector<Entry> entries;
    // The key joins station and day-hour text: "03953" and "5512" give "039535512". Entries with
    // equal keys count as parts of one sounding.
    for (long i = 1; i <= Index.NumVelts; ++i)
        entries.push_back({Index.SoundingList(i), Coded.PartHeaders(i), Coded.StationGroups(i),
                           Coded.StationGroups(i) + Coded.DayHourKeys(i)});

    auto keysOf = [&](auto pick) {
        std::unordered_set<std::string> keys;
        for (const auto& e : entries)
            if (pick(e.part)) keys.insert(e.key);
        return keys;
    };

    // Each phase searches the list from its first entry again after every removal. The
    // removals of one phase do not depend on each other, so the entries a phase removes are
    // known at once and its passes are only counted: one per removal and the last one that
    // finds nothing. The counter counts passes, so the percentage can pass 100; the bar then
    // stays as it is.
    long passes = 0;
    bool hourglass = false;
    bool ended = false;
    // The drop test is called exactly once for each entry, in list order, and the kept entries
    // stay in that order. Phase 5 depends on both.
    auto runPhase = [&](int phase, auto drop, int firstStep, int secondStep) {
        std::vector<Entry> kept;
        kept.reserve(entries.size());
        long removed = 0;
        for (auto& e : entries) {
            if (drop(e))
                ++removed;
            else
                kept.push_back(std::move(e));
        }
        const long before = static_cast<long>(entries.size());
        entries = std::move(kept);
        const bool endsAtOne = phase == 1 || phase == 2 || phase == 5;
        if (endsAtOne) passes = 0;
        // With 10 entries and 4 removals there are five passes, at list lengths 10, 9, 8, 7 and 6.
        for (long pass = 0; pass <= removed; ++pass) {
            const long count = before - pass;  // the list's length at this pass
            // One entry left means nothing more can be replaced, so the later phases are skipped.
            // Phases 3 and 4 do not make this test and also carry the pass counter on from the
            // phase before.
            if (endsAtOne && count == 1) {
                ended = true;
                return;
            }
            ++passes;
            // The count can be 0 for an empty list, which must not reach the division.
            if (progress && count > 0) {
                const double percent = static_cast<double>(passes) / static_cast<double>(count) * 100.0;
                if (percent <= 100.0) {
                    SetFloodPercent(FrontFloodBar(), percent);
                    if (phase == 1 && Flood.ScreenPointer) {
                        Flood.ScreenPointer(11);
                        hourglass = true;
                    }
                }
            }
            // The step is shown when the passes reach a quarter of the list, in whole numbers: at
            // the second pass of a 10-entry list the length is 9 and 9 / 4 gives 2. Lists shorter
            // than four never reach it.
            if (Flood.CrossSectionLoad && passes == count / 4) SetCrossSectionStep(firstStep);
        }
        if (Flood.CrossSectionLoad && secondStep > 0) SetCrossSectionStep(secondStep);
    };

    // Phase 1: an A part beats its B part in every family.
    std::unordered_map<std::string, std::unordered_set<std::string>> aKeys;
    for (const char* a : {"TTAA", "UUAA", "IIAA", "XXAA"}) aKeys[a] = keysOf([a](const std::string& p) { return p == a; });
    // Land-mobile B parts come as IIBB or EEBB, and both are measured against IIAA. PILOT parts
    // are not in this map, so phase 1 keeps them.
    static const std::unordered_map<std::string, std::string> kAOf = {
        {"TTBB", "TTAA"}, {"UUBB", "UUAA"}, {"IIBB", "IIAA"}, {"EEBB", "IIAA"}, {"XXBB", "XXAA"}};
    runPhase(
        1,
        [&](const Entry& e) {
            const auto it = kAOf.find(e.part);
            return it != kAOf.end() && aKeys[it->second].count(e.key) > 0;
        },
        30, 35);
    // Phase 2: TTAA beats the PILOT parts; phase 3: PPBB beats PPAA; phase 4: PPAA beats TTBB.
    if (!ended) {
        Snd.VELTINFO = "Consolidating data groups . . .";
        StatusUpdate();
        const auto ttaa = keysOf([](const std::string& p) { return p == "TTAA"; });
        runPhase(
            2, [&](const Entry& e) { return (e.part == "PPAA" || e.part == "PPBB") && ttaa.count(e.key) > 0; }, 40,
            0);
    }
    if (!ended) {
        const auto ppbb = keysOf([](const std::string& p) { return p == "PPBB"; });
        runPhase(3, [&](const Entry& e) { return e.part == "PPAA" && ppbb.count(e.key) > 0; }, 40, 0);
        // This set is built after phase 3, so a PPAA that has just lost to its PPBB no longer
        // removes a TTBB. With TTBB, PPAA and PPBB under one key, TTBB and PPBB go on to phase 5,
        // which keeps the later one.
        const auto ppaa = keysOf([](const std::string& p) { return p == "PPAA"; });
        runPhase(4, [&](const Entry& e) { return e.part == "TTBB" && ppaa.count(e.key) > 0; }, 40, 45);
    }
    // Phase 5: of what remains with one key, the last entry.
    if (!ended) {
        Snd.VELTINFO = "Creating data display index . . .";
        StatusUpdate();
        std::unordered_set<std::string> later;
        std::vector<bool> keep(entries.size());
        // Walking backwards, the first insert of a key is its last entry in the list. Keys a, b, a
        // give false, true, true.
        for (std::size_t k = entries.size(); k-- > 0;) keep[k] = later.insert(entries[k].key).second;
        std::size_t k = 0;
        // The running index matches the entries only because runPhase tests them once each and in
        // order.
        runPhase(5, [&](const Entry&) { return !keep[k++]; }, 50, 55);
    }

    // The arrays are not shortened, so after this only the first NumVelts entries belong to the
    // listing. Line and station group are moved together to keep them paired.
    Index.NumVelts = static_cast<long>(entries.size());
    for (long i = 1; i <= Index.NumVelts; ++i) {
        Index.SoundingList(i) = entries[static_cast<std::size_t>(i - 1)].line;
        Coded.StationGroups(i) = entries[static_cast<std::size_t>(i - 1)].station;
    }
    Snd.VELTINFO.clear();
    if (Index.NumVelts == 1) Coded.MultiCodedFlag = 0;
    if (progress) SetFloodType(FrontFloodBar(), 0);
    // Each window gets its own pointer back once the listing is consolidated.
    if (hourglass) Flood.ScreenPointer(0);
    // The day-hour keys and part names still follow the old numbering, so they are dropped and do
    // not stay out of step with the shortened list.
    Coded.DayHourKeys.erase();
    Coded.PartHeaders.erase();
}

}  // namespace velt
