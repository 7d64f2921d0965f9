// Wind-profiler observation bulletins: one profile of range gates with horizontal and vertical
// wind under a station line and a section tag.

#include <cmath>
#include <string>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/DecoderHelpers.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kKnot = 0.514444;  // metres per second in a knot
constexpr long kGates = 100;

bool OneOf(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (text == w) return true;
    return false;
}

// A coordinate rounded to three decimals, unsigned, with its hemisphere letter.
void Coordinate(const std::string& field, double& degrees, std::string& hem, const char* negative, const char* positive) {
    const double value = vb::CDbl(vb::Format(vb::CDbl(field), "0.000"));
    degrees = std::abs(value);
    hem = value < 0 ? negative : positive;
}

// The profile of a bulletin file; `fixedColumns` for the station line of fixed columns (and
// the first "///" line ending the profile), else the station line cut at blanks (and "///"
// lines passed over).
void ReadWindBulletin(bool fixedColumns) {
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Analysis.AllLvl = 0;
    Snd.WindWFlag = 0;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(0);
    Snd.HT.redim(0);
    Snd.HGT.redim(kGates);
    Snd.DIR.redim(kGates);
    Snd.SPD.redim(kGates);
    Snd.VVEL.redim(kGates);
    try {
        // Each read is a field read: one line without its leading blanks (the files hold no commas).
        vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveFileName));
        const std::string tag = vb::Left(in.readString(), 7);
        if (fixedColumns ? !OneOf(tag, {"WNDOOBS", "WNDROBS", "WNDHOBS"}) : tag != "WNDROBS") return;
        const std::string station = in.readString();
        std::string lon, lat, elevation;
        if (fixedColumns) {
            Snd.WMO_s = vb::Mid(station, 1, 5);
            lon = vb::Mid(station, 6, 10);
            lat = vb::Mid(station, 16, 9);
            elevation = vb::Mid(station, 26, 7);
        } else {
            const int16_t p1 = FindNextSpace(station, 1, 0);
            lon = vb::Mid(station, p1 + 1, 10);
            const int16_t p2 = FindNextSpace(station, static_cast<int16_t>(p1 + 2), 0);
            lat = vb::Mid(station, p2 + 1, 9);
            const int16_t p3 = FindNextSpace(station, static_cast<int16_t>(p2 + 2), 0);
            elevation = vb::Mid(station, p3 + 1, 7);
        }
        Coordinate(lon, Snd.LonDM, Snd.LonHem, "W", "E");
        Coordinate(lat, Snd.LatDM, Snd.LatHem, "S", "N");
        Snd.ElevM = vb::CInt(vb::CDbl(elevation));
        Snd.LatLonFormat = "dec";
        const std::string t = vb::Right(station, 14);
        Snd.SoundingDTG2 = "DTG: " + vb::Mid(t, 1, 4) + "-" + vb::Mid(t, 5, 2) + "-" + vb::Mid(t, 7, 2) + " " + vb::Mid(t, 9, 2) +
                           ":" + vb::Mid(t, 11, 2) + ":" + vb::Mid(t, 13, 2);
        Snd.VELTINFO = Snd.SoundingDTG2;
        const std::string section = vb::Left(in.readString(), 4);
        if (fixedColumns ? !OneOf(section, {"OOBS", "ROBS", "HOBS"}) : section != "ROBS") return;

        long n = 0;
        while (!in.atEndOfItems()) {
            const std::string line = in.readString();
            if (Contains(vb::Left(line, 25), "///")) {
                if (fixedColumns) break;
                continue;
            }
            if (vb::Left(line, 4) == "NNNN") break;
            ++n;
            if (n > kGates) vb::Raise(vb::err::SubscriptOutOfRange, "range gate beyond 100");
            Snd.HGT(n) = vb::CDbl(vb::Mid(line, 1, 5));
            const int16_t direction = vb::CInt(vb::CDbl(vb::Mid(line, 7, 5)));
            Snd.DIR(n) = direction == 0 || direction >= 360 ? 360 : direction;
            Snd.SPD(n) = static_cast<float>(vb::CDbl(vb::Mid(line, 13, 5)) / kKnot);
            Snd.VVEL(n) = static_cast<float>(vb::CDbl(vb::Mid(line, 19, 6)) / kKnot);
        }
        Snd.WindLvl = static_cast<int16_t>(n);
        Snd.HGT.redimPreserve(n);
        Snd.DIR.redimPreserve(n);
        Snd.SPD.redimPreserve(n);
        Snd.VVEL.redimPreserve(n);
        AddSurfaceWind();
        Snd.CSVLevelSource = 2;
        Snd.ElevUnknown = 0;
        Snd.WindWFlag = -1;
    } catch (const vb::RuntimeError&) {
        // A damaged bulletin ends quietly without levels; the header read so far stays.
    }
}

}  // namespace

void WNDOOBS() {
    WHATSUB("WNDOOBS");
    ReadWindBulletin(true);
}

void WNDROBS() {
    WHATSUB("WNDROBS");
    ReadWindBulletin(false);
}

}  // namespace velt
