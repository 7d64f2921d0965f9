// The batch command line: the file part, its parenthetical station group and the keywords.
#include <gtest/gtest.h>

#include "automation/batch/BatchCommand.h"
#include "automation/batch/BatchState.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

// BossProcessing reads and writes global state. Clearing it before and after each test, and again
// for each row inside the loops, keeps a station number, a display or the timer flag of one line
// from deciding the result of the next.
struct BatchCommandLine : ::testing::Test {
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Sys = {};
        Batch = {};
        Index = {};
        Words = {};
        Start.CommandLine.clear();
        Modes.TimerActive = 0;
    }
};

// Each row holds a line and the settings expected from it, with -1 for on and 0 for off. In the
// first row 74004 leaves the file name and becomes the station, ENCODE turns on the WMO output,
// and SOUNDING/F gives the display Sounding with the option File.
TEST_F(BatchCommandLine, FilePartGroupAndKeywords) {
    struct Case {
        const char* line;
        const char* file;  // the file name the run opens (its last path element)
        long wmo;
        const char* display;
        const char* option;
        int encode, dump, source, decoded;
    } cases[] = {
        {"in/gts.txt(74004),ENCODE,SOUNDING/F", "gts.txt", 74004, "Sounding", "File", -1, 0, 0, 0},
        {"in/gts.txt(+1234),ENCODE", "gts.txt", 1234, "None", "Display", -1, 0, 0, 0},
        {"in/(74004)gts(74004).txt", "gts.txt", 74004, "None", "Display", 0, 0, 0, 0},
        {"in/gts.txt,export,Source,DECODED", "gts.txt", 0, "None", "Display", 0, -1, -1, -1},
        // A blank after the comma, or more characters, make a keyword nobody knows.
        {"in/gts.txt, ENCODE,ENCODEX,,EXPORT ", "gts.txt", 0, "None", "Display", 0, 0, 0, 0},
        // Display keywords are known by their first characters; the last one and the last
        // suffix decide.
        {"in/gts.txt,SOUNDINGX", "gts.txt", 0, "Sounding", "Display", 0, 0, 0, 0},
        {"in/gts.txt,SEVERE/P,SOUNDING", "gts.txt", 0, "Sounding", "Print", 0, 0, 0, 0},
        {"in/gts.txt,HODOGRAPH/F,winter/p", "gts.txt", 0, "Winter", "Print", 0, 0, 0, 0},
        {"in/gts.txt,CUSTOM/P", "gts.txt", 0, "Custom", "Display", 0, 0, 0, 0},
        {"in/gts.txt", "gts.txt", 0, "None", "Display", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Reset();
        // Starts at -1 so that the 0 checked at the end shows that an accepted line clears it.
        Batch.SoundingListSaved = -1;
        Start.CommandLine = c.line;
        BossProcessing();
        EXPECT_EQ(Words.MSG, "");
        const std::string& file = Batch.DownloadFilename_s;
        // A name without a slash works too: rfind then gives npos, and npos + 1 wraps to 0, the
        // whole text.
        EXPECT_EQ(file.substr(file.rfind('/') + 1), c.file);
        EXPECT_EQ(Index.BatchWMO, c.wmo);
        EXPECT_EQ(Sys.DownloadDisplay_s, c.display);
        EXPECT_EQ(Sys.DownloadDisplayOption_s, c.option);
        EXPECT_EQ(Sys.DownloadEncodeWMO_TF, c.encode);
        EXPECT_EQ(Sys.DownloadDumpOptionTF, c.dump);
        EXPECT_EQ(Sys.PrintSource, c.source);
        EXPECT_EQ(Sys.PrintDecoded, c.decoded);
        EXPECT_EQ(Sys.DownloadLocation_s, "PC");
        EXPECT_EQ(Sys.StartMode_s, "Now");
        EXPECT_EQ(Sys.DownloadDumpFileMode_s, "same");
        EXPECT_EQ(Modes.TimerActive, -1);
        EXPECT_EQ(Batch.SoundingListSaved, 0);
    }
}

// The group must be five characters that read as a number: x86 and 1234 are too short, 123456 is
// too long, 12A45 is no number. A sign counts as a character, so +1234 passes in the test above.
TEST_F(BatchCommandLine, AGroupThatIsNoFiveCharacterNumberRefusesTheLine) {
    for (const char* file : {"C:/Program Files (x86)/gts.txt", "gts.txt(12A45)", "gts.txt(1234)", "gts.txt(123456)",
                             "gts.txt)74004(", "gts.txt(74004"}) {
        SCOPED_TRACE(file);
        Reset();
        // ENCODE and SOUNDING on the line would change these two values; finding them as set here
        // shows that a refused line applies none of its keywords.
        Sys.DownloadDisplay_s = "kept";
        Sys.DownloadEncodeWMO_TF = 0;
        Batch.SoundingListSaved = -1;
        Start.CommandLine = std::string(file) + ",ENCODE,SOUNDING";
        BossProcessing();
        EXPECT_EQ(Words.MSG, "error");
        // A command-line run is watched by nobody: the box is the quiet reporter's text.
        EXPECT_EQ(Words.StoredError, "Batch command error: Detected problem with a parenthetical WMO number.\r\n\r\n"
                                     "Problem text =  " + std::string(file));
        EXPECT_EQ(Sys.DownloadDisplay_s, "kept");
        EXPECT_EQ(Sys.DownloadEncodeWMO_TF, 0);
        EXPECT_EQ(Modes.TimerActive, 0);
        EXPECT_EQ(Batch.SoundingListSaved, -1);
    }
}

}  // namespace
}  // namespace velt
