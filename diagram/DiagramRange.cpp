#include "diagram/DiagramRange.h"

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"

namespace velt {

float HeightTableY(double H) {
    // Called for every point placed by height: it names no procedure.
    const vb::Array<float>& T = Draw.HeightYTable;
    const double r = H / 100;
    long i = vb::CLng(r);
    if (i + 1 > T.ubound()) i = T.ubound() - 1;
    const double f = r - static_cast<double>(i);
    return static_cast<float>(T(i) - f * (T(i) - T(i + 1)));
}

void Ladjust() {
    WHATSUB("Ladjust");
    // A counter going down from 850 with the top stops the loop below 500: 8 steps at most.
    int counter = 850;
    while (Cfg.MBLimit > Layout.MBbase) {
        Cfg.MBLimit -= 50;
        counter -= 50;
        if (counter < 500) break;
    }
}

}  // namespace velt
