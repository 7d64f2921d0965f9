/*
 * Drives a whole CSV encoding run on small made-up soundings: a text is opened through scripted
 * dialogs, the run writes its range of soundings, and the result is checked as text and by opening
 * it again. Input and results pass through shared globals such as Snd, Index, Sys and CsvRun, so
 * the fixture empties the run's own state before and after each test. The run reaches the loader
 * through a hook, which the fixture points at the same load and analysis calls that Open makes.
 * The later tests call the range, date and mask checks directly and write no file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/ProgramPreferences.h"
#include "analysis/VeltCalc.h"
#include "core/Vb.h"
#include "decoders/LoadCsv.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeCsvRun.h"
#include "sounding/EncoderFlags.h"

namespace velt::test {
namespace {

// One sounding of a multi-sounding text: a surface temperature that tells it apart.
std::string Block(int k) {
    // k must be a single digit from 1 to 9, because it also completes the day in the DTG line:
    // Block(2) has 22 degrees at 1000 and the date 2011-05-22.
    const std::string t = vb::CStr(20 + k);
    return Join({"VELT/CSV,  Sounding " + vb::CStr(k), "DTG, 2011-05-2" + vb::CStr(k) + " 12:00:00", "LAT, 35.18, N",
                 "LON, 97.44, W", "ELEV, 357, m", "MISSING, -999", "VELT/DATA", "PRES, TEMP, TD, WIND, SPEED, GPM",
                 "1000, " + t + ", 10, 180, 10, 357", "925, 15, 8, 190, 15, 1050", "850, 10, 5, 200, 20, 1800",
                 "700, 0, -5, 220, 30, 3350", "500, -15, -25, 250, 40, 5850"});
}

class CsvEncoderRunTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        Encoders = {};
        CsvRun = {};
        CsvEncoderHooks = {};
        Export = {};
        InstallCsvReader();
        Pgm.SodarOption = 0;
        // The main window's open command, as far as the run needs it.
        CsvEncoderHooks.OpenSounding = [] {
            Words.LoadType_s.clear();
            VeltLoad();
            // A load that leaves no file name has given no sounding, so there is nothing to
            // analyse.
            if (!Paths.DataFileName.empty()) VeltCalc(0);
        };
    }
    void TearDown() override {
        Encoders = {};
        CsvRun = {};
        CsvEncoderHooks = {};
        Export = {};
        DecoderTest::TearDown();
    }
    // Opens `path` through the open dialog, choosing sounding `n` when it is listed.
    void Open(const std::string& path, long n) {
        prompts.answerFiles({path});
        if (n > 0) selector.soundings.push_back({n, false});
        // Emptied so that the values checked afterwards come from this load and not from a
        // sounding opened earlier in the same test.
        Snd = {};
        Index = {};
        VeltLoad();
        // A fatal assertion in a helper ends the helper only: the calling test goes on with its
        // next statement.
        ASSERT_FALSE(Paths.DataFileName.empty());
        VeltCalc(0);
    }
};

TEST_F(CsvEncoderRunTest, AllSoundingsGiveBlocksSeparatedByOneEmptyLineThatReopen) {
    const std::string source = dir.write("three.csv", Block(1) + Block(2) + Block(3));
    Open(source, 2);
    EXPECT_EQ(Index.NumVelts, 3);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 22);

    // The option carries the number of soundings in the file, 3 here, which makes the run write
    // all of them although only the second is open.
    Sys.SoundingRangeOption = static_cast<int32_t>(Index.NumVelts);
    const std::string saved = dir.file("encoded.csv");
    // Drops the record of the open dialog, so the count of one below covers the save dialog alone.
    prompts.clear();
    prompts.answerFiles({saved});  // the data editor's save dialog
    ASSERT_TRUE(StartCsvEncoding("", ""));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "SaveFile");
    EXPECT_EQ(prompts.asked()[0].title, "*.csv|*.csv|*.*|*.*");
    EXPECT_EQ(ReadAll(saved), CsvRun.Text);
    const std::string text = CsvRun.Text;
    // Three blocks; an empty line between two, none after the last.
    std::vector<std::size_t> starts;
    for (std::size_t at = text.find("VELT/CSV"); at != std::string::npos; at = text.find("VELT/CSV", at + 1))
        starts.push_back(at);
    ASSERT_EQ(starts.size(), 3u);
    // A data line ends with a lone CR, so the two characters before a block are the CR of the last
    // data line and the CR of the empty line. At the end of the text only the first of these may
    // stand.
    EXPECT_EQ(text.substr(starts[1] - 2, 2), "\r\r");
    EXPECT_EQ(text.substr(starts[2] - 2, 2), "\r\r");
    EXPECT_NE(text.substr(text.size() - 2), "\r\r");
    EXPECT_EQ(text.back(), '\r');
    EXPECT_EQ(Index.NumVelts, 3);

    // Each block is chosen in turn from the written file. For k = 2 the surface temperature must
    // be 22 and the day 22, which shows that the blocks kept their order and did not run into each
    // other.
    for (long k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Open(saved, k);
        EXPECT_EQ(Index.NumVelts, 3);
        EXPECT_FLOAT_EQ(Snd.TMP(1), static_cast<float>(20 + k));
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-05-2" + vb::CStr(k) + " 12:00:00");
        EXPECT_EQ(Snd.PresLvl, 5);
    }
}

TEST_F(CsvEncoderRunTest, ThePlottedSoundingAloneIsEncodedAsItStands) {
    // A radiometer scan: the date and time at the end of its information line in ISO form.
    Snd.PresLvl = Snd.WindLvl = 0;
    // With the sounding's own level counts at zero, the levels to write are the two merged ones of
    // the analysis.
    Analysis.AllLvl = 2;
    for (auto* a : {&Analysis.AllPRS, &Analysis.AllTMP, &Analysis.AllDPT, &Analysis.LvlDir, &Analysis.LvlSpd})
        a->redim(2);
    Snd.HT.redim(2);
    for (long i = 1; i <= 2; ++i) {
        Analysis.AllPRS(i) = i == 1 ? 1000.0f : 900.0f;
        Analysis.AllTMP(i) = 10;
        Analysis.AllDPT(i) = 5;
        Analysis.LvlDir(i) = 180;
        Analysis.LvlSpd(i) = 10;
        Snd.HT(i) = i * 1000.0;
    }
    Snd.DataForm_s = "Radiometric";
    Load.FileFormat = "RadioCSVscans";
    Paths.DataFileName = Snd.VELTNAME = "scans.csv";
    struct Case {
        const char* info;
        const char* written;
        long current, soundings;
        bool extraCr;
    };
    // The first date is rewritten to 2011-05-22, while the one with dots stays as it is. The first
    // case is sounding 2 of 5 and so ends with the empty line; the second is 5 of 5 and does not.
    for (const Case c : {Case{"Scan 05/22/11 12:00:00", "Scan 2011-05-22 12:00:00", 2, 5, true},
                         Case{"Scan 22.05.2011 12:00", "Scan 22.05.2011 12:00", 5, 5, false}}) {
        SCOPED_TRACE(c.info);
        Snd.VELTINFO = c.info;
        Index.NumVelts = c.soundings;
        Index.SoundingNum = c.current;
        Sys.SoundingRangeOption = 1;
        CsvRun.From = CsvRun.To = c.current;
        EncodeRange();
        EXPECT_EQ(CsvRun.Text.rfind("VELT/CSV,  " + std::string(c.written) + "\r\n", 0), 0u);
        // Only the last sounding of its file ends without the empty line.
        EXPECT_EQ(CsvRun.Text.substr(CsvRun.Text.size() - 2) == "\r\r", c.extraCr);
    }
}

TEST_F(CsvEncoderRunTest, AnAskedForRangeMustHoldTwoSoundingsOfTheFile) {
    Index.NumVelts = 5;
    Snd.VELTNAME = "five.csv";
    struct Case {
        const char *from, *to;
        bool accepted;
    };
    // Accepted ranges satisfy 1 <= from < to <= 5. Equal ends such as 3-3 are refused, as are
    // reversed ends, a start of 0, an end of 6 and text that is not a number.
    for (const Case c : {Case{"3", "3", false}, Case{"4", "2", false}, Case{"0", "2", false}, Case{"1", "6", false},
                         Case{"a", "3", false}, Case{"2", "4", true}, Case{"1", "5", true}}) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to);
        prompts.clear();
        Words.MSG.clear();
        // An answer is queued for refusals only, so an accepted range has none ready for a message
        // box.
        if (!c.accepted) prompts.answer(1);
        EXPECT_EQ(AcceptCsvRange(c.from, c.to), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(Words.MSG, "Selected sounding range is not valid.");
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].title, "five.csv");
        }
    }
}

TEST_F(CsvEncoderRunTest, DateBoxesAndTheMaskAreChecked) {
    struct DateCase {
        int box;
        const char* text;
        const char* problem;
    };
    // Boxes 0 to 5 run from year to seconds. Values just past a limit are refused, such as hour 24
    // and minute 60, and an empty result means that the text is accepted.
    for (const DateCase c : {DateCase{0, "1110", "Correct the Year value."}, DateCase{0, "2011", ""},
                             DateCase{1, "13", "Correct the Month value."}, DateCase{2, "0", "Correct the Day value."},
                             DateCase{3, "24", "Correct the Hour value."}, DateCase{4, "60", "Correct the Minutes value."},
                             DateCase{5, "x", "Correct the Seconds value."}, DateCase{5, "59", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CsvDateBoxProblem(c.box, c.text), c.problem);
    }
    prompts.answer(1);
    EXPECT_FALSE(AcceptCsvMask("VELT/@ICAO.csv"));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Bad character found");
    EXPECT_EQ(prompts.asked()[0].text, "The  /  character can not be used in the filename.");
    EXPECT_TRUE(AcceptCsvMask("VELT_@ICAO_@Y.csv"));
    // Accepting a mask also stores it in the settings, so the check is not free of side effects.
    EXPECT_EQ(Sys.CSVFileMask_s, "VELT_@ICAO_@Y.csv");
}

}  // namespace
}  // namespace velt::test
