#pragma once
// The exchange sort that orders the level tables, with the exchanges it has always made, found
// faster. The sort
//     for i = first .. last - 1:  for j = i .. last:  if key(j) > key(i): exchange i and j
// decides where records of one key end up, and the files written from the tables keep that
// order. Scanning every j for every i costs the square of the levels (a one-second ascent has
// thousands); here the next j whose key lies above position i's is found in a tree of the
// greatest key of each range, so a table pays for its length and for the exchanges the sort
// makes (a table in order makes none; one in order but for a few records makes few per
// position). The exchanges are the same, in the same order.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace velt {

// Orders positions first..last (any whole numbers, first <= last) so that the keys fall, as the
// loop above leaves them. key(p) gives position p's key (a number: no key lies above a NaN, nor
// a NaN above any key); exchange(p, q) exchanges two positions' records, keys included.
template <class Key, class Exchange>
void ExchangeSortFalling(long first, long last, Key key, Exchange exchange) {
    if (last <= first) return;
    const std::size_t n = static_cast<std::size_t>(last - first + 1);
    std::vector<double> keys(n);
    bool inOrder = true;
    for (std::size_t k = 0; k < n; ++k) {
        keys[k] = static_cast<double>(key(first + static_cast<long>(k)));
        if (std::isnan(keys[k]) || (k > 0 && keys[k] > keys[k - 1])) inOrder = false;
    }
    // Falling keys without a NaN: no key lies above an earlier one, and nothing is exchanged.
    if (inOrder) return;

    // The greatest key below each node; a NaN counts as no key, since nothing lies below one.
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    std::size_t leaves = 1;
    while (leaves < n) leaves *= 2;
    std::vector<double> tree(2 * leaves, kNone);
    auto put = [&](std::size_t k) {
        std::size_t node = leaves + k;
        tree[node] = std::isnan(keys[k]) ? kNone : keys[k];
        for (node /= 2; node >= 1; node /= 2) tree[node] = std::max(tree[2 * node], tree[2 * node + 1]);
    };
    for (std::size_t k = 0; k < n; ++k) tree[leaves + k] = std::isnan(keys[k]) ? kNone : keys[k];
    for (std::size_t node = leaves - 1; node >= 1; --node) tree[node] = std::max(tree[2 * node], tree[2 * node + 1]);

    // The first position from `from` on whose key lies above v; n for none.
    auto firstAbove = [&](std::size_t from, double v) -> std::size_t {
        if (from >= n) return n;
        std::size_t node = leaves + from;
        if (tree[node] > v) return from;
        for (;;) {
            // Up while the node is a right child, then over to the right neighbour.
            while (node & 1) {
                if (node == 1) return n;
                node /= 2;
            }
            ++node;
            if (tree[node] > v) break;
        }
        while (node < leaves) {
            node *= 2;
            if (!(tree[node] > v)) ++node;
        }
        return node - leaves;
    };

    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = firstAbove(i + 1, keys[i]); j < n; j = firstAbove(j + 1, keys[i])) {
            exchange(first + static_cast<long>(i), first + static_cast<long>(j));
            std::swap(keys[i], keys[j]);
            // Position i is not searched again: only its key, carried on, counts.
            put(j);
        }
    }
}

}  // namespace velt
