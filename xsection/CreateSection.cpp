/*
 * Runs the dialog that collects soundings for a cross-section and saves them as a dataset, either
 * newly created or reopened for editing. Loading fills the shared model XDialog and the Section
 * words, a click on a section kind sets Method, and cmdStart_Click then switches to the collecting
 * layout or, with XSAutoBuild set, goes on to add the soundings and save by itself. List rows and
 * numbered work files describe the same soundings by position, so an edit of the list moves both.
 * The procedures signal each other through Words.MSG and Words.ErrorMSG, and unloading copies MSG
 * into Outcome for the caller.
 */
#include "xsection/CreateSection.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/DiagnosticLog.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "xsection/AddSoundings.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/DatasetEditor.h"
#include "xsection/DatasetSaver.h"
#include "xsection/SectionChecks.h"
#include "xsection/SectionMessages.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr int kHelpTopic = 1370;
constexpr int kMergeHelpTopic = 7;
constexpr int kQuickLoadHelpTopic = 1375;
constexpr int kCollectingHeight = 7600;  // twips: with the list, the buttons and the hour column
constexpr int kMergeHeight = 6400;       // twips: the list and its buttons of the merge mode
constexpr int kMergeListWider = 1200;    // twips

void ShowHourColumn(bool on) {
    XDialog.SSFrame2.Visible = XDialog.cmdToggle.Visible = XDialog.Line1.Visible = on;
}

// An index outside the list becomes -1, which stands for no selection, so a click below the last
// row clears the selection instead of keeping a stale one.
void SelectRow(int row) {
    CrossSectionXModel& d = XDialog;
    d.ListIndex = row >= 0 && row < static_cast<int>(d.List1.size()) ? row : -1;
}

// The file of the work files: the section's, or the composite's in merge mode.
std::string WorkFile(long n, bool mergeNames) {
    return mergeNames ? Paths.DriveUser + "MergeFile" + std::to_string(n) + ".txt" : SegmentFileName(n);
}

// The work files of positions r + 2 .. iSetX (r the 0-based row) each copied onto the one
// before it.
void MoveWorkFilesUp(int r, bool mergeNames) {
    // With five soundings and r = 1, files 3, 4 and 5 are copied onto 2, 3 and 4. Going upward
    // matters, since each file must be copied before it is itself overwritten. File 5 stays on
    // disk, beyond the new count.
    for (long n = r + 2; n <= Section.iSetX; ++n) {
        const std::string from = vb::ResolvePath(WorkFile(n, mergeNames));
        // A work file that does not exist is passed over, and the file before it keeps its
        // content.
        if (!vb::FileExists(from)) continue;
        vb::WriteFileAtomic(WorkFile(n - 1, mergeNames), vb::ReadFileBytes(from));
    }
}

// Both files are read into memory before either is written, so no temporary file is needed. A
// missing file counts as empty, and its partner is then written as an empty file.
void SwapWorkFiles(long a, long b) {
    const std::string fa = vb::ResolvePath(SegmentFileName(a)), fb = vb::ResolvePath(SegmentFileName(b));
    const std::string ta = vb::FileExists(fa) ? vb::ReadFileBytes(fa) : std::string();
    const std::string tb = vb::FileExists(fb) ? vb::ReadFileBytes(fb) : std::string();
    vb::WriteFileAtomic(SegmentFileName(a), tb);
    vb::WriteFileAtomic(SegmentFileName(b), ta);
}

void LoadedCount() { XDialog.Label3.Caption = "Soundings loaded:" + vb::Str(static_cast<long>(Section.iSetX)); }

// The list row r taken out with its work file; the hour boxes are left to the caller.
void RemoveRow(int r) {
    CrossSectionXModel& d = XDialog;
    // This has to come before iSetX is lowered: the loop over the work files runs up to the old
    // count, and a smaller one would leave the last file uncopied.
    MoveWorkFilesUp(r, Modes.MergeMode != 0);
    d.List1.erase(d.List1.begin() + r);
    Section.iSetX -= 1;
    LoadedCount();
    d.DataChanged = true;
    d.cmdADD.Enabled = Section.iSetX < Section.MaxSoundings;
}

// Exchanges two rows and lets the selection follow the moved one. An index outside the list, on
// either side, changes nothing.
void MoveRow(int from, int to) {
    CrossSectionXModel& d = XDialog;
    const int rows = static_cast<int>(d.List1.size());
    if (from < 0 || from >= rows || to < 0 || to >= rows) return;
    platform::SetProgramPointer(platform::kBusyPointer);
    std::swap(d.List1[static_cast<std::size_t>(from)], d.List1[static_cast<std::size_t>(to)]);
    // Rows count from 0 and work files from 1, so row 0 belongs to file 1.
    SwapWorkFiles(from + 1, to + 1);
    d.ListIndex = to;
    d.DataChanged = true;
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// The name of an automatic time section's dataset: the source file's name with "txt" after
// its last dot.
std::string AutomaticName() {
    // InStrRev gives the 1-based place of the last dot, and Left keeps the dot itself: for
    // "site.csv" the dot is at 5, "site." gets "txt", and the result is
    // "VELT_TimeSection_site.txt". A name without a dot gets ".txt" appended.
    std::string name = Snd.VELTNAME;
    const long dot = vb::InStrRev(name, ".");
    name = dot > 0 ? vb::Left(name, dot) + "txt" : name + ".txt";
    return (Section.QuickTimeHeight ? "VELT_TimeHeight_" : "VELT_TimeSection_") + name;
}

void ProgramOptionsAtTab2() {
    if (XDialogLinks.ProgramOptions) XDialogLinks.ProgramOptions();
}

// The merge mode: the soundings of one composite are collected at once, in a list without the
// type chooser, the name, the description and the row moves.
void MergeLayout() {
    CrossSectionXModel& d = XDialog;
    d.Caption = " Merge multiple soundings into a single composite sounding";
    d.cmdUp.Visible = d.cmdDown.Visible = d.cmdDelete.Visible = false;
    // Method must be set before cmdStart_Click, which takes an empty one as a request for the
    // program options and would not open the collecting layout.
    Section.Method = std::string(section::Distance);
    cmdStart_Click();
    d.SSFrame1.Visible = d.Frame1.Visible = false;
    d.List1Width += kMergeListWider;
    d.cmdSAVE.Caption = "Merge Soundings";
    d.cmdRemove.Visible = true;
    // The height is set last because cmdStart_Click has just applied the taller collecting height.
    // FormHeightX changes with it, so a later use of that field keeps the merge size.
    d.Height = d.FormHeightX = kMergeHeight;
}

}  // namespace

// ---- Loading and activation -----------------------------------------------------------------

void CrossSectionX_Load() {
    WHATFORM(" CrossSectionX");
    LogCheck("CrossSectionX:Load:100");
    platform::SetProgramPointer(platform::kBusyPointer);
    CrossSectionXModel& d = XDialog;
    SectionWords& x = Section;
    if (x.XDialogTop < 0) x.XDialogTop = 10;

    // While MSG is "Start" the option clicks return at once and Text3_Change does not mark the
    // data as changed, so filling the controls is not taken for user input.
    Words.MSG = "Start";
    d.TimeUnits = "Hours";
    Modes.XSAutoBuild = 0;
    // Each opening starts without a grid source: the GRIB grid of an earlier one may be gone.
    ForgetGridSource();
    SizeCoordArrays();
    // The hour values and the hour boxes get MaxSoundings entries up front, the same limit at
    // which RemoveRow decides whether Add is enabled.
    x.HourX.redim(x.MaxSoundings);
    d.Text3.assign(static_cast<std::size_t>(x.MaxSoundings), std::string());
    d.Text3Visible.assign(static_cast<std::size_t>(x.MaxSoundings), false);
    d.Text3Top.assign(static_cast<std::size_t>(x.MaxSoundings), 0);
    d.FormHeightX = kCollectingHeight;

    // A dataset name already present means editing: the kind of section is locked and Add and Save
    // are available at once. Without a name the dialog opens at the chooser height and waits for a
    // kind.
    if (!Words.DataSet_s.empty()) {
        d.Caption = " Cross-Section Editor";
        d.Height = d.FormHeightX;
        d.SSFrame1.Caption = "Diagram Type";
        d.SSFrame1Locked = true;
        d.cmdADD.Enabled = d.cmdSAVE.Enabled = true;
    } else {
        x.Description_s = CreatedText();
        d.Text2.Caption = x.Description_s;
        x.iSetX = 0;
        d.Label4.Caption.clear();
        d.cmdStart.Enabled = false;
        d.Height = kChooserHeight;
        d.Frame1.Visible = false;
        d.ChosenOption = 3;
        // The Start button is borrowed for the slow DCAPE warning. cmdStart_Click opens the
        // options as long as Method is still empty; choosing a kind sets Method and gives the
        // button its normal caption back.
        if (Pgm.DCAPEmode_s == "slow") {
            d.Label4.Caption =
                "WARNING: Your DCAPE processing mode is set to 'Density Weighted Average', which requires significant "
                "processing time.";
            d.Label4Color = kNoteRed;
            d.Label4.Visible = true;
            d.cmdStart.Caption = "Click to reconfigure DCAPE";
            d.cmdStart.Enabled = true;
            platform::CurrentServices().PlaySound(Paths.DriveP + "ding.wav", true);
        }
    }
    Words.ErrorMSG.clear();
    if (Words.DataSet_s.empty()) {
        ShowHourColumn(false);
        d.Label3.Caption.clear();
    } else {
        ReadDataSetX();
        // The error word is left standing on purpose of the next step: CrossSectionX_Activate
        // finds it and closes a visible dialog without the save question.
        if (Words.ErrorMSG == "error") {
            LogCheck("CrossSectionX:Load:900  ErrorMSG = error");
            platform::SetProgramPointer(platform::kDefaultPointer);
            return;
        }
        // The kind is derived from the dataset just read: Time gives option 2, otherwise a
        // coordinate waiver gives 4 and its absence 1.
        d.ChosenOption = x.Method == section::Time ? 2 : d.CoordWaiver != 0 ? 4 : 1;
        if (x.Method == section::Distance) d.List1Width += 750;
    }
    d.SSFrame2.Caption = d.TimeUnits;
    // From here on clicks and typing count as the user's. DataChanged is reset after the filling,
    // so an untouched dataset closes without a question.
    Words.MSG.clear();
    d.DataChanged = false;
    platform::SetProgramPointer(platform::kDefaultPointer);
    LogCheck("CrossSectionX:Load:200");
    // The merge layout follows the reset of MSG and DataChanged and adjusts what the normal
    // loading has set up. A hidden run starts last, when the model is complete.
    if (Modes.MergeMode) MergeLayout();
    if (x.Hidden()) QuickStart();
}

void CrossSectionX_Activate() {
    // Any word but "error" is cleared, since a failure during loading has to survive until the
    // test below.
    if (Words.ErrorMSG != "error") Words.ErrorMSG.clear();
    LogCheck("CrossSectionX:Activate:100  ErrorMSG = " + Words.ErrorMSG);
    if (Section.Hidden()) {
        // A hidden run returns before the error test, so the dialog is not unloaded here and
        // ErrorMSG stays readable for whoever started the run.
        XDialog.Visible = false;
        return;
    }
    Modes.CrossXActive = -1;
    if (Words.ErrorMSG == "error") UnloadDialog(true);
}

void OpenCreateDialog() {
    // The model is replaced before loading: an Unloaded or StopRequest flag kept from an earlier
    // opening would make UnloadDialog return at once or suppress the save question.
    XDialog = {};
    CrossSectionX_Load();
    CrossSectionX_Activate();
}

// ---- The kind of section ----------------------------------------------------------------------

void SSOption1_Click() {
    if (Words.MSG == "Start") return;
    CrossSectionXModel& d = XDialog;
    d.ChosenOption = 1;
    d.cmdStart.Enabled = true;
    d.cmdStart.Caption = "Click here to continue...";
    ShowHourColumn(false);
    d.Label4.Caption = "All soundings must have different coordinates.";
    d.Label4Color = kNoteBlue;
    d.Label4.Visible = true;
    Section.Method = std::string(section::Distance);
    // A distance section has no time direction and no time unit, so values left by an earlier
    // click on the time option are emptied, and the hour column is hidden.
    Section.Direction_s.clear();
    d.TimeUnits.clear();
    d.CoordWaiver = 0;
    d.SSCommand1.Visible = false;
    d.SSCommand2.Visible = true;
    DisableListButtons();
}

void SSOption2_Click() {
    if (Words.MSG == "Start") return;
    CrossSectionXModel& d = XDialog;
    d.ChosenOption = 2;
    d.cmdStart.Enabled = d.SSCommand1.Enabled = true;
    // With DTGfound at 0 the closing check tests the typed hours, and a quick load depends on
    // SourceHasDates unless the flag is set again while soundings are added.
    Section.DTGfound = 0;
    Modes.XSAutoBuild = 0;
    ShowHourColumn(true);
    d.Label4.Caption = "All soundings must have the same coordiantes.";
    d.Label4Color = kNoteBlue;
    d.Label4.Visible = true;
    Section.Method = std::string(section::Time);
    Section.Direction_s = std::string(section::Forward);
    d.CoordWaiver = 0;
    d.cmdStart.Caption = "Click here for standard file loading.";
    d.SSCommand1.Visible = true;
    d.SSCommand2.Visible = true;
}

void SSOption4_Click() {
    if (Words.MSG == "Start") return;
    XDialog.ChosenOption = 4;
    Words.DataSet_s.clear();
    Section.Description_s.clear();
    Section.Method.clear();
    Section.iSetX = 0;
    Index.NumVelts = 0;
    // The word must be in place before unloading, which copies it into Outcome. The quiet unload
    // skips the save question, as the section has just been emptied.
    Words.MSG = "blank screen";
    UnloadDialog(true);
}

// ---- Start and the quick load ---------------------------------------------------------------------

void cmdStart_Click() {
    CrossSectionXModel& d = XDialog;
    SectionWords& x = Section;
    d.SSCommand2.Visible = false;
    // An empty Method means that no kind has been chosen yet, so the click belongs to the DCAPE
    // warning rather than to the collecting of soundings.
    if (x.Method.empty()) {
        // Start stands for the DCAPE warning: the program options where the mode is chosen.
        ProgramOptionsAtTab2();
        platform::SetProgramPointer(platform::kDefaultPointer);
        if (Pgm.DCAPEmode_s != "slow") d.Label4.Visible = false;
    } else {
        d.cmdADD.Enabled = true;
        d.cmdStart.Visible = false;
        d.cmdSAVE.Enabled = false;
        d.Label4.Visible = d.SSCommand1.Visible = false;
        d.Frame1.Visible = !Modes.MergeMode;
        d.SSFrame1.Caption = "Diagram Type";
        d.SSFrame1Locked = true;
        d.Height = d.FormHeightX;
    }
    RefreshDialog();
    // An ordinary Start ends here and leaves adding to the user. SSCommand1_Click sets the flag
    // before it calls this procedure.
    if (!Modes.XSAutoBuild) return;

    cmdADD_Click();
    // Adding may have closed the dialog, and nothing may then be saved or asked on its behalf.
    if (d.Unloaded) return;
    // Without a sounding the name is dropped, so neither the save nor the message below is reached
    // in that case.
    if (x.iSetX == 0) Words.DataSet_s.clear();
    if (SourceHasDates() || x.DTGfound) {
        // A section built by itself that kept no sounding saves no dataset: an empty one could
        // not be opened, and would be written over the section an earlier run built from a file
        // of that name.
        if (x.Hidden() && x.iSetX > 0) Words.DataSet_s = AutomaticName();
        if (!Words.DataSet_s.empty()) cmdSAVE_Click();
    } else if (!Words.DataSet_s.empty()) {
        SectionBox(Snd.VELTNAME + " does not contain sufficient DTG information for automatic processing." +
                       std::string(vb::CrLf2) +
                       "You must now enter DTG sequence infomation along the right side panel column.",
                   st::OKOnly, "Quick load terminated");
    }
}

void SSCommand1_Click() {
    XDialog.SSCommand2.Visible = false;
    // The flag holds just for this one call. Reset afterwards, it keeps a later plain Start from
    // loading and saving by itself.
    Modes.XSAutoBuild = -1;
    cmdStart_Click();
    Modes.XSAutoBuild = 0;
    // A successful save may already have unloaded the dialog, hence the test; otherwise a
    // time-height run closes it here without a question.
    if (Section.QuickTimeHeight && !XDialog.Unloaded) UnloadDialog(true);
}

void SSCommand1_RightClick() { ShowHelp(kQuickLoadHelpTopic); }

void cmdToggle_Click() {
    static const char* const cycle[] = {"Second", "Minutes", "Hours", "Days", "Weeks", "Months", "Years"};
    std::string& units = XDialog.TimeUnits;
    std::string next = "Hours";
    // The comparison uses the old unit, not next, so one click moves one step. "Years" at index 6
    // wraps to (6 + 1) % 7 = 0, "Second", and a unit not in the table becomes "Hours".
    for (std::size_t k = 0; k < std::size(cycle); ++k)
        if (units == cycle[k]) next = cycle[(k + 1) % std::size(cycle)];
    units = next;
    XDialog.SSFrame2.Caption = units;
    XDialog.DataChanged = true;
}

void cmdSAVE_Click() {
    CheckAndSave();
    platform::SetProgramPointer(platform::kDefaultPointer);
    // A refused hour check, and a save that stopped, leave the dialog with its list.
    if (Words.MSG == "NoExit" || Words.MSG == "Cancel") {
        XDialog.Visible = true;
        RefreshDialog();
        return;
    }
    // Set before the unload so that Outcome carries it. A hidden run is not unloaded here and
    // finds the word in MSG.
    Words.MSG = "PlotNewX";
    if (!Section.Hidden()) UnloadDialog(true);
}

void cmdHELP_Click() { ShowHelp(Modes.MergeMode ? kMergeHelpTopic : kHelpTopic); }

void cmdVideo_Click() {
    // The maker's page of tutorial videos.
    Words.MSG = "Videos";
    WebLogon();
}

// ---- Closing ------------------------------------------------------------------------------------

bool CrossSectionX_QueryUnload() {
    CrossSectionXModel& d = XDialog;
    SectionWords& x = Section;
    // After Escape, in merge mode or after a load error the dialog closes without a question and
    // the hour texts stay as they are.
    if (d.StopRequest || Modes.MergeMode || Words.ErrorMSG == "error") return false;
    if (x.Method == section::Time && !x.DTGfound) {
        Words.MSG = "Start";
        // A box beyond the end of the array counts as 0, and so does an empty text, so hours that
        // were left blank fail the ascending test below.
        auto value = [&](int k) { return k < static_cast<int>(d.Text3.size()) ? vb::Val(d.Text3[static_cast<std::size_t>(k)]) : 0.0; };
        // The hours must start at 0 or above and rise strictly. For "0", "6", "6" the test fails
        // at i = 2, because 6 is not below 6, and the boxes are renumbered "0", "1", "2". A single
        // sounding is not checked.
        for (int i = 1; i <= x.iSetX - 1; ++i) {
            if (value(0) < 0 || value(i - 1) >= value(i)) {
                for (int k = 0; k < x.iSetX && k < static_cast<int>(d.Text3.size()); ++k) d.Text3[static_cast<std::size_t>(k)] = std::to_string(k);
                if (vb::InStr(vb::UCase(Snd.DataForm_s), "RADIOMETRIC") > 0) d.DataChanged = false;
                break;
            }
        }
        Words.MSG.clear();
    }
    // Fewer than two soundings are not offered for saving, in line with cmdDelete_Click, which
    // disables Save at one.
    if (d.DataChanged && x.iSetX >= 2) {
        const int answer = SectionBox("Do you wish to save changes?", st::YesNoCancel | st::Question,
                                      Words.DataSet_s + " has changed.");
        if (answer == platform::answer::Cancel) return true;
        // CheckAndSave is called directly because cmdSAVE_Click would start another unload from
        // inside this question.
        if (answer == platform::answer::Yes) CheckAndSave();
    }
    return false;
}

void CrossSectionX_Unload() {
    CrossSectionXModel& d = XDialog;
    if (!d.KeepAutoload) Sys.Autoload.clear();
    d.Visible = false;
    Modes.CrossXActive = 0;
    if (Section.iSetX == 0) Words.DataSet_s.clear();
    // The outcome word as the dialog leaves it: the caller's window may be activated (and
    // reuse MSG for its caption) before the modal showing returns.
    d.Outcome = Words.MSG;
    Section.LatX.erase();
    Section.LonX.erase();
    d.Unloaded = true;
}

void UnloadDialog(bool quiet) {
    // Unloaded is set before Close is called, so a Close that leads back here returns at once
    // instead of unloading twice.
    if (XDialog.Unloaded) return;
    if (!quiet && CrossSectionX_QueryUnload()) return;
    CrossSectionX_Unload();
    if (XDialog.Close) XDialog.Close();
}

// Records the request and leaves stopping to the code that looks at it; the closing question is
// skipped once it is set.
void CrossSectionX_Escape() { XDialog.StopRequest = true; }

// ---- The list ----------------------------------------------------------------------------------------

void List1_MouseUp(int button, int row) {
    CrossSectionXModel& d = XDialog;
    if (button == 1) {
        SelectRow(row);
        if (d.ListIndex >= 0) EnableListButtons();
    }
}

void List1_Scroll(int topIndex) {
    XDialog.TopIndex = std::max(0, topIndex);
    AlignHourBoxes();
}

void cmdDelete_Click() {
    CrossSectionXModel& d = XDialog;
    const int r = d.ListIndex;
    if (r < 0 || r >= static_cast<int>(d.List1.size())) return;
    // The old count is kept because RemoveRow lowers iSetX, and the hours below are shifted over
    // the old length.
    const int used = Section.iSetX;
    RemoveRow(r);
    if (Section.Method == section::Time) {
        // Hours follow their soundings: with 0, 6, 12 and row 0 removed, the first two boxes
        // become 6 and 12, and the third, at used - 1 = 2, is emptied. The size tests keep k + 1
        // inside the array.
        for (int k = r; k + 1 < used && k + 1 < static_cast<int>(d.Text3.size()); ++k)
            d.Text3[static_cast<std::size_t>(k)] = d.Text3[static_cast<std::size_t>(k + 1)];
        if (used >= 1 && used <= static_cast<int>(d.Text3.size())) d.Text3[static_cast<std::size_t>(used - 1)].clear();
    }
    if (d.List1.empty()) {
        d.ListIndex = -1;
        DisableListButtons();
        d.cmdSAVE.Enabled = false;
    } else {
        // The selection stays at the same position, now holding the next sounding, or moves to the
        // new last row when the last one was removed.
        SelectRow(std::min(r, static_cast<int>(d.List1.size()) - 1));
    }
    if (Section.iSetX <= 1) d.cmdSAVE.Enabled = false;
}

void cmdRemove_Click() {
    cmdDelete_Click();
    XDialog.Label4.Caption = "Soundings loaded:" + vb::Str(static_cast<long>(Section.iSetX));
}

void mnuDelete_Click() {
    CrossSectionXModel& d = XDialog;
    const int r = d.ListIndex;
    if (r < 0 || r >= static_cast<int>(d.List1.size())) return;
    const int16_t merge = Modes.MergeMode;
    Modes.MergeMode = 0;  // the pop-up menu always moves the section's work files
    RemoveRow(r);
    Modes.MergeMode = merge;
}

// With no selection ListIndex is -1, and on the top or bottom row the target lies outside the
// list; MoveRow ignores these cases, so no test is needed here.
void cmdUp_Click() { MoveRow(XDialog.ListIndex, XDialog.ListIndex - 1); }
void cmdDown_Click() { MoveRow(XDialog.ListIndex, XDialog.ListIndex + 1); }
void mnuUp_Click() { cmdUp_Click(); }
void mnuDown_Click() { cmdDown_Click(); }

void Text1_Change(const std::string& text) {
    XDialog.Text1.Caption = text;
    Words.DataSet_s = text;
    XDialog.DataChanged = true;
}

void Text2_Change(const std::string& text) {
    XDialog.Text2.Caption = text;
    Section.Description_s = text;
    XDialog.DataChanged = true;
}

// Typing in the name box drops the row selection and disables the row buttons, so they cannot act
// on a row chosen earlier.
void Text1_GotFocus() {
    CrossSectionXModel& d = XDialog;
    d.cmdDelete.Enabled = d.cmdUp.Enabled = d.cmdDown.Enabled = false;
    d.ListIndex = -1;
    if (Modes.MergeMode) d.cmdRemove.Enabled = false;
}

void Text2_GotFocus() {
    CrossSectionXModel& d = XDialog;
    d.cmdDelete.Enabled = d.cmdUp.Enabled = d.cmdDown.Enabled = false;
    d.ListIndex = -1;
}

void Text3_Change(int k, const std::string& text) {
    CrossSectionXModel& d = XDialog;
    if (k < 0 || k >= static_cast<int>(d.Text3.size())) return;
    // At most four characters are kept, so "12.75" is stored as "12.7".
    d.Text3[static_cast<std::size_t>(k)] = text.substr(0, 4);
    if (Words.MSG != "Start") d.DataChanged = true;
}

void Text3_GotFocus(int k) {
    XDialog.FocusedHourBox = k;
    // Hour box k belongs to row k, so entering it selects that row; a box beyond the list leaves
    // the selection unchanged.
    if (k >= 0 && k < static_cast<int>(XDialog.List1.size())) XDialog.ListIndex = k;
}

}  // namespace velt
