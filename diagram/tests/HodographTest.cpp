// The hodograph of the Norman sounding of 2011-05-22 12Z (largest wind 64 kt at 197 mb) and of
// small made-up soundings: the scale and its work file, the wind-to-point transform and its
// inverse (the cursor read-out), the storm-motion box and legend on the recording screen, the
// helicity contours and the data table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "diagram/HodoCursor.h"
#include "diagram/DrawText.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoFrame.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoTable.h"
#include "diagram/Hodogram3D.h"
#include "diagram/StormMotionBox.h"
#include "diagram/tests/HodographFixture.h"
#include "diagram/DrawColors.h"
#include "sounding/AnalysisState.h"
#include "sounding/QuickFiles.h"

namespace velt {
namespace {

using test::HodographTest;

using test::SmallWinds;

// Geometry of a hand-made panel: origin (2000, 2000), radius 1000 for HodoMaxSpeed 40.
void HandGeometry() {
    // One unit of speed covers 1000 / 40 = 25 page units here, so a speed of 20 lands 500 from the
    // origin. The box reaches 1100 from the origin on each side, which leaves 100 units outside
    // the outermost ring.
    HodoGeo.HodoOriginX = HodoGeo.HodoCenterX = 2000;
    HodoGeo.HodoOriginY = HodoGeo.HodoCenterY = 2000;
    HodoGeo.HodoRadius = 1000;
    HodoGeo.HodoMaxSpeed = 40;
    HodoGeo.HodoAspect = 1;
    HodoGeo.HodoBoxLeft = 900;
    HodoGeo.HodoBoxRight = 3100;
    HodoGeo.HodoBoxTop = 900;
    HodoGeo.HodoBoxBottom = 3100;
}

// Matches part of a text, so a caller can look for a label without knowing the padding or values
// printed around it. An empty list of texts gives false.
bool Contains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

TEST(HodoRingLadder, RoundsTheLargestWindUpToARungWithItsRingStep) {
    struct Case {
        float max;
        bool hodogram;
        float scale, step;
    };
    // A maximum that is itself a rung stays there (300 gives 300), while one just past it moves to
    // the next (301 gives 400). The smallest rung is 5, even for a wind of 0.5. The second field
    // asks for the 3-D view's ladder, which has a rung of 125 in steps of 25.
    const Case cases[] = {
        {48, false, 50, 10},  {5, false, 5, 1},    {301, false, 400, 100}, {64, false, 75, 15},
        {32.9f, false, 40, 10}, {0.5f, false, 5, 1}, {300, false, 300, 100}, {48, true, 50, 10},
        {4, true, 5, 1},      {120, true, 125, 25},
    };
    for (const Case& c : cases) {
        const RingChoice r = HodoRingLadder(c.max, c.hodogram);
        EXPECT_EQ(r.maximum, c.scale) << c.max << (c.hodogram ? " 3-D" : "");
        EXPECT_EQ(r.step, c.step) << c.max << (c.hodogram ? " 3-D" : "");
    }
}

TEST_F(HodographTest, TheNormanPanelKeepsItsScaleInTheWorkFileInEitherUnit) {
    struct Case {
        const char* units;
        double max, step;
    };
    // 64 kt is 32.9 m/s: the rungs 75/15 and 40/10.
    for (const Case c : {Case{"KNOTS", 75, 15}, Case{"M/S", 40, 10}}) {
        // The sounding is loaded again for each unit, and the unit is set after the load, just
        // before the view that has to use it.
        if (!LoadOun()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": wyoming/OUN_2011052212.txt";
        Cfg.WindUnits_s = c.units;
        HodographView();
        const std::vector<double> f = HodoDataFields();
        // The count is asserted before f[1] and f[2] are read, since a missing or short work file
        // would otherwise be indexed past its end.
        ASSERT_EQ(f.size(), 17u) << c.units;
        EXPECT_EQ(f[1], c.max) << c.units;
        EXPECT_EQ(f[2], c.step) << c.units;
        // HodoRawMax is the largest wind before rounding up to a rung, already in the display
        // unit: 64 in knots, 64 * 0.514444 = 32.92 in m/s.
        EXPECT_NEAR(HodoGeo.HodoRawMax, c.max == 75 ? 64 : 64 * 0.514444, 1e-3) << c.units;
        // The panel's box and the radius the rings settled on: 5 rings each side.
        EXPECT_EQ(HodoGeo.HodoBoxLeft, 2200);
        EXPECT_EQ(HodoGeo.HodoRingsRight, c.max / c.step);
        // The radius is cut to a multiple of the ring count so that rings lie a whole number of
        // units apart. 75/15 gives 5 rings and keeps 1450, 290 per ring; 40/10 gives 4 rings and
        // 1450 - 2 = 1448, 362 per ring.
        EXPECT_EQ(HodoGeo.HodoRadius, 1450 - 1450 % HodoGeo.HodoRingsRight);
    }
}

TEST_F(HodographTest, ALoopWithoutRescalingReplaysTheScaleAndLeavesTheWorkFileAlone) {
    if (!LoadOun()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": wyoming/OUN_2011052212.txt";
    // This first view runs in the default unit and writes the scale of 75 that the loop must then
    // replay.
    HodographView();
    const std::string file = Paths.DriveUser + "HodoData.Dat";
    std::ifstream before(file);
    const std::string kept((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    // The next sounding of the loop would take 40 m/s; the loop keeps 75 kt.
    Cfg.WindUnits_s = "M/S";
    HodoView.LoopRun_s = "37";
    Pgm.LoopNoReScaling = -1;
    screen.clearCalls();
    HodographView();
    // The unit has changed to M/S but the maximum is still 75, so the scale was taken over from
    // the earlier view and not worked out from the winds again.
    EXPECT_EQ(HodoGeo.HodoMaxSpeed, 75);
    EXPECT_TRUE(Contains(test::Texts(screen), "Image hold time: "));
    std::ifstream after(file);
    // The whole text is compared, so a rewrite of any of the fields with other values would show.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), kept);
}

// The Cursor/Wind box under the hodograph keeps clear of the pressure axis's labels beside the
// hodograph, on a page of the drawing's own shape and on a wider one (a maximised window, where
// the hodograph gets narrower and the axis moves left under the box), and still holds its
// read-outs.
TEST_F(HodographTest, TheCursorBoxStaysClearOfThePressureLabels) {
    if (!LoadOun()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": wyoming/OUN_2011052212.txt";
    for (const double aspect : {1.0, 1.25}) {
        SCOPED_TRACE(aspect);
        const float ws = static_cast<float>(1 / aspect);  // a unit across `aspect` times a unit down
        // The stretch has to be in place before StandardLayout and the view, because both the
        // layout and the recorded x positions are judged under it. An aspect of 1.25 gives 0.8.
        Screen.ws = ws;
        StandardLayout();
        screen.clearCalls();
        HodographView();
        // The box as drawn (the recording holds x divided by the stretch), from the read-out's corner.
        const double top = HodoWork.HodoReadoutY;
        // Both stay 0 when no box with this top edge and a height of 290 is found, and the check
        // that right exceeds left then fails.
        double left = 0, right = 0;
        for (const test::LineCall& l : test::LineCalls(screen))
            if (l.shape == "Box" && l.y1 == top && l.y2 == top + 290) left = l.x1, right = l.x2;
        double labelsLeft = 1e9;
        long labels = 0;
        for (const test::PrintCall& p : test::PrintCalls(screen)) {
            if (p.text != "1000" && p.text != "900" && p.text != "850" && p.text != "800" && p.text != "700") continue;
            ++labels;
            // A label that starts below the bottom of the box cannot run into it. It counts
            // towards the number of labels found but does not limit the box's right edge.
            if (p.y < top + 290) labelsLeft = std::min(labelsLeft, p.x);
        }
        // The cursor's read-out (430 in from the box's corner) fits inside.
        Fontz(FontFixedLarge);
        const double readout = 400 + PrintSizer("360/100 kts").Width;
        // Put back before the assertions, because a failing ASSERT leaves the test at once and
        // would otherwise leave the stretch set. ResetHodograph does not touch Screen.
        Screen.ws = 1;
        ASSERT_GT(right, left);
        ASSERT_GE(labels, 4);
        EXPECT_LT(right, labelsLeft) << "box " << left << ".." << right;
        // Recorded x values are divided by the stretch, so the box's width is multiplied by it
        // again before it is compared with the text's width.
        EXPECT_GE((right - left) * ws, readout);
    }
}

TEST_F(HodographTest, AStormMotionFasterThanTheWindsRaisesTheMaximumAsWritten) {
    struct Case {
        const char* units;
        int16_t plot;
        float max;
    };
    // The speed in the storm motion's text counts with its number unchanged in either unit, so
    // 240/60 gives 60 even in m/s. With plotting off the winds alone decide: 40 kt, or 40 *
    // 0.514444 = 20.58 m/s.
    const Case cases[] = {{"KNOTS", -1, 60}, {"M/S", -1, 60}, {"KNOTS", 0, 40}, {"M/S", 0, 40 * 0.514444f}};
    for (const Case& c : cases) {
        SmallWinds({{0, 180, 10}, {1000, 220, 25}, {3000, 250, 40}, {6000, 270, 35}});
        Cfg.WindUnits_s = c.units;
        Cfg.PlotStormMotion = c.plot;
        Snd.StormMotion = "240/60";
        // The two steps are called without the rest of the view, so HodoMaxSpeed is seen before it
        // is rounded up to a rung: 20.58 rather than 40. The winds must be loaded first, in the
        // unit just set.
        HodoLoadWinds();
        HodoDepth();
        EXPECT_NEAR(HodoGeo.HodoMaxSpeed, c.max, 1e-4) << c.units << " " << c.plot;
    }
}

TEST_F(HodographTest, AWindPlotsDownwindAtItsShareOfTheRadius) {
    HandGeometry();
    struct Case {
        const char* units;
        double dir, spd, x, y;
    };
    // 20 kt from 270 at 40 kt for 1000 units: 500 east. In m/s the 20 kt are 10.29 of 40 m/s.
    const Case cases[] = {{"KNOTS", 270, 20, 2500, 2000}, {"KNOTS", 360, 40, 2000, 3000},
                          {"KNOTS", 225, 40 * std::sqrt(2.0), 3000, 1000}, {"M/S", 270, 20, 2257, 2000}};
    // Page y grows downwards, so a north wind of 40 ends at y 3000. The wind from 225 has
    // components of 40 to the east and to the north and lands at (3000, 1000), outside the ring:
    // points are not held to the radius. In m/s, 10.29 / 40 * 1000 = 257.2 becomes a whole 257.
    for (const Case& c : cases) {
        Cfg.WindUnits_s = c.units;
        const HodoXY p = HodoWindXY(c.dir, c.spd);
        EXPECT_EQ(p.x, c.x) << c.units << " " << c.dir;
        EXPECT_EQ(p.y, c.y) << c.units << " " << c.dir;
    }
}

TEST_F(HodographTest, EveryNormanLevelReadsBackThroughTheCursor) {
    if (!LoadOun()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": wyoming/OUN_2011052212.txt";
    HodographView();
    // With this flag on, HodoCursorText leaves its result in HodoVectorDir and HodoVectorSpeed,
    // which the loop reads after each call.
    HodoWork.HodoVectorCalc = -1;
    long checked = 0;
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        // Plotted points are whole page units, so a very light wind loses its direction. At 75 kt
        // for 1450 units, 2 kt is only about 39 units long, and half a unit sideways already turns
        // it by 0.7 degrees.
        if (Snd.DIR(i) <= 0 || Snd.HGT(i) > HodoGeo.HodoLayerTop || Snd.SPD(i) < 2) continue;
        const HodoXY p = HodoWindXY(Snd.DIR(i), Snd.SPD(i));
        HodoCursorText(static_cast<float>(p.x), static_cast<float>(p.y));
        double dd = std::fabs(HodoWork.HodoVectorDir - Snd.DIR(i));
        // Directions wrap at 360: a read-out of 359 against a level of 1 differs by 358, which
        // becomes 2.
        dd = std::min(dd, 360 - dd);
        EXPECT_LE(dd, 1.0) << "level " << i;
        EXPECT_LE(std::fabs(HodoWork.HodoVectorSpeed - Snd.SPD(i)), 1.0) << "level " << i;
        ++checked;
    }
    // Guards against a loop that skipped nearly every level and so proved little.
    EXPECT_GT(checked, 40);
}

TEST_F(HodographTest, TheCursorReadsTheWindAPointStandsFor) {
    HandGeometry();
    HodoView.HodoPanel = -1;
    HodoView.DragHodoMarks = -1;  // stores the read-out
    struct Case {
        double x, y;
        int dirLow, dirHigh;
        double speed;
    };
    // The direction read is the one the wind comes from, opposite to where the point lies. A north
    // wind reads 360, while 0 stands for the calm at the origin. The diagonal points are offset by
    // 300 and 400, a distance of 500, so 500 / 1000 * 40 = 20; their directions are only held to
    // the right quadrant.
    const Case cases[] = {
        {2000, 2000, 0, 0, 0},          // the origin
        {3000, 2000, 270, 270, 40},     // due east on the outermost ring
        {2000, 1000, 180, 180, 40},     // due north
        {1000, 2000, 90, 90, 40},       // due west
        {2000, 3000, 360, 360, 40},     // due south
        {2300, 1600, 181, 269, 20},     // north-east
        {2300, 2400, 271, 359, 20},     // south-east
        {1700, 1600, 91, 179, 20},      // north-west
        {1700, 2400, 1, 89, 20},        // south-west
    };
    for (const Case& c : cases) {
        HodoCursorText(static_cast<float>(c.x), static_cast<float>(c.y));
        EXPECT_GE(HodoWork.HodoCursorDir, c.dirLow) << c.x << "," << c.y;
        EXPECT_LE(HodoWork.HodoCursorDir, c.dirHigh) << c.x << "," << c.y;
        EXPECT_NEAR(HodoWork.HodoCursorSpeed, c.speed, 0.05) << c.x << "," << c.y;
    }
}

TEST_F(HodographTest, TwoPointsUnderTheMouseGiveTheLowerLevel) {
    HodoWork.WindFirstShown = 1;
    HodoWork.WindLastShown = 3;
    HodoWork.HodoPointX.redim(3);
    HodoWork.HodoPointY.redim(3);
    // The arrays of HodoWork count from 1, so the element at index 0 here is only a filler that
    // keeps the indices equal.
    const int16_t xs[] = {0, 1500, 1510, 1505}, ys[] = {0, 800, 810, 2000};
    for (long i = 1; i <= 3; ++i) {
        HodoWork.HodoPointX(i) = xs[i];
        HodoWork.HodoPointY(i) = ys[i];
    }
    // Level 2 is nearer to this point (2 and 4 away against 8 and 6), yet level 1 is the answer:
    // the first level within reach wins, not the closest.
    EXPECT_EQ(HodoCursorCopy(1508, 806), 1);
    // Level 1 is now 20 and 18 away and out of reach, while level 2 at 10 and 8 is still within
    // it.
    EXPECT_EQ(HodoCursorCopy(1520, 818), 2);
    // Level 3 is 15 below in y, which is too far, and 0 is the answer when no level is hit.
    EXPECT_EQ(HodoCursorCopy(1505, 2015), 0);
}

// The storm-motion box of a panel on the recording screen.
class StormBoxTest : public HodographTest {
protected:
    // Draws the box on a fresh recording and returns its texts. SRH3km is set to 150 on each call,
    // so a value given to it beforehand does not last. SmallWinds leaves the storm motion, the
    // unit and the method alone, so a test sets those before calling.
    std::vector<std::string> DrawBox() {
        SmallWinds({{0, 180, 10}, {1000, 220, 25}, {3000, 250, 40}, {6500, 270, 35}});
        HandGeometry();
        HodoView.HodoPanel = -1;
        HodoView.HodoDisplay = -1;
        Cfg.PlotStormMotion = -1;
        Analysis.SRH3km = 150;
        screen.clearCalls();
        StormMotionBox(0);
        return test::Texts(screen);
    }
};

TEST_F(StormBoxTest, TheStormMotionShowsInTheDisplayUnit) {
    struct Case {
        const char* units;
        const char* vector;
    };
    // The storm motion is held in knots whatever the display unit: 25 * 0.514444 = 12.86, shown as
    // 12.9 m/s. The direction is not affected.
    for (const Case c : {Case{"M/S", " Storm-Motion: 250/12.9 m/s (using a 0-6 km layer)"},
                         Case{"KNOTS", " Storm-Motion: 250/25 kts (using a 0-6 km layer)"}}) {
        Cfg.WindUnits_s = c.units;
        Pgm.StormMethod = 2;
        Snd.StormMotion = "250/25";
        const std::vector<std::string> texts = DrawBox();
        EXPECT_TRUE(Contains(texts, c.vector)) << c.units;
    }
}

TEST_F(StormBoxTest, MissingValuesShowTwoDashes) {
    Pgm.EffectiveSRHflag = -1;
    // Two different markers stand for a missing helicity: -999 here and 99999 below. Both must
    // print as dashes and not as numbers.
    Analysis.EffSRH = -999;
    Snd.StormMotion = "250/25";
    const std::vector<std::string> texts = DrawBox();
    Analysis.SRH3km = 99999;
    Analysis.SRH1km = 99999;
    const std::vector<std::string> missing = DrawBox();
    EXPECT_TRUE(Contains(texts, "Effective s-rH: -- (0-0km)"));
    EXPECT_TRUE(Contains(missing, "s-rH/1km:  --"));
    // The helicity row of the first drawing had its value.
    EXPECT_TRUE(Contains(texts, "s-rH/3km: 150"));
}

TEST_F(StormBoxTest, SouthernBunkersVectorsSwapTheirNames) {
    // With the sign negative, the vector in Snd.StormMotion is labelled LM and the one in
    // BunkersLM_s is labelled RM. Texts, legend and colours have to agree on that: colour 4 stays
    // with the storm motion in use and 13 with the other mover.
    Analysis.HemiSign = -1;
    Pgm.StormMethod = 1;
    Hodo.PlotLeftMover = -1;
    Snd.StormMotion = "250/25";
    Analysis.BunkersLM_s = "300/20";
    const std::vector<std::string> texts = DrawBox();
    EXPECT_TRUE(Contains(texts, " Storm-Motion: LM: 250/25 kts "));
    EXPECT_TRUE(Contains(texts, "RM: 300/20 kts "));
    std::vector<test::PrintCall> legend;
    for (const test::PrintCall& p : test::PrintCalls(screen))
        if (p.text.rfind("Storm Vector", 0) == 0) legend.push_back(p);
    // Asserted because both entries are indexed below.
    ASSERT_EQ(legend.size(), 2u);
    EXPECT_EQ(legend[0].text, "Storm Vector (LM)");
    // The recording keeps six digits of a colour.
    auto six = [](long c) { return static_cast<long>(std::stod(std::to_string(c).substr(0, 6) + std::string(std::to_string(c).size() > 6 ? std::to_string(c).size() - 6 : 0, '0'))); };
    EXPECT_EQ(legend[0].colour, six(ResolveColor(4)));
    EXPECT_EQ(legend[1].text, "Storm Vector (RM)");
    EXPECT_EQ(legend[1].colour, six(ResolveColor(13)));
}

// A panel of 1000 units to 50 knots around (2000, 2000) with a trace width of 2 on white paper.
void VectorPanel() {
    // Speeds scale by 1000 / 50 = 20 units per knot, so the 25 kt vectors of the tests below end
    // 500 units from the centre.
    HodoGeometryState& g = HodoGeo;
    g.HodoOriginX = g.HodoOriginY = 2000;
    g.HodoRadius = 1000;
    g.HodoMaxSpeed = 50;
    g.HodoAspect = 1;
    g.HodoCircleAspect = 1;
    Hodo.HodoLineWidth = 2;
    // Makes colour 15 the paper colour, which is how the cases below ask for a vector to be wiped.
    Draw.BackColorNum = 15;
}

// What the recording shows of a vector's end. The first line is the shaft; an arrowhead adds three
// more lines, and a dot adds one circle instead.
struct TipShape {
    std::size_t lines = 0, circles = 0;
    std::string firstLine, circle;
};
TipShape TipOf(const platform::RecordingSurface& s) {
    TipShape t;
    const std::vector<std::string> lines = test::CallsOf(s, "Line"), circles = test::CallsOf(s, "Circle");
    t.lines = lines.size();
    t.circles = circles.size();
    if (!lines.empty()) t.firstLine = lines.front();
    if (!circles.empty()) t.circle = circles.front();
    return t;
}

TEST_F(HodographTest, AVectorEndsInADotWhileTheMouseDragsAndInAnArrowheadWhenItWipes) {
    struct Case {
        const char* what;
        long colour;
        const char* msg;
        int16_t dragMarks, dragEdit, fullView;
        std::size_t lines, circles;
        const char* width;   // the pen width of the vector's line
        const char* radius;  // of the dot, when there is one
    };
    // A drag of the hodograph marks gives a dot in any colour, while editing the sounding gives
    // one only when the vector is not drawn in the paper colour. The dot's radius is twice the pen
    // width, and twice that again in the 3-D view. A front's vector has neither dot nor arrowhead,
    // even with both drags on, and its pen is twice as wide.
    const Case cases[] = {
        {"a plain vector", 4, "", 0, 0, 0, 4, 0, "w=2", ""},
        {"wiped in the paper colour", 15, "", 0, 0, 0, 4, 0, "w=2", ""},
        {"drawn while the sounding is edited", 4, "", 0, -1, 0, 1, 1, "w=2", "r=4 "},
        {"wiped while the sounding is edited", 15, "", 0, -1, 0, 4, 0, "w=2", ""},
        {"wiped during a hodograph drag", 15, "", -1, 0, 0, 1, 1, "w=2", "r=4 "},
        {"drawn during a drag in the 3-D view", 4, "", -1, 0, -1, 1, 1, "w=2", "r=8 "},
        {"a front's vector", 4, "front", -1, -1, 0, 1, 0, "w=4", ""},
    };
    for (const Case& c : cases) {
        VectorPanel();
        Words.MSG = c.msg;
        HodoView.DragHodoMarks = c.dragMarks;
        Modes.DragEdit = c.dragEdit;
        Hodo3DState.HodoFullView = c.fullView;
        screen.clearCalls();
        HodoVectorMarks(2000, 2000, 270, 25, c.colour, "kts");
        const TipShape t = TipOf(screen);
        EXPECT_EQ(t.lines, c.lines) << c.what;
        // The blank at the end of the expected text makes the last coordinate match as a whole
        // number, so 20005 would not pass for 2000.
        EXPECT_EQ(t.circles, c.circles) << c.what;
        // A west wind's vector points east: its tip half the radius right of the centre.
        EXPECT_EQ(t.firstLine.rfind("Line 2000 2000 2500 2000 ", 0), 0u) << c.what << ": " << t.firstLine;
        EXPECT_NE(t.firstLine.find(c.width), std::string::npos) << c.what << ": " << t.firstLine;
        if (c.circles > 0) {
            EXPECT_EQ(t.circle.rfind(std::string("Circle 2500 2000 ") + c.radius, 0), 0u) << c.what << ": " << t.circle;
        }
    }
    // ResetHodograph does not clear Hodo3DState, so the test does it here to keep the full-view
    // flag from reaching later tests.
    Hodo3DState = {};
}

TEST_F(HodographTest, TheStormVectorRecordsItsTipAndDrawsAsItsModeSays) {
    struct Case {
        const char* what;
        const char* motion;
        const char* msg;
        int16_t plotted, dragMarks;
        long colour;
        std::size_t lines, circles;
        const char* msgAfter;
        bool tipMoves;
    };
    // The tip is worked out even when nothing is drawn, since callers may need only its position.
    // NoSMplot and SkipPlot stop the drawing once and are then cleared. With plotting switched off
    // the word is left as it was. Only an empty storm motion leaves the tip alone.
    const Case cases[] = {
        {"drawn with its arrowhead", "270/25", "", -1, 0, 4, 4, 0, "", true},
        {"computed only", "270/25", "NoSMplot", -1, 0, 4, 0, 0, "", true},
        {"skipped by its caller", "270/25", "SkipPlot", -1, 0, 4, 0, 0, "", true},
        {"switched off", "270/25", "SkipPlot", 0, 0, 4, 0, 0, "SkipPlot", true},
        {"during a drag", "270/25", "", -1, -1, 4, 1, 1, "", true},
        {"wiped during a drag", "270/25", "", -1, -1, 15, 1, 1, "", true},
        {"without a storm motion", "", "", -1, 0, 4, 0, 0, "", false},
    };
    for (const Case& c : cases) {
        VectorPanel();
        Cfg.PlotStormMotion = c.plotted;
        Snd.StormMotion = c.motion;
        Words.MSG = c.msg;
        HodoView.DragHodoMarks = c.dragMarks;
        // A value no tip can have here, so an untouched field is told from a written one.
        HodoWork.HodoCursorDir = HodoWork.HodoCursorSpeed = 7;
        screen.clearCalls();
        StormVectorPlot(c.colour);
        const TipShape t = TipOf(screen);
        EXPECT_EQ(t.lines, c.lines) << c.what;
        EXPECT_EQ(t.circles, c.circles) << c.what;
        EXPECT_EQ(Words.MSG, c.msgAfter) << c.what;
        // HodoCursorDir and HodoCursorSpeed carry the tip's x and y after this call, not a
        // direction and a speed: 2000 + 25 * 20 = 2500 across and 2000 down.
        EXPECT_NEAR(HodoWork.HodoCursorDir, c.tipMoves ? 2500.0 : 7.0, 0.01) << c.what;
        EXPECT_NEAR(HodoWork.HodoCursorSpeed, c.tipMoves ? 2000.0 : 7.0, 0.01) << c.what;
    }
}

TEST_F(HodographTest, HelicityContoursRunAtTheirIntervalAndLeaveTheStormMotion) {
    if (!LoadOun()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": wyoming/OUN_2011052212.txt";
    HodographView();
    // The contours are computed by trying other storm motions in the shared sounding state, so the
    // values in use are kept here to show that they come back.
    const std::string mode = Snd.StormMode, motion = Snd.StormMotion;
    const float srh3 = Analysis.SRH3km;
    Hodo.HelicityDepth = 3;
    Hodo.HelicityInterval = 200;
    HelicityContours();
    const std::vector<HelicitySegment> segments = HelicityContour.Segments;
    EXPECT_EQ(Snd.StormMode, mode);
    EXPECT_EQ(Snd.StormMotion, motion);
    EXPECT_EQ(Analysis.SRH3km, srh3);
    ASSERT_GE(segments.size(), 2u);
    const HodoGeometryState& g = HodoGeo;
    auto onFrame = [](double x, double y) {
        return std::fabs(x - g.HodoBoxLeft) < 1e-6 || std::fabs(x - g.HodoBoxRight) < 1e-6 ||
               std::fabs(y - g.HodoBoxTop) < 1e-6 || std::fabs(y - g.HodoBoxBottom) < 1e-6;
    };
    for (const HelicitySegment& s : segments) {
        EXPECT_NE(s.level, 0);
        // Levels are counted in steps of 200 from -900: -700, -500, up to -100, 100, 300. The zero
        // level is therefore never among them at this interval.
        EXPECT_EQ((s.level + 900) % 200, 0) << s.level;
        // Helicity is linear in the storm motion, so the contour of one level is a straight line,
        // and both of its ends must lie on an edge of the box.
        EXPECT_TRUE(onFrame(s.x1, s.y1) && onFrame(s.x2, s.y2)) << s.level;
    }
    // A depth of 0 switches the contours off, and the call must also drop the segments of the
    // previous run.
    Hodo.HelicityDepth = 0;
    HelicityContours();
    EXPECT_TRUE(HelicityContour.Segments.empty());
}

TEST_F(HodographTest, AFailingContourPointStillRestoresTheStormMotion) {
    if (!LoadOun()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": wyoming/OUN_2011052212.txt";
    HodographView();
    const std::string mode = Snd.StormMode, motion = Snd.StormMotion;
    // With an empty storm motion the comparison at the end would hold even if nothing had been
    // restored.
    ASSERT_FALSE(motion.empty());
    Hodo.HelicityDepth = 1;
    // Speeds lost from the sounding make the helicity of the first point fail.
    const vb::Array<float> speeds = Snd.SPD;
    Snd.SPD = vb::Array<float>{};
    EXPECT_THROW(HelicityContours(), vb::RuntimeError);
    Snd.SPD = speeds;
    EXPECT_EQ(Snd.StormMode, mode);
    EXPECT_EQ(Snd.StormMotion, motion);
}

TEST_F(HodographTest, TheDataTablePagesByThirtyFiveLevels) {
    SmallWinds({{0, 180, 10}, {1000, 220, 25}, {3000, 250, 40}, {6000, 270, 0}});
    VeltCalc(0);
    Display.HodoView = -1;
    HodoView.HodoDisplay = -1;
    struct Case {
        int16_t shown, pages;
    };
    // Pages are the levels divided by 35 and rounded up: 36 needs a second page, 70 still fits on
    // two and 71 needs a third.
    for (const Case c : {Case{36, 2}, Case{35, 1}, Case{70, 2}, Case{71, 3}}) {
        HodoWork.WindFirstShown = 1;
        HodoWork.WindLastShown = c.shown;
        int16_t code = 0;
        HodoDataTable(code);
        EXPECT_EQ(HodoWork.TablePages, c.pages) << c.shown;
        EXPECT_EQ(HodoWork.TableLast, std::min<int16_t>(c.shown, 35)) << c.shown;
    }
    // Three pages scroll and page; one page does not.
    for (const int16_t c : {101, 101, 103, 102, 104}) {
        // HodoDataTable takes its code by reference, so each call gets a variable of its own. The
        // moves down (101, 101, 103) are undone by 102 and 104, and the table ends on its first
        // page.
        int16_t code = c;
        HodoDataTable(code);
    }
    EXPECT_EQ(HodoWork.TableFirst, 1);
    EXPECT_EQ(HodoWork.TableLast, 35);
    int16_t pageDown = 103;
    HodoDataTable(pageDown);
    HodoDataTable(pageDown);
    HodoDataTable(pageDown);
    // The last page is kept full: paging down stops at 71 - 34 = 37, so that 37 to 71 still show
    // 35 rows, and a further page down changes nothing.
    EXPECT_EQ(HodoWork.TableFirst, 71 - 34);
    EXPECT_EQ(HodoWork.TableLast, 71);
    HodoWork.WindLastShown = 35;
    int16_t full = 0;
    HodoDataTable(full);
    int16_t down = 101;
    HodoDataTable(down);
    EXPECT_EQ(HodoWork.TableFirst, 1);
    // A calm level.
    EXPECT_EQ(HodoTableRow(4).substr(20, 9), "     0 / ");
}

TEST_F(HodographTest, ACustomRangeLabelsItsBoxAndPlotsOnlyItsLevels) {
    if (!LoadOun()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": wyoming/OUN_2011052212.txt";
    Cfg.HodoDepthMode_s = "Limit";
    Cfg.HodoDepthBase = 0;
    Cfg.HodoDepthTop = 3;
    HodographView();
    // The range is set in kilometres, but the layer top is held in metres like the level heights
    // it is compared with.
    EXPECT_EQ(HodoGeo.HodoLayerTop, 3000);
    EXPECT_TRUE(Contains(test::Texts(screen), "0 - 3 km"));
    long last = 0;
    for (long i = 1; i <= Snd.WindLvl; ++i)
        if (Snd.HGT(i) <= 3000) last = i;
    // Makes sure the cut falls inside the sounding, with levels on both sides of it; otherwise the
    // end of the trace would say nothing about the range.
    ASSERT_GT(last, 1);
    ASSERT_LT(last, Snd.WindLvl);
    const HodoXY p = HodoWindXY(Snd.DIR(last), Snd.SPD(last));
    // The trace ends at the highest level within 3000 m.
    EXPECT_EQ(HodoGeo.HodoCenterX, p.x);
    EXPECT_EQ(HodoGeo.HodoCenterY, p.y);
}


// Two soundings compared: the compare work files hold the first ("Compare 2.dat") and the
// second ("Compare 1.dat") in the quick layout.
class HodoCompareTest : public HodographTest {
protected:
    void SetUp() override {
        HodographTest::SetUp();
        Save("Compare 2.dat", kFirst, "240/20");
        Save("Compare 1.dat", kSecond, "150/15");
        // Save fills the current sounding in order to write it, so the first sounding has to be
        // put back after both files are written. The tests then start with it as the current one.
        SmallWinds(kFirst);
        VeltCalc(0);
        Words.MSG.clear();
        Snd.StormMotion = "240/20";
        HodoView.CompareFlag = -1;
    }
    static void Save(const char* file, const std::vector<std::vector<double>>& winds, const char* motion) {
        SmallWinds(winds);
        Snd.StormMotion = motion;
        std::string name = file;
        SaveRAWquick(name);
    }
    // Whether a line of the colour joins the points of winds a and b of the drawing made last.
    bool Joined(long colour, const std::vector<double>& a, const std::vector<double>& b) const {
        const HodoXY p = HodoWindXY(a[1], a[2]), q = HodoWindXY(b[1], b[2]);
        const std::vector<test::LineCall> lines = test::LineCalls(screen);
        // The recording shortens a colour's digits, so the colour looked for goes through the same
        // formatting before it is compared.
        const long recorded = static_cast<long>(std::stod(test::Rec(static_cast<double>(ResolveColor(colour)))));
        return std::any_of(lines.begin(), lines.end(), [&](const test::LineCall& l) {
            return l.colour == recorded && std::fabs(l.x1 - p.x) < 0.5 && std::fabs(l.y1 - p.y) < 0.5 &&
                   std::fabs(l.x2 - q.x) < 0.5 && std::fabs(l.y2 - q.y) < 0.5;
        });
    }
    const std::vector<std::vector<double>> kFirst{{0, 180, 10}, {1000, 220, 25}, {3000, 250, 40}};
    const std::vector<std::vector<double>> kSecond{{0, 90, 10}, {1000, 120, 20}, {3000, 150, 30}, {5000, 180, 30}};
};

TEST_F(HodoCompareTest, TheInsetDrawsTheFirstSoundingAndOverlaysTheSecond) {
    StandardLayout();
    Draw.PixPerUnitX = Draw.PixPerUnitY = 0.15;
    Screen.ws = 1;
    // Only the drawing of the second sounding shows the pair.
    HodoView.CompareSecond = 0;
    screen.clearCalls();
    HodoPlot("mini");
    EXPECT_TRUE(test::LineCalls(screen).empty());

    HodoView.CompareSecond = -1;
    HodoPlot("mini");
    // The first sounding's largest wind is 40 and the second's 30, so a scale taken from the
    // overlay would show up here.
    EXPECT_EQ(HodoGeo.HodoMaxSpeed, 40) << "the scale of the first sounding's winds";
    EXPECT_TRUE(Joined(12, kFirst[1], kFirst[2]));
    EXPECT_TRUE(Joined(9, kSecond[1], kSecond[2]));
    EXPECT_TRUE(Joined(9, kSecond[2], kSecond[3]));
    EXPECT_FALSE(Joined(12, kSecond[1], kSecond[2]));
    // The overlay's working winds and storm motion are the second sounding's; the current
    // sounding keeps its own.
    EXPECT_EQ(HodoWork.HodoWindCount, 4);
    EXPECT_EQ(HodoWork.HodoStormMotion_s, "150/15");
    EXPECT_EQ(Snd.StormMotion, "240/20");
}

TEST_F(HodoCompareTest, TheHodographViewOverlaysTheSecondSoundingOnItsPanel) {
    HodoView.CompareFlag = 0;
    HodographView();
    // A copy, since the next view writes to HodoGeo again.
    const HodoGeometryState panel = HodoGeo;
    HodoView.CompareFlag = -1;
    screen.clearCalls();
    HodographView();
    // The panel keeps its geometry; the current winds are taken, then the second sounding
    // drawn over them in colour 9.
    EXPECT_EQ(HodoGeo.HodoOriginX, panel.HodoOriginX);
    EXPECT_EQ(HodoGeo.HodoRadius, panel.HodoRadius);
    EXPECT_TRUE(Joined(9, kSecond[0], kSecond[1]));
    EXPECT_TRUE(Joined(9, kSecond[2], kSecond[3]));
    EXPECT_EQ(HodoWork.HodoWindCount, 4);
}

}  // namespace
}  // namespace velt
