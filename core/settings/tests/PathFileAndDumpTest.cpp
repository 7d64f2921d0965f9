// The path file VELT.SYS with velt.auf and the configuration title, and the readable dump
// VELT.SET.

#include <filesystem>

#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsDump.h"
#include "core/settings/SystemConfig.h"
#include "core/settings/tests/SettingsTestSupport.h"

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

namespace {

using PathFileTest = SettingsTest;

// A path file of a given version: default configuration "3", three or eight title records.
std::string PathFileText(const std::string& version, int configurations, const std::string& passwords) {
    std::vector<std::string> lines = {"\"3\",#TRUE#,#FALSE#", "#FALSE#,\"\"", "0,0,\"\",\"\",#FALSE#,#FALSE#"};
    for (int i = 0; i < configurations; ++i)
        lines.push_back("\"Title " + std::to_string(i) + "\",\"Description " + std::to_string(i) + "\"");
    lines.push_back(passwords + ",#FALSE#,#FALSE#,#FALSE#,#FALSE#");
    return SettingsText(version, lines);
}

TEST_F(PathFileTest, NoFileGivesTheDefaultsAndWritesThem) {
    Paths.CFGnum_s = "5";
    GetSys();
    EXPECT_EQ(Paths.CFGnum_s, "0");
    EXPECT_EQ(PathSys.ConfigCount, 7);
    EXPECT_EQ(PathSys.PasswordAtStart, -1);
    EXPECT_EQ(PathSys.PasswordForFunctions, 0);
    std::vector<std::string> lines = Lines(ReadAll(prog("VELT.SYS")));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[2], "\"0\",#TRUE#,#TRUE#");
    EXPECT_EQ(lines[13], "#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#");
}

TEST_F(PathFileTest, TheVersionDecidesWhatIsKept) {
    struct Case {
        const char* version;
        int records;
        bool kept;
    };
    for (const Case& c : {Case{"6946", 8, true}, Case{"", 3, true}, Case{"6500", 3, true}, Case{"5999", 8, false},
                          Case{"VELT56+", 8, false}}) {
        SCOPED_TRACE(c.version);
        PathSys = {};
        fs::remove(prog("VELT.SYS.bad"));
        const std::string text = PathFileText(c.version, c.records, "#FALSE#,#TRUE#");
        dir.write("prog/VELT.SYS", text);
        GetSys();
        EXPECT_EQ(PathSys.ConfigCount, 7);
        if (c.kept) {
            EXPECT_EQ(Paths.CFGnum_s, "3");
            EXPECT_EQ(PathSys.ConfigTitle(2), "Title 2");
            EXPECT_EQ(PathSys.PrintConfigTitle, 0);
            EXPECT_EQ(PathSys.PasswordForFunctions, -1);
            EXPECT_FALSE(vb::FileExists(prog("VELT.SYS.bad")));
        } else {
            EXPECT_EQ(Paths.CFGnum_s, "0");
            EXPECT_EQ(PathSys.ConfigTitle(2), "");
            EXPECT_EQ(ReadAll(prog("VELT.SYS.bad")), text);
        }
        // What the program keeps is in the current layout, read again unchanged.
        std::vector<std::string> lines = Lines(ReadAll(prog("VELT.SYS")));
        if (c.records == 3 || !c.kept) {
            EXPECT_EQ(lines[1], "\"6946\"");
            EXPECT_EQ(lines.size(), 16u);
        }
        const PathFileSettings read = PathSys;
        GetSys();
        EXPECT_EQ(PathSys, read);
    }
}

TEST_F(PathFileTest, ADefaultConfigurationOutsideTheEightIsDamage) {
    // Every settings file name is built from it, and the title lookup indexes by it.
    for (const char* number : {"8", "9", "-1", "", "10", "a", " 3"}) {
        SCOPED_TRACE(number);
        fs::remove(prog("VELT.SYS.bad"));
        std::string text = PathFileText("6946", 8, "#FALSE#,#TRUE#");
        text.replace(text.find("\"3\""), 3, "\"" + std::string(number) + "\"");
        dir.write("prog/VELT.SYS", text);
        GetSys();
        EXPECT_EQ(Paths.CFGnum_s, "0");
        EXPECT_EQ(PathSys.ConfigTitle(2), "");  // the whole file is replaced by the defaults
        EXPECT_EQ(ReadAll(prog("VELT.SYS.bad")), text);
        EXPECT_EQ(Lines(ReadAll(prog("VELT.SYS")))[2], "\"0\",#TRUE#,#TRUE#");
        PathSys.ShowConfigTitle = -1;
        EXPECT_EQ(ConfigTitleText(""), "VELT Config #1: ");
    }
    dir.write("prog/VELT.SYS", PathFileText("6946", 8, "#FALSE#,#TRUE#"));
    GetSys();
    EXPECT_EQ(Paths.CFGnum_s, "3");
}

TEST_F(PathFileTest, ThePasswordChoicesAreNeverBothOffOrBothOn) {
    for (const char* pair : {"#FALSE#,#FALSE#", "#TRUE#,#TRUE#"}) {
        dir.write("prog/VELT.SYS", PathFileText("6946", 8, pair));
        GetSys();
        EXPECT_EQ(PathSys.PasswordAtStart, -1) << pair;
        EXPECT_EQ(PathSys.PasswordForFunctions, 0) << pair;
    }
}

TEST_F(PathFileTest, AnUnwritableProgramFolderIsToldOnce) {
    Paths.DriveP = dir.path() + "/no-such-folder/";
    prompts.answer(platform::answer::OK);
    SaveSys();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "File saving problem");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::Exclamation);
    EXPECT_EQ(prompts.asked()[0].text.rfind("VELT is not able to save the following Path \\ File ...\r\n\r\n" +
                                                Paths.DriveP + "VELT.SYS\r\n\r\n",
                                            0),
              0u);
    EXPECT_EQ(Words.MsgAnswer, platform::answer::OK);
    // Without the right to write the program folder nothing is tried.
    Paths.ServerPC = 0;
    SaveSys();
    EXPECT_EQ(prompts.asked().size(), 1u);
}

TEST_F(PathFileTest, TheAllUsersChoice) {
    EXPECT_EQ(GetAllUserPath(), "Separate");  // no file
    for (const auto& [content, choice] : std::vector<std::pair<std::string, std::string>>{
             {"\"Same\"\r\n", "Same"}, {"Same", "Same"}, {"\"same\"\r\n", "Separate"}, {"\"Separate\"", "Separate"},
             {"\"Shared\"", "Separate"}, {"", "Separate"}}) {
        dir.write("prog/velt.auf", content);
        EXPECT_EQ(GetAllUserPath(), choice) << content;
    }
}

TEST_F(PathFileTest, TheConfigurationTitle) {
    GetSys();
    PathSys.ConfigTitle(3) = "Field trials";
    Paths.CFGnum_s = "3";
    EXPECT_EQ(ConfigTitleText(""), "VELT Config #4: Field trials");
    EXPECT_EQ(ConfigTitleText("loop"), "VELT Config #4: Field trials (loop) ");
    PathSys.PrintConfigTitle = 0;
    EXPECT_EQ(ConfigTitleText("", true), "");
    EXPECT_EQ(ConfigTitleText("", false), "VELT Config #4: Field trials");
    PathSys.ShowConfigTitle = 0;
    EXPECT_EQ(ConfigTitleText(""), "");
}

using SettingsDumpTest = SettingsTest;

TEST_F(SettingsDumpTest, EveryLabelInItsPlace) {
    GetSys();
    GetProgram(0);
    GetConfig("");
    GetSystem();
    Cfg.CustomLineStyle(4) = 2;
    Cfg.CustomTempUnits(1) = "F";
    Sys.ScreenRes = "MetaFile";
    Configurations();
    const std::vector<std::string> l = Lines(ReadAll(all("VELT.SET")));
    ASSERT_EQ(l.size(), 261u);
    struct Line {
        int number;  // as counted in the file, from 1
        std::string text;
    };
    const Line expected[] = {
        {1, "\"Current VELT configuration settings\""},
        {3, "\"Resolution = \",800"},
        {4, "\"\""},
        {8, "\"Month-Year option = \",#FALSE#"},
        {12, "\"Feathers = \",\"default\""},
        {13, "\"Hemisphere = \",\"northern\""},
        {17, "\"Screen color = \",15"},
        {22, "\"Roughness Length = \",0.0002"},
        {23, "\"Ice type = \",\"AFGWC\""},
        {30, "\"Bunkers Universal Wind = False\""},
        {31, "\"Shear SR Layer Top = \",6"},
        {43, "\"PBL Holzworth/parcel = True\""},
        {48, "\"PBL Upper Limit (km) = 9\""},
        {50, "\"LPL = \",\"surface\""},
        {55, "\"CAPE temp base = \",\"dry\""},
        {57, "\"MPL display = \",\"yes\""},
        {63, "\"User files = (N/A)\""},
        {64, "\"Config path = \",#FALSE#"},
        {69, "\"FontRatio = \",1"},
        {81, "\"Movie time = \",0.5,\"  Skiploop = \",\"no\""},
        {86, "\"Diagram type = \",\"skewt\""},
        {87, "\"Auto high-altitude emagram = \",\"true\""},
        {110, "\"Temp MIN = \",-30,\"  Temp MAX = \",30"},
        {113, "\"Dry color = \",8045261,\"  Sat color = \",783534,\"  Wet color = \",12968976"},
        {122, "\"Td lines None/Dash/Solid = \",\"some\""},
        {143, "\"ICAO line = \",\"false\",\"  ICAO None/5/10 = \",\"one\""},
        {146, "\"Line #\",1"},
        {147, "\"Plot = \",\"false\",\"  Label = \",#FALSE#,\"\",\"solid\""},
        {148, "\"Color = \",0,\"  Height = \",0,\"meters\",\"agl\""},
        {156, "\"Plot = \",\"false\",\"  Label = \",#FALSE#,\"\",\"dash\""},
        {173, "\"Line #\",4"},
        {175, "\"Color = \",0,\"  Height = \",0,\"F\""},
        {191, "\"SYSTEM OPTIONS --------------------------------------------\""},
        {193, "\"Drive D/x/ = \",\"" + Paths.DriveD + "\",\"" + Paths.DriveX + "\""},
        {196, "\"Resolution = \",\"MetaFile\""},
        {208, "\"DumpData1-7 \",#TRUE#,#TRUE#,#TRUE#,#TRUE#,#TRUE#,#TRUE#,#TRUE#,#TRUE#,\"\""},
        {211, "\"RH threshold = \",95"},
        {218, "\"File location = \",\"PC\""},
        {240, "\"DownloadDisplay$ =\",\"None\""},
        {261, "\"AutoMergeEncodeMode$ =\",\"CSV\""},
    };
    for (const Line& e : expected) EXPECT_EQ(l[e.number - 1], e.text) << "line " << e.number;
}

TEST_F(SettingsDumpTest, PasswordsInAddressesAreMasked) {
    const std::pair<std::string, std::string> cases[] = {
        {"ftp://user:secret@ftp.example.org/pub/data.txt", "ftp://user:****@ftp.example.org/pub/data.txt"},
        {"https://anna:p%40ss@example.org:8080/x", "https://anna:****@example.org:8080/x"},
        {"ftp://user@ftp.example.org/pub", "ftp://user@ftp.example.org/pub"},
        {"http://example.org/a@b", "http://example.org/a@b"},
        {"/home/velt/veltdata/", "/home/velt/veltdata/"},
        {"ftp://a:b@h1/ and ftp://c:d@h2", "ftp://a:****@h1/ and ftp://c:****@h2"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(MaskPassword(in), out);

    Sys.DownloadNameURL_s = "ftp://user:secret@ftp.example.org/pub/@Y@M@D.txt";
    Configurations();
    const std::string dump = ReadAll(all("VELT.SET"));
    EXPECT_EQ(dump.find("secret"), std::string::npos);
    EXPECT_NE(dump.find("\"DownloadNameURL$ = \",\"ftp://user:****@ftp.example.org/pub/@Y@M@D.txt\""),
              std::string::npos);
    EXPECT_EQ(Sys.DownloadNameURL_s, "ftp://user:secret@ftp.example.org/pub/@Y@M@D.txt");
}

TEST_F(SettingsDumpTest, RewrittenAfterEverySaveOfTheMainFiles) {
    struct Case {
        const char* label;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"\"QNH = \",\"inHg\"",
         [] {
             Pgm.QNH_s = "inHg";
             SaveProgram();
         }},
        {"\"Y-Grid units = \",\"KM\"",
         [] {
             Cfg.YGridUnits_s = "KM";
             SaveConfig("");
         }},
        {"\"Start mode = \",\"Manual\"",
         [] {
             Sys.StartMode_s = "Manual";
             SaveSystem();
         }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_NE(ReadAll(all("VELT.SET")).find(c.label), std::string::npos) << c.label;
    }
}

}  // namespace
