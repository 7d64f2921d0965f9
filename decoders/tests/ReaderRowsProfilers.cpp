// Rows of the reader table: wind profilers, sodars, lidars, towers and the profiler-like model winds.

#include "decoders/tests/ReaderShapes.h"

namespace velt::test::shapes {
namespace {

// The gates the wind files are written from, lowest first: height above the ground (m), speed
// (m/s), direction.
struct Gate {
    double h, ms, dir;
};
const std::vector<Gate> kGates = {{100, 4.0, 250}, {250, 5.5, 260}, {500, 6.0, 265}, {1000, 7.0, 270}, {2000, 8.2, 280}};

std::string Zeros(double v, int width) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*d", width, static_cast<int>(std::lround(v)));
    return b;
}

// Knots to the tenth, as the profiler readers keep a speed in m/s.
double Knots(double ms) { return Has(ms) ? std::round(ms / kKnot * 10) / 10 : kNone; }

// The shapes a file of winds alone cannot have.
void WindsOnly(Reader& r, const std::string& why) {
    r.without["blank temperature"] = why;
    r.without["blank dew point"] = why;
    r.without["humidity stops"] = why;
}

// The frame a sounding of winds only gets: the standard pressures of the ground and of its top
// wind.
void Frame(Reader& r, const std::string& ground, const std::string& top) {
    r.named["*"].push_back({"added level at " + ground + " hPa: 0.0/0.0",
                            "a sounding of winds only gets the standard pressures of the ground and its top wind as its frame"});
    r.named["*"].push_back({"added level at " + top + " hPa: 0.0/0.0", "the same frame"});
}

// The surface wind put under the lowest gate (`added`), and under the lowest gate with a wind
// when the lowest has none (`next`).
void GroundWind(Reader& r, const std::string& added, const std::string& next, const std::string& why) {
    r.named["*"].push_back({added, why});
    r.named["surface without wind"].push_back({next, "the same, under the lowest gate with a wind"});
    r.unseen["surface without wind"].push_back(added);
}
const std::string kOption = "the surface wind the option adds under the lowest gate";

// A file of one row per time, every gate a column of the row: the table changes one gate of
// the row, so the lowest gate's are changed by a second row of the same file.
const std::string kOneRow = "the row holds every gate: the lowest gate without its wind is the second row of this file";
const std::string kLowestRow = "made at a gate aloft by the first row of this file";
void LowestGateOnly(Reader& r) {
    for (const char* s : {"blank temperature", "blank dew point", "blank direction", "blank speed", "blank height", "north", "calm", "no wind",
                          "humidity stops"})
        if (!r.without.count(s)) r.without[s] = kLowestRow;
}

// ---- Wind profilers ----------------------------------------------------------------------------

// A Mitsubishi height line: height 6-12 (m above the ground), speed 13-19 (m/s), direction 20-25
// (999: no wind there), vertical wind 42-49.
std::string MitsubishiLine(const Gate& g) {
    return Columns({{6, R(g.h, 7, 0)}, {13, R(g.ms, 7, 1)}, {20, R(g.dir, 6, 0)}, {26, "  qc  snr  noise"}, {42, "    0.00"}});
}

Reader Mitsubishi() {
    // Thirteen header lines, the third the station (latitude, longitude, elevation), the fourth
    // the date and time.
    Reader r = Make("Mitsubishi", "mitsubishi.txt");
    r.lines = {"STN1 profiler", "site", "  35.180 -97.440 345 ", "2016 05 11 10 20 30 00", "header", "header", "header", "header",
               "header", "Time", "HHMM", "QC  flags", "  height speed dir"};
    for (const Gate& g : kGates) r.lines.push_back(MitsubishiLine(g));
    r.at = {{Q::Dir, Cols(20, 6)}, {Q::Speed, Cols(13, 7)}, {Q::Height, Cols(6, 7)}};
    r.missing = {{Q::Dir, "999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 13; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, Cols(6, 7)) + 345);
            if (Has(f.z)) {
                f.dir = Value(l, Cols(20, 6), {"999"});
                f.kt = Knots(Value(l, Cols(13, 7)));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 15;
    r.surface = 13;
    r.above = {15, 16, 17};
    r.elevation = 345;
    WindsOnly(r, "a wind profiler measures winds only");
    Frame(r, "972.5", "761.5");
    GroundWind(r, "added wind at 345.0 m: 250.0/3.9", "added wind at 345.0 m: 260.0/5.3", kOption);
    return r;
}

// A RemTech data line: height 1-6 (m above the ground), speed 14-18 and vertical wind 32-36
// (hundredths of m/s), direction 20-24 (-9999: a missing level).
std::string RemTechLine(const Gate& g) { return Columns({{1, R(g.h, 6, 0)}, {14, R(g.ms * 100, 5, 0)}, {20, R(g.dir, 5, 0)}, {32, "    0"}, {37, " 90 12"}}); }

Reader RemTech() {
    // A block from its "BL#" line: the date line, the key lines, the data lines from the twelfth
    // line of the block, highest first, and "$".
    Reader r = Make("RemTech", "remtech.txt");
    r.lines = {"BL# block", Columns({{1, " ST01 "}, {11, "05"}, {17, "11"}, {21, "2016"}, {29, "10"}, {35, "20"}}), "x", "SPU1 1", "x", "x",
               "FE11 1", "x", "x", "x", "heights"};
    for (auto g = kGates.rbegin(); g != kGates.rend(); ++g) r.lines.push_back(RemTechLine(*g));
    r.lines.push_back("$");
    r.at = {{Q::Dir, Cols(20, 5)}, {Q::Speed, Cols(14, 5)}, {Q::Height, Cols(1, 6)}};
    r.missing = {{Q::Dir, "-9999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 11; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, Cols(1, 6)));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(20, 5), {"-9999"});
                f.kt = Knots(Value(l, Cols(14, 5)) / 100);
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 13;
    r.surface = 15;
    r.above = {11, 12, 13};
    r.elevation = 0;
    WindsOnly(r, "a sodar measures winds only");
    Frame(r, "1013.2", "795.0");
    GroundWind(r, "added wind at 0.0 m: 250.0/3.9", "added wind at 0.0 m: 260.0/5.3", kOption);
    return r;
}

// The Scintec column header: the columns of a data line stand where its names place them.
const std::string kScintecHeader = "#   z   speed    dir      W ";
Place ScintecPlace(const std::string& name, long before, long width) {
    return Cols(static_cast<long>(kScintecHeader.find(name)) + 1 - before, width);
}
const Place kScintecZ = ScintecPlace(" z ", 3, 5), kScintecSpeed = ScintecPlace(" speed ", 1, 7), kScintecDir = ScintecPlace(" dir ", 2, 6),
            kScintecW = ScintecPlace(" W ", 4, 6);

Reader Scintec() {
    // The header part up to "# file type" (its "height above sea" line the station), the date
    // line, the column header and the data lines, lowest first.
    Reader r = Make("Scintec", "scintec.txt");
    r.lines = {"#", "# file info", "# VELT test sodar", "height above sea: 345", "# file type", "2019-01-12 18:30:00 2019-01-12 18:40:00",
               kScintecHeader};
    for (const Gate& g : kGates) {
        std::string l = Put("", kScintecZ, R(g.h, 0, 0));
        l = Put(l, kScintecSpeed, R(g.ms, 0, 2));
        l = Put(l, kScintecDir, R(g.dir, 0, 1));
        r.lines.push_back(Put(l, kScintecW, "0.05"));
    }
    r.at = {{Q::Dir, kScintecDir}, {Q::Speed, kScintecSpeed}, {Q::Height, kScintecZ}};
    r.missing = {{Q::Dir, "999.9"}, {Q::Speed, "99.99"}, {Q::Height, "99999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 7; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, kScintecZ, {"99999"}) + 345);
            if (Has(f.z)) {
                f.dir = Value(l, kScintecDir, {"999.9"});
                f.kt = Knots(Value(l, kScintecSpeed, {"99.99"}));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 9;
    r.surface = 7;
    r.above = {9, 10, 11};
    r.elevation = 345;
    WindsOnly(r, "a sodar measures winds only");
    Frame(r, "972.5", "761.5");
    GroundWind(r, "added wind at 345.0 m: 250.0/3.9", "added wind at 345.0 m: 260.0/5.3", kOption);
    return r;
}

// The ASC sodar CSV layout: one row per time, a speed (m/s) and a direction column per height,
// the height in the column's name; the header's last two fields are not read.
Reader SodarCsv(bool lowest) {
    Reader r = Make("Sodar/ASC/CSV", "sodar.csv");
    std::string header = "date,time", row = "2020-01-01,10:00";
    for (const Gate& g : kGates) {
        header += ",ws" + R(g.h, 0, 0) + ",wd" + R(g.h, 0, 0);
        row += "," + R(g.ms, 0, 1) + "," + R(g.dir, 0, 0);
    }
    r.lines = {header + ",x,y", row + ",1,2"};
    // The speed and direction of the third gate, or of the lowest.
    const std::size_t at = lowest ? 3 : 7;
    r.at = {{Q::Dir, Piece(',', at + 1)}, {Q::Speed, Piece(',', at)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t g = 0; g < kGates.size(); ++g) {
            FileLevel f = Line(static_cast<int>(10 + g), kNone, kGates[g].h);
            f.kt = Knots(Value(file[1], Piece(',', 3 + 2 * g)));
            f.dir = Value(file[1], Piece(',', 4 + 2 * g));
            out.push_back(f);
        }
        return out;
    };
    r.aloft = r.surface = 1;
    r.above = {1};
    r.elevation = 0;
    WindsOnly(r, "a sodar measures winds only");
    r.without["blank height"] = "a gate's height is in its columns' names: the row gives none";
    if (lowest) LowestGateOnly(r);
    else r.without["surface without wind"] = kOneRow;
    Frame(r, "1013.2", "795.0");
    GroundWind(r, "added wind at 0.0 m: 250.0/4.0", "added wind at 0.0 m: 260.0/5.0", kOption);
    return r;
}

// A DeTect wind line of the layout in kilometres: height, speed (m/s), direction, vertical
// wind, signal-to-noise; the columns are found by the decimal points of the first data line.
std::string DeTectLine(const Gate& g) {
    return Columns({{1, R(g.h / 1000, 5, 3)}, {7, R(g.ms, 6, 1)}, {14, R(g.dir, 3, 0)}, {19, " 0.0"}, {24, "  12"}});
}

Reader DeTect() {
    // The site line, the header, the position (latitude, longitude, elevation), the date and
    // time, the consensus line, the column header, the data lines and "$".
    Reader r = Make("DeTect", "detect.txt");
    r.lines = {"KOUN profiler", "WINDS rev 4.1", "35.18 -97.44 345", "19 07 01 12 30 00", "30 minute consensus", "  HT   SPD   DIR  RAD  SNR"};
    for (const Gate& g : kGates) r.lines.push_back(DeTectLine(g));
    r.lines.push_back("$");
    r.at = {{Q::Dir, Cols(14, 3)}, {Q::Speed, Cols(7, 6)}, {Q::Height, Cols(1, 5)}};
    // A missing speed is written with the field's decimal, whose point places the columns.
    r.missing = {{Q::Dir, "999"}, {Q::Speed, "9999.0"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 6; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, Cols(1, 5)) * 1000 + 345);
            if (Has(f.z)) {
                f.dir = Value(l, Cols(14, 3), {"999"});
                f.kt = Knots(Value(l, Cols(7, 6), {"9999.0"}));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 8;
    r.surface = 6;
    r.above = {8, 9, 10};
    r.elevation = 345;
    WindsOnly(r, "a wind profile of the file holds winds only");
    Frame(r, "972.5", "761.5");
    GroundWind(r, "added wind at 345.0 m: 250.0/4.0", "added wind at 345.0 m: 260.0/5.0", "the reader's own surface wind under the lowest gate");
    return r;
}

// An AMP gate, tab-separated with fields of fixed width here: height (km), two fields, vertical
// wind, speed (m/s), direction, and two characters that are not part of it.
std::string AmpLine(const Gate& g) { return R(g.h / 1000, 4, 2) + "\t5\t1\t 0.0\t" + R(g.ms, 4, 1) + "\t" + R(g.dir, 3, 0) + " q"; }

Reader Amp() {
    Reader r = Make("AMP", "amp.txt");
    r.lines = {"AMP profile", "site", "", "Date&Time\t2019-03-05 12:30", "PRF\t1000", "H(km)\tSNR\tSW\tW(m/s)\tV(m/s)\tDIR(deg)", "units"};
    for (const Gate& g : kGates) r.lines.push_back(AmpLine(g));
    r.lines.push_back("");
    r.at = {{Q::Dir, Cols(20, 3)}, {Q::Speed, Cols(15, 4)}, {Q::Height, Cols(1, 4)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 7; i + 1 < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, Cols(1, 4)) * 1000);
            if (Has(f.z)) {
                f.dir = Value(l, Cols(20, 3));
                f.kt = Knots(Value(l, Cols(15, 4)));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 9;
    r.surface = 7;
    r.above = {9, 10, 11};
    WindsOnly(r, "a wind profiler measures winds only");
    Frame(r, "1013.2", "795.0");
    GroundWind(r, "added wind at 0.0 m: 250.0/3.9", "added wind at 0.0 m: 260.0/5.3",
               "level 1 of the table is the ground: the lowest gate's direction and half its speed");
    return r;
}

// A NASA wind-profiler line: date, time, altitude (m), direction, speed (m/s), a field, vertical
// wind (m/s), a flag.
std::string NasaLine(const Gate& g) { return "05/11/2016,10:00:00," + R(g.h, 0, 0) + "," + R(g.dir, 0, 0) + "," + R(g.ms, 0, 1) + ",7,0.0,q"; }

Reader Nasa() {
    Reader r = Make("NASA wind profiler", "nasa.csv");
    r.lines = {"UTC Date,UTC Time,Altitude,Direction,Speed,SNR,W,Flag"};
    for (const Gate& g : kGates) r.lines.push_back(NasaLine(g));
    r.at = {{Q::Dir, Piece(',', 4)}, {Q::Speed, Piece(',', 5)}, {Q::Height, Piece(',', 3)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, Piece(',', 3)));
            if (Has(f.z)) {
                f.dir = Value(l, Piece(',', 4));
                f.kt = Value(l, Piece(',', 5)) / kKnot;
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    WindsOnly(r, "a wind profiler measures winds only");
    Frame(r, "1013.2", "795.0");
    GroundWind(r, "added wind at 0.0 m: 250.0/3.9", "added wind at 0.0 m: 260.0/5.3", kOption);
    return r;
}

// A NEXRAD VAD wind profile product: the WMO heading (its station the office KOUN, listed as
// OUN at 357 m), then the product on one line: the table's heading with the date and time, and
// its rows, each from its marker "P ": height 3 characters from the marker's 6th (hundreds of
// feet above sea level), direction from its 36th, speed from its 42nd (knots); "NA" missing.
std::string VwpRow(double feet, double dir, double kt) {
    return Columns({{1, "P "}, {6, Zeros(feet / 100, 3)}, {10, " 1.0  2.0   NA"}, {36, Zeros(dir, 3)}, {42, R(kt, 3, 0)},
                    {45, "  2.1  NA  12.3  0.5  "}});
}

Reader Vwp(bool lowest) {
    Reader r = Make("NEXRAD VWP", "vwp.txt");
    std::string product = "NVW  " + Columns({{1, "VAD WIND PROFILE"}, {23, "05/22/11"}, {33, "12:00"}, {39, " ALT  U   V   W  DIR SPD RMS DIV SRNG ELEV"}}) +
                          " 100ft m/s m/s cm/s deg kts kts E-3/s nm deg ";
    std::vector<long> rows;
    const double feet[] = {1200, 2000, 3000, 5000, 8000};
    for (std::size_t i = 0; i < kGates.size(); ++i) {
        rows.push_back(static_cast<long>(product.size()));
        product += VwpRow(feet[i], kGates[i].dir, Knots(kGates[i].ms));
    }
    product += " ADAPTABLE PARAMETERS: VAD SCAN";
    r.lines = {"SDUS35 KOUN 221200", "NVWTLX", product};
    // The row of 3000 ft, or the lowest.
    const long at = rows[lowest ? 0 : 2];
    r.at = {{Q::Dir, Cols(at + 36, 3)}, {Q::Speed, Cols(at + 42, 3)}, {Q::Height, Cols(at + 6, 3)}};
    r.missing = {{Q::Dir, "NA"}, {Q::Speed, "NA"}, {Q::Height, "NA"}};
    r.read = [rows](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const long m = rows[i];
            const double hundreds = Value(file[2], Cols(m + 6, 3), {"NA"});
            FileLevel f = Line(static_cast<int>(10 + i), kNone, Has(hundreds) ? std::round(hundreds * 100 * kFoot) : kNone);
            if (Has(f.z)) {
                f.dir = Value(file[2], Cols(m + 36, 3), {"NA"});
                f.kt = Value(file[2], Cols(m + 42, 3), {"NA"});
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = r.surface = 2;
    r.above = {2};
    r.elevation = 357;
    WindsOnly(r, "a radar's wind profile gives winds only");
    if (lowest) LowestGateOnly(r);
    else r.without["surface without wind"] = "the product writes its rows on one line: the lowest row without its wind is the second row of this file";
    Frame(r, "971.1", "752.7");
    GroundWind(r, "added wind at 357.0 m: 250.0/4.0", "added wind at 357.0 m: 260.0/5.5", kOption);
    return r;
}

// ---- Lidars ------------------------------------------------------------------------------------

// A wind lidar line: direction 1-7 (not above 0: no wind), speed 9-14 (m/s), vertical wind
// 16-22, height 24-28 (m; the first line's is the station's), date and time 29-48, the profile's
// name last.
std::string LidarLine(const Gate& g, double z) {
    return Columns({{1, R(g.dir, 7, 1)}, {9, R(g.ms, 6, 1)}, {16, R(0.05, 7, 2)}, {24, R(z, 5, 0)}, {29, "2019-05-13 09:05:00"}, {51, "P01"}});
}

Reader Lidar() {
    Reader r = Make("Lidar", "lidar.txt");
    r.lines = {"wd(deg) ws(m/s) w(m/s)  z(m) date and time       profile", "units"};
    // The lowest line at the station.
    for (const Gate& g : kGates) r.lines.push_back(LidarLine(g, 345 + g.h - kGates.front().h));
    r.at = {{Q::Dir, Cols(1, 7)}, {Q::Speed, Cols(9, 6)}, {Q::Height, Cols(24, 5)}};
    r.missing = {{Q::Dir, "-999.0"}, {Q::Speed, "-999.0"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 2; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, Cols(24, 5)));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(1, 7), {"-999.0"});
                f.kt = Knots(Value(l, Cols(9, 6), {"-999.0"}));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 4;
    r.surface = 2;
    r.above = {4, 5, 6};
    r.elevation = 345;
    WindsOnly(r, "a wind lidar measures winds only");
    Frame(r, "972.5", "771.1");
    return r;
}

// A Leosphere export: tab-separated header lines (the altitudes, the sensor, the column names),
// then one line per profile: the date and time, then speed (m/s), direction and vertical wind of
// each altitude; "NaN" missing.
Reader Leosphere(bool lowest) {
    Reader r = Make("Leosphere", "wind.sta");
    std::string altitudes = "Altitudes", names = "Timestamp", row = "13/05/2019 09:05";
    for (std::size_t i = 0; i < kGates.size(); ++i) {
        const std::string k = std::to_string(i + 1);
        altitudes += "\t" + R(kGates[i].h, 0, 0);
        names += "\tVhm" + k + "\tDir" + k + "\twm" + k;
        row += "\t" + R(kGates[i].ms, 0, 1) + "\t" + R(kGates[i].dir, 0, 0) + "\t0.05";
    }
    r.lines = {"HeaderSize=5", "ID System\tWLS7-123", "ID Client\tX", altitudes, names + "\tEnd", row + "\t"};
    // The speed and direction of the third altitude, or of the lowest.
    const std::size_t at = lowest ? 2 : 8;
    r.at = {{Q::Dir, Piece('\t', at + 1)}, {Q::Speed, Piece('\t', at)}};
    r.missing = {{Q::Dir, "NaN"}, {Q::Speed, "NaN"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t g = 0; g < kGates.size(); ++g) {
            FileLevel f = Line(static_cast<int>(10 + g), kNone, kGates[g].h);
            f.kt = Knots(Value(file[5], Piece('\t', 2 + 3 * g), {"NaN"}));
            f.dir = Value(file[5], Piece('\t', 3 + 3 * g), {"NaN"});
            out.push_back(f);
        }
        return out;
    };
    r.aloft = r.surface = 5;
    r.above = {5};
    WindsOnly(r, "a wind lidar measures winds only");
    r.without["blank height"] = "an altitude is the header's: the profile's line gives none";
    if (lowest) LowestGateOnly(r);
    else r.without["surface without wind"] = kOneRow;
    Frame(r, "1013.2", "795.0");
    GroundWind(r, "added wind at 0.0 m: 250.0/3.9", "added wind at 0.0 m: 260.0/5.3", kOption);
    r.boxes = 1;  // the export gives no elevation: the analysis says it estimates one
    return r;
}

// A HALO wind-profile row: height 1-4 (m), direction 6-11, the last 7 characters the speed (m/s).
std::string HaloLine(const Gate& g) { return Columns({{1, R(g.h, 4, 0)}, {6, R(g.dir, 6, 2)}, {13, R(g.ms, 7, 2)}}); }

Reader HaloProfile() {
    Reader r = Make("Halo-Wind-Profile", "halo_wind.txt");
    r.lines = {"2500"};
    for (const Gate& g : kGates) r.lines.push_back(HaloLine(g));
    r.at = {{Q::Dir, Cols(6, 6)}, {Q::Speed, Cols(13, 7)}, {Q::Height, Cols(1, 4)}};
    // A height without a measurement is written with direction and speed 0.
    r.missing = {{Q::Dir, "0.00"}, {Q::Speed, "0.00"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 1; i < file.size(); ++i) {
            const std::string& l = file[i];
            FileLevel f = Line(static_cast<int>(i + 1), kNone, Value(l, Cols(1, 4)));
            if (Has(f.z)) {
                f.dir = Value(l, Cols(6, 6), {"0.00"});
                f.kt = Knots(Value(l, Cols(13, 7), {"0.00"}));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 3;
    r.surface = 1;
    r.above = {3, 4, 5};
    WindsOnly(r, "a wind lidar measures winds only");
    Frame(r, "1013.2", "795.0");
    r.named["calm"] = {{"line 4: no wind at 500.0 m", "a row above the first with direction and speed 0 is the file's height without a "
                                                       "measurement: a calm aloft cannot be told from it"}};
    r.named["surface without wind"] = {{"added wind at 100.0 m: 360.0/0.0", "the first row's direction and speed 0 are kept, as a calm: "
                                                                             "only the rows above it write a missing measurement so"}};
    return r;
}

// ---- ACTA and towers ---------------------------------------------------------------------------

// An ACTA level line of 41 characters: pressure 1-6, height 8-13 (ft), temperature 15-20, dew
// point 24-29, speed 32-36 (knots), direction 39-41.
std::string ActaLine(const Level& l) {
    return Columns({{1, R(l.p, 6, 1)}, {8, R(std::round(l.z / kFoot), 6, 0)}, {15, R(l.t, 6, 1)}, {24, R(l.td, 6, 1)}, {32, R(l.kt, 5, 0)},
                    {39, R(l.dir, 3, 0)}});
}

Reader Acta() {
    // A block: its dashed line, the station line (station 72357, listed at 357 m; date and
    // time), a column line, the level lines. Heights stand above the first level, the station.
    Reader r = Make("ACTA", "acta.txt");
    r.lines = {std::string(42, '-'), Columns({{1, "Station="}, {9, "72357"}, {21, "110522"}, {28, "1200"}}), "  PRES   HGHT   TEMP   DEWP  SPD  DIR"};
    for (const Level& l : kLevels) r.lines.push_back(ActaLine(l));
    r.at = {{Q::T, Cols(15, 6)}, {Q::Dew, Cols(24, 6)}, {Q::Dir, Cols(39, 3)}, {Q::Speed, Cols(32, 5)}, {Q::Height, Cols(8, 6)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        const double base = Value(file[3], Cols(8, 6));
        for (std::size_t i = 3; i < file.size(); ++i) {
            const std::string& l = file[i];
            const double ft = Value(l, Cols(8, 6));
            FileLevel f = Line(static_cast<int>(i + 1), Value(l, Cols(1, 6)), Has(ft) ? 357 + (ft - base) * kFoot : kNone);
            f.t = Value(l, Cols(15, 6));
            f.td = Has(f.t) ? Value(l, Cols(24, 6)) : kNone;
            if (Has(f.z)) {
                f.dir = Value(l, Cols(39, 3));
                f.kt = Value(l, Cols(32, 5));
            }
            out.push_back(f);
        }
        return out;
    };
    r.aloft = 5;
    r.surface = 3;
    r.above = {5, 6, 7};
    r.elevation = 357;
    r.listed = true;
    return r;
}

// A tower file: line 1 the levels with their heights, line 2 "Date,Time", line 3 the
// quantities, then one line per time: date, time, and per level speed (m/s), direction,
// temperature, humidity (%) and pressure. The levels: pressure, height above the ground,
// temperature, humidity, (no dew point), direction, speed (knots).
const std::vector<Level> kTowerLevels = {{970.2, 2, 25.0, 54, 0, 170, 10}, {969.3, 10, 24.5, 55, 0, 180, 12},
                                         {967.0, 30, 24.2, 56, 0, 190, 14}, {963.6, 60, 23.9, 58, 0, 200, 16}};

Reader Tower(bool lowest) {
    Reader r = Make("Tower", "tower.csv");
    std::string levels = "Date,Time", names = "Date,Time", row = "13/05/2019,9:05";
    for (std::size_t i = 0; i < kTowerLevels.size(); ++i) {
        const Level& l = kTowerLevels[i];
        levels += ",Level #" + std::to_string(i + 1) + " (" + R(l.z, 0, 0) + " m),,,,";
        names += ",WS (m/s),WD (deg),T (C),RH (%),P (hPa)";
        row += "," + R(l.kt * kKnot, 0, 3) + "," + R(l.dir, 0, 0) + "," + R(l.t, 0, 1) + "," + R(l.rh, 0, 0) + "," + R(l.p, 0, 1);
    }
    r.lines = {levels, "Date,Time", names, row};
    // The fields of the third level, or of the lowest.
    const std::size_t at = lowest ? 3 : 13;
    r.at = {{Q::Speed, Piece(',', at)}, {Q::Dir, Piece(',', at + 1)}, {Q::T, Piece(',', at + 2)}, {Q::Dew, Piece(',', at + 3)}};
    r.missing = {{Q::Dew, "-999"}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 0; i < kTowerLevels.size(); ++i) {
            const std::string& l = file[3];
            const std::size_t c = 3 + 5 * i;
            FileLevel f = Line(static_cast<int>(10 + i), Value(l, Piece(',', c + 4)), kTowerLevels[i].z, Value(l, Piece(',', c + 2)));
            const double rh = Value(l, Piece(',', c + 3), {"-999"});
            f.td = Has(rh) && rh > 0 && rh <= 100 ? DewPointOf(f.t, rh) : kNone;
            f.kt = Value(l, Piece(',', c)) / kKnot;
            f.dir = Value(l, Piece(',', c + 1));
            out.push_back(f);
        }
        return out;
    };
    r.aloft = r.surface = 3;
    r.above = {3};
    r.without["blank height"] = "a level's height is in line 1's label: the data line gives none";
    if (lowest) LowestGateOnly(r);
    else r.without["surface without wind"] = kOneRow;
    const std::string ground = "the option extends the tower to the ground: the lowest level's values, its pressure extrapolated";
    r.named["*"] = {{"added level at 971.0 hPa: 25.0/15.0", ground}, {"added wind at 0.0 m: 170.0/5.0", ground}};
    r.unseen["surface without wind"] = {"added wind at 0.0 m: 170.0/5.0"};
    r.named["blank temperature"] = {{"line 12: no wind at 30.0 m", "a level without its temperature is left out, its wind with it"}};
    return r;
}

// ---- Model winds -------------------------------------------------------------------------------

// The ECMWF wind table: the header with the station's elevation in feet, the level line of
// 6-character columns from column 16 ("SFC" the surface, pressures above), one row per time
// with a 5-digit group per column: three digits of direction, two of speed in knots.
std::string EcmwfGroup(const Level& l) { return " " + R(l.dir, 3, 0) + R(l.kt, 2, 0); }

double StandardHeight(double p) { return std::round(44331 * (1 - std::pow(p / 1013.25, 0.190261))); }

Reader Ecmwf(bool lowest) {
    Reader r = Make("ECMWF Winds", "ecmwf.txt");
    std::string press = "PRESS          ", row = "Tue 12Z 05 Jun ";
    // The 1000 hPa column lies under the ground: its group is not read.
    press += "   SFC  1000";
    row += EcmwfGroup(kLevels[0]) + " 99999";
    for (std::size_t i = 1; i < kLevels.size(); ++i) {
        press += R(kLevels[i].p, 6, 0);
        row += EcmwfGroup(kLevels[i]);
    }
    r.lines = {"ECMWF Deterministic FOR: KOUN LAT= 35.18 LON= -97.44 ELE= 1132", "winds (deg/kt)", "", press, row};
    // The group of 850 hPa, or of the surface.
    const long at = lowest ? 17 : 35;
    r.at = {{Q::Dir, Cols(at, 3)}, {Q::Speed, Cols(at + 3, 2)}};
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t c = 0; c < kLevels.size(); ++c) {
            // The surface column, then the columns above the 1000 hPa one, which lies under the
            // ground.
            const long column = c == 0 ? 17 : 29 + 6 * static_cast<long>(c - 1);
            FileLevel f = Line(static_cast<int>(10 + c), kNone, c == 0 ? 345 : StandardHeight(kLevels[c].p));
            f.dir = Value(file[4], Cols(column, 3));
            f.kt = Value(file[4], Cols(column + 3, 2));
            out.push_back(f);
        }
        return out;
    };
    r.aloft = r.surface = 4;
    r.above = {4};
    r.elevation = 345;
    WindsOnly(r, "the table gives winds only");
    r.without["blank height"] = "a level's height is its column's pressure in the level line: the row gives none";
    if (lowest) LowestGateOnly(r);
    else r.without["surface without wind"] = kOneRow;
    Frame(r, "972.5", "500.0");
    const std::string zeros = "the layout writes its groups with leading zeros (00010 for north): a group with blanks in it gives no wind";
    r.named["north"] = {{"line 12: no wind at 1457.0 m", zeros}};
    r.named["calm"] = {{"line 12: no wind at 1457.0 m", zeros}};
    return r;
}

// A TLP sounding: the header (its station not listed), the station's line, the position line
// with the elevation, then after "1111" the temperature lines (pressure, a field not read,
// temperature, dew point; -99 missing) and after "2222" the wind lines (pressure, direction,
// speed in knots); "9999" ends it. Fields are runs of non-blanks.
Reader Tlp(bool winds) {
    Reader r = Make("TLP", "tlp.txt");
    r.lines = {"Temp 12345 22.05.11 12 UTC", "Station 12345", "35.18 -97.44 345", "1111"};
    for (const Level& l : kLevels) r.lines.push_back(R(l.p, 0, 0) + " x " + R(l.t, 0, 1) + " " + R(l.td, 0, 1));
    r.lines.push_back("2222");
    for (const Level& l : kLevels) r.lines.push_back(R(l.p, 0, 0) + " " + R(l.dir, 0, 0) + " " + R(l.kt, 0, 0));
    r.lines.push_back("9999");
    r.read = [](const std::vector<std::string>& file) {
        std::vector<FileLevel> out;
        for (std::size_t i = 4; i < file.size(); ++i) {
            const std::string& l = file[i];
            if (l == "2222" || l == "9999") continue;
            std::vector<std::string> f;
            for (const std::string& w : Split(l, ' '))
                if (!w.empty()) f.push_back(w);
            FileLevel v = Line(static_cast<int>(i + 1), std::stod(f[0]));
            if (i < 10) {
                v.t = std::stod(f[2]);
                v.td = f.size() > 3 && f[3] != "-99" ? std::stod(f[3]) : kNone;
            } else if (f.size() > 2) {
                v.dir = std::stod(f[1]);
                v.kt = std::stod(f[2]);
            }
            out.push_back(v);
        }
        return out;
    };
    // A wind line's wind stands at the height of its pressure.
    r.tol.windZ = 10;
    const std::string blankSeparated = "fields are runs of non-blanks: a blank field is no field, the next one taking its place";
    if (winds) {
        r.at = {{Q::Dir, Piece(' ', 2)}, {Q::Speed, Piece(' ', 3)}};
        r.aloft = 12;
        r.surface = 10;
        r.above = {12, 13, 14};
        r.without = {{"blank direction", blankSeparated},
                     {"blank height", "a wind line's height is its pressure's"},
                     {"blank temperature", "the temperatures are the first TLP row's block"},
                     {"blank dew point", "the temperatures are the first TLP row's block"},
                     {"humidity stops", "the temperatures are the first TLP row's block"}};
    } else {
        r.at = {{Q::T, Piece(' ', 3)}, {Q::Dew, Piece(' ', 4)}};
        r.missing = {{Q::Dew, "-99"}};
        r.aloft = 6;
        r.surface = 4;
        r.above = {6, 7, 8};
        const std::string apart = "the winds are a block of their own: the second TLP row changes it";
        r.without = {{"blank temperature", blankSeparated}, {"blank height", "a temperature line gives no height"}, {"blank direction", apart},
                     {"blank speed", apart}, {"north", apart}, {"calm", apart}, {"no wind", apart}, {"surface without wind", apart}};
    }
    r.elevation = 345;
    return r;
}

}  // namespace

std::vector<Reader> RowsProfilers() {
    return {Mitsubishi(), RemTech(), Scintec(), SodarCsv(false), SodarCsv(true), DeTect(), Amp(), Nasa(), Vwp(false), Vwp(true), Lidar(),
            Leosphere(false), Leosphere(true), HaloProfile(), Acta(), Tower(false), Tower(true), Ecmwf(false), Ecmwf(true), Tlp(false),
            Tlp(true)};
}

}  // namespace velt::test::shapes
