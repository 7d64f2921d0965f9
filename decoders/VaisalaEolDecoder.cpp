// The EOL sounding format of ascending radiosondes and descending dropsondes: line 1 names the
// format and, after its last "/", the direction ("Descending" for a dropsonde); header lines
// found by key ("Launch Site:", the location line with its apostrophes, the launch-time line
// after it); a column-title line, a units line and a dashes line "------- -- --"; then one line
// per sample. With c = (position of "Press" in the column-title line) - 1, the columns (1-based,
// width) are:
//   elapsed time 1 (7) s; pressure c (7) hPa; temperature c+8 (7) and dew point c+16 (7) deg C;
//   wind speed c+48 (7) m/s; direction c+56 (7); geopotential altitude c+72 (7) m; longitude
//   from 4 before the line's 13th "." (11) and latitude from 4 before its 14th "." (11), signed
//   degrees, counting one fewer for each field of 8 from c to c+72 without its point. -999
//   marks a missing value.
// The launch-time line holds the year in characters 44-47, the month in 50-51, the day in 54-55,
// the hour in 58-59 and ends with the time hh:mm:ss.
#include <algorithm>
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
#include "sounding/DropsondeMarks.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kMissingValue = -999;
constexpr double kMissingDirection = 361;
// The line counter is a 16-bit number.
constexpr long kMostLines = 32767;
// The site line is looked for on these lines; the location line at most up to the last.
constexpr long kSiteLineLast = 9;
constexpr long kLocationLast = 10;

const std::string& Line(const std::vector<std::string>& lines, long n) {
    if (n < 1 || n > static_cast<long>(lines.size())) vb::Raise(vb::err::SubscriptOutOfRange, "line " + std::to_string(n));
    return lines[static_cast<std::size_t>(n - 1)];
}

// A field read leniently; a blank one is the missing value -999: read as 0 it gave a 0 deg C
// level, a saturated dew point, a north wind or a calm the file did not give.
double Number(const std::string& line, long start, long width) { return frame::LenientOr(line, start, width, kMissingValue); }

bool Descending(const std::string& first) { return vb::Mid(first, vb::InStrRev(first, "/") + 1, 10) == "Descending"; }

// The information line: the site text, ",  ", the launch date yyyy-mm-dd, ", " and the time;
// the date parts beside it.
void Header(const std::vector<std::string>& lines) {
    long site = 0;
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n)
        if (Contains(Line(lines, n), "Launch Site:")) site = n;
    // Without a site line in the head of the file there is no site text, and the location
    // line is looked for from the top.
    if (site > kSiteLineLast) site = 0;
    std::string text;
    if (site > 0) {
        const std::string& siteLine = Line(lines, site);
        text = vb::Trim(vb::Mid(siteLine, vb::InStr(siteLine, "Launch Site:") + 13));
        if (text.empty() && site > 1) {
            const std::string& before = Line(lines, site - 1);
            text = vb::Trim(vb::Mid(before, vb::InStr(before, ":") + 1));
        }
    }
    long location = 0;
    for (long n = site + 1; n <= kLocationLast && n <= static_cast<long>(lines.size()) && location == 0; ++n)
        if (Contains(Line(lines, n), "'")) location = n;
    if (location == 0) vb::Raise(vb::err::InvalidCall, "no location line in the EOL header");
    const std::string& t = Line(lines, location + 1);
    Snd.VELTINFO = text + ",  " + vb::Mid(t, 44, 4) + "-" + vb::Mid(t, 50, 2) + "-" + vb::Mid(t, 54, 2) + ", " + vb::Right(t, 8);
    Snd.SndYear = vb::CInt(vb::Val(vb::Mid(t, 44, 4)));
    Snd.SndMonth = vb::CInt(vb::Val(vb::Mid(t, 50, 2)));
    Snd.SndDay = vb::CInt(vb::Val(vb::Mid(t, 54, 2)));
    Snd.SndHour = vb::CInt(vb::Val(vb::Mid(t, 58, 2)));
}

// A data line begins with its elapsed time: the fifth character is a digit or the point.
bool DataLine(const std::string& line) {
    const std::string ch = vb::Mid(line, 5, 1);
    return !ch.empty() && (ch == "." || (ch[0] >= '0' && ch[0] <= '9'));
}

struct Profile {
    bool descending = false;
    double lastPressure = 9999;
    double lastHeight = -1;
};

void Level(const std::string& line, long c, Profile& pr) {
    const double pressure = Number(line, c, 7);
    const double temperature = Number(line, c + 8, 7);
    if (pressure == kMissingValue || temperature == kMissingValue) return;
    if (pr.descending ? !(pressure > pr.lastPressure) : !(pressure < pr.lastPressure)) return;
    pr.lastPressure = pressure;

    const long p = AddLevel(Snd.PresLvl);
    Snd.PRS(p) = vb::CSng(pressure);
    Snd.TMP(p) = vb::CSng(temperature);
    const double dew = Number(line, c + 16, 7);
    Snd.DPT(p) = dew == kMissingValue ? kMissingDewPoint : vb::CSng(dew);
    LevelTrack.LevelSeconds(p) = vb::CLng(vb::CDbl(vb::Mid(line, 1, 7)));
    // The longitude and latitude stand at the line's 13th and 14th decimal points when every
    // field has its point; a field of the pressure's to the altitude's written without one (0
    // for a north wind or a calm) or left blank counts one fewer, else the position was read
    // from the next field or the data ended there.
    long lacking = 0;
    for (long f = c; f <= c + 72; f += 8)
        if (vb::InStr(vb::Mid(line, f, 7), ".") == 0) ++lacking;
    const double lat = vb::CDbl(vb::Mid(line, frame::NthDot(line, 14 - lacking) - 4, 11));
    const double lon = vb::CDbl(vb::Mid(line, frame::NthDot(line, 13 - lacking) - 4, 11));
    // A level without its position (-999) keeps its pressure, temperature and humidity, the
    // position unknown (0): overwritten by the next level, it lost them.
    const bool placed = lat != kMissingValue && lon != kMissingValue;
    LevelTrack.LevelLat(p) = placed ? lat : 0;
    LevelTrack.LevelLon(p) = placed ? lon : 0;
    if (Snd.PresLvl == 1 && placed) {
        frame::SetLatitude(lat);
        frame::SetLongitude(lon);
    }
    if (Snd.PresLvl == 1) {
        const double elevation = vb::CLng(Number(line, c + 72, 8));
        const bool known = elevation > kMissingValue;
        Snd.ElevM = known && !pr.descending ? vb::CSng(elevation) : 0.0f;
        Snd.ElevUnknown = known ? 0 : 1;
    }

    // An altitude of -999 or below is no altitude: the line gives no wind.
    const double height = vb::CLng(Number(line, c + 72, 7));
    if (!(height > kMissingValue)) return;
    if (pr.descending ? !(height < pr.lastHeight) : !(height > pr.lastHeight)) return;
    pr.lastHeight = height;
    const double knots = frame::Rounded(frame::Knots(Number(line, c + 48, 7)), 1);
    const double direction = frame::Direction360(vb::CInt(Number(line, c + 56, 7)));
    // A missing direction (-999) is no wind either: kept, it drew a wind from -999 degrees.
    if (knots <= kMissingValue || direction >= kMissingDirection || direction <= kMissingValue) return;
    const long w = AddLevel(Snd.WindLvl);
    Snd.HGT(w) = height - Snd.ElevM;
    Snd.DIR(w) = vb::CInt(direction);
    Snd.SPD(w) = vb::CSng(knots);
    // A dropsonde's surface wind is made once its profile runs upward.
    if (!pr.descending) classfile::SurfaceWindCopy(false);
}

template <class T>
void Reverse(vb::Array<T>& a, long n) {
    for (long i = 1, j = n; i < j; ++i, --j) std::swap(a(i), a(j));
}

// A dropsonde's levels in upward order, the track and times with them, and the surface wind
// under the lowest wind when that lies above the ground.
void Upward() {
    const long p = Snd.PresLvl, w = Snd.WindLvl;
    Reverse(Snd.PRS, p);
    Reverse(Snd.TMP, p);
    Reverse(Snd.DPT, p);
    Reverse(LevelTrack.LevelLat, p);
    Reverse(LevelTrack.LevelLon, p);
    Reverse(LevelTrack.LevelSeconds, p);
    Reverse(Snd.HGT, w);
    Reverse(Snd.DIR, w);
    Reverse(Snd.SPD, w);
    Snd.ElevM = 0;
    Snd.ElevUnknown = 1;
    if (w == 0 || Snd.HGT(1) == 0) return;
    Snd.HGT.redimPreserve(w + 1);
    Snd.DIR.redimPreserve(w + 1);
    Snd.SPD.redimPreserve(w + 1);
    for (long i = w; i >= 1; --i) {
        Snd.HGT(i + 1) = Snd.HGT(i);
        Snd.DIR(i + 1) = Snd.DIR(i);
        Snd.SPD(i + 1) = Snd.SPD(i);
    }
    Snd.HGT(1) = 0;
    Snd.WindLvl = static_cast<int16_t>(w + 1);
}

// "DTG: yyyy-mm-dd hh:mm:ss" from the date before the comma ahead of VELTINFO's second-last ":"
// and the time around it.
void DateTimeGroup() {
    const std::string& info = Snd.VELTINFO;
    const long last = vb::InStrRev(info, ":");
    if (last <= 1) return;
    const long before = vb::InStrRev(info, ":", last - 1);
    if (before == 0) return;
    const long comma = vb::InStrRev(info, ",", before);
    Snd.SoundingDTG2 = frame::DTG2(vb::Mid(info, comma - 10, 10) + " " + vb::Mid(info, before - 2, 8));
}

}  // namespace

void LoadVaisalaEOL() {
    WHATSUB("LoadVaisalaEOL");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long count = static_cast<long>(lines.size());
    if (count > kMostLines) vb::Raise(vb::err::Overflow, "EOL line count " + std::to_string(count));
    Profile pr;
    pr.descending = count > 0 && Descending(lines.front());
    if (pr.descending) {
        Snd.DescendingFlag = -1;
        Dropsonde.EOLDropsonde = -1;  // the station editor asks for a checked surface elevation
    }

    long start = 0;
    for (long n = 1; n <= count && start == 0; ++n)
        if (Contains(Line(lines, n), "------- -- --")) start = n + 1;
    if (start > 0) {
        const long c = vb::InStr(Line(lines, start - 3), "Press") - 1;
        Header(lines);
        frame::Enter("LoadVaisalaEOL");
        frame::SizeLevels(count, frame::PT | frame::Winds | frame::Track);
        Snd.PresLvlX = 0;
        if (pr.descending) {
            pr.lastPressure = 0;
            pr.lastHeight = 50000;
        }
        try {
            for (long n = start; n <= count; ++n) {
                const std::string& line = Line(lines, n);
                if (!DataLine(line)) break;
                Level(line, c, pr);
            }
        } catch (const vb::RuntimeError&) {
            // A fault in a data line ends the data; the levels read so far stay.
        }
        frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
        if (pr.descending) Upward();
    }
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
    Load.TextArray.erase();
    DateTimeGroup();
}

}  // namespace velt
