#pragma once
// The two classic reports over the soundings of an export run: the default report (its text
// blocks or the spreadsheet's rows of the parameter report) and the old DOS program format.
// Each collects its sounding blocks in the work file TempDump of the user folder and then
// puts the file head in front of them in the export file.

#include <functional>
#include <string>

namespace velt {

// The export run's state that the reports share with the export window.
struct ClassicRunState {
    long First = 1, Last = 1;  // soundings of the run, numbers in the file
    long Counter = 0;          // the sounding being exported
    long Rejected = 0;
    std::string ExportPath;
};
inline ClassicRunState DumpRun;

// What the reports call of the window's run.
struct ClassicRunSteps {
    std::function<void()> OpenNext;        // opens sounding Counter + 1 and counts it
    std::function<void()> RejectSounding;  // the rejected-sounding handling
    // The parameter report of the sounding, appending to the work file; leaves "error" in MSG
    // when it cannot complete the sounding.
    std::function<void(const std::string& workFile)> DataLister;
};

std::string TempDumpPath();

// The box of an export problem: shown in interactive runs; in unattended runs (BatchRun -1)
// the text goes to StoredError, ErrorFlag and the diagnostic log instead.
void ExportNotice(const std::string& text, int style, const std::string& title);

void WriteDefaultReport(const ClassicRunSteps& steps);
void WriteDosReport(const ClassicRunSteps& steps);

// The sounding blocks of the current sounding, as appended to the work file.
std::string DefaultReportBlock();
std::string DosReportBlock();

}  // namespace velt
