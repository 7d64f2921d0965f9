/*
 * Converts ozone readings to mixing ratios for the surface and the mixed layer, and single values
 * between display units. OzoneMeanCalc reads the mixed-layer height and pressure from Analysis, so
 * those must be set before it runs.
 */
#include "analysis/Ozone.h"

#include <optional>

#include "analysis/BatteryNeighbours.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/settings/DiagramConfig.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Mixing ratio in ppm of ozone value O at P mb: 1 mPa = 10 nbar, X nbar at P mb is X / P ppm.
std::optional<double> OzonePpm(double O, double P, const std::string& unit) {
    if (unit == "nbar") return vb::Div(O, P);
    if (unit == "mPa") return vb::Div(10 * O, P);
    if (unit == "ppb") return O / 1000;
    return std::nullopt;
}

}  // namespace

void OzoneMeanCalc() {
    WHATSUB("OzoneMeanCalc");
    TraceCall("OzoneMeanCalc");
    auto& a = Analysis;
    auto& s = Snd;
    // Both start as -999, so an early return leaves no values from a previous sounding.
    a.OzoneSfc = a.OzoneMixMean = -999;
    if (s.OzoneFlag == 0) return;
    // Tests the unit word alone: the pressure of 1 keeps the division valid, and passing here is
    // what allows the later results to be dereferenced unchecked.
    if (!OzonePpm(0, 1, s.OzoneUnitName)) {
        if (Modes.unattended()) {
            Words.StoredError = kOzoneUnitsProblem;
            Words.ErrorFlag = -1;
        } else {
            platform::CurrentPrompts().MsgBox(kOzoneUnitsProblem, platform::style::Information, kOzoneDataTitle);
        }
        s.OzoneFlag = 0;
        return;
    }
    a.OzoneSfc = static_cast<float>(*OzonePpm(s.OZONE(1), s.PRS(1), s.OzoneUnitName));
    // Without a mixed layer the mean stays -999, unlike the 0 left by a failed average.
    if (a.MixHgt == -999) return;
    a.OzoneMixMean = 0;
    // A failure while averaging (a level of pressure 0) leaves the mean at 0, as the run expects.
    try {
        double sum = 0;
        long count = 0;
        for (long i = 1; i <= s.PresLvl; ++i) {
            // Skips levels above the mixed-layer top, where pressure is lower; the rest count
            // equally, whatever their spacing.
            if (s.PRS(i) < a.MixPrs) continue;
            sum += *OzonePpm(s.OZONE(i), s.PRS(i), s.OzoneUnitName);
            ++count;
        }
        if (count > 0) a.OzoneMixMean = static_cast<float>(sum / count);
    } catch (const vb::RuntimeError&) {
        a.OzoneMixMean = 0;
    }
}

float OzoneUnits(double V, double P, const std::string& U) { return OzoneUnits(V, P, U, Cfg.OzoneUnits_s); }

float OzoneUnits(double V, double P, const std::string& U, const std::string& D) {
    if (U == "nbar" && D == "mPa") return static_cast<float>(V / 10);
    if (U == "mPa" && D == "nbar") return static_cast<float>(V * 10);
    // Pressure matters only to or from ppb: 30 nbar at 1000 mb is 30 * 1000 / 1000 = 30 ppb.
    if (U == "nbar" && D == "ppb") return static_cast<float>(vb::Div(V * 1000, P));
    if (U == "mPa" && D == "ppb") return static_cast<float>(vb::Div(V * 10000, P));
    if (U == "ppb" && D == "mPa") return static_cast<float>(V * P / 10000);
    if (U == "ppb" && D == "nbar") return static_cast<float>(V * P / 1000);
    return static_cast<float>(V);
}

}  // namespace velt
