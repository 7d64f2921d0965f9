#pragma once
// The listing of a bulletin of coded TEMP and PILOT messages: every part line named by its
// station (Locator) and the listing reduced to one entry per sounding (LocatorEdit).

namespace velt {

// Puts the station field in front of every listing key (Index.SoundingList, from the part
// lines in Index.CodedHeaders), fills Coded.PartHeaders, StationGroups and DayHourKeys and
// writes MainListing.txt with each entry's position.
void Locator();
// Keeps one entry per sounding (station identity and day-hour key), the part the program
// prefers for loading: TTAA, else an A part over its B part, PPBB over PPAA, PPAA over TTBB,
// and of what remains the last in listing order.
void LocatorEdit();

}  // namespace velt
