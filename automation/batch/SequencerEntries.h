#pragma once
// The two sequencer entries of the main window that the batch processor calls, in the form
// they take until the sequencer and the export windows are part of the program: the next
// sounding of the open file, and the data export request.

#include <string>

namespace velt {

// Loads sounding SoundingNum + 1 of the open multi-sounding file through the File > Open road,
// with its analysis, and makes it current.
void SequenceSounding();

// The data export of the current sounding: the export road when an export window is installed;
// the request is recorded either way, and without a window nothing is written and F$ stays
// empty. Leaves MSG empty.
void ExportAndDump();

// The export requests made (the sounding named by each), for the run's log.
struct ExportRequests {
    long count = 0;
    std::string lastSounding;
};
inline ExportRequests DumpRequests;

}  // namespace velt
