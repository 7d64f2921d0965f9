// One Soundingram batch run in the process, offscreen: the batch-load settings read, the newest
// Vienna file of the sample folder found and its last sounding opened, the temperature drawn in
// panel 1 and the picture saved as a PNG (no upload).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "app/ui/FirstWindows.h"
#include "bench/BenchScratch.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/SoundingramSettings.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Forms.h"
#include "platform/ImageFiles.h"
#include "platform/Prompts.h"
#include "platform/QtImageFiles.h"
#include "soundingram/GramBatch.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ui/SoundingramForm.h"
#include "xsection/BatchImageSettings.h"

namespace {

namespace fs = std::filesystem;

// The run's settings are written first and the in-memory state is then cleared. Each pass calls
// the form's activation handler directly with the start flag set.
void BM_GramBatchRunOfTheViennaFile(benchmark::State& state) {
    using namespace velt;
    const std::string folder = std::string(VELT_TESTDATA_DIR) + "/igra2/";
    if (!fs::exists(folder + "AUM00011035_first3.txt")) {
        state.SkipWithError("the real IGRA file is not here");
        return;
    }
    const std::string root = velt::bench::ScratchFolder("velt-gram-batch-bench");
    fs::create_directories(root + "user");
    fs::create_directories(root + "images");
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveConfigs = root + "user/";
    Paths.SettingsWritable = -1;
    Start.PrinterName = "none";
    platform::ScriptedPrompts prompts(false);
    // Declared after the prompts it refers to, so it is destroyed before them; the image files
    // below follow the same order.
    platform::ScopedPrompts scoped(prompts);
    platform::QtImageFiles images;
    platform::ScopedImageFiles useImages(images);
    // The settings of the run.
    gram::SoundingramBatchDefaults();
    // Set after the defaults so that these values are the ones saved. The pattern matches
    // AUM00011035_first3.txt, the file checked for above.
    GramBatch.Location(1).GramPath_s = folder;
    GramBatch.Location(1).GramPattern_s = "AUM*.txt";
    gram::SaveSoundingramBatch();
    BatchImage.BatchImageType = "PNG";
    BatchImage.BatchMode_s = "Manual";
    BatchImage.BatchImageName = "Soundingram_Batch_Image";
    BatchImage.BatchImageFolder = root + "images/";
    SaveBatchImage(kSoundingramBatch);
    // Starts from a blank state, so the saved settings hold one item in panel 1 and the batch
    // flag, with nothing left from an earlier benchmark.
    Gram = {};
    Gram.GramItemCount(1) = 1;
    Gram.GramItems(1, 1) = 1;
    Gram.GramBatchSettings = -1;
    std::string view;
    SaveSoundingG(view);
    // Cleared again after the save, so the run cannot lean on values still in memory.
    Gram = {};
    RegisterSoundingram();
    InstallSoundingramBatch();
    // An empty handler keeps a run that ends the program from closing the benchmark process.
    MainView.EndProgram = [] {};
    auto& w = platform::Forms::Load<Soundingram>(kGramFormName);
    w.show();
    QApplication::processEvents();

    const std::string png = root + "images/Soundingram_Batch_Image.PNG";
    for (auto _ : state) {
        // Removes the picture of the pass before, so the check after the loop proves that the last
        // pass saved one. On the first pass there is no file, which is not an error for remove.
        fs::remove(png);
        // Set on each pass, so every activation begins with the same start flag.
        Start.SoundingramStart = -1;
        w.Form_Activate();
    }
    if (!fs::exists(png)) state.SkipWithError("the run saved no picture");
    state.counters["levels"] = static_cast<double>(GramWin.SoundingPT(1));
    Modes.CustomViewMode = -1;  // closed without saving settings or ending the run
    platform::Forms::Unload(kGramFormName);
    // Reset only after Unload, which has to run with the flag still set.
    Modes.CustomViewMode = 0;
    fs::remove_all(root);
}
BENCHMARK(BM_GramBatchRunOfTheViennaFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
