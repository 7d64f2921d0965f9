#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/TextSplit.h"
#include "core/Vb.h"
#include "sounding/LoadDriver.h"
#include "sounding/tests/LoadTestSupport.h"

using namespace velt;
using namespace velt::test;

namespace {

// A radiometer scan file: profiles of two scan modes.
const std::string kScanFile = Join({
    "Record,Date/Time,50,Radiometer level 2",
    "Record,Date/Time,10,GPS,Status,Quality",
    "Record,Date/Time,400,Scan,Tamb(K),Rh(%),Pres(mb),Tir(K)",
    "1,06/12/19 13:45:00,31,met",
    "2,06/12/19 13:45:10,401,Zenith90,1,2",
    "3,06/12/19 13:46:00,401,Angle15N,1,2",
    "4,06/12/19 13:50:00,401,Zenith90,1,2",
    "5,06/12/19 13:51:00,401,Angle15N,1,2",
});

const std::string kBufkit = Join({
    "SNPARM = PRES;TMPC;TMWC;DWPC;THTE;DRCT;SKNT;OMEG;CFRL;HGHT",
    "",
    "STID = KOUN STNM = 723570 TIME = 181219/0400",
    "SLAT = 35.23 SLON = -97.47 SELV = 350",
    "STIM = 0",
    "",
    "STID = KOUN STNM = 723570 TIME = 181219/0500",
    "SLAT = 35.23 SLON = -97.47 SELV = 350",
    "STIM = 1",
});

const std::string kBulletin = Join({
    "    254     12     30      JUN    2023",  // not read as a model listing by the live updater
    "TTAA 55001 72357 99972 24421 17010 00117 ///// ///// 92784 21601=",
    "TTBB 55008 72357 00972 24421 11955 22219 22920 21000 33850 17618=",
});

class LoadReentryTest : public LoadTest {
protected:
    // The file a window names for the load, without a dialog.
    void Name(const std::string& file, const std::string& text) {
        Paths.DriveFileName = dir.write(file, text);
        Paths.DataFileName = file;
        Snd.VELTNAME = file;
    }
    long reads = 0;
    void RegisterRadiometerReader() {
        RegisterReader("Radiometric", [this] {
            ++reads;
            Snd.PresLvl = 1;
        });
    }
};

}  // namespace

TEST_F(LoadReentryTest, ScanModesAreListedAndOneIsChosen) {
    const std::vector<std::string> twoModes = SplitLines(kScanFile);
    struct Case {
        std::string name;
        std::vector<std::string> head;
        std::function<void()> set;
        std::string chosen, otherMsg;
        std::vector<std::string> titles;
        std::string file;  // RDXscans.txt
    };
    const std::vector<Case> cases = {
        {"one mode: no question", {"1,t,401,Zenith90,1", "2,t,401,Zenith90,1"}, [] {}, "Zenith90", "", {},
         "1\r\n\"Zenith90\"\r\n"},
        {"no profile records", {"1,t,31,met"}, [] {}, "", "", {}, "0\r\n"},
        {"the preselected mode, whatever its case",
         twoModes,
         [] {
             Pgm.RDXPreselectScanFlag = -1;
             Pgm.RDXPreselectScanmode_s = "angle15n";
         },
         "Angle15N", "", {}, "2\r\n\"Zenith90\"\r\n\"Angle15N\"\r\n"},
        {"a preselected mode the file lacks: told, then asked",
         twoModes,
         [&] {
             Pgm.RDXPreselectScanFlag = -1;
             Pgm.RDXPreselectScanmode_s = "Other";
             prompts.answer(1);
             selector.scanModes.push_back("Zenith90");
         },
         "Zenith90", "", {"RDX Scan Mode  Other  was not found"}, "2\r\n\"Zenith90\"\r\n\"Angle15N\"\r\n"},
        {"the user closes the choice", twoModes, [&] { selector.scanModes.push_back(""); }, "", "NoScan", {},
         "2\r\n\"Zenith90\"\r\n\"Angle15N\"\r\n"},
        {"unattended: the batch's mode", twoModes,
         [] {
             Modes.TimerMode = -1;
             Start.BatchRDXscan_s = "ANGLE15N";
         },
         "Angle15N", "", {}, "2\r\n\"Zenith90\"\r\n\"Angle15N\"\r\n"},
        {"unattended: else the first", twoModes, [] { Modes.TimerMode = -1; }, "Zenith90", "", {},
         "2\r\n\"Zenith90\"\r\n\"Angle15N\"\r\n"},
        {"a mode holding a TAB", {"1,t,401,Zenith\t90,1"}, [&] { prompts.answer(1); }, "", "", {"Scan Mode Error"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pgm = {};
        Modes = {};
        Start = {};
        prompts.clear();
        std::filesystem::remove(dir.file("RDXscans.txt"));
        Load.RadioScanDataType_s = "previous";
        c.set();
        RadioScanTypes(c.head);
        EXPECT_EQ(Load.RadioScanDataType_s, c.file.empty() ? "previous" : c.chosen);
        EXPECT_EQ(Words.OtherMSG, c.otherMsg);
        EXPECT_EQ(Titles(), c.titles);
        EXPECT_EQ(std::filesystem::exists(dir.file("RDXscans.txt")) ? ReadAll(dir.file("RDXscans.txt")) : "", c.file);
    }
}

TEST_F(LoadReentryTest, AScanFileListsTheProfilesOfTheChosenMode) {
    RegisterRadiometerReader();
    prompts.answerFiles({dir.write("scans.csv", kScanFile)});
    selector.scanModes.push_back("Angle15N");
    selector.soundings.push_back({2, false});
    LoadData();
    EXPECT_EQ(Load.FileFormat, "RadioCSVscans");
    EXPECT_EQ(Snd.DataForm_s, "Radiometric");
    EXPECT_EQ(selector.offeredModes.at(0), (std::vector<std::string>{"Zenith90", "Angle15N"}));
    EXPECT_EQ(selector.offered.at(0), (std::vector<std::string>{"3,06/12/19 13:46:00,401,Angle15N,1,2",
                                                               "5,06/12/19 13:51:00,401,Angle15N,1,2"}));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Load.RDXFirst31, 4);
    // The whole file stays in the line buffer, each profile by its line.
    EXPECT_EQ(Load.StoredLineCount, 8);
    EXPECT_EQ(Load.SoundingStartLines(1), 6);
    EXPECT_EQ(Load.SoundingStartLines(2), 8);
    EXPECT_EQ(Paths.DataFileName, "scans.csv");

    // Another scan file, its position record a line further down: the decoder reads that one.
    std::vector<std::string> later = SplitLines(kScanFile);
    later.insert(later.begin() + 3, "Record,Date/Time,41,Tkbb(K)");
    prompts.answerFiles({dir.write("later.csv", Join(later))});
    selector.scanModes.push_back("Angle15N");
    selector.soundings.push_back({1, false});
    Index = {};
    LoadData();
    ASSERT_EQ(Load.FileFormat, "RadioCSVscans");
    EXPECT_EQ(Load.RDXFirst31, 5);
    EXPECT_EQ(reads, 2);

    // One record: no choice, its index written at once.
    prompts.answerFiles({dir.write("one.csv", Join({"Record,Date/Time,50", "Rec,Tamb,Rh,Pres,Tir",
                                                    "1,06/12/19 13:45:00,11,profile"}))});
    Index = {};
    LoadData();
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(ReadAll(dir.file("DATM.LST")), "\"" + dir.path() + "/\",\"one.csv\",1,\"RadioCSV\",18,\"Radiometric\",\"\"\r\n"
                                              "\"1,06/12/19 13:45:00,11,profile\"\r\n");

    // No scan mode chosen: nothing to list, nothing loaded.
    prompts.answerFiles({dir.write("scans.csv", kScanFile)});
    Index = {};
    selector.scanModes.push_back("");
    LoadData();
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Words.OtherMSG, "NoScan");
}

TEST_F(LoadReentryTest, RadiometerReentryWordsListAgainForTheirWindow) {
    RegisterRadiometerReader();
    struct Case {
        std::string name;
        std::function<void()> set;
        long reads;            // the reader ran this often
        int16_t recalc;        // -1 when the load ran to its common end
        bool soundingChosen;   // the selector was asked
        std::string scanMode;  // the mode used
    };
    const std::vector<Case> cases = {
        // The section window wants the listing of its mode, no sounding.
        {"RadioData",
         [] {
             Words.OtherMSG = "RadioData";
             Load.RadioScanDataType_s = "Zenith90";
         },
         0, 0, false, "Zenith90"},
        // The compare display reads the chosen profile and ends the load itself.
        {"RadioCompares", [&] {
             Words.OtherMSG = "RadioCompares";
             Load.RadioScanDataType_s = "Zenith90";  // not kept: asked again
             selector.scanModes.push_back("Angle15N");
         },
         1, 0, true, "Angle15N"},
        {"RadioScanChange",
         [] {
             Words.OtherMSG = "RadioScanChange";
             Load.RadioScanDataType_s = "Angle15N";
         },
         1, -1, true, "Angle15N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reads = 0;
        Index = {};
        Load.RecalcNeeded = 0;
        selector.offered.clear();
        Name("scans.csv", kScanFile);
        c.set();
        if (c.soundingChosen) selector.soundings.push_back({1, false});
        LoadData();
        EXPECT_EQ(reads, c.reads);
        EXPECT_EQ(Load.RecalcNeeded, c.recalc);
        EXPECT_EQ(selector.offered.size(), c.soundingChosen ? 1u : 0u);
        EXPECT_EQ(Load.RadioScanDataType_s, c.scanMode);
        EXPECT_EQ(Index.NumVelts, 2);
        EXPECT_EQ(Words.OtherMSG, "");
        EXPECT_TRUE(prompts.asked().empty());  // no open dialog
    }

    // A section appending to itself from a file with record 91: its one sounding, read at once.
    reads = 0;
    Index = {};
    selector.offered.clear();
    Load.SectionAppend = -1;
    Load.RDX91Seen = -1;
    Name("append.csv", Join({"Record,Date/Time,50", "Record,Date/Time,10,GPS,Status,Quality",
                             "Record,Date/Time,400,Scan,Tamb(K),Rh(%),Pres(mb),Tir(K)",
                             "2,06/12/19 13:45:10,401,Zenith90,1,2", "0,06/12/19 14:00:00,91,a,b,c,d,e",
                             "0,06/12/19 14:10:00,91,f,g,h,i,j"}));
    Load.RadioScanDataType_s = "Zenith90";
    LoadData();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(Index.NumVelts, 1);
    // Its listing line: four pieces between the commas from character 5 on, each to its width.
    EXPECT_EQ(Index.SoundingList(1), "a" + std::string(44, ' ') + "b" + std::string(24, ' ') + "c" +
                                         std::string(12, ' ') + "d,e" + std::string(10, ' '));
    EXPECT_TRUE(selector.offered.empty());

    // A file that is no radiometer file gives the window nothing.
    Load.SectionAppend = 0;
    Load.RDX91Seen = 0;
    Words.OtherMSG = "RadioData";
    Name("other.txt", kBufkit);
    LoadData();
    EXPECT_EQ(Paths.DataFileName, "");
}

TEST_F(LoadReentryTest, TheLiveSectionUpdaterListsItsSourcesWithoutAsking) {
    struct Case {
        std::string type, file, text;
        long soundings;
    };
    const std::vector<Case> cases = {
        {"BUFKIT", "model.buf", kBufkit, 2},
        // Any other source is a bulletin: its message segments, not a model listing.
        {"TEMP", "bulletin.txt", kBulletin, 2},
        {"GSD", "gsd.txt",
         Join({"RAOB sounding valid at:", "   RAOB     12     30    JUN   2023", "      1  99999  72293",
               "RAOB sounding valid at:", "   RAOB     00      1    JUL   2023", "      1  99999  72293"}),
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Index = {};
        Index.NumVelts = 5;  // the previous listing
        Load.LiveUpdate = -1;
        Load.SectionTypes.redim(1, 1);
        Load.SectionTypes(1) = c.type;
        Name(c.file, c.text);
        LoadData();
        EXPECT_EQ(Index.NumVelts, c.soundings);
        EXPECT_EQ(Paths.DataFileName, c.file);  // the listing is all it wanted
        EXPECT_TRUE(selector.offered.empty());
        EXPECT_TRUE(prompts.asked().empty());
    }

    // Different files of a coded section: a sounding of the listed file is chosen again.
    Paths.DriveD = dir.path() + "/";
    Snd.VELTNAME = "bulletin.txt";
    long readAt = 0;
    RegisterReader("CARDS 6300", [&readAt] { readAt = Index.SoundingNum; });
    Snd.DataForm_s = "CARDS 6300";  // an archive: its reader takes the chosen sounding from the file
    Load.FileFormat = "RAW";
    Index.NumVelts = 2;
    Index.SoundingList.redim(2);
    Index.SoundingList(1) = "one";
    Index.SoundingList(2) = "two";
    WriteIndexFile();
    Words.OtherMSG = "differentfiles";
    Load.SectionTypes(1) = "TEMP";
    selector.soundings.push_back({2, false});
    LoadData();
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(readAt, 2);

    // A section appending a new file examines it as it is named.
    Load.SectionAppend = -1;
    Load.LiveUpdate = -1;
    Name("new.raw", ReadAll(Fixture("raw/current.raw")));
    Index = {};
    LoadData();
    EXPECT_EQ(Load.LiveUpdate, 0);
    EXPECT_EQ(Paths.DataFileName, "new.raw");
    EXPECT_GT(Snd.PresLvl, 0);
    EXPECT_TRUE(prompts.asked().empty());
}
