#pragma once
// The options of the main window's special displays, VELT<cfg>.SOU in the configuration
// folder: the Layer Analyzer's unit words, the level filter's two "do not ask again" choices,
// the Winter display's thermogram height, the vanishing planes of the two sequencers, and the
// weights, units and dialog places of the Fire/Air-Quality and Tropical displays.
//
// The sequencer pairs keep their file names but mean the size of the vanishing plane (the
// farthest profile, percent of full size, 1..99) and its height above the bottom of the
// sequence box (drawing units); both defaults (10, 1500) fit either reading.
//
// The row tables stay unallocated until GetSounding has run: SaveSounding writes nothing
// before that, so an early save can never put defaults over the user's file.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct DisplayOptionsFile {
    // Layer Analyzer unit words; the first of each pair is the default.
    std::string LayerHeightRef = "AGL:";     // "AGL:" / "MSL:"
    std::string LayerHeightUnit = " ft";     // " ft" / " m "
    std::string LayerSpeedUnit = "kts";      // shear: "kts" / "m/s"
    std::string LayerSpeedUnit2 = "kts";     // mean wind: "kts" / "m/s"
    std::string LayerLapseUnit = "C/km";     // "C/km" / "F/kft"
    std::string LayerCapeMode = "CAPE total";  // "CAPE total" / "CAPE+ only" / "       CIN"
    std::string LayerTempUnit = "C";         // mean dew point
    std::string LayerTempUnit2 = "C";        // mean temperature
    std::string LayerPwUnit = "cm";          // precipitable water: "cm" / "in"
    // The level filter's notice and summary are not shown again: -1 once the user ticked their
    // check boxes (#TRUE#/#FALSE# in the file, the notice first).
    int16_t FilterNoticeOff = 0;
    int16_t FilterResultOff = 0;
    int16_t ThermogramKm = 4;    // 1..9
    int16_t SeqBoxX = 10, SeqBoxRise = 1500;          // sounding sequencer
    int16_t HodoSeqBoxX = 10, HodoSeqBoxRise = 1500;  // hodograph sequencer
    // Fire/Air-Quality display, rows 0..9.
    vb::Array<int16_t> FireWt, DispersionWt, OzoneWt, FogWt, TropicHeatWt, WindWt;
    int16_t FireAQTop = 1000, FireAQLeft = 2000;
    std::string FireAQUnit = "C";
    std::string WindDirRange = "0+360";
    // Tropical display, rows 0..5; the two reserved columns are kept as read.
    vb::Array<int16_t> TropicTornadoWt, TropicSpoutWt, TropicFloodWt, TropicReserved1, TropicReserved2;
    int16_t TropicTop = 1000, TropicLeft = 2000;
    std::string TropicUnit = "C";
};
inline DisplayOptionsFile DisplayOpts;

inline constexpr long kFireRows = 9;     // rows 0..9
inline constexpr long kTropicRows = 5;   // rows 0..5

// Reads the file. MSG "AQdefaults" resets the Fire/Air-Quality part (and the sequencer boxes)
// instead, "TropicalDefaults" the Tropical part; both empty MSG and write the file. A missing
// or damaged file is replaced by the defaults; a file without its Tropical part keeps the rest
// and gains the default Tropical part.
void GetSounding();
// Writes the file; nothing while the configuration folder may not be written or before the
// tables were read. A failed write leaves the old file whole and ends quietly.
void SaveSounding();

}  // namespace velt
