#pragma once
// The map-data maker's two coastline converters: a source coastline file in plane metres of a
// map projection turned into longitude and latitude degrees in the same layout (title, then
// identifier, points and "END" per segment, a final "END"). Russia undoes the Lambert conformal
// conic of the Russian coastlines (Clarke 1866 ellipsoid, parallels 70 and 50, central meridian
// 110 E); SouthPole the south polar stereographic of the Heard Island outline (a sphere of
// 6367470 m). Both take pi as 22/7, as the rest of the map code does.

#include <string>

namespace velt::stationmap {

// Longitude and latitude (degrees) of a Lambert plane point; the latitude search stops after
// 10,000 rounds with the latitude it reached.
void RussiaInverse(double x, double y, double& lon, double& lat);
// The same for a south polar stereographic point. Error 11 (division by zero) at x = y = 0.
void SouthPoleInverse(double x, double y, double& lon, double& lat);

enum class CoastProjection { Russia, SouthPole };
// Converts `input` into `output` (replaced). A failure raises the run-time error of its cause;
// the lines written before it stay in the output.
void ConvertCoastline(const std::string& input, const std::string& output, CoastProjection kind);
// The fixed pairs of files: "as/Russia1.txt" to "as/Russia33.txt" under the map-source folder,
// "an/heardisland.txt" to "an/heardisland.dat" under the raw map-data folder.
void MapperRussia(const std::string& mapSourceFolder);
void MapperSouthPole(const std::string& rawMapFolder);

}  // namespace velt::stationmap
