#include "analysis/VeltCalc.h"

#include <utility>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/EngineState.h"
#include "analysis/IndexBattery.h"
#include "analysis/LevelArrays.h"
#include "analysis/LevelMerge.h"
#include "analysis/Moisture.h"
#include "analysis/PressureLevelArrays.h"
#include "analysis/SourcePreparation.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/StationChecks.h"
#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Hooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DataConsistency.h"
#include "sounding/ProgressPanel.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr double kFoot = 0.3048;          // m
constexpr float kLowestPressure = 0.001f; // mb: a level at or above this ends the sounding

// The progress step of the run now going on. Each run keeps its own, so a run entered from
// inside another (a trial parcel) never changes the step the outer run's trap reports.
int16_t* g_runStep = nullptr;

class RunStep {
public:
    RunStep() : previous_(g_runStep) { g_runStep = &step_; }
    ~RunStep() { g_runStep = previous_; }
    RunStep(const RunStep&) = delete;
    RunStep& operator=(const RunStep&) = delete;
    int16_t value() const { return step_; }

private:
    int16_t step_ = 0;
    int16_t* previous_;
};

// The hourglass, unless the run serves the printer, a drag or the arrow-key scroll.
void BusyPointer() {
    if (Draw.PrintFlag == 0 && Modes.DragEdit == 0 && Modes.ScrollKey.empty())
        platform::SetProgramPointer(platform::kBusyPointer);
}

// Two decimals, as the frame pressures are written and read back.
float TwoDecimals(double p) { return static_cast<float>(vb::RoundAsFormatted(p, 2)); }

// A sounding with no level at all. A multi-file run (a loop over the soundings of a file, an
// export) or a batch run has nobody to answer the box: it stores the reason and flags the
// sounding instead, so that the run passes it over or ends its loop and makes nothing of it.
StageEnd InsufficientData() {
    bool quietTail = false;
    if (Modes.TimerMode || Modes.ScanMode || Modes.MergeMode || Modes.MultiFileRun) {
        Words.StoredError = "Sounding must have at least 1 data level.";
        quietTail = true;
    } else if ((!Modes.ScrollKey.empty() && Pgm.Skiploop) || Modes.DownloadMode) {
        quietTail = true;
    }
    if (quietTail) {
        Engine.RecalcMode = 0;
        if (Modes.MultiFileRun || Modes.TimerMode) Words.ErrorFlag = -1;
        if (!Modes.MultiFileRun) Paths.DataFileName.clear();
        return StageEnd::Return;
    }
    // A sounding without an information line (a listing saved without its title) is named by
    // its file: the reason is given for it as for any other.
    const std::string named = Snd.VELTINFO.empty() ? Snd.VELTNAME : Snd.VELTINFO;
    if (!Modes.ForecastMode && !named.empty() && !Modes.SectionBuild && !Modes.MultiSelectLoad) {
        platform::SetProgramPointer(platform::kDefaultPointer);
        const std::string para(vb::CrLf2);
        AnalysisBox("Insufficient data found for " + named + para + "VELT thinks this data format is:  " +
                        Snd.DataForm_s + para +
                        "Upon clicking Ok, you will be able to view the data in its DeCoded and Source data modes "
                        "in an effort to better determine and possibly fix the problem." +
                        para + "If you need assistance, please contact NIV.",
                    st::Exclamation | st::OKOnly);
    }
    Words.MSG = std::string(word::QcError);
    return StageEnd::CommonExit;
}

// Trailing levels, the data check and the level counts.
StageEnd DataChecks() {
    if (!Snd.VSFLoaded && Snd.LvlCount3 <= 0) {
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            if (Snd.PRS(i) < kLowestPressure) {
                Snd.PresLvl = static_cast<int16_t>(i - 1);
                break;
            }
        }
    }
    DataConsistencyCheck();
    if (Words.MSG == word::QcCancel || Words.MSG == word::QcError) return StageEnd::CommonExit;
    if (Modes.DragEdit) Words.LoadType_s.clear();
    SetProgressStep(1);
    CalcCheck([] { return "120  PR:" + vb::CStr(Snd.PresLvl) + " WL:" + vb::CStr(Snd.WindLvl); });
    SetCalcArrays(0);
    if (Snd.PresLvl < 1 && Snd.WindLvl < 1 && Snd.LvlCount3 < 1) return InsufficientData();
    return StageEnd::Continue;
}

// The frame of levels the later stages need; a winds-only sounding gets two standard-atmosphere
// pressures so that the diagram has a vertical extent (PresLvl stays 0).
void LevelFrame() {
    CalcCheck("122");
    long k = vb::CInt(static_cast<double>(Snd.PresLvl) + Snd.WindLvl + Snd.PresLvlX);
    if (k == 0 && Snd.LvlCount3 > 0) k = Snd.LvlCount3;
    SetCalcArrays(k);
    Analysis.ThetaELapse.redim(Snd.PresLvl);
    CalcCheck("123");
    if (Snd.PresLvl == 0 && Snd.LvlCount3 == 0) {
        auto& a = Analysis;
        Snd.PRS.redim(2);
        a.AllPRS.redim(2);
        a.LvlHgt.redim(2);
        Snd.PRS(1) = TwoDecimals(static_cast<float>(StandardPressure(Snd.ElevM, "METER")));
        a.AllPRS(1) = Snd.PRS(1);
        a.LvlHgt(1) = vb::CLng(Snd.ElevF);
        const double top = Snd.HGT(Snd.WindLvl) + Snd.ElevM;
        Snd.PRS(2) = TwoDecimals(static_cast<float>(StandardPressure(top, "METER")));
        a.AllPRS(2) = Snd.PRS(2);
        a.LvlHgt(2) = vb::CLng(top / kFoot);
    }
    CalcCheck("124");
}

// What the last refresh of the parcel inputs was made from and what it made: a search re-runs
// the parcel step once for every trial parcel over the same levels.
struct KeptParcelInputs {
    bool kept = false;
    bool ice = false;
    std::vector<float> prs, tmp;  // levels 1..n
    std::vector<float> theta, e, thetaES;
};

KeptParcelInputs& KeptInputs() {
    thread_local KeptParcelInputs kept;
    return kept;
}

// Levels 1..n of an array, empty when it does not hold them.
std::vector<float> LevelsOf(const vb::Array<float>& a, long n) {
    if (n < 1 || !a.covers(1, n)) return {};
    return std::vector<float>(a.data() + (1 - a.lbound()), a.data() + (n - a.lbound()) + 1);
}

// The parcel recomputations need the potential temperatures of the levels as they are now.
void RefreshParcelInputs() {
    auto& a = Analysis;
    a.CAPEplus = 0;
    const long n = Snd.PresLvl;
    a.Theta.redim(n);
    a.SatVapPrs.redim(n);
    a.ThetaES.redim(n);
    KeptParcelInputs& k = KeptInputs();
    std::vector<float> prs = LevelsOf(Snd.PRS, n), tmp = LevelsOf(Snd.TMP, n);
    const bool ice = Pgm.SatVaporPres_s == "Ice";
    const bool complete = n >= 1 && prs.size() == static_cast<std::size_t>(n) && tmp.size() == prs.size();
    if (complete && k.kept && k.ice == ice && k.prs == prs && k.tmp == tmp) {
        // The same levels give the same values (compared as values: a level's NaN never matches).
        for (long i = 1; i <= n; ++i) {
            const auto j = static_cast<std::size_t>(i - 1);
            a.Theta(i) = k.theta[j];
            a.SatVapPrs(i) = k.e[j];
            a.ThetaES(i) = k.thetaES[j];
        }
        return;
    }
    k.kept = false;
    for (long i = 1; i <= n; ++i) {
        const MoistureResult m = Moisture(Snd.PRS(i), Snd.TMP(i));
        a.Theta(i) = static_cast<float>(m.theta);
        a.SatVapPrs(i) = static_cast<float>(m.e);
        a.ThetaES(i) = static_cast<float>(m.thetaE);
    }
    if (!complete) return;
    k = {true, ice, std::move(prs), std::move(tmp), LevelsOf(a.Theta, n), LevelsOf(a.SatVapPrs, n),
         LevelsOf(a.ThetaES, n)};
}

StageEnd Stages(int16_t quick) {
    // The hemisphere of the run: the latitude's letter, else the setting.
    Analysis.HemiSign = Pgm.Hemisphere;
    if (Snd.LatHem == "N") Analysis.HemiSign = 1;
    if (Snd.LatHem == "S") Analysis.HemiSign = -1;
    LidarQualityFilter();

    const int16_t mode = Engine.RecalcMode;
    if (Engine.MouseRecalc == -1 || mode == 10) return RunIndexBattery(quick, BatteryStart::MandatoryLevels);
    if (mode == 11 || mode == 12 || mode == 13) {
        RefreshParcelInputs();
        return RunIndexBattery(quick, mode == 11 ? BatteryStart::ParcelPasses : BatteryStart::SingleParcelPass);
    }

    CalcCheck("110");
    StageEnd end = DataChecks();
    if (end != StageEnd::Continue) return end;
    LevelFrame();
    if ((end = StationChecks()) != StageEnd::Continue) return end;
    CalcCheck("150");
    PressureLevelArrays();
    if ((end = PrepareWindLevels()) != StageEnd::Continue) return end;
    if ((end = LevelMerge()) != StageEnd::Continue) return end;
    return RunIndexBattery(quick, BatteryStart::Full);
}

}  // namespace

bool CalcChecked() { return Log.LogFlag == -1; }

void CalcCheck(std::string_view rest) {
    if (CalcChecked()) LogWrite("VELTMATH:VeltCalc:" + std::string(rest));
}

void SetProgressStep(int16_t step) {
    if (g_runStep) *g_runStep = step;
}

bool ChecksKeepTheirReasons() { return Modes.TimerMode || !platform::CurrentPrompts().PersonAnswers(); }

int AnalysisBox(const std::string& text, int style) {
    Words.Answer = platform::CurrentPrompts().MsgBox(text, style, Snd.VELTNAME);
    return Words.Answer;
}

void VeltCalcExit() {
    platform::SetProgramPointer(platform::kDefaultPointer);
    Engine.RecalcMode = 0;
    CalcCheck("999");
}

void VeltCalc(int16_t quick) {
    WHATSUB("VeltCalc");
    if (Snd.DataForm_s == "HALO/VAD") return;  // scan files carry no profile to analyse
    Words.ErrorMSG.clear();
    Modes.BlankData = 0;
    const RunStep step;
    const AdiabatRun adiabats;  // the parcels of this run share their saturated ascents
    CalcCheck([] { return "099 - DataSet$: " + Words.DataSet_s; });
    CalcCheck([] { return "100 - File: " + Snd.VELTNAME; });
    CalcCheck([] { return "101 - Info: " + Snd.VELTINFO; });

    // A trial parcel of the effective-inflow search: no checks, no trap of its own (a failure
    // reaches the outer run's trap).
    if (Engine.ESRHsearch == 1) {
        if (RunIndexBattery(quick, BatteryStart::EffectiveInflowTrial) == StageEnd::CommonExit) VeltCalcExit();
        return;
    }

    BusyPointer();
    Progress.ProgressText = std::string(kCalculatingText);
    StatusUpdate();
    WHATSUB("VELTcalculations");
    bool failed = false;
    try {
        if (Stages(quick) == StageEnd::CommonExit) VeltCalcExit();
    } catch (const platform::UnexpectedPrompt&) {
        throw;  // a question a test did not script
    } catch (const HookMissing&) {
        throw;  // wiring app/ forgot
    } catch (...) {
        failed = true;
    }
    if (failed) {
        // Reported outside the handler, so the report is the bad-sounding one whatever failed;
        // the partial results stay and ProgressStep tells how far the run got.
        Engine.ProgressStep = step.value();
        Errors(progerr::BadSounding);
        Words.MSG = std::string(word::QcError);
    }
}

void ForgetShortenedRun() {
    if (Engine.RecalcMode < 50) Engine.RecalcMode = 0;
}

}  // namespace velt
