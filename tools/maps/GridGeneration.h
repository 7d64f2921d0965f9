#pragma once
// The one way a sounding is made from the open grid, whether a click on the map, the reselect
// button, a transect point or a date-time group of a time series asks for it: the finder of
// the grid's kind places GridMap.CursorLat/CursorLon, the chosen date-time group is looked up,
// the grid's reader fetches the picked points, and the generator builds, writes and (unless a
// transect or time series runs) loads the sounding.

#include <string>

namespace velt::gridmap {

// `listedDTG` is the text of the selected entry of the date-time list (blanks around it do not
// count; a text matching none takes the first date-time group). `reselecting` keeps the prior
// location's text. True when a sounding was made: LastLat/LastLon follow the cursor and, unless
// a time series runs, MSG is "NewGRIB". False with ErrorMSG "GridError" (the location or the
// data unusable, after the finder's or the reader's box) or "Data Error" (after the "Data
// processing problem" box).
bool GenerateAtCursor(const std::string& listedDTG, bool reselecting);

// After a failed generation: DriveD returns to the grid file's folder when one is known (it
// stays as it is before a first sounding was made from the grid), and that folder is
// forgotten; a transect under way stops.
void AfterGridFailure();

// True where nobody can click the map: the program runs without a display. Set by the program
// at its start.
inline bool MapUnseen = false;

// Opens the grid map on the grid just decoded (MSG "CDF" for a netCDF grid) and returns when
// it has closed. In a run nobody watches, and where nobody can see the map, the map is not
// shown: its opener gets the outcome of a map closed without a sounding (MSG and DataFileName
// empty). Without a display the user is told (through the prompts) that a grid point must be
// chosen in a window.
void OpenGridMap();
// The same for the main window's data access; true when the user went on to build a
// cross-section (the caller returns at once).
bool OpenGridMapForSounding();

// What a return to the grid file of the current sounding came to.
enum class GridReturn { None, Done, Transect };
// The main window's open request while the current sounding was made from a grid that is still
// decoded: a GRIB grid shows its map again, a netCDF one goes back through its reader with the
// earlier grid choices. None when there is no such grid (the request takes the ordinary road);
// Transect when the user went on to build a cross-section there. After Done DataFileName holds
// the new sounding, or is empty when none was made: then DriveD is the grid file's folder and
// VELTNAME is empty, so that the open dialog starts there.
// `caller` names the window the map reports to ("Sounding" for the main window).
GridReturn ReturnToGridSource(const std::string& caller = "Sounding");

// The current sounding is the one last made from the grid still decoded: the work file of the
// grid generator is current and no other file has been opened since.
bool SoundingFromDecodedGrid();

}  // namespace velt::gridmap
