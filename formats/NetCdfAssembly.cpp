// The closing steps of the netCDF unpacking: the profile as read (file order, raw moisture of
// some kinds, wind components, a separate surface slot 0) made into a sounding from the ground
// up with heights above its lowest level, dew points and winds in knots.
#include <algorithm>
#include <cmath>

#include "analysis/DewPoint.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/WindLookups.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfLevels.h"
#include "formats/NetCdfState.h"
#include "formats/NetCdfUnpack.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Metres per second in one knot as the netCDF read converts its speeds: five decimals, where the
// other readers and the displays use 0.514444.
constexpr double kKnotInMetresPerSecond = 0.51444;

float Round1(double x) { return vb::CSng(vb::RoundAsFormatted(x, 1)); }

// The eight entries of one level.
void SwapLevels(UnpackWork& w, long a, long b) {
    SwapSoundingLevels(a, b);
    std::swap(w.UComp(a), w.UComp(b));
    std::swap(w.VComp(a), w.VComp(b));
}

void CopyLevel(UnpackWork& w, long from, long to) {
    CurrentSounding& s = Snd;
    s.PRS(to) = s.PRS(from);
    s.TMP(to) = s.TMP(from);
    s.DPT(to) = s.DPT(from);
    s.HGT(to) = s.HGT(from);
    s.DIR(to) = s.DIR(from);
    s.SPD(to) = s.SPD(from);
    w.UComp(to) = w.UComp(from);
    w.VComp(to) = w.VComp(from);
}

void KeepLevels(UnpackWork& w, long n) {
    CurrentSounding& s = Snd;
    for (auto* a : {&s.PRS, &s.TMP, &s.DPT, &s.SPD, &w.UComp, &w.VComp}) a->redimPreserve(n);
    s.DIR.redimPreserve(n);
    s.HGT.redimPreserve(n);
}

// The surface slot becomes level 1 under the profile. A surface without a sea-level pressure
// of its own has no pressure to stand at and is left out.
void SurfaceLevel(UnpackWork& w) {
    CurrentSounding& s = Snd;
    if (!w.SurfaceFound || !(s.PRS(0) > 0)) return;
    const long k = s.PresLvl + 1;
    KeepLevels(w, k);
    for (long i = s.PresLvl; i >= 1; --i) CopyLevel(w, i, i + 1);
    CopyLevel(w, 0, 1);
    s.HGT(1) = 0;
    s.PresLvl = s.WindLvl = static_cast<int16_t>(k);
}

void HeightsAboveLowest() {
    CurrentSounding& s = Snd;
    if (s.WindLvl < 1) return;
    const double base = s.HGT(1);
    for (long i = 1; i <= s.WindLvl && s.HGT(i) != -999; ++i) s.HGT(i) = vb::RoundEven(s.HGT(i) - base);
    // Two levels at one height (a surface level over the station's own first level): the
    // second is placed between its neighbours by pressure.
    if (s.WindLvl >= 3 && s.PresLvl >= 3 && s.HGT(2) == s.HGT(1) && s.PRS(1) != s.PRS(3))
        s.HGT(2) = vb::RoundEven(s.HGT(1) + (s.HGT(3) - s.HGT(1)) * (s.PRS(1) - s.PRS(2)) / (s.PRS(1) - s.PRS(3)));
}

void EstimateElevation() {
    CurrentSounding& s = Snd;
    NetCdfModule& m = NetCdf;
    const float p = s.PRS(1) > s.PRS(s.PresLvl) ? s.PRS(1) : s.PRS(s.PresLvl);
    const double h = GPM(p, 0);
    s.ElevF = static_cast<float>(vb::RoundEven(h / kFeetToMetres));
    s.ElevM = static_cast<float>(vb::RoundEven(h));
    s.ElevUnknown = 0;
    if (m.SkipElevMsg == 0 && SkipNotice("VELT will estimate the sounding's surface elevation.", "Elevation data was not found"))
        m.SkipElevMsg = -1;
}

void DeriveDewPoints() {
    CurrentSounding& s = Snd;
    const NetCdfVariables& v = NetCdf.Vars;
    for (long i = 1; i <= s.PresLvl; ++i) {
        if (s.DPT(i) == kMissing || s.TMP(i) == kMissing) {
            s.DPT(i) = kMissingDewPoint;
            continue;
        }
        const float value = s.DPT(i);
        if (v.MoistForm == "mr")
            s.DPT(i) = Round1(DewpointMR(s.PRS(i), s.TMP(i), value));
        else if (v.MoistForm == "sh")
            s.DPT(i) = Round1(DewPointCalc(s.PRS(i), s.TMP(i), value, s.TMP(i) - 5, "SH"));
        else if (v.MoistForm == "Vp")
            s.DPT(i) = Round1(DewpointVP(s.PRS(i), s.TMP(i), value));
    }
}

void WindsFromComponents(UnpackWork& w) {
    CurrentSounding& s = Snd;
    for (long i = 1; i <= s.WindLvl; ++i) {
        if (w.UComp(i) == 999 || w.VComp(i) == 999) {
            s.DIR(i) = -999;
            s.SPD(i) = kMissing;
            continue;
        }
        const WindVector wind = UV(w.UComp(i), w.VComp(i));
        s.DIR(i) = wind.dir == 0 ? int16_t{360} : wind.dir;
        s.SPD(i) = static_cast<float>(wind.spd / kKnotInMetresPerSecond);
    }
}

void SpeedsInKnots() {
    CurrentSounding& s = Snd;
    const bool metres = NetCdf.Vars.SpeedUnit == "m/s";
    for (long i = 1; i <= s.WindLvl; ++i) {
        if (std::abs(s.SPD(i)) >= 999 || std::abs(s.DIR(i)) >= 999) {
            s.DIR(i) = -999;
            s.SPD(i) = kMissing;
        } else if (metres) {
            s.SPD(i) = static_cast<float>(std::abs(s.SPD(i)) / kKnotInMetresPerSecond);
        }
    }
}

// Files dated by their global attributes: dew points at most the temperature, pressures
// strictly falling, the elevation from the lowest pressure.
void DateAttributeFinish() {
    CurrentSounding& s = Snd;
    NetCdfModule& m = NetCdf;
    for (long i = 1; i <= s.PresLvl; ++i)
        if (s.DPT(i) != kMissingDewPoint && s.DPT(i) > s.TMP(i)) s.DPT(i) = s.TMP(i);
    for (bool again = true; again;) {
        again = false;
        for (long i = 2; i <= s.PresLvl; ++i) {
            if (s.PRS(i) < s.PRS(i - 1)) continue;
            for (long j = i; j <= s.PresLvl; ++j) {
                s.PRS(j - 1) = s.PRS(j);
                s.TMP(j - 1) = s.TMP(j);
                s.DPT(j - 1) = s.DPT(j);
                Grids.GridPrs(j - 1) = Grids.GridPrs(j);
            }
            --s.PresLvl;
            again = true;
            break;
        }
    }
    for (auto* a : {&s.PRS, &s.TMP, &s.DPT, &Grids.GridPrs}) a->redimPreserve(s.PresLvl);
    m.CDFLevels = s.WindLvl = s.PresLvl;
    s.ElevM = static_cast<float>(vb::RoundEven(GPM(s.PRS(1), 0)));
}

void MoistureNotice() {
    CurrentSounding& s = Snd;
    NetCdfModule& m = NetCdf;
    for (long i = 1; i <= s.PresLvl; ++i)
        if (s.DPT(i) != kMissingDewPoint) return;
    if (m.SkipDewMsg == 0 && SkipNotice("VELT could not locate moisture sounding data.", "Dewpoint data was not found"))
        m.SkipDewMsg = -1;
}

// A first level at 1000 mb that carries neither a temperature nor a wind is no level.
void EmptyThousand() {
    CurrentSounding& s = Snd;
    if (s.PresLvl < 1 || s.PRS(1) != 1000 || s.TMP(1) > -999 || s.SPD(1) > -999) return;
    for (long i = 2; i <= s.PresLvl; ++i) {
        s.PRS(i - 1) = s.PRS(i);
        s.TMP(i - 1) = s.TMP(i);
        s.DPT(i - 1) = s.DPT(i);
        s.HGT(i - 1) = s.HGT(i);
        s.DIR(i - 1) = s.DIR(i);
        s.SPD(i - 1) = s.SPD(i);
    }
    --s.PresLvl;
    s.WindLvl = s.PresLvl;
}

void SatelliteFinish() {
    CurrentSounding& s = Snd;
    s.PresLvl = static_cast<int16_t>(s.PRS.ubound());
    s.TMP.redimPreserve(s.PresLvl);
    s.DPT.redimPreserve(s.PresLvl);
    for (bool again = true; again;) {
        again = false;
        for (long i = 1; i <= s.PresLvl - 1; ++i) {
            if (s.TMP(i) != kMissing) continue;
            for (long j = i + 1; j <= s.PresLvl; ++j) {
                s.PRS(j - 1) = s.PRS(j);
                s.TMP(j - 1) = s.TMP(j);
                s.DPT(j - 1) = s.DPT(j);
            }
            --s.PresLvl;
            again = true;
            break;
        }
    }
    s.WindLvl = s.PresLvl;
    for (auto* a : {&s.PRS, &s.TMP, &s.DPT}) a->redimPreserve(s.PresLvl);
    s.HGT.redim(s.PresLvl);
    s.DIR.redim(s.PresLvl);
    s.SPD.redim(s.PresLvl);
    for (long i = 1; i <= s.PresLvl; ++i) {
        s.HGT(i) = -999;
        if (s.DPT(i) != kMissingDewPoint && s.DPT(i) > s.TMP(i)) s.DPT(i) = s.TMP(i);
    }
}

}  // namespace

void AssembleSounding(UnpackWork& w) {
    WHATSUB("UnpackNetData");
    CurrentSounding& s = Snd;
    NetCdfModule& m = NetCdf;
    const NetCdfVariables& v = m.Vars;
    if (m.SatelliteFlag) {
        SatelliteFinish();
        Draw.DrawSurface = Draw.MainWindowSurface;
        return;
    }
    for (long i = 1; i <= s.PresLvl - 1; ++i)
        for (long j = i; j <= s.PresLvl; ++j)
            if (s.PRS(j) > s.PRS(i)) SwapLevels(w, i, j);
    SurfaceLevel(w);
    if (m.HgtComputed == 0) HeightsAboveLowest();
    if (s.ElevUnknown == 1 && m.HgtComputed == -1) EstimateElevation();
    if (v.MoistKind == "Specific_humidity" || v.MoistKind == "q" || v.MoistKind == "Vp") DeriveDewPoints();
    if (v.UWindUnit == "m/s") WindsFromComponents(w);
    // Speeds read as speeds (not made from components, which are in knots already).
    if (!v.SpeedUnit.empty() && v.UWindUnit.empty()) SpeedsInKnots();
    if (m.DateAttrFlag) DateAttributeFinish();
    if (!m.DateAttrFlag) netCDFStandardLevels();
    if (m.HgtComputed == -1) {
        for (long i = 1; i <= s.PresLvl; ++i) s.HGT(i) = -999;
        m.HgtComputed = 0;
    }
    MoistureNotice();
    if (!m.DateAttrFlag) EmptyThousand();
    Draw.DrawSurface = Draw.MainWindowSurface;
}

}  // namespace velt
