#include "decoders/DecoderContract.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/VaisalaDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallResearchDecoders() {
    RegisterDecoder("LoadGerman", [](const DecoderCall& call) { LoadGerman(call.layout); });
    RegisterDecoder("LoadCLASS", [](const DecoderCall&) { LoadCLASS(); });
    RegisterDecoder("LoadTASK", [](const DecoderCall&) { LoadTASK(); });
    RegisterDecoder("LoadNASAshuttle", [](const DecoderCall&) { LoadNASAshuttle(); });
    RegisterDecoder("LoadHD", [](const DecoderCall&) { LoadHD(); });
    // Another sounding of a listed German file, read again by the load or a section: its
    // layout is the file's own, taken from the line buffer.
    RegisterReader("German", [] { LoadGerman(GermanLayout()); });
    // The Vaisala recogniser reaches these by their format words.
    RegisterReader("Vaisala EOL", LoadVaisalaEOL);
    RegisterReader("Vaisala WMO", LoadVaisalaWMO);
    RegisterReader("Vaisala GAUS", LoadVaisalaGAUS);
    RegisterReader("Vaisala Ozozne", LoadVaisalaOzone);
    InstallVaisalaDecoders();
}

}  // namespace velt
