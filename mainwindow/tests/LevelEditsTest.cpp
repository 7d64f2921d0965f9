// Adding and deleting pressure and wind levels with Ctrl and a click, on a small made-up
// sounding drawn and analysed for real on a recording surface: the refusals that only beep, the
// new levels' dew points and winds, the messages, the deletion notice and the copies that stay
// aligned with the arrays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/Mixing.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/GoogleEarthView.h"
#include "mainwindow/LevelEdits.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/LevelPositions.h"
#include "sounding/RawFile.h"

namespace velt {
namespace {

class LevelEditsTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        MainWin = {};
        MainView.Menus = MenuModel();
        Readout = {};
        LevelEditWindow = {};
        Kept = {};
        LevelTrack = {};
        Cfg.AutoMBSelect = 0;
    }
    void TearDown() override {
        MainWin = {};
        Readout = {};
        LevelEditWindow = {};
        Kept = {};
        LevelTrack = {};
        DiagramTest::TearDown();
    }

    // Four levels with a dry 700-500 mb layer, winds at the surface and 3 km; analysed, drawn
    // and copied as a load leaves them.
    void Small() {
        const struct {
            float p, t, td;
        } levels[] = {{1000, 20, 10}, {850, 12, 4}, {700, 2, -8}, {500, -15, -25}};
        Snd.VELTNAME = "SMALL.RAW";
        Snd.PresLvl = 4;
        Snd.PRS.redim(4), Snd.TMP.redim(4), Snd.DPT.redim(4);
        for (long i = 1; i <= 4; ++i) {
            Snd.PRS(i) = levels[i - 1].p;
            Snd.TMP(i) = levels[i - 1].t;
            Snd.DPT(i) = levels[i - 1].td;
        }
        Winds({{0, 180, 10}, {3000, 250, 30}});
        Snd.LatDM = 45, Snd.LonDM = 90, Snd.LatHem = "N", Snd.LonHem = "W", Snd.DataForm_s = "RAW";
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
        Grapher(false);
        LoadOld();
    }
    struct W {
        double h;
        int16_t d;
        float s;
    };
    static void Winds(const std::vector<W>& w) {
        const long m = static_cast<long>(w.size());
        Snd.WindLvl = static_cast<int16_t>(m);
        Snd.HGT.redim(m), Snd.DIR.redim(m), Snd.SPD.redim(m);
        for (long i = 1; i <= m; ++i) {
            Snd.HGT(i) = w[i - 1].h;
            Snd.DIR(i) = w[i - 1].d;
            Snd.SPD(i) = w[i - 1].s;
        }
    }
    // The copies have the arrays' lengths and the arrays' values, level by level.
    static void ExpectCopiesAligned() {
        const MainWindowState& w = MainWin;
        ASSERT_EQ(w.InterPRS.size(), static_cast<std::size_t>(Snd.PresLvl) + 1);
        ASSERT_EQ(w.InterTMP.size(), static_cast<std::size_t>(Snd.PresLvl) + 1);
        ASSERT_EQ(w.InterDPT.size(), static_cast<std::size_t>(Snd.PresLvl) + 1);
        ASSERT_EQ(w.InterSPD.size(), static_cast<std::size_t>(Snd.WindLvl) + 1);
        ASSERT_EQ(w.InterDIR.size(), static_cast<std::size_t>(Snd.WindLvl) + 1);
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            EXPECT_EQ(w.InterPRS[i], Snd.PRS(i)) << i;
            EXPECT_EQ(w.InterTMP[i], Snd.TMP(i)) << i;
            EXPECT_EQ(w.InterDPT[i], Snd.DPT(i)) << i;
        }
        for (long i = 1; i <= Snd.WindLvl; ++i) {
            EXPECT_EQ(w.InterSPD[i], Snd.SPD(i)) << i;
            EXPECT_EQ(w.InterDIR[i], Snd.DIR(i)) << i;
        }
        // The kept copy the mixing measures against has the levels' count too.
        for (const vb::Array<float>* c : {&Kept.KeptPRS, &Kept.KeptTMP, &Kept.KeptDPT})
            EXPECT_EQ(c->ubound(), Snd.PresLvl);
    }
    long Beeps() const {
        long n = 0;
        for (const std::string& r : services.requests) n += r == "Beep";
        return n;
    }

    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scopedPrompts{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

TEST_F(LevelEditsTest, NewPressureLevelsAndTheClicksThatOnlyBeep) {
    const struct {
        const char* what;
        float p, t;
        bool added;
        long index;  // where the new level goes
        float td;    // its dew point
    } cases[] = {
        {"on an existing level's whole millibar", 850, 15, false, 0, 0},
        {"below the lowest level", 1010, 20, false, 0, 0},
        {"a dew point above the new temperature", 775, -20, false, 0, 0},
        // The top level's 10 degree depression, shifted by a quarter of the 4 degrees of warmth.
        {"above the top level", 400, -11, true, 5, -11 - 10 + 1},
        // Between 850 and 700: the interpolated dew point, plus a quarter of the departure from
        // the two neighbours' mean of 7 degrees.
        {"between two levels", 775, 11, true, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Small();
        services.requests.clear();
        const long before = Snd.PresLvl;
        Readout.CursorPres = c.p;
        Readout.CursorTemp = c.t;
        float interpolated = 0;
        if (c.index == 3) interpolated = static_cast<float>(GetTEMP(c.p, quantity::DewPoint, 0));
        AddTemp();
        if (!c.added) {
            EXPECT_EQ(Beeps(), 1);
            EXPECT_EQ(Snd.PresLvl, before);
            EXPECT_EQ(MainWin.SoundingAltered, 0);
            continue;
        }
        EXPECT_EQ(Beeps(), 0);
        ASSERT_EQ(Snd.PresLvl, before + 1);
        EXPECT_EQ(Snd.PRS(c.index), c.p);
        EXPECT_EQ(Snd.TMP(c.index), c.t);
        const float td = c.index == 3 ? static_cast<float>(vb::Round(interpolated + 0.25 * (11 - 7), 1)) : c.td;
        EXPECT_FLOAT_EQ(Snd.DPT(c.index), td);
        EXPECT_EQ(MainWin.SoundingAltered, -1);
        // The levels above moved up by one place.
        EXPECT_EQ(Snd.PRS(4), c.index == 3 ? 700.0f : 500.0f);
        ExpectCopiesAligned();
        // The traces as loaded keep their four levels.
        EXPECT_EQ(MainWin.OldPresLvl, 4);
    }
}

TEST_F(LevelEditsTest, ANewLevelBetweenLevelsWithoutDewPointKeepsItMissing) {
    Small();
    Snd.DPT(2) = Snd.DPT(3) = kMissingDewPoint;
    VeltCalc(0);
    Readout.CursorPres = 775;
    Readout.CursorTemp = 8;
    AddTemp();
    ASSERT_EQ(Snd.PresLvl, 5);
    EXPECT_EQ(Snd.DPT(3), kMissingDewPoint);
}

TEST_F(LevelEditsTest, DeletingALevelShowsItsNumberAndRefusesTheSurface) {
    Small();
    Readout.CursorLevel = 1;
    Readout.CursorOnLevel = 0;  // far from level 1: the surface message all the same
    prompts.answer(platform::answer::OK);
    DeleteTemp(3000, 2000);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "The surface data level cannot be deleted.");
    EXPECT_EQ(prompts.asked()[0].title, "Sorry . . .");
    EXPECT_EQ(Snd.PresLvl, 4);

    // Far from the nearest level nothing happens.
    Readout.CursorLevel = 3;
    Readout.CursorOnLevel = 0;
    DeleteTemp(3000, 2000);
    EXPECT_EQ(Snd.PresLvl, 4);

    int timers = 0;
    LevelEditWindow.StartNoticeTimer = [&] { ++timers; };
    Readout.CursorOnLevel = -1;
    DeleteTemp(3000, 2000);
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.PRS(3), 500);
    EXPECT_EQ(Readout.InfoInter.Caption, " Level #3 deleted ");
    EXPECT_TRUE(Readout.InfoInter.Visible);
    EXPECT_DOUBLE_EQ(Readout.InfoInter.Top, 2020);
    EXPECT_EQ(timers, 1);
    EXPECT_EQ(MainWin.SoundingAltered, -1);
    ExpectCopiesAligned();

    // A single level cannot go.
    Snd.PresLvl = 1;
    Readout.CursorLevel = 2;
    prompts.clear();
    prompts.answer(platform::answer::OK);
    DeleteTemp(3000, 2000);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Cannot delete data . . .");
    EXPECT_EQ(Snd.PresLvl, 1);
}

TEST_F(LevelEditsTest, TheKeptCopyFollowsTheLevelsAndKeepsTheSurfaceAsLoaded) {
    Small();
    // The surface dragged warmer: the kept copy still has it as loaded.
    Snd.TMP(1) = 24;
    Readout.CursorPres = 775;
    Readout.CursorTemp = 11;
    AddTemp();
    ASSERT_EQ(Snd.PresLvl, 5);
    EXPECT_EQ(Kept.KeptTMP(1), 20);
    for (long i = 3; i <= 5; ++i) {
        EXPECT_EQ(Kept.KeptPRS(i), Snd.PRS(i)) << i;
        EXPECT_EQ(Kept.KeptTMP(i), Snd.TMP(i)) << i;
        EXPECT_EQ(Kept.KeptDPT(i), Snd.DPT(i)) << i;
    }
    Readout.CursorLevel = 2;
    Readout.CursorOnLevel = -1;
    DeleteTemp(3000, 2000);
    ASSERT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Kept.KeptTMP(1), 20);
    EXPECT_EQ(Kept.KeptPRS(2), 775);
    EXPECT_EQ(Kept.KeptPRS(4), 500);
    for (const vb::Array<float>* c : {&Kept.KeptPRS, &Kept.KeptTMP, &Kept.KeptDPT}) EXPECT_EQ(c->ubound(), 4);
}

// A balloon's track: each level keeps its own position through a deletion below it, and a level
// the user adds has none, so the Google Earth track holds the measured positions only.
TEST_F(LevelEditsTest, TheTrackMovesWithItsLevelsAndANewLevelHasNoPosition) {
    Small();
    const double lat[] = {45, 45.25, 45.5, 45.75}, lon[] = {-90, -90.25, -90.5, -90.75};
    LevelPositions& t = LevelTrack;
    t.LevelLat.redim(4), t.LevelLon.redim(4), t.LevelSeconds.redim(4);
    for (long i = 1; i <= 4; ++i) {
        t.LevelLat(i) = lat[i - 1];
        t.LevelLon(i) = lon[i - 1];
        t.LevelSeconds(i) = 60.0 * static_cast<double>(i - 1);
    }
    t.HasLevelPositions = -1;
    auto points = [] {
        // "lon,lat" of every track point of the Google Earth file.
        std::vector<std::string> out;
        const std::string k = KmlText();
        for (std::size_t at = k.find("    <coordinates>\r\n"); at != std::string::npos;) {
            at = k.find("\r\n", at) + 2;
            const std::size_t end = k.find("\r\n", at);
            const std::string l = k.substr(at, end - at);
            if (l == "    </coordinates>") break;
            out.push_back(l.substr(4, l.rfind(',') - 4));
        }
        return out;
    };
    ASSERT_EQ(points(), (std::vector<std::string>{"-90,45", "-90.25,45.25", "-90.5,45.5", "-90.75,45.75"}));

    // 700 mb goes with its position; 500 mb keeps its own.
    Readout.CursorLevel = 3;
    Readout.CursorOnLevel = -1;
    DeleteTemp(3000, 2000);
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(points(), (std::vector<std::string>{"-90,45", "-90.25,45.25", "-90.75,45.75"}));
    // A new level at 775 mb was never placed: no point, no 0 N 0 E, the others as measured.
    Readout.CursorPres = 775;
    Readout.CursorTemp = 8;
    AddTemp();
    ASSERT_EQ(Snd.PresLvl, 4);
    ASSERT_EQ(Snd.PRS(3), 775);
    EXPECT_EQ(t.LevelLat(3), -999);
    EXPECT_EQ(t.LevelLon(3), -999);
    EXPECT_EQ(t.LevelLat(4), 45.75);
    EXPECT_EQ(points(), (std::vector<std::string>{"-90,45", "-90.25,45.25", "-90.75,45.75"}));
}

TEST_F(LevelEditsTest, TheExtraColumnsMoveWithTheirLevelsAndAreSavedSo) {
    Small();
    // Ozone on the pressure levels, a user column on the wind levels.
    Snd.OzoneFlag = -1;
    Snd.OzoneUnitName = "mPa";
    Snd.OZONE.redim(4);
    for (long i = 1; i <= 4; ++i) Snd.OZONE(i) = 10.0f * static_cast<float>(i);
    Snd.ExtraName(1) = "Turbulence";
    Snd.ExtraSet(1) = "H";
    Snd.ExtraUnit(1) = "EDR";
    Snd.ExtraData(1).redim(2);
    Snd.ExtraData(1)(1) = 5;
    Snd.ExtraData(1)(2) = 7;
    VeltCalc(0);
    auto column = [](const vb::Array<float>& c) { return std::vector<float>(c.begin() + 1, c.end()); };
    auto saved = [&] {
        const std::string path = scratch.path() + "/edited.raw";
        EXPECT_TRUE(SaveRAW(path, Snd.OzoneFlag, 0, 0, 0, 0));
        Snd = {};
        Paths.DriveFileName = path;
        LoadRAW("");
    };

    // 700 mb goes: its ozone goes with it.
    Readout.CursorLevel = 3;
    Readout.CursorOnLevel = -1;
    DeleteTemp(3000, 2000);
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(column(Snd.OZONE), (std::vector<float>{10, 20, 40}));
    // A new level at 775 mb has no ozone value.
    Readout.CursorPres = 775;
    Readout.CursorTemp = 8;
    AddTemp();
    ASSERT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(column(Snd.OZONE), (std::vector<float>{10, 20, kMissing, 40}));

    // A wind level between the two: the user column gets the missing value there.
    Readout.CursorHgtAGL = 1500;
    AddWind((Layout.DiagTop + Layout.DiagBottom) / 2.0);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(column(Snd.ExtraData(1)), (std::vector<float>{5, kMissing, 7}));
    Readout.TrackedWindLevel = 2;
    Readout.WindLevelHit = -1;
    DeleteWind();
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(column(Snd.ExtraData(1)), (std::vector<float>{5, 7}));
    Readout.CursorHgtAGL = 4000;
    AddWind((Layout.DiagTop + Layout.DiagBottom) / 2.0);
    ASSERT_EQ(Snd.WindLvl, 3);
    Readout.TrackedWindLevel = 2;
    DeleteWind();
    EXPECT_EQ(column(Snd.ExtraData(1)), (std::vector<float>{5, kMissing}));

    // Saved and read back, each value on its level.
    saved();
    ASSERT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Snd.PRS(4), 500);
    EXPECT_EQ(column(Snd.OZONE), (std::vector<float>{10, 20, kMissing, 40}));
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(Snd.HGT(2), 4000);
    EXPECT_EQ(column(Snd.ExtraData(1)), (std::vector<float>{5, kMissing}));
}

TEST_F(LevelEditsTest, MiddleWindDirectionsMeetTheShortWayRound) {
    const struct {
        double d1, d2;
        int16_t mean;
    } cases[] = {{350, 10, 360}, {10, 350, 360}, {340, 20, 360}, {300, 30, 345}, {90, 180, 135},
                 {200, 100, 150}, {181, 359, 270}, {355, 356, 356}, {1, 2, 2}, {10, 190, 100}};
    for (const auto& c : cases) EXPECT_EQ(MiddleDirection(c.d1, c.d2), c.mean) << c.d1 << " and " << c.d2;
}

TEST_F(LevelEditsTest, WindLevelsAddedAtTheCursorHeight) {
    Small();
    Winds({{0, 350, 10}, {3000, 10, 21}});
    VeltCalc(0);
    Grapher(false);
    LoadOld();
    const double clickY = (Layout.DiagTop + Layout.DiagBottom) / 2.0;
    const struct {
        const char* what;
        double y;
        int32_t h;
        bool added;
        long index;
        int16_t dir;
        float spd;
    } cases[] = {
        {"above the frame", Layout.DiagTop - 10.0, 1500, false, 0, 0, 0},
        {"below the lowest wind level", Layout.DiagBottom + 10.0, 1500, false, 0, 0, 0},
        // Between a northerly from 350 and one from 10: from the north again, the speed halved
        // to the even knot.
        {"between two levels", clickY, 1500, true, 2, 360, 16},
        {"above the top level", clickY, 5000, true, 4, 10, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        services.requests.clear();
        const long before = Snd.WindLvl;
        Readout.CursorHgtAGL = c.h;
        AddWind(c.y);
        if (!c.added) {
            EXPECT_EQ(Beeps(), 1);
            EXPECT_EQ(Snd.WindLvl, before);
            continue;
        }
        ASSERT_EQ(Snd.WindLvl, before + 1);
        EXPECT_EQ(Snd.HGT(c.index), c.h);
        EXPECT_EQ(Snd.DIR(c.index), c.dir);
        EXPECT_EQ(Snd.SPD(c.index), c.spd);
        ExpectCopiesAligned();
    }
    EXPECT_EQ(Snd.HGT(3), 3000);
}

TEST_F(LevelEditsTest, TheFirstWindIsTheSurfaceWindAndTheLastMayGo) {
    Small();
    Winds({});
    VeltCalc(0);
    LoadOld();
    // Cancel keeps the sounding without winds.
    prompts.answer(platform::answer::Cancel);
    Readout.CursorHgtAGL = 2500;
    AddWind(1000);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_EQ(prompts.asked().back().title, "First wind level ...");

    prompts.answer(platform::answer::OK);
    AddWind(1000);
    ASSERT_EQ(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.HGT(1), 0);
    EXPECT_EQ(Snd.DIR(1), 270);
    EXPECT_EQ(Snd.SPD(1), 10);
    ExpectCopiesAligned();

    // A second level, then the surface wind refuses to go first.
    Readout.CursorHgtAGL = 2500;
    AddWind((Layout.DiagTop + Layout.DiagBottom) / 2.0);
    ASSERT_EQ(Snd.WindLvl, 2);
    Readout.TrackedWindLevel = 1;
    Readout.WindLevelHit = -1;
    prompts.answer(platform::answer::OK);
    DeleteWind();
    EXPECT_EQ(Snd.WindLvl, 2);
    EXPECT_EQ(prompts.asked().back().title, "Sorry . . .");
    // A miss does nothing; a hit on the upper level deletes it, and then the only one may go.
    Readout.TrackedWindLevel = 2;
    Readout.WindLevelHit = 0;
    DeleteWind();
    EXPECT_EQ(Snd.WindLvl, 2);
    Readout.WindLevelHit = -1;
    DeleteWind();
    ASSERT_EQ(Snd.WindLvl, 1);
    Readout.TrackedWindLevel = 1;
    DeleteWind();
    EXPECT_EQ(Snd.WindLvl, 0);
    ExpectCopiesAligned();
    services.requests.clear();
    DeleteWind();
    EXPECT_EQ(Beeps(), 1);

    // Without pressure levels there is nothing to hang a wind on.
    Snd.PresLvl = 0;
    prompts.answer(platform::answer::OK);
    AddWind(1000);
    EXPECT_EQ(prompts.asked().back().title, "Can not add wind data, yet . . .");
    EXPECT_EQ(Snd.WindLvl, 0);
}

}  // namespace
}  // namespace velt
