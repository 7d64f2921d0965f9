// One sounding of a TLP text from the line buffer: its header line (the listed start) and the
// two lines after it, then blocks after the marker lines "1111" (temperature: pressure, a field
// not read, temperature, the rest of the line the dew point) and "2222" (wind: pressure,
// direction, the rest of the line the speed in knots); "9999" ends the sounding. Fields are runs
// of non-blank characters. The wind levels carry their pressure in HT and the standard
// atmosphere's height of it above the station.
#include <string>

#include "analysis/StandardAtmosphere.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderListings.h"
#include "decoders/WindProfilerDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kFirstRoom = 100;

// The start of field n (1-based) and the blank that ends it; error 5 when the line has fewer
// fields or the field runs to the end of the line.
struct FieldEnd {
    long start = 0, blank = 0;
};
FieldEnd Locate(const std::string& line, long n) {
    FieldEnd f;
    long from = 1;
    for (long i = 1; i <= n; ++i) {
        f.start = FindNextCharacter(line, static_cast<double>(from), "");
        if (f.start == 0) vb::Raise(vb::err::InvalidCall, "field");
        f.blank = FindNextCharacter(line, static_cast<double>(f.start), " ");
        if (f.blank == 0) vb::Raise(vb::err::InvalidCall, "field");
        from = f.blank;
    }
    return f;
}

// A temperature level, counted only once every field of its line has been read.
void TemperatureLine(const std::string& line) {
    const FieldEnd f1 = Locate(line, 1);
    const FieldEnd f2 = Locate(line, 2);
    const double pressure = vb::CDbl(vb::Mid(line, f1.start, f1.blank - f1.start));
    // A line that ends at its temperature has no dew point: read as a field, the missing one
    // ended the sounding there.
    const long start3 = FindNextCharacter(line, static_cast<double>(f2.blank), "");
    if (start3 == 0) vb::Raise(vb::err::InvalidCall, "field");
    const long blank3 = FindNextCharacter(line, static_cast<double>(start3), " ");
    const std::string dew = blank3 == 0 ? std::string() : vb::Trim(vb::Mid(line, blank3 + 1));
    const double temperature = vb::CDbl(blank3 == 0 ? vb::Mid(line, f2.blank) : vb::Mid(line, f2.blank, blank3 - f2.blank + 1));
    const double read = dew.empty() ? -99 : vb::CDbl(dew);
    // -99 is the file's missing dew point; a depression of 100 degrees or more is no reading.
    const bool missing = read == -99 || vb::CInt(temperature - read) >= 100;
    const long p = Snd.PresLvl + 1;
    Snd.PRS.redimPreserve(p);
    Snd.TMP.redimPreserve(p);
    Snd.DPT.redimPreserve(p);
    Snd.PRS(p) = vb::CSng(pressure);
    Snd.TMP(p) = vb::CSng(temperature);
    Snd.DPT(p) = missing ? kMissingDewPoint : vb::CSng(read);
    Snd.PresLvl = static_cast<int16_t>(p);
}

// A wind level at the standard-atmosphere height of its pressure above the station (0 below it).
void WindLine(const std::string& line) {
    // A line of its pressure alone, or of its pressure and direction, gives no wind, and the
    // block goes on: read as fields, the missing one ended the sounding there.
    const long start1 = FindNextCharacter(line, 1.0, "");
    const long blank1 = start1 > 0 ? FindNextCharacter(line, static_cast<double>(start1), " ") : 0;
    const long start2 = blank1 > 0 ? FindNextCharacter(line, static_cast<double>(blank1), "") : 0;
    const long blank2 = start2 > 0 ? FindNextCharacter(line, static_cast<double>(start2), " ") : 0;
    if (start1 > 0 && (blank2 == 0 || vb::Trim(vb::Mid(line, blank2 + 1)).empty())) return;
    const FieldEnd f1 = Locate(line, 1);
    const FieldEnd f2 = Locate(line, 2);
    const double pressure = vb::CDbl(vb::Mid(line, f1.start, f1.blank - f1.start));
    const double direction = vb::CDbl(vb::Mid(line, f1.blank, f2.blank - f1.blank + 1));
    const double speed = vb::CDbl(vb::Mid(line, f2.blank + 1));
    double height = vb::CInt(GPM(vb::CSng(pressure), 0)) - Snd.ElevM;
    if (height < 0) height = 0;
    const int16_t dir = static_cast<int16_t>(frame::Direction360(vb::CInt(direction)));
    const long w = Snd.WindLvl + 1;
    Snd.HT.redimPreserve(w);
    Snd.HGT.redimPreserve(w);
    Snd.DIR.redimPreserve(w);
    Snd.SPD.redimPreserve(w);
    Snd.HT(w) = vb::CSng(pressure);
    Snd.HGT(w) = height;
    Snd.DIR(w) = dir;
    Snd.SPD(w) = vb::CSng(speed);
    Snd.WindLvl = static_cast<int16_t>(w);
    Snd.Europe = 1;
}

// "20yy-mm-dd hh:00:00" from the list line's "dd.mm.yy hh UTC".
void DateGroup() {
    const long p = vb::InStr(Snd.VELTINFO, "UTC");
    if (p < 16) return;
    const std::string& info = Snd.VELTINFO;
    const std::string group = "20" + vb::Mid(info, p - 6, 2) + "-" + vb::Mid(info, p - 9, 2) + "-" + vb::Mid(info, p - 12, 2) + vb::Mid(info, p - 4, 3) +
              ":00:00";
    Snd.SoundingDTG2 = frame::DTG2(group);
}

}  // namespace

void LoadTLP() {
    frame::Enter("LoadTLP");
    frame::SizeLevels(kFirstRoom, frame::PT | frame::Winds);
    Snd.HT.redim(kFirstRoom);
    std::string raw;
    try {
        const long header = Load.SoundingStartLines(Index.SoundingNum);
        Snd.VELTINFO = Index.SoundingList(Index.SoundingNum);
        // The station header of the listing line: the wind heights below stand above its
        // elevation (above sea level while it is unknown).
        long after = header;
        InfoTLP(Load.StoredLines(header), [&after] {
            return ++after <= Load.StoredLineCount ? Load.StoredLines(after) : std::string();
        }).apply();
        // The header line and the two lines after it head the decoded text.
        for (long n = header; n <= header + 2 && n <= Load.StoredLineCount; ++n) raw += Load.StoredLines(n) + "\r";
        raw += "\r";
        char mode = ' ';
        for (long n = header + 3; n <= Load.StoredLineCount; ++n) {
            const std::string& line = Load.StoredLines(n);
            raw += line + "\r";
            const std::string marker = vb::Left(line, 4);
            if (marker == "1111") {
                mode = 'T';
            } else if (marker == "2222") {
                mode = 'W';
            } else if (marker == "9999") {
                break;
            } else if (mode == 'T') {
                TemperatureLine(line);
            } else if (mode == 'W') {
                WindLine(line);
            }
        }
    } catch (const vb::RuntimeError&) {
        // A line that cannot be read ends the sounding: the levels before it stay, the line's
        // own level is not counted.
    }
    try {
        frame::WriteRetrieveJoined(raw);
    } catch (const vb::RuntimeError&) {
    }
    DateGroup();
    frame::TrimLevels(frame::PT | frame::Winds);
    Snd.HT.redimPreserve(Snd.WindLvl);
    Snd.CSVLevelSource = 2;
}

}  // namespace velt
