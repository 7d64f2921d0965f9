// The Custom View's menu commands: the recent files of the File menu, the file, view and help
// commands, and the commands of the Edit, Displays, Panels, Options and Help menus.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include "analysis/AlertCheck.h"
#include "analysis/VeltCalc.h"
#include "automation/batch/BatchState.h"
#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/HelpAccess.h"
#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/ConfigTitle.h"
#include "diagram/WindowCapture.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/MergeCommands.h"
#include "mainwindow/ToolCommands.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ImageSave.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramState.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/customview/ui/FusionDialogs.h"
#include "tools/diagram/DiagramOptionRules.h"
#include "tools/diagram/ui/SevereWindow.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/customview/ui/FusionInteraction.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

namespace st = platform::style;

// The two recent lists are kept apart because an entry is opened according to the view's kind: a
// view with a section panel offers section files, a view without one offers sounding files.
constexpr const char* kSoundingList = "VELTFILEFS.LST";
constexpr const char* kSectionList = "VELTFILEFX.LST";
// Bounds both the stored list and the menu entries, which are numbered from 1. mnuRecentFile
// therefore needs eleven actions: item 0 and the ten entries.
constexpr int kRecentMax = 10;

std::string CrLf2() { return std::string(vb::CrLf2); }

// Runs a menu command so that a vb::RuntimeError ends in Errors() instead of leaving the Qt slot
// that called it. Other exception types pass through.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

// The choice is made at each call from FusionWin.SectionView, so the flag must already describe
// the view shown before the list is read or written. Otherwise one kind's paths land in the other
// kind's file.
std::string RecentListFile() { return Paths.DriveUser + (FusionWin.SectionView ? kSectionList : kSoundingList); }

// The stored list: one item-file text a line, at most ten; read errors end the list.
std::vector<std::string> ReadRecentList() {
    std::vector<std::string> list;
    const std::string path = vb::ResolvePath(RecentListFile());
    if (!vb::FileExists(path)) return list;
    // Each line is added as it is read, so an error in the fourth line still leaves the first
    // three for the menu.
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(path);
        while (static_cast<int>(list.size()) < kRecentMax && !in.atEndOfItems()) list.push_back(in.readString());
    } catch (const vb::RuntimeError&) {
    }
    return list;
}

// A window of another part through the entry its part installs; where nothing installed it
// (a run without that window) the program's notice says so.
void OpenWindow(const std::function<void()>& f, const std::string& what) {
    // Calling an empty std::function would throw std::bad_function_call, so the entry is tested
    // first.
    if (f)
        f();
    else
        NotInThisVersion(what);
}

// The window's client area as the image saver and the capture see it.
class FusionImage : public PictureWindow, public CaptureSource {
public:
    // The picture is taken once, here: what the window shows afterwards does not reach this
    // object. Width and height are raised to at least 1, so a collapsed window still gives a
    // surface with a size.
    explicit FusionImage(QWidget& client) : surface_(std::max(client.width(), 1), std::max(client.height(), 1)) {
        surface_.SetImage(client.grab().toImage());
    }
    const platform::Surface& Client() const override { return surface_; }
    std::unique_ptr<platform::Surface> CaptureWindow(int left, int top, int width, int height) override {
        const QImage& drawn = surface_.image();
        // The wanted rectangle is cut to the drawn area. On a picture 100 wide, left 80 with width
        // 50 gives a part 20 wide, so the result can be smaller than asked for.
        const QImage part = drawn.copy(QRect(left, top, width, height).intersected(drawn.rect()));
        auto picture = std::make_unique<platform::ImageSurface>(std::max(part.width(), 1), std::max(part.height(), 1));
        picture->SetImage(part);
        return picture;
    }
    std::unique_ptr<platform::Surface> CaptureClient(double, int) override {
        // The whole client area, whatever the diagram's edge.
        const int16_t kept = Draw.ImageSaveMode;
        // The mode is shared with the rest of the program, so it is changed for this one capture
        // and then put back from kept.
        Draw.ImageSaveMode = -1;
        // The namespace is needed: inside the class the plain name finds this member, which hides
        // the free function. The free function in turn receives this object as its CaptureSource.
        auto picture = velt::CaptureClient(static_cast<CaptureSource&>(*this), 0, 0);
        Draw.ImageSaveMode = kept;
        return picture;
    }
    double DiagramLeft() const override { return 0; }
    const QImage& image() const { return surface_.image(); }

private:
    platform::ImageSurface surface_;
};

}  // namespace

// Commands call this before they open a dialog, so that DialogChanged() afterwards answers for
// that dialog alone. They call it again once they have seen a change, so that the same change is
// not handled twice.
void ClearDialogChange() {
    FusionWin.ChangeFlag = 0;
    DiagramWin.OptionsChanged = 0;
    SevereWin.OptionsChanged = 0;
    FileCmd.ReplotNeeded = 0;
    FileCmd.OptionsChanged = 0;
}

// A single non-zero flag is enough. The caller learns that something changed, but not which dialog
// or option it was.
bool DialogChanged() {
    return FusionWin.ChangeFlag || DiagramWin.OptionsChanged || SevereWin.OptionsChanged || FileCmd.ReplotNeeded ||
           FileCmd.OptionsChanged;
}

// ---- Recent files -------------------------------------------------------------------------------

void Fusion::ShowRecentFiles(const std::vector<std::string>& list) {
    // The full paths are kept beside the captions, so a click finds its file by number and need
    // not take the caption apart.
    recentPaths_ = list;
    // Everything is hidden and emptied first, so a list shorter than the last one leaves no old
    // entries behind.
    for (QAction* a : mnuRecentFile) {
        a->setVisible(false);
        a->setText(QString());
    }
    // Entry numbers start at 1 and the vector at 0: item 3 shows list[2] after the text " 3.  ".
    // Item 0 appears as soon as there is one entry and stays hidden with an empty list.
    for (int n = 1; n <= static_cast<int>(list.size()) && n <= kRecentMax; ++n) {
        mnuRecentFile[0]->setVisible(true);
        // A path's "&" is shown as itself, not as the mark of an access key.
        platform::SetCaption(mnuRecentFile[n],
                             platform::LiteralCaption(" " + std::to_string(n) + ".  " + list[static_cast<std::size_t>(n) - 1]));
        mnuRecentFile[n]->setVisible(true);
    }
}

// Takes the menu number, counted from 1. A number outside the list gives an empty string, which
// mnuRecentFile_Click() takes as nothing to do.
std::string Fusion::RecentFilePath(int n) const {
    return n >= 1 && n <= static_cast<int>(recentPaths_.size()) ? recentPaths_[static_cast<std::size_t>(n) - 1]
                                                                   : std::string();
}

// Puts the present file at the head of the list, or takes it out when Words.MSG is "DeleteFile",
// then writes the list and refills the menu from it. In a sounding view with A, B, C stored,
// opening C gives C, A, B. The list is read from disk afresh, not taken from recentPaths_. Callers
// must set the file names, and MSG for a removal, beforehand. Without Pgm.RecentFilesMain nothing
// happens.
void Fusion::MakeRecentFiles() {
    if (!Pgm.RecentFilesMain) return;
    const bool section = FusionWin.SectionView != 0;
    // 1.
    std::vector<std::string> list = ReadRecentList();
    // 2.
    if (auto it = std::find(list.begin(), list.end(), Paths.DataFileName); it != list.end()) list.erase(it);
    // 3. and 4.
    if (Words.MSG != "DeleteFile") {
        const std::string& current = section ? Words.DataSet_s : Paths.DataFileName;
        // An empty name adds nothing, so no blank entry reaches the menu or the file.
        if (!current.empty()) {
            // A sounding file as the open road left it in DataFileName (the folder and name of
            // the loaded file; for a sounding made from a grid, the grid file).
            list.insert(list.begin(), section ? Paths.DriveX + Words.DataSet_s : Paths.DataFileName);
            // Ten entries and the new one make eleven. The cut drops the last, which is the one
            // longest unused, since new entries go in at the front.
            if (static_cast<int>(list.size()) > kRecentMax) list.resize(kRecentMax);
        }
    } else {
        Paths.DriveD = section ? Paths.DriveX : Paths.DriveP;
        // The entry found missing is not put back, and its name is also taken out of the load
        // queue.
        Start.LoadQueue.clear();
    }
    // 5.
    Words.MSG.clear();
    // 6.
    vb::ItemWriter out;
    // One path a line, the form in which ReadRecentList() takes the list back.
    for (const std::string& p : list) out.writeText(p).endLine();
    out.save(RecentListFile());
    ShowRecentFiles(list);
}

// Refills the menu without changing the stored order. It is called after a change of view or
// panels, in case SectionView, and with it the list file, is now different.
void Fusion::GetRecentFiles() { ShowRecentFiles(ReadRecentList()); }

void Fusion::mnuRecentFile_Click(int n) {
    FusionWindowState& f = FusionWin;
    // 1. The entry's path from the list: folder up to the last "/", the name after it.
    const std::string entry = RecentFilePath(n);
    if (entry.empty()) return;
    // "D:/data/may.txt" gives the folder "D:/data/", its slash kept, and the name "may.txt", so
    // the two can be joined again without adding a separator. An entry without "/" is all name,
    // with an empty folder.
    const std::size_t slash = entry.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : vb::Trim(entry.substr(0, slash + 1));
    Start.LoadQueue = slash == std::string::npos ? entry : entry.substr(slash + 1);
    (f.SectionView ? Paths.DriveX : Paths.DriveD) = folder;
    // 2.
    Paths.DataFileName = folder + Start.LoadQueue;
    if (!vb::FileExists(vb::ResolvePath(Paths.DataFileName))) {
        // 5.
        Paths.DataFileName = Start.LoadQueue;
        // Errors() runs while DataFileName holds the bare name. The full path is put back right
        // after it, because MakeRecentFiles() looks for the entry to remove by its full path.
        Errors(vb::err::FileNotFound);
        Paths.DataFileName = folder + Start.LoadQueue;
        // Must be set before the call: the word makes MakeRecentFiles() leave the entry out
        // instead of putting it in front.
        Words.MSG = "DeleteFile";
        MakeRecentFiles();
        return;
    }
    // 3.
    Index.NumVelts = 0;
    platform::Forms::Unload("FileList");
    // What is known of the data shown so far is dropped before the open commands run, so that the
    // old file's name, form and sounding count are not taken for those of the new one.
    f.NewFileLoad = -1;
    Snd.DataForm_s.clear();
    velt::Load.DataFormX.clear();
    Snd.VELTNAME.clear();
    f.SectionInitialized = 0;
    // 4.
    if (f.SectionView) {
        // "recentfile" makes mnuSectional_Click() skip its file chooser and open the dataset named
        // in DataSet_s, so both are set before the call.
        Words.MSG = "recentfile";
        Words.DataSet_s = Start.LoadQueue;
        mnuSectional_Click();
    } else {
        mnuOpen_Click();
    }
}

// ---- Save Sounding As, Save Image to File ------------------------------------------------------

void Fusion::mnuSaveAs_Click() {
    // The timers are off while the prompt and the save are under way. The cancel branch has its
    // own TimersOn() because it returns early.
    TimersOff();
    // 1.
    if (Index.NumVelts > 1 &&
        platform::CurrentPrompts().MsgBox("This 'Save As' operation will only save the one sounding being viewed." +
                                              CrLf2() + "Press Ctrl-E (to Edit Entire Source File) to save the entire datafile.",
                                          st::OKCancel, "Multi-sounding datafile warning . . .") == platform::answer::Cancel) {
        TimersOn();
        return;
    }
    // 2. - 4.
    Words.OtherMSG = MainWin.SoundingAltered ? "" : "Original Format";
    // The save road redraws the main window's diagram after it saved, on the drawing surface,
    // which here is one of this window's panels: it saves as for an embedded diagram.
    const int16_t embedded = MainWin.EmbeddedDiagram;
    // The flag goes back on both ways out: the catch restores it before it passes the error on, so
    // a failed save does not leave the main window marked as embedded.
    MainWin.EmbeddedDiagram = -1;
    try {
        SaveSoundingAs();
    } catch (...) {
        MainWin.EmbeddedDiagram = embedded;
        throw;
    }
    MainWin.EmbeddedDiagram = embedded;
    // 3. The analyses chosen on the toolbar drawn again on the panel the toolbar served.
    if (Display.BosX > 0) {
        // RedrawAnalyses() takes no argument, so the two host flags have to be set before it is
        // called.
        Tool.HostNotSounding = -1;
        Tool.HostCrossSection = 0;
        RedrawAnalyses();
    }
    Words.OtherMSG.clear();
    MainWin.DragEdited = 0;
    // 5.
    if (vb::UCase(Snd.VELTNAME) == "REFERENCE.DAT") Sys.DriveSave = Paths.DriveD;
    TimersOn();
}

void Fusion::mnuSaveImage_Click() {
    // 1. - 2. A view with section panels is named after its dataset; while none is loaded (a
    // batch run over a sounding file) after the sounding, as a view without them. A sounding
    // decoded from a binary file is named after that file, not its work file.
    const bool section = FusionWin.SectionView != 0 && !Words.DataSet_s.empty();
    const std::string& sounding = velt::Load.SourceFileName.empty() ? Snd.VELTNAME : velt::Load.SourceFileName;
    const std::string& source = section ? Words.DataSet_s : sounding;
    // The name ends at the first dot, not the last: "may.12.dat" gives "may". Without a dot find()
    // returns npos and the whole name is kept.
    std::string base = source.substr(0, source.find('.'));
    // 3. A character no file name may hold (also "/" and ".") becomes a blank.
    if (AlertResults.BatchRun) {
        // Several soundings of one file can share the base name, so a batch run adds the
        // sounding's own text: "may" becomes "may_" followed by VELTINFO.
        base = FileCharsOnly(base + "_" + Snd.VELTINFO);
    }
    // 4.
    if (!section)
        for (char& c : base)
            if (c == ' ') c = '_';
    // 5.
    if (MainWin.Timer && Sys.BatchMode_s == "Manual") {
        // Replaces the name built above, and comes after the blanks were turned into underscores,
        // so blanks in the batch name stay. The counter is raised before it is used: with
        // BatchImageNumber at 4 and the name "run" the result is "run5", and 5 is kept for the
        // next image.
        base = Sys.BatchName_s;
        if (Sys.IncrementFileName) base += std::to_string(++FileCmd.BatchImageNumber);
        Client->repaint();
    }
    // 6. The picture is taken before the save dialog can cover the window; the saved path is
    // left in F$ for the batch run's upload.
    FusionImage picture(*Client);
    const std::string saved = SaveImageBMPorJPG(picture, base);
    FileCmd.LastImagePath = saved;
    Net.F_s = saved;
}

// ---- Open Cross-Section ------------------------------------------------------------------------

void Fusion::mnuSectional_Click() {
    FusionWindowState& f = FusionWin;
    // This test comes before TimersOff(), so the early return owes no TimersOn().
    if (!f.SectionView) {
        platform::CurrentPrompts().MsgBox(
            "The current display does not include a Cross-Section panel." + CrLf2() +
                "Before you can load a Cross-Section file, you must use the PANEL menu to add a Cross-Section diagram." +
                CrLf2() + "You should then use the ARRANGE menu to position & size the new panel image.",
            st::Information, "Panel Requirement");
        return;
    }
    TimersOff();
    // 1.
    Modes.RealTimeMode = 0;
    Snd.DataForm_s.clear();
    f.SectionInitialized = 0;
    // 2.
    const auto open = [&] {
        // Expects the dataset's name in Sys.Autoload. "FuseInitiate" is in MSG while
        // CrossSection_LoadCode() runs and gone before CrossSection_Initialize(). StatusMSG is
        // emptied just before the latter, so that an "error" found in step 3 belongs to this
        // dataset.
        Words.MSG = "FuseInitiate";
        CrossSection_LoadCode();
        Words.DataSet_s = Sys.Autoload;
        Words.MSG.clear();
        Section.StatusMSG.clear();
        CrossSection_Initialize();
    };
    // There are three ways in. A name waiting in Autoload while AutoLoadDone is still 0 is opened
    // at once; otherwise MSG decides between the chooser and the recent file. After the direct
    // opening AutoLoadDone is -1, which sends later calls to the other two.
    if (Sys.Autoload.empty() || XWin.AutoLoadDone) {
        Draw.DrawSurface = &Picture1[0]->surface();
        if (Words.MSG != "recentfile") {
            // An empty name means nothing was chosen: no dataset is opened and DataSet_s keeps its
            // old value.
            const std::string chosen = CrossSection_LoadXFile();
            if (!chosen.empty()) {
                Sys.Autoload = chosen;
                Snd.VELTNAME.clear();
                open();
            }
        } else {
            Words.MSG.clear();
            // open() takes the name from Autoload and writes it back to DataSet_s, so the recent
            // file's name has to be put there first.
            Sys.Autoload = Words.DataSet_s;
            open();
        }
        xtool::EraseXBoxes();
    } else {
        open();
        XWin.AutoLoadDone = -1;
    }
    // 3.
    if (!Words.DataSet_s.empty()) {
        // The call needs the number of the sounding shown until now, so it comes before
        // SoundingNum is set to 0.
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "-1");
        f.RTXactive = 0;
        GramNow.GramLoaded = 0;
        Index.SoundingNum = 0;
        // After a failed opening the name is emptied, so the second test leaves the title and the
        // recent list alone. Fuser() below still draws the view.
        if (Section.StatusMSG == "error") {
            Section.StatusMSG.clear();
            Words.DataSet_s.clear();
        }
        if (!Words.DataSet_s.empty()) {
            XWin.TitleText_s = Words.DataSet_s + " - " + Section.Description_s;
            MakeRecentFiles();
        }
        // The dataset is open: an entry left here would make the section panels' drawing offer
        // the open dialog for it again.
        Sys.Autoload.clear();
    }
    // 4.
    Fuser();
    Titles();
    TimersOn();
}

// ---- Views and the layout ----------------------------------------------------------------------

void Fusion::mnuSoundingMain_Click() {
    // The command called below takes no argument: the panel number and its kind go through
    // FusionWin and CVLayout, so both are set first. mnuCrossMain_Click() does the same for a
    // section.
    FusionWin.FusionPanel = 0;
    CVLayout.PanelDisplay(0) = "Sounding";
    mnuPopupFusion_Full_Click();
}

void Fusion::mnuViews_Click() {
    FusionWindowState& f = FusionWin;
    // 1.
    const bool section = f.SectionView != 0;
    // "none" marks that there is nothing to load again, and VELTNAME decides it in section views
    // too. The name is noted here because step 4 clears it.
    const std::string shown = Snd.VELTNAME.empty() ? std::string("none") : section ? Words.DataSet_s : Snd.VELTNAME;
    // 2.
    TimersOff();
    // Asked before the chooser opens, while CurrentView still names the view whose layout was
    // altered.
    if (CVLayout.LayoutChanged) AskSavePanelChanges();
    // 3.
    const int16_t noted = Views.CurrentView;
    // The chooser writes straight into Views.CurrentView and puts the old number back when it is
    // left without Ok. Comparing with noted is therefore enough to tell whether another view was
    // chosen.
    platform::Forms::Show(kFusionViewerName, true);
    Modes.CustomViewSuffix = ViewTagOf(Views.CurrentView);
    // 4.
    if (Views.CurrentView != noted) {
        // mnuClear_Click() also enables Save Changes and Undo Changes. The lines after the drawing
        // disable them again, since a view just read from its file has nothing to save, so they
        // must stay behind this call.
        mnuClear_Click();
        GetFusion("");
        f.Rendered = 0;
        Fuser();
        CVLayout.LayoutChanged = 0;
        mnuSaveChanges->setEnabled(false);
        mnuUndoChanges->setEnabled(false);
        GetRecentFiles();
    }
    // 5.
    PrintConfig("Custom View: " + Views.ViewDescriptions(Views.CurrentView));
    TimersOn();
    // 6.
    if (shown == "none") return;
    Client->repaint();
    Index.NumVelts = 0;
    f.NewFileLoad = -1;
    Snd.DataForm_s.clear();
    velt::Load.DataFormX.clear();
    Snd.VELTNAME.clear();
    f.SectionInitialized = 0;
    // Set back to the kind noted at the start: mnuSectional_Click() refuses to load while this
    // flag is 0.
    f.SectionView = section ? -1 : 0;
    if (section) {
        Start.LoadQueue = shown;
        Words.MSG = "recentfile";
        Words.DataSet_s = shown;
        mnuSectional_Click();
    } else {
        Start.LoadQueue = Snd.VELTNAME;
        mnuOpen_Click();
    }
}

void Fusion::mnuSaveChanges_Click() { SaveChanges(); }

void Fusion::mnuUndoChanges_Click() {
    TimersOff();
    // Undo works through the file: the undo copy replaces the view's own file, GetFusion() reads
    // the layout in again, and then Fuser() draws it. Drawn any earlier, the altered layout would
    // still be the one in memory.
    vb::WriteFileAtomic(FusionFileName(Views.CurrentView, false), vb::ReadFileBytes(FusionUndoFile()));
    GetFusion("");
    Fuser();
    mnuSaveChanges->setEnabled(false);
    mnuUndoChanges->setEnabled(false);
    CVLayout.LayoutChanged = 0;
    TimersOn();
}

// ---- Displays and help --------------------------------------------------------------------------

void Fusion::mnuSvrWx_Click() {
    TimersOff();
    ClearDialogChange();
    OpenWindow(ToolWindows.Severe, "Severe Weather Table");
    if (DialogChanged() && !Snd.VELTNAME.empty()) {
        ClearDialogChange();
        // The sounding is read again from its interactive copy before VeltCalc(0), so that the
        // calculation runs on that data with the options just changed. The panels are drawn after
        // both.
        LoadRAWquick(kInteractiveFile);
        VeltCalc(0);
        FusionWin.SequenceRedraw = 0;
        ViewPanels(-1);
        FusionWin.HighlightedSounding = 0;
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "");
    }
    TimersOn();
}

void Fusion::mnuTechHelp_Click() { ShowHelp(1080); }

void Fusion::mnuVideo_Click() {
    platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + "CustomView.mp4");
}

void Fusion::mnuHelp_Click(int16_t topic) { ShowHelp(topic); }

void Fusion::mnuHelpAbout_Click() { OpenWindow(CommandWindows.AboutVELT, "About VELT ..."); }

void Fusion::mnuBeep_Click() {
    TurnBeeperOff();
    mnuBeep->setVisible(false);
}

void Fusion::mnuOthers_Click() {
    platform::CurrentPrompts().MsgBox(
        "You can Left-Click the mouse on any Custom View diagram to display pop-up menus.  Use the 'Full Screen' "
        "option to transfer program control.",
        st::OKOnly, "Diagram Display Options");
}

void Fusion::mnuPanelOpts_Click() {
    TimersOff();
    platform::CurrentPrompts().MsgBox(
        "Left-click any Panel to access display options." + CrLf2() +
            "Right-click panel regions to directly access diagram options.",
        st::OKOnly, "Panel Options");
    TimersOn();
}

void Fusion::mnuDiagLog_Click() {
    TimersOff();
    LogStart("Fusion", CurrentLogStartFacts());
    TimersOn();
}

void Fusion::mnuCrossMain_Click() {
    FusionWin.FusionPanel = 0;
    CVLayout.PanelDisplay(0) = "Cross-Section";
    mnuPopupFusion_Full_Click();
}

// ---- File menu ----------------------------------------------------------------------------------

void Fusion::mnuClear_Click() {
    TimersOff();
    // 1.
    Snd.VELTNAME.clear();
    Words.DataSet_s.clear();
    Start.LoadQueue.clear();
    Index.NumVelts = 0;
    Section.iSetX = 0;
    Display.BosX = 0;
    SectionAnalyses.BosXC = 0;
    Modes.RealTimeMode = 0;
    Snd.DataForm_s.clear();
    velt::Load.DataFormX.clear();
    // The kind of the section cleared away: a distance section's word left here would make the
    // Real-Time command refuse the empty view as "can not be used with the Real-Time module".
    Section.Method.clear();
    // 2.
    Fuser();
    Titles();
    // 3.
    mnuSaveChanges->setEnabled(true);
    mnuUndoChanges->setEnabled(true);
    Timer3->stop();
    cmdStop->hide();
    Label2->hide();
    Timer1->start();
}

void Fusion::mnuDownload_Click() {
    TimersOff();
    // Emptied beforehand, so a name found after the window closes was left by it. MSG must ask for
    // the opening as well; without that word nothing is loaded.
    Paths.DataFileName.clear();
    OpenWindow(CommandWindows.DownloadForm, "Download Data...");
    if (!Paths.DataFileName.empty() && Words.MSG == "open sounding file") {
        Words.MSG.clear();
        // The download window leaves a name without a folder.
        Start.LoadQueue = Paths.DataFileName;
        // DriveD is tried first. When the file is not there, DriveD itself takes the value of
        // DriveP, so the path built below and later uses of DriveD agree.
        if (!vb::FileExists(vb::ResolvePath(Paths.DriveD + Start.LoadQueue))) Paths.DriveD = Paths.DriveP;
        Paths.DataFileName = Paths.DriveD + Start.LoadQueue;
        Index.NumVelts = 0;
        mnuOpen_Click();
    }
    TimersOn();
}

void Fusion::mnuBatch_Click() {
    // Set before the window opens, so that sounding data can be told from the "CrossData" of
    // mnuBatchX_Click().
    Batch.CustomBatchKind_s = "SoundData";
    OpenWindow(ToolWindows.BatchModeCheck, "Batch & Timer Processing ...");
}

void Fusion::mnuBatchX_Click() {
    platform::CurrentServices().Beep();
    Batch.CustomBatchKind_s = "CrossData";
    OpenWindow(ToolWindows.BatchModeCheck, "Batch & Timer Processing ...");
}

void Fusion::mnuNewSectional_Click() {
    // 1.
    const std::string kept = Words.DataSet_s;
    Words.DataSet_s.clear();
    Index.NumVelts = 0;
    Snd.DataForm_s.clear();
    velt::Load.DataFormX.clear();
    Modes.RealTimeMode = 0;
    // Off while the creation window is open and on again after it. The catch does the same, so an
    // error cannot leave this window running with the mode off.
    Modes.CustomViewMode = 0;
    // 2.
    Words.MSG.clear();
    try {
        OpenWindow(MergeWindows.CrossSectionX, "Create a New Cross-Section");
    } catch (...) {
        Modes.CustomViewMode = -1;
        throw;
    }
    Modes.CustomViewMode = -1;
    if (Batch.CustomBatchKind_s == "CrossData") ProcessPanel->hide();
    activateWindow();
    // 3.
    if (Words.MSG == "blank screen") {
        Words.MSG.clear();
        Snd.VELTNAME.clear();
        Words.DataSet_s.clear();
        Index.NumVelts = 0;
        Section.iSetX = 0;
        // An empty view keeps no section kind, as after Clear Screen.
        Section.Method.clear();
    } else if (Words.DataSet_s.empty()) {
        Words.DataSet_s = kept;
    }
    // 4.
    Snd.DataForm_s.clear();
    velt::Load.DataFormX.clear();
    Fuser();
    Titles();
}

void Fusion::mnuClipboard_Click() {
    const float kept = Screen.ws;
    Screen.ws = 1;
    FusionImage picture(*Client);
    platform::SetClipboardImage(picture.image());
    Screen.ws = kept;
    platform::CurrentPrompts().MsgBox("Image has been saved to your ClipBoard", st::Information, "VELT");
}

// ---- Edit menu ----------------------------------------------------------------------------------

void Fusion::mnuEditSource_Click() {
    TimersOff();
    // 1.
    const bool section = !Words.DataSet_s.empty() && FusionWin.SectionView;
    // Applies when a section dataset is loaded in a section view. The flag is taken back after the
    // editor closes, also when it throws.
    if (section) Modes.NoDataChecks = -1;
    // 2.
    ClearDialogChange();
    try {
        EditSourceData();
    } catch (...) {
        if (section) Modes.NoDataChecks = 0;
        throw;
    }
    if (section) Modes.NoDataChecks = 0;
    // 3.
    if (DialogChanged()) {
        ClearDialogChange();
        FileCmd.ReplotNeeded = 0;
        Display.BosX = 0;
        // FusionDataAccess() takes no argument, so the load type has to be in place before the
        // call.
        Words.LoadType_s = "EDITORS";
        FusionDataAccess();
        // The interactive copy is written when there is a named sounding with PresLvl above 0, so
        // an edit that left no data does not overwrite it.
        if (!Snd.VELTNAME.empty() && Snd.PresLvl > 0) {
            std::string interactive = kInteractiveFile;
            SaveRAWquick(interactive);
            ProcessPanel->hide();
        }
        // MakeRecentFiles() works from DataFileName, so the full path is built first.
        Paths.DataFileName = Paths.DriveD + Snd.VELTNAME;
        MakeRecentFiles();
        FusionWin.SequenceRedraw = 0;
        ViewPanels(-1);
    }
    Titles();
    TimersOn();
}

void Fusion::mnuEditEntire_Click() {
    // mnuEditSource_Click() neither tests nor clears MSG before it calls EditSourceData(), so the
    // word is still there to tell the two commands apart.
    Words.MSG = "EntireFile";
    mnuEditSource_Click();
}

void Fusion::mnuFilter_Click() {
    TimersOff();
    // Cleared first, so that afterwards the flag answers for this filter run. The interactive copy
    // is written when it is set; the panels are redrawn either way.
    Display.FilteredFlag = 0;
    // The namespace is essential: without it the name finds this member, and the command would
    // call itself without end.
    velt::mnuFilter_Click();
    if (Display.FilteredFlag) {
        std::string interactive = kInteractiveFile;
        SaveRAWquick(interactive);
    }
    FusionWin.SequenceRedraw = 0;
    ViewPanels(-1);
    Titles();
    TimersOn();
}

// ---- Panels and Options --------------------------------------------------------------------------

void Fusion::mnuPanels_Click() {
    FusionWindowState& f = FusionWin;
    CustomViewLayout& l = CVLayout;
    TimersOff();
    // 1.
    SaveFusion("configs");
    // The kinds are noted by panel number before the dialog opens. The array reaches to
    // kPanelLast, not PanelMax, since the dialog can add panels. A number not in use before holds
    // an empty string and so counts as changed.
    vb::Array<std::string> kinds{kPanelLast};
    for (int16_t i = 0; i <= l.PanelMax; ++i) kinds(i) = l.PanelDisplay(i);
    ClearDialogChange();
    platform::Forms::Show(kFusionOptionsName, true);
    // 2.
    if (DialogChanged()) {
        ClearDialogChange();
        l.LayoutChanged = -1;
        mnuSaveChanges->setEnabled(true);
        mnuUndoChanges->setEnabled(true);
        // The dialog wrote its rows to a file, not into CVLayout, so the layout is read in again
        // before the loop below compares the kinds.
        GetFusion("changed");
        // 3. (before the drawing, so that it draws none of them) A section panel that the
        // selector added or moved starts without the analyses of the panel that stood at its
        // number before.
        SectionAnalyses.BosXC = 0;
        // SetBosXC() is given panel numbers counted from 1: a section now at index 2, where
        // another kind stood, is passed as "3".
        for (int16_t i = 0; i <= l.PanelMax; ++i)
            if (l.PanelDisplay(i) == "Cross-Section" && kinds(i) != "Cross-Section") SetBosXC(std::to_string(i + 1));
        f.SequenceRedraw = 0;
        ViewPanels(-1);
        GetRecentFiles();
        SectionAnalyses.BosXC = 0;
    }
    Titles();
    TimersOn();
}

void Fusion::mnuProgram_Click() {
    TimersOff();
    // 1.
    ClearDialogChange();
    if (Words.MSG == "Tool") FileCmd.ConfigTab = FileCmd.ToolbarTab;
    Words.MSG.clear();
    // 2.
    OpenWindow(CommandWindows.Config, "Program Options");
    // 3.
    if (DialogChanged()) {
        ClearDialogChange();
        // After "SystemChange" the loaded data and the layout are dropped, and the view starts
        // from one panel marked "initialize". Any other change keeps the sounding, which is read
        // again and recalculated. Both ways end in Restart().
        if (Words.OtherMSG == "SystemChange") {
            Words.OtherMSG.clear();
            Snd.VELTNAME.clear();
            Index.NumVelts = 0;
            Words.DataSet_s.clear();
            Display.BosX = 0;
            SectionAnalyses.BosXC = 0;
            Section.iSetX = 0;
            CVLayout.PanelMax = 0;
            // The argument is the upper bound, not the size: index 0 remains, and the assignment
            // to PanelDisplay(0) below needs it.
            CVLayout.PanelDisplay.redim(0);
            CVLayout.PanelPlace.redim(0, 2);
            CVLayout.PanelSize.redim(0, 2);
            CVLayout.PanelDisplay(0) = "initialize";
        } else if (!Snd.VELTNAME.empty()) {
            LoadRAWquick(kInteractiveFile);
            VeltCalc(0);
        }
        Restart();
    }
    TimersOn();
}

void Fusion::Restart() {
    // Form_Load() runs again on the window that already exists; the word in MSG marks this run as
    // a restart.
    Words.MSG = "from Config";
    Form_Load();
}

// ---- Wiring ---------------------------------------------------------------------------------------

void Fusion::InstallCommands() {
    // Connects an action to a member function without arguments and wraps the call in Guarded(),
    // so that runtime errors of these commands are reported alike.
    const auto on = [this](QAction* a, void (Fusion::*command)()) {
        connect(a, &QAction::triggered, this, [this, command] { Guarded([this, command] { (this->*command)(); }); });
    };
    // The panel pop-up menus lead to these commands of the view shown.
    const auto popup = [](void (Fusion::*command)()) {
        return [command] {
            // The window is looked up at the moment of the click, not captured, because a captured
            // pointer could outlive the view. With no view there nothing happens.
            if (Fusion* w = FusionWindow()) (w->*command)();
        };
    };
    // Filled by position, so the order here must match the order of the members of FusionPopups.
    FusionPopups = {popup(&Fusion::mnuPopupFusion_Full_Click),          popup(&Fusion::mnuPopupFusion_Diag_Click),
                    popup(&Fusion::mnuPopupFusion_Tool_Click),          popup(&Fusion::mnuPopupFusion_Param_Click),
                    popup(&Fusion::mnuPopupFusion_List_Click),          popup(&Fusion::mnuPopupFusionParam_Classic_Click),
                    popup(&Fusion::mnuPopupFusionParam_Custom_Click),   popup(&Fusion::mnuPopupFusionParam_EditCustom_Click)};
    // A meteogram panel whose projection bar moved is drawn again by the view shown.
    FusionPointer.MeteogramPanel = [](int panel) {
        if (Fusion* w = FusionWindow()) w->MeteogramPanel(panel);
    };
    // n is captured by value, so each action keeps its own number. The loop starts at 1 because
    // item 0 stands for no file.
    for (int n = 1; n <= kRecentMax; ++n)
        connect(mnuRecentFile[n], &QAction::triggered, this, [this, n] { Guarded([this, n] { mnuRecentFile_Click(n); }); });
    on(mnuSaveAs, &Fusion::mnuSaveAs_Click);
    on(mnuSaveImage, &Fusion::mnuSaveImage_Click);
    on(mnuSectional, &Fusion::mnuSectional_Click);
    on(mnuSoundingMain, &Fusion::mnuSoundingMain_Click);
    on(mnuViews, &Fusion::mnuViews_Click);
    on(mnuSaveChanges, &Fusion::mnuSaveChanges_Click);
    on(mnuUndoChanges, &Fusion::mnuUndoChanges_Click);
    on(mnuSvrWx, &Fusion::mnuSvrWx_Click);
    on(mnuTechHelp, &Fusion::mnuTechHelp_Click);
    on(mnuVideo, &Fusion::mnuVideo_Click);
    on(mnuClear, &Fusion::mnuClear_Click);
    on(mnuDownload, &Fusion::mnuDownload_Click);
    on(mnuBatch, &Fusion::mnuBatch_Click);
    on(mnuBatchX, &Fusion::mnuBatchX_Click);
    on(mnuNewSectional, &Fusion::mnuNewSectional_Click);
    on(mnuClipboard, &Fusion::mnuClipboard_Click);
    on(mnuEditSource, &Fusion::mnuEditSource_Click);
    on(mnuEditEntire, &Fusion::mnuEditEntire_Click);
    on(mnuFilter, &Fusion::mnuFilter_Click);
    on(mnuOthers, &Fusion::mnuOthers_Click);
    on(mnuCrossMain, &Fusion::mnuCrossMain_Click);
    on(mnuPanels, &Fusion::mnuPanels_Click);
    on(mnuPanelOpts, &Fusion::mnuPanelOpts_Click);
    on(mnuProgram, &Fusion::mnuProgram_Click);
    on(mnuDiagLog, &Fusion::mnuDiagLog_Click);
    on(mnuHelpAbout, &Fusion::mnuHelpAbout_Click);
    on(mnuBeep, &Fusion::mnuBeep_Click);
    // These three need a topic number, which on() cannot pass, so each has its own lambda.
    connect(mnuHelpMain, &QAction::triggered, this, [this] { mnuHelp_Click(1); });
    connect(mnuCurrentDisplay, &QAction::triggered, this, [this] { mnuHelp_Click(2115); });
    connect(mnuHelpContents, &QAction::triggered, this, [this] { mnuHelp_Click(0); });
}

}  // namespace velt
