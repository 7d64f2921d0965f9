#include "decoders/AircraftDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallAircraftDecoders() {
    RegisterReader("ACARS", LoadACARS);
    // The AWIPS sounding text has the NUCAPS level lines.
    RegisterReader("NUCAPS", LoadNUCAPS);
    RegisterReader("AWIPS", LoadNUCAPS);
    // Another time of a listed LAP file (stepping, a time section) is read by its data type.
    RegisterReader("LAP", LoadLAP);
    RegisterReader("NEXRAD VWP", LoadVWP);
}

}  // namespace velt
