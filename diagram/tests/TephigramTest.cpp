// The tephigram's background, its work file of isobar crossings and its labels.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ItemFile.h"
#include "core/Vb.h"
#include "diagram/DrawColors.h"
#include "diagram/Tephigram.h"
#include "diagram/tests/DiagramFixture.h"

namespace velt {
namespace {

class TephigramTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
        Cfg.DiagramType = 2;
        Cfg.TempMin = -40;
        Cfg.TempMax = 70;
        Layout.TempScaleX = 3970.0f / 110;
    }

    std::vector<std::pair<long, float>> WorkFile() const {
        std::vector<std::pair<long, float>> records;
        vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveConfigs + "_TephiPrs.txt");
        while (!in.atEndOfItems()) {
            const long P = in.readLong();
            records.emplace_back(P, in.readSingle());
        }
        return records;
    }
};

TEST_F(TephigramTest, TheWorkFileHoldsWhereEachMainIsobarMeetsTheLeftEdge) {
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "with the 925, 850, 250 and 150 mb lines" : "main isobars");
        Cfg.AllTTAALines = all ? -1 : 0;
        TephiPlot();
        const std::vector<std::pair<long, float>> r = WorkFile();
        std::vector<long> pressures;
        for (const auto& [P, y] : r) {
            pressures.push_back(P);
            EXPECT_GT(y, Layout.DiagTop) << P;
            EXPECT_LT(y, Layout.DiagBottom) << P;
        }
        std::vector<long> expected{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
        if (all) expected.insert(expected.end(), {925, 850, 250, 150});
        EXPECT_EQ(pressures, expected);
        // Lower pressures cross higher up.
        for (std::size_t i = 1; i < 10; ++i) EXPECT_LT(r[i].second, r[i - 1].second);
    }
}

TEST_F(TephigramTest, AnIsobarAnswersWhereItStartsAndWhereItCrossesTheLeftEdge) {
    Draw.ColorNumber = 20;
    const TephiIsobar plain = TephiPresPlot(500);
    const std::vector<test::LineCall> all = test::LineCalls(screen);
    ASSERT_GT(all.size(), 2u);
    ASSERT_TRUE(plain.leftEdgeY && plain.firstY);
    EXPECT_LT(all.front().x1, Layout.DiagLeft);
    EXPECT_NEAR(*plain.firstY, all.front().y1, 0.05);
    EXPECT_NEAR(*plain.leftEdgeY, (all.front().y1 + all.front().y2) / 2, 0.05);
    const double right = Layout.DiagLeft + Layout.DiagWidth;
    EXPECT_GT(all.back().x2, right);

    screen.clearCalls();
    TephiPresPlot(500, IsobarRequest::StopShort);
    const std::vector<test::LineCall> shortened = test::LineCalls(screen);
    EXPECT_EQ(shortened.size(), all.size() - 1);
    for (const test::LineCall& l : shortened) EXPECT_LE(l.x2, right);

    screen.clearCalls();
    const TephiIsobar first = TephiPresPlot(500, IsobarRequest::FirstSegmentOnly);
    ASSERT_EQ(test::LineCalls(screen).size(), 1u);
    EXPECT_EQ(*first.firstY, *plain.firstY);

    screen.clearCalls();
    const TephiIsobar asked = TephiPresPlot(500, IsobarRequest::FirstSegmentY);
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_EQ(*asked.firstY, *plain.firstY);

    // An isobar far below the diagram has no visible segment.
    EXPECT_FALSE(TephiPresPlot(3000, IsobarRequest::FirstSegmentY).firstY);
}

TEST_F(TephigramTest, TheGroundBelowALoadedSoundingIsHatchedWithIsobars) {
    ColorSet(39);
    // As the recording writes it (six digits).
    const long ground = static_cast<long>(std::stod(test::Rec(ResolveColor(39))));
    struct Case {
        const char* what;
        bool shaded, windsOnly, compare;
        bool hatched;
    } cases[] = {
        {"shaded", true, false, false, true},
        {"not shaded", false, false, false, false},
        // A sounding of winds only stands on the standard-atmosphere frame the analysis gives it.
        {"winds only", true, true, false, true},
        {"compared", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        SmallSounding({960, 500}, {0, 18000});
        if (c.windsOnly) Snd.PresLvl = 0;
        Cfg.ShadeGroundBlock = c.shaded ? -1 : 0;
        Modes.CompareMode = c.compare ? -1 : 0;
        TephiPlot();
        Modes.CompareMode = 0;
        long hatch = 0;
        for (const test::LineCall& l : test::LineCalls(screen)) hatch += l.colour == ground ? 1 : 0;
        if (c.hatched) {
            EXPECT_GT(hatch, 20);
        } else {
            EXPECT_EQ(hatch, 0);
        }
    }
}

TEST_F(TephigramTest, TheLabelsOfEachLayout) {
    Cfg.DryAdiabats = 1;
    Cfg.DryLabel = -1;
    Cfg.SatLabel = -1;
    Cfg.WetLabel = -1;
    struct Case {
        const char* what;
        bool compare, section;
        int first;
        double step;
        bool theta, satMix;
    };
    for (const Case c : {Case{"standard", false, false, -30, 494, true, true},
                         Case{"comparison", true, false, -30, 373, true, false},
                         Case{"section", false, true, -40, 499, false, false}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        Modes.CompareMode = c.compare ? -1 : 0;
        Layout.XSectionMode = c.section ? -1 : 0;
        TephiPlot();
        screen.clearCalls();
        TephiLabel();
        std::vector<std::string> texts = test::Texts(screen);
        const auto has = [&](const std::string& t) {
            for (const std::string& s : texts)
                if (s == t) return true;
            return false;
        };
        EXPECT_TRUE(has("1000"));
        EXPECT_TRUE(has("100"));
        EXPECT_EQ(has("300\xB0"), c.theta);
        EXPECT_EQ(has("2.5"), c.satMix);
        EXPECT_EQ(has("35"), c.satMix);
        // The temperature labels end with 40, whose place is left for the unit label.
        const int labels = (40 - c.first) / 10 + 1;
        const double x0 = Layout.DiagLeft - 260 + (c.section ? 100 : 0);
        EXPECT_EQ(Layout.UnitLabelValue, 40);
        EXPECT_EQ(Layout.UnitLabelX, vb::CInt(x0 + labels * c.step));
        EXPECT_EQ(Layout.UnitLabelY, Layout.DiagBottom + 30);
        EXPECT_EQ(has("-40"), c.section);
    }
}

}  // namespace
}  // namespace velt
