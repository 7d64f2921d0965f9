/*
 * Reads the opening groups of a coded sounding report and turns them into station, date, position
 * and elevation. The part lists and counts in Coded are the input; results go to Snd and Load, and
 * to Coded.MpsFlag for the wind unit. The readers share one pattern: copy the first part present,
 * find the identifier letters among its first three groups, then take the other fields at fixed
 * distances from that identifier. Dates pass through DaterMaker and positions through
 * ReadPosition, whichever kind of platform sent the report.
 */
#include "decoders/CodedHeaders.h"

#include <ctime>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/CodedRetriever.h"
#include "decoders/CodedValues.h"
#include "platform/SystemInfo.h"
#include "sounding/CodedParts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

using Groups = std::vector<std::string>;  // element 0 empty, like the part lists

Groups Copy(const vb::Array<std::string>& list, long count, long n) {
    // One element more than n, so that group numbers from 1 index directly; groups beyond the
    // list's own count stay empty.
    Groups g(static_cast<std::size_t>(std::max(n, 0L) + 1));
    for (long i = 1; i <= n && i <= count; ++i) g[static_cast<std::size_t>(i)] = list(i);
    return g;
}

// A group number outside the copy gives an empty text, so callers can look at offsets from the
// identifier without checking the length of a short report.
std::string Group(const Groups& g, long i) {
    return i >= 1 && i < static_cast<long>(g.size()) ? g[static_cast<std::size_t>(i)] : std::string();
}

// The first part present in the order TTAA, TTBB, PPBB, PPAA, copied to n groups, and the
// identifier letters looked for ("TT" when part A or B of the TEMP is there, else "PP").
struct ChosenPart {
    Groups groups;
    long n = 0;
    std::string letters;
};

ChosenPart ChoosePart() {
    ChosenPart c;
    // The larger count of parts A and B, though the groups come from A when it is present: with 3
    // groups in A and 20 in B, n is 20 and groups 4 to 20 are empty.
    c.n = std::max(Coded.TTAAcount, Coded.TTBBcount);
    if (c.n == 0) c.n = Coded.PPBBcount;
    if (c.n == 0) c.n = Coded.PPAAcount;
    c.letters = Coded.TTAAcount > 0 || Coded.TTBBcount > 0 ? "TT" : "PP";
    if (Coded.TTAAcount > 0)
        c.groups = Copy(Coded.TTAAgroups, Coded.TTAAcount, c.n);
    else if (Coded.TTBBcount > 0)
        c.groups = Copy(Coded.TTBBgroups, Coded.TTBBcount, c.n);
    else if (Coded.PPBBcount > 0)
        c.groups = Copy(Coded.PPBBgroups, Coded.PPBBcount, c.n);
    else
        c.groups = Copy(Coded.PPAAgroups, Coded.PPAAcount, c.n);
    return c;
}

bool IsShipLetters(const std::string& l) { return l == "UU" || l == "QQ"; }
bool IsMobileLetters(const std::string& l) { return l == "II" || l == "EE"; }

// The position groups 99LaLaLa and QcLoLoLoLo into LatDM, LonDM and the hemispheres.
std::string ReadPosition(const std::string& latGroup, const std::string& lonGroup) {
    // Both values are in tenths of a degree: "99405" gives 40.5 and "70755" gives 75.5, with the
    // leading 7 making it north and west. A value beyond 90 or 180 becomes 0.
    double lat = static_cast<double>(coded::Value(vb::Right(latGroup, 3))) / 10.0;
    if (lat > 90) lat = 0;
    double lon = static_cast<double>(coded::Value(vb::Right(lonGroup, 4))) / 10.0;
    if (lon > 180) lon = 0;
    Snd.LatDM = lat;
    Snd.LonDM = lon;
    ConvertCoord2();
    // The quadrant digit is applied after ConvertCoord2, so its letters are the ones that stand. A
    // digit other than 1, 3, 5 or 7 leaves the hemispheres as they are at this point.
    const std::string q = vb::Left(lonGroup, 1);
    if (q == "1") Snd.LatHem = "N", Snd.LonHem = "E";
    if (q == "3") Snd.LatHem = "S", Snd.LonHem = "E";
    if (q == "5") Snd.LatHem = "S", Snd.LonHem = "W";
    if (q == "7") Snd.LatHem = "N", Snd.LonHem = "W";
    return vb::Format(Snd.LatDM, "#0.0") + Snd.LatHem + " " + vb::Format(Snd.LonDM, "##0.0") + Snd.LonHem;
}

// Steps shared by the ship and land-mobile headers: the first part present, the identifier
// of the family among its first three groups (0 when absent).
struct MovingHeader {
    Groups groups;
    long h = 0;
};

// The family test is passed in, so ships and land mobiles share the search. Part PPAA is not
// consulted, in line with the callers, which return early when the other three are empty.
MovingHeader FindMovingHeader(bool (*family)(const std::string&)) {
    MovingHeader m;
    if (Coded.TTAAcount > 0)
        m.groups = Copy(Coded.TTAAgroups, Coded.TTAAcount, Coded.TTAAcount);
    else if (Coded.TTBBcount > 0)
        m.groups = Copy(Coded.TTBBgroups, Coded.TTBBcount, Coded.TTBBcount);
    else
        m.groups = Copy(Coded.PPBBgroups, Coded.PPBBcount, Coded.PPBBcount);
    for (long i = 1; i <= 3 && m.h == 0; ++i)
        if (family(vb::Left(Group(m.groups, i), 2))) m.h = i;
    return m;
}

// Call sign, date and position of a ship or land-mobile report; the position text.
std::string ReadMovingHeader(const MovingHeader& m) {
    Snd.StationID = vb::Trim(Group(m.groups, m.h + 1));
    // The call sign pushes the date group to the second place after the identifier; its first four
    // characters are day and hour.
    Load.DecodedDTG_s = DaterMaker(vb::Left(Group(m.groups, m.h + 2), 4)).text;
    return ReadPosition(Group(m.groups, m.h + 3), Group(m.groups, m.h + 4));
}

void ClearElevation() {
    Snd.ElevM = 0;
    Snd.ElevF = 0;
    Snd.ElevUnknown = 0;
}

}  // namespace

MonthYear DataFileMonthYear() {
    MonthYear m;
    if (const auto when = platform::FileModifiedTime(CodedDataPath())) {
        std::tm local{};
        localtime_r(&*when, &local);
        // tm_mon counts from 0 and tm_year from 1900. The month is that of the machine's local
        // time; without a file time the defaults of MonthYear are returned.
        m.month = local.tm_mon + 1;
        m.year = local.tm_year + 1900;
    }
    return m;
}

CodedDate DaterMaker(const std::string& dayHour) {
    CodedDate d;
    int day = static_cast<int>(coded::ValueAt(dayHour, 1, 2));
    // A day with 50 added marks winds in knots, so "6212" is day 12, hour 12.
    if (day > 50) day -= 50;
    d.day = day;
    const std::string dd = vb::Format(static_cast<long>(day), "00");
    const std::string hh = vb::Mid(dayHour, 3, 2);
    if (Pgm.MonthYearOption == 0) {
        d.text = dd + "/" + hh + "00Z";
        return d;
    }
    // The month and year the message gave in its own group, else those of the data file.
    MonthYear m{Coded.ObsMonth, Coded.ObsYear};
    if (Coded.ObsDateFlag != -1) m = DataFileMonthYear();
    // The blank separates month and year in format 1, is cut off by Right in format 2 and stays at
    // the front of the text in the last format.
    const std::string year = vb::Str(static_cast<long>(m.year));  // with its leading blank
    std::string month = vb::Format(static_cast<long>(m.month), "00");
    // Only the month's name is wanted here, so the year 2000 and day 1 are arbitrary; a month
    // outside 1 to 12 gives an empty name.
    if (Pgm.DTGformat == 1)
        month = m.month >= 1 && m.month <= 12 ? vb::FormatDate(vb::DateSerial(2000, m.month, 1), "mmmm") : std::string();
    if (Pgm.DTGformat == 1) d.text = hh + "Z " + dd + " " + month + year;
    else if (Pgm.DTGformat == 2) d.text = vb::Right(year, 2) + month + dd + hh;
    else d.text = year + month + dd + hh;
    return d;
}

void KnotsCheck() {
    const ChosenPart c = ChoosePart();
    // With fewer than four groups MpsFlag keeps its earlier value.
    if (c.n < 4) return;
    Coded.MpsFlag = 0;
    // 99 means no identifier found: it exceeds either limit, so the test at the end fails.
    long header = 99;
    long limit = 3;
    for (long i = 1; i <= 3; ++i) {
        const std::string id = vb::Left(Group(c.groups, i), 2);
        if (IsShipLetters(id) || IsMobileLetters(id)) {
            // The call sign stands between the identifier and the date group.
            header = i + 2;
            limit = 4;
            break;
        }
        if (id == c.letters || id == "XX") {
            header = i + 1;
            break;
        }
    }
    // Two-character texts compare like numbers here: "12" is below "50" and sets metres per
    // second, "62" leaves the flag at 0 for knots. The limit accepts an identifier in first or
    // second place, not in third.
    if (header <= limit && header <= c.n && vb::Left(Group(c.groups, header), 2) < "50") Coded.MpsFlag = 1;
}

bool GetWMO() {
    const ChosenPart c = ChoosePart();
    if (c.n == 0) {
        Snd.ElevUnknown = 1;
        return false;
    }
    long p = 0;
    for (long i = 1; i <= 3 && i <= c.n && p == 0; ++i) {
        if (vb::Left(Group(c.groups, i), 2) == c.letters) {
            // With the identifier first, the date follows and the station number is group 3. An
            // identifier in third place gives 5, which is refused below without marking the
            // elevation unknown.
            p = i + 2;
            if (p == 4) p = 1;  // identifier second: the station number came first
        }
    }
    if (p == 0) {
        Snd.ElevUnknown = 1;
        return false;
    }
    if (p != 1 && p != 3) return false;
    const long x = coded::Value(Group(c.groups, p));
    // The number goes through a long, so leading zeros are dropped. WMO_s is overwritten even when
    // the result is false.
    Snd.WMO_s = vb::CStr(x);
    return x > 0;
}

void ShipData() {
    // Runs before the early returns, so a report without ship letters still has its elevation
    // reset to 0 and known.
    ClearElevation();
    if (Coded.TTAAcount == 0 && Coded.TTBBcount == 0 && Coded.PPBBcount == 0) return;
    const MovingHeader m = FindMovingHeader(IsShipLetters);
    if (m.h == 0) return;
    const std::string position = ReadMovingHeader(m);
    Snd.VELTINFO = "SHIP - " + Snd.StationID + " - " + position;
    Snd.WMO_s = "00000";
}

void MobilData() {
    ClearElevation();
    if (Coded.TTAAcount == 0 && Coded.TTBBcount == 0 && Coded.PPBBcount == 0) return;
    const MovingHeader m = FindMovingHeader(IsMobileLetters);
    if (m.h == 0) return;
    const std::string position = ReadMovingHeader(m);
    // h0h0h0h0im: the elevation and its unit, after the group MMMULaULo.
    const std::string elevation = Group(m.groups, m.h + 6);
    const long h = coded::ValueAt(elevation, 1, 4);
    const long im = coded::Value(vb::Right(elevation, 1));
    // The unit digit decides: 1 to 4 is metres, 0 or 9 leaves the elevation at 0 and marks it
    // unknown, the rest is feet. "01501" is 150 m, about 492 ft; the converted value is rounded to
    // one decimal.
    if (im == 0 || im == 9) {
        Snd.ElevUnknown = 1;
    } else if (im >= 1 && im <= 4) {
        Snd.ElevM = static_cast<float>(h);
        Snd.ElevF = static_cast<float>(vb::Val(vb::Format(static_cast<double>(h) / kFeetToMetres, "####0.0")));
    } else {
        Snd.ElevF = static_cast<float>(h);
        Snd.ElevM = static_cast<float>(vb::Val(vb::Format(static_cast<double>(h) * kFeetToMetres, "####0.0")));
    }
    Snd.VELTINFO = "MOBILE - " + Snd.StationID + " - " + position;
    Snd.WMO_s = "00000";
}

void DropSondeData() {
    ClearElevation();
    Snd.DropMission = 0;
    if (Coded.TTAAcount == 0 && Coded.TTBBcount == 0) return;
    Groups g;
    if (Coded.TTAAcount > 0) {
        g = Copy(Coded.TTAAgroups, Coded.TTAAcount, Coded.TTAAcount);
        // Only part A is searched for the mission group; a report with part B alone leaves
        // DropMission at 0.
        for (const auto& s : g)
            if (s == "61616") Snd.DropMission = 1;
    } else {
        g = Copy(Coded.TTBBgroups, Coded.TTBBcount, Coded.TTBBcount);
    }
    long h = 0;
    for (long i = 1; i <= 3 && h == 0; ++i)
        if (vb::Left(Group(g, i), 2) == "XX") h = i;
    if (h > 0) {
        // No call sign follows "XX", so date and position stand one group nearer than in a ship
        // report. The position text is not used, only the fields ReadPosition fills.
        Load.DecodedDTG_s = DaterMaker(vb::Left(Group(g, h + 1), 4)).text;
        ReadPosition(Group(g, h + 2), Group(g, h + 3));
    }
    if (Index.NumVelts < 2) {
        // The aircraft and mission group of the data file; the last one wins.
        vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveFileName));
        while (!in.atEndOfItems()) {
            const std::string item = in.readString();
            if (vb::Left(item, 5) == "61616") Snd.VELTINFO = vb::Mid(item, 7);
        }
    } else {
        const std::string& line = Index.SelectedHeader;
        const long d = vb::InStr(line, "Dropsonde");
        const long end = vb::InStr(line, "- XX");
        // Ten characters skip "Dropsonde" and the one after it. In "Dropsonde AB123 - XX" d is 1
        // and end is 17, so six characters from 11 are taken, the trailing blank included. The
        // condition keeps the length above zero.
        if (d > 0 && end > d + 10) Snd.VELTINFO = vb::Mid(line, d + 10, end - d - 10);
    }
}

}  // namespace velt
