// The analyses report: the Norman sounding's sections and its surface row, a wind-only sounding,
// and the figures of single rows on a small hand-made sounding.
#include <gtest/gtest.h>

#include "analysis/ThermalWindFronts.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "diagram/HodoFront.h"
#include "output/listings/AnalysesListing.h"
#include "output/listings/tests/ListingTestSupport.h"
#include "output/tests/ModelSoundingSupport.h"

namespace velt::test {
namespace {

using Lines = std::vector<std::string>;

class AnalysesListingTest : public ListingTest {
protected:
    static Lines Report() { return TextLines(AnalysesText()); }
    // The index of the first line that starts with the text; the size when there is none.
    static std::size_t Find(const Lines& lines, const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return i;
        return lines.size();
    }
    // Six levels from a 1171-ft station at 966 mb up to 100 mb, with a wind at each, and the
    // results the report reads set to "none" where a row would otherwise need a full analysis.
    static void SmallSounding(bool winds = true) {
        SetAnalysedSounding({{966, 22.2f, 21.0f, 1171, 180, 10},
                             {850, 15.0f, 10.0f, 5000, 200, 20},
                             {700, 8.0f, 0.0f, 10000, 230, 30},
                             {500, -10.0f, -20.0f, 19000, 250, 35},
                             {250, -55.4f, -65.0f, 36089, 270, 45},
                             {100, -60.0f, -80.0f, 53000, 280, 30}},
                            winds);
        Pgm.PressureUnits_s = "mb";
        Cfg.ThermoUnits_s = "F";
        Analysis.MixHgt = -999;
        Analysis.cclELhgt = Analysis.ELhgt = 99999;
        Analysis.MaxWindLvl = 5;
        Engine.LPLindex = 1;
    }
};

TEST_F(AnalysesListingTest, TheNormanReportInItsOrder) {
    LoadNorman();
    HodoFront.FrontText.clear();
    ThermalWind.FrontTextPlain.clear();
    const std::string text = LoadAnalyses();
    EXPECT_EQ(text, vb::ReadFileBytes(user.file("Analyses.Dat")));
    EXPECT_EQ(text, AnalysesText());
    const Lines lines = TextLines(text);
    ASSERT_GE(lines.size(), 40u);
    EXPECT_EQ(lines[0].rfind("Station Elevation: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "SFC: 966 mb (28.53 in)  T:22.2 C (72.0F)  Td:21.0 C (69.8F)  ");

    // A, B, C, D and E, each where the one before it ends.
    const std::vector<std::string> order = {"Tropopause: ", "SFC Wind:", "Surface Gust: T1_GUST = ",
                                            "The -20 C level", "  The WBZ level", "Precipitable water = ",
                                            "Parcel Lift Method = ", "Sig Levels  AGL (MSL): ccl-EL = ",
                                            "Thickness:  ", "Thickness determined Precipitation types: ",
                                            "Cloud layer source: ", "Wave turbulence mountain data: ",
                                            "Frontal Characteristics (as determined by thermal wind data)"};
    std::size_t at = 0;
    for (const std::string& start : order) {
        const std::size_t found = Find(lines, start);
        ASSERT_LT(found, lines.size()) << start;
        EXPECT_GT(found, at) << start;
        at = found;
    }
    // The frontal heading and its rule end the report; the thermal-wind text (empty here) is
    // the last line.
    EXPECT_EQ(lines[lines.size() - 4], "");
    EXPECT_EQ(lines[lines.size() - 3], "Frontal Characteristics (as determined by thermal wind data)");
    EXPECT_EQ(lines[lines.size() - 2], std::string(60, '-'));
    EXPECT_EQ(lines.back(), "");

    // The station is above 1000 mb: the 1000 mb based layers have no lapse rate, and the two
    // extrapolation lines follow an empty line.
    const std::size_t first = Find(lines, "Thickness:  ");
    for (std::size_t i = first; i < first + 3; ++i) {
        EXPECT_NE(lines[i].find("1000 mb -"), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].find("C/km"), std::string::npos) << lines[i];
    }
    EXPECT_NE(lines[first + 3].find("C/km"), std::string::npos) << lines[first + 3];
    const std::size_t note = Find(lines, std::string(15, ' ') + "For those layers with missing temperatures");
    ASSERT_LT(note, lines.size());
    EXPECT_EQ(lines[note - 1], "");
    EXPECT_EQ(lines[note + 1],
              std::string(15, ' ') + "were extrapolated as an estimate and should be used with caution.");
}

// A surface level without a dew point prints no number for it: the missing marker is no
// measurement.
TEST_F(AnalysesListingTest, AMissingSurfaceDewPointIsNotPrintedAsANumber) {
    LoadNorman();
    Analysis.AllDPT(1) = 999.9f;
    EXPECT_EQ(Report()[1], "SFC: 966 mb (28.53 in)  T:22.2 C (72.0F)  Td:n/a  ");
}

TEST_F(AnalysesListingTest, AWindOnlySoundingHasNoTemperatureSections) {
    SetAnalysedSounding({{0, 0, 0, 1171, 180, 10}, {0, 0, 0, 5000, 220, 25}, {0, 0, 0, 10000, 250, 40}});
    Pgm.PressureUnits_s = "mb";
    Analysis.MaxWindLvl = 3;
    // The label text (with its doubled ampersand) is not the listing's.
    HodoFront.FrontText = "Clouds && precip";
    ThermalWind.FrontTextPlain = "Warm advection";
    // Speeds in m/s from a file other than a coded message were not converted by the decoder.
    Snd.DataForm_s = "CSV";
    Snd.WindUnitMS = 1;
    const Lines lines = Report();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Station Elevation: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("SFC Wind: 180/10 kt (12mph)", 0), 0u) << lines[1];
    EXPECT_EQ(Find(lines, "The -20 C level"), lines.size());
    EXPECT_EQ(Find(lines, "Parcel Lift Method"), lines.size());
    EXPECT_EQ(Find(lines, "Thickness"), lines.size());
    // Section C's rows without levels, then only the frontal block.
    const std::size_t hail = Find(lines, "NO Hail");
    ASSERT_EQ(hail + 6, lines.size());
    EXPECT_EQ(Lines(lines.begin() + static_cast<long>(hail) + 1, lines.end()),
              (Lines{" ", "", "Frontal Characteristics (as determined by thermal wind data)", std::string(60, '-'),
                     "Warm advection"}));
}

// Single rows: each case changes the small sounding and names the line (by its start) and the
// lines that follow it.
TEST_F(AnalysesListingTest, RowFigures) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::string start;
        Lines expected;  // the line itself, then the lines after it
    };
    const std::string p21(21, ' '), p20(20, ' ');
    const Case cases[] = {
        {"tropopause with a wind", [] { Analysis.TropoLvl = 5; }, "Tropopause: ",
         {"Tropopause: 1st = 36089 ft,MSL at 250 mb, -55.4 C,  270/45.0 kts", ""}},
        {"tropopause without a wind", [] { SmallSounding(false), Analysis.TropoLvl = 5; }, "Tropopause: ",
         {"Tropopause: 1st = 36089 ft,MSL at 250 mb, -55.4 C", ""}},
        {"second tropopause only with a first",
         [] { Analysis.TropoLvl = 0, Analysis.TropoLvl2 = 5; }, "Tropopause: ", {"Tropopause: none", ""}},
        {"no mixing layer", [] {}, "Mixing Layer height =", {"Mixing Layer height = n/a", "", "Tropopause: none"}},
        {"shallow winds", [] { Analysis.StormMotionNA = -1, Pgm.BunkersUniversalWind = 0; }, "Storm Motion",
         {"Storm Motion is not available because the wind layer is too shallow.",
          std::string(25, ' ') + vb::Str(static_cast<long>(Pgm.ShearSRLayerBot)) + "-" +
              vb::Trim(vb::Str(static_cast<long>(Pgm.ShearSRLayerTop))) +
              " km layer.  (without Universal Mean Wind)",
          " "}},
        {"a method without a name", [] { Pgm.StormMethod = 3, Snd.StormMotion = "240/25"; }, "Storm Motion",
         {"Storm Motion: 240/25 kt, using the ", " "}},
        {"a coded message in m/s", [] { Snd.DataForm_s = "CODED", Snd.WindUnitMS = 1; }, "Note:",
         {"Note:  Wind speeds were converted from meters/second to knots.", "SFC Wind: 180/10 kt (12mph)   MAX Wind:"
                                                                           " 270/45 kt (52mph)  250mb  36089 ft,MSL"}},
        {"no gusts", [] { Analysis.T1Gust = Analysis.T2Gust = Analysis.WindEXval = 0; }, "Surface Gust:",
         {"Surface Gust: T1_GUST = none     ", "Surface Gust: T2_GUST = none     ", "Surface Gust:  WINDEX = none",
          ""}},
        {"three inversions, the last entry first",
         [] {
             auto& t = Analysis.XInversions;
             t.redim(10, 6);
             t(0, 0) = 3;
             const float rows[][5] = {{0, 900, 3000, 1, 18.5f}, {0, 800, 7171, 3, 9.0f}, {0, 600, 14000, 7, -2.5f}};
             for (long i = 1; i <= 3; ++i)
                 for (long r = 1; r <= 4; ++r) t(i, r) = rows[i - 1][r];
         },
         "Inversions",
         {"Inversions    AGL:  Unknown    =  600 mb   -2.5 C   12829 ft    3910 m",
          p20 + "Subsidence =  800 mb    9.0 C    6000 ft    1829 m",
          p20 + "Radiation  =  900 mb   18.5 C    1829 ft     557 m", " ", "NO Fog Layers"}},
        {"no CAPE", [] { Analysis.CAPEplus = 0; }, p21 + "No CAPE", {p21 + "No CAPE", std::string(72, ' ') + "    Profile"}},
        {"frost-point humidity", [] { Pgm.RHmethod = "FrostPoint"; }, "Relative Humidity wrt Ice",
         {"Relative Humidity wrt Ice (RHi) values using: frost-point polynomial.", ""}},
    };
    for (const Case& c : cases) {
        Reset();
        SmallSounding();
        c.set();
        const Lines lines = Report();
        const std::size_t at = Find(lines, c.start);
        ASSERT_LT(at, lines.size()) << c.name;
        const Lines got(lines.begin() + static_cast<long>(at),
                        lines.begin() + static_cast<long>(std::min(lines.size(), at + c.expected.size())));
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace velt::test
