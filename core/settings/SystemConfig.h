#pragma once
// System configuration, the .SYS settings file of a configuration. Only the fields that the
// file pickers and the Google Earth search read so far; the reader and writer of the file add
// the rest with their defaults.

#include <cstdint>
#include <string>

namespace velt {

struct SystemConfig {
    int32_t FilterIndexNum = 1;   // filter entry the data-file dialogs open with
    std::string LidarDataFolder;  // data folder of the lidar scan window (defaults to DriveD)
    std::string GoogleEarthPath;  // the Google Earth program found last time
};
inline SystemConfig Sys;

}  // namespace velt
