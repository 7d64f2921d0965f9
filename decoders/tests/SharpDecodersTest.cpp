// The SHARP family's decoders: the real NSHARP file of the shared test data opened as File > Open
// opens it, and small files written from the three layouts for the rules the real file does not
// show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderFind.h"
#include "decoders/DecoderState.h"
#include "decoders/ModelDecoders.h"
#include "decoders/SharpDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "output/encoders/EncodeWmoRun.h"
#include "output/encoders/EncodeWMO.h"
#include "sounding/EncoderFlags.h"
#include "sounding/OutputFileNames.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

// A station list holding the key the decoders build for Omaha.
void WriteOmahaList(const TempDir& dir) {
    std::string text;
    for (int k = 1; k <= 12; ++k) text += "\"heading " + std::to_string(k) + "\"\r\n";
    text += "72293,\"KNKX\",\"SAN DIEGO/MIRAMAR\",\"CA\",128,32.85,N,117.11,W\r\n";
    text += " 72558,\"KOAX\",\"OMAHA/VALLEY\",\"NE\",350,41.31,N,96.36,W\r\n";
    text += "99999,\"\",\"\",\"\",0,0.00,N,0.00,E\r\n";
    dir.write("VELT.STN", text);
}

class SharpDecodersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallModelDecoders();
        InstallRawFinders();
        WriteOmahaList(dir);
    }
    // File > Open on `path` (one sounding: no choice asked).
    void Open(const std::string& path) {
        prompts.answerFiles({path});
        VeltLoad();
    }
    // The file written, its first lines handed as the load hands them, and the decoder run.
    void Write(const std::string& name, const std::vector<std::string>& lines) {
        Paths.DriveFileName = dir.write(name, Join(lines));
        Paths.DataFileName = name;
        HandHead(Join(lines));
    }
    // The index of the PT level at pressure p, the wind level at height h (0: none).
    static long AtPressure(float p) {
        for (long i = 1; i <= Snd.PresLvl; ++i)
            if (Snd.PRS(i) == p) return i;
        return 0;
    }
    static long AtHeight(double h) {
        for (long i = 1; i <= Snd.WindLvl; ++i)
            if (Snd.HGT(i) == h) return i;
        return 0;
    }
};

std::vector<std::string> Nsharp(const std::string& title, const std::string& columns, const std::vector<std::string>& records) {
    std::vector<std::string> lines{"%TITLE%", title, "", columns, "------", "%RAW%"};
    lines.insert(lines.end(), records.begin(), records.end());
    lines.push_back("%END%");
    return lines;
}

TEST_F(SharpDecodersTest, TheRealNsharpFileOpened) {
    VELT_REQUIRE_SAMPLE(path, "sharp/14061619.OAX");
    // The shipped list names the station "OAX", as the title writes it: the built key "KOAX" is
    // not there, the title's own identifier is.
    ASSERT_TRUE(vb::FileExists(std::string(VELT_SOURCE_DIR) + "/share/VELT.STN"));
    dir.write("VELT.STN", ReadAll(std::string(VELT_SOURCE_DIR) + "/share/VELT.STN"));
    Open(path);
    EXPECT_EQ(Snd.DataForm_s, "NSHARP");
    EXPECT_EQ(Recogniser.x, 1);
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_FALSE(Paths.DataFileName.empty());
    EXPECT_EQ(Snd.VELTINFO, "72558 - OAX - OMAHA/VALLEY, NE - 140616/1900");
    EXPECT_EQ(Snd.WMO_s, "72558");
    EXPECT_EQ(Snd.StationID, "OAX");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 41.31);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 96.36);
    EXPECT_EQ(Snd.LonHem, "W");
    ASSERT_EQ(Snd.PresLvl, 150);
    ASSERT_EQ(Snd.WindLvl, 69);
    EXPECT_EQ(Snd.ElevM, 350);
    EXPECT_EQ(Snd.ElevF, 1148);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    struct Level {
        float prs, tmp, dpt;
        double hgt;
        int dir;
        float spd;
    };
    for (const Level& l : {Level{965.0f, 27.8f, 23.8f, 0, 150, 23}, Level{850.0f, 21.0f, 14.0f, 1110, 180, 50},
                           Level{700.0f, 11.6f, 2.6f, 2768, 215, 51}, Level{500.0f, -11.1f, -27.1f, 5470, 245, 52}}) {
        SCOPED_TRACE(l.prs);
        const long t = AtPressure(l.prs), w = AtHeight(l.hgt);
        ASSERT_GT(t, 0);
        ASSERT_GT(w, 0);
        EXPECT_FLOAT_EQ(Snd.TMP(t), l.tmp);
        EXPECT_FLOAT_EQ(Snd.DPT(t), l.dpt);
        EXPECT_EQ(Snd.DIR(w), l.dir);
        EXPECT_FLOAT_EQ(Snd.SPD(w), l.spd);
    }
    EXPECT_EQ(AtPressure(965.0f), 1);
    EXPECT_EQ(AtHeight(0), 1);
    EXPECT_FLOAT_EQ(Snd.PRS(150), 7.80f);
    EXPECT_FLOAT_EQ(Snd.TMP(150), -31.9f);
    EXPECT_FLOAT_EQ(Snd.DPT(150), -71.9f);
    EXPECT_EQ(Snd.HGT(69), 32873);
    EXPECT_EQ(Snd.DIR(69), 90);
    EXPECT_FLOAT_EQ(Snd.SPD(69), 39);
    EXPECT_EQ(Snd.PRS.ubound(), 150);
    EXPECT_EQ(Snd.HGT.ubound(), 69);

    // With the key in the list the station and the title's date-time make the information line.
    WriteOmahaList(dir);
    LoadSHARP_N();
    EXPECT_EQ(Snd.VELTINFO, "72558 - KOAX - OMAHA/VALLEY, NE - 140616/1900");
    EXPECT_EQ(Snd.WMO_s, "72558");
    EXPECT_EQ(Snd.StationID, "KOAX");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 41.31);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.PresLvl, 150);

    // A listed station whose title carries its position too: the information line takes the
    // title's date-time, not its last characters.
    dir.write("VELT.STN", ReadAll(std::string(VELT_SOURCE_DIR) + "/share/VELT.STN"));
    Write("bna.txt", Nsharp(" BNA 140728/0000 36.25,-86.56", "LEVEL", {"990, 210, 25, 20, 180, 10", "850, 1500, 18, 10, 200, 20"}));
    LoadSHARP_N();
    EXPECT_EQ(Snd.VELTINFO, "72327 - BNA - NASHVILLE/OLD HICKORY, TN - 140728/0000");
    EXPECT_EQ(Snd.StationID, "BNA");
}

// The title's date and time are the sounding's: the batch ENCODE of the real file codes them in
// its day-hour group and names its file by them, whatever the clock says.
TEST_F(SharpDecodersTest, TheRealNsharpFileIsCodedAndNamedByItsTitlesDateTime) {
    VELT_REQUIRE_SAMPLE(path, "sharp/14061619.OAX");
    dir.write("VELT.STN", ReadAll(std::string(VELT_SOURCE_DIR) + "/share/VELT.STN"));
    Open(path);
    ASSERT_EQ(Snd.PresLvl, 150);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2014-06-16 19:00:00");
    VeltCalc(0);
    Paths.DriveConfigs = dir.path() + "/";
    Sys.WMOEncodeNumber_s = "72357";
    Sys.WMOFileMask_s = "WMO_@ICAO_@Y@M@D_@H@N.TXT";
    std::filesystem::create_directory(dir.path() + "/out");
    Sys.WMOEncodeFolder = dir.path() + "/out";
    vb::Array2<float> table;
    WmoEncoderHooks.Filter = [] {};
    WmoEncoderHooks.FilterWinds = [&] { return &table; };
    const auto keptClock = FileNames.Clock;
    FileNames.Clock = [] { return vb::DateSerial(2026, 12, 30) + vb::TimeSerial(15, 41, 0); };
    ExportAndEncodeWMO();
    WmoEncoderHooks = {};
    FileNames.Clock = keptClock;
    EXPECT_EQ(Words.MSG, "WMO_OAX_20140616_1900.TXT");
    // Knots: the day plus 50, then the hour.
    EXPECT_EQ(ReadAll(dir.path() + "/out/WMO_OAX_20140616_1900.TXT").substr(0, 18), "TTAA  66191 72558 ");

    // A title without a valid date-time leaves the date to the clock.
    for (const char* title : {" OAX   141316/1900 ", " OAX   140631/1900 ", " OAX   140616/2500 ", " OAX   14061/1900 "}) {
        SCOPED_TRACE(title);
        Snd.SoundingDTG2.clear();
        Write("undated.txt", Nsharp(title, "LEVEL", {"990, 210, 25, 20, 180, 10", "850, 1500, 18, 10, 200, 20"}));
        LoadSHARP_N();
        EXPECT_EQ(Snd.PresLvl, 2);
        EXPECT_EQ(Snd.SoundingDTG2, "");
    }
    Write("leap.txt", Nsharp(" OAX   000229/0030 ", "LEVEL", {"990, 210, 25, 20, 180, 10", "850, 1500, 18, 10, 200, 20"}));
    LoadSHARP_N();
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2000-02-29 00:30:00");
}

// The real file cut inside its %RAW% record of 500 mb, or with a byte of that record damaged,
// loads the records before it, as the file that ends with "%END%" before that record loads
// them, without an error.
TEST_F(SharpDecodersTest, ACutOrDamagedRealFileKeepsItsCompleteRecords) {
    VELT_REQUIRE_SAMPLE(path, "sharp/14061619.OAX");
    const std::string text = ReadAll(path);
    const std::size_t record = text.find("\n 500.00,");
    ASSERT_NE(record, std::string::npos);
    const Opened before = OpenWritten("before.OAX", text.substr(0, record + 1) + "%END%\r\n");
    ASSERT_GT(before.p.size(), 20u);
    ASSERT_LT(before.p.size(), 150u);
    std::string damaged = text;
    damaged[record + 14] = 'x';  // in the record's height
    ExpectTheLevelsOf(before, {{"cut.OAX", text.substr(0, record + 25)}, {"damaged.OAX", damaged}});
}

TEST_F(SharpDecodersTest, NsharpRecordsAndTheOmegaLayout) {
    const std::string plain = "   LEVEL       HGHT       TEMP       DWPT       WDIR       WSPD";
    const std::string omega = plain + "       OMEG";
    struct Case {
        std::string name, columns;
        std::vector<std::string> records;
        int t, w;
    };
    for (const Case& c : {
             // The omega column is read past, not taken for the next record's pressure.
             Case{"omega", omega, {"900, 500, 20, 10, 180, 20, -0.5", "800, 1500, 10, 5, 190, 30, 0.2", "700, 3000, 0, -5, 200, 40, 0.1"}, 3, 3},
             // A pressure that does not fall gives neither level; a missing direction keeps the
             // temperature level only.
             Case{"order", plain, {"900, 500, 20, 10, 180, 20", "900, 600, 19, 9, 185, 25", "800, 1500, 10, -9999, -9999, -9999",
                                   "850, 1000, 15, 5, 170, 10", "700, 3000, 0, -5, 0, 40.5"},
                  3, 2},
         }) {
        SCOPED_TRACE(c.name);
        Write("n.txt", Nsharp(" XYZ   140616/1900 ", c.columns, c.records));
        LoadSHARP_N();
        ASSERT_EQ(Snd.PresLvl, c.t);
        ASSERT_EQ(Snd.WindLvl, c.w);
        EXPECT_FLOAT_EQ(Snd.PRS(2), 800);
        EXPECT_FLOAT_EQ(Snd.PRS(3), 700);
        EXPECT_EQ(Snd.HGT(c.w), 2500);
        EXPECT_EQ(Snd.DIR(c.w), c.name == "order" ? 360 : 200);
        EXPECT_FLOAT_EQ(Snd.SPD(c.w), 40);
        if (c.name == "order") {
            EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
        }
    }
}

// A record without its temperature still gives its wind, at the record's own height; the
// station stands at the first kept wind and its feet are the first temperature level's.
TEST_F(SharpDecodersTest, NsharpRecordWithoutTemperatureKeepsItsWindAtItsHeight) {
    const std::string plain = "   LEVEL       HGHT       TEMP       DWPT       WDIR       WSPD";
    struct Case {
        std::string name;
        std::vector<std::string> records;
        std::vector<float> pressures;
        std::vector<double> heights;
        std::vector<int> directions;
        float elevM, elevF;
    };
    const std::vector<Case> cases = {
        {"between two levels",
         {"900, 500, 20, 10, 180, 20", "850, 1000, -9999, -9999, 170, 10", "800, 1500, 10, 5, 190, 30"},
         {900, 800}, {0, 500, 1000}, {180, 170, 190}, 500, 1640},
        {"the first record",
         {"900, 500, -9999, -9999, 180, 20", "850, 1000, 15, 5, 170, 10", "800, 1500, 10, 5, 190, 30"},
         {850, 800}, {0, 500, 1000}, {180, 170, 190}, 500, 3281},
        {"without a direction either",
         {"900, 500, 20, 10, 180, 20", "850, 1000, -9999, -9999, -9999, -9999", "800, 1500, 10, 5, 190, 30"},
         {900, 800}, {0, 1000}, {180, 190}, 500, 1640},
        {"a pressure that does not fall",
         {"900, 500, 20, 10, 180, 20", "900, 1000, -9999, -9999, 170, 10", "800, 1500, 10, 5, 190, 30"},
         {900, 800}, {0, 1000}, {180, 190}, 500, 1640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("n.txt", Nsharp(" XYZ   140616/1900 ", plain, c.records));
        LoadSHARP_N();
        std::vector<float> p;
        for (long i = 1; i <= Snd.PresLvl; ++i) p.push_back(Snd.PRS(i));
        std::vector<double> h;
        std::vector<int> d;
        for (long i = 1; i <= Snd.WindLvl; ++i) {
            h.push_back(Snd.HGT(i));
            d.push_back(Snd.DIR(i));
        }
        EXPECT_EQ(p, c.pressures);
        EXPECT_EQ(h, c.heights);
        EXPECT_EQ(d, c.directions);
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevM);
        EXPECT_FLOAT_EQ(Snd.ElevF, c.elevF);
    }
}

// A station missing from the list: the title line gives the information line and, when it
// holds numbers, the position.
TEST_F(SharpDecodersTest, NsharpTitleLineOfAnUnlistedStation) {
    struct Case {
        std::string title, line3, info, latHem, lonHem;
        double lat, lon;
    };
    for (const Case& c : {Case{" XYZ   140616/1900 ", "", " XYZ   140616/1900 ", "", "", 0, 0},
                          Case{"short", " A LONGER THIRD LINE", " A LONGER THIRD LINE", "", "", 0, 0},
                          Case{"CAPE TOWN -33.97  18.60", "", "CAPE TOWN", "S", "E", 33.97, 18.6},
                          Case{"RESOLUTE 74.72;-94.98", "", "RESOLUTE", "N", "W", 74.72, 94.98},
                          // Latitude and longitude joined by a comma: the two numbers either
                          // side of it, whatever their digits.
                          Case{" BNA 140728/0000 36.25,-86.56", "", "BNA 140728/0000", "N", "W", 36.25, 86.56},
                          Case{" OUN 140728/0000 35.22,-97.44", "", "OUN 140728/0000", "N", "W", 35.22, 97.44},
                          Case{" GTF 140728/0000 47.5,-111.3", "", "GTF 140728/0000", "N", "W", 47.5, 111.3},
                          Case{" PPG 140728/0000 -14.33, -170.71", "", "PPG 140728/0000", "S", "W", 14.33, 170.71},
                          Case{" ST. JOHN'S, NF 47.67,-52.75", "", "ST. JOHN'S, NF", "N", "W", 47.67, 52.75}}) {
        SCOPED_TRACE(c.title);
        Snd.VELTINFO = "before";
        Snd.LatHem = Snd.LonHem = "";
        std::vector<std::string> lines = Nsharp(c.title, "LEVEL", {"900, 500, 20, 10, 180, 20"});
        lines[2] = c.line3;
        Write("cape.txt", lines);
        DataFinders();
        EXPECT_EQ(Snd.DataForm_s, "NSHARP");
        EXPECT_EQ(Index.NumVelts, 1);
        EXPECT_EQ(Snd.VELTINFO, c.info);
        EXPECT_EQ(Snd.LatHem, c.latHem);
        EXPECT_EQ(Snd.LonHem, c.lonHem);
        if (!c.latHem.empty()) {
            EXPECT_DOUBLE_EQ(Snd.LatDM, c.lat);
            EXPECT_DOUBLE_EQ(Snd.LonDM, c.lon);
        }
    }
}

TEST_F(SharpDecodersTest, FilesWithoutTheirDataSectionAreRefusedWithAWarning) {
    struct Case {
        std::string name;
        std::vector<std::string> lines;
        std::string text;
    };
    for (const Case& c : {Case{"sharp", {"SHARP OAX", "LEVEL", "", "SFCLVL 1000"}, "This SHARP data file is incomplete."},
                          Case{"nsharp", {"%TITLE%", " OAX   140616/1900 ", "%RAW%x"}, "This NSHARP data file is incomplete."}}) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        Write(c.name + ".txt", c.lines);
        DataFinders();
        EXPECT_EQ(Recogniser.x, -1);
        EXPECT_TRUE(Paths.DataFileName.empty());
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, c.text);
        EXPECT_EQ(prompts.asked()[0].title, "WARNING ...");
    }
}

std::vector<std::string> Sharp(bool winds) {
    std::vector<std::string> lines{"SHARP SOUNDING   OAX", "LEVEL  PRES  HGHT  TEMP  DWPT", "------", "SFCLVL", "SMOOTHED DATA",
                                   "965.0, 350, 27.8, 23.8, 0, 0, 150, 23.4", "850.0, 1460, 21.0, -999, 0, 0, -999, -999",
                                   "700.0, 3100, 11.6, 2.6, 0, 0, 215, 50.6", "%END%"};
    if (winds)
        for (const char* l : {"WINDS ALOFT", "0, 9999, 0, 0, 0, 0, 90, 99", "0, 350, 0, 0, 0, 0, 0, 12", "0, 1460, 0, 0, 0, 0, 180, 50.4", "%END%"})
            lines.push_back(l);
    return lines;
}

TEST_F(SharpDecodersTest, SharpSectionsThroughTheCascade) {
    Write("oax.txt", Sharp(true));
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "SHARP");
    EXPECT_EQ(Snd.StationID, "KOAX");
    EXPECT_EQ(Recogniser.x, 1);
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Snd.VELTINFO, "72558 - KOAX - OMAHA/VALLEY, NE");
    EXPECT_EQ(Snd.WMO_s, "72558");
    EXPECT_EQ(Snd.ElevM, 350);
    EXPECT_EQ(Snd.ElevF, 1148);
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    // The second set: the 850 hPa record has no direction, so the 700 hPa one is second.
    ASSERT_EQ(Snd.PresLvlX, 2);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(2), 700);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(2), 215);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(2), 51);
    // The wind section's first record gives no level.
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.WindLvlBase, 2);
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.DIR(1), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(1), 12);
    EXPECT_EQ(Snd.HGT(2), 1110);
    EXPECT_EQ(Snd.DIR(2), 180);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 50);
}

TEST_F(SharpDecodersTest, SharpWithoutWindsOrListedStation) {
    // No wind section: the count of the sounding before does not stand over the emptied arrays.
    Snd.WindLvl = 7;
    Snd.VELTINFO = "before";
    std::string key = "KXYZ";
    Write("oax.txt", Sharp(false));
    LoadSHARP(key);
    EXPECT_EQ(Recogniser.x, 0);
    EXPECT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "before");
    EXPECT_EQ(Snd.StationID, "KXYZ");
}

TEST_F(SharpDecodersTest, SharpSectionsLongerThanTheFirstCapacityKeepEveryRecord) {
    std::vector<std::string> lines{"SHARP", "LEVEL", "", "SFCLVL", "SMOOTHED"};
    for (int k = 0; k < 250; ++k) lines.push_back(std::to_string(1000 - 3 * k) + ", " + std::to_string(10 * k) + ", 10, 5, 0, 0, 180, 10");
    lines.push_back("%END%");
    lines.push_back("WINDS");
    for (int k = 0; k <= 250; ++k) lines.push_back("0, " + std::to_string(10 * k) + ", 0, 0, 0, 0, 200, 20");
    lines.push_back("%END%");
    Write("long.txt", lines);
    std::string key = "KOAX";
    LoadSHARP(key);
    ASSERT_EQ(Snd.PresLvl, 250);
    EXPECT_EQ(Snd.PresLvlX, 250);
    ASSERT_EQ(Snd.WindLvl, 250);
    EXPECT_FLOAT_EQ(Snd.PRS(250), 253);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(250), 253);
    EXPECT_EQ(Snd.HGT(250), 2500);

    std::vector<std::string> text{"OBS BUFRUA KOAX 140616/1900 LAT= 41.32 LON= -96.37", "PRESSURE HEIGHT TEMP DWPT WDIR WSPD"};
    for (int k = 0; k < 250; ++k) text.push_back(std::to_string(1000 - 3 * k) + ".0   " + std::to_string(1000 + 10 * k) + ".0  10.0  5.0  180  10");
    Write("long2.txt", text);
    LoadSHARP_N2();
    ASSERT_EQ(Snd.PresLvl, 250);
    ASSERT_EQ(Snd.WindLvl, 250);
    EXPECT_FLOAT_EQ(Snd.PRS(250), 253);
    EXPECT_EQ(Snd.HGT(250), 2490);
}

TEST_F(SharpDecodersTest, Nsharp2LevelLinesOpened) {
    const std::vector<std::string> lines{
        "OBS BUFRUA KOAX 140616/1900 LAT= 41.32 LON= -96.37",
        "PRESSURE   HEIGHT   TEMP   DWPT   WDIR   WSPD",
        " 965.0   350.0  27.8  23.8  150  23",
        "ABC",
        "   0.0    10.0  27.8  23.8  150  23",
        " 925.0   722.0 -9999 -9999  150  34",
        " 850.0  1460.0  21.04 -9999  180  50",
        " 850.0  1500.0  20.0  10.0  999  10",
        " 700.0  3118.0  11.6   2.6    0  51",
        "",
        " 500.0  5820.0 -11.1 -27.1  245  52",
    };
    Paths.DriveFileName = dir.write("oax2.txt", Join(lines));
    Open(Paths.DriveFileName);
    EXPECT_EQ(Snd.DataForm_s, "NSHARP2");
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Snd.VELTINFO, "KOAX  DTG: 140616/1900");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 140616/1900");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 41.32);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 96.37);
    EXPECT_EQ(Snd.LonHem, "W");
    // 925 hPa has no temperature but a wind; the second 850 hPa line neither; the empty line ends.
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 850);
    EXPECT_FLOAT_EQ(Snd.TMP(2), 21.0f);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    EXPECT_FLOAT_EQ(Snd.PRS(3), 700);
    ASSERT_EQ(Snd.WindLvl, 4);
    EXPECT_EQ(Snd.ElevM, 350);
    const std::vector<double> heights{0, 372, 1110, 2768};
    const std::vector<int> dirs{150, 150, 180, 360};
    for (long i = 1; i <= 4; ++i) {
        EXPECT_EQ(Snd.HGT(i), heights[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ(Snd.DIR(i), dirs[static_cast<std::size_t>(i - 1)]) << i;
    }
    EXPECT_FLOAT_EQ(Snd.SPD(2), 34);
}

}  // namespace
}  // namespace velt::test
