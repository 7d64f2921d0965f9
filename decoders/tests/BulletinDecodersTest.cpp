#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/ProgramPreferences.h"
#include "core/Vb.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/CodedInstall.h"
#include "decoders/DecoderFind.h"
#include "decoders/DecoderState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CodedParts.h"
#include "sounding/tests/LoadTestSupport.h"

namespace velt::test {
namespace {

class BulletinTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        Coded = {};
        ClearCodedParts();
        Helpers = {};
    }
    void TearDown() override {
        LoadTest::TearDown();
        Coded = {};
        Helpers = {};
    }
    // What a case of a table starts from: the program state reset, the scratch folder as the
    // user, data and program folder.
    void Reset() {
        SoundingFileTest::Reset();
        Coded = {};
        ClearCodedParts();
        Helpers = {};
        Paths.DriveUser = Paths.DriveD = Paths.DriveP = dir.path() + "/";
    }
    // The data file `name` of the scratch folder, as the load hands it to a decoder.
    void Hand(const std::string& name, const std::string& text) {
        Paths.DriveFileName = dir.write(name, text);
        Paths.DataFileName = name;
    }
    std::string Work() const { return dir.file(kOgimetWorkFile); }
};

// ---- Ogimet query output -------------------------------------------------------------------

TEST_F(BulletinTest, OgimetMessagesLoseTheirTimeStampsIntoTheWorkFile) {
    Hand("query.txt", Join({"##########################", "# Query made at 2009/01/05 13:00", "",
                            "200901051200 TTAA 55121 72357 99972=", "200901051200 NIL TTBB 55128 72357=",
                            "", "200901051200 PPBB 55120 72357 90012=", "     200901051200 TTCC 55127 72357 70845=",
                            "# comment after the messages", "200901051200 TTDD NIL="}));
    LoadOgimet();
    EXPECT_EQ(Words.MSG, "Ogi");
    EXPECT_EQ(Load.OgimetPage, -1);
    EXPECT_EQ(Load.OgimetSource, "query.txt");
    // Each message followed by an empty line; a line beginning with a blank loses 18
    // characters; after the first message "NIL" lines and empty lines are dropped, "#" lines
    // are cut like messages.
    EXPECT_EQ(ReadAll(Work()), Join({"TTAA 55121 72357 99972=", "", "PPBB 55120 72357 90012=", "", "TTCC 55127 72357 70845=", "",
                                     "er the messages", ""}));
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "");

    // The first message line is copied even when it holds "NIL".
    Hand("query2.txt", Join({"###", "# Query made", "200901051200 PPCC 5600/ 42182 NIL=", "200901051200 PPDD NIL="}));
    LoadOgimet();
    EXPECT_EQ(ReadAll(Work()), Join({"PPCC 5600/ 42182 NIL=", ""}));
}

TEST_F(BulletinTest, OgimetQueriesWithoutMessagesOrWithShortLines) {
    // No message line: a work file of an earlier query is removed and MSG left empty, so the
    // recogniser goes on and never decodes the stale file.
    // The user is told why nothing loads; a download cut inside its first message line is no
    // message either.
    for (const char* last : {"# nothing found", "2009010"}) {
        SCOPED_TRACE(last);
        dir.write(kOgimetWorkFile, "TTAA 55121 72357 99972=\r\n\r\n");
        Hand("empty.txt", Join({"###", "# Query made", last}));
        Words.MSG = "";
        prompts.clear();
        prompts.answer(1);
        LoadOgimet();
        EXPECT_EQ(Words.MSG, "");
        EXPECT_FALSE(vb::FileExists(Work()));
        EXPECT_EQ(Load.OgimetPage, 0);
        EXPECT_EQ(prompts.messages(),
                  std::vector<std::string>{"The Ogimet query empty.txt holds no TEMP or PILOT message."});
    }

    // A line shorter than its time stamp (a download cut inside its last line) holds no
    // message: it is passed over and the messages before it stay.
    Hand("short.txt", Join({"###", "# Query made", "200901051200 TTAA 55121 72357 99972=", "20090105"}));
    Words.MSG = "x";
    LoadOgimet();
    EXPECT_EQ(Words.MSG, "Ogi");
    EXPECT_EQ(ReadAll(Work()), Join({"TTAA 55121 72357 99972=", ""}));
    EXPECT_EQ(Load.OgimetPage, -1);
}

TEST_F(BulletinTest, AnOgimetQueryLoadsAsCodedTextNamedAfterTheWorkFile) {
    InstallRawFinders();
    InstallCodedDecoding();
    InstallBulletinDecoders();
    WriteStationList(dir);
    const std::vector<std::string> query = {
        "##########################################################",
        "# Query made at 01/06/2009 10:23:11 UTC",
        "##########################################################",
        "",
        "200901060000 TTAA 56001 72357 99972 24421 17010 00117 23419 18011 92793 19017 "
        "20518 85512 16018 22522 70127 02459 26031 50584 17517 27049 40753 29537 27060 "
        "30945 45559 27079 25059 53949 27085 20202 53377 27077 15386 56578 27063 10638 "
        "64572 27045 88200 60000 77999=",
        "200901060000 TTBB 56008 72357 00972 24421 11850 16018 22700 02459 33500 17517 "
        "44300 45559 55200 53377 66100 64572="};
    // Whatever follows the last whole message: a NIL report, an empty line, or a download cut
    // inside the next line.
    for (const char* last : {"200901060000 NIL", "", "X", "2011060", "200901060000", " 2009010600000"}) {
        SCOPED_TRACE(std::string("[") + last + "]");
        Reset();
        InstallRawFinders();
        InstallCodedDecoding();
        InstallBulletinDecoders();
        WriteStationList(dir);
        std::vector<std::string> lines = query;
        lines.push_back(last);
        prompts.clear();
        prompts.answerFiles({dir.write("ogimet.txt", Join(lines))});
        VeltLoad();
        EXPECT_EQ(Snd.VELTNAME, kOgimetWorkFile);
        EXPECT_EQ(Snd.DataForm_s, "CODED");
        EXPECT_EQ(Snd.WMO_s, "72357");
        ASSERT_GT(Snd.PresLvl, 10);
        long surface = 0;
        for (long i = 1; i <= Snd.PresLvl; ++i)
            if (Snd.PRS(i) == 972) surface = i;
        ASSERT_GT(surface, 0);
        EXPECT_FLOAT_EQ(Snd.TMP(surface), 24.4f);
        EXPECT_TRUE(prompts.messages().empty()) << prompts.messages().front();
    }
}

// ---- CLIMAT TEMP -----------------------------------------------------------------------------

// A message of the given groups, four to a line after the title's line.
std::string Climat(const std::vector<std::string>& groups) {
    std::string text = "CLIMAT TEMP";
    for (std::size_t k = 0; k < groups.size(); ++k) text += (k % 4 == 0 && k > 0 ? "\r\n" : " ") + groups[k];
    return text + "=\r\n";
}

// Surface groups 20131 53050, then the nine standard levels: heights 1457 ... 3800, the
// temperature code `codes[b]` (tens of the depression 0), depression units 50 (5.0 deg C) and
// the wind 52510 unless `missingWind` names the block.
std::vector<std::string> ClimatGroups(const std::string& first, int missingWind = 0) {
    const char* heights[] = {"1457", "3010", "5740", "9160", "1800", "3570", "6400", "0600", "3800"};
    const char* codes[] = {"123", "050", "175", "123", "800", "560", "610", "600", "590"};
    std::vector<std::string> g = {first, "72357", "20131", "53050"};
    for (int b = 0; b < 9; ++b) {
        g.push_back(std::string(heights[b]) + "1");
        g.push_back("1" + std::string(codes[b]) + "0");
        g.push_back("50///");
        g.push_back(b + 1 == missingWind ? "/////" : "52510");
    }
    return g;
}

TEST_F(BulletinTest, ClimatTempMessageGivesTheSurfaceAndTheStandardLevels) {
    WriteStationList(dir);
    Hand("climat.txt", Climat(ClimatGroups("51009")) + Climat(ClimatGroups("52010")));
    LoadClimatTemp();
    ASSERT_EQ(Snd.PresLvl, 10);
    ASSERT_EQ(Snd.WindLvl, 10);
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.VELTINFO, "NORMAN/WESTHEIMER OK / 1200Z Jan 2009");  // the first message only
    // The surface: hour code 2, 013 hPa, 15.3 deg C, depression 5.0.
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1013);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 15.3f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 10.3f);
    EXPECT_EQ(Snd.HGT(1), 0);
    const float pressures[] = {850, 700, 500, 300, 200, 150, 100, 50, 30};
    const double heights[] = {1457, 3010, 5740, 9160, 11800, 13570, 16400, 20600, 23800};
    // Below 400 hPa a code under 50 is negative too: 12.3 gives -62.3 at 300 hPa, +12.3 at 850.
    const float temperatures[] = {12.3f, 5.0f, 17.5f, -62.3f, -30.0f, -6.0f, -11.0f, -10.0f, -9.0f};
    for (long i = 2; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Snd.PRS(i), pressures[i - 2]);
        EXPECT_EQ(Snd.HGT(i), heights[i - 2] - Snd.ElevM);
        EXPECT_NEAR(Snd.TMP(i), temperatures[i - 2], 1e-5);
        EXPECT_NEAR(Snd.DPT(i), temperatures[i - 2] - 5.0f, 1e-5);
        EXPECT_EQ(Snd.DIR(i), 25);
        EXPECT_FLOAT_EQ(Snd.SPD(i), 10);  // month 51: knots already
    }
    EXPECT_EQ(Snd.ElevM, 357);
    EXPECT_EQ(Snd.PresLvlX, 10);  // every level had its wind
}

TEST_F(BulletinTest, ClimatTempMonthsYearsWindsAndShortMessages) {
    WriteStationList(dir);
    struct Case {
        std::string first;
        int missingWind;
        std::string info;
        float speed;
        int16_t windsAtLevels;
    } cases[] = {
        {"01009", 0, "NORMAN/WESTHEIMER OK / 1200Z Jan 2009", 19.43846f, 10},
        {"52998", 0, "NORMAN/WESTHEIMER OK / 1200Z Feb 1998", 10, 10},
        {"53500", 3, "NORMAN/WESTHEIMER OK / 1200Z Mar 2500", 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Reset();
        WriteStationList(dir);
        Hand("climat.txt", Climat(ClimatGroups(c.first, c.missingWind)));
        LoadClimatTemp();
        EXPECT_EQ(Snd.VELTINFO, c.info);
        EXPECT_NEAR(Snd.SPD(2), c.speed, 1e-4);
        EXPECT_EQ(Snd.PresLvlX, c.windsAtLevels);
        if (c.missingWind) {
            EXPECT_EQ(Snd.DIR(1 + c.missingWind), 0);
            EXPECT_EQ(Snd.SPD(1 + c.missingWind), 0);
        }
    }
    // A station not in the list keeps the "Station: " form; fewer than 4 groups decode nothing.
    Reset();
    WriteStationList(dir);
    Index.NumVelts = 1;
    Hand("climat.txt", "CLIMAT TEMP 51009 91234 20131=\r\n");
    LoadClimatTemp();
    EXPECT_EQ(Snd.VELTINFO, "Station: 91234 / 1200Z Jan 2009");
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_EQ(Snd.PresLvl, 0);
    // A group that does not read as a number is a fault for the load driver.
    Hand("climat.txt", "CLIMAT TEMP 51009 72357 2A131 53050=\r\n");
    EXPECT_EQ(ErrorOf([] { LoadClimatTemp(); }), 13);
}

// ---- Surface-layer CLIMAT tables -------------------------------------------------------------

// A table row: its label, then cell c right-aligned in the seven characters from 34 + 8c.
std::string Row(const std::string& label, const std::vector<std::string>& cells) {
    std::vector<std::pair<long, std::string>> pieces = {{1, label}};
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const long c = static_cast<long>(k) + 1;
        pieces.emplace_back(34 + 8 * c, std::string(7 - cells[k].size(), ' ') + cells[k]);
    }
    return Columns(pieces);
}

std::vector<std::string> Block(long columns, long firstPressure, long firstHeight, long emptyTemperature = 0) {
    // The pressure row names all 13 levels; the other rows are filled in the first `columns`.
    std::vector<std::string> p, h, t, d, s, w;
    for (long c = 1; c <= 13; ++c) p.push_back(vb::CStr(firstPressure - 50 * (c - 1)));
    for (long c = 1; c <= columns; ++c) {
        h.push_back(vb::CStr(firstHeight + 500 * (c - 1)));
        t.push_back(c == emptyTemperature ? "" : vb::Format(20.0 - 3 * c, "0.0"));
        d.push_back(c == 2 ? "" : c == 3 ? "0.0" : "4.0");
        s.push_back("5");
        w.push_back(vb::CStr(200 + c));
    }
    return {Row("Surface pressure (hPa)", p), Row("Altitude (m)", h), Row("Temperature (C)", t),
            Row("Dew point depression (C)", d), Row("Wind speed (m/s)", s), Row("Wind direction (deg)", w)};
}

TEST_F(BulletinTest, SurfaceLayerClimatTableColumnsBecomeLevels) {
    WriteStationList(dir);
    const std::string obsPoint = "ObsPoint: NORMAN OK (72357)   Times: 01.2009-12.2009 /";
    struct Case {
        long emptyTemperature;
        long levels;
    } cases[] = {{0, 18}, {9, 17}};  // an empty temperature cell gives no level; the columns after it still do
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emptyTemperature);
        std::vector<std::string> lines = {"S u r f a c e   l a y e r   C L I M A T", obsPoint, ""};
        for (const auto& l : Block(13, 1000, 1013, c.emptyTemperature)) lines.push_back(l);
        lines.push_back("");
        for (const auto& l : Block(5, 300, 9000)) lines.push_back(l);
        Hand("sfc.txt", Join(lines));
        LoadClimatTempSurface(obsPoint);
        ASSERT_EQ(Snd.PresLvl, c.levels);
        EXPECT_EQ(Snd.WindLvl, c.levels);
        EXPECT_EQ(Snd.VELTINFO, "72357 / NORMAN/WESTHEIMER OK / NORMANOK(72357) Times:01.2009-12.2009");
        // The surface: its pressure from the height row, height 0.
        EXPECT_FLOAT_EQ(Snd.PRS(1), 1013);
        EXPECT_EQ(Snd.HGT(1), 0);
        EXPECT_FLOAT_EQ(Snd.PRS(2), 950);
        EXPECT_EQ(Snd.HGT(2), 1513);
        EXPECT_NEAR(Snd.SPD(1), 9.719f, 1e-3);
        EXPECT_EQ(Snd.DIR(2), 202);
        EXPECT_FLOAT_EQ(Snd.DPT(1), Snd.TMP(1) - 4.0f);
        EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);       // an empty depression
        EXPECT_FLOAT_EQ(Snd.DPT(3), Snd.TMP(3));  // a depression of 0.0
        // The second block follows the first.
        const long b2 = c.levels - 4;
        EXPECT_FLOAT_EQ(Snd.PRS(b2), 300);
        EXPECT_EQ(Snd.HGT(b2), 9000);
        EXPECT_EQ(Snd.PresLvlX, c.levels);
    }
    // An "ObsPoint" line without the station number in brackets is a fault.
    EXPECT_NE(ErrorOf([] { LoadClimatTempSurface("ObsPoint: NORMAN Times: 2009 /"); }), 0);
}

// ---- Wind-profiler bulletins ---------------------------------------------------------------

std::string Gate(const std::string& height, const std::string& dir, const std::string& spd, const std::string& w) {
    return Columns({{1, height}, {7, dir}, {13, spd}, {19, w}, {26, "  0  0"}});
}

TEST_F(BulletinTest, WindBulletinsReadTheirStationAndRangeGates) {
    Pgm.SodarOption = 0;
    const std::vector<std::string> gates = {Gate("00100", "000.0", "010.0", "-0.300"), Gate("00200", "365.0", "005.0", "00.100"),
                                            Gate("00300", "359.6", "005.0", "00.000"), Gate("00400", "359.4", "005.0", "00.000"),
                                            Gate("00500", "/////", "/////", "//////"), Gate("00600", "180.0", "005.0", "00.000")};
    struct Case {
        const char* tag;
        std::string station;
        void (*decoder)();
        long levels;
        std::string wmo;
    } cases[] = {
        {"WNDOOBS", Columns({{1, "54511"}, {6, "-116.47055"}, {16, "  39.8080"}, {26, "00031.5"}, {34, "20140915000600"}}), WNDOOBS, 4, "54511"},
        {"WNDROBS", "54511 -116.47055 39.80800 00032.5 x 20140915000600", WNDROBS, 5, "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Reset();
        Pgm.SodarOption = 0;
        Snd.WMO_s = "keep";
        std::vector<std::string> lines = {std::string(c.tag) + " 54511", c.station, std::string(c.tag).substr(3) + " 1"};
        for (const auto& g : gates) lines.push_back(g);
        lines.push_back("NNNN");
        lines.push_back(Gate("00700", "090.0", "005.0", "00.000"));
        Hand("wind.txt", Join(lines));
        c.decoder();
        ASSERT_EQ(Snd.WindLvl, c.levels);
        EXPECT_EQ(Snd.PresLvl, 0);
        EXPECT_EQ(Snd.WMO_s, c.wmo);
        EXPECT_FLOAT_EQ(Snd.LonDM, 116.471f);
        EXPECT_EQ(Snd.LonHem, "W");
        EXPECT_FLOAT_EQ(Snd.LatDM, 39.808f);
        EXPECT_EQ(Snd.LatHem, "N");
        EXPECT_EQ(Snd.ElevM, 32);  // 31.5 and 32.5 both round to 32
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2014-09-15 00:06:00");
        EXPECT_EQ(Snd.VELTINFO, Snd.SoundingDTG2);
        EXPECT_EQ(Snd.WindWFlag, -1);
        const int16_t dirs[] = {360, 360, 360, 359};
        for (long i = 1; i <= 4; ++i) EXPECT_EQ(Snd.DIR(i), dirs[i - 1]) << i;
        EXPECT_NEAR(Snd.SPD(1), 19.43846f, 1e-4);
        EXPECT_NEAR(Snd.VVEL(1), -0.5832f, 1e-4);
        EXPECT_EQ(Snd.HGT(c.levels), c.levels == 4 ? 400 : 600);  // the "/////" gate ends or is passed over
    }
}

TEST_F(BulletinTest, WindBulletinsHoldAHundredGates) {
    for (long count : {100L, 101L}) {
        SCOPED_TRACE(count);
        Reset();
        Pgm.SodarOption = -1;
        std::vector<std::string> lines = {"WNDOOBS 54511",
                                          Columns({{1, "54511"}, {6, "-116.47055"}, {16, "  39.8080"}, {26, "00031.5"}, {34, "20140915000600"}}),
                                          "OOBS 1"};
        for (long k = 1; k <= count; ++k) lines.push_back(Gate(vb::Format(100.0 * k, "00000"), "090.0", "005.0", "00.000"));
        Hand("wind.txt", Join(lines));
        WNDOOBS();
        // 100 gates and the surface wind under them; the 101st is a fault that leaves none.
        EXPECT_EQ(Snd.WindLvl, count == 100 ? 101 : 0);
    }
}

// ---- GTS1 second data ----------------------------------------------------------------------

std::string Record(const std::string& t, const std::string& p, const std::string& rh, const std::string& dir, const std::string& spd,
                   const std::string& z) {
    return Columns({{1, "000001"}, {7, t}, {13, p}, {20, rh}, {24, std::string(36, '0')}, {61, dir}, {65, spd}, {69, z}});
}

class Gts1Test : public BulletinTest {
protected:
    void Give(std::vector<std::string> lines) {
        Hand("gts1.txt", Join(lines));
        Load.TextArray.redim(static_cast<long>(lines.size()));
        for (long n = 1; n <= static_cast<long>(lines.size()); ++n) Load.TextArray(n) = lines[static_cast<std::size_t>(n - 1)];
    }
    std::vector<std::string> Head(const std::string& station = "STN 121.45 -31.4 58000") {
        return {"GTS1 data", station, "gts1 ground system", "x", "20140915000600", "ZCZC SECOND"};
    }
};

TEST_F(Gts1Test, RecordsThatContinueTheAscentBecomeLevels) {
    std::vector<std::string> lines = Head();
    lines.push_back(Record(" 25.0", "1000.0", " 50", "000", "000", "00100"));
    lines.push_back(Record(" 20.0", " 950.0", "///", "000", "003", "00500"));
    lines.push_back(Record(" 19.0", " 950.0", " 60", "270", "010", "00600"));  // pressure not falling
    lines.push_back(Record(" 18.0", " 940.0", " 60", "270", "010", "00500"));  // height not rising
    lines.push_back(Record("/////", " 930.0", " 60", "270", "010", "00700"));
    lines.push_back(Record(" 15.0", " 900.0", " 60", "270", "010", "01000"));
    lines.push_back("NNNN");
    Give(lines);
    LoadGTS1();
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_FLOAT_EQ(Snd.PRS(3), 900);
    EXPECT_EQ(Snd.ElevM, 100);
    const double heights[] = {0, 400, 900};
    const int16_t dirs[] = {360, 0, 270};
    const float speeds[] = {0, 5.8f, 19.4f};
    for (long i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Snd.HGT(i), heights[i - 1]);
        EXPECT_EQ(Snd.DIR(i), dirs[i - 1]);
        EXPECT_FLOAT_EQ(Snd.SPD(i), speeds[i - 1]);
    }
    EXPECT_LT(Snd.DPT(1), Snd.TMP(1));
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    EXPECT_EQ(Snd.PresLvlX, 3);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2014-09-15 00:06:00");
    EXPECT_EQ(Snd.VELTINFO, Snd.SoundingDTG2);
    EXPECT_FLOAT_EQ(Snd.LonDM, 121.45f);
    EXPECT_EQ(Snd.LonHem, "E");
    EXPECT_FLOAT_EQ(Snd.LatDM, 31.4f);
    EXPECT_EQ(Snd.LatHem, "S");
}

TEST_F(Gts1Test, FilesOfEightLinesOrFewerHaveNoDataAndNobodyWaitsInUnattendedRuns) {
    std::vector<std::string> lines = Head();
    lines.push_back(Record(" 25.0", "1000.0", " 50", "000", "000", "00100"));
    lines.push_back(Record(" 20.0", " 950.0", " 50", "090", "003", "00500"));
    lines.push_back("NNNN");  // line 9
    Give(lines);
    prompts.answer(1);
    LoadGTS1();
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"GTS1 decoder found no data."});
    EXPECT_EQ(prompts.asked().back().title, "Data file error");
    EXPECT_EQ(Snd.PresLvl, 0);
    // In a timer or batch run the text is kept (a strict prompt would throw).
    for (auto* mode : {&Modes.TimerMode, &Modes.BatchActive}) {
        Reset();
        *mode = -1;
        Give(lines);
        LoadGTS1();
        EXPECT_EQ(Words.StoredError, "GTS1 decoder found no data.");
        EXPECT_EQ(Words.ErrorFlag, -1);
        EXPECT_EQ(Snd.PresLvl, 0);
    }
    // With "NNNN" on line 10 the three records decode.
    Reset();
    lines.insert(lines.end() - 1, Record(" 15.0", " 900.0", " 50", "090", "003", "01000"));
    Give(lines);
    LoadGTS1();
    EXPECT_EQ(Snd.PresLvl, 3);
}

TEST_F(Gts1Test, AStationLineWithoutAFieldAfterTheLatitudeFailsTheLoad) {
    std::vector<std::string> lines = Head("STN 121.45 -31.4");
    for (int k = 0; k < 3; ++k) lines.push_back(Record(" 25.0", "1000.0", " 50", "000", "000", "00100"));
    lines.push_back("NNNN");
    Give(lines);
    EXPECT_NE(ErrorOf([] { LoadGTS1(); }), 0);
}

}  // namespace
}  // namespace velt::test
