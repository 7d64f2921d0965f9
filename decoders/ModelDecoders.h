#pragma once
// The decoders of model and forecast soundings. Each reads one sounding of a listed file into
// the current sounding through the steps of decoders/DecoderFrame.h; its outcome is the pair
// PresLvl, WindLvl (0 and 0: nothing decoded). InstallModelDecoders registers them with the
// load road (RegisterReader) under the words ReaderWord gives, so that a first choice, another
// sounding of the same file and the live sections all reach them.

#include <cstdint>

namespace velt {

// One forecast sounding of a BUFKIT file ("BUFKIT", or "BUFKIT SREF" for a file of ensemble
// members): the block whose information line (rebuilt through BUFKITinfo, with the member line
// when VELTINFO names a member) equals VELTINFO. `noCloudFrac` 0 reads the layout whose column
// header ends "CFRL HGHT" (cloud fraction, then height, on each record's second line); any other
// value the layout whose second line holds the height alone. The decoded text goes to
// retrieve.dat; Load.TextArray is left 0..3 with the block's member line and header lines.
// No block matching: no level, the last block's position. A file that ends inside the column
// header or a record, a position line without "SLON" or "SELV", or a value out of range ends
// the decoder quietly with both counts 0 and no retrieve.dat.
void LoadBUFKIT(int16_t noCloudFrac);

// Registers the readers above with the load road.
void InstallModelDecoders();

}  // namespace velt
