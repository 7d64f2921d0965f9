#pragma once
// The decoders of aircraft and satellite profiles and of the LAP and NEXRAD VAD wind profiles:
// each reads one profile into the current sounding.

namespace velt {

// An ACARS aircraft ascent or descent listing (DriveFileName): one report per line, no surface
// level and no station elevation. MSG "error" when it could not be read.
void LoadACARS();
// A NUCAPS satellite profile or an AWIPS sounding text (DriveFileName), which share the level
// lines. MSG "error" when a fault ended the reading; the recogniser's scratch x is -1 then and 1
// otherwise (the AWIPS entry tests it).
void LoadNUCAPS();
// The observation time Index.SoundingNum of a listed LAP wind-profiler file, from the line
// buffer.
void LoadLAP();
// The wind table of a NEXRAD VAD wind-profile product (DriveFileName), the station's elevation
// and position from VELT.STN.
void LoadVWP();

// Registers the decoders above under their format words.
void InstallAircraftDecoders();

}  // namespace velt
