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

// The KML text of the current sounding, every line ending CR LF but the last ("</kml>").
std::string KmlText();

// The click of mnuGE. MSG "CreateFile" on entry asks for the file only: written even without
// Google Earth, nothing started, nothing shown. MSG is left as it was.
void GoogleEarthCommand();
// The click of mnuKML: the text editor opens with the file ("GoogleEarth"); without an editor
// the file is offered for saving under a name the user chooses.
void GoogleEarthKmlCommand();

// Installs both commands into MainMenuCommands.
void InstallGoogleEarthView();

}  // namespace velt
