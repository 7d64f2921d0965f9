/*
 * Resizes the listing to its count and detects listings of several stations.
 */
#include "sounding/SoundingIndex.h"

namespace velt {

void EraseDATM() { Index.SoundingList.redimPreserve(Index.NumVelts); }

bool ManyStations(const std::vector<std::string>& lines) {
    // With no lines the loop never runs, so front() is not reached.
    for (const std::string& line : lines)
        if (line.substr(0, 13) != lines.front().substr(0, 13)) return true;
    return false;
}

}  // namespace velt
