#pragma once
// The section dataset in memory: the open .crx file's soundings side by side, as the section
// window, the gridding and the drawing read them. Per-sounding arrays run 0..iSetX and
// per-level arrays (sounding, level) from 0 in both dimensions; slot 0 takes the segments that
// are read but not kept (those before the hours window of a time section), level 0 stays
// empty. Categories are kept as codes 180, 280, ... (SectionCategories.h), the flags of a
// level as 0 or 180.
//
// Names kept elsewhere: the file is Words.DataSet_s in Paths.DriveX, the sounding count
// Section.iSetX, the kind Section.Method, the time-axis order Section.Direction_s, the
// description Section.Description_s, DTGfound and DTGfromInfo in Section, the real-time mode
// Modes.RealTimeMode.

#include <cstdint>
#include <string>

#include "core/ItemFile.h"
#include "core/VbArray.h"
#include "core/VbDate.h"

namespace velt {

struct SectionDatasetState {
    // The header.
    std::string XProgram;        // H1 item 1, the program that wrote the file
    std::string XVersion;        // H1 item 3, the version stamp (compared as text)
    std::string XKind;           // H3 item 1: "SM", or "RT" for a real-time section
    std::string SectionDataDir;  // H2 item 2: folder of the source soundings
    std::string FilesIncluded;   // H3 item 4: "Files included = 0012"
    int16_t CoordWaiver = 0;     // H3 item 5
    std::string TimeMode;        // H3 item 6: "Second", "Minutes", "Hours", ...

    // Segments of the file that the second pass reads (the count found by the first pass),
    // and the level capacities of the arrays.
    long SegmentsX = 0;
    int16_t MaxPTLvlX = 0, MaxWindLvlX = 0;
    int32_t MaxAllLvlX = 0;
    long MaxCapeRowsX = 0, MaxShearRowsX = 0;

    // The hours window of a time section: when LastHours is above 0 only the profiles of the
    // last LastHours hours are kept. WinFirstX..WinLastX are file positions, WinCountX the
    // profiles kept (0: no window).
    int16_t LastHours = 0;
    int16_t WinFirstX = 0, WinLastX = 0, WinCountX = 0;
    vb::Date FirstDTGX = 0, LastDTGX = 0, WinStartX = 0;
    // Keep soundings that have neither pressure nor wind levels (the properties view).
    int16_t KeepEmptyX = 0;

    // Where the profiles' date-times stand: "info", "name" or empty; A4 of the last segment.
    std::string DTGsource;
    int16_t NameDTG = 0;
    std::string InfoPrefix;  // the text before "Date/" in the first information line

    // Section-wide values found while reading.
    int16_t SNRFlag = 0;      // the winds carry a quality value (sounding 1's flag)
    std::string SNRName;      // its name (B14)
    int16_t INVFlag = 0, FRNTFlag = 0, FOGFlag = 0;
    float MaxSPDx = 0;        // knots
    int16_t WindWOnly = 0;    // sounding 1 is a vertical-wind-only profile
    int16_t MeanSfcPrsX = 0;  // mb
    float MaxSfcPrs = 1050;   // mb, largest surface pressure of a time section
    int16_t MaxSfcPrsX = 1050;
    float TimeLatX = 0, TimeLonX = 0;  // the place of a time section (unsigned degrees)

    // The user columns and user indices of the section (record C of the segments read; the
    // same in every segment this program writes), columns 1..3 and indices 1..6.
    vb::Array<std::string> ExtraName{1, 3}, ExtraSet{1, 3}, ExtraUnit{1, 3};
    vb::Array<std::string> UserIdxName{1, 6}, UserIdxUnit{1, 6};

    // Per sounding.
    vb::Array<std::string> SourceFormX, SourceFileX, InfoX;  // A1, A2, A3
    vb::Array<int16_t> PTLvlX, WindLvlX;                      // A5, A6
    vb::Array<int32_t> AllLvlX;                               // A7
    vb::Array<int16_t> ElevXM;                                // A8 rounded, m
    // The sounding's position along the section axis: nautical miles from sounding 1 in a
    // distance section, minutes after profile 1 or the typed hour value in a time section
    // (the renderer calls it DistX; its drawing x in twips is its own).
    vb::Array<float> PosX;
    vb::Array<float> LatX, LonX;         // unsigned degrees
    vb::Array<float> StnLatX, StnLonX;   // signed: south and east negative
    vb::Array<std::string> LatHemX, LonHemX, OzoneUnitX;
    vb::Array<int16_t> OzoneFlagX, LiquidWaterFlagX, VaporDensityFlagX, OmegaFlagX, WindWFlagX, SNRFlagX,
        BackscatterFlagX;
    vb::Array<std::string> PrecipCodeX, FogCodeX;
    vb::Array<int16_t> TropoPrsX, CCLprsX, LFCprsX, LCLprsX, ConvFlagX, MixPrsX;

    // Per sounding and pressure-temperature level.
    vb::Array2<float> PRSx, TMPx, DPTx, RHx, RHix, MIXx, AbsHumX, PTx, EPTx;
    vb::Array2<double> EPTiceX;
    vb::Array2<float> dEPTx, WETx, VIRTx, VPTx, DVALx;
    vb::Array2<int16_t> CLDSx;
    vb::Array2<float> PWx, LWCx, DENx, REFNx;
    vb::Array2<int16_t> REFKx;
    vb::Array2<float> OZONEx, LIQWx, VDENx, OMEGAx, PVUx, RICHx;
    vb::Array2<int16_t> HiCATx, ICEx, CBIx, LIGHTx, TRAILx, DUCTx;

    // Per sounding and wind level (HGTxOrig keeps the heights as read; the gridding may change
    // HGTx).
    vb::Array2<double> HGTx, HGTxOrig;
    vb::Array2<float> DIRx, SPDx, VVELx, SNRx, BackscatterX;

    // Per sounding and merged analysis level (HTx in feet).
    vb::Array2<double> HTx;
    vb::Array2<int16_t> CATx, WAVEx, LLWSx;

    // Per sounding and row: standard-level heights 1..12 (feet), the per-millibar rows with
    // their count in row 0, the shear steps with their count in row 0, the user columns, and
    // the meteogram slots with their count in row 0 (slot 66 the first level's pressure).
    vb::Array2<double> StdHgtX;
    vb::Array2<float> CAPEx;
    vb::Array2<int16_t> INVx, FRNTx, FOGx;
    vb::Array2<float> ShearHgtX, ShearX;
    vb::Array2<double> ExtraX1, ExtraX2, ExtraX3;
    vb::Array2<float> MeteoX;

    // The winds as read, kept when they carry a quality value, so that winds the quality
    // threshold removes come back when the section is drawn again.
    int16_t snrWindLvl = 0;
    vb::Array2<double> HGTxAll;
    vb::Array2<int16_t> DIRxAll;
    vb::Array2<float> SPDxAll, VVELxAll;
};
inline SectionDatasetState XData;

// The order in which the drawing visits the soundings (SectionOrder): 1..iSetX, or for a time
// section in "REVERSE" order iSetX down to 1. The drawing owns these; the reader sets them.
struct SectionLoopOrder {
    int16_t FirstX = 0, LastX = 0, StepX = 1;
};
inline SectionLoopOrder XOrder;

void SectionOrder();

// The listing line of section sounding i (1..iSetX): its file name and its information line,
// as the dataset editor lists the soundings.
std::string SoundingListLine(long i);

// The open dataset DriveX + DataSet_s, read as the dataset is read: a blank line is one item.
vb::ItemReader DatasetReader();
// The bytes of a dataset with every line of nothing but blanks made one empty item (a lone
// comma), so that a line lost or inserted by hand shifts the items and the damage shows.
std::string BlankLinesAsItems(std::string bytes);

// Every array above sized for soundings 0..iSetX and the capacities of the first pass.
void SizeSectionArrays();
// The wind copies and user columns dropped (the arrays of a section that is being replaced).
void EraseSectionExtras();

// Minutes in one step of a dataset's time word: 60 for "Hours", 1440 for "Days"; 1 for
// "Minutes" and for the words the drawing cannot turn into hours, whose positions stay in
// minutes. A time section's positions found from date-times are kept in this unit.
double MinutesPerTimeUnit(const std::string& word);

// CrossSection.LoadDataSet: the segments of DriveX + DataSet_s read into the arrays, sized
// beforehand, with the axis positions, the time checks and the section-wide values. Raises
// the reader's errors (a damaged file); leaves StatusMSG "error" when a real-time file mask
// cannot be built, ErrorMSG "cancel section" when the user abandoned the section, and after a
// time-sequence failure iSetX 0 and an empty DataSet_s.
void CrossSection_LoadDataSet();

}  // namespace velt
