// netCDF and HDF5 files read through the real ncdump and h5dump: the real ARM radiosonde file
// opened from the main window, grids and MiniMPL profiles made in the test with the real ncgen,
// and the files the read refuses, in an attended and in a timer run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "analysis/LookupTables.h"
#include "core/DateTexts.h"
#include "core/ItemFile.h"
#include "core/OutsidePrograms.h"
#include "core/StartupState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfExtract.h"
#include "formats/NetCdfLevels.h"
#include "formats/NetCdfRead.h"
#include "formats/NetCdfUnpack.h"
#include "formats/SigmaSpace.h"
#include "formats/tests/NetCdfTestSupport.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SavePrompts.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/QtServices.h"
#include "platform/tests/support/QtTestSupport.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/FloodBars.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/ui/ProgressForm.h"
#include "tools/maps/GridMapState.h"
#include "tools/maps/GridSounding.h"
#include "tools/maps/ui/WorldMapWindow.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
constexpr const char* kArm = "netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf";

class NetCdfRead : public test::NetCdfTest {
protected:
    void SetUp() override {
        NetCdfTest::SetUp();
        fs::create_directories(dir.file("user"));
        fs::create_directories(dir.file("data"));
        Paths.DriveUser = Paths.DriveConfigs = dir.file("user") + "/";
        Paths.DriveD = dir.file("data") + "/";
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        InstallWorldMap();
        const char* path = std::getenv("PATH");
        searchPath = path ? path : "";
    }
    void TearDown() override {
        ::setenv("PATH", searchPath.c_str(), 1);
        // A window a test unloaded goes now, not inside the next test's read, where it would
        // take down the bar that read fills.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Flood = {};
        GridMapHooks.Generator = gridmap::Generator;
        Index = {};
        velt::Load = {};
        MainWin = {};
        NetCdfTest::TearDown();
    }
    // A netCDF file made from CDL text with the real ncgen (netCDF-4, that is HDF5, with nc4).
    std::string Ncgen(const std::string& name, const std::string& cdl, bool nc4 = false) const {
        return Ncgen(name, cdl, nc4 ? "nc4" : "");
    }
    // The same in the file kind ncgen's -k names ("" its default, the classic format).
    std::string Ncgen(const std::string& name, const std::string& cdl, const char* kind) const {
        const std::string source = dir.write(name + ".cdl", cdl), out = dir.file("data") + "/" + name;
        CommandParts ncgen;
        ncgen.program = FindOnSearchPath("ncgen", searchPath);
        if (*kind) ncgen.arguments = {"-k", kind};
        ncgen.arguments.insert(ncgen.arguments.end(), {"-o", out, source});
        ShellAndWait(ncgen);
        EXPECT_TRUE(fs::exists(out)) << cdl;
        return out;
    }
    // The load road on a named file, as a batch step names it (no open dialog).
    // Closes the grid map without a sounding once it is shown, noting its caption and kind.
    static void CloseTheMap(std::string* caption = nullptr, std::string* kind = nullptr) {
        auto* poll = new QTimer();
        QObject::connect(poll, &QTimer::timeout, [=] {
            auto* map = dynamic_cast<WorldMap*>(platform::Forms::Find("WorldMap"));
            if (!map || !map->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            if (caption) *caption = map->windowTitle().toStdString();
            if (kind) *kind = map->Label6->text().toStdString();
            map->Unload();
        });
        poll->start(10);
    }
    static void LoadNamed(const std::string& path) {
        Paths.DriveD = fs::path(path).parent_path().string() + "/";
        Snd.VELTNAME = fs::path(path).filename().string();
        Words.LoadType_s = "BOSS";
        VeltLoad();
        Words.LoadType_s.clear();
    }

    std::string searchPath;
    platform::QtServices services;
    platform::ScopedServices scopedServices{services};
};

// The dump runner: the real utilities, and at each dump of one variable what a progress bar
// shows while that dump runs (whether it stands, the fill it was painted with last).
class DumpWatch : public platform::QtServices {
public:
    struct Seen {
        std::string variable;
        bool shown;
        double percent;
        bool operator==(const Seen&) const = default;
    };
    explicit DumpWatch(QProgressBar& bar) : bar_(&bar), painted_(bar) {}
    platform::ProgramRun StartProgram(const platform::ProgramStart& start) override {
        const auto v = std::find(start.arguments.begin(), start.arguments.end(), "-v");
        if (v != start.arguments.end() && v + 1 != start.arguments.end())
            seen.push_back({*(v + 1), bar_ && bar_->isVisible(), painted_.last()});
        return QtServices::StartProgram(start);
    }
    std::vector<Seen> seen;

private:
    QPointer<QProgressBar> bar_;
    test::PaintedFills painted_;
};

void PrintTo(const DumpWatch::Seen& s, std::ostream* os) {
    *os << s.variable << (s.shown ? " shown at " : " not shown, at ") << s.percent;
}

// What the unpacking left, kept before the generator writes and loads it.
struct Unpacked {
    NetCdfVariables vars;
    int16_t single = 0, levels = 0, presLvl = 0, windLvl = 0;
    std::string dtg, dtg2;
    double lvlTime2 = 0, lvlTimeLast = 0;
    double latDM = 0, lonDM = 0;
    std::string latHem, lonHem;
    float latitude = 0, longitude = 0, elevM = 0;
    struct Level {
        float p, t, td, spd;
        double h;
        int16_t dir;
    };
    std::vector<Level> levelsAt;  // levels 1, 2 and the last
};

Unpacked KeepUnpacked() {
    Unpacked u;
    const NetCdfModule& m = NetCdf;
    u.vars = m.Vars;
    u.single = m.SingleFlag;
    u.levels = m.CDFLevels;
    u.presLvl = Snd.PresLvl;
    u.windLvl = Snd.WindLvl;
    u.dtg = Grids.DTGlist(1);
    u.dtg2 = Snd.SoundingDTG2;
    u.lvlTime2 = m.LvlTime(2);
    u.lvlTimeLast = m.LvlTime(m.CDFLevels);
    u.latDM = Snd.LatDM, u.lonDM = Snd.LonDM, u.latHem = Snd.LatHem, u.lonHem = Snd.LonHem;
    u.latitude = Snd.Latitude, u.longitude = Snd.Longitude, u.elevM = Snd.ElevM;
    for (long i : {1L, 2L, static_cast<long>(Snd.PresLvl)})
        u.levelsAt.push_back({Snd.PRS(i), Snd.TMP(i), Snd.DPT(i), Snd.SPD(i), Snd.HGT(i), Snd.DIR(i)});
    return u;
}

void ExpectArmSounding(const Unpacked& u) {
    EXPECT_EQ(u.vars.TempVar, "tdry");
    EXPECT_EQ(u.vars.TempUnit, "C");
    EXPECT_FLOAT_EQ(u.vars.TempMissing, -9999);
    EXPECT_EQ(u.vars.MoistKind, "td");
    EXPECT_EQ(u.vars.DewPointVar, "dp");  // rh, declared after it, is not taken
    EXPECT_EQ(u.vars.SpeedVar, "wspd");
    EXPECT_EQ(u.vars.SpeedUnit, "m/s");
    EXPECT_EQ(u.vars.DirVar, "deg");
    EXPECT_EQ(u.vars.HeightVar, "alt");
    EXPECT_EQ(u.vars.HeightUnit, "m");
    EXPECT_EQ(u.vars.HeightRef, "MSL");
    EXPECT_EQ(u.vars.PresAttr, "pres:");
    EXPECT_EQ(u.vars.UWindVar, "");  // u_wind is none of its names
    EXPECT_EQ(u.single, -1);
    EXPECT_EQ(u.levels, 4176);
    EXPECT_EQ(u.dtg, "2019-01-01 05:32:00");
    EXPECT_EQ(u.dtg2, "DTG: 2019-01-01 05:32:00");
    EXPECT_DOUBLE_EQ(u.lvlTime2, 1);
    EXPECT_DOUBLE_EQ(u.lvlTimeLast, 4175);
    EXPECT_DOUBLE_EQ(u.latDM, 36.61);
    EXPECT_DOUBLE_EQ(u.lonDM, 97.49);
    EXPECT_EQ(u.latHem, "N");
    EXPECT_EQ(u.lonHem, "W");
    EXPECT_FLOAT_EQ(u.latitude, 36.37f);
    EXPECT_FLOAT_EQ(u.longitude, 97.29f);
    EXPECT_FLOAT_EQ(u.elevM, 315);
    EXPECT_EQ(u.presLvl, 4176);
    EXPECT_EQ(u.windLvl, 4176);
    const Unpacked::Level expected[] = {{986.99f, -3.3f, -7.3f, 10.3f / 0.51444f, 0, 337},
                                        {985.65f, -3.6f, -7.9f, 7.7f / 0.51444f, 11, 341},
                                        {25.83f, -64.2f, -93.2f, 9.7f / 0.51444f, 24255, 296}};
    ASSERT_EQ(u.levelsAt.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Unpacked::Level &a = u.levelsAt[k], &e = expected[k];
        EXPECT_FLOAT_EQ(a.p, e.p);
        EXPECT_FLOAT_EQ(a.t, e.t);
        EXPECT_FLOAT_EQ(a.td, e.td);
        EXPECT_DOUBLE_EQ(a.h, e.h);
        EXPECT_EQ(a.dir, e.dir);
        EXPECT_NEAR(a.spd, e.spd, 0.005);
    }
}

// The real ARM radiosonde file through File > Open: one profile of 4,176 levels, no box. While
// it is unpacked the bar of the main window's progress panel stands and each dump of a variable
// runs with the bar 10 further on.
TEST_F(NetCdfRead, TheArmSoundingOpensFromTheMainWindow) {
    VELT_REQUIRE_SAMPLE(arm, kArm);
    Paths.DriveAllUsers = dir.file("tables") + "/";
    fs::create_directories(dir.file("tables"));
    MakeWETFile();
    MakeSATFile();
    Pgm.ScreenColor = 15;
    Start.PrinterName = "Printer";
    std::optional<Unpacked> unpacked;
    GridMapHooks.Generator = [&] {
        unpacked = KeepUnpacked();
        gridmap::Generator();
    };
    platform::Forms::Register<SoundingWindow>("Sounding");
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    // The loads report on the panel the program puts on its first window.
    ProgressForm panel(&w);
    Progress.ProgressForm = &panel;
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    DumpWatch dumps(*panel.ProcessSSPanel3Flood);
    {
        platform::ScopedServices watched(dumps);
        prompts.answerFiles({arm});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
    }
    Progress.ProgressForm = nullptr;

    EXPECT_EQ(prompts.asked().size(), 1u) << (prompts.messages().empty() ? "" : prompts.messages()[0]);
    ASSERT_TRUE(unpacked.has_value());
    ExpectArmSounding(*unpacked);
    const std::vector<DumpWatch::Seen> bar = {{"lat", true, 20},  {"lon", true, 30}, {"pres", true, 40},
                                              {"tdry", true, 50}, {"dp", true, 60},  {"alt", true, 70},
                                              {"wspd", true, 80}, {"deg", true, 90}};
    EXPECT_EQ(dumps.seen, bar);
    EXPECT_FALSE(panel.ProcessSSPanel3Flood->isVisibleTo(&panel)) << "the finished bar is taken down";
    const std::string decoded = vb::ReadFileBytes(Paths.DriveUser + "DecodedBINARYfile.txt");
    EXPECT_EQ(decoded.rfind("VELT/CSV/netCDF,  2019-01-01 05:32:00\r\n", 0), 0u);
    EXPECT_EQ(Snd.VELTNAME, "DecodedBINARYfile.txt");
    EXPECT_EQ(Snd.DataForm_s, "netCDF");
    EXPECT_EQ(GridRoad.GridKind_s, "netCDF");
    EXPECT_EQ(GridRoad.LastGridFile, "sgpsondewnpnC1.b1.20190101.053200.cdf");
    EXPECT_EQ(Snd.PresLvl, 4176);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 986.99f);
    EXPECT_FLOAT_EQ(Snd.TMP(4176), -64.2f);
    // The caption names the netCDF file, and Save As offers its folder and its name with the
    // ending of the text written, never the netCDF file itself.
    EXPECT_EQ(MainView.Caption.rfind(" VELT  -  sgpsondewnpnC1.b1.20190101.053200.cdf   ...   ", 0), 0u)
        << MainView.Caption;
    {
        test::SavePrompts save;
        platform::ScopedPrompts scope(save);
        save.answer(platform::answer::OK);  // "This is a netCDF binary datafile."
        save.answerFiles({});
        platform::FindMenuItem(&w, "mnuSaveAs")->trigger();
        ASSERT_EQ(save.saves.size(), 1u);
        EXPECT_EQ(save.saves[0].fileName, "sgpsondewnpnC1.b1.20190101.053200.csv");
        EXPECT_EQ(save.saves[0].initialFolder, fs::path(arm).parent_path().string() + "/");
    }
    // A file of one place has no map to go back to: the next File > Open asks for a file, and
    // cancelled, the sounding stays the ARM file's.
    prompts.clear();
    prompts.answerFiles({});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "OpenFiles");
    EXPECT_EQ(Snd.VELTNAME, "DecodedBINARYfile.txt");
    EXPECT_EQ(Snd.PresLvl, 4176);
    EXPECT_EQ(MainView.Caption.rfind(" VELT  -  sgpsondewnpnC1.b1.20190101.053200.cdf   ...   ", 0), 0u)
        << MainView.Caption;

    Words.OtherMSG.clear();
    Words.MSG = "Fusion";  // hand over: no save question, no shutdown files
    platform::Forms::Unload("Sounding");
    QApplication::processEvents();
}

// FNV-1a over bytes, for pinning a long result that a test cannot spell out.
uint64_t Digest(std::string_view bytes, uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}
template <class T>
uint64_t Digest(const vb::Array<T>& a, long n, uint64_t h) {
    for (long i = 1; i <= n; ++i) {
        const T v = a(i);
        h = Digest(std::string_view(reinterpret_cast<const char*>(&v), sizeof v), h);
    }
    return h;
}

// Everything the ARM file loads as, pinned as the read gave it on 2019-01-01 05:32 (the text
// the read generates, and the levels loaded from it): a faster read must give the same bytes.
TEST_F(NetCdfRead, TheArmSoundingLoadsTheSameValues) {
    VELT_REQUIRE_SAMPLE(arm, kArm);
    LoadNamed(arm);
    ASSERT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    const std::string decoded = vb::ReadFileBytes(Paths.DriveUser + "DecodedBINARYfile.txt");
    EXPECT_EQ(decoded.size(), 200730u);
    EXPECT_EQ(Digest(decoded), 0x8fcf975e221c52d6ull);
    ASSERT_EQ(Snd.PresLvl, 4176);
    ASSERT_EQ(Snd.WindLvl, 4176);
    uint64_t levels = Digest(Snd.PRS, Snd.PresLvl, Digest(""));
    levels = Digest(Snd.TMP, Snd.PresLvl, levels);
    levels = Digest(Snd.DPT, Snd.PresLvl, levels);
    levels = Digest(Snd.HGT, Snd.WindLvl, levels);
    levels = Digest(Snd.DIR, Snd.WindLvl, levels);
    levels = Digest(Snd.SPD, Snd.WindLvl, levels);
    EXPECT_EQ(levels, 0xd16a5cc3bccbecccull);
}

// Read for the Custom View, the file fills the Custom View's bar, and the main window's stays as
// it was; the bar comes down when the unpacking ends.
TEST_F(NetCdfRead, ForTheCustomViewItsOwnBarFills) {
    VELT_REQUIRE_SAMPLE(arm, kArm);
    std::vector<std::pair<int, double>> view, main;
    Flood.CustomViewBar.Shown = [&](const FloodBar& b) { view.emplace_back(b.FloodType, b.FloodPercent); };
    Flood.Bars[Draw.MainWindowSurface].Shown = [&](const FloodBar& b) { main.emplace_back(b.FloodType, b.FloodPercent); };
    GridMapHooks.Generator = [] {};  // the unpacked profile is all this needs
    MainWin.FusionMode = -1;
    LoadNamed(arm);
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    std::vector<std::pair<int, double>> expected = {{1, 0}};
    for (int p = 10; p <= 90; p += 10) expected.emplace_back(1, p);
    expected.emplace_back(0, 90);
    EXPECT_EQ(view, expected);
    EXPECT_TRUE(main.empty());
}

// The data file's name is outside input: a name with a blank, a double quote and a command
// substitution reaches the utility as one argument and runs nothing of its own.
TEST_F(NetCdfRead, AFileNameRunsNoCommandOfItsOwn) {
    VELT_REQUIRE_SAMPLE(arm, kArm);
    const std::string odd = dir.file("data") + "/two words \"quoted\" $(touch pwned).cdf";
    fs::copy_file(arm, odd);
    const fs::path here = fs::current_path();
    fs::current_path(dir.path());
    LoadNamed(arm);
    EXPECT_EQ(GridRoad.LastGridFile, "sgpsondewnpnC1.b1.20190101.053200.cdf");
    Snd = {};
    LoadNamed(odd);
    fs::current_path(here);
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.PresLvl, 4176);
    EXPECT_FLOAT_EQ(Snd.PRS(4176), 25.83f);
    // A new file is the source of what is generated from it.
    EXPECT_EQ(GridRoad.LastGridFile, "two words \"quoted\" $(touch pwned).cdf");
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        EXPECT_NE(e.path().filename(), "pwned") << e.path();
}

struct Refusal {
    const char* what;
    std::string cdl;
    std::vector<std::string> boxes;
};

std::string OneTimeNoCoordinates() {
    return "netcdf a {\ndimensions:\n\ttime = 1 ;\n\tlevel = 3 ;\nvariables:\n\tfloat t(time, level) ;\n\t\tt:units = \"K\" "
           ";\ndata:\n t = 280, 270, 260 ;\n}\n";
}

std::vector<Refusal> Refusals() {
    return {
        {"a time series not written by this system",
         "netcdf s {\ndimensions:\n\ttime = UNLIMITED ;\nvariables:\n\tdouble btime(time) ;\n\tfloat t(time) ;\ndata:\n btime = "
         "1, 2 ;\n t = 280, 281 ;\n}\n",
         {"VELT does not yet process this type of time-series netCDF data."}},
        {"a header without a temperature",
         "netcdf p {\ndimensions:\n\ttime = UNLIMITED ;\nvariables:\n\tfloat pres(time) ;\n\t\tpres:units = \"hPa\" ;\ndata:\n "
         "pres = 1000, 900, 800 ;\n}\n",
         {"Insufficient Pres / Temp data."}},
        {"one time, levels and no coordinates", OneTimeNoCoordinates(),
         {"Insufficient number of netCDF map coordinates found.\r\n\r\nThere must be at least 2 Lat and 2 Lon grid points.",
          "Encountered error when reading data dimensions.\r\n\r\nTimes = 1\nLevels = 3\nLats = 0\nLons = 0\r\n\r\nSend "
          "datafile to NIV for evaluation."}},
    };
}

TEST_F(NetCdfRead, FilesTheReadRefusesLoadNothing) {
    int n = 0;
    for (const Refusal& r : Refusals()) {
        SCOPED_TRACE(r.what);
        const std::string file = Ncgen("refused" + std::to_string(++n) + ".nc", r.cdl);
        for (int16_t timer : {0, -1}) {
            prompts.clear();
            Words = {};
            Modes.TimerMode = timer;
            if (!timer)
                for (std::size_t k = 0; k < r.boxes.size(); ++k) prompts.answer(platform::answer::OK);
            Snd.VELTNAME.clear();
            LoadNamed(file);
            EXPECT_TRUE(Paths.DataFileName.empty());
            if (timer) {
                EXPECT_TRUE(prompts.asked().empty());
                EXPECT_EQ(Words.StoredError, r.boxes.back());
                EXPECT_EQ(Words.ErrorFlag, -1);
            } else {
                EXPECT_EQ(prompts.messages(), r.boxes);
            }
        }
    }
    Modes.TimerMode = 0;
}

// A copy of `from` whose record count (bytes 4 to 7 of a classic header) reads 0x7fffffff.
std::string WithDamagedRecordCount(const std::string& from, const std::string& to) {
    std::string bytes = vb::ReadFileBytes(from);
    bytes.replace(4, 4, std::string("\x7f\xff\xff\xff", 4));
    std::ofstream(to, std::ios::binary) << bytes;
    return to;
}

std::string OneRecordVariableCdl() {
    return "netcdf r {\ndimensions:\n\ttime = UNLIMITED ;\n\tlat = 4 ;\nvariables:\n\tdouble time(time) ;\n\tfloat lat(lat) "
           ";\n\tfloat t(time, lat) ;\n\t\tt:units = \"K\" ;\ndata:\n time = 0, 1, 2 ;\n lat = 1, 2, 3, 4 ;\n t = 1, 2, 3, "
           "4, 5, 6, 7, 8, 9, 10, 11, 12 ;\n}\n";
}

// A classic file whose header promises more records than the file holds is damaged: the read
// refuses it before any dump (which would fill the memory with made-up records for minutes),
// with the read's words for a corrupted file, in an attended and in a timer run. The same files
// with their true record counts still read.
TEST_F(NetCdfRead, AHeaderPromisingMoreRecordsThanTheFileHoldsIsRefused) {
    std::vector<std::pair<std::string, std::string>> files;  // sound, damaged
    // The three classic formats: 32-bit offsets, 64-bit offsets, 64-bit data (an 8-byte count).
    for (const char* kind : {"classic", "64-bit offset", "64-bit data"}) {
        const std::string small = Ncgen(std::string("records ") + kind + ".nc", OneRecordVariableCdl(), kind);
        files.emplace_back(small, WithDamagedRecordCount(small, dir.file("data") + "/damaged " + kind + ".nc"));
    }
    if (const std::string arm = test::RealSample(kArm); !arm.empty())
        files.emplace_back(arm, WithDamagedRecordCount(arm, dir.file("data") + "/arm damaged.cdf"));
    for (const auto& [sound, damaged] : files) {
        SCOPED_TRACE(damaged);
        const std::string box = "File: " + damaged +
                                "\r\n\r\nThis file is probably corrupted.  View file using an ASCII text editor to find the "
                                "problem or send the file to NIV for analysis.";
        for (int16_t timer : {0, -1}) {
            prompts.clear();
            Words = {};
            Modes.TimerMode = timer;
            if (!timer) prompts.answer(platform::answer::OK);
            fs::remove(Paths.DriveUser + kMainDumpFile);
            Snd.VELTNAME.clear();
            LoadNamed(damaged);
            EXPECT_TRUE(Paths.DataFileName.empty());
            EXPECT_FALSE(fs::exists(Paths.DriveUser + kMainDumpFile)) << "no dump runs";
            if (timer) {
                EXPECT_TRUE(prompts.asked().empty());
                EXPECT_EQ(Words.StoredError, box);
            } else {
                EXPECT_EQ(prompts.messages(), std::vector<std::string>{box});
                ASSERT_EQ(prompts.asked().size(), 1u);
                EXPECT_EQ(prompts.asked()[0].title, "netCDF file problem");
            }
        }
        Modes.TimerMode = 0;
        prompts.clear();
        Words = {};
        GridMapHooks.Generator = [] {};
        Snd.VELTNAME.clear();
        Paths.DriveFileName = sound;
        Snd.VELTNAME = fs::path(sound).filename().string();
        InterrogateBinaryCDF();
        EXPECT_FALSE(Snd.VELTNAME.empty()) << (prompts.messages().empty() ? "" : prompts.messages()[0]);
    }
}

// The dump utilities run under a time and a memory bound. A sound netCDF-4 file whose one
// coordinate holds a hundred million values makes ncdump take memory for as long as it runs:
// stopped at either bound, its run is the read's extraction failure, and it is not run again.
// The read takes a per-variable dump as the real utility leaves it: the utility's run is waited
// for to its end, so the dump is whole when it is read, with no pause before it; a dump of 30,000
// values (some 800 kB) gives every one of them, the last included.
TEST_F(NetCdfRead, ALargeDumpIsReadWholeOnceTheUtilityHasEnded) {
    NetCdf.NcdumpPath = FindOnSearchPath("ncdump", searchPath);
    ASSERT_FALSE(NetCdf.NcdumpPath.empty());
    constexpr int16_t n = 30000;
    std::string cdl = "netcdf big {\ndimensions:\n\tlevel = " + std::to_string(n) +
                      " ;\nvariables:\n\tfloat t(level) ;\ndata:\n t = ";
    for (int i = 1; i <= n; ++i) cdl += std::to_string(i) + ".25" + (i < n ? ", " : " ;\n}\n");
    Paths.DriveFileName = Ncgen("big.nc", cdl);
    ASSERT_TRUE(DumpVariable("t", "CDF_Shell_t.txt"));
    ASSERT_GT(WorkFileLength("CDF_Shell_t.txt"), 500'000);
    NetCdf.CDFLats = n;
    EXPECT_FALSE(UnpackNetParameter(0, 0, 0, -999).has_value());
    EXPECT_EQ(Words.ErrorMSG, "");
    long wrong = 0;
    for (long i = 1; i <= n; ++i) wrong += Grids.CDFValues(i) != static_cast<float>(i) + 0.25f;
    EXPECT_EQ(wrong, 0);
    EXPECT_FLOAT_EQ(Grids.CDFValues(n), n + 0.25f);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(NetCdfRead, ADumpStoppedAtItsBoundIsTheExtractionFailure) {
    const std::string file =
        Ncgen("huge.nc", "netcdf huge {\ndimensions:\n\tlat = 100000000 ;\nvariables:\n\tfloat lat(lat) ;\n}\n", true);
    const DumpBounds kept = DumpUtilityBounds;
    const struct {
        const char* what;
        DumpBounds bounds;
    } cases[] = {{"time", {300, 0}}, {"memory", {-1, 64LL << 20}}};
    struct Counting : platform::QtServices {
        int runs = 0;
        platform::ProgramRun StartProgram(const platform::ProgramStart& start) override {
            ++runs;
            return QtServices::StartProgram(start);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DumpUtilityBounds = c.bounds;
        prompts.clear();
        prompts.answer(platform::answer::OK);
        Counting runs;
        {
            platform::ScopedServices watched(runs);
            Paths.DriveFileName = file;
            Snd.VELTNAME = "huge.nc";
            netCDFdecoderBINARY();
        }
        EXPECT_EQ(runs.runs, 1);
        EXPECT_TRUE(Snd.VELTNAME.empty());
        EXPECT_EQ(prompts.messages(),
                  std::vector<std::string>{"The netCDF extraction processor #1 failed.\r\n\r\nSend datafile to NIV for assistance."});
    }
    DumpUtilityBounds = kept;
}

// The damaged record count of the ARM file, dumped all the same: ncdump is stopped at the
// memory bound instead of taking the machine's memory.
TEST_F(NetCdfRead, TheDumpOfADamagedRecordCountEndsAtTheMemoryBound) {
    VELT_REQUIRE_SAMPLE(arm, kArm);
    const std::string damaged = WithDamagedRecordCount(arm, dir.file("data") + "/damaged.cdf");
    const DumpBounds kept = DumpUtilityBounds;
    DumpUtilityBounds.memoryBytes = 64LL << 20;
    RunDumpUtility(FindOnSearchPath("ncdump", searchPath), {"-c", damaged}, kMainDumpFile);
    DumpUtilityBounds = kept;
    EXPECT_EQ(Outside.test, 0);
    EXPECT_TRUE(Outside.stoppedAtBound);
}

// A return into the same file keeps the user's "skip this message" answers; a new read asks again.
TEST_F(NetCdfRead, AReturnIntoTheFileKeepsTheSkipAnswers) {
    Paths.DriveFileName = Ncgen("one.nc", OneTimeNoCoordinates());
    for (const char* entry : {"ReturnEntry", ""}) {
        SCOPED_TRACE(entry);
        prompts.answer(platform::answer::OK).answer(platform::answer::OK);
        NetCdf.SkipHgtMsg = NetCdf.SkipElevMsg = NetCdf.SkipDewMsg = -1;
        Words.OtherMSG = entry;
        Snd.VELTNAME = "one.nc";
        netCDFdecoderBINARY();
        const int16_t kept = *entry ? -1 : 0;
        EXPECT_EQ(NetCdf.SkipHgtMsg, kept);
        EXPECT_EQ(NetCdf.SkipElevMsg, kept);
        EXPECT_EQ(NetCdf.SkipDewMsg, kept);
        EXPECT_EQ(Words.OtherMSG, "");
        EXPECT_TRUE(Snd.VELTNAME.empty());
    }
}

TEST_F(NetCdfRead, WithoutTheUtilityTheBoxNamesIt) {
    const std::string file = Ncgen("one.nc", OneTimeNoCoordinates());
    const std::string empty = dir.file("nothing");
    fs::create_directories(empty);
    ::setenv("PATH", empty.c_str(), 1);
    const std::string box = "This netCDF extraction utility is missing:  ncdump\r\n\r\nThis file must exist here:  " + empty;
    prompts.answer(platform::answer::OK);
    LoadNamed(file);
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{box});
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Missing program file . . . ");
    EXPECT_TRUE(Paths.DataFileName.empty());
    prompts.clear();
    Modes.TimerMode = -1;
    LoadNamed(file);
    Modes.TimerMode = 0;
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError, box);
}

// A grid: coordinates, levels in Pa, two times; then the map's pick of a point unpacked.
std::string GridCdl(bool complete) {
    std::string values[6];
    for (int t = 1; t <= 2; ++t)
        for (int k = 1; k <= 3; ++k)
            for (int j = 1; j <= 2; ++j)
                for (int i = 1; i <= 4; ++i) {
                    const bool picked = t == 2 && j == 2 && i == 4;
                    const double tk[] = {288.15, 278.15, 253.15}, td[] = {10, 0, -30}, z[] = {100, 1500, 5600};
                    const double here[] = {picked ? tk[k - 1] : 250.0 + i + j, picked ? td[k - 1] : -40.0,
                                           picked ? -6.0 : 1.0, picked ? -8.0 : 1.0, z[k - 1] + (picked ? 0 : i)};
                    for (int q = 0; q < 5; ++q) values[q] += (values[q].empty() ? "" : ", ") + vb::FileNumber(here[q]);
                }
    for (int t = 1; t <= 2; ++t)
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= 4; ++i) values[5] += (values[5].empty() ? "" : ", ") + std::string(t == 2 && j == 2 && i == 4 ? "1612" : "100");
    std::string cdl = "netcdf grid {\ndimensions:\n\ttime = UNLIMITED ;\n\tpressure = 3 ;\n\tlat = 2 ;\n\tlon = 4 ;\nvariables:\n"
                      "\tdouble time(time) ;\n\t\ttime:units = \"hours since 2019-01-12 00:00:00\" ;\n"
                      "\tfloat pressure(pressure) ;\n\t\tpressure:units = \"Pa\" ;\n"
                      "\tfloat lat(lat) ;\n\tfloat lon(lon) ;\n"
                      "\tfloat t(time, pressure, lat, lon) ;\n\t\tt:long_name = \"TEMPERATURE (K)\" ;\n\t\tt:units = \"K\" ;\n"
                      "\tfloat u(time, pressure, lat, lon) ;\n\t\tu:long_name = \"U WIND (m/s)\" ;\n\t\tu:units = \"m/s\" ;\n"
                      "\tfloat v(time, pressure, lat, lon) ;\n\t\tv:long_name = \"V WIND (m/s)\" ;\n\t\tv:units = \"m/s\" ;\n";
    if (complete)
        cdl += "\tfloat td(time, pressure, lat, lon) ;\n\t\ttd:units = \"C\" ;\n"
               "\tfloat z(time, pressure, lat, lon) ;\n\t\tz:long_name = \"height AGL (m)\" ;\n"
               "\tfloat ter(time, lat, lon) ;\n\t\tter:description = \"ELEVATION (m)\" ;\n\t\tter:units = \"m\" ;\n";
    cdl += "data:\n time = 0, 6 ;\n pressure = 100000, 85000, 50000 ;\n lat = 30, 40.12 ;\n lon = 0, 90, 180, 270 ;\n t = " +
           values[0] + " ;\n u = " + values[2] + " ;\n v = " + values[3] + " ;\n";
    if (complete) cdl += " td = " + values[1] + " ;\n z = " + values[4] + " ;\n ter = " + values[5] + " ;\n";
    return cdl + "}\n";
}

void Pick(long column, long row, long time) {
    Grids.GridPick.redim(4, 2);
    Grids.GridPick(1, 1) = static_cast<float>(column);
    Grids.GridPick(1, 2) = static_cast<float>(row);
    Grids.Grid5D(0, 1, 1, 1, 1) = static_cast<double>(time);
}

TEST_F(NetCdfRead, AGridAndAPickedPoint) {
    const std::string file = Ncgen("grid.nc", GridCdl(true));
    // The grid map opens on the grid; it is closed without a sounding.
    std::string caption, kind;
    CloseTheMap(&caption, &kind);
    LoadNamed(file);
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(caption, " VELT netCDF Map for:  grid.nc");
    EXPECT_EQ(kind, "netCDF datafile");
    EXPECT_TRUE(fs::exists(Paths.DriveConfigs + "VELT0.CDF"));
    EXPECT_FALSE(fs::exists(Paths.DriveConfigs + "VELT0.GRB"));
    const NetCdfModule& m = NetCdf;
    EXPECT_EQ(m.CDFTimes, 2);
    EXPECT_EQ(m.CDFLevels, 3);
    EXPECT_EQ(m.CDFLats, 2);
    EXPECT_EQ(m.CDFLons, 4);
    EXPECT_EQ(Grids.Grid5D(0, 0, 0, 1, 1).word, "Matrix");
    EXPECT_FLOAT_EQ(Grids.GridPrs(1), 1000);
    EXPECT_FLOAT_EQ(Grids.GridPrs(3), 500);
    EXPECT_DOUBLE_EQ(Grids.LatLon3D(3, 1, 2), 180);
    EXPECT_DOUBLE_EQ(Grids.LatLon3D(4, 1, 2), -90);
    EXPECT_DOUBLE_EQ(Grids.Grid5D(0, 1, 0, 0, 1).value(), -1);
    EXPECT_EQ(Grids.DTGlist(1), "2019-01-12 00:00:00");
    EXPECT_EQ(Grids.DTGlist(2), "2019-01-12 06:00:00");
    EXPECT_EQ(Snd.DataForm_s, "netCDF");

    // The map's pick: the point at 40.12 N 90 W, the second time.
    prompts.clear();
    Paths.DriveFileName = file;
    Pick(4, 2, 2);
    UnpackNetData();
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.VELTINFO, "Lat: 40.12 N   Lon: 90.00 W   Elev: 1612 M  DTG: 2019-01-12 06:00:00");
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    ASSERT_EQ(Snd.PresLvl, 3);
    const float t[] = {15, 5, -20}, td[] = {10, 0, -30};
    const double h[] = {0, 1400, 5500};
    for (long i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Snd.TMP(i), t[i - 1]);
        EXPECT_FLOAT_EQ(Snd.DPT(i), td[i - 1]);
        EXPECT_DOUBLE_EQ(Snd.HGT(i), h[i - 1]);
        EXPECT_EQ(Snd.DIR(i), 37);
        EXPECT_NEAR(Snd.SPD(i), 19.44, 0.005);
    }
}

// A grid without terrain, moisture or heights: every pick asks the matcher about the terrain
// (not the elevation an earlier pick estimated), and nothing is dumped for what the file lacks.
// A grid of 3 x 2 points whose every point holds one profile per time: at the second time
// 15, 5 and -20 C over dew points of 10, 0 and -30 C at 1000, 850 and 500 hPa, a wind of
// u -6, v -8 m/s, on terrain of 300 m.
std::string UniformGridCdl() {
    std::string t, td, u, v, z, ter;
    const auto add = [](std::string& s, double x) { s += (s.empty() ? "" : ", ") + vb::FileNumber(x); };
    for (int time = 1; time <= 2; ++time) {
        const double tk[] = {288.15, 278.15, 253.15}, dew[] = {10, 0, -30}, agl[] = {10, 1200, 5300};
        for (int k = 0; k < 3; ++k)
            for (int p = 0; p < 6; ++p) {
                add(t, time == 2 ? tk[k] : 240.0);
                add(td, time == 2 ? dew[k] : -50.0);
                add(u, time == 2 ? -6.0 : 1.0);
                add(v, time == 2 ? -8.0 : 1.0);
                add(z, agl[k]);
            }
        for (int p = 0; p < 6; ++p) add(ter, 300);
    }
    return "netcdf uniform {\ndimensions:\n\ttime = UNLIMITED ;\n\tpressure = 3 ;\n\tlat = 2 ;\n\tlon = 3 ;\nvariables:\n"
           "\tdouble time(time) ;\n\t\ttime:units = \"hours since 2019-01-12 00:00:00\" ;\n"
           "\tfloat pressure(pressure) ;\n\t\tpressure:units = \"Pa\" ;\n\tfloat lat(lat) ;\n\tfloat lon(lon) ;\n"
           "\tfloat t(time, pressure, lat, lon) ;\n\t\tt:long_name = \"TEMPERATURE (K)\" ;\n\t\tt:units = \"K\" ;\n"
           "\tfloat u(time, pressure, lat, lon) ;\n\t\tu:long_name = \"U WIND (m/s)\" ;\n\t\tu:units = \"m/s\" ;\n"
           "\tfloat v(time, pressure, lat, lon) ;\n\t\tv:long_name = \"V WIND (m/s)\" ;\n\t\tv:units = \"m/s\" ;\n"
           "\tfloat td(time, pressure, lat, lon) ;\n\t\ttd:units = \"C\" ;\n"
           "\tfloat z(time, pressure, lat, lon) ;\n\t\tz:long_name = \"height AGL (m)\" ;\n"
           "\tfloat ter(time, lat, lon) ;\n\t\tter:description = \"ELEVATION (m)\" ;\n\t\tter:units = \"m\" ;\n"
           "data:\n time = 0, 6 ;\n pressure = 100000, 85000, 50000 ;\n lat = 30, 40 ;\n lon = 0, 10, 20 ;\n t = " +
           t + " ;\n u = " + u + " ;\n v = " + v + " ;\n td = " + td + " ;\n z = " + z + " ;\n ter = " + ter + " ;\n}\n";
}

// A click on the grid map inside the grid at the second time: the map makes the sounding of
// that place through its generator, writes it as VELT/CSV and the load reads it back. The map's
// gauge goes 10 further on with each dump but the terrain's.
TEST_F(NetCdfRead, AClickOnTheGridMapLoadsThatPlacesSounding) {
    const std::string file = Ncgen("uniform.nc", UniformGridCdl());
    struct {
        bool shown = false, closed = false;
        std::string msg;
        std::vector<DumpWatch::Seen> gauge;
    } seen;
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* map = dynamic_cast<WorldMap*>(platform::Forms::Find("WorldMap"));
        if (!map || !map->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        seen.shown = true;
        map->List1->setCurrentRow(1);
        GridMap.CursorLat = 32, GridMap.CursorLon = 12;
        GridMap.AwaitMouseDown = 0;
        test::WaitUntilExposed(*map);
        DumpWatch dumps(*map->SSPanel1);
        {
            platform::ScopedServices watched(dumps);
            map->Picture2_MouseUp(1, 0, 0);
        }
        seen.gauge = dumps.seen;
        seen.msg = Words.MSG;
        seen.closed = !platform::Forms::IsLoaded("WorldMap");
    });
    poll->start(10);
    LoadNamed(file);
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.msg, "NewGRIB");
    EXPECT_TRUE(seen.closed);
    const std::vector<DumpWatch::Seen> gauge = {{"ter", true, 10}, {"t", true, 20}, {"td", true, 30},
                                                {"z", true, 40},   {"u", true, 50}, {"v", true, 60}};
    EXPECT_EQ(seen.gauge, gauge);
    EXPECT_EQ(vb::ReadFileBytes(Paths.DriveUser + "DecodedBINARYfile.txt").compare(0, 15, "VELT/CSV/netCDF"), 0);
    EXPECT_EQ(Paths.DataFileName, "DecodedBINARYfile.txt");
    EXPECT_EQ(Snd.DataForm_s, "netCDF");
    // The nearest grid point's place and terrain, the chosen time.
    EXPECT_EQ(Snd.VELTINFO, "Lat: 30.00 N Lon: 10.00 E Elev: 300 M  DTG: 2019-01-12 06:00:00");
    EXPECT_FLOAT_EQ(Snd.ElevM, 300);
    ASSERT_EQ(Snd.PresLvl, 3);
    // Heights above the lowest level's; the wind from 36.87 degrees at 10 m/s (19.44 kt), one
    // decimal as the text carries it.
    struct Level {
        float p, t, td;
        double h;
    };
    const Level levels[] = {{1000, 15, 10, 0}, {850, 5, 0, 1190}, {500, -20, -30, 5290}};
    for (long i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const Level& l = levels[i - 1];
        EXPECT_FLOAT_EQ(Snd.PRS(i), l.p);
        EXPECT_FLOAT_EQ(Snd.TMP(i), l.t);
        EXPECT_FLOAT_EQ(Snd.DPT(i), l.td);
        EXPECT_NEAR(Snd.HGT(i), l.h, 0.5);
        EXPECT_EQ(Snd.DIR(i), 37);
        EXPECT_NEAR(Snd.SPD(i), 19.4, 0.005);
    }
}

TEST_F(NetCdfRead, EveryPickAsksTheMatcherAboutTheTerrain) {
    const std::string file = Ncgen("bare.nc", GridCdl(false));
    CloseTheMap();
    LoadNamed(file);
    const std::vector<std::string> notices = {"Height data was not usable", "Elevation data was not found",
                                              "Dewpoint data was not found"};
    for (int pick = 1; pick <= 2; ++pick) {
        SCOPED_TRACE(pick);
        prompts.clear();
        for (std::size_t k = 0; k < notices.size(); ++k) prompts.answer(platform::answer::No);
        Paths.DriveFileName = file;
        Pick(1, 1, 1);
        UnpackNetData();
        std::vector<std::string> titles;
        for (const auto& q : prompts.asked()) titles.push_back(q.title);
        EXPECT_EQ(titles, notices);
        EXPECT_EQ(Snd.VELTINFO, "Lat: 30.00 N   Lon: 0.00 W     DTG: 2019-01-12 00:00:00");
        EXPECT_EQ(Snd.PresLvl, 3);
        EXPECT_FLOAT_EQ(Snd.DPT(1), 999.9f);
    }
}

TEST_F(NetCdfRead, ValidTimeOfAStationSet) {
    const std::string file = Ncgen("valid.nc", "netcdf v {\ndimensions:\n\trecNum = 1 ;\nvariables:\n\tdouble validTime(recNum) ;\n"
                                               "data:\n validTime = 3600.4 ;\n}\n");
    NetCdf.NcdumpPath = FindOnSearchPath("ncdump", searchPath);
    NetCdf.CDFLats = 1;
    NetCdf.SatelliteFlag = -1;
    NetCdf.Vars.ValidTimeBase = vb::DateSerial(2020, 3, 1);
    Paths.DriveFileName = file;
    UnpackValidTime();
    EXPECT_EQ(Grids.DTGlist(1), "2020-03-01 01:00:00");
}

TEST_F(NetCdfRead, AGridTooLargeIsRefusedBeforeItsArrays) {
    const std::string file =
        Ncgen("large.nc", "netcdf l {\ndimensions:\n\ttime = UNLIMITED ;\n\tlevel = 2 ;\n\tlat = 4000 ;\n\tlon = 3000 ;\n}\n");
    NetCdf.NcdumpPath.clear();
    Paths.DriveFileName = file;
    Snd.VELTNAME = "large.nc";
    EXPECT_EQ(test::ErrorOf(netCDFdecoderBINARY), 7);
    EXPECT_FALSE(Grids.LatLon3D.allocated());
}

std::string MiniMplCdl(const std::string& instrument, bool depolarization = true) {
    std::string cdl = "netcdf MPL {\ndimensions:\n\tgates = 4 ;\n\tone = 1 ;\nvariables:\n\tdouble range_nrb(gates) ;\n"
                      "\tdouble copol_nrb(one, gates) ;\n\tdouble extinction_coeff(one, gates) ;\n";
    if (depolarization) cdl += "\tdouble depolarization_rat(one, gates) ;\n";
    cdl += "\tdouble altitude ;\n\n// global attributes:\n\t:Instrument = \"" + instrument +
           "\" ;\ndata:\n range_nrb = 0.015, 0.045, 0.075, 0.105 ;\n copol_nrb = 1.5, 2.25, 3, 4.125 ;\n"
           " extinction_coeff = 0.1, 0.2, 0.3, 0.4 ;\n";
    if (depolarization) cdl += " depolarization_rat = 0.01, 0.02, 0.03, 0.04 ;\n";
    return cdl + " altitude = 1525.5 ;\n}\n";
}

TEST_F(NetCdfRead, AMiniMplProfileFromHdf5) {
    const std::string file = Ncgen("MPL_201807011530.h5", MiniMplCdl("MiniMPL"), true);
    LoadNamed(file);
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.WindLvl, 4);
    EXPECT_EQ(Analysis.AllLvl, 4);
    EXPECT_EQ(Snd.PresLvl, 0);
    const double heights[] = {15, 45, 75, 105};
    for (long i = 1; i <= 4; ++i) EXPECT_NEAR(Snd.HGT(i), heights[i - 1], 1e-9);
    EXPECT_FLOAT_EQ(Snd.ElevM, 1526);
    EXPECT_DOUBLE_EQ(Snd.HT(1), 5056);
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2018-07-01 15:30:00");
    const std::string names[] = {"Copol_nrb", "Ext_Coef", "Depol_Rat"};
    const std::string units[] = {"km\xB2/(us*ul)", "/km", ""};
    for (long c = 1; c <= 3; ++c) {
        EXPECT_EQ(Snd.ExtraName(c), names[c - 1]);
        EXPECT_EQ(Snd.ExtraUnit(c), units[c - 1]);
        EXPECT_EQ(Snd.ExtraSet(c), "W");
        EXPECT_EQ(Snd.ExtraFormat(c), "0.000");
    }
    EXPECT_FLOAT_EQ(Snd.ExtraData(1)(2), 2.25f);
    EXPECT_FLOAT_EQ(Snd.ExtraData(3)(4), 0.04f);
    EXPECT_EQ(Snd.HDFProfileFlag, -1);
    EXPECT_EQ(GridRoad.GridKind_s, "SigmaSpace");
    EXPECT_EQ(GridRoad.LastGridFile, "MPL_201807011530.h5");
    EXPECT_EQ(Paths.DataFileName, "DecodedBINARYfile.txt");
    // The CSV text: every data line without pressure, temperature and dew point.
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(Paths.DriveUser + "DecodedBINARYfile.txt"));
    const auto data = std::find(lines.begin(), lines.end(), "VELT/DATA");
    ASSERT_NE(data, lines.end());
    ASSERT_EQ(lines.end() - data, 6);  // the column line and four levels
    for (auto l = data + 2; l != lines.end(); ++l) {
        DumpReader fields(*l);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(vb::Trim(fields.field()), "-999") << *l;
    }
    ClearData();
    EXPECT_EQ(Snd.HDFProfileFlag, 0);

    // A set the file lacks leaves its column out; the profile is still read.
    const std::string lacking = Ncgen("MPL_201807011545.h5", MiniMplCdl("MiniMPL", false), true);
    LoadNamed(lacking);
    EXPECT_EQ(Snd.WindLvl, 4);
    EXPECT_EQ(Snd.ExtraName(3), "");
    EXPECT_EQ(Snd.ExtraName(2), "Ext_Coef");
}

TEST_F(NetCdfRead, AnotherLidarIsRefused) {
    const std::string file = Ncgen("MPL_201807011530.h5", MiniMplCdl("OtherLidar"), true);
    const std::string box = "VELT is not able to process this HDF5 data file.\r\n\r\nFILE:  MPL_201807011530.h5\r\n\r\nContact NIV "
                            "for assistance.";
    prompts.answer(platform::answer::OK);
    Paths.DriveFileName = file;
    Paths.DataFileName = "MPL_201807011530.h5";
    LoadSigmaSpace();
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{box});
    EXPECT_EQ(prompts.asked()[0].title, "netCDF Data Processing Limitation");

    prompts.clear();
    prompts.answer(platform::answer::OK);
    Words.MSG.clear();
    LoadNamed(file);
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{box});
    EXPECT_TRUE(Paths.DataFileName.empty());
    EXPECT_EQ(Snd.HDFProfileFlag, 0);
}

}  // namespace
}  // namespace velt
