#include "tools/printing/ListingPrinters.h"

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
};

const Member kMembers[9] = {
    {0, "Temp.Dat", 7, {102, 81, 63}, 7, true, 100, true, GridKind::Summary},
    {1, "Complete.Dat", 10, {100, 80, 65}, 7, true, 69, true, GridKind::None},
    {2, "Temp.Dat", 7, {102, 81, 63}, 6, false, 69, true, GridKind::Interval},
    {3, "Analyses.Dat", 10, {100, 80, 65}, 7, false, 69, true, GridKind::None},
    {4, "Weather.Dat", 10, {100, 80, 65}, 7, false, 69, true, GridKind::None},
    {5, "Indices.Dat", 10, {100, 80, 65}, 7, false, 69, true, GridKind::None},
    // The CAPE printer applies the set-up like the others, so that printed alone or after
    // another listing it prints with the same page and font.
    {6, "Temp.Dat", 7, {102, 81, 63}, 6, false, 69, true, GridKind::Cape},
    {7, "Stormy.Dat", 10, {100, 80, 65}, 7, false, 69, true, GridKind::None},
    {8, "FogTable.Dat", 10, {100, 80, 65}, 7, false, 69, true, GridKind::None},
};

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
    const int pageLength =
        filing ? kFilingPageLength : PageLength(m.base[0], m.base[1], m.base[2], m.reduce);
    long levels = Analysis.AllLvl;
    if (m.levelsTxt) levels = LevelsTxt();
    if (m.grid != GridKind::None) {
        long rows = m.grid == GridKind::Summary ? levels : (PrintSources.ListRows ? PrintSources.ListRows() : 0);
        StageGrid(m.grid, grid, rows);
    }
    const std::string margin(m.margin, ' ');
    const std::vector<std::string> input = ReadLines(Paths.DriveUser + m.input);
    const std::string separator(5, ' ');

    std::string out;
    auto write = [&out](const std::string& line) { out += line + kCRLF; };
    int k = pageLength - 1;
    Words.MSG = "start";
    for (const std::string& line : input) {
        if (line.empty()) continue;
        ++k;
        bool began = false;
        if (k == pageLength) {
            k = 0;
            began = true;
            if (!filing && Words.MSG != "start") write("NEWPAGE");
            for (int i = 0; i < 4; ++i) {
                write(" ");
                ++k;
            }
        }
        if (k == 4) {
            write(margin + "VELT:  " + Snd.VELTNAME + "  //  " + Snd.VELTINFO);
            write(" ");
            k += 2;
            if (dataType) {
                write(margin + "Data Type: " + Load.FileFormat + separator + "Integrated data levels: " +
                      std::to_string(levels));
                write(" ");
                k += 2;
                dataType = false;
            }
            if (location) {
                write(margin + "Lat: " + Snd.LatDMS + " " + Snd.LatHem + separator + "Lon: " + Snd.LonDMS + " " +
                      Snd.LonHem + separator + "Elev:" + vb::Str(Snd.ElevM) + " meters");
                write(" ");
                k += 2;
                location = false;
            }
            write(margin + std::string(m.rule, '_'));
            write(" ");
            k += 2;
        }
        if (began && m.grid != GridKind::None) {
            for (const std::string& h : GridHeadings(m.grid, grid, margin)) write(h);
            k += 4;
        }
        write(m.grid != GridKind::None ? line : margin + line);
        Words.MSG.clear();
    }
    vb::WriteFileAtomic(Paths.DriveUser + kFilingFiles[m.tab], out);
    if (filing) return;

    PrintDevice& printer = Printer();
    for (const std::string& line : ReadLines(Paths.DriveUser + kFilingFiles[m.tab])) {
        if (line == "NEWPAGE") {
            printer.NewPage();
        } else if (!line.empty()) {
            printer.PrintText(line);
        }
    }
    printer.EndDoc();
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
