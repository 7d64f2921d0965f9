// The Iowa State University CSV decoder on small archives written from the layout: through the
// recognition cascade and its listing, and directly for the level rules and the faults.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

const std::string kHeading = "station,validUTC,levelcode,pressure_mb,height_m,tmpc,dwpc,drct,speed_kts,bearing,range_sm";

// A level line: key (identifier and time), level code, then the level's fields ("M" missing).
std::string Level(const std::string& key, const std::string& p, const std::string& h, const std::string& t,
                  const std::string& td, const std::string& dir, const std::string& spd) {
    return key + ",4," + p + "," + h + "," + t + "," + td + "," + dir + "," + spd + ",M,M";
}

const std::string kOun12 = "KOUN,2011-05-22 12:00:00";
const std::string kOun00 = "KOUN,2011-05-23 00:00:00";
const std::string kXyz12 = "KXYZ,2011-05-23 12:00:00";

class IowaDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallServiceDecoders();
        std::string list;
        for (int k = 1; k <= 12; ++k) list += "\"heading " + std::to_string(k) + "\",";
        list += "\r\n72357,\"KOUN\",\"NORMAN\",\"OK\",357,35.18,N,97.44,W\r\n99999,\"\",\"\",\"\",0,0,N,0,E\r\n";
        dir.write("VELT.STN", list);
    }
    // The archive `lines` (after its heading) as a file of one sounding, decoded directly.
    void Decode(const std::vector<std::string>& lines) {
        std::vector<std::string> all{kHeading};
        all.insert(all.end(), lines.begin(), lines.end());
        Paths.DriveFileName = dir.write("iowa.csv", Join(all));
        Index.NumVelts = 1;
        LoadIOWA();
    }
    std::string Retrieved() const { return ReadAll(dir.path() + "/retrieve.dat"); }
};

TEST_F(IowaDecoderTest, ThreeSoundingsAreListedByKeyAndLoadedOneAtATime) {
    InstallRawFinders();
    const std::vector<std::string> file = {
        kHeading,
        Level(kOun12, "966.0", "345", "22.2", "21.0", "180", "7"),
        Level(kOun12, "850.0", "1454", "22.0", "6.0", "210", "37"),
        Level(kOun00, "970.0", "345", "30.0", "20.0", "170", "12"),
        Level(kOun00, "900.0", "990", "25.0", "15.0", "190", "20"),
        Level(kOun00, "800.0", "1990", "18.0", "5.0", "220", "30"),
        Level(kXyz12, "1000.0", "100", "10.0", "5.0", "90", "5"),
    };
    const std::string path = dir.write("soundings.csv", Join(file));
    for (long chosen : {2L, 3L}) {
        SCOPED_TRACE(chosen);
        Snd = {};
        Index = {};
        prompts.answerFiles({path});
        selector.soundings.push_back({chosen, false});
        VeltLoad();
        EXPECT_EQ(Snd.DataForm_s, "Iowa State University");
        ASSERT_EQ(selector.offered.back(), (std::vector<std::string>{vb::Left(file[1], 24), vb::Left(file[3], 24),
                                                                     vb::Left(file[6], 24)}));
        if (chosen == 2) {
            ASSERT_EQ(Snd.PresLvl, 3);
            EXPECT_FLOAT_EQ(Snd.PRS(1), 800.0f);
            EXPECT_FLOAT_EQ(Snd.PRS(3), 970.0f);
            EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-23 00:00:00");
            EXPECT_EQ(Snd.VELTINFO, "KOUN - NORMAN - DTG: 2011-05-23 00:00:00");
            EXPECT_EQ(Retrieved(), file[3] + "\r" + file[4] + "\r" + file[5] + "\r\r\n");
        } else {
            // A station missing from the list: its identifier begins the line, and it stands at
            // its lowest line's height.
            ASSERT_EQ(Snd.PresLvl, 1);
            EXPECT_EQ(Snd.ElevUnknown, 0);
            EXPECT_FLOAT_EQ(Snd.ElevM, 100);
            EXPECT_EQ(Snd.VELTINFO, "KXYZ - DTG: 2011-05-23 12:00:00");
        }
    }
}

TEST_F(IowaDecoderTest, LevelsRunUpwardFromTheLastLineWithWindsAboveTheLowestWind) {
    // File order is top-down: 20 temperature lines, the lowest 15 of them with a wind.
    std::vector<std::string> lines;
    for (int k = 0; k < 20; ++k) {
        const int p = 500 + 25 * k;         // 500 .. 975 mb
        const int h = 5600 - 280 * k;       // 5600 .. 280 m
        const bool wind = k >= 5;
        lines.push_back(Level(kOun12, std::to_string(p), std::to_string(h), std::to_string(-20 + 2 * k), std::to_string(-30 + 2 * k),
                              wind ? std::to_string(100 + k) : "M", wind ? "10" : "M"));
    }
    Decode(lines);
    ASSERT_EQ(Snd.PresLvl, 20);
    ASSERT_EQ(Snd.WindLvl, 15);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 975.0f);
    EXPECT_FLOAT_EQ(Snd.PRS(20), 500.0f);
    EXPECT_DOUBLE_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.DIR(1), 119);
    EXPECT_DOUBLE_EQ(Snd.HGT(15), 5600 - 280 * 5 - 280);
    EXPECT_EQ(Snd.DIR(15), 105);
    // HT keeps the wind heights in file order, 1001 entries.
    EXPECT_EQ(Snd.HT.ubound(), 1000);
    EXPECT_DOUBLE_EQ(Snd.HT(1), 5600 - 280 * 5);
    EXPECT_DOUBLE_EQ(Snd.HT(15), 280);
    // The station from the list.
    EXPECT_EQ(Snd.StationID, "KOUN");
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    EXPECT_NEAR(Snd.ElevF, 357 / 0.3048, 1e-3);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_EQ(Snd.PresLvlX, 0);
}

TEST_F(IowaDecoderTest, MissingValuesSpeedZeroAndDewPointsAboveTheTemperature) {
    Decode({
        Level(kOun12, "700.0", "3000", "M", "M", "250", "40"),      // wind only
        Level(kOun12, "800.0", "2000", "5.0", "M", "M", "M"),        // temperature only, dew missing
        Level(kOun12, "850.0", "1500", "4.0", "5.0", "200", "0"),    // dew lowered, calm: 360
        Level(kOun12, "900.0", "1000", "M", "10.0", "185.5", "5"),  // direction rounded to even
    });
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 4.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 4.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.DIR(1), 186);
    EXPECT_EQ(Snd.DIR(2), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 0);
    EXPECT_DOUBLE_EQ(Snd.HGT(2), 500);
    EXPECT_DOUBLE_EQ(Snd.HGT(3), 2000);
}

TEST_F(IowaDecoderTest, UnreadableLevelsAreRunTimeFaultsForTheLoadDriver) {
    const struct {
        const char* what;
        std::string line;
        int error;
    } cases[] = {
        {"a line short of its fields", kOun12 + ",4,900.0,100", vb::err::InvalidCall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf([&] { Decode({c.line}); }), c.error);
    }
    // "M" where a level needs a value is no level, not a fault: the line gives what it has.
    for (const std::string& line : {Level(kOun12, "M", "100", "10.0", "5.0", "M", "M"), Level(kOun12, "900.0", "100", "M", "M", "180", "M"),
                                    Level(kOun12, "900.0", "M", "M", "M", "180", "5")}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ErrorOf([&] { Decode({line}); }), 0);
        EXPECT_EQ(Snd.PresLvl, 0);
        EXPECT_EQ(Snd.WindLvl, 0);
    }
    std::vector<std::string> many;
    for (int k = 0; k < 1001; ++k) many.push_back(Level(kOun12, "500.0", "100", "1.0", "0.0", "M", "M"));
    EXPECT_EQ(ErrorOf([&] { Decode(many); }), vb::err::SubscriptOutOfRange);

    // Opened by the user: the load driver's trap reports the fault and no sounding is kept.
    InstallRawFinders();
    prompts.answerFiles({dir.write("bad.csv", Join({kHeading, Level(kOun12, "900.0", "1x0", "10.0", "5.0", "M", "M")}))});
    prompts.answer(1);
    VeltLoad();
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find("LoadIOWA error = 13"), std::string::npos) << prompts.messages()[0];
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Paths.DataFileName, "");
}

}  // namespace
}  // namespace velt::test
