// The Mean Layers && Levels rows of the advanced export: the definition text the row editor
// stores, and the values each ticked row gives for the loaded, analysed sounding. A row's text
// is the whole definition: the writer reads kind, coordinate, shape, bounds, height unit and
// reference back from it, so that a row keeps its meaning in the options file.
#include <cmath>
#include <string>

#include "analysis/ProfileLookups.h"
#include "analysis/StormMotion.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "diagram/Transforms.h"
#include "mainwindow/LayerProfiles.h"
#include "output/export/AdvancedExport.h"
#include "sounding/CurrentSounding.h"

namespace velt::xport {

std::string LayerRowText(int row, const LayerEditorState& e, const std::string& pressureUnits) {
    const bool pressure = e.EditAxis == "prs";
    const bool feet = e.EditHeightUnits == "feet";
    std::string t;
    if (e.EditShape == "Level") {
        t = vb::FileNumber(long(e.EditLevel));
        t += pressure ? " " + pressureUnits : feet ? " Feet " : " Meters ";
    } else {
        t = vb::FileNumber(long(e.EditBase)) + "-" + vb::FileNumber(long(e.EditTop)) + " ";
        t += pressure ? pressureUnits + " " : feet ? "kft " : "km ";
    }
    if (!pressure) t += " " + e.EditHeightRef;
    t += " " + e.EditType;
    // Row 12 carries the marker "Temp:" where the first twelve rows carry the wind format.
    if (row <= 11) t += " " + e.EditWindFormat;
    else if (row == 12) t += " Temp:";
    t += " " + e.EditUnit;
    return t;
}

namespace {

constexpr double kKnotsToMs = 0.514444;
constexpr double kFeetToM = 0.3048;

bool Has(const std::string& t, const char* word) { return t.find(word) != std::string::npos; }

// "Temp" as a kind word: the marker "Temp:" that row 12 stores in place of the wind format
// is no temperature request.
bool HasTempKind(const std::string& t) {
    for (auto at = t.find("Temp"); at != std::string::npos; at = t.find("Temp", at + 1))
        if (at + 4 >= t.size() || t[at + 4] != ':') return true;
    return false;
}

struct RowKind {
    std::string kind, unit;
};

// Every later match replaces what an earlier one set.
RowKind KindOf(const std::string& t) {
    RowKind k;
    if (Has(t, "Wind")) k = {"Wind", vb::Right(t, std::min<long>(3, vb::Len(t)))};
    if (HasTempKind(t)) k = {"Temp", vb::Right(t, 1)};
    if (Has(t, "DPD")) k = {"DPD", vb::Right(t, 1)};
    if (Has(t, "Theta")) k = {"Theta", "K"};
    if (Has(t, "RH")) k = {"RH", "%"};
    if (Has(t, "Ri")) k = {"Ri", ""};
    if (Has(t, "Water")) k = {"Water", vb::Right(t, std::min<long>(2, vb::Len(t)))};
    if (Has(t, "CAPE")) k = {"CAPE", "J/kg"};
    return k;
}

struct RowValues {
    float first = 0, second = 0;
};

RowValues Missing() {
    const auto m = static_cast<float>(XL.Set.MissingValue);
    return {m, m};
}

float OrMissing(double v, double marker) {
    return v == marker ? static_cast<float>(XL.Set.MissingValue) : static_cast<float>(v);
}

// The mean wind between two heights in km above ground (base, top).
RowValues LayerWind(double baseKm, double topKm, const std::string& unit, bool components) {
    int16_t count = 0;
    float a = 0, c = 0;
    MeanWind(topKm, baseKm, count, a, c, "");
    if (count < 2) return Missing();
    double u = a, v = c;
    if (unit == "m/s") {
        u *= kKnotsToMs;
        v *= kKnotsToMs;
    }
    const WindVector w = UV(u, v);
    if (components) return {static_cast<float>(vb::RoundEven(u)), static_cast<float>(vb::RoundEven(v))};
    return {static_cast<float>(vb::RoundEven(w.dir)), static_cast<float>(vb::RoundEven(w.spd))};
}

// The wind at a pressure (mb) or, for pressure 0, at a height in metres above ground.
RowValues LevelWind(double pressure, double heightAgl, const std::string& unit, bool components) {
    int16_t dir = kNoWindDir;
    float spd = kNoWindSpd;
    double unused = 0;
    GetWIND(pressure, heightAgl, dir, spd, unused, "");
    if (dir == kNoWindDir || spd == kNoWindSpd) return Missing();
    double s = spd;
    if (unit == "m/s") s *= kKnotsToMs;
    s = vb::RoundAsFormatted(s, 1);
    if (!components) return {static_cast<float>(dir), static_cast<float>(s)};
    const MotionComponents m = UVextractor("", static_cast<int16_t>(vb::RoundEven(dir)), static_cast<float>(s));
    return {static_cast<float>(vb::RoundAsFormatted(m.u, 1)), static_cast<float>(vb::RoundAsFormatted(m.v, 1))};
}

RowValues LevelValue(const std::string& kind, double P, const std::string& t) {
    const bool fahrenheit = vb::Right(t, 1) == "F";
    if (kind == "Temp") {
        const double v = GetTEMP(P, quantity::Temperature, 0);
        if (v == 9999) return Missing();
        const float f = static_cast<float>(fahrenheit ? TempCF(v) : v);
        return {f, f};
    }
    if (kind == "DPD") {
        const double t1 = GetTEMP(P, quantity::Temperature, 0);
        if (t1 == 9999) return Missing();
        const double td = GetTEMP(P, quantity::DewPoint, 0);
        if (td == 999.9) return Missing();
        // A depression is a difference of temperatures: deg F scale it by 9/5 without the offset.
        const double d = fahrenheit ? (t1 - td) * 9.0 / 5.0 : t1 - td;
        return {static_cast<float>(d), static_cast<float>(d)};
    }
    if (kind == "Theta") {
        const float v = OrMissing(GetTEMP(P, quantity::Theta, 0), 999.9);
        return {v, v};
    }
    if (kind == "RH") {
        const double q = GetTEMP(P, quantity::RelHumidity, 0);
        if (q == 999.9) return Missing();
        const auto v = static_cast<float>(q * 100);
        return {v, v};
    }
    // Ri, Water and CAPE exist over layers only; a text without a kind word has no value.
    return Missing();
}

void WriteRowValues(std::string& lines, const std::string& label1, const std::string& label2, bool wind,
                    const RowValues& v) {
    if (XL.Set.ExportType == "Spreadsheet") {
        const bool first = XL.SoundingCounter == 1;
        auto cell = [&](const std::string& label, float value) {
            ++XL.ColumnCount;
            if (first) XL.HeaderLabels.push_back(label);
            XL.RecordValues.push_back({false, {}, value, true});
        };
        cell(label1, v.first);
        if (wind) cell(label2, v.second);
        return;
    }
    auto line = [&](const std::string& label, float value) {
        vb::ItemWriter w;
        w.writeText(label + " = ").writeSingle(value);
        w.endLine();
        lines += w.bytes();
    };
    line(label1, v.first);
    if (wind) line(label2, v.second);
}

}  // namespace

void ExportLayers(std::string& lines) {
    WHATSUB("ExportLayers");
    for (long i = 0; i <= XL.LastRow; ++i) {
        const LayerRowSettings& row = XL.Set.Rows(i);
        const std::string& t = row.RowText;
        if (t.empty() || row.RowOn == 0) continue;
        const RowKind k = KindOf(t);
        const bool pressure = Has(t, "mb") || Has(t, "hPa");
        const long d = vb::InStr(t, "-"), s = vb::InStr(t, " ");
        if (s == 0 || vb::Len(t) <= 10 || s <= d) continue;
        const bool wind = k.kind == "Wind";
        const bool components = row.RowWindFormat == "U/V";
        const long s2 = vb::InStr(s + 1, t, " ");
        std::string prefix;
        RowValues v;
        if (d > 0) {
            double lo = vb::CLng(vb::Val(vb::Left(t, d - 1)));
            double hi = vb::CLng(vb::Val(vb::Mid(t, d + 1, s - d - 1)));
            if (pressure) {
                std::swap(lo, hi);  // lo the top pressure, hi the base pressure
                if (hi > Snd.PRS(1)) {
                    hi = vb::Int(Snd.PRS(1));
                    if (lo > hi) lo = hi - 10;
                }
            }
            if (!(hi > lo)) continue;
            if (!pressure) {
                if (s2 > 0 && vb::Mid(t, s + 1, s2 - s - 1) == "kft") {
                    lo *= kFeetToM;
                    hi *= kFeetToM;
                }
                if (s2 > 0 && vb::Mid(t, s2 + 2, 3) == "MSL") {
                    lo -= Snd.ElevM / 1000.0;
                    hi -= Snd.ElevM / 1000.0;
                }
            }
            // Height rows: the range, its unit and its reference; pressure rows: the range and
            // the pressure word.
            prefix = pressure ? vb::Left(t, s2) : vb::Left(t, s2 + 4) + " ";
            if (lo >= -1 && lo <= 0) lo = 0;
            if (lo < 0) {
                v = Missing();
            } else if (wind) {
                if (pressure) {
                    const int32_t top = GetHeight(lo), base = GetHeight(hi);
                    if (top == kNoHeight || base == kNoHeight) {
                        v = Missing();
                    } else {
                        v = LayerWind((base * kFeetToM - Snd.ElevM) / 1000, (top * kFeetToM - Snd.ElevM) / 1000,
                                      k.unit, components);
                    }
                } else {
                    v = LayerWind(lo, hi, k.unit, components);
                }
            } else if (k.kind.empty()) {
                v = Missing();
            } else {
                LayerExport.LayerBound1 = static_cast<float>(lo);
                LayerExport.LayerBound2 = static_cast<float>(hi);
                SliceDataExport(k.kind, t, pressure ? "prs" : "hgt");
                const float value = OrMissing(LayerExport.LayerExportValue, kNoLayerValue);
                v = {value, value};
            }
        } else {
            const long n = vb::CLng(vb::Val(vb::Trim(vb::Left(t, s - 1))));
            double h = Has(t, "Feet") ? n * kFeetToM : double(n);
            double P = n;
            if (!pressure && Has(t, "MSL")) {
                h -= Snd.ElevM;
                if (h >= -1 && h <= 0) h = 0;
            }
            const long ref = vb::InStr(t, "AGL") > 0 ? vb::InStr(t, "AGL") : vb::InStr(t, "MSL");
            prefix = pressure ? vb::Left(t, s2) : vb::Left(t, ref + 3);
            if (!pressure && h < 0) {
                v = Missing();
            } else if (wind) {
                v = pressure ? LevelWind(P, 0, k.unit, components) : LevelWind(0, h, k.unit, components);
            } else {
                if (!pressure && (k.kind == "Temp" || k.kind == "DPD" || k.kind == "Theta" || k.kind == "RH"))
                    P = GetPRESS(h + Snd.ElevM);
                v = LevelValue(k.kind, P, t);
            }
        }
        if (!wind) {
            WriteRowValues(lines, t, {}, false, v);
            continue;
        }
        const std::string& units = row.RowUnit;
        const std::string word1 = components ? "U " + units : "deg";
        const std::string word2 = components ? "V " + units : units;
        WriteRowValues(lines, prefix + "Wind " + word1, prefix + "Wind " + word2, true, v);
    }
}

}  // namespace velt::xport
