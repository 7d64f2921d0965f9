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

struct BomRecord {
    float pressure, temperature, dewPoint, speed;
    int16_t direction;
};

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
        r.pressure = in.readSingle();
        in.readDouble();  // geopotential height: not used
        r.temperature = in.readSingle();
        r.dewPoint = in.readSingle();
        r.direction = in.readInteger();
        r.speed = in.readSingle();
        in.readDouble();
        records.push_back(r);
    }
}

void StationFromList() {
    const auto s = FindStationNumbered(Snd.WMO_s);
    if (!s) return;
    Snd.StationID = s->id;
    Snd.ElevM = s->elevM;
    Snd.LatDM = s->lat;
    Snd.LatHem = s->latHem;
    Snd.LonDM = s->lon;
    Snd.LonHem = s->lonHem;
    ConvertCoord2();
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
    for (long k = 1; k <= n; ++k) {
        const BomRecord& r = records[static_cast<std::size_t>(k - 1)];
        Snd.PRS(k) = r.pressure;
        Snd.TMP(k) = r.temperature;
        Snd.DPT(k) = r.dewPoint;
        Snd.DIR(k) = r.direction;  // a direction of 0 stays 0: every wind sits on its level
        Snd.SPD(k) = r.speed;
        Snd.PWindPRS(k) = r.pressure;
        Snd.PWindDIR(k) = r.direction;
        Snd.PWindSPD(k) = r.speed;
    }
    Snd.PresLvl = static_cast<int16_t>(n);
    try {
        StationFromList();
        DateTimeText();
    } catch (const vb::RuntimeError&) {
        // An unreadable station list or time: the sounding stays without them.
    }
    Snd.PresLvlX = Snd.PresLvl;
    Snd.WindLvl = 0;
    Snd.WindLvlBase = 0;
    Snd.WindLvlSave = 0;
    Snd.ElevUnknown = 0;
    Load.FileFormat = "RAW";
    Snd.DataForm_s = "BOM";
    Snd.CSVLevelSource = 2;
}

}  // namespace velt
