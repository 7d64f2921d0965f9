// Every text reader the program has, on the shapes real files have: one small file of each
// layout, written here from the layout's rules, and the same file changed on one of its lines
// (a blank field, a north wind given as 0 degrees, a calm, a line without its wind, the humidity
// stopping aloft, a surface without its wind). Each file is opened as File > Open opens it and
// read a second time by a few lines that take the layout's own fields; the levels the user sees
// must be those the file gives: a blank is no value, a line without its wind keeps its
// temperature level, a missing humidity loses the dew point only, and the station and the
// height base stand at the sounding's lowest line whatever its wind.
//
// The readers are taken from the program's own lists: the readers registered by format word
// and the data types of both recognition cascades. A reader without a file here is named with
// the reason its layout has none of these shapes.
//
// The rows are in ReaderRows*.cpp, the shared pieces of a row in ReaderShapes.h.

#include <gtest/gtest.h>

#include "analysis/VeltCalc.h"
#include "app/HookWiring.h"
#include "core/TextSplit.h"
#include "decoders/DecoderFind.h"
#include "decoders/tests/ReaderShapes.h"
#include "platform/Prompts.h"
#include "sounding/FormatRecognition.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

using namespace shapes;

const std::map<std::string, std::string>& NoShapes() {
    static const std::map<std::string, std::string> why = {
        {"BUFR", "binary messages: a missing value is the code's all-ones, not a text field"},
        {"GRIB", "binary grids: a missing value is the bitmap's, not a text field"},
        {"netCDF", "a binary file read through its dump utility: a missing value is its fill value"},
        {"SigmaSpace", "a binary HDF5 lidar file"},
        {"AVAPS", "recognised and refused by name: the program has no reader of it"},
        {"CODED", "coded groups of fixed digits: a missing value is written with solidi, read by the coded-message tests"},
        {"Ogimet", "coded messages extracted from a query page: read by the coded-message reader"},
        {"CLIMAT TEMP", "coded groups of fixed digits: a missing value is written with solidi"},
        {"CASIC", "coded wind-profiler groups of fixed digits: a missing value is written with solidi"},
        {"BIRM", "coded wind-profiler groups of fixed digits: a missing value is written with solidi"},
        {"GTS1", "coded groups of fixed digits: a missing value is written with solidi"},
        {"HALO/VAD", "a conical lidar scan of rays and gates for the lidar scan window: refused as a sounding, it has no level"},
        {"HALO/RHI", "a range-height lidar scan of rays and gates for the lidar scan window: refused as a sounding, it has no level"},
        {"HALO/Stare", "the rays of one fixed beam: a gate gives the vertical wind alone at its gate number's range, no direction, "
                       "speed, height, temperature or humidity field"},
        {"HALO/Wind", "three rays of radial velocities: a gate's wind is made from its north and east rays and its height from its gate "
                      "number, no direction, speed, height, temperature or humidity field"},
        {"Leosphere/DBS_Winds_XY", "a lidar wind-scan file recognised by its name and refused: the program has no reader of it"},
        {"Leosphere/DBS_Winds_DS", "a lidar wind-scan file recognised by its name and refused: the program has no reader of it"},
        {"Leosphere/LOS/CSV_Winds", "a lidar wind-scan file recognised by its name and refused: the program has no reader of it"},
    };
    return why;
}

// ---- The shapes ----------------------------------------------------------------------------

struct Shape {
    std::string name;
    std::vector<std::string> lines;
};

const char* Name(Q q) {
    switch (q) {
        case Q::T: return "temperature";
        case Q::Dew: return "dew point";
        case Q::Dir: return "direction";
        case Q::Speed: return "speed";
        case Q::Height: return "height";
    }
    return "";
}

// The shapes of a reader's file, or the reason each cannot be made.
std::vector<Shape> Shapes(const Reader& r, std::vector<std::string>& notMade) {
    std::vector<Shape> out;
    auto make = [&](const std::string& name, auto change) {
        if (r.without.count(name)) return;
        std::vector<std::string> l = r.lines;
        if (!change(l)) {
            notMade.push_back(name);
            return;
        }
        out.push_back({name, l});
    };
    auto has = [&](Q q) { return r.at.count(q) > 0; };
    auto mark = [&](Q q) { return r.missing.count(q) ? r.missing.at(q) : std::string(); };
    for (Q q : {Q::T, Q::Dew, Q::Dir, Q::Speed, Q::Height})
        make(std::string("blank ") + Name(q), [&](std::vector<std::string>& l) {
            if (!has(q)) return false;
            l[r.aloft] = Put(l[r.aloft], r.at.at(q), "");
            return true;
        });
    const bool wind = has(Q::Dir) && has(Q::Speed);
    make("north", [&](std::vector<std::string>& l) {
        if (!wind) return false;
        l[r.aloft] = Put(l[r.aloft], r.at.at(Q::Dir), "0");
        return true;
    });
    make("calm", [&](std::vector<std::string>& l) {
        if (!wind) return false;
        l[r.aloft] = Put(Put(l[r.aloft], r.at.at(Q::Dir), "0"), r.at.at(Q::Speed), "0");
        return true;
    });
    make("no wind", [&](std::vector<std::string>& l) {
        if (!wind) return false;
        l[r.aloft] = Put(Put(l[r.aloft], r.at.at(Q::Dir), mark(Q::Dir)), r.at.at(Q::Speed), mark(Q::Speed));
        return true;
    });
    make("humidity stops", [&](std::vector<std::string>& l) {
        if (!has(Q::Dew)) return false;
        for (std::size_t k : r.above) l[k] = Put(l[k], r.at.at(Q::Dew), mark(Q::Dew));
        return true;
    });
    make("surface without wind", [&](std::vector<std::string>& l) {
        if (!wind) return false;
        l[r.surface] = Put(Put(l[r.surface], r.at.at(Q::Dir), mark(Q::Dir)), r.at.at(Q::Speed), mark(Q::Speed));
        return true;
    });
    return out;
}

class ReaderShapesTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        // The decoders of the cascade, as the program installs them at start-up.
        InstallHooks();
        WriteStationList(dir);
    }
    // What the user sees of the file, against the file's own levels: the failures, each naming
    // the reader and the shape.
    std::vector<std::string> Open(const Reader& r, const Shape& s) {
        const std::string who = r.member + ", " + s.name + ": ";
        Snd = {};
        Index = {};
        // A box nobody expects takes its default answer and is named below.
        platform::ScriptedPrompts prompts(false);
        platform::ScopedPrompts scope(prompts);
        prompts.answerFiles({dir.write(r.fileName, Join(s.lines))});
        selector.offered.clear();
        if (r.listed) selector.soundings.push_back({1, false});
        VeltLoad();
        std::vector<std::string> failures;
        // A listed file asks at most once which sounding to load. An answer queued for this
        // file and not asked for is no other file's.
        const std::size_t asked = selector.offered.size();
        if (asked > 1u)
            failures.push_back(who + "asked which of its " + std::to_string(selector.offered.back().size()) +
                               " soundings to load (" + std::to_string(asked) + " times)");
        selector.soundings.clear();
        // A box by its first line.
        const auto box = [&] { return prompts.messages().empty() ? std::string("no box") : SplitLines(prompts.messages().back()).front(); };
        const std::string form = r.form.empty() ? r.member : r.form;
        if (Paths.DataFileName.empty() || Snd.DataForm_s != form) {
            failures.push_back(who + "not loaded as " + form + " (loaded as \"" + Snd.DataForm_s + "\"; " +
                               box() + ")");
            return failures;
        }
        VeltCalc(0);
        if (static_cast<int>(prompts.messages().size()) != r.boxes)
            failures.push_back(who + std::to_string(prompts.messages().size()) + " boxes: " + box());
        if (Has(r.elevation) && std::fabs(Snd.ElevM - r.elevation) > 0.5)
            failures.push_back(who + "station at " + Num(Snd.ElevM) + " m for the file's " + Num(r.elevation) + " m");
        std::set<std::string> named;
        for (const char* key : {"*", s.name.c_str()})
            if (r.named.count(key))
                for (const auto& n : r.named.at(key)) named.insert(n.first);
        if (r.unseen.count(s.name))
            for (const std::string& d : r.unseen.at(s.name)) named.erase(d);
        for (const std::string& d : Differences(r.read(s.lines), MergedLevels(), r.tol))
            if (!named.erase(d)) failures.push_back(who + d);
        for (const std::string& d : named) failures.push_back(who + "not seen: " + d);
        return failures;
    }
};

std::vector<Reader> Rows() {
    std::vector<Reader> rows;
    for (auto group : {RowsFirst, RowsVaisala, RowsProfilers, RowsSondes, RowsArchives})
        for (Reader& r : group()) rows.push_back(std::move(r));
    return rows;
}

// Every reader of the program's lists is a row of the table or named with its reason.
TEST_F(ReaderShapesTest, EveryReaderOfTheProgramsListsIsInTheTable) {
    std::set<std::string> members;
    for (const auto& [word, reader] : RegisteredReaders()) members.insert(word);
    for (const FinderTest& t : FinderTable())
        if (!t.dataType.empty()) members.insert(t.dataType);
    for (const FinderTest& t : VaisalaTable())
        if (!t.dataType.empty()) members.insert(t.dataType);
    std::set<std::string> rows;
    for (const Reader& r : Rows()) rows.insert(r.member);
    for (const std::string& m : members)
        EXPECT_TRUE(rows.count(m) || NoShapes().count(m)) << m << ": a reader without a row and without a reason";
    for (const std::string& m : rows) EXPECT_TRUE(members.count(m)) << m << ": a row for no reader of the program's lists";
}

TEST_F(ReaderShapesTest, EveryReaderShowsTheFilesOwnValuesWhateverItsLinesLack) {
    std::vector<std::string> failures;
    for (const Reader& r : Rows()) {
        std::vector<std::string> notMade;
        std::vector<Shape> shapes = Shapes(r, notMade);
        for (const std::string& n : notMade) failures.push_back(r.member + ", " + n + ": the layout has no such field and the row gives no reason");
        shapes.insert(shapes.begin(), Shape{"the whole file", r.lines});
        for (const Shape& s : shapes)
            for (const std::string& f : Open(r, s)) failures.push_back(f);
    }
    for (const std::string& f : failures) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace velt::test
