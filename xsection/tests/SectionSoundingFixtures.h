#pragma once
// Made-up sections for the tests of the soundings made from a section: a few soundings given
// by their levels and winds, put straight into the section arrays with their weights.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionSounding.h"
#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {

// One sounding of a made-up section: pressure levels (mb, deg C, deg C) and wind levels
// (metres above the station, degrees, knots).
struct Level {
    float p, t, td;
};
struct Wind {
    double h;
    float dir, spd;
};
struct Profile {
    std::vector<Level> levels;
    std::vector<Wind> winds;
    int16_t elev = 0;
};

// A plain atmosphere from `surface` mb up to 100 mb: 6.5 deg per km, dew points 5 deg below.
inline std::vector<Level> Standard(float surface, float t0 = 20) {
    std::vector<Level> l;
    for (float p : {surface, 925.0f, 850.0f, 700.0f, 500.0f, 400.0f, 300.0f, 250.0f, 200.0f, 150.0f, 100.0f}) {
        if (p > surface) continue;
        if (!l.empty() && p == l.back().p) continue;
        const float km = 44.3f * (1 - std::pow(p / 1013.25f, 0.19f));
        const float t = std::max(t0 - 6.5f * km, -56.0f);
        l.push_back({p, t, t - 5});
    }
    return l;
}

inline std::vector<Wind> SteadyWinds(float dir = 270, float spd = 20) {
    std::vector<Wind> w;
    for (double h : {0.0, 1000.0, 3000.0, 6000.0, 9000.0}) w.push_back({h, dir, spd});
    return w;
}

class SectionSoundingTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        XSounding = {};
        Snd = {};
        Paths.DriveUser = dir.path() + "/";
        Words.MSG.clear();
    }
    void TearDown() override {
        XSounding = {};
        Log.LogFlag = 0;
        SectionTest::TearDown();
    }

    // The profiles as the section's soundings 1..n, each with its weight.
    void Section_(const std::vector<Profile>& p, const std::vector<float>& weights, const std::string& method = "DISTANCE") {
        SectionDatasetState& x = XData;
        const long n = static_cast<long>(p.size());
        long maxP = 1, maxW = 1;
        for (const auto& s : p) {
            maxP = std::max<long>(maxP, static_cast<long>(s.levels.size()));
            maxW = std::max<long>(maxW, static_cast<long>(s.winds.size()));
        }
        for (auto* a : {&x.PTLvlX, &x.WindLvlX, &x.ElevXM}) a->redim(n);
        for (auto* a : {&x.LatHemX, &x.LonHemX}) a->redim(n);
        for (auto* a : {&x.PRSx, &x.TMPx, &x.DPTx, &x.OZONEx}) a->redim(n, maxP);
        for (auto* a : {&x.HGTx, &x.HGTxOrig}) a->redim(n, maxW);
        for (auto* a : {&x.DIRx, &x.SPDx}) a->redim(n, maxW);
        XSounding.WeightX.redim(n);
        for (long i = 1; i <= n; ++i) {
            const Profile& s = p[size_t(i - 1)];
            x.PTLvlX(i) = static_cast<int16_t>(s.levels.size());
            x.WindLvlX(i) = static_cast<int16_t>(s.winds.size());
            x.ElevXM(i) = s.elev;
            x.LatHemX(i) = "N";
            x.LonHemX(i) = "W";
            for (long j = 1; j <= x.PTLvlX(i); ++j) {
                const Level& l = s.levels[size_t(j - 1)];
                x.PRSx(i, j) = l.p;
                x.TMPx(i, j) = l.t;
                x.DPTx(i, j) = l.td;
                x.OZONEx(i, j) = 0;
            }
            for (long k = 1; k <= x.WindLvlX(i); ++k) {
                const Wind& w = s.winds[size_t(k - 1)];
                x.HGTx(i, k) = x.HGTxOrig(i, k) = w.h;
                x.DIRx(i, k) = w.dir;
                x.SPDx(i, k) = w.spd;
            }
            XSounding.WeightX(i) = weights[size_t(i - 1)];
        }
        Section.iSetX = static_cast<int16_t>(n);
        Section.Method = method;
    }

    void Make(const std::string& mode = "Distance", int16_t ozone = 0) {
        Words.MSG = mode;
        CrossSection_MakeVELT(1, Section.iSetX, ozone);
    }

    std::optional<long> LevelAt(float p) const {
        for (long k = 1; k <= Snd.PresLvl; ++k)
            if (Snd.PRS(k) == p) return k;
        return std::nullopt;
    }

    // The log lines written since it was switched on.
    std::vector<std::string> LogLines() const { return Lines(dir.file("veltlog.txt")); }
    bool Logged(const std::string& text) const {
        for (const auto& l : LogLines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace velt::test
