// The soaring forecast: the thermal of a forecast maximum on a real sounding, the rebuilt mixed
// layer, the lifts and their forms, the rows of the chart and of the report, and the report.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/Mixing.h"
#include "analysis/Soaring.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/WyomingListing.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"

namespace velt {
namespace {

namespace so = soaring;

// Fixture for the soaring functions, which take much of their input from the globals Snd,
// Analysis, Soar, Sys and Cfg and leave their results there. Tests of the thermal itself start
// from LoadNorman; those of units, forms and rows set just the fields they need.
class SoaringTest : public test::WyomingListingTest {
protected:
    // The settings and the forecast are global, so a unit or height mode left by one test would
    // change the numbers of the next. The base fixture's own clean-up runs last.
    void TearDown() override {
        Soar = {};
        Sys = {};
        Cfg = {};
        test::WyomingListingTest::TearDown();
    }

    // The Norman sounding analysed with the dry CAPE base and kept as the window keeps it.
    void LoadNorman() {
        VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
        LoadListing(test::ReadListing(path));
        Pgm.CAPETempBase = 1;
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        ASSERT_EQ(Snd.PresLvl, 70);
        // The copy is taken after the analysis, because the thermal rewrites the sounding in place
        // and RestoreSounding returns to this state.
        so::SaveSounding();
        // Forecast and original values start equal, so a test that changes neither dew point
        // expects the observed moisture to survive the thermal.
        Soar.OrigTemp = Soar.FcstTemp = Snd.TMP(1);
        Soar.OrigDew = Soar.FcstDew = Snd.DPT(1);
    }

    // Finds a level by its exact pressure, since indices above the thermal's top shift by one when
    // a level is inserted. Levels count from 1, so 0 means that none matched.
    long LevelOf(float p) const {
        for (long i = 1; i <= Snd.PresLvl; ++i)
            if (Snd.PRS(i) == p) return i;
        return 0;
    }
};

TEST_F(SoaringTest, ThermalOfThirtyDegreesRebuildsTheNormanMixedLayer) {
    LoadNorman();
    // A fatal assertion or a skip inside LoadNorman leaves only that helper, so the test has to
    // stop itself before it reads a sounding that was not loaded.
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_EQ(Snd.PRS(1), 966.0f);
    EXPECT_EQ(Snd.TMP(1), 22.2f);
    EXPECT_EQ(Snd.DPT(1), 21.0f);
    std::vector<float> dewBefore;
    // Copied before the thermal runs, as it works on Snd itself. The new level goes in at 9, so
    // levels 1 to 8 keep their indices and can be compared one by one.
    for (long i = 1; i <= 8; ++i) dewBefore.push_back(Snd.DPT(i));

    so::Thrml(30.0f);
    const auto& s = Soar;
    // The potential temperature of 30 C at the surface pressure: 303.15 * (1000/966)^0.2857 =
    // 306.16 K. Following it up to 884 mb gives 295.56 K, the 22.4 C expected at the top.
    EXPECT_NEAR(s.ThermTheta, 306.16, 0.005);
    EXPECT_EQ(s.TopPrs, 884);
    EXPECT_NEAR(s.TopTemp, 22.4, 0.05);
    EXPECT_FLOAT_EQ(s.TopDew, 18.1f);
    EXPECT_EQ(s.TopLvl, 9);
    // The crossing lies between two reported levels, 886 and 873.3 mb, so a level is inserted
    // there and 70 becomes 71.
    EXPECT_EQ(Snd.PresLvl, 71);
    EXPECT_EQ(Snd.PRS(9), 884.0f);
    EXPECT_EQ(Snd.PRS(8), 886.0f);
    EXPECT_EQ(Snd.PRS(10), 873.3f);
    const struct {
        float p;
        // The first four rows lie on the dry adiabat of 306.16 K. The last is above the top and
        // off it: the adiabat would give about 21.4 C at 873.3 mb, not 23.2.
        double t;
    } rebuilt[] = {{966.0f, 30.00}, {953.0f, 28.83}, {886.0f, 22.61}, {884.0f, 22.42}, {873.3f, 23.2}};
    for (const auto& r : rebuilt) {
        SCOPED_TRACE(r.p);
        ASSERT_NE(LevelOf(r.p), 0);
        EXPECT_NEAR(Snd.TMP(LevelOf(r.p)), r.t, 0.005);
    }
    // The dew point unchanged: no level below the top moistened, none saturated.
    for (long i = 1; i <= 8; ++i) EXPECT_EQ(Snd.DPT(i), dewBefore[static_cast<std::size_t>(i - 1)]) << i;
    // Heights rebuilt from the station up, the inserted level at the thermal's top.
    EXPECT_EQ(Analysis.LvlHgt(1), vb::CLng(Snd.ElevF));
    // ThermHgt is measured from the ground, the level heights from sea level, so the station
    // elevation is added before rounding.
    EXPECT_EQ(s.ThermLvlHgt(9), vb::CLng(Snd.ElevF + s.ThermHgt));
    EXPECT_GT(s.ThermHgt, 2500);
    EXPECT_LT(s.ThermHgt, 3000);
    // At the top the thermal has cooled to the temperature of the air around it, which is what
    // ends its climb.
    EXPECT_EQ(s.EnvTMP(9), s.TopTemp);
}

TEST_F(SoaringTest, HotterMaximumsClimbHigherAndTheReducedModeFindsTheSameCrossing) {
    LoadNorman();
    if (HasFatalFailure() || IsSkipped()) return;
    // The unqualified call is a different function from so::Thrml: it returns the crossing and
    // inserts nothing, so the sounding still has 70 levels for the full run below.
    const ThermalTop reduced = Thrml(30.0);
    EXPECT_EQ(reduced.topPrs, 884.0f);
    EXPECT_EQ(reduced.level, 9);
    EXPECT_EQ(Snd.PresLvl, 70);

    so::Thrml(35.0f);
    EXPECT_EQ(Soar.TopPrs, 635);
    // The neighbours show that 635 mb was inserted in pressure order, between 639 and 606.
    EXPECT_EQ(Snd.PRS(Soar.TopLvl - 1), 639.0f);
    EXPECT_EQ(Snd.PRS(Soar.TopLvl + 1), 606.0f);

    so::RestoreSounding();
    EXPECT_EQ(Snd.PresLvl, 70);
    // The lowest ten levels alone: a 40-degree thermal rises above them.
    Snd.PresLvl = 10;
    so::Thrml(40.0f);
    // Without a crossing the height is -1 and the sounding stays as it was: no level added and the
    // surface still at 22.2 C, not 40.
    EXPECT_EQ(Soar.ThermHgt, -1);
    EXPECT_EQ(Snd.PresLvl, 10);
    EXPECT_EQ(Snd.TMP(1), 22.2f);
}

// A sounding without a surface dew point: the forecast dew point does not fade from a missing
// marker into the layer, and no missing dew point is made saturated.
TEST_F(SoaringTest, AMissingSurfaceDewPointStaysAValueFreeLayer) {
    LoadNorman();
    if (HasFatalFailure() || IsSkipped()) return;
    Snd.DPT(1) = 999.9f;
    Snd.DPT(3) = 999.9f;
    // Analysed and saved again, because the copy made by LoadNorman still holds the real dew
    // points and the restore in the loop would bring them back.
    VeltCalc(0);
    so::SaveSounding();
    Soar.OrigDew = 999.9f;
    std::vector<float> before;
    for (long i = 1; i <= 8; ++i) before.push_back(Snd.DPT(i));

    // Both a real forecast and a missing one are tried. Just the surface takes the forecast value;
    // level 3 keeps its missing marker and the others their observed dew points.
    for (const float fcst : {0.0f, 999.9f}) {
        SCOPED_TRACE(fcst);
        so::RestoreSounding();
        Soar.FcstDew = fcst;
        so::Thrml(30.0f);
        EXPECT_EQ(Snd.DPT(1), fcst);
        EXPECT_EQ(Snd.DPT(3), 999.9f);
        for (long i = 2; i <= 8; ++i)
            if (i != 3) {
                EXPECT_EQ(Snd.DPT(i), before[static_cast<std::size_t>(i - 1)]) << i;
            }
        // With no dew point there is no moisture correction, so the virtual temperature is the
        // plain temperature in kelvin.
        EXPECT_EQ(Analysis.VirtTemp(3), Snd.TMP(3) + 273.15f);
    }
    // Still without a surface dew point: no CCL, and the lift says so.
    Analysis.CCLhgt = 1234;
    so::CCLbasedLift();
    EXPECT_EQ(Analysis.CCLhgt, so::kNoCCLHeight);
    EXPECT_EQ(Soar.CCLlift, -1);
    EXPECT_EQ(Soar.SoarCCLprs, 0);
}

TEST_F(SoaringTest, LiftEquationsAndTheirUnits) {
    Soar.ThermHgt = 5000;
    Snd.ElevF = 1000;
    // The third equation is the mean of the other two: (5284 + 4430) / 2 = 4857 ft and (391 + 295)
    // / 2 = 343 fpm. MSL adds the 1000 ft station elevation to the altitude alone; Meters converts
    // the lift alone, at 0.00508 m/s per fpm.
    const struct {
        int16_t eq;
        const char* heightMode;
        const char* unit;
        int32_t altitude;
        double lift;
        const char* name;
    } cases[] = {
        {1, "AGL", "Feet", 5284, 391, "RPe"},      {2, "AGL", "Feet", 4430, 295, "MPi"},
        {3, "AGL", "Feet", 4857, 343, "Avg"},      {3, "MSL", "Feet", 5857, 343, "Avg"},
        {3, "AGL", "Meters", 4857, 343 * 0.00508, "Avg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.heightMode + " " + c.unit);
        Sys.LiftEq = c.eq;
        Cfg.HeightMode_s = c.heightMode;
        Sys.SoarHgtMode = c.unit;
        so::LiftEquation();
        EXPECT_EQ(Soar.EstAltitude, c.altitude);
        EXPECT_NEAR(Soar.EstMaxLift, c.lift, 1e-4);
        EXPECT_EQ(Soar.TIeqName, c.name);
    }
    // The Soaring Index in the height unit too.
    Soar.TrigEnvTemp = 20;
    Soar.TopTemp = 15;
    for (const char* unit : {"Feet", "Meters"}) {
        Sys.SoarHgtMode = unit;
        so::SoaringIndexLift();
        // SIliftFpm stays in feet per minute whatever the unit, while SIlift follows it: 230 fpm
        // becomes 1.1684 m/s.
        EXPECT_EQ(Soar.SIliftFpm, 230);
        EXPECT_NEAR(Soar.SIlift, std::string(unit) == "Feet" ? 230 : 230 * 0.00508, 1e-4);
    }
}

TEST_F(SoaringTest, ReportNumberForms) {
    const struct {
        double fpm;
        const char* category;
    } classes[] = {{800, "Excellent"}, {799.9, "Good"}, {400, "Good"}, {200, "Fair"}, {199.9, "Poor"}};
    for (const auto& c : classes) EXPECT_EQ(so::LiftCategory(c.fpm), c.category) << c.fpm;
    // A whole number loses its decimal. The literal is split after the degree byte because C is a
    // hex digit too and would be read as part of the escape.
    EXPECT_EQ(so::ReportTemperature(25.0), " 25\xB0" "C");
    EXPECT_EQ(so::ReportTemperature(25.26), " 25.3\xB0" "C");
    Cfg.TempUnits_s = "F";
    EXPECT_EQ(so::ReportTemperature(25.0), " 77\xB0" "F");
    EXPECT_EQ(so::LiftForm(343), "343 fpm");
    EXPECT_EQ(so::LayerText(1000, 5000), "1000-5000 ft,AGL). ");
    // With a five-digit top the full stop is dropped, which keeps both forms 19 characters long.
    EXPECT_EQ(so::LayerText(1000, 12000), "1000-12000 ft,AGL) ");
    Sys.SoarHgtMode = "Meters";
    // The lift is passed in the unit already chosen; LiftForm rounds and labels it but does not
    // convert: 1.742 gives 1.7.
    EXPECT_EQ(so::LiftForm(343 * 0.00508), "1.7 m/s");
}

// A sounding reaching 45000 ft above a station at sea level, or 1550 ft.
void DeepSounding(float elevF) {
    Snd.ElevF = elevF;
    Snd.ElevM = static_cast<float>(elevF * 0.3048);
    Snd.PresLvl = 2;
    Analysis.LvlHgt.redim(2);
    Analysis.LvlHgt(1) = vb::CLng(elevF);
    // Higher than the first report row in either unit: 45000 ft is 13716 m, and the rows start at
    // 40000 ft or 12000 m.
    Analysis.LvlHgt(2) = 45000;
}

std::vector<double> Heights(const std::vector<so::ListingRow>& rows) {
    std::vector<double> h;
    for (const auto& r : rows) h.push_back(r.H);
    return h;
}

// Builds the expected heights from runs of {top, bottom, step}, going down with both ends
// included. {900, 0, 100} gives ten rows; the small slack keeps the bottom row in spite of
// rounding.
std::vector<double> Expected(std::initializer_list<std::array<double, 3>> runs) {
    std::vector<double> v;
    for (const auto& r : runs)
        for (double h = r[0]; h >= r[1] - 1e-9; h -= r[2]) v.push_back(h);
    return v;
}

TEST_F(SoaringTest, ReportRowsNarrowTowardsTheGround) {
    DeepSounding(0);
    Cfg.HeightMode_s = "AGL";
    Sys.SoarHgtMode = "Feet";
    EXPECT_EQ(Heights(so::TIlistingRows()),
              Expected({{40000, 20000, 1000}, {19500, 10000, 500}, {9750, 5000, 250}, {4900, 0, 100}}));
    Sys.SoarHgtMode = "Meters";
    EXPECT_EQ(Heights(so::TIlistingRows()),
              Expected({{12000, 5000, 500}, {4750, 1000, 250}, {900, 0, 100}}));

    DeepSounding(1550);
    Cfg.HeightMode_s = "MSL";
    Sys.SoarHgtMode = "Feet";
    const auto msl = Heights(so::TIlistingRows());
    ASSERT_GE(msl.size(), 3u);
    // The last row is the ground itself, 1550 ft, where the next round step of 1500 would lie
    // below the station.
    EXPECT_EQ(std::vector<double>(msl.end() - 3, msl.end()), (std::vector<double>{1700, 1600, 1550}));
}

TEST_F(SoaringTest, ChartRowsFollowTheThermalsDepth) {
    const struct {
        const char* unit;
        const char* heightMode;
        float elevF;
        int32_t thermHgt;
        double step;
        double first, last;
        std::size_t count;
    } cases[] = {
        {"Feet", "AGL", 0, 6000, 200, 9600, 0, 49},
        {"Meters", "AGL", 0, 3000, 100, 3000, 0, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        Snd.ElevF = c.elevF;
        Snd.PresLvl = 2;
        Analysis.LvlHgt.redim(2);
        Analysis.LvlHgt(1) = 0;
        Analysis.LvlHgt(2) = 10000;
        Sys.SoarHgtMode = c.unit;
        Cfg.HeightMode_s = c.heightMode;
        Soar.ThermHgt = c.thermHgt;
        const so::ChartRows r = so::TIchartRows();
        EXPECT_EQ(r.step, c.step);
        ASSERT_EQ(r.heights.size(), c.count);
        EXPECT_EQ(r.heights.front(), c.first);
        EXPECT_EQ(r.heights.back(), c.last);
    }
    DeepSounding(1550);
    Cfg.HeightMode_s = "MSL";
    Sys.SoarHgtMode = "Feet";
    Soar.ThermHgt = 3000;
    const so::ChartRows r = so::TIchartRows();
    ASSERT_GE(r.heights.size(), 3u);
    EXPECT_EQ(std::vector<double>(r.heights.end() - 3, r.heights.end()), (std::vector<double>{1700, 1600, 1550}));
}

TEST_F(SoaringTest, GuidanceReportOfTheNormanThermal) {
    LoadNorman();
    if (HasFatalFailure() || IsSkipped()) return;
    Paths.DataFileName = "OUN_2011052212.RAW";
    Snd.MtnFlag(2) = 1;
    Sys.SoaringLayerBottom = 1000;
    // Thrml takes its temperature as an argument, so the forecast is set to the same 30 for the
    // report to name the maximum that was computed.
    Soar.FcstTemp = 30;
    so::Thrml(30.0f);
    so::LiftEquation();
    so::TriggerTemp();
    so::SoaringIndexLift();
    so::CCLbasedLift();
    so::ProfileCAPEcalc();
    EXPECT_GT(Soar.ProfileCAPE, 0);
    const std::string eol = "\r\n";
    Cfg.HeightMode_s = "AGL";
    // The report comes last, after the calls that fill the thermal, lift, trigger, CCL and CAPE
    // results.
    const std::string text = so::SoaringReport(eol, 0, "");
    const std::string stars(35, '*');
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // report begins.
    EXPECT_EQ(text.rfind(stars + eol + "*****  VELT Soaring Guidance  *****" + eol + stars + eol + eol + "Data file is: ", 0), 0u);
    EXPECT_NE(text.find("Data file is: OUN_2011052212.RAW\r\n"), std::string::npos);
    EXPECT_NE(text.find("Primary mountain-wave is at: n/a\r\n"), std::string::npos);
    const std::string credit = "Produced by VELT 6.9, NIV (https://www.example.com/velt/)";
    // Checked first, since the unsigned subtraction below would wrap on a text shorter than the
    // credit.
    ASSERT_GE(text.size(), credit.size());
    EXPECT_EQ(text.substr(text.size() - credit.size()), credit);
    // Height rows from the top of the table down to the ground at 0 ft above it.
    EXPECT_NE(text.find(eol + "     0   "), std::string::npos);
    EXPECT_NE(text.find("Trigger height is set at: 2500 ft,AGL"), std::string::npos);
    EXPECT_NE(text.find("Using a forecast surface temperature of 30\xB0" "C\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Note 1."), std::string::npos);
}

TEST_F(SoaringTest, AGradientLayerWithoutDepthLeavesItsTextEmpty) {
    LoadNorman();
    if (HasFatalFailure() || IsSkipped()) return;
    const double bottom = Snd.ElevF + 1000;
    // A gradient per kilometre divides by the layer's depth, so equal bottom and top must give an
    // empty text instead of a number.
    EXPECT_EQ(so::GradientText(bottom, bottom), "");
    EXPECT_NE(so::GradientText(bottom, bottom + 4000).find(" C/Km ("), std::string::npos);
}

}  // namespace
}  // namespace velt
