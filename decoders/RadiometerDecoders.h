#pragma once
// The decoders of microwave radiometer files: each reads one observation into the pressure,
// temperature and dew-point levels of the current sounding.

namespace velt {

// One observation of a level-2 profile file ("RadioCSV" or "RadioTXT" in Load.FileFormat):
// the first when the listing holds at most one, else the line holding VELTINFO.
void LoadRadiometric();

// One observation (Index.SoundingNum) of a record-typed scan file ("RadioCSVscans") from the
// lines the listing keeps, in the scan mode Load.RadioScanDataType_s. A failure: Words.ErrorMSG
// "error" and a box, or Words.MSG "RDX_error" and none while Modes.NoDataChecks is on.
void LoadRadiometricScans();

// Registers the radiometer reader the load road runs for "Radiometric" files.
void InstallRadiometerDecoders();

}  // namespace velt
