#pragma once
// The icing of one merged level as the displays show it: the alert check, the listings, the
// cross-section builder and the icing overlays ask for one level at a time. Ice reads the
// Smith-Feddes value (IceLvl, method 0) or the USAF value (IceUSAF, methods 1 and 2) of the
// level; IceVELT reads the two-digit AFGWC code of IceLvl (method 2). Callers that serve every
// method call IceVELT when Pgm.IceType is 2 and Ice otherwise.
//
// Nothing is checked beyond what is described: a level outside the arrays raises error 9 for the
// caller's trap.

#include <cstdint>
#include <string>

namespace velt {

// The answer for one level. The texts keep the widths the listings line up with: types
// "Rime  ", "Clear  ", "Mixed  " (two blanks) or "BASE:" + pressure + " mb" at an icing layer's
// base, intensities "TRC ", "LGT ", "MDT ", "SVR " (one blank), the probability a whole
// percentage followed by "%". An empty text means none.
struct IcingTexts {
    std::string IceIntensityText, IceTypeText, IceProbText;
    // Ice: the intensity lowered by the level's temperature, the rotor-icing text (always one of
    // the four intensities, "TRC " when there is none).
    std::string Lowered;
    // Ice: the icing amount, positive for rime and clear icing alike (the liquid water the
    // listings show, g/m3); 0 without icing and at a layer base.
    float Value = 0;
    // Ice: the intensity category 0 none, 1 trace, 2 light, 3 moderate, 4 severe.
    int16_t Category = 0;
    // IceVELT: the tens digit (1 trace, 2 light, 3 moderate) and the units digit (1 rime,
    // 2 clear, 3 mixed) of the code; both 0 without icing.
    int16_t Intensity = 0, Type = 0;
};

// The Smith-Feddes or USAF icing of merged level n. With Pgm.IceType 2 only Value is given (0
// for a base marker).
IcingTexts Ice(long n);

// The AFGWC icing of merged level n.
IcingTexts IceVELT(long n);

}  // namespace velt
