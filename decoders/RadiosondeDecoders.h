#pragma once
// The decoders of the data files radiosonde ground systems write. Each reads one sounding of
// the file DriveFileName (the lines the load read first in Load.TextArray where its format
// says) into the current sounding through the steps of decoders/DecoderFrame.h; its outcome is
// the pair PresLvl, WindLvl (0 and 0: nothing decoded). A decoder without a trap of its own
// lets a run-time fault travel to the load driver, which reports it naming the decoder and the
// file.

#include <string>

namespace velt {

// A flight report ("Decoder1"): the information line from the last "Launch Date:" line and the
// fixed-column profile table from three lines after the last "Profile Data:" line up to
// "Tropopauses:". Every row a PT and a wind level with its time and position; rows whose
// pressure does not fall or whose height does not rise are dropped. Its trap leaves no level
// after any fault.
void Decoder1();

// A Catalonia table: the data block after the last "min  s" unit line, copied to retrieve.dat,
// its first line skipped; one PT and wind level per line, in fixed columns read strictly. Its
// trap leaves no level after any fault, and VELTINFO the file's name when nothing was decoded.
void Catalonia();

// The Sippican full-resolution RTSO report: the header block of the first lines, the surface
// line, then fixed-column data lines with ozone and wind (the wind columns found by the line's
// decimal points). Without a first data line the user is told, and the surface level stays.
void LoadSippicanRTSO();
// The Sippican significant-level RTSO report: pressure, temperature and dew-point depression
// only.
void LoadSippicanRTSOsiglvl();

// The Sippican DGPS report: the keyed header, the column anchors of the first data line, PT
// levels with their elapsed time and GPS position, wind levels by height above the first.
void LoadSippicanDGPS();

// A Lockheed Martin PTU file (kind "Temp") or wind file (kind "Wind"), its columns found by
// the labels of each line holding "Time"; every line read goes to retrieve.dat.
void LoadLockheed(const std::string& kind);

// The Vaisala AED high-density file: every column fixed by the four decimal points of its first
// line. Called by the Vaisala recogniser and again by the refit of a restored sounding.
void LoadHiDensity();
// Whether a file's first line is that of an AED file: it holds "0 00" or "0  0" and exactly
// four decimal points.
bool HiDensityHead(const std::string& line1);

// Registers the decoders above with the recognition cascade by their names, and LoadHiDensity
// with the load road as the reader of "Vaisala AED".
void InstallRadiosondeDecoders();

}  // namespace velt
