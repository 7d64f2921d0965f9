/*
 * Tracks pressure-given winds in Snd.PressureWindPlaces by matching values, since stored indexes
 * would go stale when levels are added or deleted. A step either forgets its places or takes them,
 * then remembers each wind once its level is rewritten. Places of other steps stay untouched.
 */
#include "analysis/PressureWindPlaces.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "core/DrawState.h"
#include "core/ProgramState.h"

namespace velt {

namespace {

// A wind level's values as one key: its height, direction and speed, bit for bit.
struct WindKey {
    double h;
    int16_t d;
    float s;
    bool operator==(const WindKey& o) const {
        // Bitwise equality agrees with the hash, which also reads the bits; a NaN therefore
        // matches itself.
        return std::memcmp(&h, &o.h, sizeof h) == 0 && d == o.d && std::memcmp(&s, &o.s, sizeof s) == 0;
    }
};

struct WindKeyHash {
    std::size_t operator()(const WindKey& k) const {
        std::uint64_t h = 0;
        std::uint32_t s = 0;
        std::memcpy(&h, &k.h, sizeof h);
        std::memcpy(&s, &k.s, sizeof s);
        // The unsigned cast keeps a negative direction from sign-extending over the upper bits.
        return std::hash<std::uint64_t>()(h ^ (static_cast<std::uint64_t>(s) << 17) ^ static_cast<std::uint16_t>(k.d));
    }
};

// 0.0 and -0.0 are one height.
double Height(double h) { return h == 0 ? 0.0 : h; }

}  // namespace

void ForgetPlaces(PlaceStep step) {
    auto& places = Snd.PressureWindPlaces;
    std::erase_if(places, [step](const auto& p) { return p.step == static_cast<int16_t>(step); });
}

std::vector<FoundPlace> TakePlaces(PlaceStep step) {
    auto& places = Snd.PressureWindPlaces;
    std::vector<FoundPlace> found;
    const bool any = std::any_of(places.begin(), places.end(),
                                 [step](const auto& p) { return p.step == static_cast<int16_t>(step); });
    if (!any) return found;
    // The wind levels of each set of values, lowest index first; a level once taken is gone.
    std::unordered_map<WindKey, std::vector<long>, WindKeyHash> levels;
    // Filled from the top down so that back() is the lowest index: equal levels 4 and 9 are stored
    // as 9, 4, and successive takes give 4, 9, then 0 for none.
    for (long i = Snd.WindLvl; i >= 1; --i) levels[{Height(Snd.HGT(i)), Snd.DIR(i), Snd.SPD(i)}].push_back(i);
    auto take = [&levels](double h, int16_t d, float s) -> long {
        const auto at = levels.find({Height(h), d, s});
        if (at == levels.end() || at->second.empty()) return 0;
        const long i = at->second.back();
        at->second.pop_back();
        return i;
    };
    std::vector<CurrentSounding::PressureWindPlace> kept;
    for (const auto& p : places) {
        long i = 0;
        if (p.step == static_cast<int16_t>(step)) {
            i = take(p.hgt, p.dir, p.spd);
            // Falls back to the first placement's height, which a restored sounding may hold
            // again; if both heights are equal the search would only repeat.
            if (i == 0 && p.opened != p.hgt) i = take(p.opened, p.dir, p.spd);
        }
        if (i > 0) found.push_back({p, i});
        else kept.push_back(p);
    }
    places = std::move(kept);
    return found;
}

void RememberPlace(PlaceStep step, float prs, float givenDir, float givenSpd, double opened, long level) {
    // The level must already hold its final height, direction and speed, because the next
    // TakePlaces searches for exactly these values.
    Snd.PressureWindPlaces.push_back(
        {static_cast<int16_t>(step), prs, givenDir, givenSpd, opened, Snd.HGT(level), Snd.DIR(level), Snd.SPD(level)});
}

bool PlacesWindsAgain() {
    // PrintFlag counts only in compare mode; ordinary printing still places the winds.
    return !Modes.MiniSoundingMode && !Modes.SilentRun && !(Modes.CompareMode && Draw.PrintFlag);
}

}  // namespace velt
