/*
 * Holds the steps the Vaisala listing readers share, from finding the table to closing the
 * sounding. The DigiCORA and RS readers call FindTable first, for the table's start and the size
 * of the level arrays, then pass lines through ListingHeader and, from the start on, data through
 * AcceptPressure and AddWind; Finish comes after the last line. Results go into the global Snd,
 * where pressure and wind levels have separate counters, so a line can add one without the other.
 */
#include "decoders/VaisalaListing.h"

#include <cstdint>

#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt::listing {

const std::string& Lines::next() {
    if (atEnd()) vb::Raise(vb::err::InputPastEnd, "listing line past the end of the file");
    return lines_[at_++];
}

Table FindTable(const std::vector<std::string>& lines, const std::vector<std::string>& keys, long offset) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const std::string& key : keys)
            if (Contains(lines[i], key)) return {static_cast<long>(i) + 1 + offset, static_cast<long>(lines.size() - i)};
    return {};
}

// Without a colon InStr gives 0, and the text is taken from the second character.
std::string AfterColon(const std::string& line) { return vb::Trim(vb::Mid(line, vb::InStr(line, ":") + 2)); }

void AppendToInfo(const std::string& text, const std::string& join) {
    if (!Snd.VELTINFO.empty()) Snd.VELTINFO += join;
    Snd.VELTINFO += text;
}

namespace {

// The leading number of the `width` characters before position `at` (error 5 when they would
// start before the line).
double Before(const std::string& line, long at, long width) { return vb::Val(frame::Span(line, at - width, width)); }

}  // namespace

void LocationLine(const std::string& line, const Hemispheres& letters) {
    // A later letter wins: "S" over "N", "W" over "E".
    if (const long at = vb::InStr(line, letters.north); at > 0) {
        Snd.LatDM = Before(line, at, 6);
        Snd.LatHem = "N";
    }
    if (const long at = vb::InStr(line, letters.south); at > 0) {
        Snd.LatDM = Before(line, at, 6);
        Snd.LatHem = "S";
    }
    if (const long at = vb::InStr(line, letters.east); at > 0) {
        Snd.LonDM = Before(line, at, 7);
        Snd.LonHem = "E";
    }
    if (const long at = vb::InStr(line, letters.west); at > 0) {
        Snd.LonDM = Before(line, at, 7);
        Snd.LonHem = "W";
    }
    if (const long at = vb::InStr(line, "m"); at > 0) {
        Snd.ElevM = vb::CSng(Before(line, at, 6));
        Snd.ElevF = static_cast<float>(vb::CInt(Snd.ElevM / 0.3048));
        Snd.ElevUnknown = 0;
    }
}

void ListingHeader(const std::string& line, const Hemispheres& letters) {
    if (Contains(line, "Station  :")) {
        // Assigned, not appended: a station line discards what VELTINFO held, so it has to come
        // before "Started at:".
        Snd.VELTINFO = AfterColon(line);
        Snd.WMO_s = vb::Left(Snd.VELTINFO, 5);
    }
    if (Contains(line, "Started at:")) AppendToInfo(AfterColon(line), "  //  ");
    if (Contains(line, "Location :")) LocationLine(line, letters);
}

Accept AcceptPressure(float pressure, float temperature, float dewPoint, bool hasTemperature) {
    // With one level kept nothing is compared, so the second may repeat or exceed its pressure.
    // After 1000 and 990, a line at 990 is dropped and one at 991 ends the reading, even without a
    // temperature.
    if (Snd.PresLvl > 1) {
        if (pressure > Snd.PRS(Snd.PresLvl)) return Accept::End;
        if (pressure == Snd.PRS(Snd.PresLvl)) return Accept::Drop;
    }
    if (pressure < 1 || !hasTemperature) return Accept::NotStored;
    const long j = AddLevel(Snd.PresLvl);
    Snd.PRS(j) = pressure;
    Snd.TMP(j) = temperature;
    Snd.DPT(j) = dewPoint;
    return Accept::Stored;
}

bool IsMissing(const std::string& trimmed, std::initializer_list<const char*> marks) {
    // A blank field is as missing as the marks: read as a number it failed the file.
    if (trimmed.empty()) return true;
    for (const char* mark : marks)
        if (trimmed == mark) return true;
    return false;
}

void AddWind(double height, double direction, double speed, bool metresPerSecond) {
    const long w = AddLevel(Snd.WindLvl);
    Snd.HGT(w) = height;
    // Rounding comes before Direction360, so 0.4 becomes 0 and is stored as 360.
    Snd.DIR(w) = vb::CInt(frame::Direction360(vb::RoundEven(direction)));
    Snd.SPD(w) = vb::CSng(metresPerSecond ? frame::Rounded(frame::Knots(speed), 1) : speed);
}

float DewPointOfHumidity(const std::string& field, double pressure, double temperature) {
    // A blank field is as missing as its slashes: read as 0 % it gave the dew point of dry air.
    if (vb::Right(field, 2) == "//" || frame::BlankField(field)) return kMissingDewPoint;
    return frame::DewPointFromRH(pressure, temperature, vb::Val(field));
}

// Fields are counted back from u. In "05 Mar 07 11:30 UTC" u is 17, which puts the day at 1, the
// month at 4, the year at 8, the hour at 11 and ":30" at 13. The century is fixed at 20.
void DateBeforeUtc(const std::string& text, long u) {
    int16_t month = 0;
    MonthTable_s(month, frame::Span(text, u - 13, 3));
    if (month == 0) return;
    const double day = vb::Val(frame::Span(text, u - 16, 2)), hour = vb::Val(frame::Span(text, u - 6, 2));
    Snd.SoundingDTG2 = frame::DTG2("20" + frame::Span(text, u - 9, 2) + "-" + vb::Format(month, "00") + "-" + vb::Format(day, "00") + " " +
                                   vb::Format(hour, "00") + frame::Span(text, u - 4, 3) + ":00");
}

void UtcDate() {
    const long k = vb::InStrRev(Snd.VELTINFO, "//"), u = vb::InStr(Snd.VELTINFO, "UTC");
    if (k > 0 && u > k) DateBeforeUtc(Snd.VELTINFO, u);
}

void Finish(unsigned groups) {
    frame::TrimLevels(groups);
    // Replaces the 0 that LocationLine may have set, so this must run after the last line is read.
    Snd.ElevUnknown = Snd.WindLvl == 0 ? 1 : 0;
}

double Number(const std::string& field) { return vb::CDbl(vb::Trim(field)); }

std::optional<double> NumberOrBlank(const std::string& field) {
    if (frame::BlankField(field)) return std::nullopt;
    return Number(field);
}

}  // namespace velt::listing
