// The analysis a quick rerun leaves, on the real Norman listing opened in the main window: the
// Hodograph Options' Apply, worked as a user works it, keeps the downdraft CAPE of the full
// analysis; and over every road that reruns the analysis after the open (the options, Restore on
// the hodograph, a dragged level, an added level, the filter) every value the data export
// can give and the analyses listing show what a full analysis of the levels as they then stand
// gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/StartupState.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "analysis/HodoGeometry.h"
#include "diagram/HodoState.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/HodoOptions.h"
#include "mainwindow/HodographView.h"
#include "mainwindow/LevelEdits.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/TraceDrag.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/HodographDialogs.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "output/export/AdvancedExport.h"
#include "output/listings/AnalysesListing.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Every value the data export can give of the sounding, by its catalogue name, and the
// analyses listing's lines: what the user can see of an analysis.
struct Shown {
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<std::string> listing;
};

Shown WhatIsShown() {
    Shown s;
    xport::RecordContext c;
    c.levels = Snd.PresLvl;
    c.windLevels = Snd.WindLvl;
    c.info = Snd.VELTINFO;
    for (const xport::CatalogueRow& row : xport::Catalogue()) {
        std::string text;
        try {
            const xport::SourceValue v = row.source(c);
            text = v.missing ? "missing" : !v.text.empty() ? v.text : vb::CStr(v.number);
        } catch (const vb::RuntimeError& e) {
            text = "error " + std::to_string(e.number());
        }
        s.values.emplace_back(row.name, text);
    }
    const std::string text = AnalysesText();
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        s.listing.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return s;
}

// Each value that differs, named.
void ExpectSameAs(const Shown& got, const Shown& want) {
    ASSERT_EQ(got.values.size(), want.values.size());
    for (std::size_t i = 0; i < got.values.size(); ++i)
        EXPECT_EQ(got.values[i].second, want.values[i].second) << got.values[i].first;
    ASSERT_EQ(got.listing.size(), want.listing.size());
    for (std::size_t i = 0; i < got.listing.size(); ++i) EXPECT_EQ(got.listing[i], want.listing[i]) << "listing line " << i + 1;
}

class QuickRerunTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        VELT_SKIP_WITHOUT_REAL_DATA();
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        for (const std::string& f : {Paths.DriveP, Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        // The settings as a first start reads them: the program options, the diagram's, the
        // hodograph's (which the hodograph view reads again), the batch and box settings.
        Paths.SettingsWritable = -1;
        GetProgram(0);
        GetConfig("");
        GetHodo("");
        GetSystem();
        GetThermo("");
        RegisterSoundingWindow();
        RegisterHodographWindows();
        InstallHodographView();
    }
    void TearDown() override {
        if (auto* f = platform::Forms::Find("Hodogram")) {
            Words.MSG = "close";
            f->hide();
            platform::Forms::Unload("Hodogram", platform::unloadmode::AppWindows);
        }
        MainWin.SoundingAltered = 0;
        CloseSoundingWindow();
        CommandWindows.Hodogram = nullptr;
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Display = {};
        MainWin = {};
        Readout = {};
        Cfg = {};
        Sys = {};
        Engine = {};
        HodoView = {};
        HodoOptions = {};
        Hodo = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Pgm = {};
        Pgm.DefaultDiagram_s = "Main";
    }
    // The Norman listing opened with File > Open, as the user opens it.
    SoundingWindow& OpenNorman() {
        const std::string sample = test::RealSample("wyoming/OUN_2011052212.txt");
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({sample});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Snd.PRS(1), 966.0f) << Words.StoredError;
        prompts.clear();
        return w;
    }
    static void Choose(SoundingWindow& w, const char* item) {
        QAction* a = platform::FindMenuItem(&w, item);
        ASSERT_TRUE(a && a->isEnabled()) << item;
        a->trigger();
        QApplication::processEvents();
    }
    // A right press in the middle of the hodograph, which opens its options modally; `work`
    // acts in the dialog once it shows.
    static void OptionsFromTheHodograph(SoundingWindow& w, std::function<void(Hodogram&)> work) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<Hodogram*>(platform::Forms::Find("Hodogram"));
            shown = d && d->isVisible();
            if (d) work(*d);
        });
        const platform::Surface& s = w.diagram()->surface();
        const double x = (HodoGeo.HodoBoxLeft + HodoGeo.HodoBoxRight) / 2.0, y = (HodoGeo.HodoBoxTop + HodoGeo.HodoBoxBottom) / 2.0;
        QWidget* view = w.diagram();
        const QPoint at(s.ToPixelX(x / Screen.ws), s.ToPixelY(y));
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
        QApplication::processEvents();
        EXPECT_TRUE(shown) << "the right press opened no Hodograph Options";
    }
    // What a full analysis of the levels as they stand shows.
    static Shown AfterAFullAnalysis() {
        Engine.RecalcMode = 0;
        VeltCalc(0);
        return WhatIsShown();
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

// Right click on the hodograph, Wind Data, "1 Km intervals, AGL", Apply, Close, Displays >
// Sounding: the downdraft CAPE and CIN the open found stand, and so does everything else shown.
TEST_F(QuickRerunTest, TheHodographOptionsApplyKeepsTheDowndraftOfTheFullAnalysis) {
    SoundingWindow& w = OpenNorman();
    const float dcape = Analysis.DCAPE, dcin = Analysis.DCIN;
    ASSERT_GT(dcape, 1000) << "the Norman listing's downdraft CAPE";
    const Shown opened = WhatIsShown();
    Choose(w, "mnuHodograph");
    OptionsFromTheHodograph(w, [](Hodogram& d) {
        d.SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
        ASSERT_EQ(d.SSTab1->tabText(1), "Wind Data");
        auto* km = d.Control<QRadioButton>("SSOption10");
        ASSERT_NE(km, nullptr);
        km->click();
        QApplication::processEvents();
        EXPECT_EQ(Hodo.HodoDataLabels, 3);
        QTest::mouseClick(d.SSCommand6, Qt::LeftButton);  // Apply
        QTest::mouseClick(d.SSCommand2, Qt::LeftButton);  // Close
    });
    Choose(w, "mnuSounding");
    EXPECT_FLOAT_EQ(Analysis.DCAPE, dcape);
    EXPECT_FLOAT_EQ(Analysis.DCIN, dcin);
    ExpectSameAs(WhatIsShown(), opened);
}

// Each road that analyses the sounding again: what it leaves shown is what a full analysis of
// the levels it leaves shows (kept where the road changed no level, computed again where it did).
TEST_F(QuickRerunTest, EveryRerunShowsWhatAFullAnalysisOfItsLevelsShows) {
    SoundingWindow& w = OpenNorman();
    ASSERT_GT(Analysis.DCAPE, 1000);
    const struct {
        const char* road;
        std::function<void()> take;
    } roads[] = {
        {"Apply in the Hodograph Options",
         [&] {
             Choose(w, "mnuHodograph");
             auto& d = platform::Forms::Load<Hodogram>("Hodogram");
             d.show();
             QApplication::processEvents();
             d.Form_Activate();
             d.Control<QRadioButton>("SSOption8")->click();  // pressure labels at the standard levels
             QApplication::processEvents();
             ASSERT_TRUE(d.SSCommand6->isEnabled());
             QTest::mouseClick(d.SSCommand6, Qt::LeftButton);
             EXPECT_FALSE(d.SSCommand6->isEnabled()) << "Apply did not run";
             QTest::mouseClick(d.SSCommand2, Qt::LeftButton);
             Choose(w, "mnuSounding");
         }},
        {"a wind dragged on the hodograph, then Restore there",
         [&] {
             Choose(w, "mnuHodograph");
             // What a drag of the 3rd wind leaves; Restore gives the winds of the load back.
             Snd.DIR(3) = static_cast<int16_t>(Snd.DIR(3) + 40);
             Snd.SPD(3) += 15;
             MainWin.WindsEdited = MainWin.SoundingAltered = -1;
             RestoreCommand();  // File > Restore
             QApplication::processEvents();
             EXPECT_TRUE(MainView.Menus.Checked("mnuHodograph"));
         }},
        {"a temperature dragged 3 deg C warmer, the drag ended",
         [&] {
             const long k = 8;
             Snd.TMP(k) += 3;
             TraceDragRelease();
             QApplication::processEvents();
         }},
        {"a level added at 800 mb",
         [&] {
             const int16_t levels = Snd.PresLvl;
             Readout.CursorPres = 800;
             Readout.CursorTemp = 14;
             AddTemp();
             QApplication::processEvents();
             EXPECT_EQ(Snd.PresLvl, levels + 1);
         }},
        {"the filter",
         [&] {
             for (int i = 0; i < 3; ++i) prompts.answer(platform::answer::OK);
             Words.MSG = "filter";
             mnuFilter_Click();
             QApplication::processEvents();
             EXPECT_EQ(Display.FilteredFlag, -1);
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        r.take();
        const Shown left = WhatIsShown();
        EXPECT_GT(Analysis.DCAPE, 0);
        const Shown full = AfterAFullAnalysis();
        ExpectSameAs(left, full);
        prompts.clear();
    }
}

}  // namespace
}  // namespace velt
