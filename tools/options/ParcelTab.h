#pragma once
// The Parcel Lifting & CAPE tab of the Program Options: the lifted parcel level, the CAPE base
// level (LFC or CCL), the temperature base of the CAPE integration (dry bulb or virtual
// correction), the CAPE depth and the DCAPE method, with the rules that keep them consistent,
// and the rules of the tab's boxes. Every choice writes its setting in the program preferences
// (Pgm) at once; the window shows what FillParcelTab answers.

#include <cstdint>
#include <string>

#include "tools/options/AlgorithmTab.h"

namespace velt {

// What the tab's option buttons show after a fill.
struct ParcelTabView {
    bool lfc = true;         // CAPEbase1 (LFC) selected, else CAPEbase2 (CCL)
    bool cclEnabled = true;  // the CCL can be chosen (not with the virtual correction)
    bool dryBulb = true;     // Capeopt1 (dry bulb) selected, else Capeopt2 (virtual correction)
    int lift = 0;            // Liftopt1 surface, Liftopt2 most unstable, Liftopt3 mean layer
    bool multiLiftEnabled = true;
    int depth = 0;               // CAPEdepth1 total, CAPEdepth2 LFC to the km depth, CAPEdepth3 both
    bool depthLimitEnabled = true;  // CAPEdepth2, CAPEdepth3 and their km label
    int dcape = 0;                  // SSOption4 fast, SSOption1 slow (density weighted), SSOption7 best
    bool dcapeColorEnabled = true;  // the DCAPE colouring goes with the fast method only
};

// The fill of the tab: the rules applied to the settings, in the order the tab fills its
// controls. With the CCL as base the parcel is lifted from the surface, the Multi-Lift menu
// is off and the CAPE depth is the total column; a parcel other than the surface one, or the
// virtual correction, makes the base the LFC.
ParcelTabView FillParcelTab();

// The user's choices; each is followed by a fill.
void ChooseCapeBase(bool ccl);       // CAPEbase1 / CAPEbase2
void ChooseTempBase(int16_t base);   // Capeopt1 (1) / Capeopt2 (2)
void ChooseLiftedParcel(int16_t lpl);  // Liftopt1 (1), Liftopt2 (2), Liftopt3 (0)

// A box's number (a text that is none counts as 0), whole (halves to the even number) when
// `whole`, brought into lo..hi; `click` when a bound was applied.
BoundedValue WithinBounds(const std::string& text, double lo, double hi, bool whole);

}  // namespace velt
