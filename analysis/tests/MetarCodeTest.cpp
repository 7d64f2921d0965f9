// The METAR-style line of the cloud scheme from seeded analysis results.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/MetarCode.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "core/ProgramState.h"

namespace velt {
namespace {

// Fixture whose tests write straight into global state (Snd, Analysis, Pgm, Modes), run StartMetar
// and read the line back from Analysis.MetarText.
class MetarCodeTest : public test::PipelineTest {
protected:
    // The tests also call this by hand before each case, so it has to put back whatever a seed may
    // have changed.
    void SetUp() override {
        PipelineTest::SetUp();
        // 1013.55 mb at sea level: QNH 1013.25 hPa (the first level is read 0.3 mb lower).
        SetSounding({{1013.55f, 15, 10}, {900, 8, 2}}, {{0, 180, 7}}, 0);
        // The day and hour of the line are cut from this text: the 22nd at 12:00 becomes 221200Z.
        Snd.SoundingDTG2 = "DTG: 2011-05-22 12:00:00";
        // At -999 the transport wind lies far below the surface wind, so a gust group appears only
        // where a case seeds a higher speed.
        Analysis.TransportSpdM = -999;
    }
    // Seeds one cloud layer per amount, evenly spaced upward. With base 4900 and step 600, three
    // amounts get bases of 4900, 5500 and 6100 ft.
    static void Layers(std::initializer_list<const char*> amounts, long base = 1000, long step = 1000) {
        Snd.CloudCount = static_cast<int16_t>(amounts.size());
        Snd.CloudAmount.redim(Snd.CloudCount);
        Snd.CloudBase.redim(Snd.CloudCount);
        long k = 0;
        for (const char* a : amounts) {
            // The cloud arrays are filled from index 1, so k is raised before use and the first
            // layer sits at base itself.
            ++k;
            Snd.CloudAmount(k) = a;
            Snd.CloudBase(k) = static_cast<int32_t>(base + step * (k - 1));
        }
    }
};

TEST_F(MetarCodeTest, TheLineGroupByGroup) {
    struct Case {
        const char* what;
        std::function<void()> seed;
        const char* line;
    };
    // In the cloud case the bases run from 1000 to 8000 ft. The FEW above SCT, the third BKN and
    // the BKN above OVC are left out. Above 5,000 ft a base already on a step still moves up: 7000
    // gives 075, 5500 gives 060 and 12000 gives 130.
    const Case cases[] = {
        {"plain", [] {}, "METAR 221200Z AUTO 18007KT SKC 15/10 Q1013"},
        {"a station", [] { Snd.StationID = "OUN"; }, "METAR OUN 221200Z AUTO 18007KT SKC 15/10 Q1013"},
        {"a coded report's day and hour",
         [] {
             // SoundingDTG2 still holds the 22nd at 12:00, so 050600Z shows that a coded report
             // takes its time from SndDay and SndHour.
             Snd.DataForm_s = "CODED";
             Snd.SndDay = 5;
             Snd.SndHour = 6;
         },
         "METAR 050600Z AUTO 18007KT SKC 15/10 Q1013"},
        {"a date-time too short for its fields", [] { Snd.SoundingDTG2 = "2011-05-22"; },
         "METAR AUTO 18007KT SKC 15/10 Q1013"},
        {"calm", [] { Snd.SPD(1) = 0; }, "METAR 221200Z AUTO 00000KT SKC 15/10 Q1013"},
        {"light and variable",
         [] {
             Snd.DIR(1) = 350;
             Snd.SPD(1) = 5;
         },
         "METAR 221200Z AUTO VRB05KT SKC 15/10 Q1013"},
        {"355 degrees is north",
         [] {
             // Halves go to the even ten: 355 rounds up to 360, written 000, while 345 below
             // rounds down to 340.
             Snd.DIR(1) = 355;
             Snd.SPD(1) = 12;
         },
         "METAR 221200Z AUTO 00012KT SKC 15/10 Q1013"},
        {"345 degrees",
         [] {
             Snd.DIR(1) = 345;
             Snd.SPD(1) = 12;
         },
         "METAR 221200Z AUTO 34012KT SKC 15/10 Q1013"},
        {"gusts from the transport wind",
         [] {
             Snd.SPD(1) = 20;
             // Gusts need more than 5 kt over the surface wind: 26 against 20 gives G26, while 25
             // in the next case gives none.
             Analysis.TransportSpdM = 26;
         },
         "METAR 221200Z AUTO 18020G26KT SKC 15/10 Q1013"},
        {"a transport wind of just 5 kt more",
         [] {
             Snd.SPD(1) = 20;
             Analysis.TransportSpdM = 25;
         },
         "METAR 221200Z AUTO 18020KT SKC 15/10 Q1013"},
        {"no winds", [] { Snd.WindLvl = 0; }, "METAR 221200Z AUTO SKC 15/10 Q1013"},
        {"the cloud groups", [] { Layers({"FEW", "SCT", "FEW", "BKN", "BKN", "BKN", "OVC", "BKN"}); },
         "METAR 221200Z AUTO 18007KT FEW010 SCT020 BKN040 BKN050 OVC075 15/10 Q1013"},
        {"bases above 5,000 ft rounded up to the next 500 or 1000 ft", [] { Layers({"FEW", "SCT", "OVC"}, 4900, 600); },
         "METAR 221200Z AUTO 18007KT FEW049 SCT060 OVC065 15/10 Q1013"},
        {"a base above 10,000 ft", [] { Layers({"OVC"}, 12000); },
         "METAR 221200Z AUTO 18007KT OVC130 15/10 Q1013"},
        {"below freezing over a missing dew point",
         [] {
             Snd.TMP(1) = -1.6f;
             // A dew point of 999.9 counts as missing and leaves nothing after the slash.
             Snd.DPT(1) = 999.9f;
         },
         "METAR 221200Z AUTO 18007KT SKC M02/ Q1013"},
        {"in inches of mercury", [] { Pgm.QNH_s = "in Hg"; }, "METAR 221200Z AUTO 18007KT SKC 15/10 A2992"},
        {"wet fog",
         [] {
             Analysis.FogLayerTable.redim(10, 3);
             Analysis.FogLayerTable(0, 0) = 1;
             Analysis.FogLayerTable(1, 3) = 3;
         },
         "METAR 221200Z AUTO 18007KT FG SKC 15/10 Q1013"},
        {"freezing fog",
         [] {
             Analysis.FogLayerTable.redim(10, 3);
             Analysis.FogLayerTable(0, 0) = 1;
             Analysis.FogLayerTable(1, 3) = 2;
         },
         "METAR 221200Z AUTO 18007KT FZFG SKC 15/10 Q1013"},
        {"moderate rain", [] { Analysis.PrecipTypeText = "RA"; }, "METAR 221200Z AUTO 18007KT RA SKC 15/10 Q1013"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected lines rely on this reset: the case after the one in inches of mercury shows
        // Q1013 again.
        SetUp();
        c.seed();
        StartMetar();
        EXPECT_EQ(Analysis.MetarText, c.line);
    }
}

TEST_F(MetarCodeTest, VeryLightPrecipitationIsDrizzleOrLightSnow) {
    struct Case {
        const char* type;
        const char* group;  // in the line, after the wind
        const char* text;   // PrecipTypeText afterwards
        const char* wx;     // MetarWxText
    };
    // The four minus signs mark the very light types. Rain turns into DZ or FZDZ, and snow is
    // written -SN alone but SN beside a second type, which keeps its own sign. Ice pellets alone
    // give no group and leave PrecipTypeText as it was.
    const Case cases[] = {
        {"----RA", " DZ", "DZ", "DZ"},
        {"----SN", " -SN", "SZ", "SZ"},
        {"----FZRA PL", " FZDZ PL", "FZDZ PL", "FZDZ PL"},
        {"----SN -FZRA", " SN -FZDZ", "SN -FZDZ", "SN -FZDZ"},
        {"----PL", "", "----PL", ""},
        {"-SN", " -SN", "-SN", "-SN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetUp();
        Analysis.PrecipTypeText = c.type;
        // A stale value shows that MetarWxText is rewritten even when there is no weather group,
        // as the empty text expected for ----PL requires.
        Analysis.MetarWxText = "old";
        StartMetar();
        // The group brings its own leading space, so an empty one leaves no double space before
        // SKC.
        EXPECT_EQ(Analysis.MetarText, std::string("METAR 221200Z AUTO 18007KT") + c.group + " SKC 15/10 Q1013");
        EXPECT_EQ(Analysis.PrecipTypeText, c.text);
        EXPECT_EQ(Analysis.MetarWxText, c.wx);
    }
}

TEST_F(MetarCodeTest, NoLineForOneLevelAnOverlayOrAComparison) {
    const std::function<void()> seeds[] = {
        [] { Snd.PresLvl = 1; },
        [] { Modes.OverlayMode = -1; },
        [] { Modes.CompareMode = -1; },
    };
    for (const auto& seed : seeds) {
        SetUp();
        // Set after SetUp and before StartMetar, this marker survives only if StartMetar leaves
        // the text alone; an emptied line would fail too.
        Analysis.MetarText = "METAR OLD";
        seed();
        StartMetar();
        EXPECT_EQ(Analysis.MetarText, "METAR OLD");
    }
    // The last seed leaves CompareMode at -1 in a global, which must not carry over into later
    // tests.
    Modes = {};
}

}  // namespace
}  // namespace velt
