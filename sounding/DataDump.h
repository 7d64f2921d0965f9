#pragma once
// The data-dump listing (the text report of a sounding's levels that the data-dump window
// writes) read back as the current sounding, and the notice put into the progress panel before
// a file is scanned whose content might stall the scan.

namespace velt {

// Reads DriveFileName: its column header gives the units, each "SOUNDING =" block the station
// and its rows; the last block in the file remains. Does not reset the sounding first.
// NumVelts is 1 on success, 0 after a read error (no message; the levels read so far stay).
void LoadDUMP();

// With MSG "lock" shows the lock-up notice in the progress panel; otherwise puts the panel's
// type field back in its place. MSG is emptied. Does nothing while several soundings load in
// one run, while data checks are off, while the Soundingram loads or in the lidar window.
void LockUp();

}  // namespace velt
