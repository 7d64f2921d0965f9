/*
 * Registers the three alert and mail forms by name and shows each of them modally. Every show
 * function registers first, so a caller needs no set-up step of its own, and the alert form is
 * unloaded on both sides of its showing.
 */
#include "automation/internet/ui/AlertWindows.h"

#include "automation/internet/ui/EmailSender.h"
#include "automation/internet/ui/WeatherAlert.h"
#include "automation/internet/ui/WeatherAlertEditor.h"

namespace velt {

void RegisterAlertWindows() {
    platform::Forms::Register<WeatherAlertEditor>("WeatherAlertEditor");
    platform::Forms::Register<WeatherAlert>("WeatherAlert");
    platform::Forms::Register<EmailSender>("EmailSender");
}

void ShowAlertEditor() {
    RegisterAlertWindows();
    platform::Forms::Show("WeatherAlertEditor", true);
}

void ShowAlertWindow() {
    RegisterAlertWindows();
    platform::Forms::Unload("WeatherAlert");
    platform::Forms::Show("WeatherAlert", true);
    platform::Forms::Unload("WeatherAlert");
}

void ShowEmailSender() {
    RegisterAlertWindows();
    platform::Forms::Show("EmailSender", true);
}

}  // namespace velt
