#pragma once
// Text files of the HALO Doppler lidar: a header of comma- or line-separated items ending at
// the line "****", then ray after ray, each a ray line (decimal hours, azimuth, elevation and,
// when the header's "Data line" item names "Roll", pitch and roll) followed by one line per
// range gate (gate number, Doppler velocity m/s, intensity, backscatter coefficient
// /m/sr). A gate line holding "NaN" is an invalid gate.
//
// Four kinds, by DataForm_s: "HALO/Wind" (a first ray, a north and an east ray: a wind
// profile), "HALO/Stare" (a fixed beam, one sounding a ray), "HALO/VAD" (a conical scan) and
// "HALO/RHI" (a range-height scan). The scan date comes from the file name, which ends with
// yyyymmdd_hhnnss (Stare: yyyymmdd_hh) and a four-character extension.
//
// Velocities are held in knots; the backscatter as sign x log10|beta|; the intensity is a
// signal-to-noise value (larger is better).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/VbArray.h"

namespace velt {

enum class LoadStep;

// The scan of the last VAD or RHI read (arrays from 0, data from 1): ray i, gate j.
struct LidarScanData {
    int16_t NumGates = 0;
    int16_t NumRays = 0;
    float ElevRad = 0;          // elevation of the reference ray, radians
    vb::Array<float> RayAZ;     // 0..NumRays, degrees; slot 0 the whole-degree azimuth step (VAD)
    vb::Array<float> RayEL;     // 0..NumRays, degrees; RHI slot 0 the first elevation rounded
    vb::Array2<float> VVEL;     // knots; RHI ray 0 the last vertical ray
    vb::Array2<float> LidarSNR;
    vb::Array2<float> LidarBack;
    int16_t SNRFlag = 0, BackFlag = 0;
    // Unfiltered copies of a VAD read, for the SNR threshold's rebuild.
    int16_t snrWindLvl = 0;
    vb::Array<double> snrHGT;   // the gate ranges 0..NumGates
    vb::Array<int16_t> snrDIR;
    vb::Array<float> snrSPD;
    vb::Array2<float> snrVVEL;
    // The per-gate wind of the last VAD read, for the wind-profile column.
    vb::Array<int16_t> ProfileDIR;
    vb::Array<float> ProfileSPD;
    vb::Array<double> ProfileHT;
};
inline LidarScanData Lidar;

inline constexpr const char* kHaloFormatErrorTitle = "HALO Data Format Error";

// What the header gives.
struct HaloHeader {
    int16_t gates = 0;
    float gateLength = 0;
    int16_t rays = 0;
    bool roll = false;
    bool hasGates = false;  // item 3 held "gates"
};

// The header of `lines` (the file's lines); `scanKind` reads item 7 (VAD and RHI). A VAD or
// RHI header without "rays" in item 7 tells the user ("VAD header problem") and gives 0 rays.
HaloHeader ReadHALOHeader(const std::vector<std::string>& lines, bool scanKind);

// One gate line: knots, intensity and signed log10 of the backscatter. Error 13 for a field
// that is not a number, 5 for a backscatter of 0.
struct HaloGate {
    float doppler = 0, intensity = 0, back = 0;
};
HaloGate ParseHALOGate(std::string_view line);
// The horizontal component of one gate line: -(Doppler in knots) x cos(elevRad).
float ParseHALORadial(std::string_view line, float elevRad);

// The kind of a HALO file from its lines ("HALO/Wind", "HALO/Stare", "HALO/VAD", "HALO/RHI"),
// "" when it is none.
std::string HaloKindOf(const std::vector<std::string>& lines);

// Reads DriveFileName by its kind in DataForm_s into the current sounding and Lidar. After a
// data-format error NumVelts is 0 and the function returns false.
bool LoadHALO();
bool LoadHALOWind();
bool LoadHALOStare();
bool LoadHALOVAD();
bool LoadHALORHI();

// Lists a Stare file (one sounding a ray, "Ray n   DTG: ...") into the index and the line
// buffer; the caller chooses.
void ListHaloStare(const std::vector<std::string>& lines);

// The load road's test, run after the raw-data recognisers passed a file on: true when the
// file was a HALO file (listed and read, or its read failed); `next` says where the load goes on.
bool HaloFinder(LoadStep& next);

// Registers the four readers with the load and installs the finder.
void InstallHaloReaders();

}  // namespace velt
