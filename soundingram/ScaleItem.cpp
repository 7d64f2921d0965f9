/*
 * Lets a hand-set x range govern one plot: AcceptScaleRange puts the dialog's two numbers into
 * GramNow, and ScaleItemClick hands them to the renderer.
 */
#include "soundingram/ScaleItem.h"

#include "core/Vb.h"
#include "core/settings/SoundingramSettings.h"
#include "soundingram/GramState.h"

namespace velt {

void ScaleItemClick(const ScaleItemCalls& calls) {
    SoundingramState& g = GramNow;
    g.ScaleMin = g.GramXMin;
    g.ScaleMax = g.GramXMax;
    calls.showScaleDialog();
    if (g.ScaleMax == kNoManualScale) return;
    // The item count of panel 1 is kept across the refresh, so the plot finds the same selection
    // whatever the refresh does to it.
    const int16_t items = Gram.GramItemCount(1);
    calls.refresh();
    g.ManualXMin = g.ScaleMin;
    g.ManualXMax = g.ScaleMax;
    Gram.GramItemCount(1) = items;
    calls.plot(0);
    g.ManualXMax = kNoManualScale;
}

bool AcceptScaleRange(const std::string& minText, const std::string& maxText) {
    // Text that is no number is refused like a minimum not below the maximum.
    if (!vb::IsNumeric(minText) || !vb::IsNumeric(maxText)) return false;
    GramNow.ScaleMin = static_cast<float>(vb::Val(minText));
    GramNow.ScaleMax = static_cast<float>(vb::Val(maxText));
    return GramNow.ScaleMin < GramNow.ScaleMax;
}

}  // namespace velt
