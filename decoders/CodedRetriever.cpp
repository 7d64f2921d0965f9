#include "decoders/CodedRetriever.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/ItemFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/CodedHeaders.h"
#include "decoders/CodedPartReader.h"
#include "decoders/CodedValues.h"
#include "decoders/TextBlockCopy.h"
#include "sounding/BulletinScan.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr const char* kOgimetName = "OgimetCoded.txt";

struct FamilyWords {
    std::string letters;                  // "TT", "UU", "II", "XX"
    std::array<std::string, 4> pilot;     // PILOT identifiers of the family, empty for dropsondes
};

FamilyWords FamilyOf(int16_t ship, int16_t mobile, int16_t drop) {
    if (ship == 1) return {"UU", {"QQAA", "QQBB", "QQCC", "QQDD"}};
    if (mobile == 1) return {"II", {"EEAA", "EEBB", "EECC", "EEDD"}};
    if (drop == 1) return {"XX", {}};
    return {"TT", {"PPAA", "PPBB", "PPCC", "PPDD"}};
}

// Copies the further lines of a part: up to the next part of the family (then one empty
// line), a line with "=" (written), or the end of the file.
void PartCopy(const std::vector<std::string>& lines, std::size_t& next, const FamilyWords& f, vb::ItemWriter& out) {
    while (next < lines.size()) {
        const std::string& line = lines[next++];
        bool stop = false;
        for (const char* s : {"AA", "BB", "CC", "DD"}) stop = stop || Contains(line, f.letters + s);
        for (const auto& p : f.pilot) stop = stop || (!p.empty() && Contains(line, p));
        if (stop) {
            out.printLine("");
            return;
        }
        if (Contains(line, "=")) {
            out.printLine(line);
            return;
        }
        if (!line.empty()) out.printLine(line);
    }
}

}  // namespace

std::string CodedDataPath() {
    if (Load.OgimetPage) return vb::ResolvePath(Paths.DriveUser + kOgimetName);
    return vb::ResolvePath(Paths.DriveD + Snd.VELTNAME);
}

std::string Retriever(CodedDataFile* chosen) {
    const std::string& work = Load.c_s;
    // 1. The work files, in the user folder also during an overlay or a comparison.
    const std::string textName = WriteChosenLine();

    // 2. Family, flags and the starting part.
    Load.ShipFlag = 0;
    Load.MobileFlag = 0;
    Snd.DropsondeFlag = 0;
    std::string start;
    auto has = [&](const char* s) { return Contains(work, s); };
    if (has("UUAA") || has("UUBB") || has("QQAA") || has("QQBB")) {
        Load.ShipFlag = 1;
        if (has("UUAA ")) start = "TTAA";
        if (has("UUBB ")) start = "TTBB";
        if (has("QQAA ")) start = "PPAA";
        if (has("QQBB ")) start = "PPBB";
    } else if (has("IIAA") || has("IIBB") || has("EEAA") || has("EEBB")) {
        Load.MobileFlag = 1;
        if (has("IIAA ")) start = "TTAA";
        if (has("IIBB ")) start = "TTBB";
        if (has("EEAA ")) start = "PPAA";
        if (has("EEBB ")) start = "PPBB";
    } else if (has("XXAA") || has("XXBB")) {
        Snd.DropsondeFlag = 1;
        if (has("XXAA ")) start = "TTAA";
        if (has("XXBB ")) start = "TTBB";
    } else {
        if (has("TTAA ")) start = "TTAA";
        if (has("TTBB ")) start = "TTBB";
        if (has("PPAA ")) start = "PPAA";
        if (has("PPBB ")) start = "PPBB";
    }
    const FamilyWords f = FamilyOf(Load.ShipFlag, Load.MobileFlag, Snd.DropsondeFlag);
    const bool drop = Snd.DropsondeFlag == 1;
    const bool moving = Load.ShipFlag == 1 || Load.MobileFlag == 1;

    vb::ItemWriter out;
    std::string key = vb::Left(vb::LTrim(work), KeyWidth);
    if (!work.empty() && static_cast<unsigned char>(work[0]) < '0') key = vb::Mid(work, 2, KeyWidth);
    out.printLine(work);

    // 3. The rest of the chosen part.
    // A part whose first line already ends it with "=" has no further lines: what follows is
    // another report, which must not be taken for a part of this one.
    if (Index.NumVelts != 1 && chosen && !Contains(work, "=")) PartCopy(chosen->lines, chosen->next, f, out);

    // 4. The group grid: an identifier followed by one blank shifts the groups by one place.
    long off = 0;
    for (long g = 1; g <= 3; ++g) {
        const std::string five = vb::Mid(key, 6 * g - 5 - off, 5);
        const std::string six = vb::Mid(key, 6 * g - 5, 6);
        if ((five == "TTAA " && six != f.letters + "AA  ") || (five == "TTBB " && six != f.letters + "BB  ") ||
            (five == "PPBB " && six != "PPBB  ") || (five == "PPAA " && six != "PPAA  "))
            off = 1;
    }
    // 5. The identifier group.
    long c = 0;
    for (long k = 1; k <= 18 && k <= vb::Len(key); ++k)
        if (key[static_cast<std::size_t>(k - 1)] == f.letters[0]) c = k;
    if (c == 0)
        for (long k = 1; k <= 18 && k <= vb::Len(key); ++k)
            if (key[static_cast<std::size_t>(k - 1)] == 'P') c = k;
    const long idg = (c + 5) / 6;
    const long dateGroup = idg + 1, stationGroup = idg + 2;

    // 6. What the slots search for.
    std::string dayHour, dayKey;
    int savedDay = -1;
    if (!moving && !drop) {
        Coded.e_s = vb::Mid(key, 6 * stationGroup - 5 - off, 5);
        dayHour = vb::Mid(key, 6 * dateGroup - 5 - off, 4);
        dayKey = " " + dayHour;
        const CodedDate d = DaterMaker(dayHour);
        Load.DecodedDTG_s = d.text;
        savedDay = d.day;
    } else {
        long blank = vb::InStr(7, key, " ");
        long n = (blank > 0 ? blank : vb::Len(key) + 1) - 6;
        n = std::clamp(n, 5L, 8L);
        Coded.e_s = vb::Mid(key, 6, n);
        if (drop) dayKey = vb::Right(key, 17);
        if (moving) {
            long p = vb::InStr(7, work, " ");
            if (p > 0 && vb::Mid(work, p + 1, 1) == " ") ++p;
            dayHour = p > 0 ? vb::Mid(key, p + 1, 4) : std::string();
            const CodedDate d = DaterMaker(dayHour);
            Load.DecodedDTG_s = d.text;
            savedDay = d.day;
            dayKey = " " + dayHour;
        }
    }

    // 7. The eight part slots, each from the start of the data file.
    static constexpr std::array<const char*, 8> kParts = {"TTAA", "TTBB", "PPAA", "PPBB", "TTCC", "TTDD", "PPCC", "PPDD"};
    std::vector<std::string> lines;
    bool haveLines = false;
    for (std::size_t slot = 0; slot < kParts.size(); ++slot) {
        if (start == kParts[slot]) continue;
        const bool pilot = slot == 2 || slot == 3 || slot == 6 || slot == 7;
        if (pilot && drop) continue;
        static constexpr std::array<const char*, 8> kEnds = {"AA", "BB", "", "", "CC", "DD", "", ""};
        static constexpr std::array<std::size_t, 8> kPilot = {0, 0, 0, 1, 0, 0, 2, 3};
        const std::string search = (pilot ? f.pilot[kPilot[slot]] : f.letters + kEnds[slot]) + " ";
        if (!haveLines) {
            haveLines = true;
            try {
                lines = JoinBareTags(SplitLines(vb::ReadFileBytes(CodedDataPath())));
            } catch (const vb::RuntimeError&) {
                lines.clear();  // a missing file adds no part
            }
        }
        const long width = drop ? 29 : 24;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string head = vb::Left(lines[k], width);
            const long p1 = vb::InStr(head, search);
            if (p1 == 0 || vb::InStr(head, dayKey) == 0 || dayKey.empty()) continue;
            const long from = drop ? 1 : moving ? p1 + 4 : p1 + 10;
            // A dropsonde is known by its date group, whose last figure differs between its
            // parts (the last wind level in part A, the equipment in part B): day and hour are
            // compared, the position groups of the day key do the rest.
            const std::string searched = drop ? vb::Left(Coded.e_s, 4) : Coded.e_s;
            if (searched.empty() || from > vb::Len(head) || vb::InStr(from, head, searched) == 0) continue;
            if (Contains(lines[k], "NIL")) continue;
            out.printLine(lines[k]);
            std::size_t next = k + 1;
            if (!Contains(lines[k], "=")) PartCopy(lines, next, f, out);
            break;
        }
    }

    // 8. The observation time.
    Coded.ObsDay = static_cast<int16_t>(savedDay < 0 ? 0 : savedDay);
    Coded.ObsHour = static_cast<int16_t>(dayHour.empty() ? 0 : coded::Value(vb::Right(dayHour, 2)));
    if (Coded.ObsDateFlag == 0 && Pgm.MonthYearOption != 0) {
        // Without a "91919" group the month and year are those of the data file's date.
        if (const MonthYear m = DataFileMonthYear(); m.year > 0) {
            Coded.ObsMonth = static_cast<int16_t>(m.month);
            Coded.ObsYear = static_cast<int16_t>(m.year);
        }
    }
    out.save(textName);
    return out.bytes();
}

void ReadCodedFile() {
    CodedLineFile lines;
    std::size_t first = 0;
    if (Index.NumVelts > 1) {
        // The chosen listing line names its part line by the key at its end.
        const std::string listingLine = Load.c_s;
        const std::string key = vb::Right(listingLine, KeyWidth);
        CodedDataFile file;
        file.lines = JoinBareTags(SplitLines(vb::ReadFileBytes(CodedDataPath())));
        bool found = false;
        for (std::size_t k = 0; k < file.lines.size() && !found; ++k) {
            if (file.lines[k].empty()) continue;
            const std::string line = NormaliseCodedLine(file.lines[k]);
            if (vb::Left(line, KeyWidth) != key) continue;
            Load.c_s = line;
            Index.SelectedHeader = listingLine;
            file.next = k + 1;
            found = true;
        }
        if (!found) {
            Words.MSG = "NoTAorTB";
            return;
        }
        // The listing read the positions of its moving entries into the current sounding;
        // the chosen sounding starts without them, so that a land station is still looked up.
        Snd.LatDM = Snd.LonDM = 0;
        Snd.Latitude = Snd.Longitude = 0;
        Snd.LatHem.clear();
        Snd.LonHem.clear();
        lines = CodedLines(Retriever(&file));
    } else {
        lines = CodedLines(vb::ReadFileBytes(CodedDataPath()));
        // The reading starts at the line the load took as the first to examine.
        for (std::size_t k = 0; k < lines.lines.size(); ++k) {
            if (lines.lines[k] != Load.c_s) continue;
            first = k;
            break;
        }
    }
    // The chosen part line (or the file's first line to examine) is C$.
    Load.c_s = lines.lines.empty() ? std::string() : lines.lines[first];
    lines.next = lines.lines.empty() ? 0 : first + 1;
    LoadCODED(lines);
}

}  // namespace velt
