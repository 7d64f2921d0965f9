// The 265 parameters of the advanced export, one row each: long name, the six defaults, the
// conversion step and where the value of the current sounding comes from. The mandatory
// levels and the standard layers are rows made by rule; every other row is written out.
// Units of the sources: heights in feet, speeds in knots, temperatures in deg C, water and
// hail in inches, pressures in mb.
#include <cmath>
#include <map>
#include <string>

#include "analysis/EngineState.h"
#include "analysis/LayerHelpers.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "output/export/AdvancedExport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt::xport {

namespace {

// The row functions read through this reference when they are called, not when the rows are built.
// A catalogue built once therefore follows whichever sounding is analysed at that moment.
const AnalysisResults& A = Analysis;
using Ctx = RecordContext;

// Superscript two and three of the Windows code page the settings files are written in.
const std::string kM2s = "m\xB2/s";

// Defaults without the label: kind, units, mode, decimals.
struct Profile {
    // Plain pointers to literals, which lets the shared profiles below be compile-time constants;
    // Builder::add turns them into strings for each row.
    const char *kind, *units, *mode, *decimals;
};
// The units here are the defaults of the output column, not the units of the source value; the
// row's step stands between the two. FFms1, for example, is used with sources that are handed over
// in knots.
constexpr Profile TX{"TX", "", "", ""}, TXpct{"TX", "%", "", ""}, TTc{"TT", "C", "", ".1"},
    FFk{"FF", "kts", "", "1"}, FFms1{"FF", "m/s", "", ".1"}, FFms0{"FF", "m/s", "", "1"},
    HTagl{"HT", "ft", "AGL", "1"}, HTmsl{"HT", "ft", "MSL", "1"}, HHft{"HH", "ft", "", "1"}, HHm{"HH", "m", "", "1"},
    PM{"PM", "", "|x|", ".01"}, NUmb{"NU", "mb", "", "1"}, NU1{"NU", "", "", ".1"}, NU0{"NU", "", "", "1"},
    NU2{"NU", "", "", ".01"}, NU3{"NU", "", "", ".001"}, NUj{"NU", "J/kg", "", "1"}, BL{"  ", "", "", ""},
    BL1{"  ", "", "", ".1"};

// The four makers fill the same fields: missing flag, number, single-precision flag, text. Num and
// Single differ in the third field alone, which records that the number came from a float.
SourceValue Num(double v, bool missing = false) { return {missing, v, false, {}}; }
SourceValue Single(float v, bool missing = false) { return {missing, v, true, {}}; }
// The number stays 0 for a text, so a row built with this maker needs a step that reads the text,
// as Step::Text rows do.
SourceValue Text(std::string t, bool missing = false) { return {missing, 0, false, std::move(t)}; }
SourceValue Missing() { return {true, 0, false, {}}; }

// The platform's number-to-text form, trimmed (directions and per-cent texts).
std::string Trimmed(double v) { return vb::Trim(vb::Str(v)); }

// The part of a "direction/speed" text before or after the "/".
std::string Before(const std::string& s) {
    // "240/35" gives "240" here; a text without a slash comes back whole, whereas After gives 0
    // for it.
    const auto slash = s.find('/');
    return slash == std::string::npos ? s : s.substr(0, slash);
}
double After(const std::string& s) {
    const auto slash = s.find('/');
    return slash == std::string::npos ? 0 : vb::Val(s.substr(slash + 1));
}

// Starts out as "no wind", with a separate marker for direction and for speed, so each row can
// test the half it exports.
struct Wind {
    int16_t dir = kNoWindDir;
    float spd = kNoWindSpd;
};
// Looks the wind up by pressure in mb; the height argument is left at 0 and the height that comes
// back in h is dropped.
Wind WindAt(double p) {
    Wind w;
    double h = 0;
    GetWIND(p, 0, w.dir, w.spd, h, "");
    return w;
}

// Scalar names and units belong to the loaded sounding, so they are fetched on request and not
// stored in the catalogue.
std::string ScalarLabel(int i) { return Snd.ScalarName(i); }
std::string ScalarUnits(int i) { return TextBeforeAt(Snd.ScalarUnit(i)); }

// Collects the rows in the order of the add calls. That order becomes the order of the catalogue
// and the slot numbers that LoadParameterList hands out, so a row inserted in the middle moves all
// later slots.
struct Builder {
    std::vector<CatalogueRow> rows;
    // For rows that share a profile: the label is the one default that must be given separately,
    // and the options reference stays empty unless a row names one.
    void add(std::string name, const Profile& p, std::string label, Step step,
             std::function<SourceValue(const Ctx&)> src, std::string optionsRef = "") {
        // The braces fill ParameterDefaults by position: kind, label, units, mode, decimals,
        // options reference. The label sits second here although Profile does not have it.
        rows.push_back({std::move(name), {p.kind, std::move(label), p.units, p.mode, p.decimals, std::move(optionsRef)},
                        step, std::move(src)});
    }
    // For rows whose units or decimals fit none of the shared profiles; the caller supplies all
    // six defaults.
    void add(std::string name, ParameterDefaults d, Step step, std::function<SourceValue(const Ctx&)> src) {
        rows.push_back({std::move(name), std::move(d), step, std::move(src)});
    }
};

void Identification(Builder& b) {
    // The names in this group begin with a blank, which is part of the key: FindRow compares whole
    // names and does not find "Record #" without it.
    b.add(" Record #", BL, "#", Step::Direct, [](const Ctx& c) { return Num(double(c.counter)); });
    b.add(" Sounding Filename", TX, "Filename", Step::Text, [](const Ctx&) { return Text(Snd.VELTNAME); });
    b.add(" Sounding Information", TX, "Info", Step::Text, [](const Ctx& c) { return Text(c.info); });
    // An empty identifier is reported as missing, not as an empty text; the WMO number follows the
    // same rule.
    b.add(" Sounding ICAO Identifier", TX, "ICAO", Step::Text,
          [](const Ctx&) { return Text(Snd.StationID, Snd.StationID.empty()); });
    b.add(" Sounding WMO Number", TX, "WMO", Step::Text, [](const Ctx&) { return Text(Snd.WMO_s, Snd.WMO_s.empty()); });
    // The source is in feet while the default column is in metres, so the row depends on its step
    // for the conversion.
    b.add(" Station Elevation", HHm, "Elev", Step::FeetMeters, [](const Ctx&) { return Single(Snd.ElevF); });
    // One test serves the value and the letter of a coordinate, so both are missing together when
    // the hemisphere is unknown.
    auto hemiMissing = [](const std::string& h) { return !HemisphereKnown(h); };
    b.add(" Latitude Value", PM, "Lat", Step::DeciMake, [hemiMissing](const Ctx& c) {
        // The sign appears only in mode "+/-": a stored 33.50 with "S" gives -33.50 there. In the
        // default mode "|x|" it stays 33.50, and the N/S row has to carry the hemisphere.
        const bool negative = c.mode == "+/-" && Snd.LatHem == "S";
        return Num(negative ? -Snd.LatDM : Snd.LatDM, hemiMissing(Snd.LatHem));
    });
    b.add(" Latitude N/S", TX, "N/S", Step::Text,
          [hemiMissing](const Ctx&) { return Text(Snd.LatHem, hemiMissing(Snd.LatHem)); });
    b.add(" Longitude Value", PM, "Lon", Step::DeciMake, [hemiMissing](const Ctx& c) {
        // As for latitude, with west as the negative side.
        const bool negative = c.mode == "+/-" && Snd.LonHem == "W";
        return Num(negative ? -Snd.LonDM : Snd.LonDM, hemiMissing(Snd.LonHem));
    });
    b.add(" Longitude E/W", TX, "E/W", Step::Text,
          [hemiMissing](const Ctx&) { return Text(Snd.LonHem, hemiMissing(Snd.LonHem)); });
    // Makes the source function for either row; the flag is copied into the returned function,
    // since the parameter is gone by the time the row is evaluated.
    auto dateTime = [](bool local) {
        return [local](const Ctx&) {
            // The sounding's own date and time group wins; the one decoded at loading is the
            // fallback, and only when both are empty is the value missing.
            const std::string& dtg = !Snd.SoundingDTG2.empty() ? Snd.SoundingDTG2 : Load.DecodedDTG_s;
            if (dtg.empty()) return Missing();
            return Text(DateTimeText(dtg, local));
        };
    };
    b.add(" Date/Time (UTC)", TX, "UTC", Step::Text, dateTime(false));
    b.add(" Date/Time (Local)", TX, "Local", Step::Text, dateTime(true));
}

// Gives five rows per level. Some levels read values that the analysis has already stored, the
// others interpolate through the profile lookups at export time; both ways must keep the same
// names, steps and source units, because users of the catalogue cannot tell them apart.
void MandatoryLevels(Builder& b) {
    static const int levels[] = {100, 150, 200, 250, 300, 400, 500, 600, 700, 850, 925, 1000};
    for (int L : levels) {
        const std::string n = std::to_string(L);
        const double P = L;
        if (L == 850)
            b.add(n + " mb Temperature", TTc, n + " T", Step::DegreesCF, [](const Ctx&) {
                return Single(A.T850, A.T850 == 9999.0f);
            });
        else
            b.add(n + " mb Temperature", TTc, n + " T", Step::DegreesCF, [P](const Ctx& c) {
                // Without levels there is no profile to search, so the row answers before calling
                // the lookup.
                if (c.levels == 0) return Missing();
                const double t = GetTEMP(P, quantity::Temperature, 0);
                // The result is narrowed to float before it is compared with the marker. For a
                // marker with a fraction this matters, as in the dew point row below: 999.9 held
                // as a float and as a double are different numbers and would not compare equal.
                return Num(t, float(t) == kMissingTemp);
            });
        if (L == 850)
            b.add(n + " mb Dewpoint", TTc, n + " Td", Step::DegreesCF, [](const Ctx&) {
                return Single(A.Td850, A.Td850 == kMissingDewPoint || A.Td850 == 0);
            });
        else
            b.add(n + " mb Dewpoint", TTc, n + " Td", Step::DegreesCF, [P](const Ctx& c) {
                if (c.levels == 0) return Missing();
                const double td = GetTEMP(P, quantity::DewPoint, 0);
                return Num(td, float(td) == kMissingDewPoint);
            });
        // Same as HTagl except for metres as the default unit; the source value is still in feet.
        const Profile HTm{"HT", "m", "AGL", "1"};
        if (L == 850 || L == 500)
            b.add(n + " mb Height", HTm, n + " Hgt", Step::AglMsl, [L](const Ctx&) {
                const int32_t z = L == 850 ? A.Z850 : A.Z500;
                // Step::AglMsl starts from feet above ground, so the station elevation is taken
                // off. The marker is tested on the raw height, because after the subtraction it
                // could no longer be recognised.
                return Num(double(z) - Snd.ElevF, z == kNoHeight);
            });
        else if (L == 1000)
            // Stored in metres above sea level: written above sea level whatever the mode.
            b.add(n + " mb Height", HTm, n + " Hgt", Step::FeetMeters, [](const Ctx&) {
                // The source is in metres and the step expects feet: 110 m is handed over as about
                // 361 ft. The test for -9999 uses the value before the division.
                return Num(A.Hgt1000mb / kFeetToMetres, A.Hgt1000mb == -9999);
            });
        else
            b.add(n + " mb Height", HTm, n + " Hgt", Step::AglMsl, [P](const Ctx& c) {
                if (c.levels == 0) return Missing();
                const int32_t z = GetHeight(P);
                return Num(double(z) - Snd.ElevF, z == kNoHeight);
            });
        b.add(n + " mb Wind Direction", TX, n + " Dir", Step::Text, [P](const Ctx& c) {
            if (c.windLevels == 0) return Missing();
            const Wind w = WindAt(P);
            // The text is built even when no wind was found; the missing flag is what tells the
            // writer to ignore it.
            return Text(Trimmed(w.dir), w.dir == kNoWindDir);
        });
        if (L == 850 || L == 500 || L == 200)
            b.add(n + " mb Wind Speed", FFk, n + " Spd", Step::Speeder, [L](const Ctx&) {
                const float s = L == 850 ? A.Spd850 : L == 500 ? A.Spd500 : A.Spd200;
                const int16_t d = L == 850 ? A.Dir850 : L == 500 ? A.Dir500 : A.Dir200;
                // A stored speed counts as missing by the direction of the same level, while the
                // looked-up levels below test the speed's own marker.
                return Single(s, d == kNoWindDir);
            });
        else
            b.add(n + " mb Wind Speed", FFk, n + " Spd", Step::Speeder, [P](const Ctx& c) {
                if (c.windLevels == 0) return Missing();
                const Wind w = WindAt(P);
                return Single(w.spd, w.spd == kNoWindSpd);
            });
    }
}

// Each pair names the lower boundary first, the higher pressure, and gives two rows that both come
// from one Thickness call.
void StandardLayers(Builder& b) {
    static const int layers[][2] = {{600, 400}, {700, 500}, {850, 500}, {850, 700}, {1000, 500}, {1000, 700}, {1000, 850}};
    for (const auto& l : layers) {
        const std::string n = std::to_string(l[0]) + "-" + std::to_string(l[1]);
        const double P1 = l[0], P2 = l[1];
        const bool from1000 = l[0] == 1000;
        // Captures by value on purpose: the row outlives this loop, and references to P1, P2 or
        // from1000 would dangle.
        b.add(n + " Lapse Rate", {"NU", n + " LR", "C/km", "", ".1", ""}, Step::DeciMake, [=](const Ctx& c) {
            if (c.levels == 0) return Missing();
            const LayerThickness t = Thickness(P1, P2);
            // A thickness of 0 m means the layer could not be measured, so its lapse rate has no
            // meaning either. Layers starting at 1000 mb have a second sign of absence, a lapse
            // rate of -999.
            return Num(t.lapseRate, t.metres == 0 || (from1000 && t.lapseRate == -999));
        });
        b.add(n + " Thickness", HHft, n + " Thk", Step::FeetMeters, [=](const Ctx& c) {
            if (c.levels == 0) return Missing();
            const LayerThickness t = Thickness(P1, P2);
            // Thickness answers in metres; dividing brings it to the feet that Step::FeetMeters
            // expects.
            return Num(t.metres / kFeetToMetres, t.metres == 0);
        });
    }
}

// A tropopause's rows: k its level (0 none).
void Tropopause(Builder& b, int which) {
    const std::string n = "Tropopause #" + std::to_string(which), l = "Trop#" + std::to_string(which);
    // Turns the choice of tropopause into a level index at export time and gives 0 for a sounding
    // without levels as well, so the rows below need one test before they use the index.
    auto level = [which](const Ctx& c) -> int16_t {
        const int16_t k = which == 1 ? A.TropoLvl : which == 2 ? A.TropoLvl2 : A.TropoLvl3;
        return c.levels == 0 ? 0 : k;
    };
    // Feet above ground, through the height step like the other level heights, so that a
    // column configured in metres holds metres.
    b.add(n + " Hgt", HTagl, l + " Hgt", Step::AglMsl, [level](const Ctx& c) {
        // The level height is above sea level, so the elevation is subtracted; with k at 0 the
        // array is not read.
        const int16_t k = level(c);
        return k == 0 ? Missing() : Num(double(A.LvlHgt(k)) - Snd.ElevF);
    });
    b.add(n + " Prs", NUmb, l + " Prs", Step::DeciMake, [level](const Ctx& c) {
        const int16_t k = level(c);
        return k == 0 ? Missing() : Single(Snd.PRS(k));
    });
    b.add(n + " Tmp", TTc, l + " Tmp", Step::DegreesCF, [level](const Ctx& c) {
        const int16_t k = level(c);
        return k == 0 ? Missing() : Single(Snd.TMP(k));
    });
    b.add(n + " Wind Dir", TX, l + " Dir", Step::Text, [level](const Ctx& c) {
        const int16_t k = level(c);
        // The wind is looked up by the pressure of the level and not by its index, the same way as
        // for the mandatory levels.
        return k == 0 ? Missing() : Text(Trimmed(WindAt(Snd.PRS(k)).dir));
    });
    b.add(n + " Wind Spd", FFk, l + " Spd", Step::Speeder, [level](const Ctx& c) {
        const int16_t k = level(c);
        return k == 0 ? Missing() : Single(WindAt(Snd.PRS(k)).spd);
    });
}

// For values that carry their own "not computed" number. The marker is passed in because it
// differs between parameters: -999, 9999 and 99999 all occur below. These whole numbers are exact
// in a float, so a plain comparison is enough.
SourceValue Marker(float v, float marker) { return Single(v, v == marker); }

// Each row must repeat the marker its value is really stored with; a wrong one would send the
// marker to the export as a measurement. Values without a marker are judged by a related quantity
// instead, such as a pressure of 0 or the number of levels.
void Others(Builder& b) {
    const std::string F93All = "F9.3,All", Desert = "F9.2,Desert Mode";
    // Positive CAPE of exactly 0 makes all rows that use this test missing, including CIN, DCAPE
    // and the maximum parcel level, whatever those fields hold.
    auto noCape = [] { return !(A.CAPEplus != 0); };
    // Shear needs a difference between two winds, so a single wind level is not enough.
    auto fewWinds = [](const Ctx& c) { return c.windLevels < 2; };
    // Sends the direction through DirectionForExport first, whereas the mandatory levels write the
    // number as it was looked up.
    auto dirText = [](double d) { return Text(std::to_string(DirectionForExport(d))); };

    b.add("Boyden Thunderstorm Index", NU1, "Boyden", Step::DeciMake, [](const Ctx&) { return Marker(A.BoydenIdx, -999); });
    b.add("Bulk Richardson Number", NU0, "BRN", Step::DeciMake, [](const Ctx&) { return Single(A.BRN, A.BRN == 0); });
    b.add("Bulk Richardson Number Shear", {"NU", "BRN Shr", "m\xB2/s\xB2", "", ".1", ""}, Step::DeciMake,
          [fewWinds](const Ctx& c) { return Single(A.BRNshear, fewWinds(c)); });
    // The shear is stored in metres per second and Step::Speeder expects knots: 20 m/s is handed
    // over as about 38.9 kt, which a column in m/s turns back.
    b.add("Bulk Wind Shear (6 km)", FFms1, "BWD6km", Step::Speeder,
          [](const Ctx& c) { return Num(A.Shear06 / kKnotsToMetresPerSecond, c.windLevels == 0); });
    b.add("CAP or Lid Index", NU1, "CAP", Step::DeciMake, [](const Ctx&) { return Marker(A.CAPval, -999); });
    // CINval is added with the sign it is stored with; the first operand is widened so that the
    // sum is made in double precision.
    b.add("CAPE Total", NUj, "CAPE", Step::DeciMake,
          [noCape](const Ctx&) { return Num(double(A.CAPEplus) + A.CINval, noCape()); }, F93All);
    b.add("CAPE+ only", NUj, "CAPE+", Step::DeciMake, [noCape](const Ctx&) { return Single(A.CAPEplus, noCape()); }, F93All);
    b.add("CAPE- only", NUj, "CIN", Step::DeciMake, [noCape](const Ctx&) { return Single(A.CINval, noCape()); }, F93All);
    b.add("CAPE Hail", NUj, "CAPE Hail", Step::DeciMake, [noCape](const Ctx&) { return Single(A.HailCAPE, noCape()); },
          F93All);
    b.add("CAPE Layer", NUj, "CAPE Layer", Step::DeciMake, [noCape](const Ctx&) { return Single(A.CAPExkm, noCape()); },
          "F9.3,CAPE Depth");
    b.add("CAPE Normalized", NU2, "NCAPE", Step::DeciMake, [noCape](const Ctx&) { return Single(A.NCAPE, noCape()); },
          F93All);
    // CCLprs of 0 means that no condensation level was found, and it decides for height, pressure
    // and temperature alike. The height is passed on unchanged, as a height above ground, unlike
    // LCLhgt further down.
    b.add("CCL Height", HTagl, "CCL Hgt", Step::AglMsl, [](const Ctx&) { return Num(A.CCLhgt, A.CCLprs == 0); });
    b.add("CCL Pressure", NUmb, "CCL Prs", Step::DeciMake, [](const Ctx&) { return Single(A.CCLprs, A.CCLprs == 0); });
    b.add("CCL Temperature", TTc, "CCL T", Step::DegreesCF, [](const Ctx&) { return Single(A.CCLtemp, A.CCLprs == 0); });
    // The equilibrium level is judged by its height: 0 or less makes height, pressure and
    // temperature missing together.
    b.add("CCL/Equilibrium Level Height", HTagl, "ccl/EL Hgt", Step::AglMsl,
          [](const Ctx&) { return Num(A.cclELhgt, A.cclELhgt <= 0); });
    b.add("CCL/Equilibrium Level Prs", NUmb, "ccl/EL Prs", Step::DeciMake,
          [](const Ctx&) { return Single(A.cclELprs, A.cclELhgt <= 0); });
    b.add("CCL/Equilibrium Level Temp", TTc, "ccl/EL T", Step::DegreesCF,
          [](const Ctx&) { return Single(A.cclELtemp, A.cclELhgt <= 0); });
    b.add("Chandler Burning Index", NU1, "Chandler", Step::DeciMake, [](const Ctx&) { return Marker(A.ChandlerIdx, -999); });
    b.add("Cloud Ceiling", HTagl, "Ceiling", Step::AglMsl, [](const Ctx&) { return Num(A.Ceiling, A.Ceiling == -999); });
    b.add("Cloud Ceiling Base Temperature", TTc, "CeilingTemp", Step::DegreesCF,
          [](const Ctx& c) { return Single(A.CeilingTmp, c.levels == 0); });
    b.add("Cloud Depth Ratio", NU2, "CDR", Step::DeciMake,
          [](const Ctx&) { return Single(A.CloudDepthRatio, A.CloudDepthRatio == 0); });
    // Has no marker of its own and depends on the condensation level, so it shares the test of the
    // CCL rows.
    b.add("Convective Temperature", TTc, "Tc", Step::DegreesCF, [](const Ctx&) { return Single(A.ConvTemp, A.CCLprs == 0); });
    // Direction and speed use the same condition, so the pair is either complete or missing as a
    // whole; the upshear vector follows the same pattern.
    b.add("Corfidi Downshear Vector - Dir", TX, "Corfidi/Dn Dir", Step::Text, [dirText](const Ctx&) {
        auto v = dirText(A.CorfidiDnDir);
        v.missing = A.CorfidiDnDir == 0 || A.CorfidiDnSpd == 0;
        return v;
    });
    b.add("Corfidi Downshear Vector - Spd", FFk, "Corfidi/Dn Spd", Step::Speeder,
          [](const Ctx&) { return Single(A.CorfidiDnSpd, A.CorfidiDnDir == 0 || A.CorfidiDnSpd == 0); });
    b.add("Corfidi Upshear Vector - Dir", TX, "Corfidi/Up Dir", Step::Text, [dirText](const Ctx&) {
        auto v = dirText(A.CorfidiUpDir);
        v.missing = A.CorfidiUpDir == 0 || A.CorfidiUpSpd == 0;
        return v;
    });
    b.add("Corfidi Upshear Vector - Spd", FFk, "Corfidi/Up Spd", Step::Speeder,
          [](const Ctx&) { return Single(A.CorfidiUpSpd, A.CorfidiUpDir == 0 || A.CorfidiUpSpd == 0); });
    b.add("Craven SigSvr Parameter", NU0, "Craven", Step::DeciMake,
          [](const Ctx&) { return Single(A.CravenIdx, A.CravenIdx == 0); });
    b.add("Critical Angle", NU0, "Crit.Angle", Step::DeciMake, [](const Ctx&) { return Num(A.CritAngle, A.CritAngle == -999); });
    b.add("Cross Totals", NU1, "CT", Step::DeciMake, [](const Ctx&) { return Marker(A.CT, 9999); }, Desert);
    b.add("DCAPE (CAPE Downdraft)", NUj, "DCAPE", Step::DeciMake, [noCape](const Ctx&) { return Single(A.DCAPE, noCape()); },
          "F9.3,DCAPE && Depth");
    b.add("DCIN (DCAPE CIN)", NUj, "DCIN", Step::DeciMake, [noCape](const Ctx&) { return Single(A.DCIN, noCape()); },
          "F9.3,DCAPE && Depth");
    b.add("Deep Convective Index", NU1, "DCI", Step::DeciMake, [](const Ctx&) { return Marker(A.DCI, 9999); });
    // A difference of temperatures: rounded, never turned into deg F.
    b.add("Delta Theta-e", TTc, "Delta ePT", Step::DeciMake, [](const Ctx&) { return Marker(A.DeltaEPT, 9999); });
    b.add("DMP Gust (Dry Microburst Pot.)", FFk, "DMPgust", Step::Speeder, [](const Ctx&) { return Num(A.DMPgust, A.DMPgust == -999); });
    b.add("DMPI (Dry Microburst Pot. Index)", NU1, "DMPI", Step::DeciMake, [](const Ctx&) { return Marker(A.DMPI, -999); });
    b.add("DownRush Temperature", TTc, "DownRush T", Step::DegreesCF, [](const Ctx&) { return Marker(A.DownRushT, 9999); });
    // The marker is tested on the stored m/s value, because the division to knots would turn -999
    // into another number.
    b.add("Effective Bulk Wind Shear", FFms1, "EBWD", Step::Speeder, [](const Ctx& c) {
        return Num(A.EffShear / kKnotsToMetresPerSecond, A.EffShear == -999 || c.windLevels == 0);
    });
    // The switch in the preferences comes first: while it is 0 the row is missing even if EffSRH
    // holds a number.
    b.add("Effective Storm-Relative Helicity", NU0, "ESRH", Step::Direct,
          [](const Ctx&) { return Single(A.EffSRH, Pgm.EffectiveSRHflag == 0 || A.EffSRH == -999); });
    b.add("Energy Helicity Index", NU1, "EHI", Step::DeciMake, [](const Ctx&) { return Single(A.EHI, A.EHI == 0); },
          "F9.2,EHI Depth");
    b.add("Fire Danger Index", NU1, "FDI", Step::DeciMake, [](const Ctx&) { return Marker(A.FireDangerIdx, -999); });
    // A text row with a formatted whole number. It has no missing case, so a sounding without a
    // result exports whatever FloodIdx holds; the VPM, TCTP and Tornado~TC rows behave the same
    // way.
    b.add("Flooding Potential", TX, "Flood %", Step::Text, [](const Ctx&) { return Text(vb::Format(A.FloodIdx, "0")); });
    b.add("Fosberg Fire Weather Index", NU1, "FWI", Step::DeciMake, [](const Ctx&) { return Marker(A.FireWeatherIdx, -999); });
    b.add("Fog Dissipation Temperature", TTc, "Fog DisTmp", Step::DegreesCF, [](const Ctx&) { return Marker(A.FogDisTmp, -999); });
    b.add("Fog Point Temperature", TTc, "Fog Point", Step::DegreesCF, [](const Ctx&) { return Marker(A.FogPoint, -999); });
    b.add("Fog Stability Index", NU1, "Fog FSI", Step::DeciMake, [](const Ctx&) { return Marker(A.FogFSI, -999); });
    b.add("Fog Threat", NU1, "Fog Threat", Step::DeciMake, [](const Ctx&) { return Marker(A.FogThreat, -999); });
    b.add("Fog~Advection", TXpct, "Fog~Advect", Step::Text,
          [](const Ctx&) { return Text(Trimmed(A.FogAdvect), A.FogAdvect == -999); });
    b.add("Fog~Radiation", TXpct, "Fog~Radiat", Step::Text,
          [](const Ctx&) { return Text(Trimmed(A.FogRadiat), A.FogRadiat == -999); });
    // FrzgPrs of 0 stands for "no freezing level" in this row and the height row.
    b.add("Freezing Level Prs", NUmb, "FRZG Lvl Prs", Step::DeciMake, [](const Ctx&) { return Single(A.FrzgPrs, A.FrzgPrs == 0); });
    b.add("Freezing Level Height", HTagl, "FRZG Lvl Hgt", Step::AglMsl, [](const Ctx&) { return Num(A.FrzgHgt, A.FrzgPrs == 0); });
    b.add("Froude Number", NU2, "FRD#", Step::DeciMake, [](const Ctx&) { return Marker(A.FroudeNo, -999); });
    b.add("GOES Hybrid Microburst Index", BL, "GOES HMI", Step::Direct, [](const Ctx&) { return Num(A.HMIval, A.HMIval == -999); });
    b.add("Hail Diameter", {"LN", "Hail", "in", "", ".01", ""}, Step::Lengths,
          [](const Ctx&) { return Single(A.HailVal, A.HailVal == 0); });
    // Absence shows in the text form "--", not in the number, so the text is what gets tested.
    b.add("Haines Wildfire Potential", NU0, "Haines", Step::DeciMake,
          [](const Ctx&) { return Single(A.HainesIndex, A.Haines_s == "--"); });
    b.add("Heat Burst Index", NU0, "HBI", Step::DeciMake, [](const Ctx&) { return Num(A.HeatBurst, A.HeatBurst == -999); });
    // The four fixed-depth helicities use 99999 as their marker, while the effective one above
    // uses -999.
    b.add("Helicity - 0.5km", NU0, "s-rH 0.5km", Step::DeciMake, [](const Ctx&) { return Marker(A.SRH05km, 99999); });
    b.add("Helicity - 1km", NU0, "s-rH 1km", Step::DeciMake, [](const Ctx&) { return Marker(A.SRH1km, 99999); });
    b.add("Helicity - 2km", NU0, "s-rH 2km", Step::DeciMake, [](const Ctx&) { return Marker(A.SRH2km, 99999); });
    b.add("Helicity - 3km", NU0, "s-rH 3km", Step::DeciMake, [](const Ctx&) { return Marker(A.SRH3km, 99999); });
    b.add("Humidity Index", NU1, "HI", Step::DeciMake, [](const Ctx&) { return Marker(A.HumIdx, -999); });
    b.add("Inversion Dissipation Temperature", TTc, "Inv DisTmp", Step::DegreesCF,
          [](const Ctx&) { return Marker(A.InvDisTmp, -999); });
    // A total of 0 is a possible result, so absence is judged by the level count and not by the
    // value.
    b.add("Integrated Water Vapor", {"LN", "IWV", "cm", "", ".001", ""}, Step::Lengths,
          [](const Ctx& c) { return Single(A.IWV, c.levels == 0); });
    b.add("Jefferson Index", NU0, "JI", Step::Direct, [](const Ctx&) { return Num(A.JI, A.JI == 9999); });
    b.add("K-Index", NU1, "KI", Step::DeciMake, [](const Ctx&) { return Marker(A.KI, 9999); });
    b.add("KO-Index (Thunderstorm, UK)", NU1, "KO-Index", Step::DeciMake, [](const Ctx&) { return Marker(A.KOval, 9999); });
    // LCLhgt is kept above sea level, so the elevation must come off here; the CCL and LFC heights
    // are already above ground and must not be reduced again.
    b.add("LCL Height", HTagl, "LCL Hgt", Step::AglMsl,
          [](const Ctx&) { return Num(double(A.LCLhgt) - Snd.ElevF, A.LCLprs == 0); });
    b.add("LCL Pressure", NUmb, "LCL Prs", Step::DeciMake, [](const Ctx&) { return Single(A.LCLprs, A.LCLprs == 0); });
    b.add("LCL Temperature", TTc, "LCL T", Step::DegreesCF, [](const Ctx&) { return Single(A.LCLtemp, A.LCLprs == 0); });
    b.add("LFC Height", HTagl, "LFC Hgt", Step::AglMsl, [](const Ctx&) { return Num(A.LFChgt, A.LFCprs == 0); });
    b.add("LFC Pressure", NUmb, "LFC Prs", Step::DeciMake, [](const Ctx&) { return Single(A.LFCprs, A.LFCprs == 0); });
    b.add("LFC Temperature", TTc, "LFC T", Step::DegreesCF, [](const Ctx&) { return Single(A.LFCtemp, A.LFCprs == 0); });
    b.add("LFC/Equilibrium Level Height", HTagl, "lfc/EL Hgt", Step::AglMsl, [](const Ctx&) { return Num(A.ELhgt, A.ELhgt <= 0); });
    b.add("LFC/Equilibrium Level Prs", NUmb, "lfc/EL Prs", Step::DeciMake, [](const Ctx&) { return Single(A.ELprs, A.ELhgt <= 0); });
    b.add("LFC/Equilibrium Level Temp", TTc, "lfc/EL T", Step::DegreesCF, [](const Ctx&) { return Single(A.ELtemp, A.ELhgt <= 0); });
    // The thickness is stored in metres and goes to the step in feet. Its marker 9999 is tested
    // before the conversion.
    b.add("LFC-LCL Thickness", HHm, "LFC-LCL", Step::FeetMeters,
          [](const Ctx&) { return Num(A.LFCxLCL / kFeetToMetres, A.LFCxLCL == 9999); });
    b.add("Lifted Index", NU1, "LI", Step::DeciMake, [](const Ctx&) { return Num(A.LIval, A.LIval == 99999); });
    b.add("Lifted Parcel Level", NUmb, "LPL", Step::DeciMake, [](const Ctx& c) {
        if (c.levels == 0) return Missing();
        // -1 names the surface pass of the mean mixing ratio: the surface level.
        const long k = Engine.LPLindex == -1 ? 1 : static_cast<long>(Engine.LPLindex);
        // The range is checked before the index reaches PRS: a negative index other than -1, or
        // one above the top pressure level, gives a missing value.
        if (k < 0 || k > Snd.PresLvl) return Missing();
        return Single(Snd.PRS(k));
    });
    b.add("Liquid Water Path", {"LN", "LWP", "cm", "", ".001", ""}, Step::Lengths,
          [](const Ctx& c) { return Single(A.LWP, c.levels == 0); });
    b.add("Low Level Jet", FFk, "LLJ", Step::Speeder, [](const Ctx&) { return Marker(A.LLJ, -999); });
    b.add("Low-Topped Convection Index", NU1, "TQ", Step::DeciMake, [](const Ctx&) { return Marker(A.TQ, 9999); });
    b.add("Maximum Parcel Level Height", HTagl, "MPL Hgt", Step::AglMsl, [noCape](const Ctx&) { return Single(A.MPLhgt, noCape()); });
    b.add("Maximum Parcel Level Prs", NUmb, "MPL Prs", Step::DeciMake,
          [noCape](const Ctx&) { return Num(A.CAPEtopPrs, noCape()); });
    b.add("Maximum Parcel Level Temp", TTc, "MPL T", Step::DegreesCF, [noCape](const Ctx&) {
        // Leaves before the lookup, since CAPEtopPrs only describes a parcel top when there is
        // positive CAPE.
        if (noCape()) return Missing();
        const double t = GetTEMP(A.CAPEtopPrs, quantity::Temperature, 0);
        return Num(t, float(t) == kMissingTemp);
    });
    b.add("Maximum Vertical Velocity", FFms0, "MVV", Step::Speeder, [noCape](const Ctx&) {
        // The speed a parcel gains if all its CAPE turns into motion, the root of twice the
        // energy: 2000 J/kg give 63.2 m/s, handed over as about 123 kt.
        return Num(noCape() ? 0 : std::sqrt(2.0 * A.CAPEplus) / kKnotsToMetresPerSecond, noCape());
    });
    b.add("Maximum Wind - Dir", TX, "Max Wind Dir", Step::Text, [dirText](const Ctx& c) {
        // Level 0 means that no maximum was found, so it is ruled out before it is used as an
        // index. The four maximum wind rows repeat this test.
        if (c.windLevels == 0 || A.MaxWindLvl == 0) return Missing();
        return dirText(A.LvlDir(A.MaxWindLvl));
    });
    b.add("Maximum Wind - Spd", FFk, "Max Wind Spd", Step::Speeder, [](const Ctx& c) {
        if (c.windLevels == 0 || A.MaxWindLvl == 0) return Missing();
        return Single(A.LvlSpd(A.MaxWindLvl));
    });
    b.add("Maximum Wind Height", HTagl, "Max Wind Hgt", Step::AglMsl, [](const Ctx& c) {
        if (c.windLevels == 0 || A.MaxWindLvl == 0) return Missing();
        return Num(Snd.HT(A.MaxWindLvl) - Snd.ElevF);
    });
    b.add("Maximum Wind Pressure", NUmb, "Max Wind Prs", Step::DeciMake, [](const Ctx& c) {
        if (c.windLevels == 0 || A.MaxWindLvl == 0) return Missing();
        // GetPRESS takes metres above sea level and HT holds feet: 30000 ft is looked up as 9144
        // m. The elevation stays in, unlike in the height row above.
        return Num(GetPRESS(Snd.HT(A.MaxWindLvl) * kFeetToMetres));
    });
    // From kg/kg to g/kg: 0.012 becomes 12. Without a condensation level the mean is not exported.
    b.add("Mean Mixing Ratio", {"NU", "MMR (g/kg)", "g/kg", "", ".1", ""}, Step::DeciMake,
          [](const Ctx&) { return Num(double(A.MeanMixRat) * 1000, A.CCLprs == 0); });
    b.add("Metar Report", TX, "Metar", Step::Text, [](const Ctx&) { return Text(A.MetarText, A.MetarText.empty()); });
    b.add("Microburst Day Potential Index", NU1, "MDPI", Step::DeciMake, [](const Ctx&) { return Marker(A.MDPI, -999); });
    b.add("Modified Richardson Index", NU3, "MRi", Step::DeciMake, [](const Ctx&) { return Marker(A.MRi, -999); });
    // The marker must be tested before the subtraction: over a station at 500 ft, -999 would turn
    // into -1499 and pass for a height.
    b.add("PBL:Mixing Height", HTagl, "PBL Mix Hgt", Step::AglMsl,
          [](const Ctx&) { return Num(double(A.MixHgt) - Snd.ElevF, A.MixHgt == -999); });
    b.add("PBL:Mixing Height Prs", NUmb, "PBL Mix Prs", Step::DeciMake,
          [](const Ctx&) { return Single(A.MixPrs, A.MixHgt == -999); });
    // The four boundary-layer methods, 1..4 in the per-method arrays.
    static const char* const pbl[][2] = {{"Holzworth", "Holz'"}, {"Heffter", "Heff'"}, {"Stull", "Stull"}, {"Q", "Q"}};
    // The arrays count methods from 1 and the name table from 0, hence m - 1 for the names and m
    // for the values.
    for (int m = 1; m <= 4; ++m) {
        const std::string n = pbl[m - 1][0], l = pbl[m - 1][1];
        b.add("PBL:" + n + " Hgt", HTagl, "PBL " + l + " Hgt", Step::AglMsl, [m](const Ctx&) {
            // The arrays may be shorter than four entries, for example before they are sized, so
            // the upper bound is checked before reading.
            if (A.MixHgtPBL.ubound() < m) return Missing();
            const int32_t h = A.MixHgtPBL(m);
            return Num(double(h) - Snd.ElevF, h == -999);
        });
        b.add("PBL:" + n + " Prs", NUmb, "PBL " + l + " Prs", Step::DeciMake, [m](const Ctx&) {
            if (A.MixPrsPBL.ubound() < m) return Missing();
            return Marker(A.MixPrsPBL(m), -999);
        });
    }
    b.add("Precipitable Water", {"LN", "Water", "in", "", ".001", ""}, Step::Lengths,
          [](const Ctx& c) { return Single(A.Water(0), c.levels == 0); });
    b.add("VPM (Velt Parameter Metric) %", TX, "VPM %", Step::Text, [](const Ctx&) { return Text(vb::Format(A.VPM, "0")); });
    b.add("S-Index (Thunderstorm, UK)", NU1, "S-Index", Step::DeciMake, [](const Ctx&) { return Marker(A.SumTT, -999); });
    // Only the number in the name is fixed here. The label and units stay blank and FindData fills
    // them from the loaded sounding, which may give each slot another meaning.
    for (int i = 1; i <= 6; ++i)
        b.add("Scalar Data #" + std::to_string(i), BL, "", Step::Direct,
              [i](const Ctx&) { return Marker(Snd.Scalar(i), -999); });
    b.add("Severe Weather Threat Index", NU1, "SWEAT", Step::DeciMake, [](const Ctx&) { return Marker(A.SWEATval, -999); });
    b.add("Showalter Index", NU1, "SI", Step::DeciMake, [](const Ctx&) { return Marker(A.SI, 9999); }, Desert);
    b.add("Significant Hail Parameter", NU1, "SHIP", Step::DeciMake, [](const Ctx&) { return Marker(A.SHIP, -999); });
    b.add("Significant Tornado Parameter", NU1, "STP", Step::DeciMake, [](const Ctx&) { return Marker(A.STP, -999); });
    // The storm motion is one "direction/speed" text, shared by both rows. It counts as missing
    // with fewer than two wind levels, without a 3 km helicity, or when the text is empty.
    auto stormMissing = [](const Ctx& c) { return c.windLevels < 2 || A.SRH3km == 99999 || Snd.StormMotion.empty(); };
    b.add("Storm Motion - Dir", TX, "Storm Dir", Step::Text,
          [stormMissing](const Ctx& c) { return Text(Before(Snd.StormMotion), stormMissing(c)); },
          "F9.2,Storm Motion Prediction");
    // The speed is taken from the text as a number, because Step::Speeder converts it; the
    // direction can remain text.
    b.add("Storm Motion - Spd", FFk, "Storm Spd", Step::Speeder,
          [stormMissing](const Ctx& c) { return Num(After(Snd.StormMotion), stormMissing(c)); },
          "F9.2,Storm Motion Prediction");
    // Pairs each layer's name with a pointer to its result member, so one loop makes the rows for
    // all three. The member is read through A at export time, which a stored copy of the text
    // could not do.
    static const std::pair<const char*, std::string AnalysisResults::*> relative[] = {
        {"0-2km", &AnalysisResults::SRWind02_s}, {"4-6km", &AnalysisResults::SRWind46_s}, {"9-11km", &AnalysisResults::SRWind911_s}};
    for (const auto& [layer, member] : relative) {
        const std::string l = layer;
        auto m = member;
        b.add("Storm-Relative (" + l + ") Dir", TX, "SR:" + l + " Dir", Step::Text, [m](const Ctx& c) {
            const std::string& w = A.*m;
            return Text(Before(w), w.empty() || c.windLevels < 2);
        });
        b.add("Storm-Relative (" + l + ") Spd", FFk, "SR:" + l + " Spd", Step::Speeder, [m](const Ctx& c) {
            const std::string& w = A.*m;
            return Num(After(w), w.empty() || c.windLevels < 2);
        });
    }
    b.add("Supercell Composite Parameter", NU1, "SCP", Step::DeciMake,
          [](const Ctx& c) { return Single(A.SCP, c.levels == 0 || c.windLevels == 0); });
    // The value comes from level 1 of the sounding, but whether it exists is decided by the
    // analysis field TdSfc.
    b.add("Surface Dewpoint", TTc, "Sfc Td", Step::DegreesCF,
          [](const Ctx& c) { return c.levels == 0 ? Missing() : Single(Snd.DPT(1), A.TdSfc == kMissingDewPoint); });
    b.add("Surface Pressure", NUmb, "Sfc Prs", Step::DeciMake,
          [](const Ctx& c) { return c.levels == 0 ? Missing() : Single(Snd.PRS(1)); });
    b.add("Surface Temperature", TTc, "Sfc Tmp", Step::DegreesCF,
          [](const Ctx& c) { return c.levels == 0 ? Missing() : Single(Snd.TMP(1)); });
    // The sensor's own surface temperature is not kept by any reader yet.
    b.add("Surface Temperature (Sensor)", TTc, "Sfc Tmp Sensor", Step::DegreesCF, [](const Ctx&) { return Missing(); });
    // True when there is no surface wind, despite the name: the two rows below return a missing
    // value on true.
    auto surfaceWind = [](const Ctx& c) { return c.windLevels == 0 || Snd.HGT(1) == -999; };
    b.add("Surface Wind - Dir", TX, "Sfc Wind Dir", Step::Text, [=](const Ctx& c) {
        if (surfaceWind(c)) return Missing();
        return dirText(Snd.DIR(1));
    });
    b.add("Surface Wind - Spd", FFk, "Sfc Wind Spd", Step::Speeder,
          [=](const Ctx& c) { return surfaceWind(c) ? Missing() : Single(Snd.SPD(1)); });
    // A depression is a difference of temperatures: in deg F it is scaled, not offset.
    b.add("Surface-750 Mean DPD", TTc, "Mean DPD", Step::DepressionCF, [](const Ctx&) { return Marker(A.MeanDPD, -999); });
    // Already in per cent, so nothing is scaled here, in contrast to the relative humidity of a
    // single level elsewhere in the export.
    b.add("Surface-750 Mean RH%", {"NU", "Mean RH%", "%", "", ".1", ""}, Step::DeciMake,
          [](const Ctx&) { return Marker(A.MeanRH, -999); });
    b.add("Surface-900 Mean Wet-bulb Theta", {"NU", "Avg WeT-B PT", "K", "", ".1", ""}, Step::DeciMake,
          [](const Ctx&) { return Single(A.ThetaWsfc900, A.ThetaWsfc900 == -999 || A.ThetaWsfc900 == 0); });
    b.add("T1/T2 Gust Direction", TX, "T1/T2 Gust Dir", Step::Text,
          [](const Ctx&) { return Text(Trimmed(A.T1GustDir), A.T1GustDir == -999); });
    b.add("T1-Gust Speed", FFk, "T1Gust Spd", Step::Speeder, [](const Ctx&) { return Num(A.T1Gust, A.T1Gust == 0); });
    b.add("T2-Gust Speed", FFk, "T2Gust Spd", Step::Speeder, [](const Ctx&) { return Num(A.T2Gust, A.T2Gust == 0); });
    b.add("TCTP~UNC (Tornado Index)", TX, "TCTP~UNC", Step::Text, [](const Ctx&) { return Text(vb::Format(A.TCTP, "0.0")); });
    b.add("Temperature Humidity Index", TTc, "THI", Step::DegreesCF, [](const Ctx&) { return Marker(A.THI, -999); });
    b.add("ThetaE (4000 ft)", TTc, "ePT/4000ft", Step::DegreesCF,
          [](const Ctx& c) { return Single(A.ThetaE4000ft, c.levels == 0); });
    // K-Index minus Lifted Index: 32 and -4 give 36. Either marker must make the result missing,
    // because subtracting one would yield a large but ordinary-looking number.
    b.add("Thompson Index", NU1, "TI", Step::DeciMake,
          [](const Ctx&) { return Num(double(A.KI) - A.LIval, A.KI == 9999 || A.LIval == 99999); });
    b.add("Tornado~TC Potential", TX, "Tornado~TC %", Step::Text, [](const Ctx&) { return Text(vb::Format(A.TornadoTC, "0")); });
    b.add("Total Totals", NU1, "TT", Step::DeciMake, [](const Ctx&) { return Marker(A.TT, -999); }, Desert);
    b.add("Transport Mean Wind - Dir", TX, "TransportMean Dir", Step::Text, [dirText](const Ctx&) {
        auto v = dirText(A.TransportDirM);
        v.missing = A.TransportDirM == -999;
        return v;
    });
    // The speed has no marker of its own and follows the direction, so both halves of the
    // transport wind drop out together; the peak wind does the same.
    b.add("Transport Mean Wind - Spd", FFk, "TransportMean Spd", Step::Speeder,
          [](const Ctx&) { return Single(A.TransportSpdM, A.TransportDirM == -999); });
    b.add("Transport Peak Wind - Dir", TX, "TransportPeak Dir", Step::Text, [dirText](const Ctx&) {
        auto v = dirText(A.TransportDirP);
        v.missing = A.TransportDirP == -999;
        return v;
    });
    b.add("Transport Peak Wind - Spd", FFk, "TransportPeak Spd", Step::Speeder,
          [](const Ctx&) { return Single(A.TransportSpdP, A.TransportDirP == -999); });
    for (int t = 1; t <= 3; ++t) Tropopause(b, t);
    // Needs a layer to average over, hence at least two levels, and some wind besides.
    b.add("Ventilation Index", {"VI", "Vent Index", kM2s, "", "", ""}, Step::VentIdx,
          [](const Ctx& c) { return Num(A.VentIndexVal, c.levels < 2 || c.windLevels == 0); });
    b.add("Vertical Totals", NU1, "VT", Step::DeciMake, [](const Ctx&) { return Marker(A.VT, 9999); }, Desert);
    b.add("Violent Tornado Parameter", NU1, "VTP", Step::DeciMake, [](const Ctx&) { return Marker(A.VTP, -999); });
    b.add("Vorticity Generation Parameter", NU3, "VGP", Step::DeciMake, [](const Ctx&) { return Single(A.VGP, A.VGP == 0); },
          "F9.2");
    // Kilometres to feet: 3.5 km becomes 3500 m and then about 11483 ft. The marker 9999 is
    // compared in the stored unit.
    b.add("Warm Cloud Depth", HHft, "WCD", Step::FeetMeters,
          [](const Ctx&) { return Num(double(A.WCD) * 1000 / kFeetToMetres, A.WCD == 9999); });
    b.add("Waterspout1 Index Charleston", BL, "Waterspout1", Step::Direct, [](const Ctx&) { return Num(A.WSpout1, A.WSpout1 == -999); });
    b.add("Waterspout2 Index SWI", BL1, "Waterspout2", Step::Direct, [](const Ctx&) { return Marker(A.WSpout2, -999); });
    b.add("Waterspout3 Index Key West", BL, "Waterspout3", Step::Direct, [](const Ctx&) { return Num(A.WSpout3, A.WSpout3 == -999); });
    b.add("Wet Microburst Severity Index", BL, "WMSI", Step::Direct, [](const Ctx&) { return Num(A.WMSI, A.WMSI == -999); });
    b.add("Wet-bulb Zero Prs", NUmb, "WBZ Prs", Step::DeciMake, [](const Ctx&) { return Single(A.WBZprs, A.WBZprs == 0); });
    // The default mode is MSL, yet the elevation is still subtracted: the step takes heights above
    // ground whatever the mode, and the mode decides which reference is written.
    b.add("Wet-bulb Zero Height", HTmsl, "WBZ Hgt", Step::AglMsl,
          [](const Ctx&) { return Num(double(A.WBZhgt) - Snd.ElevF, A.WBZprs == 0); });
    b.add("Wind Chill Index", TTc, "Chill", Step::DegreesCF, [](const Ctx&) { return Marker(A.WindChill, -999); });
    for (int i = 1; i <= 3; ++i) {
        // Knots over the layer's depth in km: 10^-3 per second.
        b.add("Wind Shear Layer #" + std::to_string(i), {"NU", "Shear #" + std::to_string(i), "/10\xB3/s", "", ".01", "ThermoList,Parameter Display Listing"},
              Step::DeciMake, [i, fewWinds](const Ctx& c) {
                  // Tested first, so that a shear left over without two winds is not divided and
                  // exported.
                  if (fewWinds(c)) return Missing();
                  const float speed = i == 1 ? A.ShearLyr1 : i == 2 ? A.ShearLyr2 : A.ShearLyr3;
                  // Speed and depth must come from the same layer number, and the depth is the
                  // user's setting in km. 40 kt over 3 km is 20.58 m/s divided by 3, so 6.86.
                  const float depth = i == 1 ? Pgm.ShearLayer1 : i == 2 ? Pgm.ShearLayer2 : Pgm.ShearLayer3;
                  return Num(vb::Div(double(speed) * kKnotsToMetresPerSecond, depth));
              });
    }
    b.add("Wind Shear Vector - Dir", TX, "Shear Dir", Step::Text, [dirText, fewWinds](const Ctx& c) {
        auto v = dirText(A.ShearVDir);
        // ShearVSpd of 999 marks the whole vector as absent; the direction has no marker that is
        // tested here.
        v.missing = A.ShearVSpd == 999 || fewWinds(c);
        return v;
    }, "F9.2,Wind Shear Layer");
    b.add("Wind Shear Vector - Spd", FFk, "Shear Spd", Step::Speeder, [fewWinds](const Ctx& c) {
        return Single(A.ShearVSpd, A.ShearVSpd == 999 || fewWinds(c));
    }, "F9.2,Wind Shear Layer");
    b.add("WindEx (microburst gust)", FFk, "WindEx", Step::Speeder, [](const Ctx&) { return Num(A.WindEXval, A.WindEXval == 0); });
}

// The order of these calls fixes the order of the parameters in the list, so a new group belongs
// where its rows should appear.
std::vector<CatalogueRow> Build() {
    Builder b;
    Identification(b);
    MandatoryLevels(b);
    StandardLayers(b);
    Others(b);
    // The explicit move is needed because rows is a member of the local builder; without it the
    // return would copy the whole vector with its strings and functions.
    return std::move(b.rows);
}

}  // namespace

// Built at the first call and unchanged until the program ends, so references and row pointers
// taken from it stay valid. The first call may come before a sounding is loaded, because building
// a row does not evaluate its source.
const std::vector<CatalogueRow>& Catalogue() {
    static const std::vector<CatalogueRow> rows = Build();
    return rows;
}

// Gives the row with exactly this name, or nullptr. The index is made once and points into the
// static catalogue; if two rows shared a name, emplace would keep the first.
const CatalogueRow* FindRow(std::string_view longName) {
    // std::less<> lets the map be searched with a string_view directly, without building a
    // std::string for each lookup.
    static const std::map<std::string, const CatalogueRow*, std::less<>> byName = [] {
        std::map<std::string, const CatalogueRow*, std::less<>> m;
        for (const auto& r : Catalogue()) m.emplace(r.name, &r);
        return m;
    }();
    const auto it = byName.find(longName);
    return it == byName.end() ? nullptr : it->second;
}

// Gives the name list and the seven selection lists the same size, so one slot number addresses
// all of them. Only the names are filled here.
void LoadParameterList() {
    auto& s = XL.Sel;
    for (auto* list : {&XL.ParamNames, &s.SelKind, &s.SelName, &s.SelLabel, &s.SelUnits, &s.SelMode, &s.SelDecimals,
                       &s.SelOptionsRef})
        list->redim(kCatalogueSize);
    long slot = 1;
    // Slots start at 1. The lists are sized by kCatalogueSize and the loop runs over the real
    // rows, so the constant must be changed together with the rows; otherwise slots stay unnamed
    // or the loop runs past the end.
    for (const auto& r : Catalogue()) XL.ParamNames(slot++) = r.name;
    XL.NumParams = kCatalogueSize;
}

// Copies the six defaults of a parameter to the caller's strings. For an unknown name it shows a
// notice and leaves all six as they were, so the caller keeps its previous values.
void FindData(const std::string& longName, std::string& kind, std::string& label, std::string& units, std::string& mode,
              std::string& decimals, std::string& optionsRef) {
    WHATSUB("FindData");
    const CatalogueRow* row = FindRow(longName);
    if (!row) {
        Notice("Problem Parameter = " + longName + " in FindData.", platform::style::Information, "Export Data Problem");
        return;
    }
    const ParameterDefaults& d = row->defaults;
    kind = d.kind;
    label = d.label;
    units = d.units;
    mode = d.mode;
    decimals = d.decimals;
    optionsRef = d.optionsRef;
    // The scalar slots are named by the sounding loaded at the time.
    if (longName.starts_with("Scalar Data #")) {
        // Takes the last character as the slot number: "Scalar Data #3" gives 3. This works for
        // single digits, which covers the six slots; a tenth slot would be read as 0.
        const int i = longName.back() - '0';
        label = ScalarLabel(i);
        units = ScalarUnits(i);
    }
}

}  // namespace velt::xport
