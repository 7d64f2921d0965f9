// Rows of the reader table: the Vaisala family of sonde files.

#include "decoders/tests/ReaderShapes.h"

namespace velt::test::shapes {
namespace {

// The levels' winds in metres per second, as the sonde files give them.
constexpr double kMs[] = {5.14, 7.72, 12.86, 18.01, 25.72};

// The reason of the sonde files whose lines are the records of the flight's time steps, each
// one level carrying its wind.
const char* const kRecords = "the lines are the records of the flight's time steps, each one level with its wind: a line without "
                             "its temperature is passed over whole, the winds of the records around it standing in its place";

// A line of exactly `width` characters.
std::string Wide(std::string line, std::size_t width) {
    line.resize(width, ' ');
    return line;
}

// The header lines of the older ground systems' listings: station, start, position with the
// elevation, sonde number. Station 91999 is not in the station list.
const char* const kStation = "Station  : 91999 TEST STATION";
const char* const kStarted = "Started at: 22 May 11 12:00 UTC";
const char* const kLocation = "Location : 35.18 N  97.44 W  345 m";

// ---- The header-less text listing -----------------------------------------------------------

// The text listing's columns: the line length, then the starts of height (5 wide), pressure
// (6), temperature (5), humidity (3), direction (3) and speed (5, m/s); "///" and "/////" are
// missing.
struct TextColumns {
    std::size_t length;
    long height, pressure, temperature, humidity, direction, speed;
};

Reader Text(const TextColumns& c) {
    Reader r = Make("Vaisala/Text", "vaisala.txt");
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        r.lines.push_back(Wide(Columns({{1, R(static_cast<double>(i * 60), c.height - 2, 0)}, {c.height, R(l.z, 5, 0)}, {c.pressure, R(l.p, 6, 1)},
                                        {c.temperature, R(l.t, 5, 1)}, {c.humidity, R(l.rh, 3, 0)}, {c.direction, R(l.dir, 3, 0)},
                                        {c.speed, R(kMs[i], 5, 2)}}),
                               c.length));
    }
    r.at = {{Q::T, Cols(c.temperature, 5)}, {Q::Dew, Cols(c.humidity, 3)}, {Q::Dir, Cols(c.direction, 3)}, {Q::Speed, Cols(c.speed, 5)},
            {Q::Height, Cols(c.height, 5)}};
    r.missing = {{Q::Dew, "///"}, {Q::Dir, "///"}, {Q::Speed, "/////"}};
    r.read = [c](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(c.pressure, 6)), Value(l, Cols(c.height, 5)), Value(l, Cols(c.temperature, 5)));
            f.td = DewPointOf(f.t, Value(l, Cols(c.humidity, 3), {"///"}));
            if (Has(f.z)) {  // a wind stands at its line's height
                f.dir = Value(l, Cols(c.direction, 3), {"///"});
                f.kt = Value(l, Cols(c.speed, 5), {"/////"}) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 2;
    r.surface = 0;
    r.above = {2, 3, 4};
    r.elevation = 345;
    return r;
}

// ---- The RS, DigiCORA, RS92, UMQ and PTU listings ---------------------------------------------

// The RS listing with relative humidity: its columns stand under the words of the units line
// (height ending under " m ", pressure under "hPa", temperature under "degC", humidity under
// "%", direction under "deg ", speed under the wind's "m/s" after the ascent rate's).
std::string RsHumidityLine(int i, const Level& l) {
    return Wide(Columns({{1, R(i, 4, 0)}, {6, "  0"}, {12, R(l.z, 5, 0)}, {18, "  5.0"}, {23, R(l.p, 6, 1)}, {30, R(l.t, 5, 1)}, {36, R(l.rh, 3, 0)},
                         {40, R(l.dir, 3, 0)}, {43, R(kMs[i], 5, 2)}}),
                56);
}

// The RS listing with dew points: height ending one after " m ", pressure under "hPa",
// temperature under "degC", the dew point under the second "degC".
std::string RsDewPointLine(int i, const Level& l) {
    return Wide(Columns({{1, R(i, 4, 0)}, {7, R(l.z, 7, 0)}, {15, "  5.0"}, {22, R(l.p, 6, 1)}, {31, R(l.t, 5, 1)}, {41, R(l.rh, 3, 0)},
                         {44, R(l.td, 7, 1)}, {53, R(l.dir, 3, 0)}, {57, R(kMs[i], 5, 2)}}),
                66);
}

Reader Rs(int mode) {
    Reader r = Make("Vaisala RS", mode == 0 ? "rs.txt" : "rsdew.txt");
    r.lines = {kStation, kStarted, kLocation, "RS-number: 123456", ""};
    if (mode == 0) {
        r.lines.push_back(" Time Hgt/MS Hgt/M  Rate  Pres  Temp  RH  Dir  Speed");
        r.lines.push_back(Columns({{1, "  min  s"}, {16, "m"}, {19, "m/s"}, {26, "hPa  degC   % deg  m/s"}}));
    } else {
        r.lines.push_back(" Time AscRate  Hgt/MSL  Pres  Temp  RH  Dewp  Dir  Speed");
        r.lines.push_back(Columns({{1, "  min"}, {12, "m"}, {17, "m/s"}, {26, "hPa    degC      %   degC  deg"}, {59, "m/s"}}));
    }
    r.lines.push_back(std::string(56, '-'));
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        r.lines.push_back(mode == 0 ? RsHumidityLine(static_cast<int>(i), kLevels[i]) : RsDewPointLine(static_cast<int>(i), kLevels[i]));
    const Place height = mode == 0 ? Cols(12, 5) : Cols(7, 7), pressure = mode == 0 ? Cols(23, 6) : Cols(22, 6),
                temperature = mode == 0 ? Cols(30, 5) : Cols(31, 5), moisture = mode == 0 ? Cols(36, 3) : Cols(44, 7),
                direction = mode == 0 ? Cols(40, 3) : Cols(53, 3), speed = mode == 0 ? Cols(43, 5) : Cols(57, 5);
    r.at = {{Q::T, temperature}, {Q::Dew, moisture}, {Q::Dir, direction}, {Q::Speed, speed}, {Q::Height, height}};
    r.missing = {{Q::Dir, "//"}, {Q::Speed, "////"}};
    if (mode == 0) r.missing[Q::Dew] = "//";
    r.read = [=](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 8; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, pressure), Value(l, height), Value(l, temperature));
            f.td = mode == 0 ? DewPointOf(f.t, Value(l, moisture, {"//"})) : Value(l, moisture);
            if (!Has(f.t)) f.td = kNone;
            if (Has(f.z)) {
                f.dir = Value(l, direction, {"//"});
                f.kt = Value(l, speed, {"////"}) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 10;
    r.surface = 8;
    r.above = {10, 11, 12};
    r.elevation = 345;
    return r;
}

// The DigiCORA listing: elapsed minutes and seconds, the height in hundreds of feet, pressure,
// temperature, humidity, direction and speed in knots, the sonde's position; its columns
// stand under the words of the units line.
std::string DigicoraLine(int i, const Level& l) {
    return Columns({{1, R(i, 4, 0)}, {5, "  0"}, {10, R(l.z / 30.48, 7, 2)}, {19, R(l.p, 6, 1)}, {27, R(l.t, 5, 1)}, {33, R(l.rh, 3, 0)},
                    {37, R(l.dir, 3, 0)}, {42, R(l.kt, 3, 0)}, {47, "35.18"}, {54, "-97.44"}});
}

Reader Digicora() {
    Reader r = Make("Vaisala Digicora", "digicora.txt");
    r.lines = {kStation, kStarted, kLocation, "RS-number: 123456", "", " Time   Hgt/MS  Pres  Temp RH Dir  Spd   Lat    Lon AscRa Hgt/MS",
               Columns({{1, "min  s"}, {12, "100ft"}, {22, "hPa   degC   % deg  kts"}, {48, "dd.dd"}, {55, "ddd.dd"}}), std::string(60, '-')};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(DigicoraLine(static_cast<int>(i), kLevels[i]));
    // The 700 hPa line without its position, as a GPS dropout leaves it.
    r.lines[11] = Put(Put(r.lines[11], Cols(47, 5), ""), Cols(54, 6), "");
    r.at = {{Q::T, Cols(27, 5)}, {Q::Dew, Cols(33, 3)}, {Q::Dir, Cols(37, 3)}, {Q::Speed, Cols(42, 3)}, {Q::Height, Cols(10, 7)}};
    r.missing = {{Q::Dew, "//"}, {Q::Dir, "///"}, {Q::Speed, "///"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 8; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(19, 6)), Value(l, Cols(10, 7)) * 30.48, Value(l, Cols(27, 5)));
            f.td = DewPointOf(f.t, Value(l, Cols(33, 3), {"//"}));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(37, 3), {"///"});
                f.kt = Value(l, Cols(42, 3), {"///"});
            }
            out.push_back(f);
        }
        return out;
    };
    // Heights in hundreds of feet: the surface line's 345.0 m reads 11.32.
    r.tol.windZ = 1.6;
    r.aloft = 10;
    r.surface = 8;
    r.above = {10, 11, 12};
    r.elevation = 345;
    return r;
}

// The RS92 listing: fixed columns, height 1-10, pressure 16-21, temperature 25-30, dew point
// 39-44, direction 61-65, speed 72-76, in the units of its units line (metres above sea level,
// deg C, m/s here); "999.9" is missing.
std::string Rs92Line(int i, const Level& l) {
    return Columns({{1, R(l.z, 10, 1)}, {16, R(l.p, 6, 1)}, {25, R(l.t, 6, 1)}, {32, R(l.rh, 5, 0)}, {39, R(l.td, 6, 1)}, {50, "   5.0"},
                    {61, R(l.dir, 5, 1)}, {72, R(kMs[i], 5, 2)}});
}

Reader Rs92() {
    Reader r = Make("Vaisala RS92", "rs92.txt");
    r.lines = {"Station Name: 91999 TEST STATION   Radiosonde Type:  RS92-SGP", "Latitude:   35.18", "Longitude: -97.44",
               "Elevation: (345 Meters)", "Started on: 22 May 11  12:00 UTC", "",
               "  Altitude     Press     Temp    RH   Dewp        Rate        Dir        Speed",
               "(M above MSL)   (MB)    (DegC)   (%)  (DegC)      (m/s)      (Deg)       (m/s)", ""};
    // The two lines under the column header are not counted: the table begins three lines
    // below the first one the units line's "(MB)" places it at.
    r.lines.insert(r.lines.end(), {"Surface data", "", ""});
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(Rs92Line(static_cast<int>(i), kLevels[i]));
    r.at = {{Q::T, Cols(25, 6)}, {Q::Dew, Cols(39, 6)}, {Q::Dir, Cols(61, 5)}, {Q::Speed, Cols(72, 5)}, {Q::Height, Cols(1, 10)}};
    r.missing = {{Q::Dew, "999.9"}, {Q::Dir, "999.9"}, {Q::Speed, "999.9"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"999.9", "/////"};
        for (std::size_t i = 12; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(16, 6)), Value(l, Cols(1, 10)), Value(l, Cols(25, 6)));
            f.td = Has(f.t) ? Value(l, Cols(39, 6), m) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(61, 5), m);
                f.kt = Value(l, Cols(72, 5), m) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 14;
    r.surface = 12;
    r.above = {14, 15, 16};
    r.elevation = 345;
    return r;
}

// The UMQ listing: height in feet above the ground 11-15, pressure 20-23, temperature 27-32,
// dew point 34-39, direction 41-43, speed 47-50 (knots); "//" closes a missing dew point or
// direction, "////" a missing speed.
std::string UmqLine(int i, const Level& l) {
    return Wide(Columns({{1, R(i, 4, 0)}, {6, "  0"}, {11, R(std::round((l.z - 345) / kFoot), 5, 0)}, {20, R(l.p, 4, 0)}, {27, R(l.t, 6, 1)},
                         {34, R(l.td, 6, 1)}, {41, R(l.dir, 3, 0)}, {47, R(l.kt, 4, 0)}}),
                56);
}

Reader Umq() {
    Reader r = Make("Vaisala UMQ", "umq.txt");
    r.lines = {kStation, kStarted, "Location : 35.18 N  97.44 W  345 m", "RS-number: 123456", "", " Time Hgt/Gnd Pressur  Temp   Dewp   Dir  Speed",
               Columns({{1, "min  s"}, {14, "ft     hPa     degC   degC  deg   kts"}}), std::string(56, '-')};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(UmqLine(static_cast<int>(i), kLevels[i]));
    r.at = {{Q::T, Cols(27, 6)}, {Q::Dew, Cols(34, 6)}, {Q::Dir, Cols(41, 3)}, {Q::Speed, Cols(47, 4)}, {Q::Height, Cols(11, 5)}};
    r.missing = {{Q::Dew, "//"}, {Q::Dir, "//"}, {Q::Speed, "////"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 8; i < file.size(); ++i) {
            const std::string& l = file[i];
            // Feet above the station, which stands at 345 m.
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(20, 4)), 345 + Value(l, Cols(11, 5)) * kFoot, Value(l, Cols(27, 6)));
            f.td = Has(f.t) ? Value(l, Cols(34, 6), {"//"}) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(41, 3), {"//"});
                f.kt = Value(l, Cols(47, 4), {"////"});
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 10;
    r.surface = 8;
    r.above = {10, 11, 12};
    r.elevation = 345;
    return r;
}

// The PTU listing: pressure 10-16, temperature 30-35, relative humidity 40-42 ("/" missing);
// no height and no wind.
std::string PtuLine(int i, const Level& l) {
    return Wide(Columns({{1, R(i, 4, 0)}, {6, "  0"}, {10, R(l.p, 7, 1)}, {21, R(l.z, 6, 0)}, {30, R(l.t, 6, 1)}, {40, R(l.rh, 3, 0)}}), 56);
}

Reader Ptu() {
    Reader r = Make("Vaisala PTU", "ptu.txt");
    r.lines = {kStation, "Started at : 22 May 11 12:00 UTC", kLocation, "RS-number : 123456", "", " Time     Pressure   Geopot    Temp    RH",
               Columns({{1, "min  s      hPa"}, {23, "gpm"}, {32, "degC"}, {41, "%"}}), std::string(56, '-')};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(PtuLine(static_cast<int>(i), kLevels[i]));
    r.at = {{Q::T, Cols(30, 6)}, {Q::Dew, Cols(40, 3)}};
    r.missing = {{Q::Dew, "///"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 8; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(10, 7)), kNone, Value(l, Cols(30, 6)));
            f.td = DewPointOf(f.t, Value(l, Cols(40, 3), {"///"}));
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 10;
    r.surface = 8;
    r.above = {10, 11, 12};
    r.elevation = 345;
    const std::string why = "the listing gives pressure, temperature and humidity only";
    r.without = {{"blank height", "the listing's geopotential column is not read: its levels stand where their pressures put them"},
                 {"blank direction", why}, {"blank speed", why}, {"north", why}, {"calm", why}, {"no wind", why}, {"surface without wind", why}};
    return r;
}

// ---- The EDT listings --------------------------------------------------------------------------

// An EDT data line: 9-character fields, elapsed time 1-9, temperature 21-29 (K), height 61-69
// (m above sea level), pressure 71-79, dew point 81-89 (K), direction 101-109, speed 111-119
// (m/s), longitude 142-149 and latitude 152-159; -32768 is missing.
std::string EdtLine(int i, const Level& l) {
    return Columns({{1, R(i * 60, 9, 0)}, {11, R(i * 300.0, 9, 1)}, {21, R(l.t + 273.15, 9, 2)}, {31, R(l.rh, 9, 1)}, {41, R(5.0, 9, 1)},
                    {51, R(0.0, 9, 1)}, {61, R(l.z, 9, 1)}, {71, R(l.p, 9, 2)}, {81, R(l.td + 273.15, 9, 2)}, {91, R(0.0, 9, 1)},
                    {101, R(l.dir, 9, 1)}, {111, R(kMs[i], 9, 2)}, {121, R(0.0, 9, 1)}, {131, R(0.0, 9, 1)}, {142, R(-97.44, 8, 4)},
                    {152, R(35.18, 8, 4)}});
}

// The listing whose map line stands in its first five lines ("Vaisala EDT"), or lower down,
// under the archive's own header ("Vaisala EDTarchive").
Reader Edt(bool archive) {
    Reader r = Make(archive ? "Vaisala EDTarchive" : "Vaisala EDT", archive ? "edtarchive.txt" : "edt.txt");
    if (archive) r.lines = {"EDT archive of the sounding", "RS-Number: 123456", "Sounding 1", "", "", ""};
    r.lines.insert(r.lines.end(), {"Information about map: EDT", archive ? "Launch site" : "RS-Number: 123456", "******************",
                                   "     Time   Height     Temp       RH", "     time        s        K        %"});
    const std::size_t first = r.lines.size();
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(EdtLine(static_cast<int>(i), kLevels[i]));
    // The 700 hPa line without its position, as a GPS dropout leaves it (32768 the layout's mark).
    r.lines[first + 3] = Put(r.lines[first + 3], Cols(152, 8), "32768");
    r.at = {{Q::T, Cols(21, 9)}, {Q::Dew, Cols(81, 9)}, {Q::Dir, Cols(101, 9)}, {Q::Speed, Cols(111, 9)}, {Q::Height, Cols(61, 9)}};
    r.missing = {{Q::T, "-32768"}, {Q::Dew, "-32768"}, {Q::Dir, "-32768"}, {Q::Speed, "-32768"}, {Q::Height, "-32768"}};
    r.read = [first](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-32768"};
        for (std::size_t i = first; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(71, 9), m), Value(l, Cols(61, 9), m), Value(l, Cols(21, 9), m) - 273.15);
            const double dew = Value(l, Cols(81, 9), m);
            f.td = Has(dew) && dew != 0 ? dew - 273.15 : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(101, 9), m);
                f.kt = Value(l, Cols(111, 9), m) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    // The winds stand at their lines' heights; where a pressure level lies within 10 m the
    // analysis joins them to it, at the height it computes.
    r.tol.windZ = 10;
    r.aloft = first + 2;
    r.surface = first;
    r.above = {first + 2, first + 3, first + 4};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line " + std::to_string(first + 3) + ": no wind at 1484.0 m",
                                       "a line without its temperature is passed over whole, as the layout's missing temperature is"}}}};
    return r;
}

// The EDT level output with GPS: elapsed time 1-8, height 9-19 (m above sea level), pressure
// 20-29, temperature 30-39, dew point 40-48 (deg C), speed 58-64 (m/s), direction 67-73,
// latitude 79-89, longitude 94-105; the layout has no missing mark.
std::string EdtGpsLine(int i, const Level& l) {
    return Columns({{1, R(i * 60, 8, 0)}, {9, R(l.z, 11, 1)}, {20, R(l.p, 10, 2)}, {30, R(l.t, 10, 1)}, {40, R(l.td, 9, 1)}, {49, R(l.rh, 9, 0)},
                    {58, R(kMs[i], 7, 2)}, {67, R(l.dir, 7, 1)}, {79, R(35.18, 11, 5)}, {94, R(-97.44, 12, 5)}});
}

Reader EdtGps() {
    Reader r = Make("Vaisala EDT_GPS", "edtgps.txt");
    r.lines = {"EDT LEVEL OUTPUT with GPS Lat, Long, Alt", "Station Name: TEST STATION", "Time: 1200Z", "Date: 22 MAY 11", "",
               "    Time     Height      Press      Temp    Dewp      RH   Speed    Dir        Lat        Long GPS Alt",
               "     sec          m        hPa         C       C       %     m/s    deg        deg         deg       m"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(EdtGpsLine(static_cast<int>(i), kLevels[i]));
    // The 700 hPa line without its position, as a GPS dropout leaves it.
    r.lines[10] = Put(Put(r.lines[10], Cols(79, 11), ""), Cols(94, 12), "");
    r.at = {{Q::T, Cols(30, 10)}, {Q::Dew, Cols(40, 9)}, {Q::Dir, Cols(67, 7)}, {Q::Speed, Cols(58, 7)}, {Q::Height, Cols(9, 11)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 7; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(20, 10)), Value(l, Cols(9, 11)), Value(l, Cols(30, 10)));
            f.td = Has(f.t) ? Value(l, Cols(40, 9)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(67, 7));
                f.kt = Value(l, Cols(58, 7)) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    // The winds stand at their lines' heights, joined to a pressure level within 10 m.
    r.tol.windZ = 10;
    r.aloft = 9;
    r.surface = 7;
    r.above = {9, 10, 11};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line 10: no wind at 1484.0 m", kRecords}}}};
    return r;
}

// The older EDT listing: height 8-13 (m above sea level), pressure 18-23 (its point at 22,
// which makes a line a data line), temperature 26-32, dew point 42-48, speed 61-66 (m/s),
// direction 69-73; "/" is missing.
std::string Edt2Line(int i, const Level& l) {
    return Columns({{1, R(i * 60, 5, 0)}, {8, R(l.z, 6, 0)}, {18, R(l.p, 6, 1)}, {26, R(l.t, 7, 1)}, {34, R(l.rh, 7, 0)}, {42, R(l.td, 7, 1)},
                    {50, R(5.0, 7, 1)}, {61, R(kMs[i], 6, 2)}, {69, R(l.dir, 5, 0)}});
}

Reader Edt2() {
    Reader r = Make("Vaisala EDT2", "edt2.txt");
    r.lines = {"RSM 1234 sounding", "Station Name TEST STATION", "Lat  35.18", "Lon  -97.44", "1200   22 MAY 11",
               " Sec   Hgt/MSL   Press    Temp     RH    Dewp  AscRate    Speed   Dir"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(Edt2Line(static_cast<int>(i), kLevels[i]));
    r.at = {{Q::T, Cols(26, 7)}, {Q::Dew, Cols(42, 7)}, {Q::Dir, Cols(69, 5)}, {Q::Speed, Cols(61, 6)}, {Q::Height, Cols(8, 6)}};
    r.missing = {{Q::Dew, "/"}, {Q::Dir, "/"}, {Q::Speed, "/"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 6; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(18, 6)), Value(l, Cols(8, 6)), Value(l, Cols(26, 7)));
            f.td = Has(f.t) ? Value(l, Cols(42, 7), {"/"}) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(69, 5), {"/"});
                f.kt = Value(l, Cols(61, 6), {"/"}) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    // The winds stand at their lines' heights, joined to a pressure level within 10 m.
    r.tol.windZ = 10;
    r.aloft = 8;
    r.surface = 6;
    r.above = {8, 9, 10};
    r.elevation = 345;
    return r;
}

// ---- The MW41 exports ---------------------------------------------------------------------------

// A tab-separated MW41 data line: field 2 the elapsed time, 4 pressure, 6 temperature (deg C), 7
// relative humidity, 9 latitude, 10 longitude, 11 height above sea level, 12 speed (m/s), 13
// direction.
std::string Rs41sgLine(int i, const Level& l) {
    return "12:0" + std::to_string(i) + ":00\t" + std::to_string(i * 60) + "\t" + R(l.z, 0, 1) + "\t" + R(l.p, 0, 2) + "\t" + R(5.0, 0, 1) + "\t" +
           R(l.t, 0, 1) + "\t" + R(l.rh, 0, 1) + "\t" + R(l.td, 0, 1) + "\t35.180000\t-97.440000\t" + R(l.z, 0, 1) + "\t" + R(kMs[i], 0, 2) + "\t" +
           R(l.dir, 0, 1);
}

Reader Rs41sg() {
    Reader r = Make("Vaisala RS41SG", "rs41sg.txt");
    r.lines = {"Station name\tTEST", "Sonde serial number\tP1234567", "Ground check device\tRI41", "Release point latitude\t35.18",
               "Release point longitude\t-97.44", "Release point height from sea level\t345.0 m", "Surface pressure\t970.0 hPa",
               "Surface temperature\t25.0", "Average ascent rate\t5.0 m/s", "Sonde type\tRS41-SG", "Balloon release date\t22/05/11",
               "Balloon release time\t12:00:00", "",
               "UTC time\tElapsed time\tGpsHeight\tP\tAscRate\tTemp\tRH\tDewp\tLat\tLon\tHeightMSL\tSpeed\tDir",
               "\ts\tm\thPa\tm/s\tC\t%\tC\tdeg\tdeg\tm\tm/s\tdeg"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(Rs41sgLine(static_cast<int>(i), kLevels[i]));
    // The 700 hPa line without its position, as a GPS dropout leaves it.
    r.lines[18] = Put(Put(r.lines[18], Piece('\t', 9), ""), Piece('\t', 10), "");
    r.at = {{Q::T, Piece('\t', 6)}, {Q::Dew, Piece('\t', 7)}, {Q::Dir, Piece('\t', 13)}, {Q::Speed, Piece('\t', 12)}, {Q::Height, Piece('\t', 11)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 15; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece('\t', 4)), Value(l, Piece('\t', 11)), Value(l, Piece('\t', 6)));
            f.td = DewPointOf(f.t, Value(l, Piece('\t', 7)));
            if (Has(f.z)) {
                f.dir = Value(l, Piece('\t', 13));
                f.kt = Value(l, Piece('\t', 12)) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    // The winds stand at their lines' heights, joined to a pressure level within 10 m.
    r.tol.windZ = 10;
    r.aloft = 17;
    r.surface = 15;
    r.above = {17, 18, 19};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line 18: no wind at 1484.0 m", kRecords}}}};
    return r;
}

// A fixed-column MW41 data line as the exports in use write it, each value ending under the end
// of its word in the column header: elapsed time 1-12, height above sea level 14-22, pressure
// 23-28, temperature 30-34 and dew point 36-40 (deg C, as the units line says), speed 47-51
// (m/s), direction ending at 57, latitude at 75, longitude at 87.
std::string MwLine(int i, const Level& l) {
    return Columns({{1, R(i * 60, 12, 0)}, {13, R(l.z, 10, 1)}, {23, R(l.p, 6, 1)}, {29, R(l.t, 6, 1)}, {35, R(l.td, 6, 1)}, {41, R(l.rh, 5, 1)},
                    {46, R(kMs[i], 6, 2)}, {52, R(l.dir, 6, 1)}, {58, R(5.0, 8, 1)}, {66, R(35.18, 10, 6)}, {76, R(-97.44, 12, 6)},
                    {88, R(l.z, 13, 1)}});
}

Reader Mw() {
    Reader r = Make("Vaisala MW", "mw41.txt");
    r.lines = {"Station name                                 \tTEST", "System trademark and model                   \tMW41",
               "Sonde type                                   \tRS41-SGP", "Balloon release date and time                \t2011-05-22T12:00:00",
               "Release point height from sea level          \t345.0 m", "Software version                             \tMW41 2.15.0", "",
               "Elapsed time HeightMSL     P  Temp  Dewp   RH Speed   Dir AscRate       Lat         Lon GpsHeightMSL",
               "           s         m   hPa    \xB0" "C    \xB0" "C    %   m/s     \xB0     m/s         \xB0           \xB0            m"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(MwLine(static_cast<int>(i), kLevels[i]));
    // The 700 hPa line without its position, as a GPS dropout leaves it.
    r.lines[12] = Put(Put(r.lines[12], Cols(66, 10), ""), Cols(76, 12), "");
    r.at = {{Q::T, Cols(30, 5)}, {Q::Dew, Cols(36, 5)}, {Q::Dir, Cols(53, 5)}, {Q::Speed, Cols(47, 5)}, {Q::Height, Cols(14, 9)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 9; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(23, 6)), Value(l, Cols(14, 9)), Value(l, Cols(30, 5)));
            f.td = Has(f.t) ? Value(l, Cols(36, 5)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(53, 5));
                f.kt = Value(l, Cols(47, 5)) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 11;
    r.surface = 9;
    r.above = {11, 12, 13};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line 12: no wind at 1484.0 m", kRecords}}}};
    return r;
}

// An MW41 XML row: the values as attributes, the missing mark -32768; temperatures in kelvin,
// speeds in m/s, heights above sea level. The values are the even pieces between quotes.
std::string Rs41Row(int i, const Level& l) {
    return "  <Row DataSrvTime=\"2011-05-22T12:0" + std::to_string(i) + ":00.0000000\" SoundingIdPk=\"1\" TimePk=\"" + std::to_string(i * 600) +
           "\" Pressure=\"" + R(l.p, 0, 2) + "\" Temperature=\"" + R(l.t + 273.15, 0, 2) + "\" Humidity=\"" + R(l.rh, 0, 1) + "\" WindDir=\"" +
           R(l.dir, 0, 1) + "\" WindSpeed=\"" + R(kMs[i], 0, 2) + "\" Height=\"" + R(l.z, 0, 1) + "\" Latitude=\"35.18\" Longitude=\"-97.44\" />";
}

Reader Rs41() {
    Reader r = Make("Vaisala RS41", "rs41.xml");
    r.lines = {"<SynchronizedSoundingData xmlns=\"http://www.vaisala.com/schema\">"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(Rs41Row(static_cast<int>(i), kLevels[i]));
    r.lines.push_back("</SynchronizedSoundingData>");
    // The 700 hPa row without its position, as a GPS dropout leaves it.
    r.lines[4] = Put(Put(r.lines[4], Piece('"', 20), "-32768"), Piece('"', 22), "-32768");
    r.at = {{Q::T, Piece('"', 10)}, {Q::Dew, Piece('"', 12)}, {Q::Dir, Piece('"', 14)}, {Q::Speed, Piece('"', 16)}, {Q::Height, Piece('"', 18)}};
    r.missing = {{Q::T, "-32768"}, {Q::Dew, "-32768"}, {Q::Dir, "-32768"}, {Q::Speed, "-32768"}, {Q::Height, "-32768"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-32768"};
        for (std::size_t i = 1; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece('"', 8), m), Value(l, Piece('"', 18), m), Value(l, Piece('"', 10), m) - 273.15);
            f.td = DewPointOf(f.t, Value(l, Piece('"', 12), m));
            if (Has(f.z)) {
                f.dir = Value(l, Piece('"', 14), m);
                f.kt = Value(l, Piece('"', 16), m) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line 4: no wind at 1484.0 m", "a row without its temperature is dropped whole, as the layout's "
                                                                       "missing temperature drops it: each row is one level carrying its wind"}}}};
    return r;
}

// The Text92 table: the elapsed "mmm:ss", then tab-separated fields 2 pressure, 3 temperature,
// 4 humidity, 5 speed (knots), 6 direction, 7 height above sea level, 9 dew point, 11 latitude,
// 12 longitude, and one more field after it.
std::string Text92Line(int i, const Level& l) {
    return "00" + std::to_string(i) + ":00\t" + R(l.p, 0, 1) + "\t" + R(l.t, 0, 1) + "\t" + R(l.rh, 0, 0) + "\t" + R(l.kt, 0, 1) + "\t" + R(l.dir, 0, 0) +
           "\t" + R(l.z, 0, 0) + "\t5.0\t" + R(l.td, 0, 1) + "\t0\t35.1800\t-97.4400\t0";
}

Reader Text92() {
    Reader r = Make("Vaisala Text92", "text92.txt");
    r.lines = {"Date:22.05.2011 Start time:12:00:00 Number of probe: 1234", "",
               "Time[min:s]\tP[hPa]\tT[C]\tU[%]\tWs[kt]\tWd[deg]\tH[m]\tV[m/s]\tTd[C]\tx\tLat\tLon\tx"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(Text92Line(static_cast<int>(i), kLevels[i]));
    // The 700 hPa line without its position, as a GPS dropout leaves it.
    r.lines[6] = Put(Put(r.lines[6], Piece('\t', 11), ""), Piece('\t', 12), "");
    r.at = {{Q::T, Piece('\t', 3)}, {Q::Dew, Piece('\t', 9)}, {Q::Dir, Piece('\t', 6)}, {Q::Speed, Piece('\t', 5)}, {Q::Height, Piece('\t', 7)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 3; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece('\t', 2)), Value(l, Piece('\t', 7)), Value(l, Piece('\t', 3)));
            f.td = Has(f.t) ? Value(l, Piece('\t', 9)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Piece('\t', 6));
                f.kt = Value(l, Piece('\t', 5));
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 5;
    r.surface = 3;
    r.above = {5, 6, 7};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line 6: no wind at 1484.0 m", kRecords}}}};
    return r;
}

// ---- The WMO-style, GAUS and ozone listings ----------------------------------------------------

// A WMO-style level line: height 1-14 (m above sea level), pressure 15-21, temperature 22-27,
// dew point 32-38 (99.9 missing), direction 46-52 (999 missing), speed 53-58 (m/s, "999.9"
// missing).
std::string WmoLine(int i, const Level& l) {
    return Columns({{1, R(l.z, 14, 0)}, {15, R(l.p, 7, 1)}, {22, R(l.t, 6, 1)}, {28, R(l.rh, 4, 0)}, {32, R(l.td, 7, 1)}, {39, R(5.0, 7, 1)},
                    {46, R(l.dir, 7, 0)}, {53, R(kMs[i], 6, 2)}});
}

// The listing as its recogniser knows it: double spaced, every line followed by an empty one,
// so that the column header stands two lines below the launch time.
Reader Wmo() {
    Reader r = Make("Vaisala WMO", "wmo.txt");
    std::vector<std::string> single = {"Position: 35.18 -97.44", "Launch time   : 11 May 22 at 12 00 GMT",
                                       "          Hght  Press  Temp  RH   Dewp   AscR   Dir   Speed"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) single.push_back(WmoLine(static_cast<int>(i), kLevels[i]));
    // The listing goes on with its block of mandatory levels.
    single.insert(single.end(), {"MANDATORY LEVELS", "   Press   Hght  Temp", "   925.0    759  21.0"});
    for (const std::string& l : single) r.lines.insert(r.lines.end(), {l, ""});
    r.at = {{Q::T, Cols(22, 6)}, {Q::Dew, Cols(32, 7)}, {Q::Dir, Cols(46, 7)}, {Q::Speed, Cols(53, 6)}, {Q::Height, Cols(1, 14)}};
    r.missing = {{Q::T, "99.9"}, {Q::Dew, "99.9"}, {Q::Dir, "999"}, {Q::Speed, "999.9"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 6; i < 16; i += 2) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(15, 7)), Value(l, Cols(1, 14)), Value(l, Cols(22, 6), {"99.9"}));
            f.td = Has(f.t) ? Value(l, Cols(32, 7), {"99.9"}) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(46, 7), {"999"});
                f.kt = Value(l, Cols(53, 6), {"999.9"}) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 10;
    r.surface = 6;
    r.above = {10, 12, 14};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line 11: no wind at 1484.0 m", "a level line without its temperature is dropped whole, as the "
                                                                        "layout's missing temperature 99.9 drops it: each line is one level "
                                                                        "carrying its wind"}}}};
    return r;
}

// A GAUS record: time of day 31-36, pressure 41-47 (9999 missing), temperature 49-54 (99),
// humidity 56-61 (999), direction 63-68 (999), speed 70-75 (m/s, 999), longitude 84-94,
// latitude 96-105, the altitude in the last 8 characters.
std::string GausLine(int i, const Level& l) {
    return Columns({{1, "GAUS-T01 DAT"}, {14, "110522"}, {31, "12" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "00"}, {41, R(l.p, 7, 1)},
                    {49, R(l.t, 6, 1)}, {56, R(l.rh, 6, 1)}, {63, R(l.dir, 6, 0)}, {70, R(kMs[i], 6, 2)}, {84, R(-97.44, 11, 5)}, {96, R(35.18, 10, 5)},
                    {106, R(l.z, 8, 1)}});
}

Reader Gaus() {
    Reader r = Make("Vaisala GAUS", "gaus.txt");
    r.lines = {"GAUS-T01 STA 91999 TEST STATION", "GAUS-T01 COM test sounding", "  record          date          time       press  temp    rh   dir  speed",
               std::string(113, '-'), "                                hhmmss        hPa     C     %   deg    m/s"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(GausLine(static_cast<int>(i), kLevels[i]));
    // The 700 hPa record without its position, as a GPS dropout leaves it.
    r.lines[8] = Put(Put(r.lines[8], Cols(84, 11), ""), Cols(96, 10), "");
    r.at = {{Q::T, Cols(49, 6)}, {Q::Dew, Cols(56, 6)}, {Q::Dir, Cols(63, 6)}, {Q::Speed, Cols(70, 6)}, {Q::Height, Cols(106, 8)}};
    r.missing = {{Q::T, "99"}, {Q::Dew, "999"}, {Q::Dir, "999"}, {Q::Speed, "999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 5; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(41, 7), {"9999"}), Value(l, Cols(106, 8)), Value(l, Cols(49, 6), {"99"}));
            f.td = DewPointOf(f.t, Value(l, Cols(56, 6), {"999"}));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(63, 6), {"999"});
                f.kt = Value(l, Cols(70, 6), {"999"}) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 7;
    r.surface = 5;
    r.above = {7, 8, 9};
    r.elevation = 345;
    return r;
}

// A PTU-with-ozone record: the record number 1-4, elapsed time 5-17, temperature 18-23,
// altitude 54-59 (m above sea level), pressure 60-65, dew point 66-71, direction 79-81, speed
// 82-87 (m/s), longitude 95-102, latitude 103-110, ozone 127-132 (mPa); no missing mark.
std::string OzoneLine(int i, const Level& l) {
    return Columns({{1, R(i + 1, 4, 0)}, {5, R(i * 60.0, 13, 1)}, {18, R(l.t, 6, 1)}, {24, R(l.rh, 6, 1)}, {54, R(l.z, 6, 0)}, {60, R(l.p, 6, 1)},
                    {66, R(l.td, 6, 1)}, {79, R(l.dir, 3, 0)}, {82, R(kMs[i], 6, 2)}, {95, R(-97.44, 8, 3)}, {103, R(35.18, 8, 3)},
                    {127, R(5.0 + i, 6, 2)}});
}

Reader Ozone() {
    Reader r = Make("Vaisala Ozozne", "ozone.txt");
    r.lines = {"PTU and CALC_OZONE data of the flight", "Launch date and time : 2011-05-22T12:00:00", "  No   Time    Temp  RH   Alt  Press Dewp Dir Speed",
               "       s       C     %    m    hPa   C   deg m/s"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(OzoneLine(static_cast<int>(i), kLevels[i]));
    // The 700 hPa record without its position, as a GPS dropout leaves it.
    r.lines[7] = Put(Put(r.lines[7], Cols(95, 8), ""), Cols(103, 8), "");
    r.at = {{Q::T, Cols(18, 6)}, {Q::Dew, Cols(66, 6)}, {Q::Dir, Cols(79, 3)}, {Q::Speed, Cols(82, 6)}, {Q::Height, Cols(54, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(60, 6)), Value(l, Cols(54, 6)), Value(l, Cols(18, 6)));
            f.td = Has(f.t) ? Value(l, Cols(66, 6)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(79, 3));
                f.kt = Value(l, Cols(82, 6)) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line 7: no wind at 1484.0 m", kRecords}}}};
    return r;
}

// ---- The EOL sounding format and the AED high-density file ---------------------------------------

// An EOL data line, its fields of 7 placed from the pressure's column c = 21 (the column title's
// "Press" less 1): pressure c, temperature c+8, dew point c+16, speed c+48 (m/s), direction
// c+56, geopotential altitude c+72 (m above sea level); the longitude and latitude by the 13th
// and 14th decimal points; -999.00 missing (its point kept).
std::string EolLine(int i, const Level& l) {
    return Columns({{1, R(i * 60.0, 7, 1)}, {9, "12 0" + std::to_string(i) + " 00.00"}, {21, R(l.p, 7, 2)}, {29, R(l.t, 7, 2)}, {37, R(l.td, 7, 2)},
                    {45, R(l.rh, 7, 2)}, {53, R(1.0, 7, 2)}, {61, R(2.0, 7, 2)}, {69, R(kMs[i], 7, 2)}, {77, R(l.dir, 7, 2)}, {85, R(5.0, 7, 2)},
                    {93, R(l.z, 7, 1)}, {101, R(-97.44, 11, 5)}, {113, R(35.18, 10, 5)}, {124, R(l.z, 8, 1)}});
}

Reader Eol() {
    Reader r = Make("Vaisala EOL", "eol.txt");
    r.lines = {"Data Type:                         EOL Sounding Format/Ascending", "Project ID:                        TEST",
               "Release Site Type/Site ID:         Norman", "Launch Site:                       Norman, OK",
               "Launch Location (lon,lat,alt):     097 26.40'W -97.44, 35 10.80'N 35.18, 345.0",
               Columns({{1, "UTC Launch Time (y,m,d,h,m,s):"}, {44, "2011, 05, 22, 12:00:00"}}), "Sonde Id/Sonde Type:               1234", "/", "/",
               "/", "/",
               Columns({{1, "  Time  -- UTC  --"}, {22, "Press    Temp   Dewpt    RH    Uwind   Vwind   Wspd     Dir     dZ   GeoPoAlt     Lon         Lat     GPSAlt"}}),
               "   sec  hh mm   ss     mb       C       C       %     m/s     m/s     m/s     deg     m/s       m       deg         deg       m",
               "------- -- -- ----- ------- ------- ------- ------- ------- ------- ------- ------- ------- ------- ----------- ---------- --------"};
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(EolLine(static_cast<int>(i), kLevels[i]));
    // The 700 hPa line without its position, as a GPS dropout leaves it (-999, its point kept).
    r.lines[17] = Put(Put(r.lines[17], Cols(101, 11), "-999.00000"), Cols(113, 10), "-999.00000");
    r.at = {{Q::T, Cols(29, 7)}, {Q::Dew, Cols(37, 7)}, {Q::Dir, Cols(77, 7)}, {Q::Speed, Cols(69, 7)}, {Q::Height, Cols(93, 7)}};
    r.missing = {{Q::T, "-999.00"}, {Q::Dew, "-999.00"}, {Q::Dir, "-999.00"}, {Q::Speed, "-999.00"}, {Q::Height, "-999.0"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-999.00", "-999.0"};
        for (std::size_t i = 14; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(21, 7), m), Value(l, Cols(93, 7), m), Value(l, Cols(29, 7), m));
            f.td = Has(f.t) ? Value(l, Cols(37, 7), m) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(77, 7), m);
                f.kt = Value(l, Cols(69, 7), m) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.tol.windZ = 10;
    r.aloft = 16;
    r.surface = 14;
    r.above = {16, 17, 18};
    r.elevation = 345;
    r.named = {{"blank temperature", {{"line 17: no wind at 1484.0 m", "a line without its temperature is passed over whole, as the "
                                                                        "layout's missing temperature -999 is"}}},
               {"surface without wind", {{"added wind at 345.0 m: 190.0/15.0", "a surface without its wind gets the first wind found "
                                                                                "at the ground, as the CLASS files' reader gives it"}}}};
    return r;
}

// An AED line: elapsed minutes 1-4 and seconds 5-7, then the columns fixed by the four decimal
// points of the file's first line: height (m) 9-13, pressure 15-20, temperature 21-26, dew point
// 27-32, direction 34-36, speed 39-43 (m/s); the layout has no missing mark.
std::string AedLine(int i, const Level& l) {
    return Columns({{1, R(i, 4, 0)}, {5, " 00"}, {9, R(l.z, 5, 0)}, {15, R(l.p, 6, 1)}, {21, R(l.t, 6, 1)}, {27, R(l.td, 6, 1)}, {34, R(l.dir, 3, 0)},
                    {39, R(kMs[i], 5, 1)}});
}

Reader Aed() {
    Reader r = Make("Vaisala AED", "aed.txt");
    for (std::size_t i = 0; i < kLevels.size(); ++i) r.lines.push_back(AedLine(static_cast<int>(i), kLevels[i]));
    r.at = {{Q::T, Cols(21, 6)}, {Q::Dew, Cols(27, 6)}, {Q::Dir, Cols(34, 3)}, {Q::Speed, Cols(39, 5)}, {Q::Height, Cols(9, 5)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(15, 6)), Value(l, Cols(9, 5)), Value(l, Cols(21, 6)));
            f.td = Has(f.t) ? Value(l, Cols(27, 6)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(34, 3));
                f.kt = Value(l, Cols(39, 5)) / kKnot;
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
    r.without = {{"surface without wind", "the first line's four decimal points place every column, the speed's among them: a first "
                                          "line without its speed is no file of the layout"}};
    r.named = {{"blank temperature", {{"line 3: no wind at 1484.0 m", kRecords}}}};
    return r;
}

}  // namespace

std::vector<Reader> RowsVaisala() {
    return {Text({62, 12, 20, 30, 41, 50, 57}), Text({36, 7, 12, 19, 25, 28, 32}), Rs(0), Rs(1), Digicora(), Rs92(), Umq(), Ptu(),
            Edt(false), Edt(true), EdtGps(), Edt2(), Rs41sg(), Mw(), Rs41(), Text92(),
            Wmo(), Gaus(), Ozone(), Eol(), Aed()};
}

}  // namespace velt::test::shapes
