#include "output/listings/SevereRules.h"

#include <algorithm>

#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SevereTable.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr float kNone = -999;
constexpr double kCmPerInch = 2.54;

enum class Side { Higher, Lower };

// The category tests of a value against the row's two thresholds, in this order: the Weak test,
// then the Strong test, which wins when both hold (thresholds entered the wrong way round).
int16_t Category(float value, float first, float second, Side side, int16_t start = severe::Moderate) {
    int16_t c = start;
    if (side == Side::Higher) {
        if (value < first) c = severe::Weak;
        if (value > second) c = severe::Strong;
    } else {
        if (value > first) c = severe::Weak;
        if (value < second) c = severe::Strong;
    }
    return c;
}

bool AboveNone(float v) { return v > -999; }
bool AboveZero(float v) { return v > 0; }
bool BelowMarker(float v) { return v < 9999; }
bool Always(float) { return true; }

// 999.9 (dew points) and 9999 (other results) become the common "none" of the rules.
float DewOrNone(float v) { return v == 999.9f ? kNone : v; }
float NoneFor9999(float v) { return v == 9999 ? kNone : v; }

// The rows whose value goes through the general tests unchanged.
struct GeneralRule {
    const char* key;
    float (*value)();
    bool (*shown)(float);
    Side side;
    const char* mask;
};

const AnalysisResults& A() { return Analysis; }

const GeneralRule kGeneralRules[] = {
    {"700 mb Dewpoint Dep", [] { return DewOrNone(A().DPD700); }, AboveNone, Side::Higher, "##0.0"},
    {"850 mb Dewpoint", [] { return DewOrNone(A().Td850); }, AboveNone, Side::Higher, "##0.0"},
    {"Boyden Index", [] { return A().BoydenIdx; }, AboveNone, Side::Higher, "##0.0"},
    {"BRN - Bulk", [] { return A().BRN; }, AboveZero, Side::Higher, "##0"},
    {"BRN Shear", [] { return A().BRNshear; }, AboveZero, Side::Higher, "##0.0"},
    {"CAPE 0-", [] { return A().CAPExkm; }, Always, Side::Higher, "###0"},
    {"CAPE Total", [] { return A().CAPEplus + A().CINval; }, Always, Side::Higher, "###0"},
    {"Craven", [] { return A().CravenIdx; }, AboveZero, Side::Higher, "###0"},
    {"CT - Cros", [] { return A().CT; }, BelowMarker, Side::Higher, "###0.0"},
    {"DCAPE", [] { return A().DCAPE; }, Always, Side::Higher, "###0"},
    {"Delta Theta-e (ePT)", [] { return NoneFor9999(A().DeltaEPT); }, AboveNone, Side::Higher, "##0.0"},
    {"EHI - Energy", [] { return A().EHI; }, AboveZero, Side::Higher, "##0.0"},
    {"GOES HMI (Hybrid Microburst Index", [] { return static_cast<float>(A().HMIval); }, AboveNone, Side::Higher,
     "###0"},
    {"Heat Burst", [] { return static_cast<float>(A().HeatBurst); }, AboveZero, Side::Higher, "##0"},
    {"Humidity I", [] { return A().HumIdx; }, AboveNone, Side::Lower, "##0.0"},
    {"JI - Jefferson", [] { return static_cast<float>(A().JI); }, [](float v) { return v != 9999; }, Side::Higher,
     "##0"},
    {"K Index", [] { return A().KI; }, BelowMarker, Side::Higher, "##0.0"},
    {"KO Index", [] { return A().KOval; }, BelowMarker, Side::Lower, "##0.0"},
    {"LFC-LCL", [] { return static_cast<float>(A().LFCxLCL); }, BelowMarker, Side::Lower, "###0"},
    // A higher LFC pressure is a lower LFC, the more severe side.
    {"LFC - Level of", [] { return static_cast<float>(vb::RoundEven(A().LFCprs)); }, AboveZero, Side::Higher, "###0"},
    {"MDPI - Microburst Day Potential Index", [] { return A().MDPI; }, AboveNone, Side::Higher, "##0.0"},
    {"NCAPE", [] { return A().NCAPE; }, Always, Side::Higher, "#0.00"},
    {"S Index", [] { return A().SumTT; }, AboveNone, Side::Higher, "##0.0"},
    {"Supercell", [] { return A().SCP; }, [](float v) { return v >= 0; }, Side::Higher, "##0.0"},
    {"Severity - Thunder", [] { return A().TSTMseverity; }, BelowMarker, Side::Lower, "##0.0"},
    {"SHIP", [] { return A().SHIP; }, AboveNone, Side::Higher, "##0.0"},
    {"STP", [] { return A().STP; }, AboveNone, Side::Higher, "##0.0"},
    {"SWEAT Index", [] { return A().SWEATval; }, AboveNone, Side::Higher, "###0.0"},
    {"T2 Gust", [] { return static_cast<float>(A().T2Gust); }, AboveZero, Side::Higher, "##0"},
    {"TT - Total", [] { return A().TT; }, AboveNone, Side::Higher, "###0.0"},
    {"VGP - Vorticity", [] { return A().VGP; }, Always, Side::Higher, "0.0##"},
    {"VT - Vert", [] { return A().VT; }, BelowMarker, Side::Higher, "###0.0"},
    {"Waterspout1", [] { return static_cast<float>(A().WSpout1); }, AboveNone, Side::Higher, "##0"},
    {"Waterspout2", [] { return A().WSpout2; }, AboveNone, Side::Higher, "##0"},
    {"Windex", [] { return static_cast<float>(A().WindEXval); }, AboveZero, Side::Higher, "##0"},
    {"WMSI - Wet Microburst Severity Index", [] { return static_cast<float>(A().WMSI); }, AboveNone, Side::Higher,
     "###0"},
};

// LI, TQ and SI: not evaluated at all while the source holds its marker; otherwise rounded to
// one decimal.
struct TenthsRule {
    const char* key;
    double (*source)();
    double marker;
    Side side;
    const char* mask;
};
const TenthsRule kTenthsRules[] = {
    {"LI - Lifted", [] { return static_cast<double>(A().LIval); }, 99999, Side::Lower, "##0.0"},
    {"TQ Index", [] { return static_cast<double>(A().TQ); }, 9999, Side::Higher, "##0"},
    {"SI - Showalter", [] { return static_cast<double>(A().SI); }, 9999, Side::Lower, "##0.0"},
};

bool Has(const std::string& name, const char* key) { return name.find(key) != std::string::npos; }

void Show(SevereScore& s, const char* mask) {
    s.text = vb::Format(s.value, mask);
    s.shown = true;
}

SevereScore General(const GeneralRule& r, float first, float second) {
    SevereScore s;
    s.value = r.value();
    s.category = Category(s.value, first, second, r.side);
    if (r.shown(s.value)) Show(s, r.mask);
    return s;
}

SevereScore Tenths(const TenthsRule& r, float first, float second) {
    SevereScore s;
    const double source = r.source();
    if (source == r.marker) return s;
    s.value = static_cast<float>(vb::RoundEven(source * 10) / 10);
    s.category = Category(s.value, first, second, r.side);
    Show(s, r.mask);
    return s;
}

// The lapse rate is stored negative where the temperature falls with height, its thresholds as
// positive magnitudes.
SevereScore LapseRate(float first, float second) {
    SevereScore s;
    s.value = A().LR700500;
    if (s.value > -first) s.category = severe::Weak;
    if (s.value < -second) s.category = severe::Strong;
    if (s.value < 9999) Show(s, "###0.0");
    return s;
}

// The larger of the two thresholds is the Weak edge, whatever their order in the table.
SevereScore CapStrength(float first, float second) {
    SevereScore s;
    if (A().CAPval != -999) s.value = A().CAPval;
    const float weakEdge = std::max(first, second), strongEdge = std::min(first, second);
    if (s.value > weakEdge) s.category = severe::Weak;
    if (s.value < strongEdge) s.category = severe::Strong;
    if (A().LFCprs > 0 && A().CAPval != -999) Show(s, "##0.0");
    return s;
}

SevereScore Thompson(float first, float second) {
    SevereScore s;
    s.value = A().TI;
    if (s.value > -999) {
        s.category = Category(s.value, first, second, Side::Higher);
        Show(s, "##0");
    }
    return s;
}

// The three helicity rows share a key; the depth in the name picks the layer (the last match
// of "3 km", "2 km", "1 km" wins). The analysis marks the three missing together.
SevereScore Helicity(const std::string& name, float first, float second) {
    SevereScore s;
    if (Has(name, "3 km")) s.value = A().SRH3km;
    if (Has(name, "2 km")) s.value = A().SRH2km;
    if (Has(name, "1 km")) s.value = A().SRH1km;
    s.category = Category(s.value, first, second, Side::Higher);
    if (A().SRH3km < 9999) Show(s, "###0");
    return s;
}

// Strong inside the row's own pair, Moderate inside the band of element 0, Weak outside; all
// bounds inclusive. Feet above ground.
SevereScore WetBulbZero(float first, float second) {
    SevereScore s;
    s.category = severe::Strong;
    if (A().WBZprs > 0) s.value = static_cast<float>(A().WBZhgt - static_cast<double>(Snd.ElevF));
    if (s.value < first || s.value > second) s.category = severe::Moderate;
    if (s.value < Svr.SvrWxLow(0) || s.value > Svr.SvrWxHigh(0)) s.category = severe::Weak;
    if (A().WBZprs > 0) Show(s, "#####0");
    return s;
}

// Decided in inches; listed in centimetres in metric mode.
SevereScore Hail(float first, float second) {
    SevereScore s;
    s.value = A().HailVal;
    s.category = Category(s.value, first, second, Side::Higher);
    if (s.value > 0) {
        if (Cfg.ThermoUnits_s == "M") s.value = static_cast<float>(s.value * kCmPerInch);
        Show(s, "#0.00");
    }
    return s;
}

// The dew point of the lowest level; a missing one leaves the row out of every category.
SevereScore SurfaceDewPoint(float first, float second) {
    SevereScore s;
    s.value = Snd.PresLvl < 1 ? 999.9f : Snd.DPT(1);
    if (s.value == 999.9f) {
        s.category = severe::None;
        return s;
    }
    s.category = Category(s.value, first, second, Side::Higher);
    Show(s, "##0.0");
    return s;
}

struct WindLevel {
    const char* key;
    int16_t direction;
    float speed;
    const std::string* window;
};

}  // namespace

bool InDirectionWindow(const std::string& window, int32_t direction) {
    if (window == "0+360") return true;
    const long plus = vb::InStr(window, "+");
    // Only "start+count" can be entered; any other text (an edited table file) is taken as the
    // whole circle.
    if (plus == 0) return true;
    const double start = vb::Val(vb::Left(window, plus - 1));
    double end = start + vb::Val(vb::Mid(window, plus + 1));
    if (end <= 360) return start <= direction && direction <= end;
    end -= 360;
    return (start <= direction && direction <= 360) || (0 <= direction && direction <= end);
}

SevereScore ScoreWindRow(double direction, float speed, const std::string& window, float low, float high) {
    SevereScore s;
    bool inside = false;
    if (direction > 0 && direction < 999) {
        s.direction = static_cast<int32_t>(vb::RoundEven(direction));
        inside = InDirectionWindow(window, s.direction);
        s.value = speed;
        s.windRow = true;
        s.window = window;
    }
    if (s.value < low || !inside) s.category = severe::Weak;
    if (s.value > high && inside) s.category = severe::Strong;
    if (s.value > -999) Show(s, "##0");
    return s;
}

SevereScore ScoreSevereRow(long i) {
    const std::string& name = Svr.SvrWxName(i);
    const float first = Svr.SvrWxLow(i), second = Svr.SvrWxHigh(i);
    const auto& a = A();
    const WindLevel winds[] = {{"200 mb Wind Speed", a.Dir200, a.Spd200, &Svr.DirRange200_s},
                               {"500 mb Wind Speed", a.Dir500, a.Spd500, &Svr.DirRange500_s},
                               {"700 mb Wind Speed", a.Dir700, a.Spd700, &Svr.DirRange700_s},
                               {"850 mb Wind Speed", a.Dir850, a.Spd850, &Svr.DirRange850_s}};
    for (const WindLevel& w : winds)
        if (Has(name, w.key)) return ScoreWindRow(w.direction, w.speed, *w.window, first, second);
    if (Has(name, "700 - 500 mb")) return LapseRate(first, second);
    if (Has(name, "CAP Strength")) return CapStrength(first, second);
    if (Has(name, "TI - Thompson")) return Thompson(first, second);
    if (Has(name, "srH - storm")) return Helicity(name, first, second);
    if (Has(name, "WBZ - WetBulb")) return WetBulbZero(first, second);
    if (Has(name, "Hail (")) return Hail(first, second);
    if (Has(name, "Surface Dewpoint")) return SurfaceDewPoint(first, second);
    for (const TenthsRule& r : kTenthsRules)
        if (Has(name, r.key)) return Tenths(r, first, second);
    for (const GeneralRule& r : kGeneralRules)
        if (Has(name, r.key)) return General(r, first, second);
    // A name without a key (the VTP row) lists its label alone and never counts.
    return {};
}

}  // namespace velt
