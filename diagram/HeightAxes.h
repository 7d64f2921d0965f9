#pragma once
// Every height reference of the diagram: placing a height on the loaded sounding, the height
// scale column (kilometres, thousands of feet, the coloured kilometre bar), the height grid
// of a diagram drawn in feet, metres or miles, the heights printed beside the pressure axis
// and the pressure unit word. x values are nominal (the primitives divide them by ws), y
// grows downward.

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "core/VbArray.h"
#include "diagram/DrawText.h"

namespace velt {

struct HeightPlace {
    double pressure = kNoHeightPlace;  // mb at the height on the loaded sounding
    double y = kNoHeightPlace;         // its y on the diagram
};

// Places a height (unit "FEET", "METER", anything else statute miles; above ground when
// HeightMode_s is "AGL") on the loaded sounding by its level heights, extrapolating with the
// two top or the two bottom levels beyond the sounding. Fewer than two pressure levels: no
// place. With an empty mode a y at or above DiagTop is no place either; "skip" keeps it.
HeightPlace HeightScaler(double height, std::string_view unit, std::string_view mode);
// The same for many heights on a profile that stays as it is, each found by `heights`.
HeightPlace HeightScaler(const HeightPressureLookup& heights, double height, std::string_view unit,
                         std::string_view mode);

// The cloud-layer overlay of the tephigram squeezes pressures above 500: V - (V - 500) / 5.
float HeightCompress(double V);

// y of pressure P on the 3-D hodograph's log-pressure scale, from the hodograph's top
// pressure at DiagTop to MBbase at DiagTop + DiagHeight.
float HodoLogPHeight(double P);

// The height scale column at HeightScaleX.
void HeightLine();
// The horizontal height grid of a diagram whose vertical unit is feet, metres or miles, with
// its labels; the y of every line goes to HgtLineY.
void DrawHgtLines();
// The sounding's height at each labelled pressure, beside the pressure axis.
void PlotPrsHgt();
// The pressure unit word at the top of the pressure axis.
void PrintUnits();

struct HeightAxisState {
    // y of each height grid line of the last DrawHgtLines (1..n), element 0 its colour code.
    vb::Array<int16_t> HgtLineY{0L};
    int16_t HgtTickX = 0;     // x where the height grid lines begin
    int32_t HeightTopM = 0;   // loop end of the current height scale
    // The boxes of the headings and labels the height scale of the diagram being printed set on
    // the page (emptied by every build of the diagram; none on the screen).
    std::vector<TextBox> PrintedTexts;
};
inline HeightAxisState HeightAxis;

// The least x of the printed height scale's headings and labels that stand beside the rows
// from top to bottom of the diagram being printed; `none` where there are none (on the screen,
// without the scale).
double PrintedHeightTextsLeft(double top, double bottom, double none);

}  // namespace velt
