/*
 * Fits a least-squares polynomial from running power sums, so no point is stored and none can be
 * taken out again. XYAdd updates the sums and marks the fit stale. Coeff and RegVal call Solve on
 * demand, which tries SolveAt at falling degrees and keeps the result until a point is added or
 * Init runs.
 */
#include "tools/imaging/RegressionObject.h"

#include <cmath>
#include <utility>

namespace velt {

RegressionObject::RegressionObject() {
    Init();
    degree_ = ProjectionDegree;
}

void RegressionObject::Init() {
    degree_ = ProjectionDegree;
    solved_ = false;
    solvedDegree_ = -1;
    sumX_.fill(0);
    sumYX_.fill(0);
    c_.fill(0);
}

void RegressionObject::Degree(int32_t value) {
    if (value < 0 || value > kMaxDegree)
        throw ObjectError(kInvalidDegree, "RegressionObject",
                          std::to_string(value) + " is an invalid property value! Use 0<= Degree <= " +
                              std::to_string(kMaxDegree));
    // The range check comes first so that a refused value leaves the points alone, and Init comes
    // before the assignment because it puts ProjectionDegree back into degree_.
    Init();
    degree_ = value;
}

void RegressionObject::XYAdd(double x, double y) {
    solved_ = false;
    sumX_[0] += 1;
    sumYX_[0] += y;
    double t = 1;
    for (int32_t k = 1; k <= degree_; ++k) {
        t *= x;
        sumX_[k] += t;
        sumYX_[k] += y * t;
    }
    // SolveAt reads sumX_[i + j], so powers of x are needed up to twice the degree, those of y * x
    // only up to the degree. Points (0,1), (1,3), (2,5) at degree 1 give x sums 3, 3, 5 and y sums
    // 9, 13.
    for (int32_t k = degree_ + 1; k <= 2 * degree_; ++k) {
        t *= x;
        sumX_[k] += t;
    }
}

int32_t RegressionObject::Effective() const {
    const int32_t points = XYCount();
    return points > degree_ ? degree_ : points - 1;
}

bool RegressionObject::SolveAt(int32_t n) {
    c_.fill(0);
    for (int32_t i = 0; i <= n; ++i) {
        for (int32_t j = 0; j <= n; ++j) m_[i][j] = sumX_[i + j];
        m_[i][n + 1] = sumYX_[i];
    }
    for (int32_t i = 0; i <= n; ++i) {
        int32_t p = i;
        double best = std::fabs(m_[i][i]);
        for (int32_t r = i + 1; r <= n; ++r)
            if (std::fabs(m_[r][i]) > best) {
                best = std::fabs(m_[r][i]);
                p = r;
            }
        if (p > i)
            for (int32_t col = i; col <= n + 1; ++col) std::swap(m_[i][col], m_[p][col]);
        // A zero in the last pivot is let through because no row is left to divide; back
        // substitution then sets that coefficient to 0.
        if (m_[i][i] == 0 && i < n) return false;  // the division below would fail
        for (int32_t r = i + 1; r <= n; ++r) {
            const double f = m_[r][i] / m_[i][i];
            m_[r][i] = 0;
            for (int32_t col = i + 1; col <= n + 1; ++col) m_[r][col] -= f * m_[i][col];
        }
    }
    for (int32_t j = n; j >= 0; --j) {
        double s = m_[j][n + 1];
        for (int32_t k = j + 1; k <= n; ++k) s -= c_[k] * m_[j][k];
        c_[j] = m_[j][j] != 0 ? s / m_[j][j] : 0;
        if (!std::isfinite(c_[j])) return false;
    }
    return true;
}

void RegressionObject::Solve() {
    int32_t n = Effective();
    if (n < 0) return;
    // A fit without a finite solution (points that share one x) is taken one degree lower,
    // down to the mean of the values, so a number always comes back.
    while (n > 0 && !SolveAt(n)) --n;
    // The loop stops at degree 0 without trying it, so the mean is solved here.
    if (n == 0 && !SolveAt(0)) c_.fill(0);
    solvedDegree_ = n;
    solved_ = true;
}

double RegressionObject::Coeff(int32_t exponent) {
    if (!solved_) Solve();
    const int32_t e = exponent < 0 ? -exponent : exponent;
    return solved_ && e <= solvedDegree_ ? c_[e] : 0;
}

double RegressionObject::RegVal(double x) {
    if (!solved_) Solve();
    if (!solved_) return 0;
    double sum = 0, power = 1;
    for (int32_t i = 0; i <= solvedDegree_; ++i) {
        sum += power * c_[i];
        power *= x;
    }
    return sum;
}

}  // namespace velt
