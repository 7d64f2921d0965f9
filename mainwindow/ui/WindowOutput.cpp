#include "mainwindow/ui/WindowOutput.h"

#include <QTextEdit>

#include <memory>

#include "core/DiagramLayout.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/DisplayCommands.h"
#include "core/DrawState.h"
#include "core/ScreenMetrics.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"
#include "analysis/Soaring.h"
#include "analysis/SoundingLift.h"
#include "analysis/ThermalWindFronts.h"
#include "diagram/Graph.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoPlot.h"
#include "diagram/PlotLayers.h"
#include "mainwindow/LayerAnalyzer.h"
#include "diagram/SoaringDrawing.h"
#include "diagram/WindowCapture.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/KeyCommands.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/ui/CloudsWindow.h"
#include "mainwindow/ui/MultiLifterWindow.h"
#include "mainwindow/ui/SoaringWindow.h"
#include "mainwindow/ForecastCommand.h"
#include "mainwindow/ui/ForecastWindow.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/ImageSurface.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ImageSave.h"
#include "sounding/QuickFiles.h"

namespace velt {

namespace {

// The window's picture as the capture and the image files see it: the drawing of its diagram
// surface.
class WindowPicture : public PictureWindow, public CaptureSource {
public:
    explicit WindowPicture(SoundingWindow& w) : window_(w) {}

    const platform::Surface& Client() const override { return window_.diagram()->surface(); }
    std::unique_ptr<platform::Surface> CaptureWindow(int left, int top, int width, int height) override {
        const QImage& drawn = window_.diagram()->surface().image();
        const QImage part = drawn.copy(QRect(left, top, width, height).intersected(drawn.rect()));
        auto picture = std::make_unique<platform::ImageSurface>(std::max(part.width(), 1), std::max(part.height(), 1));
        picture->SetImage(part);
        return picture;
    }
    std::unique_ptr<platform::Surface> CaptureClient(double left, int top) override {
        return velt::CaptureClient(static_cast<CaptureSource&>(*this), left, top);
    }
    double DiagramLeft() const override { return Layout.DiagLeft; }

    QImage WholeClientArea() {
        const int16_t kept = Draw.ImageSaveMode;
        Draw.ImageSaveMode = -1;
        auto picture = velt::CaptureClient(static_cast<CaptureSource&>(*this), 0, 0);
        Draw.ImageSaveMode = kept;
        auto* image = dynamic_cast<platform::ImageSurface*>(picture.get());
        return image ? image->image() : QImage();
    }

private:
    SoundingWindow& window_;
};

std::unique_ptr<WindowPicture> picture;

// The margins of a printed diagram left white: left of x 0, below y 4800 and right of x 7000
// in the units of the diagram's page.
void BlankPrintMargins() {
    Lines(-1000, 0, 0, 32000, 15, 2);
    Lines(-500, 4800, 32000, 32000, 15, 2);
    Lines(7000, 0, 32000, 4900, 15, 2);
}

// What the main window draws on the printer for its display words; the print command has set
// the drawing state to the printer and ends or discards the page.
struct PrintModeOn {
    PrintModeOn() {
        MainWin.PrintMode = -1;
        // The title line above a printed diagram is the one the window shows.
        Draw.ScreenTitle_s = MainWin.OverlayTitle;
    }
    ~PrintModeOn() { MainWin.PrintMode = 0; }
};

// A sounding lifted by the lifting options whose original is shown prints as the lift drew it:
// the sounding as loaded in grey, the lifted one over it in light red.
bool LiftedOverOriginal() {
    if (Modes.LiftedSoundingFlag != -1) return false;
    const bool layer = LiftWindow.LiftReopen == 1;
    return (layer ? Sys.MultiLifterOriginal2 : Sys.MultiLifterOriginal) != 0;
}

void PrintLiftedOverOriginal() {
    // The lifted sounding stays the current one; it is kept here rather than read back from
    // its work file, so that a change dragged into it since the lift is not lost.
    const CurrentSounding lifted = Snd;
    LoadRAWquick(kInteractiveFile);
    if (Snd.LoadResult != "ERROR") {
        Graph("");
        PlotSounding(7, -1, "NO", 1, 0);
    }
    Snd = lifted;
    if (Words.MSG != "error") PlotSounding(12, -1, "NO", 1, 0);
}

void PrintSoundingJob() {
    PrintModeOn on;
    Graph("");
    if (Words.MSG == "error") return;
    if (LiftedOverOriginal()) {
        PrintLiftedOverOriginal();
        if (Words.MSG == "error") return;
    }
    PrintLockedReadouts(true);
    // The analyses chosen on the toolbar, drawn again on the page as the screen's redraw does.
    ReplayAnalyses();
    if (Modes.SoaringActive) {
        // The soaring analysis again on the page, with the marks the window showed.
        if (soaring::SoarCalc(Soar.PrintFcstTemp)) {
            if (Soar.A_s == "Clouds") soaring::CloudColumn();
            if (Soar.C_s == "CCL") soaring::CCLmark();
        }
    }
    BlankPrintMargins();
}

void PrintCompareJob() {
    PrintModeOn on;
    PrintComparison();
}

void PrintOverlaidJob() {
    PrintModeOn on;
    PrintOverlays();
    if (Words.MSG == "error") return;
    // The locked point's arrow goes on the plain sounding's page only.
    PrintLockedReadouts(false);
    // The analyses chosen on the toolbar go on the page over the overlaid soundings too.
    ReplayAnalyses();
}

void PrintHodographJob() {
    PrintModeOn on;
    ShortenPrintedFrame(300);
    HodoRedraw();
}

void PrintHodofrontJob() {
    PrintModeOn on;
    ShortenPrintedFrame(300);
    const int16_t pick = HodoFront.FrontLayerPick;
    HodoRedraw();
    if (Words.MSG == "error") return;
    if (pick > 0) {
        FrontDraw(pick);
        FrontListing(pick);
    }
}

void PrintLayerAnalyzerJob() {
    PrintModeOn on;
    Layout.DiagBottom = static_cast<int16_t>(Layout.DiagBottom - 300);
    Graph("");
    if (Words.MSG == "error") return;
    PrintLayerPanel();
}

// The main window's print command: the print dialog for the display word in MSG (or, in an
// unattended run, the print command at once), then the screen's layout back.
void PrintPlot(bool atOnce) {
    if (atOnce) {
        RunPrintCommand();
    } else {
        ShowPrintDialog();
    }
    // The screen's layout back for the readouts and the mouse, and the titles the redraw cleared.
    // A hodograph view is drawn again by the main window's print command; the sounding diagram
    // is not drawn under it, as its inset hodograph would end the frontal analysis view and the
    // diagram would take the 3-D hodogram's bottom pressure.
    if (HodoViewChecked()) return;
    Grapher(false);
    const std::string word = Words.MSG;
    SoundingTitle();
    Words.MSG = word;
}

// "SpecialTest": the normal wind components of the last frontal analysis in a text box over the
// diagram (left 200, 1000 wide, 2000 high, in twips), shown and hidden in turn.
void ToggleSpecialTest(SoundingWindow& window) {
    auto* box = window.findChild<QTextEdit*>("RichTextBox1");
    if (!box) {
        box = new QTextEdit(window.diagram());
        box->setObjectName("RichTextBox1");
        box->setReadOnly(true);
        box->hide();
    }
    if (box->isVisible()) {
        box->hide();
        return;
    }
    QString text = platform::ToQString(ThermalWind.NormalWindText);
    text.replace("\r\n", "\n").replace('\r', '\n');
    box->setPlainText(text);
    auto pixels = [](double twips, float perPixel) {
        return static_cast<int>(twips / (perPixel > 0 ? perPixel : 15.0f) + 0.5);
    };
    box->setGeometry(pixels(200, Screen.TwipsX), 0, pixels(1000, Screen.TwipsX), pixels(2000, Screen.TwipsY));
    box->show();
    box->raise();
}

const char* const kDisplayWords[] = {"Sounding", "Compare", "Overlay", "Hodograph", "Hodofront", "LayerAnalyzer"};

}  // namespace

void InstallWindowOutput(SoundingWindow& window) {
    picture = std::make_unique<WindowPicture>(window);
    CommandWindows.Picture = picture.get();
    CommandWindows.CopyToClipboard = [] {
        if (picture) platform::SetClipboardImage(picture->WholeClientArea());
    };
    CommandWindows.PrintPlot = [](bool atOnce) { PrintPlot(atOnce); };
    PrintSources.DrawingJobs["Sounding"] = PrintSoundingJob;
    PrintSources.DrawingJobs["Compare"] = PrintCompareJob;
    PrintSources.DrawingJobs["Overlay"] = PrintOverlaidJob;
    PrintSources.DrawingJobs["Hodograph"] = PrintHodographJob;
    PrintSources.DrawingJobs["Hodofront"] = PrintHodofrontJob;
    PrintSources.DrawingJobs["LayerAnalyzer"] = PrintLayerAnalyzerJob;
    InstallFileCommands();
    InstallEncodeCommands();
    InstallToolCommands();
    InstallCompareCommands();
    InstallSoaringWindow();
    InstallForecastWindow();
    InstallCloudsWindow();
    InstallMultiLifter();
    MainMenuCommands["mnuX"] = [&window] { ToggleSpecialTest(window); };
    MainMenuCommands["mnuSpecialOption"] = SpecialOptionCommand;
}

void RemoveWindowOutput() {
    CommandWindows.Picture = nullptr;
    CommandWindows.CopyToClipboard = nullptr;
    CommandWindows.PrintPlot = nullptr;
    for (const char* word : kDisplayWords) PrintSources.DrawingJobs.erase(word);
    ToolWindows.Soaring = nullptr;
    MainMenuCommands.erase("mnuX");
    ForecastHodo = nullptr;
    picture.reset();
}

}  // namespace velt
