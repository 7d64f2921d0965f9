// The perspective stack of consecutive soundings drawn from the sequencer's work files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/Graph.h"
#include "diagram/SequencePlot.h"
#include "diagram/tests/DiagramFixture.h"

namespace velt {
namespace {

class SequencePlotTest : public test::DiagramTest {
protected:
    // Work files 1..n of slightly different soundings, and the background of the stack.
    void Prepare(long n) {
        for (long k = 1; k <= n; ++k) {
            SmallSounding({1000, 850, 700, 500}, {300, 5000, 10100, 18400});
            Snd.VELTNAME = "SND" + std::to_string(k) + ".RAW";
            for (long i = 1; i <= 4; ++i) Snd.TMP(i) = static_cast<float>(20 - 12 * i + k);
            WriteSequenceFile(k);
        }
        Index.NumVelts = n;
        Index.SoundingNum = 1;
        Snd = {};
        Graph("seq");
        screen.clearCalls();
    }

    // The pure reds of the traces and their halos, in drawing order, once each.
    std::vector<long> Reds() const {
        std::vector<long> reds;
        for (const test::LineCall& l : test::LineCalls(screen))
            if (l.colour > 0 && l.colour < 256 && (reds.empty() || reds.back() != l.colour)) reds.push_back(l.colour);
        return reds;
    }
};

TEST_F(SequencePlotTest, AWorkFileHoldsTheSoundingAsTheStackReadsIt) {
    SmallSounding({1000, 850, 700}, {300, 5000, 10100});
    Snd.VELTINFO = "info";
    Snd.ElevM = 91.5f;
    Snd.DPT(3) = 999.9f;
    Snd.WindLvl = 2;
    Snd.HGT.redim(2);
    Snd.DIR.redim(2);
    Snd.SPD.redim(2);
    Snd.HGT(2) = 1500.5;
    Snd.DIR(1) = 180;
    Snd.DIR(2) = 270;
    Snd.SPD(2) = 35.5f;
    Draw.ScreenTitle_s = "title";
    const CurrentSounding written = Snd;
    const vb::Array<int32_t> heights = Analysis.LvlHgt;
    WriteSequenceFile(7);
    Snd = {};
    Analysis = {};
    Draw.ScreenTitle_s.clear();
    ReadSequenceFile(7);
    EXPECT_EQ(Snd.VELTNAME, written.VELTNAME);
    EXPECT_EQ(Snd.VELTINFO, "info");
    EXPECT_EQ(Snd.ElevM, 91.5f);
    EXPECT_EQ(Snd.PRS, written.PRS);
    EXPECT_EQ(Snd.TMP, written.TMP);
    EXPECT_EQ(Snd.DPT, written.DPT);
    EXPECT_EQ(Analysis.LvlHgt, heights);
    EXPECT_EQ(Snd.HGT, written.HGT);
    EXPECT_EQ(Snd.DIR, written.DIR);
    EXPECT_EQ(Snd.SPD, written.SPD);
    EXPECT_EQ(Draw.ScreenTitle_s, "title");
}

TEST_F(SequencePlotTest, TheStackIsDrawnFromBackToFrontEachSoundingBrighterAndWider) {
    Prepare(3);
    Cfg.TTdThickLines = 2;
    PlotSequence();
    // Back (3) to front (1): halo then trace; brightness 215, 235, 255, halos a tenth of it
    // rounded half to even (21.5 -> 22, 23.5 -> 24, 25.5 -> 26).
    EXPECT_EQ(Reds(), (std::vector<long>{22, 215, 24, 235, 26, 255}));
    // Thickness 2 x 7 missing + 2, and 2 more for each sounding: the front one 22, its trace 18.
    bool frontHalo = false, frontTrace = false;
    for (const std::string& c : test::CallsOf(screen, "Line")) {
        if (c.find(" c=26 ") != std::string::npos && c.find(" w=22 ") != std::string::npos) frontHalo = true;
        if (c.find(" c=255 ") != std::string::npos && c.find(" w=18 ") != std::string::npos) frontTrace = true;
    }
    EXPECT_TRUE(frontHalo);
    EXPECT_TRUE(frontTrace);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Snd.VELTNAME, "SND1.RAW");  // the front sounding stays in memory
    EXPECT_EQ(SequenceState.SequenceDrawn, -1);
    EXPECT_EQ(Modes.SequenceBusy, 0);
    EXPECT_EQ(Cfg.TTdThickLines, 2);
    EXPECT_EQ(Cfg.HeightMode_s, "MSL");
    EXPECT_EQ(Cfg.TempGridScaling_s, "AUTO");

    // From the last sounding the number goes back to 1; only that one is drawn, at full size.
    screen.clearCalls();
    Index.SoundingNum = 3;
    PlotSequence();
    EXPECT_EQ(Reds(), (std::vector<long>{26, 255}));
    EXPECT_EQ(Index.SoundingNum, 1);
}

TEST_F(SequencePlotTest, AMissingWorkFileEndsThePlotAndLeavesTheDiagramUsable) {
    Prepare(3);
    std::filesystem::remove(SequenceFileName(2));
    Cfg.ShadeGroundBlock = -1;
    Cfg.AutoMBSelect2 = 0;
    Cfg.TdLines = 1;
    Cfg.AnalysesBoxWide = -1;
    try {
        PlotSequence();
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::FileNotFound);
    }
    EXPECT_EQ(Modes.SequenceBusy, 0);
    EXPECT_EQ(SequenceState.SequenceDrawn, 0);
    EXPECT_EQ(Cfg.ShadeGroundBlock, -1);
    EXPECT_EQ(Cfg.AutoMBSelect2, 0);
    EXPECT_EQ(Cfg.TdLines, 1);
    EXPECT_EQ(Cfg.TTdThickLines, 2);
    EXPECT_EQ(Cfg.TempGridScaling_s, "AUTO");
    EXPECT_EQ(Cfg.AnalysesBoxWide, -1);
    EXPECT_EQ(Cfg.HeightMode_s, "MSL");
    // The next build draws.
    screen.clearCalls();
    Graph("");
    EXPECT_FALSE(screen.calls().empty());
}

// In the wide layout of a maximised window the stack ends with the hazard column, drawn in the
// hazard pass so that the lightning analysis stores its charge layer for the bolts.
TEST_F(SequencePlotTest, TheWideLayoutEndsWithTheHazardColumnInTheHazardPass) {
    Cfg.AnalysesBox = -1;
    Cfg.AnalysesBoxWide = -1;
    Pgm.VICAPSmode = -1;
    Prepare(2);
    std::vector<int16_t> passes;
    DiagramLayers.PlotHazards = [&] { passes.push_back(ToolReplay.HazardPass); };
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        passes.clear();
        DiagramLayers.WindowMaximised = [=] { return maximised; };
        PlotSequence();
        EXPECT_EQ(passes, maximised ? std::vector<int16_t>{-1} : std::vector<int16_t>{});
        EXPECT_EQ(ToolReplay.HazardPass, 0);
    }
}

}  // namespace
}  // namespace velt
