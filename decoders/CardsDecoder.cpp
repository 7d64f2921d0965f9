#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/DewPoint.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/TextBlockCopy.h"
#include "sounding/CurrentSounding.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadState.h"
#include "sounding/MountainParameters.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// Text fields of the level records are compared with their missing markers as written; an
// empty field or one with a blank inside is missing too.
bool Blank(const std::string& field) { return field.empty() || field.find(' ') != std::string::npos; }

bool Cards6200Header(const std::string& line) {
    const std::string c = vb::Mid(line, 13, 1);
    return c == "N" || c == "S";
}

// A field read of a line: leading blanks dropped, up to a comma.
std::string FieldOf(const std::string& line) {
    std::string f = vb::LTrim(line);
    const std::size_t comma = f.find(',');
    if (comma != std::string::npos) f.resize(comma);
    return f;
}

// The chosen sounding of the file: its header record and the record lines after it (at most
// `most`), read line by line up to the next header.
struct CardsText {
    std::string header;
    std::vector<std::string> records;
};

CardsText ReadChosen(bool cards6300, long n) {
    if (n < 1 || n > Index.NumVelts) vb::Raise(vb::err::SubscriptOutOfRange, "CARDS sounding " + std::to_string(n));
    std::ifstream in(vb::ResolvePath(Paths.DriveFileName), std::ios::binary);
    if (!in) vb::Raise(vb::err::FileNotFound, Paths.DriveFileName);
    CardsText t;
    long count = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool header = cards6300 ? BeginsWith(line, "#") : Cards6200Header(line);
        if (header) {
            if (count == n) break;
            if (++count == n) t.header = line;
        } else if (count == n) {
            t.records.push_back(line);
        }
    }
    if (count < n) vb::Raise(vb::err::SubscriptOutOfRange, "CARDS sounding " + std::to_string(n));
    return t;
}

void SizeLists(long n) {
    n = std::max(1L, n);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.HT.redim(0);
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
    Snd.WindLvlBase = 0;
}

void TrimLists() {
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redimPreserve(Snd.PresLvlX);
}

// "DTG: yyyy-mm-dd hh:00:00" from an information line ending "yyyy/mm/dd  hhh".
void DateFromInfo() {
    const std::string& v = Snd.VELTINFO;
    if (!v.ends_with("h") || vb::Len(v) <= 15) return;
    const long s = vb::Len(v) - 14;
    Snd.SoundingDTG2 = "DTG: " + vb::Mid(v, s, 4) + "-" + vb::Mid(v, s + 5, 2) + "-" + vb::Mid(v, s + 8, 2) + " " +
                       vb::Mid(v, s + 12, 2) + ":00:00";
}

// The sounding's raw records to retrieve.dat, one per line, and its listing line to Header.Dat:
// the chosen one, or the file's only one (no choice was made for it).
void CopyRecords(const std::vector<std::string>& raw) {
    if (Index.NumVelts < 2)
        Index.SelectedHeader = Index.SoundingNum >= 1 && Index.SoundingNum <= Index.NumVelts
                                   ? Index.SoundingList(Index.SoundingNum)
                                   : Snd.VELTINFO;
    RetrieverX(raw);
}

// A combined level (a wind on the newest temperature level); one of the pressure before it
// steps back.
void AddCombined(float direction, float speed) {
    const long x = ++Snd.PresLvlX;
    Snd.PWindPRS(x) = Snd.PRS(Snd.PresLvl);
    Snd.PWindDIR(x) = direction;
    Snd.PWindSPD(x) = speed;
    if (x >= 2 && Snd.PWindPRS(x) == Snd.PWindPRS(x - 1)) --Snd.PresLvlX;
}

// ---- CARDS 6200 ---------------------------------------------------------------------------

// The header's station words: number, position, elevation (read where the first record's
// height follows a joined header), time; the record count.
long Cards6200Info(const std::string& a) {
    const CardsHeader h = CARDSinfo6200(a);
    h.apply();
    Snd.LatLonFormat = "dec";
    return h.levels;
}

void Cards6200Wind(const std::string& r, bool windOnly) {
    const std::string h = vb::Mid(r, 11, 6), d = vb::Mid(r, 24, 3), s = vb::Mid(r, 27, 3);
    if (h == "-99999" || h == "+99999" || Blank(h)) return;
    if (d == "999" || Blank(d) || s == "999" || Blank(s)) return;
    int16_t direction = vb::CInt(vb::CDbl(d));
    if (direction == 0) direction = 360;
    const float speed = static_cast<float>(vb::Round(vb::Val(s) / kKnotsToMetresPerSecond, 1));
    if (windOnly) {
        const long k = ++Snd.WindLvl;
        Snd.HGT(k) = vb::CDbl(h) - Snd.ElevM;
        Snd.DIR(k) = direction;
        Snd.SPD(k) = speed;
        if (Snd.HGT(k) == Snd.HGT(k - 1)) --Snd.WindLvl;
    } else {
        AddCombined(direction, speed);
    }
    Snd.WindLvlBase = Snd.WindLvl;
}

// A blank pressure, temperature or humidity is the field's missing marker: read as 0 it gave a
// level at 0 mb, 0 deg C or a dew point of a dry 0 %.
void Cards6200Record(const std::string& r) {
    if (vb::Mid(r, 6, 5) == "99999" || frame::BlankField(r, 6, 5)) {
        Cards6200Wind(r, true);
        return;
    }
    const std::string t = vb::Mid(r, 17, 4);
    if (t == "-999" || frame::BlankField(t)) return;  // dropped with its wind
    long k = ++Snd.PresLvl;
    Snd.TMP(k) = static_cast<float>(vb::Val(t) / 10);
    Snd.PRS(k) = static_cast<float>(vb::Round(vb::Val(vb::Mid(r, 6, 5)) / 10, 2));
    // A repeated pressure: this temperature gives way, the next level overwrites it.
    if (Snd.PRS(k) == Snd.PRS(k - 1)) k = --Snd.PresLvl;
    const std::string rh = vb::Mid(r, 21, 3);
    Snd.DPT(k) = rh == "999" || frame::BlankField(rh) ? kMissingDewPoint
                             : DewPointCalc(Snd.PRS(k), Snd.TMP(k), static_cast<float>(vb::Val(rh)), 0.0f, "RH");
    Cards6200Wind(r, false);
}

// ---- CARDS 6300 ---------------------------------------------------------------------------

constexpr long kHeaderWithLevels = 109;
constexpr long kLevelBlock = 56;

long Cards6300Info(const std::string& a) {
    const CardsHeader h = CARDSinfo6300(a);
    h.apply();
    Snd.LatLonFormat = "dec";
    return h.levels;
}

class Cards6300Levels {
public:
    void Record(const std::string& r) {
        // A blank pressure, temperature or depression is the field's missing marker: read as 0
        // it gave a level at 0 mb, 0 deg C or a saturated one.
        const double p = vb::Val(vb::Mid(r, 7, 6)) / 100;
        if (vb::Int(p) == 9999 || frame::BlankField(r, 7, 6)) {
            Wind(r, false);
            return;
        }
        const std::string t = vb::Mid(r, 20, 5);
        if (t == "+9999" || t == "-9999" || frame::BlankField(t)) return;  // dropped with its wind
        const long k = ++Snd.PresLvl;
        Snd.TMP(k) = static_cast<float>(vb::Val(t) / 10);
        const std::string dep = vb::Mid(r, 29, 3);
        Snd.DPT(k) = dep == "999" || frame::BlankField(dep) ? kMissingDewPoint : static_cast<float>(Snd.TMP(k) - vb::Val(dep) / 10);
        Snd.PRS(k) = static_cast<float>(vb::Round(p, 2));
        if (k >= 2 && Snd.PRS(k) == Snd.PRS(k - 1)) --Snd.PresLvl;
        Wind(r, true);
    }

private:
    void Wind(const std::string& r, bool withTemperature) {
        const std::string h = vb::Mid(r, 13, 7), d = vb::Mid(r, 32, 3), s = vb::Mid(r, 35, 4);
        if (h == "-999999" || h == "+999999" || Blank(h)) return;
        if (d == "999" || Blank(d) || s == "9999" || Blank(s)) return;
        int16_t direction = vb::CInt(vb::Val(d));
        if (direction == 0) direction = 360;
        const float speed = static_cast<float>(vb::Round(vb::Val(s) / 10 / kKnotsToMetresPerSecond, 1));
        if (!withTemperature) {
            const long k = ++Snd.WindLvl;
            double height = vb::Val(h) - Snd.ElevM;
            // A first wind below the station lifts every wind of the sounding to it.
            if (k == 1) offset_ = height < 0 ? -height : 0;
            Snd.HGT(k) = height + offset_;
            Snd.DIR(k) = direction;
            Snd.SPD(k) = speed;
            if (k >= 2 && Snd.HGT(k) == Snd.HGT(k - 1)) --Snd.WindLvl;
        } else {
            AddCombined(direction, speed);
        }
        Snd.WindLvlBase = Snd.WindLvl;
    }

    double offset_ = 0;
};

}  // namespace

void LoadCards6200() {
    WHATSUB("LoadCards6200");
    if (Index.SoundingNum == 0) Index.SoundingNum = 1;
    const CardsText text = ReadChosen(false, Index.SoundingNum);
    // Several soundings: the listing hands the sounding over as one text, header and records
    // joined; one sounding: the header alone, the records read from the file.
    std::string a = text.header;
    if (Index.NumVelts > 1)
        for (const auto& r : text.records) a += r;
    const bool joined = vb::Len(a) > 68;
    // The elevation is the first record's height, which follows the header in a joined text: a
    // header alone is read with its first record behind it, so that the sounding has the same
    // elevation however many soundings its file holds.
    const long count =
        Cards6200Info(joined || text.records.empty() ? a : a + FieldOf(text.records.front()));
    // The record count is the file's word: the lists take no more room than the records the
    // text holds (a damaged count such as "9e9" would ask for gigabytes).
    const long held = joined ? (vb::Len(a) - 32 + 35) / 36 : static_cast<long>(text.records.size());
    SizeLists(std::min(count, held));
    std::vector<std::string> raw{a};
    try {
        if (joined) {
            for (long k = 0; k < count; ++k) {
                const std::string piece = vb::Mid(a, 33 + 36 * k, 36);
                if (piece.empty()) break;
                Cards6200Record(piece);
            }
        } else {
            for (long k = 0; k < count && k < static_cast<long>(text.records.size()); ++k) {
                const std::string record = FieldOf(text.records[static_cast<std::size_t>(k)]);
                if (record.empty()) break;
                raw.push_back(record);
                Cards6200Record(record);
            }
        }
    } catch (const vb::RuntimeError&) {
        // The decoding ends quietly with the levels read so far.
        return;
    }
    Load.FileFormat = "OTHER";
    Snd.DataForm_s = "CARDS 6200";
    Snd.CSVLevelSource = 2;
    TrimLists();
    DateFromInfo();
    CopyRecords(raw);
}

void LoadCards6300() {
    WHATSUB("LoadCards6300");
    if (Index.SoundingNum == 0) Index.SoundingNum = 1;
    const CardsText text = ReadChosen(true, Index.SoundingNum);
    const std::string& a = text.header;
    const long count = Cards6300Info(a);
    const bool carried = vb::Len(a) >= kHeaderWithLevels;
    // As for CARDS 6200: no more room than the level records the text holds.
    const long held = carried ? (vb::Len(a) - kHeaderWithLevels + kLevelBlock) / kLevelBlock
                              : static_cast<long>(text.records.size());
    SizeLists(std::min(count, held));
    std::vector<std::string> raw{a};
    Cards6300Levels levels;
    if (!carried) {
        for (long k = 0; k < count && k < static_cast<long>(text.records.size()); ++k) {
            const std::string record = FieldOf(text.records[static_cast<std::size_t>(k)]);
            if (record.empty()) break;
            raw.push_back(record);
            try {
                levels.Record(record);
            } catch (const vb::RuntimeError&) {
                break;  // the levels read so far stay
            }
        }
    } else {
        for (long j = 0; j < count; ++j) {
            const std::string block = vb::Mid(a, kHeaderWithLevels + kLevelBlock * j, kLevelBlock);
            if (block.empty()) break;
            levels.Record(block);
        }
    }
    Load.FileFormat = "OTHER";
    Snd.DataForm_s = "CARDS 6300";
    Snd.CSVLevelSource = 2;
    TrimLists();
    DateFromInfo();
    Snd.WMO_s = vb::Left(Snd.VELTINFO, 5);
    Mountain();
    CopyRecords(raw);
}

}  // namespace velt
