#pragma once
// The analysis run of the current sounding. Every road that changes the sounding (a load, an
// edit, a filter, a merge, a section or time-height sounding, the batch run) calls VeltCalc and
// then tests, in this order:
//   1. Words.ErrorFlag -1 (quiet modes, multi-file runs): rejected, the reason in StoredError;
//   2. Words.MSG "QC-ERROR", "QC-CANCEL" or "QC-PROBLEM": the run stopped;
//   3. Paths.DataFileName empty: the sounding was skipped;
//   4. Words.AbortMSG "AbortProcess": the user asked to abort the whole multi-sounding run
//      (the caller clears it);
//   5. Words.ErrorMSG "Error": a station or range check rejected the sounding.
// Any other MSG means the run finished and the results are in velt::Analysis.
//
// A caller chooses a shortened run with Engine.RecalcMode before the call: 0 full run, 10 from
// the mandatory levels on, 11 parcel passes only, 12 one parcel pass ending after CAPE, 13 one
// parcel pass and the rest of the battery, 15 stop after the pressure-level arrays, 22 stop
// after the wind checks. Every orderly end sets it back to 0.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace velt {

// Texts the run leaves in Words.AbortMSG and Words.ErrorMSG.
namespace word {
inline constexpr std::string_view AbortProcess = "AbortProcess";
inline constexpr std::string_view Error = "Error";
}  // namespace word

// The progress text of the run (shown on the progress panel).
inline constexpr std::string_view kCalculatingText = "Calculating data . . .";

// quick != 0 skips the effective-inflow search and the downdraft CAPE.
void VeltCalc(int16_t quick);

// How a stage of the run ends: on to the next stage, through the common exit (pointer back,
// RecalcMode 0, the closing log line), or straight back to the caller.
enum class StageEnd { Continue, CommonExit, Return };

// A load has ended: a shortened run a window asked for (RecalcMode below 50) is forgotten.
void ForgetShortenedRun();

// The common exit of the run.
void VeltCalcExit();

// The progress step of the run going on (each run, an inner trial run too, has its own; the
// error trap hands it on in Engine.ProgressStep).
void SetProgressStep(int16_t step);

// Whether the checks that would ask whether to go on with a doubtful sounding keep their
// reason in Words.StoredError and refuse it instead: in the timer mode, and wherever nobody
// answers the boxes (a run nobody attends, a start without a display), since the default
// button that answers them there goes on with the sounding and nobody chose it.
bool ChecksKeepTheirReasons();

// A message box of the analysis: titled with the sounding's name; the answer is kept in
// Words.Answer and returned.
int AnalysisBox(const std::string& text, int style);

// The checkpoint "VELTMATH:VeltCalc:" + the rest, while the diagnostic log is on.
void CalcCheck(std::string_view rest);
// The same with a rest that has to be put together: made only while the log is on.
bool CalcChecked();
template <class MakeRest>
    requires std::is_invocable_v<MakeRest>
void CalcCheck(MakeRest&& rest) {
    if (CalcChecked()) CalcCheck(std::string_view(rest()));
}

}  // namespace velt
