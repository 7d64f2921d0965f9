#pragma once
// The checks run before a section parameter is gridded: do the soundings hold the winds,
// temperatures, dew points, liquid water, vapour density or omega the parameter needs? Gaps
// give an OK/Cancel warning (most of them once per section window); the result is the outcome
// word, "Cancel" when the analysis is to be dropped. In unattended runs a warning is logged
// through the quiet reporter and counts as OK; the two "no data at all" cases still cancel.

#include <string>
#include <vector>

#include "xsection/SectionParameters.h"

namespace velt {

// What the checks read of one sounding of the section.
struct CheckedSounding {
    int PTLvl = 0;                         // pressure/temperature levels
    int WindLvl = 0;                       // wind levels
    std::vector<float> PRS, DPT;           // per level 1..PTLvl (index 0 unused); 999.9 = no dew point
    std::vector<float> LIQW, VDEN;         // per level, as PRS
    int OmegaFlag = 0;                     // 0: the sounding has no omega values
    float TopWindY = 0;                    // drawing y (twips, downward) of its highest wind level
};

// The window's conditions and its warn-once flags (the flags live as long as the window).
struct SectionCheckState {
    bool ResizeRedraw = false;
    std::string RedrawWord;       // "RedrawXanalyses" while the toolbar redraws its series
    bool ZoomMode = false;
    bool ReplayingAnalyses = false;
    bool SectionBusy = false;
    bool AutoSection = false;
    bool AutoOpened = false;
    bool CropTF = false;          // crop analyses at the data grid thresholds
    float TopPressure = 100;      // mb
    std::string PressureUnits_s = "mb";
    float TopY = 0;               // drawing y of TopPressure
    std::vector<float> WindTopY;  // drawing y of each sounding's highest wind level (index 0 unused)

    bool WarnedNoWinds = false, WarnedUpperWinds = false, WarnedNoTemps = false,
         WarnedTempTop = false, WarnedDewpoints = false;
    bool UpperWindsLimited = false;
    std::string ColorParam_s;     // emptied when a wind check cancels
};

// Each leaves the outcome in msg ("Cancel" or as the Part's rule leaves it).
void WindLimitChecks(SectionCheckState& st, const std::vector<CheckedSounding>& s,
                     const std::string& gx, std::string& msg);
void TempLimitChecks(SectionCheckState& st, const std::vector<CheckedSounding>& s,
                     const std::string& gx, std::string& msg);
void DataCheckLiqWat(SectionCheckState& st, const std::vector<CheckedSounding>& s, std::string& msg);
void DataCheckVapDen(SectionCheckState& st, const std::vector<CheckedSounding>& s, std::string& msg);
void DataCheckOmega(SectionCheckState& st, const std::vector<CheckedSounding>& s, std::string& msg);

// The check the parameter table names for a parameter (a user column already resolved to Wind
// or Temp). "Both" runs the wind checks and then the temperature checks with no cancel test
// between. The temperature and wind checks are skipped while a Custom View draws its panels.
void RunParameterCheck(ParamCheck check, bool panelRender, SectionCheckState& st,
                       const std::vector<CheckedSounding>& s, const std::string& gx, std::string& msg);

}  // namespace velt
