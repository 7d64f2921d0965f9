#include "analysis/IndexBattery.h"

#include <exception>
#include <string>
#include <vector>

#include "analysis/AnalysisHooks.h"
#include "analysis/BatteryNeighbours.h"
#include "analysis/BoundaryLayer.h"
#include "analysis/BruntVaisala.h"
#include "analysis/CapeCin.h"
#include "analysis/CloudLayers.h"
#include "analysis/CloudScheme.h"
#include "analysis/ClassicIndices.h"
#include "analysis/ClearAnalyses.h"
#include "analysis/Contrails.h"
#include "analysis/DowndraftCape.h"
#include "analysis/EngineState.h"
#include "analysis/FireWeather.h"
#include "analysis/Fog.h"
#include "analysis/FogIndexes.h"
#include "analysis/FreezingLevels.h"
#include "analysis/GustIndices.h"
#include "analysis/HailEstimate.h"
#include "analysis/HeatBurst.h"
#include "analysis/Inversions.h"
#include "analysis/LayerHelpers.h"
#include "analysis/LayerMeans.h"
#include "analysis/LevelArrays.h"
#include "analysis/LiquidWater.h"
#include "analysis/LowLevelWinds.h"
#include "analysis/MetarCode.h"
#include "analysis/Mixing.h"
#include "analysis/Ozone.h"
#include "analysis/TropicalScores.h"
#include "analysis/ParcelLevels.h"
#include "analysis/ParcelSelection.h"
#include "analysis/Precipitation.h"
#include "analysis/ProfileLookups.h"
#include "analysis/SearchProgress.h"
#include "analysis/ShearIndices.h"
#include "analysis/SmithFeddes.h"
#include "analysis/StormMotion.h"
#include "analysis/StructuralIcing.h"
#include "analysis/Tropopause.h"
#include "analysis/WindLayers.h"
#include "analysis/Waterspouts.h"
#include "analysis/WetBulb.h"
#include "analysis/WindLookups.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;                 // m
constexpr double kKnotsToMs = 0.514444;
constexpr long kCloudLayers = 100;
constexpr int16_t kMaxInflowCount = 500;         // the bar's steps, 5 per cent each
constexpr float kEhiScale = 160000;              // m2/s2 x J/kg

constexpr std::string_view kEsrhText = "Calculating Effective Storm-Relative Helicity (ESRH)";
constexpr std::string_view kEffBaseText = "Calculating Effective Inflow-Layer Base (EffB)";
constexpr std::string_view kEsrhHint = "Reconfigure using Program Options (F9), Tab 2.";
constexpr std::string_view kEffBaseHint =
    "Reconfigure using Program Options (F9), Bunkers Method (Tab 2), MUCAPE Layer (Tab 3).";

void Status(const char* text) {
    Progress.ProgressText = text;
    StatusUpdate();
}

// A routine of this engine in the run order.
void Call(const char* name, void (*routine)()) {
    TraceCall(name);
    routine();
}

bool Virtual() { return Pgm.CAPETempBase != 1; }
bool LfcBase() { return Pgm.CAPEBaseLevel_s == "LFC"; }
bool CloudScheme() { return Pgm.VICAPSmode == -1; }

// The effective-inflow search runs for the effective helicity, or to find the base of the
// Bunkers storm motion's universal wind.
bool EffectiveInflowWanted() {
    return Pgm.EffectiveSRHflag != 0 || (Pgm.StormMethod == 1 && Pgm.BunkersUniversalWind != 0);
}

// ---- Profile analyses before the mandatory levels --------------------------------------------

void ProfileAnalyses() {
    auto& a = Analysis;
    Call("Height100mb", Height100mb);
    SetProgressStep(33);
    const float start = TropoStart();
    if (start != -999) {
        Tropo(vb::CInt(start));
        // A tropopause found low is examined again where the sounding reaches 200 mb.
        const long t = a.TropoLvl;
        if (t >= 1 && t <= Snd.PresLvl && Snd.PRS(t) > 500 && Snd.PRS(Snd.PresLvl) <= 200) TropoRecheck();
    } else {
        // No deep cooling layer, no tropopause: one kept from an earlier analysis would name
        // levels that an edit has moved or removed.
        a.TropoLvl = a.TropoLvl2 = a.TropoLvl3 = 0;
    }
    Snd.CloudType.redimPreserve(kCloudLayers);
    Snd.CloudBase.redimPreserve(kCloudLayers);
    Snd.CloudAmount.redimPreserve(kCloudLayers);
    Snd.CloudTop.redimPreserve(kCloudLayers);
    if (!CloudScheme()) {
        if (Snd.CloudMode == "AUTO") CloudFind();
        if (Snd.CloudMode == "MANUAL") CloudFinding();
    } else {
        CloudPrecipAnalysis();
    }
    a.CeilingTmp = -999;
    if (a.Ceiling != -999) {
        const double t = GetTEMP(GetPRESS(a.Ceiling * kFoot + Snd.ElevM), quantity::Temperature, 0);
        a.CeilingTmp = t == kMissingTemp ? -999.0f : static_cast<float>(t);
    }
    LWCScalc();
}

void MandatoryLevelStep() {
    Status("Calculating mandatory level data . . .");
    IndexTables();
    MandatoryLevels();
    SetProgressStep(36);
}

// ---- The first index list and the frontal zone -------------------------------------------------

void FirstIndexList() {
    auto& a = Analysis;
    CalcCheck("550");
    ClearAnalyses();
    HainesCalc();
    Totals();
    TQcalc();
    MeanSFC750();
    DeltaTeCalc();
    Precip();
    TraceCall("MixDALR");
    double mixHeight = a.MixHgt;
    MixDALR(0, mixHeight);
    a.MixHgt = vb::CLng(mixHeight);
    Inversion();
    Call("PBLcalc", PBLcalc);
    TransportWind();
    VentIndexCalc();
    Turbulence();
    HiTurb();
    BruntVaisalaCalc();
    FroudeCalc();
    SetProgressStep(40);
    ShearLayer();
    KO();
    Boydens();
    Fogs();
    WindChiller();
    HeatIndex();
    SetProgressStep(45);
    Contrails();
}

// In "AUTO" a frontal zone exists when an inversion is one through which the dew point rises.
void FrontalZoneStep() {
    auto& a = Analysis;
    if (a.FrontalZoneMode != "AUTO") return;
    a.FrontalZone = "NO";
    const auto& t = a.XInversions;
    if (!t.allocated() || t.ubound(2) < 3) return;
    const long n = vb::CInt(t(0, 0));
    for (long i = 1; i <= n && i <= t.ubound(1); ++i)
        if (t(i, 3) == 2) a.FrontalZone = "YES";
}

// ---- The effective-inflow search ---------------------------------------------------------------

bool EffectiveInflowSkipped(int16_t quick) {
    bool skip = Modes.DragEdit || Engine.MouseRecalc == -1 || Modes.SilentRun || Engine.MUSearch == -1 ||
                quick != 0 || Modes.OverlayMode || Modes.MergeOneRun;
    if (Display.EditDone == -1) skip = false;
    return skip;
}

void EffectiveInflow(int16_t quick) {
    auto& sp = SearchProgress;
    if (EffectiveInflowSkipped(quick) || Engine.ESRHsearch != 0 || !EffectiveInflowWanted()) {
        Status("Calculating thermodynamic data . . .");
        return;
    }
    const bool esrh = Pgm.EffectiveSRHflag != 0;
    if (Modes.NoDataChecks) {
        if (sp.SectionPanel) {
            sp.SectionPanel->SetLine(1, std::string(kEsrhText));
            sp.SectionPanel->SetVisible(true);
        }
        sp.ESRHcount = sp.ESRHtick = 0;
        EffectiveSRH();
        if (sp.SectionPanel) sp.SectionPanel->SetVisible(false);
        return;
    }
    if (sp.ProcessPanel) {
        sp.ProcessPanel->SetFloodType(1);
        sp.ProcessPanel->SetLine(1, std::string(esrh ? kEsrhText : kEffBaseText));
        sp.ProcessPanel->SetLine(2, std::string(esrh ? kEsrhHint : kEffBaseHint));
    }
    StatusUpdate();
    sp.ESRHcount = sp.ESRHtick = 0;
    {
        // The dots the search draws on the diagram go with it, also when it fails.
        struct EndSteps {
            ~EndSteps() { EndDiagramProgress(); }
        } end;
        EffectiveSRH();
    }
}

// One step of the search shown on the diagram (its line gets one more dot each step).
void DrawInflowStep() {
    if (!AnalysisHooks.ProgressShown()) return;
    auto& sp = SearchProgress;
    const bool esrh = Pgm.EffectiveSRHflag != 0;
    const std::string text = std::string(esrh ? kEsrhText : kEffBaseText) + " ";
    const std::string hint = esrh ? "Reconfigure using Program Options (F9), Tab 2" : std::string(kEffBaseHint);
    if (++sp.ESRHtick > kMaxInflowDots) sp.ESRHtick = 0;
    const std::string line = text + std::string(static_cast<std::size_t>(sp.ESRHtick), '.');
    AnalysisHooks.InflowProgress(text, line, hint);
}

// The progress of one trial parcel of the search.
void EffectiveInflowTick() {
    if (!EffectiveInflowWanted()) return;
    auto& sp = SearchProgress;
    auto count = [] {
        if (++sp.ESRHcount > kMaxInflowCount) sp.ESRHcount = 0;
        return sp.ESRHcount / 5.0;
    };
    if (sp.ProcessPanel && sp.ProcessPanel->Visible()) {
        sp.ProcessPanel->SetPercent(count());
        StatusUpdate();
    } else if (Layout.XSectionMode) {
        // A sounding drawn in a section or Custom View panel: its diagram is not the main
        // window's, so the steps are not drawn, and no panel of the view is moved over for them.
    } else if (Modes.NoDataChecks) {
        if (sp.SectionPanel) {
            sp.SectionPanel->SetPercent(count());
            sp.SectionPanel->Refresh();
        }
    } else {
        DrawInflowStep();
    }
}

// ---- Before the parcels ------------------------------------------------------------------------

// The values every parcel pass needs; false for a sounding without pressure levels.
bool BeforeParcels() {
    auto& a = Analysis;
    CalcCheck("650");
    LR700500calc();
    a.CAPEplus = 0;
    a.SRHehi = 0;
    HelicityCalc(0, 0);
    int16_t dir = 0;
    float shear = 999;
    ShearCalc(0, 6000, dir, shear, 2);
    a.Shear06 = shear;
    if (Snd.PresLvl == 0) return false;
    if (!CloudScheme()) Call("WetBulb", WetBulb);
    a.Tw850 = static_cast<float>(GetTEMP(850, quantity::WetBulb, 0));
    Call("LowerCalc", LowerCalc);
    WindEX();
    Call("Lower100", Lower100);
    SetProgressStep(50);
    return true;
}

// ---- The parcel passes -------------------------------------------------------------------------

// The user's parcel comes last, so that the level results describe it.
std::vector<int16_t> PassList(int16_t chosen) {
    switch (chosen) {
        case 3: return {3};
        case 0: return {1, 2, 0};
        case 1: return {0, 2, 1};
        default: return {0, 1, 2};
    }
}

// Puts the user's parcel choice back when a pass fails part way (a pass sets LPLmode to its own
// parcel, and the setting is saved with the Program Options).
class ChosenParcelOnFailure {
public:
    explicit ChosenParcelOnFailure(int16_t chosen) : chosen_(chosen) {}
    ~ChosenParcelOnFailure() {
        if (std::uncaught_exceptions() > pending_) Pgm.LPLmode = chosen_;
    }
    ChosenParcelOnFailure(const ChosenParcelOnFailure&) = delete;
    ChosenParcelOnFailure& operator=(const ChosenParcelOnFailure&) = delete;

private:
    int16_t chosen_;
    int pending_ = std::uncaught_exceptions();
};

void ParcelStart(int16_t mode) {
    switch (mode) {
        case 0:
            Engine.LPLindex = 0;
            LowerLayerParcelToLevelZero();
            break;
        case 1: Engine.LPLindex = 1; break;
        case 2: Call("Best", Best); break;
        case 3:
            Engine.LPLindex = 0;
            Call("MultiLiftCalc", MultiLiftCalc);
            break;
        default: break;
    }
}

void ConvectiveTemperature() {
    auto& a = Analysis;
    const double surface = Pgm.CAPETempBase == 1 ? Snd.TMP(1) : a.VirtTemp(1) - 273.16;
    if (a.CCLprs == 0) {
        a.ConvTemp = static_cast<float>(surface);
        return;
    }
    const double t = (273.15 + a.CCLtemp) * vb::Pow(vb::Div(Snd.PRS(1), a.CCLprs), 0.2856) - 273.15;
    a.ConvTemp = static_cast<float>(surface >= t ? surface : t);
}

void KeepParcelCopies(int16_t mode) {
    auto& a = Analysis;
    if (mode == 0) {
        a.MLCAPE = a.CAPEplus;
        a.MLLCLhgt = a.LCLhgt;
        a.MLCIN = a.CINval;
        a.MLCAPExkm = a.CAPExkm;
    } else if (mode == 1) {
        a.SBCAPE = a.CAPEplus;
        a.SBCAPExkm = a.CAPExkm;
    } else if (mode == 2) {
        a.MUCAPE = a.CAPEplus;
    }
}

// The indices of a pass with CAPE: the maximum parcel level and the normalised CAPE.
void CapeIndices(int16_t mode) {
    auto& a = Analysis;
    WMSIcalc();
    if (mode == 0) CravenCalc();
    Call("CapeShoot", CapeShoot);
    const int32_t x = LfcBase() ? a.ELhgt : a.cclELhgt;
    const float p = LfcBase() ? a.ELprs : a.cclELprs;
    if (a.MPLhgt == 0) {
        a.MPLhgt = static_cast<float>(x);
        a.CAPEtopPrs = vb::CInt(p);
    }
    a.NCAPE = x == a.LFChgt ? 0.0f : static_cast<float>(a.CAPEplus / ((x - static_cast<double>(a.LFChgt)) * kFoot));
}

enum class PassEnd { Next, Return };

// One parcel pass for Pgm.LPLmode: its start, levels, CAPE and CIN, and the indices that
// follow from them.
PassEnd RunPass(int16_t quick) {
    auto& a = Analysis;
    const int16_t mode = Pgm.LPLmode;
    if (RunTrace.On) TraceCall("pass " + std::to_string(mode));
    a.CAPEplus = 0;
    Engine.LPLindex = 0;
    const bool trial = Engine.RecalcMode == 12 || Engine.ESRHsearch == 1;
    ParcelStart(mode);
    const long start = vb::CInt(Engine.LPLindex);
    if (!trial && start >= 0 && start <= Snd.PresLvl) a.ParcelOriginPrs = Snd.PRS(start);

    if (Snd.DPT(vb::CInt(Engine.LPLindex)) == kMissingDewPoint) {
        a.CCLprs = 0;
        a.LCLprs = 0;
        a.LIval = 99999;
        Engine.RecalcMode = 0;
    } else {
        Call("LCL", LCL);
        Call("LI", LI);
        Call("CCL", CCL);
    }
    // The deep convective index takes this pass's lifted index; the user's parcel passes last,
    // so the index kept stands beside the lifted index the box shows.
    DCIcalc();
    Call("LFC", LFC);
    if (a.CCLprs > a.LCLprs) {
        // A CCL below the LCL: the parcel is free from its LCL.
        a.LFCprs = a.LCLprs;
        a.LFChgt = vb::CLng(a.LCLhgt - static_cast<double>(Snd.ElevF));
        a.LFCtemp = a.LCLtemp;
    }
    if (Engine.ESRHsearch == 0) {
        if (a.LFCprs > 0) Call("Cap", Cap);
        else a.CAPval = 0;
        Call("LFCxLCLcalc", LFCxLCLcalc);
    }
    SetProgressStep(55);

    // The CCL of the lower layer's mean mixing ratio, for the convective temperature.
    a.LPLccl = a.CCLprs;
    {
        const KeepParcelLevel keep(static_cast<float>(vb::CInt(Engine.LPLindex)));
        Engine.LPLindex = -1;
        Call("CCL", CCL);
    }
    ConvectiveTemperature();
    SetProgressStep(60);

    a.ELtop = 0;
    TraceCall("EL");
    EL(1);
    if (a.LCLprs != a.CCLprs) {
        TraceCall("EL");
        EL(2);
    } else {
        a.ELprs = a.cclELprs;
        a.ELtemp = a.cclELtemp;
        a.ELhgt = a.cclELhgt;
    }

    const long mb = vb::CInt(Snd.PRS(1)) + 1;
    a.EnvTmb.redim(mb);
    a.ParcelTmb.redim(mb);
    a.EnvTvmb.redim(mb);
    TraceCall("PreCAPE");
    PreCAPE(1, Snd.PresLvl);
    if (mode == 2) a.MUELhgt = LfcBase() ? a.ELhgt : a.cclELhgt;
    Words.MSG.clear();
    Call("CAPE", CAPE);
    KeepParcelCopies(mode);

    if (Engine.RecalcMode == 12) {
        Engine.RecalcMode = 0;
        return PassEnd::Return;
    }
    ClearLoneCin();
    if (Virtual()) {
        Call("LFCvirt", LFCvirt);
        Call("ELvirt", ELvirt);
        Call("CAPE", CAPE);
    }
    if (Engine.ESRHsearch == 1) return PassEnd::Return;

    Engine.ESRHsearch = 0;
    if (Pgm.EffectiveSRHflag && !Modes.SilentRun && SearchProgress.ProcessPanel)
        SearchProgress.ProcessPanel->SetLine(2, "");
    Status("Calculating thermodynamic indexes and parameters . . .");
    // The overshoot describes this pass's parcel, none without CAPE.
    if (a.CAPEplus > 0) CapeIndices(mode);
    else a.MPLhgt = 0;
    // A quick rerun leaves the descents out: it keeps the last results while their inputs stand.
    if (quick == 0) Call("DCAPEcalc", DCAPEcalc);
    else Call("KeptDCAPE", KeptDCAPE);
    a.EHI = a.SRHehi * a.CAPEplus / kEhiScale;
    BRNnbr();
    a.BRN = a.BRNshear > 0 ? a.CAPEplus / a.BRNshear : 0;
    SetProgressStep(65);
    VGPcalc();
    CriticalAngleWinds();
    return PassEnd::Next;
}

// The passes: all three parcels (or the one of LPLmode 3), or a single pass for the current
// choice; Return when the run ends here.
StageEnd ParcelPasses(int16_t quick, bool single) {
    auto& a = Analysis;
    std::vector<int16_t> passes{Pgm.LPLmode};
    if (!single) {
        CalcCheck("700");
        a.SBCAPE = a.SBCAPExkm = a.MUCAPE = a.MLCAPE = 0;
        passes = PassList(Pgm.LPLmode);
        Engine.ParcelPass = 0;
    }
    const ChosenParcelOnFailure keepChoice(passes.back());
    for (int16_t mode : passes) {
        if (!single) ++Engine.ParcelPass;
        Pgm.LPLmode = mode;
        if (RunPass(quick) == PassEnd::Return) return StageEnd::Return;
        if (Engine.RecalcMode == 13) {
            Engine.RecalcMode = 0;
            return StageEnd::Continue;
        }
    }
    if (Engine.RecalcMode == 11) {
        Engine.RecalcMode = 0;
        return StageEnd::Return;
    }
    return StageEnd::Continue;
}

// ---- After the parcels ---------------------------------------------------------------------------

void CompositeIndices() {
    auto& a = Analysis;
    CalcCheck("800");
    ULII();
    CalcCheck("801");
    DMPIcalc();
    HeatBurstCalc();
    CalcCheck("805");
    SHIPcalc();
    CalcCheck("806");
    MDPIcalc();
    CalcCheck("807");
    Hail();
    CalcCheck("808");
    RatioCalc();
    CalcCheck("809");
    SetProgressStep(66);
    FogCalc();
    MRiCalc();
    FogIndexes();
    CalcCheck("815");
    MesoBetaCalc();
    CalcCheck("816");
    GOEShmi();
    SetProgressStep(67);
    CalcCheck("817");

    a.EHI = a.SRHehi * a.CAPEplus / kEhiScale;
    // The bulk shear of the effective inflow layer, whole metres above ground.
    float base = 0, shear = -999;
    if (Pgm.EffectiveSRHflag) {
        const double elevF = Snd.ElevF;
        base = static_cast<float>(vb::Int((GetHeight(a.EffSRHbase) - elevF) * kFoot));
        const double top = vb::Int((GetHeight(a.EffSRHtop) - elevF) * kFoot);
        int16_t dir = 0;
        ShearCalc(base, top, dir, shear, 1);
    }
    a.EffShear = shear > -999 ? static_cast<float>(shear * kKnotsToMs) : -999.0f;
    SCPcalc(shear);
    STPcalc(base, shear);
}

// The storm motion: Bunkers, the mean wind of the storm-relative layer, or the one wind there is.
void StormMotionStep() {
    auto& a = Analysis;
    float u = -999, v = -999;  // left so by an analysis that cannot compute them
    if (Snd.WindLvl >= 2 && Pgm.StormMethod == 1) Bunkers(u, v);
    const bool shallow = Snd.WindLvl == 0 || Snd.HGT(Snd.WindLvl) < Pgm.ShearSRLayerTop * 1000.0;
    if (shallow && Snd.StormMode == "AUTO") {
        a.StormMotionNA = -1;
        Snd.StormMotion.clear();
    } else {
        a.StormMotionNA = 0;
    }
    CalcCheck("830");

    a.StormText.clear();
    if (Snd.WindLvl == 0) return;
    if (Snd.WindLvl == 1) {
        a.StormDir = Snd.DIR(1);
        a.StormSpd = Snd.SPD(1);
    } else {
        int16_t used = 0;
        if (Pgm.StormMethod != 1) MeanWind(Pgm.ShearSRLayerTop, Pgm.ShearSRLayerBot, used, u, v, "");
        if (u == -999 || v == -999) {
            a.StormDir = kNoWindDir;
            a.StormSpd = kNoWindSpd;
            return;
        }
        const WindVector w = UV(u, v);
        a.StormDir = w.dir;
        a.StormSpd = static_cast<float>(w.spd);
    }
    a.StormText = vb::CStr(a.StormDir) + "/" + vb::CStr(vb::CInt(a.StormSpd));
}

void ClosingList() {
    auto& a = Analysis;
    CalcCheck("825");
    TSTMindex();
    CalcCheck("826");
    SetProgressStep(68);
    StormMotionStep();
    CalcCheck("835");
    if (Snd.WindLvl >= 1) ManualStormMotion();

    if (Snd.PresLvl == 0) {
        for (long k = 1; k <= a.AllLvl; ++k) a.ContrailLvl(k) = kMissingDewPoint;
        BRNnbr();
        return;
    }
    SetProgressStep(69);
    CalcCheck("840");
    WarmCloudDepth();
    CalcCheck("841");
    GustTcalcs();
    CalcCheck("842");
    SetProgressStep(70);
    CalcCheck("843");
    KIndex();
    CalcCheck("844");
    HumidityIndex();
    CalcCheck("845");
    Thompson();
    CalcCheck("846");
    Sweat();
    CalcCheck("847");
    Showalter();
    CalcCheck("848");
    Jefferson();
    CalcCheck("849");
    Chandler();
    CalcCheck("850");
    FireDangerIndex();
    FireWeatherIndex();
    CalcCheck("851");
    OzoneMeanCalc();
    CalcCheck("852");
    LLJet(0, 2.0);
    FloodingCalc();
    TornadoTCCalc();
    CalcCheck("853");
    LLstability();
    CalcCheck("854");
    WaterSpoutCalc();
    WaterSpoutSWIcalc();
    WaterSpoutKeyWestCalc();
    CalcCheck("855");
    FogGone();
    CalcCheck("856");
    VPMcalc();
    CalcCheck("858");
    PotVortCalc();
    CalcCheck("859");
    if (CloudScheme()) StartMetar();
    CalcCheck("860");
}

void Icing() {
    CalcCheck("900");
    if (Pgm.IceType == 1) IcingUSAF();
    if (Pgm.IceType == 2) IcingVELT();
    SmithFeddesCalc();
    CalcCheck("920");
}

// Steps 10 to 12 and the end of the run; a sounding without pressure levels skips the
// composite indices.
StageEnd Tail(bool withLevels) {
    if (withLevels) CompositeIndices();
    ClosingList();
    Icing();
    return StageEnd::CommonExit;
}

}  // namespace

StageEnd RunIndexBattery(int16_t quick, BatteryStart start) {
    switch (start) {
        case BatteryStart::Full:
            CalcCheck("500");
            if (Modes.MiniSoundingMode || Modes.MergeMode) {
                MaxWindX();
                return StageEnd::CommonExit;
            }
            if (Engine.RecalcMode == 22) {
                Engine.RecalcMode = 0;
                return StageEnd::Return;
            }
            if (Modes.SequenceBusy) return StageEnd::Return;
            Analysis.SmithFeddesWork.redim(Analysis.AllLvl, 3);
            ProfileAnalyses();
            [[fallthrough]];
        case BatteryStart::MandatoryLevels: {
            MandatoryLevelStep();
            FirstIndexList();
            FrontalZoneStep();
            CalcCheck("599");
            MaxWindX();
            CalcCheck("600");
            EffectiveInflow(quick);
            if (!BeforeParcels()) return Tail(false);
            if (ParcelPasses(quick, false) == StageEnd::Return) return StageEnd::Return;
            return Tail(true);
        }
        case BatteryStart::ParcelPasses:
            if (ParcelPasses(quick, false) == StageEnd::Return) return StageEnd::Return;
            return Tail(true);
        case BatteryStart::SingleParcelPass:
            if (ParcelPasses(quick, true) == StageEnd::Return) return StageEnd::Return;
            return Tail(true);
        case BatteryStart::EffectiveInflowTrial:
            EffectiveInflowTick();
            if (!BeforeParcels()) return StageEnd::Return;
            ParcelPasses(quick, false);
            return StageEnd::Return;
    }
    return StageEnd::CommonExit;
}

}  // namespace velt
