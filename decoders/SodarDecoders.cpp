// The Remtech and Scintec sodar files, one observation time each from the line buffer.
//
// Remtech: a block per time from its "BL#" line; the date line follows it; data lines, highest
// level first, from the twelfth line of the block, 11 characters or more, in fixed columns
// (1-based): 1-6 height above ground (m), 14-18 speed (hundredths of m/s), 20-24 direction
// (-9999: a missing level), 32-36 vertical wind (hundredths of m/s). A line holding "$" ends
// the block.
//
// Scintec: a header part up to the line "# file type" ("height above sea: <m>" the station
// elevation), then per time a date line, a column header line beginning "#   z " that places
// the columns by the names " z ", " speed ", " dir " and " W ", and the data lines up to the
// next column header line; a line shorter than 10 characters or the next date line ends them.
// Missing: height 99999, speed "99.99", direction "999.9", vertical wind "99.99" - any of them
// drops the level.
//
// Any field that is no number leaves the time without levels, silently.
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/ProfilerDecoders.h"
#include "decoders/ProfilerSteps.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kRemTechFirstDataLine = 12;
constexpr long kRemTechShortestLine = 11;
constexpr long kScintecShortestLine = 10;

std::string Cut(const std::string& line, long start, long count) { return vb::Trim(frame::Span(line, start, count)); }
double Number(const std::string& line, long start, long count) { return vb::CDbl(Cut(line, start, count)); }
bool Blank(const std::string& line, long start, long count) { return Cut(line, start, count).empty(); }

// The header words every sodar time leaves, from its list line.
void ListHeader() {
    Snd.VELTINFO = Index.SoundingList(Index.SoundingNum);
    if (Contains(Snd.VELTINFO, "DTG: ")) frame::ListLineDTG();
}

void StoreLevel(double height, double direction, double speed, double vertical) {
    const long w = ++Snd.WindLvl;
    Snd.HGT(w) = height;
    Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(direction)));
    Snd.SPD(w) = frame::ProfilerSpeed(speed);
    Snd.VVEL(w) = frame::ProfilerVertical(vertical);
}

void DecodeRemTech() {
    const std::vector<std::string> lines = frame::ListedSounding();
    frame::SizeProfilerWinds(static_cast<long>(lines.size()));
    std::string raw;
    long c = 0;
    for (const std::string& line : lines) {
        ++c;
        if (Contains(line, "$")) break;
        raw += line + "\r";
        if (c < kRemTechFirstDataLine || vb::Len(line) < kRemTechShortestLine) continue;
        // A line whose height, speed or direction is blank is a missing level, as -9999 is: read
        // strictly, the blank cost the time all its levels.
        if (Blank(line, 1, 6) || Blank(line, 14, 5) || Blank(line, 20, 5)) continue;
        const double direction = Number(line, 20, 5);
        if (direction == -9999) continue;
        StoreLevel(vb::CLng(Number(line, 1, 6)), direction, Number(line, 14, 5) * 0.01, Number(line, 32, 5) * 0.01);
    }
    ListHeader();
    frame::TrimProfilerWinds();
    frame::ReverseProfilerWinds();
    if (Snd.WindLvl > 1) AddSurfaceWind();
    frame::WriteRetrieveJoined(raw);
    frame::DTG2FromInfo();
    Snd.ElevM = 0;
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
    Snd.WindWFlag = -1;
}

// The start of a column named in the header line, by the name's position and the field's
// offset before it; a header without the name is a fault.
long ColumnStart(const std::string& header, const char* name, long before) {
    const long at = vb::InStr(header, name);
    if (at == 0) vb::Raise(vb::err::InvalidCall, std::string("column") + name);
    return at - before;
}

void DecodeScintec() {
    std::string raw;
    for (long n = 1; n <= Load.StoredLineCount; ++n) {
        const std::string& line = Load.StoredLines(n);
        if (line == "# file type") break;
        raw += line + "\r";
        if (vb::Left(line, 16) == "height above sea") {
            const long colon = vb::InStr(line, ":");
            Snd.ElevM = static_cast<float>(vb::CInt(vb::CDbl(vb::Trim(colon > 0 ? vb::Mid(line, colon + 1) : std::string()))));
        }
    }
    const std::vector<std::string> lines = frame::ListedSounding();
    frame::SizeProfilerWinds(static_cast<long>(lines.size()));
    const std::string& header = lines.at(0);
    const long z = ColumnStart(header, " z ", 3), speed = ColumnStart(header, " speed ", 1);
    const long dir = ColumnStart(header, " dir ", 2), w = ColumnStart(header, " W ", 4);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The next time's date line ends the data as an empty line does: files without empty
        // lines between their times have no other end before the next column header.
        if (vb::Len(line) < kScintecShortestLine || frame::ScintecDateLine(line)) break;
        raw += line + "\r";
        // A blank field drops the level as the field's missing value does (read strictly, it cost
        // the time all its levels).
        const std::string h = Cut(line, z, 5), s = Cut(line, speed, 7), d = Cut(line, dir, 6), v = Cut(line, w, 6);
        if (h.empty() || s.empty() || d.empty() || v.empty()) continue;
        const double height = vb::CDbl(h);
        if (height == 99999 || s == "99.99" || d == "999.9" || v == "99.99") continue;
        StoreLevel(vb::CLng(height), vb::CDbl(d), vb::CDbl(s), vb::CDbl(v));
    }
    ListHeader();
    frame::TrimProfilerWinds();
    frame::WriteRetrieveJoined(raw);
    AddSurfaceWind();
    frame::DTG2FromInfo();
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
    Snd.WindWFlag = -1;
}

}  // namespace

void LoadRemTech() {
    frame::Enter("LoadRemTech");
    try {
        DecodeRemTech();
    } catch (const vb::RuntimeError&) {
        Snd.WindLvl = 0;
    }
}

void LoadScintec() {
    frame::Enter("LoadScintec");
    try {
        DecodeScintec();
    } catch (const vb::RuntimeError&) {
        Snd.WindLvl = 0;
    }
}

}  // namespace velt
