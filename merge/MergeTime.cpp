/*
 * Walks the minutes the temperature and wind lists cover and, at each multiple of the merge
 * interval, writes one sounding that joins the two sides. MergeNow drives the run: it finds the
 * list rows around a minute, then either copies the nearest work files or blends the two
 * bracketing ones by time. Everything passes through the one global sounding Snd, which each load
 * overwrites, so profiles are held in local copies and in MergeRun.Saved between steps. With
 * interpolation the order is temperature, wind, restore, optional winds at temperature levels,
 * write. Outcomes are left in MergeRun and Words.ErrorMSG.
 */
#include "merge/MergeTime.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "analysis/VeltCalc.h"
#include "automation/batch/BatchState.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "decoders/LoadCsv.h"
#include "merge/MergeState.h"
#include "output/encoders/CsvExport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

// Marks a missing value in the user columns. It is compared exactly, so it must reach
// MergeUserValue unweighted.
constexpr float kUserMissing = -999.0f;

// Reads an element that may not exist: an unallocated array or an index outside its bounds gives
// the fallback. Optional columns can be shorter than the level count, or absent.
template <class T>
T At(const vb::Array<T>& a, long i, T otherwise = T{}) {
    return a.allocated() && i >= a.lbound() && i <= a.ubound() ? a(i) : otherwise;
}

// Grows an array to hold index n but leaves a longer one as it is. Elements past the level count
// can therefore be left from an earlier sounding; PresLvl and WindLvl, not the upper bound, tell
// where the data end.
template <class T>
void Fit(vb::Array<T>& a, long n) {
    if (!a.allocated() || a.ubound() < n) a.redimPreserve(n);
}

float Weighted(float e, float l, const TimeWeights& w) { return w.early * e + w.late * l; }

// The whole-minute time of list row i.
long RowMinutes(const MergeInputState::MergeList& list, long i) { return static_cast<long>(list.Minutes(i)); }

const MergeInputState::MergeList& TempList() { return MergeInput.TempMergeList; }
const MergeInputState::MergeList& WindList() { return MergeInput.WindMergeList; }

// Does nothing outside a cycle, when no host is set.
void Flood(int panel, int percent) {
    if (CurrentMergeHost) CurrentMergeHost->SetFlood(panel, percent);
}

// Takes a private copy of the temperature side of Snd, so that the next load may overwrite it. The
// vectors are indexed from 1 like the sounding's arrays, with element 0 unused, hence the size n +
// 1.
HeldTempProfile HoldTemp() {
    const CurrentSounding& s = Snd;
    const MergeRunState& r = MergeRun;
    HeldTempProfile p;
    p.n = s.PresLvl;
    const auto size = static_cast<std::size_t>(p.n + 1);
    for (auto* v : {&p.P, &p.T, &p.Td, &p.LIQW, &p.VDEN, &p.Extra1, &p.Extra2}) v->assign(size, 0.0f);
    p.H.assign(size, 0.0);
    for (long i = 1; i <= p.n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        p.P[k] = s.PRS(i);
        p.T[k] = s.TMP(i);
        p.Td[k] = s.DPT(i);
        // Heights come from the reader's array, because HGT in the sounding serves the wind
        // levels.
        p.H[k] = static_cast<double>(At(CsvRead.LvlHgt, i));
        // A column the file does not carry is held as 0, so that old array contents are not taken
        // for data.
        p.LIQW[k] = s.LiquidWaterFlag ? At(s.LIQW, i) : 0.0f;
        p.VDEN[k] = s.VaporDensityFlag ? At(s.VDEN, i) : 0.0f;
        if (r.Extra1OnPressure) p.Extra1[k] = At(s.ExtraData(1), i, kUserMissing);
        if (r.Extra2OnPressure) p.Extra2[k] = At(s.ExtraData(2), i, kUserMissing);
    }
    return p;
}

// The wind counterpart of HoldTemp; here the heights are those in HGT. User columns are filled
// only when MergeNow has assigned them to the wind levels, and otherwise stay 0.
HeldWindProfile HoldWind() {
    const CurrentSounding& s = Snd;
    const MergeRunState& r = MergeRun;
    HeldWindProfile p;
    p.n = s.WindLvl;
    const auto size = static_cast<std::size_t>(p.n + 1);
    p.DIR.assign(size, 0);
    for (auto* v : {&p.SPD, &p.VVEL, &p.Extra1, &p.Extra2}) v->assign(size, 0.0f);
    p.H.assign(size, 0.0);
    for (long i = 1; i <= p.n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        p.DIR[k] = s.DIR(i);
        p.SPD[k] = s.SPD(i);
        p.H[k] = s.HGT(i);
        p.VVEL[k] = s.WindWFlag ? At(s.VVEL, i) : 0.0f;
        if (r.Extra1OnWind) p.Extra1[k] = At(s.ExtraData(1), i, kUserMissing);
        if (r.Extra2OnWind) p.Extra2[k] = At(s.ExtraData(2), i, kUserMissing);
    }
    return p;
}

// The held temperature levels into the current sounding (heights into HGT).
void PutTemp(const HeldTempProfile& p) {
    CurrentSounding& s = Snd;
    const MergeRunState& r = MergeRun;
    const long n = p.n;
    // All arrays get their room before the loop writes to them, since the merged profile can have
    // a level more than the file loaded last.
    for (auto* a : {&s.PRS, &s.TMP, &s.DPT, &s.LIQW, &s.VDEN}) Fit(*a, n);
    Fit(s.HGT, n);
    if (r.Extra1OnPressure) Fit(s.ExtraData(1), n);
    if (r.Extra2OnPressure) Fit(s.ExtraData(2), n);
    for (long i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.PRS(i) = p.P[k];
        s.TMP(i) = p.T[k];
        s.DPT(i) = p.Td[k];
        s.LIQW(i) = p.LIQW[k];
        s.VDEN(i) = p.VDEN[k];
        s.HGT(i) = p.H[k];
        if (r.Extra1OnPressure) s.ExtraData(1)(i) = p.Extra1[k];
        if (r.Extra2OnPressure) s.ExtraData(2)(i) = p.Extra2[k];
    }
    s.PresLvl = static_cast<int16_t>(n);
}

// Keeps the merged temperature profile outside Snd, because MergeWindStep loads two more files
// over it. MergeRestoreStep brings it back. The heights are read from HGT, where PutTemp or
// MergeTempStep has just placed them.
void SaveTemp() {
    const CurrentSounding& s = Snd;
    SavedTempProfile& v = MergeRun.Saved;
    const long n = s.PresLvl;
    v.count = n;
    for (auto* a : {&v.PRS, &v.TMP, &v.DPT, &v.LIQW, &v.VDEN, &v.Extra1, &v.Extra2}) a->redim(n);
    v.HGT.redim(n);
    for (long i = 1; i <= n; ++i) {
        v.PRS(i) = s.PRS(i);
        v.TMP(i) = s.TMP(i);
        v.DPT(i) = s.DPT(i);
        v.LIQW(i) = At(s.LIQW, i);
        v.VDEN(i) = At(s.VDEN, i);
        v.HGT(i) = s.HGT(i);
        if (MergeRun.Extra1OnPressure) v.Extra1(i) = At(s.ExtraData(1), i, kUserMissing);
        if (MergeRun.Extra2OnPressure) v.Extra2(i) = At(s.ExtraData(2), i, kUserMissing);
    }
    v.LiquidWaterFlag = s.LiquidWaterFlag;
    v.VaporDensityFlag = s.VaporDensityFlag;
    v.LatHem = s.LatHem;
    v.LonHem = s.LonHem;
    v.LatDM = s.LatDM;
    v.LonDM = s.LonDM;
}

// Replaces the copy left by the previous merge time, in the same folder as the source. A failed
// copy throws a filesystem error, which is not caught here.
void CopyWorkFile(const std::string& folder, const std::string& name, const std::string& copy) {
    fs::copy_file(folder + name, folder + copy, fs::copy_options::overwrite_existing);
}

// The nearest entry of a list for t, with the box of a list that has none.
long Nearest(const MergeInputState::MergeList& list, long t, const char* side) {
    // Row 0 means that the list is empty or that no entry lies within 99999 minutes, about 69
    // days. After the notice the run goes on with row 1.
    long k = NearestEntry(list.Minutes, list.count, t);
    if (k == 0) {
        MergeNotice(std::string("MergerNow ") + side + " k=0", platform::style::Exclamation, "Merge problem");
        k = 1;
    }
    return k;
}

}  // namespace

// ---- Choosing work soundings ---------------------------------------------------------------

long NearestEntry(const vb::Array<double>& minutes, long n, long t) {
    // Rows count from 1, so 0 is free to mean none found. The strict comparison keeps the first of
    // two equally near rows: with entries at 100 and 110, t = 105 gives row 1.
    long k = 0;
    double bound = 99999;
    for (long i = 1; i <= n; ++i) {
        const double d = std::fabs(minutes(i) - static_cast<double>(t));
        if (d < bound) {
            bound = d;
            k = i;
        }
    }
    return k;
}

// Turns the nearest row k into the two rows around t. With entries at 100, 110 and 120, row 2 is
// nearest to both 108 and 113: 108 gives rows 1 and 2, 113 gives rows 2 and 3. At either end of
// the list the outermost two rows are used, and a list of one row is paired with itself.
EntryPair BracketingPair(const vb::Array<double>& minutes, long n, long k, long t) {
    if (n <= 1) return {k, k};
    if (k == 1) return {1, 2};
    if (k == n) return {n - 1, n};
    if (static_cast<double>(t) <= minutes(k)) return {k - 1, k};
    return {k, k + 1};
}

// Linear weights in time, the nearer entry weighing more: for e = 100, l = 110 and t = 103 they
// are 0.7 early and 0.3 late. A row paired with itself gets two halves, which gives back its own
// values.
TimeWeights MergeWeights(long e, long l, long t) {
    const long x = l - e;
    // Two entries of one minute (a source writing more often than once a minute) give x = 0:
    // weighted like a pair a minute apart rather than divided by zero.
    if (x == 1 || x == 0) return {0.5f, 0.5f};
    const double dx = static_cast<double>(x);
    return {static_cast<float>(static_cast<double>(l - t) / dx), static_cast<float>(static_cast<double>(t - e) / dx)};
}

// ---- Combining two profiles ----------------------------------------------------------------

float MergeUserValue(float early, float late, const TimeWeights& w) {
    // One missing side makes the result missing; weighting -999 with a real value would give a
    // number that looks like data.
    if (early == kUserMissing || late == kUserMissing) return kUserMissing;
    return Weighted(early, late, w);
}

// Averages two directions across north the short way round by lifting the smaller one a full turn.
// For 350 and 20 with equal weights, 20 becomes 380, the mean is 365, and the result is 5.
int16_t MergeDirection(int16_t a0, int16_t b0, const TimeWeights& w) {
    double a = a0, b = b0;
    if (std::fabs(a - b) > 180) {
        if (a >= b)
            b += 360;
        else
            a += 360;
    }
    double d = static_cast<double>(w.early) * a + static_cast<double>(w.late) * b;
    // The 32-bit weights carry binary noise (0.9 x 12 + 0.1 x 13 is 12.1000004): the mean is
    // taken to six decimals before the 0.4 and the rounding, so that 12.1 gives 12.
    d = std::round(d * 1e6) / 1e6;
    if (d > 360) d -= 360;
    // Adding 0.4 before rounding lifts most fractions to the next degree: 12.2 becomes 12.6 and
    // gives 13.
    d = vb::RoundEven(d + 0.4);
    // North is written as 360, not 0: a mean of 360.05 is first reduced to 0.05, rounds to 0 and
    // ends here as 360.
    if (d <= 0 || d > 360) d = 360;
    return static_cast<int16_t>(d);
}

// Pairs the levels by their number, not by height or pressure, so both files should list their
// levels alike. The result stops at the shorter profile, as a level above it has no partner.
HeldTempProfile MergeTempLevels(const HeldTempProfile& e, const HeldTempProfile& l, const TimeWeights& w, bool liqw,
                                bool vden, bool extra1, bool extra2) {
    HeldTempProfile m;
    m.n = std::min(e.n, l.n);
    const auto size = static_cast<std::size_t>(m.n + 1);
    for (auto* v : {&m.P, &m.T, &m.Td, &m.LIQW, &m.VDEN, &m.Extra1, &m.Extra2}) v->assign(size, 0.0f);
    m.H.assign(size, 0.0);
    for (std::size_t i = 1; i < size; ++i) {
        m.P[i] = Weighted(e.P[i], l.P[i], w);
        m.T[i] = Weighted(e.T[i], l.T[i], w);
        m.H[i] = static_cast<double>(w.early) * e.H[i] + static_cast<double>(w.late) * l.H[i];
        // A dew point missing on either side stays missing, since its marker must not enter the
        // mean.
        m.Td[i] = e.Td[i] == kMissingDewPoint || l.Td[i] == kMissingDewPoint ? kMissingDewPoint
                                                                               : Weighted(e.Td[i], l.Td[i], w);
        // Liquid water and vapour density missing on one side were held as 0.
        if (liqw) m.LIQW[i] = Weighted(e.LIQW[i], l.LIQW[i], w);
        if (vden) m.VDEN[i] = Weighted(e.VDEN[i], l.VDEN[i], w);
        if (extra1) m.Extra1[i] = MergeUserValue(e.Extra1[i], l.Extra1[i], w);
        if (extra2) m.Extra2[i] = MergeUserValue(e.Extra2[i], l.Extra2[i], w);
    }
    return m;
}

// Pairs the levels by number like MergeTempLevels, but keeps the length of the longer profile, so
// that winds reaching higher at one of the two times are not lost.
HeldWindProfile MergeWindLevels(const HeldWindProfile& e, const HeldWindProfile& l, const TimeWeights& w, bool vvel,
                                bool extra1, bool extra2) {
    HeldWindProfile m;
    m.n = std::max(e.n, l.n);
    const auto size = static_cast<std::size_t>(m.n + 1);
    m.DIR.assign(size, 0);
    for (auto* v : {&m.SPD, &m.VVEL, &m.Extra1, &m.Extra2}) v->assign(size, 0.0f);
    m.H.assign(size, 0.0);
    for (std::size_t i = 1; i < size; ++i) {
        const bool inE = static_cast<long>(i) <= e.n, inL = static_cast<long>(i) <= l.n;
        if (inE && inL) {
            m.DIR[i] = MergeDirection(e.DIR[i], l.DIR[i], w);
            m.SPD[i] = Weighted(e.SPD[i], l.SPD[i], w);
            m.H[i] = static_cast<float>(static_cast<double>(w.early) * e.H[i] + static_cast<double>(w.late) * l.H[i]);
            if (vvel) m.VVEL[i] = Weighted(e.VVEL[i], l.VVEL[i], w);
            if (extra1) m.Extra1[i] = MergeUserValue(e.Extra1[i], l.Extra1[i], w);
            if (extra2) m.Extra2[i] = MergeUserValue(e.Extra2[i], l.Extra2[i], w);
        } else {
            // The count is the larger of the two, so exactly one side has this level here. Its
            // values are taken unweighted.
            const HeldWindProfile& o = inE ? e : l;
            m.DIR[i] = o.DIR[i];
            m.SPD[i] = o.SPD[i];
            m.H[i] = o.H[i];
            m.VVEL[i] = o.VVEL[i];
            m.Extra1[i] = o.Extra1[i];
            m.Extra2[i] = o.Extra2[i];
        }
    }
    return m;
}

// Puts a level at height 0 below a profile that starts above the ground. It needs two levels to
// extrapolate the pressure; with fewer, or with a lowest height of 0 or less, the profile is left
// alone and the result is false.
bool AddSurfaceLevel(HeldTempProfile& p) {
    if (p.n <= 1 || !(p.H[1] > 0)) return false;
    // Inserts a second copy of level 1 in every column, moving the old one to index 2. The new
    // level thus keeps the temperature, dew point and other values of the former lowest level;
    // height and pressure are replaced below.
    auto shift = [](auto& v) { v.insert(v.begin() + 1, v[1]); };
    shift(p.P);
    shift(p.T);
    shift(p.Td);
    shift(p.LIQW);
    shift(p.VDEN);
    shift(p.Extra1);
    shift(p.Extra2);
    shift(p.H);
    // With 900 at 100 m and 880 at 300 m, the pressure set next is 900 + 20 x 100 / 300, about
    // 906.7.
    p.H[1] = 0;
    // The height ratio is that of the former lowest level to the former second level, both
    // measured from the station.
    p.P[1] = static_cast<float>(p.P[2] - (static_cast<double>(p.P[3]) - p.P[2]) * p.H[2] / p.H[3]);
    ++p.n;
    return true;
}

// ---- The wind at a height --------------------------------------------------------------------

void GetWINDMerge(double height, WindAtHeight& out) {
    // Clears what an earlier call left. These defaults stand when no levels are found for the
    // height, and WindsAtTempLevelsStep takes a direction of 999 as no wind.
    out = WindAtHeight{};
    try {
        const CurrentSounding& s = Snd;
        const long n = s.WindLvl;
        long i = 0, a = 0;
        // Searches upward for the first level at or above the height, then downward for the last
        // one below it. The wind is interpolated between these two.
        for (long k = 1; k <= n; ++k)
            if (s.HGT(k) >= height) {
                i = k;
                break;
            }
        for (long k = n; k >= 1; --k)
            if (s.HGT(k) < height) {
                a = k;
                break;
            }
        // A height at or below the lowest wind level takes that level's wind unchanged, as both
        // ends are then the same level.
        if (i == 1) a = 1;
        if (i != 0 && a == 0) a = i;
        // Above the highest wind level there is no upper neighbour, and nothing is extrapolated.
        if (i == 0 || a == 0) return;
        // Levels less than a metre apart use the lower one alone, which also avoids a division by
        // zero.
        const float r =
            std::fabs(s.HGT(i) - s.HGT(a)) < 1 ? 0.0f : static_cast<float>((height - s.HGT(a)) / (s.HGT(i) - s.HGT(a)));
        // Formatting to text and reading it back rounds the speed to one decimal.
        out.spd = static_cast<float>(vb::Val(vb::Format(s.SPD(a) + (s.SPD(i) - s.SPD(a)) * r, "##0.0")));
        // Goes the short way round north as MergeDirection does, but without its 0.4: from 350 to
        // 10 at ratio 0.75, 10 becomes 370, the result is 365, and so 5.
        double u = s.DIR(i), l = s.DIR(a);
        if (std::fabs(u - l) > 180) {
            if (u >= l)
                l += 360;
            else
                u += 360;
        }
        double x = l + static_cast<double>(r) * (u - l);
        if (x > 360) x -= 360;
        double d = vb::RoundEven(x);
        if (d == 0) d = 360;
        out.dir = static_cast<int16_t>(d);
        out.vvel = s.WindWFlag ? static_cast<float>(vb::Val(vb::Format(s.VVEL(a) + r * (s.VVEL(i) - s.VVEL(a)), "##0.0")))
                               : 0.0f;
        const MergeRunState& m = MergeRun;
        auto column = [&](long c) {
            const vb::Array<float>& v = s.ExtraData(c);
            return static_cast<float>(vb::Val(vb::Format(v(a) + r * (v(i) - v(a)), "##0.000")));
        };
        if (m.Extra1OnWind) out.extra1 = column(1);
        if (m.Extra2OnWind) out.extra2 = column(2);
    } catch (const vb::RuntimeError&) {
        // The results computed so far stand.
    }
}

// ---- The four steps ------------------------------------------------------------------------

void LoadWorkFile(const std::string& folder, const std::string& name) {
    // LoadCSV takes no arguments, so the file is named through the shared paths before the call.
    // The load replaces the contents of Snd; hold whatever is still needed first.
    Paths.DriveFileName = folder + name;
    Paths.DataFileName = Snd.VELTNAME = name;
    Index.NumVelts = 1;
    LoadCSV();
    // An empty file name after the load is taken as a failed load and raised as an error, so that
    // callers do not go on with a sounding that was not read.
    if (Paths.DataFileName.empty()) vb::Raise(vb::err::FileNotFound, folder + name);
}

// Blends the temperature files of two list rows for minute t and leaves the result both in Snd and
// in MergeRun.Saved. False means that one of the files has fewer than 4 pressure levels; MergeNow
// then drops the whole minute, wind included.
bool MergeTempStep(long early, long late, long t) {
    const MergeInputState::MergeList& list = TempList();
    const TimeWeights w = MergeWeights(RowMinutes(list, early), RowMinutes(list, late), t);
    LoadWorkFile(MergeSet.TempWorkFolder, list.File(early));
    if (Snd.PresLvl < 4) return false;
    // Must be held before the late file is loaded over it.
    const HeldTempProfile e = HoldTemp();
    LoadWorkFile(MergeSet.TempWorkFolder, list.File(late));
    if (Snd.PresLvl < 4) return false;
    const HeldTempProfile l = HoldTemp();
    const MergeRunState& r = MergeRun;
    // The liquid water and vapour density flags are those of the late file, the one loaded last.
    HeldTempProfile m = MergeTempLevels(e, l, w, Snd.LiquidWaterFlag != 0, Snd.VaporDensityFlag != 0,
                                        r.Extra1OnPressure != 0, r.Extra2OnPressure != 0);
    const bool surface = AddSurfaceLevel(m);
    PutTemp(m);
    if (surface) {
        MergeRun.SurfaceAdded = -1;
        // The added level changes the profile, so the heights are worked out anew before they are
        // saved.
        VeltCalc(0);
        // The pipeline's heights in feet above sea level, less the station's, in metres.
        Fit(Snd.HGT, Snd.PresLvl);
        // For a station at 1000 ft, a level at 1328 ft becomes 328 x 0.3048, about 100 m above the
        // station.
        for (long i = 1; i <= Snd.PresLvl; ++i)
            Snd.HGT(i) = (static_cast<double>(At(Analysis.LvlHgt, i)) - Snd.ElevF) * 0.3048;
    }
    // Comes last, so that the saved heights are the final ones.
    SaveTemp();
    return true;
}

// Blends the wind files of two list rows for minute t into Snd. No minimum level count applies
// here. Afterwards Snd holds the late wind file's other data, so MergeRestoreStep has to follow
// before anything is written.
void MergeWindStep(long early, long late, long t) {
    const MergeInputState::MergeList& list = WindList();
    const TimeWeights w = MergeWeights(RowMinutes(list, early), RowMinutes(list, late), t);
    LoadWorkFile(MergeSet.WindWorkFolder, list.File(early));
    const HeldWindProfile e = HoldWind();
    LoadWorkFile(MergeSet.WindWorkFolder, list.File(late));
    const HeldWindProfile l = HoldWind();
    const MergeRunState& r = MergeRun;
    // Vertical velocity is merged only if the late wind file, now in Snd, has it.
    const bool vvel = Snd.WindWFlag != 0;
    const HeldWindProfile m = MergeWindLevels(e, l, w, vvel, r.Extra1OnWind != 0, r.Extra2OnWind != 0);
    CurrentSounding& s = Snd;
    const long n = m.n;
    Fit(s.DIR, n);
    Fit(s.SPD, n);
    Fit(s.HGT, n);
    Fit(s.VVEL, n);
    if (r.Extra1OnWind) Fit(s.ExtraData(1), n);
    if (r.Extra2OnWind) Fit(s.ExtraData(2), n);
    for (long i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.DIR(i) = m.DIR[k];
        s.SPD(i) = m.SPD[k];
        s.HGT(i) = static_cast<float>(m.H[k]);
        if (vvel) s.VVEL(i) = m.VVEL[k];
        if (r.Extra1OnWind) s.ExtraData(1)(i) = m.Extra1[k];
        if (r.Extra2OnWind) s.ExtraData(2)(i) = m.Extra2[k];
    }
    s.WindLvl = static_cast<int16_t>(n);
}

// Puts the saved temperature profile back beside the merged wind. HGT is left out on purpose of
// this copy, as it now holds the wind heights. A saved count of 0, set for a minute outside the
// temperature list, gives a sounding without pressure levels.
void MergeRestoreStep() {
    CurrentSounding& s = Snd;
    const SavedTempProfile& v = MergeRun.Saved;
    const long n = v.count;
    for (auto* a : {&s.PRS, &s.TMP, &s.DPT, &s.LIQW, &s.VDEN}) Fit(*a, n);
    if (MergeRun.Extra1OnPressure) Fit(s.ExtraData(1), n);
    if (MergeRun.Extra2OnPressure) Fit(s.ExtraData(2), n);
    for (long i = 1; i <= n; ++i) {
        s.PRS(i) = v.PRS(i);
        s.TMP(i) = v.TMP(i);
        s.DPT(i) = v.DPT(i);
        s.LIQW(i) = v.LIQW(i);
        s.VDEN(i) = v.VDEN(i);
        if (MergeRun.Extra1OnPressure) s.ExtraData(1)(i) = v.Extra1(i);
        if (MergeRun.Extra2OnPressure) s.ExtraData(2)(i) = v.Extra2(i);
    }
    s.PresLvl = static_cast<int16_t>(n);
    s.LiquidWaterFlag = v.LiquidWaterFlag;
    s.VaporDensityFlag = v.VaporDensityFlag;
    // Without both saved hemispheres the wind file's coordinates stand. MergeNow clears just the
    // count for a minute without temperature, so later wind-only minutes still get the coordinates
    // of the last temperature step.
    if (!v.LatHem.empty() && !v.LonHem.empty()) {
        s.LatHem = v.LatHem;
        s.LonHem = v.LonHem;
        s.LatDM = v.LatDM;
        s.LonDM = v.LonDM;
    }
}

// Replaces the wind levels by one wind for each temperature level, at the heights in
// MergeRun.Saved. It needs the restored PresLvl and the merged wind still in Snd.
void WindsAtTempLevelsStep() {
    CurrentSounding& s = Snd;
    const SavedTempProfile& v = MergeRun.Saved;
    const MergeRunState& r = MergeRun;
    const long n = s.PresLvl;
    // All winds are computed before any is stored, because GetWINDMerge reads the same arrays that
    // the second loop overwrites.
    std::vector<WindAtHeight> winds(static_cast<std::size_t>(n + 1));
    for (long i = 1; i <= n; ++i) {
        WindAtHeight& w = winds[static_cast<std::size_t>(i)];
        GetWINDMerge(At(v.HGT, i), w);
        // No wind found and a calm wind both become zeros, so that 999 is not written as a
        // direction.
        if (w.dir == 999 || w.spd == 0) w = WindAtHeight{0, 0, 0, 0, 0};
    }
    for (auto* a : {&s.SPD, &s.VVEL}) Fit(*a, n);
    Fit(s.DIR, n);
    Fit(s.HGT, n);
    if (r.Extra1OnWind) Fit(s.ExtraData(1), n);
    if (r.Extra2OnWind) Fit(s.ExtraData(2), n);
    for (long i = 1; i <= n; ++i) {
        const WindAtHeight& w = winds[static_cast<std::size_t>(i)];
        s.DIR(i) = w.dir;
        s.SPD(i) = w.spd;
        s.VVEL(i) = w.vvel;
        s.HGT(i) = At(v.HGT, i);
        if (r.Extra1OnWind) s.ExtraData(1)(i) = w.extra1;
        if (r.Extra2OnWind) s.ExtraData(2)(i) = w.extra2;
    }
    s.WindLvl = static_cast<int16_t>(n);
}

// ---- The writer ----------------------------------------------------------------------------

void WriteMergedSounding(long t, int tempFlag, int windFlag) {
    const MergeSettings& set = MergeSet;
    const MergeRunState& r = MergeRun;
    CurrentSounding& s = Snd;
    // Must match the interpolate condition in MergeNow: it decides whether Snd already holds the
    // merged data or the two nearest-file copies are to be loaded.
    const bool fromMemory = set.TimeInterpolation && !r.SingleMergeTime;
    std::string tempLabel, windLabel;
    // The kept wind levels.
    long keptCount = 0;
    vb::Array<double> keptHGT;
    vb::Array<int16_t> keptDIR;
    vb::Array<float> keptSPD, keptVVEL;
    bool keptVVELs = false;
    if (windFlag > 0) {
        if (fromMemory) {
            windLabel = "Wind data: " + r.WindDataForm;
        } else {
            LoadWorkFile(set.WindWorkFolder, kMergeWindCopy);
            windLabel = s.VELTINFO;
        }
        // The wind is set aside before the temperature copy is loaded over Snd.
        keptCount = s.WindLvl;
        keptHGT.redim(keptCount);
        keptDIR.redim(keptCount);
        keptSPD.redim(keptCount);
        keptVVELs = s.WindWFlag == -1;
        if (keptVVELs) keptVVEL.redim(keptCount);
        for (long i = 1; i <= keptCount; ++i) {
            keptHGT(i) = s.HGT(i);
            keptDIR(i) = s.DIR(i);
            keptSPD(i) = s.SPD(i);
            if (keptVVELs) keptVVEL(i) = At(s.VVEL, i);
        }
    }
    if (tempFlag > 0) {
        if (fromMemory) {
            tempLabel = "Temperature data: " + r.TempDataForm;
            if (!r.TempDataMode.empty()) tempLabel += " / " + r.TempDataMode;
        } else {
            LoadWorkFile(set.TempWorkFolder, kMergeTempCopy);
            tempLabel = s.VELTINFO;
        }
        // Joins the kept wind to the temperature data. Without wind the count is 0, which also
        // discards wind levels that came with the temperature file.
        s.WindLvl = static_cast<int16_t>(keptCount);
        s.HGT.redim(keptCount);
        s.DIR.redim(keptCount);
        s.SPD.redim(keptCount);
        for (long i = 1; i <= keptCount; ++i) {
            s.HGT(i) = keptHGT(i);
            s.DIR(i) = keptDIR(i);
            s.SPD(i) = keptSPD(i);
        }
        if (keptVVELs) {
            s.VVEL = keptVVEL;
            s.WindWFlag = -1;
        } else {
            s.WindWFlag = 0;
        }
    }
    // The elevation taken from the first temperature file applies to every merged sounding,
    // whatever the loaded file says, and must be set before the calculation.
    s.ElevM = r.TempElevation;
    VeltCalc(0);
    Sys.CSVInfoLine1_s = tempLabel;
    Sys.CSVEncodeFolder = set.SinglePath;
    Sys.CSVFileMask_s = set.SingleMask;
    const vb::Date when = MergeMinuteDate(t);
    Sys.CSVInfoLine2_s = Sys.CSVInfoLine1_s + "  //  " + windLabel;
    Sys.CSVInfoLine1_s = "VELT:DTG: " + vb::FormatDate(when, "yyyy-mm-dd hh:nn") + ":00";
    // The last 24 characters are "DTG: " (5) and the date-time with seconds (19), so the leading
    // "VELT:" is cut off.
    s.SoundingDTG2 = vb::Right(Sys.CSVInfoLine1_s, 24);
    s.CSVLevelSource = 1;
    ExportAndEncodeCSV();
}

// ---- The run -------------------------------------------------------------------------------

void StoreMergedName(const std::string& name) {
    MergeRunState& r = MergeRun;
    if (!r.MergedNames.allocated()) r.MergedNames.redim(kMergedNamesRoom);
    ++r.NumMerged;
    r.MergedNames(r.NumMerged) = name;
    // Growing as soon as the last place is used keeps a free one for the next call: the 2,000th
    // name extends the room to 2,500.
    if (r.NumMerged == r.MergedNames.ubound()) r.MergedNames.redimPreserve(r.MergedNames.ubound() + kMergedNamesGrowth);
}

// Runs the whole merge. Both lists need at least one row and must be in time order, since row 1
// and the last row are taken as the ends of each period.
void MergeNow() {
    MergeSettings& set = MergeSet;
    MergeRunState& r = MergeRun;
    const MergeInputState::MergeList& temps = TempList();
    const MergeInputState::MergeList& winds = WindList();
    LogCheck("Corvel:MergeNow:100");
    // The user columns are assigned from the first file of each side. In the wind file a set of
    // "P" means pressure levels and anything else wind levels; a "P" in the temperature file, read
    // afterwards, overrides that.
    r.Extra1OnPressure = r.Extra1OnWind = r.Extra2OnPressure = r.Extra2OnWind = 0;
    // A. Which level set carries each user column.
    LoadWorkFile(set.WindWorkFolder, winds.File(1));
    if (!Snd.ExtraName(1).empty()) (Snd.ExtraSet(1) == "P" ? r.Extra1OnPressure : r.Extra1OnWind) = -1;
    if (!Snd.ExtraName(2).empty()) (Snd.ExtraSet(2) == "P" ? r.Extra2OnPressure : r.Extra2OnWind) = -1;
    LoadWorkFile(set.TempWorkFolder, temps.File(1));
    r.TempElevation = static_cast<int16_t>(vb::RoundEven(Snd.ElevM));
    if (!Snd.ExtraName(1).empty() && Snd.ExtraSet(1) == "P") {
        r.Extra1OnPressure = -1;
        r.Extra1OnWind = 0;
    }
    if (!Snd.ExtraName(2).empty() && Snd.ExtraSet(2) == "P") {
        r.Extra2OnPressure = -1;
        r.Extra2OnWind = 0;
    }
    const float tFirst = static_cast<float>(temps.Minutes(1)), tLast = static_cast<float>(temps.Minutes(temps.count));
    const float wFirst = static_cast<float>(winds.Minutes(1)), wLast = static_cast<float>(winds.Minutes(winds.count));
    // The side that starts first must end before the other starts. Periods that just touch, such
    // as 0 to 60 and 60 to 120, count as overlapping.
    const bool apart = tFirst < wFirst ? wFirst > tLast : tFirst > wLast;
    if (apart) {
        Words.ErrorMSG = kNoOverlap;
        return;
    }
    LogCheck("Corvel:MergeNow:150");
    // With temperatures from 0 to 60 and winds from 30 to 90, the run covers 30 to 60 if both are
    // required, otherwise 0 to 90.
    const float from = set.BothOnly ? std::max(tFirst, wFirst) : std::min(tFirst, wFirst);
    const float to = set.BothOnly ? std::min(tLast, wLast) : std::max(tLast, wLast);
    const long start = static_cast<long>(vb::RoundEven(from)), end = static_cast<long>(vb::RoundEven(to));
    r.MergedNames.redim(kMergedNamesRoom);
    r.SurfaceAdded = 0;
    // A run of one minute ignores the interval and uses the nearest files without interpolation.
    r.SingleMergeTime = start == end ? -1 : 0;
    LogCheck("Corvel:MergeNow:200");
    r.NumMerged = 0;
    r.Saved = SavedTempProfile{};
    long counter = 0;
    bool haveReference = false;
    double refLat = -999, refLon = 0;
    const bool interpolate = set.TimeInterpolation && !r.SingleMergeTime;
    // Keeps the divisor of the remainder test at 1 or more.
    const long interval = std::max<long>(1, set.MergeInterval);
    for (long t = start; t <= end; ++t) {
        ++counter;
        Flood(3, static_cast<int>(counter * 100 / (end - start + 1)));
        // Merge times are multiples of the interval counted from the lists' time origin, not from
        // the start: a start at 1003 with interval 10 first merges at 1010.
        if (!(t % interval == 0 || r.SingleMergeTime)) continue;
        int tempFlag = 0, windFlag = 0;
        Index.NumVelts = 1;
        // Temperature.
        bool dropped = false;
        // Outside its own period a side is left empty rather than filled from its nearest file.
        // When both are required, the loop's range already lies within both periods.
        if (!set.BothOnly && (t < RowMinutes(temps, 1) || t > RowMinutes(temps, temps.count))) {
            Snd.PresLvl = 0;
            r.Saved.count = 0;
        } else {
            const long k = Nearest(temps, t, "Temp");
            const EntryPair p = BracketingPair(temps.Minutes, temps.count, k, t);
            if (!interpolate) {
                CopyWorkFile(set.TempWorkFolder, temps.File(k), kMergeTempCopy);
                tempFlag = 1;
            } else if (MergeTempStep(p.early, p.late, t)) {
                tempFlag = 1;
            } else {
                dropped = true;
            }
        }
        // Skips the wind as well, so no wind-only sounding appears for this minute.
        if (dropped) continue;
        // Wind.
        if (!set.BothOnly && (t < RowMinutes(winds, 1) || t > RowMinutes(winds, winds.count))) {
            Snd.WindLvl = 0;
        } else {
            const long k = Nearest(winds, t, "Wind");
            const EntryPair p = BracketingPair(winds.Minutes, winds.count, k, t);
            if (!interpolate) {
                CopyWorkFile(set.WindWorkFolder, winds.File(k), kMergeWindCopy);
            } else {
                MergeWindStep(p.early, p.late, t);
            }
            windFlag = 1;
        }
        if (interpolate) {
            // Has to come after the wind step, whose loads replaced the temperature data, and
            // before the winds are moved to the temperature levels.
            MergeRestoreStep();
            if (set.WindsToTempLevels && set.BothOnly) WindsAtTempLevelsStep();
        }
        if (tempFlag == 0 && windFlag == 0) continue;
        Snd.ElevM = r.TempElevation;
        LogCheck("Corvel:MergeNow:800   NumMerged =" + vb::Str(r.NumMerged));
        WriteMergedSounding(t, tempFlag, windFlag);
        // The name is read from Words.MSG directly after the write; text put there in between
        // would be stored instead.
        StoreMergedName(Words.MSG);
        // The first sounding sets the coordinates for the run. Any later difference, compared
        // exactly, ends the run with a count of 0, though the files written so far are not removed
        // here.
        if (!haveReference) {
            haveReference = true;
            refLat = Snd.LatDM;
            refLon = Snd.LonDM;
        } else if (Snd.LatDM != refLat || Snd.LonDM != refLon) {
            Words.ErrorMSG = kCoordinatesProblem;
            MergeNotice("Data sets may have different Lat/Lon coordinates." + std::string(vb::CrLf2) +
                            "Be sure to use the following processing option ... " + std::string(vb::CrLf2) +
                            "> Only create soundings that have both Temp & Wind data. <",
                        platform::style::Exclamation, kCoordinatesProblem);
            r.NumMerged = 0;
            return;
        }
    }
    LogCheck("Corvel:MergeNow:999");
    // Trims the spare room, so that the upper bound equals the number of names.
    if (r.NumMerged > 0) r.MergedNames.redimPreserve(r.NumMerged);
    // A run in which no merge time gave a sounding leaves the names as they are and says so.
    Words.ErrorMSG = r.NumMerged == 0 ? kNothingMerged : "";
}

}  // namespace velt
