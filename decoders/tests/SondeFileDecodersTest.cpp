// The InterMet, PTU/ozone and SkySonde decoders on small files written from their layouts
// (testdata/radiosonde), each reached through the recognition cascade as File > Open reaches
// it: the levels and header words they leave, the lines their rules drop, and what a fault
// leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/SondeFileDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"

namespace velt::test {
namespace {

using Lines = std::vector<std::string>;

// A line with `text` put over columns from `column` on (1-based), the rest kept.
std::string Over(std::string line, long column, const std::string& text) {
    if (static_cast<long>(line.size()) < column - 1 + static_cast<long>(text.size()))
        line.resize(static_cast<std::size_t>(column - 1) + text.size(), ' ');
    line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return line;
}

class SondeFileDecodersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallRadiosondeDecoders();
        Pgm.SodarOption = -1;
        Pgm.SurfaceWindPct = 50;
    }
    static Lines FixtureLines(const std::string& name) { return SplitLines(ReadAll(Fixture("radiosonde/" + name))); }
    // The fixture, changed by `change`, through the cascade as the data file after the reset
    // the load gives the sounding first; `warnings` humidity boxes are answered and expected.
    void Open(const std::string& name, const std::function<void(Lines&)>& change = {}, int warnings = 0, bool reset = true) {
        Lines lines = FixtureLines(name);
        if (change) change(lines);
        Hand(name, Join(lines));
        if (reset) ClearData();
        prompts.clear();
        for (int k = 0; k < warnings; ++k) prompts.answer(1);
        DataFinders();
        EXPECT_EQ(Titles(), std::vector<std::string>(static_cast<std::size_t>(warnings), "Relative Humidity error"));
    }
    // Line n (1-based) of the fixture replaced.
    void OpenChanged(const std::string& name, long n, const std::string& line, int warnings = 0, bool reset = true) {
        Open(name, [&](Lines& l) { l[static_cast<std::size_t>(n - 1)] = line; }, warnings, reset);
    }
    static std::string Line(const std::string& name, long n) { return FixtureLines(name)[static_cast<std::size_t>(n - 1)]; }

    template <class T, class Array>
    static std::vector<T> Values(const Array& a, long count) {
        std::vector<T> v;
        for (long i = 1; i <= count; ++i) v.push_back(static_cast<T>(a(i)));
        return v;
    }
    static std::vector<float> Pressures() { return Values<float>(Snd.PRS, Snd.PresLvl); }
    static std::vector<float> Dews() { return Values<float>(Snd.DPT, Snd.PresLvl); }
    static std::vector<double> Heights() { return Values<double>(Snd.HGT, Snd.WindLvl); }
    static std::vector<int> Directions() { return Values<int>(Snd.DIR, Snd.WindLvl); }
    static std::vector<double> Seconds() { return Values<double>(LevelTrack.LevelSeconds, Snd.PresLvl); }
    static std::string Retrieved() { return ReadAll(frame::RetrievePath()); }
    static std::string JoinedWithCarriageReturns(const Lines& lines) {
        std::string raw;
        for (const std::string& l : lines) raw += l + "\r";
        return raw + "\r\n";
    }
    // The dew point the program computes from a relative humidity.
    static float Dew(double p, double t, double rh) { return frame::DewPointFromRH(p, t, rh); }
};

// ---- InterMet reports ------------------------------------------------------------------------

TEST_F(SondeFileDecodersTest, PhysicalValuesReport) {
    Open("intermet_physical.txt");
    EXPECT_EQ(Snd.DataForm_s, "InterMet");
    // 830 twice skips the second; the falling height at 825 removes its level, and 826 is then
    // not below the 825 it left as the reference.
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 820}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 68, 188}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    EXPECT_FLOAT_EQ(Snd.ElevF, static_cast<float>(1612 / 0.3048));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 90, 110}));
    EXPECT_FLOAT_EQ(Snd.SPD(3), 12);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20.5f);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 4.5f);
    EXPECT_EQ(Snd.WMO_s, "DENVER");
    EXPECT_EQ(Snd.VELTINFO, "DENVER - 72469 - 15/06/2012 14:05:09 GMT");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-06-15 14:05:09");
    // Decimal degrees, packed into degrees and minutes.
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.12);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 104.51);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
    EXPECT_FLOAT_EQ(Snd.Latitude, 39.07f);
    EXPECT_FLOAT_EQ(Snd.Longitude, 104.31f);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.PresLvlX, 0);
    EXPECT_EQ(Snd.HT.ubound(), 0);
    EXPECT_EQ(Retrieved(), JoinedWithCarriageReturns(FixtureLines("intermet_physical.txt")));

    // A date-time not ending in "GMT" leaves the date word as it was.
    Snd.SoundingDTG2 = "DTG: before";
    OpenChanged("intermet_physical.txt", 1, Over(Line("intermet_physical.txt", 1), 24, "15/06/2012 14:05:09 UTC"), 0, false);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: before");
    EXPECT_EQ(Snd.PresLvl, 3);
}

TEST_F(SondeFileDecodersTest, PlainInterMetTable) {
    Open("intermet2.txt", {}, 1);
    EXPECT_EQ(Snd.DataForm_s, "InterMet2");
    // The line after the empty one is not read.
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 820}));
    // 5288 ft is 1611.78 m, the station at 1612 m.
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 64, 125}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 90, 95}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20.0f);
    // 101 % has no dew point: the missing one, never -999 (and never the 100 cap).
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);
    EXPECT_FLOAT_EQ(Snd.DPT(3), Dew(820, 18, 100));
    EXPECT_EQ(Snd.VELTINFO, "");
    EXPECT_EQ(Snd.SoundingDTG2, "");
    EXPECT_EQ(Snd.PresLvlX, 3);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Retrieved(), ReadAll(Fixture("radiosonde/intermet2.txt")));

    // A letter in any field: no level at all.
    for (long column : {24L, 39L, 55L, 71L, 88L, 99L}) {
        SCOPED_TRACE(column);
        OpenChanged("intermet2.txt", 5, Over(Line("intermet2.txt", 5), column + 1, "x"));
        EXPECT_EQ(Snd.PresLvl, 0);
        EXPECT_EQ(Snd.WindLvl, 0);
    }
}

TEST_F(SondeFileDecodersTest, SpotTimeReportPlainLayout) {
    Open("intermet_spot_plain.txt");
    EXPECT_EQ(Snd.DataForm_s, "IMET SpotTime");
    // The empty line and the line of one blank are skipped; the falling height at 825 drops it.
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 820}));
    EXPECT_EQ(Heights(), (std::vector<double>{1612, 1680, 1800}));  // as read
    EXPECT_EQ(Directions(), (std::vector<int>{360, 90, 110}));
    EXPECT_NEAR(Snd.SPD(2), 6 / 0.514444, 1e-4);
    EXPECT_FLOAT_EQ(Snd.DPT(1), Dew(836, 20, 50));
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    EXPECT_FLOAT_EQ(Snd.ElevF, static_cast<float>(1612 / 0.3048));
    EXPECT_EQ(Snd.StationID, "ABCD");
    EXPECT_EQ(Snd.WMO_s, "72469");
    EXPECT_EQ(Snd.VELTINFO, "DENVER TEST / ABCD / DTG: 2012-06-05 15:04:05");
    EXPECT_EQ(LevelTrack.HasLevelPositions, 0);
    EXPECT_EQ(Snd.PresLvlX, 3);
    EXPECT_EQ(Retrieved(), JoinedWithCarriageReturns(FixtureLines("intermet_spot_plain.txt")));

    struct Case {
        std::string what;
        long line;
        std::string text;
        int16_t levels;
        std::string info, dtg, station;
    };
    const std::string heading = Line("intermet_spot_plain.txt", 9);
    const std::string col12 = vb::Left(heading, 10) + " " + vb::Mid(heading, 11);
    const std::vector<Case> cases = {
        {"Pres in no layout's column stops at once", 9, col12, 0, "DENVER TEST", "DTG: 2012-06-05 15:04:05", "ABCD"},
        {"//// is no station", 5, "Station Name: ////", 3, "DENVER TEST / DTG: 2012-06-05 15:04:05", "DTG: 2012-06-05 15:04:05", ""},
        {"more than four characters are no station", 5, "Station Name: ABCDE", 3, "DENVER TEST / DTG: 2012-06-05 15:04:05",
         "DTG: 2012-06-05 15:04:05", ""},
        {"noon", 4, "Launched: 6/5/2012 12:30:00 PM", 3, "DENVER TEST / ABCD / DTG: 2012-06-05 12:30:00", "DTG: 2012-06-05 12:30:00",
         "ABCD"},
        {"midnight", 4, "Launched: 6/5/2012 12:30:00 AM", 3, "DENVER TEST / ABCD / DTG: 2012-06-05 00:30:00",
         "DTG: 2012-06-05 00:30:00", "ABCD"},
        {"morning", 4, "Launched: 11/25/2012 9:04:05 AM", 3, "DENVER TEST / ABCD / DTG: 2012-11-25 09:04:05",
         "DTG: 2012-11-25 09:04:05", "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenChanged("intermet_spot_plain.txt", c.line, c.text);
        EXPECT_EQ(Snd.PresLvl, c.levels);
        EXPECT_EQ(Snd.VELTINFO, c.info);
        EXPECT_EQ(Snd.SoundingDTG2, c.dtg);
        EXPECT_EQ(Snd.StationID, c.station);
    }

    // A humidity out of range has the missing dew point; a temperature that is no number ends
    // the table with the levels before it.
    Open(
        "intermet_spot_plain.txt",
        [](Lines& l) {
            l[11] = Over(l[11], 41, "  -1.0");
            l[15] = Over(l[15], 25, "   bad");
        },
        1);
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830}));
    EXPECT_FLOAT_EQ(Snd.DPT(1), kMissingDewPoint);
    EXPECT_EQ(Snd.PresLvlX, 2);
}

TEST_F(SondeFileDecodersTest, SpotTimeReportGpsLayout) {
    Open("intermet_spot_gps.txt");
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825}));
    EXPECT_EQ(Heights(), (std::vector<double>{1612, 1680, 1750}));
    // 39 deg 7.2' S and 104 deg 30.6' W; the second level's latitude follows a ":".
    EXPECT_NEAR(Snd.LatDM, 39.12, 1e-12);
    EXPECT_NEAR(Snd.LonDM, 104.51, 1e-12);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "SW");
    EXPECT_NEAR(LevelTrack.LevelLat(1), -39.12, 1e-12);
    EXPECT_NEAR(LevelTrack.LevelLon(1), -104.51, 1e-12);
    EXPECT_NEAR(LevelTrack.LevelLat(2), -39.13, 1e-12);
    EXPECT_NEAR(LevelTrack.LevelLon(3), -104.53, 1e-12);
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 30, 60}));
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(LevelTrack.LevelLat.ubound(), 3);
    EXPECT_EQ(Snd.PresLvlX, 3);
}

// ---- InterMet high-density reports and logs ------------------------------------------------------

TEST_F(SondeFileDecodersTest, HighDensityReportGpsLayout) {
    Open("intermet_hd_gps.txt");
    EXPECT_EQ(Snd.DataForm_s, "IMET HD");
    // 5288 ft; the "Altitude" line under the heading is not read.
    EXPECT_FLOAT_EQ(Snd.ElevM, 1611.7824f);
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 820}));
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_DOUBLE_EQ(Snd.HGT(1), 5288 * 0.3048);
    EXPECT_DOUBLE_EQ(Snd.HGT(3), 5800 * 0.3048);
    EXPECT_NEAR(Snd.SPD(1), 5 / 0.514444, 1e-4);
    EXPECT_EQ(Directions(), (std::vector<int>{360, 90, 100}));
    // The humidity column holds the dew point.
    EXPECT_EQ(Dews(), (std::vector<float>{5.0f, 4.5f, 3.5f}));
    // 104 deg 30' 36.0" W, 39 deg 07' 12.0" S.
    EXPECT_NEAR(Snd.LonDM, 104.51, 1e-12);
    EXPECT_NEAR(Snd.LatDM, 39.12, 1e-12);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "SW");
    EXPECT_NEAR(LevelTrack.LevelLon(1), -104.51, 1e-12);
    EXPECT_NEAR(LevelTrack.LevelLat(1), -39.12, 1e-12);
    EXPECT_NEAR(LevelTrack.LevelLat(3), -(39 + (7 + 48.0 / 60) / 60), 1e-12);
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 30, 90}));
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(Snd.VELTINFO, "HD TEST / ABCD / DTG: 2012-06-05 12:30:00");
    EXPECT_EQ(Snd.WMO_s, "72469");
    EXPECT_EQ(Snd.PresLvlX, 3);
    // The editors show this file, never an earlier sounding's text.
    EXPECT_EQ(Retrieved(), ReadAll(Fixture("radiosonde/intermet_hd_gps.txt")));
}

TEST_F(SondeFileDecodersTest, HighDensityReportPlainLayout) {
    Open("intermet_hd_plain.txt");
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 820}));
    EXPECT_EQ(Heights(), (std::vector<double>{1612, 1680, 1800}));
    EXPECT_FLOAT_EQ(Snd.SPD(2), 6);  // knots as read
    EXPECT_FLOAT_EQ(Snd.DPT(1), Dew(836, 20, 50));
    EXPECT_EQ(LevelTrack.HasLevelPositions, 0);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);

    // Saturated air has the temperature as its dew point; a humidity out of range has the
    // missing one.
    EXPECT_FLOAT_EQ(Snd.DPT(2), 19.0f);
    OpenChanged("intermet_hd_plain.txt", 15, Over(Line("intermet_hd_plain.txt", 15), 55, " 101.0"), 1);
    EXPECT_FLOAT_EQ(Snd.DPT(2), kMissingDewPoint);

    // Without a heading: no level, the information line still extended.
    Open("intermet_hd_plain.txt", [](Lines& l) { l[10] = "no heading"; });
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "HD TEST / ABCD / DTG: 2012-06-05 12:30:00");
}

TEST_F(SondeFileDecodersTest, InterMetLogFile) {
    Open("intermet_log.txt");
    EXPECT_EQ(Snd.DataForm_s, "InterMet");
    // 830 twice drops the second; a height not above the last drops its line.
    EXPECT_EQ(Pressures(), (std::vector<float>{836.25f, 830, 820}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 68, 188}));
    // 1.5708 rad is 90 degrees, 0 is 360, pi is 180.
    EXPECT_EQ(Directions(), (std::vector<int>{90, 360, 180}));
    EXPECT_FLOAT_EQ(Snd.SPD(3), 12.5f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), Dew(836.25, 20.5, 45.2));
    EXPECT_DOUBLE_EQ(Snd.LatDM, 33.456);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 151.234);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "SE");
    EXPECT_FLOAT_EQ(Snd.Latitude, 33.27f);
    EXPECT_FLOAT_EQ(Snd.ElevF, static_cast<float>(1612 / 0.3048));
    EXPECT_EQ(Snd.PresLvlX, 3);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Retrieved(), ReadAll(Fixture("radiosonde/intermet_log.txt")));

    const std::string row = Line("intermet_log.txt", 5);
    struct Case {
        std::string what, line;
        int16_t levels;
        int warnings;
    };
    const std::vector<Case> cases = {
        {"a humidity out of range", Over(row, 14, "-1.0"), 3, 1},
        {"a line without its decimal points", vb::Left(row, 30), 0, 0},
        {"a field that is no number", vb::Replace(row, "12.5", "1x.5"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd.WMO_s = "old";
        OpenChanged("intermet_log.txt", 5, c.line, c.warnings, false);
        EXPECT_EQ(Snd.PresLvl, c.levels);
        EXPECT_EQ(Snd.WindLvl, c.levels);
        EXPECT_EQ(Snd.WMO_s, "");
        if (c.levels > 0) {
            EXPECT_FLOAT_EQ(Snd.DPT(3), kMissingDewPoint);
        }
    }
    // A blank line after the data is no level and loses nothing.
    Open("intermet_log.txt", [](Lines& l) { l.push_back(""); });
    EXPECT_EQ(Pressures(), (std::vector<float>{836.25f, 830, 820}));
}

// ---- InterMet ozonesonde and SLW files ------------------------------------------------------

TEST_F(SondeFileDecodersTest, InterMetOzonesondeFile) {
    Open("intermet_ozone.txt");
    EXPECT_EQ(Snd.DataForm_s, "IMETozone");
    // 815 twice: the second row keeps only its wind.
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825, 820, 815}));
    // Humidities 50, 0, -1, 101 and 100.
    EXPECT_EQ(Dews(), (std::vector<float>{Dew(836, 20, 50), kMissingDewPoint, kMissingDewPoint, kMissingDewPoint, Dew(815, 18, 100)}));
    // The negative speed leaves no wind level; 0, 358.5, 359.5, 0.3 and 20 degrees.
    EXPECT_EQ(Directions(), (std::vector<int>{360, 358, 360, 0, 20}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 68, 188, 238, 288}));
    EXPECT_FLOAT_EQ(Snd.SPD(2), 11.7f);
    // " 12.5 " minutes are 12 whole ones.
    EXPECT_EQ(Seconds(), (std::vector<double>{0, 0, 60, 720, 780}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "SW");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.12);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(2), -104.511);
    EXPECT_EQ(Values<float>(Snd.OZONE, 5), (std::vector<float>{3.5f, 3.4f, 3.3f, 3.2f, 3.1f}));
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.OzoneUnitName, "mPa");
    EXPECT_EQ(Snd.OzoneName, "Ozone");
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2012-06-15 14:05:09");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-06-15 14:05:09");
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.PresLvlX, 0);

    // One row without ozone drops the column and leaves the flags; no rows at all keep it.
    Snd = {};
    Open("intermet_ozone.txt", [](Lines& l) { l[13] = Over(l[13], 63, "   99999"); });
    EXPECT_EQ(Snd.PresLvl, 5);
    EXPECT_EQ(Snd.OzoneFlag, 0);
    EXPECT_EQ(Snd.OzoneUnitName, "");
    EXPECT_EQ(Snd.OZONE.ubound(), 0);
    Open("intermet_ozone.txt", [](Lines& l) { l.resize(11); });
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.OzoneUnitName, "mPa");

    // A day/month/year date whose day could be a month, and a month/day/year one.
    OpenChanged("intermet_ozone.txt", 3, "Launch Date = 05/06/2012");
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2012-06-05 14:05:09");
    OpenChanged("intermet_ozone.txt", 3, "Launch Date = 06/15/2012");
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2012-06-15 14:05:09");

    // A fault keeps the rows completed before it and sets none of the end words.
    Snd = {};
    Open("intermet_ozone.txt", [](Lines& l) { l[14] = Over(l[14], 76, "bad"); });
    EXPECT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.DataForm_s, "InterMet_Ozone");
    EXPECT_EQ(Snd.OzoneFlag, 0);
    EXPECT_EQ(Snd.SoundingDTG2, "");
}

// The load as File > Open runs it, with the recogniser as shipped (no person's name set): the
// file is taken as an InterMet ozonesonde file by its layout.
TEST_F(SondeFileDecodersTest, TheLoadTakesAnOzonesondeFileWithTheShippedSettings) {
    ASSERT_EQ(Recogniser.OzonePersonName, "");
    prompts.answerFiles({dir.write("intermet_ozone.txt", ReadAll(Fixture("radiosonde/intermet_ozone.txt")))});
    VeltLoad();
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.DataForm_s, "IMETozone");
    EXPECT_EQ(Paths.DataFileName, "intermet_ozone.txt");
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825, 820, 815}));
    EXPECT_EQ(Snd.WindLvl, 5);
    EXPECT_EQ(Values<float>(Snd.OZONE, 5), (std::vector<float>{3.5f, 3.4f, 3.3f, 3.2f, 3.1f}));
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2012-06-15 14:05:09");
}

TEST_F(SondeFileDecodersTest, OzonesondeLevelLimit) {
    Lines lines = FixtureLines("intermet_ozone.txt");
    const std::string row = lines[11];
    lines.resize(11);
    for (int k = 0; k <= frame::kLevelLimit; ++k) {
        char p[16];
        std::snprintf(p, sizeof p, "%9.2f", 1000 - 0.09 * k);
        char a[16];
        std::snprintf(a, sizeof a, "%8.3f", 0.1 + 0.003 * k);
        std::string r = Over(row, 10, p);
        lines.push_back(Over(r, 36, a));
    }
    const std::string text = Join(lines);
    struct Case {
        std::string what;
        bool timer;
    };
    for (const Case& c : {Case{"shown", false}, Case{"timer mode", true}}) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        if (!c.timer) prompts.answer(1);
        Words = {};
        Modes.TimerMode = c.timer ? -1 : 0;
        Hand("big.txt", text);
        DataFinders();
        EXPECT_EQ(Snd.PresLvl, frame::kLevelLimit);
        EXPECT_FLOAT_EQ(Snd.PRS(frame::kLevelLimit), static_cast<float>(1000 - 0.09 * 9999));
        const std::string said = "Data exceeds 10,000 levels.\r\n\r\nSend datafile to NIV for assistance.";
        if (c.timer) {
            EXPECT_TRUE(prompts.messages().empty());
            EXPECT_EQ(Words.StoredError, said);
        } else {
            EXPECT_EQ(prompts.messages(), (std::vector<std::string>{said}));
        }
    }
    Modes.TimerMode = 0;
}

TEST_F(SondeFileDecodersTest, InterMetSlwFile) {
    Snd.VELTINFO = "earlier sounding";
    Snd.ElevM = 5;
    Open("intermet_slw.txt", {}, 1);
    EXPECT_EQ(Snd.DataForm_s, "InterMet_SLW");
    // The row before the launch goes; of the two at 830 the first stays.
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825}));
    EXPECT_EQ(Heights(), (std::vector<double>{3, 68, 138}));
    // 104 % is 100; -5 % has the missing dew point.
    EXPECT_EQ(Dews(), (std::vector<float>{Dew(836, 20, 100), kMissingDewPoint, Dew(825, 19, 60)}));
    // 0 degrees is 360, and so is the direction of a calm level.
    EXPECT_EQ(Directions(), (std::vector<int>{360, 360, 100}));
    EXPECT_FLOAT_EQ(Snd.SPD(1), 9.7f);
    EXPECT_EQ(Seconds(), (std::vector<double>{6, 30, 60}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(2), -39.13);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(2), -104.52);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.12);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "SW");
    EXPECT_FLOAT_EQ(Snd.Latitude, 39.07f);
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    EXPECT_EQ(Snd.VELTINFO, "Station: Boulder - DTG: 2012/06/15 14:05:09");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012/06/15 14:05:09");
    EXPECT_EQ(Snd.SoundingDTG, "15-06-2012 14:05:09");
    EXPECT_EQ(std::vector<int>({Snd.SndYear, Snd.SndMonth, Snd.SndDay}), (std::vector<int>{2012, 6, 15}));
    EXPECT_EQ(Snd.WMO_s, "");
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 2);
    EXPECT_EQ(Retrieved(), ReadAll(Fixture("radiosonde/intermet_slw.txt")));

    struct Case {
        std::string what;
        std::function<void(Lines&)> change;
        std::vector<float> pressures;
        std::vector<double> heights;
    };
    const std::string first = Line("intermet_slw.txt", 6);
    const std::vector<Case> cases = {
        {"a first row below the station is at 0 m",
         [&](Lines& l) { l[5] = vb::Replace(vb::Replace(first, "840.0", "836.0"), "1.605", "1.600"); },
         {836, 830, 825},
         {0, 68, 138}},
        {"without a launch pressure every row counts", [](Lines& l) { l[2] = "Remark:, none"; }, {840, 836, 830, 825}, {0, 3, 68, 138}},
        {"a trailing row that is not numbers", [](Lines& l) { l.push_back(std::string(5, ',') + "end" + std::string(23, ',')); }, {}, {}},
        {"a trailing row of empty fields gives nothing", [](Lines& l) { l.push_back(std::string(28, ',') + "end"); }, {836, 830, 825},
         {3, 68, 138}},
        {"a blank line after the rows ends them", [](Lines& l) { l.push_back(""); }, {836, 830, 825}, {3, 68, 138}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open("intermet_slw.txt", c.change, 1);
        EXPECT_EQ(Pressures(), c.pressures);
        EXPECT_EQ(Heights(), c.heights);
    }
}

// ---- PTU/ozone tables -----------------------------------------------------------------------

TEST_F(SondeFileDecodersTest, PtuOzoneTabRows) {
    Open("ptu_ozone_tab.txt");
    EXPECT_EQ(Snd.DataForm_s, "PTU/Ozone");
    // The second 820 keeps only its wind; "END OF DATA" reads as pressure 0 and ends the table.
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825, 820, 815}));
    EXPECT_EQ(Dews(), (std::vector<float>{Dew(836, 20, 50), kMissingDewPoint, kMissingDewPoint, Dew(820, 18.5, 100), Dew(815, 17.5, 60)}));
    EXPECT_EQ(Values<float>(Snd.OZONE, 5), (std::vector<float>{3.5f, 3.4f, 3.3f, 3.2f, 3.0f}));
    // 0.2 m/s from 0 is calm from 360; 0.3 m/s is 1 kt from the north, 360; -5 and 365 degrees
    // give no wind.
    EXPECT_EQ(Directions(), (std::vector<int>{360, 360, 90, 95}));
    EXPECT_EQ(Values<float>(Snd.SPD, 4), (std::vector<float>{0, 1, 10, 11}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 68, 238, 288}));
    EXPECT_EQ(Snd.LaunchHeightFlag, 0);
    EXPECT_EQ(Snd.OzoneUnitName, "mPa");
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.OzoneName, "Ozone");
    EXPECT_EQ(Snd.VELTINFO, "Boulder ozonesonde 2012-06-15");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.95);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 105.2);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    EXPECT_FLOAT_EQ(Snd.ElevF, 5289);
    EXPECT_EQ(Snd.HT.ubound(), 1);
    EXPECT_EQ(Snd.CSVLevelSource, 2);

    struct Case {
        std::string what, units;
        std::string unit;
        int16_t flag;
    };
    const std::vector<Case> cases = {
        {"nbar", "min\thPa\tkm\tC\t%\tnbar\tC\tdeg\tm/s", "nbar", -1},
        {"both: the later test wins", "min\thPa\tkm\tC\t%\tnbar mPa\tC\tdeg\tm/s", "mPa", -1},
        {"neither", "min\thPa\tkm\tC\t%\tppb\tC\tdeg\tm/s", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd.OzoneFlag = 0;
        OpenChanged("ptu_ozone_tab.txt", 7, c.units);
        EXPECT_EQ(Snd.OzoneUnitName, c.unit);
        EXPECT_EQ(Snd.OzoneFlag, c.flag);
        EXPECT_FLOAT_EQ(Snd.OZONE(1), 3.5f);
    }

    // A first column with a decimal point is the pressure.
    Open("ptu_ozone_tab.txt", [](Lines& l) {
        l[5] = "Press\tAlt\tTemp\tRH\tO3\tT_pump\tDir\tSpd";
        for (std::size_t k = 7; k < l.size(); ++k) l[k] = vb::Mid(l[k], vb::InStr(l[k], "\t") + 1);
    });
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825, 820, 815}));
}

TEST_F(SondeFileDecodersTest, PtuOzoneBlankAlignedRowsAndTheStation) {
    Open("ptu_ozone_blank.txt");
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825}));
    EXPECT_FLOAT_EQ(Snd.DPT(2), Dew(830, 19.5, 55));  // a humidity without a decimal point
    EXPECT_EQ(Directions(), (std::vector<int>{360, 90, 100}));  // 100.5 is 100
    EXPECT_EQ(Values<float>(Snd.SPD, 3), (std::vector<float>{0, 10, 12}));
    EXPECT_EQ(Values<float>(Snd.OZONE, 3), (std::vector<float>{3.5f, 3.4f, 3.3f}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 68, 138}));
    EXPECT_EQ(Snd.PresLvlX, 3);

    struct Case {
        std::string what;
        std::function<void(Lines&)> change;
        int16_t launchFlag;
        float elevation;
        double first;
    };
    const std::vector<Case> cases = {
        // Six tabs are not enough for tab rows.
        {"six tabs", [](Lines& l) { l[7] += "\t\t\t\t\t\t"; }, 0, 1612, 0},
        {"a launch 12 m above the station", [](Lines& l) { l[4] = "Elevation: 1600"; }, -1, 1600, 12},
        {"no elevation: the first row's altitude", [](Lines& l) { l[4] = "Remark: none"; }, 0, 1612, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd.LaunchHeight = 0;
        Open("ptu_ozone_blank.txt", c.change);
        EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825}));
        EXPECT_EQ(Snd.LaunchHeightFlag, c.launchFlag);
        EXPECT_EQ(Snd.LaunchHeight, c.launchFlag ? 12 : 0);
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevation);
        EXPECT_DOUBLE_EQ(Snd.HGT(1), c.first);
    }
    // A line of blanks after the rows is no row: the levels are registered at their pressures
    // as without it.
    Open("ptu_ozone_blank.txt", [](Lines& l) { l.push_back("    "); });
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825}));
    EXPECT_EQ(Snd.PresLvlX, 3);
}

// ---- SkySonde files -------------------------------------------------------------------------

TEST_F(SondeFileDecodersTest, SkySondeTextFile) {
    Open("skysonde.txt");
    EXPECT_EQ(Snd.DataForm_s, "SkySonde Txt");
    // The GPS 99999 line keeps its PT level without a position, and the descent after the burst
    // is dropped.
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825, 820, 815, 810, 805}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(3), -999);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(4), 780);  // 12.6 min
    EXPECT_FLOAT_EQ(Snd.OZONE(1), 3.5f);
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.OzoneUnitName, "mPa");
    EXPECT_EQ(Snd.OzoneName, "Ozone");
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.12);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 104.51);
    // The letters of the last line read.
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
    // The first line's wind is never kept; the GPS 99999 line keeps its wind, the 99999 speed
    // has none; a calm, 400 and 0 are 360; the added surface wind is half the lowest (20.99 kt)
    // in whole knots, from its direction.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 68, 138, 238, 288, 338}));
    EXPECT_EQ(Directions(), (std::vector<int>{270, 270, 275, 360, 360, 360}));
    EXPECT_FLOAT_EQ(Snd.SPD(1), 10);
    EXPECT_NEAR(Snd.SPD(2), 10.803 / 0.514444, 1e-4);
    EXPECT_EQ(Snd.VELTINFO, "FLIGHT123 / DTG: 2012-05-15 13:05:07");
    EXPECT_EQ(Snd.SoundingDTG, "2012-05-15 13:05:07");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-05-15 13:05:07");
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);  // seven levels, six winds
    EXPECT_EQ(Snd.PresLvlX, 0);
    EXPECT_EQ(Snd.HT.ubound(), 0);

    struct Case {
        std::string what;
        std::function<void()> settings;
        std::function<void(Lines&)> change;
        int16_t winds, timeMode;
        std::string dtg, dtg2;
        float dew2;
        int warnings = 0;
    };
    const float dew2 = Snd.DPT(2);
    const std::vector<Case> cases = {
        {"no added surface wind", [] { Pgm.SodarOption = 0; }, {}, 5, 0, "2012-05-15 13:05:07", "DTG: 2012-05-15 13:05:07", dew2},
        {"a date not of 10 characters", {}, [](Lines& l) { l[2] = "Date [GMT] = 5/5/2012"; }, 6, 0, "5/5/2012 13:05:07", "", dew2},
        {"a humidity above 100", {}, [](Lines& l) { l[8] = Over(l[8], 47, "104.0"); }, 6, 0, "2012-05-15 13:05:07",
         "DTG: 2012-05-15 13:05:07", kMissingDewPoint, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelTrack.LevelTimeMode = 0;
        Pgm.SodarOption = -1;
        if (c.settings) c.settings();
        Open("skysonde.txt", c.change, c.warnings);
        EXPECT_EQ(Snd.PresLvl, 7);
        EXPECT_EQ(Snd.WindLvl, c.winds);
        EXPECT_EQ(LevelTrack.LevelTimeMode, c.timeMode);
        EXPECT_EQ(Snd.SoundingDTG, c.dtg);
        EXPECT_EQ(Snd.SoundingDTG2, c.dtg2);
        EXPECT_FLOAT_EQ(Snd.DPT(2), c.dew2);
    }

    // A field that is no number: nothing loaded, the header words stay.
    OpenChanged("skysonde.txt", 10, Over(Line("skysonde.txt", 10), 37, "  x"));
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "FLIGHT123 / DTG: 2012-05-15 13:05:07");
    // A line of blanks after the data is no data line and loses nothing.
    Open("skysonde.txt", [](Lines& l) { l.push_back("    "); });
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825, 820, 815, 810, 805}));
}

TEST_F(SondeFileDecodersTest, SkySondeCsvFile) {
    Open("skysonde_csv.txt", {}, 1);
    EXPECT_EQ(Snd.DataForm_s, "SkySonde CSV");
    // The station, two lines without wind, the first measured wind; the line without wind after
    // it keeps its level without a wind, and the descent is dropped.
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825, 820, 815, 810}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 68, 138, 188, 288}));
    ASSERT_EQ(Snd.WindLvl, 5);
    const double lowest = 5.14 / 0.514444;
    EXPECT_NEAR(Snd.SPD(4), lowest, 1e-4);
    // From 50 % of the lowest measured speed up to all of it, in its direction.
    EXPECT_NEAR(Snd.SPD(1), lowest * 0.5, 1e-4);
    EXPECT_NEAR(Snd.SPD(2), lowest * 0.75, 1e-4);
    EXPECT_NEAR(Snd.SPD(3), lowest, 1e-4);
    EXPECT_EQ(Directions(), (std::vector<int>{270, 270, 270, 270, 360}));  // calm is 360
    EXPECT_FLOAT_EQ(Snd.SPD(5), 0);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20.5f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), Dew(836, 20.5, 50));
    EXPECT_FLOAT_EQ(Snd.DPT(5), Dew(815, 18, 70));
    EXPECT_FLOAT_EQ(Snd.DPT(6), kMissingDewPoint);  // 104 %
    EXPECT_DOUBLE_EQ(LevelTrack.LevelSeconds(4), 90);
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLat(2), 0);  // a level without wind has no position
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(4), -104.513);
    EXPECT_FLOAT_EQ(Snd.ElevM, 1612);
    EXPECT_DOUBLE_EQ(Snd.LonDM, 104.51);
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "NW");
    EXPECT_EQ(Snd.VELTINFO, "F / DTG: 2012-05-15 13:05:07");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2012-05-15 13:05:07");
    // Six levels and five winds: the winds stand by their heights.
    EXPECT_EQ(Snd.PresLvlX, 0);
    EXPECT_EQ(LevelTrack.HasLevelPositions, -1);
    EXPECT_EQ(LevelTrack.LevelTimeMode, 0);
    EXPECT_FALSE(Load.TextArray.allocated());

    const std::string measured = Line("skysonde_csv.txt", 13);
    auto withWind = [&measured](const std::string& row) {
        return vb::Left(row, frame::NthOf(row, ",", 24)) + vb::Mid(measured, frame::NthOf(measured, ",", 24) + 1);
    };
    struct Case {
        std::string what;
        std::function<void(Lines&)> change;
        std::vector<float> pressures;
        std::vector<float> speeds;
        std::vector<int> directions;
        int warnings;
    };
    const float l = static_cast<float>(lowest);
    const std::vector<Case> cases = {
        {"no station level", [](Lines& x) { x[3] = "Station Pres: 99999 [hPa]"; }, {830, 825, 820, 815, 810},
         {static_cast<float>(lowest * 0.5), l, l, 0}, {270, 270, 270, 360}, 1},
        {"only the station lacks a wind", [&](Lines& x) { x[10] = withWind(x[10]); x[11] = withWind(x[11]); },
         {836, 830, 825, 820, 815, 810}, {0, l, l, l, 0}, {360, 270, 270, 270, 360}, 1},
        {"no measured wind above the missing ones", [](Lines& x) { x.resize(12); }, {836, 830, 825}, {0, 0, 0}, {360, 360, 360}, 0},
        {"no station and one line without wind", [&](Lines& x) { x[3] = "Station Pres: 99999 [hPa]"; x[11] = withWind(x[11]); },
         {830, 825, 820, 815, 810}, {l / 2, l, l, 0}, {270, 270, 270, 360}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open("skysonde_csv.txt", c.change, c.warnings);
        EXPECT_EQ(Pressures(), c.pressures);
        std::vector<float> speeds = Values<float>(Snd.SPD, Snd.WindLvl);
        ASSERT_EQ(speeds.size(), c.speeds.size());
        for (std::size_t i = 0; i < speeds.size(); ++i) EXPECT_NEAR(speeds[i], c.speeds[i], 1e-4) << i;
        EXPECT_EQ(Directions(), c.directions);
    }

    // An ozone file: eight more fields from the latitude on, ozone 99999 read as 0.
    Open(
        "skysonde_csv.txt",
        [](Lines& x) {
            x[8] += ", Ozone";
            for (std::size_t k = 10; k < x.size(); ++k) {
                const long at = frame::NthOf(x[k], ",", 19);
                x[k] = vb::Left(x[k], at) + (k == 11 ? "99999" : "3.12345") + ",0,0,0,0,0,0,0," + vb::Mid(x[k], at + 1);
            }
        },
        1);
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825, 820, 815, 810}));
    EXPECT_EQ(Values<float>(Snd.OZONE, 6), (std::vector<float>{0, 3.1235f, 0, 3.1235f, 3.1235f, 3.1235f}));
    EXPECT_DOUBLE_EQ(LevelTrack.LevelLon(4), -104.513);
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.OzoneUnitName, "mPa");
    EXPECT_EQ(Snd.OzoneName, "Ozone");

    // A field not followed by a comma: nothing loaded.
    Open("skysonde_csv.txt", [](Lines& x) { x[12] = vb::Left(x[12], frame::NthOf(x[12], ",", 25) - 1); });
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "F / DTG: 2012-05-15 13:05:07");
    // A line of blanks after the data is no data line and loses nothing.
    Open("skysonde_csv.txt", [](Lines& l) { l.push_back("    "); }, 1);
    EXPECT_EQ(Pressures(), (std::vector<float>{836, 830, 825, 820, 815, 810}));
}

TEST_F(SondeFileDecodersTest, SkySondeFilesAreReadAgainByTheirDataType) {
    struct Case {
        std::string name;
        int warnings;
    };
    for (const Case& c : {Case{"skysonde.txt", 0}, Case{"skysonde_csv.txt", 1}}) {
        SCOPED_TRACE(c.name);
        Open(c.name, {}, c.warnings);
        const std::vector<float> pressures = Pressures();
        ASSERT_FALSE(pressures.empty());
        ClearData();
        HandHead(ReadAll(Fixture("radiosonde/" + c.name)));
        for (int k = 0; k < c.warnings; ++k) prompts.answer(1);
        EXPECT_TRUE(ReadChosenSounding());
        EXPECT_EQ(Pressures(), pressures);
        // Read by the decoder, not refused: only the humidity boxes of the two reads.
        EXPECT_EQ(Titles(), std::vector<std::string>(static_cast<std::size_t>(2 * c.warnings), "Relative Humidity error"));
    }
}

TEST_F(SondeFileDecodersTest, FileOpenReadsTheFilesAndReportsWhatADecoderLeavesToIt) {
    // The whole open road: the file chosen, recognised, decoded and analysed.
    prompts.answerFiles({Fixture("radiosonde/intermet_spot_gps.txt")});
    VeltLoad();
    EXPECT_TRUE(prompts.messages().empty()) << prompts.messages()[0];
    EXPECT_EQ(Snd.DataForm_s, "IMET SpotTime");
    EXPECT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Paths.DataFileName, "intermet_spot_gps.txt");

    // A "GMT" date-time without its slashes: the end step's fault reaches the load driver,
    // which names the decoder and the file and loads nothing; a timer run keeps the same text.
    Lines lines = FixtureLines("intermet_physical.txt");
    lines[0] = Over(lines[0], 24, "2012-06-15 14:05:09 GMT");
    const std::string physical = dir.write("physical.txt", Join(lines));
    const std::string text = "Unexpected error from LoadIMET error = 5\r\n\r\nFile: " + physical;
    prompts.clear();
    prompts.answerFiles({physical});
    prompts.answer(1);
    VeltLoad();
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{text}));
    EXPECT_EQ(Paths.DataFileName, "");
    prompts.clear();
    prompts.answerFiles({physical});
    Modes.TimerMode = -1;
    VeltLoad();
    Modes.TimerMode = 0;
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(Words.StoredError, text);
    EXPECT_EQ(Paths.DataFileName, "");
}

}  // namespace
}  // namespace velt::test
