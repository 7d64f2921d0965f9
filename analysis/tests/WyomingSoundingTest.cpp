// A real radiosonde sounding through the whole analysis run, compared with the values its
// archive computed from the same levels.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "analysis/tests/WyomingListing.h"
#include "core/tests/support/TestSupport.h"

namespace velt {
namespace {

using test::ReadListing;
using test::Row;

class WyomingSoundingTest : public test::WyomingListingTest {};

TEST_F(WyomingSoundingTest, ThetaMixingRatioAndHeightsMatchTheArchive) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    LoadListing(ReadListing(path));
    ASSERT_GT(Snd.PresLvl, 60);

    VeltCalc(0);

    ASSERT_NE(Words.MSG, "QC-ERROR");
    ASSERT_EQ(Words.ErrorMSG, "");
    ASSERT_EQ(Paths.DataFileName, "TEST.RAW");
    EXPECT_EQ(prompts.asked().size(), 0u);
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const Row& r = levels[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE("level " + std::to_string(i) + " at " + std::to_string(r.pres) + " mb");
        EXPECT_NEAR(Analysis.Theta(i), r.thta, 0.2);
        // The archive prints two decimals of g/kg: below 0.5 g/kg its own rounding passes 2 %.
        EXPECT_NEAR(Analysis.MixRatio(i) * 1000, r.mixr, std::max(0.02 * r.mixr, 0.006));
        if (r.pres >= 300) {
            EXPECT_NEAR(Analysis.LvlHgt(i), r.hght / 0.3048, 100);
        }
    }
    // Every level and wind of the listing is in the merged list, and the lookups read it back.
    EXPECT_GE(Analysis.AllLvl, Snd.PresLvl);
    EXPECT_EQ(GetTEMP(500, quantity::Temperature, 0), -11.1);
    EXPECT_NEAR(GetHeight(500), 5770 / 0.3048, 100);
    EXPECT_EQ(Analysis.T500, -11.1f);
    EXPECT_EQ(Analysis.Dir500, 260);
    EXPECT_EQ(Analysis.Spd500, 48.0f);
}

// The parcels of the same sounding against values found by other methods from the same levels,
// as a plausibility check: the LCL by Bolton's formula, the most unstable level by the archive's
// own equivalent potential temperatures, the freezing level's height by the archive's heights,
// and CAPE and lifted index by a pseudo-adiabatic integration in 1-mb steps (Bolton LCL, dry air
// kappa 0.2854, latent heat 2.501e6 J/kg): surface parcel 3156 J/kg and -7.0, 886-mb parcel
// 4422 J/kg and -9.5. CAPE differs by the moist adiabat and by where positive area counts.
TEST_F(WyomingSoundingTest, ParcelsAgreeWithOtherMethods) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    LoadListing(ReadListing(path));
    Pgm.LPLmode = 2;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    const auto& a = Analysis;

    // The most unstable parcel: the archive's highest theta-e of the lowest 300 mb.
    std::size_t best = 0;
    for (std::size_t i = 0; i < levels.size() && levels[0].pres - levels[i].pres <= 300; ++i)
        if (levels[i].thte > levels[best].thte) best = i;
    EXPECT_EQ(levels[best].pres, 886);
    EXPECT_EQ(Snd.PRS(vb::CInt(Engine.LPLindex)), 886);
    EXPECT_NEAR(a.MUCAPE, 4422, 4422 * 0.10);
    EXPECT_NEAR(a.LIval, -9.5, 1);

    Pgm.LPLmode = 1;
    VeltCalc(0);
    const double Tk = 22.2 + 273.15, Tdk = 21.0 + 273.15;
    const double Tl = 1 / (1 / (Tdk - 56) + std::log(Tk / Tdk) / 800) + 56;
    EXPECT_NEAR(a.LCLprs, 966 * std::pow(Tl / Tk, 1 / 0.2854), 1);
    EXPECT_NEAR(a.LCLtemp, Tl - 273.15, 0.2);
    EXPECT_NEAR(a.SBCAPE, 3156, 3156 * 0.10);
    EXPECT_EQ(a.CAPEplus, a.SBCAPE);
    EXPECT_NEAR(a.LIval, -7.0, 1);
    EXPECT_LT(a.CINval, 0);

    // The freezing level, where the archive's temperatures cross 0 deg C, at the archive's height.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (!(levels[i - 1].temp > 0 && levels[i].temp <= 0)) continue;
        const double f = std::log(levels[i - 1].pres / a.FrzgPrs) / std::log(levels[i - 1].pres / levels[i].pres);
        const double z = levels[i - 1].hght + f * (levels[i].hght - levels[i - 1].hght);
        EXPECT_GT(a.FrzgPrs, levels[i].pres);
        EXPECT_LT(a.FrzgPrs, levels[i - 1].pres);
        EXPECT_NEAR(a.FrzgHgt, (z - levels[0].hght) / 0.3048, 100);
        break;
    }
}

// The lower-layer parcel is lifted from its own level 0 whichever way the most unstable parcel
// is found, though the search CAPE by CAPE builds its trial parcels in level 0 too.
TEST_F(WyomingSoundingTest, TheLowerLayerAndTheMostUnstableParcelsDifferUnderBothSearches) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    const std::vector<Row> rows = ReadListing(path);
    struct Parcel {
        float LCLprs, LFCprs, ELprs, CAPE, CIN, LI;
    };
    auto lift = [&](int16_t method, int16_t parcel) {
        levels.clear();
        LoadListing(rows);
        Pgm.BestParcelMethod = method;
        Pgm.LPLmode = parcel;
        VeltCalc(0);
        EXPECT_NE(Words.MSG, "QC-ERROR");
        const auto& a = Analysis;
        return Parcel{a.LCLprs, a.LFCprs, a.ELprs, a.CAPEplus, a.CINval, static_cast<float>(a.LIval)};
    };
    Parcel lowerLayer[2], mostUnstable[2];
    for (int16_t method : {0, 1}) {
        SCOPED_TRACE(method);
        const Parcel ml = lowerLayer[method] = lift(method, 0);
        EXPECT_EQ(ml.CAPE, Analysis.MLCAPE);
        const Parcel mu = mostUnstable[method] = lift(method, 2);
        EXPECT_EQ(mu.CAPE, Analysis.MUCAPE);
        // The 886-mb parcel is moister than the mean of the lowest 100 mb.
        EXPECT_LT(ml.CAPE, mu.CAPE);
        EXPECT_NE(ml.LCLprs, mu.LCLprs);
        EXPECT_NE(ml.LFCprs, mu.LFCprs);
        EXPECT_NE(ml.CIN, mu.CIN);
        EXPECT_GT(ml.LI, mu.LI);
    }
    // The search does not change the lower-layer parcel.
    EXPECT_EQ(lowerLayer[0].LCLprs, lowerLayer[1].LCLprs);
    EXPECT_EQ(lowerLayer[0].LFCprs, lowerLayer[1].LFCprs);
    EXPECT_EQ(lowerLayer[0].ELprs, lowerLayer[1].ELprs);
    EXPECT_EQ(lowerLayer[0].CAPE, lowerLayer[1].CAPE);
    EXPECT_EQ(lowerLayer[0].CIN, lowerLayer[1].CIN);
    EXPECT_EQ(lowerLayer[0].LI, lowerLayer[1].LI);
}

}  // namespace
}  // namespace velt
