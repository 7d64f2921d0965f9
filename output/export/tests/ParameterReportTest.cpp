/*
 * Runs DataLister into a temporary file and compares the bytes it leaves there, to pin down the
 * frame of the report: the rewritten information line, the seven leading spreadsheet columns and
 * the limit of 200 cells in a row. DataLister works from the globals Snd, Dump, DumpList and
 * DumpBlocks, puts its outcome in Words.MSG and asks through the scripted prompts when it stops.
 * DumpList carries the sounding count from call to call, so a test clears it to begin a new
 * report.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/AlertCheck.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "output/export/ClassicReports.h"
#include "output/export/DumpOptions.h"
#include "output/export/ParameterReport.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"

using namespace velt;

namespace {

class ParameterReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Snd.VELTINFO = "KAAA 12Z 15 Jan 2019, test - run";
        Snd.ElevM = 200;
        Snd.LatDM = 48.25;
        Snd.LatHem = "N";
        Snd.LonDM = 16.36;
        Snd.LonHem = "E";
        // The frame alone: every data group off.
        Dump.DumpData2 = Dump.DumpData3 = Dump.DumpData4 = Dump.DumpData5 = 0;
        Dump.DumpData6 = Dump.DumpData7 = Dump.DumpData8 = 0;
        work = dir.file("TempDump");
        // DataLister adds to the end of this file, so it has to start out empty.
        dir.write("TempDump", "");
    }
    void TearDown() override {
        // An answer that was queued but not used fails the test, so a prompt that did not appear
        // is noticed.
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    static void Reset() {
        Snd = {};
        Words = {};
        Dump = {};
        DumpList = {};
        DumpBlocks = {};
        AlertResults = {};
    }
    test::TempDir dir;
    std::string work;
    // Declared before scope, which refers to it: members are destroyed in reverse order, so the
    // prompts outlive their user.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

TEST_F(ParameterReportTest, TheInformationLineIsRewrittenForTheReportOnly) {
    struct Case {
        const char *info, *form, *written;
    } cases[] = {
        {"KAAA 12Z 15 Jan 2019, test - run", "CODED", "KAAA 12Z 15Jan2019 test run"},
        {"KAAA 12Z 15 Jan 2019, test - run", "RAW", "KAAA 12Z 15 Jan 2019 test run"},
        {"72357 OUN at 12Z 22 May 2011", "CODED", "72357 OUN12Z 22May2011"},
        {"72357 OUN at 12Z 22 May 2011", "IGRA", "72357 OUN at 12Z 22 May 2011"},
    };
    // Commas and the lone hyphen are dropped in both forms. CODED also closes up the date, and it
    // removes "at" with its spaces, which turns "OUN at 12Z" into "OUN12Z".
    for (const auto& c : cases) EXPECT_EQ(ReportInfoLine(c.info, c.form), c.written) << c.info << " / " << c.form;
}

TEST_F(ParameterReportTest, TheSpreadsheetRowsCarryTheSevenSoundingColumns) {
    Dump.DumpFormat_s = "Spreadsheet";
    Snd.DataForm_s = "CODED";
    DataLister(work);
    Snd.LatDM = 33.95;
    Snd.LatHem = "S";
    Snd.LonDM = 18.6;
    Snd.LonHem = "W";
    // With signs on, southern latitudes and western longitudes turn negative, and the letters in
    // the N/S and E/W cells stay.
    Dump.DumpSigned = -1;
    Snd.VELTINFO = "say \"hi\"";
    // Appends row 2 without a second header, because DumpList still counts the first sounding.
    // Double quotes inside the text become single ones, so they cannot end the quoted cell.
    DataLister(work);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(vb::ReadFileBytes(work),
              "\"#\",\"Sounding Information\",\"Elev (m)\",\"Lat\",\"N/S\",\"Lon\",\"E/W\"\r\n"
              "1,\"KAAA 12Z 15Jan2019 test run\",200,48.25,\"N\",16.36,\"E\"\r\n"
              "2,\"say 'hi'\",200,-33.95,\"S\",-18.6,\"W\"\r\n");
    // The loaded sounding keeps its own line.
    EXPECT_EQ(Snd.VELTINFO, "say \"hi\"");
}

TEST_F(ParameterReportTest, TheTextFormWithEveryBlockOffWritesNothing) {
    DataLister(work);
    EXPECT_EQ(vb::ReadFileBytes(work), "");
    EXPECT_EQ(Snd.VELTINFO, "KAAA 12Z 15 Jan 2019, test - run");
}

TEST_F(ParameterReportTest, ARowBeyondTwoHundredCellsStopsTheSoundingsReport) {
    Dump.DumpFormat_s = "Spreadsheet";
    Dump.DumpData2 = -1;
    // The sounding columns take 7 cells, so 194 more make 201, one past the limit.
    DumpBlocks.Levels = [] {
        for (int i = 0; i < 194; ++i) StoreCell(1.0, "x");
    };
    for (int16_t batch : {0, -1}) {
        SCOPED_TRACE(batch ? "batch" : "interactive");
        DumpList = {};
        AlertResults.BatchRun = batch;
        Words = {};
        prompts.clear();
        // The interactive stop asks once and needs an answer. The batch pass asks nothing, and an
        // answer queued for it would fail in TearDown.
        if (!batch) prompts.answer(1);
        DataLister(work);
        EXPECT_EQ(Words.MSG, "error");
        EXPECT_EQ(vb::ReadFileBytes(work), "");  // neither the header nor the row
        // The message quotes the rewritten line. DataForm_s is not CODED here, so the date keeps
        // its spaces.
        const std::string text = "Sounding ... KAAA 12Z 15 Jan 2019 test run\rparameter(s) exceed expected program "
                                 "limits.\r\n\r\nTry to view plotted sounding and possibly edit a fix,\ror contact NIV "
                                 "for assistance with this sounding.";
        if (batch) {
            EXPECT_TRUE(prompts.asked().empty());
            EXPECT_EQ(Words.StoredError, text);
        } else {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked().at(0).title, "File creation stopped");
            EXPECT_EQ(prompts.asked().at(0).text, text);
        }
    }
    // Two hundred cells fit.
    DumpBlocks.Levels = [] {
        for (int i = 0; i < 193; ++i) StoreCell(1.0, "x");
    };
    DumpList = {};
    AlertResults.BatchRun = 0;
    DataLister(work);
    // Words still held "error" from the batch pass, so the empty text shows that a successful run
    // clears it.
    EXPECT_EQ(Words.MSG, "");
}

}  // namespace
