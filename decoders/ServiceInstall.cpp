#include "decoders/ServiceDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallServiceDecoders() {
    RegisterReader("University of Wyoming", LoadUWYO);
}

}  // namespace velt
