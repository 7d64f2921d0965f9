#include "decoders/AircraftDecoders.h"
#include "decoders/DecoderContract.h"
#include "decoders/ProfilerDecoders.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"

namespace velt {

void InstallProfilerDecoders() {
    // The listings of these files call the decoders by name for the chosen profile.
    RegisterDecoder("LoadMitsubishi", [](const DecoderCall&) { LoadMitsubishi(); });
    RegisterDecoder("LoadRemTech", [](const DecoderCall&) { LoadRemTech(); });
    RegisterDecoder("LoadScintec", [](const DecoderCall&) { LoadScintec(); });
    RegisterDecoder("LoadSodarASC_TBL", [](const DecoderCall&) { LoadSodarASC_TBL(); });
    RegisterDecoder("LoadSodarASC_CSV", [](const DecoderCall&) { LoadSodarASC_CSV(); });
    // Another profile of a listed file (stepping, a time section) is read by its data type.
    RegisterReader("Mitsubishi", LoadMitsubishi);
    RegisterReader("RemTech", LoadRemTech);
    RegisterReader("Scintec", LoadScintec);
    RegisterReader("Sodar/ASC/TBL", LoadSodarASC_TBL);
    RegisterReader("Sodar/ASC/CSV", LoadSodarASC_CSV);
    RegisterReader("DeTect", [] { LoadDeTect(Load.DeTectKind); });
    // The aircraft, satellite and radar wind profiles.
    InstallAircraftDecoders();
}

}  // namespace velt
