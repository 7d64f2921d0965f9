// The three soundings of the real IGRA station file exported as one spreadsheet over all
// soundings, read back with csvkit (the degree sign of the column names is the single Latin-1
// byte).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderFind.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "output/export/ClassicReports.h"
#include "output/export/ClassicRun.h"
#include "output/export/DumpOptions.h"
#include "output/export/ParameterReport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

std::string Command(const std::string& command) {
    std::string out;
    std::FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    return out;
}

class ClassicIgraRun : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallArchiveDecoders();
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";  // the station list: 11035 at 200 m
        Dump = {};
        DumpList = {};
        DumpRun = {};
        DumpLog = {};
    }
    void TearDown() override {
        Dump = {};
        DumpList = {};
        DumpRun = {};
        DumpLog = {};
        AlertResults = {};
        RunOutputs = {};
        DecoderTest::TearDown();
    }
    // Opens the file on its first sounding and exports all of them as a spreadsheet with every
    // data group the options dialog allows for it; returns the export's path.
    std::string ExportAll(const std::string& igra) {
        // A copy in the test's own folder: the run writes its rejected soundings beside the file.
        const std::string copy = dir.file("AUM00011035_first3.txt");
        dir.write("AUM00011035_first3.txt", vb::ReadFileBytes(igra));
        prompts.answerFiles({copy});
        selector.soundings.push_back({1, false});
        Snd = {};
        Index = {};
        VeltLoad();
        VeltCalc(0);
        EXPECT_EQ(Index.NumVelts, 3);
        Dump.DumpFormat_s = "Spreadsheet";
        Dump.DumpData7 = 0;
        Dump.DumpCount = -1;
        DumpRun.First = 1;
        DumpRun.Last = Index.NumVelts;
        DumpLog.Soundings = Index.NumVelts;
        DumpRun.ExportPath = dir.file("AUM00011035_first3_data.csv");
        ClassicRunServices services;
        // The main window's open command, as far as the run needs it.
        services.OpenSounding = [] {
            Words.LoadType_s.clear();
            VeltLoad();
            if (!Paths.DataFileName.empty()) VeltCalc(0);
        };
        ClassicRunSteps steps;
        steps.OpenNext = [services] { OpenNextSounding(services); };
        steps.RejectSounding = [services] { RejectedSounding(services); };
        steps.DataLister = [](const std::string& work) { DataLister(work); };
        WriteDefaultReport(steps);
        return DumpRun.ExportPath;
    }
    // The column names, and the number of values of each row, as csvkit reads the file.
    static std::vector<std::string> Names(const std::string& csv) {
        std::vector<std::string> names;
        for (const std::string& l : SplitLines(Command("csvcut -e latin1 -n '" + csv + "'"))) {
            const std::size_t colon = l.find(": ");
            if (colon != std::string::npos) names.push_back(l.substr(colon + 2));
        }
        return names;
    }
    static std::string RowSizes(const std::string& csv) {
        return Command("csvjson -e latin1 -I --stream '" + csv +
                       "' | python3 -c \"import sys, json; print(' '.join(str(len(json.loads(l))) for l in sys.stdin))\"");
    }
};

TEST_F(ClassicIgraRun, AllThreeSoundingsFillOneRowEachUnderOneHeader) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string csv = ExportAll(igra);
    EXPECT_EQ(DumpRun.Rejected, 0);
    const auto names = Names(csv);
    ASSERT_EQ(names.size(), 126u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 7),
              (std::vector<std::string>{"#", "Sounding Information", "Elev (m)", "Lat", "N/S", "Lon", "E/W"}));
    EXPECT_EQ(RowSizes(csv), "126 126 126\n");
}

TEST_F(ClassicIgraRun, TheHazardColumnsEndBeforeTheTropopause) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    Dump.DumpCAT = Dump.DumpIce = Dump.DumpBolt = -1;
    const std::string csv = ExportAll(igra);
    const auto names = Names(csv);
    ASSERT_EQ(names.size(), 180u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
              (std::vector<std::string>{"BOLT_9500", "Trop (ft)", "Trop (mb)", "Trop (C)"}));
    EXPECT_EQ(RowSizes(csv), "180 180 180\n");
}

TEST_F(ClassicIgraRun, TooManyColumnsStopTheBatchRunBeforeItsHeaderRow) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    Dump.DumpCAT = Dump.DumpIce = Dump.DumpBolt = -1;
    Dump.DumpInterval = 250;  // 234 columns
    AlertResults.BatchRun = -1;
    const std::string csv = ExportAll(igra);
    // The text of the "File creation stopped" box.
    EXPECT_NE(Words.StoredError.find("parameter(s) exceed expected program limits."), std::string::npos)
        << Words.StoredError;
    EXPECT_EQ(DumpRun.Rejected, 1);
    // No report with no sounding in it: no file, and the reason among what the run did not write.
    EXPECT_EQ(csv, "");
    EXPECT_FALSE(vb::FileExists(dir.file("AUM00011035_first3_data.csv")));
    // The sounding left out, then the file.
    ASSERT_EQ(RunOutputs.NotWritten.size(), 2u);
    EXPECT_EQ(RunOutputs.NotWritten[0].rfind("Sounding 1 of AUM00011035_first3.txt was not exported: ", 0), 0u)
        << RunOutputs.NotWritten[0];
    EXPECT_NE(RunOutputs.NotWritten[1].find("no sounding could be listed"), std::string::npos);
    EXPECT_NE(RunOutputs.NotWritten[1].find("exceed expected program limits"), std::string::npos);
    // The rejected soundings stay beside the file opened, not beside the shared sample.
    const std::string shared = igra.substr(0, igra.rfind('/') + 1);
    EXPECT_FALSE(vb::FileExists(shared + "BAD_AUM00011035_first3.txt"));
}

}  // namespace
}  // namespace velt::test
