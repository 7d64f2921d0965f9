#include "decoders/NationalDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallNationalDecoders() {
    RegisterReader("KMA", LoadKMA);
}

}  // namespace velt
