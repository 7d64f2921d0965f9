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
#include <vector>

#include "app/HookWiring.h"
#include "core/TextSplit.h"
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

// The files of several soundings, by member.
std::map<std::string, std::function<ListedFile()>> Files() {
    const std::map<std::string, Reader> rows = RowsByMember();
    const auto row = [rows](const std::string& member) -> const Reader& { return rows.at(member); };
    std::map<std::string, std::function<ListedFile()>> f;
    // The reader table's file given twice: each format starts a sounding at its own header.
    for (const char* member : {"CARDS 6200", "CARDS 6300", "CSV", "FSL", "GSD", "IGRA", "MAPS", "NCDC UA Standard",
                               "University of Wyoming", "WSI", "NCAR/4DWX Virtual Sounding", "German", "LAP", "BUFKIT SREF",
                               "Iowa State University"})
        f[member] = [row, member] { return ListedFile{row(member).fileName, Twice(row(member).lines)}; };
    // A Tephis file lists its 17 forecast hours whatever it holds.
    f["Tephis"] = [row] { return ListedFile{row("Tephis").fileName, row("Tephis").lines}; };
    // A second station, a second ascent, a second model time, a second briefing.
    f["KMA"] = [row] { return ListedFile{"kma.txt", AndAgain(row("KMA").lines, "72357#", "72293#")}; };
    f["BOM-II"] = [row] {
        std::vector<std::string> lines = row("BOM-II").lines;
        const std::vector<std::string> later = Replaced({lines.begin() + 1, lines.end()}, "05/03/2018 23:30", "06/03/2018 11:30");
        lines.insert(lines.end(), later.begin(), later.end());
        return ListedFile{"bom2.csv", lines};
    };
    f["BUFKIT"] = [row] {
        std::vector<std::string> lines = row("BUFKIT").lines;
        std::size_t stid = 0;
        while (lines[stid].find("STID") == std::string::npos) ++stid;
        const std::vector<std::string> later = Replaced({lines.begin() + static_cast<long>(stid), lines.end()}, "110522/1200", "110522/1500");
        lines.insert(lines.end(), {""});
        lines.insert(lines.end(), later.begin(), later.end());
        return ListedFile{"model.buf", lines};
    };
    f["WXBRIEF"] = [row] { return ListedFile{"brief.txt", AndAgain(row("WXBRIEF").lines, "1200Z  VELT DATA", "0000Z  VELT DATA")}; };
    f["Wxcaster"] = [row] {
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
    f["Composite"] = [] {
        // A sounding is listed only with ten lines or more after its first line.
        std::vector<std::string> lines;
        for (const char* time : {"12:00:00", "18:00:00"}) {
            lines.push_back(std::string("VELTS,Norman,2011-05-22T") + time + ",Composite profile");
            lines.push_back("Record,Height,Pressure,Temperature,Dewpoint,RH,Theta,ThetaE,Mixing,LiquidWater,VaporDensity,Direction,Speed,DataLevel");
            int k = 0;
            for (const Level& l : Column(12))
                lines.push_back(std::to_string(++k) + "," + R(l.z, 0, 0) + "," + R(l.p, 0, 1) + "," + R(l.t + 273.15, 0, 2) + "," +
                                R(l.td + 273.15, 0, 2) + ",50,300,320,8,0,0," + R(l.dir, 0, 0) + "," + R(l.kt * kKnot, 0, 1) + ",1");
        }
        return ListedFile{"composite.txt", lines};
    };
    f["FCST"] = [] {
        // A title is listed only with thirty lines or more after it.
        std::vector<std::string> lines = {"Sounding for location: KOUN", " model: NAM", " elevation: 345 m"};
        for (const char* hour : {"12", "15"}) {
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
    f["CODED"] = [] {
        return ListedFile{"temps.txt", {"TTAA 72121 72357 99970 25060 17010 00071 ///// ///// 92760 21059 19015 85484 15060 22025 88999 77999=",
                                        "TTAA 72121 72293 99990 22060 27010 00100 ///// ///// 92780 19059 29015 85510 13060 30025 88999 77999="}};
    };
    f["ECMWF Winds"] = [] {
        return ListedFile{"ecmwf.txt", {"ECMWF Deterministic FOR: KDEN LAT= 39.87 LON= -104.67 ELE= 2000", "winds (deg/kt)", "",
                                        "PRESS             SFC  1000   925   850", "Tue 12Z 05 Jun  27045 99999 00010      ",
                                        "Tue 18Z 05 Jun  27045       00010 18020"}};
    };
    // The committed files of the profilers, sodars, lidars and towers: two soundings each, or
    // one given a second of another time.
    for (const auto& [member, name] : std::vector<std::pair<std::string, std::string>>{
             {"Lidar", "lidar.txt"}, {"Mitsubishi", "mitsubishi.txt"}, {"NASA wind profiler", "nasa_winds.txt"}, {"RemTech", "remtech.txt"},
             {"Scintec", "scintec.txt"}, {"Sodar/ASC/CSV", "sodar_asc_csv.txt"}, {"Sodar/ASC/TBL", "sodar_asc_table.txt"}, {"Tower", "tower.txt"}})
        f[member] = [name = name] { return ListedFile{name, FixtureLines("radiosonde/" + name)}; };
    f["ACTA"] = [] { return ListedFile{"acta.txt", AndAgain(FixtureLines("radiosonde/acta.txt"), "190513 0905", "190513 1105")}; };
    f["TLP"] = [] { return ListedFile{"tlp.txt", AndAgain(FixtureLines("radiosonde/tlp.txt"), "20.05.19 12 UTC", "20.05.19 18 UTC")}; };
    f["DeTect"] = [] { return ListedFile{"detect_wind.txt", AndAgain(FixtureLines("radiosonde/detect_wind.txt"), "19 07 01 12 30 00", "19 07 01 13 00 00")}; };
    f["Leosphere"] = [] {
        std::vector<std::string> lines = FixtureLines("radiosonde/leosphere.txt");
        lines.push_back(Replaced({lines.back()}, "13/05/2019 09:05", "13/05/2019 09:15").front());
        return ListedFile{"leosphere.txt", lines};
    };
    f["HALO/Stare"] = [] { return ListedFile{"Stare_46_20181031_00.hpl", FixtureLines("lidar/stare.hpl")}; };
    f["Radiometric"] = [] {
        // Two observations of a microwave radiometer's CSV output: the height line, then four
        // lines each (temperature, vapour density, humidity, liquid water at each height).
        std::vector<std::string> lines = {"Record,Date/Time,Code,Tamb(K),Rh(%),Pres(mb),Tir(K),Rain,Quality,Lv2,0.000,0.500,1.000,1.500"};
        int record = 0;
        for (const char* when : {"01/31/11 00:02:57", "01/31/11 00:12:57"}) {
            ++record;
            const std::string head = std::to_string(record) + "," + when + ",";
            const std::string tail = ",290.0,50.0,970.00,260.0,0,1,2,";
            lines.insert(lines.end(), {head + "11" + tail + "288.15,284.15,280.15,276.15", head + "12" + tail + "8.00,7.00,6.00,5.00",
                                       head + "13" + tail + "60.0,62.0,64.0,66.0", head + "14" + tail + "0.01,0.02,0.03,0.04"});
        }
        return ListedFile{"radiometer.csv", lines};
    };
    return f;
}

// The selector where nobody chooses: it records what it was asked, and answers with no sounding.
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
    }
};

TEST_F(ListedChoiceTest, AFileOfSeveralSoundingsLoadsNoneThatNobodyChose) {
    std::set<std::string> members;
    auto take = [&](const std::string& word, bool lists) {
        if (!word.empty() && (lists || DataTypeNumber(word) != 0)) members.insert(word);
    };
    for (const auto& [word, reader] : RegisteredReaders()) take(word, false);
    for (const FinderTest& t : FinderTable()) take(t.dataType, t.listing != Listing::None);
    for (const FinderTest& t : VaisalaTable()) take(t.dataType, t.listing != Listing::None);
    const auto files = Files();
    for (const auto& [member, file] : files)
        EXPECT_TRUE(members.count(member)) << member << ": a file for no reader of the program's lists that lists soundings";
    for (const std::string& member : members) {
        if (OneSoundingEach().count(member)) continue;
        if (!files.count(member)) {
            ADD_FAILURE() << member << ": a reader that lists soundings without a file of several";
            continue;
        }
        const ListedFile file = files.at(member)();
        Snd = {};
        Index = {};
        platform::ScriptedPrompts nobody(false);
        platform::ScopedPrompts promptScope(nobody);
        nobody.answerFiles({dir.write(file.name, Join(file.lines))});
        NobodyChooses chooser;
        ScopedSelector chooserScope(chooser);
        VeltLoad();
        if (chooser.asked.empty()) {
            ADD_FAILURE() << member << ": did not ask which sounding to load (loaded \"" << Paths.DataFileName << "\" as \""
                          << Snd.DataForm_s << "\")";
            continue;
        }
        const NobodyChooses::Question& q = chooser.asked.front();
        EXPECT_EQ(q.form, member) << member << ": the file was listed as another format";
        EXPECT_GE(q.soundings, 2) << member << ": the file listed fewer than two soundings";
        EXPECT_EQ(Paths.DataFileName, "") << member << ": a sounding nobody chose was loaded (" << Snd.PresLvl << " levels, "
                                          << Snd.WindLvl << " winds, \"" << Snd.VELTINFO << "\")";
    }
}

}  // namespace
}  // namespace velt::test
