// The refit of a loaded FSL or GSD sounding before a new analysis: the levels its decoder left
// come back from the quick-reload copy, whatever an analysis, filter or edit made of them.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/settings/ProgramPreferences.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "mainwindow/DisplayCommands.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

// An FSL listing line: type, pressure (tenths), height, temperature and dew point (tenths),
// direction, speed.
std::string FslData(int type, int p, int h, int t, int td, int dir, int spd) {
    char line[96];
    std::snprintf(line, sizeof line, "%7d%7d%7d%7d%7d%7d%7d", type, p, h, t, td, dir, spd);
    return line;
}

const std::vector<std::string> kFsl = {
    "    254     12     30      JUN    2023",
    "      1  99999  72293  32.85N117.12W    137      0",
    "      2  99999  99999  99999     35  99999 99999",
    "      3           NKX                99999     kt",
    FslData(9, 9730, 137, 150, 100, 180, 10),
    FslData(4, 8500, 1500, 50, 20, 250, 20),
    FslData(6, 7900, 2137, 99999, 99999, 260, 30),
    FslData(5, 7000, 3100, -20, -80, 99999, 99999),
};

class RefitTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        WriteStationList(dir);
        InstallArchiveDecoders();
        saved = Pgm;
        Pgm.GSDDataAdjust = 0;
    }
    void TearDown() override {
        Pgm = saved;
        DecoderTest::TearDown();
    }
    void Open(const std::string& path) {
        Index = {};
        prompts.clear();
        prompts.answerFiles({path});
        VeltLoad();
        ASSERT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    }
    // What an analysis or an edit does to the arrays: levels changed, dropped and added, heights
    // computed.
    static void Alter() {
        Snd.PRS(1) += 5;
        Snd.TMP(2) = -40;
        Snd.PresLvl = static_cast<int16_t>(Snd.PresLvl - 1);
        Snd.HGT(1) = 9999;
        Snd.WindLvl = 0;
        Snd.PWindDIR.redim(0);
        Snd.PresLvlX = 0;
        Snd.HT.redim(Snd.PresLvl);
    }
    ProgramPreferences saved;
};

TEST_F(RefitTest, TheDecodedLevelsComeBackBeforeANewAnalysis) {
    VELT_REQUIRE_SAMPLE(gsd, "gsd/NKX_obs_2023063012.txt");
    struct Case {
        const char* form;
        std::string path;
    };
    const std::vector<Case> cases = {{"FSL", dir.write("nkx.fsl", Join(kFsl))}, {"GSD", gsd}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Open(c.path);
        ASSERT_EQ(Snd.DataForm_s, c.form);
        ASSERT_GE(Snd.PresLvl, 2);
        ASSERT_GE(Snd.WindLvl, 1);
        ASSERT_GE(Snd.PresLvlX, 1);
        const CurrentSounding decoded = Snd;
        Alter();
        ASSERT_TRUE(ReFitData);
        ReFitData();
        ASSERT_EQ(Snd.PresLvl, decoded.PresLvl);
        ASSERT_EQ(Snd.WindLvl, decoded.WindLvl);
        ASSERT_EQ(Snd.PresLvlX, decoded.PresLvlX);
        ASSERT_EQ(Snd.PRS.ubound(), decoded.PresLvl);
        for (long k = 1; k <= Snd.PresLvl; ++k) {
            EXPECT_EQ(Snd.PRS(k), decoded.PRS(k));
            EXPECT_EQ(Snd.TMP(k), decoded.TMP(k));
            EXPECT_EQ(Snd.DPT(k), decoded.DPT(k));
        }
        for (long k = 1; k <= Snd.WindLvl; ++k) {
            EXPECT_EQ(Snd.HGT(k), decoded.HGT(k));
            EXPECT_EQ(Snd.DIR(k), decoded.DIR(k));
            EXPECT_EQ(Snd.SPD(k), decoded.SPD(k));
        }
        for (long k = 1; k <= Snd.PresLvlX; ++k) {
            EXPECT_EQ(Snd.PWindPRS(k), decoded.PWindPRS(k));
            EXPECT_EQ(Snd.PWindDIR(k), decoded.PWindDIR(k));
            EXPECT_EQ(Snd.PWindSPD(k), decoded.PWindSPD(k));
        }
        EXPECT_EQ(Snd.LatDM, decoded.LatDM);
        EXPECT_EQ(Snd.LonHem, decoded.LonHem);
        // The heights are for the next analysis to compute; the header stays as it is.
        EXPECT_EQ(Snd.HT.ubound(), 0);
        EXPECT_EQ(Snd.VELTINFO, decoded.VELTINFO);
        EXPECT_EQ(Snd.WMO_s, decoded.WMO_s);
    }
}

TEST_F(RefitTest, ASoundingOfAnotherSourceIsNotTouched) {
    Open(dir.write("nkx.fsl", Join(kFsl)));
    Snd.DataForm_s = "RAW";
    Alter();
    const CurrentSounding altered = Snd;
    ReFitData();
    EXPECT_EQ(Snd.PresLvl, altered.PresLvl);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.PRS(1), altered.PRS(1));
    EXPECT_EQ(Snd.HT.ubound(), altered.HT.ubound());
}

}  // namespace
}  // namespace velt::test
