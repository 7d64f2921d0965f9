/*
 * Writes the two classic sounding reports, the default one and the DOS one, in two passes. The
 * first pass opens each sounding through the caller's steps, formats the one now held in Snd and
 * Analysis as a block of bytes, and appends it to a work file. The second pass builds the header
 * and puts header and blocks into the export file. The header has to come last because it states
 * how many soundings were listed, and rejections during the loop change that number. Progress and
 * failure travel through shared state: DumpRun holds the range and the rejected count, Words.MSG
 * the outcome of the last step, and EncoderOpen.StopLoop a stop request.
 */
#include "output/export/ClassicReports.h"

#include <cstdio>

#include "analysis/AlertCheck.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "mainwindow/EncodeCommands.h"
#include "output/export/ClassicLevels.h"
#include "output/export/DumpOptions.h"
#include "output/export/ParameterReport.h"
#include "output/export/ReportLegends.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CsvWriter.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr std::string_view kPathProblem = "Export drive/path problem";
constexpr std::string_view kNoAuthority =
    "This path/folder no longer exists, or you or VELT do not have sufficient administrative authority to create "
    "files at this location.";

// Any format other than "Spreadsheet" counts as text. In spreadsheet form the default report
// writes no header, headings or level records of its own, so its content comes from
// steps.DataLister.
bool TextFile() { return Dump.DumpFormat_s != "Spreadsheet"; }

// Raises Visual Basic's error numbers, 75 for a path that cannot be opened and 61 for a full disk,
// which the callers' catch blocks turn into a path notice.
void Append(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) throw vb::RuntimeError(75);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its result counts too, because buffered bytes may fail to reach the disk only at this point.
    if (std::fclose(f) != 0 || !ok) throw vb::RuntimeError(61);
}

// Truncates whatever an earlier run left under this name; without that, Append would add the new
// blocks behind the old ones.
void CreateEmpty(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw vb::RuntimeError(75);
    std::fclose(f);
}

void DeleteWorkFile() { std::remove(TempDumpPath().c_str()); }

std::string TitleLine() {
    return std::string(ProgramTitle) + "  " + vb::FormatDate(vb::Now(), "mm-dd-yyyy");
}

// Soundings that really went into the report. With First 3, Last 7 and one rejected, 7 - 3 + 1 - 1
// gives 4. It is final only after the loop, which may also lower Last.
long Listed() { return DumpRun.Last - DumpRun.First + 1 - DumpRun.Rejected; }

// The coordinate as the default report writes it: two decimals; 0 with a hemisphere letter;
// -999 and the letter "?" without one (a blank one is none).
double Coordinate(double dm, std::string& hem, const char* negative) {
    double v;
    if (dm != 0) v = vb::RoundAsFormatted(dm, 2);
    else if (HemisphereKnown(hem)) v = 0;
    else {
        // hem is a reference into Snd, so the "?" replaces the stored letter and is what the block
        // prints next to -999.
        hem = "?";
        return kReportMissing;
    }
    // With signed output a southern or western value turns negative, so 97.5 with "W" becomes
    // -97.5; the letter is still written after it.
    if (Dump.DumpSigned && hem == negative) v = -v;
    return v;
}

// The coordinates and their texts read again from the packed form; a sounding whose reader gave
// decimal degrees only (a Wyoming or PAOS listing) holds none, and would stand at 0 N 0 W: its
// texts are made from its decimal degrees instead, as the writers of the packed form make them.
void RefreshCoordinateTexts() {
    // One nonzero value is enough to take the packed form, so a sounding with just its latitude or
    // its longitude at 0 is still parsed from it.
    if (Snd.Latitude != 0 || Snd.Longitude != 0) {
        ParseLatLon();
        return;
    }
    MinSec(kLatitude, Snd.LatDM);
    MinSec(kLongitude, Snd.LonDM);
    ParseUnLatLon();
}

// The coordinate of the old DOS report: four decimals, or the report's missing value -999 for a
// coordinate the sounding does not know (0 without a hemisphere, or with a blank one), where 0
// would be a place on the equator.
double DosCoordinate(double dm, const std::string& hem) {
    // Unlike Coordinate, this leaves the hemisphere letter as it stands and ignores DumpSigned, so
    // the DOS report gives west and south by letter alone.
    if (dm == 0 && !HemisphereKnown(hem)) return kReportMissing;
    return vb::RoundAsFormatted(dm, 4);
}

// A run nobody watches that could list no sounding makes no report: it names the reason among
// what it did not write, and no file of that name is taken for one it wrote.
bool NothingListedUnattended() {
    // BatchRun is -1 when the run is unattended. A true result tells the caller to return before
    // it opens the export file.
    if (AlertResults.BatchRun != -1 || Listed() > 0) return false;
    std::string why = "No data export of " + Snd.VELTNAME + ": no sounding could be listed";
    if (!Words.StoredError.empty()) why += " (" + Words.StoredError + ")";
    RunOutputs.DidNotWrite(why);
    DumpRun.ExportPath.clear();
    DeleteWorkFile();
    return true;
}

// A failing step of the assembly: the box, the stop request and the work file gone.
void PathProblem(const std::string& leadIn) {
    // In an unattended run the notice is stored and logged instead of shown, so this never waits
    // for an answer.
    ExportNotice(leadIn + std::string(kNoAuthority), platform::style::Exclamation, std::string(kPathProblem));
    EncoderOpen.StopLoop = -1;
    DeleteWorkFile();
}

}  // namespace

// The name is fixed, so every run reuses the same work file and must empty it before the first
// Append.
std::string TempDumpPath() { return Paths.DriveUser + "TempDump"; }

void ExportNotice(const std::string& text, int style, const std::string& title) {
    // A message box would halt a batch run with nobody there to close it. The text goes to
    // Words.StoredError and the log instead, and the style is dropped.
    if (AlertResults.BatchRun == -1) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
        LogCheck("DataDump:" + title + "  " + text);
        return;
    }
    platform::CurrentPrompts().MsgBox(text, style, title);
}

// Formats the sounding currently loaded, so it must run after the open step and before the next
// one.
std::string DefaultReportBlock() {
    vb::ItemWriter w(vb::ItemWriter::Form::Report);
    const bool text = TextFile();
    if (text) {
        w.writeText("").endLine();
        w.writeText("SOUNDING = ").writeText(OneLineText(Snd.VELTINFO)).endLine();
        w.writeText("ELEVATION (M) = ").writeSingle(Snd.ElevM).endLine();
    }
    RefreshCoordinateTexts();
    // Both calls must precede the writing of the letters below, since they may change Snd.LatHem
    // and Snd.LonHem.
    const double lat = Coordinate(Snd.LatDM, Snd.LatHem, "S");
    const double lon = Coordinate(Snd.LonDM, Snd.LonHem, "W");
    if (text) {
        w.writeText("LAT/LONG = ").writeSingle(static_cast<float>(lat)).writeText(Snd.LatHem);
        w.writeSingle(static_cast<float>(lon)).writeText(Snd.LonHem).endLine();
    }
    if (text && Dump.DumpData1) {
        w.writeText("DATA LEVELS = ").writeWhole(Analysis.AllLvl).endLine();
        for (long i = 1; i <= Analysis.AllLvl; ++i) WriteValues(w, DefaultLevelValues(i, Dump));
    }
    // Heads the lines that steps.DataLister appends to the work file straight after this block.
    if (text) w.writeText("*** Significant Data ***").endLine();
    return w.bytes();
}

// Always text with all level records: neither DumpFormat_s nor DumpData1 is consulted here. Each
// level gives 16 numbers, against 13 in the default report.
std::string DosReportBlock() {
    vb::ItemWriter w(vb::ItemWriter::Form::Report);
    RefreshCoordinateTexts();
    w.writeText("").endLine();
    w.writeText("SOUNDING = ").writeText(OneLineText(Snd.VELTINFO)).endLine();
    w.writeText("ELEVATION (M) = ").writeSingle(Snd.ElevM).endLine();
    w.writeText("LAT/LONG = ").writeSingle(static_cast<float>(DosCoordinate(Snd.LatDM, Snd.LatHem)));
    w.writeText(Snd.LatHem).writeSingle(static_cast<float>(DosCoordinate(Snd.LonDM, Snd.LonHem)));
    w.writeText(Snd.LonHem).endLine();
    w.writeText("DATA LEVELS = ").writeWhole(Analysis.AllLvl).endLine();
    for (long i = 1; i <= Analysis.AllLvl; ++i) WriteValues(w, DosLevelValues(i, Dump));
    return w.bytes();
}

void WriteDefaultReport(const ClassicRunSteps& steps) {
    WHATSUB("WriteDefaultReport");
    const std::string work = TempDumpPath();
    DumpRun.Counter = DumpRun.First - 1;
    CreateEmpty(work);
    DumpList.iDumpNumber = 0;
    for (long i = DumpRun.First; i <= DumpRun.Last; ++i) {
        // With a count of 1 nothing is opened, and the sounding already in memory is listed.
        if (Dump.DumpCount != 1) {
            steps.OpenNext();
            if (EncoderOpen.StopLoop == -1) return;
        }
        if (Words.MSG == "BadSounding") continue;
        Append(work, DefaultReportBlock());
        if (steps.DataLister) steps.DataLister(work);
        // The lister failed after this sounding's block was appended. Last is pulled back to i so
        // that Listed() no longer counts the soundings that were never reached: a run of 1 to 10
        // failing at 4 counts from 4, less the rejected ones. The loop ends, but the report is
        // still written from the blocks gathered so far.
        if (Words.MSG == "error") {
            DumpRun.Last = i;
            Words.MSG = "BadSounding";
            steps.RejectSounding();
            break;
        }
    }
    if (NothingListedUnattended()) return;

    const std::string lead = "VELT is not able to create an export working file in this path...";
    try {
        vb::ItemWriter head(vb::ItemWriter::Form::Report);
        if (TextFile()) {
            head.writeText(TitleLine()).endLine();
            head.writeText("").endLine();
            head.writeText("Data Format Information/Header ...").endLine();
            head.writeText("NOTE:  No data is represented by the -999 value.").endLine();
            if (Dump.DumpData1) head.writeText(DefaultReportLegend(Dump)).endLine();
            head.writeText("").endLine();
            // Snd still holds the sounding opened last, so in a run over several soundings the
            // name and data type are those of that one.
            head.writeText("FILENAME = " + OneLineText(Snd.VELTNAME)).endLine();
            head.writeText("DATA TYPE = " + Snd.DataForm_s + " Format").endLine();
            head.writeText("NUMBER OF SOUNDINGS LISTED = ").writeWhole(Listed()).endLine();
        }
        // Binary mode keeps the line ends as composed. The file is opened even when the header is
        // empty, as in spreadsheet form, so that old content is gone before the blocks are
        // appended.
        std::FILE* f = std::fopen(DumpRun.ExportPath.c_str(), "wb");
        if (!f) throw vb::RuntimeError(75);
        const bool ok = std::fwrite(head.bytes().data(), 1, head.bytes().size(), f) == head.bytes().size();
        if (std::fclose(f) != 0 || !ok) throw vb::RuntimeError(61);
    } catch (const vb::RuntimeError&) {
        return PathProblem(lead + std::string(vb::CrLf2) + DumpRun.ExportPath + std::string(vb::CrLf2));
    }
    std::string blocks;
    try {
        blocks = vb::ReadFileBytes(work);
    } catch (const vb::RuntimeError&) {
        return PathProblem(lead + std::string(vb::CrLf2) + Paths.DriveUser + std::string(vb::CrLf2));
    }
    // Drops the last two bytes, the line end of the final block, because the Append below adds one
    // again; the file then closes with a single line end instead of an empty line. Content of two
    // bytes or fewer is left alone.
    if (blocks.size() > 2) blocks.resize(blocks.size() - 2);
    try {
        Append(DumpRun.ExportPath, blocks + std::string(vb::CrLf));
    } catch (const vb::RuntimeError&) {
        return PathProblem("VELT is not able to create the export file in this path..." + DumpRun.ExportPath +
                           Paths.DriveDump + std::string(vb::CrLf2));
    }
    DeleteWorkFile();
}

void WriteDosReport(const ClassicRunSteps& steps) {
    WHATSUB("WriteDosReport");
    const std::string work = TempDumpPath();
    DumpRun.Counter = DumpRun.First - 1;
    CreateEmpty(work);
    for (long i = DumpRun.First; i <= DumpRun.Last; ++i) {
        if (Dump.DumpCount != 1) {
            steps.OpenNext();
            if (Words.MSG == "cancel") return;
        }
        if (Words.MSG == "BadSounding") continue;
        Append(work, DosReportBlock());
    }
    if (NothingListedUnattended()) return;

    // This report has no failure texts of its own: a file that cannot be made is reported as
    // the default report reports it.
    const std::string lead = "VELT is not able to create an export working file in this path...";
    // The legends are made from the same Dump options that DosLevelValues converts by, so the
    // units named in the header match the numbers in the blocks.
    const DosLegend legend = DosReportLegend(Dump);
    vb::ItemWriter head(vb::ItemWriter::Form::Report);
    head.writeText(TitleLine()).endLine();
    head.writeText("").endLine();
    head.writeText("Data Format Information/Header ...").endLine();
    head.writeText("NOTE 1:  All data levels have PR(pressure) and HT(height) values.").endLine();
    head.writeText("NOTE 2:  No data is represented by the -999 value.").endLine();
    head.writeText(legend.data).endLine();
    head.writeText(legend.moisture).endLine();
    head.writeText(legend.shear).endLine();
    head.writeText("").endLine();
    head.writeText("FILENAME = " + OneLineText(Snd.VELTNAME)).endLine();
    head.writeText("DATA TYPE = " + Snd.DataForm_s).endLine();
    head.writeText("NUMBER OF SOUNDINGS LISTED = ").writeWhole(Listed()).endLine();
    std::string blocks;
    try {
        // The work file is read before the export file is opened, so a failure here leaves an
        // existing export file untouched.
        blocks = vb::ReadFileBytes(work);
    } catch (const vb::RuntimeError&) {
        return PathProblem(lead + std::string(vb::CrLf2) + Paths.DriveUser + std::string(vb::CrLf2));
    }
    try {
        std::FILE* f = std::fopen(DumpRun.ExportPath.c_str(), "wb");
        if (!f) throw vb::RuntimeError(75);
        // Header and blocks go out in one write. The blocks keep their own final line end here, so
        // the added one leaves an empty line at the end of the report.
        const std::string all = head.bytes() + blocks + std::string(vb::CrLf);
        const bool ok = std::fwrite(all.data(), 1, all.size(), f) == all.size();
        if (std::fclose(f) != 0 || !ok) throw vb::RuntimeError(61);
    } catch (const vb::RuntimeError&) {
        return PathProblem(lead + std::string(vb::CrLf2) + DumpRun.ExportPath + std::string(vb::CrLf2));
    }
    DeleteWorkFile();
}

}  // namespace velt
