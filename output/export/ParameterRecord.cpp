// The record of one sounding in an advanced export: the selected parameters in selection
// order, each converted to its units and mode and rounded to its decimals, written as a text
// line or as one column of the sounding's spreadsheet row.
#include <cmath>
#include <string>

#include "core/DateTexts.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/Transforms.h"
#include "output/export/AdvancedExport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CsvWriter.h"
#include "sounding/CurrentSounding.h"

namespace velt::xport {

bool Unattended() { return Modes.BatchActive != 0 || XW.BatchExport != 0; }

int Notice(const std::string& text, int style, const std::string& title) {
    if (Unattended()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
        LogCheck("ExportList:" + title + "  " + text);
        return platform::answer::OK;
    }
    return platform::CurrentPrompts().MsgBox(text, style, title);
}

namespace {

Converted Problem(double value, const std::string& title) {
    Notice("Problem value =" + vb::Str(value), platform::style::Exclamation, title);
    return {value, true};
}

// The number of fixed decimals of a decimals text, -1 for "1", -2 for none of the five.
int Places(std::string_view decimals) {
    if (decimals == "1") return -1;
    if (decimals == ".1") return 1;
    if (decimals == ".01") return 2;
    if (decimals == ".001") return 3;
    if (decimals == ".0001") return 4;
    return -2;
}

}  // namespace

Converted DeciMake(double value, std::string_view decimals) {
    const int places = Places(decimals);
    if (places == -2) return Problem(value, "DataExporter/DeciMake Gsub");
    if (places == -1) return {vb::RoundEven(value)};
    // "0.0" .. "0.0000" masks: halves away from zero, the text read back as a number.
    return {vb::RoundAsFormatted(value, places)};
}

Converted FeetMeters(double feet, std::string_view units, std::string_view decimals) {
    return DeciMake(units == "ft" ? feet : feet * kFeetToMetres, decimals);
}

Converted AglMsl(double feetAgl, std::string_view units, std::string_view mode, std::string_view decimals) {
    return FeetMeters(mode == "AGL" ? feetAgl : feetAgl + Snd.ElevF, units, decimals);
}

Converted DegreesCF(double celsius, std::string_view units, std::string_view decimals) {
    if (units == "C") return DeciMake(celsius, decimals);
    if (units == "F") return DeciMake(TempCF(celsius), decimals);
    return Problem(celsius, "DataExporter/DegreesCF Gsub");
}

Converted DepressionCF(double celsius, std::string_view units, std::string_view decimals) {
    if (units == "C") return DeciMake(celsius, decimals);
    if (units == "F") return DeciMake(celsius * 1.8, decimals);
    return Problem(celsius, "DataExporter/DegreesCF Gsub");
}

Converted Speeder(double knots, std::string_view units, std::string_view decimals) {
    if (units == "kts") return DeciMake(knots, decimals);
    if (units == "m/s") return DeciMake(knots * kKnotsToMetresPerSecond, decimals);
    if (units == "mph") return DeciMake(knots * 1.15155, decimals);
    return Problem(knots, "DataExporter/Speeder Gsub");
}

Converted Lengths(double inches, std::string_view units, std::string_view decimals) {
    if (units == "in") return DeciMake(inches, decimals);
    if (units == "cm") return DeciMake(inches * 2.54, decimals);
    return Problem(inches, "DataExporter/Lengths Gsub");
}

Converted VentIdx(double m2s, std::string_view units) {
    if (units == "m\xB2/s") return {vb::RoundEven(m2s)};
    if (units == "Kt-Ft") return {vb::RoundEven(m2s / 0.156802665)};
    return Problem(m2s, "DataExporter/VentIdx");
}

long DirectionForExport(double direction) {
    if (direction == 360) direction = 0;
    return static_cast<long>(vb::RoundEven(direction));
}

std::string DateTimeText(const std::string& dtg, bool local) {
    std::string text = dtg;
    if (text.compare(0, 4, "DTG:") == 0) text = text.substr(4);
    text = vb::Trim(text);
    if (local) text = DateToText(TextToDate(text) + Pgm.UTCoffset / 24.0);
    return " " + text + " ";
}

std::string CleanInfo(const std::string& info, const std::string& dataForm) {
    std::string s = vb::Replace(info, ",", "");
    s = vb::Replace(s, " - ", " ");
    if (dataForm == "CODED") {
        s = vb::Replace(s, " at ", "");
        static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        for (const char* m : months) s = vb::Replace(s, std::string(" ") + m + " ", m);
    }
    return s;
}

namespace {

// The value of one entry, converted; a text for kind "TX".
RecordCell Evaluate(long e, const RecordContext& base) {
    const auto& s = XL.Sel;
    const std::string& name = s.SelName(e);
    const std::string& units = s.SelUnits(e);
    const std::string& decimals = s.SelDecimals(e);
    const bool text = s.SelKind(e) == "TX";
    RecordCell cell;
    cell.isText = text;
    const auto missingCell = [&] {
        RecordCell m;
        m.isText = text;
        if (text) m.text = std::to_string(XL.Set.MissingValue);
        else m.number = XL.Set.MissingValue;
        return m;
    };
    const CatalogueRow* row = FindRow(name);
    if (!row) {
        // The column is still written so that the columns stay aligned.
        Notice("Problem parameter = " + name, platform::style::Exclamation, "DataExporter Sub");
        return missingCell();
    }
    RecordContext c = base;
    c.mode = s.SelMode(e);
    const SourceValue v = row->source(c);
    if (v.missing) return missingCell();
    if (text || row->step == Step::Text) {
        cell.isText = true;
        cell.text = v.text;
        return cell;
    }
    Converted out{v.number};
    switch (row->step) {
        case Step::Direct:
            cell.single = v.single;
            cell.number = v.single ? double(float(v.number)) : v.number;
            return cell;
        case Step::Text: break;
        case Step::AglMsl: out = AglMsl(v.number, units, s.SelMode(e), decimals); break;
        case Step::FeetMeters: out = FeetMeters(v.number, units, decimals); break;
        case Step::DegreesCF: out = DegreesCF(v.number, units, decimals); break;
        case Step::DepressionCF: out = DepressionCF(v.number, units, decimals); break;
        case Step::Speeder: out = Speeder(v.number, units, decimals); break;
        case Step::Lengths: out = Lengths(v.number, units, decimals); break;
        case Step::VentIdx: out = VentIdx(v.number, units); break;
        case Step::DeciMake: out = DeciMake(v.number, decimals); break;
    }
    // A value too large for the file's whole numbers is the record's failure.
    if (!std::isfinite(out.value)) throw vb::RuntimeError(6);
    cell.number = out.value;
    return cell;
}

}  // namespace

// A text cell of a record or an element row holds the sounding's texts (its file name,
// information line, identifier): a line end or tab of theirs would break the file's lines and
// a tab-separated row's columns.
void WriteCell(vb::ItemWriter& w, const RecordCell& c) {
    if (c.isText) w.writeText(OneLineText(c.text));
    else if (c.single) w.writeSingle(float(c.number));
    else w.writeDouble(c.number);
}

// One spreadsheet row: CSV in the quoted-item form, TSV joined by tabs with texts unquoted.
void WriteRow(std::string& out, const std::vector<RecordCell>& cells) {
    if (XL.Set.SheetFormat == "CSV") {
        vb::ItemWriter w;
        for (const auto& c : cells) WriteCell(w, c);
        w.endLine();
        out += w.bytes();
        return;
    }
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) line += '\t';
        const RecordCell& c = cells[i];
        line += c.isText ? OneLineText(c.text) : c.single ? vb::FileNumber(float(c.number)) : vb::FileNumber(c.number);
    }
    out += line;
    out += vb::CrLf;
}

std::vector<RecordCell> Labels(const std::vector<std::string>& labels) {
    std::vector<RecordCell> cells;
    for (const auto& l : labels) cells.push_back({true, l, 0, false});
    return cells;
}

namespace {

void RecordFailed() {
    Notice("Sounding ... " + Snd.VELTINFO + "\r" + "parameter(s) exceed expected program limits." +
               std::string(vb::CrLf2) + "Try to view plotted sounding and possibly edit a fix," + "\r" +
               "or contact NIV for assistance with this sounding.",
           platform::style::Exclamation, "File creation stopped");
    Words.MSG = "error";
}

}  // namespace

void DataExporter(std::string& out) {
    WHATSUB("DataExporter");
    // The record works on copies: the loaded sounding keeps its information line and its
    // levels, which a later save would otherwise write changed.
    RecordContext c;
    const bool noLevels = Analysis.AllLvl == 0;
    c.levels = noLevels ? 0 : Snd.PresLvl;
    c.windLevels = noLevels ? 0 : Snd.WindLvl;
    c.info = CleanInfo(Snd.VELTINFO, Snd.DataForm_s);
    XL.ColumnCount = 0;
    ++XL.SoundingCounter;
    c.counter = XL.SoundingCounter;
    XL.RecordValues.clear();
    const bool first = XL.SoundingCounter == 1;
    if (first) XL.HeaderLabels.clear();
    const bool sheet = XL.Set.ExportType == "Spreadsheet";
    std::string lines;  // a text file's lines of this record, kept when the record fails
    try {
        for (long e = 1; e <= XL.Sel.NumSelected; ++e) {
            const RecordCell cell = Evaluate(e, c);
            if (sheet) {
                ++XL.ColumnCount;
                if (first) XL.HeaderLabels.push_back(XL.Sel.SelLabel(e));
                XL.RecordValues.push_back(cell);
            } else {
                vb::ItemWriter w;
                w.writeText(XL.Sel.SelName(e)).writeText(XL.Sel.SelLabel(e) + " = ");
                WriteCell(w, cell);
                w.endLine();
                lines += w.bytes();
            }
        }
        if (XL.LayerRowsOn == -1) ExportLayers(lines);
        if (XL.CategoriesOn == -1) AddCategoryValues();
        if (XL.NumSelElements > 0) ExportElements(lines);
        Words.MSG.clear();
    } catch (const vb::RuntimeError&) {
        out += lines;
        RecordFailed();
        return;
    }
    out += lines;
    if (!sheet) return;
    if (first) WriteRow(out, Labels(XL.HeaderLabels));
    WriteRow(out, XL.RecordValues);
    // The element rows follow the sounding's row under their own header.
    if (XL.NumSelElements > 0) {
        WriteRow(out, Labels(XL.ElementHeaderLabels));
        for (long r = 1; r <= XL.ElementRowCount; ++r) WriteRow(out, XL.ElementTable[r]);
    }
}

}  // namespace velt::xport
