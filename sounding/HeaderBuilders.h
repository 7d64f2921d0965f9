#pragma once
// The listing lines of the text formats that hold several soundings: each builder turns the
// header line(s) of one sounding into the line the sounding selector shows for it. They read
// only the lines they are given (the station list aside) and change no sounding in memory;
// the readers of the formats take what else they need from the same lines.
//
// Positions count from 1, as the formats' column descriptions do.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// ---- FSL layout ---------------------------------------------------------------------------

// The header records of one FSL sounding joined as the listing reads them, from the sounding's
// first line on: "FSL" takes the first 34 characters of the type-254 record and three more
// records (with `newFormat` false, the old layout, two blanks go before character 33); "VELT"
// (the program's own listing, first record "VELT so") the first record whole and four more.
// A record read as empty is replaced by the next one.
std::string FSLheaderText(const std::vector<std::string>& lines, std::size_t first, std::string_view kind,
                          bool newFormat);
// The listing line of an FSL sounding: the station (from the station list, else the header's
// identifier and " / "), " - " and the date. Raises error 5 for a header without its position.
std::string FSLinfo(std::string_view kind, const std::string& header, bool newFormat);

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

// The listing lines of the CARDS 6300 and 6200 archives from a sounding's header record.
std::string CARDSinfo6300(const std::string& a);
std::string CARDSinfo6200(const std::string& a);

// ---- NCDC UA Standard -----------------------------------------------------------------------

// From the station line of a sounding: the station (from the list, else the line's first 45
// characters) and the date-time of the line.
std::string INFO_NCDCstandard(const std::string& a);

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

// The listing line of a profiler block: the site line, the block's header line and the
// date-time read from its date line; `kind` is "asd", "asd/temp", "asd/wind" or "other".
std::string MakeDeTect(const std::string& site, const std::string& header, const std::string& dateLine,
                       std::string_view kind);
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
// The header of the profiler block `header`: with `index` 0 its position and date-time lines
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
