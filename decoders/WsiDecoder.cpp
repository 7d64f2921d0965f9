// The WSI upper-air text product: a header "UPPER AIR DATA FOR:" with the station identifier,
// a dashed line, then fixed-column data lines up to a line beginning with "LEVEL".

#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderState.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/ServiceStations.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr const char* kHeader = "UPPER AIR DATA FOR:";
constexpr long kMostLevels = 100;
constexpr long kListRoom = 200;

// A run nobody watches: the warning is kept for the run's log instead of waiting for an answer.
bool Unattended() {
    return Modes.quiet() || Modes.TimerActive || Modes.BatchActive || Modes.MergeMode || Helpers.MultiViewRun == -1;
}

// The product holds no data for the station.
void NoData(const std::string& station) {
    const std::string text = station + " has no dta to plot.";
    if (Unattended()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
    } else {
        const int answer = platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, "WARNING ...");
        Words.MSG = vb::CStr(answer);
    }
    Load.c_s = "NODATA";
}

// The station found in the locator by an identifier that ends with the header's.
bool LookUp(const std::string& station) {
    if (station.empty()) return false;  // an empty identifier would match the first record
    const auto s = FindListedStation([&](const std::string& id) { return vb::Right(id, vb::Len(station)) == station; });
    if (!s) return false;
    Snd.WMO_s = vb::LTrim(s->number);
    Snd.StationID = station;
    Snd.ElevM = s->elevM;
    Snd.LatDM = s->lat;
    Snd.LatHem = s->latHem;
    Snd.LonDM = s->lon;
    Snd.LonHem = s->lonHem;
    ConvertCoord2();
    return true;
}

struct Wind {
    bool present = false;
    int16_t dir = 0;
    float spd = 0;
};

// The five-character wind group: direction digits then speed digits in knots; "-128-" is calm;
// a units digit of 1 or 6 carries 100 knots (the coded-message rule). A group whose direction or
// speed digits are blank or solidi gives no wind; a direction of 0 is north, with its speed, and
// 0 with a speed of 0 a calm (a blank speed read as 0 made a calm of a direction alone, and a
// north wind of 0 degrees was lost to a calm).
Wind WindOf(const std::string& group) {
    Wind w;
    if (group == "-128-") {
        w.present = true;
        w.dir = 360;
        return w;
    }
    const std::string dirDigits = vb::Left(group, 3), speedDigits = vb::Mid(group, 4, 2);
    if (!vb::IsNumeric(dirDigits) || !vb::IsNumeric(speedDigits)) return w;
    w.present = true;
    double dir = vb::Val(dirDigits);
    double spd = vb::Val(speedDigits);
    if (dir == 0) {
        w.dir = 360;
        w.spd = static_cast<float>(spd);
        return w;
    }
    const std::string units = vb::Mid(group, 3, 1);
    if (units == "1" || units == "6") {
        spd += 100;
        dir -= 1;
    }
    w.dir = vb::CInt(dir);
    w.spd = static_cast<float>(spd);
    return w;
}

}  // namespace

void LoadWSI() {
    WHATSUB("LoadWSI");
    Snd.HT.redim(0);
    // The chosen sounding's listing line stands for its header line.
    const long chosen = Index.SoundingNum < 1 ? 1 : Index.SoundingNum;
    const std::string header = Index.NumVelts >= 1 && Index.SoundingList.allocated() && chosen <= Index.SoundingList.ubound()
                                   ? vb::LTrim(Index.SoundingList(chosen))
                                   : std::string();
    const std::string station = vb::RTrim(vb::Mid(header, 21, 4));
    LookUp(station);
    Snd.VELTINFO = header;

    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(kListRoom);
    Snd.HGT.redim(kListRoom);
    Snd.DIR.redim(kListRoom);

    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    std::size_t at = 0;
    if (Index.NumVelts > 1) {
        // The header of the chosen sounding: its place among the headers of the file.
        long seen = 0;
        for (at = 0; at < lines.size(); ++at)
            if (BeginsWith(vb::LTrim(lines[at]), kHeader) && ++seen == chosen) break;
    }
    bool data = false;
    for (; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        if (BeginsWith(line, "----- ")) {
            data = true;
            ++at;
            break;
        }
        if (BeginsWith(line, "*** NO")) {
            NoData(station);
            Snd.PresLvl = Snd.WindLvl = Snd.PresLvlX = 0;
            break;
        }
    }
    if (data) {
        for (; at < lines.size(); ++at) {
            const std::string& line = lines[at];
            if (BeginsWith(line, "LEVEL")) break;
            const double p = vb::Val(vb::Mid(line, 1, 5));
            bool temperatureLevel = false;
            if (p > 0) {
                if (vb::Mid(line, 8, 4) == "TROP" || vb::Mid(line, 19, 1) != ".") continue;
                if (Snd.PresLvl < kMostLevels) {
                    const long k = ++Snd.PresLvl;
                    Snd.PRS(k) = static_cast<float>(p);
                    Snd.TMP(k) = static_cast<float>(vb::Val(vb::Mid(line, 16, 5)));
                    Snd.DPT(k) = vb::Mid(line, 27, 1) == "." ? static_cast<float>(vb::Val(vb::Mid(line, 24, 5))) : kMissingDewPoint;
                    temperatureLevel = true;
                }
            }
            const Wind w = WindOf(vb::Mid(line, 31, 5));
            if (!w.present) continue;
            if (temperatureLevel) {
                const long x = ++Snd.PresLvlX;
                Snd.PWindPRS(x) = Snd.PRS(Snd.PresLvl);
                Snd.PWindDIR(x) = w.dir;
                Snd.PWindSPD(x) = w.spd;
            } else if (Snd.WindLvl < kMostLevels) {
                const long k = ++Snd.WindLvl;
                Snd.DIR(k) = w.dir;
                Snd.SPD(k) = w.spd;
                Snd.HGT(k) = vb::Val(vb::Mid(line, 8, 5));
            }
            Snd.WindLvlBase = Snd.WindLvl;
        }
    }

    // SortData empties MSG; a product without data keeps the answer to its warning there.
    if (Load.c_s != "NODATA") SortData("");
    Load.FileFormat = "OTHER";
    Snd.DataForm_s = "WSI";
    Snd.CSVLevelSource = 2;
    Snd.PRS.redimPreserve(Snd.PresLvl);
    Snd.TMP.redimPreserve(Snd.PresLvl);
    Snd.DPT.redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    Snd.PWindPRS.redimPreserve(Snd.PresLvlX);
    Snd.PWindDIR.redimPreserve(Snd.PresLvlX);
    Snd.PWindSPD.redimPreserve(Snd.PresLvlX);
}

}  // namespace velt
