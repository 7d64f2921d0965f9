#pragma once
// The Soundingram's batch-load settings, VELT<cfg>.SGB in the configuration folder: where the
// command-line batch run finds its one or two soundings, whether it compares them, uploads its
// picture, beeps and ends. The picture's format, folder, naming and the beep and end switches
// are shared with the display batch image settings (BatchImage, VELT<cfg>Batch.SDG), which are
// read after this file, so their values win.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

inline constexpr const char* kGramBatchFileExtension = ".SGB";
inline constexpr const char* kGramBatchDefaultName = "Soundingram_Batch_Image";
inline constexpr const char* kGramBatchDefaultMask = "VELT_@ICAO_@Y@M@D_@H@N";

// The settings of one sounding location (1 the first, 2 the second).
struct GramLocation {
    std::string GramSource_s = "PCpath";  // "PC" a file, "PCpath" the newest match of a folder, "URL"
    std::string GramFile_s;                // the location box while the kind is "PC"
    std::string GramPath_s;                // the folder while the kind is "PCpath"
    std::string GramURL_s;                 // the address while the kind is "URL"
    std::string GramSaveDir_s;             // the download folder (DriveD by default)
    std::string GramEntry_s;               // the file a "PC" run loads
    std::string GramPattern_s = "*.*";     // one or two asterisks, no question mark
    std::string GramPick_s = "Last";       // "First" or "Last" sounding of a multi-sounding file
    int16_t GramUseWMO = 0;                // -1: the station GramWMO of a coded file
    int32_t GramWMO = 0;
};

struct SoundingramBatchState {
    vb::Array<GramLocation> Location{2L};  // 1..2
    int16_t GramCompare2 = 0;  // -1: the second sounding is loaded and compared
    int16_t GramFTPImage = 0;  // -1: the picture is uploaded with the "SGimage" logon
    // The folder the Internet transfer saves a batch download into.
    std::string DriveDownload;
};
inline SoundingramBatchState GramBatch;

namespace gram {

// The file's full name: DriveConfigs + "VELT" + CFGnum + ".SGB".
std::string SoundingramBatchFile();
// Reads the file into GramBatch and the shared image fields (name, template, format, folder,
// naming, upload, beep, end). A missing or damaged file: every setting takes its default and
// the file is written (when the configuration folder may be written).
void GetSoundingramBatch();
// Writes the twelve lines; nothing while the configuration folder may not be written.
void SaveSoundingramBatch();
// Every batch-load setting and shared image field at its default.
void SoundingramBatchDefaults();

}  // namespace gram
}  // namespace velt
