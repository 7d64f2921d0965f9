// The time merge on small VELT/CSV work files written by hand into scratch work folders: the
// merge period and stepping, the nearest and interpolated profiles, the writer's files read back
// by the CSV reader, the wind lookup and the couplets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/ProgramPreferences.h"
#include "analysis/tests/AdiabatTablesFixture.h"
#include "analysis/LookupTables.h"
#include "automation/batch/BatchState.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/DecoderState.h"
#include "decoders/LoadCsv.h"
#include "merge/MergeCouplets.h"
#include "merge/MergeState.h"
#include "merge/MergeTime.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Minutes since 2000-01-01 00:00 of 1 December 2018 at hh:mm.
long At(int hh, int mm) {
    // The text has the date and time form of a work file's name, "2018-12-01 10-05-00" for At(10,
    // 5), so the tests count minutes with the same parser that reads the names.
    return WorkFileMinutes("2018-12-01 " + vb::Format(hh, "00") + "-" + vb::Format(mm, "00") + "-00");
}

// Goes the opposite way to At: At(10, 30) becomes "2018-12-01 10-30-00.CSV". Add and the couplet
// test both rely on this name leading back to the same minute.
std::string WorkName(long minutes) {
    const double d = MergeMinuteDate(minutes);
    return vb::FormatDate(d, "yyyy-mm-dd hh-nn-ss") + ".CSV";
}

// One level of a work file: pressure, temperature, dew point, direction, speed, height above
// the station, then the optional columns.
struct Level {
    // -999 in a field stands for a missing value. The height is relative to the station, and
    // WorkText adds the 357 m when it writes the GPM column.
    double p, t, td, dir, spd, h;
    // The empty default lets a level be written with its six standard values alone.
    std::vector<double> more{};
};

// A VELT/CSV work text at a station of 357 m; `columns` names the optional columns after
// the six standard ones, `extra` declares user column 1.
std::string WorkText(const std::string& info, const std::vector<Level>& levels, const std::string& columns = "",
                     const std::string& extra = "", double lat = 35.18) {
    // The information text goes on the first line, where the tests later look for it in merged
    // files. Lines end in CR LF, as the searches for "\r\n" expect.
    std::string s = "VELT/CSV,  " + info + "\r\n";
    s += "LAT,  " + vb::Format(lat, "0.00") + ", N\r\nLON,  97.44, W\r\nELEV,  357, m\r\n";
    if (!extra.empty()) s += "EXTRA#1, " + extra + ", units\r\n";
    s += "MISSING, -999\r\nVELT/DATA\r\n";
    s += "PRES, TEMP, TD, WIND, SPEED, GPM" + columns + "\r\n";
    for (const Level& l : levels) {
        // A missing value has to appear as plain "-999", the text declared on the MISSING line;
        // the number format would turn it into "-999.0".
        auto f = [](double v) { return v == -999 ? std::string("-999") : vb::Format(v, "0.0##"); };
        s += f(l.p) + ", " + f(l.t) + ", " + f(l.td) + ", " + f(l.dir) + ", " + f(l.spd) + ", " +
             f(l.h == -999 ? -999 : l.h + 357);
        // The values follow in the order of the names in `columns`, so each level needs as many
        // entries in `more` as there are optional columns.
        for (double m : l.more) s += ", " + f(m);
        s += "\r\n";
    }
    return s;
}

// A temperature profile of n levels from `lowest` metres, 30 m apart, 4 mb apart; no winds.
std::vector<Level> TempLevels(int n, double lowest = 0, double warm = 0) {
    // With the defaults the sixth level has 980 mb, 19 C, dew point 9 C and 150 m. Pressure does
    // not depend on `lowest`, so raising the profile moves the heights only.
    std::vector<Level> v;
    for (int i = 0; i < n; ++i)
        v.push_back({1000.0 - 4 * i, 20.0 + warm - 0.2 * i, 10.0 + warm - 0.2 * i, -999, -999, lowest + 30.0 * i});
    return v;
}
// A wind profile of n levels from 100 m, 100 m apart.
std::vector<Level> WindLevels(int n, double dir = 180, double spd = 10) {
    // Pressure and temperature are missing, so these levels count as wind levels only. The speed
    // grows by one per level, while the direction stays the same.
    std::vector<Level> v;
    for (int i = 0; i < n; ++i) v.push_back({-999, -999, -999, dir, spd + i, 100.0 + 100.0 * i});
    return v;
}

// The merge works on global state (Snd, MergeInput, MergeSet, MergeRun, Paths and others), so the
// fixture clears it before and after each test. Folders live in a temporary directory, and
// scripted prompts record any question the code asks.
class MergeTest : public test::AdiabatTablesFixture {
protected:
    void SetUp() override {
        // Reset comes first because it empties the settings and paths that the following lines
        // fill.
        Reset();
        // Flags in these settings are numbers: -1 is on and 0 is off.
        Modes.MergeMode = -1;
        // Profiles are read as written: no wind added at the ground.
        Pgm.SodarOption = 0;
        Paths.DriveAllUsers = Tables();
        Paths.DriveUser = Paths.DriveConfigs = dir.file("user") + "/";
        fs::create_directories(Paths.DriveUser);
        // This has to precede the loop below, which creates the three work folders from the names
        // in MergeSet.
        SetMergeWorkFolders(dir.path());
        MergeSet.SinglePath = dir.file("single") + "/";
        MergeSet.MultiPath = dir.file("multi") + "/";
        for (const std::string& f : {MergeSet.TempWorkFolder, MergeSet.WindWorkFolder, MergeSet.CoupletWorkFolder,
                                     MergeSet.SinglePath, MergeSet.MultiPath})
            fs::create_directories(f);
    }
    void TearDown() override { Reset(); }
    // Static because it touches only globals. A new global that the merge writes to belongs here
    // as well, or its value leaks from one test into the next.
    static void Reset() {
        ClearData();
        Snd = {};
        Analysis = {};
        Index = {};
        Words = {};
        Modes = {};
        Sys = {};
        Batch = {};
        MergeInput = {};
        MergeSet = {};
        MergeRun = {};
        CsvRead = {};
        Helpers = {};
        // The tables folder is carried over the clearing of Paths, so the path stays set between
        // tests too.
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    // Work soundings every `step` minutes from..to into a list and its work folder.
    void Fill(MergeInputState::MergeList& list, const std::string& folder, long from, long to, long step,
              const std::string& text) {
        // Add appends at list.count, so the list must start empty here. The table of periods below
        // refills the same two lists for each case.
        list.redim(0);
        for (long t = from; t <= to; t += step) Add(list, folder, t, text);
    }
    // Keeps the list and the folder in step: the file is on disk before its entry exists. Rows
    // count from 1, so the raised count is both the new upper bound and the new row. The tests add
    // entries in rising time order.
    void Add(MergeInputState::MergeList& list, const std::string& folder, long t, const std::string& text) {
        const std::string name = WorkName(t);
        vb::WriteFileAtomic(folder + name, text);
        ++list.count;
        list.File.redimPreserve(list.count);
        list.Minutes.redimPreserve(list.count);
        list.File(list.count) = name;
        list.Minutes(list.count) = static_cast<double>(t);
    }
    // Copies rows 1 to NumMerged into a vector counted from 0; spare room at the end of
    // MergedNames is left out.
    std::vector<std::string> Names() const {
        std::vector<std::string> v;
        for (long i = 1; i <= MergeRun.NumMerged; ++i) v.push_back(MergeRun.MergedNames(i));
        return v;
    }
    // The merged file read back as the current sounding.
    void ReadBack(const std::string& name) { LoadWorkFile(MergeSet.SinglePath, name); }
    // Raw bytes rather than the reader's result, so a test can check the information lines and
    // line ends exactly.
    std::string Text(const std::string& name) const { return vb::ReadFileBytes(MergeSet.SinglePath + name); }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    // Declared after `prompts` because it is built from it; members are destroyed in reverse
    // order, so the scope ends while the prompts still exist.
    platform::ScopedPrompts scoped{prompts};
};

// Six temperature levels here and five wind levels below are the counts that later tests expect
// when they read merged files back.
const std::string kTemp = WorkText("Temp work", TempLevels(6));
const std::string kWind = WorkText("Wind work", WindLevels(5));

// Covers the choice between the shared part of the two periods and their whole span, periods
// without a shared minute, and periods that share exactly one.
TEST_F(MergeTest, ThePeriodAndIntervalDecideTheMergeTimesAndTheirParts) {
    struct Case {
        const char* what;
        long tFrom, tTo, wFrom, wTo, step;
        int interval;
        bool bothOnly, interpolate;
        std::vector<std::string> names;  // first, last
        long count;
        std::string error;
    };
    // With an interval of 10, 11:00 to 12:00 gives 60 / 10 + 1 = 7 times, and 10:00 to 13:00 gives
    // 180 / 10 + 1 = 19. In the separated cases a step of 59 places work files exactly on both
    // ends of each period.
    const std::vector<Case> cases = {
        {"common part only", At(10, 0), At(12, 0), At(11, 0), At(13, 0), 30, 10, true, false,
         {"VELT_20181201_1100.CSV", "VELT_20181201_1200.CSV"}, 7, ""},
        {"both periods", At(10, 0), At(12, 0), At(11, 0), At(13, 0), 30, 10, false, false,
         {"VELT_20181201_1000.CSV", "VELT_20181201_1300.CSV"}, 19, ""},
        {"apart by a minute", At(9, 0), At(9, 59), At(10, 0), At(11, 0), 59, 10, true, false, {}, 0, kNoOverlap},
        {"the wind first, apart", At(11, 1), At(12, 0), At(10, 0), At(11, 0), 59, 10, false, false, {}, 0,
         kNoOverlap},
        {"touching at 10:00, interpolation asked", At(9, 0), At(10, 0), At(10, 0), At(11, 0), 60, 7, true, true,
         {"VELT_20181201_1000.CSV", "VELT_20181201_1000.CSV"}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MergeRun = {};
        // A successful run has to clear an old message, since three of the cases expect an empty
        // one.
        Words.ErrorMSG = "stale";
        // Merged files of the previous case would otherwise be counted again below.
        for (const auto& e : fs::directory_iterator(MergeSet.SinglePath)) fs::remove(e.path());
        Fill(MergeInput.TempMergeList, MergeSet.TempWorkFolder, c.tFrom, c.tTo, c.step, kTemp);
        Fill(MergeInput.WindMergeList, MergeSet.WindWorkFolder, c.wFrom, c.wTo, c.step, kWind);
        MergeSet.MergeInterval = static_cast<int16_t>(c.interval);
        MergeSet.BothOnly = c.bothOnly ? -1 : 0;
        MergeSet.TimeInterpolation = c.interpolate ? -1 : 0;
        MergeNow();
        EXPECT_EQ(Words.ErrorMSG, c.error);
        EXPECT_EQ(MergeRun.NumMerged, c.count);
        const std::vector<std::string> names = Names();
        // Counted on disk as well as in NumMerged, so that a name stored without a file, or a file
        // without a name, is noticed.
        long files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(MergeSet.SinglePath)) ++files;
        EXPECT_EQ(files, c.count);
        // Without merges the list of names is empty, and front() and back() must not be called on
        // it.
        if (c.count == 0) continue;
        EXPECT_EQ(names.front(), c.names[0]);
        EXPECT_EQ(names.back(), c.names[1]);
        if (c.count == 1) {
            // Guards the case's premise: if 10:00 were a multiple of the interval, ordinary
            // stepping would find it and the single shared minute would not be tested.
            EXPECT_NE(c.tTo % c.interval, 0) << "10:00 must not be a merge time of the interval";
            EXPECT_EQ(MergeRun.SingleMergeTime, -1);
            // From the nearest work soundings even with interpolation: their own information lines.
            EXPECT_NE(Text(names[0]).find("Temp work  //  Wind work"), std::string::npos);
        }
    }
}

// With BothOnly off the merge spans 10:00 to 13:00. At 10:50 the wind sounding of 11:00 is only
// ten minutes away, yet it must not be used, because the wind period has not begun.
TEST_F(MergeTest, MergeTimesOutsideOnePeriodCarryOnlyTheOtherPart) {
    Fill(MergeInput.TempMergeList, MergeSet.TempWorkFolder, At(10, 0), At(12, 0), 30, kTemp);
    Fill(MergeInput.WindMergeList, MergeSet.WindWorkFolder, At(11, 0), At(13, 0), 30, kWind);
    MergeSet.MergeInterval = 10;
    MergeNow();
    ASSERT_EQ(MergeRun.NumMerged, 19);
    struct Case {
        std::string name, info2;
        int pressures, winds;
    };
    // The separator "  //  " stays even when one side has no information text, and the line end in
    // the search shows that nothing follows it.
    for (const Case& c : {Case{"VELT_20181201_1050.CSV", "Temp work  //  ", 6, 0},
                          Case{"VELT_20181201_1130.CSV", "Temp work  //  Wind work", 6, 5},
                          Case{"VELT_20181201_1210.CSV", "  //  Wind work", 0, 5}}) {
        SCOPED_TRACE(c.name);
        const std::string text = Text(c.name);
        EXPECT_NE(text.find(c.info2 + "\r\n"), std::string::npos) << text.substr(0, 300);
        ReadBack(c.name);
        EXPECT_EQ(Snd.PresLvl, c.pressures);
        // The analysis may add a wind at the ground below the lowest one.
        if (c.winds == 0)
            EXPECT_EQ(Snd.WindLvl, 0);
        else
            EXPECT_GE(Snd.WindLvl, c.winds);
    }
}

// Seven does not divide an hour, so the names show that merge times are multiples counted from the
// epoch and neither from the full hour nor from the start of the period.
TEST_F(MergeTest, IntervalSevenCountsFromTheStartOf2000) {
    Fill(MergeInput.TempMergeList, MergeSet.TempWorkFolder, At(10, 0), At(11, 0), 20, kTemp);
    Fill(MergeInput.WindMergeList, MergeSet.WindWorkFolder, At(10, 0), At(11, 0), 20, kWind);
    MergeSet.MergeInterval = 7;
    MergeSet.BothOnly = -1;
    MergeNow();
    ASSERT_GT(MergeRun.NumMerged, 5);
    long before = -1;
    // Mid counts characters from 1: the year starts at 6, after "VELT_", and the hour at 15, after
    // the second underscore.
    for (const std::string& name : Names()) {
        // VELT_yyyymmdd_hhnn.CSV
        const long t = WorkFileMinutes(vb::Mid(name, 6, 4) + "-" + vb::Mid(name, 10, 2) + "-" + vb::Mid(name, 12, 2) +
                                       " " + vb::Mid(name, 15, 2) + "-" + vb::Mid(name, 17, 2) + "-00");
        EXPECT_EQ(t % 7, 0) << name;
        // The first name has no predecessor; -1 marks that.
        if (before >= 0) {
            EXPECT_EQ(t - before, 7) << name;
        }
        before = t;
    }
    // The first merge time is the first multiple of 7 from 10:00 on.
    const long first = (At(10, 0) + 6) / 7 * 7;
    // 10:00 is minute 9949560, which leaves 5 when divided by 7. Adding 6 and cutting down to a
    // multiple gives 9949562, so the first merge is at 10:02. A start already on a multiple would
    // be kept.
    EXPECT_EQ(MergeRun.MergedNames(1), "VELT_20181201_" + vb::FormatDate(MergeMinuteDate(first), "hhnn") + ".CSV");
}

// The room grows by 500 as soon as the last free row is taken, not when the next name would no
// longer fit. Both the oldest and the newest name must survive the enlargement.
TEST_F(MergeTest, TheRoomOfTheNamesGrowsWhenTheTwoThousandthIsStored) {
    for (long i = 1; i < 2000; ++i) StoreMergedName("name" + std::to_string(i));
    EXPECT_EQ(MergeRun.MergedNames.ubound(), 2000);
    StoreMergedName("name2000");
    EXPECT_EQ(MergeRun.MergedNames.ubound(), 2500);
    EXPECT_EQ(MergeRun.MergedNames(1), "name1");
    EXPECT_EQ(MergeRun.MergedNames(2000), "name2000");
    EXPECT_EQ(MergeRun.NumMerged, 2000);
}

TEST_F(MergeTest, NoMergeTimeInThePeriodSaysNothingWasMerged) {
    // 10:01 to 10:09 holds no multiple of 10.
    Fill(MergeInput.TempMergeList, MergeSet.TempWorkFolder, At(10, 1), At(10, 9), 8, kTemp);
    // Same period as the temperatures, so they do overlap and the message has to be kNothingMerged
    // instead of kNoOverlap.
    Fill(MergeInput.WindMergeList, MergeSet.WindWorkFolder, At(10, 1), At(10, 9), 8, kWind);
    MergeSet.MergeInterval = 10;
    MergeNow();
    EXPECT_EQ(MergeRun.NumMerged, 0);
    EXPECT_EQ(Words.ErrorMSG, kNothingMerged);
}

// The wind station lies at latitude 40.0 and the temperature station at 35.18. The periods share
// 10:30, a multiple of 10, so only the coordinates can stop this run.
TEST_F(MergeTest, DifferentCoordinatesEndTheRunQuietly) {
    Fill(MergeInput.TempMergeList, MergeSet.TempWorkFolder, At(10, 0), At(10, 30), 30, kTemp);
    Fill(MergeInput.WindMergeList, MergeSet.WindWorkFolder, At(10, 30), At(11, 0), 30,
         WorkText("Wind elsewhere", WindLevels(5), "", "", 40.0));
    MergeSet.MergeInterval = 10;
    Batch.TimerTickRun = 0;
    MergeNow();
    EXPECT_EQ(Words.ErrorMSG, kCoordinatesProblem);
    EXPECT_EQ(MergeRun.NumMerged, 0);
    // No box waits for an answer: the text is kept for the status line and the log.
    EXPECT_TRUE(prompts.asked().empty());
    // Only the heading of 21 characters is compared; the text after it is free to change.
    EXPECT_EQ(vb::Left(Words.StoredError, 21), "Coordinates problem: ");
}

// ---- Choosing and weighting ----------------------------------------------------------------

TEST(MergeChoice, NearestEntryAndBracketingPair) {
    // Rows count from 1 and the times rise by 10 minutes.
    vb::Array<double> m(4);
    m(1) = 100, m(2) = 110, m(3) = 120, m(4) = 130;
    struct Case {
        long t, k, e, l;
    };
    // At 115, halfway between 110 and 120, the earlier entry wins; at 116 the later one does, but
    // the pair stays 2 and 3. A time exactly on an entry pairs it with the one before, except at
    // the first. Past the end, at 200, the last pair is kept.
    for (const Case& c : {Case{100, 1, 1, 2}, Case{105, 1, 1, 2}, Case{115, 2, 2, 3}, Case{116, 3, 2, 3},
                          Case{120, 3, 2, 3}, Case{121, 3, 3, 4}, Case{130, 4, 3, 4}, Case{200, 4, 3, 4}}) {
        SCOPED_TRACE(c.t);
        const long k = NearestEntry(m, 4, c.t);
        EXPECT_EQ(k, c.k);
        const EntryPair p = BracketingPair(m, 4, k, c.t);
        EXPECT_EQ(p.early, c.e);
        EXPECT_EQ(p.late, c.l);
    }
    // The closest entry, 130, is exactly 99999 minutes away. At that distance none counts as
    // found, and the result is 0, which is no valid row.
    EXPECT_EQ(NearestEntry(m, 4, 100 + 99999 + 30), 0);
    // A list of one entry gives the same row for both sides, which leads to the equal times tested
    // in TimeWeights.
    const EntryPair one = BracketingPair(m, 1, 1, 105);
    EXPECT_EQ(one.early, 1);
    EXPECT_EQ(one.late, 1);
}

TEST(MergeChoice, TimeWeights) {
    struct Case {
        long e, l, t;
        float early, late;
    };
    // The weight falls linearly with distance in time: for 605 between 600 and 620 the early side
    // gets 15 / 20 = 0.75. One minute apart the two share equally, even when the time is exactly
    // that of the early sounding.
    for (const Case& c : {Case{600, 620, 605, 0.75f, 0.25f}, Case{600, 620, 600, 1, 0}, Case{600, 620, 620, 0, 1},
                          Case{600, 601, 600, 0.5f, 0.5f},
                          // Two work soundings of one minute: no division by zero.
                          Case{600, 600, 600, 0.5f, 0.5f}}) {
        SCOPED_TRACE(c.t - c.e);
        const TimeWeights w = MergeWeights(c.e, c.l, c.t);
        EXPECT_FLOAT_EQ(w.early, c.early);
        EXPECT_FLOAT_EQ(w.late, c.late);
    }
}

TEST(MergeChoice, DirectionsAndUserColumns) {
    struct Case {
        int16_t a, b;
        float we, wl;
        int16_t d;
    };
    // Directions are weighted over the shorter arc: 350 and 10 meet at 360, not 180, and 340 and
    // 20 at 0.25 / 0.75 give -20 * 0.25 + 20 * 0.75 = 10. The result is a whole degree, 12.5
    // becoming 13 and 12.1 becoming 12. North is reported as 360, even from two zeros.
    for (const Case& c : {Case{350, 10, 0.5f, 0.5f, 360}, Case{10, 20, 0.75f, 0.25f, 13},
                          Case{12, 13, 0.9f, 0.1f, 12}, Case{0, 0, 0.5f, 0.5f, 360}, Case{10, 350, 0.5f, 0.5f, 360},
                          Case{340, 20, 0.25f, 0.75f, 10}}) {
        SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
        EXPECT_EQ(MergeDirection(c.a, c.b, {c.we, c.wl}), c.d);
    }
    // A missing user value on either side stays missing; real values are weighted.
    EXPECT_EQ(MergeUserValue(-999, 0.4f, {0.5f, 0.5f}), -999);
    // Weighting the marker like a number would give about -499, which no longer reads as missing.
    EXPECT_EQ(MergeUserValue(0.4f, -999, {0.5f, 0.5f}), -999);
    EXPECT_FLOAT_EQ(MergeUserValue(0.4f, 0.6f, {0.5f, 0.5f}), 0.5f);
}

// Builds a held profile with rows 1 to n; row 0 exists but is unused, hence n + 1 elements.
// Temperature is a constant 20 and user column 1 a constant 1, so a test only has to change the
// rows it looks at.
HeldTempProfile Temp(long n, float td = 5) {
    HeldTempProfile p;
    p.n = n;
    const auto s = static_cast<std::size_t>(n + 1);
    p.P.assign(s, 0);
    p.T.assign(s, 0);
    p.Td.assign(s, td);
    p.LIQW.assign(s, 0);
    p.VDEN.assign(s, 0);
    p.Extra1.assign(s, 1);
    p.Extra2.assign(s, 0);
    p.H.assign(s, 0);
    for (long i = 1; i <= n; ++i) {
        p.P[static_cast<std::size_t>(i)] = 1000.0f - 4 * static_cast<float>(i - 1);
        p.T[static_cast<std::size_t>(i)] = 20;
        p.H[static_cast<std::size_t>(i)] = 30.0 * static_cast<double>(i - 1);
    }
    return p;
}

TEST(MergeProfiles, TemperatureLevelsPairByIndexUpToTheShorterProfile) {
    HeldTempProfile e = Temp(58), l = Temp(60);
    e.T[3] = 10;
    l.T[3] = 30;
    l.Td[4] = kMissingDewPoint;
    e.Extra1[5] = -999;
    l.Extra1[6] = 3;
    // Level 3 gives 0.75 * 10 + 0.25 * 30 = 15, and user column 1 at level 6 gives 0.75 * 1 + 0.25
    // * 3 = 1.5. A dew point or user value missing on one side stays missing, without affecting
    // the neighbouring levels.
    const HeldTempProfile m = MergeTempLevels(e, l, {0.75f, 0.25f}, false, false, true, false);
    EXPECT_EQ(m.n, 58);
    EXPECT_FLOAT_EQ(m.T[3], 15);
    EXPECT_FLOAT_EQ(m.Td[4], kMissingDewPoint);
    EXPECT_FLOAT_EQ(m.Td[5], 5);
    EXPECT_FLOAT_EQ(m.Extra1[5], -999);
    EXPECT_FLOAT_EQ(m.Extra1[6], 1.5f);
    EXPECT_FLOAT_EQ(m.Extra1[7], 1);
}

// Unlike temperatures, winds are not cut at the shorter profile: where only one profile has a
// level, its values are taken over unweighted.
TEST(MergeProfiles, WindLevelsRunToTheLongerProfile) {
    auto wind = [](long n, int16_t dir, float spd) {
        HeldWindProfile p;
        p.n = n;
        const auto s = static_cast<std::size_t>(n + 1);
        p.DIR.assign(s, dir);
        p.SPD.assign(s, spd);
        p.VVEL.assign(s, 0);
        p.Extra1.assign(s, 0.4f);
        p.Extra2.assign(s, 0);
        p.H.assign(s, 0);
        for (long i = 1; i <= n; ++i) p.H[static_cast<std::size_t>(i)] = 100.0 * static_cast<double>(i);
        return p;
    };
    // Thirty early levels against 34 late ones; 350 and 10 degrees make the shared levels cross
    // north.
    HeldWindProfile e = wind(30, 350, 10), l = wind(34, 10, 20);
    e.Extra1[2] = -999;
    const HeldWindProfile m = MergeWindLevels(e, l, {0.5f, 0.5f}, false, true, false);
    EXPECT_EQ(m.n, 34);
    EXPECT_EQ(m.DIR[1], 360);
    EXPECT_FLOAT_EQ(m.SPD[1], 15);
    EXPECT_FLOAT_EQ(m.Extra1[1], 0.4f);
    EXPECT_FLOAT_EQ(m.Extra1[2], -999);
    // Levels 31 to 34 are the late profile's own.
    EXPECT_EQ(m.DIR[31], 10);
    EXPECT_FLOAT_EQ(m.SPD[34], 20);
    EXPECT_DOUBLE_EQ(m.H[34], 3400);
}

// The new level at height 0 takes the temperature of the former lowest level, and the existing
// levels move up one row. A profile that already starts at height 0 is left unchanged and the call
// returns false.
TEST(MergeProfiles, ASurfaceLevelIsAddedBelowAProfileThatStartsAboveTheStation) {
    HeldTempProfile p = Temp(4);
    p.H = {0, 15, 45, 75, 105};
    p.P = {0, 1000, 996, 992, 988};
    p.T[1] = 21.5f;
    ASSERT_TRUE(AddSurfaceLevel(p));
    EXPECT_EQ(p.n, 5);
    EXPECT_NEAR(p.P[1], 1001.33, 0.005);
    EXPECT_DOUBLE_EQ(p.H[1], 0);
    EXPECT_FLOAT_EQ(p.T[1], 21.5f);
    EXPECT_FLOAT_EQ(p.P[2], 1000);
    HeldTempProfile ground = Temp(4);
    EXPECT_FALSE(AddSurfaceLevel(ground));
    EXPECT_EQ(ground.n, 4);
}

TEST_F(MergeTest, TheTemperatureStepAddsTheSurfaceAndReadsMissingLiquidWaterAsZero) {
    // Lowest levels at 15 and 45 m; the early sounding's liquid water of level 1 written as -999,
    // user column 1 missing at level 2 of the late one.
    std::vector<Level> early = TempLevels(5, 15), late = TempLevels(5, 15);
    // The values follow the column order LiqWat, Thing given to WorkText below.
    for (std::size_t i = 0; i < 5; ++i) {
        early[i].more = {i == 0 ? -999.0 : 0.2, 1.0};
        late[i].more = {0.4, i == 1 ? -999.0 : 3.0};
    }
    Add(MergeInput.TempMergeList, MergeSet.TempWorkFolder, At(10, 0),
        WorkText("first", early, ", LiqWat, Thing", "Thing"));
    Add(MergeInput.TempMergeList, MergeSet.TempWorkFolder, At(10, 1),
        WorkText("second", late, ", LiqWat, Thing", "Thing"));
    // Set by hand because the step is called directly here, without MergeNow.
    MergeRun.Extra1OnPressure = -1;
    ASSERT_TRUE(MergeTempStep(1, 2, At(10, 0)));
    EXPECT_EQ(MergeRun.SurfaceAdded, -1);
    const SavedTempProfile& s = MergeRun.Saved;
    // Five levels plus the added surface. Each level of the files is therefore one row higher in
    // the saved profile.
    ASSERT_EQ(s.count, 6);
    EXPECT_NEAR(s.PRS(1), 1001.33, 0.005);
    EXPECT_DOUBLE_EQ(s.HGT(1), 0);
    // Pair 1 minute apart: 0.5 and 0.5.
    EXPECT_FLOAT_EQ(s.LIQW(2), 0.2f);  // (0 + 0.4) / 2
    EXPECT_FLOAT_EQ(s.LIQW(3), 0.3f);
    EXPECT_FLOAT_EQ(s.Extra1(3), -999);  // former level 2
    // (1 + 3) / 2 from the third level of the files; the gap in user column 1 stays confined to
    // the level below.
    EXPECT_FLOAT_EQ(s.Extra1(4), 2);
    // The heights come from the analysis, above the station, in metres: the hypsometric
    // thickness of 1001.33 to 1000 mb and of 1000 to 996 mb near 20 C.
    EXPECT_NEAR(s.HGT(2), 11.4, 1.5);
    // The files' own spacing of 30 m would fail this tolerance, as their 15 m would fail the one
    // above, so the check tells computed heights from copied ones.
    EXPECT_NEAR(s.HGT(3) - s.HGT(2), 34.3, 1.5);
}

// Three levels are too few for a usable profile. The step reports failure, and in the full run the
// same failure drops each of the merge times from 10:00 to 10:20, leaving nothing merged although
// the periods agree.
TEST_F(MergeTest, ATemperatureProfileOfThreeLevelsDropsTheMergeTime) {
    Fill(MergeInput.TempMergeList, MergeSet.TempWorkFolder, At(10, 0), At(10, 20), 20,
         WorkText("short", TempLevels(3)));
    Fill(MergeInput.WindMergeList, MergeSet.WindWorkFolder, At(10, 0), At(10, 20), 20, kWind);
    EXPECT_FALSE(MergeTempStep(1, 2, At(10, 5)));
    MergeSet.MergeInterval = 5;
    MergeSet.BothOnly = -1;
    MergeSet.TimeInterpolation = -1;
    MergeNow();
    EXPECT_EQ(MergeRun.NumMerged, 0);
    EXPECT_EQ(Words.ErrorMSG, kNothingMerged);
}

TEST_F(MergeTest, InterpolatedMergesCarryWindsAtTheTemperatureLevels) {
    Fill(MergeInput.TempMergeList, MergeSet.TempWorkFolder, At(10, 0), At(10, 20), 20, kTemp);
    Add(MergeInput.WindMergeList, MergeSet.WindWorkFolder, At(10, 0), WorkText("w1", WindLevels(2, 350, 10)));
    // The directions 350 and 10 at equal weight must again meet at 360 in the middle sounding.
    Add(MergeInput.WindMergeList, MergeSet.WindWorkFolder, At(10, 20), WorkText("w2", WindLevels(2, 10, 20)));
    MergeSet.MergeInterval = 10;
    MergeSet.BothOnly = -1;
    MergeSet.TimeInterpolation = -1;
    MergeSet.WindsToTempLevels = -1;
    // These three texts describe the data sources and must turn up in the merged file's
    // information line.
    MergeRun.WindDataForm = "Profiler";
    MergeRun.TempDataForm = "Radiometric";
    MergeRun.TempDataMode = "Zenith";
    MergeNow();
    ASSERT_EQ(Words.ErrorMSG, "");
    ASSERT_EQ(MergeRun.NumMerged, 3);
    // The second of 10:00, 10:10 and 10:20: the only one lying between the work soundings, with
    // weights of 0.5 each.
    const std::string text = Text(MergeRun.MergedNames(2));
    EXPECT_NE(text.find("VELT:DTG: 2018-12-01 10:10:00\r\n"), std::string::npos);
    EXPECT_NE(text.find("Temperature data: Radiometric / Zenith  //  Wind data: Profiler\r\n"), std::string::npos);
    ReadBack(MergeRun.MergedNames(2));
    // Six temperature levels 0 to 150 m; the winds lie at 100 and 200 m: below 100 m the lowest
    // wind, above 200 m none (calm levels are written without wind).
    EXPECT_EQ(Snd.PresLvl, 6);
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    ASSERT_GE(Snd.WindLvl, 6);
    EXPECT_EQ(Snd.DIR(1), 360);  // 350 and 10 at 0.5/0.5
}

// ---- The wind at a height ------------------------------------------------------------------

TEST(WindLookup, InterpolatesInHeightWithoutExtrapolating) {
    // No fixture here, so the test clears the globals it uses itself, both now and at its end.
    Snd = {};
    MergeRun = {};
    Snd.WindLvl = 3;
    Snd.HGT.redim(3);
    Snd.DIR.redim(3);
    Snd.SPD.redim(3);
    Snd.ExtraData(1).redim(3);
    // Element 0 is a filler, so that the arrays share the row numbers of Snd, which start at 1.
    const double h[] = {0, 100, 200, 200.5};
    const int16_t d[] = {0, 350, 10, 20};
    const float s[] = {0, 10, 20, 30}, x[] = {0, 1, 2, 3};
    for (long i = 1; i <= 3; ++i) {
        Snd.HGT(i) = h[i];
        Snd.DIR(i) = d[i];
        Snd.SPD(i) = s[i];
        Snd.ExtraData(1)(i) = x[i];
    }
    MergeRun.Extra1OnWind = -1;
    struct Case {
        double height;
        int16_t dir;
        float spd, vvel, extra;
    };
    // At 125 m, a quarter of the way from 100 to 200, the result is 355 degrees, 12.5 and 1.25.
    // Below the lowest level its values hold unchanged. Above the highest there is no wind: 999
    // marks direction, speed and vvel, while the user value is 0. At 200.5 m the level at 200 m
    // answers, even though a level lies exactly there.
    for (const Case& c : {Case{150, 360, 15, 0, 1.5f}, Case{50, 350, 10, 0, 1}, Case{100, 350, 10, 0, 1},
                          Case{125, 355, 12.5f, 0, 1.25f},
                          // Levels less than a metre apart: the lower one's values.
                          Case{200.5, 10, 20, 0, 2}, Case{300, 999, 999, 999, 0}}) {
        SCOPED_TRACE(c.height);
        WindAtHeight w;
        GetWINDMerge(c.height, w);
        EXPECT_EQ(w.dir, c.dir);
        EXPECT_FLOAT_EQ(w.spd, c.spd);
        EXPECT_FLOAT_EQ(w.vvel, c.vvel);
        EXPECT_FLOAT_EQ(w.extra1, c.extra);
    }
    Snd = {};
    MergeRun = {};
}

// ---- Couplets ------------------------------------------------------------------------------

TEST(Couplets, AlternationStartRowAndCut) {
    // Element 0 is unused. The result is 1 when the higher tag comes first in each pair, 2 when
    // the lower one does, and 0 when the order changes between pairs or the tags are equal.
    EXPECT_EQ(CoupletPattern({0, 150, 50, 150, 50}), 1);
    EXPECT_EQ(CoupletPattern({0, 50, 150, 50, 150}), 2);
    EXPECT_EQ(CoupletPattern({0, 150, 50, 50, 150}), 0);
    EXPECT_EQ(CoupletPattern({0, 0, 0, 0, 0}), 0);
    // Only three pairs are examined.
    EXPECT_EQ(CoupletPattern({0, 150, 50, 150, 50, 150, 50, 50, 150}), 1);
    // The first three times decide which rows belong together: 0 and 5 are closer than 5 and 30,
    // so pairs start at row 1. With 0, 25 and 30 the close pair is rows 2 and 3, so row 1 is
    // passed over.
    EXPECT_EQ(CoupletStartRow(0, 5, 30), 1);
    EXPECT_EQ(CoupletStartRow(0, 25, 30), 2);

    // Takes the heights by value because it puts the unused element 0 in front; callers list real
    // levels only.
    auto profile = [](std::vector<double> heights) {
        CoupletProfile p;
        heights.insert(heights.begin(), 0);
        p.H = heights;
        p.DIR.assign(heights.size(), 180);
        p.SPD.assign(heights.size(), 10);
        p.VVEL.assign(heights.size(), 0);
        return p;
    };
    std::vector<double> low, high;
    for (double z = 100; z <= 1500; z += 100) low.push_back(z);
    for (double z = 300; z <= 3000; z += 150) high.push_back(z);
    high.insert(high.begin() + 5, 975);  // a level exactly at the cut is dropped
    const CoupletProfile lo = profile(low), hi = profile(high);
    // The cut lies midway between the top of the low profile and the second level of the high one:
    // (1500 + 450) / 2 = 975.
    EXPECT_DOUBLE_EQ(CoupletCut(lo, hi), 975);
    // The row order does not matter: the profile whose second level is lower is the low one.
    for (const CoupletProfile& j : {JoinCouplet(lo, hi), JoinCouplet(hi, lo)}) {
        // Nine low levels from 100 to 900 m lie below the cut and fourteen high ones from 1050 to
        // 3000 m above it.
        ASSERT_EQ(j.n(), 9 + 14);
        EXPECT_DOUBLE_EQ(j.H[9], 900);
        EXPECT_DOUBLE_EQ(j.H[10], 1050);
        EXPECT_DOUBLE_EQ(j.H[static_cast<std::size_t>(j.n())], 3000);
    }
    // The midpoint is rounded to a whole metre, halves going to the even number: 1012.5 gives 1012
    // here, and 1013.5 gives 1014 in the next check.
    EXPECT_DOUBLE_EQ(CoupletCut(profile({100, 1000}), profile({300, 1025})), 1012);
    EXPECT_DOUBLE_EQ(CoupletCut(profile({100, 1000}), profile({300, 1027})), 1014);
}

TEST_F(MergeTest, CoupletModeJoinsAlternatePairsIntoTheSingles) {
    MergeSet.CoupletOption = -1;
    Sys.CSVFileMask_s = kWorkFileMask;
    MergeInputState::MergeList& list = MergeInput.WindMergeList;
    // Gaps of 5 and 25 minutes alternate, so rows 1 and 2, 3 and 4, 5 and 6 form pairs. The
    // seventh sounding has no partner and must not produce a merge.
    const long times[] = {0, 5, 30, 35, 60, 65, 90};
    MergeInput.WindSoundingTag.redim(7);
    for (int i = 0; i < 7; ++i) {
        // High profiles come first, from 150 m in steps of 400 m; low ones follow, from 50 m in
        // steps of 100 m. The tag set below is the lowest height of each.
        const bool lowMode = i % 2 == 1;
        std::vector<Level> levels;
        for (int k = 0; k < 6; ++k)
            levels.push_back({-999, -999, -999, 180, 10, (lowMode ? 50.0 : 150.0) + (lowMode ? 100.0 : 400.0) * k});
        Add(list, MergeSet.WindWorkFolder, At(10, 0) + times[i], WorkText("profile", levels));
        MergeInput.WindSoundingTag(i + 1) = lowMode ? 50 : 150;
    }
    MergeCouplets();
    ASSERT_EQ(MergeRun.NumMerged, 3);
    // The wind list now holds the joined soundings in place of the seven originals, each under the
    // time of the first of its pair.
    EXPECT_EQ(list.count, 3);
    const std::vector<std::string> expected = {WorkName(At(10, 0)), WorkName(At(10, 30)), WorkName(At(11, 0))};
    for (long i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MergeRun.MergedNames(i), expected[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(list.File(i), expected[static_cast<std::size_t>(i - 1)]);
        EXPECT_DOUBLE_EQ(list.Minutes(i), static_cast<double>(WorkFileMinutes(expected[static_cast<std::size_t>(i - 1)])));
        ReadBack(MergeRun.MergedNames(i));
        // The cut (550 + 550) / 2 = 550 drops both levels at 550: the low levels 50 to 450,
        // then the high ones from 950.
        EXPECT_EQ(Snd.PresLvl, 0);
        // Five low levels plus the high ones at 950, 1350, 1750 and 2150 m.
        ASSERT_EQ(Snd.WindLvl, 9);
        EXPECT_DOUBLE_EQ(Snd.HGT(5), 450);
        EXPECT_DOUBLE_EQ(Snd.HGT(6), 950);
    }
    // The wind work files went to the couplet folder.
    EXPECT_TRUE(fs::exists(MergeSet.CoupletWorkFolder + WorkName(At(11, 30))));
    // Even the sounding of 11:30, which was left without a partner, has been moved and not copied.
    EXPECT_FALSE(fs::exists(MergeSet.WindWorkFolder + WorkName(At(11, 30))));
}

TEST_F(MergeTest, NoAlternationInCoupletModeEndsWithANoticeNobodyHasToAnswer) {
    MergeSet.CoupletOption = -1;
    MergeInputState::MergeList& list = MergeInput.WindMergeList;
    // The first pair falls and the second rises, so CoupletPattern finds no alternation.
    const float tags[] = {150, 50, 50, 150};
    MergeInput.WindSoundingTag.redim(4);
    for (int i = 0; i < 4; ++i) {
        Add(list, MergeSet.WindWorkFolder, At(10, 0) + 5 * i, kWind);
        MergeInput.WindSoundingTag(i + 1) = tags[i];
    }
    // A count left from an earlier merge has to be set back to 0, or the run would seem to have
    // produced files.
    MergeRun.NumMerged = 7;
    MergeCouplets();
    EXPECT_EQ(MergeRun.NumMerged, 0);
    EXPECT_EQ(list.count, 4);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError, "No data couplets found: Merge process will now terminate.");
    // The early end comes before anything is moved: the list keeps its four entries, and their
    // first file is still in the wind folder.
    EXPECT_TRUE(fs::exists(MergeSet.WindWorkFolder + list.File(1)));
}

}  // namespace
}  // namespace velt
