#include "decoders/DecoderContract.h"
#include "decoders/DecoderFrame.h"
#include "decoders/ProfilerDecoders.h"
#include "decoders/RadiometerDecoders.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/SondeTrackDecoders.h"
#include "decoders/SondeFileDecoders.h"
#include "decoders/WindProfilerDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallRadiosondeDecoders() {
    RegisterDecoder("Decoder1", [](const DecoderCall&) { Decoder1(); });
    RegisterDecoder("Catalonia", [](const DecoderCall&) { Catalonia(); });
    // Both RTSO decoders share the data type "Sippican RSTO": the cascade's row names the one.
    RegisterDecoder("LoadSippicanRTSO", [](const DecoderCall&) { LoadSippicanRTSO(); });
    RegisterDecoder("LoadSippicanRTSOsiglvl", [](const DecoderCall&) { LoadSippicanRTSOsiglvl(); });
    RegisterDecoder("LoadSippicanDGPS", [](const DecoderCall&) { LoadSippicanDGPS(); });
    RegisterDecoder("LoadLockheed", [](const DecoderCall& call) { LoadLockheed(call.kind); });
    RegisterDecoder("LoadAVAPS", [](const DecoderCall&) { LoadAVAPS(); });
    // The Vaisala recogniser and the refit reach the AED decoder by its data type.
    RegisterReader("Vaisala AED", LoadHiDensity);
    // The ground-system files with GPS tracks and clock times.
    InstallSondeTrackDecoders();
    // The InterMet, PTU/ozone and SkySonde decoders.
    InstallSondeFileDecoders();
    // The wind-profiler and sodar decoders of the line buffer.
    InstallProfilerDecoders();
    InstallRadiometerDecoders();
    // The radar wind-profiler, wind lidar, ACTA and tower decoders.
    InstallWindProfilerDecoders();
}

}  // namespace velt
