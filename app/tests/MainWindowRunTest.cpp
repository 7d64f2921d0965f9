// The program as a new user starts it with a file: `velt <file>` opens that file in the main
// window through File > Open; a file it cannot show leaves the window usable with no sounding.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/tests/PipelineTestSupport.h"
#include "analysis/tests/WyomingListing.h"
#include "app/tests/support/HotProfile.h"
#include "core/tests/support/TestSupport.h"
#include "formats/tests/BufrFixtures.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace fs = std::filesystem;

namespace velt {
namespace {

class MainWindowRunTest : public test::PipelineTest {
protected:
    void SetUp() override {
        test::PipelineTest::SetUp();
        for (const char* sub : {"user", "all", "conf", "home", "run", "data"}) fs::create_directories(path(sub));
        fs::permissions(path("run"), fs::perms::owner_all, fs::perm_options::replace);
        fs::copy(std::string(VELT_SOURCE_DIR) + "/share", prog(), fs::copy_options::recursive);
        std::error_code ec;
        fs::create_hard_link(std::string(VELT_BIN_DIR) + "/velt", prog("velt"), ec);
        if (ec) fs::copy_file(std::string(VELT_BIN_DIR) + "/velt", prog("velt"));
    }
    std::string path(const std::string& sub) const { return dir.path() + "/" + sub + "/"; }
    std::string prog(const std::string& name = {}) const { return path("prog") + name; }
    std::string data(const std::string& name = {}) const { return path("data") + name; }

    struct Run {
        int exitCode = -1;
        std::string out, err;
    };
    Run Velt(const std::string& file, int waitMs = 120000) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "VELT_STAY_OPEN"})
            env.remove(name);
        env.insert("HOME", QString::fromStdString(path("home")));
        env.insert("VELT_USER_DIR", QString::fromStdString(path("user")));
        env.insert("VELT_ALLUSERS_DIR", QString::fromStdString(path("all")));
        env.insert("VELT_CONFIG_DIR", QString::fromStdString(path("conf")));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(path("run")));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString(dir.path()));
        p.start(QString::fromStdString(prog("velt")), {QString::fromStdString(file)});
        Run r;
        if (!p.waitForFinished(waitMs)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "velt did not end by itself";
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }
    static std::string Caption(const std::string& out) {
        const std::string mark = "velt: the main window's caption: \"";
        const std::size_t at = out.find(mark);
        if (at == std::string::npos) return "(none)";
        const std::size_t end = out.find("\"\n", at + mark.size());
        return out.substr(at + mark.size(), end - at - mark.size());
    }

    test::TempDir dir;
};

TEST_F(MainWindowRunTest, AFileOnTheCommandLineOpensInTheMainWindow) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    // The Wyoming listing written as a RAW file.
    test::LoadWyomingListing(sample);
    Snd.VELTINFO = "72357 OUN Norman 2011052212";
    SaveRAW(data("OUN_2011052212.RAW"), 0, 0, 0, 0, 0);

    const Run r = Velt(data("OUN_2011052212.RAW"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Caption(r.out).rfind(" VELT  -  OUN_2011052212.RAW   ...   72357 OUN Norman", 0), 0u) << r.out << r.err;
    EXPECT_TRUE(fs::exists(path("user") + "Sounding.png"));
}

TEST_F(MainWindowRunTest, TheBundledSampleOpensAsAnyFile) {
    const Run r = Velt(prog("SAMPLE.RAW"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Caption(r.out).rfind(" VELT  -  SAMPLE.RAW", 0), 0u) << r.out << r.err;
}

// A run that loaded nothing from the file it was given says so and ends with a status of its
// own: no picture is written that a caller could take for the file's diagram.
TEST_F(MainWindowRunTest, AFileItCannotShowLeavesTheWindowEmptyAndTheRunSaysSo) {
    struct Case {
        const char* name;
        std::string file;
        const char* said;
    };
    std::ofstream(data("EMPTY.TXT")).close();
    std::ofstream(data("JUNK.TXT")) << "nothing a sounding is made of\r\n";
    // A model profile whose 500 hPa temperature is 150 deg C: the data check refuses it, though
    // its levels were read.
    std::ofstream(data("HOT_DEN.txt"), std::ios::binary) << test::kHotProfile;
    // An aircraft listing whose one report is cut after its pressure.
    std::ofstream(data("ACARS_CUT.TXT"), std::ios::binary)
        << "DEN ascent flight 1234\r\n P_alt   mb    T    Td     dir  kt\r\n    ft   mb    C     C     deg  kt\r\n"
           "------------------------------------\r\n  5000  850\r\n";
    std::vector<Case> cases = {
        {"missing", data("NOSUCH.RAW"), "does not exist"},
        {"empty", data("EMPTY.TXT"), "no sounding was loaded from"},
        {"unrecognised", data("JUNK.TXT"), "no sounding was loaded from"},
        {"refused by the data check", data("HOT_DEN.txt"), "Temperature is greater than 100 degrees C."},
        {"an aircraft listing without a complete report", data("ACARS_CUT.TXT"),
         "holds no complete report under its column header"},
    };
    // Real files: a BUFR file whose reader refuses it, and a bulletin file of many
    // soundings whose question nobody can answer here.
    const std::string bufr = test::RealSample("bufr/temp_small.bufr");
    const std::string gts = test::RealSample("temp/gts_TEMP_PILOT_part1.txt");
    if (!bufr.empty()) cases.push_back({"a BUFR file whose reader refuses it", bufr, "no sounding was loaded from"});
    if (!gts.empty()) cases.push_back({"a choice nobody makes", gts, "no sounding was loaded from"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path("user") + "Sounding.png");
        const Run r = Velt(c.file);
        EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
        EXPECT_EQ(Caption(r.out), " VELT") << r.out;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << "the message goes to stderr: " << r.err;
        EXPECT_EQ(r.out.find("its diagram was written"), std::string::npos) << r.out;
        EXPECT_NE(r.err.find("no diagram was written"), std::string::npos) << r.err;
        // Nothing was loaded that an aircraft's surface level could be put under.
        EXPECT_EQ(r.err.find("ACARS Sounding:"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(path("user") + "Sounding.png"));
        EXPECT_TRUE(!fs::exists(path("home") + "Pictures") || fs::is_empty(path("home") + "Pictures"));
    }
}

// An aircraft profile of four reports, in the columns of an ACARS listing: altitude (ft),
// pressure, temperature, dew point, wind direction and speed.
constexpr const char* kAcarsProfile =
    "DEN ascent flight 1234\r\n"
    " P_alt   mb    T    Td     dir  kt\r\n"
    "    ft   mb    C     C     deg  kt\r\n"
    "------------------------------------\r\n"
    "  5000  850  15.0  10.0    270   20\r\n"
    " 10000  700   5.0  -2.0    280   30\r\n"
    " 18000  500 -12.0 -20.0    290   40\r\n"
    " 30000  300 -40.0 -50.0    300   60\r\n";

// Without a display no window of an open waits for a person: a file of each family opens and
// the run ends by itself with the main window's caption. A file that gave a sounding is named
// in the caption and drawn (an aircraft profile without the surface level its dialog offers);
// one of many soundings asks which through the console and, unanswered, loads none.
TEST_F(MainWindowRunTest, AFileOfEachFamilyOpensAndTheRunEndsWithItsCaption) {
    struct Case {
        std::string file;
        bool drawn;
    };
    std::ofstream(data("acars.txt"), std::ios::binary) << kAcarsProfile;
    // The same profile cut inside its third report.
    const std::string acars = kAcarsProfile;
    std::ofstream(data("acars_cut.txt"), std::ios::binary) << acars.substr(0, acars.find(" 18000") + 9);
    std::vector<Case> cases = {
        {prog("SAMPLE.RAW"), true},
        {data("acars.txt"), true},
        {data("acars_cut.txt"), true},
        {test::Fixture("csv/missing_dew_ms.csv"), true},
        {test::Fixture("radiosonde/class.txt"), true},
        {test::Fixture("radiosonde/vaisala_eol.txt"), true},
        {test::Fixture("lidar/vad.hpl"), false},
    };
    for (const auto& [rel, drawn] : std::vector<std::pair<const char*, bool>>{
             {"wyoming/OUN_2011052212.txt", true},
             {"sharp/14061619.OAX", true},
             {"gsd/NKX_obs_2023063012.txt", true},
             {"netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf", true},
             {"igra2/AUM00011035_first3.txt", false},
             {"bufkit/rap_oun.buf", false},
             {"temp/gts_TEMP_PILOT_part1.txt", false},
             {"grib/eta_2004120812_f24.grb", false}}) {
        const std::string real = test::RealSample(rel);
        if (!real.empty()) cases.push_back({real, drawn});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove(path("user") + "Sounding.png");
        const Run r = Velt(c.file, 60000);
        const std::string name = fs::path(c.file).filename().string();
        if (c.drawn) {
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_EQ(Caption(r.out).rfind(" VELT  -  " + name, 0), 0u) << r.out << r.err;
            EXPECT_TRUE(fs::exists(path("user") + "Sounding.png")) << r.out;
        } else {
            EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
            EXPECT_EQ(Caption(r.out), " VELT") << r.out << r.err;
        }
    }
}

// A weather alert the opened sounding meets: without a display its window would wait for its
// Close; the alert is printed and the run ends with the sounding drawn.
TEST_F(MainWindowRunTest, AnAlertAnOpenMeetsWithoutADisplayIsPrintedAndTheRunEnds) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    ASSERT_EQ(Velt(prog("SAMPLE.RAW")).exitCode, 0);
    // One rule in the program settings, as the alert editor writes it: after the count of
    // rules (0 on a first start), one line each.
    std::string pgm = test::ReadAll(path("conf") + "VELT0.PGM");
    const std::string none = "\r\n1000,2500,8545\r\n0\r\n";
    const std::size_t at = pgm.find(none);
    ASSERT_NE(at, std::string::npos) << pgm;
    std::string rule = "Max Wind   - Maximum wind speed";
    rule.resize(52, ' ');
    rule += ">= 15 kts";
    rule.resize(67, ' ');
    rule += "       Any";
    rule.resize(90, ' ');
    pgm.replace(at, none.size(), "\r\n1000,2500,8545\r\n1\r\n\"" + rule + "\"\r\n");
    std::ofstream(path("conf") + "VELT0.PGM", std::ios::binary) << pgm;
    const Run r = Velt(oun, 60000);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("velt:   Weather Alert Message for:   OUN_2011052212.txt\n" + rule), std::string::npos) << r.err;
    EXPECT_EQ(Caption(r.out).rfind(" VELT  -  OUN_2011052212.txt", 0), 0u) << r.out;
}

// A GRIB grid gives a sounding only at a point chosen on its map, which nobody can click
// without a display: the run says so and ends at once, with no picture.
TEST_F(MainWindowRunTest, AGridFileWithoutADisplaySaysThatAPointMustBeChosenAndEnds) {
    VELT_REQUIRE_SAMPLE(grib, "grib/eta_2004120812_f24.grb");
    const auto started = std::chrono::steady_clock::now();
    const Run r = Velt(grib, 60000);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    EXPECT_LT(seconds.count(), 45) << "the run waited";
    EXPECT_NE(r.err.find("must be chosen on the grid map, in a window"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no sounding was loaded from " + grib), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(path("user") + "Sounding.png"));
}

// Without a display the netCDF read still runs its dump utility: the profile is drawn with the
// launch time the file holds.
TEST_F(MainWindowRunTest, ANetCdfFileOpensWithoutADisplay) {
    VELT_REQUIRE_SAMPLE(arm, "netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf");
    const Run r = Velt(arm);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(Caption(r.out).rfind(" VELT  -  sgpsondewnpnC1.b1.20190101.053200.cdf   ...   ", 0), 0u) << r.out;
    EXPECT_NE(Caption(r.out).find("DTG: 2019-01-01 05:32:00"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(path("user") + "Sounding.png"));
}

// The netCDF file with its second half zeros: its decoded text has a wind without pressure or
// height on each of some two thousand lines. Without a display the reader's notice for them is
// printed once, with how many times it came, before the refusal. (A file cut at half is refused
// before it is read: its header promises records it does not hold.)
TEST_F(MainWindowRunTest, ANoticeForEachLineOfAFileIsPrintedOnceWithoutADisplay) {
    VELT_REQUIRE_SAMPLE(arm, "netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf");
    const std::string whole = test::ReadAll(arm);
    std::ofstream(data("half.cdf"), std::ios::binary)
        << whole.substr(0, whole.size() / 2) + std::string(whole.size() - whole.size() / 2, '\0');
    const Run r = Velt(data("half.cdf"));
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    const std::string notice = "Some wind data have no Pressure or Height values.";
    const std::size_t first = r.err.find(notice);
    ASSERT_NE(first, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(notice, first + 1), std::string::npos) << "printed more than once";
    const std::string came = "velt: the message above came ";
    const std::size_t count = r.err.find(came, first);
    ASSERT_NE(count, std::string::npos) << r.err.substr(0, 2000);
    EXPECT_GT(std::stol(r.err.substr(count + came.size())), 1000) << r.err.substr(count, 80);
    EXPECT_NE(r.err.find("no sounding was loaded from " + data("half.cdf"), count), std::string::npos) << r.err;
}

// A file with the WMO number of one of its soundings: that sounding is chosen, drawn and
// reported, and the run ends as a batch command does.
TEST_F(MainWindowRunTest, AFileWithAWmoNumberDrawsThatSounding) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const Run r = Velt(gts + "(74004)");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(Caption(r.out).find("74004 - 1Y7 - YUMA PRV GRND &, AZ"), std::string::npos) << r.out;
    const QImage picture(QString::fromStdString(path("user") + "Sounding.png"));
    ASSERT_FALSE(picture.isNull()) << r.out;
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 8u) << "the diagram is drawn, not a blank picture";
}

// A file of one sounding with its own station's number: the run draws it and ends without an
// error, as a plain load of the file does. The window's first drawing after the batch gives
// window events their turn while the program's end is already asked for; a reader that lists
// nothing for its one sounding leaves no list to search for the station.
TEST_F(MainWindowRunTest, AFileOfOneSoundingWithItsWmoNumberEndsWithoutAnError) {
    struct Case {
        const char* file;
        const char* wmo;
        const char* station;
    };
    const Case cases[] = {
        {"wyoming/OUN_2011052212.txt", "72357", "72357 OUN Norman"},
        {"sharp/14061619.OAX", "72558", "72558 - OAX - OMAHA/VALLEY, NE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        VELT_REQUIRE_SAMPLE(sample, c.file);
        fs::remove(path("user") + "Sounding.png");
        const Run r = Velt(sample + "(" + c.wmo + ")");
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(Caption(r.out).find(c.station), std::string::npos) << r.out;
        EXPECT_EQ((r.out + r.err).find("bad data"), std::string::npos) << r.out << r.err;
        EXPECT_TRUE(fs::exists(path("user") + "Sounding.png"));
    }
}

// A WMO number the file does not hold: the first sounding is drawn, and the run says that the
// station was not found.
TEST_F(MainWindowRunTest, AFileWithoutTheWmoNumberDrawsItsFirstSoundingAndSaysSo) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const Run r = Velt(gts + "(12345)");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("velt: 12345 could not be found...  The first sounding found will be processed.\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(Caption(r.out), " VELT") << r.out;
    EXPECT_TRUE(fs::exists(path("user") + "Sounding.png"));
}

// A BUFR TEMP of the WMO sequence on the command line: the reader decodes it and the window
// shows the sounding it wrote as VELT/CSV text.
TEST_F(MainWindowRunTest, ABufrTempOnTheCommandLineIsDecodedAndDrawn) {
    bufr::test::Encoder e(std::string(VELT_SOURCE_DIR) + "/share");
    bufr::test::Values v;
    v.numbers = {{"001001", {72}},        {"001002", {999}},      {"004001", {2023}},
                 {"004002", {5}},         {"004003", {20}},       {"004004", {12}},
                 {"004005", {0}},         {"004006", {0}},        {"005001", {35.18}},
                 {"006001", {-97.44}},    {"007030", {357}},      {"031002", {3}},
                 {"007004", {97000, 85000, 70000}},               {"010009", {357, 1500, 3100}},
                 {"005015", {0, 0.01, 0.02}},                     {"006015", {0, 0.01, 0.02}},
                 {"012101", {300.15, 290.15, 280.15}},            {"012103", {290.15, 283.15, 270.15}},
                 {"011001", {180, 200, 230}},                     {"011002", {5, 10, 15}},
                 {"031001", {0}}};
    e.Subset({"309052"}, v);
    bufr::test::MessageSpec m;
    m.centre = 7;
    m.descriptors = {"309052"};
    m.data = e.Data();
    std::ofstream(data("oun.bufr"), std::ios::binary) << bufr::test::Message(m);

    const Run r = Velt(data("oun.bufr"));
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // The caption names the file the user opened, not the work file the reader wrote.
    EXPECT_EQ(Caption(r.out).rfind(" VELT  -  oun.bufr   ...   ", 0), 0u) << r.out << r.err;
    EXPECT_NE(Caption(r.out).find("DTG: 2023-05-20 12:00:00"), std::string::npos) << Caption(r.out);
    EXPECT_TRUE(fs::exists(path("user") + "Sounding.png"));
}

}  // namespace
}  // namespace velt
