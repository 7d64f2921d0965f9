#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/CommandLine.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "core/RuntimeError.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"

namespace velt {
namespace {

using test::StartupTest;

class CommandLineTest : public StartupTest {
protected:
    void Parse(const std::string& commandLine) {
        Start.CommandLine = commandLine;
        ParseCommandLine();
    }
};

TEST_F(CommandLineTest, WordsAndWhatTheyAskFor) {
    const std::string data = write("data/My Soundings/OUN_Section.CSV", "x");
    struct Case {
        std::string cmd;
        std::string left;  // CommandLine after parsing
        std::optional<std::string> config;
        int16_t timer, gram;
        std::string section, scan, doppler;
        bool logSuffix, minimised;
    } cases[] = {
        {"", "", {}, 0, 0, "", "", "", false, false},
        {"/log", "/log", {}, 0, 0, "", "", "", false, false},
        {"config3", "", "2", 0, 0, "", "", "", false, false},
        {"config2,START-TIMER", "", "1", -1, 0, "", "", "", false, false},
        {"START-TIMER/LOG", "/LOG", {}, -1, 0, "", "", "", true, true},
        {"SOUNDINGRAM,batch.txt,CONFIG3", "SOUNDINGRAM,batch.txt,CONFIG3", "2", 0, -1, "", "", "", false, true},
        {"TIME-SECTION," + data, "", {}, 0, 0, data, "", "", false, false},
        {"TIME-SECTION,CONFIG2," + data, "", "1", 0, 0, data, "", "", false, false},
        {"TIME-SECTION," + data + ",Scan1", "", {}, 0, 0, data, "Scan1", "", false, false},
        {"TIME-SECTION,CONFIG2," + data + ",PPI/LOG", "/LOG", "1", 0, 0, data, "PPI", "", true, true},
        {"DOPPLER," + data + "/LOG", "/LOG", {}, 0, 0, "", "", data, true, true},
        {"OUN_2011.raw,DIAGRAM,EXIT", "OUN_2011.raw,DIAGRAM,EXIT", {}, 0, 0, "", "", "", false, true},
        // The log switch of a batch line comes off, so its last keyword keeps its suffix.
        {"gts.txt(74004),SOUNDING/F /LOG", "gts.txt(74004),SOUNDING/F", {}, 0, 0, "", "", "", false, true},
        {"gts.txt,SOUNDING/F/LOG", "gts.txt,SOUNDING/F", {}, 0, 0, "", "", "", false, true},
        // A folder of a batch line's file may hold blanks, also before a keyword's suffix.
        {"/data/My Soundings/gts.txt,SOUNDING/F", "/data/My Soundings/gts.txt,SOUNDING/F", {}, 0, 0, "", "", "", false,
         true},
    };
    for (const Case& c : cases) {
        test::ResetStartup();
        Parse(c.cmd);
        SCOPED_TRACE(c.cmd);
        EXPECT_EQ(Start.CommandLine, c.left);
        EXPECT_EQ(Start.ConfigChoice, c.config);
        EXPECT_EQ(Start.TimerStart, c.timer);
        EXPECT_EQ(Start.SoundingramStart, c.gram);
        EXPECT_EQ(Start.SectionFile, c.section);  // as typed: the real case of the name stays
        EXPECT_EQ(Start.BatchRDXscan_s, c.scan);
        EXPECT_EQ(Start.DopplerFile, c.doppler);
        EXPECT_EQ(Start.LogSuffix, c.logSuffix);
        EXPECT_EQ(Start.Minimised, c.minimised);
        EXPECT_FALSE(Start.FtpRun);
        EXPECT_TRUE(Start.LoadQueue.empty());
        EXPECT_EQ(BatchLineLog, c.left != c.cmd && c.minimised && !c.logSuffix && c.timer == 0 && c.gram == 0);
    }
}

TEST_F(CommandLineTest, AnExistingFileIsLoadedWithItsRealCase) {
    // A folder may hold blanks; only the name after the last "/" may not.
    const std::string file = write("data/My Soundings/OUN_2011May22.Raw", "x");
    Paths.DriveD = "/elsewhere/";
    Sys.AutoType = "XSection";
    Parse(file);
    EXPECT_EQ(Start.LoadQueue, "OUN_2011May22.Raw");
    EXPECT_EQ(Paths.DriveD, root() + "/data/My Soundings/");
    EXPECT_EQ(Sys.AutoType, "Sounding");
    EXPECT_EQ(Start.CommandLine, "");
    EXPECT_FALSE(Start.Minimised);

    // A file that is not there is a batch command.
    test::ResetStartup();
    Parse(root() + "/data/missing.raw");
    EXPECT_EQ(Start.CommandLine, root() + "/data/missing.raw");
    EXPECT_TRUE(Start.LoadQueue.empty());
    EXPECT_TRUE(Start.Minimised);
}

TEST_F(CommandLineTest, ErrorsAreShownAndEndTheProgram) {
    const std::string configText = "The 'config#' entry contains an error.";
    struct Case {
        std::string cmd;
        std::string text;
    } cases[] = {
        {"/data/OUN 2011.raw", "Blanks are not allowed within the command line text...\r\n\r\n/data/OUN 2011.raw"},
        // The file of a batch line is the text before its first comma: a keyword's "/F" or "/P"
        // does not hide a blank in it, whatever the keyword.
        {"/LOG OUN_2011052212.txt,SOUNDING/F",
         "Blanks are not allowed within the command line text...\r\n\r\n/LOG OUN_2011052212.txt,SOUNDING/F"},
        {"/LOG OUN_2011052212.txt,ENCODE",
         "Blanks are not allowed within the command line text...\r\n\r\n/LOG OUN_2011052212.txt,ENCODE"},
        {"/data/OUN 2011.txt,HODOGRAPH/P",
         "Blanks are not allowed within the command line text...\r\n\r\n/data/OUN 2011.txt,HODOGRAPH/P"},
        // A section's file comes after its word.
        {"TIME-SECTION,/data/OUN 2011.txt,PPI/LOG",
         "Blanks are not allowed within the command line text...\r\n\r\nTIME-SECTION,/data/OUN 2011.txt,PPI/LOG"},
        {"config9", configText + "\r\n\r\nconfig9\r\n\r\nThe '#' value can only be 1 - 8."},
        {"config0,START-TIMER", configText + "\r\n\r\nconfig0,START-TIMER\r\n\r\nThe '#' value can only be 1 - 8."},
        {"config", configText + "\r\n\r\nconfig\r\n\r\nThe '#' value can only be 1 - 8."},
        {"TIME-SECTION,CONFIG9,/data/x.csv",
         configText + "\r\n\r\nTIME-SECTION,CONFIG9,/data/x.csv\r\n\r\nThe '#' value can only be 1 - 8."},
    };
    for (const Case& c : cases) {
        test::ResetStartup();
        prompts.clear();
        prompts.answer(platform::answer::OK);
        try {
            Parse(c.cmd);
            ADD_FAILURE() << c.cmd << " was accepted";
        } catch (const ProgramHalt& h) {
            EXPECT_EQ(h.exitCode, exitcode::CommandLine);
        }
        ASSERT_EQ(prompts.asked().size(), 1u) << c.cmd;
        EXPECT_EQ(prompts.asked()[0].text, c.text);
        EXPECT_EQ(prompts.asked()[0].title, "VELT Command line error");
        EXPECT_EQ(prompts.asked()[0].style, platform::style::Critical);
    }
}

TEST_F(CommandLineTest, FtpListQueuesTheEntriesBetweenItsMarkers) {
    const std::string list = write("my lists/FtpList.txt",
                                   "\"header\",startfoo\r\nskipped\r\nstartftp\r\n"
                                   "\"ftp://data.example.com/a.txt|anon|secret|TEXT|/tmp/in\"\r\n"
                                   "second|x|y|FILE|/tmp/in\r\nendftp\r\nafter\r\n");
    Parse("FTP," + list);
    EXPECT_TRUE(Start.FtpRun);
    EXPECT_EQ(Start.FtpQueue, (std::vector<std::string>{"ftp://data.example.com/a.txt|anon|secret|TEXT|/tmp/in",
                                                        "second|x|y|FILE|/tmp/in"}));
    EXPECT_FALSE(Start.Minimised);

    // No start marker: nothing queued; more than 5000 entries: the first 5000.
    EXPECT_TRUE(ReadFtpList(write("lists/none.txt", "a\r\nb\r\nendftp\r\n")).empty());
    std::string big = "startftp\r\n";
    for (int i = 1; i <= 5003; ++i) big += "e" + std::to_string(i) + "\r\n";
    const std::vector<std::string> queue = ReadFtpList(write("lists/big.txt", big));
    ASSERT_EQ(queue.size(), kMaxFtpEntries);
    EXPECT_EQ(queue.back(), "e5000");
}

TEST_F(CommandLineTest, AnFtpListThatCannotBeReadTransfersNothing) {
    prompts.answer(platform::answer::OK);
    // The run ends as a failure, not as a transfer that went well.
    try {
        Parse("FTP," + root() + "/no/such_list.txt");
        ADD_FAILURE() << "the start went on";
    } catch (const ProgramHalt& halt) {
        EXPECT_EQ(halt.exitCode, exitcode::Halted);
    }
    EXPECT_TRUE(Start.FtpRun);
    EXPECT_TRUE(Start.FtpQueue.empty());
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "FTP list problem");
}

TEST_F(CommandLineTest, FtpEntriesGoToTheTransferAndNeverToTheLogOrAMessage) {
    Start.FtpQueue = {"ftp://host/a|user1|hunter2|TEXT|/in", "ftp://host/b|user1|hunter2|FILE|/in"};
    Log.LogFlag = -1;
    Log.DriveLog = root() + "/";
    Log.LogLine = 32000;

    // Without the transfer part of the program: the user learns how many entries stayed.
    prompts.answer(platform::answer::OK);
    EXPECT_FALSE(RunFtpQueue());
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find("2 entries"), std::string::npos);
    EXPECT_EQ(prompts.messages()[0].find("hunter2"), std::string::npos);

    std::vector<std::string> ran;
    DownloadCode = [&](const std::string& entry) {
        ran.push_back(entry);
        return std::string();
    };
    prompts.clear();
    EXPECT_TRUE(RunFtpQueue());
    DownloadCode = nullptr;
    EXPECT_EQ(ran, Start.FtpQueue);
    EXPECT_TRUE(prompts.messages().empty());
    const std::string log = test::ReadAll(root() + "/veltlog.txt");
    EXPECT_NE(log.find("entries = 2"), std::string::npos);
    EXPECT_EQ(log.find("hunter2"), std::string::npos);
    EXPECT_EQ(log.find("user1"), std::string::npos);
}

TEST_F(CommandLineTest, AFailedEntryDoesNotStopTheListAndIsNamedWithoutItsLogin) {
    Start.FtpQueue = {"ftp://user1:hunter2@host/a.txt|user1|hunter2|TEXT|/in", "http://host/b.txt|u|p|TEXT|/in",
                      "http://host/c.txt|u|p|TEXT|/in"};
    std::vector<std::string> ran;
    DownloadCode = [&](const std::string& entry) {
        ran.push_back(entry);
        if (entry.rfind("http://host/b", 0) == 0) return std::string();
        if (entry.rfind("http://host/c", 0) == 0) throw vb::RuntimeError(5);
        return std::string("Internet problem: Error 0: no answer");
    };
    prompts.answer(platform::answer::OK);
    EXPECT_FALSE(RunFtpQueue());
    DownloadCode = nullptr;
    EXPECT_EQ(ran, Start.FtpQueue);
    ASSERT_EQ(prompts.messages().size(), 1u);
    const std::string said = prompts.messages()[0];
    EXPECT_NE(said.find("2 of the 3 entries of the FTP list were not transferred:"), std::string::npos) << said;
    EXPECT_NE(said.find("ftp://host/a.txt  (Internet problem: Error 0: no answer)"), std::string::npos) << said;
    EXPECT_NE(said.find("http://host/c.txt"), std::string::npos) << said;
    EXPECT_EQ(said.find("http://host/b.txt"), std::string::npos) << said;
    EXPECT_EQ(said.find("hunter2"), std::string::npos) << said;
}

TEST_F(CommandLineTest, TheShownAddressOfAnEntryHoldsNoLogin) {
    const std::pair<std::string, std::string> cases[] = {
        {"ftp://user:secret@host.example/pub/a.txt|user|secret|TEXT|/in", "ftp://host.example/pub/a.txt"},
        {"http://127.0.0.1:8080/x@y.txt|a|b|TEXT|/in", "http://127.0.0.1:8080/x@y.txt"},
        {"ftp.example.com/pub/a.txt|a|b|FILE|/in", "ftp.example.com/pub/a.txt"},
        {"user@ftp.example.com|a|b|FILE|/in", "ftp.example.com"},
    };
    for (const auto& [entry, shown] : cases) EXPECT_EQ(ShownFtpAddress(entry), shown) << entry;
}

}  // namespace
}  // namespace velt
