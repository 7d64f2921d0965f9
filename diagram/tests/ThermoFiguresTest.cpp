// The published figures of the thermodynamic kernel and the standard atmosphere, each to the
// digits it is quoted with: a change of constant or of 32-bit rounding shows here first.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/Adiabats.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "analysis/StandardAtmosphere.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/Transforms.h"

namespace velt {
namespace {

TEST(ThermoFigures, ToTheQuotedDigits) {
    struct Figure {
        const char* what;
        std::function<double()> value;
        const char* mask;
        const char* quoted;
    };
    const auto vaporOver = [](double T, const char* setting) {
        Pgm.SatVaporPres_s = setting;
        const double e = Vapor(T);
        Pgm = {};
        return e;
    };
    const Figure figures[] = {
        {"Vapor(0)", [&] { return vaporOver(0, "Water"); }, "0.0000", "6.1114"},
        {"Vapor(20)", [&] { return vaporOver(20, "Water"); }, "0.000", "23.385"},
        {"ice Vapor(-20)", [&] { return vaporOver(-20, "Ice"); }, "0.0000", "1.0325"},
        {"Moisture(1000, 20) theta-e", [] { return Moisture(1000, 20).thetaE; }, "0.00", "335.44"},
        {"LiftSat(335.44, 1000)",
         [] {
             Engine.LPLindex = kNoParcelLevel;
             Engine.x = 15;
             const float T = LiftSat(335.44, 1000);
             Engine = {};
             return T;
         },
         "0.0", "20.0"},
        {"GPM(500)", [] { return GPM(500, 0); }, "0.0", "5574.4"},
        {"Scaler(1000 m)", [] { return Scaler(1000, "METER", "P"); }, "0.000", "898.745"},
    };
    for (const Figure& f : figures) EXPECT_EQ(vb::Format(f.value(), f.mask), f.quoted) << f.what;
}

}  // namespace
}  // namespace velt
