#include "sounding/BulletinScan.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The letter pairs of the coded parts, in the order that decides between several on a line.
constexpr std::array<std::string_view, 7> kPartPairs = {"TT", "PP", "QQ", "EE", "UU", "II", "XX"};
// A kept segment is known again by its first characters.
constexpr long kSegmentKeyLength = 25;
// Items of a plain page gathered at most for the problem message.
constexpr long kMaxGatheredItems = 1000;
// The line buffer of a page grows by this many lines at a time.
constexpr long kPageLineStep = 1000;

long MinimumLength(std::string_view letters) {
    if (letters == "UU") return 20;
    if (letters == "II") return 25;
    return 15;
}


// Model words that open the heading line of a GSD-style sounding, with the word they leave.
// "RAOB" opens the radiosonde soundings of the GSD database.
struct ModelWord {
    std::string_view prefix, name;
};
constexpr std::array<ModelWord, 18> kModelWords = {{
    {"NAM ", "NAM"},     {"GFS ", "GFS"},         {"Bak13 ", "Bak13"}, {"Bak20 ", "Bak20"}, {"Bak40 ", "Bak40"},
    {"Op20 ", "Op20"},   {"Op40 ", "Op40"},       {"dev ", "dev"},     {"dev2 ", "dev2"},   {"RETRO ", "RETRO"},
    {"RADIO", "RADIO"},  {"Dev1320", "Dev1320"},  {"FIM", "FIM"},      {"RR1h", "RR1h"},    {"RRnc", "RRnc"},
    {"RAP_221", "RAP_221"}, {"CAP Profiler", "PROF"}, {"RAOB ", "RAOB"},
}};

bool GsdHeading(const std::string& line) {
    if (BeginsWith(line, "A: ") && Contains(line, "U/D ")) {
        Load.ModelName_s = "ACARS";
        Load.GSDKind_s = "ACARS";
        return true;
    }
    const bool valid = Contains(line, "forecast valid for") || Contains(line, "analysis valid for") ||
                       Contains(line, "output valid for") || Contains(line, "sounding valid at");
    if (!valid) return false;
    for (const auto& w : kModelWords) {
        if (BeginsWith(line, w.prefix)) {
            Load.ModelName_s = std::string(w.name);
            return true;
        }
    }
    return BeginsWith(line, "PROF sounding") && Load.ModelName_s == "PROF";
}

// The header lines of a GSD-style sounding (the heading line and the ones after it, read by
// `next`) for its header builder, and the sounding's listing line.
template <typename NextLine>
std::string GsdListingLine(const std::string& line, NextLine next) {
    if (Load.GSDKind_s == "ACARS") return GSDheader(line, {}, "ACARS", line).line;
    if (!Load.TextArray.allocated() || Load.TextArray.ubound() < 3) Load.TextArray.redimPreserve(3);
    Load.TextArray(1) = line;
    Load.TextArray(2) = next();
    if (BeginsWith(line, "RETRO") || BeginsWith(Load.TextArray(2), "   PROF")) Load.TextArray(3) = next();
    if (BeginsWith(line, "RADIO"))
        Load.GSDKind_s = "RADIO";
    else if (BeginsWith(line, "RETRO"))
        Load.GSDKind_s = "RETRO";
    else if (BeginsWith(Load.TextArray(2), "   PROF"))
        Load.GSDKind_s = "PROF";
    else if (Load.ModelName_s == "RAOB")
        Load.GSDKind_s = "RAOB";
    return GSDheader(line, Load.TextArray(2), Load.GSDKind_s).line;
}

// The kind a line of the classification scan marks, None when it marks nothing.
PageKind Classify(const std::string& line) {
    const std::string trimmed = vb::Trim(line);
    if (BeginsWith(trimmed, "254    ")) {
        Load.FSLKind = 4;
        Load.FSLShortLine = vb::Len(trimmed) == 34 ? -1 : 0;
        return PageKind::Fsl;
    }
    if (BeginsWith(line, "VELT so")) {
        Load.FSLKind = 5;
        return PageKind::Fsl;
    }
    Load.GSDKind_s.clear();
    if (GsdHeading(line)) {
        Load.FSLKind = 6;
        return PageKind::Gsd;
    }
    if (Contains(line, "valid for grid point")) {
        if (BeginsWith(line, "MAPS ")) return PageKind::Maps;
        if (BeginsWith(line, "RUC")) return PageKind::Ruc;
    }
    return PageKind::None;
}

// The items of a plain page: gathered for the message (true: the page stays unrecognised), or
// a coded part header or the end of the file is met first (false).
bool GatherItems(std::string_view text, long lineCount) {
    static constexpr std::array<std::string_view, 8> kHeaders = {"TTAA", "TTBB", "PPBB", "PPAA",
                                                                 "TTCC", "TTDD", "PPCC", "PPDD"};
    vb::ItemReader in{std::string(text)};
    std::string gathered;
    for (long n = 1;; ++n) {
        if (in.atEndOfItems()) break;
        const std::string item = in.readString();
        bool header = false;
        for (auto h : kHeaders) header = header || Contains(item, h);
        if (header) break;
        if (n == kMaxGatheredItems || n == lineCount) {
            Snd.VELTINFO = gathered;
            return true;
        }
        if (!item.empty() && !Contains(item, "NIL")) gathered += item + "  ";
    }
    Snd.VELTINFO.clear();
    return false;
}

}  // namespace

std::vector<std::string> JoinBareTags(std::vector<std::string> lines) {
    auto bareTag = [](const std::string& line) {
        if (line.size() != 4) return false;
        const std::string_view pair(line.data(), 2), part(line.data() + 2, 2);
        return std::find(kPartPairs.begin(), kPartPairs.end(), pair) != kPartPairs.end() &&
               (part == "AA" || part == "BB" || part == "CC" || part == "DD");
    };
    std::vector<std::string> joined;
    joined.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (bareTag(lines[i]) && i + 1 < lines.size() && !vb::Trim(lines[i + 1]).empty() &&
            PartLetters(lines[i + 1]).empty() && !bareTag(lines[i + 1])) {
            joined.push_back(lines[i] + " " + vb::LTrim(lines[i + 1]));
            ++i;
        } else {
            joined.push_back(std::move(lines[i]));
        }
    }
    return joined;
}

std::string PartLetters(std::string_view line) {
    std::string letters;
    for (auto pair : kPartPairs) {
        const std::string aa = std::string(pair) + "AA ";
        const std::string bb = std::string(pair) + "BB ";
        if (Contains(line, aa) || Contains(line, bb)) letters = std::string(pair);
    }
    return letters;
}

std::vector<std::string> CodedSegments(const std::vector<std::string>& lines, long capacity) {
    std::vector<std::string> kept;
    std::unordered_set<std::string> keys;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (line.size() == 4) line += ' ';
        std::string letters = PartLetters(line);
        if (letters.empty()) continue;
        // A part whose letters stand far into the line, or a short report of "NIL", holds no
        // sounding.
        if (vb::InStr(line, letters) > 15 || (Contains(line, "NIL") && vb::Len(line) <= 39)) line = "NIL";
        if (vb::Len(line) <= MinimumLength(letters)) continue;
        if (vb::Len(line) < 30) {
            // A short part line: the message may go on in the next line.
            std::string next = i + 1 < lines.size() ? lines[++i] : std::string();
            if (next.empty() && i + 1 < lines.size()) next = lines[++i];
            if (!PartLetters(next).empty()) line = next;
            if (vb::Len(next) <= 30) continue;
        }
        // (A line here never holds a line feed: the line reader ends lines at one.)
        const std::string key = vb::Left(line, kSegmentKeyLength);
        if (!keys.insert(key).second) continue;
        kept.push_back(line);
        // A report of NIL is not listed, but its key keeps a repeat of it out too.
        if (Contains(line, "NIL")) kept.pop_back();
        if (static_cast<long>(kept.size()) == capacity) {
            platform::CurrentPrompts().MsgBox("Contact NIV to increase this file limit.", platform::style::Information,
                                              "Limit of" + vb::Str(capacity) + " sounding segments has been reached");
            break;
        }
    }
    return kept;
}

BulletinScan ScanBulletin(std::string_view text, long capacity, bool segmentsOnly) {
    BulletinScan out;
    const std::vector<std::string> lines = SplitLines(text);
    const long lineCount = static_cast<long>(lines.size());
    ClearLineBuffer();
    vb::ItemReader in{std::string(text)};
    // From the first sounding on, every line read goes to the line buffer.
    bool buffering = false;
    auto readLine = [&]() {
        std::string l = in.eof() ? std::string() : in.lineInput();
        if (buffering) StoreLine(l, kPageLineStep);
        return l;
    };
    std::vector<std::string> listing;
    long soundings = 0;
    std::optional<std::string> pending;
    bool first = true;
    while (!segmentsOnly && (pending || !in.eof())) {
        std::string line = pending ? *pending : readLine();
        pending.reset();
        if (line.empty() && !in.eof()) line = readLine();
        PageKind kind = PageKind::None;
        if (vb::UCase(vb::Left(line, 4)) == "DATA") {
            kind = PageKind::DataLines;
            const std::string item = in.atEndOfItems() ? std::string() : in.readString();
            if (Contains(item, "TTAA")) {
                listing.push_back(line);
                pending = item;
            } else {
                listing.push_back(line + ", " + item);
            }
        } else {
            kind = Classify(line);
        }
        if (kind != PageKind::None) {
            if (!buffering) {
                buffering = true;
                StoreLine(line, kPageLineStep);
            }
            out.kind = kind;
            ++soundings;
            StoreStartLine(soundings, Load.StoredLineCount);
            // GSD lines come from their header lines now; FSL, MAPS and RUC lines when their
            // soundings are listed. The listing keeps one entry per sounding counted.
            if (kind == PageKind::Gsd) listing.push_back(GsdListingLine(line, readLine));
            else if (kind != PageKind::DataLines) listing.emplace_back();
        } else if (first) {
            out.kind = PageKind::Plain;
            break;
        }
        first = false;
    }
    if (segmentsOnly) out.kind = PageKind::Plain;

    if (out.kind == PageKind::Plain) {
        ClearLineBuffer();
        Load.FileFormat = std::string(form::Plain);
        listing = CodedSegments(JoinBareTags(lines), capacity);
        soundings = static_cast<long>(listing.size());
        if (soundings > 0) {
            out.kind = PageKind::Segments;
        } else {
            out.codedItems = !GatherItems(text, lineCount);
            if (out.codedItems) Load.FileFormat = std::string(form::Coded);
        }
    }
    Index.NumVelts = soundings;
    Load.StoredLines.redimPreserve(Load.StoredLineCount);
    if (out.kind == PageKind::Segments || out.kind == PageKind::DataLines) {
        Load.FileFormat = std::string(form::Coded);
        Load.SameTimeSet = soundings > 1 ? -1 : 0;
        // The listing lines, then one empty entry.
        Index.SoundingList.redim(soundings + 1);
        for (long i = 1; i <= soundings; ++i) Index.SoundingList(i) = listing[static_cast<std::size_t>(i - 1)];
    } else if (soundings > 0) {
        Index.SoundingList.redim(soundings);
        for (long i = 1; i <= soundings; ++i) Index.SoundingList(i) = listing[static_cast<std::size_t>(i - 1)];
        Load.SoundingStartLines.redimPreserve(soundings);
    }
    return out;
}

void ListModelSoundings(PageKind kind) {
    if (kind != PageKind::Fsl && kind != PageKind::Maps && kind != PageKind::Ruc) return;
    Progress.ProgressText = "Loading data files ...";
    StatusUpdate();
    std::vector<std::string> lines;
    for (long i = 1; i <= Load.StoredLineCount; ++i) lines.push_back(Load.StoredLines(i));
    for (long n = 1; n <= Index.NumVelts; ++n) {
        const std::size_t first = static_cast<std::size_t>(Load.SoundingStartLines(n) - 1);
        const std::string& heading = lines[first];
        if (kind == PageKind::Fsl) {
            const std::string fslKind = BeginsWith(heading, "VELT so") ? "VELT" : "FSL";
            const bool newFormat = vb::Len(vb::Trim(heading)) == 34;
            Index.SoundingList(n) =
                FSLinfo(fslKind, FSLheaderText(lines, first, fslKind, newFormat, Load.FSLKind), newFormat).line;
        } else {
            auto line = [&](std::size_t k) { return first + k < lines.size() ? vb::Trim(lines[first + k]) : std::string(); };
            Index.SoundingList(n) = kind == PageKind::Maps ? MAPSinfo(line(0), line(1)) : RUCinfo(line(0), line(1));
        }
    }
}

}  // namespace velt
