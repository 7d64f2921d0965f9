#pragma once
// The state the Soundingram's renderer shares with its Analyze toolbar: the toolbar window uses
// it as its own once it exists. Names as the toolbar spells them, the renderer's in comments.

#include <cstdint>
#include <functional>
#include <string>

#include "core/VbArray.h"

namespace platform {
class Surface;
}

namespace velt {

inline constexpr long kDiffRows = 11000;  // 0.1 mb a row up to 1100 mb, or a drawing position
inline constexpr float kDiffEmpty = -999.0f;

struct GramToolbarState {
    int16_t BottomPres = 0;          // highest surface pressure of the soundings, whole mb (ToolBottomPressure)
    int16_t DiffMode = 0;            // -1: panel 2 shows the difference (ToolDifference)
    float ToolSharedMax = 0, ToolSharedMin = 0;  // the x scale shared by a panel's items
    std::string EscapeWord;          // "EscapeKey" after Esc in the scanner (ToolEscWord$)
    int16_t BossRedraw = 0;          // the toolbar restores its buttons (ReplotFlag)
    // The difference panel: the two profiles on one grid, (row 0..11000, column 0..2), column 1
    // sounding 1 and column 2 sounding 2, -999 empty (DiffGrid); the difference profile
    // 1..DiffCount and its scale ends (DiffMax, DiffMin).
    vb::Array2<float> DiffWork;
    vb::Array<float> DiffLevels, DiffValues;
    int16_t DiffCount = 0;
    float DiffTop = 0, DiffBottom = 0;
    // The vertical offset of the first curve of a difference display, carried to the next
    // curves; -999 unset.
    double DiffOffset = -999;
    // "MSG//A$" of the item described last while the difference is on.
    std::string DiffTitle;

    // The Analyze toolbar's own variables. The analysed flag of each button is
    // GramNow.DrawnMark(code), which the renderer sets as it draws.
    std::string ParamShort;    // analysed caption of the button being handled
    std::string ParamCaption;  // its plain caption (the data check's kind word while it runs)
    int16_t ParamCode = 0;     // its code; 0 refuses the parameter
    int16_t ParamLimit = 3;    // parameters one panel may analyse
    int16_t ButtonWidth = 945; // normal button width, twips
    int16_t ToolWidth = 1035;  // window width chosen at load: 1035, 2000 or 2955 twips
    int16_t BarButtonHeight = 300;
    // Level counts of soundings 1 and 2 as the state file gives them.
    int16_t PresLvl1 = 0, WindLvl1 = 0, PresLvl2 = 0, WindLvl2 = 0, AllLvl1 = 0, AllLvl2 = 0;
    int16_t BossCountSave[3] = {0, 0, 0};
    int16_t RightPanel = 1;       // the panel of the next right-click
    int16_t HDFProfileFlag = 0;   // -1 while the loaded data is a lidar profile without winds
    // The redraw the toolbar asks for (the renderer when empty), and the Custom View's panel
    // picture that the marks hand the drawing back to while a Custom View panel is built, with
    // that panel's name, under which the panel keeps its settings file.
    std::function<void(int16_t)> Plot;
    platform::Surface* FusionPicture = nullptr;
    std::string FusionPanelName;
};
inline GramToolbarState GramTool;

}  // namespace velt
