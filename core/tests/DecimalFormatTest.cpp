#include <gtest/gtest.h>

#include "core/DecimalFormat.h"
#include "core/RuntimeError.h"

namespace velt {
namespace {

TEST(DecimalFormat, DecimalsAndPadding) {
    EXPECT_EQ(DecimalFormat(1013.25f, 6, 1), "1013.3");
    EXPECT_EQ(DecimalFormat(990.0f, 6, 1), " 990.0");
    EXPECT_EQ(DecimalFormat(29.9213f, 5, 2), "29.92");
    EXPECT_EQ(DecimalFormat(5.5, 4, 0), "   6");
    EXPECT_EQ(DecimalFormat(-2.345, 7, 2), "  -2.35");
    EXPECT_EQ(DecimalFormat(2.5, 6, 3), "   2.5");  // other counts: the general form
}

TEST(DecimalFormat, AFieldTooNarrowIsAnError) {
    try {
        DecimalFormat(10000.0, 6, 1);
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::InvalidCall);
    }
}

}  // namespace
}  // namespace velt
