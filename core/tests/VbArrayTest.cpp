/*
 * Checks arrays with Visual Basic bounds, where both ends belong to the array and an access
 * outside them raises runtime error 9. ErrorOf runs a call and gives the number of the error
 * raised, or 0 for none. What a resize does to the contents depends on the call used: redim clears
 * them and redimPreserve keeps what still fits.
 */
#include <gtest/gtest.h>

#include "core/tests/support/TestSupport.h"

#include "core/VbArray.h"

using vb::Array;
using vb::Array2;
using vb::RuntimeError;

using velt::test::ErrorOf;

TEST(VbArray, RedimGivesZeroToUpperBoundCleared) {
    Array<float> prs;
    EXPECT_FALSE(prs.allocated());
    EXPECT_EQ(ErrorOf([&] { prs(0); }), 9);
    EXPECT_EQ(ErrorOf([&] { prs.ubound(); }), 9);
    prs.redim(3);
    EXPECT_EQ(prs.lbound(), 0);
    EXPECT_EQ(prs.ubound(), 3);
    prs(1) = 1000.0f;
    prs(3) = 850.0f;
    EXPECT_EQ(ErrorOf([&] { prs(4) = 1; }), 9);
    EXPECT_EQ(ErrorOf([&] { prs(-1); }), 9);
    prs.redimPreserve(5);
    EXPECT_EQ(prs(1), 1000.0f);
    EXPECT_EQ(prs(3), 850.0f);
    EXPECT_EQ(prs(5), 0.0f);
    prs.redimPreserve(2);
    EXPECT_EQ(prs.ubound(), 2);
    EXPECT_EQ(ErrorOf([&] { prs(3); }), 9);
    // The size stays the same, yet redim still clears: prs(1) goes from 1000 to 0.
    prs.redim(2);
    EXPECT_EQ(prs(1), 0.0f);
    prs.erase();
    EXPECT_EQ(ErrorOf([&] { prs(0); }), 9);
}

TEST(VbArray, LowerBoundsOtherThanZero) {
    Array<int> mb(100, 1050);
    EXPECT_EQ(mb.lbound(), 100);
    EXPECT_EQ(mb.ubound(), 1050);
    mb(100) = 1;
    mb(1050) = 2;
    EXPECT_EQ(ErrorOf([&] { mb(99); }), 9);
    EXPECT_EQ(ErrorOf([&] { mb(1051); }), 9);
}

TEST(VbArray, TwoDimensions) {
    Array2<double> t(2, 3);
    t(2, 3) = 5;
    EXPECT_EQ(t.ubound(1), 2);
    EXPECT_EQ(t.ubound(2), 3);
    EXPECT_EQ(ErrorOf([&] { t(3, 0); }), 9);
    EXPECT_EQ(ErrorOf([&] { t(0, 4); }), 9);
    // Either dimension may grow with its contents kept, whereas Visual Basic itself allows that
    // only for the last one.
    t.redimPreserve(4, 3);
    EXPECT_EQ(t(2, 3), 5);
    EXPECT_EQ(t(4, 3), 0);
    t.redimPreserve(4, 5);
    EXPECT_EQ(t(2, 3), 5);
}

// An inner loop checks its range once: require raises error 9 for a range that does not exist,
// and in a checked build (this one) an unchecked read outside it still raises error 9.
TEST(VbArray, ARangeCheckedOnceBeforeTheLoop) {
    Array<float> mb(100, 1050);
    mb(500) = 2;
    struct Case {
        long lo, hi;
        int error;
    };
    // The range 700 to 600 is empty. A loop over it never runs, so it has to pass, while 99 and
    // 1051 each miss by one.
    for (const Case& c : {Case{100, 1050, 0}, Case{99, 1050, 9}, Case{100, 1051, 9}, Case{700, 600, 0}}) {
        EXPECT_EQ(ErrorOf([&] { mb.require(c.lo, c.hi); }), c.error) << c.lo << ".." << c.hi;
        EXPECT_EQ(mb.covers(c.lo, c.hi), c.error == 0) << c.lo << ".." << c.hi;
    }
    mb.require(400, 600);
    EXPECT_EQ(mb.unchecked(500), 2);
    mb.unchecked(501) = 3;
    EXPECT_EQ(mb(501), 3);
    Array<float> none;
    EXPECT_EQ(ErrorOf([&] { none.require(0, 0); }), 9);
    EXPECT_FALSE(none.covers(0, 0));
#ifndef NDEBUG
    EXPECT_EQ(ErrorOf([&] { mb.unchecked(1051); }), 9);
#endif
}
