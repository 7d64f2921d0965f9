// The flight file of a GPS radiosonde whose header lines begin with ";": line 1 the launch date
// ("; Date : d m yy"), line 2 the launch time ("; Release : h m"), a "; Station P" block whose
// third line after it ends with the elevation and its unit, a "; Station : " name line, the
// numbered column heading "; 1.Time", then after one more line the tab-separated data. Field m
// runs from the m-th tab (which it includes) to the next; field 0 is before the first tab:
// 0 time (s), 2 height (m), 3 temperature (deg C), 5 pressure (hPa), 6 relative humidity (%),
// 7 latitude and 8 longitude (signed degrees), 13 wind speed (m/s), 14 direction. "//m" marks a
// missing value. No trap: a field that does not read as a number ends the load with the
// run-time error, naming the decoder.
#include <cmath>
#include <string>
#include <vector>

#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/SondeTrackDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// Field m of a data line; error 5 when no tab ends it. The direction (field 14) keeps the
// tab that ends it.
std::string Field(const std::string& line, long m) {
    const long end = frame::NthOf(line, "\t", m + 1);
    if (end == 0) vb::Raise(vb::err::InvalidCall, "Pisharoty field " + std::to_string(m) + " has no tab after it");
    if (m == 0) return vb::Left(line, end - 1);
    const long start = frame::NthOf(line, "\t", m);
    return vb::Mid(line, start, end - start + (m == 14 ? 1 : 0));
}

// A field's number: its tabs are no part of it.
double Value(const std::string& field) { return vb::CDbl(vb::Replace(field, "\t", "")); }

bool Missing(const std::string& field) { return Contains(field, "//m"); }

std::string TwoDigits(const std::string& text, long n) { return vb::Format(vb::CDbl(frame::NthField(text, n, ' ')), "00"); }

// The text after a header line's first ":" and the character after it.
std::string HeaderValue(const std::string& line) { return vb::Mid(line, vb::InStr(line, ":") + 2); }

struct Header {
    bool stationBlock = false;
    std::string date, dateTime;
};

void HeaderLine(const std::string& line, long k, Header& h) {
    if (k == 1) {
        const std::string v = HeaderValue(line);
        h.date = "20" + TwoDigits(v, 3) + "-" + TwoDigits(v, 2) + "-" + TwoDigits(v, 1) + " ";
    }
    if (k == 2) {
        const std::string v = HeaderValue(line);
        h.dateTime = h.date + TwoDigits(v, 1) + ":" + TwoDigits(v, 2) + ":00";
        Snd.SoundingDTG2 = frame::DTG2(h.dateTime);
        // A launch time in local time is turned into UTC.
        if (Pgm.LocalTimeOption == -1) Snd.SoundingDTG2 = frame::DTG2(DateToText(TextToDate(h.dateTime) - Pgm.UTCoffset / 24.0));
    }
    // The name is the line's last p - 3 characters, p the place of its last ":".
    if (Snd.VELTINFO.empty() && Contains(line, "; Station : "))
        Snd.VELTINFO = vb::Trim(vb::Right(line, vb::InStrRev(line, ":") - 3));
}

// The elevation: the text after the line's last ":" without its unit character.
float Elevation(const std::string& line) {
    const std::string tail = vb::Mid(line, vb::InStrRev(line, ":") + 1);
    return vb::CSng(vb::CDbl(vb::Trim(vb::Left(tail, vb::Len(tail) - 1))));
}

// The data line at slot c; false when it is dropped (a missing value, except on the first
// level, a pressure that does not fall, a height that does not rise).
bool DataLine(const std::string& line, long c) {
    auto read = [&](long m, bool& missing) {
        const std::string f = Field(line, m);
        missing = c != 1 && Missing(f);
        return missing ? 0.0 : Value(f);
    };
    bool missing = false;
    const double t = read(3, missing);
    if (missing) return false;
    Snd.TMP(c) = vb::CSng(frame::Rounded(t, 1));
    const double p = read(5, missing);
    if (missing) return false;
    Snd.PRS(c) = vb::CSng(frame::Rounded(p, 2));
    // The second line's pressure not below the first's: it is the surface pressure.
    if (c == 2 && Snd.PRS(2) >= Snd.PRS(1)) {
        Snd.PRS(1) = Snd.PRS(2);
        Snd.SurfaceFixFlag = -1;
    }
    if (c >= 2 && Snd.PRS(c) >= Snd.PRS(c - 1)) return false;
    const double rh = read(6, missing);
    if (missing) return false;
    Snd.DPT(c) = frame::DewPointFromRH(Snd.PRS(c), Snd.TMP(c), rh, true);
    const double h = read(2, missing);
    if (missing) return false;
    Snd.HGT(c) = vb::RoundEven(h);
    if (c > 1 && Snd.HGT(c) <= Snd.HGT(c - 1)) return false;
    const double speed = read(13, missing);
    if (missing) return false;
    Snd.SPD(c) = vb::CSng(frame::Rounded(frame::Knots(frame::Rounded(speed, 2)), 1));
    const double direction = read(14, missing);
    if (missing) return false;
    Snd.DIR(c) = vb::CInt(direction);
    if (Snd.SPD(c) == 0 || Snd.DIR(c) == 0) Snd.DIR(c) = 360;
    if (c > 1) {
        LevelTrack.LevelLat(c) = Value(Field(line, 7));
        LevelTrack.LevelLon(c) = Value(Field(line, 8));
    }
    // The first level has no fix of its own: it takes the second's.
    if (c == 2) {
        LevelTrack.LevelLat(1) = LevelTrack.LevelLat(2);
        LevelTrack.LevelLon(1) = LevelTrack.LevelLon(2);
        frame::SetLatitude(LevelTrack.LevelLat(2));
        frame::SetLongitude(LevelTrack.LevelLon(2));
    }
    LevelTrack.LevelSeconds(c) = vb::CLng(Value(Field(line, 0)));
    return true;
}

// The dew point of the surface level: the mean of the two lowest where both are known.
float MeanDewPoint(float a, float b) {
    if (a == kMissingDewPoint) return b;
    if (b == kMissingDewPoint) return a;
    return (a + b) / 2;
}

}  // namespace

void LoadPisharoty() {
    frame::Enter("LoadPisharoty");
    Snd.ElevM = 0;
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long n = static_cast<long>(lines.size());
    long heading = 0;
    for (long k = 1; k <= n && heading == 0; ++k)
        if (Contains(lines[static_cast<std::size_t>(k - 1)], "; 1.Time")) heading = k;
    if (heading == 0) {
        DecoderNotice("Pisharoty decoder found no data.", platform::style::Exclamation, "Data file error");
        return;
    }
    frame::SizeLevels(n - heading + 1, frame::PT | frame::Winds | frame::Track);
    const long firstData = heading + 2;
    Snd.VELTINFO.clear();
    Header h;
    long c = 0;
    for (long k = 1; k <= n; ++k) {
        const std::string* line = &lines[static_cast<std::size_t>(k - 1)];
        // A line of blanks is passed over like an empty one; read as a data line it failed the load.
        if (vb::Trim(*line).empty()) continue;
        if (k < firstData) {
            if (!h.stationBlock && BeginsWith(*line, "; Station P")) {
                h.stationBlock = true;
                if (k + 3 > n) vb::Raise(vb::err::InputPastEnd, "Pisharoty station block");
                k += 3;
                line = &lines[static_cast<std::size_t>(k - 1)];
                Snd.ElevM = Elevation(*line);
            }
            HeaderLine(*line, k, h);
            continue;
        }
        if (!DataLine(*line, ++c)) --c;  // the next line takes the slot
    }
    if (c == 0) return;
    if (!Snd.VELTINFO.empty()) Snd.VELTINFO += " // " + Snd.SoundingDTG2;
    Snd.PresLvl = Snd.WindLvl = vb::CInt(static_cast<double>(c));
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
    // The surface level taken from the second line: its temperature and dew point are the
    // means with the level above. A file of that one level has no level above to take.
    if (Snd.SurfaceFixFlag == -1 && Snd.PresLvl >= 2) {
        Snd.TMP(1) = (Snd.TMP(1) + Snd.TMP(2)) / 2;
        Snd.DPT(1) = MeanDewPoint(Snd.DPT(1), Snd.DPT(2));
    }
    CommonLevelsWinds();
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    LevelTrack.LevelTimeMode = 2;
}

}  // namespace velt
