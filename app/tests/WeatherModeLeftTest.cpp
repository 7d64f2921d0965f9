// A weather display left for another display, on the program as `velt` sets itself up: the
// weather mode goes with the display, so that no later display, window or command draws the
// weather panels or lays the diagram out beside them. Each road taken after a weather display
// draws what it draws when taken after the sounding display, pixel for pixel: the main window's
// picture while the road's own window is shown (or the window handed over to), the picture it
// leaves, and the page it prints. Clear Screen in a weather display and the hodograph's expand
// box keep the weather display as its own command shows it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "app/tests/support/DisplayRoads.h"
#include "core/PrintHooks.h"
#include "core/settings/ProgramPreferences.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/RecordingPrintDevice.h"
#include "mainwindow/ui/HodographDialogs.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "soundingram/GramWindow.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/printing/PrintCommand.h"
#include "tools/printing/PrintDevice.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/text/ui/NotePadWindow.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {
namespace {

using test::Choose;

class WeatherModeLeftTest : public test::DisplayRoadsFixture {};

// What a road showed besides the main window's last picture: the main window's picture while
// a window of the road was shown, and the calls of a printed page.
struct Seen {
    std::vector<QImage> during;
    std::vector<std::string> printed;
};
Seen seen;

// Acts in a modal window once it shows, as the user does there.
void WhenShown(const char* form, std::function<void(platform::Form&)> act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, form, act, left = 4000]() mutable {
        platform::Form* f = platform::Forms::Find(form);
        if (--left > 0 && (!f || !f->isVisible())) return;
        poll->stop();
        poll->deleteLater();
        if (left <= 0) {
            ADD_FAILURE() << form << " did not show";
            return;
        }
        test::Settle();
        act(*f);
    });
    poll->start();
}

// The main window's picture as it stands now, kept with what the road saw.
void KeepPicture() { seen.during.push_back(test::Now().picture); }

// Clicks in the Hodograph Options once they show: a dot at each data point, Apply, Close.
void ApplyInHodographOptions() {
    WhenShown("Hodogram", [](platform::Form& f) {
        auto& d = dynamic_cast<Hodogram&>(f);
        auto* dots = d.findChild<QCheckBox*>("SSCheck14");
        ASSERT_NE(dots, nullptr);
        dots->click();
        ASSERT_TRUE(d.SSCommand6->isEnabled()) << "Apply is greyed";
        d.SSCommand6->click();
        test::Settle();
        d.SSCommand2->click();
    });
    Choose("mnuDiag");
}

// Saves the text the Source Data Editor shows: the sounding is loaded again from the file saved.
void SaveInSourceDataEditor() {
    WhenShown("NotePad", [](platform::Form& f) { dynamic_cast<NotePad&>(f).mnuSave->trigger(); });
    Choose("mnuEditData");
}

// The Soaring window, its diagram looked at and the window left with Esc.
void SoaringAndBack() {
    WhenShown("Soaring", [](platform::Form& f) {
        KeepPicture();
        test::PressKey(f, Qt::Key_Escape, QString(QChar(27)));
    });
    Choose("mnuSoaring");
}

// A modal window looked at over the main window and closed.
void Look(const char* item, const char* form) {
    WhenShown(form, [](platform::Form& f) {
        KeepPicture();
        f.close();
    });
    Choose(item);
}

// A window the main window hands over to, looked at, and its way back to the main diagram taken
// from its menu.
void Handover(const char* item, const char* form, const char* back) {
    Choose(item);
    platform::Form* f = platform::Forms::Find(form);
    ASSERT_TRUE(f && f->isVisible()) << form << " is not shown";
    seen.during.push_back(f->grab().toImage());
    QAction* a = platform::FindMenuItem(f, back);
    ASSERT_TRUE(a && a->isEnabled()) << back << " cannot be chosen";
    a->trigger();
    test::Settle();
}

// File > Print Image printed at once on a printer that records its page.
void PrintImage() {
    test::RecordingPrintDevice printer;
    const PrintHookSet hooks = PrintHooks;
    const printing::PrintPlotState plot = printing::PrintPlot;
    printing::PrintDevice* kept = printing::SetPrinter(&printer);
    PrintHooks.ThePrintCommand = [] { printing::ThePrintCommand(); };
    AlertResults.BatchRun = -1;
    Choose("mnuPrint");
    AlertResults.BatchRun = 0;
    printing::PrintPlot = plot;
    PrintHooks = hooks;
    printing::SetPrinter(kept);
    seen.printed = printer.page.calls();
    EXPECT_FALSE(seen.printed.empty()) << "nothing printed";
}

TEST_F(WeatherModeLeftTest, ARoadAfterAWeatherDisplayDrawsAsAfterTheSoundingDisplay) {
    VELT_REQUIRE_SAMPLE(norman, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(vienna, "igra2/AUM00011035_first3.txt");
    const std::string one = DataCopy(norman), three = DataCopy(vienna);
    struct Road {
        const char* name;
        bool manySoundings;
        std::function<void()> take;
    };
    const auto on = [](const char* display, std::function<void()> then) {
        return [=] {
            Choose(display);
            if (then) then();
        };
    };
    const auto item = [](const char* name) { return [=] { Choose(name); }; };
    const Road roads[] = {
        {"Hodograph, Apply in the Hodograph Options", false, on("mnuHodograph", ApplyInHodographOptions)},
        {"Hodograph, the Source Data Editor's Save", false, on("mnuHodograph", SaveInSourceDataEditor)},
        {"Hodograph, File > Open of the file shown", false, on("mnuHodograph", [&] {
             prompts.answerFiles({one});
             Choose("mnuOpen");
         })},
        {"Hodograph, Soaring", false, on("mnuHodograph", SoaringAndBack)},
        {"Soaring", false, SoaringAndBack},
        {"Frontal Analysis", false, item("mnuHodoFront")},
        {"Hodogram (3-D)", false, item("mnuHodogram")},
        {"Layer Analyzer", false, item("mnuScale")},
        {"Hodograph, Compare Another Sounding", false, on("mnuHodograph", [&] {
             prompts.answerFiles({one});
             Choose("mnuCompare");
         })},
        {"Hodograph, Listings", false, on("mnuHodograph", [] { Look("mnuListings", "ListVelt"); })},
        {"Hodograph, Print Image", false, on("mnuHodograph", PrintImage)},
        {"Hodograph, Clear Screen", false, on("mnuHodograph", item("mnuClearScreen"))},
        {"Hodograph, Clear Screen, File > Open", false, on("mnuHodograph", [&] {
             Choose("mnuClearScreen");
             prompts.answerFiles({one});
             Choose("mnuOpen");
         })},
        {"Frontal Analysis, Print Image", false, on("mnuHodoFront", PrintImage)},
        {"Sounding Scanner", true, item("mnuScanner")},
        {"Hodograph, Sounding Sequencer", true, on("mnuHodograph", item("mnuSequencer"))},
        {"Mountain Wave, Full Sounding", false, [] { Handover("mnuWave", kMountainWaveForm, "mnuFull"); }},
        {"Soundingram, Main Sounding Diagram", false, [] { Handover("mnuGram", kGramFormName, "mnuMain"); }},
        {"Custom View, Sounding Diagram", false, [] { Handover("mnuCustom", kFusionFormName, "mnuSoundingMain"); }},
        {"Cross-Sections, Sounding Main Diagram", false, [] { Handover("mnuCross", kSectionFormName, "mnuXSounding"); }},
    };
    const char* weather[] = {"mnuSevereWx", "mnuWinter", "mnuFire", "mnuTropical"};
    for (const Road& road : roads)
        for (const char* display : weather) {
            const std::string what = std::string(road.name) + " after " + display;
            SCOPED_TRACE(what);
            if (const char* only = std::getenv("VELT_WEATHER_ROW"); only && what.find(only) == std::string::npos) continue;
            auto after = [&](const char* before, Seen& saw) {
                seen = {};
                Start(road.manySoundings ? three : one, road.manySoundings ? 1 : 0);
                // The Winter page of its own, not the panels of the VICAPS display.
                Pgm.VICAPSmode = 0;
                Choose(before);
                road.take();
                saw = seen;
                return test::Now();
            };
            Seen fromWeatherSaw, fromSoundingSaw;
            const test::Shown fromWeather = after(display, fromWeatherSaw);
            if (HasFatalFailure()) return;
            const test::Shown fromSounding = after("mnuSounding", fromSoundingSaw);
            if (HasFatalFailure()) return;
            std::string differences = test::Differences(fromSounding, fromWeather);
            if (fromWeatherSaw.during.size() != fromSoundingSaw.during.size()) differences += " other windows shown;";
            for (std::size_t i = 0; i < std::min(fromWeatherSaw.during.size(), fromSoundingSaw.during.size()); ++i) {
                test::Shown a, b;
                a.picture = fromWeatherSaw.during[i];
                b.picture = fromSoundingSaw.during[i];
                if (const std::string d = test::Differences(b, a); !d.empty()) differences += " while its window shows:" + d;
            }
            if (fromWeatherSaw.printed != fromSoundingSaw.printed) {
                std::size_t k = 0;
                const auto& w = fromWeatherSaw.printed;
                const auto& s = fromSoundingSaw.printed;
                while (k < w.size() && k < s.size() && w[k] == s[k]) ++k;
                differences += " the printed page differs from its call " + std::to_string(k) + " (" +
                               (k < w.size() ? w[k] : "end") + " for " + (k < s.size() ? s[k] : "end") + ");";
            }
            EXPECT_EQ(differences, "");
            if (!differences.empty() && std::getenv("VELT_WEATHER_SHOTS")) {
                std::string f = what;
                for (char& c : f)
                    if (c == ' ' || c == '>' || c == ',' || c == '(' || c == ')') c = '_';
                f = std::string(std::getenv("VELT_WEATHER_SHOTS")) + "/" + f;
                fromWeather.picture.save(QString::fromStdString(f + "-weather.png"));
                fromSounding.picture.save(QString::fromStdString(f + "-sounding.png"));
                if (!fromWeatherSaw.during.empty()) fromWeatherSaw.during[0].save(QString::fromStdString(f + "-during-weather.png"));
                if (!fromSoundingSaw.during.empty()) fromSoundingSaw.during[0].save(QString::fromStdString(f + "-during-sounding.png"));
            }
        }
}

// Clear Screen in a weather display keeps the window in it: the sounding opened next is drawn as
// that display draws it when chosen over the sounding, its panels alone and laid out as it lays
// them out.
TEST_F(WeatherModeLeftTest, AWeatherDisplayClearedDrawsTheNextSoundingAsItsCommandDoes) {
    VELT_REQUIRE_SAMPLE(norman, "wyoming/OUN_2011052212.txt");
    const std::string file = DataCopy(norman);
    for (const char* display : {"mnuSevereWx", "mnuWinter", "mnuFire", "mnuTropical"}) {
        SCOPED_TRACE(display);
        Start(file, 0);
        // The analyses made without the VICAPS scheme, as they are made for the sounding opened
        // again below.
        Pgm.VICAPSmode = 0;
        prompts.answerFiles({file});
        Choose("mnuOpen");
        Choose(display);
        const test::Shown shown = test::Now();
        Choose("mnuClearScreen");
        EXPECT_TRUE(MainView.Menus.Checked(display)) << "the display cleared is left";
        prompts.answerFiles({file});
        Choose("mnuOpen");
        const test::Shown drawn = test::Now();
        EXPECT_EQ(test::Differences(shown, drawn), "");
    }
}

// The way back the hodograph display offers beside its hodograph: its "Expand to full size
// sounding" box, clicked as the user clicks it, shows the display the hodograph was entered from
// as that display's own command draws it, a weather display among them.
TEST_F(WeatherModeLeftTest, TheHodographsExpandBoxGoesBackToTheDisplayItWasEnteredFrom) {
    VELT_REQUIRE_SAMPLE(norman, "wyoming/OUN_2011052212.txt");
    const std::string file = DataCopy(norman);
    for (const char* display : {"mnuSounding", "mnuSevereWx", "mnuWinter", "mnuFire", "mnuTropical"}) {
        SCOPED_TRACE(display);
        Start(file, 0);
        Pgm.VICAPSmode = 0;
        Choose(display);
        const test::Shown shown = test::Now();
        Choose("mnuHodograph");
        auto* w = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
        ASSERT_TRUE(w);
        const HotLayoutValues& L = Hot.Layout;
        ASSERT_LT(L.HodoExpandLeft, L.HodoExpandRight) << "no expand box";
        const platform::ImageSurface& s = w->diagram()->surface();
        const QPointF at(s.ToPixelXF((L.HodoExpandLeft + L.HodoExpandRight) / 2.0 / Screen.ws),
                         s.ToPixelYF((L.HodoSideTop + L.HodoSideBottom) / 2.0));
        QWidget& view = *w->diagram();
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        test::Settle();
        test::LeftClickAt(view, at);
        test::Settle();
        EXPECT_TRUE(MainView.Menus.Checked(display)) << "not back in the display left";
        EXPECT_EQ(test::Differences(shown, test::Now()), "");
    }
}

}  // namespace
}  // namespace velt
