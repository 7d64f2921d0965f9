/*
 * Runs one cross-section analysis from parameter word to drawn isolines, or draws the stored
 * analyses again. RunSectionAnalysis enters a parameter in the list of analyses and
 * RedrawSectionAnalyses asks for a replay; both hand their request to CrossSection_GridX through
 * Words.MSG and Words.OtherMSG. A new analysis is checked, gridded, smoothed, scaled, optionally
 * colour filled and then contoured, while a replay reads stored grids and isolines instead. State
 * is shared through the global XAnal, whose Contour and Fill parts are filled just before the
 * contouring and fill routines are called. An analysis that must be taken back reports "UndoAnal"
 * in Words.OtherMSG, and RunSectionAnalysis then removes its entry.
 */
#include "xsection/SectionToolbar.h"
#include "xsection/SectionAnalysis.h"

#include <algorithm>
#include <cmath>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "platform/Prompts.h"
#include "xsection/SectionCutOff.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionLabels.h"
#include "sounding/FloodBars.h"
#include "xsection/SectionState.h"

namespace velt {
namespace {

namespace st = platform::style;
const std::string kCrLf2(vb::CrLf2);

bool OneOf(std::string_view gx, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), gx) != codes.end();
}

// Links may be left uninstalled; calling an empty std::function would throw, so an unset link is
// passed over.
void Call(const std::function<void()>& f) {
    if (f) f();
}

// An unallocated array gives -1, so a test such as Top(a) >= s fails for every sounding number
// from 1 up and the element is not read.
template <class T>
long Top(const vb::Array<T>& a) {
    return a.allocated() ? a.ubound() : -1;
}

void Check(const std::string& text) { LogCheck("CrossSection:GridX:" + text); }

// The first isoline with the values it is found from: k the minimum truncated toward zero,
// x = k / interval, iL the multiple of the interval taken when x is not whole.
struct FirstIsolineSteps {
    float k = 0, x = 0;
    long iL = 0;
    float first = 0;
};
// Finds the value the isolines start from, keeping the intermediate steps because AnalysisRoad
// logs each of them. With minX 7.3 and interval 2, k is 7, x is 3.5, iL is 7 / 2 = 3 and the start
// is 6. The interval must not be zero; GridXRun replaces a zero before the run gets here.
FirstIsolineSteps FindFirstIsoline(float minX, float intervalX) {
    FirstIsolineSteps s;
    s.k = float(vb::Fix(minX));
    s.x = s.k / intervalX;
    s.first = minX;
    // When k is a whole multiple of the interval, the minimum itself stays the start and iL stays
    // 0: minX 8 with interval 2 starts at 8.
    if (std::fabs(s.x) == std::fabs(float(vb::RoundEven(s.x)))) return s;
    // The integer division needs a divisor that does not round to zero, so intervals below 0.5
    // take iL 0. Exactly 0.5 would also round to 0 under half-even rounding, but k / 0.5 is always
    // whole, so that interval has already returned above.
    s.iL = intervalX < 0.5f ? 0 : long(vb::RoundEven(s.k)) / long(vb::RoundEven(intervalX));
    s.first = intervalX * float(s.iL);
    return s;
}

// 11 the hourglass, 0 the windows' own pointer.
void Pointer(int number) {
    if (Flood.ScreenPointer) Flood.ScreenPointer(number);
}

// These parameters are drawn as a single line, not as a contoured field. The match is exact,
// including case, and the answer sets OneLiner in AnalysisRoad, which turns off cropping,
// smoothing, scaling and colour fill.
bool IsLevelLineWord(std::string_view gx) {
    return OneOf(gx, {"100mb", "150mb", "200mb", "250mb", "300mb", "400mb", "500mb", "600mb", "700mb", "850mb",
                      "925mb", "1000mb", "Tropopause", "CCL", "LFC", "LCL", "MixHgt"});
}

// Passes the current AutoRunX along, so callers need not distinguish attended from unattended runs
// themselves.
int Box(const std::string& text, int style, const std::string& title) {
    return AnalysisBox(text, style, title, XAnal.AutoRunX);
}

// The "Cross-Section Error" ends a run through the closing steps; the reset ends it at once.
struct ResetRequested {};

void ToggleCursor() { Call(XAnalysisLinks.LineHighlight); }

// The drawing driver's empty section; until it is installed, the cleared surface with the
// plot frame.
void EmptySection(const SectionAnalysisState& x) {
    if (XAnalysisLinks.GraphX) {
        XAnalysisLinks.GraphX("");
    } else if (Draw.DrawSurface) {
        // Without the link and without a drawing surface nothing is drawn, and the call still
        // returns normally.
        const SectionDrawArea& a = x.Contour.Area;
        ScreenSurface().Cls();
        Lines(a.GraphLeft, a.GraphTop, a.GraphLeft + a.base, a.GraphTop + a.GraphHeight, x.Contour.Opt.ForeColorNum, 1);
    }
    SectionProc("GridX");
}

// The isoline labels take the section's label font (by the label size and line thickness).
void LabelFont(const SectionAnalysisState&) { ContourLabelFont(); }

// The plot and the soundings' grid columns, completed from the open section where the
// window left them empty.
void PrepareSection(SectionAnalysisState& x) {
    // The vectors filled here are numbered from 1 with slot 0 unused, hence the sizes of count +
    // 1. A wrong size is the sign that the window supplied nothing usable; a vector of the right
    // size is kept as it is.
    SectionContouring& c = x.Contour;
    SectionDrawArea& a = c.Area;
    // Printing draws through the primitives on the printer (Draw.PrintFlag).
    c.Opt.PrintMode = Draw.PrintFlag != 0;
    a.iMax = c.Opt.GridResolution;
    a.iMaxPanel = a.iMax;
    // The rows are shared among the panels: a resolution of 200 with 2 panels gives 100 rows each.
    // A panel count of 0 is treated as 1, which also avoids a division by zero.
    a.jMax = int(vb::RoundEven(double(c.Opt.GridResolution) / std::max(1, c.Opt.SectionPanels)));
    if (x.iSetX <= 0) x.iSetX = Section.iSetX;
    if (int(x.SndX.size()) != x.iSetX + 1) {
        x.SndX.assign(size_t(x.iSetX) + 1, a.GraphLeft);
        // Positions are scaled so that the last sounding falls on the right edge. With positions
        // 0, 50 and 200 and a base of 8000, the soundings stand 0, 2000 and 8000 from GraphLeft.
        // If the last position is 0 or not available, all of them go to the left edge instead of
        // dividing by zero.
        const float last = x.iSetX >= 1 && Top(XData.PosX) >= x.iSetX ? XData.PosX(x.iSetX) : 0;
        for (int s = 1; s <= x.iSetX; ++s) {
            const float pos = Top(XData.PosX) >= s ? XData.PosX(s) : 0;
            x.SndX[size_t(s)] = last != 0 ? a.GraphLeft + pos / last * a.base : a.GraphLeft;
        }
    }
    // Uses SndX, so it has to follow the block above. The offset from the left edge becomes a
    // column numbered from 1, and the clamp keeps a sounding on the right edge from landing one
    // column beyond the grid.
    if (int(x.SoundingCol.size()) != x.iSetX + 1) {
        x.SoundingCol.assign(size_t(x.iSetX) + 1, 1);
        for (int s = 1; s <= x.iSetX; ++s)
            x.SoundingCol[size_t(s)] =
                std::clamp(int(vb::RoundEven((x.SndX[size_t(s)] - a.GraphLeft) * a.GridPerX())) + 1, 1, a.iMax);
    }
    if (int(c.LandRow.size()) != a.iMax + 1) c.LandRow.assign(size_t(a.iMax) + 1, 10000);
}

// Gathers what RunParameterCheck needs to know of each sounding. An installed CheckedSoundings
// link replaces the whole collection; otherwise the values come from XData, and whatever is not
// allocated there keeps its default.
std::vector<CheckedSounding> SoundingsForChecks(const SectionAnalysisState& x) {
    if (XAnalysisLinks.CheckedSoundings) return XAnalysisLinks.CheckedSoundings();
    std::vector<CheckedSounding> out;
    for (int s = 1; s <= x.iSetX; ++s) {
        CheckedSounding k;
        if (Top(XData.PTLvlX) >= s) k.PTLvl = XData.PTLvlX(s);
        if (Top(XData.WindLvlX) >= s) k.WindLvl = XData.WindLvlX(s);
        if (Top(XData.OmegaFlagX) >= s) k.OmegaFlag = XData.OmegaFlagX(s);
        // Levels are numbered from 1, so slot 0 is only filler. The defaults stay in place when
        // the level arrays do not reach this sounding.
        k.PRS.assign(size_t(k.PTLvl) + 1, 0);
        k.DPT.assign(size_t(k.PTLvl) + 1, kMissingDew);
        k.LIQW.assign(size_t(k.PTLvl) + 1, 0);
        k.VDEN.assign(size_t(k.PTLvl) + 1, 0);
        // The bounds of PRSx decide for all four level arrays, so the others must have the same
        // extent. A sounding is copied with all its levels or with none of them.
        const bool levels = XData.PRSx.allocated() && XData.PRSx.ubound(1) >= s && XData.PRSx.ubound(2) >= k.PTLvl;
        for (int l = 1; levels && l <= k.PTLvl; ++l) {
            k.PRS[size_t(l)] = XData.PRSx(s, l);
            k.DPT[size_t(l)] = XData.DPTx(s, l);
            k.LIQW[size_t(l)] = XData.LIQWx(s, l);
            k.VDEN[size_t(l)] = XData.VDENx(s, l);
        }
        // A sounding without a place of its own counts as reaching the section top.
        k.TopWindY = size_t(s) < x.Checks.WindTopY.size() ? x.Checks.WindTopY[size_t(s)] : x.Checks.TopY;
        out.push_back(std::move(k));
    }
    return out;
}

// "VELTland_" + panel + ".txt" in the settings folder: the soundings' grid columns and the
// ground row of every grid column of a Custom View panel.
void ReadTerrainFile(SectionAnalysisState& x) {
    const std::string path = vb::ResolvePath(Paths.DriveConfigs + "VELTland_" + x.PanelNum_s + ".txt");
    vb::ItemReader in = vb::ItemReader::FromFile(path);
    // The first two items are read only to move past them; the two counts follow, then one column
    // per sounding and one row per grid column. The reads must stay in this order.
    in.readString();
    in.readString();
    const long soundings = in.readLong();
    const long columns = in.readLong();
    // The counts are tested before they size anything, so a damaged file can cause neither a
    // negative size nor a huge allocation.
    if (soundings < 0 || columns < 0 || soundings > kSectionLimit || columns > 20000) vb::Raise(62, path);
    // Replaces the columns and ground rows that PrepareSection filled in, which is why GridXRun
    // reads the file after that call.
    x.SoundingCol.assign(size_t(soundings) + 1, 1);
    for (long s = 1; s <= soundings; ++s) x.SoundingCol[size_t(s)] = in.readInteger();
    x.Contour.LandRow.assign(size_t(columns) + 1, 10000);
    for (long c = 1; c <= columns; ++c) x.Contour.LandRow[size_t(c)] = in.readInteger();
}

void ColorBarSetFor(SectionAnalysisState& x, int paramCode) {
    if (XAnalysisLinks.ColorBarSet)
        XAnalysisLinks.ColorBarSet(x.Fill.Gradient, "thermo", paramCode);
    else
        DefaultColorBarSet(x.Fill.Gradient, "thermo", paramCode);
    SectionProc("GridX");
}

// Hands the current analysis to Colorize and takes its results back. The fill receives pointers to
// x.Grid and x.CropMask, not copies, so both must stay alive and unchanged while Colorize runs.
void RunColorize(SectionAnalysisState& x) {
    SectionColorFill& f = x.Fill;
    f.GX_s = x.GX_s;
    f.ParamIndex = x.ParamCode;
    f.Grid = &x.Grid;
    f.MaxC = x.MaxC;
    f.MinC = x.MinC;
    f.Area = x.Contour.Area;
    f.GrdSmo = x.GrdSmo;
    f.TerrainRow = x.Contour.LandRow;
    // The gridding marks what the soundings cover; the fill leaves out what they do not.
    if (x.CropTF && x.XMask.iMax() > 0) {
        // The two masks have opposite senses: a cell marked 1 in XMask becomes 0 here, and any
        // other value becomes 1.
        x.CropMask = SectionGrid(x.XMask.iMax(), x.XMask.jMax(), 0.0f);
        for (int i = 0; i <= x.XMask.iMax(); ++i)
            for (int j = 0; j <= x.XMask.jMax(); ++j) x.CropMask(i, j) = x.XMask(i, j) == 1 ? 0.0f : 1.0f;
        f.CropMask = &x.CropMask;
    } else {
        f.CropMask = nullptr;
    }
    f.CropAnalyses = x.CropTF;
    // A time section of quality-checked winds is cut below the first wind symbol.
    f.CutY = SectionCutY(x.CropTF);
    f.ColorizeFirst = x.Contour.Opt.ColorFill;
    f.SectionPanels = x.Contour.Opt.SectionPanels;
    f.DiagramForeColor = x.Contour.Opt.ForeColorNum;
    f.DiagramBackColor = x.Contour.Opt.BackColorX;
    f.ExtraNames = {x.Names.ExtraName1, x.Names.ExtraName2, x.Names.ExtraName3};
    f.Unattended = x.AutoRunX;
    // A default is installed only when no name lookup is set, and it stays for later fills. It
    // reads the temperature unit when called, so a later change of unit is followed.
    if (!f.GetNames) f.GetNames = [](int n) { return CrossSectionGetNames(n, XAnal.TempUnit_s); };
    f.AnalysisDrawn = false;
    Colorize(f, "");
    SectionProc("GridX");
    x.MaxK = f.MaxK;
    x.MinK = f.MinK;
    // The fill counts as data found and, when it painted, as drawn.
    if (f.AnalysisHasData) x.DataFound = true;
    // The flags are only ever raised here, so a fill that painted nothing does not erase what was
    // found before.
    if (f.AnalysisDrawn) x.IsolineSeen = true;
}

// Ends a run that got as far as data: draws the legends, then tells the user when nothing was
// found or nothing was drawn. It works from DataFound, IsolineSeen and AboveTop, which must be
// final by the time it is called.
void EndSteps(SectionAnalysisState& x) {
    Check("1100  GX$ = " + x.GX_s + "  DataFound =" + vb::Str(x.DataFound ? -1 : 0) +
          "  IsolineSeen =" + vb::Str(x.IsolineSeen ? -1 : 0));
    x.RedrawRoad = false;
    if (Words.MSG != "Cancel" && x.LegendMode > 0 && x.DataFound) Call(XAnalysisLinks.Legends);
    // Printed output gets no notices, and neither does a run with no analysis in the list unless a
    // panel is being refreshed.
    if (x.Contour.Opt.PrintMode || !(x.BosXC > 0 || x.PanelRefresh)) return;
    // F2 is prepared for every analysis that found data and drew nothing; an unattended run
    // keeps its text for the run's log instead of showing it, and keeps the entry.
    const bool f2 = x.DataFound && !x.IsolineSeen && !x.AboveTop;
    // "UndoAnal" asks RunSectionAnalysis to take the entry out of the list again. It is set
    // whether or not a notice is shown.
    if (!x.DataFound) {
        x.UndoAnalFlag = -1;
        Words.OtherMSG = "UndoAnal";
    }
    if (!x.DataFound && !x.IsolineSeen) {
        const auto names = XAnalysisLinks.GetNames ? XAnalysisLinks.GetNames(x.ParamCode)
                                                   : CrossSectionGetNames(x.ParamCode, x.TempUnit_s);
        const std::string text = "No " + names.first + " data found.";
        if (x.AutoRunX) {
            AnalysisBox(text, st::OKOnly, "", true);
        } else {
            // The cursor link is called once before and once after the notice; the two calls must
            // stay paired.
            ToggleCursor();
            platform::Surface* surface = Draw.DrawSurface;
            if (XAnalysisLinks.ShowMessages)
                XAnalysisLinks.ShowMessages("", text, 3);
            else
                platform::CurrentPrompts().MsgBox(text, st::OKOnly | st::Information, "");
            // The notice may have drawn elsewhere; the section is the drawing surface again.
            Draw.DrawSurface = surface;
            ToggleCursor();
        }
    }
    if (f2) {
        const std::string text =
            "There is either insufficient data available for this diagram/grid size, or the data Interval is too "
            "large." + kCrLf2 + "Try one or more of the following ..." + kCrLf2 +
            "-  Reduce the analysis interval (if option exists for this data)\r" + "-  Lower the upper " +
            x.Contour.Opt.PressureUnits_s + " level as much as possible (Diagram Options, Tab 1)\r" +
            "   (Expand the lower layer of interest as much possible.)\r" +
            "-  Increase the grid matrix resolution (Diagram Options, Tab 3)\r" +
            "-  Reduce the number of smoothing passes (Diagram Options, Tab 3)\r";
        // The meteogram button keeps the notice quiet while it switches its strips off.
        if (x.AutoRunX || x.NoPrompts || xtool::XTool.QuietGrid) {
            AnalysisBox(text, st::OKOnly, "Data found but not graphed ...", true);
        } else {
            Box(text, st::OKOnly, "Data found but not graphed ...");
            x.UndoAnalFlag = -1;
            Words.OtherMSG = "UndoAnal";
        }
    }
}

// Runs after a normal end and after a reported run-time error alike, so it cannot count on the
// analysis having got anywhere. Only a reset skips it.
void ClosingSteps(SectionAnalysisState& x) {
    const SectionDrawArea& a = x.Contour.Area;
    const SectionLineOptions& o = x.Contour.Opt;
    Check("1300  BosXC =" + vb::Str(x.BosXC) + "  GX$ = " + x.GX_s);
    Pointer(0);
    if (Draw.DrawSurface || Printing()) DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    // Draws the plot frame again over the finished analysis. A replay leaves it out, unless
    // OtherMSG was changed to "UndoAnal" on the way.
    if (Words.OtherMSG != "Redraw Analyses")
        Lines(a.GraphLeft, a.GraphTop, a.GraphLeft + a.base, a.GraphTop + a.GraphHeight, o.ForeColorNum, 1);
    if (x.CursorLineOn && x.ToolRunning) ToggleCursor();
    if (a.GraphBottom() > 3500 && !x.PanelRender)
        Lines(900, a.GraphBottom() + a.StripHeight + 350, 4000, a.GraphBottom() + a.StripHeight + 450, o.BackColorX, 2);
    Call(XAnalysisLinks.FileTitle);
    x.Contour.LabelSlots.Clear();
    if (x.BosXC > 0 && x.DataFound) Call(XAnalysisLinks.CategoryLegend);
}

// Called when an entry in the list has no parameter word. It empties the list, and because the
// exception bypasses ClosingSteps it must itself clear the busy flag and restore the pointer.
void Reset(SectionAnalysisState& x) {
    Box("VELT needs to reset program memory." + kCrLf2 +
            "If this continues, please send your dataset to NIV for assistance." + kCrLf2 + "Dataset File: " +
            Words.DataSet_s,
        st::OKOnly, "Automatic Refresh");
    Call(XAnalysisLinks.MnuRefresh);
    XBusy.BusyFlag = 0;
    Pointer(0);
    x.BosXC = 0;
    // Slot 0 stays, since the codes are numbered from 1.
    x.BosXCodes.assign(1, 0);
    Call(XAnalysisLinks.HideToolbar);
    throw ResetRequested{};
}

// The per-parameter contouring settings from the driver's variables.
void PrepareContour(SectionAnalysisState& x) {
    SectionContouring& c = x.Contour;
    c.GX_s = x.GX_s;
    c.ParamCode = x.ParamCode;
    c.OneLiner = x.OneLiner;
    c.RedrawRoad = x.RedrawRoad;
    // A kboss of 0, as in a run with no entry in the list, counts as 1 for the contouring.
    c.kboss = std::max(1, x.kboss);
    c.Grid = &x.Grid;
}

// Draws the listed analyses again in the order they were added. Names, colours and widths are
// looked up afresh, while grids and isolines come from storage, so nothing is checked, gridded or
// smoothed again.
void RedrawLoop(SectionAnalysisState& x) {
    SectionContouring& c = x.Contour;
    TransN();
    Fontz(platform::Font{"Arial", 8});
    for (x.kboss = 1; x.kboss <= x.BosXC; ++x.kboss) {
        // A list shorter than BosXC yields number 0 rather than a read past its end.
        const int number = size_t(x.kboss) < x.BosXCodes.size() ? x.BosXCodes[size_t(x.kboss)] : 0;
        x.GX_s.clear();
        x.OneLiner = x.MeteoTF = false;
        const ParameterLookup look = SectionParameterWord(number, x.Names);
        x.GX_s = look.GX_s;
        x.OneLiner = look.OneLiner != 0;
        x.MeteoTF = look.MeteoTF != 0;
        c.LineWidth = x.Contour.Intervals.ParamWidth[size_t(std::clamp(number, 0, kLastSectionParameter))];
        c.LabelSlots.Clear();
        Check("1200  GX$ = " + x.GX_s);
        Check("1201  kboss =" + vb::Str(x.kboss));
        // Reset does not return, so the code below can rely on a word being there.
        if (x.GX_s.empty()) Reset(x);
        x.ParamCode = number;
        if (x.MeteoTF) {
            // Must use the same offset as AnalysisRoad, so that GraphMeteo gets the same index on
            // a replay as on the first drawing.
            x.MeteoIndex = x.ParamCode - 55;
            Call(XAnalysisLinks.GraphMeteo);
            SectionProc("GridX");
            continue;
        }
        // Only the first analysis can be the colour fill, because EmptySection starts the plot
        // anew and would wipe out anything drawn earlier. The fill therefore lies beneath the
        // isolines of the analyses that follow.
        if (c.Opt.ColorFill && x.kboss == 1 && !x.OneLiner) {
            // The head is read first without the grid; the larger read follows only when the
            // stored fill belongs to this parameter.
            const StoredColorFill head = ReadQuickColor(false);
            x.MaxX = head.MaxX;
            x.MinX = head.MinX;
            x.MaxC = head.MaxC;
            x.MinC = head.MinC;
            if (head.GX_s == x.GX_s) {
                x.Colorized = 1;
                x.ColorFillName = x.GX_s;
                StoredColorFill all = ReadQuickColor(true);
                x.Grid = std::move(all.Grid);
            }
            ColorBarSetFor(x, x.ParamCode);
            EmptySection(x);
            if (x.Grid.iMax() > 0) RunColorize(x);
            continue;
        }
        const std::vector<StoredIsoline> lines = ReadPointFiles(x.GX_s);
        SectionProc("GridX");
        int largest = 0;
        for (const StoredIsoline& l : lines) largest = std::max(largest, l.Last);
        // One buffer serves all the isolines of the parameter, so it is sized once for the highest
        // point number among them.
        c.XY.assign(size_t(largest) + 1, GridPoint{});
        if (!lines.empty()) x.DataFound = true;
        PrepareContour(x);
        for (const StoredIsoline& l : lines) {
            // Stored points count from 0 while the buffer uses their original numbers: with First
            // 5 and Last 8, Points[0] to Points[3] go to XY[5] to XY[8]. SegStart and LineEnd then
            // keep Isoline to this stretch, since other parts may still hold earlier lines.
            for (int k = l.First; k <= l.Last; ++k) c.XY[size_t(k)] = l.Points[size_t(k - l.First)];
            c.IsoLevel = c.DrawLevel = l.Value;
            c.SegStart = l.First;
            c.LineEnd = l.Last;
            c.LineKind_s = l.Kind;
            LabelFont(x);
            Isoline(c, l.Value);
            SectionProc("GridX");
        }
    }
}

// Steps 4.2 to 10 of one parameter; false when the run ends through the closing steps alone.
bool AnalysisRoad(SectionAnalysisState& x) {
    SectionContouring& c = x.Contour;
    const SectionLineOptions& o = c.Opt;
    if (c.LineWidth == 0) c.LineWidth = 1;
    // Labels go inside the lines except on a colour-filled section of a single panel with
    // FrameLabels on.
    x.Contour.EmbeddedLabels = (o.ColorFill && o.SectionPanels < 2) ? !o.FrameLabels : true;
    x.MaxX = -999;
    x.MinX = 999;
    c.ContourState = 0;
    c.LineDrawn = 0;
    // Only the first analysis starts from this value. Later ones hand GridParameter the height
    // left by the analysis before them.
    if (x.BosXC == 1) x.TopRowPlot = 5000;
    x.MeteoTF = false;
    x.OneLiner = false;
    const SectionParameter* row = FindSectionParameter(x.ParamCode);
    ParamCheck check = ParamCheck::Temp;
    // The order decides: meteogram numbers first, then single-line words, then the parameter
    // table, and the wind words only for a parameter without a table row.
    if (x.GX_s != "WAVE") {
        if (IsMeteogramNumber(x.ParamCode)) {
            x.MeteoTF = true;
            check = ParamCheck::Meteogram;
        } else if (IsLevelLineWord(x.GX_s)) {
            x.OneLiner = true;
            check = ParamCheck::Level;
        } else if (row) {
            check = SectionParameterCheck(*row, x.ExtraSet1, x.ExtraSet2, x.ExtraSet3);
        } else if (OneOf(x.GX_s, {"WND", "XWND", "UWND", "VWND", "WWND", "SHR", "Back", "CAT", "LLWS"}) ||
                   (!x.Names.SNRName.empty() && x.GX_s == x.Names.SNRName)) {
            check = ParamCheck::Wind;
        }
        // These three words override whatever check was chosen above, including one from the
        // parameter table.
        if (x.GX_s == "Liquid Water") check = ParamCheck::LiqWat;
        if (x.GX_s == "Vapor Density") check = ParamCheck::VapDen;
        if (x.GX_s == "Omega") check = ParamCheck::Omega;
    } else {
        check = ParamCheck::Both;
    }
    Check("400  GX$ = " + x.GX_s + "  ParamCode =" + vb::Str(x.ParamCode));
    const std::vector<CheckedSounding> soundings = SoundingsForChecks(x);
    // The check answers through Words.MSG. "Cancel" drops the analysis from the list, except for
    // WAVE, whose cancel is caught after the gridding without an undo.
    RunParameterCheck(check, x.PanelRender && x.GX_s != "WAVE", x.Checks, soundings, x.GX_s, Words.MSG);
    SectionProc("GridX");
    if (Words.MSG == "Cancel" && x.GX_s != "WAVE") {
        Words.OtherMSG = "UndoAnal";
        x.Colorized = 0;
        return false;
    }
    // Meteograms are drawn by their own link and need no grid. Returning here also avoids
    // EndSteps, which would report missing data because DataFound is still false.
    if (x.MeteoTF) {
        x.MeteoIndex = x.ParamCode - 55;
        Check("500  MeteoIndex =" + vb::Str(x.MeteoIndex));
        if (x.CursorLineOn) ToggleCursor();
        Call(XAnalysisLinks.GraphMeteo);
        SectionProc("GridX");
        return false;
    }
    // Storing and gridding.
    GriddingInputs in;
    in.Geometry = SectionGraphXset(o.GridResolution, o.SectionPanels);
    in.Geometry.GraphTop = c.Area.GraphTop;
    in.iSetX = x.iSetX;
    // The columns are copied, so later changes to x.SoundingCol do not reach the gridding.
    in.ColX.assign(x.SoundingCol.begin(), x.SoundingCol.end());
    in.TerrainRow = c.LandRow;
    in.GX_s = x.GX_s;
    in.OneLiner = x.OneLiner;
    in.Logarithmic = x.Logarithmic;
    in.CropTF = x.CropTF && !x.OneLiner;
    in.PosX = x.SndX;
    StoredExtremes ext;
    // Called back by GridParameter for the column of one sounding. StoreData keeps the extremes of
    // the data in ext as it goes. Both callbacks refer to local variables, so they must not be
    // used after this method returns.
    in.LoadColumn = [&](int s, std::vector<float>& column, std::string& msg, int& topRow) {
        if (!XAnalysisLinks.StoreData) return false;
        const bool stored = XAnalysisLinks.StoreData(s, column, msg, topRow, ext);
        SectionProc("GridX");
        return stored;
    };
    // A function rather than a value, because ext is still empty now; the gridding gets the
    // minimum as it stands at the moment of asking.
    in.MinX = [&] { return ext.MinX; };
    GriddingResult g = GridParameter(in, x.TopRowPlot);
    x.DataFound = g.DataFound;
    x.AboveTop = g.AboveTop;
    x.MaxX = ext.MaxX;
    x.MinX = ext.MinX;
    Check("600  DataFound =" + vb::Str(x.DataFound ? -1 : 0) + "  MaxX =" + vb::Str(x.MaxX) +
          "  MinX =" + vb::Str(x.MinX));
    if (!x.DataFound) {
        EndSteps(x);
        return false;
    }
    // The grids are moved out of g; only its plain members, such as TopRow and Line, are used
    // after this.
    x.Grid = std::move(g.Grid);
    x.XMask = std::move(g.XMask);
    c.TopRow = g.TopRow;
    // Turns the top row into a distance on the plot: row 21 of 100 rows on a height of 8000 gives
    // 20 / 100 * 8000 = 1600.
    x.TopRowPlot = int(vb::RoundEven(double(g.TopRow - 1) / x.Grid.jMax() * in.Geometry.GraphHeight));
    // This range serves the choice of smoothing passes only; further down both parameters get -180
    // to 180 in its place.
    if (x.GX_s == "FRNT" || x.GX_s == "INV") {
        x.MaxX = 100;
        x.MinX = -100;
    }
    if (x.OneLiner && x.AboveTop && !x.RedrawRoad) {
        // Cleared so that an old "Cancel" does not end the run at the test below.
        Words.MSG.clear();
        const std::string text = "Raise diagram upper-limit to view data line." + kCrLf2 +
                                 "Adjust the diagram (F8) to avoid this restriction.";
        const std::string title = "Some or all " + x.GX_s + " data is above diagram top ...";
        // The answer is not acted on: an unattended run keeps the text and goes on.
        Words.MsgAnswer = x.NoPrompts ? AnalysisBox(text, st::OKCancel | st::Exclamation, title, true)
                                      : Box(text, st::OKCancel | st::Exclamation, title);
    }
    if (x.OneLiner && g.Line.InsufficientBox) {
        Box(std::string(kInsufficientText), st::OKOnly | st::Exclamation, InsufficientTitle(x.GX_s));
        // The run still goes on to contouring; the entry is removed only when RunSectionAnalysis
        // sees this word at the end.
        Words.OtherMSG = "UndoAnal";
    }
    // Smoothing and value range.
    if (Words.MSG == "Cancel") {
        x.Colorized = 0;
        return false;
    }
    x.MaxK = x.MinK = 0;
    if (!x.OneLiner) {
        const int runs = SmootherRuns(
            {x.GX_s, x.GrdSmo, x.MaxX, x.MinX, x.UpperMb, x.iSetX, o.ColorFill, x.Colorized != 0});
        for (int n = 0; n < runs; ++n) Smoother(x.Grid);
        float maxK = -9999, minK = 9999;
        // Row and column 0 are not part of the drawn range and are left out of the extremes,
        // though the scaling below covers them too.
        for (int i = 1; i <= x.Grid.iMax(); ++i)
            for (int j = 1; j <= x.Grid.jMax(); ++j) {
                maxK = std::max(maxK, x.Grid(i, j));
                minK = std::min(minK, x.Grid(i, j));
            }
        if (x.GX_s == "INV" || x.GX_s == "FRNT") {
            maxK = 180;
            minK = -180;
        }
        // Smoothing flattens peaks, so a field that does not cross zero is stretched back to its
        // stored extreme. With stored values 10 to 50 and a smoothed grid of 12 to 40, the factor
        // is 50 / 40 = 1.25 and the grid becomes 15 to 50. A field with both signs is left alone.
        // So are sections with WindTopShort set.
        if ((x.MaxX <= 0 || x.MinX >= 0) && !x.WindTopShort && x.GX_s != "INV" && x.GX_s != "FRNT") {
            const float factor = AmplitudeFactor(x.GX_s, x.MaxX, x.MinX, maxK, minK);
            // A factor of 0 means that none could be formed; applying it would wipe out the grid.
            if ((x.MaxX != maxK || x.MinX != minK) && factor != 0 && factor != 1) {
                for (int i = 0; i <= x.Grid.iMax(); ++i)
                    for (int j = 0; j <= x.Grid.jMax(); ++j) x.Grid(i, j) *= factor;
                maxK *= factor;
                minK *= factor;
            }
        }
        Check("700  MinK =" + vb::Str(minK));
        Check("701  MaxK =" + vb::Str(maxK));
        const RoundedRange r = RoundGridRange(maxK, minK);
        x.MaxK = r.MaxK;
        x.MinK = r.MinK;
        if (r.Small) {
            // The rounded-up top of a small range goes to the log only.
            float top = 0.5f;
            // Takes the first bound that is not below the maximum: 0.03 gives 0.05.
            for (float bound : {0.005f, 0.01f, 0.05f, 0.1f, 0.5f})
                if (bound >= maxK) {
                    top = bound;
                    break;
                }
            Check("702  SmallTop =" + vb::Str(top));
        }
        // For a small range the stored extremes stay, because whole numbers would reduce it to 0
        // to 1 or even 0 to 0.
        if (!r.Small) {
            x.MaxX = x.MaxK;
            x.MinX = x.MinK;
        }
        // The colour range is taken before MinX is moved to the first isoline, so the fill spans
        // the data and not the isoline steps.
        x.MaxC = x.MaxX;
        x.MinC = x.MinX;
    } else {
        x.MaxC = x.MinC = 0;
    }
    Check("710  MinC =" + vb::Str(x.MinC));
    Check("711  MaxC =" + vb::Str(x.MaxC));
    float start = x.MinX;
    if (!x.OneLiner) {
        const FirstIsolineSteps first = FindFirstIsoline(x.MinX, x.IntervalX);
        Check("800  k =" + vb::Str(first.k));
        Check("801  IntervalX =" + vb::Str(x.IntervalX));
        Check("802  x =" + vb::Str(first.x));
        Check("803  iL =" + vb::Str(first.iL));
        start = first.first;
    }
    x.MinX = start;
    Check("810  MinX =" + vb::Str(x.MinX));
    // Colorized keeps a second analysis from painting over the first one; GridXRun sets it back to
    // 0 when the list holds at most one entry.
    if (!x.OneLiner && o.ColorFill && x.Colorized == 0) {
        ColorBarSetFor(x, x.ParamCode);
        x.Colorized = 1;
        Check("900  Colorized =" + vb::Str(x.Colorized));
        if (!x.OverlayOnly) {
            x.MinX = start;
            RunColorize(x);
            x.ColorFillName = x.GX_s;
            // The axis and sounding lines are drawn again because the fill has just been painted
            // over the plot. LeftAxis receives its order through Words.MSG.
            if (x.AxisAfterFill) {
                Words.MSG = "left";
                Call(XAnalysisLinks.LeftAxis);
                SectionProc("GridX");
                if (x.SoundingLines)
                    for (int s = 1; s <= x.iSetX; ++s)
                        Lines(x.SndX[size_t(s)], c.Area.GraphTop, x.SndX[size_t(s)], c.Area.GraphBottom(),
                              x.SoundingLineColor, 0);
            }
        }
        // Without overlaid contours the fill is the whole result, so the run ends here.
        if (!x.OverlayContours) {
            EndSteps(x);
            return false;
        }
    }
    // Contouring.
    LabelFont(x);
    x.kboss = x.BosXC;
    Check("1000  kboss =" + vb::Str(x.kboss) + "  GX$ = " + x.GX_s);
    if (x.CursorLineOn && x.OverlayOnly) ToggleCursor();
    PrepareContour(x);
    c.MinX = start;
    c.MaxX = x.MaxX;
    c.IntervalX = x.IntervalX;
    x.LineCount = FindPoints(c, x.AutoRunX);
    SectionProc("GridX");
    // FindPoints may adjust the range and interval, so the values it settled on are copied back.
    x.MaxX = c.MaxX;
    x.MinX = c.MinX;
    x.IntervalX = c.IntervalX;
    // Only raised, never lowered, so a fill that already painted still counts when no isoline was
    // found.
    if (c.IsolineSeen) x.IsolineSeen = true;
    // Marks the bottom edge of the plot at each sounding whose ConvFlagX is 1; a flag list shorter
    // than the soundings simply leaves the rest unmarked.
    if (x.GX_s == "CCL" && x.CCLMarks)
        for (int s = 1; s <= x.iSetX; ++s)
            if (size_t(s) < x.ConvFlagX.size() && x.ConvFlagX[size_t(s)] == 1) {
                float aspect = 1;
                Circles(x.SndX[size_t(s)], c.Area.GraphBottom(), -c.Intervals.ParamColor[41], 25,
                        platform::fillstyle::Solid, aspect);
            }
    EndSteps(x);
    return false;
}

// Reads the request and chooses between replay and new analysis. Words.MSG holds the parameter
// word or "ReDrawNow", and Words.OtherMSG holds the command.
void GridXRun(SectionAnalysisState& x) {
    SectionProc("GridX");
    Check("100  SNRthresh =" + vb::Format(x.SNRthresh, "0.0000"));
    Pointer(11);
    x.GX_s = Words.MSG;
    // With an empty MSG the parameter number and interval of the previous run stay in force.
    if (!Words.MSG.empty()) {
        x.ParamCode = x.ij;
        x.IntervalX = x.HandedInterval;
    }
    // The first isoline is found by dividing by the interval, so zero cannot be let through.
    if (x.IntervalX == 0) x.IntervalX = 100;
    Check("110  IntervalX =" + vb::Str(x.IntervalX));
    Check("111  BosXC =" + vb::Str(x.BosXC));
    x.DataFound = false;
    x.IsolineSeen = false;
    x.AboveTop = false;
    x.Contour.IsolineSeen = false;
    x.Contour.LabelSlots.Clear();
    PrepareSection(x);
    if (x.BosXC <= 1) x.Colorized = 0;
    if (Words.OtherMSG == "getLand") {
        Words.OtherMSG.clear();
        ReadTerrainFile(x);
    }
    const bool redraw = Words.OtherMSG == "Redraw Analyses" || x.ReDrawFlag != 0;
    if (redraw) {
        Check("300  BosXC =" + vb::Str(x.BosXC) + "  MSG = " + Words.MSG);
        x.RedrawRoad = true;
        // The stored analyses drawn again were checked when they were chosen.
        x.Checks.ReplayingAnalyses = true;
        if (x.BosXC > 0) x.IsolineSeen = true;
        if (Words.MSG == "ReDrawNow" || x.ReDrawFlag != 0) {
            // Cleared before the loop, so one request causes one replay.
            x.ReDrawFlag = 0;
            Words.MSG.clear();
            RedrawLoop(x);
            EndSteps(x);
            return;
        }
    } else {
        x.Contour.LineWidth = x.Contour.Intervals.ParamWidth[size_t(std::clamp<int>(x.ij, 0, kLastSectionParameter))];
        x.RedrawRoad = false;
        x.Checks.ReplayingAnalyses = false;
    }
    // Also reached by "Redraw Analyses" when MSG is not "ReDrawNow": a single analysis then runs
    // with RedrawRoad set, which suppresses the box about data above the diagram top.
    AnalysisRoad(x);
}

}  // namespace

// Gives the name and unit for messages and the fill; a number not listed gives two empty strings.
// The degree sign and the raised 3 are single Latin-1 bytes, not UTF-8. The degree sign needs a
// literal of its own, since a following letter such as C would be read as part of the hex escape.
std::pair<std::string, std::string> CrossSectionGetNames(int number, std::string_view tempUnit) {
    switch (number) {
    case 1: return {"Temperature", "\xB0" + std::string(tempUnit)};
    case 6: return {"Relative Humidity (RH/w)", "%"};
    case 7: return {"Mixing Ratio", "g/kg"};
    case 8: return {"Cloud Water (LWC)", "g/m\xB3"};
    default: return {"", ""};
    }
}

RoundedRange RoundGridRange(float maxK, float minK) {
    RoundedRange r;
    const float x = maxK;
    r.MaxK = float(vb::RoundEven(double(float(maxK + 0.49f))));
    r.MinK = float(vb::RoundEven(double(float(minK - 0.5f))));
    r.Small = r.MinK == 0 && x <= 0.5f;
    return r;
}

float FirstIsoline(float minX, float intervalX) { return FindFirstIsoline(minX, intervalX).first; }

// The factor that brings the smoothed grid back to its stored extreme, taken from whichever end
// lies farther from zero: stored -40 to -5 with a smoothed minimum of -32 gives 40 / 32 = 1.25.
// The listed words are never scaled, and a zero divisor gives 0, which the caller ignores.
float AmplitudeFactor(std::string_view gx, float maxX, float minX, float maxK, float minK) {
    if (OneOf(gx, {"CAT", "HiCAT", "WAVE", "LLWS", "ICE", "CBI", "CLDS"})) return 1;
    if (std::fabs(minX) > std::fabs(maxX)) return minK == 0 ? 0 : std::fabs(minX / minK);
    return maxK == 0 ? 0 : std::fabs(maxX / maxK);
}

void CrossSection_GridX() {
    SectionAnalysisState& x = XAnal;
    try {
        GridXRun(x);
    } catch (const ResetRequested&) {
        SectionProc("GridX");
        return;
    } catch (const vb::RuntimeError& e) {
        XBusy.BusyFlag = 0;
        Box("Cross-Section Error: " + XProc.XProc_s + ": #" + std::to_string(e.number()) + kCrLf2 +
                "Contact NIV for assistance.",
            st::OKOnly | st::Critical, "VELT");
    }
    x.RedrawRoad = false;
    ClosingSteps(x);
    SectionProc("GridX");
}

// Adds a parameter to the list, runs it, and removes it again if the run asks for that. An unknown
// number returns before anything is changed.
void RunSectionAnalysis(int number) {
    SectionAnalysisState& x = XAnal;
    const ParameterLookup look = SectionParameterWord(number, x.Names);
    if (look.GX_s.empty()) return;
    // Cut to size first, so that the new code lands at the index BosXC is about to have: with 2
    // entries the size is 3, the push fills slot 3, and BosXC becomes 3.
    x.BosXCodes.resize(size_t(x.BosXC) + 1);
    x.BosXCodes.push_back(int16_t(number));
    ++x.BosXC;
    x.ij = int16_t(number);
    x.HandedInterval = x.Contour.Intervals.XInterval[size_t(std::clamp(number, 0, kLastSectionParameter))];
    Words.MSG = look.GX_s;
    x.ToolRunning = true;
    CrossSection_GridX();
    x.ToolRunning = false;
    // The request is cleared as it is carried out, so it cannot affect a later run. The fill name
    // goes too if it belonged to the removed entry.
    if (Words.OtherMSG == "UndoAnal") {
        Words.OtherMSG.clear();
        --x.BosXC;
        x.BosXCodes.resize(size_t(x.BosXC) + 1);
        if (x.ColorFillName == look.GX_s) x.ColorFillName.clear();
    }
}

void DrawEmptySection() { EmptySection(XAnal); }

// Both words are needed: OtherMSG selects the replay and MSG starts the loop over all entries. The
// section is emptied first because the loop clears it only for a colour fill.
void RedrawSectionAnalyses() {
    EmptySection(XAnal);
    Words.OtherMSG = "Redraw Analyses";
    Words.MSG = "ReDrawNow";
    CrossSection_GridX();
    // Clearing the words keeps the next run from being taken for a replay, and drops any
    // "UndoAnal" set on the way, so a replay removes no entry.
    Words.MSG.clear();
    Words.OtherMSG.clear();
}

}  // namespace velt
