#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/Vb.h"
#include "decoders/DecoderFind.h"
#include "decoders/LoadCsv.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "output/encoders/CsvExport.h"
#include "platform/Prompts.h"
#include "sounding/CsvWriter.h"
#include "sounding/EncoderFlags.h"
#include "sounding/RawFile.h"

namespace velt::test {
namespace {

// One data line as written: its six fields and those after them.
struct Row {
    std::string p, t, td, dir, spd, gpm;
    std::vector<std::string> more;  // the user columns after the six
};

// The data lines of a written file: the lines after the column line, each ended by CR, each
// of `columns` fields.
std::vector<Row> DataRows(const std::string& text, std::size_t columns = 6) {
    std::vector<Row> rows;
    const std::size_t start = text.find("\r\n", text.find("VELT/DATA\r\n") + 11) + 2;
    std::size_t from = start;
    while (true) {
        const std::size_t cr = text.find('\r', from);
        if (cr == std::string::npos || text.compare(cr, 2, "\r\n") == 0) break;
        std::vector<std::string> f;
        std::string line = text.substr(from, cr - from);
        std::size_t a = 0;
        while (true) {
            const std::size_t c = line.find(',', a);
            f.push_back(vb::Trim(line.substr(a, c == std::string::npos ? std::string::npos : c - a)));
            if (c == std::string::npos) break;
            a = c + 1;
        }
        EXPECT_EQ(f.size(), columns) << line;
        if (f.size() < 6) break;
        rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], {f.begin() + 6, f.end()}});
        from = cr + 1;
    }
    return rows;
}

class CsvRoundTripTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        Encoders = {};
        CsvRead = {};
        Export = {};
        Sys = {};
        InstallCsvReader();
        WriteStationList(dir);
    }
    void TearDown() override {
        Encoders = {};
        Export = {};
        DecoderTest::TearDown();
    }
};

TEST_F(CsvRoundTripTest, AnAnalysedRealSoundingWrittenByTheBatchExportReopensWithEveryWrittenLevel) {
    Paths.DriveFileName = Fixture("golden/oun_2011052212.raw");
    LoadRAW("");
    Snd.VELTNAME = Paths.DataFileName = "oun_2011052212.raw";
    Snd.WMO_s = "72357";  // Norman, Oklahoma
    Snd.StationID = "OUN";
    Snd.SoundingDTG2 = "DTG: 2011-05-22 12:00:00";
    Index.NumVelts = 1;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    ASSERT_GT(Analysis.AllLvl, 60);
    const float elevation = Snd.ElevM;

    Snd.CSVLevelSource = 1;
    Sys.CSVFileMask_s = "VELT_@ICAO_@Y@M@D_@H@N.CSV";
    Sys.CSVEncodeFolder = dir.path() + "/";
    ExportAndEncodeCSV();
    ASSERT_EQ(Words.MSG, "VELT_OUN_20110522_1200.CSV");
    const std::string written = ReadAll(dir.file(Words.MSG));
    EXPECT_NE(written.find("\r\nDTG,       2011-05-22 12:00:00\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nWMO,         72357\r\n"), std::string::npos);
    const std::vector<Row> rows = DataRows(written);
    ASSERT_GT(rows.size(), 60u);

    // File > Open of the written file.
    Snd = {};
    Analysis = {};
    Words = {};
    Index = {};
    prompts.answerFiles({dir.file("VELT_OUN_20110522_1200.CSV")});
    VeltLoad();
    ASSERT_EQ(Paths.DataFileName, "VELT_OUN_20110522_1200.CSV");
    EXPECT_EQ(Snd.DataForm_s, "CSV");
    EXPECT_EQ(Snd.WMO_s, "72357");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-22 12:00:00");
    // The station list supplies the position; the elevation the written heights are measured
    // from is the file's own (the listing's 345 m, not the list's 357 m).
    EXPECT_DOUBLE_EQ(Snd.LatDM, 35.21);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 97.45);
    EXPECT_FLOAT_EQ(Snd.ElevM, elevation);
    EXPECT_FLOAT_EQ(Snd.ElevM, 345);

    long p = 0, w = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.p + " " + r.gpm);
        if (r.t != "-999") {
            ++p;
            ASSERT_LE(p, Snd.PresLvl);
            EXPECT_EQ(vb::Format(Snd.PRS(p), "0.0"), r.p);
            EXPECT_EQ(vb::Format(Snd.TMP(p), "0.0"), r.t);
            EXPECT_EQ(vb::Format(Snd.DPT(p), "0.0"), r.td);
        }
        if (r.dir != "-999") {
            ++w;
            ASSERT_LE(w, Snd.WindLvl);
            EXPECT_EQ(vb::CStr(Snd.DIR(w)), r.dir);
            EXPECT_EQ(vb::Format(Snd.SPD(w), "0.0"), r.spd);
            EXPECT_EQ(vb::CStr(static_cast<long>(vb::RoundEven(Snd.HGT(w) + elevation))), r.gpm);
        }
    }
    EXPECT_EQ(p, Snd.PresLvl);
    EXPECT_EQ(w, Snd.WindLvl);
    EXPECT_GT(p, 60);
    EXPECT_GT(w, 40);
}

// A raw decoder's levels are the instrument's own: the real MW41 export, opened, analysed and
// written by the batch export, gives one line per level of the sounding with that level's
// values, its height the one the analysis gives the level (the merged levels, written before,
// carry their heights in whole feet: the second row read 1640 m for a level of 1639 m).
TEST_F(CsvRoundTripTest, AnInstrumentsOwnLevelsAreWrittenOneForOne) {
    VELT_REQUIRE_SAMPLE(path, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    InstallRawFinders();
    InstallResearchDecoders();
    prompts.answerFiles({path});
    VeltLoad();
    ASSERT_EQ(Snd.DataForm_s, "Vaisala MW");
    ASSERT_EQ(Snd.PresLvl, 3450);
    ASSERT_EQ(Snd.WindLvl, 3450);
    Index.NumVelts = 1;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    ASSERT_EQ(Snd.PresLvl, 3450);
    struct Level {
        std::string p, t, td, dir, spd, gpm;
    };
    std::vector<Level> decoded;
    for (long i = 1; i <= Snd.PresLvl; ++i)
        decoded.push_back({vb::Format(Snd.PRS(i), "0.0"), vb::Format(Snd.TMP(i), "0.0"), vb::Format(Snd.DPT(i), "0.0"),
                           vb::CStr(Snd.DIR(i)), vb::Format(Snd.SPD(i), "0.0"),
                           vb::CStr(static_cast<long>(vb::RoundEven(Snd.HGT(i) + Snd.ElevM)))});
    Sys.CSVFileMask_s = "MW41_@Y@M@D_@H@N.CSV";
    Sys.CSVEncodeFolder = dir.path() + "/";
    ExportAndEncodeCSV();
    ASSERT_EQ(Words.MSG, "MW41_20200218_2219.CSV");
    const std::vector<Row> rows = DataRows(ReadAll(dir.file(Words.MSG)));
    ASSERT_EQ(rows.size(), decoded.size());
    long differing = 0;
    for (std::size_t i = 0; i < rows.size() && differing < 5; ++i) {
        const Row& r = rows[i];
        const Level& l = decoded[i];
        const bool same = r.p == l.p && r.t == l.t && r.td == l.td && r.dir == l.dir && r.spd == l.spd && r.gpm == l.gpm;
        if (!same) ++differing;
        EXPECT_TRUE(same) << "row " << i + 1 << ": " << r.p << " " << r.t << " " << r.td << " " << r.dir << " " << r.spd
                          << " " << r.gpm << ", decoded " << l.p << " " << l.t << " " << l.td << " " << l.dir << " " << l.spd
                          << " " << l.gpm;
    }
}

// Levels of a listing whose wind levels are fewer than its temperature levels (five and three)
// cannot be written one for one: the writer writes the analysis' merged levels.
TEST_F(CsvRoundTripTest, FewerWindLevelsThanTemperatureLevelsWriteTheMergedLevels) {
    InstallRawFinders();
    InstallResearchDecoders();
    prompts.answerFiles({Fixture("radiosonde/edt_five_levels_three_winds.txt")});
    VeltLoad();
    ASSERT_EQ(Snd.DataForm_s, "Vaisala EDT");
    ASSERT_EQ(Snd.PresLvl, 5);
    ASSERT_EQ(Snd.WindLvl, 3);
    Index.NumVelts = 1;
    Snd.SoundingDTG2 = "DTG: 2020-02-18 22:19:51";
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    Sys.CSVFileMask_s = "EDT_@Y@M@D_@H@N.CSV";
    Sys.CSVEncodeFolder = dir.path() + "/";
    ExportAndEncodeCSV();
    ASSERT_EQ(Words.MSG, "EDT_20200218_2219.CSV");
    const std::vector<Row> rows = DataRows(ReadAll(dir.file(Words.MSG)));
    EXPECT_EQ(Snd.CSVLevelSource, 1);
    ASSERT_EQ(static_cast<long>(rows.size()), Analysis.AllLvl);
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        SCOPED_TRACE(i);
        // A merged level of a wind alone has no pressure.
        const double p = Analysis.AllPRS(i) == 0 ? -999 : Analysis.AllPRS(i);
        EXPECT_NEAR(vb::Val(rows[static_cast<std::size_t>(i - 1)].p), p, 0.05);
        EXPECT_EQ(rows[static_cast<std::size_t>(i - 1)].gpm, vb::CStr(static_cast<long>(vb::RoundEven(Snd.HT(i) * kFeetToMetres))));
    }
}

// A text the writer puts into the file, set with a character the reader cannot take as it is
// (the reader refuses a double quote anywhere in a line, splits fields at commas and lines at
// line breaks) or longer than its column: the file must open again with the sounding whole and
// the text as written.
struct TextFieldCase {
    const char* field;
    std::function<void()> set;            // puts the text into the sounding or the settings
    std::string line;                     // the header line as written
    std::function<std::string()> readBack;  // the text as the reopened sounding holds it
    std::string expected;
    const char* box = nullptr;  // the title of the one notice the reader gives, answered OK
};

TEST_F(CsvRoundTripTest, EveryTextFieldIsWrittenSoTheFileReopensWithTheSoundingWhole) {
    auto veltInfo = [] { return vb::Left(Snd.VELTINFO, vb::InStr(Snd.VELTINFO, " // ") - 1); };
    const std::vector<TextFieldCase> cases = {
        {"information line, double quotes", [] { Snd.VELTINFO = "Norman \"OUN\" 12Z"; },
         "VELT/CSV,  Norman 'OUN' 12Z", veltInfo, "Norman 'OUN' 12Z"},
        {"information line, line break", [] { Snd.VELTINFO = "Norman\rOUN\n12Z"; }, "VELT/CSV,  Norman OUN 12Z",
         veltInfo, "Norman OUN 12Z"},
        {"station identifier, double quote", [] { Snd.StationID = "OU\"N"; }, "ICAO,         OU'N",
         [] { return Snd.StationID; }, "OU'N"},
        {"station identifier, comma", [] { Snd.StationID = "OUN,2"; }, "ICAO,        OUN 2",
         [] { return Snd.StationID; }, "OUN 2"},
        {"station number, double quote", [] { Snd.WMO_s = "72\"357"; }, "WMO,        72'357",
         [] { return Snd.WMO_s; }, "72'357"},
        // The extra information lines are not read back, but their commas would make fields of
        // their own: a "LAT" there was read as the key and the sounding lost.
        {"first extra information line, commas", [] { Sys.CSVInfoLine1_s = "mobile, LAT, LON by GPS"; },
         "INFO:1,    mobile  LAT  LON by GPS", nullptr, ""},
        {"second extra information line, double quote", [] { Sys.CSVInfoLine2_s = "12\" rain gauge"; },
         "INFO:2,    12' rain gauge", nullptr, ""},
        {"user-column name, double quotes", [] { Snd.ExtraName(1) = "Ice \"N\""; }, "EXTRA#1, Ice 'N', g/kg",
         [] { return Snd.ExtraName(1); }, "Ice 'N'"},
        {"user-column name, comma", [] { Snd.ExtraName(1) = "Ice,N"; }, "EXTRA#1, Ice N, g/kg",
         [] { return Snd.ExtraName(1); }, "Ice N"},
        // A title longer than the column's values: the blanks after the last field were read as
        // one more field, and the reading stopped after the first level.
        {"user-column name, 12 characters", [] { Snd.ExtraName(1) = "IceWaterPath"; },
         "EXTRA#1, IceWaterPath, g/kg", [] { return Snd.ExtraName(1); }, "IceWaterPath"},
        // The reader keeps 15 characters of a name, says so, and finds them in the whole title.
        {"user-column name, 17 characters", [] { Snd.ExtraName(1) = "Ice water content"; },
         "EXTRA#1, Ice water content, g/kg", [] { return Snd.ExtraName(1); }, "Ice water conte", "Too long"},
        // Letters written in UTF-8 count one each: the name of 16 is cut to 15 letters, not in
        // the middle of its last one, and the unit of 7 letters (9 bytes) is whole, untold.
        {"user-column name and unit, letters of two bytes",
         [] {
             Snd.ExtraName(1) = "Teneur en glacée";
             Snd.ExtraUnit(1) = "µmol/m²";
         },
         "EXTRA#1, Teneur en glacée, µmol/m²", [] { return Snd.ExtraName(1) + " | " + Snd.ExtraUnit(1); },
         "Teneur en glacé | µmol/m²", "Too long"},
        {"user-column unit, double quote", [] { Snd.ExtraUnit(1) = "g\"kg"; }, "EXTRA#1, IceN, g'kg",
         [] { return Snd.ExtraUnit(1); }, "g'kg"},
        {"scalar name, double quote", [] { Snd.ScalarName(1) = "Lift\"d"; }, "SCALAR#1, Lift'd, -3.5,  C",
         [] { return Snd.ScalarName(1); }, "Lift'd"},
        {"scalar name, comma", [] { Snd.ScalarName(1) = "Lift,d"; }, "SCALAR#1, Lift d, -3.5,  C",
         [] { return Snd.ScalarName(1); }, "Lift d"},
        {"scalar unit, line break", [] { Snd.ScalarUnit(1) = "deg\r\nC"; }, "SCALAR#1, LiftIdx, -3.5,  deg  C",
         [] { return Snd.ScalarUnit(1); }, "deg  C"},
    };
    for (const TextFieldCase& c : cases) {
        SCOPED_TRACE(c.field);
        Snd = {};
        Analysis = {};
        Words = {};
        Index = {};
        Sys = {};
        Paths.DriveFileName = Fixture("golden/oun_2011052212.raw");
        LoadRAW("");
        Snd.VELTNAME = Paths.DataFileName = "oun_2011052212.raw";
        Snd.WMO_s.clear();  // the station list would give the identifier back
        Snd.StationID = "OUN";
        Snd.SoundingDTG2 = "DTG: 2011-05-22 12:00:00";
        Snd.VELTINFO = "Norman 12Z";
        Sys.CSVInfoLine1_s = "first";
        Sys.CSVInfoLine2_s = "second";
        // One user column on the pressure levels and one scalar.
        Snd.ExtraName(1) = "IceN";
        Snd.ExtraUnit(1) = "g/kg";
        Snd.ExtraSet(1) = "P";
        Snd.ExtraData(1).redim(Snd.PresLvl);
        for (long i = 1; i <= Snd.PresLvl; ++i) Snd.ExtraData(1)(i) = static_cast<float>(i) / 4;
        Snd.ScalarName(1) = "LiftIdx";
        Snd.Scalar(1) = -3.5f;
        Snd.ScalarUnit(1) = "C";
        c.set();
        Index.NumVelts = 1;
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        Snd.CSVLevelSource = 1;
        Sys.CSVFileMask_s = "ROUND_@Y@M@D_@H@N.CSV";
        Sys.CSVEncodeFolder = dir.path() + "/";
        const std::string shown = Snd.VELTINFO;
        ExportAndEncodeCSV();
        ASSERT_EQ(Words.MSG, "ROUND_20110522_1200.CSV");
        const std::string written = ReadAll(dir.file(Words.MSG));
        EXPECT_EQ(written.find('"'), std::string::npos);
        // The file's line is cleaned; the sounding keeps its own information line.
        EXPECT_EQ(Snd.VELTINFO, shown);
        EXPECT_NE(("\r\n" + written).find("\r\n" + c.line + "\r\n"), std::string::npos) << written.substr(0, 400);
        const std::vector<Row> rows = DataRows(written, 7);
        long pressures = 0, winds = 0;
        std::vector<std::string> extras;
        for (const Row& r : rows) {
            if (r.t != "-999") {
                ++pressures;
                extras.push_back(r.more.empty() ? "" : r.more[0]);
            }
            if (r.dir != "-999") ++winds;
        }
        ASSERT_GT(pressures, 60);

        Snd = {};
        Analysis = {};
        Words = {};
        Index = {};
        prompts.clear();
        prompts.answerFiles({dir.file("ROUND_20110522_1200.CSV")});
        if (c.box) prompts.answer(platform::answer::OK);
        try {
            VeltLoad();
        } catch (const std::exception& e) {  // an unanswered message box: the file was refused
            ADD_FAILURE() << e.what();
            continue;
        }
        ASSERT_EQ(Paths.DataFileName, "ROUND_20110522_1200.CSV");
        ASSERT_EQ(Snd.DataForm_s, "CSV");
        EXPECT_EQ(Titles(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        if (c.readBack) {
            EXPECT_EQ(c.readBack(), c.expected);
        }
        // The rest of the sounding as written.
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-22 12:00:00");
        EXPECT_EQ(Snd.PresLvl, pressures);
        EXPECT_EQ(Snd.WindLvl, winds);
        EXPECT_FLOAT_EQ(Snd.Scalar(1), -3.5f);
        ASSERT_FALSE(Snd.ExtraName(1).empty());
        ASSERT_TRUE(Snd.ExtraData(1).allocated());
        ASSERT_GE(Snd.ExtraData(1).ubound(), Snd.PresLvl);
        for (long p = 1; p <= Snd.PresLvl && p <= static_cast<long>(extras.size()); ++p)
            EXPECT_EQ(vb::FileNumber(Snd.ExtraData(1)(p)), extras[static_cast<std::size_t>(p - 1)]) << "level " << p;
    }
}

// The forecast window's short VELT/CSV file quotes its texts; the description the user types
// (and the station number) must still read back as one field each.
TEST_F(CsvRoundTripTest, AForecastSavedWithQuotesCommasOrLineBreaksInItsTextsReopens) {
    struct Case {
        const char* what;
        std::string description, wmo;
        std::string info, station;  // as read back
    };
    const std::vector<Case> cases = {
        {"description, double quotes", "Norman \"OUN\" 12Z", "", "Norman 'OUN' 12Z", ""},
        {"description, comma", "Norman, 12Z", "", "Norman  12Z", ""},
        {"description, line break", "Norman\r\n12Z", "", "Norman  12Z", ""},
        {"station number, double quote", "Norman", "72\"357", "", "72'357"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd = {};
        Analysis = {};
        Words = {};
        Index = {};
        Paths.DriveFileName = Fixture("golden/oun_2011052212.raw");
        LoadRAW("");
        Snd.VELTNAME = Paths.DataFileName = "oun_2011052212.raw";
        Index.NumVelts = 1;
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        Snd.WMO_s = c.wmo;
        const long levels = Analysis.AllLvl;
        ASSERT_GT(levels, 60);
        Words.MSG = c.description;
        Paths.DriveFileName = dir.file("forecast.csv");
        SaveCSVTextFile();
        const std::string written = ReadAll(Paths.DriveFileName);
        // Only the quotes around the texts.
        EXPECT_EQ(written.find("\"\""), std::string::npos) << written.substr(0, 200);

        Snd = {};
        Analysis = {};
        Words = {};
        Index = {};
        prompts.answerFiles({dir.file("forecast.csv")});
        try {
            VeltLoad();
        } catch (const std::exception& e) {  // an unanswered message box: the file was refused
            ADD_FAILURE() << e.what();
            continue;
        }
        ASSERT_EQ(Snd.DataForm_s, "CSV");
        if (!c.info.empty()) {
            EXPECT_EQ(Snd.VELTINFO, c.info);
        }
        EXPECT_EQ(Snd.WMO_s, c.station);
        EXPECT_GT(Snd.PresLvl, 60);
        EXPECT_GT(Snd.WindLvl, 40);
    }
}

}  // namespace
}  // namespace velt::test
