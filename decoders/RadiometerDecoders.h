#pragma once
// The decoders of microwave radiometer files: each reads one observation into the pressure,
// temperature and dew-point levels of the current sounding.

namespace velt {

// One observation of a level-2 profile file ("RadioCSV" or "RadioTXT" in Load.FileFormat):
// the first when the listing holds at most one, else the line holding VELTINFO.
void LoadRadiometric();

// Registers the radiometer reader the load road runs for "Radiometric" files.
void InstallRadiometerDecoders();

}  // namespace velt
