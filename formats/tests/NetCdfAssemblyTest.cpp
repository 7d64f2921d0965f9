// The conversions of the unpacking and the assembly into a sounding, on values as the
// per-variable reads leave them; the file's own levels put back into the profile.
#include <gtest/gtest.h>

#include <vector>

#include "formats/NetCdfLevels.h"
#include "formats/NetCdfUnpack.h"
#include "formats/tests/NetCdfTestSupport.h"

namespace velt {
namespace {

// One level in the order the brace lists below are written: pressure, temperature, dew point,
// height, direction, speed. The td slot holds whatever moisture the file gives, so
// MoistureFromItsKind puts a humidity of 0.01 there.
struct Level {
    float p, t, td;
    double h;
    int16_t dir;
    float spd;
};

// Snd, NetCdf and Grids keep their settings from one part of a test to the next, so a flag or unit
// set for one profile still holds for the following one unless Profile or the test sets it again.
class Assembly : public test::NetCdfTest {
protected:
    // The sounding as read, in the file's order; slot 0 empty.
    void Profile(const std::vector<Level>& levels) {
        const long n = static_cast<long>(levels.size());
        for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &w.UComp, &w.VComp}) a->redim(n);
        Snd.DIR.redim(n);
        Snd.HGT.redim(n);
        for (long i = 1; i <= n; ++i) {
            const Level& l = levels[static_cast<std::size_t>(i - 1)];
            Snd.PRS(i) = l.p;
            Snd.TMP(i) = l.t;
            Snd.DPT(i) = l.td;
            Snd.HGT(i) = l.h;
            Snd.DIR(i) = l.dir;
            Snd.SPD(i) = l.spd;
        }
        // Both level counts start equal, and the surface flag is cleared. A test that wants a
        // surface, wind components or other grid pressures has to set them after calling Profile,
        // or they are overwritten.
        Snd.PresLvl = Snd.WindLvl = static_cast<int16_t>(n);
        w.SurfaceFound = false;
        NetCdf.CDFLevels = static_cast<int16_t>(n);
        Grids.GridPrs.redim(n);
        // By default the file's own levels are exactly those of the profile;
        // TheFilesOwnLevelsComeBack replaces them to have something to put back.
        for (long i = 1; i <= n; ++i) Grids.GridPrs(i) = Snd.PRS(i);
    }
    // What the last read left.
    static void Read(const std::vector<float>& values) {
        Grids.CDFValues.redim(static_cast<long>(values.size()));
        // The vector counts from 0 and CDFValues from 1, hence the shift by one.
        for (std::size_t i = 0; i < values.size(); ++i) Grids.CDFValues(static_cast<long>(i) + 1) = values[i];
        NetCdf.CDFValueCount = static_cast<long>(values.size());
    }
    static std::vector<double> Heights() {
        std::vector<double> h;
        // Runs from level 1 to PresLvl, so the surface slot 0 is left out and PresLvl has to be
        // right before the call.
        for (long i = 1; i <= Snd.PresLvl; ++i) h.push_back(Snd.HGT(i));
        return h;
    }
    static std::vector<float> Pressures() {
        std::vector<float> p;
        for (long i = 1; i <= Snd.PresLvl; ++i) p.push_back(Snd.PRS(i));
        return p;
    }
    UnpackWork w;
};

TEST_F(Assembly, TemperaturesInDegreesC) {
    struct Case {
        const char* unit;
        double scale, offset;
        float missing, raw, t;
    };
    // Results are rounded to a tenth: 285.5 - 273.15 = 12.35 gives 12.4. In the scaled row, 12 *
    // 0.01 + 273.15 would be a believable 273.27 K, so the missing value has to be compared with
    // the raw number. The last row is half a unit away from the missing value and is not taken for
    // it.
    const Case cases[] = {
        {"C", 1, 0, -9999, -3.57f, -3.6f},
        {"K", 1, 0, 0, 285.5f, 12.4f},
        {"degK", 1, 0, 0, 285.5f, 12.4f},   // above 150: kelvin whatever the unit text says
        {"K", 1, 0, 0, -999, -999},         // -999 after scaling stays missing
        {"C", 1, 0, -9999, -9999, -999},    // the file's missing value
        {"K", 0.01, 273.15, 12, 12, -999},  // missing before scaling
        {"C", 1, 0, -9999, -9999.5f, -9999.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        NetCdf.Vars.TempUnit = c.unit;
        NetCdf.Vars.TempScale = c.scale;
        NetCdf.Vars.TempOffset = c.offset;
        NetCdf.Vars.TempMissing = c.missing;
        Read({c.raw});
        StoreTemperatures(1);
        EXPECT_FLOAT_EQ(Snd.TMP(1), c.t);
    }
}

TEST_F(Assembly, HeightsRiseOrAreLeftToBeComputed) {
    struct Case {
        const char* unit;
        const char* ref;
        std::vector<float> raw;
        std::vector<double> heights;
        int16_t computed;
        float elevation;
    };
    // Kilometres become metres, 0.1 to 100. Equal neighbours such as 100, 100 make the whole
    // column -999 and set HgtComputed to -1. Heights above sea level lose the first one, which
    // becomes the elevation: 1600 - 1500 = 100. A leading -999 stays as it is and does not spoil
    // the heights after it.
    const Case cases[] = {
        {"km", "AGL", {0.1f, 0.3f, 0.6f}, {100, 300, 600}, 0, 0},
        {"m", "AGL", {100, 100, 300}, {-999, -999, -999}, -1, 0},
        {"m", "MSL", {1500, 1600, 2000}, {0, 100, 500}, 0, 1500},
        {"m", "AGL", {-999, 10, 20}, {-999, 10, 20}, 0, 0},
    };
    prompts.answer(platform::answer::No);  // the one case whose heights do not rise
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw[0]);
        // The MSL row leaves an elevation of 1500; without this reset it could still be there for
        // the last row, which expects 0.
        Snd.ElevM = 0;
        NetCdf.Vars.HeightUnit = c.unit;
        NetCdf.Vars.HeightRef = c.ref;
        Read(c.raw);
        StoreHeights(3);
        // Set by hand because Heights() reads up to PresLvl.
        Snd.PresLvl = 3;
        EXPECT_EQ(Heights(), c.heights);
        EXPECT_EQ(NetCdf.HgtComputed, c.computed);
        EXPECT_FLOAT_EQ(Snd.ElevM, c.elevation);
    }
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Height data was not usable");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::YesNo + platform::style::Information);
    EXPECT_EQ(NetCdf.SkipHgtMsg, 0);
    // Yes: not asked again for this file.
    prompts.clear();
    prompts.answer(platform::answer::Yes);
    Read({100, 100, 300});
    StoreHeights(3);
    // The same unusable heights again: the Yes to the first call has set SkipHgtMsg, so the count
    // of prompts stays at one.
    StoreHeights(3);
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(NetCdf.SkipHgtMsg, -1);
}

TEST_F(Assembly, LevelsMarkedMinus9999AreDropped) {
    // Three marked levels in a row check that closing the gap after one does not step over the
    // next. A temperature of -999 is only a missing value, so the level at 600 survives: 5 - 3 =
    // 2.
    Profile({{900, -9999, 1, 0, 0, 0}, {850, -9999, 1, 0, 0, 0}, {800, -9999, 1, 0, 0, 0}, {700, 5, 1, 0, 0, 0}, {600, -999, 1, 0, 0, 0}});
    // A count that fits neither the old nor the new number of levels, to show that it is set along
    // with PresLvl.
    Snd.WindLvl = 9;
    DropMarkedLevels(w, 5);
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Snd.WindLvl, 2);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 700);
    EXPECT_FLOAT_EQ(Snd.TMP(2), -999);
}

TEST_F(Assembly, SurfaceValues) {
    Profile({{900, 10, 5, 0, 0, 0}});
    NetCdf.Vars.SfcTempUnit = "K";
    // A marker value: it is still there after 790 has been refused as a sea-level pressure.
    Snd.PRS(0) = 5;
    StoreSurfaceValue(w, "pslv", 790);
    EXPECT_FALSE(w.SurfaceFound);
    EXPECT_FLOAT_EQ(Snd.PRS(0), 5);
    StoreSurfaceValue(w, "pslv", 1012.456f);
    StoreSurfaceValue(w, "t2m", 285.5f);
    EXPECT_TRUE(w.SurfaceFound);
    EXPECT_FLOAT_EQ(Snd.PRS(0), 1012.46f);
    EXPECT_FLOAT_EQ(Snd.TMP(0), 12.4f);
    // The flag follows the latest value: a missing one clears it even though pressure and
    // temperature were stored before, and the next usable one sets it again.
    StoreSurfaceValue(w, "q2m", -999);
    EXPECT_FALSE(w.SurfaceFound);
    StoreSurfaceValue(w, "q2m", 0);
    EXPECT_TRUE(w.SurfaceFound);
    // Zero humidity has no dew point, so the slot gets 999.9, the mark for a missing dew point.
    EXPECT_FLOAT_EQ(Snd.DPT(0), 999.9f);
    StoreSurfaceValue(w, "wd10", 0);
    // A direction of 0 is stored as 360.
    EXPECT_EQ(Snd.DIR(0), 360);
}

TEST_F(Assembly, SortsFromTheGroundUpWithTheSurfaceInFront) {
    // The levels come from the top down, and the result has to run from the highest pressure to
    // the lowest.
    Profile({{500, -20, -30, 0, 0, 0}, {700, -5, -10, 0, 0, 0}, {850, 5, 0, 0, 0, 0}, {1000, 20, 10, 0, 0, 0}});
    AssembleSounding(w);
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 850, 700, 500}));

    // A surface found by its temperature alone has no pressure: it is not put in.
    Profile({{900, 10, 5, 0, 0, 0}, {800, 5, 0, 100, 0, 0}, {700, 0, -5, 200, 0, 0}});
    w.SurfaceFound = true;
    Snd.PRS(0) = 0;
    Snd.TMP(0) = 12;
    AssembleSounding(w);
    EXPECT_EQ(Pressures(), (std::vector<float>{900, 800, 700}));

    // With its sea-level pressure it is level 1, at height 0; two levels at one height: the
    // second between its neighbours by pressure.
    Profile({{900, 10, 5, 0, 0, 0}, {850, 5, 0, 100, 0, 0}, {800, 0, -5, 500, 0, 0}});
    // The surface at 950 and the level at 900 both have height 0. The second is placed linearly in
    // pressure between 950 and 850, whose heights are 0 and 100: (950 - 900) / (950 - 850) * 100 =
    // 50.
    w.SurfaceFound = true;
    Snd.PRS(0) = 950;
    Snd.TMP(0) = 12;
    Snd.DPT(0) = 8;
    AssembleSounding(w);
    EXPECT_EQ(Pressures(), (std::vector<float>{950, 900, 850, 800}));
    EXPECT_EQ(Heights(), (std::vector<double>{0, 50, 100, 500}));
    EXPECT_FLOAT_EQ(Snd.TMP(1), 12);
    EXPECT_EQ(Snd.WindLvl, 4);

    // Two levels at one height and no third: nothing to place it by.
    Profile({{900, 10, 5, 0, 0, 0}, {850, 5, 0, 0, 0, 0}});
    AssembleSounding(w);
    EXPECT_EQ(Heights(), (std::vector<double>{0, 0}));
}

TEST_F(Assembly, WindsInKnots) {
    Profile({{900, 10, 5, 0, 0, 0}, {850, 5, 0, 10, 0, 0}, {800, 0, -5, 20, 0, 0}});
    NetCdf.Vars.UWindUnit = "m/s";
    w.UComp(1) = 6, w.VComp(1) = 8;  // towards the south-west: from 37 degrees
    // No wind at all: speed 0 with direction 360, as distinct from a missing wind, which gives
    // -999 for both.
    w.UComp(2) = 0, w.VComp(2) = 0;
    // One component of 999 is enough to make both direction and speed missing, though the other is
    // usable.
    w.UComp(3) = 999, w.VComp(3) = 1;
    // A speed variable beside the components does not convert the speeds made from them again.
    NetCdf.Vars.SpeedUnit = "m/s";
    AssembleSounding(w);
    EXPECT_EQ(Snd.DIR(1), 37);
    // Components 6 and 8 give 10 m/s, about 19.4 knots. A second conversion would give about 37.8.
    EXPECT_NEAR(Snd.SPD(1), 10 / 0.51444, 1e-4);
    EXPECT_EQ(Snd.DIR(2), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 0);
    EXPECT_EQ(Snd.DIR(3), -999);
    EXPECT_FLOAT_EQ(Snd.SPD(3), -999);

    // Speeds read as speeds, the absolute value.
    Profile({{900, 10, 5, 0, 90, -10}, {850, 5, 0, 10, 1000, 5}});
    // Without a unit for the components the speeds are taken from Snd.SPD, and SpeedUnit is still
    // m/s from above, so -10 becomes 10 m/s and then about 19.4 knots. The direction of 1000 is
    // out of range and becomes -999.
    NetCdf.Vars.UWindUnit.clear();
    AssembleSounding(w);
    EXPECT_NEAR(Snd.SPD(1), 10 / 0.51444, 1e-4);
    EXPECT_EQ(Snd.DIR(2), -999);
}

TEST_F(Assembly, ElevationEstimatedFromTheSurfacePressure) {
    // The lowest pressure is that of the standard atmosphere at sea level, so the estimate has to
    // be 0. ElevM starts at 1 to show that it is really written.
    Profile({{1013.25f, 15, 10, 0, 0, 0}, {900, 5, 0, 0, 0, 0}});
    Snd.ElevUnknown = 1;
    Snd.ElevM = 1;
    NetCdf.HgtComputed = -1;
    prompts.answer(platform::answer::No);
    AssembleSounding(w);
    EXPECT_FLOAT_EQ(Snd.ElevM, 0);
    EXPECT_FLOAT_EQ(Snd.ElevF, 0);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Heights(), (std::vector<double>{-999, -999}));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Elevation data was not found");
}

TEST_F(Assembly, MoistureFromItsKind) {
    // A specific humidity of 0.01 at 1000 mb is a vapour pressure of about 16 mb, which saturates
    // near 14 degrees. The other two levels each lack one input, temperature or humidity, and get
    // 999.9.
    Profile({{1000, 20, 0.01f, 0, 0, 0}, {900, -999, 0.01f, 10, 0, 0}, {800, 10, -999, 20, 0, 0}});
    NetCdf.Vars.MoistKind = "q";
    NetCdf.Vars.MoistForm = "sh";
    AssembleSounding(w);
    EXPECT_NEAR(Snd.DPT(1), 14, 0.2);
    EXPECT_FLOAT_EQ(Snd.DPT(2), 999.9f);
    EXPECT_FLOAT_EQ(Snd.DPT(3), 999.9f);

    // No moisture at any level: the notice.
    Profile({{1000, 20, 999.9f, 0, 0, 0}, {900, 10, 999.9f, 10, 0, 0}});
    NetCdf.Vars.MoistKind = "td";
    prompts.answer(platform::answer::Yes);
    AssembleSounding(w);
    // The second run meets the same empty moisture, but the Yes to the first has set SkipDewMsg,
    // so no further prompt is counted.
    AssembleSounding(w);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              "VELT could not locate moisture sounding data.\r\n\r\n  Yes - to skip this message when working with this "
              "datafile.\r\n\r\n   No - to always display this message.");
    EXPECT_EQ(NetCdf.SkipDewMsg, -1);
}

TEST_F(Assembly, DateAttributeFilesAndTheEmptyThousand) {
    // Two levels share 1000 mb; one of them remains, and CDFLevels drops to 2 with it.
    Profile({{1000, 20, 25, 0, 0, 0}, {1000, 19, 10, 0, 0, 0}, {950, 15, 5, 0, 0, 0}});
    NetCdf.DateAttrFlag = -1;
    AssembleSounding(w);
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 950}));
    EXPECT_EQ(NetCdf.CDFLevels, 2);
    EXPECT_FLOAT_EQ(Snd.ElevM, 111);  // the standard atmosphere at 1000 mb
    NetCdf.DateAttrFlag = 0;

    // Temperature, dew point and speed are all missing at 1000 mb, so the level is dropped. The
    // profile after it differs only in its speed.
    Profile({{1000, -999, 999.9f, 0, 0, -999}, {900, 10, 5, 100, 0, 0}});
    AssembleSounding(w);
    EXPECT_EQ(Pressures(), (std::vector<float>{900}));
    // With speed 0 (a file without winds) it stays.
    Profile({{1000, -999, 999.9f, 0, 0, 0}, {900, 10, 5, 100, 0, 0}});
    AssembleSounding(w);
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 900}));
}

TEST_F(Assembly, AStationProfileTakesTheShortFinish) {
    // The levels at 900 and 800 have no temperature and lie between levels that do, so they go;
    // the one at 600 is last and stays. The dew point of 25 above a temperature of 20 is brought
    // down to 20.
    Profile({{1000, 20, 25, 0, 0, 0}, {900, -999, 1, 0, 0, 0}, {800, -999, 1, 0, 0, 0}, {700, 5, 1, 0, 0, 0},
             {600, -999, 1, 0, 0, 0}});
    NetCdf.SatelliteFlag = -1;
    AssembleSounding(w);
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 700, 600}));
    EXPECT_EQ(Heights(), (std::vector<double>{-999, -999, -999}));
    EXPECT_FLOAT_EQ(Snd.DPT(1), 20);
    EXPECT_EQ(Snd.DIR(2), 0);
}

TEST_F(Assembly, TheFilesOwnLevelsComeBack) {
    Profile({{1000, 20, 10, 0, 180, 10}, {850, 10, 0, 0, 200, 20}, {700, 0, -10, 0, 220, 30}, {500, -20, -30, 0, 240, 40},
             {300, -40, -50, 0, 260, 50}});
    // Has to follow Profile, which sets the count and the grid pressures to the five levels of the
    // sounding. Of the eight levels here, 925 and 400 are filled in, while 250 lies above the top
    // level at 300 and is not added.
    NetCdf.CDFLevels = 8;
    Grids.GridPrs.redim(8);
    const float own[] = {1000, 925, 850, 700, 500, 400, 300, 250};
    for (long i = 1; i <= 8; ++i) Grids.GridPrs(i) = own[i - 1];
    netCDFStandardLevels();
    EXPECT_EQ(Pressures(), (std::vector<float>{1000, 925, 850, 700, 500, 400, 300}));
    // ln(1000/925) / ln(1000/850) is about 0.48, so 20 - 0.48 * 10 = 15.2; linear in pressure it
    // would be 15.0. The speed, 14.8, is rounded to 15.
    EXPECT_FLOAT_EQ(Snd.TMP(2), 15.2f);  // in ln p between 1000 and 850
    EXPECT_FLOAT_EQ(Snd.SPD(2), 15);

    // Across north: 350 and 10 degrees give 360.
    Profile({{900, 10, 5, 0, 350, 10}, {800, 5, 0, 0, 10, 20}});
    // Profile has just set the grid to 900 and 800; replacing the first leaves 850 as the only
    // level to add.
    Grids.GridPrs(1) = 850;
    netCDFStandardLevels();
    EXPECT_EQ(Pressures(), (std::vector<float>{900, 850, 800}));
    // The direction has to turn through the 20 degrees across north; interpolating the plain
    // numbers 350 and 10 would give about 185, nearly the opposite wind.
    EXPECT_EQ(Snd.DIR(2), 360);
    EXPECT_FLOAT_EQ(Snd.SPD(2), 15);
}

}  // namespace
}  // namespace velt
