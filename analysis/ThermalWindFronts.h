#pragma once
// The thermal-wind front analysis: a set of levels at a fixed pressure interval built from the
// sounding's winds, the thermal wind of every layer between two of them (the vector difference
// of the top and bottom winds), and from it the frontal orientation, the horizontal temperature
// gradient (degC per nautical mile) and the temperature advection (degC per hour). Layers of
// similar thermal-wind direction are merged into frontal layers (FrontLayers of WindLayers.h,
// rows 1..FrontLayerCount, twelve columns) and ranked by their gradient.
//
// While a run's level set stands, the sounding's own winds are kept in a saved copy and the
// level set sits in WindLvl, DIR, SPD and HGT; RestoreHodoWinds puts the sounding's winds back.
// Nothing here draws: the hodograph's own steps (its frontal layout and frame, the data table,
// the levels it shows) are the optional FrontView entries, which the hodograph installs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

// MSG words that choose the mode of a run (any other word: automatic).
inline constexpr const char* kManualFrontMsg = "Manual Hodo-Front Control";
inline constexpr const char* kManualFrontImageMsg = "Manual Hodo-Front Control Image Mode";

// Columns of FrontLayers and ManualLayers.
namespace frontcol {
inline constexpr std::size_t Place = 0, Bottom = 1, Top = 2, Speed = 3, BottomP = 4, TopP = 5, Orientation = 6,
                             Factor = 7, Gradient = 8, CrossWind = 9, Advection = 10, Warm = 11;
}

// What an image-mode run reports: the chosen FrontLayers row (or -1: no front), its
// orientation, its kind (1 warm, 2 cold) and its bottom and top pressure. A run without frontal
// layers sets only kk to -1 and leaves the rest as the run before left it.
struct FrontImageResult {
    long kk = -1;
    double jj = 0, ii = 0, i = 0, j = 0;
};

struct ThermalWindState {
    // The level set, 1..TWLvlCount: direction (degrees), speed (knots), height (m above ground),
    // pressure (whole mb).
    vb::Array<int16_t> TWLvlDir;
    vb::Array<float> TWLvlSpd;
    vb::Array<double> TWLvlHgt;
    vb::Array<int16_t> TWLvlPres;
    int16_t TWLvlCount = 0;
    // Per layer t (levels t and t + 1): thermal-wind direction (0 for none), speed (0.1 kt) and
    // bottom pressure.
    vb::Array<int16_t> TWDir;
    vb::Array<float> TWSpd;
    vb::Array<int16_t> TWBase;
    int16_t FrontLimitPres = 0;  // whole mb at the lower frontal limit
    // One row per analysed layer (per-layer runs only), rows 1..ManualCount, twelve columns.
    std::vector<std::vector<double>> ManualLayers{std::vector<double>(12, 0.0)};
    int16_t ManualCount = 0;
    vb::Array<int16_t> FrontRank;  // 1..FrontLayerCount: row of the k-th largest gradient
    int16_t ChosenFrontRank = 1;   // 1 the largest gradient, 2 the second, 3 the third
    FrontImageResult Image;        // the last image-mode result
    // The top of the hodograph's winds (mb) in the frontal display; the level set stops at it,
    // never above 300 mb.
    int16_t HodoTopLevel = 250;

    // The saved copy of the sounding's winds and of the diagram top (whole mb).
    int16_t SavedWindLvl = 0;
    vb::Array<int16_t> SavedDIR;
    vb::Array<float> SavedSPD;
    vb::Array<double> SavedHGT;
    int16_t SavedTopPres = 0;
    int16_t WindsSwapped = 0;          // -1 while the level set stands in the sounding's winds
    vb::Array<double> FrontDirCopy;    // the level set's directions, for the front symbols

    // The shown front: the direction from the station toward the surface front, the last
    // listing without the label escapes, and the normal wind components of the listing.
    int16_t FrontBearing = 0;
    std::string FrontTextPlain;
    vb::Array<float> NormalWind;
    std::string NormalWindText;
};
inline ThermalWindState ThermalWind;

// The hodograph's part of a run, each optional (a run without a hodograph has none): Save and
// Restore keep the levels it shows, Layout lays out the frontal hodograph for the level set
// (with its frame when `frame`), DataTable redraws its data table from the level set.
struct FrontViewHooks {
    std::function<void()> Save;
    std::function<void()> Restore;
    std::function<void(bool frame)> Layout;
    std::function<void()> DataTable;
};
inline FrontViewHooks FrontView;

// One run of the analysis, its mode chosen by MSG (kManualFrontMsg per layer, filling
// ManualLayers; kManualFrontImageMsg image mode; anything else automatic). Fewer than two wind
// levels: FrontLayerCount and ManualCount 0, ManualLayers its one empty row, nothing else
// changes. A swap standing at the start is undone first, so that the saved copy always holds
// the sounding's own winds. An interval that is not a positive whole number is taken as 25.
FrontImageResult ManualHodoFront();

// Puts the sounding's own winds and the diagram top back after a run; nothing without a swap.
void RestoreHodoWinds();

// The interval (25, 50, 75 or 101) whose per-layer analysis holds the steepest gradient of any
// single layer, strictly greater winning (ties keep the earlier interval); 25 when no layer has
// a gradient above 0. Leaves TWInterval at the choice, ChosenFrontRank 1 and the last run's
// level set standing (the caller restores it).
void AutoFrontInterval();

}  // namespace velt
