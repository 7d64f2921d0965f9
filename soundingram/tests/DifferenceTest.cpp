// The difference panel's profile: the common grid, the gap filling, the differences and the
// symmetric scale, on small profiles.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "soundingram/Difference.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

using Points = std::vector<std::pair<double, float>>;  // (vertical coordinate, value)

class DifferenceTest : public GramTest {
protected:
    void TearDown() override {
        GramTool = {};
        GramTest::TearDown();
    }
    // Lays the two profiles onto the grid as the renderer does in its drawing pass.
    static void Difference(const Points& one, const Points& two, const std::string& vertical) {
        int item = 0;
        for (const Points* p : {&one, &two}) {
            const long n = static_cast<long>(p->size());
            GramNow.GramValues.redim(n);
            GramNow.GramLevels.redim(n);
            for (long i = 1; i <= n; ++i) {
                GramNow.GramLevels(i) = (*p)[static_cast<std::size_t>(i - 1)].first;
                GramNow.GramValues(i) = (*p)[static_cast<std::size_t>(i - 1)].second;
            }
            DiffGridFill(++item, vertical);
        }
    }
};

TEST_F(DifferenceTest, PointsAndScaleEnds) {
    struct Case {
        const char* what;
        Points one, two;
        std::string vertical;
        Points expected;  // (level, difference) from the top row down
        float top, bottom;
    };
    const Case cases[] = {
        // Rows 100 and 300 against 200: column 1 gets 200 midway; column 2 nothing. One point (or
        // differences all the same and positive) leaves both ends at it.
        {"gaps filled between values only", {{100, 10}, {300, 30}}, {{200, 5}}, "Hgt", {{200, 15}}, 15, 15},
        {"+2 and -5", {{100, 2}, {200, -5}}, {{100, 0}, {200, 0}}, "Hgt", {{200, -5}, {100, 2}}, 5, -5},
        {"+4 and -1", {{100, 4}, {200, -1}}, {{100, 0}, {200, 0}}, "Hgt", {{200, -1}, {100, 4}}, 4, -4},
        {"+1 to +3", {{100, 1}, {150, 2}, {200, 3}}, {{100, 0}, {150, 0}, {200, 0}}, "Hgt",
         {{200, 3}, {150, 2}, {100, 1}}, 3, -3},
        {"-6 to -2", {{100, -6}, {200, -2}}, {{100, 0}, {200, 0}}, "Hgt", {{200, -2}, {100, -6}}, 6, -6},
        {"all +3", {{100, 3}, {200, 3}}, {{100, 0}, {200, 0}}, "Hgt", {{200, 3}, {100, 3}}, 3, 3},
        {"no common row", {{100, 3}}, {{200, 0}}, "Hgt", {}, 9999, 9999},
        {"-3 to 5", {{100, -3}, {200, 5}}, {{100, 0}, {200, 0}}, "Hgt", {{200, 5}, {100, -3}}, 5, -5},
        {"-6 to 2", {{100, -6}, {200, 2}}, {{100, 0}, {200, 0}}, "Hgt", {{200, 2}, {100, -6}}, 6, -6},
        {"row 8505 is 850.5 mb", {{850.5, 4}}, {{850.5, 1}}, "Prs", {{850.5f, 3}}, 3, 3},
        {"850.0 and 850.04 mb meet on row 8500", {{850.0, 10}}, {{850.04, 7}}, "Prs", {{850, 3}}, 3, 3},
        // Sounding 2 at 850 and 700 mb only: its 800-mb row interpolated between them.
        {"850 and 700 against 800", {{800, 0}}, {{850, 10}, {700, 40}}, "Prs", {{800, -20}}, 20, -20},
        // Sounding 2 ends at 300 mb: sounding 1's rows above it get no partner.
        // Both interpolated where the other has a value: 500 mb in sounding 2 (-32), 300 mb in
        // sounding 1 (-50).
        {"a second sounding ending at 300 mb", {{1000, 20}, {500, -30}, {200, -60}, {100, -70}},
         {{1000, 18}, {300, -52}}, "Prs", {{1000, 2}, {500, 2}, {300, 2}}, 2, 2},
        {"CAPE rows", {{900, 100}}, {{900, 40}}, "Cape", {{900, 60}}, 60, 60},
        // A pressure above 1100 mb has no row: left out.
        {"a point at 1100.4 mb", {{1100.4, 5}, {1000, 5}}, {{1100.4, 0}, {1000, 1}}, "Prs", {{1000, 4}}, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Difference(c.one, c.two, c.vertical);
        const GramToolbarState& t = GramTool;
        ASSERT_EQ(t.DiffCount, static_cast<int16_t>(c.expected.size()));
        EXPECT_EQ(t.DiffLevels.ubound(), t.DiffCount);
        for (long i = 1; i <= t.DiffCount; ++i) {
            EXPECT_FLOAT_EQ(t.DiffLevels(i), static_cast<float>(c.expected[static_cast<std::size_t>(i - 1)].first)) << i;
            EXPECT_NEAR(t.DiffValues(i), c.expected[static_cast<std::size_t>(i - 1)].second, 1e-4) << i;
        }
        EXPECT_FLOAT_EQ(t.DiffTop, c.top);
        EXPECT_FLOAT_EQ(t.DiffBottom, c.bottom);
        EXPECT_EQ(t.DiffOffset, -999);
    }
}

TEST_F(DifferenceTest, TheTitleAndShortNameOfTheDifferenceCurve) {
    const std::string title = DifferenceTitle("TMP", "Temperature (\xB0" "C)");
    EXPECT_EQ(title, "TMP//Temperature (\xB0" "C)");
    EXPECT_EQ(DifferenceShortName(title), "...   TMP (\xB0" "C)");
    EXPECT_EQ(DifferenceShortName(DifferenceTitle("Shear", "Wind Shear (kts/1000 feet)")), "...   Shear (kts/1000 feet)");
    EXPECT_EQ(DifferenceShortName(DifferenceTitle("RH", "% RH/w")), "...   RH ");
}

}  // namespace
}  // namespace velt::test
