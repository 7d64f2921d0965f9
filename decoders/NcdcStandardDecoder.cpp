// The NCDC upper-air standard text: two header lines, then one fixed-column record per level,
// each carrying the station, its position and elevation and the date-time besides the level.

#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/ServiceDecoders.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kLevelRoom = 500;
constexpr double kMissingDepression = 99.9;

// A field of the record; columns beyond the end of the line read as blank, and text that is
// not a number as 0.
double Value(const std::string& record, long from, long to) { return vb::Val(vb::Mid(record, from, to - from + 1)); }
bool Blank(const std::string& record, long from, long to) { return frame::BlankField(record, from, to - from + 1); }

// The header pair of a sounding: "   WMO     LAT" above "NUMBER     DEG".
bool HeaderPair(const std::vector<std::string>& lines, std::size_t i) {
    return i + 1 < lines.size() && Contains(lines[i], "   WMO     LAT") && Contains(lines[i + 1], "NUMBER     DEG");
}

// The station header from the sounding's first record: the station from the list by its
// number (else the record's first 45 characters, and no number), the position and elevation
// of the record, the information line with the record's date-time.
void StationFromRecord(const std::string& a) {
    INFO_NCDCstandard(a).apply();
    Snd.ElevM = static_cast<float>(Value(a, 24, 29));
    Snd.LatDM = Value(a, 9, 13);
    Snd.LatHem = vb::Mid(a, 14, 1);
    Snd.LonDM = Value(a, 17, 22);
    Snd.LonHem = vb::Mid(a, 23, 1);
}

}  // namespace

void LoadNCDCstandard() {
    WHATSUB("LoadNCDCstandard");
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
    Snd.ElevUnknown = 0;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(kLevelRoom);
    Snd.HGT.redim(kLevelRoom);
    Snd.DIR.redim(kLevelRoom);
    Snd.HT.redim(0);

    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    // One sounding (or no count at all): the whole file from its first line. A sounding of a
    // listed file: from the first record after its header pair, the counter past the pair.
    std::size_t at = 0;
    long counter = 0;
    std::string text;
    if (Index.NumVelts > 1) {
        const long wanted = Index.SoundingNum < 1 ? 1 : Index.SoundingNum;
        long found = 0;
        at = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!HeaderPair(lines, i) || ++found < wanted) continue;
            at = i + 2;
            break;
        }
        counter = 2;
        text = "\r";
    }

    for (; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        if (counter > 1 && Contains(line, "WMO")) break;
        text += line + "\r";
        ++counter;
        if (counter == 3) StationFromRecord(line);
        if (counter < 3) continue;
        // A blank field is no value: no temperature level without a temperature, a missing dew
        // point without a depression, no wind without its direction, speed or height.
        const double p = Value(line, 56, 61);
        if (p >= 1 && p < 9999 && !Blank(line, 74, 78)) {
            if (Snd.PresLvl >= kLevelRoom) vb::Raise(vb::err::SubscriptOutOfRange, "NCDC temperature levels");
            const long k = ++Snd.PresLvl;
            Snd.PRS(k) = static_cast<float>(p);
            Snd.TMP(k) = static_cast<float>(Value(line, 74, 78));
            const double depression = Blank(line, 88, 91) ? kMissingDepression : Value(line, 88, 91);
            Snd.DPT(k) = depression == kMissingDepression ? kMissingDewPoint : static_cast<float>(Snd.TMP(k) - depression);
        }
        const bool noWind = Blank(line, 101, 103) || Blank(line, 94, 98) || Blank(line, 65, 70);
        double direction = noWind ? 999 : Value(line, 101, 103);
        if (p >= 1 && direction < 999) {
            if (direction == 0) direction = 360;
            if (Snd.WindLvl >= kLevelRoom) vb::Raise(vb::err::SubscriptOutOfRange, "NCDC wind levels");
            const long k = ++Snd.WindLvl;
            Snd.HGT(k) = Value(line, 65, 70) - Snd.ElevM;
            Snd.DIR(k) = vb::CInt(direction);
            Snd.SPD(k) = static_cast<float>(vb::Round(Value(line, 94, 98) / kKnotsToMetresPerSecond, 1));
        }
    }
    vb::WriteFileAtomic(Paths.DriveUser + "retrieve.dat", text + "\r\n");
    if (Snd.PresLvl == 0) return;

    DupePressureChecker();
    DupeHeightChecker();
    const std::string& info = Snd.VELTINFO;
    if (vb::Len(info) > 13) {
        const std::string s = vb::Right(info, 14);
        Snd.SoundingDTG2 = "DTG: " + vb::Left(s, 4) + "-" + vb::Mid(s, 7, 2) + "-" + vb::Mid(s, 10, 2) + vb::Right(s, 3) + ":00:00";
    }
    Snd.PRS.redimPreserve(Snd.PresLvl);
    Snd.TMP.redimPreserve(Snd.PresLvl);
    Snd.DPT.redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
}

}  // namespace velt
