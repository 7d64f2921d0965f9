#pragma once
// The create-section dialog CrossSectionX as its procedures see it: its controls (caption,
// enabled, visible), its list, its hour column and its own variables. The procedures of the
// dialog (CreateSection.h, AddSoundings.h, SectionChecks.h, the builder and the saver) work on
// this model; the dialog window copies it onto its widgets whenever Refresh is called and hands
// its events to the procedures. A hidden run has no window: the model alone is the dialog.
//
// The model is made anew for each opening (`XDialog = {}`), as the dialog was.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt {

struct XControl {
    std::string Caption;
    bool Enabled = true;
    bool Visible = true;
};

// The height of the dialog while only its type chooser shows (twips): the list, its buttons
// and the hour column lie below and do not show.
inline constexpr int kChooserHeight = 2150;

// List rows are this far apart, and the list shows this many of them (twips).
inline constexpr int kListRowTwips = 240;
inline constexpr int kListWidthWithoutHours = 9255;
inline constexpr int kListWidthWithHours = 8895;

// The colours of the notes of Label4 (RGB as the old colour values: &H800000 dark blue, 128
// dark red).
inline constexpr long kNoteBlue = 0x800000;
inline constexpr long kNoteRed = 128;

struct CrossSectionXModel {
    std::string Caption = " Create a New Cross-Section";
    int Height = 0;          // twips
    bool Visible = true;     // a hidden run makes it invisible
    bool Unloaded = false;   // the dialog has unloaded itself (or was unloaded)
    std::string Outcome;     // MSG as it stood when the dialog unloaded

    // The type chooser.
    XControl SSFrame1{"Select Diagram Type"};
    bool SSFrame1Locked = false;
    XControl SSOption1{" Cross-Section"}, SSOption2{" Time-Height"}, SSOption3{"starter"}, SSOption4{" Blank Diagram"};
    int ChosenOption = 3;  // the option that is on: 1, 2, 3 or 4
    XControl SSCommand1{"Quick load entire DTG enabled file.", true, false};
    XControl SSCommand2{"Video"}, cmdVideo{"Video"};
    XControl cmdStart{"Click after diagram type is selected."};

    // The name and description of the dataset, and the list.
    XControl Frame1;
    XControl Label1{"File Name:"}, Label2{"Description:"}, Label3{"Soundings loaded: ...."};
    XControl Text1, Text2;  // their captions are the texts
    XControl Label4;
    long Label4Color = 0;
    XControl Label5{"Datafile creation in progress . . . .", true, false};
    std::vector<std::string> List1;
    int ListIndex = -1;  // the selected row (0-based), -1 none
    int TopIndex = 0;    // the top visible row
    int List1Width = kListWidthWithoutHours;

    // The hour column: Text3(k) is the hour of list row k. Only the boxes beside the visible
    // rows are shown (Text3Visible), at Text3Top twips inside SSFrame2.
    XControl SSFrame2, cmdToggle{"Toggle"}, Line1;
    std::vector<std::string> Text3;
    std::vector<bool> Text3Visible;
    std::vector<int> Text3Top;
    int FocusedHourBox = -1;

    XControl cmdADD{"Add a Sounding"}, cmdSAVE{"Save && Plot Cross-Section"}, cmdHELP{"Help"};
    XControl cmdDelete{"Delete", false}, cmdUp{"Up", false}, cmdDown{"Down", false};
    XControl cmdRemove{"Remove Sounding", false, false};
    XControl ProcessPanel{"", true, false};
    std::string ProcessSSPanel1, ProcessSSPanel3;  // file type, status
    XControl ProgressBar1{"", true, false};
    int ProgressValue = 0, ProgressMax = 100;

    // The dialog's own variables.
    std::string TimeUnits;      // unit word of the hour column
    bool DataChanged = false;   // the definition changed since opening or saving
    bool StopRequest = false;   // Esc was pressed
    bool QuickRun = false;      // the automatic start runs: no Esc test
    bool SaveAtOnce = false;    // Add ends with a save under the default name
    bool KeepAutoload = false;  // Add was used
    int FormHeightX = 0;
    int16_t CoordWaiver = 0;    // from an edited dataset: a distance section keeps duplicates
    std::string CreatorX, FilesIncluded;
    bool CoordAccepted = false; // the user took a time-section sounding from another place
    std::string SavedDriveD;    // the data folder before an Add
    std::string DataFolder;     // the folder the last Add loaded its soundings from

    // What the window installs: Refresh copies the model onto the widgets, DoEvents gives the
    // event loop one turn, Close hides and destroys the window after the dialog unloaded.
    std::function<void()> Refresh, DoEvents, Close;
};
inline CrossSectionXModel XDialog;

// What other parts give the dialog, kept across its openings; empty means that part is not in
// this run. ProgramOptions shows the program options at the tab of the DCAPE mode.
struct CreateDialogLinks {
    std::function<void()> ProgramOptions;
    // The grid map, shown modally on the GRIB grid decoded last (its file in DataFileName). True
    // when a click made a sounding there, which the map has loaded as the current sounding; the
    // grid file is then the source of what follows (Load.SourceKind, SourceFileName,
    // SourceDrive). Empty: there is no grid map in this run, and a GRIB file gives nothing.
    std::function<bool()> GridMap;
};
inline CreateDialogLinks XDialogLinks;

// Copies the model onto the window, when there is one.
void RefreshDialog();

}  // namespace velt
