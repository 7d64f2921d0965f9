/*
 * Paints the search's layers as coloured bars in a narrow strip inside the diagram's right edge.
 * The order of drawing matters: the strip is cleared first, the bars are filled next, and the
 * outline comes last so that no fill covers it. The mark lambda turns a layer number into a bar
 * and counts the bars, and that count decides whether the user is told.
 */
#include "diagram/ForecastLimits.h"

#include "analysis/UpwindForecast.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HodoFonts.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "platform/Prompts.h"

namespace velt {

void DrawForecastLimits(bool stepUp, int16_t& MaxHourShown) {
    const double left = Layout.DiagLeft, right = Layout.DiagLeft + Layout.DiagWidth;
    const double top = Layout.DiagTop, bottom = Layout.DiagBottom;
    const long text = Draw.ForeColorNum;
    // 1. The strip cleared.
    Lines(right - kLimitsStripWidth, top, right, bottom, Draw.BackColorNum, 2);
    // 2.
    Fontz(FontFixedMedium);
    // 3. and 4. The legends above the frame.
    Lines(left + 200, 45, left + 450, 95, kNoUpwindColour, 2);
    Lines(left + 200, 45, left + 450, 95, text, 1);
    Prints(left + 510, 20, "No available upwind data.", text);
    Lines(left + 2000, 45, left + 2250, 95, kDataExceededColour, 2);
    Lines(left + 2000, 45, left + 2250, 95, text, 1);
    Prints(left + 2310, 20, "Forecast data threshold exceeded.", text);
    // 5. The two passes.
    long marked = 0;
    // Layer L covers the heights from (L - 1) x 1000 to L x 1000 m, so layer 3 runs from 2000 to
    // 3000 m. With heights above ground both edges are shifted by the station's elevation offset.
    auto mark = [&](long L, long colour) {
        double y1 = Scaler((L - 1) * 1000.0, "METER", "");
        double y2 = Scaler(L * 1000.0, "METER", "");
        if (Cfg.HeightMode_s == "AGL") {
            y1 -= WindProfile.ElevOffsetY;
            y2 -= WindProfile.ElevOffsetY;
        }
        // y grows downwards, so a smaller y lies above the frame. A layer wholly above it shrinks
        // to no height at the top edge.
        if (y1 < top) y1 = top;
        if (y2 < top) y2 = top;
        Lines(right - kLimitsStripWidth, y1, right, y2, colour, 2);
        ++marked;
    };
    const long layers = Upwind.NumLayers;
    for (long L = 1; L <= layers; ++L)
        if (LayerUpwindCount(L) == 0) mark(L, kNoUpwindColour);
    // The array may be unallocated or shorter than the layer count, so both are tested before it
    // is read. This pass runs second and its colour covers the first one's.
    for (long L = 1; L <= layers; ++L)
        if (Upwind.LayerNoData.allocated() && L <= Upwind.LayerNoData.ubound() && Upwind.LayerNoData(L) == 1) mark(L, kDataExceededColour);
    // 6.
    if (marked == layers && MaxHourShown == 0 && stepUp) {
        platform::CurrentPrompts().MsgBox("Further forecasts will extend beyond available data.",
                                          platform::style::Information, "Max forecast hour reached");
        MaxHourShown = -1;
    }
    // 7.
    Lines(right - kLimitsStripWidth, top, right, bottom, text, 1);
}

}  // namespace velt
