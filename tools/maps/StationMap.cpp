/*
 * Puts NOFILE in Words.MSG before asking the selector, so every outcome but one valid sounding
 * leaves it standing.
 */
#include "tools/maps/StationMap.h"

#include "core/ProgramState.h"
#include "sounding/LoadRequest.h"
#include "sounding/SoundingIndex.h"

namespace velt {

SelectorAnswer WorldLoad(const std::string& fileName) {
    Words.MSG = "NOFILE";
    return WorldLoad_mnuListing_Click(fileName);
}

SelectorAnswer WorldLoad_mnuListing_Click(const std::string& fileName) {
    const SelectorAnswer answer = CurrentSelector().ChooseSounding(fileName);
    // Numbers count from 1: with NumVelts at 3, answers 0 and 4 fail, as does any multiple
    // selection.
    const bool one = !answer.multiSelect && answer.soundingNum >= 1 && answer.soundingNum <= Index.NumVelts;
    if (one) Words.MSG.clear();
    return answer;
}

void InstallStationMap() { LoadHooks.WorldLoad = WorldLoad; }

}  // namespace velt
