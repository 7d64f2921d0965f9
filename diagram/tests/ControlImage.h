#pragma once
// Comparison of a rendered picture with its reviewed control image in testdata/control-images/
// (see README.md in this folder). Two pixels differ when one of their colour channels differs
// by more than kChannelTolerance; the picture matches while no more than the budget of pixels
// differ. On a mismatch the rendered picture and a difference image (the control faded, the
// differing pixels in magenta) are written to the build folder and their paths named in the
// failure. With VELT_RENEW_CONTROL_IMAGES=1 the rendered picture replaces the control image.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

namespace velt::test {

inline constexpr int kChannelTolerance = 48;

// Pixels of a and b (of one size) whose colours differ by more than the tolerance.
long DifferingPixels(const QImage& a, const QImage& b);

// The control image's path for a name ("sample-skewt").
std::string ControlImagePath(const std::string& name);

// Whether `rendered` matches the control image `name` within the budget of differing pixels.
::testing::AssertionResult MatchesControlImage(const QImage& rendered, const std::string& name, long budget);

}  // namespace velt::test
