/*
 * Turns the values stored for each sounding into a regular grid of columns and rows for the
 * section drawing. GridParameter loads one fine column per sounding, closes its vertical gaps,
 * samples it into the sounding's grid column, then interpolates between soundings, fills what is
 * left and blends the edges. Level lines take another path: a single mark per sounding, joined
 * across the columns. Rows and columns count from 1, with row 1 at the top, and kNoValue marks an
 * empty cell until the filling steps. Smoother and SmootherRuns serve a later smoothing of the
 * finished grid, and the last two functions treat single pressure-level values.
 */
#include "xsection/SectionGrid.h"

#include <algorithm>
#include <cmath>

#include "core/Vb.h"
#include "diagram/Transforms.h"
#include "xsection/SectionLayout.h"

namespace velt {
namespace {

// Halves go to the even row: 2.5 gives 2 and 3.5 gives 4.
int RoundRow(double x) { return static_cast<int>(vb::RoundEven(x)); }

bool IsWindComponent(std::string_view gx) {
    return gx == "XWND" || gx == "UWND" || gx == "VWND" || gx == "WWND";
}

// A zero wind component at one end of a gap takes the other end's value, so that a calm
// reading is not spread through the gap.
void EndValues(std::string_view gx, float& vlo, float& vhi) {
    if (!IsWindComponent(gx)) return;
    if (vlo == 0.0f)
        vlo = vhi;
    else if (vhi == 0.0f)
        vhi = vlo;
}

// Tests for greater, not for unequal: a code below kNoValue fails here although it passes the
// loops that compare with != kNoValue.
bool Valid(float v) { return v > kNoValue; }

// The first row from `from` to `to` (step +1 or -1) holding a value, or 0.
int FirstValid(const std::vector<float>& c, int from, int to) {
    const int step = from <= to ? 1 : -1;
    for (int r = from; step > 0 ? r <= to : r >= to; r += step)
        if (Valid(c[size_t(r)])) return r;
    return 0;
}

// Acts only when the column holds at least one kMissingDew. Rows a to b span the first to the last
// real value: missing dew points inside become kNoValue, so that the interpolation closes them,
// while everything outside is marked kMissingDew, which the interpolation does not take for a gap.
void ApplyTempRule(std::vector<float>& c, int colRows) {
    bool anyMissingDew = false;
    for (int r = 1; r <= colRows; ++r)
        if (c[size_t(r)] == kMissingDew) anyMissingDew = true;
    if (!anyMissingDew) return;
    int b = 0, a = 0;
    for (int r = colRows; r >= 1 && b == 0; --r)
        if (std::fabs(c[size_t(r)]) < 999.0f) b = r;
    for (int r = 1; r <= colRows && a == 0; ++r)
        if (std::fabs(c[size_t(r)]) < 999.0f) a = r;
    if (a == 0 || b == 0) return;  // no dew point at all: the column stays as it is
    for (int r = b + 1; r <= colRows; ++r) c[size_t(r)] = kMissingDew;
    for (int r = 1; r < a; ++r) c[size_t(r)] = kMissingDew;
    for (int r = a; r <= b; ++r)
        if (c[size_t(r)] == kMissingDew) c[size_t(r)] = kNoValue;
}

// Fills only gaps between stored values; rows above the first and below the last one stay
// kNoValue, unlike in Linear.
void Logarithmic(std::vector<float>& c, int colRows, std::string_view gx) {
    int a = 0, b = 0;
    for (int r = 1; r <= colRows; ++r)
        if (c[size_t(r)] != kNoValue) {
            if (a == 0) a = r;
            b = r;
        }
    if (a == 0) return;
    for (int i = a; i <= b; ++i) {
        if (c[size_t(i)] != kNoValue) continue;
        const int lo = i - 1;
        const int hi = FirstValid(c, i, b);
        if (hi - lo <= 0) return;
        float vlo = c[size_t(lo)], vhi = c[size_t(hi)];
        EndValues(gx, vlo, vhi);
        const double lnLo = std::log(double(lo)), lnHi = std::log(double(hi));
        for (int k = lo + 1; k < hi; ++k) {
            // The weight of the lower-numbered end, linear in the logarithm of the row. Between
            // rows 1 and 100, row 10 gets w = 0.5 and so the mean of both ends, although it lies
            // far nearer to row 1.
            double w = (std::log(double(k)) - lnHi) / (lnLo - lnHi);
            if (w == 0.0) w = 0.001;
            c[size_t(k)] = static_cast<float>(vhi + (vlo - vhi) * w);
        }
        // Row hi holds a value, so the search goes on behind it.
        i = hi;
    }
}

// Closes the top, then the bottom, then the inner gaps. The order matters: the last loop takes row
// i - 1 as a gap's upper end and needs a value below it, which the first two steps provide.
void Linear(std::vector<float>& c, int colRows, bool temp, std::string_view gx) {
    if (colRows < 1) return;
    if (c[1] == kNoValue) {
        const int lo = FirstValid(c, 2, colRows);
        if (lo == 0) return;  // nothing stored in this column
        const int hi = lo < colRows ? FirstValid(c, lo + 1, colRows) : 0;
        const float vlo = c[size_t(lo)];
        for (int r = 1; r < lo; ++r) {
            // Temperatures continue the slope of the first two stored values upward. With 10 at
            // row 3 and 14 at row 5, row 1 gets 10 - (-4) * 2 / (-2) = 6. Other parameters, or a
            // column with a single value, repeat the first value.
            if (temp && hi != 0) {
                const float vhi = c[size_t(hi)];
                c[size_t(r)] = static_cast<float>(vlo - double(vlo - vhi) * (lo - r) / (lo - hi));
            } else {
                c[size_t(r)] = vlo;
            }
        }
    }
    // Below the lowest stored value nothing is extrapolated, not even temperatures: that value is
    // repeated down to the last row.
    if (c[size_t(colRows)] == kNoValue && colRows > 1) {
        const int hi = FirstValid(c, colRows - 1, 1);
        if (hi != 0)
            for (int r = hi + 1; r <= colRows; ++r) c[size_t(r)] = c[size_t(hi)];
    }
    int i = 1;
    do {
        ++i;
        if (i > colRows) break;
        if (c[size_t(i)] == kNoValue) {
            const int lo = i - 1;
            const int hi = FirstValid(c, i, colRows);
            if (hi == 0 || hi - lo <= 0) return;
            float vlo = c[size_t(lo)], vhi = c[size_t(hi)];
            EndValues(gx, vlo, vhi);
            for (int k = lo + 1; k < hi; ++k)
                c[size_t(k)] = static_cast<float>(vlo + double(vhi - vlo) * (k - lo) / (hi - lo));
            i = hi;
        }
    } while (i < colRows - 1);
}

int MarkRow(const SectionGrid& g, int col) {
    for (int j = 1; j <= g.jMax(); ++j)
        if (g(col, j) == kLevelMark) return j;
    return 0;
}

}  // namespace

// A panel count below 1 is taken as 1 before the layout is computed.
SectionGeometry SectionGraphXset(int gridResolution, int sectionPanels) {
    // The gridding's view of the section layout (SectionLayout.h) with no other options.
    SectionLayoutInputs in;
    in.GridResolution = int16_t(gridResolution);
    in.SectionPanels = int16_t(std::max(1, sectionPanels));
    const SectionLayout l = ComputeSectionLayout(in);
    SectionGeometry g;
    g.GraphTop = l.GraphTop;
    g.GraphHeight = l.GraphHeight;
    g.EdgeLeft = float(l.EdgeLeft);
    g.base = l.base;
    g.iMax = l.iMax;
    g.jMax = l.jMax;
    g.ColsPerTwip = l.ColsPerTwip;
    g.RowsPerTwip = l.RowsPerTwip;
    return g;
}

// The column is changed in place. Element 0 is not used, so the highest usable row is size() - 1.
// The dew-point rule has to run first, because it decides which rows count as gaps.
void InterpolateColumn(std::vector<float>& column, int colRows, const InterpolateWords& w) {
    colRows = std::min<int>(colRows, int(column.size()) - 1);
    const bool temp = w.OtherMSG == "Temp";
    if (temp) ApplyTempRule(column, colRows);
    if (w.Logarithmic)
        Logarithmic(column, colRows, w.GX_s);
    else
        Linear(column, colRows, temp, w.GX_s);
}

// The column must reach at least row GraphHeight. A level line is reduced to its first mark, with
// the rest of the grid column emptied.
void TransformColumn(SectionGrid& grid, const SectionGeometry& g, const std::vector<float>& column,
                     int col, bool levelLine, std::string_view gx, float minX, int terrainRow) {
    const int jMax = grid.jMax();
    if (levelLine) {
        for (int j = 1; j <= jMax; ++j) grid(col, j) = kNoValue;
        for (int r = 1; r <= g.GraphHeight; ++r)
            if (column[size_t(r)] == kLevelMark) {
                grid(col, RoundRow(double(g.RowsPerTwip) * r)) = kLevelMark;
                break;
            }
        return;
    }
    // Top and bottom are copied directly, so rounding cannot miss the ends of the column. Rows
    // between are sampled, not averaged: with RowsPerTwip = 0.05, grid row 2 reads column row 40.
    grid(col, 1) = column[1];
    for (int j = 2; j <= jMax - 1; ++j) grid(col, j) = column[size_t(RoundRow(j / double(g.RowsPerTwip)))];
    grid(col, jMax) = column[size_t(g.GraphHeight)];
    // From the terrain row down the duct grid holds the minimum, so no interpolated value remains
    // below ground.
    if (gx == "DUCT")
        for (int j = std::max(1, terrainRow); j <= jMax; ++j) grid(col, j) = minX;
}

// Needs the columns of the soundings already set and colX ascending. If either end is empty in a
// row, the cells between stay empty for FillMissingCells.
void InterpolateBetweenColumns(SectionGrid& grid, const std::vector<int>& colX, int iSetX) {
    for (int k = 2; k <= iSetX; ++k) {
        const int ii = colX[size_t(k - 1)], jj = colX[size_t(k)];
        for (int j = 1; j <= grid.jMax(); ++j) {
            const float left = grid(ii, j), right = grid(jj, j);
            const bool both = left != kNoValue && right != kNoValue;
            // The weight is (i - ii - 0.25) / (jj - ii + 1). From column 10 with 0 to column 13
            // with 8, column 11 gets 8 * 0.75 / 4 = 1.5 and column 12 gets 3.5.
            for (int i = ii + 1; i <= jj - 1; ++i)
                grid(i, j) = both ? static_cast<float>(left + double(right - left) * ((i - ii) - 0.25) /
                                                                 ((jj - ii) + 1))
                                  : kNoValue;
        }
    }
}

// A value to the right wins over one to the left, even if the left one is nearer: 5, empty, empty,
// 9 becomes 5, 9, 9, 9. The left is used only when nothing follows, and a row without any value
// stays empty.
void FillMissingCells(SectionGrid& grid) {
    const int iMax = grid.iMax();
    for (int j = 1; j <= grid.jMax(); ++j)
        for (int i = 1; i <= iMax; ++i) {
            if (grid(i, j) != kNoValue) continue;
            int from = 0;
            for (int n = i; n <= iMax && from == 0; ++n)
                if (grid(n, j) != kNoValue) from = n;
            for (int n = i; n >= 1 && from == 0; --n)
                if (grid(n, j) != kNoValue) from = n;
            if (from != 0) grid(i, j) = grid(from, j);
        }
}

void BlendEdges(SectionGrid& grid) {
    const int iMax = grid.iMax();
    if (iMax < 4) return;
    for (int j = 1; j <= grid.jMax(); ++j) {
        // Column 2 comes first because column 1 then uses its blended value. The weights 10 + 1 +
        // 20 + 30 give 61, so the cell's own value hardly counts and the edge follows the columns
        // further in.
        for (int i : {2, 1})
            grid(i, j) = static_cast<float>(
                (10.0 * grid(i + 1, j) + grid(i, j) + 20.0 * grid(i + 2, j) + 30.0 * grid(i + 3, j)) / 61.0);
        for (int i : {iMax - 1, iMax})
            grid(i, j) = static_cast<float>(
                (10.0 * grid(i - 1, j) + grid(i, j) + 20.0 * grid(i - 2, j) + 30.0 * grid(i - 3, j)) / 61.0);
    }
}

// Smooths vertically and in place, so each row already uses the new value of the row above. Rows
// 1, 2 and the last one keep their values but feed their neighbours.
void SmoothRightEdge(SectionGrid& grid) {
    const int iMax = grid.iMax();
    if (iMax < 2) return;
    for (int rep = 0; rep < 3; ++rep)
        for (int i : {iMax - 1, iMax})
            for (int j = 3; j <= grid.jMax() - 1; ++j)
                grid(i, j) = static_cast<float>(
                    (2.0 * grid(i, j - 1) + grid(i, j) + 2.0 * grid(i, j + 1)) / 5.0);
}

void Smoother(SectionGrid& grid) {
    const int iMax = grid.iMax(), jMax = grid.jMax();
    if (iMax < 5 || jMax < 5) return;  // the stencils reach two cells each way
    // Every stencil reads this copy, so the result does not depend on the order of the loops.
    const SectionGrid C = grid;
    // Inner cells: weight 5 for the cell, 3 for each of its 8 neighbours and 1 for the 4 cells two
    // steps away, 33 in all. Each divisor in this function equals the sum of its weights, which
    // leaves a uniform field unchanged.
    for (int i = 3; i <= iMax - 2; ++i)
        for (int j = 3; j <= jMax - 2; ++j)
            grid(i, j) = static_cast<float>(
                (5.0 * C(i, j) +
                 3.0 * (double(C(i - 1, j)) + C(i + 1, j) + C(i - 1, j - 1) + C(i, j - 1) + C(i + 1, j - 1) +
                        C(i - 1, j + 1) + C(i, j + 1) + C(i + 1, j + 1)) +
                 C(i - 2, j) + C(i + 2, j) + C(i, j - 2) + C(i, j + 2)) / 33.0);
    auto ring = [&](auto at) {  // the cells at d = -2, -1, 1, 2 across rows/columns 3 and 4
        double s = 0;
        for (int d : {-2, -1, 1, 2}) s += at(d, 3) + at(d, 4);
        return s;
    };
    for (int i = 3; i <= iMax - 2; ++i)
        grid(i, 2) = static_cast<float>(
            (5.0 * C(i, 2) + 2.0 * (double(C(i - 1, 2)) + C(i + 1, 2) + C(i, 1) + C(i, 3)) + C(i - 2, 2) +
             C(i + 2, 2) + C(i, 4) + ring([&](int d, int r) { return double(C(i + d, r)); })) / 24.0);
    for (int j = 3; j <= jMax - 2; ++j)
        grid(2, j) = static_cast<float>(
            (5.0 * C(2, j) + 2.0 * (double(C(2, j - 1)) + C(2, j + 1) + C(1, j) + C(3, j)) + C(2, j - 2) +
             C(2, j + 2) + C(4, j) + ring([&](int d, int c) { return double(C(c, j + d)); })) / 24.0);
    for (int i = 2; i <= iMax - 1; ++i)
        grid(i, 1) = static_cast<float>((3.0 * C(i, 1) + C(i - 1, 1) + C(i + 1, 1) + C(i, 3) + C(i - 1, 2) +
                                         C(i, 2) + C(i + 1, 2)) / 9.0);
    for (int j = 2; j <= jMax - 1; ++j)
        grid(1, j) = static_cast<float>((3.0 * C(1, j) + C(1, j - 1) + C(1, j + 1) + C(3, j) + C(2, j - 1) +
                                         C(2, j) + C(2, j + 1)) / 9.0);
    // The row above the bottom mirrors the stencil of row 2, reaching upward instead of down. The
    // bottom row and the last column are only read.
    const int k = jMax - 1;
    for (int i = 3; i <= iMax - 2; ++i) {
        double s = 0;
        for (int d : {-2, -1, 1, 2}) s += double(C(i + d, k - 1)) + C(i + d, k - 2);
        grid(i, k) = static_cast<float>((5.0 * C(i, k) + 2.0 * (double(C(i - 1, k)) + C(i + 1, k) + C(i, k - 1) +
                                                                C(i, k + 1)) +
                                         C(i - 2, k) + C(i + 2, k) + C(i, k - 2) + s) / 24.0);
    }
    const float corner =
        static_cast<float>((double(C(1, 1)) + C(2, 1) + C(1, 2) + C(2, 2) + C(3, 1)) / 5.0);
    // Written last, since the loops for row 1 and column 1 have already set two of these four
    // cells.
    grid(1, 1) = grid(2, 1) = grid(1, 2) = grid(2, 2) = corner;
}

// The conditions add up, so one parameter can gain runs from several. CAT with top pressure 300,
// GridSmoothing 2, a range of 10 and 50 soundings gets 4 runs for the first pass, 3 for the second
// and 1 for the sounding count: 8.
int SmootherRuns(const SmoothingInputs& in) {
    const std::string_view gx = in.GX_s;
    if (gx == "DUCT" && in.ColorizeTF && !in.Colorized) return 0;
    const bool llws = gx == "LLWS";
    int runs = 0;
    for (int p = 1; p <= in.GridSmoothing; ++p) {
        if (std::fabs(double(in.MaxX) - in.MinX) > 15) ++runs;
        if (in.TopPressure >= 400 && !llws) ++runs;
        if (gx.substr(0, 2) == "RH") ++runs;
        if (gx == "WND" || gx == "XWND" || gx == "UWND" || gx == "VWND" || gx == "HiCAT") ++runs;
        if (gx == "ICE" || gx == "PVU") runs += 2;
        if (gx == "CBI" || gx == "TRAIL" || gx == "CAPE") ++runs;
        if (gx == "CAT" || gx == "WAVE") {
            runs += 2;
            if (p == 1) ++runs;
            if (in.TopPressure < 400) ++runs;
        }
    }
    if (!llws) {
        if (in.TopPressure > 400)
            runs += int(in.iSetX > 24) + int(in.iSetX > 49) + int(in.iSetX > 74);
        else
            runs += int(in.iSetX > 49);
    }
    return runs;
}

std::string InsufficientTitle(std::string_view gx) { return "Insufficient " + std::string(gx) + " data"; }

// Works on the marks left by TransformColumn, with at most one per sounding column. Soundings
// without a mark are passed over until a segment can start.
LevelLineResult JoinLevelLines(SectionGrid& grid, const std::vector<int>& colX, int iSetX,
                               std::string_view gx) {
    int k = 0;
    bool drawn = false;
    int ii = 0, r1 = 0;
    bool starting = true;
    while (true) {
        ++k;
        if (k + 1 > iSetX) break;
        if (starting) {
            ii = colX[size_t(k)];
            r1 = MarkRow(grid, ii);
            if (r1 == 0) continue;
            starting = false;
            drawn = true;
        }
        const int jj = colX[size_t(k + 1)];
        const int r2 = MarkRow(grid, jj);
        if (r2 == 0) {
            // The sounding without the mark breaks the line; the next segment starts after it.
            ++k;
            drawn = false;
            starting = true;
            continue;
        }
        for (int i = ii + 1; i <= jj - 1; ++i) {
            // One mark per column on the straight line between two soundings: from column 10, row
            // 4 to column 14, row 8, column 11 gets row 5.
            grid(i, RoundRow(double(r2 - r1) * (i - ii) / (jj - ii) + r1)) = kLevelMark;
            drawn = true;
        }
        ii = jj;
        r1 = r2;
    }
    LevelLineResult out;
    out.Drawn = drawn;
    out.InsufficientBox = !drawn && (gx == "CCL" || gx == "LFC" || gx == "LCL" || gx == "MixHgt");
    return out;
}

// A sounding covers the columns from halfway to its left neighbour to halfway to its right one;
// the first and last end at their own positions. For soundings at 0, 100 and 300, base 1000 and
// iMax 100, the second spans 50 to 200 and so columns 5 to 20.
void MarkCoverage(SectionGrid& mask, const SectionGeometry& g, const std::vector<float>& posX,
                  int s, int iSetX, const std::vector<float>& column) {
    auto d = [&](int n) { return double(posX[size_t(n)]) - posX[1]; };
    const double left = s == 1 ? 0.0 : vb::Int(d(s) - (d(s) - d(s - 1)) / 2);
    const double right = s == iSetX ? vb::RoundEven(d(s)) : vb::Int(d(s) + (d(s + 1) - d(s)) / 2);
    int c1 = std::max(1, int(vb::Int((left + 1) / g.base * g.iMax)));
    int c2 = int(vb::Int((right + 1) / g.base * g.iMax));
    if (c2 < c1) c2 = c1 + 1;
    c1 = std::min(c1, mask.iMax());
    c2 = std::min(c2, mask.iMax());
    // Every stored row marks the rows from the top down to its own grid row, so the lowest
    // stored row decides.
    int jm = 0;
    for (int r = 1; r <= g.GraphHeight; ++r)
        if (column[size_t(r)] > kNoValue) jm = std::max(jm, int(vb::Int(double(g.jMax) * r / g.GraphHeight)));
    jm = std::min(jm, mask.jMax());
    for (int c = c1; c <= c2; ++c)
        for (int j = 1; j <= jm; ++j) mask(c, j) = 1;
}

// Vectors indexed by sounding start at 1. If no sounding supplies data, the function returns
// before the horizontal steps, so DataFound must be checked before the grid is used.
GriddingResult GridParameter(const GriddingInputs& in, int topRowPlot) {
    const SectionGeometry& g = in.Geometry;
    GriddingResult out;
    out.Grid = SectionGrid(g.iMax, g.jMax, 0.0f);
    out.XMask = SectionGrid(std::max(g.iMax, g.jMax), std::max(g.iMax, g.jMax), 0.0f);
    std::vector<float> column(size_t(g.GraphHeight) + 101, kNoValue);
    int topRow = topRowPlot;
    for (int s = 1; s <= in.iSetX; ++s) {
        std::fill(column.begin() + 1, column.begin() + g.GraphHeight + 1, kNoValue);
        std::string msg;
        if (in.LoadColumn(s, column, msg, topRow)) out.DataFound = true;
        // Coverage has to be marked before the interpolation, which may fill the column down to
        // its last row and hide how deep the sounding really reached.
        if (!in.OneLiner && in.CropTF) MarkCoverage(out.XMask, g, in.PosX, s, in.iSetX, column);
        if (msg == "Above top" && in.OneLiner) out.AboveTop = true;
        // Level lines skip this step: linear filling would repeat a lone mark through the whole
        // column, and TransformColumn would then find it at row 1.
        if (!in.OneLiner) InterpolateColumn(column, g.GraphHeight, {"", in.GX_s, in.Logarithmic});
        const int col = in.ColX[size_t(s)];
        // A column beyond TerrainRow gets row 10000, which keeps the duct fill from running in any
        // grid with fewer rows.
        const int terrain = size_t(col) < in.TerrainRow.size() ? in.TerrainRow[size_t(col)] : 10000;
        TransformColumn(out.Grid, g, column, col, msg == "OneLiner", in.GX_s, in.MinX ? in.MinX() : 0.0f,
                        terrain);
    }
    if (!out.DataFound) return out;
    topRow = std::max(topRow, 0);
    // Scales the fine row to a grid row counted from 1: row 100 of 1000 with jMax 50 gives 5 + 1 =
    // 6. A negative row counts as 0.
    out.TopRow = RoundRow(double(topRow) / g.GraphHeight * g.jMax) + 1;
    if (!in.OneLiner) {
        InterpolateBetweenColumns(out.Grid, in.ColX, in.iSetX);
        FillMissingCells(out.Grid);
        BlendEdges(out.Grid);
        SmoothRightEdge(out.Grid);
    } else {
        out.Line = JoinLevelLines(out.Grid, in.ColX, in.iSetX, in.GX_s);
    }
    return out;
}

}  // namespace velt

namespace velt {

// Missing is judged by raw, because x may already be converted and no longer equal kNoValue. A raw
// refractivity of 0 cannot become the minimum, though it still takes part in the maximum.
void TakePressureLevelExtremes(std::string_view gx, float raw, float x, StoredExtremes& e) {
    static constexpr std::string_view kMissingAsNoValue[] = {
        "Virt", "WET", "VPT", "DEW", "DPD", "PT", "EPT", "dEPT", "EPTice",
        "Vapor Density", "Liquid Water", "Ozone"};
    bool skipMissing = false;
    for (std::string_view code : kMissingAsNoValue)
        if (gx == code) skipMissing = true;
    const bool missing = skipMissing && raw == kNoValue;
    if (x > e.MaxX && !missing) e.MaxX = x;
    if (x < e.MinX && !missing && !((gx == "REFK" || gx == "REFN") && raw == 0.0f)) e.MinX = x;
    if (gx == "Liquid Water" || gx == "DPD" || gx == "Vapor Density") e.MinX = 0;
}

}  // namespace velt


namespace velt {

// Unit changes come first and depend on the parameter code; the temperature and theta conversions
// leave kNoValue as it is, so later tests still recognise it.
float ConvertPressureLevelValue(std::string_view gx, float x, const StoreUnits& u, float bottomMb,
                                float levelMb) {
    double v = x;
    const bool missing = x == kNoValue;
    if (u.TempUnit_s == "F" && !missing) {
        if (gx == "DEW" || gx == "TMP" || gx == "WET")
            v = TempCF(v);
        else if (gx == "DPD")
            v = 1.8 * v;  // a difference
        else if (gx == "Thermal Index")
            v = vb::Sgn(v) * (TempCF(std::fabs(v)) - 32);
    }
    if (u.ThetaUnit_s == "C" && !missing &&
        (gx == "EPT" || gx == "PT" || gx == "EPTice" || gx == "Virt" || gx == "VPT"))
        v -= 273.15;
    if (gx == "DVAL" && u.GPMunits_s == "Feet") v /= 0.3048;
    if (gx == "PVU" && u.PVUDamp) {
        // Damps values within 200 mb of the bottom: at 900 over a bottom of 1000 the factor is
        // 0.5, so 2 becomes 1. The result is then held between 0 and 3.
        const double f = std::min(1.0, (double(bottomMb) - levelMb) / 200);
        v = std::clamp(v * f, 0.0, 3.0);
    }
    return static_cast<float>(v);
}

}  // namespace velt
