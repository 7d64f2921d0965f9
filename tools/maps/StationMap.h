#pragma once
// The station map's road without a display (the window WorldLoad needs one): the choice goes at
// once to the map's Listing menu, the sounding selector, and hands on what was chosen there.
// The program with a display installs the window instead (InstallStationMapWindow).

#include <string>

#include "sounding/SoundingListing.h"

namespace velt {

// Shown modally by the sounding choice for the soundings of Index.MapSoundingList: MSG is
// "NOFILE" while it is open and is emptied when one sounding was chosen; the answer is the
// selector's (one sounding with its line, several for the section builder, or none).
SelectorAnswer WorldLoad(const std::string& fileName);

// The Listing menu of the map: the selector (Index.SelectorWindow says who asked).
SelectorAnswer WorldLoad_mnuListing_Click(const std::string& fileName);

// Makes the map the load's station map (LoadHooks.WorldLoad).
void InstallStationMap();

}  // namespace velt
