#pragma once
// The batch route of the coded TEMP encoder: the current sounding filtered, encoded with the
// stored encoder settings and written to the coded-TEMP export folder.

#include <functional>
#include <string>

#include "core/VbArray.h"

namespace velt {

// The main window's level filter, run quietly (no question, no summary, SoundingAltered left as
// it is), and the fixed-height wind table it leaves for the PILOT parts.
void QuietLevelFilter();
const vb::Array2<float>* FixedHeightWindTable();

// What the route runs of the main window. A reset gives the main window's own filter and table
// back; tests put their own in.
struct WmoEncoderHookSet {
    std::function<void()> Filter = QuietLevelFilter;
    std::function<const vb::Array2<float>*()> FilterWinds = FixedHeightWindTable;
};
inline WmoEncoderHookSet WmoEncoderHooks;

struct WmoExportState {
    std::string LastPath;  // the full path of the last file written (F$)
    std::string NotWritten;  // why the last run wrote no file, when the encoder coded nothing
};
inline WmoExportState WmoExport;

// Why the current sounding cannot be coded as a TEMP, or empty. Part A carries the standard
// surfaces below the station down from the two lowest temperature levels, so a sounding with a
// single one codes nothing (a sounding with none is coded as a PILOT).
std::string WhyNoCodedTemp();

// The station type word of a stored station type number (1 Land, 2 Mobile, 3 Ship).
std::string StationTypeWord(int number);

// Writes the current sounding as a coded TEMP/PILOT message to WMOEncodeFolder under the name
// the WMO file-name mask gives, through a temporary file renamed over the target: the message
// and one line end. Outside the timer runs a missing folder is reported ("Encoded file path
// does not exist") and nothing is written. A station number that is not five characters (or
// "00000") is replaced by the stored default for the run. The station type and the mobile and
// ship identifiers are the Batch page's. Afterwards MSG holds the file name. A sounding the
// encoder codes nothing of writes no file: MSG is empty and NotWritten says why.
void ExportAndEncodeWMO();

}  // namespace velt
