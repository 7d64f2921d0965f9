/*
 * Recognises alternating low and high wind profiles and joins them in pairs. MergeCouplets drives
 * the rest: it tests the lowest heights, moves the work files aside, finds the first pair, then
 * loads both files of a pair through the shared Snd and writes the joined profile back out through
 * Snd and Analysis. Without the couplet option the shortened wind list goes on to the time merge;
 * with it the results are final and their names go into MergeRun.
 */
#include "merge/MergeCouplets.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "automation/batch/BatchState.h"
#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "merge/MergeState.h"
#include "merge/MergeTime.h"
#include "output/encoders/CsvExport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

// Copies the winds out of Snd, because loading the second file of a pair replaces what the first
// one left there. Slot 0 stays unused so that indexes match the sounding's levels; no levels gives
// n() of 0. Vertical wind stays 0 where the sounding has none.
CoupletProfile HoldProfile() {
    const CurrentSounding& s = Snd;
    CoupletProfile p;
    const auto size = static_cast<std::size_t>(std::max<long>(0, s.WindLvl) + 1);
    p.H.assign(size, 0.0);
    p.DIR.assign(size, 0);
    p.SPD.assign(size, 0.0f);
    p.VVEL.assign(size, 0.0f);
    for (long i = 1; i <= s.WindLvl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        p.H[k] = s.HGT(i);
        p.DIR[k] = s.DIR(i);
        p.SPD[k] = s.SPD(i);
        if (s.WindWFlag && s.VVEL.allocated() && i <= s.VVEL.ubound()) p.VVEL[k] = s.VVEL(i);
    }
    return p;
}

void MoveAllFiles(const std::string& from, const std::string& to) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        if (!e.is_regular_file()) continue;
        const fs::path target = fs::path(to) / e.path().filename();
        std::error_code ec;
        fs::rename(e.path(), target, ec);
        // A rename can fail, for instance between two volumes; the file is then copied and
        // deleted. A failure of the copy throws and ends the cycle with its message.
        if (ec) {
            fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
            fs::remove(e.path());
        }
    }
}

}  // namespace

int CoupletPattern(const std::vector<float>& lowest) {
    const long n = static_cast<long>(lowest.size()) - 1;
    if (n < 2) return 0;
    // The first pair sets the direction and each later pair must agree strictly. Heights 500, 100,
    // 500, 100 give 1; 100, 500, 100, 500 give 2; 500, 100, 100, 500 give 0. Equal heights start
    // as 2 and then fail the strict test, giving 0. An odd last row is not compared.
    int pattern = lowest[1] > lowest[2] ? 1 : 2;
    for (long k = 2; k <= std::min(n, 6L); k += 2) {
        const float a = lowest[static_cast<std::size_t>(k - 1)], b = lowest[static_cast<std::size_t>(k)];
        if (pattern == 1 ? !(a > b) : !(a < b)) return 0;
    }
    return pattern;
}

// The shorter of the first two gaps lies inside a couplet. Times 0, 6, 60 give gaps 6 and 54, so
// pairs start at row 1; times 0, 54, 60 start at row 2, leaving row 1 without a partner. Equal
// gaps also give 2.
long CoupletStartRow(long t1, long t2, long t3) { return t2 - t1 < t3 - t2 ? 1 : 2; }

// With a low top of 2000 and a high second level of 1501 the midpoint 1750.5 becomes 1750. The
// high profile needs at least two levels.
double CoupletCut(const CoupletProfile& low, const CoupletProfile& high) {
    return vb::RoundEven((low.H[static_cast<std::size_t>(low.n())] + high.H[2]) / 2);
}

// Reads the second level of both profiles, so the caller must make sure each has two.
CoupletProfile JoinCouplet(const CoupletProfile& a, const CoupletProfile& b) {
    const bool aLow = a.H[2] < b.H[2];
    const CoupletProfile& low = aLow ? a : b;
    const CoupletProfile& high = aLow ? b : a;
    const double c = CoupletCut(low, high);
    CoupletProfile j;
    j.H.assign(1, 0.0);
    j.DIR.assign(1, 0);
    j.SPD.assign(1, 0.0f);
    j.VVEL.assign(1, 0.0f);
    auto take = [&](const CoupletProfile& p, bool below) {
        for (long i = 1; i <= p.n(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Both comparisons are strict: a level exactly at the cut is dropped from either
            // profile. With a cut at 1800, the low profile gives its levels up to just under 1800
            // and the high one those just over it.
            if (below ? !(p.H[k] < c) : !(p.H[k] > c)) continue;
            j.H.push_back(p.H[k]);
            j.DIR.push_back(p.DIR[k]);
            j.SPD.push_back(p.SPD[k]);
            j.VVEL.push_back(p.VVEL[k]);
        }
    };
    take(low, true);
    take(high, false);
    return j;
}

void MergeCouplets() {
    MergeSettings& set = MergeSet;
    MergeRunState& r = MergeRun;
    MergeInputState::MergeList& list = MergeInput.WindMergeList;
    const long n = list.count;
    // Three rows are the least from which the start row can be found.
    if (n < 3) return;
    std::vector<float> lowest(static_cast<std::size_t>(n + 1), 0.0f);
    const vb::Array<float>& tags = MergeInput.WindSoundingTag;
    for (long i = 1; i <= n; ++i)
        lowest[static_cast<std::size_t>(i)] = tags.allocated() && i <= tags.ubound() ? tags(i) : 0.0f;
    if (CoupletPattern(lowest) == 0) {
        if (set.CoupletOption) {
            r.NumMerged = 0;
            MergeNotice("Merge process will now terminate.", platform::style::Information, "No data couplets found");
        }
        return;
    }
    // Moving the files leaves the wind work folder empty, so that without the couplet option it
    // ends up holding the joined profiles and not their halves. The pairs are read from the
    // couplet folder from here on.
    MoveAllFiles(set.WindWorkFolder, set.CoupletWorkFolder);
    // The rows as they were: the joined profiles are written over the first rows of the list.
    std::vector<std::string> names(static_cast<std::size_t>(n + 1));
    std::vector<long> times(static_cast<std::size_t>(n + 1));
    for (long i = 1; i <= n; ++i) {
        names[static_cast<std::size_t>(i)] = list.File(i);
        times[static_cast<std::size_t>(i)] = static_cast<long>(list.Minutes(i));
    }
    long i = CoupletStartRow(times[1], times[2], times[3]);
    Index.NumVelts = 1;
    if (set.CoupletOption) r.MergedNames.redim(n);
    long m = 0, skip = 0, referenceGap = -1;
    for (; i + 1 <= n; ++i) {
        const auto row = static_cast<std::size_t>(i);
        if (set.CoupletOption) {
            if (CurrentMergeHost) CurrentMergeHost->SetFlood(3, static_cast<int>(i * 100 / n));
            Snd.VELTINFO.clear();
            Snd.SoundingDTG2.clear();
            // Every second row is passed over, so pairs do not overlap: from row 1 the pairs are
            // 1-2, 3-4, 5-6.
            if (++skip == 2) {
                skip = 0;
                continue;
            }
        } else {
            // The first pair's gap is the yardstick, and a wider gap lies between couplets. Times
            // 0, 6, 60, 66 set it to 6: row 2 with gap 54 is passed over and row 3 with gap 6 is
            // joined.
            const long gap = times[row + 1] - times[row];
            if (referenceGap < 0)
                referenceGap = gap;
            else if (gap > referenceGap)
                continue;
        }
        LoadWorkFile(set.CoupletWorkFolder, names[row]);
        const CoupletProfile a = HoldProfile();
        LoadWorkFile(set.CoupletWorkFolder, names[row + 1]);
        const CoupletProfile b = HoldProfile();
        // The second level decides which mode is low: a shorter profile cannot be placed.
        if (a.n() < 2 || b.n() < 2) continue;
        const CoupletProfile j = JoinCouplet(a, b);
        CurrentSounding& s = Snd;
        AnalysisResults& an = Analysis;
        const long k = j.n();
        s.WindLvl = static_cast<int16_t>(k);
        an.AllLvl = static_cast<int32_t>(k);
        s.HGT.redim(k);
        s.DIR.redim(k);
        s.SPD.redim(k);
        s.HT.redim(k);
        an.LvlDir.redim(k);
        an.LvlSpd.redim(k);
        an.AllVVEL.redim(k);
        // No analysis runs: the writer takes the joined levels as the analysis levels. Without
        // analysis pressures every pressure (and with it any temperature) is written missing.
        an.AllPRS.redim(1);
        s.PresLvl = 0;
        for (long x = 1; x <= k; ++x) {
            const auto q = static_cast<std::size_t>(x);
            s.HGT(x) = j.H[q];
            s.DIR(x) = static_cast<int16_t>(j.DIR[q]);
            s.SPD(x) = j.SPD[q];
            // Height above the station plus the station's elevation, turned from metres into feet:
            // 1000 m over a station at 219.2 m gives 4000 ft.
            s.HT(x) = (j.H[q] + s.ElevM) / 0.3048;
            an.LvlDir(x) = static_cast<float>(j.DIR[q]);
            an.LvlSpd(x) = j.SPD[q];
            an.AllVVEL(x) = j.VVEL[q];
        }
        // The joined profile carries the time of row i.
        const std::string base = vb::Left(names[row], vb::Len(names[row]) - 4);
        ++m;
        list.File(m) = base + ".CSV";
        list.Minutes(m) = static_cast<double>(WorkFileMinutes(base));
        s.SoundingDTG = base;
        TextToDateTime(base);
        // Only the part from the 12th character on has its dashes turned into colons, so
        // 2020-05-06 12-30-00 keeps the dashes of its date and becomes 2020-05-06 12:30:00.
        s.SoundingDTG2 = "DTG: " + vb::Left(base, 11) + vb::Replace(vb::Mid(base, 12), "-", ":");
        s.CSVLevelSource = 1;
        Sys.CSVFileMask_s = kWorkFileMask;
        if (set.CoupletOption) {
            ExportAndEncodeCSV(set.SinglePath);
            // The file name is taken from Words.MSG right after the export; MergeCycle later puts
            // SinglePath in front of it.
            r.MergedNames(m) = Words.MSG;
        } else {
            ExportAndEncodeCSV(set.WindWorkFolder);
        }
    }
    // The list now counts the joined profiles only; rows beyond m are leftovers.
    list.count = m;
    if (set.CoupletOption) {
        r.NumMerged = m;
        r.MergedNames.redimPreserve(std::max(m, 0L));
    }
}

}  // namespace velt
