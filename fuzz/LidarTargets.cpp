// The HALO lidar files: the kind test, each kind's reader, and the stare listing with the
// first and last ray read again.
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "decoders/DecoderFrame.h"
#include "formats/HaloLidar.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(halo) {
    // A name that carries a scan date, as the readers take it from the name.
    HandFile("VAD_46_20181031_001500.hpl", bytes);
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    HaloKindOf(lines);
    for (const char* form : {"HALO/Wind", "HALO/VAD", "HALO/RHI"}) {
        Snd.DataForm_s = form;
        Trapped([] { LoadHALO(); });
    }
    Trapped([&] {
        ListHaloStare(lines);
        Snd.DataForm_s = "HALO/Stare";
        for (long n : ChosenSoundings()) {
            Index.SoundingNum = n;
            LoadHALO();
        }
    });
}

}  // namespace velt::fuzz
