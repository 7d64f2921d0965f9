#pragma once
// The Time-Height Diagram Batch-Load Options window's work without its widgets: what its
// controls do to the batch image settings, the analyses test, and Save, which writes the
// batch-mode view settings, BatchXauto<cfg>.txt and the "XXX" batch image file that a
// time-section batch command reads back.

#include <functional>
#include <optional>
#include <string>

namespace velt {

// The windows the options window opens, installed by the program (a missing one fails loudly).
struct BatchLoadLinks {
    // The FTP settings window for an upload kind ("BatchXXimage", "BatchXXdata").
    std::function<void(const std::string& kind)> FtpSettings;
    // The advanced export window, modal.
    std::function<void()> ExportSettings;
    // A time-section batch picture sent with the logon settings of "BatchXXimage".
    std::function<void(const std::string& path)> UploadImage;
    // The data export of a time-section batch: the export window loaded hidden on its
    // time-height configuration writes the export of the loaded file and closes before this
    // returns.
    std::function<void()> BatchExport;
};
inline BatchLoadLinks BatchLoadWindows;

inline constexpr const char* kBatchFormatLine =
    "Batch Format:  VELT.EXE Time-Section,Config#,DataPath\\DataFilename";
inline constexpr const char* kAnalysesSaved = "The currently active set of diagram analyses will be saved.";
inline constexpr const char* kNoAnalyses = "There are no diagram analyses options currently in affect.";

// Analyses are active: with more than one panel when a panel has a parameter (panel-list
// entries 1, 6, 11, 16 above 0), with one panel when the toolbar list holds an analysis.
bool BatchAnalysesActive();
// The text of the name box: the manual name, or the token template up to its last ".".
void BatchNameTyped(const std::string& text);
// The first character of the token template that may not stand in a file name ("." allowed).
std::optional<char> BadTokenCharacter(const std::string& text);
// Save: false (nothing written) when an image is asked for and its name is empty or refused.
bool SaveBatchLoadOptions();
// The "Config# -- Configuration Options" button: its note, then the Program Options on the
// system-configuration tab.
void BatchConfigOptions();
// The two FTP buttons and the export settings button.
void BatchFtpSettings(const std::string& kind);
void BatchExportSettings();
// The Video button.
void BatchVideo();

}  // namespace velt
