#pragma once
// The analysis-run fixture with the real Norman profile loaded as a sounding, the run-order
// trace switched on, and a recorder of the search progress panels.

#include <string>
#include <vector>

#include "analysis/BatteryNeighbours.h"
#include "analysis/SearchProgress.h"
#include "analysis/tests/NormanProfile.h"
#include "analysis/tests/PipelineTestSupport.h"

namespace velt::test {

// A progress panel that writes down what it is told.
struct PanelRecorder : ProgressHost {
    bool visible = false;
    std::vector<std::string> calls;
    bool Visible() const override { return visible; }
    void SetVisible(bool on) override {
        visible = on;
        calls.push_back(on ? "show" : "hide");
    }
    void SetFloodType(int type) override { calls.push_back("flood " + std::to_string(type)); }
    void SetFloodColor(long rgb) override { calls.push_back("color " + std::to_string(rgb)); }
    void SetPercent(double percent) override { calls.push_back("percent " + std::to_string(percent)); }
    void SetLine(int line, const std::string& text) override {
        calls.push_back("line " + std::to_string(line) + " " + text);
    }
    void Refresh() override { calls.push_back("refresh"); }
};

class ParcelTest : public PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        RunTrace = {};
        RunTrace.On = true;
        SearchProgress = {};
    }
    void TearDown() override {
        RunTrace = {};
        SearchProgress = {};
        PipelineTest::TearDown();
    }

    // The Norman sounding, every level a wind level at its height above the station.
    static void SetNormanSounding() {
        std::vector<PLevel> p;
        std::vector<WLevel> w;
        for (const ProfileRow& r : kNormanProfile) {
            p.push_back({r.P, r.T, r.Td});
            w.push_back({r.Z - kNormanProfile[0].Z, static_cast<int16_t>(r.dir), r.spd});
        }
        SetSounding(p, w, kNormanProfile[0].Z);
    }

    // Whether the trace holds `later` after `earlier`.
    static bool CalledBefore(const std::string& earlier, const std::string& later) {
        const auto& c = RunTrace.Calls;
        for (std::size_t i = 0; i < c.size(); ++i)
            if (c[i] == earlier)
                for (std::size_t j = i + 1; j < c.size(); ++j)
                    if (c[j] == later) return true;
        return false;
    }
    static bool Called(const std::string& name) {
        for (const std::string& c : RunTrace.Calls)
            if (c == name) return true;
        return false;
    }
    static std::vector<std::string> Passes() {
        std::vector<std::string> passes;
        for (const std::string& c : RunTrace.Calls)
            if (c.rfind("pass ", 0) == 0) passes.push_back(c);
        return passes;
    }
};

}  // namespace velt::test
