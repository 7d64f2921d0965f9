#pragma once
// The contract every decoder of a raw data file follows, whether the recognition cascade
// (DataFinders) or the load driver calls it.
//
// Arguments. A decoder is called with the DecoderCall below; only a few decoders read more than
// its names: LoadLockheed its kind word ("Temp" or "Wind"), LoadGerman its layout (1 or 2),
// LoadSHARP its station identifier. A decoder reads
//   - the file DriveFileName itself, finding sounding Index.SoundingNum in it, or
//   - for the buffered formats, the lines of sounding Index.SoundingNum from the line buffer:
//     Load.StoredLines from Load.SoundingStartLines(SoundingNum) up to the line before the next
//     start (the last sounding up to Load.StoredLineCount);
//   and may read the file's first lines (Load.TextArray, 1..500).
//
// What it fills. Before reading it sets PresLvl and WindLvl to 0 (most also empty VELTINFO and
// the elevation fields), then the current sounding (Snd): per temperature level PRS (hPa), TMP
// and DPT (deg C, 999.9 for a missing dew point) and HT where the format gives heights, the
// count in PresLvl; per wind level HGT (metres), DIR (whole degrees, a direction read as 0 is
// stored as 360) and SPD (knots: metres per second are divided by 0.514444 and rounded to one
// decimal), the count in WindLvl; the station (WMO_s then Station(), or the position and
// elevation the file holds, then Mountain()); VELTINFO and SoundingDTG2 ("DTG: yyyy-mm-dd
// hh:nn:ss", copied from the listing line's "DTG: " part for a listed format); the arrays sized
// to the counts read.
//
// retrieve.dat. A decoder of a listed format writes the raw text of the chosen sounding to
// retrieve.dat in the user folder (Paths.DriveUser); the editors and the retriever read it back.
//
// Failure words. "NODATA" in Load.c_s: no usable sounding (the recogniser trims the listing and
// ends with "exitsub" where its tail says so). "error" in Words.MSG: a decoding failure (the
// recogniser empties VELTNAME and DataFileName for the formats marked so). A decoder that finds
// nothing usable may also say so itself with DataProblem() below, which empties both names.
// A decoder never sets FileFormat, DataForm_s or NumVelts: the caller has set them.
//
// Run-time errors. A decoder that does not trap its own errors lets the vb::RuntimeError travel:
// the recogniser has no trap of its own, and the load driver's trap reports it through Errors()
// and empties DataFileName.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace velt {

struct DecoderCall {
    std::string decoder;   // the decoder's name ("LoadIGRA", "LoadLockheed", ...)
    std::string dataType;  // the data type the recogniser set (DataForm_s)
    std::string kind;      // LoadLockheed: "Temp" or "Wind"
    int16_t layout = 0;    // LoadGerman: 1 (ZEIT/DRUCK table) or 2 (STARTZEIT table)
    std::string stationID; // LoadSHARP: the station identifier
    std::string line;      // LoadClimatTempSurface: its "ObsPoint" line (A$)
};

using Decoder = std::function<void(const DecoderCall&)>;

// Registers the decoder of that name (replacing one registered before); an empty function
// removes it.
void RegisterDecoder(const std::string& name, Decoder decoder);
void UnregisterDecoders();
bool HasDecoder(const std::string& name);
// Every decoder registered now, by name, and all of them given back at once: a caller that
// decodes with decoders of its own for a while restores the ones it found.
std::map<std::string, Decoder> RegisteredDecoders();
void RestoreDecoders(std::map<std::string, Decoder> decoders);

// Runs the decoder named by the call. A decoder not built yet is the load road's reader of the
// data type when one is registered under it, and otherwise the format is refused by its data
// type (the user is told, DataFileName is emptied).
void CallDecoder(const DecoderCall& call);

// The decoder's own report of a file without usable data: a box titled with the data type and
// " data problem" whose text begins with the file name and " contains no or bad data." (in the
// quiet modes the text is stored instead); then VELTNAME and DataFileName are emptied.
void DataProblem(const std::string& dataType, const std::string& more = {});

}  // namespace velt
