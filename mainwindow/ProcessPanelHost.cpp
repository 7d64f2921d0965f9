#include "mainwindow/ProcessPanelHost.h"

#include "core/ProgramState.h"
#include "sounding/FloodBars.h"
#include "sounding/ProgressPanel.h"

namespace velt {

namespace {

// The loads' panel of the window that draws: the Custom View's while it renders, else the
// program's (on the main window).
ProgressListener* Panel() { return Modes.CustomViewMode ? Progress.CustomViewForm : Progress.ProgressForm; }

}  // namespace

bool ProcessPanelHost::Visible() const {
    const ProgressListener* p = Panel();
    return p && p->PanelShown();
}

// The panel comes up with the loads' texts (StatusUpdate); the searches never hide it.
void ProcessPanelHost::SetVisible(bool) {}

void ProcessPanelHost::SetFloodType(int type) { velt::SetFloodType(FrontFloodBar(), static_cast<int16_t>(type)); }

void ProcessPanelHost::SetFloodColor(long rgb) {
    if (ProgressListener* p = Panel()) p->SetFloodColor(rgb);
}

void ProcessPanelHost::SetPercent(double percent) { SetFloodPercent(FrontFloodBar(), percent); }

void ProcessPanelHost::SetLine(int line, const std::string& text) {
    if (ProgressListener* p = Panel()) p->SetSearchLine(line, text);
}

void ProcessPanelHost::Refresh() {
    if (ProgressListener* p = Panel()) p->RefreshPanel();
}

ProcessPanelHost& MainProcessPanel() {
    static ProcessPanelHost host;
    return host;
}

}  // namespace velt
