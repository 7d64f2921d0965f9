#include "xsection/SectionSearchPanel.h"

#include "xsection/SectionUpdate.h"

namespace velt {

bool SectionSearchPanel::Visible() const { return XUpdate.PanelVisible; }

void SectionSearchPanel::SetVisible(bool on) {
    XUpdate.PanelVisible = on;
    Refresh();
}

// The bar always shows its percentage.
void SectionSearchPanel::SetFloodType(int) {}

void SectionSearchPanel::SetFloodColor(long rgb) { XUpdate.BarColor = rgb; }

void SectionSearchPanel::SetPercent(double percent) { XUpdate.Progress = static_cast<int>(percent); }

// The panel has one line; the hint of the main window's second line has no place in it.
void SectionSearchPanel::SetLine(int line, const std::string& text) {
    if (line == 1) XUpdate.PanelCaption = text;
}

void SectionSearchPanel::Refresh() {
    if (XUpdateLinks.RepaintPanel) XUpdateLinks.RepaintPanel();
}

SectionSearchPanel& SectionUpdatePanel() {
    static SectionSearchPanel panel;
    return panel;
}

}  // namespace velt
