/*
 * Builds the parameter report of one sounding and appends it to the work file. DataLister prepares
 * the shared DumpList, then runs the functions held in DumpBlocks, which leave text lines in
 * DumpList.Lines or spreadsheet cells in DumpList.DumpRow. The file is written after the blocks
 * have run, so a block that throws vb::RuntimeError leaves no part of a spreadsheet row behind,
 * while text lines already collected are still appended. DumpList.iDumpNumber lasts from one call
 * to the next and decides whether column names are collected and written.
 */
#include "output/export/ParameterReport.h"

#include <cstdio>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "output/export/ClassicReports.h"
#include "output/export/DumpOptions.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CsvWriter.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement is not scanned again. `from`
    // must not be empty, or the loop would not end.
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
    return s;
}

ReportUnits PrepareUnits() {
    ReportUnits u;
    u.pressure = " " + Pgm.PressureUnits_s;
    u.pressureBlank = u.pressure + " ";
    u.pressureHeader = " (" + Pgm.PressureUnits_s + ")";
    u.height = (Dump.DumpHeight_s == "M" ? " m " : " ft ") + Dump.DumpHeightMode_s + " ";
    u.heightHeader = Dump.DumpHeight_s == "M" ? " (m)" : " (ft)";
    const bool knots = Dump.DumpWind_s == "KNOTS";
    u.wind = knots ? " kts" : " m/s";
    u.windHeader = knots ? " (kts)" : " (m/s)";
    u.temp = "\xb0" + Dump.DumpTemp_s;
    u.tempHeader = " (" + Dump.DumpTemp_s + ")";
    // Water and hail amounts have no unit option of their own: the height option picks cm or
    // inches.
    const bool metric = Dump.DumpHeight_s == "M";
    u.water = metric ? " cm " : " in ";
    u.waterHeader = metric ? " (cm)" : " (in)";
    return u;
}

void WriteCells(vb::ItemWriter& w, const vb::Array<ReportCell>& cells, long count) {
    // Cells count from 1 and stop at count, so the unused slots of the 200 do not become empty
    // columns.
    for (long i = 1; i <= count; ++i) WriteReportCell(w, cells(i));
    w.endLine();
}

double Signed(double dm, const std::string& hem, const char* negative) {
    // With DumpSigned on, 95.5 in hemisphere W becomes -95.5; otherwise the value stays positive
    // and the separate hemisphere cell tells the side.
    const double v = vb::RoundAsFormatted(dm, 2);
    return Dump.DumpSigned && hem == negative ? -v : v;
}

void Block(int16_t on, const std::function<void()>& block) {
    // Any nonzero flag counts as on. An empty std::function is skipped, because calling it would
    // throw std::bad_function_call.
    if (on && block) block();
}

// Appends the text-form lines written so far, so that a stopped report keeps them.
void AppendLines(const std::string& workFile) {
    const std::string& bytes = DumpList.Lines.bytes();
    if (bytes.empty()) return;
    std::FILE* f = std::fopen(workFile.c_str(), "ab");
    // Error 75 leaves the lines in DumpList.Lines, so the handler in DataLister can try once more
    // to append them.
    if (!f) throw vb::RuntimeError(75);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    // The buffer is emptied even after a short write, before error 61 is raised; otherwise the
    // handler's second call would append the same lines again.
    DumpList.Lines = vb::ItemWriter(vb::ItemWriter::Form::Report);
    if (!written) throw vb::RuntimeError(61);
}

}  // namespace

std::string ReportInfoLine(const std::string& info, const std::string& dataForm) {
    // Commas must go first: in "12 Jan, 2004" the month is followed by a comma, and the search for
    // " Jan " below would miss it. With the comma gone, a coded message gives "12Jan2004".
    std::string s = ReplaceAll(OneLineText(info), ",", "");
    s = ReplaceAll(s, " - ", " ");
    if (dataForm == "CODED") {
        s = ReplaceAll(s, " at ", "");
        for (const char* m : {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Sep", "Aug", "Oct", "Nov", "Dec"})
            s = ReplaceAll(s, std::string(" ") + m + " ", m);
    }
    return s;
}

void WriteReportCell(vb::ItemWriter& w, const ReportCell& c) {
    // A double is narrowed to float here, so a value that needs more digits must be stored as
    // ReportDouble. An empty cell falls to the last branch and becomes an empty text, which keeps
    // the cells after it in their columns.
    if (auto* t = std::get_if<std::string>(&c)) w.writeText(*t);
    else if (auto* n = std::get_if<long>(&c)) w.writeWhole(*n);
    else if (auto* x = std::get_if<double>(&c)) w.writeSingle(static_cast<float>(*x));
    else if (auto* d = std::get_if<ReportDouble>(&c)) w.writeDouble(d->value);
    else w.writeText("");
}

void StoreCell(ReportCell value, const std::string& header) {
    // Values and column names share the index iDump, which DataLister sets to 0 before a row, so
    // the first cell lands at 1. Later rows match the names by position alone: the order of the
    // StoreCell calls is the order of the columns.
    ++DumpList.iDump;
    DumpList.DumpRow(DumpList.iDump) = std::move(value);  // a 201st cell raises error 9
    if (DumpList.iDumpNumber == 1) DumpList.DumpHeader(DumpList.iDump) = header;
}

void DataLister(const std::string& workFile) {
    WHATSUB("DataLister");
    LogCheck("DataDump:DataLister:100");
    const bool sheet = Dump.DumpFormat_s == "Spreadsheet";
    // The report writes a rewritten copy; the sounding keeps its own information line.
    DumpList.Info = ReportInfoLine(Snd.VELTINFO, Snd.DataForm_s);
    LogCheck("DataDump:DataLister:110  VELTINFO=" + DumpList.Info);
    DumpList.Lines = vb::ItemWriter(vb::ItemWriter::Form::Report);
    // Only vb::RuntimeError ends in the notice below; an exception of another type would leave
    // this function.
    try {
        DumpList.Units = PrepareUnits();
        if (sheet) {
            DumpList.iDump = 0;
            ++DumpList.iDumpNumber;
            DumpList.DumpRow.redim(kMaxReportCells);
            if (DumpList.iDumpNumber == 1) DumpList.DumpHeader.redim(kMaxReportCells);
            StoreCell(DumpList.iDumpNumber, "#");
            StoreCell(DumpList.Info, "Sounding Information");
            StoreCell(static_cast<double>(Snd.ElevM), "Elev (m)");
            StoreCell(Signed(Snd.LatDM, Snd.LatHem, "S"), "Lat");
            StoreCell(Snd.LatHem, "N/S");
            StoreCell(Signed(Snd.LonDM, Snd.LonHem, "W"), "Lon");
            StoreCell(Snd.LonHem, "E/W");
        }
        Block(Dump.DumpData2, DumpBlocks.Levels);
        Block(Dump.DumpData3, DumpBlocks.IndicesFirst);
        Block(Dump.DumpData4, DumpBlocks.European);
        // The index items come in two shares with the European items between them; DumpData3
        // switches both.
        Block(Dump.DumpData3, DumpBlocks.IndicesSecond);
        Block(Dump.DumpData5, DumpBlocks.Fog);
        Block(Dump.DumpData6 && Analysis.AllLvl > 0 ? -1 : 0, DumpBlocks.Thickness);
        // The number of inversions differs between soundings, which suits lines of text but not
        // fixed columns.
        Block(Dump.DumpData7 && !sheet ? -1 : 0, DumpBlocks.Inversions);
        // One of the three hazard options is enough to run the block; HazardItems then tests each
        // of them itself.
        Block(sheet && (Dump.DumpCAT || Dump.DumpIce || Dump.DumpBolt) ? -1 : 0, DumpBlocks.Hazards);
        Block(Dump.DumpData8, DumpBlocks.Tropopause);
        AppendLines(workFile);
        if (sheet) {
            vb::ItemWriter w(vb::ItemWriter::Form::Report);
            // The names wait until here because the number of columns, iDump, is known only when
            // the first row is complete.
            if (DumpList.iDumpNumber == 1) WriteCells(w, DumpList.DumpHeader, DumpList.iDump);
            WriteCells(w, DumpList.DumpRow, DumpList.iDump);
            std::FILE* f = std::fopen(workFile.c_str(), "ab");
            if (!f) throw vb::RuntimeError(75);
            std::fwrite(w.bytes().data(), 1, w.bytes().size(), f);
            std::fclose(f);
        }
        Words.MSG.clear();
    } catch (const vb::RuntimeError&) {
        try {
            AppendLines(workFile);
        } catch (const vb::RuntimeError&) {
            // The box below reports the stop; the lines that cannot be kept are lost with it.
        }
        ExportNotice("Sounding ... " + DumpList.Info + "\rparameter(s) exceed expected program limits." +
                         std::string(vb::CrLf2) + "Try to view plotted sounding and possibly edit a fix,\r" +
                         "or contact NIV for assistance with this sounding.",
                     platform::style::Exclamation, "File creation stopped");
        Words.MSG = "error";
    }
}

}  // namespace velt
