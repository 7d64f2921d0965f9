#pragma once
// The meteogram strip: one value per sounding (an index, a surface value, a user column)
// drawn as a curve across the section with its own value axis on the right, tick labels and
// a name turned upright. In a single panel the chosen meteogram parameters share the panel in
// strips stacked from the top, 200 twips apart; in a multi-panel section the strip is the
// whole panel. A Custom View meteogram panel records the curve instead of drawing it, and may
// put all its parameters on one axis ("Consolidate") or two on facing axes ("Only2").

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velt {

struct SectionMeteogramState {
    // The Custom View's scale mode: "Stack" (also any other word), "Consolidate" or "Only2",
    // with the record its passes share: [0] 0 collecting / 999 drawing, [1] highest and [2]
    // lowest value met, [3] legend lines drawn ("Only2": [1] parameters drawn).
    std::string MeteoScaleMode_s;
    std::array<float, 4> MeteoScaleRecord{0, -999, 999, 0};
    std::string ConsolidatedUnit;
    int16_t MeteoGridLines = 0;
    float FontAdjustAuto = 1;
    // Per Custom View panel (index 0..19): the panel's projection frame narrows the graph, whose
    // full width is then FullGraphWidth (the value axis stands at its right edge).
    std::array<int16_t, 20> ProjectionPanels{};
    float FullGraphWidth = 0;

    // Left by every strip: the unsmoothed curve (-32000 without a value), the label colour.
    std::vector<float> MeteoY;
    long MeteoLabelColor = 0;

    // The recorded curve of a Custom View meteogram panel: series 0..25, per series its colour
    // and width, and per segment ending at sounding i its two end points; row iSetX + 1 of the
    // first point repeats the last point of the series.
    int MeteoSeriesCount = 0;
    std::array<std::array<long, 3>, 26> MeteoSeriesStyle{};
    std::array<std::vector<float>, 26> MeteoSegX0, MeteoSegY0, MeteoSegX1, MeteoSegY1;
};
inline SectionMeteogramState XMeteo;

// The tick step for a value range and the strip count n (0 in a multi-panel section).
double MeteogramTickStep(double range, int n);

// CrossSection.GraphMeteo: the strip of XAnal.ParamCode / MeteoIndex / GX_s. Words.MSG is
// "nodata" afterwards when no sounding has a value.
void GraphMeteo();

}  // namespace velt
