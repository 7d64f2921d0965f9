#include "diagram/HodoFront.h"

#include <string>
#include <vector>

#include "analysis/WindLayers.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }

// Interval classes of the layers the list may show.
constexpr double kLastClass = 3;

// Table columns the hodograph reads.
constexpr std::size_t kClass = 0, kBottom = 4, kTop = 5, kGradient = 8, kWarm = 11;

double Cell(long row, std::size_t column) {
    const auto& rows = FrontLayers.Rows;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || column >= rows[row].size()) vb::Raise(9);
    return rows[static_cast<std::size_t>(row)][column];
}

// The table row of the picked layer, or 0.
long PickedRow() {
    const HodoFrontState& f = HodoFront;
    if (f.FrontLayerPick < 1 || f.FrontLayerPick > f.FrontCandidateCount) return 0;
    return f.FrontCandidates(f.FrontLayerPick);
}

}  // namespace

void HodoModeSet() { HodoFront.FrontCandidateMax = 3; }

void HodoLimitLevel() {
    HodoFrontState& f = HodoFront;
    if (Snd.PresLvl < 1) return;
    const double top = Snd.PRS(Snd.PresLvl);
    f.FrontTopMB = top < 300 ? 250 : vb::CInt(top);
}

void ListFrontLayers(bool takePick) {
    WHATSUB("ListFrontLayers");
    HodoFrontState& f = HodoFront;
    const long count = FrontLayers.FrontLayerCount;
    f.FrontCandidates.redim(f.FrontCandidateMax);
    f.FrontCandidateCount = 0;
    const bool reverse = On(Sys.HodoAnalInvert);
    for (long k = 1; k <= count; ++k) {
        const long r = reverse ? count - k + 1 : k;
        const double cls = Cell(r, kClass);
        if (!(cls > 0 && cls <= kLastClass && Cell(r, kGradient) >= Hodo.FrontGradientMin)) continue;
        // The list holds FrontCandidateMax rows; a table with more rows of these classes shows
        // its first ones.
        if (f.FrontCandidateCount >= f.FrontCandidateMax) break;
        f.FrontCandidates(++f.FrontCandidateCount) = static_cast<int16_t>(r);
        if (takePick && cls == f.ThermalInterval) f.FrontLayerPick = f.FrontCandidateCount;
    }
}

void TakePickedFrontLayer() {
    HodoFrontState& f = HodoFront;
    const long r = FrontLayers.FrontLayerCount < 1 ? 0 : PickedRow();
    if (r == 0) {
        f.FrontPres1 = f.FrontPres2 = 0;
        return;
    }
    f.FrontKind_s = Cell(r, kWarm) == 1 ? "Warm" : "Cold";
    f.FrontPres1 = vb::CInt(Cell(r, kTop));
    f.FrontPres2 = vb::CInt(Cell(r, kBottom));
}

void FrontLayerTable() {
    WHATSUB("FrontLayerTable");
    HodoFrontState& f = HodoFront;
    f.FrontButtonCaptions.clear();
    for (long k = 1; k <= f.FrontCandidateCount; ++k) {
        const long r = f.FrontCandidates(k);
        const std::string bottom = vb::Trim(vb::Str(vb::CInt(Cell(r, kBottom))));
        const std::string top = vb::Trim(vb::Str(vb::CInt(Cell(r, kTop))));
        f.FrontButtonCaptions.push_back(Sys.LoHiOrder_s == "Hi/Lo" ? top + "/" + bottom : bottom + "/" + top);
    }
    f.FrontsFound = f.FrontCandidateCount;
    if (FrontAnalysis.FrontLayerTable) FrontAnalysis.FrontLayerTable();
}

void FrontListing(int16_t pick) {
    WHATSUB("FrontListing");
    HodoFrontState& f = HodoFront;
    if (pick >= 1) {
        if (FrontAnalysis.FrontListing) FrontAnalysis.FrontListing(pick);
        return;
    }
    if (!On(Layout.HodoShown)) {
        f.FrontText_s = "No front found.";
        return;
    }
    constexpr long kRed = 4;
    Fontz(Fonts.FontCourier8Bold);
    Prints(100, 3900, "No Fronts Found", kRed);
    Prints(100, 4000, "---------------", kRed);
    Fontz(Fonts.FontCourier6Bold);
    Prints(100, 4100, "Use the AUTOMATIC button (above), or", kRed);
    Prints(100, 4200, "press F8 to adjust the frontal and", kRed);
    Prints(100, 4300, "thermal wind configuration options.", kRed);
}

void HodoPanelShow() {
    const HodoFrontState& f = HodoFront;
    FrontListing(f.FrontsFound == 0 ? 0 : f.FrontLayerPick);
}

}  // namespace velt
