#pragma once
// The winds given by pressure keep their pressure from one analysis to the next. The first
// analysis of a sounding turns them into wind levels at their pressures' heights and remembers
// each one's place; every later analysis (a level added, deleted or dragged, a refresh) finds each
// wind level again by its values and places it anew at its pressure's height on the profile as it
// now stands, so it replaces its earlier place and is never added a second time. A wind level the
// user changed (its direction, speed or height) matches no place and stays where the user put it;
// one the user deleted is not brought back.

#include <cstdint>
#include <vector>

#include "sounding/CurrentSounding.h"

namespace velt {

// The analysis steps that place winds given by pressure.
enum class PlaceStep : int16_t {
    ByLevelPressure = 1,  // a wind level whose pressure the reader left beside it (HT)
    ByLayer = 2,          // a CSV wind by pressure, appended at its height within its layer
    AfterMerge = 3,       // a reader's wind by pressure, appended at its merged level's height
};

struct FoundPlace {
    CurrentSounding::PressureWindPlace place;
    long level;  // the wind level it stands on now
};

// Forgets the places of a step: its winds are being placed from the reader's lists afresh.
void ForgetPlaces(PlaceStep step);

// The wind levels the places of a step stand on, found by their values: each place takes the
// first wind level not yet taken with its direction and speed at the height where the last
// analysis, or the open, put it. The found places are taken out of the list (the caller
// remembers them again with their new heights); a place whose wind level is gone or changed
// stays in the list unfound, so that a restored sounding finds it again.
std::vector<FoundPlace> TakePlaces(PlaceStep step);

// Remembers wind level `level` as placed by `step` for pressure `prs` (the reader's direction
// and speed in `given`); `opened` is its first placement's height.
void RememberPlace(PlaceStep step, float prs, float givenDir, float givenSpd, double opened, long level);

// Whether this run places the winds given by pressure again: not for the section and batch
// soundings the section windows build, nor while a comparison is printed.
bool PlacesWindsAgain();

}  // namespace velt
