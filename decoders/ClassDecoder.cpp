// The CLASS sounding file: header key lines, a column-name line, a units line, a separator of
// dash groups and a fixed-column table, one line per sample. With o the offset of the column
// names ("Press" in column 8 of the standard layout; further right in the wider layout the
// system calls "Vaisala HiRes"), the data columns (1-based, width) are:
//   elapsed time 1 (6) s; pressure 8+o (6) hPa; temperature 15+o (5) and dew point 21+o (5)
//   deg C; wind speed 47+o (5) m/s; direction 53+o (5); GPS longitude 64 (9) and latitude 73
//   (8), signed degrees; GPS altitude 94+o (7) m above sea level.
// Missing codes: pressure 9999, temperature and dew point 999, latitude 999, altitude 99999;
// a speed of 999 knots or more or a direction of 361 or more is no wind.
// The location line holds "ddd mm.hh'W, dd mm.hh'N, ..." from column 36 + o (degrees, minutes
// and hundredths of a minute, each coordinate ending in its hemisphere letter and a comma); the
// launch-time line "yyyy, mm, dd, hh:mm:ss" from the same column.
#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/ClassSteps.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "decoders/ResearchDecoders.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr float kMissingPressure = 9999;
constexpr float kMissingTemperature = 999;
constexpr double kMissingLatitude = 999;
constexpr double kMissingAltitude = 99999;
// "Press" stands in this column of the standard layout's column-name line.
constexpr long kPressColumn = 8;

void Check(const std::string& point) { LogCheck("LoadSave:LoadCLASS:" + point); }

// A data line begins with its elapsed time: the fourth character is a digit or the point.
bool DataLine(const std::string& line) {
    const std::string c = vb::Mid(line, 4, 1);
    return !c.empty() && (c == "." || (c[0] >= '0' && c[0] <= '9'));
}

// The station position from the location line: whole degrees, whole minutes and hundredths of
// a minute before each hemisphere letter; the hundredths become whole seconds.
void StationPosition(const std::string& location, long c1, long offset) {
    const long c2 = frame::NextOf(location, 50 + offset, ",");
    auto seconds = [](const std::string& hundredths) { return vb::Format(vb::Val(hundredths) * 60 / 100, "#0"); };
    Snd.LonText = {vb::Mid(location, c1 - 11, 3), vb::Mid(location, c1 - 7, 2), seconds(vb::Mid(location, c1 - 4, 2))};
    Snd.LatText = {vb::Mid(location, c2 - 10, 2), vb::Mid(location, c2 - 7, 2), seconds(vb::Mid(location, c2 - 4, 2))};
    DegDec(kLatitude);
    DegDec(kLongitude);
    ParseUnLatLon();
    Snd.LonHem = vb::Mid(location, c1 - 1, 1);
    Snd.LatHem = vb::Mid(location, c2 - 1, 1);
}

// The launch time "yyyy, mm, dd, hh:mm:ss" into VELTINFO and the date parts.
void LaunchTime(const std::string& t, long offset) {
    const std::string text = vb::Mid(t, 36 + offset, 4) + "-" + vb::Mid(t, 42 + offset, 2) + "-" + vb::Mid(t, 46 + offset, 2) +
                             vb::Mid(t, 48 + offset);
    Snd.VELTINFO += vb::Left(text, 20);
    Snd.SndYear = vb::CInt(vb::Val(vb::Mid(t, 36 + offset, 4)));
    Snd.SndMonth = vb::CInt(vb::Val(vb::Mid(t, 42 + offset, 2)));
    Snd.SndDay = vb::CInt(vb::Val(vb::Mid(t, 46 + offset, 2)));
    Snd.SndHour = vb::CInt(vb::Val(vb::Mid(t, 50 + offset, 2)));
}

void Levels(const std::vector<std::string>& lines, long first, long offset) {
    const long n = static_cast<long>(lines.size());
    double lastPressure = kMissingPressure;
    double lastHeight = -1;
    for (long i = first; i <= n; ++i) {
        Check("400  " + vb::Str(i) + "  of " + vb::Str(n));
        const std::string& line = classfile::LineAt(lines, i);
        if (!DataLine(line)) break;
        // A blank field is the column's missing code: read as 0 it gave a level of 0 mb or 0 deg C.
        const float pressure = vb::CSng(frame::LenientOr(line, 8 + offset, 6, kMissingPressure));
        const float temperature = vb::CSng(frame::LenientOr(line, 15 + offset, 5, kMissingTemperature));
        if (pressure == kMissingPressure || temperature == kMissingTemperature || !(pressure < lastPressure)) continue;
        lastPressure = pressure;
        const long p = AddLevel(Snd.PresLvl);
        Snd.PRS(p) = pressure;
        Snd.TMP(p) = temperature;
        const float dew = vb::CSng(frame::LenientOr(line, 21 + offset, 5, kMissingTemperature));
        Snd.DPT(p) = dew == kMissingTemperature ? kMissingDewPoint : dew;
        LevelTrack.LevelSeconds(p) = vb::CLng(vb::CDbl(vb::Mid(line, 1, 6)));
        const double lon = vb::CDbl(vb::Mid(line, 64, 9));
        const double lat = vb::CDbl(vb::Mid(line, 73, 8));
        const bool noFix = lat == kMissingLatitude;
        LevelTrack.LevelLat(p) = noFix ? kMissing : lat;
        LevelTrack.LevelLon(p) = noFix ? kMissing : lon;
        const double height = vb::CLng(frame::LenientOr(line, 94 + offset, 7, kMissingAltitude));
        if (p == 1) {
            const bool known = height < kMissingAltitude;
            Snd.ElevM = known ? vb::CSng(height) : 0.0f;
            Snd.ElevUnknown = known ? 0 : 1;
        }
        classfile::LevelWind(height, frame::LenientOr(line, 47 + offset, 5, classfile::kNoSpeed),
                             frame::LenientOr(line, 53 + offset, 5, classfile::kNoDirection), lastHeight);
    }
    Check("500");
}

// The date-time group from the last 20 characters of VELTINFO ("yyyy-mm-dd, hh:mm:ss").
void DateTimeGroup() {
    const std::string& info = Snd.VELTINFO;
    if (frame::NextOf(info, 10, ":") == 0 || vb::Len(info) <= 20) return;
    const long p = vb::Len(info) - 19;
    Snd.SoundingDTG2 = frame::DTG2(vb::Mid(info, p, 4) + "-" + vb::Mid(info, p + 5, 2) + "-" + vb::Mid(info, p + 8, 2) + vb::Right(info, 9));
}

}  // namespace

void LoadCLASS() {
    WHATSUB("LoadCLASS");
    Check("100");
    Check("200");
    const std::vector<std::string> lines = classfile::TableLines(Paths.DriveFileName);
    const long first = classfile::FirstDataLine(lines);
    if (first == 0) {
        // No table: the sounding stays as it was.
        classfile::Finish();
        return;
    }
    const long offset = vb::InStr(classfile::LineAt(lines, first - 3), "Press") - kPressColumn;
    if (offset > 0) Snd.DataForm_s = "Vaisala HiRes";
    Check("210");
    Check("220");
    const classfile::Header h = classfile::ReadHeader(lines, first, offset);
    Snd.VELTINFO = h.site + ",  ";
    Check("230");
    LaunchTime(classfile::LineAt(lines, h.location + 1), offset);
    Check("240");
    StationPosition(classfile::LineAt(lines, h.location), h.comma, offset);
    Check("300");

    const long n = static_cast<long>(lines.size());
    frame::Enter("LoadCLASS");
    frame::SizeLevels(n, frame::PT | frame::Winds | frame::Track);
    Snd.PWindPRS.redim(n);
    Snd.PWindDIR.redim(n);
    Snd.PWindSPD.redim(n);
    Snd.PresLvlX = 0;
    try {
        Levels(lines, first, offset);
    } catch (const vb::RuntimeError&) {
        // A fault in the table ends it; the levels read so far stay.
    }
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
    Snd.PWindPRS.redimPreserve(Snd.PresLvlX);
    Snd.PWindDIR.redimPreserve(Snd.PresLvlX);
    Snd.PWindSPD.redimPreserve(Snd.PresLvlX);
    DateTimeGroup();
    classfile::Finish();
}

}  // namespace velt
