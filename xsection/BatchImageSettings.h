#pragma once
// The image, export and naming options of display batch runs, one small file per
// configuration and kind of display in the configuration folder: VELT<cfg>Batch.XXX for
// time-height diagrams, VELT<cfg>Batch.SDG for the Soundingram. The title switch and the
// printed values stay the section window's own state (XTitles.BatchTitle, XValues); beep,
// exit, naming mode and token template are kept here, apart from the Batch & Timer settings of
// VELT<cfg>.SYS, so reading a batch file never changes what the user chose there.

#include <cstdint>
#include <string>

namespace velt {

inline constexpr const char* kTimeSectionBatch = "XXX";
inline constexpr const char* kSoundingramBatch = "SDG";

struct BatchImageState {
    std::string BatchImageType = "None";  // "None", "JPG", "GIF", "TIF", "PNG" or "BMP"
    std::string BatchImageFolder;
    std::string BatchImageName = "Batch Image";  // the name of "Manual" naming
    int16_t BatchImageUpload = 0;
    int16_t BatchBeep = 0;  // sound when the batch command is done
    int16_t BatchExit = 0;  // end the program when the batch command is done
    int16_t BatchExport = 0;
    int16_t BatchExportUpload = 0;
    std::string BatchExportWhich = "Last";  // "All" or "Last"
    std::string BatchExportFolder;          // the data folder (DriveD) by default
    std::string BatchMode_s = "Manual";     // "Automatic", "Manual" or "Manual/Tokens"
    std::string ImageTokens = "VELT_@Y@M@D_@H@N";
};
inline BatchImageState BatchImage;

// The file of a kind: DriveConfigs + "VELT" + CFGnum + "Batch." + extension.
std::string BatchImageFile(const std::string& extension);
// Writes the seven records from the settings when the configuration folder may be written.
void SaveBatchImage(const std::string& extension);
// Reads the file into the settings (record 7, the printed parameter, only while a time-section
// batch runs). Empty naming mode, name and template and a missing export folder are repaired;
// a missing or damaged file gives every setting its default and is written new.
void GetBatchImage(const std::string& extension);

}  // namespace velt
