// The TASK sounding file: the header keys and the separator of a CLASS file, then a narrower
// table whose columns follow each line's own first decimal point. With q = (position of the
// line's first ".") - 4, the columns (1-based, width) are:
//   elapsed time 1 (6) s; pressure 7+q (7) hPa; temperature 15+q (5) deg C; relative humidity
//   21+q (6) %; direction 29+q (5); speed 36+q (6) m/s; GPS altitude 67+q (7) m above sea
//   level; GPS longitude from 4 characters before the line's eighth "." (8) and latitude from 3
//   before its ninth "." (7), signed degrees.
// The launch-time line holds the year, month and day after its first ":", each followed by a
// comma, and ends with the time hh:mm:ss.
#include <string>
#include <vector>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/ClassSteps.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "decoders/ResearchDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"

namespace velt {

namespace {

constexpr float kMissingPressure = 9999;
constexpr float kMissingTemperature = 999;
constexpr double kMissingAltitude = 99999;
// The line count is a 16-bit number, and the second reading takes up to three times as many
// lines: a table of more non-empty lines than kMostLines is refused with the overflow, a file of
// more than kMostCounted before its separator is even looked for.
constexpr long kMostCounted = 32767;
constexpr long kMostLines = 10922;

bool DataLine(const std::string& line) {
    const std::string c = vb::Mid(line, 4, 1);
    return !c.empty() && (c == "." || (c[0] >= '0' && c[0] <= '9'));
}

// The text between position `after` and the next comma, trimmed; `after` moves to that comma.
// Error 5 when no comma follows.
std::string NextItem(const std::string& line, long& after) {
    const long comma = frame::NextOf(line, after + 1, ",");
    const std::string item = vb::Trim(frame::Span(line, after + 1, comma - after - 1));
    after = comma;
    return item;
}

// "DTG: yyyy-mm-dd hh:mm:ss" from the launch-time line; a one-digit month or day stays so.
std::string LaunchDTG(const std::string& t) {
    long at = vb::InStr(t, ":");
    const std::string year = NextItem(t, at);
    const std::string month = NextItem(t, at);
    const std::string day = NextItem(t, at);
    return frame::DTG2(year + "-" + month + "-" + day + " " + vb::Right(vb::Trim(t), 8));
}

void Levels(const std::vector<std::string>& lines, long first) {
    const long n = static_cast<long>(lines.size());
    double lastPressure = kMissingPressure;
    double lastHeight = -1;
    for (long i = first; i <= n; ++i) {
        const std::string& line = classfile::LineAt(lines, i);
        if (!DataLine(line)) break;
        const long q = vb::InStr(line, ".") - 4;
        // A blank field is the column's missing code: read as 0 it gave a level of 0 mb or 0 deg C.
        const float pressure = vb::CSng(frame::LenientOr(line, 7 + q, 7, kMissingPressure));
        const float temperature = vb::CSng(frame::LenientOr(line, 15 + q, 5, kMissingTemperature));
        if (pressure == kMissingPressure || temperature == kMissingTemperature || !(pressure < lastPressure)) continue;
        lastPressure = pressure;
        const long p = AddLevel(Snd.PresLvl);
        Snd.PRS(p) = pressure;
        Snd.TMP(p) = temperature;
        // Humidities outside 0..100 are no humidity: the dew point is missing, not computed.
        const double rh = vb::Val(vb::Mid(line, 21 + q, 6));
        Snd.DPT(p) = rh > 0 && rh <= 100 ? vb::CSng(frame::Rounded(frame::DewPointFromRH(pressure, temperature, rh), 1))
                                         : kMissingDewPoint;
        LevelTrack.LevelSeconds(p) = vb::CLng(vb::CDbl(vb::Mid(line, 1, 6)));
        // The position is the line's last two numbers, found from its last two decimal points:
        // counted from its start, a field left blank or written without its point moved them
        // and the line (and the table after it) was lost.
        const long latDot = vb::InStrRev(line, "."), lonDot = latDot > 1 ? vb::InStrRev(vb::Left(line, latDot - 1), ".") : 0;
        const double lon = vb::CDbl(vb::Mid(line, lonDot - 4, 8));
        const double lat = vb::CDbl(vb::Mid(line, latDot - 3, 7));
        LevelTrack.LevelLat(p) = lat;
        LevelTrack.LevelLon(p) = lon;
        const double height = vb::CLng(frame::LenientOr(line, 67 + q, 7, kMissingAltitude));
        if (p == 1) {
            frame::SetLatitude(lat);
            frame::SetLongitude(lon);
            const bool known = height < kMissingAltitude;
            Snd.ElevM = known ? vb::CSng(height) : 0.0f;
            Snd.ElevUnknown = known ? 0 : 1;
        }
        // A blank speed or direction is missing, as 999 is (read as 0 it was a calm or a north wind).
        const double speed = frame::LenientOr(line, 36 + q, 6, 999), direction = frame::LenientOr(line, 29 + q, 5, 999);
        classfile::LevelWind(height, speed, direction, lastHeight);
    }
}

}  // namespace

void LoadTASK() {
    WHATSUB("LoadTASK");
    const std::vector<std::string> lines = classfile::TableLines(Paths.DriveFileName);
    const long n = static_cast<long>(lines.size());
    if (n > kMostCounted) vb::Raise(vb::err::Overflow, "TASK line count " + std::to_string(n));
    const long first = classfile::FirstDataLine(lines);
    if (first == 0) {
        classfile::Finish();
        return;
    }
    if (n > kMostLines) vb::Raise(vb::err::Overflow, "TASK line count " + std::to_string(n));
    const classfile::Header h = classfile::ReadHeader(lines, first, 0);
    Snd.VELTINFO = h.site;
    Snd.SoundingDTG2 = LaunchDTG(classfile::LineAt(lines, h.location + 1));
    Snd.VELTINFO += " / " + Snd.SoundingDTG2;

    frame::Enter("LoadTASK");
    frame::SizeLevels(n, frame::PT | frame::Winds | frame::Track);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(n);
    Snd.PresLvlX = 0;
    try {
        Levels(lines, first);
    } catch (const vb::RuntimeError&) {
        // A fault in the table ends it; the levels read so far stay.
    }
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redimPreserve(Snd.PresLvlX);
    classfile::Finish();
}

}  // namespace velt
