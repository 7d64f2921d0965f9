#pragma once
// Results of the analysis of the current sounding. Everything here is cleared when the
// sounding is reset (`AnalysisResults{}` is the state before any analysis), which is why they
// live with the sounding (ClearData resets them, the CSV writer writes the merged levels) while
// the analysis fills them; state of the engine that a reset must not touch (parcel choice, run
// modes, scratch cells) lives in analysis/EngineState.h.
//
// Three level sets index the arrays, each from 0 with element 0 unused (or the synthetic
// parcel level 0 where the parcel routines say so):
// - pressure levels 1..PresLvl, the index of PRS, TMP, DPT;
// - merged levels 1..AllLvl, pressure and wind levels joined by height (AllPRS 0 marks a
//   merged level that carries only a wind; its height is Snd.HT);
// - wind levels 1..WindLvl, the index of HGT, DIR, SPD.
// Missing values: 999.9 for a dew point and most lookups, 9999 for a temperature, -999 elsewhere.

#include <array>
#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct AnalysisResults {
    int32_t AllLvl = 0;  // merged pressure and wind levels

    // ---- Per pressure level, 1..PresLvl --------------------------------------------------
    vb::Array<int32_t> LvlHgt;  // whole feet above mean sea level; level 1 the surface
    vb::Array<float> SatVapPrs, VapPrs;  // mb: at the temperature; at the dew point over water
    vb::Array<float> MixRatio, SpecHum;  // kg/kg
    vb::Array<float> RHpct, RHicePct;    // ratios e / es (1 saturated; not limited to 1)
    vb::Array<float> AbsHum;             // g/m3
    vb::Array<float> VirtTemp;           // K
    vb::Array<float> Theta, ThetaV, ThetaE, ThetaEice, ThetaES;  // K
    vb::Array<float> Density;            // kg/m3
    vb::Array<float> DensityAlt;         // feet
    vb::Array<float> RefracN;            // N units
    vb::Array<int16_t> RefracK;          // potential refractivity, K-units
    vb::Array<double> LayerThick;        // feet, from level i - 1 to level i
    vb::Array<float> ThetaELapse;        // K per km from level i to i + 1; -999 where not computed
    vb::Array<float> WetBulbT;           // deg C; 999.9 missing
    vb::Array<float> LWC;                // adiabatic liquid water in the cloud layers; 0 outside them
    vb::Array<float> PVU;                // potential vorticity
    vb::Array<float> WaterCM;            // precipitable water of the layer from level i - 1 up, cm
    vb::Array<float> BVF;                // buoyancy frequency of the layer below, 1/s (also BVfreq)
    vb::Array<int16_t> PTtoAll;          // merged level that carries the pressure level

    // ---- Per merged level, 1..AllLvl -------------------------------------------------------
    // Copies of the pressure-level values of the level carried; AllPRS 0 where none.
    vb::Array<float> AllPRS, AllTMP, AllDPT, AllSatVapPrs, AllVapPrs, AllRH, AllMixRatio, AllVirtTemp;
    vb::Array<float> AllDensity, AllDensityAlt, AllTheta, AllThetaE, AllThetaES, AllThetaV, AllRefracN;
    vb::Array<int16_t> AllRefracK;
    vb::Array<double> AllLayerThick;
    // Copies of the optional columns (sized only while their flags are on) and of the user
    // columns 1..3 (sized only for a column with a name; -999 where the level has no value).
    vb::Array<float> AllOZONE, AllLIQW, AllVDEN, AllOMEGA, AllVVEL;
    // The cloud fraction of each merged level (per cent), filled only by readers that deliver
    // merged levels themselves (the BUFR reader); empty otherwise.
    vb::Array<float> AllCLOUD;
    vb::Array<vb::Array<float>> AllExtra{1, 3};
    // The wind the level carries: knots, degrees, and the report's height in feet above mean
    // sea level. Not written at a level without a wind.
    vb::Array<float> LvlSpd, LvlDir, WindHgtFt;
    vb::Array<int16_t> AllToPT;    // pressure level carried, 0 for none
    vb::Array<int16_t> AllToWind;  // wind level carried, 0 for none
    // Precipitable water, inches: element 0 the whole sounding's, at the merged level of pressure
    // level i (i >= 2) the layer's from level i - 1 up, 0 elsewhere.
    vb::Array<float> Water{0L};
    // BVF of the pressure level carried; at a wind-only level the mean of the pressure levels
    // around it.
    vb::Array<float> LvlBVF;
    // The turbulence analysis: static stability N2 (1/s2), the wind shear of the wind-level pair
    // stored at the level (1/s, and knots per 1000 ft with the depth counted as at least
    // 1000 ft), the Richardson number (0 outside -999..999), the clear-air, low-level wind-shear
    // and wave categories (empty: none), the Lyra-Scorer parameter (1/km2) and the waves'
    // intensity index, wavelength (nautical miles), amplitude (nautical miles) and vertical
    // velocity (feet per minute).
    vb::Array<float> LvlVSF, ShearSecLvl, RiLvl, ShearLvl;
    vb::Array<std::string> CATcat_s, LLWScat_s, WAVEcat_s, HiTurbCat_s, BOLTcat_s;
    vb::Array<float> LvlLSP, WaveIdxLvl, WaveLenLvl, WaveAmpLvl, WaveVVLvl;
    // Icing: IceUSAF the USAF method's liquid water (g/m3; negative for clear icing, below -999
    // an icing layer's base marker -999 - base pressure / 10000); IceLvl the Smith-Feddes
    // method's value (same signs) or the AFGWC method's two-digit code. BOLTcat_s is the cloud
    // text of a level ("ST-OVC"), empty outside the cloud layers.
    vb::Array<float> IceUSAF, IceLvl;
    // Top of the surface superadiabatic layer (thermal turbulence), whole mb; 9999 none. A
    // merged level of at least this pressure has thermal turbulence.
    int16_t ThermTopPrs = 9999;
    float LLWSindex = 0;  // mean weight of the levels tested for low-level wind shear; 0 none
    // The high-level turbulence layers above the first tropopause, highest first, 1..n (the
    // arrays HiTurbCat_s, HiTurbTop and HiTurbBot are 0..n, entry 0 unused): category, top and
    // bottom pressure (mb). HiTurbFlag -1 when a layer was rated.
    vb::Array<float> HiTurbTop{0L}, HiTurbBot{0L};
    int16_t HiTurbFlag = 0;
    vb::Array<float> ContrailLvl;  // 999.9 on every level of a sounding without pressure levels
    // The Smith-Feddes work table (merged level, 0..3): (i, 0) the cloud layer holding the level
    // (0 none), (i, 1) the level's place in it (0 at the base, 1 at the top).
    vb::Array2<float> SmithFeddesWork;

    // ---- Per wind level, 1..WindLvl --------------------------------------------------------
    vb::Array<int16_t> WindToAll;   // merged level that carries the wind level
    vb::Array<int32_t> WindHgtMSL;  // whole feet above mean sea level

    // ---- Per whole millibar, 0..surface pressure + 1 ---------------------------------------
    vb::Array<float> EnvTmb, ParcelTmb, EnvTvmb;

    // ---- Mandatory levels ------------------------------------------------------------------
    // Temperatures 9999 and dew points 999.9 when missing.
    float TdSfc = 999.9f;
    float T950 = 9999, T850 = 9999, T700 = 9999, T500 = 9999, T400 = 9999, T300 = 9999;
    float Td850 = 999.9f, Td700 = 999.9f, Td500 = 999.9f;
    float DPD700 = 999.9f;
    int32_t Z850 = -999, Z700 = -999, Z500 = -999;  // feet above mean sea level
    int16_t Dir850 = 999, Dir700 = 999, Dir500 = 999, Dir200 = 999;
    float Spd850 = 999, Spd700 = 999, Spd500 = 999, Spd200 = 999;
    float Tw850 = 999.9f;

    // ---- Scalar results; 9999 and -9999 mark results not yet computed ----------------------
    int16_t HemiSign = 1;      // 1 northern, -1 southern hemisphere, for this sounding
    // The strongest wind of the merged levels: its level (0 without winds) and its speed in
    // knots, which a comparison or an overlay leaves as it was. The "Shafts" wind style scales
    // its shafts and legend by them.
    int16_t MaxWindLvl = 0;
    float MaxWindSpd = 0;
    float Gravity = 980.616f;  // local gravity at the station, cm/s2
    float IWV = 0;             // integrated water vapour of the pressure levels, inches
    float LWP = 0;
    float CAPEplus = 0;        // CAPE of the parcel lifted last, J/kg
    int32_t Ceiling = -999;    // cloud ceiling, feet above ground; -999 without one
    float CeilingTmp = -999;   // temperature at the ceiling, deg C
    // The largest cover (0 none, 1 FEW, 2 SCT, 3 BKN, 4 OVC) of the cloud layers that reach the
    // maximum fog height with a base up to 15000 ft.
    int16_t CloudCoverMax = 0;
    // The cloud and precipitation scheme's grid, levels 0..GridLvl 100 ft apart from the station
    // up (the last element holds the values of the level where the grid stopped): temperature
    // (deg C), dew-point depression (deg C), saturation deficit (deg C, negative saturated) and
    // relative humidity (percent); the cover category per level 0..1500 (0 none .. 4 OVC), the
    // first guess in GridCloud until the run ends with both holding the final profile.
    int32_t GridLvl = 0;
    vb::Array<float> GridT, GridDD, GridSatDep, GridRH;
    vb::Array<int16_t> GridCover, GridCloud;
    // The precipitation under broken or overcast cloud: type words with the intensity mark in
    // front (an optional "-" or "+", one or two two-letter codes run together: "RA", "SN", "PL",
    // "DZ", "SZ", "FZRA", "FZDZ", "RASN", "SNRA", at times a blank and a second such word;
    // empty when none), intensity mark ("", "--", "-", " ", "+", "++"), direction of the type on
    // the winter dial (degrees; 90 rain, 180 freezing rain, 270 ice pellets, 360 snow; -999
    // none); the lower and upper types without mark, and the share of ice pellets or freezing
    // rain in the mixtures drawn by share (0.2 to 0.8; -999 otherwise).
    std::string PrecipTypeText, PrecipIntensity;
    float PrecipTypeIdx = -999;
    std::string PrecipTypeLower, PrecipTypeUpper;
    float PrecipTypeMix = -999;
    // The METAR-style line of the last analysis with the scheme on, its weather group and its
    // fog group ("FG", "FZFG"); empty when none.
    std::string MetarText, MetarWxText, MetarFogText;
    // Tropopauses: indexes into PRS, 0 for none.
    int16_t TropoLvl = 0, TropoLvl2 = 0, TropoLvl3 = 0;
    float WCD = 9999;
    float DownRushT = 9999;
    int16_t Hgt1000mb = -9999;  // whole metres above mean sea level

    // Wet-bulb zero: pressure (mb, 0 for none) and height (feet above mean sea level, -999 for none).
    float WBZprs = 0;
    float WBZhgt = -999;

    // Frontal-zone mode of the icing analysis, and the frontal zone itself ("YES"/"NO"): found
    // from the inversions in "AUTO", the user's choice in "MANUAL".
    std::string FrontalZoneMode = "AUTO";
    std::string FrontalZone = "NO";

    // ---- Parcel levels of the parcel lifted last ----------------------------------------------
    // Pressures mb (0: no level), temperatures deg C, heights whole feet: the LCL above mean sea
    // level, the others above ground. No-level markers: CCLhgt 99999, ELhgt and cclELhgt -999,
    // LIval 99999, LFCxLCL 9999.
    float LCLprs = 0, LCLtemp = 0;
    int32_t LCLhgt = 0;
    int32_t LIval = 0;          // lifted index at 500 mb, deg C
    float ParcelThetaE = 0;     // K, at the parcel's LCL
    float CCLprs = 0, CCLtemp = 0;
    int32_t CCLhgt = 0;
    float LFCprs = 0, LFCtemp = 0;
    int32_t LFChgt = 0;
    float CAPval = 0;           // cap strength, deg C
    float cclELprs = 0, cclELtemp = 0;  // equilibrium level of the CCL parcel
    int32_t cclELhgt = 0;
    float ELprs = 0, ELtemp = 0;        // equilibrium level of the LFC parcel
    int32_t ELhgt = 0;
    float ELtop = 0;            // top pressure when the parcel is still buoyant there
    int16_t LFCxLCL = 0;        // metres between LFC and LCL
    float LPLccl = 0;           // the parcel's own CCL, kept before the surface CCL replaces CCLprs
    // Pressure (mb) the parcel of the last pass starts from (the surface, the lower layer's
    // middle, the most unstable level or the given pressure); the searches' trial parcels leave
    // it alone. Level 0 does not tell: later steps build other parcels there.
    float ParcelOriginPrs = 0;
    float ConvTemp = 0;         // convective temperature, deg C
    float MeanMixDewPt = 0;     // surface dew point with the mean lower-layer mixing ratio, deg C
    float MeanMixRat = 0;       // mean mixing ratio of the lower layer, kg/kg
    // Level 0 as the mean lower-layer parcel left it. The most unstable search and the parcel
    // lifted from a chosen pressure build their own parcels in level 0, and the shortened runs
    // resize some level arrays, so the lower-layer pass puts this copy back before it lifts.
    struct LevelZero {
        bool kept = false;
        float P = 0, T = 0, Td = 0, WetBulbT = 0, ThetaE = 0, Theta = 0, RHpct = 0, VirtTemp = 0;
        float MixRatio = 0, SatVapPrs = 0, VapPrs = 0;
        int32_t LvlHgt = 0;
    } LowerLayerParcel;

    // ---- CAPE and CIN of the parcel lifted last (J/kg) -----------------------------------------
    float CINval = 0, CAPExkm = 0, HailCAPE = 0;
    float MPLhgt = 0;           // maximum parcel level, feet above ground
    // Whole-millibar pressures of the integration: the top of the low-level layer, the start,
    // one below the EL, the top (the MPL once found) and the highest positive step.
    int16_t CAPExkmPrs = 0, CAPEstartPrs = 0, CAPEendPrs = 0, CAPEtopPrs = 0, PosTopPrs = 0;
    float NCAPE = 0;            // CAPE per metre of the LFC-EL layer
    float EHI = 0, BRN = 0;     // energy-helicity index, bulk Richardson number
    // Per-parcel copies the indices read: surface, most unstable, mean lower layer.
    float SBCAPE = 0, SBCAPExkm = 0, MUCAPE = 0, MLCAPE = 0, MLCIN = 0, MLCAPExkm = 0;
    int32_t MUELhgt = 0, MLLCLhgt = 0;
    // Per whole millibar, 0..surface: the energy of the step ending there, and the hail-zone
    // environment and parcel temperatures (deg C, clipped at -30 and -10).
    vb::Array<float> CAPEmb, HailEnvT, HailParcelT;

    // ---- Downdraft ------------------------------------------------------------------------------
    float DCAPE = 0, DCIN = 0;  // J/kg, first parcel pass
    // Element 0 the start pressure of the descent; element p its temperature (deg C) at p mb.
    vb::Array<float> DCAPEtrace;

    // ---- Freezing levels ------------------------------------------------------------------------
    // FrzgList(0) the count (0..10), then the crossings from the surface up (mb); FrzgPrs the one
    // reported (0 none) and FrzgHgt its height, whole feet above ground.
    vb::Array<float> FrzgList;
    float FrzgPrs = 0;
    int32_t FrzgHgt = 0;

    // ---- Mixing and the boundary layer ----------------------------------------------------------
    int32_t MixHgt = 0;         // whole feet above mean sea level; -999 none
    float MixPrs = 0, MixTmp = 0;
    // Index 1..4 each method's level (Holzworth, Heffter, Stull, Q), 0 their mean.
    vb::Array<float> MixPrsPBL;
    vb::Array<int32_t> MixHgtPBL;

    // ---- Storm motion and the effective inflow layer ---------------------------------------------
    std::string StormText;      // computed storm motion "direction/speed"
    int16_t StormDir = 0;       // degrees
    float StormSpd = 0;         // knots
    int16_t StormMotionNA = 0;  // -1: the winds are too shallow for an automatic storm motion
    float EffSRHbase = 0, EffSRHtop = 0;  // effective inflow layer, mb (0: none)
    float EffSRH = -999;        // effective storm-relative helicity, m2/s2; -999 none
    float EffShear = 0;         // effective bulk shear, m/s, -999 none (also EffBulkShear)
    float Shear06 = 0;          // 0-6 km bulk shear, m/s; 999 no wind at 6 km (also BulkShear6)
    float SRHehi = 0;           // positive helicity up to EHIdepth km, m2/s2 (also EHIhelicity)
    float BRNshear = 0;         // shear term of the bulk Richardson number, m2/s2
    // Storm-relative helicity (m2/s2) from the ground to 500, 1000, 2000 and 3000 m; in layer
    // mode SRH3km holds the whole layer. 99999: not computed.
    float SRH05km = 99999, SRH1km = 99999, SRH2km = 99999, SRH3km = 99999;
    // The Bunkers layer used (km above ground), the mean winds of its top and bottom 0.5 km,
    // the right mover (whole degrees and knots) and the left mover as "direction/speed".
    float BunkersTopKm = 0, BunkersBotKm = 0;
    float BunkersTopDir = 0, BunkersTopSpd = 0, BunkersBotDir = 0, BunkersBotSpd = 0;
    float BunkersRMdir = 0, BunkersRMspd = 0;
    std::string BunkersLM_s;
    // The storm motion's direction and speed rounded as the critical angle took them.
    int16_t StormDirInt = 0, StormSpdInt = 0;

    // ---- Stability indices; the markers are those ClearAnalyses stores ---------------------------
    float VT = 9999, CT = 9999, TT = -999, SumTT = -999;  // totals and the S index
    float KI = 9999;             // K index
    float SWEATval = -999;
    float BoydenIdx = -999;
    float KOval = 9999;
    float SI = 9999;             // Showalter index
    int16_t JI = 9999;           // Jefferson index
    float TI = -999;             // Thompson index
    float LR700500 = 9999;       // deg C per km from 700 to 500 mb (negative when cooling upward)
    float TQ = 9999;
    float DCI = 9999;            // deep convective index
    float DeltaEPT = 9999;       // theta-e deficit, K
    float TSTMseverity = 9999;   // thunderstorm severity
    float HumIdx = -999;         // humidity index
    float ULIIidx = -999;        // upper-level instability index
    int16_t DryBurstGust = 0;    // knots, for the alert check
    int16_t DMPgust = -999;      // dry-microburst gust, knots
    int16_t VPM = -999;          // severe-weather parameter metric, percent
    // Weighted category totals of the severe-weather checklist's last compute-only run (the
    // Severe display mode draws them as its bars).
    float SvrWeakTotal = 0, SvrModerateTotal = 0, SvrStrongTotal = 0;
    float CloudDepthRatio = 0;

    // ---- Gusts and downbursts ------------------------------------------------------------------
    int16_t T1Gust = 0, T1GustDir = -999, T2Gust = 0;  // knots, whole degrees
    float MDPI = -999, DMPI = -999;
    float ThetaESdiff = 0;       // K: saturated theta-e 5000 ft above ground minus 13000 ft
    int32_t WMSI = -999;         // wet-microburst severity index
    int16_t WindEXval = 0;       // knots
    int16_t MaxWindIdx = 0;      // wind level of the strongest wind (MaxWindLvl and MaxWindSpd above)

    // ---- Hail (inches, two decimals; 0 no hail) -------------------------------------------------
    float HailVal = 0, HailBeforeMelt = 0;

    // ---- Waterspouts ---------------------------------------------------------------------------
    int16_t WSpout1 = -999, WSpout1Pct = 0;
    float ThetaWsfc900 = -999;   // K, mean wet-bulb potential temperature surface to 900 mb
    float WSpout2 = -999;        // 0..10, one decimal
    int16_t WSpout3 = -999;      // percent

    // ---- Shear and composite parameters ----------------------------------------------------------
    int16_t ShearVDir = 0;
    float ShearVSpd = 0;         // knots, ground to the wind-shear layer top
    float ShearLyr1 = 0, ShearLyr2 = 0, ShearLyr3 = 0;  // knots; 999 no wind at the top
    std::string MeanWind05_s, MeanWind6_s;
    float VGP = 0, CravenIdx = 0, SCP = 0, STP = -999, VTP = -999, SHIP = -999;
    float CorfidiUpDir = 0, CorfidiUpSpd = 0, CorfidiDnDir = 0, CorfidiDnSpd = 0;
    std::string CorfidiUp_s, CorfidiDn_s, CloudLayerWind_s, CorfidiLLJ_s;
    float CorfidiLLJspd = -1, CorfidiMinSpd = -1, CorfidiLLJhgt = -1;

    // ---- Low-level winds and the Froude number ------------------------------------------------------
    float LLJ = -999;            // knots
    float LLstab = -999;         // K
    float LLtempDiff = 0;        // deg C, surface minus 3000 m above ground
    float TransportDirM = -999, TransportSpdM = -999, TransportDirP = -999, TransportSpdP = -999;
    float FroudeNo = -999;
    float MeanBVfreq = 0;        // 1/s
    float CrossRidgeWind = 0;    // knots
    float MtnLayerRH = -999;     // whole percent
    // Set by the fog, microburst and heat-burst analyses; -999 until they compute them.
    float FogAdvect = -999, FogRadiat = -999;  // whole percent
    int16_t HMIval = -999, HeatBurst = -999;
    // The direction square to mountain 1's axis that the wind at the mountain top blows across,
    // whole degrees; 0 none (set by the turbulence analysis).
    int16_t WaveDir = 0;

    // ---- Layer means -----------------------------------------------------------------------------
    float MeanDPD = -999, MeanRH = -999;  // surface to 750 mb; deg C, whole percent
    float Tdiff3000ft = -999, RH3000ft = -999, ThetaE4000ft = -999;

    // ---- Results of the storm-motion box and of the cloud, fog, fire and precipitation-type
    // analyses; they keep these missing values until those analyses write them ----------------
    int16_t CritAngle = -999;    // critical angle, whole degrees
    // Storm-relative mean winds of 0-2, 4-6 and 9-11 km as "direction/speed"; empty: none.
    std::string SRWind02_s, SRWind46_s, SRWind911_s;
    float FogFSI = -999, FogThreat = -999, FogPoint = -999;  // FogPoint deg C
    float FogDisTmp = -999, InvDisTmp = -999;                // deg C
    float ChandlerIdx = -999, FireDangerIdx = -999, FireWeatherIdx = -999;
    float WindChill = -999, THI = -999;                      // deg C
    int16_t VentIndexVal = -999;    // ventilation, m2/s
    std::string VentIndex_s = "n/a", Haines_s = "--";
    int16_t TCTP = 0, FloodIdx = 0, TornadoTC = 0;           // tropical hazards; percent for the last two
    int16_t TCTPunc = 0;                                     // companion score of TCTP, 0 to 100
    // The flooding sub-scores (CAPE shape, humidity, warm cloud depth, precipitable water,
    // precipitation intensity), written only when the flooding index is computed.
    int16_t FloodCAPE = 0, FloodRH = 0, FloodWCD = 0, FloodPWAT = 0, FloodCLD = 0;

    // The inversions found by the inversion analysis, (0..10, 0..6): (0, 0) the count; per
    // inversion i, lowest first, (i, 1) its top pressure (mb), (i, 2) its top height (feet above
    // mean sea level), (i, 3) its kind (1 radiation, 2 frontal, 3 subsidence, 4 tropopause,
    // 5 unknown), (i, 4) its top temperature (deg C), (i, 5) its base pressure (mb), (i, 6) the
    // dew-point depression at its top (deg C). Rows beyond the count may hold stale values.
    vb::Array2<float> XInversions;

    // The fog layers of the fog analysis, (0..10, 0..6), lowest first: (0, 0) the count; per
    // layer (i, 1) its top pressure (mb), (i, 2) its top height (feet above mean sea level),
    // (i, 3) its kind (1 ice, 2 freezing, 3 wet fog), (i, 4) its base pressure (mb), (i, 5) its
    // base height (feet above mean sea level), (i, 6) the temperature at its top (deg C). Empty
    // cells read 0; rows beyond the count may hold stale values.
    vb::Array2<float> FogLayerTable;
    // Per fog table t (1 advection, 2 radiation) and predictor j 1..10: FogScores[0](t, j) the
    // value scored (-999 not used), FogScores[1](t, j) its zone 1-3 (0 not used),
    // FogScores[2](t, j) its score 0-100.
    std::array<vb::Array2<float>, 3> FogScores;
    float MRi = -999;            // modified Richardson index of the mixing layer
    float HainesIndex = 0;       // 2-6; 0 not computed
    float FrostbiteTime = -999;  // minutes: 5, 10, 30, or 60 negligible
    float OzoneSfc = -999, OzoneMixMean = -999;  // ppm
    float MaxTempFcst = -999;    // deg C, one decimal: the last maximum temperature forecast
};
inline AnalysisResults Analysis;

}  // namespace velt
