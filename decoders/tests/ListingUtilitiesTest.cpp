// The small utilities of the listing and the coded headers: the coded date text, the packed
// position, the cut of the listing and the station look-up.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "decoders/CodedHeaders.h"
#include "sounding/CodedParts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "sounding/StationLookup.h"

namespace velt {
namespace {

// Runs small utilities that take their input from program-wide state and leave their results
// there, and compares each outcome as one text. Reset() puts the six global structures these cases
// touch back to their defaults. Most cases call it themselves before setting their inputs, because
// they all run inside a single test, where TearDown() comes only once, after the last of them.
class ListingUtilitiesTest : public ::testing::Test {
protected:
    void TearDown() override { Reset(); }
    static void Reset() {
        Pgm = {};
        Coded = {};
        Snd = {};
        Index = {};
        Paths = {};
        Words = {};
    }
};

TEST_F(ListingUtilitiesTest, EachUtilityGivesItsResult) {
    struct Case {
        std::string name;
        std::function<std::string()> run;
        std::string expected;
    };
    // Returns a closure, so the globals are set when the case runs, not while the table is built.
    // It captures by value because the arguments are gone by then.
    auto dated = [](int16_t option, int16_t format, const std::string& group) {
        return [=] {
            Reset();
            Pgm.MonthYearOption = option;
            Pgm.DTGformat = format;
            Coded.ObsDateFlag = -1;  // the message gave its month and year
            Coded.ObsYear = 2019;
            Coded.ObsMonth = 6;
            return DaterMaker(group).text;
        };
    };
    // Group 5512 is day 55 - 50 = 5 at hour 12, so it must read the same as 0512. With option 0
    // the stored month and year stay out of the text; with option 1 the format picks the layout.
    const std::vector<Case> cases = {
        {"a day in knots without month and year", dated(0, 1, "5512"), "05/1200Z"},
        {"a day in m/s without month and year", dated(0, 1, "0512"), "05/1200Z"},
        {"the month by its name", dated(1, 1, "0512"), "12Z 05 June 2019"},
        {"year, month, day and hour in eight figures", dated(1, 2, "0512"), "19060512"},
        {"the whole year first", dated(1, 3, "5512"), " 2019060512"},
        {"the packed position",
         [] {
             Reset();
             // Half a degree is 30 minutes, hence 40.30. The longitude tests the upper edge:
             // 0.9999 of a degree is 59.994 minutes, shown as 40.60 and not carried to 41.00.
             Snd.LatDM = 40.5;
             Snd.LonDM = 40.9999;
             ConvertCoord2();
             return vb::Format(Snd.Latitude, "0.00") + " " + vb::Format(Snd.Longitude, "0.00");
         },
         "40.30 40.60"},
        {"the listing cut to no sounding",
         [] {
             Reset();
             Index.SoundingList.redim(5);
             Index.SoundingList(0) = "kept";
             EraseDATM();
             return vb::CStr(Index.SoundingList.ubound()) + " " + Index.SoundingList(0);
         },
         "0 kept"},
        {"a station of the list",
         [] {
             Reset();
             Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
             Snd.WMO_s = "72357";
             // Starts at 1 so that the closing 0 in the expected text proves Station() cleared it.
             Snd.ElevUnknown = 1;
             const bool built = Station();
             return vb::CStr(static_cast<long>(Snd.ElevF)) + " " + Snd.VELTINFO + " " + (built ? "built" : "") +
                    vb::CStr(static_cast<long>(Snd.ElevUnknown));
         },
         "1171 72357 - OUN - NORMAN/WESTHEIMER, OK built0"},
        {"a station number of six figures is shown as it is",
         [] {
             // No Reset() here, since the record is passed in directly.
             StationRecord s;
             s.number = 123456;
             s.id = "ABC";
             s.name = "SOMEWHERE";
             s.region = "XX";
             return StationInfoLine(s);
         },
         "123456 - ABC - SOMEWHERE, XX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(), c.expected);
    }
}

}  // namespace
}  // namespace velt
