#pragma once
// The File, Edit, Options and Help commands of the main window that are not File > Open or the
// display switches: the editor roads and Clear Screen, the option dialogs and the re-analysis
// after them, printing, image files and the clipboard, download, properties, listings,
// auto-load, Save Sounding As and the help and web items. InstallFileCommands puts each one
// into MainMenuCommands under its item's name.
//
// The windows these commands open belong to other parts of the program (editors, option
// dialogs, listings, the download window, the print dialog). Each is a function below that
// the part installs; while one is empty the command says that the window is not part of this
// version and goes on as if the user had closed it without a change.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Surface.h"

namespace velt {

class PictureWindow;

// The state words of these commands. Flags hold -1/0. Tests reset the group with
// `FileCmd = {}`.
struct FileCommandState {
    // An editor saved its data for plotting: its opener loads them again and analyses them.
    int16_t ReplotNeeded = 0;
    // The change report of the option dialogs: -1 when the dialog that just closed changed what
    // its opener shows. The opener clears it before it shows the dialog and, when it is -1
    // afterwards, clears it and brings its display up to date.
    int16_t OptionsChanged = 0;
    // Raised by a reload that left the analyses off (an editor's Save & Plot, Clear Screen) and
    // cleared by Analyze and by an editor closed without a reload. Nothing acts on it: the
    // Analyze toolbar keeps its boxes as the Analyze command leaves them, since a rebuild at its
    // next activation took a Custom View panel's analyses off under its Save As.
    int16_t ToolboxRebuild = 0;
    std::string LastImagePath;    // the full path of the image the last save wrote (F$); "" when none
    int16_t AnalysesStale = 0;    // the analysis boxes lay themselves out again
    int16_t RawFormatChosen = 0;  // the user chose the RAW format: no format-change warning
    int16_t CompositeShown = 0;   // a composite sounding of the composite merge is shown
    int16_t ConfigTab = 0;        // the tab the Program Options open at
    int16_t OptionsTab = 1;       // the tab (1..6) the Fire/AQ and Tropical options open at
    int16_t ToolbarTab = 0;       // the tab the Analyze toolbar asks for ("Tool" in MSG)
    int16_t ToolbarActive = 0;    // the Analyze toolbar was open
    // The timer's image names: "Manual" takes Sys.BatchName_s followed by this running number
    // while Sys.IncrementFileName is on (the timer window starts it again from 0 when it is
    // opened), "Manual/Tokens" fills the name template Sys.BatchImageMask_s.
    long BatchImageNumber = 0;
    // Not empty: the name Save Image to File uses, whatever else would name the image (the
    // special downloads name their fixed image set so).
    std::string PresetImageName;
    // Where Save Sounding As keeps the name and folder while the binary file's stand in.
    std::string SavedName, SavedFolder;
    // -1: Save Sounding As leaves the diagram as it is (the saved text is loaded next anyway).
    int16_t NoRedrawAfterSave = 0;
    // The tab the diagram options open on next (once), when 0 or more.
    int16_t DiagramPage = -1;
};
inline FileCommandState FileCmd;

// The windows of other parts the commands open, and the main window's own abilities.
struct MainCommandWindows {
    // The source text editor. MSG on entry: "" (the selected sounding), "EntireFile", "VELT.STN",
    // "VELT.MTN", "GoogleEarth". It leaves "CancelNotePad" in MSG when cancelled and sets
    // FileCmd.ReplotNeeded after "Save & Plot".
    std::function<void()> NotePad;
    // The editor's Save As: the source text written in its own format under a name the user
    // chooses; MSG "Cancel" when cancelled. Without an editor the text of the selected
    // sounding (retrieve.dat) is written as it is.
    std::function<void()> NotePadSaveAs;
    // The editor's print command on the source text.
    std::function<void()> NotePadPrint;
    // The raw data editor; sets FileCmd.ReplotNeeded when its data are to be plotted.
    std::function<void()> NoteRaw;
    // Closes the raw data editor when it is open.
    std::function<void()> UnloadNoteRaw;
    // The download window: leaves "open sounding file" in MSG and the name in DataFileName.
    std::function<void()> DownloadForm;
    std::function<void()> FileInfo;   // file properties (reads DataForm_s, VELTNAME, DriveD)
    std::function<void()> ListVelt;   // the listings window
    std::function<void()> Notes;      // the text window (MSG "Configs": where the settings are)
    std::function<void()> AboutVELT;
    // The hodograph options (MSG "SMtab" asks for the storm-motion tab) and the 3-D ones.
    std::function<void()> Hodogram;
    std::function<void()> Hodogram3D;
    // The diagram options: shown modally, or hidden when open.
    std::function<void()> Diagram;
    // The diagram options of a Custom View panel: its Apply writes the panel's own settings.
    std::function<void(const std::string& panel)> DiagramForPanel;
    std::function<bool()> DiagramVisible;
    std::function<void()> HideDiagram;
    // Shown without blocking the main window (its "D" and "W" keys).
    std::function<void()> DiagramModeless;
    // The Program Options at FileCmd.ConfigTab.
    std::function<void()> Config;
    // The small option dialogs by name: "MovieLoop", "FreezingOptions", "HazardsOptions",
    // "WeatherAlertEditor", "Fogs", "FogTable", "Clouds", "MaxTempOptions", "Password".
    std::map<std::string, std::function<void()>> Dialogs;
    // The print dialog on MSG's display ("Sounding", "Hodograph", ...); without the dialog
    // when `atOnce` (batch runs).
    std::function<void(bool atOnce)> PrintPlot;
    // The picture of the main window for the image file, and the copy to the clipboard.
    PictureWindow* Picture = nullptr;
    std::function<void()> CopyToClipboard;
    // Redraws the hodograph view that is on (hodograph, 3-D hodogram, frontal analysis).
    std::function<void()> HodoRedraw;
    // The METAR report under the diagram, shown again after Save As while its option is on.
    std::function<void()> METARdisplayer;
    // The Layer Analyzer: hands its two layer bounds to the print dialog; its redraw button.
    std::function<void()> LayerAnalyzerPrint, LayerAnalyzerRedraw;
    // The check of the station list VELT.STN after the user edited it (the start-up's check).
    std::function<void()> CheckStations;
    // The hodograph sequencer's notice and its control box, drawn again after the hodograph
    // options closed.
    std::function<void()> SequencerNotice, SequencerBox;
    // The grid map of the GRIB grid just decoded, shown modally; true when the user went on to
    // build a cross-section there (the caller returns at once).
    std::function<bool()> WorldMap;
    // The return to the grid file of the current sounding while its grid is still decoded (its
    // map, or the netCDF reader with the earlier grid choices): 0 when there is none, 1 when it
    // ran (DataFileName holds the new sounding, or is empty with DriveD the grid's folder and
    // VELTNAME empty), 2 when the user went on to build a cross-section there.
    std::function<int()> ReturnToGridSource;
};
inline MainCommandWindows CommandWindows;

// Puts every command of this file into MainMenuCommands by item name, unless another part
// already installed a command under that name.
void InstallFileCommands();

// ---- Edit menu and new soundings ------------------------------------------------------------
void EditSourceData();        // mnuEditData
void EditDecodedData();       // mnuEditFile
void EditEntireSourceFile();  // mnuEditSource
void EditStationFile();       // mnuEditStation
void EditMountainFile();      // mnuEditMountain
void ClearScreen();           // mnuClearScreen
void NewRawSounding();        // mnuNewRaw
void NewSourceSounding();     // mnuNewSource

// ---- Options menu ------------------------------------------------------------------------------
// Opens the named dialog; with `reanalyse` a dialog that set OptionsChanged is followed by a new
// analysis and redraw.
void OptionDialog(const std::string& dialog, const std::string& caption, bool reanalyse);
void DiagramOptionsCommand();  // mnuDiag
void ProgramOptionsCommand();  // mnuProgram

// ---- Print, image, clipboard ---------------------------------------------------------------------
void PrintImage();            // mnuPrint
// One of the three hodograph views (hodograph, frontal analysis, 3-D hodogram) is shown.
bool HodoViewChecked();
void SaveImageToFile();       // mnuSave
void CopyImageToClipboard();  // mnuCopy
void PrintSourceData();       // mnuPrintDataFile
// The name Save Image to File proposes for the current sounding.
std::string ProposedImageName();
// Text from data made fit for a file name: control characters, "/", "\" and ".." become "_".
std::string FileNamePart(const std::string& text);

// ---- Recent files and the rest of the File menu ---------------------------------------------------------
void DownloadData();          // mnuDownload
void Properties();            // mnuInfo
void Listings();              // mnuListings
void AutoLoadThisSounding();  // mnuAutoLoad

// ---- Help ---------------------------------------------------------------------------------------
// The help topic and the video file of the current display.
int DiagramHelpTopic();
std::string DiagramVideoFile();
void DiagramHelp();   // mnuCurrentHelp
void DiagramVideo();  // mnuDiagVideo
void TurnBeeperOff(); // mnuBeep

// ---- Save Sounding As ----------------------------------------------------------------------------------
void SaveSoundingAsCommand();  // mnuSaveAs
// The common road: OtherMSG "Original Format" writes the source text, anything else the RAW file.
void SaveSoundingAs();

}  // namespace velt
