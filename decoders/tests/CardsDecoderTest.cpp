// The CARDS 6200 and 6300 decoders on small archives written from their record layouts,
// through File > Open (listing, choice, decoding) and on their own.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

// CARDS 6200: a 32-character header (station, position, time, record count) and 36-character
// records: pressure (tenths of mb), height, temperature (tenths), humidity, direction, speed (m/s).
std::string Header6200(int day, int records) {
    char h[64];
    std::snprintf(h, sizeof h, "01 722933285N11712W202306%02d12%03d", day, records);
    return h;
}
std::string Record6200(const char* p, const char* h, const char* t, const char* rh, const char* dir, const char* spd) {
    char r[64];
    std::snprintf(r, sizeof r, "00001%5s%6s%4s%3s%3s%3s0000000", p, h, t, rh, dir, spd);
    return r;
}

// CARDS 6300: a header of 108 characters (level count at 106-108), more when it carries its
// levels; 56-character level records: pressure (Pa), height, temperature (tenths), depression,
// direction, speed (tenths of m/s).
std::string Header6300(int levels) {
    char h[128];
    std::snprintf(h, sizeof h, "#722930ABCDEFGHI3285000N11712000W0137020230630%02d%57s%03d", 12, "", levels);
    return h;
}
std::string Record6300(const char* p, const char* h, const char* t, const char* dep, const char* dir, const char* spd) {
    char r[80];
    std::snprintf(r, sizeof r, "000001%6s%7s%5s0000%3s%3s%4s%18s", p, h, t, dep, dir, spd, "");
    return r;
}

class CardsDecoderTest : public DecoderTest {
protected:
    void Open(const std::string& name, const std::vector<std::string>& lines, long chosen = 0) {
        InstallArchiveDecoders();
        Index = {};
        prompts.clear();
        prompts.answerFiles({dir.write(name, Join(lines))});
        if (chosen) selector.soundings.push_back({chosen, false});
        VeltLoad();
        EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    }
    std::vector<std::string> Retrieved() const { return SplitLines(ReadAll(dir.path() + "/retrieve.dat")); }
};

TEST_F(CardsDecoderTest, Cards6200RecordsFromTheFileOrJoinedToTheHeader) {
    const std::vector<std::string> one = {
        Header6200(30, 6),
        Record6200("10130", "000137", "0150", "050", "000", "010"),  // surface: 0 deg, 10 m/s
        Record6200("09500", "000600", "0120", "060", "200", "005"),
        Record6200("09500", "000610", "0110", "090", "210", "006"),  // same pressure: its humidity
        Record6200("09000", "001000", "-999", "050", "220", "007"),  // no temperature: dropped, wind too
        Record6200("99999", "002137", "-999", "999", "230", "008"),  // wind only, 2000 m above
        Record6200("08500", "001500", "0050", "999", "999", "999"),  // missing humidity and wind
    };
    Open("one.c62", one);
    EXPECT_EQ(Snd.DataForm_s, "CARDS 6200");
    EXPECT_EQ(Snd.WMO_s, "72293");
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1013.0f);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 950.0f);
    EXPECT_FLOAT_EQ(Snd.TMP(2), 12.0f);  // the first record's temperature stays
    const float withSecondHumidity = Snd.DPT(2);
    EXPECT_FLOAT_EQ(Snd.DPT(3), kMissingDewPoint);
    ASSERT_EQ(Snd.PresLvlX, 2);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 360);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 19.4f);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(2), 200);  // the first wind of 950 mb is kept
    ASSERT_EQ(Snd.WindLvl, 1);
    // The elevation is the first record's height, as when the sounding is one of several.
    EXPECT_FLOAT_EQ(Snd.ElevM, 137);
    EXPECT_EQ(Snd.HGT(1), 2000);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 12:00:00");
    EXPECT_EQ(Retrieved().size(), 7u);
    // No choice was made: Header.Dat holds the listing line of the file's only sounding.
    ASSERT_EQ(Index.NumVelts, 1);
    EXPECT_FALSE(Index.SoundingList(1).empty());
    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), Index.SoundingList(1) + "\r\n");
    const std::string alone = Index.SoundingList(1);
    EXPECT_NE(alone.find("Alt: 137 m."), std::string::npos) << alone;

    // 90 % at 12 deg C gives a higher dew point than 60 %.
    std::vector<std::string> lower = one;
    lower[3] = Record6200("09500", "000610", "0110", "060", "210", "006");
    Open("lower.c62", lower);
    EXPECT_GT(withSecondHumidity, Snd.DPT(2));

    // Two soundings: the chosen one comes joined to its header; the elevation is the first
    // record's height, and retrieve.dat holds the one long text.
    std::vector<std::string> two = one;
    two.push_back(Header6200(1, 2));
    two.push_back(Record6200("10100", "000137", "0200", "050", "090", "004"));
    two.push_back(Record6200("99999", "000637", "-999", "999", "100", "005"));
    // The same sounding as the first of two: the same listing line, elevation and wind height.
    Open("first.c62", two, 1);
    ASSERT_EQ(selector.offered.size(), 1u);
    ASSERT_EQ(selector.offered[0].size(), 2u);
    EXPECT_EQ(selector.offered[0][0], alone);
    EXPECT_FLOAT_EQ(Snd.ElevM, 137);
    ASSERT_EQ(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.HGT(1), 2000);
    selector.offered.clear();

    Open("two.c62", two, 2);
    ASSERT_EQ(selector.offered.size(), 1u);
    EXPECT_EQ(selector.offered[0].size(), 2u);
    EXPECT_FLOAT_EQ(Snd.ElevM, 137);
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1010.0f);
    ASSERT_EQ(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.HGT(1), 500);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-01 12:00:00");
    const std::vector<std::string> kept = Retrieved();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(vb::Len(kept[0]), 32 + 2 * 36);
    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), vb::LTrim(selector.offered[0][1]) + "\r\n");
}

TEST_F(CardsDecoderTest, Cards6300LevelsOnLinesOrInTheHeader) {
    const std::vector<std::string> records = {
        Record6300("101325", "0000137", "+0150", "020", "000", "0103"),  // surface
        Record6300("999999", "0000107", "+9999", "999", "180", "0050"),  // wind only, 30 m below the station
        Record6300("999999", "0000637", "+9999", "999", "190", "0060"),
        Record6300("085000", "0001500", "-0125", "035", "250", "0100"),
        Record6300("085000", "0001510", "-0130", "040", "260", "0110"),  // same pressure
        Record6300("070000", "0003000", "-9999", "999", "270", "0120"),  // no temperature: dropped
        Record6300("050000", "0005600", "-0300", "999", "999", "9999"),
    };
    std::vector<std::string> lines = {Header6300(7)};
    ASSERT_EQ(lines[0].size(), 108u);
    lines.insert(lines.end(), records.begin(), records.end());
    std::string carried = Header6300(7);
    for (const auto& r : records) carried += r;
    for (const auto& file : {lines, std::vector<std::string>{carried}}) {
        SCOPED_TRACE(file.size());
        Open("arch.c63", file);
        EXPECT_EQ(Snd.DataForm_s, "CARDS 6300");
        EXPECT_EQ(Snd.WMO_s, "72293");
        EXPECT_FLOAT_EQ(Snd.ElevM, 137);
        ASSERT_EQ(Snd.PresLvl, 3);
        EXPECT_FLOAT_EQ(Snd.PRS(1), 1013.25f);
        EXPECT_FLOAT_EQ(Snd.TMP(2), -12.5f);
        EXPECT_FLOAT_EQ(Snd.DPT(2), -16.0f);
        EXPECT_FLOAT_EQ(Snd.DPT(3), kMissingDewPoint);
        ASSERT_EQ(Snd.PresLvlX, 2);
        EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 360);
        EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 20.0f);
        ASSERT_EQ(Snd.WindLvl, 2);
        EXPECT_EQ(Snd.HGT(1), 0);
        EXPECT_EQ(Snd.HGT(2), 530);
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 12:00:00");
        EXPECT_EQ(Retrieved().size(), file.size());
    }
}

// The decoded station header is the listing line's: a damaged latitude beyond 90 degrees is 0
// in both, the longitude as the line shows it.
TEST_F(CardsDecoderTest, ACards6300PositionOutOfRangeIsZeroAsInItsListingLine) {
    std::string header = Header6300(1);
    header.replace(header.find("3285000N"), 8, "9500000N");
    Open("arch.c63", {header, Record6300("101325", "0000137", "+0150", "020", "180", "0103")});
    ASSERT_EQ(Snd.DataForm_s, "CARDS 6300");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 0);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 117.12);
    EXPECT_EQ(Snd.SoundingDTG, "2023/06/30  12h");
}

// A sounding of a listed archive chosen again (the next one, say) is read from the file: the
// levels and retrieve.dat are those of the sounding chosen, not of the one shown before.
TEST_F(CardsDecoderTest, ASoundingChosenAgainIsReadFromTheArchive) {
    struct Case {
        const char* what;
        std::vector<std::string> file;
        float firstSurface, secondSurface;
        const char* secondRecord;  // the pressure text of the second sounding's record
    };
    const std::vector<Case> cases = {
        {"6200",
         {Header6200(1, 1), Record6200("10130", "000137", "0150", "050", "180", "010"), Header6200(2, 1),
          Record6200("09900", "000137", "0100", "050", "200", "005")},
         1013.0f, 990.0f, "09900"},
        {"6300",
         {Header6300(1), Record6300("101325", "0000137", "+0150", "020", "180", "0103"), Header6300(1),
          Record6300("099000", "0000137", "+0100", "020", "200", "0050")},
         1013.25f, 990.0f, "099000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(std::string("two.") + c.what, c.file, 1);
        ASSERT_EQ(Snd.PresLvl, 1);
        EXPECT_FLOAT_EQ(Snd.PRS(1), c.firstSurface);
        // The second sounding from the listing, without the open dialog.
        selector.soundings.push_back({2, false});
        VeltLoad();
        EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
        EXPECT_EQ(Index.SoundingNum, 2);
        ASSERT_EQ(Snd.PresLvl, 1);
        EXPECT_FLOAT_EQ(Snd.PRS(1), c.secondSurface);
        EXPECT_FLOAT_EQ(Snd.TMP(1), 10.0f);
        ASSERT_FALSE(Retrieved().empty());
        EXPECT_NE(Retrieved().back().find(c.secondRecord), std::string::npos);
    }
}

// The record count of a header is outside input: a damaged count ("9e9" reads as nine
// thousand million) decodes the records the file holds and asks for no room beyond them.
TEST_F(CardsDecoderTest, ADamagedRecordCountDecodesTheRecordsThereAre) {
    auto damaged = [](std::string header) { return header.replace(header.size() - 3, 3, "9e9"); };
    struct Case {
        const char* what;
        std::vector<std::string> file;
        long levels;
    };
    const std::vector<Case> cases = {
        {"6200", {damaged(Header6200(1, 2)), Record6200("10130", "000137", "0150", "050", "180", "010"),
                  Record6200("09500", "000600", "0120", "060", "200", "005")}, 2},
        {"6300 lines", {damaged(Header6300(2)), Record6300("101325", "0000137", "+0150", "020", "180", "0103"),
                        Record6300("095000", "0000600", "-0125", "035", "200", "0050")}, 2},
        {"6300 carried", {damaged(Header6300(2)) + Record6300("101325", "0000137", "+0150", "020", "180", "0103") +
                          Record6300("095000", "0000600", "-0125", "035", "200", "0050")}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(std::string("damaged.") + c.what[3], c.file);
        ASSERT_EQ(Snd.PresLvl, c.levels);
        EXPECT_EQ(Snd.PRS.ubound(), c.levels);
        EXPECT_FLOAT_EQ(Snd.PRS(2), 950.0f);
    }
}

// The winds of the temperature records are part of the sounding the user sees: after the
// analysis every level carries its own wind, as the lists, the diagram and the exports read it
// (the merged levels), in both archive forms.
TEST_F(CardsDecoderTest, WindsOfTemperatureRecordsStandOnTheirLevels) {
    struct Level {
        float p;
        float dir, knots;
    };
    const struct {
        const char* what;
        std::vector<std::string> file;
        std::vector<Level> levels;
    } cases[] = {
        {"6300",
         {Header6300(4), Record6300("096600", "0000137", "+0150", "020", "180", "0036"),
          Record6300("085000", "0001500", "+0080", "030", "210", "0190"),
          Record6300("070000", "0003100", "-0020", "040", "240", "0250"),
          Record6300("050000", "0005800", "-0150", "050", "260", "0300")},
         {{966, 180, 7.0f}, {850, 210, 36.9f}, {700, 240, 48.6f}, {500, 260, 58.3f}}},
        {"6200",
         {Header6200(30, 4), Record6200("09660", "000137", "0150", "050", "180", "004"),
          Record6200("08500", "001500", "0080", "050", "210", "019"),
          Record6200("07000", "003100", "-020", "050", "240", "025"),
          Record6200("05000", "005800", "-150", "050", "260", "030")},
         {{966, 180, 7.8f}, {850, 210, 36.9f}, {700, 240, 48.6f}, {500, 260, 58.3f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(std::string("winds.c") + c.what, c.file);
        ASSERT_EQ(Snd.PresLvl, 4);
        VeltCalc(0);
        ASSERT_EQ(Analysis.AllLvl, 4);
        for (std::size_t k = 0; k < c.levels.size(); ++k) {
            const long m = static_cast<long>(k) + 1;
            EXPECT_FLOAT_EQ(Analysis.AllPRS(m), c.levels[k].p);
            EXPECT_FLOAT_EQ(Analysis.LvlDir(m), c.levels[k].dir) << c.levels[k].p;
            EXPECT_FLOAT_EQ(Analysis.LvlSpd(m), c.levels[k].knots) << c.levels[k].p;
        }
        EXPECT_EQ(Snd.WindLvl, 4);
    }
}

}  // namespace
}  // namespace velt::test
