#include "analysis/WetBulb.h"

#include <cmath>

#include "analysis/Adiabats.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void WetBulb() {
    auto& WB = Analysis.WetBulbT;
    {
        KeepParcelLevel kept(vb::CInt(Engine.LPLindex));
        Engine.LPLindex = kNoParcelLevel;
        // Each solve starts from the level below: its wet bulb lay as far from the mean of its
        // temperature and dew point as this one's will, nearly enough.
        bool below = false;
        double offset = 0;
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            const float T = Snd.TMP(i), Td = Snd.DPT(i), P = Snd.PRS(i);
            if (Td == kMissingDewPoint || P <= 1) {
                WB(i) = kMissingDewPoint;
            } else if (T == Td) {
                WB(i) = T;
            } else {
                // Lift to the condensation level, then follow its saturated adiabat back down.
                const double Tc = Condense(T, Td);
                const double Pc = P * vb::Pow((Tc + 273.16) / (T + 273.16), 3.503854);
                const double thetaE = Moisture(Pc, Tc).thetaE;
                const double mean = (T + static_cast<double>(Td)) / 2;
                Engine.x = mean;
                WB(i) = SaturatedTemperature(thetaE, P, below ? mean + offset : mean);
                below = Words.MSG != word::LiftSatError;
                if (below) offset = WB(i) - mean;
                else WB(i) = static_cast<float>(mean);
                continue;
            }
            below = false;
        }
    }
    Analysis.WBZprs = 0;
    Analysis.WBZhgt = -999;

    long j = 1;
    while (j <= Snd.PresLvl && !(WB(j) <= 0)) ++j;
    const long i = j - 1;
    if (j > Snd.PresLvl || i < 1 || WB(i) == kMissingDewPoint || WB(j) == kMissingDewPoint) return;

    const double lnPi = vb::Log(Snd.PRS(i)), lnPj = vb::Log(Snd.PRS(j));
    Analysis.WBZprs = vb::CSng(std::exp(lnPi + (lnPj - lnPi) * WB(i) / (WB(i) - WB(j))));
    const double fraction = vb::Div(vb::Log(Analysis.WBZprs) - lnPi, lnPj - lnPi);
    Analysis.WBZhgt = vb::CSng(Analysis.LvlHgt(i) + fraction * (Analysis.LvlHgt(j) - Analysis.LvlHgt(i)));
}

float WetBulbTheta(float P, float Tw) {
    if (Tw == kMissingDewPoint) return -999;
    const double thetaE = Moisture(P, Tw).thetaE;
    const float lifted = LiftSat(thetaE, 1000);
    Engine.x = lifted;
    if (Words.MSG == word::LiftSatError) return -999;
    return static_cast<float>(vb::RoundAsFormatted(lifted, 1));
}

float WetBulbTheta(float P) {
    return WetBulbTheta(P, static_cast<float>(GetTEMP(P, quantity::WetBulb, 0)));
}

}  // namespace velt
