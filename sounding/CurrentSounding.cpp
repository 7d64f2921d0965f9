#include "sounding/CurrentSounding.h"

#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "sounding/AircraftSurface.h"
#include "sounding/AnalysisState.h"
#include "sounding/CodedParts.h"
#include "sounding/DropsondeMarks.h"
#include "sounding/ForecastClock.h"
#include "sounding/LevelPositions.h"
#include "sounding/LevelTimes.h"
#include "sounding/LoadState.h"
#include "sounding/ProfilerState.h"
#include "sounding/RadiometerLevels.h"
#include "sounding/SoundingIndex.h"

namespace velt {

void ClearData() {
    // These survive a reset: the caller decides what the next sounding is called and where it
    // came from, and the ozone unit belongs to the column's source.
    CurrentSounding keep;
    keep.VELTNAME = std::move(Snd.VELTNAME);
    keep.VELTINFO = std::move(Snd.VELTINFO);
    keep.DataForm_s = std::move(Snd.DataForm_s);
    keep.LoadResult = std::move(Snd.LoadResult);
    keep.OzoneUnitName = std::move(Snd.OzoneUnitName);
    Snd = std::move(keep);
    Analysis = AnalysisResults{};
    LevelTrack = LevelPositions{};
    LevelTimes = LevelTimeState{};
    AircraftSurface = AircraftSurfaceState{};
    Dropsonde = DropsondeMarks{};
    // A new sounding starts at the ground until its decoder says otherwise.
    Modes.GroundBlockOff = 0;
    // A new sounding has not been through the level filter.
    Display.FilteredFlag = 0;
    // A new sounding is unforecast.
    FcstClock.ForecastHour = 0;
    Load.BufrLevelWinds = 0;
    Profiler.ProfilerFlag = 0;
    RdxLevels = RadiometerLevelState{};
    EraseDATM();
    ClearCodedParts();
}

}  // namespace velt
