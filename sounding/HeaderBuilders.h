#pragma once
// The listing lines of the text formats that hold several soundings: each builder turns the
// header line(s) of one sounding into the line the sounding selector shows for it. They read
// only the lines they are given (the station list aside) and change no sounding in memory;
// the readers of the formats take what else they need from the same lines.
//
// Positions count from 1, as the formats' column descriptions do.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sounding/StationLookup.h"

namespace velt {

// ---- FSL layout ---------------------------------------------------------------------------

// The header records of one FSL sounding joined as the listing reads them, from the sounding's
// first line on: `records` records (0: 4 for "FSL", 5 for "VELT", the program's own listing whose
// first record begins "VELT so"; the load counts 6 for aircraft blocks), each read as a field,
// a record read as empty replaced by the next, joined without separators. "FSL" keeps the first
// 34 characters of the type-254 record (with `newFormat` false, the old layout, two blanks go
// before character 33 of the joined text).
std::string FSLheaderText(const std::vector<std::string>& lines, std::size_t first, std::string_view kind,
                          bool newFormat, long records = 0);
// The listing line of an FSL sounding with the station header its decoder takes from it.
struct FslInfo {
    std::string line;   // the station (from the list, else the header's identifier and " / "), " - ", the date
    std::string WMO_s;  // the header's station number; "" for 99999
    long x = 0;         // its value, 0 for 99999
    std::string e_s;    // the two-digit hour
    std::string D_s;    // the date text ("12Z  30 JUN 2023")
    std::optional<StationRecord> station;  // the list's record of the number
};
// Raises error 5 for a header without its position.
FslInfo FSLinfo(std::string_view kind, const std::string& header, bool newFormat);

// ---- GSD-style soundings --------------------------------------------------------------------

struct GsdHeader {
    std::string line;  // the information line
    // The date, when the header gives one as fields (not for profilers nor for aircraft lines
    // that count seconds).
    bool dated = false;
    int16_t year = 0, month = 0, day = 0, hour = 0;
    // The position of the station line, read only when the sounding is loaded.
    bool placed = false;
    double LatDM = 0, LonDM = 0;
    std::string LatHem, LonHem;
};
// The header of a GSD-style sounding from its title line `l1` and date line `l2`, by its kind:
// "ACARS" (from the aircraft line `acars`), "RADIO", "PROF", "RAOB" (radiosondes, whose date
// line is read item by item) or any other word for a model sounding. Unless `listing`, the
// position comes from the station line: `l4` when the trimmed `l3` begins "CAPE", else `l3`.
GsdHeader GSDheader(const std::string& l1, const std::string& l2, std::string_view kind,
                    const std::string& acars = {}, bool listing = true, const std::string& l3 = {},
                    const std::string& l4 = {});

// ---- MAPS and RUC model soundings ------------------------------------------------------------

// The listing line from the title line and the date line of a MAPS or RUC sounding (the six
// header lines of the sounding, trimmed, are its MAPSmaker input).
std::string MAPSinfo(const std::string& l1, const std::string& l2);
std::string RUCinfo(const std::string& l1, const std::string& l2);

// ---- BUFKIT ---------------------------------------------------------------------------------

struct BufkitHeader {
    std::string line;       // the listing line
    std::string StationID;  // four characters ("    " when the file names none)
    std::string WMO_s;      // empty when the station number is not numeric
    std::string SoundingDTG;  // yymmdd/hhmm as the file writes it
    int16_t year = -1, month = -1, day = -1, hour = -1;
};
// From the station line (STID, STNM, TIME), the position line and the forecast-hour line of a
// profile; `member` is the label line of an ensemble member ("" for a single model).
BufkitHeader BUFKITinfo(const std::string& member, const std::string& l1, const std::string& l2,
                        const std::string& l3);

// ---- CARDS ----------------------------------------------------------------------------------

// The listing line of a CARDS 6300 or 6200 sounding from its header record, with the station
// header its decoder takes from the record.
struct CardsHeader {
    std::string line;
    std::string WMO_s;  // the record's six-character station field
    // Rounded to 4 decimals; a latitude above 90 or a longitude above 180 (a damaged record) is 0.
    double LatDM = 0, LonDM = 0;
    std::string LatHem, LonHem;
    float ElevM = 0;
    int16_t ElevUnknown = 0;  // 6200: 1 for the elevation -99999, which is stored as 0
    std::string SoundingDTG;  // "yyyy/mm/dd  hhh"
    long levels = 0;          // the level records that follow
    int16_t StationFound = 0; // the list is not consulted
    // Puts the station header into the current sounding (the station field trimmed, the
    // elevation also in whole feet, VELTINFO the line).
    void apply() const;
};
CardsHeader CARDSinfo6300(const std::string& a);
CardsHeader CARDSinfo6200(const std::string& a);

// ---- NCDC UA Standard -----------------------------------------------------------------------

// From the station line of a sounding: the station (from the list, else the line's first 45
// characters) and the date-time of the line.
struct NcdcInfo {
    std::string line;         // also the VELTINFO of the sounding
    std::string WMO_s;        // the line's first 5 characters; "" when the list does not hold them
    std::string SoundingDTG;  // characters 32-45
    std::optional<StationRecord> station;
    // Puts the values (and the list's station header, when found) into the current sounding.
    void apply() const;
};
NcdcInfo INFO_NCDCstandard(const std::string& a);

// ---- BOM-II ---------------------------------------------------------------------------------

// Start (from 1) and width in a data row of the fields the BOM-II title and reader need; a
// start of 0 means the field was not found.
struct BomColumn {
    long start = 0, width = 0;
};
struct BomColumns {
    BomColumn station, dateTime, pressure, temperature, dewPoint, windDir, windSpeed, height, stationName;
};
// The columns of a BOM-II file from its header row (beginning "ua,St") and the data row after
// it; all zero when the file has no header row.
BomColumns GetBOM2Format(const std::vector<std::string>& lines);
// The title of the sounding a data row belongs to: station, (name,) date-time.
std::string GetBOM2Title_s(const std::string& row, const BomColumns& columns);
// The station field of a data row, trimmed.
std::string Bom2Station(const std::string& row, const BomColumns& columns);
// The date-time field of a data row, trimmed: the ascent the row belongs to.
std::string Bom2When(const std::string& row, const BomColumns& columns);

// ---- DeTect profilers -----------------------------------------------------------------------

struct DeTectHeader {
    std::string line;         // the information line
    std::string SoundingDTG;  // the block's date-time, moved by the averaging minutes
    std::string C_s;          // the position line and the date-time line, each ended by CR
    // The position, read only in mode 2.
    bool placed = false;
    double LatDM = 0, LonDM = 0;
    std::string LatHem, LonHem;
    float ElevM = 0;
};
// The header of the profiler block `header` (its listing line: the site line, the header line
// and the date-time read from its date line; `kind` is "asd", "asd/temp", "asd/wind" or
// "other"): with `index` 0 its position and date-time lines
// are the next two lines of the file (`next`), appended to the line buffer; otherwise they are
// lines `index` and `index` + 1 of the buffer. Mode 2 reads the position too (hundredths of a
// degree for the "asd" variants); `minutes` above 0 move the date-time forward. A line past the
// end of the buffer raises a run-time error.
DeTectHeader MakeDeTect(const std::string& site, const std::string& header, int mode, long index, long minutes,
                        std::string_view kind, const std::function<std::string()>& next = {});

// ---- Forecast soundings ---------------------------------------------------------------------

// The titles of the soundings of a forecast-sounding file (its lines): the place named once by
// "Sounding for location:" and each sounding's date-time. The last 30 lines never start one.
// `titleLines` receives the number (from 1) of each title's line, the one holding "DAY:" and
// "HOUR:" after which its sounding's lines follow; `location` the place text with its "," and
// three blanks ("" when the file names none).
// The title of one forecast sounding from its coordinate line (the line holding "LAT.:"), as
// the listing's search for a chosen title builds it: `location` (the place text with its "," and
// three blanks, or "") and "DTG: " with the date-time of the fields YR:, MON:, DAY:, HOUR: (a
// two-digit year in this century), or the line's first 20 characters after its leading blanks
// when it has no "YR:".
std::string FCSTinfo(const std::string& A_s, const std::string& location);
std::vector<std::string> FCSTmaker(const std::vector<std::string>& lines, std::vector<long>* titleLines = nullptr,
                                   std::string* location = nullptr);

// ---- Radiometers ----------------------------------------------------------------------------

// The date-time of a radiometer record (the field between its first two commas) as
// "Date/Time: mm/dd/yy hh:nn:ss"; `valid` is false when that field is no date-time (the text
// then follows "Date/Time: " as it stands).
struct RadioDTG {
    std::string text;
    bool valid = false;
    int16_t year = -1, month = -1, day = -1, hour = -1, minute = -1;  // year of two digits
};
RadioDTG DTG_RadioScans(const std::string& record);
// The warning of a record whose date-time is none ("Probable Date/Time (DTG) error ..."): shown,
// or kept in StoredError in the quiet modes.
void ReportRadioDTG(const RadioDTG& t);

}  // namespace velt
