#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/CodedInstall.h"
#include "decoders/CodedValues.h"
#include "decoders/LoadCsv.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/EncodeWMO.h"
#include "output/encoders/EncodeWmoRun.h"
#include "output/encoders/WmoChecks.h"
#include "output/tests/ModelSoundingSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"

namespace velt::test {
namespace {

// The groups of one part (the line that begins with `id` and its continuation lines), without
// the identifier.
std::vector<std::string> PartGroups(const std::string& message, const std::string& id) {
    std::vector<std::string> groups;
    bool inPart = false;
    for (const std::string& line : TextLines(message)) {
        if (line.rfind(id, 0) == 0) inPart = true;
        if (!inPart) continue;
        std::string rest = line.rfind(id, 0) == 0 ? line.substr(id.size()) : line;
        std::size_t at = 0;
        while (at < rest.size()) {
            while (at < rest.size() && rest[at] == ' ') ++at;
            const std::size_t end = rest.find(' ', at);
            const std::string g = rest.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (!g.empty()) groups.push_back(g);
            if (end == std::string::npos) break;
            at = end;
        }
        if (!line.empty() && line.back() == '=') inPart = false;
    }
    return groups;
}

// The heights (ft) of the 31 rows of the level filter's fixed-height wind table.
constexpr long kFixedHeightRows[31] = {1000,  2000,  3000,  4000,  6000,  7000,  8000,  9000,   12000,  14000, 16000,
                                       20000, 25000, 30000, 35000, 40000, 45000, 50000, 60000,  65000,  70000, 75000,
                                       80000, 85000, 90000, 100000, 110000, 120000, 130000, 140000, 150000};

bool Has(const std::vector<std::string>& v, const std::string& g) {
    for (const auto& x : v)
        if (x == g || x == g + "=") return true;
    return false;
}

class WmoEncoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        Reset();
        Paths.DriveConfigs = dir.path() + "/";
    }
    void TearDown() override {
        Reset();
        DecoderTest::TearDown();
    }
    static void Reset() {
        Snd = {};
        Analysis = {};
        Encoders = {};
        WmoEncoderHooks = {};
        WmoExport = {};
        Sys = {};
    }
    // A land sounding from 1013 hPa: standard levels with winds, two significant levels.
    static void StandardSounding(float topP = 180) {
        std::vector<MergedLevel> levels = {
            {1013, 20.0f, 15.0f, 0, 180, 10},      {1000, 19.0f, 14.0f, 360, 190, 15},
            {960, 16.5f, 12.0f, 700, 200, 18},     {925, 15.0f, 10.0f, 2500, 210, 20},
            {850, 10.0f, 5.0f, 4900, 220, 25},     {700, 0.0f, -5.0f, 10000, 230, 30},
            {500, -15.0f, -25.0f, 18500, 240, 40}, {400, -25.0f, -35.0f, 24000, 250, 50},
            {300, -40.0f, -50.0f, 30000, 260, 60}, {250, -48.0f, 999.9f, 34000, 270, 70},
            {200, -55.0f, 999.9f, 38500, 272, 65}, {180, -56.0f, 999.9f, 40500, 275, 60},
            {150, -58.0f, 999.9f, 44500, 280, 55}, {100, -60.0f, 999.9f, 53000, 285, 45},
        };
        while (levels.back().p < topP) levels.pop_back();
        SetAnalysedSounding(levels);
    }
    // The same sounding on to the surfaces of part C, each with its wind, up to `topP`.
    static void DeepSounding(float topP) {
        std::vector<MergedLevel> levels = {
            {1013, 20.0f, 15.0f, 0, 180, 10},      {1000, 19.0f, 14.0f, 360, 190, 15},
            {925, 15.0f, 10.0f, 2500, 210, 20},    {850, 10.0f, 5.0f, 4900, 220, 25},
            {700, 0.0f, -5.0f, 10000, 230, 30},    {500, -15.0f, -25.0f, 18500, 240, 40},
            {400, -25.0f, -35.0f, 24000, 250, 50}, {300, -40.0f, -50.0f, 30000, 260, 60},
            {250, -48.0f, -58.0f, 34000, 270, 70}, {200, -55.0f, -65.0f, 38500, 272, 65},
            {150, -58.0f, -68.0f, 44500, 280, 55}, {100, -60.0f, -70.0f, 53000, 285, 45},
            {70, -62.0f, -72.0f, 60700, 290, 30},  {50, -60.0f, -70.0f, 67600, 295, 25},
            {30, -56.0f, -66.0f, 78100, 300, 20},  {20, -52.0f, -62.0f, 86900, 90, 15},
            {10, -46.0f, -56.0f, 102000, 95, 35},  {7, -42.0f, -52.0f, 110000, 100, 40},
            {5, -38.0f, -48.0f, 117000, 105, 45},
        };
        while (levels.back().p < topP) levels.pop_back();
        SetAnalysedSounding(levels);
    }
    WMOEncoder enc;
};

TEST(WmoCoders, TemperatureDewPointAndWindGroups) {
    struct TempCase {
        double t, td;
        const char* group;
    } temps[] = {
        {-0.4, 999.9, "005//"}, {0.0, 999.9, "000//"}, {12.3, 999.9, "124//"}, {-12.3, 999.9, "123//"},
        {10.0, 9.6, "10004"},   {10.0, 5.0, "10050"},  {10.0, 4.6, "10050"},   {10.0, -2.0, "10062"},
        {10.0, -40.0, "100//"}, {24.8, -4.2, "24879"}, {13.4, -7.6, "13471"},  {-64.5, -86.5, "64572"},
        // Single-precision values as the sounding holds them: a depression of 5.0 in tenths.
        {-6.1f, -11.1f, "06150"}, {18.4f, 13.4f, "18450"},
    };
    for (const auto& c : temps) EXPECT_EQ(CodeTemp(c.t, c.td), c.group) << c.t << " " << c.td;

    // Depressions about 5 degrees: tenths up to 5.0 (code 50), whole degrees from 6 (code 56);
    // 51 to 55 are no code figures, so the depressions in between are coded 50. A file written
    // with 55 before is still read as 5 degrees.
    struct DepressionCase {
        double d;
        const char* dd;
    } depressions[] = {{4.9, "49"}, {5.0, "50"}, {5.05, "50"}, {5.3, "50"}, {5.49, "50"}, {5.5, "56"}, {6.0, "56"}};
    for (const auto& c : depressions) EXPECT_EQ(CodeTemp(10.0, 10.0 - c.d).substr(3), c.dd) << c.d;
    EXPECT_NEAR(coded::DecodeTemperature("10055").dpt, 5.0f, 1e-4);

    struct WindCase {
        double dir, spd;
        bool mps;
        const char* group;
    } winds[] = {
        {272, 15, false, "27015"}, {273, 15, false, "27515"}, {358, 15, false, "36015"}, {270, 105, false, "27105"},
        {270, 0, false, "00000"},  {270, 20, true, "27010"},  {120, 6, false, "12006"},  {999, 10, false, "/////"},
        {275, 150, true, "27577"}, {160, 15, false, "16015"},
    };
    for (const auto& c : winds) EXPECT_EQ(CodeWind(c.dir, c.spd, c.mps), c.group) << c.dir << "/" << c.spd;
}

TEST(WmoCoders, StationNumberIsLookedUpAndWrittenWithFiveCharacters) {
    EXPECT_EQ(WMOLookupNumber("1001"), "01001");
    EXPECT_EQ(WMOLookupNumber(""), "00000");
    EXPECT_EQ(WMOLookupNumber("720011"), "72001");
    EXPECT_EQ(WMOLookupNumber("74004"), "74004");
}

TEST(WmoCoders, PartAIndicatorFollowsTheHighestSurfaceReached) {
    EXPECT_EQ(PartAIndicator(180).Id, '2');
    EXPECT_EQ(PartAIndicator(180).highest, 200);
    EXPECT_EQ(PartAIndicator(100).Id, '1');
    EXPECT_EQ(PartAIndicator(600).Id, '7');
    EXPECT_EQ(PartAIndicator(1005).Id, '/');
    EXPECT_EQ(PartAIndicator(1005).highest, 0);
}

TEST_F(WmoEncoderTest, PositionMarsdenAndElevationGroupsOfMobileAndShipStations) {
    enc.Latitude = 12.3;
    enc.Longitude = 45.6;
    enc.Elevation = 1609;
    EXPECT_EQ(enc.PositionGroups(), "99123 70456");
    EXPECT_EQ(enc.MarsdenGroup(), "04125");
    EXPECT_EQ(enc.ElevationGroup(), "16091");
    enc.ElevUnit = "F";
    EXPECT_EQ(enc.ElevationGroup(), "16095");

    struct Case {
        double lat, lon;
        const char *latHem, *lonHem, *position, *marsden;
    } cases[] = {
        {85.0, 45.6, "N", "W", "99850 70456", "90555"}, {5.0, 45.6, "S", "W", "99050 50456", "30455"},
        {5.0, 10.0, "S", "E", "99050 30100", "33550"},  {40.5, 3.2, "N", "E", "99405 10032", "18003"},
    };
    for (const auto& c : cases) {
        enc.Latitude = c.lat;
        enc.Longitude = c.lon;
        enc.LatHem = c.latHem;
        enc.LonHem = c.lonHem;
        EXPECT_EQ(enc.PositionGroups(), c.position) << c.lat;
        EXPECT_EQ(enc.MarsdenGroup(), c.marsden) << c.lat;
    }
}

TEST_F(WmoEncoderTest, HeadersDateGroupsAndLineBreaks) {
    StandardSounding();
    Snd.WMO_s = "72357";
    enc.Encode("1612");
    EXPECT_EQ(enc.A_s.substr(0, 24), "TTAA  66122 72357 99013 ");
    enc.WindUnits = 1;
    enc.Encode("1612");
    EXPECT_EQ(enc.A_s.substr(0, 18), "TTAA  16122 72357 ");
    EXPECT_NE(enc.A_s.find("\r\nTTBB  1612/ 72357 00013 "), std::string::npos);
    // No fixed-height winds: the PILOT part holds its header alone.
    EXPECT_NE(enc.A_s.find("\r\nPPBB  1612/ 72357="), std::string::npos);

    // Every line holds at most ten items; a full line is followed by the line break.
    long full = 0;
    for (const std::string& line : TextLines(enc.A_s)) {
        std::size_t items = 0;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) ++items;
        EXPECT_LE(items, 10u) << line;
        full += items == 10;
    }
    EXPECT_GT(full, 0);
    EXPECT_EQ(enc.A_s.back(), '=');
    EXPECT_EQ(enc.A_s.find("\r\n", enc.A_s.size() - 2), std::string::npos);

    // A ship ID of five characters is followed by one blank, of four by two; mobile IDs by two.
    enc.StationType = "Ship";
    enc.ShipID = "ABCDE";
    enc.Encode("1612");
    EXPECT_EQ(enc.A_s.substr(0, 17), "UUAA  ABCDE 16122");
    enc.ShipID = "ABCD";
    enc.Encode("1612");
    EXPECT_EQ(enc.A_s.substr(0, 17), "UUAA  ABCD  16122");
    enc.StationType = "Mobile";
    enc.MobileID = "WXYZ";
    enc.Latitude = 12.3;
    enc.Longitude = 45.6;
    enc.Elevation = 1609;
    enc.Encode("1612");
    EXPECT_EQ(enc.A_s.substr(0, 42), "IIAA  WXYZ  16122 99123 70456 04125 16091 ");
    // Identifier, site ID, date and four station groups make seven items: three more groups
    // (the surface) fill the line.
    EXPECT_EQ(TextLines(enc.A_s)[0], "IIAA  WXYZ  16122 99123 70456 04125 16091 99013 20050 18005 ");
}

TEST_F(WmoEncoderTest, TheSondeSectionEndsEveryPart) {
    StandardSounding();
    Snd.WMO_s = "72357";
    enc.SondeGroup_s = "00400";
    enc.DTGhour = 12;
    enc.DTGminute = 0;
    enc.UpperAtmosphere = 1;
    enc.Encode("1612");
    long ends = 0;
    for (const std::string& line : TextLines(enc.A_s)) ends += !line.empty() && line.back() == '=';
    EXPECT_EQ(ends, 6);
    // Each part's last three groups: "31313", the sonde group and the launch time.
    for (const char* id : {"TTAA  ", "TTBB  ", "PPBB  ", "TTCC  ", "TTDD  ", "PPDD  "}) {
        SCOPED_TRACE(id);
        const auto g = PartGroups(enc.A_s, id);
        ASSERT_GE(g.size(), 5u);
        EXPECT_EQ(g[g.size() - 3], "31313");
        EXPECT_EQ(g[g.size() - 2], "00400");
        EXPECT_EQ(g.back(), "81200=");
    }
}

TEST_F(WmoEncoderTest, PartAReachesItsSurfacesAndMarksThoseBelowGround) {
    StandardSounding();
    Snd.WMO_s = "72357";
    enc.Encode("1612");
    const auto a = PartGroups(enc.A_s, "TTAA  ");
    ASSERT_GE(a.size(), 5u);
    EXPECT_EQ(a[0], "66122");  // top 180 hPa: Id 2
    EXPECT_EQ(a[2], "99013");
    EXPECT_EQ(a[3], "20050");
    EXPECT_EQ(a[4], "18010");
    // 1000 hPa at 360 ft (110 m), 500 hPa at 18500 ft (5639 m: 564 dam), 250 hPa at 34000 ft.
    EXPECT_TRUE(Has(a, "00110"));
    EXPECT_TRUE(Has(a, "50564"));
    EXPECT_TRUE(Has(a, "25036"));
    EXPECT_TRUE(Has(a, "20174"));  // 11734.8 m: 1173.5 dam, halves to even
    // The height groups of the triples after the surface: 1000 to 200 hPa, no 150 and 100.
    std::vector<std::string> codes;
    for (std::size_t i = 5; i < a.size() && a[i].substr(0, 2) != "88"; i += 3) codes.push_back(a[i].substr(0, 2));
    EXPECT_EQ(codes, (std::vector<std::string>{"00", "92", "85", "70", "50", "40", "30", "25", "20"}));

    // A surface at 990 hPa puts 1000 hPa below ground: height, then two missing groups.
    Reset();
    SetAnalysedSounding({{990, 20.0f, 15.0f, 500, 180, 10},
                         {925, 15.0f, 10.0f, 2500, 210, 20},
                         {850, 10.0f, 5.0f, 4900, 220, 25},
                         {700, 0.0f, -5.0f, 10000, 230, 30}});
    Snd.WMO_s = "72357";
    enc.Encode("1612");
    const auto low = PartGroups(enc.A_s, "TTAA  ");
    ASSERT_GE(low.size(), 8u);
    EXPECT_EQ(low[0], "66127");
    EXPECT_EQ(low[2], "99990");
    EXPECT_EQ(low[5].substr(0, 2), "00");
    EXPECT_EQ(low[6], "/////");
    EXPECT_EQ(low[7], "/////");
    EXPECT_EQ(low[8].substr(0, 2), "92");
}

TEST_F(WmoEncoderTest, HeightGroupsOfTheStandardSurfaces) {
    SetAnalysedSounding({{1030, 5.0f, 1.0f, -20, 0, 0},
                         {1000, 4.0f, 0.0f, -98, 0, 0},
                         {850, -3.0f, -9.0f, 4700, 0, 0},
                         {70, -60.0f, 999.9f, 60000, 0, 0},
                         {5, -40.0f, 999.9f, 117000, 0, 0}});
    EXPECT_EQ(enc.CodeHeight(1), "99030");
    EXPECT_EQ(enc.CodeHeight(2), "00530");  // -98 ft is -30 m
    EXPECT_EQ(enc.CodeHeight(3), "85433");  // 1433 m
    EXPECT_EQ(enc.CodeHeight(4), "70829");  // 18288 m: 1829 dam
    EXPECT_EQ(enc.CodeHeight(5), "05566");  // 35662 m: 3566 dam
}

TEST_F(WmoEncoderTest, TropopausesInPartsAAndC) {
    struct Case {
        float p;
        const char *partA, *partC;
    } cases[] = {{215, "88215", "88999"}, {85.3f, "88999", "88853"}, {99.6f, "88100", "88996"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        Reset();
        SetAnalysedSounding({{1000, 15.0f, 10.0f, 300, 180, 10},
                             {500, -15.0f, -25.0f, 18500, 240, 40},
                             {c.p, -56.0f, 999.9f, c.p > 200 ? 36000 : 53000, 260, 50},
                             {50, -55.0f, 999.9f, 67000, 270, 20}});
        Snd.WMO_s = "72357";
        Analysis.TropoLvl = 3;
        enc.UpperAtmosphere = 1;
        enc.Encode("1612");
        const auto a = PartGroups(enc.A_s, "TTAA  ");
        const auto cc = PartGroups(enc.A_s, "TTCC  ");
        EXPECT_TRUE(Has(a, c.partA));
        EXPECT_TRUE(Has(cc, c.partC));
        for (const auto* part : {&a, &cc})
            for (std::size_t i = 0; i + 2 < part->size(); ++i)
                if ((*part)[i].substr(0, 2) == "88" && (*part)[i] != "88999") {
                    EXPECT_EQ((*part)[i + 1], "561//");
                    EXPECT_EQ((*part)[i + 2], "26050");
                }
    }
    // Without a wind at the tropopause the group stands alone.
    Reset();
    SetAnalysedSounding({{1000, 15.0f, 10.0f, 300}, {500, -15.0f, -25.0f, 18500}, {215, -56.0f, 999.9f, 36000}}, false);
    Snd.WMO_s = "72357";
    Analysis.TropoLvl = 3;
    enc.Encode("1612");
    const auto a = PartGroups(enc.A_s, "TTAA  ");
    EXPECT_TRUE(Has(a, "88999"));
    EXPECT_FALSE(Has(a, "88215"));
}

// Every surface part C codes carries its wind group, so the Id of its date group names the
// highest of them (FM 35: a surface above Id has no wind group; "/" says none has one). Part C
// codes the code form's standard surfaces, 70 to 10 hPa: a level above 10 hPa is one of part
// D's significant levels.
TEST_F(WmoEncoderTest, PartCIdNamesTheHighestSurfaceCodedWithItsWind) {
    struct Case {
        float top;
        char id;
        std::vector<std::string> codes;  // the surfaces coded, each with three groups
    };
    const std::vector<Case> cases = {
        {100, '/', {}},
        {70, '7', {"70"}},
        {50, '5', {"70", "50"}},
        {25, '3', {"70", "50", "30"}},
        {10, '1', {"70", "50", "30", "20", "10"}},
        {5, '1', {"70", "50", "30", "20", "10"}},
    };
    Snd.WMO_s = "72357";
    enc.UpperAtmosphere = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        DeepSounding(c.top);
        enc.Encode("0612");
        const std::vector<std::string> g = PartGroups(enc.A_s, "TTCC  ");
        ASSERT_GE(g.size(), 2u + 3 * c.codes.size() + 2);
        EXPECT_EQ(g[0], std::string("5612") + c.id);
        EXPECT_EQ(g[1], "72357");
        for (std::size_t k = 0; k < c.codes.size(); ++k) {
            const std::string& height = g[2 + 3 * k];
            EXPECT_EQ(height.substr(0, 2), c.codes[k]) << height;
            const float P = static_cast<float>(std::stoi(c.codes[k]));
            for (long i = 1; i <= Analysis.AllLvl; ++i)
                if (Analysis.AllPRS(i) == P) {
                    EXPECT_EQ(g[4 + 3 * k], velt::CodeWind(Analysis.LvlDir(i), Analysis.LvlSpd(i), false)) << P;
                }
        }
        // After the surfaces: no tropopause and no maximum wind.
        EXPECT_EQ(g[2 + 3 * c.codes.size()], "88999");
        EXPECT_EQ(g[3 + 3 * c.codes.size()], "77999=");
        // Part D: the levels above 10 hPa, numbered from 11, in tenths of hPa.
        const std::vector<std::string> d = PartGroups(enc.A_s, "TTDD  ");
        std::vector<std::string> significant;
        for (std::size_t k = 2; k + 1 < d.size(); k += 2) significant.push_back(d[k] + " " + d[k + 1]);
        const std::vector<std::string> above = c.top < 10 ? std::vector<std::string>{"11070 42160", "22050 38160="}
                                                          : std::vector<std::string>{};
        EXPECT_EQ(significant, above);
    }
}

TEST_F(WmoEncoderTest, SignificantLevelsOfPartsBAndDAreNumbered) {
    std::vector<MergedLevel> levels = {{1013, 20.0f, 15.0f, 0}};
    // Eleven significant levels below 100 hPa, then 100.4, 100 and two above.
    const float sig[] = {990, 960, 940, 900, 870, 800, 750, 650, 600, 550, 450};
    int32_t ft = 500;
    for (float p : sig) levels.push_back({p, 10.0f, 5.0f, ft += 1500});
    for (float p : {100.4f, 100.0f, 85.3f, 9.5f}) levels.push_back({p, -60.0f, 999.9f, ft += 5000});
    SetAnalysedSounding(levels, false);
    Snd.WMO_s = "72357";
    enc.UpperAtmosphere = 1;
    enc.Encode("1612");
    const auto b = PartGroups(enc.A_s, "TTBB  ");
    ASSERT_GE(b.size(), 28u);
    EXPECT_EQ(b[2], "00013");
    EXPECT_EQ(b[3], "20050");
    EXPECT_EQ(b[4], "11990");
    EXPECT_EQ(b[20], "99600");
    EXPECT_EQ(b[22], "11550");  // after 99 the numbering starts again at 11
    EXPECT_EQ(b[24], "22450");
    EXPECT_EQ(b[26], "33100");  // 100.4 hPa; 100 hPa itself is a standard surface
    EXPECT_EQ(b.size(), 28u);
    EXPECT_EQ(b[27], "601//=");
    const auto d = PartGroups(enc.A_s, "TTDD  ");
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[2], "11853");
    EXPECT_EQ(d[4], "22095");
    EXPECT_EQ(d[5], "601//=");
}

TEST_F(WmoEncoderTest, PilotHeightGroupsShareTheirTenThousandsDigit) {
    StandardSounding(100);
    Snd.WMO_s = "72357";
    vb::Array2<float> table;
    table.redim(31, 3);
    for (long r = 1; r <= 31; ++r) {
        table(r, 1) = static_cast<float>(kFixedHeightRows[r - 1]);
        table(r, 2) = 270;
        table(r, 3) = static_cast<float>(r);
    }
    enc.FilterWinds = &table;
    enc.Encode("1612");
    const auto p = PartGroups(enc.A_s, "PPBB  ");
    // Surface-based winds: the surface (row 1's wind) opens the first group.
    ASSERT_GE(p.size(), 16u);
    EXPECT_EQ(p[2], "90023");
    EXPECT_EQ(p[3], "27001");
    EXPECT_EQ(p[4], "27002");
    EXPECT_EQ(p[5], "27003");
    EXPECT_EQ(p[6], "90467");
    EXPECT_EQ(p[10], "9089/");
    EXPECT_EQ(p[13], "91246");
    // Part B ends with 50000 ft, the last row below 100 hPa (about 53000 ft here).
    EXPECT_TRUE(Has(p, "950//"));
    for (const auto& g : p) EXPECT_NE(g.substr(0, 2), "96") << g;

    // Part D: the rows between 100 and 1 hPa, the heights of 100000 ft and more in "10" groups.
    enc.UpperAtmosphere = 1;
    enc.Encode("1612");
    const auto d = PartGroups(enc.A_s, "PPDD  ");
    ASSERT_GE(d.size(), 4u);
    EXPECT_EQ(d[2], "9605/");
    EXPECT_EQ(d[3], "27019");
    EXPECT_EQ(d[4], "27020");
    // After the lower heights, the heights of 100000 ft and more by their ten-thousands digits.
    std::size_t last9 = 0, first10 = 0;
    for (std::size_t i = 2; i < d.size(); ++i) {
        if (d[i] == "990//") last9 = i;
        if (d[i] == "10012" && first10 == 0) first10 = i;
    }
    EXPECT_GT(last9, 0u);
    EXPECT_EQ(first10, last9 + 2);
    EXPECT_EQ(d[first10 + 1], "27026");
}

// A sounding read from its file and coded as the batch ENCODE codes it, on a station at 600 m
// (the 1000-ft row lies below it): its winds of 358 degrees at 1700 m and 4 degrees at 2050 m
// meet at 6000 ft (1829 m) a little past north.
TEST_F(WmoEncoderTest, PilotPartBKeepsNorthAndTheSurfaceWind) {
    InstallCsvReader();
    const std::string file = dir.write(
        "north.csv",
        "VELT/CSV, north\r\nLAT, 35.18, N\r\nLON, 97.44, W\r\nELEV, 600, m\r\nWMO, 72357\r\nMISSING, -999\r\n"
        "VELT/DATA\r\nPRES, TEMP, TD, WIND, SPEED, GPM\r\n940, 20, 10, 170, 10, 600\r\n"
        "-999, -999, -999, 200, 15, 1000\r\n850, 14, 5, -999, -999, 1470\r\n-999, -999, -999, 358, 20, 1700\r\n"
        "-999, -999, -999, 4, 20, 2050\r\n700, 2, -5, 30, 25, 3060\r\n500, -12, -25, 60, 30, 5660\r\n"
        "300, -38, -50, 80, 40, 9250\r\n200, -55, -65, 90, 50, 11900\r\n100, -60, -70, 100, 40, 16300\r\n");
    prompts.answerFiles({file});
    VeltLoad();
    ASSERT_FALSE(Paths.DataFileName.empty());
    VeltCalc(0);
    std::filesystem::create_directory(dir.path() + "/out");
    Sys.WMOEncodeFolder = dir.path() + "/out";
    Sys.WMOFileMask_s = "P.TXT";
    ExportAndEncodeWMO();
    const auto p = PartGroups(ReadAll(dir.path() + "/out/P.TXT"), "PPBB  ");
    ASSERT_GE(p.size(), 9u);
    // The surface with its own wind, then 2000 and 3000 ft; 4000, 6000 and 7000 ft.
    EXPECT_EQ(p[2], "90023");
    EXPECT_EQ(p[3], "17010");
    EXPECT_EQ(p[6], "90467");
    EXPECT_EQ(p[8], "36020");
}

// A sounding of winds only, read from its file and coded as the batch ENCODE codes it: PILOT
// part B codes its own winds at the fixed heights, up to its top (7001 ft) and no further; one
// whose winds reach no height the part reports writes no file and says why.
TEST_F(WmoEncoderTest, PilotPartBOfASoundingOfWindsOnlyCodesItsWindsUpToItsTop) {
    InstallCsvReader();
    std::filesystem::create_directory(dir.path() + "/out");
    Sys.WMOEncodeFolder = dir.path() + "/out";
    Sys.WMOFileMask_s = "P.TXT";
    const auto windsOnly = [&](const std::string& name, const std::string& rows) {
        const std::string file =
            dir.write(name, "VELT/CSV, winds\r\nLAT, 35.18, N\r\nLON, 97.44, W\r\nELEV, 0, m\r\nWMO, 72357\r\n"
                            "MISSING, -999\r\nVELT/DATA\r\nPRES, TEMP, TD, WIND, SPEED, GPM\r\n" +
                                rows);
        prompts.clear();
        prompts.answerFiles({file});
        VeltLoad();
        ASSERT_FALSE(Paths.DataFileName.empty());
        ASSERT_EQ(Snd.PresLvl, 0);
        VeltCalc(0);
        std::filesystem::remove(dir.path() + "/out/P.TXT");
        ExportAndEncodeWMO();
    };
    windsOnly("winds.csv",
              "-999, -999, -999, 270, 10, 0\r\n-999, -999, -999, 270, 20, 610\r\n"
              "-999, -999, -999, 280, 30, 1524\r\n-999, -999, -999, 290, 40, 2134\r\n");
    EXPECT_EQ(Words.MSG, "P.TXT");
    EXPECT_EQ(WmoExport.NotWritten, "");
    const std::string text = ReadAll(dir.path() + "/out/P.TXT");
    EXPECT_EQ(text.substr(0, 6), "PPBB  ") << text;
    EXPECT_EQ(text.find("TTAA"), std::string::npos) << text;
    // The surface takes the 1000-ft wind (270 deg, 15 kt); then 2000 and 3000 ft; 4000, 6000
    // and 7000 ft, the last just under the top wind at 2134 m; 8000 ft lies above it.
    std::vector<std::string> groups = PartGroups(text, "PPBB  ");
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups[0].substr(4), "/");  // the date group's fifth figure
    groups.erase(groups.begin());
    EXPECT_EQ(groups, (std::vector<std::string>{"72357", "90023", "27015", "27020", "27523", "90467", "27527", "28535",
                                                "29040="}));

    // A sodar's winds from 100 to 200 m above the ground: the surface has none, the 1000-ft row
    // lies above the top.
    ClearData();
    Snd = {};
    Snd.VELTNAME = "SODAR.TXT";
    Snd.WMO_s = "72357";
    Snd.WindLvl = 2;
    Snd.HGT.redim(2);
    Snd.DIR.redim(2);
    Snd.SPD.redim(2);
    Snd.HGT(1) = 100;
    Snd.HGT(2) = 200;
    Snd.DIR(1) = 270;
    Snd.DIR(2) = 280;
    Snd.SPD(1) = 10;
    Snd.SPD(2) = 12;
    VeltCalc(0);
    ASSERT_EQ(Snd.HGT(1), 100);
    std::filesystem::remove(dir.path() + "/out/P.TXT");
    ExportAndEncodeWMO();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/out/P.TXT")) << ReadAll(dir.path() + "/out/P.TXT");
    EXPECT_EQ(WmoExport.NotWritten,
              "the sounding has no temperature levels, and none of its winds stands at the surface or at a height "
              "the PILOT parts report, up to its top");
}

TEST_F(WmoEncoderTest, ValuesTheSoundingDoesNotHoldAreNotInvented) {
    // 850 hPa lies above ground, but no merged level stands exactly there.
    SetAnalysedSounding({{1013, 20.0f, 15.0f, 0, 180, 10},
                         {1000, 19.0f, 14.0f, 360, 190, 15},
                         {925, 15.0f, 10.0f, 2500, 210, 20},
                         {860, 11.0f, 6.0f, 4600, 220, 25},
                         {840, 9.0f, 4.0f, 5200, 220, 25},
                         {700, 0.0f, -5.0f, 10000, 230, 30}});
    Snd.WMO_s = "72357";
    // The fixed-height winds: the 3000-ft row has no direction (a calm or empty row).
    vb::Array2<float> table;
    table.redim(31, 3);
    for (long r = 1; r <= 31; ++r) {
        table(r, 1) = static_cast<float>(kFixedHeightRows[r - 1]);
        table(r, 2) = r == 3 ? 0.0f : 270.0f;
        table(r, 3) = r == 3 ? 0.0f : static_cast<float>(r);
    }
    enc.FilterWinds = &table;
    enc.Encode("1612");
    const auto a = PartGroups(enc.A_s, "TTAA  ");
    std::size_t at = 0;
    while (at < a.size() && a[at].substr(0, 2) != "85") at += 1;
    ASSERT_LT(at + 2, a.size());
    EXPECT_EQ(a[at], "85///");
    EXPECT_EQ(a[at + 1], "/////");
    EXPECT_EQ(a[at + 2], "/////");
    const auto p = PartGroups(enc.A_s, "PPBB  ");
    ASSERT_GE(p.size(), 6u);
    EXPECT_EQ(p[2], "90023");
    EXPECT_EQ(p[3], "27001");
    EXPECT_EQ(p[4], "27002");
    EXPECT_EQ(p[5], "/////");
}

TEST_F(WmoEncoderTest, AShortLandNumberIsWrittenAsTheFiveCharactersItIsLookedUpAs) {
    StandardSounding();
    Snd.WMO_s = "1001";
    enc.Encode("1612");
    EXPECT_EQ(enc.A_s.substr(0, 18), "TTAA  66122 01001 ");
    EXPECT_NE(enc.A_s.find("\r\nTTBB  6612/ 01001 00013 "), std::string::npos);
    EXPECT_EQ(Snd.WMO_s, "1001");
}

// Chooses the listing entry whose line holds `wanted`.
struct StationChooser : SoundingSelector {
    std::string wanted;
    SelectorAnswer ChooseSounding(const std::string&) override {
        for (long i = 1; i <= Index.NumVelts; ++i)
            if (Index.SoundingList(i).find(wanted) != std::string::npos) return {i, false};
        return {0, false};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

struct StandardLevel {
    float t, td;
    float dir, spd;
};

// The temperature, dew point and wind of each standard surface the merged levels carry.
std::vector<std::pair<float, StandardLevel>> StandardLevels() {
    std::vector<std::pair<float, StandardLevel>> out;
    for (float p : {1000.f, 925.f, 850.f, 700.f, 500.f, 400.f, 300.f, 250.f, 200.f, 150.f, 100.f, 70.f, 50.f, 30.f,
                    20.f, 10.f})
        for (long i = 1; i <= Analysis.AllLvl; ++i)
            if (Analysis.AllPRS(i) == p) {
                out.push_back({p, {Analysis.AllTMP(i), Analysis.AllDPT(i), Analysis.LvlDir(i), Analysis.LvlSpd(i)}});
                break;
            }
    return out;
}

class WmoRealBulletinTest : public WmoEncoderTest {
protected:
    void SetUp() override {
        WmoEncoderTest::SetUp();
        Coded = {};
        ClearCodedParts();
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
        InstallCodedDecoding();
    }
    void TearDown() override {
        Coded = {};
        ClearCodedParts();
        WmoEncoderTest::TearDown();
    }
    void Open(const std::string& path, const std::string& station = "74004") {
        ScopedSelector scope{chooser};
        chooser.wanted = station;
        prompts.answerFiles({path});
        Snd = {};
        Analysis = {};
        Index = {};
        Coded = {};
        ClearCodedParts();
        VeltLoad();
        ASSERT_FALSE(Paths.DataFileName.empty());
        VeltCalc(0);
    }
    StationChooser chooser;
};

TEST_F(WmoRealBulletinTest, Station74004IsEncodedAsItsBulletinAndReadsBack) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    Open(path);
    ASSERT_EQ(Snd.WMO_s, "74004");
    const auto before = StandardLevels();
    ASSERT_GE(before.size(), 11u);

    enc.UpperAtmosphere = 1;
    enc.Encode("0522");
    ASSERT_EQ(enc.A_s.substr(0, 35), "TTAA  55221 74004 99002 25679 11507");
    // The temperature and wind groups after the height groups of six surfaces, as the bulletin has them.
    const auto a = PartGroups(enc.A_s, "TTAA  ");
    struct Surface {
        const char *code, *temp, *wind;
    } surfaces[] = {{"00", "24879", "12006"}, {"92", "18474", "09010"}, {"85", "13471", "17508"},
                    {"70", "02459", "12521"}, {"50", "17517", "15018"}, {"10", "64572", "16015"}};
    for (const auto& s : surfaces) {
        SCOPED_TRACE(s.code);
        std::size_t i = 5;
        while (i < a.size() && a[i].substr(0, 2) != s.code) i += 3;
        ASSERT_LT(i + 2, a.size());
        EXPECT_EQ(a[i + 1], s.temp);
        EXPECT_EQ(a[i + 2], s.wind);
    }

    // Part B keeps the bulletin's significant level of 619 mb, -6.1 deg C, depression 5.0.
    const auto b = PartGroups(enc.A_s, "TTBB  ");
    const auto at = std::find(b.begin(), b.end(), "88619");
    ASSERT_NE(at, b.end());
    ASSERT_NE(at + 1, b.end());
    EXPECT_EQ(*(at + 1), "06150");

    // The whole message read back gives the same standard levels.
    const std::string again = dir.write("encoded.txt", enc.A_s + "\r\n");
    Open(again);
    EXPECT_EQ(Snd.WMO_s, "74004");
    const auto after = StandardLevels();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        SCOPED_TRACE(before[k].first);
        EXPECT_EQ(after[k].first, before[k].first);
        EXPECT_NEAR(after[k].second.t, before[k].second.t, 0.051);
        EXPECT_NEAR(after[k].second.td, before[k].second.td, 0.51);
        if (before[k].second.dir == 0) continue;  // no wind on this level before
        EXPECT_NEAR(after[k].second.dir, before[k].second.dir, 2.5);
        EXPECT_NEAR(after[k].second.spd, before[k].second.spd, 0.51);
    }
}

// A sounding to 10 hPa coded with part C and read back: its Id is 1, and the winds of the part C
// surfaces come back at their surfaces; a part C VELT wrote before with Id "/" and the same
// groups reads back the same.
TEST_F(WmoRealBulletinTest, PartCOfASoundingTo10HpaReadsBackWithItsWinds) {
    DeepSounding(10);
    Snd.WMO_s = "72357";
    enc.UpperAtmosphere = 1;
    enc.Encode("0612");
    const std::size_t at = enc.A_s.find("TTCC  ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(enc.A_s.substr(at, 17), "TTCC  56121 72357");
    const std::vector<std::pair<float, StandardLevel>> coded = StandardLevels();
    std::string old = enc.A_s;
    old[at + 10] = '/';
    for (const std::string& message : {enc.A_s, old}) {
        SCOPED_TRACE(message.substr(at, 17));
        Open(dir.write("encoded.txt", message + "\r\n"), "72357");
        const std::vector<std::pair<float, StandardLevel>> read = StandardLevels();
        for (float P : {70.f, 50.f, 30.f, 20.f, 10.f}) {
            SCOPED_TRACE(P);
            const auto want = std::find_if(coded.begin(), coded.end(), [&](const auto& l) { return l.first == P; });
            const auto got = std::find_if(read.begin(), read.end(), [&](const auto& l) { return l.first == P; });
            ASSERT_NE(want, coded.end());
            ASSERT_NE(got, read.end());
            // The tenths carry the sign: -62.0 is coded as -62.1.
            EXPECT_NEAR(got->second.t, want->second.t, 0.11);
            EXPECT_NEAR(got->second.dir, want->second.dir, 2.5);
            EXPECT_NEAR(got->second.spd, want->second.spd, 0.51);
        }
    }
}

// A sounding to 5 hPa coded and read back with the program's coded reader: part C's surfaces end
// at 10 hPa (Id 1), and its levels at 7 and 5 hPa come back from part D with their temperatures.
TEST_F(WmoRealBulletinTest, LevelsAbove10HpaReadBackFromPartD) {
    DeepSounding(5);
    Snd.WMO_s = "72357";
    enc.UpperAtmosphere = 1;
    enc.Encode("0612");
    EXPECT_NE(enc.A_s.find("TTCC  56121 72357"), std::string::npos) << enc.A_s;
    Open(dir.write("encoded.txt", enc.A_s + "\r\n"), "72357");
    for (const auto& [P, T] : {std::pair{10.f, -46.0f}, std::pair{7.f, -42.0f}, std::pair{5.f, -38.0f}}) {
        SCOPED_TRACE(P);
        long at = 0;
        for (long i = 1; i <= Snd.PresLvl && at == 0; ++i)
            if (Snd.PRS(i) == P) at = i;
        ASSERT_GT(at, 0) << "no level at this pressure";
        // The tenths carry the sign: -42.0 is coded as -42.1.
        EXPECT_NEAR(Snd.TMP(at), T, 0.11);
    }
    EXPECT_FLOAT_EQ(Snd.PRS(Snd.PresLvl), 5);
}

TEST_F(WmoEncoderTest, TheSettingsFileIsWrittenWithDefaultsAndReadBack) {
    const std::string path = EncodeSettingsFile();
    EXPECT_EQ(path, dir.path() + "/VELT0.ENC");
    enc.WindUnits = 1;
    enc.ShipID = "XYZ";
    enc.GetEncodeSettings();  // missing: defaults, and the file written with them
    EXPECT_EQ(enc.WindUnits, 0);
    EXPECT_EQ(enc.ShipID, "-----");
    EXPECT_EQ(enc.StationTypeNumber, 1);
    EXPECT_EQ(ReadAll(path), "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n0,0,0\r\n"
                             "\"00000\",\"----\",\"-----\"\r\n\"00000\",\"----\",\"-----\"\r\n0,\"N\",0,\"W\"\r\n"
                             "0,\"M\"\r\n1,0,0,0,0\r\n\"\",\"\",\"\",\"\",\"\"\r\n");

    enc.Latitude = 34.5;
    enc.LatHem = "S";
    enc.StationTypeNumber = 3;
    enc.BatchShipID = "SHIP1";
    enc.SaveEncodeSettings();
    WMOEncoder other;
    other.GetEncodeSettings();
    EXPECT_EQ(other.Latitude, 34.5);
    EXPECT_EQ(other.LatHem, "S");
    EXPECT_EQ(other.StationTypeNumber, 3);
    EXPECT_EQ(other.BatchShipID, "SHIP1");

    // A damaged file is kept beside the new one.
    dir.write("VELT0.ENC", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n0,0\r\n");
    WMOEncoder third;
    third.Latitude = 9;
    third.GetEncodeSettings();
    EXPECT_EQ(third.Latitude, 0);
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
}

TEST_F(WmoEncoderTest, TheBatchRouteWritesOneMessageNamedByTheMask) {
    StandardSounding();
    Snd.StationID = "KOUN";
    Snd.SoundingDTG2 = "DTG: 2011-05-21 12:00:00";
    Snd.SondeGroup_s = "00400";  // the launch time of the 31313 section is the sounding's
    Sys.WMOEncodeNumber_s = "72357";
    Sys.WMOFileMask_s = "WMO_@ICAO_@Y@M@D_@H@N.TXT";
    std::filesystem::create_directory(dir.path() + "/out");
    Sys.WMOEncodeFolder = dir.path() + "/out";
    long filtered = 0;
    vb::Array2<float> table;
    WmoEncoderHooks.Filter = [&] {
        EXPECT_EQ(Encoders.WMOPending, -1);
        ++filtered;
    };
    WmoEncoderHooks.FilterWinds = [&] { return &table; };

    ExportAndEncodeWMO();
    EXPECT_EQ(filtered, 1);
    EXPECT_EQ(Words.MSG, "WMO_KOUN_20110521_1200.TXT");
    const std::string text = ReadAll(dir.path() + "/out/WMO_KOUN_20110521_1200.TXT");
    // Knots by default: the day plus 50; the station number the stored default for the run.
    EXPECT_EQ(text.substr(0, 18), "TTAA  71122 72357 ");
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 3), "=\r\n");
    EXPECT_EQ(text.substr(text.size() - 20), "31313 00400 81200=\r\n");
    EXPECT_EQ(Snd.WMO_s, "");
    EXPECT_EQ(Encoders.WMOPending, 0);
    // The settings file was missing: written with the defaults.
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/VELT0.ENC"));

    // A missing folder outside the timer runs is reported and nothing is written.
    Sys.WMOEncodeFolder = dir.path() + "/absent";
    Words.MSG.clear();
    prompts.clear();
    prompts.answer(1);
    ExportAndEncodeWMO();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Encoded file path does not exist");
    EXPECT_EQ(prompts.asked()[0].text, "Path = " + dir.path() + "/absent");
    EXPECT_EQ(filtered, 1);
    EXPECT_EQ(Words.MSG, "");
    WmoEncoderHooks = {};
}

// The station number of the batch message: the sounding's own when it has five characters and
// is not "00000", else the stored default when that is one, else "00000"; the sounding keeps
// its own number afterwards.
TEST_F(WmoEncoderTest, TheBatchMessageTakesTheDefaultNumberOnlyWhenTheSoundingHasNone) {
    const struct {
        const char *own, *fallback, *coded;
    } cases[] = {
        {"72250", "72357", "72250"}, {"00000", "72357", "72357"}, {"", "72357", "72357"},
        {"1234", "72357", "72357"},  {"00000", "0", "00000"},     {"00000", "1234", "00000"},
    };
    std::filesystem::create_directory(dir.path() + "/out");
    WmoEncoderHooks.Filter = [] {};
    vb::Array2<float> table;
    WmoEncoderHooks.FilterWinds = [&] { return &table; };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " / " + c.fallback);
        StandardSounding();
        Snd.SoundingDTG2 = "DTG: 2011-05-21 12:00:00";
        Snd.WMO_s = c.own;
        Sys.WMOEncodeNumber_s = c.fallback;
        Sys.WMOFileMask_s = "T.TXT";
        Sys.WMOEncodeFolder = dir.path() + "/out";
        ExportAndEncodeWMO();
        const std::string text = ReadAll(dir.path() + "/out/T.TXT");
        EXPECT_EQ(text.substr(0, 18), "TTAA  71122 " + std::string(c.coded) + " ");
        EXPECT_EQ(Snd.WMO_s, c.own);
    }
}

TEST_F(WmoEncoderTest, TheWindowsEntryChecks) {
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    EXPECT_EQ(CheckWMOnumber("1001").result, 0);  // station 01001 of the shipped list
    EXPECT_EQ(CheckWMOnumber("01001").result, 0);
    const WmoNumberCheck missing = CheckWMOnumber("1234");
    EXPECT_EQ(missing.result, 1);
    EXPECT_EQ(missing.message.substr(0, 51), "Warning: The WMO number is not in the Locator file.");
    EXPECT_EQ(CheckWMOnumber("99999").result, 1);
    EXPECT_EQ(CheckWMOnumber("").result, 2);
    EXPECT_EQ(CheckWMOnumber("").message,
              "Warning ... Without a valid WMO number,\rSurface elevation (and coordinates) are not available and "
              "could cause data analysis problems.");

    EXPECT_EQ(CheckSiteID("ABCD", "Mobile"), "");
    EXPECT_EQ(CheckSiteID("AB1D", "Mobile"), "Site ID must be 4 alpha-characters long.\r");
    EXPECT_EQ(CheckSiteID("----", "Mobile"), "Site ID must be 4 alpha-characters long.\r");
    EXPECT_EQ(CheckSiteID("AB1D", "Ship"), "");
    EXPECT_EQ(CheckSiteID("AB1DE", "Ship"), "");
    EXPECT_EQ(CheckSiteID("-----", "Ship"), "Site ID must be 4-5 alpha-numeric characters long.\r");
    EXPECT_EQ(CheckSiteID("abcd", "Ship"), "Site ID must be 4-5 alpha-numeric characters long.\r");

    EXPECT_EQ(CheckLatLon(45, 120), "");
    EXPECT_EQ(CheckLatLon(91, 120), "Latitude value is out or range.");
    EXPECT_EQ(CheckLatLon(91, 181), "Longitude value is out or range.");
    EXPECT_EQ(CheckElevation("-12"), "");
    EXPECT_EQ(CheckElevation("12a"), "Elevation data can only be numeric values.\r");

    for (const char* good : {"0522", "3123", "0100"}) EXPECT_TRUE(DayHourValid(good)) << good;
    for (const char* bad : {"3212", "0525", "0012"}) EXPECT_FALSE(DayHourValid(bad)) << bad;
    EXPECT_EQ(FileMaskBadChar("WMO_@ICAO_@Y@M@D_@H@N.TXT"), 0);
    EXPECT_EQ(FileMaskBadChar("WMO*.TXT"), '*');
}

}  // namespace
}  // namespace velt::test
