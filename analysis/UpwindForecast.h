#pragma once
// The multi-station forecast: the nearby and upwind soundings of the open multi-sounding file,
// the main and upwind soundings sampled onto a grid of levels 1000 ft apart, and the forecast
// sounding advected from them. A sounding is known by the first 13 characters of its line in
// the file listing. The work files live in DriveUser + "ForecastHodoFilesVELT/":
// MainListing.txt (written when the file is listed), InRangE.txt (the nearby soundings) and the
// printable InRangX.txt.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

inline constexpr long kUpwindTopLevel = 150;     // grid levels 0..150
inline constexpr double kGridStepM = 304.8;      // 1000 ft
inline constexpr float kUpwindNone = 999;        // grid marker: no value
inline constexpr double kForecastKmPerNm = 1.853;  // the forecast's own nautical mile
inline constexpr long kIdentifierLength = 13;
inline constexpr const char* kInRangeFile = "InRangE.txt";
inline constexpr const char* kInRangeTableFile = "InRangX.txt";
inline constexpr const char* kForecastModeFile = "ForecastMode";
inline constexpr const char* kUpwindErrorTitle = "VELT Error #14487";
inline constexpr const char* kUpwindErrorText = "Multi-Forecast mode ... contact NIV for assistance.";

// The search's results, read by the advection, the limits strip and the map.
struct UpwindSearchState {
    long NearbyCount = 0;
    int16_t NumLayers = 0;
    long MaxLayerUpwind = 0;  // not reset between searches of one window
    std::string MainListLine;
    // 1 the main sounding, 2..NearbyCount+1 the nearby soundings in file order; west positive.
    vb::Array<std::string> NearbyStn;
    vb::Array<float> NearbyLat, NearbyLon;
    vb::Array<int16_t> NearbyBrg, NearbyRng;
    vb::Array<std::string> NearbyTable;
    vb::Array2<int16_t> LayerWind;  // (L, 1) direction, (L, 2) speed in knots
    // LayerUpwind[L]: the identifiers of layer L's upwind soundings (the count is the size).
    // Each layer's list grows as soundings are chosen: a dense file with a wide range puts more
    // than a hundred soundings into one layer.
    std::vector<std::vector<std::string>> LayerUpwind;
    long NumUpwind = 0;
    vb::Array<std::string> UpwindStn;  // 1..NumUpwind, in the order first chosen
    std::vector<std::vector<std::string>> LayerUpwindSaved;
    vb::Array<std::string> UpwindStnSaved;
    long NumUpwindSaved = 0;
    vb::Array<int16_t> LayerNoData;  // 0..NumLayers
    int SearchProgress = 0;
    // The upwind grids: sounding 0 the main one, k >= 1 UpwindStn(k); levels 0..150.
    vb::Array2<float> UpPRS, UpTMP, UpDPT, UpU, UpV;
    vb::Array<std::string> UpName;
    vb::Array<float> UpRange;
};
inline UpwindSearchState Upwind;

// The progress panel's percentage; empty where nothing shows it.
using UpwindProgress = std::function<void(int percent)>;

// DriveUser + "ForecastHodoFilesVELT/".
std::string ForecastWorkFolder();
// The identifier of a main sounding: the first 13 characters of its information line, a ship
// ("SHIP" and its call sign) as "00000" and the 8 characters after "SHIP".
std::string MainIdentifier(const std::string& info);
// Layer L's upwind count.
long LayerUpwindCount(long L);

// The nearby soundings of MainListing.txt within ForecastRangeKm of the current sounding, the
// layer winds, the upwind choice, the marked and sorted table and the upwind load. False when
// MainListing.txt is missing (reported as error 53); the search then ends without upwind
// soundings. A search without upwind soundings beeps.
bool SearchNearby(const UpwindProgress& progress = {});
void ComputeLayerWinds(const UpwindProgress& progress = {});
void ChooseUpwind(const UpwindProgress& progress = {});
// InRangX.txt with its upwind marks, sorted by identifier (more than one nearby sounding).
void MarkUpwindTable();
// The search's choice kept for the map's Restore.
void SaveUpwindChoice();

// The main and upwind soundings sampled onto the grid; the main sounding current again after.
void LoadUpwind(const UpwindProgress& progress = {});
// The current sounding replaced by the forecast for ForecastHour advected from the grids.
void AdvectUpwind();

}  // namespace velt
