#pragma once
// The section window CrossSection without its widgets: how it is entered (LoadCode), the
// time-section batch its activation runs, its close, the redraw entries (the common redraw,
// the redraw of a new dataset, the restore from a zoom, the per-panel redraw), the rescale of
// its fonts on Resize, and its dataset commands (New, Open, Save to New File, Properties,
// Edit). The window (xsection/ui/CrossSectionForm) installs what only it can do in XForm and
// hands these its events.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

struct SectionFormLinks {
    // The drawing driver: draws the open section ("" or "null" as mode word).
    std::function<void(const std::string& word)> GraphX;
    // The analysis driver: analyses and draws one parameter code over the section.
    std::function<void(int16_t code)> GridX;
    // The analysis driver's full redraw: every listed analysis drawn again over the section.
    std::function<void()> RedrawAnalyses;
    // The caption and the menu states after a change.
    std::function<void()> Titles;
    // The panel controls set up for SectionPanels (true: the panels' choices are kept).
    std::function<void(bool keep)> LoadMultiPanels;
    // The panels' combo boxes show their parameters.
    std::function<void()> SetPanelCombos;
    // The window placed (twips); the Resize this causes is ignored through MSG "sizing".
    std::function<void(int left, int top, int width, int height)> Place;
    // Another top-level window unloaded by name ("Sounding", "Fusion", "VADRHI", "WorldMap",
    // "VELTWIN", "CrossSectionX").
    std::function<void(const std::string& name)> UnloadWindow;
    // The newest file of a folder that matches a pattern (the batch's input search).
    std::function<std::string(const std::string& folder, const std::string& pattern)> MostRecentFile;
    // The window's picture written to an image file; false when nothing was written.
    std::function<bool(const std::string& path)> SaveImage;
    // The window's Stop button: shown with its caption, or hidden (empty caption).
    std::function<void(const std::string& caption)> ShowStop;
    // The real-time countdown started.
    std::function<void()> StartRealTime;
    // The text editor on the whole file DriveD + VELTNAME (modal); sets XWin.DialogChangedTF
    // when saved and leaves the name it saved under in VELTNAME and DriveD.
    std::function<void()> NotePad;
    // The work files of the run removed when the last window closes.
    std::function<void()> ExitCleanUp;
    // The program ends (after the last window closed, or the batch asked for it).
    std::function<void()> EndProgram;
    // The window shown in front again.
    std::function<void()> ShowWindow;
};
inline SectionFormLinks XForm;

// ---- Start-up and close ------------------------------------------------------------------
void CrossSection_FormLoad();
void CrossSection_LoadCode();
// The Activate event: the pending time-section batch.
void CrossSection_Activate();
// QueryUnload: the section system settings saved unless another window takes over.
void CrossSection_QueryUnload();
// Unload: true when this was the last top-level window (the program then ends).
bool CrossSection_Unload();

// The batch of one activation: the file found, the section built, the picture saved. The
// picture's file stem by the batch naming ("Manual", "Automatic", "Manual/Tokens").
std::string BatchImageStem(const std::string& naming, const std::string& manualName, const std::string& tokens);

// The batch-load file of the configuration read into the active analyses and the four panels.
void CrossSection_ReadBatchAuto();

// ---- Redraw --------------------------------------------------------------------------------
void mnuRefresh_Click();
void PlotNewDiagram();
void mnuRestore_Click();
void ColorPanels();
// The replay of the active analyses (BosXCodes 1..BosXC) through the Analyze toolbar's
// buttons (xsection/SectionToolbar.cpp).
void BossXPlot();
void PanelBar(int16_t panel, int16_t code);
// Resize: the window's state (platform::windowstate) and size in twips.
void CrossSection_Resize(int state, float width, float height);

// ---- Dataset commands ----------------------------------------------------------------------
void mnuNewSection_Click();
void mnuOpenSection_Click();
void mnuSaveDataset_Click();
void mnuProperty_Click();
void mnuEditFile_Click();
void mnuProcessed_Click();

// Line 3 of a dataset with the four characters two after its first "=" replaced by the count.
std::string SoundingCountLine(const std::string& line, long count);
// Line 1 of a dataset as the present writer lays it out, its program and title kept.
std::string PresentStampLine(const std::string& line);

}  // namespace velt
