#pragma once
// The state of the listings window ListVelt that outlives the window: the choices kept in the
// options file VELT<cfg>.SYL (position, size, tab, units, formats, interval steps) and the values
// the listings and their printers share while the window is open. Flags hold -1/0. Tests reset
// the group with `List = {}`.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

// Heights of the summary and complete listings (ListHeightUnit).
namespace listunit {
inline constexpr int16_t MetresAGL = 0, MetresMSL = 1, FeetAGL = 2, FeetMSL = 3, MilesAGL = 4, MilesMSL = 5;
}

// Wind formats (WindFormat): "Vector - kts", "Vector - m/s", "U/V - kts", "U/V - m/s".
namespace windformat {
inline constexpr int16_t VectorKts = 0, VectorMs = 1, UVKts = 2, UVMs = 3;
}

// The nine tabs in their order.
inline constexpr int kListTabs = 9;

struct ListVeltState {
    // ---- Kept in the options file (the initialisers are its defaults) -------------------
    int16_t ListTop = 1200, ListLeft = 1200, ListWidth = 10500, ListHeight = 6000;  // twips
    int16_t ListHeightUnit = listunit::MetresAGL;
    int16_t ListInvert = 0;
    int16_t ListTab = 0;
    std::string ListTempUnit = "(C)";  // "(C)" or "(F)"
    int16_t WindFormat = windformat::VectorKts;
    int16_t IntervalTabMode = 0, IntervalTabStep = 50;
    int16_t CapeTabMode = 0, CapeTabStep = 50;
    int16_t StandardLevelsOnly = 0;
    std::string StormWindUnit = "kts";  // "kts" or "m/s"
    int16_t StormInvert = 0;

    // ---- Not kept ------------------------------------------------------------------------
    int16_t IntervalMode = 0, IntervalStep = 50;
    int16_t SavedIntervalMode = 0, SavedIntervalStep = 50;
    int16_t IntervalRebuild = -1, CapeRebuild = -1;
    int16_t IntervalForCape = 0;
    int16_t IndicesPending = 0;
    int16_t ListBusy = -1;      // the window is being set up: its events return at once
    int16_t ListMayClose = -1;  // 0 while an interval or CAPE table is computed
    int16_t ListLevelCount = 0;
    long IntervalLevelCount = 0;
    std::string PressureFormat = "0";  // "0", "0.0", "0.00" or "0.000"
    // The surface pressure, then the 21 standard pressures (1..22).
    vb::Array<float> StandardLevels{1, 22};

    // ---- Shared with the listing printers ---------------------------------------------
    long LevelNum = 0;        // rows of the listing a printer prints
    int16_t AllListings = 0;  // -1 while all listings are printed or filed
};
inline ListVeltState List;

// The 21 fixed standard pressures that follow the surface pressure in StandardLevels.
inline constexpr float kStandardPressures[21] = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100,
                                                 70,   50,  30,  20,  10,  7,   5,   3,   2,   1};

// StandardLevels from the surface pressure PRS(1) (0 without pressure levels).
void BuildStandardLevels();
// True when the pressure equals one of StandardLevels exactly, as 32-bit values.
bool IsStandardLevel(float P);

// The Format mask for pressures from the decimals the sounding's pressures are written with:
// "0" for whole millibars, "0.0", "0.00", or "0.000" for three or more decimals.
std::string PressureFormatOf();

}  // namespace velt

namespace velt {

// The height of merged level i in the unit of ListHeightUnit, with the unit's label
// ("(m-AGL)", "(m-MSL)", "(ft-AGL)", "(ft-MSL)", "(mi-AGL)", "(mi-MSL)").
struct ListedHeight {
    double value = 0;
    std::string label;
};
ListedHeight ConvertListHeight(long i);
// The label alone, and the Format mask of the unit ("####0", "##0.00" for miles).
std::string ListHeightLabel(int16_t unit);
std::string ListHeightMask(int16_t unit);

}  // namespace velt
