// The ground-system files with GPS tracks and clock times: each decoder on the bytes as the
// data file, as the cascade calls it once it has recognised the format. The Meisei RS-06 and
// Meteomodem decoders read the date from the file name, so their files carry names of that form.
#include "decoders/SondeTrackDecoders.h"
#include "fuzz/FuzzHarness.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(meisei) {
    HandFile("2015-03-10_12_rs06.txt", bytes);
    SingleSounding("Meisei RS-06", LoadMeisei_RS_06);
    HandFile("fuzz.txt", bytes);
    SingleSounding("Meisei SNJ", LoadMeisei_SNJ);
    HandFile("fuzz.txt", bytes);
    SingleSounding("Meisei CSV", LoadMeisei_CSV);
}

VELT_FUZZ_TARGET(skyprobe) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("SkyProbe", LoadSkyProbe);
}

VELT_FUZZ_TARGET(graw) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("GRAW", LoadGRAW);
    HandFile("fuzz.txt", bytes);
    SingleSounding("GRAW_ProfileDataTable", LoadGRAW_Table);
}

VELT_FUZZ_TARGET(meteomodem) {
    HandFile("MM201505041130.txt", bytes);
    SingleSounding("Meteomodem", LoadMeteomodem);
}

VELT_FUZZ_TARGET(ensci) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("ENSCI", LoadENSCI);
}

VELT_FUZZ_TARGET(komoline) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Komoline/KEPL", LoadKomolineKEPL);
}

VELT_FUZZ_TARGET(pisharoty) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Pisharoty", LoadPisharoty);
}

}  // namespace velt::fuzz
