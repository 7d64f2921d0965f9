#pragma once
// The process panel of the window in front, as the long analysis searches (the most unstable
// parcel searched CAPE by CAPE, the slow downdraft CAPE, the effective-inflow search) show their
// progress in it: the bar is the front window's flood bar, the two lines and the panel's state
// are those of the progress panel that the loads use (the Custom View's while it draws).

#include "analysis/SearchProgress.h"

namespace velt {

class ProcessPanelHost : public ProgressHost {
public:
    bool Visible() const override;
    void SetVisible(bool on) override;
    void SetFloodType(int type) override;
    void SetFloodColor(long rgb) override;
    void SetPercent(double percent) override;
    void SetLine(int line, const std::string& text) override;
    void Refresh() override;
};

// The one host, installed as SearchProgress.ProcessPanel by the main window while it exists.
ProcessPanelHost& MainProcessPanel();

}  // namespace velt
