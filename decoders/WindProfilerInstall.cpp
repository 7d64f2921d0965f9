#include "decoders/WindProfilerDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallWindProfilerDecoders() {
    // The recognition cascade and the load's stepping reach each of them by its format word.
    RegisterReader("DRWP", LoadDRWP);
    RegisterReader("NASA wind profiler", LoadNASAwinds);
    RegisterReader("AMP", LoadAMP);
    RegisterReader("TLP", LoadTLP);
    RegisterReader("Lidar", LoadLidar);
    RegisterReader("Leosphere", LoadLeosphere);
    RegisterReader("Halo-Wind-Profile", LoadHaloWindProfile);
    RegisterReader("ACTA", LoadACTA);
    RegisterReader("Tower", LoadTower);
}

}  // namespace velt
