/*
 * Turns the current sounding in Snd into a forecast by changing it in place, with the hourly
 * changes, the starting copies and the spread table held in Fcst. MainLayerAdvection reloads the
 * levels from BaseSounding, so it has to run before the two surface functions or their work is
 * lost. Those two start from level 1 of StartSounding, so repeating an hour does not add its
 * change twice. The thinning, smoothing and dew-point functions then work on whatever profile Snd
 * holds.
 */
#include "analysis/ForecastRules.h"

#include <array>
#include <cmath>
#include <vector>

#include "analysis/Mixing.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/ThermalWindFronts.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"
#include "sounding/LevelSort.h"

namespace velt {

namespace {

constexpr double kNoTemp = 9999.0;     // GetTEMP outside the profile
constexpr double kNoDew = 999.9;       // GetTEMP without a dew point
constexpr float kSurfaceMaxTemp = 70;  // deg C
constexpr float kSurfaceMinTemp = -120;
constexpr float kMaxSurfacePres = 1050;  // mb
// A change in temperature needs only the 5/9 scale and not the 32-degree offset: 3.6 deg F per
// hour becomes about 2.0 deg C per hour.
constexpr double kFahrenheitPerHour = 0.55555;  // deg F to deg C of an hourly change

void Beep() { platform::CurrentServices().Beep(); }

void CopyArray(const vb::Array<float>& from, vb::Array<float>& to, long n) {
    to.redim(n);
    for (long i = 1; i <= n && i <= from.ubound(); ++i) to(i) = from(i);
}

}  // namespace

void ForecastCopy::Take() {
    PresLvl = Snd.PresLvl;
    WindLvl = Snd.WindLvl;
    PRS = Snd.PRS;
    TMP = Snd.TMP;
    DPT = Snd.DPT;
    HGT = Snd.HGT;
    DIR = Snd.DIR;
    SPD = Snd.SPD;
    ElevM = static_cast<int32_t>(vb::RoundEven(Snd.ElevM));
    DataForm_s = Snd.DataForm_s;
}

void ForecastCopy::PutBack() const {
    Snd.PresLvl = PresLvl;
    CopyArray(PRS, Snd.PRS, PresLvl);
    CopyArray(TMP, Snd.TMP, PresLvl);
    CopyArray(DPT, Snd.DPT, PresLvl);
    Snd.WindLvl = WindLvl;
    Snd.HGT = HGT;
    Snd.DIR = DIR;
    Snd.SPD = SPD;
}

double LapseRateLimit(int16_t degree) {
    switch (degree) {
        case smoothing::Low: return 30;
        case smoothing::Medium: return 15;
        case smoothing::High: return 8;
        default: return 9999;
    }
}

void HodoFrontPass() {
    // The pass runs with the forecast's own interval and bottom limit; the user's frontal
    // settings come back in any case.
    struct KeepFrontSettings {
        // The values are read when keep is created, before the assignments below, and the
        // destructor writes them back even if ManualHodoFront throws.
        double lower = Hodo.FrontMinHeight, interval = Hodo.ThermalWindInterval;
        ~KeepFrontSettings() {
            Hodo.ThermalWindInterval = interval;
            Hodo.FrontMinHeight = lower;
        }
    } keep;
    RestoreHodoWinds();
    Words.MSG = kManualFrontMsg;
    Hodo.FrontMinHeight = Hodo.ForecastBottomLimit;
    Hodo.ThermalWindInterval = 25;
    ManualHodoFront();
    RestoreHodoWinds();
}

void MainLayerAdvection() {
    // The limit is a height above the ground, so the station elevation is added. The pressure is
    // looked up before the reload below replaces the levels.
    const double bottomP = GetPRESS(Hodo.ForecastBottomLimit + static_cast<double>(Snd.ElevM));
    HodoFrontPass();
    const ForecastCopy& base = Fcst.BaseSounding;
    Snd.PresLvl = base.PresLvl;
    CopyArray(base.PRS, Snd.PRS, base.PresLvl);
    CopyArray(base.TMP, Snd.TMP, base.PresLvl);
    CopyArray(base.DPT, Snd.DPT, base.PresLvl);

    // The 25-mb levels inside the profile, looked up on the profile as it stands.
    std::vector<std::array<float, 3>> added;
    if (Snd.PresLvl > 0) {
        const float top = Snd.PRS(Snd.PresLvl), surface = Snd.PRS(1);
        for (int p = 300; p <= 1000; p += 25) {
            if (p < top || p > surface) continue;
            const double T = GetTEMP(p, quantity::Temperature, 0);
            const double Td = GetTEMP(p, quantity::DewPoint, 0);
            if (T != kNoTemp && Td != kNoDew)
                added.push_back({static_cast<float>(p), static_cast<float>(T), static_cast<float>(Td)});
        }
    }
    // Nothing is appended until the lookups are done, because a half-extended, unsorted profile
    // would upset them. The new levels go on the end, and SortData has to put them in order before
    // they are used by index.
    long n = Snd.PresLvl;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(n + static_cast<long>(added.size()));
    for (const auto& l : added) {
        ++n;
        Snd.PRS(n) = l[0];
        Snd.TMP(n) = l[1];
        Snd.DPT(n) = l[2];
    }
    Snd.PresLvl = static_cast<int16_t>(n);
    SortData("");

    // Copied after the sort so that its indices match those of Snd.TMP.
    Fcst.PreAdvectionTmp = Snd.TMP;
    const ThermalWindState& tw = ThermalWind;
    const int16_t hour = FcstClock.ForecastHour;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        if (Snd.PRS(i) > bottomP) continue;  // below the bottom limit
        for (long j = 1; j <= tw.ManualCount && j < static_cast<long>(tw.ManualLayers.size()); ++j) {
            const std::vector<double>& row = tw.ManualLayers[static_cast<std::size_t>(j)];
            // A layer includes its bottom pressure but not its top, so a level at 825 mb falls in
            // the 825-800 layer and not in 850-825. With an advection of -0.5 deg C per hour, hour
            // 6 lowers its temperature by 3 deg C.
            if (row[frontcol::BottomP] >= Snd.PRS(i) && Snd.PRS(i) > row[frontcol::TopP]) {
                Snd.TMP(i) = static_cast<float>(Fcst.PreAdvectionTmp(i) + hour * row[frontcol::Advection]);
                break;
            }
        }
    }
}

void SurfacePressureChange() {
    if (Snd.PresLvl < 1 || Fcst.StartSounding.PresLvl < 1) return;
    const float P0 = Fcst.StartSounding.PRS(1);
    Snd.PRS(1) = static_cast<float>(P0 + FcstClock.ForecastHour * static_cast<double>(Fcst.FcstPresChange));
    if (Fcst.FcstPresChange > 0) {
        if (Snd.PRS(1) > kMaxSurfacePres) Snd.PRS(1) = kMaxSurfacePres;
        return;
    }
    const long n = Snd.PresLvl;
    if (Snd.PRS(1) <= Snd.PRS(n)) Snd.PRS(1) = Snd.PRS(n) + 1;
    long k = 0;
    // k ends as the highest level that the new surface reaches, with 1 mb to spare. For levels at
    // 1000, 995, 987 and 950 mb and a new surface at 988, k is 3, level 4 moves to index 2, and
    // 988 and 950 remain.
    for (long i = 2; i <= n; ++i)
        if (Snd.PRS(i) >= Snd.PRS(1) - 1) k = i;
    if (k == 0) return;
    // The levels the new surface passed go; the surface keeps its temperature and dew point.
    for (long i = k + 1; i <= n; ++i) {
        Snd.PRS(i - k + 1) = Snd.PRS(i);
        Snd.TMP(i - k + 1) = Snd.TMP(i);
        Snd.DPT(i - k + 1) = Snd.DPT(i);
    }
    Snd.PresLvl = static_cast<int16_t>(n - (k - 1));
}

float SurfaceChangeAndMixing() {
    if (Snd.PresLvl < 1 || Fcst.StartSounding.PresLvl < 1) return 0;
    double tempChange = Fcst.FcstTempChange, dewChange = Fcst.FcstDewChange;
    if (Cfg.TempUnits_s == "F") {
        tempChange *= kFahrenheitPerHour;
        dewChange *= kFahrenheitPerHour;
    }
    const float T0 = Fcst.StartSounding.TMP(1), Td0 = Fcst.StartSounding.DPT(1);
    const int16_t hour = FcstClock.ForecastHour;
    Snd.TMP(1) = static_cast<float>(T0 + hour * tempChange);
    if (Snd.DPT(1) != kMissingDewPoint) Snd.DPT(1) = static_cast<float>(Td0 + hour * dewChange);
    if (Snd.TMP(1) > kSurfaceMaxTemp) {
        Snd.TMP(1) = kSurfaceMaxTemp;
        Beep();
    }
    const bool dewPoint = Snd.DPT(1) != kMissingDewPoint;
    if (dewPoint && Snd.DPT(1) < kSurfaceMinTemp) {
        Snd.DPT(1) = kSurfaceMinTemp;
        Beep();
    } else if (!dewPoint && Snd.TMP(1) < kSurfaceMinTemp) {
        Snd.TMP(1) = kSurfaceMinTemp;
        Beep();
    }
    if (dewPoint && Snd.DPT(1) > Snd.TMP(1)) Snd.DPT(1) = Snd.TMP(1);
    // Potential temperature depends on PRS(1) as it stands, so a change of surface pressure has to
    // be made before this function runs.
    if (Analysis.Theta.ubound() >= 1)
        Analysis.Theta(1) = static_cast<float>((Snd.TMP(1) + 273.15) * std::pow(1000.0 / Snd.PRS(1), 0.2856));
    Sys.DALRMixOption = Fcst.FcstDewChange != 0 ? 2 : 1;
    const double direction = Snd.TMP(1) > T0 ? 1 : 2;

    // The mixing spreads the change of the surface against the unforecast surface values.
    const long n = Snd.PresLvl;
    CopyArray(Snd.PRS, Kept.KeptPRS, n);
    CopyArray(Snd.TMP, Kept.KeptTMP, n);
    CopyArray(Snd.DPT, Kept.KeptDPT, n);
    Kept.KeptTMP(1) = T0;
    Kept.KeptDPT(1) = Td0;
    double value = direction;
    MixOutcome out;
    MixDALR(2, value, out);
    return out.topPressure;
}

void DropCloseLevels() {
    long n = Snd.PresLvl;
    long j = 2;
    while (j <= n) {
        // Closing the gap overwrites level j - 1, the lower of the pair, and j stays put so that
        // the new neighbours are compared as well: 1000, 997 and 994 mb shrink to 994 alone.
        if (std::fabs(Snd.PRS(j - 1) - Snd.PRS(j)) < 5) {
            for (long i = j; i <= n; ++i) {
                Snd.PRS(i - 1) = Snd.PRS(i);
                Snd.TMP(i - 1) = Snd.TMP(i);
                Snd.DPT(i - 1) = Snd.DPT(i);
            }
            --n;
        } else {
            ++j;
        }
    }
    Snd.PresLvl = static_cast<int16_t>(n);
}

void SmoothLapseRates(int16_t degree, bool multi) {
    const double limit = LapseRateLimit(degree);
    // Easing one pair can steepen the next, so the sweeps repeat until one changes nothing. After
    // the fifth, some pairs may still exceed the limit.
    for (int sweep = 1; sweep <= 5; ++sweep) {
        bool adjusted = false;
        for (long i = 2; i <= Snd.PresLvl; ++i) {
            if (Snd.PRS(i) == Snd.PRS(i - 1)) continue;
            const double a = Snd.TMP(i), b = Snd.TMP(i - 1);
            const double dz = std::fabs(GPM(Snd.PRS(i), 0) - GPM(Snd.PRS(i - 1), 0)) / 1000;
            if (dz == 0 || std::fabs(a - b) / dz <= limit) continue;
            // Both levels move a quarter of the difference towards each other, which halves the
            // lapse rate and keeps their mean. Temperatures of 10 and 0 deg C, 0.5 km apart,
            // become 7.5 and 2.5, so 20 deg C per km drops to 10.
            const double q = std::fabs(a - b) / 4;
            const double upper = a > b ? -q : q;  // what TMP(i) gets; TMP(i - 1) gets the opposite
            Snd.TMP(i) = static_cast<float>(a + upper);
            Snd.TMP(i - 1) = static_cast<float>(b - upper);
            if (multi && Snd.DPT(i) != kMissingDewPoint && Snd.DPT(i - 1) != kMissingDewPoint) {
                Snd.DPT(i) = static_cast<float>(Snd.DPT(i) + upper);
                Snd.DPT(i - 1) = static_cast<float>(Snd.DPT(i - 1) - upper);
            }
            adjusted = true;
        }
        if (!adjusted) break;
    }
    for (long i = 1; i <= Snd.PresLvl; ++i)
        if (Snd.DPT(i) != kMissingDewPoint && Snd.DPT(i) > Snd.TMP(i)) Snd.DPT(i) = Snd.TMP(i);
}

// Has to run while Snd still holds the sounding whose spreads are to be kept, because
// ForecastDewPoints later reads only the table. Entry 0 is not filled.
void BuildSpreadTable() {
    vb::Array<float>& table = Fcst.SpreadTable;
    table.redim(kSpreadTableTop);
    const ProfileLookup lookup;
    for (int p = 1; p <= kSpreadTableTop; ++p) {
        const double T = lookup(p, quantity::Temperature);
        if (T == kNoTemp) {
            table(p) = kNoSpreadTemp;
            continue;
        }
        const double Td = lookup(p, quantity::DewPoint);
        table(p) = Td == kNoDew ? kNoSpreadDew : static_cast<float>(T - Td);
    }
}

void ForecastDewPoints(bool keepSpread, float limit) {
    const vb::Array<float>& table = Fcst.SpreadTable;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        if (Snd.DPT(i) == kMissingDewPoint) continue;
        if (!keepSpread) {
            if (Snd.TMP(i) < Snd.DPT(i)) Snd.DPT(i) = Snd.TMP(i);
            continue;
        }
        // A level at 850.4 mb uses entry 850; a spread of 8 there and a temperature of 15 give a
        // dew point of 7. The range checks come before the table is read because the pressure
        // serves as its index.
        const long p = vb::CInt(Snd.PRS(i));
        if (p > limit || p < 1 || p > kSpreadTableTop || p > table.ubound()) continue;
        const float spread = table(p);
        if (spread == kNoSpreadTemp || spread == kNoSpreadDew) continue;
        Snd.DPT(i) = Snd.TMP(i) - spread;
    }
}

}  // namespace velt
