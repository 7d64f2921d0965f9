#pragma once
// The Soundingram's Scale item: the user gives the x axis a range for the next plot only.

#include <functional>
#include <string>

namespace velt {

// What the item drives in the window: the modal "Manually scale the X-Axis" dialog (it leaves
// ScaleMax -999 when the user did not accept a range), the window's Refresh and the renderer.
struct ScaleItemCalls {
    std::function<void()> showScaleDialog;
    std::function<void()> refresh;
    std::function<void(int)> plot;  // the renderer with its argument
};

// Seeds the dialog with the range now plotted; on acceptance the range serves one Refresh and
// one renderer run (GramNow.ManualXMin/ManualXMax), then ManualXMax is -999 again.
void ScaleItemClick(const ScaleItemCalls& calls);

// The dialog's verdict on its two boxes: both numbers and the minimum below the maximum.
// Sets ScaleMin and ScaleMax from what it could read.
bool AcceptScaleRange(const std::string& minText, const std::string& maxText);

inline constexpr const char* kScaleRangeInvalid = "Min/Max values are not valid.";
inline constexpr const char* kScaleRangeTitle = "Data problem";

}  // namespace velt
