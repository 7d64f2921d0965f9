// Which variables of a netCDF file carry which sounding quantity, read from the variable
// declarations of the header dump and the attribute lines under each: names from fixed lists of
// alternatives, units from the ":units" attribute or from a unit in parentheses in a
// description, and the packing (scale factor, add offset, missing value).
#include <array>
#include <optional>

#include "core/DateTexts.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/CdlParsers.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfState.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// A unit the scan cannot accept: the scan stops with this text.
struct Stop {
    std::string message;
};

// How one test ended.
enum class End { NoMatch, HandBack, Limit };

// NoMatch means the test read nothing from the dump. HandBack carries a line that was already read
// but not yet looked at as a declaration; the reader is not turned back, so dropping that line
// would lose the next variable. Limit means the test used up its lines.
struct Outcome {
    End end = End::NoMatch;
    std::string line;  // the line handed back, or the last line read at the limit
};

// The packing read from a variable's first eight attribute lines.
struct Packing {
    // Stays empty when no ":units" line was found, which sends the tests to the unit in the
    // description.
    std::string units;
    // These defaults leave a value as it is when the file gives no packing.
    double scale = 1, offset = 0;
    float missing = 0;
};

// The text from the character after the first "=" up to the blank before the first ";" after
// it (to the end of the line when there is none).
std::string ValueText(const std::string& line) {
    // For "a = 5 ;" the "=" is at 3 and the ";" at 7, so end is 6 and two characters from position
    // 4 are taken: " 5", with its leading blank. Without a "=" the text starts at the first
    // character.
    const long eq = vb::InStr(line, "=");
    const long semi = vb::InStr(eq + 1, line, ";");
    const long end = semi > 0 ? semi - 1 : vb::Len(line) + 1;
    return end > eq + 1 ? vb::Mid(line, eq + 1, end - eq - 1) : std::string();
}

// The slots count from 1 and slot 0 stays empty. `count` includes the line that ended the
// variable, which Attributes stores before it tests it. Where an attribute appears twice, the
// later line wins.
Packing ReadPacking(const std::array<std::string, 16>& slots, int count) {
    Packing p;
    for (int k = 1; k <= std::min(count, 8); ++k) {
        const std::string& l = slots[k];
        if (Contains(l, ":units")) {
            const long q1 = vb::InStr(l, "\"");
            const long q2 = q1 > 0 ? vb::InStr(q1 + 1, l, "\"") : 0;
            // A units line without two quotes raises a runtime error, which MatchNetVariables
            // turns into the load result "error" without a box.
            if (q2 == 0) vb::Raise(vb::err::TypeMismatch, l);
            p.units = vb::Mid(l, q1 + 1, q2 - q1 - 1);
        }
        if (Contains(l, ":scale_factor")) p.scale = DumpNumber(ValueText(l));
        if (Contains(l, ":add_offset")) p.offset = DumpNumber(ValueText(l));
        // A missing value is read whole, as far as it forms a number: "-9999.f" is -9999 and
        // the float fill value 9.96921e+36f itself, not its first digit.
        if (Contains(l, ":missing_value"))
            p.missing = vb::CSng(DumpNumber(vb::Replace(ValueText(l), "\"", ""), true));
    }
    return p;
}

// The text between the first "(" and the next ")", "" when either is missing.
std::string InParentheses(const std::string& line) {
    const long open = vb::InStr(line, "(");
    const long close = open > 0 ? vb::InStr(open + 1, line, ")") : 0;
    return close > 0 ? vb::Mid(line, open + 1, close - open - 1) : std::string();
}

// `n` characters after the first "(" (from the first character when there is none).
std::string AfterParenthesis(const std::string& line, long n) { return vb::Mid(line, vb::InStr(line, "(") + 1, n); }

// Runs the tests over one shared reader and puts what they find into NetCdf.Vars. A test that
// recognises the name reads the attribute lines that follow, so the reader has moved on when it
// returns, and what it hands back or leaves as the last line decides where the scan continues.
// Results of earlier declarations influence later ones, as with DirVar, MoistKind and TempVar, so
// the order of the variables in the file matters.
class Scan {
public:
    explicit Scan(DumpReader& in) : in_(in) {}

    // Applies the tests to the declaration `line` whose name starts at `pos`. Returns the line
    // handed back, if a test handed one back.
    std::optional<std::string> Declaration(std::string line, long pos) {
        using Test = Outcome (Scan::*)(const std::string& name, const std::string& line);
        // A handed-back line ends the walk through this table. After a test that reached its
        // limit, the tests further down still run, so an entry's place decides which tests see
        // that last line.
        static constexpr Test kTests[] = {
            &Scan::Terrain,     &Scan::Temperature2m, &Scan::MixingRatio2m, &Scan::Pressure,  &Scan::SeaLevelPressure,
            &Scan::U10,         &Scan::V10,           &Scan::UWind,         &Scan::VWind,     &Scan::Speed10,
            &Scan::WindSpeed,   &Scan::WindDirection, &Scan::Temperature,   &Scan::DewPoint,  &Scan::Humidity,
            &Scan::SpecificHumidity, &Scan::VapourPressure, &Scan::Height, &Scan::ValidTime,
        };
        for (Test test : kTests) {
            // The name is cut out anew on each turn because `line` may have been replaced by the
            // last attribute line read. The position stays that of the original declaration.
            const Outcome o = (this->*test)(vb::Mid(line, pos), line);
            if (o.end == End::HandBack) return o.line;
            if (o.end == End::Limit) line = o.line;  // the remaining tests look at the last line read
        }
        // No line is pending, so the caller reads the next one from the dump.
        return std::nullopt;
    }

private:
    NetCdfVariables& v = NetCdf.Vars;

    // Prefixes that end in "(" match a whole name: "t(" fits neither "t2m(" nor "td(". Prefixes
    // without it, such as "ter" or "pressure", also fit longer names.
    static bool Starts(const std::string& name, std::string_view prefix) { return BeginsWith(name, prefix); }

    // The three-line tests of the surface values and the terrain: a description line gives the
    // unit (the first `width` characters after its first "("); without an accepted unit by the
    // third line the scan stops.
    template <typename Describes, typename Accept>
    Outcome ThreeLines(const std::string& marker, Describes describes, long width, Accept accept,
                       const std::string& message) {
        // The loop hands back a line as soon as the marker is missing, so a variable with fewer
        // than three attribute lines leaves before the unit check and cannot stop the scan.
        // `describes` picks out the description line, and `accept` both judges the unit and
        // records it in v.
        std::string unit, l;
        for (int n = 1; n <= 3; ++n) {
            l = in_.line();
            if (!Contains(l, marker)) return {End::HandBack, l};
            if (describes(l)) {
                // The flag is cleared on a description line and not at the start, so without such
                // a line the result of an earlier test stands at the check below.
                accepted_ = 0;
                // The width cuts the unit to what `accept` compares: "(K)" with width 1 gives "K",
                // "(kg/kg)" with width 2 gives "kg", and "(m s-1)" with width 3 gives "m s".
                unit = AfterParenthesis(l, width);
                if (accept(unit)) accepted_ = -1;
            }
        }
        if (accepted_ == 0) throw Stop{message + unit};
        return {End::Limit, l};
    }

    // Compares texts already cut to three characters, which is why "m s" stands for "m s-1" here.
    static bool MetresPerSecond(const std::string& u) { return u == "m/s" || u == "m s"; }

    Outcome Terrain(const std::string& name, const std::string&) {
        if (!Starts(name, "ter")) return {};
        return ThreeLines(
            "ter:", [](const std::string& l) { return Contains(vb::UCase(l), "ELEVATION"); }, 1,
            [&](const std::string& u) {
                // One letter decides, so "(m)" and "(meters)" both count as metres and "(ft)" as
                // feet. The flags use -1 for true.
                if (u == "m") v.TerrainMetres = -1;
                if (u == "f") v.TerrainFeet = -1;
                return u == "m" || u == "f";
            },
            "Unknown Elevation factor: ");
    }
    Outcome Temperature2m(const std::string& name, const std::string&) {
        if (!Starts(name, "t2m")) return {};
        return ThreeLines(
            "t2m:", [](const std::string& l) { return Contains(l, "temperature"); }, 1,
            [&](const std::string& u) {
                // The letter itself is kept as the unit, and its case counts: "(k)" would stop the
                // scan.
                if (u == "K" || u == "C") v.SfcTempUnit = u;
                return u == "K" || u == "C";
            },
            "Unknown surface temperature units: ");
    }
    Outcome MixingRatio2m(const std::string& name, const std::string&) {
        if (!Starts(name, "q2m")) return {};
        return ThreeLines(
            "q2m:", [](const std::string& l) { return Contains(l, "mixing ratio"); }, 2,
            [&](const std::string& u) {
                // "(kg/kg)" is cut to "kg" and accepted, while "(g/kg)" is cut to "g/" and stops
                // the scan.
                if (u == "kg") v.SfcMoistForm = "mr";
                return u == "kg";
            },
            "Unknown surface mixing-ratio units: ");
    }
    Outcome SeaLevelPressure(const std::string& name, const std::string&) {
        if (!Starts(name, "pslv")) return {};
        return ThreeLines(
            "pslv:", [](const std::string& l) { return Contains(l, "sea level prs"); }, 2,
            [&](const std::string& u) {
                // Millibars are the one accepted unit; "(hPa)" is cut to "hP" and stops the scan.
                if (u == "mb") v.SlpInMb = -1;
                return u == "mb";
            },
            "Unknown sea level pressure units: ");
    }
    Outcome U10(const std::string& name, const std::string&) {
        if (!Starts(name, "u10(")) return {};
        return ThreeLines(
            "u10:", [](const std::string& l) { return Contains(l, "10 m u wind") || Contains(l, "U at 10 M"); }, 3,
            [&](const std::string& u) {
                // U10 and V10 write the same field, so one unit serves both components of the
                // surface wind.
                if (MetresPerSecond(u)) v.SfcWindUnit = "m/s";
                return MetresPerSecond(u);
            },
            "Unknown surface U-wind units: ");
    }
    Outcome V10(const std::string& name, const std::string&) {
        if (!Starts(name, "v10(")) return {};
        return ThreeLines(
            "v10:", [](const std::string& l) { return Contains(l, "10 m v wind") || Contains(l, "V at 10 M"); }, 3,
            [&](const std::string& u) {
                if (MetresPerSecond(u)) v.SfcWindUnit = "m/s";
                return MetresPerSecond(u);
            },
            "Unknown surface V-wind units: ");
    }
    Outcome Speed10(const std::string& name, const std::string&) {
        if (!Starts(name, "ws10(")) return {};
        return ThreeLines(
            "ws10:", [](const std::string& l) { return Contains(vb::UCase(l), "WIND SPEED"); }, 3,
            [&](const std::string& u) {
                if (MetresPerSecond(u)) v.Speed10Unit = "m/s";
                return MetresPerSecond(u);
            },
            "Unknown wind speed (vector) units: ");
    }

    Outcome Pressure(const std::string& name, const std::string&) {
        static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
            {"pressure", "pressure:"}, {"pres(", "pres:"}, {"press(", "press:"}, {"Pres(", "Pres:"}, {"prMan(", "prMan:"}};
        const auto* hit = std::find_if(std::begin(kNames), std::end(kNames),
                                       [&](const auto& n) { return Starts(name, n.first); });
        if (hit == std::end(kNames)) return {};
        // Kept with its colon because it is also the marker looked for in the attribute lines.
        // UnpackNetPosition takes the colon off again to name the variable.
        v.PresAttr = std::string(hit->second);
        const NetCdfModule& m = NetCdf;
        std::string l;
        for (int n = 1; n <= 3; ++n) {
            l = in_.line();
            if (!Contains(l, v.PresAttr)) return {End::HandBack, l};
            if (!Contains(l, ":units")) continue;
            // Steps over the equals sign, the blank and the opening quote to the first letter of
            // the unit. Three letters are taken for "hPa" and two otherwise, as in "mb" or "Pa".
            const long from = vb::InStr(l, "= ") + 3;
            const std::string unit = Contains(l, "hPa")           ? vb::Mid(l, from, 3)
                                     : Contains(l, "hectopascal") ? std::string("hPa")
                                                                  : vb::Mid(l, from, 2);
            accepted_ = 0;
            // Pascals on a grid: the levels the data section gave become mb.
            if (!Contains(unit, "hPa") && !Contains(unit, "mb") && m.SingleFlag == 0 && m.SatelliteFlag == 0) {
                // 100000 becomes 1000. The pressures and CDFLevels must be in place before the
                // scan for this to reach them. Both arrays are changed together so that GridPrs
                // stays equal to the sounding's pressures.
                for (long i = 1; i <= m.CDFLevels; ++i) {
                    Snd.PRS(i) = Snd.PRS(i) / 100;
                    Grids.GridPrs(i) = Snd.PRS(i);
                }
            }
        }
        return {End::Limit, l};
    }

    // The fifteen-line tests: every attribute line is kept in its slot; a line without the
    // variable's marker ends the variable, which is then completed.
    template <typename Marked, typename Examine, typename Complete>
    Outcome Attributes(int lines, Marked marked, Examine examine, Complete complete) {
        // Slot n holds line n, so `lines` may be at most 15. `examine` sees each marked line as it
        // is read, and `complete` runs once the ending line is met within the limit.
        std::array<std::string, 16> slots{};
        std::string l;
        for (int n = 1; n <= lines; ++n) {
            l = in_.line();
            slots[n] = l;
            if (!marked(l)) {
                // The packing is read before the line is handed back, and `complete` may throw
                // Stop, which ends the whole scan at this variable.
                complete(ReadPacking(slots, n));
                return {End::HandBack, l};
            }
            examine(l);
        }
        return {End::Limit, l};
    }

    static bool AcceptedWind(std::string& units) {
        // Several spellings are brought to the one text "m/s", in place, so later code has one
        // form to compare. A text that is not accepted is left unchanged.
        const std::string u = vb::UCase(units);
        if (u == "M/S" || u == "M S" || u == "M S-1" || u == "M S**-1") {
            units = "m/s";
            return true;
        }
        return false;
    }

    // The unit text of a wind component's description line, out of its upper-cased text.
    static std::string ComponentUnit(const std::string& l) {
        // A complete pair of parentheses wins over the quoted units text. The result is in
        // capitals, which AcceptedWind allows for by comparing in capitals.
        const std::string up = vb::UCase(l);
        if (Contains(up, "(") && vb::InStr(vb::InStr(up, "(") + 1, up, ")") > 0) return InParentheses(up);
        if (Contains(up, "UNITS =")) {
            const long q1 = vb::InStr(up, "\"");
            const long q2 = q1 > 0 ? vb::InStr(q1 + 1, up, "\"") : 0;
            if (q2 > 0) return vb::Mid(up, q1 + 1, q2 - q1 - 1);
        }
        return {};
    }

    template <typename Describes>
    Outcome Component(const std::string& shortName, const std::string& longName, Describes describes,
                      std::string& var, std::string& unitOut, double& scale, double& offset, const char* message) {
        // The short form "u(" gives the variable name "u"; otherwise the long name is used. It is
        // stored before the unit has been checked.
        var = shortName == "u(" || shortName == "v(" ? shortName.substr(0, 1) : longName;
        const std::string shortMarker = shortName.substr(0, 1) + ":", longMarker = longName + ":";
        std::string unit;
        return Attributes(
            15, [&](const std::string& l) { return Contains(l, shortMarker) || Contains(l, longMarker); },
            [&](const std::string& l) {
                if (describes(l)) unit = ComponentUnit(l);
            },
            [&](const Packing& p) {
                // The units attribute wins over the unit in the description. When both are empty
                // the text is not accepted, so a component without a unit stops the scan.
                std::string units = p.units.empty() ? unit : p.units;
                unitOut = units;
                if (!AcceptedWind(units)) throw Stop{message + vb::UCase(units)};
                unitOut = units;
                accepted_ = -1;
                scale = p.scale;
                offset = p.offset;
            });
    }

    Outcome UWind(const std::string& name, const std::string&) {
        std::string hit;
        // Once a direction variable has been declared, the short "u(" is passed over. The long
        // name is taken in either case, and a direction declared after "u(" does not undo the
        // choice.
        if (Starts(name, "u(") && v.DirVar.empty()) hit = "u(";
        else if (Starts(name, "U-component_of_wind(")) hit = "U-component_of_wind(";
        if (hit.empty()) return {};
        return Component(
            hit, "U-component_of_wind",
            [](const std::string& l) {
                const std::string up = vb::UCase(l);
                return Contains(up, "U WIND") || Contains(up, "U VELOCITY") || Contains(up, "U-COMPONENT") ||
                       Contains(vb::LCase(l), "x-wind");
            },
            v.UWindVar, v.UWindUnit, v.UScale, v.UOffset, "Unknown U-wind units: ");
    }
    Outcome VWind(const std::string& name, const std::string&) {
        std::string hit;
        // The same rule as for "u(", so that both components are passed over after a direction
        // variable.
        if (Starts(name, "v(") && v.DirVar.empty()) hit = "v(";
        else if (Starts(name, "V-component_of_wind(")) hit = "V-component_of_wind(";
        if (hit.empty()) return {};
        return Component(
            hit, "V-component_of_wind",
            [](const std::string& l) {
                const std::string up = vb::UCase(l);
                return Contains(up, "V WIND") || Contains(up, "Y-WIND") || Contains(up, "V VELOCITY");
            },
            v.VWindVar, v.VWindUnit, v.VScale, v.VOffset, "Unknown V-wind units: ");
    }

    Outcome WindSpeed(const std::string& name, const std::string&) {
        if (Starts(name, "wspd(")) v.SpeedVar = "wspd";
        else if (Starts(name, "wspeed(")) v.SpeedVar = "wspeed";
        else return {};
        const std::string marker = v.SpeedVar + ":";
        std::string unit;
        return Attributes(
            15, [&](const std::string& l) { return Contains(l, marker); },
            [&](const std::string& l) {
                if (!Contains(vb::UCase(l), "WIND SPEED")) return;
                accepted_ = 0;
                unit = AfterParenthesis(l, 3);
                if (MetresPerSecond(unit)) accepted_ = -1;
            },
            [&](const Packing& p) {
                // Only the spelling "m s-1" is changed to "m/s"; any other units text is stored as
                // the file gives it. Unlike the components, a speed is refused only when neither
                // the attribute nor the description gives a unit.
                const std::string units = p.units == "m s-1" ? std::string("m/s") : p.units;
                v.SpeedUnit = units.empty() ? unit : units;
                if (v.SpeedUnit.empty()) throw Stop{"Unknown wind vector speed units: "};
            });
    }

    Outcome WindDirection(const std::string& name, const std::string&) {
        // Setting DirVar is the whole result. The attribute lines are read with empty callbacks
        // just to get past them and hand back the line that follows.
        if (Starts(name, "wdir(")) v.DirVar = "wdir";
        else if (Starts(name, "deg(")) v.DirVar = "deg";
        else return {};
        const std::string marker = v.DirVar + ":";
        return Attributes(
            15, [&](const std::string& l) { return Contains(l, marker); }, [](const std::string&) {},
            [](const Packing&) {});
    }

    Outcome Temperature(const std::string& name, const std::string&) {
        static constexpr std::string_view kNames[] = {"t(",    "tc(",   "Temperature(", "temperature(",
                                                      "Temp(", "temp(", "tdry(",        "tpMan("};
        const auto* hit = std::find_if(std::begin(kNames), std::end(kNames), [&](auto n) { return Starts(name, n); });
        if (hit == std::end(kNames)) return {};
        // The "(" served to match the whole name and is dropped: "temp(" gives "temp".
        const std::string matched(hit->substr(0, hit->size() - 1));
        // "t" wins over every other name; among the others the last one declared wins.
        if (matched == "t" || v.TempVar != "t") v.TempVar = matched;
        std::string unit;
        return Attributes(
            15,
            [](const std::string& l) {
                // The marker of any listed name keeps the variable going, not just that of the
                // name that matched. Each is looked for anywhere in the line.
                for (auto n : kNames)
                    if (Contains(l, std::string(n.substr(0, n.size() - 1)) + ":")) return true;
                return false;
            },
            [&](const std::string& l) {
                if (Contains(vb::UCase(l), "TEMPERATURE (")) unit = InParentheses(l);
            },
            [&](const Packing& p) {
                // The description's unit is used only when there is no units attribute, and having
                // neither stops the scan.
                v.TempUnit = p.units.empty() ? unit : p.units;
                if (v.TempUnit.empty()) throw Stop{"Unknown temperature units: "};
                v.TempScale = p.scale;
                v.TempOffset = p.offset;
                v.TempMissing = p.missing;
            });
    }

    // The moisture variables share one set of fields, so the one completed last decides the unit
    // and packing.
    void TakeMoisture(const Packing& p, const std::string& unit) {
        v.MoistUnit = unit;
        v.MoistScale = p.scale;
        v.MoistOffset = p.offset;
        v.MoistMissing = p.missing;
    }

    Outcome DewPoint(const std::string& name, const std::string&) {
        std::string matched;
        for (const char* n : {"td(", "dp(", "dewPoint"})
            if (Starts(name, n)) {
                matched = n;
                break;
            }
        if (matched.empty()) return {};
        if (matched.back() == '(') matched.pop_back();
        v.MoistKind = "td";
        v.DewPointVar = matched;
        // "dewPoint" is looked for without a colon, so attribute lines of names that continue
        // after it count as well. The short names need their colon.
        const std::string marker = matched == "dewPoint" ? matched : matched + ":";
        std::string unit;
        return Attributes(
            10, [&](const std::string& l) { return Contains(l, marker); },
            [&](const std::string& l) {
                if (Contains(vb::UCase(l), "DEWPOINT TEMP")) unit = InParentheses(l);
            },
            [&](const Packing& p) {
                const std::string units = p.units.empty() ? unit : p.units;
                if (units.empty()) throw Stop{"Unknown dewpoint units: "};
                TakeMoisture(p, units);
            });
    }

    Outcome Humidity(const std::string& name, const std::string&) {
        // Relative humidity only when no other moisture variable came before it.
        if (!(Starts(name, "rh(") && v.MoistKind.empty())) return {};
        // The kind is set as soon as the name matches, so a second "rh(" is passed over. The unit
        // handed on below is the fixed text "C", whatever the units attribute says.
        v.MoistKind = "rh";
        return Attributes(
            15, [](const std::string& l) { return Contains(l, "rh:"); }, [](const std::string&) {},
            [&](const Packing& p) { TakeMoisture(p, "C"); });
    }

    // The form of a "q" or "Vp" variable must be found in its lines.
    template <typename Examine>
    Outcome FormedMoisture(const std::string& marker1, const std::string& marker2, Examine examine) {
        // Cleared for each variable, unlike accepted_, so a form found for an earlier variable
        // cannot let this one through.
        formFound_ = false;
        return Attributes(
            15, [&](const std::string& l) { return Contains(l, marker1) || Contains(l, marker2); }, examine,
            [&](const Packing& p) {
                if (!formFound_) throw Stop{"Unknown moisture Q units"};
                TakeMoisture(p, "C");
            });
    }

    Outcome SpecificHumidity(const std::string& name, const std::string& line) {
        // "q(" must start the name, while the long name is looked for anywhere in the line.
        if (Starts(name, "q(")) v.MoistKind = "q";
        else if (Contains(line, "Specific_humidity(")) v.MoistKind = "Specific_humidity";
        else return {};
        return FormedMoisture("q:", "Specific_humidity:", [&](const std::string& l) {
            const std::string up = vb::UCase(l);
            if (Contains(up, "MIXING RATIO")) {
                v.MoistForm = "mr";
                formFound_ = true;
            }
            // Tested second, so a line that holds both phrases ends as "sh".
            if (Contains(up, "SPECIFIC HUMIDITY")) {
                v.MoistForm = "sh";
                formFound_ = true;
            }
        });
    }

    Outcome VapourPressure(const std::string& name, const std::string&) {
        if (!Starts(name, "Vp(")) return {};
        v.MoistKind = "Vp";
        // The helper takes two markers and this variable has one, so it is given twice. "p:" is
        // found in "Vp:", and such a line contains "VP" in capitals, so the first attribute line
        // already settles the form.
        return FormedMoisture("p:", "p:", [&](const std::string& l) {
            if (Contains(vb::UCase(l), "VP")) {
                v.MoistForm = "Vp";
                formFound_ = true;
            }
        });
    }

    Outcome Height(const std::string& name, const std::string&) {
        std::string matched;
        for (const char* n : {"z(", "height(", "Geopotential_height(", "alt("})
            if (Starts(name, n)) {
                matched = n;
                break;
            }
        if (matched.empty()) return {};
        matched.pop_back();
        v.HeightVar = matched;
        // Cleared at the start here, so an earlier test cannot stand in for this one at the check
        // after the loop. As in ThreeLines, a variable with fewer than three lines is handed back
        // before that check.
        accepted_ = 0;
        const std::string marker = matched + ":";
        std::string unit, l;
        for (int n = 1; n <= 3; ++n) {
            l = in_.line();
            if (!Contains(l, marker)) return {End::HandBack, l};
            // The three cases are tried on each line and a later match overwrites an earlier one,
            // so the last line that fits decides both the unit and the reference.
            if (Contains(l, "height AGL")) {
                unit = AfterParenthesis(l, 1);
                if (unit == "m") {
                    v.HeightUnit = "m";
                    v.HeightRef = "AGL";
                    accepted_ = -1;
                }
            }
            if (Contains(l, "height (km)")) {
                v.HeightUnit = "km";
                v.HeightRef = "AGL";
                accepted_ = -1;
            }
            if (Contains(l, "units =") && (Contains(l, "gpm") || Contains(l, "m"))) {
                v.HeightUnit = "m";
                v.HeightRef = "MSL";
                accepted_ = -1;
            }
        }
        if (accepted_ == 0) throw Stop{"Unknown height units: " + unit};
        return {End::Limit, l};
    }

    Outcome ValidTime(const std::string& name, const std::string&) {
        if (!Starts(name, "validTime")) return {};
        std::string l;
        for (int n = 1; n <= 3; ++n) {
            l = in_.line();
            if (!Contains(l, "validTime")) return {End::HandBack, l};
            if (Contains(l, "units =")) {
                // "(1970-1-1 00:00)" gives "1970-1-1 00:00" and, cut at the blank, "1970-1-1".
                // UnpackValidTime later adds the file's seconds to this date.
                std::string base = InParentheses(l);
                const long blank = vb::InStr(base, " ");
                if (blank > 0) base = vb::Left(base, blank - 1);
                v.ValidTimeBase = ReadCalendarDate(base);
                // Handing back the units line ends the tests for this variable. The main loop then
                // looks at it, finds no declared name in an ordinary units line and reads on.
                return {End::HandBack, l};
            }
        }
        return {End::Limit, l};
    }

    // A date "yyyy-m-d" (one or two digits for month and day); error 13 when it is none.
    static vb::Date ReadCalendarDate(const std::string& text) {
        // In "1970-1-1" the hyphens are at 5 and 7, so the year is the first four characters, the
        // month the one at 6 and the day the rest from 8.
        const long d1 = vb::InStr(text, "-");
        const long d2 = d1 > 0 ? vb::InStr(d1 + 1, text, "-") : 0;
        if (d2 == 0) vb::Raise(vb::err::TypeMismatch, text);
        const int year = vb::CInt(vb::CDbl(vb::Left(text, d1 - 1)));
        const int month = vb::CInt(vb::CDbl(vb::Mid(text, d1 + 1, d2 - d1 - 1)));
        const int day = vb::CInt(vb::CDbl(vb::Mid(text, d2 + 1)));
        // The month is checked first, so DaysInMonth is asked only about months 1 to 12. A day
        // such as 2023-2-29 is refused and not carried over into March.
        if (month < 1 || month > 12 || day < 1 || day > vb::DaysInMonth(year, month))
            vb::Raise(vb::err::TypeMismatch, text);
        return vb::DateSerial(year, month, day);
    }

    DumpReader& in_;
    int16_t accepted_ = 0;  // the unit-accepted flag, shared by every test of the scan
    bool formFound_ = false;
};

// The position of a variable's name in a declaration line, 0 when the line declares none.
long NamePosition(const std::string& line) {
    // Returns the position after the type word and one separator. In a line that starts with a
    // tab, "float" is at 2 and the name at 8. "double" is looked for last and wins over the other
    // two; a line with none of the three words gives 0 and is not tested.
    long pos = 0;
    if (const long f = vb::InStr(line, "float"); f > 0) pos = f + 6;
    else if (const long s = vb::InStr(line, "short"); s > 0) pos = s + 6;
    if (const long d = vb::InStr(line, "double"); d > 0) pos = d + 7;
    return pos;
}

void Problem(const std::string& text) {
    CdfBox(text, platform::style::Exclamation, "netCDF data problem");
    Snd.LoadResult = "error";
}

}  // namespace

void MatchNetVariables() {
    WHATSUB("MatchNetVariables");
    // The results of the previous file are cleared before Scan is made. Several tests ask whether
    // a field is still empty, so leftovers would change what they accept.
    NetCdf.Vars = NetCdfVariables{};
    Snd.ElevM = Snd.ElevF = 0;
    Snd.ElevUnknown = 0;
    Snd.LoadResult.clear();
    try {
        DumpReader in = DumpReader::WorkFile(kMainDumpFile);
        Scan scan(in);
        std::optional<std::string> current;
        while (!in.eof()) {
            // The whole line must equal "variables:". If it is not found, no line becomes current,
            // the loop below does not run and the check after it reports the missing data.
            if (in.line() == "variables:") {
                if (!in.eof()) current = in.line();
                break;
            }
        }
        // `current` holds a line that has been read but not yet looked at. It is emptied before
        // the tests run, so a value afterwards can only be a line handed back; otherwise the next
        // line is read. Each turn thus uses at least one new line, and the loop ends at "data:" or
        // at the end of the dump.
        while (current) {
            const std::string line = *current;
            current.reset();
            if (Contains(line, "data:")) break;
            if (const long pos = NamePosition(line); pos > 0) current = scan.Declaration(line, pos);
            if (!current && !in.eof()) current = in.line();
        }
        const NetCdfVariables& v = NetCdf.Vars;
        // CDFLevels must be set before the scan. A profile needs a temperature unit and at least
        // two levels, so a file with one level is reported here.
        if (v.TempUnit.empty() || NetCdf.CDFLevels <= 1) Problem("Insufficient Pres / Temp data.");
    } catch (const Stop& stop) {
        // Stop leaves the scan past the check above, so the user gets one box, with the refused
        // unit in its text where the test added it.
        Problem(stop.message);
    } catch (const vb::RuntimeError&) {
        // A damaged header ends the scan without a message of its own.
        Snd.LoadResult = "error";
    }
}

}  // namespace velt
