#include "xsection/AddSoundings.h"

#include <optional>
#include <utility>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FilePickers.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/VsfFile.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/CreateSection.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/SectionComposite.h"
#include "xsection/MultiFileLoad.h"
#include "xsection/SectionChecks.h"
#include "xsection/SectionFileList.h"
#include "xsection/SectionMessages.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr long kDingAbove = 25;  // soundings chosen at once before the end sound plays

// The kinds of raw multi-sounding files whose soundings a reader can take by number.
bool ListedKind(const std::string& form) {
    for (const char* kind : {"German", "ACTA", "Lidar", "Leosphere", "DeTect", "Mitsubishi", "RemTech", "FSL", "IGRA",
                             "HALO/Stare", "Leosphere/FIXED.csv", "LAP", "Scintec", "NASA wind profiler"})
        if (form == kind) return true;
    return false;
}

void BigFileProblem() {
    SectionBox("Please contact NIV for assistance.", st::OKOnly, "Data BigFile problem");
}

bool RunReader(const std::string& form) {
    const Reader* reader = FindReader(form);
    if (!reader) {
        BigFileProblem();
        return false;
    }
    (*reader)();
    return true;
}

// The first record of a CSV file: its fourth field begins "VELT:DTG:" when the file names the
// date-time of each sounding.
bool CsvNamesItsDates() {
    const std::string folder = Load.SourceDrive.empty() ? Paths.DriveD : Paths.DriveUser;
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(folder + Snd.VELTNAME));
        std::string field;
        for (int k = 1; k <= 4; ++k) field = in.readString();
        return vb::Left(field, 9) == "VELT:DTG:";
    } catch (const vb::RuntimeError&) {
        return false;
    }
}


bool Interactive() { return !Section.Hidden(); }

bool GridSource() { return Load.SourceKind == form::Grib && !Load.SourceFileName.empty(); }


// The grid map of a GRIB file: true when it made a sounding.
bool GridMapSounding() {
    Words.MSG.clear();
    if (XDialogLinks.GridMap && XDialogLinks.GridMap()) return true;
    Paths.DataFileName.clear();
    return false;
}

// The load of Add step 3. A hidden run loads the file it was given (DriveFileName) without the
// open dialog.
void LoadForSection() {
    if (!Section.Hidden() || Paths.DriveFileName.empty()) {
        VeltLoad();
        return;
    }
    const SplitPathResult parts = SplitPath(Paths.DriveFileName);
    const std::string queue = std::exchange(Start.LoadQueue, {});
    Paths.DriveD = parts.folder;
    Snd.VELTNAME = parts.name;
    Words.LoadType_s = std::string(word::Boss);
    VeltLoad();
    Words.LoadType_s = "VELTCROS";
    Start.LoadQueue = queue;
    if (Paths.DriveX.empty()) Paths.DriveX = Paths.DriveD;
}

enum class Built { Added, Skipped, EndAdd };

// The coordinate step and the build step of an analysed sounding.
Built CheckAndBuild(bool multiRoad) {
    SectionWords& x = Section;
    if (x.iSetX > 0) {
        Words.MSG.clear();
        CoordCheck();
        if (Words.MSG == "ABORT") {
            Words.MSG.clear();
            return Built::EndAdd;
        }
    }
    if (Words.MSG == "ERROR" || Words.ErrorMSG == "Error") {
        if (multiRoad && x.QuickTimeHeight) {
            // A time-height plot takes one place only: the whole plot is given up.
            x.iSetX = 0;
            return Built::EndAdd;
        }
        return Built::Skipped;
    }
    // A composite's soundings go to merge files, a section's to its segments.
    if (Modes.MergeMode) WriteMergeFile();
    else CreateDataFile(0, 0);
    if (Words.MSG == "ERROR") return Built::EndAdd;
    AddSoundingToList();
    return Built::Added;
}

// The analysis refused the sounding: it stopped (the data check, a run-time error, the user's
// cancel), or it dropped the file's name (a station, temperature or wind check refused it, or
// the user skipped the sounding there).
// A sounding of the file a section built by itself leaves out is told as an output not made.
void LeftOut(long i, const std::string& file, const std::string& reason) {
    ++Section.LeftOutCount;
    RunOutputs.DidNotWrite("Sounding" + vb::Str(i) + " of " + file + " was left out of the time section: " +
                           (reason.empty() ? std::string("the analysis refused it") : reason));
}

bool Refused() {
    return Words.MSG == word::QcCancel || Words.MSG == word::QcError || Paths.DataFileName.empty();
}

// Step 7: the soundings chosen in a multi-sounding file. False when Esc ended the Add and the
// dialog.
bool MultiSoundingRoad() {
    CrossSectionXModel& d = XDialog;
    SectionWords& x = Section;
    Words.OtherMSG.clear();
    if (Interactive()) platform::SetProgramPointer(platform::kBusyPointer);
    const std::string keptQueue = Start.LoadQueue, keptAutoload = Sys.Autoload, keptDrive = Sys.AutoDrive,
                      keptType = Sys.AutoType;
    d.Label5.Visible = true;
    const long count = x.ChosenCount;
    if (x.Hidden()) {
        SectionWindow.InfoBoxLeft = 300;
        SectionWindow.InfoBoxTop = 50;
        SectionWindow.InfoBoxCaption = "Creating new time-section diagram . . .";
        SectionWindow.InfoBoxVisible = true;
        SectionWindow.ProgressLeft = SectionWindow.InfoBoxLeft;
        SectionWindow.ProgressTop = SectionWindow.InfoBoxTop + 150;
        SectionWindow.ProgressValue = 0;
        SectionWindow.ProgressVisible = true;
        if (SectionWindow.Show) SectionWindow.Show();
    }
    const bool numbered = Load.BigFileFlag || Load.VSFMultiFlag;
    RefreshDialog();

    for (long i = 1; i <= count; ++i) {
        if (!d.QuickRun) {
            if (d.DoEvents) d.DoEvents();
            if (d.StopRequest) {
                d.StopRequest = false;
                if (SectionBox("Do you want to stop and exit this process?", st::YesNo, "Esape Key detected...") ==
                    platform::answer::Yes) {
                    d.StopRequest = true;
                    UnloadDialog(true);
                    Words.DataSet_s.clear();
                    x.iSetX = 0;
                    return false;
                }
            }
        }
        if (x.Hidden()) {
            SectionWindow.ProgressValue = static_cast<int>(i * 100 / count);
            if (SectionWindow.Show) SectionWindow.Show();
        } else {
            platform::SetProgramPointer(platform::kBusyPointer);
        }

        const ChosenSounding c = ReadChoice(i, numbered);
        PrepareChosenLoad(c);

        if (numbered) {
            Sys.Autoload.clear();
            Index.SoundingNum = c.number;
            Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
            Paths.DataFileName = Snd.VELTNAME;
            if (!ReadListedSounding()) continue;
            Paths.DataFileName = Snd.VELTNAME;
        } else {
            // The file is listed again and the sounding taken by its listing line.
            Index.NumVelts = 0;
            VeltLoad();
            if (Snd.DataForm_s == "CSV" && !Snd.SoundingDTG2.empty() && vb::InStr(Snd.VELTINFO, "DTG: ") == 0 &&
                vb::InStr(Snd.VELTINFO, "Date/Time: ") == 0)
                Snd.VELTINFO += " // " + Snd.SoundingDTG2;
        }

        Snd.VELTNAME = Paths.DataFileName;
        Engine.RecalcMode = 0;
        Words.LoadType_s = "VELTCROS";
        Index.SelectedHeader.clear();
        CoordZeroCheck();
        if (Words.MSG != "ERROR" && !Snd.VELTNAME.empty()) {
            const std::string file = Snd.VELTNAME, keptReason = std::exchange(Words.StoredError, {});
            VeltCalc(0);
            const std::string reason = std::exchange(Words.StoredError, keptReason);
            if (Words.AbortMSG == word::AbortProcess) {
                Words.AbortMSG.clear();
                break;
            }
            if (!Refused()) {
                const Built b = CheckAndBuild(true);
                if (b == Built::EndAdd) break;
                if (b == Built::Added) {
                    d.Label3.Caption = "Soundings loaded:" + vb::Str(i);
                    d.DataChanged = true;
                    if (!x.Hidden()) RefreshDialog();
                }
            } else if (x.Hidden()) {
                // Nobody sees the list of a section built by itself: the run names the sounding
                // it left out, and the others are built.
                LeftOut(i, file, reason);
            }
        }
        if (Snd.VELTNAME.empty()) break;
        if (Words.MSG == "ABORT") {
            Words.MSG.clear();
            break;
        }
        if (Interactive() && i - 1 < static_cast<long>(d.List1.size())) d.TopIndex = static_cast<int>(i - 1);
    }

    // Step 7d, however the loop ended.
    if (x.Hidden()) {
        SectionWindow.InfoBoxVisible = false;
        SectionWindow.ProgressVisible = false;
        if (SectionWindow.Show) SectionWindow.Show();
    }
    Start.LoadQueue = keptQueue;
    Sys.Autoload = keptAutoload;
    Sys.AutoDrive = keptDrive;
    Sys.AutoType = keptType;
    if (count > kDingAbove && !x.AppendMode && !x.Hidden())
        platform::CurrentServices().PlaySound(Paths.DriveP + "ding.wav", true);
    d.Label5.Visible = false;
    return true;
}

// Step 8: the sounding of a single-sounding file.
void SingleSoundingRoad() {
    Snd.VELTNAME = Paths.DataFileName;
    Engine.RecalcMode = 0;
    Words.LoadType_s = "VELTCROS";
    CoordZeroCheck();
    if (Words.MSG == "ERROR") return;
    const std::string row = Snd.VELTNAME + "  //  " + Snd.VELTINFO;
    for (const std::string& listed : XDialog.List1) {
        if (listed != row) continue;
        SectionBox("The selected sounding . . . " + std::string(vb::CrLf2) + row + std::string(vb::CrLf2) +
                       "has the same Name as a previously selected sounding.  It will not be used.",
                   st::OKOnly, "Duplicate data notice . . .");
        return;
    }
    const std::string file = Snd.VELTNAME, keptReason = std::exchange(Words.StoredError, {});
    VeltCalc(0);
    const std::string reason = Words.StoredError;
    if (Refused()) {
        // As for a sounding of a multi-sounding file: a section built by itself names it.
        if (Section.Hidden()) LeftOut(1, file, reason);
        if (reason.empty()) Words.StoredError = keptReason;
        return;
    }
    if (reason.empty()) Words.StoredError = keptReason;
    if (CheckAndBuild(false) == Built::Added) XDialog.DataChanged = true;
}

// Step 9.
void EndOfAdd() {
    CrossSectionXModel& d = XDialog;
    SectionWords& x = Section;
    d.Label3.Caption = "Soundings loaded:" + vb::Str(static_cast<long>(x.iSetX));
    d.ProcessPanel.Visible = false;
    Index.MultiFetch_s.clear();
    Words.MSG.clear();
    const int selected = d.ListIndex;
    DisableListButtons();
    d.ListIndex = selected;
    if (!Snd.VELTNAME.empty()) TimeDist();
    platform::SetProgramPointer(platform::kDefaultPointer);
    // Add stays off once the section is full.
    d.cmdADD.Enabled = x.iSetX < x.MaxSoundings;
    d.cmdHELP.Enabled = d.cmdVideo.Enabled = true;
    if (x.iSetX > 1) d.cmdSAVE.Enabled = true;
    RefreshDialog();
    if (x.SelectCount < 0) {
        x.SelectCount = static_cast<int16_t>(-x.SelectCount);
        d.SaveAtOnce = true;
        cmdSAVE_Click();
    }
    // The dataset names the folder its soundings came from, whatever folder is current again.
    if (x.iSetX > 0 && !Snd.VELTNAME.empty()) d.DataFolder = Paths.DriveD;
    if (!d.SavedDriveD.empty()) Paths.DriveD = d.SavedDriveD;
}

}  // namespace

void ForgetGridSource() { ForgetBinarySource(); }

ChosenSounding ReadChoice(long i, bool numbered) {
    const std::string path = Paths.DriveUser + std::string(kMultiCrossFileName);
    const std::vector<std::string> lines = SplitLines(vb::ItemReader::FromFile(path).bytes());
    if (i < 1 || i >= static_cast<long>(lines.size()))
        vb::Raise(vb::err::InputPastEnd, std::string(kMultiCrossFileName) + " record " + std::to_string(i));
    ChosenSounding c;
    vb::ItemReader first(lines[0]);
    c.folder = first.readString();
    c.name = first.readString();
    vb::ItemReader record(lines[static_cast<std::size_t>(i)]);
    c.header = record.readString();
    // The selector hands over the line it shows; its display suffix (the weekday and local
    // time after " || ") is no part of the listing line the sounding is found again by.
    if (const long bars = vb::InStr(c.header, " || "); bars > 0) c.header = vb::Left(c.header, bars - 1);
    if (numbered && !record.atEndOfItems()) c.number = record.readLong();
    return c;
}

void WriteHeaderX(const std::string& header) {
    vb::ItemWriter out;
    out.printLine(header);
    out.save(Paths.DriveUser + std::string(kNextHeaderFileName));
}

void PrepareChosenLoad(const ChosenSounding& c) {
    Paths.DriveD = c.folder;
    Snd.VELTNAME = c.name;
    const long bars = vb::InStr(c.header, " || ");
    Snd.VELTINFO = bars > 0 ? vb::Left(c.header, bars - 1) : c.header;
    Sys.AutoType = "Sounding";
    Index.MultiFetch_s = "multi";
    Words.LoadType_s = "VELTmultiCROS";
    Sys.Autoload = c.name + ".multiple." + c.header;
    Sys.AutoDrive = c.folder;
    Index.SelectedHeader = c.header;
    Index.AutoloadDone = 0;
    Start.LoadQueue.clear();
    WriteHeaderX(c.header);
}

bool ReadListedSounding() {
    const std::string form = Snd.DataForm_s;
    // The reader starts from a clear sounding; the names, the information line and the kind stay.
    ClearData();
    if (form == "Radiometric") {
        Words.MSG.clear();
        if (!RunReader(form)) return false;
        return Words.MSG != "RDX_error";
    }
    if (Load.VSFMultiFlag) {
        LoadVSF(static_cast<int16_t>(Index.SoundingNum), "");
        return Words.MSG != "error";
    }
    if (!ListedKind(form)) {
        // Not a kind whose soundings can be read by number: the sounding in memory is not one
        // of the file's, so it is neither analysed nor added.
        BigFileProblem();
        return false;
    }
    if (!RunReader(form)) return false;
    if (form == "Leosphere" && Snd.WindLvl == 0) return false;
    return !Paths.DataFileName.empty();
}

void cmdADD_Click() {
    WHATSUB("cmdADD_Click");
    CrossSectionXModel& d = XDialog;
    SectionWords& x = Section;
    // Step 1.
    Words.LoadType_s = "VELTCROS";
    d.cmdADD.Enabled = d.cmdSAVE.Enabled = d.cmdHELP.Enabled = d.cmdVideo.Enabled = false;
    d.SaveAtOnce = false;
    // Only an Esc pressed while this Add runs stops it: one pressed before, while nothing ran,
    // is forgotten.
    d.StopRequest = false;
    Snd.VELTNAME.clear();
    Index.NumVelts = 0;
    d.KeepAutoload = true;
    d.SavedDriveD = Paths.DriveD;
    Pickers.SelectCount = 0;
    LogCheck("CrossSectionX:cmdADD:100");
    RefreshDialog();

    // Step 2: an earlier Add opened a GRIB file: its map makes more soundings from the same grid.
    // A map closed without one leaves the open dialog in the grid file's folder.
    bool fromMap = false;
    if (GridSource()) {
        Paths.DataFileName = Load.SourceFileName;  // the map names the grid file
        fromMap = GridMapSounding();
        if (!fromMap) {
            Paths.DriveD = Load.SourceDrive;
            Snd.VELTNAME.clear();
        }
    }

    // Step 3: the load. The soundings of a multi-sounding file are chosen in the selector
    // window in its transfer mode; where the program shows no windows, through the prompts.
    SectionFileList prompted;
    SoundingSelector& selector = FileListWindows.TransferSelector ? *FileListWindows.TransferSelector : prompted;
    ScopedSelector scope{selector};
    if (!fromMap) {
        LoadForSection();
        LogCheck("CrossSectionX:cmdADD:200");
        LogCheck("CrossSectionX:cmdADD:300  VELTNAME = " + Snd.VELTNAME);
        if (Interactive()) d.ProcessPanel.Visible = false;
        // A file of another kind: its soundings come from the file itself.
        if (!Snd.VELTNAME.empty() && Snd.DataForm_s != form::Grib) ForgetGridSource();
    }

    if (fromMap) {
        // Step 6 with the sounding the map made.
        SingleSoundingRoad();
    } else if (Pickers.SelectCount > 1) {
        // Step 4: several files chosen together, for a composite or for the section.
        if (Modes.MergeMode) MergeMultiFiles();
        else LoadMultiFiles();
        Paths.DataFileName.clear();
    } else if (Snd.DataForm_s == form::Grib && !Paths.DataFileName.empty()) {
        // Step 5e: a GRIB file holds a grid, not a sounding: its map makes the sounding.
        if (GridMapSounding()) SingleSoundingRoad();
    } else if (!Snd.VELTNAME.empty()) {
        // Step 5: one file.
        if (Snd.DataForm_s == "CSV" && CsvNamesItsDates()) x.DTGfound = -1;
        if (!Snd.SoundingDTG2.empty()) x.DTGfound = -1;
        TimeDist();
        const bool incomplete = Interactive() && x.iSetX == 0 && Index.NumVelts > 1 && Words.MSG != "NOFILE" &&
                                Words.OtherMSG == "MultiSelect";
        if (incomplete) {
            SectionBox("File contains incomplete sounding data.", st::Information, Snd.VELTNAME);
        } else if (Words.OtherMSG == "MultiSelect") {
            // Step 6 and 7.
            if (!MultiSoundingRoad()) return;
        } else if (!Paths.DataFileName.empty()) {
            SingleSoundingRoad();
        }
    }
    EndOfAdd();
}

}  // namespace velt
