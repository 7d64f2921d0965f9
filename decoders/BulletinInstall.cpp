#include "decoders/BulletinDecoders.h"
#include "decoders/DecoderContract.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallBulletinDecoders() {
    RegisterReader("Ogimet", LoadOgimet);
    RegisterReader("CLIMAT TEMP", LoadClimatTemp);
    // The surface table needs its "ObsPoint" line, which the recogniser hands over.
    RegisterDecoder("LoadClimatTempSurface", [](const DecoderCall& call) { LoadClimatTempSurface(call.line); });
    RegisterReader("CASIC", WNDOOBS);
    RegisterReader("BIRM", WNDROBS);
    RegisterReader("GTS1", LoadGTS1);
}

}  // namespace velt
