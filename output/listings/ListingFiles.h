#pragma once
// Saving listings to a file (the File button of the listings window), and the filing mode of
// the listing printers: given "ToBeFiled" in MSG a printer writes its listing's text into its
// work file in the user folder instead of printing it.

#include <functional>
#include <string>

#include "output/listings/ListGrid.h"

namespace velt {

// Per tab: the printer's name (MSG of the Print button) and the filing work file.
inline constexpr const char* kPrinterNames[9] = {"SummaryData", "CompleteData", "IntervalData",
                                                 "AnalysesData", "WeatherData",  "IndicesData",
                                                 "CAPEdata",     "StormTable",   "FogTable"};
inline constexpr const char* kFilingFiles[9] = {"Summary.Dat",  "Completed.Dat",   "Interval.Dat",
                                                "Analysis.Dat", "Weathered.Dat",   "Indixes.Dat",
                                                "CAPEInterval.Dat", "Stormie.Dat", "FogTables.Dat"};
inline constexpr const char* kToBeFiled = "ToBeFiled";

// The filing work file of a tab (user folder).
std::string FilingFile(int tab);
// The work file a text listing's Load procedure writes ("Complete.Dat", "Analyses.Dat",
// "Weather.Dat", "Indices.Dat", "Stormy.Dat", "FogTable.Dat"); empty for the grid tabs.
std::string ListingWorkFile(int tab);
// A text listing's work file read back for its tab: whole, or, when the one-piece read fails,
// line by line with each line ended by a line feed alone.
std::string ReadListingBack(const std::string& path);

// What saving listings needs of the window: each tab's Load procedure and its printer (run with
// "ToBeFiled" in MSG), and the tab on display.
struct ListingActions {
    std::function<void(int tab)> load;
    std::function<void(int tab)> print;
    int activeTab = 0;
};

// The File button: asks whether all nine listings or only the one on display are saved, asks
// for the file, and writes the filed texts one after the other in tab order, followed by a line
// end. Cancel in either question writes nothing. The interval and CAPE tables are computed
// afresh when all listings are saved. The chosen path becomes DriveFileName and DataFileName.
// A listing that cannot be built, read or written ends the operation through the error
// reporter; the output file is then not written.
// True when the listings of every tab were built on the way (Yes, and a file was chosen).
bool SaveListingsToFile(const ListingActions& actions);

}  // namespace velt
