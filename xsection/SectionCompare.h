#pragma once
// Compare mode of the section window: two datasets one above the other, dataset #1 in the
// upper panel and #2 in the lower one, each with its own view settings. The slots' paths,
// folders and names are SectionView.PanelPathX / PanelDirX / PanelFileX (1..2); an empty name
// means an empty slot.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

struct SectionCompareState {
    // The slot whose dataset the dataset words now hold (0: none).
    int16_t CompareLoaded = 0;
};
inline SectionCompareState XCompare;

struct SectionCompareLinks {
    // The wind colour bar loaded from the "winds" gradient (file 0) when the mode is entered;
    // empty: the wind colours stay as they are.
    std::function<void(const std::string& gradient, int file)> ColorBarSet;
    // The Compare menu opened from code, as the Open command's guard announces.
    std::function<void()> ShowCompareMenu;
};
inline SectionCompareLinks XCompareLinks;

// Loads the dataset of slot XWin.CompareX into the dataset words unless it is loaded already.
void CompareSetSwitch();
// Puts a dataset into slot XWin.CompareX and draws.
void LoadCompareDataset();
// The Compare menu's entries belong to the section form (the main window installs compare
// commands of its own).
namespace section {
void mnuLoad1_Click();
void mnuLoad2_Click();
void mnuStopX_Click();
// The Compare menu's entries as the window's menu commands.
void InstallCompareCommands();
}  // namespace section

}  // namespace velt
