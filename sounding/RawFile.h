#pragma once
// The RAW file: the program's own text file of one sounding, the current sounding written out
// whole (station header, modes, levels, cloud layers, mountain block, optional and user
// columns). The layout grew over the program's versions; the tag on line 1 ("VELT" and the
// version code) tells the reader which later fields exist, and the reader accepts every older
// layout. The writer always writes the newest one.
//
// The helpers below the two procedures read and write the parts of the layout that the quick
// snapshot files and the mountain reader share.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ItemFile.h"
#include "sounding/CurrentSounding.h"

namespace velt {

// Older programs could read at most 48 levels of each set.
inline constexpr int16_t kDosLevelLimit = 48;
inline constexpr std::string_view kRetrieveFileName = "retrieve.dat";
// Written into the user folder just before an unexpected error resets the sounding.
inline constexpr std::string_view kRecoveryFileName = "recover.raw";

struct RawSaveState {
    // "DOS" before a SaveRAW limits that one save to kDosLevelLimit levels of each set; every
    // SaveRAW sets it back to "Windows".
    std::string SaveFormat = "Windows";
};
inline RawSaveState RawSave;

// Reads the file DriveFileName into the current sounding. Any option but "NO" resets the
// sounding first and reports progress after the station line. Leaves DataForm_s "RAW",
// LoadResult "" (or "ERROR" after a format problem, reported as 1209) and a copy of the file
// as retrieve.dat in the user folder.
void LoadRAW(const std::string& option);

// Writes the current sounding in the newest layout. The five flags (ozone, liquid water,
// vapour density, omega, vertical wind; -1 set) choose the optional blocks. An empty path is
// VELTNAME in the data folder DriveD. A failure shows "Data save problem", leaves any
// previous file as it was and answers false.
bool SaveRAW(const std::string& path, int16_t ozone, int16_t liquidWater, int16_t vaporDensity, int16_t omega,
             int16_t verticalWind);

// Writes the current sounding in the older 5x-series layout to DriveD + VELTNAME: the program's
// title ("VELT 6.9", its blank tells the reader the layout) in place of the tag, no launch
// height, no column flags and storm fields (line 3 ends 0,"",""), no metadata line, no optional
// or user columns, heights as held and cloud bases and tops in feet as held. A failure raises
// the run-time error and leaves any previous file as it was.
void SaveRAW5x();

// The current sounding as it is, with its own column flags, to recover.raw in the user folder;
// nothing is written while the sounding holds no level or the user folder is not known. Never
// fails and never asks: the error reporter calls it just before it resets the sounding.
void SaveRecoveryRAW();

// ---- Parts of the layout shared with the snapshot and mountain readers ----------------------

// Lines 1 to 4 of a RAW file as its tag lays them out.
struct RawHeader {
    std::string Tag;
    std::string Info;
    int16_t PresCount = 0, WindCount = 0;
    float Latitude = 0, Longitude = 0;
    std::string LatHem, LonHem;
    int16_t Elevation = 0;     // whole metres, -999 missing
    int16_t LaunchHeight = 0;  // 0 in layouts without it
    std::string CloudMode, PrecipMode;
    int16_t CloudCount = 0;
    int16_t MountainCount = 0;
    // Ozone, liquid water, vapour density, omega, vertical wind: -1 set; a flag the layout
    // lacks is 0.
    std::array<int16_t, 5> ColumnFlags{};
    bool HasStorm = false;
    std::string StormMode, StormMotion;
    int UserColumns = 0;  // user columns the layout carries: 0, 2 or 3
    std::array<std::string, 3> ExtraName, ExtraSet, ExtraUnit;
    bool HasOzoneUnit = false;
    std::string OzoneUnitName;

    bool verticalWind() const { return ColumnFlags[4] != 0; }
};

// The station elevation as the files hold it: whole metres (halves to even), -999 when missing.
inline constexpr int16_t kMissingElevation = -999;
int16_t ElevationItem();

// A level or layer count; a negative count is a damaged file (error 9).
int16_t ReadLevelCount(vb::ItemReader& in);
// Lines 1 and 2 (tag, information line, counts; position and elevation).
void ReadRawStation(vb::ItemReader& in, RawHeader& h);
// Lines 3 and 4 (modes, counts, column flags, storm motion; user-column texts).
void ReadRawModes(vb::ItemReader& in, RawHeader& h);
// Passes over the pressure, wind and cloud lines that lie between line 4 and the mountain lines.
void SkipRawLevels(vb::ItemReader& in, const RawHeader& h);

// OZONE, LIQW, VDEN and OMEGA, in the order of their column flags.
std::array<vb::Array<float>*, 4> OptionalColumns();

// Cloud lines: type, base, amount, top, with the heights in hundreds of feet (held in feet).
// The RAW file has whole hundreds; a snapshot keeps the exact value ("12.5"); the 5x-series
// files hold feet (inHundreds false).
void ReadCloudLines(vb::ItemReader& in, long count, bool wholeHundreds, bool inHundreds = true);
void WriteCloudLines(vb::ItemWriter& out, bool wholeHundreds);

// The mountain lines M1 (and M2 for a count of 2). Absent values stay 0.
MountainData ReadMountainLines(vb::ItemReader& in, int16_t count);
void WriteMountainLines(vb::ItemWriter& out, int16_t count, const MountainData& m);

// User columns 1..3 whose name is set: a block of values, one per line, `presCount` long for
// the level set "P" and `windCount` long otherwise.
void WriteUserBlocks(vb::ItemWriter& out, long presCount, long windCount);

// The column's values read from a block written for `fileCount` levels, without the levels
// whose position (1-based) is listed in `dropped`.
vb::Array<float> ReadColumnBlock(vb::ItemReader& in, long fileCount, const std::vector<long>& dropped = {});

// Texts of the user-column level set "P": one value per pressure level.
bool PressureLevelSet(const std::string& set);

}  // namespace velt
