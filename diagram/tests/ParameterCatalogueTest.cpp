// The parameter catalogue of the selector: the fixed entries, the user scalars and their sort.

#include <gtest/gtest.h>

#include <string>

#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "diagram/AnalysisBox.h"
#include "diagram/ParameterCatalogue.h"
#include "diagram/tests/DrawFixture.h"
#include "sounding/AnalysisState.h"

namespace velt {
namespace {

// Builds the catalogue from the global settings and sounding into a fresh object for each test,
// then checks its entries by position or by label. The drawing base supplies the recorded screen,
// and the globals set here are cleared before the base tears down its own.
class ParameterCatalogueTest : public test::DrawTest {
protected:
    void TearDown() override {
        ThermoBox = {};
        Analysis = {};
        DrawTest::TearDown();
    }
    // Matches the whole label, leading blanks included, so callers must pass the padded form.
    // Entries count from 1, which leaves 0 free to mean not found.
    static long IndexOf(const ParameterCatalogue& c, const std::string& label) {
        for (long i = 1; i <= c.ChoiceCount; ++i)
            if (c.ChoiceLabels(i) == label) return i;
        return 0;
    }
    ParameterCatalogue c;
};

TEST_F(ParameterCatalogueTest, WithoutUserScalarsTheTableOrder) {
    // The unit goes into the descriptions, as in "850 hPa temperature" below, so it must be set
    // before the catalogue is built.
    Pgm.PressureUnits_s = "hPa";
    MakeCatalog(c);
    EXPECT_EQ(c.ChoiceCount, 125);
    EXPECT_EQ(c.Column1Count, 0);
    EXPECT_EQ(c.Column2Count, 0);
    // Samples across the table, with the first and last entries, so that an insertion or removal
    // shows up as a shifted position.
    struct Entry {
        long i;
        const char* group;
        const char* label;
        const char* description;
    } entries[] = {
        {1, "  ", "BlankSpace", "Insert a blank half-space"},
        {2, "TT", "  850 Temp", "850 hPa temperature"},
        {8, "  ", "700-500 LR", "700-500 hPa lapse rate (C/km)"},
        {13, "  ", "CAPE total", "Convective Available Potential Energy (+ && -)"},
        {15, "FD", "CAPE 0-xkm", "CAPE for specified layer"},
        {66, "  ", "       LPL", "Lifted Parcel Level (hPa)"},
        {78, "  ", "       VPM", "VELT Parameter Metric (for severe weather)"},
        {118, "  ", "Waterspout1", "Charleston Waterspout Index"},
        {125, "  ", "      WMSI", "Wet Microburst Severity Index"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.i);
        EXPECT_EQ(c.ChoiceGroups(e.i), e.group);
        EXPECT_EQ(c.ChoiceLabels(e.i), e.label);
        EXPECT_EQ(c.ChoiceRows(e.i, 2), e.description);
    }
    // Without a scalar no sort runs: "CAPE total" stays before "CAPE 0-xkm".
    EXPECT_LT(IndexOf(c, "CAPE total"), IndexOf(c, "CAPE 0-xkm"));
    // Every fixed label has ten characters but the three waterspout labels.
    for (long i = 1; i <= c.ChoiceCount; ++i)
        EXPECT_EQ(c.ChoiceLabels(i).size(), c.ChoiceLabels(i).rfind("Waterspout", 0) == 0 ? 11u : 10u) << i;
}

TEST_F(ParameterCatalogueTest, UserScalarsJoinAndTheRestIsSorted) {
    // Slots 2 and 5 are named and those between them are not: only named slots join, giving 125 +
    // 2 = 127 entries. The second has no unit, so its description is empty.
    Snd.ScalarName(2) = "Ozone";
    Snd.ScalarUnit(2) = "DU";
    Snd.ScalarName(5) = "PrecipRate";
    MakeCatalog(c);
    ASSERT_EQ(c.ChoiceCount, 127);
    const long ozone = IndexOf(c, "     Ozone"), rate = IndexOf(c, "PrecipRate");
    // Also catches a missing label, since IndexOf then gives 0.
    ASSERT_GT(ozone, 8);
    ASSERT_GT(rate, 8);
    EXPECT_EQ(c.ChoiceGroups(ozone), "  ");
    EXPECT_EQ(c.ChoiceRows(ozone, 2), "DU");
    EXPECT_EQ(c.ChoiceRows(rate, 2), "");
    // Entries 1 to 8 stay; the rest in ordinal order of the trimmed upper-case labels.
    EXPECT_EQ(c.ChoiceLabels(1), "BlankSpace");
    EXPECT_EQ(c.ChoiceLabels(8), "700-500 LR");
    // Character codes decide the order: after "CAPE" a blank comes before "+", and "+" before ".";
    // after "CAPE " the digit 0 comes before T.
    const long cape = IndexOf(c, "CAPE 0-xkm");
    EXPECT_EQ(c.ChoiceLabels(cape + 1), "CAPE total");
    EXPECT_EQ(c.ChoiceLabels(cape + 2), "CAPE+ only");
    EXPECT_EQ(c.ChoiceLabels(cape + 3), "CAPE..Hail");
    // Trimmed and in upper case these are "CCL HGT" and "CCLEL HGT", and a blank sorts before E.
    EXPECT_EQ(c.ChoiceLabels(IndexOf(c, "   CCL Hgt") + 1), " cclEL Hgt");
    EXPECT_LT(IndexOf(c, "s-rH 0.5km"), IndexOf(c, "  Severity"));
    // The brace has a higher code than any capital letter, so this label follows SWEAT.
    EXPECT_GT(IndexOf(c, "     S{TT}"), IndexOf(c, "     SWEAT"));
    // Starts at 10 so that the first pair compared is 9 and 10; entry 8 keeps its fixed place and
    // need not sort before 9.
    for (long i = 10; i <= c.ChoiceCount; ++i)
        EXPECT_LE(vb::UCase(vb::Trim(c.ChoiceLabels(i - 1))), vb::UCase(vb::Trim(c.ChoiceLabels(i)))) << i;
}

// Entry 78 is the key the box knows: chosen, it draws the severe-weather parameter metric.
TEST_F(ParameterCatalogueTest, TheMetricEntryDrawsItsRow) {
    MakeCatalog(c);
    ThermoBox.ThermoItems.redim(1);
    ThermoBox.ThermoItemOption.redim(1);
    ThermoBox.ThermoItemParam.redim(1);
    // The label is taken from the catalogue rather than typed, so the test fails if its text and
    // the key the box looks for drift apart.
    ThermoBox.ThermoItems(1) = c.ChoiceLabels(78);
    Cfg.ThermoDisplayType = 2;
    Analysis.VPM = 42;
    Layout.DiagLeft = 500, Layout.DiagWidth = 4000, Layout.DiagTop = 100;
    ThermoDatam("");
    const auto prints = test::CallsOf(screen, "Print");
    // One chosen item must give one print; stopping here otherwise also protects the index below.
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_NE(prints[0].find("\"      VPM:   42%\""), std::string::npos) << prints[0];
}

}  // namespace
}  // namespace velt
