/*
 * Registers the text windows and fills the hooks that tie the source editor to the rest of the
 * program. Control runs both ways: the editor calls the NotePadLinks hooks to save, load or
 * refresh, while the section, lidar and severe-table hooks open the editor through
 * CommandWindows.NotePad. That call takes no arguments, so Words.MSG, Paths.DriveD and
 * NotePadState carry the request and have to be set before it.
 */
#include "app/ui/TextWindowLinks.h"

#include <utility>

#include "automation/internet/EmailSending.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/ui/AlertWindows.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/SevereTable.h"
#include "core/settings/SystemConfig.h"
#include "diagram/ReferenceCurves.h"
#include "formats/LidarDisplay.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/GoogleEarthView.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/RecentFiles.h"
#include "platform/Application.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "tools/text/ui/InputFormWindow.h"
#include "tools/text/ui/NotePadWindow.h"
#include "tools/text/ui/NoteRawWindow.h"
#include "tools/text/ui/PromptWindows.h"
#include "tools/text/ui/ReportWindows.h"
#include "tools/text/ui/SupplementalWindow.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

void InstallTextWindowLinks(std::function<bool()> unattended) {
    RegisterNotePad();
    RegisterNoteRaw();
    RegisterPromptWindows();
    RegisterReportWindows();
    RegisterSupplementalWindow();
    RegisterInputForm();

    NotePadHost& e = NotePadLinks;
    // An unattended run counts as having nobody to ask even with a display. Without a display the
    // answer is also true, unless StayOpenWhenHeadless holds.
    e.NobodyToAsk = [unattended = std::move(unattended)] {
        return (unattended && unattended()) || (platform::IsHeadless() && !platform::StayOpenWhenHeadless());
    };
    e.MakeRecentFiles = [](const std::string& path) { MakeRecentFiles(path); };
    e.ClearAutoLoad = [] {
        MainView.Menus.Check("mnuAutoLoad", false);
        if (MainView.Apply) MainView.Apply();
    };
    e.WriteKmlFile = [] {
        Words.MSG = "CreateFile";
        GoogleEarthCommand();
    };
    e.NewSounding = [] {
        if (MainView.RunCommand) MainView.RunCommand("mnuNew");
    };
    e.OpenSounding = [] { OpenSounding(); };
    e.ProgressPanel = [](const std::string& text, int percent) {
        // The first argument is true from 0 percent upwards; a negative percent passes false.
        if (FilterWindows.StandbyPanel) FilterWindows.StandbyPanel(percent >= 0, text);
    };
    e.SaveReference = [](const std::string& path) {
        const bool saved = SaveRAW(path, Snd.OzoneFlag, Snd.LiquidWaterFlag, Snd.VaporDensityFlag, Snd.OmegaFlag, Snd.WindWFlag);
        // The curves are rebuilt only after a successful save; the result goes back to the caller
        // either way.
        if (saved) Curves();
        return saved;
    };
    e.LoadSaved = [](const std::string& path) {
        // Splits at the last slash, which stays with the folder: "data/run/a.raw" gives DriveD
        // "data/run/" and VELTNAME "a.raw". Without a slash DriveD becomes empty and VELTNAME
        // takes the whole path.
        const std::size_t slash = path.find_last_of('/');
        Paths.DriveD = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        Snd.VELTNAME = path.substr(Paths.DriveD.size());
        Start.LoadQueue = Snd.VELTNAME;
        // The selector's ensemble merge saves from inside a load, whose second pass reads the file.
        if (Load.SrefMergeOutput == -1) return;
        // DataAccess takes no arguments, so this flag and the names above must be in place before
        // it runs.
        MainWin.PresetFile = -1;
        DataAccess();
    };

    // The section window's processed file, edited whole (the section window names it in
    // VELTNAME and DriveD and reads back the name a Save As gave it); a save makes the window
    // read it again.
    XForm.NotePad = [] {
        Words.MSG = "EntireFile";
        CommandWindows.NotePad();
        // The flag is used up here; left set, it would mark the window as changed again after a
        // later edit that saved nothing.
        if (FileCmd.ReplotNeeded) {
            FileCmd.ReplotNeeded = 0;
            XWin.DialogChangedTF = -1;
        }
    };
    // The lidar window's scan, edited from the lidar folder (a save writes it there).
    LidarLinks.EditSource = [] {
        // Held by value, because DriveD is about to be overwritten and restore needs the old
        // folder.
        const std::string folder = Paths.DriveD;
        const auto restore = [folder] {
            NotePadState.DopplerMode = 0;
            Paths.DriveD = folder;
        };
        Paths.DriveD = Sys.LidarDataFolder;
        NotePadState.DopplerMode = -1;
        Words.MSG.clear();
        // The folder and the Doppler mode are put back on an exception too; otherwise later file
        // work would go on in the lidar folder.
        try {
            CommandWindows.NotePad();
        } catch (...) {
            restore();
            throw;
        }
        restore();
    };
    ShowOldSevereListing = [] {
        if (NobodyToAsk()) return;
        Words.MSG = "SevereWx";
        CommandWindows.NotePad();
        // Cleared so that the next reader of the shared word does not take it for another severe
        // listing request.
        Words.MSG.clear();
    };

    NotesLinks.EmailTested = [] { return EmailTested == -1; };
    NotesLinks.EmailSending = [](bool alert, const std::string& body, const std::string& subject,
                                 const std::string& attachment) { EmailSending(alert, body, subject, attachment); };
    NotesLinks.EmailSetup = [] { ShowEmailSender(); };
}

}  // namespace velt
