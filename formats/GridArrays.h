#pragma once
// The grid store shared by the readers of gridded files (netCDF, GRIB) and the grid map: the
// five-dimensional header-and-data matrix, the positions of the grid points, the mask of usable
// points, the date-time group of each time and the pressure of each level; the value buffer of
// one unpacked variable and the grid points the map picked; the words of the grid road (which
// file was read last, who opened the map).
//
// Indices keep the program's layout: every array starts at 0, counts start at 1.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RuntimeError.h"
#include "core/VbArray.h"

namespace velt {

// An array of N dimensions, each 0..its upper bound; a bad index raises error 9.
template <typename T, std::size_t N>
class ArrayN {
public:
    void redim(const std::array<long, N>& upper) {
        std::size_t n = 1;
        for (std::size_t d = 0; d < N; ++d) {
            if (upper[d] < 0) vb::Raise(vb::err::SubscriptOutOfRange, "negative bound");
            extent_[d] = upper[d] + 1;
            n *= static_cast<std::size_t>(extent_[d]);
        }
        data_.assign(n, T{});
        allocated_ = true;
    }
    void erase() {
        data_.clear();
        extent_.fill(0);
        allocated_ = false;
    }
    bool allocated() const noexcept { return allocated_; }
    long ubound(std::size_t dim) const {
        if (!allocated_ || dim < 1 || dim > N) vb::Raise(vb::err::SubscriptOutOfRange, "ubound");
        return extent_[dim - 1] - 1;
    }
    template <typename... I>
    T& operator()(I... index) {
        static_assert(sizeof...(I) == N);
        return data_[offset({static_cast<long>(index)...})];
    }
    template <typename... I>
    const T& operator()(I... index) const {
        static_assert(sizeof...(I) == N);
        return data_[offset({static_cast<long>(index)...})];
    }

private:
    std::size_t offset(const std::array<long, N>& index) const {
        std::size_t k = 0;
        for (std::size_t d = 0; d < N; ++d) {
            if (!allocated_ || index[d] < 0 || index[d] >= extent_[d])
                vb::Raise(vb::err::SubscriptOutOfRange, "index " + std::to_string(index[d]));
            k = k * static_cast<std::size_t>(extent_[d]) + static_cast<std::size_t>(index[d]);
        }
        return k;
    }
    std::vector<T> data_;
    std::array<long, N> extent_{};
    bool allocated_ = false;
};

// A cell of the grid matrix: a number, or one of the kind words of the header ("Single",
// "Matrix", "Satellite", "VeltSeries"). An empty cell reads as 0.
struct GridCell {
    double number = 0;
    std::string word;

    GridCell& operator=(double v) {
        number = v;
        word.clear();
        return *this;
    }
    GridCell& operator=(std::string_view w) {
        word = std::string(w);
        number = 0;
        return *this;
    }
    // The cell as a number; a kind word is no number (error 13).
    double value() const {
        if (!word.empty()) vb::Raise(vb::err::TypeMismatch, word);
        return number;
    }
    bool operator==(std::string_view w) const { return !word.empty() && word == w; }
};

// The kind words of the header cells.
namespace gridkind {
inline constexpr std::string_view Single = "Single";
inline constexpr std::string_view Matrix = "Matrix";
inline constexpr std::string_view Satellite = "Satellite";
inline constexpr std::string_view VeltSeries = "VeltSeries";
}  // namespace gridkind

struct GridStore {
    // The matrix: header cells in its first indices (counts, kind words, corners, directions,
    // the signature and, at (0,1,1,1,1), the time the map picked), the data in the rest.
    ArrayN<GridCell, 5> Grid5D;
    // (column, row, 1) latitude and (column, row, 2) longitude of each grid point; a station
    // set keeps its stations in row 0.
    ArrayN<double, 3> LatLon3D;
    // (column, row): 1 marks a usable grid point.
    vb::Array2<int16_t> BitMap2D;
    // The date-time group "yyyy-mm-dd hh:nn:ss" of each time, from 1.
    vb::Array<std::string> DTGlist;
    // The pressure (mb) of each level of the file, from 1.
    vb::Array<float> GridPrs;
    // The grid points around the chosen location as the map's point finder leaves them: row k
    // (1..4) the column index in (k, 1) and the row index in (k, 2); the station of a station
    // set at (0, 0).
    vb::Array2<float> GridPick;
    // The values of one unpacked variable (from 1).
    vb::Array<float> CDFValues;
    // The values a sounding generation fetched: (point 1..4, level slot, quantity code), the
    // terrain height of each point at (point, 0, 0); a cell nothing filled holds no value.
    ArrayN<std::optional<double>, 3> FieldData3D;
};
inline GridStore Grids;

// The corner cells of one axis of the grid: its first and last coordinate at (0,0,0,0,cell)
// and (1,0,0,0,cell), its direction (1 when the last is the greater, else -1) at
// (0,1,0,0,directionCell).
inline void GridCorners(double first, double last, long cell, long directionCell) {
    Grids.Grid5D(0, 0, 0, 0, cell) = first;
    Grids.Grid5D(1, 0, 0, 0, cell) = last;
    Grids.Grid5D(0, 1, 0, 0, directionCell) = last > first ? 1.0 : -1.0;
}

// The grid road's words.
struct GridRoadWords {
    std::string GridKind_s;     // "netCDF", "GRIB" or "SigmaSpace": the kind of the last file read
    std::string LastGridFile;   // that file's name and folder, for a return to it
    std::string LastGridFolder;
    std::string MapCaller;      // the window that opened the grid map ("Sounding")
    // The date-time group the map's user chose, as listed; empty for a file of one profile.
    std::string SelectedDTGText;
};
inline GridRoadWords GridRoad;

}  // namespace velt
