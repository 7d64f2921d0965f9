#include "xsection/SectionUpdate.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Hooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawPrimitives.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "xsection/AddSoundings.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/DatasetSaver.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionCommands.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"

namespace velt {

namespace st = platform::style;

namespace {

const char* const kUpdateError = "Update error ...";

void Box(const std::string& text, int style, const std::string& title) {
    platform::CurrentPrompts().MsgBox(text, style, title);
}

void Repaint() {
    if (XUpdateLinks.RepaintPanel) XUpdateLinks.RepaintPanel();
}

void SetProgress(double percent) {
    XUpdate.Progress = static_cast<int>(percent);
    Repaint();
}

void StartNotice() {
    XUpdate.PanelCaption = "Updating VELT Cross-Section dataset:  " + Words.DataSet_s + " . . .";
    SetProgress(10);
}

void HidePanel() {
    XUpdate.PanelVisible = false;
    Repaint();
}

// The folder the dataset recorded for its source files.
std::string DataPathX() {
    std::string d = XData.SectionDataDir;
    if (!d.empty() && d.back() != '/' && d.back() != '\\') d += '/';
    return d;
}

bool FileExists(const std::string& path) {
    std::ifstream in(vb::ResolvePath(path), std::ios::binary);
    return in.good();
}

// Every sounding shares the first one's kind word and file name.
bool Mixed() {
    const std::string& a = XData.SourceFormX(1);
    const std::string& b = XData.SourceFileX(1);
    for (long i = 2; i <= Section.iSetX; ++i)
        if (XData.SourceFormX(i) != a || XData.SourceFileX(i) != b) return true;
    return false;
}

void TooFew() {
    Box("Less than 2 soundings could be found." + std::string(vb::CrLf2) + "This cross-section was not updated.",
        st::Exclamation, kUpdateError);
}

void MissingFile() {
    Box("The new '" + XData.SourceFileX(1) + "' file of sounding data could not be found." + std::string(vb::CrLf2) +
            "Be sure it is located in your sounding data directory ... " + DataPathX(),
        st::Information, "Missing datafile ...");
}

// The number of the next work file, as the builder takes it from ij while a live section is
// rewritten.
void WriteWorkFile(int16_t n) {
    Section.ij = n;
    CreateDataFile(0, 0);
}

// An empty sounding at the place of old sounding k of the dataset.
void Placeholder(long k) {
    ClearData();
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Analysis.AllLvl = 0;
    Snd.LatDM = XData.LatX(k);
    Snd.LatHem = XData.LatHemX(k);
    Snd.LonDM = XData.LonX(k);
    Snd.LonHem = XData.LonHemX(k);
    Snd.VELTINFO = PlaceholderInfo(XData.InfoX(k));
}

// What the update changes of the loader's automatic choice, put back when it ends.
struct KeptLoad {
    std::string queue = Start.LoadQueue;
    std::string autoload = Sys.Autoload, drive = Sys.AutoDrive, type = Sys.AutoType;
    ~KeptLoad() {
        Start.LoadQueue = queue;
        Sys.Autoload = autoload;
        Sys.AutoDrive = drive;
        Sys.AutoType = type;
    }
};

// The dataset's header values that the saver takes from the create dialog.
void HeaderFromDataset() {
    XDialog.TimeUnits = XData.TimeMode;
    XDialog.CoordWaiver = XData.CoordWaiver;
    XDialog.DataFolder = DataPathX();
    Load.SourceFileName.clear();
}

void SaveWholeDataset() {
    HeaderFromDataset();
    std::string none;
    SaveDataSet(none);
}

// The common end of the two procedures.
// The loads of the update re-read the section's sources: the load's progress panel stays quiet.
struct UpdateEnd {
    std::string keptDriveD = Paths.DriveD;
    int16_t keptRereading = std::exchange(Progress.SectionRereading, int16_t{-1});
    ~UpdateEnd() {
        Paths.DriveD = keptDriveD;
        Progress.SectionRereading = keptRereading;
        Section.AppendMode = 0;
        Section.UpdatingDataset = 0;
        Load.LiveUpdate = 0;
        XUpdate.PanelVisible = false;
    }
};

// Lists the source file without dialogs or a choice, by the section's kind word.
void ListSource(const std::string& kind) {
    Load.LiveUpdate = -1;
    Load.SectionTypes.redim(1, 1);
    Load.SectionTypes(1) = kind;
    Snd.DataForm_s = kind;
    Index.NumVelts = 0;
    LoadData();
    Load.LiveUpdate = 0;
}

// Reads sounding `number` of the source file's listing again (its listing line `entry`), as a
// run that steps through the soundings of a file takes each one: without a choice.
void LoadListedEntry(long number, const std::string& entry, bool required = true) {
    ChosenSounding c;
    c.folder = DataPathX();
    c.name = XData.SourceFileX(1);
    c.header = entry;
    PrepareChosenLoad(c);
    Modes.MultiFileRun = -1;
    Index.SoundingNum = number;
    Paths.DriveFileName = c.folder + c.name;
    Paths.DataFileName = c.name;
    Index.NumVelts = 0;
    Words.MSG.clear();
    struct Stepped {
        ~Stepped() { Modes.MultiFileRun = 0; }
    } stepped;
    VeltLoad();
    if (required && (Paths.DataFileName.empty() || Words.MSG == "ERROR"))
        vb::Raise(vb::err::InputPastEnd, "listed sounding " + std::to_string(number));
    Snd.VELTNAME = Paths.DataFileName;
    Index.SelectedHeader.clear();
}

}  // namespace

std::string PlaceholderInfo(const std::string& info) {
    const std::size_t at = info.find("at");
    return at == std::string::npos ? info : info.substr(0, at);
}

void mnuUpdateSection_Click() {
    WHATSUB("mnuUpdateSection_Click");
    // Step 1.
    platform::SetProgramPointer(platform::kDefaultPointer);
    HidePanel();
    Words.MSG.clear();
    Words.OtherMSG.clear();
    // Step 2: the confirmation, unless the user asked not to see it again.
    if (XView.UpdateNoticeOff != -1) {
        if (!XUpdateLinks.CrossSectionUpdate) throw HookMissing("XUpdateLinks.CrossSectionUpdate");
        XUpdateLinks.CrossSectionUpdate();
        if (Words.MSG == "Cancel" || Words.MSG.empty()) {
            Words.MSG.clear();
            return;
        }
        if (Words.OtherMSG == "NoShow") {
            Words.OtherMSG.clear();
            XView.UpdateNoticeOff = -1;
        }
    }
    // Step 3: the dataset read afresh (the opening reads its soundings too).
    XUpdate.UpdateRunning = -1;
    CrossSection_Initialize();
    SectionOrder();
    // Steps 4 and 5. A section without soundings has no source to read.
    if (Section.iSetX < 1 || Words.DataSet_s.empty()) {
        TooFew();
    } else {
        platform::SetProgramPointer(platform::kBusyPointer);
        XUpdate.PanelTop = static_cast<int>(Screen.Resolution * 0.75 * Screen.TwipsY / 8);
        XUpdate.PanelLeft = static_cast<int>(Screen.Resolution * Screen.TwipsX / 8);
        XUpdate.PanelVisible = true;
        Repaint();
        XUpdate.AutoUpdateFlag = -1;
        try {
            if (Section.Method == section::Time) UpdateIime();
            else UpdateDistance();
        } catch (...) {
            XUpdate.AutoUpdateFlag = 0;
            XUpdate.UpdateRunning = 0;
            throw;
        }
    }
    // Step 6: the dataset as its file now holds it, drawn again, dated as a dataset (no live
    // file mask).
    XUpdate.AutoUpdateFlag = 0;
    XUpdate.UpdateRunning = 0;
    Live.Mask1 = 0;
    HidePanel();
    CrossSection_Initialize();
    mnuRefresh_Click();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void UpdateDistance() {
    WHATSUB("UpdateDistance");
    UpdateEnd end;
    Paths.DriveD = DataPathX();
    XUpdate.NewCount = 0;
    if (Mixed()) {
        UpdateDataset();
    } else {
        if (XData.SourceFormX(1) != "CODED") {
            Box("Automatic cross-section updating can only be accomplished if a" + std::string("\n") +
                    "Distance-Base Cross-Section's soundings are from a single WMO-CODED file," + std::string("\n") +
                    "or Time-Base Cross-Section's soundings are from BUFKIT or MAPS files.",
                st::Information, "Mixed dataset ...");
            return;
        }
        StartNotice();
        const std::string name = XData.SourceFileX(1);
        if (!FileExists(DataPathX() + name)) {
            MissingFile();
            return;
        }
        Paths.DriveFileName = DataPathX() + name;
        Paths.DataFileName = name;
        KeptLoad kept;
        try {
            // Step 5: the listing.
            Section.AppendMode = -1;
            Section.UpdatingDataset = -1;
            // The file is listed as the load lists it for a run that steps through its
            // soundings, so that a listing number reads that sounding again below.
            LoadListedEntry(1, "", false);
            std::vector<std::string> listing;
            for (long i = 1; i <= Index.NumVelts; ++i) listing.push_back(Index.SoundingList(i));
            const long listed = Index.NumVelts;
            const long n = Section.iSetX;
            // The old soundings' words, before the builder reuses the dataset's arrays.
            std::vector<std::string> infos(static_cast<std::size_t>(n) + 1);
            for (long k = 1; k <= n; ++k) infos[static_cast<std::size_t>(k)] = XData.InfoX(k);
            int16_t written = 0;
            // Step 6: each old station in its order.
            for (long k = 1; k <= n; ++k) {
                SetProgress(50 + (static_cast<double>(k) / n * 100) / 2);
                const std::string& info = infos[static_cast<std::size_t>(k)];
                const std::string key = vb::Left(info, 5);
                long found = 0;
                for (long i = 1; i <= listed && found == 0; ++i)
                    if (vb::Left(vb::LTrim(listing[static_cast<std::size_t>(i - 1)]), 5) == key) found = i;
                const long number = vb::CLng(vb::Val(key));
                if (vb::Trim(key).size() != 5 || !vb::IsNumeric(key) || number < 0)
                    vb::Raise(vb::err::TypeMismatch, "station key " + key);
                if (found == 0) {
                    Box("The sounding listed below could not be found in " + Paths.DriveFileName +
                            std::string(vb::CrLf2) + PlaceholderInfo(info),
                        st::Information, "Missing sounding ...");
                    Placeholder(k);
                } else {
                    // The listing of the file as it was read for this update.
                    LoadListedEntry(found, listing[static_cast<std::size_t>(found - 1)]);
                    Engine.RecalcMode = 0;
                    Words.LoadType_s = "VELTCROS";
                    VeltCalc(0);
                    XUpdate.NewCount += 1;
                }
                ++written;
                WriteWorkFile(written);
            }
            Section.iSetX = written;
        } catch (const platform::UnexpectedPrompt&) {
            throw;
        } catch (const std::exception&) {
            Box("VELT error No. 1945", st::Exclamation, kUpdateError);
            return;
        }
    }
    // Step 7: completion. Empty places are kept for the stations gone from the file, but a
    // section with fewer than two soundings of data cannot be opened again: it stays as it was.
    if (Section.iSetX < 2 || XUpdate.NewCount < 2) {
        TooFew();
        return;
    }
    SaveWholeDataset();
    if (Words.MSG == "Cancel") return;
    HidePanel();
    Box(Words.DataSet_s + " has been successfully updated with" + vb::Str(XUpdate.NewCount) +
            " new soundings.",
        st::Information, "Update complete ...");
}

void UpdateDataset() {
    WHATSUB("UpdateDataset");
    const long n = Section.iSetX;
    std::vector<std::string> names(static_cast<std::size_t>(n) + 1);
    for (long i = 1; i <= n; ++i) names[static_cast<std::size_t>(i)] = XData.SourceFileX(i);
    Section.AppendMode = -1;
    Section.UpdatingDataset = -1;
    // A file of several soundings offers no choice: it is refused below.
    struct NoChoice : SoundingSelector {
        SelectorAnswer ChooseSounding(const std::string&) override { return {}; }
        std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
    } noChoice;
    ScopedSelector scoped(noChoice);
    KeptLoad kept;
    auto problem = [](const std::string& what) {
        Box(Paths.DriveFileName + std::string("\n") + what + std::string("\n") +
                "and will be removed from this update cycle.",
            st::Information, "Cross-Section udpate problem ...");
    };
    for (long i = 1; i <= n; ++i) {
        platform::SetProgramPointer(platform::kBusyPointer);
        XUpdate.PanelCaption = "Updating VELT Cross-Section dataset:  " + Words.DataSet_s + " . . .";
        SetProgress(vb::CInt(static_cast<double>(i) / n * 100));
        Words.LoadType_s = "VELTCROS";
        Index.NumVelts = 1;
        Snd.VELTNAME = names[static_cast<std::size_t>(i)];
        Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
        bool ok = false;
        if (!FileExists(Paths.DriveFileName)) {
            Box(Paths.DriveFileName + "  could not be located.", st::OKOnly, "");
        } else {
            // The file is loaded by its name, as a file handed to the program is.
            Words.OtherMSG = "differentfiles";
            Sys.Autoload.clear();
            Start.LoadQueue.clear();
            Words.MSG.clear();
            Index.NumVelts = 1;
            Words.LoadType_s = std::string(word::Boss);
            VeltLoad();
            Words.OtherMSG.clear();
            // The load counts the soundings of a listed file; a file of one sounding leaves the
            // count at 0 or 1, and a file that held none leaves no levels.
            const bool several = Index.NumVelts > 1;
            const bool none = !Paths.DataFileName.empty() && Snd.PresLvl == 0 && Snd.WindLvl == 0;
            if (several || none) {
                problem("contains none or more than one sounding");
            } else if (Paths.DataFileName.empty() || Words.MSG == "ERROR") {
                problem("contains a data processing error");
            } else {
                Snd.VELTNAME = Paths.DataFileName;
                Engine.RecalcMode = 0;
                Words.LoadType_s = "VELTCROS";
                VeltCalc(0);
                if (Words.MSG == "QC-CANCEL" || Words.MSG == "QC-ERROR" || Words.MSG == "ERROR") {
                    if (Words.MSG == "QC-ERROR") Words.OtherMSG = "Xsection";
                    problem("contains a data processing error");
                } else {
                    ok = true;
                    XUpdate.NewCount += 1;
                }
            }
        }
        if (!ok) Placeholder(i);
        WriteWorkFile(static_cast<int16_t>(i));
    }
    Section.iSetX = static_cast<int16_t>(n);
}

void UpdateIime() {
    WHATSUB("UpdateIime");
    UpdateEnd end;
    Paths.DriveD = DataPathX();
    XUpdate.NewCount = 0;
    const std::string kind = XData.SourceFormX(1);
    const std::string name = XData.SourceFileX(1);
    auto mixedTime = [] {
        HidePanel();
        platform::SetProgramPointer(platform::kDefaultPointer);
        platform::MessageBoxRequest r;
        r.text = "Automatic cross-section updating can only be accomplished if the time-series soundings are from "
                 "BUFKIT, MAPS/RUC, GSD, or NOAA files.";
        r.style = st::Information | st::HelpButton;
        r.title = "Mixed dataset problem ...";
        r.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
        r.helpContext = 1900;
        platform::CurrentPrompts().MsgBox(r);
    };
    if (Mixed()) {
        mixedTime();
        return;
    }
    bool known = false;
    for (const char* w : {"BUFKIT", "MAPS", "RUC", "GSD", "NOAA"}) known = known || kind.find(w) != std::string::npos;
    if (!known) {
        mixedTime();
        return;
    }
    StartNotice();
    if (!FileExists(DataPathX() + name)) {
        MissingFile();
        return;
    }
    Paths.DriveFileName = DataPathX() + name;
    Paths.DataFileName = name;
    auto limitation = [&kind] {
        Box(kind + " data can not be updated.  Contact NIV for assistance.", st::Exclamation, "Program limitation");
    };
    KeptLoad kept;
    try {
        Section.AppendMode = -1;
        Section.UpdatingDataset = -1;
        // Step 5: the listing.
        ListSource(kind);
        SetProgress(20);
        const long n = Section.iSetX;
        // Step 6: the grid-point kinds' listing lines are those their header builders make,
        // which is how the load's listing has just written them.
        // Step 8's decoder by kind: a kind the kind test lets pass without a decoder of its own
        // ends before any sounding is read, as it would at the first one.
        const bool decoded = kind == "MAPS" || kind == "RUC" || vb::Left(kind, 6) == "BUFKIT" || kind == "GSD";
        if (!decoded) {
            limitation();
            return;
        }
        // A file caught while a download rewrites it lists nothing: the section stays as it is.
        if (Index.NumVelts < 1) {
            TooFew();
            return;
        }
        std::vector<std::string> listing;
        for (long i = 1; i <= Index.NumVelts; ++i) listing.push_back(Index.SoundingList(i));
        SetProgress(30);
        const long count = std::min<long>(Index.NumVelts, n);
        // Step 8: each sounding of the file in its order, taken by its listing line.
        for (long j = 1; j <= count; ++j) {
            Sys.Autoload.clear();
            LoadListedEntry(j, listing[static_cast<std::size_t>(j - 1)]);
            Snd.VELTNAME = name;
            Engine.RecalcMode = 0;
            Words.LoadType_s = "VELTCROS";
            VeltCalc(0);
            WriteWorkFile(static_cast<int16_t>(j));
            SetProgress(std::min(100.0, static_cast<double>(j) / count * 100 * 0.7 + 30));
        }
        Modes.MultiFileRun = 0;
        Section.iSetX = static_cast<int16_t>(count);
        // Step 9: completion. The plotting area is covered in grey (on the screen only) while
        // the soundings' time intervals are set.
        SaveWholeDataset();
        if (Words.MSG == "Cancel") return;
        if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(false);
        if (Draw.DrawSurface)
            Lines(Layout.DiagLeft, Layout.DiagTop, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagBottom, 8, 2);
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (const std::exception&) {
        Modes.MultiFileRun = 0;
        Box("VELT error No. E-1946", st::Exclamation, kUpdateError);
        return;
    }
    Section.AppendMode = 0;
    if (Section.iSetX > 1) {
        HidePanel();
        Box(Words.DataSet_s + " has been successfully updated with" + vb::Str(Section.iSetX) +
                " new soundings," + std::string("\n") +
                "but you must first manually set the soundings' time intervals ..." + std::string(vb::CrLf2) +
                "Press OK to continue.",
            st::Information, "Update complete ...");
    }
    if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(true);
    if (!XWindowLinks.ShowCreateDialog) throw HookMissing("XWindowLinks.ShowCreateDialog");
    XWindowLinks.ShowCreateDialog();
}

}  // namespace velt
