// The BUFKIT decoder: the real RAP file of the shared test data opened as File > Open opens it
// and stepped to another of its soundings, and small files written from the format's layout for
// the rules the real file does not show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ModelDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DataConsistency.h"
#include "sounding/FormatRecognition.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"

namespace velt::test {
namespace {

class BufkitDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallModelDecoders();
    }
    // File > Open on `path`, the selector answering sounding n.
    void Open(const std::string& path, long n) {
        prompts.answerFiles({path});
        selector.soundings.push_back({n, false});
        VeltLoad();
    }
    // The decoder run directly on `text` for the block whose listing line is `info`.
    void Decode(const std::string& text, const std::string& info, int16_t noCloudFrac, const std::string& form = "BUFKIT") {
        Paths.DriveFileName = dir.write("model.buf", text);
        Snd.DataForm_s = form;
        Snd.VELTINFO = info;
        LoadBUFKIT(noCloudFrac);
    }
    static std::string Retrieve() { return ReadAll(Paths.DriveUser + "retrieve.dat"); }
};

// A block of the cloud-fraction layout: its station line, position and records, each record a
// first line and a second line.
struct Block {
    std::string time = "181219/0400";
    std::string position = "SLAT = 35.23 SLON = -97.47 SELV = 350";
    std::vector<std::pair<std::string, std::string>> records;
    std::string header = "CFRL HGHT";
};

std::string StationLine(const Block& b) { return "STID = OUN STNM = 723570 TIME = " + b.time; }

std::string File(const std::vector<Block>& blocks, const std::vector<std::string>& members = {""}) {
    std::vector<std::string> lines;
    for (const std::string& m : members) {
        if (!m.empty()) lines.push_back(m);
        lines.push_back("SNPARM = PRES;TMPC;TMWC;DWPC;THTE;DRCT;SKNT;OMEG;CFRL;HGHT");
        lines.push_back("STNPRM = SHOW;LIFT");
        lines.push_back("");
        for (const Block& b : blocks) {
            lines.insert(lines.end(), {StationLine(b), b.position, "STIM = 0", "", "SHOW = 1.0 LIFT = 2.0", "",
                                       "PRES TMPC TMWC DWPC THTE DRCT SKNT OMEG", b.header});
            for (const auto& [first, second] : b.records) lines.insert(lines.end(), {first, second});
            lines.push_back("");
        }
    }
    return Join(lines);
}

std::string Info(const Block& b, const std::string& member = "") {
    return BUFKITinfo(member, StationLine(b), b.position, "STIM = 0").line;
}

TEST_F(BufkitDecoderTest, TheRealRapFileOpenedAndSteppedToItsLastSounding) {
    VELT_REQUIRE_SAMPLE(path, "bufkit/rap_oun.buf");
    Open(path, 1);
    ASSERT_EQ(Index.NumVelts, 22);
    EXPECT_EQ(Snd.DataForm_s, "BUFKIT");
    EXPECT_EQ(Load.BufkitNoCloudFrac, 0);
    EXPECT_EQ(Snd.VELTINFO, "723570 - OUN  -  00       DTG: 2018-12-19 04:00:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2018-12-19 04:00:00");
    EXPECT_EQ(Snd.StationID, "OUN ");
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.ElevM, 350);
    EXPECT_FLOAT_EQ(Snd.LatDM, 35.23f);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_FLOAT_EQ(Snd.LonDM, 97.47f);
    EXPECT_EQ(Snd.LonHem, "W");
    ASSERT_EQ(Snd.PresLvl, 50);
    ASSERT_EQ(Snd.WindLvl, 50);
    EXPECT_EQ(Snd.CloudFracFlag, -1);
    EXPECT_EQ(Snd.OmegaFlag, -1);
    EXPECT_EQ(Snd.PresLvlX, 50);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    struct Level {
        long n;
        float prs, tmp, dpt;
        int dir;
        float spd;
        double hgt;
    };
    for (const Level& l : {Level{1, 971.60f, 7.1f, 4.8f, 147, 6.5f, 0}, Level{44, 46.90f, 0, 0, 360, 11.1f, 20570},
                           Level{50, 12.30f, -52.8f, -111.6f, 63, 28.4f, 28978}}) {
        SCOPED_TRACE(l.n);
        EXPECT_FLOAT_EQ(Snd.PRS(l.n), l.prs);
        if (l.n != 44) {
            EXPECT_FLOAT_EQ(Snd.TMP(l.n), l.tmp);
            EXPECT_FLOAT_EQ(Snd.DPT(l.n), l.dpt);
        }
        EXPECT_EQ(Snd.DIR(l.n), l.dir);
        EXPECT_FLOAT_EQ(Snd.SPD(l.n), l.spd);
        EXPECT_EQ(Snd.HGT(l.n), l.hgt);
    }
    EXPECT_FLOAT_EQ(Snd.OMEGA(1), -0.1f);
    EXPECT_FLOAT_EQ(Snd.CLOUDFRAC(1), 5.0f);
    const std::string first = Retrieve();
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first.substr(first.size() - 2), "\r\n");
    EXPECT_NE(first.find("\rSTID = OUN STNM = 723570 TIME = 181219/0400\r"), std::string::npos);

    // The last sounding, as the driver reads another sounding of the same file.
    Index.SoundingNum = 22;
    Snd.VELTINFO = Index.SoundingList(22);
    ASSERT_TRUE(ReadChosenSounding());
    EXPECT_EQ(Snd.VELTINFO, "723570 - OUN  -  21       DTG: 2018-12-20 01:00:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2018-12-20 01:00:00");
    ASSERT_EQ(Snd.PresLvl, 50);
    ASSERT_EQ(Snd.WindLvl, 50);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 967.60f);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 11.6f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 6.7f);
    EXPECT_EQ(Snd.DIR(1), 330);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 6.5f);
    EXPECT_FLOAT_EQ(Snd.OMEGA(1), 0.1f);
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_FLOAT_EQ(Snd.PRS(50), 12.30f);
    EXPECT_FLOAT_EQ(Snd.TMP(50), -55.8f);
    EXPECT_FLOAT_EQ(Snd.DPT(50), -111.6f);
    EXPECT_EQ(Snd.DIR(50), 56);
    EXPECT_FLOAT_EQ(Snd.SPD(50), 16.5f);
    EXPECT_EQ(Snd.HGT(50), 28913);
    // The surface section after the last block ends its records.
    EXPECT_EQ(Load.c_s.substr(0, 15), "STN YYMMDD/HHMM");
    EXPECT_EQ(Load.TextArray.ubound(), 3);
    EXPECT_EQ(Load.TextArray(1), "STID = OUN STNM = 723570 TIME = 181220/0100");
}

TEST_F(BufkitDecoderTest, TheCloudFractionLayoutAskedOfAFileWithoutItDecodesNothing) {
    VELT_REQUIRE_SAMPLE(path, "bufkit/rap_oun.buf");
    std::string text = ReadAll(path);
    // The column header of every block without its cloud-fraction column.
    for (std::size_t p = text.find("CFRL HGHT"); p != std::string::npos; p = text.find("CFRL HGHT", p))
        text.replace(p, 9, "HGHT");
    // A previous sounding's counts must not stand over the fresh arrays.
    Snd.PresLvl = 40;
    Snd.WindLvl = 30;
    Decode(text, "723570 - OUN  -  00       DTG: 2018-12-19 04:00:00", 0);
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_FALSE(std::filesystem::exists(Paths.DriveUser + "retrieve.dat"));
}

TEST_F(BufkitDecoderTest, TheRecordRulesOfTheLayoutWithCloudFraction) {
    Block b;
    b.records = {
        {"1000.00 20.04 15.00 15.55 300.00 0.40 10.04 -0.25", "2.50 93.40"},     // direction rounds to 0
        {"950.00 -9999.00 0.00 -9999.00 0.00 200.00 20.00 0.10", "0.00 500.00"},  // no temperature
        // No wind, and a short line between the two lines of the record.
        {"900.00 15.00 10.00 -9999.00 300.00 -9999.00 -9999.00 0.00", "0\r\n1.00 993.60"},
        {"850.00 10.00 9.00 12.00 300.00 250.00 30.00 0.00", "0.00  1500.00"},  // dew point above temperature
    };
    Decode(File({b}), Info(b), 0);
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.CloudFracFlag, -1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1000.0f);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 15.6f);
    EXPECT_FLOAT_EQ(Snd.OMEGA(1), -0.3f);
    EXPECT_FLOAT_EQ(Snd.CLOUDFRAC(1), 2.5f);
    EXPECT_EQ(Snd.DIR(1), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 10.0f);
    EXPECT_EQ(Snd.HGT(1), 0);
    // The level without temperature keeps its wind, 500 m less the base 93.
    EXPECT_EQ(Snd.DIR(2), 200);
    EXPECT_EQ(Snd.HGT(2), 407);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 900.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
    EXPECT_FLOAT_EQ(Snd.CLOUDFRAC(2), 1.0f);
    // Two blanks make an empty field, no value: the last record has no height of its own and
    // stands above the record below by the standard thickness between their pressures (993.6 m
    // and 468.8 m from 900 to 850 hPa, less the base 93); its cloud fraction stands.
    EXPECT_FLOAT_EQ(Snd.DPT(3), 10.0f);
    EXPECT_EQ(Snd.DIR(3), 250);
    EXPECT_EQ(Snd.HGT(3), 1369);
    const std::string r = Retrieve();
    // Every line ends in a carriage return: the last record, the empty line that ended the
    // records, the closing blank line; the file in CR LF.
    const std::string end = "0.00  1500.00\r\r \r\r\n";
    ASSERT_GE(r.size(), end.size());
    EXPECT_EQ(r.substr(r.size() - end.size()), end);
}

TEST_F(BufkitDecoderTest, TheLayoutWithoutCloudFractionAndTheBlockChosen) {
    Block a, b;
    a.header = b.header = "PRES TMPC HGHT";
    a.records = {{"1000.00 20.00 0 15.00 0 90.00 10.00 0.00", "100.50"}, {"900.00 10.00 0 5.00 0 95.00 12.00 0.00", "1000.00"}};
    b.time = "181219/0500";
    b.position = "SLAT = -12.50 SLON = 130.25 SELV = 30.5";
    b.records = {{"990.00 25.00 0 20.00 0 180.00 5.00 0.00", "30.50"}};
    Decode(File({a, b}), Info(a), -1);
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.CloudFracFlag, 0);
    // The base rounds halves to even: 100.5 gives 100.
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.HGT(2), 900);
    EXPECT_EQ(Snd.ElevM, 350);

    Decode(File({a, b}), Info(b), -1);
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 990.0f);
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_EQ(Snd.LonHem, "E");
    EXPECT_FLOAT_EQ(Snd.LatDM, 12.5f);
    EXPECT_EQ(Snd.ElevM, 30);  // 30.5 to the even whole metre
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2018-12-19 05:00:00");

    // No block matches: no level, the last block's position, the normal end.
    Snd.PresLvl = 5;
    Decode(File({a, b}), "no such sounding", -1);
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_TRUE(std::filesystem::exists(Paths.DriveUser + "retrieve.dat"));
}

TEST_F(BufkitDecoderTest, ATopLevelWithoutItsHeightLineIsPlacedAboveTheLevelBelow) {
    // A global model's profiles (no cloud-fraction column, station at 972 m) whose top level at
    // 0.30 hPa has an empty height line, then the surface section as the real files end.
    Block a, b;
    a.header = b.header = "HGHT";
    a.position = b.position = "SLAT = 35.23 SLON = -97.47 SELV = 972";
    const std::vector<std::pair<std::string, std::string>> records = {
        {"905.90 16.16 14.10 12.74 322.24 162.00 10.69 -1.00", "972.00"},
        {"850.00 12.00 9.00 8.00 320.00 200.00 20.00 -0.50", "1500.00"},
        {"1.00 -5.00 -10.00 -60.00 900.00 255.00 70.00 0.00", "47000.00"},
        {"0.30 -20.00 -25.00 -70.00 950.00 259.00 80.50 0.00", ""},
    };
    a.records = b.records = records;
    b.time = "181219/0700";
    const std::string text = File({a, b}) + Join({"STN YYMMDD/HHMM PMSL PRES", "723570 181219/0400 1020.00 905.90", ""});
    // Standard-atmosphere thickness from 1 hPa to 0.30 hPa: 14600 m x log10(1 / 0.3).
    const double top = 47000 - 972 + GPM(0.30f, 0) - GPM(1.00f, 0);
    for (const Block& block : {a, b}) {
        SCOPED_TRACE(block.time);
        Decode(text, Info(block), -1);
        ASSERT_EQ(Snd.PresLvl, 4);
        ASSERT_EQ(Snd.WindLvl, 4);
        EXPECT_EQ(Snd.HGT(3), 46028);
        EXPECT_FLOAT_EQ(Snd.PRS(4), 0.30f);
        EXPECT_EQ(Snd.DIR(4), 259);
        EXPECT_FLOAT_EQ(Snd.SPD(4), 80.5f);
        EXPECT_EQ(Snd.HGT(4), vb::RoundEven(top));
        EXPECT_GT(Snd.HGT(4), Snd.HGT(3));
    }

    // A first record without its height has no level below to stand on: it is left out.
    Block c = a;
    c.records = {{"905.90 16.16 14.10 12.74 322.24 162.00 10.69 -1.00", ""}, records[1], records[2]};
    Decode(File({c}) + Join({"STN YYMMDD/HHMM PMSL PRES", ""}), Info(c), -1);
    ASSERT_EQ(Snd.PresLvl, 2);
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 850.0f);
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.HGT(2), 45500);
}

TEST_F(BufkitDecoderTest, AProfileWhoseTopLevelLacksItsHeightOpensAndPassesTheDataCheck) {
    Block a, b;
    a.header = b.header = "HGHT";
    a.position = b.position = "SLAT = 35.23 SLON = -97.47 SELV = 972";
    a.records = b.records = {{"905.90 16.16 14.10 12.74 322.24 162.00 10.69 -1.00", "972.00"},
                             {"850.00 12.00 9.00 8.00 320.00 200.00 20.00 -0.50", "1500.00"},
                             {"0.30 -20.00 -25.00 -70.00 950.00 259.00 80.50 0.00", ""}};
    b.time = "181219/0700";
    std::string text = File({a, b}) + Join({"STN YYMMDD/HHMM PMSL PRES", ""});
    // The file as the recogniser sees it: its parameter line without the cloud fraction.
    text = vb::Replace(text, "OMEG;CFRL;HGHT", "OMEG;HGHT");
    const std::string path = dir.write("gfs.buf", text);
    for (long n : {1L, 2L}) {
        SCOPED_TRACE(n);
        Snd = {};
        Index = {};
        prompts.clear();
        Open(path, n);
        EXPECT_EQ(Load.BufkitNoCloudFrac, -1);
        ASSERT_EQ(Snd.WindLvl, 3);
        EXPECT_GT(Snd.HGT(3), Snd.HGT(2));
        DataConsistencyCheck();
        EXPECT_EQ(Words.MSG, "OK");
        EXPECT_TRUE(prompts.messages().empty()) << prompts.messages().front();
    }
}

TEST_F(BufkitDecoderTest, AnEnsembleFileDecodesTheNamedMembersBlock) {
    Block b;
    b.records = {{"1000.00 20.00 0 15.00 0 90.00 10.00 0.00", "0.00 100.00"}};
    Block c = b;
    c.records = {{"995.00 21.00 0 16.00 0 90.00 10.00 0.00", "0.00 100.00"}};
    const std::string text = File({b}, {"SREF member one", "SREF member two"});
    // Both members hold the same block header; only the member's line tells them apart.
    std::string two = text;
    const std::size_t second = two.find("1000.00 ", two.find("SREF member two"));
    two.replace(second, 8, "995.00 ");
    Decode(two, Info(b, "SREF member two"), 0, "BUFKIT SREF");
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 995.0f);
    EXPECT_EQ(Load.TextArray(0), "SREF member two");
    Decode(two, Info(b, "SREF member one"), 0, "BUFKIT SREF");
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1000.0f);
}

TEST_F(BufkitDecoderTest, MoreRecordsThanTheFirstCapacityAreAllKept) {
    Block b;
    // Every tenth record without temperature: the wind levels pass the capacity first.
    for (int k = 0; k < 3301; ++k) {
        const std::string p = std::to_string(1000 - k * 0.25);
        const std::string t = k % 10 == 9 ? "-9999.00" : "10.00";
        b.records.push_back({p + " " + t + " 0 5.00 0 90.00 10.00 0.00", "0.00 " + std::to_string(100 + k)});
    }
    Decode(File({b}), Info(b), 0);
    ASSERT_EQ(Snd.PresLvl, 3301 - 330);
    ASSERT_EQ(Snd.WindLvl, 3301);
    EXPECT_EQ(Snd.HGT(3301), 3300);
    EXPECT_FLOAT_EQ(Snd.PRS(Snd.PresLvl), 175.0f);
}

TEST_F(BufkitDecoderTest, AFileEndingInsideARecordOrWithoutAPositionDecodesNothing) {
    Block b;
    b.records = {{"1000.00 20.00 0 15.00 0 90.00 10.00 0.00", "0.00 100.00"}};
    struct Case {
        const char* name;
        std::string text, info;
    };
    std::string cut = File({b});
    cut = cut.substr(0, cut.find("0.00 100.00"));
    Block far = b;
    far.position = "SLAT = 35.23 SELV = 350";
    const std::vector<Case> cases = {
        {"ends between the lines of a record", cut, Info(b)},
        {"position without SLON", File({far}), Info(far)},
        {"no STID line at all", Join({"SNPARM = PRES;TMPC", "1000 20"}), "anything"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Snd.PresLvl = 9;
        Snd.WindLvl = 9;
        std::filesystem::remove(Paths.DriveUser + "retrieve.dat");
        Decode(c.text, c.info, 0);
        EXPECT_EQ(Snd.PresLvl, 0);
        EXPECT_EQ(Snd.WindLvl, 0);
        EXPECT_FALSE(std::filesystem::exists(Paths.DriveUser + "retrieve.dat"));
    }
}

}  // namespace
}  // namespace velt::test
