#pragma once
// The commands of the section window's menus that belong to the window itself: the help and
// web entries, About and Exit, Auto-Load, Batch-Load, Print, Save Image, Copy, Custom View,
// Analyze, Diagram Options, Program Options, Colorize Analyses, Gradient Editor and SNR.
// What only a window can do (capture the picture, print it, unload itself) and the dialogs
// that belong to other parts of the program are reached through XMenu, which the window and
// the program fill.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/VbArray.h"

namespace platform {
class Surface;
}

namespace velt {

class PictureWindow;

struct SectionMenuLinks {
    // The window's picture as the image saver captures it.
    std::function<PictureWindow*()> Picture;
    // The window's client area captured onto the clipboard.
    std::function<void()> CopyToClipboard;
    // The section printed on the chosen printer (MSG names what is printed); AbortMSG
    // "Cancel" when the print dialog was cancelled.
    std::function<void()> PrintPlot;
    // The window unloads itself.
    std::function<void()> Exit;
    // Other windows, which the program installs at start-up: the Analyze toolbar, the options
    // dialog, Program Options, About, the gradient editor, the signal-to-noise threshold
    // window, the batch-load options and the Custom View. A command whose window is not
    // installed throws HookMissing (About alone falls back to a plain box with the title).
    std::function<void()> ToolXSection, DiagramX, Config, AboutVELT, GradientEditor, ToolSNR, CrossSectionBatch, Fusion;
};
inline SectionMenuLinks XMenu;

struct SectionMenuWords {
    // The batch-load hand-over: the four panels' choices, five items a panel (1..20).
    vb::Array<std::string> BatchPanels{50};
    int16_t ToolResetTF = 0;
    int16_t PlotBusyTF = 0;
    int16_t LastCode = 0;
    float LastInterval = 0;
    int16_t ConfigTab = 0, ii = 0;
    // Presence of the special quantities in the section (set by Analyze).
    int16_t OzoneFlag = 0, LiquidWaterFlag = 0, VaporDensityFlag = 0, OmegaFlag = 0, WindWFlag = 0,
            BackscatterAvailable = 0, SNRAvailable = 0;
    // The last information box of the window (title, text).
    std::string InfoTitle, InfoText;
};
inline SectionMenuWords XMenuWords;

// The default name of a saved picture: the dataset's name up to its first ".".
std::string SectionImageName(const std::string& dataSet);
// The wave files of the program folder played to their end.
void PlayProgramSound(const std::string& wav);
// The batch-load file (BatchXauto<cfg>.txt in the user folder) written from the active
// analyses and BatchPanels: the count, the codes, then the 50 panel-list entries, one a line.
void WriteBatchAuto();

// The section form's menu items. They live in the form's namespace because the main window
// has items of the same names (Custom View, SNR, ...) with procedures of its own.
namespace section {
void mnuMain_Click();
void mnuContents_Click();
void mnuSupport_Click();
void mnuStdVid_Click();
void mnuAdvVid_Click();
void mnuLicense_Click();
void mnuWeb_Click();
void mnuDownload_Click();
void mnuVideos_Click();
void mnuAbout_Click();
void mnuExit_Click();
void mnuAutoLoad_Click();
void mnuBatchLoad_Click();
void mnuPrint_Click();
void mnuImage_Click();
void mnuCopy_Click();
void mnuCustom_Click();
void mnuAnalyze_Click();
void mnuDiagram_Click();
void mnuProgram_Click();
void mnuColorize_Click();
void mnuEditor_Click();
void mnuSNR_Click();
void mnuDiagLog_Click();
void mnuSet_Click();
}  // namespace section

}  // namespace velt

namespace velt {

// The commands of entries that other parts of the window carry out (the zoom help, the
// interpolation, the live section, the views out of the section, the compare mode, ...), by
// entry name, installed while the window is loaded. Running an entry without one throws
// HookMissing.
inline std::map<std::string, std::function<void()>> SectionMenuCommands;
// Runs the command of an entry that SectionMenuCommands may hold.
void RunSectionMenuCommand(const std::string& name, const std::string& caption);

}  // namespace velt
