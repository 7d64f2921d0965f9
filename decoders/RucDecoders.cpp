// The RUC and MAPS model soundings. A grid-point sounding is six header lines (title, valid
// date, indices, position "lat lon elev" in fixed columns, the line count, the wind unit) and
// then data lines of fixed columns: type, pressure (tenths of hPa), height (m), temperature and
// dew point (tenths of deg C), direction, speed (knots, or tenths of m/s); 99999 is missing.
#include "decoders/RucDecoders.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderContract.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kMissing = 99999;
constexpr long kCapacity = 300;
// Knots per metre per second, as these model files are converted.
constexpr double kKnotsPerMS = 1.943846;

long GridHeader(long firstLine, bool ruc) {
    if (firstLine < 1 || firstLine + 5 > Load.StoredLineCount) vb::Raise(vb::err::SubscriptOutOfRange, "sounding header");
    if (!Load.TextArray.allocated() || Load.TextArray.ubound() < 6) Load.TextArray.redim(1, 6);
    for (long k = 1; k <= 6; ++k) Load.TextArray(k) = vb::Trim(Load.StoredLines(firstLine + k - 1));
    Load.c_s = ruc ? RUCinfo(Load.TextArray(1), Load.TextArray(2)) : MAPSinfo(Load.TextArray(1), Load.TextArray(2));
    return static_cast<long>(vb::RoundEven(vb::Val(vb::Mid(Load.TextArray(5), 25, 5)) - 4));
}

// A field of a data or header line read strictly: an empty or other text is error 13.
double Number(const std::string& line, long from, long count) { return vb::CDbl(vb::Trim(vb::Mid(line, from, count))); }

// The data lines after the header: whole lines of the buffer (RUC), or one list-input field
// each (MAPS: up to a comma, leading blanks skipped). Reading past the buffer is error 62.
class DataSource {
public:
    DataSource(long firstDataLine, bool fields) : fields_(fields), next_(firstDataLine) {
        if (!fields) return;
        std::string text;
        for (long i = firstDataLine; i <= Load.StoredLineCount; ++i) {
            text += Load.StoredLines(i);
            text += "\r\n";
        }
        items_ = vb::ItemReader(std::move(text));
    }
    std::string read() {
        if (fields_) return items_.readString();
        if (next_ > Load.StoredLineCount) vb::Raise(vb::err::InputPastEnd, "grid-point sounding");
        return Load.StoredLines(next_++);
    }

private:
    bool fields_;
    long next_;
    vb::ItemReader items_;
};

// The valid date of the information line "... 12Z,  30 JUN 2023": hour before "Z,", the day
// after it (left in MSG), month name, year; a line ending "Minutes" gives the minutes too.
void ValidDate() {
    const std::string& info = Snd.VELTINFO;
    if (!Contains(info, "Z,") || vb::Len(info) <= 16) return;
    const std::string s = vb::Right(info, 35);
    const long z = vb::InStr(s, "Z,");
    if (z < 3) vb::Raise(vb::err::InvalidCall, "valid date");
    const std::string hour = vb::Mid(s, z - 2, 2);
    // The listing line writes the day after two blanks; it runs to the next blank.
    const long dayStart = FindNextCharacter(s, z + 2, "");
    const long b = dayStart > 0 ? FindNextCharacter(s, dayStart, " ") : 0;
    if (b == 0) vb::Raise(vb::err::InvalidCall, "valid date");
    const std::string day = vb::Format(vb::Val(vb::Trim(frame::Span(s, z + 2, b - z - 2))), "00");
    Words.MSG = day;
    int16_t month = 0;
    MonthTable_s(month, vb::Mid(s, b + 1, 3));
    std::string date = vb::Mid(s, b + 5, 4) + "-" + vb::Format(month, "00") + "-" + day + " " + hour + ":00:00";
    if (s.ends_with("Minutes")) {
        const long m = vb::InStr(s, "Minutes");
        date.replace(14, 2, vb::Format(vb::Val(frame::Span(s, std::max(1L, m - 3), 2)), "00"));
    }
    Snd.SoundingDTG2 = frame::DTG2(date);
}

void ReadGridPoint(bool ruc) {
    frame::Enter(ruc ? "LoadRUC" : "LoadMAPS");
    Snd.WindUnitMS = 0;
    const long n = Index.SoundingNum;
    if (!Load.SoundingStartLines.allocated() || n < 1 || n > Load.SoundingStartLines.ubound())
        vb::Raise(vb::err::SubscriptOutOfRange, "sounding " + std::to_string(n));
    const long first = Load.SoundingStartLines(n);
    const long dataLines = ruc ? RUCmaker(first) : MAPSmaker(first);
    const std::string& l4 = Load.TextArray(4);
    double elev = Number(l4, 32, 5);
    if (vb::Mid(Load.TextArray(6), 42, 2) == "ms") Snd.WindUnitMS = 1;
    // Wind-only heights stand above the header's elevation, or above 0 while it is missing and
    // no surface line gave one.
    double base = elev == kMissing ? 0 : elev;
    frame::SizeLevels(kCapacity, frame::PT | frame::Winds);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(kCapacity);
    Snd.PresLvlX = 0;
    std::string decoded;
    DataSource in(first + 6, !ruc);
    double previous = 0;
    for (long i = 1; i <= dataLines; ++i) {
        const std::string line = vb::Trim(in.read());
        decoded += line;
        decoded += '\r';
        const std::string type = vb::Left(line, 1);
        const double p = vb::Val(vb::Mid(line, 2, 7));
        if (p == previous) continue;
        bool stored = false, dropped = false;
        if (type != "6" && type != "8") {
            // A blank temperature or dew point is as missing as 99999 (read as 0 it was 0 deg C).
            const double t = frame::LenientOr(line, 18, 5, kMissing);
            if (t != kMissing && Snd.PresLvl < kCapacity) {
                const double d = frame::LenientOr(line, 25, 5, kMissing);
                const int16_t k = AddLevel(Snd.PresLvl);
                Snd.TMP(k) = static_cast<float>(t / 10);
                Snd.DPT(k) = d == kMissing ? kMissingDewPoint : static_cast<float>(frame::CapDewPoint(d / 10, Snd.TMP(k)));
                Snd.PRS(k) = static_cast<float>(p / 10);
                if (Snd.PRS(k) > 1100) {
                    --Snd.PresLvl;
                    dropped = true;
                } else {
                    stored = true;
                }
            }
        }
        if (!dropped) {
            // A blank direction or speed is as missing as 99999 (read strictly it refused the file).
            const auto strictOr = [&](long from) { return frame::BlankField(line, from, 5) ? kMissing : vb::RoundEven(Number(line, from, 5)); };
            double dir = strictOr(32), speed = strictOr(39);
            // A wind-only line without its height has no place (read as 0 it stood under the ground).
            if (!stored && frame::BlankField(line, 10, 6)) dir = kMissing;
            if (dir != kMissing && speed != kMissing) {
                if (Snd.WindUnitMS == 1) speed = vb::RoundEven(speed * kKnotsPerMS / 10);
                dir = frame::Direction360(dir);
                if (stored) {
                    const int16_t x = AddLevel(Snd.PresLvlX);
                    Snd.PWindPRS(x) = Snd.PRS(Snd.PresLvl);
                    Snd.PWindDIR(x) = static_cast<float>(dir);
                    Snd.PWindSPD(x) = static_cast<float>(speed);
                } else if (Snd.WindLvl < kCapacity) {
                    const int16_t w = AddLevel(Snd.WindLvl);
                    Snd.DIR(w) = static_cast<int16_t>(dir);
                    Snd.SPD(w) = static_cast<float>(speed);
                    const double h = vb::Val(vb::Mid(line, 10, 6));
                    if (type == "9") elev = base = h;
                    Snd.HGT(w) = h - base;
                }
                Snd.WindLvlBase = Snd.WindLvl;
            }
        }
        previous = p;
    }
    Snd.VELTINFO = Load.c_s;
    const double lat = vb::Val(vb::Mid(l4, 16, 7)), lon = vb::Val(vb::Mid(l4, 24, 6));
    Snd.LatHem = lat > 0 && vb::Mid(l4, 23, 1) != "S" ? "N" : "S";
    Snd.LatDM = std::abs(lat);
    Snd.LonHem = lon > 0 && vb::Mid(l4, 29, 1) != "E" ? "W" : "E";
    Snd.LonDM = std::abs(lon);
    Load.FileFormat = "OTHER";
    Snd.DataForm_s = ruc ? "RUC" : "MAPS";
    Snd.CSVLevelSource = 2;
    if (ruc) ValidDate();
    frame::TrimLevels(frame::PT | frame::Winds);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redimPreserve(Snd.PresLvlX);
    std::string text;
    for (long k = 1; k <= 6; ++k) text += Load.TextArray(k) + "\r";
    frame::WriteRetrieveJoined(text + decoded);
    if (!ruc) ValidDate();
    Snd.ElevUnknown = elev == kMissing ? 1 : 0;
    Snd.ElevM = static_cast<float>(elev == kMissing ? 0 : elev);
}

}  // namespace

long MAPSmaker(long firstLine) { return GridHeader(firstLine, false); }
long RUCmaker(long firstLine) { return GridHeader(firstLine, true); }

void LoadRUC() {
    // A fault ends the decoder quietly: the levels read so far stay counted.
    try {
        ReadGridPoint(true);
    } catch (const vb::RuntimeError&) {
    }
}

void LoadMAPS() { ReadGridPoint(false); }

void LoadMAPsRUC() {
    WHATSUB("LoadMAPsRUC");
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.Europe = 0;
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    long first = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Contains(lines[i], "Pressure_Alt")) first = static_cast<long>(i) + 1;
    first += 3;
    frame::SizeLevels(static_cast<long>(lines.size()), frame::PT | frame::Winds);
    Snd.VELTINFO = "VELT Sounding";
    Snd.LatHem.clear();
    Snd.LonHem.clear();
    Snd.LatDM = 0;
    Snd.LonDM = 0;
    double base = 0;
    bool based = false;     // the station and the height base are set
    bool surface = true;    // the line read is the table's first
    bool lastWind = false;  // the last line of a new pressure gave a wind
    for (long k = first; k <= static_cast<long>(lines.size()); ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        if (vb::Trim(line).empty()) continue;
        const double p = vb::Val(vb::Mid(line, 7, 7));
        if (p == 0) break;
        // A blank field is no value: a line without its temperature gives only its wind, one
        // without its altitude, direction or speed only its temperature level (read as 0 they
        // were 0 deg C, a wind at the station or a calm). A blank dew point is missing.
        const bool temperature = !frame::BlankField(line, 30, 6);
        const bool wind = !frame::BlankField(line, 1, 6) && !frame::BlankField(line, 17, 3) && !frame::BlankField(line, 20, 4);
        int16_t t = Snd.PresLvl, w = Snd.WindLvl;
        // A repeated pressure replaces the level before in both sets: the wind only where the
        // line before gave one.
        const bool repeated = t > 0 && p == Snd.PRS(t);
        if (temperature && !repeated) AddLevel(t);
        if (wind && !(repeated && lastWind)) AddLevel(w);
        if (!repeated) lastWind = wind;
        if (temperature) {
            Snd.PRS(t) = static_cast<float>(p);
            Snd.TMP(t) = static_cast<float>(vb::Val(vb::Mid(line, 30, 6)));
            const std::string dew = vb::Mid(line, 36, 6);
            Snd.DPT(t) = Contains(dew, "*") || frame::BlankField(dew) ? kMissingDewPoint
                                                                     : static_cast<float>(frame::CapDewPoint(vb::Val(dew), Snd.TMP(t)));
        }
        // The first line is the surface: the station and the height base stand at its altitude
        // whatever its wind (at the first wind's where it gives none).
        if (!based && (surface || wind) && !frame::BlankField(line, 1, 6)) {
            based = true;
            base = vb::RoundEven(frame::FeetToMetres(vb::Val(vb::Mid(line, 1, 6))));
            Snd.ElevM = static_cast<float>(base);
        }
        surface = false;
        if (wind) {
            const double z = vb::RoundEven(frame::FeetToMetres(vb::Val(vb::Mid(line, 1, 6))));
            Snd.HGT(w) = z - base;
            Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(vb::Val(vb::Mid(line, 17, 3)))));
            Snd.SPD(w) = static_cast<float>(vb::Val(vb::Mid(line, 20, 4)));
        }
        Snd.PresLvl = t;
        Snd.WindLvl = w;
        if (Snd.PresLvl > 3000) break;
    }
    if (Snd.PresLvl == 0) return;
    frame::TrimLevels(frame::PT | frame::Winds);
    Snd.ElevUnknown = 0;
    Snd.CSVLevelSource = 2;
}

void InstallRucDecoders() {
    // One reader for both grid-point kinds (the load road's word is "MAPS" for RUC too): each
    // sounding of a RUC file, the first or one stepped to, is read as RUC.
    RegisterReader("MAPS", [] {
        if (Snd.DataForm_s == "RUC") LoadRUC();
        else LoadMAPS();
    });
    RegisterDecoder("LoadMAPsRUC", [](const DecoderCall&) { LoadMAPsRUC(); });
}

}  // namespace velt
