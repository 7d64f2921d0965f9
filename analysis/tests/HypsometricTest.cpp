// Columns of measured heights given the pressures of MeasuredHeightColumn, run through the
// analysis as a loaded sounding: every level's height comes back as the measured one, however
// many levels there are, moist or dry, warmer or colder than the standard atmosphere.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/Hypsometric.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "diagram/Transforms.h"

namespace velt {
namespace {

class HypsometricTest : public test::PipelineTest {};

TEST_F(HypsometricTest, AColumnOfMeasuredHeightsIntegratesBackToThem) {
    struct Case {
        std::string name;
        int levels;
        double step;  // m between levels
        std::function<float(double)> t, td;  // deg C at a height above the ground; 999.9 none
    };
    const float none = kMissingDewPoint;
    const std::vector<Case> cases = {
        // A RASS profile of 100 gates 30 m apart (98.4 ft: each layer's height rounds down in
        // the analysis), 15-20 K warmer than standard, no humidity.
        {"dry, hot, many thin layers", 100, 30, [](double h) { return static_cast<float>(33 - 0.008 * h); },
         [=](double) { return none; }},
        // A cold, moist column with an inversion over the ground, to 10 km.
        {"moist, cold, inversion", 41, 250,
         [](double h) { return static_cast<float>(h < 500 ? -20 + 0.01 * h : -15 - 0.0065 * (h - 500)); },
         [](double h) { return static_cast<float>((h < 500 ? -20 + 0.01 * h : -15 - 0.0065 * (h - 500)) - 3); }},
        // Dew points on every other level only.
        {"dew points on half the levels", 30, 100, [](double h) { return static_cast<float>(25 - 0.006 * h); },
         [=](double h) { return std::lround(h / 100) % 2 ? none : static_cast<float>(18 - 0.004 * h); }},
    };
    const float elevation = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        std::vector<test::PLevel> p;
        const float ground = Scaler(elevation, "METER", "P");
        MeasuredHeightColumn column(ground, 0, c.t(0), c.td(0));
        p.push_back({ground, c.t(0), c.td(0)});
        for (int k = 1; k < c.levels; ++k) {
            const double h = k * c.step;
            p.push_back({column.Above(h, c.t(h), c.td(h)), c.t(h), c.td(h)});
        }
        SetSounding(p, {}, elevation);
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        ASSERT_EQ(Snd.PresLvl, c.levels);
        // Whole feet of the level and of the station: within a quarter of a metre.
        for (int k = 0; k < c.levels; ++k)
            EXPECT_NEAR(Analysis.LvlHgt(k + 1) * 0.3048 - elevation, k * c.step, 0.25) << "level " << k + 1;
    }
}

}  // namespace
}  // namespace velt
