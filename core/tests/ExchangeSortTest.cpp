// The exchange sort of the level tables leaves every record where the plain loop of exchanges
// leaves it, records of one key included: on tables in order, top down, with a few records
// appended, with keys that are no number, and on long tables of many equal keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/ExchangeSort.h"

namespace velt {
namespace {

struct Entry {
    double key;
    int id;  // which record it is
};

// The loop the sort has always been: for each i, every later j whose key lies above i's.
std::vector<int> PlainOrder(std::vector<Entry> e) {
    for (std::size_t i = 0; i + 1 < e.size(); ++i)
        for (std::size_t j = i; j < e.size(); ++j)
            if (e[j].key > e[i].key) std::swap(e[i], e[j]);
    std::vector<int> ids;
    for (const Entry& x : e) ids.push_back(x.id);
    return ids;
}

// The same table through ExchangeSortFalling, its positions numbered from `first`.
std::vector<int> FastOrder(std::vector<Entry> e, long first) {
    ExchangeSortFalling(
        first, first + static_cast<long>(e.size()) - 1,
        [&](long p) { return e[static_cast<std::size_t>(p - first)].key; },
        [&](long p, long q) { std::swap(e[static_cast<std::size_t>(p - first)], e[static_cast<std::size_t>(q - first)]); });
    std::vector<int> ids;
    for (const Entry& x : e) ids.push_back(x.id);
    return ids;
}

std::vector<Entry> Numbered(const std::vector<double>& keys) {
    std::vector<Entry> e;
    for (double k : keys) e.push_back({k, static_cast<int>(e.size())});
    return e;
}

TEST(ExchangeSort, LeavesEveryRecordWhereThePlainExchangesLeaveIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::vector<double> keys;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"one record", {5}},
        {"in order, with equal keys", {1000, 1000, 925, 850, 850, 700}},
        {"top down", {100, 200, 300, 500, 700, 850, 1000}},
        // The second 1000 is taken up before the first and ends above it.
        {"equal keys the exchanges turn round", {900, 1000, 1000, 1010}},
        {"records appended to a table in order", {1000, 990, 980, 975, 960, 950, 940, 1000, 925, 850, 975, 1013}},
        {"keys that are no number", {850, nan, 1000, 925, nan, 1000, 700}},
        {"a first key that is no number", {nan, 700, 850, 1000}},
        {"infinite keys", {-inf, 5, inf, 5, -inf, inf}},
        {"zero and minus zero", {0.0, -0.0, 1, -0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Entry> e = Numbered(c.keys);
        EXPECT_EQ(FastOrder(e, 1), PlainOrder(e));
        EXPECT_EQ(FastOrder(e, -3), PlainOrder(e));  // any first position
    }
}

// Long tables with many records of one key: a falling ascent with a block of records appended,
// a shuffled one and one top down.
TEST(ExchangeSort, LongTablesOfEqualKeysComeOutAsThePlainExchangesLeaveThem) {
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % 1000;
    };
    std::vector<double> ascent, shuffled, topDown;
    for (int i = 0; i < 3000; ++i) ascent.push_back(1000 - i / 4);  // four records a pressure
    for (int i = 0; i < 40; ++i) ascent.push_back(1000 - 25.0 * static_cast<double>(next() % 40));
    for (int i = 0; i < 3000; ++i) shuffled.push_back(static_cast<double>(next() % 50));
    for (int i = 0; i < 2000; ++i) topDown.push_back(i / 3);
    for (const auto& keys : {ascent, shuffled, topDown}) {
        const std::vector<Entry> e = Numbered(keys);
        EXPECT_EQ(FastOrder(e, 1), PlainOrder(e));
    }
}

}  // namespace
}  // namespace velt
