/*
 * Serves the batch run's Custom View requests without a window. InstallViewStubs puts lambdas into
 * the BatchWindows entries that are still empty; they log to the shared ViewStubs and keep its
 * loaded flag, which CustomViewLoaded reports.
 */
#include "automation/batch/ViewStubs.h"

#include "automation/batch/BatchWindows.h"
#include "automation/internet/InternetState.h"

namespace velt {

namespace {

// Keeps the pointer, not a copy, so the argument must outlive the entry; the string literals
// passed below do.
std::function<void()> Recorder(const char* call) {
    return [call] { ViewStubs.calls.emplace_back(call); };
}

// An entry the Custom View window installed stays its own.
template <class F, class G>
void Fallback(F& entry, G&& recorder) {
    if (!entry) entry = std::forward<G>(recorder);
}

}  // namespace

void InstallViewStubs() {
    BatchWindowSet& w = BatchWindows;
    Fallback(w.CustomViewLoaded, [] { return ViewStubs.customViewLoaded; });
    Fallback(w.LoadCustomView, [] {
        ViewStubs.calls.emplace_back("Fusion.Load");
        ViewStubs.customViewLoaded = true;
    });
    Fallback(w.UnloadCustomView, [] {
        // An unload with nothing loaded leaves no trace in the call list.
        if (!ViewStubs.customViewLoaded) return;
        ViewStubs.calls.emplace_back("Fusion.Unload");
        ViewStubs.customViewLoaded = false;
    });
    Fallback(w.FusionOpen, Recorder("Fusion.mnuOpen_Click"));
    Fallback(w.Fuser, Recorder("Fusion.Fuser"));
    Fallback(w.FusionSaveImage, [] {
        ViewStubs.calls.emplace_back("Fusion.mnuSaveImage_Click");
        Net.F_s.clear();
    });
    Fallback(w.FusionTitles, Recorder("Fusion.Titles"));
    Fallback(w.OpenCustomView, [] {
        ViewStubs.calls.emplace_back("Sounding.mnuCustom_Click");
        ViewStubs.customViewLoaded = true;
    });
}

}  // namespace velt
