/*
 * Works out the y at which a time-section's analyses are cut, or 0 when a condition for the cut
 * fails. SectionCutY gathers the section's state into one input record, and TimeSectionCutY
 * decides from that record alone.
 */
#include "xsection/SectionCutOff.h"

#include <algorithm>

#include "diagram/WindProfile.h"
#include "xsection/SectionState.h"

namespace velt {

float TimeSectionCutY(const TimeSectionCutInputs& in) {
    if (!in.TimeSection || !in.CropAnalyses || in.MaxSNRLevels <= 0) return 0;
    // Slot 0 is unused. One sounding with a missing or zero first height is enough to give 0.
    for (size_t s = 1; s < in.FirstHeights.size(); ++s)
        if (!in.FirstHeights[s] || *in.FirstHeights[s] == 0) return 0;
    return float(in.FirstWindY);
}

// Only flagged soundings count: flags 1, 0, 1 with 12, 40 and 20 levels give 20.
int MaxSNRLevels(const SectionDatasetState& d, int iSetX) {
    int most = 0;
    for (int s = 1; s <= iSetX; ++s) {
        if (!d.SNRFlagX.allocated() || s > d.SNRFlagX.ubound() || d.SNRFlagX(s) == 0) continue;
        if (d.WindLvlX.allocated() && s <= d.WindLvlX.ubound()) most = std::max<int>(most, d.WindLvlX(s));
    }
    return most;
}

float SectionCutY(bool cropAnalyses) {
    TimeSectionCutInputs in;
    in.TimeSection = Section.Method == section::Time;
    in.CropAnalyses = cropAnalyses;
    const int n = Section.iSetX;
    in.MaxSNRLevels = MaxSNRLevels(XData, n);
    // Soundings without levels keep the empty value, which TimeSectionCutY treats as missing.
    in.FirstHeights.assign(size_t(std::max(n, 0)) + 1, std::nullopt);
    for (int s = 1; s <= n; ++s) {
        const bool levels = XData.WindLvlX.allocated() && s <= XData.WindLvlX.ubound() && XData.WindLvlX(s) > 0;
        if (levels && XData.HGTx.allocated() && s <= XData.HGTx.ubound(1) && XData.HGTx.ubound(2) >= 1)
            in.FirstHeights[size_t(s)] = XData.HGTx(s, 1);
    }
    in.FirstWindY = WindProfile.FirstWindY;
    return TimeSectionCutY(in);
}

}  // namespace velt
