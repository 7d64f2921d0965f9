#pragma once
// The words a section is built with, shared by the create dialog, the section window and their
// callers (live updating, the grid map, the composite sounding), and what the section window
// shows of a hidden run. Each group is one plain struct with one instance; `Section = {}` is
// the state before any section.
//
// Names kept elsewhere: the dataset's file name is Words.DataSet_s (DataSet$), its folder
// Paths.DriveX; the composite mode is Modes.MergeMode; the quick load of one file that Start
// runs is Modes.XSAutoBuild (QuickLoad), which the load driver reads; the dialog being open is
// Modes.CrossXActive (XDialogActive).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/VbArray.h"

namespace velt {

// At most this many soundings make a section.
inline constexpr int16_t kSectionLimit = 3000;

// The section kinds and directions as the dataset writes them.
namespace section {
inline constexpr std::string_view Distance = "DISTANCE";
inline constexpr std::string_view Time = "TIME";
inline constexpr std::string_view Forward = "FORWARD";
inline constexpr std::string_view Reverse = "REVERSE";
}  // namespace section

struct SectionWords {
    std::string Method;       // "DISTANCE", "TIME" or empty; kept between sections
    std::string Direction_s;  // "FORWARD" for a time section, empty for a distance section
    std::string Description_s;  // the dataset's description (header line 2)
    int16_t iSetX = 0;        // soundings in the section; the builder's segment number
    int16_t QuickTimeHeight = 0;  // -1: the section is to be a time-height diagram
    int16_t AutoTimeSection = 0;  // -1: the dialog builds a time section by itself, unseen
    std::string BatchKind_s;      // "CrossData": the same, asked by a batch run
    int16_t DTGfromInfo = 0;      // -1: the soundings' date-times stand in their information lines
    int16_t DTGfound = 0;         // -1: the soundings carry usable date-times (no hour column)
    std::string LoaderHint_s;     // "Known" while the automatic start loads its file
    std::string StatusMSG;        // "error" when the section window could not open its dataset

    // Capacity: SectionLimit is set by the section window (SetMaxData), MaxSoundings is what
    // the dialog's per-sounding arrays are sized to.
    int16_t SectionLimit = 0;
    int16_t MaxSoundings = 0;

    // The builder's callers: AppendFile (an append caller names the segment and its time),
    // AppendMode (a live section is extended; ij is the caller's sounding number),
    // UpdatingDataset (a live section is rewritten).
    int16_t AppendFile = 0;
    int16_t AppendMode = 0;
    int16_t UpdatingDataset = 0;
    int16_t ij = 0;

    // The selection rule of a multi-sounding file (the selector keeps it for automatic time
    // sections): "every" with SelectValue1 the step and SelectValue2 the start, or "range"
    // with SelectValue1 the first and SelectValue2 the last sounding. SelectCount is what the
    // selector chose (negative: save the section at once).
    std::string SelectMode;
    int16_t SelectValue1 = 0, SelectValue2 = 0;
    int16_t SelectCount = 0;
    // The number of soundings the selector chose in a multi-sounding file (the shared test).
    int16_t ChosenCount = 0;
    // The soundings a section built by itself left out, each named as it was left out.
    long LeftOutCount = 0;

    // Where the create dialog stood, kept between openings (twips).
    int XDialogLeft = 0, XDialogTop = 0;

    // Per listed sounding 1..MaxSoundings (index 0 unused): the position as the builder took it
    // (decimal degrees, unsigned, 32 bits) with its hemisphere letters, and the time-axis value.
    // The create dialog owns them; the builder and the checks fill and read them.
    vb::Array<float> LatX, LonX;
    vb::Array<std::string> LatHemX, LonHemX;
    vb::Array<int16_t> HourX;
    // The new sounding's position as the time-section test compares it.
    float xLat = 0, xLon = 0;

    bool Hidden() const { return AutoTimeSection != 0 || BatchKind_s == "CrossData"; }
};
inline SectionWords Section;

// What the section window shows while the dialog builds a time section unseen: its label
// InfoBox and its progress bar ProgressBar1 (positions in twips). The window copies these onto
// its controls whenever Show is called (empty while no section window is open).
struct SectionWindowState {
    std::string InfoBoxCaption;
    bool InfoBoxVisible = false;
    int InfoBoxLeft = 0, InfoBoxTop = 0;
    int ProgressValue = 0;
    bool ProgressVisible = false;
    int ProgressLeft = 0, ProgressTop = 0;
    std::function<void()> Show;
};
inline SectionWindowState SectionWindow;

// The section window's view options and controls that opening a dataset reads and sets. The
// section view settings file fills the options once the window keeps one; until then they
// hold the defaults a new installation starts with.
struct SectionViewState {
    float TopPressure = 100;              // upper pressure limit of the section, mb (UpperMb)
    int16_t SectionPanels = 1;            // panels of the window, 1..4
    std::string SectionHeightMode = "MSL";  // height reference of a time section's axis
    std::string HeightModeX;              // the one the open section is drawn with
    int16_t ColorizeTF = 0;               // colour the first analysis (ColorFill)
    int16_t WindColors = 0;               // the section winds are coloured
    int16_t WideSkewTOn = 0;              // the wide skew-T stands beside the section
    // The pressure read-out PresBox (twips): opening a dataset moves it out of sight.
    int PresBoxLeft = 0, PresBoxTop = 0;
    // The open dialog: the last file-type choice, and in compare mode the panel (1 upper,
    // 2 lower) the chosen file is for, with each panel's path, folder and name.
    int XFilterIndex = 1;
    int16_t ComparePanel = 0;
    vb::Array<std::string> PanelPathX{0, 2}, PanelDirX{0, 2}, PanelFileX{0, 2};
};
inline SectionViewState SectionView;

// CrossSection.SetMaxData: the section's capacity.
void SetMaxData();
// The dialog's capacity: SectionLimit set when it is not yet, MaxSoundings taken from it, the
// four coordinate arrays sized 0..MaxSoundings and cleared.
void SizeCoordArrays();

// The shared word MSG compared as the section code tests it.
bool MsgIs(std::string_view word);

}  // namespace velt
