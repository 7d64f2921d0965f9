// The netCDF writer's AWIPS layout: the bundled sample made into a file by the real ncgen and
// read back with the real ncdump, a sounding without significant levels, and the failures of the
// generator (missing from the search path, a text it refuses) that must save nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/DiagramDisplay.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "formats/NetCdfWriter.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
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
        netcdf::NetCdfEncoderHooks = {};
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
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    void OpenSample() {
        const std::string sample = Paths.DriveD + "SAMPLE.RAW";
        fs::copy_file(std::string(VELT_SOURCE_DIR) + "/share/SAMPLE.RAW", sample, fs::copy_options::overwrite_existing);
        platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({sample});
        QAction* open = platform::FindMenuItem(platform::Forms::Find("Sounding"), "mnuOpen");
        ASSERT_NE(open, nullptr);
        open->trigger();
        ASSERT_GT(Snd.PresLvl, 1);
        prompts.clear();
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

TEST_F(NetCdfEncoderTest, TooFewLevelsAreRefused) {
    OpenSample();
    Snd.WindLvl = 1;
    prompts.answer(platform::answer::OK);
    EXPECT_FALSE(netcdf::EncodeAWIPS(kBoxes).has_value());
    EXPECT_EQ(Words.MSG, "cancel");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Data problem");
}

}  // namespace
}  // namespace velt
