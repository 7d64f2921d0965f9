#include "mainwindow/DisplayCommands.h"
#include "analysis/SoundingLift.h"
#include "diagram/PlotLayers.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/FileCommands.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "analysis/AlertCheck.h"
#include "analysis/Mixing.h"
#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Hooks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "mainwindow/Scanner.h"
#include "diagram/Graph.h"
#include "mainwindow/TitleArea.h"
#include "mainwindow/DiagramZoom.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/WindowSwitch.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/RecentFiles.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/AircraftSurface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/WholeSounding.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"
#include "core/DiagramLayout.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"

namespace velt {

namespace {

namespace fs = std::filesystem;

void Checkpoint(const char* number) { LogCheck(std::string("Sounding:DataAccess:") + number); }
void OpenCheckpoint(const char* number) { LogCheck(std::string("Sounding:mnuOpen:") + number); }

bool CopyFileBytes(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

bool Checked(const char* item) { return MainView.Menus.Checked(item); }

// The redraw decision after a good load: only a sounding display is redrawn.
bool SoundingDisplayShown() {
    const bool display = Checked("mnuSounding") || Checked("mnuSevereWx") || Checked("mnuWinter") ||
                         Checked("mnuFire") || Checked("mnuTropical");
    if (!display || Checked("mnuScanner") || Checked("mnuSequencer")) return false;
    return !Modes.TimeHeightMode && !Modes.SequenceBusy;
}

}  // namespace

// The data-error dialog: the answer code of the button chosen (0 when it was closed by its
// close box). Asked through the prompts so that nothing waits for a person who is not there.
int DataErrorDialog() {
    if (DataErrorWindow) return DataErrorWindow();
    std::string text = "The sounding data have an error.  Choose an option:\r\n\r\n"
                       "1   Source Data Editor - same as the F4 shortcut    \r\n"
                       "2   DeCoded Data Editor - same as the F3 shortcut\r\n"
                       "3   Cancel\r\n"
                       "4   Restart Data Processing with T/Td Fix";
    if (!Modes.ScrollKey.empty() || !MainWin.LoopKey.empty()) text += "\r\n9   Stop Loop";
    const auto answer = platform::CurrentPrompts().InputBox(text, kDataErrorTitle, "3");
    if (!answer) return 0;
    const int n = static_cast<int>(vb::Val(*answer));
    return (n >= 1 && n <= 4) || n == 9 ? n : 0;
}

void Grapher(bool SkipGraph) {
    // A build draws on the main window's picture; without one there is nothing to draw on.
    if (!Draw.MainWindowSurface && !Draw.DrawSurface) return;
    if (!SkipGraph) {
        // An interactively changed sounding is drawn over its traces as loaded.
        Display.EditedSounding = MainWin.SoundingAltered ? -1 : 0;
        Graph("");
        MainWin.DiagramDrawn = -1;
        ++MainWin.GrapherRuns;
    }
    // The scroll box of a multi-sounding file, with the sounding's number and information line.
    const bool scrollBox = Layout.ScrollerBarShown && !Modes.ScanMode && Index.NumVelts > 1;
    Hot.Words.SequenceBoxOn = scrollBox ? -1 : 0;
    if (scrollBox) {
        MainWindowState& w = MainWin;
        ScanBoxSetup();
        Fontz(Fonts.FontArial8Bold);
        if (Index.SoundingNum == 0) Index.SoundingNum = 1;
        Prints(static_cast<long>(Layout.DiagLeft + Layout.DiagFrameWidth) + 40, w.ScrollTop,
               std::to_string(Index.SoundingNum), Draw.ForeColorNum);
        std::string info = Snd.VELTINFO;
        if (TitleOpt.UTCoffsetText && !Snd.SoundingDTG2.empty()) {
            const std::string day = LocalTimeText(Snd.SoundingDTG2, 0);
            if (!day.empty()) info += day.substr(0, day.find(')') + 1);  // " (Sun)"
        }
        Prints(Layout.DiagLeft, w.ScrollBottom + 20, info, Draw.ForeColorNum);
        if (!w.ScrollDragging) ScanScrollBox();
    }
}

void ScanBoxSetup() {
    MainWindowState& w = MainWin;
    ScreenSurface().SetDrawWidth(static_cast<int>(Pgm.ThickLines) + 1);
    w.ScrollLeft = static_cast<int>(vb::CInt(Layout.DiagLeft));
    w.ScrollRight = static_cast<int>(vb::CInt(Layout.DiagLeft + Layout.DiagFrameWidth));
    // Closer under the diagram when neither the scanner's value column nor the METAR line
    // takes the room.
    w.ScrollTop = Layout.DiagBottom + (Modes.ScanMode || Cfg.ShowMETAR ? 320 : 170);
    w.ScrollBottom = w.ScrollTop + 100;
    platform::Surface& s = DrawTarget();
    s.SetFillStyle(platform::fillstyle::Transparent);
    Lines(w.ScrollLeft - 25, w.ScrollTop, w.ScrollRight + 24, w.ScrollBottom, Draw.ForeColorNum, 1);
    if (Modes.ScanMode) Lines(kScanBarLeft, kScanBoxTop, kScanBoxRight, kScanBoxBottom, Draw.ForeColorNum, 1);
    s.SetFillStyle(platform::fillstyle::Solid);
    ScanScrollBoxTicks();
}

void ScanScrollBoxTicks() {
    const MainWindowState& w = MainWin;
    // A long file gets 100 evenly spaced ticks; the thumb still steps by the whole file.
    const long ticks = std::min<long>(Index.NumVelts, kMaxScrollTicks);
    if (ticks < 2) return;
    const double spacing = Layout.DiagFrameWidth / static_cast<double>(ticks - 1);
    for (long i = 1; i <= ticks; ++i) {
        const double x = w.ScrollLeft + spacing * static_cast<double>(i - 1);
        Lines(x, w.ScrollTop - 2, x, w.ScrollTop - 18, Draw.ForeColorNum, 0);
    }
}

void ScanScrollBox() {
    MainWindowState& w = MainWin;
    if (Index.NumVelts < 2) return;
    if (Index.SoundingNum == 0) Index.SoundingNum = 1;
    const double step = Layout.DiagFrameWidth / static_cast<double>(Index.NumVelts - 1);
    const double x = w.ScrollLeft + static_cast<double>(Index.SoundingNum - 1) * step;
    Lines(x - 20, w.ScrollTop + 5, x + 20, w.ScrollBottom - 5, kScrollThumbColor, 2);
    w.ScrollThumbX = static_cast<int>(std::lround(x));
}

void NumbersBox() {
    const SequencerBox& b = Sequencer;
    Lines(b.NumBoxLeft + 5, b.NumBoxTop + 5, b.NumBoxRight - 5, b.NumBoxTop + b.NumBoxHeight - 5, Draw.BackColorNum,
          2);
    Fontz(Fonts.FontArial9Bold);
    if (Index.SoundingNum == 0) Index.SoundingNum = 1;
    Words.MSG = vb::Str(static_cast<double>(Index.SoundingNum)) + " of" + vb::Str(static_cast<double>(Index.NumVelts));
    // Each half of the box to the nearest whole number, halves to even (362.5 is 362).
    const int16_t x = vb::CInt((b.NumBoxRight - b.NumBoxLeft) / 2.0);
    const int16_t y = static_cast<int16_t>(vb::CInt(b.NumBoxHeight / 2.0) + 25);
    CenterText(vb::Trim(Words.MSG), x, y, Draw.ForeColorNum);
}

void LoadOld() {
    MainWindowState& w = MainWin;
    const int p = Snd.PresLvl, n = Snd.WindLvl;
    w.InterPRS.assign(p + 1, 0), w.InterTMP.assign(p + 1, 0), w.InterDPT.assign(p + 1, 0);
    w.InterSPD.assign(n + 1, 0), w.InterDIR.assign(n + 1, 0);
    w.OldPRS.assign(p + 1, 0), w.OldTMP.assign(p + 1, 0), w.OldDPT.assign(p + 1, 0);
    w.OldSPD.assign(n + 1, 0), w.OldDIR.assign(n + 1, 0);
    for (int i = 1; i <= p; ++i) {
        w.InterPRS[i] = w.OldPRS[i] = Snd.PRS(i);
        w.InterTMP[i] = w.OldTMP[i] = Snd.TMP(i);
        w.InterDPT[i] = w.OldDPT[i] = Snd.DPT(i);
    }
    for (int i = 1; i <= n; ++i) {
        w.InterSPD[i] = w.OldSPD[i] = Snd.SPD(i);
        w.InterDIR[i] = static_cast<float>(Snd.DIR(i));
        w.OldDIR[i] = static_cast<int>(Snd.DIR(i));
    }
    if (p > 0) w.OldSfcDPT = Snd.DPT(1);
    // The kept copy the mixing measures a changed surface against.
    if (p > 0) {
        for (vb::Array<float>* c : {&Kept.KeptPRS, &Kept.KeptTMP, &Kept.KeptDPT}) c->redim(p);
        for (int i = 1; i <= p; ++i) {
            Kept.KeptPRS(i) = Snd.PRS(i);
            Kept.KeptTMP(i) = Snd.TMP(i);
            Kept.KeptDPT(i) = Snd.DPT(i);
        }
    } else {
        Kept = {};
    }
    w.MixClick = 0;
    w.OldPresLvl = static_cast<int16_t>(p);
    w.OldWindLvl = static_cast<int16_t>(n);
}

namespace {

// Puts the arrow keys' place on the current file of the folder list; a name the list does
// not hold leaves the place where it was.
void FindCurrentFile() {
    MainWindowState& w = MainWin;
    const std::string current = vb::UCase(Snd.VELTNAME);
    for (int i = 1; i <= w.FolderCount; ++i)
        if (w.FolderFiles[static_cast<std::size_t>(i)] == current) {
            w.FolderPos = i;
            break;
        }
}

}  // namespace

void FileFinder() {
    MainWindowState& w = MainWin;
    std::vector<std::pair<std::string, std::string>> files;  // upper case, real name
    try {
        for (const fs::directory_entry& e : fs::directory_iterator(Paths.DriveD)) {
            std::error_code ec;
            if (e.is_directory(ec)) continue;
            const std::string name = e.path().filename().string();
            if (name == "." || name == "..") continue;
            files.emplace_back(vb::UCase(name), name);
        }
    } catch (...) {
        // An unreadable folder ends the list as far as it got.
    }
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    w.FolderFiles.assign(1, std::string());
    w.FolderNames.assign(1, std::string());
    for (auto& [upper, real] : files) {
        w.FolderFiles.push_back(upper);
        w.FolderNames.push_back(real);
    }
    w.FolderCount = static_cast<int>(files.size());
    w.FolderListDrive = Paths.DriveD;
    FindCurrentFile();
}

void FileGetter() {
    MainWindowState& w = MainWin;
    if (w.FolderPos < 1 || w.FolderPos > w.FolderCount) return;
    const std::string name = w.FolderNames[static_cast<std::size_t>(w.FolderPos)];
    const std::string previous = Snd.VELTNAME;
    Paths.DataFileName = Paths.DriveD + name;
    std::ifstream test(Paths.DataFileName, std::ios::binary);
    if (!test) {
        Snd.VELTNAME = previous;
        Paths.DataFileName = Paths.DriveD + previous;
        return;
    }
    test.close();
    Start.LoadQueue = name;
    Index.NumVelts = 0;
    Display.SoundingView = -1;
    w.PresetFile = -1;
    OpenSounding();
    if (MainView.ShowAndFocus) MainView.ShowAndFocus();
}

namespace {

// The first line, or the first field, of the sounding text the readers copy to the user folder
// for the editors; "" when there is none.
std::string RetrievedText(bool wholeLine) {
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveUser + "retrieve.dat"));
        if (in.eof()) return {};
        return wholeLine ? in.lineInput() : in.readString();
    } catch (const vb::RuntimeError&) {
        return {};
    }
}

// The line by which the next listing of the file, or the window a hand-over returns from,
// finds the current sounding again; none for the formats whose soundings are found by their
// name alone. `name` is the file's name; a few formats name their sounding in `entry` (the
// auto-load entry) by this line.
std::optional<std::string> ReloadLine(const std::string& name, std::string* entry) {
    const std::string& form = Snd.DataForm_s;
    const bool multi = Index.NumVelts > 1;
    if (form == "MAPS" || form == "RUC" || form.rfind("BUFKIT", 0) == 0 || form == "University of Wyoming" ||
        form == "TLP" || form == "KMA")
        return Snd.VELTINFO;
    if (form == "Ombrix (Radiometric)" || form == "Radiometric") {
        Load.c_s = Snd.VELTINFO;
        return Snd.VELTINFO;
    }
    // The listing line as the retrieval kept it: a sounding's header line alone would miss
    // the date the listing adds to it.
    if (form == "CSV" && multi) return KeptListingLine(Index.SoundingNum);
    if (form == "IGRA" && multi) return Snd.VELTINFO;
    if ((form == "Sodar/ASC/TBL" && multi) || form == "Iowa State University") {
        std::string line = RetrievedText(true);
        if (form == "Iowa State University") line = vb::Left(line, 24);
        if (entry) *entry = name + ".multiple." + line;
        return line;
    }
    if (form == "CODED") Sys.AutoloadHeader = vb::Left(RetrievedText(false), KeyWidth);
    return std::nullopt;
}

}  // namespace

void AutoLoadCode(const std::string& Mode) {
    MainWindowState& w = MainWin;
    w.AutoLoadName = Snd.VELTNAME;
    w.AutoLoadDrive = Paths.DriveD;
    std::string name = Snd.VELTNAME, folder = Paths.DriveD;
    if (!Load.SourceFileName.empty()) name = Load.SourceFileName, folder = Load.SourceDrive;
    const bool handOver = w.SectionHandOver || w.GramHandOver;
    if (handOver) {
        w.HandOverName = name;
        w.HandOverDrive = folder;
    } else {
        Sys.Autoload = name;
        Sys.AutoDrive = folder;
        Sys.AutoType = Modes.CustomViewMode ? "Fusion" : "Sounding";
    }
    const std::string& form = Snd.DataForm_s;
    if (Index.NumVelts > 1) {
        if (handOver) {
            w.HandOverName = name + ".multiple." + Snd.VELTINFO;
        } else if (form.rfind("Ombrix", 0) == 0 || form == "CSV") {
            Sys.Autoload = name + ".multiple." + vb::Format(static_cast<double>(Index.SoundingNum), "00000");
        } else {
            Sys.Autoload = name + ".multiple." + Snd.VELTINFO;
        }
    }
    std::string infoFile = "Header.Dat";
    if (!handOver) {
        // The command toggles: a second choice switches the automatic load off again.
        const bool checked = MainView.Menus.Checked("mnuAutoLoad");
        MainView.Menus.Check("mnuAutoLoad", !checked);
        if (checked) Sys.Autoload.clear();
    } else {
        if (form == "CODED" && Index.NumVelts > 1)
            std::ofstream(Paths.DriveUser + "DATMreturn.Dat", std::ios::binary)
                << Index.SoundingNum << "\r\n";
        std::ofstream(Paths.DriveUser + (Mode == "soundingram" ? "SoundingramHeader.Dat" : "Header.Dat"),
                      std::ios::binary)
            << '"' << w.HandOverName << "\"\r\n\"" << w.HandOverDrive << "\"\r\n";
        infoFile = "CrossHeader.DAT";
    }
    const std::string& designation = handOver ? w.HandOverName : Sys.Autoload;
    if (designation.empty()) {
        Load.c_s = "VELT";
        Words.MSG = "No sounding will be automicatlly displayed next time VELT is activated.";
    } else {
        Load.c_s = name + " / " + Snd.VELTINFO;
        Words.MSG = "This sounding will be automicatlly displayed next time VELT is activated.";
        // A hand-over leaves the user's own auto-load entry as it is.
        if (const std::optional<std::string> line = ReloadLine(name, handOver ? nullptr : &Sys.Autoload))
            std::ofstream(Paths.DriveUser + infoFile, std::ios::binary) << *line << "\r\n";
    }
}

void DataAccess() {
    MainWindowState& w = MainWin;
    WHATSUB("DataAccess");
    Checkpoint("100");
    const std::string keptName = Snd.VELTNAME, keptInfo = Snd.VELTINFO;
    const long keptCount = Index.NumVelts;
    // The sounding shown, whole, with the load's words and the index of its file: a file
    // listed for a choice is listed into them from an emptied sounding, so a choice cancelled
    // there would leave the name shown on no levels and its file's lines and listing replaced.
    WholeSounding shown = TakeWholeSounding();
    LoadState shownLoad = Load;
    SoundingIndexState shownIndex = Index;
    const std::string shownFile = Paths.DriveFileName;
    const std::string keptKind = Load.SourceKind, keptSource = Load.SourceFileName, keptSourceDrive = Load.SourceDrive;
    bool preset = false;
    std::string keptFolder;
    if (w.PresetFile) {
        w.PresetFile = 0;
        preset = true;
    } else {
        keptFolder = Paths.DriveD;
    }
    // A return to the grid the current sounding was made from: its map (or its netCDF reader)
    // makes the next sounding; a map closed without one leaves the open dialog in its folder.
    bool fromGrid = false;
    if (CommandWindows.ReturnToGridSource) {
        const int back = CommandWindows.ReturnToGridSource();
        if (back == 2) {
            w.GridMapMode = -1;
            return;
        }
        if (back == 1) {
            Display.SoundingView = -1;
            Draw.DrawSurface = Draw.MainWindowSurface;
            fromGrid = !Paths.DataFileName.empty();
        }
    }

    if (!fromGrid) {
        Checkpoint("199");
        VeltLoad();
        Checkpoint("200");
        if (Load.QuickPlotRun) {
            w.QuickPlotRequest = -1;
            return;
        }
        if (Snd.DataForm_s == "SigmaSpace") {
            HideProcessPanel();
            return;
        }
        if (Snd.DataForm_s == "GRIB" && !Paths.DataFileName.empty()) {
            // The grid map of the new grid: a sounding made there is loaded when it returns.
            LogCheck("Sounding:DataAccess:201");
            // The Soundingram keeps drawing on its own picture: the main window may not even be
            // there.
            if (!Modes.SoundingramMode) Draw.DrawSurface = Draw.MainWindowSurface;
            Words.MSG.clear();
            if (!CommandWindows.WorldMap) throw HookMissing("CommandWindows.WorldMap");
            // A transect started there: the section window takes over and the open ends here.
            w.GridMapMode = CommandWindows.WorldMap() ? -1 : 0;
            if (w.GridMapMode) return;
        }
    }
    // A time series of every date-time group at one point: its file beside the grid file
    // opens as a multi-sounding file.
    if (Index.NumVelts == -999) {
        Index.NumVelts = 0;
        Start.LoadQueue = Paths.DataFileName;
        Checkpoint("202");
        VeltLoad();
    }

    std::string pending;  // "QC-ERROR" while the data-error dialog is due
    std::string pendingName, pendingInfo, pendingFolder;
    enum class Next { Analyse, Clear, Show, Dialog, End } next;

    if (Paths.DataFileName.empty()) {
        if (keptInfo.empty()) {
            Snd.VELTNAME.clear();
            Snd.VELTINFO.clear();
            Index.NumVelts = 0;
        } else {
            // Its levels, analyses and heights with its name: nothing of the file given up is kept.
            // A run that steps through soundings by itself shows none of them between its steps:
            // a sounding it could not load leaves nothing, so that it is not taken for the one
            // before.
            if (Words.MSG != "NoTAorTB" && !Modes.MultiFileRun && !Modes.TimerMode) {
                PutBackWholeSounding(std::move(shown));
                PutBackFileWords(std::move(shownLoad));
                Index = std::move(shownIndex);
                Paths.DriveFileName = shownFile;
            }
            Snd.VELTNAME = keptName;
            Snd.VELTINFO = keptInfo;
            Index.NumVelts = keptCount;
            // The sounding still shown keeps the binary file it came from.
            Load.SourceKind = keptKind;
            Load.SourceFileName = keptSource;
            Load.SourceDrive = keptSourceDrive;
        }
        Paths.DriveD = keptFolder;
        if (Words.MSG == "NoTAorTB") Snd.VELTNAME.clear();
        next = Next::Show;
    } else {
        if (!(Snd.VELTNAME == keptName && preset)) w.SkipAlertsLoop = 0;
        if (Snd.LoadResult == "ERROR") {
            Checkpoint("210");
            next = Next::Clear;
        } else {
            Layout.LastDrawnName.clear();
            next = Next::Analyse;
        }
    }

    for (;;) {
        if (next == Next::Analyse) {
            Checkpoint("300");
            const bool named = !Paths.DataFileName.empty();
            VeltCalc(0);
            Checkpoint("301");
            if (Words.ErrorFlag) {
                next = Next::Show;
                continue;
            }
            Checkpoint("302");
            if (Modes.MountainWaveMode) return;
            Checkpoint("303");
            const std::string msg = Words.MSG;
            if (msg == word::QcError) {
                pending = std::string(word::QcError);
                pendingName = Snd.VELTNAME, pendingInfo = Snd.VELTINFO, pendingFolder = Paths.DriveD;
                if (Modes.TimerMode) {
                    Words.MSG = "BadSounding";
                    return;
                }
                next = Next::Clear;
            } else if (msg == word::QcCancel) {
                pending.clear();
                next = Next::Clear;
            } else if (msg == word::QcProblem) {
                pending = std::string(word::QcError);
                pendingName = Snd.VELTNAME, pendingInfo = Snd.VELTINFO, pendingFolder = Paths.DriveD;
                HideProcessPanel();
                next = Next::Dialog;
            } else {
                // The analysis drops the file's name of a sounding its station, temperature or
                // wind check refused (or the user skipped there): it is not loaded, and is
                // neither shown, drawn nor saved as if the check had passed it.
                if (named) RefuseLevellessLoad();
                if (named && Paths.DataFileName.empty()) {
                    // The Soundingram draws its panels without it; the main diagram is not its
                    // display.
                    if (Modes.SoundingramMode) {
                        ClearData();
                        Snd.VELTNAME.clear();
                        Snd.VELTINFO.clear();
                        HideProcessPanel();
                        return;
                    }
                    next = Next::Clear;
                    continue;
                }
                if (Paths.DataFileName.empty()) Paths.DataFileName = Snd.VELTNAME;
                if (Paths.DataFileName.empty()) {
                    next = Next::Clear;
                    continue;
                }
                if (Modes.SoundingramMode || Modes.MountainWaveMode) return;
                Checkpoint("400");
                Modes.CompareMode = 0;
                if (SoundingDisplayShown() && !Modes.TimerMode && !Display.DownloadProcessing) Grapher(false);
                Checkpoint("500");
                HideProcessPanel();
                next = Next::Show;
            }
            continue;
        }
        if (next == Next::Clear) {
            Words.MSG.clear();
            Snd.LoadResult.clear();
            HideProcessPanel();
            if (pending != word::QcError) {
                ClearData();
                Snd.VELTNAME.clear();
                Snd.VELTINFO.clear();
                Grapher(false);
            }
            MainView.Caption = " VELT";
            if (MainView.Apply) MainView.Apply();
            next = Next::Show;
            continue;
        }
        if (next == Next::Show) {
            if (Modes.SoundingramMode || Modes.MountainWaveMode) return;
            if (Paths.DataFileName.empty() && Modes.TimerMode) return;
            Checkpoint("600");
            if (!Modes.TimerMode && !Modes.ScanMode && !Checked("mnuSequencer") && !w.SoaringMode && MainView.ShowAndFocus) {
                try {
                    MainView.ShowAndFocus();
                } catch (...) {
                }
            }
            next = Next::Dialog;
            continue;
        }
        if (next == Next::Dialog) {
            if (pending != word::QcError) return;
            Snd.VELTNAME.clear();
            Grapher(false);
            Snd.VELTNAME = pendingName, Snd.VELTINFO = pendingInfo, Paths.DriveD = pendingFolder;
            const int test = DataErrorDialog();
            if (!Load.SourceFileName.empty()) Paths.DriveD = Load.SourceDrive;
            switch (test) {
                case 1:
                    // The editor's save reloads and redraws the file itself.
                    if (CommandWindows.NotePad) {
                        EditSourceData();
                        return;
                    }
                    NotInThisVersion("The Source Data Editor");
                    break;
                case 2:
                    // As the source editor: its save loads the edited data again.
                    if (CommandWindows.NoteRaw) {
                        EditDecodedData();
                        return;
                    }
                    NotInThisVersion("The DeCoded Data Editor");
                    break;
                case 4:
                    Modes.TdAutoFix = -1;
                    break;
                case 9:
                    Modes.ScrollKey.clear();
                    w.LoopKey.clear();
                    return;
                default:
                    // "Cancel", and the dialog closed by its close box.
                    Snd.VELTNAME.clear();
                    Modes.BlankData = -1;
                    w.DataErrorGiveUp = -1;
                    MainView.Menus.Check("mnuSounding");
                    return;
            }
            pending.clear();
            Words.MSG.clear();
            next = Next::Analyse;
            continue;
        }
        return;
    }
}

bool RefuseLevellessLoad() {
    // A run nobody watches has nothing of such a load to draw or save, and says so as it says it
    // of a file that gave no sounding.
    if (!Modes.TimerMode || Snd.PresLvl >= 1 || Snd.WindLvl >= 1 || Snd.LvlCount3 >= 1) return false;
    Words.StoredError = Snd.VELTNAME + (Snd.DataForm_s.rfind("HALO/", 0) == 0
                                            ? " holds a lidar scan, not a sounding with a level."
                                            : " holds no sounding with a level.");
    Paths.DataFileName.clear();
    return true;
}

void OpenSounding() {
    MainWindowState& w = MainWin;
    OpenCheckpoint("100 New File");
    WHATSUB("mnuOpen");
    // 1-2.
    if (!Modes.LidarMode && !w.WaveWindow && Words.LoadType_s != "Soundingram" && Draw.MainWindowSurface)
        Draw.DrawSurface = Draw.MainWindowSurface;
    auto finish = [&] {
        if (w.QuickPlotRequest) {
            // The load's hand-over is taken up here: the quick plot's own opens must load.
            w.QuickPlotRequest = 0;
            Load.QuickPlotRun = 0;
            mnuQuick_Click();
        } else {
            OpenCheckpoint("299");
        }
    };
    // A changed sounding the user chose not to save stays changed when nothing replaces it.
    bool unsavedKept = false;
    const int16_t windsEdited = w.WindsEdited;
    if (w.SoundingAltered) {
        SaveAlteredSounding();
        if (Words.MSG == "Cancel") {
            finish();
            return;
        }
        unsavedKept = Words.MSG == "No";
    }
    // 3. The pressure range before the first zoom step comes back after the open.
    float keptTop = 0, keptBottom = 0;
    const bool zoomed = !Paths.DataFileName.empty() && w.ZoomLevel > 0 && w.ZoomMBlimit[0] && w.ZoomLBase[0];
    if (zoomed) keptTop = *w.ZoomMBlimit[0], keptBottom = *w.ZoomLBase[0];
    for (auto* stack : {&w.ZoomTempMin, &w.ZoomTempMax, &w.ZoomMBlimit, &w.ZoomLBase}) stack->assign(1, std::nullopt);
    // 4-6.
    w.OpenOrigin = Words.MSG;
    Words.MSG.clear();
    Words.LoadType_s.clear();
    w.HodoFrontMode = 0;
    // 7. Set the previous index aside.
    bool indexAside = false;
    const std::string index = Paths.DriveUser + std::string(kIndexFileName);
    const std::string aside = Paths.DriveUser + kIndexAsideFile;
    // The open dialog starts at the binary file the sounding came from; the work file's name
    // and folder come back when nothing else is loaded.
    std::optional<std::pair<std::string, std::string>> workFile;
    // The hourglass shown over the window while a listed file is set aside and the next one
    // loads; it goes when the new sounding is shown, and on every way out before that.
    struct HourglassBack {
        bool shown = false;
        ~HourglassBack() {
            if (shown) SetMainWindowPointer(platform::kDefaultPointer);
        }
    } hourglass;
    if (Index.NumVelts < 2 || Modes.MultiFileRun) {
        if (!w.FromRecentFile && !Load.SourceFileName.empty()) {
            workFile.emplace(Snd.VELTNAME, Paths.DriveD);
            Paths.DriveD = Load.SourceDrive;
            Snd.VELTNAME = Load.SourceFileName;
        }
    } else {
        SetMainWindowPointer(platform::kBusyPointer);
        hourglass.shown = true;
        if (vb::FileExists(index) && CopyFileBytes(index, aside)) {
            EraseDATM();
            indexAside = true;
        }
    }
    // A file asked for from the scanner ends the scanner. It is opened as from the display the
    // open ends in, not in the scanner's quiet mode, which would keep its questions, messages
    // and maps from the user (a grid file's map would not even show). The scanner draws its
    // soundings from its scan files: the one it shows is not in memory as read, nor is its
    // analysis (that of the last sounding scanned). An open that hands the window over before
    // its end leaves the scanner on.
    const std::optional<ShownSounding> scanned =
        Modes.ScanMode && !Modes.MultiFileRun ? std::optional<ShownSounding>(std::in_place) : std::nullopt;
    struct ScannerBack {
        bool on;
        ~ScannerBack() {
            if (on) Modes.ScanMode = -1;
        }
    } scannerBack{scanned.has_value()};
    if (scanned) Modes.ScanMode = 0;
    // The recent list's entry names a file to open, not a sounding of the file shown to choose
    // again: its count goes only now, once the index it belongs to is set aside, so that a
    // cancelled choice gives the file shown its soundings back.
    const long shownCount = Index.NumVelts;
    const bool recentFile = w.FromRecentFile && !Modes.MultiFileRun;
    if (recentFile) Index.NumVelts = 0;
    // 8.
    w.HodoView_s = "Hodograph";
    DataAccess();
    const bool nothingLoaded = Paths.DataFileName.empty();
    const bool keptChanged = nothingLoaded && unsavedKept && !Snd.VELTNAME.empty();
    if (keptChanged) {
        w.SoundingAltered = -1;
        w.WindsEdited = windsEdited;
    }
    if (workFile && Paths.DataFileName.empty() && Snd.VELTNAME == Load.SourceFileName) {
        Snd.VELTNAME = workFile->first;
        Paths.DriveD = workFile->second;
    }
    // 9-12.
    if (w.GridMapMode || w.WaveWindow) return;
    if (w.QuickPlotRequest) {
        finish();
        return;
    }
    if (!Modes.SoundingramMode) w.RefWindsOn = Checked("mnuReference") ? -1 : 0;
    OpenCheckpoint("200");
    if (Modes.SoundingramMode) {
        finish();
        return;
    }
    // 13-14.
    if (Words.ErrorMSG == "Error") {
        Words.ErrorMSG.clear();
        indexAside = false;
    }
    if (Modes.TimerMode) {
        Words.MSG.clear();
        if (Words.ErrorFlag) Words.MSG = "BadSounding";
        if (Paths.DataFileName.empty()) Words.MSG = "NoSounding";
        if (!Words.MSG.empty()) {
            finish();
            return;
        }
        SoundingTitle();
    }
    // 15.
    const bool newSounding = !Snd.VELTNAME.empty() && !Paths.DataFileName.empty();
    if (newSounding) {
        Modes.CompareMode = 0;
        PlotState.CompareFirst = PlotState.CompareSecond = 0;
        w.MouseDragMark = 0;
        w.NewSoundingUnsaved = 0;
        // The lifting options window lists the parcels of this sounding from its first row.
        LiftWindow.LiftCount = 0;
    }
    OpenCheckpoint("210");
    // 16. A cancelled open puts the previous index back; a new file un-zooms the diagram.
    if (Paths.DataFileName.empty() && indexAside) {
        CopyFileBytes(aside, index);
        ReadIndexFile();
        EraseDATM();
    } else if (Paths.DataFileName.empty() && recentFile && !Snd.VELTNAME.empty()) {
        Index.NumVelts = shownCount;
    } else if (!Paths.DataFileName.empty() && !w.WaveWindow && MainView.Menus.at("mnuUnZoom").visible) {
        MainView.Menus.Hide("mnuUnZoom");
        Hot.Words.ZoomMode = 0;
        Modes.Zoomed = 0;
        w.ZoomLevel = 0;
        // The zoom drew on a skew-T with the ground shaded; the new file is drawn on the diagram
        // as configured.
        Cfg.DiagramType = w.SavedDiagramType;
        Cfg.ShadeGroundBlock = w.SavedShadeGround;
        if (zoomed) {
            Cfg.MBLimit = keptTop;
            Layout.MBbase = keptBottom;
            Layout.BottomMB = vb::CInt(keptBottom);
        }
        Grapher(false);
    }
    // The ranges of the new sounding are the baseline a zoom returns to.
    if (!Paths.DataFileName.empty() && !Modes.ScanMode) ZoomBaseliner();
    OpenCheckpoint("220");
    // 17. The surface dialog of aircraft soundings, for a profile that was loaded: a listing the
    // decoder refused has no levels to put a surface under.
    bool recomputed = false;
    // A run nobody watches must not wait for a person: the sounding loads without a surface.
    if (Snd.DataForm_s == "ACARS" && !Snd.VELTNAME.empty() && !AircraftSurface.SurfaceAdded && !Modes.unattended()) {
        const auto it = CommandWindows.Dialogs.find("ACARSform");
        if (it == CommandWindows.Dialogs.end() || !it->second) {
            NotInThisVersion("The aircraft-sounding surface dialog");
        } else {
            it->second();
            if (AircraftSurface.SurfaceAdded) {
                LoadOld();
                VeltCalc(0);
                Grapher(false);
                recomputed = true;
            }
        }
    }
    OpenCheckpoint("230");
    // 18-19.
    w.CursorLocked = 0;
    SetMainWindowPointer(platform::kDefaultPointer);
    hourglass.shown = false;
    const std::string& f = Load.SourceFileName.empty() ? Snd.VELTNAME : Load.SourceFileName;
    w.OverlayTitle = f + " / " + RemoveBlankExtras_s(Snd.VELTINFO);
    Display.FilteredFlag = 0;
    if (!Modes.ScanMode) SoundingTitle();
    OpenCheckpoint("240");
    if (!Snd.VELTNAME.empty()) {
        w.ReadoutReady = -1;
        MainView.Menus.Check("mnuAutoLoad", false);
        CursorSetup();
    }
    // 20. The Analyze-toolbar analyses replayed on the new sounding.
    if (!Paths.DataFileName.empty() && (Checked("mnuSounding") || w.WxModeOn) && !Modes.TimerMode &&
        !Snd.VELTNAME.empty() && !w.DataErrorGiveUp) ReplayAnalyses();
    OpenCheckpoint("250");
    // 21-22.
    if (Index.NumVelts <= 1) Words.ErrorFlag = 0;
    if (w.OpenOrigin != "Starter" && !Modes.MultiFileRun && !Paths.DataFileName.empty()) {
        const std::string full = Load.SourceFileName.empty() ? Paths.DriveD + Snd.VELTNAME
                                                             : Load.SourceDrive + Load.SourceFileName;
        MakeRecentFiles(full);
        Paths.DataFileName = Snd.VELTNAME;
    }
    OpenCheckpoint("260");
    // 23-24. The copy a Restore goes back to is the sounding as it was read: a sounding still
    // shown after a cancelled open keeps its own, also when it was changed since.
    if (!recomputed && !keptChanged) w.SoundingAltered = 0;
    if (w.LoopKey.empty() && !Snd.VELTNAME.empty() && !Modes.ScanMode && !nothingLoaded) {
        std::string name = kInteractiveFile;
        SaveRAWquick(name);
        LoadOld();
    }
    OpenCheckpoint("270");
    // The hodograph, frontal analysis or 3-D hodogram shown is drawn again for the new sounding
    // (the load redraws only a sounding display).
    if (!Modes.ScanMode && !Paths.DataFileName.empty()) OtherDisplays();
    OpenCheckpoint("280");
    w.AskForFile = 0;
    // 27. The files of the folder for the arrow keys.
    // A single-sounding file is listed with a count of 0 or 1.
    if (!Modes.TimerMode && w.LoopKey.empty() && Index.NumVelts <= 1 && !Snd.VELTNAME.empty()) {
        if (w.FolderListDrive != Paths.DriveD || w.FolderCount == 0) {
            FileFinder();
            OpenCheckpoint("290");
        } else if (newSounding) {
            // Another file of the folder already listed: the arrows go on from that one.
            FindCurrentFile();
        }
    }
    // 28. The weather alerts.
    if (Pgm.AlertCount > 0 && Pgm.AlertsOn && !Modes.TimerMode && !w.SkipAlertsSession && !w.SkipAlertsLoop &&
        newSounding && !Modes.ScanMode && Alerts.AlertCheck) {
        Alerts.AlertCheck();
        if (AlertPolicyMet()) {
            Words.OtherMSG = Snd.VELTINFO;
            if (Alerts.ShowAlertWindow)
                Alerts.ShowAlertWindow();
            else
                NotInThisVersion("The weather alert window");
        }
        OpenCheckpoint("295");
    }
    // 29. A cancelled open ends the scanner too, on the sounding it showed read from its file.
    if (scanned) {
        scannerBack.on = false;
        if (nothingLoaded) scanned->GiveBack(true);
        if (MainView.RunCommand) MainView.RunCommand("mnuSounding");
    }
    finish();
}

void OpenListedSounding(long number) {
    Index.SoundingNum = number;
    Modes.MultiFileRun = -1;
    try {
        OpenSounding();
    } catch (...) {
        Modes.MultiFileRun = 0;
        throw;
    }
    Modes.MultiFileRun = 0;
}

ShownSounding::ShownSounding()
    : count_(Index.NumVelts), number_(Index.SoundingNum), name_(Snd.VELTNAME), folder_(Paths.DriveD) {}

bool ShownSounding::GiveBack(bool always) const {
    if (count_ < 2 || Index.NumVelts != count_ || (!always && Index.SoundingNum == number_)) return false;
    if (Snd.VELTNAME != name_ || Paths.DriveD != folder_ || Modes.DownloadMode) return false;
    // As after the export: the sounding read again raises no weather alert.
    struct NoAlerts {
        int16_t kept = std::exchange(MainWin.SkipAlertsSession, int16_t{-1});
        ~NoAlerts() { MainWin.SkipAlertsSession = kept; }
    } noAlerts;
    OpenListedSounding(number_);
    return true;
}

}  // namespace velt
