// The decoders of research and archive sounding tables on small files written from their
// layouts (testdata/radiosonde), each reached as File > Open reaches it (the recognition
// cascade, then the Vaisala recogniser): the levels, winds and header words they leave, the
// lines their rules drop, their messages, and the faults they leave to the load driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/DewPoint.h"
#include "core/DiagnosticLog.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DropsondeMarks.h"
#include "sounding/LevelPositions.h"
#include "sounding/ProgressPanel.h"

namespace velt::test {
namespace {

class ResearchDecodersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallResearchDecoders();
        Pgm = {};
    }
    void TearDown() override {
        Pgm = {};
        Log = {};
        // The decoders are run without the load's reset, which clears the dropsonde marks.
        Dropsonde = {};
        DecoderTest::TearDown();
    }
    // The file through the cascade, and the Vaisala recogniser when the cascade passes.
    void Recognise() {
        DataFinders();
        if (Words.MSG == "continue") VaisalaFinder();
    }
    void Open(const std::string& name) {
        HandFile(Fixture("radiosonde/" + name));
        Recognise();
    }
    static std::vector<std::string> FixtureLines(const std::string& name) { return SplitLines(ReadAll(Fixture("radiosonde/" + name))); }
    // A fixture with line n (1-based) replaced, handed over under its own name.
    void OpenChanged(const std::string& name, long n, const std::string& line) {
        std::vector<std::string> lines = FixtureLines(name);
        lines[static_cast<std::size_t>(n - 1)] = line;
        Hand(name, Join(lines));
        Recognise();
    }
    static std::vector<float> Pressures() {
        std::vector<float> p;
        for (long i = 1; i <= Snd.PresLvl; ++i) p.push_back(Snd.PRS(i));
        return p;
    }
    static std::vector<double> Heights() {
        std::vector<double> h;
        for (long i = 1; i <= Snd.WindLvl; ++i) h.push_back(Snd.HGT(i));
        return h;
    }
    static std::vector<int> Directions() {
        std::vector<int> d;
        for (long i = 1; i <= Snd.WindLvl; ++i) d.push_back(Snd.DIR(i));
        return d;
    }
    static std::vector<float> Speeds() {
        std::vector<float> s;
        for (long i = 1; i <= Snd.WindLvl; ++i) s.push_back(Snd.SPD(i));
        return s;
    }
    static std::vector<double> Seconds() {
        std::vector<double> s;
        for (long i = 1; i <= Snd.PresLvl; ++i) s.push_back(LevelTrack.LevelSeconds(i));
        return s;
    }
};

const std::string kSurfaceWindText =
    "Since this sounding does not have a Wind value at the first data level, VELT generated a wind value for the 'surface' level "
    "from the first wind found.\r\n\r\nYou can alter this 'surface' wind using the DeCoded (F3) editor.";

// ---- File > Open -----------------------------------------------------------------------------

TEST_F(ResearchDecodersTest, FileOpenReachesEveryDecoder) {
    struct Case {
        std::string fixture, dataForm;
        long presLvl;
        bool surfaceWindBox;  // the CLASS and TASK notice of a copied surface wind
        bool elevationPrompt; // the HD station elevation
    };
    const std::vector<Case> cases = {
        {"german_layout1.txt", "German", 3, false, false},
        {"class.txt", "CLASS", 9, true, false},
        {"class_hires.txt", "Vaisala HiRes", 9, true, false},
        {"task.txt", "TASK", 5, true, false},
        {"nasa_shuttle.txt", "SH4/NASA Space Shuttle", 4, false, false},
        {"hd.txt", "HD", 5, false, true},
        {"vaisala_eol.txt", "Vaisala EOL", 8, false, false},
        {"vaisala_eol_drop.txt", "Vaisala EOL", 4, false, false},
        {"vaisala_wmo.txt", "Vaisala WMO", 4, false, false},
        {"vaisala_gaus.txt", "Vaisala GAUS", 4, false, false},
        {"vaisala_ozone.txt", "Vaisala Ozozne", 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Index = {};
        prompts.clear();
        selector.soundings.clear();
        if (c.dataForm == "German") selector.soundings.push_back({1, false});
        prompts.answerFiles({Fixture("radiosonde/" + c.fixture)});
        if (c.elevationPrompt) prompts.answerText("150");
        if (c.surfaceWindBox) prompts.answer(1);
        VeltLoad();
        EXPECT_EQ(Snd.DataForm_s, c.dataForm);
        EXPECT_EQ(Snd.PresLvl, c.presLvl);
        EXPECT_NE(Paths.DataFileName, "");
        EXPECT_EQ(prompts.messages(), c.surfaceWindBox ? std::vector<std::string>{kSurfaceWindText} : std::vector<std::string>{});
    }
}

// ---- CLASS ---------------------------------------------------------------------------------

TEST_F(ResearchDecodersTest, ClassFile) {
    prompts.answer(1);
    Open("class.txt");
    EXPECT_EQ(Snd.DataForm_s, "CLASS");
    EXPECT_EQ(Snd.VELTINFO, "Site A,  1999-05-03, 18:00:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 1999-05-03 18:00:00");
    EXPECT_EQ(std::vector<int>({Snd.SndYear, Snd.SndMonth, Snd.SndDay, Snd.SndHour}), std::vector<int>({1999, 5, 3, 18}));
    // 083 49.20'W, 39 25.20'N: hundredths of a minute become seconds; DegDec writes the degrees
    // of the longitude again right-aligned in three places.
    EXPECT_EQ(Snd.LatText, (std::array<std::string, 3>{"39", "25", "12"}));
    EXPECT_EQ(Snd.LonText, (std::array<std::string, 3>{" 83", "49", "12"}));
    EXPECT_NEAR(Snd.LatDM, 39.42, 1e-9);
    EXPECT_NEAR(Snd.LonDM, 83.82, 1e-9);
    EXPECT_FLOAT_EQ(Snd.Latitude, 39.2512f);
    EXPECT_FLOAT_EQ(Snd.Longitude, 83.4912f);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");

    // A repeated pressure, a missing pressure and a missing temperature drop their lines.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 980, 970, 960, 950, 940, 930, 900}));
    EXPECT_FLOAT_EQ(Snd.DPT(3), kMissingDewPoint);
    // No fix at 950 mb: both positions missing.
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(6), -999);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(6), -999);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(5), 39.42);
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 1, 3, 4, 5, 6, 7, 8, 11}));
    // The first level has no wind: the first wind found (990 mb, 80 m) is copied to the surface.
    // 999 m/s, direction 999 and a falling altitude give no wind; a missing altitude (950 mb)
    // gives the wind by the line's pressure.
    EXPECT_FLOAT_EQ(Snd.ElevM, 250);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 80, 170, 450, 750}));
    EXPECT_EQ(Directions(), (std::vector<int>{180, 180, 360, 240, 250}));
    EXPECT_EQ(Speeds(), (std::vector<float>{9.7f, 9.7f, 19.4f, 15.6f, 17.5f}));
    ASSERT_EQ(prompts.messages(), std::vector<std::string>{kSurfaceWindText});
    EXPECT_EQ(Titles()[0], "No 'surface' wind");

    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);
    ASSERT_EQ(Snd.PresLvlX, 1);
    EXPECT_EQ(Snd.PWindPRS.ubound(), 1);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(1), 950);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 200);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 13.6f);
    EXPECT_FALSE(Load.TextArray.allocated());
    EXPECT_FALSE(vb::FileExists(frame::RetrievePath()));
}

TEST_F(ResearchDecodersTest, ClassFileVariants) {
    const std::vector<std::string> lines = FixtureLines("class.txt");
    const std::string first = lines[15];  // the first data line
    struct Case {
        std::string what;
        std::string text;
        std::vector<float> pressures;
        float elevM;
        int16_t elevUnknown;
        double firstHeight;  // of the wind level after the surface copy
    };
    const std::string noAltitude = vb::Left(first, 93) + "99999.0" + vb::Mid(first, 101);
    std::vector<std::string> missing = lines;
    missing[15] = noAltitude;
    std::string bareFeeds;
    for (const auto& l : lines) bareFeeds += l + "\n";
    const std::vector<Case> cases = {
        {"lines ended by bare line feeds", bareFeeds, {1000, 990, 980, 970, 960, 950, 940, 930, 900}, 250, 0, 80},
        // Without the station height the winds stand above sea level.
        {"no altitude on the first level", Join(missing), {1000, 990, 980, 970, 960, 950, 940, 930, 900}, 0, 1, 330},
        {"the columns of the wider layout", ReadAll(Fixture("radiosonde/class_hires.txt")), {1000, 990, 980, 970, 960, 950, 940, 930, 900},
         250, 0, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        prompts.answer(1);
        Hand("sounding.cls", c.text);
        Recognise();
        EXPECT_EQ(Paths.DriveFileName, dir.path() + "/sounding.cls");
        EXPECT_EQ(Snd.VELTINFO, "Site A,  1999-05-03, 18:00:00");
        EXPECT_EQ(Pressures(), c.pressures);
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevM);
        EXPECT_EQ(Snd.ElevUnknown, c.elevUnknown);
        ASSERT_GE(Snd.WindLvl, 2);
        EXPECT_EQ(Snd.HGT(1), 0);
        EXPECT_EQ(Snd.HGT(2), c.firstHeight);
        EXPECT_NEAR(Snd.LonDM, 83.82, 1e-9);
    }
    EXPECT_EQ(Snd.DataForm_s, "Vaisala HiRes");
}

TEST_F(ResearchDecodersTest, ClassTwoSoundingsTakeTheFirstHeader) {
    prompts.answer(1);
    Open("class_two.txt");
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 980, 970, 960, 950, 940, 930, 900}));
    // The site, location and time of the table read, not the second sounding's.
    EXPECT_EQ(Snd.VELTINFO, "Site A,  1999-05-03, 18:00:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 1999-05-03 18:00:00");
    EXPECT_EQ(Snd.SndYear, 1999);
    EXPECT_NEAR(Snd.LatDM, 39.42, 1e-9);
}

// The box a person sees after a good load is no error where nobody sees it: the run keeps it
// for its report and the sounding stays one that the run draws and writes.
TEST_F(ResearchDecodersTest, ClassSurfaceWindInAnUnattendedRunIsANotice) {
    Modes.TimerMode = -1;
    Open("class.txt");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError, "");
    EXPECT_EQ(Words.ErrorFlag, 0);
    EXPECT_EQ(DecoderWarnings.Texts, std::vector<std::string>{"No 'surface' wind " + kSurfaceWindText});
    EXPECT_EQ(Snd.WindLvl, 5);
    Modes = {};
}

TEST_F(ResearchDecodersTest, ClassCheckpointsInTheLog) {
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    prompts.answer(1);
    Open("class.txt");
    std::vector<std::string> points;
    for (const std::string& line : SplitLines(ReadAll(dir.file("veltlog.txt"))))
        if (Contains(line, "LoadCLASS:")) points.push_back(vb::Mid(line, vb::InStr(line, "LoadCLASS:") + 10));
    ASSERT_EQ(points.size(), 7u + 12u + 1u);
    EXPECT_EQ(std::vector<std::string>(points.begin(), points.begin() + 8),
              (std::vector<std::string>{"100", "200", "210", "220", "230", "240", "300", "400   16  of  27"}));
    // The last data line, then the line count's end: every line from the first data line on.
    EXPECT_EQ(points[18], "400   27  of  27");
    EXPECT_EQ(points[19], "500");
}

TEST_F(ResearchDecodersTest, ClassWithoutItsSeparatorChangesNoLevel) {
    Snd.PresLvl = 3;
    Snd.VELTINFO = "kept";
    std::vector<std::string> lines = FixtureLines("class.txt");
    lines[14] = std::string(100, '=');
    Hand("class.txt", Join(lines));
    LoadCLASS();
    EXPECT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.VELTINFO, "kept");
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
}

// ---- TASK ----------------------------------------------------------------------------------

TEST_F(ResearchDecodersTest, TaskFile) {
    prompts.answer(1);
    Open("task.txt");
    EXPECT_EQ(Snd.DataForm_s, "TASK");
    EXPECT_EQ(Snd.VELTINFO, "Site A / DTG: 1999-05-03 18:00:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 1999-05-03 18:00:00");
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 980, 970, 960}));
    // Humidities 0, -3 and 104 are no humidity: no dew point is computed (DewPointCalc would
    // warn about -3 and 104, and compute one for 0).
    EXPECT_EQ(std::vector<float>({Snd.DPT(2), Snd.DPT(3), Snd.DPT(4)}), std::vector<float>(3, kMissingDewPoint));
    EXPECT_FLOAT_EQ(Snd.DPT(5), DewPointCalc(960, 16, 80, 0, "RH"));
    // The station is the first level's GPS position; the latitude's seven columns end before
    // the fixture's fourth decimal (" 39.1234" reads 39.123).
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.123);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 104.5);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
    EXPECT_FLOAT_EQ(Snd.ElevM, 1500);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(2), 39.124);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(5), -104.504);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 80, 160, 240, 320}));
    EXPECT_EQ(Directions(), (std::vector<int>{180, 180, 360, 190, 200}));
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{kSurfaceWindText});
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);
    EXPECT_EQ(Snd.CSVLevelSource, 2);

    // An elapsed time written one character wider: that line's columns follow its point.
    const std::string line = FixtureLines("task.txt")[12];
    prompts.clear();
    prompts.answer(1);
    OpenChanged("task.txt", 13, " 1234.5" + vb::Mid(line, 7));
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 980, 970, 960}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(5), 1234);
    EXPECT_FLOAT_EQ(Snd.TMP(5), 16);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(5), -104.504);
    EXPECT_EQ(Heights().back(), 320);
    EXPECT_EQ(Directions().back(), 200);
    EXPECT_EQ(Snd.PresLvlX, 0);

    // A line without its GPS altitude keeps its wind, by the line's pressure.
    prompts.clear();
    prompts.answer(1);
    OpenChanged("task.txt", 13, vb::Left(line, 66) + "  99999" + vb::Mid(line, 74));
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 980, 970, 960}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 80, 160, 240}));
    ASSERT_EQ(Snd.PresLvlX, 1);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(1), 960);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(1), 200);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 19.4f);
}

// ---- NASA Space Shuttle ----------------------------------------------------------------------

TEST_F(ResearchDecodersTest, NasaShuttleTable) {
    Open("nasa_shuttle.txt");
    EXPECT_EQ(Snd.DataForm_s, "SH4/NASA Space Shuttle");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2009-01-15 14:35:00");
    EXPECT_EQ(Snd.VELTINFO, "KXMR, CAPE CANAVERAL AF STATION, DTG: 2009-01-15 14:35:00");
    EXPECT_EQ(Snd.StationID, "KXMR");
    EXPECT_EQ(Pressures(), (std::vector<float>{1015.25f, 1012.0f, 998.0f, 980.5f}));
    EXPECT_FLOAT_EQ(Snd.DPT(1), kMissingDewPoint);
    // Direction 999 on the first line: the station still stands at that lowest line, 15 ft.
    EXPECT_FLOAT_EQ(Snd.ElevF, 15);
    EXPECT_FLOAT_EQ(Snd.ElevM, 5);
    EXPECT_EQ(Heights(), (std::vector<double>{25.9, 147.8, 300.2}));
    EXPECT_EQ(Directions(), (std::vector<int>{270, 360, 280}));
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.WindLvlBase, 0);
    EXPECT_EQ(Snd.PresLvlX, 0);

    // A month the table does not know leaves the date-time group; VELTINFO is still rebuilt.
    Snd.SoundingDTG2 = "before";
    OpenChanged("nasa_shuttle.txt", 2, "SHUTTLE WEATHER SOUNDING  1435Z 15 XYZ 09");
    EXPECT_EQ(Snd.SoundingDTG2, "before");
    EXPECT_EQ(Snd.VELTINFO, "KXMR, CAPE CANAVERAL AF STATION, before");
}

TEST_F(ResearchDecodersTest, NasaShuttleFaultsAndRunOnFiles) {
    // Without an end line the table reads past the end of the file, which the load reports.
    std::vector<std::string> lines = FixtureLines("nasa_shuttle.txt");
    lines.resize(8);
    prompts.answerFiles({dir.write("noend.txt", Join(lines))});
    prompts.answer(1);
    VeltLoad();
    ASSERT_EQ(prompts.messages().size(), 1u);
    // Error 62, reading past the end of the file, has the load driver's own text.
    EXPECT_EQ(prompts.messages()[0], "Data file is corrupt, incomplete, or has incorrect format.");
    EXPECT_EQ(Paths.DataFileName, "");

    // A file whose line ends were lost.
    prompts.clear();
    prompts.answer(1);
    Snd.PresLvl = 2;
    lines = FixtureLines("nasa_shuttle.txt");
    lines[0] += std::string(1200 - lines[0].size(), ' ');
    Hand("runon.txt", Join(lines));
    LoadNASAshuttle();
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Fix by resaving the file with VELT's text editor."});
    EXPECT_EQ(Titles()[0], "Run-on file problem");
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Snd.PresLvl, 2);
}

// ---- HD ------------------------------------------------------------------------------------

TEST_F(ResearchDecodersTest, HdTableWithTheTypedElevation) {
    prompts.answerText("12.5");
    prompts.answer(1);
    prompts.answerText("150");
    Open("hd.txt");
    EXPECT_EQ(Snd.DataForm_s, "HD");
    ASSERT_GE(prompts.asked().size(), 3u);
    EXPECT_EQ(prompts.asked()[0].title, "Enter station elevation");
    EXPECT_EQ(prompts.asked()[0].text, "meters");
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Only integers can be used for this value.\r\n\r\nDo not use character values."});
    EXPECT_FLOAT_EQ(Snd.ElevM, 150);
    // A repeated pressure passes over its line, a repeated height keeps the PT level only, a
    // rising pressure ends the data; the lowest height (200 m) lies above the typed 150 m: a
    // surface level at 0 m with the pressure extrapolated from the two lowest levels and half
    // the lowest speed.
    ASSERT_EQ(Snd.PresLvl, 5);
    EXPECT_NEAR(Snd.PRS(1), 1000 - (200.0 / 300.0) * (990 - 1000), 1e-3);
    const std::vector<float> pressures = Pressures();
    EXPECT_EQ(std::vector<float>(pressures.begin() + 1, pressures.end()), (std::vector<float>{1000, 990, 980, 970}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
    EXPECT_FLOAT_EQ(Snd.DPT(3), kMissingDewPoint);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 200, 300, 500}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 360, 360, 220}));
    EXPECT_EQ(Speeds(), (std::vector<float>{9.7f, 19.4f, 23.3f, 27.2f}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(4), 39.5);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(4), 40);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.1);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.VELTINFO, "");
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
}

TEST_F(ResearchDecodersTest, HdRefusalAndUnattendedRuns) {
    // A line 1 without the height column: refused, nothing loaded.
    prompts.answer(1);
    OpenChanged("hd.txt", 1, "time[sec]  prs[hpa]  hgt[m]  lat[deg]");
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"This sounding format is different than others encountered.  Please send a copy of this data file to NIV for "
                                       "assistance."});
    EXPECT_EQ(Titles()[0], "Format problem");
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Paths.DataFileName, "");

    // Nobody to ask: the elevation is 0 and the run's report says so, as a notice of a sounding
    // that loaded.
    prompts.clear();
    Modes.TimerMode = -1;
    Open("hd.txt");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_FLOAT_EQ(Snd.ElevM, 0);
    ASSERT_EQ(DecoderWarnings.Texts.size(), 1u);
    EXPECT_NE(DecoderWarnings.Texts[0].find("0 meters was taken"), std::string::npos);
    EXPECT_EQ(Words.ErrorFlag, 0);
    EXPECT_EQ(Snd.PresLvl, 5);
    Modes = {};

    // Without the surface-wind setting no level is added.
    Pgm.SodarOption = 0;
    prompts.answerText("");
    Open("hd.txt");
    EXPECT_FLOAT_EQ(Snd.ElevM, 0);
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 980, 970}));
    EXPECT_EQ(Heights(), (std::vector<double>{200, 300, 500}));
}

// ---- German --------------------------------------------------------------------------------

TEST_F(ResearchDecodersTest, GermanLayoutOneSoundingsFromTheListing) {
    selector.soundings.push_back({1, false});
    Open("german_layout1.txt");
    EXPECT_EQ(Snd.DataForm_s, "German");
    ASSERT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2014-03-05 06:00:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2014-03-05 06:00:00");
    // Sorted into falling pressure; 104 % is taken as 100: the dew point is the temperature.
    EXPECT_EQ(Pressures(), (std::vector<float>{1013, 1000, 950}));
    EXPECT_FLOAT_EQ(Snd.DPT(2), Snd.TMP(2));
    EXPECT_FLOAT_EQ(Snd.DPT(1), DewPointCalc(1013, 10, 80, 0, "RH"));
    EXPECT_FLOAT_EQ(Snd.ElevM, 150);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    const std::vector<std::string> lines = FixtureLines("german_layout1.txt");
    EXPECT_EQ(ReadAll(frame::RetrievePath()), lines[0] + "\r" + lines[1] + "\r" + lines[2] + "\r" + lines[3] + "\r" + lines[4] + "\r\r\n");

    // The second sounding, read again from the listing: the file's own columns.
    Index.SoundingNum = 2;
    Snd.VELTINFO = Index.SoundingList(2);
    ASSERT_TRUE(ReadChosenSounding());
    EXPECT_EQ(Pressures(), (std::vector<float>{1012, 900}));
    EXPECT_FLOAT_EQ(Snd.TMP(2), 2);
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2014-03-06 06:00:00");
}

TEST_F(ResearchDecodersTest, GermanLayoutTwoAndTheTitleRule) {
    selector.soundings.push_back({1, false});
    Open("german_layout2.txt");
    EXPECT_EQ(GermanLayout(), 2);
    EXPECT_EQ(Pressures(), (std::vector<float>{1013, 1000, 950}));
    EXPECT_FLOAT_EQ(Snd.TMP(3), 5);
    EXPECT_FLOAT_EQ(Snd.ElevM, 150);
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2014-03-05 06:00:00");

    struct Case {
        std::string title, info, dtg2;
    };
    const std::vector<Case> cases = {
        {"05.03.2014 06.00", "DTG: 2014-03-05 06:00:00", "DTG: 2014-03-05 06:00:00"},
        {"05.03.2014 06.0", "05.03.2014 06.0", "kept"},
        {"05-03-2014 06-00", "05-03-2014 06-00", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Snd.VELTINFO = c.title;
        Snd.SoundingDTG2 = "kept";
        LoadGerman(GermanLayout());
        EXPECT_EQ(Snd.PresLvl, 3);
        EXPECT_EQ(Snd.VELTINFO, c.info);
        EXPECT_EQ(Snd.SoundingDTG2, c.dtg2);
    }
}

TEST_F(ResearchDecodersTest, GermanFaultsLeaveNoLevel) {
    selector.soundings.push_back({1, false});
    Open("german_layout2.txt");
    ASSERT_EQ(Snd.PresLvl, 3);
    // A humidity below 0 has no dew point (DewPointCalc warns and answers -999): missing.
    std::vector<std::string> lines = FixtureLines("german_layout2.txt");
    lines[3] = vb::Left(lines[3], 57) + " -5.0" + vb::Mid(lines[3], 63);
    Paths.DriveFileName = dir.write("de.txt", Join(lines));
    Load.StoredLines(4) = lines[3];
    prompts.answer(1);
    LoadGerman(2);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Relative Humidity error"});
    // The 950 mb line, third once sorted.
    ASSERT_EQ(Pressures(), (std::vector<float>{1013, 1000, 950}));
    EXPECT_FLOAT_EQ(Snd.DPT(3), kMissingDewPoint);
    // A field that is not a number, and a data file that is gone: no level at all.
    Load.StoredLines(4) = vb::Left(lines[3], 45) + "  abc " + vb::Mid(lines[3], 52);
    LoadGerman(2);
    EXPECT_EQ(Snd.PresLvl, 0);
    Load.StoredLines(4) = lines[3];
    Paths.DriveFileName = dir.path() + "/gone.txt";
    LoadGerman(2);
    EXPECT_EQ(Snd.PresLvl, 0);
}

// ---- EOL -----------------------------------------------------------------------------------

TEST_F(ResearchDecodersTest, EolAscendingSounding) {
    Open("vaisala_eol.txt");
    EXPECT_EQ(Snd.DataForm_s, "Vaisala EOL");
    EXPECT_EQ(Words.MSG, "loadstop");
    EXPECT_EQ(Snd.VELTINFO, "Test Site A,  2008-05-20, 11:00:07");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2008-05-20 11:00:07");
    EXPECT_EQ(std::vector<int>({Snd.SndYear, Snd.SndMonth, Snd.SndDay, Snd.SndHour}), std::vector<int>({2008, 5, 20, 11}));
    // A repeated pressure gives no level; -999 temperature skips its line; a level without a
    // fix keeps its pressure and temperature, its position unknown.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 980, 970, 960, 940, 930, 920}));
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(4), 0);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(5), 40.5833);
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 2, 3, 4, 5, 7, 8, 9}));
    // A height that does not rise, a missing altitude, speed or direction: no wind level.
    EXPECT_FLOAT_EQ(Snd.ElevM, 1608);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 92, 192, 592}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 90, 100, 270}));
    EXPECT_FLOAT_EQ(Snd.SPD(1), 19.4f);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 40.5833);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
    EXPECT_EQ(Snd.DescendingFlag, 0);
    EXPECT_EQ(Dropsonde.EOLDropsonde, 0);
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_FALSE(Load.TextArray.allocated());
    EXPECT_TRUE(prompts.asked().empty());

    // No wind on the first level: the first wind found is copied to the surface. Bare line feeds
    // read the same and the file keeps its name.
    std::vector<std::string> lines = FixtureLines("vaisala_eol.txt");
    lines[14] = vb::Left(lines[14], 65) + " -999.0" + vb::Mid(lines[14], 73);
    std::string bare;
    for (const auto& l : lines) bare += l + "\n";
    Hand("eol.txt", bare);
    Recognise();
    EXPECT_EQ(Paths.DriveFileName, dir.path() + "/eol.txt");
    EXPECT_EQ(Heights(), (std::vector<double>{0, 92, 192, 592}));
    EXPECT_EQ(Directions(), (std::vector<int>{90, 90, 100, 270}));
    EXPECT_EQ(Snd.PresLvl, 8);
}

TEST_F(ResearchDecodersTest, EolDropsondeRunsUpward) {
    Open("vaisala_eol_drop.txt");
    EXPECT_EQ(Snd.DescendingFlag, -1);
    EXPECT_EQ(Dropsonde.EOLDropsonde, -1);
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 850, 700, 500}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20);
    // The track and times turn with the levels; the surface wind goes under the lowest wind.
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(1), 40.3);
    EXPECT_EQ(Seconds(), (std::vector<double>{3, 2, 1, 0}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 100, 1500, 3000, 5500}));
    EXPECT_EQ(Directions(), (std::vector<int>{180, 180, 200, 250, 270}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 0);
    EXPECT_EQ(Snd.ElevUnknown, 1);
}

TEST_F(ResearchDecodersTest, EolHeaderWithoutItsSiteLine) {
    std::vector<std::string> lines = FixtureLines("vaisala_eol.txt");
    lines[2] = "Release Site:                      Test Site A";
    Hand("eol.txt", Join(lines));
    Recognise();
    EXPECT_EQ(Snd.VELTINFO, ",  2008-05-20, 11:00:07");
    EXPECT_EQ(Snd.PresLvl, 8);
    // An empty site value takes the value of the line above.
    lines[2] = "Launch Site:";
    lines[1] = "Project ID:    Field Campaign 7";
    Hand("eol.txt", Join(lines));
    Recognise();
    EXPECT_EQ(Snd.VELTINFO, "Field Campaign 7,  2008-05-20, 11:00:07");
}

// ---- Vaisala WMO, GAUS and ozone listings ------------------------------------------------

TEST_F(ResearchDecodersTest, VaisalaWmoListing) {
    Open("vaisala_wmo.txt");
    EXPECT_EQ(Snd.DataForm_s, "Vaisala WMO");
    EXPECT_EQ(Words.MSG, "loadstop");
    auto check = [] {
        // The first 830 line, whose direction is 999, keeps its level without a wind; the lines
        // repeating its pressure after it are dropped.
        EXPECT_EQ(Pressures(), (std::vector<float>{845.6f, 840, 830, 820}));
        EXPECT_EQ(Snd.WindLvl, 3);
        EXPECT_EQ(Heights(), (std::vector<double>{0, 92, 392}));
        EXPECT_EQ(Directions(), (std::vector<int>{360, 90, 200}));
        EXPECT_FLOAT_EQ(Snd.SPD(1), static_cast<float>(10 / 0.514444));
        EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
        EXPECT_FLOAT_EQ(Snd.DPT(3), 18);
        EXPECT_FLOAT_EQ(Snd.ElevM, 1608);
        EXPECT_DOUBLE_EQ(Snd.LatDM, 40.5833);
        EXPECT_DOUBLE_EQ(Snd.LonDM, 105.0833);
        EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
        EXPECT_EQ(Snd.VELTINFO, "DTG: 2008-05-20 11:05:00");
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2008-05-20 11:05:00");
        // Fewer winds than levels: the winds stand by their heights, not registered at pressures.
        EXPECT_EQ(Snd.PresLvlX, 0);
        EXPECT_EQ(Snd.CSVLevelSource, 2);
    };
    check();
    // retrieve.dat holds the single-spaced text, which decodes the same.
    std::vector<std::string> single;
    const std::vector<std::string> lines = FixtureLines("vaisala_wmo.txt");
    for (std::size_t i = 0; i < lines.size(); i += 2) single.push_back(lines[i]);
    EXPECT_EQ(ReadAll(frame::RetrievePath()), Join(single));
    Hand("single.txt", Join(single));
    LoadVaisalaWMO();
    check();
    EXPECT_EQ(ReadAll(frame::RetrievePath()), Join(single));

    // An unknown month is month 00; a line that is no level line leaves no level.
    single[1] = "Launch time   : 08 Xyz 20 at 11 05 GMT";
    Hand("single.txt", Join(single));
    LoadVaisalaWMO();
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2008-00-20 11:05:00");
    single[5] = "a remark in the levels";
    Hand("single.txt", Join(single));
    prompts.answer(1);
    LoadVaisalaWMO();
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Data file error"});
}

// A WMO-style listing of fewer than twenty lines loads the levels its lines hold, as the file
// gives them (its test of double spacing read ten pairs of lines, past the end of a short file,
// and the file was lost without a word); one whose lines hold no level says that it holds none.
TEST_F(ResearchDecodersTest, AShortVaisalaWmoListingLoadsItsLevelsOrSaysWhy) {
    struct Line {
        double height, p, t, td, dir, ms;
    };
    const std::vector<Line> all = {{345, 970, 25, 15, 170, 5.14}, {759, 925, 21, 12, 190, 7.72}, {1484, 850, 15, 5, 220, 12.86}};
    const auto text = [](const Line& l) {
        char b[96];
        std::snprintf(b, sizeof b, "%14.0f%7.1f%6.1f%4d%7.1f%7.1f%7.0f%6.2f", l.height, l.p, l.t, 50, l.td, 5.0, l.dir, l.ms);
        return std::string(b);
    };
    for (std::size_t n : {3u, 1u, 0u}) {
        SCOPED_TRACE(std::to_string(n) + " level lines");
        std::vector<std::string> single = {"Position: 35.18 -97.44", "Launch time   : 11 May 22 at 12 00 GMT",
                                           "          Hght  Press  Temp  RH   Dewp   AscR   Dir   Speed"};
        for (std::size_t k = 0; k < n; ++k) single.push_back(text(all[k]));
        single.push_back("MANDATORY LEVELS");
        // Double spaced, as the recogniser knows the listing: fewer than twenty lines.
        std::vector<std::string> lines;
        for (const std::string& l : single) lines.insert(lines.end(), {l, ""});
        ASSERT_LT(lines.size(), 20u);
        Snd = {};
        Index = {};
        prompts.clear();
        prompts.answerFiles({dir.write("wmo.txt", Join(lines))});
        if (n == 0) prompts.answer(1);  // the box that says why
        VeltLoad();
        EXPECT_EQ(Snd.DataForm_s, "Vaisala WMO");
        EXPECT_EQ(Snd.PresLvl, static_cast<int16_t>(n));
        if (n == 0) {
            EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Vaisala WMO decoder found no data."});
            EXPECT_EQ(Titles(), std::vector<std::string>{"Data file error"});
            continue;
        }
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{});
        if (Snd.PresLvl != static_cast<int16_t>(n)) continue;
        EXPECT_FLOAT_EQ(Snd.ElevM, 345);
        ASSERT_EQ(Snd.WindLvl, static_cast<int16_t>(n));
        for (std::size_t k = 0; k < n; ++k) {
            const long i = static_cast<long>(k) + 1;
            const Line& l = all[k];
            EXPECT_FLOAT_EQ(Snd.PRS(i), static_cast<float>(l.p)) << i;
            EXPECT_FLOAT_EQ(Snd.TMP(i), static_cast<float>(l.t)) << i;
            EXPECT_FLOAT_EQ(Snd.DPT(i), static_cast<float>(l.td)) << i;
            EXPECT_DOUBLE_EQ(Snd.HGT(i), l.height - 345) << i;
            EXPECT_EQ(Snd.DIR(i), static_cast<int>(l.dir)) << i;
            EXPECT_NEAR(Snd.SPD(i), l.ms / 0.514444, 1e-3) << i;
        }
    }
}

TEST_F(ResearchDecodersTest, VaisalaGausListing) {
    Open("vaisala_gaus.txt");
    EXPECT_EQ(Snd.DataForm_s, "Vaisala GAUS");
    EXPECT_EQ(Snd.VELTINFO, "STA: 72469 DENVER/STAPLETON");
    // A rising pressure passes over its record; below 1 hPa no level.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 990, 980, 970}));
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
    EXPECT_FLOAT_EQ(Snd.DPT(1), DewPointCalc(1000, 20, 50, 0, "RH"));
    // Past midnight the times keep rising; the record below 1 hPa leaves the last level's
    // time and position.
    EXPECT_EQ(Seconds(), (std::vector<double>{86390, 86405, 86415, 86420}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(4), 39.79);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(4), -104.89);
    // The 9999 mb record still gives a wind; a height that does not rise is removed again.
    EXPECT_FLOAT_EQ(Snd.ElevM, 1611);
    EXPECT_FLOAT_EQ(Snd.ElevF, 5285);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 89, 139, 289}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 190, 180, 220}));
    EXPECT_FLOAT_EQ(Snd.SPD(1), 19.4f);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.77);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(Snd.CSVLevelSource, 2);

    // A humidity above 100 has no dew point (DewPointCalc warns and answers -999): missing.
    std::vector<std::string> lines = FixtureLines("vaisala_gaus.txt");
    std::vector<std::string> wet = lines;
    wet[4] = vb::Left(wet[4], 55) + " 120.0" + vb::Mid(wet[4], 62);
    prompts.answer(1);
    Hand("gaus.txt", Join(wet));
    LoadVaisalaGAUS();
    ASSERT_EQ(Snd.PresLvl, 4);
    EXPECT_FLOAT_EQ(Snd.DPT(1), kMissingDewPoint);
    EXPECT_FLOAT_EQ(Snd.DPT(3), DewPointCalc(980, 18, 40, 0, "RH"));

    prompts.clear();
    prompts.answer(1);
    lines[2] = "========  ========";
    Hand("gaus.txt", Join(lines));
    LoadVaisalaGAUS();
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Vaisala GAUS decoder found no data."});
    EXPECT_EQ(Titles()[0], "Data file error");
    EXPECT_EQ(Snd.PresLvl, 0);
}

TEST_F(ResearchDecodersTest, VaisalaOzoneListing) {
    Open("vaisala_ozone.txt");
    EXPECT_EQ(Snd.DataForm_s, "Vaisala Ozozne");
    EXPECT_EQ(Progress.ProgressText, "Determining file type . . .");
    // From the last line beginning "   1 ": records that do not rise and fall are dropped.
    EXPECT_EQ(Pressures(), (std::vector<float>{845, 840, 830}));
    EXPECT_EQ(std::vector<float>({Snd.OZONE(1), Snd.OZONE(2), Snd.OZONE(3)}), (std::vector<float>{3.5f, 3.6f, 3.9f}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 42, 142}));
    EXPECT_EQ(Speeds(), (std::vector<float>{19.4f, 9.7f, 11.7f}));
    EXPECT_EQ(Directions()[0], 360);
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 10, 40}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 1608);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2008-05-20 11:00:07");
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2008-05-20 11:00:07");
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.OzoneUnitName, "mPa");
    EXPECT_EQ(Snd.OzoneName, "Ozone");
    EXPECT_EQ(Snd.PresLvlX, 3);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);

    // Every record taken, the last one ending the file: all are kept. A record that cannot be
    // read ends the records and keeps those before it.
    std::vector<std::string> lines = FixtureLines("vaisala_ozone.txt");
    lines.erase(lines.begin() + 7, lines.begin() + 9);
    Hand("o3.txt", Join(lines));
    LoadVaisalaOzone();
    EXPECT_EQ(Pressures(), (std::vector<float>{845, 840, 830}));
    lines[6] = vb::Left(lines[6], 126) + "  bad ";
    Hand("o3.txt", Join(lines));
    LoadVaisalaOzone();
    EXPECT_EQ(Pressures(), (std::vector<float>{845}));
    EXPECT_EQ(Snd.PresLvlX, 1);
}

}  // namespace
}  // namespace velt::test
