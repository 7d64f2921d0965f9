#pragma once
// Moving through the soundings of a multi-sounding file in the main window: one step back or
// forward with wrap-around, the control row of six buttons in the top left corner with its
// loop player, and the Sounding Sequencer, which stacks up to ten consecutive soundings (or
// their hodographs) in perspective from work files that a preparation pass writes, with its
// control strip of two vanishing-plane channels, the profile shifts and the hodograph button.
//
// The step key is the keyboard's: 37 one back (left arrow), 39 one forward (right arrow).

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

inline constexpr int kStepBack = 37, kStepForward = 39;

// What only the window can do for the stepping, the loops and the preparation; installed by
// the main window (empty: nothing shown, no wait).
struct SequencerWindowHooks {
    std::function<void()> DoEvents;          // lets pending window events run
    // The window's one-shot timers Timer2 (a loop step's hold) and Timer4 (the pause at the
    // end of the file): StartTimer enables timer n with an interval of ms; WaitTimer lets
    // events run until it has fired (at once when it is no longer enabled).
    std::function<void(int n, int ms)> StartTimer;
    std::function<void(int n)> WaitTimer;
    std::function<void()> Refresh;           // repaints the window
    std::function<void()> Focus;             // gives the window the focus
    // The window's progress bar ProgressBar2 over the diagram frame (left, top and width in
    // drawing units), its range 0..maximum; hidden by shown false.
    std::function<void(bool shown, double left, double top, double width, long maximum)> Progress;
    std::function<void(long value)> ProgressValue;
    // A loop has returned, its last redraw done (the window may now close).
    std::function<void()> LoopEnded;
    // The window that installed them: only it takes them away again, so a window closed
    // after another one took the loop over leaves that one's hooks in place.
    const void* Owner = nullptr;
};
inline SequencerWindowHooks SequencerWindow;

// State of the stepping, the loops and the sequencer. Flags hold -1/0.
struct SequencerState {
    int16_t LoopStop = 0;        // 1 asks the running loop to stop
    int16_t LoopForward = 0;     // the loop option: at the end of the file go on from the other end
    int16_t HodoSequencer = 0;   // the sequencer shows hodographs (also SequencerHodo)
    int16_t SequencePreparing = 0;
    std::string SeqKey;          // the data file's path and date of the last completed preparation
    bool Pressed[6] = {false, false, false, false, false, false};  // the control row's buttons
    int StripLeft = 0;           // left edge of the control strip as drawn last
};
inline SequencerState Sequencing;

// While it lives, a loop, sequencer or scanner pass over the soundings of a file is running for
// the coded-message decoding (Coded.LoopRun): a warning about one of its soundings then stops
// the pass or not as the Skiploop setting says. The mark found before is put back.
class LoopPass {
public:
    LoopPass();
    ~LoopPass();
    LoopPass(const LoopPass&) = delete;
    LoopPass& operator=(const LoopPass&) = delete;

private:
    int16_t kept_;
};

// The data file's path joined with its modification date and time (to the nanosecond) and its
// size, the key of a prepared scan or sequence: empty when the file cannot be found.
std::string FileKey(const std::string& path);

// One step by the key in MainWin.StepKey (37 back, 39 forward; any other key does nothing).
// With the sequence shown it redraws the stack for the new front sounding; otherwise it opens
// that sounding through File > Open.
void SequenceSounding();
// The same with the key given.
void SequenceSounding(int stepKey);

// The control row: `up` false when the left button went down at the pointer (PointerX, Y in
// drawing units), true when it was released.
void ScrollSoundings(bool up, double x, double y);
// A loop in the direction of the key until LoopStop (the Stop Loop command, Esc, the end of
// the file without LoopForward).
void LoopSoundings(int stepKey);

// The preparation pass: every sounding of the file written as SeqFile<n>.txt; Esc stops it
// (the key is then not recorded).
void SequencerPrep();
// The sequencer's control strip; y not 0 sets the dragged channel's value from the pointer.
void BlackBox(double y);
// The hodograph sequencer: the notice for a sounding without winds, else the hodograph set up
// for the sequence and the stack drawn.
void SequencerNotice();

// The presses, drags and releases of the scroll box and the sequencer's controls (the press
// cascade calls them first). x is in drawing units (already stretched). Each returns true
// when it took the event.
bool SequencerPress(int button, double x, double y);
bool SequencerDragMove(double x, double y);
bool SequencerRelease();

// Installs SequenceSounding where the diagram and the keys step through the soundings (a step
// another part installed stays).
void InstallSequencer();

}  // namespace velt
