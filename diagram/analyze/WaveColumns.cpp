// The mountain-wave column of the toolbar (code 20) with its caption under the diagram, and the
// frontal-layer switch (code 23), whose layer the diagram build draws.

#include <string>

#include "analysis/LowLevelWinds.h"
#include "analysis/Turbulence.h"
#include "analysis/WindLayers.h"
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
#include "diagram/FrontResults.h"
#include "diagram/HodoFront.h"
#include "diagram/WaveTrace.h"
#include "analysis/MountainWaveResults.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/analyze/AnalysisColumn.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/MountainParameters.h"

namespace velt {

// MtnFlag(2) at 0 gives the default sentence whatever MtnData holds. Otherwise the text describes
// the first mountain. vb::Str puts a space before a number that is not negative, so the literals
// end at "=" and the caption still reads "height = 3000 ft".
std::string MountainCaption() {
    if (Snd.MtnFlag(2) == 0) return "Default mountain parameters used.";
    const MountainData& m = Snd.MtnData;
    // Height1 is in feet and is converted for the text alone: 3000 * 0.3048 = 914.4, written as
    // 914 m.
    const std::string height = Sys.MountainHeightUnits_s == "meters"
                                   ? vb::Str(static_cast<long>(vb::CLng(m.Height1 * 0.3048))) + " m"
                                   : vb::Str(m.Height1) + " ft";
    const std::string& unit = Sys.MountainDistUnits_s;
    double width = m.HalfWidth1;
    // HalfWidth1 is in nautical miles: 5 becomes 5.8 mi or 9.3 km. Format rounds to one decimal,
    // and Val turns the text back into a number for vb::Str. With another unit the value stays as
    // it is.
    if (unit == "mi") width = vb::Val(vb::Format(width / 0.868391, "###0.0"));
    if (unit == "km") width = vb::Val(vb::Format(width / 0.539593, "###0.0"));
    // An axis of 0 stands for any direction. This literal brings its own leading space, to match
    // the one vb::Str writes.
    const std::string axis = m.Axis1 == 0 ? " any angle." : vb::Str(m.Axis1) + " degrees.";
    return "Mountain height =" + height + ", half-width =" + vb::Str(width) + " " + unit + ", ridge-axis =" + axis;
}

void cmdWAVE_Click() {
    if (Snd.PresLvl <= 1) return;
    constexpr long color = 44;
    // No heading is passed here, because WaveTracePlot writes the column's labels itself.
    if (!ColumnBegin("cmdWAVE", 20, nullptr, color)) return;
    WHATSUB(kToolbarForm);
    const int limit = vb::CInt(Cfg.MBLimit);
    Draw.ColorNumber = color;
    WaveTracePlot(0, limit);
    // Has to run between the two traces, since the second one draws the level left in
    // Waves.WaveLevel.
    PeakWave();
    // The wave mode for the call alone: only the peak level, in colour 12.
    const int16_t waveMode = Modes.MountainWaveMode;
    Modes.MountainWaveMode = -1;
    WHATSUB(kToolbarForm);
    // The previous mode is put back on both ways out, so a drawing that throws does not leave the
    // program in wave mode.
    try {
        WaveTracePlot(2, limit, Waves.WaveLevel);
    } catch (...) {
        Modes.MountainWaveMode = waveMode;
        throw;
    }
    Modes.MountainWaveMode = waveMode;
    const double left = Layout.DiagLeft, bottom = Layout.DiagBottom;
    // Paints the caption band in the background colour first, so that a longer earlier caption
    // leaves no remains.
    Lines(left - 100, bottom + 150, left + Layout.DiagWidth + 200, bottom + 240, Draw.BackColorNum, 2);
    Fontz(*Tool.LabelFont);
    ColorSet(color);
    Prints(left + 30, bottom + 130, MountainCaption(), color, 0);
}

void cmdWAVE_RightClick() {
    if (Snd.MtnData.Height1 != 0) {
        // The placeholder is stored in the sounding itself, not just in the message.
        if (Snd.WMO_s.empty()) Snd.WMO_s = "00000";
        platform::CurrentPrompts().MsgBox("Mountain data is already loaded for this sounding." + std::string(vb::CrLf2) +
                                              "It can be found in the VELT.MTN file with WMO = " + Snd.WMO_s,
                                          platform::style::Information, "VELT");
    } else {
        MountainLocal("");
        // Copied because Words.MSG is shared state and the answer is tested again after two
        // calculations. "none" skips them; a redraw needs "yes" and a column that is on.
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

namespace velt {

void cmdFront_Click() {
    // Needs at least two wind levels.
    if (Snd.WindLvl <= 1) return;
    Tool.A_s = "Fronts";
    PickLabelFont();
    FrontResultState& f = FrontResults;
    int16_t& on = Display.FrontOn;
    // The fronts of the last thermal-wind front search, as the frontal table lists them: a
    // search finds layers on every sounding with winds, but only those whose gradient passes
    // the threshold are fronts, and without one there is no layer to draw.
    if (on == 0 && ListedFrontLayers() < 1 && Modes.MultiFileRun == 0) {
        platform::CurrentPrompts().MsgBox(
            "Try changing frontal & thermal-wind configuration options,\rRight-click the Frontal Layer button to alter "
            "configurations." +
                std::string(vb::CrLf2) + "If in the Forecast mode, then you must first exit this mode.",
            platform::style::Exclamation, "No fronts found");
        return;
    }
    // A replay takes this branch even when the switch is on, so replaying redraws the indicator
    // instead of switching the layer off.
    if (on != 1 || ToolReplay.Replay == -1) {
        if (Words.MSG != word::Boss) {
            // Appending only from the off state keeps code 23 from entering the list twice.
            if (on == 0) AppendAnalysis(23);
            if (ToolReplay.Replay != -1) {
                // Set before the redraw, so that the diagram is rebuilt with the layer already on.
                on = 1;
                RedrawAnalyses();
            }
        }
        f.FrontDisplay[1] = -1;
        const long color = HodoFront.FrontKind_s == "Cold" ? 29 : 36;
        ColorSet(color);
        ToolControl& b = ToolForm("cmdFront");
        // Narrowing the button makes room for the indicator, which runs from ButtonWidthBase - 270
        // to ButtonWidthBase - 150.
        b.Width = Tool.ButtonWidthBase - 300;
        if (platform::Surface* s = ToolSurface()) {
            const double x1 = b.Width + 30, y1 = b.Top + 50, x2 = Tool.ButtonWidthBase - 150, y2 = b.Top + b.Height - 60;
            s->Line(x1, y1, x2, y2, ResolveColor(color), platform::Shape::FilledBox);
            s->Line(x1, y1, x2, y2, ResolveColor(1), platform::Shape::Box);
        }
        if (ToolbarWindow.Apply) ToolbarWindow.Apply();
        return;
    }
    on = 0;
    f.FrontDisplay[1] = f.FrontDisplay[2] = 0;
    RemoveData(23, "");
}

void cmdFront_RightClick() {
    if (Modes.ForecastMode == -1) {
        platform::CurrentPrompts().MsgBox("1 - Configuration options are not available in the Forecast mode." +
                                              std::string(vb::CrLf2) +
                                              "2 - Fronts will only be analyzed by using the Automatic mode.",
                                          platform::style::Information, "Front finding rules during Forecast mode ...");
        return;
    }
    // Must be set before the options open, because it is what they find in Words.MSG.
    Words.MSG = "Tool";
    if (ToolbarWindow.Hide) ToolbarWindow.Hide();
    ToolbarHosts.FrontOptions();
    // The toolbar returns only if it is not meant to stay hidden and is still loaded once the
    // options are done.
    if (Tool.ToolbarStaysHidden == 0 && ToolbarWindow.Show && ToolbarWindow.Loaded && ToolbarWindow.Loaded())
        ToolbarWindow.Show(false);
    Tool.RebuildOnActivate = 0;
}

}  // namespace velt
