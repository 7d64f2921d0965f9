#pragma once
// The Parcel Lifting & CAPE tab of the Program Options: the CAPE base level (LFC or CCL) and
// the temperature base of the CAPE integration (dry bulb or virtual correction), with the rules
// that keep them and the lifted parcel level consistent. Every choice writes its setting in the
// program preferences (Pgm) at once; the window shows what FillParcelTab answers.

#include <cstdint>
#include <string>

namespace velt {

// What the tab's option buttons show after a fill.
struct ParcelTabView {
    bool lfc = true;         // CAPEbase1 (LFC) selected, else CAPEbase2 (CCL)
    bool cclEnabled = true;  // the CCL can be chosen (not with the virtual correction)
    bool dryBulb = true;     // Capeopt1 (dry bulb) selected, else Capeopt2 (virtual correction)
};

// The fill of the tab: the rules applied to the settings, in the order the tab fills its
// controls. With the CCL as base the parcel is lifted from the surface, the Multi-Lift menu
// is off and the CAPE depth is the total column; a parcel other than the surface one, or the
// virtual correction, makes the base the LFC.
ParcelTabView FillParcelTab();

// The user's choices; each is followed by a fill.
void ChooseCapeBase(bool ccl);       // CAPEbase1 / CAPEbase2
void ChooseTempBase(int16_t base);   // Capeopt1 (1) / Capeopt2 (2)

}  // namespace velt
