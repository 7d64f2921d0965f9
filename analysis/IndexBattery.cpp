#include "analysis/IndexBattery.h"

#include "analysis/AnalysisState.h"
#include "analysis/EngineState.h"
#include "analysis/LayerHelpers.h"
#include "analysis/LevelArrays.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WetBulb.h"
#include "core/ProgramState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;  // m
constexpr long kCloudLayers = 100;

void Status(const char* text) {
    Progress.ProgressText = text;
    StatusUpdate();
}

// Profile analyses before the mandatory levels: the 1000-mb height, room for the cloud
// layers, and the temperature at the cloud ceiling.
void ProfileAnalyses() {
    Height100mb();
    SetProgressStep(33);
    Snd.CloudType.redimPreserve(kCloudLayers);
    Snd.CloudBase.redimPreserve(kCloudLayers);
    Snd.CloudAmount.redimPreserve(kCloudLayers);
    Snd.CloudTop.redimPreserve(kCloudLayers);
    auto& a = Analysis;
    a.CeilingTmp = -999;
    if (a.Ceiling != -999) {
        const double t = GetTEMP(GetPRESS(a.Ceiling * kFoot + Snd.ElevM), quantity::Temperature, 0);
        a.CeilingTmp = t == kMissingTemp ? -999.0f : static_cast<float>(t);
    }
}

void MandatoryLevelStep() {
    Status("Calculating mandatory level data . . .");
    IndexTables();
    MandatoryLevels();
    SetProgressStep(36);
}

// From checkpoint 650: the values every parcel pass needs.
void BeforeParcels() {
    CalcCheck("650");
    Analysis.CAPEplus = 0;
    if (Snd.PresLvl == 0) return;
    WetBulb();
    Analysis.Tw850 = static_cast<float>(GetTEMP(850, quantity::WetBulb, 0));
    SetProgressStep(50);
}

// The closing list; a sounding without pressure levels gets the contrail marker instead.
void ClosingList() {
    CalcCheck("825");
    CalcCheck("826");
    SetProgressStep(68);
    CalcCheck("830");
    CalcCheck("835");
    if (Snd.PresLvl == 0) {
        for (long k = 1; k <= Analysis.AllLvl; ++k) Analysis.ContrailLvl(k) = kMissingDewPoint;
    }
}

}  // namespace

StageEnd RunIndexBattery(int16_t quick, BatteryStart start) {
    (void)quick;  // read by the effective-inflow search and the downdraft CAPE
    switch (start) {
        case BatteryStart::Full:
            CalcCheck("500");
            if (Modes.MiniSoundingMode || Modes.MergeMode) return StageEnd::CommonExit;
            if (Engine.RecalcMode == 22) {
                Engine.RecalcMode = 0;
                return StageEnd::Return;
            }
            if (Modes.SequenceBusy) return StageEnd::Return;
            Analysis.SmithFeddesWork.redim(Analysis.AllLvl, 3);
            ProfileAnalyses();
            [[fallthrough]];
        case BatteryStart::MandatoryLevels:
            MandatoryLevelStep();
            CalcCheck("550");
            SetProgressStep(40);
            SetProgressStep(45);
            CalcCheck("599");
            CalcCheck("600");
            Status("Calculating thermodynamic data . . .");
            BeforeParcels();
            break;
        case BatteryStart::ParcelPasses:
            Engine.RecalcMode = 0;
            return StageEnd::Return;
        case BatteryStart::SingleParcelPass:
            if (Engine.RecalcMode == 12) {
                Engine.RecalcMode = 0;
                return StageEnd::Return;
            }
            Engine.RecalcMode = 0;
            break;
        case BatteryStart::EffectiveInflowTrial:
            return StageEnd::Return;
    }
    CalcCheck("700");
    if (Snd.PresLvl != 0) {
        for (const char* c : {"800", "801", "805", "806", "807", "808", "809", "815", "816", "817"}) CalcCheck(c);
    }
    ClosingList();
    CalcCheck("900");
    CalcCheck("920");
    return StageEnd::CommonExit;
}

}  // namespace velt
