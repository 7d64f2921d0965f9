#pragma once
// The RUC and MAPS model soundings: grid-point files of one or more soundings (six header lines,
// then numbered data lines; the load lists them into the line buffer), and the single-sounding
// "Pressure_Alt" table.

#include <cstdint>

namespace velt {

// The six header lines of the sounding whose first line is line `firstLine` of the line buffer
// (Load.StoredLines), trimmed, into Load.TextArray(1..6); its listing line (MAPSinfo / RUCinfo)
// in Load.c_s, VELTINFO unchanged. The result is the number of data lines after the header:
// columns 25-29 of header line 5 less 4. Error 9 for a header the buffer does not hold whole.
long MAPSmaker(long firstLine);
long RUCmaker(long firstLine);

// Sounding Index.SoundingNum of a listed grid-point file: the temperature lines to PRS, TMP, DPT
// with their winds by pressure (PWindPRS ...), the wind-only lines (types 6 and 8, or without a
// stored temperature) to height levels above the station elevation of header line 4 (or of a
// surface line of type 9), the position, the valid date into SoundingDTG2 (the day left in
// Words.MSG), the header and data lines to retrieve.dat. LoadRUC ends quietly at a fault, the
// levels read so far counted; LoadMAPS leaves a fault to the load driver. LoadMAPS reads each
// data line as one list-input field (up to a comma).
void LoadRUC();
void LoadMAPS();

// The single-sounding table whose column header holds "Pressure_Alt": one wind level per
// temperature level, heights from feet above the first level, a repeated pressure replacing the
// level before, a pressure 0 ending the data.
void LoadMAPsRUC();

// Registers the readers above with the load road (the words "MAPS" for both grid-point kinds,
// the cascade's decoder name for the table).
void InstallRucDecoders();

}  // namespace velt
