#pragma once
// Small files of soundings that carry winds and no temperature level, one of each family that
// gives such soundings (wind profilers and sodars, a model's wind table, a coded PILOT message),
// each written from its format's own layout, its winds starting at the ground.

#include <string>
#include <utility>
#include <vector>

namespace velt::test {

struct WindOnlyFile {
    std::string name;      // the file's name, whose ending some formats are known by
    std::string dataForm;  // the data form its reader gives the sounding
    std::string text;
};

namespace windonly {

inline std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

// A line with the given texts at their 1-based columns, blanks between.
inline std::string Columns(const std::vector<std::pair<std::size_t, std::string>>& pieces) {
    std::string line;
    for (const auto& [column, text] : pieces) {
        if (line.size() < column - 1) line.resize(column - 1, ' ');
        line.replace(column - 1, text.size(), text);
    }
    return line;
}

}  // namespace windonly

inline std::vector<WindOnlyFile> WindOnlyFiles() {
    using windonly::Columns;
    using windonly::Join;
    // Mitsubishi profiler: 6-12 height, 13-19 speed, 20-25 direction, 42-49 vertical wind;
    // with three levels above 2 m the reader adds a surface level under them.
    const auto mitsubishi = [](const char* h, const char* s, const char* d) {
        return Columns({{1, "    "}, {6, h}, {13, s}, {20, d}, {26, "  qc  snr  noise"}, {42, "    0.00"}});
    };
    // RemTech sodar: 1-6 height, 14-18 speed, 20-24 direction, 32-36 vertical wind.
    const auto remtech = [](const char* h, const char* s, const char* d) {
        return Columns({{1, h}, {14, s}, {20, d}, {32, "00000"}, {37, " 90 12"}});
    };
    // DeTect profiler, its layout of heights in kilometres: height, speed (one decimal),
    // direction, vertical wind, SNR; a surface level under the lowest gate.
    const auto detect = [](const char* km, const char* s, const char* d) {
        return Columns({{1, km}, {7, s}, {14, d}, {19, " 0.0"}, {24, "  12"}});
    };
    return {
        {"mitsubishi.txt", "Mitsubishi",
         Join({"STN1 profiler", "site", "  -35.456 139.254 50 ", "2016 05 11 10 20 30 00", "header", "header", "header",
               "header", "header", "Time", "HHMM", "QC  flags", "  height speed dir",
               mitsubishi("    100", "   10.0", "   270"), mitsubishi("    200", "    5.0", "   250"),
               mitsubishi("    300", "    6.0", "    90"), mitsubishi("    400", "    7.0", "    90")})},
        {"remtech.txt", "RemTech",
         Join({"BL# block", Columns({{1, " ST01 "}, {11, "05"}, {17, " 5"}, {21, "2016"}, {29, "10"}, {35, "20"}}), "x",
               "SPU1 1", "x", "x", "FE11 1", "x", "x", "x", "heights", remtech("   300", "0512", "  270"),
               remtech("   200", "0300", "  180"), remtech("   100", "0300", "   10"), "short", "$"})},
        // ASC sodar, comma-separated: a speed and a direction column per height; a surface level
        // under the lowest.
        {"sodar.csv", "Sodar/ASC/CSV",
         Join({"date,time,ws40,wd40,ws60,wd60,ws80,wd80,x,y", "2020-01-01,10:00,5,200,6,210,7,220,1,2"})},
        {"detect.txt", "DeTect",
         Join({"KBOU profiler", "WINDS rev 4.1", "39.50 -105.20 1650", "19 07 01 12 30 00", "30 minute consensus",
               "  HT   SPD   DIR  RAD  SNR", detect("0.040", "   5.1", "270"), detect("0.100", "   6.1", "280"),
               detect("0.300", "   8.2", "300"), "$"})},
        // AMP profiler: tab-separated, heights in km; a surface level under the lowest gate.
        {"amp.txt", "AMP",
         Join({"AMP profile", "site", "", "Date&Time\t2019-03-05 12:30", "PRF\t1000",
               "H(km)\tSNR\tSW\tW(m/s)\tV(m/s)\tDIR(deg)", "units", "0.10\t5\t1\t0.5\t10.0\t270 q",
               "0.25\t5\t1\t-0.5\t5.0\t10 q", "0.50\t5\t1\t-0.5\t7.0\t40 q", "", "9.99\t1\t1\t0\t1\t1 q"})},
        // ECMWF wind table: a station at 2000 ft, so the 1000 hPa column lies under its ground.
        {"ecmwf.txt", "ECMWF Winds",
         Join({"ECMWF Deterministic FOR: KDEN LAT= 39.87 LON= -104.67 ELE= 2000", "winds (deg/kt)", "",
               "PRESS             SFC  1000   925   850   700   500",
               "Tue 12Z 05 Jun  27045 99999 00010 18020 20030 25050"})},
        // A coded PILOT part B alone, of a station the station list lacks: winds at 0 to 9000 ft.
        {"pilot.txt", "CODED",
         Join({"PPBB 55120 72000 90012 27010 27015 27020 90346 22018 23020 24025 9078/ 25030 26035 909// 27040="})},
    };
}

}  // namespace velt::test
