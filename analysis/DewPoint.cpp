#include "analysis/DewPoint.h"

#include <cmath>
#include <string>

#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

float RoundToTenth(float v) { return static_cast<float>(vb::RoundAsFormatted(v, 1)); }

// The humidity error box is for a person at the screen: not while soundings are stepped
// through with Skiploop on, in a batch run, for the grid-map generator's soundings, nor in any
// other unattended run.
bool HumidityBoxSuppressed() {
    return (Modes.SequenceState.has_value() && Pgm.Skiploop == -1) || Modes.BatchActive || Snd.MapSounding ||
           Modes.quiet() || Modes.MergeMode;
}

void ShowHumidityError(float X, double T) {
    const std::string text = Paths.DriveD + Snd.VELTNAME + std::string(vb::CrLf2) +
                             "VELT can not calculate Dewpoint from this data..." + std::string(vb::CrLf2) +
                             " RH% value =" + vb::Format(X, "General Number") + "\n" + "Temp value =" + vb::CStr(T);
    platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, "Relative Humidity error");
}

}  // namespace

float DewPointCalc(double P, double T, float X, float Td, std::string_view mode) {
    const bool rh = mode == "RH";
    if (rh) {
        if (X > 100 || X < 0) {
            if (!HumidityBoxSuppressed()) ShowHumidityError(X, T);
            return -999;
        }
        Td = static_cast<float>(T - (20 - X / 5.0));
    }
    Td = RoundToTenth(Td);

    // Humidity of air at P and T whose dew point is Td; nothing when it cannot be computed.
    const double es = rh ? Moisture(P, T).e : 0;
    auto humidity = [&](float td, double& h) {
        if (rh) {
            h = vb::Div(100 * Vapor(td), es);
            return true;
        }
        h = SpecificHumidity(P, td);
        return h != -999;
    };
    double h;
    if (!humidity(Td, h)) return -999;
    double diff = X - h;
    const int g = vb::Sgn(diff);
    if (g != 0) {
        const double tolerance = rh ? 0.05 : 1e-7;
        for (int step = 0; step < 1000 && std::fabs(diff) >= tolerance; ++step) {
            Td = static_cast<float>(Td + 0.1 * g);
            if (!humidity(Td, h)) return -999;
            diff = X - h;
            if (vb::Sgn(diff) == -g) break;  // the step that crosses the target is kept
            if (Td > T) {
                Td = static_cast<float>(T);
                break;
            }
        }
    }
    return RoundToTenth(Td);
}

float DewpointVP(float P, float T, float e) {
    double rh = vb::Div(100.0 * e, Vapor(T));
    if (rh > 100) rh = 100;
    return DewPointCalc(P, T, static_cast<float>(rh), 0, "RH");
}

float DewpointMR(float P, float T, float w) {
    // Direction +1 walks down in temperature; each overshoot reverses it and divides the step by 10.
    float step = 10;
    int direction = 1;
    double difference = 999;
    float evaluated = T;
    for (int evaluations = 0; std::fabs(difference) >= 0.0001 && evaluations < 101; ++evaluations) {
        evaluated = T;
        difference = MixingRatioOf(P, evaluated) - w;
        if ((direction == 1 && difference < 0) || (direction == -1 && difference > 0)) {
            direction = -direction;
            step /= 10;
        }
        T = evaluated - step * static_cast<float>(direction);
    }
    return evaluated;
}

float FrostMaker(float Td) {
    const double d = Td;
    return static_cast<float>(d + (6e-6 * d * d * d - 0.0003 * d * d - 0.1122 * d + 0.1802));
}

float RHice(float T, float Td) {
    const float Tf = FrostMaker(Td);
    const double eFrost = VaporOver(Tf, true);
    const double eAir = VaporOver(T, true);
    const float ratio = eAir == 0 ? 0.0f : static_cast<float>(eFrost / eAir);
    Engine.x = ratio;
    return ratio;
}

}  // namespace velt
