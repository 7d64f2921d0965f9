#include "analysis/StationChecks.h"

#include <cmath>

#include "analysis/Constants.h"
#include "analysis/DiagramBase.h"
#include "analysis/EngineState.h"
#include "analysis/StandardAtmosphere.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt {

namespace {

namespace st = platform::style;
namespace ans = platform::answer;

constexpr double kFoot = 0.3048;            // m
constexpr double kMaxEstimate = 10000;      // m: no surface lies higher
constexpr double kMaxElevationMismatch = 1500;  // m between the station and its surface pressure
constexpr float kLowestSurface = 500, kHighestSurface = 1100;  // mb
constexpr float kHottest = 300, kColdestDew = -300;           // deg C
constexpr double kGravity45 = 980.616;      // cm/s2 at sea level, 45 degrees

const std::string kDegree = "\xB0";  // Windows-1252 degree sign

std::string Para() { return std::string(vb::CrLf2); }

bool Scrolling() { return !Modes.ScrollKey.empty(); }

// The end of a rejected sounding: the run stops and the caller drops the sounding.
StageEnd Reject() {
    Engine.RecalcMode = 0;
    if (Modes.MultiFileRun) Words.ErrorFlag = -1;
    else Paths.DataFileName.clear();
    return StageEnd::CommonExit;
}

// An elevation estimated from the surface pressure (or 0 without a pressure scale).
StageEnd EstimateElevation() {
    CalcCheck("129");
    const double e = Cfg.YGridUnits_s == "MB" ? GPM(Snd.PRS(1), 0) : 0;
    if (e > kMaxEstimate) {
        if (ChecksKeepTheirReasons()) {
            Words.StoredError = "Surface elevation is above 10,000 meters.";
        } else if (!(Scrolling() && Pgm.Skiploop)) {
            Words.MSG = "Surface elevation is above 10,000 meters for " + Snd.VELTINFO;
            AnalysisBox(Words.MSG, st::Critical | st::OKOnly);
            Words.ErrorMSG = std::string(word::Error);
        }
        Engine.RecalcMode = 0;
        CalcCheck("130");
        return Reject();
    }
    Snd.ElevF = static_cast<float>(vb::RoundEven(e / kFoot));
    Snd.ElevM = static_cast<float>(vb::RoundEven(e));
    if (Snd.ElevF < 0 || Modes.GroundBlockOff == -1) Snd.ElevF = Snd.ElevM = 0;
    if (Snd.WindLvl > 0 && Snd.HGT(1) < 0) Snd.HGT(1) = 0;

    if (Words.LoadType_s != "ORIGINAL") {
        if (!Modes.TimerMode && !Scrolling()) {
            Words.MSG = "This sounding does not exist in the VELT.STN locator file," + Para() +
                        "or station elevation was not specified.  VELT will therefore" + Para() +
                        "need to estimate the elevation, thereby limiting the accuracy" + Para() +
                        "of all subsequent calculations and analyses.";
            // The run goes on with the estimate; the user is told once, unless nobody is there.
            if (!Modes.quiet() && !Modes.MultiFileRun) AnalysisBox(Words.MSG, st::Information | st::OKOnly);
        } else {
            Words.StoredError = "Sounding not in VELT.STN file.";
        }
    }
    return StageEnd::Continue;
}

// The end of a sounding whose elevation and surface pressure disagree.
StageEnd RejectElevation() {
    CalcCheck("138");
    Engine.RecalcMode = 0;
    if (Modes.MultiFileRun) {
        Words.ErrorFlag = -1;
        Snd.PresLvl = Snd.WindLvl = Snd.LvlCount3 = 0;
        Analysis.AllLvl = 0;
    } else if (!Modes.ForecastMode) {
        Paths.DataFileName.clear();
    }
    return StageEnd::CommonExit;
}

StageEnd CheckElevation() {
    CalcCheck("134");
    if (Snd.PresLvl <= 0) return StageEnd::Continue;
    const float P1 = Snd.PRS(1);
    const double d = std::fabs(vb::RoundEven(GPM(P1, 0)) - Snd.ElevM);
    if (!(d > kMaxElevationMismatch || P1 < kLowestSurface || P1 > kHighestSurface)) return StageEnd::Continue;

    if (Modes.TimerMode) {
        Words.StoredError = "Surface pressure or elevation is too high.";
        return RejectElevation();
    }
    if (Modes.ForecastMode || Modes.MultiFileRun) {
        // Where nobody answers the run keeps the reason instead of the outcome word.
        if (ChecksKeepTheirReasons()) Words.StoredError = "Surface pressure or elevation is too high.";
        else Words.ErrorMSG = std::string(word::Error);
        return RejectElevation();
    }
    // Aircraft profiles start aloft: accepted without a question, also where nobody would answer
    // one.
    if (Snd.DataForm_s == "ACARS") return StageEnd::Continue;
    // The question nobody can answer is not asked: its refusal stands in its place.
    if (ChecksKeepTheirReasons()) {
        Words.StoredError = "Surface pressure or elevation is too high.";
        return RejectElevation();
    }
    Words.MSG = "The Station Elevation and Surface Pressure relationship is abnormal." + Para() +
                "Station elevation  = " + vb::CStr(Snd.ElevM) + "  meters." + "\r" + "Surface pressure  = " +
                vb::CStr(P1) + "  " + Pgm.PressureUnits_s + "." + Para() +
                "   YES : May cause unexpected or unrealistic results." + "\r" + "    NO : Skip this sounding." +
                "\r" + "CANCEL : Abort process.";
    const int answer = AnalysisBox(Words.MSG, st::Exclamation | st::YesNoCancel);
    if (answer == ans::Yes) return StageEnd::Continue;
    if (answer == ans::Cancel) Words.AbortMSG = std::string(word::AbortProcess);
    Words.ErrorMSG = std::string(word::Error);
    return RejectElevation();
}

StageEnd CheckTemperatures() {
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        if (!(Snd.TMP(i) > kHottest || Snd.DPT(i) < kColdestDew)) continue;
        if (ChecksKeepTheirReasons()) {
            Words.StoredError = "Extremely high/low temperature data.";
            return Reject();
        }
        Words.MSG = "Warning . . .  " + Snd.VELTINFO + Para() + "Some temperatures are greater than 300 " + kDegree +
                    "C" + "\n" + "or some are less than 300 " + kDegree + "C" + Para() + "Suspect data is at level #" +
                    vb::Str(static_cast<int>(i)) + "." + "\n" + "Unpredictable results may occur." + Para() +
                    "   YES - Try processing data anyway." + "\n" + "    NO - Use data editors to fix problem." +
                    "\n" + "CANCEL - End processing this data.";
        const int answer = AnalysisBox(Words.MSG, st::Exclamation | st::YesNoCancel);
        if (answer == ans::Yes) return StageEnd::Continue;
        if (answer == ans::No) {
            Words.ErrorMSG = std::string(word::Error);
            Words.MSG = std::string(word::QcProblem);
            return Reject();
        }
        // Cancel ends the processing of this sounding without marking an error.
        Engine.RecalcMode = 0;
        Paths.DataFileName.clear();
        return StageEnd::CommonExit;
    }
    return StageEnd::Continue;
}

}  // namespace

float LocalGravity(double latDeg, bool noPosition, double h) {
    double g0 = kGravity45, phi = 45 / (180 / 3.14159265358979);
    if (!noPosition) {
        phi = latDeg / (180 / 3.14159265358979);
        const double s = std::sin(phi), s2 = std::sin(2 * phi);
        g0 = vb::CSng(978.0356 * (1 + 0.0052885 * s * s - 0.0000059 * s2 * s2));
    }
    // Decrease with height above sea level, each term kept to 32 bits as it is added.
    const double c = std::cos(2 * phi);
    const float t1 = vb::CSng((3.085462e-4 + 2.27e-7 * c) * h);
    const float t2 = vb::CSng((7.254e-11 + 1.0e-13 * c) * h * h);
    const float t3 = vb::CSng((1.517e-17 + 6e-20 * c) * h * h * h);
    return vb::CSng(g0 - t1 + t2 - t3);
}

StageEnd StationChecks() {
    if (!Modes.DragEdit) {
        CalcCheck("126");
        if (!Modes.Zoomed && !Modes.CompareMode && !Modes.OverlayMode && !Modes.SoundingramMode) GetLBase();
        const std::string& form = Snd.DataForm_s;
        if ((vb::InStr(form, "(CODED)") > 0 || form == "CODED") && Snd.WMO_s != "00000" && vb::Val(Snd.WMO_s) == 0)
            Snd.ElevUnknown = 1;
        if (Snd.DropsondeFlag == 1 && Snd.DropMission == 1) Snd.ElevUnknown = 0;
        CalcCheck("128");
        const StageEnd end = Snd.ElevUnknown == 1 ? EstimateElevation() : CheckElevation();
        if (end != StageEnd::Continue) return end;
    }

    CalcCheck("140");
    SetProgressStep(2);
    Snd.ElevF = static_cast<float>(vb::RoundEven(Snd.ElevM / kFoot));
    Analysis.LvlHgt(1) = vb::CLng(Snd.ElevF);
    // Towers, profilers and launches from a height: the lowest level is above the station.
    if (!Modes.MiniSoundingMode && (Modes.GroundBlockOff == -1 || Snd.LaunchHeightFlag == -1))
        Analysis.LvlHgt(1) = vb::CLng((Snd.LaunchHeight + Snd.ElevM) / kFoot);

    SetProgressStep(3);
    const bool noPosition = Snd.LatDM == 0 && Snd.LonDM == 0;
    Analysis.Gravity = LocalGravity(Snd.LatHem.empty() ? 45.0 : Snd.LatDM, noPosition, Snd.ElevM);
    SetProgressStep(5);
    Engine.RefracReported = false;

    if (!Snd.VSFLoaded && !Modes.XSoundingMode) return CheckTemperatures();
    return StageEnd::Continue;
}

}  // namespace velt
