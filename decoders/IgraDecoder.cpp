#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "analysis/StandardAtmosphere.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderListings.h"
#include "decoders/DecoderState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// Where the fields of a data line stand (1-based position, length) in each record version.
struct IgraColumns {
    long pressure, pressureLen, height, heightLen, temperature, temperatureLen, depression, depressionLen, direction,
        directionLen, speed, speedLen;
};
constexpr IgraColumns kVersion1{3, 6, 10, 5, 16, 5, 22, 5, 27, 5, 32, 5};
constexpr IgraColumns kVersion2{10, 6, 17, 5, 23, 5, 35, 5, 41, 5, 47, 5};

constexpr double kNoValue = -9999;
constexpr double kNotReported = -8888;  // removed by quality control

bool Missing(double v) { return v == kNoValue || v == kNotReported; }

// A field read strictly: blanks around the number are allowed, anything else is a fault. A blank
// field is missing, as -9999 is (read as a fault it ended the sounding at that line).
double Field(const std::string& line, long at, long len) {
    const std::string text = vb::Mid(line, at, len);
    return vb::Trim(text).empty() ? kNoValue : vb::CDbl(text);
}

// Room for `n` levels in every list the decoder fills, emptied.
void SizeLists(long n) {
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.HT.redim(n);
    Snd.DIR.redim(n);
}

// The standard-atmosphere height of a pressure, whole metres.
double StandardHeight(double p) { return vb::RoundEven(GPM(static_cast<float>(p), 0.0f)); }

class IgraSounding {
public:
    explicit IgraSounding(int version) : c_(version == 1 ? kVersion1 : kVersion2) {}

    void Line(const std::string& line) {
        const double major = Field(line, 1, 1);
        const double minor = Field(line, 2, 1);
        const double pressure = Field(line, c_.pressure, c_.pressureLen);
        const bool hasPressure = pressure != kNoValue;
        if (hasPressure) p_ = vb::Round(pressure / 100, 2);
        const double h = Field(line, c_.height, c_.heightLen);
        if (minor == 1) Surface(hasPressure, h);
        if (major == 1 || major == 2) {
            const bool temperature = Temperature(line);
            Wind(line, hasPressure, h, temperature);
        } else if (major == 3) {
            Wind(line, hasPressure, h, false);
        }
    }

private:
    // A surface line gives the elevation when the station list did not: its own height, or
    // without one the standard-atmosphere height of its pressure (taken even when the line gave
    // its height, it put a station at 345 m some 20 m up and every height with it).
    void Surface(bool hasPressure, double h) {
        if (Snd.ElevUnknown == 1 && (hasPressure || !Missing(h))) {
            Snd.ElevM = static_cast<float>(Missing(h) ? StandardHeight(p_) : h);
            Snd.ElevUnknown = 0;
        }
        Snd.ElevF = static_cast<float>(vb::RoundEven(Snd.ElevM / kFeetToMetres));
    }

    // Heights are above the station when its elevation is known; an unknown elevation (-999)
    // is never subtracted as if it were one.
    double AboveStation(double h) const { return Snd.ElevUnknown == 1 ? h : h - Snd.ElevM; }

    // True when the line gave a temperature level.
    bool Temperature(const std::string& line) {
        const double t = Field(line, c_.temperature, c_.temperatureLen);
        if (Missing(t)) return false;
        const double depression = Field(line, c_.depression, c_.depressionLen);
        const long k = ++Snd.PresLvl;
        Snd.PRS(k) = static_cast<float>(p_);
        Snd.TMP(k) = static_cast<float>(t / 10);
        Snd.DPT(k) = Missing(depression) ? kMissingDewPoint : static_cast<float>(Snd.TMP(k) - depression / 10);
        return true;
    }

    void Wind(const std::string& line, bool hasPressure, double h, bool onTemperatureLevel) {
        const double direction = Field(line, c_.direction, c_.directionLen);
        const double speed = Field(line, c_.speed, c_.speedLen);
        if (Missing(direction) || Missing(speed)) return;
        int16_t dir = vb::CInt(direction);
        if (dir == 0) dir = 360;
        const float knots = static_cast<float>(vb::Round(speed / 10 / kKnotsToMetresPerSecond, 1));
        const bool first = ++winds_ == 1;
        if (hasPressure) {
            // Heights of pressure winds are counted from the first wind when it has a pressure.
            const double height = AboveStation(StandardHeight(p_));
            if (first) offset_ = height;
            // The wind of a temperature level is that level's own, at the line's pressure; the
            // analysis lays it on the level. Laid on the latest temperature level instead, a wind
            // reported between two levels took the place of that level's own wind.
            if (onTemperatureLevel) {
                const long x = ++Snd.PresLvlX;
                Snd.PWindPRS(x) = static_cast<float>(p_);
                Snd.PWindDIR(x) = dir;
                Snd.PWindSPD(x) = knots;
                return;
            }
            // A wind between two temperature levels is a wind level: at the height its line
            // gives, or without one at its pressure (HT), which gives it its height on the
            // temperature profile when the sounding is analysed (its own height was passed over
            // for the profile's, 14 m off where the line's temperature was missing).
            if (!Missing(h)) {
                const long k = ++Snd.WindLvl;
                Snd.DIR(k) = dir;
                Snd.SPD(k) = knots;
                Snd.HGT(k) = AboveStation(h);
                Snd.HT(k) = 0;
                if (first && Snd.HGT(k) < 0) Snd.HGT(k) = 0;
                Snd.WindLvlBase = Snd.WindLvl;
                return;
            }
            const long k = ++Snd.WindLvl;
            Snd.DIR(k) = dir;
            Snd.SPD(k) = knots;
            Snd.HGT(k) = first ? 0 : height - offset_;
            Snd.HT(k) = p_;
        } else {
            const long k = ++Snd.WindLvl;
            Snd.DIR(k) = dir;
            Snd.SPD(k) = knots;
            Snd.HGT(k) = AboveStation(h);
            if (first && Snd.HGT(k) < 0) Snd.HGT(k) = 0;
        }
        Snd.WindLvlBase = Snd.WindLvl;
    }

    IgraColumns c_;
    double p_ = 0;       // pressure of the latest line that had one, mb
    double offset_ = 0;  // height of the first wind when it had a pressure
    long winds_ = 0;     // winds read, by height and on temperature levels
};

// Sounding n's lines in the buffer: its header line and the last of its data lines.
struct SoundingLines {
    long header = 0, last = 0;
};

SoundingLines Locate(long n) {
    if (n < 1 || n > Index.NumVelts) vb::Raise(vb::err::SubscriptOutOfRange, "IGRA sounding " + std::to_string(n));
    SoundingLines s;
    s.header = Load.SoundingStartLines(n);
    const bool lastListed = n >= Index.NumVelts || n >= Load.SoundingStartLines.ubound();
    s.last = lastListed ? Load.StoredLineCount : Load.SoundingStartLines(n + 1) - 1;
    // A listing stopped at its limit has stored the next header too: the data end before it.
    for (long i = s.header + 1; i <= s.last; ++i) {
        if (BeginsWith(Load.StoredLines(i), "#")) {
            s.last = i - 1;
            break;
        }
    }
    return s;
}

// The lists cut to the counts read.
void Trim() {
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    Snd.HT.redimPreserve(Snd.WindLvl);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redimPreserve(Snd.PresLvlX);
}

}  // namespace

void LoadIGRA() {
    WHATSUB("LoadIGRA");
    const int version = Recogniser.IGRAVersion == 1 ? 1 : 2;
    if (Index.SoundingNum == 0) Index.SoundingNum = 1;
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
    Snd.WindLvlBase = 0;
    vb::ItemWriter retrieve;
    bool complete = false;
    try {
        const SoundingLines s = Locate(Index.SoundingNum);
        const std::string header = Load.StoredLines(s.header);
        const ListedHeader listed = IGRAinfo(header, version);
        listed.apply();
        Snd.VELTINFO = listed.line;
        retrieve.printLine(header);
        SizeLists(std::max(1L, s.last - s.header));
        IgraSounding sounding(version);
        for (long i = s.header + 1; i <= s.last; ++i) {
            const std::string& line = Load.StoredLines(i);
            retrieve.printLine(line);
            // A line of blanks is passed over as an empty one is: read as a record it ended the
            // sounding there, its levels unsorted.
            if (vb::Trim(line).empty()) continue;
            sounding.Line(line);
        }
        Trim();
        // Each wind's pressure moves with it: the analysis reads it as that wind's.
        SortData("yes");
        if (Snd.WindLvl >= 1 && Snd.HGT(1) < 0) {
            const double raise = std::abs(Snd.HGT(1));
            for (long k = 1; k <= Snd.WindLvl; ++k) Snd.HGT(k) += raise;
        }
        complete = true;
    } catch (const vb::RuntimeError&) {
        // The levels read so far stay, unsorted.
    }
    if (!complete) Trim();
    try {
        retrieve.save(Paths.DriveUser + std::string(kRetrieveFileName));
    } catch (const vb::RuntimeError&) {
        // The work copy is a convenience: a user folder that cannot take it loses nothing.
    }
    if (version == 1 && vb::Len(Snd.VELTINFO) > 18) {
        const std::string& v = Snd.VELTINFO;
        const long s = vb::Len(v) - 9;
        Snd.SoundingDTG2 = "DTG: " + vb::Mid(v, s, 4) + "-" + vb::Mid(v, s + 4, 2) + "-" + vb::Mid(v, s + 6, 2) + " " +
                           vb::Mid(v, s + 8, 2) + ":00:00";
    }
    Snd.CSVLevelSource = 2;
}

}  // namespace velt
