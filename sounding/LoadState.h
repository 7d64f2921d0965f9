#pragma once
// Words of the load that outlive a single reader: the format class of the file, the binary
// source handed over to a later step, and the multi-load word. The load driver owns them.

#include <cstdint>
#include <string>

namespace velt {

struct LoadState {
    std::string FileFormat;       // format class of the file ("CODED", "netCDF", ...)
    // The binary file a sounding came from (VSF, BUFR), handed over to the end of the load.
    std::string LoadedName, LoadedFolder, LoadedForm_s;
    std::string MultiLoadWord_s;  // "multi" while several soundings are loaded in one run
    int16_t SoundingsListed = 0;  // -1 once the soundings of the file are listed; a new load clears it
};
inline LoadState Load;

}  // namespace velt
