#pragma once
// The classic export's choices: what a run covers, which report it writes, the units, the
// data groups and the spreadsheet's hazard columns. They live in these globals while the
// program runs and in the options file VELT<cfg>.DDD of the configuration folder, which the
// export window reads when it opens and writes at every run. Truth values hold -1/0.

#include <cstdint>
#include <string>

namespace velt {

struct DumpOptions {
    // Record 3
    int32_t DumpCount = 1;        // 1 the plotted sounding, n soundings, -1 all
    int16_t DumpFileOption = 1;   // 1 default report, 2 old DOS program format
    // Record 4
    std::string DumpTemp_s = "C";          // "C" or "F"
    std::string DumpWind_s = "KNOTS";      // "KNOTS" or "M/S"
    std::string DumpHeight_s = "F";        // "F" feet (water in inches) or "M" metres (centimetres)
    std::string DumpHeightMode_s = "MSL";  // "MSL" or "AGL"
    // Record 5: signed coordinates (+N, +E, -S, -W) instead of hemisphere letters only
    int16_t DumpSigned = 0;
    // Record 6
    std::string DumpFormat_s = "Textfile";  // or "Spreadsheet"
    // Records 7 and 8: data groups 1 to 8
    int16_t DumpData1 = -1, DumpData2 = -1, DumpData3 = -1, DumpData4 = -1;
    int16_t DumpData5 = -1, DumpData6 = -1, DumpData7 = -1, DumpData8 = -1;
    // Record 9: spreadsheet hazard columns (clear-air turbulence, icing, lightning)
    int16_t DumpCAT = 0, DumpIce = 0, DumpBolt = 0;
    // Record 10: the hazard-column range in thousands of feet or metres, and its step
    int16_t DumpTop = 10;        // 1..99
    int16_t DumpBase = 1;        // 0..97, below the top
    int16_t DumpInterval = 500;  // 500, 250, 100 or 50 feet or metres
    // Record 11: position of the export window, twips
    int16_t DumpFormLeft = 1500;
    int16_t DumpFormTop = 1500;

    bool operator==(const DumpOptions&) const = default;
};
inline DumpOptions Dump;

std::string DumpOptionsFileName();
// Reads the options file; any failure (no file, too few items, an item of the wrong kind)
// sets every option to its default and writes the file at once, without a message.
void GetDumpOptions();
// Writes the eleven records from the globals, replacing the file.
void SaveDumpOptions();

// Columns the spreadsheet's hazard range needs: one per interval step of the range for each
// hazard chosen. Wide arithmetic: the range reaches 99,000 feet.
long DumpColumnsNeeded(const DumpOptions& o);

}  // namespace velt
