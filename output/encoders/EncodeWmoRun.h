#pragma once
// The batch route of the coded TEMP encoder: the current sounding filtered, encoded with the
// stored encoder settings and written to the coded-TEMP export folder.

#include <functional>
#include <string>

#include "core/VbArray.h"

namespace velt {

// What the route needs from the main window: the quiet level filter, and the fixed-height wind
// table it leaves. Installed by the application; a route run without them fails loudly.
struct WmoEncoderHookSet {
    std::function<void()> Filter;
    std::function<const vb::Array2<float>*()> FilterWinds;
};
inline WmoEncoderHookSet WmoEncoderHooks;

struct WmoExportState {
    std::string LastPath;  // the full path of the last file written (F$)
    // The sonde/system group of the sounding to export (empty: no 31313 section). The sounding
    // model does not carry it yet; the caller that knows it sets it.
    std::string SondeGroup_s;
};
inline WmoExportState WmoExport;

// Writes the current sounding as a coded TEMP/PILOT message to WMOEncodeFolder under the name
// the WMO file-name mask gives, through a temporary file renamed over the target: the message
// and one line end. Outside the timer runs a missing folder is reported ("Encoded file path
// does not exist") and nothing is written. A station number that is not five characters (or
// "00000") is replaced by the stored default for the run. Afterwards MSG holds the file name.
void ExportAndEncodeWMO();

}  // namespace velt
