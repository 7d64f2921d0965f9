#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderListings.h"
#include "decoders/LevelCount.h"
#include "decoders/NationalDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"
#include "sounding/MountainParameters.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The markers of a missing temperature, dew point or direction in a pressure record.
bool Missing(double v) { return v == -9999 || v == -999; }

// Field k of a record: the text before the first "#" is field 1, then the texts between "#".
// A field the record does not have is empty.
std::string Field(const std::string& record, int k) {
    std::size_t from = 0;
    for (int i = 1; i < k; ++i) {
        const std::size_t hash = record.find('#', from);
        if (hash == std::string::npos) return {};
        from = hash + 1;
    }
    const std::size_t to = record.find('#', from);
    return record.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Read leniently: the leading number of the field, 0 for none.
double Number(const std::string& record, int k) { return vb::Val(Field(record, k)); }

// An empty field gives no value (read as 0 it was a 0 deg C temperature, a saturated dew
// point, a calm); a missing mark neither.
bool Given(const std::string& record, int k) {
    const std::string f = vb::Trim(Field(record, k));
    return !f.empty() && !Missing(vb::Val(f));
}

// A direction of 0 with a speed is a north wind, with none a calm: both are stored as 360.
int16_t Direction(double degrees) {
    const int16_t d = vb::CInt(degrees);
    return d == 0 ? int16_t{360} : d;
}

// Metres per second as knots with one decimal, as the "##0.0" mask writes them.
float Knots(double metresPerSecond) {
    return static_cast<float>(vb::Val(vb::Format(metresPerSecond / kKnotsToMetresPerSecond, "##0.0")));
}

long HashCount(const std::string& record) {
    long n = 0;
    for (char c : record) n += c == '#';
    return n;
}

// The record the listing chose and where the file goes on after it: with one station the first
// line whose sixth character is "#", with several the first record of the chosen station.
struct Chosen {
    std::string record;
    std::size_t next = 0;  // index of the line after it
};

Chosen FindChosen(const std::vector<std::string>& lines) {
    std::string station;
    if (Index.NumVelts > 1 && Index.SoundingNum >= 1 && Index.SoundingNum <= Index.NumVelts)
        station = vb::Left(Index.SoundingList(Index.SoundingNum), 5);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool hit = station.empty() ? vb::Mid(lines[i], 6, 1) == "#" : vb::Left(lines[i], 5) == station;
        if (hit) return {lines[i], i + 1};
    }
    // Nothing of the station in the file (it changed since it was listed): no record to decode.
    vb::Raise(vb::err::InputPastEnd, "no record of the chosen station");
}

// The station's distinct records in file order, the chosen one first. One keyed set makes the
// test for a record seen before cheap in a file of many stations and thousands of records.
std::vector<std::string> Gather(const std::vector<std::string>& lines, const Chosen& chosen) {
    std::vector<std::string> kept{chosen.record};
    std::unordered_set<std::string> seen{chosen.record};
    const std::string station = vb::Left(Snd.WMO_s, 5);
    for (std::size_t i = chosen.next; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.compare(0, 5, station) != 0) continue;  // its first five characters
        if (seen.insert(line).second) kept.push_back(line);
    }
    return kept;
}

void SizeLists(long n) {
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.HT.redim(n);
    Snd.DIR.redim(n);
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
}

void WindLevel(const std::string& record) {
    if (!Given(record, 3) || !Given(record, 4) || !Given(record, 5)) return;
    const long k = AddLevel(Snd.WindLvl);
    Snd.HGT(k) = Number(record, 3);
    Snd.DIR(k) = Direction(Number(record, 4));
    Snd.SPD(k) = Knots(Number(record, 5));
    Snd.HT(k) = 0;
}

void PressureLevel(const std::string& record) {
    if (!Given(record, 3)) return;
    const long p = AddLevel(Snd.PresLvl);
    Snd.PRS(p) = static_cast<float>(Number(record, 3) / 10);
    const bool noTemperature = !Given(record, 4);
    const double t = noTemperature ? 9999 : Number(record, 4);
    Snd.TMP(p) = static_cast<float>(t / 10);
    const double d = noTemperature || !Given(record, 5) ? 9999 : Number(record, 5);
    Snd.DPT(p) = static_cast<float>(d / 10);
    if (Given(record, 6) && Given(record, 7)) {
        const long k = AddLevel(Snd.WindLvl);
        if (!noTemperature) AddLevel(Snd.PresLvlX);
        Snd.DIR(k) = Direction(Number(record, 6));
        Snd.SPD(k) = Knots(Number(record, 7));
        // Above the station when its elevation is known; an unlisted station's -999 is a
        // marker, not a height to subtract. The standard atmosphere only orders the wind: the
        // analysis places it at its pressure level's own height (HT). A surface pressure above
        // the standard one of the station is no wind below the ground: such a wind is at 0.
        const double standard = GPM(Snd.PRS(p), 0.0f);
        Snd.HGT(k) = Snd.ElevUnknown == 1 ? standard : std::max(0.0, standard - Snd.ElevM);
        Snd.HT(k) = Snd.PRS(p);
        const long x = Snd.PresLvlX;
        Snd.PWindPRS(x) = Snd.PRS(p);
        Snd.PWindDIR(x) = Snd.DIR(k);
        Snd.PWindSPD(x) = Snd.SPD(k);
    }
    if (noTemperature) --Snd.PresLvl;
}

// Where two neighbouring levels share a height (or a pressure), the lower-placed one goes.
void DropRepeatedHeights() {
    for (long i = 2; i <= Snd.WindLvl;) {
        if (Snd.HGT(i) != Snd.HGT(i - 1)) {
            ++i;
            continue;
        }
        for (long k = i - 1; k < Snd.WindLvl; ++k) {
            Snd.HGT(k) = Snd.HGT(k + 1);
            Snd.DIR(k) = Snd.DIR(k + 1);
            Snd.SPD(k) = Snd.SPD(k + 1);
            Snd.HT(k) = Snd.HT(k + 1);
        }
        --Snd.WindLvl;
    }
}

void DropRepeatedPressures() {
    for (long i = 2; i <= Snd.PresLvl;) {
        if (Snd.PRS(i) != Snd.PRS(i - 1)) {
            ++i;
            continue;
        }
        for (long k = i - 1; k < Snd.PresLvl; ++k) {
            Snd.PRS(k) = Snd.PRS(k + 1);
            Snd.TMP(k) = Snd.TMP(k + 1);
            Snd.DPT(k) = Snd.DPT(k + 1);
        }
        --Snd.PresLvl;
    }
}

void Cut() {
    Snd.PresLvlX = Snd.WindLvl;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(Snd.PresLvl);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD, &Snd.SPD}) a->redimPreserve(Snd.WindLvl);
    Snd.HT.redimPreserve(Snd.WindLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
}

// "DTG: yyyy-mm-dd hh:nn:00" from the date-time group that ends the information line.
void DateTimeText() {
    const std::string& v = Snd.VELTINFO;
    if (FindNextCharacter(v, 1, "-") == 0 || vb::Len(v) <= 18) return;
    const std::string g = vb::Right(v, 12);
    Snd.SoundingDTG2 = "DTG: " + vb::Mid(g, 1, 4) + "-" + vb::Mid(g, 5, 2) + "-" + vb::Mid(g, 7, 2) + " " +
                       vb::Mid(g, 9, 2) + ":" + vb::Mid(g, 11, 2) + ":00";
}

}  // namespace

void LoadKMA() {
    WHATSUB("LoadKMA");
    try {
        const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
        const Chosen chosen = FindChosen(lines);
        KMAinfo(chosen.record).apply();
        Snd.WMO_s = vb::Left(Snd.VELTINFO, 5);
        Mountain();
        const std::vector<std::string> records = Gather(lines, chosen);
        vb::ItemWriter retrieve;
        for (const std::string& r : records) retrieve.printLine(r);
        retrieve.save(Paths.DriveUser + std::string(kRetrieveFileName));

        SizeLists(static_cast<long>(records.size()));
        for (const std::string& r : records) {
            const long hashes = HashCount(r);
            if (hashes == 5) WindLevel(r);
            else if (hashes == 7) PressureLevel(r);
        }
        // Each wind's pressure goes with it: the analysis places the winds of pressure levels
        // by it, and left in the file's order it gave a wind level by height the pressure of
        // another record.
        SortData("yes");
        DropRepeatedHeights();
        DropRepeatedPressures();
        Cut();
        Snd.WindLvlBase = Snd.WindLvl;
        DateTimeText();
    } catch (const vb::RuntimeError&) {
        // Ends quietly with what was decoded so far.
    }
    Snd.CSVLevelSource = 2;
}

}  // namespace velt
