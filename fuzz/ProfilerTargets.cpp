// The wind-profiler, sodar and radiometer files: Mitsubishi, Remtech, Scintec, DeTect and the
// radiometer scan records from the line buffer, the ASC sodar table and CSV layouts and the
// radiometer level-2 layouts from the file. The line-buffer decoders are also fed a line
// buffer made of the bytes themselves with a start line the bytes choose (the first line's
// number), as stepping to a profile of a damaged listing would hand it over.
#include <string>

#include "decoders/ProfilerDecoders.h"
#include "decoders/RadiometerDecoders.h"
#include "fuzz/FuzzHarness.h"
#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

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

VELT_FUZZ_TARGET(detect) {
    OpenedFile("fuzz.txt", bytes);
    OpenedFile("fuzz_CNS", bytes);
    FuzzedBuffer(bytes, [] { LoadDeTect("asd/temp"); });
    FuzzedBuffer(bytes, [] { LoadDeTect("asd/wind"); });
    FuzzedBuffer(bytes, [] { LoadDeTect("other"); });
}

VELT_FUZZ_TARGET(radiometric) {
    OpenedFile("fuzz.csv", bytes);
    for (const char* format : {"RadioCSV", "RadioTXT"}) {
        HandFile("fuzz.csv", bytes);
        Load.FileFormat = format;
        Snd.VELTINFO = "Date/Time";
        SingleSounding("Radiometric", LoadRadiometric);
        // A file of several observations: the one whose line holds the listing text.
        Index.NumVelts = 2;
        Trapped(LoadRadiometric);
    }
}

VELT_FUZZ_TARGET(radiometerscans) {
    OpenedFile("fuzz.csv", bytes);
    Load.RadioScanDataType_s = "Zenith";
    Load.FileFormat = "RadioCSVscans";
    for (int16_t records91 : {0, -1}) {
        Load.RDX91Seen = records91;
        Load.RDXLevels = 0;
        Load.RDXFirst31 = 0;
        FuzzedBuffer(bytes, LoadRadiometricScans);
        // A section build reports quietly.
        Modes.NoDataChecks = -1;
        FuzzedBuffer(bytes, LoadRadiometricScans);
        Modes.NoDataChecks = 0;
    }
}

}  // namespace velt::fuzz
