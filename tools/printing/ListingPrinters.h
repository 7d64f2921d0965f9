#pragma once
// The listing printers of the print dialog: each lays one listing of the listings window out
// in pages (margin, title block, rule, "NEWPAGE" markers) in its output file in the user
// folder, then prints that file line by line; with "ToBeFiled" in MSG it stops after writing
// the file, for the listings window's File button. The summary, interval and CAPE printers
// first turn their grid into text in Temp.Dat. The notes printer prints the notes window's
// text (or the mountain-wave listing's, with OtherMSG "WaveListing") as it stands.

#include <string>

namespace velt::printing {

void PrintSummaryData();
void PrintCompleteData();
void PrintIntervalData();
void PrintAnalysesData();
void PrintWeatherData();
void PrintIndicesData();
void PrintCAPEdata();
void PrintStormTable();
void PrintFogTable();
// The printer of listings tab 0 to 8.
void PrintListing(int tab);

void PrintNotes();

// The listing printer set-up: the page 10000 units across and 7000 down, the listing font.
void ListingPrinterSetup();

// Page length of a text printout for the printer's orientation and paper: the base values
// for portrait legal, other portrait and landscape paper, less reduce.
int PageLength(int portraitLegal, int portraitOther, int landscape, int reduce);

}  // namespace velt::printing
