#pragma once
// Reading and saving the program-wide settings files as a whole.
//
// Start-up reads the path file VELT.SYS first (GetSys, PathFile.h), before the folders are set
// up, because it chooses the configuration; once the folders and the rights to write them are
// known, ReadStartupSettings reads the configuration's files in the order start-up needs them.

namespace velt {

// In order: program preferences, the hand-over file for the merge utility (only when the
// program folder may be written), SNR value, hazard settings, diagram configuration,
// hodograph and 3-D hodograph settings, maximum-temperature options, system configuration,
// severe-weather table, both fog tables, raw-data editor defaults, analysis box and
// ventilation index, fog layers. Each file that is missing or damaged is replaced by its
// defaults. `commandLine`: the program was started with a command line.
void ReadStartupSettings(bool commandLine);

// Saves the three main files (program preferences, diagram configuration, system settings);
// each rewrites VELT.SET after it.
void SaveMainSettings();

}  // namespace velt
