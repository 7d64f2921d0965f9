/*
 * Tests the current sounding against ordering and physical limits and leaves the outcome as a
 * status word in Words.MSG. FindDataFault returns the first fault it meets, so the order of its
 * tests decides which message appears. DataConsistencyCheck then stores that fault, lets it pass
 * or asks the user. The scan is not read-only: it can lower dew points in Snd, and it sets
 * Words.ErrorMSG for a T/Td fault.
 */
#include "sounding/DataConsistency.h"

#include <optional>
#include <string>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr int kLightRed = 12;

std::string Crlf2() { return std::string(vb::CrLf2); }

struct DataFault {
    std::string text;
    // Stays 0 for the elevation fault, which belongs to no level.
    long level = 0;           // the data level at or next to the fault
    bool levelOrder = false;  // pressures or heights out of order
};

std::optional<DataFault> FindDataFault() {
    if (Snd.ElevM > 6000) return DataFault{"Elevation is greater than 6000 meters."};
    // Pressure must fall strictly, so equal neighbours such as 850 and 850 are a fault; with fewer
    // than two levels the loop never runs.
    for (long i = 1; i <= Snd.PresLvl - 1; ++i)
        if (!(Snd.PRS(i) > Snd.PRS(i + 1))) return DataFault{"Pressures are vertically inconsistent.", i, true};
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        if (Snd.TMP(i) > 100) return DataFault{"Temperature is greater than 100 degrees C.", i};
        // Without a dew point, neither the T/Td comparison nor the depression limit applies.
        if (Snd.DPT(i) == kMissingDewPoint) continue;
        if (Snd.TMP(i) < Snd.DPT(i)) {
            // Unattended runs and soundings of the map generator take the dew point down to
            // the temperature: saturated air, the nearest physical state.
            if (Modes.TimerMode || Modes.TdAutoFix || Snd.MapSounding) {
                Snd.DPT(i) = Snd.TMP(i);
            } else {
                Words.ErrorMSG = "T/Td";
                return DataFault{"T/Td relationship is inconsistent.", i};
            }
        }
        // A dew point just lowered to the temperature gives 0 and passes; 20 with a dew point of
        // -115 gives 135 and fails.
        if (Snd.TMP(i) - Snd.DPT(i) > 130) return DataFault{"Dewpoint depression is greater than 130 degrees C.", i};
    }
    if (Snd.DataForm_s == "RAW")
        for (long i = 1; i <= Snd.WindLvl - 1; ++i)
            if (Snd.HGT(i) >= Snd.HGT(i + 1)) return DataFault{"Height values are vertically inconsistent.", i, true};
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        if (Snd.DIR(i) > 360) return DataFault{"Wind direction is greater than 360 degrees.", i};
        if (Snd.SPD(i) < 0) return DataFault{"Wind speed value is less then 0 knots.", i};
    }
    for (long i = 1; i <= Snd.PresLvlX; ++i) {
        if (Snd.PWindDIR(i) > 360) return DataFault{"Wind direction is greater than 360 degrees.", i};
        if (Snd.PWindSPD(i) < 0) return DataFault{"Wind speed value is less then 0 knots.", i};
    }
    if (Snd.PresLvl < 2 || Snd.WindLvl == 0) return std::nullopt;
    for (long i = 1; i <= Snd.WindLvl; ++i)
        if (Snd.HGT(i) < 0)
            return DataFault{"Wind  " + vb::Trim(vb::Str(Snd.DIR(i))) + "/" + vb::Format(Snd.SPD(i), "0.0") +
                                 "  is below the surface elevation.",
                             i};
    return std::nullopt;
}

}  // namespace

void DataConsistencyCheck() {
    if (Modes.FilterRun == -1) return;
    Words.MSG = "OK";
    Words.ErrorMSG.clear();
    // The reset comes before this return, so a skipped check reads as passed and no old fault text
    // remains.
    if (Snd.VSFLoaded || Modes.NoDataChecks == -1 || Modes.ScanMode == -1) return;

    std::optional<DataFault> fault = FindDataFault();
    if (!fault) return;
    SetProgressForeColor(kLightRed);
    Words.MsgStyle = vb::CStr(st::Exclamation | st::OKCancel);
    if (Modes.TimerMode) {
        Words.StoredError = fault->text;
        Words.MSG = std::string(word::QcError);
        Words.ErrorFlag = -1;
        return;
    }
    // One acceptance covers one order fault: clearing the flag makes the next such fault prompt
    // unless it is set again. Timer runs return earlier and leave it untouched.
    if (fault->levelOrder && Modes.AcceptLevelOrder == -1) {
        Modes.AcceptLevelOrder = 0;
        return;  // MSG stays "OK"
    }
    // Cancel stands when the prompt is suppressed, so a Skiploop run in one of these modes ends
    // with QcCancel.
    int answer = platform::answer::Cancel;
    if (!(Pgm.Skiploop == -1 && (Modes.ForecastRun || Modes.TimerActive || Modes.SequenceState.has_value()))) {
        std::string text = fault->text + Crlf2();
        text += Modes.OzoneMergeRun ? "Contact NIV for assistance."
                                    : "Error is at or adjacent to Data Level: " + vb::CStr(fault->level) + Crlf2() +
                                          "Click OK to correct the error.";
        answer = platform::CurrentPrompts().MsgBox(text, st::Exclamation | st::OKCancel, Snd.DataForm_s + " Data Error");
        // An ozone merge run ends with QcError whichever button was clicked.
        if (Modes.OzoneMergeRun) answer = platform::answer::OK;
    }
    Words.MSG = std::string(answer == platform::answer::OK ? word::QcError : word::QcCancel);
}

}  // namespace velt
