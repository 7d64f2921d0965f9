#pragma once
// The Compare menu of the main window: the line and reference toggles, the comparison of two
// soundings, the overlay of up to five, the Lift command that traces every stored parcel, and
// the comparison of two hodographs. The comparison and the overlay keep each drawn sounding's
// parcel in a slot so that Lift can trace it later; Refresh ends either display.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

// The parcel of one drawn sounding, as the parcel trace needs it back.
struct ParcelSlot {
    long levels = 0;          // PresLvl
    float topPrs = 0;         // PRS(PresLvl)
    float parcelLevel = 0;    // the parcel source level index the analysis left
    float parcelPrs = 0, parcelTmp = 0, parcelDpt = 0;
    float sfcPrs = 0, sfcTmp = 0, sfcDpt = 0;
    float LCLprs = 0, LFCprs = 0, CCLprs = 0, ELprs = 0, cclELprs = 0;
    float MeanMixRat = 0, ConvTemp = 0, CAPEplus = 0;
    float LCLtemp = 0, CCLtemp = 0, MeanMixDewPt = 0;
    int16_t maxParcelLevel = 0;  // whole mb where the negative area balances the positive
    std::vector<float> ParcelTmb, EnvTmb;  // 1..upper bound of the parcel table (at most 1500)
    std::vector<float> Theta;              // 1..upper bound of Theta
};

// The state of the comparison and overlay displays. Flags hold -1/0. Tests reset the group
// with `Comparing = {}`.
// While the compared soundings are plotted PlotState.CompareFirst (the traces and winds in the
// colour given, the winds beside the normal column) stands for the comparison's drawing flag.
struct CompareState {
    int16_t CompareLabels = -1;     // a label line for each compared sounding
    int16_t ComparisonShown = 0;    // a hodograph comparison is on screen
    int16_t OverlayBase = 0;        // the first overlay step draws its base sounding
    int16_t OverlayColorIndex = -1; // the colour of the sounding being overlaid; -1 between steps
    // The parcel slots 1.. of the drawn soundings (slot 0 unused); empty when none is kept.
    std::vector<ParcelSlot> CompareStore;
    // What Refresh reloads the first sounding of a multi-sounding file with.
    long KeptNumVelts = 0, KeptSoundingNum = 0;
    std::string KeptVELTNAME, KeptDriveD, KeptVELTINFO;
    // The listed file's line buffer and start lines, and the scan mode, kept across a step.
    vb::Array<std::string> KeptStoredLines;
    long KeptStoredLineCount = 0;
    vb::Array<long> KeptStartLines;
    bool KeptLineTable = false;
    std::string KeptRadioScan;
    // The analysis-data boxes of the classic box, kept across the overlay's base redraw, and
    // the analyses-box option kept from the first overlay step.
    int16_t KeptThermoMain = 0, KeptThermoCAPE = 0, KeptThermoFog = 0;
    int16_t KeptAnalysesBox = 0;
    // The unattended comparison: "compare" and the earlier sounding's file name.
    std::string SpecialWord_s, SpecialPriorFile_s;
};
inline CompareState Comparing;

// Windows of other parts that these commands use; each installs its own while it exists.
struct CompareServices {
    std::function<void()> GotFocus;  // the main window's focus event
    // The Analyze toolbar draws its analyses again after a redraw.
    std::function<void()> RedrawAnalyses;
    // The Analyze toolbar's parcel trace (mode, top y of the plot); without the toolbar the
    // diagram's own parcel line is drawn.
    std::function<void(int mode, double plotTop)> Trace;
};
inline CompareServices CompareWindows;

inline constexpr const char* kReferenceMissingTitle = "Reference.Dat file is missing";
inline constexpr int kReferenceHelpTopic = 260;
inline constexpr const char* kVirtualLiftTitle = "Virutal Correction Limitation";
inline constexpr const char* kRefreshFile = "refresh.dat";
inline constexpr const char* kCompareFirstFile = "Compare 2.dat";   // the first sounding
inline constexpr const char* kCompareSecondFile = "Compare 1.dat";  // the second sounding

// ---- Line and reference toggles --------------------------------------------------------------
void PressureHeightToggle();     // mnuPrsHgt
void HeightCorrectionToggle();   // mnuHeightCorr
void ContrailToggle();           // mnuContrail
void IsaSoundingToggle();        // mnuICAO
void ReferenceSoundingToggle();  // mnuReference

// ---- Comparison, overlay, Lift ---------------------------------------------------------------
void CompareSounding();   // mnuCompare
void OverlaySounding();   // mnuOverlay
void LiftCommand();       // mnuLift
void CompareHodos();      // the hodograph comparison
// The comparison drawn again on the current target (the printer): the diagram without its
// boxes, the first sounding in colour 12 and the second in colour 1, each with its "#1 - " or
// "#2 - " line, from their work files; the first sounding is the current one afterwards.
// "error" in MSG when the diagram cannot be drawn.
void PrintComparison();
// The overlaid soundings drawn again on the current target (the printer): the diagram without
// the analyses box's tables, then each overlay file from slot 5 down to the lowest occupied
// one in its slot's colour, and the legend. "error" in MSG when the diagram cannot be drawn.
void PrintOverlays();
// The parcel of the current analysis into slot n (the store grows to hold it).
void StoreParcelSlot(std::size_t n);
// Puts slot n back into the sounding and analysis globals the parcel trace reads.
void RestoreParcelSlot(std::size_t n);

// Shared by the comparisons and the overlay for a first sounding of a multi-sounding file:
// refresh.dat from retrieve.dat and the values Refresh reloads it with; the text of DATM.LST;
// the line table and scan mode; and all of it put back after the second load (the index file
// rewritten, the listing sized to `keptNumVelts` soundings, the line table restored).
void KeepForRefresh();
void KeepLineTable();
std::string IndexFileText();
void PutMultiFileBack(long keptNumVelts, const std::string& indexText);

// After a comparison was drawn: the ISA, reference and line items unchecked (and the layers
// with them), the three line items disabled.
void CompareItemsOff();

// Puts these commands into MainMenuCommands (a command another part installed stays).
void InstallCompareCommands();

}  // namespace velt
