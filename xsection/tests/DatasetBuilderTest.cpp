#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "analysis/VeltCalc.h"
#include "analysis/tests/LongAscents.h"
#include "core/ItemFile.h"
#include "core/settings/SoundingramSettings.h"
#include "core/tests/support/GoldenFile.h"
#include "diagram/HodoFront.h"
#include "sounding/AnalysisState.h"
#include "sounding/RawFile.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {
namespace {

class DatasetBuilderTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        SizeCoordArrays();
    }
    // Our RAW fixture loaded; `change` may alter it before the analysis.
    void Analysed(const std::function<void()>& change = {}) {
        Paths.DriveFileName = Fixture("raw/current.raw");
        LoadRAW("");
        Snd.VELTNAME = "current.raw";
        Paths.DataFileName = Snd.VELTNAME;
        if (change) change();
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        ASSERT_NE(Words.MSG, "QC-CANCEL");
    }
    CrxSegment Written(long n) {
        vb::ItemReader in = vb::ItemReader::FromFile(SegmentFileName(n));
        return ReadSegment(in, kCrxStamp);
    }
};

TEST_F(DatasetBuilderTest, TheSegmentHoldsTheSoundingItsAnalysisAndTheMeteogram) {
    Analysed();
    const float t1 = Snd.TMP(1), td1 = Snd.DPT(1);
    Analysis.HainesIndex = 5;  // the fire-weather analysis' Haines index goes to its slot
    CreateDataFile(0, 0);
    EXPECT_EQ(Section.iSetX, 1);
    const CrxSegment s = Written(1);
    EXPECT_EQ(s.DataForm, "RAW");
    EXPECT_EQ(s.Name, "current.raw");
    EXPECT_EQ(s.PresLvl, Snd.PresLvl);
    EXPECT_EQ(s.WindLvl, Snd.WindLvl);
    EXPECT_EQ(s.AllLvl, Analysis.AllLvl);
    EXPECT_EQ(s.AxisValue, 0);
    EXPECT_EQ(s.MillibarRows, Analysis.CAPEmb.ubound());
    ASSERT_EQ(static_cast<long>(s.Levels.size()), Snd.PresLvl);
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const CrxLevel& l = s.Levels[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(l.PRS, Snd.PRS(i));
        // Written as rounded, and rounded in place.
        EXPECT_EQ(l.RHpct, Analysis.RHpct(i));
        EXPECT_FLOAT_EQ(std::round(l.RHpct * 1000), l.RHpct * 1000);
        EXPECT_FLOAT_EQ(std::round(l.Theta * 10), l.Theta * 10);
    }
    // The user columns by their level sets: TURB per pressure level, REFL per wind level.
    EXPECT_EQ(static_cast<long>(s.UserColumns[1].size()), Snd.PresLvl);
    EXPECT_EQ(static_cast<long>(s.UserColumns[2].size()), Snd.WindLvl);
    EXPECT_EQ(s.MeteoCount, 86);
    EXPECT_EQ(s.Meteo[36], t1);
    EXPECT_EQ(s.Meteo[67], 0);
    EXPECT_EQ(s.Meteo[70], td1);
    EXPECT_FLOAT_EQ(s.Meteo[71], t1 - td1);
    EXPECT_EQ(s.Meteo[61], Snd.DIR(1));
    EXPECT_EQ(s.Meteo[46], 5);
    EXPECT_EQ(Section.LatX(1), static_cast<float>(Snd.LatDM));
    EXPECT_EQ(Section.LatHemX(1), "N");
}

// The shear rows: the Soundingram's shear profile of the sounding in 1000-ft layers from the
// ground to its top wind, whatever depth the Soundingram had.
// The segment of a long one-second ascent whose winds stand between its pressure levels, against
// the segment written before: each pressure level's values taken at its merged level.
TEST_F(DatasetBuilderTest, TheSegmentOfALongAscentStaysAsItWas) {
    const bool opened = OpenMw41LevelsAndWinds(16, dir);
    VELT_SKIP_WITHOUT_SAMPLE(opened, kMw41Export.sample);
    Paths.DriveX = dir.path() + "/";
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR") << Words.StoredError;
    ASSERT_GT(Snd.PresLvl, 200);
    CreateDataFile(0, 0);
    ExpectGolden(ReadAll(SegmentFileName(1)), "golden/long-ascent/segment-every-16th-level-and-wind.txt");
}

TEST_F(DatasetBuilderTest, TheSegmentCarriesTheShearProfileInThousandFootLayers) {
    Analysed();
    Gram.ShearDepth = 250;
    Gram.ShearDepthUnit_s = "meters";
    CreateDataFile(0, 0);
    const CrxSegment s = Written(1);
    const long layers = static_cast<long>(std::floor(Snd.HGT(Snd.WindLvl) / 304.8));
    ASSERT_GT(layers, 2);
    EXPECT_EQ(s.ShearRows, layers);
    ASSERT_EQ(static_cast<long>(s.Shear.size()), layers);
    EXPECT_EQ(s.Shear[0].Height, 152);
    EXPECT_EQ(s.Shear[1].Height, 457);
    EXPECT_EQ(s.Shear[2].Height, 762);
    for (const CrxShearRow& r : s.Shear) EXPECT_GE(r.Shear, 0);
    EXPECT_EQ(Gram.ShearDepth, 1000);
    EXPECT_EQ(Gram.ShearDepthUnit_s, "feet");
    Gram = {};
}

// The weather and fog groups of the sounding's METAR-style line go into its record.
TEST_F(DatasetBuilderTest, TheRecordCarriesTheWeatherAndFogGroups) {
    Analysed([] { Snd.OzoneFlag = 0; });  // the ozone column plays no part here
    Analysis.MetarWxText = "-SNPL";
    Analysis.MetarFogText = "FZFG";
    CreateDataFile(0, 0);
    const CrxSegment s = Written(1);
    EXPECT_EQ(s.PrecipCode, "-SNPL");
    EXPECT_EQ(s.FogCode, "FZFG");
}

TEST_F(DatasetBuilderTest, AWindOnlySoundingWritesNoLevelsAndTheMissingSlots) {
    Analysed([] { Snd.PresLvl = 0; });
    CreateDataFile(0, 0);
    const CrxSegment s = Written(1);
    EXPECT_TRUE(s.Levels.empty());
    EXPECT_EQ(s.MillibarRows, 0);
    EXPECT_EQ(static_cast<long>(s.Winds.size()), Snd.WindLvl);
    EXPECT_TRUE(s.UserColumns[1].empty());  // its level set is "P"
    for (int slot : {36, 45, 46}) EXPECT_EQ(s.Meteo[static_cast<std::size_t>(slot)], -32000) << slot;
    for (int slot : {70, 71}) EXPECT_EQ(s.Meteo[static_cast<std::size_t>(slot)], -999) << slot;
}

TEST_F(DatasetBuilderTest, AMissingSurfaceDewPointWritesNoSurfaceDewPointNorDepression) {
    Analysed([] { Snd.DPT(1) = 999.9f; });
    ASSERT_EQ(Snd.DPT(1), 999.9f);
    CreateDataFile(0, 0);
    const CrxSegment s = Written(1);
    EXPECT_EQ(s.Meteo[70], -999);
    EXPECT_EQ(s.Meteo[71], -999);
}

TEST_F(DatasetBuilderTest, TheLastPlaceIsTakenAndDisablesAddTheNextIsRefused) {
    Analysed();
    Section.iSetX = kSectionLimit - 1;
    CreateDataFile(0, 0);
    EXPECT_NE(Words.MSG, "ERROR");
    EXPECT_EQ(Section.iSetX, kSectionLimit);
    EXPECT_TRUE(std::filesystem::exists(SegmentFileName(kSectionLimit)));
    EXPECT_FALSE(XDialog.cmdADD.Enabled);

    CreateDataFile(0, 0);
    EXPECT_EQ(Words.MSG, "ERROR");
    EXPECT_EQ(Section.iSetX, kSectionLimit);
    EXPECT_FALSE(std::filesystem::exists(SegmentFileName(kSectionLimit + 1)));
}

TEST_F(DatasetBuilderTest, AFirstWindHeightThatIsNoNumberIsWrittenAsTheGround) {
    Analysed();
    Snd.HGT(1) = std::numeric_limits<double>::quiet_NaN();
    CreateDataFile(0, 0);
    const std::vector<std::string> lines = Lines(SegmentFileName(1));
    const std::size_t firstWind = 4 + 4 * static_cast<std::size_t>(Snd.PresLvl);
    EXPECT_EQ(lines.at(firstWind).substr(0, 2), "0,");
    EXPECT_EQ(Written(1).Winds.at(0).HGT, 0);
}

// A level inside a high-level turbulence layer carries the layer's category, the first layer
// that holds it when two do; a level outside every layer carries none.
TEST_F(DatasetBuilderTest, ALevelInAHighTurbulenceLayerCarriesItsCategory) {
    Analysed();
    ASSERT_GE(Snd.PresLvl, 4);
    const long k = 2;
    auto& a = Analysis;
    a.HiTurbCat_s.redim(0, 2);
    a.HiTurbTop.redim(0, 2);
    a.HiTurbBot.redim(0, 2);
    a.HiTurbCat_s(1) = "MOD";
    a.HiTurbTop(1) = a.HiTurbBot(1) = Snd.PRS(k);
    a.HiTurbCat_s(2) = "SVR";
    a.HiTurbTop(2) = Snd.PRS(k + 1);
    a.HiTurbBot(2) = Snd.PRS(k);
    CreateDataFile(0, 0);
    const CrxSegment s = Written(1);
    ASSERT_EQ(static_cast<long>(s.Levels.size()), Snd.PresLvl);
    EXPECT_EQ(s.Levels[k - 1].Turbulence, "MOD");
    EXPECT_EQ(s.Levels[k].Turbulence, "SVR");
    EXPECT_EQ(s.Levels[k - 2].Turbulence, "");
    EXPECT_EQ(s.Levels[k + 1].Turbulence, "");
}

TEST_F(DatasetBuilderTest, InversionsMarkTheirMillibarsUpToTheSurface) {
    Analysed();
    const long n = Analysis.CAPEmb.ubound();
    auto& t = Analysis.XInversions;
    t.redim(2, 5);
    t(0, 0) = 2;
    // Kind 2, reaching below the surface: clipped to the last row. Kind 1 marks nothing.
    t(1, 1) = static_cast<float>(n - 3);
    t(1, 5) = static_cast<float>(n + 40);
    t(1, 3) = 2;
    t(2, 1) = 300;
    t(2, 5) = 310;
    t(2, 3) = 1;
    CreateDataFile(0, 0);
    const CrxSegment s = Written(1);
    ASSERT_EQ(static_cast<long>(s.Millibars.size()), n);
    for (long p = n - 3; p <= n; ++p) EXPECT_EQ(s.Millibars[static_cast<std::size_t>(p - 1)].Inversion, 180) << p;
    EXPECT_EQ(s.Millibars[static_cast<std::size_t>(n - 5)].Inversion, 0);
    EXPECT_EQ(s.Millibars[304].Inversion, 0);
}

TEST_F(DatasetBuilderTest, TheInformationLineGetsTheDateTimeItLacks) {
    Analysed();
    struct Case {
        const char* form;
        const char* info;
        const char* dtg;
        const char* expected;
    } cases[] = {
        {"CSV", "OUN forecast", "DTG: 2011-05-22 12:00:00", "OUN forecast // DTG: 2011-05-22 12:00:00"},
        {"CSV", "OUN DTG: 2011-05-22 12:00:00", "DTG: 2011-05-22 12:00:00", "OUN DTG: 2011-05-22 12:00:00"},
        {"GSD", "RAOB sounding valid at: 12Z", "DTG: 2023-06-30 12:00:00", "RAOB sounding valid at DTG: 2023-06-30 12:00:00"},
        {"GSD", "RAOB: 12Z", "DTG: 2023-06-30 12:00:00", "RAOB: 12Z"},  // its last colon at 5
        {"RAW", "OUN", "DTG: 2011-05-22 12:00:00", "OUN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        Snd.DataForm_s = c.form;
        Snd.VELTINFO = c.info;
        Snd.SoundingDTG2 = c.dtg;
        EXPECT_EQ(BuildSegment(0).Info, c.expected);
        EXPECT_EQ(Snd.VELTINFO, c.expected);
    }
}

// Winds veering with height advect warm air, backing winds cold: the hodograph's front layer
// marks its millibars +180 or -180, and building the segment leaves the hodograph's own pick.
TEST_F(DatasetBuilderTest, TheFrontLayerOfTheWindsMarksItsMillibars) {
    struct Case {
        const char* winds;
        bool backing;
        int16_t mark;
    } cases[] = {{"veering", false, 180}, {"backing", true, -180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winds);
        Analysed([&] {
            if (c.backing)
                for (long i = 1; i <= Snd.WindLvl; ++i) Snd.DIR(i) = std::fmod(360.0f - Snd.DIR(i), 360.0f);
        });
        HodoFront.FrontLayerPick = 2;
        HodoFront.FrontKind_s = "kept";
        CreateDataFile(0, 0);
        const CrxSegment s = Written(Section.iSetX);
        long first = 0, last = 0, marked = 0;
        for (std::size_t k = 0; k < s.Millibars.size(); ++k) {
            const int16_t v = s.Millibars[k].Front;
            if (v == 0) continue;
            EXPECT_EQ(v, c.mark) << k + 1;
            if (first == 0) first = static_cast<long>(k) + 1;
            last = static_cast<long>(k) + 1;
            ++marked;
        }
        ASSERT_GT(marked, 0);
        EXPECT_EQ(marked, last - first + 1);  // one layer, every millibar of it
        EXPECT_LT(last, s.MillibarRows);      // above the ground
        EXPECT_EQ(HodoFront.FrontLayerPick, 2);
        EXPECT_EQ(HodoFront.FrontKind_s, "kept");
    }
}

}  // namespace
}  // namespace velt::test
