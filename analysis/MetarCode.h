#pragma once
// The analysed surface conditions of the loaded sounding as one coded line in the manner of an
// automated METAR surface report (Analysis.MetarText): station, time, wind, present weather
// from the precipitation type, fog, cloud layers, temperature and dew point, altimeter
// setting. The weather and fog groups are also kept on their own (MetarWxText, MetarFogText)
// for the cross-section dataset. Each procedure appends " " and its group, or nothing.

namespace velt {

// The whole line; nothing changes with fewer than two pressure levels or while soundings are
// overlaid or compared.
void StartMetar();

void MetarHeader();
void MetarWind();
// Very light precipitation (four dashes before the type) is rewritten in PrecipTypeText:
// rain to drizzle ("DZ"), else snow to the light-snow marker "SZ" (written " -SN").
void MetarWx();
void MetarFog();
void MetarClouds();
void MetarTemps();
void MetarQNH();

}  // namespace velt
