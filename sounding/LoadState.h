#pragma once
// Words of the load that outlive a single reader: the format class and words of the file, the
// binary source handed over to a later step, the queue of files to load, the first lines of
// the file, the selector's mode and the words the bulletin scan and the readers leave for the
// load driver. The load driver owns them.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/VbArray.h"

namespace velt {

// Format words that several parts compare.
namespace form {
inline constexpr std::string_view Raw = "RAW";
inline constexpr std::string_view Coded = "CODED";
inline constexpr std::string_view Plain = "PLAIN";
inline constexpr std::string_view Csv = "CSV";
inline constexpr std::string_view NetCdf = "netCDF";
inline constexpr std::string_view Grib = "GRIB";
inline constexpr std::string_view Bufr = "BUFR";
inline constexpr std::string_view SigmaSpace = "SigmaSpace";
inline constexpr std::string_view Unknown = "Unknown";
inline constexpr std::string_view DataDump = "VELT Data Dump File";
}  // namespace form

// Most first lines of a file the load keeps for the recognition (TextArray 1..500).
inline constexpr long kHeaderLines = 500;

struct LoadState {
    std::string FileFormat;       // format class of the file ("RAW", "CODED", "PLAIN", "CSV", ...)
    // The binary file a sounding came from (VSF, BUFR), handed over to the end of the load.
    std::string LoadedName, LoadedFolder, LoadedForm_s;
    std::string MultiLoadWord_s;  // "multi" while several soundings are loaded in one run
    int16_t SoundingsListed = 0;  // -1 once the soundings of the file are listed; a new load clears it

    std::string DataFormX;     // second format word of the file
    std::string RawForm_s;     // copy of the format word kept for the displays
    std::string DecodedDTG_s;  // date-time text of the sounding as decoded ("06Z ...")
    // Scratch text of the load: the first data line handed to the coded retriever, or "NODATA"
    // from a reader whose chosen sounding holds no data.
    std::string c_s;
    std::string FirstLine_s;   // first line of a one-sounding coded file
    std::string FSLformat_s;   // "new" or "old": the layout an FSL file was decoded in
    int16_t MergeFailed = 0;   // -1 when the coded merge failed
    int16_t CodedDTGOnly = 0;  // -1: the information line of a coded sounding is its date-time alone
    int16_t QuickPlotRun = 0;      // -1 while the time-height quick plot owns the file
    int16_t SrefMergePending = 0;  // -1: the selector's ensemble merge asks for a second pass
    int16_t SrefMergeOutput = 0;   // raised with SrefMergePending; cleared after the second pass
    int16_t RecalcNeeded = 0;      // -1 when the displays must recompute the loaded sounding
    // -1 while the main window steps to the next file of its folder: a file no reader knows is
    // passed over without a word (UnknownPassedOver -1 then), for the step to go on to the next.
    int16_t PassOverUnknown = 0, UnknownPassedOver = 0;

    // The first lines of the file (1..at most kHeaderLines) while it is recognised.
    vb::Array<std::string> TextArray;
    // The sounding selector's mode: "Known" (one sounding already chosen), "VELTPLOT" (every
    // sounding will be plotted, no choice) or empty.
    std::string ListMode;
    int16_t SameTimeSet = 0;  // -1 when every sounding of the file carries the same time

    // Left by the bulletin scan for the header builders and readers.
    int16_t FSLKind = 0;       // 4 FSL layout, 5 the program's own listing, 6 GSD-style soundings
    int16_t FSLShortLine = 0;  // -1 when the FSL heading line is 34 characters long
    std::string ModelName_s;   // model or platform word of a GSD-style sounding
    std::string GSDKind_s;     // "RADIO", "RETRO", "PROF" or "ACARS" for the GSD header
    int16_t OgimetPage = 0;    // -1 when the page was turned into OgimetCoded.txt
    std::string OgimetSource;  // the Ogimet query file the work file was made from (no folder)
    int16_t ShipFlag = 0, MobileFlag = 0;  // 1 for ship and mobile coded reports

    // What a multi-sounding file is, for the callers that read its soundings again one by one
    // (the section builder): BigFileFlag -1 when a raw-data decoder listed it (its soundings
    // are read again by their number through that decoder), VSFMultiFlag -1 for a VSF file of
    // several soundings. A new choice of file clears both.
    int16_t BigFileFlag = 0, VSFMultiFlag = 0;
    // The binary source of the current sounding: the GRIB, BUFR or netCDF file a reader decoded
    // into the work file "DecodedBINARYfile.txt" (kind, name, folder); empty when the sounding
    // was read from its own file. The one record of it (also spelled BinKind, BinFile, BinDrive,
    // BinaryFileName, BinaryFolder, BinaryType, SourceBinaryName, SourceBinaryFolder): the
    // caption, the listings, Save As and the recent files name the source through it, and the
    // next open request returns to a grid file's map through it. The BUFR load and the grid
    // map's generator set it; the choice of another file forgets it (ForgetBinarySource).
    std::string SourceKind, SourceFileName, SourceDrive;
    // The data type of a binary file the load converted to VELT/CSV text before reading it
    // ("BUFR"; empty otherwise), and the BUFR reader's flag for a message of the sequence
    // 309070, whose winds the CSV reader then takes as winds of the temperature levels
    // (ClearData clears it).
    std::string SourceForm_s;
    int16_t BufrLevelWinds = 0;

    // The line buffer of the formats whose readers take a sounding from the file's lines:
    // StoredLines(1..StoredLineCount), and SoundingStartLines(n) the line of StoredLines at
    // which sounding n starts.
    vb::Array<std::string> StoredLines;
    long StoredLineCount = 0;
    vb::Array<long> SoundingStartLines;
    int16_t ListingInProgress = 0;  // -1 while a long listing runs (CARDS files); windows read it

    // Radiometer files.
    std::string RadioScanDataType_s;  // the chosen scan mode
    std::string AutoScanMode_s;       // a mode the scan-mode selector keeps for the rest of the run
    std::string KeptScanMode_s;       // a mode the main window keeps while it reloads the same file
    int16_t RDX91Seen = 0;            // -1 when the file carries record 91 lines
    long RDXFirst31 = 0;              // line of the first record of type 31
    int16_t RDXLevels = 0;            // height count of the scan file's 400 record; 0 for a new file

    std::string DeTectKind;         // profiler file kind: "asd/temp", "asd/wind" or "other"
    // The consensus offset (minutes) of the first DeTect "CNS" file of a merge input run; -999
    // until one sets it (the merge cycle resets it before each input run).
    int16_t DeTectMinutes = -999;
    // The lowest measured wind height (m) of the profile the sodar and profiler decoders decoded
    // last in a merge: the merge cycle and the batch processor read it.
    float LowestWindHeight = 0;
    int16_t BufkitNoCloudFrac = 0;  // -1 when the BUFKIT parameter line lacks "CFRL"

    // The live-section updater: LiveUpdate while it re-reads a source file, SectionReread
    // while it re-reads every source of a section, SectionAppend while it appends a new file;
    // SectionTypes(1) is the data type word of the section's first source.
    int16_t LiveUpdate = 0, SectionReread = 0, SectionAppend = 0;
    vb::Array<std::string> SectionTypes;
};
inline LoadState Load;

// The current sounding is read from its own file again: no binary source.
inline void ForgetBinarySource() {
    Load.SourceKind.clear();
    Load.SourceFileName.clear();
    Load.SourceDrive.clear();
}

}  // namespace velt
