// Downdraft CAPE: its sources, the "best" rule, the results it leaves alone and its progress.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "analysis/DowndraftCape.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/ParcelTestSupport.h"
#include "core/DrawState.h"
#include "platform/RecordingSurface.h"

namespace velt {
namespace {

class DowndraftCapeTest : public test::ParcelTest {
protected:
    void TearDown() override {
        Draw = {};
        test::ParcelTest::TearDown();
    }
    // The Norman sounding analysed, ready for DCAPEcalc from the surface parcel's pass.
    void Analysed() {
        SetNormanSounding();
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        Engine.LPLindex = 1;
        Engine.ParcelPass = 1;
    }
};

TEST_F(DowndraftCapeTest, BestOfTheColdestAndTheWarmestSource) {
    struct Case {
        int32_t cape, cin;
        float warmCape, warmCin, dcape, dcin;
    } cases[] = {
        {1000, -20, 240, -5, 900, -18},        // less than a quarter: 90 % of the coldest
        {1000, -20, 249.99f, -5, 900, -18},
        {1000, -20, 250, -5, 625, -12.5f},     // a quarter: the mean of the two
        {1000, -20, 900, 0, 950, -10},
        {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const DowndraftEnergy e = BestOfTwoSources(c.cape, c.cin, {c.warmCape, c.warmCin});
        EXPECT_FLOAT_EQ(e.DCAPE, c.dcape) << c.cape << " " << c.warmCape;
        EXPECT_FLOAT_EQ(e.DCIN, c.dcin) << c.cape << " " << c.warmCape;
    }
}

TEST_F(DowndraftCapeTest, TheMethodsOnARealSounding) {
    Analysed();
    Pgm.DCAPEmode_s = "fast";
    DCAPEcalc();
    const float fast = Analysis.DCAPE;
    // The coldest wet-bulb source of the lowest 6 km lies in the dry air near 500 mb; the dry
    // mid levels give a strong downdraft that stays colder than the air all the way down.
    EXPECT_GT(fast, 500);
    EXPECT_EQ(Analysis.DCIN, 0);
    EXPECT_LE(Analysis.DCAPEtrace(0), 700);
    // Its warmest source, in the moist air below, gives far less: 90 % of the coldest stands.
    Pgm.DCAPEmode_s = "best";
    DCAPEcalc();
    EXPECT_FLOAT_EQ(Analysis.DCAPE, 0.9f * vb::CLng(fast));
    // Every level descends from the top of the layer (500 mb, 5.4 km above the ground).
    Pgm.DCAPEmode_s = "slow";
    DCAPEcalc();
    EXPECT_EQ(Analysis.DCAPEtrace(0), 500);
    EXPECT_GT(Analysis.DCAPE, 0);
    EXPECT_NE(Analysis.DCAPE, fast);
}

TEST_F(DowndraftCapeTest, TheDescentIsKeptAsATrace) {
    Analysed();
    DCAPEcalc();
    const auto& t = Analysis.DCAPEtrace;
    const long start = static_cast<long>(t(0));
    EXPECT_EQ(t.ubound(), 1100);
    // Warming on the way down, recorded from the start to the surface and nowhere else.
    for (long p = start + 1; p <= 966; ++p) EXPECT_GT(t(p), t(p - 1)) << p;
    EXPECT_EQ(t(start - 1), 0);
    EXPECT_EQ(t(967), 0);
}

TEST_F(DowndraftCapeTest, TiesOfTheColdestSourceGoToTheLowestLevel) {
    Analysed();
    auto& Tw = Analysis.WetBulbT;
    Tw(7) = Tw(8) = -40;  // 606 and 571 mb
    DCAPEcalc();
    EXPECT_EQ(Analysis.DCAPEtrace(0), 606);
}

TEST_F(DowndraftCapeTest, TheBestMethodPassesOverMissingWetBulbValues) {
    // A cold layer up to 500 mb whose top is a little warmer than the rest: the warmest source
    // is the top, whose strong descent makes the mean of the two stand. A level without a
    // wet-bulb value (999.9) is no source, not the warmest one.
    auto result = [&](float middle) {
        Reset();
        Analysed();
        auto& Tw = Analysis.WetBulbT;
        long top = 0;
        for (long i = 2; i <= Snd.PresLvl && top == 0; ++i)
            if (Snd.PRS(i) == 500) top = i;
        EXPECT_GT(top, 4);
        for (long i = 2; i < top; ++i) Tw(i) = -60;
        Tw(top) = -59;
        Tw(3) = middle;
        Pgm.DCAPEmode_s = "best";
        DCAPEcalc();
        return std::pair{Analysis.DCAPE, Analysis.DCIN};
    };
    const auto known = result(-60);
    const auto missing = result(kMissingDewPoint);
    EXPECT_GT(known.first, 100);
    EXPECT_EQ(missing, known);
}

TEST_F(DowndraftCapeTest, WhenThereIsNoDowndraft) {
    struct Case {
        const char* name;
        void (*change)();
    } cases[] = {
        {"a layer without a level above the surface", [] { Pgm.DCAPEdepth = 0.01f; }},
        {"no wet-bulb temperature", [] { Analysis.WetBulbT.fill(999.9f); }},
        {"a parcel warmer than the air all the way down", [] { Analysis.EnvTmb.fill(-80); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Analysed();
        c.change();
        Analysis.DCAPE = 123;
        DCAPEcalc();
        EXPECT_EQ(Analysis.DCAPE, 0);
        EXPECT_LE(Analysis.DCIN, 0);
    }
}

TEST_F(DowndraftCapeTest, ResultsKeptByTheListingsAndLaterPasses) {
    struct Case {
        int16_t hold, pass;
        bool computed;
    } cases[] = {{0, 1, true}, {-1, 1, false}, {0, 2, false}};
    for (const Case& c : cases) {
        Reset();
        Analysed();
        Engine.DCAPEhold = c.hold;
        Engine.ParcelPass = c.pass;
        Analysis.DCAPE = 123;
        DCAPEcalc();
        EXPECT_EQ(Analysis.DCAPE != 123, c.computed) << c.hold << " " << c.pass;
    }
}

// A quick rerun's downdraft: the results of the last computation while everything they came
// from stands (the cleared value of the rerun replaced), computed again as soon as any of it
// changed: a level's wet-bulb temperature, the parcel's start, the method, the layer's depth.
TEST_F(DowndraftCapeTest, AQuickRerunKeepsTheResultsWhileTheirInputsStand) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool same;  // the results of the full analysis stand
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"a wet-bulb temperature", [] { Analysis.WetBulbT(7) = Analysis.WetBulbT(8) = -40; }, false},
        {"the parcel's start", [] { Engine.LPLindex = 2; }, false},
        {"the method", [] { Pgm.DCAPEmode_s = "slow"; }, false},
        {"the depth", [] { Pgm.DCAPEdepth = 3; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Analysed();
        DCAPEcalc();
        const float dcape = Analysis.DCAPE, dcin = Analysis.DCIN, start = Analysis.DCAPEtrace(0);
        c.change();
        // What computing it now gives.
        DCAPEcalc();
        const float now = Analysis.DCAPE, nowStart = Analysis.DCAPEtrace(0);
        // The full analysis's results are the ones held.
        Reset();
        Analysed();
        DCAPEcalc();
        c.change();
        Analysis.DCAPE = 0;  // as the rerun's clearing leaves it
        Analysis.DCAPEtrace.erase();
        KeptDCAPE();
        EXPECT_FLOAT_EQ(Analysis.DCAPE, c.same ? dcape : now);
        if (c.same) {
            EXPECT_FLOAT_EQ(Analysis.DCIN, dcin);
        } else {
            EXPECT_NE(now, dcape) << "the change should move the result";
        }
        ASSERT_TRUE(Analysis.DCAPEtrace.allocated());
        EXPECT_FLOAT_EQ(Analysis.DCAPEtrace(0), c.same ? start : nowStart);
    }
}

TEST_F(DowndraftCapeTest, ScrollingUsesTheColdestSourceExceptForTheExport) {
    Analysed();
    Pgm.DCAPEmode_s = "fast";
    DCAPEcalc();
    const float fast = Analysis.DCAPE;
    struct Case {
        const char* scrollKey;
        int16_t exportRun;
        bool slow;
    } cases[] = {{"", 0, true}, {"40", 0, false}, {"40", -1, true}};
    for (const Case& c : cases) {
        Pgm.DCAPEmode_s = "slow";
        Modes.ScrollKey = c.scrollKey;
        Modes.ExportRun = c.exportRun;
        DCAPEcalc();
        EXPECT_EQ(Analysis.DCAPE != fast, c.slow) << c.scrollKey << " " << c.exportRun;
    }
}

TEST_F(DowndraftCapeTest, ProgressOnTheDiagram) {
    Analysed();
    platform::RecordingSurface surface;
    Draw.DrawSurface = &surface;
    DCAPEcalc();
    DCAPEcalc();
    std::vector<std::string> texts;
    for (const std::string& call : surface.calls())
        if (call.find("Calculating DCAPE") != std::string::npos) texts.push_back(call.substr(0, call.find("\" ") + 1));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Print \"Calculating DCAPE .\"");
    EXPECT_EQ(texts[1], "Print \"Calculating DCAPE ..\"");
}

}  // namespace
}  // namespace velt
