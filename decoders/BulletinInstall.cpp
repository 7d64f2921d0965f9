#include "decoders/BulletinDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallBulletinDecoders() {
    RegisterReader("Ogimet", LoadOgimet);
}

}  // namespace velt
