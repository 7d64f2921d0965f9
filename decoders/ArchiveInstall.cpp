/*
 * Registers the archive loaders under their format words, with a separate loader for each CARDS
 * variant.
 */
#include "decoders/ArchiveDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallArchiveDecoders() {
    RegisterReader("IGRA", LoadIGRA);
    RegisterReader("GSD", LoadGSD);
    RegisterReader("FSL", LoadFSL);
    RegisterReader("CARDS 6200", LoadCards6200);
    RegisterReader("CARDS 6300", LoadCards6300);
}

}  // namespace velt
