// Rows of the reader table: the national, service and research layouts whose faults the table
// was first built on.

#include "decoders/tests/ReaderShapes.h"

namespace velt::test::shapes {
namespace {

Reader Kma() {
    // Pressure records of station 72357 (listed at 357 m): "#" fields pressure and temperatures
    // in tenths, direction, speed in m/s; -9999 or -999 a missing temperature, dew point or
    // direction.
    Reader r = Make("KMA", "kma.txt");
    // Speeds run parallel to kLevels by index, so a level added there needs an entry here, or
    // ms[i] reads past the end.
    const int ms[] = {5, 8, 13, 18, 26};
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        r.lines.push_back("72357#202401011200#" + std::to_string(static_cast<int>(l.p * 10)) + "#" + std::to_string(static_cast<int>(l.t * 10)) +
                          "#" + std::to_string(static_cast<int>(l.td * 10)) + "#" + std::to_string(static_cast<int>(l.dir)) + "#" +
                          std::to_string(ms[i]) + "#=");
    }
    r.at = {{Q::T, Piece('#', 4)}, {Q::Dew, Piece('#', 5)}, {Q::Dir, Piece('#', 6)}, {Q::Speed, Piece('#', 7)}};
    r.missing = {{Q::T, "-9999"}, {Q::Dew, "-9999"}, {Q::Dir, "-9999"}, {Q::Speed, "-9999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        // The record has two marks for a missing value. The rows of r.missing write "-9999", but a
        // field holding "-999" has to be recognised as well, or it would be read as -99.9 after
        // the division by ten.
        const std::vector<std::string> marks = {"-9999", "-999"};
        for (std::size_t i = 0; i < file.size(); ++i) {
            const std::string& l = file[i];
            // Pressure is stored in tenths: 850 hPa is written as 8500 and divided back to 850.
            // FileLevel takes the line number counted from 1, while r.aloft, r.surface and r.above
            // count from 0.
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece('#', 3)) / 10);
            f.t = Value(l, Piece('#', 4), marks) / 10;
            // A dew point counts only beside a temperature, so blanking the temperature field
            // takes the dew point of that record away too, even though its own field still holds a
            // number.
            f.td = Has(f.t) ? Value(l, Piece('#', 5), marks) / 10 : kNone;
            f.dir = Value(l, Piece('#', 6), marks);
            // The file has m/s and FileLevel has knots. The third record's 13 m/s becomes 25.3 kt,
            // the speed that the expected text for the added wind below repeats.
            f.kt = Value(l, Piece('#', 7), marks) / kKnot;
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 2;
    r.surface = 0;
    r.above = {2, 3, 4};
    r.without = {{"blank height", "a pressure record gives no height: its wind stands at its pressure"}};
    r.named = {{"blank temperature",
                {{"line 3: no wind at 850.0 hPa", "a pressure record without its temperature gives its wind by height, at the standard "
                                                  "atmosphere's height of its pressure above the station"},
                 {"added wind at 1457.3 m: 220.0/25.3", "that wind"}}}};
    return r;
}

// The height is a field of its own here, and the order of the lines is reversed against the tables
// that start at the ground. Indexes that grow with height elsewhere therefore fall with height
// here.
Reader Iowa() {
    // Comma-separated lines from the top down, the lowest line last; "M" is missing. Station KXYZ
    // is not in the station list.
    Reader r = Make("Iowa State University", "iowa.csv");
    r.lines.push_back("station,validUTC,levelcode,pressure_mb,height_m,tmpc,dwpc,drct,speed_kts,bearing,range_sm");
    // Walking kLevels backwards puts the highest level at index 1, just under the heading, and the
    // ground level at index 5. The levels must be held from the ground up for this to give a
    // top-down file.
    for (auto l = kLevels.rbegin(); l != kLevels.rend(); ++l)
        r.lines.push_back("KXYZ,2011-05-22 12:00:00,4," + R(l->p, 0, 1) + "," + R(l->z, 0, 0) + "," + R(l->t, 0, 1) + "," + R(l->td, 0, 1) +
                          "," + R(l->dir, 0, 0) + "," + R(l->kt, 0, 0) + ",M,M");
    r.at = {{Q::T, Piece(',', 6)}, {Q::Dew, Piece(',', 7)}, {Q::Dir, Piece(',', 8)}, {Q::Speed, Piece(',', 9)}, {Q::Height, Piece(',', 5)}};
    r.missing = {{Q::T, "M"}, {Q::Dew, "M"}, {Q::Dir, "M"}, {Q::Speed, "M"}, {Q::Height, "M"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            // Pressure and height accept "M" too, so a line without its height still yields a
            // level at its pressure.
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 4), {"M"}), Value(l, Piece(',', 5), {"M"}));
            f.t = Value(l, Piece(',', 6), {"M"});
            f.td = Has(f.t) ? Value(l, Piece(',', 7), {"M"}) : kNone;
            if (Has(f.z)) {  // a wind stands at its line's height
                f.dir = Value(l, Piece(',', 8), {"M"});
                f.kt = Value(l, Piece(',', 9), {"M"});
            }
            out.push_back(f);
        }
        return out;
    };
    // With the heading at index 0, kLevels[2] lands at index 3 in both directions, but the lines
    // above it are 1 and 2, not 4 and 5.
    r.aloft = 3;
    r.surface = 5;
    r.above = {1, 2, 3};
    r.elevation = 345;
    return r;
}

// The SkySonde data line: date, time, then comma-separated fields 5 elapsed minutes,
// 8 temperature, 10 humidity, 20 latitude, 21 longitude, 22 altitude (km), 24 pressure,
// 25 speed (m/s), 26 direction; "99999" missing.
std::string SkySondeLine(double minutes, const Level& l, double ms) {
    // The 27 fields start as "0", so columns that have no meaning here still hold a number and
    // keep the later ones in place. Indexes are one less than the field numbers: field 22, the
    // altitude, is f[21].
    std::vector<std::string> f(27, "0");
    f[0] = "2012-05-15";
    f[1] = " 13:05:07";
    f[4] = R(minutes, 0, 1);
    f[7] = R(l.t, 0, 1);
    f[9] = R(l.rh, 0, 1);
    f[19] = "39.121";
    f[20] = "-104.511";
    // Three decimals of a kilometre keep whole metres: 1484 m is written as 1.484, and r.read
    // multiplies it back to 1484.
    f[21] = R(l.z / 1000, 0, 3);
    f[23] = R(l.p, 0, 1);
    f[24] = R(ms, 0, 2);
    f[25] = R(l.dir, 0, 0);
    f[26] = "";
    std::string line;
    // The comma goes before each field except the first. Since f[26] is empty, the line ends in a
    // comma.
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line;
}

// The header supplies the ground level and the data lines supply the rest, so the surface is at
// index 3 and the flight starts at index 10, after ten heading lines. The dew-point place holds a
// relative humidity, and blanking it takes away the dew point computed from it.
Reader SkySondeCsv() {
    Reader r = Make("SkySonde CSV", "skysonde.csv");
    // The line's wind shares its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.lines = {"NOAA/GMD balloon flight data file", "Flight Name: F", "Station Alt: 345 [m]", "Station Pres: 970.0 [hPa]",
               "Station Temp: 25.0 [C]", "Station Hum: 54.0 [%]", "Station Lat: 39.12", "Station Lon: -104.51",
               "date [y-m-d], time, a, b, minutes, c, d, temperature, e, humidity", "units line"};
    // The first entry is a filler for the ground level, whose place the header takes. It keeps the
    // other speeds at the same index as their levels. The values are whole knots in m/s: 12.86 m/s
    // is 25 kt.
    const double ms[] = {0, 7.72, 12.86, 18.01, 25.72};
    // The loop starts at 1 because the header already gives the ground; starting at 0 would write
    // that level twice. The index also serves as the elapsed minutes, so time rises with each
    // line.
    for (std::size_t i = 1; i < kLevels.size(); ++i) r.lines.push_back(SkySondeLine(static_cast<double>(i), kLevels[i], ms[i]));
    r.at = {{Q::T, Piece(',', 8)}, {Q::Dew, Piece(',', 10)}, {Q::Dir, Piece(',', 26)}, {Q::Speed, Piece(',', 25)}, {Q::Height, Piece(',', 22)}};
    r.missing = {{Q::T, "99999"}, {Q::Dew, "99999"}, {Q::Dir, "99999"}, {Q::Speed, "99999"}, {Q::Height, "99999"}};
    r.read = [](const std::vector<std::string>& file) {
        // The station line of the header is the surface: 970 hPa, 25 C, 54 %, at 345 m.
        std::vector<FileLevel> out{Line(4, 970, 345, 25, DewPointOf(25, 54))};
        const std::vector<std::string> m = {"99999"};
        for (std::size_t i = 10; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 24), m), Value(l, Piece(',', 22), m) * 1000);
            f.t = Value(l, Piece(',', 8), m);
            f.td = DewPointOf(f.t, Value(l, Piece(',', 10), m));
            // A wind is taken when the line has a height, whether or not it has a temperature.
            // That is why the blank-temperature case needs an entry in r.named: r.read still finds
            // a wind on the line that the reader drops.
            if (Has(f.z)) {
                f.kt = Value(l, Piece(',', 25), m) / kKnot;
                f.dir = Value(l, Piece(',', 26), m);
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 11;
    r.surface = 3;
    r.above = {11, 12, 13};
    r.elevation = 345;
    r.without = {{"surface without wind", "the surface is the header's station line, which never gives a wind"}};
    r.named = {{"*", {{"added wind at 345.0 m: 360.0/0.0",
                       "the station line, which gives no wind, gets a calm under a lowest data line with its wind"}}},
               {"blank temperature", {{"line 12: no wind at 1484.0 m", "a line without its temperature is dropped whole, its wind with it"}}}};
    return r;
}

// A row of the second BoM layout in fixed widths; an empty text is a blank field. Pressure
// 45-51, temperature 53-58, dew point 60-65, direction 67-70, speed 72-75 (km/h), height 77-82.
std::string Bom2Row(const std::string& p, const std::string& t, const std::string& td, const std::string& dir, const std::string& spd,
                    const std::string& h) {
    // The widths and commas add up to 84 characters, well inside the buffer. They are minimum
    // widths: a text longer than its field would push the later fields to the right, away from the
    // columns that Bom2 reads.
    char line[200];
    std::snprintf(line, sizeof line, "ua,%8s,%-14s,%16s,%7s,%6s,%6s,%4s,%4s,%6s,#", "94999", "TEST AIRPORT", "05/03/2018 23:30", p.c_str(),
                  t.c_str(), td.c_str(), dir.c_str(), spd.c_str(), h.c_str());
    return line;
}

// The rows have commas but are read by column, so a blanked field keeps its width and the fields
// after it do not move. One heading line comes first, which puts the ground level at index 1 and
// kLevels[2] at index 3.
Reader Bom2() {
    Reader r = Make("BOM-II", "bom2.csv");
    r.lines = {"ua,Station Number,Station Name,Day/Month/Year Hour24:Minutes in DD/MM/YYYY HH24:MI format,Pressure in hPa,Air "
               "temperature in Degrees C,Dew point temperature in Degrees C,Wind direction in degrees,Wind speed in km/h,Geopotential "
               "height in gpm,#"};
    const int kmh[] = {19, 28, 46, 65, 93};
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        r.lines.push_back(Bom2Row(R(l.p, 0, 1), R(l.t, 0, 1), R(l.td, 0, 1), R(l.dir, 0, 0), std::to_string(kmh[i]), R(l.z, 0, 0)));
    }
    r.at = {{Q::T, Cols(53, 6)}, {Q::Dew, Cols(60, 6)}, {Q::Dir, Cols(67, 4)}, {Q::Speed, Cols(72, 4)}, {Q::Height, Cols(77, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(45, 7)), Value(l, Cols(77, 6)));
            f.t = Value(l, Cols(53, 6));
            f.td = Has(f.t) ? Value(l, Cols(60, 6), {"-9999"}) : kNone;
            // The wind is read without asking for a height, unlike in Iowa, because the reader can
            // still place it by its pressure. The blank-height entry in r.named states where it
            // goes.
            f.dir = Value(l, Cols(67, 4));
            // The file gives km/h and a knot is 1.852 km/h, so the third row's 46 becomes 24.8 kt,
            // as in the expected text below.
            f.kt = Value(l, Cols(72, 4)) / 1.852;
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    r.elevation = 345;
    r.named = {{"blank height",
                {{"line 4: no wind at 850.0 hPa", "a wind without its height stands at the standard atmosphere's height of its pressure"},
                 {"added wind at 1457.0 m: 220.0/24.8", "that wind"}}}};
    return r;
}

// The "Pressure_Alt" table: altitude 1-6 (ft), pressure 7-13, direction 17-19, speed 20-23
// (knots), temperature 30-35, dew point 36-41.
std::string AltitudeRow(double ft, const Level& l) {
    // Direction and speed touch at columns 19 and 20, and temperature and dew point touch at 35
    // and 36. Nothing but the padding separates them, so they have to be cut by column and not
    // split on blanks.
    return Columns({{1, R(ft, 6, 0)}, {7, R(l.p, 7, 1)}, {17, R(l.dir, 3, 0)}, {20, R(l.kt, 4, 0)}, {30, R(l.t, 6, 1)}, {36, R(l.td, 6, 1)}});
}

// Heights go into the file in feet and come back in metres, so both conversions must stay a
// matching pair. Four heading lines put the ground at index 4.
Reader PressureAltitude() {
    Reader r = Make("NOAA/NCEP MAPS/RUC", "alt.txt");
    r.lines = {"NOAA/NCEP model sounding", "   Alt Pressure_Alt  Wind       Temp   Dewpt", "  (ft)   (mb)   (deg) (kt)     (C)    (C)", "------"};
    for (const Level& l : kLevels) r.lines.push_back(AltitudeRow(std::round(l.z / kFoot), l));
    r.at = {{Q::T, Cols(30, 6)}, {Q::Dew, Cols(36, 6)}, {Q::Dir, Cols(17, 3)}, {Q::Speed, Cols(20, 4)}, {Q::Height, Cols(1, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            // Rounding on both sides brings back the whole metre: 345 m is 1131.9 ft, written as
            // 1132, which is 345.03 m and rounds to 345. Without the outer rounding the height
            // would be off by centimetres.
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(7, 7)), std::round(Value(l, Cols(1, 6)) * kFoot));
            f.t = Value(l, Cols(30, 6));
            f.td = Has(f.t) ? Value(l, Cols(36, 6)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(17, 3));
                f.kt = Value(l, Cols(20, 4));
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

// A Canadian level line: pressure, height, two fields, temperature, dew-point depression, two
// fields, direction (negative: no wind), speed (knots).
std::string CanadianLine(const Level& l) {
    // The dew point is stored as a distance below the temperature. A temperature of 10.0 with a
    // dew point of 6.0 is written as 10.0 and 4.0. The zeros are fillers that keep direction and
    // speed at pieces 9 and 10.
    return R(l.p, 0, 1) + "," + R(l.z, 0, 0) + ",0,0," + R(l.t, 0, 1) + "," + R(l.t - l.td, 0, 1) + ",0,0," + R(l.dir, 0, 0) + "," +
           R(l.kt, 0, 0) + ",x";
}

// Pieces are counted from 1 after splitting on commas, and four heading lines come before the
// ground level at index 4. A missing wind is marked by a negative number instead of a text, so the
// test is on the sign.
Reader Canadian() {
    Reader r = Make("Canadian", "canada.txt");
    r.lines = {"71999,TEST STATION AB (UA),valid,2019-01-01 12:00Z", "PRES,HGHT,x,x,TEMP,DD,x,x,DIR,SPD", "hPa,m", "----"};
    for (const Level& l : kLevels) r.lines.push_back(CanadianLine(l));
    r.at = {{Q::T, Piece(',', 5)}, {Q::Dew, Piece(',', 6)}, {Q::Dir, Piece(',', 9)}, {Q::Speed, Piece(',', 10)}, {Q::Height, Piece(',', 2)}};
    r.missing = {{Q::Dir, "-1"}, {Q::Speed, "-1"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 1)), Value(l, Piece(',', 2)));
            f.t = Value(l, Piece(',', 5));
            // The file's field is the depression, so it is subtracted from the temperature of the
            // same line; reading it as a dew point would give 4.0 where 10.0 and 4.0 mean 6.0.
            f.td = f.t - Value(l, Piece(',', 6));
            const double dir = Value(l, Piece(',', 9));
            // The sign is checked before anything is stored, so a direction of -1 leaves both
            // direction and speed unset. Zero passes as a real direction.
            if (Has(f.z) && dir >= 0) {
                f.dir = dir;
                f.kt = Value(l, Piece(',', 10));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 6;
    r.surface = 4;
    r.above = {6, 7, 8};
    r.elevation = 345;
    r.named = {{"surface without wind", {{"added wind at 345.0 m: 160.0/6.2",
                                          "the reader estimates a ground wind from the two lowest winds above it"}}}};
    return r;
}

// Layout 1 of the German table: the date and time, then fields of 18 characters from columns
// 18, 35, 52 and 69 (pressure, height, temperature, relative humidity).
std::string GermanLine(const Level& l) {
    // The date and time with their blanks take 17 characters, so the pressure starts at column 18.
    // Widths of 17, 17, 17 and 16 then start the fields at 18, 35, 52 and 69 and end the row at
    // column 84.
    return "05.03.2014 06.00 " + R(l.p, 17, 1) + R(l.z, 17, 1) + R(l.t, 17, 1) + R(l.rh, 16, 1);
}

// r.at names no place for direction or speed, since the layout has none. The cases that change a
// wind therefore each need an entry in r.without.
Reader German() {
    Reader r = Make("German", "german.txt");
    r.lines = {"ZEIT             DRUCK            HOEHE            TEMPERATUR       FEUCHTE",
               "------------------------------------------------------------------------------------"};
    for (const Level& l : kLevels) r.lines.push_back(GermanLine(l));
    r.at = {{Q::T, Cols(52, 18)}, {Q::Dew, Cols(69, 16)}, {Q::Height, Cols(35, 18)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 2; i < file.size(); ++i) {
            const std::string& l = file[i];
            // The first three fields are read 18 wide but written 17 wide, so each read takes in
            // the first column of the next field. That column is blank padding as long as the next
            // value does not fill its whole width.
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(18, 18)), Value(l, Cols(35, 18)), Value(l, Cols(52, 18)));
            f.td = DewPointOf(f.t, Value(l, Cols(69, 16)));
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 4;
    r.surface = 2;
    r.above = {4, 5, 6};
    r.elevation = 345;
    const std::string why = "the layout has no wind";
    r.without = {{"blank direction", why}, {"blank speed", why}, {"north", why}, {"calm", why}, {"no wind", why}, {"surface without wind", why}};
    r.listed = true;
    return r;
}

// An ASC sodar gate: height 1-5 (m above the ground), speed 7-12 (m/s), direction 14-17,
// vertical wind 18-24; 99.99 and 999 missing.
std::string SodarLine(double h, double ms, double dir) { return Columns({{1, R(h, 5, 0)}, {7, R(ms, 6, 2)}, {14, R(dir, 4, 0)}, {18, "   0.10"}}); }

// Heights are above the ground and there is no pressure column, so the levels carry only a height
// and perhaps a wind. Five heading lines precede the gates, and the lowest gate, at 30 m, serves
// as the surface line.
Reader Sodar() {
    Reader r = Make("Sodar/ASC/TBL", "sodar.txt");
    r.lines = {"SDR1 2019-01-12 18:30:00 FROM 18:20 TO VR", "site", "COMPONENT ZENITH", "3 COMP  TEMPC:  12.5 C", "  HT    SPD  DIR      W",
               SodarLine(30, 4, 250), SodarLine(60, 5.5, 260), SodarLine(90, 6, 265), SodarLine(120, 7, 270), SodarLine(150, 8.2, 280),
               "TC  RH  summary"};
    r.at = {{Q::Dir, Cols(14, 4)}, {Q::Speed, Cols(7, 6)}, {Q::Height, Cols(1, 5)}};
    r.missing = {{Q::Dir, "999"}, {Q::Speed, "99.99"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        // Stopping one line short leaves out the closing summary line, which is not a gate.
        for (std::size_t i = 5; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1));
            f.z = Value(l, Cols(1, 5));
            const double spd = Value(l, Cols(7, 6), {"99.99"}), dir = Value(l, Cols(14, 4), {"999"});
            // Speed and direction must both be present. A gate with either one marked missing
            // keeps its height but gets no wind, so no half-filled wind reaches the list.
            if (Has(f.z) && Has(spd) && Has(dir)) {
                f.kt = spd / kKnot;
                f.dir = dir;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 7;
    r.surface = 5;
    r.above = {7, 8, 9};
    const std::string why = "a sodar measures winds only";
    r.without = {{"blank temperature", why}, {"blank dew point", why}, {"humidity stops", why},
                 {"surface without wind", "the gates begin above the ground: the table has no surface line"}};
    // The 12.5 comes from the TEMPC heading line. The added ground wind keeps the direction of the
    // 30 m gate, 250, with less speed: 4.0 kt against the gate's 4 m/s, which is 7.8 kt.
    r.named = {{"*",
                {{"added level at 1013.0 hPa: 12.5/-", "the surface temperature line gives the ground level at 1013 hPa"},
                 {"added wind at 0.0 m: 250.0/4.0", "the surface wind the option adds under the lowest gate"}}}};
    return r;
}

// The GRAW sounding report: each value ends where the heading's label ends, one character to
// its left; "--" is missing.
const std::string kGrawHeading = "Time[min:sec]  P[hPa]  T[C]   U[%]   Wsp[m/s]  Wdir[Grd] GeoPot[m']  Lat         Lon";
// find counts from 0 and Cols from 1, so the place starts one column left of the label. "P[hPa]"
// is found at 15, and a width of 7 covers columns 15 to 21, ending on the label's last character.
// The label must occur in the heading exactly as given, because a failed find is not caught here.
Place GrawPlace(const std::string& label, long width) { return Cols(static_cast<long>(kGrawHeading.find(label)), width); }

// The rows are written and read through the same GrawPlace calls, so a change to the heading moves
// both together. As in SkySondeCsv, the dew-point place holds a humidity.
Reader Graw() {
    Reader r = Make("GRAW", "graw.txt");
    r.lines = {"GRAW Sounding Report", "Date: 04.05.2015 time: 11:23:45 Number: 1234", "Groundstation Position Data:", "Longitude [deg]: 13.40",
               "Latitude [deg]: 52.52", "Altitude [m]: 345", "", kGrawHeading};
    const double ms[] = {5, 8, 13, 18, 26};
    // This has to be filled before the loop, which writes the values at these very places.
    r.at = {{Q::T, GrawPlace("T[C]", 6)}, {Q::Dew, GrawPlace("U[%]", 6)}, {Q::Dir, GrawPlace("Wdir", 5)}, {Q::Speed, GrawPlace("Wsp", 5)},
            {Q::Height, GrawPlace("GeoPot", 7)}};
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level& l = kLevels[i];
        std::string line = Columns({{1, "00:" + std::to_string(10 + i)}});
        line = Put(line, GrawPlace("P[hPa]", 7), R(l.p, 0, 1));
        line = Put(line, r.at[Q::T], R(l.t, 0, 1));
        line = Put(line, r.at[Q::Dew], R(l.rh, 0, 0));
        line = Put(line, r.at[Q::Speed], R(ms[i], 0, 1));
        line = Put(line, r.at[Q::Dir], R(l.dir, 0, 0));
        line = Put(line, r.at[Q::Height], R(l.z, 0, 0));
        line = Put(line, GrawPlace("Lat", 10), "52.5200");
        line = Put(line, GrawPlace("Lon", 10), "13.4000");
        r.lines.push_back(line);
    }
    r.missing = {{Q::T, "--"}, {Q::Dew, "--"}, {Q::Dir, "--"}, {Q::Speed, "--"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"--"};
        for (std::size_t i = 8; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, GrawPlace("P[hPa]", 7)), Value(l, GrawPlace("GeoPot", 7)));
            f.t = Value(l, GrawPlace("T[C]", 6), m);
            f.td = DewPointOf(f.t, Value(l, GrawPlace("U[%]", 6), m));
            if (Has(f.z)) {
                f.dir = Value(l, GrawPlace("Wdir", 5), m);
                // The speed is rounded to a tenth of a knot after the conversion: 13 m/s is 25.27
                // kt and becomes 25.3.
                f.kt = std::round(Value(l, GrawPlace("Wsp", 5), m) / kKnot * 10) / 10;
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

// A radar wind-profiler gate: height 1-6 (m above the ground), direction 8-10, speed 13-16
// (m/s), vertical wind 22-28.
std::string DrwpLine(double h, double dir, double ms) {
    return Columns({{1, R(h, 6, 0)}, {8, R(dir, 3, 0)}, {13, R(ms, 4, 1)}, {17, " 1234"}, {22, "    0.5"}, {30, "99"}});
}

// Like the sodar, this gives winds by height above the ground, with no temperature and no
// pressure. Nine heading lines put the first gate at index 9. That gate stands at 10 m, just
// inside the limit at which a ground level is added under it.
Reader Drwp() {
    Reader r = Make("DRWP", "drwp.txt");
    r.lines = {"PROFILE/S  WIND", "file", "PROFILER DATA", "Station ABC", "1230   05 Mar 2019", "more", "  ALT   DIR    SPD", " GEOM  DEG   M/S",
               "  (M)", DrwpLine(10, 200, 4), DrwpLine(250, 210, 6.5), DrwpLine(500, 220, 9), DrwpLine(1000, 240, 12.5), DrwpLine(2000, 260, 17),
               "TERMINATED"};
    r.at = {{Q::Dir, Cols(8, 3)}, {Q::Speed, Cols(13, 4)}, {Q::Height, Cols(1, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        // The last line, "TERMINATED", closes the table and is left out.
        for (std::size_t i = 9; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, Cols(1, 6)));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(8, 3));
                f.kt = Value(l, Cols(13, 4)) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 11;
    r.surface = 9;
    r.above = {11, 12, 13};
    const std::string why = "a wind profiler measures winds only";
    r.without = {{"blank temperature", why}, {"blank dew point", why}, {"humidity stops", why}};
    // The frame runs from the ground at 1013.2 hPa to the top gate at 2000 m, 795.0 hPa in the
    // standard atmosphere. The ground wind is half the lowest gate's: 4 m/s is 7.8 kt, and half of
    // that is 3.9.
    r.named = {{"*",
                {{"added level at 1013.2 hPa: 0.0/0.0", "a sounding of winds only gets the standard pressures of the ground and its top wind as its frame"},
                 {"added level at 795.0 hPa: 0.0/0.0", "the same frame"},
                 {"added wind at 0.0 m: 200.0/3.9", "a lowest gate at 10 m or below gets a ground level under it with half its speed"}}}};
    // With the wind of the lowest gate gone there is no speed to halve, so the ground wind named
    // under "*" is not expected in this case.
    r.unseen = {{"surface without wind", {"added wind at 0.0 m: 200.0/3.9"}}};
    r.boxes = 1;  // the elevation of an unknown station is estimated
    return r;
}

// The heading declares how the columns are to be taken: moisture as dew point, wind in knots,
// heights above sea level and -999 as missing. r.missing and r.read rely on the same choices, so a
// change in the heading must be made there too.
Reader Csv() {
    Reader r = Make("CSV", "test.csv");
    // The line's wind shares its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.lines = {"VELT/CSV,  TEST sounding", "LAT,        35.18, N", "LON,        97.44, W", "ELEV,         345, m", "MOISTURE,      TD",
               "WIND,         kts", "GPM,          MSL", "MISSING,     -999", "VELT/DATA", " PRES,   TEMP,     TD,  WIND, SPEED,     GPM"};
    for (const Level& l : kLevels)
        r.lines.push_back(R(l.p, 5, 0) + "," + R(l.t, 7, 1) + "," + R(l.td, 7, 1) + "," + R(l.dir, 6, 0) + "," + R(l.kt, 6, 1) + "," + R(l.z, 8, 0));
    r.at = {{Q::T, Piece(',', 2)}, {Q::Dew, Piece(',', 3)}, {Q::Dir, Piece(',', 4)}, {Q::Speed, Piece(',', 5)}, {Q::Height, Piece(',', 6)}};
    r.missing = {{Q::T, "-999"}, {Q::Dew, "-999"}, {Q::Dir, "-999"}, {Q::Speed, "-999"}, {Q::Height, "-999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const std::vector<std::string> m = {"-999"};
        for (std::size_t i = 10; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Piece(',', 1), m), Value(l, Piece(',', 6), m));
            f.t = Value(l, Piece(',', 2), m);
            f.td = Has(f.t) ? Value(l, Piece(',', 3), m) : kNone;
            // Direction and speed are taken even when the height is blank, unlike in Iowa and
            // Wyoming, since the wind belongs to the pressure level of its line.
            f.dir = Value(l, Piece(',', 4), m);
            f.kt = Value(l, Piece(',', 5), m);
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 12;
    r.surface = 10;
    r.above = {12, 13, 14};
    r.elevation = 345;
    return r;
}

// A Wyoming listing row: fields of 7 characters (pressure, height, temperature, dew point,
// humidity, mixing ratio, direction, speed in knots).
std::string WyomingRow(const Level& l) {
    // Eight fields of 7 characters fill columns 1 to 56, so the temperature starts at 15, the
    // direction at 43 and the speed at 50. The mixing ratio is a fixed 5.00 that r.read does not
    // look at; it keeps the wind in its columns.
    return R(l.p, 7, 1) + R(l.z, 7, 0) + R(l.t, 7, 1) + R(l.td, 7, 1) + R(l.rh, 7, 0) + R(5.0, 7, 2) + R(l.dir, 7, 0) + R(l.kt, 7, 0);
}

// The table is followed by station lines, so its end is not the end of the file. Five heading
// lines put the ground at index 5 and the top level at index 9.
Reader Wyoming() {
    Reader r = Make("University of Wyoming", "wyoming.txt");
    // The line's wind shares its pressure level, whose height the analysis computes.
    r.tol.windZ = 10;
    r.lines = {"72357 OUN Norman Observations at 12Z 22 May 2011",
               "-----------------------------------------------------------------------------",
               "   PRES   HGHT   TEMP   DWPT   RELH   MIXR   DRCT   SKNT   THTA   THTE   THTV",
               "    hPa     m      C      C      %    g/kg    deg   knot     K      K      K ",
               "-----------------------------------------------------------------------------"};
    for (const Level& l : kLevels) r.lines.push_back(WyomingRow(l));
    r.lines.insert(r.lines.end(), {"Station information and sounding indices", "                         Station identifier: OUN",
                                   "                             Station number: 72357", "                           Observation time: 110522/1200",
                                   "                           Station latitude: 35.18", "                          Station longitude: -97.44",
                                   "                          Station elevation: 345.0"});
    r.at = {{Q::T, Cols(15, 7)}, {Q::Dew, Cols(22, 7)}, {Q::Dir, Cols(43, 7)}, {Q::Speed, Cols(50, 7)}, {Q::Height, Cols(8, 7)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        // The fixed bound stops before the station lines, whose text would otherwise be cut up as
        // levels. It depends on kLevels having five entries and must change with their number.
        for (std::size_t i = 5; i < 10; ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(1, 7)), Value(l, Cols(8, 7)));
            f.t = Value(l, Cols(15, 7));
            f.td = Has(f.t) ? Value(l, Cols(22, 7)) : kNone;
            if (Has(f.z)) {  // a wind stands at its line's height
                f.dir = Value(l, Cols(43, 7));
                f.kt = Value(l, Cols(50, 7));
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

// The readers of the program's lists that have no file here, each with the reason.

}  // namespace

// The builders are local to this file, so a new one reaches the table only by being listed here.
// Each call builds fresh rows, and their read functions capture nothing, so a Reader stays usable
// after its builder has returned.
std::vector<Reader> RowsFirst() {
    return {Kma(), Iowa(), SkySondeCsv(), Bom2(), PressureAltitude(), Canadian(), German(), Sodar(), Graw(), Drwp(), Csv(), Wyoming()};
}

}  // namespace velt::test::shapes
