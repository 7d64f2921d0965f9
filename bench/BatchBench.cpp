// One unattended run over the real GTS bulletin file through the main window (offscreen): every
// sounding ("All") loaded and analysed, its diagram drawn and saved as a JPG image, and written
// into one consolidated CSV file. What a timer run over a bulletin costs from the file to the
// last output.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/LookupTables.h"
#include "app/HookWiring.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/RunDriver.h"
#include "automation/ui/BatchWindowsInstall.h"
#include "bench/BenchScratch.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/QtImageFiles.h"
#include "sounding/SoundingIndex.h"

namespace {

namespace fs = std::filesystem;

// Sets up a scratch tree and a loaded main window once, then repeats the whole batch run on them.
// The run is steered through global state: Paths and Pgm are set once, while the Sys batch
// settings are written again before every pass, and StartUpCode takes no arguments. Output folders
// are emptied with the clock stopped, so a pass neither finds nor pays for the files of the one
// before. The window is unloaded before the tree is deleted.
std::string Folder(const std::string& root, const char* name) {
    fs::create_directories(root + name);
    return root + name + "/";
}

// Deletes what is inside but keeps the folder itself, which the next run writes to. The folder
// must exist, since the directory iterator throws otherwise.
void EmptyFolder(const std::string& folder) {
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
}

void BM_BatchRunAllImagesAndConsolidatedCsv(benchmark::State& state) {
    using namespace velt;
    const std::string gts = std::string(VELT_TESTDATA_DIR) + "/temp/gts_TEMP_PILOT_part1.txt";
    if (!fs::exists(gts)) {
        state.SkipWithError("the real GTS bulletin file is not here");
        return;
    }
    const std::string root = velt::bench::ScratchFolder("velt-batch-bench");
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    // Settings and data folders all point into the scratch tree, so the run works apart from the
    // user's own.
    Paths.DriveUser = Paths.DriveConfigs = Folder(root, "user");
    Paths.DriveAllUsers = Folder(root, "tables");
    Paths.DriveD = Folder(root, "data");
    Paths.ServerPC = -1;
    MakeWETFile();
    MakeSATFile();
    Pgm.ScreenColor = 15;
    Pgm.DefaultDiagram_s = "Main";
    Start.PrinterName = "Printer";
    const std::string pix = Folder(root, "pix"), csv = Folder(root, "csv");
    PathSys.DriveAllUsersManual = Folder(root, "alt");
    platform::Forms::Register<SoundingWindow>("Sounding");
    RegisterBatchWindows();
    // The prompts and image objects are declared before the scopes that refer to them; locals are
    // destroyed in reverse order, so they outlive those scopes.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped(prompts);
    platform::QtImageFiles images;
    platform::ScopedImageFiles scopedImages(images);
    platform::Forms::Load("Sounding");
    platform::Forms::Show("Sounding");
    // Handles the events queued by showing the window now, so that they are not counted in the
    // first timed pass.
    QApplication::processEvents();

    long soundings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EmptyFolder(pix);
        EmptyFolder(csv);
        Sys.DownloadPixDrive_s = pix;
        Sys.CSVEncodeFolder = csv;
        Sys.BeepAfterBatch = 0;
        Sys.DownloadDisplay_s = "Sounding";
        Sys.DownloadDisplayOption_s = "File";
        Sys.DownloadFileType_s = "JPG";
        Sys.BatchMode_s = "Manual";
        Sys.BatchName_s = "gts_";
        Sys.MultipleSoundingsOption_s = "All";
        Sys.DownloadEncodeCSV_TF = -1;
        Sys.SeparateFiles = 0;
        Sys.StartMode_s = "Now";
        Sys.DownloadLocation_s = "PC";
        Sys.DownloadNamePC_s = gts;
        state.ResumeTiming();
        StartUpCode();
        soundings = Batch.SoundingsStepped;
    }
    state.counters["soundings"] = static_cast<double>(soundings);
    Words.MSG = "Fusion";  // closed as a hand-over: no settings written, no work files removed
    platform::Forms::Unload("Sounding");
    fs::remove_all(root);
}
BENCHMARK(BM_BatchRunAllImagesAndConsolidatedCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform already chosen in the environment. This must come before
    // QApplication is constructed, which is when Qt picks its platform.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velt::InstallHooks();
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so anything left over is a mistyped option and
    // ends the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
