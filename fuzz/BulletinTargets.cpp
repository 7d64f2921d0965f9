// Coded bulletins and the station bulletins beside them: TEMP and PILOT messages of every
// family (the part reader alone, and the whole File > Open of a bulletin file: listing,
// retrieval, part reader and merge), Ogimet query output, the two CLIMAT forms, the
// wind-profiler bulletins and GTS1 second data.
#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/CodedPartReader.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "sounding/LoadState.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(codedparts) {
    HandFile("fuzz.txt", bytes);
    Trapped([&] { LoadCODED(bytes); });
}

VELT_FUZZ_TARGET(coded) { OpenedFile("fuzz.txt", bytes); }

// The query file is recognised by its "#" header; its messages then load from the work file.
VELT_FUZZ_TARGET(ogimet) { OpenedFile("query.txt", bytes); }

VELT_FUZZ_TARGET(climat) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("CLIMAT TEMP", LoadClimatTemp);
}

VELT_FUZZ_TARGET(climatsfc) {
    HandFile("fuzz.txt", bytes);
    // The recogniser hands over the table's "ObsPoint" line, found among the first lines.
    const std::vector<std::string> head = SplitLines(bytes, kHeaderLines);
    std::string obsPoint = head.size() > 1 ? head[1] : std::string();
    for (const std::string& line : head)
        if (line.rfind("ObsPoint", 0) == 0) {
            obsPoint = line;
            break;
        }
    Snd.DataForm_s = "CLIMAT Sfc Lyr";
    Index.NumVelts = Index.SoundingNum = 1;
    Trapped([&] { LoadClimatTempSurface(obsPoint); });
}

VELT_FUZZ_TARGET(windprofiler) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("CASIC", WNDOOBS);
    Snd = {};
    SingleSounding("BIRM", WNDROBS);
}

VELT_FUZZ_TARGET(gts1) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("GTS1", LoadGTS1);
}

}  // namespace velt::fuzz
