// The Click and the right button of every analysis button, by analysis code: the handler table
// that the redraw cycle runs and the window's buttons call.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/analyze/AnalyzeToolbar.h"

namespace velt {

namespace {

using Click = std::function<void()>;

// The map is built on the first call and shared afterwards. Profile codes are left out because
// both callers test IsProfile before they look here.
const std::map<int, Click>& Clicks() {
    static const std::map<int, Click> table = {
        {4, cmdCAT_Click},         {18, cmdThermal_Click}, {19, cmdHiTurb_Click},
        {17, cmdInversion_Click},  {27, cmdTropo_Click},   {29, cmdMixing_Click},
        {6, cmdICE_Click},         {21, cmdRICE_Click},    {22, cmdCBI_Click},
        {9, cmdBolt_Click},        {7, cmdCloud_Click},
        {20, cmdWAVE_Click},       {23, cmdFront_Click},
        {5, cmdLLWS_Click},        {12, cmdWind_Click},    {13, cmdShear_Click},
        {8, cmdTrail_Click},       {16, cmdTrap_Click},
        {15, cmdTheta_Click},      {14, cmdRH_Click},      {24, cmdOzone_Click},
        {11, cmdVirtual_Click},    {10, cmdWetBulb_Click}, {25, cmdFrost_Click},
        {28, cmdFreeze_Click},     {26, cmdFog_Click},
        {1, cmdSigLvl_Click},      {2, cmdLift_Click},     {3, cmdCAPE_Click},
    };
    return table;
}

// An unknown name yields 0, the code that buttons without an analysis also carry. The table holds
// no 0, so a left click on such a button ends in the logic_error of AnalysisClick and a right
// click does nothing.
int CodeOf(const std::string& button) {
    const auto it = ToolForm.Buttons.find(button);
    return it == ToolForm.Buttons.end() ? 0 : it->second.code;
}

// Both ends belong to the range.
bool IsProfile(int code) { return code >= kFirstProfileCode && code <= kLastAnalysisCode; }

}  // namespace

// A profile code counts as handled without a table entry, since one shared ProfileClick serves the
// whole range.
bool HasAnalysisClick(int code) { return IsProfile(code) || Clicks().count(code) != 0; }

// A code that is neither a profile nor in the table is passed over silently, so a caller that
// wants an error must ask HasAnalysisClick first.
void RunAnalysisClick(int code) {
    if (IsProfile(code)) {
        ProfileClick(code);
        return;
    }
    const auto it = Clicks().find(code);
    if (it != Clicks().end()) it->second();
}

void AnalysisClick(const std::string& button) {
    const int code = CodeOf(button);
    // With the multiple-parcel option the left button opens the lifter, which draws each
    // parcel through the Lift Parcel Click itself.
    if (code == 2 && Pgm.MultiLift != 0) {
        // Only the button's own click turns off here. RunAnalysisClick(2) still reaches
        // cmdLift_Click with the option on, which keeps the parcel drawing from opening the lifter
        // again.
        cmdLift_MultiLift();
        return;
    }
    // This test has to come before the run, because RunAnalysisClick would hide a missing entry.
    if (!HasAnalysisClick(code)) throw std::logic_error("the toolbar button " + button + " has no Click");
    RunAnalysisClick(code);
}

// Button 2 is the right one; any other press leaves before the name is looked up.
void AnalysisMouseDown(const std::string& button, int mouseButton) {
    if (mouseButton != 2) return;
    const int code = CodeOf(button);
    switch (code) {
        case 4:
        case 6:
        case 21:
        case 17:
        case 13:
        case 16:
        case 29: OpenProgramOptionsTab(1); break;
        case 5:
            // NoOptionNotice takes no argument, so the analysis's own word goes into Words.MSG
            // before the call.
            Words.MSG = "LLWS";
            NoOptionNotice();
            break;
        case 12:
            Words.MSG = "VELT Wind Speed line graph";
            NoOptionNotice();
            break;
        case 8:
            Words.MSG = "VELT Contrails";
            NoOptionNotice();
            break;
        case 19: cmdHiTurb_RightClick(); break;
        case 20: cmdWAVE_RightClick(); break;
        case 23: cmdFront_RightClick(); break;
        case 7: cmdCloud_RightClick(); break;
        case 26: cmdFog_RightClick(); break;
        case 28: cmdFreeze_RightClick(); break;
        case 1:
        case 2:
        // The parcel analyses (labels, lift, CAPE) open tab 2, while the turbulence and icing
        // group above opens tab 1.
        case 3: OpenProgramOptionsTab(2); break;
        case 10:
        case 11:
        case 25: DiagramOptionsRightClick(); break;
        case 15:
            Words.MSG = "VELT E-Theta line graph";
            NoOptionNotice();
            break;
        case 14:
            Words.MSG = "VELT Relative Humidity line graph";
            NoOptionNotice();
            break;
        case 24:
            Words.MSG = "VELT Ozone line graph";
            NoOptionNotice();
            break;
        case 18:
            Words.MSG = "VELT Thermal";
            NoOptionNotice();
            break;
        case 27:
            Words.MSG = "Tropopause line";
            NoOptionNotice();
            break;
        case 9:
            Words.MSG = "VELT Lightning";
            NoOptionNotice();
            break;
        case 22:
            Words.MSG = "Carburetor Icing";
            NoOptionNotice();
            break;
        default:
            // Code 0 and other low codes without a case fall through with no effect. The name is
            // handed on instead of the code because the profile's parameter is found by button
            // name.
            if (code >= kFirstProfileCode) ProfileRightClick(button);
            break;
    }
}

}  // namespace velt
