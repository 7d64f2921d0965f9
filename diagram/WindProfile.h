#pragma once
// The wind column beside the diagram: every wind level of the loaded sounding that falls inside
// the frame, placed at its height on the diagram's vertical axis and drawn with WindBarbs at
// WindColumn.WindX. Dense profiles are thinned by vertical spacing with a note of how many
// symbols were drawn. The reference sounding's winds go through the same column in grey.

#include <cstdint>

#include "core/VbArray.h"

namespace velt {

// Where the last whole-profile drawing put the winds, for the readouts and the wind editor.
struct WindProfileState {
    vb::Array<int32_t> WindPlotY{0L};  // 1..WindLvl: y of each level inside the frame, else 0
    int16_t FirstWindPlotted = 0;      // first and last level drawn on the main diagram
    int16_t LastWindPlotted = 0;
    double FirstWindY = 0;             // y of the first symbol drawn (0 when none)
    // y of the station elevation on the standard-atmosphere height scale less the y of the
    // first pressure level.
    long ElevOffsetY = 0;
};
inline WindProfileState WindProfile;

// The minimum vertical gap between the symbols of a thinned profile: "Shafts" and the rest.
inline constexpr double kShaftsGap = 60;
inline constexpr double kSymbolGap = 125;
// Profiles of this many wind levels or fewer are never thinned by spacing.
inline constexpr long kThinFromLevel = 201;

// Draws the winds in the colour code C: the whole profile with L = 0, else wind level L alone
// (it needs WindPlotY from an earlier whole-profile drawing). A run-time error ends the column
// and reaches the error reporter.
void PlotWinds(long C, int16_t L);

// The reference sounding's winds in light grey at the reference station's elevation; the loaded
// sounding's winds are put back exactly afterwards.
void PlotReferenceWinds();

}  // namespace velt
