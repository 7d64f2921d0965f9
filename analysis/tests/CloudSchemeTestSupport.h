/*
 * Prepares the global cloud-scheme state so that a test can describe an atmosphere in a few calls.
 * Grid lays down a uniform column and sizes the arrays, after which SatBaseAt, DD, SD and Moist
 * change chosen levels. Grid has to come first, because it refills the fields and empties the
 * saturation bases. Layers and LowestCloudAbove then read the outcome back from Snd and Analysis.
 */
#pragma once
// A clean cloud scheme for each test and seeded 100-ft grids.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/CloudScheme.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt::test {

class CloudSchemeTest : public PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        CloudRun = {};
    }
    void TearDown() override {
        CloudRun = {};
        PipelineTest::TearDown();
    }

    // A grid of levels 0..n: temperature t, depression dd, saturation deficit sd, humidity rh
    // everywhere; no moist layer, no saturation base, nothing clouded.
    static void Grid(long n, float t = 10, float dd = 10, float sd = 5, float rh = 50) {
        auto& a = Analysis;
        a.GridLvl = static_cast<int32_t>(n);
        for (auto* g : {&a.GridT, &a.GridDD, &a.GridSatDep, &a.GridRH}) g->redim(n);
        a.GridT.fill(t);
        a.GridDD.fill(dd);
        a.GridSatDep.fill(sd);
        a.GridRH.fill(rh);
        // Sized to kGridLvlMax rather than n, since LowestCloudAbove scans up to that level
        // however short the test's column is.
        a.GridCloud.redim(kGridLvlMax);
        a.GridCover.redim(kGridLvlMax);
        CloudRun.GridMoist.redim(kGridLvlMax);
        CloudRun.MoistLayerTab.redim(100, 2);
        SatBaseAt({});
        CloudRun.TropoGridLvl = static_cast<int32_t>(n);
        CloudRun.LclSide = "left";
    }
    // Levels are stored from index 1 in the order given; an empty list sets the count to 0.
    static void SatBaseAt(std::initializer_list<int32_t> levels) {
        auto& r = CloudRun;
        r.SatBaseCount = static_cast<int32_t>(levels.size());
        r.SatBaseLvls.redim(r.SatBaseCount);
        long k = 0;
        for (int32_t l : levels) r.SatBaseLvls(++k) = l;
    }
    static void DD(long from, long to, float v) {
        for (long i = from; i <= to; ++i) Analysis.GridDD(i) = v;
    }
    static void SD(long from, long to, float v) {
        for (long i = from; i <= to; ++i) Analysis.GridSatDep(i) = v;
    }
    static void Moist(long from, long to) {
        for (long i = from; i <= to; ++i) CloudRun.GridMoist(i) = 1;
    }
    // Each layer reads as cover, space, base-top, such as "OVC 9000-11000", in stored order.
    static std::vector<std::string> Layers() {
        std::vector<std::string> out;
        for (long k = 1; k <= Snd.CloudCount; ++k)
            out.push_back(Snd.CloudAmount(k) + " " + std::to_string(Snd.CloudBase(k)) + "-" +
                          std::to_string(Snd.CloudTop(k)));
        return out;
    }
    // The search starts one level above lvl, so cloud at lvl itself is not reported; -1 means none
    // was found.
    static long LowestCloudAbove(long lvl) {
        for (long i = lvl + 1; i <= kGridLvlMax; ++i)
            if (Analysis.GridCloud(i) > 0) return i;
        return -1;
    }
};

}  // namespace velt::test
