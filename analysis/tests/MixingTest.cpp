// Dry-adiabatic mixing: the mixing height of the analysis run, and the mixing of the sounding
// by a click, the maximum-temperature forecast and a forecast step.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/Mixing.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/ParcelTestSupport.h"
#include "core/DiagramDisplay.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DiagramLayers.h"
#include "diagram/PlotLayers.h"

namespace velt {
namespace {

namespace ans = platform::answer;

class MixingTest : public test::ParcelTest {
protected:
    void TearDown() override {
        Kept = {};
        Mixing = {};
        Sys = {};
        test::ParcelTest::TearDown();
    }
    // A summer afternoon at sea level: a superadiabatic surface under a well-mixed layer.
    static void SetAfternoon() {
        SetSounding({{1000, 30, 15}, {950, 25, 12}, {900, 20, 10}, {850, 18, 5}, {800, 16, 0}, {700, 8, -10},
                     {500, -10, -30}, {300, -40, -50}},
                    {{0, 200, 10}, {3000, 250, 30}}, 0);
        Modes.NoDataChecks = -1;
    }
    // The sounding kept as loaded, then its surface temperature raised by dT and analysed, as
    // the main window leaves it after the edit.
    static void AnalysedAndWarmed(float dT) {
        Kept.KeptPRS = Snd.PRS;
        Kept.KeptTMP = Snd.TMP;
        Kept.KeptDPT = Snd.DPT;
        Snd.TMP(1) += dT;
        VeltCalc(0);
    }
    static double ThetaOf(long i) { return std::pow(1000.0 / Snd.PRS(i), 0.2856) * (Snd.TMP(i) + 273.16); }
};

TEST_F(MixingTest, TheMixingHeightOfTheAnalysis) {
    SetAfternoon();
    VeltCalc(0);
    auto& a = Analysis;
    double h = 0;
    MixDALR(0, h);
    // Where the surface parcel's dry adiabat meets the profile, to the whole millibar.
    EXPECT_EQ(a.MixPrs, std::round(a.MixPrs));
    EXPECT_NEAR(GetTEMP(a.MixPrs, quantity::Theta, 1), 303.15, 0.1);
    EXPECT_EQ(h, GetHeight(a.MixPrs));
    EXPECT_EQ(a.MixTmp, static_cast<float>(GetTEMP(a.MixPrs, quantity::Temperature, 0)));
    EXPECT_EQ(Pgm.CAPETempBase, 1);

    struct Case {
        const char* name;
        float surfaceT;
        double height;
        float prs, tmp;
    } cases[] = {
        // A surface much colder than the air above: the top is the ground itself.
        {"top at the station", 0, -999, -999, -999},
        // A surface warmer, in potential temperature, than the whole profile: nothing changes.
        {"no top in the sounding", 60, -999, 777, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd.TMP(1) = c.surfaceT;
        a.Theta(1) = static_cast<float>(ThetaOf(1));
        a.MixPrs = 777;
        a.MixTmp = 7;
        h = 0;
        MixDALR(0, h);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(a.MixPrs, c.prs);
        EXPECT_EQ(a.MixTmp, c.tmp);
    }
}

TEST_F(MixingTest, TheMaximumTemperatureMixesAlongTheDryAdiabat) {
    SetAfternoon();
    Snd.OMEGA.redim(Snd.PresLvl);
    for (long i = 1; i <= Snd.PresLvl; ++i) Snd.OMEGA(i) = static_cast<float>(i);
    Pgm.CAPETempBase = 2;
    AnalysedAndWarmed(4);
    const long levels = Snd.PresLvl;
    const float T800 = Snd.TMP(5);
    double dew = Snd.DPT(1);
    MixOutcome out;
    MixDALR(3, dew, out);

    // The top between 850 and 800 mb becomes a level of its own, the mixed layer below it.
    ASSERT_EQ(Snd.PresLvl, levels + 1);
    ASSERT_EQ(out.level, 5);
    const float top = Snd.PRS(5);
    EXPECT_EQ(top, out.topPressure);
    EXPECT_GT(top, 800);
    EXPECT_LT(top, 850);
    const double thetaS = std::round((1000 / 1000.0) * (34 + 273.15) * 1000) / 1000;
    for (long i = 1; i <= 4; ++i) EXPECT_NEAR(ThetaOf(i), thetaS, 1e-3) << i;
    // The surface comes back from the rounded potential temperature a hundredth lower.
    EXPECT_NEAR(Snd.TMP(1), 33.99, 0.005);
    // The levels above move up, their optional column and kept copy with them.
    EXPECT_EQ(Snd.PRS(6), 800);
    EXPECT_EQ(Snd.TMP(6), T800);
    EXPECT_EQ(Snd.OMEGA(5), 5);
    EXPECT_EQ(Snd.OMEGA(6), 5);
    EXPECT_EQ(Snd.OMEGA(9), 8);
    EXPECT_EQ(Kept.KeptPRS(5), top);
    EXPECT_EQ(Kept.KeptPRS(6), 800);
    EXPECT_EQ(Kept.KeptTMP(9), Snd.TMP(9));
    // The mixed sounding has been analysed again with the user's CAPE base.
    EXPECT_TRUE(out.reanalysed);
    EXPECT_EQ(Analysis.AllToPT(Analysis.PTtoAll(9)), 9);
    EXPECT_EQ(Pgm.CAPETempBase, 2);
    EXPECT_FALSE(out.surfaceEdited);
    EXPECT_EQ(dew, Snd.DPT(1));
}

TEST_F(MixingTest, WhereNoLevelIsInsertedOrNothingMixes) {
    struct Case {
        const char* name;
        bool nearLevel;  // the top within half a millibar of the 850-mb level
        float dT;
        bool temperaturesChange;
    } cases[] = {
        {"top at a level", true, 0, true},
        {"top at the surface", false, -10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SetAfternoon();
        if (c.nearLevel) {
            VeltCalc(0);
            Snd.TMP(1) = static_cast<float>(Analysis.Theta(4) - 0.01 - 273.15);
        }
        AnalysedAndWarmed(c.dT);
        const long levels = Snd.PresLvl;
        const float T2 = Snd.TMP(2);
        double dew = Snd.DPT(1);
        MixOutcome out;
        MixDALR(3, dew, out);
        EXPECT_EQ(Snd.PresLvl, levels);
        EXPECT_EQ(Snd.TMP(2) != T2, c.temperaturesChange);
        EXPECT_TRUE(out.reanalysed);
    }
}

TEST_F(MixingTest, AClickAsksAndMixesTheDewPointOnlyWhenEdited) {
    struct Case {
        const char* name;
        bool installWindow;
        const char* answer;
        float dewEdit;
        bool mixed, dewMixed;
    } cases[] = {
        {"no window, dew point not edited", false, "", 0, true, false},
        {"no window, dew point edited", false, "", 2, true, true},
        {"the window cancels", true, "NoMix", 2, false, false},
        {"the window mixes", true, "GoMix", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Kept = {};
        Mixing = {};
        SetAfternoon();
        AnalysedAndWarmed(4);
        const double keptDew = Snd.DPT(1);
        Snd.DPT(1) += c.dewEdit;
        VeltCalc(0);
        Sys.DALRMixOption = 2;
        float shown = 0;
        if (c.installWindow)
            Mixing.DALRmixer = [&](float kept) {
                shown = kept;
                Words.MSG = c.answer;
            };
        int redraws = 0;
        Mixing.Redraw = [&] { ++redraws; };
        Engine.MixRedraw = -1;
        const float T2 = Snd.TMP(2), Td2 = Snd.DPT(2);
        double dew = keptDew;
        MixOutcome out;
        MixDALR(1, dew, out);
        if (c.installWindow) {
            EXPECT_EQ(shown, static_cast<float>(keptDew));
        }
        EXPECT_EQ(Snd.TMP(2) != T2, c.mixed);
        EXPECT_EQ(Snd.DPT(2) != Td2, c.dewMixed);
        EXPECT_EQ(out.reanalysed, c.mixed);
        EXPECT_EQ(redraws, 1);
        if (!c.installWindow && c.dewEdit == 0) {
            EXPECT_EQ(Sys.DALRMixOption, 1);
        }
        Engine.MixRedraw = 0;
    }
}

TEST_F(MixingTest, WithoutAWindowRedrawTheDiagramIsRebuilt) {
    SetAfternoon();
    AnalysedAndWarmed(4);
    Modes.SequenceBusy = -1;  // the build itself does nothing now
    int16_t busy = 0;
    DiagramLayers.BossPlot = [&] { busy = PlotState.PlottingBusy; };
    Engine.MixRedraw = -1;
    double dew = Snd.DPT(1);
    MixDALR(3, dew);
    EXPECT_EQ(busy, -1);
    EXPECT_EQ(PlotState.PlottingBusy, 0);
    DiagramLayers = {};
    Display = {};
}

TEST_F(MixingTest, AClickOnTooShallowASounding) {
    SetSounding({{1000, 45, 10}, {900, 25, 5}, {800, 18, 0}}, {{0, 200, 10}}, 0);
    Modes.NoDataChecks = -1;
    AnalysedAndWarmed(0);
    prompts.answer(ans::OK);
    double dew = Snd.DPT(1);
    MixOutcome out;
    MixDALR(3, dew, out);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Sounding depth is insufficient.");
    EXPECT_EQ(prompts.asked()[0].title, "Insufficient data");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::Information);
    EXPECT_FALSE(out.reanalysed);
    EXPECT_EQ(Snd.TMP(2), 25);
}

TEST_F(MixingTest, AForecastStepSpreadsTheSurfaceChangeOverTheMixingDepth) {
    SetAfternoon();
    AnalysedAndWarmed(-3);
    // The layer reaches the 900-mb level; 950 mb lies halfway through it in pressure.
    Mixing.ForecastMixDepth = static_cast<int16_t>(std::lround(Analysis.LvlHgt(3) * 0.3048));
    const float T950 = Snd.TMP(2);
    Snd.DPT(2) = T950 - 0.5f;  // cooled by more than this, the dew point must follow
    double step = 2;           // a cooling step
    MixOutcome out;
    MixDALR(2, step, out);
    EXPECT_EQ(out.level, 4);
    EXPECT_NEAR(Snd.TMP(2), T950 - 0.75, 0.002);  // the top found from a height, to a few hundredths of a mb
    EXPECT_EQ(Snd.DPT(2), Snd.TMP(2));
    EXPECT_FALSE(out.reanalysed);
    EXPECT_EQ(step, Snd.DPT(1));
}

}  // namespace
}  // namespace velt
