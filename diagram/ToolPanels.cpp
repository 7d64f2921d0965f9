/*
 * Works out where the profile panels right of the diagram may lie, from the column positions the
 * last layout left in Layout.
 */
#include "diagram/ToolPanels.h"

#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"

namespace velt {

void ToolSettings() {
    WHATSUB("ToolSettings");
    constexpr int16_t kPanelStep = 310;
    constexpr int kInset = 15;
    Layout.ColumnWidth = kPanelStep;
    Layout.ToolLeft = vb::CInt(Layout.StabilityBarRight + kInset);
    Layout.ToolRight = vb::CInt(Layout.AnalysesStripRight - kInset);
    // This replaces only the right bound; ToolLeft keeps its place beside the stability bars.
    if (Layout.LayerAnalyzerOn == 0 && Cfg.AnalysesBox && Cfg.AnalysesBoxBoth) {
        // Single-precision sum, rounded half to even.
        const float right = Layout.DiagLeft + Layout.DiagWidth + Layout.WideBoxShift;
        Layout.ToolRight = vb::CInt(right);
    }
}

}  // namespace velt
