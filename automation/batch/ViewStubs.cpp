#include "automation/batch/ViewStubs.h"

#include "automation/batch/BatchWindows.h"
#include "automation/internet/InternetState.h"

namespace velt {

namespace {

std::function<void()> Recorder(const char* call) {
    return [call] { ViewStubs.calls.emplace_back(call); };
}

}  // namespace

void InstallViewStubs() {
    BatchWindowSet& w = BatchWindows;
    w.CustomViewLoaded = [] { return ViewStubs.customViewLoaded; };
    w.LoadCustomView = [] {
        ViewStubs.calls.emplace_back("Fusion.Load");
        ViewStubs.customViewLoaded = true;
    };
    w.UnloadCustomView = [] {
        if (!ViewStubs.customViewLoaded) return;
        ViewStubs.calls.emplace_back("Fusion.Unload");
        ViewStubs.customViewLoaded = false;
    };
    w.FusionOpen = Recorder("Fusion.mnuOpen_Click");
    w.Fuser = Recorder("Fusion.Fuser");
    w.FusionSaveImage = [] {
        ViewStubs.calls.emplace_back("Fusion.mnuSaveImage_Click");
        Net.F_s.clear();
    };
    w.FusionTitles = Recorder("Fusion.Titles");
    w.OpenCustomView = [] {
        ViewStubs.calls.emplace_back("Sounding.mnuCustom_Click");
        ViewStubs.customViewLoaded = true;
    };
}

}  // namespace velt
