#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/LongAscents.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/GoldenFile.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/CodedInstall.h"
#include "decoders/LoadCsv.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeGSD.h"
#include "output/encoders/EncodeGsdRun.h"
#include "output/tests/ModelSoundingSupport.h"
#include "platform/Prompts.h"
#include "sounding/CodedParts.h"
#include "sounding/EncoderFlags.h"
#include "sounding/RawFile.h"

namespace velt::test {
namespace {

// One data line's seven fields.
struct DataLine {
    long type, p, h, t, td, dir, spd;
};

std::vector<DataLine> DataLines(const std::string& text) {
    std::vector<DataLine> out;
    for (const std::string& l : TextLines(text)) {
        EXPECT_EQ(l.size(), 49u) << l;
        auto f = [&](int n) { return static_cast<long>(vb::Val(l.substr(static_cast<std::size_t>(n * 7), 7))); };
        out.push_back({f(0), f(1), f(2), f(3), f(4), f(5), f(6)});
    }
    return out;
}

// One sounding of a multi-sounding VELT/CSV text, told apart by its surface temperature.
std::string CsvBlock(int k) {
    const std::string t = vb::CStr(20 + k);
    return Join({"VELT/CSV,  Sounding " + vb::CStr(k), "DTG, 2011-05-" + vb::Format(k + 10, "00") + " 12:00:00",
                 "WMO, 72357", "ICAO, OUN", "LAT, 35.18, N", "LON, 97.44, W", "ELEV, 357, m", "MISSING, -999",
                 "VELT/DATA", "PRES, TEMP, TD, WIND, SPEED, GPM", "1000, " + t + ", 10, 180, 10, 357",
                 "925, 15, 8, 190, 15, 1050", "850, 10, 5, 200, 20, 1800", "700, 0, -5, 220, 30, 3350",
                 "500, -15, -25, 250, 40, 5850"});
}

class GsdEncoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        Reset();
        InstallCsvReader();
        InstallArchiveDecoders();
        WriteStationList(dir);
        GsdEncoderHooks.OpenSounding = [] {
            Words.LoadType_s.clear();
            VeltLoad();
            if (!Paths.DataFileName.empty()) VeltCalc(0);
        };
    }
    void TearDown() override {
        Reset();
        DecoderTest::TearDown();
    }
    static void Reset() {
        Encoders = {};
        Export = {};
        Gsd = {};
        GsdEncoderHooks = {};
    }
    void Open(const std::string& path, long n) {
        prompts.answerFiles({path});
        if (n > 0) selector.soundings.push_back({n, false});
        Snd = {};
        Index = {};
        VeltLoad();
        ASSERT_FALSE(Paths.DataFileName.empty());
        VeltCalc(0);
    }
    static GsdBoxes Boxes() { return {"KOUN", "72357", "2011", "05", "21", "12", "00", "VELT"}; }
};

TEST_F(GsdEncoderTest, TheHeaderLinesKeepTheirColumns) {
    SetAnalysedSounding({{1000, 20, 15, 364}, {850, 10, 5, 4921}, {700, 0, -10, 9882}});
    ASSERT_TRUE(gsd::EncodeGSDdata());
    Snd.LatDM = 35.18;
    Snd.LatHem = "N";
    Snd.LonDM = 117.12;
    Snd.LonHem.clear();
    Snd.ElevM = 357;
    GsdHeaderData& h = Gsd.Header;
    h = {"VELT", "koun", "", "2019", "2", "3", "7", ""};
    struct Case {
        const char *wmo, *field;
    };
    for (const Case c : {Case{"1234", "  01234"}, Case{"", "  99999"}, Case{"00000", "  99999"},
                         Case{"7235712", "  72357"}}) {
        SCOPED_TRACE(c.wmo);
        h.HeaderWMO = c.wmo;
        gsd::EncodeGSDheader();
        const std::vector<std::string> lines = TextLines(Export.A_s);
        EXPECT_EQ(lines.at(0), "VELT sounding valid at:");
        EXPECT_EQ(lines.at(1), std::string("   VELT") + "      7" + "      3" + "      " + "FEB" + "    2019" + "       0");
        // An unknown hemisphere leaves a blank; a longitude of 100 or more fills its columns.
        EXPECT_EQ(lines.at(2), std::string("      1  99999") + c.field + "  35.18N117.12    357  99999");
        const long dataLines = static_cast<long>(lines.size()) - 5;
        EXPECT_EQ(lines.at(3), "      2  99999  99999  99999" + gsd::PadField(vb::CStr(dataLines + 4)) +
                                   "  99999  99999");
        EXPECT_EQ(lines.at(4), "      3          KOUN                99999     kt");
        EXPECT_EQ(lines.at(4).size(), 49u);
    }
    EXPECT_EQ(Snd.LonHem, " ");
    // A month that is no month leaves its field empty; an aircraft block names the aircraft first.
    h.HeaderMonth = "13";
    h.HeaderDataType = "ACARS";
    h.HeaderYear = "2019x";
    gsd::EncodeGSDheader();
    const std::vector<std::string> lines = TextLines(Export.A_s);
    EXPECT_EQ(lines.at(0), "A:  KOUN");
    EXPECT_EQ(lines.at(2), std::string("  ACARS      7      3      ") + "   2019x       0");
}

TEST_F(GsdEncoderTest, DataLinesMergeLevelsOfOnePressureAndMarkTheirKinds) {
    struct Case {
        const char* name;
        std::vector<MergedLevel> levels;
        std::vector<std::pair<long, long>> typeAndPressure;  // expected lines
        long strongestSpeed;
    };
    const std::vector<Case> cases = {
        {"a surface above two standard levels",
         {{850, 10, 5, 4921}, {700, 0, -10, 9882}, {500, -20, -30, 18289}},
         {{9, 8500}, {4, 10000}, {4, 9250}, {4, 7000}, {4, 5000}},
         0},
        {"a temperature and a wind level at one pressure",
         {{1000, 20, 15, 364, 180, 10},
          {900, 14, 8, 3281, 200, 20},
          {850, 10, 5, 4921, 220, 25},
          {0, 0, 0, 7000, 240, 50},
          {700, 0, -10, 9882}},
         {{9, 10000}, {4, 9250}, {6, 9000}, {4, 8500}, {8, 0}, {4, 7000}},
         50},
        // 1875 ft is 571.5 m: the wind, at its level's pressure, is not put half a metre higher.
        {"a level half a metre off a whole metre",
         {{1000, 20, 15, 364, 180, 10}, {950, 17, 12, 1875, 190, 15}, {900, 14, 8, 3281, 200, 20}, {850, 10, 5, 4921, 220, 25}},
         {{9, 10000}, {6, 9500}, {4, 9250}, {6, 9000}, {8, 8500}},
         25},
        // 925.02 mb is written as 925.0: the standard level's record goes into it.
        {"a level a hair off a standard pressure",
         {{1000, 20, 15, 364}, {925.02f, 18, 12, 2500}, {850, 10, 5, 4921}},
         {{9, 10000}, {5, 9250}, {4, 8500}},
         0},
        // 850.02 mb is written as 850.0 too: its wind and the 850 mb temperature level are one line.
        {"a wind level a hair off a temperature level",
         {{1000, 20, 15, 364}, {850.02f, 10, 5, 4921, 220, 25}, {850, 10, 5, 4922}, {700, 0, -10, 9882}},
         {{9, 10000}, {8, 9250}, {4, 8500}, {4, 7000}},
         25},
        {"two equal greatest speeds and a calm",
         {{1000, 20, 15, 364, 180, 0}, {900, 14, 8, 3281, 200, 30}, {850, 10, 5, 4921, 220, 30}, {700, 0, -10, 9882}},
         {{9, 10000}, {4, 9250}, {8, 9000}, {4, 8500}, {4, 7000}},
         30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Analysis = {};
        SetAnalysedSounding(c.levels);
        ASSERT_TRUE(gsd::EncodeGSDdata());
        const std::vector<DataLine> lines = DataLines(Gsd.D_s);
        ASSERT_EQ(lines.size(), c.typeAndPressure.size()) << Gsd.D_s;
        EXPECT_EQ(Gsd.LastLineIndex, static_cast<int16_t>(lines.size() - 1));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].type, c.typeAndPressure[i].first);
            // The wind-only level's pressure comes from its height.
            if (c.typeAndPressure[i].second) {
                EXPECT_EQ(lines[i].p, c.typeAndPressure[i].second);
            }
            if (lines[i].type == 8) {
                EXPECT_EQ(lines[i].spd, c.strongestSpeed);
            }
        }
    }
    // The merged lines carry both halves: 900 mb its temperature and wind, the surface its calm.
    const std::vector<DataLine> last = DataLines(Gsd.D_s);
    EXPECT_EQ(last[0].t, 200);
    EXPECT_EQ(last[0].td, 150);
    EXPECT_EQ(last[0].dir, 0);
    EXPECT_EQ(last[0].spd, 0);
    EXPECT_EQ(last[2].t, 140);
    EXPECT_EQ(last[2].dir, 200);
    EXPECT_EQ(last[2].h, 1000);

    // A value wider than its seven columns is written as missing.
    Analysis = {};
    SetAnalysedSounding({{1000, 20, 15, 364}, {700, 0, -10, 9882}, {0, 0, 0, 40000000, 270, 10}});
    ASSERT_TRUE(gsd::EncodeGSDdata());
    const std::string lastLine = TextLines(Gsd.D_s).back();
    EXPECT_EQ(lastLine.substr(14, 7), "  99999") << lastLine;
    EXPECT_EQ(lastLine.substr(35), "    270     10");
}

// Records of one written pressure become one line: the first of them keeps its height and
// takes, from each later one in turn, what it lacks.
TEST_F(GsdEncoderTest, RecordsOfOneWrittenPressureBecomeOneLineWhereverThePartnerStands) {
    constexpr long kAny = std::numeric_limits<long>::min();  // a field the case leaves unchecked
    struct Case {
        const char* name;
        std::vector<MergedLevel> levels;
        std::vector<DataLine> lines;
    };
    const std::vector<Case> cases = {
        // 1000 and 925 mb lie below the ground and sort between the surface and its partner, the
        // 850 mb standard record, whose wind (the lowest wind's) the surface takes.
        {"a surface whose partner follows higher pressures",
         {{850, 10, 5, 4921}, {800, 6, 2, 6500, 230, 20}, {700, 0, -10, 9882, 250, 30}, {600, -8, -18, 14000, 260, 35}},
         {{9, 8500, 1500, 100, 50, 230, 20},
          {4, 10000, kAny, 99999, 99999, 99999, 99999},
          {4, 9250, kAny, 99999, 99999, 99999, 99999},
          {6, 8000, 1981, 60, 20, 230, 20},
          {4, 7000, 3012, 0, -100, 250, 30},
          {8, 6000, 4267, -80, -180, 260, 35}}},
        // 900.04 mb is written as 900.0: its level's temperature record, and the temperature and
        // the wind record of the 900 mb level above it, are one line at the lower level's height.
        {"three records of one written pressure",
         {{1000, 20, 15, 364, 180, 10}, {900.04f, 14, 8, 3281}, {900, 13.5f, 7.5f, 3290, 200, 20},
          {850, 10, 5, 4921, 220, 25}},
         {{9, 10000, 111, 200, 150, 180, 10},
          {4, 9250, kAny, kAny, kAny, kAny, kAny},
          {6, 9000, 1000, 140, 80, 200, 20},
          {8, 8500, 1500, 100, 50, 220, 25}}},
        // The top level's temperature and wind records are the last two records.
        {"a partner that is the last record",
         {{1000, 20, 15, 364, 180, 10}, {850, 10, 5, 4921, 220, 25}, {820, 8, 3, 5950, 230, 30}},
         {{9, 10000, 111, 200, 150, 180, 10},
          {4, 9250, kAny, kAny, kAny, kAny, kAny},
          {4, 8500, 1500, 100, 50, 220, 25},
          {8, 8200, 1814, 80, 30, 230, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Analysis = {};
        SetAnalysedSounding(c.levels);
        ASSERT_TRUE(gsd::EncodeGSDdata());
        const std::vector<DataLine> lines = DataLines(Gsd.D_s);
        ASSERT_EQ(lines.size(), c.lines.size()) << Gsd.D_s;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            const DataLine &got = lines[i], &want = c.lines[i];
            const long DataLine::*fields[] = {&DataLine::type, &DataLine::p,   &DataLine::h,  &DataLine::t,
                                              &DataLine::td,   &DataLine::dir, &DataLine::spd};
            for (const auto f : fields) {
                if (want.*f != kAny) {
                    EXPECT_EQ(got.*f, want.*f) << TextLines(Gsd.D_s)[i];
                }
            }
        }
    }
}

TEST_F(GsdEncoderTest, TheEncodeButtonChecksTheHeaderBoxesInTheirOrder) {
    struct Case {
        std::string GsdBoxes::*box;
        const char* value;
        const char* text;
        const char* title;
    };
    const char* header = "Header Options problem";
    const char* date = "Date/Time data error";
    for (const Case c : {Case{&GsdBoxes::station, "K", "STATION ID must be between 2 and 5 characters long.", header},
                         Case{&GsdBoxes::station, "KOUNXX", "STATION ID must be between 2 and 5 characters long.", header},
                         Case{&GsdBoxes::station, " ", "A mandatory Station ID must be provided before continuing.", header},
                         Case{&GsdBoxes::wmo, "7235", "WMO NO. must be 5 digits long.", header},
                         Case{&GsdBoxes::wmo, "7235A", "WMO NO. can only consist of 5 integers (numbers).", header},
                         Case{&GsdBoxes::year, "999", "Year is missing or out of range.", date},
                         Case{&GsdBoxes::year, "3001", "Year is missing or out of range.", date},
                         Case{&GsdBoxes::month, "13", "Month is missing or out of range.", date},
                         Case{&GsdBoxes::day, "x", "Day is missing or out of range.", date},
                         Case{&GsdBoxes::hour, "", "Hour is missing or out of range.", date},
                         Case{&GsdBoxes::minute, "60", "Minutes is missing or out of range.", date},
                         Case{&GsdBoxes::dataType, "", "A mandatory Data Type must be provided before continuing.", header},
                         Case{&GsdBoxes::dataType, "VELTDATA", "DATA TYPE must be between 3 and 7 characters long.", header},
                         Case{&GsdBoxes::wmo, "", "", ""}, Case{&GsdBoxes::minute, "", "", ""}}) {
        SCOPED_TRACE(std::string(c.value) + " " + c.text);
        GsdBoxes b = Boxes();
        b.*c.box = c.value;
        const GsdProblem p = gsd::HeaderProblem(b, false);
        EXPECT_EQ(p.text, c.text);
        EXPECT_EQ(p.title, c.title);
        EXPECT_EQ(p.field == GsdField::None, c.text[0] == 0);
    }
    // The options mode: an empty identifier and WMO number are stored as empty replacements.
    Sys.GSDOptional1_s = "OLD";
    Sys.GSDOptional2_s = "11111";
    GsdBoxes b = Boxes();
    b.station.clear();
    b.wmo.clear();
    b.year = "x";
    EXPECT_TRUE(SaveGsdOptions(b));
    EXPECT_EQ(Sys.GSDOptional1_s, "");
    EXPECT_EQ(Sys.GSDOptional2_s, "");
    b.station = "KTLX";
    b.wmo = "123";
    prompts.answer(1);
    EXPECT_FALSE(SaveGsdOptions(b));
    EXPECT_EQ(prompts.asked().at(0).text, "WMO NO. must be 5 digits long.");
    EXPECT_EQ(Sys.GSDOptional1_s, "KTLX");
    EXPECT_EQ(Sys.GSDOptional2_s, "");
}

TEST_F(GsdEncoderTest, HeaderDataComeFromTheSounding) {
    Snd.SoundingDTG2 = "DTG: 2011-05-22 12:30:00";
    Snd.StationID = "oun";
    Snd.WMO_s = "72357";
    Snd.DataForm_s = "Radiometric";
    ASSERT_TRUE(gsd::LoadGSDheaderData());
    const GsdHeaderData& h = Gsd.Header;
    EXPECT_EQ(h.HeaderYear + h.HeaderMonth + h.HeaderDay + h.HeaderHour + h.HeaderMinute, "201105221230");
    EXPECT_EQ(h.HeaderDataType, "RADIO");
    EXPECT_EQ(h.HeaderStation, "OUN");
    EXPECT_EQ(h.FallbackStation, "oun");
    EXPECT_EQ(h.HeaderWMO, "72357");
    // A sounding without an identifier takes the first one; a GSD file's source word names it.
    Snd.StationID.clear();
    Snd.DataForm_s = "GSD";
    Load.ModelName_s = "RAP_221";
    ASSERT_TRUE(gsd::LoadGSDheaderData());
    EXPECT_EQ(h.HeaderStation, "oun");
    EXPECT_EQ(h.HeaderDataType, "RAP_221");
    // A source word longer than a block can carry.
    Load.ModelName_s = "RAP_221X";
    prompts.answer(1);
    EXPECT_FALSE(gsd::LoadGSDheaderData());
    EXPECT_EQ(prompts.asked().at(0).title, "HeaderType$ error");
    EXPECT_EQ(prompts.asked().at(0).text, "RAP_221X\r\n\r\nContact NIV for assistance.");
    Modes.TimerMode = -1;
    ASSERT_TRUE(gsd::LoadGSDheaderData());
    EXPECT_EQ(h.HeaderDataType, "VELT");
    // Without a date the clock's.
    Snd.SoundingDTG2.clear();
    ASSERT_TRUE(gsd::LoadGSDheaderData());
    EXPECT_EQ(h.HeaderYear, vb::FormatDate(vb::Now(), "yyyy"));
}

TEST_F(GsdEncoderTest, AllSoundingsOfAFileAreWrittenAndReopenAsTheProgramsOwnListing) {
    std::string file;
    for (int k = 1; k <= 10; ++k) file += CsvBlock(k);
    const std::string source = dir.write("ten.csv", file);
    Open(source, 4);
    ASSERT_EQ(Index.NumVelts, 10);
    Sys.SoundingRangeOption = static_cast<int32_t>(Index.NumVelts);
    const std::string saved = dir.file("ten_gsd.txt");
    prompts.clear();
    prompts.answerFiles({saved});
    ASSERT_EQ(StartGsdEncoding("", "", Boxes()), GsdOutcome::Done);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "SaveFile");
    const std::string text = ReadAll(saved);
    EXPECT_EQ(text, Gsd.Text);
    // Ten blocks; an empty line after each of the first nine, none after the tenth.
    std::vector<std::size_t> starts;
    for (std::size_t at = text.find("VELT sounding valid at:"); at != std::string::npos;
         at = text.find("VELT sounding valid at:", at + 1))
        starts.push_back(at);
    ASSERT_EQ(starts.size(), 10u);
    for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(text.substr(starts[i] - 4, 4), "\r\n\r\n");
    EXPECT_NE(text.substr(text.size() - 4), "\r\n\r\n");
    EXPECT_EQ(Encoders.GSDPending, 0);

    // File > Open: the program's own listing, one sounding per block.
    Snd = {};
    Index = {};
    prompts.clear();
    selector.offered.clear();
    Open(saved, 3);
    ASSERT_EQ(selector.offered.size(), 1u);
    ASSERT_EQ(selector.offered[0].size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(selector.offered[0][static_cast<std::size_t>(k - 1)].ends_with(
            "12Z  " + vb::CStr(k + 10) + " MAY 2011"))
            << selector.offered[0][static_cast<std::size_t>(k - 1)];
    }
    EXPECT_EQ(Snd.DataForm_s, "FSL");
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 23);
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-13 12:00:00");
}

TEST_F(GsdEncoderTest, ThePlottedSoundingAloneIsOneBlockWithTheBoxesHeader) {
    const std::string source = dir.write("three.csv", CsvBlock(1) + CsvBlock(2) + CsvBlock(3));
    for (long n : {2L, 3L}) {
        SCOPED_TRACE(n);
        Open(source, n);
        Sys.SoundingRangeOption = 1;
        GsdBoxes b = Boxes();
        b.dataType = "RAOB";
        b.station = "KTLX";
        const std::string saved = dir.file("one" + vb::CStr(n) + ".txt");
        prompts.clear();
        prompts.answerFiles({saved});
        ASSERT_EQ(StartGsdEncoding("", "", b), GsdOutcome::Done);
        const std::string text = ReadAll(saved);
        EXPECT_EQ(text.rfind("RAOB sounding valid at:\r\n   RAOB     12     21      MAY    2011       0\r\n", 0), 0u)
            << text.substr(0, 80);
        EXPECT_NE(text.find("\r\n      3          KTLX "), std::string::npos);
        EXPECT_EQ(text.find("sounding valid at:", 10), std::string::npos);
        // Only the block of the file's last sounding ends without the empty line.
        EXPECT_EQ(text.ends_with("\r\n\r\n"), n < 3);
    }
    // A save that is not made keeps the window for another try.
    prompts.clear();
    prompts.answerFiles({});
    EXPECT_EQ(StartGsdEncoding("", "", Boxes()), GsdOutcome::EditorCancelled);
    EXPECT_EQ(Encoders.EditorCancelled, -1);
    EXPECT_EQ(Encoders.GSDPending, 0);
}

TEST_F(GsdEncoderTest, AWriterFailureIsReportedAndHandsNothingOn) {
    SetAnalysedSounding({{1000, 20, 15, 364}, {850, 10, 5, 4921}, {700, 0, -10, 9882}});
    Snd.PresLvl = 4;  // one level more than the sounding holds
    Paths.DataFileName = Snd.VELTNAME = "broken.csv";
    Index.NumVelts = Index.SoundingNum = 1;
    Sys.SoundingRangeOption = 1;
    prompts.answer(1);
    EXPECT_EQ(StartGsdEncoding("", "", Boxes()), GsdOutcome::Cancelled);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "MsgBox");
    EXPECT_EQ(prompts.asked()[0].text, "Source contains bad data");  // the reporter's text of a subscript error
    EXPECT_TRUE(Gsd.Text.empty());
    EXPECT_EQ(Encoders.GSDPending, 0);
}

TEST_F(GsdEncoderTest, TheBatchExportWritesTheCurrentSoundingUnderItsMask) {
    const std::string source = dir.write("three.csv", CsvBlock(1) + CsvBlock(2) + CsvBlock(3));
    Open(source, 2);
    Sys.GSDEncodeFolder = dir.path() + "/gsd";
    Sys.GSDFileMask_s = "VELT_GSD_@ICAO_@Y@M@D_@H@N.txt";
    // Outside a timer run a missing folder is reported and nothing is written.
    prompts.clear();
    prompts.answer(1);
    ExportAndEncodeGSD();
    EXPECT_EQ(prompts.asked().at(0).title, "Encoded file path does not exist");
    EXPECT_EQ(prompts.asked().at(0).text, "Path = " + dir.path() + "/gsd");
    // The merge utility does not check: the failing write is its command's error.
    prompts.clear();
    Modes.MergeMode = -1;
    EXPECT_THROW(ExportAndEncodeGSD(), vb::RuntimeError);
    EXPECT_TRUE(prompts.asked().empty());
    Modes.MergeMode = 0;
    std::filesystem::create_directories(dir.path() + "/gsd");
    // A timer run takes the stored replacement identifier.
    Modes.TimerMode = -1;
    Sys.GSDOptional1_s = "TEST";
    ExportAndEncodeGSD();
    ASSERT_EQ(Words.MSG, "VELT_GSD_OUN_20110512_1200.txt");
    const std::string written = ReadAll(dir.path() + "/gsd/" + Words.MSG);
    EXPECT_EQ(written, Export.A_s + "\r\n");
    EXPECT_EQ(written.rfind("VELT sounding valid at:\r\n   VELT     12     12      MAY    2011       0\r\n", 0), 0u)
        << written.substr(0, 80);
    EXPECT_NE(written.find("\r\n      3          TEST                99999     kt\r\n"), std::string::npos);
    EXPECT_EQ(Encoders.GSDPending, 0);
    // The mask of a first start names a text file.
    Sys.GSDFileMask_s = SystemConfig{}.GSDFileMask_s;
    ExportAndEncodeGSD();
    EXPECT_EQ(Words.MSG, "VELT_GSD_20110512_1200.TXT");
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/gsd/VELT_GSD_20110512_1200.TXT"));
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

// The real soundings written as GSD text by the batch export and read back through File > Open.
class GsdRoundTripTest : public GsdEncoderTest {
protected:
    void SetUp() override {
        GsdEncoderTest::SetUp();
        Coded = {};
        ClearCodedParts();
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";  // the shipped station list
        InstallCodedDecoding();
        std::filesystem::create_directories(dir.path() + "/gsd");
        Sys.GSDEncodeFolder = dir.path() + "/gsd";
        Sys.GSDFileMask_s = "written_@ICAO.txt";
    }
    void TearDown() override {
        Coded = {};
        ClearCodedParts();
        GsdEncoderTest::TearDown();
    }
    struct Level {
        std::string p, t, td;
        bool operator==(const Level&) const = default;
    };
    static std::vector<Level> Levels() {
        std::vector<Level> out;
        for (long i = 1; i <= Snd.PresLvl; ++i)
            out.push_back({vb::Format(Snd.PRS(i), "0.0"), vb::Format(Snd.TMP(i), "0.0"), vb::Format(Snd.DPT(i), "0.0")});
        return out;
    }
    // The analysed sounding in memory written, checked for repeated pressures and opened again:
    // every temperature level and every wind comes back.
    void WriteAndReopen() {
        const std::vector<Level> before = Levels();
        struct Wind {
            long height;
            int16_t dir;
            float spd;
        };
        // The analysed levels' winds, each at its level's height (a wind within the merge's
        // tolerance of a pressure level stands at that level).
        std::vector<Wind> winds;
        for (long i = 1; i <= Analysis.AllLvl; ++i)
            if (Analysis.LvlDir(i) > 0)
                winds.push_back({static_cast<long>(vb::RoundEven(Snd.HT(i) * kFeetToMetres)),
                                 static_cast<int16_t>(Analysis.LvlDir(i)), Analysis.LvlSpd(i)});
        ASSERT_FALSE(winds.empty());
        ExportAndEncodeGSD();
        ASSERT_FALSE(Words.MSG.empty());
        const std::string written = ReadAll(dir.path() + "/gsd/" + Words.MSG);
        std::vector<std::string> data = TextLines(Gsd.D_s);
        std::vector<long> pressures;
        for (const DataLine& l : DataLines(Gsd.D_s)) pressures.push_back(l.p);
        for (std::size_t i = 1; i < pressures.size(); ++i) EXPECT_NE(pressures[i], pressures[i - 1]) << data[i];
        std::vector<long> sorted = pressures;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());

        Snd = {};
        Analysis = {};
        Index = {};
        Coded = {};
        ClearCodedParts();
        prompts.clear();
        prompts.answerFiles({dir.path() + "/gsd/" + Words.MSG});
        VeltLoad();
        ASSERT_FALSE(Paths.DataFileName.empty()) << (prompts.messages().empty() ? "" : prompts.messages()[0]);
        const std::vector<Level> after = Levels();
        for (const Level& l : before) {
            EXPECT_NE(std::find(after.begin(), after.end(), l), after.end()) << l.p << " mb " << l.t << " " << l.td;
        }
        VeltCalc(0);
        for (const Wind& w : winds) {
            bool found = false;
            for (long i = 1; i <= Snd.WindLvl && !found; ++i)
                found = std::abs(Snd.HGT(i) + Snd.ElevM - static_cast<double>(w.height)) <= 1 && Snd.DIR(i) == w.dir &&
                        Snd.SPD(i) == w.spd;
            EXPECT_TRUE(found) << w.height << " m " << w.dir << "/" << w.spd;
        }
    }
};

// The lines of a GSD radiosonde file read from their columns (type, pressure in tenths of mb,
// height, temperature and dew point in tenths, direction, speed in knots; 99999 missing),
// independently of the decoder: the data lines after the three identification lines.
struct GsdLine {
    long type, p, h, t, td, dir, spd;
};
std::vector<GsdLine> GsdColumns(const std::string& path) {
    std::vector<GsdLine> out;
    bool data = false;
    for (const std::string& l : SplitLines(ReadAll(path))) {
        if (!data) {
            data = vb::Trim(l).rfind("3 ", 0) == 0;
            continue;
        }
        if (vb::Trim(l).empty()) break;
        auto f = [&](int n) { return std::stol(l.substr(static_cast<std::size_t>(n * 7), 7)); };
        out.push_back({f(0), f(1), f(2), f(3), f(4), f(5), f(6)});
    }
    return out;
}

// The real San Diego file, analysed as it opens and again after VELT's own GSD text of it is
// opened: the surface line "9 9970 137 160 138 355 3" stays as the file gives it, and each of
// the file's 162 winds stands at its own pressure, in the file's order, "6 8120 99999 99999
// 99999 60 10" at 812 mb among them.
TEST_F(GsdRoundTripTest, TheRealRadiosondeFileKeepsItsSurfaceAndEveryWind) {
    VELT_REQUIRE_SAMPLE(path, "gsd/NKX_obs_2023063012.txt");
    ASSERT_EQ(Pgm.GSDDataAdjust, -1);  // the adjustment of a first start
    std::vector<GsdLine> winds;
    for (const GsdLine& l : GsdColumns(path))
        if (l.dir != 99999 && l.spd != 99999) winds.push_back(l);
    ASSERT_EQ(winds.size(), 162u);
    auto check = [&](const std::string& file) {
        Open(file, 0);
        const auto& a = Analysis;
        EXPECT_FLOAT_EQ(a.AllPRS(1), 997.0f);
        EXPECT_FLOAT_EQ(a.AllTMP(1), 16.0f);
        EXPECT_FLOAT_EQ(a.AllDPT(1), 13.8f);
        EXPECT_FLOAT_EQ(a.LvlDir(1), 355.0f);
        EXPECT_FLOAT_EQ(a.LvlSpd(1), 3.0f);
        EXPECT_EQ(Snd.WindLvl, 162);
        long k = 1;
        for (const GsdLine& w : winds) {
            SCOPED_TRACE(std::to_string(w.p) + " " + std::to_string(w.dir) + "/" + std::to_string(w.spd));
            const int dir = w.dir == 0 ? 360 : static_cast<int>(w.dir);
            while (k <= a.AllLvl && !(a.LvlDir(k) == dir && a.LvlSpd(k) == w.spd)) ++k;
            ASSERT_LE(k, a.AllLvl) << "wind not found in order";
            const double p = a.AllPRS(k) > 0 ? a.AllPRS(k) : GetPRESS(Snd.HT(k) * kFeetToMetres);
            EXPECT_NEAR(p, w.p / 10.0, 0.5);
            ++k;
        }
    };
    check(path);
    ExportAndEncodeGSD();
    ASSERT_FALSE(Words.MSG.empty());
    check(dir.path() + "/gsd/" + Words.MSG);
}

TEST_F(GsdRoundTripTest, TheNormanSoundingKeepsEveryLevelOnce) {
    Paths.DriveFileName = Fixture("golden/oun_2011052212.raw");
    LoadRAW("");
    Snd.VELTNAME = Paths.DataFileName = "oun_2011052212.raw";
    Snd.WMO_s = "72357";
    Snd.StationID = "OUN";
    Snd.SoundingDTG2 = "DTG: 2011-05-22 12:00:00";
    Index.NumVelts = 1;
    VeltCalc(0);
    ASSERT_EQ(Snd.PresLvl, 70);
    WriteAndReopen();
}

TEST_F(GsdRoundTripTest, Station74004OfTheRealBulletinsKeepsEveryLevelOnce) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    struct Chooser : SoundingSelector {
        SelectorAnswer ChooseSounding(const std::string&) override {
            for (long i = 1; i <= Index.NumVelts; ++i)
                if (Index.SoundingList(i).find("74004") != std::string::npos) return {i, false};
            return {0, false};
        }
        std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
    } chooser;
    {
        ScopedSelector scope{chooser};
        prompts.answerFiles({path});
        VeltLoad();
    }
    ASSERT_EQ(Snd.WMO_s, "74004");
    VeltCalc(0);
    ASSERT_EQ(Snd.PresLvl, 52);
    WriteAndReopen();
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

// The data lines of a long one-second ascent, against the lines written before: over thousands
// of records, nearly every one with a partner of its pressure.
class GsdLongAscentTest : public ::testing::Test {
protected:
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    TempDir scratch;

    void TearDown() override {
        Snd = {};
        Analysis = {};
        Gsd = {};
        Words = {};
        Paths = {};
    }
    static std::string AnalysedDataLines() {
        VeltCalc(0);
        EXPECT_NE(Words.MSG, "QC-ERROR") << Words.StoredError;
        EXPECT_TRUE(gsd::EncodeGSDdata());
        return Gsd.D_s;
    }
};

TEST_F(GsdLongAscentTest, TheDataLinesOfTheThinnedAscentStayAsTheyWere) {
    // Every level with its temperature and its wind at one pressure.
    const bool rows = OpenThinnedMw41(8, scratch);
    VELT_SKIP_WITHOUT_SAMPLE(rows, kMw41Export.sample);
    ASSERT_GT(Snd.PresLvl, 400);
    ExpectGolden(AnalysedDataLines(), "golden/long-ascent/gsd-every-8th-row.txt");

    // The winds between the pressure levels, each at the pressure of its height.
    ASSERT_TRUE(OpenMw41LevelsAndWinds(16, scratch));
    ASSERT_GT(Snd.WindLvl, 200);
    ExpectGolden(AnalysedDataLines(), "golden/long-ascent/gsd-every-16th-level-and-wind.txt");
}

}  // namespace
}  // namespace velt::test
