#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/Vb.h"
#include "decoders/DecoderFind.h"
#include "decoders/LoadCsv.h"
#include "decoders/ResearchDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "output/encoders/CsvExport.h"
#include "sounding/EncoderFlags.h"
#include "sounding/RawFile.h"

namespace velt::test {
namespace {

// One data line as written: its six fields.
struct Row {
    std::string p, t, td, dir, spd, gpm;
};

// The data lines of a written file: the lines after the column line, each ended by CR.
std::vector<Row> DataRows(const std::string& text) {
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
        EXPECT_EQ(f.size(), 6u) << line;
        rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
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
    // The station list supplies the position and the elevation.
    EXPECT_DOUBLE_EQ(Snd.LatDM, 35.21);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 97.45);
    EXPECT_FLOAT_EQ(Snd.ElevM, 357);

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

// The reader refuses a file with a double quote in its lines, so an information line that
// holds one (a header line of a text listing, say) is written with single quotes.
TEST_F(CsvRoundTripTest, AnInformationLineWithDoubleQuotesIsWrittenSoTheFileReopens) {
    Paths.DriveFileName = Fixture("golden/oun_2011052212.raw");
    LoadRAW("");
    Snd.VELTNAME = Paths.DataFileName = "oun_2011052212.raw";
    Snd.StationID = "OUN";
    Snd.SoundingDTG2 = "DTG: 2011-05-22 12:00:00";
    Snd.VELTINFO = "Norman \"OUN\" 12Z";
    Index.NumVelts = 1;
    VeltCalc(0);
    ASSERT_NE(Words.MSG, "QC-ERROR");
    Snd.CSVLevelSource = 1;
    Sys.CSVFileMask_s = "VELT_@ICAO_@Y@M@D_@H@N.CSV";
    Sys.CSVEncodeFolder = dir.path() + "/";
    ExportAndEncodeCSV();
    ASSERT_EQ(Words.MSG, "VELT_OUN_20110522_1200.CSV");
    const std::string written = ReadAll(dir.file(Words.MSG));
    EXPECT_EQ(written.find('"'), std::string::npos);
    EXPECT_EQ(Snd.VELTINFO, "Norman 'OUN' 12Z");

    Snd = {};
    Analysis = {};
    Words = {};
    Index = {};
    prompts.answerFiles({dir.file("VELT_OUN_20110522_1200.CSV")});
    VeltLoad();  // an unanswered message box would fail the test here
    ASSERT_EQ(Snd.DataForm_s, "CSV");
    EXPECT_EQ(Snd.VELTINFO.rfind("Norman 'OUN' 12Z", 0), 0u) << Snd.VELTINFO;  // the reader adds the date
    EXPECT_GT(Snd.PresLvl, 60);
}

}  // namespace
}  // namespace velt::test
