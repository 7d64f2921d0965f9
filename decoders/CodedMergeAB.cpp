/*
 * Builds the levels of the current sounding from parts A and B of the TEMP and the PILOT.
 * MergeCode resets the flags and runs MergeCoded, which clears the counts and lets one Merge
 * object walk the group lists in a fixed order: PILOT part B, TEMP part B, TEMP part A, PILOT part
 * A. The walks append through the coded:: functions to one-based arrays in Snd, whose counts tell
 * how many entries are valid. TidyUp then removes double winds and the arrays are cut to their
 * counts, unless part A rejected the sounding.
 */
#include <array>
#include <string>

#include "analysis/StandardAtmosphere.h"
#include "core/ErrorReporter.h"
#include "core/Vb.h"
#include "decoders/CodedMerge.h"
#include "decoders/CodedValues.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"

namespace velt {

namespace coded {

namespace {

template <typename T>
void Room(vb::Array<T>& a, long n) {
    // Doubles the size when it is too small, so that appending level by level does not copy the
    // array each time: an upper bound of 10 becomes 20 when entry 11 is needed.
    if (!a.allocated() || a.ubound() < n) a.redimPreserve(std::max(n, a.allocated() ? 2 * a.ubound() : n));
}

}  // namespace

void AddPressureLevel(float p, float t, float d) {
    // Room is made before the count goes up, so PresLvl does not point past the arrays. Until
    // TrimLevelArrays runs they can be longer than the count.
    const long k = Snd.PresLvl + 1;
    Room(Snd.PRS, k);
    Room(Snd.TMP, k);
    Room(Snd.DPT, k);
    Snd.PresLvl = static_cast<int16_t>(k);
    Snd.PRS(k) = p;
    Snd.TMP(k) = t;
    Snd.DPT(k) = d;
}

void AddWindLevel(double hgt, long dir, long spd, double ht) {
    const long k = Snd.WindLvl + 1;
    Room(Snd.HGT, k);
    Room(Snd.DIR, k);
    Room(Snd.SPD, k);
    Room(Snd.HT, k);
    Snd.WindLvl = static_cast<int16_t>(k);
    Snd.HGT(k) = hgt;
    Snd.DIR(k) = static_cast<int16_t>(dir);
    Snd.SPD(k) = static_cast<float>(spd);
    Snd.HT(k) = ht;
}

void RemoveLastWindLevel() {
    // Needs at least one wind level; both callers have just added the one they take back.
    Snd.HT(Snd.WindLvl) = 0;
    --Snd.WindLvl;
}

// These winds have their own count, because a pressure level whose wind is missing gets no entry
// here. They are matched to other levels by pressure and not by index.
void AddStandardWind(float p, long dir, long spd) {
    const long k = Snd.PresLvlX + 1;
    Room(Snd.PWindPRS, k);
    Room(Snd.PWindDIR, k);
    Room(Snd.PWindSPD, k);
    Snd.PresLvlX = static_cast<int16_t>(k);
    Snd.PWindPRS(k) = p;
    Snd.PWindDIR(k) = static_cast<float>(dir);
    Snd.PWindSPD(k) = static_cast<float>(spd);
}

// The walks use the result as the one-based entry at which they start reading, so a land report is
// read from entry 4. Ship is tested before land mobile and dropsonde. With the argument false, a
// dropsonde gets the land value.
long FirstDataIndex(bool withDropsonde) {
    if (Load.ShipFlag == 1) return 7;
    if (Load.MobileFlag == 1) return 8;
    if (withDropsonde && Snd.DropsondeFlag == 1) return 6;
    return 4;
}

float SpeedFactor() { return Coded.MpsFlag != 0 ? kMpsToKnots : 1.0f; }

// A whole number of metres, not limited to 16 bits: the winds of part D reach 35 km and more.
double HeightOfPressure(float p, float reference) { return vb::CLng(GPM(p, reference)); }

}  // namespace coded

namespace {

using coded::AddPressureLevel;
using coded::AddStandardWind;
using coded::AddWindLevel;
using coded::At;
using coded::DigitAt;
using coded::DecodeTemperature;
using coded::DecodeWind;
using coded::MarkerPattern;
using coded::StrictMarker;
using coded::ValueAt;

// An index outside the list gives an empty text, so the walks can look one entry ahead at the end.
std::string G(const vb::Array<std::string>& list, long count, long i) {
    return i >= 1 && i <= count ? list(i) : std::string();
}


// The pressure of a level group nnPPP, in whole millibars, 1000 added below 100.
float LevelPressure(const std::string& g) {
    // "11985" gives 985 and "00012" gives 1012. A pressure of exactly 100 stays as it is.
    long p = ValueAt(g, 3, 3);
    if (p < 100) p += 1000;
    return static_cast<float>(p);
}


// A new wind level equal in speed and direction to one of the levels s..k0 is a repeat.
bool RepeatsEarlierWind(long s, long k0) {
    // The new level must already be appended, as it is read from the end of the arrays. Heights
    // are not compared. With no earlier winds k0 is below s, and nothing counts as a repeat.
    const long n = Snd.WindLvl;
    for (long j = s; j <= k0; ++j)
        if (Snd.SPD(j) == Snd.SPD(n) && Snd.DIR(j) == Snd.DIR(n)) return true;
    return false;
}

// Carries what the walks share. MergeCoded sets S and factor before the first walk;
// TempSignificant sets k0, so it has to run before TempWinds.
struct Merge {
    long S = 4;
    float factor = 1;
    long k0 = 0;  // wind levels before the significant levels of the TEMP part B

    // Step 2: the heights of the PILOT part B. Returns the entry where the walk stopped.
    long PilotHeights() {
        const auto& L = Coded.PPBBgroups;
        const long count = Coded.PPBBcount;
        long i = S;
        if (count > S) {
            while (i <= count) {
                const std::string g = G(L, count, i);
                if (vb::Left(g, 1) == "/") {
                    ++i;
                    continue;
                }
                // A section marker ends the heights. Its entry is returned, and PilotPressures
                // goes on from there if it is "21212".
                if (MarkerPattern(g)) break;
                if (vb::Left(g, 1) != "9" || g == "9////") {
                    ++i;
                    continue;
                }
                if (!DigitAt(g, 2)) {  // no tens digit: the group and its winds are passed over
                    ++i;
                    continue;
                }
                const long tens = ValueAt(g, 2, 1);
                const long slash = vb::InStr(g, "/");
                // The first slash tells how many winds follow: "90346" has none and gives three,
                // at 3000, 4000 and 6000 ft; "9034/" gives two and "903//" one.
                long c = slash > 0 ? slash - 3 : 3;
                std::array<long, 3> digitPos = {3, 4, 5};
                long first = i + 1;
                long next;
                if (i == 4 && S == 4 && At(g, 3) == "/" && At(g, 4) != "/") {
                    // 90/12: the entry after it is passed over, the digits are those of 4 and 5.
                    first = i + 2;
                    // "90/12" at entry 4 takes entry 6 as the wind at 1000 ft and entry 7 as the
                    // one at 2000 ft, and the walk goes on at entry 8.
                    c = At(g, 5) == "/" ? 1 : 2;
                    digitPos = {4, 5, 5};
                    next = first + c;
                } else {
                    if (c < 1) c = 1;
                    next = i + c + 1;
                }
                if (i + 1 > count) break;
                for (long w = 0; w < c; ++w) {
                    const long j = first + w;
                    if (j > count) break;
                    const std::string wg = L(j);
                    if (wg.empty()) break;
                    // Wind directions go up to 36 tens of degrees, so a 9 in front means the next
                    // height group has come early. The walk resumes there and does not read it as
                    // a wind.
                    if (vb::Left(wg, 1) == "9") {
                        next = j;
                        break;
                    }
                    // A missing wind still uses up its height digit, so the winds after it keep
                    // their heights.
                    if (vb::Left(wg, 3) == "///") continue;
                    if (!DigitAt(g, digitPos[static_cast<std::size_t>(w)])) continue;
                    const long u = ValueAt(g, digitPos[static_cast<std::size_t>(w)], 1);
                    double h = static_cast<double>(u * 1000 + tens * 10000);
                    if (h == 0 && Coded.TTAAcount > 3) continue;  // part A gives the surface wind
                    // Heights are counted from the station, in feet at this point. A first level
                    // below the station is put at 0: 1000 ft over a station at 1500 ft gives -500
                    // and is stored as 0.
                    h -= Snd.ElevF;
                    if (Snd.WindLvl == 0 && h < 0) h = 0;
                    auto wind = DecodeWind(wg, factor);
                    // Direction 0 is stored as 360, for calm winds too.
                    if (wind.dir == 0) wind.dir = 360;
                    if (wind.dir > 360) break;
                    AddWindLevel(h, wind.dir, wind.spd, 0);
                }
                i = next;
            }
        }
        // The levels so far are in feet and are changed to metres in one go. This has to happen
        // before the later walks append, since their heights come from HeightOfPressure in metres.
        for (long k = 1; k <= Snd.WindLvl; ++k) Snd.HGT(k) *= kFeetToMetres;
        return i;
    }

    // Step 3: the winds by pressure of the PILOT part B, after its "21212".
    void PilotPressures(long stop) {
        const auto& L = Coded.PPBBgroups;
        const long count = Coded.PPBBcount;
        if (!(stop < count && G(L, count, stop) == "21212")) return;
        const long first = Snd.WindLvl;
        long s = 1;
        float reference = 0;  // heights count from the first level of the section
        // Entries come in pairs, level group and wind group. The limit below count makes sure the
        // wind entry exists.
        for (long i = stop + 1; i < count; i += 2) {
            const std::string level = L(i), wg = L(i + 1);
            if (StrictMarker(level) || level == "88999") break;
            if (vb::Left(wg, 3) == "///") continue;
            // A level group starts with two equal digits, such as 11 or 22. Anything else ends the
            // section.
            if (At(level, 1) != At(level, 2)) break;
            auto wind = DecodeWind(wg, factor);
            if (wind.dir == 0) wind.dir = 360;
            // The level is appended with height 0 first, because the repeat test reads the newest
            // level from the arrays. A repeat is taken off again; otherwise the height is filled
            // in below.
            AddWindLevel(0, wind.dir, wind.spd, 0);
            if (RepeatsEarlierWind(s, first)) {
                coded::RemoveLastWindLevel();
                ++s;
                continue;
            }
            const float p = LevelPressure(level);
            // The reference is taken only while no repeat has been met. After one it stays 0, for
            // which HeightOfPressure uses 1013.25 mb.
            if (s == 1 && reference == 0) reference = p;
            Snd.HGT(Snd.WindLvl) = coded::HeightOfPressure(p, reference);
        }
    }

    // Step 4: the significant temperature levels of the TEMP part B. Returns the entry where
    // the walk stopped.
    long TempSignificant() {
        const auto& L = Coded.TTBBgroups;
        const long count = Coded.TTBBcount;
        k0 = Snd.WindLvl;
        // The 0 makes TempWinds return at once.
        if (count <= S) return 0;
        bool withoutAddition = false;
        long i = S;
        while (true) {
            const std::string level = L(i);
            // Markers such as 21212 and 51515 start with two different digits, so they end the
            // walk here, and their entry is handed to TempWinds.
            if (At(level, 1) != At(level, 2)) return i;
            if (vb::InStr(level, "/") == 0) {
                long p = ValueAt(level, 3, 3);
                // Values below 100 mean 1000 mb and more only at the start: "00012" is 1012. Once
                // a level without the addition has been stored, say 850, a later 050 is really 50
                // mb. Levels without a temperature are not stored and do not switch this over.
                const bool add = p < 100 && !withoutAddition;
                if (add) p += 1000;
                const std::string tg = G(L, count, i + 1);
                if (tg != "/////") {
                    if (!add) withoutAddition = true;
                    const auto t = DecodeTemperature(tg);
                    AddPressureLevel(static_cast<float>(p), t.tmp, t.dpt);
                }
            }
            if (i + 2 < count) {
                i += 2;
            } else {
                return count;
            }
        }
    }

    // Step 5: the winds by pressure of the TEMP part B after its "21212" or "51515".
    void TempWinds(long stop) {
        const auto& L = Coded.TTBBgroups;
        const long count = Coded.TTBBcount;
        if (stop < 1 || stop > count) return;
        if (L(stop) != "21212" && L(stop) != "51515") return;
        long s = 1;
        bool afterRegional = L(stop) == "51515";
        long i = stop + 1;
        while (i <= count) {
            const std::string level = L(i);
            if (level == "51515") {
                afterRegional = true;
                ++i;
                continue;
            }
            // The groups of these sections are not winds. The walk jumps to the next "51515" and
            // stops when there is none.
            if (level == "41414" || level == "31313") {
                long next = 0;
                for (long k = i + 1; k <= count && next == 0; ++k)
                    if (L(k) == "51515") next = k;
                if (next == 0) return;
                afterRegional = true;
                i = next + 1;
                continue;
            }
            // Behind "51515" the walk goes on only if the next level group starts with 11, which
            // marks a continued wind section. Other regional groups end it.
            if (afterRegional && vb::Left(level, 2) != "11") return;
            afterRegional = false;
            // "00000" is let through although it has the look of a marker, as LevelPressure reads
            // it as a level at 1000 mb.
            if ((StrictMarker(level) && level != "00000") || level == "88999" || i + 1 > count) return;
            const std::string wg = L(i + 1);
            if (vb::Left(wg, 3) != "///") {
                if (At(level, 1) != At(level, 2)) return;
                auto wind = DecodeWind(wg, factor);
                if (wind.dir == 0) wind.dir = 360;
                AddWindLevel(0, wind.dir, wind.spd, 0);
                // Only winds present before this part B was read, levels s to k0, are compared. A
                // wind that returns higher up within this section is kept.
                if (RepeatsEarlierWind(s, k0)) {
                    coded::RemoveLastWindLevel();
                    ++s;
                } else {
                    const float p = LevelPressure(level);
                    Snd.HT(Snd.WindLvl) = p;
                    // Pressures above the standard sea-level value give negative heights, so 1020
                    // mb is put at 0. The pressure itself is kept in HT, where TidyUp looks for
                    // doubles.
                    Snd.HGT(Snd.WindLvl) = std::max(0.0, coded::HeightOfPressure(p));
                    Snd.CodedWindHeights = 1;
                }
            }
            if (i + 2 < count)
                i += 2;
            else
                return;
        }
    }

    // Step 7: the standard levels of the TEMP part A. False when the sounding is rejected.
    bool TempPartA() {
        const auto& L = Coded.TTAAgroups;
        const long count = Coded.TTAAcount;
        // A missing part A is no rejection; the other parts can still make a sounding.
        if (count < S) return true;
        static constexpr std::array<int, 11> kStandard = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100};
        bool maxWind = false, tropopause = false;
        long i = S;
        while (i <= count) {
            // Regional groups and gaps before the next level group.
            bool end = false;
            while (true) {
                if (i + 1 > count) {
                    end = true;
                    break;
                }
                const std::string g = L(i), g1 = L(i + 1);
                if (g == "/////") {
                    ++i;
                } else if (g1 == "/////") {
                    // A level without a temperature is passed over as a whole group of three, so
                    // its wind is dropped too.
                    i += 3;
                } else if (g == "81818" && (At(g1, 1) == "0" || At(g1, 1) == "9")) {
                    // The first digit is the sign: "00123" is 123 m and "90012" is -12 m. The
                    // surface pressure test below uses this elevation when the group stands in
                    // front of the 99 group.
                    Snd.ElevM = At(g1, 1) == "0" ? static_cast<float>(coded::Value(g1))
                                                 : -static_cast<float>(ValueAt(g1, 2, 4));
                    i += 2;
                } else if (g == "91919" && At(g1, 3) == "/") {
                    Coded.ObsMonth = static_cast<int16_t>(ValueAt(g1, 1, 2));
                    const long yy = ValueAt(g1, 4, 2);
                    // Two-digit years above 40 belong to the 1900s: "06/85" is June 1985 and
                    // "06/19" June 2019.
                    Coded.ObsYear = static_cast<int16_t>(yy + (yy > 40 ? 1900 : 2000));
                    Coded.ObsDateFlag = -1;
                    i += 2;
                } else {
                    break;
                }
            }
            if (end) return true;
            const std::string g = L(i);
            if (vb::Left(g, 2) == "77" && g != "77999") {
                const float p = LevelPressure(g);
                const std::string wg = G(L, count, i + 1);
                auto wind = DecodeWind(wg, factor);
                if (wg == "00000") wind.dir = 360;
                AddWindLevel(coded::HeightOfPressure(p), wind.dir, wind.spd, p);
                // After a maximum wind only further 77 groups are read; the next group of another
                // kind ends the walk. A tropopause has the same effect.
                maxWind = true;
                i += 2;
                continue;
            }
            if (maxWind || tropopause || g == "77999") return true;
            const long nn = ValueAt(g, 1, 2);
            float p = 0;
            const bool surface = vb::Left(g, 2) == "99";
            if (surface) {
                long sp = ValueAt(g, 3, 3);
                // A surface pressure of 101 to 599 mb is believable only at a very high station,
                // so it is compared with the known elevation, within 200 m. "99550" stands for
                // nearly 4900 m in the standard atmosphere, and a station at 100 m has the whole
                // sounding rejected.
                if (sp > 100 && sp < 600 && Snd.ElevUnknown == 0) {
                    const double h = GPM(static_cast<float>(sp), 0);
                    if (h < Snd.ElevM - 200 || h > Snd.ElevM + 200) {
                        Errors(progerr::SurfacePressure, static_cast<double>(sp));
                        Load.MergeFailed = -1;
                        return false;
                    }
                }
                // The thousands digit is not sent: "99012" means 1012 mb.
                if (sp <= 100) sp += 1000;
                p = static_cast<float>(sp);
            } else if (vb::Left(g, 2) == "88") {
                if (g == "88999") {
                    ++i;
                    continue;
                }
                p = static_cast<float>(ValueAt(g, 3, 3));
                tropopause = true;
            } else {
                // "85" gives 850, while 0 and 92 need their own cases. A value outside the
                // standard list ends the walk, which is also how regional markers stop it: 51515
                // gives 510.
                const long sp = nn == 0 ? 1000 : nn == 92 ? 925 : nn * 10;
                if (std::find(kStandard.begin(), kStandard.end(), sp) == kStandard.end()) return true;
                p = static_cast<float>(sp);
            }
            const std::string g1 = L(i + 1);
            if (g1 == "77999" || g1 == "88999") return true;
            const float last = Snd.PresLvl > 0 ? Snd.PRS(Snd.PresLvl) : 0.0f;
            // The tropopause follows 100 hPa in the code form, at a higher pressure: it and the
            // maximum wind after it are read, not taken for a level out of order.
            if (i > 8 && !tropopause && !(p < last)) return true;
            if (i + 2 > count) return true;
            auto t = DecodeTemperature(g1);
            // Rounds the dew point to one decimal in whole tenths, which removes small float
            // remainders.
            t.dpt = static_cast<float>(vb::CInt(10.0 * static_cast<double>(t.dpt))) / 10.0f;
            AddPressureLevel(p, t.tmp, t.dpt);
            const std::string wg = L(i + 2);
            const std::string head = vb::Left(wg, 2);
            // A section marker in the wind's place drops the wind. Only the strict marker form
            // counts: the loose one (characters 1, 3 and 5 equal) also matches real winds such
            // as 09010 (090 degrees, 10), which would be lost.
            const bool dropped = vb::Left(wg, 3) == "///" || head == "66" || head == "77" || head == "88" ||
                                 head == "99" || (!surface && StrictMarker(wg));
            if (!dropped) {
                auto wind = DecodeWind(wg, factor);
                if (wg == "00000") wind.dir = 360;
                AddStandardWind(p, wind.dir, wind.spd);
            }
            i += 3;
        }
        return true;
    }

    // Step 8: the PILOT part A.
    void PilotPartA() {
        const auto& L = Coded.PPAAgroups;
        const long count = Coded.PPAAcount;
        if (count <= S) return;
        static constexpr std::array<int, 11> kSeries = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100};
        for (long v = S; v <= count; ++v) {
            const std::string g = L(v);
            const std::string head = vb::Left(g, 2);
            if (head == "44" || head == "55") {
                if (MarkerPattern(g)) return;
                if (!DigitAt(g, 3) || !DigitAt(g, 4) || !DigitAt(g, 5)) continue;
                const long n = ValueAt(g, 3, 1);
                if (n == 0) continue;
                const long pp = ValueAt(g, 4, 2);
                // "55385" announces three winds starting at 850 mb. The following groups belong to
                // 850, 700 and 500 mb, taken in turn from kSeries.
                const long first = pp == 0 ? 1000 : pp == 92 ? 925 : pp * 10;
                auto it = std::find(kSeries.begin(), kSeries.end(), first);
                if (it == kSeries.end()) return;
                for (long w = 1; w <= n; ++w) {
                    if (v + w > count || it == kSeries.end()) return;
                    const float p = static_cast<float>(*it);
                    const std::string wg = L(v + w);
                    auto wind = DecodeWind(wg, factor);
                    if (wg == "00000") wind.dir = 360;
                    AddWindLevel(coded::HeightOfPressure(p), wind.dir, wind.spd, p);
                    // Tells TidyUp that wind levels carry pressures which may repeat a standard
                    // wind of the TEMP.
                    Snd.CodedWindHeights = 1;
                    ++it;
                }
                // The loop then steps through the winds just read. A valid wind group starts with
                // 00 to 36, so none is taken for a 44, 55 or 77 group.
                continue;
            }
            if (head == "77") {
                if (!DigitAt(g, 3) || !DigitAt(g, 4) || !DigitAt(g, 5)) continue;
                const long pp = ValueAt(g, 3, 3);
                if (pp == 999 || v + 1 > count) return;
                const float p = static_cast<float>(pp);
                const std::string wg = L(v + 1);
                auto wind = DecodeWind(wg, factor);
                if (wg == "00000") wind.dir = 360;
                AddWindLevel(coded::HeightOfPressure(p), wind.dir, wind.spd, p);
                Snd.CodedWindHeights = 1;
                // The maximum wind closes part A, so nothing after it is read.
                return;
            }
        }
    }
};

// Removes wind level k (the later levels move down with their pressure).
void RemoveWindLevel(long k) {
    // HT has to move with the other three arrays, because TidyUp matches on it between removals.
    // Only the count drops; the old last slot remains until the trim.
    for (long j = k; j < Snd.WindLvl; ++j) {
        Snd.HGT(j) = Snd.HGT(j + 1);
        Snd.DIR(j) = Snd.DIR(j + 1);
        Snd.SPD(j) = Snd.SPD(j + 1);
        Snd.HT(j) = Snd.HT(j + 1);
    }
    --Snd.WindLvl;
}

void TidyUp() {
    SortData("yes");
    DupeDataChecker();
    if (Snd.CodedWindHeights == 1 && Snd.PresLvlX > 0) {
        for (long x = 1; x <= Snd.PresLvlX; ++x)
            for (long k = 1; k <= Snd.WindLvl; ++k)
                if (Snd.HT(k) == Snd.PWindPRS(x)) {
                    RemoveWindLevel(k);
                    break;
                }
    }
    // Of two neighbours at one height the later stays: 0, 500, 500, 900 becomes 0, 500, 900. The
    // index does not advance after a removal, so a third equal height is caught too. Equal heights
    // must already stand side by side.
    for (long k = 2; k <= Snd.WindLvl;) {
        if (Snd.HGT(k) == Snd.HGT(k - 1))
            RemoveWindLevel(k - 1);
        else
            ++k;
    }
    Snd.WindLvlBase = Snd.WindLvl;
}

}  // namespace

namespace coded {
void TrimLevelArrays() {
    // Has to run after the last append or removal, since the counts are taken as final here.
    Snd.PRS.redimPreserve(Snd.PresLvl);
    Snd.TMP.redimPreserve(Snd.PresLvl);
    Snd.DPT.redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    Snd.HT.redimPreserve(Snd.WindLvl);
    Snd.PWindPRS.redimPreserve(Snd.PresLvlX);
    Snd.PWindDIR.redimPreserve(Snd.PresLvlX);
    Snd.PWindSPD.redimPreserve(Snd.PresLvlX);
}
}  // namespace coded

void MergeCoded() {
    Snd.WindLvl = 0;
    Snd.PresLvl = 0;
    Snd.PresLvlX = 0;
    Snd.CodedWindHeights = 0;
    Coded.ObsDateFlag = 0;
    // This is only a starting size; the append functions enlarge the arrays when a sounding has
    // more levels.
    const long size = Coded.TTAAmax;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.PWindPRS, &Snd.PWindSPD, &Snd.PWindDIR}) a->redim(size);
    Snd.HGT.redim(size);
    Snd.HT.redim(size);
    Snd.DIR.redim(size);
    Merge m;
    m.factor = coded::SpeedFactor();
    m.S = coded::FirstDataIndex(true);
    // The order matters: the PILOT heights are turned into metres before pressure-based winds are
    // added, and each TEMP and PILOT part B walk starts where the one before it stopped.
    const long stop = m.PilotHeights();
    m.PilotPressures(stop);
    const long bStop = m.TempSignificant();
    m.TempWinds(bStop);
    // A last level at pressure 0 is no real level and is dropped before part A appends behind it.
    if (Snd.PresLvl > 0 && Snd.PRS(Snd.PresLvl) == 0) --Snd.PresLvl;
    // A rejected sounding leaves here without tidying or trimming, so its arrays are still longer
    // than their counts.
    if (!m.TempPartA()) return;
    m.PilotPartA();
    TidyUp();
    coded::TrimLevelArrays();
}

void MergeCode() {
    if (Load.ShipFlag < 0) Load.ShipFlag = 0;
    if (Load.MobileFlag < 0) Load.MobileFlag = 0;
    if (Snd.DropsondeFlag < 0) Snd.DropsondeFlag = 0;
    // Cleared before the merge because a rejection in an earlier run would otherwise still be seen
    // below.
    Load.MergeFailed = 0;
    Snd.WindUnitMS = Coded.MpsFlag != 0 ? 1 : 0;
    MergeCoded();
    if (Load.MergeFailed == -1) return;
    MergeCodedX();
    Contaminate();
}

}  // namespace velt
