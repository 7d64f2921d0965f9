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
    if (p.CAPEBaseLevel_s == "CCL") p.LPLmode = kSurfaceParcel;
    if (p.LPLmode != kSurfaceParcel) p.CAPEBaseLevel_s = "LFC";
    if (p.CAPEBaseLevel_s == "CCL") p.CAPEDepthDisplay = kTotalColumn;
    ParcelTabView v;
    v.lfc = p.CAPEBaseLevel_s == "LFC";
    if (!v.lfc) p.MultiLift = 0;
    // The virtual correction goes with the LFC only: the CCL option is shown until the next
    // fill, but can no longer be chosen.
    v.dryBulb = p.CAPETempBase == kDryBulb;
    if (!v.dryBulb) {
        p.CAPEBaseLevel_s = "LFC";
        v.cclEnabled = false;
    }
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

}  // namespace velt
