// The wind-profiler and sodar files: Mitsubishi, Remtech and Scintec from the line buffer, the
// ASC sodar table and CSV layouts from the file. The line-buffer decoders are also fed a line
// buffer made of the bytes themselves with a start line the bytes choose (the first line's
// number), as stepping to a profile of a damaged listing would hand it over.
#include <string>

#include "decoders/ProfilerDecoders.h"
#include "fuzz/FuzzHarness.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(mitsubishi) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("Mitsubishi");
    FuzzedBuffer(bytes, LoadMitsubishi);
}

VELT_FUZZ_TARGET(remtech) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("RemTech");
    FuzzedBuffer(bytes, LoadRemTech);
}

VELT_FUZZ_TARGET(scintec) {
    HandFile("fuzz.txt", bytes);
    CascadeFormat("Scintec");
    FuzzedBuffer(bytes, LoadScintec);
}

VELT_FUZZ_TARGET(sodarasctbl) {
    HandFile("fuzz.tbl", bytes);
    CascadeFormat("Sodar/ASC/TBL");
}

VELT_FUZZ_TARGET(sodarasccsv) {
    HandFile("fuzz.csv", bytes);
    CascadeFormat("Sodar/ASC/CSV");
}

}  // namespace velt::fuzz
