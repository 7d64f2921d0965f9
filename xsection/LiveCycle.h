#pragma once
// The update cycle of a live time section and its countdown. A cycle searches the data folder,
// tells whether anything changed since the last one, appends what is new, redraws the section
// with the user's analyses and writes the image of the new diagram; the countdown shows the
// seconds to the next cycle beside the stop button, recomputed from the clock at every tick.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// What the cycle asks of the windows beyond the section window's own commands. Each may be
// left empty, except where noted.
struct LiveCycleLinks {
    // The Real-Time Display Options window, modal; leaves its choice in MSG ("Start Timer",
    // "End Timer", "Terminate", anything else) and OtherMSG. Required by the Real-Time menu.
    std::function<void()> ShowOptions;
    // The notice of too few soundings held on the screen for `seconds` of elapsed time.
    std::function<void(double seconds)> Hold;
    // The image of the diagram written to `path` (true when written).
    std::function<bool(const std::string& path)> SaveImage;
    // The image at `path` sent with the FTP settings of section images ("XXimage", "Upload").
    std::function<void(const std::string& path)> UploadImage;
    // The stop button at (left, top) and the label right of it with the gap between (twips).
    std::function<void(int left, int top, int gap)> PlaceControls;
    // The FTP settings of section images ("XXimage"), modal.
    std::function<void()> ShowFTPSettings;
    // The alert editor, modal (MSG "Cross-Section").
    std::function<void()> ShowAlertEditor;
    // While the section is drawn in the Custom View (CustomViewMode): the render of every panel
    // of that window, in place of the section window's redraw, and its titles.
    std::function<void()> CustomViewFuser;
    std::function<void()> CustomViewTitles;
};
inline LiveCycleLinks LiveCycleUi;

// The alert e-mail and the alert window of the weather warnings, which the program installs.
// `wait`: the window is shown modally; otherwise it is shown and the cycle goes on (an open
// alert window is brought to the front).
struct LiveAlertLinks {
    std::function<void()> SendAlertMail;
    std::function<void(bool wait)> ShowAlertWindow;
    // The user chose in the alert window to skip alerts until the alert editor opens again.
    std::function<bool()> Skipped;
};
inline LiveAlertLinks LiveAlerts;

// Sounding n of the section made the current sounding and analysed as a raw sounding, the
// diagram's pressure limits and plotting-box edges kept.
void AnalyseSectionSounding(int16_t n);
// CrossSection.WxWarningProcessor: the newest sounding of the section against the alert rules;
// one alert per newest sounding that meets the rule.
void CrossSection_WxWarningProcessor();

// The Real-Time menu's road (the options window and its choice) or, with MSG "Timer Call",
// one cycle of the countdown. ErrorMSG is empty on return.
void CrossSectionRealTimer();
// The Timer3 event: the countdown, the cycle at zero, and with MSG "GetImage" the image of the
// new diagram; "notime" refreshes the label only.
void Timer3Code();
// One timed cycle.
void CrossSection_GraphTimer();
// Updating stopped, the live section kept.
void RTXstop();
// The stop button and the countdown label placed.
void RTXcontrols();

// The notice of too few soundings kept for `seconds` of elapsed time by the live section's
// clock, midnight included, the window's events running meanwhile (LiveCycleUi.Hold instead
// when it is installed).
void HoldLiveNotice(double seconds);
// Seconds after local midnight, with fractions, by the live section's clock.
double LiveSecondsOfDay();
// "Next update in:" + the count + " second(s) ".
std::string LiveCountdownText(long seconds);
// The name of the next image (without folder and type) by the naming setting; the running
// count goes up for "Manual" with "sequence".
std::string LiveImageName();
// RTXauto.txt of the user folder: the count of the active analyses, then one code a line.
void WriteRTXauto();

}  // namespace velt
