#pragma once
// Flags the encoders raise while they turn a sounding into text, read by the readers they load
// soundings through and by the data editor that receives the text.

#include <cstdint>

namespace velt {

struct EncoderRunFlags {
    // -1 while an encoder's window is open or its encoded text waits for the data editor (the
    // editor then saves it, or shows it first when the encoder's preview is on).
    int16_t CSVPending = 0, WMOPending = 0, BUFKITPending = 0, GSDPending = 0, STANAGPending = 0;
    // -1 when the data editor closed without saving the encoded text it was handed (0 when it
    // opens); the encoder windows then stay open for another try.
    int16_t EditorCancelled = 0;
    // The coded-TEMP encoder's own preview switch (the others share Sys.PreviewBeforeSave).
    int16_t WMOPreview = 1;
    // -1 while a sounding is loaded to be encoded as coded TEMP, VELT/CSV, BUFKIT or BUFR text:
    // a reader then gives no minimum-data message and flags the sounding instead.
    int16_t WmoEncodeRun = 0, CsvEncodeRun = 0, BufkitEncodeRun = 0, BufrEncodeRun = 0;
    // -1 when the reader found too few levels to encode (the encoders clear it before a load and
    // pass such a sounding over).
    int16_t BadSoundingFlag = 0;
    // -1 while the netCDF encoder's run is under way.
    int16_t EncoderRun = 0;
};
inline EncoderRunFlags Encoders;

}  // namespace velt
