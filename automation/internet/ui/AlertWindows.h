#pragma once
// Entry points of the alert and mail windows for the rest of the program.

namespace velt {

// Registers WeatherAlertEditor, WeatherAlert and EmailSender with the form registry.
void RegisterAlertWindows();
// Shows the alert editor modally.
void ShowAlertEditor();
// The raiser's part after the policy test passed: closes an open alert window, shows it
// modally (OtherMSG names the sounding) and unloads it afterwards.
void ShowAlertWindow();
// Shows the e-mail configuration window modally.
void ShowEmailSender();

}  // namespace velt
