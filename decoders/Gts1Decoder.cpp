// GTS1 ground-system files: one record per second of flight between "ZCZC SECOND" and "NNNN".

#include <cmath>
#include <string>
#include <vector>

#include "analysis/DewPoint.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LoadCsv.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt {

namespace {

constexpr double kKnot = 0.514444;  // metres per second in a knot

double Rounded(const std::string& field, int decimals) { return vb::RoundAsFormatted(vb::CDbl(field), decimals); }

// Line n of the file's first lines as the load read them ("" beyond them).
std::string FirstLine(long n) {
    if (!Load.TextArray.allocated() || n > Load.TextArray.ubound()) return {};
    return Load.TextArray(n);
}

// The text between the blank at `from` and the next blank (excluded), rounded to four
// decimals; a field without a blank behind it is a fault.
double Field(const std::string& line, long from, long& next) {
    next = vb::InStr(from + 1, line, " ");
    if (from == 0 || next == 0) vb::Raise(vb::err::InvalidCall, "GTS1 station line");
    return vb::RoundAsFormatted(vb::CDbl(vb::Mid(line, from, next - from)), 4);
}

}  // namespace

void LoadGTS1() {
    WHATSUB("LoadGTS1");
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    long c = 0;
    while (c < static_cast<long>(lines.size()) && lines[static_cast<std::size_t>(c)] != "NNNN") ++c;
    if (c <= 8) {
        // Nobody waits for this notice in an unattended run: it is kept for the run's log.
        DecoderNotice("GTS1 decoder found no data.", platform::style::Exclamation, "Data file error");
        return;
    }
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(c);
    Snd.HGT.redim(c);
    Snd.DIR.redim(c);
    Snd.HT.redim(0);
    Snd.VELTINFO.clear();

    long n = 0;
    bool records = false;
    for (std::size_t k = 1; k < lines.size() && lines[k] != "NNNN"; ++k) {
        const std::string& line = lines[k];
        if (!records) {
            records = line == "ZCZC SECOND";
            continue;
        }
        ++n;
        const std::string pressure = vb::Mid(line, 13, 6);
        if (pressure == "//////") {
            --n;
            continue;
        }
        Snd.PRS(n) = static_cast<float>(Rounded(pressure, 2));
        const std::string temperature = vb::Mid(line, 7, 5);
        if (temperature == "/////") {
            --n;
            continue;
        }
        Snd.TMP(n) = static_cast<float>(Rounded(temperature, 1));
        const std::string humidity = vb::Mid(line, 20, 3);
        if (humidity == "///") {
            Snd.DPT(n) = kMissingDewPoint;
        } else {
            float dew = DewPointCalc(Snd.PRS(n), Snd.TMP(n), static_cast<float>(vb::CDbl(humidity)), 0.0f, "RH");
            if (dew > Snd.TMP(n)) dew = Snd.TMP(n);
            Snd.DPT(n) = dew;
        }
        const std::string speed = vb::Mid(line, 65, 3);
        if (speed == "///") {
            --n;
            continue;
        }
        Snd.SPD(n) = static_cast<float>(vb::RoundAsFormatted(Rounded(speed, 0) / kKnot, 1));
        Snd.DIR(n) = static_cast<int16_t>(Rounded(vb::Mid(line, 61, 3), 0));
        if (Snd.DIR(n) == 0 && Snd.SPD(n) == 0) Snd.DIR(n) = 360;
        const double z = Rounded(vb::Mid(line, 69, 5), 0);
        if (n == 1) Snd.ElevM = static_cast<float>(z);
        Snd.HGT(n) = z - Snd.ElevM;
        // Only records that continue the ascent are kept.
        if (n > 1 && !(Snd.PRS(n) < Snd.PRS(n - 1) && Snd.HGT(n) > Snd.HGT(n - 1))) --n;
    }
    Snd.PresLvl = static_cast<int16_t>(n);
    Snd.WindLvl = static_cast<int16_t>(n);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redimPreserve(n);
    Snd.HGT.redimPreserve(n);
    Snd.DIR.redimPreserve(n);
    CommonLevelsWinds();
    Snd.CSVLevelSource = 2;

    const std::string t = FirstLine(5);
    Snd.SoundingDTG2 = "DTG: " + vb::Mid(t, 1, 4) + "-" + vb::Mid(t, 5, 2) + "-" + vb::Mid(t, 7, 2) + " " + vb::Mid(t, 9, 2) + ":" +
                       vb::Mid(t, 11, 2) + ":" + vb::Mid(t, 13, 2);
    const std::string station = FirstLine(2);
    long b2 = 0, b3 = 0;
    const double lon = Field(station, vb::InStr(station, " "), b2);
    const double lat = Field(station, b2, b3);
    Snd.LonDM = std::abs(lon);
    Snd.LonHem = lon < 0 ? "W" : "E";
    Snd.LatDM = std::abs(lat);
    Snd.LatHem = lat < 0 ? "S" : "N";
    Snd.VELTINFO = Snd.SoundingDTG2;
}

}  // namespace velt
