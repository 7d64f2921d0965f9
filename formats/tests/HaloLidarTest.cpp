// The HALO lidar reader on small files written in the instrument's layout: the wind profile of
// the north and east rays, the stare rays listed and read, the conical and range-height scans,
// the format errors and the kind of each file.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/DecoderFrame.h"
#include "formats/HaloLidar.h"
#include "formats/tests/HaloFixtures.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

using test::HaloFileLayout;
using test::HaloRay;
using test::UniformRay;

// -10 kt along the beam: the wind blows towards the instrument at 10 kt.
constexpr double kTowards10Knots = -5.14444;

class HaloReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Snd = {};
        Lidar = {};
        Index = {};
        Load = {};
        Words = {};
        Modes = {};
    }
    void TearDown() override {
        Snd = {};
        Lidar = {};
        Index = {};
        Load = {};
        Words = {};
        Modes = {};
        Paths = {};
    }
    // Writes the file and makes it the current data file of kind `form`.
    void Use(const HaloFileLayout& layout, const std::string& form) {
        Paths.DriveFileName = dir.write(layout.name, test::HaloText(layout));
        Paths.DataFileName = layout.name;
        Snd.DataForm_s = form;
    }
    static HaloFileLayout WindFile(double northAz = 0, double eastAz = 90) {
        HaloFileLayout layout;
        layout.body = {UniformRay(0, 90, 4, 0.5), UniformRay(northAz, 0, 4, kTowards10Knots),
                     UniformRay(eastAz, 0, 4, kTowards10Knots)};
        return layout;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") out.push_back(q.title + ": " + q.text);
        return out;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(HaloReaderTest, WindFromTheNorthAndEastRays) {
    // A north ray at 360 is read as one at 0.
    for (double northAz : {0.0, 360.0}) {
        SCOPED_TRACE(northAz);
        SetUp();
        Use(WindFile(northAz), "HALO/Wind");
        ASSERT_TRUE(LoadHALO());
        EXPECT_TRUE(Boxes().empty());
        ASSERT_EQ(Snd.WindLvl, 4);
        for (long i = 1; i <= 4; ++i) {
            EXPECT_EQ(Snd.HGT(i), 100.0 * static_cast<double>(i - 1));
            // +10 kt from the east and +10 kt from the north: from 45 degrees at 14.14 kt.
            EXPECT_EQ(Snd.DIR(i), 45);
            EXPECT_NEAR(Snd.SPD(i), 14.142f, 0.001f);
            EXPECT_NEAR(Snd.VVEL(i), 0.5 / 0.514444, 1e-4);
        }
        EXPECT_EQ(Snd.VELTINFO, std::string("AZ:") + vb::CStr(static_cast<int16_t>(northAz)) + "\xB0 EL:0\xB0");
        EXPECT_EQ(Snd.WindWFlag, -1);
        EXPECT_EQ(Snd.SNRFlag, -1);
        EXPECT_EQ(Snd.BackscatterFlag, -1);
        // The unfiltered copies the quality filter rebuilds the winds from.
        EXPECT_EQ(Snd.LidarLvl, 4);
        EXPECT_EQ(Snd.SNRData, -1);
        EXPECT_EQ(Snd.SNRWord, "SNR");
        EXPECT_EQ(Snd.LidarDIR(3), 45);
        EXPECT_NEAR(Snd.LidarSNR(3), 1.2f, 1e-6f);
    }
}

TEST_F(HaloReaderTest, AnEastRayOffNinetyIsAFormatError) {
    Index.NumVelts = 1;
    Use(WindFile(0, 91), "HALO/Wind");
    EXPECT_FALSE(LoadHALO());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("HALO Data Format Error: "), std::string::npos);
    EXPECT_NE(Boxes()[0].find("\r\n\r\nError type = UV"), std::string::npos);
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
}

TEST_F(HaloReaderTest, AWindFileWithoutItsBodyLeavesTheFormatErrorAlone) {
    // The previous sounding's levels stay as they were; the copies take no more than they hold.
    Snd.WindLvl = 50;
    for (auto* a : {&Snd.SPD, &Snd.VVEL}) a->redim(50);
    Snd.HGT.redim(50);
    Snd.DIR.redim(50);
    Snd.SNR.redim(3);
    std::string text = test::HaloText(WindFile());
    Paths.DriveFileName = dir.write("Wind_46_20181031_001500.hpl", text.substr(0, text.find("****")));
    Paths.DataFileName = "Wind_46_20181031_001500.hpl";
    Snd.DataForm_s = "HALO/Wind";
    bool read = true;
    EXPECT_NO_THROW(read = LoadHALO());
    EXPECT_FALSE(read);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Error type = general"), std::string::npos);
    EXPECT_EQ(Snd.LidarLvl, 3);
}

TEST_F(HaloReaderTest, AnInvalidFirstRayGateKeepsItsHeight) {
    HaloFileLayout layout = WindFile();
    layout.body[0].gates[1].invalid = true;
    Use(layout, "HALO/Wind");
    ASSERT_TRUE(LoadHALO());
    // The level's wind comes from the north and east rays: it stays at 100 m, not at the ground.
    EXPECT_EQ(Snd.HGT(2), 100.0);
    EXPECT_EQ(Snd.VVEL(2), 0.0f);
    EXPECT_EQ(Snd.SNR(2), 0.0f);
    EXPECT_EQ(Snd.BACKSCAT(2), 0.0f);
    EXPECT_EQ(Snd.DIR(2), 45);
}

// A gate of the north or the east ray that could not be measured: that level has no wind, and
// every other keeps its own.
TEST_F(HaloReaderTest, AnInvalidNorthOrEastRayGateLeavesItsLevelWithoutWind) {
    for (std::size_t ray : {1u, 2u}) {
        SCOPED_TRACE(ray);
        SetUp();
        HaloFileLayout layout = WindFile();
        layout.body[ray].gates[2].invalid = true;
        Use(layout, "HALO/Wind");
        ASSERT_TRUE(LoadHALO());
        EXPECT_TRUE(Boxes().empty());
        ASSERT_EQ(Snd.WindLvl, 4);
        for (long i = 1; i <= 4; ++i) {
            EXPECT_EQ(Snd.HGT(i), 100.0 * static_cast<double>(i - 1));
            EXPECT_EQ(Snd.DIR(i), i == 3 ? 0 : 45) << i;
            EXPECT_NEAR(Snd.SPD(i), i == 3 ? 0.0f : 14.142f, 0.001f) << i;
        }
    }
}

TEST_F(HaloReaderTest, GateValues) {
    struct Case {
        const char* line;
        float knots, intensity, back;
    };
    for (const Case& c : {Case{"  3 5.14444 1.500000 1.2E-06", 10.0f, 1.5f, -5.9208f},
                          Case{"  3 -5.14444 0.9 -1.2E-06", -10.0f, 0.9f, 5.9208f},
                          Case{"3 0.0 1.0 1.0", 0.0f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.line);
        const HaloGate g = ParseHALOGate(c.line);
        EXPECT_NEAR(g.doppler, c.knots, 1e-4f);
        EXPECT_NEAR(g.intensity, c.intensity, 1e-6f);
        EXPECT_NEAR(g.back, c.back, 1e-4f);
    }
    // A backscatter of 0 has no logarithm; a field that is no number is a type mismatch.
    EXPECT_EQ(test::ErrorOf([] { ParseHALOGate("1 1.0 1.0 0.0"); }), 5);
    EXPECT_EQ(test::ErrorOf([] { ParseHALOGate("1 1.0 x 1.0"); }), 13);
    EXPECT_NEAR(ParseHALORadial("1 -5.14444 1.0 1E-5", static_cast<float>(M_PI / 3)), 5.0f, 1e-4f);
}

TEST_F(HaloReaderTest, StareRaysAreListedAndReadOneAtATime) {
    HaloFileLayout layout;
    layout.name = "Stare_116_20181031_00.hpl";
    layout.gateLength = 30;
    HaloRay first = UniformRay(0, 90, 4, 0, 0.5);
    for (int g = 0; g < 4; ++g) first.gates[g].doppler = 0.1 * (g + 1);
    first.gates[1].invalid = true;
    layout.body = {first, UniformRay(0, 90, 4, 0.3, 0.75), UniformRay(0, 90, 4, 0.3, 1.0)};
    Use(layout, "HALO/Stare");
    ListHaloStare(frame::FileLines(Paths.DriveFileName));
    ASSERT_EQ(Index.NumVelts, 3);
    EXPECT_EQ(Index.SoundingList(1), "Ray 1   DTG: 2018-10-31 00:30:00");
    EXPECT_EQ(Index.SoundingList(3), "Ray 3   DTG: 2018-10-31 01:00:00");
    Index.SoundingNum = 1;
    ASSERT_TRUE(LoadHALO());
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2018-10-31 00:30:00");
    // The NaN gate is dropped: the third gate moves down to level 2, at its own range of 60 m.
    EXPECT_NEAR(Snd.VVEL(1), 0.1 / 0.514444, 1e-4);
    EXPECT_NEAR(Snd.VVEL(2), 0.3 / 0.514444, 1e-4);
    EXPECT_NEAR(Snd.VVEL(3), 0.4 / 0.514444, 1e-4);
    EXPECT_EQ(Snd.HGT(2), 60.0);
    EXPECT_EQ(Snd.VVEL(4), 0.0f);
    EXPECT_EQ(Snd.WindLvl, 4);
    Index.SoundingNum = 2;
    ASSERT_TRUE(LoadHALO());
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2018-10-31 00:45:00");
}

// 24 rays, 15 degrees apart from north, the velocities chosen per ray.
HaloFileLayout VadFile(const std::vector<std::pair<double, std::vector<double>>>& rays) {
    HaloFileLayout layout;
    layout.name = "VAD_46_20181031_001500.hpl";
    layout.rays = static_cast<int>(rays.size());
    for (const auto& [az, doppler] : rays) {
        HaloRay r = UniformRay(az, 75, static_cast<int>(doppler.size()), 0);
        for (std::size_t g = 0; g < doppler.size(); ++g) r.gates[g].doppler = doppler[g];
        layout.body.push_back(r);
    }
    return layout;
}

TEST_F(HaloReaderTest, VadWindsFromTheRaysNearestNorthAndEast) {
    // Elevation 0 keeps the components equal to the beam velocities.
    HaloFileLayout layout = VadFile({{0, {0, 0}}, {60, {-2 * 2.57222, -2 * 2.57222}}, {120, {-2.57222, -4 * 2.57222}},
                                 {150, {-8 * 2.57222, -8 * 2.57222}}});
    for (HaloRay& r : layout.body) r.elevation = 0;
    Use(layout, "HALO/VAD");
    ASSERT_TRUE(LoadHALO());
    ASSERT_EQ(Lidar.NumRays, 4);
    ASSERT_EQ(Lidar.NumGates, 2);
    EXPECT_EQ(Lidar.RayAZ(0), 60.0f);
    // Gate 1: the ray at 120 sees less than the one before it (5 kt against 10): that one counts.
    EXPECT_EQ(Snd.DIR(1), 90);
    EXPECT_NEAR(Snd.SPD(1), 10.0f, 1e-3f);
    // Gate 2: its own 20 kt; the later ray at 150 is not used.
    EXPECT_EQ(Snd.DIR(2), 90);
    EXPECT_NEAR(Snd.SPD(2), 20.0f, 1e-3f);
    EXPECT_EQ(Snd.HGT(0), 200.0);
    EXPECT_EQ(Snd.HGT(2), 200.0);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2018-10-31 00:15:00");
    EXPECT_EQ(Lidar.ProfileDIR(2), 90);
    EXPECT_EQ(Lidar.snrHGT(2), 200.0);
}

TEST_F(HaloReaderTest, AnInvalidFirstRayGateOfAScanKeepsItsRange) {
    for (const char* form : {"HALO/VAD", "HALO/RHI"}) {
        SCOPED_TRACE(form);
        SetUp();
        HaloFileLayout layout = VadFile({{0, {1, 1, 1}}, {form == std::string("HALO/VAD") ? 15.0 : 0.0, {1, 1, 1}}});
        layout.body[0].gates[1].invalid = true;
        Use(layout, form);
        ASSERT_TRUE(LoadHALO());
        EXPECT_EQ(Snd.HGT(1), 100.0);
        EXPECT_EQ(Snd.HGT(2), 200.0);
        EXPECT_EQ(Lidar.VVEL(1, 2), 0.0f);
        EXPECT_NE(Lidar.VVEL(2, 2), 0.0f);
    }
}

TEST_F(HaloReaderTest, OnlyTheFirstRayFromNinetyToOneHundredFiftyGivesTheEastComponent) {
    // The ray at 100 has no valid gate; the one at 120 after it is not used.
    HaloFileLayout layout = VadFile({{0, {kTowards10Knots, kTowards10Knots}}, {100, {0, 0}}, {120, {-20, -20}}});
    for (HaloRay& r : layout.body) r.elevation = 0;
    for (auto& g : layout.body[1].gates) g.invalid = true;
    Use(layout, "HALO/VAD");
    ASSERT_TRUE(LoadHALO());
    EXPECT_EQ(Snd.DIR(1), 360);
    EXPECT_NEAR(Snd.SPD(1), 10.0f, 1e-3f);
}

TEST_F(HaloReaderTest, VadWithoutAnEastRayPointsNorthOrSouth) {
    HaloFileLayout layout = VadFile({{0, {kTowards10Knots, -kTowards10Knots}}, {180, {0, 0}}, {270, {0, 0}}});
    Use(layout, "HALO/VAD");
    ASSERT_TRUE(LoadHALO());
    EXPECT_EQ(Snd.DIR(1), 360);
    EXPECT_EQ(Snd.DIR(2), 180);
    EXPECT_EQ(Lidar.RayAZ(0), 180.0f);
}

TEST_F(HaloReaderTest, PitchAndRollNeedTheHeadersRollItem) {
    for (bool rollItem : {false, true}) {
        SCOPED_TRACE(rollItem);
        SetUp();
        prompts.clear();
        HaloFileLayout layout = VadFile({{0, {1, 1}}, {15, {1, 1}}});
        layout.rollItem = rollItem;
        for (HaloRay& r : layout.body) r.pitchAndRoll = true;
        Use(layout, "HALO/VAD");
        Index.NumVelts = 1;
        EXPECT_EQ(LoadHALO(), rollItem);
        EXPECT_EQ(Index.NumVelts, rollItem ? 1 : 0);
        if (!rollItem) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0], "HALO Data Format Error: 0.250000 0.00 75.00 0.10 -0.20\r\n\r\nError type = general");
        } else {
            EXPECT_EQ(Lidar.RayEL(2), 75.0f);
        }
    }
}

TEST_F(HaloReaderTest, AScanHeaderWithoutRaysIsReported) {
    HaloFileLayout layout = VadFile({{0, {1, 1}}, {15, {1, 1}}});
    layout.rays.reset();
    Use(layout, "HALO/VAD");
    LoadHALO();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0], "VAD header problem: Number of RAYS could not be determined.");
    EXPECT_EQ(Lidar.NumRays, 0);
}

TEST_F(HaloReaderTest, AHeaderClaimingMoreThanTheFileHoldsIsAFormatError) {
    HaloFileLayout layout = VadFile({{0, {1, 1}}, {15, {1, 1}}});
    std::string text = test::HaloText(layout);
    text.replace(text.find("Number of gates:\t2"), 19, "Number of gates:\t2000");
    text.replace(text.find("No. of rays in file:\t2"), 23, "No. of rays in file:\t2000");
    Paths.DriveFileName = dir.write(layout.name, text);
    Paths.DataFileName = layout.name;
    Snd.DataForm_s = "HALO/VAD";
    Index.NumVelts = 1;
    EXPECT_FALSE(LoadHALO());
    EXPECT_EQ(Index.NumVelts, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Error type = general"), std::string::npos);
    // No scan arrays of the claimed size were made for a file of two short rays.
    EXPECT_FALSE(Lidar.VVEL.allocated() && Lidar.VVEL.ubound(1) >= 2000);
}

TEST_F(HaloReaderTest, RhiKeepsTheLastVerticalRayInSlotZero) {
    HaloFileLayout layout;
    layout.name = "RHI_46_20181031_001500.hpl";
    layout.rays = 4;
    layout.body = {UniformRay(270, 10, 2, 1.0), UniformRay(270, 90, 2, 2.0), UniformRay(270, 50, 2, 3.0),
                 UniformRay(270, 90, 2, 4.0)};
    Snd.WindLvl = 7;
    Snd.DIR.redim(7);
    Use(layout, "HALO/RHI");
    ASSERT_TRUE(LoadHALO());
    EXPECT_NEAR(Lidar.VVEL(0, 2), 4.0 / 0.514444, 1e-4);
    EXPECT_EQ(Lidar.RayEL(0), 10.0f);
    EXPECT_EQ(Lidar.RayAZ(0), 80.0f);
    EXPECT_EQ(Snd.HGT(0), 200.0);
    // No wind of the previous sounding stays beside the new ranges.
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.DIR.ubound(), 0);
}

TEST_F(HaloReaderTest, EachKindIsRecognised) {
    HaloFileLayout stare;
    stare.body = {UniformRay(0, 90, 3, 0), UniformRay(0, 90, 3, 0), UniformRay(0, 90, 3, 0), UniformRay(0, 90, 3, 0)};
    HaloFileLayout rhi = VadFile({{45, {1}}, {45.2, {1}}, {44.9, {1}}});
    struct Case {
        HaloFileLayout layout;
        const char* kind;
    };
    for (const Case& c : {Case{WindFile(), "HALO/Wind"}, Case{stare, "HALO/Stare"},
                          Case{VadFile({{0, {1, 1}}, {15, {1, 1}}}), "HALO/VAD"}, Case{rhi, "HALO/RHI"}}) {
        SCOPED_TRACE(c.kind);
        const std::string path = dir.write("kind.hpl", test::HaloText(c.layout));
        EXPECT_EQ(HaloKindOf(frame::FileLines(path)), c.kind);
    }
    // Without "****" or without the gates item it is no HALO file.
    std::string text = test::HaloText(WindFile());
    EXPECT_EQ(HaloKindOf(frame::FileLines(dir.write("a.txt", text.substr(0, text.find("****"))))), "");
    EXPECT_EQ(HaloKindOf(frame::FileLines(dir.write("b.txt", "a\r\nb\r\nNumber of levels: 3\r\n****\r\n"))), "");
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// The load road: a HALO file given to the open dialog is recognised after the raw-data tests
// and read by its kind.
TEST_F(HaloReaderTest, TheLoadReadsWindAndScanFilesByTheirKind) {
    struct Case {
        HaloFileLayout layout;
        const char* kind;
        int16_t windLevels;
    };
    HaloFileLayout vad = VadFile({{0, {1, 1, 1}}, {90, {1, 1, 1}}});
    for (const Case& c : {Case{WindFile(), "HALO/Wind", 4}, Case{vad, "HALO/VAD", 0}}) {
        SCOPED_TRACE(c.kind);
        SetUp();
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveD = dir.path() + "/";
        prompts.clear();
        prompts.answerFiles({dir.write(c.layout.name, test::HaloText(c.layout))});
        LoadData();
        EXPECT_EQ(Snd.DataForm_s, c.kind);
        EXPECT_EQ(Snd.VELTNAME, c.layout.name);
        EXPECT_EQ(Paths.DataFileName, c.layout.name);
        EXPECT_EQ(Snd.WindLvl, c.windLevels);
        EXPECT_EQ(Index.NumVelts, 1);
        EXPECT_TRUE(Boxes().empty()) << Boxes().front();
    }
    EXPECT_EQ(Lidar.NumRays, 2);
    EXPECT_EQ(Lidar.ProfileDIR.ubound(), 3);
}

TEST_F(HaloReaderTest, TheLoadListsAStareFileOneRayASounding) {
    Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/";
    Paths.DriveD = dir.path() + "/";
    HaloFileLayout layout;
    layout.name = "Stare_116_20181031_00.hpl";
    // Four rays: three would make it a wind file.
    layout.body = {UniformRay(0, 90, 3, 0.2, 0.5), UniformRay(0, 90, 3, 0.4, 0.75), UniformRay(0, 90, 3, 0.6, 1.0),
                 UniformRay(0, 90, 3, 0.8, 1.25)};
    prompts.answerFiles({dir.write(layout.name, test::HaloText(layout))});
    prompts.answerText("2");  // the selector's choice of a ray
    LoadData();
    EXPECT_EQ(Snd.DataForm_s, "HALO/Stare");
    ASSERT_EQ(Index.NumVelts, 4);
    EXPECT_EQ(Index.SoundingList(2), "Ray 2   DTG: 2018-10-31 00:45:00");
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2018-10-31 00:45:00");
    EXPECT_NEAR(Snd.VVEL(1), 0.4 / 0.514444, 1e-4);
    EXPECT_EQ(Snd.WindLvl, 3);
}

}  // namespace
}  // namespace velt
