// The netCDF writer's AWIPS layout: the bundled sample made into a file by the real ncgen and
// read back with the real ncdump, a sounding without significant levels, and the failures of the
// generator (missing from the search path, a text it refuses) that must save nothing. The
// radiometer layout, and the encoder window reached from File > Encode with its box and range
// checks, its timer mode and its Cancel.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTexts.h"
#include "core/DiagramDisplay.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "decoders/RadiometerDecoders.h"
#include "formats/NetCdfRadiometer.h"
#include "formats/NetCdfWriter.h"
#include "formats/NetCdfState.h"
#include "formats/ui/EncodeNetCdfForm.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/LoadState.h"
#include "sounding/RadiometerLevels.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The text between "name =" and the next ";" of an ncdump listing, blanks and line ends removed.
std::string DumpValue(const std::string& dump, const std::string& name) {
    const std::size_t at = dump.find("\n " + name + " =");
    if (at == std::string::npos) return "<absent>";
    const std::size_t from = dump.find('=', at) + 1;
    std::string v;
    for (char c : dump.substr(from, dump.find(';', from) - from))
        if (c != ' ' && c != '\n' && c != '\t') v += c;
    return v;
}

// A list of an ncdump listing as numbers, the fill value ("_") as NaN.
std::vector<double> DumpList(const std::string& dump, const std::string& name) {
    std::vector<double> values;
    const std::string text = DumpValue(dump, name);
    if (text == "<absent>") return values;
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t end = text.find(',', from);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(from, end - from);
        values.push_back(item == "_" ? std::nan("") : std::stod(item));
        from = end + 1;
    }
    return values;
}

class NetCdfEncoderTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(Paths.DriveD);
        RegisterSoundingWindow();
        netcdf::NetCdfEncoderHooks.SaveAs = [](const std::string& filter, const std::string& proposed) {
            platform::FileDialogRequest r;
            r.filter = filter;
            r.fileName = proposed;
            std::optional<std::string> chosen = platform::CurrentPrompts().SaveFile(r);
            return chosen;
        };
    }
    void TearDown() override {
        platform::Forms::Unload("EncodeNetCDF");
        netcdf::NetCdfEncoderHooks = {};
        netcdf::RdxHooks = {};
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Display = {};
        MainWin = {};
        Proc = {};
        netcdf::Awips = {};
        netcdf::Rdx = {};
        netcdf::NetCdfRange = {};
        RdxLevels = {};
        Encoders = {};
        Pgm = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    void OpenSample() {
        const std::string sample = Paths.DriveD + "SAMPLE.RAW";
        fs::copy_file(std::string(VELT_SOURCE_DIR) + "/share/SAMPLE.RAW", sample, fs::copy_options::overwrite_existing);
        OpenFile(sample);
        ASSERT_GT(Snd.PresLvl, 1);
        prompts.clear();
    }
    // File > Open of the main window on `path`.
    void OpenFile(const std::string& path) {
        if (!platform::Forms::IsLoaded("Sounding")) {
            platform::Forms::Load<SoundingWindow>("Sounding");
            platform::Forms::Show("Sounding");
            QApplication::processEvents();
        }
        prompts.answerFiles({path});
        QAction* open = platform::FindMenuItem(platform::Forms::Find("Sounding"), "mnuOpen");
        ASSERT_NE(open, nullptr);
        open->trigger();
    }
    const netcdf::AwipsBoxes kBoxes{"", "", "2019-01-12 00:00:00"};

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    // The real starter: the generator runs.
    platform::QtServices services;
    platform::ScopedServices scopedServices{services};
};

TEST_F(NetCdfEncoderTest, TheSampleBecomesAnAwipsFileThatNcdumpReads) {
    OpenSample();
    const std::optional<std::string> C = netcdf::EncodeAWIPS(kBoxes);
    ASSERT_TRUE(C.has_value());
    EXPECT_EQ(C->substr(0, C->find('\r')), "netcdf SAMPLE.RAW {");
    EXPECT_NE(C->find("\t\tstaLat:valid_range = -90.f, 90.f ; \r\n"), std::string::npos);

    const std::string out = Paths.DriveD + "sample.nc";
    prompts.answerFiles({out});
    ASSERT_TRUE(netcdf::MakeNetCDFfile(*C));
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().kind, "SaveFile");
    EXPECT_EQ(vb::ReadFileBytes(Paths.DriveUser + "nc.txt"), *C + "\r\n");
    ASSERT_TRUE(fs::exists(out));

    const std::string dump = Shell("ncdump '" + out + "'");
    EXPECT_NE(dump.find("manLevel = 11 ;"), std::string::npos) << dump.substr(0, 400);
    EXPECT_NE(dump.find("sigTLevel = 37 ;"), std::string::npos);
    const struct {
        const char* name;
        const char* value;
    } expected[] = {
        {"prMan", "972,925,850,700,500,400,300,250,200,150,100"},
        {"numMand", "11"},
        {"numSigT", "37"},
        {"staLat", "36.3"},
        {"staLon", "-97.2"},
        {"staElev", "350"},
        {"synTime", "1547251200"},
        {"invTime", "1547251200"},
        {"staName", "\"UNKNOWN\""},
        {"staticIds", "\"UNKNOWN\""},
        {"wmoStaNum", "_"},
        {"wdMaxW", "265"},
        {"wsMaxW", "48.9"},
    };
    for (const auto& e : expected) EXPECT_EQ(DumpValue(dump, e.name), e.value) << e.name;
    EXPECT_EQ(DumpValue(dump, "tdMan").substr(0, 4), "8.5,");
    // The sample has no dew points above 200 hPa: there the depressions are the fill value, and
    // every other one lies in the layout's valid range.
    for (const char* list : {"tdMan", "tdSigT"}) {
        int missing = 0;
        for (const double d : DumpList(dump, list)) {
            missing += std::isnan(d);
            EXPECT_TRUE(std::isnan(d) || (d >= 0 && d <= 60)) << list << " " << d;
        }
        EXPECT_GT(missing, 0) << list;
    }
}

// A sounding whose position has no hemisphere is at no known place: the station's latitude or
// longitude is the layout's fill value, which ncdump shows as missing, not 0.
TEST_F(NetCdfEncoderTest, AnUnknownPositionIsWrittenAsTheFillValue) {
    OpenSample();
    struct Case {
        const char *latHem, *lonHem, *lat, *lon;
    };
    for (const Case& c : {Case{"", "", "_", "_"}, Case{"N", "", "36.3", "_"}, Case{"", "W", "_", "-97.2"}}) {
        SCOPED_TRACE(std::string(c.latHem) + "/" + c.lonHem);
        Snd.LatHem = c.latHem;
        Snd.LonHem = c.lonHem;
        const std::optional<std::string> C = netcdf::EncodeAWIPS(kBoxes);
        ASSERT_TRUE(C.has_value());
        const std::string out = Paths.DriveD + "unplaced.nc";
        std::filesystem::remove(out);
        prompts.clear();
        prompts.answerFiles({out});
        ASSERT_TRUE(netcdf::MakeNetCDFfile(*C));
        const std::string dump = Shell("ncdump '" + out + "'");
        EXPECT_NE(dump.find("staLat:_FillValue = 99999.f ;"), std::string::npos) << dump.substr(0, 400);
        EXPECT_EQ(DumpValue(dump, "staLat"), c.lat);
        EXPECT_EQ(DumpValue(dump, "staLon"), c.lon);
    }
}

TEST_F(NetCdfEncoderTest, ASoundingWithoutSignificantLevelsStillMakesAFile) {
    OpenSample();
    netcdf::AWIPSlevels();
    netcdf::Awips.SigTCount = 0;
    netcdf::Awips.SigWCount = 0;
    // A file name with a blank stands in the first line as it is, which ncgen takes.
    Snd.VELTNAME = "my sounding.csv";
    std::string C = netcdf::EncodeAWIPSheader(kBoxes);
    EXPECT_EQ(C.substr(0, C.find('\r')), "netcdf my sounding.csv {");
    netcdf::EncodeAWIPSdata(C);
    EXPECT_NE(C.find("\r\n prSigT =\r\n 99999 ;\r\n"), std::string::npos);
    EXPECT_NE(C.find("\r\n tpSigT =\r\n 99999.0 ;\r\n"), std::string::npos);

    const std::string out = Paths.DriveD + "bare.nc";
    prompts.answerFiles({out});
    ASSERT_TRUE(netcdf::MakeNetCDFfile(C)) << (prompts.messages().empty() ? "" : prompts.messages().back());
    const std::string dump = Shell("ncdump '" + out + "'");
    EXPECT_NE(dump.find("sigTLevel = 1 ;"), std::string::npos);
    EXPECT_NE(dump.find("sigWLevel = 1 ;"), std::string::npos);
    EXPECT_EQ(DumpValue(dump, "numSigT"), "0");
    EXPECT_EQ(DumpValue(dump, "numSigW"), "0");
}

TEST_F(NetCdfEncoderTest, AFailedGeneratorRunSavesNothing) {
    // A result left by an earlier run stays where it is and is never offered as this run's.
    const std::string stale = Paths.DriveUser + "nc.nc";
    const std::string out = Paths.DriveD + "result.nc";
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    struct Case {
        const char* what;
        std::string text;
        std::string searchPath;
        const char* title;
    } cases[] = {
        {"refused text", "netcdf x {\r\nnonsense\r\n}", path, "netCDF process problem"},
        {"off the search path", "netcdf x {\r\n}", "/nonexistent", "Missing program file . . . "},
    };
    for (const Case& c : cases) {
        { std::ofstream(stale) << "old"; }
        prompts.clear();
        prompts.answer(platform::answer::OK);
        setenv("PATH", c.searchPath.c_str(), 1);
        const bool made = netcdf::MakeNetCDFfile(c.text);
        setenv("PATH", path.c_str(), 1);
        EXPECT_FALSE(made) << c.what;
        EXPECT_FALSE(fs::exists(out)) << c.what;
        ASSERT_EQ(prompts.asked().size(), 1u) << c.what;
        EXPECT_EQ(prompts.asked()[0].kind, "MsgBox") << c.what;
        EXPECT_EQ(prompts.asked()[0].title, c.title) << c.what;
    }
    EXPECT_NE(prompts.asked()[0].text.find(":  ncgen"), std::string::npos);
}

// The text of a char variable as ncdump shows it: what stands between the quotes after
// "name =", its escapes as ncdump writes them.
std::string CharValue(const std::string& dump, const std::string& name) {
    const std::size_t at = dump.find("\n " + name + " =");
    if (at == std::string::npos) return "<absent>";
    const std::size_t open = dump.find('"', at);
    if (open == std::string::npos) return "<no text>";
    std::size_t close = open + 1;
    while (close < dump.size() && dump[close] != '"') close += dump[close] == '\\' ? 2 : 1;
    return dump.substr(open + 1, close - open - 1);
}

// The station identifier typed into the window is the writer's to make into CDL text: a file is
// written whatever it holds, and the file's two identifier variables hold it as typed, in UTF-8,
// its line ends as blanks, cut to the 50 bytes the layout declares between two letters. The
// file opened again gives the station that identifier.
TEST_F(NetCdfEncoderTest, TheStationIdentifierIsStoredAsTyped) {
    OpenSample();
    const struct {
        const char* what;
        std::string typed;
        std::string shown;  // as ncdump shows the stored bytes
        std::string read;   // the station of the file opened again
    } cases[] = {
        {"double quote", "O\"UN", "O\\\"UN", "O\"UN"},
        {"backslash at the end", "OUN\\", "OUN\\\\", "OUN\\"},
        {"comma", "OUN, OK", "OUN, OK", "OUN, OK"},
        {"line ends", "OUN\r\nNORMAN\nOK", "OUN  NORMAN OK", "OUN  NORMAN OK"},
        {"letters beyond ASCII", "Z\xFCrich \x80", "Z\\303\\274rich \\342\\202\\254", "Z\xFCrich \x80"},
        {"300 letters", std::string(300, 'K'), std::string(50, 'K'), std::string(50, 'K')},
        {"a two-byte letter across the 50th byte", std::string(49, 'K') + "\xE9" + "X", std::string(49, 'K'),
         std::string(49, 'K')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> C = netcdf::EncodeAWIPS({c.typed, "72357", "2019-01-12 00:00:00"});
        ASSERT_TRUE(C.has_value());
        const std::string out = Paths.DriveD + "named.nc";
        fs::remove(out);
        prompts.clear();
        prompts.answerFiles({out});
        EXPECT_TRUE(netcdf::MakeNetCDFfile(*C)) << (prompts.messages().empty() ? "" : prompts.messages().back());
        ASSERT_TRUE(fs::exists(out));
        const std::string dump = Shell("ncdump '" + out + "'");
        EXPECT_EQ(CharValue(dump, "staName"), c.shown);
        EXPECT_EQ(CharValue(dump, "staticIds"), c.shown);
        EXPECT_EQ(DumpValue(dump, "wmoStaNum"), "72357");

        std::string station = "<not read>";
        const auto generator = GridMapHooks.Generator;
        GridMapHooks.Generator = [&] {
            station = Snd.StationID;
            generator();
        };
        prompts.clear();
        OpenFile(out);
        GridMapHooks.Generator = generator;
        EXPECT_EQ(station, c.read);
    }
}

// Temperature levels by falling pressure and wind levels by rising height, in degrees C, knots
// and metres above sea level; NaN where a value is missing.
struct ProfileLevels {
    struct Temperature {
        double p, t, td;
    };
    struct Wind {
        double h, dir, kt;
    };
    std::vector<Temperature> temperatures;
    std::vector<Wind> winds;
};

// The levels of a one-record file of the AWIPS layout as ncdump lists them: the mandatory
// levels (the surface first) with the significant temperature levels, the mandatory levels'
// winds with the significant wind levels.
ProfileLevels ReadAwipsFile(const std::string& file) {
    const std::string dump = Shell("ncdump '" + file + "'");
    ProfileLevels f;
    const auto count = [&](const char* name) { return static_cast<std::size_t>(DumpList(dump, name).at(0)); };
    const auto temperatures = [&](const char* p, const char* t, const char* dep, std::size_t n) {
        const std::vector<double> P = DumpList(dump, p), T = DumpList(dump, t), D = DumpList(dump, dep);
        for (std::size_t k = 0; k < n; ++k) f.temperatures.push_back({P.at(k), T.at(k) - 273.15, T.at(k) - D.at(k) - 273.15});
    };
    const auto winds = [&](const char* h, const char* d, const char* s, std::size_t n) {
        const std::vector<double> H = DumpList(dump, h), D = DumpList(dump, d), S = DumpList(dump, s);
        for (std::size_t k = 0; k < n; ++k)
            if (!std::isnan(D.at(k))) f.winds.push_back({H.at(k), D.at(k), S.at(k) / 0.514444});
    };
    temperatures("prMan", "tpMan", "tdMan", count("numMand"));
    temperatures("prSigT", "tpSigT", "tdSigT", count("numSigT"));
    winds("htMan", "wdMan", "wsMan", count("numMand"));
    winds("htSigW", "wdSigW", "wsSigW", count("numSigW"));
    std::sort(f.temperatures.begin(), f.temperatures.end(), [](auto& a, auto& b) { return a.p > b.p; });
    std::sort(f.winds.begin(), f.winds.end(), [](auto& a, auto& b) { return a.h < b.h; });
    return f;
}

// The loaded sounding's levels.
ProfileLevels LoadedLevels() {
    ProfileLevels l;
    for (long i = 1; i <= Snd.PresLvl; ++i)
        l.temperatures.push_back({Snd.PRS(i), Snd.TMP(i), Snd.DPT(i) == kMissingDewPoint ? std::nan("") : Snd.DPT(i)});
    for (long i = 1; i <= Snd.WindLvl; ++i) l.winds.push_back({Snd.HGT(i) + Snd.ElevM, 1.0 * Snd.DIR(i), Snd.SPD(i)});
    return l;
}

// The rows the read hands to the generator: a row with a pressure is a temperature level, a row
// with a wind a wind level.
ProfileLevels ReadRows() {
    ProfileLevels l;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        if (Snd.PRS(i) > 0)
            l.temperatures.push_back({Snd.PRS(i), Snd.TMP(i), Snd.DPT(i) == kMissingDewPoint ? std::nan("") : Snd.DPT(i)});
        if (Snd.DIR(i) != -999) l.winds.push_back({Snd.HGT(i) + Snd.ElevM, 1.0 * Snd.DIR(i), Snd.SPD(i)});
    }
    return l;
}

// Levels against the file's: every temperature level at its pressure and every wind level at its
// height, within what the layout writes (tenths of a kelvin and of a metre per second, whole
// degrees; heights within `metres`), nothing added and nothing left out.
void ExpectTheFilesLevels(const ProfileLevels& got, const ProfileLevels& f, double metres) {
    ASSERT_EQ(got.temperatures.size(), f.temperatures.size());
    for (std::size_t k = 0; k < f.temperatures.size(); ++k) {
        SCOPED_TRACE("temperature level " + std::to_string(k + 1));
        const auto &a = got.temperatures[k], &e = f.temperatures[k];
        EXPECT_NEAR(a.p, e.p, 0.005);
        EXPECT_NEAR(a.t, e.t, 0.051);
        EXPECT_EQ(std::isnan(a.td), std::isnan(e.td));
        if (!std::isnan(e.td)) {
            EXPECT_NEAR(a.td, e.td, 0.051);
        }
    }
    ASSERT_EQ(got.winds.size(), f.winds.size());
    for (std::size_t k = 0; k < f.winds.size(); ++k) {
        SCOPED_TRACE("wind level " + std::to_string(k + 1));
        const auto &a = got.winds[k], &e = f.winds[k];
        EXPECT_NEAR(a.h, e.h, metres);
        EXPECT_EQ(static_cast<int>(a.dir) % 360, static_cast<int>(e.dir) % 360);
        EXPECT_NEAR(a.kt, e.kt, 0.051);
    }
}

// Opens an AWIPS file and compares: the rows the read made with the file (heights to the metre
// the file gives), and the sounding the load made of them. The analysis of a loaded sounding
// places its wind levels on its own hydrostatic heights, as it does for every file with pressure
// levels (the Wyoming file's 610 m at 936.9 hPa loads at 611.4 m): within three metres of the
// file's there.
void ExpectOpenedAsTheFileHolds(const std::string& file, platform::ScriptedPrompts& prompts,
                                const std::function<void(const std::string&)>& open) {
    const ProfileLevels f = ReadAwipsFile(file);
    std::optional<ProfileLevels> rows;
    const auto generator = GridMapHooks.Generator;
    GridMapHooks.Generator = [&] {
        rows = ReadRows();
        generator();
    };
    open(file);
    GridMapHooks.Generator = generator;
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.DataForm_s, "netCDF");
    ASSERT_TRUE(rows.has_value());
    {
        SCOPED_TRACE("the read's rows");
        ExpectTheFilesLevels(*rows, f, 0.5);
    }
    SCOPED_TRACE("the loaded sounding");
    ExpectTheFilesLevels(LoadedLevels(), f, 3);
}

// What VELT writes in the AWIPS layout, it opens again: a sounding written by the encoder, then
// opened, loads the file's levels, and with them every temperature level of the sounding written
// at its own pressure (its temperature to the layout's tenth of a kelvin); its station,
// elevation and time come back too. The bundled sample (its dew points end at 200 hPa) and the
// 70 levels of the real Norman sounding.
TEST_F(NetCdfEncoderTest, AnAwipsFileWrittenByTheEncoderOpensWithItsLevels) {
    const struct {
        std::string from, name;
        netcdf::AwipsBoxes boxes;
        int16_t levels;
    } sources[] = {
        {std::string(VELT_SOURCE_DIR) + "/share/SAMPLE.RAW", "SAMPLE.RAW", {"", "", "2019-01-12 00:00:00"}, 47},
        {test::RealSample("wyoming/OUN_2011052212.txt"), "OUN_2011052212.txt", {"OUN", "72357", "2011-05-22 12:00:00"}, 70},
    };
    for (const auto& c : sources) {
        SCOPED_TRACE(c.name);
        if (c.from.empty()) continue;  // the real sample is not here
        const std::string source = Paths.DriveD + c.name;
        fs::copy_file(c.from, source, fs::copy_options::overwrite_existing);
        prompts.clear();
        OpenFile(source);
        ASSERT_EQ(Snd.PresLvl, c.levels);
        std::vector<std::pair<float, float>> written;
        for (long i = 1; i <= Snd.PresLvl; ++i) written.emplace_back(Snd.PRS(i), Snd.TMP(i));
        const float elevation = Snd.ElevM;
        prompts.clear();
        const std::optional<std::string> C = netcdf::EncodeAWIPS(c.boxes);
        ASSERT_TRUE(C.has_value());
        const std::string file = source + ".nc";
        prompts.answerFiles({file});
        ASSERT_TRUE(netcdf::MakeNetCDFfile(*C));

        prompts.clear();
        ExpectOpenedAsTheFileHolds(file, prompts, [&](const std::string& f) { OpenFile(f); });
        EXPECT_EQ(Snd.StationID, c.boxes.ICAO.empty() ? "UNKNOWN" : c.boxes.ICAO);
        // The station number of the file (none for 99999) and the information line it gives.
        EXPECT_EQ(Snd.WMO_s, c.boxes.WMO);
        EXPECT_EQ(Snd.VELTINFO, (c.boxes.ICAO.empty() ? std::string("UNKNOWN") : c.boxes.ICAO) +
                                    (c.boxes.WMO.empty() ? std::string() : " - " + c.boxes.WMO) + " // DTG: " + c.boxes.DTG);
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: " + c.boxes.DTG);
        EXPECT_FLOAT_EQ(Snd.ElevM, elevation);
        for (const auto& [p, t] : written) {
            SCOPED_TRACE(p);
            long at = 0;
            for (long i = 1; i <= Snd.PresLvl && at == 0; ++i)
                if (Snd.PRS(i) == p) at = i;
            ASSERT_GT(at, 0) << "the level is gone";
            EXPECT_NEAR(Snd.TMP(at), t, 0.11);
        }
    }
}

// A record of the layout as another program may write it: fill values for a mandatory level's
// dew point and wind, the counts smaller than the dimensions, the lists out of order, a calm
// wind. It opens with the levels the file holds and the missing values missing, at its place.
TEST_F(NetCdfEncoderTest, AnAwipsRecordWithFillValuesOpensWithWhatItHolds) {
    const std::string cdl =
        "netcdf raob {\ndimensions:\n\trecNum = UNLIMITED ;\n\tmanLevel = 4 ;\n\tsigTLevel = 3 ;\n\tsigWLevel = 3 ;\n"
        "\tstaNameLen = 50 ;\nvariables:\n\tchar staName(recNum, staNameLen) ;\n\tfloat staLat(recNum) ;\n"
        "\tfloat staLon(recNum) ;\n\tfloat staElev(recNum) ;\n\tdouble synTime(recNum) ;\n\tint numMand(recNum) ;\n"
        "\tint numSigT(recNum) ;\n\tint numSigW(recNum) ;\n"
        "\tfloat prMan(recNum, manLevel) ;\n\t\tprMan:units = \"hectopascal\" ;\n\t\tprMan:_FillValue = 99999.f ;\n"
        "\tfloat htMan(recNum, manLevel) ;\n\t\thtMan:_FillValue = 99999.f ;\n"
        "\tfloat tpMan(recNum, manLevel) ;\n\t\ttpMan:units = \"kelvin\" ;\n\t\ttpMan:_FillValue = 99999.f ;\n"
        "\tfloat tdMan(recNum, manLevel) ;\n\t\ttdMan:_FillValue = 99999.f ;\n"
        "\tfloat wdMan(recNum, manLevel) ;\n\t\twdMan:_FillValue = 99999.f ;\n"
        "\tfloat wsMan(recNum, manLevel) ;\n\t\twsMan:_FillValue = 99999.f ;\n"
        "\tfloat prSigT(recNum, sigTLevel) ;\n\t\tprSigT:_FillValue = 99999.f ;\n"
        "\tfloat tpSigT(recNum, sigTLevel) ;\n\t\ttpSigT:_FillValue = 99999.f ;\n"
        "\tfloat tdSigT(recNum, sigTLevel) ;\n\t\ttdSigT:_FillValue = 99999.f ;\n"
        "\tfloat htSigW(recNum, sigWLevel) ;\n\t\thtSigW:_FillValue = 99999.f ;\n"
        "\tfloat wdSigW(recNum, sigWLevel) ;\n\t\twdSigW:_FillValue = 99999.f ;\n"
        "\tfloat wsSigW(recNum, sigWLevel) ;\n\t\twsSigW:_FillValue = 99999.f ;\n"
        "data:\n staName = \"KTST\" ;\n staLat = -33.95 ;\n staLon = 18.6 ;\n staElev = 46 ;\n synTime = 1546300800 ;\n"
        " numMand = 3 ;\n numSigT = 2 ;\n numSigW = 2 ;\n"
        " prMan = 1012, 850, 1000, _ ;\n htMan = 46, 1500, 112, _ ;\n tpMan = 295.4, 283.2, 294.6, _ ;\n"
        " tdMan = 4.2, 12.6, _, _ ;\n wdMan = 160, 200, _, _ ;\n wsMan = 3.1, 15.4, _, _ ;\n"
        " prSigT = 700, 920, _ ;\n tpSigT = 275.1, 289.9, _ ;\n tdSigT = 20, _, _ ;\n"
        " htSigW = 3100, 800, _ ;\n wdSigW = 250, 0, _ ;\n wsSigW = 22, 0, _ ;\n}\n";
    const std::string source = dir.path() + "/raob.cdl", file = Paths.DriveD + "raob.nc";
    std::ofstream(source) << cdl;
    ASSERT_EQ(std::system(("ncgen -o '" + file + "' '" + source + "'").c_str()), 0);
    ASSERT_EQ(ReadAwipsFile(file).temperatures.size(), 5u);
    ASSERT_EQ(ReadAwipsFile(file).winds.size(), 4u);
    ExpectOpenedAsTheFileHolds(file, prompts, [&](const std::string& f) { OpenFile(f); });
    EXPECT_EQ(Snd.StationID, "KTST");
    EXPECT_FLOAT_EQ(Snd.ElevM, 46);
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 33.95);
    EXPECT_EQ(Snd.LonHem, "E");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 18.6);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-01-01 00:00:00");
}

// A file VELT wrote with one value made absurd in its text before ncgen: the value is outside
// its variable's range (the file's valid_range, or the layout's where the file gives none, and
// what the quantity can be where the file widens its range to take it), so it is missing;
// everything else of the record loads as written, and nothing overflows on the way (a date of
// the year 2030437201, a speed beyond a Single).
TEST_F(NetCdfEncoderTest, AValueOutsideItsRangeIsReadAsMissing) {
    OpenSample();
    const std::optional<std::string> C = netcdf::EncodeAWIPS({"KTST", "72357", "2019-01-12 00:00:00"});
    ASSERT_TRUE(C.has_value());
    // The text with the first value of `name`'s data line made 1e30.
    const auto absurd = [&](const std::string& name) {
        std::string text = *C;
        const std::size_t at = text.find("\n " + name + " =");
        EXPECT_NE(at, std::string::npos) << name;
        const std::size_t from = text.find('=', at) + 1, end = text.find_first_of(",;", from);
        return text.replace(from, end - from, " 1e30");
    };
    const struct {
        const char* name;
        bool withoutValid;   // the file's own valid_range line taken out: the layout's range holds
        bool widened = false;  // the file's own valid_range made -1e36 to 1e36
    } cases[] = {{"synTime", false}, {"staLat", false}, {"prMan", false}, {"prMan", true},
                 {"htSigW", false},  {"wsMan", false},  {"wsMan", true},  {"staLat", false, true},
                 {"htSigW", false, true}, {"prMan", false, true}, {"wsMan", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.withoutValid ? " without its valid_range" : "") +
                     (c.widened ? " with its valid_range widened" : ""));
        std::string text = absurd(c.name);
        if (c.withoutValid || c.widened) {
            const std::size_t at = text.find("\t\t" + std::string(c.name) + ":valid_range");
            ASSERT_NE(at, std::string::npos);
            const std::size_t end = text.find('\n', at) + 1;
            text.replace(at, end - at,
                         c.widened ? "\t\t" + std::string(c.name) + ":valid_range = -1.e+36f, 1.e+36f ;\r\n" : "");
        }
        const std::string source = dir.path() + "/absurd.cdl", file = Paths.DriveD + "absurd.nc";
        std::ofstream(source, std::ios::binary) << text;
        fs::remove(file);
        ASSERT_EQ(std::system(("ncgen -o '" + file + "' '" + source + "' 2>/dev/null").c_str()), 0);
        // The file's own levels as ncdump lists them, less the one made absurd.
        ProfileLevels f = ReadAwipsFile(file);
        const auto huge = [](double v) { return std::abs(v) > 1e29; };
        std::erase_if(f.temperatures, [&](const auto& t) { return huge(t.p); });
        std::erase_if(f.winds, [&](const auto& w) { return huge(w.h) || huge(w.kt); });
        std::optional<ProfileLevels> rows;
        std::string latHem, dtg;
        const auto generator = GridMapHooks.Generator;
        GridMapHooks.Generator = [&] {
            rows = ReadRows();
            latHem = Snd.LatHem;
            dtg = Snd.SoundingDTG2;
            generator();
        };
        prompts.clear();
        OpenFile(file);
        GridMapHooks.Generator = generator;
        ASSERT_TRUE(rows.has_value());
        ExpectTheFilesLevels(*rows, f, 0.5);
        EXPECT_EQ(Snd.StationID, "KTST");
        EXPECT_EQ(Snd.WMO_s, "72357");
        if (std::string(c.name) == "synTime") {
            EXPECT_EQ(dtg, "");
            EXPECT_EQ(Snd.VELTINFO, "KTST - 72357");
        } else {
            EXPECT_EQ(dtg, "DTG: 2019-01-12 00:00:00");
        }
        EXPECT_EQ(latHem, std::string(c.name) == "staLat" ? "" : "N");
    }
}

TEST_F(NetCdfEncoderTest, TooFewLevelsAreRefused) {
    OpenSample();
    Snd.WindLvl = 1;
    prompts.answer(platform::answer::OK);
    EXPECT_FALSE(netcdf::EncodeAWIPS(kBoxes).has_value());
    EXPECT_EQ(Words.MSG, "cancel");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Data problem");
}

// File > Encode > netCDF on the sample: the window opens on the AWIPS layout and the run makes the
// file under the chosen name through the real generator.
TEST_F(NetCdfEncoderTest, TheWindowFromTheFileMenuWritesTheSampleAsAnAwipsFile) {
    OpenSample();
    RegisterNetCdfEncoderWindow();
    const std::string out = Paths.DriveD + "chosen.nc";
    prompts.answerFiles({out});
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<EncodeNetCDF*>(platform::Forms::Find("EncodeNetCDF"));
        if (!w) return;
        shown = w->isVisible();
        EXPECT_EQ(w->layout(), "AWIPS");
        EXPECT_TRUE(w->SSOption1->isChecked());
        EXPECT_FALSE(w->SSOption2->isEnabled());
        EXPECT_FALSE(w->SSOption5->isEnabled());
        EXPECT_EQ(w->Command2->text(), "Cancel");
        EXPECT_TRUE(w->Label3->isHidden());
        // The note says what the program does with the file it writes: it opens it again.
        const std::string note = w->Label1->text().toStdString();
        EXPECT_EQ(note.find("not decoded"), std::string::npos) << note;
        EXPECT_NE(note.find("VELT opens the Conventional Profiles (AWIPS) files it writes"), std::string::npos) << note;
        w->Text1->setText("");
        w->Text2->setText("");
        w->Text5->setText("2019-01-12 00:00:00");
        w->Command1->click();
    });
    QAction* item = platform::FindMenuItem(platform::Forms::Find("Sounding"), "mnuCDF");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(platform::Forms::IsLoaded("EncodeNetCDF"));
    EXPECT_EQ(Encoders.EncoderRun, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "SaveFile");
    EXPECT_EQ(prompts.asked()[0].title, netcdf::kNetCdfSaveFilter);
    ASSERT_TRUE(fs::exists(out));
    const std::string dump = Shell("ncdump '" + out + "'");
    EXPECT_NE(dump.find("manLevel = 11 ;"), std::string::npos) << dump.substr(0, 400);
    EXPECT_EQ(DumpValue(dump, "synTime"), "1547251200");
    EXPECT_EQ(DumpValue(dump, "staName"), "\"UNKNOWN\"");
    EXPECT_EQ(DumpValue(dump, "wmoStaNum"), "_");
    // As the note says, File > Open reads it.
    prompts.clear();
    OpenFile(out);
    EXPECT_EQ(Snd.DataForm_s, "netCDF");
    EXPECT_GT(Snd.PresLvl, 10);
}

// A cancelled Save dialog leaves the made file in the work folder only; the sounding's own name
// chosen in it copies nothing over the sounding file. The window goes after either run.
TEST_F(NetCdfEncoderTest, ACancelledSaveOrTheSoundingsOwnNameSavesNothing) {
    OpenSample();
    RegisterNetCdfEncoderWindow();
    const std::string sample = Paths.DriveD + "SAMPLE.RAW", before = vb::ReadFileBytes(sample);
    for (const std::vector<std::string>& answer : {std::vector<std::string>{}, std::vector<std::string>{sample}}) {
        auto& w = platform::Forms::Load<EncodeNetCDF>("EncodeNetCDF");
        w.Text5->setText("2019-01-12 00:00:00");
        prompts.clear();
        prompts.answerFiles(answer);
        w.Command1->click();
        EXPECT_FALSE(platform::Forms::IsLoaded("EncodeNetCDF")) << answer.size();
        ASSERT_EQ(prompts.asked().size(), 1u) << answer.size();
        EXPECT_EQ(prompts.asked()[0].kind, "SaveFile");
        EXPECT_TRUE(fs::exists(Paths.DriveUser + "nc.nc")) << answer.size();
        EXPECT_EQ(vb::ReadFileBytes(sample), before) << answer.size();
        EXPECT_EQ(Snd.VELTNAME, "SAMPLE.RAW");
    }
    long files = 0;
    for (const auto& e : fs::directory_iterator(Paths.DriveD)) files += e.path().filename() != "SAMPLE.RAW";
    EXPECT_EQ(files, 0);
}

// The boxes' checks, the range check, the radiometer layout refused for other data, and Cancel
// that hides the window with its state kept.
TEST_F(NetCdfEncoderTest, TheWindowChecksItsBoxesAndTheSelectedRange) {
    Index.NumVelts = 5;
    Index.SoundingNum = 2;
    Snd.VELTNAME = "five.csv";
    Snd.DataForm_s = "CSV";
    Snd.WMO_s = "72357";
    Snd.SoundingDTG2 = "DTG: 2011-01-31 00:02:57";
    RegisterNetCdfEncoderWindow();
    auto& w = platform::Forms::Load<EncodeNetCDF>("EncodeNetCDF");
    EXPECT_EQ(w.Text5->text(), "2011-01-31 00:02:57");
    EXPECT_EQ(w.Text2->text(), "72357");
    EXPECT_TRUE(w.SSOption2->isEnabled());
    EXPECT_EQ(w.from(), 2);
    EXPECT_EQ(w.to(), 2);
    auto one = [&](const char* text, const char* title) {
        ASSERT_EQ(prompts.asked().size(), 1u) << text;
        EXPECT_EQ(prompts.asked()[0].text, text);
        EXPECT_EQ(prompts.asked()[0].title, title);
        prompts.clear();
    };
    prompts.answer(platform::answer::OK);
    w.Text2->setText("72a");
    one("Only enter numbers.", "WMO data");
    EXPECT_EQ(w.Text2->text(), "72357");
    for (const char* bad : {"123456", "-1"}) {
        w.Text2->setText(bad);
        prompts.answer(platform::answer::OK);
        EXPECT_FALSE(w.Text2_Validate()) << bad;
        one("WMO No. must be a number from 0 to 99999.", "Data range error");
    }
    w.Text2->setText("99999");
    EXPECT_TRUE(w.Text2_Validate());
    for (const char* bad : {"2019-13-12 00:00:00", "2019-01-12 0:00:00", "12/01/2019 00:00"}) {
        w.Text5->setText(bad);
        prompts.answer(platform::answer::OK);
        EXPECT_FALSE(w.Text5_Validate()) << bad;
        one("Please correct the DTG values.", "DTG mask error");
        EXPECT_EQ(DateTextCheck(platform::FromQString(w.Text5->text())), 0) << bad;
    }
    EXPECT_TRUE(w.Text5_Validate());

    w.SSOption5->click();
    EXPECT_EQ(w.Text3->text(), "1");
    EXPECT_EQ(w.Text4->text(), " 5");
    for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{
             {"3", "3"}, {"0", "2"}, {"2", "1"}, {"2", "6"}, {"x", "3"}, {"2", ""}}) {
        w.Text3->setText(from);
        w.Text4->setText(to);
        prompts.answer(platform::answer::OK);
        w.Command1->click();
        one("Selected sounding range is not valid.", "five.csv");
        EXPECT_TRUE(w.Command1->isEnabled()) << from << " to " << to;
    }
    // A valid range with the leading blank of the proposed "To:", in the radiometer layout with
    // data of another kind: refused, only Cancel left.
    w.Text3->setText("2");
    w.Text4->setText(" 5");
    w.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(w.layout(), "RDX");
    prompts.answer(platform::answer::OK);
    w.Command1->click();
    one("Only Radiometer data can be encoded at this time.", "Encoder limitation");
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Command3->isEnabled());
    EXPECT_TRUE(w.Command2->isEnabled());
    EXPECT_EQ(Encoders.EncoderRun, 0);
    EXPECT_EQ(w.from(), 2);
    EXPECT_EQ(w.to(), 5);

    // Cancel while idle hides the window; it stays loaded as it was.
    w.Text1->setText("kokc");
    w.show();
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(platform::Forms::IsLoaded("EncodeNetCDF"));
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    EXPECT_EQ(w.Text1->text(), "kokc");
    EXPECT_TRUE(prompts.asked().empty());
}

// The Radiometer tab's range choices, as the user opens the tab and clicks each: every control
// of the frame that shows gets the height it needs, inside the frame, none over another.
TEST_F(NetCdfEncoderTest, TheRadiometerTabShowsEachRangeChoiceWhole) {
    Index.NumVelts = 5;
    Index.SoundingNum = 2;
    Snd.VELTNAME = "five.csv";
    RegisterNetCdfEncoderWindow();
    auto& w = platform::Forms::Load<EncodeNetCDF>("EncodeNetCDF");
    w.show();
    QTabBar* tabs = w.SSTab1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    ASSERT_EQ(w.SSTab1->currentIndex(), 1);
    const auto expectWhole = [&](const char* after) {
        SCOPED_TRACE(after);
        QApplication::processEvents();
        const QRect inside = w.SSFrame2->contentsRect();
        std::vector<QWidget*> shown;
        for (QWidget* c : w.SSFrame2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible()) shown.push_back(c);
        ASSERT_GE(shown.size(), 3u);
        for (size_t i = 0; i < shown.size(); ++i) {
            const QWidget* c = shown[i];
            const std::string name = c->objectName().toStdString();
            if (qobject_cast<const QRadioButton*>(c)) {
                EXPECT_GE(c->height(), c->sizeHint().height()) << name;
            }
            EXPECT_TRUE(inside.contains(c->geometry())) << name;
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(c->geometry().intersects(shown[j]->geometry()))
                    << name << " over " << shown[j]->objectName().toStdString();
        }
    };
    expectWhole("opening");
    for (QRadioButton* option : {w.SSOption5, w.SSOption2, w.SSOption1, w.SSOption5}) {
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
        ASSERT_TRUE(option->isChecked()) << option->objectName().toStdString();
        expectWhole(option->objectName().toUtf8().constData());
    }
}

// From the Batch & Timer window the window cannot encode; it picks the timer runs' folder, and
// after Close the next opening finds it in that layout.
TEST_F(NetCdfEncoderTest, FromTheTimerWindowItOnlyPicksTheOutputFolder) {
    Sys.NetCDFFolder = Paths.DriveD;
    Words.MSG = "from DownloadTimerForm";
    RegisterNetCdfEncoderWindow();
    auto& w = platform::Forms::Load<EncodeNetCDF>("EncodeNetCDF");
    for (QWidget* off : std::vector<QWidget*>{w.Command1, w.SSOption1, w.SSOption2, w.SSOption5})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_EQ(w.Command2->text(), "Close");
    EXPECT_TRUE(w.Command2->isEnabled());
    EXPECT_FALSE(w.Label3->isHidden());
    EXPECT_FALSE(w.SSFrame4->isHidden());
    const std::string folder = dir.path() + "/timer";
    fs::create_directories(folder);
    prompts.answerFolder(folder);
    w.SSCommand6->click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Identify Data Folder");
    EXPECT_EQ(vb::Left(Sys.NetCDFFolder, static_cast<long>(folder.size())), folder);
    EXPECT_EQ(platform::FromQString(w.Text8->text()), Sys.NetCDFFolder);
    // A cancelled browser keeps the folder.
    const std::string chosen = Sys.NetCDFFolder;
    prompts.answerFolder(std::nullopt);
    w.SSCommand6->click();
    EXPECT_EQ(Sys.NetCDFFolder, chosen);
    w.show();
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    Words.MSG.clear();
    EXPECT_EQ(platform::Forms::Load<EncodeNetCDF>("EncodeNetCDF").Command2->text(), "Close");
}

// One radiometer sounding as its decoder leaves it: a southern station, no scan mode.
void RadiometerSounding(const std::string& name, const std::string& dtg) {
    Snd.DataForm_s = "Radiometric";
    Snd.VELTNAME = name;
    Snd.SoundingDTG2 = "DTG: " + dtg;
    Snd.PresLvl = 3;
    Snd.PRS.redim(3);
    Snd.TMP.redim(3);
    Snd.DPT.redim(3);
    RdxLevels.RDXHeights.redim(3);
    const float p[] = {1000, 994.2f, 988.5f}, t[] = {15, 14.6f, -0.5f}, td[] = {10, 999.9f, -9.1f};
    for (int i = 1; i <= 3; ++i) {
        Snd.PRS(i) = p[i - 1];
        Snd.TMP(i) = t[i - 1];
        Snd.DPT(i) = td[i - 1];
        RdxLevels.RDXHeights(i) = static_cast<int16_t>(50 * (i - 1));
    }
    Snd.ElevM = 350;
    Snd.LatDM = 33.5;
    Snd.LatHem = "S";
    Snd.LonDM = 97.25;
    Snd.LonHem = "W";
}

TEST_F(NetCdfEncoderTest, OnePlottedRadiometerSoundingMakesAFileNcdumpReads) {
    RadiometerSounding("my sounding.csv", "2011-01-31 00:02:57");
    const std::optional<std::string> C = netcdf::EncodeRDXrange(1, 1, 1);
    ASSERT_TRUE(C.has_value());
    for (const char* line : {"netcdf my sounding.csv {\r\n", "\tvelts = 1 ;\r\n", "\tlevels = 3 ;\r\n",
                             "\tfloat pres(velts, levels) ;\r\n", "\t\tpres:valid_range = 0.1f, 1500.f ;\r\n",
                             "\tchar scan(scan, scanLen) ;\r\n", "\t\tscan:missing_value = \"unknown\" ;\r\n",
                             "\t\ttime:units = \"seconds since 2011-01-31 00:02:57\" ;\r\n",
                             "\t\t:software = \"The VELT Program\" ;\r\n", "\t\t:version = \"VELT 6.9\" ;\r\n",
                             "\r\n elev = 350 ;\r\n\r\n lat = -33.5 ;\r\n\r\n lon = -97.25 ;\r\n\r\n scan = \"unknown\" ;\r\n"
                             "\r\n time =\r\n 0 ;\r\n\r\n pres =\r\n 1000, 994.2, 988.5 ;\r\n\r\n tdry =\r\n 15, 14.6,-.5 ;\r\n"
                             "\r\n td =\r\n 10, 999.9,-9.1 ;\r\n\r\n z =\r\n 0, 50, 100 ;\r\n\r\n}"})
        EXPECT_NE(C->find(line), std::string::npos) << line;
    EXPECT_EQ(C->rfind("netcdf", 0), 0u);

    const std::string out = Paths.DriveD + "rdx.nc";
    prompts.answerFiles({out});
    ASSERT_TRUE(netcdf::MakeNetCDFfile(*C)) << (prompts.messages().empty() ? "" : prompts.messages().back());
    const std::string dump = Shell("ncdump '" + out + "'");
    EXPECT_EQ(DumpValue(dump, "time"), "0");
    EXPECT_EQ(DumpValue(dump, "pres"), "1000,994.2,988.5");
    EXPECT_EQ(DumpValue(dump, "td"), "10,999.9,-9.1");
    EXPECT_EQ(DumpValue(dump, "z"), "0,50,100");
    EXPECT_EQ(DumpValue(dump, "lat"), "-33.5");
    EXPECT_EQ(DumpValue(dump, "scan"), "\"unknown\"");
}

// A radiometer level-2 file of `n` observations 10 minutes apart, as the radiometer writes it;
// observation `bad` has two unreadable temperatures, which its decoder refuses.
std::string RadiometerFile(int n, int bad = 0) {
    constexpr int kLevels = 47;
    std::string heights = "Record,Date/Time,Code,Tamb(K),Rh(%),Pres(mb),Tir(K),Rain,Quality,Lv2";
    for (int c = 1; c <= kLevels; ++c) heights += "," + vb::Format((c - 1) * 0.05, "0.000");
    std::string file = heights + "\r\n";
    for (int r = 1; r <= n; ++r) {
        const int minutes = 2 + 10 * (r - 1);
        const std::string when = "01/31/11 " + vb::Format(minutes / 60, "00") + ":" + vb::Format(minutes % 60, "00") + ":57";
        for (int code = 11; code <= 14; ++code) {
            std::string line = std::to_string(r) + "," + when + "," + std::to_string(code) + ",290.0,50.0,1000.00,260.0,0,1,2";
            for (int c = 1; c <= kLevels; ++c) {
                const double v = code == 11 ? 288.15 - 0.4 * (c - 1) - 0.1 * r : code == 13 ? 60.0 + 0.5 * c : 0.01 * c;
                line += "," + (r == bad && code == 11 && (c == 5 || c == 9) ? std::string("x") : vb::Format(v, "0.00"));
            }
            file += line + "\r\n";
        }
    }
    return file;
}

class NetCdfRadiometerRangeTest : public NetCdfEncoderTest {
protected:
    void OpenRadiometerFile(int bad = 0, const char* chosen = "1") {
        InstallRadiometerDecoders();
        RegisterNetCdfEncoderWindow();
        // Files without GPS elevation take the program's fixed elevation.
        Pgm.RDXOption = -1;
        const std::string source = Paths.DriveD + "rdx12.csv";
        { std::ofstream(source, std::ios::binary) << RadiometerFile(12, bad); }
        platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({source});
        prompts.answerText(chosen);
        platform::FindMenuItem(platform::Forms::Find("Sounding"), "mnuOpen")->trigger();
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") ADD_FAILURE() << q.text << " / " << q.title;
        prompts.clear();
        ASSERT_EQ(Index.NumVelts, 12);
        ASSERT_EQ(Snd.DataForm_s, "Radiometric");
    }
    // The window's run over `from`..`to`, with the progress lines it showed.
    std::vector<std::string> Run(const char* from, const char* to, const std::function<void()>& during = {}) {
        auto& w = platform::Forms::Load<EncodeNetCDF>("EncodeNetCDF");
        w.SSTab1->setCurrentIndex(1);
        w.SSOption5->click();
        w.Text3->setText(from);
        w.Text4->setText(to);
        std::vector<std::string> progress;
        const auto show = netcdf::RdxHooks.Progress;
        netcdf::RdxHooks.Progress = [&](const std::string& text) {
            progress.push_back(text);
            show(text);
            if (during) during();
        };
        w.Command1->click();
        netcdf::RdxHooks.Progress = show;
        return progress;
    }
};

// A range 3 to 7 of twelve soundings: the progress counts in the whole file, the times run from
// the first sounding of the range, and the generator takes the text.
TEST_F(NetCdfRadiometerRangeTest, ARangeOfTheFileIsWrittenWithItsTimes) {
    OpenRadiometerFile();
    const std::string out = Paths.DriveD + "range.nc";
    prompts.answerFiles({out});
    const std::vector<std::string> progress = Run("3", "7");
    const std::vector<std::string> expected = {"Processing:  3 of 12", "Processing:  4 of 12", "Processing:  5 of 12",
                                               "Processing:  6 of 12", "Processing:  7 of 12"};
    EXPECT_EQ(progress, expected);
    EXPECT_FALSE(platform::Forms::IsLoaded("EncodeNetCDF"));
    const std::string text = vb::ReadFileBytes(Paths.DriveUser + "nc.txt");
    EXPECT_NE(text.find("\tvelts = 5 ;\r\n"), std::string::npos);
    EXPECT_NE(text.find("\t\ttime:units = \"seconds since 2011-01-31 00:22:57\" ;\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n time =\r\n 0, 600, 1200, 1800, 2400 ;\r\n"), std::string::npos) << text.substr(0, 200);
    EXPECT_NE(text.find("\r\n z =\r\n 0, 50, 100,"), std::string::npos);
    ASSERT_TRUE(fs::exists(out));
    const std::string dump = Shell("ncdump '" + out + "'");
    EXPECT_NE(dump.find("velts = 5 ;"), std::string::npos) << dump.substr(0, 300);
    EXPECT_EQ(DumpValue(dump, "time"), "0,600,1200,1800,2400");
    EXPECT_EQ(DumpValue(dump, "elev"), "0");
}

// A sounding of the range that does not load adds nothing, and the dimension counts the
// soundings written.
TEST_F(NetCdfRadiometerRangeTest, ASoundingThatDoesNotLoadIsLeftOutOfTheDimension) {
    OpenRadiometerFile(4);
    const std::string out = Paths.DriveD + "gap.nc";
    prompts.answerFiles({out});
    Run("3", "5");
    const std::string text = vb::ReadFileBytes(Paths.DriveUser + "nc.txt");
    EXPECT_NE(text.find("\tvelts = 2 ;\r\n"), std::string::npos) << text.substr(0, 200);
    EXPECT_NE(text.find("\r\n time =\r\n 0, 1200 ;\r\n"), std::string::npos);
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(DumpValue(Shell("ncdump '" + out + "'"), "time"), "0,1200");
}

// Cancel while the range runs stops it at the next load: nothing is saved and the window goes.
TEST_F(NetCdfRadiometerRangeTest, CancelDuringTheRangeMakesNoFile) {
    OpenRadiometerFile();
    const std::vector<std::string> progress = Run("2", "6", [] {
        if (auto* w = dynamic_cast<EncodeNetCDF*>(platform::Forms::Find("EncodeNetCDF")))
            QTimer::singleShot(0, w->Command2, &QPushButton::click);
    });
    EXPECT_EQ(progress, std::vector<std::string>{"Processing:  2 of 12"});
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_FALSE(fs::exists(Paths.DriveUser + "nc.txt"));
    EXPECT_FALSE(platform::Forms::IsLoaded("EncodeNetCDF"));
    EXPECT_EQ(Index.NumVelts, 12);
}

// The range run from File > "netCDF (binary) format" reads other soundings of the file: the one
// on display before comes back afterwards, drawn, with its own levels and caption.
TEST_F(NetCdfRadiometerRangeTest, TheSoundingShownBeforeTheRangeComesBack) {
    OpenRadiometerFile(0, "5");
    ASSERT_EQ(Index.SoundingNum, 5);
    const std::string info = Snd.VELTINFO, caption = MainView.Caption;
    const auto levels = [] {
        std::vector<float> v;
        for (long i = 1; i <= Snd.PresLvl; ++i)
            for (float x : {Snd.PRS(i), Snd.TMP(i), Snd.DPT(i)}) v.push_back(x);
        return v;
    };
    const std::vector<float> shown = levels();
    prompts.answerFiles({Paths.DriveD + "range.nc"});
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<EncodeNetCDF*>(platform::Forms::Find("EncodeNetCDF"));
        if (!w) return;
        ran = true;
        w->SSTab1->setCurrentIndex(1);
        w->SSOption5->click();
        w->Text3->setText("6");
        w->Text4->setText("8");
        w->Command1->click();
    });
    platform::FindMenuItem(platform::Forms::Find("Sounding"), "mnuCDF")->trigger();
    ASSERT_TRUE(ran);
    EXPECT_NE(vb::ReadFileBytes(Paths.DriveUser + "nc.txt").find("\tvelts = 3 ;\r\n"), std::string::npos);
    EXPECT_EQ(Index.NumVelts, 12);
    EXPECT_EQ(Index.SoundingNum, 5);
    EXPECT_EQ(Snd.VELTINFO, info);
    EXPECT_EQ(MainView.Caption, caption);
    EXPECT_TRUE(levels() == shown);
}

}  // namespace
}  // namespace velt
