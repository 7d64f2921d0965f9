// The Soundingram's command-line batch run: "SOUNDINGRAM[,CONFIGn]" fetches one or two
// soundings as the batch-load settings say, draws them with the display settings and analyses
// frozen for batch work, saves the picture, uploads it when asked, beeps and ends when asked.
// It runs unattended: every box goes to the quiet-mode reporter, and a sounding that could not
// be fetched or opened ends the run without a picture, so an empty display is never delivered
// as the product.
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "core/DiagnosticLog.h"
#include "core/Hooks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/OutputFileNames.h"
#include "soundingram/GramBatch.h"
#include "soundingram/GramState.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/Renderer.h"
#include "soundingram/ui/SoundingramForm.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/LiveSearch.h"

namespace velt {

namespace {

constexpr const char* kBatchProblemTitle = "Soundingram Batch Problem";

// The display settings and analyses frozen for the batch run (VELTauto<cfg>.SG2).
void ReadBatchDisplaySettings() {
    struct Lower {
        ~Lower() { Gram.GramBatchSettings = 0; }
    } lower;
    Gram.GramBatchSettings = -1;
    std::string view;
    GetSoundingG(view);
}

// The download settings the listing's unattended choice reads, put back after the run so that
// a batch run never changes what the Batch & Timer settings hold.
struct KeptDownloadSettings {
    SystemConfig kept = Sys;
    ~KeptDownloadSettings() {
        Sys.MultipleSoundingsOption_s = kept.MultipleSoundingsOption_s;
        Sys.WMOnumOption = kept.WMOnumOption;
        Sys.DownloadWMO = kept.DownloadWMO;
        Sys.DownloadTypeMode_s = kept.DownloadTypeMode_s;
        Sys.WildCardMask_s = kept.WildCardMask_s;
        Sys.DownloadPixDrive_s = kept.DownloadPixDrive_s;
        Sys.DownloadFileType_s = kept.DownloadFileType_s;
    }
};

constexpr const char* kNoBatchFolder =
    "No folder is chosen for the batch run's sounding (the Soundingram's File > Batch-Load Configuration Options).";

// The data file of a location, "" when there is none; `missing` then says what was looked for.
std::string LocationFile(const GramLocation& loc, std::string& missing) {
    if (loc.GramSource_s == "PC") {
        missing = "The batch data file could not be found:" + std::string(vb::CrLf2) + loc.GramEntry_s;
        return loc.GramEntry_s;
    }
    if (loc.GramSource_s == "PCpath") {
        // No folder chosen is no folder: the newest file of whatever the working folder is, a
        // picture or a document, is not the batch's input.
        if (vb::Trim(loc.GramPath_s).empty()) {
            missing = std::string(kNoBatchFolder);
            return {};
        }
        const std::string pattern = loc.GramPattern_s.empty() ? std::string("*.*") : loc.GramPattern_s;
        Sys.DownloadTypeMode_s = "Recent";
        Sys.WildCardMask_s = pattern;
        missing = "No data file in the batch folder matches the search pattern." + std::string(vb::CrLf2) +
                  "Folder = " + loc.GramPath_s + std::string(vb::CrLf) + "Search pattern = " + pattern;
        if (!GramCalls.MostRecentFile) throw HookMissing("GramCalls.MostRecentFile");
        const std::string name = GramCalls.MostRecentFile(loc.GramPath_s, pattern);
        return name.empty() ? std::string() : WithSeparator(loc.GramPath_s) + name;
    }
    missing = "The batch data file could not be downloaded:" + std::string(vb::CrLf2) + loc.GramURL_s;
    if (!GramCalls.Download) throw HookMissing("GramCalls.Download");
    const std::string folder = GramBatch.DriveDownload.empty() ? loc.GramSaveDir_s : GramBatch.DriveDownload;
    AlertResults.BatchRun = -1;
    std::string name;
    try {
        name = GramCalls.Download(loc.GramURL_s, folder);
    } catch (...) {
        AlertResults.BatchRun = 0;
        throw;
    }
    AlertResults.BatchRun = 0;
    return name.empty() ? std::string() : WithSeparator(folder) + name;
}

// The picture's name without folder and type, as the naming mode says.
std::string BatchPictureName(const std::string& firstFile) {
    const BatchImageState& image = BatchImage;
    if (image.BatchMode_s == "Automatic") {
        const std::size_t dot = firstFile.rfind('.');
        return dot == std::string::npos ? firstFile : firstFile.substr(0, dot);
    }
    if (image.BatchMode_s == "Manual/Tokens") {
        RecallSounding(1);
        return DTGandICAOcreator(image.ImageTokens);
    }
    return image.BatchImageName;
}

}  // namespace

void Soundingram::GramBatchRun() {
    WHATSUB("GramBatchRun");
    // 1.
    gram::GetSoundingramBatch();
    ReadBatchDisplaySettings();
    GetBatchImage(kSoundingramBatch);
    const KeptDownloadSettings keptDownload;
    // 2. Each sounding is fetched and opened whatever became of the other: one that could not
    // be fetched or that the open refused is left out and said, and the Soundingram is drawn of
    // the one that loaded, in the first place.
    const int16_t count = GramBatch.GramCompare2 ? 2 : 1;
    std::string firstFile, failure;
    std::vector<std::string> leftOut;
    int16_t loaded = 0;
    for (int16_t n = 1; n <= count; ++n) {
        const GramLocation& loc = GramBatch.Location(n);
        Sys.MultipleSoundingsOption_s = loc.GramPick_s == "First" ? "First" : "Last";
        Sys.WMOnumOption = loc.GramUseWMO;
        Sys.DownloadWMO = loc.GramWMO;
        std::string missing;
        Paths.DataFileName = LocationFile(loc, missing);
        // Without a file the open road would ask for one: this sounding is left out instead.
        if (Paths.DataFileName.empty() || !vb::FileExists(vb::ResolvePath(Paths.DataFileName))) {
            leftOut.push_back(missing);
            continue;
        }
        Gram.GramSoundings = count;
        const std::size_t slash = Paths.DataFileName.rfind('/');
        Paths.DriveD = slash == std::string::npos ? std::string() : Paths.DataFileName.substr(0, slash + 1);
        Start.LoadQueue = slash == std::string::npos ? Paths.DataFileName : Paths.DataFileName.substr(slash + 1);
        const std::string file = Paths.DataFileName, name = Start.LoadQueue;
        const int16_t slot = static_cast<int16_t>(loaded + 1);
        const int16_t held = GramNow.GramLoaded;
        // What the open keeps of why it refused the file is this file's.
        Words.StoredError.clear();
        Words.ErrorFlag = 0;
        if (slot == 1) {
            Snd.VELTNAME.clear();
            mnuOpen1_Click();
        } else {
            mnuOpen2_Click();
        }
        if (Snd.VELTNAME.empty() || GramNow.GramLoaded < slot || (slot == 2 && GramNow.GramLoaded == held)) {
            std::string why = "The batch data file gave no sounding:" + std::string(vb::CrLf2) + file;
            if (!Words.StoredError.empty()) why += std::string(vb::CrLf2) + Words.StoredError;
            leftOut.push_back(why);
            continue;
        }
        if (slot == 1) firstFile = name;
        loaded = slot;
        ReadBatchDisplaySettings();
        RecallSounding(slot);
    }
    if (loaded == 0) {
        for (const std::string& why : leftOut) failure += (failure.empty() ? "" : std::string(vb::CrLf2)) + why;
    } else {
        // One sounding of two left out leaves a Soundingram of the other alone, from what its
        // own open kept.
        if (loaded < count) {
            Gram.GramSoundings = loaded;
            RecallSounding(1);
        }
        gram::BossGPlot(0);
    }
    // 3.
    Titles();
    std::string saved;
    if (!failure.empty()) {
        Notice(failure + std::string(vb::CrLf2) + "No Soundingram image was saved.", platform::style::Exclamation,
               kBatchProblemTitle);
        RunOutputs.DidNotWrite("No Soundingram picture was written: " + failure);
    } else {
        // 4.
        if (BatchImage.BatchImageType != "None") {
            picture()->update();
            Sys.DownloadPixDrive_s = BatchImage.BatchImageFolder.empty() ? Paths.DrivePix : BatchImage.BatchImageFolder;
            Sys.DownloadFileType_s = BatchImage.BatchImageType;
            saved = SavePicture(BatchPictureName(firstFile));
            if (saved.empty()) {
                Notice("The Soundingram image could not be saved in " + Sys.DownloadPixDrive_s,
                       platform::style::Exclamation, kBatchProblemTitle);
                RunOutputs.DidNotWrite("No Soundingram picture was written: it could not be saved in " +
                                       Sys.DownloadPixDrive_s);
            } else {
                LogCheck("Soundingram:GramBatchRun  image saved: " + saved);
                RunOutputs.Wrote(saved);
            }
        } else {
            RunOutputs.NotAsked(
                "No Soundingram picture was written: the picture type of the Soundingram batch settings is \"None\" "
                "(the Soundingram's File > Batch-Load Configuration Options).");
        }
        for (const std::string& why : leftOut) {
            Notice(why + std::string(vb::CrLf2) + "The Soundingram was drawn without this sounding.",
                   platform::style::Exclamation, kBatchProblemTitle);
            RunOutputs.DidNotWrite("The Soundingram picture was drawn without one of its two soundings: " + why);
        }
        // 5. Only a picture this run saved is sent: without one the upload would send the
        // file of an earlier run.
        if (GramBatch.GramFTPImage == -1 && !saved.empty()) {
            if (!GramCalls.UploadImage) throw HookMissing("GramCalls.UploadImage");
            GramCalls.UploadImage(saved);
        }
    }
    // The program says what the run made before the settings end it.
    if (MainView.BatchOver) MainView.BatchOver(failure.empty(), BatchImage.BatchExit != 0);
    // 6.
    if (BatchImage.BatchBeep) platform::CurrentServices().PlaySound(Paths.DriveP + "complete.wav", true);
    // 7. The program ends without saving settings: the window's own close would save them.
    if (BatchImage.BatchExit) {
        surface().Cls();
        Modes.SoundingramMode = 0;
        if (MainView.SecurityChecker) MainView.SecurityChecker();
        if (!MainView.EndProgram) throw HookMissing("MainView.EndProgram");
        MainView.EndProgram();
    }
}

}  // namespace velt
