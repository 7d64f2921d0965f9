/*
 * Connects the shared layers to one another by storing functions in the hook variables that lower
 * layers call through, so those layers need not know the code above them. It must run before
 * anything is loaded, analysed or drawn, because a hook has none of these functions until then.
 */
#include "merge/CorvelWiring.h"

#include <string>

#include "analysis/AnalysisHooks.h"
#include "analysis/VeltCalc.h"
#include "core/CoreHooks.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/CodedInstall.h"
#include "decoders/DecoderFind.h"
#include "decoders/LoadCsv.h"
#include "decoders/NationalDecoders.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/ServiceDecoders.h"
#include "diagram/DiagramLayers.h"
#include "diagram/Graph.h"
#include "diagram/ProgressText.h"
#include "diagram/StabilityBar.h"
#include "diagram/WindSpeedBar.h"
#include "mainwindow/DisplayCommands.h"
#include "sounding/CoreHookInstall.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingHooks.h"
#include "sounding/SoundingIndex.h"

namespace velt {

void InstallCorvelHooks() {
    InstallSoundingCoreHooks();
    // The load road and its decoders: the merge inputs are read through them.
    SoundingHooks.ForgetShortenedRun = ForgetShortenedRun;
    InstallRawFinders();
    InstallArchiveDecoders();
    InstallNationalDecoders();
    InstallCsvReader();
    InstallServiceDecoders();
    InstallBulletinDecoders();
    InstallRadiosondeDecoders();
    InstallResearchDecoders();
    InstallCodedDecoding();
    ReFitData = RefitArchiveSounding;
    // These assignments only store the functions; nothing is drawn here. Progress during an
    // analysis reaches the diagram through them.
    AnalysisHooks.ProgressShown = DiagramProgressShown;
    AnalysisHooks.ProgressBox = DrawProgressBox;
    AnalysisHooks.InflowProgress = DrawInflowProgress;
    AnalysisHooks.ProgressOver = ClearDiagramProgress;
    AnalysisHooks.RebuildDiagram = RebuildDiagram;
    // The colour bar of the shared diagram code, with the threshold of the colour-bar dialog.
    DiagramLayers.StabilityBar4 = StabilityBar4;
    // This bar's hook lives in StabilityBarSettings, not in DiagramLayers like the one above.
    StabilityBarSettings.WindSpeedBar = WindSpeedBar;
}

}  // namespace velt
