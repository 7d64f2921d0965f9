// One profile of a fixed-column wind lidar file from the line buffer. The header lines run to
// the column header "wd(deg"; data lines (1-based columns): 1-7 direction (below 0: no wind
// there; 0 is north, or a calm without speed), 9-14 horizontal speed (m/s), 16-22 vertical wind
// (m/s), 24-28 height (m), 29-48 the date and time; the last word names the profile. A line
// shorter than 50 characters ends it. Heights are kept above the first line, whose file height
// is the station elevation whatever its wind.
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/ProfilerSteps.h"
#include "decoders/WindProfilerDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kShortestLine = 50;

std::string Text(const std::string& line, long start, long count) { return vb::Trim(frame::Span(line, start, count)); }
double Column(const std::string& line, long start, long count) { return vb::CDbl(Text(line, start, count)); }

void Decode() {
    std::string raw;
    for (long n = 1; n <= Load.StoredLineCount; ++n) {
        raw += Load.StoredLines(n) + "\r";
        if (BeginsWith(Load.StoredLines(n), "wd(deg")) break;
    }
    const std::vector<std::string> lines = frame::ListedSounding();
    frame::SizeProfilerWinds(static_cast<long>(lines.size()));
    // The profile is read from the line buffer, but the file it came from must still be there.
    if (!vb::FileExists(vb::ResolvePath(Paths.DriveFileName))) vb::Raise(vb::err::FileNotFound, Paths.DriveFileName);
    bool base = false;
    for (const std::string& line : lines) {
        if (vb::Len(line) < kShortestLine) break;
        raw += line + "\r";
        const std::string height = Text(line, 24, 5);
        if (height.empty()) continue;
        // The lowest line stands at the station whatever its wind: taken from the first wind, a
        // lowest line without one put the station, and every height, at the next line.
        if (!base) Snd.ElevM = vb::CSng(vb::CDbl(height));
        base = true;
        // A blank direction or speed is no wind, as a negative direction is; 0 with a speed is a
        // north wind and with none a calm, both kept as 360.
        if (Text(line, 1, 7).empty() || Text(line, 9, 6).empty()) continue;
        const double direction = Column(line, 1, 7);
        if (direction < 0) continue;
        const long w = Snd.WindLvl + 1;
        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(direction)));
        Snd.SPD(w) = frame::ProfilerSpeed(Column(line, 9, 6));
        Snd.VVEL(w) = Text(line, 16, 7).empty() ? 0.0f : frame::ProfilerVertical(Column(line, 16, 7));
        Snd.HGT(w) = vb::CDbl(height) - Snd.ElevM;
        Snd.WindLvl = static_cast<int16_t>(w);
    }
    Snd.VELTINFO = Index.SoundingList(Index.SoundingNum);
    frame::ListLineDTG();
    frame::DTG2FromInfo();
    frame::TrimProfilerWinds();
    frame::WriteRetrieveJoined(raw);
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
    Snd.WindWFlag = -1;
}

}  // namespace

void LoadLidar() {
    frame::Enter("LoadLidar");
    try {
        Decode();
    } catch (const vb::RuntimeError&) {
        // No message: the profile loads without levels.
        Snd.WindLvl = 0;
    }
}

}  // namespace velt
