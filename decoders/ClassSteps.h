#pragma once
// The steps the CLASS and TASK decoders share, and the surface-wind copy that the EOL decoder
// makes too.
//
// A CLASS or TASK file is read as its non-empty lines, numbered from 1: header key lines (the
// site line "... Site ID:", the location line, the launch-time line, ...), a column-name line,
// a units line, a separator of dash groups ("------ ------") and the data table below it. A
// file may hold several soundings one after the other; the decoders read the first table and
// take its header from above its separator.

#include <string>
#include <vector>

namespace velt::classfile {

// The file's non-empty lines.
std::vector<std::string> TableLines(const std::string& path);
// Line n of them; error 9 for a line the file does not have.
const std::string& LineAt(const std::vector<std::string>& lines, long n);
// The first data line: the one after the first line holding "------ ------"; 0 without one.
long FirstDataLine(const std::vector<std::string>& lines);

// A speed (m/s) and a direction field that give no wind: what a blank wind field stands for.
inline constexpr double kNoSpeed = 999;
inline constexpr double kNoDirection = 999;

struct Header {
    std::string site;   // the site value
    long location = 0;  // the location line (the launch-time line is the one after it)
    long comma = 0;     // the location line's first comma at or after column 36 + offset
};
// The header of the table whose first data line is `firstData`. The site line is the last line
// holding "Site ID:" above that table's separator (in a file of several soundings, the header of
// the first one), its value the text from the tenth character after the first character of
// "Site ID:", trimmed. The location line is the first line after it with a comma at or after
// column 36 + offset, searched up to line 10 while the site line lies above line 10 (only the
// next line otherwise). Error 5 without a site line or without a location line.
Header ReadHeader(const std::vector<std::string>& lines, long firstData, long offset);

// The height gate and wind rules of the newest PT level at GPS altitude `height` (whole metres
// above sea level), its speed in m/s and its direction field: no wind when the altitude is not
// above `lastHeight`, which a passing altitude replaces; none when the speed in knots (one
// decimal) is 999 or more or the direction (whole degrees, 0 as 360) is 361 or more. A missing
// altitude (99999 or more) gives the wind by the level's pressure (PWindPRS, PWindDIR, PWindSPD,
// count PresLvlX; the arrays sized by the caller). Otherwise a wind level at height - ElevM, and
// the surface-wind copy with its notice unless the lowest PT level has its wind by pressure.
void LevelWind(double height, double speedMetresPerSecond, double directionField, double& lastHeight);

// The surface wind of a profile whose first wind lies above the ground: when WindLvl is 1 and
// HGT(1) is not 0, wind level 1 is copied to level 2 and level 1 moves to height 0 (keeping its
// direction and speed), WindLvl 2. With `tell` the user is told ("No 'surface' wind"; an
// unattended run keeps it for its report as a notice, the sounding loaded as after the box).
// False when nothing was copied.
bool SurfaceWindCopy(bool tell);

// The end step of a table read: levels in level mode 2 with positions and no level times, and
// the first lines let go.
void Finish();

}  // namespace velt::classfile
