#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "xsection/CrxFile.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionState.h"
#include "xsection/SectionStore.h"
#include "xsection/tests/TexasSection.h"

namespace velt::test {
namespace {

// Gridding real soundings: the Texas section stored, gridded and smoothed at resolution 300.
class SectionStoreDataTest : public TexasSectionTest {
protected:
    struct Gridded {
        GriddingResult out;
        StoredExtremes extremes;
        float lowest = std::numeric_limits<float>::max();  // of the values stored, seen in the columns
        float highest = std::numeric_limits<float>::lowest();
        int missing = 0;  // -999 stored for a missing value
    };
    Gridded Grid(const std::string& gx, int code) {
        SectionAxis axis;
        axis.Geometry = SectionGraphXset(300);
        axis.TopPressure = SectionView.TopPressure;
        axis.BottomPressure = SectionBottomPressure(Section.Method == section::Time, XData.MaxSfcPrs);
        SectionStore store(XData, {gx, code, 0, std::vector<float>(165, 0.0f)}, axis, {});
        GriddingInputs in = SectionGriddingInputs(XData, Section.iSetX, false, false, axis, gx, false);
        store.Attach(in);
        Gridded g;
        // Watch what each sounding stores before the column is filled.
        auto load = in.LoadColumn;
        in.LoadColumn = [&](int s, std::vector<float>& column, std::string& msg, int& top) {
            std::fill(column.begin(), column.end(), kNoValue);
            const bool found = load(s, column, msg, top);
            for (float v : column) {
                if (v == kNoValue) continue;
                g.lowest = std::min(g.lowest, v);
                g.highest = std::max(g.highest, v);
            }
            for (long k = 1; k <= XData.PTLvlX(s); ++k)
                if (XData.PRSx(s, k) >= axis.TopPressure && XData.DPTx(s, k) == kMissingDew) ++g.missing;
            return found;
        };
        g.out = GridParameter(in, axis.Geometry.GraphHeight);
        const int runs = SmootherRuns({gx, 1, store.Extremes().MaxX, store.Extremes().MinX, axis.TopPressure,
                                       Section.iSetX});
        for (int r = 0; r < runs; ++r) Smoother(g.out.Grid);
        g.extremes = store.Extremes();
        return g;
    }
};

TEST_F(SectionStoreDataTest, TemperatureAndDewPointGridStayWithinTheStoredValues) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    OpenTexas(gts);
    ASSERT_EQ(Section.iSetX, 3);
    for (auto [gx, code] : {std::pair{"TMP", 1}, std::pair{"DEW", 48}}) {
        SCOPED_TRACE(gx);
        const Gridded g = Grid(gx, code);
        ASSERT_TRUE(g.out.DataFound);
        EXPECT_EQ(g.extremes.MinX, g.lowest);
        EXPECT_EQ(g.extremes.MaxX, g.highest);
        EXPECT_LT(g.lowest, -40.0f);  // the upper air is stored, not only the ground
        EXPECT_GT(g.highest, 0.0f);
        const SectionGrid& grid = g.out.Grid;
        for (int i = 1; i <= grid.iMax(); ++i)
            for (int j = 1; j <= grid.jMax(); ++j) {
                ASSERT_GE(grid(i, j), g.lowest - 1e-3f) << i << "," << j;
                ASSERT_LE(grid(i, j), g.highest + 1e-3f) << i << "," << j;
            }
    }
}

// A missing dew point in the file is stored as -999, and the smallest value stored stays the
// smallest real dew point.
TEST_F(SectionStoreDataTest, AMissingDewPointIsNotTheMinimum) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    dir.write("texas.crx", TexasBytes(gts));
    {
        vb::ItemReader in = vb::ItemReader::FromFile(dir.file("texas.crx"));
        const CrxHeader h = ReadHeader(in);
        std::vector<CrxSegment> segments;
        for (long k = 0; k < h.Count(); ++k) segments.push_back(ReadSegment(in, h.Stamp));
        ASSERT_EQ(segments.size(), 3u);
        ASSERT_GE(segments[1].Levels.size(), 3u);
        segments[1].Levels[2].DPT = 999.9f;  // the third level of Corpus Christi
        vb::ItemWriter out;
        WriteHeader(out, h);
        for (const CrxSegment& s : segments) WriteSegment(out, s);
        out.save(dir.file("texas999.crx"));
    }
    Open("texas999.crx");
    ASSERT_EQ(Section.iSetX, 3);
    ASSERT_EQ(XData.DPTx(2, 3), kMissingDew);
    float realLowest = std::numeric_limits<float>::max();
    for (int s = 1; s <= Section.iSetX; ++s)
        for (long k = 1; k <= XData.PTLvlX(s) && XData.PRSx(s, k) >= SectionView.TopPressure; ++k)
            if (XData.DPTx(s, k) != kMissingDew) realLowest = std::min(realLowest, XData.DPTx(s, k));
    const Gridded g = Grid("DEW", 48);
    ASSERT_TRUE(g.out.DataFound);
    EXPECT_GE(g.missing, 1);
    EXPECT_EQ(g.extremes.MinX, realLowest);
    EXPECT_GT(g.extremes.MinX, -200.0f);
}

}  // namespace
}  // namespace velt::test
