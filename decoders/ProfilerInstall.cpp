#include "decoders/DecoderContract.h"
#include "decoders/ProfilerDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallProfilerDecoders() {
    // The listings of these files call the decoders by name for the chosen profile.
    RegisterDecoder("LoadMitsubishi", [](const DecoderCall&) { LoadMitsubishi(); });
    RegisterDecoder("LoadRemTech", [](const DecoderCall&) { LoadRemTech(); });
    RegisterDecoder("LoadScintec", [](const DecoderCall&) { LoadScintec(); });
    // Another profile of a listed file (stepping, a time section) is read by its data type.
    RegisterReader("Mitsubishi", LoadMitsubishi);
    RegisterReader("RemTech", LoadRemTech);
    RegisterReader("Scintec", LoadScintec);
}

}  // namespace velt
