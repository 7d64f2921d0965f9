#pragma once
// The decoders of national weather-service files: Korea Meteorological Administration records,
// PAOS, MeteoSwiss and Canadian listings and the two Bureau of Meteorology layouts. Each fills
// the current sounding for the load road, which has reset it and set the file's names and
// format words first. They treat the file as outside input: a field beyond the end of a line
// reads as blank, and a fault that a decoder does not trap itself reaches the load driver,
// which reports it naming the file.

#include <string>

namespace velt {

// The station of a KMA file ("#"-separated records, one per line, each beginning with its
// five-character station number) that the listing chose: every distinct record of the station
// gathered into retrieve.dat (the chosen record first) and decoded. Seven "#": a pressure level
// (tenths of hPa and deg C, -9999 or -999 missing) with its wind; five "#": a wind level by
// height. Speeds in m/s become knots with one decimal. A fault while decoding ends the decoder
// quietly with what it decoded.
void LoadKMA();

// A PAOS listing: the header (date, station, WMO number, position) and the fixed-column level
// lines from the "SFC " line on.
void LoadPAOS();

// A MeteoSwiss listing: the fixed-column level lines after the "----------" line, then the
// station (looked up in the station list) and the date line of the header.
void LoadMeteoSwiss();

// The first sounding of a Canadian listing: the header's station and validity text, the
// comma-separated level lines from line 5 on, the station position from the station list and
// a surface wind estimated under a profile whose winds start above the ground. A file whose
// lines end in bare line feeds is read converted; the file itself is never rewritten.
void LoadCanadian();

// A Bureau of Meteorology upper-air file: the key=value header (time, station, level count)
// and the seven-field level records after the "Pres,Geop" line; every wind stays on its
// temperature level. Station position from the station list.
void LoadBOM();

// The chosen sounding of a second-layout Bureau of Meteorology file (comma-separated rows
// beginning "ua,"), its fields cut out of each row by the column map below. Written to
// retrieve.dat.
void LoadBOMII();

namespace DecoderSubs {

// Where the fields the second Bureau of Meteorology layout needs stand in the rows of a file:
// a start (1-based character position, 0: never measured) and a length per field.
enum Bom2Field { Bom2Station = 1, Bom2Date, Bom2Pressure, Bom2Temperature, Bom2DewPoint, Bom2WindDir, Bom2WindSpeed,
                 Bom2Height, Bom2StationName, Bom2FieldCount = Bom2StationName };

struct Bom2Map {
    long BOM2Start[Bom2FieldCount + 1] = {};
    long BOM2Length[Bom2FieldCount + 1] = {};
};
// The map lives as long as the program: a file that does not title a field keeps the measures
// an earlier file gave it.
inline Bom2Map BOM2ColumnMap;

// Measures the map on the file DriveFileName: the columns by the titles of its "ua,St" line
// (case-sensitive, the later of two matches kept), the positions on the first data line. The
// station-name start is reset on every call. A file without a title line, or without a line
// after it, raises "input past end of file".
void GetBOM2Format();

}  // namespace DecoderSubs

// Registers the decoders above with the load road under their format words.
void InstallNationalDecoders();

}  // namespace velt
