/*
 * Shows one sounding of the open section as a full skew-T diagram on a picture laid over the
 * section window. CrossSection_WideSkewTplot borrows the globals that the main window's drawing
 * code uses, loads the sounding through the interactive quick file, draws, and on its full path
 * hands the globals back and labels the result. The picture's place and visibility live in XSkewT,
 * and the window is told of changes through the XSkewTLinks hooks. Mouse handlers switch
 * Modes.CrossSectionFlag on while they work and put the earlier value back afterwards.
 */
#include "xsection/SectionWideSkewT.h"

#include <algorithm>
#include <array>

#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Hooks.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/WindSymbol.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "platform/Surface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FilePickers.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionKeys.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

void Point(const std::string& text) { LogCheck("CrossSection:WideSkewTplot:" + text); }

// Carries no values, so XSkewT has to be up to date before the call. Without an installed hook
// only the state changes.
void Sync() {
    if (XSkewTLinks.Sync) XSkewTLinks.Sync();
}
void Focus() {
    if (XSkewTLinks.Focus) XSkewTLinks.Focus();
}

bool SectionOpen() { return !Words.DataSet_s.empty(); }
int16_t Panels() { return SectionView.SectionPanels; }

// The section's values that drawing a sounding diagram overwrites, kept over one call.
struct SectionValues {
    // Take and PutBack must cover the same fields: a value added to one and not the other is
    // either lost or overwritten with its default. TopPressure comes from SectionView, and the
    // scales and LayoutPair from XKeys, not from the render state.
    float BottomPressure = 0, TopPressure = 0, GraphLeft = 0, base = 0;
    int GraphHeight = 0, GraphTop = 0, PanelTop1 = 0, GraphBottom = 0;
    float ws = 1, FontRatio = 1;
    double ScaleX = 0, ScaleY = 0, ScaleWidth = 0, ScaleHeight = 0;
    std::array<int16_t, 2> LayoutPair{};
    std::string BarbSize;

    static SectionValues Take() {
        const SectionRenderState& d = XDraw;
        SectionValues v;
        v.BottomPressure = d.BottomPressure;
        v.TopPressure = SectionView.TopPressure;
        v.GraphLeft = d.GraphLeft;
        v.base = d.base;
        v.GraphHeight = d.GraphHeight;
        v.GraphTop = d.GraphTop;
        v.PanelTop1 = d.PanelTop[1];
        v.GraphBottom = d.GraphBottom;
        v.ws = Screen.ws;
        v.FontRatio = Screen.FontRatio;
        v.ScaleX = XKeys.ScaleX;
        v.ScaleY = XKeys.ScaleY;
        v.ScaleWidth = XKeys.ScaleWidth;
        v.ScaleHeight = XKeys.ScaleHeight;
        v.LayoutPair = XKeys.WideSkewTPair;
        v.BarbSize = WindColumn.BarbSize_s;
        return v;
    }
    void PutBack() const {
        SectionRenderState& d = XDraw;
        d.BottomPressure = BottomPressure;
        SectionView.TopPressure = TopPressure;
        d.GraphLeft = GraphLeft;
        d.base = base;
        d.GraphHeight = GraphHeight;
        d.GraphTop = GraphTop;
        d.PanelTop[1] = PanelTop1;
        d.GraphBottom = GraphBottom;
        Screen.ws = ws;
        Screen.FontRatio = FontRatio;
        XKeys.ScaleX = ScaleX;
        XKeys.ScaleY = ScaleY;
        XKeys.ScaleWidth = ScaleWidth;
        XKeys.ScaleHeight = ScaleHeight;
        XKeys.WideSkewTPair = LayoutPair;
        WindColumn.BarbSize_s = BarbSize;
    }
};

// Step 7: the picture over the panels, right of the section on a wide screen.
void PlacePicture() {
    // With GraphLeft 1000 and base 8000 the left edge is 8400 for a single panel with a vertical
    // colour bar, 8150 without one, and 8550 for several panels. The height makes the picture end
    // 200 below GraphBottom, so GraphTop and GraphBottom must already span all panels here.
    const SectionRenderState& d = XDraw;
    WideSkewTState& s = XSkewT;
    float left = d.GraphLeft + d.base - 600;
    if (Panels() > 1) left += 150;
    else if (!XOpts.ColorbarVerticalTF) left -= 250;
    s.PictureLeft = left;
    s.PictureTop = float(d.GraphTop - 100);
    s.PictureWidth = kSkewTPictureWidth;
    s.PictureHeight = float(d.GraphBottom + 300 - d.GraphTop);
    s.PictureVisible = true;
    Sync();
}

std::string LabelOf(int16_t j) {
    // A number outside the dataset gives three blanks instead of an error, so callers may ask
    // before any sounding is chosen.
    if (j < 1 || j > Section.iSetX || !XData.InfoX.allocated() || XData.InfoX.ubound() < j) return "   ";
    return XData.InfoX(j) + "   ";
}

// Step 12: the diagram of the current sounding on the picture, as the main window draws it.
void DrawDiagram(platform::Surface* picture) {
    SectionWindowWords& w = XWin;
    // FusionMode and NoDataChecks hold these values only while the diagram is drawn and are set
    // again on both ways out of the drawing block. The barb size is not reset here; the caller's
    // SectionValues holds the earlier one.
    w.FusionMode = -1;
    Modes.NoDataChecks = 0;
    WindColumn.BarbSize_s = "big";
    // WideSkewTload sets VELTNAME and writes the quick file read here. With the name empty the
    // file is not read and Graph works from what is already in memory. The calculation runs only
    // when LoadResult is empty.
    if (!Snd.VELTNAME.empty()) {
        LoadRAWquick(kInteractiveFile);
        if (Snd.LoadResult.empty()) VeltCalc(0);
        if (Words.ErrorFlag) XSkewT.Status.clear();
    }
    platform::Surface* keptMain = Draw.MainWindowSurface;
    // Without a picture the sounding is still read and calculated, but nothing is drawn.
    if (picture) {
        // The diagram builder draws on the main window's picture unless it is told otherwise.
        Draw.MainWindowSurface = picture;
        Draw.DrawSurface = picture;
        try {
            Graph("");
            // The analysis box is drawn only when it has a positive position, and after Graph so
            // that it lies over the diagram.
            if (Display.BosX > 0) {
                Layout.ColumnWidth = 700;
                BossPlot();
            }
        } catch (...) {
            // The main window's surface must be given back even when drawing fails, or its later
            // drawing would land on this picture. The exception then goes on to the caller.
            Draw.MainWindowSurface = keptMain;
            w.FusionMode = 0;
            Modes.NoDataChecks = -1;
            throw;
        }
        Draw.MainWindowSurface = keptMain;
        if (XInput.Flickery) {
            // Fast stepping writes no label of its own over the picture.
            Prints(XDraw.GraphLeft + 200, XDraw.GraphTop - 130, LabelOf(XInput.SoundingNum), Draw.ForeColorNum);
        }
    }
    w.FusionMode = 0;
    Modes.NoDataChecks = -1;
}

}  // namespace

void WideSkewTload(int test) {
    // Any key other than the two arrows leaves the state as it is, including the error flag and
    // the sounding number.
    if (test != xkey::Left && test != xkey::Right) return;
    SectionInputState& in = XInput;
    // Cleared first so that the test near the end sees only errors raised during this load.
    Words.ErrorFlag = 0;
    in.SoundingNum = SteppedSounding(in.SoundingNum, test, Section.iSetX);
    // Remembers whether this call set the status itself. A status set by an outer operation
    // survives a successful load, and the busy pointer stays with it; an error clears the status
    // in either case.
    const bool pointerFree = XSkewT.Status.empty();
    if (pointerFree) {
        XSkewT.Status = "loading";
        platform::SetProgramPointer(platform::kBusyPointer);
    }
    // Keeps the number usable as an index when stepping gives zero or less.
    if (in.SoundingNum < 1) in.SoundingNum = 1;
    CrossSection_LoadMiniData(in.SoundingNum);
    Snd.VELTNAME = Words.DataSet_s;
    std::string name = kInteractiveFile;
    SaveRAWquick(name);
    // Cleared only after SaveRAWquick has run; DrawDiagram brings the sounding back by reading the
    // same quick file.
    Snd.PresLvlX = 0;
    Snd.DataForm_s.clear();
    Load.DataFormX.clear();
    if (XWin.FusionMode) {
        VeltCalc(0);
        XWin.FusionMode = 0;
    }
    if (Words.ErrorFlag) XSkewT.Status.clear();
    if (pointerFree) XSkewT.Status.clear();
    if (XSkewT.Status.empty()) platform::SetProgramPointer(platform::kDefaultPointer);
    in.ReloadSkewT = 0;
}

void CrossSection_WideSkewTplot(int inKeyCode) {
    SectionInputState& in = XInput;
    SectionRenderState& d = XDraw;
    Point("100  inKeyCode =" + vb::Str(inKeyCode));
    Point("200  DataSet = " + Words.DataSet_s);
    // Compare mode has no wide skew-T, so the picture is hidden before any shared value is
    // touched.
    if (XWin.CompareX >= 1) {
        HideWideSkewT();
        return;
    }
    // Runs before Take, so whatever it changes among the kept values is what PutBack later
    // restores.
    if (inKeyCode > 90) GetXKyes();
    Point("300  Flickery =" + vb::Str(in.Flickery));
    Point("301  ws =" + vb::Str(Screen.ws));
    const SectionValues saved = SectionValues::Take();
    platform::Surface* const section = Draw.DrawSurface;
    XWin.FusionMode = 0;
    // Several panels are treated as one area, from the top of the first to the bottom of the last.
    // Three panels use PanelBottom[3]; a count above four is held at 4 to stay within the panels.
    if (Panels() > 1) {
        d.GraphTop = d.PanelTop[1];
        d.GraphBottom = d.PanelBottom[size_t(std::clamp<int>(Panels(), 1, 4))];
    }
    // These two are not among the kept values, so they outlast PutBack, and WideSkewTlabel uses
    // CursorBottom for the read-out.
    d.CursorTop = d.GraphTop;
    d.CursorBottom = d.GraphBottom;
    // Must be on before GetThermo and GetConfig, since StoreSelection writes the wide skew-T's
    // settings under the same flag.
    Modes.CrossSectionFlag = -1;
    WindColumn.WideSkewT = -1;
    Point("310");
    PlacePicture();
    platform::Surface* picture = XSkewTLinks.Picture ? XSkewTLinks.Picture() : nullptr;
    if (picture) Draw.DrawSurface = picture;
    // The shrink multiplies the current ratio, so PutBack has to undo it before the next plot or
    // the text would get smaller each time. Fonts follow the ratio only through SetFonts.
    Screen.FontRatio *= kSkewTFontShrink;
    SetFonts();
    Point("400");
    if (inKeyCode < 90) {
        ResetBosX("");
        GetThermo("");
        GetConfig("");
        // These three override what GetConfig has just read and so have to come after it.
        Cfg.TephigramWarning = 0;
        Cfg.AllTTAALines = 0;
        Cfg.UVWmode = 0;
    }
    Point("500");
    // Loads only when no sounding is shown yet or a reload was asked for; otherwise the arrow code
    // alone does not step. Code 0 counts as a step to the right, so a first plot from sounding 0
    // asks for the one after it.
    if (inKeyCode < 90 && SectionOpen() && (in.ShownSounding == 0 || in.ReloadSkewT))
        WideSkewTload(inKeyCode == 0 ? xkey::Right : inKeyCode);
    Point("600");
    if (picture) {
        // The scale is reset first so that the width and height are measured in the picture's own
        // units and not in those of an earlier plot. A picture half as wide as kSkewTScaleWidth
        // gives ScaleX 0.5.
        picture->ScaleReset();
        XKeys.ScaleX = picture->ScaleWidth() / kSkewTScaleWidth;
        XKeys.ScaleY = picture->ScaleHeight() / kSkewTScaleHeight;
        picture->Scale(0, 0, kSkewTScaleWidth, kSkewTScaleHeight);
    }
    if (inKeyCode != 97) DrawDiagram(picture);
    Point("700");
    // Code 97 stops before drawing and 99 after it. Both leave the surface, fonts, scales and
    // flags set for the diagram, and the kept section values are dropped with this call.
    if (inKeyCode == 97 || inKeyCode == 99) return;
    Draw.DrawSurface = section;
    XSkewT.ButtonLeft = 3300;
    XSkewT.ButtonTop = 0;
    // The file list the main window's commands read: the dataset and its folder.
    Pickers.FileSelections.redim(1);
    // Slot 0 takes the dataset's full path and slot 1 its folder. Without a dataset both stay as
    // redim leaves them.
    if (SectionOpen()) {
        Pickers.FileSelections(0) = Paths.DriveX + Words.DataSet_s;
        Pickers.FileSelections(1) = Paths.DriveX;
    }
    // Has to precede SetFonts, so that the fonts are built from the section's ratio, and the
    // interval and label calls, which work on the section again.
    saved.PutBack();
    Snd.VELTNAME.clear();
    SetFonts();
    XWin.FusionMode = 0;
    Modes.CrossSectionFlag = 0;
    WindColumn.WideSkewT = 0;
    Point("800");
    CrossSection_GetXIntervals("");
    WideSkewTlabel();
    Sync();
    Point("900");
}

void WideSkewTlabel() {
    // During fast stepping DrawDiagram writes the label on the picture itself, so nothing is added
    // here.
    if (XInput.Flickery) return;
    const WideSkewTState& s = XSkewT;
    const float left = s.PictureLeft * Screen.ws;
    if (!SectionOpen()) return;
    XSkewT.Label = LabelOf(XInput.SoundingNum);
    if (Draw.DrawSurface) {
        TransN();
        Fontz(platform::Font{});
        Prints(left + 400, s.PictureTop - 125, XSkewT.Label, Draw.ForeColorNum);
    }
    // The cursor needs a column position for this sounding, so both the dataset's count and the
    // bounds of PosX are checked before indexing.
    if (XOpts.CursorDataX && XInput.SoundingNum >= 1 && XInput.SoundingNum <= Section.iSetX &&
        XDraw.PosX.allocated() && XDraw.PosX.ubound() >= XInput.SoundingNum) {
        XInput.HotColumn = XInput.SoundingNum;
        // The read-out of the one shown column, reached from its foot.
        XDraw.ReadoutSounding = XInput.SoundingNum;
        if (Draw.DrawSurface) SectionCursor(XDraw.PosX(XInput.SoundingNum), float(XDraw.CursorBottom));
    }
}

// Only visibility changes; the picture's place and size stay in XSkewT.
void HideWideSkewT() {
    XSkewT.PictureVisible = false;
    XSkewT.ButtonVisible = false;
    Sync();
}

void HideSSCommand19() {
    XSkewT.ButtonVisible = false;
    Sync();
}

void HoldSkewTScales() {
    // The strip above the picture where the label goes.
    if (Draw.DrawSurface && XSkewT.PictureVisible) {
        // The box runs from 300 above the picture down to its top edge, which takes in the label
        // that WideSkewTlabel writes 125 above it and 400 from the left.
        const float left = XSkewT.PictureLeft * Screen.ws;
        Lines(left + 300, XSkewT.PictureTop - 300, left + 5000, XSkewT.PictureTop, Draw.BackColorNum, 2);
    }
    // The values are copied before HeldScale is switched on, so the flag never stands with older
    // limits. ReleaseSkewTScales clears the flag alone and leaves the numbers behind.
    Display.HeldBaseMB = float(Layout.MBbase);
    Display.HeldTempMin = float(Cfg.TempMin);
    Display.HeldTempMax = float(Cfg.TempMax);
    Display.HeldScale = -1;
}

void ReleaseSkewTScales() { Display.HeldScale = 0; }

SkewTPopupStates PicturePopupStates() {
    SkewTPopupStates p;
    const bool open = SectionOpen();
    p.Full = p.Tool = p.Param = p.List = open;
    return p;
}

void ToggleSelectedColumn(int top, int bottom) {
    // Tests the view setting and not WindColumn.WideSkewT, which a full plot switches off again
    // before it ends.
    if (!XView.WideSkewT) return;
    const int s = XInput.SoundingNum;
    if (s < 1 || !XDraw.PosX.allocated() || s > XDraw.PosX.ubound()) return;
    CrossSection_LineHighlight(s, XDraw.PosX(s), top, bottom, 0);
}

void Picture1_MouseMove(float x, float y) {
    const int16_t keptFlag = Modes.CrossSectionFlag;
    const int keptTop = XDraw.GraphTop;
    Modes.CrossSectionFlag = -1;
    Hot.Words.WideSkewTMode = -1;
    // GraphTop is lent to HotSpots with the diagram's own top, because the section's value does
    // not describe the picture. It is put back at once, since section drawing depends on it.
    XDraw.GraphTop = kDiagTopScreen;
    HotSpots(double(x) * Screen.ws, y, "");
    XDraw.GraphTop = keptTop;
    Hot.Words.WideSkewTMode = 0;
    Modes.CrossSectionFlag = keptFlag;
    // HotSpots decides whether the pointer is where the button belongs; the result is read only
    // after the call.
    XSkewT.ButtonVisible = Hot.SSCommand19Visible != 0;
    Sync();
}

namespace {

// The sounding diagram options at a tab; the program installs them, a build without them fails
// loudly.
void DiagramOptions(int16_t tab) {
    XSkewT.OptionsTab = tab;
    if (!XSkewTLinks.DiagramOptions) throw HookMissing("XSkewTLinks.DiagramOptions");
    XSkewTLinks.DiagramOptions(tab);
}

// The analysis-box chooser, installed with the window's picture.
void Chooser() {
    if (!XSkewTLinks.ThermoList) throw HookMissing("XSkewTLinks.ThermoList");
    XSkewTLinks.ThermoList();
}

// The same sounding drawn again: one back, then one on.
void RedrawSkewT() {
    // The reload flag makes the plot load although a sounding is already shown. Sounding 5 becomes
    // 4 here and the step to the right brings it back to 5; without the flag it would stay at 4.
    XInput.ReloadSkewT = -1;
    XInput.SoundingNum = static_cast<int16_t>(XInput.SoundingNum - 1);
    CrossSection_WideSkewTplot(xkey::Right);
}

// The chooser's selection stored in the wide skew-T's files.
void StoreSelection() {
    const int16_t kept = Modes.CrossSectionFlag;
    Modes.CrossSectionFlag = -1;
    SaveThermo("");
    SaveConfig("");
    Modes.CrossSectionFlag = kept;
}

}  // namespace

void Picture1_MouseDown(int button, float x, float y) {
    (void)y;
    if (button == xkey::LeftButton) {
        if (XSkewTLinks.Popup) XSkewTLinks.Popup(PicturePopupStates());
        return;
    }
    if (button != xkey::RightButton) return;
    const int16_t keptFlag = Modes.CrossSectionFlag;
    Modes.CrossSectionFlag = -1;
    if (!SectionOpen()) {
        RunSectionMenuCommand("mnuDiagramSound", "Diagram: Sounding Options");
    } else if (x >= XDraw.GraphLeft) {
        // Over the analysis box, display type 1 opens the options at tab 4 and type 2 opens the
        // chooser. Elsewhere on the diagram tab 0 is opened.
        if (Hot.Flags.HotAnalysisBox && Cfg.ThermoDisplayType == 1) {
            DiagramOptions(4);
        } else if (Hot.Flags.HotAnalysisBox && Cfg.ThermoDisplayType == 2) {
            // Read again before choosing, so that the chooser starts from the stored selection and
            // StoreSelection does not write back values left by another diagram.
            GetThermo("");
            Chooser();
            StoreSelection();
            // Put back before the redraw because the plot manages the flag itself and ends with it
            // at 0. The assignment after the branches then restores the caller's value once more.
            Modes.CrossSectionFlag = keptFlag;
            RedrawSkewT();
        } else {
            DiagramOptions(0);
        }
    } else {
        RunSectionMenuCommand("mnuAnalyzeSound", "Analyze_Sounding");
    }
    Modes.CrossSectionFlag = keptFlag;
    Focus();
}

void SSCommand19_Click() {
    const int16_t keptFlag = Modes.CrossSectionFlag;
    Modes.CrossSectionFlag = -1;
    Chooser();
    // The hot-spot state is cleared along with the button, so the button stays hidden until a
    // later mouse move finds the box again.
    Hot.Flags.HotAnalysisBox = 0;
    Hot.SSCommand19Visible = 0;
    XSkewT.ButtonVisible = false;
    Sync();
    StoreSelection();
    Modes.CrossSectionFlag = keptFlag;
    // The selection is stored even with no dataset open; only the redraw needs a sounding.
    if (SectionOpen()) RedrawSkewT();
    Focus();
}

}  // namespace velt
