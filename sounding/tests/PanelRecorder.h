/*
 * Tests can compare a whole run of panel calls with a list of strings, because the overrides
 * append their text to one vector in the order they are called.
 */
#pragma once
// A progress panel for tests: records what it was told, one line per call, and can be made to
// fail where a window's panel could.

#include <stdexcept>
#include <string>
#include <vector>

#include "sounding/ProgressPanel.h"

namespace velt::test {

struct PanelRecorder : ProgressListener {
    std::vector<std::string> calls;
    bool failInfo = false;
    bool failHide = false;

    void ShowPanel(const std::string& f) override { calls.push_back("show " + f); }
    void SetInfoText(const std::string& t) override {
        // Thrown before the line is added, so a failed call leaves no trace, whereas HidePanel
        // records first and then throws.
        if (failInfo) throw std::runtime_error("label gone");
        calls.push_back("info " + t);
    }
    // No blank is added after the word: "type RAW" means the caller passed " RAW", and "typeRAW"
    // means it passed "RAW".
    void SetTypeText(const std::string& t) override { calls.push_back("type" + t); }
    void SetProgressText(const std::string& t) override { calls.push_back("progress" + t); }
    void RefreshPanel() override { calls.push_back("refresh"); }
    void ShowLockText(const std::string& t) override { calls.push_back("lock " + t); }
    void PlaceTypePanel() override { calls.push_back("place"); }
    void HidePanel() override {
        calls.push_back("hide");
        if (failHide) throw std::runtime_error("no panel on this window");
    }
    void SetForeColor(int n) override { calls.push_back("color " + std::to_string(n)); }
    void ShowFlood(int type, double percent) override {
        // std::to_string writes a double with six decimals, so 50 percent is recorded as
        // 50.000000.
        calls.push_back("flood " + std::to_string(type) + " " + std::to_string(percent));
    }

    long count(const std::string& call) const {
        long n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

}  // namespace velt::test
