#pragma once
// The data rows of a Vaisala MW41 EDT text export, for tests that turn the real ascent into a
// sounding of their own: elapsed time, height above sea level, pressure, temperature, dew point,
// humidity, speed (m/s), direction, ...

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Vb.h"
#include "sounding/CurrentSounding.h"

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

// A copy of the export at `to` with every `every`-th data row from the first, its header and the
// lines after the table as they stand: a shorter ascent of the same sonde, in the same layout.
inline void WriteThinnedEdt(const std::string& from, const std::string& to, long every) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    std::string line;
    bool data = false, units = false;
    long row = 0;
    while (std::getline(in, line)) {
        const bool keep = !data || units || line.size() < 10 || row++ % every == 0;
        units = false;
        if (!data && line.rfind("Elapsed time", 0) == 0) data = units = true;
        if (data && line.size() < 10) data = false;
        if (keep) out << line << '\n';
    }
}

// The ascent as the current sounding: every `every`-th record where the pressure falls as a
// pressure level, every `every`-th where the height rises as a wind level, heights above the
// release point, speeds in knots, the launch site's position; the caller names the sounding.
inline void FillAscent(const std::vector<EdtRow>& rows, long every) {
    std::vector<EdtRow> p, w;
    long np = 0, nw = 0;
    for (const EdtRow& r : rows) {
        if (p.empty() || r.pres < p.back().pres) {
            if (np++ % every == 0) p.push_back(r);
        }
        if (w.empty() || r.height > w.back().height) {
            if (nw++ % every == 0) w.push_back(r);
        }
    }
    const long n = static_cast<long>(p.size()), m = static_cast<long>(w.size());
    Snd.PresLvl = static_cast<int16_t>(n);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(n);
    for (long i = 1; i <= n; ++i) {
        const EdtRow& r = p[static_cast<std::size_t>(i - 1)];
        Snd.PRS(i) = static_cast<float>(r.pres);
        Snd.TMP(i) = static_cast<float>(r.temp);
        Snd.DPT(i) = static_cast<float>(r.dewp);
    }
    Snd.WindLvl = static_cast<int16_t>(m);
    Snd.HGT.redim(m);
    Snd.DIR.redim(m);
    Snd.SPD.redim(m);
    for (long i = 1; i <= m; ++i) {
        const EdtRow& r = w[static_cast<std::size_t>(i - 1)];
        Snd.HGT(i) = std::round((r.height - rows[0].height) * 10) / 10;
        const int16_t dir = static_cast<int16_t>(std::lround(r.dir));
        Snd.DIR(i) = dir == 0 ? 360 : dir;
        Snd.SPD(i) = static_cast<float>(r.speed / 0.514444);
    }
    Snd.ElevM = static_cast<float>(rows[0].height);
    Snd.ElevF = static_cast<float>(vb::RoundEven(rows[0].height / 0.3048));
    Snd.LatDM = 40.5878;
    Snd.LonDM = 105.1477;
    Snd.LatHem = "N";
    Snd.LonHem = "W";
    Snd.WMO_s = "00000";
    Snd.VELTNAME = "MW41.RAW";
}

}  // namespace velt::test
