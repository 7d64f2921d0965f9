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

// The levels and winds of the data lines so far. A line gives its level with a temperature and
// a pressure, its wind with a height, a speed and a direction: a missing value ("//m", or an
// empty field) takes only what it carried, on the first line too (there it failed the load, and
// elsewhere it dropped the whole line). A line whose pressure does not fall, or whose height does
// not rise, gives nothing.
struct Lines {
    long levels = 0, winds = 0;
    bool paired = true, heightKept = false;
    double lastHeight = 0;
};

bool Missing(const std::string& line, long m) {
    const std::string f = Field(line, m);
    return Missing(f) || frame::BlankField(f);
}

void DataLine(const std::string& line, Lines& d) {
    const bool level = !Missing(line, 3) && !Missing(line, 5);
    const bool heightGiven = !Missing(line, 2);
    const bool wind = heightGiven && !Missing(line, 13) && !Missing(line, 14);
    if (!level && !wind) return;
    const double h = heightGiven ? vb::RoundEven(Value(Field(line, 2))) : 0;
    if (heightGiven && d.heightKept && h <= d.lastHeight) return;
    if (level) {
        const long c = d.levels + 1;
        Snd.TMP(c) = vb::CSng(frame::Rounded(Value(Field(line, 3)), 1));
        Snd.PRS(c) = vb::CSng(frame::Rounded(Value(Field(line, 5)), 2));
        // The second line's pressure not below the first's: it is the surface pressure.
        if (c == 2 && Snd.PRS(2) >= Snd.PRS(1)) {
            Snd.PRS(1) = Snd.PRS(2);
            Snd.SurfaceFixFlag = -1;
        }
        if (c >= 2 && Snd.PRS(c) >= Snd.PRS(c - 1)) return;
        d.levels = c;
        Snd.DPT(c) = Missing(line, 6) ? kMissingDewPoint : frame::DewPointFromRH(Snd.PRS(c), Snd.TMP(c), Value(Field(line, 6)), true);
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
    }
    if (heightGiven) {
        d.heightKept = true;
        d.lastHeight = h;
    }
    if (level != wind) d.paired = false;
    if (!wind) return;
    const long w = ++d.winds;
    Snd.HGT(w) = h;
    Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(frame::Rounded(Value(Field(line, 13)), 2)), 1));
    Snd.DIR(w) = vb::CInt(Value(Field(line, 14)));
    if (Snd.SPD(w) == 0 || Snd.DIR(w) == 0) Snd.DIR(w) = 360;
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
    Lines d;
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
        DataLine(*line, d);
    }
    if (d.levels == 0 && d.winds == 0) return;
    if (!Snd.VELTINFO.empty()) Snd.VELTINFO += " // " + Snd.SoundingDTG2;
    Snd.PresLvl = vb::CInt(static_cast<double>(d.levels));
    Snd.WindLvl = vb::CInt(static_cast<double>(d.winds));
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
    // The surface level taken from the second line: its temperature and dew point are the
    // means with the level above. A file of that one level has no level above to take.
    if (Snd.SurfaceFixFlag == -1 && Snd.PresLvl >= 2) {
        Snd.TMP(1) = (Snd.TMP(1) + Snd.TMP(2)) / 2;
        Snd.DPT(1) = MeanDewPoint(Snd.DPT(1), Snd.DPT(2));
    }
    if (d.paired) {
        CommonLevelsWinds();
    } else {
        // Winds not of their levels' lines stand at their own heights above the station.
        for (long w = 1; w <= Snd.WindLvl; ++w) Snd.HGT(w) -= static_cast<double>(Snd.ElevM);
    }
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    LevelTrack.LevelTimeMode = 2;
}

}  // namespace velt
