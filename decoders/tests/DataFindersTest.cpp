// What a hit of the recognition cascade does: the data type and class, the notes of its test,
// the decoder called with its arguments, the after-decoder rules and the result words; and the
// cascade in the load driver with the real sample files.
#include <gtest/gtest.h>

#include "core/Vb.h"
#include "decoders/VaisalaDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/LoadDriver.h"

using namespace velt;
using namespace velt::test;

namespace {

class DataFindersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        Snd.VELTNAME = "BEFORE";
        Load.FileFormat = "Unknown";
    }
};

}  // namespace

TEST_F(DataFindersTest, ADirectHitSetsItsWordsAndCallsItsDecoder) {
    struct Case {
        std::string what, text, decoder;
        std::string dataType, fileFormat;
        bool named;            // VELTNAME = DataFileName
        std::string status;    // the progress text shown ("" none)
        std::string kind;      // the decoder's kind word
    };
    const std::vector<Case> cases = {
        {"MeteoSwiss", "MeteoSwiss 06610\r\nPressure\r\n", "LoadMeteoSwiss", "MeteoSwiss", "RAW", true, "Decoding . . .", ""},
        {"Lockheed temperature", "Time Pressure Temperature Dew Point\r\n", "LoadLockheed", "Lockheed Martin", "RAW", false,
         "Decoding data . . .", "Temp"},
        {"Lockheed wind", "Time Wind Speed Direction Height\r\n", "LoadLockheed", "Lockheed Martin", "RAW", false, "Decoding data . . .",
         "Wind"},
        {"Meteomodem keeps the class", "Temps HumTemp\r\n", "LoadMeteomodem", "Meteomodem", "Unknown", true, "", ""},
        {"SkyProbe", "Date Time Speed(mph)\r\n", "LoadSkyProbe", "SkyProbe", "RAW", true, "", ""},
        {"GRAW shows no status", "Groundstation Position Data:\r\nLongitude [deg]\r\n", "LoadGRAW", "GRAW", "RAW", false, "", ""},
        {"CLIMAT TEMP", "CLIMAT TEMP 1\r\n", "LoadClimatTemp", "CLIMAT TEMP", "RAW", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd.VELTNAME = "BEFORE";
        Load.FileFormat = "Unknown";
        Progress.ProgressText.clear();
        panel.calls.clear();
        calls.clear();
        UnregisterDecoders();
        Record(c.decoder);
        Hand("file.txt", c.text);
        DataFinders();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].decoder, c.decoder);
        EXPECT_EQ(calls[0].kind, c.kind);
        EXPECT_EQ(Snd.DataForm_s, c.dataType);
        EXPECT_EQ(Load.FileFormat, c.fileFormat);
        EXPECT_EQ(Index.NumVelts, 1);
        EXPECT_EQ(Snd.VELTNAME, c.named ? "file.txt" : "BEFORE");
        EXPECT_EQ(Words.MSG, "");
        bool shown = false;
        for (const auto& call : panel.calls) shown = shown || Contains(call, c.status);
        if (!c.status.empty()) {
            EXPECT_TRUE(shown) << "status " << c.status;
        }
    }
    // GRAW sets the text without showing it.
    EXPECT_EQ(Progress.ProgressText, "");
}

TEST_F(DataFindersTest, DecoderOutcomesAndAfterRules) {
    // "error" clears both names for the formats marked so; the load driver gets an empty word.
    Record("LoadMeteomodem", [] { Words.MSG = "error"; });
    Hand("m.txt", "Temps HumTemp\r\n");
    DataFinders();
    EXPECT_EQ(Snd.VELTNAME, "");
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Words.MSG, "");

    // Rule X: x = -1 from the decoder drops the file; otherwise one sounding.
    Record("LoadSHARP_N", [] { Recogniser.x = -1; });
    Hand("n.txt", "%TITLE%\r\n%RAW%\r\n");
    DataFinders();
    EXPECT_EQ(Paths.DataFileName, "");
    Record("LoadSHARP_N");
    Hand("n.txt", "%TITLE%\r\n%RAW%\r\n");
    DataFinders();
    EXPECT_EQ(Paths.DataFileName, "n.txt");
    EXPECT_EQ(Index.NumVelts, 1);

    // Rule P: no pressure level decoded.
    Record("LoadAVAPS");
    Hand("a.txt", "AVAPS-T01 STA\r\nAVAPS-T01 COM\r\n");
    DataFinders();
    EXPECT_EQ(Paths.DataFileName, "");
    Record("LoadAVAPS", [] { Snd.PresLvl = 3; });
    Hand("a.txt", "AVAPS-T01 STA\r\nAVAPS-T01 COM\r\n");
    DataFinders();
    EXPECT_EQ(Paths.DataFileName, "a.txt");

    // LoadHD's x = -1 drops the file as well.
    Record("LoadHD", [] { Recogniser.x = -1; });
    Hand("h.txt", "time[sec]  prs[hpa] lat[deg]\r\n");
    DataFinders();
    EXPECT_EQ(Paths.DataFileName, "");
}

TEST_F(DataFindersTest, DecoderArgumentsComeFromTheHead) {
    Record("LoadSippicanRTSOsiglvl");
    Hand("s.txt", "Flight ID: Date: Release Point: Sonde Serial Number Surface Data:\r\nPressure  Height\r\n");
    DataFinders();
    ASSERT_EQ(calls.size(), 1u);

    Record("LoadSHARP");
    Hand("sharp.txt", "   14061619 OAX\r\nLEVEL\r\n\r\nSFCLVL\r\n");
    DataFinders();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].stationID, "KOAX");

    Record("LoadClimatTempSurface");
    Hand("c.txt", "x\r\nS u r f a c e   l a y e r   C L I M A T\r\nObsPoint 12345\r\n");
    DataFinders();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].line, "ObsPoint 12345");
}

TEST_F(DataFindersTest, TaskOrClassByTheFirstRuleOrWideLine) {
    const std::string head = "Project ID: x\r\nLaunch Site Type/Site ID: y\r\nLaunch Location z\r\n";
    struct Case {
        std::string extra, dataType, decoder;
    };
    const std::vector<Case> cases = {
        {std::string(90, '-'), "TASK", "LoadTASK"},
        {std::string(91, '-'), "CLASS", "LoadCLASS"},
        {std::string(150, 'x') + "\r\n" + std::string(20, '-'), "CLASS", "LoadCLASS"},
    };
    for (const Case& c : cases) {
        calls.clear();
        Record("LoadTASK");
        Record("LoadCLASS");
        Hand("t.txt", head + c.extra + "\r\n");
        DataFinders();
        ASSERT_EQ(calls.size(), 1u) << c.dataType;
        EXPECT_EQ(calls[0].decoder, c.decoder);
        EXPECT_EQ(Snd.DataForm_s, c.dataType);
    }
    // No rule line in lines 1-25: no decoder, the data type stays.
    calls.clear();
    Snd.DataForm_s = "before";
    Hand("t.txt", head);
    DataFinders();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Snd.DataForm_s, "before");
    EXPECT_EQ(Words.MSG, "");
}

TEST_F(DataFindersTest, ResultWords) {
    // Ogimet: the extracted coded text is read as a page.
    Record("LoadOgimet", [] { Words.MSG = "Ogi"; });
    Hand("o.txt", "###\r\n# Query made\r\n");
    DataFinders();
    EXPECT_EQ(Words.MSG, "plain");
    EXPECT_EQ(Paths.DriveFileName, Paths.DriveUser + "OgimetCoded.txt");
    EXPECT_EQ(Index.NumVelts, 0);
    Words = {};
    Record("LoadOgimet");
    Hand("o.txt", "###\r\n# Query made\r\n");
    DataFinders();
    EXPECT_EQ(Words.MSG, "");

    // A decoder that is not built yet: the data type is refused by name.
    UnregisterDecoders();
    prompts.answer(1);
    Hand("k.txt", "Date Time Speed(mph)\r\n");
    DataFinders();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Paths.DataFileName, "");
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().title, "Data format not available");
    EXPECT_TRUE(Contains(prompts.asked().back().text, "SkyProbe"));

    // The wind-scan kinds of the lidar have no decoder: refused by their type, rule N.
    prompts.answer(1);
    Hand("Site_WLS100S_radial_wind_DBS_1.csv", "x\r\n");
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "Leosphere/DBS/CSV_Winds");
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_TRUE(Contains(prompts.asked().back().text, "Leosphere/DBS/CSV_Winds"));
}

TEST_F(DataFindersTest, AQuotedNasaTitleIsReportedAndNothingLoads) {
    Record("LoadNASAwinds");
    prompts.answer(1);
    Hand("nasa.csv", "\"UTC Date\",\"UTC Time\",\"Altitude\"\r\n5/12/2016,1:20:30,100\r\n");
    DataFinders();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_EQ(Words.MSG, "");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "nasa.csv");
    EXPECT_TRUE(Contains(prompts.asked()[0].text, "embedded quote ( \" ) characters."));

    // Quiet, batch, timer and merge runs keep the text and go on (a strict prompt would throw).
    for (auto* mode : {&Modes.QuietMode, &Modes.BatchActive, &Modes.TimerMode, &Modes.MergeMode}) {
        prompts.clear();
        Words = {};
        Index.NumVelts = 5;
        *mode = -1;
        Hand("nasa.csv", "\"UTC Date\",\"UTC Time\",\"Altitude\"\r\n5/12/2016,1:20:30,100\r\n");
        DataFinders();
        *mode = 0;
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(Index.NumVelts, 0);
        EXPECT_EQ(Words.MSG, "");
        EXPECT_TRUE(Contains(Words.StoredError, "embedded quote ( \" ) characters.")) << Words.StoredError;
    }
}

TEST_F(DataFindersTest, AFileNoTestTakesLeavesContinueAndChangesNothing) {
    LogOn();
    Snd.DataForm_s = "Unknown";
    Index.NumVelts = 0;
    Recogniser.IGRAVersion = 7;
    Hand("plain.txt", "Nothing to see here\r\n12 34 56\r\n");
    DataFinders();
    EXPECT_EQ(Words.MSG, "continue");
    EXPECT_EQ(Snd.DataForm_s, "Unknown");
    EXPECT_EQ(Load.FileFormat, "Unknown");
    EXPECT_EQ(Snd.VELTNAME, "BEFORE");
    EXPECT_EQ(Paths.DataFileName, "plain.txt");
    EXPECT_EQ(Index.NumVelts, 0);
    EXPECT_EQ(Recogniser.IGRAVersion, 7);
    EXPECT_EQ(Recogniser.D_s, "");
    EXPECT_TRUE(prompts.asked().empty());
    // The checkpoints of the second group, in order.
    const std::string log = LogText();
    std::size_t at = 0;
    for (const char* point : {":152", ":155", ":160", ":165", ":170", ":172", ":177", ":178"}) {
        const std::size_t p = log.find(std::string("DecoderFind:DataFinders") + point, at);
        ASSERT_NE(p, std::string::npos) << point;
        at = p;
    }
}

TEST_F(DataFindersTest, TheOpenRoadListsTheRealIgraFileAndActsOnTheWords) {
    InstallRawFinders();
    WriteStationList(dir);
    auto open = [&](const std::string& path) {
        prompts.clear();
        selector.offered.clear();
        Index = {};
        Snd.VELTNAME = "PREVIOUS.RAW";
        prompts.answerFiles({path});
    };
    // IGRA version 2: three soundings listed by their header lines; the chosen one reaches the
    // IGRA decoder, refused by name while it is not there.
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    open(igra);
    selector.soundings.push_back({2, false});
    prompts.answer(1);
    VeltLoad();
    EXPECT_EQ(Recogniser.IGRAVersion, 2);
    ASSERT_EQ(selector.offered.size(), 1u);
    const std::vector<std::string>& titles = selector.offered[0];
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_TRUE(titles[0].ends_with("DTG: 2015-01-23 12:00:00")) << titles[0];
    EXPECT_TRUE(titles[1].ends_with("DTG: 2015-01-24 00:00:00")) << titles[1];
    EXPECT_TRUE(titles[2].ends_with("DTG: 2015-01-24 12:00:00")) << titles[2];
    EXPECT_TRUE(BeginsWith(titles[0], "11035")) << titles[0];
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Snd.DataForm_s, "IGRA");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Data format not available"}));
    EXPECT_TRUE(Contains(prompts.messages()[0], "IGRA data"));
    EXPECT_EQ(Paths.DataFileName, "");
    // The line buffer holds the file; sounding 2 starts at its second header.
    EXPECT_EQ(Load.SoundingStartLines(2), 125);

    // The real NSHARP file: test 74.
    VELT_REQUIRE_SAMPLE(sharp, "sharp/14061619.OAX");
    open(sharp);
    prompts.answer(1);
    VeltLoad();
    EXPECT_EQ(Snd.DataForm_s, "NSHARP");
    EXPECT_TRUE(Contains(prompts.messages()[0], "NSHARP data"));

    // The Vaisala MW41 export passes all 75 tests, leaves "continue" and reaches the Vaisala
    // recogniser, which reads it through its registered reader.
    VELT_REQUIRE_SAMPLE(edt, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    HandFile(edt);
    DataFinders();
    EXPECT_EQ(Words.MSG, "continue");
    InstallVaisalaDecoders();
    open(edt);
    VeltLoad();
    EXPECT_EQ(Snd.DataForm_s, "Vaisala MW");
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(Snd.PresLvl, 3450);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2020-02-18 22:19:51");

    // "loaderror": the error reporter is told and no file stays.
    open(dir.write("leo.txt", "HeaderSize=1\r\nID System=1\r\nID Client=2\r\n12/05/2016 99:20\r\n"));
    prompts.answer(1);
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "");
    ASSERT_EQ(prompts.messages().size(), 1u);
}
