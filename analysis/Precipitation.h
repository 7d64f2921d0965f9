#pragma once
// Water and precipitation of the loaded, analysed sounding: the precipitable water of each
// layer between neighbouring pressure levels, the yes/no precipitation decision and the warm
// cloud depth. (The precipitation types the thicknesses allow are PrecipType, PrecipType.h.)
// None traps errors: a failure reaches the caller's trap.

namespace velt {

// Precipitable water, w dp / g with the level mixing ratios and Analysis.Gravity: each layer's
// amount in inches in Analysis.Water at the merged level of its top pressure level (element 0
// the sum, every other element 0), and in centimetres in Analysis.WaterCM at the pressure
// level's own index.
void Precip();

// Snd.PrecipResult from Snd.PrecipMode: "YES" for mode "YES", and for "AUTO" when a cloud layer
// is "CB" or "NS"; "NO" otherwise.
void Precipitating();

// Analysis.WCD: the depth (km, one decimal) from the LCL to where the lifted parcel first
// reaches 0 deg C; 9999 when there is no freezing level, no LCL or no such level.
void WarmCloudDepth();

}  // namespace velt
