#include "analysis/DownrangeListing.h"

#include <cmath>

#include "core/Vb.h"

namespace velt {

namespace {

// A float step such as 0.1 does not divide its range exactly: the last row still counts.
constexpr double kRowTolerance = 1e-4;

std::string PadLeft(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string Signed(double v, const char* mask) { return (v > 0 ? "+" : "") + vb::Format(v, mask); }

}  // namespace

long DownrangeRows(float start, float end, float interval) {
    const double span = (static_cast<double>(end) - start) / interval;
    if (!(span >= 0) || span > kMaxDownrangeRows) return kMaxDownrangeRows + 1;
    return static_cast<long>(std::floor(span + kRowTolerance)) + 1;
}

std::string CheckListingRange(float start, float end, float interval) {
    if (start < 0) return "Start";
    if (start >= end) return "Start or End";
    if (interval <= 0 || interval > end - start) return "Interval";
    // A step so fine that the listing could not be held (the distance column shows 0.01 only).
    if (DownrangeRows(start, end, interval) > kMaxDownrangeRows) return "Interval";
    return "";
}

std::vector<std::string> WriteDownrangeTable(const DownrangeInput& in) {
    std::vector<std::string> lines = {
        "",
        std::string(70, '='),
        "",
        std::string(25, ' ') + "Downrange     Vertical",
        std::string(25, ' ') + "Distance      Velocity     Change",
        std::string(27, ' ') + "(" + in.WaveDistUnit_s + ")" + std::string(10, ' ') + "(" + in.WaveVVUnit_s + ")" +
            std::string(7, ' ') + "(" + in.WaveVVUnit_s + ")",
        " ",
    };
    // The first distance as the listing shows it, read back.
    const double first =
        static_cast<float>(vb::Val(vb::Format(static_cast<double>(in.ListStart) - in.ListInterval, "##0.00"))) +
        static_cast<double>(in.ListInterval);
    double r = 0;
    if (in.WaveDecay && in.WaveK != 0) {
        // The decay counted in the listing's own distance unit: the wavelength 2 pi / k.
        const double waveLength = 2 * (22.0 / 7.0) / in.WaveK;
        r = std::log(in.WaveDecayPct / 100) / (waveLength * in.WaveDecayAt);
    }
    const double sep = in.TwoMountains ? in.SepDist : 0;
    const bool ms = in.WaveVVUnit_s == "m/s";
    const char* mask = ms ? "######0.0" : "######0";
    const long rows = DownrangeRows(in.ListStart, in.ListEnd, in.ListInterval);
    double previous = 0;
    // Each row's distance from its number, so a long listing neither drifts nor stalls.
    for (long k = 0; k < rows && rows <= kMaxDownrangeRows; ++k) {
        const double d = first + static_cast<double>(k) * in.ListInterval;
        const double D = d + sep;
        double w = in.TwoMountains ? -in.Vv1 * std::sin(in.WaveK * D) - in.Vv2 * std::sin(in.WaveK * d)
                                   : -in.Vv1 * std::sin(in.WaveK * d);
        w *= std::exp(D * r);
        if (ms) w *= 0.00508;
        const std::string change = k == 0 ? "" : PadLeft(Signed(w - previous, mask), 8);
        lines.push_back(std::string(23, ' ') + PadLeft(vb::Format(D, "##0.00"), 8) + "   " +
                        PadLeft(Signed(w, mask), 11) + "    " + change);
        previous = w;
    }
    return lines;
}

}  // namespace velt
