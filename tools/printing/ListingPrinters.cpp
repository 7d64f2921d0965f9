#include "tools/printing/ListingPrinters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/PadText.h"
#include "core/PrintHooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "output/listings/ListingFiles.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "tools/printing/PrintDevice.h"
#include "tools/printing/PrintPlotState.h"

namespace velt::printing {

namespace {

constexpr int kFilingPageLength = 30000;
const char* const kCRLF = "\r\n";

enum class GridKind { None, Summary, Interval, Cape };

struct Member {
    int tab;
    const char* input;  // the work file of a text listing; Temp.Dat for the grid printers
    int margin;
    int base[3];  // portrait legal, portrait other, landscape
    int reduce;
    bool levelsTxt;  // the number after "Integrated data levels: " comes from Levels.txt
    int rule;
    bool setup;  // the listing printer set-up is applied
    GridKind grid;
    // A table of columns under headings: printed in a type its widest line fits in, since a
    // table row broken across printed rows leaves its columns under the wrong headings. The
    // other listings are lines of labelled values, which go on under their margin.
    bool table;
};

const Member kMembers[9] = {
    {0, "Temp.Dat", 7, {102, 81, 63}, 7, true, 100, true, GridKind::Summary, true},
    {1, "Complete.Dat", 10, {100, 80, 65}, 7, true, 69, true, GridKind::None, false},
    {2, "Temp.Dat", 7, {102, 81, 63}, 6, false, 69, true, GridKind::Interval, true},
    {3, "Analyses.Dat", 10, {100, 80, 65}, 7, false, 69, true, GridKind::None, false},
    {4, "Weather.Dat", 10, {100, 80, 65}, 7, false, 69, true, GridKind::None, false},
    {5, "Indices.Dat", 10, {100, 80, 65}, 7, false, 69, true, GridKind::None, false},
    // The CAPE printer applies the set-up like the others, so that printed alone or after
    // another listing it prints with the same page and font.
    {6, "Temp.Dat", 7, {102, 81, 63}, 6, false, 69, true, GridKind::Cape, true},
    {7, "Stormy.Dat", 10, {100, 80, 65}, 7, false, 69, true, GridKind::None, true},
    {8, "FogTable.Dat", 10, {100, 80, 65}, 7, false, 69, true, GridKind::None, true},
};

// The smallest type a table is made to fit in; a line still wider goes on under its margin.
constexpr double kSmallestTableType = 4;

// The type of the page made smaller, in quarter points, until the widest of lines fits across
// the page; a type they already fit in stays.
void FitTableType(platform::Surface& page, const std::vector<std::string>& lines) {
    const auto widest = [&] {
        double w = 0;
        for (const std::string& l : lines) w = std::max(w, page.TextWidth(l));
        return w;
    };
    const double room = page.ScaleWidth(), width = widest();
    if (width <= room || width <= 0) return;
    // Type widths grow nearly as the size: start there, then step down to what really fits.
    double size = std::floor(page.Font().size * room / width * 4) / 4;
    page.SetFontSize(std::max(size, kSmallestTableType));
    while (widest() > room && size > kSmallestTableType) page.SetFontSize(size -= 0.25);
}

// The rows a sheet holds in the page's type.
int SheetRows(const platform::Surface& page) {
    const double row = page.TextHeight("X");
    return row > 0 ? static_cast<int>(std::floor(page.ScaleHeight() / row + 1e-9)) : 0;
}

std::vector<std::string> ReadLines(const std::string& path) {
    const std::string text = vb::ReadFileBytes(path);
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            line += c;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

using Grid = std::vector<std::vector<std::string>>;

Grid TheGrid(const char* name) {
    const auto it = PrintSources.Grids.find(name);
    if (it == PrintSources.Grids.end() || !it->second) vb::Raise(91, std::string("the listing grid ") + name);
    return it->second();
}

// The cell of a grid; a row or column the grid does not have fails as the grid control does.
const std::string& Cell(const Grid& g, long row, long col) {
    if (row < 0 || row >= static_cast<long>(g.size()) || col < 0 || col >= static_cast<long>(g[row].size()))
        vb::Raise(380, "the grid has no cell " + std::to_string(row) + ", " + std::to_string(col));
    return g[row][col];
}

std::string CellOr(const Grid& g, long row, long col) {
    if (row < 0 || row >= static_cast<long>(g.size()) || col < 0 || col >= static_cast<long>(g[row].size())) return {};
    return g[row][col];
}

// The speed column: "/" and the cell without its first two characters, then left in 5.
std::string SpeedField(const std::string& cell) {
    std::string s = cell;
    if (!s.empty()) s = "/" + (s.size() > 2 ? s.substr(2) : std::string());
    return PadText(s, -5);
}

std::string LeftTrim(const std::string& s) {
    const std::size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}

struct GridWords {
    bool dirSpeed = true;
    std::string unit = "m/s";
};

GridWords WindWords(const Grid& g) {
    GridWords w;
    w.dirSpeed = CellOr(g, 0, 6) == "DD";
    w.unit = CellOr(g, 1, 7).find("ts") != std::string::npos ? "kts" : "m/s";
    return w;
}

// The grid stage: one fixed-width line per data row in Temp.Dat.
void StageGrid(GridKind kind, const Grid& g, long rows) {
    std::string out;
    for (long r = 3; r <= rows + 2; ++r) {
        std::string line;
        if (kind == GridKind::Summary) {
            line += PadText(Cell(g, r, 0), 12);
            line += PadText(Cell(g, r, 1), 7);
            line += PadText(Cell(g, r, 2), 7);
            line += PadText(Cell(g, r, 3), 7);
            line += PadText(Cell(g, r, 4), 7);
            line += PadText(Cell(g, r, 5), 4);
            line += PadText(Cell(g, r, 6), 6);
            line += SpeedField(Cell(g, r, 7));
            line += PadText(Cell(g, r, 9), 6);
            line += PadText(Cell(g, r, 10), 7);
            line += PadText("   " + LeftTrim(Cell(g, r, 11)), -17);
            line += PadText(Cell(g, r, 12), -18);
        } else if (kind == GridKind::Interval) {
            line += PadText(Cell(g, r, 0), 12);
            line += PadText(Cell(g, r, 1), 8);
            line += PadText(Cell(g, r, 2), 8);
            line += PadText(Cell(g, r, 3), 7);
            line += PadText(Cell(g, r, 4), 7);
            line += PadText(Cell(g, r, 5), 7);
            const std::string dir = PadText(Cell(g, r, 6), 6);
            line += dir;
            line += dir == "      " ? std::string("-    ") : SpeedField(Cell(g, r, 7));
            line += PadText(Cell(g, r, 9), 8);
            line += PadText(Cell(g, r, 10), 8);
        } else {
            static const int widths[8] = {12, 7, 8, 8, 9, 9, 9, 9};
            for (int c = 0; c < 8; ++c) line += PadText(Cell(g, r, c), widths[c]);
        }
        out += line + kCRLF;
    }
    vb::WriteFileAtomic(Paths.DriveUser + "Temp.Dat", out);
}

std::vector<std::string> GridHeadings(GridKind kind, const Grid& g, const std::string& margin) {
    const GridWords w = WindWords(g);
    std::vector<std::string> h;
    if (kind == GridKind::Summary) {
        h.push_back(margin + std::string(7, ' ') +
                    (w.dirSpeed ? "Height  Pres    T     Td   RH     DD/FF " : "Height  Pres    T     Td   RH      U/V  ") +
                    "    CAT   LLWS   Icing - Type" + "     WAVE/x---W---turb--");
        const std::string icing = CellOr(g, 1, 11);
        h.push_back(margin + "Level " + PadText(CellOr(g, 1, 1), 8) + " (mb)   " + CellOr(g, 1, 3) + "   " +
                    CellOr(g, 1, 3) + "  (%) " +
                    (w.dirSpeed ? "  (deg/" + w.unit + ") " : "    (" + w.unit + ")   ") + PadText(CellOr(g, 1, 9), 6) +
                    PadText(icing, icing.rfind("(AF", 0) == 0 ? 22 : 25) + "       nm  fpm   max");
        h.push_back(margin + std::string(100, '_'));
    } else if (kind == GridKind::Interval) {
        h.push_back(margin + std::string(7, ' ') + "Meters  Meters     T     Td    Pres    " +
                    (w.dirSpeed ? "DD/FF      Feet    Feet" : " U/V       Feet    Feet"));
        h.push_back(margin + "Level   (AGL)   (MSL)    " + CellOr(g, 1, 3) + "   " + CellOr(g, 1, 3) + "    (mb)  " +
                    (w.dirSpeed ? "(deg/" + w.unit + ")" : "  (" + w.unit + ")  ") + "   (AGL)   (MSL)");
        h.push_back(margin + std::string(69, '_'));
    } else {
        h.push_back(margin + std::string(8, ' ') + "Pres    CAPE    CAPE   Meters   Meters     Feet     Feet");
        h.push_back(margin + "Level   (mb)  (layer) (total)   (AGL)    (MSL)    (AGL)    (MSL)");
        h.push_back(margin + std::string(69, '_'));
    }
    h.push_back(" ");
    return h;
}

const char* GridName(GridKind kind) {
    return kind == GridKind::Summary ? "Grid1" : kind == GridKind::Interval ? "Grid3" : "Grid2";
}

long LevelsTxt() {
    vb::ItemReader in(vb::ReadFileBytes(Paths.DriveUser + "Levels.txt"));
    return static_cast<long>(in.readDouble());
}

void RunListing(const Member& m) {
    WHATSUB(kPrinterNames[m.tab]);
    const bool filing = Words.MSG == kToBeFiled;
    Grid grid;
    if (m.grid != GridKind::None) grid = TheGrid(GridName(m.grid));
    bool dataType = true, location = true;
    if (!filing) {
        dataType = PrintPlot.SSCheck3 != 0;
        location = PrintPlot.SSCheck2 != 0;
        if (m.setup) ListingPrinterSetup();
    }
    long levels = Analysis.AllLvl;
    if (m.levelsTxt) levels = LevelsTxt();
    if (m.grid != GridKind::None) {
        long rows = m.grid == GridKind::Summary ? levels : (PrintSources.ListRows ? PrintSources.ListRows() : 0);
        StageGrid(m.grid, grid, rows);
    }
    const std::string margin(m.margin, ' ');
    const std::vector<std::string> input = ReadLines(Paths.DriveUser + m.input);
    const std::string separator(5, ' ');
    std::vector<std::string> headings;
    if (m.grid != GridKind::None) headings = GridHeadings(m.grid, grid, margin);
    // A body line as it is printed: the grid printers' staged line carries its own margin.
    const auto body = [&](const std::string& line) { return m.grid != GridKind::None ? line : margin + line; };

    // On paper a page holds the page length in printed rows: a line wider than the page counts
    // each row it is printed in, and no page holds more rows than the sheet does in the
    // listing's type, so that no sheet takes only the rows pushed past the one before. A table
    // takes a type its widest line fits in first. The file of the File button keeps one line
    // a row.
    PrintDevice* printer = filing ? nullptr : &Printer();
    int pageLength = filing ? kFilingPageLength : PageLength(m.base[0], m.base[1], m.base[2], m.reduce);
    if (printer) {
        platform::Surface& page = printer->Page();
        if (m.table) {
            std::vector<std::string> columns = headings;
            columns.push_back(margin + std::string(m.rule, '_'));
            for (const std::string& line : input)
                if (!line.empty()) columns.push_back(body(line));
            FitTableType(page, columns);
        }
        if (const int sheet = SheetRows(page); sheet > 0) pageLength = std::min(pageLength, sheet);
    }
    const auto rows = [&](const std::string& line) { return printer ? printer->PrintedRows(line) : 1; };

    std::string out;
    int onPage = pageLength;  // rows on the page so far; a full page makes the first line begin one
    auto write = [&](const std::string& line) {
        out += line + kCRLF;
        onPage += rows(line);
    };
    Words.MSG = "start";
    for (const std::string& line : input) {
        if (line.empty()) continue;
        const std::string printed = body(line);
        if (onPage + rows(printed) > pageLength) {
            if (!filing && Words.MSG != "start") out += std::string("NEWPAGE") + kCRLF;
            onPage = 0;
            for (int i = 0; i < 4; ++i) write(" ");
            write(margin + "VELT:  " + Snd.VELTNAME + "  //  " + Snd.VELTINFO);
            write(" ");
            if (dataType) {
                write(margin + "Data Type: " + Load.FileFormat + separator + "Integrated data levels: " +
                      std::to_string(levels));
                write(" ");
                dataType = false;
            }
            if (location) {
                write(margin + "Lat: " + Snd.LatDMS + " " + Snd.LatHem + separator + "Lon: " + Snd.LonDMS + " " +
                      Snd.LonHem + separator + "Elev:" + vb::Str(Snd.ElevM) + " meters");
                write(" ");
                location = false;
            }
            write(margin + std::string(m.rule, '_'));
            write(" ");
            for (const std::string& h : headings) write(h);
        }
        write(printed);
        Words.MSG.clear();
    }
    vb::WriteFileAtomic(Paths.DriveUser + kFilingFiles[m.tab], out);
    if (filing) return;

    for (const std::string& line : ReadLines(Paths.DriveUser + kFilingFiles[m.tab])) {
        if (line == "NEWPAGE") {
            printer->NewPage();
        } else if (!line.empty()) {
            printer->PrintText(line);
        }
    }
    printer->EndDoc();
}

}  // namespace

int PageLength(int portraitLegal, int portraitOther, int landscape, int reduce) {
    PrintDevice& printer = Printer();
    int base = landscape;
    if (printer.Orientation() == 1) base = printer.PaperSize() == kLegalPaper ? portraitLegal : portraitOther;
    return base - reduce;
}

void ListingPrinterSetup() {
    Printer().Page().Scale(0, 0, 10000, 7000);
    const int16_t kept = Draw.PrintFlag;
    Draw.PrintFlag = -1;
    Fontz(Fonts.FontCourier5);
    Draw.PrintFlag = kept;
}

void PrintListing(int tab) {
    if (tab < 0 || tab > 8) vb::Raise(vb::err::SubscriptOutOfRange, "no listing tab " + std::to_string(tab));
    RunListing(kMembers[tab]);
}

void PrintSummaryData() { PrintListing(0); }
void PrintCompleteData() { PrintListing(1); }
void PrintIntervalData() { PrintListing(2); }
void PrintAnalysesData() { PrintListing(3); }
void PrintWeatherData() { PrintListing(4); }
void PrintIndicesData() { PrintListing(5); }
void PrintCAPEdata() { PrintListing(6); }
void PrintStormTable() { PrintListing(7); }
void PrintFogTable() { PrintListing(8); }

void PrintNotes() {
    WHATSUB("PrintNotes");
    Draw.PrintFlag = -1;
    Fontz(Fonts.FontCourier6);
    const char* source = Words.OtherMSG == "WaveListing" ? "WaveListing" : "Notes";
    const auto it = PrintSources.Texts.find(source);
    // The text window's source: an empty text when its window is gone.
    const std::string text = it != PrintSources.Texts.end() && it->second ? it->second() : std::string();
    PrintDevice& printer = Printer();
    printer.PrintText(text);
    printer.EndDoc();
    Draw.PrintFlag = 0;
}

}  // namespace velt::printing
