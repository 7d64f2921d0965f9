#include "decoders/DecoderContract.h"
#include "decoders/SondeFileDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallSondeFileDecoders() {
    RegisterDecoder("LoadIMET", [](const DecoderCall&) { LoadIMET(); });
    RegisterDecoder("LoadIMET2", [](const DecoderCall&) { LoadIMET2(); });
    RegisterDecoder("LoadIMET_SpotTime", [](const DecoderCall&) { LoadIMET_SpotTime(); });
    RegisterDecoder("LoadIMET_HD", [](const DecoderCall&) { LoadIMET_HD(); });
    // The log file shares the data type "InterMet" with the "PHYSICAL VALUES" report: the
    // cascade's row names the decoder.
    RegisterDecoder("LoadIMET_LOG", [](const DecoderCall&) { LoadIMET_LOG(); });
    RegisterDecoder("LoadIMET_Ozone", [](const DecoderCall&) { LoadIMET_Ozone(); });
    RegisterDecoder("LoadIMET_SLW", [](const DecoderCall&) { LoadIMET_SLW(); });
    RegisterDecoder("LoadPTU_OZONE", [](const DecoderCall&) { LoadPTU_OZONE(); });
    RegisterDecoder("LoadSkySondeTXT", [](const DecoderCall&) { LoadSkySondeTXT(); });
    RegisterDecoder("LoadSkySondeCSV", [](const DecoderCall&) { LoadSkySondeCSV(); });
    // Another sounding of a SkySonde file is read again by its data type.
    RegisterReader("SkySonde Txt", LoadSkySondeTXT);
    RegisterReader("SkySonde CSV", LoadSkySondeCSV);
}

}  // namespace velt
