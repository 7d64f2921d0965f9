/*
 * Runs the default report with the real steps for opening and rejecting soundings, and checks what
 * a run over a file of several soundings leaves behind: counts, reject log, copies of bad
 * soundings and closing text. FileOf supplies a pretend open command whose outcome each test
 * chooses by sounding number, and Run ties it to OpenNextSounding and RejectedSounding. Results
 * come back through the globals DumpRun and DumpLog and through files in a temporary folder. The
 * last two tests need no run: they check the range entry and the name of the batch file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/EncodeCommands.h"
#include "output/export/ClassicReports.h"
#include "output/export/ClassicRun.h"
#include "output/export/DumpOptions.h"
#include "output/tests/ModelSoundingSupport.h"
#include "platform/Prompts.h"
#include "sounding/SoundingIndex.h"

using namespace velt;

namespace {

class ClassicRunTest : public ::testing::Test {
protected:
    // The drive paths all point to the same temporary folder, so every output of a run can be read
    // back through Text.
    void SetUp() override {
        Reset();
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveD = dir.path() + "/";
        Paths.DriveDump = dir.path() + "/";
        DumpRun.ExportPath = dir.file("out.txt");
    }
    void TearDown() override {
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    static void Reset() {
        Snd = {};
        Analysis = {};
        Words = {};
        Paths = {};
        Modes = {};
        Index = {};
        Dump = {};
        DumpRun = {};
        DumpLog = {};
        EncoderOpen = {};
        Sys = {};
    }
    // An open command over a file of `count` soundings: sounding n gets the information line
    // "S<n>" and its raw text in retrieve.dat, unless `outcome` leaves a word for it.
    ClassicRunServices FileOf(long count, std::function<std::string(long)> outcome) {
        DumpLog.Soundings = count;
        Index.NumVelts = count;
        Snd.VELTNAME = "FIVE.TXT";
        ClassicRunServices s;
        // The outcome is captured by value, because the returned services are used after FileOf
        // has ended. The number is read from Index at each call, so the code under test has to set
        // it before it opens a sounding.
        s.OpenSounding = [this, outcome] {
            const long n = Index.SoundingNum;
            Words.MSG = outcome(n);
            if (!Words.MSG.empty()) {
                // A bad sounding was found and read, so it leaves its information line and raw
                // text. Any other word leaves both as they were, and the globals still describe
                // the sounding before it.
                if (Words.MSG == "BadSounding") {
                    Snd.VELTINFO = "S" + std::to_string(n);
                    dir.write("retrieve.dat", "raw of " + std::to_string(n));
                }
                Words.StoredError = "no levels";
                return;
            }
            Snd.VELTINFO = "S" + std::to_string(n);
            dir.write("retrieve.dat", "raw of " + std::to_string(n));
            test::SetAnalysedSounding({{1000, 20, 10, 1000, 180, 10}, {900, 12, 8, 4000, 200, 20}});
        };
        return s;
    }
    void Run(const ClassicRunServices& s) {
        ClassicRunSteps steps;
        // Both steps hold their own copy of the services, so they do not depend on the caller's
        // object.
        steps.OpenNext = [s] { OpenNextSounding(s); };
        steps.RejectSounding = [s] { RejectedSounding(s); };
        // Turns off the legend and level records, which these tests do not look at.
        Dump.DumpData1 = 0;
        WriteDefaultReport(steps);
    }
    std::string Text(const std::string& name) const { return vb::ReadFileBytes(dir.file(name)); }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

TEST_F(ClassicRunTest, AFailureOfTheFilesLastSoundingIsCountedLoggedAndCopied) {
    Dump.DumpCount = 5;
    DumpRun.First = 1;
    DumpRun.Last = 5;
    // The last sounding is the edge case: no further opening follows it in which its failure could
    // still be handled.
    Run(FileOf(5, [](long n) { return n == 5 ? "BadSounding" : ""; }));
    EXPECT_EQ(DumpRun.Rejected, 1);
    EXPECT_EQ(DumpLog.RejectLog, "\r\n S5    Error = no levels");
    EXPECT_EQ(Text("RejectFile"), "\r\n S5    Error = no levels");
    // The copy is the raw text with a line end added, which keeps several bad soundings apart in
    // one file.
    EXPECT_EQ(Text("BAD_FIVE.TXT"), "raw of 5\r\n");
    // Five soundings less one rejected; the report's own count must agree.
    EXPECT_NE(ClosingText().find(" 4 soundings processed."), std::string::npos);
    EXPECT_NE(Text("out.txt").find("\"NUMBER OF SOUNDINGS LISTED = \",4"), std::string::npos);
}

TEST_F(ClassicRunTest, ASoundingThatWasNotFoundIsRejectedUnderItsNumber) {
    Dump.DumpCount = 3;
    DumpRun.First = 1;
    DumpRun.Last = 3;
    Run(FileOf(3, [](long n) { return n == 2 ? "NoSounding" : ""; }));
    const std::string report = Text("out.txt");
    EXPECT_NE(report.find("\"SOUNDING = \",\"S1\""), std::string::npos);
    EXPECT_NE(report.find("\"SOUNDING = \",\"S3\""), std::string::npos);
    // Sounding 1's block is not written a second time in the place of sounding 2.
    EXPECT_EQ(report.find("\"SOUNDING = \",\"S1\""), report.rfind("\"SOUNDING = \",\"S1\""));
    EXPECT_NE(report.find("\"NUMBER OF SOUNDINGS LISTED = \",2"), std::string::npos);
    // The log names the sounding by number because none was read; the information line in memory
    // is still S1.
    EXPECT_EQ(DumpLog.RejectLog, "\r\n Sounding 2    Error = no levels");
    // No raw text belongs to sounding 2, and copying retrieve.dat would have saved sounding 1 as
    // bad.
    EXPECT_FALSE(vb::FileExists(dir.file("BAD_FIVE.TXT")));
    EXPECT_EQ(Modes.MultiFileRun, 0);
    EXPECT_EQ(Modes.TimerMode, 0);
}

TEST_F(ClassicRunTest, BadSoundingsCollectInTheBadFileOfTheRun) {
    // The first bad sounding of a run replaces this older file, and later ones of the same run are
    // appended.
    dir.write("BAD_FIVE.TXT", "from an earlier run\r\n");
    Dump.DumpCount = 4;
    DumpRun.Last = 4;
    Run(FileOf(4, [](long n) { return n == 1 || n == 3 ? "BadSounding" : ""; }));
    EXPECT_EQ(Text("BAD_FIVE.TXT"), "raw of 1\r\nraw of 3\r\n");
    EXPECT_EQ(ClosingText(), "File " + DumpRun.ExportPath +
                                 " has been created with 2 soundings processed.\r\n\r\nNote: 2 soundings were not "
                                 "processed, which will be displayed next.");
}

TEST_F(ClassicRunTest, TheRangeMustLieInsideTheFile) {
    // The file has 4 soundings. Leading blanks are accepted, and fractions round with halves going
    // to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Refused are a reversed range, a
    // start below 1, an end above 4, and text that is empty or not a number.
    struct Case {
        const char *from, *to;
        bool valid;
        long first, last;
    } cases[] = {{"1", " 3", true, 1, 3}, {"2.5", "3.5", true, 2, 4}, {"3", "2", false, 0, 0},
                 {"0", "2", false, 0, 0}, {"1", "5", false, 0, 0},   {"x", "2", false, 0, 0},
                 {"1", "", false, 0, 0}};
    for (const auto& c : cases) {
        long first = 0, last = 0;
        EXPECT_EQ(RangeValid(c.from, c.to, 4, first, last), c.valid) << c.from << ".." << c.to;
        // The numbers are compared for valid ranges only; for a refused range nothing is required
        // of them.
        if (c.valid) {
            EXPECT_EQ(std::make_pair(first, last), std::make_pair(c.first, c.last));
        }
    }
}

TEST_F(ClassicRunTest, TheBatchFileIsNamedAfterTheSoundingFile) {
    Snd.VELTNAME = "AUM00011035_first3.txt";
    dir.write("AUM00011035_first3_data0001.txt", "");
    dir.write("AUM00011035_first3_data0002.txt", "");
    // Files 0001 and 0002 exist, so the next number is 0003. In the mode below the name carries no
    // number and stays the same from run to run.
    Sys.DownloadDumpFileMode_s = "increment";
    EXPECT_EQ(ClassicBatchPath(), dir.file("AUM00011035_first3_data0003.txt"));
    Sys.DownloadDumpFileMode_s = "same";
    EXPECT_EQ(ClassicBatchPath(), dir.file("AUM00011035_first3_data.txt"));
    Dump.DumpFormat_s = "Spreadsheet";
    // Without a dot there is no extension to cut off, so the whole name is kept. The spreadsheet
    // format changes the ending to csv.
    Snd.VELTNAME = "NODOT";
    EXPECT_EQ(ClassicBatchPath(), dir.file("NODOT_data.csv"));
}

}  // namespace
