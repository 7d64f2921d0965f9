/*
 * Fills the hooks through which the section analyses and the live cycle reach message windows,
 * uploads and e-mail. Notices branch on whether the run is attended. The upload hooks leave their
 * request in the shared Net state and then open a window by name, so that state must be set first.
 */
#include "app/ui/SectionNotices.h"

#include <string>
#include <utility>

#include "automation/internet/AlertWindowSettings.h"
#include "automation/internet/EmailSending.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/ui/AlertWindows.h"
#include "automation/internet/ui/Messages.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/LiveCycle.h"
#include "xsection/SectionIsolines.h"

namespace velt {

void InstallSectionNotices(std::function<bool()> unattended) {
    platform::Forms::Register<Messages>("Messages");
    XAnalysisLinks.ShowMessages = [unattended = std::move(unattended)](const std::string& caption,
                                                                        const std::string& text, double seconds) {
        // The callback is asked at every notice, not once at install, so a run that becomes
        // unattended later is still recognised.
        if (XAnal.AutoRunX || (unattended && unattended())) {
            AnalysisBox(text, platform::style::OKOnly, caption, true);
            return;
        }
        ShowMessages(caption, text, seconds);
    };
    // A live section's uploads, alert e-mail and alert window. A cycle of the countdown shows
    // the alert window without waiting; a window still open is brought to the front.
    LiveCycleUi.UploadImage = [](const std::string& path) {
        Net.FTPkind = "XXimage";
        Net.ModeMSG = "Upload";
        Net.F_s = path;
        platform::Forms::Show("FTPing", true);
    };
    LiveCycleUi.ShowFTPSettings = [] {
        Net.FTPkind = "XXimage";
        platform::Forms::Show("FTPform", true);
    };
    LiveCycleUi.ShowAlertEditor = [] {
        // Registering on every call keeps this hook independent of whether the alert windows were
        // installed earlier.
        RegisterAlertWindows();
        ShowAlertEditor();
    };
    LiveAlerts.SendAlertMail = [] { EmailSending(true, "", "", ""); };
    LiveAlerts.ShowAlertWindow = [](bool wait) {
        if (wait) {
            ShowAlertWindow();
            return;
        }
        RegisterAlertWindows();
        platform::Forms::Show("WeatherAlert", false);
    };
    // Compared when asked, so a change to LiveSectionAlerts counts at the next question.
    LiveAlerts.Skipped = [] { return LiveSectionAlerts == 0; };
}

}  // namespace velt
