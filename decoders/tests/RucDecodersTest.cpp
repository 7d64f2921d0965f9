// The RUC and MAPS grid-point soundings opened as File > Open opens them and stepped to another
// sounding, and the "Pressure_Alt" table through the recognition cascade, on small files written
// from their layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderFind.h"
#include "decoders/ModelDecoders.h"
#include "decoders/RucDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

// The width is clamped at zero because a negative difference cast to size_t would ask for a huge
// string. Text already wider than its field therefore comes back whole, not cut.
std::string Right(const std::string& text, long width) { return std::string(static_cast<std::size_t>(std::max<long>(0, width - vb::Len(text))), ' ') + text; }

// A data line as the file writes it (six blanks before the type), fields right-aligned.
std::string Data(int type, long p, long h, long t, long d, long dir, long spd) {
    // Pressure, temperature and dew point are written in tenths and height in whole metres, so
    // 8350 stands for 835.0 hPa and -57 for -5.7 degrees; 99999 marks a missing value. The column
    // numbers count from the type digit, as the line reads once its leading blanks are trimmed.
    const std::string trimmed = Columns({{1, std::to_string(type)},
                                         {2, Right(std::to_string(p), 7)},
                                         {10, Right(std::to_string(h), 6)},
                                         {18, Right(std::to_string(t), 5)},
                                         {25, Right(std::to_string(d), 5)},
                                         {32, Right(std::to_string(dir), 5)},
                                         {39, Right(std::to_string(spd), 5)}});
    return "      " + trimmed;
}

// One sounding to be written out. The defaults describe a grid point with a known elevation and
// winds in knots, so a test sets only what it wants to differ.
struct Grid {
    std::string title, date;
    // Longitude is positive to the west here: 104.87 is read as W and -18.60 as E. Sounding()
    // right-aligns the latitude itself but places longitude and elevation as they stand, so these
    // must come padded to six and five characters.
    std::string lat = " 39.77", lon = "104.87", elev = " 1611", unit = "kt";
    std::vector<std::string> data;
    long count = -1;  // the header's line count; -1: the data lines + 4
};

std::vector<std::string> Sounding(const Grid& g) {
    // The count includes four lines besides the data: First() with its six data lines gives 10.
    // Setting g.count makes the header promise a number of lines the sounding does not have.
    const long count = g.count >= 0 ? g.count : static_cast<long>(g.data.size()) + 4;
    // Six header lines come before the data. The decoders find them by position: the date in the
    // second, position and elevation in the fourth, the line count in the fifth, the wind unit in
    // the sixth.
    std::vector<std::string> lines{g.title, g.date, "   CAPE      0    CIN      0  Helic  99999     PW     10",
                                   "      " + Columns({{1, "1"}, {4, "23062"}, {9, "72469"}, {16, Right(g.lat, 7)}, {24, g.lon}, {32, g.elev}, {38, "99999"}}),
                                   "      " + Columns({{1, "2"}, {4, "99999"}, {25, Right(std::to_string(count), 5)}}),
                                   "      " + Columns({{1, "3"}, {42, g.unit}})};
    lines.insert(lines.end(), g.data.begin(), g.data.end());
    return lines;
}

const std::string kForecast = "RUC 3 h forecast valid for grid point 3.2 nm / 10 deg from DEN:";
// An analysis title carries no forecast hours, only two blanks after the model name. The
// information line built from it gains "00 h" at that place, while a forecast title keeps its own
// hours.
const std::string kAnalysis = "RUC  analysis valid for grid point 3.2 nm / 10 deg from DEN:";

Grid First() {
    Grid g;
    g.title = kForecast;
    g.date = "RUC         12     30      JUN    2023";
    // Each line exercises one rule. Those with a temperature feed the pressure levels and their
    // winds; those without one give height levels, whatever their type, as the last line shows
    // with type 4 at 600 hPa.
    g.data = {Data(9, 8350, 1611, 99999, 99999, 230, 4),  // surface, no temperature: the elevation
              Data(4, 8000, 1941, -57, -137, 240, 9),     // mandatory
              Data(5, 8000, 1950, -58, -140, 245, 10),    // significant at the same pressure
              Data(6, 7500, 2500, 99999, 99999, 250, 20), // wind only
              Data(5, 7000, 3100, -100, -50, 0, 30),      // dew point above the temperature
              Data(4, 6000, 4200, 99999, 99999, 260, 40)};
    return g;
}

Grid Second() {
    Grid g;
    g.title = kAnalysis;
    g.date = "RUC         15     30      JUN    2023";
    // 99999 is the missing elevation. As there is no surface line (type 9) to supply one either,
    // the sounding must end up with ElevM 0 and ElevUnknown set.
    g.elev = "99999";
    g.unit = "ms";
    g.lat = "-33.97";
    g.lon = "-18.60";
    // The last line has a complete temperature and wind at 1150.0 hPa, so it would add to both
    // pressure sets if its pressure did not rule it out.
    g.data = {Data(5, 9000, 900, 150, 100, 180, 100), Data(6, 8500, 1500, 99999, 99999, 190, 50), Data(4, 11500, 0, 200, 100, 200, 50)};
    return g;
}

class RucDecodersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallModelDecoders();
        InstallRawFinders();
    }
    // Both answers have to be queued before VeltLoad(), which asks for the file and then for the
    // sounding; n is the number of the sounding to choose, counted from 1.
    void Open(const std::string& path, long n) {
        prompts.answerFiles({path});
        selector.soundings.push_back({n, false});
        VeltLoad();
    }
    // The soundings follow one another without a separator, so the load has to find where each
    // begins from the text itself. The file name is fixed: a second call in the same test replaces
    // the first file.
    std::string File(const std::vector<Grid>& grids) {
        std::vector<std::string> lines;
        for (const Grid& g : grids) {
            const std::vector<std::string> s = Sounding(g);
            lines.insert(lines.end(), s.begin(), s.end());
        }
        return dir.write("ruc.txt", Join(lines));
    }
};

// The six header lines of a sounding taken from the line buffer at its first line: trimmed into
// the header lines, the listing line built from them, the data-line count of the fifth line.
TEST_F(RucDecodersTest, TheHeaderOfASoundingInTheLineBuffer) {
    Grid g = First();
    // 104 less the four other lines is the 100 the makers must return. Only six data lines are
    // stored, so the result comes from the header and not from counting.
    g.count = 104;
    ClearLineBuffer();
    StoreLine("a line before the sounding", 10);
    for (const std::string& l : Sounding(g)) StoreLine("  " + l + "  ", 10);
    // The makers leave their listing line in Load.c_s; the information line of the displayed
    // sounding must survive the listing of others.
    Snd.VELTINFO = "the sounding on display";
    struct Case {
        const char* name;
        long (*maker)(long);
        std::string title;
    };
    const Case cases[] = {{"MAPS", MAPSmaker, "MAPS 3 h forecast valid for grid point"},
                          {"RUC analysis", RUCmaker, "RUC  analysis valid for grid point"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load.StoredLines(2) = c.title;
        EXPECT_EQ(c.maker(2), 100);
        for (long k = 1; k <= 6; ++k) EXPECT_EQ(Load.TextArray(k), vb::Trim(Load.StoredLines(k + 1))) << k;
        const std::string& l2 = Load.TextArray(2);
        EXPECT_EQ(Load.c_s, c.maker == MAPSmaker ? MAPSinfo(c.title, l2) : RUCinfo(c.title, l2));
        EXPECT_EQ(Snd.VELTINFO, "the sounding on display");
    }
    EXPECT_EQ(Load.c_s, "RUC  00 h analysis valid for grid point 12Z,  30 JUN 2023");
    // A header the buffer does not hold whole.
    EXPECT_THROW(MAPSmaker(Load.StoredLineCount - 4), vb::RuntimeError);
}

TEST_F(RucDecodersTest, ARucFileOpenedAndSteppedToItsSecondSounding) {
    Open(File({First(), Second()}), 1);
    ASSERT_EQ(Index.NumVelts, 2);
    EXPECT_EQ(Snd.DataForm_s, "RUC");
    EXPECT_EQ(Load.FileFormat, "OTHER");
    EXPECT_EQ(Snd.VELTINFO, kForecast + " 12Z,  30 JUN 2023");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 12:00:00");
    EXPECT_EQ(Snd.ElevM, 1611);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_DOUBLE_EQ(Snd.LatDM, 39.77);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 104.87);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.WindUnitMS, 0);
    // The significant line at 800 hPa adds nothing; the wind-only lines are height levels.
    ASSERT_EQ(Snd.PresLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 800);
    EXPECT_FLOAT_EQ(Snd.TMP(1), -5.7f);
    EXPECT_FLOAT_EQ(Snd.DPT(1), -13.7f);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 700);
    EXPECT_FLOAT_EQ(Snd.DPT(2), -10.0f);
    ASSERT_EQ(Snd.PresLvlX, 2);
    EXPECT_FLOAT_EQ(Snd.PWindPRS(1), 800);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 9);
    EXPECT_FLOAT_EQ(Snd.PWindDIR(2), 360);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.WindLvlBase, 3);
    // Heights are above the surface elevation: 0 for the surface line, 2500 - 1611 = 889 and 4200
    // - 1611 = 2589. The winds at 800 and 700 hPa are absent, as they belong to the pressure-wind
    // set.
    const std::vector<double> heights{0, 889, 2589};
    const std::vector<int> dirs{230, 250, 260};
    for (long i = 1; i <= 3; ++i) {
        EXPECT_EQ(Snd.HGT(i), heights[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ(Snd.DIR(i), dirs[static_cast<std::size_t>(i - 1)]) << i;
    }
    // The copy in retrieve.dat runs from the title of the chosen sounding to its last data line,
    // with nothing of the second sounding after it.
    const std::string retrieved = ReadAll(Paths.DriveUser + "retrieve.dat");
    EXPECT_TRUE(retrieved.starts_with(kForecast + "\r"));
    EXPECT_TRUE(retrieved.ends_with("4   6000   4200  99999  99999    260     40\r\r\n"));

    // Stepping on reads the RUC sounding as RUC.
    Index.SoundingNum = 2;
    Snd.VELTINFO = Index.SoundingList(2);
    ASSERT_TRUE(ReadChosenSounding());
    EXPECT_EQ(Snd.DataForm_s, "RUC");
    EXPECT_EQ(Snd.VELTINFO, RUCinfo(kAnalysis, vb::Trim(Second().date)));
    EXPECT_EQ(Snd.VELTINFO, "RUC  00 h analysis valid for grid point 3.2 nm / 10 deg from DEN: 15Z,  30 JUN 2023");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 15:00:00");
    // Tenths of m/s: 100 is 19 knots; the line above 1100 hPa is dropped whole.
    EXPECT_EQ(Snd.WindUnitMS, 1);
    ASSERT_EQ(Snd.PresLvl, 1);
    ASSERT_EQ(Snd.PresLvlX, 1);
    EXPECT_FLOAT_EQ(Snd.PWindSPD(1), 19);
    // No elevation in the header and no surface line: heights above 0, as ElevM.
    ASSERT_EQ(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.HGT(1), 1500);
    // 50 tenths is 5 m/s, or 9.7 knots, rounded to 10.
    EXPECT_FLOAT_EQ(Snd.SPD(1), 10);
    EXPECT_EQ(Snd.ElevM, 0);
    EXPECT_EQ(Snd.ElevUnknown, 1);
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_EQ(Snd.LonHem, "E");
}

TEST_F(RucDecodersTest, AMapsFileIsReadAsMaps) {
    // The titles are swapped against the RUC test, so here the analysis is the sounding opened.
    // The levels are those of First(), hence the same counts.
    Grid g = First();
    g.title = "MAPS analysis valid for grid point 3.2 nm / 10 deg from DEN:";
    g.date = "MAPS        12     30      JUN    2023";
    Grid h = Second();
    h.title = "MAPS 3 h forecast valid for grid point 3.2 nm / 10 deg from DEN:";
    h.date = "MAPS        15     30      JUN    2023";
    Open(File({g, h}), 1);
    EXPECT_EQ(Snd.DataForm_s, "MAPS");
    EXPECT_EQ(Snd.VELTINFO, MAPSinfo(g.title, vb::Trim(g.date)));
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2023-06-30 12:00:00");
}

// The header counts more data lines than the file holds: RUC ends quietly with what it read,
// MAPS leaves the fault to the load driver.
TEST_F(RucDecodersTest, AShortSoundingEndsRucQuietlyAndMapsWithItsFault) {
    Grid g = First();
    // Asks for 12 - 4 = 8 data lines where six exist. The array has room for 20 lines, so the two
    // that are wanted lie inside it but are given no text here.
    g.count = 12;
    Load.StoredLines.redim(1, 20);
    const std::vector<std::string> lines = Sounding(g);
    for (std::size_t i = 0; i < lines.size(); ++i) Load.StoredLines(static_cast<long>(i) + 1) = lines[i];
    Load.StoredLineCount = static_cast<long>(lines.size());
    Load.SoundingStartLines.redim(1, 1);
    Load.SoundingStartLines(1) = 1;
    Index.NumVelts = 1;
    Index.SoundingNum = 1;
    Snd.VELTINFO = "before";
    Snd.DataForm_s = "RUC";
    LoadRUC();
    // Levels are stored as the lines are read and so remain, whereas the information line and
    // retrieve.dat stay untouched when the data run out.
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.VELTINFO, "before");
    EXPECT_FALSE(vb::FileExists(Paths.DriveUser + "retrieve.dat"));
    EXPECT_THROW(LoadMAPS(), vb::RuntimeError);
}

TEST_F(RucDecodersTest, APressureAltitudeTable) {
    // Fields sit at fixed columns: altitude in feet, pressure, direction, speed, temperature, dew
    // point. The blank lines among the rows below are passed over and do not end the table.
    auto row = [](const std::string& alt, const std::string& p, const std::string& dir, const std::string& spd, const std::string& t,
                  const std::string& d) { return Columns({{1, Right(alt, 6)}, {7, Right(p, 7)}, {17, Right(dir, 3)}, {20, Right(spd, 4)}, {30, Right(t, 6)}, {36, Right(d, 6)}}); };
    const std::vector<std::string> lines{"NOAA/NCEP model sounding",
                                         "   Alt Pressure_Alt  Wind       Temp   Dewpt",
                                         "  (ft)   (mb)   (deg) (kt)     (C)    (C)",
                                         "------",
                                         row("1148", "965.0", "150", "23", "27.8", "23.8"),
                                         "",
                                         "    ",
                                         row("2500", "925.0", "0", "10", "24.6", "*"),
                                         row("2600", "925.0", "160", "12", "24.0", "30.0"),
                                         row("4800", "850.0", "180", "50", "21.0", "14.0"),
                                         row("5000", "0.0", "180", "50", "21.0", "14.0"),
                                         row("9000", "700.0", "215", "51", "11.6", "2.6")};
    Hand("alt.txt", Join(lines));
    DataFinders();
    EXPECT_EQ(Snd.DataForm_s, "NOAA/NCEP MAPS/RUC");
    EXPECT_EQ(Snd.VELTINFO, "VELT Sounding");
    EXPECT_EQ(Snd.LatHem, "");
    // The second 925 hPa line replaces the first in both sets; pressure 0 ends.
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    // 1148 ft is 350 m, taken from the first row. The other heights are measured from it: 2600 ft
    // is 792 m, giving 442, and 4800 ft is 1463 m, giving 1113.
    EXPECT_EQ(Snd.ElevM, 350);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 925);
    EXPECT_FLOAT_EQ(Snd.TMP(2), 24.0f);
    // The row's dew point of 30.0 is above its temperature and is brought down to 24.0.
    EXPECT_FLOAT_EQ(Snd.DPT(2), 24.0f);
    EXPECT_EQ(Snd.DIR(2), 160);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 12);
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.HGT(2), 442);
    EXPECT_EQ(Snd.HGT(3), 1113);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
}

TEST_F(RucDecodersTest, APressureAltitudeTableMarksMissingDewPointsAndNorthAsThreeSixty) {
    const std::vector<std::string> lines{"x", "Pressure_Alt", " (ft)   (mb)", "--",
                                         Columns({{1, "     0"}, {7, "  965.0"}, {17, "  0"}, {20, "  23"}, {30, "  27.8"}, {36, "   *  "}})};
    // The decoder is called directly, without recognition, so the path it reads must be set by
    // hand.
    Paths.DriveFileName = dir.write("alt.txt", Join(lines));
    LoadMAPsRUC();
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.DPT(1), 999.9f);
    EXPECT_EQ(Snd.DIR(1), 360);
}

}  // namespace
}  // namespace velt::test
