#pragma once
// The coded TEMP and PILOT message of the current sounding: each part split into its groups,
// the part identifier first, and the words the decoding of such messages keeps between its
// steps. The coded-message decoder fills the lists; the header routines, the blank-field
// checks and the merges read them. They stay in memory after a load so that the merge can
// rebuild the levels at any time; ClearData empties them.
//
// Lists are 1-based (element 0 exists and stays empty). Ship, land-mobile and dropsonde parts
// share the lists of the land parts: UUAA, IIAA and XXAA go to TTAAgroups, QQAA and EEAA to
// PPAAgroups, and so on for the B, C and D parts.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

// Capacities of the part lists.
inline constexpr long kGroupsAB = 300;  // parts A and B
inline constexpr long kGroupsCD = 200;  // parts C and D

struct CodedMessageState {
    vb::Array<std::string> TTAAgroups{0L}, TTBBgroups{0L}, PPAAgroups{0L}, PPBBgroups{0L};
    vb::Array<std::string> TTCCgroups{0L}, TTDDgroups{0L}, PPCCgroups{0L}, PPDDgroups{0L};
    long TTAAcount = 0, TTBBcount = 0, PPAAcount = 0, PPBBcount = 0;
    long TTCCcount = 0, TTDDcount = 0, PPCCcount = 0, PPDDcount = 0;
    long TTAAmax = kGroupsAB, TTBBmax = kGroupsAB, PPAAmax = kGroupsAB, PPBBmax = kGroupsAB;
    long TTCCmax = kGroupsCD, TTDDmax = kGroupsCD, PPCCmax = kGroupsCD, PPDDmax = kGroupsCD;

    // Kept from one message to the next.
    int16_t MpsFlag = 0;    // 1 when the last message of four groups or more gave m/s
    int16_t LastWindA = 0;  // level code of the last standard level of part A with a wind; -1 none

    // Observation time; day and hour -1 when not known.
    int16_t ObsDay = -1, ObsHour = -1, ObsMonth = 0, ObsYear = 0;
    int16_t ObsDateFlag = 0;  // -1 when the message gave month and year in a "91919" group

    // The listing of a coded bulletin, parallel to the sounding list: part identifier,
    // station group or call sign, day-hour key of each entry.
    vb::Array<std::string> PartHeaders, StationGroups, DayHourKeys;
    std::string e_s;  // the station or call sign the retrieval searched for
    // -1 when the listing of a coded file holds more than one entry, 0 once it is reduced to
    // one sounding.
    int16_t MultiCodedFlag = 0;

    // -1 while a loop, sequencer or batch pass runs (the corruption warning is then shown).
    int16_t LoopRun = 0;
};
inline CodedMessageState Coded;

// Empties the eight lists and sets their counts to 0.
void ClearPartLists();
// The lists emptied for a new sounding; the observation day and hour become unknown. The wind
// unit and the last-wind level of part A stay.
void ClearCodedParts();

}  // namespace velt
