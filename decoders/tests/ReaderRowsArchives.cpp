// Rows of the reader table: archives, national services, bulletins, aircraft and model or web listings.

#include "decoders/tests/ReaderShapes.h"

namespace velt::test::shapes {
namespace {

std::string Zeros(double v, int width) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*d", width, static_cast<int>(std::lround(v)));
    return b;
}

// ---- Services ------------------------------------------------------------------------------

// A WSI data line: pressure 1-5, height 8-12, temperature 16-20 and dew point 24-28 with their
// points in columns 19 and 27, and the wind group at 31-35: three digits of direction, two of
// speed in knots, "/////" missing.
std::string WsiLine(const Level& l) {
    return Columns({{1, R(l.p, 5, 0)}, {8, R(l.z, 5, 0)}, {16, R(l.t, 5, 1)}, {24, R(l.td, 5, 1)}, {31, Zeros(l.dir, 3) + Zeros(l.kt, 2)}});
}

Reader Wsi() {
    // Station OUN, listed at 357 m: the product gives no elevation of its own.
    Reader r = Make("WSI", "wsi.txt");
    r.lines = {"UPPER AIR DATA FOR: OUN   NORMAN OK, 12Z 22 MAY 2011", "LVL  HGT   TEMP   DEWPT  WIND", "----- ----- ----- ----- -----"};
    for (const Level& l : kLevels) r.lines.push_back(WsiLine(l));
    r.lines.push_back("LEVEL");
    r.at = {{Q::T, Cols(16, 5)}, {Q::Dew, Cols(24, 5)}, {Q::Dir, Cols(31, 3)}, {Q::Speed, Cols(34, 2)}};
    r.missing = {{Q::Dir, "///"}, {Q::Speed, "//"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 3; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(1, 5)));
            // A temperature and a dew point carry their decimal points.
            f.t = Text(l, Cols(19, 1)) == "." ? Value(l, Cols(16, 5)) : kNone;
            f.td = Has(f.t) && Text(l, Cols(27, 1)) == "." ? Value(l, Cols(24, 5)) : kNone;
            f.dir = Value(l, Cols(31, 3), {"///"});
            f.kt = Value(l, Cols(34, 2), {"//"});
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 5;
    r.surface = 3;
    r.above = {5, 6, 7};
    r.elevation = 357;
    r.without = {{"blank height", "a temperature line's height is not read: its level stands where the pressures above the station put it"}};
    r.named = {{"blank temperature", {{"line 6: no wind at 850.0 hPa", "a pressure line without its temperature is no level of the product: "
                                                                       "the reader passes it over whole, its wind with it"}}}};
    return r;
}

// A composite profile line: record, height (m above sea level), pressure, temperature and dew
// point (K), five fields, liquid water, vapour density, direction, speed, data level; -999 no
// wind.
std::string CompositeLine(const Level& l) {
    return "1," + R(l.z, 0, 0) + "," + R(l.p, 0, 1) + "," + R(l.t + 273.15, 0, 2) + "," + R(l.td + 273.15, 0, 2) + ",50,300,310,5,0.02,4.5," +
           R(l.dir, 0, 0) + "," + R(l.kt, 0, 0) + ",0";
}

Reader Composite() {
    Reader r = Make("Composite", "composite.txt");
    r.lines = {"VELTS,Norman,2011-05-22T12:00:00,Composite profile",
               "Record,Height,Pressure,Temperature,Dewpoint,RH,Theta,ThetaE,Mixing,LiquidWater,VaporDensity,Direction,Speed,DataLevel"};
    for (const Level& l : kLevels) r.lines.push_back(CompositeLine(l));
    r.at = {{Q::T, Piece(',', 4)}, {Q::Dew, Piece(',', 5)}, {Q::Dir, Piece(',', 12)}, {Q::Speed, Piece(',', 13)}, {Q::Height, Piece(',', 2)}};
    r.missing = {{Q::Dir, "-999"}, {Q::Speed, "-999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 2; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 3)), Value(l, Piece(',', 2)));
            f.t = Value(l, Piece(',', 4)) - 273.15;
            f.td = Has(f.t) ? Value(l, Piece(',', 5)) - 273.15 : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Piece(',', 12), {"-999"});
                f.kt = Value(l, Piece(',', 13), {"-999"});
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 4;
    r.surface = 2;
    r.above = {4, 5, 6};
    r.elevation = 345;
    return r;
}

// An NCDC UA Standard record: station, position, elevation and time, then pressure 56-61,
// height 65-70, temperature 74-78, dew-point depression 88-91 (99.9 missing), speed 94-98
// (m/s), direction 101-103 (999 missing).
std::string NcdcRecord(const Level& l, double ms) {
    return Columns({{1, "72357"}, {9, "35.18"}, {14, "N"}, {17, " 97.44"}, {23, "W"}, {24, R(345, 6, 0)}, {32, "2011  05 22 12"},
                    {56, R(l.p, 6, 1)}, {65, R(l.z, 6, 0)}, {74, R(l.t, 5, 1)}, {88, R(l.t - l.td, 4, 1)}, {94, R(ms, 5, 1)}, {101, R(l.dir, 3, 0)}});
}

Reader Ncdc() {
    Reader r = Make("NCDC UA Standard", "ncdc.txt");
    r.lines = {"   WMO     LAT     LON   ELEV     DATE   TIME            PRESS   HEIGHT   TEMP          DPD   SPD   DIR",
               "NUMBER     DEG     DEG    (M)   YYYY  MM DD HH             (MB)      (M)   (C)          (C) (M/S) (DEG)"};
    const double ms[] = {5.1, 7.7, 12.9, 18.0, 25.7};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(NcdcRecord(kLevels[i], ms[i]));
    r.at = {{Q::T, Cols(74, 5)}, {Q::Dew, Cols(88, 4)}, {Q::Dir, Cols(101, 3)}, {Q::Speed, Cols(94, 5)}, {Q::Height, Cols(65, 6)}};
    r.missing = {{Q::Dew, "99.9"}, {Q::Dir, "999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 2; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(56, 6)), Value(l, Cols(65, 6)));
            f.t = Value(l, Cols(74, 5));
            f.td = f.t - Value(l, Cols(88, 4), {"99.9"});
            if (Has(f.z)) {
                f.dir = Value(l, Cols(101, 3), {"999"});
                f.kt = std::round(Value(l, Cols(94, 5)) / kKnot * 10) / 10;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 4;
    r.surface = 2;
    r.above = {4, 5, 6};
    r.elevation = 345;
    return r;
}

// ---- Archives ------------------------------------------------------------------------------

// An FSL data line: seven fields of seven characters (type, pressure in tenths of hPa, height,
// temperature and dew point in tenths of deg C, direction, speed in knots); 99999 missing.
std::string FslLine(int type, const Level& l) {
    char b[96];
    std::snprintf(b, sizeof b, "%7d%7d%7d%7d%7d%7d%7d", type, static_cast<int>(l.p * 10), static_cast<int>(l.z), static_cast<int>(l.t * 10),
                  static_cast<int>(l.td * 10), static_cast<int>(l.dir), static_cast<int>(l.kt));
    return b;
}

Reader Fsl() {
    Reader r = Make("FSL", "fsl.txt");
    // The four header lines: time, station and position with the elevation, sonde data, and
    // the identifier with the speed unit.
    r.lines = {"    254     12     22      MAY    2011", "      1  99999  72357  35.18N 97.44W    345      0",
               "      2  99999  99999  99999      5  99999 99999", "      3           OUN                99999     kt"};
    const int types[] = {9, 4, 4, 4, 4};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(FslLine(types[i], kLevels[i]));
    // The fields stand in the line as read, before its leading blanks are trimmed.
    r.at = {{Q::T, Cols(24, 5)}, {Q::Dew, Cols(31, 5)}, {Q::Dir, Cols(38, 5)}, {Q::Speed, Cols(45, 5)}, {Q::Height, Cols(16, 6)}};
    r.missing = {{Q::T, "99999"}, {Q::Dew, "99999"}, {Q::Dir, "99999"}, {Q::Speed, "99999"}, {Q::Height, "99999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"99999", "32767"};
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(8, 7)) / 10, Value(l, Cols(16, 6), m));
            f.t = Value(l, Cols(24, 5), m) / 10;
            f.td = Has(f.t) ? Value(l, Cols(31, 5), m) / 10 : kNone;
            f.dir = Value(l, Cols(38, 5), m);
            f.kt = Value(l, Cols(45, 5), m);
            if (!Has(f.t) && !Has(f.z)) f.dir = f.kt = kNone;  // a wind without a level has no place
            out.push_back(f);
        }
        return out;
    };
    // A temperature line's wind shares its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    return r;
}

// A CARDS 6300 level record of 56 characters: pressure 7-12 (Pa), height 13-19, temperature
// 20-24 (tenths of deg C), dew-point depression 29-31 (tenths), direction 32-34, speed 35-38
// (tenths of m/s).
std::string Cards6300Record(const Level& l, double ms) {
    char b[80];
    std::snprintf(b, sizeof b, "000001%6d%+07d%+05d0000%03d%03d%04d%18s", static_cast<int>(l.p * 100), static_cast<int>(l.z),
                  static_cast<int>(std::lround(l.t * 10)), static_cast<int>(std::lround((l.t - l.td) * 10)), static_cast<int>(l.dir),
                  static_cast<int>(std::lround(ms * 10)), "");
    return b;
}

Reader Cards6300() {
    // The header: station, position in hundred-thousandths of a degree, elevation in tenths of
    // metres, year, month, day, hour, and the level count at 106-108.
    Reader r = Make("CARDS 6300", "cards6300.txt");
    char h[128];
    std::snprintf(h, sizeof h, "#723570ABCDEFGHI3518000N09744000W0345020110522%02d%57s%03d", 12, "", 5);
    r.lines = {h};
    const double ms[] = {5.1, 7.7, 12.9, 18.0, 25.7};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(Cards6300Record(kLevels[i], ms[i]));
    r.at = {{Q::T, Cols(20, 5)}, {Q::Dew, Cols(29, 3)}, {Q::Dir, Cols(32, 3)}, {Q::Speed, Cols(35, 4)}, {Q::Height, Cols(13, 7)}};
    r.missing = {{Q::T, "-9999"}, {Q::Dew, "999"}, {Q::Dir, "999"}, {Q::Speed, "9999"}, {Q::Height, "-999999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(7, 6)) / 100, Value(l, Cols(13, 7), {"-999999", "+999999"}));
            f.t = Value(l, Cols(20, 5), {"-9999", "+9999"}) / 10;
            f.td = Has(f.t) ? f.t - Value(l, Cols(29, 3), {"999"}) / 10 : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(32, 3), {"999"});
                f.kt = std::round(Value(l, Cols(35, 4), {"9999"}) / 10 / kKnot * 10) / 10;
            }
            out.push_back(f);
        }
        return out;
    };
    // A temperature record's wind shares its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    r.elevation = 345;
    const std::string zeros = "the layout writes its numbers with leading zeros (000 for north): a direction with blanks in it is "
                              "the layout's missing direction";
    r.named = {{"north", {{"line 4: no wind at 1484.0 m", zeros}}},
               {"calm", {{"line 4: no wind at 1484.0 m", zeros}}},
               {"blank temperature",
                {{"line 4: no wind at 1484.0 m", "a record with a pressure and no temperature is dropped whole, its wind with it: "
                                                 "its height belongs to the pressure level it does not make"}}}};
    return r;
}

// A GSD data line, as the FSL one: type, pressure in tenths of hPa, height, temperature and
// dew point in tenths of deg C, direction, speed in knots; 99999 missing.
Reader Gsd() {
    // A model sounding: title, date line, the parameters line, then the station line with the
    // elevation, the check line with the count of lines, and the identifier line with the unit.
    Reader r = Make("GSD", "gsd.txt");
    r.lines = {"Op40 analysis valid for grid point 3.2 nm / 98 deg from OUN:", "Op40     12     22         May     2011",
               "   CAPE      0    CIN      0  Helic  99999     PW     14", "      1  23000  72357  35.18  97.44    345  99999",
               "      2  99999  99999  99999      9  99999  99999", "      3           OUN                99999     kt"};
    const int types[] = {9, 4, 4, 4, 4};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(FslLine(types[i], kLevels[i]));
    r.at = {{Q::T, Cols(24, 5)}, {Q::Dew, Cols(31, 5)}, {Q::Dir, Cols(38, 5)}, {Q::Speed, Cols(45, 5)}, {Q::Height, Cols(16, 6)}};
    r.missing = {{Q::T, "99999"}, {Q::Dew, "99999"}, {Q::Dir, "99999"}, {Q::Speed, "99999"}, {Q::Height, "99999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"99999"};
        for (std::size_t i = 6; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(8, 7)) / 10, Value(l, Cols(16, 6), m));
            f.t = Value(l, Cols(24, 5), m) / 10;
            f.td = Has(f.t) ? Value(l, Cols(31, 5), m) / 10 : kNone;
            f.dir = Value(l, Cols(38, 5), m);
            f.kt = Value(l, Cols(45, 5), m);
            if (!Has(f.t) && !Has(f.z)) f.dir = f.kt = kNone;  // a wind without a level has no place
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 8;
    r.surface = 6;
    r.above = {8, 9, 10};
    r.elevation = 345;
    return r;
}

// A CARDS 6200 level record of 36 characters: pressure 6-10 (tenths of hPa), height 11-16,
// temperature 17-20 (tenths of deg C), humidity 21-23, direction 24-26, speed 27-29 (m/s).
std::string Cards6200Record(const Level& l, double ms) {
    char b[64];
    std::snprintf(b, sizeof b, "00001%5d%06d%4d%3d%03d%03d0000000", static_cast<int>(l.p * 10), static_cast<int>(l.z + 12),
                  static_cast<int>(std::lround(l.t * 10)), static_cast<int>(l.rh), static_cast<int>(l.dir), static_cast<int>(ms));
    return b;
}

Reader Cards6200() {
    // The header: station 72357 (listed at 357 m), position, date and hour, and the count of
    // records; the heights are the file's above sea level, its surface at the station.
    Reader r = Make("CARDS 6200", "cards6200.txt");
    r.lines = {"01 723573518N09744W2011052212005"};
    const double ms[] = {5, 8, 13, 18, 26};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(Cards6200Record(kLevels[i], ms[i]));
    r.at = {{Q::T, Cols(17, 4)}, {Q::Dew, Cols(21, 3)}, {Q::Dir, Cols(24, 3)}, {Q::Speed, Cols(27, 3)}, {Q::Height, Cols(11, 6)}};
    r.missing = {{Q::T, "-999"}, {Q::Dew, "999"}, {Q::Dir, "999"}, {Q::Speed, "999"}, {Q::Height, "-99999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(6, 5)) / 10, Value(l, Cols(11, 6), {"-99999", "+99999"}));
            f.t = Value(l, Cols(17, 4), {"-999"}) / 10;
            f.td = DewPointOf(f.t, Value(l, Cols(21, 3), {"999"}));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(24, 3), {"999"});
                f.kt = std::round(Value(l, Cols(27, 3), {"999"}) / kKnot * 10) / 10;
            }
            out.push_back(f);
        }
        return out;
    };
    // A record's wind shares its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    r.elevation = 357;
    const std::string zeros = "the layout writes its numbers with leading zeros (000 for north): a direction with blanks in it is "
                              "the layout's missing direction";
    r.named = {{"north", {{"line 4: no wind at 1496.0 m", zeros}}},
               {"calm", {{"line 4: no wind at 1496.0 m", zeros}}},
               {"blank temperature",
                {{"line 4: no wind at 1496.0 m", "a record with a pressure and no temperature is dropped whole, its wind with it: "
                                                 "its height belongs to the pressure level it does not make"}}}};
    return r;
}

// An IGRA version 2 data line of 52 characters: level types, elapsed time, pressure 10-15 (Pa),
// height 17-21, temperature 23-27 (tenths of deg C), humidity, depression 35-39 (tenths),
// direction 41-45, speed 47-51 (tenths of m/s); -9999 missing.
std::string IgraLine(const char* types, const Level& l, double ms) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2s -9999 %6d %5d %5d -9999 %5d %5d %5d ", types, static_cast<int>(l.p * 100), static_cast<int>(l.z),
                  static_cast<int>(std::lround(l.t * 10)), static_cast<int>(std::lround((l.t - l.td) * 10)), static_cast<int>(l.dir),
                  static_cast<int>(std::lround(ms * 10)));
    return b;
}

Reader Igra() {
    // Station XXM00099001 is not in the station list: its surface line places it.
    Reader r = Make("IGRA", "igra.txt");
    r.lines = {"#XXM00099001 2011 05 22 12 1102    5 ncdc-gts ncdc-gts  351800  -974400"};
    const char* types[] = {"21", "10", "10", "10", "10"};
    const double ms[] = {5.1, 7.7, 12.9, 18.0, 25.7};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(IgraLine(types[i], kLevels[i], ms[i]));
    r.at = {{Q::T, Cols(23, 5)}, {Q::Dew, Cols(35, 5)}, {Q::Dir, Cols(41, 5)}, {Q::Speed, Cols(47, 5)}, {Q::Height, Cols(17, 5)}};
    r.missing = {{Q::T, "-9999"}, {Q::Dew, "-9999"}, {Q::Dir, "-9999"}, {Q::Speed, "-9999"}, {Q::Height, "-9999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-9999", "-8888"};
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(10, 6), m) / 100, Value(l, Cols(17, 5), m));
            f.t = Value(l, Cols(23, 5), m) / 10;
            f.td = Has(f.t) ? f.t - Value(l, Cols(35, 5), m) / 10 : kNone;
            f.dir = Value(l, Cols(41, 5), m);
            f.kt = std::round(Value(l, Cols(47, 5), m) / 10 / kKnot * 10) / 10;
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    r.elevation = 345;
    return r;
}

// ---- National services ---------------------------------------------------------------------

// A PAOS level line: the level name, pressure 5-8, height 10-15, temperature 16-20, dew point
// 22-26, direction 43-45, speed 47-49 (knots).
std::string PaosLine(const std::string& lead, const Level& l) {
    return Columns({{1, lead}, {5, R(l.p, 4, 0)}, {10, R(l.z, 6, 0)}, {16, R(l.t, 5, 1)}, {22, R(l.td, 5, 1)}, {43, R(l.dir, 3, 0)}, {47, R(l.kt, 3, 0)}});
}

Reader Paos() {
    Reader r = Make("PAOS", "paos.txt");
    r.lines = {"PAOS sounding listing", "Date: 1200Z 22 May 11", "Station: Norman test site  ", "WMO Index: 72357",
               Columns({{1, "Latitude:"}, {11, "  35.18"}}), Columns({{1, "Longitude:"}, {11, " -97.44"}}), "LEV PRES  HGHT  TEMP  DEWP",
               "    mb     m     C     C"};
    const char* leads[] = {"SFC ", "  1 ", "  2 ", "  3 ", "  4 "};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(PaosLine(leads[i], kLevels[i]));
    r.at = {{Q::T, Cols(16, 5)}, {Q::Dew, Cols(22, 5)}, {Q::Dir, Cols(43, 3)}, {Q::Speed, Cols(47, 3)}, {Q::Height, Cols(10, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 8; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(5, 4)), Value(l, Cols(10, 6)));
            f.t = Value(l, Cols(16, 5));
            f.td = Has(f.t) ? Value(l, Cols(22, 5)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(43, 3));
                f.kt = Value(l, Cols(47, 3));
            }
            out.push_back(f);
        }
        return out;
    };
    // The winds stand on their lines' pressure levels, whose heights the analysis computes.
    r.tol.windZ = 10;
    r.aloft = 10;
    r.surface = 8;
    r.above = {10, 11, 12};
    r.elevation = 345;
    return r;
}

// A MeteoSwiss level line: pressure 2-6, height 10-14, temperature 18-22, dew point 25-30
// (9999.9 missing), direction 35-37 (999 no wind), speed 43-45 (knots).
std::string SwissLine(const Level& l) {
    return Columns({{2, R(l.p, 5, 1)}, {10, R(l.z, 5, 0)}, {18, R(l.t, 5, 1)}, {25, R(l.td, 6, 1)}, {35, R(l.dir, 3, 0)}, {43, R(l.kt, 3, 0)}});
}

Reader MeteoSwiss() {
    // Station 06610 is not in the station list: the file's lowest line places it.
    Reader r = Make("MeteoSwiss", "swiss.txt");
    r.lines = {"MeteoSwiss aerological station Payerne (6610 ) Payerne VD", "Sounding - 22.05.2011  12Z",
               "  Pressure  Height  Temp  Dewp  Dir  Speed", std::string(44, '-')};
    for (const Level& l : kLevels) r.lines.push_back(SwissLine(l));
    r.at = {{Q::T, Cols(18, 5)}, {Q::Dew, Cols(25, 6)}, {Q::Dir, Cols(35, 3)}, {Q::Speed, Cols(43, 3)}, {Q::Height, Cols(10, 5)}};
    r.missing = {{Q::T, "9999.9"}, {Q::Dew, "9999.9"}, {Q::Dir, "999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"9999.9"};
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(2, 5)), Value(l, Cols(10, 5)));
            f.t = Value(l, Cols(18, 5), m);
            f.td = Has(f.t) ? Value(l, Cols(25, 6), m) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(35, 3), {"999"});
                f.kt = Value(l, Cols(43, 3));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    return r;
}

Reader Bom() {
    // Station 94999 is not in the station list: the file's own lowest line places it.
    Reader r = Make("BOM", "bom.txt");
    r.lines = {"[Header]", "aifstime=\"201105221200\"", "stationname=\"TEST AIRPORT\"", "stationnumber=94999", "levels=5", "[Data]",
               "Pres,Geop,Temp,Dewp,Dir,Speed,Other"};
    for (const Level& l : kLevels)
        r.lines.push_back(R(l.p, 0, 1) + "," + R(l.z, 0, 0) + "," + R(l.t, 0, 1) + "," + R(l.td, 0, 1) + "," + R(l.dir, 0, 0) + "," +
                          R(l.kt, 0, 1) + ",1");
    r.at = {{Q::T, Piece(',', 3)}, {Q::Dew, Piece(',', 4)}, {Q::Dir, Piece(',', 5)}, {Q::Speed, Piece(',', 6)}, {Q::Height, Piece(',', 2)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 7; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 1)), Value(l, Piece(',', 2)));
            f.t = Value(l, Piece(',', 3));
            f.td = Has(f.t) ? Value(l, Piece(',', 4)) : kNone;
            f.dir = Value(l, Piece(',', 5));
            f.kt = Value(l, Piece(',', 6));
            out.push_back(f);
        }
        return out;
    };
    // Every wind stands on its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.aloft = 9;
    r.surface = 7;
    r.above = {9, 10, 11};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line 10: no wind at 1484.0 m", "every wind of the layout stands on its record's temperature "
                                                                        "level: a record without its temperature has none to carry it"}}}};
    return r;
}

// ---- Models ---------------------------------------------------------------------------------

// A BUFKIT file of one forecast block, its level records of two lines each (PRES TMPC TMWC DWPC
// THTE DRCT SKNT OMEG, then CFRL HGHT), fields one blank apart; -9999.00 missing. Each record's
// two lines are one entry of the row's lines, so that a shape reaches the height on the second.
Reader Bufkit(const std::string& member) {
    Reader r = Make(member.empty() ? "BUFKIT" : "BUFKIT SREF", "model.buf");
    if (!member.empty()) r.lines.push_back(member);
    r.lines.insert(r.lines.end(), {"SNPARM = PRES;TMPC;TMWC;DWPC;THTE;DRCT;SKNT;OMEG;CFRL;HGHT",
                                   "STNPRM = SHOW;LIFT;SWET;KINX;LCLP;PWAT;TOTL;CAPE;LCLT;CINS;EQLV;LFCT;BRCH", "",
                                   "STID = OUN STNM = 723570 TIME = 110522/1200", "SLAT = 35.18 SLON = -97.44 SELV = 345", "STIM = 0", "",
                                   "SHOW = 11.69 LIFT = 10.38 SWET = 64.22 KINX = -6.59", "", "PRES TMPC TMWC DWPC THTE DRCT SKNT OMEG",
                                   "CFRL HGHT"});
    const std::size_t first = r.lines.size();
    for (const Level& l : kLevels)
        r.lines.push_back(R(l.p, 0, 2) + " " + R(l.t, 0, 2) + " " + R(l.t - 2, 0, 2) + " " + R(l.td, 0, 2) + " 330.00 " + R(l.dir, 0, 2) + " " +
                          R(l.kt, 0, 2) + " -0.10\r\n0.00 " + R(l.z, 0, 2));
    r.at = {{Q::T, Piece(' ', 2)}, {Q::Dew, Piece(' ', 4)}, {Q::Dir, Piece(' ', 6)}, {Q::Speed, Piece(' ', 7)}, {Q::Height, Piece(' ', 9)}};
    r.missing = {{Q::T, "-9999.00"}, {Q::Dew, "-9999.00"}, {Q::Dir, "-9999.00"}, {Q::Speed, "-9999.00"}, {Q::Height, "-9999.00"}};
    r.read = [first](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-9999.00"};
        int line = static_cast<int>(first) + 1;
        for (std::size_t i = first; i < file.size(); ++i, line += 2) {
            const std::string& l = file[i];
            FileLevel f = Line(line, Value(l, Piece(' ', 1), m), Value(l, Piece(' ', 9), m));
            f.t = Value(l, Piece(' ', 2), m);
            f.td = Has(f.t) ? Value(l, Piece(' ', 4), m) : kNone;
            f.dir = Value(l, Piece(' ', 6), m);  // a record's wind stands on its pressure
            f.kt = Value(l, Piece(' ', 7), m);
            out.push_back(f);
        }
        return out;
    };
    // The winds stand on their records' pressure levels, whose heights the analysis computes.
    r.tol.windZ = 10;
    r.aloft = first + 2;
    r.surface = first;
    r.above = {first + 2, first + 3, first + 4};
    r.elevation = 345;
    return r;
}

Reader Maps() {
    // A MAPS grid-point sounding: title, date line, the parameters line, the station line with
    // position and elevation, the line count, the unit; then data lines as the FSL ones.
    Reader r = Make("MAPS", "maps.txt");
    r.lines = {"MAPS analysis valid for grid point 3.2 nm / 10 deg from OUN:", "MAPS        12     22      MAY    2011",
               "   CAPE      0    CIN      0  Helic  99999     PW     10",
               "      " + Columns({{1, "1"}, {4, "23062"}, {9, "72357"}, {16, " 35.18"}, {24, " 97.44"}, {32, "  345"}, {38, "99999"}}),
               "      " + Columns({{1, "2"}, {4, "99999"}, {25, "    9"}}), "      " + Columns({{1, "3"}, {42, "kt"}})};
    const int types[] = {9, 4, 4, 4, 4};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(FslLine(types[i], kLevels[i]));
    r.at = {{Q::T, Cols(24, 5)}, {Q::Dew, Cols(31, 5)}, {Q::Dir, Cols(38, 5)}, {Q::Speed, Cols(45, 5)}, {Q::Height, Cols(16, 6)}};
    r.missing = {{Q::T, "99999"}, {Q::Dew, "99999"}, {Q::Dir, "99999"}, {Q::Speed, "99999"}, {Q::Height, "99999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"99999"};
        for (std::size_t i = 6; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(8, 7)) / 10, Value(l, Cols(16, 6), m));
            f.t = Value(l, Cols(24, 5), m) / 10;
            f.td = Has(f.t) ? Value(l, Cols(31, 5), m) / 10 : kNone;
            f.dir = Value(l, Cols(38, 5), m);
            f.kt = Value(l, Cols(45, 5), m);
            if (!Has(f.t) && !Has(f.z)) f.dir = f.kt = kNone;  // a wind without a level has no place
            out.push_back(f);
        }
        return out;
    };
    // A temperature line's wind shares its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.aloft = 8;
    r.surface = 6;
    r.above = {8, 9, 10};
    r.elevation = 345;
    return r;
}

// ---- Aircraft, satellite and SHARP files -----------------------------------------------------

// An ACARS report: pressure altitude 1-6 (ft), pressure 8-11, temperature 13-17, dew point 19-23
// ("-----" missing), direction 28-30 ("---" no wind), speed 33-35 (knots).
std::string AcarsLine(const Level& l) {
    return Columns({{1, R(std::round(l.z / kFoot), 6, 0)}, {8, R(l.p, 4, 0)}, {13, R(l.t, 5, 1)}, {19, R(l.td, 5, 1)}, {28, R(l.dir, 3, 0)},
                    {33, R(l.kt, 3, 0)}});
}

Reader Acars() {
    Reader r = Make("ACARS", "acars.txt");
    r.lines = {"", "OUN ascent flight 1234", " P_alt   mb    T    Td     dir  kt", "    ft   mb    C     C     deg  kt",
               "------------------------------------"};
    for (const Level& l : kLevels) r.lines.push_back(AcarsLine(l));
    r.at = {{Q::T, Cols(13, 5)}, {Q::Dew, Cols(19, 5)}, {Q::Dir, Cols(28, 3)}, {Q::Speed, Cols(33, 3)}, {Q::Height, Cols(1, 6)}};
    r.missing = {{Q::Dew, "-----"}, {Q::Dir, "---"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 5; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(8, 4)), std::round(Value(l, Cols(1, 6)) * kFoot * 10) / 10);
            f.t = Value(l, Cols(13, 5));
            f.td = Has(f.t) ? Value(l, Cols(19, 5), {"-----"}) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(28, 3), {"---"});
                f.kt = Value(l, Cols(33, 3));
            }
            out.push_back(f);
        }
        return out;
    };
    // A profile of an aircraft has no station: its levels' heights are the analysis's from the
    // first report up, not the pressure altitudes its winds stand at.
    r.tol.z = 1e9;
    r.aloft = 7;
    r.surface = 5;
    r.above = {7, 8, 9};
    return r;
}

// A level line of the NUCAPS and AWIPS texts: pressure, height, temperature, dew point,
// direction, speed, omega, each followed by a comma and a blank; -9999.00 missing.
std::string SatelliteLine(const Level& l) {
    return R(l.p, 0, 2) + ", " + R(l.z, 0, 2) + ", " + R(l.t, 0, 2) + ", " + R(l.td, 0, 2) + ", " + R(l.dir, 0, 2) + ", " + R(l.kt, 0, 2) + ", -9999.00";
}

Reader Satellite(const std::string& member) {
    const bool awips = member == "AWIPS";
    Reader r = Make(member, awips ? "awips.txt" : "nucaps.txt");
    r.lines = {awips ? "SNDTYPE=OBS; TITLE=OUN 110522/12(OBS); LAT=35.18; LON=-97.44 ; "
                     : "OBS NUCAPS 110522/12(NOAA-20) STNID=KOUN; LAT=35.18; LON=-97.44 ; ",
               awips ? " PRESSURE, HGHT, TEMP, DWPT, WDIR, WSPD, OMEG" : "PRESSURE, HGHT, TEMP, DWPT, WDIR, WSPD, OMEG"};
    for (const Level& l : kLevels) r.lines.push_back(SatelliteLine(l));
    r.at = {{Q::T, Piece(',', 3)}, {Q::Dew, Piece(',', 4)}, {Q::Dir, Piece(',', 5)}, {Q::Speed, Piece(',', 6)}, {Q::Height, Piece(',', 2)}};
    r.missing = {{Q::T, " -9999.00"}, {Q::Dew, " -9999.00"}, {Q::Dir, " -9999.00"}, {Q::Speed, " -9999.00"}, {Q::Height, " -9999.00"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-9999.00"};
        for (std::size_t i = 2; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 1), m), Value(l, Piece(',', 2), m));
            f.t = Value(l, Piece(',', 3), m);
            f.td = Has(f.t) ? Value(l, Piece(',', 4), m) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Piece(',', 5), m);
                f.kt = Value(l, Piece(',', 6), m);
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 4;
    r.surface = 2;
    r.above = {4, 5, 6};
    r.elevation = 345;
    return r;
}

// The older SHARP file: records of eight comma-separated items in the "SMOOTHED" section
// (pressure, height, temperature, dew point, two unused, direction, speed; -999 missing).
Reader Sharp() {
    Reader r = Make("SHARP", "sharp.txt");
    r.lines = {"SHARP SOUNDING   OUN", "LEVEL  PRES  HGHT  TEMP  DWPT", "------", "SFCLVL", "SMOOTHED DATA"};
    for (const Level& l : kLevels)
        r.lines.push_back(R(l.p, 0, 1) + ", " + R(l.z, 0, 0) + ", " + R(l.t, 0, 1) + ", " + R(l.td, 0, 1) + ", 0, 0, " + R(l.dir, 0, 0) + ", " +
                          R(l.kt, 0, 1));
    r.lines.push_back("%END%");
    r.at = {{Q::T, Piece(',', 3)}, {Q::Dew, Piece(',', 4)}, {Q::Dir, Piece(',', 7)}, {Q::Speed, Piece(',', 8)}, {Q::Height, Piece(',', 2)}};
    r.missing = {{Q::T, " -999"}, {Q::Dew, " -999"}, {Q::Dir, " -999"}, {Q::Speed, " -999"}, {Q::Height, " -999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-999"};
        for (std::size_t i = 5; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 1), m));
            f.t = Value(l, Piece(',', 3), m);
            f.td = Has(f.t) ? Value(l, Piece(',', 4), m) : kNone;
            f.dir = Value(l, Piece(',', 7), m);  // the record's wind stands on its pressure
            f.kt = std::round(Value(l, Piece(',', 8), m));
            out.push_back(f);
        }
        return out;
    };
    // The winds stand on their records' pressure levels, whose heights the analysis computes.
    r.tol.windZ = 10;
    r.aloft = 7;
    r.surface = 5;
    r.above = {7, 8, 9};
    r.elevation = 345;
    r.without = {{"blank height", "a record's height is read on the first record alone, for the station: the others' levels stand "
                                  "where their pressures put them"}};
    r.named = {{"blank temperature", {{"line 8: no wind at 850.0 hPa", "every wind of the section stands on its record's temperature "
                                                                       "level: a record without its temperature has none to carry it"}}}};
    return r;
}

// The NSHARP file: "%TITLE%", the title line with the station and time, the column header and
// the "%RAW%" records of six comma-separated items (pressure, height, temperature, dew point,
// direction, speed; -9999 missing) up to "%END%".
Reader Nsharp() {
    Reader r = Make("NSHARP", "nsharp.txt");
    r.lines = {"%TITLE%", " OUN   110522/1200 ", "", "   LEVEL       HGHT       TEMP       DWPT       WDIR       WSPD",
               "-------------------------------------------------------------------", "%RAW%"};
    for (const Level& l : kLevels)
        r.lines.push_back(R(l.p, 8, 2) + "," + R(l.z, 10, 2) + "," + R(l.t, 10, 2) + "," + R(l.td, 10, 2) + "," + R(l.dir, 10, 2) + "," + R(l.kt, 10, 2));
    r.lines.push_back("%END%");
    r.at = {{Q::T, Piece(',', 3)}, {Q::Dew, Piece(',', 4)}, {Q::Dir, Piece(',', 5)}, {Q::Speed, Piece(',', 6)}, {Q::Height, Piece(',', 2)}};
    r.missing = {{Q::T, "  -9999.00"}, {Q::Dew, "  -9999.00"}, {Q::Dir, "  -9999.00"}, {Q::Speed, "  -9999.00"}, {Q::Height, "  -9999.00"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-9999.00"};
        for (std::size_t i = 6; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 1), m), Value(l, Piece(',', 2), m));
            f.t = Value(l, Piece(',', 3), m);
            f.td = Has(f.t) ? Value(l, Piece(',', 4), m) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Piece(',', 5), m);
                f.kt = std::round(Value(l, Piece(',', 6), m));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 8;
    r.surface = 6;
    r.above = {8, 9, 10};
    r.elevation = 345;
    return r;
}

// The NSHARP text of an upper-air observation: the " BUFRUA " line with station, time and
// position, the "PRESSURE" header, then level lines of blank-separated numbers (pressure,
// height with its decimal point, temperature, dew point, direction, speed; -9999 missing).
Reader Nsharp2() {
    Reader r = Make("NSHARP2", "nsharp2.txt");
    r.lines = {"OBS BUFRUA KOUN 110522/1200 LAT= 35.18 LON= -97.44", "PRESSURE   HEIGHT   TEMP   DWPT   WDIR   WSPD"};
    for (const Level& l : kLevels)
        r.lines.push_back(R(l.p, 6, 1) + R(l.z, 8, 1) + R(l.t, 7, 1) + R(l.td, 7, 1) + R(l.dir, 6, 0) + R(l.kt, 5, 0));
    r.at = {{Q::T, Cols(15, 7)}, {Q::Dew, Cols(22, 7)}, {Q::Dir, Cols(29, 6)}, {Q::Speed, Cols(35, 5)}, {Q::Height, Cols(7, 8)}};
    r.missing = {{Q::T, "-9999"}, {Q::Dew, "-9999"}, {Q::Dir, "999"}, {Q::Speed, "999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 2; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(1, 6)), Value(l, Cols(7, 8)));
            f.t = Value(l, Cols(15, 7), {"-9999"});
            f.td = Has(f.t) ? Value(l, Cols(22, 7), {"-9999"}) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(29, 6), {"999"});
                f.kt = Value(l, Cols(35, 5), {"999"});
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 4;
    r.surface = 2;
    r.above = {4, 5, 6};
    r.elevation = 345;
    const std::string why = "the level lines are numbers between blanks: a field left empty cannot be told from the blanks around "
                            "it, the layout writes -9999 where it has no value";
    r.without = {{"blank temperature", why}, {"blank dew point", why}, {"blank direction", why}, {"blank speed", why}, {"blank height", why}};
    return r;
}

// ---- Forecast and web model texts -------------------------------------------------------------

// The speeds in metres per second that the forecast tables print for the levels' knots.
const double kForecastMs[] = {5.1, 7.7, 12.9, 18.0, 25.7};

// A forecast table row: pressure, height, temperature, dew point, direction, speed (m/s), their
// decimal points in columns 7, 15, 22, 29, 37 and 44; NOAA READY's temperature and dew point a
// column wider.
std::string ForecastRow(const Level& l, double ms, bool ready) {
    char b[96];
    if (ready) std::snprintf(b, sizeof b, "%8.1f%8.1f%7.2f%8.2f%7.1f%7.1f", l.p, l.z, l.t, l.td, l.dir, ms);
    else std::snprintf(b, sizeof b, "%8.1f%8.1f%7.1f%7.1f%8.1f%7.1f", l.p, l.z, l.t, l.td, l.dir, ms);
    return b;
}

// The fields of a forecast table's row, where the decimal points of its first row put them.
struct ForecastPlaces {
    Place p, z, t, td, dir, speed;
};
ForecastPlaces ForecastColumns(bool ready) {
    if (ready) return {Cols(3, 6), Cols(10, 6), Cols(18, 6), Cols(25, 7), Cols(34, 5), Cols(41, 5)};
    return {Cols(3, 6), Cols(10, 6), Cols(19, 5), Cols(25, 6), Cols(34, 5), Cols(41, 5)};
}

Reader Forecast(bool ready) {
    Reader r = Make(ready ? "NOAAREADY" : "FCST", ready ? "ready.txt" : "fcst.txt");
    if (ready)
        r.lines = {" NOAA Air Resources Laboratory", "DATE/TIME:110522 1200 LAT.:  35.18  LON.:  -97.44", " (model GFS)",
                   " PRESS HGT(MSL) TEMP  DEW PT  WND DIR  WND SPD", " HPA       M      C      C      DEG      M/S",
                   " ---------------------------------------------"};
    else
        r.lines = {"Sounding for location: KOUN", " model: NAM", " elevation: 345 m",
                   " YR: 11 MON: 5 DAY: 22 HOUR: 12 LAT.:  35.18  LON.:  -97.44", " PRESS HGT(MSL) TEMP  DEW PT  WND DIR  WND SPD",
                   " HPA       M      C      C      DEG      M/S", " E = Estimated Surface Height", " --------------------------------------------"};
    const std::size_t first = r.lines.size();
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(ForecastRow(kLevels[i], kForecastMs[i], ready));
    const ForecastPlaces c = ForecastColumns(ready);
    r.at = {{Q::T, c.t}, {Q::Dew, c.td}, {Q::Dir, c.dir}, {Q::Speed, c.speed}, {Q::Height, c.z}};
    r.missing = {{Q::Dew, "-999"}};
    r.read = [first, c](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = first; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, c.p), Value(l, c.z), Value(l, c.t));
            const double td = Value(l, c.td, {"NaN"});
            f.td = Has(f.t) && Has(td) && td > -273 ? td : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, c.dir);
                f.kt = std::round(Value(l, c.speed) * 1.943846);
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = first + 2;
    r.surface = first;
    r.above = {first + 2, first + 3, first + 4};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line " + std::to_string(first + 3) + ": no wind at 1484.0 m",
                                           "the table gives one wind per level: a line without its temperature is no level, and its "
                                           "wind goes with it"}}}};
    return r;
}

// A TwisterData row: pressure, height, temperature, dew point, humidity, mixing ratio,
// direction, speed (knots), each followed by a tab.
Reader Twister() {
    Reader r = Make("TwisterData", "twister.txt");
    r.lines = {"NAM Text Sounding | 12 UTC Sun 22 May 2011 | Lat: 35.18 | Lon: -97.44|", "PRES\tHGHT\tTEMP\tDWPT\tRELH\tMIXR\tDRCT\tSKNT\t"};
    for (const Level& l : kLevels)
        r.lines.push_back(R(l.p, 0, 1) + "\t" + R(l.z, 0, 0) + "\t" + R(l.t, 0, 1) + "\t" + R(l.td, 0, 1) + "\t" + R(l.rh, 0, 0) + "\t5.0\t" +
                          R(l.dir, 0, 0) + "\t" + R(l.kt, 0, 0) + "\t");
    r.at = {{Q::T, Piece('\t', 3)}, {Q::Dew, Piece('\t', 4)}, {Q::Dir, Piece('\t', 7)}, {Q::Speed, Piece('\t', 8)}, {Q::Height, Piece('\t', 2)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 2; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece('\t', 1)), Value(l, Piece('\t', 2)), Value(l, Piece('\t', 3)));
            f.td = Has(f.t) ? Value(l, Piece('\t', 4)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Piece('\t', 7));
                f.kt = Value(l, Piece('\t', 8));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 4;
    r.surface = 2;
    r.above = {4, 5, 6};
    // With a wind on every level the winds stand on the levels, whose heights the analysis computes.
    r.tol.windZ = 10;
    r.elevation = 345;
    return r;
}

// A Meteociel level line, its values in fixed columns, each followed by its unit: altitude (m),
// "(Sol)" on the ground line, pressure (hPa), temperature, wet-bulb, virtual and dew-point
// temperatures (C), humidity (%), direction and speed (km/h) about a "/"; from the top down.
std::string MeteocielLine(const Level& l, bool ground) {
    return Columns({{1, R(l.z, 5, 0) + " m"}, {9, ground ? "(Sol)" : ""}, {15, R(l.p, 4, 0) + " hPa"}, {24, R(l.t, 5, 1) + " C"},
                    {32, R(l.t - 1, 5, 1) + " C"}, {40, R(l.t + 1, 5, 1) + " C"}, {48, R(l.td, 5, 1) + " C"}, {56, R(l.rh, 3, 0) + " %"},
                    {62, R(l.dir, 3, 0) + " /"}, {68, R(std::round(l.kt * 1.852), 3, 0) + " km/h"}});
}

Reader Meteociel() {
    Reader r = Make("Meteociel", "meteociel.txt");
    r.lines = {"Station Run 12Z", "Sondage\tGFS 12Z Norman", "Altitude Pression Temp Tw Tv Td Hum Vent"};
    for (std::size_t i = kLevels.size(); i-- > 0;) r.lines.push_back(MeteocielLine(kLevels[i], i == 0));
    r.lines.push_back("Niveaux");
    r.at = {{Q::T, Cols(24, 5)}, {Q::Dew, Cols(48, 5)}, {Q::Dir, Cols(62, 3)}, {Q::Speed, Cols(68, 3)}, {Q::Height, Cols(1, 5)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 3; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(15, 4)), Value(l, Cols(1, 5)), Value(l, Cols(24, 5)));
            f.td = Has(f.t) ? Value(l, Cols(48, 5)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(62, 3));
                f.kt = Value(l, Cols(68, 3)) * 0.539593;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 5;
    r.surface = 7;
    r.above = {3, 4, 5};
    // With a wind on every level the winds stand on the levels, whose heights the analysis computes.
    r.tol.windZ = 10;
    r.elevation = 345;
    return r;
}

// An NCAR/4DWX data row: height above the ground, temperature, humidity (%), speed (m/s),
// direction, pressure, each with its decimal point.
std::string VirtualRow(const Level& l, double ms) {
    char b[96];
    std::snprintf(b, sizeof b, "%7.1f %7.1f %6.1f %6.1f %6.1f %7.1f", l.z - 345, l.t, l.rh, ms, l.dir, l.p);
    return b;
}

Reader Virtual() {
    Reader r = Make("NCAR/4DWX Virtual Sounding", "virtual.txt");
    r.lines = {"2011-05-22_12Z i,j=  10  20 lat,long= 35.180, -97.440 ", "SFALT, SFPRS,", "  345  970.0", "   HGT    TEMP     RH    SPD    DIR    PRES"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(VirtualRow(kLevels[i], kForecastMs[i]));
    r.lines.push_back("");
    r.at = {{Q::T, Cols(9, 7)}, {Q::Dew, Cols(17, 6)}, {Q::Dir, Cols(31, 6)}, {Q::Speed, Cols(24, 6)}, {Q::Height, Cols(1, 7)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(38, 7)), Value(l, Cols(1, 7)) + 345, Value(l, Cols(9, 7)));
            f.td = DewPointOf(f.t, Value(l, Cols(17, 6)));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(31, 6));
                f.kt = std::round(Value(l, Cols(24, 6)) * 1.943846);
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    r.listed = true;
    return r;
}

// The Tephis file: one line per element, pressure and forecast hour ("TT" temperature, "ES"
// dew-point depression, "UV" speed, "WD" direction, "GZ" height in decametres), here each
// written in fixed widths. The lines of one pressure are one entry of the row's lines, so that a
// shape reaches each of them.
std::string TephisLine(const char* element, const Level& l, double value) {
    char b[48];
    std::snprintf(b, sizeof b, "%s,%04d,00,%7.1f", element, static_cast<int>(l.p), value);
    return b;
}
constexpr long kTephisLine = 20;  // 18 characters and the line end

Reader Tephis() {
    Reader r = Make("Tephis", "tephis.csv");
    r.lines = {"GEM,regional,model,run,2011052212,lat=35.18,lon=-97.44,end", "header two", "header three"};
    for (const Level& l : kLevels)
        r.lines.push_back(TephisLine("TT", l, l.t) + "\r\n" + TephisLine("ES", l, l.t - l.td) + "\r\n" + TephisLine("UV", l, l.kt) + "\r\n" +
                          TephisLine("WD", l, l.dir) + "\r\n" + TephisLine("GZ", l, l.z / 10));
    const auto at = [](long line) { return Cols(line * kTephisLine + 12, 7); };
    r.at = {{Q::T, at(0)}, {Q::Dew, at(1)}, {Q::Speed, at(2)}, {Q::Dir, at(3)}, {Q::Height, at(4)}};
    r.read = [at](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 3; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(3 + (i - 3) * 5 + 1), Value(l, Cols(4, 4)), Value(l, at(4)) * 10, Value(l, at(0)));
            f.td = Has(f.t) ? f.t - Value(l, at(1)) : kNone;
            if (Has(f.z)) {
                f.kt = Value(l, at(2));
                f.dir = Value(l, at(3));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 5;
    r.surface = 3;
    r.above = {5, 6, 7};
    r.elevation = 345;
    r.listed = true;
    return r;
}

// The Wxcaster table of one forecast hour: rows of a 15-character label and the hour's
// 7-character column; the surface rows, then a block of six rows per pressure level (height,
// temperature, dew point, humidity, direction, speed). Each block is one entry of the row's
// lines (the surface's with a humidity row, so that its wind rows stand as a block's), so that
// a shape reaches each of its rows.
std::string WxRow(const std::string& label, const std::string& value) {
    char b[64];
    std::snprintf(b, sizeof b, "%-15s%7s", label.c_str(), value.c_str());
    return b;
}
constexpr long kWxRow = 24;  // 22 characters and the line end

Reader Wxcaster() {
    Reader r = Make("Wxcaster", "wxcaster.txt");
    r.lines = {"Station ID: KOUN Lat: 35.18 Long: -97.44 Elev: 345", "GFS Model Run: 12Z May 22, 2011", "Forecast table", WxRow("Fcst Time", "0hr")};
    const Level& s = kLevels[0];
    const auto f = [](double c) { return R(c * 9 / 5 + 32, 0, 1); };
    r.lines.push_back(WxRow("SFC PRS", R(s.p, 0, 1)) + "\r\n" + WxRow("2M AGL TMP", f(s.t)) + "\r\n" + WxRow("2M AGL DPT", f(s.td)) + "\r\n" +
                      WxRow("2M AGL RH", R(s.rh, 0, 0)) + "\r\n" + WxRow("10M AGL DIR", R(s.dir, 0, 0)) + "\r\n" + WxRow("10M AGL SPD", R(s.kt, 0, 0)));
    for (std::size_t i = 1; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        const std::string p = R(l.p, 0, 0);
        r.lines.push_back(WxRow(p + "mb GPH (m):", R(l.z, 0, 0)) + "\r\n" + WxRow(p + "mb TMP (C):", R(l.t, 0, 1)) + "\r\n" +
                          WxRow(p + "mb DPT (C):", R(l.td, 0, 1)) + "\r\n" + WxRow(p + "mb RH (%):", R(l.rh, 0, 0)) + "\r\n" +
                          WxRow(p + "mb DIR:", R(l.dir, 0, 0)) + "\r\n" + WxRow(p + "mb SPD (kt):", R(l.kt, 0, 0)));
    }
    const auto at = [](long row) { return Cols(row * kWxRow + 16, 7); };
    r.at = {{Q::T, at(1)}, {Q::Dew, at(2)}, {Q::Dir, at(4)}, {Q::Speed, at(5)}, {Q::Height, at(0)}};
    r.read = [at](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const auto c = [](double f) { return Has(f) ? (f - 32) * 5 / 9 : kNone; };
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            const bool ground = i == 4;
            FileLevel lv = Line(static_cast<int>(5 + (i - 4) * 6), ground ? Value(l, at(0)) : std::stod(l.substr(0, l.find("mb"))));
            lv.z = ground ? 345 : Value(l, at(0));
            lv.t = ground ? c(Value(l, at(1))) : Value(l, at(1));
            lv.td = Has(lv.t) ? (ground ? c(Value(l, at(2))) : Value(l, at(2))) : kNone;
            if (Has(lv.z)) {
                lv.dir = Value(l, at(4));
                lv.kt = Value(l, at(5));
            }
            out.push_back(lv);
        }
        return out;
    };
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    // With a wind on every level the winds stand on the levels, whose heights the analysis computes.
    r.tol.windZ = 10;
    r.elevation = 345;
    r.listed = true;
    return r;
}

// ---- WXBRIEF, TASK and LAP -------------------------------------------------------------------

// A WXBRIEF table line's left block: pressure 1-4, temperature 14-18 (its point in column 17),
// dew-point depression 20-23, direction 27-29, speed 32-34 (knots).
std::string WxbriefLine(const Level& l) {
    return Columns({{1, R(l.p, 4, 0)}, {14, R(l.t, 5, 1)}, {20, R(l.t - l.td, 4, 1)}, {27, Zeros(l.dir, 3)}, {32, R(l.kt, 3, 0)}, {75, " "}});
}

Reader Wxbrief() {
    // Station 72357, listed at 357 m: the briefing gives no elevation of its own.
    Reader r = Make("WXBRIEF", "brief.txt");
    r.lines = {"72357      1200Z  VELT DATA", "WEATHER BRIEFING", "==== PRES  HGT  TEMP  DEP  WIND ===="};
    for (const Level& l : kLevels) r.lines.push_back(WxbriefLine(l));
    r.lines.insert(r.lines.end(), {"MEAN LAYER WINDS  0-6 KM  250/35", "  SFC-3KM 220/20", "END OF BRIEFING"});
    r.at = {{Q::T, Cols(14, 5)}, {Q::Dew, Cols(20, 4)}, {Q::Dir, Cols(27, 3)}, {Q::Speed, Cols(32, 3)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 3; i + 3 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(1, 4)));
            f.t = Text(l, Cols(17, 1)) == "." ? Value(l, Cols(14, 5)) : kNone;
            f.td = Has(f.t) ? f.t - Value(l, Cols(20, 4)) : kNone;
            f.dir = Value(l, Cols(27, 3));
            f.kt = Value(l, Cols(32, 3));
            out.push_back(f);
        }
        return out;
    };
    // The winds stand on their pressure levels, whose heights the analysis computes.
    r.tol.windZ = 10;
    r.aloft = 5;
    r.surface = 3;
    r.above = {5, 6, 7};
    r.elevation = 357;
    r.without = {{"blank height", "the table's pressure levels give no height: they stand where the pressures above the station put them"}};
    r.named = {{"blank temperature", {{"line 6: no wind at 850.0 hPa", "the left block's wind stands on its pressure level: a line "
                                                                       "without its temperature has none to carry it"}}}};
    return r;
}

// A TASK data line: elapsed time, pressure, temperature, humidity (%), direction, speed (m/s),
// ascent rate, GPS altitude (m), longitude and latitude, the columns placed from the line's
// first decimal point (here in column 5).
std::string TaskLine(double seconds, const Level& l, double ms) {
    return Columns({{1, R(seconds, 6, 1)}, {8, R(l.p, 7, 1)}, {16, R(l.t, 5, 1)}, {22, R(l.rh, 6, 1)}, {30, R(l.dir, 5, 1)}, {37, R(ms, 6, 1)},
                    {46, "     5.0"}, {68, R(l.z, 7, 0)}, {77, "-97.4400"}, {88, "35.1800"}});
}

Reader Task() {
    Reader r = Make("TASK", "task.txt");
    r.lines = {"Data Type:                         TASK Sounding", "Project ID:                        TEST",
               "Launch Site Type/Site ID:          Norman", "Launch Location (lon,lat,alt):     097 26.40'W, 35 10.80'N, 345",
               "Launch time:    2011, 05, 22, 12:00:00", " Time   Press   Temp    RH     Dir    Spd", "  sec      mb      C     %     deg    m/s",
               "------ ------- ----- ------ ----- ------ ----------------------"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(TaskLine(static_cast<double>(i * 60), kLevels[i], kForecastMs[i]));
    // The surface line without its wind, as the files begin.
    r.lines[8] = Put(Put(r.lines[8], Cols(30, 5), "999.0"), Cols(37, 6), "999.0");
    r.at = {{Q::T, Cols(16, 5)}, {Q::Dew, Cols(22, 6)}, {Q::Dir, Cols(30, 5)}, {Q::Speed, Cols(37, 6)}, {Q::Height, Cols(68, 7)}};
    r.missing = {{Q::T, "999.0"}, {Q::Dew, "-1.0"}, {Q::Dir, "999.0"}, {Q::Speed, "999.0"}, {Q::Height, "99999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 8; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(8, 7)), Value(l, Cols(68, 7), {"99999"}), Value(l, Cols(16, 5), {"999.0"}));
            const double rh = Value(l, Cols(22, 6));
            f.td = Has(rh) && rh > 0 && rh <= 100 ? DewPointOf(f.t, rh) : kNone;
            // A line without its GPS altitude gives its wind by its pressure.
            f.dir = Value(l, Cols(30, 5), {"999.0"});
            f.kt = std::round(Value(l, Cols(37, 6), {"999.0"}) / kKnot * 10) / 10;
            out.push_back(f);
        }
        return out;
    };
    // A wind by pressure stands at its level's height, which the analysis computes.
    r.tol.windZ = 10;
    r.aloft = 10;
    r.surface = 8;
    r.above = {10, 11, 12};
    r.elevation = 345;
    r.boxes = 1;  // the surface wind made from the first wind found is told
    r.named = {{"*", {{"added wind at 345.0 m: 190.0/15.0", "a surface without its wind gets the first wind found, as the CLASS "
                                                            "files' reader gives it, and the user is told so"}}},
               {"blank temperature", {{"line 11: no wind at 1484.0 m", "a line without its temperature is passed over whole, its wind "
                                                                        "with it"}}}};
    return r;
}

// A LAP level line: flag 1-2 (0 for a used level), height above the ground 6-11, speed 14-18
// (m/s), direction 21-25, vertical wind 41-46.
std::string LapLine(double h, double ms, double dir) {
    return Columns({{1, " 0"}, {6, R(h, 6, 0)}, {14, R(ms, 5, 1)}, {21, R(dir, 5, 0)}, {28, "snr  cnt"}, {41, R(0.05, 6, 2)}, {49, "q"}});
}

Reader Lap() {
    Reader r = Make("LAP", "lap.txt");
    r.lines = {"CDF Type: LAP  Program: WINDS  Version: 4.1", "Project:               NORMAN", "Date:                  05/22/11",
               "Elevation (m):          345", "Lat (deg)              35.18   North   Lon (deg)             97.440  W", "Code  HT   SPD  DIR",
               "1200         5", LapLine(100, 4, 250), LapLine(250, 5.5, 260), LapLine(500, 6, 265), LapLine(1000, 7, 270), LapLine(2000, 8.2, 280)};
    r.at = {{Q::Dir, Cols(21, 5)}, {Q::Speed, Cols(14, 5)}, {Q::Height, Cols(6, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 7; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, Cols(6, 6)) + 345);
            if (Has(f.z)) {
                f.dir = Value(l, Cols(21, 5));
                f.kt = std::round(Value(l, Cols(14, 5)) / kKnot * 10) / 10;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 9;
    r.surface = 7;
    r.above = {9, 10, 11};
    r.elevation = 345;
    const std::string why = "a wind profiler measures winds only";
    r.without = {{"blank temperature", why}, {"blank dew point", why}, {"humidity stops", why}};
    r.named = {{"*",
                {{"added level at 972.5 hPa: 0.0/0.0", "a sounding of winds only gets the standard pressures of the ground and its top wind as its frame"},
                 {"added level at 761.5 hPa: 0.0/0.0", "the same frame"},
                 {"added wind at 345.0 m: 250.0/3.9", "the surface wind the option adds under the lowest gate"}}}};
    r.named["surface without wind"] = {{"added wind at 345.0 m: 260.0/5.3", "the same surface wind, under the lowest gate with a wind"}};
    r.unseen = {{"surface without wind", {"added wind at 345.0 m: 250.0/3.9"}}};
    return r;
}

// ---- The surface-layer CLIMAT table ------------------------------------------------------------

// A row of the table: its label, then one 7-character cell per level, column c from position
// 34 + 8c, right-aligned; every row written 144 characters wide (13 cells).
std::string ClimatRow(const std::string& label, const std::vector<std::string>& cells) {
    std::vector<std::pair<long, std::string>> pieces{{1, label}};
    for (std::size_t c = 0; c < cells.size(); ++c) pieces.emplace_back(42 + 8 * static_cast<long>(c), R(std::stod(cells[c]), 7, 1));
    std::string row = Columns(pieces);
    row.resize(144, ' ');
    return row;
}
constexpr long kClimatRow = 146;  // 144 characters and the line end

// A block of six rows (pressure, altitude, temperature, dew-point depression, speed in m/s,
// direction), one column per level; in the first block the altitude row's first cell is the
// surface pressure. Each block is one entry of the row's lines, so that a shape reaches each of
// its rows.
std::string ClimatBlock(const std::vector<Level>& levels, const std::vector<double>& ms, bool first) {
    // The pressure row names all 13 levels; the other rows are filled where the levels are.
    std::vector<std::string> p, h, t, d, s, w;
    for (std::size_t c = levels.size(); c < 13; ++c) p.push_back(R(levels.back().p - 25.0 * static_cast<double>(c + 1 - levels.size()), 0, 1));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& l = levels[i];
        p.insert(p.begin() + static_cast<long>(i), R(l.p, 0, 1));
        h.push_back(first && i == 0 ? R(l.p, 0, 1) : R(l.z, 0, 0));
        t.push_back(R(l.t, 0, 1));
        d.push_back(R(l.t - l.td, 0, 1));
        s.push_back(R(ms[i], 0, 1));
        w.push_back(R(l.dir, 0, 0));
    }
    return ClimatRow("Surface pressure (hPa)", p) + "\r\n" + ClimatRow("Altitude (m)", h) + "\r\n" + ClimatRow("Temperature (C)", t) + "\r\n" +
           ClimatRow("Dew point depression (C)", d) + "\r\n" + ClimatRow("Wind speed (m/s)", s) + "\r\n" + ClimatRow("Wind direction (deg)", w);
}

Reader ClimatSurface() {
    // Station 72357, listed at 357 m; four levels in the first block, the fifth in the second.
    Reader r = Make("CLIMAT Sfc Lyr", "climat.txt");
    r.lines = {"S u r f a c e   l a y e r   C L I M A T", "ObsPoint: NORMAN OK (72357)   Times: 05.2011-05.2011 /", "",
               ClimatBlock({kLevels.begin(), kLevels.begin() + 4}, {5.1, 7.7, 12.9, 18.0}, true), "",
               ClimatBlock({kLevels.begin() + 4, kLevels.end()}, {25.7}, false)};
    // The cells of a block's first column.
    const auto at = [](long row) { return Cols(row * kClimatRow + 42, 7); };
    r.at = {{Q::T, at(2)}, {Q::Dew, at(3)}, {Q::Speed, at(4)}, {Q::Dir, at(5)}, {Q::Height, at(1)}};
    r.read = [](const std::vector<std::string>& file) {
        // A level is a block's column: "line" 10 times the block plus the column.
        std::vector<FileLevel> out;
        for (int block = 1; block <= 2; ++block) {
            const std::vector<std::string> rows = Split(file[block == 1 ? 3 : 5], '\n');
            for (int c = 1; c <= 13; ++c) {
                const auto cell = [&](std::size_t row) { return Value(rows[row], Cols(34 + 8 * c, 7)); };
                if (!Has(cell(2)) && !Has(cell(3)) && !Has(cell(4))) continue;  // a column of no level
                FileLevel f = Line(10 * block + c, block == 1 && c == 1 ? cell(1) : cell(0));
                f.t = cell(2);
                f.td = Has(f.t) ? f.t - cell(3) : kNone;
                f.kt = cell(4) / kKnot;
                f.dir = cell(5);
                out.push_back(f);
            }
        }
        return out;
    };
    // The winds stand on their levels, whose heights the analysis computes.
    r.tol.windZ = 10;
    r.aloft = 5;
    r.surface = 3;
    r.above = {5};
    r.elevation = 357;
    r.named = {{"blank temperature", {{"line 21: no wind at 500.0 hPa", "a wind stands on its column's level: a column without its "
                                                                        "temperature has none to carry it"}}}};
    return r;
}

}  // namespace

std::vector<Reader> RowsArchives() {
    return {Wsi(), Composite(), Ncdc(), Fsl(), Cards6300(), Bom(), Gsd(), Cards6200(), Igra(), Paos(), MeteoSwiss(),
            Bufkit(""), Bufkit("SREF member one"), Maps(), Acars(), Satellite("NUCAPS"), Satellite("AWIPS"), Sharp(), Nsharp(),
            Nsharp2(), Forecast(false), Forecast(true), Twister(), Meteociel(), Virtual(), Tephis(), Wxcaster(), Wxbrief(), Task(),
            Lap(), ClimatSurface()};
}

}  // namespace velt::test::shapes
