#pragma once
// The University of Wyoming's text listing of a sounding (a real file of the shared test data),
// read into the current sounding as a RAW load leaves it.

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/tests/PipelineTestSupport.h"

namespace velt::test {

// One row of the archive's listing; NaN where the column is blank.
struct Row {
    double pres, hght, temp, dwpt, mixr, drct, sknt, thta, thte;
};

inline double Field(const std::string& line, std::size_t col) {
    // Eleven columns of seven characters.
    if (line.size() < (col + 1) * 7) return std::nan("");
    const std::string f = line.substr(col * 7, 7);
    if (f.find_first_not_of(' ') == std::string::npos) return std::nan("");
    return std::stod(f);
}

inline std::vector<Row> ReadListing(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::vector<Row> rows;
    int dashes = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("-----", 0) == 0) {
            ++dashes;
            continue;
        }
        if (dashes < 2 || line.empty()) continue;
        rows.push_back({Field(line, 0), Field(line, 1), Field(line, 2), Field(line, 3), Field(line, 5), Field(line, 6),
                        Field(line, 7), Field(line, 8), Field(line, 9)});
    }
    return rows;
}

// The listing put into the current sounding: rows below ground (no temperature) are left out;
// every row with a wind is a wind level at its height above the station. Gives the rows that
// became pressure levels, in order.
inline std::vector<Row> LoadListingRows(const std::vector<Row>& rows) {
    struct Builder : PipelineTest {
        using PipelineTest::SetSounding;
    };
    std::vector<Row> levels;
    std::vector<PLevel> p;
    std::vector<WLevel> w;
    double station = std::nan("");
    for (const Row& r : rows) {
        if (std::isnan(r.temp)) continue;
        if (std::isnan(station)) station = r.hght;
        levels.push_back(r);
        p.push_back({static_cast<float>(r.pres), static_cast<float>(r.temp),
                     std::isnan(r.dwpt) ? 999.9f : static_cast<float>(r.dwpt)});
        if (!std::isnan(r.drct))
            w.push_back({r.hght - station, static_cast<int16_t>(r.drct == 0 ? 360 : r.drct), static_cast<float>(r.sknt)});
    }
    Builder::SetSounding(p, w, static_cast<float>(station), "RAW");
    return levels;
}

// The listing file read and put into the current sounding.
inline std::vector<Row> LoadWyomingListing(const std::string& path) { return LoadListingRows(ReadListing(path)); }

class WyomingListingTest : public PipelineTest {
protected:
    std::vector<Row> levels;  // the rows that became pressure levels, in order

    void LoadListing(const std::vector<Row>& rows) {
        const std::vector<Row> loaded = LoadListingRows(rows);
        levels.insert(levels.end(), loaded.begin(), loaded.end());
    }
};

}  // namespace velt::test
