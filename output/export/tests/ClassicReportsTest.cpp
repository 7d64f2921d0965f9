/*
 * Checks the default text report and the old DOS report on a small made-up sounding, from the
 * values of one level up to the bytes of the finished file. Sounding fills the global state that
 * the report functions read, and a test then changes options in Dump and run counters in DumpRun
 * before it calls them. The steps handed to a report stand in for opening the next sounding,
 * listing its parameters and rejecting it; they answer through Words.MSG and the DumpRun counters.
 * Since all of this is global, the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/EncodeCommands.h"
#include "output/export/ClassicLevels.h"
#include "output/export/ClassicReports.h"
#include "output/export/DumpOptions.h"
#include "output/tests/ModelSoundingSupport.h"
#include "platform/Prompts.h"

using namespace velt;
using test::MergedLevel;

namespace {

// Gives each test a temporary folder for its output and scripted answers in place of real message
// boxes.
class ClassicReportsTest : public ::testing::Test {
protected:
    // Reset comes first because it also clears Paths and DumpRun, which are filled right after it.
    void SetUp() override {
        Reset();
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveDump = dir.path() + "/";
        DumpRun.ExportPath = dir.file("out.txt");
    }
    void TearDown() override {
        // An answer that was queued but never asked for fails the test, so a prompt that no longer
        // appears is noticed.
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    // State that a new test changes must be added here, or it leaks into the tests that follow.
    static void Reset() {
        Snd = {};
        Analysis = {};
        Words = {};
        Paths = {};
        Dump = {};
        DumpRun = {};
        EncoderOpen = {};
        AlertResults = {};
        RunOutputs = {};
    }
    // Levels from the surface at 1000 ft: 1000 mb, 900 mb, a wind-only level, 800 mb, and the
    // derived columns the reports write.
    static void Sounding() {
        // Each row is pressure, temperature, dew point, height in feet, wind direction and wind
        // speed in knots. The third row has pressure 0, which marks it as wind only.
        test::SetAnalysedSounding({{1000, 20, 10, 1000, 180, 10},
                                   {900, 12, 8, 4000, 200, 20},
                                   {0, 0, 0, 5500, 220, 30},
                                   {800, 4, -6, 7000, 0, 0},
                                   {700, -4, -14, 10000, 260, 50}});
        auto& a = Analysis;
        // The arrays count from 1 and must be sized before they are filled. These hold pressure
        // levels only, while the All arrays below also have a place for the wind-only level.
        for (auto* c : {&a.Theta, &a.RHpct, &a.MixRatio, &a.VirtTemp}) c->redim(Snd.PresLvl);
        for (long k = 1; k <= Snd.PresLvl; ++k) {
            a.Theta(k) = 290 + k;
            a.RHpct(k) = 0.5f;
            a.MixRatio(k) = 0.006f;
            // Kelvin, one degree warmer than the air, so that a column which took the plain
            // temperature instead would show.
            a.VirtTemp(k) = 273.15f + Snd.TMP(k) + 1;
        }
        for (auto* c : {&a.AllTheta, &a.AllRH, &a.AllMixRatio, &a.AllDensity, &a.AllVirtTemp, &a.AllRefracN})
            c->redim(a.AllLvl);
        a.AllRefracK.redim(a.AllLvl);
        for (long i = 1; i <= a.AllLvl; ++i) {
            // The wind-only level gets no thermodynamic values, so the reports have to find out
            // for themselves that it has none.
            if (a.AllPRS(i) <= 0) continue;
            a.AllTheta(i) = 290 + i;
            // These values carry more digits than the reports print, so rounding can be checked:
            // 0.505 becomes 50 %, 0.00612 becomes 6.12 g/kg and 1.1234 becomes 1.123.
            a.AllRH(i) = 0.505f;
            a.AllMixRatio(i) = 0.00612f;
            a.AllDensity(i) = 1.1234f;
            a.AllVirtTemp(i) = 273.15f + a.AllTMP(i) + 1;
            a.AllRefracN(i) = 320.5f;
            a.AllRefracK(i) = 330;
        }
        a.Water.redim(a.AllLvl);
        // The merged level at 900 mb lacks the dew point that its pressure level holds, so that
        // a fill from the profile shows.
        a.AllDPT(2) = 999.9f;
        Snd.VELTINFO = "KAAA 12Z 15 Jan 2019";
        Snd.VELTNAME = "KAAA.TXT";
        Snd.DataForm_s = "RAW";
    }
    std::vector<std::string> Lines(const std::string& path) const { return test::TextLines(vb::ReadFileBytes(path)); }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    // Must be declared after prompts: members are built in order and destroyed in reverse, so the
    // scope never outlives the object it refers to.
    platform::ScopedPrompts scope{prompts};
};

std::vector<double> Values(const auto& a) { return {a.begin(), a.end()}; }

TEST_F(ClassicReportsTest, AWindOnlyLevelOfTheOldDosReportGetsALogPressureAndNoThermodynamics) {
    Sounding();
    // ln-p between 900 mb at 4000 ft and 800 mb at 7000 ft, half way: sqrt(900 x 800) = 848.5
    const auto mid = DosLevelValues(3, Dump);
    // The columns are in the order of the report's DATA legend, counted from 0: pressure, height,
    // T, Td, direction, speed, PT, ePT, RH, mixing ratio, water, density, virtual temperature, wet
    // bulb, shear, Ri.
    EXPECT_EQ(mid[0], 848.5);
    EXPECT_EQ(mid[1], 5500);
    for (int c : {2, 3, 6, 7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(mid[c], kReportMissing) << "column " << c;
    EXPECT_EQ(mid[4], 220);
    EXPECT_EQ(mid[5], 30);
    EXPECT_EQ(mid[14], kReportMissing);  // no shear computed
    EXPECT_EQ(mid[15], 0);

    // A missing dew point: no Td, no theta-e, no humidity; the density of the dry air at its
    // virtual temperature.
    const auto dry = DosLevelValues(2, Dump);
    EXPECT_EQ(dry[3], kReportMissing);
    EXPECT_EQ(dry[7], kReportMissing);
    EXPECT_EQ(dry[2], 12);
    EXPECT_EQ(dry[8], kReportMissing);
    EXPECT_EQ(dry[9], kReportMissing);
    // 900 / 286.15 x 0.348371 = 1.0957. The tolerance of 0.0005 leaves room for a result rounded
    // to three decimals, 1.096.
    EXPECT_NEAR(dry[11], 900 / (273.15 + 12 + 1) * 0.348371, 0.0005);
    const auto moist = DosLevelValues(1, Dump);
    EXPECT_EQ(moist[8], 50);  // 50.5 % to the even neighbour
    EXPECT_EQ(moist[9], 6.12);
    EXPECT_EQ(moist[11], 1.123);

    // Below the lowest pressure level there is nothing to interpolate from.
    Snd.HT(3) = 500;
    EXPECT_EQ(DosLevelValues(3, Dump)[0], 0);
}

TEST_F(ClassicReportsTest, TheDefaultLevelRecordFillsFromTheProfileAndWritesSpeedsInTheLegendsUnit) {
    Sounding();
    // Same level as the dry one of the DOS test, with another outcome: this record takes the dew
    // point from the pressure level, where DosLevelValues reports it as missing.
    const auto dry = DefaultLevelValues(2, Dump);
    EXPECT_EQ(dry[3], 8);  // dew point from the profile at 900 mb
    // Columns 11 and 12 are RefrN and RefrK in this report's legend. They stay missing although
    // the dew point was filled in.
    EXPECT_EQ(dry[11], kReportMissing);
    EXPECT_EQ(dry[12], kReportMissing);

    // Level 4 has no wind of its own: the profile's wind at 800 mb, in m/s like every other.
    const auto knots = DefaultLevelValues(4, Dump);
    // Without a wind here the comparison below would be made with the missing value instead of a
    // speed.
    ASSERT_NE(knots[5], kReportMissing);
    Dump.DumpWind_s = "M/S";
    const auto ms = DefaultLevelValues(4, Dump);
    EXPECT_NEAR(ms[5], knots[5] * 0.514444, 1e-4);
    // Level 1 has its own wind of 10 knots, so this covers the other source of the speed: 10 x
    // 0.514444 = 5.14 m/s.
    EXPECT_NEAR(DefaultLevelValues(1, Dump)[5], 10 * 0.514444, 1e-4);
}

TEST_F(ClassicReportsTest, TheDefaultReportsCoordinatesFollowTheSignOption) {
    // Packed 33.54 means 33 degrees 54 minutes, and 54 / 60 = 0.9 gives 33.9; likewise 151.12
    // gives 151.2. With sign -1 a south latitude or west longitude turns negative, while north and
    // east stay positive. The hemisphere letter is written either way.
    struct Case {
        double latitude, longitude;  // packed degrees and minutes
        const char *latHem, *lonHem;
        int16_t sign;
        const char* record;
    } cases[] = {
        {33.54, 151.12, "S", "E", -1, "\"LAT/LONG = \",-33.9,\"S\",151.2,\"E\""},
        {33.54, 151.12, "S", "E", 0, "\"LAT/LONG = \",33.9,\"S\",151.2,\"E\""},
        {40, 105, "N", "W", -1, "\"LAT/LONG = \",40,\"N\",-105,\"W\""},
        {0, 0, "", "", 0, "\"LAT/LONG = \",-999,\"?\",-999,\"?\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // The sounding and its position are set anew for each case, because building the block can
        // itself change the hemisphere in Snd.
        Sounding();
        // The position in its packed form only: the report reads it from there.
        Snd.LatDM = Snd.LonDM = 0;
        Snd.Latitude = c.latitude;
        Snd.Longitude = c.longitude;
        Snd.LatHem = c.latHem;
        Snd.LonHem = c.lonHem;
        Dump.DumpSigned = c.sign;
        const auto lines = test::TextLines(DefaultReportBlock());
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[3], c.record);
    }
    // The last case had empty hemispheres, and the report stored its question mark back into the
    // global sounding.
    EXPECT_EQ(Snd.LatHem, "?");
}

TEST_F(ClassicReportsTest, TheDefaultTextReportListsTheSoundingsOfTheRunLessTheRejected) {
    Sounding();
    Dump.DumpCount = 3;
    DumpRun.First = 1;
    DumpRun.Last = 3;
    std::vector<std::string> listed;
    ClassicRunSteps steps;
    // Plays the part of the open command: the second sounding comes back as bad and is counted as
    // rejected here. Its information line is set all the same, so a block for S2 would be
    // recognised in the output.
    steps.OpenNext = [&] {
        ++DumpRun.Counter;
        Words.MSG = DumpRun.Counter == 2 ? "BadSounding" : "";
        if (DumpRun.Counter == 2) ++DumpRun.Rejected;
        Snd.VELTINFO = "S" + std::to_string(DumpRun.Counter);
    };
    steps.DataLister = [&](const std::string& work) { listed.push_back(Snd.VELTINFO + " " + work); };
    WriteDefaultReport(steps);
    const auto lines = Lines(DumpRun.ExportPath);
    ASSERT_GE(lines.size(), 10u);
    // Only the start of the title line is compared; what follows the version is left open.
    EXPECT_EQ(lines[0].substr(0, 11), "\"VELT 6.9  ");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 9),
              (std::vector<std::string>{
                  "\"\"", "\"Data Format Information/Header ...\"",
                  "\"NOTE:  No data is represented by the -999 value.\"",
                  "\"DATA:  PR(mb),HT(ft,MSL),T(C),Td(C),DD(deg),FF(kts),PT(K),ePT(K),VT(K),vPT(K),RH(%),RefrN,RefrK\"",
                  "\"\"", "\"FILENAME = KAAA.TXT\"", "\"DATA TYPE = RAW Format\"",
                  "\"NUMBER OF SOUNDINGS LISTED = \",2"}));
    const std::string text = vb::ReadFileBytes(DumpRun.ExportPath);
    EXPECT_NE(text.find("\"SOUNDING = \",\"S1\""), std::string::npos);
    EXPECT_EQ(text.find("\"SOUNDING = \",\"S2\""), std::string::npos);
    // The surface height of 1000 ft is written in metres: 1000 x 0.3048 = 304.8.
    EXPECT_NE(text.find("\"SOUNDING = \",\"S3\"\r\n\"ELEVATION (M) = \",304.8"), std::string::npos);
    EXPECT_NE(text.find("\"DATA LEVELS = \",5\r\n1000,1000,20,10,180,10,"), std::string::npos);
    // The marker has 26 characters with its quotes, and CR LF makes 28. Nothing follows it because
    // this DataLister writes nothing.
    EXPECT_EQ(text.substr(text.size() - 28), "\"*** Significant Data ***\"\r\n");
    // The lister is called once per accepted sounding, with the path of the working file and while
    // that sounding is still the current one. The working file is gone when the report returns.
    EXPECT_EQ(listed, (std::vector<std::string>{"S1 " + dir.file("TempDump"), "S3 " + dir.file("TempDump")}));
    EXPECT_FALSE(vb::FileExists(dir.file("TempDump")));

    // Without data group 1: no legend and no level records; the marker line stays.
    Dump.DumpData1 = 0;
    // The first run left this at 1, which would carry into the second run's count.
    DumpRun.Rejected = 0;
    WriteDefaultReport(steps);
    const std::string bare = vb::ReadFileBytes(DumpRun.ExportPath);
    EXPECT_EQ(bare.find("DATA:  PR(mb)"), std::string::npos);
    EXPECT_EQ(bare.find("DATA LEVELS"), std::string::npos);
    EXPECT_NE(bare.find("\"*** Significant Data ***\""), std::string::npos);
}

TEST_F(ClassicReportsTest, TheSpreadsheetHoldsOnlyWhatTheParameterReportWrites) {
    Sounding();
    Dump.DumpFormat_s = "Spreadsheet";
    ClassicRunSteps steps;
    steps.DataLister = [](const std::string& work) {
        // Opened for appending, since the lister adds to a working file that belongs to the
        // report. Binary mode keeps the CR LF as written.
        std::FILE* f = std::fopen(work.c_str(), "ab");
        std::fputs("\"#\",\"Sounding Information\"\r\n1,\"KAAA\"\r\n", f);
        std::fclose(f);
    };
    WriteDefaultReport(steps);
    // The whole file is compared, so a title, legend or marker line from the text format would
    // fail here.
    EXPECT_EQ(vb::ReadFileBytes(DumpRun.ExportPath), "\"#\",\"Sounding Information\"\r\n1,\"KAAA\"\r\n");
}

TEST_F(ClassicReportsTest, AFailingParameterReportEndsTheRunAfterThatSounding) {
    Sounding();
    Dump.DumpCount = 5;
    DumpRun.Last = 5;
    int rejected = 0;
    ClassicRunSteps steps;
    steps.OpenNext = [] {
        ++DumpRun.Counter;
        // Cleared at each opening, so that the error set by the lister at the third sounding is
        // the first failure the run meets.
        Words.MSG.clear();
    };
    steps.DataLister = [](const std::string&) {
        if (DumpRun.Counter == 3) Words.MSG = "error";
    };
    // The report calls this step when the lister fails, and the step does the counting. In the
    // test above it was the opening that failed, and OpenNext counted.
    steps.RejectSounding = [&] {
        ++rejected;
        ++DumpRun.Rejected;
    };
    WriteDefaultReport(steps);
    // The end of the run is pulled back from 5 to the failing sounding 3. Soundings 1 and 2 were
    // listed, hence the count of 2 below.
    EXPECT_EQ(DumpRun.Last, 3);
    EXPECT_EQ(rejected, 1);
    EXPECT_EQ(Words.MSG, "BadSounding");
    EXPECT_NE(vb::ReadFileBytes(DumpRun.ExportPath).find("\"NUMBER OF SOUNDINGS LISTED = \",2\r\n"),
              std::string::npos);
}

TEST_F(ClassicReportsTest, AnExportPathThatCannotBeWrittenStopsTheRunWithItsWarning) {
    for (int16_t batch : {0, -1}) {
        for (bool dos : {false, true}) {
            SCOPED_TRACE(std::string(dos ? "old DOS" : "default") + (batch ? " batch" : ""));
            Sounding();
            Paths.DriveUser = dir.path() + "/";
            DumpRun = {};
            DumpRun.ExportPath = dir.path() + "/missing/out.txt";
            EncoderOpen.StopLoop = 0;
            AlertResults.BatchRun = batch;
            Words.StoredError.clear();
            // Makes asked() and messages() cover this pass alone.
            prompts.clear();
            // Queued only where a prompt is expected: a batch run must not ask, and an answer left
            // over would fail TearDown.
            if (!batch) prompts.answer(1);
            dos ? WriteDosReport({}) : WriteDefaultReport({});
            // The stop flag was 0 before the call; both reports raise it, whether or not a prompt
            // was shown.
            EXPECT_EQ(EncoderOpen.StopLoop, -1);
            EXPECT_FALSE(vb::FileExists(dir.file("TempDump")));
            const std::string text = "VELT is not able to create an export working file in this path...\r\n\r\n" +
                                     DumpRun.ExportPath +
                                     "\r\n\r\nThis path/folder no longer exists, or you or VELT do not have "
                                     "sufficient administrative authority to create files at this location.";
            // The same text goes to StoredError in a batch run and to a message box otherwise.
            if (batch) {
                EXPECT_TRUE(prompts.asked().empty());
                EXPECT_EQ(Words.StoredError, text);
            } else {
                ASSERT_EQ(prompts.asked().size(), 1u);
                EXPECT_EQ(prompts.messages(), (std::vector<std::string>{text}));
            }
        }
    }
}

// A run whose every sounding was refused lists none: interactively the report says so in its
// count; a run nobody watches writes no file, leaves an older one of that name alone, names no
// path as written and says why among what it did not write.
TEST_F(ClassicReportsTest, ARunThatListsNoSoundingWritesNoReportWhenNobodyWatches) {
    for (int16_t batch : {0, -1}) {
        for (bool dos : {false, true}) {
            SCOPED_TRACE(std::string(dos ? "old DOS" : "default") + (batch ? " batch" : ""));
            Sounding();
            RunOutputs = {};
            DumpRun = {};
            DumpRun.ExportPath = dir.file("out.txt");
            // With a file already in place, a batch run that overwrites or deletes it can be told
            // from one that leaves it alone.
            vb::WriteFileAtomic(DumpRun.ExportPath, "an earlier export\r\n");
            Dump.DumpCount = -1;
            AlertResults.BatchRun = batch;
            ClassicRunSteps steps;
            steps.OpenNext = [] {
                ++DumpRun.Counter;
                Words.MSG = "BadSounding";
                // This reason comes back in the brackets of the NotWritten entry below, so it must
                // be set on rejection.
                Words.StoredError = "Sounding must have at least 1 data level.";
                ++DumpRun.Rejected;
            };
            dos ? WriteDosReport(steps) : WriteDefaultReport(steps);
            EXPECT_FALSE(vb::FileExists(dir.file("TempDump")));
            if (batch) {
                EXPECT_EQ(vb::ReadFileBytes(dir.file("out.txt")), "an earlier export\r\n");
                EXPECT_EQ(DumpRun.ExportPath, "");
                EXPECT_EQ(RunOutputs.NotWritten,
                          std::vector<std::string>{"No data export of KAAA.TXT: no sounding could be listed "
                                                   "(Sounding must have at least 1 data level.)"});
            } else {
                // The interactive run does replace the earlier export, with a report that counts 0
                // soundings.
                EXPECT_NE(vb::ReadFileBytes(DumpRun.ExportPath).find("\"NUMBER OF SOUNDINGS LISTED = \",0\r\n"),
                          std::string::npos);
                EXPECT_TRUE(RunOutputs.NotWritten.empty());
            }
        }
    }
}

TEST_F(ClassicReportsTest, TheOldDosReportHasItsHeadBlocksAndAClosingEmptyLine) {
    Sounding();
    // Both options differ from what the other tests use, and the legend must name the units that
    // the records are written in: HT(m,MSL), T(F), VirT(F).
    Dump.DumpTemp_s = "F";
    Dump.DumpHeight_s = "M";
    WriteDosReport({});
    const std::string text = vb::ReadFileBytes(DumpRun.ExportPath);
    const auto lines = test::TextLines(text);
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 12),
              (std::vector<std::string>{"\"\"", "\"Data Format Information/Header ...\"",
                                        "\"NOTE 1:  All data levels have PR(pressure) and HT(height) values.\"",
                                        "\"NOTE 2:  No data is represented by the -999 value.\"",
                                        "\"DATA:  PR(mb), HT(m,MSL), T(F), Td(F), DD(deg), FF(kts), PT(K), ePT(K),\"",
                                        "\"       RH(%), MixR(g/Kg), Water(cm), Den(Kg/m3), VirT(F), WetBulb(F),\"",
                                        "\"       Shr/kFT(kts/1000ft), Ri\"", "\"\"", "\"FILENAME = KAAA.TXT\"",
                                        "\"DATA TYPE = RAW\"", "\"NUMBER OF SOUNDINGS LISTED = \",1"}));
    EXPECT_EQ(lines[16], "\"DATA LEVELS = \",5");
    // 1000 ft is 305 m; 20 C is 68 F; 10 C 50 F; mixing ratio 6.12 g/kg; density to 3 decimals.
    EXPECT_EQ(lines[17].substr(0, 43), "1000,305,68,50,180,10,291,301,50,6.12,0,1.1");
    // The first CR LF ends the last record and the second is the empty line.
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

}  // namespace
