/*
 * Binds decoder names to lambdas that ignore the DecoderCall, since the decoders take no arguments
 * and read the file DriveFileName.
 */
#include "decoders/DecoderContract.h"
#include "decoders/SondeTrackDecoders.h"

namespace velt {

void InstallSondeTrackDecoders() {
    // The compiler checks the function but not the string: a misspelt name still builds.
    RegisterDecoder("LoadMeisei_RS_06", [](const DecoderCall&) { LoadMeisei_RS_06(); });
    RegisterDecoder("LoadMeisei_SNJ", [](const DecoderCall&) { LoadMeisei_SNJ(); });
    RegisterDecoder("LoadMeisei_CSV", [](const DecoderCall&) { LoadMeisei_CSV(); });
    RegisterDecoder("LoadSkyProbe", [](const DecoderCall&) { LoadSkyProbe(); });
    RegisterDecoder("LoadGRAW", [](const DecoderCall&) { LoadGRAW(); });
    RegisterDecoder("LoadGRAW_Table", [](const DecoderCall&) { LoadGRAW_Table(); });
    RegisterDecoder("LoadMeteomodem", [](const DecoderCall&) { LoadMeteomodem(); });
    RegisterDecoder("LoadENSCI", [](const DecoderCall&) { LoadENSCI(); });
    RegisterDecoder("LoadKomolineKEPL", [](const DecoderCall&) { LoadKomolineKEPL(); });
    // No data type gets a reader here, unlike the SkySonde ones.
    RegisterDecoder("LoadPisharoty", [](const DecoderCall&) { LoadPisharoty(); });
}

}  // namespace velt
