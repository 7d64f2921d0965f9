#include "analysis/SmithFeddes.h"

#include <array>
#include <cmath>
#include <string>

#include "analysis/BatteryNeighbours.h"
#include "analysis/CloudLayers.h"
#include "analysis/EngineState.h"
#include "analysis/Precipitation.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// The cloud forms in the row order of the curves file; the row number is the form's code.
constexpr std::array<const char*, 8> kForms = {"ST", "SC", "CU", "NS", "AC", "AS", "CB", "CI"};
constexpr float kHalfPi = 3.141593f / 2;  // held in single precision, 1.5707965

using Curves = std::array<std::array<double, 4>, kForms.size() + 1>;  // row 0 unused

int FormCode(const std::string& form) {
    for (std::size_t k = 0; k < kForms.size(); ++k)
        if (form == kForms[k]) return static_cast<int>(k + 1);
    return 0;
}

Curves ReadCurves() {
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveP + kIcingCurvesFile));
    Curves c{};
    in.skipItem();  // title
    for (std::size_t k = 1; k <= kForms.size(); ++k) {
        in.skipItem();  // the form's name
        for (double& x : c[k]) x = in.readDouble();
    }
    return c;
}

// A table whose every coefficient is 0 is a curves file nobody filled in: it would give every
// cloudy level no liquid water, which reads as "no icing" when the truth is "not known".
bool NoCurves(const Curves& c) {
    for (std::size_t k = 1; k < c.size(); ++k)
        for (double x : c[k])
            if (x != 0) return false;
    return true;
}

const std::string kNoCurvesTitle = "Smith-Feddes icing curves";
std::string NoCurvesText() {
    return std::string("The Smith-Feddes liquid-water curves in ") + kIcingCurvesFile +
           " are all zero, so no icing can be computed for the cloud layers of this sounding." +
           std::string(vb::CrLf2) +
           "Supply the curves in " + kIcingCurvesFile +
           " of the program folder, or choose another icing method in the program options.";
}

// Said once in an interactive run; an unattended run keeps it as its error.
void ReportNoCurves() {
    if (Modes.unattended()) {
        Words.StoredError = NoCurvesText();
        Words.ErrorFlag = -1;
        return;
    }
    if (Engine.IcingCurvesReported) return;
    Engine.IcingCurvesReported = true;
    platform::CurrentPrompts().MsgBox(NoCurvesText(), platform::style::Exclamation, kNoCurvesTitle);
}

double Poly(double P, std::initializer_list<double> c) {
    double v = 0, p = 1;
    for (double k : c) {
        v += k * p;
        p *= P;
    }
    return v;
}

// Percent of the curve's water at place P (0 at the base, 100 at the top) of a cloud of the form,
// precipitating or not: the Smith-Feddes profiles of the water through the depth of each form.
double PlaceFactor(const std::string& form, float P, bool precipitating) {
    if (form == "CB") {
        if (precipitating)
            return P < 23 ? 225 : Poly(P, {294.9082, 3.294201, -0.4387329, 0.009213742, -0.0000782087, 0.0000002411976});
        if (P >= 76) return Poly(P, {773.2888, -16.29512, 0.02947433, 0.001049743, 0.000005742962, -0.0000001021707});
        return Poly(P, {30.98319, 0.9221289});
    }
    if (form == "AS" || form == "ST" || form == "CI") return precipitating ? Poly(P, {100, -0.75}) : 40;
    if (form == "NS" || form == "SC" || form == "AC") {
        if (P >= 50) return Poly(P, {86.99777, 0.1057189, -0.007265802});
        if (precipitating) return Poly(P, {100.1164, -0.1971723, -0.006540844});
        return Poly(P, {24.91709, 1.642992, -0.01310368});
    }
    // "CU"
    if (precipitating)
        return Poly(P, {198.7798, 0.01478233, -0.03437334, -0.0009885216, 0.0000238791, -0.0000001224821});
    if (P > 73) return Poly(P, {-532.4722, 15.94267, -0.04963544, -0.001100079, 0.000005670778});
    return Poly(P, {32, 0.9692308});
}

// Cold cloud holds less liquid water: convective cloud by a quarter cosine over 0 to -40 deg C,
// the others exponentially; none above 0 or below -40 deg C.
double TemperatureFactor(const std::string& form, float t) {
    if (t > 0 || t < -40) return 0;
    if (form == "CB" || form == "CU") return std::cos(t * static_cast<double>(kHalfPi) / 40);
    return std::exp(0.0909091 * t) - 0.0263;
}

// The cloud text of each merged level with a pressure, and its layer and place in it.
void CloudTexts() {
    auto& a = Analysis;
    const auto& s = Snd;
    auto& work = a.SmithFeddesWork;
    if (!work.allocated() || work.ubound(1) < a.AllLvl) work.redim(a.AllLvl, 3);
    for (long i = 1; i <= a.AllLvl; ++i) {
        a.BOLTcat_s(i).clear();
        work(i, 0) = work(i, 1) = 0;
    }
    for (long i = 1; i <= a.AllLvl; ++i) {
        if (a.AllPRS(i) <= 0) continue;
        const double h = vb::Int(Snd.HT(i) - static_cast<double>(s.ElevF));
        for (long m = 1; m <= s.CloudCount; ++m) {
            if (!(s.CloudBase(m) <= h && h <= s.CloudTop(m))) continue;
            a.BOLTcat_s(i) = s.CloudType(m) + "-" + s.CloudAmount(m);
            // A layer whose top is its base (one grid level of the cloud scheme, or entered so)
            // has its levels at its base.
            const double depth = static_cast<double>(s.CloudTop(m)) - s.CloudBase(m);
            work(i, 0) = static_cast<float>(m);
            work(i, 1) = depth == 0 ? 0.0f : static_cast<float>((h - s.CloudBase(m)) / depth);
            break;
        }
    }
}

}  // namespace

void SmithFeddesCalc() {
    TraceCall("SmithFeddesCalc");
    Precipitating();
    CloudTexts();
    if (Pgm.IceType != 0) return;

    auto& a = Analysis;
    a.IceLvl.redim(a.AllLvl);
    const Curves curves = ReadCurves();
    const bool noCurves = NoCurves(curves);
    bool reported = false;
    const bool precipitating = Snd.PrecipResult == "YES";
    float previous = a.AllThetaES(1);
    for (long i = 1; i <= a.AllLvl; ++i) {
        if (a.AllPRS(i) <= 0) continue;
        const std::string& text = a.BOLTcat_s(i);
        const std::string form = vb::Left(text, 2);
        const int k = FormCode(form);
        if (k > 0) {
            const float t = a.AllTMP(i);
            float T = t;
            if (T < -25) T = -26;
            if (T > 15) T = 16;
            if (noCurves && !Snd.LiquidWaterFlag && !reported) {
                ReportNoCurves();
                reported = true;
            }
            const auto& c = curves[static_cast<std::size_t>(k)];
            double v = Snd.LiquidWaterFlag ? static_cast<double>(a.AllLIQW(i))
                                           : c[0] + c[1] * T + c[2] * T * static_cast<double>(T) +
                                                 c[3] * T * static_cast<double>(T) * T;
            const float P = 100 * a.SmithFeddesWork(i, 1);
            v = v * PlaceFactor(form, P, precipitating) / 100;
            v = v * CloudCoverCategory(vb::Right(text, 3)) / 4.0;
            v = v * TemperatureFactor(form, t);
            if (i > 1 && a.AllThetaES(i) - previous <= 0) v = -v;  // moist-stable: clear icing
            a.IceLvl(i) = static_cast<float>(v);
        }
        previous = a.AllThetaES(i);
    }
}

}  // namespace velt
