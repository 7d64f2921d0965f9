#pragma once
// The cut-off of a time section's colour fill: a profiler's quality-checked winds start above
// the ground, and the fill leaves the cells below the first wind symbol of the last wind plot
// empty when every profile of the section starts above the ground. Distance sections, sections
// without quality data and uncropped analyses are never cut.

#include <optional>
#include <vector>

#include "xsection/SectionDataset.h"

namespace velt {

struct TimeSectionCutInputs {
    bool TimeSection = false;
    bool CropAnalyses = false;
    int MaxSNRLevels = 0;  // most quality-data wind levels of one sounding; 0: none
    // The height of each sounding's first wind level (1-based, index 0 unused); empty where a
    // sounding has no wind level.
    std::vector<std::optional<double>> FirstHeights;
    double FirstWindY = 0;  // drawing y of the first wind symbol of the last wind plot; 0: none
};

// The drawing y below which the fill takes the background (0: no cut-off).
float TimeSectionCutY(const TimeSectionCutInputs& in);

// The most wind levels of a sounding whose winds carry a quality value.
int MaxSNRLevels(const SectionDatasetState& d, int iSetX);

// The cut-off of the open section as the last wind plot left it.
float SectionCutY(bool cropAnalyses);

}  // namespace velt
