// The KML file of the Google Earth view: the station as a point, the balloon's track with its
// camera, the file that any sounding name and information line make valid XML, and the
// command with and without Google Earth.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GoogleEarth.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/GoogleEarthView.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"

namespace velt {
namespace {

std::vector<std::string> KmlLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return out;
}

// The lines between "<coordinates>" and "</coordinates>" of the track form.
std::vector<std::string> TrackPoints(const std::string& text) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : KmlLines(text)) {
        if (l == "    </coordinates>") break;
        if (in) out.push_back(l);
        if (l == "    <coordinates>") in = true;
    }
    return out;
}

class GoogleEarthTest : public ::testing::Test {
protected:
    // xmllint (from the search path the tests found) accepts the file.
    void ExpectWellFormed(const std::string& file) const {
        const std::string command = "PATH='" + keptPath + "' xmllint --noout '" + file + "' 2>&1";
        FILE* p = ::popen(command.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string said;
        char b[256];
        while (std::fgets(b, sizeof b, p)) said += b;
        EXPECT_EQ(::pclose(p), 0) << said;
    }
    void SetUp() override {
        Snd = {};
        LevelTrack = {};
        Analysis = {};
        Sys = {};
        Google = {};
        Words = {};
        Paths = {};
        Paths.DriveUser = dir.path() + "/";
        const char* path = std::getenv("PATH");
        keptPath = path ? path : "";
        // No Google Earth on the search path: the tests decide where it is.
        ::setenv("PATH", (dir.path() + "/nothing").c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", keptPath.c_str(), 1);
        Snd = {};
        LevelTrack = {};
        Analysis = {};
        Sys = {};
        Google = {};
        Words = {};
        Paths = {};
    }
    // A track of n levels 10 s apart drifting east, 100 ft per level above a station at 300 ft.
    void Track(long n) {
        Snd.PresLvl = static_cast<int16_t>(n);
        LevelTrack.HasLevelPositions = -1;
        for (auto* a : {&LevelTrack.LevelLat, &LevelTrack.LevelLon, &LevelTrack.LevelSeconds}) a->redim(n);
        Analysis.LvlHgt.redim(n);
        Snd.ElevF = 300;
        for (long i = 1; i <= n; ++i) {
            LevelTrack.LevelLat(i) = 40.5;
            LevelTrack.LevelLon(i) = -100 + 0.001 * static_cast<double>(i);
            LevelTrack.LevelSeconds(i) = 10.0 * static_cast<double>(i - 1);
            Analysis.LvlHgt(i) = static_cast<int32_t>(300 + 100 * (i - 1));
        }
        Snd.VELTNAME = "TRACK.RAW";
    }

    test::TempDir dir;
    std::string keptPath;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(GoogleEarthTest, TheStationAsAPoint) {
    Snd.VELTNAME = "SOUTH.RAW";
    Snd.VELTINFO = "12Z 05 Mar";
    Snd.LatDM = 45.5;
    Snd.LatHem = "S";
    Snd.LonDM = 120.25;
    Snd.LonHem = "W";
    const std::vector<std::string> l = KmlLines(KmlText());
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(l[1], "<kml xmlns=\"http://earth.google.com/kml/2.0\">");
    EXPECT_EQ(l[3], "  <name>... SOUTH.RAW</name>");
    EXPECT_EQ(l[7], "         -120.25,-45.5,0");
    EXPECT_EQ(l[11], "</kml>");
}

TEST_F(GoogleEarthTest, TheTrackKeepsAPointEveryThirtySecondsAndTheLastLevel) {
    Track(12);  // 0, 10, ... 110 s
    LevelTrack.LevelLat(5) = LevelTrack.LevelLon(5) = -999;  // no position at 40 s: never a point
    Snd.ElevF = 350;                            // the first level lies below the station: height 0
    const std::string text = KmlText();
    const std::vector<std::string> points = TrackPoints(text);
    ASSERT_EQ(points.size(), 5u) << text;
    EXPECT_EQ(points[0], "    -99.999,40.5,0");
    EXPECT_EQ(points[1], "    -99.996,40.5,76.2");    // 30 s after the first
    EXPECT_EQ(points[2], "    -99.993,40.5,167.64");  // 60 s (40 s had no position, 50 s is too early)
    EXPECT_EQ(points[3], "    -99.99,40.5,259.08");   // 90 s
    EXPECT_EQ(points[4], "    -99.988,40.5,320.04");  // the last level, only 20 s later
    const std::vector<std::string> l = KmlLines(text);
    EXPECT_EQ(l[l.size() - 4], "   </LineString>");
    EXPECT_EQ(l[l.size() - 1], "</kml>");
}

TEST_F(GoogleEarthTest, TheCameraLevelAndRange) {
    struct Case {
        long levels;
        const char* longitude;  // of the camera level (level i is at -100 + 0.001 i)
        long missingLevel;      // a level without a position, 0 for none
    } cases[] = {
        {10, "-99.995", 0},   // 3.5 rounds to 4: level 5
        {30, "-99.989", 0},   // 10.5 rounds to 10: level 11
        {30, "-99.99", 11},   // level 11 has no position: the nearest, level 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        Track(c.levels);
        if (c.missingLevel) LevelTrack.LevelLat(c.missingLevel) = LevelTrack.LevelLon(c.missingLevel) = -999;
        const std::vector<std::string> l = KmlLines(KmlText());
        EXPECT_EQ(l[8], std::string("    <longitude>") + c.longitude + "</longitude>");
        EXPECT_EQ(l[9], "    <latitude>40.5</latitude>");
    }
    // 100 nautical miles between the first and the last position: 90000 + 2000 x 100.
    Track(20);
    LevelTrack.LevelLat(20) = 40.5 + 100.0 / 60;
    LevelTrack.LevelLon(20) = LevelTrack.LevelLon(1);
    EXPECT_EQ(KmlLines(KmlText())[10], "    <range>290000</range>");
}

// Levels without a position at the ends of the track, or with half of it: the track starts and
// ends at the balloon's first and last positions, its range is their drift, and no point or
// camera stands at the missing mark.
TEST_F(GoogleEarthTest, ATrackWhoseEndsHaveNoPosition) {
    struct Case {
        const char* name;
        std::vector<long> unplaced;  // levels without a position
        long lonOnly;                // a level without its longitude alone, 0 for none
        std::vector<std::string> points;
        const char* range;
    } cases[] = {
        // 0, 10, ... 110 s; the first and the last level without a position: the points at 10,
        // 40, 70 and 100 s, the last one the last placed level; 100 nm from level 2 to level 11.
        {"both ends", {1, 12}, 0,
         {"    -99.998,40.5,30.48", "    -99.995,42.1666666666667,121.92", "    -99.992,42.1666666666667,213.36",
          "    -99.989,42.1666666666667,304.8"},
         "    <range>290000</range>"},
        // A level with its latitude but not its longitude (level 4, at 30 s) is no point
        // either, and the track ends at its last position, 80 s, 10 s after the point before it.
        {"half a position", {10, 11, 12}, 4,
         {"    -99.999,40.5,0", "    -99.995,42.1666666666667,121.92", "    -99.992,42.1666666666667,213.36",
          "    -99.991,42.1666666666667,243.84"},
         "    <range>290000</range>"},
        // A single position has no drift.
        {"one position", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 0, {"    -99.989,42.1666666666667,304.8"}, "    <range>120000</range>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Track(12);
        Snd.ElevF = 300;
        for (long i = 2; i <= 12; ++i) LevelTrack.LevelLat(i) = 40.5 + 100.0 / 60;  // 100 nm north of level 1
        LevelTrack.LevelLat(2) = 40.5;
        for (long i : c.unplaced) LevelTrack.LevelLat(i) = LevelTrack.LevelLon(i) = -999;
        if (c.lonOnly) LevelTrack.LevelLon(c.lonOnly) = -999;
        const std::string text = KmlText();
        EXPECT_EQ(TrackPoints(text), c.points) << text;
        const std::vector<std::string> l = KmlLines(text);
        EXPECT_EQ(l[10], c.range);
        EXPECT_EQ(l[8].find("-999"), std::string::npos) << l[8];
        EXPECT_EQ(l[9].find("-999"), std::string::npos) << l[9];
    }
}

TEST_F(GoogleEarthTest, AnyNameMakesAValidUtf8File) {
    Snd.VELTNAME = "A&B <1>";
    Snd.VELTINFO = "Temp 12\xB0" "C \"quoted\"";  // the degree sign as the single Windows-1252 byte
    Snd.LatDM = 10;
    Snd.LatHem = "N";
    Snd.LonDM = 20;
    Snd.LonHem = "E";
    Words.MSG = "CreateFile";
    GoogleEarthCommand();
    EXPECT_EQ(Words.MSG, "CreateFile");
    const std::string file = dir.path() + "/" + kGoogleEarthFile;
    const std::string text = test::ReadAll(file);
    EXPECT_NE(text.find("<name>... A&amp;B &lt;1&gt;</name>"), std::string::npos) << text;
    EXPECT_NE(text.find("12\xC2\xB0" "C &quot;quoted&quot;"), std::string::npos) << text;
    ExpectWellFormed(file);
    // A track too: the name and information line appear twice and once.
    Track(3);
    Snd.VELTNAME = "A&B <1>";
    GoogleEarthCommand();
    ExpectWellFormed(file);

    // A file name is the file system's UTF-8 and stays as it is, in both forms.
    for (long levels : {0L, 3L}) {
        SCOPED_TRACE(levels);
        LevelTrack = {};
        if (levels > 0) Track(levels);
        Snd.VELTNAME = "Z\xC3\xBCrich.txt";
        GoogleEarthCommand();
        const std::string named = test::ReadAll(file);
        EXPECT_NE(named.find("Z\xC3\xBCrich.txt</name>"), std::string::npos) << named;
        EXPECT_EQ(named.find("Z\xC3\x83"), std::string::npos) << named;
        ExpectWellFormed(file);
    }
}

// Services that record every request and start every program.
struct StartingServices : platform::RecordingServices {
    platform::ProgramRun StartProgram(const platform::ProgramStart& start) override {
        platform::ProgramRun run = RecordingServices::StartProgram(start);
        run.started = true;
        return run;
    }
};

TEST_F(GoogleEarthTest, WithAndWithoutGoogleEarth) {
    StartingServices services;
    platform::ScopedServices scope(services);
    Snd.VELTNAME = "STATION.RAW";
    Snd.LatHem = "N";
    Snd.LonHem = "W";
    const std::string file = dir.path() + "/" + kGoogleEarthFile;

    // Only the file was asked for: written, nothing shown or started.
    Words.MSG = "CreateFile";
    GoogleEarthCommand();
    EXPECT_TRUE(test::ReadAll(file).rfind("<?xml", 0) == 0);
    EXPECT_EQ(test::ReadAll(file).substr(test::ReadAll(file).size() - 8), "</kml>\r\n");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(services.requests.empty());

    // The view without Google Earth: the notice, and no file.
    std::remove(file.c_str());
    Words.MSG.clear();
    prompts.answer(platform::answer::OK);
    GoogleEarthCommand();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "VELT was not able to locate Google Earth on your PC.");
    EXPECT_EQ(prompts.asked()[0].title, "GE problem");
    EXPECT_FALSE(test::ReadAll(file).size());

    // Found on the search path: started with the file as its one argument.
    const std::string program = dir.write("bin/google-earth-pro", "#!/bin/sh\n");
    ::chmod(program.c_str(), 0755);
    ::setenv("PATH", (dir.path() + "/bin").c_str(), 1);
    GoogleEarthCommand();
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0], "StartProgram " + program + " " + file);
    EXPECT_EQ(Sys.GoogleEarthPath, program);

    // A sounding without any position (a reader that takes none): no placemark at 0 N 0 E, the
    // reason told, and Google Earth, found, is not started for it.
    Snd.LatHem = Snd.LonHem = "";
    for (const char* word : {"CreateFile", ""}) {
        SCOPED_TRACE(word);
        Words.MSG = word;
        prompts.clear();
        services.requests.clear();
        prompts.answer(platform::answer::OK);
        GoogleEarthCommand();
        const std::string text = test::ReadAll(file);
        EXPECT_EQ(text.find("Placemark"), std::string::npos) << text;
        EXPECT_EQ(text.find("<coordinates>"), std::string::npos) << text;
        ExpectWellFormed(file);
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, kNoPositionText);
        EXPECT_TRUE(services.requests.empty());
    }
}

}  // namespace
}  // namespace velt
