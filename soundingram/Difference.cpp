#include "soundingram/Difference.h"

#include <cmath>
#include <vector>

#include "core/Vb.h"
#include "soundingram/GramState.h"
#include "soundingram/ToolbarState.h"

namespace velt {

namespace {

bool Present(const vb::Array2<float>& w, long row, long column) { return w(row, column) != kDiffEmpty; }

// One gap-filling pass: column b filled against reference column a, rows from the top down.
void FillGaps(vb::Array2<float>& w, long a, long b) {
    // The nearest present row at or below each row, of column b as it stands: a row filled in
    // this pass lies above every row searched below it, so it never changes the answer.
    std::vector<long> below(static_cast<std::size_t>(kDiffRows + 1), 0);
    for (long j = 1; j <= kDiffRows; ++j)
        below[static_cast<std::size_t>(j)] = Present(w, j, b) ? j : below[static_cast<std::size_t>(j - 1)];
    long above = 0;  // the nearest present row above, filled ones included
    for (long j = kDiffRows; j >= 1; --j) {
        if (Present(w, j, b)) {
            above = j;
            continue;
        }
        if (!Present(w, j, a)) continue;
        const long k = below[static_cast<std::size_t>(j)];
        if (k == 0) return;     // nothing below: no lower row can be filled either
        if (above == 0) continue;  // nothing above: this row stays empty
        const long u = above;
        const float f = static_cast<float>(j - u) / static_cast<float>(k - u);
        w(j, b) = w(u, b) + (w(k, b) - w(u, b)) * f;
        above = j;
    }
}

}  // namespace

long DiffRow(double level, const std::string& vertical) {
    return vb::CLng(vertical == "Hgt" ? level : level * 10);
}

void DiffGridFill(int item, const std::string& vertical) {
    GramToolbarState& t = GramTool;
    if (item == 1) {
        t.DiffWork.redim(kDiffRows, 2);
        for (long r = 1; r <= kDiffRows; ++r)
            for (long c = 0; c <= 2; ++c) t.DiffWork(r, c) = kDiffEmpty;
        t.DiffOffset = -999;
    }
    const auto& values = GramNow.GramValues;
    for (long i = 1; i <= values.ubound(); ++i) {
        const long r = DiffRow(GramNow.GramLevels(i), vertical);
        if (r >= 0 && r <= kDiffRows) t.DiffWork(r, item) = values(i);
    }
    if (item == 2) DifferenceProfile(vertical);
}

void DifferenceProfile(const std::string& vertical) {
    GramToolbarState& t = GramTool;
    vb::Array2<float>& w = t.DiffWork;
    FillGaps(w, 1, 2);
    FillGaps(w, 2, 1);

    t.DiffLevels.redim(20000);
    t.DiffValues.redim(20000);
    long n = 0;
    float largest = -9999, smallest = 9999;
    for (long j = kDiffRows; j >= 1; --j) {
        if (!Present(w, j, 1) || !Present(w, j, 2)) continue;
        ++n;
        const float d = w(j, 1) - w(j, 2);
        t.DiffLevels(n) = vertical == "Hgt" ? static_cast<float>(j) : static_cast<float>(j) / 10;
        t.DiffValues(n) = d;
        if (d > largest) largest = d;
        if (d < smallest) smallest = d;
    }
    const float A = std::fabs(largest), B = std::fabs(smallest);
    if (B < A) {
        t.DiffTop = largest;
        t.DiffBottom = -A;
    } else {
        t.DiffTop = B;
        t.DiffBottom = smallest;
    }
    t.DiffCount = static_cast<int16_t>(n);
    t.DiffLevels.redimPreserve(n);
    t.DiffValues.redimPreserve(n);
}

std::string DifferenceTitle(const std::string& shortName, const std::string& title) {
    return shortName + "//" + title;
}

std::string DifferenceShortName(const std::string& differenceTitle) {
    const long p = vb::InStrRev(differenceTitle, " (");
    const std::string unit = p > 0 ? vb::Mid(differenceTitle, p + 1) : std::string();
    const long q = vb::InStr(differenceTitle, "//");
    return "...   " + vb::Left(differenceTitle, q - 1) + " " + unit;
}

}  // namespace velt
