// One profile of a NASA wind-profiler CSV file from the line buffer: a line per gate, fields
// between commas (field 1 before the first): 3 altitude (m), 4 direction, 5 horizontal speed
// (m/s), 7 vertical wind (m/s). Speeds are kept in knots unrounded.
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/ProfilerSteps.h"
#include "decoders/WindProfilerDecoders.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// The most gates a profile holds; a longer one is not loaded.
constexpr long kGateLimit = 500;

// Field n (1-based) between commas, trimmed; error 5 when the line has no comma after it.
std::string Text(const std::string& line, long n) {
    const long start = n == 1 ? 1 : frame::NthOf(line, ",", n - 1) + 1;
    const long end = frame::NthOf(line, ",", n);
    if (start == 1 && n > 1) vb::Raise(vb::err::InvalidCall, "field");
    if (end == 0) vb::Raise(vb::err::InvalidCall, "field");
    return vb::Trim(vb::Mid(line, start, end - start));
}

// Field n converted strictly.
double Field(const std::string& line, long n) { return vb::CDbl(Text(line, n)); }

void Decode() {
    frame::SizeProfilerWinds(kGateLimit);
    const std::vector<std::string> lines = frame::ListedSounding();
    Snd.ElevM = 0;
    std::string raw;
    for (const std::string& line : lines) {
        const long w = Snd.WindLvl + 1;
        if (w > kGateLimit) vb::Raise(vb::err::SubscriptOutOfRange, "more gates than a profile holds");
        raw += line + "\r";
        // A gate whose altitude, direction or speed is blank gives no wind (read strictly, the
        // blank cost the profile all its gates); a blank vertical wind is none.
        if (Text(line, 3).empty() || Text(line, 4).empty() || Text(line, 5).empty()) continue;
        Snd.HGT(w) = vb::CInt(Field(line, 3));
        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(Field(line, 4))));
        Snd.SPD(w) = static_cast<float>(frame::Knots(Field(line, 5)));
        Snd.VVEL(w) = Text(line, 7).empty() ? 0.0f : static_cast<float>(frame::Knots(Field(line, 7)));
        Snd.WindLvl = static_cast<int16_t>(w);
    }
    frame::TrimProfilerWinds();
    AddSurfaceWind();
    frame::WriteRetrieveJoined(raw);
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
    Snd.WindWFlag = -1;
}

}  // namespace

void LoadNASAwinds() {
    frame::Enter("LoadNASAwinds");
    Analysis.AllLvl = 0;
    Snd.WindWFlag = 0;
    try {
        Decode();
    } catch (const vb::RuntimeError&) {
        // No message and no retrieve.dat: the profile loads without levels.
        Snd.WindLvl = 0;
        Snd.WindWFlag = 0;
    }
}

}  // namespace velt
