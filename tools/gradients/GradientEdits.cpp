/*
 * Edits the gradient table held in the global Gradient in place, so each change takes effect at
 * once and nothing here keeps a copy to go back to. A table row is a segment: columns 1 to 3 hold
 * its start, midpoint ratio and end, then come the left and right colours as fractions of 255, and
 * cell (0, 0) holds the segment count. Neighbouring segments store their common border and colour
 * twice, so an edit has to write both places. The pen functions convert between table positions
 * and strip coordinates. PlanScaleStrip relies on CheckManualScale having accepted the same
 * Gradient values first.
 */
#include "tools/gradients/GradientEdits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/DateTexts.h"
#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "diagram/DrawColors.h"
#include "diagram/Gradients.h"

namespace velt {

namespace {

auto& Table() { return Gradient.GradientTable; }
long Segments() { return vb::CLng(Table()(0, 0)); }
long LastRow() { return Table().ubound(2); }

// Colour columns of a segment: 4 (left) or 7 (right).
constexpr int kLeft = 4, kRight = 7;

void CopyColour(int toColumn, long toRow, int fromColumn, long fromRow) {
    for (int c = 0; c < 3; ++c) Table()(toColumn + c, toRow) = Table()(fromColumn + c, fromRow);
}

void SetColour(int column, long row, int32_t rgb) {
    const platform::RgbParts p = RGBreverse(rgb);
    Table()(column, row) = static_cast<float>(p.r) / 255.0f;
    Table()(column + 1, row) = static_cast<float>(p.g) / 255.0f;
    Table()(column + 2, row) = static_cast<float>(p.b) / 255.0f;
}

// The inverse of SetColour, with red in the lowest byte: parts 255, 128 and 0 give 255 + 256 * 128
// = 33023. CLng rounds, so the small float error of a stored n / 255 does not shift the channel by
// one.
int32_t ColourAt(int column, long row) {
    auto part = [&](int c) { return vb::CLng(Table()(column + c, row) * 255.0f); };
    return part(0) + 256 * part(1) + 65536 * part(2);
}

// Needs n of at least 1. Each inner border is written as the end of one row and the start of the
// next; n = 4 gives 0.25, 0.5 and 0.75. The last end is set to exactly 1 instead of being
// multiplied out. Midpoints are ratios within their segment, so they stay valid without a change
// here.
void SpaceEvenly(long n) {
    const float w = 1.0f / static_cast<float>(n);
    Table()(1, 1) = 0;
    for (long i = 1; i <= n - 1; ++i) Table()(3, i) = Table()(1, i + 1) = static_cast<float>(i) * w;
    Table()(3, n) = 1;
}

// A value times 10,000, whole; empty when it leaves the 32-bit range.
std::optional<int64_t> TenThousandths(float v) {
    const double x = std::nearbyint(static_cast<double>(v) * 10000.0);
    // The negated comparison also turns away NaN, and it runs before CLng so that the conversion
    // below cannot overflow.
    if (!(std::fabs(x) <= static_cast<double>(std::numeric_limits<int32_t>::max()))) return std::nullopt;
    return static_cast<int64_t>(vb::CLng(static_cast<double>(v) * 10000.0));
}

std::string Invalid(const char* which, const std::string& text) {
    return std::string("The ") + which + " value  (" + text + ")  is not valid.";
}

}  // namespace

int32_t GradientPenColor(int k) { return k == 0 ? ColourAt(kLeft, 1) : ColourAt(kRight, k); }

void SetGradientPenColor(int k, int32_t rgb) {
    // The last colour has no segment to its right; this then writes into the row after the used
    // ones, if the table has one. The test keeps a full table from being written past its end.
    if (k + 1 <= LastRow()) SetColour(kLeft, k + 1, rgb);
    if (k > 0) SetColour(kRight, k, rgb);
}

void AddGradientColor(int16_t& penCount, int32_t rgb) {
    auto& t = Table();
    long n = Segments();
    // The first colour leaves the count at 0 and only fills row 1's left colour. The second makes
    // n = 1 and supplies that row's right colour; from the third on, a new row starts with its
    // predecessor's right colour.
    if (penCount > 0) ++n;
    if (n == 0) {
        t(1, 1) = 0;
        t(2, 1) = 0.5f;
        t(3, 1) = 1;
        SetColour(kLeft, 1, rgb);
    } else {
        SetColour(kRight, n, rgb);
        if (n > 1) CopyColour(kLeft, n, kRight, n - 1);
        // A new segment carries its predecessor's tenth number.
        t(10, n) = n > 1 ? t(10, n - 1) : 0.0f;
        SpaceEvenly(n);
        t(2, n) = 0.5f;
    }
    t(0, 0) = static_cast<float>(n);
    ++penCount;
}

void EraseGradientColor(int16_t& penCount, int k) {
    auto& t = Table();
    long n = Segments();
    const long last = LastRow();
    if (penCount > 2) {
        if (k == 0) {
            // Erasing the first colour moves the colours of all rows down by one. Only colours
            // move: midpoints and the tenth number stay with their row number. The bound on i + 1
            // stops the copy at the end of a full table.
            for (long i = 1; i <= n && i + 1 <= last; ++i) {
                CopyColour(kLeft, i, kLeft, i + 1);
                CopyColour(kRight, i, kRight, i + 1);
            }
        } else {
            // Colour k is the right colour of row k and the left colour of row k + 1, so right
            // colours move down from row k + 1 and left colours from row k + 2. With A B C D and k
            // = 1, the rows become A-C and C-D. For the last colour the loop does not run, and
            // lowering the count is enough.
            for (long i = k + 1; i <= n; ++i) {
                CopyColour(kRight, i - 1, kRight, i);
                if (penCount > 3 && i + 1 <= last) CopyColour(kLeft, i, kLeft, i + 1);
            }
        }
    } else if (k == 0) {
        // With two colours the survivor must end up as row 1's left colour, which is where a
        // single colour is kept.
        CopyColour(kLeft, 1, kRight, 1);
    }
    --penCount;
    // Three colours become two and n goes from 2 to 1. Going from two to one skips this step, and
    // the next line sets n to 0, so the count cannot turn negative.
    if (penCount > 1) --n;
    if (penCount < 2) n = 0;
    t(0, 0) = static_cast<float>(n);
    if (n > 0) SpaceEvenly(n);
}

void SwapSegmentColors(int s) {
    auto& t = Table();
    for (int c = 0; c < 3; ++c) std::swap(t(kLeft + c, s), t(kRight + c, s));
    // The neighbours are updated after the swap, from the colours already exchanged: A B C D with
    // s = 2 becomes A C B D, so row 1 now ends in C and row 3 starts with B.
    if (s > 1) CopyColour(kRight, s - 1, kLeft, s);
    if (s + 1 <= Segments()) CopyColour(kLeft, s + 1, kRight, s);
}

void EvenlySpaceColorbands() {
    // With fewer than two colours the count is 0, and SpaceEvenly would divide by zero and write
    // to row 0.
    if (Segments() > 0) SpaceEvenly(Segments());
}

void EvenlySpaceMidpoints() {
    for (long i = 1; i <= Segments(); ++i) Table()(2, i) = 0.5f;
}

bool UniformSegment(int s) {
    for (int c = 0; c < 3; ++c)
        if (Table()(kLeft + c, s) != Table()(kRight + c, s)) return false;
    return true;
}

// In step mode each colour has an equal share of the 5000 units, and neither offset nor half
// counts: five pens give 500 for k = 0 and 1475 for k = 1. Otherwise the pen stands at the end of
// segment k, with colour 0 at position 0.
double ColorPenLeft(int k, int16_t penCount, int offset, double half) {
    if (Gradient.StepMode == 1) {
        const double s = 5000.0 / penCount;
        return s / 2 + s * k - 25.0 * k;
    }
    const double p = k == 0 ? 0.0 : static_cast<double>(Table()(3, k));
    return p * (5000 + 25 - 2.0 * offset) - half + offset + 10;
}

double MidPenLeft(int s, int16_t penCount, double half) {
    if (Gradient.StepMode == 1) return 5000.0 / penCount * s - half + (penCount - s) * 25.0 / penCount;
    const double l = Table()(1, s), r = Table()(3, s), m = Table()(2, s);
    return 5000 * (l + (r - l) * m) - half;
}

// Solves the last formula of ColorPenLeft for the position, so a change to the constants there
// must be made here too. It does not apply to step mode.
double ColorPenPosition(double left, double half, int offset) {
    return (left + half - offset - 10) / (5000 + 25 - 2.0 * offset);
}

// Meant for inner colours, since it reads the start of segment k and the end of segment k + 1.
// With these at 0.25 and 0.75 and half = 50, left must lie strictly between 1240 and 3660.
bool ColorPenMoveAllowed(int k, double left, double half) {
    return left > Table()(1, k) * 5000.0 - half + 40 && left < Table()(3, k + 1) * 5000.0 - half - 40;
}

std::optional<float> MidPenRatio(int s, double left, double half) {
    const double l = Table()(1, s) * 5000.0, r = Table()(3, s) * 5000.0;
    // A segment of zero width cannot pass this test, so the division by r - l below does not meet
    // a zero.
    if (!(left > l - half && left < r - half)) return std::nullopt;
    const double ratio = (left + half - l) / (r - l);
    if (!(ratio > 0 && ratio < 1)) return std::nullopt;
    return static_cast<float>(ratio);
}

// The texts are checked for their form and quoted in messages, while the arithmetic uses the Scale
// values in Gradient; the caller must have stored those beforehand. The first failed check decides
// the message.
ScaleCheck CheckManualScale(const std::string& minText, const std::string& maxText, const std::string& intervalText) {
    const auto& g = Gradient;
    ScaleCheck out;
    auto refuse = [&out](std::string text) {
        out.message = std::move(text);
        return out;
    };
    if (!NumberCheck(minText)) return refuse(Invalid("Minimum", minText));
    if (!NumberCheck(maxText)) return refuse(Invalid("Maximum", maxText));
    const bool log = g.LogScale == 1;
    if (!log && !NumberCheck(intervalText)) return refuse(Invalid("Interval", intervalText));
    if (!(g.ScaleMax > g.ScaleMin)) return refuse("The Maximum value must be greater the Minimum value.");
    if (log && g.ScaleMax != 1.0f && g.ScaleMax != 10.0f)
        return refuse("Logarithmic scale error." + std::string(vb::CrLf2) + "The 'Max' value can only be 1 or 10.");
    if (!(g.ScaleInterval > 0) && !log) return refuse("The Interval value must be greater than zero.");
    if (!log) {
        // The checks work on ten-thousandths; values beyond the whole-number range, or more
        // intervals than a 16-bit count, are refused as not valid.
        const auto lo = TenThousandths(g.ScaleMin), hi = TenThousandths(g.ScaleMax), step = TenThousandths(g.ScaleInterval);
        if (!lo) return refuse(Invalid("Minimum", minText));
        if (!hi) return refuse(Invalid("Maximum", maxText));
        // A positive interval can still round to 0 ten-thousandths, as 0.00003 does; refusing it
        // here keeps the next division from a zero divisor.
        if (!step || *step <= 0) return refuse(Invalid("Interval", intervalText));
        const double q = static_cast<double>(*hi - *lo) / static_cast<double>(*step);
        if (q > 32767) return refuse(Invalid("Interval", intervalText));
        const long n = vb::CLng(q);
        // From 0 to 1 in steps of 0.1, q is 10000 / 1000 = 10 and passes. A step of 0.3333 gives
        // 10000 / 3333, about 3.0003, and is refused.
        if (static_cast<float>(n) != static_cast<float>(q)) {
            out.restoreInterval = true;
            return refuse("The Interval value does not equally divide into the Min/Max range." +
                          std::string(vb::CrLf2) + "Try replacing > " + intervalText + " < with decimal values.");
        }
        // At least two intervals are required. This also catches a Min and Max that differ but
        // round to the same ten-thousandth, where n is 0.
        if (n <= 1) return refuse("The Min-Max range must be greater.");
        out.intervals = n;
    }
    if (log) {
        const float m = g.ScaleMin;
        // A Min of 1 gets this far only with a Max of 10, because equal limits were refused above.
        if (m != 1.0f && m != 0.1f && m != 0.01f && m != 0.001f && m != 0.0001f)
            return refuse("Logarithmic scale error." + std::string(vb::CrLf2) +
                          "The 'Min' value can only be one of the following ..." + std::string(vb::CrLf2) +
                          "1\n0.1\n0.01\n0.001\n0.0001");
    }
    out.ok = true;
    return out;
}

ScaleStripPlan PlanScaleStrip(long intervals, double stripWidth, double barWidth) {
    const auto& g = Gradient;
    ScaleStripPlan plan;
    const double m = (stripWidth - barWidth) / 2;
    const double W = barWidth - 35;
    if (g.LogScale == 1) {
        // The label font of a logarithmic scale: its labels are short, the medium font always.
        plan.font = ScaleFont::Medium;
        // Scaling by a brings Min to 1, whose logarithm is 0, and M is the scaled Max. For 0.001
        // to 1, a and M are 1000, so the value 0.01 lands at log 10 / log 1000, a third of the
        // width.
        const long a = vb::CLng(1.0 / g.ScaleMin);
        const double M = static_cast<double>(a) * g.ScaleMax - static_cast<double>(a) * g.ScaleMin + 1;
        const int lowest = g.ScaleMax == 1.0f ? 1 : 0;
        const bool everyTick = g.ScaleMin == 1.0f && g.ScaleMax == 10.0f;
        for (int e = DecimalCount(g.ScaleMin); e >= lowest; --e) {
            // The labels are the shortest text of a 64-bit sum: ten steps of .01 read ".1".
            const double s = std::pow(10.0, -e);
            double v = 0;
            // Each decade runs from s to 10 * s, so a border between two decades gets a tick from
            // both, at the same place.
            for (int t = 1; t <= 10; ++t) {
                v += s;
                const double f = std::log(static_cast<double>(a) * v) / std::log(M);
                // A Min of 0.1 or the range 1 to 10 has every tick labelled; longer ranges label
                // just the ends of each decade.
                const bool labelled = a == 10 || t == 1 || t == 10 || everyTick;
                plan.ticks.push_back({f * W + m, labelled ? vb::Trim(vb::Str(v)) : std::string()});
            }
        }
        return plan;
    }
    const long L = intervals + 1;
    const int d = DecimalCount(g.ScaleInterval);
    plan.font = d < 3 ? (L <= 14 ? ScaleFont::Large : ScaleFont::Medium) : d == 3 ? ScaleFont::Medium : ScaleFont::Small;
    static const char* const masks[] = {"###0", "##0.0", "#0.00", "0.000", "0.0000"};
    const char* mask = masks[std::min(d, 4)];
    // Both values are dereferenced untested, which holds only for a linear scale that
    // CheckManualScale accepted. Whole ten-thousandths keep the labels from drifting: Min 0, step
    // 0.1 and i = 3 give 3000 / 10000 = 0.3.
    const int64_t lo = *TenThousandths(g.ScaleMin), step = *TenThousandths(g.ScaleInterval);
    for (long i = 0; i <= L - 1; ++i) {
        const double value = static_cast<double>(lo + step * i) / 10000.0;
        plan.ticks.push_back({m + W * static_cast<double>(i) / static_cast<double>(L - 1), vb::Format(value, mask)});
    }
    return plan;
}

std::optional<std::string> LogIntervalText(const std::string& minText, const std::string& kept) {
    if (Gradient.LogScale != 1) return std::nullopt;
    if (!vb::IsNumeric(vb::Trim(minText))) return std::nullopt;
    return vb::Val(minText) < 0.1 ? std::string("n/a") : kept;
}

bool GradientFileImportable(const std::string& path) {
    try {
        const std::string bytes = vb::ReadFileBytes(path);
        vb::ItemReader r(bytes);
        if (vb::Left(r.readString(), 13) != kGradientFileMark) return false;
        // The result is not used; the call matters because a vb::RuntimeError from it makes the
        // answer false.
        ReadGradientBytes(bytes, true);
        return true;
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

std::optional<InUseNotice> GradientInUse(const std::string& name) {
    const auto& items = Gradient.GradientItems;
    long slot = 0;
    // The allocation test comes first so that ubound is not asked of an unallocated array. The
    // first matching slot is taken if a name occurs twice.
    for (long i = 1; items.allocated() && i <= items.ubound(); ++i)
        if (items(i) == name) {
            slot = i;
            break;
        }
    if (slot == 0) return std::nullopt;
    InUseNotice out;
    out.title = "Do not delete '" + name + "'";
    out.text = "This gradient has been selected for use during data analyses.";
    const std::string file = vb::ResolvePath(Paths.DriveP + "CrossSectionItems.txt");
    if (!vb::FileExists(file)) {
        out.missingItems = true;
        return out;
    }
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(file);
        const long count = r.readLong();
        // The stored count is the highest index counted from 0, so count + 1 records are read.
        // Each is a number followed by a name, and both must be read even without a match to stay
        // in step.
        for (long k = 0; k < count + 1 && !r.atEndOfItems(); ++k) {
            const long number = r.readLong();
            const std::string parameter = r.readString();
            if (number == slot) {
                out.text = "This gradient is configured for use with '" + parameter + "' analyses." +
                           std::string(vb::CrLf2) +
                           "You must first remove the gradient association with this parameter.  Do this by first "
                           "displaying the Toolbar and then right-click the <" +
                           parameter + "> button to select a different gradient.";
                break;
            }
        }
    } catch (const vb::RuntimeError&) {
        // A short file names no parameter: the plain text stays.
    }
    return out;
}

}  // namespace velt
