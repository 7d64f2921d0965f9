/*
 * Lowers saturated parcels from a source layer to the surface and sums their buoyancy millibar by
 * millibar into DCAPE, DCIN and a trace. DCAPEcalc runs the computation and stores its results in
 * Engine with a digest of what it read. KeptDCAPE makes a fresh digest and either copies those
 * results back or falls through to DCAPEcalc. Inputs and results pass through the shared Analysis
 * state, so wet-bulb temperatures, densities and the per-millibar environment must be filled
 * first.
 */
#include "analysis/DowndraftCape.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <optional>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/AnalysisHooks.h"
#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "analysis/SearchProgress.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr double kGasConstant = 287.04;  // J/(kg K)
constexpr long kTraceSize = 1100;        // mb
constexpr long kManyLevels = 30;         // the slow method shows its progress beyond this
constexpr int16_t kMaxDots = 50;
constexpr std::string_view kSlowText = "Calculating DCAPE . . .";
constexpr std::string_view kSlowHint = "DCAPE can be configured for faster simple calculations  (F9 - Tab 3).";

// The progress of the descents: in the main window's process panel for a long slow run of a
// single sounding, otherwise as dots on the main window's diagram.
class DescentProgress {
public:
    DescentProgress(bool slow, long layerTop) : layerTop_(layerTop) {
        mainWindow_ = !Layout.XSectionMode && !Modes.NoDataChecks;
        if (slow && layerTop > kManyLevels && Index.NumVelts <= 1 && SearchProgress.ProcessPanel) {
            panel_ = SearchProgress.ProcessPanel;
            panel_->SetFloodType(1);
            panel_->SetLine(1, std::string(kSlowText));
            panel_->SetLine(2, std::string(kSlowHint));
            StatusUpdate();
        }
    }
    void Source(long k) {
        if (panel_) {
            // The panel is in use only when layerTop_ exceeds 30, so this division never meets
            // zero.
            panel_->SetPercent(static_cast<double>(k) / layerTop_ * 100);
            panel_->Refresh();
        } else if (mainWindow_ && AnalysisHooks.ProgressShown()) {
            // The count lives in SearchProgress, so the row of dots grows from one descent to the
            // next and restarts empty after 50.
            if (++SearchProgress.DCAPEdots > kMaxDots) SearchProgress.DCAPEdots = 0;
            const auto dots = static_cast<std::size_t>(SearchProgress.DCAPEdots);
            AnalysisHooks.ProgressBox("Calculating DCAPE " + std::string(dots, '.'), "");
        }
    }
    // As a destructor this runs on whichever return ends ComputeDCAPE once the progress object
    // exists.
    ~DescentProgress() {
        EndDiagramProgress();
        if (!panel_ || !mainWindow_) return;
        panel_->SetFloodType(0);
        panel_->SetLine(1, "");
        panel_->SetLine(2, "");
        panel_->Refresh();
    }
    // A copy's destructor would end the display while the original descent is still running.
    DescentProgress(const DescentProgress&) = delete;
    DescentProgress& operator=(const DescentProgress&) = delete;

private:
    long layerTop_;
    bool mainWindow_ = false;
    ProgressHost* panel_ = nullptr;
};

// The coldest (kind 1) or warmest (kind 2) wet-bulb source of levels up to c; ties keep the
// lowest level. The coldest is looked for at and above the parcel's start.
std::optional<long> SearchSource(int kind, long c) {
    const auto& a = Analysis;
    const float startP = Snd.PRS(vb::CInt(Engine.LPLindex));
    std::optional<long> chosen;
    double best = kind == 1 ? 999 : -999;
    // The coldest search includes the surface, which passes only if its pressure is not above that
    // of the parcel's start. The warmest search begins at level 2 and ignores the start. With no
    // usable level the result stays empty, and callers must test for that.
    for (long i = kind == 1 ? 1 : 2; i <= c; ++i) {
        const float tw = a.WetBulbT(i);
        if (tw == kMissingDewPoint) continue;
        if (kind == 1 ? (Snd.PRS(i) <= startP && tw < best) : tw > best) {
            best = tw;
            chosen = i;
        }
    }
    return chosen;
}

// The density-weighted energies of saturated descents from pressure level b to the surface,
// one for each source; DCAPE and DCIN from them. The first source's descent is kept as the trace
// when asked.
void Descend(const std::vector<long>& sources, long b, DescentProgress& progress, bool keepTrace) {
    auto& a = Analysis;
    const bool virt = Pgm.CAPETempBase != 1;
    // Each descent starts at level b, even when its source k lies lower: the source supplies only
    // the adiabat. Pressure rises with p, so the loop moves downward in whole millibars.
    const long start = vb::CInt(Snd.PRS(b)), surface = vb::CInt(Snd.PRS(1));
    double Spos = 0, Sneg = 0, W = 0;
    bool trace = keepTrace;
    for (long k : sources) {
        if (a.WetBulbT(k) == kMissingDewPoint) continue;
        const double thetaE = Moisture(Snd.PRS(k), a.WetBulbT(k)).thetaE;
        double pos = 0, neg = 0, q = 0, TpPrev = 0, TePrev = 0;
        SaturatedAdiabat adiabat(thetaE);
        for (long p = start; p <= surface; ++p) {
            const double Tp = adiabat.At(p) + KelvinOffset;
            const double Te = KelvinOffset + (virt ? a.EnvTvmb(p) : a.EnvTmb(p));
            if (trace) {
                // Element 0 carries the starting pressure; every other element is indexed by its
                // own millibar and holds the parcel temperature in deg C.
                a.DCAPEtrace(0) = static_cast<float>(start);
                a.DCAPEtrace(p) = static_cast<float>(Tp - KelvinOffset);
            }
            // The first millibar has no layer above it and only primes the previous values. After
            // that each layer uses the mean temperature difference of its two edges: 2 K across
            // 900 to 901 mb is worth about 0.64 J/kg.
            if (p > start) {
                const double E = -kGasConstant * LnRatioOfMillibars(static_cast<long>(q), p) *
                                 ((Tp + TpPrev) - (Te + TePrev)) / 2;
                (E > 0 ? pos : neg) += E;
            }
            q = p;
            TpPrev = Tp;
            TePrev = Te;
        }
        // Cleared only after a completed descent, so if the first source lacks a wet-bulb
        // temperature the next one supplies the trace.
        trace = false;
        // Weighted sums, divided by the total weight at the end: 600 J/kg at density 1.0 and 300
        // at 0.5 give 750 / 1.5 = 500.
        Spos += a.Density(k) * pos;
        Sneg += a.Density(k) * neg;
        W += a.Density(k);
        progress.Source(k);
    }
    // This also catches the case where every source was skipped and W is 0, which would otherwise
    // divide zero by zero. DCIN is zeroed along with DCAPE.
    if (Spos * W < 0.1) {
        a.DCAPE = 0;
        a.DCIN = 0;
    } else {
        a.DCAPE = static_cast<float>(Spos / W);
        a.DCIN = static_cast<float>(Sneg / W);
    }
}

// A digest (64-bit FNV-1a) of everything the descents read.
class Digest {
public:
    // Hashes the raw bytes, so it suits plain numbers and flags; a type with padding or pointers
    // could give different digests for equal values.
    template <class T>
    void Add(const T& v) {
        const auto* b = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof(T); ++i) h_ = (h_ ^ b[i]) * 1099511628211ULL;
    }
    void Add(const std::string& s) {
        // The length goes in first, so that "ab" then "c" does not hash like "a" then "bc".
        Add(s.size());
        for (const char c : s) Add(c);
    }
    template <class A>
    void AddArray(const A& a) {
        // The marker makes an unallocated array leave its own trace in the digest instead of
        // adding nothing.
        if (!a.allocated()) return Add(-1L);
        Add(a.lbound());
        Add(a.ubound());
        for (long i = a.lbound(); i <= a.ubound(); ++i) Add(a(i));
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ULL;
};

uint64_t DowndraftInputs() {
    const auto& a = Analysis;
    Digest d;
    const long n = Snd.PresLvl;
    d.Add(n);
    for (long i = 0; i <= n && i <= Snd.PRS.ubound(); ++i) d.Add(Snd.PRS(i));
    for (long i = 1; i <= n; ++i) {
        // A level beyond the array's end counts as 0, which avoids reading outside it while
        // keeping the number of hashed values tied to n.
        d.Add(a.WetBulbT.allocated() && i <= a.WetBulbT.ubound() ? a.WetBulbT(i) : 0.0f);
        d.Add(a.Density.allocated() && i <= a.Density.ubound() ? a.Density(i) : 0.0f);
    }
    d.AddArray(a.EnvTmb);
    d.AddArray(a.EnvTvmb);
    d.Add(Engine.LPLindex);
    d.Add(Snd.ElevM);
    // Hashing the looked-up pressure makes a changed source-layer top visible even if DCAPEdepth
    // and ElevM stay the same.
    d.Add(GetPRESS(Pgm.DCAPEdepth * 1000.0 + Snd.ElevM));
    d.Add(Pgm.DCAPEdepth);
    d.Add(Pgm.DCAPEmode_s);
    d.Add(Pgm.CAPETempBase);
    // Must remain the same condition as the scrolling test in ComputeDCAPE; otherwise a fast
    // result made while scrolling could be handed back for the configured method.
    d.Add(!Modes.ScrollKey.empty() && !Modes.ExportRun);
    return d.value();
}

// Declared here because DCAPEcalc calls it; the definition in the reopened unnamed namespace below
// is the same function.
void ComputeDCAPE();

}  // namespace

void DCAPEcalc() {
    auto& a = Analysis;
    if (Engine.DCAPEhold == -1 || Engine.ParcelPass > 1) return;
    const uint64_t inputs = DowndraftInputs();
    ComputeDCAPE();
    auto& k = Engine.Downdraft;
    k.held = true;
    k.inputs = inputs;
    k.DCAPE = a.DCAPE;
    k.DCIN = a.DCIN;
    k.trace.assign(a.DCAPEtrace.begin(), a.DCAPEtrace.end());
}

void KeptDCAPE() {
    auto& a = Analysis;
    if (Engine.DCAPEhold == -1 || Engine.ParcelPass > 1) return;
    const auto& k = Engine.Downdraft;
    if (!k.held || k.inputs != DowndraftInputs()) return DCAPEcalc();
    a.DCAPE = k.DCAPE;
    a.DCIN = k.DCIN;
    if (k.trace.empty()) return a.DCAPEtrace.erase();
    // redim takes the upper bound, not the count: 1101 kept values need elements 0 to 1100.
    a.DCAPEtrace.redim(static_cast<long>(k.trace.size()) - 1);
    std::copy(k.trace.begin(), k.trace.end(), a.DCAPEtrace.begin());
}

namespace {

void ComputeDCAPE() {
    auto& a = Analysis;
    const long top = Snd.PresLvl;
    // The trace is indexed by pressure, so a surface at 1105 mb must stretch it beyond the usual
    // 1100.
    a.DCAPEtrace.redim(std::max<long>(kTraceSize, vb::CInt(Snd.PRS(1))));

    // The source layer: from the surface to DCAPEdepth km above it.
    const long layerTopP = vb::CInt(GetPRESS(Pgm.DCAPEdepth * 1000.0 + Snd.ElevM));
    // Searching from the top down, c becomes the highest level still inside the layer. With levels
    // 1000, 850, 700, 500 and a layer top of 600 mb, c is 3. Level 1 is not tried, so 0 means that
    // no level above the surface lies in the layer.
    long c = 0;
    for (long l = top; l >= 2 && c == 0; --l)
        if (Snd.PRS(l) >= layerTopP) c = l;
    if (c == 0) {
        a.DCAPE = 0;
        a.DCIN = 0;
        return;
    }

    const std::string& mode = Pgm.DCAPEmode_s;
    // While soundings are scrolled with the arrow keys the fast source is enough, except for
    // the advanced export, which keeps the configured method.
    const bool scrolling = !Modes.ScrollKey.empty() && !Modes.ExportRun;
    // Any mode word other than "fast" or "best", an empty one included, selects the slow method.
    const bool slow = !scrolling && mode != "fast" && mode != "best";
    DescentProgress progress(slow, c);
    if (slow) {
        std::vector<long> all;
        for (long l = 1; l <= c; ++l) all.push_back(l);
        Descend(all, c, progress, true);
        return;
    }

    const std::optional<long> coldest = SearchSource(1, c);
    if (!coldest) {
        a.DCAPE = 0;
        a.DCIN = 0;
        return;
    }
    Descend({*coldest}, *coldest, progress, true);
    if (scrolling || mode != "best") return;

    // "best": the warmest source too.
    const std::optional<long> warmest = SearchSource(2, c);
    if (!warmest) return;
    // The cold results must be saved before the second descent, which overwrites a.DCAPE and
    // a.DCIN. That descent keeps no trace, so the stored one remains the coldest source's.
    const int32_t u = vb::CLng(a.DCAPE), v = vb::CLng(a.DCIN);
    Descend({*warmest}, *warmest, progress, false);
    const DowndraftEnergy best = BestOfTwoSources(u, v, {a.DCAPE, a.DCIN});
    a.DCAPE = best.DCAPE;
    a.DCIN = best.DCIN;
}

}  // namespace

DowndraftEnergy BestOfTwoSources(int32_t cape, int32_t cin, DowndraftEnergy warmest) {
    // For a cold result of 1000 the limit is 250: a warm 240 gives 900, while a warm 600 gives the
    // mean, 800. Exactly 250 is still averaged.
    if (vb::CSng(0.25 * cape) > warmest.DCAPE)
        return {static_cast<float>(0.9 * cape), static_cast<float>(0.9 * cin)};
    return {static_cast<float>((warmest.DCAPE + cape) / 2.0), static_cast<float>((warmest.DCIN + cin) / 2.0)};
}

}  // namespace velt
