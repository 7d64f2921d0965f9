#pragma once
// The netCDF read: a binary netCDF file made into one sounding (a file of one profile) or
// handed to the grid map (a grid or a set of station profiles), by way of the text the netCDF
// dump utility ncdump writes of it. The read of MiniMPL lidar profiles from HDF5 files goes
// the same way through h5dump (SigmaSpace.h).

namespace velt {

// The reader of "netCDF" files: DriveFileName (its full path) and VELTNAME set by the caller;
// OtherMSG "ReturnEntry" for a return into the same file. A sounding read leaves VELTNAME
// "DecodedBINARYfile.txt" (the VELT/CSV text it was loaded from), GridKind_s and DataForm_s
// "netCDF"; a refused or failed file leaves VELTNAME and DataFileName empty.
void netCDFdecoderBINARY();

// Dumps the file's header, parses and classifies it, matches its variables and prepares the
// shared arrays; VELTNAME emptied on a failure or refusal.
void InterrogateBinaryCDF();

// The header dump CDF_Shell_Main.txt of the user folder parsed, classified and matched, the
// shared arrays prepared: the part of InterrogateBinaryCDF after the dump ran.
void InterpretHeaderDump();

// Registers the readers of "netCDF" and "SigmaSpace" with the load.
void InstallNetCdfReaders();

}  // namespace velt
