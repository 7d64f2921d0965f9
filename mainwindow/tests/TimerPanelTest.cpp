// The download-timer panel of the main window, drawn on a recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "mainwindow/TitleArea.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/TimerPanel.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"

namespace velt {
namespace {

// A substring search, so a caller can ask for a printed text without its position or colour.
// Callers put the quotes into the part, so "\"23:59\"" matches that whole printed text and not a
// piece of a longer one.
bool Drew(const platform::RecordingSurface& s, const std::string& part) {
    return std::any_of(s.calls().begin(), s.calls().end(),
                       [&](const std::string& c) { return c.find(part) != std::string::npos; });
}

TEST(TimerPanel, ShowsTheNextAndTheLastStart) {
    // Minutes count from midnight: 75 is 1 * 60 + 15, and 1439 is 23 * 60 + 59, the last minute of
    // a day.
    EXPECT_EQ(MinuteOfDayText(0), "00:00");
    EXPECT_EQ(MinuteOfDayText(75), "01:15");
    EXPECT_EQ(MinuteOfDayText(1439), "23:59");

    // A last start of 0 means that there was none, so its box is left out, although
    // MinuteOfDayText(0) by itself gives "00:00".
    struct Case {
        long next, last;
        bool lastBox;
        const char* lastText;
    } cases[] = {{1439, 0, false, ""}, {1439, 75, true, "\"01:15\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        platform::RecordingSurface picture(1000, 2000, 15);
        Draw = {};
        Draw.DrawSurface = &picture;
        TimerDisplay(c.next, c.last);
        EXPECT_TRUE(Drew(picture, "\"Download Timer\""));
        EXPECT_TRUE(Drew(picture, "\"Next Download\""));
        EXPECT_TRUE(Drew(picture, "\"23:59\""));
        EXPECT_EQ(Drew(picture, "\"Last Download\""), c.lastBox);
        if (c.lastBox) {
            EXPECT_TRUE(Drew(picture, c.lastText));
        }
        const long boxes = std::count_if(picture.calls().begin(), picture.calls().end(),
                                         [](const std::string& call) { return call.find("FilledBox") != std::string::npos; });
        EXPECT_EQ(boxes, c.lastBox ? 3 : 2);
    }
    // Draw is global and still points at the picture of the last pass, which no longer exists
    // here.
    Draw = {};
}

TEST(TimerPanel, BeepsOnceWhenABeepIsPendingAndTheOptionIsOn) {
    platform::RecordingSurface picture(1000, 2000, 15);
    Draw = {};
    Draw.DrawSurface = &picture;
    platform::RecordingServices services;
    platform::ScopedServices scoped(services);
    // The option is a number used as a truth value: 0 is off, -1 is on.
    for (int16_t option : {int16_t{0}, int16_t{-1}}) {
        Sys = {};
        Sys.Beeping = option;
        services.requests.clear();
        // Set anew for each option, then drawn twice: the second call finds no new request and
        // must stay silent, so the count with the option on is 1 and not 2.
        TimerPanel.BeepPending = 1;
        TimerDisplay(600, 0);
        TimerDisplay(600, 0);
        EXPECT_EQ(std::count(services.requests.begin(), services.requests.end(), "Beep"), option ? 1 : 0);
    }
    Sys = {};
    Draw = {};
    TimerPanel = {};
}

// The METAR-style line under the diagram: the band below the last screen build's bottom, the
// text over it; nothing without a sounding or while the download-timer processor works.
TEST(TimerPanel, TheMetarLineGoesUnderTheDiagramUnlessNoSoundingOrTheTimerRunWorks) {
    // The first case draws the line; each of the others changes one condition, the empty name or
    // the working flag, and expects no call at all.
    const struct {
        const char* what;
        const char* name;
        int16_t working;
        bool drawn;
    } cases[] = {{"a sounding", "72357.RAW", 0, true},
                 {"no sounding", "", 0, false},
                 {"the download-timer processor at work", "72357.RAW", -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RecordingSurface picture(8000, 6000, 15);
        Draw = {};
        Draw.DrawSurface = &picture;
        Layout = {};
        Layout.DiagLeft = 500;
        Layout.DiagFrameWidth = 6000;
        Layout.ScreenBottom = 4200;
        Layout.DiagBottom = 3000;  // a printout's bottom is not where the screen's line goes
        Snd.VELTNAME = c.name;
        Analysis.MetarText = "METAR AUTO KOUN 221200Z 18015KT";
        TimerPanel.TimerProcessing = c.working;
        METARdisplayer();
        // The band in the background colour (white), the text in the foreground colour.
        const std::vector<std::string> want = {"Line 500 4330 6500 4450 c=1.67772e+07 FilledBox w=1 mode=13",
                                               "Print \"METAR AUTO KOUN 221200Z 18015KT\" at 500 4350 c=0"};
        // The whole list is compared, so order and extra calls count too. The band runs from
        // DiagLeft 500 to 500 + 6000 = 6500 and from ScreenBottom 4200 + 130 to 4200 + 250, with
        // the text at 4200 + 150; measured from DiagBottom it would start at 3130. The colour
        // 1.67772e+07 is 16777215 (0xFFFFFF) printed with six significant digits.
        EXPECT_EQ(picture.calls(), c.drawn ? want : std::vector<std::string>{});
    }
    Draw = {};
    Layout = {};
    Snd = {};
    Analysis = {};
    TimerPanel = {};
}

}  // namespace
}  // namespace velt
