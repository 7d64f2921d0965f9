#pragma once
// What the listings take from the icing analysis of a merged level: the intensity text ("TRC ",
// "LGT ", "MDT ", "SVR "), the type text ("Clear  ", "Rime  " or a base text beginning
// "BASE"), the stratiform icing probability ("35%"), the liquid water content (g/m^3), the
// rotor-icing text and the method's value (not 0 when the level has icing).
//
// The icing analysis itself is not part of this version yet: until it is, every level answers
// with empty texts and zero values, so the listings leave their icing cells and lines empty.

#include <string>

namespace velt {

struct IcingTexts {
    std::string IceIntensityText, IceTypeText, IceProbText, RotorIceText;
    float LiquidWater = 0;
    float Value = 0;
};

// The Smith-Feddes or USAF icing of merged level n (by the icing method setting).
IcingTexts Ice(long n);
// The AFGWC icing of merged level n.
IcingTexts IceVELT(long n);

}  // namespace velt
