/*
 * Keeps the lifted parcel, the CAPE base and the temperature base in Pgm consistent and derives
 * the tab's view from them. Each choice is stored, a base that conflicts with it is settled, and
 * FillParcelTab then applies its rules in sequence, possibly writing Pgm again. The sequence
 * matters because later rules read what earlier ones wrote.
 */
#include "tools/options/ParcelTab.h"

#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"

namespace velt {

namespace {

constexpr int16_t kSurfaceParcel = 1;
constexpr int16_t kTotalColumn = 1;
constexpr int16_t kDryBulb = 1;

}  // namespace

ParcelTabView FillParcelTab() {
    ProgramPreferences& p = Pgm;
    // A stored CCL wins over a stored parcel: CCL with LPLmode 2 becomes the surface parcel and
    // keeps its base.
    if (p.CAPEBaseLevel_s == "CCL") p.LPLmode = kSurfaceParcel;
    ParcelTabView v;
    v.lift = p.LPLmode == kSurfaceParcel ? 0 : p.LPLmode == 2 ? 1 : 2;
    if (p.LPLmode != kSurfaceParcel) p.CAPEBaseLevel_s = "LFC";
    if (p.CAPEBaseLevel_s == "CCL") p.CAPEDepthDisplay = kTotalColumn;
    v.lfc = p.CAPEBaseLevel_s == "LFC";
    v.multiLiftEnabled = v.lfc;
    if (!v.lfc) p.MultiLift = 0;
    // The virtual correction goes with the LFC only: the CCL option is shown until the next
    // fill, but can no longer be chosen.
    v.dryBulb = p.CAPETempBase == kDryBulb;
    if (!v.dryBulb) {
        p.CAPEBaseLevel_s = "LFC";
        v.cclEnabled = false;
    }
    v.depth = p.CAPEDepthDisplay == 1 ? 0 : p.CAPEDepthDisplay == 2 ? 1 : 2;
    v.depthLimitEnabled = p.CAPEBaseLevel_s == "LFC";
    v.dcape = p.DCAPEmode_s == "fast" ? 0 : p.DCAPEmode_s == "slow" ? 1 : 2;
    v.dcapeColorEnabled = p.DCAPEmode_s == "fast";
    return v;
}

void ChooseCapeBase(bool ccl) {
    ProgramPreferences& p = Pgm;
    p.CAPEBaseLevel_s = ccl ? "CCL" : "LFC";
    if (ccl) {
        p.LPLmode = kSurfaceParcel;
        p.MultiLift = 0;
    }
    FillParcelTab();
}

void ChooseTempBase(int16_t base) {
    Pgm.CAPETempBase = base;
    if (base != kDryBulb) Pgm.CAPEBaseLevel_s = "LFC";
    FillParcelTab();
}

void ChooseLiftedParcel(int16_t lpl) {
    Pgm.LPLmode = lpl;
    // Must precede the fill, whose first rule would turn the new parcel back into the surface one
    // while the base is still CCL.
    if (lpl != kSurfaceParcel) Pgm.CAPEBaseLevel_s = "LFC";
    FillParcelTab();
}

BoundedValue WithinBounds(const std::string& text, double lo, double hi, bool whole) {
    double v = vb::Val(text);
    // Rounding before the bounds lets 10.4 with an upper bound of 10 pass as 10 without a click.
    if (whole) v = vb::RoundEven(v);
    BoundedValue b{v, false};
    if (v < lo || v > hi) {
        b.value = v < lo ? lo : hi;
        b.click = true;
    }
    return b;
}

}  // namespace velt
