#include "automation/ui/BatchWindowsInstall.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include "automation/batch/BatchCommand.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/RunDriver.h"
#include "automation/batch/ViewStubs.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/ui/DownloadForm.h"
#include "automation/internet/ui/Messages.h"
#include "automation/ui/DownloadTimerForm.h"
#include "core/ProgramState.h"
#include "core/DiagnosticLog.h"
#include "core/ScreenMetrics.h"
#include "diagram/LayerUtilities.h"
#include "diagram/PlotLayers.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "output/export/AdvancedExport.h"
#include "output/ui/ExportListForm.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/SelectorListing.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr const char* kMainWindow = "Sounding";

SoundingWindow* MainWindow() { return dynamic_cast<SoundingWindow*>(platform::Forms::Find(kMainWindow)); }

SoundingWindow& NeedMainWindow() {
    SoundingWindow* w = MainWindow();
    if (!w) throw HookMissing("the main window Sounding");
    return *w;
}

QLabel* InfoPanelLabel() {
    SoundingWindow* w = MainWindow();
    return w ? w->findChild<QLabel*>("SSPanel3") : nullptr;
}

// The window closes as its Exit item closes it, once the event loop has its turn outside a
// drawing: a drawing gives the window events their turn between its levels (the first drawing
// after the batch does), and the close clears the sounding that drawing still reads. A run that
// handed the screen over to the Custom View or the Soundingram ends through that window's Exit,
// and the program ends with it: nobody is left to close it.
void ExitOutsideDrawing() {
    QTimer::singleShot(0, [] {
        if (PlotState.PlottingBusy) {
            ExitOutsideDrawing();
            return;
        }
        if (SoundingWindow* w = MainWindow()) {
            w->RunCommand("mnuExit");
            return;
        }
        for (const char* name : {"Fusion", "Soundingram"})
            if (platform::Form* f = platform::Forms::Find(name))
                if (auto* exit = f->findChild<QAction*>("mnuExit")) exit->trigger();
        if (MainView.EndProgram) MainView.EndProgram();
    });
}

}  // namespace

void RegisterBatchWindows() {
    RegisterInternetWindows();
    BatchWindowSet& b = BatchWindows;
    b.DoEvents = [] { platform::DoEvents(); };
    b.MainWindowLoaded = [] { return platform::Forms::IsLoaded(kMainWindow); };
    b.LoadMainWindow = [] {
        platform::Forms::Load(kMainWindow);
        platform::Forms::Show(kMainWindow);
    };
    b.UnloadMainWindow = [] { platform::Forms::Unload(kMainWindow); };
    b.RefreshMainWindow = [] {
        if (SoundingWindow* w = MainWindow()) {
            if (w->diagram()) w->diagram()->update();
            w->update();
        }
    };
    b.MainWindowState = [] { return NeedMainWindow().WindowState(); };
    b.SetMainWindowState = [](int state) {
        SoundingWindow& w = NeedMainWindow();
        if (state == kWindowMaximized)
            w.setWindowState(Qt::WindowMaximized);
        else if (state == kWindowMinimized)
            w.setWindowState(Qt::WindowMinimized);
        else
            w.setWindowState(Qt::WindowNoState);
        platform::DoEvents();
    };
    b.MousePointer = [](int pointer) { SetMainWindowPointer(pointer); };
    b.ShowInfoPanel = [](const std::string& text, double left, double top) {
        QLabel* panel = InfoPanelLabel();
        if (!panel) return;
        SoundingWindow* w = MainWindow();
        const platform::Surface& s = w->diagram()->surface();
        panel->setText(platform::ToQString(text));
        panel->adjustSize();
        panel->move(s.ToPixelX(left / Screen.ws), s.ToPixelY(top));
        panel->show();
        panel->repaint();
    };
    b.HideInfoPanel = [] {
        if (QLabel* panel = InfoPanelLabel()) panel->hide();
    };
    b.ShowBeepItem = [] {
        MainView.Menus.Show("mnuBeep");
        if (MainView.Apply) MainView.Apply();
    };
    // The program ends once the run has come back: the window closes as its Exit item closes it.
    b.ExitProgram = [] { ExitOutsideDrawing(); };
    b.SaveMainWindowState = [] {
        if (SoundingWindow* w = MainWindow()) w->SaveWindowState();
    };
    b.UploadFile = [] { platform::Forms::Show("FTPing", true); };
    b.DownloadWindow = [] { platform::Forms::Show("DownloadForm", true); };
    b.CloseDownloadWindow = [] { platform::Forms::Unload("DownloadForm"); };
    b.ShowMessages = [](const std::string& text, double seconds) { ShowMessages(" VELT", text, seconds); };
    b.UnloadAlertWindow = [] { platform::Forms::Unload("WeatherAlert"); };
    b.CloseForecastWindows = [](const std::string& active) {
        platform::Forms::Unload("ForecastHodo");
        if (active == "forecastmap") platform::Forms::Unload("ForecastMap");
    };
    // The coded listing filter without the selector: the listing is filtered from a copy of
    // itself, which is discarded afterwards.
    b.FilterData = [](int mode) {
        StartSelectorListing();
        Index.SoundingListAll = Index.SoundingList;
        Selector.NumVeltsAll = Index.NumVelts;
        FilterData(mode);
        Index.SoundingListAll.erase();
    };
    // The Custom View's entries are the window's (installed with it); where it is not there the
    // batch road meets the recorders.
    InstallViewStubs();
    // The Batch & Timer window's export button: the advanced export list or the classic export
    // window, each modal, so the timer window waits for it.
    b.AdvancedExportWindow = [] { ShowAdvancedExport(); };
    b.ClassicExportWindow = [] { platform::Forms::Show("DataDump", true); };
    // The Soundingram's entries come with the Soundingram window.
    BatchEntry.CommandLineBatch = CommandLineBatch;
    RegisterTimerWindows();
    BatchEntry.StartTimer = StartTimerFromCommandLine;
    ToolWindows.BatchModeCheck = BatchModeCheck;
    ToolWindows.UnloadTimerForm = [] { platform::Forms::Unload("DownloadTimerForm"); };
}

}  // namespace velt
