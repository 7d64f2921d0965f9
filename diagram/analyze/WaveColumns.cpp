// The mountain-wave column of the toolbar (code 20) with its caption under the diagram, and the
// frontal-layer switch (code 23), whose layer the diagram build draws.

#include <string>

#include "analysis/LowLevelWinds.h"
#include "analysis/Turbulence.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/WaveTrace.h"
#include "diagram/analyze/AnalysisColumn.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/MountainParameters.h"

namespace velt {

std::string MountainCaption() {
    if (Snd.MtnFlag(2) == 0) return "Default mountain parameters used.";
    const MountainData& m = Snd.MtnData;
    const std::string height = Sys.MountainHeightUnits_s == "meters"
                                   ? vb::Str(static_cast<long>(vb::CLng(m.Height1 * 0.3048))) + " m"
                                   : vb::Str(m.Height1) + " ft";
    const std::string& unit = Sys.MountainDistUnits_s;
    double width = m.HalfWidth1;
    if (unit == "mi") width = vb::Val(vb::Format(width / 0.868391, "###0.0"));
    if (unit == "km") width = vb::Val(vb::Format(width / 0.539593, "###0.0"));
    const std::string axis = m.Axis1 == 0 ? " any angle." : vb::Str(m.Axis1) + " degrees.";
    return "Mountain height =" + height + ", half-width =" + vb::Str(width) + " " + unit + ", ridge-axis =" + axis;
}

void cmdWAVE_Click() {
    if (Snd.PresLvl <= 1) return;
    constexpr long color = 44;
    if (!ColumnBegin("cmdWAVE", 20, nullptr, color)) return;
    WHATSUB(kToolbarForm);
    WaveTracePlot(0, color);
    WaveTrace.PeakWaveOnly = -1;
    PeakWave();
    WaveTrace.SingleLevel = WaveTrace.PeakWaveLevel;
    WHATSUB(kToolbarForm);
    WaveTracePlot(2, 12);
    WaveTrace.PeakWaveOnly = 0;
    const double left = Layout.DiagLeft, bottom = Layout.DiagBottom;
    Lines(left - 100, bottom + 150, left + Layout.DiagWidth + 200, bottom + 240, Draw.BackColorNum, 2);
    Fontz(*Tool.LabelFont);
    ColorSet(color);
    Prints(left + 30, bottom + 130, MountainCaption(), color, 0);
}

void cmdWAVE_RightClick() {
    if (Snd.MtnData.Height1 != 0) {
        if (Snd.WMO_s.empty()) Snd.WMO_s = "00000";
        platform::CurrentPrompts().MsgBox("Mountain data is already loaded for this sounding." + std::string(vb::CrLf2) +
                                              "It can be found in the VELT.MTN file with WMO = " + Snd.WMO_s,
                                          platform::style::Information, "VELT");
    } else {
        MountainLocal("");
        const std::string answer = Words.MSG;
        if (answer != "none") {
            Turbulence();
            FroudeCalc();
            if (OnFlag(20) != 0 && answer == "yes") RedrawAnalyses();
        }
    }
    Words.MSG.clear();
}

}  // namespace velt
