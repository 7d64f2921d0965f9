#include <gtest/gtest.h>

#include <string>

#include "analysis/VeltCalc.h"
#include "analysis/tests/WyomingListing.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "output/export/ClassicReports.h"
#include "output/export/DumpOptions.h"
#include "output/export/ParameterReport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DataDump.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

float PressureLevelT(float p, bool dew) {
    for (long k = 1; k <= Snd.PresLvl; ++k)
        if (Snd.PRS(k) == p) return dew ? Snd.DPT(k) : Snd.TMP(k);
    ADD_FAILURE() << "no level at " << p;
    return 0;
}

// The Norman sounding of 2011-05-22 12Z written as the default text report in metres above
// sea level, then read again by the data-dump reader.
TEST(ClassicRealFile, TheNormanSoundingReadsBackFromItsTextReport) {
    VELT_REQUIRE_SAMPLE(path, "wyoming/OUN_2011052212.txt");
    TempDir dir;
    LoadListingRows(ReadListing(path));
    Snd.VELTNAME = "OUN_2011052212.txt";
    Snd.VELTINFO = "72357 OUN Norman 2011-05-22 12Z";
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    Paths.DriveUser = dir.path() + "/";
    Dump = {};
    Dump.DumpHeight_s = "M";
    DumpRun = {};
    DumpRun.ExportPath = dir.file("OUN_2011052212_data.txt");
    ClassicRunSteps steps;
    steps.DataLister = [](const std::string& work) { DataLister(work); };
    WriteDefaultReport(steps);
    const std::string text = vb::ReadFileBytes(DumpRun.ExportPath);
    const auto lines = TextLines(text);
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[2], "\"Data Format Information/Header ...\"");
    EXPECT_EQ(lines[4],
              "\"DATA:  PR(mb),HT(m,MSL),T(C),Td(C),DD(deg),FF(kts),PT(K),ePT(K),VT(K),vPT(K),RH(%),RefrN,RefrK\"");
    EXPECT_EQ(lines[11], "\"ELEVATION (M) = \",345");
    EXPECT_EQ(lines[12], "\"LAT/LONG = \",-999,\"?\",-999,\"?\"");

    Snd = {};
    Index = {};
    Paths.DriveFileName = DumpRun.ExportPath;
    LoadDUMP();
    ASSERT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Snd.PresLvl, 70);
    struct Level {
        float p, t, td;
    } levels[] = {{966, 22.2f, 21.0f}, {850, 22.0f, 6.0f}, {700, 7.6f, -9.4f}, {500, -11.1f, -29.1f}, {100, -64.3f, -74.3f}};
    for (const auto& l : levels) {
        EXPECT_FLOAT_EQ(PressureLevelT(l.p, false), l.t) << l.p;
        EXPECT_FLOAT_EQ(PressureLevelT(l.p, true), l.td) << l.p;
    }
}

}  // namespace
}  // namespace velt::test
