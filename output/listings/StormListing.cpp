#include "output/listings/StormListing.h"

#include <string_view>

#include "analysis/EngineState.h"
#include "analysis/ProfileLookups.h"
#include "analysis/ShearIndices.h"
#include "analysis/StormMotion.h"
#include "analysis/WindLayers.h"
#include "analysis/WindLookups.h"
#include "core/ItemFile.h"
#include "core/PadText.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "output/listings/ListingState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kMsPerKnot = 0.514444;

// A value right-aligned in its column; a longer value is not cut.
std::string Col(const std::string& text, long width) { return PadText(vb::Trim(text), width); }

struct Components {
    double u = 0, v = 0;
};

// The storm motion as components pointing where the storm comes from (the sense of the mean
// winds); zero without a storm motion.
Components StormComponents() {
    if (Snd.StormMotion.empty()) return {};
    const MotionComponents m = UVextractor(Snd.StormMotion, 0, 0);
    return {-m.u, -m.v};
}

// CAPE+, CIN and the total of the parcel's energy per millibar from the surface up to the
// pressure of the layer's top.
struct LayerEnergy {
    double positive = 0, negative = 0, total = 0;
};
LayerEnergy EnergyBelow(double depthM) {
    LayerEnergy e;
    if (Snd.PresLvl < 1) return e;
    const double top = GetPRESS(depthM + Snd.ElevM);
    for (double p = Snd.PRS(1); p >= top; p -= 1) {
        const float slice = Analysis.CAPEmb(vb::CLng(p));
        if (slice > 0)
            e.positive += slice;
        else
            e.negative += slice;
        e.total += slice;
    }
    return e;
}

// The helicity routine takes the storm motion of the Bunkers method only when told so by the
// word "Bunkers" in MSG; otherwise it makes the traditional motion and writes it over the
// analysis's. While the table is built, the automatic Bunkers motion of the analysis is the
// one used and kept.
class MotionOfTheAnalysis {
public:
    MotionOfTheAnalysis() : kept_(Words.MSG) {
        const bool manual = Snd.StormMode == "MANUAL" && !Snd.StormMotion.empty();
        bunkers_ = Pgm.StormMethod == 1 && !manual && !Analysis.StormMotionNA;
    }
    ~MotionOfTheAnalysis() { Words.MSG = kept_; }
    void Helicity(double bottom, double top, std::string_view mode, float& p, float& n, float& t) const {
        if (bunkers_) Words.MSG = "Bunkers";
        HelicityCalc(bottom, top, mode, p, n, t);
        Words.MSG = kept_;
    }

private:
    std::string kept_;
    bool bunkers_ = false;
};

std::string Row(int depth, const MotionOfTheAnalysis& motion) {
    const double km = depth / 1000.0;
    const double speedUnit = List.StormWindUnit == "kts" ? 1.0 : kMsPerKnot;
    int16_t used = 0;
    float u = 0, v = 0;
    MeanWind(km, 0, used, u, v, "");
    const WindVector mean = UV(u, v);
    const Components storm = StormComponents();
    const WindVector inflow = UV(u - storm.u, v - storm.v);
    const TurningSums turning = TurningShear(0, km);
    int16_t shearDir = 0;
    float bulk = 0;
    ShearCalc(0, depth, shearDir, bulk, 1);
    float srhPos = 0, srhNeg = 0, srhTot = 0;
    motion.Helicity(0, depth, "storm", srhPos, srhNeg, srhTot);
    const LayerEnergy energy = EnergyBelow(depth);

    std::string s = Col(vb::CStr(depth), 6);
    s += Col(vb::CStr(mean.dir), 5) + Col(vb::Format(mean.spd * speedUnit, "0.0"), 5);
    s += Col(vb::CStr(inflow.dir), 5) + Col(vb::Format(inflow.spd * speedUnit, "0.0"), 5);
    // Shears per 10^3 s: knots to m/s over the depth in km.
    s += Col(vb::Format(turning.positive * kMsPerKnot / km, "##0.0"), 8);
    s += Col(vb::Format(turning.negative * kMsPerKnot / km, "##0.0"), 6);
    s += Col(bulk == 999 ? std::string("--") : vb::Format(bulk * kMsPerKnot / km, "##0.0"), 6);
    s += Col(vb::Format(srhPos, "##0.0"), 9) + Col(vb::Format(srhNeg, "##0.0"), 7) + Col(vb::Format(srhTot, "##0.0"), 9);
    s += Col(vb::Format(energy.positive, "0"), 8) + Col(vb::Format(energy.negative, "0"), 6) +
         Col(vb::Format(energy.total, "0"), 8);
    return s;
}

// The storm-motion sentence, then the parameter line of the traditional method.
std::string MotionLines() {
    std::string sentence;
    if (Analysis.StormMotionNA)
        sentence = "Storm Motion is not available because the wind layer is too shallow." + std::string(vb::CrLf2);
    else
        sentence = "Storm Motion: " + Snd.StormMotion + " kt, using the ";
    if (Snd.StormMode == "MANUAL" && !Snd.StormMotion.empty()) return sentence + "manual entry method.\r\n";
    switch (Pgm.StormMethod) {
        case 1: return sentence + "Bunkers method with 0-6km default layer.\r\n";
        case 2:
            return sentence + "Traditional method with parameters:\r\n" + vb::Space(14) + vb::Str(Pgm.ShearSRLayerBot) +
                   "-" + vb::Trim(vb::Str(Pgm.ShearSRLayerTop)) + " km layer," + vb::Str(Pgm.ShearSRLayerDeg) +
                   " degree offset &" + vb::Str(Pgm.ShearSRLayerPct) + "% steering speed.\r\n";
        default: return sentence + "\r\n";  // other methods are not named
    }
}

std::string ParcelLines() {
    static const char* const methods[] = {"LOWER_100 ", "SURFACE DATA", "BEST_LEVEL", "USER_LEVEL"};
    std::string method = Pgm.LPLmode >= 0 && Pgm.LPLmode <= 3 ? methods[Pgm.LPLmode] : "";
    if (Pgm.LPLmode == 0) method += Pgm.PressureUnits_s;
    const std::string temperature =
        Pgm.CAPETempBase == 1 ? "standard Dry Bulb" : "Virtual temperature correction";
    const long k = vb::CLng(Engine.LPLindex);
    std::string s = " \r\n";
    s += "Parcel Lift Method: " + method + " -- " + "Using the " + temperature + " method.\r\n";
    s += "PARCEL = " + vb::Space(21) + vb::Str(Snd.PRS(k)) + " " + Pgm.PressureUnits_s + "  T: " +
         vb::Format(Snd.TMP(k), "####.0") + " C  Td: " + vb::Format(Snd.DPT(k), "####.0") + " C\r\n";
    return s;
}

}  // namespace

std::string StormUnitLine(const std::string& windUnit) {
    std::string s = "   m        kts       kts   |      /10^/s       |         m^/s^         |         J/kg";
    const std::string unit = (windUnit + "   ").substr(0, 3);
    s.replace(12, 3, unit);
    s.replace(22, 3, unit);
    s[38] = '\xB3';  // superscript three
    s[59] = '\xB2';  // superscript two
    s[62] = '\xB2';
    return s;
}

std::string LoadStormTable() {
    WHATSUB("LoadStorm");
    std::string out;
    const auto line = [&out](const std::string& s) { out += s + "\r\n"; };
    line(" Depth     Mean    Inflow   |      Shear        |Storm-Relative Helicity|        CAPE");
    line("  AGL   Dir Spd   Dir Spd   |  Pos  Neg   Bulk  |  Pos     Neg     Tot  | CAPE+   CIN   Total");
    line(StormUnitLine(List.StormWindUnit));
    line(std::string(94, '-'));
    const MotionOfTheAnalysis motion;
    if (Snd.WindLvl < 2) {
        line("Insufficient wind data");
    } else {
        for (int n = 0; n < 9; ++n) line(Row(kStormDepths[List.StormInvert == -1 ? 8 - n : n], motion));
        line(" ");
        line(" ");
        out += MotionLines();
        if (Snd.PresLvl > 1) out += ParcelLines();
    }
    const std::string path = Paths.DriveUser + kStormFile;
    vb::WriteFileAtomic(path, out);
    // The program-wide helicity results of the analysis, not those of the layers above.
    float p = 0, n = 0, t = 0;
    motion.Helicity(0, 0, "", p, n, t);
    return vb::ReadFileBytes(path);
}

}  // namespace velt
