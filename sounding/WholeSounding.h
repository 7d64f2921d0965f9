#pragma once
// The sounding in memory kept whole, with everything derived from it that ClearData empties:
// a load that ends without a sounding (its open dialog or selector cancelled, its map closed)
// has emptied them on its way, and puts the one shown before it back as it was.

#include <cstdint>

#include "sounding/AircraftSurface.h"
#include "sounding/AnalysisState.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DropsondeMarks.h"
#include "sounding/LevelPositions.h"
#include "sounding/LevelTimes.h"
#include "sounding/LoadState.h"
#include "sounding/RadiometerLevels.h"

namespace velt {

struct WholeSounding {
    CurrentSounding sounding;
    AnalysisResults analysis;
    LevelPositions track;
    LevelTimeState times;
    AircraftSurfaceState surface;
    DropsondeMarks dropsonde;
    RadiometerLevelState radiometer;
    CodedMessageState coded;
    int16_t groundBlockOff = 0, filtered = 0, forecastHour = 0, bufrLevelWinds = 0, profiler = 0;
};

// What ClearData would empty, as it is now.
WholeSounding TakeWholeSounding();
// Puts `kept` back in place of the sounding in memory.
void PutBackWholeSounding(WholeSounding kept);
// Puts back the load's words of the file of the sounding shown, as `shown` held them before a
// load that ended without a sounding listed another file into them: its format words, its line
// buffer, its kind. What that load tells its caller (a file passed over, a quick plot asked for)
// and the words of the run it belongs to stay as it left them.
void PutBackFileWords(LoadState shown);

}  // namespace velt
