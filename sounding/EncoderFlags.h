#pragma once
// Flags the encoders raise while they turn a sounding into text, read by the readers they load
// soundings through and by the data editor that receives the text.

#include <cstdint>

namespace velt {

struct EncoderRunFlags {
    // -1 while an encoded VELT/CSV text is built for the data editor or a file.
    int16_t CSVPending = 0;
    // -1 while a sounding is loaded to be encoded as coded TEMP, VELT/CSV, BUFKIT or BUFR text:
    // a reader then gives no minimum-data message and flags the sounding instead.
    int16_t WmoEncodeRun = 0, CsvEncodeRun = 0, BufkitEncodeRun = 0, BufrEncodeRun = 0;
    // -1 when the reader found too few levels to encode (the encoders clear it before a load and
    // pass such a sounding over).
    int16_t BadSoundingFlag = 0;
};
inline EncoderRunFlags Encoders;

}  // namespace velt
