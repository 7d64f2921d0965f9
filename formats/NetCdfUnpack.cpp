/*
 * Builds one sounding from a classified netCDF file, one quantity at a time. For each, DumpStep
 * has the variable written as text, a read puts the chosen column into Grids.CDFValues, and a
 * Store function converts it before the next read replaces it. The order matters: relative
 * humidity needs the temperatures, and the surface dew point needs the surface pressure and
 * temperature. UnpackNetData runs the steps and passes the result to AssembleSounding, except for
 * the one-record AWIPS layout, which has its own path. A dump that fails ends the call before
 * assembly.
 */
#include "formats/NetCdfUnpack.h"

#include "analysis/DewPoint.h"
#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfAwips.h"
#include "formats/NetCdfExtract.h"
#include "formats/NetCdfLevels.h"
#include "formats/NetCdfState.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"

namespace velt {

namespace {

namespace st = platform::style;

void Check(const char* step) { LogCheck(std::string("netCDFformat:UnpackNetData:") + step); }

float Round1(double x) { return vb::CSng(vb::RoundAsFormatted(x, 1)); }

// A direction read whole; north is 360, never 0.
int16_t Direction(double v) {
    // A direction of 0.3 becomes 0 and is returned as 360. Other values, negative markers
    // included, pass through as whole numbers.
    const int16_t d = vb::CInt(v);
    return d == 0 ? int16_t{360} : d;
}

// The column of the chosen point and time (a station's column in a station set).
void ReadColumn() {
    // A station set is indexed by station alone, so the row is 0 and the time -999. A grid needs
    // column, row and the chosen time.
    const NetCdfModule& m = NetCdf;
    if (m.SatelliteFlag)
        UnpackNetParameter(m.PickLon, 0, m.CDFLevels, -999);
    else
        UnpackNetParameter(m.PickLon, m.PickLat, m.CDFLevels, m.CDFTimes);
}

// Reads a single value by passing level 0. A read without a value gives 0, which StoreSurfaceValue
// does not accept as a pressure and turns into a missing dew point for q2m.
float ReadOneValue() {
    const NetCdfModule& m = NetCdf;
    return UnpackNetParameter(m.PickLon, m.PickLat, 0, m.CDFTimes).value_or(0.0f);
}

// The map road's point: its terrain height, position and information line. False when the
// call must end (the terrain could not be read).
bool PickedPoint(UnpackWork& w) {
    NetCdfModule& m = NetCdf;
    const NetCdfVariables& v = m.Vars;
    const bool satellite = m.SatelliteFlag != 0;
    if (satellite) {
        // The map leaves a station number in cell (0,0), but a grid column and row in (1,1) and
        // (1,2).
        m.PickLon = vb::CInt(Grids.GridPick(0, 0));
        m.PickLat = 0;
    } else {
        m.PickLon = vb::CInt(Grids.GridPick(1, 1));
        m.PickLat = vb::CInt(Grids.GridPick(1, 2));
    }
    // From here on CDFTimes is the chosen time, no longer the number of times. The reads of a grid
    // and the DTGlist lookup below depend on that.
    m.CDFTimes = vb::CInt(Grids.Grid5D(0, 1, 1, 1, 1).value());
    // Each pick asks the matcher's verdict on the terrain's units.
    const bool units = v.TerrainMetres != 0 || v.TerrainFeet != 0;
    if (!units && !satellite) {
        Snd.ElevUnknown = 1;
    } else {
        m.UnpackLevel = 0;
        if (!DumpStep(w, satellite ? "staElev" : "ter", "CDF_Shell_ter.txt", 0, false)) return false;
        // For a station set the station number goes in as the level argument, because staElev is
        // one list over the stations.
        const float x = (satellite ? UnpackNetParameter(0, 0, m.PickLon, -999)
                                   : UnpackNetParameter(m.PickLon, m.PickLat, m.UnpackLevel, m.CDFTimes))
                            .value_or(0.0f);
        if (Words.ErrorMSG == "GridError") return false;
        if (v.TerrainFeet) {
            Snd.ElevF = x;
            // The metres are rounded whole: 1000 ft gives 304.8 and is stored as 305.
            Snd.ElevM = vb::CSng(vb::RoundEven(x * kFeetToMetres));
        } else {
            Snd.ElevM = x;
        }
    }
    Snd.LonDM = Grids.LatLon3D(m.PickLon, m.PickLat, 2);
    Snd.LatDM = Grids.LatLon3D(m.PickLon, m.PickLat, 1);
    // The hemispheres must be taken before the signs are dropped below. A longitude of -97.456
    // becomes "W" and 97.46.
    Snd.LatHem = Snd.LatDM > 0 ? "N" : "S";
    Snd.LonHem = Snd.LonDM > 0 ? "E" : "W";
    Snd.LatDM = vb::RoundAsFormatted(std::abs(Snd.LatDM), 2);
    Snd.LonDM = vb::RoundAsFormatted(std::abs(Snd.LonDM), 2);
    Snd.LatLonFormat = "dec";
    ConvertCoord2();
    std::string info = "Lat: " + vb::Format(Snd.LatDM, "#0.00") + " " + Snd.LatHem + "   " + "Lon: " +
                       vb::Format(Snd.LonDM, "##0.00") + " " + Snd.LonHem + "   ";
    if (Snd.ElevUnknown != 1) info += "Elev: " + vb::Format(Snd.ElevM, "####0") + " M";
    Snd.VELTINFO = info + "  DTG: " + Grids.DTGlist(m.CDFTimes);
    return true;
}

// Lowers the progress bar when UnpackNetData is left by any return or exception. The destructor
// has to swallow errors itself, since an exception escaping it would end the program. Copying is
// deleted so that the bar comes down once.
struct BarDown {
    BarDown() = default;
    BarDown(const BarDown&) = delete;
    BarDown& operator=(const BarDown&) = delete;
    ~BarDown() {
        try {
            if (NetCdf.Panel) SetFloodType(*NetCdf.Panel, 0);
        } catch (...) {
            // A window that cannot take its bar down leaves the read's own outcome standing.
        }
    }
};

}  // namespace

// The decimals are stored in NetCdf before the dump and stay there for the read that follows.
// Callers must return on false, because CDFValues would still hold the previous quantity.
bool DumpStep(UnpackWork& w, const std::string& variable, const std::string& file, int16_t decimals, bool progress) {
    NetCdf.UnpackDecimals = decimals;
    if (progress) AdvanceProgress(w.ProgressPercent);
    if (DumpVariable(variable, file)) return true;
    CdfBox("There was a netCDF Shell error.  Contact NIV for assistance.", st::OKOnly, "Decoder problem");
    return false;
}

// The fill lives in UnpackWork and is changed by reference. Starting from 0, the tenth call shows
// 100 and the eleventh starts again at 0.
void AdvanceProgress(float& percent) {
    percent += 10;
    if (percent > 100) percent = 0;
    if (NetCdf.Panel) SetFloodPercent(*NetCdf.Panel, percent);
}

// The 0 for an index outside the array looks like a stored 0, so a caller that must tell them
// apart has to look at CDFValueCount, as StoreMoisture does.
float CdfValue(long i) {
    const vb::Array<float>& a = Grids.CDFValues;
    return a.allocated() && i >= a.lbound() && i <= a.ubound() ? a(i) : 0.0f;
}

void StoreTemperatures(long n) {
    const NetCdfVariables& v = NetCdf.Vars;
    Snd.TMP.redim(n);
    for (long i = 1; i <= n; ++i) {
        const float raw = CdfValue(i);
        // Packing is undone first, then the unit: 280.15 K with scale 1 and offset 0 is stored as
        // 7.0.
        double x = raw * v.TempScale + v.TempOffset;
        // A value of exactly -999 after scaling stays missing without conversion.
        if (x > -999) {
            if (v.TempUnit == "kelvin" || v.TempUnit == "K") x -= 273.15;
            // Catches kelvin values whose unit text was not recognised. A value already converted
            // is far below 150 and is not shifted twice.
            if (x > 150) x -= 273.15;
        }
        float t = Round1(x);
        // The missing marker is compared with both the converted and the raw value, since the
        // conversion may have shifted it.
        if (t == v.TempMissing || raw == v.TempMissing) t = kMissing;
        Snd.TMP(i) = t;
    }
}

// Must run after StoreTemperatures, since relative humidity is turned into a dew point from PRS
// and TMP of the same level. For kinds other than "td" and "rh", DPT holds the unpacked moisture
// value, not a temperature, until the assembly converts it.
void StoreMoisture(long n) {
    const NetCdfModule& m = NetCdf;
    const NetCdfVariables& v = m.Vars;
    Snd.DPT.redim(n);
    for (long i = 1; i <= n; ++i) {
        const float raw = CdfValue(i);
        if (raw == kMissing) {
            Snd.DPT(i) = kMissingDewPoint;
            continue;
        }
        double x = raw * v.MoistScale + v.MoistOffset;
        if (v.MoistKind == "td") {
            if (v.MoistUnit == "K") x -= 273.15;
            if (x > 150) x -= 273.15;
            // With nothing stored by the read, CdfValue gives zeros. The count keeps them from
            // passing as dew points of 0 degrees.
            Snd.DPT(i) = m.CDFValueCount == 0 || x == -9999 ? kMissingDewPoint : Round1(x);
        } else if (v.MoistKind == "rh") {
            // A fraction: percent for the dew-point search, at most saturation.
            if (Snd.TMP(i) == kMissing) {
                Snd.DPT(i) = kMissingDewPoint;
            } else {
                // A humidity of 0.85 becomes 85, and 1.02 is held at 100.
                x = std::min(x * 100, 100.0);
                Snd.DPT(i) = DewPointCalc(Snd.PRS(i), Snd.TMP(i), vb::CSng(x), Snd.DPT(i), "RH");
            }
        } else {
            Snd.DPT(i) = vb::CSng(x) == v.MoistMissing ? kMissing : vb::CSng(x);
        }
    }
}

// Heights are kept only if each usable one is above the one before. A single equal or lower height
// discards the whole column, while missing levels are left out of the test.
void StoreHeights(long n) {
    NetCdfModule& m = NetCdf;
    const NetCdfVariables& v = m.Vars;
    Snd.HGT.redim(n);
    bool rising = true;
    double previous = -999;
    for (long i = 1; i <= n; ++i) {
        const float raw = CdfValue(i);
        if (raw <= -999) {
            Snd.HGT(i) = -999;
            continue;
        }
        double h = vb::RoundEven(v.HeightUnit == "km" ? raw * 1000.0 : raw);
        // Heights above sea level: the first level is the station.
        if (v.HeightRef == "MSL") {
            // With levels at 350 and 800 m above sea level, ElevM becomes 350 and the heights 0
            // and 450. If the first level is missing, the ElevM already in the sounding is
            // subtracted instead.
            if (i == 1) Snd.ElevM = vb::CSng(h);
            h -= Snd.ElevM;
        }
        if (!(h > previous)) rising = false;
        previous = h;
        Snd.HGT(i) = h;
    }
    if (rising) {
        m.HgtComputed = 0;
        return;
    }
    for (long i = 1; i <= n; ++i) Snd.HGT(i) = -999;
    m.HgtComputed = -1;
    // The answer is kept in NetCdf, so further picks from the same file stay quiet until a new
    // file resets it.
    if (m.SkipHgtMsg == 0 && SkipNotice("Heights will be hydrostatically calculated by VELT.", "Height data was not usable"))
        m.SkipHgtMsg = -1;
}

// Searches from the top for the first marked level and moves everything above it down. With 5
// levels and level 2 marked, levels 3 to 5 become 1 to 3. Slot 0, the surface, is not touched.
void DropMarkedLevels(UnpackWork& w, long n) {
    Snd.PresLvl = static_cast<int16_t>(n);
    long j = 0;
    for (long i = n; i >= 1 && j == 0; --i)
        if (Snd.TMP(i) == -9999.0f) j = i;
    if (j > 0) {
        // Running upward is needed: each target lies below its source, so no level is overwritten
        // before it has been moved.
        for (long i = j + 1; i <= n; ++i) {
            const long to = i - j;
            Snd.PRS(to) = Snd.PRS(i);
            Snd.TMP(to) = Snd.TMP(i);
            Snd.DPT(to) = Snd.DPT(i);
            Snd.HGT(to) = Snd.HGT(i);
            Snd.DIR(to) = Snd.DIR(i);
            Snd.SPD(to) = Snd.SPD(i);
            w.UComp(to) = w.UComp(i);
            w.VComp(to) = w.VComp(i);
        }
        Snd.PresLvl = static_cast<int16_t>(n - j);
    }
    // The wind levels are the same levels: the dropped ones are gone for both.
    Snd.WindLvl = Snd.PresLvl;
}

void StoreSurfaceValue(UnpackWork& w, const std::string& name, float value) {
    const NetCdfVariables& v = NetCdf.Vars;
    if (name == "pslv") {
        // In mb; a smaller value leaves PRS(0) and the surface flag as they were.
        if (value > 800) {
            w.SurfaceFound = true;
            Snd.PRS(0) = static_cast<float>(vb::RoundAsFormatted(value, 2));
        }
    } else if (name == "t2m") {
        double t = value;
        bool plausible = false;
        if (v.SfcTempUnit == "K" && t > 100) {
            plausible = true;
            t -= 273.15;
        } else if (v.SfcTempUnit == "C" && t > -100) {
            plausible = true;
        }
        if (plausible) w.SurfaceFound = true;
        Snd.TMP(0) = Round1(t);
    } else if (name == "q2m") {
        Snd.DPT(0) = kMissingDewPoint;
        // Assigned rather than added to the flag: a negative q2m withdraws a surface that pslv or
        // t2m had found. A value of 0 keeps the surface but leaves its dew point missing.
        w.SurfaceFound = value >= 0;
        if (value > 0) Snd.DPT(0) = Round1(DewpointMR(Snd.PRS(0), Snd.TMP(0), value));
    } else if (name == "u10") {
        w.UComp(0) = -value;
    } else if (name == "v10") {
        w.VComp(0) = -value;
    } else if (name == "ws10") {
        Snd.SPD(0) = value;
    } else if (name == "wd10") {
        Snd.DIR(0) = Direction(value);
    }
}

void UnpackNetData() {
    WHATSUB("UnpackNetData");
    Check("100");
    NetCdfModule& m = NetCdf;
    const NetCdfVariables& v = m.Vars;
    const long n = m.CDFLevels;
    const bool single = m.SingleFlag != 0, satellite = m.SatelliteFlag != 0;
    UnpackWork w;
    w.UComp.redim(n);
    w.VComp.redim(n);
    Words.ErrorMSG.clear();
    if (!single)
        m.Panel = &Flood.GridMapBar;
    else if (m.CDFWindow == "Fusion")
        m.Panel = &Flood.CustomViewBar;
    else
        m.Panel = &Flood.Bars[Draw.MainWindowSurface];
    SetFloodType(*m.Panel, 1);
    // The bar comes down however the call ends, so that no window keeps a finished bar up.
    const BarDown down;
    AdvanceProgress(w.ProgressPercent);

    Check("200");
    // A file of one record in the AWIPS layout holds its levels in lists of its own.
    if (m.RecNumFlag) {
        UnpackAwipsRecord(w);
        Check("999");
        return;
    }
    if (single) {
        if (Flood.ScreenPointer) Flood.ScreenPointer(11);
        m.PickLon = m.PickLat = 1;
        UnpackNetPosition(w.ProgressPercent);
    } else if (!PickedPoint(w)) {
        return;
    }

    Check("300");
    if (!DumpStep(w, v.TempVar, "CDF_Shell_tmp.txt", 1)) return;
    ReadColumn();
    StoreTemperatures(n);

    Check("400");
    // A file without a moisture variable has no dew points: nothing is dumped for it.
    if (v.MoistKind.empty()) {
        Snd.DPT.redim(n);
        for (long i = 1; i <= n; ++i) Snd.DPT(i) = kMissingDewPoint;
    } else {
        // "td" names a kind whose variable may be called otherwise, so DewPointVar is dumped. For
        // the other kinds the kind is itself the variable name.
        if (!DumpStep(w, v.MoistKind == "td" ? v.DewPointVar : v.MoistKind, "CDF_Shell_dew.txt", 3)) return;
        ReadColumn();
        // Set before StoreMoisture, which then converts a station's dew points from kelvin.
        if (satellite) m.Vars.MoistUnit = "K";
        StoreMoisture(n);
    }
    // A station set ends here, without the height, wind and surface reads below.
    if (satellite) {
        AssembleSounding(w);
        Check("999");
        return;
    }

    Check("500");
    // Nor are heights: they are then computed, as for heights that do not rise.
    if (v.HeightVar.empty()) {
        // Zeros stand in for the missing column. The second level is then not above the first, so
        // StoreHeights marks the heights to be computed.
        Grids.CDFValues.redim(n);
        Grids.CDFValues.fill(0);
        StoreHeights(n);
    } else {
        if (!DumpStep(w, v.HeightVar, "CDF_Shell_hgt.txt", 1)) return;
        ReadColumn();
        StoreHeights(n);
    }

    Check("600");
    // Wind components take precedence; speed and direction are read only when the components have
    // no usable unit.
    if (!v.UWindUnit.empty()) {
        if (!DumpStep(w, v.UWindVar, "CDF_Shell_uuu.txt", 1)) return;
        ReadColumn();
        for (long i = 1; i <= n; ++i) w.UComp(i) = vb::CSng(-(CdfValue(i) * v.UScale + v.UOffset));
        if (!DumpStep(w, v.VWindVar, "CDF_Shell_vvv.txt", 1)) return;
        ReadColumn();
        for (long i = 1; i <= n; ++i) w.VComp(i) = vb::CSng(-(CdfValue(i) * v.VScale + v.VOffset));
    } else if (!v.SpeedUnit.empty()) {
        if (!DumpStep(w, v.SpeedVar, "CDF_Shell_windspd.txt", 1)) return;
        ReadColumn();
        for (long i = 1; i <= n; ++i) Snd.SPD(i) = CdfValue(i);
        if (!DumpStep(w, v.DirVar, "CDF_Shell_winddir.txt", 0)) return;
        ReadColumn();
        for (long i = 1; i <= n; ++i) Snd.DIR(i) = Direction(CdfValue(i));
    }

    Check("700");
    // Runs after the column reads because it shifts temperature, moisture, height and wind
    // together. An earlier call would leave later columns out of step.
    DropMarkedLevels(w, n);

    Check("800");
    struct Surface {
        bool wanted;
        const char* name;
        const char* file;
        int16_t decimals;
    };
    // The order is part of the calculation: q2m uses PRS(0) and TMP(0), so pslv and t2m must stay
    // in front of it.
    const Surface surfaces[] = {
        {v.SlpInMb == -1, "pslv", "CDF_Shell_sfc_prs.txt", 1},
        {!v.SfcTempUnit.empty(), "t2m", "CDF_Shell_sfc_tmp.txt", 1},
        {!v.SfcMoistForm.empty(), "q2m", "CDF_Shell_sfc_dew.txt", 3},
        {!v.SfcWindUnit.empty(), "u10", "CDF_Shell_u10.txt", 1},
        {!v.SfcWindUnit.empty(), "v10", "CDF_Shell_v10.txt", 1},
        {!v.Speed10Unit.empty(), "ws10", "CDF_Shell_wndspd10.txt", 1},
        {!v.Speed10Unit.empty(), "wd10", "CDF_Shell_wnddir10.txt", 1},
    };
    for (const Surface& s : surfaces) {
        if (!s.wanted) continue;
        if (!DumpStep(w, s.name, s.file, s.decimals)) return;
        StoreSurfaceValue(w, s.name, ReadOneValue());
    }

    Check("900");
    AssembleSounding(w);
    Check("999");
}

}  // namespace velt
