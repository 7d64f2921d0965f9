// The element rows of the advanced export: for every merged level of the analysed sounding one
// value per selected element, in the user's order, units, height reference and decimals. A
// level without pressure takes its pressure from its height and its values from the profile
// lookups at that pressure.
#include <cmath>
#include <string>

#include "analysis/Constants.h"
#include "analysis/DewPoint.h"
#include "analysis/Hypsometric.h"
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

// Warns and hands the value back as it came. The caller's cell still gets a number, so the row
// keeps its length.
Value Problem(double value, const char* step) {
    Notice("Problem value =" + vb::Str(value), platform::style::Exclamation,
           std::string("ExportElements/") + step + " Gsub");
    return {false, value};
}

// Turns the rounding step into a number of places: ".01" gives 2. Whole numbers go through
// RoundEven, which takes halves to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. An
// empty or unknown step ends in the warning, with the value unrounded.
Value Deci(double v, const std::string& decimals) {
    if (decimals == "1") return {true, vb::RoundEven(v)};
    const int places = decimals == ".1" ? 1 : decimals == ".01" ? 2 : decimals == ".001" ? 3 : decimals == ".0001" ? 4 : 0;
    if (places == 0) return Problem(v, "DeciMake");
    return {true, vb::RoundAsFormatted(v, places)};
}

// A temperature; a depression is a difference of temperatures: no offset in deg F or K.
Value Degrees(double c, const std::string& units, const std::string& decimals, bool difference) {
    if (units == "C") return Deci(c, decimals);
    // A depression of 10 C is 18 deg F, without the 32 degrees that a temperature of 10 C gets on
    // its way to 50.
    if (units == "F") return Deci(difference ? c * 9.0 / 5.0 : TempCF(c), decimals);
    if (units == "K") return Deci(difference ? c : c + KelvinOffset, decimals);
    return Problem(c, "DegreesCF");
}

// Expects knots and converts before rounding: 10 kts in m/s is 5.14444, which ".1" makes 5.1. The
// sign passes through, as the wind components need.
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

// Expects feet above ground, so callers holding a height above sea level take Snd.ElevF off first.
// With an elevation of 500 ft, a level at 1500 ft comes in as 1000 and leaves as 1000 for "AGL" or
// 1500 for another mode. The change to metres follows the elevation, because both heights are in
// feet.
Value Heighter(double feetAgl, const std::string& units, const std::string& mode, const std::string& decimals) {
    double v = mode == "AGL" ? feetAgl : feetAgl + Snd.ElevF;
    if (units != "ft") v *= kFeetToMetres;
    return Deci(v, decimals);
}

// Converts in two steps with nbar in the middle, so each unit needs one rule in and one rule out.
// The ppb rules depend on the level's pressure: 100 ppb at P = 500 is 100 * 500 / 1000 = 50 nbar,
// or 5 mPa.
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
    // Mode 1 answers "0" for every level. A time is built only in mode 2 and with a sounding
    // date-time; otherwise the missing value is given as text.
    if (t.LvlTimeMode == 1) return "0";
    if (t.LvlTimeMode != 2 || Snd.SoundingDTG2.empty()) return std::to_string(XL.Set.MissingValue);
    const std::string& dtg = Snd.SoundingDTG2;
    // Only the last 19 characters are read as the date-time; a longer text loses its beginning.
    const std::string base = dtg.size() > 19 ? dtg.substr(dtg.size() - 19) : dtg;
    // A level beyond the end of LvlSeconds counts as zero seconds and so gets the sounding's own
    // time.
    const double seconds = a <= t.LvlSeconds.ubound() ? t.LvlSeconds(a) : 0;
    // Dates count in days, so the seconds are divided by 86400: 21600 s adds 0.25, six hours.
    return " " + DateToText(TextToDate(base) + seconds / 86400.0) + " ";
}

// Reads an array that may be shorter than the number of levels: an index outside it gives the
// caller's fallback instead of an access out of bounds. The fallback chosen decides whether such a
// level shows as missing or as zero.
template <class T>
double At(const vb::Array<T>& a, long i, double otherwise) {
    return i >= 0 && i <= a.ubound() ? double(a(i)) : otherwise;
}

// A value read for an element, and whether its source says it is missing.
struct Looked {
    double v = 0;
    bool missing = false;
};

// Whether a profile lookup of quantity `code` answered its missing value.
bool Gone(double v, int code) { return v == GetTEMPMissing(code); }

}  // namespace

// Works through the levels and, within each, the selected elements. A text export appends its
// lines to textLines, which is not emptied here; otherwise the cells go to XL.ElementTable, which
// is rebuilt on each call. The sounding must already be analysed, since the level arrays and the
// lookups are read as they stand.
void ExportElements(std::string& textLines) {
    WHATSUB("ExportElements");
    const auto& A = Analysis;
    const auto& E = XL.Elem;
    const long count = XL.NumSelElements;
    const bool text = XL.Set.ExportType == "Textfile";
    const double missing = XL.Set.MissingValue;
    XL.ElementRowCount = 0;
    // Level a is stored in row a, so row 0 stays empty: three levels make four rows. The max keeps
    // a negative level count from becoming a huge size.
    XL.ElementTable.assign(std::size_t(std::max<long>(A.AllLvl, 0) + 1), {});
    // The labels are sized at the first sounding only but written at every one, so the selection
    // must not grow during a run. Element j has label j - 1.
    if (XL.SoundingCounter == 1) XL.ElementHeaderLabels.assign(std::size_t(count), {});
    for (long j = 1; j <= count; ++j) XL.ElementHeaderLabels[std::size_t(j - 1)] = E.ElemLabel(j);
    // Every level asks the profile for its values, its pressure and its wind: each lookup finds
    // its levels by bisection on the profile, which stays as it is through the rows.
    const ProfileLookup valueAt;
    const PressureLookup pressureAt;
    const WindLookup windAt;
    for (long a = 1; a <= A.AllLvl; ++a) {
        const bool noPressure = A.AllPRS(a) == 0;
        // Heights are held in feet while the pressure lookup takes metres: 1000 ft asks for 304.8.
        const double P = noPressure ? pressureAt(Snd.HT(a) * kFeetToMetres) : A.AllPRS(a);
        // Direction and speed both zero mean that the level has no wind of its own. A level beyond
        // the end of the wind arrays reads as 0/0 too, and direction 0 with some speed still
        // counts as a wind.
        const bool noWind = At(A.LvlDir, a, 0) == 0 && At(A.LvlSpd, a, 0) == 0;
        // A level without pressure carries no dew point of its own (its AllDPT holds 0): the
        // profile's dew point at P says whether it has one.
        const bool dewMissing = noPressure ? Gone(valueAt(P, quantity::DewPoint, 0), quantity::DewPoint)
                                           : A.AllDPT(a) == kMissingDewPoint;
        ++XL.ElementRowCount;
        // Starts again on each level, so after the loop it holds the width of the last row. In a
        // text export it stays 0.
        XL.ElementColumnCount = 0;
        auto& row = XL.ElementTable[std::size_t(a)];
        // The level array, or on a level without pressure the lookup at P; each missing by its
        // own marker: the array's 32-bit 999.9 (9999 for the temperature), the lookup's answer.
        auto level = [&](const vb::Array<float>& array, int code) -> Looked {
            if (noPressure) {
                const double v = valueAt(P, code, 0);
                return {v, Gone(v, code)};
            }
            const float v = array(a);
            return {v, v == (code == quantity::Temperature ? kMissingTemp : kMissingDewPoint)};
        };
        // A quantity the level arrays do not hold: the lookup at P on every level.
        auto lookup = [&](int code) -> Looked {
            const double v = valueAt(P, code, 0);
            return {v, Gone(v, code)};
        };
        // Gives the level's own wind, or the profile's wind at P when it has none. The direction
        // is cut to whole degrees, 247.5 to 247, which is why Wind Direction reads the array again
        // for a level's own wind.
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
            // Degrees expects Celsius, so quantities held in kelvin pass -KelvinOffset as the
            // shift, and 300 K goes in as about 27 C. A missing value skips the conversion, and
            // the cell takes the missing value at the end of the loop body.
            auto temp = [&](double v, bool gone, double shift = 0, bool difference = false) {
                isMissing = gone;
                if (!gone) out = Degrees(v + shift, units, dec, difference);
            };
            // The factor is applied before rounding. A humidity of 0.456 with factor 100 and step
            // "1" becomes 46; rounded first it would be 0.
            auto number = [&](double v, bool gone, double factor = 1) {
                isMissing = gone;
                if (!gone) out = Deci(v * factor, dec);
            };
            if (name == " Level #") {
                // Goes in unrounded because the catalogue gives this element no decimals, and Deci
                // would warn about an empty step.
                out.v = double(a);
            } else if (name == "Pressure") {
                out = Deci(P, dec);
            } else if (name == "Temperature") {
                const Looked t = level(A.AllTMP, quantity::Temperature);
                temp(t.v, t.missing || Snd.PresLvl == 0);
            } else if (name == "Potential Temperature") {
                const Looked t = level(A.AllTheta, quantity::Theta);
                temp(t.v, t.missing || Snd.PresLvl == 0, -KelvinOffset);
            } else if (name == "Equivalent Potential Temperature") {
                const Looked t = level(A.AllThetaE, quantity::ThetaE);
                temp(t.v, t.missing || dewMissing, -KelvinOffset);
            } else if (name == "Theta-e wrt Ice") {
                const Looked t = lookup(quantity::ThetaEIce);
                temp(t.v, t.missing || dewMissing, -KelvinOffset);
            } else if (name == "Dewpoint") {
                const Looked t = level(A.AllDPT, quantity::DewPoint);
                temp(t.v, t.missing || dewMissing);
            } else if (name == "Dewpoint Depression") {
                const Looked td = level(A.AllDPT, quantity::DewPoint);
                const bool gone = td.missing || dewMissing;
                // The temperature comes from the profile at P on every level; only the dew point
                // is the level's own where it has one. With 10 C and 4 C the depression is 6, or
                // 10.8 in deg F.
                temp(gone ? 0 : valueAt(P, quantity::Temperature, 0) - td.v, gone, 0, true);
            } else if (name == "Frost Point Temperature") {
                const Looked td = level(A.AllDPT, quantity::DewPoint);
                // A frost point is given only for dew points of 0 C or below: at 3 C the cell is
                // missing, at -5 C it is computed.
                const bool gone = td.missing || dewMissing || td.v > 0;
                temp(gone ? 0 : FrostMaker(float(td.v)), gone);
            } else if (name == "Height") {
                // The elevation is taken off because Heighter expects feet above ground and adds
                // it again for heights above sea level.
                out = Heighter(Snd.HT(a) - Snd.ElevF, units, E.ElemMode(j), dec);
            } else if (name == "Wind Direction") {
                int16_t dir;
                float spd;
                wind(dir, spd);
                // The level's own direction unrounded; a looked-up one is whole degrees.
                const double d = noWind ? double(dir) : At(A.LvlDir, a, 0);
                cell.isText = true;
                // This cell is already text, so the common step at the end of the loop body leaves
                // it alone. The missing value therefore has to be put in here, for the 999 marker
                // and for a sounding without wind levels.
                cell.text = d == 999 || Snd.WindLvl == 0 ? vb::Trim(vb::Str(missing)) : vb::Trim(vb::Str(d));
            } else if (name == "Wind Speed") {
                int16_t dir;
                float spd;
                wind(dir, spd);
                isMissing = spd == 999 || Snd.WindLvl == 0;
                if (!isMissing) out = Speeder(spd, units, dec);
            } else if (name == "Relative Humidity" || name == "Relative Humidity wrt Ice") {
                const Looked v = name == "Relative Humidity" ? level(A.AllRH, quantity::RelHumidity)
                                                             : lookup(quantity::RelHumidityIce);
                number(v.v, v.missing || dewMissing, 100);
            } else if (name == "Virtual Temperature" || name == "Virtual Potential Temperature") {
                // Air without a dew point has its dry virtual temperature (the level arrays hold
                // it), and its potential temperature as its virtual one; a level without pressure
                // takes them from the profile's temperature where the profile has no humidity.
                const bool theta = name != "Virtual Temperature";
                Looked t = level(theta ? A.AllThetaV : A.AllVirtTemp, theta ? quantity::ThetaV : quantity::VirtualTemp);
                if (t.missing && noPressure && dewMissing) {
                    const Looked dry = lookup(theta ? quantity::Theta : quantity::Temperature);
                    // Both branches must yield kelvin, since the shift below takes KelvinOffset
                    // off. The looked-up potential temperature already is; the plain temperature
                    // is in Celsius and gets there through DryVirtualTemperature.
                    t = {theta || dry.missing ? dry.v : DryVirtualTemperature(static_cast<float>(dry.v)), dry.missing};
                }
                temp(t.v, t.missing || Snd.PresLvl == 0, -KelvinOffset);
            } else if (name == "Wet-bulb Temperature") {
                const Looked t = lookup(quantity::WetBulb);
                temp(t.v, t.missing || dewMissing);
            } else if (name == "Wet-bulb Potential Temperature") {
                const Looked t = lookup(quantity::ThetaESaturatedWetBulb);
                temp(t.v, t.missing || dewMissing, -KelvinOffset);
            } else if (name == "Parcel Temperature") {
                const Looked t = lookup(quantity::ParcelTemp);
                // Unlike the wet-bulb values above, the parcel temperature does not depend on the
                // level having a dew point.
                temp(t.v, t.missing);
            } else if (name == "Vertical Stability Factor") {
                // The marker has to be the 32-bit 999.9f in the fallback and in the test. Widened
                // to double it differs from a plain 999.9, and a comparison with that would let
                // missing levels through as values.
                const double v = At(A.LvlVSF, a, 999.9f);
                // Scaled by a million before rounding, so 0.0000123 is exported as 12.3.
                number(v, v == 999.9f, 1000000);
            } else if (name == "Richardson Index") {
                const double v = At(A.RiLvl, a, 999.9f);
                number(v, v == 999.9f);
            } else if (name == "Lyra-Scorer Parameter") {
                const double v = At(A.LvlLSP, a, 999.9f);
                number(v, v == 999.9f);
            } else if (name == "D-Value") {
                // The level's height in metres less the height GPM gives for its pressure: 3100
                // against 3012 gives 88, and a level lower than that height gives a negative
                // value.
                number(Snd.HT(a) * kFeetToMetres - GPM(float(P), 0), dewMissing);
            } else if (name == "Density") {
                const Looked v = level(A.AllDensity, quantity::Density);
                number(v.v, v.missing || dewMissing);
            } else if (name == "Density Altitude") {
                const Looked v = level(A.AllDensityAlt, quantity::DensityAltitude);
                isMissing = v.missing || dewMissing;
                // The density altitude is held above sea level like the heights, so the elevation
                // comes off before Heighter applies the chosen mode.
                if (!isMissing) out = Heighter(v.v - Snd.ElevF, units, E.ElemMode(j), dec);
            } else if (name == "Refractivity N-units") {
                const Looked v = level(A.AllRefracN, quantity::Refractivity);
                number(v.v, v.missing || dewMissing);
            } else if (name == "Refractivity K-units") {
                // A whole number on the level; the lookup's missing answer off it.
                const Looked v = noPressure ? lookup(quantity::PotentialRefractivity) : Looked{double(A.AllRefracK(a)), false};
                number(v.v, v.missing || dewMissing);
            } else if (name == "Mixing Ratio") {
                // The lookup answers in g/kg (its missing answer scaled alike), the level in kg/kg.
                Looked v = noPressure ? lookup(quantity::MixingRatio) : level(A.AllMixRatio, quantity::MixingRatio);
                // Brings a looked-up 8 g/kg to 0.008, so that the factor 1000 below serves both
                // sources. The missing flag was set before this division and is not affected by
                // it.
                if (noPressure) v.v /= 1000;
                number(v.v, v.missing || dewMissing, 1000);
            } else if (name == "Precipitable Water") {
                // A level beyond the end of the array exports 0, not the missing value.
                out = Lenghts(At(A.Water, a, 0), units, dec);
            } else if (name == "Cloud Water (LWC adiabatic)") {
                // Without a dew point the cloud water is written as 0, not as missing. Otherwise
                // AllToPT translates the level into its index in LWC, as the two are not numbered
                // alike.
                if (dewMissing) out.v = 0;
                else out = Deci(At(A.LWC, At(A.AllToPT, a, 0), 0), dec);
            } else if (name == "Liquid Water {radiometer}" || name == "Vapor Density {radiometer}" ||
                       name == "Absolute Humidity" || name == "Potential Vorticity Units") {
                const int code = name == "Liquid Water {radiometer}"    ? 19
                                 : name == "Vapor Density {radiometer}" ? 20
                                 : name == "Absolute Humidity"          ? 22
                                                                        : 21;
                // These four are looked up at P on every level, including levels with a pressure
                // of their own, and count as missing where there is no dew point.
                const Looked v = lookup(code);
                number(v.v, v.missing || dewMissing);
            } else if (name == "Ozone") {
                const double v = Snd.OzoneFlag ? At(A.AllOZONE, a, 0) : 0;
                // Zero stands for no ozone reading, so a sounding without ozone, a level beyond
                // the array and a stored 0 all export the missing value.
                isMissing = v == 0;
                if (!isMissing) out = Ozone(v, P, units, dec);
            } else if (name == "Wind U-component" || name == "Wind V-component") {
                int16_t dir;
                float spd;
                double h = 0;
                // The components take the profile's wind at P on every level, even where Wind
                // Direction and Wind Speed use the level's own.
                windAt(P, 0, dir, spd, h, "");
                isMissing = spd == 999 || Snd.WindLvl == 0;
                if (!isMissing) {
                    const MotionComponents uv = UVextractor("", dir, spd);
                    out = Speeder(name == "Wind U-component" ? uv.u : uv.v, units, dec);
                }
            } else if (name == "Wind W-component") {
                // A sounding without vertical wind and a level beyond the array both give 999,
                // which the next line treats as missing.
                const double w = Snd.WindWFlag ? At(A.AllVVEL, a, 999) : 999;
                isMissing = w == 999 || Snd.WindLvl == 0;
                if (!isMissing) out = Speeder(w, units, dec);
            } else if (name == "Brunt-Vaisala Frequency") {
                // A level without a value in the array exports 0 here, not the missing value.
                out = Deci(At(A.LvlBVF, a, 0), dec);
            } else if (name == "Date/Time Group") {
                cell.isText = true;
                cell.text = LevelTime(a);
            } else {
                Notice("Problem element = " + name, platform::style::Exclamation, "ExportElements Sub");
                // The cell is still written, as missing, so the columns after it stay under their
                // labels. The notice comes up once per level for such an element.
                isMissing = true;
            }
            if (!cell.isText) {
                // The one place where a missing number is replaced, so the branches above need
                // only set the flag. An element of kind "TX" then has its number turned into
                // trimmed text.
                cell.number = isMissing ? missing : out.v;
                if (E.ElemKind(j) == "TX") {
                    cell.isText = true;
                    cell.text = vb::Trim(vb::Str(cell.number));
                }
            }
            if (text) {
                vb::ItemWriter w;
                // One line per element and level: long name, label with " = ", then the value. The
                // rows of the table stay empty in this mode.
                w.writeText(name).writeText(E.ElemLabel(j) + " = ");
                WriteCell(w, cell);
                w.endLine();
                textLines += w.bytes();
            } else {
                ++XL.ElementColumnCount;
                // Cells are added in selection order, so element j lands at index j - 1, the same
                // index as its header label.
                row.push_back(cell);
            }
        }
    }
}

}  // namespace velt::xport
