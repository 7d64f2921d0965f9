/*
 * Tests the map's model without a window: handlers are called directly on the shared AreaMap, and
 * its drawing goes to a surface that records each call as text. Map builds a section and loads the
 * model over it, CrossAt then moves the cross-hair and refreshes weights and suggested elevation,
 * and the menu and button handlers carry these into the interpolated sounding. Map has to come
 * before CrossAt, which needs the loaded extent and scale. A callback takes the place of the mini
 * sounding's window.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/DrawState.h"
#include "core/ScreenMetrics.h"
#include "platform/RecordingSurface.h"
#include "xsection/CompositeMap.h"
#include "xsection/tests/SectionSoundingFixtures.h"

namespace velt::test {
namespace {

class CompositeMapTest : public SectionSoundingTest {
protected:
    void SetUp() override {
        SectionSoundingTest::SetUp();
        AreaMap = {};
        // Set before any Map call, since loading the model already draws. TearDown clears the
        // pointer again because the picture goes with the fixture.
        Draw.DrawSurface = &picture;
    }
    void TearDown() override {
        AreaMap = {};
        Draw.DrawSurface = nullptr;
        SectionSoundingTest::TearDown();
    }
    // Soundings at (lat, lon) with elevations, then the map loaded over them.
    void Map(const std::vector<std::array<double, 3>>& at, const std::string& method = "DISTANCE") {
        // The soundings share one profile and one wind set and differ only in elevation, the third
        // number of each entry, and in position.
        std::vector<Profile> p;
        std::vector<float> w;
        for (const auto& a : at) {
            p.push_back(Profile{Standard(1000), SteadyWinds(), static_cast<int16_t>(a[2])});
            w.push_back(1);
        }
        Section_(p, w, method);
        // The positions follow Section_, which sets up the section and the count iSetX that sizes
        // these arrays.
        XData.StnLatX.redim(Section.iSetX);
        XData.StnLonX.redim(Section.iSetX);
        for (size_t i = 0; i < at.size(); ++i) {
            XData.StnLatX(long(i + 1)) = static_cast<float>(at[i][0]);
            XData.StnLonX(long(i + 1)) = static_cast<float>(at[i][1]);
        }
        // The command takes the opening of the window as a callback. Here it only loads the model,
        // so the call returns at once and AreaMap stays ready for the test.
        CompositeSoundingMapCommand([] { AreaMap.Load(); });
    }
    // The cross-hair put on a position.
    void CrossAt(double lat, double lon) {
        CompositeMapModel& m = AreaMap;
        // Latitude falls downwards and west longitude, counted positive, grows to the left, so
        // both are measured from the maximum. In an extent of 16 to 50 degrees at 7841 / 34 units
        // a degree, latitude 33 lies 17 degrees down, 3920.5 units below MapTop.
        m.CrossY = m.MapTop + (m.Extent.MaxLat - lat) * m.MapScale;
        m.CrossX = m.MapLeft + (m.Extent.MaxLon - lon) * m.MapScale;
        // Setting the two coordinates changes nothing else; this call brings the labels, the
        // weights and the suggested elevation into line with them.
        m.ShowCrossHairPosition();
    }
    std::set<std::string> Printed() const {
        std::set<std::string> t;
        // Seven characters make up the word Print, a space and the opening quote, so the text runs
        // from there to the next quote. The set keeps a label printed several times once.
        for (const std::string& c : picture.calls())
            if (c.rfind("Print \"", 0) == 0) t.insert(c.substr(7, c.find('"', 7) - 7));
        return t;
    }
    // The latitude that lies d nautical miles north of lat0 on the same meridian.
    // (south for a negative d).
    static double North(double lat0, double d) {
        // The first guess takes 60 nm to a degree, then each pass adds the remaining error as
        // measured by GreatCircleNM. That distance has no sign, hence the absolute value of d and
        // a separate direction. Both ends lie on longitude 90.
        const double sign = d < 0 ? -1 : 1;
        double lat = lat0 + d / 60;
        for (int k = 0; k < 20; ++k) lat += sign * (std::fabs(d) - GreatCircleNM(lat0, 90, lat, 90)) / 60;
        return lat;
    }

    platform::RecordingSurface picture{767, 654};
};

TEST_F(CompositeMapTest, TheExtentIsSquaredWithMarginsAndLabelled) {
    Map({{30.1, 80.2, 10}, {36.4, 110.3, 20}, {33, 95, 30}});
    const CompositeMapModel& m = AreaMap;
    EXPECT_EQ(m.MapSize, 7840);
    // The longitudes need 34 degrees, 78 to 112. The latitudes, only 30.1 to 36.4, are widened to
    // the same 34 so that one scale serves both directions.
    EXPECT_EQ(m.Extent.MinLon, 78);
    EXPECT_EQ(m.Extent.MaxLon, 112);
    EXPECT_EQ(m.Extent.MinLat, 16);
    EXPECT_EQ(m.Extent.MaxLat, 50);
    EXPECT_DOUBLE_EQ(m.MapScale, 7841.0 / 34);
    const std::set<std::string> printed = Printed();
    // Across 34 degrees of longitude only the multiples of 5 are labelled; the values in the next
    // line are neighbours that must stay blank.
    for (int v : {80, 85, 90, 95, 100, 105, 110}) EXPECT_TRUE(printed.count(vb::Str(v))) << v;
    for (int v : {79, 81, 82, 84, 111}) EXPECT_FALSE(printed.count(vb::Str(v))) << v;
    // The latitude span is above 20 degrees: even latitudes only.
    for (int lat = 16; lat <= 50; ++lat) EXPECT_EQ(printed.count(vb::Str(lat)) == 1, lat % 2 == 0) << lat;
    EXPECT_EQ(Screen.ws, 1);  // put back after the window
    EXPECT_EQ(m.Label6, "Drag the blinking cross-hair to the desired interpolation coordinates.");
}

TEST_F(CompositeMapTest, SoundingsWithinOneDegreeGetThatDegreeWidened) {
    // Calls the extent function alone, with no map loaded. Both spans come out as 2 degrees, so
    // the scale, which divides by the span, stays finite.
    const MapExtent e = MapExtentOf({35.2, 35.4}, {97.1, 97.3});
    EXPECT_EQ(e.MinLat, 34);
    EXPECT_EQ(e.MaxLat, 36);
    EXPECT_EQ(e.MinLon, 96);
    EXPECT_EQ(e.MaxLon, 98);
}

TEST_F(CompositeMapTest, WeightsAreInverseDistancesAndSuggestTheElevation) {
    const double lat0 = 35;
    Map({{North(lat0, 10), 90, 100}, {North(lat0, -30), 90, 200}, {34, 91, 150}});
    CrossAt(lat0, 90);
    const float w1 = XSounding.WeightX(1), w2 = XSounding.WeightX(2), w3 = XSounding.WeightX(3);
    const double d3 = GreatCircleNM(lat0, 90, 34, 91);
    // Each weight is the farthest distance divided by the sounding's own. Here d3 is about 78 nm,
    // giving roughly 7.8, 2.6 and 1, and a suggested elevation of about 127 m.
    EXPECT_NEAR(w2 * 30, w3 * d3, 1e-2);  // the farthest one weighs 1
    EXPECT_NEAR(w1 / w2, 3, 1e-3);
    const double e = (100 * w1 + 200 * w2 + 150 * w3) / (w1 + w2 + w3);
    EXPECT_EQ(AreaMap.MapElev(0), std::lround(e));
    EXPECT_EQ(AreaMap.Text1, vb::Format(AreaMap.MapElev(0), "#####0") + " m");
    EXPECT_EQ(AreaMap.Label1, "Lat:   35.00  N");
    EXPECT_EQ(AreaMap.Label2, "Lon:  90.00  W");
}

TEST_F(CompositeMapTest, TwoSoundingsTenAndThirtyMilesAwaySuggestTheirWeightedElevation) {
    const double lat0 = 35;
    Map({{North(lat0, 10), 90, 100}, {North(lat0, -30), 90, 204}});
    CrossAt(lat0, 90);
    EXPECT_NEAR(XSounding.WeightX(1), 3, 1e-3);
    EXPECT_NEAR(XSounding.WeightX(2), 1, 1e-6);
    EXPECT_EQ(AreaMap.MapElev(0), 126);  // (3 x 100 + 204) / 4
    // A sounding right under the cross-hair counts as 1 nm away.
    CrossAt(North(lat0, 10), 90);
    // The other sounding is now 40 nm away, so the weight is 40 / 1. Without the 1 nm floor the
    // division would be by zero.
    EXPECT_NEAR(XSounding.WeightX(1), 40, 0.05);
}

TEST_F(CompositeMapTest, ATimeSectionSitsOnSoundingOneWithEqualWeights) {
    Map({{35.2, 97.4, 357}, {35.2, 97.4, 357}, {35.2, 97.4, 357}}, "TIME");
    CompositeMapModel& m = AreaMap;
    EXPECT_FALSE(m.DistanceEnabled);
    EXPECT_NEAR(m.CrossX, m.MarkerX[1], 1e-9);
    EXPECT_NEAR(m.CrossY, m.MarkerY[1], 1e-9);
    // Only the ratio of the weights matters in a weighted mean, so three times 0.1 acts as three
    // times 1.
    for (long i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(XSounding.WeightX(i), 0.1f);
    // Neither the arrows nor the mouse move it.
    const double x = m.CrossX;
    m.KeyDown(39);
    m.MouseMove(x + 100, m.CrossY);
    // In a distance section this press would begin a drag and the next move would carry the
    // cross-hair along; here both leave it in place.
    m.MouseDown(x + 100, m.CrossY);
    m.MouseMove(x + 300, m.CrossY);
    EXPECT_EQ(m.CrossX, x);
    // Enter still opens the entry in Distance mode.
    EXPECT_TRUE(m.KeyPress(13));
    EXPECT_TRUE(m.EntryOpen);
    EXPECT_EQ(Words.MSG, "Distance");
}

TEST_F(CompositeMapTest, TheCrossHairBlinksMovesAndStaysInsideTheSquare) {
    Map({{30, 90, 0}, {36, 96, 0}});
    CompositeMapModel& m = AreaMap;
    EXPECT_TRUE(m.CrossShown);
    m.Timer1_Timer();
    EXPECT_FALSE(m.CrossShown);
    m.Timer1_Timer();
    EXPECT_TRUE(m.CrossShown);
    // Three cross-hairs of two lines each, all in the pen that undoes itself.
    size_t inverted = 0;
    for (const std::string& c : picture.calls())
        if (c.find("mode=10") != std::string::npos) ++inverted;
    EXPECT_EQ(inverted, 6u);
    const double x0 = m.CrossX;
    m.KeyDown(39);
    EXPECT_EQ(m.CrossX, x0 + 10);
    // A thousand steps of 10 are more than the square's 7840, so the cross-hair runs into its
    // limit, 250 short of the edge.
    for (int k = 0; k < 1000; ++k) m.KeyDown(39);
    EXPECT_EQ(m.CrossX, m.MapLeft + m.MapSize - 250);
    // A drag keeps the grab offset, stops at the edge and leaves the cross-hair where it was
    // while the pointer is outside the square.
    m.MouseMove(m.MapLeft + 1000, m.MapTop + 1000);
    m.MouseDown(m.MapLeft + 1000, m.MapTop + 1000);
    EXPECT_TRUE(m.Dragging);
    EXPECT_FALSE(m.TimerOn);
    // Measured after the press, so the offset is right whatever the press did to the cross-hair.
    // The expected positions below add it to the pointer and apply the 250 limit.
    const double grabX = m.CrossX - (m.MapLeft + 1000), grabY = m.CrossY - (m.MapTop + 1000);
    m.MouseMove(m.MapLeft + 400, m.MapTop + 2000);
    EXPECT_EQ(m.CrossX, std::max(m.MapLeft + 400 + grabX, double(m.MapLeft + 250)));
    EXPECT_EQ(m.CrossY, std::min(m.MapTop + 2000 + grabY, double(m.MapTop + m.MapSize - 250)));
    const double kept = m.CrossY;
    // Only the horizontal position is outside the square, yet the vertical one must not follow
    // either.
    m.MouseMove(m.MapLeft - 100, m.MapTop + 3000);
    EXPECT_EQ(m.CrossY, kept);
    m.MouseUp();
    EXPECT_FALSE(m.Dragging);
    EXPECT_TRUE(m.TimerOn);
    // Tab closes the window; with the entry open keys are ignored.
    m.mnuEqual_Click();
    EXPECT_FALSE(m.KeyPress(9));
    EXPECT_FALSE(m.KeyDown(37));
    EXPECT_FALSE(m.Closed);
    m.Command2_Click();
    EXPECT_TRUE(m.KeyPress(9));
    EXPECT_TRUE(m.Closed);
}

TEST_F(CompositeMapTest, AnElevationOutsideTheSoundingsIsCorrectedAlsoOnEnter) {
    struct Case {
        const char* name;
        std::vector<std::array<double, 3>> at;
        std::string typed, corrected;
        bool enter;
    };
    // The nearest limit replaces the typed value. With soundings at -20 and -5 the upper limit is
    // 0, so -3 becomes 0 and not -5.
    const Case cases[] = {
        {"above the highest", {{30, 90, 100}, {31, 91, 300}}, "500", "300", false},
        {"above the highest, confirmed with Enter", {{30, 90, 100}, {31, 91, 300}}, "500", "300", true},
        {"below the lowest", {{30, 90, 100}, {31, 91, 300}}, "50", "100", false},
        {"all below sea level", {{30, 90, -20}, {31, 91, -5}}, "-3", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Prompts and model are carried over from case to case; without clearing both, the count
        // of one message per case would not hold.
        prompts.clear();
        AreaMap = {};
        Map(c.at);
        CompositeMapModel& m = AreaMap;
        m.mnuDistance_Click();
        EXPECT_EQ(m.Frame1Height, 3615);
        EXPECT_TRUE(m.Text1Enabled);
        m.Text1 = c.typed;
        prompts.answer(platform::answer::OK);
        if (c.enter) {
            bool built = false;
            m.MiniSoundingPlot = [&] {
                built = true;
                // False means the mini sounding was closed without being expanded, so the map
                // stays open and returns to tracking.
                return false;
            };
            m.Text1_Enter();
            EXPECT_TRUE(built);
            EXPECT_EQ(Snd.ElevM, std::stod(c.corrected));
            EXPECT_EQ(Words.MSG, "InterpolatedArea");
            EXPECT_FALSE(m.EntryOpen);  // back to tracking after the mini sounding
        } else {
            EXPECT_TRUE(m.Text1_LostFocus());
            EXPECT_EQ(m.Text1, c.corrected);
        }
        // Exactly one message on either path: Enter corrects the value and builds with it without
        // asking again.
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, kElevationRangeTitle);
    }
}

TEST_F(CompositeMapTest, InterpolateSoundingBuildsWithTheModesWeightsAndElevation) {
    struct Case {
        const char* name;
        bool equal;
        std::string typed;  // empty: the suggestion kept
        float elev;
        float weight1;
    };
    // Two soundings, 10 and 30 nm from the cross-hair, at 100 and 200 m.
    const Case cases[] = {
        {"distance, suggestion kept", false, "", 125, 3},
        {"distance, typed", false, "150", 150, 3},
        {"equal, suggestion kept", true, "", 125, 1},
        {"equal, typed", true, "180", 180, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AreaMap = {};
        Map({{North(35, 10), 90, 100}, {North(35, -30), 90, 200}});
        CompositeMapModel& m = AreaMap;
        // Has to precede the menu click: the suggestion kept by the entry is the one made for the
        // cross-hair's last position.
        CrossAt(35, 90);
        if (c.equal) m.mnuEqual_Click();
        else m.mnuDistance_Click();
        if (!c.typed.empty()) m.Text1 = c.typed;
        bool shown = false;
        m.MiniSoundingPlot = [&] {
            shown = true;
            EXPECT_EQ(Words.MSG, "InterpolatedArea");
            return false;
        };
        m.Command1_Click();
        EXPECT_TRUE(shown);
        EXPECT_EQ(Snd.ElevM, c.elev);
        EXPECT_NEAR(XSounding.WeightX(1), c.weight1, 1e-3);
        EXPECT_EQ(Snd.LatHem, "N");
        EXPECT_NEAR(Snd.LatDM, 35, 1e-4);
        EXPECT_GT(Snd.PresLvl, 5);
        EXPECT_GT(m.ProgressMax, 0);
        EXPECT_FALSE(m.ProgressVisible);
        EXPECT_TRUE(m.TimerOn);
        EXPECT_FALSE(m.Closed);
    }
    // An expanded mini sounding closes the window.
    AreaMap.mnuDistance_Click();
    // AreaMap still holds the last case's map. Its callback refers to that case's local `shown`,
    // which no longer exists, so it must be replaced before the next build.
    AreaMap.MiniSoundingPlot = [] { return true; };
    AreaMap.Command1_Click();
    EXPECT_TRUE(AreaMap.Closed);
}

}  // namespace
}  // namespace velt::test
