/*
 * Moves the options of display batch runs between shared state and a small item file per kind of
 * display. The values live in three globals, BatchImage, XTitles and XValues, and saving gathers
 * them while loading spreads them out again. The file has no field names, so the writer and the
 * reader must keep the same items in the same order. A load that fails falls back to the defaults
 * and saves them at once, so loading can also write.
 */
#include "xsection/BatchImageSettings.h"

#include <filesystem>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsFile.h"
#include "xsection/SectionLayers.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

namespace cfg = settings;

// Clears the printed parameter too, even when no batch is running. The export folder is set here
// because DriveD is known only at run time.
void Defaults() {
    BatchImage = {};
    BatchImage.BatchExportFolder = Paths.DriveD;
    XTitles.BatchTitle = 0;
    XValues.PrintSourceData = 0;
    XValues.PrintSourceParam.clear();
}

// With the error code passed in, a path that cannot be examined counts as no folder instead of
// throwing.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace

std::string BatchImageFile(const std::string& extension) { return cfg::ConfigFile("Batch." + extension); }

// Returns silently when the folder may not be written; defaults set after a failed read then exist
// in memory only.
void SaveBatchImage(const std::string& extension) {
    if (!cfg::MayWrite(cfg::Folder::Config)) return;
    const BatchImageState& b = BatchImage;
    vb::ItemWriter w;
    cfg::WriteHeader(w, VersionCode);
    w.writeText(b.BatchImageType).writeText(b.BatchImageFolder).writeText(b.BatchImageName);
    w.writeWhole(b.BatchImageUpload).endLine();
    w.writeWhole(b.BatchBeep).writeWhole(b.BatchExit).endLine();
    // The two zeros hold the places of the reserved numbers that GetBatchImage reads and drops;
    // without them every later item would shift.
    w.writeWhole(0).writeWhole(0).writeWhole(b.BatchExport);
    w.writeWhole(b.BatchExportUpload).writeText(b.BatchExportWhich).writeText(b.BatchExportFolder).endLine();
    w.writeWhole(0).writeWhole(0).writeWhole(XTitles.BatchTitle).writeWhole(XValues.PrintSourceData);
    w.writeText(b.BatchMode_s).writeText(b.ImageTokens).endLine();
    w.writeText(XValues.PrintSourceParam).endLine();
    w.save(BatchImageFile(extension));
}

void GetBatchImage(const std::string& extension) {
    const std::string path = BatchImageFile(extension);
    // Items are read into locals and copied to the globals only after the whole read succeeded, so
    // a file that breaks off halfway never leaves a mixture.
    BatchImageState b;
    int16_t title = 0, printOn = 0;
    // Starts as the current parameter, so outside a batch the final assignment changes nothing.
    std::string printItem = XValues.PrintSourceParam;
    const cfg::ReadOutcome res = cfg::TryRead(path, [&](vb::ItemReader& r) {
        cfg::ReadHeader(r);
        b.BatchImageType = r.readString();
        b.BatchImageFolder = r.readString();
        b.BatchImageName = r.readString();
        b.BatchImageUpload = r.readFlag();
        b.BatchBeep = r.readFlag();
        b.BatchExit = r.readFlag();
        r.readDouble(), r.readDouble();  // reserved
        b.BatchExport = r.readFlag();
        b.BatchExportUpload = r.readFlag();
        b.BatchExportWhich = r.readString();
        b.BatchExportFolder = r.readString();
        r.readDouble(), r.readDouble();  // reserved
        title = r.readFlag();
        printOn = r.readFlag();
        b.BatchMode_s = r.readString();
        b.ImageTokens = r.readString();
        // The printed parameter belongs to the batch only while one runs.
        const std::string item = r.readString();
        if (XWin.TimeSectionBatch != 0) printItem = item;
    });
    if (!res.ok) {
        // Must come before the save below, which writes to the same path.
        cfg::KeepDamaged(path, res, cfg::Folder::Config);
        Defaults();
        SaveBatchImage(extension);
        return;
    }
    if (b.BatchMode_s.empty()) b.BatchMode_s = "Manual";
    if (b.BatchImageName.empty()) b.BatchImageName = "Batch Image";
    if (b.ImageTokens.empty()) b.ImageTokens = "VELT_@Y@M@D_@H@N";
    if (!IsFolder(b.BatchExportFolder)) b.BatchExportFolder = Paths.DriveD;
    BatchImage = std::move(b);
    XTitles.BatchTitle = title;
    XValues.PrintSourceData = printOn;
    XValues.PrintSourceParam = printItem;
}

}  // namespace velt
