// The RTSO reports of a Sippican ground system. Both begin with a header block in the first
// 15 lines ("Flight ID:" with the date, the time on the next line, "Release Point:", the
// surface line of the full-resolution form); the data lines follow.
//
// Full-resolution data lines, with s = 0 when the first data line's 6th character is "." and
// -1 when the time column is one character shorter (the line then also has one "." fewer):
//   9+s..14+s pressure (mb, "////./" missing), 16+s..20+s temperature ("///./" missing),
//   26+s..30+s height above sea level (m), 32+s..36+s dew point ("/" missing), ozone around the
//   15th "." (14th), wind speed (m/s) before and direction after the 19th "." (18th).
// Significant-level data lines: 1-10 pressure, 19-24 temperature, 27-32 dew-point depression.
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LevelCount.h"
#include "decoders/RadiosondeDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// Above this a pressure gives no PT level (its wind may still count).
constexpr double kHighestPressure = 1050;

enum class Form { Full, Significant };

void UnexpectedData() {
    DecoderNotice("File contains unexpected data." + std::string(vb::CrLf2) + "Send datafile to NIV for assistance.",
                  platform::style::OKOnly, "Data problem...");
}

// The number before the hemisphere letter at `at`: back from the letter, past the blank that
// separates them, to the blank before the number.
double BeforeLetter(const std::string& line, long at) {
    const long blank = vb::InStrRev(line, " ", at - 2);
    return vb::CDbl(vb::Trim(frame::Span(line, blank + 1, at - blank - 1)));
}

// "Release Point:" followed by latitude, letter, longitude, letter and the elevation in " m".
void FullReleasePoint(const std::string& line) {
    long at = vb::InStr(line, "N ");
    Snd.LatHem = "N";
    if (at == 0) {
        at = vb::InStr(line, "S ");
        Snd.LatHem = "S";
    }
    Snd.LatDM = std::abs(frame::Rounded(BeforeLetter(line, at), 2));
    at = vb::InStr(line, "E ");
    Snd.LonHem = "E";
    if (at == 0) {
        at = vb::InStr(line, "W ");
        Snd.LonHem = "W";
    }
    Snd.LonDM = std::abs(frame::Rounded(BeforeLetter(line, at), 2));
    Snd.ElevM = vb::CSng(vb::CDbl(frame::Span(line, at + 1, vb::InStr(line, " m") - at - 1)));
}

// "Release Point:" followed by signed latitude and longitude, each closed by one separating
// character before its blank, and the elevation.
void SignificantReleasePoint(const std::string& line) {
    long i = vb::InStr(line, ":") + 1;
    long j = frame::NextBlank(line, i + 2);
    double lat = frame::Rounded(vb::CDbl(vb::Trim(frame::Span(line, i, j - 1 - i))), 2);
    Snd.LatHem = lat >= 0 ? "N" : "S";
    Snd.LatDM = lat >= 0 ? lat : -lat;
    i = j;
    j = frame::NextBlank(line, i + 2);
    double lon = frame::Rounded(vb::CDbl(vb::Trim(frame::Span(line, i, j - 1 - i))), 2);
    Snd.LonHem = lon >= 0 ? "E" : "W";
    Snd.LonDM = lon >= 0 ? lon : -lon;
    Snd.ElevM = vb::CSng(vb::CDbl(vb::Trim(vb::Mid(line, j))));
}

// The n characters before `key` in the line, read strictly.
double Before(const std::string& line, const char* key, long n) { return vb::CDbl(frame::Span(line, vb::InStr(line, key) - n, n)); }

// The surface line: pressure " mb ", temperature " C ", humidity "% ", speed " m/s ", direction
// between " @ " and " deg". 0 degrees is north, stored as 360 as every other level's (kept as 0
// it was read as a calm, and the surface lost its speed).
void SurfaceLine(const std::string& line) {
    Snd.PresLvl = 1;
    Snd.PRS(1) = vb::CSng(Before(line, " mb ", 6));
    Snd.TMP(1) = vb::CSng(Before(line, " C ", 5));
    const long c = vb::InStr(line, " C ") + 2;
    const double humidity = vb::CDbl(frame::Span(line, c, vb::InStr(line, "% ") - c));
    Snd.DPT(1) = frame::DewPointFromRH(Snd.PRS(1), Snd.TMP(1), humidity);
    Snd.WindLvl = 1;
    Snd.SPD(1) = vb::CSng(frame::Rounded(frame::Knots(Before(line, " m/s ", 5)), 1));
    const long at = vb::InStr(line, " @ ") + 3;
    Snd.DIR(1) = vb::CInt(frame::Direction360(vb::RoundEven(vb::CDbl(frame::Span(line, at, vb::InStr(line, " deg") - at)))));
    Snd.HGT(1) = 0;
}

// The header scan over lines 1..15 of the first lines; the first data line's number (0 or
// less: none) and, for the full form, the column shift.
struct Header {
    long firstData = -1;
    long shift = 0;
};

Header ScanHeader(Form form) {
    Header h;
    if (form == Form::Significant) h.firstData = 0;
    long surface = 0;
    for (long k = 1; k <= 15; ++k) {
        const std::string& line = frame::FirstLine(k);
        if (vb::Left(line, 10) == "Flight ID:") Snd.VELTINFO = line + " - " + frame::FirstLine(k + 1);
        if (vb::Left(line, 14) == "Release Point:") {
            if (form == Form::Full) FullReleasePoint(line);
            else SignificantReleasePoint(line);
        }
        if (form == Form::Significant) {
            if (Contains(line, "(hPa)")) h.firstData = k + 1;
            continue;
        }
        if (vb::Left(line, 13) == "Surface Data:") {
            SurfaceLine(line);
            surface = k;
        }
        // A line of blanks separates the header from the data as an empty one does; taken for
        // a data line it cost the sounding its levels after the first and its date.
        const bool blank = vb::Trim(line).empty();
        if (blank && h.firstData == -1 && !Snd.VELTINFO.empty()) h.firstData = 0;
        if (h.firstData == 0 && !blank && surface > 0 && k > surface) {
            long first = k;
            if (vb::Left(line, 7) == "Surface") ++first;
            h.shift = vb::Mid(vb::Left(frame::FirstLine(first), 7), 6, 1) == "." ? 0 : -1;
            h.firstData = first;
            break;
        }
    }
    return h;
}

// "DTG: yyyy-mm-dd hh:nn:ss" from the month/day/year after "Date:" and the time after "Time:"
// of the information line; unchanged without both keys in that order.
void DateTimeText(Form form) {
    const std::string& info = Snd.VELTINFO;
    const long d = vb::InStr(info, "Date:"), t = vb::InStr(info, "Time:");
    const long c = vb::InStr(t + 5, info, ":");
    if (!(d > 0 && t > d)) return;
    const std::string tail = form == Form::Full ? vb::Mid(info, c, 6) : vb::Right(info, 6);
    Snd.SoundingDTG2 = frame::DTG2(vb::Mid(info, d + 12, 4) + "-" + vb::Mid(info, d + 6, 2) + "-" + vb::Mid(info, d + 9, 2) + " " +
                                   vb::Format(vb::Val(frame::Span(info, c - 2, 2)), "00") + tail);
}

// One full-resolution data line through the rules of its form.
void FullDataLine(const std::string& line, long s) {
    const std::string pressureText = vb::Mid(line, 9 + s, 6), temperatureText = vb::Mid(line, 16 + s, 5);
    // A blank pressure or temperature is as missing as its slashes (read as 0 it was a level at
    // 0 mb or 0 deg C); a blank dew point is missing too.
    if (pressureText == "////./" || temperatureText == "///./" || frame::BlankField(pressureText) ||
        frame::BlankField(temperatureText))
        return;
    const double pressure = vb::Val(pressureText), temperature = vb::Val(temperatureText);
    const double height = vb::Val(vb::Mid(line, 26 + s, 5));
    const std::string dewText = vb::Mid(line, 32 + s, 5);
    const bool dewMissing = Contains(dewText, "/") || frame::BlankField(dewText);
    const double dew = dewMissing ? kMissingDewPoint : vb::Val(dewText);
    const long ozoneDot = frame::NthDot(line, s == 0 ? 15 : 14), windDot = frame::NthDot(line, s == 0 ? 19 : 18);
    const double ozone = vb::Val(frame::Span(line, ozoneDot - 2, 5));
    const double speed = vb::Val(frame::Span(line, windDot - 3, 5));
    const double direction = vb::Val(frame::Span(line, windDot + 3, 3));

    // The surface takes the first data level's dew point once a further dew point is read.
    if (Snd.PresLvl == 2 && !dewMissing) Snd.DPT(1) = Snd.DPT(2);
    bool added = false;
    if (pressure <= kHighestPressure) {
        if (!(pressure < Snd.PRS(Snd.PresLvl))) return;
        const long p = AddLevel(Snd.PresLvl);
        Snd.PRS(p) = vb::CSng(pressure);
        Snd.TMP(p) = vb::CSng(temperature);
        Snd.DPT(p) = vb::CSng(dew);
        Snd.OZONE(p) = vb::CSng(ozone);
        if (p == 2) Snd.OZONE(1) = Snd.OZONE(2);
        added = true;
    }
    auto withdraw = [added] {
        if (added) --Snd.PresLvl;
    };
    // A negative speed or a blank direction is no wind: the line keeps its level (read as 0 the
    // blank direction was a north wind).
    if (speed < 0 || frame::BlankField(frame::Span(line, windDot + 3, 3))) return;
    if (height <= 0) return;
    const double above = height - Snd.ElevM;
    if (Snd.WindLvl > 0 && !frame::AboveLastHeight(above)) return withdraw();
    const long w = AddLevel(Snd.WindLvl);
    Snd.HGT(w) = above;
    Snd.DIR(w) = vb::CInt(frame::Direction360(vb::RoundEven(direction)));
    Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(speed), 1));
}

// Ozone of 0 inside the profile filled linearly in pressure between the level below and the
// next level above with ozone; a profile without ozone at its ends has no ozone column.
void FillOzone() {
    Snd.OzoneFlag = 0;
    const long n = Snd.PresLvl;
    if (Snd.OZONE(1) <= 0 || Snd.OZONE(n) <= 0) {
        Snd.OZONE.erase();
        return;
    }
    for (long i = 2; i <= n - 1; ++i) {
        if (Snd.OZONE(i) != 0) continue;
        long j = i + 1;
        while (Snd.OZONE(j) <= 0) ++j;
        const double o = (static_cast<double>(Snd.OZONE(i - 1)) - Snd.OZONE(j)) * (Snd.PRS(i) - Snd.PRS(j)) /
                             (static_cast<double>(Snd.PRS(i - 1)) - Snd.PRS(j)) +
                         Snd.OZONE(j);
        Snd.OZONE(i) = vb::CSng(frame::Rounded(o, 2));
    }
    Snd.OzoneFlag = -1;
    Snd.OzoneUnitName = "nbar";
    Snd.OzoneName = "Ozone";
    Snd.OZONE.redimPreserve(n);
}

void Decode(Form form) {
    Snd.VELTINFO.clear();
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long n = static_cast<long>(lines.size());
    if (form == Form::Full) {
        frame::SizeLevels(n, frame::PT | frame::Winds | frame::Ozone);
    } else {
        frame::SizeLevels(n, frame::PT);
        Snd.HGT.redim(0);
        Snd.DIR.redim(0);
        Snd.SPD.redim(0);
    }
    const Header h = ScanHeader(form);
    if (h.firstData <= 0) {
        UnexpectedData();
        return;
    }
    if (form == Form::Full) {
        for (long k = h.firstData; k <= n; ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k - 1)];
            if (vb::Len(line) < 10 || vb::Left(line, 7) == "Surface") continue;
            FullDataLine(line, h.shift);
        }
        if (Snd.PresLvl == 0) return;
        FillOzone();
    } else {
        int16_t k = 0;
        for (long i = h.firstData; i <= n; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i - 1)];
            if (vb::Len(line) < 10) continue;
            // A blank temperature gives no level, a blank depression no dew point.
            if (frame::BlankField(line, 19, 6)) continue;
            AddLevel(k);
            Snd.PRS(k) = vb::CSng(vb::CDbl(vb::Left(line, 10)));
            Snd.TMP(k) = vb::CSng(vb::Val(vb::Mid(line, 19, 6)));
            const std::string depression = vb::Mid(line, 27, 6);
            Snd.DPT(k) = Contains(depression, "/") || frame::BlankField(depression) ? kMissingDewPoint
                                                                                   : vb::CSng(Snd.TMP(k) - vb::Val(depression));
        }
        Snd.PresLvl = k;
        if (Snd.PresLvl == 0) return;
    }
    frame::TrimLevels(form == Form::Full ? frame::PT | frame::Winds : frame::PT);
    Snd.ElevUnknown = 0;
    Snd.CSVLevelSource = 2;
    DateTimeText(form);
}

}  // namespace

void LoadSippicanRTSO() {
    frame::Enter("LoadSippicanRTSO");
    Decode(Form::Full);
}

void LoadSippicanRTSOsiglvl() {
    frame::Enter("LoadSippicanRTSOsiglvl");
    Decode(Form::Significant);
}

}  // namespace velt
