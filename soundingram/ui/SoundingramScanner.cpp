// The Soundingram's scanner as its window runs it: Open 1st Sounding in scanner mode lists one
// multi-sounding file, lets the user choose soundings in the selector and prepares them one
// after another (loaded, analysed and cached, with a progress bar); the renderer's scan reaches
// the window's scan box, progress bar and events through the calls installed here.
#include <QApplication>
#include <QProgressBar>
#include <algorithm>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "platform/Forms.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/Renderer.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/ui/SoundingramForm.h"
#include "xsection/AddSoundings.h"
#include "xsection/SectionFileList.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

constexpr const char* kSingleSoundingText =
    "Please select a datafile containing more than one sounding, or\r\n\r\nChange the Diagram options 'Format' for "
    "single file processing.";

// Holds the window's commands, keys and mouse back while the window's events run.
struct Yielding {
    // The destructor clears the flag on each way out, an exception from an event handler included.
    // It is a flag and not a count, so holds must not be nested: the first one to end releases the
    // window.
    Yielding() { GramWin.ScanYielding = -1; }
    ~Yielding() { GramWin.ScanYielding = 0; }
};

}  // namespace

int Soundingram::PixelsX(double units) const {
    const platform::ImageSurface& s = view_->surface();
    return static_cast<int>(vb::CLng(s.ScaleX(units, s.ScaleMode(), platform::scale::Pixels)));
}

int Soundingram::PixelsY(double units) const {
    const platform::ImageSurface& s = view_->surface();
    return static_cast<int>(vb::CLng(s.ScaleY(units, s.ScaleMode(), platform::scale::Pixels)));
}

// The left edge and width arrive stretched by Screen.ws, which is divided out before the
// conversion to pixels; the top is not stretched. A very narrow panel still gets a bar one pixel
// wide, and the height, 100 drawing units, never falls below 8 pixels. The value starts at 0.
void Soundingram::PlaceProgressBar(double left, double top, double width, int maximum) {
    ProgressBar1->setGeometry(PixelsX(left / Screen.ws), PixelsY(top), std::max(1, PixelsX(width / Screen.ws)),
                              std::max(8, PixelsY(100)));
    ProgressBar1->setMinimum(0);
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
}

void Soundingram::ScanEvents() {
    Yielding held;
    QApplication::processEvents();
}

// Clears the mark before it queues the redraw, so one held resize gives one redraw and a second
// call does nothing.
void Soundingram::ResizeHeldBack() {
    if (!GramWin.ResizeHeld) return;
    GramWin.ResizeHeld = 0;
    QueueResizeRedraw();
}

// The installed calls hold this window's pointer, so they may run only while the window lives.
void Soundingram::InstallScannerCalls() {
    gram::RendererCalls& r = gram::GramRenderer;
    r.ScanBoxSetup = [this] { ScanBoxSetup(); };
    r.ShowScanProgress = [this](double left, double top, double width, int maximum) {
        PlaceProgressBar(left, top, width, maximum);
        // The renderer's scan starts its bar at 1, so the 0 left by PlaceProgressBar is
        // overwritten here.
        ProgressBar1->setValue(1);
        picture()->update();
    };
    r.ScanProgress = [this](int value) { ProgressBar1->setValue(value); };
    r.HideScanProgress = [this] { ProgressBar1->hide(); };
    r.ScanEvents = [this] { ScanEvents(); };
    r.ScanFocus = [this] {
        picture()->setFocus();
        ResizeHeldBack();
    };
}

// Runs in two stages: one load lets the user choose the soundings, then each choice is loaded,
// analysed and kept in the next free slot. The load settings changed on the way are put back on
// every exit.
void Soundingram::ScannerOpen() {
    WHATSUB("mnuOpen_Click");
    SoundingramWindowState& w = GramWin;
    // 1.
    const std::string keptQueue = Start.LoadQueue, keptAutoload = Sys.Autoload, keptDrive = Sys.AutoDrive,
                      keptType = Sys.AutoType;
    // Shared by the cancelled choice, the failed choice and finish(). It captures the kept words
    // by reference, so it must not be called after this method has returned.
    auto restore = [&] {
        Start.LoadQueue = keptQueue;
        Sys.Autoload = keptAutoload;
        Sys.AutoDrive = keptDrive;
        Sys.AutoType = keptType;
        Modes.ScanMode = 0;
    };
    Start.LoadQueue.clear();
    Modes.ScanMode = -1;
    // 2. The file listed and its soundings chosen in the selector, which writes MultiCross.Dat;
    // the section's count of held soundings does not limit the choice here.
    SetMaxData();
    SectionWords& x = Section;
    const int16_t keptMax = x.MaxSoundings;
    const long keptHeld = x.iSetX;
    x.MaxSoundings = x.SectionLimit;
    x.iSetX = 0;
    x.ChosenCount = 0;
    Words.OtherMSG.clear();
    try {
        // The prompting list is declared before the scope that uses it, so it is destroyed after
        // it. It serves only when no transfer selector is installed.
        SectionFileList prompted;
        SoundingSelector& selector = FileListWindows.TransferSelector ? *FileListWindows.TransferSelector : prompted;
        ScopedSelector scope{selector};
        VeltLoad();
    } catch (...) {
        x.MaxSoundings = keptMax;
        x.iSetX = keptHeld;
        restore();
        throw;
    }
    x.MaxSoundings = keptMax;
    x.iSetX = keptHeld;
    // 3.
    if (!Snd.VELTNAME.empty() && Index.NumVelts <= 1) {
        // The window's own box: the quiet scan mode of the loaders does not silence it.
        Modes.ScanMode = 0;
        Notice(kSingleSoundingText, platform::style::Information, kInsufficientTitle);
        Modes.ScanMode = -1;
        // The empty name sends a single-sounding file out through the cancel branch of step 5.
        Snd.VELTNAME.clear();
    }
    // 4.
    GramNow.GramNoData.redim(std::max<long>(Index.NumVelts, 1));
    // 5.
    if (Snd.VELTNAME.empty() || Words.OtherMSG != "MultiSelect" || x.ChosenCount < 1) {
        // Nothing chosen: slot 1 is not yet taken and Preparing not yet set, so restore() is
        // enough here and finish() is not needed.
        restore();
        platform::SetScreenPointer(0);
        Titles();
        return;
    }
    // 6.
    TakeSlot(1);
    // 7.
    int16_t count = 0;
    Words.OtherMSG.clear();
    platform::SetScreenPointer(platform::kBusyPointer);
    const int16_t keptHidden = Progress.StatusHidden;
    Progress.StatusHidden = -1;
    // Read once, so that the loop's end and the bar's maximum agree whatever the loads do to the
    // section's words.
    const long total = x.ChosenCount;
    const bool numbered = velt::Load.BigFileFlag || velt::Load.VSFMultiFlag;
    picture()->setFocus();
    w.Preparing = -1;
    auto finish = [&] {
        w.Preparing = 0;
        Progress.StatusHidden = keptHidden;
        restore();
    };
    try {
        // 8.
        for (long h = 1; h <= total; ++h) {
            Draw.DrawSurface = &surface();
            const ChosenSounding c = ReadChoice(h, numbered);
            PrepareChosenLoad(c);
            // Every kind goes through the load road, which lists the file again and takes the
            // sounding by its listing line (a kind it cannot read is refused and skipped).
            Index.NumVelts = 0;
            VeltLoad();
            Snd.VELTNAME = Paths.DataFileName;
            Words.LoadType_s = "VELTCROS";
            Index.SelectedHeader.clear();
            if (Words.MSG != "ERROR" && !Snd.VELTNAME.empty()) {
                Engine.RecalcMode = 0;
                VeltCalc(0);
                // Both counts must be short for a refusal: 1 pressure level with 1 wind level is
                // dropped, while 0 pressure levels with 2 wind levels are kept.
                if (Snd.PresLvl < 2 && Snd.WindLvl < 2) Words.MSG = "QC-CANCEL";
                if (Words.AbortMSG == "AbortProcess") {
                    Words.AbortMSG.clear();
                    break;
                }
                if (Words.MSG != "QC-CANCEL" && Words.MSG != "QC-ERROR") {
                    // Only kept soundings are numbered, so the slots have no gaps: when the second
                    // of three choices is refused, the third goes into slot 2. The progress bar
                    // follows h instead and still reaches 3.
                    ++count;
                    GramNow.GramLoaded = count;
                    LoadSounding(count);
                    if (count == 1) {
                        RedrawAfterOpen();
                        PlaceProgressBar(Layout.DiagLeft, Layout.DiagTop, Layout.DiagWidth, static_cast<int>(total));
                        Fontz(Fonts.FontArial8Bold);
                        Prints(Layout.DiagLeft + 10, Layout.DiagTop - 100,
                               "Preparing" + vb::Str(static_cast<double>(total)) + " soundings . . .",
                               Draw.ForeColorNum, 0, 0);
                        picture()->update();
                        ScanEvents();
                    }
                }
            }
            ProgressBar1->setValue(static_cast<int>(h));
            ScanEvents();
            if (Snd.VELTNAME.empty()) break;
            // Tested after the sounding was kept, so this stop ends only the loads that would
            // follow. AbortProcess above leaves before the current sounding is counted.
            if (Words.MSG == "ABORT") {
                Words.MSG.clear();
                break;
            }
        }
    } catch (...) {
        // The soundings prepared before the failure stay held, and the count is made to match them
        // before the exception goes on.
        finish();
        GramNow.GramLoaded = count;
        ProgressBar1->hide();
        throw;
    }
    // 9.
    finish();
    GramNow.GramLoaded = count;
    ProgressBar1->hide();
    platform::SetScreenPointer(0);
    w.ScannerReady = -1;
    // Paints the background colour over the "Preparing" text, which stands 100 units above the
    // panel; the box runs from 111 to 2 units above it.
    Lines(Layout.DiagLeft, Layout.DiagTop - 111, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagTop - 2,
          Draw.BackColorNum, 2);
    picture()->update();
    // 10.
    Titles();
    // Comes last, when Preparing and ScanMode are back at 0 and the titles are drawn.
    mnuAnalyze_Click();
}

}  // namespace velt
