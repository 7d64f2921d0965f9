#pragma once
// The cross-section dataset file (.crx): three header records, then one segment per sounding
// in section order. Items are comma separated (texts quoted, yes/no as #TRUE#/#FALSE#, CR LF
// line ends) and are read strictly in order, whatever line they stand on.
//
// The version stamp (item 3 of the first record) is compared as text with four-digit
// thresholds, so "6946/XS01" is above "6946" and both are above "6618". Which fields a file
// holds depends on its stamp (the gates below); every writer here writes them all.
//
// CrxHeader and CrxSegment are the file's records as values; WriteHeader/WriteSegment lay them
// out as the writers of this program do, ReadHeader/ReadSegment read any stamp from "5600" on.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ItemFile.h"
#include "core/RuntimeError.h"

namespace velt {

inline constexpr std::string_view kCrxStamp = "6946";
// The four characters after the slash of the stamp this program writes; readers never look at
// them.
inline constexpr std::string_view kCrxReservedCode = "XS01";
// Item 4 of the first record: a whole number no reader interprets.
inline constexpr std::string_view kCrxReservedItem = "0";
inline constexpr std::string_view kCrxTitleItem = " CROSS-SECTION DATASET FILE";
inline constexpr std::string_view kCrxFilesIncluded = "Files included = ";
inline constexpr std::string_view kDefaultDataSetName = "NewCrossSection.crx";
inline constexpr std::string_view kMeteogramWord = "Meteogram";
inline constexpr int16_t kMeteoCount = 86;        // slots of the meteogram block (slot 66 not stored)
inline constexpr int16_t kMeteoMissing = -32000;  // a meteogram value the analysis has not got
inline constexpr int kSurfacePressureSlot = 66;
// The pressures (mb) of the standard-height records, in file order.
inline constexpr std::array<int16_t, 12> kDatasetPressures = {1000, 925, 850, 700, 600, 500,
                                                              400,  300, 250, 200, 150, 100};

// Stamp gates: the whole field compared as text, character by character.
bool StampFrom(std::string_view stamp, std::string_view threshold);   // stamp >= threshold
bool StampAfter(std::string_view stamp, std::string_view threshold);  // stamp > threshold

struct CrxHeader {
    // H1
    std::string Creator;                     // "VELT 6.9"
    std::string Title{kCrxTitleItem};
    std::string Stamp;                       // "6946/XS01", or "6946" alone
    std::string Reserved{kCrxReservedItem};  // from "6618"
    // H2 (after an empty item)
    std::string Folder;                      // of the source files
    std::string Description;
    // H3
    std::string Kind = "SM";                 // "SM" saved, "RT" live
    std::string Method;                      // "DISTANCE" or "TIME"
    std::string Direction;                   // "FORWARD" or empty
    std::string FilesIncluded;               // "Files included = 0012"
    int16_t CoordWaiver = 0;
    std::string TimeUnits;                   // "Hours", ...
    // The segment count from the last four characters of FilesIncluded.
    long Count() const;
};
// "Files included = " and the count as four digits.
std::string FilesIncludedText(long count);

// One pressure-temperature level: records L1 to L4.
struct CrxLevel {
    float PRS = 0, TMP = 0, DPT = 0, RHpct = 0, RHice = 0, MixRatio = 0, AbsHumidity = 0;
    float Theta = 0, ThetaE = 0, ThetaEice = 0, dThetaE = 0, WetBulbT = 0, VirtTemp = 0, ThetaV = 0;
    float DValue = 0;
    std::string Cloud;
    float Water = 0, LWC = 0, Density = 0, RefracN = 0;
    int16_t RefracK = 0;
    float OZONE = -1, LIQW = -1, VDEN = -1, OMEGA = 0, PVU = 0, RiLvl = 0;
    std::string Turbulence, Icing;
    int16_t CBI = 0, Lightning = 0, Contrail = 0, Duct = 0;
};

// One wind level: record W.
struct CrxWind {
    double HGT = 0;  // whole metres
    int16_t DIR = 0;
    float SPD = 0, VVEL = 0, SNR = 0, Backscatter = 0;
};

// One merged analysis level: record M.
struct CrxMerged {
    int32_t HT = 0;  // feet above mean sea level
    std::string CAT, WAVE, LLWS;
};

// One per-millibar row of the CAPE block.
struct CrxMillibarRow {
    float CAPE = 0;
    int16_t Inversion = 0, Front = 0, Fog = 0;
};

struct CrxShearRow {
    int32_t Height = 0;
    float Shear = 0;
};

struct CrxSegment {
    // Record A
    std::string DataForm, Name, Info;
    bool Composite = false;
    int16_t PresLvl = 0, WindLvl = 0;
    int32_t AllLvl = 0;
    float ElevM = 0;
    double AxisValue = 0;
    // A9 written as a single (the section window's axis positions) rather than as the
    // builder's whole hours.
    bool AxisSingle = false;
    // Record B
    double Lat = 0, Lon = 0;
    std::string LatHem, LonHem, OzoneUnit;
    long MillibarRows = 0;
    bool Ozone = false, LiquidWater = false, VaporDensity = false, Omega = false, VerticalWind = false,
         SNR = false, Backscatter = false;
    std::string SNRName;
    // Record C: user columns 1..3 (index 0 unused) and user indices 1..6
    long ShearRows = 0;
    std::array<std::string, 4> ExtraName, ExtraSet, ExtraUnit;
    std::array<std::string, 7> UserIdxName, UserIdxUnit;
    // Record D
    std::string PrecipCode, FogCode;

    std::vector<CrxLevel> Levels;   // A5 of them
    std::vector<CrxWind> Winds;     // A6
    std::vector<CrxMerged> Merged;  // A7
    // The tail. Standard heights and parcel record only when A7 > 0.
    std::array<int32_t, 12> StandardHeights{};
    int32_t TropoPrs = 0, CCLPrs = 0, LFCPrs = 0, LCLPrs = 0, Convective = 0, MixPrs = 0;
    std::vector<CrxMillibarRow> Millibars;          // B6 rows, 1 mb .. surface
    std::vector<CrxShearRow> Shear;                 // C1 rows
    std::array<std::vector<float>, 4> UserColumns;  // columns 1..3 with a name
    // Slots 1..86; slot 66 is never stored (it is L1.1 of the first level), slot 67 is 0.
    std::string MeteoWord{kMeteogramWord};
    int16_t MeteoCount = kMeteoCount;
    std::array<float, kMeteoCount + 1> Meteo{};
};

// The number of values of user column k (1..3) by its level set.
long UserColumnLength(const CrxSegment& s, int k);

void WriteHeader(vb::ItemWriter& out, const CrxHeader& h);
// The segment in the layout of stamp 6946: every field, a record per line.
void WriteSegment(vb::ItemWriter& out, const CrxSegment& s);

// The meteogram record of a segment does not begin with the word "Meteogram": the counts
// before it do not match what the file holds (type mismatch, 13, for callers that only trap).
class CrxMeteogramMissing : public vb::RuntimeError {
public:
    CrxMeteogramMissing() : vb::RuntimeError(vb::err::TypeMismatch, "meteogram record") {}
};

CrxHeader ReadHeader(vb::ItemReader& in);
// Reads one segment of a file with that stamp; fields the stamp does not have keep their
// defaults. Raises the reader's errors (62 past the end, 13 text where a number belongs,
// CrxMeteogramMissing, 9 for a meteogram of more than 86 slots).
CrxSegment ReadSegment(vb::ItemReader& in, std::string_view stamp);
// Records A to D alone: the counts and names the rest of the segment is laid out by.
CrxSegment ReadSegmentHead(vb::ItemReader& in, std::string_view stamp);

// The same in the steps the section reader checks between: items A1 to A3 (data format,
// file name, information line), the rest of records A to D, and the levels and the tail by
// the counts of the head. Without `meteogramWordChecked` a meteogram record of another word
// is taken as it stands (in MeteoWord).
void ReadSegmentNames(vb::ItemReader& in, CrxSegment& s);
void ReadSegmentRecords(vb::ItemReader& in, std::string_view stamp, CrxSegment& s);
void ReadSegmentBody(vb::ItemReader& in, std::string_view stamp, CrxSegment& s, bool meteogramWordChecked = true);

}  // namespace velt
