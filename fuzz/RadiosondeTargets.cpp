// The radiosonde ground-system files and the decoder steps they share: each decoder on the
// bytes as the data file, as the cascade calls it once it has recognised the format; the AED
// decoder also as the refit runs it again.
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderFrame.h"
#include "decoders/RadiosondeDecoders.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CurrentSounding.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(flightreport) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Decoder1", Decoder1);
}

VELT_FUZZ_TARGET(catalonia) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Catalonia", Catalonia);
}

VELT_FUZZ_TARGET(sippicanrtso) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Sippican RSTO", LoadSippicanRTSO);
    HandFile("fuzz.txt", bytes);
    SingleSounding("Sippican RSTO", LoadSippicanRTSOsiglvl);
}

VELT_FUZZ_TARGET(sippicandgps) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Sippican DGPS", LoadSippicanDGPS);
}

VELT_FUZZ_TARGET(lockheed) {
    for (const char* kind : {"Temp", "Wind"}) {
        HandFile("fuzz.txt", bytes);
        Snd.DataForm_s = "Lockheed Martin";
        Trapped([kind] { LoadLockheed(kind); });
    }
}

VELT_FUZZ_TARGET(hidensity) {
    HandFile("fuzz.txt", bytes);
    SingleSounding("Vaisala AED", LoadHiDensity);
    Trapped(RefitArchiveSounding);
}

// The shared helpers on every line of the bytes: fields, positions, dates and header words.
VELT_FUZZ_TARGET(decoderframe) {
    for (const std::string& line : SplitLines(bytes, 200)) {
        Trapped([&line] {
            for (long n = 0; n <= 4; ++n) frame::NthField(line, n, n % 2 ? ',' : '\t');
            const long dot = frame::NthDot(line, 2);
            frame::Span(line, dot + 1, 6);
            frame::NextBlank(line, dot);
        });
        Trapped([&line] { frame::DateText(line); });
        Trapped([&line] {
            Snd.VELTINFO = line;
            frame::DTG2FromInfo();
            frame::ListLineDTG();
        });
        Trapped([&line] { frame::DewPointFromRH(850, 10, vb::Val(line)); });
    }
}

}  // namespace velt::fuzz
