/*
 * Writes small one-sounding reports in every mix of height, temperature and wind units and loads
 * them back, so that the legends and the data-dump reader are held to the same wording. Report
 * takes its legend from the export code and its data from Block, and LoadDUMP fills the globals
 * Snd and Index that the checks read. A second test pins the exact legend texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "output/export/ReportLegends.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DataDump.h"
#include "sounding/SoundingIndex.h"

using namespace velt;

namespace {

// One level at 850 mb, 1000 m above a station at 345 m, 22.0/6.0 deg C, 250 deg at 35 kt,
// written in the units of the options as the reports write them.
struct Units {
    const char* height;
    const char* mode;
    const char* temp;
    const char* wind;
    const char* ht;  // the level's height in those units
    const char* t;
    const char* td;
    const char* ff;
};

std::string Block(const Units& u, bool dos) {
    std::string row = std::string("850,") + u.ht + "," + u.t + "," + u.td + ",250," + u.ff;
    // The columns after the wind are the same in every unit case; the test reads none of them
    // back.
    row += dos ? ",308.1,-999,55,6.1,.12,1.05,296.3,15.3,-999,0" : ",308.1,330.2,296.3,310.4,37,312,315";
    // The elevation stays in metres whatever the height unit. It links the two height modes: 1345
    // m MSL less 345 m is 1000 m above ground.
    std::string b = "\"\"\r\n\"SOUNDING = \",\"72357 OUN 2011052212\"\r\n\"ELEVATION (M) = \",345\r\n"
                    "\"LAT/LONG = \",35.18,\"N\",97.44,\"W\"\r\n\"DATA LEVELS = \",1\r\n" +
                    row + "\r\n";
    if (!dos) b += "\"*** Significant Data ***\"\r\n";
    return b;
}

// The same options choose the legend that u's texts are written for, so a legend naming the wrong
// unit would make the reader convert the row wrongly.
std::string Report(const Units& u, bool dos) {
    DumpOptions o;
    o.DumpHeight_s = u.height;
    o.DumpHeightMode_s = u.mode;
    o.DumpTemp_s = u.temp;
    o.DumpWind_s = u.wind;
    std::string head = "\"VELT 6.9  01-02-2026\"\r\n\"\"\r\n\"Data Format Information/Header ...\"\r\n";
    if (dos) {
        const DosLegend l = DosReportLegend(o);
        head += "\"NOTE 1:  All data levels have PR(pressure) and HT(height) values.\"\r\n"
                "\"NOTE 2:  No data is represented by the -999 value.\"\r\n\"" +
                l.data + "\"\r\n\"" + l.moisture + "\"\r\n\"" + l.shear + "\"\r\n";
    } else {
        head += "\"NOTE:  No data is represented by the -999 value.\"\r\n\"" + DefaultReportLegend(o) + "\"\r\n";
    }
    head += "\"\"\r\n\"FILENAME = \",\"X.TXT\"\r\n\"DATA TYPE = \",\"RAW\"\r\n\"NUMBER OF SOUNDINGS LISTED = \",1\r\n";
    return head + Block(u, dos) + "\r\n";
}

TEST(ReportLegends, TheLegendsNameTheUnitsOfTheOptions) {
    DumpOptions o;
    // Untouched options mean feet MSL, Celsius and knots.
    EXPECT_EQ(DefaultReportLegend(o),
              "DATA:  PR(mb),HT(ft,MSL),T(C),Td(C),DD(deg),FF(kts),PT(K),ePT(K),VT(K),vPT(K),RH(%),RefrN,RefrK");
    EXPECT_EQ(DosReportLegend(o).data, "DATA:  PR(mb), HT(ft,MSL), T(C), Td(C), DD(deg), FF(kts), PT(K), ePT(K),");
    o.DumpHeight_s = "M";
    o.DumpHeightMode_s = "AGL";
    o.DumpTemp_s = "F";
    o.DumpWind_s = "M/S";
    EXPECT_EQ(DefaultReportLegend(o),
              "DATA:  PR(mb),HT(m,AGL),T(F),Td(F),DD(deg),FF(m/s),PT(K),ePT(K),VT(K),vPT(K),RH(%),RefrN,RefrK");
    const DosLegend dos = DosReportLegend(o);
    EXPECT_EQ(dos.data, "DATA:  PR(mb), HT(m,AGL), T(F), Td(F), DD(deg), FF(m/s), PT(K), ePT(K),");
    // VirT and WetBulb follow the temperature option, while the shear below stays in kts/1000ft
    // even with winds in m/s.
    EXPECT_EQ(dos.moisture, "       RH(%), MixR(g/Kg), Water(cm), Den(Kg/m3), VirT(F), WetBulb(F),");
    EXPECT_EQ(dos.shear, "       Shr/kFT(kts/1000ft), Ri");
}

// Every unit combination of both report forms reads back through the data-dump reader to the
// level as it was written.
TEST(ReportLegends, EveryLegendReadsBackInItsOwnUnits) {
    struct HeightCase {
        // One height four ways, rounded to whole units: 1345 / 0.3048 = 4413 ft and 1000 / 0.3048
        // = 3281 ft.
        const char *unit, *mode, *ht;
    } heights[] = {{"M", "MSL", "1345"}, {"M", "AGL", "1000"}, {"F", "MSL", "4413"}, {"F", "AGL", "3281"}};
    struct TempCase {
        const char *unit, *t, *td;
    } temps[] = {{"C", "22", "6"}, {"F", "71.6", "42.8"}};
    struct WindCase {
        // 35 kt * 0.514444 is 18.006, written as 18. That is 34.99 kt going back, so the 35
        // expected below also needs the reader to return to whole knots.
        const char *unit, *ff;
    } winds[] = {{"KNOTS", "35"}, {"M/S", "18"}};
    test::TempDir dir;
    for (bool dos : {false, true})
        for (const auto& h : heights)
            for (const auto& t : temps)
                for (const auto& w : winds) {
                    const Units u{h.unit, h.mode, t.unit, w.unit, h.ht, t.t, t.td, w.ff};
                    SCOPED_TRACE(std::string(dos ? "old DOS " : "default ") + h.unit + " " + h.mode + " " + t.unit +
                                 " " + w.unit);
                    // Cleared each round, so that values left by the previous combination cannot
                    // satisfy the checks.
                    Snd = {};
                    Index = {};
                    Paths.DriveFileName = dir.write("report.txt", Report(u, dos));
                    LoadDUMP();
                    // The counts are asserted first because the checks below index level 1.
                    ASSERT_EQ(Index.NumVelts, 1);
                    ASSERT_EQ(Snd.PresLvl, 1);
                    ASSERT_EQ(Snd.WindLvl, 1);
                    EXPECT_EQ(Snd.PRS(1), 850);
                    EXPECT_FLOAT_EQ(Snd.TMP(1), 22.0f);
                    EXPECT_FLOAT_EQ(Snd.DPT(1), 6.0f);
                    EXPECT_EQ(Snd.HGT(1), 1000);  // held above ground
                    EXPECT_EQ(Snd.DIR(1), 250);
                    EXPECT_FLOAT_EQ(Snd.SPD(1), 35.0f);
                }
    Snd = {};
    Index = {};
    Paths = {};
}

}  // namespace
