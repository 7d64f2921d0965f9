#include "decoders/ArchiveDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallArchiveDecoders() {
    RegisterReader("IGRA", LoadIGRA);
    RegisterReader("GSD", LoadGSD);
}

}  // namespace velt
