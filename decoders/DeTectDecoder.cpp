// The DeTect wind-profiler and RASS text file, one profile per block in the line buffer:
//   S      the site line (first part of the listing line)
//   S + 1  header: "RASS"/"TEMP" (temperatures by height) or "WIND" (winds by height)
//   S + 2  position: latitude, longitude, elevation (m); hundredths of a degree in the asd
//          layout, degrees in the other; south and west negative
//   S + 3  date-time (asd: date in the first 11 characters, hh:mm:ss from 2 before the first
//          ":"; other: yy mm dd hh nn ss)
//   S + 4  in a consensus ("...CNS") file: the averaging minutes, then a blank
//   ...    up to the column header, the first line holding "HT"
//   data   one level per line, the columns found by their decimal points
//   "$"    the end of the block
// Heights are above the ground: metres in the asd layout, kilometres in the other.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Hypsometric.h"
#include "analysis/WindLookups.h"
#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/ProfilerDecoders.h"
#include "decoders/ProfilerSteps.h"
#include "diagram/Transforms.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadState.h"
#include "sounding/ProfilerState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// Levels of each kind a profile holds at most.
constexpr long kCapacity = 100;

const char* const kTypeUnknown = "DeTect decoder error - type unknown.";
const char* const kDataTypeError = "DeTect data type error.";
const char* const kElevated = "Elevated data -- missing surface data.";

// A failure with the message the error exit shows.
struct DeTectFailure {
    std::string text;
};

double Number(const std::string& text) { return vb::CDbl(vb::Trim(text)); }

float StandardPressure(double metresAboveSea) { return Scaler(metresAboveSea, "METER", "P"); }

// m/s to knots written "###0.0" and read back (halves away from zero).
float Knots(double metresPerSecond) { return static_cast<float>(frame::Rounded(metresPerSecond / 0.514444, 1)); }

// The first non-blank character at or after `start`, 0 for none.
long NextNonBlank(const std::string& line, long start) {
    for (long i = start < 1 ? 1 : start; i <= vb::Len(line); ++i)
        if (line[static_cast<std::size_t>(i - 1)] != ' ') return i;
    return 0;
}

// The blank-separated items of a trimmed line.
std::vector<std::string> Items(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    for (char c : text) {
        if (c == ' ') {
            if (!item.empty()) items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    if (!item.empty()) items.push_back(item);
    return items;
}

// The decoding form of the listing line: the profile's header with its position line (line
// `positionLine` of the buffer) and date-time line read into the station fields, the date-time
// moved on by the consensus minutes, VELTINFO and SoundingDTG. A position line without its three
// numbers stops the decoder.
void StationHeader(const std::string& site, const std::string& header, long positionLine, const std::string& kind,
                   long minutes) {
    const std::string line = vb::Trim(Load.StoredLines(positionLine));
    const std::vector<std::string> items = Items(line);
    if (items.size() < 3) vb::Raise(vb::err::InvalidCall, "position line");
    Number(items[0]);
    Number(items[1]);
    const long third = vb::InStr(vb::Mid(line, vb::Len(items[0]) + 1), items[2]) + vb::Len(items[0]);
    Number(vb::Mid(line, third));

    const DeTectHeader h = MakeDeTect(site, header, 2, positionLine, minutes, kind);
    Snd.LatDM = h.LatDM;
    Snd.LatHem = h.LatHem;
    Snd.LonDM = h.LonDM;
    Snd.LonHem = h.LonHem;
    Snd.ElevM = h.ElevM;
    Snd.VELTINFO = h.line;
    Snd.SoundingDTG = h.SoundingDTG;
}

class Profile {
public:
    Profile(const std::string& kind, bool rass) : other_(kind == "other"), rass_(rass) {}

    // Line i of the block read; `text` gathers every line read.
    void read(const std::vector<std::string>& lines) {
        enum class State { Start, Header, Data } state = State::Start;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            text += lines[i] + "\r";
            if (lines[i] == "$") return;
            if (Contains(lines[i], "HT")) {
                state = State::Header;
                if (!rass_ && Contains(lines[i], other_ ? " RAD " : " W ")) Snd.WindWFlag = -1;
                if (++i >= lines.size()) return;
                text += lines[i] + "\r";
                // The line after the column header is read as any other below (a "$" there is no
                // data line either).
                if (lines[i] == "$") return;
            }
            const std::string& line = lines[i];
            if (state == State::Start) continue;
            if (rass_) {
                if (state == State::Header) {
                    p1_ = frame::NthDot(line, 1);
                    p2_ = frame::NextOf(line, p1_ + 1, ".");
                    if (p2_ < 1 || p2_ > 24) continue;
                    state = State::Data;
                }
                rassLevel(line);
            } else {
                if (state == State::Header) {
                    windColumns(line);
                    if (e_ > 25) continue;
                    state = State::Data;
                }
                windLevel(line);
                if (!other_) state = State::Header;
            }
        }
    }

    std::string text;

private:
    void rassLevel(const std::string& line) {
        // A level whose height or temperature is blank is dropped, as a missing temperature is:
        // read strictly, the blank ended the profile with the error box.
        const std::string heightText = other_ ? frame::Span(line, p1_ - 2, 6) : frame::Span(line, p1_ - 4, 8);
        if (vb::Trim(heightText).empty()) return;
        const long n = ++Snd.PresLvl;
        const double h = other_ ? Number(heightText) * 1000.0 : Number(heightText);
        Snd.HT(n) = h;
        Snd.PRS(n) = StandardPressure(h + Snd.ElevM);
        if (n == 1 && h > 0) {
            Snd.LaunchHeightFlag = -1;
            Snd.LaunchHeight = vb::CInt(h);
            Snd.PRS(0) = StandardPressure(Snd.ElevM);
        }
        const std::string temperatureText = frame::Span(line, p2_ - 4, other_ ? 6 : 7);
        const double t = vb::Trim(temperatureText).empty() ? 9999 : Number(temperatureText);
        if (t >= 9999 || vb::CSng(t) == 999.9f) {
            --Snd.PresLvl;
            return;
        }
        Snd.TMP(n) = vb::CSng(t);
        Snd.DPT(n) = 999.9f;
    }

    void windColumns(const std::string& line) {
        p1_ = frame::NthDot(line, 1);
        e_ = frame::NextOf(line, p1_ + 1, ".");
        k_ = NextNonBlank(line, e_ + 2);
        s_ = frame::NextBlank(line, k_);
        if (Snd.WindWFlag == -1) {
            k2_ = NextNonBlank(line, s_ + 1);
            l_ = frame::NextBlank(line, k2_);
        }
    }

    void windLevel(const std::string& line) {
        const bool fill = Pgm.RadarOption == -1;
        const std::string heightText = vb::Left(line, frame::NextBlank(line, p1_));
        const std::string speedText = frame::Span(line, other_ ? e_ - 4 : e_ - 3, other_ ? 6 : 7);
        const std::string directionText =
            other_ ? frame::Span(line, s_ - 4, 4) : frame::Span(line, s_, frame::NextBlank(line, frame::NthDot(line, 3)) - s_);
        // A gate whose height, speed or direction is blank gives no wind, as its missing values
        // do: read strictly, the blank ended the profile with the error box.
        if (vb::Trim(heightText).empty() || vb::Trim(speedText).empty() || vb::Trim(directionText).empty()) return;
        const long n = ++Snd.WindLvl;
        const double height = Number(heightText);
        Snd.HGT(n) = other_ ? height * 1000.0 : height;
        const double v = Number(speedText);
        const bool speedMissing = v == 9999;
        if (speedMissing && !fill) {
            --Snd.WindLvl;
            return;
        }
        Snd.SPD(n) = Knots(v);
        const double d = Number(directionText);
        if (d >= 999 && !fill) {
            --Snd.WindLvl;
            return;
        }
        Snd.DIR(n) = static_cast<int16_t>(vb::CInt(frame::Direction360(d)));
        // A missing speed is a missing wind however good its direction: marked as a missing
        // direction so that the interpolation fills or cuts the level.
        if (speedMissing && Snd.DIR(n) <= 360) Snd.DIR(n) = 999;
        if (Snd.WindWFlag == -1) {
            const double w = other_ ? Number(frame::Span(line, l_ - 4, 4))
                                    : Number(frame::Span(line, frame::NthDot(line, 7) - 3, 7));
            Snd.VVEL(n) = -Knots(w);
        }
    }

    bool other_;
    bool rass_;
    long p1_ = 0, p2_ = 0, e_ = 0, k_ = 0, s_ = 0, k2_ = 0, l_ = 0;
};

// The decoder's own surface wind: the lowest measured direction at 0 m with the program's
// percentage of the lowest speed.
void SurfaceWind() {
    if (Pgm.SodarOption != -1 || Snd.WindLvl <= 0) return;
    if (frame::MergeUtilityRun()) Load.LowestWindHeight = static_cast<float>(Snd.HGT(1));
    if (!(Snd.HGT(1) > 0)) return;
    // The arrays hold kCapacity levels and are not grown for the new one.
    if (Snd.WindLvl >= kCapacity) vb::Raise(vb::err::SubscriptOutOfRange, "surface wind");
    frame::InsertSurfaceWind(Pgm.SurfaceWindPct);
}

// A ground level under a RASS profile that starts above the ground: the standard pressure of
// the station elevation, with the lowest measured temperature. The measured levels take their
// pressures from it afterwards (MeasuredPressures).
void SurfaceTemperature(std::string& message) {
    if (Snd.PresLvl < 2 || Snd.LaunchHeightFlag == 0) return;
    if (Snd.HT(1) > 1000) {
        message = kElevated;
        throw DeTectFailure{message};
    }
    Snd.LaunchHeightFlag = 0;
    const long top = Snd.HT.ubound() + 1;
    Snd.HT.redimPreserve(top);
    Snd.PRS.redimPreserve(top);
    Snd.TMP.redimPreserve(top);
    Snd.DPT.redimPreserve(top);
    for (long i = Snd.PresLvl; i >= 1; --i) {
        Snd.HT(i + 1) = Snd.HT(i);
        Snd.PRS(i + 1) = Snd.PRS(i);
        Snd.TMP(i + 1) = Snd.TMP(i);
        Snd.DPT(i + 1) = Snd.DPT(i);
    }
    Snd.HT(1) = 0;
    ++Snd.PresLvl;
    Snd.PRS(1) = StandardPressure(Snd.ElevM);
    Snd.DPT(1) = 999.9f;
}

// The pressures of the measured levels. The profile gives heights, not pressures: the lowest
// level keeps the standard pressure of its height above sea level, and each level above takes
// the pressure that the hypsometric step on the temperatures gives from the level below, so
// that the heights the analysis integrates are the measured ones. (The standard atmosphere's
// pressure of every height would put a profile 4 K warmer than standard 1.3 % above its
// heights: 486 m for 480 m.)
void MeasuredPressures() {
    if (Snd.PresLvl < 2) return;
    MeasuredHeightColumn column(Snd.PRS(1), Snd.HT(1), Snd.TMP(1), Snd.DPT(1));
    for (long i = 2; i <= Snd.PresLvl; ++i) Snd.PRS(i) = column.Above(Snd.HT(i), Snd.TMP(i), Snd.DPT(i));
}

// Missing winds (direction above 360) filled between the level below and the next good level
// above; from the first with no good level above, the profile is cut.
void FillWinds() {
    if (Pgm.RadarOption != -1) return;
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        if (Snd.DIR(i) <= 360) continue;
        long j = i + 1;
        while (j <= Snd.WindLvl && Snd.DIR(j) > 360) ++j;
        if (j > Snd.WindLvl) {
            Snd.WindLvl = static_cast<int16_t>(i - 1);
            return;
        }
        const bool w = Snd.WindWFlag == -1;
        double out = 0;
        GetWINDY(Snd.HGT(i - 1), Snd.DIR(i - 1), Snd.SPD(i - 1), Snd.HGT(j), Snd.DIR(j), Snd.SPD(j), Snd.HGT(i),
                 Snd.DIR(i), Snd.SPD(i), w ? Snd.VVEL(i - 1) : -999.0, w ? Snd.VVEL(j) : -999.0, out);
        if (w) Snd.VVEL(i) = static_cast<float>(out);
    }
}

bool Silent() {
    return Words.LoadType_s == "VELTmultiCROS" || frame::MergeUtilityRun() || DecoderUnattended() ||
           (Pgm.Skiploop == -1 && Modes.SequenceState.has_value());
}

void Decode(const std::string& kind, std::string& message) {
    const std::vector<std::string> lines = frame::ListedSounding();
    auto line = [&](std::size_t k) -> const std::string& {
        if (k >= lines.size()) vb::Raise(vb::err::SubscriptOutOfRange, "profile line");
        return lines[k];
    };
    const std::string head = vb::UCase(vb::Trim(line(1)));
    const std::string word = vb::Left(head, 4);
    const bool rass = word == "RASS" || word == "TEMP";
    const bool known = rass || word == "WIND";
    long minutes = 0;
    if (known && vb::UCase(vb::Right(Snd.VELTNAME, 3)) == "CNS") {
        const std::string t = vb::Trim(line(4));
        const long blank = vb::InStr(t, " ");
        if (blank == 0) vb::Raise(vb::err::InvalidCall, "consensus line");
        minutes = vb::CInt(vb::CSng(vb::CDbl(vb::Left(t, blank - 1))));
    }
    if (!known) {
        message = kDataTypeError;
        throw DeTectFailure{message};
    }
    if (frame::MergeUtilityRun()) {
        // The first consensus file of a merge input run dates every later profile of the run.
        if (Load.DeTectMinutes == -999)
            Load.DeTectMinutes = static_cast<int16_t>(minutes);
        else
            minutes = Load.DeTectMinutes;
    }
    (void)line(3);  // the date-time line belongs to the profile
    StationHeader(line(0), line(1), Load.SoundingStartLines(Index.SoundingNum) + 2, kind, minutes);

    Profile profile(kind, rass);
    profile.read(lines);
    SurfaceWind();
    SurfaceTemperature(message);
    MeasuredPressures();
    FillWinds();

    Profiler.ProfilerFlag = -1;
    Snd.PRS.redimPreserve(Snd.PresLvl);
    Snd.TMP.redimPreserve(Snd.PresLvl);
    Snd.DPT.redimPreserve(Snd.PresLvl);
    frame::TrimProfilerWinds();
    Snd.HT.redim(0);
    if (Contains(Snd.VELTINFO, "DTG: ")) frame::ListLineDTG();
    frame::DTG2FromInfo();
    frame::WriteRetrieveJoined(profile.text);
}

}  // namespace

void LoadDeTect(std::string kind) {
    frame::Enter("LoadDeTect");
    Snd.WindWFlag = 0;
    std::string message = kTypeUnknown;
    try {
        frame::SizeLevels(kCapacity, frame::PT | frame::Winds);
        Snd.HT.redim(kCapacity);
        Snd.VVEL.redim(kCapacity);
        Snd.LaunchHeightFlag = 0;
        Decode(kind, message);
        return;
    } catch (const DeTectFailure&) {
    } catch (const vb::RuntimeError&) {
    }
    // A batch run keeps the reason where its box is not shown: the profile cut where the
    // decoder stopped is no sounding to draw.
    const bool batch = DecoderUnattended() && !frame::MergeUtilityRun() && Words.LoadType_s != "VELTmultiCROS";
    if (!Silent() || batch) DecoderNotice(message, platform::style::Exclamation, "DeTect Decoder Error");
    Load.c_s = "NODATA";
    Words.MSG = "ERROR";
    if (frame::MergeUtilityRun()) {
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
    }
}

}  // namespace velt
