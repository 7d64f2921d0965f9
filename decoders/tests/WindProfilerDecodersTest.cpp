// The radar wind-profiler, wind lidar, ACTA and tower decoders on small files written from their
// layouts, each reached as File > Open reaches it (the recognition cascade and its listing),
// and another profile of a listed file read again as stepping reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/WindProfilerDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"

namespace velt::test {
namespace {

using Lines = std::vector<std::string>;

// Each test writes a small file, opens it through Open and compares what the decoder left in the
// global Snd, Index, Modes and Pgm with values worked out by hand. Those globals outlive a test,
// so SetUp and TearDown put back the ones changed here. The static helpers copy Snd's 1-based
// columns into vectors, so that one EXPECT_EQ checks the number, the order and the values of the
// levels together. Choices from a listing and answers to message boxes are queued on selector and
// prompts before the Open that uses them.
class WindProfilerTest : public DecoderTest {
protected:
    // The base SetUp runs first, then the finders and decoders are installed, because DataFinders
    // in Open works through them. Pgm goes back to its defaults and GroundBlockOff to 0, so that
    // no option or flag left by another test decides whether a surface level is added.
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallRadiosondeDecoders();
        Pgm = {};
        Modes.GroundBlockOff = 0;
    }
    // The globals are reset before the base class takes down its part, the reverse of the order in
    // SetUp, so that tests of other fixtures in the same program don't inherit options set here.
    void TearDown() override {
        Pgm = {};
        Modes.GroundBlockOff = 0;
        DecoderTest::TearDown();
    }
    // Hand puts the joined text in place as the file to open, then DataFinders recognises and
    // loads it. A test that expects a listing must push its choice on selector.soundings before
    // this call, since the choice is taken while DataFinders runs.
    void Open(const std::string& name, const Lines& lines) {
        Hand(name, Join(lines));
        DataFinders();
    }
    // Reads sounding n of the file already open, without recognising it again, so it needs an
    // earlier Open. The ASSERT leaves this helper alone when it fails; the calling test goes on
    // with its next line.
    void Step(long n) {
        Index.SoundingNum = n;
        ASSERT_TRUE(ReadChosenSounding());
    }
    // Counts to WindLvl, as the other wind helpers do, while Pressures and DewPoints count to
    // PresLvl. The two counts can differ: a DRWP file gives three winds and no pressure level.
    // With no levels the vector is empty.
    static std::vector<double> Heights() {
        std::vector<double> h;
        for (long i = 1; i <= Snd.WindLvl; ++i) h.push_back(Snd.HGT(i));
        return h;
    }
    static std::vector<int> Directions() {
        std::vector<int> d;
        for (long i = 1; i <= Snd.WindLvl; ++i) d.push_back(Snd.DIR(i));
        return d;
    }
    // Rounding and then narrowing to float lets the result equal a literal exactly: 10 m/s x
    // 1.94384 is 19.4384 kt, which compares equal to 19.438f at three decimals and to 19.4f at
    // one.
    static std::vector<float> Speeds(int decimals = 1) {
        std::vector<float> s;
        for (long i = 1; i <= Snd.WindLvl; ++i) s.push_back(static_cast<float>(frame::Rounded(Snd.SPD(i), decimals)));
        return s;
    }
    static std::vector<float> Verticals(int decimals = 1) {
        std::vector<float> s;
        for (long i = 1; i <= Snd.WindLvl; ++i) s.push_back(static_cast<float>(frame::Rounded(Snd.VVEL(i), decimals)));
        return s;
    }
    static std::vector<float> Pressures() {
        std::vector<float> p;
        for (long i = 1; i <= Snd.PresLvl; ++i) p.push_back(Snd.PRS(i));
        return p;
    }
    static std::vector<float> DewPoints() {
        std::vector<float> p;
        for (long i = 1; i <= Snd.PresLvl; ++i) p.push_back(Snd.DPT(i));
        return p;
    }
    // The raw text that the decoder saved for the loaded sounding. The tests compare it byte for
    // byte, carriage returns included, so a change in how a decoder ends its lines shows up here.
    static std::string Retrieve() { return ReadAll(frame::RetrievePath()); }
    // Joins title and text into one string for each message box and passes over the other kinds of
    // prompt, so a listing shown on the way doesn't disturb the comparison. An empty result means
    // that no box was shown.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") t.push_back(q.title + ": " + q.text);
        return t;
    }
};

// ---- DRWP -----------------------------------------------------------------------------------

// 1-6 height, 8-10 direction, 13-16 speed, 22-28 vertical wind.
std::string DrwpRow(const std::string& height, const std::string& direction, const std::string& speed, const std::string& vertical) {
    // Columns sets the left edge of a text and doesn't align it, so callers pass each value at its
    // field's full width: "  0" fills 8-10, "    0.5" fills 22-28. A shorter text would shift its
    // digits to the left in the field. The texts at 17 and 29 are filler outside the fields read.
    return Columns({{1, height}, {8, direction}, {11, "  "}, {13, speed}, {17, " 1234"}, {22, vertical}, {29, " 99"}});
}

// Nine header lines, the rows, the end line, and then one more row in the layout of data. That row
// at 99 m stands behind "TERMINATED" and must not turn up among the heights. The units line is
// element 7, which a test below replaces by its index.
Lines DrwpFile(const Lines& rows, bool terminated = true) {
    Lines l = {"PROFILE/S  WIND", "file", "PROFILER DATA", "Station ABC", "1230   05 Mar 2019", "more", "  ALT   DIR    SPD",
               " GEOM  DEG   M/S", "  (M)"};
    l.insert(l.end(), rows.begin(), rows.end());
    if (terminated) l.push_back("TERMINATED");
    l.push_back("    99 999  99.0       0.0");
    return l;
}

// Both rows are in m/s and come back in knots: 10.0 gives 19.438 and the vertical 0.5 gives 0.972.
// The direction 0 of a row with wind becomes 360. The added surface level takes the gate's
// direction and half its speed, 9.719, with a vertical wind of 0.
TEST_F(WindProfilerTest, DrwpProfileWithItsSurfaceRule) {
    struct Case {
        std::string firstHeight;
        std::vector<double> heights;
        std::vector<int> directions;
        std::vector<float> speeds, verticals;
        int16_t groundBlockOff;
    };
    const std::vector<Case> cases = {
        // At 10 m the lowest gate stands for the surface: a level at the ground, half its speed,
        // under the measured gate; a gate at the ground is the surface itself.
        {"    10", {0, 10, 200}, {360, 360, 90}, {9.719f, 19.438f, 9.719f}, {0, 0.972f, -0.972f}, 0},
        {"     0", {0, 200}, {360, 90}, {19.438f, 9.719f}, {0.972f, -0.972f}, 0},
        {"    11", {11, 200}, {360, 90}, {19.438f, 9.719f}, {0.972f, -0.972f}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstHeight);
        // The decoder writes this flag, so it is cleared before each file; the value checked below
        // then belongs to this case and not to the one before it.
        Modes.GroundBlockOff = 0;
        Open("d.txt", DrwpFile({DrwpRow(c.firstHeight, "  0", "10.0", "    0.5"), DrwpRow("   200", " 90", " 5.0", "   -0.5")}));
        ASSERT_EQ(Snd.DataForm_s, "DRWP");
        EXPECT_EQ(Heights(), c.heights);
        EXPECT_EQ(Directions(), c.directions);
        EXPECT_EQ(Speeds(3), c.speeds);
        EXPECT_EQ(Verticals(3), c.verticals);
        EXPECT_EQ(Modes.GroundBlockOff, c.groundBlockOff);
        EXPECT_EQ(Snd.PresLvl, 0);
        EXPECT_EQ(Snd.WindWFlag, -1);
        EXPECT_EQ(Snd.CSVLevelSource, 2);
        EXPECT_EQ(Snd.ElevUnknown, 1);
        EXPECT_EQ(Snd.VELTINFO, "Station ABC / 2019-03-05 12:30:00");
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-03-05 12:30:00");
        EXPECT_TRUE(prompts.messages().empty());
    }
}

// A file whose structure fails gives a message, while a row with an unreadable number drops the
// whole sounding silently, the good row before it included. The two outcomes are kept apart by the
// field told.
TEST_F(WindProfilerTest, DrwpWithoutTwoDataLinesOrAReadableLineLoadsNothing) {
    struct Case {
        std::string name;
        Lines file;
        bool told;
    };
    const std::vector<Case> cases = {
        {"one data line", DrwpFile({DrwpRow("   100", " 90", " 5.0", "    0.0")}), true},
        {"no end line", DrwpFile({DrwpRow("   100", " 90", " 5.0", "    0.0"), DrwpRow("   200", " 90", " 5.0", "    0.0")}, false), true},
        {"no units line", [] {
             Lines l = DrwpFile({DrwpRow("   100", " 90", " 5.0", "    0.0"), DrwpRow("   200", " 90", " 5.0", "    0.0")});
             // Changes nothing but the case of "DEG", which shows that the units line is matched
             // with its capitals.
             l[7] = " GEOM  deg   M/S";
             return l;
         }(), true},
        {"speed no number", DrwpFile({DrwpRow("   100", " 90", " 5.0", "    0.0"), DrwpRow("   200", " 90", " x.0", "    0.0")}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        // An answer is queued just for the cases that show a box.
        if (c.told) prompts.answer(1);
        Open("d.txt", c.file);
        EXPECT_EQ(Snd.WindLvl, 0);
        EXPECT_EQ(Texts(), c.told ? std::vector<std::string>{"Data file error: Decoder found no data."} : std::vector<std::string>{});
    }
}

// ---- NASA wind profiler -----------------------------------------------------------------------

std::string NasaRow(const std::string& time, long altitude, const std::string& direction, const std::string& speed,
                    const std::string& vertical) {
    // The fields follow the order of kNasaTitle, with a fixed 7 under SNR and q under Flag. Rows
    // that share a time belong to one profile, so a test makes a second profile by changing the
    // time alone.
    return "05/11/2016," + time + "," + std::to_string(altitude) + "," + direction + "," + speed + ",7," + vertical + ",q";
}

const std::string kNasaTitle = "UTC Date,UTC Time,Altitude,Direction,Speed,SNR,W,Flag";

// Five rows with two times make two profiles of two and three gates. The file is opened at the
// first, then stepped to the second, whose end is marked by no following time but by the end of
// the rows.
TEST_F(WindProfilerTest, NasaProfilesFromTheLineBuffer) {
    // With this option at 0 no surface level is put under the lowest gate, so the heights are
    // those of the file. The last step turns it on to show the difference.
    Pgm.SodarOption = 0;
    selector.soundings.push_back({1, false});
    Open("n.csv", {kNasaTitle, NasaRow("10:00:00", 100, "0", "10.0", "0.5"), NasaRow("10:00:00", 200, "90", "5.0", "-0.5"),
                   NasaRow("10:30:00", 150, "180", "2.0", "0.0"), NasaRow("10:30:00", 250, "190", "4.0", "0.1"),
                   NasaRow("10:30:00", 350, "200", "6.0", "0.2")});
    ASSERT_EQ(Snd.DataForm_s, "NASA wind profiler");
    ASSERT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Heights(), (std::vector<double>{100, 200}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 90}));
    EXPECT_EQ(Speeds(3), (std::vector<float>{19.438f, 9.719f}));
    EXPECT_EQ(Verticals(3), (std::vector<float>{0.972f, -0.972f}));
    EXPECT_EQ(Snd.WindWFlag, -1);
    // The saved text holds the chosen profile's two rows without the title line or the other
    // profile; a carriage return ends each row and "\r\n" closes the text.
    EXPECT_EQ(Retrieve(), NasaRow("10:00:00", 100, "0", "10.0", "0.5") + "\r" + NasaRow("10:00:00", 200, "90", "5.0", "-0.5") + "\r\r\n");
    // The last profile reads to the last stored line.
    Step(2);
    EXPECT_EQ(Heights(), (std::vector<double>{150, 250, 350}));
    // With the surface wind option on, the lowest gate above 2 m gets a level at 0 m under it.
    Pgm.SodarOption = -1;
    // The option is looked up again at this read, so the same profile gains a level without the
    // file being opened anew: 150, 250, 350 becomes 0, 150, 250, 350.
    Step(2);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 150, 250, 350}));
}

// One gate too many loads nothing at all; the profile isn't cut to its first 500. With the surface
// option off, the 500 levels are the file's own gates, which run from 10 m up to 5000 m.
TEST_F(WindProfilerTest, NasaProfileHoldsAtMostFiveHundredGates) {
    Pgm.SodarOption = 0;
    for (long gates : {500L, 501L}) {
        SCOPED_TRACE(gates);
        Lines file = {kNasaTitle};
        for (long g = 1; g <= gates; ++g) file.push_back(NasaRow("10:00:00", 10 * g, "90", "5.0", "0.0"));
        // Takes away the text saved by the round before. Without this, the 500-gate file's text
        // would still be there and the check that 501 gates save nothing would fail.
        std::remove(frame::RetrievePath().c_str());
        Open("n.csv", file);
        EXPECT_EQ(Snd.WindLvl, gates == 500 ? 500 : 0);
        EXPECT_EQ(Snd.WindWFlag, gates == 500 ? -1 : 0);
        EXPECT_EQ(vb::FileExists(frame::RetrievePath()), gates == 500);
    }
}

// ---- AMP ------------------------------------------------------------------------------------

Lines AmpFile(const Lines& rows) {
    // The column titles are element 5, which a test below overwrites to make the table unfindable;
    // a new line put before them would shift that index.
    Lines l = {"AMP profile", "site", "", "Date&Time\t2019-03-05 12:30", "PRF\t1000", "H(km)\tSNR\tSW\tW(m/s)\tV(m/s)\tDIR(deg)", "units"};
    l.insert(l.end(), rows.begin(), rows.end());
    // The blank line ends the table. The row after it would give a level at 9990 m, so the
    // expected heights also show that reading stops here.
    l.push_back("");
    l.push_back("9.99\t1\t1\t0\t1\t1 q");
    return l;
}

// Heights are in kilometres, so 0.10 and 0.25 become 100 and 250 m. The level at 0 m repeats the
// lowest gate's direction 270, has half its 19.438 kt and a vertical wind of 0. The trailing " q"
// of the last field doesn't keep the direction from being read.
TEST_F(WindProfilerTest, AmpTableUnderItsSurfaceLevel) {
    Open("a.txt", AmpFile({"0.10\t5\t1\t0.5\t10.0\t270 q", "0.25\t5\t1\t-0.5\t5.0\t0 q"}));
    ASSERT_EQ(Snd.DataForm_s, "AMP");
    EXPECT_EQ(Heights(), (std::vector<double>{0, 100, 250}));
    EXPECT_EQ(Directions(), (std::vector<int>{270, 270, 360}));
    EXPECT_EQ(Speeds(3), (std::vector<float>{9.719f, 19.438f, 9.719f}));
    EXPECT_EQ(Verticals(3), (std::vector<float>{0, 0.972f, -0.972f}));
    EXPECT_EQ(Snd.WindWFlag, -1);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(WindProfilerTest, AmpWithoutItsHeaderIsToldAndABadFieldLoadsNothing) {
    Lines noHeader = AmpFile({"0.10\t5\t1\t0.5\t10.0\t270 q"});
    noHeader[5] = "Height\tSNR";
    prompts.answer(1);
    Open("a.txt", noHeader);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Data file error: Decoder found no data."}));
    prompts.clear();
    // The x stands in the second row's vertical wind. The first row reads well and is still not
    // kept, and no box appears, unlike the file without its titles.
    Open("a.txt", AmpFile({"0.10\t5\t1\t0.5\t10.0\t270 q", "0.25\t5\t1\tx\t5.0\t0 q"}));
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_TRUE(prompts.messages().empty());
}

// ---- TLP ------------------------------------------------------------------------------------

// The header carries dd.mm.yy hh before "UTC"; its station, not in the list, has its position
// and elevation on the third line.
Lines TlpFile(const Lines& temperatures, const Lines& winds) {
    // "1111" opens the temperature block, "2222" the wind block and "9999" ends the sounding. The
    // second "1111" and its 300 hPa row come after that end and must not add a level.
    Lines l = {"Temp 12345 20.05.19 12 UTC", "Station 12345", "35.23 -97.47 200", "1111"};
    l.insert(l.end(), temperatures.begin(), temperatures.end());
    l.push_back("2222");
    l.insert(l.end(), winds.begin(), winds.end());
    l.push_back("9999");
    l.push_back("1111");
    l.push_back("300 x -40.0 -50.0");
    return l;
}

TEST_F(WindProfilerTest, TlpTemperatureAndWindBlocks) {
    WriteStationList(dir);
    // Cleared beforehand, so that the 200 m checked below can have come from nowhere but the
    // file's third line.
    Snd.ElevM = 0;
    // The fourth field is a dew point, and it counts as missing by its distance from the
    // temperature: 0.0 less -100.0 is 100, which is dropped, while -10.0 less -109.4 is 99.4,
    // which is kept. The blanks before and within the 850 line show that the fields aren't tied to
    // columns.
    const Lines file = TlpFile({"1000 x 20.0 15.0", " 850  x  10.0 -99", "700 x 0.0 -100.0", "500 x -10.0 -109.4"},
                               {"1000 270 10", "850 0 20.5"});
    Open("t.txt", file);
    ASSERT_EQ(Snd.DataForm_s, "TLP");
    // -99 and a depression of 100 are missing; a depression of 99.4 is kept. Nothing after 9999.
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 850, 700, 500}));
    EXPECT_EQ(DewPoints(), (std::vector<float>{15.0f, 999.9f, 999.9f, -109.4f}));
    // 1000 hPa stands about 111 m up in the standard atmosphere, below the station at 200 m.
    EXPECT_EQ(Heights(), (std::vector<double>{0, std::round(GPM(850, 0)) - 200}));
    // A second check in plain numbers, so that the height doesn't rest on GPM alone: 850 hPa
    // stands near 1457 m in the standard atmosphere, less the station's 200 m. The 1000 hPa wind
    // would come out near -89 m and is set to 0.
    EXPECT_NEAR(Snd.HGT(2), 1257, 2);
    EXPECT_EQ(Directions(), (std::vector<int>{270, 360}));
    // These winds are taken as they stand, with no change from m/s: 10 stays 10 and 20.5 stays
    // 20.5.
    EXPECT_EQ(Speeds(), (std::vector<float>{10, 20.5f}));
    EXPECT_EQ(Snd.HT(1), 1000);
    EXPECT_EQ(Snd.HT(2), 850);
    EXPECT_EQ(Snd.Europe, 1);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-05-20 12:00:00");
    EXPECT_FLOAT_EQ(Snd.ElevM, 200);
    EXPECT_EQ(Snd.WMO_s, "12345");
    // The file's -97.47 is split into a positive number and the hemisphere letter W.
    EXPECT_DOUBLE_EQ(Snd.LonDM, 97.47);
    EXPECT_EQ(Snd.LonHem, "W");
    // The three header lines are followed by an extra carriage return; then come the lines from
    // "1111" to "9999". The loop stops two short of the end to leave out the block behind "9999".
    std::string raw = file[0] + "\r" + file[1] + "\r" + file[2] + "\r\r";
    for (std::size_t i = 3; i < file.size() - 2; ++i) raw += file[i] + "\r";
    EXPECT_EQ(Retrieve(), raw + "\r\n");

    // A list line whose "UTC" stands too early gives no date-time group.
    Index.SoundingList(1) = "Temp UTC 12345";
    // Emptied first, because the group found by Open would otherwise still be there and hide
    // whether the step wrote one. The levels load all the same.
    Snd.SoundingDTG2.clear();
    Step(1);
    EXPECT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Snd.SoundingDTG2, "");
}

// A line that cannot be read ends the sounding; one that ends before its last field (a wind
// line without its speed, a temperature line without its dew point) loses only that field.
TEST_F(WindProfilerTest, TlpLineThatCannotBeReadEndsTheSoundingWithoutALevelOfZeros) {
    // The first two cases lose a field and read on: "850 x" gives no wind level, yet 700 hPa after
    // it gives 30. In the third, "warm" stops the reading inside the temperature block, so the
    // winds further down are not reached and the speeds are empty.
    WriteStationList(dir);
    struct Case {
        std::string name;
        Lines temperatures, winds;
        std::vector<float> pressures, speeds;
    };
    const std::vector<Case> cases = {
        {"wind line without its speed", {"1000 x 20.0 15.0"}, {"1000 270 10", "850 x", "700 90 30"}, {1000}, {10, 30}},
        {"temperature line without its dew point", {"1000 x 20.0 15.0", "850 x 10.0"}, {"1000 270 10"}, {1000, 850}, {10}},
        {"temperature no number", {"1000 x 20.0 15.0", "850 x warm 5.0"}, {"1000 270 10"}, {1000}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("t.txt", TlpFile(c.temperatures, c.winds));
        EXPECT_EQ(Pressures(), c.pressures);
        EXPECT_EQ(Speeds(), c.speeds);
        // Two pressures are expected in just one case, the line without its dew point. Its level
        // must keep the temperature 10 and carry the missing mark, not a dew point of 0.
        if (c.pressures.size() == 2) {
            EXPECT_FLOAT_EQ(Snd.TMP(2), 10);
            EXPECT_EQ(Snd.DPT(2), kMissingDewPoint);
        }
        // The finishing steps still run.
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-05-20 12:00:00");
        EXPECT_TRUE(vb::FileExists(frame::RetrievePath()));
    }
}


// ---- Wind lidar -----------------------------------------------------------------------------

// 1-7 direction, 9-14 speed, 16-22 vertical wind, 24-28 height, 29-48 date and time, the
// profile's name last.
std::string LidarRow(const std::string& direction, const std::string& speed, const std::string& vertical, const std::string& height,
                     const std::string& profile) {
    // A full row is 53 characters, with the name at 51-53. The length matters: the shorter row in
    // LidarFile ends its profile by it.
    return Columns({{1, direction}, {9, speed}, {16, vertical}, {24, height}, {29, "2019-05-13 09:05:00"}, {51, profile}});
}

// P01 holds a row for each rule: an ordinary one, a north wind, a negative direction, a short row
// that ends the profile, and a good row at 350 m behind it that must not load. P02 runs to the end
// of the file. Tests pick lines by index, so the order counts.
Lines LidarFile() {
    return {"wd(deg) ws(m/s) w(m/s)  z(m) date and time       profile",
            "units",
            LidarRow("  270.0", "  10.0", "  -0.25", "  150", "P01"),
            LidarRow("    0.0", "   3.0", "   0.00", "  200", "P01"),
            LidarRow("  -10.0", "   3.0", "   0.00", "  225", "P01"),
            LidarRow("   90.0", "   5.0", "   0.25", "  250", "P01"),
            // 49 characters: the profile ends here.
            Columns({{1, "   80.0"}, {9, "   5.0"}, {16, "   0.00"}, {24, "  300"}, {29, "2019-05-13 09:05"}, {47, "P01"}}),
            LidarRow("   80.0", "   5.0", "   0.00", "  350", "P01"),
            LidarRow("  180.0", "   2.0", "   0.00", "  120", "P02"),
            LidarRow("  190.0", "   4.0", "   0.00", "  170", "P02")};
}

// Heights are taken from the first level: 150, 200 and 250 m become 0, 50 and 100, and 150 becomes
// the elevation. The row at 225 m has the direction -10 and gives no level, though its line is
// saved with the others.
TEST_F(WindProfilerTest, LidarProfilesFromTheLineBuffer) {
    const Lines file = LidarFile();
    selector.soundings.push_back({1, false});
    Open("l.txt", file);
    ASSERT_EQ(Snd.DataForm_s, "Lidar");
    ASSERT_EQ(ListedTitles(), (std::vector<std::string>{"Profile: P01 / DTG: 2019-05-13 09:05:00", "Profile: P02 / DTG: 2019-05-13 09:05:00"}));
    // Level 1 at 0 m, its file height the station's; a negative direction gives no level, 0 with
    // a speed is north.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 50, 100}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 150);
    EXPECT_EQ(Directions(), (std::vector<int>{270, 360, 90}));
    EXPECT_EQ(Speeds(), (std::vector<float>{19.4f, 5.8f, 9.7f}));
    // -0.486 kt goes down to -0.5, +0.486 kt to the nearest tenth 0.5.
    EXPECT_EQ(Verticals(), (std::vector<float>{-0.5f, 0, 0.5f}));
    EXPECT_EQ(Snd.WindWFlag, -1);
    EXPECT_EQ(Snd.VELTINFO, "Profile: P01 / DTG: 2019-05-13 09:05:00");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-05-13 09:05:00");
    EXPECT_EQ(Snd.SndMinute, 5);
    // The header to the column titles, then every line read, the ones without a level too.
    EXPECT_EQ(Retrieve(), file[0] + "\r" + file[2] + "\r" + file[3] + "\r" + file[4] + "\r" + file[5] + "\r\r\n");
    // The last profile runs to the last stored line.
    Step(2);
    // P02 starts again from its own first row, 120 m, so 170 m becomes 50 and the elevation
    // changes with the profile.
    EXPECT_EQ(Heights(), (std::vector<double>{0, 50}));
    EXPECT_FLOAT_EQ(Snd.ElevM, 120);
    // The file is gone: the profile loads without levels.
    std::remove(Paths.DriveFileName.c_str());
    Index.SoundingNum = 1;
    // Called directly, past ReadChosenSounding and the assertion that Step makes on its result.
    // The levels of the step before must be gone, not left standing.
    LoadLidar();
    EXPECT_EQ(Snd.WindLvl, 0);
}

// ---- Leosphere ------------------------------------------------------------------------------

Lines LeosphereFile(const std::string& system, const std::string& columns, const std::vector<std::string>& data) {
    // HeaderSize=5 is the number of lines before the data, counting itself and the column titles.
    // The altitudes are element 3, which a test below replaces. The system's name and the titles
    // are parameters because the decoder tells the kinds of file apart by them.
    Lines l = {"HeaderSize=5", "ID System\t" + system, "ID Client\tX", "Altitudes\t40\t60\t80", columns};
    l.insert(l.end(), data.begin(), data.end());
    return l;
}

// The same values are read through three ways of naming the columns and must give the same levels.
// A missing speed drops its level whole, so 60 m is absent although its direction and vertical
// wind are there. 0.25 m/s is 0.486 kt, which rounds to 0.5.
TEST_F(WindProfilerTest, LeosphereColumnsOfEachKindFoundByTheirNames) {
    Pgm.SodarOption = 0;
    // The character comes from its code, which keeps this source plain ASCII.
    const std::string deg = vb::Chr(176);
    // Speed, direction and vertical wind of 40, 60 and 80 m; 60 m's speed is missing.
    const std::string values = "\t5.0\t270\t0.25\tNaN\t280\t0.1\t7.0\t0\t-0.25\t";
    struct Case {
        std::string kind, columns;
    };
    const std::vector<Case> cases = {
        {"sta", "Timestamp\tVhm1\tDir1\twm1\tVhm2\tDir2\twm2\tVhm3\tDir3\twm3\tEnd"},
        {"rtd", "Timestamp\tVh-1\tDir(" + deg + ")-1\tw-1\tVh-2\tDir(" + deg + ")-2\tw-2\tVh-3\tDir(" + deg + ")-3\tw-3\tEnd"},
        {"VAD/PPI", "Timestamp\tAzimuth\t40m Wind Speed\t40m Wind Direction\t40m Z-Wind\t60m Wind Speed\t60m Wind Direction\t60m Z-Wind"
                    "\t80m Wind Speed\t80m Wind Direction\t80m Z-Wind\tEnd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The VAD/PPI titles have an Azimuth column after the time, so a field is put in for it;
        // without it all the values would stand one column too far left. The date is written day
        // first.
        std::string data = "13/05/2019 09:05" + std::string(c.kind == "VAD/PPI" ? "\t0" : "") + values;
        Open("w.sta", LeosphereFile("WLS7-123", c.columns, {data}));
        ASSERT_EQ(Snd.DataForm_s, "Leosphere");
        EXPECT_EQ(Heights(), (std::vector<double>{40, 80}));
        EXPECT_EQ(Directions(), (std::vector<int>{270, 360}));
        EXPECT_EQ(Speeds(), (std::vector<float>{9.7f, 13.6f}));
        EXPECT_EQ(Verticals(), (std::vector<float>{0.5f, -0.5f}));
        EXPECT_EQ(Snd.WindWFlag, -1);
        EXPECT_EQ(Snd.ElevUnknown, 1);
        EXPECT_EQ(Snd.VELTINFO, "Profile DTG: 2019-05-13 09:05:00");
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-05-13 09:05:00");
        EXPECT_TRUE(prompts.messages().empty());
    }
}

TEST_F(WindProfilerTest, LeosphereValuesAndProfiles) {
    Pgm.SodarOption = 0;
    const std::string sta = "Timestamp\tVhm1\tDir1\twm1\tVhm2\tDir2\twm2\tVhm3\tDir3\twm3";
    struct Case {
        std::string name, columns, data;
        std::vector<double> heights;
        std::vector<float> speeds;
    };
    // In the first file 80 m has a speed and a direction but loses its level for want of the
    // vertical wind. In the second, substr(10) cuts off "Timestamp" and its tab so that Vhm10 can
    // be put in front; the 3.9 kt expected at 40 m is the 2.0 m/s under Vhm10. In the third, three
    // zeros count as no measurement.
    const std::vector<Case> cases = {
        // The last vertical wind has no tab after it: missing.
        {"field ending the line", sta, "13/05/2019 09:05\t5.0\t270\t0.25\t6.0\t280\t0.1\t7.0\t10\t-0.25", {40, 60}, {9.7f, 11.7f}},
        // The column "Vhm10" stands before "Vhm1" and begins with its name.
        {"altitude 10 before altitude 1", "Timestamp\tVhm10\t" + sta.substr(10), "13/05/2019 09:05\t2.0\t5.0\t270\t0.25\t6.0\t280\t0.1\t7.0\t10\t-0.25\t",
         {40, 60, 80}, {3.9f, 11.7f, 13.6f}},
        // No direction, speed or vertical wind at 40 m: no level there.
        {"empty level", sta, "13/05/2019 09:05\t0\t0\t0\t6.0\t280\t0.1\t7.0\t10\t-0.25\t", {60, 80}, {11.7f, 13.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("w.sta", LeosphereFile("WLS7-123", c.columns, {c.data}));
        EXPECT_EQ(Heights(), c.heights);
        EXPECT_EQ(Speeds(), c.speeds);
    }
    // The last profile of the file.
    selector.soundings.push_back({2, false});
    // Two data lines make two profiles, so this file is listed and needs the choice queued above;
    // the files of one line in the loop needed none.
    Open("w.sta", LeosphereFile("WLS7-123", sta, {"13/05/2019 09:05\t5.0\t270\t0.25\t6.0\t280\t0.1\t7.0\t10\t-0.25\t",
                                                  "13/05/2019 09:15\t1.0\t90\t0.0\t2.0\t100\t0.0\t3.0\t110\t0.0\t"}));
    EXPECT_EQ(Directions(), (std::vector<int>{90, 100, 110}));
    EXPECT_EQ(Snd.VELTINFO, "Profile DTG: 2019-05-13 09:15:00");
}

// "2D019" reads 2E+19: a date part beyond every whole number (the fuzzer's find; the
// sanitizers that check float-to-integer casts report the cast it used to make).
TEST_F(WindProfilerTest, LeosphereDateOutOfEveryRangeIsALoadError) {
    // 2E+19 is more than even a 64-bit signed integer holds, about 9.2E+18, so the number can be
    // read but not converted. The outcome is checked in Words.MSG, and no level is loaded.
    Open("w.sta", LeosphereFile("WLS7-123", "Timestamp\tVhm1\tDir1\twm1", {"13/05/2D019 09:05\t5.0\t270\t0.25\t"}));
    EXPECT_EQ(Words.MSG, "loaderror");
    EXPECT_EQ(Snd.WindLvl, 0);
}

TEST_F(WindProfilerTest, LeosphereHeaderProblemsAreTold) {
    const std::string sta = "Timestamp\tVhm1\tDir1\twm1\tVhm2\tDir2\twm2\tVhm3\tDir3\twm3";
    const std::string data = "13/05/2019 09:05\t5.0\t270\t0.25\t6.0\t280\t0.1\t7.0\t10\t-0.25\t";
    Lines noAltitudes = LeosphereFile("WLS7", sta, {data});
    // Leaves the line's name in place but takes away its heights, so the line is found and holds
    // no levels.
    noAltitudes[3] = "Altitudes";
    struct Case {
        std::string name;
        Lines file;
        std::string told;
    };
    // The files fail at successive points: the heights, the system's name, the kind of columns,
    // the wind columns and the vertical-wind columns. "VhmX" is enough to tell the kind but names
    // no numbered level; "Vhm1" and "Dir1" are found, and then "wm1" is not.
    const std::vector<Case> cases = {
        {"no altitudes", noAltitudes, "Leosphere data problem: No wind levels detected.  Contact NIV for assistance."},
        {"not a WLS", LeosphereFile("XYZ", sta, {data}), "Leosphere data problem: Unknown sensor ID.  Contact NIV for assistance."},
        {"unknown columns", LeosphereFile("WLS7", "Timestamp\tU1\tV1", {data}), "Leosphere data problem: Unknown sensor type.  Contact NIV for assistance."},
        {"no wind columns", LeosphereFile("WLS7", "Timestamp\tVhmX\tDirX", {data}),
         "Leosphere file: No UVW wind vectors were detected.\r\n\r\nBe sure you are using Leosphere's  '.STA' or '.RTD' data files."},
        {"no vertical-wind columns", LeosphereFile("WLS7", "Timestamp\tVhm1\tDir1\tVhm2\tDir2", {data}),
         "Leosphere file: Some UVW wind vector headers were not found.\r\n\r\nSend a copy of data file to NIV for analysis."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        prompts.answer(1);
        Open("w.sta", c.file);
        EXPECT_EQ(Snd.WindLvl, 0);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.told});
    }
}

// ---- HALO -----------------------------------------------------------------------------------

// 1-4 height, 6-11 direction, the last 7 characters the speed.
std::string HaloRow(const std::string& height, const std::string& direction, const std::string& speed) {
    // A row is 19 characters, the speed filling 13-19. Because the speed is read from the end of
    // the line, it must be passed at its full seven characters, and nothing may follow it.
    return Columns({{1, height}, {6, direction}, {13, speed}});
}

// A calm row has speed 0 and direction 0. At 50 m it is the first row and stays, with direction
// 360; at 150 m the same values are dropped. The row written 360.00 shows that north doesn't turn
// into 0 on the way.
TEST_F(WindProfilerTest, HaloRowsWithNorthAs360) {
    Open("h.txt", {"2500", HaloRow("  50", "  0.00", "   0.00"), HaloRow(" 100", "360.00", "  10.00"), HaloRow(" 150", "  0.00", "   0.00"),
                   HaloRow(" 200", " 90.00", "   5.00")});
    ASSERT_EQ(Snd.DataForm_s, "Halo-Wind-Profile");
    // The first row with no wind is kept, a later one dropped; north, written 360 or 0, is 360.
    EXPECT_EQ(Heights(), (std::vector<double>{50, 100, 200}));
    EXPECT_EQ(Directions(), (std::vector<int>{360, 360, 90}));
    EXPECT_EQ(Speeds(), (std::vector<float>{0, 19.4f, 9.7f}));
    // The rows carry no date or station, and the title stays empty.
    EXPECT_EQ(Snd.VELTINFO, "");
    EXPECT_TRUE(prompts.messages().empty());
    // A row count far beyond the file's rows makes room for the rows there are.
    Open("h.txt", {"25000000000", HaloRow("  50", "  0.00", "   0.00"), HaloRow(" 100", "360.00", "  10.00")});
    EXPECT_EQ(Heights(), (std::vector<double>{50, 100}));
    EXPECT_TRUE(prompts.messages().empty());
    // A blank line after the rows is no row and loses nothing.
    Open("h.txt", {"2500", HaloRow("  50", "  0.00", "   0.00"), HaloRow(" 100", "360.00", "  10.00"), ""});
    EXPECT_EQ(Heights(), (std::vector<double>{50, 100}));
    EXPECT_TRUE(prompts.messages().empty());
}

// The first file's count is 0, the second has the direction x.0, which is no number, and the
// third's first line begins with 1. None leaves a level behind, not even from the rows that read
// well.
TEST_F(WindProfilerTest, HaloWithoutRowsOrWithABadRowIsToldAndDropped) {
    const std::vector<Lines> files = {
        {"0,2500", HaloRow("  50", "  0.00", "   0.00")},
        {"2500", HaloRow("  50", "  0.00", "   0.00"), HaloRow(" 100", "   x.0", "  10.00")},
        {"1,2500", HaloRow("  50", "  1.00", "   0.00"), HaloRow(" 100", " 10.00", "  10.00")},
    };
    for (const Lines& file : files) {
        SCOPED_TRACE(file[0]);
        prompts.clear();
        prompts.answer(1);
        Hand("h.txt", Join(file));
        // Open's two steps are taken apart here so that the name can be set between them: the
        // message quotes it. After the failure both this name and the path of the data file must
        // be empty again.
        Snd.VELTNAME = "H.TXT";
        DataFinders();
        EXPECT_EQ(Snd.WindLvl, 0);
        EXPECT_EQ(Texts(), std::vector<std::string>{"Halo-Wind-Profile data problem: H.TXT contains no or bad data."});
        EXPECT_EQ(Snd.VELTNAME, "");
        EXPECT_EQ(Paths.DataFileName, "");
    }
}


// ---- ACTA -----------------------------------------------------------------------------------

// 1-6 pressure, 8-13 height (ft), 15-20 temperature, 24-29 dew point, 32-36 speed, 39-41
// direction: 41 characters.
std::string ActaRow(const std::string& pressure, const std::string& feet, const std::string& direction) {
    // The direction is the last field and ends at 41, so the row's length depends on a
    // three-character direction. The tests below rely on that length, since a line of another
    // length can end the profile.
    return Columns({{1, pressure}, {8, feet}, {15, "  20.0"}, {24, "  15.0"}, {32, "   10"}, {39, direction}});
}

Lines ActaFile(const Lines& rows) {
    // The second line holds the station, the date as yymmdd and the time as hhmm: 190513 and 0905
    // give 2019-05-13 09:05.
    Lines l = {std::string(42, '-'), Columns({{1, "Station="}, {9, "72293"}, {21, "190513"}, {28, "0905"}}), "  PRES   HGHT   TEMP"};
    l.insert(l.end(), rows.begin(), rows.end());
    return l;
}

// Three lines that end a profile, by a length of 31 or 43 characters or by their dashes. The
// 43-character one is an ordinary row with two blanks added, so its length alone stops the
// reading. The 700 hPa row behind must not load.
TEST_F(WindProfilerTest, ActaProfileInMetresAboveItsFirstLevel) {
    struct Case {
        std::string name, ending;
    };
    const std::vector<Case> cases = {
        {"31 characters", std::string(31, '1')},
        {"43 characters", ActaRow("  800.", "  3000", "270") + "  "},
        {"dashed line", std::string(42, '-')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Queued inside the loop because each Open takes a choice, even though the file holds a
        // single profile.
        selector.soundings.push_back({1, false});
        Open("a.txt", ActaFile({ActaRow(" 1000.", "   100", "  0"), ActaRow("  950.", "   300", "270"), ActaRow("  900.", "  1000", " 90"), c.ending,
                                ActaRow("  700.", "  9000", " 90")}));
        ASSERT_EQ(Snd.DataForm_s, "ACTA");
        EXPECT_EQ(Pressures(), (std::vector<float>{1000, 950, 900}));
        ASSERT_EQ(Snd.WindLvl, 3);
        EXPECT_NEAR(Snd.HGT(1), 0, 1e-9);
        // Heights are in feet and are counted from the first level: 300 less 100 is 200 ft, x
        // 0.3048 is 60.96 m, and 1000 less 100 gives 274.32 m. The small tolerance allows for the
        // arithmetic in doubles.
        EXPECT_NEAR(Snd.HGT(2), 60.96, 1e-9);
        EXPECT_NEAR(Snd.HGT(3), 274.32, 1e-9);
        EXPECT_EQ(Directions(), (std::vector<int>{360, 270, 90}));
        EXPECT_EQ(Snd.CSVLevelSource, 2);
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-05-13 09:05:00");
    }
    // A longer list line is not the date-time group.
    Index.SoundingList(1) = "DTG: 2019-05-13 09:05:00 x";
    Snd.VELTINFO = Index.SoundingList(1);
    // A marker that no decoder would write. If it is still there after the step, the date-time
    // group was left alone, while the three levels show that the profile did load.
    Snd.SoundingDTG2 = "kept";
    Step(1);
    EXPECT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.SoundingDTG2, "kept");
    // A field that is no number: no levels, no message.
    selector.soundings.push_back({1, false});
    // The bad height is in the second row, and the good first row is dropped with it.
    Open("a.txt", ActaFile({ActaRow(" 1000.", "   100", "  0"), ActaRow("  950.", "   x00", "270")}));
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
}

// ---- Tower ----------------------------------------------------------------------------------

const std::string kTowerLevels = "Date,Time,Level #1 (2 m),,,,,Level #2 (10 m),,,,,Level #3 (30 m),,,,,Level #4 (60 m),,,,";
// Five columns for a level, in the order in which TowerLine writes its values. The line of level
// titles above has four empty cells after each title, so that a title stands over the first column
// of its group.
const std::string kTowerNames = "Date,Time,WS (m/s),WD (deg),T (C),RH (%),P (hPa),WS (m/s),WD (deg),T (C),RH (%),P (hPa),"
                                "WS (m/s),WD (deg),T (C),RH (%),P (hPa),WS (m/s),WD (deg),T (C),RH (%),P (hPa)";

std::string TowerLine(const std::string& when, const std::string& humidity = "50") {
    // The text passed as when fills two cells, date and time, with its own comma. The humidity
    // applies to the lowest level; the other three stay at 50 and serve as a comparison.
    return when + ",5.0,0," + "20.0," + humidity + ",1000.0,6.0,10,19.5,50,999.0,7.0,20,19.0,50,997.0,8.0,30,18.5,50,994.0";
}

// Either option alone adds the surface level. Its speed is 50 % of the lowest level's: half of
// 9.719 is 4.86, which becomes a whole 5, where the DRWP and AMP surface levels keep their
// decimals. GroundBlockOff is -1 without the surface level and 0 with it.
TEST_F(WindProfilerTest, TowerLevelsWithAndWithoutTheSurface) {
    struct Case {
        int16_t sodar, lidar;
        std::vector<double> heights;
        std::vector<float> pressures, speeds;
        int16_t groundBlockOff;
    };
    const std::vector<Case> cases = {
        {0, 0, {2, 10, 30, 60}, {1000, 999, 997, 994}, {9.719f, 11.663f, 13.607f, 15.551f}, -1},
        // 1000 + 2 x 1 / 8 = 1000.25: 1000, the lowest level's pressure, so 1001.
        {-1, 0, {0, 2, 10, 30, 60}, {1001, 1000, 999, 997, 994}, {5, 9.719f, 11.663f, 13.607f, 15.551f}, 0},
        {0, -1, {0, 2, 10, 30, 60}, {1001, 1000, 999, 997, 994}, {5, 9.719f, 11.663f, 13.607f, 15.551f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sodar) + " " + std::to_string(c.lidar));
        Pgm.SodarOption = c.sodar;
        Pgm.LidarOption = c.lidar;
        Pgm.SurfaceWindPct = 50;
        Modes.GroundBlockOff = 0;
        // Two data lines are listed, and the second is chosen, so the date checked below tells the
        // chosen line from the first.
        selector.soundings.push_back({2, false});
        Open("t.csv", {kTowerLevels, "Date,Time", kTowerNames, TowerLine("12/05/2019,23:55"), TowerLine("13/05/2019,9:05")});
        ASSERT_EQ(Snd.DataForm_s, "Tower");
        EXPECT_EQ(Heights(), c.heights);
        EXPECT_EQ(Pressures(), c.pressures);
        EXPECT_EQ(Speeds(3), c.speeds);
        EXPECT_EQ(Snd.PresLvl, Snd.WindLvl);
        // The tower has four levels, so WindLvl - 3 is its lowest in both forms: 1 of 4 without
        // the surface level, 2 of 5 with it.
        EXPECT_EQ(Snd.DIR(Snd.WindLvl - 3), 360);  // the lowest tower level's 0 is north
        EXPECT_EQ(Modes.GroundBlockOff, c.groundBlockOff);
        EXPECT_EQ(Snd.VELTINFO, "DTG: 2019-05-13 09:05:00");
        EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2019-05-13 09:05:00");
        // Here the whole file is saved, the headers and the lines not chosen included, unlike the
        // lidar and NASA files.
        EXPECT_EQ(Retrieve(), ReadAll(Paths.DriveFileName));
    }
}

// The option asks for a surface level, but the single level at 2 m stays alone and GroundBlockOff
// reads -1, as in a file loaded with both options off.
TEST_F(WindProfilerTest, TowerOfOneLevelGetsNoSurfaceLevel) {
    Pgm.SodarOption = -1;
    Open("t.csv", {"Date,Time,Level #1 (2 m),,,,", "Date,Time", "Date,Time,WS (m/s),WD (deg),T (C),RH (%),P (hPa)",
                   "13/05/2019,9:05,5.0,0,20.0,50,1000.0"});
    EXPECT_EQ(Pressures(), (std::vector<float>{1000}));
    EXPECT_EQ(Heights(), (std::vector<double>{2}));
    EXPECT_EQ(Modes.GroundBlockOff, -1);
}

// Humidities of 0, -999 and 101 give the missing mark 999.9 at the lowest level, while the second
// level, at 50, keeps a dew point. The level itself remains, with its pressure and wind.
TEST_F(WindProfilerTest, TowerDewPointOnlyFromAHumidityOfTheRange) {
    Pgm.SodarOption = 0;
    Pgm.LidarOption = 0;
    for (const std::string humidity : {"0", "-999", "101"}) {
        SCOPED_TRACE(humidity);
        Open("t.csv", {kTowerLevels, "Date,Time", kTowerNames, TowerLine("13/05/2019,9:05", humidity)});
        ASSERT_EQ(Snd.PresLvl, 4);
        EXPECT_EQ(Snd.DPT(1), 999.9f);
        EXPECT_NE(Snd.DPT(2), 999.9f);
    }
    // A saturated level's dew point is never above its temperature.
    Open("t.csv", {kTowerLevels, "Date,Time", kTowerNames, TowerLine("13/05/2019,9:05", "100")});
    // At 100 % the dew point worked out from the humidity could land a little above 20.0 by
    // rounding, so it is held to the temperature as its upper bound as well as being close to it.
    EXPECT_LE(Snd.DPT(1), Snd.TMP(1));
    EXPECT_NEAR(Snd.DPT(1), 20.0, 0.1);
}

TEST_F(WindProfilerTest, TowerChosenTimeOfALongFileAndTheOnlyLineOfAShortOne) {
    Pgm.SodarOption = 0;
    Pgm.LidarOption = 0;
    Lines file = {kTowerLevels, "Date,Time", kTowerNames};
    for (long i = 1; i <= 1497; ++i)
        file.push_back(TowerLine(std::to_string(1 + i / 1440) + "/1/2019," + std::to_string(i % 1440 / 60) + ":" + vb::Format(i % 60, "00")));
    // Line 1,200 of the file.
    selector.soundings.push_back({1197, false});
    Open("t.csv", file);
    EXPECT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2019-01-01 19:57:00");
    // A file of one data line is not listed: that line is the sounding.
    Open("t.csv", {kTowerLevels, "Date,Time", kTowerNames, TowerLine("13/05/2019,9:05")});
    EXPECT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Snd.VELTINFO, "DTG: 2019-05-13 09:05:00");
}

// A sixth column for each level. With the surface option on, the two tower levels become three, so
// the ozone values have to move up along with the pressures and winds.
TEST_F(WindProfilerTest, TowerOzoneColumns) {
    Pgm.SodarOption = -1;
    Open("t.csv", {"Date,Time,Level #1 (2 m),,,,,,Level #2 (10 m),,,,,", "Date,Time",
                   "Date,Time,WS (m/s),WD (deg),T (C),RH (%),P (hPa),O3 (ppb),WS (m/s),WD (deg),T (C),RH (%),P (hPa),O3 (ppb)",
                   "13/05/2019,9:05,5.0,0,20.0,50,1000.0,30.5,6.0,10,19.5,50,999.0,31.5"});
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.OzoneUnitName, "ppb");
    EXPECT_EQ(Snd.OzoneName, "Ozone");
    ASSERT_EQ(Snd.PresLvl, 3);
    // The surface level takes the lowest level's ozone.
    EXPECT_EQ((std::vector<float>{Snd.OZONE(1), Snd.OZONE(2), Snd.OZONE(3)}), (std::vector<float>{30.5f, 30.5f, 31.5f}));
    // Ozone has its own place in the sounding and takes none of the numbered extra columns.
    EXPECT_EQ(Snd.ExtraSet(1), "");
}

// Columns beyond the five known ones are kept under their own titles. The text before the
// parenthesis is the name, its trailing blank included ("SR "), and the text inside is the unit.
// ExtraData takes the column first and then the level: (1)(2) is SR at 10 m, 310.
TEST_F(WindProfilerTest, TowerExtraColumns) {
    Pgm.SodarOption = 0;
    Pgm.LidarOption = 0;
    Open("t.csv", {"Date,Time,Level #1 (2 m),,,,,,,Level #2 (10 m),,,,,,", "Date,Time",
                   "Date,Time,WS (m/s),WD (deg),T (C),RH (%),P (hPa),SR (W/m2),CO2 (ppm),WS (m/s),WD (deg),T (C),RH (%),P (hPa),SR (W/m2),CO2 (ppm)",
                   "13/05/2019,9:05,5.0,0,20.0,50,1000.0,300,400,6.0,10,19.5,50,999.0,310,410"});
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ((std::vector<std::string>{Snd.ExtraName(1), Snd.ExtraUnit(1), Snd.ExtraSet(1)}), (std::vector<std::string>{"SR ", "W/m2", "P"}));
    EXPECT_EQ((std::vector<std::string>{Snd.ExtraName(2), Snd.ExtraUnit(2)}), (std::vector<std::string>{"CO2 ", "ppm"}));
    EXPECT_EQ((std::vector<float>{Snd.ExtraData(1)(1), Snd.ExtraData(1)(2), Snd.ExtraData(2)(1), Snd.ExtraData(2)(2)}),
              (std::vector<float>{300, 310, 400, 410}));
}

}  // namespace
}  // namespace velt::test
