#include "sounding/ImageSave.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "core/CommonDialog.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "sounding/SoundingIndex.h"
#include "platform/ImageFiles.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

// The left edge of the capture, twips: the window's edge, or with "hide" a margin left of the
// diagram (wider on a wide screen).
double CaptureLeft(const PictureWindow& window) {
    if (Words.MSG != "hide") return 0;
    Words.MSG.clear();
    const double margin = Screen.ws == 1 ? 425 : 650;
    const double left = vb::RoundEven(window.DiagramLeft() - margin);
    return left < 1 ? 1 : left;
}

// One writer per save, its checkpoints going to the diagnostic log.
platform::cGdiPlus ImageWriter() {
    platform::cGdiPlus writer;
    writer.Checkpoint = [](std::string_view text) { LogCheck(text); };
    return writer;
}

std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string UnattendedSaveFailure(const std::string& folder) {
    // Told once: a later picture that fails before its save is not given this one's reason.
    const std::string why = std::exchange(LastImageSave.NotWrittenWhy, std::string());
    return "it could not be written into " + folder + (why.empty() ? std::string() : ": " + why);
}

std::string SaveImageBMPorJPG(PictureWindow& window, const std::string& proposedName) {
    WHATSUB("SaveImageBMPorJPG");
    LogCheck("LoadSave:SaveImageBMPorJPG:100");
    const double left = CaptureLeft(window);
    const std::unique_ptr<platform::Surface> picture = window.CaptureClient(left, 0);
    std::string name = proposedName;
    LogCheck("LoadSave:SaveImageBMPorJPG:200  F$= " + name);
    if (!picture) return {};

    if (Modes.DownloadMode) {
        name = WithSeparator(Sys.DownloadPixDrive_s) + proposedName + "." + Sys.DownloadFileType_s;
        // The soundings of one file that a batch run saves under one name (an information line
        // the station list has none for) each keep their own picture.
        if (Modes.TimerMode && Modes.BatchActive && !Modes.MergeMode)
            name = NumberedBatchPath(LastImageSave.BatchPictures, Paths.DriveFileName, Index.SoundingNum,
                                     WithSeparator(Sys.DownloadPixDrive_s), proposedName + "." + Sys.DownloadFileType_s);
        LogCheck("LoadSave:SaveImageBMPorJPG:201  F$= " + name);
        // A pictures folder that is not there (yet, or any more) is made: the run's picture is
        // its result.
        std::error_code ec;
        if (!Sys.DownloadPixDrive_s.empty()) std::filesystem::create_directories(Sys.DownloadPixDrive_s, ec);
        LastImageSave.NotWrittenWhy.clear();
        const bool saved = ImageWriter().PictureBoxToFile(*picture, name, kJpegQuality);
        LogCheck(saved ? "LoadSave:SaveImageBMPorJPG:210" : "LoadSave:SaveImageBMPorJPG:220");
        // Nothing is shown; the run reports the reason with the picture it did not write.
        if (!saved) LastImageSave.NotWrittenWhy = vb::WhyNotWritable(name);
        return saved ? name : std::string();
    }

    LogCheck("LoadSave:SaveImageBMPorJPG:300");
    std::string title, filter = kImageSaveFilter;
    int32_t filterIndex = 1, flags = 0;
    if (!ShowSave(name, title, true, filter, filterIndex, "", "", "JPG", -1, flags)) return {};
    LogCheck("LoadSave:SaveImageBMPorJPG:400");
    if (ImageWriter().PictureBoxToFile(*picture, name, kJpegQuality)) {
        Paths.DrivePix = SplitPath(name).folder;
    } else {
        platform::CurrentPrompts().MsgBox("Failed to save the picture to the file: '" + name + "'",
                                          platform::style::Exclamation);
        name.clear();
    }
    LogCheck("LoadSave:SaveImageBMPorJPG:999");
    return name;
}

}  // namespace velt
