#include "sounding/SoundingIndex.h"

namespace velt {

void EraseDATM() { Index.SoundingList.redimPreserve(Index.NumVelts); }

}  // namespace velt
