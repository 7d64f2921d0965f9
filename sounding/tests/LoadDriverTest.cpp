/*
 * Runs VeltLoad from the choice of a file to the state it leaves behind, on files written to a
 * temporary folder, fixtures and real samples. A test first queues the answers for the open
 * dialog, the message boxes and the choice among several soundings, or names files in
 * Start.LoadQueue, which needs no dialog. VeltLoad takes no arguments and returns nothing here, so
 * the outcome is read from shared globals such as Snd, Load, Index, Paths and Words, and from the
 * recorded prompts. An empty Paths.DataFileName marks a load that gave no sounding. Format readers
 * and the steps that finish a coded report can be replaced by stubs, which lets tests force errors
 * or record the order of calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/ItemFile.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "sounding/LoadDriver.h"
#include "sounding/tests/LoadTestSupport.h"
#include "sounding/tests/VsfWriter.h"

using namespace velt;
using namespace velt::test;

namespace {

// Lines end in a bare LF. The TTAA part is there twice but is listed once, so the four parts give
// three entries, with PPBB as the third.
const std::string kBulletinLf =
    "UMUS72 KAWN 060000\n"
    "TTAA 55001 72357 99972 24421 17010 00117 ///// ///// 92784 21601=\n"
    "TTBB 55008 72357 00972 24421 11955 22219 22920 21000 33850 17618=\n"
    "TTAA 55001 72357 99972 24421 17010 00117 ///// ///// 92784 21601=\n"
    "PPBB 55000 72357 90012 17010 19015 21016 90346 22018 23020=\n";

// A simple checksum of a file's bytes (FNV-1a), to prove a file was left as it was.
uint64_t Checksum(const std::string& path) {
    // The unsigned char keeps bytes above 127 from being widened as negative numbers, and the
    // unsigned product wraps around without undefined behaviour.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : ReadAll(path)) h = (h ^ c) * 1099511628211ull;
    return h;
}

class LoadDriverTest : public LoadTest {
protected:
    // The previous names are set after the base class has prepared the globals. A refused or
    // cancelled load must leave them as they are, which many tests check.
    void SetUp() override {
        LoadTest::SetUp();
        // What the window shows before the load.
        Snd.VELTNAME = "PREVIOUS.RAW";
        Snd.VELTINFO = "previous sounding";
        Load.FileFormat = "RAW";
    }
    // The open dialog will answer with `path` (nothing: cancelled).
    void Choose(const std::string& path) {
        // A cancelled dialog is scripted as an answer with an empty list of files, not as a
        // missing answer.
        prompts.answerFiles(path.empty() ? std::vector<std::string>{} : std::vector<std::string>{path});
    }
    // Puts a program header before the part of the fixture that starts at "DATA:". If that mark
    // were gone from the fixture, find would return npos and substr would throw, so the test would
    // stop instead of loading a wrong text.
    std::string DumpText() const {
        const std::string listing = ReadAll(Fixture("dump/two_blocks.txt"));
        return "VELT 6.9  01-02-2024\r\n\r\nData Format Information/Header ...\r\n" + listing.substr(listing.find("DATA:"));
    }
};

}  // namespace

TEST_F(LoadDriverTest, EachKindOfFileLeavesItsWordsAndMessages) {
    // Files and answers are given as functions, to be run inside the loop: prompts.clear() at the
    // start of each round would otherwise drop answers queued while the table was built.
    struct Case {
        std::string name;
        std::function<std::string()> make;  // the file's path; "" for a cancelled dialog
        std::function<void()> answers;      // beyond the dialog
        std::string dataForm, fileFormat;
        long numVelts;
        bool loaded;
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases = {
        {"RAW file", [&] { return Fixture("raw/current.raw"); }, [] {}, "RAW", "RAW", 0, true, {}},
        {"data dump", [&] { return dir.write("dump.txt", DumpText()); }, [] {}, "VELT Data Dump File", "RAW", 1, true, {}},
        // The last block announces more rows than the file holds.
        {"data dump that ends early",
         [&] {
             // Cuts the text just before the "900,700" row, so the rows announced for the last
             // block run out at the end of the file.
             const std::string text = DumpText();
             return dir.write("short_dump.txt", text.substr(0, text.find("900,700")));
         },
         [&] { prompts.answer(1); }, "VELT Data Dump File", "RAW", 0, false, {"VELT 6.9"}},
        {"empty file", [&] { return dir.write("empty.txt", ""); }, [&] { prompts.answer(1); }, "", "RAW", 0, false,
         {"VELT 6.9"}},
        {"LF-only coded bulletin",
         [&] { return dir.write("bulletin.txt", kBulletinLf); },
         [&] {
             // Picks the second of the three entries. The file is then refused for want of a
             // reader, yet the count of 3 stays in Index.NumVelts.
             selector.soundings.push_back({2, false});
             prompts.answer(1);
         },
         "CODED", "RAW", 3, false, {"Data format not available"}},
        {"byte-order mark", [&] { return dir.write("bom.txt", "\xEF\xBB\xBFTTAA 55001 72357 99972\r\n"); },
         [&] { prompts.answer(1); }, "", "RAW", 0, false, {"Data contamination"}},
        {"cancelled dialog", [] { return std::string(); }, [] {}, "", "RAW", 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, and a successful load replaces these names, so each round
        // puts the earlier state back before it begins.
        Snd.VELTNAME = "PREVIOUS.RAW";
        Snd.VELTINFO = "previous sounding";
        Load.FileFormat = "RAW";
        Index.NumVelts = 0;
        prompts.clear();
        const std::string path = c.make();
        Choose(path);
        c.answers();
        VeltLoad();
        EXPECT_EQ(Snd.DataForm_s, c.dataForm);
        EXPECT_EQ(Load.FileFormat, c.fileFormat);
        EXPECT_EQ(Index.NumVelts, c.numVelts);
        EXPECT_EQ(Titles(), c.titles);
        if (c.loaded) {
            EXPECT_EQ(Paths.DataFileName, SplitPath(path).name);
            EXPECT_EQ(Snd.VELTNAME, SplitPath(path).name);
            // Flags in these globals use -1 for true, as Visual Basic does.
            EXPECT_EQ(Load.RecalcNeeded, -1);
            EXPECT_GT(Snd.PresLvl, 0);
        } else {
            // Nothing loaded: the window keeps the names of what it shows.
            EXPECT_EQ(Paths.DataFileName, "");
            EXPECT_EQ(Snd.VELTNAME, "PREVIOUS.RAW");
            EXPECT_EQ(Snd.VELTINFO, "previous sounding");
            EXPECT_EQ(Snd.PresLvl, 0) << "no levels of a refused file stay behind";
        }
        // An answer left over would mean that an expected dialog or message did not appear.
        EXPECT_FALSE(prompts.pending());
    }
}

TEST_F(LoadDriverTest, AnEmptyFileIsReportedAsABadSounding) {
    const std::string path = dir.write("empty.txt", "");
    Choose(path);
    prompts.answer(1);
    VeltLoad();
    ASSERT_EQ(prompts.messages().size(), 1u);
    // rfind with position 0 looks for the text at the very start and nowhere else, so a result of
    // 0 means that the message begins with it.
    EXPECT_EQ(prompts.messages()[0].rfind("File: empty.txt", 0), 0u) << prompts.messages()[0];
}

TEST_F(LoadDriverTest, TheLfOnlyBulletinIsListedAndTheUsersFileIsNeverWritten) {
    const std::string path = dir.write("bulletin.txt", kBulletinLf);
    // Taken before the load, so a file rewritten with other line ends would show as a different
    // sum.
    const uint64_t before = Checksum(path);
    Choose(path);
    selector.soundings.push_back({1, false});
    prompts.answer(1);
    VeltLoad();
    EXPECT_EQ(Checksum(path), before);
    EXPECT_EQ(ReadAll(path), kBulletinLf);
    ASSERT_EQ(selector.offered.size(), 1u);
    EXPECT_EQ(selector.offered[0].size(), 3u);
    // The repeated TTAA part has been dropped, which moves PPBB from fourth place in the file to
    // third in the list.
    EXPECT_EQ(selector.offered[0][2].substr(0, 10), "PPBB 55000");
    // The index went to the user folder.
    const std::string index = ReadAll(dir.file("DATM.LST"));
    // Only the first line of the index is compared: the folder with its closing slash, the file
    // name, the three entries and the form of the data lead it.
    EXPECT_EQ(index.substr(0, index.find("\r\n")),
              "\"" + dir.path() + "/\",\"bulletin.txt\",3,\"CODED\",2,\"CODED\",\"\"");
    // The chosen segment's line, cut to the key that identifies it.
    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), "TTAA 55001 72357 99972 24421\r\n");
    EXPECT_NE(prompts.messages().at(0).find("coded TEMP/PILOT message"), std::string::npos);
}

TEST_F(LoadDriverTest, AQueuedPairLoadsTheFirstAndLeavesTheSecondQueued) {
    const std::string raw = ReadAll(Fixture("raw/current.raw"));
    dir.write("A.RAW", raw);
    dir.write("B.RAW", raw);
    // The slash here parts two file names; it does not name a folder A.RAW.
    Start.LoadQueue = "A.RAW/B.RAW";
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "A.RAW");
    EXPECT_EQ(Start.LoadQueue, "B.RAW");
    // This word is left when a second file is still waiting. It is cleared below so that the next
    // call starts without it.
    EXPECT_EQ(Words.LoadType_s, "BOSS");
    // The next call takes the second and empties the queue.
    Words.LoadType_s.clear();
    VeltLoad();
    EXPECT_EQ(Snd.VELTNAME, "B.RAW");
    EXPECT_EQ(Start.LoadQueue, "");
    EXPECT_GT(Snd.PresLvl, 0);
    EXPECT_TRUE(prompts.asked().empty());  // no dialog for queued files
}

TEST_F(LoadDriverTest, QueuedNamesKeepTheirCase) {
    // Names differing only in case are different files here: the queued name is the one opened.
    dir.write("Oun.raw", ReadAll(Fixture("raw/current.raw")));
    // A decoy: if the case of the queued name were lost and this file opened, the load would yield
    // no pressure levels.
    dir.write("OUN.RAW", "not a sounding\r\n");
    dir.write("second.Raw", ReadAll(Fixture("raw/current.raw")));
    Start.LoadQueue = "Oun.raw/second.Raw";
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "Oun.raw");
    EXPECT_EQ(Snd.VELTNAME, "Oun.raw");
    EXPECT_GT(Snd.PresLvl, 0);
    EXPECT_EQ(Start.LoadQueue, "second.Raw");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(LoadDriverTest, AMultiSectionLoadGivesTheDataFolderBackOnEveryPath) {
    // Each file of a section is named with its folder; the data folder of the window stays.
    const std::string kept = dir.path() + "/kept/";
    std::filesystem::create_directories(kept);
    std::filesystem::create_directories(dir.file("other"));
    struct Case {
        std::string name;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"a sounding", [&] { Choose(dir.write("other/a.raw", ReadAll(Fixture("raw/current.raw")))); }},
        {"a file that is gone",
         [&] {
             Choose(dir.file("other/gone.raw"));
             prompts.answer(1);
         }},
        {"an error while the coded parts are merged",
         [&] {
             Choose(dir.write("other/bulletin.txt", kBulletinLf));
             selector.soundings.push_back({1, false});
             // The coded reader reads the chosen report; the merge after it fails.
             RegisterReader("CODED", [] {});
             auto nothing = [] {};
             // The first hooks do nothing and one answers false; the entries left empty hold no
             // function. MergeCode is replaced just below.
             CodedHooks = {nothing, nothing, nothing, nothing, nothing, nothing, nothing, nothing,
                           [] { return false; }, {}, {}, {}};
             // The merge fails after something moved the data folder.
             CodedHooks.MergeCode = [&] {
                 // The folder is changed before the error is raised, so the old value comes back
                 // only if the load restores it on the error path too.
                 Paths.DriveD = dir.file("other/");
                 vb::Raise(5);
             };
             prompts.answer(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        // Clears the hooks of the round before, so that a failing merge cannot reach a case that
        // did not ask for it.
        CodedHooks = {};
        c.arrange();
        Paths.DriveD = kept;
        // The load turns this word into "VELTCROS", as checked below, so it has to be set anew for
        // each case.
        Words.LoadType_s = "VELTmultiCROS";
        VeltLoad();
        EXPECT_EQ(Paths.DriveD, kept);
        EXPECT_EQ(Words.LoadType_s, "VELTCROS");
        EXPECT_FALSE(prompts.pending());
    }
}

TEST_F(LoadDriverTest, ANameInAnotherCaseFindsTheFileCopiedFromWindows) {
    // No file is called OUN.RAW here, so the search falls back on a name that differs in case, and
    // the name found on disk is the one reported. Where an exact match exists, as in the test
    // before, that one is taken.
    dir.write("oun.raw", ReadAll(Fixture("raw/current.raw")));
    Start.LoadQueue = "OUN.RAW";
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "oun.raw");
    EXPECT_GT(Snd.PresLvl, 0);
}

TEST_F(LoadDriverTest, RealSamplesOfFormatsWithoutTheirReaderAreListedAndRefusedByName) {
    struct Case {
        std::string sample, dataForm;
        long soundings;          // listed into the index before the reader is needed
        std::string first, last;  // their first and last listing lines
    };
    const std::vector<Case> cases = {
        {"wyoming/OUN_2011052212.txt", "University of Wyoming", 1, "72357 OUN Norman Observations at 12Z 22 May 2011",
         "72357 OUN Norman Observations at 12Z 22 May 2011"},
        {"bufkit/rap_oun.buf", "BUFKIT", 22, "723570 - OUN  -  00       DTG: 2018-12-19 04:00:00",
         "723570 - OUN  -  21       DTG: 2018-12-20 01:00:00"},
        {"gsd/NKX_obs_2023063012.txt", "GSD", 1, "RAOB sounding valid at: 12Z, 30 JUN 2023",
         "RAOB sounding valid at: 12Z, 30 JUN 2023"},
        // Recognised by their first lines or bytes; their own decoders list them.
        {"igra2/AUM00011035_first3.txt", "IGRA", 0, "", ""},
        {"sharp/14061619.OAX", "NSHARP", 0, "", ""},
        {"vaisala/vaisala_mw41_edt_20200218_2219.txt", "Vaisala MW", 0, "", ""},
        {"grib/eta_2004120812_f24.grb", "GRIB", 0, "", ""},
        {"netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf", "netCDF", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string path = RealSample(c.sample);
        // The skip returns from the whole test, so the first sample that is not there also ends
        // the cases after it.
        if (path.empty()) GTEST_SKIP() << ::velt::test::kRealDataSkipped;
        prompts.clear();
        selector.offered.clear();
        Index = {};
        Choose(path);
        prompts.answer(1);
        // A choice is scripted only for a file of several soundings, where the selector is shown;
        // of the 22 BUFKIT soundings the fifth is taken.
        if (c.soundings > 1) selector.soundings.push_back({5, false});
        VeltLoad();
        EXPECT_EQ(Paths.DataFileName, "");
        EXPECT_EQ(Snd.DataForm_s, c.dataForm);
        EXPECT_EQ(Titles(), (std::vector<std::string>{"Data format not available"}));
        ASSERT_EQ(prompts.messages().size(), 1u);
        EXPECT_NE(prompts.messages()[0].find(c.dataForm + " data"), std::string::npos) << prompts.messages()[0];
        EXPECT_EQ(Snd.VELTNAME, "PREVIOUS.RAW");
        ASSERT_EQ(Index.NumVelts, c.soundings);
        // These formats have no list yet at this point, so there is no first or last line to
        // compare.
        if (c.soundings == 0) continue;
        EXPECT_EQ(Index.SoundingList(1), c.first);
        EXPECT_EQ(Index.SoundingList(c.soundings), c.last);
        // A file of several soundings offered them before the reader was wanted.
        EXPECT_EQ(selector.offered.size(), c.soundings > 1 ? 1u : 0u);
        if (c.soundings > 1) {
            EXPECT_EQ(Index.SoundingNum, 5);
        }
    }
}

TEST_F(LoadDriverTest, InTheQuietModesARefusalIsStoredForTheRunsLog) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    Modes.TimerMode = -1;
    // A queued name carries no folder, as the slash parts names there, so the sample's folder is
    // made the data folder.
    Paths.DriveD = SplitPath(path).folder;
    Start.LoadQueue = SplitPath(path).name;
    VeltLoad();
    EXPECT_TRUE(prompts.asked().empty());
    // With no message box to show, the refusal is left in the flag and the stored text for the
    // caller to pick up.
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_NE(Words.StoredError.find("University of Wyoming"), std::string::npos);
}

TEST_F(LoadDriverTest, ARegisteredReaderReadsItsFormatAndTheDecodedTimeEndsTheInformationLine) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    long calls = 0;
    // Stands in for the real decoder and fills the globals that the driver works on afterwards, so
    // the checks below show what the driver adds itself.
    RegisterReader("University of Wyoming", [&] {
        ++calls;
        Snd.VELTINFO = "72357 OUN Norman  ";
        Load.DecodedDTG_s = "12Z 22 MAY 2011";
        Snd.WMO_s = "72357";
        Snd.StationID = "OUN";
        Snd.PresLvl = 1;
        Index.NumVelts = 1;
    });
    Choose(path);
    VeltLoad();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Paths.DataFileName, "OUN_2011052212.txt");
    // The two blanks at the end of the reader's text are kept and " at " with the decoded time is
    // added, which makes three blanks before "at".
    EXPECT_EQ(Snd.VELTINFO, "72357 OUN Norman   at 12Z 22 MAY 2011");
    // The hour comes from the start of the decoded time, "12Z".
    EXPECT_EQ(Snd.DTGHour, 12);
    EXPECT_FLOAT_EQ(Snd.ElevM, 0.01f);  // a station at sea level is not "no elevation"
}

TEST_F(LoadDriverTest, AVsfFileIsListedAndTheChosenSoundingRead) {
    VsfContent content;
    for (int k = 1; k <= 3; ++k) {
        VsfRecord r;
        r.info = "RECORD " + std::to_string(k);
        r.listing = "listing " + std::to_string(k);
        // The first pressure differs from record to record, so it tells which one was read.
        // Pressures are stored in hundredths of a millibar: record 3 holds 90003, which is read
        // back as 900.03.
        r.levels = {{90000 + k, 100, 50}, {80000, 0, -10}};
        content.records.push_back(r);
    }
    const std::string path = dir.write("three.vsf", WriteVsf(content));
    Choose(path);
    // The third record is chosen because reading the first by default would go unnoticed if 1 were
    // asked for.
    selector.soundings.push_back({3, false});
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "three.vsf");
    EXPECT_EQ(Snd.DataForm_s, "Ombrix (Radiometric)");
    EXPECT_EQ(Load.FileFormat, "RAW");
    EXPECT_EQ(Index.NumVelts, 3);
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_EQ(Snd.VELTINFO, "RECORD 3");
    EXPECT_FLOAT_EQ(Snd.PRS(1), 900.03f);
}

TEST_F(LoadDriverTest, ACancelledChoiceOfASoundingLoadsNothing) {
    const std::string path = dir.write("bulletin.txt", kBulletinLf);
    Choose(path);
    // Sounding number 0 stands for a cancelled choice. It ends the load without a message, unlike
    // a refused file.
    selector.soundings.push_back({0, false});
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Snd.VELTNAME, "PREVIOUS.RAW");
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(LoadDriverTest, ABadNativeFileOffersTheDialogOnceMore) {
    const std::string bad = dir.write("bad.raw", "\"VELT6946\",\"odd\",7\r\n");
    // Queues two rounds, each a dialog that gives the bad file and a message to close. After the
    // second failure the load gives up, so two titles are expected and not three.
    for (int i = 0; i < 2; ++i) prompts.answerFiles({bad}).answer(1);
    VeltLoad();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Bad Data File", "Bad Data File"}));
    EXPECT_EQ(Paths.DataFileName, "");

    // A queued file has no dialog to go back to.
    prompts.clear();
    prompts.answer(1);
    // The load ends after one message here, because the second try is offered only where the user
    // picked the file.
    Start.LoadQueue = "bad.raw";
    VeltLoad();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Bad Data File"}));
}

TEST_F(LoadDriverTest, AnUnknownPageExplainsWhyAndAWebPageWarnsOfItsAddress) {
    const std::string page = dir.write("page.txt", "Soundings at http://example.org/x, see there\r\nmore\r\nand more\r\n");
    Choose(page);
    // One file brings two messages, first the unknown format and then the web address, so two
    // answers are needed.
    prompts.answer(1).answer(1);
    VeltLoad();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Data file problem . . .", "Internet/URL contamination"}));
    EXPECT_EQ(prompts.asked()[1].style & 16384, 16384);  // the Help button
    EXPECT_EQ(Snd.DataForm_s, "Unknown");

    prompts.clear();
    // A first line of 1200 characters without a break makes the file count as run-on, which brings
    // a different message from the unknown page above.
    const std::string runOn = dir.write("runon.txt", std::string(1200, 'x') + "\r\nend\r\n");
    Choose(runOn);
    prompts.answer(2);  // Cancel: no editor
    VeltLoad();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Run-on or Non-standard data file"}));
    EXPECT_EQ(Paths.DataFileName, "");
}

TEST_F(LoadDriverTest, FilesForOtherWindowsAreRefusedWithTheirPointer) {
    const std::string section = dir.write("section.dat", "x\r\nVELT CROSS-SECTION DATASET FILE\r\n");
    // Set as if the program were to open a cross-section by itself. The refusal must put the type
    // back to "Sounding" and clear the name, or the same file would remain set for loading.
    Sys.AutoType = "XSection";
    Sys.Autoload = "section.dat";
    Choose(section);
    prompts.answer(1);
    VeltLoad();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Data File Problem"}));
    EXPECT_EQ(Sys.AutoType, "Sounding");
    EXPECT_EQ(Sys.Autoload, "");
    EXPECT_EQ(Paths.DataFileName, "");

    prompts.clear();
    // This is the text form of a netCDF file, recognised by its opening words and refused with a
    // message of its own.
    const std::string dump = dir.write("dump.cdl", "netcdf sonde {\r\ndimensions:\r\n");
    Choose(dump);
    prompts.answer(1);
    VeltLoad();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"netCDF data problem"}));
    EXPECT_EQ(Paths.DataFileName, "");
}

// An archive as distributed (gzip or zip) is named as such, whatever it holds; a timer run keeps
// the same text for its log.
TEST_F(LoadDriverTest, ACompressedArchiveIsToldToBeUnpackedFirst) {
    struct Case {
        const char* fixture;
        const char* name;
        const char* kind;
    };
    // The expected text is built from the file's name and its kind, so the same sentence serves
    // both archives and both ways of loading.
    for (const Case& c : {Case{"archive/member.txt.gz", "member.txt.gz", "gzip"}, Case{"archive/member.zip", "member.zip", "zip"}}) {
        SCOPED_TRACE(c.name);
        const std::string text = std::string(c.name) + " is a compressed archive (" + c.kind +
                                 "), not a sounding file.\r\n\r\nUnpack it first, then open the file it holds.";
        const std::string path = dir.write(c.name, ReadAll(Fixture(c.fixture)));
        Words = {};  // the queued load of the case before leaves its load word
        prompts.clear();
        Choose(path);
        prompts.answer(1);
        VeltLoad();
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{text});
        EXPECT_EQ(Titles(), std::vector<std::string>{"Compressed data file"});
        EXPECT_EQ(Paths.DataFileName, "");

        prompts.clear();
        Words.StoredError.clear();
        // The same file again, now queued in a timer run: no prompt may appear, and the text that
        // was in the message must be in the stored error.
        Modes.TimerMode = -1;
        Paths.DriveD = dir.path() + "/";
        Start.LoadQueue = c.name;
        VeltLoad();
        // Put back before the checks, so that the next archive starts with its message box again.
        Modes.TimerMode = 0;
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(Words.StoredError, text);
        EXPECT_EQ(Paths.DataFileName, "");
    }
}

TEST_F(LoadDriverTest, AForecastReRunsTheCodedFinishOnTheSoundingInMemory) {
    std::vector<std::string> calls;
    // Makes a hook that notes its own name. The list is captured by reference and the name by
    // value, because the hook runs after this call has returned, when the parameter is gone.
    auto record = [&](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    CodedHooks.KnotsCheck = record("KnotsCheck");
    CodedHooks.ShipData = record("ShipData");
    CodedHooks.MobilData = record("MobilData");
    CodedHooks.DropSondeData = record("DropSondeData");
    CodedHooks.CheckBlanks = record("CheckBlanks");
    CodedHooks.CheckBlanksX = record("CheckBlanksX");
    CodedHooks.MergeCode = record("MergeCode");
    CodedHooks.Retriever = record("Retriever");
    CodedHooks.GetWMO = [&] {
        calls.push_back("GetWMO");
        Snd.WMO_s = "72357";
        // True lets the finish go on with the station number set above, which is then looked up in
        // the station list.
        return true;
    };
    WriteStationList(dir);
    // With this word the load works on the sounding already in memory, so the globals below
    // describe a bulletin loaded earlier and no file has to exist.
    Words.LoadType_s = "FORECAST";
    Load.FileFormat = "CODED";
    Snd.DataForm_s = "CODED";
    Paths.DataFileName = "bulletin.txt";
    Index.NumVelts = 3;
    VeltLoad();
    // The order counts: the station number must be known before the later steps run. The ship,
    // mobile, dropsonde and retriever hooks are set too, so a call to one of them would show up
    // here as an extra name.
    EXPECT_EQ(calls, (std::vector<std::string>{"KnotsCheck", "GetWMO", "CheckBlanks", "CheckBlanksX", "MergeCode"}));
    EXPECT_TRUE(prompts.asked().empty());  // no file was opened
    EXPECT_EQ(Paths.DataFileName, "bulletin.txt");
    // The station number the coded parts gave was looked up in the station list.
    EXPECT_EQ(Snd.StationID, "OUN");
    EXPECT_FLOAT_EQ(Snd.ElevM, 357.0f);
    EXPECT_EQ(Snd.StationPlace, "NORMAN/WESTHEIMER - OK");

    // A station list that cannot be read ends the coded finish without a sounding.
    std::filesystem::remove(dir.file("VELT.STN"));
    calls.clear();
    // The first run left its elevation of 357 here. Clearing it and the hemisphere keeps the
    // second run from starting with the earlier station's position.
    Snd.LatHem.clear();
    Snd.ElevM = 0;
    VeltLoad();
    // The run stops after GetWMO, where the list is needed, so the blanks are not checked and
    // nothing is merged. The file name is cleared as well, which marks the sounding as not loaded.
    EXPECT_EQ(calls, (std::vector<std::string>{"KnotsCheck", "GetWMO"}));
    EXPECT_EQ(Paths.DataFileName, "");
}

// The section and composite builders load one sounding after another while their window is
// open; the main window's panel that each load brings up must not outlive that load, whether it
// read a sounding, refused the file or found it gone. A plain load leaves it to the drawing.
TEST_F(LoadDriverTest, ABuildersLoadTakesTheProgressPanelDownWhateverTheOutcome) {
    // Walks back from the newest call, and the first "show" or "hide" met decides; other calls are
    // passed over. The calls "show x", "hide" give false, "hide", "show x" give true, and an empty
    // list gives false.
    auto shown = [&] {
        for (auto c = panel.calls.rbegin(); c != panel.calls.rend(); ++c) {
            if (c->rfind("show ", 0) == 0) return true;
            if (*c == "hide") return false;
        }
        return false;
    };
    struct Outcome {
        std::string name;
        std::function<void()> arrange;
        bool loaded;
        bool panelBroughtUp;  // the road reaches the file-type step, which shows the panel
        bool handedOver = false;  // another window or the quick plot owns the file now
    };
    const std::vector<Outcome> outcomes = {
        {"a sounding", [&] { Choose(dir.write("a.raw", ReadAll(Fixture("raw/current.raw")))); }, true, true},
        {"a file refused after its type was sought", [&] {
             Choose(dir.write("bom.txt", "\xEF\xBB\xBFTTAA 55001 72357 99972\r\n"));
             prompts.answer(1);
         }, false, true},
        {"a file that is gone", [&] {
             Choose(dir.file("gone.raw"));
             prompts.answer(1);
         }, false, false},
        {"a cancelled dialog", [&] { Choose(""); }, false, false},
        // The reader (one that shows its own stage, as the packed readers do) finds the file
        // belongs to another window, or hands it to the quick plot.
        {"a file another window takes", [&] {
             Choose(dir.write("bulletin.txt", kBulletinLf));
             selector.soundings.push_back({1, false});
             RegisterReader("CODED", [] {
                 // Brings the panel up from inside the reader, after the driver's own step has
                 // shown it, so the load must still take it down when the file goes elsewhere.
                 StatusScreen();
                 Snd.DataForm_s = form::SigmaSpace;
                 Snd.PresLvl = 1;
             });
         }, true, true, true},
        {"a file the quick plot takes", [&] {
             Choose(dir.write("bulletin.txt", kBulletinLf));
             selector.soundings.push_back({1, false});
             RegisterReader("CODED", [] {
                 StatusScreen();
                 // Marks the file as taken by the quick plot. The flag is a global, so the loop
                 // sets it back to 0 before each case.
                 Load.QuickPlotRun = -1;
                 Snd.PresLvl = 1;
             });
         }, true, true, true},
    };
    // Kept so that each round can start from the same readers; a "CODED" stub registered by one
    // case would otherwise serve the next one as well.
    const auto readers = RegisteredReaders();
    for (const char* word : {"VELTCROS", "VELTmultiCROS"}) {
        // Each outcome runs with both load words and in both modes, -1 for a composite and 0 for a
        // section: six outcomes give 24 loads.
        for (int16_t merge : {int16_t{-1}, int16_t{0}}) {
            for (const Outcome& o : outcomes) {
                SCOPED_TRACE(std::string(word) + (merge ? " composite: " : " section: ") + o.name);
                prompts.clear();
                panel.calls.clear();
                RestoreReaders(readers);
                Load.QuickPlotRun = 0;
                Index.NumVelts = 0;
                Paths.DataFileName.clear();
                Modes.CrossXActive = -1;
                Modes.MergeMode = merge;
                o.arrange();
                // Set in each round because a load started with the multi word ends with
                // "VELTCROS".
                Words.LoadType_s = word;
                VeltLoad();
                EXPECT_EQ(Paths.DataFileName.empty(), !o.loaded);
                // Checked apart from the final state: a panel that was not shown at all would also
                // pass as hidden, and the test would prove nothing about taking it down.
                const bool broughtUp = std::any_of(panel.calls.begin(), panel.calls.end(),
                                                   [](const std::string& c) { return c.rfind("show ", 0) == 0; });
                EXPECT_EQ(broughtUp, o.panelBroughtUp);
                EXPECT_FALSE(shown()) << ::testing::PrintToString(panel.calls);
                if (!o.handedOver) {
                    EXPECT_EQ(Words.LoadType_s, "VELTCROS");
                }
                EXPECT_FALSE(prompts.pending());
            }
        }
    }

    // The main window's own load: the panel stays until the sounding is drawn.
    RestoreReaders(readers);
    // The builder flags set in the loop are still on. Without this reset the plain load would
    // count as a builder's and take the panel down.
    Modes = {};
    Words = {};
    Load = {};
    Index.NumVelts = 0;
    Paths.DataFileName.clear();
    prompts.clear();
    panel.calls.clear();
    Choose(dir.write("b.raw", ReadAll(Fixture("raw/current.raw"))));
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "b.raw");
    EXPECT_TRUE(shown()) << ::testing::PrintToString(panel.calls);
}

// The Soundingram loads its soundings one after another; one that gives nothing hands the
// caller's names back, as any other load does, and leaves the Soundingram's own panel up.
TEST_F(LoadDriverTest, ASoundingramLoadThatGivesNothingHandsTheNamesBack) {
    // Switches the mode on for the length of the test and off in its destructor, so the flag does
    // not leak into later tests even if the load throws.
    struct GramLoad {
        GramLoad() { Modes.GramLoading = -1; }
        ~GramLoad() { Modes.GramLoading = 0; }
    } gram;
    Choose(dir.write("bom.txt", "\xEF\xBB\xBFTTAA 55001 72357 99972\r\n"));
    prompts.answer(1);
    VeltLoad();
    EXPECT_EQ(Paths.DataFileName, "");
    EXPECT_EQ(Snd.VELTNAME, "PREVIOUS.RAW");
    EXPECT_EQ(Snd.VELTINFO, "previous sounding");
    EXPECT_EQ(Load.FileFormat, "RAW");
    // Counting the calls catches a panel that was hidden and then shown again, which a look at the
    // final state would miss.
    EXPECT_EQ(std::count(panel.calls.begin(), panel.calls.end(), "hide"), 0);
}
