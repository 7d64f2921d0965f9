#include "app/ui/ProgramWindows.h"

#include <QPrinterInfo>

#include "analysis/AlertCheck.h"
#include "app/startup/CommandLine.h"
#include "app/ui/CustomViewLinks.h"
#include "app/ui/FirstWindows.h"
#include "app/ui/GradientLinks.h"
#include "app/ui/NetCdfWindowLinks.h"
#include "app/ui/QtScreens.h"
#include "app/ui/SectionNotices.h"
#include "app/ui/SpecialDataLinks.h"
#include "app/ui/TextWindowLinks.h"
#include "app/ui/VeltWin.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/ui/AlertWindows.h"
#include "automation/internet/ui/DownloadForm.h"
#include "automation/ui/BatchWindowsInstall.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "formats/ui/BufrForm.h"
#include "formats/ui/EncodeNetCdfForm.h"
#include "formats/ui/LidarWindow.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/HodographDialogs.h"
#include "mainwindow/ui/MixPromptWindow.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "output/listings/ui/ListVelt.h"
#include "output/ui/EncodeCSVForm.h"
#include "platform/Application.h"
#include "platform/KeyMouse.h"
#include "platform/ProgramLink.h"
#include "platform/QtBitmaps.h"
#include "platform/QtImageFiles.h"
#include "platform/Printers.h"
#include "platform/Prompts.h"
#include "platform/QtPrompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Text1252.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingListing.h"
#include "sounding/ui/ProgressForm.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/diagram/ui/DiagramWindow.h"
#include "tools/maps/ui/StationMapWindow.h"
#include "tools/maps/ui/WorldMapWindow.h"
#include "tools/options/ui/AnalysisOptionWindows.h"
#include "tools/options/ui/ConfigWindow.h"
#include "tools/options/ui/PasswordWindow.h"
#include "tools/printing/ui/PrintingInstall.h"
#include "tools/selector/ui/FileListWindow.h"
#include "xsection/SectionFileList.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionWideSkewT.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt {

void InstallProgramWindows(bool headless, const std::function<bool()>& unattended) {
    // The default printer the start reads, from Qt's print support.
    platform::SetDefaultPrinterSource([] { return platform::FromQString(QPrinterInfo::defaultPrinterName()); });
    RegisterSoundingWindow();
    // The prompt of the interactive dry-adiabatic mixing.
    InstallMixPrompt();
    // The Analyze toolbar of the sounding diagrams.
    InstallToolSkewT();
    InstallNetCdfWindowLinks();
    // The hodograph views' option windows and the Manual Hodo-Front Control.
    RegisterHodographWindows();
    // The entries of a start-up FTP list run through the download window.
    RegisterInternetWindows();
    RegisterEncoderWindows();
    // The source text editor and the text windows (after the encoders: their texts keep their
    // own editor).
    InstallTextWindowLinks(unattended);
    RegisterBufrEncoderWindow();
    RegisterNetCdfEncoderWindow();
    // The aircraft surface entry, the ozone merge and the threshold dialog.
    InstallSpecialDataLinks(headless);
    // The lidar scan window, the first window of the lidar display and the DOPPLER command.
    InstallLidarScanWindow();
    RegisterListingWindows();
    RegisterSectionWindows();
    // The sounding selector of multi-sounding files, its listing filter and the scan modes.
    // Without a display nobody could answer the window: the choice is asked through the
    // console's prompts instead.
    InstallFileList();
    if (headless) {
        SetSelector(nullptr);
        FileListWindows.TransferSelector = nullptr;
    }
    // The grid map of GRIB and netCDF grids.
    InstallWorldMap();
    // The station map of multi-sounding files, over the road without a display.
    if (!headless) InstallStationMapWindow();
    // Options > Program Options, also opened at its parcel tab by Lift.
    RegisterOptionWindows();
    // The analyses' option windows of the Options menu (fog layers, ...).
    RegisterAnalysisOptionWindows();
    // Options > Diagram Options, the "D" and "W" keys and the selector's return to its tab.
    InstallDiagramOptions();
    // The cross-section's openers of the same window, for its wide skew-T.
    XViewLinks.Diagram = [] {
        if (ShowDiagramForSection()) XWin.DialogChangedTF = -1;
    };
    XSkewTLinks.DiagramOptions = [](int16_t tab) {
        DiagramWin.DiagramLastTab = tab;
        RunSectionMenuCommand("mnuDiagramSound", "Diagram: Sounding Options");
    };
    DownloadCode = RunListedDownload;
    CommandWindows.DownloadForm = ShowDownloadForm;
    // The alert editor of the Options menu, and the alert window an interactive load raises.
    RegisterAlertWindows();
    // The unattended runs: the batch command line, START-TIMER and the timer item.
    RegisterBatchWindows();
    // The Soundingram window, its Batch & Timer item and the batch processor's calls of it.
    InstallSoundingramWindow();
    // The mountain-wave window, the program's display while it is up.
    InstallMountainWaveWindow();
    // The time-section batch's data export through the hidden export window.
    InstallSectionBatchExport();
    // The Custom View, the first window "Fusion", behind its openers' hooks.
    InstallCustomView();
    // The section analyses' "No ... data found." in the self-closing message window.
    InstallSectionNotices(unattended);
    // The section's colour fills and coloured winds take their scales from the gradient files.
    InstallGradientLinks();
    // The print dialog, the program's printer and the print command behind every Print.
    printing::InstallPrinting();
    BatchWindows.UnloadOtherWindows = [] {
        UnloadAllForms("Sounding", MainWin.FusionMode ? "Fusion" : "");
    };
    // The Batch & Timer window's netCDF button: the encoder window picks the timer runs' folder.
    BatchWindows.NetCdfEncoderWindow = ShowNetCdfEncoder;
    CommandWindows.Dialogs["WeatherAlertEditor"] = ShowAlertEditor;
    // The alert window of an open waits for its Close: without a display the alerts met are
    // printed instead, and the open goes on.
    if (headless) {
        Alerts.ShowAlertWindow = [] {
            std::string met;
            const auto& lines = AlertResults.MetAlerts;
            if (lines.allocated())
                for (long i = 1; i <= lines.ubound(); ++i) met += (met.empty() ? "" : "\r\n") + lines(i);
            platform::CurrentPrompts().MsgBox(met, platform::style::Exclamation,
                                              "  Weather Alert Message for:   " + Snd.VELTNAME);
        };
    } else {
        Alerts.ShowAlertWindow = ShowAlertWindow;
    }
    ThermoListLinks.ShowAlertEditor = ShowAlertEditor;
}

}  // namespace velt
