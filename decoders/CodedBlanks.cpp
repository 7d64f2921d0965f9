#include "decoders/CodedBlanks.h"

#include <array>
#include <string>
#include <string_view>

#include "core/Vb.h"
#include "decoders/CodedValues.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt {

namespace {

constexpr std::array<std::string_view, 11> kCodesA = {"00", "92", "85", "70", "50", "40",
                                                      "30", "25", "20", "15", "10"};
constexpr std::array<std::string_view, 10> kCodesC = {"70", "50", "30", "20", "10", "07", "05", "03", "02", "01"};
constexpr std::string_view kCodeAfterLast = "88";

std::string Head(const vb::Array<std::string>& g, long i, long count) {
    return i >= 0 && i <= count ? vb::Left(g(i), 2) : std::string();
}

// Puts "/////" in place i+2; at the capacity the last group falls off.
void InsertBlank(vb::Array<std::string>& g, long& count, long capacity, long i) {
    count = std::min(count + 1, capacity);
    g.redimPreserve(count);
    for (long k = count; k >= i + 3; --k) g(k) = g(k - 1);
    if (i + 2 <= count) g(i + 2) = "/////";
}

long LevelCodeOf(long id) {
    switch (id) {
        case -1: return -1;
        case 1: return 10;
        case 2: return 20;
        case 3: return 30;
        case 4: return 40;
        case 5: return 50;
        case 7: return 70;
        case 8: return 85;
        case 9: return 92;
        default: return 100;
    }
}

void ReadLastWindIndicator() {
    const auto& g = Coded.TTAAgroups;
    const long count = Coded.TTAAcount;
    std::string letters = "TT";
    if (Load.ShipFlag == 1) letters = "UU";
    if (Load.MobileFlag == 1) letters = "II";
    if (Snd.DropsondeFlag == 1) letters = "XX";
    long j = 0;
    for (long i = 1; i <= 3 && i <= count && j == 0; ++i)
        if (Head(g, i, count) == letters) j = i;
    if (j > 0) {
        const long date = j + ((Load.ShipFlag == 1 || Load.MobileFlag == 1) ? 2 : 1);
        if (date <= count) {
            const std::string id = vb::Right(g(date), 1);
            Coded.LastWindA = static_cast<int16_t>(id == "/" ? -1 : coded::Value(id));
        }
    }
    Coded.LastWindA = static_cast<int16_t>(LevelCodeOf(Coded.LastWindA));
}

}  // namespace

void CheckBlanks() {
    ReadLastWindIndicator();
    auto& g = Coded.TTAAgroups;
    long& count = Coded.TTAAcount;
    long t = 5;
    bool inserted = false;
    for (std::size_t k = 0; k < kCodesA.size(); ++k) {
        const std::string_view c = kCodesA[k];
        const std::string_view n = k + 1 < kCodesA.size() ? kCodesA[k + 1] : kCodeAfterLast;
        long found = 0;
        for (long i = std::max(t, 0L); i <= count; ++i) {
            if (Head(g, i, count) != c) continue;
            if (c == "00") {
                if (Head(g, i - 1, count) == "99") continue;  // the surface temperature
                if (Head(g, i - 2, count) == "99" && Head(g, i + 1, count) == "00") continue;  // the surface wind
            }
            if (i + 2 > count) continue;
            found = i;
            break;
        }
        // A level not found (or at the end) sends the search for the next one back only to
        // the last level found: the groups below it are temperature and wind groups, which
        // may begin with a level code ("10000" is 10.0 deg C) and must not receive a blank.
        if (found == 0) continue;
        if (found + 3 > count) {
            t = found + 1;
            continue;
        }
        const long i = found;
        t = i + 3;
        bool missing = false;
        if (Head(g, i + 2, count) == n) {
            missing = true;
            if (Coded.LastWindA == -1 && Head(g, i + 3, count) == n) missing = false;
            if (Coded.LastWindA != -1 && coded::ValueAt(g(i), 1, 2) >= Coded.LastWindA) missing = false;
        }
        if (inserted) missing = true;
        if (missing) {
            InsertBlank(g, count, Coded.TTAAmax, i);
            inserted = true;
        }
    }
}

void CheckBlanksX() {
    enum class Memory { None, Tropopause, Inserted };
    auto& g = Coded.TTCCgroups;
    long& count = Coded.TTCCcount;
    long t = 4;
    Memory m = Memory::None;
    for (std::size_t k = 0; k < kCodesC.size(); ++k) {
        const std::string_view c = kCodesC[k];
        const std::string_view n = k + 1 < kCodesC.size() ? kCodesC[k + 1] : kCodeAfterLast;
        long found = 0;
        for (long i = std::max(t, 0L); i <= count; ++i) {
            const std::string head = Head(g, i, count);
            if (head != c && head != "88") continue;
            if (i + 1 > count) continue;
            if (head == "88") m = Memory::Tropopause;
            found = i;
            break;
        }
        // A level not found (or at the end) sends the search for the next one back only to
        // the last level found: the groups below it are temperature and wind groups, which
        // may begin with a level code ("10000" is 10.0 deg C) and must not receive a blank.
        if (found == 0) continue;
        if (found + 3 > count) {
            t = found + 1;
            continue;
        }
        const long i = found;
        t = i + 3;
        bool missing = false;
        if (Head(g, i + 2, count) == n && m != Memory::Tropopause) missing = Head(g, i + 3, count) != n;
        if (m == Memory::Inserted) missing = true;
        if (Head(g, i + 2, count) == "88") missing = true;
        if (Head(g, i + 3, count) == "88") missing = false;
        if (missing) {
            InsertBlank(g, count, Coded.TTCCmax, i);
            m = Memory::Inserted;
        }
    }
}

}  // namespace velt
