// The steps the radiosonde decoders share: the winds registered at the PT levels, the dew point
// from humidity, the 10,000-level limit, the AVAPS refusal through File > Open and in timer
// mode, and the small field and header helpers the later decoders rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/DewPoint.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {
namespace {

// Each test fills the global records that the decoders share (Snd, Words, Modes, Paths, Load,
// Index), calls a frame function or a load step, and reads the same records back. Nothing is
// returned through a private object, so a check often rests on what an earlier call in the same
// test left behind. Where a step asks the user something, its answer is queued in prompts before
// the call. The fixture's Levels gives the wind test its arrays, sized first and filled from index
// 1.
class DecoderFrameTest : public DecoderTest {
protected:
    // n PT levels and m wind levels with distinct values.
    static void Levels(int16_t n, int16_t m) {
        // One size serves both groups of arrays, so it must be the larger count. With 5 and 4 the
        // fifth pressure still has a place.
        frame::SizeLevels(std::max(n, m), frame::PT | frame::Winds);
        Snd.PresLvl = n;
        Snd.WindLvl = m;
        for (long i = 1; i <= n; ++i) Snd.PRS(i) = 1000.0f - 50.0f * static_cast<float>(i);
        for (long i = 1; i <= m; ++i) {
            // Direction and speed differ at every level (201 and 5.5, then 202 and 11), so a copy
            // from a wrong index or a wrong array shows up.
            Snd.DIR(i) = static_cast<int16_t>(200 + i);
            Snd.SPD(i) = 5.5f * static_cast<float>(i);
        }
    }
};

TEST_F(DecoderFrameTest, CommonLevelsWindsOnlyWithEqualCounts) {
    struct Case {
        int16_t pres, wind;
        bool fills;
    };
    // Equal counts are not enough: 0/0 must leave everything unregistered, just as 5/4 does.
    for (const Case c : {Case{5, 5, true}, Case{5, 4, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.pres) + "/" + std::to_string(c.wind));
        // The 5/5 case runs first and leaves PresLvlX at 5. Without the reset, the zero checks of
        // the next two cases would see that value.
        ClearData();
        Levels(c.pres, c.wind);
        CommonLevelsWinds();
        if (!c.fills) {
            EXPECT_EQ(Snd.PresLvlX, 0);
            EXPECT_EQ(Snd.WindLvlBase, 0);
            EXPECT_FALSE(Snd.PWindPRS.allocated());
            EXPECT_EQ(Snd.HT.ubound(), 0);
            continue;
        }
        EXPECT_EQ(Snd.PresLvlX, 5);
        EXPECT_EQ(Snd.WindLvlBase, 5);
        ASSERT_EQ(Snd.HT.ubound(), 5);
        // The assertion ends the test on a wrong size, because the loop below would otherwise
        // index elements that do not exist.
        ASSERT_EQ(Snd.PWindPRS.ubound(), 5);
        for (long i = 1; i <= 5; ++i) {
            // HT receives the pressures themselves: 950 at level 1 down to 750 at level 5.
            EXPECT_DOUBLE_EQ(Snd.HT(i), Snd.PRS(i)) << i;
            EXPECT_FLOAT_EQ(Snd.PWindPRS(i), Snd.PRS(i)) << i;
            EXPECT_FLOAT_EQ(Snd.PWindDIR(i), Snd.DIR(i)) << i;
            EXPECT_FLOAT_EQ(Snd.PWindSPD(i), Snd.SPD(i)) << i;
        }
    }
}

TEST_F(DecoderFrameTest, DewPointFromHumidityStoresTheMissingMarkerForAnImpossibleHumidity) {
    // DewPointCalc warns about the humidity and answers -999, which is no dew point.
    prompts.answer(1);
    EXPECT_FLOAT_EQ(frame::DewPointFromRH(850, 10, 104), kMissingDewPoint);
    ASSERT_EQ(Titles().size(), 1u);
    EXPECT_EQ(Titles()[0], "Relative Humidity error");
    EXPECT_FLOAT_EQ(frame::DewPointFromRH(850, 10, 50), DewPointCalc(850, 10, 50, 0, "RH"));
    // Below saturation the dew point must lie under the air temperature of 10. This check does not
    // lean on DewPointCalc, so it also catches an error that both functions share.
    EXPECT_LT(frame::DewPointFromRH(850, 10, 50), 10.0f);
}

TEST_F(DecoderFrameTest, TheLevelLimitStopsAtTenThousandAndSaysSoOnce) {
    Snd.PresLvl = static_cast<int16_t>(frame::kLevelLimit - 1);
    EXPECT_FALSE(frame::LevelLimitReached());
    EXPECT_TRUE(prompts.asked().empty());
    // The limit counts as reached at the value itself: 9,999 levels pass silently, 10,000 do not.
    Snd.PresLvl = static_cast<int16_t>(frame::kLevelLimit);
    prompts.answer(1);
    EXPECT_TRUE(frame::LevelLimitReached());
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "Data exceeds 10,000 levels.\r\n\r\nSend datafile to NIV for assistance.");
    EXPECT_EQ(Titles()[0], "Data problem");
    EXPECT_EQ(Words.MsgAnswer, 1);

    Modes.TimerMode = -1;
    EXPECT_TRUE(frame::LevelLimitReached());
    // The count is still the one prompt from the first half. In timer mode the text goes to
    // StoredError, with ErrorFlag at -1, and no answer needs to be queued.
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(Words.StoredError, "Data exceeds 10,000 levels.\r\n\r\nSend datafile to NIV for assistance.");
    EXPECT_EQ(Words.ErrorFlag, -1);
}

const std::string kAvapsText = "VELT does not yet decode AVAPS data.\r\n\r\nContact NIV for more information.";

TEST_F(DecoderFrameTest, AnAvapsFileOpenedIsRefusedWithItsOwnMessage) {
    InstallRawFinders();
    InstallRadiosondeDecoders();
    const std::string path = Fixture("radiosonde/avaps.txt");
    // The path answers the file dialog and the 1 answers the refusal. Both are queued before
    // VeltLoad, which asks for them while it runs.
    prompts.answerFiles({path});
    prompts.answer(1);
    VeltLoad();
    ASSERT_EQ(prompts.messages().size(), 1u) << Words.StoredError;
    EXPECT_EQ(prompts.messages()[0], kAvapsText);
    EXPECT_EQ(Titles()[0], "Data limitation");
    EXPECT_EQ(prompts.asked().back().style, platform::style::Information);
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Paths.DataFileName, "");

    // A timer run shows nothing and keeps the text.
    prompts.clear();
    Modes.TimerMode = -1;
    // The file is handed over directly, so this run needs no file dialog and DataFinders starts
    // the recognition.
    HandFile(path);
    DataFinders();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.StoredError, kAvapsText);
    EXPECT_EQ(Paths.DataFileName, "");
}

TEST_F(DecoderFrameTest, FieldsAreCutInsideTheirLine) {
    // Positions count from 1. A start of 0 or a negative length is an error, while a length past
    // the end is cut short and a start past the end gives an empty text.
    EXPECT_EQ(ErrorOf([] { frame::Span("abc", 0, 1); }), vb::err::InvalidCall);
    EXPECT_EQ(ErrorOf([] { frame::Span("abc", 2, -1); }), vb::err::InvalidCall);
    EXPECT_EQ(frame::Span("abc", 3, 5), "c");
    EXPECT_EQ(frame::Span("abc", 9, 5), "");
    struct Case {
        std::string line;
        long n;
        char separator;
        std::string field;
    };
    const std::vector<Case> cases = {
        {"a,b,,d", 2, ',', "b"}, {"a,b,,d", 3, ',', ""}, {"a,b,,d", 4, ',', "d"}, {"a,b,,d", 5, ',', ""},
        {"x\ty", 2, '\t', "y"},   {"1|2|3", 1, '|', "1"},  {"1|2|3", 0, '|', ""},
    };
    for (const Case& c : cases) EXPECT_EQ(frame::NthField(c.line, c.n, c.separator), c.field) << c.line << " " << c.n;
    EXPECT_EQ(frame::NthDot("1.2.3.4", 3), 6);
    EXPECT_EQ(frame::NthDot("1.2", 2), 0);
}

TEST_F(DecoderFrameTest, DatesAsTheSystemReadsThem) {
    struct Case {
        std::string text, date;
    };
    // Slashed dates are read month first, and two-digit years fall in either century: 12 becomes
    // 2012, 99 becomes 1999.
    const std::vector<Case> cases = {
        {"06/15/2012", "2012-06-15"}, {"6/5/12", "2012-06-05"},  {"2012-06-15", "2012-06-15"},
        {"15 Jun 2012", "2012-06-15"}, {"June 15, 2012", "2012-06-15"}, {"1/2/99", "1999-01-02"},
    };
    for (const Case& c : cases) EXPECT_EQ(frame::DateText(c.text), c.date) << c.text;
    // A month of 13 is refused, not swapped with the day. A date without a year and a time on its
    // own are refused too.
    for (const char* bad : {"", "13/01/2012", "02/30/2012", "someday", "1/2", "12:00:00"})
        EXPECT_EQ(ErrorOf([bad] { frame::DateText(bad); }), vb::err::TypeMismatch) << bad;
}

TEST_F(DecoderFrameTest, HeaderWordsFromTheInformationLine) {
    Snd.VELTINFO = "Profiler KXYZ DTG: 2012-06-15 14:05:09";
    frame::DTG2FromInfo();
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-06-15 14:05:09");
    frame::ListLineDTG();
    EXPECT_EQ(Snd.SoundingDTG, "2012-06-15 14:05:09");
    EXPECT_EQ(std::vector<int>({Snd.SndYear, Snd.SndMonth, Snd.SndDay, Snd.SndHour, Snd.SndMinute}),
              std::vector<int>({2012, 6, 15, 14, 5}));
    // Too short for a date-time: the old text stays.
    Snd.VELTINFO = "DTG: 2012-06";
    frame::DTG2FromInfo();
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-06-15 14:05:09");

    frame::SetLatitude(-12.5);
    frame::SetLongitude(100.25);
    // The sign moves into the hemisphere letter and the stored number stays positive: -12.5
    // becomes 12.5 with "S".
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "SE");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 12.5);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 100.25);
}

TEST_F(DecoderFrameTest, RetrieveDatInItsTwoForms) {
    frame::WriteRetrieveJoined("a\rb\r");
    // The joined form keeps the bare carriage returns and adds one line end after the whole text.
    // The other form ends every line with its own.
    EXPECT_EQ(ReadAll(frame::RetrievePath()), "a\rb\r\r\n");
    frame::WriteRetrieveLines({"a", "b"});
    EXPECT_EQ(ReadAll(frame::RetrievePath()), "a\r\nb\r\n");
}

TEST_F(DecoderFrameTest, TheLineStoreGrowsByAThousand) {
    frame::LineStore store;
    EXPECT_EQ(store.capacity(), 10000);
    for (long i = 1; i <= 10001; ++i) store.add(std::to_string(i));
    EXPECT_EQ(store.capacity(), 11000);
    EXPECT_EQ(store(10001), "10001");
    // Reading is bounded by the lines added, not by the capacity: 10,002 is refused although there
    // is room for 11,000.
    EXPECT_EQ(ErrorOf([&store] { store(10002); }), vb::err::SubscriptOutOfRange);
}

TEST_F(DecoderFrameTest, TheListedSoundingsLines) {
    Load.StoredLines.redim(5);
    for (long i = 1; i <= 5; ++i) Load.StoredLines(i) = "line " + std::to_string(i);
    Load.StoredLineCount = 5;
    Load.SoundingStartLines.redim(2);
    Load.SoundingStartLines(1) = 1;
    Load.SoundingStartLines(2) = 4;
    Index.NumVelts = 2;
    Index.SoundingNum = 1;
    EXPECT_EQ(frame::ListedSounding(), (std::vector<std::string>{"line 1", "line 2", "line 3"}));
    Index.SoundingNum = 2;
    EXPECT_EQ(frame::ListedSounding(), (std::vector<std::string>{"line 4", "line 5"}));
    Index.SoundingNum = 3;
    EXPECT_EQ(ErrorOf([] { frame::ListedSounding(); }), vb::err::SubscriptOutOfRange);
}

}  // namespace
}  // namespace velt::test
