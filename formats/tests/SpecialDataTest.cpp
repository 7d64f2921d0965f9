// The special-data windows offscreen: the surface entry of an aircraft sounding (on its own and
// after File > Open, also in a timer run), the Vaisala ozone merge on files written from the
// two export layouts and on a real sounding file, and the signal-quality threshold dialog with
// its redraw of the main window's lidar winds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/SpecialDataLinks.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SnrValue.h"
#include "core/tests/support/TestSupport.h"
#include "platform/tests/support/QtTestSupport.h"
#include "formats/AircraftSurfaceEntry.h"
#include "formats/OzoneMerge.h"
#include "formats/SnrThreshold.h"
#include "formats/ui/SpecialDataForms.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MergeCommands.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "xsection/SectionMenus.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "sounding/AircraftSurface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// `text` placed so that it starts in column `start` (1-based) of `line`.
void Put(std::string& line, long start, const std::string& text) {
    // Columns count from 1, so the text occupies start - 1 up to start - 1 + size. A short line is
    // first padded with blanks: "abc" at column 4 of an empty line gives three blanks and then
    // abc. Text already in those columns is overwritten, not shifted, so the order of the fields
    // does not matter. A start below 1 would make replace throw, so a text given to PutEnd may not
    // be longer than its end column.
    if (line.size() < static_cast<size_t>(start - 1 + text.size())) line.resize(start - 1 + text.size(), ' ');
    line.replace(static_cast<size_t>(start - 1), text.size(), text);
}
// `text` right-aligned so that it ends in column `end`.
void PutEnd(std::string& line, long end, const std::string& text) { Put(line, end - static_cast<long>(text.size()) + 1, text); }

// Binary mode keeps the written CR LF as it is; in text mode Windows would turn the LF into a
// second CR LF pair. The last line gets its line end too. The folder must already exist, as a
// stream that fails to open reports nothing here.
void Write(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
}

std::string S(const QString& q) { return platform::FromQString(q); }

// Each test gets a temporary folder tree, scripted answers in place of real dialogs, and cleared
// program globals. The forms work on those globals, so a test sets them before it loads a form and
// reads the results back from them.
class SpecialDataTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        // Reset has to come first, because it clears Paths, which the next lines fill. In the
        // other order the test folders would be lost again.
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        // create_directories makes the parents as well, so program/help also brings program/ into
        // being, the target of the copies below. A missing source file makes copy_file throw,
        // which fails the test here and not later in a form.
        for (const std::string& f : {Paths.DriveP + "help", Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN", "velt.ico"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
        InstallSpecialDataLinks(false);
    }
    void TearDown() override {
        // Some tests leave their form loaded on purpose, for example after a refused entry. The
        // forms go before the main window and before the globals are cleared, so that none is
        // still open on emptied data.
        for (const char* f : {"ACARSform", "VaisalaOzoneMerge", "ToolSNR"}) platform::Forms::Unload(f);
        CloseSoundingWindow();
        Reset();
    }
    // Runs both before and after a test, so neither the leftovers of an earlier test nor those of
    // this one carry over. A global that a new test changes belongs in this list.
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Load = {};
        MainWin = {};
        Modes = {};
        AircraftSurface = {};
        AcarsUnits = {};
        SnrDialog = {};
        Snr = {};
        SNRDialogOpen = 0;
        // DriveAllUsers is the one path that outlives the reset; it is set outside this fixture
        // and SetUp does not fill it again.
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Pgm = {};
        // Must follow the clearing of Pgm, which would otherwise wipe the diagram name.
        Pgm.DefaultDiagram_s = "Main";
    }
    SoundingWindow& ShowMainWindow() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    // Runs `trigger`; `inside` runs once the modal window `form` shows.
    template <class T>
    bool WhileShown(const char* form, const std::function<void(T&)>& inside, const std::function<void()>& trigger) {
        // A modal window keeps `trigger` from returning, so the work on the window has to come
        // from a timer that fires in the window's own event loop. `inside` must close the window,
        // otherwise `trigger` never comes back. The result is false when `trigger` returned
        // without the form having been seen.
        bool seen = false;
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            // The cast gives null both when no such form is loaded and when it is of another type;
            // in either case, and while the form is still hidden, the next tick looks again.
            auto* f = dynamic_cast<T*>(platform::Forms::Find(form));
            if (!f || !f->isVisible()) return;
            // Stopped before `inside` runs: if that work enters an event loop of its own, another
            // tick would start it a second time.
            look.stop();
            seen = true;
            inside(*f);
        });
        look.start();
        trigger();
        look.stop();
        return seen;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts{false};
    // Holds a reference to `prompts`, so it is declared after it: built later and destroyed
    // earlier, it never refers to a dead object.
    platform::ScopedPrompts scoped{prompts};
};

// ---- The aircraft surface --------------------------------------------------------------------

// A loaded aircraft profile of 20 pressure and 15 wind levels, lowest at 1000 mb and 15 deg C.
void AircraftProfile() {
    // Levels fall by 40 mb and 4 degrees, so level 20 is at 240 mb and -61 degrees. The tests look
    // for such end values at index 21 once a surface has been put underneath.
    Snd.PresLvl = 20;
    Snd.WindLvl = 15;
    Snd.PRS.redim(20);
    Snd.TMP.redim(20);
    Snd.DPT.redim(20);
    for (long i = 1; i <= 20; ++i) {
        Snd.PRS(i) = static_cast<float>(1000 - 40 * (i - 1));
        Snd.TMP(i) = static_cast<float>(15 - 4 * (i - 1));
        Snd.DPT(i) = Snd.TMP(i) - 5;
    }
    // Heights belong to the wind levels, not to the pressure levels, hence 15 of them: 300 to
    // 4500, with directions 201 to 215 and speeds 11 to 25.
    Snd.HGT.redim(15);
    Snd.DIR.redim(15);
    Snd.SPD.redim(15);
    for (long i = 1; i <= 15; ++i) {
        Snd.HGT(i) = 300.0 * i;
        Snd.DIR(i) = static_cast<int16_t>(200 + i);
        Snd.SPD(i) = static_cast<float>(10 + i);
    }
    Snd.DataForm_s = "ACARS";
    Snd.VELTNAME = "acars.txt";
    Snd.VELTINFO = "DEN ascent flight 1234";
    // Starts at -1 so that the change to 0 made by Continue can be seen.
    Modes.GroundBlockOff = -1;
}

// Drives the dialog by calling its handlers directly, without showing it, so no modal loop is
// involved except in the File > Open test.
class AcarsSurfaceTest : public SpecialDataTest {
protected:
    ACARSform& Form() {
        // The profile must be in place before the form loads, as the form takes its title and its
        // text from it. The click then opens the part with the surface boxes. A successful
        // Continue unloads the form, and the reference is not to be used after that.
        AircraftProfile();
        auto& f = platform::Forms::Load<ACARSform>("ACARSform");
        f.SSCommand1_Click();
        return f;
    }
    // Types `text` into `box` and checks it as the focus leaves: the message shown, or "".
    std::string Enter(ACARSform& f, QLineEdit* box, const char* text) {
        // Old messages are dropped first, so an empty result means that this very check said
        // nothing. Text_Validate is called by hand, since no focus moves in a form that is not
        // shown.
        prompts.clear();
        box->setText(text);
        f.Text_Validate(box);
        return prompts.asked().empty() ? std::string() : prompts.asked().back().text;
    }
    void Fill(ACARSform& f, const char* p, const char* t, const char* td, const char* dir, const char* spd, const char* elev) {
        // Only the first element names std::pair; the type of the list is taken from it and the
        // other braces convert to it. Temperature comes before dew point, so the dew point is
        // checked against the new temperature. Every value given must be one the form accepts,
        // placeholders included.
        for (auto [box, text] : {std::pair{f.Text1, p}, {f.Text3, t}, {f.Text4, td}, {f.Text5, dir}, {f.Text6, spd}, {f.Text7, elev}})
            EXPECT_EQ(Enter(f, box, text), "") << text;
    }
};

TEST_F(AcarsSurfaceTest, TheWindowGrowsWhenSurfaceDataAreAddedAndReadsItsUnitsFile) {
    AircraftProfile();
    auto& f = platform::Forms::Load<ACARSform>("ACARSform");
    // The sizes are compared as pixels times 15: 5085 by 1650 means 339 by 110 pixels, and the
    // opened window further down, 7350 by 4530, means 490 by 302.
    EXPECT_EQ(f.width() * 15, 5085);
    EXPECT_EQ(f.height() * 15, 1650);
    EXPECT_EQ(S(f.windowTitle()), "  ACARS Sounding:  acars.txt");
    EXPECT_EQ(S(f.Text2->text()), "DEN ascent flight 1234");
    EXPECT_TRUE(f.SSFrame1->isHidden());
    // Without VELT.ACR the units are the defaults, and the file is written.
    EXPECT_EQ(AcarsUnits, AcarsUnitChoice{});
    // The literal is split after the escape because C is a hex digit as well; written in one
    // piece, the escape would swallow it.
    EXPECT_EQ(S(f.Label7->text()), "\xB0" "C");
    EXPECT_EQ(S(f.Label11->text()), "kts");
    EXPECT_EQ(S(f.Label13->text()), "ft");
    const std::string acr = test::ReadAll(Paths.DriveConfigs + "VELT.ACR");
    EXPECT_NE(acr.find("\"C\",\"kts\",\"ft\""), std::string::npos) << acr;
    // Set after the form was loaded and before the click: the pressure label has to follow the
    // preference as it stands when the surface part opens.
    Pgm.PressureUnits_s = "hPa";
    f.SSCommand1_Click();
    EXPECT_EQ(f.width() * 15, 7350);
    EXPECT_EQ(f.height() * 15, 4530);
    EXPECT_FALSE(f.SSFrame1->isHidden());
    EXPECT_FALSE(f.SSCommand1->isEnabled());
    EXPECT_FALSE(f.SSCommand2->isEnabled());
    EXPECT_EQ(S(f.Label5->text()), "hPa");
}

TEST_F(AcarsSurfaceTest, EachBoxIsCheckedAgainstTheSoundingInTheStoredUnits) {
    auto& f = Form();
    struct Case {
        QLineEdit* ACARSform::*box;
        const char* text;
        const char* message;
    };
    // The cases run in order on one form, so accepted values stay in it for the checks below. The
    // limits themselves are partly inside: 1050 and 360 pass, 1051 and 361 do not. 1000 fails
    // because the surface must have a higher pressure than the lowest level. 9842 ft is 2999.8 m
    // and passes.
    const Case cases[] = {
        {&ACARSform::Text1, "1000", "Pressure value is out of range."},  // the first level's pressure
        {&ACARSform::Text1, "1051", "Pressure value is out of range."},
        {&ACARSform::Text1, "1050", ""},
        {&ACARSform::Text1, "-", ""},  // the placeholder
        {&ACARSform::Text3, "65.1", "Temperature value is out of range."},
        {&ACARSform::Text3, "-35", ""},
        {&ACARSform::Text5, "361", "Wind direction is out of range."},
        {&ACARSform::Text5, "360", ""},
        {&ACARSform::Text6, "200.5", "Wind speed is out of range."},
        // Feet are checked as metres: 9843 ft is 3000.1 m.
        {&ACARSform::Text7, "9843", "Elevation value is out of range."},
        {&ACARSform::Text7, "9842", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Enter(f, f.*c.box, c.text), c.message);
    }
    // The placeholder was typed after 1050 and passed, yet the kept pressure is still 1050. The
    // elevation is kept in feet as typed, although it was checked in metres.
    EXPECT_EQ(f.entry().Pressure, 1050);
    EXPECT_EQ(f.entry().Elevation, 9842);
    // A refused value keeps the focus's box titled as a data error.
    Enter(f, f.Text5, "400");
    EXPECT_EQ(prompts.asked().back().title, "Data error ...");
}

TEST_F(AcarsSurfaceTest, TemperatureAndDewPointAreCheckedAgainstEachOther) {
    auto& f = Form();
    EXPECT_EQ(Enter(f, f.Text3, "10"), "");
    EXPECT_EQ(Enter(f, f.Text4, "10"), "");  // equal values pass both ways
    EXPECT_EQ(Enter(f, f.Text3, "10"), "");
    EXPECT_EQ(Enter(f, f.Text4, "12"), "Dewpoint is greater than temperature.");
    // A refused dew point does not fall back to the 10 accepted before; the kept value becomes
    // -999, the mark for missing.
    EXPECT_EQ(f.entry().DewPoint, -999);
    EXPECT_EQ(Enter(f, f.Text4, "8"), "");
    // The check works in the other direction too: 7 is below the dew point of 8 just accepted, and
    // this time it is the temperature that is dropped to -999.
    EXPECT_EQ(Enter(f, f.Text3, "7"), "Temperature is less than dewpoint.");
    EXPECT_EQ(f.entry().Temperature, -999);
}

TEST_F(AcarsSurfaceTest, ContinuePutsTheSurfaceUnderTheSoundingInTheStoredUnits) {
    auto& f = Form();
    // Chosen for the special cases: m marks a missing dew point, which is stored as 999.9, and a
    // speed of 0 turns the direction 270 into 360.
    Fill(f, "1012", "20", "m", "270", "0", "1000");
    f.SSCommand6_Click();
    EXPECT_FALSE(platform::Forms::IsLoaded("ACARSform"));
    // These two stop the test on failure, because the lines below index up to level 21 and wind
    // level 16.
    ASSERT_EQ(Snd.PresLvl, 21);
    ASSERT_EQ(Snd.WindLvl, 16);
    EXPECT_EQ(Snd.PRS(1), 1012);
    EXPECT_EQ(Snd.TMP(1), 20);
    // Needs the f suffix: the array holds floats, and the double 999.9 is not equal to the float
    // nearest to it.
    EXPECT_EQ(Snd.DPT(1), 999.9f);
    EXPECT_EQ(Snd.DIR(1), 360);  // calm
    EXPECT_EQ(Snd.SPD(1), 0);
    // Heights count from the surface. The elevation goes into ElevF and ElevM only (1000 ft is
    // 304.8 m, rounded to 305), and the old heights move up one index without a change in value.
    EXPECT_EQ(Snd.HGT(1), 0);
    // The old first levels are second now.
    EXPECT_EQ(Snd.PRS(2), 1000);
    EXPECT_EQ(Snd.TMP(2), 15);
    EXPECT_EQ(Snd.PRS(21), 240);
    EXPECT_EQ(Snd.HGT(2), 300);
    EXPECT_EQ(Snd.DIR(16), 215);
    EXPECT_EQ(Snd.ElevF, 1000);
    EXPECT_EQ(Snd.ElevM, 305);
    EXPECT_EQ(Snd.ElevUnknown, 0);
    EXPECT_EQ(Modes.GroundBlockOff, 0);
    EXPECT_EQ(AircraftSurface.SurfaceAdded, -1);
    EXPECT_EQ(MainWin.SoundingAltered, -1);
}

TEST_F(AcarsSurfaceTest, UnitButtonsConvertTheBoxesAndTheKeptValuesFollow) {
    auto& f = Form();
    // The speed stays at its placeholder here and is typed only after its unit was switched, so
    // the 10 below is read as m/s from the start.
    Fill(f, "1012", "20", "m", "90", "-", "1000");
    // 20 C shown as 68.0 F, kept as shown, stored as 20.0 C.
    f.UnitClick(AcarsBox::Temperature);
    EXPECT_EQ(S(f.Text3->text()), "68.0");
    EXPECT_EQ(S(f.Text4->text()), "m");
    EXPECT_EQ(S(f.Label8->text()), "\xB0" "F");
    f.UnitClick(AcarsBox::Speed);
    EXPECT_EQ(Enter(f, f.Text6, "10"), "");  // 10 m/s
    f.UnitClick(AcarsBox::Elevation);
    // The shown 1000 ft became 304.8 m and was rounded to 305. Typing 1000 afterwards replaces it,
    // and that gives 3280.8 ft, stored as 3281.
    EXPECT_EQ(S(f.Text7->text()), "305");
    EXPECT_EQ(Enter(f, f.Text7, "1000"), "");  // 1000 m
    f.SSCommand6_Click();
    ASSERT_EQ(Snd.PresLvl, 21);
    EXPECT_FLOAT_EQ(Snd.TMP(1), 20.0f);
    EXPECT_EQ(Snd.DPT(1), 999.9f);
    EXPECT_EQ(Snd.SPD(1), 19);  // 10 / 0.514444 = 19.44, whole knots
    EXPECT_EQ(Snd.DIR(1), 90);
    EXPECT_EQ(Snd.ElevM, 1000);
    EXPECT_EQ(Snd.ElevF, 3281);
    // The units chosen are kept for the next aircraft sounding.
    AcarsUnits = {};
    GetACARS();
    EXPECT_EQ(AcarsUnits, (AcarsUnitChoice{"F", "m/s", "m"}));
}

TEST_F(AcarsSurfaceTest, ContinueNamesTheLastMissingValue) {
    auto& f = Form();
    // Both pressure and elevation are missing, but the message names the elevation: the last
    // missing value found wins. The dialog stays open and the profile keeps its 20 levels.
    Fill(f, "-", "20", "m", "90", "10", "-");
    f.SSCommand6_Click();
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "The Surface ELEVATION is missing.");
    EXPECT_EQ(prompts.asked().back().title, "Missing data ...");
    EXPECT_TRUE(platform::Forms::IsLoaded("ACARSform"));
    EXPECT_EQ(Snd.PresLvl, 20);
    EXPECT_EQ(AircraftSurface.SurfaceAdded, 0);
}

// An aircraft file as the aircraft decoder reads it: 1-6 altitude, 8-11 pressure, 13-17
// temperature, 19-23 dew point, 28-30 direction, 33-35 speed.
std::string AcarsFile(const std::string& folder) {
    // Six header lines stand before the first record; the third carries the flight text.
    std::vector<std::string> lines = {"", "", "DEN ascent flight 1234", " P_alt   mb    T    Td     dir  kt",
                                      "    ft   mb    C     C     deg  kt", "------------------------------------"};
    const int feet[] = {5000, 10000, 15000, 20000, 25000}, mb[] = {850, 700, 570, 460, 380};
    // The third record, i = 2, reads 15000 ft, 570 mb, -5.0 and -15.0 degrees, 280 degrees and 30
    // kt. Pressure falls from record to record, so 850 mb is the lowest level.
    for (int i = 0; i < 5; ++i) {
        std::string l;
        PutEnd(l, 6, std::to_string(feet[i]));
        PutEnd(l, 11, std::to_string(mb[i]));
        PutEnd(l, 17, vb::Format(15.0 - 10 * i, "0.0"));
        PutEnd(l, 23, vb::Format(5.0 - 10 * i, "0.0"));
        PutEnd(l, 30, std::to_string(270 + 5 * i));
        PutEnd(l, 35, std::to_string(20 + 5 * i));
        lines.push_back(l);
    }
    const std::string path = folder + "acars.txt";
    Write(path, lines);
    return path;
}

TEST_F(AcarsSurfaceTest, FileOpenOffersTheDialogForAnAircraftSoundingButNotInATimerRun) {
    SoundingWindow& w = ShowMainWindow();
    const std::string path = AcarsFile(Paths.DriveD);
    // The answer is queued before the menu item is triggered, as the file dialog asks for it
    // inside that call.
    prompts.answerFiles({path});
    const bool shown = WhileShown<ACARSform>(
        "ACARSform",
        [&](ACARSform& f) {
            f.SSCommand1_Click();
            // 900 mb lies below the file's lowest level of 850 mb in height, as the pressure check
            // demands. With the five levels of the file this makes six.
            Fill(f, "900", "22", "12", "250", "10", "5000");
            f.SSCommand6_Click();
        },
        [&] { platform::FindMenuItem(&w, "mnuOpen")->trigger(); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(Snd.VELTNAME, "acars.txt");
    ASSERT_EQ(Snd.PresLvl, 6);
    EXPECT_EQ(Snd.PRS(1), 900);
    EXPECT_EQ(Snd.PRS(2), 850);
    EXPECT_EQ(Snd.ElevF, 5000);
    EXPECT_EQ(AircraftSurface.SurfaceAdded, -1);

    // The timer run loads the next aircraft file without a surface and without waiting.
    fs::rename(path, Paths.DriveD + "acars2.txt");
    // Continue set this flag to -1; the second load is to start from a sounding that counts as
    // unaltered.
    MainWin.SoundingAltered = 0;
    prompts.clear();
    Modes.TimerMode = -1;
    Start.LoadQueue = "acars2.txt";
    // Called directly and not through WhileShown: nothing here would close a dialog, so one that
    // opened would hold up the test. SurfaceAdded must also drop from the -1 of the first load
    // back to 0.
    OpenSounding();
    EXPECT_EQ(Snd.VELTNAME, "acars2.txt");
    EXPECT_FALSE(platform::Forms::IsLoaded("ACARSform"));
    EXPECT_EQ(Snd.PresLvl, 5);
    EXPECT_EQ(Snd.PRS(1), 850);
    EXPECT_EQ(AircraftSurface.SurfaceAdded, 0);
}

// ---- The ozone merge -------------------------------------------------------------------------

TEST(OzoneMatchTest, EachLevelTakesTheFirstRecordAtOrAfterItsTime) {
    struct Case {
        const char* name;
        std::vector<float> levels, times, values, expected;
    };
    // Values are taken over, not interpolated. In the first case the level at 10 takes the record
    // at 15, the level at 20 the one at 20, and 30 lies after the last record and gets -999. In
    // the second, one record at 5 serves the levels at 1, 2 and 3.
    const Case cases[] = {
        {"records between levels", {10, 20, 30}, {15, 20}, {1.5f, 2.0f}, {1.5f, 2.0f, -999}},
        {"records begin after the first levels", {1, 2, 3, 10}, {5, 10}, {4, 6}, {4, 4, 4, 6}},
        {"two levels of one time", {5, 5, 7}, {5, 7}, {3, 9}, {3, 3, 9}},
        {"no records", {1, 2}, {}, {}, {-999, -999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MatchOzone(c.levels, c.times, c.values), c.expected);
    }
    // Only the part from the last dot is replaced, and a name without a dot is kept whole.
    EXPECT_EQ(OzoneMergeName("a.b.txt"), "a.b_OzoneMerge.csv");
    EXPECT_EQ(OzoneMergeName("flight12"), "flight12_OzoneMerge.csv");
}

// The heights and temperatures of a standard atmosphere at p mb.
double StandardHeight(double p) { return 44330.8 * (1 - std::pow(p / 1013.25, 0.190263)); }

// An EDT sounding export: 9-character fields ending at 9 (elapsed s), 29 (K), 69 (height),
// 79 (hPa), 89 (dew point K), 109 (direction), 119 (m/s), lon 149 and lat 159.
std::vector<std::string> EdtSounding(const std::string& rsNumber, int levels) {
    std::vector<std::string> lines = {"Information about map: EDT", "RS-Number: " + rsNumber, "Station  : OUN",
                                      "----------", "  Time  Temp  Height", "******************", "",
                                      "  time  s  K  m  hPa"};
    for (int i = 0; i < levels; ++i) {
        // Level i lies 60 mb above the one before, with 6.5 K less per 1000 m of height. Twelve
        // levels end at 300 mb. The pressure must stay above zero, so no more than 16 levels can
        // be asked for.
        const double p = 960 - 60.0 * i, z = StandardHeight(p), t = 288.15 - 0.0065 * z;
        std::string l;
        PutEnd(l, 9, std::to_string(10 * i));
        PutEnd(l, 29, vb::Format(t, "0.00"));
        PutEnd(l, 69, vb::Format(z, "0"));
        PutEnd(l, 79, vb::Format(p, "0.0"));
        PutEnd(l, 89, vb::Format(t - 4, "0.00"));
        PutEnd(l, 109, std::to_string(200 + 5 * i));
        PutEnd(l, 119, vb::Format(5.0 + i, "0.0"));
        PutEnd(l, 149, "-97.440");
        PutEnd(l, 159, "35.180");
        PutEnd(l, 169, "0");
        lines.push_back(l);
    }
    return lines;
}

// An EDT ozone export: the map and number lines, then records two lines after the asterisks
// (columns 1-9 time, 11-20 partial pressure, mPa).
std::vector<std::string> EdtOzone(const std::string& rsNumber, const std::vector<std::pair<std::string, std::string>>& records,
                                  bool asterisks = true) {
    std::vector<std::string> lines = {"Information about map: CALC_OZONE", "RS-Number: " + rsNumber, "Sonde : ECC"};
    // The asterisks and one title line put the records two lines further on. Without them the file
    // still has its valid header, but the records follow it with no mark of where the data start.
    if (asterisks) lines.insert(lines.end(), {"******************", "  time  ozone"});
    // Times and values come as text, so a test can also write a missing mark or something that is
    // no number.
    for (const auto& [time, value] : records) {
        std::string l;
        PutEnd(l, 9, time);
        PutEnd(l, 20, value);
        lines.push_back(l);
    }
    return lines;
}

// Writes a pair of exports into the data folder, merges them through the window's own button and
// looks at the message, the merged file and the current sounding.
class OzoneMergeTest : public SpecialDataTest {
protected:
    std::string File(const std::string& name, const std::vector<std::string>& lines) {
        const std::string path = dir.path() + "/data/" + name;
        Write(path, lines);
        return path;
    }
    // Opens the window, fills both boxes and merges.
    VaisalaOzoneMerge& Merge(const std::string& ozone, const std::string& sounding) {
        // A refused merge can leave the window loaded, so both boxes are set anew on every call. A
        // merge that succeeds unloads the window, and then the returned reference must not be
        // used.
        auto& f = platform::Forms::Load<VaisalaOzoneMerge>("VaisalaOzoneMerge");
        f.Text1->setText(platform::ToQString(ozone));
        f.Text2->setText(platform::ToQString(sounding));
        prompts.clear();
        f.SSCommand3->click();
        return f;
    }
    void ExpectBox(const std::string& title, const std::string& text) {
        // Exactly one message is expected; a second one would mean that the merge went on after
        // its refusal. The run flag must be back at 0 and no sounding may have been loaded.
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, title);
        EXPECT_EQ(prompts.asked()[0].text, text);
        EXPECT_EQ(Modes.OzoneMergeRun, 0);
        EXPECT_EQ(Snd.VELTNAME, "");
    }
};

TEST_F(OzoneMergeTest, AMatchedEdtPairBecomesOneCsvSoundingWithItsOzoneColumn) {
    const std::string sounding = File("flight12.txt", EdtSounding("X1234", 12));
    // Records every 5 s from 3 s; one missing; the levels are 10 s apart from 0.
    std::vector<std::pair<std::string, std::string>> records;
    // Record k lies at 3 + 5k seconds with the value 2 + 0.25k. The last one, k = 23 at 118 s, is
    // later than the last level at 110 s, so no level is left without a record.
    for (int k = 0; k < 24; ++k) records.emplace_back(vb::Format(3.0 + 5 * k, "0.0"), vb::Format(2.0 + 0.25 * k, "0.00"));
    records[4].second = "-32768";  // 23 s: the level at 20 s takes it
    const std::string ozone = File("ozone12.txt", EdtOzone("X1234", records));
    Merge(ozone, sounding);
    // A merge that went well asks nothing; if it was refused, its message appears in the test
    // output as the cause of the failures that follow.
    for (const auto& q : prompts.asked()) ADD_FAILURE() << q.title << ": " << q.text;
    EXPECT_FALSE(platform::Forms::IsLoaded("VaisalaOzoneMerge"));
    const std::string merged = dir.path() + "/data/flight12_OzoneMerge.csv";
    ASSERT_TRUE(fs::exists(merged));
    const std::string text = test::ReadAll(merged);
    EXPECT_NE(text.find("OZONE"), std::string::npos);
    EXPECT_NE(text.find(ozone), std::string::npos);
    EXPECT_NE(text.find(sounding), std::string::npos);
    // Loaded back as the current sounding, with the ozone of each level's time.
    EXPECT_EQ(Snd.VELTNAME, "flight12_OzoneMerge.csv");
    EXPECT_EQ(Snd.OzoneFlag, -1);
    ASSERT_EQ(Snd.PresLvl, 12);
    // The level at 10 s passes over the records at 3 and 8 s and takes k = 2, which is 2.5. The
    // level at 100 s takes k = 20, which is 7.0, and the one at 110 s takes k = 22, which is 7.5.
    EXPECT_FLOAT_EQ(Snd.OZONE(1), 2.0f);   // 0 s: the record at 3 s
    EXPECT_FLOAT_EQ(Snd.OZONE(2), 2.5f);   // 10 s: 13 s
    EXPECT_FLOAT_EQ(Snd.OZONE(11), 7.0f);  // 100 s: 103 s
    EXPECT_FLOAT_EQ(Snd.OZONE(12), 7.5f);  // 110 s: 113 s
    // 20 s takes the missing record at 23 s.
    EXPECT_NE(text.find("  840,    4.9,    0.9,   210,  13.6,    1559,   -999"), std::string::npos) << text;
    EXPECT_EQ(Pgm.OzoneFile1_s, ozone);
    EXPECT_EQ(Pgm.OzoneFile2_s, sounding);
    EXPECT_EQ(Modes.OzoneMergeRun, 0);
    // The window opens again on the pair.
    auto& again = platform::Forms::Load<VaisalaOzoneMerge>("VaisalaOzoneMerge");
    EXPECT_EQ(S(again.Text1->text()), ozone);
    EXPECT_EQ(S(again.Text2->text()), sounding);
}

// The file dialog as the script answers it, noting the program's pointer while it is open.
class PointerNotingPrompts : public platform::ScriptedPrompts {
public:
    std::vector<std::string> OpenFiles(const platform::FileDialogRequest& r) override {
        // Noted before the answer is given, which is the moment a user would see the dialog;
        // afterwards the normal scripted answer is used.
        pointerWhileChoosing = platform::ProgramPointer();
        return ScriptedPrompts::OpenFiles(r);
    }
    int pointerWhileChoosing = -1;
};

TEST_F(OzoneMergeTest, AFileButtonOpensItsDialogUnderTheArrow) {
    const std::string ozone = File("ozone12.txt", EdtOzone("X1234", {{"3.0", "2.00"}}));
    auto& f = platform::Forms::Load<VaisalaOzoneMerge>("VaisalaOzoneMerge");
    // An hourglass an unattended analysis left over the program.
    platform::SetProgramPointer(platform::kBusyPointer);
    PointerNotingPrompts noting;
    // Puts `noting` in the place of the fixture's prompts until the test ends. It is declared
    // after `noting` so that it goes first.
    const platform::ScopedPrompts scoped(noting);
    noting.answerFiles({ozone});
    f.SSCommand1->click();
    // Shows that the queued answer was used, so the dialog was really asked for and the noted
    // pointer belongs to it.
    EXPECT_FALSE(noting.pending());
    EXPECT_EQ(noting.pointerWhileChoosing, platform::kDefaultPointer);
    EXPECT_EQ(S(f.Text1->text()), ozone);
    // The pointer belongs to the whole program and Reset does not touch it, so the test puts it
    // back itself.
    platform::SetProgramPointer(platform::kDefaultPointer);
}

TEST_F(OzoneMergeTest, RefusedPairsSayWhyAndWriteNothing) {
    // Ends the messages about files that do not match or are not recognised. The other refusals
    // below come without it.
    const std::string assistance = "\r\n\r\nContact NIV for assistance.";
    // Shared by several cases. The inner dot is kept in the merged name, so the file that must not
    // appear is s.a_OzoneMerge.csv.
    const std::string sounding = File("s.a.txt", EdtSounding("X1234", 6));
    {
        SCOPED_TRACE("identifiers differ");
        Merge(File("o1.txt", EdtOzone("X1235", {{"1.0", "2.00"}})), sounding);
        ExpectBox("File match problem",
                  "The Vaisala files do not have matching RS-Numbers, and therefore the ozone and sounding data can "
                  "not be merged." + assistance);
        EXPECT_TRUE(platform::Forms::IsLoaded("VaisalaOzoneMerge"));
    }
    {
        SCOPED_TRACE("RS41 identifiers differing in case");
        // The two identifiers differ in nothing but case, and that is enough for a refusal: they
        // are compared exactly.
        const std::string o = File("o2.xml", {"<Export>", "<CalculatedOzone>", "<Row SoundingIdPk=\"abc-77\" TimePk=\"1\"/>"});
        const std::string s = File("s2.xml", {"<Export>", "<SynchronizedSoundingData>", "<Row SoundingIdPk=\"ABC-77\" />"});
        Merge(o, s);
        ExpectBox("File match problem",
                  "The Vaisala files do not have matching RS-Numbers, and therefore the ozone and sounding data can "
                  "not be merged." + assistance);
    }
    {
        SCOPED_TRACE("the ozone header on line 21");
        // The ozone export appended here is valid and carries the matching number; only the 20
        // lines before it keep it from being recognised.
        std::vector<std::string> lines(20, "header text");
        for (const std::string& l : EdtOzone("X1234", {{"1.0", "2.00"}})) lines.push_back(l);
        const std::string o = File("o3.txt", lines);
        Merge(o, sounding);
        ExpectBox("Ozone data file problem", o + "\r\n\r\nAbove file is not a known Vaisala Ozone file." + assistance);
    }
    {
        SCOPED_TRACE("no data start in the ozone file");
        Merge(File("o4.txt", EdtOzone("X1234", {{"1.0", "2.00"}}, false)), sounding);
        ExpectBox("Data file error", "Vaisala EDT Ozone decoder found no data.");
        // Looks at the bits 0x70 of the style alone, so the other bits of the box may change
        // without failing the test.
        EXPECT_EQ(prompts.asked()[0].style & 0x70, platform::style::Exclamation);
    }
    EXPECT_FALSE(fs::exists(dir.path() + "/data/s.a_OzoneMerge.csv"));
    {
        SCOPED_TRACE("an empty box");
        Merge("", sounding);
        ExpectBox("File problem", "Insufficient data file information.");
    }
    {
        SCOPED_TRACE("neither file there");
        // With both files missing only the ozone file is named, as it is looked at first. Unlike
        // after a mismatch, the window is closed.
        Merge(dir.path() + "/data/none.txt", dir.path() + "/data/nothing.txt");
        ExpectBox("File problem", dir.path() + "/data/none.txt\r\n\r\nAbove file does not exist.");
        EXPECT_FALSE(platform::Forms::IsLoaded("VaisalaOzoneMerge"));
    }
}

TEST_F(OzoneMergeTest, OzoneRecordsOfBothExportsWithTheirMissingMarks) {
    OzoneMergeFiles f;
    const OzoneMergeView view;
    // Here the two steps are called without the window: recognising fills the kind and the number,
    // decoding the times and values. A missing mark keeps its time and becomes -999, while the
    // line whose time is no number is left out, so four lines give three records.
    f.OzonePath = File("edt.txt", EdtOzone("X1", {{"1.0", "2.50"}, {"2.0", "-32768"}, {"text", "1.0"}, {"4.0", "3.25"}}));
    ASSERT_TRUE(RecogniseOzoneFile(f.OzonePath, f));
    EXPECT_EQ(f.OzoneKind, "EDT");
    EXPECT_EQ(f.RSNumber, "X1");
    ASSERT_TRUE(DecodeOzoneFile(f, view));
    // The line of text is no record.
    EXPECT_EQ(f.OzoneTime, (std::vector<float>{1, 2, 4}));
    EXPECT_EQ(f.OzoneValue, (std::vector<float>{2.5f, -999, 3.25f}));
    EXPECT_EQ(Snd.OzoneUnitName, "mPa");

    OzoneMergeFiles r;
    // The third row breaks off inside its value and is skipped, and the row at 15 stands after the
    // closing tag and no longer counts. Of four rows two remain.
    r.OzonePath = File("rs41.xml", {"<Export>", "<CalculatedOzone>",
                                    "<Row SoundingIdPk=\"id-5\" TimePk=\"12.34\" PartialPressure=\"4.567\"/>",
                                    "<Row SoundingIdPk=\"id-5\" TimePk=\"13\" PartialPressure=\"-32768\"/>",
                                    "<Row SoundingIdPk=\"id-5\" TimePk=\"14\" PartialPressure=\"5", "</CalculatedOzone>",
                                    "<Row SoundingIdPk=\"id-5\" TimePk=\"15\" PartialPressure=\"6\"/>"});
    ASSERT_TRUE(RecogniseOzoneFile(r.OzonePath, r));
    EXPECT_EQ(r.OzoneKind, "RS41");
    EXPECT_EQ(r.RSNumber, "id-5");
    ASSERT_TRUE(DecodeOzoneFile(r, view));
    // Times are rounded to one decimal and values to two: 12.34 becomes 12.3 and 4.567 becomes
    // 4.57.
    EXPECT_EQ(r.OzoneTime, (std::vector<float>{12.3f, 13}));
    EXPECT_EQ(r.OzoneValue, (std::vector<float>{4.57f, -999}));
}

TEST_F(OzoneMergeTest, ARealEdtExportWithoutItsMapLineIsNoCorrespondingSounding) {
    VELT_REQUIRE_SAMPLE(real, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    // The ozone file is a valid one, so the refusal can only concern the sounding file, which the
    // message names.
    Merge(File("ozone.txt", EdtOzone("X1234", {{"1.0", "2.00"}})), real);
    ExpectBox("Sounding data file problem",
              real + "\r\n\r\nAbove file is not a valid Vaisala corresponding sounding file.\r\n\r\nContact NIV for assistance.");
}

TEST_F(OzoneMergeTest, TheMergeMenuOpensTheWindow) {
    SoundingWindow& w = ShowMainWindow();
    const bool shown = WhileShown<VaisalaOzoneMerge>(
        "VaisalaOzoneMerge",
        [](VaisalaOzoneMerge& f) {
            EXPECT_EQ(S(f.windowTitle()), " Merge Vaisala Ozone Data");
            // Closing the window ends its modal loop and lets the menu call return.
            f.Unload();
        },
        [&] { platform::FindMenuItem(&w, "mnuMergeOzone")->trigger(); });
    EXPECT_TRUE(shown);
}

// ---- The threshold dialog --------------------------------------------------------------------

class SnrDialogTest : public SpecialDataTest {
protected:
    ToolSNR& Open(float value, const char* measure = "SNR") {
        // Value and measure are set before loading, because the dialog takes its opening value and
        // its captions from them.
        Snr.SNRvalue = value;
        Snd.SNRWord = measure;
        return platform::Forms::Load<ToolSNR>("ToolSNR");
    }
    static std::string Shown(const ToolSNR& f) { return S(f.RichTextBox1->text()); }
    // The arrows as the user presses them: a positive step on the upper one.
    static void Step(QScrollBar* bar, int by) {
        // One press per unit; the sign of `by` picks the arrow, its size the number of presses.
        for (int i = 0; i < std::abs(by); ++i) test::PressArrow(*bar, by > 0);
    }
};

TEST_F(SnrDialogTest, TheBarsEditTheDigitsOfTheShownValue) {
    auto& f = Open(12.34f);
    EXPECT_EQ(Shown(f), "+12.34");
    struct Case {
        QScrollBar* ToolSNR::*bar;
        int by;
        const char* after;
    };
    for (const Case& c : {Case{&ToolSNR::VScroll3, 1, "+12.35"}, Case{&ToolSNR::VScroll2, 1, "+12.44"},
                          Case{&ToolSNR::VScroll1, 1, "+13.34"}, Case{&ToolSNR::VScroll6, -1, "+12.33"}}) {
        SCOPED_TRACE(c.after);
        // Setting the text does not move the bars; SyncSNRControls brings them in line with it.
        // Every case thus starts from +12.34, whatever the one before left behind.
        f.RichTextBox1->setText("+12.34");
        f.SyncSNRControls();
        Step(f.*c.bar, c.by);
        EXPECT_EQ(Shown(f), c.after);
        double v = 0;
        ASSERT_TRUE(SnrNumber(c.after, v));
        // The threshold follows the bar at once, without a click on Apply.
        EXPECT_FLOAT_EQ(Snr.SNRvalue, static_cast<float>(v));
    }
    f.RichTextBox1->setText("-00.50");
    f.SyncSNRControls();
    // The step changes the digit, not the sum: the ones digit goes from 0 to 1 and the sign turns
    // to plus, which gives +01.50, where adding 1 to -0.50 would give +00.50.
    Step(f.VScroll1, 1);
    EXPECT_EQ(Shown(f), "+01.50");
}

TEST_F(SnrDialogTest, ApplyTakesFiftyEachWayAndRefusesBeyond) {
    auto& f = Open(0.9f);
    int redraws = 0;
    // The hook is replaced by a counter, so the number of redraws can be checked without a main
    // window.
    RefreshSnrDisplays = [&] { ++redraws; };
    for (const char* ok : {"-50", "+50"}) {
        f.RichTextBox1->setText(ok);
        f.SSCommand1_Click();
    }
    EXPECT_EQ(redraws, 2);
    EXPECT_FLOAT_EQ(f.lastApplied(), 50);
    for (const char* refused : {"-50.01", "50.01"}) {
        SCOPED_TRACE(refused);
        prompts.clear();
        f.RichTextBox1->setText(refused);
        f.SSCommand1_Click();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, "Acceptable SNR limts are:\r\n\r\nMax = 50  Min = -50");
        EXPECT_EQ(prompts.asked()[0].title, "SNR range error");
        // After a refusal the box goes back to the value applied last, +50.00, and the count of
        // redraws stays at 2.
        EXPECT_EQ(Shown(f), "+50.00");
    }
    EXPECT_EQ(redraws, 2);
}

TEST_F(SnrDialogTest, CaptionsCarryTheMeasureAndTheFileKeepsTheDialogsChoices) {
    auto& f = Open(0.9f, "Intensity");
    EXPECT_EQ(S(f.windowTitle()), "Intensity Display Threshold");
    EXPECT_EQ(S(f.SSFrame1->title()), "Intensity Threshold");
    EXPECT_EQ(S(f.SSCheck1->text()), " Apply each Intensity change.");
    // Qt takes a single ampersand in a button text as a shortcut mark, so a visible one has to be
    // doubled.
    EXPECT_EQ(S(f.SSCommand2->text()), "Save Intensity value && Exit");
    EXPECT_EQ(S(f.SSCommand3->text()), "Restore original Intensity and Exit");
    EXPECT_EQ(S(f.SSCommand4->text()), "Restore original Intensity");
    // Without its file the dialog takes the defaults and writes them.
    EXPECT_EQ(SnrDialog, SnrDialogSettings{});
    EXPECT_TRUE(fs::exists(SnrWindowFileName()));
    EXPECT_EQ(SNRDialogOpen, -1);
    // Apply each: every bar step redraws, Apply stays off.
    int redraws = 0;
    RefreshSnrDisplays = [&] { ++redraws; };
    f.SSCheck1->setChecked(true);
    Step(f.VScroll3, 1);
    Step(f.VScroll3, 1);
    EXPECT_EQ(redraws, 2);
    EXPECT_FALSE(f.SSCommand1->isEnabled());
    f.Unload();
    EXPECT_EQ(SNRDialogOpen, 0);
    // Cleared so that the -1 read next must come from the file, which has kept the choice made
    // before the dialog was closed.
    SnrDialog = {};
    ReadSNRWindowFile("");
    EXPECT_EQ(SnrDialog.ApplyEach, -1);
    // A threshold the fine bar cannot show opens at the bar's end.
    auto& g = Open(400);
    EXPECT_EQ(g.VScroll6->value(), kSnrFineLimit);
    EXPECT_EQ(Shown(g), "+400.00");
}

TEST_F(SnrDialogTest, RestoreBringsBackTheOpeningValueAndStoresIt) {
    auto& f = Open(0.9f);
    int redraws = 0;
    RefreshSnrDisplays = [&] { ++redraws; };
    for (const char* v : {"3", "4.5"}) {
        f.RichTextBox1->setText(v);
        f.SSCommand1_Click();
    }
    // Goes back to the value at opening, 0.9, and not to the 3 applied before the last one. It
    // redraws as well, the third time after the two Apply clicks.
    f.SSCommand4_Click();
    EXPECT_FLOAT_EQ(Snr.SNRvalue, 0.9f);
    EXPECT_EQ(Shown(f), "+00.90");
    EXPECT_EQ(redraws, 3);
    // A wrong value is put in so that 0.9 can only return by being read from where Restore stored
    // it.
    Snr.SNRvalue = 7;
    GetSNRvalue("");
    EXPECT_FLOAT_EQ(Snr.SNRvalue, 0.9f);
    // Typing text that is no number leaves the threshold alone.
    f.RichTextBox1->setText("abc");
    // Raised by hand, because Qt sends textEdited for typing only and not for setText.
    f.RichTextBox1->textEdited("abc");
    EXPECT_FLOAT_EQ(Snr.SNRvalue, 0.9f);
}

TEST_F(SnrDialogTest, ApplyingRedrawsTheMainWindowWithTheLidarLevelsThatPass) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = ShowMainWindow();
    prompts.answerFiles({sample});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    // Four lidar wind levels with their quality values.
    Snd.LidarLvl = 4;
    Snd.SNRData = -1;
    Snd.LidarHGT.redim(4);
    Snd.LidarDIR.redim(4);
    Snd.LidarSPD.redim(4);
    Snd.LidarVVEL.redim(4);
    Snd.LidarSNR.redim(4);
    const float quality[] = {0.5f, 0.5f, 1.0f, 2.0f};
    for (long i = 1; i <= 4; ++i) {
        Snd.LidarHGT(i) = 100.0 * i;
        Snd.LidarDIR(i) = static_cast<int16_t>(180 + 10 * i);
        Snd.LidarSPD(i) = static_cast<float>(5 * i);
        Snd.LidarSNR(i) = quality[i - 1];
    }
    auto& f = Open(0.9f);
    // With 0.9 the levels at 300 and 400 pass with 1.0 and 2.0, and with 1.5 only the one at 400
    // does. The level at 100 stays both times although its 0.5 is too low, while the one at 200
    // with the same 0.5 is dropped: the lowest level is kept whatever its quality.
    for (auto [value, heights] : {std::pair{"0.9", std::vector<double>{100, 300, 400}}, {"1.5", {100, 400}}}) {
        SCOPED_TRACE(value);
        f.RichTextBox1->setText(value);
        f.SSCommand1_Click();
        std::vector<double> kept;
        for (long i = 1; i <= Snd.WindLvl; ++i) kept.push_back(Snd.HGT(i));
        EXPECT_EQ(kept, heights);
    }
}

TEST_F(SnrDialogTest, TheSnrItemsOfTheMainAndSectionWindowsOpenTheDialog) {
    ShowMainWindow();
    Snd.SNRWord = "SNR";
    // The pair type is written out so that the function names turn into plain pointers. The
    // section window itself is not opened; only its menu handler is called.
    for (auto [name, item] : {std::pair<const char*, void (*)()>{"main", mnuSNR_Click}, {"section", section::mnuSNR_Click}}) {
        SCOPED_TRACE(name);
        // Restore and Exit closes the dialog, which lets the handler return.
        const bool shown = WhileShown<ToolSNR>("ToolSNR", [](ToolSNR& f) { f.SSCommand3_Click(); }, item);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(platform::Forms::IsLoaded("ToolSNR"));
    }
}

}  // namespace
}  // namespace velt
