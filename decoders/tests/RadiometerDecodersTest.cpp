// The radiometer level-2 decoder on small files written from its two layouts, through File >
// Open (the radiometer listing and its reader) and called as the section builder calls it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/DewPoint.h"
#include "analysis/Moisture.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "sounding/TextHelpers.h"
#include "decoders/DecoderFrame.h"
#include "decoders/RadiometerDecoders.h"
#include "decoders/RadiosondeDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "diagram/Transforms.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/RadiometerLevels.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

// With 50 m spacing the 47 levels run from 0 to 2.3 km, since 46 * 0.05 = 2.3. The CSV and TXT
// layouts both use this grid.
constexpr int kLevels = 47;

// Heights of level c (from 1), km: 0, 0.05, 0.10, ...
double HeightKm(int c) { return (c - 1) * 0.05; }

// Puts a comma before each field but the first, so there is no trailing comma and a field's
// position in the list is its position in the line.
std::string Csv(const std::vector<std::string>& fields) {
    std::string s;
    for (std::size_t i = 0; i < fields.size(); ++i) s += (i ? "," : "") + fields[i];
    return s;
}

// The level values are kept as text, not numbers, so a test can put something unreadable such as
// "x" into a single level. Each vector is 0-based: level c sits at index c - 1.
struct Observation {
    std::string when = "01/31/11 00:02:57";
    double surface = 1000.0;
    std::vector<std::string> temperatures, vapour, humidities, liquid;
};

// The values are simple enough to check by hand. Level 1 is 288.15 K, which is 15.0 C, and level
// 47 is 288.15 - 18.4 = 269.75 K, which is -3.4 C. Humidity runs from 60.5 to 83.5, inside 0..100,
// so the plain profile raises no humidity warning.
Observation Standard() {
    Observation o;
    for (int c = 1; c <= kLevels; ++c) {
        o.temperatures.push_back(vb::Format(288.15 - 0.4 * (c - 1), "0.00"));
        o.vapour.push_back(vb::Format(8.0 - 0.1 * c, "0.00"));
        o.humidities.push_back(vb::Format(60.0 + 0.5 * c, "0.0"));
        o.liquid.push_back(vb::Format(0.01 * c, "0.00"));
    }
    return o;
}

// The CSV height line and the four lines of an observation; `cloudBase` adds the "Cldb" column
// that the first three lines carry before their levels.
std::string CsvHeights(bool cloudBase) {
    // Ten fixed columns come before the levels, so level 1 is field 11, or field 12 once the
    // cloud-base column is added.
    std::vector<std::string> f = {"Record", "Date/Time", "Code", "Tamb(K)", "Rh(%)", "Pres(mb)", "Tir(K)", "Rain", "Quality", "Lv2"};
    if (cloudBase) f.push_back("Cldb");
    for (int c = 1; c <= kLevels; ++c) f.push_back(vb::Format(HeightKm(c), "0.000"));
    return Csv(f);
}

// The four lines share one record number and date-time and differ in their code: 11 temperature,
// 12 vapour, 13 humidity, 14 liquid water.
std::vector<std::string> CsvObservation(const Observation& o, bool cloudBase, int record = 1) {
    auto line = [&](int code, const std::vector<std::string>& values, bool shifted) {
        // These ten fields must match the ten fixed columns of the height line, or each level
        // would be paired with the wrong height. The surface pressure is the sixth.
        std::vector<std::string> f = {vb::CStr(record), o.when, vb::CStr(code), "290.0", "50.0", vb::Format(o.surface, "0.00"),
                                      "260.0", "0", "1", "2"};
        // The cloud base takes field 11 and pushes level 1 to field 12. The liquid water line
        // passes false and keeps level 1 in field 11, even when the height line has the extra
        // column.
        if (shifted && cloudBase) f.push_back("1500");
        f.insert(f.end(), values.begin(), values.end());
        return Csv(f);
    };
    return {line(11, o.temperatures, true), line(12, o.vapour, true), line(13, o.humidities, true),
            line(14, o.liquid, false)};
}

// The pressures the hydrostatic integration gives, recomputed here: first guesses from the
// standard atmosphere shifted to the surface pressure, virtual temperatures from them, then
// p(c) = p(c-1) / 10^(dz / (67.442 Tm)); a humidity outside 0..100 is dry air.
std::vector<double> Integrated(const Observation& o, double elevation) {
    std::vector<double> p;
    // Subtracting this offset makes the first guess at z = 0 equal the observed surface pressure:
    // P(elevation) - (P(elevation) - surface) = surface.
    const double offset = Scaler(elevation, "METER", "P") - o.surface;
    double tvBelow = 0, zBelow = 0;
    for (int c = 1; c <= kLevels; ++c) {
        // Whole metres, which also removes floating-point residue: 3 * 0.05 is slightly more than
        // 0.15, but the height must be 150.
        const double z = vb::CInt(HeightKm(c) * 1000);
        const double guess = std::round((Scaler(z + elevation, "METER", "P") - offset) * 100) / 100;
        // Temperatures are rounded to tenths of a degree C before they enter the integration, so
        // 287.75 K counts as 14.6.
        const double t = std::round((std::stod(o.temperatures[c - 1]) - 273.15) * 10) / 10;
        const double rh = std::stod(o.humidities[c - 1]);
        double e = 0;
        // When the humidity is out of range e stays 0, so w is 0 and the virtual temperature below
        // reduces to the plain kelvin temperature.
        if (rh >= 0 && rh <= 100) e = Vapor(DewPointCalc(guess, t, static_cast<float>(rh), 0, "RH"));
        const double w = 0.62198 * e / (guess - e);
        const double tv = (w / 0.62198 + 1) / (w + 1) * (273.15 + t);
        // Level 1 takes the surface pressure as it is, so the zero starting values of tvBelow and
        // zBelow never enter a result. Above it the layer's mean virtual temperature is used: 50 m
        // at a mean of 288 K gives 50 / (67.442 * 288) = 0.00257, and 1000 falls to about 994.1.
        p.push_back(c == 1 ? o.surface : p.back() / std::pow(10.0, (z - zBelow) / (67.442 * (tv + tvBelow) / 2)));
        tvBelow = tv;
        zBelow = z;
    }
    return p;
}

// Offers two ways in: LoadFile runs the whole user load, Decode calls the decoder alone with the
// shared state set by hand. Both write the lines to a file in the test's folder first.
class RadiometerDecodersTest : public DecoderTest {
protected:
    // The base set-up runs first, then the finders and decoders are installed. Pgm is a global, so
    // it is emptied before the elevation settings are made.
    void SetUp() override {
        DecoderTest::SetUp();
        InstallRawFinders();
        InstallRadiosondeDecoders();
        Pgm = {};
        // Files without GPS elevation take the program's fixed elevation.
        Pgm.RDXOption = -1;
        Pgm.RDXValue = 0;
    }
    // Pgm is emptied again so that the elevation settings do not carry over into tests of other
    // fixtures.
    void TearDown() override {
        Pgm = {};
        DecoderTest::TearDown();
    }
    // The answers must be queued before VeltLoad runs, because the load asks for them as it goes:
    // first the file to open, then, if box is true, one message box.
    void LoadFile(const std::string& name, const std::vector<std::string>& lines, bool box = false) {
        Index = {};
        prompts.answerFiles({dir.write(name, Join(lines))});
        if (box) prompts.answer(1);
        VeltLoad();
    }
    // The decoder called directly on a file of the listed kind, as the section builder calls it.
    void Decode(const std::string& name, const std::vector<std::string>& lines, const std::string& format, long listed,
                const std::string& info) {
        // These globals are what the decoder gets instead of arguments, so all of them are set
        // before the call. With listed above 1, info has to identify the wanted observation.
        Paths.DriveFileName = dir.write(name, Join(lines));
        Snd.VELTNAME = name;
        Load.FileFormat = format;
        Index.NumVelts = listed;
        Snd.VELTINFO = info;
        LoadRadiometric();
    }
    // The text the decoder keeps of the observation it chose. Tests compare it with the source
    // lines to see which ones were picked.
    static std::string Retrieve() { return ReadAll(frame::RetrievePath()); }
};

TEST_F(RadiometerDecodersTest, CsvObservationThroughTheLoad) {
    const Observation o = Standard();
    std::vector<std::string> file = {CsvHeights(false)};
    const std::vector<std::string> obs = CsvObservation(o, false);
    file.insert(file.end(), obs.begin(), obs.end());
    LoadFile("rdx.csv", file);
    ASSERT_EQ(Snd.DataForm_s, "Radiometric");
    ASSERT_EQ(Snd.PresLvl, kLevels);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(Snd.LiquidWaterFlag, -1);
    EXPECT_EQ(Snd.VaporDensityFlag, -1);
    EXPECT_EQ(Snd.CSVLevelSource, 2);
    EXPECT_EQ(Snd.LatLonFormat, "dec");
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1000.0f);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 15.0f);
    // Level 47 is 288.15 - 0.4 * 46 = 269.75 K. Checking both ends of the profile shows that no
    // level was lost or shifted between them.
    EXPECT_FLOAT_EQ(Snd.TMP(kLevels), -3.4f);
    EXPECT_FLOAT_EQ(Snd.VDEN(1), 7.9f);
    EXPECT_FLOAT_EQ(Snd.LIQW(kLevels), 0.47f);
    EXPECT_EQ(Snd.VELTINFO, "Date/Time: 01/31/11 00:02:57");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-01-31 00:02:57");
    // retrieve.dat: the height line and the observation's four lines.
    EXPECT_EQ(Retrieve(), Join({file[0], file[1], file[2], file[3], file[4]}));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(RadiometerDecodersTest, PressuresComeFromTheVirtualTemperatureIntegration) {
    Observation o = Standard();
    o.surface = 1013.25;
    // A humidity above 100 gives no dew point; that level integrates as dry air.
    o.humidities[2] = "104.0";
    std::vector<std::string> file = {CsvHeights(false)};
    const std::vector<std::string> obs = CsvObservation(o, false);
    file.insert(file.end(), obs.begin(), obs.end());
    prompts.answer(1);  // the humidity warning
    Decode("rdx.csv", file, "RadioCSV", 1, "");
    ASSERT_EQ(Snd.PresLvl, kLevels);
    EXPECT_FLOAT_EQ(Snd.DPT(3), 999.9f);
    // Elevation 0 matches the fixed elevation the fixture puts in Pgm.RDXValue.
    const std::vector<double> p = Integrated(o, 0);
    for (int c = 1; c <= kLevels; ++c) {
        SCOPED_TRACE(c);
        // The expected value is rounded to tenths. The tolerance covers half a tenth and a little
        // float error, so a pressure a full tenth away fails.
        EXPECT_NEAR(Snd.PRS(c), std::round(p[c - 1] * 10) / 10, 0.051);
    }
    // Warmer than the standard atmosphere aloft: the pressures are not its pressures.
    EXPECT_GT(std::fabs(Snd.PRS(kLevels) - Scaler(HeightKm(kLevels) * 1000, "METER", "P")), 0.3);
}

TEST_F(RadiometerDecodersTest, CloudBaseColumnMovesAllButLiquidWater) {
    Observation o = Standard();
    std::vector<std::string> file = {CsvHeights(true)};
    const std::vector<std::string> obs = CsvObservation(o, true);
    file.insert(file.end(), obs.begin(), obs.end());
    Decode("rdx.csv", file, "RadioCSV", 1, "");
    ASSERT_EQ(Snd.PresLvl, kLevels);
    // If the extra column were overlooked, level 1 would be read from the 1500 of field 11 and
    // every later level would be one step off.
    EXPECT_FLOAT_EQ(Snd.TMP(1), 15.0f);
    EXPECT_FLOAT_EQ(Snd.VDEN(1), 7.9f);
    EXPECT_FLOAT_EQ(Snd.TMP(2), 14.6f);
    // Liquid water has no cloud-base field: its level 1 is field 11, here the 1500 of the
    // other lines is not in it.
    EXPECT_FLOAT_EQ(Snd.LIQW(1), 0.01f);
    EXPECT_FLOAT_EQ(Snd.LIQW(kLevels), 0.47f);
}

TEST_F(RadiometerDecodersTest, BadLevelIsLeftOutAndTheRestStayContiguous) {
    Observation o = Standard();
    // Index 4 is level 5, at 200 m.
    o.temperatures[4] = "x";
    std::vector<std::string> file = {CsvHeights(false)};
    const std::vector<std::string> obs = CsvObservation(o, false);
    file.insert(file.end(), obs.begin(), obs.end());
    Decode("rdx.csv", file, "RadioCSV", 1, "");
    ASSERT_EQ(Snd.PresLvl, kLevels - 1);
    // Level 4 lies below the bad one and keeps its place: 288.15 - 1.2 = 286.95 K, or 13.8 C.
    EXPECT_FLOAT_EQ(Snd.TMP(4), 13.8f);
    EXPECT_FLOAT_EQ(Snd.TMP(5), 13.0f);  // level 6 of the file
    // Pressure must still fall at each step across the gap, where the layer is 100 m thick instead
    // of 50.
    for (long i = 2; i <= Snd.PresLvl; ++i) EXPECT_LT(Snd.PRS(i), Snd.PRS(i - 1)) << i;
    // Each level keeps its own height, in whole metres.
    ASSERT_EQ(RdxLevels.RDXHeights.ubound(), kLevels - 1);
    EXPECT_EQ(RdxLevels.RDXHeights(4), 150);
    // Slot 5 holds 250 m, the height of file level 6. Had only the temperatures been closed up, it
    // would still hold the 200 m of the dropped level.
    EXPECT_EQ(RdxLevels.RDXHeights(5), 250);
    EXPECT_EQ(RdxLevels.RDXHeights(kLevels - 1), 2300);

    // A second bad level is the load's fault to report.
    o.temperatures[8] = "y";
    file = {CsvHeights(false)};
    const std::vector<std::string> twice = CsvObservation(o, false);
    file.insert(file.end(), twice.begin(), twice.end());
    EXPECT_THROW(Decode("rdx.csv", file, "RadioCSV", 1, ""), vb::RuntimeError);
}

// The file has the usual 47 levels and only its name differs, so the limit of ten comes from the
// name, in upper or lower case.
TEST_F(RadiometerDecodersTest, TestInstrumentFileHasTenLevels) {
    const Observation o = Standard();
    std::vector<std::string> file = {CsvHeights(false)};
    const std::vector<std::string> obs = CsvObservation(o, false);
    file.insert(file.end(), obs.begin(), obs.end());
    for (const char* name : {"TUSTEST.TXT", "tustest.txt"}) {
        SCOPED_TRACE(name);
        Decode(name, file, "RadioCSV", 1, "");
        EXPECT_EQ(Snd.PresLvl, 10);
    }
}

TEST_F(RadiometerDecodersTest, ChosenObservationOfSeveral) {
    std::vector<std::string> file = {CsvHeights(false)};
    // Each observation adds four lines: the first is at indexes 1 to 4, the second at 5 to 8 and
    // the third at 9 to 12. Its hour and surface pressure carry its number, so the result shows
    // which one was read.
    for (int r = 1; r <= 3; ++r) {
        Observation o = Standard();
        o.when = "01/31/11 0" + vb::CStr(r) + ":00:00";
        o.surface = 1000.0 + r;
        const std::vector<std::string> obs = CsvObservation(o, false, r);
        file.insert(file.end(), obs.begin(), obs.end());
    }
    struct Case {
        std::string name;
        long blankAt;  // an empty line before this line (0-based), 0 for none
        bool fails;
    };
    const std::vector<Case> cases = {
        {"clean", 0, false},
        {"blank line before the chosen one", 5, true},
        {"blank line after the chosen one", 13, false},
    };
    // The first 46 characters of the third observation's temperature line take in its record
    // number, date-time and surface pressure, which set it apart from the other two.
    const std::string chosen = vb::Left(file[9], 46);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = file;
        // Position 5 is just before the second observation, so the third moves down by one line.
        // Position 13 is the end of the 13 lines, which puts the blank after everything.
        if (c.blankAt) lines.insert(lines.begin() + c.blankAt, "");
        // A known text is put in the file first, so that a failed decode can be seen to leave it
        // as it was.
        std::ofstream(frame::RetrievePath(), std::ios::binary) << "kept";
        prompts.clear();
        if (c.fails) prompts.answer(1);
        Decode("rdx.csv", lines, "RadioCSV", 3, chosen);
        if (c.fails) {
            EXPECT_EQ(prompts.messages(),
                      std::vector<std::string>{"This RDX datafile does not follow standard format rules.\r\n\r\nThere may be "
                                               "blank lines between each data line.\r\n\r\nSuggest using VELT's text "
                                               "editor to inspect the data file."});
            EXPECT_EQ(prompts.asked().back().title, "Data format problem");
            EXPECT_EQ(Words.ErrorMSG, "error");
            EXPECT_EQ(Snd.PresLvl, 0);
            EXPECT_EQ(Retrieve(), "kept");
        } else {
            EXPECT_TRUE(prompts.messages().empty());
            // The case before this one ended with "error" here, so the word must be gone again by
            // the end of a good decode.
            EXPECT_EQ(Words.ErrorMSG, "");
            EXPECT_EQ(Snd.PresLvl, kLevels);
            // 1003 is the surface pressure of the third observation; the first two would give 1001
            // and 1002.
            EXPECT_FLOAT_EQ(Snd.PRS(1), 1003.0f);
            EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-01-31 03:00:00");
        }
    }
}

// A TXT line: the text before the levels, then each value in 5 characters after a blank.
std::string TxtLine(const std::string& head, const std::vector<double>& values, const char* pattern) {
    // Each value takes six characters, the blank included, so level c starts at a fixed offset
    // after the head. A value longer than five characters is not cut and would push the later ones
    // along.
    std::string s = head;
    for (double v : values) {
        std::string f = vb::Format(v, pattern);
        while (f.size() < 5) f = " " + f;
        s += " " + f;
    }
    return s;
}

TEST_F(RadiometerDecodersTest, TxtObservationThroughTheLoad) {
    std::vector<double> km, t, rh;
    for (int c = 1; c <= kLevels; ++c) {
        km.push_back(HeightKm(c));
        // Both ends fall midway between tenths: 288.1 K is 14.95 C and the top level, 269.7 K, is
        // -3.45 C. The 15.0 and -3.4 expected below therefore pin down how halves are converted.
        t.push_back(288.1 - 0.4 * (c - 1));
        rh.push_back(60.0);
    }
    const std::string stamp = "01/31/11 00:02:57";
    // Six numbers before the temperatures: the surface pressure is the third.
    const std::vector<std::string> file = {
        TxtLine("Heights(km)", km, "0.00"), "Tamb(K) Tir(K) Pres P(mb) levels",
        TxtLine("T" + stamp + "   1.0   2.0 1000.0 290.0  50.0 260.0", t, "0.0"), "V" + stamp + " not decoded",
        TxtLine("H" + stamp + "   1.0   2.0 1000.0 290.0  50.0 260.0", rh, "0.0")};
    // The listing reads the first record's date-time as a CSV one and warns of it.
    LoadFile("rdx.txt", file, true);
    ASSERT_EQ(Load.FileFormat, "RadioTXT");
    ASSERT_EQ(Snd.PresLvl, kLevels);
    EXPECT_EQ(Snd.VELTINFO, "Date: 01/31/11  Time: 00:02:57");
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1000.0f);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 15.0f);
    EXPECT_FLOAT_EQ(Snd.TMP(kLevels), -3.4f);
    // At 60 percent humidity the dew point has to lie below the air temperature.
    EXPECT_LT(Snd.DPT(1), Snd.TMP(1));
    // The caption line, file[1], is left out, while the V line is kept although its values are not
    // decoded.
    EXPECT_EQ(Retrieve(), Join({file[0], file[2], file[3], file[4]}));
    EXPECT_EQ(prompts.asked().back().title, "Probable Date/Time (DTG) error ...");
    // The section builder's call: the date-time form leaves SoundingDTG2 and the flags alone.
    Snd.SoundingDTG2 = "earlier";
    // The load above may have set these, so they are given known values first; otherwise the
    // checks could not tell "left alone" from "set again".
    Snd.LiquidWaterFlag = Snd.VaporDensityFlag = 0;
    Decode("rdx.txt", file, "RadioTXT", 1, "");
    EXPECT_EQ(Snd.PresLvl, kLevels);
    EXPECT_EQ(Snd.SoundingDTG2, "earlier");
    EXPECT_EQ(Snd.LiquidWaterFlag, 0);
    EXPECT_EQ(Snd.VaporDensityFlag, 0);
}


// ---- Scan files ---------------------------------------------------------------------------------

constexpr int kScanLevels = 58;

// Builds a scan file in which each member changes one thing, so a test can spoil a single record
// and keep the rest regular.
struct ScanFile {
    int heights = kScanLevels;
    bool qualityLabel = true;
    // Written as the height of level 2; setting it to "0.000" repeats the height of level 1.
    std::string secondHeight = "0.050";
    bool with301 = true, with404 = true, with405 = false, withLv2 = true;
    double humidity3 = 55.0;

    std::vector<std::string> lines() const {
        // Four fields stand before the values in the height line and in the 401 to 405 records, so
        // a height and its values share the same field number. Level numbers passed to value start
        // at 1.
        auto values = [&](const std::string& head, auto value) {
            std::string s = head;
            for (int c = 1; c <= heights; ++c) s += "," + value(c);
            return s;
        };
        const std::string stamp = "01/31/11 00:02:57";
        std::vector<std::string> l = {"Record,Date/Time,Code,Tamb(K),Rh(%),Pres(mb),Tir(K),Rain,Quality",
                                      "Record,Date/Time,30,GPS Status Quality"};
        if (withLv2) {
            // With the default settings this line is at index 2, and the 401 to 404 records are at
            // 5 to 8. The Retrieve checks depend on that order.
            std::string h = values("Record,Date/Time,400,LV2 Processor", [&](int c) {
                return c == 2 ? secondHeight : vb::Format(HeightKm(c), "0.000");
            });
            if (qualityLabel) h += ",DataQuality";
            l.push_back(h);
        }
        // The coordinates are degrees and minutes run together: -3412.50 is 34 degrees 12.5
        // minutes south and 15030.00 is 150 degrees 30 minutes east. The last field is the
        // elevation in metres.
        l.push_back("1," + stamp + ",31,GPS,-3412.50,15030.00,x,x,x,x,120");
        // The third value is the surface pressure. The 263.15 K after it comes out as the cloud
        // base temperature of -10 C, and the 0.5 as the rain.
        l.push_back("2," + stamp + ",201,290.0,50.0,1000.0,263.15,0.5");
        l.push_back(values("4," + stamp + ",401,Zenith", [](int c) { return vb::Format(288.15 - 0.4 * (c - 1), "0.00"); }));
        l.push_back(values("5," + stamp + ",402,Zenith", [](int c) { return vb::Format(8.0 - 0.1 * c, "0.000"); }));
        l.push_back(values("6," + stamp + ",403,Zenith", [](int c) { return vb::Format(0.01 * c, "0.000"); }));
        if (with404)
            l.push_back(values("7," + stamp + ",404,Zenith", [&](int c) { return vb::Format(c == 3 ? humidity3 : 55.0, "0.000"); }));
        // The extra 0.004 is there to be rounded away: the test expects exactly 1000.0 and 990.0
        // within float precision.
        if (with405)
            l.push_back(values("8," + stamp + ",405,Zenith", [](int c) { return vb::Format(1000.004 - 10 * (c - 1), "0.000"); }));
        // Vapour comes before liquid here, while the scalars are filled the other way round: 0.10
        // goes to scalar 1 and 1.25 to scalar 2.
        if (with301) l.push_back("9," + stamp + ",301,1.25,0.10,-1,2,0");
        return l;
    }
};

class RadiometerScanTest : public RadiometerDecodersTest {
protected:
    void SetUp() override {
        RadiometerDecodersTest::SetUp();
        // The failure exit saves the system settings: into the test's folder.
        Paths.DriveConfigs = dir.path() + "/";
    }
    // The lines as the listing keeps them, the observation listed at its 401 record.
    void Scan(const std::vector<std::string>& lines) {
        // Stands in for the listing: it fills the stored lines and start lines that the scan
        // decoder works from, so no file is written or opened here.
        Load.StoredLines.redim(static_cast<long>(lines.size()));
        Load.RDXFirst31 = 0;
        long listed = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The stored lines are numbered from 1, the vector from 0.
            const long n = static_cast<long>(i) + 1;
            Load.StoredLines(n) = lines[i];
            // The commas matter: without them the 31 in the date 01/31/11 would match as well.
            // Only the first such line is kept.
            if (Load.RDXFirst31 == 0 && Contains(lines[i], ",31,")) Load.RDXFirst31 = n;
            if (listed == 0 && Contains(lines[i], ",401,")) listed = n;
        }
        Load.StoredLineCount = static_cast<long>(lines.size());
        Load.SoundingStartLines.redim(1);
        Load.SoundingStartLines(1) = listed;
        Index.NumVelts = 1;
        Index.SoundingNum = 1;
        Load.RadioScanDataType_s = "Zenith";
        // Clears the level count of an earlier Scan in the same test, so that a file with 60
        // heights is not read as one with 58.
        Load.RDXLevels = 0;
        Load.FileFormat = "RadioCSVscans";
        Snd.VELTNAME = "scan.csv";
        LoadRadiometricScans();
    }
};

TEST_F(RadiometerScanTest, ObservationOfTheScanModeThroughTheLoad) {
    // The GPS elevation, not the program's fixed one.
    Pgm.RDXElevFlag = 0;
    const std::vector<std::string> file = ScanFile{}.lines();
    LoadFile("scan.csv", file);
    ASSERT_EQ(Load.FileFormat, "RadioCSVscans");
    // The quality label is no height.
    EXPECT_EQ(Load.RDXLevels, kScanLevels);
    ASSERT_EQ(Snd.PresLvl, kScanLevels);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1000.0f);
    for (long i = 2; i <= Snd.PresLvl; ++i) EXPECT_LT(Snd.PRS(i), Snd.PRS(i - 1)) << i;
    EXPECT_FLOAT_EQ(Snd.TMP(1), 15.0f);
    EXPECT_FLOAT_EQ(Snd.VDEN(1), 7.9f);
    EXPECT_FLOAT_EQ(Snd.LIQW(kScanLevels), 0.58f);
    EXPECT_LT(Snd.DPT(1), Snd.TMP(1));
    EXPECT_EQ(Snd.LatHem + Snd.LonHem, "SE");
    EXPECT_NEAR(Snd.LatDM, 34 + 12.5 / 60, 1e-9);
    EXPECT_NEAR(Snd.LonDM, 150.5, 1e-9);
    EXPECT_FLOAT_EQ(Snd.ElevM, 120);
    EXPECT_EQ(Snd.VELTINFO, "Zenith  Date/Time: 01/31/11 00:02:57");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2011-01-31 00:02:57");
    EXPECT_EQ(Snd.LiquidWaterFlag, -1);
    EXPECT_EQ(Snd.VaporDensityFlag, -1);
    EXPECT_EQ(RdxLevels.RDXScanmode_s, "Zenith");
    ASSERT_EQ(RdxLevels.RDXHeights.ubound(), kScanLevels);
    EXPECT_EQ(RdxLevels.RDXHeights(1), 0);
    for (long i = 2; i <= kScanLevels; ++i) EXPECT_GT(RdxLevels.RDXHeights(i), RdxLevels.RDXHeights(i - 1)) << i;
    const std::vector<std::string> names = {Snd.ScalarName(1), Snd.ScalarName(2), Snd.ScalarName(3),
                                            Snd.ScalarName(4), Snd.ScalarName(5), Snd.ScalarName(6)};
    EXPECT_EQ(names, (std::vector<std::string>{"Int.Liquid", "Int.Vapor", "CldBaseHgt", "CldBaseTmp", "Rain", "Quality"}));
    EXPECT_EQ(Snd.ScalarUnit(2), "cm@(Radiometrics)");
    const std::vector<float> values = {Snd.Scalar(1), Snd.Scalar(2), Snd.Scalar(3), Snd.Scalar(4), Snd.Scalar(5), Snd.Scalar(6)};
    // A cloud base of -1 is none.
    EXPECT_EQ(values, (std::vector<float>{0.1f, 1.25f, -32000.0f, -10.0f, 0.5f, 2.0f}));
    // The height line and the four profile records are kept. The GPS, 201 and 301 records are used
    // for the result but are not copied.
    EXPECT_EQ(Retrieve(), Join({file[2], file[5], file[6], file[7], file[8]}));
    EXPECT_TRUE(prompts.messages().empty());

    // Read again by number, as the time sections read the listed observations.
    ClearData();
    // The load has already listed the file, so setting the number is enough to choose the
    // observation for the next read.
    Index.SoundingNum = 1;
    ASSERT_TRUE(ReadChosenSounding());
    EXPECT_EQ(Snd.PresLvl, kScanLevels);
    EXPECT_EQ(Snd.VELTINFO, "Zenith  Date/Time: 01/31/11 00:02:57");

    // Another file is counted afresh.
    ScanFile sixty;
    sixty.heights = 60;
    sixty.qualityLabel = false;
    LoadFile("other.csv", sixty.lines());
    // A count left over from the first file would give 58 here.
    EXPECT_EQ(Load.RDXLevels, 60);
    EXPECT_EQ(Snd.PresLvl, 60);
}

TEST_F(RadiometerScanTest, HeightListAndRecordVariants) {
    struct Case {
        std::string name;
        ScanFile file;
        int levels;
    };
    ScanFile sixty;
    sixty.heights = 60;
    sixty.qualityLabel = false;
    ScanFile saturated;
    saturated.humidity3 = 100;
    ScanFile noLv2;
    // Without the height line no levels can be placed. The expected result is an empty sounding
    // with no message and no error word, not a failure.
    noLv2.withLv2 = false;
    const std::vector<Case> cases = {
        {"60 heights grow the arrays", sixty, 60},
        {"humidity 100", saturated, kScanLevels},
        {"no LV2 Processor line", noLv2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        Scan(c.file.lines());
        // The last case runs after one with 58 levels, so 0 also shows that the earlier levels do
        // not linger.
        EXPECT_EQ(Snd.PresLvl, c.levels);
        EXPECT_EQ(Words.ErrorMSG, "");
        EXPECT_TRUE(prompts.messages().empty());
    }
    // Decoded again because the last case of the loop left no levels to check. At 100 percent the
    // dew point equals the temperature; level 2, at 55 percent, stays below it.
    Scan(saturated.lines());
    EXPECT_FLOAT_EQ(Snd.DPT(3), Snd.TMP(3));
    EXPECT_LT(Snd.DPT(2), Snd.TMP(2));
    // A humidity below 0 has no dew point: the missing one, not -999.
    ScanFile negative;
    negative.humidity3 = -5;
    prompts.answer(1);  // the humidity warning
    Scan(negative.lines());
    EXPECT_EQ(Snd.PresLvl, kScanLevels);
    EXPECT_FLOAT_EQ(Snd.DPT(3), 999.9f);
}

TEST_F(RadiometerScanTest, PressureRecordAndMissingIntegratedRecord) {
    ScanFile f;
    f.with405 = true;
    f.with301 = false;
    const std::vector<std::string> lines = f.lines();
    Scan(lines);
    ASSERT_EQ(Snd.PresLvl, kScanLevels);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 1000.0f);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 990.0f);
    // lines[9] is the 405 record, which is kept along with the profiles when the file has one.
    EXPECT_EQ(Retrieve(), Join({lines[2], lines[5], lines[6], lines[7], lines[8], lines[9]}));
    const std::vector<std::string> names = {Snd.ScalarName(1), Snd.ScalarName(2), Snd.ScalarName(3), Snd.ScalarName(6)};
    // These four scalars come from the 301 record, so without it their names stay empty. Liquid
    // and vapour then read 0, cloud base height and quality -32000.
    EXPECT_EQ(names, std::vector<std::string>(4, ""));
    const std::vector<float> values = {Snd.Scalar(1), Snd.Scalar(2), Snd.Scalar(3), Snd.Scalar(6)};
    EXPECT_EQ(values, (std::vector<float>{0, 0, -32000, -32000}));
    // The cloud base temperature comes from the 201 record and is named even when the 301 record
    // is absent.
    EXPECT_EQ(Snd.ScalarName(4), "CldBaseTmp");
}

TEST_F(RadiometerScanTest, FailuresGoToOneExit) {
    ScanFile duplicate;
    duplicate.secondHeight = "0.000";
    ScanFile no404;
    no404.with404 = false;
    struct Case {
        std::string name;
        ScanFile file;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"duplicate height", duplicate, "The #400 data line of height data contains duplicate values of =>0.000"},
        {"no 404 record", no404, "Missing, insufficient or corrupt 404 data for Zenith"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A section build: no box, the word for the builder.
        prompts.clear();
        Words.MSG.clear();
        Modes.NoDataChecks = -1;
        // A name is put in first so that the failure can be seen to clear it. The same is done
        // again before the second run.
        Sys.Autoload = "last.csv";
        Scan(c.file.lines());
        // Set back before the checks, so that the second Scan of this case takes the path with the
        // message box.
        Modes.NoDataChecks = 0;
        EXPECT_EQ(Words.MSG, "RDX_error");
        EXPECT_TRUE(prompts.messages().empty());
        EXPECT_EQ(Sys.Autoload, "");
        // The user's load: the box with the reason.
        Sys.Autoload = "last.csv";
        prompts.answer(1);
        Scan(c.file.lines());
        EXPECT_EQ(Words.ErrorMSG, "error");
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Unable to complete decode process.\r\n\r\n" + c.reason +
                                                               "\r\n\r\nContact NIV for assistance."});
        EXPECT_EQ(prompts.asked().back().title, "Radiometric data error");
        EXPECT_EQ(Sys.Autoload, "");
    }
}

TEST_F(RadiometerScanTest, ProfileRecordWithoutADateTime) {
    std::vector<std::string> lines = ScanFile{}.lines();
    // Only the text before ",401," is replaced. The scan mode and the values stay intact, so the
    // unreadable date-time is the sole fault in the record.
    for (std::string& line : lines)
        if (Contains(line, ",401,")) line = "4,not a time" + line.substr(line.find(",401,"));
    // Two boxes come up in turn, the date-time warning and then the failure, and each needs its
    // own answer.
    prompts.answer(1).answer(1);
    Scan(lines);
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked().at(0).title, "Probable Date/Time (DTG) error ...");
    // This failure carries no reason sentence, unlike the duplicate height and the absent 404
    // record.
    EXPECT_EQ(prompts.messages().at(1), "Unable to complete decode process.\r\n\r\nContact NIV for assistance.");
    EXPECT_EQ(prompts.asked().at(1).title, "Radiometric data error");
    EXPECT_EQ(Words.ErrorMSG, "error");
}

}  // namespace
}  // namespace velt::test
