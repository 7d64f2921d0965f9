#pragma once
// The one sounding in memory. Every reader fills these fields directly, the analysis engine
// reads them and adds its computed arrays, every writer and display reads them. Level arrays
// run from 0 to their count: level n lives at index n, element 0 is not used.
//
// Units in memory: hPa, degrees Celsius, knots, wind-level heights in metres above ground,
// cloud heights in feet. Missing values: -999 in any array; 999.9 for a dew point; a missing
// station elevation is ElevM = 0 with ElevUnknown = 1 (written to files as -999).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

// The conversions every sounding file uses.
inline constexpr double kFeetToMetres = 0.3048;
inline constexpr double kNauticalMilesToKm = 1.852;
inline constexpr double kKnotsToMetresPerSecond = 0.514444;

inline constexpr float kMissing = -999.0f;
inline constexpr float kMissingDewPoint = 999.9f;

// Mountain description of the mountain-wave analysis.
struct MountainData {
    int16_t Height1 = 0;     // feet
    float HalfWidth1 = 0;    // nautical miles
    int16_t Axis1 = 0;       // degrees
    float Distance = 0;      // nautical miles between the two mountains; > 0 only with a second
    int16_t Height2 = 0;
    float HalfWidth2 = 0;
    int16_t Axis2 = 0;
    bool operator==(const MountainData&) const = default;
};

struct CurrentSounding {
    // Level counts.
    int16_t PresLvl = 0;   // pressure (temperature) levels
    int16_t WindLvl = 0;   // wind levels
    int16_t PresLvlX = 0;  // auxiliary count of the analysis engine; loaders set 0
    int16_t LvlCount3 = 0; // levels with a height but no pressure (CSV files); their data sit at 1..LvlCount3

    // Pressure levels, 1..PresLvl.
    vb::Array<float> PRS;  // hPa
    vb::Array<float> TMP;  // deg C
    vb::Array<float> DPT;  // deg C, 999.9 missing
    vb::Array<float> OZONE, LIQW, VDEN, OMEGA;  // optional columns
    int16_t OzoneFlag = 0, LiquidWaterFlag = 0, VaporDensityFlag = 0, OmegaFlag = 0;
    vb::Array<float> CLOUDFRAC;
    int16_t CloudFracFlag = 0;
    std::string OzoneUnitName;  // unit of the ozone column as its source names it
    std::string OzoneName;      // name of the ozone column ("Ozone" once merged), for the listings

    // Wind levels, 1..WindLvl.
    vb::Array<double> HGT;   // metres above ground
    vb::Array<int16_t> DIR;  // degrees; 0 read from a RAW file is held as 360
    vb::Array<float> SPD;    // knots
    vb::Array<float> VVEL;   // optional vertical wind
    int16_t WindWFlag = 0;
    int16_t DecimalSpeedFlag = 0;  // -1: the source's wind speeds carry tenths (listed with one decimal)
    vb::Array<float> BACKSCAT, SNR;  // optional lidar columns
    int16_t BackscatterFlag = 0, SNRFlag = 0;
    // Lidar wind profiles as read, 1..LidarLvl, with the quality value of each level; the
    // analysis keeps the levels whose quality passes the threshold as the wind levels.
    int16_t LidarLvl = 0;
    vb::Array<double> LidarHGT;
    vb::Array<int16_t> LidarDIR;
    vb::Array<float> LidarSPD, LidarVVEL, LidarSNR;
    int16_t SNRData = 0;   // -1 when the lidar levels carry a quality value
    std::string SNRWord;   // "SNR": larger is better; any other word: smaller is better

    // Winds reported by pressure, 1..PresLvlX, kept by the coded-message and table readers
    // until the analysis turns them into wind levels; WindLvlBase is the number of wind levels
    // the reader delivered by height.
    vb::Array<float> PWindPRS, PWindDIR, PWindSPD;  // mb, degrees, knots
    int16_t WindLvlBase = 0;
    // Each wind given by pressure as the analysis placed it among the wind levels, so that every
    // later analysis places it again at its pressure's height (a level added below it moves it).
    struct PressureWindPlace {
        int16_t step = 0;        // the analysis step that places it
        float prs = 0;           // hPa
        float givenDir = 0;      // the reader's direction and speed
        float givenSpd = 0;
        double opened = 0;       // HGT where its first placement put it, m above ground
        double hgt = 0;          // HGT where the last analysis put it
        int16_t dir = 0;         // its wind level's direction and speed
        float spd = 0;
    };
    std::vector<PressureWindPlace> PressureWindPlaces;
    // 1 once the coded-message merge has built wind levels by height (their duplicates are
    // then removed with the pressure duplicates).
    int16_t CodedWindHeights = 0;
    // 1 when the loaded coded message reported its winds in metres per second (held in knots);
    // the CSV writer then writes m/s again.
    int16_t WindUnitMS = 0;
    int16_t Europe = 0;  // 1 when the coded-message merge appended wind levels out of height order

    // Height of each merged level in whole feet above mean sea level, filled by the analysis
    // engine; before an analysis the coded-message merge uses it per wind level. A reset leaves
    // the single element 0.
    vb::Array<double> HT{0L};

    // User data columns 1..3: a column exists when its name is not empty. Set "P" means one
    // value per pressure level, any other text one per wind level.
    vb::Array<std::string> ExtraName{1, 3}, ExtraUnit{1, 3}, ExtraSet{1, 3}, ExtraFormat{1, 3};
    vb::Array<vb::Array<float>> ExtraData{1, 3};

    // Named scalar values 1..6; a slot is used when its name is not empty.
    vb::Array<std::string> ScalarName{1, 6}, ScalarUnit{1, 6};
    vb::Array<float> Scalar{1, 6};

    // Cloud layers and precipitation.
    std::string CloudMode = "AUTO";  // "AUTO" or "MANUAL"
    int16_t CloudCount = 0;
    vb::Array<std::string> CloudType;    // "CB", "NS", ...
    vb::Array<std::string> CloudAmount;  // "FEW", "SCT", "BKN", "OVC"
    vb::Array<int32_t> CloudBase, CloudTop;  // feet
    std::string PrecipMode = "AUTO";     // "AUTO", "YES", "NO"
    std::string PrecipResult = "NO";     // outcome of the precipitation decision

    // Storm motion.
    std::string StormMode = "AUTO";  // "AUTO" or "MANUAL"
    std::string StormMotion;         // manual motion as "direction/speed"

    // Mountain block: MtnFlag(1) mountains described (0, 1, 2); MtnFlag(2) 1 once mountain
    // values were loaded for this sounding.
    vb::Array<int16_t> MtnFlag{1, 2};
    MountainData MtnData;
    int16_t LocalMountainFlag = 0;

    // Station and identification.
    std::string VELTNAME;  // file name of the sounding, no folder
    std::string VELTINFO;  // information line
    std::string WMO_s;     // station number as text; "00000" for none
    std::string StationID;
    // The station of a forecast sounding file followed by "," and three blanks; the information
    // line of each forecast time of that file begins with it.
    std::string FcstStation_s;
    std::string StationPlace;  // place and region joined by " - "
    std::string SoundingDTG, SoundingDTG2;
    // The five-character sonde/system group the coded TEMP encoder writes after 31313; empty
    // when the source gives none.
    std::string SondeGroup_s;
    int16_t SndYear = -1, SndMonth = -1, SndDay = -1, SndHour = -1, SndMinute = -1;
    // The second of the sounding's time: 0 until a reader sets it (-1 unknown, where the output
    // names take the clock's).
    int16_t SndSecond = 0;
    // Local launch hour 0-23 where the source gives one; -1 none.
    int16_t LaunchHourLocal = -1;
    std::string DataForm_s;  // source format word ("RAW" after a RAW load)
    std::string LoadResult;  // "ERROR" after a failed native load
    int16_t DropsondeFlag = -1;  // 1 drop sonde, -1 not decided
    // -1 for a coded message of a ship, a mobile land station or a drop sonde (the position
    // comes with the message, not from the station list).
    int16_t MovingPlatform = 0;
    int16_t DropMission = 0;     // 1 when the drop message carries its mission group
    int16_t FirstLayerHgtFlag = 0;  // -1: the decoder's heights of the two lowest levels are trusted
    int16_t DTGHour = -1;
    int16_t VSFLoaded = 0;
    int16_t ElevZeroFlag = 0;
    int16_t MapSounding = 0;  // -1 while the sounding comes from the grid-map generator

    // Position: decimal degrees (unsigned, with hemisphere letters) and the packed D.MMSS form
    // of the RAW file (45.0734 is 45 degrees 07 minutes 34 seconds).
    double LatDM = 0, LonDM = 0;
    std::string LatHem, LonHem;
    float Latitude = 0, Longitude = 0;
    std::array<std::string, 3> LatText, LonText;  // [0] degrees, [1] minutes, [2] seconds
    std::string LatDMS, LonDMS;                   // display texts
    std::string LatLonFormat = "dms";

    // Elevation.
    float ElevM = 0;           // metres above mean sea level
    float ElevF = 0;           // feet
    int16_t ElevUnknown = 0;   // 1 when the elevation was missing
    int16_t LaunchHeight = 0;  // metres of the first level above the station (tower, launch)
    int16_t LaunchHeightFlag = 0;
    int16_t ElevatedFlag = 0;  // -1: an elevated sounding (its file gave "ELEVATED" for the elevation)
    // -1 when a decoder took the surface pressure from the second data line: the analysis then
    // puts level 2 at the height of level 1 plus HGT(2) - HGT(1).
    int16_t SurfaceFixFlag = 0;
    // -1 when the profile was measured downward (a dropsonde) and turned into upward order.
    int16_t DescendingFlag = 0;

    // What the CSV reader leaves besides the levels: -1 when the sounding is a profile of user
    // column 1 alone (its wind levels hold only heights), the wind-level count as loaded, and
    // the display format of each user column.
    int16_t ProfileOnly = 0;
    int16_t WindLvlSave = 0;
    vb::Array<std::string> ExtraScale{1, 3};

    // The levels the CSV writer writes: 1 the merged levels of the analysis, 2 the sounding's
    // own levels (only when PresLvl equals WindLvl), 3 a winds-only profile. The raw-data
    // decoders set 2: their levels are the instrument's own.
    int16_t CSVLevelSource = 1;

    // -1 after an HDF5 lidar profile was converted and loaded: its levels are range gates with
    // backscatter columns, no pressure, temperature or wind.
    int16_t HDFProfileFlag = 0;
    // The plot position of each wind level kept for a stare profile; an upper bound of 1
    // means none are kept.
    vb::Array<int32_t> StareLevelPos;
};
inline CurrentSounding Snd;

// Empties the current sounding and the analysis state derived from it. The name of the
// sounding, its information line, its format word, the load result and the ozone unit stay.
// What it empties, WholeSounding (sounding/WholeSounding.h) keeps.
void ClearData();

}  // namespace velt
