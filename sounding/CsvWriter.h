#pragma once
// The "VELT/CSV" text of an analysed sounding: a short keyed header (position, elevation,
// station, wind unit, height reference, missing marker) and one line per merged level of the
// analysis: pressure, temperature, dew point, direction, speed, height above mean sea level.
// The program's CSV decoder reads it back.

#include <string>

namespace velt {

// Writes DriveFileName (replacing it) with the description text taken from MSG. In the
// description and the station number a double quote becomes a single one, a comma or a line
// end a blank, so that the file reads back. A write error reaches the caller.
void SaveCSVTextFile();

// A text kept on one line: every line-end character (CR, LF), tab and other control character
// (below 32, and 127) made a blank, the length kept. Writers whose readers take their records
// line by line, or their fields by column, put free texts (names, units, identifiers,
// information lines) through it.
std::string OneLineText(std::string text);

// A text as a VELT/CSV writer puts it into a field (identifiers, names, units, information
// lines), so that the reader takes it back as one field: every double quote made a single one,
// every comma and line-end character (CR, LF) a blank; the length stays.
std::string CsvFieldText(std::string text);

// The save dialog for such a file, opening in `folder` with `fileName` proposed. On success
// DriveFileName is the chosen path, `folder` its folder (ending in "/"), `fileName` its name
// and MSG empty; on cancel MSG is "error" and nothing else changes.
void GetDrivePath(std::string& folder, std::string& fileName);

}  // namespace velt
