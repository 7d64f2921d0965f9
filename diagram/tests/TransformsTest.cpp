/*
 * Checks the conversions between pressure, temperature, height and diagram coordinates, mostly by
 * going forward and back again, and the horizontal extent that Sizer finds for a sounding. The
 * functions read their scales and modes from globals, so the fixture clears these before and after
 * each test and then sets up one small diagram with known numbers. Cases that change a global must
 * put it back themselves before later checks in the same test. The Sizer tests reuse that diagram
 * and add sounding levels to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "analysis/EngineState.h"
#include "analysis/StandardAtmosphere.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/Transforms.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

// A diagram from 100 to 1050 mb and -40 to +40 deg C on the screen page.
class TransformsTest : public ::testing::Test {
protected:
    // The numbers have to agree with each other: top 300 plus height 4000 is the bottom 4300, and
    // 5000 units over 80 degrees make 62.5 units per degree.
    void SetUp() override {
        Reset();
        Cfg.MBLimit = 100;
        Cfg.TempMin = -40;
        Cfg.TempMax = 40;
        Layout.DiagLeft = 700;
        Layout.DiagTop = 300;
        Layout.DiagHeight = 4000;
        Layout.DiagBottom = 4300;
        Layout.MBbase = 1050;
        Layout.TempScaleX = 5000.0f / 80;
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Cfg = {};
        Layout = {};
        Modes = {};
        Engine = {};
        Snd = {};
    }
};

TEST_F(TransformsTest, PressureToYAndBack) {
    EXPECT_EQ(Skew(100, ""), 300.0f);
    EXPECT_EQ(Skew(1050, ""), 4300.0f);
    // The y axis is logarithmic: y = top + height * ln(P / 100) / ln(1050 / 100). For 1100 mb that
    // is about 4379, some 79 units below the frame; the value is not clamped to the bottom.
    EXPECT_NEAR(Skew(1100, "nullStable"), 4300 + 4000 * std::log(1100.0 / 1050) / std::log(10.5), 0.01);  // extrapolated
    for (double P : {1050.0, 1000.0, 850.0, 500.0, 250.0, 100.0, 50.0})
        EXPECT_NEAR(UnSkew(Skew(P, "nullStable")), P, P * 2e-6) << P;
    // Without a height UnSkew returns 0, whereas UnTephiSkew raises an error in the same state.
    Layout.DiagHeight = 0;
    EXPECT_EQ(UnSkew(1234), 0.0f);
}

TEST_F(TransformsTest, RoundTripsOnAllThreeDiagramTypes) {
    struct Point {
        double T, P;
    };
    const Point states[] = {{30, 1000}, {-5, 850}, {-20, 500}, {-55, 250}, {-70, 100}};

    // Emagram: (temp(T), Skew(P)).
    for (const Point& s : states) {
        EXPECT_NEAR(UnTemp(temp(s.T)), s.T, 1e-9);
        EXPECT_NEAR(UnSkew(Skew(s.P, "nullStable")), s.P, s.P * 2e-6);
    }
    // Skew-T: (TempSkew(T, P), Skew(P)).
    for (const Point& s : states) {
        const float x = TempSkew(s.T, s.P);
        const float y = Skew(s.P, "nullStable");
        // The pressure must be recovered from y first, because UnTempSkew needs it to take the
        // skew out of x.
        const double P = UnSkew(y);
        EXPECT_NEAR(P, s.P, s.P * 2e-6);
        EXPECT_NEAR(UnTempSkew(x, P), s.T, 0.01) << s.T << " at " << s.P;
    }
    // Tephigram: temperature and potential temperature turned by 43 degrees.
    for (const Point& s : states) {
        const double x0 = temp(s.T), y0 = TephiSkew(ThetaFind(s.T, s.P));
        const DiagramPoint drawn = Transform(x0, y0);
        const DiagramPoint back = Untransform(drawn.x, drawn.y);
        EXPECT_NEAR(back.x, x0, 0.2);
        EXPECT_NEAR(back.y, y0, 0.2);
        // Order matters here: the turned-back x gives the temperature, and the pressure then
        // follows from that temperature together with the potential temperature read from y.
        const double T = UnTemp(back.x);
        const double P = UnThetaFind(T, UnTephiSkew(back.y));
        EXPECT_NEAR(T, s.T, 0.01) << s.T << " at " << s.P;
        EXPECT_NEAR(P, s.P, s.P * 3e-4) << s.T << " at " << s.P;
    }
}

TEST_F(TransformsTest, SkewTOffsetDependsOnPressureAlone) {
    struct Case {
        int16_t scan;
        double P, offset;
    };
    // The offset is the same at each temperature, so isotherms stay parallel. From 1000 to 100 mb
    // it grows by 4017 - 83 = 3934 units in the plain view and by 3185 - 585 = 2600 in the scan
    // view, where isotherms lean less.
    const Case cases[] = {{0, 1000, 83}, {0, 100, 4017}, {-1, 1000, 585}, {-1, 100, 3185}};
    for (const Case& c : cases) {
        Modes.ScanMode = c.scan;
        for (double T : {-40.0, 0.0, 25.0})
            EXPECT_NEAR(TempSkew(T, c.P), temp(T) + c.offset, 0.01) << c.scan << " " << c.P << " " << T;
    }
}

TEST_F(TransformsTest, PotentialTemperatureAndTheTephigramAxis) {
    EXPECT_NEAR(ThetaFind(20, 1000), 293.16, 1e-4);
    EXPECT_NEAR(ThetaFind(0, 500), 332.96, 0.005);
    for (double P : {1000.0, 700.0, 300.0}) EXPECT_NEAR(UnThetaFind(-10, ThetaFind(-10, P)), P, P * 1e-6);

    // 390 K and 230 K lie one diagram height apart, and both ends are raised by 280 units, to y =
    // 20 and y = 4020.
    EXPECT_NEAR(TephiSkew(390), 300 - 280, 0.005);
    EXPECT_NEAR(TephiSkew(230), 300 + 4000 - 280, 0.005);
    EXPECT_NEAR(UnTephiSkew(TephiSkew(300)), 300, 1e-3);
}

TEST_F(TransformsTest, TephigramTurnAndItsViews) {
    struct Case {
        int16_t scan, section;
        double x, y;
    };
    // The bottom-left corner: plain, scan view, cross-section view, both.
    const Case cases[] = {
        {0, 0, 500, 4300},
        {-1, 0, 700 - 370, 4300 - 500 + 700 / 5.0},
        {0, -1, 1100, 4310},
        {-1, -1, 930, 4300 - 500 + 140 + 50 + 0.1 * (700 - 930)},
    };
    // The plain turn moves the corner from x = 700 to 500 and keeps its y. The scan view puts it
    // at (330, 3940), the section view at (1100, 4310), and both together at (930, 3967), which is
    // not the sum of the two single shifts.
    for (const Case& c : cases) {
        Modes.ScanMode = c.scan;
        Layout.XSectionMode = c.section;
        const DiagramPoint p = Transform(700, 4300);
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.scan << " " << c.section;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.scan << " " << c.section;
    }
    // The last case left both views on; they are switched off so that Untransform is compared with
    // the plain turn.
    Modes.ScanMode = 0;
    Layout.XSectionMode = 0;
    const DiagramPoint back = Untransform(500, 4300);
    EXPECT_NEAR(back.x, 700, 1e-9);
    EXPECT_NEAR(back.y, 4300, 1e-9);
    // The turn leans isotherms up to the right.
    EXPECT_GT(Transform(temp(0), TephiSkew(ThetaFind(0, 500))).x, Transform(temp(0), TephiSkew(ThetaFind(0, 1000))).x);
}

TEST_F(TransformsTest, StandardAtmosphereHeightsAndPressures) {
    struct ScalerCase {
        double h;
        const char* unit;
        double P, tol;
    };
    // The unit is matched by case: "feet" is not taken as FEET and gives the same 834.27 mb as one
    // mile. The FEET row is 1000 m written in feet. Just above 11000 m another formula takes over,
    // which shows as a small step from 226.32 to 226.35 mb.
    const ScalerCase scaler[] = {
        {0, "METER", 1013.25, 1e-4},      {-300, "METER", 1049.81, 5e-3},
        {11000, "METER", 226.32, 5e-3},   {11000.01, "METER", 226.35, 5e-3}, {1000 / 0.3048, "FEET", 898.745, 5e-3},
        {1, "feet", 834.27, 5e-3},        {1, "MILES", 834.27, 5e-3},
    };
    for (const ScalerCase& c : scaler) {
        EXPECT_NEAR(Scaler(c.h, c.unit, "P"), c.P, c.tol) << c.h << " " << c.unit;
        EXPECT_NEAR(Engine.ScratchPres, c.P, c.tol) << c.h << " " << c.unit;
    }

    struct GpmCase {
        float P, P0;
        double h, tol;
    };
    // A P0 of 0 means the standard sea-level pressure, so 1013.25 mb gives height 0; any other P0
    // is itself the zero level, as in the last row.
    const GpmCase gpm[] = {
        {1013.25f, 0, 0, 1e-3},       {226, 0, 11008.9, 0.05},
        {225.99f, 0, 11009.25, 0.005}, {100, 0, 16178.95, 0.005}, {0, 0, 44331, 1e-9},
        {1000, 1000, 0, 1e-9},
    };
    for (const GpmCase& c : gpm) EXPECT_NEAR(GPM(c.P, c.P0), c.h, c.tol) << c.P << " " << c.P0;

    // Heights through y and back, troposphere and stratosphere.
    struct HeightCase {
        const char* unit;
        // The tolerance is in the row's own unit: 0.5 m is about 1.6 ft, and 1e-3 miles is about
        // 1.6 m.
        double h, tol;
    };
    const HeightCase heights[] = {
        {"METER", 0, 0.5},  {"METER", 1500, 0.5}, {"METER", 15000, 1.5},
        {"FEET", 0, 1.5},   {"FEET", 5000, 1.5},  {"FEET", 50000, 5},
        {"MILES", 0, 1e-3}, {"MILES", 1, 1e-3},   {"MILES", 10, 1e-3},
    };
    for (const HeightCase& c : heights)
        EXPECT_NEAR(UnScaler(Scaler(c.h, c.unit, ""), c.unit), c.h, c.tol) << c.unit << " " << c.h;
}

TEST_F(TransformsTest, ScalerWithoutADiagramScaleStillLeavesThePressure) {
    EXPECT_NEAR(Scaler(1000, "METER", ""), Skew(898.745, "nullStable"), 0.01);
    Layout.MBbase = 0;
    // Cleared so that the pressure checked below can come only from the second call, which returns
    // 0 for y but still stores its result.
    Engine.ScratchPres = 0;
    EXPECT_EQ(Scaler(1000, "METER", ""), 0.0f);
    EXPECT_NEAR(Engine.ScratchPres, 898.745, 5e-4);
}

TEST_F(TransformsTest, TemperatureUnits) {
    struct Case {
        double c, f;
    };
    for (const Case& t : {Case{-40, -40}, Case{100, 212}, Case{0, 32}, Case{37, 98.6}}) {
        EXPECT_NEAR(TempCF(t.c), t.f, 1e-12);
        EXPECT_NEAR(TempFC(t.f), t.c, 1e-12);
    }
}

TEST_F(TransformsTest, BadArgumentsRaiseToTheCaller) {
    struct Case {
        const char* name;
        std::function<void()> call;
        int error;
    };
    // Error 5 is Basic's invalid procedure call, here from a pressure of 0 or below, and 11 is
    // division by zero. With MBbase equal to the top of 100 mb, for example, the logarithm of
    // their ratio is 0 and ends up as the divisor.
    const Case cases[] = {
        {"Skew", [] { Skew(0, "nullStable"); }, 5},
        {"Skew", [] { Layout.MBbase = 100; Skew(500, "nullStable"); }, 11},
        {"UnTemp", [] { Layout.TempScaleX = 0; UnTemp(1000); }, 11},
        {"GPM", [] { GPM(-1, 0); }, 5},
        {"UnTephiSkew", [] { Layout.DiagHeight = 0; UnTephiSkew(100); }, 11},
    };
    for (const Case& c : cases) {
        // Some calls damage the layout before they raise, so each case starts from a fresh
        // diagram.
        SetUp();
        try {
            c.call();
            ADD_FAILURE() << c.name << " raised nothing";
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.name;
            EXPECT_EQ(Proc.WhatSub, c.name);
        }
    }
}

class SizerTest : public TransformsTest {
protected:
    static void Levels(std::initializer_list<std::array<float, 3>> levels) {
        const long n = static_cast<long>(levels.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n);
        Snd.TMP.redim(n);
        Snd.DPT.redim(n);
        long i = 0;
        for (const auto& l : levels) {
            ++i;
            Snd.PRS(i) = l[0];
            Snd.TMP(i) = l[1];
            Snd.DPT(i) = l[2];
        }
    }
};

TEST_F(SizerTest, NothingToMeasure) {
    for (int16_t type : {0, 1, 2}) {
        Cfg.DiagramType = type;
        const SoundingExtent e = Sizer();
        // The starting values come back untouched, so a minimum above the maximum tells the caller
        // that no level was measured.
        EXPECT_EQ(e.minX, 10000.0f);
        EXPECT_EQ(e.maxX, 0.0f);
    }
}

TEST_F(SizerTest, ExtentOnEachDiagramType) {
    // The level above the top (50 mb) is ignored; the missing dew point at 700 mb counts with
    // its temperature.
    Levels({{1000, 20, 10}, {700, 5, 999.9f}, {500, -15, -30}, {50, 60, -90}});
    Cfg.DiagramType = 2;
    SoundingExtent e = Sizer();
    EXPECT_FLOAT_EQ(e.maxX, static_cast<float>(temp(20)));
    EXPECT_FLOAT_EQ(e.minX, static_cast<float>(temp(-30)));

    Cfg.DiagramType = 0;  // the emagram keeps 2 degrees right of the warmest level
    e = Sizer();
    EXPECT_FLOAT_EQ(e.maxX, static_cast<float>(temp(22)));
    EXPECT_FLOAT_EQ(e.minX, static_cast<float>(temp(-30)));

    Cfg.DiagramType = 1;  // skew-T: the warmest in x is the one highest up
    e = Sizer();
    EXPECT_FLOAT_EQ(e.maxX, std::max({TempSkew(20, 1000), TempSkew(5, 700), TempSkew(-15, 500)}));
    EXPECT_FLOAT_EQ(e.minX, std::min({TempSkew(10, 1000), TempSkew(5, 700), TempSkew(-30, 500)}));

    Snd.DPT(3) = 999.9f;  // now the missing dew point at 700 mb lies leftmost on the emagram
    // No level inside the frame has a dew point now, so the coldest temperature, -15 deg C at 500
    // mb, sets the left edge; 999.9 must not enter the extent.
    Snd.DPT(1) = 999.9f;
    Cfg.DiagramType = 2;
    EXPECT_FLOAT_EQ(Sizer().minX, static_cast<float>(temp(-15)));
}

TEST_F(SizerTest, HeightOnlyLevelsArePlacedUnskewed) {
    Levels({{0, 12, 999.9f}, {0, -8, -12}});
    // Levels has just set PresLvl to 2, so it is cleared afterwards to leave LvlCount3 as the
    // count. A pressure of 0 has no place on the logarithmic axis, hence the plain temp positions
    // even on the skew-T.
    Snd.PresLvl = 0;
    Snd.LvlCount3 = 2;
    Cfg.DiagramType = 1;
    const SoundingExtent e = Sizer();
    EXPECT_FLOAT_EQ(e.maxX, static_cast<float>(temp(12)));
    EXPECT_FLOAT_EQ(e.minX, static_cast<float>(temp(-12)));
}

}  // namespace
}  // namespace velt
