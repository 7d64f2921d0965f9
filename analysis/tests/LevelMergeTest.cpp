// Wind preparation and the merge of pressure and wind levels.

#include <gtest/gtest.h>

#include <vector>

#include "analysis/SourcePreparation.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt {
namespace {

namespace ans = platform::answer;

class LevelMergeTest : public test::PipelineTest {
protected:
    static std::vector<double> WindHeights() {
        std::vector<double> h;
        for (long i = 1; i <= Snd.WindLvl; ++i) h.push_back(Snd.HGT(i));
        return h;
    }
};

// The tolerance that joins a wind to a pressure level is 100 ft for the program's own files,
// forecasts and coded messages, 10 ft for everything else.
TEST_F(LevelMergeTest, AWindFortyFeetFromAPressureLevel) {
    struct Case {
        const char* form;
        const char* fileFormat;
        bool joined;
    } cases[] = {{"RAW", "", true}, {"FCST", "", true}, {"TEXT", "CODED", true}, {"TEXT", "", false}};
    for (const Case& c : cases) {
        Reset();
        SetPlainSounding(c.form);
        Snd.WindLvl = Snd.WindLvlBase = 1;  // the surface wind only
        VeltCalc(0);
        const int32_t level3 = Analysis.LvlHgt(3);
        ASSERT_GT(level3, 0);

        Reset();
        SetPlainSounding(c.form);
        Load.FileFormat = c.fileFormat;
        Snd.WindLvl = Snd.WindLvlBase = 2;
        Snd.HGT(2) = (level3 + 40 - Snd.ElevF) * 0.3048;
        VeltCalc(0);
        SCOPED_TRACE(c.form + std::string("/") + c.fileFormat);
        EXPECT_EQ(Analysis.AllLvl, Snd.PresLvl + (c.joined ? 0 : 1));
        const long k = c.joined ? 3 : 4;  // the merged level that carries the wind
        EXPECT_EQ(Analysis.AllToWind(k), 2);
        EXPECT_EQ(Analysis.WindToAll(2), k);
        EXPECT_EQ(Analysis.LvlDir(k), 200);
        EXPECT_NEAR(Analysis.WindHgtFt(k), level3 + 40, 0.5);
        if (c.joined) {
            EXPECT_EQ(Snd.HT(3), level3);  // the pressure level's height wins
        } else {
            EXPECT_EQ(Analysis.AllPRS(4), 0);
            EXPECT_NEAR(Snd.HT(4), level3 + 40, 0.5);
        }
    }
}

// Winds delivered by pressure become wind levels once; a second run on the same sounding gives
// the same wind levels, whether the pressure winds sort among the height winds or not.
TEST_F(LevelMergeTest, PressureReportedWindsAreAddedOnce) {
    for (const char* form : {"CODED", "FSL"}) {
        Reset();
        SetPlainSounding(form);
        Snd.WMO_s = "72357";
        // Height winds at 0, 500, 1500, 3000 and 6000 m; 850 mb lies near 1200 m, 500 mb near 5300 m.
        Snd.PresLvlX = 3;
        Snd.PWindPRS.redim(3);
        Snd.PWindDIR.redim(3);
        Snd.PWindSPD.redim(3);
        const float p[] = {850, 500, 700}, d[] = {300, 310, 0}, s[] = {35, 70, 0};  // the 700 mb wind is calm
        for (long i = 1; i <= 3; ++i) {
            Snd.PWindPRS(i) = p[i - 1];
            Snd.PWindDIR(i) = d[i - 1];
            Snd.PWindSPD(i) = s[i - 1];
        }
        VeltCalc(0);
        SCOPED_TRACE(form);
        ASSERT_EQ(Snd.WindLvl, 7);
        const std::vector<double> first = WindHeights();
        for (std::size_t i = 1; i < first.size(); ++i) EXPECT_LT(first[i - 1], first[i]);
        EXPECT_EQ(Analysis.Dir850, 300);
        EXPECT_EQ(Analysis.Spd500, 70);

        VeltCalc(0);
        EXPECT_EQ(Snd.WindLvl, 7);
        EXPECT_EQ(WindHeights(), first);
        EXPECT_EQ(Analysis.Dir850, 300);
    }
}

// The winds sort by height keeping reports of one height in their order, so the repeated height
// keeps the later report: a pressure-reported wind at the height of a reported one replaces it,
// also when a lower pressure-reported wind follows it.
TEST_F(LevelMergeTest, WindsOfOneHeightKeepTheirOrder) {
    const std::vector<test::PLevel> levels{{980, 20, 12}, {950, 18, 10}, {900, 14, 6}, {850, 10, 2},
                                           {700, 0, -10}, {500, -15, -30}, {300, -40, -55}};
    SetSounding(levels, {{0, 180, 10}}, 300, "FSL");
    VeltCalc(0);
    long at850 = 0;
    for (long m = 1; m <= Analysis.AllLvl; ++m)
        if (Analysis.AllPRS(m) == 850) at850 = m;
    ASSERT_GT(at850, 0);
    const double h850 = vb::RoundEven((Snd.HT(at850) - Snd.ElevF) * 0.3048);

    Reset();
    SetSounding(levels, {{0, 180, 10}, {h850, 250, 25}}, 300, "FSL");
    Snd.PresLvlX = 2;
    Snd.PWindPRS.redim(2);
    Snd.PWindDIR.redim(2);
    Snd.PWindSPD.redim(2);
    Snd.PWindPRS(1) = 850;
    Snd.PWindDIR(1) = 300;
    Snd.PWindSPD(1) = 35;
    Snd.PWindPRS(2) = 900;  // lower, and after it
    Snd.PWindDIR(2) = 310;
    Snd.PWindSPD(2) = 30;
    VeltCalc(0);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.DIR(2), 310);
    EXPECT_EQ(Snd.HGT(3), h850);
    EXPECT_EQ(Snd.DIR(3), 300);
    EXPECT_EQ(Snd.SPD(3), 35);
}

TEST_F(LevelMergeTest, RepeatedWindLevelsLeaveOne) {
    SetSounding({{1000, 20, 10}, {900, 12, 2}, {800, 5, -5}},
                {{0, 180, 10}, {300, 200, 15}, {300, 200, 15}, {300, 200, 15}, {600, 210, 20}, {600, 215, 20}}, 0,
                "TEXT");
    VeltCalc(0);
    // Repeated heights keep the later report, identical ones one of them.
    EXPECT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(WindHeights(), (std::vector<double>{0, 300, 600}));
    EXPECT_EQ(Snd.DIR(3), 215);
    EXPECT_EQ(Analysis.AllToWind(Analysis.WindToAll(3)), 3);
}

TEST_F(LevelMergeTest, AWindBelowTheLevelBeforeItIsDropped) {
    SetSounding({{1000, 20, 10}, {900, 12, 2}, {800, 5, -5}}, {{0, 180, 10}, {1500, 200, 15}, {1400, 230, 25}}, 0,
                "TEXT");
    Modes.NoDataChecks = -1;  // heights out of order
    VeltCalc(0);
    for (long k = 1; k <= Analysis.AllLvl; ++k) EXPECT_NE(Analysis.LvlSpd(k), 25) << k;
    for (long k = 2; k <= Analysis.AllLvl; ++k) EXPECT_GE(Snd.HT(k), Snd.HT(k - 1)) << k;
}

TEST_F(LevelMergeTest, WindSpeedsAbove500Knots) {
    struct Case {
        const char* name;
        float speed;
        int16_t timer;
        int answer;
        bool finished;
        const char* msg;
        const char* errorMsg;
    } cases[] = {
        {"exactly 500", 500, 0, 0, true, nullptr, ""},
        {"yes", 500.1f, 0, ans::Yes, true, nullptr, ""},
        {"no", 500.1f, 0, ans::No, false, "QC-PROBLEM", "Error"},
        {"cancel", 500.1f, 0, ans::Cancel, false, nullptr, ""},
        {"timer", 500.1f, -1, 0, false, "OK", ""},
    };
    for (const Case& c : cases) {
        Reset();
        prompts.clear();
        SetPlainSounding();
        Snd.SPD(4) = c.speed;
        Modes.TimerMode = c.timer;
        if (c.answer) prompts.answer(c.answer);
        VeltCalc(0);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prompts.asked().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(prompts.asked()[0].text,
                      "Warning . . .  Test sounding\r\n\r\nSome wind speeds are greater than 500 knots.\n"
                      "Unpredictable results may occur.\r\n\r\n   YES - Try processing data anyway.\n"
                      "    NO - Use data editors to fix problem.\nCANCEL - End processing this data.");
        }
        EXPECT_EQ(Paths.DataFileName.empty(), !c.finished);
        if (c.msg) {
            EXPECT_EQ(Words.MSG, c.msg);
        }
        EXPECT_EQ(Words.ErrorMSG, c.errorMsg);
        EXPECT_EQ(Words.StoredError, c.timer ? "Extremely high or bad wind data." : "");
        EXPECT_EQ(Analysis.T850 != 9999, c.finished);  // the battery ran
    }
}

TEST_F(LevelMergeTest, LidarLevelsThinnedByTheirQuality) {
    struct Case {
        const char* word;
        std::vector<double> kept;
    } cases[] = {{"SNR", {0, 200}}, {"CNR", {0, 100, 300}}};
    for (const Case& c : cases) {
        Reset();
        const float q[] = {5, 0.5f, 2, 0.8f};
        Snd.LidarLvl = 4;
        Snd.LidarHGT.redim(4);
        Snd.LidarDIR.redim(4);
        Snd.LidarSPD.redim(4);
        Snd.LidarVVEL.redim(4);
        Snd.LidarSNR.redim(4);
        for (long i = 1; i <= 4; ++i) {
            Snd.LidarHGT(i) = 100.0 * (i - 1);
            Snd.LidarDIR(i) = static_cast<int16_t>(200 + i);
            Snd.LidarSPD(i) = 10;
            Snd.LidarSNR(i) = q[i - 1];
        }
        Snd.SNRData = -1;
        Snd.SNRWord = c.word;
        LidarQualityFilter();
        EXPECT_EQ(WindHeights(), c.kept) << c.word;
        EXPECT_EQ(Snd.LidarLvl, 4);  // the raw levels stay for the next threshold
    }
}

TEST_F(LevelMergeTest, CsvWindsGivenByPressure) {
    std::vector<test::PLevel> p;
    const float P[] = {1000, 950, 900, 850, 800, 700, 600, 500, 400, 300};
    for (float x : P) p.push_back({x, 10 - (1000 - x) / 20, 0 - (1000 - x) / 20});
    SetSounding(p, {}, 100, "CSV");
    Snd.PresLvlX = 10;
    Snd.PWindPRS.redim(10);
    Snd.PWindDIR.redim(10);
    Snd.PWindSPD.redim(10);
    for (long i = 1; i <= 10; ++i) {
        Snd.PWindPRS(i) = P[i - 1];
        Snd.PWindDIR(i) = 180 + i;
        Snd.PWindSPD(i) = 5.0f * i;
    }
    VeltCalc(0);
    ASSERT_EQ(Snd.WindLvl, 10);
    // Each wind sits at its pressure level's height: one merged level per pressure level.
    EXPECT_EQ(Analysis.AllLvl, 10);
    EXPECT_NEAR(Snd.HGT(10), (Analysis.LvlHgt(10) - Snd.ElevF) * 0.3048, 0.5);
    EXPECT_EQ(Analysis.LvlSpd(10), 50);
}

TEST_F(LevelMergeTest, AppendedCodedWindsAreSortedByHeight) {
    SetSounding({{1000, 20, 10}, {900, 12, 2}, {800, 5, -5}}, {{0, 180, 10}, {300, 200, 15}, {200, 190, 12}}, 0,
                "TEXT");
    Snd.Europe = 1;
    Modes.NoDataChecks = -1;
    VeltCalc(0);
    EXPECT_EQ(WindHeights(), (std::vector<double>{0, 200, 300}));
    EXPECT_EQ(Snd.DIR(2), 190);
}

}  // namespace
}  // namespace velt
