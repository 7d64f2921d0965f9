/*
 * Loads soundings from numbered work files into the shared current-sounding arrays and draws them
 * farthest first, so that nearer ones cover farther ones. PlotSequence runs DrawStack, which
 * overrides display settings under a guard object, paints the background, loops over the files and
 * then calls the optional layer hooks. Because a read replaces the contents of Snd, the loop ends
 * with the front sounding loaded, and the hooks after it work on that one. WriteSequenceFile must
 * already have produced a file for every number the stack reaches.
 */
#include "diagram/SequencePlot.h"

#include <algorithm>

#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HeightAxes.h"
#include "diagram/LayerBands.h"
#include "diagram/PlotLayers.h"
#include "diagram/Tephigram.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr int kStripColour = 82;
constexpr int kMaxStack = 10;

bool On(int16_t flag) { return flag != 0; }

template <class F, class... A>
void Call(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
}

// Everything the stack changes for its drawing, put back however the plot ends.
class KeepSequenceSettings {
public:
    // The copies have to be taken before DrawStack changes the first setting. SoundingNum, MBbase,
    // BottomMB and the temperature scales are not among them, so their new values outlive the
    // plot.
    KeepSequenceSettings()
        : heightMode_(Cfg.HeightMode_s),
          analysesBox_(Cfg.AnalysesBox),
          analysesBoxWide_(Cfg.AnalysesBoxWide),
          dots_(Cfg.TTdDots),
          thickness_(Cfg.TTdThickLines),
          shade_(Cfg.ShadeGroundBlock),
          tdLines_(Cfg.TdLines),
          autoBase_(Cfg.AutoMBSelect2),
          surfaceY_(Layout.SurfaceY),
          scaling_(Cfg.TempGridScaling_s),
          busy_(PlotState.PlottingBusy) {}
    ~KeepSequenceSettings() {
        Cfg.TTdThickLines = thickness_;
        Cfg.TTdDots = dots_;
        Cfg.TdLines = tdLines_;
        Cfg.ShadeGroundBlock = shade_;
        Cfg.AutoMBSelect2 = autoBase_;
        Cfg.HeightMode_s = heightMode_;
        Cfg.TempGridScaling_s = scaling_;
        Cfg.AnalysesBox = analysesBox_;
        Cfg.AnalysesBoxWide = analysesBoxWide_;
        Layout.SurfaceY = surfaceY_;
        Modes.SequenceBusy = 0;
        EndBusy();
    }
    // The stack's drawing mark ends: the flag as it was before the stack.
    void EndBusy() const { PlotState.PlottingBusy = busy_; }
    KeepSequenceSettings(const KeepSequenceSettings&) = delete;
    KeepSequenceSettings& operator=(const KeepSequenceSettings&) = delete;

private:
    std::string heightMode_;
    int16_t analysesBox_, analysesBoxWide_, dots_, thickness_, shade_, tdLines_, autoBase_;
    float surfaceY_;
    std::string scaling_;
    int16_t busy_;
};

// Flags here hold -1 for on. Without the window hook the strip counts as off. DrawStack has
// already forced AnalysesBox to -1 when it asks, so there the other conditions decide.
bool HazardStrip() {
    const bool maximised = DiagramLayers.WindowMaximised && DiagramLayers.WindowMaximised();
    return maximised && Layout.WideBoxActive == -1 && Pgm.VICAPSmode == -1 && Cfg.AnalysesBox == -1;
}

void Background() {
    const double L = Layout.DiagLeft, R = Layout.DiagLeft + Layout.DiagFrameWidth;
    const double T = Layout.DiagTop, B = Layout.DiagBottom;
    const long back = Draw.BackColorNum;
    Lines(L - 40, T, L, B, back, 2);
    Lines(L, T - 40, R, T, back, 2);
    Lines(L - 150, B, R + 150, B + 300, back, 2);
    PlotTemps();
    if (Modes.ScrollKey.empty()) {
        Layout.HeightScaleX = vb::CInt(R + 400);
        if (Cfg.YGridUnits_s != "MB") {
            Layout.WideBoxShift = 0;
            Draw.ColorNumber = 20;
            DrawHgtLines();
            Prints(L - 400, B - 50, "AGL", Draw.ForeColorNum);
        } else {
            PlotScaleLines(0, Layout.DiagLeft);
        }
        HeightLine();
        Lines(Layout.HeightScaleX, T, Layout.HeightScaleX, B, Draw.ForeColorNum, 0);
        Prints(Layout.HeightScaleX - 50, B + 50, "AGL", Draw.ForeColorNum);
    }
    // Blackens the inside of the frame after the scale routines and so wipes whatever they drew
    // there; it has to come before the first sounding.
    Lines(L, T, R, B, 0, 2);
    Call(DiagramLayers.SoundingTitle);
}

void DrawStack();

}  // namespace

std::string SequenceFileName(long n) { return Paths.DriveUser + "SeqFile" + vb::CStr(n) + ".txt"; }

void WriteSequenceFile(long n) {
    WHATSUB("WriteSequenceFile");
    // The field order is a contract with ReadSequenceFile: both level counts come ahead of the
    // rows, since the reader sizes its arrays from them.
    vb::ItemWriter out;
    out.writeText(Snd.VELTNAME).writeText(Snd.VELTINFO).writeSingle(Snd.ElevM);
    out.writeWhole(Snd.PresLvl).writeWhole(Snd.WindLvl).writeText(Draw.ScreenTitle_s).endLine();
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        out.writeSingle(Snd.PRS(i)).writeSingle(Snd.TMP(i)).writeSingle(Snd.DPT(i));
        out.writeWhole(static_cast<long long>(vb::RoundEven(static_cast<double>(Analysis.LvlHgt(i))))).endLine();
    }
    for (long i = 1; i <= Snd.WindLvl; ++i)
        out.writeDouble(Snd.HGT(i)).writeWhole(Snd.DIR(i)).writeSingle(Snd.SPD(i)).endLine();
    out.save(SequenceFileName(n));
}

void ReadSequenceFile(long n) {
    WHATSUB("ReadSequenceFile");
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(SequenceFileName(n)));
    Snd.VELTNAME = in.readString();
    Snd.VELTINFO = in.readString();
    Snd.ElevM = in.readSingle();
    Snd.PresLvl = in.readInteger();
    Snd.WindLvl = in.readInteger();
    Draw.ScreenTitle_s = in.readString();
    Snd.PRS.redim(Snd.PresLvl);
    Snd.TMP.redim(Snd.PresLvl);
    Snd.DPT.redim(Snd.PresLvl);
    Analysis.LvlHgt.redim(Snd.PresLvl);
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        Snd.PRS(i) = in.readSingle();
        Snd.TMP(i) = in.readSingle();
        Snd.DPT(i) = in.readSingle();
        Analysis.LvlHgt(i) = in.readLong();
    }
    Snd.HGT.redim(Snd.WindLvl);
    Snd.DIR.redim(Snd.WindLvl);
    Snd.SPD.redim(Snd.WindLvl);
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        Snd.HGT(i) = in.readDouble();
        Snd.DIR(i) = in.readInteger();
        Snd.SPD(i) = in.readSingle();
    }
}

void PlotSequence() {
    WHATSUB("PlotSequence");
    // Stays 0 if DrawStack ends in an error, because the line that sets -1 is then not reached.
    SequenceState.SequenceDrawn = 0;
    DrawStack();
    if (Modes.ScrollKey.empty()) Call(DiagramLayers.HodoSideBoxes);
    SequenceState.SequenceDrawn = -1;
}

namespace {

void DrawStack() {
    KeepSequenceSettings keep;
    Modes.SequenceBusy = -1;
    PlotState.PlottingBusy = -1;
    Cfg.HeightMode_s = "AGL";
    Cfg.AnalysesBox = -1;
    Cfg.AnalysesBoxWide = 0;
    const float startBase = Snd.PresLvl > 0 ? Snd.PRS(1) : Layout.MBbase;
    Layout.MBbase = startBase;
    Layout.BottomMB = vb::CInt(startBase);

    Background();

    const long o = Index.SoundingNum;
    const long r = std::min(o + kMaxStack - 1, Index.NumVelts);
    // B counts the empty places of the ten; size, line width and brightness start that many steps
    // in. For sounding 5 of 7, r is 7 and B is 9 - 2 = 7, so a short stack looks like the front
    // part of a full one.
    const long B = kMaxStack - 1 - (r - o);

    Cfg.ShadeGroundBlock = 0;
    Cfg.TTdDots = 0;
    Layout.SurfaceY = Layout.DiagBottom;
    Cfg.TdLines = 2;
    Cfg.AutoMBSelect2 = -1;
    Cfg.TempGridScaling_s = "MANUAL";

    Layout.TempRange = Cfg.TempMax - Cfg.TempMin;
    Layout.TempTicks = Layout.TempRange / 10 + 1;
    Layout.TempScaleX10 = static_cast<float>(vb::Div(Layout.DiagWidth * 10, Layout.TempRange));
    Layout.TempScaleX = static_cast<float>(vb::Div(Layout.DiagWidth, Layout.TempRange));
    if (Cfg.DiagramType == 2) TephiLabel();
    const bool strip = HazardStrip();
    if (strip) SequenceLine();

    const int16_t farthest = DisplayOpts.SeqBoxX;
    const int16_t vanish = DisplayOpts.SeqBoxRise;
    // Sizes climb by S percent per place. With 10 as the farthest size S is 9, and a full stack
    // runs 10, 19 and so on to 82, with the front set to 100 instead of the computed 91. f starts
    // one step short because the loop adds S before using it.
    const double S = (100.0 - farthest) / 10;
    double f = static_cast<double>(B) * S + farthest - S;
    Cfg.TTdThickLines = static_cast<int16_t>(2 * B + 2);
    long E = 20 * B + 55;
    for (long A = r; A >= o; --A) {
        f += S;
        Index.SoundingNum = A;
        ReadSequenceFile(A);
        if (Snd.PresLvl > 0) Layout.MBbase = Snd.PRS(1);
        Cfg.TTdThickLines = static_cast<int16_t>(Cfg.TTdThickLines + 2);
        const int16_t T = Cfg.TTdThickLines;
        float scale = static_cast<float>(f / 100);
        // The B places skipped and the passes made add up to ten, so the front sounding reaches 55
        // + 10 * 20 = 255 however short the stack is.
        E += 20;
        long L = E;
        std::string wind = "NO";
        if (A == o) {
            wind = "YES";
            scale = 1.0f;
            L = 255;
        }
        // Two passes: a wide one at a tenth of the level, then one 4 narrower at the full level on
        // top of it. At the front that is width 22 under width 18. The farthest of ten has width
        // 4, where max keeps the second pass at 1 instead of 0.
        PlotSounding(-vb::CLng(static_cast<double>(L) / 10), 0, wind, scale, vanish);
        Cfg.TTdThickLines = static_cast<int16_t>(std::max(T - 4, 1));
        PlotSounding(-E, 0, "NO", scale, vanish);
        // The next pass adds 2 to this field, so the full width has to be back first.
        Cfg.TTdThickLines = T;
        Call(DiagramLayers.YieldToEvents);
    }

    // Both busy marks end here, so the hooks below no longer count as part of the stack, while the
    // other overridden settings stay in force until DrawStack returns.
    Modes.SequenceBusy = 0;
    keep.EndBusy();
    Index.SoundingNum = o + 1 > Index.NumVelts ? 1 : o + 1;
    Call(DiagramLayers.SequenceSounding, 37);
    if (strip) {
        Layout.MBbase = startBase;
        // The hazard pass: the lightning analysis stores its charge layer for the bolts.
        ToolReplay.HazardPass = -1;
        Call(DiagramLayers.PlotHazards);
        ToolReplay.HazardPass = 0;
    }
    const std::string& seq = Display.DisplayModeSeq_s;
    if (seq != "Main") {
        if (seq == "Severe") Call(DiagramLayers.SvrWx);
        if (seq == "Winter") Call(DiagramLayers.Winter);
        if (seq == "Fire") Call(DiagramLayers.FireAQ);
        if (seq == "Tropical") Call(DiagramLayers.TropicalWx);
        Display.DisplayMode_s = seq;
    }
}

}  // namespace

void SequenceLine() {
    WHATSUB("SequenceLine");
    ColorSet(kStripColour);
    // The mountain-wave diagram's hazard column keeps its own ground line and bottom edge.
    const bool wave = On(SequenceState.WaveFullView) || On(Bands.WaveHazards);
    // SurfaceY is shared layout state. Outside the wave case and with ground shading off it moves
    // to the bottom edge, so the strip fills the whole height; with shading on, the strip ends at
    // the ground level already set.
    if (!wave && !On(Cfg.ShadeGroundBlock)) Layout.SurfaceY = Layout.DiagBottom;
    Lines(Layout.ToolLeft, Layout.DiagTop, Layout.ToolRight, Layout.SurfaceY, kStripColour, 2);
    if (!wave)
        Lines(Layout.ToolLeft, Layout.DiagBottom, Layout.ToolRight, Layout.DiagBottom, Draw.ForeColorNum, 0);
}

}  // namespace velt
