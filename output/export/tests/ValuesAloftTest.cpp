// The values the exports and listings look up in the profile (the profile lookups, the wind
// lookups) on the levels of a sounding above its last dew point: the program's own sample, whose
// winds go on to 16 km above its dew points (which end at 250 mb), so that its levels from 228
// to 104 mb are wind levels without a pressure of their own; and the same sample with its dew
// points cut above 500 mb, which adds pressure levels without a dew point. Every element row,
// classic level block column, layer row and listing column there writes its missing value where
// the profile has no dew point, and the profile's own value where it has one, never a lookup's
// marker (999.9, its 999900 for the mixing ratio, 9999) as if it were a value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "analysis/AnalysisHooks.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"
#include "output/export/AdvancedExport.h"
#include "output/export/ClassicLevels.h"
#include "output/export/DumpOptions.h"
#include "output/listings/AnalysesListing.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

using namespace velt;
using namespace velt::xport;

namespace {

constexpr double kFoot = 0.3048;

// The sample's text with the dew point of every temperature line above `cut` mb made 999.9;
// the temperature lines follow the four header lines, as many as the first line's count says.
std::string DewPointsCutAbove(const std::string& raw, double cut) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; at < raw.size(); at = end + 1) {
        end = raw.find('\n', at);
        if (end == std::string::npos) end = raw.size();
        lines.push_back(raw.substr(at, end - at));
    }
    const std::string& first = lines.at(0);
    const std::size_t lastComma = first.rfind(','), countComma = first.rfind(',', lastComma - 1);
    const long count = std::stol(first.substr(countComma + 1, lastComma - countComma - 1));
    for (long k = 4; k < 4 + count; ++k) {
        std::string& line = lines.at(static_cast<std::size_t>(k));
        const std::size_t c1 = line.find(','), c2 = line.find(',', c1 + 1);
        if (std::stod(line.substr(0, c1)) < cut) line = line.substr(0, c2 + 1) + "999.9";
    }
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

class ValuesAloft : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveUser = Paths.DriveConfigs = Paths.DriveD = dir.path() + "/";
        AnalysisHooks.ProgressShown = [] { return false; };
        LoadParameterList();
        LoadElementList();
    }
    void TearDown() override {
        AnalysisHooks.ProgressShown.uninstall();
        Reset();
    }
    static void Reset() {
        XL = {};
        Snd = {};
        Analysis = {};
        Index = {};
        Words = {};
        Paths = {};
        Dump = {};
    }
    void Open(const std::string& text) {
        Paths.DriveFileName = dir.write("SAMPLE.RAW", text);
        LoadRAW("");
        Snd.VELTNAME = Paths.DataFileName = "SAMPLE.RAW";
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR") << Words.StoredError;
    }
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
};

// The raw markers of the lookups, which no written value may be.
bool Marker(double v) {
    for (double m : {999.9, 999.9 * 1000, 9999.0, 999.0, 99999.0, double(999.9f), 999.9f - 273.15})
        if (std::abs(v - m) < 0.06) return true;
    return false;
}

TEST_F(ValuesAloft, EveryLookedUpValueAboveTheLastDewPointIsTheProfilesOrMissing) {
    const std::string sample = vb::ReadFileBytes(std::string(VELT_SOURCE_DIR) + "/share/SAMPLE.RAW");
    const struct {
        const char* what;
        std::string text;
        double lastDewPoint;  // mb: the highest level of the file with a dew point
        int pressureLevelsWithout;  // at least
    } soundings[] = {{"the sample", sample, 250, 11}, {"its dew points cut above 500 mb", DewPointsCutAbove(sample, 500), 500, 20}};

    // What each element writes on such a level: the missing value where it needs a dew point
    // (D-Value too: it is the height of a moist level), 0 for the cloud water, a value of the
    // profile for the level's own place and temperature (the virtual temperatures are the dry
    // air's); the others (the winds, which the wind lookup cannot give above the top wind, the
    // flags, the layers) only never a marker.
    const std::set<std::string> moist = {
        "Equivalent Potential Temperature", "Theta-e wrt Ice", "Dewpoint", "Dewpoint Depression",
        "Frost Point Temperature", "Relative Humidity", "Relative Humidity wrt Ice",
        "Wet-bulb Temperature", "Wet-bulb Potential Temperature", "D-Value",
        "Density", "Density Altitude", "Refractivity N-units", "Refractivity K-units", "Mixing Ratio",
        "Liquid Water {radiometer}", "Vapor Density {radiometer}", "Absolute Humidity", "Potential Vorticity Units"};
    const std::set<std::string> present = {" Level #",           "Pressure",
                                           "Temperature",        "Potential Temperature",
                                           "Height",             "Virtual Temperature",
                                           "Virtual Potential Temperature"};

    for (const auto& s : soundings) {
        SCOPED_TRACE(s.what);
        Reset();
        Paths.DriveUser = Paths.DriveConfigs = Paths.DriveD = dir.path() + "/";
        LoadParameterList();
        LoadElementList();
        Open(s.text);
        const auto& A = Analysis;
        // The levels above the file's last dew point, by the file's own pressures and heights:
        // the wind levels above it without a pressure, and the pressure levels above it.
        long lastDew = 0;
        for (long a = 1; a <= A.AllLvl; ++a)
            if (A.AllPRS(a) >= s.lastDewPoint) lastDew = a;
        ASSERT_GT(lastDew, 0);
        std::vector<long> aloft;
        int withoutPressure = 0, withPressure = 0;
        for (long a = lastDew + 1; a <= A.AllLvl; ++a) {
            aloft.push_back(a);
            (A.AllPRS(a) == 0 ? withoutPressure : withPressure)++;
        }
        EXPECT_GE(withoutPressure, 6);  // 11 to 16 km
        EXPECT_GE(withPressure, s.pressureLevelsWithout);

        // The element rows, as spreadsheet cells and as text lines.
        auto& e = XL.Elem;
        XL.NumSelElements = 0;
        for (long k = 1; k <= XL.NumElements; ++k) {
            const long i = ++XL.NumSelElements;
            e.ElemName(i) = XL.ElementNames(k);
            FindElementData(e.ElemName(i), e.ElemKind(i), e.ElemLabel(i), e.ElemUnits(i), e.ElemMode(i),
                            e.ElemDecimals(i), e.ElemOptionsRef(i));
        }
        ASSERT_EQ(XL.NumSelElements, 40);
        XL.Set.ExportType = "Spreadsheet";
        XL.SoundingCounter = 1;
        std::string none;
        ExportElements(none);
        const double missing = XL.Set.MissingValue;
        for (long a : aloft) {
            SCOPED_TRACE("merged level " + std::to_string(a) + (A.AllPRS(a) == 0 ? " (no pressure)" : ""));
            for (long j = 1; j <= XL.NumSelElements; ++j) {
                const std::string& name = e.ElemName(j);
                SCOPED_TRACE(name);
                const RecordCell& c = XL.ElementTable[std::size_t(a)][std::size_t(j - 1)];
                const double v = c.isText ? vb::Val(c.text) : c.number;
                EXPECT_FALSE(Marker(v)) << v;
                if (moist.count(name)) {
                    EXPECT_EQ(v, missing);
                } else if (name == "Cloud Water (LWC adiabatic)") {
                    EXPECT_EQ(v, 0);
                } else if (present.count(name)) {
                    EXPECT_NE(v, missing);
                }
            }
            // Its pressure is that of its height, between the file's levels around it.
            long pressure = 1;
            while (e.ElemName(pressure) != "Pressure") ++pressure;
            const double p = XL.ElementTable[std::size_t(a)][std::size_t(pressure - 1)].number;
            EXPECT_LT(p, A.AllPRS(lastDew));
            EXPECT_GT(p, 99.0);
        }
        XL.Set.ExportType = "Textfile";
        std::string lines;
        ExportElements(lines);
        EXPECT_EQ(lines.find("999.9"), std::string::npos);
        EXPECT_EQ(lines.find("999900"), std::string::npos);

        // The classic export's level blocks: the default report takes what a level lacks from
        // the profile at its pressure; the old format looks up the wet-bulb temperature and
        // leaves every value of a level without a pressure missing.
        for (long a : aloft) {
            SCOPED_TRACE("classic, merged level " + std::to_string(a));
            const auto d = DefaultLevelValues(a, Dump);
            for (int k : {3, 7, 10, 11, 12}) EXPECT_EQ(d[std::size_t(k)], kReportMissing) << "column " << k;
            EXPECT_GE(d[2], -56);  // the profile's temperature: the file's are -13 to -55.8 there
            EXPECT_LE(d[2], -13);
            // The potential and virtual temperatures need no humidity: the dry air's, from the
            // level's temperature and pressure.
            const double theta = (d[2] + 273.15) * std::pow(1000 / d[0], 0.2857);
            EXPECT_NEAR(d[6], theta, 0.5) << "PT";
            EXPECT_NEAR(d[8], d[2] + 273.15, 0.15) << "VT";
            EXPECT_NEAR(d[9], d[8] * std::pow(1000 / d[0], 0.2857), 0.5) << "vPT";
            const auto o = DosLevelValues(a, Dump);
            for (double v : o) EXPECT_FALSE(Marker(v)) << v;
            for (int k : {3, 7, 13}) EXPECT_EQ(o[std::size_t(k)], kReportMissing) << "old column " << k;
            if (A.AllPRS(a) == 0) {
                for (int k : {2, 6, 8, 9, 11, 12}) EXPECT_EQ(o[std::size_t(k)], kReportMissing) << "old column " << k;
            }
        }

        // The layer and level rows at pressures among those levels.
        XL.Set.Rows = vb::Array<LayerRowSettings>(0, 23);
        const char* rows[][2] = {{"150 mb DPD  C", "C"}, {"150 mb RH %", "%"}, {"150 mb Temp  C", "C"},
                                 {"400 mb DPD  C", "C"}, {"400 mb RH %", "%"}};
        for (long r = 0; r < 5; ++r) {
            XL.Set.Rows(r).RowText = rows[r][0];
            XL.Set.Rows(r).RowUnit = rows[r][1];
            XL.Set.Rows(r).RowOn = -1;
        }
        XL.LastRow = 23;
        std::string layers;
        ExportLayers(layers);
        const std::string m = vb::FileNumber(missing);
        EXPECT_NE(layers.find("\"150 mb DPD  C = \"," + m), std::string::npos) << layers;
        EXPECT_NE(layers.find("\"150 mb RH % = \"," + m), std::string::npos) << layers;
        EXPECT_EQ(layers.find("\"150 mb Temp  C = \"," + m), std::string::npos) << layers;
        EXPECT_EQ(layers.find("\"400 mb RH % = \"," + m) != std::string::npos, s.lastDewPoint > 400) << layers;

        // The record's fields of the mandatory levels among them.
        auto& sel = XL.Sel;
        sel.NumSelected = 0;
        for (const char* n : {"200 mb Dewpoint", "150 mb Dewpoint", "100 mb Dewpoint", "400 mb Dewpoint",
                              "200 mb Temperature"}) {
            const long k = ++sel.NumSelected;
            sel.SelName(k) = n;
            FindData(n, sel.SelKind(k), sel.SelLabel(k), sel.SelUnits(k), sel.SelMode(k), sel.SelDecimals(k),
                     sel.SelOptionsRef(k));
        }
        XL.NumSelElements = 0;
        XL.LayerRowsOn = 0;
        XL.Set.ExportType = "Spreadsheet";
        XL.SoundingCounter = 0;
        std::string record;
        DataExporter(record);
        ASSERT_EQ(XL.RecordValues.size(), 5u);
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(XL.RecordValues[k].number, missing) << sel.SelName(long(k) + 1);
        EXPECT_EQ(XL.RecordValues[3].number == missing, s.lastDewPoint > 400);
        EXPECT_NEAR(XL.RecordValues[4].number, -55.7, 0.05);  // the file's 200 mb temperature

        // The data analyses listing's temperature and dew point at a level (its parcel levels).
        for (double p : {200.0, 150.0, 120.0}) {
            SCOPED_TRACE(p);
            const std::string pair = FormatTempPair(p);
            EXPECT_EQ(pair.find("999"), std::string::npos) << pair;
            EXPECT_NE(pair.find("--"), std::string::npos) << pair;
        }
    }
}

}  // namespace
