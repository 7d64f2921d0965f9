#pragma once
// What the GRIB reader keeps while it walks a file of FM-92 GRIB messages (editions 1 and 2):
// the file's bytes and message table, the section base, the reference and valid times, the
// packing parameters of the current field and the read position of its packed values. One
// instance; a test resets it with one assignment.
//
// Positions are 1-based byte positions in the file, as the section readers count them: octet k
// of the current section is the byte at SecPtr + k, octet k of the message the byte at
// GRIBstart + k - 1. Every read stays inside the file (run-time error 62 past its end).

#include <cstdint>
#include <string>

#include "core/VbArray.h"
#include "core/VbDate.h"

namespace velt::grib {

// Messages a file may hold (the size of GRIBoffset before the scan); one more is error 9.
inline constexpr long kMaxMessages = 20000;

// The smallest messages of each edition: the indicator section and the end section ("7777").
// A length below it cannot be a message; the search moves on to the byte after the tag.
inline constexpr long kMinMessage1 = 12;
inline constexpr long kMinMessage2 = 20;

struct ReaderState {
    std::string GRIBfile_s;    // full path of the file being read
    std::string GRIBstatus_s;  // "" while the decoding goes on, "error" after a refusal
    std::string Bytes;         // the whole file, read by GRIBscan
    int16_t DTGscan = 0;       // -1 during the first (DTG) pass of a scan run

    int32_t GRIBstart = 0;  // position of the "G" of the current message's "GRIB"
    int16_t GRIBedition = 0;
    int32_t GRIBcount = 0;
    vb::Array<int32_t> GRIBoffset;  // 1..GRIBcount: the position of each message
    int32_t SecPtr = 0;             // section base of the current section
    int32_t MessageEnd = 0;         // last position of the current message (0: the file's end)

    int16_t GRIByear = 0, GRIBmonth = 0, GRIBday = 0, GRIBhour = 0, GRIBminute = 0;
    vb::Date RefDTG = 0;    // reference time of the current edition-2 message
    vb::Date ValidDTG = 0;  // valid time of the current field

    // Run flags (-1 true, 0 false) and the grid's size, from the grid description.
    int16_t Gen = 0;         // -1 in a generation run
    int16_t SkipField = 0;   // -1 for a field the reader passes over
    int16_t BitMapDone = 0;  // -1 once the run's bit map has been read
    int32_t gLons = 0, gLats = 0;

    // The grid of the file, from its grid description (edition 2: section 3).
    int16_t GridMapNumber = 0;
    float gLat1 = 0, gLon1 = 0, gLat2 = 0, gLon2 = 0;  // degrees, longitudes within -180..180
    float Dx = 0, Dy = 0;  // degrees for a latitude/longitude grid, metres for a Lambert grid
    int32_t IScan = 0, JScan = 0;  // +1 when the points run in the +i (+j) direction, else -1
    int16_t UVshift = 0;           // -1: vector components relative to the grid
    int16_t Oblate = 0;            // -1: the earth taken as an oblate spheroid
    int32_t EarthRadius = 0;       // metres
    float Latin1 = 0, Latin2 = 0, LoV = 0;
    // The edition-1 product definition of the current message.
    int16_t TableVersion = 0;
    int16_t MapNumber = 0;  // the grid of the run's first message; 0 before it
    int16_t GDSflag = 0;    // -1: the message has a grid description
    int16_t HybridFlag = 0; // -1: the field is on a hybrid level
    bool AGL2m = false;     // a field 2 m above ground was met in this scan run
    int16_t SfcTempSeg = 0; // the message of the last surface temperature
    int16_t GridReady = 0;  // -1 once the grid matrix is set up
    int16_t DTGmatch = 0;   // -1: a generation run reads a field of the first valid time
    int16_t GridDone = 0;      // -1 once the run's grid description has been read
    std::string GridType_s;    // "Plain Grid", "Lambert Conformal", "Quasi-Rectangular", "PolarStereo"
    std::string ScanDir_s;     // "x-axis" when the points of a row follow each other
    int16_t BMSflag = 0;      // -1 when a bit map applies
    float FloodPct = 0;       // the progress percentage last shown
    int16_t NextSection = 0;  // the section after an edition-2 data section; 0 at the message's end

    // The inventory: per message (0..GRIBcount) the parameter, level and valid time of its
    // (last) product; the distinct valid times go into Grids.DTGlist (1..DTGcount).
    int32_t iGRIBseg = 0;
    vb::Array<std::string> ParamName, LevelName, FieldDTG_s;
    vb::Array<int32_t> LevelValue;
    int16_t DTGcount = 0;

    // The distinct levels (slots 0..500; 1 to 3 the freezing level, the maximum wind and the
    // tropopause, real levels from 5 on), NLevels the highest slot in use.
    vb::Array<int16_t> LevelList;
    int16_t NLevels = 4;
    int16_t LevelIdx = 0, GRIBqty = 0, TerrainFlag = 0, PointIdx = 0;

    // Packing of the current field and the read position of its packed values.
    double BinScaleE = 0;
    float RefValue = 0;
    double DecScaleD = 0;
    int16_t GRIBnbits = 0;
    int32_t DataPtr = 0;    // the byte holding the next packed bit
    int16_t GRIBbitPos = 0; // bits of that byte already consumed (0 = the most significant)
};

inline ReaderState Grib;

// Octet `position` of the file (from 1) as 0..255; past either end run-time error 62.
unsigned Octet(long position);
// `count` octets from `position` on as one unsigned big-endian number (count 1 to 8).
double Octets(long position, int count);
// `count` octets from `position` on as a signed number: the first bit is the sign (1 negative),
// the other bits the magnitude, as both GRIB editions write their signed fields.
double SignedOctets(long position, int count);

// A refusal of the reader: the exclamation box titled with the file name and "  [problem]",
// or, in a run nobody watches, the text kept in StoredError (ErrorFlag -1); either way
// GRIBstatus$ becomes "error", and in a generation run ErrorMSG "GridError", so that the map
// makes no sounding of the fields read so far.
void Refuse(const std::string& text);
// The same with the paragraph break and "Contact NIV for assistance." after `line`.
void RefuseContact(const std::string& line);

// GRIBscan: opens the file GRIBfile$ names and finds its messages; in the DTG pass it decides
// the edition from the first message, refuses edition-2 files of a discipline other than
// meteorological products, and fills GRIBedition, GRIBcount and GRIBoffset.
void GRIBscan();
// GRIB2Ident: the identification section of the edition-2 message at GRIBstart: its checks,
// the reference time (without seconds) into RefDTG and ValidDTG, SecPtr on the next section.
void GRIB2Ident();
// GRIB1End: the end section of an edition-1 message must be "7777" at SecPtr + 1.
void GRIB1End();

// Makes message `m` (1..GRIBcount) the current one: GRIBstart on its tag, and no read past its
// length (nor past the file's end).
void EnterMessage(long m);

// A valid time as the inventory and DTGlist hold it: "yyyy-mm-dd hh:nn:ss Z".
std::string ValidTimeText(vb::Date d);
// Appends `text` to Grids.DTGlist (1..DTGcount) unless it is there; a 101st time is error 9.
void ListValidTime(const std::string& text);

// The caption of the progress panel's information line (ProcessLabel3), shown at once; nothing
// while no window with a panel is installed.
void SetProcessLabel(const std::string& text);
// FloodPct for message iGRIBseg of GRIBcount, shown on the main window's flood bar in a scan
// run and on the grid map's panel in a generation run.
void ShowMessageProgress();

// The words of an edition-2 discipline other than 0.
std::string DisciplineWords(unsigned discipline);

}  // namespace velt::grib
