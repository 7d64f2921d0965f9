// The composite profile text: blocks of a header line (holding "VELTS" in a file of several
// soundings), a column-header line and comma-separated data lines of height, pressure,
// temperature and dew point in kelvin, liquid water, vapour density and wind.

#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ServiceDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kDataFields = 14;
constexpr double kNoWind = -999;
constexpr double kKelvin = 273.15;  // as a 64-bit value, as the text rounding expects

bool IsBlank(const std::string& line) { return vb::Trim(line).empty(); }

// The comma-separated fields of a data line; a line short of its fields cannot be read.
std::vector<std::string> DataFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        fields.push_back(vb::Trim(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    if (static_cast<long>(fields.size()) < kDataFields) vb::Raise(vb::err::InputPastEnd, "composite data line short of its fields");
    return fields;
}

// The value as a "###0.0" text reads back.
float Tenths(double x) { return static_cast<float>(vb::Val(vb::Format(x, "###0.0"))); }

// The information text of the header line: after its last comma, or for a sounding of a file
// of several the fourth field when a comma follows the third.
std::string InfoText(const std::string& header, bool single) {
    const long last = vb::InStrRev(header, ",");
    const std::string afterLast = last > 0 ? vb::Mid(header, last + 1) : header;
    if (single) return afterLast;
    const long third = FindCharacterN(header, ",", 3, 0);
    const long fourth = third > 0 ? FindCharacterN(header, ",", 1, third) : 0;
    if (third == 0 || fourth == 0) return afterLast;
    return vb::Mid(header, third + 1, fourth - third - 1);
}

// The date-time: the 19 characters after the second comma (after the first when a lone
// sounding's header does not begin with "VELT"), its "T" read as a blank.
std::string DateTime(const std::string& header, bool single) {
    const long n = single && !BeginsWith(header, "VELT") ? 1 : 2;
    const long comma = FindCharacterN(header, ",", n, 0);
    return vb::Replace(vb::Mid(header, comma + 1, 19), "T", " ");
}

}  // namespace

void LoadWDT() {
    WHATSUB("LoadWDT");
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    const bool single = Index.NumVelts <= 1;

    // Pass one: the block of the sounding, copied to retrieve.dat; its non-blank lines counted.
    std::vector<std::string> block;
    std::string copy;
    std::string header;
    if (single) {
        for (const std::string& line : lines) {
            copy += line + "\r\n";
            if (!IsBlank(line)) block.push_back(line);
        }
        if (!block.empty()) header = block.front();
    } else {
        const long chosen = Index.SoundingNum < 1 ? 1 : Index.SoundingNum;
        header = Index.SoundingList(chosen);
        std::size_t at = 0;
        while (at < lines.size() && lines[at] != header) ++at;
        for (std::size_t i = at; i < lines.size(); ++i) {
            if (i > at && Contains(lines[i], "VELTS")) break;
            copy += lines[i] + "\r\n";
            if (!IsBlank(lines[i])) block.push_back(lines[i]);
        }
    }
    vb::WriteFileAtomic(Paths.DriveUser + "retrieve.dat", copy);

    const long room = static_cast<long>(block.size());
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.LIQW, &Snd.VDEN}) a->redim(room);
    Snd.HGT.redim(room);
    Snd.DIR.redim(room);
    Snd.HT.redim(0);
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.LiquidWaterFlag = -1;
    Snd.VaporDensityFlag = -1;

    bool whole = true;
    bool elevation = false;  // the first line with a height gives the station's
    try {
        for (std::size_t n = 0; n < block.size(); ++n) {
            if (n == 0) {
                Snd.VELTINFO = InfoText(block[n], single);
                continue;
            }
            if (n == 1) continue;  // the column header
            const std::vector<std::string> f = DataFields(block[n]);
            // An empty field is no value: the line loses what it carried (its level, its dew
            // point, its wind) and keeps the rest; read as a fault it ended the sounding there.
            const auto given = [&](std::size_t k) { return !f[k].empty(); };
            const double height = given(1) ? vb::CLng(vb::CDbl(f[1])) : 0;
            const double dir = given(11) ? vb::CInt(vb::CDbl(f[11])) : kNoWind;
            const double spd = given(12) ? vb::CLng(vb::CDbl(f[12])) : kNoWind;
            if (!elevation && given(1)) {
                Snd.ElevM = static_cast<float>(height);
                elevation = true;
            }
            if (given(2) && given(3)) {
                const double p = vb::CDbl(f[2]);
                const double t = vb::CDbl(f[3]);
                const double liquid = vb::CDbl(f[9]);
                const double vapour = vb::CDbl(f[10]);
                if (Snd.PresLvl == 32767) vb::Raise(vb::err::Overflow, "composite levels");  // 16-bit counts
                const long k = ++Snd.PresLvl;
                Snd.PRS(k) = Tenths(p);
                Snd.TMP(k) = Tenths(t - kKelvin);
                Snd.DPT(k) = given(4) ? Tenths(vb::CDbl(f[4]) - kKelvin) : kMissingDewPoint;
                Snd.LIQW(k) = static_cast<float>(liquid);
                Snd.VDEN(k) = static_cast<float>(vapour);
            }
            if (dir == kNoWind || spd == kNoWind || !given(1)) continue;
            const long w = ++Snd.WindLvl;
            Snd.HGT(w) = height - Snd.ElevM;
            Snd.DIR(w) = static_cast<int16_t>(dir == 0 ? 360 : dir);
            Snd.SPD(w) = static_cast<float>(spd);
        }
    } catch (const vb::RuntimeError&) {
        // A line that cannot be read ends the decoding quietly with the levels read so far.
        whole = false;
    }
    if (whole) {
        Snd.HGT.redimPreserve(Snd.WindLvl);
        Snd.DIR.redimPreserve(Snd.WindLvl);
        Snd.SPD.redimPreserve(Snd.WindLvl);
        Snd.SoundingDTG2 = "DTG: " + DateTime(header, single);
        Snd.VELTINFO += " / " + Snd.SoundingDTG2;
    }
    if (Snd.PresLvl == 0) Snd.VELTINFO = Snd.VELTNAME;
}

}  // namespace velt
