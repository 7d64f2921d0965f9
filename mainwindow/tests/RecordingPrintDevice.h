#pragma once
// A printer for the main window's print tests: its page records what is drawn on it, and a
// document is open from the first thing drawn or printed until it is ended or abandoned.

#include <string>
#include <vector>

#include "platform/RecordingSurface.h"
#include "tools/printing/PrintDevice.h"

namespace velt::test {

class RecordingPrintDevice : public printing::PrintDevice {
public:
    std::string DeviceName() const override { return "Recorder"; }
    int Orientation() const override { return orientation_; }
    bool SetOrientation(int o) override {
        orientation_ = o;
        return true;
    }
    int PaperSize() const override { return 1; }
    int Copies() const override { return 1; }
    void SetCopies(int) override {}
    platform::Surface& Page() override {
        open_ = true;
        return page;
    }
    void PrintText(const std::string&) override { open_ = true; }
    void NewPage() override {}
    void EndDoc() override { open_ = false; }
    void KillDoc() override { open_ = false; }
    bool DocOpen() const override { return open_; }
    std::vector<std::string> Installed() const override { return {DeviceName()}; }
    void Select(const std::string&) override {}
    platform::RecordingSurface page{1100, 850, 1440.0 / 100};

private:
    int orientation_ = 2;
    bool open_ = false;
};

}  // namespace velt::test
