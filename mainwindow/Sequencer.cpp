/*
 * Steps the diagram through the soundings of a file, singly, in a timed loop or by dragging, and
 * runs the pass that prepares the sequence files. SequenceSounding does the move: it advances
 * Index.SoundingNum with wrap-around, then redraws the stack or opens the sounding. Callers
 * wanting a particular sounding set the number one off and step onto it. BlackBox draws the
 * vanishing-plane controls and records their hot boxes. The press, move and release handlers act
 * on Hot.Flags and share MainWin.ScrollDragging, while a filled MainWin.LoopKey tells the drawing
 * code that a loop or scroll drag is running.
 */
#include "mainwindow/Sequencer.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/HeightAxes.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoSequence.h"
#include "diagram/HodoState.h"
#include "diagram/LayerUtilities.h"
#include "diagram/SequencePlot.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/DisplayModes.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/Scanner.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/SystemInfo.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr int kHourglass = 11;
constexpr int kLeft = 1;
constexpr const char* kSequencerTitle = "Sounding Sequencer";

// An entry the menu set does not hold counts as unchecked; has() is asked first so that Checked()
// is not called for an unknown name.
bool Checked(const char* n) { return MainView.Menus.has(n) && MainView.Menus.Checked(n); }

void Events() {
    if (SequencerWindow.DoEvents) SequencerWindow.DoEvents();
}

// The text travels through the shared Words.MSG, so whatever signal stood there (such as
// "EscapeKey" or "filter") is overwritten.
void Notice(const std::string& text) {
    Words.MSG = text;
    Words.MsgTitle = kSequencerTitle;
    InfoBoxx();
}

// The text of the strip under the diagram (the drag's status line).
void StatusText(const std::string& text) {
    Fontz(Fonts.FontArial6Bold);
    // The band is painted in the background colour first, otherwise a new text would be written
    // over the previous one.
    Lines(Layout.DiagLeft, Layout.DiagBottom, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagBottom + 500,
          Draw.BackColorNum, 2);
    PrintRightShift(static_cast<int16_t>(vb::CInt(Layout.DiagLeft + Layout.DiagWidth - 100)),
                    static_cast<int16_t>(Layout.DiagBottom + 70), text, Draw.ForeColorNum);
}

void Thump() { platform::CurrentServices().PlaySound(Paths.DriveP + "thump.wav", true); }

// The sequence stack is on the screen: a step redraws it instead of opening a sounding.
bool SequenceShown() {
    // The diagram stack and the hodograph stack have separate drawn flags; the one that counts
    // follows Sequencing.HodoSequencer.
    if (!Display.SequencerOn) return false;
    return Sequencing.HodoSequencer ? HodoSeq.SequenceShown == -1 : SequenceState.SequenceDrawn == -1;
}

// Holds Modes.MultiFileRun at -1 for one scope, also when an exception leaves it. The destructor
// writes 0 rather than the earlier value, so an inner run would end an outer one; copying is
// barred for the same reason.
class MultiFileRun {
public:
    MultiFileRun() { Modes.MultiFileRun = -1; }
    ~MultiFileRun() { Modes.MultiFileRun = 0; }
    MultiFileRun(const MultiFileRun&) = delete;
    MultiFileRun& operator=(const MultiFileRun&) = delete;
};

// The frame the strip belongs to: the diagram, or the hodograph in the hodograph sequencer.
struct Frame {
    double left = 0, top = 0, right = 0, bottom = 0;
};
Frame StripFrame() {
    if (Sequencing.HodoSequencer) {
        const HodoWorkState& w = HodoWork;
        // HodoSeqBox is ordered left, right, top, bottom, unlike Frame. While the box has no
        // width, the diagram's frame is used instead.
        if (w.HodoSeqBox[1] > w.HodoSeqBox[0]) return {w.HodoSeqBox[0], w.HodoSeqBox[2], w.HodoSeqBox[1], w.HodoSeqBox[3]};
    }
    return {Layout.DiagLeft, static_cast<double>(Layout.DiagTop), Layout.DiagLeft + Layout.DiagFrameWidth,
            static_cast<double>(Layout.DiagBottom)};
}

// A reference to the option itself, so a drag in BlackBox changes the setting directly. The
// diagram and the hodograph sequencer each keep their own pair of values.
int16_t& PlaneSize() { return Sequencing.HodoSequencer ? DisplayOpts.HodoSeqBoxX : DisplayOpts.SeqBoxX; }
int16_t& PlaneHeight() { return Sequencing.HodoSequencer ? DisplayOpts.HodoSeqBoxRise : DisplayOpts.SeqBoxRise; }

void Step(int key) {
    if (Modes.ScanMode)
        ScannerSequence(key);
    else
        SequenceSounding(key);
}

// The six buttons of the control row: their x ranges (strictly inside counts), the arrow's x.
struct RowButton {
    double left, right;
    double arrowX;
    char arrow;
};
// The position in the table is the button's role in ScrollSoundings: 0 first sounding, 1 loop
// back, 2 step back, 3 step forward, 4 loop forward, 5 last sounding. Where the ranges of 4 and 5
// overlap, at x 651 for instance, the search stops at the first hit and button 4 gets the press.
constexpr RowButton kRow[6] = {{50, 170, 80, '<'},   {170, 290, 210, '<'}, {290, 410, 320, '<'},
                               {412, 532, 462, '>'}, {532, 652, 582, '>'}, {650, 770, 700, '>'}};
constexpr double kRowTop = 215, kRowBottom = 340;

}  // namespace

// The earlier value is kept and put back, so passes may be nested; the flag falls only when the
// outermost one ends.
LoopPass::LoopPass() : kept_(Coded.LoopRun) { Coded.LoopRun = -1; }
LoopPass::~LoopPass() { Coded.LoopRun = kept_; }

std::string FileKey(const std::string& path) {
    const std::optional<platform::FileStamp> stamp = platform::FileStampOf(vb::ResolvePath(path));
    // An empty key means that no stamp could be read for the file.
    if (!stamp) return {};
    std::tm local{};
    localtime_r(&stamp->seconds, &local);
    char b[32];
    std::strftime(b, sizeof b, "%Y-%m-%d %H:%M:%S", &local);
    // A file written again within the same second differs in the fraction or in its size.
    char rest[48];
    // The fraction is padded to nine digits: 5000000 nanoseconds and 1200 bytes give ".005000000
    // 1200".
    std::snprintf(rest, sizeof rest, ".%09ld %ju", stamp->nanoseconds, static_cast<std::uintmax_t>(stamp->size));
    return path + b + rest;
}

// The key is handed over in MainWin.StepKey, where the version without arguments picks it up and
// consumes it.
void SequenceSounding(int stepKey) {
    MainWin.StepKey = static_cast<int16_t>(stepKey);
    SequenceSounding();
}

void SequenceSounding() {
    WHATSUB("SequenceSounding");
    MainWindowState& w = MainWin;
    const int test = w.StepKey;
    // Any other key leaves both the key and the sounding number untouched.
    if (test != kStepBack && test != kStepForward) return;
    // Without a file of soundings there is nothing to step through.
    if (Index.NumVelts < 1) {
        w.StepKey = 0;
        return;
    }
    Words.ErrorFlag = 0;
    long& n = Index.SoundingNum;
    if (test == kStepForward) {
        // The numbers run in a ring from 1 to NumVelts. With 5 soundings, forward from 5 gives 6
        // and so 1, and back from 1 gives 0 and so 5. Starting from 0, forward gives 1, which
        // SequencerPrep and SequencerRelease rely on.
        if (++n > Index.NumVelts) n = 1;
    } else {
        if (--n <= 0) n = Index.NumVelts;
    }
    // The key is used up before any drawing starts, so another call without a new key returns at
    // the first test instead of stepping twice.
    w.StepKey = 0;
    if (SequenceShown()) {
        if (Sequencing.HodoSequencer)
            HodoSequenceLoad();
        else
            PlotSequence();
        BlackBox(0);
        SoundingTitle();
        // The height line is left out while LoopKey is filled; BlackBox makes the same test itself
        // and draws nothing during a loop.
        if (Sequencing.HodoSequencer && w.LoopKey.empty()) HeightLine();
        return;
    }
    // Decided once, before the sounding is opened, and used again at the end. During a loop the
    // hourglass is not set here, but the pointer is still put back after the step.
    const bool pointer = !Modes.SoundingramMode && !Modes.TimerMode && !w.ScrollDragging;
    if (pointer && w.LoopKey.empty()) SetMainWindowPointer(kHourglass);
    {
        // The inner braces end the multi-file run as soon as the sounding is open, before the
        // error branch below redraws anything.
        MultiFileRun run;
        LogCheck("Sounding:SequenceSounding:100");
        OpenSounding();
    }
    if (Words.ErrorFlag && !Modes.MergeOneRun && !Modes.MountainWaveMode && !Modes.SoundingramMode) {
        // The sounding could not be read: an empty diagram rather than the last one.
        const float keptTop = static_cast<float>(vb::CInt(Cfg.MBLimit));
        const std::string keptName = Snd.VELTNAME;
        Cfg.MBLimit = 100;
        Snd.VELTNAME.clear();
        ClearData();
        Grapher(false);
        Cfg.MBLimit = keptTop;
        Snd.VELTNAME = keptName;
        HideProcessPanel();
        SoundingTitle();
        CursorSetup();
        if (SequencerWindow.Refresh) SequencerWindow.Refresh();
    }
    if (pointer) SetMainWindowPointer(0);
}

// Called with up false for a press and true for a release. The press only marks the button, and
// the release acts on the marked button wherever the pointer is by then. Nothing happens in the
// hodograph display.
void ScrollSoundings(bool up, double x, double y) {
    WHATSUB("ScrollSoundings");
    if (Checked("mnuHodograph") || HodoView.HodoDisplay) return;
    int hit = -1;
    for (int b = 0; b < 6 && hit < 0; ++b)
        if (kRow[b].left < x && x < kRow[b].right && kRowTop < y && y < kRowBottom) hit = b;
    if (!up && hit >= 0) {
        // A repeated press on a button already held is ignored, so it is neither drawn again nor
        // acted on.
        if (Sequencing.Pressed[hit]) return;
        Sequencing.Pressed[hit] = true;
        if (!Modes.ScanMode) {
            const long highlight = Pgm.ScreenColor == 15 ? 4 : 10;
            const RowButton& r = kRow[hit];
            Lines(r.left, kRowTop, r.right, kRowBottom, highlight, 2);
            Fontz(Fonts.FontArial8Bold);
            Prints(r.arrowX, kRowTop, std::string(1, r.arrow), hit == 0 ? 15 : Draw.BackColorNum);
        }
        return;
    }
    // A release (or a press beside the buttons): the first pressed button acts.
    int pressed = -1;
    for (int b = 0; b < 6 && pressed < 0; ++b)
        if (Sequencing.Pressed[b]) pressed = b;
    if (pressed < 0) return;
    // Unmarked before the action, because a loop handles window events while it runs and a further
    // release must not find the button still pressed.
    Sequencing.Pressed[pressed] = false;
    switch (pressed) {
        case 0:
            // One past the target, then a step back: 2 becomes 1. Going through Step keeps the
            // choice between scanner and sequencer in one place.
            Index.SoundingNum = 2;
            Step(kStepBack);
            break;
        case 1: LoopSoundings(kStepBack); break;
        case 2: Step(kStepBack); break;
        case 3: Step(kStepForward); break;
        case 4: LoopSoundings(kStepForward); break;
        case 5:
            // One short of the last, then a step forward: with 5 soundings, 4 becomes 5.
            Index.SoundingNum = Index.NumVelts - 1;
            Step(kStepForward);
            break;
    }
}

// Runs inside the call until Sequencing.LoopStop becomes 1. A stop can only arrive while Events or
// a timer wait lets the window work, so those calls must stay in the loop.
void LoopSoundings(int stepKey) {
    WHATSUB("LoopSoundings");
    MainWindowState& w = MainWin;
    if (Index.NumVelts < 2) return;
    // Cleared first, otherwise the stop of the previous loop would end this one before its first
    // step.
    Sequencing.LoopStop = 0;
    // The filled text is what marks the loop for other code: SequenceSounding and BlackBox only
    // test whether it is empty.
    w.LoopKey = std::to_string(stepKey);
    HodoView.LoopRun_s = w.LoopKey;
    // Declared before the guard below and so destroyed after it: LoopEnded is still called with
    // Coded.LoopRun at -1.
    LoopPass pass;
    // However the loop ends, also by an error, it is over for the window.
    struct Ended {
        ~Ended() {
            MainWin.LoopKey.clear();
            HodoView.LoopRun_s.clear();
            if (SequencerWindow.LoopEnded) SequencerWindow.LoopEnded();
        }
    } ended;
    SoundingTitle();
    // MovieTime is in seconds, the timers take milliseconds: 0.5 becomes 500. With 0 the loop does
    // not wait between steps.
    const int hold = static_cast<int>(vb::CLng(static_cast<double>(Pgm.MovieTime) * 1000));
    auto start = [](int n, int ms) {
        if (SequencerWindow.StartTimer) SequencerWindow.StartTimer(n, ms);
    };
    auto wait = [](int n) {
        if (SequencerWindow.WaitTimer) SequencerWindow.WaitTimer(n);
    };
    bool first = true;
    while (Sequencing.LoopStop != 1) {
        Events();
        // The events just handled may have asked for the stop; without this test one more sounding
        // would be drawn.
        if (Sequencing.LoopStop == 1) break;
        // The hold runs from the start of the step: a slow step is not held further.
        start(2, hold);
        if (Modes.ScanMode) {
            if (first) {
                // The control row and the band beside the hodograph inset are not the loop's.
                Lines(w.MovieBoxLeft, w.MovieBoxTop + w.MovieBoxHeight, w.MovieBoxRight,
                      w.MovieBoxTop + 2.5 * w.MovieBoxHeight, Draw.BackColorNum, 2);
            }
            ScannerSequence(stepKey);
        } else {
            SequenceSounding(stepKey);
        }
        first = false;
        if (SequencerWindow.Refresh) SequencerWindow.Refresh();
        if (hold > 0) wait(2);
        // Tested after the step, on the sounding now shown. A loop started in the middle therefore
        // runs to its end of the file before it either repeats or stops.
        const bool end = (stepKey == kStepBack && Index.SoundingNum == 1) ||
                         (stepKey == kStepForward && Index.SoundingNum == Index.NumVelts);
        if (end && Sequencing.LoopStop != 1) {
            // With LoopForward set, the end sounding stays another 500 ms and the next step wraps
            // round. Otherwise the stop command is run as if chosen from the menu.
            if (Sequencing.LoopForward) {
                start(4, 500);
                wait(4);
            } else {
                platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
                mnuStopLoop_Click();
            }
        }
    }
    // Cleared here already, although the guard does it again on leaving, so that the redrawing
    // below no longer takes place as part of a loop.
    w.LoopKey.clear();
    HodoView.LoopRun_s.clear();
    SetMainWindowPointer(kHourglass);
    if (Modes.ScanMode) {
        SetMainWindowPointer(0);
        return;
    }
    if (Checked("mnuSounding")) {
        Grapher(false);
        SoundingTitle();
        CursorSetup();
        ReplayAnalyses();
    }
    if (SequencerWindow.Focus) SequencerWindow.Focus();
    SetMainWindowPointer(0);
}

// Steps through the whole file once and has WriteSequenceFile store each sounding. The scan mode,
// preparing and loop flags are up for the whole pass and must all be down afterwards, however it
// ends.
void SequencerPrep() {
    WHATSUB("SequencerPrep");
    MainWin.StopWord.clear();
    // The pass writes over the sequence files of the file prepared before: until it
    // completes, no file's key may claim them.
    Sequencing.SeqKey.clear();
    const long count = Index.NumVelts;
    if (SequencerWindow.Progress)
        SequencerWindow.Progress(true, Layout.DiagLeft / Screen.ws, Layout.DiagTop, Layout.DiagFrameWidth / Screen.ws,
                                 count);
    Fontz(Fonts.FontArial8Bold);
    Prints(Layout.DiagLeft + 10, Layout.DiagTop - 100, "Preparing" + vb::Str(count) + " soundings . . .",
           Draw.ForeColorNum);
    if (SequencerWindow.Refresh) SequencerWindow.Refresh();
    Modes.ScanMode = -1;
    Sequencing.SequencePreparing = -1;
    LoopPass pass;
    long written = 0;
    try {
        for (long n = 1; n <= count; ++n) {
            if (SequencerWindow.ProgressValue) SequencerWindow.ProgressValue(n);
            // One short, so that the forward step opens sounding n itself: for n = 1 the number
            // goes from 0 to 1.
            Index.SoundingNum = n - 1;
            SequenceSounding(kStepForward);
            WriteSequenceFile(n);
            // Counted before the events are handled, so an Esc noticed after the last sounding
            // still leaves a complete pass.
            written = n;
            Events();
            if (Words.MSG == "EscapeKey") break;
        }
    } catch (...) {
        // The flags and the progress bar have no guard object of their own and are put back by
        // hand before the error goes on; LoopPass restores itself.
        Modes.ScanMode = 0;
        Sequencing.SequencePreparing = 0;
        if (SequencerWindow.Progress) SequencerWindow.Progress(false, 0, 0, 0, 0);
        throw;
    }
    Modes.ScanMode = 0;
    Sequencing.SequencePreparing = 0;
    // A pass over 5 soundings stopped at the third leaves the key empty, so the partial set is not
    // taken for a prepared file.
    if (written == count) Sequencing.SeqKey = FileKey(Paths.DriveFileName);
    if (SequencerWindow.Progress) SequencerWindow.Progress(false, 0, 0, 0, 0);
}

// With y = 0 the controls are drawn for the stored plane. Any other y is a drag position: it first
// changes the size or the height, depending on the hot flag, and draws a preview of the plane.
void BlackBox(double y) {
    WHATSUB("BlackBox");
    MainWindowState& w = MainWin;
    const Frame f = StripFrame();
    int16_t& p = PlaneSize();
    int16_t& h = PlaneHeight();
    if (!w.LoopKey.empty()) return;
    // Outlines are outlines: no fill left over from earlier drawing.
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    if (y != 0) {
        Lines(f.left, f.top, f.right, f.bottom, Draw.ForeColorNum, 2);
        if (Hot.Flags.HotPlaneSize)
            p = static_cast<int16_t>(std::clamp(static_cast<int>(vb::CInt((f.bottom - y) * 100 / (f.bottom - f.top))), 1, 99));
        // The height is a distance up from the frame's bottom, not a y: bottom 5000 and y 3000
        // give 2000. The cap corresponds to a y of 25.
        if (Hot.Flags.HotPlaneHeight) h = static_cast<int16_t>(vb::CInt(std::min(f.bottom - y, f.bottom - 25)));
        ColorSet(40);
        // The plane is the frame shrunk by s towards the point (xc, yv). With a frame from 1000 to
        // 5000 both ways, p = 50 and h = 2000, that point is (3000, 3000) and the plane runs from
        // 2000 to 4000 both ways. The four lines after the box join the matching corners.
        const double s = p / 100.0, xc = (f.left + f.right) / 2, yv = f.bottom - h;
        const double l = xc - s * (xc - f.left), r = xc + s * (xc - f.left);
        const double t = yv - s * (yv - f.top), b = yv + s * (f.bottom - yv);
        Lines(l, t, r, b, 40, 1);
        Lines(f.left, f.top, l, t, 40, 0);
        Lines(f.right, f.top, r, t, 40, 0);
        Lines(f.left, f.bottom, l, b, 40, 0);
        Lines(f.right, f.bottom, r, b, 40, 0);
    }
    const double yv = f.bottom - h;
    // The hodograph sequencer has its strip 400 units further left.
    const double left = Layout.DiagLeft + Layout.DiagFrameWidth + 15 - (Sequencing.HodoSequencer ? 400 : 0);
    Sequencing.StripLeft = static_cast<int>(vb::CInt(left));
    HotLayoutValues& L = Hot.Layout;
    const double top = f.top, bottom = f.bottom;
    auto box = [](double l, double t, double r, double b) {
        // HotBox takes left, right, top, bottom, while the arguments come in drawing order; the
        // swap belongs here and nowhere else.
        return HotBox{static_cast<int>(vb::CInt(l)), static_cast<int>(vb::CInt(r)), static_cast<int>(vb::CInt(t)),
                      static_cast<int>(vb::CInt(b))};
    };
    // Two channels 90 wide and 105 apart: size from left to left + 90, height from left + 105 to
    // left + 195. Each hot box is recorded from the same corners as its drawing, so the two must
    // change together.
    for (int c = 0; c < 2; ++c) {
        const double cl = left + 105 * c, cr = cl + 90;
        Lines(cl, top, cr, bottom, Draw.BackColorNum, 2);
        Lines(cl, top, cr, bottom, Draw.ForeColorNum, 1);
        (c == 0 ? L.PlaneSizeBox : L.PlaneHeightBox) = box(cl, top, cr, bottom);
    }
    // Knob 1: 70 high at the plane size; knob 2: as tall as the plane, at its height.
    double k1 = bottom - p * (bottom - top) / 98;
    double k1t = k1 - 35, k1b = k1 + 35;
    if (k1t < top + 10) k1t = top + 10, k1b = top + 80;
    if (k1b > bottom) k1t = bottom - 80, k1b = bottom - 10;
    // Pushed inside the channel at either end, knob 2 keeps its height there and grows by 20.
    const double tall = (bottom - top) * p / 100;
    double k2t = yv - tall / 2, k2b = yv + tall / 2;
    if (k2t < top + 10) k2t = top + 10, k2b = k2t + tall + 20;
    if (k2b > bottom) k2b = bottom - 10, k2t = k2b - tall - 20;
    const struct {
        double t, b;
        bool hot;
    } knobs[2] = {{k1t, k1b, Hot.Flags.HotPlaneSize != 0}, {k2t, k2b, Hot.Flags.HotPlaneHeight != 0}};
    for (int c = 0; c < 2; ++c) {
        const double cl = left + 105 * c, cr = cl + 90;
        Lines(cl + 10, knobs[c].t, cr - 10, knobs[c].b, knobs[c].hot ? 12 : 8, 2);
        Lines(cl + 13, knobs[c].t + 4, cr - 12, knobs[c].b - 5, 7, 1);
    }
    // The profile arrows and the hodograph button exist only in the diagram sequencer, and not for
    // diagram type 2.
    if (Cfg.DiagramType != 2 && !Sequencing.HodoSequencer) {
        Fontz(Fonts.FontArial8Bold);
        Lines(left, bottom + 30, left + 90, bottom + 160, Draw.ForeColorNum, 1);
        Lines(left + 105, bottom + 30, left + 195, bottom + 160, Draw.ForeColorNum, 1);
        Prints(left + 20, bottom + 40, "<", Draw.ForeColorNum);
        Prints(left + 125, bottom + 40, ">", Draw.ForeColorNum);
        L.ProfilesLeftBox = box(left, bottom + 30, left + 90, bottom + 160);
        L.ProfilesRightBox = box(left + 105, bottom + 30, left + 195, bottom + 160);
        // The hodograph button under the inset's frame.
        const double hx = Display.HodoBoxRight - 200, hy = Display.HodoBoxBottom + 100;
        Fontz(Fonts.FontArial6Bold);
        Lines(hx - 650, hy - 75, hx + 200, hy + 25, Draw.ForeColorNum, 1);
        Prints(hx - 600, hy - 62, "View Hodo Sequencer", Draw.ForeColorNum);
        L.SequencerHodoBox = box(hx - 650, hy - 75, hx + 200, hy + 25);
    } else {
        // Emptied so that places recorded by an earlier drawing do not stay hot when their buttons
        // are no longer shown.
        L.ProfilesLeftBox = L.ProfilesRightBox = L.SequencerHodoBox = HotBox{};
    }
}

// Switches to the hodograph sequencer. It also runs again after a drag of the plane there and
// after the hodograph options close, so it has to cope with being entered when the view is already
// up.
void SequencerNotice() {
    WHATSUB("SequencerNotice");
    if (Snd.WindLvl == 0) {
        platform::CurrentPrompts().MsgBox("This sounding has no wind data.", platform::style::Information,
                                          "Sequencer notice");
        return;
    }
    // FilterTest answers through Words.MSG, which is therefore read at once and then cleared
    // before the hodograph code uses it.
    FilterTest();
    if (Words.MSG == "filter" && MainView.RunCommand) MainView.RunCommand("mnuFilter");
    Words.MSG.clear();
    HodoAnalOFF();
    // The screen was measured again by the sequencer command that shows this view's button.
    GetHodo("");
    Cfg.MBLimitSaved = Cfg.MBLimit;
    // The user's logo belongs to the diagram; the hodograph drawn over it does not move it away.
    if (DiagramLayers.PlaceLogo) DiagramLayers.PlaceLogo(false, 0, 0);
    Cfg.HeightMode_s = "AGL";
    // The lowest level's pressure becomes the base of the layout; without levels there is no
    // PRS(1) to read and the old base stays.
    if (Snd.PresLvl > 0) {
        Layout.MBbase = Snd.PRS(1);
        Layout.BottomMB = vb::CInt(Snd.PRS(1));
    }
    // Must be set before the drawing below: StripFrame, PlaneSize and PlaneHeight choose the
    // hodograph's values by this flag.
    Sequencing.HodoSequencer = -1;
    MainWin.SequencerHodo = -1;
    HodoViewState& v = HodoView;
    v.HodoView_s = "Hodograph";
    v.HodoSequenceMode = -1;
    v.HodoExpandedNow = -1;
    Display.HodoView = 0;
    Words.MSG = "HODOentry";
    HodoRedraw();
    HodoSequenceLoad();
    BlackBox(0);
    SoundingTitle();
    HeightLine();
    for (const char* n : {"mnuOverlay", "mnuDashCompare", "mnuICAO", "mnuReference", "mnuCorrection", "mnuPrsHgt",
                          "mnuHeightCorr", "mnuContrail"})
        MainView.Menus.Hide(n);
    if (MainView.Apply) MainView.Apply();
}

void ScanScrollBoxAt(double x) {
    MainWindowState& w = MainWin;
    const long count = Index.NumVelts;
    // At least two soundings are needed, since the spacing below divides by count - 1.
    if (count < 2 || !Hot.Flags.HotScrollBox) return;
    const double s = Layout.DiagFrameWidth / static_cast<double>(count - 1);
    // The thumb follows the pointer even when the sounding stays the same: it is wiped at its old
    // x, drawn at the new one, and the new x is kept for the next wipe.
    Lines(w.ScrollThumbX - 20, w.ScrollTop + 5, w.ScrollThumbX + 20, w.ScrollBottom - 5, Draw.BackColorNum, 2);
    Lines(x - 20, w.ScrollTop + 5, x + 20, w.ScrollBottom - 5, kScrollThumbColor, 2);
    w.ScrollThumbX = static_cast<int>(vb::CInt(x));
    // Half a spacing is added to round to the nearest sounding. With a width of 4000 and 5
    // soundings s is 1000; 1600 from the left gives 2100 / 1000, cut to 2, plus 1 = sounding 3.
    const long n = static_cast<long>((x - w.ScrollLeft + s / 2) / s) + 1;
    long& current = Index.SoundingNum;
    int key = 0;
    if (n > current) {
        // Set beside the target on the side the step comes from: n - 1 and forward, or n + 1 and
        // back, both end on n however far the thumb was moved.
        current = std::min(n - 1, count - 1);
        key = kStepForward;
    } else if (n < current) {
        current = n + 1;
        if (current < 1) current = 2;
        key = kStepBack;
    } else {
        return;
    }
    if (Modes.ScanMode) {
        ScannerSequence(key);
    } else if (Hot.Words.SequenceBoxOn) {
        // Any filled text makes the steps of a drag count as loop steps, without height line or
        // control box. SequencerRelease clears it.
        w.LoopKey = "True";
        SequenceSounding(key);
    }
}

// Returns true when the press belonged to one of the sequencer's hot places, false to leave it to
// others. The left button acts; another button opens the loop options or explains the control.
bool SequencerPress(int button, double x, double y) {
    MainWindowState& w = MainWin;
    HotRegionFlags& f = Hot.Flags;
    if ((Modes.ScanMode || Hot.Words.SequenceBoxOn) && f.HotScrollBox) {
        if (button == kLeft) {
            // Set before the step, because SequenceSounding leaves the pointer alone while a drag
            // is on.
            w.ScrollDragging = -1;
            ScanScrollBoxAt(x);
        } else {
            OptionDialog("MovieLoop", "Loop Options", false);
        }
        return true;
    }
    if (!w.SequencerView) return false;
    if (f.HotPlaneSize) {
        if (button == kLeft) {
            StatusText("Adjusting size of the vanishing plane.");
            w.ScrollDragging = -1;
            BlackBox(y);
        } else {
            Notice("Adjust the size of the vanishing plane.");
        }
        return true;
    }
    if (f.HotPlaneHeight) {
        if (button == kLeft) {
            StatusText("Adjusting vertical location of the vanishing plane.");
            w.ScrollDragging = -1;
            BlackBox(y);
        } else {
            Notice("Adjust the vertical location of the vanishing plane.");
        }
        return true;
    }
    if (f.HotProfilesLeft) {
        if (button != kLeft) {
            Notice("Adjust profiles left.");
        } else if (Snd.PresLvl < 1 || Cfg.TempMin + 20 > Snd.DPT(1)) {
            // The surface dew point would come closer than 10 degrees to the new left edge.
            Thump();
        } else {
            // Both ends move by the same 10 degrees, so the width of the temperature range stays
            // as it was.
            Cfg.TempMin += 10;
            Cfg.TempMax += 10;
            PlotSequence();
            BlackBox(0);
        }
        return true;
    }
    // The range moves down only if the surface temperature stays within it: with TempMax 40 and a
    // surface value of 32 the new edge would be 30, and the step is refused with the sound.
    if (f.HotProfilesRight) {
        if (button != kLeft) {
            Notice("Adjust profiles right.");
        } else if (Snd.PresLvl < 1 || Cfg.TempMax - 10 < Snd.TMP(1)) {
            Thump();
        } else {
            Cfg.TempMin -= 10;
            Cfg.TempMax -= 10;
            PlotSequence();
            BlackBox(0);
        }
        return true;
    }
    if (f.HotSequencerHodo) {
        if (button == kLeft)
            SequencerNotice();
        else
            Notice("Display Sequencer Hodograph.");
        return true;
    }
    (void)x;
    return false;
}

bool SequencerDragMove(double x, double y) {
    MainWindowState& w = MainWin;
    if (!w.ScrollDragging) return false;
    if (Modes.ScanMode || Hot.Words.SequenceBoxOn) {
        // A pointer outside the strip is taken as just inside its end, so the drag goes on and the
        // first or last sounding can be reached.
        if (x < w.ScrollLeft) x = w.ScrollLeft + 1;
        if (x > w.ScrollRight) x = w.ScrollRight - 1;
        ScanScrollBoxAt(x);
        return true;
    }
    if (w.SequencerView) {
        if (y < Layout.DiagTop) y = Layout.DiagTop + 1;
        if (y > Layout.DiagBottom) y = Layout.DiagBottom - 1;
        BlackBox(y);
        return true;
    }
    return false;
}

// Ends a drag by drawing properly what the moves only showed in passing. Returns false when no
// drag was on.
bool SequencerRelease() {
    MainWindowState& w = MainWin;
    if (!w.ScrollDragging) return false;
    HotRegionFlags& f = Hot.Flags;
    if (Modes.ScanMode || Hot.Words.SequenceBoxOn) {
        w.ScrollDragging = 0;
        // One back and one forward again shows the same sounding once more, 3 to 2 to 3, this time
        // with the drag over and LoopKey empty in the sequencer.
        --Index.SoundingNum;
        if (Modes.ScanMode) {
            ScannerSequence(kStepForward);
        } else {
            w.LoopKey.clear();
            SequenceSounding(kStepForward);
        }
    } else if (w.SequencerView) {
        // The stored plane size and height were already changed by the moves; the stack is drawn
        // only now, once, with the final values.
        w.ScrollDragging = 0;
        if (Sequencing.HodoSequencer)
            SequencerNotice();
        else
            PlotSequence();
        BlackBox(0);
    } else {
        return false;
    }
    f.HotPlaneSize = f.HotPlaneHeight = f.HotProfilesLeft = f.HotProfilesRight = f.HotSequencerHodo = 0;
    return true;
}

// Fills the hooks through which other parts reach the sequencer without calling it by name. The
// first is set only while empty; the other three replace what was there.
void InstallSequencer() {
    // A step another part installed stays.
    if (!DiagramLayers.SequenceSounding) DiagramLayers.SequenceSounding = [](int key) { SequenceSounding(key); };
    // The hodograph sequencer's notice and control box, drawn again after the hodograph
    // options close.
    CommandWindows.SequencerNotice = SequencerNotice;
    CommandWindows.SequencerBox = [] { BlackBox(0); };
    Sequencer.NumbersBox = NumbersBox;
}

}  // namespace velt
