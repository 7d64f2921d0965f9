/*
 * Adds the upper-air C and D parts of a coded sounding to the levels already held in Snd, and
 * separately looks through the A and B parts for damaged groups. The merge walks four group lists
 * from the same start index: pilot winds first, then TTDD temperatures and winds, then TTCC. New
 * levels are appended through the shared helpers, so the arrays stay unordered until the closing
 * sort and duplicate checks. The wind count noted before the pilot parts run later limits which
 * TTDD winds count as repeats, so the order of the calls matters.
 */
#include <algorithm>
#include <array>
#include <string>

#include "analysis/StandardAtmosphere.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/CodedMerge.h"
#include "decoders/CodedValues.h"
#include "decoders/DecoderHelpers.h"
#include "platform/Prompts.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"
#include "sounding/QuickFiles.h"

namespace velt {

namespace {

using coded::AddPressureLevel;
using coded::AddStandardWind;
using coded::AddWindLevel;
using coded::At;
using coded::DigitAt;
using coded::DecodeTemperature;
using coded::DecodeWind;
using coded::StrictMarker;
using coded::ValueAt;



// S is the 1-based index where each walk starts, and factor is handed to DecodeWind with each wind
// group. MergeCodedX replaces both defaults before any walk begins.
struct UpperMerge {
    long S = 4;
    float factor = 1;

    void AddPressureWind(float p, const std::string& wg) {
        auto w = DecodeWind(wg, factor);
        // Calm is stored as direction 360. The test is on the raw group, so a zero direction with
        // a nonzero speed stays 0 here, unlike in the part D walks.
        if (wg == "00000") w.dir = 360;
        AddWindLevel(coded::HeightOfPressure(p), w.dir, w.spd, p);
    }

    void PilotPartC() {
        const auto& L = Coded.PPCCgroups;
        const long count = Coded.PPCCcount;
        if (count <= S) return;
        for (long k = S; k <= count; ++k) {
            const std::string g = L(k);
            const std::string head = vb::Left(g, 2);
            if (head == "77") {
                if (g == "77999" || k >= count) return;
                if (!DigitAt(g, 3) || !DigitAt(g, 4) || !DigitAt(g, 5)) return;
                AddPressureWind(static_cast<float>(ValueAt(g, 3, 3)) / 10.0f, L(k + 1));
                return;
            }
            if (StrictMarker(g)) return;
            if (head != "44" && head != "55") continue;
            if (!DigitAt(g, 3) || !DigitAt(g, 4) || !DigitAt(g, 5)) continue;
            // The header gives the number of winds and the first level: "55370" announces three
            // winds, read from the next three groups as 70, 50 and 30 hPa.
            const long n = ValueAt(g, 3, 1);
            long p = ValueAt(g, 4, 2);
            if (n == 0 || p == 0) continue;
            for (long w = 1; w <= n; ++w) {
                if (k + w > count) return;
                // Later levels are implied by the sequence 70, 50, 30, 20, 10. A first level
                // outside it yields one wind, and asking for a second ends the whole part.
                if (w > 1) {
                    switch (p) {
                        case 70: p = 50; break;
                        case 50: p = 30; break;
                        case 30: p = 20; break;
                        case 20: p = 10; break;
                        default: return;
                    }
                }
                AddPressureWind(static_cast<float>(p), L(k + w));
            }
        }
    }

    void PilotPartD() {
        const auto& L = Coded.PPDDgroups;
        const long count = Coded.PPDDcount;
        if (count <= S) return;
        const long b0 = Snd.WindLvl;
        long k = S;
        while (k <= count) {
            const std::string g = L(k);
            const std::string first = At(g, 1);
            if (StrictMarker(g) || (first != "9" && first != "1")) break;
            const long slash = vb::InStr(g, "/");
            // Digits 3 to 5 each announce one wind, and a slash cuts the number short: "9205/" has
            // its slash in place 5, so m is 2.
            const long m = slash > 0 ? slash - 3 : 3;
            if (DigitAt(g, 2)) {
                const long t = ValueAt(g, 2, 1) + (first == "1" ? 10 : 0);
                // The second digit counts tens of thousands of feet, and a leading 1 adds another
                // 100,000. "92058" gives winds at 20,000, 25,000 and 28,000 feet, while "10247"
                // starts at 102,000.
                const double base = static_cast<double>(t) * 10000.0;
                for (long j = k + 1; j <= std::min(k + m, count); ++j) {
                    const std::string wg = L(j);
                    if (wg.empty() || wg == "21212") break;
                    const long pos = j - k + 2;
                    if (!DigitAt(g, pos)) continue;  // no altitude digit for this wind
                    auto w = DecodeWind(wg, factor);
                    if (w.dir == 0) w.dir = 360;
                    // This leaves the winds of the current header; the outer loop still moves on
                    // to the next one.
                    if (w.dir > 360) break;
                    AddWindLevel(static_cast<double>(ValueAt(g, pos, 1)) * 1000.0 + base - Snd.ElevF, w.dir, w.spd, 0);
                }
            }
            // A group with "/" in second place announces no wind; the cursor still moves on.
            k = k + std::max(m, 0L) + 1;
        }
        // Heights were stored in feet above the station. Starting at b0 + 1 converts just the
        // levels added here, since earlier ones must not be scaled again.
        for (long i = b0 + 1; i <= Snd.WindLvl; ++i) Snd.HGT(i) *= kFeetToMetres;
    }

    // Returns the entry where the significant temperature levels stopped.
    long TempPartDLevels() {
        // Groups come in pairs: a level group with a doubled first digit, then its temperature.
        // "11658" means 65.8 hPa. The first entry is read before any bound check, so the caller
        // must ensure that the count exceeds S.
        const auto& L = Coded.TTDDgroups;
        const long count = Coded.TTDDcount;
        long i = S;
        while (true) {
            const std::string g = L(i);
            if (vb::Len(g) < 2 || At(g, 1) != At(g, 2)) return i;
            if (vb::Mid(g, 3, 3) != "///" && i + 1 <= count) {
                const auto t = DecodeTemperature(L(i + 1));
                AddPressureLevel(static_cast<float>(ValueAt(g, 3, 3)) / 10.0f, t.tmp, t.dpt);
            }
            i += 2;
            if (i >= count) return i;
        }
    }

    void TempPartDWinds(long i, long e) {
        const auto& L = Coded.TTDDgroups;
        const long count = Coded.TTDDcount;
        if (!(i < count && L(i) == "21212")) return;
        long d = 1;
        ++i;
        while (true) {
            if (i > count) return;
            if (L(i) == "51515") {
                ++i;
                continue;
            }
            if (L(i) == "41414" || L(i) == "31313") {
                long next = 0;
                for (long k = i + 1; k <= count && next == 0; ++k)
                    if (L(k) == "51515") next = k;
                if (next == 0) return;
                i = next + 1;
                continue;
            }
            const std::string g = L(i);
            // Behind a 51515 marker, reading goes on only if the next group starts with 11;
            // anything else ends the winds.
            if (i > 1 && L(i - 1) == "51515" && vb::Left(g, 2) != "11") return;
            if (StrictMarker(g) || g == "88999" || i + 1 > count) return;
            if (L(i + 1) != "/////") {
                if (At(g, 1) != At(g, 2)) return;
                auto w = DecodeWind(L(i + 1), factor);
                if (w.dir == 0) w.dir = 360;
                // The wind is appended with zero height and pressure first, so that its stored
                // speed and direction can be compared with earlier levels. It is then either
                // removed or given its real values.
                AddWindLevel(0, w.dir, w.spd, 0);
                bool repeat = false;
                // Levels d to e are searched for an exact match. With e at 0, as when neither
                // pilot part has data, nothing counts as a repeat. Each rejected wind moves d up,
                // narrowing the range.
                for (long j = d; j <= e && !repeat; ++j)
                    repeat = Snd.SPD(j) == Snd.SPD(Snd.WindLvl) && Snd.DIR(j) == Snd.DIR(Snd.WindLvl);
                const float p = static_cast<float>(ValueAt(g, 3, 3)) / 10.0f;
                if (repeat || p < 1) {
                    coded::RemoveLastWindLevel();
                    ++d;
                } else {
                    Snd.HT(Snd.WindLvl) = p;
                    Snd.HGT(Snd.WindLvl) = std::max(0.0, coded::HeightOfPressure(p));
                }
            }
            i += 2;
            if (i >= count) return;
        }
    }

    void TempPartC() {
        const auto& L = Coded.TTCCgroups;
        const long count = Coded.TTCCcount;
        if (S > count) return;
        static constexpr std::array<int, 10> kLevels = {70, 50, 30, 20, 10, 7, 5, 3, 2, 1};
        long i = S;
        while (true) {
            // Entries are read in threes: level, temperature, wind. An incomplete last triple is
            // not used.
            if (i + 1 >= count) return;
            if (L(i + 1) == "/////") {
                i += 3;
                continue;
            }
            const std::string g = L(i);
            if ((i == 4 && g == L(1)) || L(i + 1) == "77999" || vb::Left(g, 2) == "77" || g == "88999") return;
            const bool tropopause = vb::Left(g, 2) == "88";
            float p;
            if (tropopause) {
                // The tropopause pressure is in tenths, so "88935" gives 93.5 hPa. Other levels
                // use the first two digits and must appear in kLevels, or the walk ends.
                p = static_cast<float>(ValueAt(g, 3, 3)) / 10.0f;
            } else {
                const long v = ValueAt(g, 1, 2);
                if (!DigitAt(g, 1) || !DigitAt(g, 2) ||
                    std::find(kLevels.begin(), kLevels.end(), v) == kLevels.end())
                    return;
                p = static_cast<float>(v);
            }
            auto t = DecodeTemperature(L(i + 1));
            // Rounds the dew point to a tenth. The missing marker bypasses this so that it keeps
            // its exact value.
            if (t.dpt != kMissingDewPoint) t.dpt = static_cast<float>(vb::CInt(10.0 * static_cast<double>(t.dpt))) / 10.0f;
            AddPressureLevel(p, t.tmp, t.dpt);
            const std::string wg = i + 2 <= count ? L(i + 2) : std::string();
            bool last = false;
            // Two leading digits above 36 cannot be a direction in tens of degrees, so the group
            // is no wind. The temperature level just added stays, and the walk ends.
            if (wg == "88999" || wg == "77999" || ValueAt(wg, 1, 2) > 36) {
                last = true;
            } else if (wg != "/////") {
                auto w = DecodeWind(wg, factor);
                if (wg == "00000") w.dir = 360;
                AddStandardWind(p, w.dir, w.spd);
            }
            i += 3;
            if (tropopause || last) return;
        }
    }
};

}  // namespace

// Dropsondes return at once, so their levels are not even sorted here.
void MergeCodedX() {
    if (Snd.DropsondeFlag == 1) return;
    UpperMerge m;
    m.factor = coded::SpeedFactor();
    m.S = coded::FirstDataIndex(false);
    long e = 0;  // the wind levels a repeated wind of part D of the TEMP is compared with
    // Must be taken before PilotPartC adds its winds; if PPDD also has data, the later assignment
    // replaces it and so takes in the PPCC winds.
    if (Coded.PPCCcount > m.S) e = Snd.WindLvl;
    m.PilotPartC();
    if (Coded.PPDDcount > m.S) e = Snd.WindLvl;
    m.PilotPartD();
    // The argument is evaluated first, so the temperature levels are added before the winds, which
    // start at the index where those levels stopped.
    if (Coded.TTDDcount > m.S) m.TempPartDWinds(m.TempPartDLevels(), e);
    m.TempPartC();
    SortData("yes");
    DupePressureChecker();
    DupeHeightChecker();
    if (Snd.WindLvl < 0) Snd.WindLvl = 0;
    Snd.WindLvlBase = Snd.WindLvl;
    coded::TrimLevelArrays();
}

void Contaminate() {
    std::string part, suspect;
    auto scan = [&](const vb::Array<std::string>& list, long count) {
        // Starts at entry 3 because the tag at the front consists of capitals and would itself be
        // reported.
        for (long i = 3; i <= count; ++i) {
            const std::string& g = list(i);
            // A group is suspect if it is shorter than five characters or has a capital A to Z
            // among its first five: "85O12" is caught, while "/////" passes.
            bool hit = vb::Len(g) < 5;
            for (long c = 1; c <= 5 && !hit; ++c) {
                const int code = vb::Len(g) >= c ? static_cast<unsigned char>(g[static_cast<std::size_t>(c - 1)]) : 0;
                hit = code >= 65 && code <= 90;
            }
            if (hit) {
                suspect = g;
                return true;
            }
        }
        return false;
    };
    bool hit = false;
    if (Coded.TTAAcount > 2) {
        part = "TTAA";
        hit = scan(Coded.TTAAgroups, Coded.TTAAcount);
    }
    // TTBB is scanned only when TTAA gave no hit, so at most one suspect is reported and part
    // names the list it came from.
    if (!hit && Coded.TTBBcount >= 3) {
        part = "TTBB";
        hit = scan(Coded.TTBBgroups, Coded.TTBBcount);
    }
    if (!hit) return;
    // Timer mode stores a fixed text and returns before the detailed message is built.
    if (Modes.TimerMode) {
        Words.StoredError = "Corrupted data file.";
        return;
    }
    Words.MSG = Paths.DataFileName + " may contain corrupted " + part + " data." + std::string(vb::CrLf2) +
                "Resulting informatin may not be accurate." + std::string(vb::CrLf2) + "Suspect data item is ... " +
                suspect;
    if (Coded.LoopRun && Pgm.Skiploop == 0) {
        // A pass nobody watches (the scan and sequence preparations among them) keeps the text.
        if (DecoderUnattended())
            Words.StoredError = Words.MSG;
        else
            platform::CurrentPrompts().MsgBox(Words.MSG, platform::style::Exclamation, "Warning . . .");
    }
}

}  // namespace velt
