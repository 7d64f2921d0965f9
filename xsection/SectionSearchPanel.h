#pragma once
// The section window's UpdatePanel (its line Label1(0) over the bar SSPanel1) as the long
// analysis searches show their progress in it: the most unstable parcel searched CAPE by CAPE
// while a section is built, the effective-inflow search of a sounding analysed for the window.

#include "analysis/SearchProgress.h"

namespace velt {

class SectionSearchPanel : public ProgressHost {
public:
    bool Visible() const override;
    void SetVisible(bool on) override;
    void SetFloodType(int type) override;
    void SetFloodColor(long rgb) override;
    void SetPercent(double percent) override;
    void SetLine(int line, const std::string& text) override;
    void Refresh() override;
};

// The one panel, installed as SearchProgress.SectionPanel by the section window while it exists.
SectionSearchPanel& SectionUpdatePanel();

}  // namespace velt
