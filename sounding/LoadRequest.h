#pragma once
// The load procedure behind the load driver: re-selection of a sounding of the file already
// listed, the choice of the file (the multi-select open dialog unless the caller names it),
// the checks on the file and its first lines, then recognition and reading, and the common end
// every load passes through. Windows that load their own way (the selector, the section
// windows, the grid-map generator, the unattended processor) also call LoadData directly.
//
// The user's file is only ever read: line ends are repaired in memory.

#include <functional>
#include <string>
#include <vector>

#include "sounding/BulletinScan.h"
#include "sounding/FileSample.h"
#include "sounding/SoundingListing.h"

namespace velt {

// What the load needs of the windows, installed by them: the empty diagram drawn after a load
// left no sounding (always after a failed load; at the load's end and before the section-dataset
// warning only while no sounding has been drawn since the traces were last counted from 0), the
// data editor offered for a run-on file (true when the user saved the file again), and the
// turn a long listing gives the windows now and then (a key press there may leave MSG
// "EscapeKey").
struct LoadServices {
    std::function<void(bool onlyIfNothingPlotted)> EmptyDiagram;
    std::function<bool(const std::string& path)> EditRunOnFile;
    std::function<void()> DoEvents;
    // The main window's top menus switched off while a long listing runs, and given back at
    // the listing's end.
    std::function<void()> MenusOff, MenusOn;
    // The station map of the listed soundings (Index.MapSoundingList), shown modally when the
    // choice is made on a map; it answers as the sounding selector does. Empty: the choice
    // goes to the selector.
    std::function<SelectorAnswer(const std::string& fileName)> WorldLoad;
    // The grid map closed (unloaded when it is loaded) once a sounding of a listed file has
    // been chosen. Empty where the program has no grid map.
    std::function<void()> CloseGridMap;
};
inline LoadServices LoadHooks;

// The stages a load goes through; a later stage may send it back to an earlier one.
enum class LoadStep {
    Reselect,     // a sounding of the file already listed
    ChooseFile,   // the open dialog, or the name the caller set
    ExamineFile,  // length, line ends, first lines
    Recognise,    // the format cascade and the reader
    ScanPage,     // the bulletin scan of a text page
    CommonEnd,    // the end every load passes through
    Return,       // the load ends here, the common end skipped
};

// State of one call of LoadData.
struct LoadContext {
    std::string loadMSG;        // why a radiometer re-listing was asked for
    bool scanTypeHold = false;  // the chosen radiometer scan mode stays
    bool retryDone = false;     // a refused file has sent the user back to the dialog once
    long capacity = 0;          // first size of the listing array
    long firstLineLength = 0;
    // The binary source names, set aside while the dialog is open.
    bool handOverSaved = false;
    std::string savedName, savedFolder, savedForm;
    // What the recognition reads of the file (its length, first and last bytes) and its first
    // lines; the whole text (line ends repaired in memory) once a reader asks for it (FileText).
    FileSample sample;
    std::vector<std::string> head;
    std::string text;
    bool textRead = false;
    BulletinScan page;
    // Detours of the recognition: a decoded grid or netCDF file handed back as VELT/CSV text,
    // a radiometer file listed again for a window, a file the raw recognisers passed on.
    bool csvHandOver = false;
    bool radiometerReentry = false;
    bool nativeOnly = false;
    // The live updater's coded source: the page is scanned for message segments alone.
    bool segmentsOnly = false;
};

void LoadData();

// The whole text of the file being loaded, read on the first call (line ends repaired in
// memory); the recognition reads only ctx.sample.
const std::string& FileText(LoadContext& ctx);

// The common end: the name of the loaded sounding, RecalcNeeded, the empty diagram after a
// load that left nothing.
void EndOfLoad(LoadContext& ctx);

// Where the load goes after a native or coded file is known: reads a RAW file, lists and
// hands on a coded one (the bulletin scan's reading step).
LoadStep ReadNativeOrCoded(LoadContext& ctx);
// A file that begins like the program's own but is not one: the user is told and may choose
// another file once.
LoadStep RefuseBadFile(LoadContext& ctx);
// A page that nothing recognised: the user is told why it may be (or offered the editor for a
// run-on file).
LoadStep Unrecognised(LoadContext& ctx);
// Where a load goes whose chosen sounding could not be had (a cancelled choice of some formats,
// a sounding without data): back to the open dialog when the load chose its file there,
// otherwise to its end.
LoadStep OpenDialogAgain();

}  // namespace velt
