#include "diagram/AnalysisReplay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DiagramLayers.h"
#include "diagram/HazardColumn.h"
#include "diagram/LayerUtilities.h"
#include "diagram/PlotLayers.h"
#include "diagram/WindSymbol.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }

// Puts the list count and the caller word back however the replay ends, so that a handler that
// fails can never leave an emptied list for the next SetBosX to store. The hazard pass is
// closed too: the lightning analysis must draw again at the user's next click.
class KeepReplayState {
public:
    explicit KeepReplayState(int16_t count) : count_(count) {}
    ~KeepReplayState() {
        Words.MSG.clear();
        Display.BosX = count_;
        ToolReplay.HazardPass = 0;
    }
    KeepReplayState(const KeepReplayState&) = delete;
    KeepReplayState& operator=(const KeepReplayState&) = delete;

private:
    int16_t count_;
};

// The conditions a code's handler runs under, besides being listed and met once.
bool HandlerMayRun(int code) {
    const bool dragging = On(Modes.DragEdit);
    if (code == 1 || code == 2) return !dragging;
    if (code == 3) return !dragging && !On(PlotState.MixingRun);
    if ((code >= 12 && code <= 16) || code == 24) return On(Cfg.AnalysesBox) && !On(Cfg.AnalysesBoxWide);
    if (code == 56) return On(ToolReplay.HasSNR);
    if (code == 57) return On(ToolReplay.HasBackscatter);
    return true;
}

bool HazardColumnWanted() {
    const bool maximised = DiagramLayers.WindowMaximised && DiagramLayers.WindowMaximised();
    return !On(Modes.CustomViewMode) && !On(Modes.TimeHeightMode) && !On(Modes.SequenceBusy) && maximised &&
           On(Layout.WideBoxActive) && !On(ToolReplay.WideGraphDrawn) && !On(PlotState.MixingRun) &&
           On(Pgm.VICAPSmode) && On(Cfg.AnalysesBox);
}

void SigmaSpaceNotice() {
    const std::string text = Snd.DataForm_s +
                             " does not have conventional temperature or wind data, and therefore its unique data "
                             "profiles can only be plotted by using this display's Soundingram mode." +
                             std::string(vb::CrLf2) +
                             "To do this, go to the Diagram Options panels, and select the Analyses Box 'Wide' mode.";
    // A run nobody watches keeps the notice instead of waiting on the box.
    if (UnattendedRun()) {
        Words.StoredError = std::string(kWideModeTitle) + ": " + text;
        return;
    }
    platform::CurrentPrompts().MsgBox(text, platform::style::Information, kWideModeTitle);
}

}  // namespace

void BossPlot() {
    WHATSUB("BossPlot");
    if (On(Words.ErrorFlag) || On(Layout.WindOnlyDiagram) || Snd.VELTNAME.empty() || On(Modes.TimeHeightMode)) return;

    std::string caller(word::Boss);
    if (Words.OtherMSG == "BossExit") {
        ToolReplay.Replay = 0;
        caller.clear();
    }
    const int16_t keptReplay = ToolReplay.Replay;
    ToolReplay.WideGraphDrawn = 0;
    std::vector<int> met;

    ToolReplay.ColumnX = On(WindColumn.WideSkewT) ? Layout.DiagLeft - Layout.ColumnWidth
                                                  : vb::CInt(Layout.DiagLeft - 310);

    const int16_t count = Display.BosX;
    KeepReplayState keep(count);
    Display.BosX = 0;
    LogCheck("VELT/BossPlot:100   BosY =" + std::to_string(count));

    if (AnalyzeToolbar.Load) AnalyzeToolbar.Load();
    for (int i = 1; i <= count; ++i) {
        const int code = Display.ActiveList(i);
        const bool profile = code >= kFirstProfileCode;
        // The profile panels stand in the wide analysis box only: the box shown and wide.
        if ((!profile || On(Cfg.AnalysesBoxBoth)) && std::find(met.begin(), met.end(), code) == met.end()) {
            met.push_back(code);
            if (code >= kFirstAnalysisCode && code <= kLastAnalysisCode) {
                Words.MSG = caller;
                if (HandlerMayRun(code) && AnalyzeToolbar.RunHandler) AnalyzeToolbar.RunHandler(code);
                if (profile) ToolReplay.WideGraphDrawn = -1;
                ToolReplay.Replay = keptReplay;
            }
        }
        LogCheck("VELT/BossPlot:301   L =" + vb::CStr(Cfg.MBLimit));
    }
    LogCheck("VELT/BossPlot:990");

    if (HazardColumnWanted()) {
        LogCheck("VELT/BossPlot:995");
        ToolReplay.HazardPass = -1;
        float waveRight = 0;
        PlotHazards(waveRight);
        ToolReplay.HazardPass = 0;
    }

    if (Snd.DataForm_s == "SigmaSpace" && (!On(Cfg.AnalysesBoxWide) || !On(Cfg.AnalysesBox))) SigmaSpaceNotice();
    LogCheck("VELT/BossPlot:999");
}

}  // namespace velt
