#pragma once
// The loaded sounding placed on the Earth for Google Earth: a KML file with the station as one
// point, or, when the sounding carries a position for every level, the balloon's track as a
// line extruded to the ground under a camera placed over it. Displays > "Google Earth" writes
// the file into the per-user folder and starts Google Earth with it; File > "Encode Sounding
// As..." > "Google Earth KML file" writes the same text for the user to save.
//
// The file is UTF-8, as its header declares: the sounding's name and information line are
// converted from the program's single-byte text and XML-escaped, so that any name makes a
// valid file.

#include <string>

namespace velt {

inline constexpr const char* kGoogleEarthFile = "velt_googleearth.kml";

// Told when the sounding holds no position (neither its station's nor any level's): its file
// then holds no placemark.
inline constexpr const char* kNoPositionText =
    "This sounding has no known position, so the Google Earth file holds no placemark for it.";

// The KML text of the current sounding, every line ending CR LF but the last ("</kml>").
std::string KmlText();
// Whether that text places the sounding: a track with a position, or the station's position.
bool KmlPlacesTheSounding();

// The click of mnuGE. MSG "CreateFile" on entry asks for the file only: written even without
// Google Earth, nothing started, nothing shown but kNoPositionText for a sounding without a
// position (Google Earth is not started for it either). MSG is left as it was.
void GoogleEarthCommand();
// The click of mnuKML: the text editor opens with the file ("GoogleEarth"); without an editor
// the file is offered for saving under a name the user chooses.
void GoogleEarthKmlCommand();

// Installs both commands into MainMenuCommands.
void InstallGoogleEarthView();

}  // namespace velt
