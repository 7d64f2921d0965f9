/*
 * Ties format words that VaisalaFinder sets to the functions that load such files. The finder
 * looks the word up with FindReader, and a word without an entry ends in RefuseFormat.
 */
#include "decoders/VaisalaDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

// The Vaisala recogniser reaches these by their format words.
void InstallVaisalaDecoders() {
    RegisterReader("Vaisala RS41SG", LoadVaisalaRS41SG);
    RegisterReader("Vaisala MW", LoadVaisalaMW);
    RegisterReader("Vaisala RS41", LoadVaisalaRS41);
    RegisterReader("Vaisala EDT", LoadVaisalaEDT);
    RegisterReader("Vaisala EDTarchive", LoadVaisalaEDT);
    RegisterReader("Vaisala EDT_GPS", LoadVaisalaEDT_GPS);
    RegisterReader("Vaisala EDT2", LoadVaisalaEDT2);
    RegisterReader("Vaisala Digicora", LoadVaisalaDigicora);
    // Readers are called without arguments, so the mode is worked out again from Load.TextArray at
    // the call.
    RegisterReader("Vaisala RS", [] { LoadVaisalaRS(VaisalaHeadMode()); });
    RegisterReader("Vaisala RS92", LoadVaisalaRS92);
    RegisterReader("Vaisala/Text", [] { LoadVaisalaText(VaisalaHeadMode()); });
    RegisterReader("Vaisala Text92", LoadVaisalaText92);
    RegisterReader("Vaisala UMQ", LoadVaisalaUMQ);
    RegisterReader("Vaisala PTU", LoadVaisalaPTU);
}

}  // namespace velt
