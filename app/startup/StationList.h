#pragma once
// The check of the station list VELT.STN in the program folder, at every start and after the
// user has edited the list. The list is a stream of items: a heading of 12 items (the 1st
// holding "VELT STATION LISTING", the 11th "WMO"), then records of 9 items (WMO number,
// identifier, name, region, elevation in metres, latitude, N/S, longitude, E/W; unsigned
// decimal degrees with exactly one "."), the numbers strictly rising, ending with the number
// 99999. The check reads the whole list once, stops at the first fault and says where it is;
// it never changes the file.

namespace velt {

// A missing list ends the program (ProgramHalt) after its message; a faulty list gives one
// warning and leaves "error" in MSG. Start.StationCount is the number of records read.
void CheckVELTstn();

}  // namespace velt
