#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/LookupTables.h"
#include "analysis/Moisture.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"

namespace velt {
namespace {

struct TableLine {
    float value = 0;  // g/kg or deg C
    std::vector<float> T;
};

// Reads a table back in the layout the reference curves expect and checks its line structure.
std::vector<TableLine> ReadTable(const std::string& path, int lines, int points) {
    const std::string bytes = test::ReadAll(path);
    std::size_t crlf = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++crlf;
    EXPECT_EQ(crlf, static_cast<std::size_t>(1 + 2 * lines)) << path;

    vb::ItemReader r(bytes);
    EXPECT_EQ(r.readInteger(), lines);
    std::vector<TableLine> table(static_cast<std::size_t>(lines));
    for (TableLine& line : table) {
        line.value = r.readSingle();
        EXPECT_EQ(r.readInteger(), points);
        for (int k = 0; k < points; ++k) line.T.push_back(r.readSingle());
    }
    EXPECT_TRUE(r.atEndOfItems());
    return table;
}

class LookupTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveAllUsers = dir.path() + "/";
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Paths = {};
        Pgm = {};
        Engine = {};
        Words = {};
    }
    std::string wet() const { return dir.file("VELT.WET"); }
    std::string sat() const { return dir.file("VELT.SAT"); }
    test::TempDir dir;
};

TEST_F(LookupTablesTest, MixingRatioLinesRoundTripThroughMoisture) {
    MakeWETFile();
    const std::vector<TableLine> table = ReadTable(wet(), 40, 10);
    EXPECT_FLOAT_EQ(table.front().value, 0.1f);
    EXPECT_FLOAT_EQ(table[10].value, 4.0f);
    EXPECT_FLOAT_EQ(table.back().value, 140.0f);
    for (const TableLine& line : table)
        for (std::size_t k = 0; k < kWetTablePressures.size(); ++k) {
            const double w = 1000 * Moisture(kWetTablePressures[k], line.T[k]).w;
            EXPECT_NEAR(w, line.value, line.value * 0.002) << line.value << " g/kg at " << kWetTablePressures[k];
            EXPECT_FLOAT_EQ(line.T[k], TableValue(line.T[k]));  // two decimals
        }
}

TEST_F(LookupTablesTest, SaturatedAdiabatsFollowLiftSat) {
    Engine.LPLindex = 3;
    MakeSATFile();
    EXPECT_EQ(Engine.LPLindex, 3.0f);

    const std::vector<TableLine> table = ReadTable(sat(), 32, 28);
    for (std::size_t k = 0; k < table.size(); ++k) {
        const TableLine& line = table[k];
        EXPECT_FLOAT_EQ(line.value, -22.5f + 2.5f * static_cast<float>(k));
        EXPECT_EQ(line.T.size(), 28u);  // the 55 deg C adiabat too reaches 100 mb
        EXPECT_NEAR(line.T[1], line.value, 0.015);  // through its wet-bulb potential temperature at 1000 mb
        const double thetaES = Moisture(1000, line.value).thetaE;
        for (std::size_t p = 0; p < kSatTablePressures.size(); ++p) {
            // On the adiabat within the rounding to 0.005 deg C, through the local slope of theta-e.
            const float P = kSatTablePressures[p], T = line.T[p];
            const double slope = (Moisture(P, T + 0.5).thetaE - Moisture(P, T - 0.5).thetaE);
            EXPECT_NEAR(Moisture(P, T).thetaE, thetaES, 0.006 * slope + 0.01) << line.value << " at " << P;
            if (p > 0) {
                EXPECT_LT(T, line.T[p - 1]);
            }
        }
    }
}

TEST_F(LookupTablesTest, ValuesAreKeptToTwoDecimals) {
    struct Case {
        double T;
        float kept;
    };
    for (const Case& c : {Case{-21.3749, -21.37f}, Case{-21.375, -21.38f}, Case{12.3449, 12.34f}, Case{0.004, 0.0f}})
        EXPECT_EQ(TableValue(c.T), c.kept) << c.T;
}

TEST_F(LookupTablesTest, TheIceOptionChangesOnlyTheColdValues) {
    MakeWETFile();
    MakeSATFile();
    const std::vector<TableLine> wetWater = ReadTable(wet(), 40, 10), satWater = ReadTable(sat(), 32, 28);
    Pgm.SatVaporPres_s = "Ice";
    MakeWETFile();
    MakeSATFile();
    const std::vector<TableLine> wetIce = ReadTable(wet(), 40, 10), satIce = ReadTable(sat(), 32, 28);

    EXPECT_NE(wetIce.front().T, wetWater.front().T);  // 0.1 g/kg lies far below 0 deg C
    EXPECT_EQ(wetIce.back().T, wetWater.back().T);    // 140 g/kg lies above 0 deg C throughout
    EXPECT_NE(satIce.front().T, satWater.front().T);
    // Ice holds less vapour at a given temperature: the same ratio needs a warmer one.
    EXPECT_GT(wetIce.front().T[0], wetWater.front().T[0]);
}

TEST_F(LookupTablesTest, ARunWithoutTheRightLeavesTheTablesUntouched) {
    Paths.ServerPC = 0;
    MakeWETFile();
    MakeSATFile();
    EXPECT_FALSE(vb::FileExists(wet()));
    EXPECT_FALSE(vb::FileExists(sat()));

    const std::string old = "40\r\nout of date\r\n";
    dir.write("VELT.WET", old);
    dir.write("VELT.SAT", old);
    MakeWETFile();
    MakeSATFile();
    EXPECT_EQ(test::ReadAll(wet()), old);
    EXPECT_EQ(test::ReadAll(sat()), old);
}

TEST_F(LookupTablesTest, AMissingFolderIsReportedAndWritesNothing) {
    Paths.DriveAllUsers = dir.path() + "/missing/";
    try {
        MakeWETFile();
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::PathNotFound);
    }
    EXPECT_FALSE(vb::FileExists(dir.path() + "/missing/VELT.WET"));
}

TEST_F(LookupTablesTest, AnAdiabatThatCannotBeFollowedIsReportedNotWrittenAsZero) {
    // The table's own adiabats are followed from first guesses that always work, and so is the
    // steep one of 60 deg C from a guess 40 K off; a search that fails (here from a guess far
    // off) must stop the table instead of writing 0 deg C.
    Engine.LPLindex = kNoParcelLevel;
    struct Case {
        float thetaW, p;
        double guess;
        const char* detail;  // empty: the adiabat is followed
    };
    for (const Case& c : {Case{20, 500, 0, ""}, Case{20, 500, 1e4, "no saturated adiabat of 20 deg C at 500 mb"},
                          Case{60, 500, 0, ""}}) {
        SCOPED_TRACE(testing::Message() << c.thetaW << " at " << c.p << " from " << c.guess);
        try {
            const float T = SaturatedAdiabatAt(c.thetaW, c.p, c.guess);
            EXPECT_STREQ(c.detail, "");
            EXPECT_NEAR(Moisture(c.p, T).thetaE, Moisture(1000, c.thetaW).thetaE, 0.02);
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), vb::err::Overflow);
            EXPECT_EQ(e.detail(), c.detail);
        }
    }
}

TEST_F(LookupTablesTest, ASearchThatNeverSettlesIsReportedInsteadOfHanging) {
    // A zero mixing ratio leaves a zero tolerance, which no secant step meets.
    try {
        MixRatioTemperature(500, 0, -20);
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::Overflow);
    }
    EXPECT_NEAR(1000 * Moisture(500, MixRatioTemperature(500, 1, -20)).w, 1, 0.001);
}

}  // namespace
}  // namespace velt
