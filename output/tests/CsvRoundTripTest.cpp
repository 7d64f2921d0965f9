#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/Vb.h"
#include "decoders/LoadCsv.h"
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

}  // namespace
}  // namespace velt::test
