/*
 * Sorts each layer between two neighbouring levels into one of four stability columns and paints
 * it as a coloured box beside the diagram, unless the wind-speed bar takes that place.
 * StabilityBar4 walks the layers and asks StabilityColumn for the column, which also selects the
 * colour.
 */
#include "diagram/StabilityBar.h"

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {
constexpr int kFilledBox = 2;
constexpr long kGrey = 20;
// Colour of each column, left to right.
constexpr long kColumnColor[4] = {12, 44, 10, 9};
}  // namespace

int StabilityColumn(long L) {
    const auto& a = Analysis;
    // The order matters: a layer whose saturation value rises with height is stable whatever its
    // dry value does, so that test comes first.
    if (a.ThetaES(L + 1) - a.ThetaES(L) > 0) return 3;
    if (a.Theta(L + 1) - a.Theta(L) >= 0) return 2;
    // Feet to kilometres: a drop of 2 degrees over 500 ft is 2 / 0.1524, about 13.1 per km. A
    // layer of no thickness counts as lapse 0 and lands in column 1.
    const double dz = (static_cast<double>(a.LvlHgt(L + 1)) - a.LvlHgt(L)) * 0.0003048;
    return UnstableColumn(dz == 0 ? 0.0 : (static_cast<double>(Snd.TMP(L)) - Snd.TMP(L + 1)) / dz);
}

int UnstableColumn(double lapse) { return lapse <= kAutoconvectiveLapse ? 1 : 0; }

void StabilityBar4() {
    WHATSUB("StabilityBar4");
    const auto& lay = Layout;
    const double d = vb::CLng(lay.DiagLeft + lay.DiagFrameWidth + 40);
    const double top = lay.DiagTop, bottom = lay.DiagBottom;
    Lines(d - 35, top + 9, d + 115, bottom - 5, Draw.BackColorNum, kFilledBox);
    const auto& bar = StabilityBarSettings;
    if (Cfg.BarsMode_s == "Wind" && Snd.WindLvl >= 2 && Modes.DragEdit == 0 && bar.WindSpeedBar) {
        bar.WindSpeedBar();
        return;
    }
    ColorSet(kGrey);
    for (double x : {d, d + 40, d + 80}) Lines(x, top + 2, x, bottom, kGrey, 0);
    for (long L = 1; L <= Snd.PresLvl - 1; ++L) {
        if (Snd.PRS(L + 1) < Cfg.MBLimit) continue;
        const int column = StabilityColumn(L);
        const long color = kColumnColor[column];
        if (color > 15) ColorSet(static_cast<double>(color));
        double y1 = Skew(Snd.PRS(L), "");
        const double y2 = Skew(Snd.PRS(L + 1), "") + 1;
        if (y1 > bottom && y2 > bottom) continue;
        // Clips a layer that starts below the frame to the lower edge of the cleared strip.
        if (y1 > bottom) y1 = bottom - 5;
        Lines(d - 30 + 40 * column, y2, d - 10 + 40 * column, y1, color, kFilledBox);
    }
}

}  // namespace velt
