// The level sorts of a load: levels without a value leave and the others close up, the levels
// are put in order by the exchanges they have always made (which decide the order of equal
// pressures and heights), and the places freed at the end hold what they always held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"

namespace velt {
namespace {

class LevelSortTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Snd = {};
        Words = {};
    }
    template <class T, class U>
    static void Fill(vb::Array<T>& a, const std::vector<U>& values) {
        a.redim(static_cast<long>(values.size()));
        for (std::size_t k = 0; k < values.size(); ++k) a(static_cast<long>(k + 1)) = static_cast<T>(values[k]);
    }
    // Elements 1.. of an array, the places beyond the level count included.
    template <class T>
    static std::vector<double> Values(const vb::Array<T>& a) {
        std::vector<double> out;
        for (long k = 1; k <= a.ubound(); ++k) out.push_back(static_cast<double>(a(k)));
        return out;
    }
};

TEST_F(LevelSortTest, PressureLevelsCloseUpAndFallByTheirExchanges) {
    struct Case {
        const char* name;
        std::vector<float> p, t;
        long count;
        std::vector<double> wantP, wantT;
    };
    const std::vector<Case> cases = {
        // Each freed place at the end holds the last level's temperature, its pressure cleared.
        {"levels without pressure between others",
         {850, 0, 1000, 0, 925},
         {10, 91, 20, 92, 15},
         3,
         {1000, 925, 850, 0, 0},
         {20, 15, 10, 15, 15}},
        {"a last level without pressure", {1000, 850, 0}, {20, 10, 93}, 2, {1000, 850, 0}, {20, 10, 93}},
        // The second 1000 mb level is taken up before the first and ends above it.
        {"equal pressures", {900, 1000, 1000, 1010}, {1, 2, 3, 4}, 4, {1010, 1000, 1000, 900}, {4, 3, 2, 1}},
        {"levels in order", {1000, 1000, 925, 850}, {1, 2, 3, 4}, 4, {1000, 1000, 925, 850}, {1, 2, 3, 4}},
        {"levels top down", {300, 500, 700, 850, 1000}, {1, 2, 3, 4, 5}, 5, {1000, 850, 700, 500, 300}, {5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Fill(Snd.PRS, c.p);
        Fill(Snd.TMP, c.t);
        std::vector<float> dew;
        for (float t : c.t) dew.push_back(t - 5);
        Fill(Snd.DPT, dew);
        Snd.PresLvl = static_cast<int16_t>(c.p.size());
        SortData("");
        EXPECT_EQ(Snd.PresLvl, c.count);
        EXPECT_EQ(Values(Snd.PRS), c.wantP);
        EXPECT_EQ(Values(Snd.TMP), c.wantT);
        std::vector<double> wantDew;
        for (double t : c.wantT) wantDew.push_back(t - 5);
        EXPECT_EQ(Values(Snd.DPT), wantDew);
        EXPECT_EQ(Words.MSG, "");
    }
}

TEST_F(LevelSortTest, WindLevelsCloseUpAndRiseByTheirExchanges) {
    struct Case {
        const char* name;
        std::string mode;
        std::vector<double> h;
        std::vector<int16_t> dir;
        long count;
        std::vector<double> wantH, wantDir, wantSpd, wantHT;
    };
    // The speed of each wind is its direction less 200 and its pressure HT the direction plus
    // 1000, so that each column shows where its level went.
    const std::vector<Case> cases = {
        // The freed place holds the last wind, its direction cleared; HT moves along.
        {"a calm direction between winds, HT moving",
         "yes",
         {3000, 500, 0, 1500},
         {250, 0, 360, 270},
         3,
         {0, 1500, 3000, 1500},
         {360, 270, 250, 0},
         {160, 70, 50, 70},
         {1360, 1270, 1250, 1270}},
        {"a calm direction between winds, HT in place",
         "",
         {3000, 500, 0, 1500},
         {250, 0, 360, 270},
         3,
         {0, 1500, 3000, 1500},
         {360, 270, 250, 0},
         {160, 70, 50, 70},
         {1250, 1000, 1360, 1270}},
        // The second 400 m wind is taken up before the first and ends below it.
        {"equal heights",
         "yes",
         {500, 400, 400, 300},
         {210, 220, 230, 240},
         4,
         {300, 400, 400, 500},
         {240, 230, 220, 210},
         {40, 30, 20, 10},
         {1240, 1230, 1220, 1210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Fill(Snd.HGT, c.h);
        Fill(Snd.DIR, c.dir);
        std::vector<float> spd;
        std::vector<double> ht;
        for (int16_t d : c.dir) {
            spd.push_back(static_cast<float>(d == 0 ? 0 : d - 200));
            ht.push_back(d + 1000.0);
        }
        Fill(Snd.SPD, spd);
        Fill(Snd.HT, ht);
        Snd.WindLvl = static_cast<int16_t>(c.h.size());
        SortData(c.mode);
        EXPECT_EQ(Snd.WindLvl, c.count);
        EXPECT_EQ(Values(Snd.HGT), c.wantH);
        EXPECT_EQ(Values(Snd.DIR), c.wantDir);
        EXPECT_EQ(Values(Snd.SPD), c.wantSpd);
        EXPECT_EQ(Values(Snd.HT), c.wantHT);
    }
}

// A sounding of temperatures given by height alone rises by its exchanges too.
TEST_F(LevelSortTest, HeightOnlyLevelsRiseByTheirExchanges) {
    Fill(Snd.HGT, std::vector<double>{500, 400, 400, 300});
    Fill(Snd.TMP, std::vector<float>{1, 2, 3, 4});
    Fill(Snd.DPT, std::vector<float>{-1, -2, -3, -4});
    Snd.LvlCount3 = 4;
    SortData("");
    EXPECT_EQ(Values(Snd.HGT), (std::vector<double>{300, 400, 400, 500}));
    EXPECT_EQ(Values(Snd.TMP), (std::vector<double>{4, 3, 2, 1}));
    EXPECT_EQ(Values(Snd.DPT), (std::vector<double>{-4, -3, -2, -1}));
}

}  // namespace
}  // namespace velt
