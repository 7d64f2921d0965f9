#include "sounding/LoadRequest.h"

#include <utility>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DataDump.h"
#include "sounding/FilePickers.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingHooks.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"
#include "sounding/VsfFile.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kUnknownFormatHelpTopic = 1080;
constexpr std::string_view kOgimetFileName = "OgimetCoded.txt";


bool IsLoadWord(std::initializer_list<std::string_view> words) {
    for (auto w : words)
        if (Words.LoadType_s == w) return true;
    return false;
}

// The section builder asks for one sounding of a multi-sounding file it has listed before: the
// auto-load name is the file's name, ".multiple." and the sounding's listing line, the file
// lies in AutoDrive. No dialog is shown for it.
long SectionSoundingRequest() {
    if (Words.LoadType_s != "VELTmultiCROS") return 0;
    return vb::InStr(Sys.Autoload, ".multiple.");
}

// Whether this load chooses its file in the open dialog.
bool UsesDialog() {
    return !IsLoadWord({"ORIGINAL", "MAKE", "BOSS"}) && !Load.SectionReread && SectionSoundingRequest() == 0;
}

// ---- A. Entry ---------------------------------------------------------------------------

// Reads what the recognition tests of the file named by DriveFileName (its length, first lines
// and last bytes); false when it cannot be read. The whole text is read only when a reader
// needs it (FileText).
bool ReadText(LoadContext& ctx) {
    try {
        ctx.sample = ReadFileSample(Paths.DriveFileName, kHeaderLines);
        ctx.text.clear();
        ctx.textRead = false;
        return true;
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

// The first lines of the file, as the recognition reads them (TextArray 1..500).
void ReadHead(LoadContext& ctx) {
    ctx.head = SplitLines(ctx.sample.head, kHeaderLines);
    Load.TextArray.redim(1, kHeaderLines);
    for (std::size_t i = 0; i < ctx.head.size(); ++i) Load.TextArray(static_cast<long>(i) + 1) = ctx.head[i];
    ctx.firstLineLength = ctx.head.empty() ? 0 : vb::Len(ctx.head.front());
}

// The live-section updater re-reads a source file of a section for its listing: by the data
// type of the section's sources, the file is listed without a dialog and without a choice.
LoadStep LiveUpdateEntry(LoadContext& ctx) {
    if (Load.SectionAppend == -1) {
        Load.LiveUpdate = 0;
        return LoadStep::ExamineFile;
    }
    Index.SoundingList.redim(ctx.capacity);
    const std::string type = Load.SectionTypes.allocated() && Load.SectionTypes.ubound() >= 1 ? Load.SectionTypes(1) : "";
    const bool bufkit = BeginsWith(type, "BUFKIT");
    const bool ownTest = bufkit || type == "FCST" || type == "DeTect";
    const bool modelPage = type == "MAPS" || type == "RUC" || type == "GSD";
    if (!ownTest && !modelPage && Words.OtherMSG == "differentfiles") return LoadStep::Reselect;
    if (type == "GSD") Index.NumVelts = 0;
    if (!ReadText(ctx)) {
        Paths.DataFileName.clear();
        return LoadStep::Return;
    }
    ReadHead(ctx);
    if (ownTest) {
        Recognition r = RecogniseFormat(ctx.sample, ctx.head);
        if (bufkit && !BeginsWith(r.dataForm, "BUFKIT")) {
            // A BUFKIT source is listed as one whatever its first lines say.
            r = Recognition{};
            r.dataForm = "BUFKIT";
            r.fileFormat = std::string(form::Raw);
        }
        if (bufkit || r.dataForm == type) return ReadTextFormat(ctx, r);
        return LoadStep::Recognise;  // not the section's type after all: the cascade decides
    }
    // Model pages are classified; any other source is a bulletin of coded messages.
    ctx.segmentsOnly = !modelPage;
    return LoadStep::ScanPage;
}

LoadStep Entry(LoadContext& ctx) {
    ctx.capacity = kListCapacity;
    if (Words.LoadType_s != "BOSS" && (Snd.DataForm_s == form::Grib || Snd.DataForm_s == form::NetCdf)) {
        // The grid map or the netCDF window has written the decoded file as VELT/CSV text.
        ctx.csvHandOver = true;
        return LoadStep::Recognise;
    }
    const std::string& other = Words.OtherMSG;
    const bool sectionRelisting = Load.SectionAppend == -1 && Load.RDX91Seen == -1;
    if (other == "RadioData" || other == "RadioCompares" || other == "RadioScanChange" || sectionRelisting) {
        if (other == "RadioData") {
            ctx.loadMSG = "for x-Section";
            ctx.scanTypeHold = true;
        } else if (other == "RadioCompares") {
            ctx.loadMSG = "for Compares";
        } else if (other == "RadioScanChange") {
            ctx.scanTypeHold = true;
        } else {
            Snd.DataForm_s = "Radiometric";
            ctx.loadMSG = "DaRidido";
            ctx.scanTypeHold = true;
        }
        Words.OtherMSG.clear();
        ctx.radiometerReentry = true;
        return LoadStep::ExamineFile;
    }
    if (Load.LiveUpdate == -1) return LiveUpdateEntry(ctx);
    return LoadStep::Reselect;
}

// ---- B. Re-selection of a sounding of the listed file ------------------------------------

LoadStep Reselect(LoadContext&) {
    Words.OtherMSG.clear();
    bool single = Index.NumVelts <= 1;
    if (Modes.SequenceState == -1 && Index.NumVelts == 1 && !Modes.TimerActive) single = false;
    if (single) {
        Snd.DataForm_s = form::Coded;
        if (Index.NumVelts == 1 && Modes.TimerActive) Load.ListMode = "Known";
        // The section and merge builders take a coded file whole, except when they read one
        // listed sounding of it again ("VELTmultiCROS"): that one sounding is wanted.
        const bool rereading = Words.LoadType_s == "VELTmultiCROS";
        if ((Words.LoadType_s == "VELTCROS" || (Modes.MergeMode && !rereading)) && !Modes.XSAutoBuild)
            Load.ListMode = "VELTPLOT";
        Load.RDX91Seen = 0;
        return LoadStep::ChooseFile;
    }
    const long x = ListDATA(true);
    if (Words.OtherMSG == "MultiSelect") {
        Paths.DataFileName.clear();
        return LoadStep::Return;
    }
    if (x == kChoiceCancelled) {
        Paths.DataFileName.clear();
        Snd.VELTNAME.clear();
        Load.RDX91Seen = 0;
        return LoadStep::ChooseFile;
    }
    if (!Modes.CrossXActive) StatusScreen();
    Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
    Paths.DataFileName = Snd.VELTNAME;
    // The chosen sounding starts from an empty one, as a sounding chosen at the file's first
    // listing does: what was shown before does not pass into it (its analysis would make the
    // reader's wind pressures pass for heights, and its wind-only levels keep old pressures).
    ClearData();
    if (!ReadChosenSounding()) return LoadStep::Return;
    Paths.DataFileName = Snd.VELTNAME;
    return LoadStep::CommonEnd;
}

// ---- C. Choice of the file ----------------------------------------------------------------

void SetHandOverAside(LoadContext& ctx) {
    const bool netCdfHandOver = Snd.DataForm_s == form::NetCdf || Load.LoadedForm_s == form::NetCdf;
    if (netCdfHandOver || Modes.MultiFileRun) return;
    ctx.handOverSaved = true;
    ctx.savedName = std::exchange(Load.LoadedName, {});
    ctx.savedFolder = std::exchange(Load.LoadedFolder, {});
    ctx.savedForm = std::exchange(Load.LoadedForm_s, {});
}

LoadStep CancelChoice(LoadContext& ctx) {
    if (ctx.handOverSaved) {
        Load.LoadedName = ctx.savedName;
        Load.LoadedFolder = ctx.savedFolder;
        Load.LoadedForm_s = ctx.savedForm;
    }
    if (Sys.AutoType == "Sounding" && !IsLoadWord({"VELTCROS", "VELTmultiCROS"})) HideProcessPanel();
    Snd.DataForm_s.clear();
    Load.DataFormX.clear();
    Paths.DataFileName.clear();
    LogCheck("LoadSave:LoadData:250  cancelled");
    return LoadStep::Return;
}

LoadStep ChooseFile(LoadContext& ctx) {
    SetHandOverAside(ctx);
    if (Snd.VELTNAME.empty() || Start.BatchSectionFile) Snd.VELTNAME = SplitPath(Paths.DriveFileName).name;
    Paths.DataFileName = Snd.VELTNAME;
    std::string chosen;
    if (Words.LoadType_s == "BOSS") {
        chosen = Paths.DriveD + Paths.DataFileName;
        Paths.DriveFileName = chosen;
    } else if (const long multiple = SectionSoundingRequest(); multiple > 0) {
        chosen = Sys.AutoDrive + vb::Left(Sys.Autoload, multiple - 1);
        Paths.DriveFileName = chosen;
    } else if (!UsesDialog()) {
        chosen = Paths.DriveFileName;
    }
    if (UsesDialog()) {
        if (Load.ListMode != "Known" && Words.LoadType_s != "EDITORS") {
            Paths.DataFileName.clear();
            Snd.DataForm_s.clear();
            Load.DataFormX.clear();
            Load.RawForm_s.clear();
        }
        Pickers.FileSelections.redim(kMaxFileSelections);
        MultiGetter(Snd.VELTNAME);
        if (Pickers.e_s == "error" || Pickers.SelectCount < 1) return CancelChoice(ctx);
        if (Pickers.SelectCount > 1) {
            if (Words.LoadType_s == "VELTCROS" && !Modes.MergeMode && Modes.XSAutoBuild) Pickers.SelectCount = 1;
            // The section and merge builders take the whole list themselves.
            if (Pickers.SelectCount > 1 && (Words.LoadType_s == "VELTCROS" || Modes.MergeMode)) return LoadStep::Return;
        }
        if (Pickers.SelectCount <= 1) Load.ListMode.clear();
        chosen = Pickers.FileSelections(0);
    }
    if (chosen.empty() || SplitPath(chosen).name.empty()) return CancelChoice(ctx);

    // Another file: the binary source of the sounding before it no longer names what is read
    // (a BUFR reader or the grid map records its own).
    ForgetBinarySource();
    Paths.DriveFileName = chosen;
    const SplitPathResult parts = SplitPath(chosen);
    Paths.DriveD = parts.folder;
    Paths.DataFileName = parts.name;
    Modes.SequenceState.reset();
    if (Words.LoadType_s == "VELTCROS") Paths.DriveX = Paths.DriveD;
    Index.NumVelts = 0;
    Load.BigFileFlag = 0;
    Load.VSFMultiFlag = 0;
    Index.MultiStationFile = 0;
    Load.SameTimeSet = 0;
    Load.SoundingsListed = 0;
    LogCheck("LoadSave:LoadData:300   DriveFileName = " + Paths.DriveFileName);
    return LoadStep::ExamineFile;
}

// ---- D. Checks on the file and its first lines -------------------------------------------

// The old line reader could not read line feeds alone, so a file without carriage returns
// was once rewritten with them. Ours reads every line end; the repair is made on the text in
// memory, so the user's file stays exactly as it is.
void RepairLineEnds(LoadContext& ctx) {
    if (BeginsWith(ctx.text, kVsfMagic)) return;
    if (ctx.text.empty()) return;
    const std::size_t cut = ctx.text.find_first_of(",\r");
    const std::size_t firstItem = cut == std::string::npos ? ctx.text.size() : cut;
    const bool noCarriageReturns = static_cast<long>(firstItem) > static_cast<long>(ctx.text.size()) - 10;
    if (!noCarriageReturns || ctx.text.substr(0, firstItem).find('\n') == std::string::npos) return;
    ctx.text = vb::Replace(ctx.text, "\n", "\r") + "\r\n";
    LogCheck("LoadSave:LoadData:410  line ends repaired in memory");
}

LoadStep ExamineFile(LoadContext& ctx) {
    Paths.DriveFileName = vb::ResolvePath(Paths.DriveFileName);
    Paths.DataFileName = SplitPath(Paths.DriveFileName).name;
    if (!vb::FileExists(Paths.DriveFileName)) vb::Raise(53);
    if (!ReadText(ctx)) vb::Raise(75);
    if (ctx.sample.size == 0) {
        Errors(progerr::BadSounding);
        Paths.DataFileName.clear();
        return LoadStep::Return;
    }
    if (!Modes.TimerActive) {
        Words.MSG = "lock";
        LockUp();
    }
    Progress.ProgressText = "Determining file type . . .";
    Load.FileFormat = form::Unknown;
    Snd.DataForm_s.clear();
    Load.DataFormX.clear();
    Load.RawForm_s.clear();
    StatusScreen();
    StatusUpdate();
    if (Modes.LidarWindowOpen) return LoadStep::Return;  // the lidar window reads the file itself

    // The first lines, at most kHeaderLines; the rest of TextArray stays empty.
    ReadHead(ctx);
    if (!Modes.TimerActive) {
        Words.MSG = "unlock";
        LockUp();
    }
    LogCheck("LoadSave:LoadData:420   lines = " + vb::CStr(static_cast<long>(ctx.head.size())));
    return LoadStep::Recognise;
}

// ---- The bulletin scan and its reading ----------------------------------------------------

LoadStep ByteOrderMark() {
    platform::CurrentPrompts().MsgBox(
        "Your sounding data file contains these 3 HTML characters:  " + std::string(kByteOrderMark) +
            std::string(vb::CrLf2) + "They are located at the beginning of your file." + std::string(vb::CrLf2) +
            "You can see them using Word's Unicode (UTF-7) format." + std::string(vb::CrLf2) +
            "Try saving the data in a Text/MS-DOS or ASCII format.",
        st::Information, "Data contamination");
    Snd.VELTNAME.clear();
    Paths.DataFileName.clear();
    return LoadStep::CommonEnd;
}

// The FSL, MAPS, RUC and GSD soundings of a page: listed, one chosen, its reader run (or the
// format refused by name while its reader is not there).
LoadStep ReadListedPage(const std::string& word, PageKind kind) {
    Snd.DataForm_s = word;
    ListModelSoundings(kind);
    switch (SelectSounding()) {
        case Selection::Cancelled:
            return kind == PageKind::Fsl ? OpenDialogAgain() : LoadStep::CommonEnd;
        case Selection::ListingOnly:
            return Load.LiveUpdate == -1 ? LoadStep::Return : LoadStep::CommonEnd;
        case Selection::Read:
            break;
    }
    const Reader* reader = FindReader(word == "RUC" ? "MAPS" : word);
    if (!reader) {
        RefuseFormat(word);
        return LoadStep::CommonEnd;
    }
    Load.c_s.clear();
    (*reader)();
    if (Load.c_s == "NODATA") {
        EraseDATM();
        return OpenDialogAgain();
    }
    return LoadStep::CommonEnd;
}

LoadStep ScanPage(LoadContext& ctx) {
    if (!ctx.head.empty() && BeginsWith(ctx.head.front(), kByteOrderMark)) return ByteOrderMark();
    // A file whose head holds NUL characters is no text page: it is not read whole to find out.
    if (ctx.sample.head.find('\0') != std::string::npos) return Unrecognised(ctx);
    const bool namedByRecogniser = !Snd.DataForm_s.empty();
    ctx.page = ScanBulletin(FileText(ctx), ctx.capacity, std::exchange(ctx.segmentsOnly, false));
    LogCheck("LoadSave:LoadData:500   soundings = " + vb::CStr(Index.NumVelts));
    switch (ctx.page.kind) {
        case PageKind::Fsl:
        case PageKind::Maps:
        case PageKind::Ruc:
        case PageKind::Gsd:
            if (Words.LoadType_s == "BOSS" && Index.NumVelts > 1) {
                // A batch run names the file, but its soundings are still to be chosen.
                Words.LoadType_s.clear();
                return LoadStep::ExamineFile;
            }
            if (ctx.page.kind == PageKind::Fsl) return ReadListedPage("FSL", ctx.page.kind);
            if (ctx.page.kind == PageKind::Maps) return ReadListedPage("MAPS", ctx.page.kind);
            if (ctx.page.kind == PageKind::Ruc) return ReadListedPage("RUC", ctx.page.kind);
            return ReadListedPage("GSD", ctx.page.kind);
        case PageKind::Segments:
        case PageKind::DataLines:
            return ReadNativeOrCoded(ctx);
        default:
            break;
    }
    if (ctx.page.codedItems && namedByRecogniser) return ReadNativeOrCoded(ctx);
    return Unrecognised(ctx);
}

// The first lines of a one-sounding coded file up to its first part header; the kind of report
// follows from the header's letters.
void FirstCodedLines(LoadContext& ctx) {
    const std::vector<std::string> lines = JoinBareTags(SplitLines(FileText(ctx)));
    Load.FirstLine_s = lines.empty() ? std::string() : lines.front();
    if (Load.FileFormat != form::Coded) return;
    for (const auto& line : lines) {
        Load.FirstLine_s = line;
        const std::string letters = PartLetters(line);
        if (letters.empty()) continue;
        if (letters == "UU") Load.ShipFlag = 1;
        if (letters == "II") Load.MobileFlag = 1;
        if (letters == "XX") Snd.DropsondeFlag = 1;
        break;
    }
}

// Reads the coded sounding that begins with `first` (its listing line, or the first line of a
// file read as one set of messages).
LoadStep ReadCodedSounding(const std::string& first) {
    Load.c_s = first;
    const Reader* reader = FindReader(std::string(form::Coded));
    if (!reader) {
        RefuseFormat(std::string(form::Coded));
        return LoadStep::CommonEnd;
    }
    (*reader)();
    if (Words.MSG == "NoTAorTB") {
        Paths.DataFileName.clear();
        return LoadStep::Return;
    }
    return LoadStep::CommonEnd;
}

}  // namespace

LoadStep RefuseBadFile(LoadContext& ctx) {
    platform::CurrentPrompts().MsgBox(
        Paths.DataFileName + " probably has a file header problem." + std::string(vb::CrLf2) +
            "Check data file with a Text Editor (" + std::string(TextEditorName) +
            ") for problems.  You may have a run-on data file.  If so, then you must use " +
            std::string(TextEditorName) + " to resave file in the 'Plain Text' format.",
        st::Critical, "Bad Data File");
    Words.MSG.clear();
    Paths.DataFileName.clear();
    // The dialog is offered once more; a load that names its file has nothing else to offer.
    if (!ctx.retryDone && UsesDialog()) {
        ctx.retryDone = true;
        return LoadStep::ChooseFile;
    }
    return LoadStep::Return;
}

LoadStep Unrecognised(LoadContext& ctx) {
    Index.NumVelts = 0;
    Snd.DataForm_s = form::Unknown;
    if (Load.PassOverUnknown) {
        Load.UnknownPassedOver = -1;
        Words.MSG.clear();
        Paths.DataFileName.clear();
        return LoadStep::Return;
    }
    StatusUpdate();
    if (ctx.firstLineLength <= kRunOnLength) {
        platform::MessageBoxRequest box;
        box.text = Paths.DataFileName + "  has one of the following problems ..." + std::string(vb::CrLf2) +
                   "1.  The data header line(s) are non-standard." + "\n" +
                   "2.  The data format is unknown or new to VELT." + "\n" +
                   "3.  There is no or insufficient data to process.";
        box.style = st::Information | st::HelpButton;
        box.title = "Data file problem . . .";
        box.helpContext = kUnknownFormatHelpTopic;
        platform::CurrentPrompts().MsgBox(box);
        if (vb::InStr(Snd.VELTINFO, "http") > 0)
            platform::CurrentPrompts().MsgBox(
                "This file contains unexpected Internet/URL (http) text, which is located near the top of the "
                "datafile." +
                    std::string(vb::CrLf2) + "Use a text editor remove the URL text.",
                st::Exclamation, "Internet/URL contamination");
    } else {
        const int answer = platform::CurrentPrompts().MsgBox(
            "Data file contains a run-on data line or contains non-standard file characters.  If you select OK, VELT "
            "will open " + std::string(TextEditorName) +
                " so you can re-save the file in text format, or select Cancel to stop processing." +
                std::string(vb::CrLf2) + "If that does not work, then open the datafile with " +
                std::string(TextEditorName) + " (Edit > Edit Entire Source File) and re-save it as a Plain Text file." +
                std::string(vb::CrLf2) +
                "Or, the file could have been corrupted through an FTP file transfer with a non-Windows system like "
                "UNIX.",
            st::Exclamation | st::OKCancel, "Run-on or Non-standard data file");
        if (answer == platform::answer::OK) {
            Words.MSG = "RunOn";
            const bool saved = LoadHooks.EditRunOnFile && LoadHooks.EditRunOnFile(Paths.DriveFileName);
            if (!saved) Words.MSG = "CancelNotePad";
            if (Words.MSG != "CancelNotePad") return LoadStep::ExamineFile;
        }
    }
    Words.MSG.clear();
    Paths.DataFileName.clear();
    return LoadStep::Return;
}

LoadStep ReadNativeOrCoded(LoadContext& ctx) {
    if (Load.FileFormat != form::Coded && Load.FileFormat != form::Plain) {
        LoadRAW("");
        if (Words.LoadType_s != "PLOT" && Snd.LoadResult == "ERROR") {
            // The reader has told the user what is wrong with the file.
            Paths.DataFileName.clear();
            if (!ctx.retryDone && UsesDialog()) {
                ctx.retryDone = true;
                return LoadStep::ChooseFile;
            }
        }
        return LoadStep::CommonEnd;
    }
    Snd.VELTNAME = Load.OgimetPage ? std::string(kOgimetFileName) : Paths.DataFileName;
    Snd.DataForm_s = form::Coded;
    if (Index.NumVelts <= 1) {
        Index.SoundingNum = 1;
        FirstCodedLines(ctx);
        return ReadCodedSounding(Load.FirstLine_s);
    }
    // The live updater takes the listing alone.
    if (Load.LiveUpdate == -1 && !Load.SectionReread) return LoadStep::Return;
    Load.SoundingsListed = -1;
    const long x = ListDATA();
    if (Words.OtherMSG == "MultiSelect") return LoadStep::Return;
    if (Load.ListMode == "VELTPLOT" && Index.NumVelts > 1) return LoadStep::CommonEnd;
    if (x == kListingKept) {
        // Listed for a section dataset being built: no sounding is read from it here.
        Paths.DataFileName.clear();
        return LoadStep::CommonEnd;
    }
    if (x == kChoiceCancelled) {
        EraseDATM();
        Paths.DataFileName.clear();
        return LoadStep::CommonEnd;
    }
    if (x == kCodedWhole) {
        // The segments make one report: the file is read as one set of messages.
        EraseDATM();
        Paths.DataFileName = Snd.VELTNAME;
        FirstCodedLines(ctx);
        vb::ItemReader in{FileText(ctx)};
        return ReadCodedSounding(in.atEndOfItems() ? std::string() : in.readString());
    }
    // The chosen line as the choice answered it.
    return ReadCodedSounding(Index.SelectedHeader);
}

const std::string& FileText(LoadContext& ctx) {
    if (!ctx.textRead) {
        ctx.text = vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName));
        ctx.textRead = true;
        RepairLineEnds(ctx);
    }
    return ctx.text;
}

LoadStep OpenDialogAgain() { return UsesDialog() ? LoadStep::ChooseFile : LoadStep::CommonEnd; }

void EndOfLoad(LoadContext&) {
    if (Modes.LidarWindowOpen) return;
    if (Load.ListMode == "VELTPLOT" && Pickers.SelectCount >= 2) {
        Paths.DataFileName.clear();
        Snd.VELTNAME.clear();
        HideProcessPanel();
        return;
    }
    Load.RawForm_s = Snd.DataForm_s;
    StatusUpdate();
    // A shortened analysis a window asked for does not outlive the load.
    SoundingHooks.ForgetShortenedRun();
    LogCheck("LoadSave:LoadData:900   VELTNAME = " + Snd.VELTNAME);
    // The name keeps its case: it is also the name the file is opened and saved under.
    Snd.VELTNAME = vb::RTrim(Paths.DataFileName);
    LogCheck("LoadSave:LoadData:910   VELTNAME = " + Snd.VELTNAME);
    Load.RecalcNeeded = Snd.VELTNAME.empty() ? 0 : -1;
    if (Snd.VELTNAME.empty() && !Modes.MountainWaveMode && Start.SoundingShown == -1 && LoadHooks.EmptyDiagram) {
        LogCheck("LoadSave:LoadData:920");
        LoadHooks.EmptyDiagram(true);
    }
    LogCheck("LoadSave:LoadData:999");
}

void LoadData() {
    WHATSUB("LoadData");
    LogCheck("LoadSave:LoadData:100");
    WHATSUB("LoadDATA");
    // What the listing of an earlier file found about it does not reach this one.
    Index.MultiStationList = 0;
    Index.ListCopyMade = 0;
    if (!Modes.ScanMode) Progress.StatusHidden = 0;
    LoadContext ctx;
    try {
        LoadStep step = Entry(ctx);
        while (step != LoadStep::Return) {
            switch (step) {
                case LoadStep::Reselect:
                    step = Reselect(ctx);
                    break;
                case LoadStep::ChooseFile:
                    step = ChooseFile(ctx);
                    break;
                case LoadStep::ExamineFile:
                    step = ExamineFile(ctx);
                    break;
                case LoadStep::Recognise:
                    step = DispatchFormat(ctx);
                    break;
                case LoadStep::ScanPage:
                    step = ScanPage(ctx);
                    break;
                case LoadStep::CommonEnd:
                    EndOfLoad(ctx);
                    step = LoadStep::Return;
                    break;
                case LoadStep::Return:
                    break;
            }
        }
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (...) {
        LogCheck("LoadSave:LoadData:990");
        ErrorsOnFile(0, 0, Paths.DriveFileName);
        Paths.DataFileName.clear();
    }
}

}  // namespace velt
