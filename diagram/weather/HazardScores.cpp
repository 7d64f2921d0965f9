/*
 * Turns analysis results into four 0 to 100 hazard scores, each with a category word and a marker
 * position. Each score function builds a list of components (has data, raw score, weight) from the
 * current sounding, the analysis results and the user's weights, and Blend reduces it to a
 * weighted mean. Raw scores may leave 0 to 100, because Blend clamps them. A component's score is
 * computed even when it has no data, so expressions that read wind levels carry their own guard.
 */
#include "diagram/weather/HazardScores.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/Vb.h"
#include "core/settings/DisplayOptions.h"
#include "diagram/weather/PanelDrawing.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using weather::Weight;

// One category's share of the scale when there are six words; the pollution and ozone breakpoints
// are multiples of it, so they fall on the category bounds that Blend uses.
constexpr double kSixth = 100.0 / 6;

using Breakpoints = std::initializer_list<std::pair<double, double>>;

// Linear between the breakpoints, flat beyond the last one (and before the first).
double Map(double x, Breakpoints points) {
    // The list must not be empty and its x values must rise. With {50, 20} and {75, 40}, x = 60
    // gives 20 + 10 * 20 / 25 = 28.
    auto p = points.begin();
    if (x <= p->first) return p->second;
    for (auto q = std::next(p); q != points.end(); p = q, ++q)
        if (x <= q->first) return p->second + (x - p->first) * (q->second - p->second) / (q->first - p->first);
    return p->second;
}

struct Component {
    bool available;
    double score;  // before the clamp
    int16_t weight;
};

// Components without data drop out of both the sum and the divisor, so the rest keep their
// relative weights. Scores 40 with weight 2 and 100 with weight 1 give 180 / 3 = 60 and a marker
// offset of 600.
HazardResult Blend(const std::vector<Component>& parts, const std::vector<const char*>& words) {
    HazardResult r;
    float sum = 0;
    for (const Component& c : parts) {
        if (!c.available) continue;
        r.WeightSum = static_cast<int16_t>(r.WeightSum + c.weight);
        sum += static_cast<float>(c.weight) * static_cast<float>(ClampPercent(c.score));
    }
    r.Score = r.WeightSum == 0 ? 0.0f : sum / static_cast<float>(r.WeightSum);
    r.MarkerOffset = vb::CInt(1000.0 * r.Score / 100);
    // This also holds when components have data but all their weights are 0, as with a weight row
    // that was not read.
    if (r.WeightSum == 0) {
        r.Category = "No data";
        return r;
    }
    // Equal bands whose upper bound belongs to the lower word: with five words the step is 20, so
    // 60 still takes the third. The last word is the default and needs no comparison, so rounding
    // of the step cannot leave a score of 100 without a word. The list of words must not be empty.
    const double step = 100.0 / static_cast<double>(words.size());
    r.Category = words.back();
    for (size_t k = 1; k < words.size(); ++k)
        if (r.Score <= static_cast<double>(k) * step) {
            r.Category = words[k - 1];
            break;
        }
    return r;
}

// -999 marks an analysis value that could not be computed.
bool Have(double v) { return v != -999; }
// Callers check WindLvl first, since this reads the first wind level.
double SurfaceSpeed() { return Snd.SPD(1); }

// The ozone map in ppm: pieces of (upper end, base, lower bound, divisor).
double OzoneMap(double x) {
    // The missing mark -999 becomes 0 here, which does no harm because the caller flags that
    // component as without data.
    x = std::clamp(x, 0.0, 1.0);
    struct Piece {
        double upper, base, lower, divisor;
    };
    // The first piece whose upper end reaches x applies, so the order matters. For 0.687 the last
    // piece gives 83.33 + 0.313 * 16.67 / 0.626 = 91.67.
    static constexpr Piece pieces[] = {{0.059, 0, 0, 0.059},
                                       {0.075, kSixth, 0.059, 0.015},
                                       {0.095, 2 * kSixth, 0.075, 0.019},
                                       {0.115, 3 * kSixth, 0.095, 0.019},
                                       {0.374, 4 * kSixth, 0.115, 0.258},
                                       {1.0, 5 * kSixth, 0.374, 0.626}};
    // The bounds are compared in single precision, as the concentrations are held.
    for (const Piece& p : pieces)
        if (static_cast<float>(x) <= static_cast<float>(p.upper)) return p.base + (x - p.lower) * kSixth / p.divisor;
    // Numbers do not get this far, as x is at most 1 and the last piece ends there.
    return 100;
}

}  // namespace

double ClampPercent(double score) { return std::clamp(score, 0.0, 100.0); }

// Both ends of the sector count as inside, and fractions of start and width are dropped. "350+20"
// ends at 370, so it takes 350 to 360 and 0 to 10. A setting without a plus sign takes every
// direction.
bool DirectionPasses(const std::string& range, double d) {
    if (range == "0+360" || range == "--") return true;
    const auto plus = range.find('+');
    if (plus == std::string::npos) return true;
    const double start = std::trunc(vb::Val(range.substr(0, plus)));
    const double end = start + std::trunc(vb::Val(range.substr(plus + 1)));
    if (end <= 360) return d >= start && d <= end;
    return (d >= start && d <= 360) || (d >= 0 && d <= end - 360);
}

HazardResult FireScore() {
    const AnalysisResults& a = Analysis;
    const auto& w = DisplayOpts.FireWt;
    const bool levels = Snd.PresLvl > 0, winds = Snd.WindLvl > 0;
    // Whole index values 2 to 6 score 20 to 100, so 4 gives 60; other values score 0 but still
    // count with their weight.
    const int haines = static_cast<int>(std::lround(a.HainesIndex));
    return Blend(
        {{Have(a.ChandlerIdx) && levels,
          Map(std::max(0.0, double{a.ChandlerIdx}), {{0, 0}, {50, 20}, {75, 40}, {90, 60}, {97.5, 80}, {120, 100}}),
          Weight(w, 0)},
         {Have(a.FireDangerIdx) && levels && winds, a.FireDangerIdx, Weight(w, 1)},
         {a.Haines_s != "--" && Snd.PresLvl >= 1, haines >= 2 && haines <= 6 ? 20.0 * (haines - 1) : 0.0, Weight(w, 2)},
         {Have(a.FireWeatherIdx) && levels && winds, a.FireWeatherIdx, Weight(w, 3)}},
        {"Low", "Moderate", "High", "Dangerous", "Extreme"});
}

HazardResult DustScore() {
    const AnalysisResults& a = Analysis;
    const auto& w = DisplayOpts.WindWt;
    const bool winds = Snd.WindLvl > 0;
    double wind = 0, shear = 0;
    // The guard keeps the wind levels unread when there are none, as both scores are worked out
    // before Blend looks at the flags.
    if (winds) {
        // A wind from outside the chosen sector scores 0 rather than dropping out, so it pulls the
        // mean down.
        wind = DirectionPasses(DisplayOpts.WindDirRange, Snd.DIR(1)) ? std::min(SurfaceSpeed(), 60.0) : 0.0;
        // Only the upper side is limited here; a jet weaker than the surface wind gives a negative
        // score that Blend raises to 0.
        shear = std::min(double{a.LLJ} - SurfaceSpeed(), 30.0);
    }
    return Blend({{winds, wind * 100 / 60, Weight(w, 0)},
                  {a.LLJ >= 0 && winds, shear * 100 / 30, Weight(w, 1)},
                  {Have(a.LLstab), (std::clamp(double{a.LLstab}, -15.0, 15.0) + 15) * 100 / 30, Weight(w, 2)}},
                 {"Low", "Moderate", "High"});
}

HazardResult PollutionScore() {
    const AnalysisResults& a = Analysis;
    const auto& w = DisplayOpts.DispersionWt;
    const bool levels = Snd.PresLvl > 0, winds = Snd.WindLvl > 0;
    // Wind speed and ventilation run backwards, since more of either disperses better: calm air
    // scores 100 and a speed of 25 or more scores 0. A ventilation index of 900 lies midway
    // between 4 * s and 3 * s, giving 58.33.
    const double s = kSixth;
    return Blend(
        {{Have(a.CAPval) && levels,
          Map(std::max(0.0, double{a.CAPval}), {{0, 0}, {0.5, s}, {1, 2 * s}, {2, 3 * s}, {4, 4 * s}, {7, 5 * s}, {10, 6 * s}}),
          Weight(w, 0)},
         {winds,
          winds ? Map(SurfaceSpeed(), {{0, 6 * s}, {1, 5 * s}, {3, 4 * s}, {6, 3 * s}, {9, 2 * s}, {15, s}, {25, 0}}) : 0.0,
          Weight(w, 1)},
         {levels && winds && a.VentIndexVal != -999,
          Map(a.VentIndexVal,
              {{0, 6 * s}, {300, 5 * s}, {600, 4 * s}, {1200, 3 * s}, {2400, 2 * s}, {3600, s}, {4800, 0}}),
          Weight(w, 2)}},
        {"Good", "Moderate", "Unhealthy for Sensitive Groups", "Unhealthy for All", "Very Unhealthy", "Hazardous"});
}

HazardResult OzoneScore() {
    const AnalysisResults& a = Analysis;
    const auto& w = DisplayOpts.OzoneWt;
    const bool data = Snd.PresLvl > 0 && Snd.OzoneFlag != 0;
    return Blend({{data, OzoneMap(a.OzoneSfc), Weight(w, 0)},
                  {data && Have(a.OzoneMixMean), OzoneMap(a.OzoneMixMean), Weight(w, 1)}},
                 {"Good", "Moderate", "Unhealthy for S.G.", "Unhealthy for All", "Very Unhealthy", "Hazardous"});
}

}  // namespace velt
