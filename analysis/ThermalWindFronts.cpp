/*
 * Builds a set of winds at fixed pressure steps, takes the vector difference between neighbouring
 * levels as each layer's thermal wind, and merges layers of similar direction into rows ranked by
 * temperature gradient. A run saves the sounding's winds, builds the level set from them, swaps it
 * into Snd, and only then computes layers, rows, derived columns and ranks. Results travel through
 * the shared globals ThermalWind, FrontLayers and Snd, so the order of these steps matters. The
 * swap outlives the run, and whoever started it calls RestoreHodoWinds when the level set is no
 * longer needed.
 */
#include "analysis/ThermalWindFronts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/Constants.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLayers.h"
#include "analysis/WindLookups.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using namespace frontcol;

// Twice the earth's rotation rate (per second) times 952.751, the knot in metres per second
// (0.514444) times the metres of a nautical mile (1852): the thermal-wind relation then gives
// degC per nautical mile per knot of thermal wind.
constexpr double kCoriolisFactor = 0.00014544 * 952.751;
constexpr double kDryAirR = 287.05;  // J/(kg K)
constexpr double kFootInMetres = 0.3048;

// Automatic and Image merge layers into FrontLayers and rank them; PerLayer writes one
// ManualLayers row per layer and returns before any ranking.
enum class Mode { Automatic, PerLayer, Image };

// The interval in whole mb (101 is the 100-mb set that starts at 925 mb).
int16_t IntervalInUse() {
    const double v = Hodo.ThermalWindInterval;
    // The negated comparison also sends a NaN to the fallback of 25. The cap of 1000 keeps the
    // value within int16_t.
    if (!(v >= 1) || v != std::floor(v) || v > 1000) return 25;
    return static_cast<int16_t>(v);
}

// Prefers the lowest merged level, then the first pressure level, and last the pressure GetPRESS
// gives for the station elevation. The size test asks for more than 1 because slot 0 counts
// towards the size.
double SurfacePressure() {
    const auto& a = Analysis;
    if (a.AllPRS.size() > 1) return a.AllPRS(1);
    if (Snd.PresLvl >= 1) return Snd.PRS(1);
    return GetPRESS(Snd.ElevM);
}

// Has to run while Snd still holds the sounding's own winds, because level 1 is copied straight
// from Snd.DIR(1) and Snd.SPD(1).
void BuildLevelSet() {
    ThermalWindState& t = ThermalWind;
    const int16_t interval = IntervalInUse();
    const bool hundred = interval == 101;
    const int16_t step = hundred ? 100 : interval;
    // With a step of 75, a start at 1150 lands on 1000, 925, 850 and 700 mb; from 1100 the steps
    // would miss all of these. Steps of 25 and 50 reach 1000 and 850 from 1100.
    const int16_t first = hundred ? 900 : interval == 75 ? 1150 : 1100;
    const int16_t topLimit = std::max<int16_t>(t.HodoTopLevel, 300);
    // Level 1 and at most one level per candidate.
    const long most = 2 + (first - topLimit) / step;
    t.TWLvlDir.redim(most);
    t.TWLvlSpd.redim(most);
    t.TWLvlHgt.redim(most);
    t.TWLvlPres.redim(most);
    t.TWLvlDir(1) = Snd.DIR(1);
    t.TWLvlSpd(1) = Snd.SPD(1);
    t.TWLvlHgt(1) = 0;
    t.TWLvlPres(1) = vb::CInt(SurfacePressure());
    long n = 1;
    for (int p = first; p >= topLimit; p -= step) {
        // The 100-mb set runs 925, 800, 700 and so on, so its first layer above 925 mb is 125 mb
        // thick.
        const int16_t candidate = static_cast<int16_t>(hundred && p == 900 ? 925 : p);
        int16_t dir = 0;
        float spd = 0;
        double heightFt = 0;
        GetWIND(candidate, 0, dir, spd, heightFt, "");
        // A candidate without wind takes no index, so the next layer simply spans the wider gap
        // between the two levels that were found.
        if (dir == kNoWindDir) continue;
        // A surface that rounds to the candidate keeps one level there.
        if (candidate == t.TWLvlPres(n)) continue;
        ++n;
        t.TWLvlDir(n) = dir;
        t.TWLvlSpd(n) = spd;
        t.TWLvlHgt(n) = heightFt * kFootInMetres;
        t.TWLvlPres(n) = candidate;
    }
    // The arrays keep their full candidate size; only entries 1 to TWLvlCount are valid.
    t.TWLvlCount = static_cast<int16_t>(n);
}

// Overwrites the sounding's winds in place, so SaveSoundingWinds must have run first. Code that
// reads winds through Snd sees the level set from here until RestoreHodoWinds.
void SwapInLevelSet() {
    ThermalWindState& t = ThermalWind;
    const long n = t.TWLvlCount;
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    Snd.HGT.redim(n);
    t.FrontDirCopy.redim(n);
    Snd.WindLvl = static_cast<int16_t>(n);
    for (long i = 1; i <= n; ++i) {
        Snd.DIR(i) = t.TWLvlDir(i);
        t.FrontDirCopy(i) = Snd.DIR(i);
        Snd.SPD(i) = t.TWLvlSpd(i);
        Snd.HGT(i) = t.TWLvlHgt(i);
    }
    t.WindsSwapped = -1;
}

void SaveSoundingWinds() {
    ThermalWindState& t = ThermalWind;
    const long n = Snd.WindLvl;
    t.SavedWindLvl = Snd.WindLvl;
    t.SavedDIR.redim(n);
    t.SavedSPD.redim(n);
    t.SavedHGT.redim(n);
    for (long i = 1; i <= n; ++i) {
        t.SavedDIR(i) = Snd.DIR(i);
        t.SavedSPD(i) = Snd.SPD(i);
        t.SavedHGT(i) = Snd.HGT(i);
    }
    t.SavedTopPres = vb::CInt(Cfg.MBLimit);
    if (FrontView.Save) FrontView.Save();
}

// The thermal wind of every layer: top wind minus bottom wind, each as the vector pointing
// downwind; its direction is the one it blows from.
void ThermalWinds() {
    ThermalWindState& t = ThermalWind;
    const long layers = std::max<long>(t.TWLvlCount - 1, 0);
    t.TWDir.redim(layers);
    t.TWSpd.redim(layers);
    t.TWBase.redim(layers);
    // A wind from 270 degrees at 10 kt becomes (10, 0) and one from 180 degrees becomes (0, 10).
    // With 180 at the bottom and 270 at the top the difference is (10, -10): a thermal wind from
    // 315 degrees at 14.1 kt.
    auto vec = [](long i, double& u, double& v) {
        const double s = t.TWLvlSpd(i), d = t.TWLvlDir(i) / DegPerRad;
        u = v = 0;
        if (s > 0) u = -s * std::sin(d), v = -s * std::cos(d);
    };
    for (long i = 1; i <= layers; ++i) {
        double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
        vec(i, u1, v1);
        vec(i + 1, u2, v2);
        const double u = u2 - u1, v = v2 - v1;
        int16_t dir = 0;
        if (u != 0 || v != 0) {
            double from = std::atan2(-u, -v) * DegPerRad;
            if (from < 0) from += 360;
            dir = vb::CInt(from);
            // 0 is reserved for a layer without thermal wind, so a direction that rounds to north
            // is stored as 360.
            if (dir == 0) dir = 360;
        }
        t.TWDir(i) = dir;
        t.TWSpd(i) = static_cast<float>(vb::RoundEven(std::hypot(u, v) * 10) / 10);
        t.TWBase(i) = t.TWLvlPres(i);
    }
}

// Columns 7 to 11 of a row from its columns 1 to 6.
void ColumnFormulas(std::vector<double>& row) {
    // Expects WriteRow to have filled the row first. Bottom and Top are level indices here, used
    // to look up the actual winds at both ends of the row.
    const ThermalWindState& t = ThermalWind;
    const CurrentSounding& s = Snd;
    // A position of 0, 0 counts as not set and gives 45 degrees. On the equator 0.001 replaces 0
    // so that the sine, and with it the gradient factor, does not vanish.
    double latitude = s.LatDM != 0 || s.LonDM != 0 ? s.LatDM : 45;
    if (latitude == 0) latitude = 0.001;
    const float F = static_cast<float>(std::sin(latitude / DegPerRad) * kCoriolisFactor);
    const double p4 = row[BottomP], p5 = row[TopP];
    double K = 0;
    if (p5 != 0 && p4 != 0) {
        // At 45 degrees F is about 0.098. Between 1000 and 850 mb L is about 46.65, so K is about
        // 0.0021 and 10 kt of thermal wind means 0.021 degC per nautical mile.
        const float L = static_cast<float>(kDryAirR * std::log(p4 / p5));
        if (L != 0) K = F / L;
    }
    // The layer from the surface to 925 mb of the 100-mb set has no gradient.
    if (IntervalInUse() == 101 && p4 > 925) K = 0;
    const long b = vb::CInt(row[Bottom]), u = vb::CInt(row[Top]);
    row[Factor] = static_cast<float>(K);
    row[Gradient] = static_cast<float>(K * row[Speed]);
    // The part of the bottom wind at right angles to the orientation: 10 kt from 180 degrees
    // against an orientation of 315 gives 10 * sin(135), about 7.1 kt. The absolute value drops
    // its sign, and the Warm column carries the warm or cold sense instead.
    const double a = std::fabs(row[Orientation] - t.TWLvlDir(b));
    row[CrossWind] = static_cast<float>(std::fabs(t.TWLvlSpd(b) * std::sin(a / DegPerRad)));
    row[Advection] = static_cast<float>(row[CrossWind] * row[Gradient] * Hodo.AdvectionPercent / 100.0);
    // The turn from the bottom wind to the top wind, brought into -180 to 180: from 350 to 10 the
    // raw -340 becomes +20, a veer. No turn counts as a veer, and HemiSign sets which sense is
    // warm.
    double turn = t.TWLvlDir(u) - t.TWLvlDir(b);
    if (turn < -180) turn += 360;
    if (turn > 180) turn -= 360;
    const int16_t hemi = Analysis.HemiSign;
    row[Warm] = turn >= 0 ? hemi : -hemi;
}

// The direction of a row of layers bottom..top: one layer's own, or the mean, where a row that
// holds directions from 271 to 360 and below 90 counts those below 90 past 360.
double RowDirection(long bottom, long top) {
    // For layers of 350 and 20 degrees the sum is 350 + 380, the mean 365 and the result 5; a
    // plain mean would give 185, nearly the opposite direction.
    const ThermalWindState& t = ThermalWind;
    if (bottom == top) return t.TWDir(bottom);
    bool high = false, low = false;
    for (long i = bottom; i <= top; ++i) {
        high = high || (t.TWDir(i) >= 271 && t.TWDir(i) <= 360);
        low = low || t.TWDir(i) < 90;
    }
    double sum = 0;
    for (long i = bottom; i <= top; ++i) sum += t.TWDir(i) + (high && low && t.TWDir(i) < 90 ? 360 : 0);
    double mean = sum / static_cast<double>(top - bottom + 1);
    if (mean > 360) mean -= 360;
    return vb::RoundEven(mean);
}

// Fills columns 1 to 6 from layers bottom to top. Layer i lies between levels i and i + 1, so the
// upper level is top + 1. The speed is the plain sum of the layer speeds, not the length of their
// vector sum. Every call rewrites all six columns, so a growing row can be written again and
// again.
void WriteRow(std::vector<double>& row, long bottom, long top) {
    const ThermalWindState& t = ThermalWind;
    row[Bottom] = static_cast<double>(bottom);
    row[Top] = static_cast<double>(top + 1);
    double speed = 0;
    for (long i = bottom; i <= top; ++i) speed += t.TWSpd(i);
    row[Speed] = static_cast<float>(speed);
    row[BottomP] = t.TWLvlPres(bottom);
    row[TopP] = t.TWLvlPres(top + 1);
    row[Orientation] = RowDirection(bottom, top);
}

// Needs the Gradient column finished. FrontRank maps a rank to its row and Place maps a row back
// to its rank; the strict comparison gives equal gradients to the lower row first.
void RankRows() {
    auto& rows = FrontLayers.Rows;
    const long count = FrontLayers.FrontLayerCount;
    ThermalWindState& t = ThermalWind;
    t.FrontRank.redim(count);
    std::vector<bool> ranked(static_cast<std::size_t>(count) + 1, false);
    for (long k = 1; k <= count; ++k) {
        long best = 0;
        for (long r = 1; r <= count; ++r)
            if (!ranked[static_cast<std::size_t>(r)] && (best == 0 || rows[r][Gradient] > rows[best][Gradient])) best = r;
        ranked[static_cast<std::size_t>(best)] = true;
        t.FrontRank(k) = static_cast<int16_t>(best);
        rows[static_cast<std::size_t>(best)][Place] = static_cast<double>(k);
    }
}

}  // namespace

FrontImageResult ManualHodoFront() {
    WHATSUB("ManualHodoFront");
    ThermalWindState& t = ThermalWind;
    const Mode mode = Words.MSG == kManualFrontMsg        ? Mode::PerLayer
                      : Words.MSG == kManualFrontImageMsg ? Mode::Image
                                                          : Mode::Automatic;
    if (Snd.WindLvl < 2) {
        FrontLayers.FrontLayerCount = 0;
        // No layer of this sounding: the table of the sounding analysed before must not stand
        // in for it (the forecast advects by it).
        t.ManualLayers.assign(1, std::vector<double>(12, 0.0));
        t.ManualCount = 0;
        if (mode == Mode::Image) t.Image.kk = -1;
        return t.Image;
    }
    // The mode word is used up by the run, so the next one is automatic unless the caller sets MSG
    // again.
    if (mode != Mode::Automatic) Words.MSG.clear();
    // A level set still standing goes first: the saved copy must hold the sounding's winds.
    RestoreHodoWinds();
    SaveSoundingWinds();
    auto& a = Analysis;
    // A sounding without pressure levels gets its merged pressures from the heights. This must
    // come before SurfacePressure is called, since that reads AllPRS(1) first.
    if (Snd.PresLvl == 0)
        for (long i = 1; i <= a.AllLvl && i < static_cast<long>(a.AllPRS.size()) && i < static_cast<long>(Snd.HT.size()); ++i)
            a.AllPRS(i) = static_cast<float>(GetPRESS(Snd.HT(i) * kFootInMetres));
    // The loop below skips layers whose bottom pressure is above this limit. With no minimum
    // height the limit equals the rounded surface pressure, so the lowest layer still takes part.
    t.FrontLimitPres = Hodo.FrontMinHeight > 0 ? vb::CInt(GetPRESS(Snd.ElevM + Hodo.FrontMinHeight))
                                               : vb::CInt(SurfacePressure());
    BuildLevelSet();
    SwapInLevelSet();
    const bool frontal = Layout.HodoShown != 0;
    if (frontal && FrontView.Layout) FrontView.Layout(mode == Mode::Automatic);
    ThermalWinds();
    if (frontal && mode == Mode::Automatic && FrontView.DataTable) FrontView.DataTable();

    const long layers = std::max<long>(t.TWLvlCount - 1, 0);
    FrontLayerTableState& fl = FrontLayers;
    // Row 0 stays unused, and there can be no more merged rows than layers.
    fl.Rows.assign(static_cast<std::size_t>(layers) + 1, std::vector<double>(12, 0.0));
    fl.FrontLayerCount = 0;
    if (mode == Mode::PerLayer) {
        t.ManualLayers.assign(static_cast<std::size_t>(layers) + 1, std::vector<double>(12, 0.0));
        t.ManualCount = 0;
    }
    // Merging compares each layer with the next one. With directions 200, 210, 250 and an angle of
    // 20, layers 1 and 2 share row 1 and layer 3 starts row 2. Only neighbours are compared, so a
    // long row may turn by more than the angle in total.
    bool open = false;
    long bottom = 0;
    for (long i = 1; i <= layers; ++i) {
        if (t.TWBase(i) > t.FrontLimitPres) continue;
        if (mode == Mode::PerLayer) {
            std::vector<double>& row = t.ManualLayers[static_cast<std::size_t>(++t.ManualCount)];
            WriteRow(row, i, i);
            ColumnFormulas(row);
            // Per-layer rows carry the warm or cold sign in the advection itself; merged rows
            // leave it in the Warm column.
            row[Advection] *= row[Warm];
            continue;
        }
        // The last layer has no neighbour above and gets a difference of 0. The next step folds
        // differences past 180, so 350 against 10 counts as 20.
        double d = i < layers ? std::fabs(static_cast<double>(t.TWDir(i) - t.TWDir(i + 1))) : 0;
        if (d > 180) d = 360 - d;
        const bool joins = d <= Hodo.ThermalWindAngle;
        if (!open) {
            ++fl.FrontLayerCount;
            bottom = i;
            open = joins;
        } else if (!joins) {
            open = false;
        }
        // Written on every pass, so the row is complete wherever the loop ends and needs no
        // closing step.
        WriteRow(fl.Rows[static_cast<std::size_t>(fl.FrontLayerCount)], bottom, i);
    }
    if (mode == Mode::PerLayer) return t.Image;
    // Waits until merging is done, because the formulas depend on the final top level and summed
    // speed.
    for (long r = 1; r <= fl.FrontLayerCount; ++r) ColumnFormulas(fl.Rows[static_cast<std::size_t>(r)]);
    RankRows();
    if (mode == Mode::Image) {
        if (fl.FrontLayerCount == 0) {
            t.Image.kk = -1;
        } else {
            const int16_t wanted = t.ChosenFrontRank < 1 ? 1 : t.ChosenFrontRank;
            // A rank beyond the last row falls back to the weakest one: asking for the third of
            // two rows gives the second.
            const long r = t.FrontRank(std::min<long>(fl.FrontLayerCount, wanted));
            const std::vector<double>& row = fl.Rows[static_cast<std::size_t>(r)];
            // A gradient below the minimum reports no front, yet the orientation, kind and
            // pressures of that row are still filled in below.
            t.Image.kk = row[Gradient] < Hodo.FrontGradientMin ? -1 : r;
            t.Image.jj = row[Orientation];
            t.Image.ii = row[Warm] == -1 ? 2 : row[Warm];
            t.Image.i = row[BottomP];
            t.Image.j = row[TopP];
        }
    }
    return t.Image;
}

void RestoreHodoWinds() {
    ThermalWindState& t = ThermalWind;
    // Makes repeated calls harmless; without it a call with no swap would replace the sounding's
    // winds with an empty or outdated copy.
    if (t.WindsSwapped == 0) return;
    const long n = t.SavedWindLvl;
    Snd.WindLvl = t.SavedWindLvl;
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    Snd.HGT.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.DIR(i) = t.SavedDIR(i);
        Snd.SPD(i) = t.SavedSPD(i);
        Snd.HGT(i) = t.SavedHGT(i);
    }
    Cfg.MBLimit = t.SavedTopPres;
    if (FrontView.Restore) FrontView.Restore();
    t.WindsSwapped = 0;
}

void AutoFrontInterval() {
    WHATSUB("AutoFrontInterval");
    ThermalWindState& t = ThermalWind;
    t.ChosenFrontRank = 1;
    float best = 0;
    int16_t chosen = 0;
    for (const int16_t interval : {25, 50, 75, 101}) {
        RestoreHodoWinds();
        // Set on every pass because ManualHodoFront clears it.
        Words.MSG = kManualFrontMsg;
        Hodo.ThermalWindInterval = interval;
        // A run that stops at its level count leaves the table of an earlier sounding.
        ManualHodoFront();
        for (long r = 1; r <= t.ManualCount; ++r) {
            const float g = static_cast<float>(t.ManualLayers[static_cast<std::size_t>(r)][Gradient]);
            if (g > best) best = g, chosen = interval;
        }
    }
    // ManualLayers and the level set still belong to the 101 run here, so rows for the chosen
    // interval need another run.
    Hodo.ThermalWindInterval = chosen == 0 ? 25 : chosen;
}

}  // namespace velt
