/*
 * Checks the polynomial fit on small point sets with known answers: evaluation and refitting, the
 * limits of the degree, and points that allow no unique curve. Fit sets the degree before it adds
 * the points, since setting it drops them.
 */
#include <gtest/gtest.h>

#include "tools/imaging/RegressionObject.h"

using namespace velt;

namespace {

struct Point {
    double x, y;
};

RegressionObject Fit(int32_t degree, const std::vector<Point>& points) {
    RegressionObject r;
    r.Degree(degree);
    for (const Point& p : points) r.XYAdd(p.x, p.y);
    return r;
}

}  // namespace

TEST(RegressionObject, FitsAndEvaluates) {
    RegressionObject none;
    EXPECT_EQ(none.Degree(), 1);  // the meteogram's degree
    EXPECT_EQ(none.XYCount(), 0);
    EXPECT_EQ(none.RegVal(7), 0);
    EXPECT_EQ(none.Coeff(0), 0);

    // One point allows only degree 0, whatever was asked for, so the curve is the constant 5 and
    // the x coefficient reads 0.
    RegressionObject one = Fit(3, {{2, 5}});
    EXPECT_EQ(one.RegVal(-10), 5);
    EXPECT_EQ(one.RegVal(100), 5);
    EXPECT_EQ(one.Coeff(1), 0);

    RegressionObject line = Fit(1, {{0, 1}, {1, 3}, {2, 5}});
    EXPECT_NEAR(line.Coeff(0), 1, 1e-12);
    EXPECT_NEAR(line.Coeff(1), 2, 1e-12);
    EXPECT_NEAR(line.Coeff(-1), 2, 1e-12);
    EXPECT_EQ(line.Coeff(2), 0);
    EXPECT_NEAR(line.RegVal(3), 7, 1e-12);
    EXPECT_EQ(line.XYCount(), 3);

    RegressionObject square = Fit(2, {{0, 1}, {1, 3}, {2, 5}});
    EXPECT_NEAR(square.Coeff(2), 0, 1e-9);
    EXPECT_NEAR(square.RegVal(3), 7, 1e-9);
    RegressionObject parabola = Fit(2, {{-1, 1}, {0, 0}, {1, 1}, {2, 4}});
    EXPECT_NEAR(parabola.Coeff(2), 1, 1e-9);
    EXPECT_NEAR(parabola.RegVal(3), 9, 1e-9);
    // A new point makes the fit solve again.
    line.XYAdd(3, 11);
    // The four points now give slope 3.2 and the value 9.8 at x = 3; a fit kept from before would
    // still give about 7.
    EXPECT_GT(line.RegVal(3), 7);

    // Writing the degree drops the points.
    line.Degree(2);
    EXPECT_EQ(line.XYCount(), 0);
    EXPECT_EQ(line.Degree(), 2);
}

TEST(RegressionObject, ADegreeOutsideZeroToTwentyFiveIsRefused) {
    RegressionObject r;
    r.XYAdd(1, 1);
    for (int32_t bad : {-1, 26}) {
        try {
            r.Degree(bad);
            ADD_FAILURE() << bad;
        } catch (const ObjectError& e) {
            EXPECT_EQ(e.number(), 6000);
            EXPECT_EQ(e.source(), "RegressionObject");
            EXPECT_EQ(e.description(), std::to_string(bad) + " is an invalid property value! Use 0<= Degree <= 25");
        }
    }
    EXPECT_EQ(r.XYCount(), 1);  // unchanged
    r.Degree(0);
    r.Degree(25);
    EXPECT_EQ(r.Degree(), 25);
}

TEST(RegressionObject, PointsSharingOneXFallBackToTheMean) {
    RegressionObject r = Fit(2, {{4, 1}, {4, 2}, {4, 6}});
    // At degree 2 the second pivot becomes 0 and SolveAt gives up. At degree 1 only the last pivot
    // is 0, so the slope is 0 and the constant is 36 / 12 = 3, the mean of 1, 2 and 6.
    for (double x : {-3.0, 0.0, 4.0, 10.0}) EXPECT_DOUBLE_EQ(r.RegVal(x), 3) << x;
    EXPECT_EQ(r.Coeff(1), 0);
    EXPECT_EQ(r.Coeff(2), 0);
}
