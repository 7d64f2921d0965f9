// The refit of a loaded sounding before a new analysis: the levels its decoder left come back
// (from the quick-reload copy, or by decoding the sounding's text again), whatever an analysis,
// filter or edit made of them.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/settings/ProgramPreferences.h"
#include "core/RuntimeError.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/CodedInstall.h"
#include "decoders/LoadCsv.h"
#include "decoders/QuickCopy.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "mainwindow/DisplayCommands.h"
#include "sounding/CodedParts.h"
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
        InstallServiceDecoders();
        InstallRawFinders();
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
    VELT_REQUIRE_SAMPLE(uwyo, "wyoming/OUN_2011052212.txt");
    struct Case {
        const char* form;
        std::string path;
    };
    const std::vector<Case> cases = {
        {"FSL", dir.write("nkx.fsl", Join(kFsl))}, {"GSD", gsd}, {"University of Wyoming", uwyo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Open(c.path);
        ASSERT_EQ(Snd.DataForm_s, c.form);
        ASSERT_GE(Snd.PresLvl, 2);
        ASSERT_GE(Snd.WindLvl, 1);
        if (Snd.DataForm_s != "University of Wyoming") {
            ASSERT_GE(Snd.PresLvlX, 1);
        }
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
        // The pressures the reader gave its winds come back for the next analysis to place
        // them by; the header stays as it is.
        ASSERT_EQ(Snd.HT.ubound(), decoded.HT.ubound());
        for (long k = 1; k <= Snd.HT.ubound(); ++k) EXPECT_EQ(Snd.HT(k), decoded.HT(k));
        if (Snd.DataForm_s == "University of Wyoming") {
            EXPECT_EQ(Snd.HT.ubound(), Snd.WindLvl) << "the listing's winds stand on their levels' lines";
        }
        EXPECT_EQ(Snd.VELTINFO, decoded.VELTINFO);
        EXPECT_EQ(Snd.WMO_s, decoded.WMO_s);
    }
}

// The quick-reload copy written from a sounding and read back: levels, winds by pressure, the
// winds' pressures and position as written, the station header as it stands.
TEST_F(RefitTest, AQuickCopyGivesBackTheLevelsAndPositionItWasWrittenFrom) {
    for (const int16_t pressureWinds : {int16_t{2}, int16_t{0}}) {
        SCOPED_TRACE(pressureWinds);
        Snd = {};
        Snd.PresLvl = 2;
        Snd.WindLvl = 1;
        Snd.PresLvlX = pressureWinds;
        for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(2);
        Snd.HGT.redim(1);
        Snd.DIR.redim(1);
        Snd.SPD.redim(1);
        for (auto* a : {&Snd.PWindPRS, &Snd.PWindSPD, &Snd.PWindDIR}) a->redim(pressureWinds);
        Snd.PRS(1) = 1000;
        Snd.TMP(1) = 20.5f;
        Snd.DPT(1) = 999.9f;
        Snd.PRS(2) = 850;
        Snd.TMP(2) = 10.25f;
        Snd.DPT(2) = 5;
        Snd.HGT(1) = 1500.5;
        Snd.DIR(1) = 270;
        Snd.SPD(1) = 12.5f;
        for (long k = 1; k <= pressureWinds; ++k) {
            Snd.PWindPRS(k) = k == 1 ? 1000.0f : 850.0f;
            Snd.PWindSPD(k) = 10.0f * static_cast<float>(k);
            Snd.PWindDIR(k) = 180.0f + static_cast<float>(k);
        }
        Snd.LatDM = 32.85;
        Snd.LatHem = "N";
        Snd.LonDM = 117.12;
        Snd.LonHem = "W";
        // A reader that gives its winds' pressures leaves them in HT.
        Snd.HT.redim(pressureWinds > 0 ? 1 : 0);
        if (pressureWinds > 0) Snd.HT(1) = 850;
        WriteQuickCopy("GSDtemp.dat");
        const CurrentSounding written = Snd;

        Alter();
        Snd.LatDM = 0;
        Snd.LonHem = "E";
        Snd.StationID = "kept";
        Snd.ElevM = 123;
        QuikLoadGSD();
        ASSERT_EQ(Snd.PresLvl, 2);
        ASSERT_EQ(Snd.WindLvl, 1);
        ASSERT_EQ(Snd.PresLvlX, pressureWinds);
        EXPECT_EQ(Snd.PWindPRS.ubound(), pressureWinds);
        for (long k = 1; k <= 2; ++k) {
            EXPECT_EQ(Snd.PRS(k), written.PRS(k));
            EXPECT_EQ(Snd.TMP(k), written.TMP(k));
            EXPECT_EQ(Snd.DPT(k), written.DPT(k));
        }
        EXPECT_EQ(Snd.HGT(1), written.HGT(1));
        EXPECT_EQ(Snd.DIR(1), written.DIR(1));
        EXPECT_EQ(Snd.SPD(1), written.SPD(1));
        for (long k = 1; k <= pressureWinds; ++k) {
            EXPECT_EQ(Snd.PWindPRS(k), written.PWindPRS(k));
            EXPECT_EQ(Snd.PWindSPD(k), written.PWindSPD(k));
            EXPECT_EQ(Snd.PWindDIR(k), written.PWindDIR(k));
        }
        EXPECT_DOUBLE_EQ(Snd.LatDM, 32.85);
        EXPECT_EQ(Snd.LatHem, "N");
        EXPECT_DOUBLE_EQ(Snd.LonDM, 117.12);
        EXPECT_EQ(Snd.LonHem, "W");
        ASSERT_EQ(Snd.HT.ubound(), written.HT.ubound());
        if (pressureWinds > 0) {
            EXPECT_EQ(Snd.HT(1), 850);
        }
        EXPECT_EQ(Snd.StationID, "kept");
        EXPECT_FLOAT_EQ(Snd.ElevM, 123);
    }
}

// A copy in the older layout of five records (no winds' pressures after the position), as a
// decoder of an earlier version left it in the user folder: each quick extract reads it as that
// layout, and the next analysis computes the heights afresh.
TEST_F(RefitTest, AQuickCopyOfTheOlderLayoutIsReadAsThatLayout) {
    const std::string older = "2,1,1\r\n1000,20.5,999.9\r\n850,10.25,5\r\n1500.5,270,12.5\r\n850,10,181\r\n"
                              "32.85,117.12,\"N\",\"W\"\r\n";
    struct Case {
        const char* form;
        const char* file;
    };
    for (const Case& c : {Case{"FSL", "FSLtemp.dat"}, Case{"GSD", "GSDtemp.dat"}, Case{"University of Wyoming", "UWYOtemp.dat"}}) {
        SCOPED_TRACE(c.form);
        dir.write(c.file, older);
        Snd = {};
        Snd.DataForm_s = c.form;
        Snd.HT.redim(3);
        Snd.HT(1) = 850;
        Snd.StationID = "kept";
        ReFitData();
        ASSERT_EQ(Snd.PresLvl, 2);
        ASSERT_EQ(Snd.WindLvl, 1);
        ASSERT_EQ(Snd.PresLvlX, 1);
        EXPECT_FLOAT_EQ(Snd.PRS(2), 850);
        EXPECT_FLOAT_EQ(Snd.TMP(2), 10.25f);
        EXPECT_FLOAT_EQ(Snd.DPT(1), 999.9f);
        EXPECT_DOUBLE_EQ(Snd.HGT(1), 1500.5);
        EXPECT_EQ(Snd.DIR(1), 270);
        EXPECT_FLOAT_EQ(Snd.SPD(1), 12.5f);
        EXPECT_FLOAT_EQ(Snd.PWindPRS(1), 850);
        EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 10);
        EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 181);
        EXPECT_DOUBLE_EQ(Snd.LatDM, 32.85);
        EXPECT_DOUBLE_EQ(Snd.LonDM, 117.12);
        EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
        EXPECT_EQ(Snd.HT.ubound(), 0);
        EXPECT_EQ(Snd.StationID, "kept");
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

// A CSV sounding of a listed file comes back from retrieve.dat as a file of one sounding; the
// index and the data file stay those of the listed file however the decoder ends.
TEST_F(RefitTest, ACsvSoundingIsReadAgainFromItsRetrievedText) {
    const std::vector<std::string> lines = {
        "VELT/CSV,  first",  "LAT,  35.18, N", "LON,  97.44, W", "ELEV,  357, m", "MISSING, -999", "VELT/DATA",
        "1000, 20, 10, 180, 10, 357", "850, 10, 5, 200, 20, 1857",
        "VELT/CSV,  second", "LAT,  35.18, N", "LON,  97.44, W", "ELEV,  357, m", "MISSING, -999", "VELT/DATA",
        "1000, 25, 12, 180, 10, 357", "900, 18, 9, 190, 15, 1200", "850, 12, 6, 200, 20, 1857",
        "VELT/CSV,  third", "LAT,  35.18, N", "LON,  97.44, W", "ELEV,  357, m", "MISSING, -999", "VELT/DATA",
        "1000, 30, 15, 180, 10, 357", "850, 14, 7, 200, 20, 1857"};
    const std::string file = dir.write("three.csv", Join(lines));
    ClearLineBuffer();
    for (const std::string& l : lines) StoreLine(l, 100);
    StoreStartLine(1, 1);
    StoreStartLine(2, 9);
    StoreStartLine(3, 18);
    CsvRead = {};
    Index.NumVelts = 3;
    Index.SoundingNum = 2;
    Paths.DriveFileName = file;
    Paths.DataFileName = Snd.VELTNAME = "three.csv";
    Snd.DataForm_s = "CSV";  // as the load's recognition leaves it
    LoadCSV();
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_FLOAT_EQ(Snd.TMP(1), 25);
    const CurrentSounding decoded = Snd;

    Alter();
    ReFitData();
    ASSERT_EQ(Snd.PresLvl, 3);
    for (long k = 1; k <= 3; ++k) {
        EXPECT_EQ(Snd.PRS(k), decoded.PRS(k));
        EXPECT_EQ(Snd.TMP(k), decoded.TMP(k));
    }
    EXPECT_EQ(Snd.WindLvl, decoded.WindLvl);
    EXPECT_EQ(Index.NumVelts, 3);
    EXPECT_EQ(Paths.DriveFileName, file);

    // An elevated sounding whose base lies beyond a whole number of 16 bits stops the decoder
    // with a run-time error for the caller's trap; the listed file is still the one the index
    // describes.
    dir.write("retrieve.dat", Join({"VELT/CSV,  second", "LAT,  35.18, N", "LON,  97.44, W", "ELEV, ELEVATED",
                                    "MISSING, -999", "VELT/DATA", "1000, 25, 12, -999, -999, 40000",
                                    "850, 12, 6, -999, -999, 41000"}));
    EXPECT_THROW(ReFitData(), vb::RuntimeError);
    EXPECT_EQ(Index.NumVelts, 3);
    EXPECT_EQ(Paths.DriveFileName, file);
}

// A coded message is merged again from its retrieved parts.
TEST_F(RefitTest, ACodedSoundingIsMergedAgainFromItsParts) {
    Coded = {};
    ClearCodedParts();
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    InstallCodedDecoding();
    Open(dir.write("bulletin.txt", "TTAA 55121 72357 99972 24421 17010 00117 24421 17010 85512 16420 20015=\r\n"
                                   "TTBB 55128 72357 00972 24421 11955 22219 22900 18622=\r\n"));
    ASSERT_EQ(Load.FileFormat, "CODED");
    ASSERT_GE(Snd.PresLvl, 3);
    ASSERT_GE(Snd.PresLvlX, 1);
    const CurrentSounding decoded = Snd;
    // The winds of a coded message stand on its pressure levels.
    Snd.PRS(1) += 5;
    Snd.TMP(2) = -40;
    Snd.PresLvl = static_cast<int16_t>(Snd.PresLvl - 1);
    Snd.PWindDIR(1) = 1;
    Snd.PresLvlX = 0;
    ReFitData();
    ASSERT_EQ(Snd.PresLvl, decoded.PresLvl);
    ASSERT_EQ(Snd.PresLvlX, decoded.PresLvlX);
    for (long k = 1; k <= Snd.PresLvl; ++k) {
        EXPECT_EQ(Snd.PRS(k), decoded.PRS(k));
        EXPECT_EQ(Snd.TMP(k), decoded.TMP(k));
        EXPECT_EQ(Snd.DPT(k), decoded.DPT(k));
    }
    for (long k = 1; k <= Snd.PresLvlX; ++k) {
        EXPECT_EQ(Snd.PWindPRS(k), decoded.PWindPRS(k));
        EXPECT_EQ(Snd.PWindDIR(k), decoded.PWindDIR(k));
    }
    Coded = {};
}

// The high-density decoder reads the sounding's own file again, once a reader of its word is
// there; without one the sounding stays as it is.
TEST_F(RefitTest, AVaisalaAedSoundingRunsItsRegisteredReaderOnItsFile) {
    Open(dir.write("nkx.fsl", Join(kFsl)));
    Snd.DataForm_s = "Vaisala AED";
    Load.FileFormat = "RAW";
    Alter();
    const CurrentSounding altered = Snd;
    ReFitData();
    EXPECT_EQ(Snd.PresLvl, altered.PresLvl);
    EXPECT_EQ(Snd.PRS(1), altered.PRS(1));
    EXPECT_EQ(Snd.HT.ubound(), altered.HT.ubound());

    std::vector<std::string> read;
    RegisterReader("Vaisala AED", [&read] { read.push_back(Paths.DriveFileName); });
    Paths.DriveFileName = dir.file("aed.txt");
    ReFitData();
    EXPECT_EQ(read, std::vector<std::string>{dir.file("aed.txt")});
}

}  // namespace
}  // namespace velt::test
