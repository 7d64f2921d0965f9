// Rows of the reader table: the radiosonde makers' files and the radiometer.

#include "decoders/tests/ReaderShapes.h"

#include "analysis/DewPoint.h"
#include "analysis/Moisture.h"
#include "diagram/Transforms.h"

namespace velt::test::shapes {
namespace {

// The speeds in metres per second that the makers' files give for the levels' knots.
const double kMs[] = {5.1, 7.7, 12.9, 18.0, 25.7};
double KnotsOf(double ms) { return std::round(ms / kKnot * 10) / 10; }

// ---- Meteomodem ------------------------------------------------------------------------------

// A Meteomodem data line: tab-separated fields, 1 the time hhmmss, 2 the height (m above sea
// level), 3 and 4 the position, 8 the speed (m/s), 9 the direction, 13 the temperature, 14 the
// humidity (%), 16 the pressure; at least 100 characters.
std::string MeteomodemLine(int step, const Level& l, double ms) {
    std::vector<std::string> f(20, "0.0");
    char clock[8];
    std::snprintf(clock, sizeof clock, "1200%02d", step * 10);
    f[0] = clock;
    f[1] = R(l.z, 0, 0);
    f[2] = "35.1800";
    f[3] = "-97.4400";
    f[7] = R(ms, 0, 2);
    f[8] = R(l.dir, 0, 0);
    f[12] = R(l.t, 0, 1);
    f[13] = R(l.rh, 0, 0);
    f[15] = R(l.p, 0, 2);
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "\t" : "") + f[i];
    return line + "\tpadding to the length of a data line of the ground system";
}

Reader Meteomodem() {
    // The launch date and time stand in the file's name from its third character.
    Reader r = Make("Meteomodem", "MM201105221200.txt");
    r.lines = {"Temps\tAltitude\tLat\tLon\tx\tx\tx\tVent\tDir\tx\tx\tx\tTemp\tHum\tHumTemp\tPression"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(MeteomodemLine(static_cast<int>(i), kLevels[i], kMs[i]));
    r.at = {{Q::T, Piece('\t', 13)}, {Q::Dew, Piece('\t', 14)}, {Q::Dir, Piece('\t', 9)}, {Q::Speed, Piece('\t', 8)}, {Q::Height, Piece('\t', 2)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece('\t', 16)), Value(l, Piece('\t', 2)), Value(l, Piece('\t', 13)));
            f.td = DewPointOf(f.t, Value(l, Piece('\t', 14)));
            if (Has(f.z)) {
                f.dir = Value(l, Piece('\t', 9));
                f.kt = KnotsOf(Value(l, Piece('\t', 8)));
            }
            out.push_back(f);
        }
        return out;
    };
    // A line's wind stands at its level, whose height the analysis computes: as the level's own
    // height, within the levels' tolerance of the file's.
    r.tol.windZ = r.tol.z;
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    r.elevation = 345;
    return r;
}


// ---- Meisei ----------------------------------------------------------------------------------

// An RS-06 line: ten fields each with its decimal point, one blank apart: height (km above the
// surface), pressure, temperature (K), humidity (%), two unused, speed (m/s), direction,
// latitude and longitude; "NaN" missing. Each field ends two characters after its point.
const long kRs06Start[] = {0, 1, 8, 16, 24, 31, 38, 45, 52, 59, 66};  // the fields' first columns
const long kRs06Width[] = {0, 6, 7, 7, 6, 6, 6, 6, 6, 6, 6};
Place Rs06(int k) { return Cols(kRs06Start[k], kRs06Width[k]); }

// The files' first three lines hold "0.10", "0.20" and "0.30": here in the first unused field.
std::string Rs06Line(std::size_t i, const Level& l, double ms) {
    const double v[] = {0, std::round(l.z - 345) / 1000, l.p, l.t + 273.15, l.rh, 0.1 * static_cast<double>(i + 1), 0, ms, l.dir, 35.18, -97.44};
    std::string line;
    for (int k = 1; k <= 10; ++k) line = Put(line, Rs06(k), R(v[k], 0, 2));
    return line;
}

Reader MeiseiRs06() {
    // The date and hour in local time stand in the file's name; the file gives no elevation:
    // its heights stand above the surface.
    Reader r = Make("Meisei RS-06", "2011-05-22_21_rs06.txt");
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(Rs06Line(i, kLevels[i], kMs[i]));
    r.at = {{Q::T, Rs06(3)}, {Q::Dew, Rs06(4)}, {Q::Dir, Rs06(8)}, {Q::Speed, Rs06(7)}, {Q::Height, Rs06(1)}};
    r.missing = {{Q::T, "NaN"}, {Q::Dew, "NaN"}, {Q::Dir, "NaN"}, {Q::Speed, "NaN"}, {Q::Height, "NaN"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"NaN"};
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Rs06(2), m), std::round(Value(l, Rs06(1), m) * 1000));
            f.t = Value(l, Rs06(3), m) - 273.15;
            f.td = DewPointOf(f.t, Value(l, Rs06(4), m));
            if (Has(f.z)) {
                f.dir = Value(l, Rs06(8), m);
                f.kt = KnotsOf(Value(l, Rs06(7), m));
            }
            out.push_back(f);
        }
        return out;
    };
    // A line's wind stands at its level, whose height the analysis computes from the ground: as
    // the level's own height, within the levels' tolerance of the file's.
    r.tol.windZ = r.tol.z;
    r.aloft = 2;
    r.surface = 0;
    r.above = {2, 3, 4};
    return r;
}

// An SNJ line: "|" fields, the station, year, month, day and hour, the time, then pressure
// (whole mb), height above sea level, temperature in tenths, an unused field, the dew point in
// tenths, the direction and after the last "|" the speed in tenths of knots; the first line is
// the header and the surface line at once.
std::string SnjLine(const Level& l) {
    return "72357|2011|05|22|12|12:00:00|" + R(l.p, 0, 0) + "|" + R(l.z, 0, 0) + "|" + R(l.t * 10, 0, 0) + "|0|" + R(l.td * 10, 0, 0) + "|" +
           R(l.dir, 0, 0) + "|" + R(l.kt * 10, 0, 0);
}

Reader MeiseiSnj() {
    Reader r = Make("Meisei SNJ", "snj.txt");
    for (const Level& l : kLevels) r.lines.push_back(SnjLine(l));
    r.at = {{Q::T, Piece('|', 9)}, {Q::Dew, Piece('|', 11)}, {Q::Dir, Piece('|', 12)}, {Q::Speed, Piece('|', 13)}, {Q::Height, Piece('|', 8)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece('|', 7)), Value(l, Piece('|', 8)), Value(l, Piece('|', 9)) / 10);
            f.td = Has(f.t) ? Value(l, Piece('|', 11)) / 10 : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Piece('|', 12));
                f.kt = Value(l, Piece('|', 13)) / 10;
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 2;
    r.surface = 0;
    r.above = {2, 3, 4};
    r.elevation = 345;
    return r;
}

// A Meisei CSV data line: the time of day, then comma fields 10 direction, 11 speed (m/s), 12
// height above sea level, 18 and 19 the sonde's position, 21 pressure, 22 temperature, 23
// humidity (%); "--" missing.
std::string MeiseiCsvLine(int step, const Level& l, double ms) {
    std::vector<std::string> f(25, "0");
    char clock[12];
    std::snprintf(clock, sizeof clock, "12:%02d:00", step);
    f[0] = clock;
    f[9] = R(l.dir, 0, 0);
    f[10] = R(ms, 0, 1);
    f[11] = R(l.z, 0, 0);
    f[17] = "35.1800";
    f[18] = "-97.4400";
    f[20] = R(l.p, 0, 1);
    f[21] = R(l.t, 0, 1);
    f[22] = R(l.rh, 0, 0);
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line;
}

Reader MeiseiCsv() {
    Reader r = Make("Meisei CSV", "meisei.csv");
    r.lines = {"RS-11G,x,x,x,2011/05/22,12:00:00,x,x,Norman,35.18,-97.44,x,345", "2", "3", "4", "5", "6",
               "ObsTime,SondeN,FCnt,a,b,c,d,e,f,Dir,Speed,Height"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(MeiseiCsvLine(static_cast<int>(i), kLevels[i], kMs[i]));
    r.at = {{Q::T, Piece(',', 22)}, {Q::Dew, Piece(',', 23)}, {Q::Dir, Piece(',', 10)}, {Q::Speed, Piece(',', 11)}, {Q::Height, Piece(',', 12)}};
    r.missing = {{Q::T, "--"}, {Q::Dew, "--"}, {Q::Dir, "--"}, {Q::Speed, "--"}, {Q::Height, "--"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"--"};
        for (std::size_t i = 7; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 21), m), Value(l, Piece(',', 12), m), Value(l, Piece(',', 22), m));
            f.td = DewPointOf(f.t, Value(l, Piece(',', 23), m));
            if (Has(f.z)) {
                f.dir = Value(l, Piece(',', 10), m);
                f.kt = KnotsOf(Value(l, Piece(',', 11), m));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 9;
    r.surface = 7;
    r.above = {9, 10, 11};
    r.elevation = 345;
    return r;
}

// ---- The flight report -------------------------------------------------------------------------

// A profile row: seconds 1-8, pressure 26-32, temperature 50-56, speed 98-101 (m/s), direction
// 104-106, longitude 121-131, latitude 135-143, height above sea level 146-151, dew point
// 152-156.
std::string FlightRow(int seconds, const Level& l, double ms) {
    return Columns({{1, R(seconds, 8, 0)}, {26, R(l.p, 7, 2)}, {50, R(l.t, 7, 2)}, {98, R(ms, 4, 1)}, {104, R(l.dir, 3, 0)},
                    {121, R(-97.44, 11, 6)}, {135, R(35.18, 9, 5)}, {146, R(l.z, 6, 0)}, {152, R(l.td, 5, 1)}});
}

Reader FlightReport() {
    Reader r = Make("Decoder1", "flight.txt");
    r.lines = {"Flight Information:", "Launch Date: Sunday, May 22, 2011 Launch Time: 12:00:00 Z", "Site: Norman", "Profile Data:",
               "     sec                   hPa                     C", std::string(60, '-')};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(FlightRow(static_cast<int>(i * 60), kLevels[i], kMs[i]));
    r.lines.push_back("Tropopauses:");
    r.at = {{Q::T, Cols(50, 7)}, {Q::Dew, Cols(152, 5)}, {Q::Dir, Cols(104, 3)}, {Q::Speed, Cols(98, 4)}, {Q::Height, Cols(146, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 6; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(26, 7)), Value(l, Cols(146, 6)), Value(l, Cols(50, 7)));
            f.td = Has(f.t) ? Value(l, Cols(152, 5)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(104, 3));
                f.kt = KnotsOf(Value(l, Cols(98, 4)));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;  // the winds stand at their levels, whose heights the analysis computes
    r.aloft = 8;
    r.surface = 6;
    r.above = {8, 9, 10};
    r.elevation = 345;
    return r;
}

// ---- Catalonia -------------------------------------------------------------------------------

// A Catalonia data line: height above sea level 18-22, pressure 26-31, temperature 34-38,
// humidity 41-43, dew point 45-49, direction 52-54, speed 57-60 (m/s), longitude 61-66 and
// latitude 68-73.
std::string CataloniaLine(int minutes, const Level& l, double ms) {
    return Columns({{1, R(minutes, 4, 0) + "   0   5.0"}, {18, R(l.z, 5, 0)}, {26, R(l.p, 6, 1)}, {34, R(l.t, 5, 1)}, {41, R(l.rh, 3, 0)},
                    {45, R(l.td, 5, 1)}, {52, R(l.dir, 3, 0)}, {57, R(ms, 4, 1)}, {61, "-97.44"}, {68, "35.180"}});
}

Reader Catalonia() {
    Reader r = Make("Catalonia", "catalonia.txt");
    r.lines = {"Radiosounding Norman", "   Time AscRate Hgt/MSL Pressure  Temp  RH    Dewp  Dir Speed  Lon    Lat",
               "   min  s   m/s     m      hPa    C    %     C   deg  m/s  deg    deg", std::string(72, '-')};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(CataloniaLine(static_cast<int>(i), kLevels[i], kMs[i]));
    r.at = {{Q::T, Cols(34, 5)}, {Q::Dew, Cols(45, 5)}, {Q::Dir, Cols(52, 3)}, {Q::Speed, Cols(57, 4)}, {Q::Height, Cols(18, 5)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(26, 6)), Value(l, Cols(18, 5)), Value(l, Cols(34, 5)));
            f.td = Has(f.t) ? Value(l, Cols(45, 5)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(52, 3));
                f.kt = KnotsOf(Value(l, Cols(57, 4)));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;  // the winds stand at their levels, whose heights the analysis computes
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    return r;
}

// ---- InterMet --------------------------------------------------------------------------------

// A "PHYSICAL VALUES" data line: the elapsed mm:ss, temperature 9-14, dew point 16-21, pressure
// 26-32, height above sea level 41-46, direction 63-65, speed 68-71 (knots).
std::string PhysicalLine(int minutes, const Level& l) {
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:00", minutes);
    return Columns({{1, clock}, {9, R(l.t, 6, 1)}, {16, R(l.td, 6, 1)}, {26, R(l.p, 7, 1)}, {41, R(l.z, 6, 0)}, {63, R(l.dir, 3, 0)},
                    {68, R(l.kt, 4, 0)}});
}

Reader IntermetPhysical() {
    Reader r = Make("InterMet", "physical.txt");
    r.lines = {"PHYSICAL VALUES        22/05/2011 12:00:00 GMT", "LOCATION: 35.18 N 097.44 W", "STATION No.: 72357", "STATION NAME: NORMAN", "",
               "Time   Temp  DewP.   Press       Height               Dir  Speed", "mm:ss   degC  degC     hPa            m               deg    kt",
               std::string(72, '-')};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(PhysicalLine(static_cast<int>(i), kLevels[i]));
    r.at = {{Q::T, Cols(9, 6)}, {Q::Dew, Cols(16, 6)}, {Q::Dir, Cols(63, 3)}, {Q::Speed, Cols(68, 4)}, {Q::Height, Cols(41, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 8; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(26, 7)), Value(l, Cols(41, 6)), Value(l, Cols(9, 6)));
            f.td = Has(f.t) ? Value(l, Cols(16, 6)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(63, 3));
                f.kt = Value(l, Cols(68, 4));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;  // the winds stand at their levels, whose heights the analysis computes
    r.aloft = 10;
    r.surface = 8;
    r.above = {10, 11, 12};
    r.elevation = 345;
    return r;
}

// A plain InterMet table line: pressure 24-30, temperature 39-45, humidity 55-60 (%), speed
// 71-75 (knots), direction 88-90, height 99-105 (feet above sea level).
std::string Intermet2Line(const Level& l) {
    return Columns({{1, "  0"}, {24, R(l.p, 7, 1)}, {39, R(l.t, 7, 2)}, {55, R(l.rh, 6, 1)}, {71, R(l.kt, 5, 1)}, {88, R(l.dir, 3, 0)},
                    {99, R(std::round(l.z / kFoot), 7, 0)}});
}

Reader Intermet2() {
    Reader r = Make("InterMet2", "intermet2.txt");
    r.lines = {"           Time        Pressure       Temp            RH              Speed            Dir        Height",
               "              s        hPa            C               %               kt               deg        ft", std::string(105, '-')};
    for (const Level& l : kLevels) r.lines.push_back(Intermet2Line(l));
    r.at = {{Q::T, Cols(39, 7)}, {Q::Dew, Cols(55, 6)}, {Q::Dir, Cols(88, 3)}, {Q::Speed, Cols(71, 5)}, {Q::Height, Cols(99, 7)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 3; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(24, 7)), std::round(Value(l, Cols(99, 7)) * kFoot), Value(l, Cols(39, 7)));
            f.td = DewPointOf(f.t, Value(l, Cols(55, 6)));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(88, 3));
                f.kt = Value(l, Cols(71, 5));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;
    r.aloft = 5;
    r.surface = 3;
    r.above = {5, 6, 7};
    r.elevation = 345;
    return r;
}

// A "SPOT TIME VALUES" line of the first plain layout: pressure 10-16, temperature 25-31,
// humidity 41-46 (%), height 56-62 (m above sea level), speed 71-75 (m/s), direction 88-90.
std::string SpotLine(int minutes, const Level& l, double ms) {
    return Columns({{1, R(minutes, 3, 0) + ":00"}, {10, R(l.p, 7, 1)}, {25, R(l.t, 7, 1)}, {41, R(l.rh, 6, 1)}, {56, R(l.z, 7, 0)},
                    {71, R(ms, 5, 1)}, {88, R(l.dir, 3, 0)}});
}

Reader IntermetSpotTime() {
    Reader r = Make("IMET SpotTime", "spot.txt");
    r.lines = {"SPOT TIME VALUES", "================", "DATA FOR SOUNDING \"NORMAN\"", "Launched: 5/22/2011 12:00:00 PM", "Station Name: KOUN",
               "WMO Num: 72357", "Latitude: 35 10' 48\" N   Longitude: 97 26' 24\" W", "Altitude: 345 m",
               Columns({{1, "Time"}, {11, "Pres"}, {25, "Temp"}, {41, "RelHum"}, {56, "Height"}, {71, "Speed"}, {88, "Dir"}}),
               Columns({{1, "min"}, {11, "  hPa  "}, {25, "C"}, {41, "%"}, {56, "m"}, {71, "m/s"}, {88, "deg"}}), std::string(90, '-')};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(SpotLine(static_cast<int>(i), kLevels[i], kMs[i]));
    r.at = {{Q::T, Cols(25, 7)}, {Q::Dew, Cols(41, 6)}, {Q::Dir, Cols(88, 3)}, {Q::Speed, Cols(71, 5)}, {Q::Height, Cols(56, 7)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 11; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(10, 7)), Value(l, Cols(56, 7)), Value(l, Cols(25, 7)));
            f.td = DewPointOf(f.t, Value(l, Cols(41, 6)));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(88, 3));
                f.kt = KnotsOf(Value(l, Cols(71, 5)));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;
    r.aloft = 13;
    r.surface = 11;
    r.above = {13, 14, 15};
    r.elevation = 345;
    return r;
}

// A high-density report line of the plain layout: pressure 24-30, temperature 39-46, humidity
// 55-60 (%), speed 70-75 (knots), direction 88-90, height 96-106 (m above sea level).
std::string HighDensityLine(int seconds, const Level& l) {
    return Columns({{1, R(seconds, 6, 0)}, {24, R(l.p, 7, 1)}, {39, R(l.t, 8, 1)}, {55, R(l.rh, 6, 1)}, {70, R(l.kt, 6, 1)}, {88, R(l.dir, 3, 0)},
                    {96, R(l.z, 11, 0)}});
}

Reader IntermetHd() {
    Reader r = Make("IMET HD", "hd.txt");
    r.lines = {"Station Name: KOUN", "WMO Num: 72357", "Launched: 5/22/2011 12:00:00 PM", "Altitude: 345 m", "DATA FOR SOUNDING \"NORMAN\"",
               "Radiosonde iMet-1", "Software version 3", "", "", "Sonde 12345",
               "  Time                 Press          Temp            RH             Speed             Dir     Height",
               "     s                   hPa             C             %                kt             deg          m", std::string(106, '-')};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(HighDensityLine(static_cast<int>(i * 60), kLevels[i]));
    r.at = {{Q::T, Cols(39, 8)}, {Q::Dew, Cols(55, 6)}, {Q::Dir, Cols(88, 3)}, {Q::Speed, Cols(70, 6)}, {Q::Height, Cols(96, 11)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 13; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(24, 7)), Value(l, Cols(96, 11)), Value(l, Cols(39, 8)));
            f.td = DewPointOf(f.t, Value(l, Cols(55, 6)));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(88, 3));
                f.kt = Value(l, Cols(70, 6));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;
    r.aloft = 15;
    r.surface = 13;
    r.above = {15, 16, 17};
    r.elevation = 345;
    return r;
}

// An InterMet log line: fifteen numbers each with its decimal point and an "F": temperature,
// two more, humidity (%), pressure, height (m above sea level), two more, the direction in
// radians, the speed, one more, latitude and longitude, three more. The fields stand around
// their points.
std::string LogLine(const Level& l, double ms) {
    const double rad = l.dir / 57.2957795;
    char b[160];
    std::snprintf(b, sizeof b, "%6.1f %5.1f %5.1f %7.2f %7.1f %5.1f %5.1f %6.4f %5.1f %5.1f %7.3f %8.3f %5.1f %5.1f %5.1f F", l.t, 1.0, l.rh, l.p,
                  l.z, 0.0, 0.0, rad, ms, 0.0, 35.18, -97.44, 1.0, 2.0, 3.0);
    return b;
}

// The fields of a log line as they stand in the lines written above.
const Place kLogT = Cols(1, 6), kLogRh = Cols(14, 5), kLogP = Cols(20, 7), kLogZ = Cols(28, 7), kLogDir = Cols(48, 6), kLogSpeed = Cols(55, 5);

Reader IntermetLog() {
    Reader r = Make("InterMet", "log.txt");
    // The fourth line's wind is a north wind, 0 radians with its speed, the fifth's a calm.
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        Level l = kLevels[i];
        if (i >= 3) l.dir = 0;
        r.lines.push_back(LogLine(l, i == 4 ? 0 : kMs[i]));
    }
    r.at = {{Q::T, kLogT}, {Q::Dew, kLogRh}, {Q::Dir, kLogDir}, {Q::Speed, kLogSpeed}, {Q::Height, kLogZ}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, kLogP), Value(l, kLogZ), Value(l, kLogT));
            f.td = DewPointOf(f.t, Value(l, kLogRh));
            if (Has(f.z)) {
                const double rad = Value(l, kLogDir);
                f.dir = Has(rad) ? std::round(rad * 57.2957795) : kNone;
                f.kt = std::round(Value(l, kLogSpeed) * 10) / 10;  // the speed as the file gives it
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;
    r.aloft = 2;
    r.surface = 0;
    r.above = {2, 3, 4};
    r.elevation = 345;
    const std::string points = "the fields are found by their decimal points: a line with a field left empty, or written without "
                               "its point, has its later fields in other places; the layout writes every value with its point";
    r.without = {{"blank temperature", points}, {"blank dew point", points}, {"blank direction", points}, {"blank speed", points},
                 {"blank height", points}, {"north", "the file's own fourth line is a north wind, 0.0000 radians with its speed"},
                 {"calm", "the file's own fifth line is a calm"}, {"no wind", points}, {"humidity stops", points},
                 {"surface without wind", points}};
    return r;
}

// An InterMet ozonesonde row: ten comma-ended fields of fixed widths (elapsed minutes,
// pressure, temperature, humidity (%), altitude (km above sea level), speed (m/s), direction,
// ozone partial pressure (mPa; 99999 missing), GPS latitude and longitude); each row's commas
// stand one column left of the column names' commas.
std::string OzonesondeRow(double minutes, const Level& l, double ms) {
    char b[128];
    std::snprintf(b, sizeof b, "%8.1f,%9.2f,%7.1f,%7.0f,%8.3f,%7.1f,%9.0f,%8.2f,%11.5f,%12.5f,", minutes, l.p, l.t, l.rh, l.z / 1000, ms, l.dir, 3.5,
                  35.18, -97.44);
    return b;
}

Reader IntermetOzone() {
    Reader r = Make("InterMet_Ozone", "ozone.txt");
    r.form = "IMETozone";  // the reader's own word for the sounding it made
    r.lines = {"Ozonesonde flight by A. Person", "Station: Norman", "Launch Date = 22/05/2011", "Launch Time = 12:00:00", "Pump flow 28.5 s/100 ml",
               "Background 0.02 uA", "", "Radiosonde number 12345",
               "     Time,    Press,   Temp,     RH,     Alt,   Wind, Wind Dir,    O3 P,    GPS lat,     GPS lon,",
               "      min,      hPa,      C,      %,      km,    m/s,      deg,     mPa,        deg,         deg,", ""};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(OzonesondeRow(0.5 * static_cast<double>(i), kLevels[i], kMs[i]));
    r.at = {{Q::T, Cols(20, 7)}, {Q::Dew, Cols(28, 7)}, {Q::Dir, Cols(53, 9)}, {Q::Speed, Cols(45, 7)}, {Q::Height, Cols(36, 8)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 11; i < file.size(); ++i) {
            const std::string& l = file[i];
            const double km = Value(l, Cols(36, 8));
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(10, 9)), Has(km) ? std::round(km * 1000) : kNone, Value(l, Cols(20, 7)));
            const double rh = Value(l, Cols(28, 7));
            f.td = Has(rh) && rh > 0 && rh <= 100 ? DewPointOf(f.t, rh) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(53, 9));
                f.kt = KnotsOf(Value(l, Cols(45, 7)));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 13;
    r.surface = 11;
    r.above = {13, 14, 15};
    r.elevation = 345;
    return r;
}

// An InterMet SLW row: comma fields 1 date, 2 time, 5 elapsed minutes, 6 altitude (km above sea
// level), 7 pressure, 8 temperature, 10 humidity (%), 21 and 22 the GPS position, 26 speed
// (m/s), 27 direction; the other fields other sensors'.
std::string SlwRow(double minutes, const Level& l, double ms) {
    std::vector<std::string> f(28, " 0");
    f[0] = "22-05-2011";
    f[1] = " 12:00:00";
    f[4] = " " + R(minutes, 0, 2);
    f[5] = " " + R(l.z / 1000, 0, 3);
    f[6] = " " + R(l.p, 0, 1);
    f[7] = " " + R(l.t, 0, 1);
    f[9] = " " + R(l.rh, 0, 0);
    f[20] = " 35.18";
    f[21] = " -97.44";
    f[25] = " " + R(ms, 0, 1);
    f[26] = " " + R(l.dir, 0, 0);
    f[27] = "";
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line;
}

Reader IntermetSlw() {
    Reader r = Make("InterMet_SLW", "slw.txt");
    r.lines = {"iMet Radiosonde SLW data", "Station Name:, Norman, OK", "Pressure:, 970.0 [hPa]", "Altitude:, 345 [m]",
               "date [d-m-y], time [h:m:s], a, b, minutes, altitude [km], pressure, temperature"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(SlwRow(0.5 * static_cast<double>(i), kLevels[i], kMs[i]));
    r.at = {{Q::T, Piece(',', 8)}, {Q::Dew, Piece(',', 10)}, {Q::Dir, Piece(',', 27)}, {Q::Speed, Piece(',', 26)}, {Q::Height, Piece(',', 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 5; i < file.size(); ++i) {
            const std::string& l = file[i];
            const double km = Value(l, Piece(',', 6));
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 7)), Has(km) ? km * 1000 : kNone, Value(l, Piece(',', 8)));
            f.td = DewPointOf(f.t, Value(l, Piece(',', 10)));
            if (Has(f.z)) {
                f.dir = Value(l, Piece(',', 27));
                f.kt = KnotsOf(Value(l, Piece(',', 26)));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 7;
    r.surface = 5;
    r.above = {7, 8, 9};
    r.elevation = 345;
    return r;
}

// A PTU/ozone tab row: the time without its decimal point, then pressure, altitude (km above
// sea level), temperature, humidity (%), ozone, the pump temperature, direction and speed (m/s).
std::string PtuRow(int minutes, const Level& l, double ms) {
    return std::to_string(minutes) + "\t" + R(l.p, 0, 2) + "\t" + R(l.z / 1000, 0, 3) + "\t" + R(l.t, 0, 1) + "\t" + R(l.rh, 0, 0) + "\t3.50\t25.0\t" +
           R(l.dir, 0, 0) + "\t" + R(ms, 0, 1);
}

Reader PtuOzone() {
    Reader r = Make("PTU/Ozone", "ptu.txt");
    r.lines = {"PTU and ozone profile", "Norman ozonesonde 2011-05-22", "Latitude: 35.18", "Longitude: -97.44", "Elevation: 345",
               "Time\tPress\tAlt\tTemp\tRH\tO3\tT_pump\tDir\tSpd", "min\thPa\tkm\tC\t%\tmPa\tC\tdeg\tm/s"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(PtuRow(static_cast<int>(i), kLevels[i], kMs[i]));
    r.at = {{Q::T, Piece('\t', 4)}, {Q::Dew, Piece('\t', 5)}, {Q::Dir, Piece('\t', 8)}, {Q::Speed, Piece('\t', 9)}, {Q::Height, Piece('\t', 3)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 7; i < file.size(); ++i) {
            const std::string& l = file[i];
            const double km = Value(l, Piece('\t', 3));
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece('\t', 2)), Has(km) ? std::round(km * 1000) : kNone, Value(l, Piece('\t', 4)));
            const double rh = Value(l, Piece('\t', 5));
            f.td = Has(rh) && rh > 0 && rh <= 100 ? DewPointOf(f.t, rh) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Piece('\t', 8));
                const double ms = Value(l, Piece('\t', 9));
                f.kt = Has(ms) ? std::round(ms * 1.943846) : kNone;  // whole knots
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;  // the winds stand at their levels, whose heights the analysis computes
    r.aloft = 9;
    r.surface = 7;
    r.above = {9, 10, 11};
    r.elevation = 345;
    return r;
}

// ---- Sippican ------------------------------------------------------------------------------

// A full-resolution RTSO data line: seconds 1-7 (the point its 6th character), pressure 9-14,
// temperature 16-20, humidity 22-25, height above sea level 26-30, dew point 32-36, then
// numbers each with its point: the ozone the 15th point's, the speed (m/s) the 19th's, and
// three characters after the speed's point the direction. A missing value is written with
// slashes about its point; a missing wind here with a negative speed.
std::string RtsoLine(int seconds, const Level& l, double ms) {
    std::string line = Columns({{1, R(seconds, 7, 1)}, {9, R(l.p, 6, 1)}, {16, R(l.t, 5, 1)}, {22, R(l.rh, 4, 1)}, {26, R(l.z, 5, 0)},
                                {32, R(l.td, 5, 1)}});
    for (int k = 0; k < 9; ++k) line += "   1.0";
    line += "  3.50";
    for (int k = 0; k < 3; ++k) line += "   2.0";
    return line + R(ms, 6, 1) + " " + R(l.dir, 3, 0);
}
// The speed's and the direction's places, by the 19th point of a data line.
Place RtsoSpeed(const std::string& line) {
    std::size_t at = 0;
    for (int k = 0; k < 19; ++k) at = line.find('.', at) + 1;
    return Cols(static_cast<long>(at) - 3, 5);
}
Place RtsoDirection(const std::string& line) { return Cols(RtsoSpeed(line).start + 6, 3); }

Reader SippicanRtso() {
    Reader r = Make("Sippican RSTO", "rtso.txt");
    const Level& s = kLevels[0];
    r.lines = {"Flight ID: RTS0522        Date: 05/22/2011", "Time: 12:00:00", "Release Point: 35.18 N 97.44 W 345 m",
               "Sonde Serial Number: 123456",
               "Surface Data: " + R(s.p, 0, 1) + " mb  " + R(s.t, 0, 1) + " C  " + R(s.rh, 0, 0) + "%   " + R(kMs[0], 0, 1) + " m/s @ 0 deg",
               "   Time   Press  Temp   RH  Hght  Dewpt ... Ozone ... Speed Dir", "", "Surface  " + R(s.p, 0, 1) + "  " + R(s.t, 0, 1) + " surface row"};
    // The surface wind is a north wind, the top line's a calm: the layout writes a speed with its
    // point.
    for (std::size_t i = 1; i < kLevels.size(); ++i) {
        Level l = kLevels[i];
        if (i == 4) l.dir = 0;
        r.lines.push_back(RtsoLine(static_cast<int>(i * 60), l, i == 4 ? 0 : kMs[i]));
    }
    const Place speed = RtsoSpeed(r.lines[8]), direction = RtsoDirection(r.lines[8]);
    r.at = {{Q::T, Cols(16, 5)}, {Q::Dew, Cols(32, 5)}, {Q::Dir, direction}, {Q::Speed, speed}, {Q::Height, Cols(26, 5)}};
    r.missing = {{Q::T, "///./"}, {Q::Dew, "///./"}, {Q::Speed, "-9.9"}};
    r.read = [speed, direction](const std::vector<std::string>& file) {
        // The surface is the header's line: 970 hPa, 25 C, 54 %, 0 degrees at 5.1 m/s.
        FileLevel sfc = Line(5, 970, 345, 25, DewPointOf(25, 54));
        sfc.dir = 0;
        sfc.kt = KnotsOf(5.1);
        std::vector<FileLevel> out{sfc};
        const std::vector<std::string> m = {"///./"};
        for (std::size_t i = 8; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(9, 6)), Value(l, Cols(26, 5)), Value(l, Cols(16, 5), m));
            f.td = Has(f.t) && Text(l, Cols(32, 5)).find('/') == std::string::npos ? Value(l, Cols(32, 5)) : kNone;
            const double ms = Value(l, speed);
            if (Has(f.z) && Has(ms) && ms >= 0) {
                f.dir = Value(l, direction);
                f.kt = KnotsOf(ms);
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 9;
    r.surface = 4;
    r.above = {9, 10, 11};
    r.elevation = 345;
    const std::string points = "the ozone and wind are found by counting the line's decimal points: a missing temperature or "
                               "dew point is written with slashes about its point, and a speed without its point has no place";
    r.without = {{"blank temperature", points}, {"blank dew point", points}, {"blank speed", points},
                 {"calm", "a speed is written with its point: the file's own top line is a calm, 0.0 m/s from 0 degrees"},
                 {"surface without wind", "the surface is the header's \"Surface Data:\" line, of its own layout"}};
    r.named = {{"*", {{"line 5: dew point 15.1 shown 12.0", "the surface takes the sonde's first humidity, the first data line's dew "
                                                             "point, for the ground station's reading of the header"}}}};
    r.unseen = {{"humidity stops", {"line 5: dew point 15.1 shown 12.0"}}};
    return r;
}

// A DGPS data line: the elapsed seconds in 12 characters, then numbers each with its point:
// ascent rate, pressure, temperature, humidity, dew point, height above sea level, direction,
// speed (m/s), three more, latitude and longitude; -999 missing, a latitude of 999 no fix.
std::string DgpsLine(int seconds, const Level& l, double ms) {
    char b[160];
    std::snprintf(b, sizeof b, "%12d%8.1f%7.1f%7.1f%7.1f%7.1f%8.1f%6.1f%6.1f%6.1f%6.1f%6.1f%10.5f%11.5f", seconds, 5.0, l.p, l.t, l.rh, l.td, l.z,
                  l.dir, ms, 1.0, 1.0, 1.0, 35.18, -97.44);
    return b;
}
// A field by the n-th point of the first data line: `before` characters before it, `width`
// in all.
Place ByPoint(const std::string& line, int n, long before, long width) {
    std::size_t at = 0;
    for (int k = 0; k < n; ++k) at = line.find('.', at) + 1;
    return Cols(static_cast<long>(at) - before, width);
}

Reader SippicanDgps() {
    Reader r = Make("Sippican DGPS", "dgps.txt");
    r.lines = {"Sippican DGPS report", "Flight Identifier:            DGPS0522", "Date:                   05/22/2011",
               "UTC Time at Flight Launch:  12:00:00", "Radiosonde Type:          Mk2", "Station Position", "Latitude:                  35.1800",
               "Longitude:                -97.4400", "Flight Segment:           Ascent", "",
               "ElpsTime  AscRate  Press  Temp  RH  Dewpt  Height  Dir  Speed [m/s]  x x x  Lat  Lon",
               "   (s)      (m/s)   (mb)   (C)  (%)  (C)   (m)   (deg)"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(DgpsLine(static_cast<int>(i * 60), kLevels[i], kMs[i]));
    const std::string& first = r.lines[12];
    const Place p = ByPoint(first, 2, 4, 6), t = ByPoint(first, 3, 4, 6), td = ByPoint(first, 5, 4, 6), z = ByPoint(first, 6, 5, 7),
                dir = ByPoint(first, 7, 3, 5), speed = ByPoint(first, 8, 3, 5);
    r.at = {{Q::T, t}, {Q::Dew, td}, {Q::Dir, dir}, {Q::Speed, speed}, {Q::Height, z}};
    r.missing = {{Q::T, "-999.0"}, {Q::Dew, "-999.0"}, {Q::Dir, "-999"}, {Q::Speed, "-999"}, {Q::Height, "-999.0"}};
    r.read = [p, t, td, z, dir, speed](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-999.0", "-999"};
        for (std::size_t i = 12; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, p), Value(l, z, m), Value(l, t, m));
            f.td = Has(f.t) ? Value(l, td, m) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, dir, m);
                f.kt = KnotsOf(Value(l, speed, m));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 1;  // heights in whole metres
    r.aloft = 14;
    r.surface = 12;
    r.above = {14, 15, 16};
    r.elevation = 345;
    r.without = {{"surface without wind", "the first data line, the surface, fixes every column by its decimal points, and a "
                                          "direction or speed written -999 has none: a first line without its wind has no columns"}};
    return r;
}

// ---- Lockheed Martin -----------------------------------------------------------------------

// The PTU file: each value stands from its label's first column in the column header line:
// pressure 9 characters from "Press", temperature 12 from "Tempe", dew point 10 from "Dew P",
// geopotential height 13 from "Geopo"; -99 or less missing.
const std::string kLockheedPtuHeading = "  Time   Pressure   Temperature   Dew Point   Geopotential";
Place LockheedPtu(const char* label, long width) { return Cols(static_cast<long>(kLockheedPtuHeading.find(label)) + 1, width); }

Reader LockheedPtuFile() {
    Reader r = Make("Lockheed Martin", "lockheed_ptu.txt");
    r.lines = {"Lockheed Martin PTU data", kLockheedPtuHeading, "  (s)      (mb)        (C)          (C)          (m)", "  ----"};
    const Place p = LockheedPtu("Press", 9), t = LockheedPtu("Tempe", 12), td = LockheedPtu("Dew P", 10), z = LockheedPtu("Geopo", 13);
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        std::string line = Columns({{1, R(10.0 * static_cast<double>(i), 6, 1)}});
        line = Put(Put(Put(Put(line, p, R(l.p, 0, 1)), t, R(l.t, 0, 1)), td, R(l.td, 0, 1)), z, R(l.z, 0, 1));
        r.lines.push_back(line);
    }
    r.at = {{Q::T, t}, {Q::Dew, td}, {Q::Height, z}};
    r.missing = {{Q::T, "-99.0"}, {Q::Dew, "-99.0"}};
    r.read = [p, t, td, z](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, p), Value(l, z), Value(l, t, {"-99.0"}));
            f.td = Has(f.t) ? Value(l, td, {"-99.0"}) : kNone;
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    const std::string why = "the PTU file has no wind: the wind file is a file of its own";
    r.without = {{"blank direction", why}, {"blank speed", why}, {"north", why}, {"calm", why}, {"no wind", why}, {"surface without wind", why}};
    return r;
}

// The wind file: height 12 characters from four before "Heigh", direction 10 from "Direc",
// speed (m/s) 6 from "Speed".
const std::string kLockheedWindHeading = "    Time      Height   Direction  Wind Speed";
Place LockheedWind(const char* label, long before, long width) {
    return Cols(static_cast<long>(kLockheedWindHeading.find(label)) + 1 - before, width);
}

Reader LockheedWindFile() {
    Reader r = Make("Lockheed Martin", "lockheed_wind.txt");
    r.lines = {"Lockheed Martin wind data", kLockheedWindHeading, "     (s)        (m)       (deg)      (m/s)", "   ----"};
    const Place z = LockheedWind("Heigh", 4, 12), dir = LockheedWind("Direc", 0, 10), speed = LockheedWind("Speed", 0, 6);
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        std::string line = Columns({{1, R(10.0 * static_cast<double>(i), 8, 1)}});
        line = Put(Put(Put(line, z, R(l.z, 0, 1)), dir, R(l.dir, 0, 0)), speed, R(kMs[i], 0, 1));
        r.lines.push_back(line);
    }
    r.at = {{Q::Dir, dir}, {Q::Speed, speed}, {Q::Height, z}};
    r.read = [z, dir, speed](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, z));
            if (Has(f.z)) {
                f.dir = Value(l, dir);
                f.kt = KnotsOf(Value(l, speed));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    const std::string why = "the wind file has no temperature or humidity: the PTU file is a file of its own";
    r.without = {{"blank temperature", why}, {"blank dew point", why}, {"humidity stops", why}};
    r.named = {{"*",
                {{"added level at 972.5 hPa: 0.0/0.0", "a sounding of winds only gets the standard pressures of the ground and its top wind as its frame"},
                 {"added level at 488.1 hPa: 0.0/0.0", "the same frame"}}}};
    return r;
}

// ---- SkySonde, SkyProbe, GRAW ----------------------------------------------------------------

// The SkySonde text: each value stands in a field whose start its column name fixes in the
// column-name line: the elapsed minutes 6 before "Time," (10), pressure 2 before "Press" (7),
// altitude 5 before "Alt" (7, km above sea level), temperature 3 before "Temp" (7), humidity 3
// before "RH" (5), speed 2 before "Wind," (6, m/s), direction 2 after "Wind Dir" (6), GPS
// latitude 2 before "GPS lat" (9) and longitude 3 before "GPS lon" (10); 99999 missing.
const std::string kSkySondeNames =
    "         Time,     Press,      Alt,    Temp,     RH,       Wind,   Wind Dir,           GPS lat,       GPS lon";
Place SkySondeField(const char* name, long offset, long width) {
    return Cols(static_cast<long>(kSkySondeNames.find(name)) + 1 + offset, width);
}

Reader SkySondeTxt() {
    Reader r = Make("SkySonde Txt", "skysonde.txt");
    r.lines = {"NOAA/GMD SkySonde flight data", "Flight number = flight522", "Date [GMT] = 22/05/2011", "Time [GMT] = 12:00:00", "",
               kSkySondeNames, "units line"};
    const Place time = SkySondeField("Time,", -6, 10), p = SkySondeField("Press", -2, 7), alt = SkySondeField("Alt", -5, 7),
                t = SkySondeField("Temp", -3, 7), rh = SkySondeField("RH", -3, 5), speed = SkySondeField("Wind,", -2, 6),
                dir = SkySondeField("Wind Dir", 2, 6), lat = SkySondeField("GPS lat", -2, 9), lon = SkySondeField("GPS lon", -3, 10);
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        std::string line;
        line = Put(line, time, R(0.5 * static_cast<double>(i), 0, 1));
        line = Put(Put(Put(Put(line, p, R(l.p, 0, 2)), alt, R(l.z / 1000, 0, 3)), t, R(l.t, 0, 1)), rh, R(l.rh, 0, 1));
        line = Put(Put(Put(Put(line, speed, R(kMs[i], 0, 1)), dir, R(l.dir, 0, 0)), lat, "35.18000"), lon, "-97.44000");
        r.lines.push_back(line);
    }
    r.at = {{Q::T, t}, {Q::Dew, rh}, {Q::Dir, dir}, {Q::Speed, speed}, {Q::Height, alt}};
    r.missing = {{Q::Dir, "99999"}, {Q::Speed, "99999"}};
    r.read = [p, alt, t, rh, speed, dir](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"99999"};
        for (std::size_t i = 7; i < file.size(); ++i) {
            const std::string& l = file[i];
            const double km = Value(l, alt);
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, p), Has(km) ? km * 1000 : kNone, Value(l, t));
            f.td = DewPointOf(f.t, Value(l, rh));
            if (Has(f.z)) {
                f.dir = Value(l, dir, m);
                f.kt = KnotsOf(Value(l, speed, m));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 9;
    r.surface = 7;
    r.above = {9, 10, 11};
    r.elevation = 345;
    const std::string ground = "the first line's wind, the sonde's at the ground before its release, is no wind of the free air: "
                               "the surface wind is the one added under the lowest measured wind, half its speed";
    r.named = {{"*", {{"line 8: wind 170.0/9.9 shown 190.0/7.0", ground}}},
               {"surface without wind", {{"added wind at 345.0 m: 190.0/7.0", ground}}}};
    r.unseen = {{"surface without wind", {"line 8: wind 170.0/9.9 shown 190.0/7.0"}}};
    return r;
}

// A SkyProbe line: comma fields (each ended by its comma) 1 date, 2 time, 3 humidity (%), 4
// temperature (F), 6 pressure (inches of mercury), 12 and 13 the position in degrees and
// minutes, 14 speed (mph), 15 altitude (feet above sea level). The file gives no direction:
// a level's is the course of the sonde's drift, here due north, so every wind is from 180.
std::string SkyProbeLine(int step, const Level& l, double kt) {
    char lat[16];
    std::snprintf(lat, sizeof lat, "N 35%05.2f", 10.80 + step);
    return "05/22/2011,12:00:0" + std::to_string(step) + "," + R(l.rh, 0, 0) + "," + R(l.t * 9 / 5 + 32, 0, 1) + ",0," + R(l.p / 33.8639, 0, 3) +
           ",0,0,0,0,0," + lat + ",W 9726.40," + R(kt * 1.15155, 0, 2) + "," + R(std::round(l.z / kFoot), 0, 0) + ",";
}

Reader SkyProbe() {
    Reader r = Make("SkyProbe", "skyprobe.txt");
    r.lines = {"SkyProbe export, Date created 05/22/2011", "Date,Time,RH(%),Temp(F),Batt,Press(inHg),a,b,c,d,e,Lat,Lon,Speed(mph),Alt(ft),"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(SkyProbeLine(static_cast<int>(i), kLevels[i], i == 4 ? 0 : kLevels[i].kt));
    r.at = {{Q::T, Piece(',', 4)}, {Q::Dew, Piece(',', 3)}, {Q::Speed, Piece(',', 14)}, {Q::Height, Piece(',', 15)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 2; i < file.size(); ++i) {
            const std::string& l = file[i];
            const double inHg = Value(l, Piece(',', 6)), f = Value(l, Piece(',', 4)), ft = Value(l, Piece(',', 15));
            FileLevel lv = Line(static_cast<int>(i + 1), Has(inHg) ? std::round(inHg * 33.8639) : kNone, Has(ft) ? std::round(ft * kFoot) : kNone,
                                Has(f) ? (f - 32) * 5 / 9 : kNone);
            lv.td = DewPointOf(lv.t, Value(l, Piece(',', 3)));
            const double mph = Value(l, Piece(',', 14));
            if (Has(lv.z) && Has(mph)) {
                lv.kt = mph / 1.15155;
                lv.dir = lv.kt == 0 ? 360 : 180;  // the drift's, due north; a calm 360
            }
            out.push_back(lv);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;  // the winds stand at their levels, whose heights the analysis computes
    r.aloft = 4;
    r.surface = 2;
    r.above = {4, 5, 6};
    r.elevation = 345;
    const std::string why = "the layout has no direction: each level's is the course of the sonde's drift from the level below";
    r.without = {{"blank direction", why}, {"north", why}, {"calm", "the file's own top line is a calm, 0 mph"}, {"no wind", why},
                 {"surface without wind", why}};
    return r;
}

// A GRAW profile table line: each value ends where the heading's label ends, one character to
// its left, the label's own width or more: "--" missing.
const std::string kGrawTableHeading = "Time [sec]  P [h Pa]  T [C]  U [%]  Wsp [m/s]  Wdir [deg]  Geo Pot [m']  Lat [deg]  Lon [deg]";
Place GrawTable(const char* label, long width) { return Cols(static_cast<long>(kGrawTableHeading.find(label)), width); }

Reader GrawTable() {
    Reader r = Make("GRAW_ProfileDataTable", "graw_table.txt");
    r.lines = {kGrawTableHeading};
    const Place p = GrawTable("P [", 7), t = GrawTable("T [", 6), u = GrawTable("U [", 6), wsp = GrawTable("Wsp [", 5),
                wdir = GrawTable("Wdir [", 5), z = GrawTable("Geo Pot [", 7), lat = GrawTable("Lat [", 9), lon = GrawTable("Lon [", 10);
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        std::string line = Columns({{1, R(static_cast<double>(i * 60), 8, 0)}});
        line = Put(Put(Put(Put(line, p, R(l.p, 0, 1)), t, R(l.t, 0, 1)), u, R(l.rh, 0, 0)), wsp, R(kMs[i], 0, 1));
        line = Put(Put(Put(Put(line, wdir, R(l.dir, 0, 0)), z, R(l.z, 0, 0)), lat, "35.1800"), lon, "-97.4400");
        r.lines.push_back(line);
    }
    r.at = {{Q::T, t}, {Q::Dew, u}, {Q::Dir, wdir}, {Q::Speed, wsp}, {Q::Height, z}};
    r.missing = {{Q::T, "--"}, {Q::Dew, "--"}, {Q::Dir, "--"}, {Q::Speed, "--"}};
    r.read = [p, t, u, wsp, wdir, z](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"--"};
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, p), Value(l, z), Value(l, t, m));
            f.td = DewPointOf(f.t, Value(l, u, m));
            if (Has(f.z)) {
                f.dir = Value(l, wdir, m);
                f.kt = KnotsOf(Value(l, wsp, m));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;  // the winds stand at their levels, whose heights the analysis computes
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    r.elevation = 345;
    return r;
}

// ---- ENSCI -----------------------------------------------------------------------------------

// An ENSCI data line: fields of fixed widths, each ended by a comma, aligned with the heading's
// names (PC date and time, pressure, temperature, humidity (%), altitude (m above sea level),
// direction, speed (m/s), GPS latitude and longitude, GPS time, ozone (nb)). A line with a
// pressure is a level; the wind comes on the line after it, whose pressure field is empty. Each
// entry of the row's lines is a level line and its wind line.
const int kEnsciWidth[] = {10, 9, 8, 8, 6, 8, 8, 8, 10, 11, 9, 9};
std::string EnsciLine(const std::vector<std::string>& values) {
    std::string line;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::size_t w = static_cast<std::size_t>(kEnsciWidth[k]);
        line += std::string(w - std::min(w, values[k].size()), ' ') + values[k] + ",";
    }
    return line;
}
const long kEnsciLine = static_cast<long>(EnsciLine(std::vector<std::string>(12)).size()) + 2;  // and the line end
// The field k (0-based) of the level line, or of the wind line after it.
Place EnsciField(int k, bool windLine = false) {
    long start = 1;
    for (int j = 0; j < k; ++j) start += kEnsciWidth[j] + 1;
    return Cols(start + (windLine ? kEnsciLine : 0), kEnsciWidth[k]);
}

Reader Ensci() {
    Reader r = Make("ENSCI", "ensci.txt");
    r.lines = {"EN-SCI Ozonesonde flight file", "Radiosonde: iMet-1", "Name=Norman", "Latitude = 35.18", "Longitude = -97.44", "Altitude = 345",
               "PC_date   ,PC_time  ,Pr(mb)  ,Tamb(C) ,RH(%) ,Alt(m)  ,Wd(deg) ,Ws(m/s) ,Lat(deg)  ,Long(deg)  ,GPS_time ,O3_P(nb) ,"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        const std::string clock = " 12:0" + std::to_string(i) + ":00";
        r.lines.push_back(EnsciLine({"2011-05-22", clock, R(l.p, 0, 2), R(l.t, 0, 1), R(l.rh, 0, 0), R(l.z, 0, 0), "", "", "35.1800", "-97.4400", clock, "50.25"}) +
                          "\r\n" + EnsciLine({"2011-05-22", clock, "", "", "", "", R(l.dir, 0, 0), R(kMs[i], 0, 1), "35.1800", "-97.4400", clock, ""}));
    }
    r.at = {{Q::T, EnsciField(3)}, {Q::Dew, EnsciField(4)}, {Q::Dir, EnsciField(6, true)}, {Q::Speed, EnsciField(7, true)}, {Q::Height, EnsciField(5)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 7; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(8 + (i - 7) * 2), Value(l, EnsciField(2)), Value(l, EnsciField(5)), Value(l, EnsciField(3)));
            const double rh = Value(l, EnsciField(4));
            f.td = Has(rh) && rh > 0 && rh <= 100 ? DewPointOf(f.t, rh) : kNone;
            // The wind stands at the height of its level line.
            if (Has(f.z)) {
                f.dir = Value(l, EnsciField(6, true));
                f.kt = KnotsOf(Value(l, EnsciField(7, true)));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 9;
    r.surface = 7;
    r.above = {9, 10, 11};
    r.elevation = 345;
    return r;
}

// ---- Komoline --------------------------------------------------------------------------------

// A KEPL data line: comma fields after the line number: UTC time hhmmss, temperature, humidity
// (%), pressure, satellites, latitude ddmm.mmmm and its letter, longitude dddmm.mmmm and its
// letter, the fix, altitude (m above sea level), direction, speed (knots).
std::string KomolineLine(int step, const Level& l) {
    return std::to_string(step + 1) + ",1200" + (step < 10 ? "0" : "") + std::to_string(step) + "," + R(l.t, 0, 2) + "," + R(l.rh, 0, 0) + "," +
           R(l.p, 0, 1) + ",8,3510.8000,N,09726.4000,W,1," + R(l.z, 0, 0) + "," + R(l.dir, 0, 0) + "," + R(l.kt, 0, 1);
}

Reader Komoline() {
    Reader r = Make("Komoline/KEPL", "kepl.txt");
    r.lines = {"SONDE TYPE,KEPL-GPS", "SONDE ID.,K12345", "STATION No.,72357", "STATION NAME, NORMAN ", "UTC Date,2011-05-22", "UTC Time,12:00:00",
               "No,UTC Time,Temp,RH,Press,Sat,Lat,NS,Lon,EW,Fix,Alt,Dir,Speed,UTC Date"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(KomolineLine(static_cast<int>(i), kLevels[i]));
    r.at = {{Q::T, Piece(',', 3)}, {Q::Dew, Piece(',', 4)}, {Q::Dir, Piece(',', 13)}, {Q::Speed, Piece(',', 14)}, {Q::Height, Piece(',', 12)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 7; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 5)), Value(l, Piece(',', 12)), Value(l, Piece(',', 3)));
            f.td = DewPointOf(f.t, Value(l, Piece(',', 4)));
            if (Has(f.z)) {
                f.dir = Value(l, Piece(',', 13));
                f.kt = Value(l, Piece(',', 14));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;  // the winds stand at their levels, whose heights the analysis computes
    r.aloft = 9;
    r.surface = 7;
    r.above = {9, 10, 11};
    r.elevation = 345;
    return r;
}

// ---- Pisharoty -------------------------------------------------------------------------------

// A Pisharoty data line: tab fields 0 time (s), 2 height (m above sea level), 3 temperature, 5
// pressure, 6 humidity (%), 7 and 8 the GPS position, 13 speed (m/s), 14 direction, each ended
// by a tab; "//m" missing.
std::string PisharotyLine(int seconds, const Level& l, double ms) {
    return std::to_string(seconds) + "\tx\t" + R(l.z, 0, 0) + "\t" + R(l.t, 0, 1) + "\tx\t" + R(l.p, 0, 1) + "\t" + R(l.rh, 0, 0) +
           "\t35.1800\t-97.4400\tx\tx\tx\tx\t" + R(ms, 0, 1) + "\t" + R(l.dir, 0, 0) + "\tx";
}

Reader Pisharoty() {
    Reader r = Make("Pisharoty", "pisharoty.txt");
    r.lines = {"; Date : 22 5 11", "; Release : 12 0", "; Station Parameters", "; Pressure : 970 hPa", "; Temperature : 25 C", "; Elevation : 345m",
               "; Station :     NORMAN", "; Sonde : GPS-1", "; 1.Time\t2.x\t3.Height\t4.Temp\t5.x\t6.Press\t7.RH\t8.Lat\t9.Lon",
               ";  s\t-\tm\tC\t-\thPa\t%\tdeg\tdeg"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(PisharotyLine(static_cast<int>(i * 60), kLevels[i], kMs[i]));
    const auto f = [](int m) { return Piece('\t', static_cast<std::size_t>(m) + 1); };
    r.at = {{Q::T, f(3)}, {Q::Dew, f(6)}, {Q::Dir, f(14)}, {Q::Speed, f(13)}, {Q::Height, f(2)}};
    r.missing = {{Q::T, "//m"}, {Q::Dew, "//m"}, {Q::Dir, "//m"}, {Q::Speed, "//m"}, {Q::Height, "//m"}};
    r.read = [f](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"//m"};
        for (std::size_t i = 10; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel lv = Line(static_cast<int>(i + 1), Value(l, f(5), m), Value(l, f(2), m), Value(l, f(3), m));
            lv.td = DewPointOf(lv.t, Value(l, f(6), m));
            if (Has(lv.z)) {
                lv.dir = Value(l, f(14), m);
                lv.kt = KnotsOf(Value(l, f(13), m));
            }
            out.push_back(lv);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;  // the winds stand at their levels, whose heights the analysis computes
    r.aloft = 12;
    r.surface = 10;
    r.above = {12, 13, 14};
    r.elevation = 345;
    return r;
}

// ---- The radiometer --------------------------------------------------------------------------

// A radiometer level-2 file: the height line (km above the instrument, after the ten leading
// names), then one observation of four comma lines (temperatures in K, vapour density,
// humidities in %, liquid water), each with ten leading fields (record, date and time, code,
// the surface values: field 6 is the surface pressure). A file named "TUSTEST.TXT" is read on
// its first ten levels. The observation is one entry of the row's lines, so that a shape
// reaches each of its lines.
constexpr int kRadiometerLevels = 47;
double RadiometerKm(int c) { return (c - 1) * 0.1; }
std::string RadiometerObservationLine(int code, const std::vector<std::string>& values) {
    std::string line = "1,01/31/11 00:02:57," + std::to_string(code) + ",298.0,54.0,970.00,260.0,0,1,2";
    for (const std::string& v : values) line += "," + v;
    return line;
}
// The place of level c's value on the observation's line `row` (0-based), the lines joined by
// CR LF: the field 10 + c.
Place RadiometerField(const std::string& entry, int row, int c) {
    std::size_t at = 0;
    for (int r = 0; r < row; ++r) at = entry.find('\n', at) + 1;
    for (int k = 0; k < 10 + c - 1; ++k) at = entry.find(',', at) + 1;
    const std::size_t end = entry.find_first_of(",\r", at);
    return Cols(static_cast<long>(at) + 1, static_cast<long>(end - at));
}

Reader Radiometer() {
    Reader r = Make("Radiometric", "TUSTEST.TXT");
    std::string heights = "Record,Date/Time,Code,Tamb(K),Rh(%),Pres(mb),Tir(K),Rain,Quality,Lv2";
    std::vector<std::string> t, v, rh, l;
    for (int c = 1; c <= kRadiometerLevels; ++c) {
        heights += "," + R(RadiometerKm(c), 0, 3);
        t.push_back(R(298.15 - 0.7 * (c - 1), 0, 2));
        v.push_back(R(8.0 - 0.1 * c, 0, 2));
        rh.push_back(R(54.0 + 0.5 * c, 0, 1));
        l.push_back(R(0.01 * c, 0, 2));
    }
    r.lines = {heights, RadiometerObservationLine(11, t) + "\r\n" + RadiometerObservationLine(12, v) + "\r\n" +
                            RadiometerObservationLine(13, rh) + "\r\n" + RadiometerObservationLine(14, l)};
    const std::string& entry = r.lines[1];
    r.at = {{Q::T, RadiometerField(entry, 0, 3)}, {Q::Dew, RadiometerField(entry, 2, 3)}};
    r.read = [](const std::vector<std::string>& file) {
        // The pressures are the file's surface pressure carried up the heights hydrostatically,
        // in the virtual temperature of each layer (first guesses of the standard atmosphere
        // shifted to the surface pressure give the humidity's vapour pressure), one decimal.
        std::vector<FileLevel> out;
        const std::string& e = file[1];
        const double surface = 970, offset = Scaler(0, "METER", "P") - surface;
        double below = 0, tvBelow = 0, zBelow = 0;
        bool first = true;
        for (int c = 1; c <= 10; ++c) {
            const double tk = Value(e, RadiometerField(e, 0, c)), h = Value(e, RadiometerField(e, 2, c));
            if (!Has(tk)) continue;  // no temperature: no level, the layer spans it
            const double z = std::round(RadiometerKm(c) * 1000);
            const double guess = std::round((Scaler(z, "METER", "P") - offset) * 100) / 100;
            const double tc = std::round((tk - 273.15) * 10) / 10;
            const double vp = Has(h) ? Vapor(DewPointCalc(guess, tc, static_cast<float>(h), 0, "RH")) : 0;
            const double w = 0.62198 * vp / (guess - vp);
            const double tv = (w / 0.62198 + 1) / (w + 1) * (273.15 + tc);
            const double p = first ? surface : below / std::pow(10.0, (z - zBelow) / (67.442 * (tv + tvBelow) / 2));
            first = false;
            below = p;
            tvBelow = tv;
            zBelow = z;
            out.push_back(Line(100 + c, std::round(p * 10) / 10, kNone, tc, DewPointOf(tc, h)));
        }
        return out;
    };
    r.aloft = 1;
    r.surface = 1;
    r.above = {1};
    const std::string why = "a radiometer gives no wind";
    r.without = {{"blank direction", why}, {"blank speed", why}, {"north", why}, {"calm", why}, {"no wind", why}, {"surface without wind", why},
                 {"blank height", "the heights are the height line's, one for every observation: a level without its height has no place"}};
    return r;
}

// ---- NASA Space Shuttle and HD ---------------------------------------------------------------

// A Space Shuttle table line: altitude 1-6 (feet above sea level), direction 8-10 (999
// missing), speed 12-16 (knots, its point in column 15), the shear 18-21 (".000" on the first
// line, which the table starts at), temperature 23-27, dew point 29-33 (99.9 missing), pressure
// 35-41, the absolute humidity.
std::string ShuttleLine(std::size_t i, const Level& l) {
    return Columns({{1, R(std::round(l.z / kFoot), 6, 0)}, {8, R(l.dir, 3, 0)}, {12, R(l.kt, 5, 1)}, {18, i == 0 ? ".000" : ".010"},
                    {23, R(l.t, 5, 1)}, {29, R(l.td, 5, 1)}, {35, R(l.p, 7, 2)}, {43, "  2.1"}});
}

Reader Shuttle() {
    Reader r = Make("SH4/NASA Space Shuttle", "shuttle.txt");
    r.lines = {"KOUN, NORMAN", "SHUTTLE WEATHER SOUNDING  1200Z 22 MAY 11", "", "   ALT  DIR   SPD  SHR  TEMP  DEWPT   PRES  ABHUM"};
    // The top line is a calm: 0 degrees at 0.0 knots.
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        Level l = kLevels[i];
        if (i == 4) l.dir = l.kt = 0;
        r.lines.push_back(ShuttleLine(i, l));
    }
    r.lines.push_back("EOT");
    r.at = {{Q::T, Cols(23, 5)}, {Q::Dew, Cols(29, 5)}, {Q::Dir, Cols(8, 3)}, {Q::Speed, Cols(12, 5)}, {Q::Height, Cols(1, 6)}};
    // A missing wind: direction 999, its speed still written with its point.
    r.missing = {{Q::Dew, "99.9"}, {Q::Dir, "999"}, {Q::Speed, "0.0"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            const double ft = Value(l, Cols(1, 6));
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(35, 7)), Has(ft) ? ft * kFoot : kNone, Value(l, Cols(23, 5)));
            f.td = Has(f.t) ? Value(l, Cols(29, 5), {"99.9"}) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(8, 3), {"999"});
                f.kt = Value(l, Cols(12, 5));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    const std::string point = "the speed's decimal point places every field of its line: the layout writes a speed with its point";
    r.without = {{"blank speed", point}, {"calm", "the file's own top line is a calm, 0 degrees at 0.0 knots"}};
    return r;
}

// An HD line: elapsed time 1-10, pressure 15-20 (its point in column 19, the mark of a data
// line), height above the ground 24-30, temperature 35-40, humidity, dew point 55-60 (no point:
// missing), speed 65-70 (m/s), direction 75-80, GPS latitude 128-135 and longitude 142-150.
std::string HdLine(int seconds, const Level& l, double ms) {
    return Columns({{1, R(seconds, 10, 0)}, {15, R(l.p, 6, 1)}, {24, R(l.z - 345, 7, 0)}, {35, R(l.t, 6, 1)}, {45, R(l.rh, 6, 1)},
                    {55, R(l.td, 6, 1)}, {65, R(ms, 6, 1)}, {75, R(l.dir, 6, 1)}, {85, "   1.0"}, {128, " 35.1800"}, {142, "-97.44000"},
                    {154, "ok"}});
}

Reader Hd() {
    // The file gives no station elevation: the user is asked for it (0 here), and the heights
    // stand above the ground.
    Reader r = Make("HD", "hd.txt");
    r.lines = {"time[sec]  prs[hpa]  agl[gpm]  tmp[C]  rh[%]  dpt[C]  spd[m/s]  dir[deg]  lat[deg]  lon[deg]"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(HdLine(static_cast<int>(i * 60), kLevels[i], kMs[i]));
    r.at = {{Q::T, Cols(35, 6)}, {Q::Dew, Cols(55, 6)}, {Q::Dir, Cols(75, 6)}, {Q::Speed, Cols(65, 6)}, {Q::Height, Cols(24, 7)}};
    r.missing = {{Q::Dew, "----"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(15, 6)), Value(l, Cols(24, 7)), Value(l, Cols(35, 6)));
            f.td = Has(f.t) ? Value(l, Cols(55, 6), {"----"}) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(75, 6));
                f.kt = KnotsOf(Value(l, Cols(65, 6)));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = r.tol.z;  // the winds stand at their levels, whose heights the analysis computes
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    return r;
}

}  // namespace

std::vector<Reader> RowsSondes() {
    return {Meteomodem(), MeiseiRs06(), MeiseiSnj(), MeiseiCsv(), FlightReport(), Catalonia(), IntermetPhysical(), Intermet2(),
            IntermetSpotTime(), IntermetHd(), IntermetLog(), IntermetOzone(), IntermetSlw(), PtuOzone(), SippicanRtso(), SippicanDgps(),
            LockheedPtuFile(), LockheedWindFile(), SkySondeTxt(), SkyProbe(), GrawTable(), Ensci(), Komoline(), Pisharoty(), Radiometer(),
            Shuttle(), Hd()};
}

}  // namespace velt::test::shapes
