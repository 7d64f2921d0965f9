/*
 * Computes the CAPE table into a work file, reads it back and puts it in a grid. ComputeCapeFile
 * hands CapeFileLine to the level generator, which leaves the current level in the shared Lvl for
 * it to write as one line; ReadCapeFile turns those lines into rows through ParseCapeLine.
 * FillCapeGrid takes the rows, not the file, calls LayoutCapeGrid first and then fills in the
 * order List.ListInvert asks for. The order of the six fields ties the writer to the parser.
 */
#include "output/listings/CapeListing.h"

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "output/listings/IntervalLevels.h"
#include "output/listings/ListingState.h"
#include "sounding/AnalysisState.h"

namespace velt {

namespace {

constexpr double kMetresPerFoot = 0.3048;

std::string Whole(double v) { return vb::CStr(static_cast<long>(vb::RoundEven(v))); }

}  // namespace

std::string CapeTempFile() { return Paths.DriveUser + "CapeTEMP.DAT"; }
std::string CapeFile() { return Paths.DriveUser + "CapeINTERP.DAT"; }

std::string CapeFileLine(long level) {
    return vb::FileNumber(static_cast<long long>(level)) + "," + vb::FileNumber(Lvl.x) + "," +
           vb::FileNumber(Lvl.y) + "," + vb::FileNumber(Lvl.LevelPres) + "," + vb::FileNumber(Lvl.LayerCape) + "," +
           vb::FileNumber(Lvl.TotalCape);
}

bool ParseCapeLine(const std::string& line, CapeRow& row) {
    const std::vector<double> f = NumericFields(line, 6);
    // An empty result rejects the line and leaves row untouched; any other is read up to f[5]
    // without a further check.
    if (f.empty()) return false;
    row.level = static_cast<long>(f[0]);
    row.x = f[1];
    row.y = f[2];
    row.pres = static_cast<float>(f[3]);
    row.layer = static_cast<float>(f[4]);
    row.total = static_cast<float>(f[5]);
    return true;
}

bool ComputeCapeFile(const std::function<bool(long level)>& afterLevel) {
    // The mode and the cleared sum must be in place before the generator runs, since CapeFileLine
    // writes Lvl.TotalCape as it finds it.
    List.IntervalForCape = -1;
    Lvl.TotalCape = 0;  // the sum starts again at the surface
    return ComputeLevelFile(CapeTempFile(), CapeFile(), CapeFileLine, afterLevel);
}

std::vector<CapeRow> ReadCapeFile() { return ReadLevelFile<CapeRow>(CapeFile(), ParseCapeLine); }

void LayoutCapeGrid(ListGrid& g, long rows) {
    constexpr int kColumns = 9;
    g.Resize(0, 0);
    // Rows 0 and 1 are headings and row 2 the separator, so level rows start at 3.
    g.Resize(rows + 3, kColumns);
    for (int c = 0; c < kColumns; ++c) {
        g.ColWidth[c] = 900;
        g.FixedAlign[c] = g.ColAlign[c] = c == 0 ? CellAlign::Center : CellAlign::Right;
    }
    g.ColWidth[0] = 1000;
    g.ColWidth[1] = 800;
    g.ColWidth[8] = 200;
    g.RowHeight[2] = 100;
    const char* row0[kColumns] = {"", "Pres", "CAPE", "CAPE", "Meters", "Meters", " Feet ", " Feet ", ""};
    const char* row1[kColumns] = {"Level", "", "(layer)", "(total)", "(AGL)", "(MSL)", "(AGL)", "(MSL)", ""};
    for (int c = 0; c < kColumns; ++c) {
        g.Text(0, c) = row0[c];
        g.Text(1, c) = row1[c];
    }
    g.Text(1, 1) = "(" + Pgm.PressureUnits_s + ")";
}

std::string LayerCapeMask(int16_t step) {
    if (step >= 100) return "####0";
    if (step >= 10) return "####0.0";
    return "####0.00";
}

void FillCapeGrid(ListGrid& g, const std::vector<CapeRow>& rows, int16_t kind, int16_t step,
                  const std::function<void(long position)>& afterRow) {
    const long n = static_cast<long>(rows.size());
    LayoutCapeGrid(g, n);
    const std::string layerMask = LayerCapeMask(step);
    // A parcel without positive CAPE lists none in either column.
    const bool noCape = Analysis.CAPEplus == 0;
    for (long i = 0; i < n; ++i) {
        const CapeRow& r = rows[static_cast<std::size_t>(i)];
        // With 10 rows, the first one read lands at position 1, or at 10 when inverted, which is
        // grid row 3 or 12.
        const long p = List.ListInvert ? n - i : i + 1;
        const long row = p + 2;
        g.Text(row, 0) = vb::CStr(r.level);
        // A level outside the sounding has no pressure: its cell stays empty.
        if (r.pres > 0) g.Text(row, 1) = vb::Format(r.pres, List.PressureFormat);
        g.Text(row, 2) = vb::Format(noCape ? 0.0f : r.layer, layerMask);
        g.Text(row, 3) = vb::Format(noCape ? 0.0f : r.total, "####0");
        g.Text(row, 4) = Whole(r.y * kMetresPerFoot);
        g.Text(row, 5) = Whole(r.x * kMetresPerFoot);
        g.Text(row, 6) = Whole(r.y);
        g.Text(row, 7) = Whole(r.x);
        if (afterRow) afterRow(p);
    }
    for (int c : {1, 4, 5, 6, 7}) g.Text(2, c) = "     ";
    const int macronColumn[5] = {1, 4, 5, 6, 7};
    // A kind outside 0 to 4 leaves the separator row blank; 0 marks the pressure and 1 to 4 the
    // height columns 4 to 7.
    if (kind >= 0 && kind <= 4) g.Text(2, macronColumn[kind]) = "\xAF\xAF\xAF\xAF\xAF";
    List.LevelNum = n;
}

}  // namespace velt
