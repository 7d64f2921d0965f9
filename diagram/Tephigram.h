#pragma once
// The tephigram's own background and labels: slanted isotherms, curved isobars and the
// ground hatch, the pressure labels at the left edge (from the work file _TephiPrs.txt that
// every background rewrites), the potential-temperature labels of the dry adiabats, the
// temperature labels along the bottom and the labels of the saturation adiabats and
// mixing-ratio lines. Positions of the fixed labels are those of the standard layout.

#include <optional>
#include <string_view>

namespace velt {

inline constexpr std::string_view kTephiWorkFile = "_TephiPrs.txt";

enum class IsobarRequest {
    Draw,            // draw the isobar
    StopShort,       // draw it, leaving out segments that end right of the diagram area
    FirstSegmentY,   // draw nothing: only find where its first visible segment starts
    FirstSegmentOnly // draw up to its first visible segment and stop there
};

struct TephiIsobar {
    std::optional<float> leftEdgeY;  // y where the isobar crosses DiagLeft
    std::optional<float> firstY;     // y where its first visible segment starts
};

// The isobar P (mb) from -120 to 50 deg C in the colour code Draw.ColorNumber.
TephiIsobar TephiPresPlot(float P, IsobarRequest request = IsobarRequest::Draw);

// The background: fine and main isotherms and isobars, the ground block and hatch below the
// surface pressure, the margins; rewrites _TephiPrs.txt in the configuration folder with the
// y where each main isobar meets the left edge.
void TephiPlot();

// Every label of the tephigram; leaves the last temperature label in the unit-label cells.
void TephiLabel();

}  // namespace velt
