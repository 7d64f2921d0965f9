/*
 * Writes the Soundingram batch settings to one file and reads them back into two shared globals,
 * GramBatch and BatchImage. The items carry no names, so writer and reader agree only through
 * their order: a field added to one must enter the other at the same place. Reading fills local
 * copies and replaces the globals only after it succeeds. A failed read puts the defaults in force
 * and tries to save them.
 */
#include "soundingram/GramBatch.h"

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsFile.h"
#include "xsection/BatchImageSettings.h"

namespace velt::gram {

namespace cfg = settings;

namespace {

// Number of empty items that close the file; the reader stops before them.
constexpr int kReservedFields = 10;

}  // namespace

std::string SoundingramBatchFile() { return cfg::ConfigFile(kGramBatchFileExtension); }

// Assigning a new Location array also returns the location fields not set here to their initial
// values. GramBatch.DriveDownload is left as it was.
void SoundingramBatchDefaults() {
    GramBatch.Location = vb::Array<GramLocation>(2L);
    for (long n = 1; n <= 2; ++n) GramBatch.Location(n).GramSaveDir_s = Paths.DriveD;
    GramBatch.GramCompare2 = 0;
    GramBatch.GramFTPImage = 0;
    BatchImage.BatchImageType = "None";
    BatchImage.BatchImageFolder = Paths.DrivePix;
    BatchImage.BatchMode_s = "Automatic";
    BatchImage.BatchImageName = kGramBatchDefaultName;
    BatchImage.ImageTokens = kGramBatchDefaultMask;
    BatchImage.BatchBeep = 0;
    BatchImage.BatchExit = 0;
}

// Without write permission for the configuration folder this returns silently, and the settings
// stay in memory only.
void SaveSoundingramBatch() {
    if (!cfg::MayWrite(cfg::Folder::Config)) return;
    const GramLocation &a = GramBatch.Location(1), &b = GramBatch.Location(2);
    const BatchImageState& image = BatchImage;
    vb::ItemWriter w;
    cfg::WriteHeader(w, VersionCode);
    w.writeText(a.GramSource_s).writeText(b.GramSource_s).writeWhole(GramBatch.GramCompare2).endLine();
    w.writeText(a.GramFile_s).writeText(b.GramFile_s).writeText(a.GramPath_s).writeText(b.GramPath_s).endLine();
    w.writeText(a.GramSaveDir_s).writeText(b.GramSaveDir_s).writeText(a.GramEntry_s).writeText(b.GramEntry_s).endLine();
    w.writeText(a.GramURL_s).writeText(b.GramURL_s).writeText(a.GramPattern_s).writeText(b.GramPattern_s).endLine();
    w.writeText(a.GramPick_s).writeText(b.GramPick_s).endLine();
    w.writeWhole(a.GramUseWMO).writeWhole(b.GramUseWMO).writeWhole(a.GramWMO).writeWhole(b.GramWMO).endLine();
    w.writeText(image.BatchImageName).writeText(image.ImageTokens).endLine();
    w.writeText(image.BatchImageType).writeText(image.BatchImageFolder).writeText(image.BatchMode_s).endLine();
    w.writeWhole(GramBatch.GramFTPImage).writeWhole(image.BatchBeep).writeWhole(image.BatchExit).endLine();
    for (int i = 0; i < kReservedFields; ++i) w.writeEmpty();
    w.endLine();
    w.save(SoundingramBatchFile());
}

void GetSoundingramBatch() {
    const std::string path = SoundingramBatchFile();
    SoundingramBatchState s;
    // DriveDownload is not stored in the file, so it is carried over here; otherwise the final
    // move would replace it with the initial value of s.
    s.DriveDownload = GramBatch.DriveDownload;
    BatchImageState image = BatchImage;
    const cfg::ReadOutcome res = cfg::TryRead(path, [&](vb::ItemReader& r) {
        cfg::ReadHeader(r);
        GramLocation &a = s.Location(1), &b = s.Location(2);
        // The comma operator runs left to right, so location 1 takes its item before location 2,
        // matching the written order.
        a.GramSource_s = r.readString(), b.GramSource_s = r.readString();
        s.GramCompare2 = r.readFlag();
        a.GramFile_s = r.readString(), b.GramFile_s = r.readString();
        a.GramPath_s = r.readString(), b.GramPath_s = r.readString();
        a.GramSaveDir_s = r.readString(), b.GramSaveDir_s = r.readString();
        a.GramEntry_s = r.readString(), b.GramEntry_s = r.readString();
        a.GramURL_s = r.readString(), b.GramURL_s = r.readString();
        a.GramPattern_s = r.readString(), b.GramPattern_s = r.readString();
        a.GramPick_s = r.readString(), b.GramPick_s = r.readString();
        a.GramUseWMO = r.readFlag(), b.GramUseWMO = r.readFlag();
        a.GramWMO = r.readLong(), b.GramWMO = r.readLong();
        image.BatchImageName = r.readString();
        image.ImageTokens = r.readString();
        image.BatchImageType = r.readString();
        image.BatchImageFolder = r.readString();
        image.BatchMode_s = r.readString();
        s.GramFTPImage = r.readFlag();
        image.BatchBeep = r.readFlag();
        image.BatchExit = r.readFlag();
    });
    if (!res.ok) {
        // This must come before the save below, which writes to the same path.
        cfg::KeepDamaged(path, res, cfg::Folder::Config);
        SoundingramBatchDefaults();
        SaveSoundingramBatch();
        return;
    }
    GramBatch = std::move(s);
    BatchImage = std::move(image);
}

}  // namespace velt::gram
