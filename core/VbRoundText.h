#pragma once
// Round to decimals always through the decimal text: the reference that vb::Round's binary
// path must give bit for bit (Round takes the text path itself only near a decimal half), kept
// for the tests and the benchmarks that compare the two.

namespace vb {

double RoundByText(double x, int digits);

}  // namespace vb
