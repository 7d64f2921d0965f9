/*
 * Resets the shared Coded state at two depths: the part lists alone, or the lists together with
 * the observation day and hour.
 */
#include "sounding/CodedParts.h"

namespace velt {

void ClearPartLists() {
    // Bound 0 leaves just the unused element 0, so the counts must drop to 0 with the lists.
    for (auto* list : {&Coded.TTAAgroups, &Coded.TTBBgroups, &Coded.PPAAgroups, &Coded.PPBBgroups, &Coded.TTCCgroups,
                       &Coded.TTDDgroups, &Coded.PPCCgroups, &Coded.PPDDgroups})
        list->redim(0);
    Coded.TTAAcount = Coded.TTBBcount = Coded.PPAAcount = Coded.PPBBcount = 0;
    Coded.TTCCcount = Coded.TTDDcount = Coded.PPCCcount = Coded.PPDDcount = 0;
}

void ClearCodedParts() {
    ClearPartLists();
    Coded.ObsDay = -1;
    // Hour 0 is midnight, a real observation time, so unknown needs -1.
    Coded.ObsHour = -1;
}

}  // namespace velt
