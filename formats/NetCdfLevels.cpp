/*
 * Fills the current sounding and the grid arrays from netCDF dumps, one variable at a time:
 * DumpVariable runs the dump and UnpackNetParameter takes the numbers out of it, as its return
 * value or in Grids.CDFValues. That array is laid out anew by the next list or column read, so its
 * values are copied out first. The pressures of a single profile go into both Snd.PRS and
 * Grids.GridPrs, and GridPrs is what netCDFStandardLevels later compares with the profile to put
 * levels back. A time series gets just its level count here, from the header dump.
 */
#include "formats/NetCdfLevels.h"

#include <cmath>
#include <cstdlib>

#include "analysis/ProfileLookups.h"
#include "core/DateTexts.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfExtract.h"
#include "formats/NetCdfState.h"
#include "formats/NetCdfUnpack.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

namespace st = platform::style;

// One coordinate of a profile's position, unsigned with its hemisphere letter.
void Coordinate(const std::string& variable, const std::string& file, float& progress, double& value,
                std::string& hemisphere, const char* positive, const char* negative) {
    AdvanceProgress(progress);
    DumpVariable(variable, file);
    const NetCdfModule& m = NetCdf;
    // Level -1 asks for the variable's first value, so the two picks and the time do not choose
    // anything here. A failed read counts as 0 and so takes the positive letter; -97.5 becomes
    // 97.5 with `negative`.
    const double x = UnpackNetParameter(m.PickLon, m.PickLat, -1, m.CDFTimes).value_or(0.0f);
    hemisphere = x >= 0 ? positive : negative;
    value = std::abs(x);
}

}  // namespace

// A level is one row across these arrays, so an array added per level must be swapped here too, or
// the sort in netCDFStandardLevels would mix rows.
void SwapSoundingLevels(long a, long b) {
    std::swap(Snd.PRS(a), Snd.PRS(b));
    std::swap(Snd.TMP(a), Snd.TMP(b));
    std::swap(Snd.DPT(a), Snd.DPT(b));
    std::swap(Snd.HGT(a), Snd.HGT(b));
    std::swap(Snd.DIR(a), Snd.DIR(b));
    std::swap(Snd.SPD(a), Snd.SPD(b));
}

void UnpackNetPosition(float& Progress) {
    WHATSUB("UnpackNetPosition");
    NetCdfModule& m = NetCdf;
    if (m.DateAttrFlag == 0) {
        Coordinate("lat", "CDF_Shell_Lat.txt", Progress, Snd.LatDM, Snd.LatHem, "N", "S");
        Coordinate("lon", "CDF_Shell_Lon.txt", Progress, Snd.LonDM, Snd.LonHem, "E", "W");
        Snd.LatDM = vb::RoundAsFormatted(Snd.LatDM, 4);
        Snd.LonDM = vb::RoundAsFormatted(Snd.LonDM, 4);
        Snd.LatLonFormat = "dec";
        ConvertCoord2();
    }
    m.UnpackDecimals = 1;
    const std::string& attr = m.Vars.PresAttr;
    AdvanceProgress(Progress);
    // PresAttr is the marker with its colon ("pres:"), which is cut off to give the variable's
    // name. MatchNetVariables must have found a pressure variable before this runs.
    DumpVariable(vb::Left(attr, vb::Len(attr) - 1), "CDF_Shell_Prs.txt");
    // A positive level selects the column mode, which returns nothing and leaves its values in
    // CDFValues. With CDFLevels at 0 the call would read a single value instead.
    UnpackNetParameter(m.PickLon, m.PickLat, m.CDFLevels, m.CDFTimes);
    for (long i = 1; i <= m.CDFLevels; ++i) {
        Snd.PRS(i) = vb::CSng(vb::RoundAsFormatted(CdfValue(i), 2));
        Grids.GridPrs(i) = Snd.PRS(i);
    }
    Snd.PresLvl = Snd.WindLvl = m.CDFLevels;
}

void netCDFStandardLevels() {
    WHATSUB("netCDFStandardLevels");
    const NetCdfModule& m = NetCdf;
    CurrentSounding& s = Snd;
    for (long i = 1; i <= m.CDFLevels - 1; ++i) {
        const float P = Grids.GridPrs(i);
        // The profile's pressures fall from row 1 to PresLvl, so this keeps P strictly between its
        // ends and gives the new level a neighbour on both sides. The count is tested first
        // because an empty profile has no row 1.
        if (s.PresLvl < 1 || P >= s.PRS(1) || P <= s.PRS(s.PresLvl)) continue;
        bool known = false;
        for (long j = 1; j <= s.PresLvl && !known; ++j) known = s.PRS(j) == P;
        if (known) continue;
        // Temperature and dew point from the profile as it stands before the insertion.
        const float t = static_cast<float>(GetTEMP(P, 1, 0)), td = static_cast<float>(GetTEMP(P, 2, 0));
        const long n = s.PresLvl + 1;
        for (auto* a : {&s.PRS, &s.TMP, &s.DPT, &s.SPD}) a->redimPreserve(n);
        s.DIR.redimPreserve(n);
        s.HGT.redimPreserve(n);
        s.PRS(n) = P;
        s.TMP(n) = t;
        s.DPT(n) = td;
        s.HGT(n) = 0;
        s.DIR(n) = 0;
        s.SPD(n) = 0;
        s.PresLvl = s.WindLvl = static_cast<int16_t>(n);
        // Sorts by falling pressure, which moves the appended row into place: 1000, 700, 850
        // becomes 1000, 850, 700.
        for (long a = 1; a <= s.PresLvl - 1; ++a)
            for (long b = a; b <= s.PresLvl; ++b)
                if (s.PRS(b) > s.PRS(a)) SwapSoundingLevels(a, b);
        long k = 0;
        for (long j = 1; j <= s.PresLvl && k == 0; ++j)
            if (s.PRS(j) == P) k = j;
        if (k <= 1 || k >= s.PresLvl) {
            CdfBox("Pressure/Wind calculation problem", st::Exclamation, "netCDFStandardLevels error");
            continue;
        }
        // The wind linear in pressure between the neighbours; directions across north are
        // interpolated on the short way round.
        const double f = (s.PRS(k - 1) - P) / (s.PRS(k - 1) - s.PRS(k + 1));
        // The fraction f is 0 at the level below and 1 at the level above. For 850 between 1000
        // and 700 it is 150 / 300 = 0.5, so speeds 10 and 20 give 15.
        s.SPD(k) = static_cast<float>(vb::RoundAsFormatted(s.SPD(k - 1) - (s.SPD(k - 1) - s.SPD(k + 1)) * f, 1));
        double d1 = s.DIR(k - 1), d2 = s.DIR(k + 1);
        if (std::abs(d2 - d1) > 180) {
            if (d2 >= d1)
                d1 += 360;
            else
                d2 += 360;
        }
        // From 350 to 10 degrees d2 has become 370, so f = 0.5 gives 360, which is kept, and f =
        // 0.75 gives 365, which becomes 5.
        double x = d1 - (d1 - d2) * f;
        if (x > 360) x -= 360;
        s.DIR(k) = vb::CInt(x);
    }
}

void CheckNetSeries() {
    WHATSUB("CheckNetSeries");
    NetCdfModule& m = NetCdf;
    // Cleared before the refusal below, so a refused series leaves a level count of 0.
    m.CDFLevels = m.SeriesTempLvls = m.SeriesWindLvls = 0;
    if (m.VeltSeriesFlag == 0) {
        CdfBox("VELT does not yet process this type of time-series netCDF data.", st::Information,
               "netCDF decoder limitation");
        return;
    }
    DumpReader in = DumpReader::WorkFile(kMainDumpFile);
    while (!in.eof()) {
        const std::string f = in.field();
        if (Contains(f, "variables:")) break;
        if (Contains(f, "TempLvls =")) m.SeriesTempLvls = vb::CInt(CDFValue(f, 0));
        if (Contains(f, "WindLvls =")) m.SeriesWindLvls = vb::CInt(CDFValue(f, 0));
    }
    // The larger count gives room for both kinds of level: 40 and 25 give 40.
    m.CDFLevels = std::max(m.SeriesTempLvls, m.SeriesWindLvls);
}

void UnpackStationPositions() {
    WHATSUB("UnpackStationPositions");
    NetCdfModule& m = NetCdf;
    try {
        DumpVariable("staLat", "CDF_Shell_Lat.txt");
        UnpackNetParameter(0, 0, 0, -999);
        for (long i = 1; i <= m.CDFLats; ++i) Grids.LatLon3D(i, 0, 1) = Grids.CDFValues(i);
        DumpVariable("staLon", "CDF_Shell_Lon.txt");
        UnpackNetParameter(0, 0, 0, -999);
        // The list was sized by CDFLats, so this loop relies on CDFLons being no larger. The
        // latitudes had to be copied before this second read replaced them.
        for (long i = 1; i <= m.CDFLons; ++i) Grids.LatLon3D(i, 0, 2) = Grids.CDFValues(i);
        GridCorners(Grids.LatLon3D(1, 0, 1), Grids.LatLon3D(m.CDFLats, 0, 1), 3, 2);
        GridCorners(Grids.LatLon3D(1, 0, 2), Grids.LatLon3D(m.CDFLons, 0, 2), 4, 1);
    } catch (const vb::RuntimeError&) {
        CdfBox("Encountered error when reading satellite array data." + std::string(vb::CrLf2) +
                   "Send datafile to NIV for evaluation.",
               st::Exclamation, Paths.DataFileName);
        // UnpackNetParameter catches its own failures and reports them in ErrorMSG, so this
        // handler serves errors raised by the other calls.
        m.CDFRecNum = 0;
    }
}

void UnpackValidTime() {
    WHATSUB("UnpackValidTime");
    NetCdfModule& m = NetCdf;
    Grids.DTGlist.redim(1);
    if (!DumpVariable("validTime", "CDF_Shell_dtg.txt")) {
        CdfBox("There was a netCDF Shell error.  Contact NIV for assistance.", st::OKOnly, "Decoder problem");
        return;
    }
    const float x = UnpackNetParameter(0, 0, 1, -999).value_or(0.0f);
    // The value is in seconds and dates count in days, so 43200 adds 0.5, half a day. The base
    // comes from the header scan and is changed in place, so a second call without a new scan
    // would add the offset again.
    m.Vars.ValidTimeBase += vb::CLng(x) / 86400.0;
    Grids.DTGlist(1) = DateToText(m.Vars.ValidTimeBase);
}

}  // namespace velt
