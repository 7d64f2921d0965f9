// A weather display left for the hodograph, on the program as `velt` sets itself up: the weather
// mode the window keeps for its Clear Screen does not make the hodograph display draw as the
// weather display. Each road taken on the hodograph reached from a weather display draws what it
// draws on the hodograph reached from the sounding display, pixel for pixel.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/tests/support/DisplayRoads.h"
#include "core/settings/ProgramPreferences.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/ui/HodographDialogs.h"
#include "tools/text/ui/NotePadWindow.h"
#include "platform/Forms.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using test::Choose;

class WeatherModeLeftTest : public test::DisplayRoadsFixture {};

// Clicks in the Hodograph Options once they show: a dot at each data point, Apply, Close.
void ApplyInHodographOptions() {
    bool shown = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = dynamic_cast<Hodogram*>(platform::Forms::Find("Hodogram"));
        if (shown || !d || !d->isVisible()) return;
        shown = true;
        test::Settle();
        auto* dots = d->findChild<QCheckBox*>("SSCheck14");
        ASSERT_NE(dots, nullptr);
        dots->click();
        ASSERT_TRUE(d->SSCommand6->isEnabled()) << "Apply is greyed";
        d->SSCommand6->click();
        test::Settle();
        d->SSCommand2->click();
    });
    poll.start();
    Choose("mnuDiag");
    EXPECT_TRUE(shown) << "the Hodograph Options did not show";
}

// Saves the text the Source Data Editor shows, once it shows: the sounding is loaded again from
// the file saved.
void SaveInSourceDataEditor() {
    bool shown = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* e = dynamic_cast<NotePad*>(platform::Forms::Find("NotePad"));
        if (shown || !e || !e->isVisible()) return;
        shown = true;
        test::Settle();
        e->mnuSave->trigger();
    });
    poll.start();
    Choose("mnuEditData");
    EXPECT_TRUE(shown) << "the Source Data Editor did not show";
}

TEST_F(WeatherModeLeftTest, TheHodographAfterAWeatherDisplayDrawsAsAfterTheSoundingDisplay) {
    VELT_REQUIRE_SAMPLE(norman, "wyoming/OUN_2011052212.txt");
    const std::string file = DataCopy(norman);
    struct Road {
        const char* name;
        std::function<void()> take;
    };
    const Road roads[] = {
        {"Apply in the Hodograph Options", ApplyInHodographOptions},
        {"the Source Data Editor's Save", SaveInSourceDataEditor},
        {"File > Open of the file shown",
         [&] {
             prompts.answerFiles({file});
             Choose("mnuOpen");
         }},
    };
    const char* weather[] = {"mnuSevereWx", "mnuWinter", "mnuFire", "mnuTropical"};
    for (const Road& road : roads)
        for (const char* display : weather) {
            SCOPED_TRACE(std::string(road.name) + " after " + display);
            auto after = [&](const char* before) {
                Start(file, 0);
                // The Winter page of its own, not the panels of the VICAPS display.
                Pgm.VICAPSmode = 0;
                Choose(before);
                Choose("mnuHodograph");
                road.take();
                return test::Now();
            };
            const test::Shown fromWeather = after(display);
            if (HasFatalFailure()) return;
            const test::Shown fromSounding = after("mnuSounding");
            const std::string differences = test::Differences(fromSounding, fromWeather);
            EXPECT_EQ(differences, "");
            if (!differences.empty() && std::getenv("VELT_WEATHER_SHOTS")) {
                std::string f = std::string(road.name) + "-" + display;
                for (char& c : f)
                    if (c == ' ' || c == '>') c = '_';
                f = std::string(std::getenv("VELT_WEATHER_SHOTS")) + "/" + f;
                fromWeather.picture.save(QString::fromStdString(f + "-weather.png"));
                fromSounding.picture.save(QString::fromStdString(f + "-sounding.png"));
            }
        }
}

}  // namespace
}  // namespace velt
