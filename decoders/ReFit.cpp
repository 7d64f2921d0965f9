#include "decoders/ArchiveDecoders.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void RefitArchiveSounding() {
    if (Snd.DataForm_s == "FSL") QuikLoadFSL();
    if (Snd.DataForm_s == "GSD") QuikLoadGSD();
}

}  // namespace velt
