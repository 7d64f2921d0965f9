/*
 * Runs a real sounding listing through loading, VeltCalc and the default text report, then checks
 * lines of the written file. Export covers that whole path and returns the report as lines; Find
 * then locates a record by how it starts. The stages hand data on through the global program
 * state, so the rows must be loaded before the calculation and the calculation done before the
 * report. TearDown clears that state, which would otherwise carry over into the next test of the
 * process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "analysis/tests/WyomingListing.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "output/export/ClassicReports.h"
#include "output/export/DumpOptions.h"
#include "output/export/ParameterReport.h"
#include "output/export/tests/ReportLines.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {
namespace {

// The Norman sounding of 2011-05-22 12Z (850 mb 22.0/6.0, 700 mb 7.6/-9.4, 500 mb -11.1/-29.1,
// surface 966 mb 22.2/21.0) in the default text report with every data group on.
class ClassicRealFile : public ::testing::Test {
protected:
    void TearDown() override {
        Snd = {};
        Analysis = {};
        Dump = {};
        DumpList = {};
        DumpRun = {};
        Words = {};
    }
    // The options and the run state are reset before the report, so the temperature unit is the
    // one option set here. The rows are already in the global sounding by then; only the name and
    // information line are added by hand.
    std::vector<std::string> Export(const std::string& path, const char* temp) {
        LoadListingRows(ReadListing(path));
        Snd.VELTNAME = "OUN_2011052212.txt";
        Snd.VELTINFO = "72357 OUN Norman 2011-05-22 12Z";
        VeltCalc(0);
        EXPECT_NE(Words.MSG, "QC-ERROR");
        Paths.DriveUser = dir.path() + "/";
        Dump = {};
        Dump.DumpTemp_s = temp;
        DumpRun = {};
        DumpList = {};
        DumpRun.ExportPath = dir.file("OUN_2011052212_data.txt");
        ClassicRunSteps steps;
        steps.DataLister = [](const std::string& work) { DataLister(work); };
        WriteDefaultReport(steps);
        return SplitLines(vb::ReadFileBytes(DumpRun.ExportPath));
    }
    // Matches at the start of a line only, since rfind with position 0 tries no other place.
    // Without a match it records a failure and returns -1, so check the result before indexing
    // with it.
    static long Find(const std::vector<std::string>& lines, const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return static_cast<long>(i);
        ADD_FAILURE() << "no line " << start;
        return -1;
    }
    TempDir dir;
};

TEST_F(ClassicRealFile, TheNormanReportHoldsTheIndicesOfItsMandatoryLevels) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    const auto lines = Export(path, "C");
    ASSERT_FALSE(lines.empty());
    // The indices follow from the levels: TT = 22.0 + 6.0 + 2 x 11.1 = 50.2, VT = 22.0 + 11.1 =
    // 33.1, CT = 6.0 + 11.1 = 17.1, KI = 33.1 + 6.0 - (7.6 + 9.4) = 22.1. The degree sign is a
    // string piece of its own because C is a hex digit and would be read into the escape.
    for (const char* line : {"\"Surface Dewpoint Temperature = \",21,\"\xb0" "C\"",
                             "\"850 Dewpoint Temperature = \",6,\"\xb0" "C\"", "\"Total Totals (TT) = \",50.2",
                             "\"Vertical Totals (VT) = \",33.1", "\"Cross Totals (CT) = \",17.1",
                             "\"K-Index (KI) = \",22.1"})
        EXPECT_GE(Find(lines, line), 0);
    // The blocks in the report's order.
    long last = Find(lines, "\"*** Significant Data ***\"");
    for (const char* first : {"\"FRZG Lvl = \"", "\"Surface Dewpoint Temperature = \"", "\"Boyden = \"",
                              "\"Lifted Index (LI) = \"", "\"Fog FSI = \"", "\"Thickness 1000-500 mb = \"",
                              "\"Inversion layers follow . . .\"", "\"Tropopause levels follow . . .\""}) {
        // A text found nowhere leaves this at -1, which cannot exceed last, so a missing block
        // fails the same check as a misplaced one.
        long at = -1;
        for (std::size_t i = 0; i < lines.size() && at < 0; ++i)
            if (lines[i].find(first) != std::string::npos) at = static_cast<long>(i);
        EXPECT_GT(at, last) << first;
        last = at;
    }
    const auto tropopause = Find(lines, "\"Tropopause #1 = \"");
    ASSERT_GE(tropopause, 0);
    EXPECT_EQ(Fields(lines[static_cast<std::size_t>(tropopause)]).size(), 9u) << lines[tropopause];
}

TEST_F(ClassicRealFile, TheDewPointsInFahrenheit) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    const auto lines = Export(path, "F");
    // 21.0 C x 1.8 + 32 = 69.8 F, and 6.0 C x 1.8 + 32 = 42.8 F.
    EXPECT_GE(Find(lines, "\"Surface Dewpoint Temperature = \",69.8,\"\xb0" "F\""), 0);
    EXPECT_GE(Find(lines, "\"850 Dewpoint Temperature = \",42.8,\"\xb0" "F\""), 0);
}

}  // namespace
}  // namespace velt::test
