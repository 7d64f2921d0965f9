/*
 * Fills the shared Refs with the diagram's fixed tables and draws the ISA lines, the reference
 * sounding and the dry adiabats. Curves has to run before PlotICAO and PlotReference have data to
 * draw, while ThetaPlot works from a formula and needs no table. Each table carries its own count
 * at (0,0), and that count bounds the loops that walk it. Reading the reference sounding passes
 * through the current sounding Snd and overwrites it. The two table-drawing functions change the
 * line width of the surface and set a standard width again at their end.
 */
#include "diagram/ReferenceCurves.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "analysis/LookupTables.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Transforms.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace velt {

namespace {

constexpr long kSatTableSize = 32;
constexpr long kMixTableSize = 40;
constexpr double kKappa = 0.2856;
constexpr double kOffset = 273.16;

constexpr std::string_view kAdvice =
    "Please try the following before contacting NIV for assistance.  Right-click on the VELT desktop Icon, then "
    "select 'Run as Administrator'.  This often fixes sthe problem.";

// An empty folder stays empty instead of becoming "/", so a name appended to it stays relative and
// does not point at the root.
std::string Folder(const std::string& f) {
    if (f.empty() || f.back() == '/') return f;
    return f + "/";
}

// The folder of REFERENCE.DAT: DriveRef when it exists, else the program folder.
std::string ReferenceFolder() {
    const std::string ref = Folder(Refs.DriveRef);
    // The error_code overload does not throw: a path that cannot be examined counts as no folder
    // and the program folder is used.
    std::error_code ec;
    if (!ref.empty() && std::filesystem::is_directory(ref, ec)) return ref;
    return Folder(Paths.DriveP);
}

// Reports a table that could not be read; in the unattended modes the text is kept instead.
void TableProblem(const std::string& text) {
    if (Modes.quiet()) {
        // One text is kept, so when several tables fail in a quiet run the last one reported
        // remains.
        Words.StoredError = text;
        return;
    }
    platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, std::string(kInitProblemTitle));
}

std::string AccessText(const std::string& path) {
    return std::string(vb::CrLf2) +
           "The file can not be found in or you do not have full administrative access to this computer "
           "folder\\path ..." +
           std::string(vb::CrLf2) + path + std::string(vb::CrLf2) + std::string(kAdvice);
}

// A curve table: the count, then per curve its value, its point count and its points.
void ReadCurveTable(const std::string& path, vb::Array2<float>& table, long size) {
    // Sized before the file is opened, so a file that cannot be read still leaves a table with its
    // full bounds. The counts in the file must fit within size. Curve 2 with 3 points, for
    // example, fills (0,2), (2,0) and (2,1) to (2,3).
    table.redim(size, size);
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(path));
    table(0, 0) = in.readSingle();
    const long curves = vb::CLng(table(0, 0));
    for (long c = 1; c <= curves; ++c) {
        table(0, c) = in.readSingle();
        table(c, 0) = in.readSingle();
        const long points = vb::CLng(table(c, 0));
        for (long k = 1; k <= points; ++k) table(c, k) = in.readSingle();
    }
}

// Borrows LoadRAW, which reads into Snd, and copies the levels and winds from there into Refs. The
// count is set to 0 first, so with a missing file or a failed load PlotReference finds no levels
// and draws nothing.
void ReadReferenceSounding() {
    Refs.RefPT.redim(0, 0);
    Refs.RefPT(0, 0) = 0;
    Paths.DriveFileName = ReferenceFolder() + std::string(kReferenceFileName);
    Words.MSG = "REFERENCE.DAT";
    const std::string path = vb::ResolvePath(Paths.DriveFileName);
    if (!vb::FileExists(path)) return;
    Paths.DriveFileName = path;
    try {
        LoadRAW("NO");
        Refs.RefPT.redim(Snd.PresLvl, 3);
        Refs.RefWind.redim(Snd.WindLvl, 3);
        Refs.RefPT(0, 0) = Snd.PresLvl;
        for (long k = 1; k <= Snd.PresLvl; ++k) {
            Refs.RefPT(k, 1) = Snd.PRS(k);
            Refs.RefPT(k, 2) = Snd.TMP(k);
            Refs.RefPT(k, 3) = Snd.DPT(k);
        }
        Refs.RefWind(0, 0) = Snd.WindLvl;
        for (long k = 1; k <= Snd.WindLvl; ++k) {
            Refs.RefWind(k, 1) = static_cast<float>(Snd.HGT(k));
            Refs.RefWind(k, 2) = Snd.DIR(k);
            Refs.RefWind(k, 3) = Snd.SPD(k);
        }
        Refs.RefElev = Snd.ElevM;
    } catch (const vb::RuntimeError&) {
        // The reference sounding keeps what was stored so far; nothing is said.
    }
}

// Clears the counts and station data but not the level arrays, so the reference levels are still
// in Snd, beyond a count of 0. Code reading Snd must go by PresLvl and WindLvl.
void EmptyCurrentSounding() {
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    Snd.ElevF = 0;
    Snd.Latitude = 0;
    Snd.Longitude = 0;
    Snd.LatDM = 0;
    Snd.LonDM = 0;
}

void ReadIsaTable() {
    Words.MSG = "ICAO";
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Folder(Paths.DriveP) + std::string(kIsaTableName)));
    const float n = in.readSingle();
    const long rows = vb::CLng(n);
    // Unlike the curve tables, this one takes its size from the count in the file, so the count
    // has to be read before the redim.
    Refs.ISATable.redim(rows, 2);
    Refs.ISATable(0, 0) = n;
    for (long i = 1; i <= rows; ++i) {
        Refs.ISATable(i, 1) = in.readSingle();
        Refs.ISATable(i, 2) = in.readSingle();
    }
}

// The line width of the ISA and reference lines: w, at least 1; four times that on the printer.
void SetCurveWidth(int w) {
    if (w < 1) w = 1;
    DrawTarget().SetDrawWidth(Printing() ? 4 * w : w);
}

// Sets a fixed standard width, not the one in force before SetCurveWidth: 1 on the printer,
// ThickLines + 1 on the screen.
void ResetCurveWidth() {
    if (Printing()) {
        DrawTarget().SetDrawWidth(1);
    } else {
        ScreenSurface().SetDrawWidth(Pgm.ThickLines + 1);
    }
}

// Chooses the table row whose segment carries the ISA label for a given top pressure. PlotICAO
// puts the label at the lower end of that segment, one row earlier: a top of 100 mb gives row 3,
// so the label sits at row 2. The rows are tied to the order of VELT.IKO and must change with it.
int IsaLabelRow(float top) {
    if (top == 1) return 7;
    if (top == 5) return 6;
    if (top == 10) return 5;
    if (top == 50) return 4;
    if (top > 400) return 2;
    return 3;
}

// One dew-point segment of the reference sounding in dashes of 20u with gaps of 10u.
void DashSegment(double x1, double y1, double x2, double y2, long colour) {
    const double u = Cfg.TTdThickLines + 1;
    const double dx = std::abs(x2 - x1), dy = y2 - y1;
    const double L = std::sqrt(dx * dx + dy * dy);
    // Each segment starts its own dash pattern, and one no longer than a gap is left out.
    if (L <= 10 * u) return;
    const long H = static_cast<long>(L / (30 * u));
    // A rest of at least 10u earns one more dash. With u = 2 the period is 60: a length of 80
    // gives H = 1 and a rest of 20, so K = 2, while a length of 70 leaves 10 and K stays 1.
    const bool remainder = L - 30 * u * static_cast<double>(H) >= 10 * u;
    const long K = remainder ? H + 1 : H;
    const double sx = x2 - x1 > 0 ? 1 : -1;
    const double top = Layout.DiagTop;
    double s = 0;
    double ax = x1, ay = y1;
    for (long j = 1; j <= K; ++j) {
        s += 20 * u;
        double bx = x1 + sx * dx * s / L, by = y1 + dy * s / L;
        // The extra dash may be shorter than 20u, so it ends at the segment's end. In the example
        // of length 80 it starts at 60 and would otherwise run on to 100.
        if (j == K && remainder) {
            bx = x2;
            by = y2;
        }
        if (ay >= top && by >= top && ax != bx) Lines(ax, ay, bx, by, colour, 0);
        s += 10 * u;
        ax = x1 + sx * dx * s / L;
        ay = y1 + dy * s / L;
    }
}

}  // namespace

// Gives both arrays their element (0,0), so that PlotReference can read the level count even
// before Curves has run.
ReferenceData::ReferenceData() {
    RefPT.redim(0, 0);
    RefWind.redim(0, 0);
}

void Curves() {
    WHATSUB("Curves");
    ReadReferenceSounding();
    // Snd now holds the reference sounding, which must not pass for one the user loaded.
    EmptyCurrentSounding();

    // Each table has its own try block, so a failure in one is reported and the next is still
    // read.
    try {
        ReadIsaTable();
    } catch (const vb::RuntimeError&) {
        TableProblem("The VELT.IKO data file is missing or corrupt." + std::string(vb::CrLf) +
                     "This file generates the ICAO sounding curve.");
    }

    const std::string satPath = Folder(Paths.DriveAllUsers) + std::string(kSatTableName);
    try {
        Words.MSG = "SAT";
        ReadCurveTable(satPath, Refs.SatTable, kSatTableSize);
    } catch (const vb::RuntimeError&) {
        TableProblem("The VELT.SAT data file is missing or corrupt." + std::string(vb::CrLf) +
                     "This file generates the Saturation Adiabats." + AccessText(satPath));
    }

    const std::string wetPath = Folder(Paths.DriveAllUsers) + std::string(kWetTableName);
    try {
        Words.MSG = "WET";
        ReadCurveTable(wetPath, Refs.MixTable, kMixTableSize);
    } catch (const vb::RuntimeError&) {
        TableProblem("The VELT.WET data file is missing or corrupt." + std::string(vb::CrLf) +
                     "This file generates the Mixing Ratio lines." + AccessText(wetPath));
        Words.MSG.clear();
        return;
    }
    Paths.DriveFileName.clear();
}

// Joins points of equal potential temperature by Poisson's equation: 293.16 K gives 20 deg C at
// 1000 mb and about -32.7 at 500 mb. StepP must be positive or the loop does not end, and EndP
// must be above 0 because P is a divisor. When the step does not divide the range, the line stops
// short of EndP: 1000 to 300 by 200 ends at 400.
void ThetaPlot(double thetaK, int16_t StartP, int16_t EndP, int16_t StepP, long Color) {
    WHATSUB("ThetaPlot");
    const bool skewT = Cfg.DiagramType == 1;
    double px = 0, py = 0;
    for (float P = StartP; P >= EndP; P -= StepP) {
        const double T = thetaK / vb::Pow(1000 / static_cast<double>(P), kKappa) - kOffset;
        const double y = Skew(P, "nullStable");
        const double x = skewT ? TempSkew(T, P) : temp(T);
        // The first pass has no previous point yet and just stores its position.
        if (P < StartP) Lines(px, py, x, y, Color, 0);
        px = x;
        py = y;
    }
}

std::string IsaLabel(int offset) {
    std::string sign;
    if (offset < 0) {
        sign = "-";
    } else if (offset > 0) {
        sign = "+";
    } else {
        sign = "\xB1 ";
    }
    // A one-digit offset gets an extra space to keep the length of the two-digit labels: 5 gives
    // "ISA  +5", 10 gives "ISA +10".
    if (offset == 5 || offset == -5) sign = " " + sign;
    return "ISA " + sign + std::to_string(std::abs(offset));
}

void PlotICAO(bool labelPass) {
    WHATSUB("PlotICAO");
    if (Cfg.VerticalMode_s == "KM") return;
    if (labelPass) {
        Words.MSG.clear();
        if (Cfg.ICAOEvery == 0) return;
    }
    SetCurveWidth(Cfg.TTdThickLines - 1);
    int s = 5 * Cfg.ICAOEvery;
    // A step of 0 means the plain ISA line without its family. ICAOEvery = 2 gives a step of 10,
    // so offsets run -60, -50 and so on up to 30.
    if (!Cfg.ICAOLine || Modes.CompareMode || Modes.OverlayMode) s = 0;
    int first = 0, last = 0;
    if (s != 0) {
        first = -60;
        last = 30;
        TransY();
        Fontz(FontArialC);
    } else {
        // With first and last both 0 the loop runs once, but the step must not be 0 or it would
        // never end.
        s = 1;
    }
    const long n = vb::CLng(Refs.ISATable(0, 0));
    const float top = Cfg.MBLimit;
    const int row = IsaLabelRow(top);
    for (int o = first; o <= last; o += s) {
        float P1 = Refs.ISATable(1, 1), T1 = o + Refs.ISATable(1, 2);
        for (long i = 2; i <= n; ++i) {
            const float P2 = Refs.ISATable(i, 1), T2 = o + Refs.ISATable(i, 2);
            // Pressure falls from row to row, so the first row above the diagram's top ends this
            // line; the next offset still follows.
            if (P2 < top) break;
            const DiagramPoint a = PlaceState(T1, P1), b = PlaceState(T2, P2);
            if (!labelPass) Lines(a.x, a.y, b.x, b.y, Draw.ForeColorNum, 0);
            P1 = P2;
            T1 = T2;
            if (!labelPass || i != row) continue;
            // Labels closer than 100 units to either side of the frame are left out, so their
            // boxes do not spill far over it.
            if (!(Layout.DiagLeft + 100 < a.x && a.x < Layout.DiagLeft + Layout.DiagFrameWidth - 100)) continue;
            // Moves the label up by 100 when the top is above 400 mb, otherwise down by half the
            // top pressure: a top of 100 shifts it by 50.
            const double yo = top > 400 ? -100 : vb::RoundEven(top / 2);
            const double wx = o > 0 ? 15 : 0;
            Lines(a.x - 100, a.y + 25 + yo, a.x + 195 + wx, a.y + 160 + yo, Draw.ShadeColor2, 2);
            Prints(a.x - 75, a.y + 50 + yo, IsaLabel(o), Draw.BackColorNum);
        }
    }
    ResetCurveWidth();
}

void PlotReference() {
    WHATSUB("PlotReference");
    SetCurveWidth(Cfg.TTdThickLines - 2);
    const long colour = Pgm.ScreenColor == 15 ? 4 : 6;
    const long n = vb::CLng(Refs.RefPT(0, 0));
    const float top = Cfg.MBLimit;
    // With a count of 0 the array has no row 1, so the first level may not be read.
    if (n >= 1) {
        float P1 = Refs.RefPT(1, 1), T1 = Refs.RefPT(1, 2);
        for (long k = 2; k <= n; ++k) {
            const float P2 = Refs.RefPT(k, 1), T2 = Refs.RefPT(k, 2);
            if (P2 < top) break;
            const DiagramPoint a = PlaceState(T1, P1), b = PlaceState(T2, P2);
            Lines(a.x, a.y, b.x, b.y, colour, 0);
            P1 = P2;
            T1 = T2;
        }
        float D1 = Refs.RefPT(1, 3);
        // The temperature loop has moved P1 up the sounding, so the dew-point trace has to start
        // again from the first level.
        P1 = Refs.RefPT(1, 1);
        for (long k = 2; k <= n; ++k) {
            const float P2 = Refs.RefPT(k, 1), D2 = Refs.RefPT(k, 3);
            // A missing dew point breaks the trace on both sides: if level 3 is missing, segments
            // 2-3 and 3-4 are skipped and drawing resumes at 4-5. P1 and D1 still advance, so the
            // gap is not bridged.
            if (D1 != kMissingDewPoint && D2 != kMissingDewPoint) {
                const DiagramPoint a = PlaceState(D1, P1), b = PlaceState(D2, P2);
                if (a.x != 0 && a.y >= Layout.DiagTop && b.y >= Layout.DiagTop) DashSegment(a.x, a.y, b.x, b.y, colour);
            }
            P1 = P2;
            D1 = D2;
        }
    }
    ResetCurveWidth();
}

}  // namespace velt
