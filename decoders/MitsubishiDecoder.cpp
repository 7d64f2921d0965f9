// The Mitsubishi wind-profiler text file: one block per profile, 13 header lines (line 3 the
// station: latitude, longitude and elevation in metres, blank-separated, south and west
// negative), then one height per line in fixed columns (1-based):
//   6-12 height (m), 13-19 horizontal speed (m/s), 20-25 direction (999: no wind there),
//   42-49 vertical wind (m/s, signed).
// An empty line or a line of blanks ends the block. Every field is read strictly: a
// field that is no number leaves the profile without levels.
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/ProfilerDecoders.h"
#include "decoders/ProfilerSteps.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kFirstHeightLine = 14;
constexpr long kStationLine = 3;

double Field(const std::string& line, long start, long count) { return vb::CDbl(vb::Trim(frame::Span(line, start, count))); }
bool Blank(const std::string& line, long start, long count) { return vb::Trim(frame::Span(line, start, count)).empty(); }

// The station line, trimmed: latitude, longitude, elevation. Fewer than three items is a fault.
void Station(const std::string& text) {
    const std::string line = vb::Trim(text);
    const long first = frame::NextBlank(line, 1);
    if (first == 0) vb::Raise(vb::err::InvalidCall, "station line");
    const double lat = vb::CDbl(vb::Left(line, first - 1));
    long lonStart = first;
    while (lonStart <= vb::Len(line) && vb::Mid(line, lonStart, 1) == " ") ++lonStart;
    const long second = frame::NextBlank(line, lonStart);
    if (second == 0) vb::Raise(vb::err::InvalidCall, "station line");
    const double lon = vb::CDbl(vb::Mid(line, lonStart, second - lonStart));
    frame::SetLatitude(frame::Rounded(lat, 2));
    frame::SetLongitude(frame::Rounded(lon, 2));
    Snd.ElevM = vb::CSng(vb::CDbl(vb::Trim(vb::Mid(line, second))));
}

void Decode() {
    const std::vector<std::string> lines = frame::ListedSounding();
    frame::SizeProfilerWinds(static_cast<long>(lines.size()));
    std::string raw;
    long c = 0;
    for (const std::string& line : lines) {
        // Any line of blanks ends the block, not only one of a single blank: read as a row it
        // cost the profile all its winds.
        if (vb::Trim(line).empty()) break;
        ++c;
        raw += line + "\r";
        if (c < kFirstHeightLine) continue;
        // A height line whose height, speed or direction is blank gives no wind: read strictly,
        // the blank cost the profile all its winds.
        if (Blank(line, 6, 7) || Blank(line, 13, 7) || Blank(line, 20, 6)) continue;
        const double direction = Field(line, 20, 6);
        if (direction == 999) continue;
        const double height = vb::CInt(Field(line, 6, 7));
        const double speed = Field(line, 13, 7);
        const double vertical = Field(line, 42, 8);
        const long w = ++Snd.WindLvl;
        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(direction)));
        Snd.SPD(w) = frame::ProfilerSpeed(speed);
        Snd.VVEL(w) = frame::ProfilerVertical(vertical);
        Snd.HGT(w) = height;
    }
    Snd.VELTINFO = Index.SoundingList(Index.SoundingNum);
    if (Contains(Snd.VELTINFO, "DTG: ")) frame::ListLineDTG();
    if (static_cast<long>(lines.size()) < kStationLine) vb::Raise(vb::err::SubscriptOutOfRange, "station line");
    Station(lines[kStationLine - 1]);
    frame::TrimProfilerWinds();
    AddSurfaceWind();
    frame::WriteRetrieveJoined(raw);
    frame::DTG2FromInfo();
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
    Snd.WindWFlag = -1;
}

}  // namespace

void LoadMitsubishi() {
    frame::Enter("LoadMitsubishi");
    try {
        Decode();
    } catch (const vb::RuntimeError&) {
        // No message: the profile loads without levels; the header already written stays.
        Snd.WindLvl = 0;
    }
}

}  // namespace velt
