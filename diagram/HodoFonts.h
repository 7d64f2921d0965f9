#pragma once
// The fonts of the hodograph's texts, by the role they play there, taken from the shared
// palette (FontPalette.h) so that the text-size setting sizes them with the rest.

#include "diagram/FontPalette.h"

namespace velt {

inline const platform::Font& FontHodo = Fonts.FontArial4Hodo;       // ring labels of the panel
inline const platform::Font& FontHodoPanel = Fonts.FontArial5Hodo;  // the expanded panel
inline const platform::Font& FontHodoLarge = Fonts.FontArial6;
inline const platform::Font& FontRingLabel = Fonts.FontArial3Hodo;  // ring labels of an inset
inline const platform::Font& FontLabel = Fonts.FontArial5;          // layer and unit labels
inline const platform::Font& FontLabelCV = Fonts.FontArial7;        // the same in a Custom View panel
inline const platform::Font& FontSans = Fonts.FontArial4;
inline const platform::Font& FontSansSmall = Fonts.FontArial3;
inline const platform::Font& FontStormLabel = Fonts.FontArial3Bold;
inline const platform::Font& FontFixedSmall = Fonts.FontCourier4;
inline const platform::Font& FontFixed = Fonts.FontCourier5;
inline const platform::Font& FontFixedMedium = Fonts.FontCourier6;
inline const platform::Font& FontFixedLarge = Fonts.FontCourier7;

}  // namespace velt
