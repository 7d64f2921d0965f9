#pragma once
// Least-squares polynomial fits: points are folded into running power sums as they come, and
// the fit is solved only when a coefficient or a value is asked for after new points.

#include <array>
#include <cstdint>
#include <string>

#include "core/RuntimeError.h"

namespace velt {

// The meteogram's curve degree, which every new fit and every Init takes (1 until the
// meteogram options are read).
inline int32_t ProjectionDegree = 1;

// A run-time error raised by an object, with its source name.
class ObjectError : public vb::RuntimeError {
public:
    ObjectError(int number, std::string source, std::string description)
        : vb::RuntimeError(number, description), source_(std::move(source)), description_(std::move(description)) {}
    const std::string& source() const noexcept { return source_; }
    const std::string& description() const noexcept { return description_; }

private:
    std::string source_;
    std::string description_;
};

class RegressionObject {
public:
    static constexpr int32_t kMaxDegree = 25;
    static constexpr int kInvalidDegree = 6000;

    RegressionObject();

    // Drops every point and takes the meteogram's degree again.
    void Init();
    // Coefficient of x^|exponent|; 0 above the degree fitted.
    double Coeff(int32_t exponent);
    int32_t Degree() const { return degree_; }
    // 0 to 25: drops the points and sets the degree; any other value raises error 6000.
    void Degree(int32_t value);
    int32_t XYCount() const { return static_cast<int32_t>(sumX_[0]); }
    void XYAdd(double x, double y);
    // The fitted polynomial at x; 0 without points.
    double RegVal(double x);

private:
    // The degree the points allow: at most one less than their number, -1 without points.
    int32_t Effective() const;
    void Solve();
    // The normal equations of degree n solved into the coefficients; false when they have no
    // finite solution.
    bool SolveAt(int32_t n);

    int32_t degree_ = 1;
    bool solved_ = false;
    int32_t solvedDegree_ = -1;
    std::array<double, 2 * kMaxDegree + 1> sumX_{};
    std::array<double, kMaxDegree + 1> sumYX_{};
    std::array<std::array<double, kMaxDegree + 2>, kMaxDegree + 1> m_{};
    std::array<double, kMaxDegree + 1> c_{};
};

}  // namespace velt
