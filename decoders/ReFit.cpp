#include "decoders/ArchiveDecoders.h"
#include "decoders/RadiosondeDecoders.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void RefitArchiveSounding() {
    if (Snd.DataForm_s == "FSL") QuikLoadFSL();
    if (Snd.DataForm_s == "GSD") QuikLoadGSD();
    if (Snd.DataForm_s == "Vaisala AED") LoadHiDensity();
}

}  // namespace velt
