// Every file of several soundings, opened where nobody chooses one of them (a run without a
// display, a selector closed without a choice): the open asks which sounding to load and, with
// no answer, loads none, so that the run says it loaded nothing instead of showing a sounding
// nobody chose as the file's.
//
// The readers are the program's own: every format word of the program's lists whose soundings
// the index lists (its type number) or whose recogniser lists them. Each has a small file of
// two soundings or more, most of them the reader table's file of one sounding given a second,
// or is named with the reason it has none.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/HookWiring.h"
#include "core/TextSplit.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFind.h"
#include "decoders/tests/ReaderShapes.h"
#include "platform/Prompts.h"
#include "sounding/FormatRecognition.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt::test {
namespace {

using namespace shapes;

// The formats whose files hold one sounding each, though the index has a type for them.
const std::map<std::string, std::string>& OneSoundingEach() {
    static const std::map<std::string, std::string> why = {
        {"HALO/RHI", "a HALO RHI file is one scan, read without a listing"},
        {"HALO/VAD", "a HALO VAD file is one scan, read without a listing"},
        {"HALO/Wind", "a HALO wind-profile file is one profile, read without a listing"},
    };
    return why;
}

struct ListedFile {
    std::string name;
    std::vector<std::string> lines;
};

std::map<std::string, Reader> RowsByMember() {
    std::map<std::string, Reader> rows;
    for (auto group : {RowsFirst, RowsVaisala, RowsProfilers, RowsSondes, RowsArchives})
        for (Reader& r : group()) rows.emplace(r.member, std::move(r));
    return rows;
}

std::vector<std::string> FixtureLines(const std::string& name) { return SplitLines(ReadAll(Fixture(name))); }

std::vector<std::string> Twice(std::vector<std::string> lines) {
    const std::vector<std::string> again = lines;
    lines.insert(lines.end(), again.begin(), again.end());
    return lines;
}

// Each line with `from` replaced by `to` where it holds it.
std::vector<std::string> Replaced(std::vector<std::string> lines, const std::string& from, const std::string& to) {
    for (std::string& l : lines)
        for (std::size_t at = l.find(from); at != std::string::npos; at = l.find(from, at + to.size())) l.replace(at, from.size(), to);
    return lines;
}

// The lines followed by the same lines with `from` replaced by `to`: a second sounding of
// another time or station.
std::vector<std::string> AndAgain(const std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    std::vector<std::string> out = lines;
    const std::vector<std::string> again = Replaced(lines, from, to);
    out.insert(out.end(), again.begin(), again.end());
    return out;
}

// Levels from 970 hPa up, enough for the formats that list only soundings well inside the file.
std::vector<Level> Column(int n) {
    std::vector<Level> out;
    for (int k = 0; k < n; ++k) {
        const double p = 970 - 25 * k;
        out.push_back({p, 345 + 240.0 * k, 25 - 1.6 * k, 50, 15 - 2.0 * k, 170 + 3.0 * k, 10.0 + k});
    }
    return out;
}

// The lines up to the line before the `n`-th that holds `mark` (the first sounding of a file
// whose soundings each start at such a line).
std::vector<std::string> UpTo(const std::vector<std::string>& lines, const std::string& mark, int n = 2) {
    std::vector<std::string> out;
    int seen = 0;
    for (const std::string& l : lines) {
        if (l.find(mark) != std::string::npos && ++seen == n) break;
        out.push_back(l);
    }
    return out;
}

// A file of one sounding (`two` false) or of several, by member.
using FileOf = std::function<ListedFile(bool two)>;

std::map<std::string, FileOf> Files() {
    const std::map<std::string, Reader> rows = RowsByMember();
    const auto row = [rows](const std::string& member) -> const Reader& { return rows.at(member); };
    std::map<std::string, FileOf> f;
    // The reader table's file, and that file given twice: each format starts a sounding at its
    // own header.
    for (const char* member : {"CARDS 6200", "CARDS 6300", "CSV", "FSL", "GSD", "IGRA", "MAPS", "NCDC UA Standard",
                               "University of Wyoming", "WSI", "NCAR/4DWX Virtual Sounding", "German", "LAP", "BUFKIT SREF",
                               "Iowa State University"})
        f[member] = [row, member](bool two) { return ListedFile{row(member).fileName, two ? Twice(row(member).lines) : row(member).lines}; };
    // A Tephis file lists its 17 forecast hours whatever it holds.
    f["Tephis"] = [row](bool) { return ListedFile{row("Tephis").fileName, row("Tephis").lines}; };
    // A second station, a second ascent, a second model time, a second briefing.
    f["KMA"] = [row](bool two) { return ListedFile{"kma.txt", two ? AndAgain(row("KMA").lines, "72357#", "72293#") : row("KMA").lines}; };
    f["BOM-II"] = [row](bool two) {
        std::vector<std::string> lines = row("BOM-II").lines;
        if (!two) return ListedFile{"bom2.csv", lines};
        const std::vector<std::string> later = Replaced({lines.begin() + 1, lines.end()}, "05/03/2018 23:30", "06/03/2018 11:30");
        lines.insert(lines.end(), later.begin(), later.end());
        return ListedFile{"bom2.csv", lines};
    };
    f["BUFKIT"] = [row](bool two) {
        std::vector<std::string> lines = row("BUFKIT").lines;
        if (!two) return ListedFile{"model.buf", lines};
        std::size_t stid = 0;
        while (lines[stid].find("STID") == std::string::npos) ++stid;
        const std::vector<std::string> later = Replaced({lines.begin() + static_cast<long>(stid), lines.end()}, "110522/1200", "110522/1500");
        lines.insert(lines.end(), {""});
        lines.insert(lines.end(), later.begin(), later.end());
        return ListedFile{"model.buf", lines};
    };
    f["WXBRIEF"] = [row](bool two) {
        const std::vector<std::string>& lines = row("WXBRIEF").lines;
        return ListedFile{"brief.txt", two ? AndAgain(lines, "1200Z  VELT DATA", "0000Z  VELT DATA") : lines};
    };
    f["Wxcaster"] = [row](bool two) {
        if (!two) return ListedFile{"wxcaster.txt", row("Wxcaster").lines};
        // The forecast hours 0 and 3, each in its 7-character column.
        std::vector<std::string> lines;
        for (const std::string& l : row("Wxcaster").lines) {
            std::string block;
            for (const std::string& piece : SplitLines(l)) {
                std::string line = piece;
                if (line.rfind("Fcst Time", 0) == 0) line += "    3hr";
                else if (line.size() >= 22 && line.find("Station") == std::string::npos && line.find("Model") == std::string::npos &&
                         line.find("Forecast") == std::string::npos)
                    line += line.substr(15, 7);
                block += (block.empty() ? "" : "\r\n") + line;
            }
            lines.push_back(block);
        }
        return ListedFile{"wxcaster.txt", lines};
    };
    f["Composite"] = [](bool two) {
        // A sounding is listed only with ten lines or more after its first line.
        std::vector<std::string> lines;
        for (const char* time : {"12:00:00", "18:00:00"}) {
            if (!two && !lines.empty()) break;
            lines.push_back(std::string("VELTS,Norman,2011-05-22T") + time + ",Composite profile");
            lines.push_back("Record,Height,Pressure,Temperature,Dewpoint,RH,Theta,ThetaE,Mixing,LiquidWater,VaporDensity,Direction,Speed,DataLevel");
            int k = 0;
            for (const Level& l : Column(12))
                lines.push_back(std::to_string(++k) + "," + R(l.z, 0, 0) + "," + R(l.p, 0, 1) + "," + R(l.t + 273.15, 0, 2) + "," +
                                R(l.td + 273.15, 0, 2) + ",50,300,320,8,0,0," + R(l.dir, 0, 0) + "," + R(l.kt * kKnot, 0, 1) + ",1");
        }
        return ListedFile{"composite.txt", lines};
    };
    f["FCST"] = [](bool two) {
        // A title is listed only with thirty lines or more after it.
        std::vector<std::string> lines = {"Sounding for location: KOUN", " model: NAM", " elevation: 345 m"};
        for (const char* hour : {"12", "15"}) {
            if (!two && lines.size() > 3) break;
            lines.push_back(std::string(" YR: 11 MON: 5 DAY: 22 HOUR: ") + hour + " LAT.:  35.18  LON.:  -97.44");
            lines.insert(lines.end(), {" PRESS HGT(MSL) TEMP  DEW PT  WND DIR  WND SPD", " HPA       M      C      C      DEG      M/S",
                                       " E = Estimated Surface Height", " --------------------------------------------"});
            for (const Level& l : Column(30)) {
                char b[96];
                std::snprintf(b, sizeof b, "%8.1f%8.1f%7.1f%7.1f%8.1f%7.1f", l.p, l.z, l.t, l.td, l.dir, l.kt * kKnot);
                lines.push_back(b);
            }
        }
        return ListedFile{"fcst.txt", lines};
    };
    f["CODED"] = [](bool two) {
        std::vector<std::string> lines = {"TTAA 72121 72357 99970 25060 17010 00071 ///// ///// 92760 21059 19015 85484 15060 22025 88999 77999=",
                                          "TTAA 72121 72293 99990 22060 27010 00100 ///// ///// 92780 19059 29015 85510 13060 30025 88999 77999="};
        if (!two) lines.pop_back();
        return ListedFile{"temps.txt", lines};
    };
    f["ECMWF Winds"] = [](bool two) {
        std::vector<std::string> lines = {"ECMWF Deterministic FOR: KDEN LAT= 39.87 LON= -104.67 ELE= 2000", "winds (deg/kt)", "",
                                          "PRESS             SFC  1000   925   850", "Tue 12Z 05 Jun  27045 99999 00010      ",
                                          "Tue 18Z 05 Jun  27045       00010 18020"};
        if (!two) lines.pop_back();
        return ListedFile{"ecmwf.txt", lines};
    };
    // The committed files of the profilers, sodars, lidars and towers: two soundings each, the
    // first of them up to the line that starts the second; or one given a second of another
    // time.
    struct Fixture2 {
        std::string member, name, mark;
        int second;  // the occurrence of the mark that starts the second sounding
    };
    for (const Fixture2& x : std::vector<Fixture2>{{"Lidar", "lidar.txt", " P02", 1},
                                                   {"Mitsubishi", "mitsubishi.txt", "STN1 profiler", 2},
                                                   {"NASA wind profiler", "nasa_winds.txt", "10:30:00", 1},
                                                   {"RemTech", "remtech.txt", "BL#", 2},
                                                   {"Scintec", "scintec.txt", " start", 2},
                                                   {"Sodar/ASC/CSV", "sodar_asc_csv.txt", "10:10", 1},
                                                   {"Sodar/ASC/TBL", "sodar_asc_table.txt", "SDR1", 2},
                                                   {"Tower", "tower.txt", "13/05/2019", 1}})
        f[x.member] = [x](bool two) {
            const std::vector<std::string> lines = FixtureLines("radiosonde/" + x.name);
            return ListedFile{x.name, two ? lines : UpTo(lines, x.mark, x.second)};
        };
    f["ACTA"] = [](bool two) {
        const std::vector<std::string> lines = FixtureLines("radiosonde/acta.txt");
        return ListedFile{"acta.txt", two ? AndAgain(lines, "190513 0905", "190513 1105") : lines};
    };
    f["TLP"] = [](bool two) {
        const std::vector<std::string> lines = FixtureLines("radiosonde/tlp.txt");
        return ListedFile{"tlp.txt", two ? AndAgain(lines, "20.05.19 12 UTC", "20.05.19 18 UTC") : lines};
    };
    f["DeTect"] = [](bool two) {
        const std::vector<std::string> lines = FixtureLines("radiosonde/detect_wind.txt");
        return ListedFile{"detect_wind.txt", two ? AndAgain(lines, "19 07 01 12 30 00", "19 07 01 13 00 00") : lines};
    };
    f["Leosphere"] = [](bool two) {
        std::vector<std::string> lines = FixtureLines("radiosonde/leosphere.txt");
        if (two) lines.push_back(Replaced({lines.back()}, "13/05/2019 09:05", "13/05/2019 09:15").front());
        return ListedFile{"leosphere.txt", lines};
    };
    f["HALO/Stare"] = [](bool two) {
        // Each ray of a stare is a profile: four rays of three gates, or the first alone.
        std::vector<std::string> lines = FixtureLines("lidar/stare.hpl");
        if (!two) lines = UpTo(lines, "0.750000 0.00 90.00", 1);
        return ListedFile{"Stare_46_20181031_00.hpl", lines};
    };
    f["Radiometric"] = [](bool two) {
        // Observations of a microwave radiometer's CSV output: the height line, then four lines
        // each (temperature, vapour density, humidity, liquid water at each of 47 heights).
        const auto row = [](const std::string& head, const std::function<std::string(int)>& value) {
            std::string line = head;
            for (int c = 1; c <= 47; ++c) line += "," + value(c);
            return line;
        };
        std::vector<std::string> lines = {row("Record,Date/Time,Code,Tamb(K),Rh(%),Pres(mb),Tir(K),Rain,Quality,Lv2",
                                              [](int c) { return R((c - 1) * 0.05, 0, 3); })};
        int record = 0;
        for (const char* when : {"01/31/11 00:02:57", "01/31/11 00:12:57"}) {
            if (!two && record == 1) break;
            const std::string head = std::to_string(++record) + "," + when + ",";
            const std::string tail = ",290.0,50.0,1000.00,260.0,0,1,2";
            lines.push_back(row(head + "11" + tail, [](int c) { return R(288.15 - 0.4 * (c - 1), 0, 2); }));
            lines.push_back(row(head + "12" + tail, [](int c) { return R(8.0 - 0.1 * c, 0, 2); }));
            lines.push_back(row(head + "13" + tail, [](int c) { return R(60.0 + 0.5 * c, 0, 1); }));
            lines.push_back(row(head + "14" + tail, [](int c) { return R(0.01 * c, 0, 2); }));
        }
        return ListedFile{"radiometer.csv", lines};
    };
    return f;
}

// The selector where nobody chooses: it records what it was asked, and answers with no sounding.
// The prompts of a run nobody watches.
struct NobodyAnswers : platform::ScriptedPrompts {
    NobodyAnswers() : ScriptedPrompts(false) {}
    bool PersonAnswers() const override { return false; }
};

struct NobodyChooses : SoundingSelector {
    struct Question {
        std::string form;
        long soundings = 0;
    };
    std::vector<Question> asked;
    SelectorAnswer ChooseSounding(const std::string&) override {
        asked.push_back({Snd.DataForm_s, Index.NumVelts});
        return {};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>& names) override {
        return names.empty() ? std::string() : names.front();
    }
};

class ListedChoiceTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        // The decoders of the cascade and the readers, as the program installs them at start-up.
        InstallHooks();
        WriteStationList(dir);
        // A radiometer file without its GPS elevation takes the program's fixed one.
        Pgm.RDXOption = -1;
        Pgm.RDXValue = 0;
    }
    // The format words of the program's lists whose soundings are listed: those with an index
    // type and those the recogniser lists.
    static std::set<std::string> Members() {
        std::set<std::string> members;
        auto take = [&](const std::string& word, bool lists) {
            if (!word.empty() && (lists || DataTypeNumber(word) != 0)) members.insert(word);
        };
        for (const auto& [word, reader] : RegisteredReaders()) take(word, false);
        for (const FinderTest& t : FinderTable()) take(t.dataType, t.listing != Listing::None);
        for (const FinderTest& t : VaisalaTable()) take(t.dataType, t.listing != Listing::None);
        return members;
    }
    // File > Open of the file where nobody chooses: the questions of the sounding to load.
    std::vector<NobodyChooses::Question> Open(const ListedFile& file) {
        Snd = {};
        Index = {};
        NobodyAnswers nobody;
        platform::ScopedPrompts promptScope(nobody);
        nobody.answerFiles({dir.write(file.name, Join(file.lines))});
        NobodyChooses chooser;
        ScopedSelector chooserScope(chooser);
        VeltLoad();
        return chooser.asked;
    }
};

TEST_F(ListedChoiceTest, AFileOfSeveralSoundingsLoadsNoneThatNobodyChose) {
    const std::set<std::string> members = Members();
    const auto files = Files();
    for (const auto& [member, file] : files)
        EXPECT_TRUE(members.count(member)) << member << ": a file for no reader of the program's lists that lists soundings";
    for (const std::string& member : members) {
        if (OneSoundingEach().count(member)) continue;
        if (!files.count(member)) {
            ADD_FAILURE() << member << ": a reader that lists soundings without a file of several";
            continue;
        }
        const std::vector<NobodyChooses::Question> asked = Open(files.at(member)(true));
        if (asked.empty()) {
            ADD_FAILURE() << member << ": did not ask which sounding to load (loaded \"" << Paths.DataFileName << "\" as \""
                          << Snd.DataForm_s << "\")";
            continue;
        }
        EXPECT_EQ(asked.size(), 1u) << member << ": asked again";
        EXPECT_EQ(asked.front().form, member) << member << ": the file was listed as another format";
        EXPECT_GE(asked.front().soundings, 2) << member << ": the file listed fewer than two soundings";
        EXPECT_EQ(Paths.DataFileName, "") << member << ": a sounding nobody chose was loaded (" << Snd.PresLvl << " levels, "
                                          << Snd.WindLvl << " winds, \"" << Snd.VELTINFO << "\")";
    }
}

// A choice of one is no choice: a file of one sounding loads it without a question, which
// where nobody answers it loaded nothing.
TEST_F(ListedChoiceTest, AFileOfOneSoundingLoadsItWithoutAQuestion) {
    const auto files = Files();
    for (const std::string& member : Members()) {
        // A Tephis file lists its 17 forecast hours whatever it holds.
        if (OneSoundingEach().count(member) || member == "Tephis" || !files.count(member)) continue;
        const ListedFile file = files.at(member)(false);
        const std::vector<NobodyChooses::Question> asked = Open(file);
        for (const NobodyChooses::Question& q : asked)
            ADD_FAILURE() << member << ": asked which of its " << q.soundings << " soundings to load";
        EXPECT_EQ(Paths.DataFileName, file.name) << member << ": its sounding was not loaded";
        EXPECT_EQ(Snd.DataForm_s, member) << member << ": loaded as another format";
    }
}

}  // namespace
}  // namespace velt::test
