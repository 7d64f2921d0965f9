#pragma once
// The state of the netCDF read (netCDFformat): the counts and kind flags the header parse
// finds, the variables and units the matcher finds, what the unpacking of one variable works
// on, and the calls the read makes into the grid map and the calling window. Everything lives
// for the whole run of the program; each read overwrites what it parses. Flags hold -1/0.
//
// The program never decodes netCDF or HDF5 itself: the dump utilities of the netCDF and HDF5
// distributions (ncdump, h5dump) write the file as text into the user folder, and that text is
// parsed here. Their output is outside input like the file itself.

#include <cstdint>
#include <functional>
#include <string>

#include "core/Hooks.h"
#include "core/VbArray.h"
#include "core/VbDate.h"
#include "sounding/FloodBars.h"

namespace velt {

// The work files of the user folder.
inline constexpr const char* kMainDumpFile = "CDF_Shell_Main.txt";
inline constexpr const char* kDecodedFile = "DecodedBINARYfile.txt";
// The utilities, as they are found on the program search path.
inline constexpr const char* kNcdump = "ncdump";
inline constexpr const char* kH5dump = "h5dump";

// What the matcher found: names, units and packing of each quantity.
struct NetCdfVariables {
    std::string SfcTempUnit;   // "K" or "C" of t2m
    std::string SfcMoistForm;  // "mr" when q2m is a mixing ratio in kg
    std::string SfcWindUnit;   // "m/s" when u10/v10 are usable
    std::string Speed10Unit;   // "m/s" when ws10/wd10 are usable
    int16_t SlpInMb = 0;       // -1 when pslv is in mb
    std::string PresAttr;      // attribute prefix of the pressure variable ("pres:")
    std::string UWindVar, UWindUnit;
    double UScale = 1, UOffset = 0;
    std::string VWindVar, VWindUnit;
    double VScale = 1, VOffset = 0;
    std::string SpeedVar, SpeedUnit;
    std::string DirVar;
    std::string TempVar, TempUnit;
    double TempScale = 1, TempOffset = 0;
    float TempMissing = 0;
    std::string MoistKind;     // "td", "rh", "q", "Specific_humidity" or "Vp"
    std::string DewPointVar;   // "td", "dp" or "dewPoint"
    std::string MoistForm;     // "mr", "sh" or "Vp"
    std::string MoistUnit;
    double MoistScale = 1, MoistOffset = 0;
    float MoistMissing = 0;
    std::string HeightVar, HeightUnit, HeightRef;  // unit "m" or "km", reference "AGL" or "MSL"
    vb::Date ValidTimeBase = 0;
    // The terrain variable's units as the matcher judged them (metres or feet); both 0 when
    // they are unknown. Every pick on the map tests these, never an elevation an earlier pick
    // left in the sounding.
    int16_t TerrainMetres = 0, TerrainFeet = 0;
};

struct NetCdfModule {
    std::string CDFWindow;     // the calling window: "Sounding", or "Fusion" for the Custom View
    // -999 while the header parse runs; the record count of a station set; 0: read given up.
    int16_t CDFRecNum = 0;
    int16_t CDFLevels = 0;
    int16_t CDFLats = 0, CDFLons = 0;
    int16_t CDFTimes = 0;  // times of the file; while a grid point is unpacked, the chosen time
    int16_t ManLevels = 0, SigTLevels = 0, SigWLevels = 0;
    int16_t SeriesTempLvls = 0, SeriesWindLvls = 0;
    float FirstLat = 0, FirstLon = 0;
    int16_t SingleFlag = 0, SeriesFlag = 0, DateAttrFlag = 0, SatelliteFlag = 0, VeltSeriesFlag = 0, RecNumFlag = 0;
    // The user's "skip this message for this data file" answers.
    int16_t SkipHgtMsg = 0, SkipElevMsg = 0, SkipDewMsg = 0;
    int16_t HgtComputed = 0;  // -1: heights are to be computed hydrostatically
    // The variable being unpacked: decimals, level argument, grid point (column, row).
    int16_t UnpackDecimals = 0, UnpackLevel = 0, PickLon = 0, PickLat = 0;
    std::string ShellOutName, ShellOutPath;  // the per-variable dump file
    long CDFValueCount = 0;  // values the last column read stored
    // The title of a failed per-variable read: the command of the dump run that made the file.
    std::string DumpTitle;
    std::string NcdumpPath;  // where the header dump found ncdump

    // The progress bar of the unpacking: the main window's or, for the Custom View (CDFWindow
    // "Fusion"), the Custom View's on the sounding road; the grid map's on the map road.
    FloodBar* Panel = nullptr;

    // Time of each level of a single profile (seconds after the first level: mode 2).
    vb::Array<double> LvlTime;
    int16_t LvlTimeMode = 0;

    NetCdfVariables Vars;
};
inline NetCdfModule NetCdf;

// Where the read goes on in the grid map, which owns these calls. Installed by app/.
struct GridMapCalls {
    // The grid map shown modally for a grid or station file (MSG "CDF", MapCaller set); the
    // user picks a point and a time there.
    Hook<void()> ShowGridMap{"GridMapCalls.ShowGridMap"};
    // WorldMap.Generator: builds the sounding from the unpacked profile, writes it as VELT/CSV
    // text into the user folder and loads it.
    Hook<void()> Generator{"GridMapCalls.Generator"};
};
inline GridMapCalls GridMapHooks;

// What the windows of the read offer while they exist; empty: no such window in this run.
struct NetCdfWindowLinks {
    // Repaints the grid map window before a per-variable read of a grid.
    std::function<void()> RepaintMap;
};
inline NetCdfWindowLinks NetCdfWindows;

}  // namespace velt
