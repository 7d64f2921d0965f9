#pragma once
// Bounds-checked arrays with the program's own indexing: `redim(n)` gives elements 0..n
// (level arrays use 1..count, element 0 for the synthetic level), `redim(lo, hi)` any lower
// bound (per-millibar arrays). A bad index raises run-time error 9, never undefined behaviour;
// only an inner loop over a range checked once (require, then unchecked) reads without a test,
// and only in release builds.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/RuntimeError.h"

namespace vb {

template <typename T>
class Array {
public:
    Array() = default;
    explicit Array(long ub) { redim(ub); }
    Array(long lb, long ub) { redim(lb, ub); }

    // Elements lb..ub, all cleared. An upper bound below the lower bound leaves no element
    // (the array exists but is empty, as after `ReDim a(-1)`).
    void redim(long ub) { redim(0, ub); }
    void redim(long lb, long ub) {
        lb_ = lb;
        data_.assign(ub >= lb ? static_cast<std::size_t>(ub - lb + 1) : 0, T{});
        allocated_ = true;
    }
    // Keeps the elements that stay inside the new bounds; new elements are cleared.
    void redimPreserve(long ub) {
        if (!allocated_) {
            redim(ub);
            return;
        }
        data_.resize(ub >= lb_ ? static_cast<std::size_t>(ub - lb_ + 1) : 0, T{});
    }
    // Back to the unallocated state: any access raises error 9 until the next redim.
    void erase() {
        data_.clear();
        data_.shrink_to_fit();
        allocated_ = false;
        lb_ = 0;
    }

    bool allocated() const noexcept { return allocated_; }
    long lbound() const {
        if (!allocated_) Raise(err::SubscriptOutOfRange, "lbound of an empty array");
        return lb_;
    }
    long ubound() const {
        if (!allocated_) Raise(err::SubscriptOutOfRange, "ubound of an empty array");
        return lb_ + static_cast<long>(data_.size()) - 1;
    }
    // Number of elements, 0 when unallocated (no error: a convenience for loops and tests).
    std::size_t size() const noexcept { return data_.size(); }

    T& operator()(long i) { return data_[check(i)]; }
    const T& operator()(long i) const { return data_[check(i)]; }
    T& operator[](long i) { return data_[check(i)]; }
    const T& operator[](long i) const { return data_[check(i)]; }

    // Raises error 9 unless the elements lo..hi all exist; an inner loop over them may then use
    // unchecked(). Nothing is asked of an empty range (hi < lo).
    void require(long lo, long hi) const {
        if (hi < lo) return;
        check(lo);
        check(hi);
    }
    // Whether the elements lo..hi all exist (an empty range always does).
    bool covers(long lo, long hi) const noexcept {
        return hi < lo || (allocated_ && lo >= lb_ && hi - lb_ < static_cast<long>(data_.size()));
    }
    // Element i of a range the caller has made sure of (require): checked as operator() is in
    // the debug and sanitizer builds, which raise error 9 for any slip; not checked in release
    // builds (NDEBUG), where an inner loop should not pay a test per element.
    T& unchecked(long i) { return data_[fast(i)]; }
    const T& unchecked(long i) const { return data_[fast(i)]; }

    // Fill every element with one value.
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

    // The elements in index order (for algorithms that want plain memory).
    T* data() noexcept { return data_.data(); }
    const T* data() const noexcept { return data_.data(); }
    auto begin() noexcept { return data_.begin(); }
    auto end() noexcept { return data_.end(); }
    auto begin() const noexcept { return data_.begin(); }
    auto end() const noexcept { return data_.end(); }

    bool operator==(const Array& o) const = default;

private:
    std::size_t check(long i) const {
        long k = i - lb_;
        if (!allocated_ || k < 0 || k >= static_cast<long>(data_.size()))
            Raise(err::SubscriptOutOfRange, "index " + std::to_string(i));
        return static_cast<std::size_t>(k);
    }
    std::size_t fast(long i) const {
#ifdef NDEBUG
        return static_cast<std::size_t>(i - lb_);
#else
        return check(i);
#endif
    }

    std::vector<T> data_;
    long lb_ = 0;
    bool allocated_ = false;
};

// Two-dimensional array, (i, j) with bounds lb1..ub1 and lb2..ub2.
template <typename T>
class Array2 {
public:
    Array2() = default;
    Array2(long ub1, long ub2) { redim(ub1, ub2); }

    void redim(long ub1, long ub2) { redim(0, ub1, 0, ub2); }
    void redim(long lb1, long ub1, long lb2, long ub2) {
        lb1_ = lb1;
        lb2_ = lb2;
        n1_ = ub1 >= lb1 ? ub1 - lb1 + 1 : 0;
        n2_ = ub2 >= lb2 ? ub2 - lb2 + 1 : 0;
        data_.assign(static_cast<std::size_t>(n1_ * n2_), T{});
        allocated_ = true;
    }
    // New bounds with the old elements kept where both indices are still inside.
    void redimPreserve(long ub1, long ub2) {
        if (!allocated_) {
            redim(ub1, ub2);
            return;
        }
        Array2 old = std::move(*this);
        redim(old.lb1_, ub1, old.lb2_, ub2);
        for (long i = 0; i < std::min(n1_, old.n1_); ++i)
            for (long j = 0; j < std::min(n2_, old.n2_); ++j)
                data_[static_cast<std::size_t>(i * n2_ + j)] = old.data_[static_cast<std::size_t>(i * old.n2_ + j)];
    }
    void erase() {
        data_.clear();
        allocated_ = false;
        n1_ = n2_ = lb1_ = lb2_ = 0;
    }

    bool allocated() const noexcept { return allocated_; }
    long lbound(int dim = 1) const {
        if (!allocated_ || (dim != 1 && dim != 2)) Raise(err::SubscriptOutOfRange, "lbound");
        return dim == 1 ? lb1_ : lb2_;
    }
    long ubound(int dim = 1) const {
        if (!allocated_ || (dim != 1 && dim != 2)) Raise(err::SubscriptOutOfRange, "ubound");
        return dim == 1 ? lb1_ + n1_ - 1 : lb2_ + n2_ - 1;
    }

    T& operator()(long i, long j) { return data_[check(i, j)]; }
    const T& operator()(long i, long j) const { return data_[check(i, j)]; }

    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

    bool operator==(const Array2& o) const = default;

private:
    std::size_t check(long i, long j) const {
        long a = i - lb1_, b = j - lb2_;
        if (!allocated_ || a < 0 || a >= n1_ || b < 0 || b >= n2_)
            Raise(err::SubscriptOutOfRange, "index (" + std::to_string(i) + ", " + std::to_string(j) + ")");
        return static_cast<std::size_t>(a * n2_ + b);
    }

    std::vector<T> data_;
    long lb1_ = 0, lb2_ = 0, n1_ = 0, n2_ = 0;
    bool allocated_ = false;
};

}  // namespace vb
