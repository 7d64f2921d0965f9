// Every command that analyses the shown sounding again (a level added or deleted with Ctrl and
// a click, a wind level added or deleted in the wind column, a trace dragged, a wind edited with
// the keys, Refresh, Restore, the program options' OK, a display changed and back) leaves the
// sounding's wind levels as they were, except what the command itself changed, and every wind
// the file gives by pressure stands once on its pressure's level, wherever the edit moved that
// level (a wind the user edited stays where the user put it; one whose level is deleted stays
// where it stood): on the main window under real mouse and key events (offscreen), over files
// whose winds are given by pressure (a VELT/CSV file with a wind on each level, a CARDS 6300
// archive, a coded TEMP).

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "analysis/tests/AdiabatTablesFixture.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/PlotLayers.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// Five levels, each with its wind (m/s), heights above sea level.
std::string FiveLevelCsv() {
    return Lines({"\"VELT/CSV\",\"OUN five levels\"", "\"LAT\",35.18,\"N\"", "\"LON\",97.44,\"W\"", "\"ELEV\",357,\"M\"",
                  "\"WMO\",\"72357\"", "\"WIND\",\"m/s\"", "\"GPM\",\"MSL\"", "\"MISSING\",-999", "\"VELT/DATA\"",
                  "972,24.4,21.2,170,6.2,357", "850,17.6,10.1,210,10.6,1524", "700,6.2,-5.2,240,12.3,3148",
                  "500,-10.3,-25.2,260,20.6,5800", "300,-38.1,-50.2,270,30.9,9600"});
}

// A CARDS 6300 archive: the header of 108 characters and four level records, each with a
// temperature, a depression and a wind (pressure in Pa, speed in tenths of m/s).
std::string Cards6300() {
    auto record = [](const char* p, const char* h, const char* t, const char* dir, const char* spd) {
        char r[80];
        std::snprintf(r, sizeof r, "000001%6s%7s%5s0000030%3s%4s%18s", p, h, t, dir, spd, "");
        return std::string(r);
    };
    char header[128];
    std::snprintf(header, sizeof header, "#722930ABCDEFGHI3285000N11712000W0137020230630%02d%57s%03d", 12, "", 4);
    return Lines({header, record("096600", "0000137", "+0150", "180", "0036"),
                  record("085000", "0001500", "+0080", "210", "0190"), record("070000", "0003100", "-0020", "240", "0250"),
                  record("050000", "0005800", "-0150", "260", "0300")});
}

// A coded TEMP of one station: its mandatory levels with their winds, the significant levels
// and their winds by pressure.
std::string CodedTemp() {
    return "UKUS01 KOUN 051200\r\n"
           "TTAA 55121 72357 99970 26056 18010 00118 ///// ///// 92790 22656 19015\r\n"
           " 85526 18456 20020 70155 08656 22525 50585 09760 24030 40755 20560 25035\r\n"
           " 30963 34761 26040 25087 43561 26545 20245 53960 27050 15413 61160 27040\r\n"
           " 10668 68360 27030 88135 65960 27035 77999=\r\n"
           "TTBB 55120 72357 00970 26056 11900 22256 22850 18456 33700 08656\r\n"
           " 44500 09760 55300 34761 66200 53960 77150 61160 88100 68360\r\n"
           " 21212 00970 18010 11900 19012 22850 20020 33500 24030 44300 26040 55100 27030=\r\n";
}

struct WindLevel {
    double h;
    int16_t dir;
    float spd;
    bool operator==(const WindLevel&) const = default;
};

// A wind the file gives at a pressure, by the direction the file gives it.
struct GivenWind {
    float p;
    int16_t dir;
};

// Such a wind as the open placed it: its speed as loaded, and whether it is still the file's
// (not edited by the user).
struct PressureWind {
    float p;
    int16_t dir;
    float spd;
    bool files;
    bool is(const WindLevel& w) const { return w.dir == dir && w.spd == spd; }
};

std::vector<WindLevel> WindLevels() {
    std::vector<WindLevel> w;
    for (long i = 1; i <= Snd.WindLvl; ++i) w.push_back({Snd.HGT(i), Snd.DIR(i), Snd.SPD(i)});
    return w;
}

std::string Shown(const std::vector<WindLevel>& w) {
    std::string s;
    for (const WindLevel& l : w) s += std::to_string(l.h) + "/" + std::to_string(l.dir) + "/" + std::to_string(l.spd) + " ";
    return s;
}

class RerunWindsTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = dir.path() + "/data/";
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(Paths.DriveD);
        RegisterSoundingWindow();
        keptCommands = CommandWindows;
    }
    void TearDown() override {
        CommandWindows = keptCommands;
        MainWin.SoundingAltered = 0;
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Display = {};
        MainWin = {};
        Readout = {};
        Cfg = {};
        Pgm = {};
        Screen = {};
        Refs = {};
        FileCmd = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    SoundingWindow& OpenFile(const std::string& name, const std::string& text) {
        const std::string path = Paths.DriveD + name;
        std::ofstream(path, std::ios::binary) << text;
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({path});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        QApplication::processEvents();
        return w;
    }

    // Mouse events at a point of the diagram's units (x nominal, before the stretch).
    static void Mouse(SoundingWindow& w, QEvent::Type type, double x, double y, Qt::MouseButton b, Qt::MouseButtons held,
                      Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* view = w.diagram();
        const platform::Surface& s = w.diagram()->surface();
        const QPointF at(s.ToPixelXF(x / Screen.ws), s.ToPixelYF(y));
        QMouseEvent e(type, at, view->mapToGlobal(at), b, held, mods);
        QApplication::sendEvent(view, &e);
        QApplication::processEvents();
    }
    static void Click(SoundingWindow& w, double x, double y, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
        Mouse(w, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton, mods);
        Mouse(w, QEvent::MouseButtonPress, x, y, b, b, mods);
        Mouse(w, QEvent::MouseButtonRelease, x, y, b, Qt::NoButton, mods);
    }
    static void Key(SoundingWindow& w, int qtKey, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &up);
        QApplication::processEvents();
    }
    static void Menu(SoundingWindow& w, const char* name) {
        platform::FindMenuItem(&w, name)->trigger();
        QApplication::processEvents();
    }
    static long LevelOf(float p) {
        for (long k = 1; k <= Snd.PresLvl; ++k)
            if (Snd.PRS(k) == p) return k;
        return 0;
    }
    // The wind level plotted highest in the column below its top.
    static long APlottedWind() {
        for (long i = Snd.WindLvl - 1; i >= 2; --i)
            if (WindProfile.WindPlotY(i) > 0) return i;
        return 0;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    MainCommandWindows keptCommands;
};

TEST_F(RerunWindsTest, EveryRerunKeepsTheWindLevelsButWhatTheCommandChanged) {
    const struct {
        const char* name;
        std::string text;
        std::vector<GivenWind> byPressure;
    } files[] = {
        {"five.csv", FiveLevelCsv(), {{972, 170}, {850, 210}, {700, 240}, {500, 260}, {300, 270}}},
        {"archive.c63", Cards6300(), {{966, 180}, {850, 210}, {700, 240}, {500, 260}}},
        {"temp.txt", CodedTemp(),
         {{970, 180}, {925, 190}, {900, 190}, {850, 200}, {700, 225}, {500, 240}, {400, 250}, {300, 260}, {250, 265},
          {200, 270}, {150, 270}, {135, 270}, {100, 270}}},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        SoundingWindow& w = OpenFile(f.name, f.text);
        ASSERT_GE(Snd.PresLvl, 4) << Words.StoredError;
        const std::vector<WindLevel> opened = WindLevels();
        ASSERT_GE(opened.size(), 4u);
        // The open puts each wind given by pressure on its pressure's level, once.
        std::vector<PressureWind> byPressure;
        for (const GivenWind& g : f.byPressure) {
            std::vector<long> on;
            for (long i = 1; i <= Snd.WindLvl; ++i)
                if (Snd.DIR(i) == g.dir && Analysis.AllPRS(Analysis.WindToAll(i)) == g.p) on.push_back(i);
            ASSERT_EQ(on.size(), 1u) << g.p << " mb";
            byPressure.push_back({g.p, g.dir, Snd.SPD(on[0]), true});
        }
        // The program options' OK as the options window gives it.
        CommandWindows.Config = [] { FileCmd.OptionsChanged = -1; };

        // What a command does to the wind levels it found.
        using Change = std::function<std::vector<WindLevel>(const std::vector<WindLevel>&)>;
        const Change none = [](const std::vector<WindLevel>& w) { return w; };
        const Change asOpened = [&](const std::vector<WindLevel>&) { return opened; };
        WindLevel added{};
        long edited = 0;
        const double frame = Layout.DiagLeft + Layout.DiagWidth;
        const struct {
            const char* what;
            std::function<void()> run;
            Change expected;
        } commands[] = {
            // (Below the hodograph inset of the diagram's upper left, which a click there opens.)
            {"Ctrl and a left click at 650 mb",
             [&] {
                 const float t = static_cast<float>(GetTEMP(650, quantity::Temperature, 0)) + 1;
                 const DiagramPoint at = PlaceState(t, 650);
                 Click(w, at.x, at.y, Qt::LeftButton, Qt::ControlModifier);
                 EXPECT_GT(LevelOf(650), 0) << "the level is added";
             },
             none},
            // (Warmer than the trace there, right of the inset also where 600 mb lies near the
            // diagram's top.)
            {"Ctrl and a left click at 600 mb",
             [&] {
                 const float t = static_cast<float>(GetTEMP(600, quantity::Temperature, 0)) + 15;
                 const DiagramPoint at = PlaceState(t, 600);
                 Click(w, at.x, at.y, Qt::LeftButton, Qt::ControlModifier);
                 EXPECT_GT(LevelOf(600), 0) << "the level is added";
             },
             none},
            {"Ctrl and a right click on the 850 mb level",
             [&] {
                 const long k = LevelOf(850);
                 ASSERT_GT(k, 1);
                 Click(w, Layout.DiagLeft + 1500, PlotState.LevelY(k), Qt::RightButton, Qt::ControlModifier);
                 EXPECT_EQ(LevelOf(850), 0) << "the level is deleted";
             },
             none},
            {"Ctrl and a left click in the wind column",
             [&] {
                 const long k = APlottedWind();
                 ASSERT_GT(k, 0);
                 const double y = (WindProfile.WindPlotY(k) + WindProfile.WindPlotY(k + 1)) / 2;
                 const std::vector<WindLevel> before = WindLevels();
                 Click(w, frame + 300, y, Qt::LeftButton, Qt::ControlModifier);
                 ASSERT_EQ(Snd.WindLvl, static_cast<long>(before.size()) + 1);
                 for (long i = 1; i <= Snd.WindLvl; ++i)
                     if (i > static_cast<long>(before.size()) || !(WindLevels()[i - 1] == before[i - 1])) {
                         added = WindLevels()[i - 1];
                         break;
                     }
             },
             [&](const std::vector<WindLevel>& w) {
                 std::vector<WindLevel> r = w;
                 auto at = r.begin();
                 while (at != r.end() && at->h < added.h) ++at;
                 r.insert(at, added);
                 return r;
             }},
            {"Ctrl and a right click on that wind level",
             [&] {
                 long k = 0;
                 for (long i = 1; i <= Snd.WindLvl; ++i)
                     if (WindLevels()[i - 1] == added) k = i;
                 ASSERT_GT(k, 0);
                 Click(w, frame + 300, WindProfile.WindPlotY(k), Qt::RightButton, Qt::ControlModifier);
             },
             [&](const std::vector<WindLevel>& w) {
                 std::vector<WindLevel> r;
                 for (const WindLevel& l : w)
                     if (!(l == added)) r.push_back(l);
                 return r;
             }},
            {"a temperature dragged",
             [&] {
                 const long k = LevelOf(700);
                 ASSERT_GT(k, 1);
                 const DiagramPoint from = PlaceState(Snd.TMP(k), Snd.PRS(k));
                 const double y = PlotState.LevelY(k);
                 Mouse(w, QEvent::MouseMove, from.x, y, Qt::NoButton, Qt::NoButton);
                 Mouse(w, QEvent::MouseButtonPress, from.x, y, Qt::LeftButton, Qt::LeftButton);
                 for (double dx : {15.0, 150.0, 300.0}) Mouse(w, QEvent::MouseMove, from.x + dx, y, Qt::NoButton, Qt::LeftButton);
                 Mouse(w, QEvent::MouseButtonRelease, from.x + 300, y, Qt::LeftButton, Qt::NoButton);
             },
             none},
            {"a wind's speed raised with the keys",
             [&] {
                 edited = APlottedWind();
                 ASSERT_GT(edited, 0);
                 const double y = WindProfile.WindPlotY(edited);
                 Click(w, Layout.WindPlotX - 199, y, Qt::LeftButton, Qt::NoModifier);
                 ASSERT_EQ(MainWin.WindEditMode, -1);
                 edited = MainWin.PickedWindLevel;
                 ASSERT_GT(edited, 0);
                 const WindLevel was = WindLevels()[static_cast<std::size_t>(edited - 1)];
                 Key(w, Qt::Key_Up);
                 Key(w, Qt::Key_Escape, QStringLiteral("\x1b"));
                 // A wind the user edited is the user's: it stays where the user put it.
                 for (PressureWind& p : byPressure)
                     if (p.is(was)) p.files = false;
             },
             [&](const std::vector<WindLevel>& w) {
                 std::vector<WindLevel> r = w;
                 r[static_cast<std::size_t>(edited - 1)].spd += 1;
                 return r;
             }},
            {"Refresh", [&] { Menu(w, "mnuRefreshed"); }, none},
            // Both fit the sounding to its file again (a coded message merged anew, a CSV file read
            // again): its winds given by pressure stand where the open put them.
            {"Restore",
             [&] {
                 Menu(w, "mnuRestore");
                 for (PressureWind& p : byPressure) p.files = true;
             },
             asOpened},
            {"the program options' OK", [&] { Menu(w, "mnuProgram"); }, none},
            {"the severe weather display and back", [&] {
                 Menu(w, "mnuSevereWx");
                 Menu(w, "mnuSounding");
             },
             none},
            {"Refresh once more", [&] { Menu(w, "mnuRefreshed"); }, none},
        };
        // The wind levels that are not the file's winds by pressure.
        const auto others = [&byPressure](std::vector<WindLevel> w) {
            std::erase_if(w, [&](const WindLevel& l) {
                return std::any_of(byPressure.begin(), byPressure.end(),
                                   [&](const PressureWind& p) { return p.files && p.is(l); });
            });
            return w;
        };
        for (const auto& c : commands) {
            SCOPED_TRACE(c.what);
            const std::vector<WindLevel> before = WindLevels();
            c.run();
            const std::vector<WindLevel> expected = c.expected(before), now = WindLevels();
            EXPECT_TRUE(others(now) == others(expected)) << "was " << Shown(before) << "\nnow " << Shown(now)
                                                         << "\nexpected " << Shown(expected);
            // Each wind given by pressure stands once on its pressure's level as the command left
            // it; without that level, where it stood.
            for (const PressureWind& p : byPressure) {
                if (!p.files) continue;
                SCOPED_TRACE(std::to_string(p.p) + " mb");
                std::vector<long> at;
                for (long i = 1; i <= Snd.WindLvl; ++i)
                    if (p.is(WindLevels()[static_cast<std::size_t>(i - 1)])) at.push_back(i);
                ASSERT_EQ(at.size(), 1u) << Shown(now);
                const long i = at[0], k = LevelOf(p.p);
                if (k > 0) {
                    EXPECT_NEAR(Snd.HGT(i), (Analysis.LvlHgt(k) - Snd.ElevF) * 0.3048, 0.5) << Shown(now);
                    EXPECT_EQ(Analysis.AllPRS(Analysis.WindToAll(i)), p.p) << Shown(now);
                } else {
                    const auto was = std::find_if(before.begin(), before.end(), [&](const WindLevel& l) { return p.is(l); });
                    ASSERT_NE(was, before.end());
                    EXPECT_EQ(Snd.HGT(i), was->h);
                }
            }
            // The winds of the merged levels are those of the wind levels: none twice.
            long carried = 0;
            for (long m = 1; m <= Analysis.AllLvl; ++m) carried += Analysis.AllToWind(m) > 0;
            EXPECT_EQ(carried, Snd.WindLvl);
        }
        MainWin.SoundingAltered = 0;
        CloseSoundingWindow();
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = dir.path() + "/data/";
        RegisterSoundingWindow();
    }
}

}  // namespace
}  // namespace velt
