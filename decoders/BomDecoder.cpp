#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/NationalDecoders.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/MountainParameters.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The header keys are looked for in the file's first lines.
constexpr long kHeaderLines = 25;

struct BomHeader {
    std::string time, name;
    bool hasTime = false, hasName = false;
    long declared = 0;   // the "levels" key
    long tableLine = 0;  // the "Pres,Geop" line; the records start after it
};

// The value between the quotes of a key="value" line.
std::string Quoted(const std::string& line) {
    const long eq = vb::InStr(line, "=");
    return vb::Mid(line, eq + 2, std::max(0L, vb::Len(line) - eq - 2));
}

const std::string& HeadLine(long n) {
    static const std::string none;
    const auto& head = Load.TextArray;
    if (!head.allocated() || n < head.lbound() || n > head.ubound()) return none;
    return head(n);
}

// Lines 1 to 25 of the file's head; a later line with the same key wins. A fault leaves what
// was read so far.
BomHeader ScanHeader() {
    BomHeader h;
    for (long n = 1; n <= kHeaderLines; ++n) {
        const std::string& line = HeadLine(n);
        if (BeginsWith(line, "aifst")) {
            h.time = Quoted(line);
            h.hasTime = true;
        }
        if (BeginsWith(line, "stationname")) {
            h.name = Quoted(line);
            h.hasName = true;
        }
        if (BeginsWith(line, "stationnumber")) Snd.WMO_s = vb::Mid(line, vb::InStr(line, "=") + 1);
        if (BeginsWith(line, "levels")) h.declared = vb::CLng(vb::Val(vb::Mid(line, vb::InStr(line, "=") + 1)));
        if (BeginsWith(line, "Pres,Geop")) h.tableLine = n;
    }
    return h;
}

// A record's values; NaN where its field is empty.
struct BomRecord {
    double pressure, height, temperature, dewPoint, direction, speed;
};

bool Given(double v) { return !std::isnan(v); }

// The next field of the table: an empty one is no value (read as 0 it was a 0 deg C level, a
// saturated dew point, a calm); any other text is read strictly.
double Field(vb::ItemReader& in) {
    const std::string text = vb::Trim(in.readString());
    return text.empty() ? std::nan("") : vb::CDbl(text);
}

// The declared number of seven-field records after the table line, read across line ends. The
// records are kept as they arrive, so a damaged count asks for no room that the file does not
// fill; the reading stops at the first record that cannot be read.
void ReadTable(const BomHeader& h, std::vector<BomRecord>& records) {
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveFileName));
    for (long n = 1; n <= h.tableLine; ++n) in.lineInput();
    constexpr long kMostLevels = std::numeric_limits<int16_t>::max();
    for (long k = 1; k <= h.declared; ++k) {
        if (k > kMostLevels) vb::Raise(vb::err::Overflow, "BOM level count");
        BomRecord r{};
        r.pressure = Field(in);
        r.height = Field(in);
        r.temperature = Field(in);
        r.dewPoint = Field(in);
        r.direction = Field(in);
        if (Given(r.direction)) r.direction = vb::CInt(r.direction);  // a 16-bit whole number: beyond it the reading stops
        r.speed = Field(in);
        in.readDouble();
        records.push_back(r);
    }
}

bool StationFromList() {
    const auto s = FindStationNumbered(Snd.WMO_s);
    if (!s) return false;
    Snd.StationID = s->id;
    Snd.ElevM = s->elevM;
    Snd.LatDM = s->lat;
    Snd.LatHem = s->latHem;
    Snd.LonDM = s->lon;
    Snd.LonHem = s->lonHem;
    ConvertCoord2();
    return true;
}

void DateTimeText() {
    const std::string& v = Snd.VELTINFO;
    if (FindNextCharacter(v, 1, "-") == 0 || vb::Len(v) <= 18) return;
    const std::string g = vb::Right(v, 12);
    Snd.SoundingDTG2 = "DTG: " + vb::Mid(g, 1, 4) + "-" + vb::Mid(g, 5, 2) + "-" + vb::Mid(g, 7, 2) + " " +
                       vb::Mid(g, 9, 2) + ":" + vb::Mid(g, 11, 2) + ":00";
}

}  // namespace

void LoadBOM() {
    WHATSUB("LoadBOM");
    Load.FileFormat = "RAW";
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
    std::vector<BomRecord> records;
    try {
        const BomHeader h = ScanHeader();
        // Without the name or the time the information line stays empty.
        Snd.VELTINFO = h.hasName && h.hasTime ? h.name + " - " + h.time : std::string();
        Mountain();
        ReadTable(h, records);
    } catch (const vb::RuntimeError&) {
        // The records read before the fault are the sounding.
    }
    const long n = static_cast<long>(records.size());
    if (n == 0) return;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(n);
    Snd.DIR.redim(n);
    Snd.HGT.redim(0);
    Snd.HT.redim(0);
    // A record without its pressure or temperature gives no level, one without its direction or
    // speed no wind; a wind stands on its record's level. A direction of 0 is north with its
    // speed, and with a speed of 0 a calm (kept as 0 it was no wind at all).
    long levels = 0, winds = 0;
    const BomRecord* lowest = nullptr;  // the record of the highest pressure that gives its height
    for (const BomRecord& r : records) {
        if (Given(r.pressure) && Given(r.height) && (!lowest || r.pressure > lowest->pressure)) lowest = &r;
        if (Given(r.pressure) && Given(r.temperature)) {
            const long k = ++levels;
            Snd.PRS(k) = static_cast<float>(r.pressure);
            Snd.TMP(k) = static_cast<float>(r.temperature);
            Snd.DPT(k) = Given(r.dewPoint) ? static_cast<float>(r.dewPoint) : kMissingDewPoint;
        } else {
            continue;
        }
        if (Given(r.direction) && Given(r.speed)) {
            const long w = ++winds;
            const int16_t dir = static_cast<int16_t>(r.direction == 0 ? 360 : r.direction);
            Snd.DIR(w) = dir;
            Snd.SPD(w) = static_cast<float>(r.speed);
            Snd.PWindPRS(w) = static_cast<float>(r.pressure);
            Snd.PWindDIR(w) = dir;
            Snd.PWindSPD(w) = static_cast<float>(r.speed);
        }
    }
    Snd.PresLvl = static_cast<int16_t>(levels);
    if (levels == 0) return;
    try {
        // A station the list does not know stands at the height of the sounding's lowest line.
        if (!StationFromList() && lowest) Snd.ElevM = static_cast<float>(lowest->height);
        DateTimeText();
    } catch (const vb::RuntimeError&) {
        // An unreadable station list or time: the sounding stays without them.
    }
    Snd.PresLvlX = static_cast<int16_t>(winds);
    Snd.WindLvl = 0;
    Snd.WindLvlBase = 0;
    Snd.WindLvlSave = 0;
    Snd.ElevUnknown = 0;
    Load.FileFormat = "RAW";
    Snd.DataForm_s = "BOM";
    Snd.CSVLevelSource = 2;
}

}  // namespace velt
