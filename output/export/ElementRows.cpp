// The element rows of the advanced export: for every merged level of the analysed sounding one
// value per selected element, in the user's order, units, height reference and decimals. A
// level without pressure takes its pressure from its height and its values from the profile
// lookups at that pressure.
#include <cmath>
#include <string>

#include "analysis/Constants.h"
#include "analysis/DewPoint.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/WindLookups.h"
#include "core/DateTexts.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "diagram/Transforms.h"
#include "output/export/AdvancedExport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelTimes.h"

namespace velt::xport {

namespace {

constexpr double kFeetToMetres = 0.3048;

struct Value {
    bool ok = true;  // false after a warning: the value as it stood before the failing step
    double v = 0;
};

Value Problem(double value, const char* step) {
    Notice("Problem value =" + vb::Str(value), platform::style::Exclamation,
           std::string("ExportElements/") + step + " Gsub");
    return {false, value};
}

Value Deci(double v, const std::string& decimals) {
    if (decimals == "1") return {true, vb::RoundEven(v)};
    const int places = decimals == ".1" ? 1 : decimals == ".01" ? 2 : decimals == ".001" ? 3 : decimals == ".0001" ? 4 : 0;
    if (places == 0) return Problem(v, "DeciMake");
    return {true, vb::RoundAsFormatted(v, places)};
}

// A temperature; a depression is a difference of temperatures: no offset in deg F or K.
Value Degrees(double c, const std::string& units, const std::string& decimals, bool difference) {
    if (units == "C") return Deci(c, decimals);
    if (units == "F") return Deci(difference ? c * 9.0 / 5.0 : TempCF(c), decimals);
    if (units == "K") return Deci(difference ? c : c + KelvinOffset, decimals);
    return Problem(c, "DegreesCF");
}

Value Speeder(double knots, const std::string& units, const std::string& decimals) {
    if (units == "kts") return Deci(knots, decimals);
    if (units == "m/s") return Deci(knots * 0.514444, decimals);
    if (units == "mph") return Deci(knots * 1.15155, decimals);
    return Problem(knots, "Speeder");
}

Value Lenghts(double inches, const std::string& units, const std::string& decimals) {
    if (units == "in") return Deci(inches, decimals);
    if (units == "cm") return Deci(inches * 2.54, decimals);
    return Problem(inches, "Lenghts");
}

Value Heighter(double feetAgl, const std::string& units, const std::string& mode, const std::string& decimals) {
    double v = mode == "AGL" ? feetAgl : feetAgl + Snd.ElevF;
    if (units != "ft") v *= kFeetToMetres;
    return Deci(v, decimals);
}

Value Ozone(double v, double P, const std::string& units, const std::string& decimals) {
    const std::string& from = Snd.OzoneUnitName;
    double nbar = v;
    if (from == "mPa") nbar = v * 10;
    else if (from == "ppb") nbar = v * P / 1000;
    else if (from != "nbar") return Problem(v, "Ozoner1");
    if (units == "nbar") return Deci(nbar, decimals);
    if (units == "mPa") return Deci(nbar / 10, decimals);
    if (units == "ppb") return Deci(nbar * 1000 / P, decimals);
    return Problem(nbar, "Ozoner2");
}

// The date-time of a level: the sounding's time plus the level's seconds, one blank each side.
std::string LevelTime(long a) {
    const auto& t = LevelTimes;
    if (t.LvlTimeMode == 1) return "0";
    if (t.LvlTimeMode != 2 || Snd.SoundingDTG2.empty()) return std::to_string(XL.Set.MissingValue);
    const std::string& dtg = Snd.SoundingDTG2;
    const std::string base = dtg.size() > 19 ? dtg.substr(dtg.size() - 19) : dtg;
    const double seconds = a <= t.LvlSeconds.ubound() ? t.LvlSeconds(a) : 0;
    return " " + DateToText(TextToDate(base) + seconds / 86400.0) + " ";
}

template <class T>
double At(const vb::Array<T>& a, long i, double otherwise) {
    return i >= 0 && i <= a.ubound() ? double(a(i)) : otherwise;
}

}  // namespace

void ExportElements(std::string& textLines) {
    WHATSUB("ExportElements");
    const auto& A = Analysis;
    const auto& E = XL.Elem;
    const long count = XL.NumSelElements;
    const bool text = XL.Set.ExportType == "Textfile";
    const double missing = XL.Set.MissingValue;
    XL.ElementRowCount = 0;
    XL.ElementTable.assign(std::size_t(std::max<long>(A.AllLvl, 0) + 1), {});
    if (XL.SoundingCounter == 1) XL.ElementHeaderLabels.assign(std::size_t(count), {});
    for (long j = 1; j <= count; ++j) XL.ElementHeaderLabels[std::size_t(j - 1)] = E.ElemLabel(j);
    // Every level asks the profile for its values, its pressure and its wind: each lookup finds
    // its levels by bisection on the profile, which stays as it is through the rows.
    const ProfileLookup valueAt;
    const PressureLookup pressureAt;
    const WindLookup windAt;
    for (long a = 1; a <= A.AllLvl; ++a) {
        const bool noPressure = A.AllPRS(a) == 0;
        const double P = noPressure ? pressureAt(Snd.HT(a) * kFeetToMetres) : A.AllPRS(a);
        const bool noWind = At(A.LvlDir, a, 0) == 0 && At(A.LvlSpd, a, 0) == 0;
        const bool dewMissing = A.AllDPT(a) == 999.9f;
        ++XL.ElementRowCount;
        XL.ElementColumnCount = 0;
        auto& row = XL.ElementTable[std::size_t(a)];
        // The level array, or on a level without pressure the lookup at P.
        auto level = [&](const vb::Array<float>& array, int code) { return noPressure ? valueAt(P, code, 0) : double(array(a)); };
        auto wind = [&](int16_t& dir, float& spd) {
            dir = static_cast<int16_t>(At(A.LvlDir, a, 0));
            spd = static_cast<float>(At(A.LvlSpd, a, 0));
            if (noWind) {
                double h = 0;
                windAt(P, 0, dir, spd, h, "");
            }
        };
        for (long j = 1; j <= count; ++j) {
            const std::string& name = E.ElemName(j);
            const std::string& units = E.ElemUnits(j);
            const std::string& dec = E.ElemDecimals(j);
            RecordCell cell;
            bool isMissing = false;
            Value out;
            auto temp = [&](double v, bool gone, double shift = 0, bool difference = false) {
                isMissing = gone;
                if (!gone) out = Degrees(v + shift, units, dec, difference);
            };
            auto number = [&](double v, bool gone, double factor = 1) {
                isMissing = gone;
                if (!gone) out = Deci(v * factor, dec);
            };
            if (name == " Level #") {
                out.v = double(a);
            } else if (name == "Pressure") {
                out = Deci(P, dec);
            } else if (name == "Temperature") {
                const double t = level(A.AllTMP, 1);
                temp(t, t == 9999 || Snd.PresLvl == 0);
            } else if (name == "Potential Temperature") {
                const double t = level(A.AllTheta, 5);
                temp(t, t == 999.9f || Snd.PresLvl == 0, -KelvinOffset);
            } else if (name == "Equivalent Potential Temperature") {
                const double t = level(A.AllThetaE, 4);
                temp(t, t == 999.9f || dewMissing, -KelvinOffset);
            } else if (name == "Theta-e wrt Ice") {
                const double t = valueAt(P, 12, 0);
                temp(t, t == 999.9f || dewMissing, -KelvinOffset);
            } else if (name == "Dewpoint") {
                const double t = level(A.AllDPT, 2);
                temp(t, t == 999.9f || dewMissing);
            } else if (name == "Dewpoint Depression") {
                const double td = level(A.AllDPT, 2);
                const bool gone = td == 999.9f || dewMissing;
                temp(gone ? 0 : valueAt(P, 1, 0) - td, gone, 0, true);
            } else if (name == "Frost Point Temperature") {
                const double td = level(A.AllDPT, 2);
                const bool gone = td == 999.9f || dewMissing || td > 0;
                temp(gone ? 0 : FrostMaker(float(td)), gone);
            } else if (name == "Height") {
                out = Heighter(Snd.HT(a) - Snd.ElevF, units, E.ElemMode(j), dec);
            } else if (name == "Wind Direction") {
                int16_t dir;
                float spd;
                wind(dir, spd);
                // The level's own direction unrounded; a looked-up one is whole degrees.
                const double d = noWind ? double(dir) : At(A.LvlDir, a, 0);
                cell.isText = true;
                cell.text = d == 999 || Snd.WindLvl == 0 ? vb::Trim(vb::Str(missing)) : vb::Trim(vb::Str(d));
            } else if (name == "Wind Speed") {
                int16_t dir;
                float spd;
                wind(dir, spd);
                isMissing = spd == 999 || Snd.WindLvl == 0;
                if (!isMissing) out = Speeder(spd, units, dec);
            } else if (name == "Relative Humidity" || name == "Relative Humidity wrt Ice") {
                const double v = name == "Relative Humidity" ? level(A.AllRH, 6) : valueAt(P, 17, 0);
                number(v, v == 999.9f || dewMissing, 100);
            } else if (name == "Virtual Temperature") {
                const double t = level(A.AllVirtTemp, 8);
                temp(t, t == 999.9f || dewMissing, -KelvinOffset);
            } else if (name == "Virtual Potential Temperature") {
                const double t = level(A.AllThetaV, 23);
                temp(t, t == 999.9f || dewMissing, -KelvinOffset);
            } else if (name == "Wet-bulb Temperature") {
                const double t = valueAt(P, 3, 0);
                temp(t, t == 999.9f || dewMissing);
            } else if (name == "Wet-bulb Potential Temperature") {
                const double t = valueAt(P, 24, 0);
                temp(t, t == 999.9f || dewMissing, -KelvinOffset);
            } else if (name == "Parcel Temperature") {
                const double t = valueAt(P, 11, 0);
                temp(t, t == 9999);
            } else if (name == "Vertical Stability Factor") {
                const double v = At(A.LvlVSF, a, 999.9f);
                number(v, v == 999.9f, 1000000);
            } else if (name == "Richardson Index") {
                const double v = At(A.RiLvl, a, 999.9f);
                number(v, v == 999.9f);
            } else if (name == "Lyra-Scorer Parameter") {
                const double v = At(A.LvlLSP, a, 999.9f);
                number(v, v == 999.9f);
            } else if (name == "D-Value") {
                number(Snd.HT(a) * kFeetToMetres - GPM(float(P), 0), dewMissing);
            } else if (name == "Density") {
                const double v = level(A.AllDensity, 13);
                number(v, v == 999.9f || dewMissing);
            } else if (name == "Density Altitude") {
                const double v = level(A.AllDensityAlt, 14);
                isMissing = v == 999.9f || dewMissing;
                if (!isMissing) out = Heighter(v - Snd.ElevF, units, E.ElemMode(j), dec);
            } else if (name == "Refractivity N-units") {
                const double v = level(A.AllRefracN, 15);
                number(v, v == 999.9f || dewMissing);
            } else if (name == "Refractivity K-units") {
                const double v = noPressure ? valueAt(P, 16, 0) : double(A.AllRefracK(a));
                number(v, v == 999.9f || dewMissing);
            } else if (name == "Mixing Ratio") {
                const double v = noPressure ? valueAt(P, 7, 0) / 1000 : double(A.AllMixRatio(a));
                number(v, v == 999.9f || dewMissing, 1000);
            } else if (name == "Precipitable Water") {
                out = Lenghts(At(A.Water, a, 0), units, dec);
            } else if (name == "Cloud Water (LWC adiabatic)") {
                if (dewMissing) out.v = 0;
                else out = Deci(At(A.LWC, At(A.AllToPT, a, 0), 0), dec);
            } else if (name == "Liquid Water {radiometer}" || name == "Vapor Density {radiometer}" ||
                       name == "Absolute Humidity" || name == "Potential Vorticity Units") {
                const int code = name == "Liquid Water {radiometer}"    ? 19
                                 : name == "Vapor Density {radiometer}" ? 20
                                 : name == "Absolute Humidity"          ? 22
                                                                        : 21;
                const double v = valueAt(P, code, 0);
                number(v, v == 999.9f || dewMissing);
            } else if (name == "Ozone") {
                const double v = Snd.OzoneFlag ? At(A.AllOZONE, a, 0) : 0;
                isMissing = v == 0;
                if (!isMissing) out = Ozone(v, P, units, dec);
            } else if (name == "Wind U-component" || name == "Wind V-component") {
                int16_t dir;
                float spd;
                double h = 0;
                windAt(P, 0, dir, spd, h, "");
                isMissing = spd == 999 || Snd.WindLvl == 0;
                if (!isMissing) {
                    const MotionComponents uv = UVextractor("", dir, spd);
                    out = Speeder(name == "Wind U-component" ? uv.u : uv.v, units, dec);
                }
            } else if (name == "Wind W-component") {
                const double w = Snd.WindWFlag ? At(A.AllVVEL, a, 999) : 999;
                isMissing = w == 999 || Snd.WindLvl == 0;
                if (!isMissing) out = Speeder(w, units, dec);
            } else if (name == "Brunt-Vaisala Frequency") {
                out = Deci(At(A.LvlBVF, a, 0), dec);
            } else if (name == "Date/Time Group") {
                cell.isText = true;
                cell.text = LevelTime(a);
            } else {
                Notice("Problem element = " + name, platform::style::Exclamation, "ExportElements Sub");
                isMissing = true;
            }
            if (!cell.isText) {
                cell.number = isMissing ? missing : out.v;
                if (E.ElemKind(j) == "TX") {
                    cell.isText = true;
                    cell.text = vb::Trim(vb::Str(cell.number));
                }
            }
            if (text) {
                vb::ItemWriter w;
                w.writeText(name).writeText(E.ElemLabel(j) + " = ");
                WriteCell(w, cell);
                w.endLine();
                textLines += w.bytes();
            } else {
                ++XL.ElementColumnCount;
                row.push_back(cell);
            }
        }
    }
}

}  // namespace velt::xport
