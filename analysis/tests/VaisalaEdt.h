#pragma once
// The data rows of a Vaisala MW41 EDT text export, for tests that turn the real ascent into a
// sounding of their own: elapsed time, height above sea level, pressure, temperature, dew point,
// humidity, speed (m/s), direction, ...

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velt::test {

struct EdtRow {
    double height, pres, temp, dewp, speed, dir;
};

inline std::vector<EdtRow> ReadEdt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::vector<EdtRow> rows;
    bool data = false;
    while (std::getline(in, line)) {
        if (line.rfind("Elapsed time", 0) == 0) {
            std::getline(in, line);  // the units
            data = true;
            continue;
        }
        if (!data) continue;
        std::istringstream f(line);
        double t;
        EdtRow r{};
        if (f >> t >> r.height >> r.pres >> r.temp >> r.dewp >> t >> r.speed >> r.dir) rows.push_back(r);
    }
    return rows;
}

}  // namespace velt::test
