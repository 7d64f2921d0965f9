#pragma once
// Copies the diagram settings in force into the controls of the "Sounding Diagram Options "
// window, so that it always shows the current state, and keeps two derived settings
// consistent: an automatic base pressure whenever the elevation layer is off, and the wide
// display flag (analyses box shown in both widths).

#include <functional>
#include <string>
#include <string_view>

namespace velt {

// The window's controls as the loader sees them: each by its name and, for a member of a
// control array, its index (kNoIndex for a single control).
class DiagramOptionControls {
public:
    static constexpr int kNoIndex = -1;
    virtual ~DiagramOptionControls() = default;
    // Selects an option button or ticks a check box (false clears the tick).
    virtual void SetValue(std::string_view name, int index, bool on) = 0;
    virtual void SetEnabled(std::string_view name, int index, bool on) = 0;
    virtual void SetVisible(std::string_view name, int index, bool on) = 0;
    virtual void SetCaption(std::string_view name, int index, const std::string& caption) = 0;
    virtual void SetText(std::string_view name, int index, const std::string& text) = 0;
    // The thickness list: emptied, filled, one item selected.
    virtual void ClearList(std::string_view name) = 0;
    virtual void AddItem(std::string_view name, const std::string& item) = 0;
    virtual void SetListIndex(std::string_view name, int index) = 0;
};

// The window's single instance, created by the window side when it does not exist yet.
struct DiagramOptionsWindow {
    std::function<DiagramOptionControls*()> Instance;
};
inline DiagramOptionsWindow DiagramOptions;

// Fills the controls from the settings. With "SkewT2" in MSG only the pressure, axis, grid,
// temperature, format and reference-line controls are filled (the wide display flag is then
// left alone). Without a window instance only the derived settings are kept.
void LoadDiagram();

}  // namespace velt
