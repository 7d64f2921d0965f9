// The radar wind-profiler, wind lidar, ACTA and tower files. Each goes through its listing and
// decoder as the cascade runs them; the decoders of the line buffer (NASA, TLP, lidar,
// Leosphere, ACTA) are also handed the bytes' own lines as the buffer with a start line and a
// list line the bytes choose, as stepping to a profile of a damaged listing would.
#include <string>

#include "core/Vb.h"
#include "decoders/WindProfilerDecoders.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt::fuzz {
namespace {

// The bytes' lines as the line buffer; the first byte picks the start line, the last line is
// the list line (a date the list would give, or whatever the bytes hold).
void OwnLines(const std::string& dataForm, const std::string& bytes, void (*reader)()) {
    ClearLineBuffer();
    Load.StoredLines.redim(100);
    std::string line, last;
    for (char c : bytes + "\n") {
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        StoreLine(line, 100);
        last = line;
        line.clear();
    }
    const long count = Load.StoredLineCount;
    if (count < 1) return;
    const long pick = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
    Index.NumVelts = 1;
    Index.SoundingNum = 1;
    Index.SoundingList.redim(1);
    Index.SoundingList(1) = pick % 2 == 0 ? "Profile DTG: 2019-05-13 09:05:00" : last;
    Load.SoundingStartLines.redim(1);
    StoreStartLine(1, 1 + pick % count);
    Snd.VELTINFO = Index.SoundingList(1);
    Snd.DataForm_s = dataForm;
    Trapped(reader);
}

}  // namespace

VELT_FUZZ_TARGET(drwp) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("DRWP", LoadDRWP);
}

VELT_FUZZ_TARGET(nasawinds) {
    HandFile("fuzz.csv", bytes);
    CascadeFormat("NASA wind profiler");
    OwnLines("NASA wind profiler", bytes, LoadNASAwinds);
}

VELT_FUZZ_TARGET(amp) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("AMP", LoadAMP);
}

VELT_FUZZ_TARGET(tlp) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("TLP");
    OwnLines("TLP", bytes, LoadTLP);
}

VELT_FUZZ_TARGET(lidar) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("Lidar");
    OwnLines("Lidar", bytes, LoadLidar);
}

VELT_FUZZ_TARGET(leosphere) {
    HandFile("fuzz.sta", bytes);
    CascadeFormat("Leosphere");
    OwnLines("Leosphere", bytes, LoadLeosphere);
}

VELT_FUZZ_TARGET(halowind) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Halo-Wind-Profile", LoadHaloWindProfile);
}

VELT_FUZZ_TARGET(acta) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("ACTA");
    OwnLines("ACTA", bytes, LoadACTA);
}

VELT_FUZZ_TARGET(tower) {
    HandFile("fuzz.csv", bytes);
    CascadeFormat("Tower");
}

}  // namespace velt::fuzz
