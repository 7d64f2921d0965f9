#pragma once
// The BUFR writer: the loaded sounding, or a range of the soundings of the loaded file, as one
// file of three FM-94 BUFR messages of edition 3 -- a table update (data category 11) that
// defines the three local Table B entries the sounding message uses, an identification message
// (observer and station acquisition) and the sounding message with one subset per sounding.
//
// The messages are built in memory and the file is replaced only when all three are complete
// (through a temporary file in the same folder), so a run that stops at a missing descriptor, a
// sounding without pressure and temperature, or a cancel leaves an earlier file of the chosen
// name as it was and no damaged one in its place.
//
// Loose ends settled here: the four characters after the version code in section 2 are blanks;
// a value that after scaling and subtracting the reference is negative or does not fit its
// width is written as the missing pattern, so that no reader decodes a wrong number; the subset
// count of message 3 is rewritten after the loop to the number of soundings written.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/BitWriter.h"

namespace velt::bufr {

// What the encoder dialog chose; the dialog's settings file keeps the first five.
struct EncoderChoices {
    long CentreIndex = 0;       // list position of the originating centre (0 the blank top entry)
    std::string CentreText_s;   // its three-digit number, empty for the blank entry
    std::string StationAcq_s;
    std::string ObserverID_s;
    int DataCategory = 2;       // 2 conventional, 3 satellite
    int DataSubCategory = 1;    // list position of the sub-type
    long EncodeRange = 1;       // 1 the plotted sounding, NumVelts all, -1 a selected range
};
inline EncoderChoices BufrChoices;

struct WriterState {
    std::string BufrFile_s;
    int MessageNum = 0;
    long MessageStart = 0;  // FilePos before the message being written
    long SectionStart = 0;  // FilePos before the section being written
    long SubsetCountPos = 0;  // position of the subset count of message 3
    long EncodeFrom = 0, EncodeTo = 0;
    long SubsetsWritten = 0;
    std::string BUFRerror_s;  // "error" once the run is to stop
    int16_t CancelRequested = 0;  // the dialog's Cancel during a run: the next load ends it
    BitWriter Out;
};
inline WriterState Writer;

// What the writer needs of the main window, installed by the program: the quiet open of sounding
// SoundingNum of the current file (which analyses it), the notice under the sounding's name, the
// save dialog of the encoders, the progress line of the dialog and the handling of pending
// events. A missing hook raises an error that names it.
struct BufrEncoderHookSet {
    std::function<void()> OpenSounding;
    std::function<void(const std::string& text, const std::string& title)> InfoBox;
    // The chosen path, or nothing when the dialog was cancelled.
    std::function<std::optional<std::string>(const std::string& filter, const std::string& proposed)> SaveAs;
    std::function<void(const std::string&)> Progress;
    std::function<void()> DoEvents;
};
inline BufrEncoderHookSet BufrEncoderHooks;

// The save filter of the BUFR encoder.
inline constexpr const char* kBufrSaveFilter = "*.buf|*.buf|*.bin|*.bin|*.*|*.*";

// Writes soundings `from` to `to` (both the shown sounding for one) to the file the user picks.
// True when the file was written.
bool EncodeBUFR(long from, long to);

// Loads sounding k of the n soundings of the file for the writer (nothing with n = 1).
void LoadEncodeSounding(long k, long n);

// The sections of message Writer.MessageNum, appended to Writer.Out.
void PutSection0();
void PutSection1();
void PutSection2();
void PutSection3();
void PutSection4();
void PutSection5();

// Two octets of the descriptor FXXYYY.
void PutDescriptor(const std::string& d);
// The value of descriptor `d` at merged level k (0 for the station values), scaled and written.
void PutDataValue(const std::string& d, long k);

}  // namespace velt::bufr
