// The FSL decoder on small listings written from the layout: the two pressure sub-formats, the
// missing codes, the order rules, the position without hemisphere letters, the quick reload,
// and the road from File > Open to the chosen sounding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

constexpr int M = 99999;
constexpr int X = 32767;  // the other missing code

// A data line: type, pressure, height, temperature, dew point, direction, speed.
std::string Data(int type, int p, int h, int t, int td, int dir, int spd) {
    char line[96];
    std::snprintf(line, sizeof line, "%7d%7d%7d%7d%7d%7d%7d", type, p, h, t, td, dir, spd);
    return line;
}

struct Header {
    std::string position = "  32.85N117.12W";  // latitude and longitude as the station line holds them
    std::string station = "72293";
    std::string unit = "kt";
    int day = 30;
};

// The four header lines of a sounding.
std::vector<std::string> Heading(const Header& h) {
    char l254[64], l1[96], l2[96], l3[96];
    std::snprintf(l254, sizeof l254, "%7s%7d%7d%9s%8d", "254", 12, h.day, "JUN", 2023);
    std::snprintf(l1, sizeof l1, "      1  99999  %s%s    137      0", h.station.c_str(), h.position.c_str());
    std::snprintf(l2, sizeof l2, "      2  99999  99999  99999     35  99999 99999");
    std::snprintf(l3, sizeof l3, "      3           NKX                99999     %s", h.unit.c_str());
    return {l254, l1, l2, l3};
}

std::vector<std::string> Sounding(const Header& h, const std::vector<std::string>& data) {
    std::vector<std::string> lines = Heading(h);
    lines.insert(lines.end(), data.begin(), data.end());
    return lines;
}

class FslDecoderTest : public DecoderTest {
protected:
    void Buffer(const std::vector<std::string>& lines, std::vector<long> starts = {1}) {
        Load.StoredLines.redim(static_cast<long>(lines.size()));
        Load.StoredLineCount = static_cast<long>(lines.size());
        for (long i = 1; i <= Load.StoredLineCount; ++i) Load.StoredLines(i) = lines[static_cast<std::size_t>(i - 1)];
        Load.SoundingStartLines.redim(static_cast<long>(starts.size()));
        for (std::size_t n = 0; n < starts.size(); ++n) Load.SoundingStartLines(static_cast<long>(n) + 1) = starts[n];
        Index.NumVelts = static_cast<long>(starts.size());
        Index.SoundingNum = 1;
    }
};

// A "new" sounding: pressures in tenths, a mandatory level below the ground before the data.
const std::vector<std::string> kNew = {
    Data(4, 10000, 110, 180, 120, 170, 8),  // below the ground, before the data start
    Data(9, 9730, 300, 150, 100, 180, 10),  // surface: temperature and wind
    Data(6, 9650, 120, M, M, 200, 4),       // below the station: no wind level
    Data(5, 9500, 400, 130, 80, M, M),
    Data(5, 9500, 410, 120, 70, 190, 6),    // same pressure: skipped, wind too
    Data(5, 9600, 350, 140, 90, M, M),      // pressure rising again: dropped
    Data(6, 9300, 500, M, M, 200, 0),
    Data(4, 8500, 1500, X, M, 250, 20),     // no temperature: its wind is a height level
    Data(5, 8000, 2000, 50, M, M, M),       // missing dew point
    Data(6, 7900, 2137, M, M, 0, 30),       // direction 0
    Data(6, 7800, 1200, M, M, 260, 31),     // height falling after rising: dropped
};

TEST_F(FslDecoderTest, ANewListingDecodesByTheRulesOfTheFormat) {
    WriteStationList(dir);
    Buffer(Sounding({}, kNew));
    LoadFSL();
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 973.0f);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 15.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 10.0f);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 950.0f);
    EXPECT_FLOAT_EQ(Snd.TMP(2), 13.0f);
    EXPECT_FLOAT_EQ(Snd.PRS(3), 800.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(3), kMissingDewPoint);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.HGT(1), 363);
    EXPECT_EQ(Snd.DIR(1), 200);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 0);
    EXPECT_EQ(Snd.HGT(2), 1363);
    EXPECT_EQ(Snd.HGT(3), 2000);
    EXPECT_EQ(Snd.DIR(3), 360);
    ASSERT_EQ(Snd.PresLvlX, 1);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(1), 973.0f);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 180);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 10);
    EXPECT_EQ(Snd.WindLvlBase, 3);
    EXPECT_EQ(Snd.WMO_s, "72293");
    EXPECT_FLOAT_EQ(Snd.ElevM, 137);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 32.85);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 117.12);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 12:00:00");
    EXPECT_TRUE(Snd.VELTINFO.ends_with(" DTG: 2023-06-30 12:00:00")) << Snd.VELTINFO;
    EXPECT_TRUE(BeginsWith(Snd.VELTINFO, "72293")) << Snd.VELTINFO;
    // retrieve.dat: every line of the sounding trimmed, up to the empty line that ended it.
    const std::string kept = ReadAll(dir.path() + "/retrieve.dat");
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\r'), 4 + 11 + 1 + 1);
    EXPECT_TRUE(BeginsWith(kept, "254     12     30")) << kept.substr(0, 20);

    // The quick reload gives the decoded sounding back without the file.
    const CurrentSounding decoded = Snd;
    ClearData();
    QuikLoadFSL();
    ASSERT_EQ(Snd.PresLvl, decoded.PresLvl);
    ASSERT_EQ(Snd.WindLvl, decoded.WindLvl);
    ASSERT_EQ(Snd.PresLvlX, decoded.PresLvlX);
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
    EXPECT_EQ(Snd.PWindSPD(1), decoded.PWindSPD(1));
    EXPECT_EQ(Snd.PWindDIR(1), decoded.PWindDIR(1));
    EXPECT_EQ(Snd.LatDM, decoded.LatDM);
    EXPECT_EQ(Snd.LonHem, decoded.LonHem);
}

TEST_F(FslDecoderTest, HeaderAndSubFormatVariants) {
    WriteStationList(dir);
    struct Case {
        const char* what;
        Header header;
        std::vector<std::string> data;
        float firstPressure, firstWindSpeed;
        std::string wmo, latHem, lonHem;
        double lon;
    };
    Header ms;
    ms.unit = "ms";
    Header bare;  // no hemisphere letters, no station number
    bare.position = "  32.85  80.22 ";
    bare.station = "99999";
    const Case cases[] = {
        {"old: whole hPa", {}, {Data(9, 973, 300, 150, 100, M, M), Data(6, 950, 500, M, M, 200, 10)}, 973, 10, "72293",
         "N", "W", 117.12},
        {"tenths of m/s", ms, {Data(9, 9730, 300, 150, 100, M, M), Data(6, 9500, 500, M, M, 200, 100)}, 973, 19, "72293",
         "N", "W", 117.12},
        {"no letters, no station", bare, {Data(9, 9730, 300, 150, 100, M, M), Data(6, 9500, 500, M, M, 200, 10)}, 973,
         10, "", "N", "W", 80.22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Buffer(Sounding(c.header, c.data));
        ClearData();
        LoadFSL();
        ASSERT_EQ(Snd.PresLvl, 1);
        EXPECT_FLOAT_EQ(Snd.PRS(1), c.firstPressure);
        ASSERT_EQ(Snd.WindLvl, 1);
        EXPECT_FLOAT_EQ(Snd.SPD(1), c.firstWindSpeed);
        EXPECT_EQ(Snd.WindUnitMS, c.header.unit == "ms" ? 1 : 0);
        EXPECT_EQ(Snd.WMO_s, c.wmo);
        EXPECT_EQ(Snd.LatHem, c.latHem);
        EXPECT_EQ(Snd.LonHem, c.lonHem);
        EXPECT_DOUBLE_EQ(Snd.LonDM, c.lon);
    }
}

TEST_F(FslDecoderTest, BadListingsEndTheDecodingWithARunTimeFault) {
    WriteStationList(dir);
    // A header without the decimal points of its position.
    std::vector<std::string> lines = Sounding({}, {Data(9, 9730, 300, 150, 100, M, M)});
    lines[1] = "      1  99999  72293  3285N11712W    137      0";
    Buffer(lines);
    EXPECT_EQ(ErrorOf([] { LoadFSL(); }), vb::err::InvalidCall);
    // A letter in a number column.
    std::string bad = Data(5, 9500, 400, 130, 80, M, M);
    bad[25] = 'x';  // the temperature column
    Buffer(Sounding({}, {Data(9, 9730, 300, 150, 100, M, M), bad}));
    EXPECT_EQ(ErrorOf([] { LoadFSL(); }), vb::err::TypeMismatch);
    // A sounding the listing does not hold.
    Index.SoundingNum = 2;
    EXPECT_EQ(ErrorOf([] { LoadFSL(); }), vb::err::SubscriptOutOfRange);
}

TEST_F(FslDecoderTest, FileOpenListsTheSoundingsAndDecodesTheChosenOne) {
    WriteStationList(dir);
    InstallArchiveDecoders();
    Header second;
    second.day = 1;
    std::vector<std::string> lines = Sounding({}, kNew);
    const std::vector<std::string> two = Sounding(second, {Data(9, 9740, 300, 250, 200, 90, 5)});
    lines.insert(lines.end(), two.begin(), two.end());
    const std::string path = dir.write("nkx.fsl", Join(lines));
    prompts.answerFiles({path});
    selector.soundings.push_back({2, false});
    VeltLoad();
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    ASSERT_EQ(selector.offered.size(), 1u);
    EXPECT_EQ(selector.offered[0].size(), 2u);
    EXPECT_EQ(Snd.DataForm_s, "FSL");
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 974.0f);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-01 12:00:00");
}

}  // namespace
}  // namespace velt::test
