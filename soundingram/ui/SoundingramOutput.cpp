// The Soundingram's output commands: printing the window, saving its picture to a file, the
// mini sounding of a held sounding and the file information of a held sounding.
#include <QImage>
#include <algorithm>
#include <memory>

#include "analysis/AlertCheck.h"
#include "core/DrawState.h"
#include "core/InputChecks.h"
#include "core/PrintHooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/DiagramLayout.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/Frame.h"
#include "diagram/WindowCapture.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowView.h"
#include "output/encoders/CsvExport.h"
#include "platform/Forms.h"
#include "platform/KeyMouse.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ImageSave.h"
#include "sounding/LoadState.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/Renderer.h"
#include "soundingram/ui/SoundingramForm.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/ui/SoundingMini.h"

namespace velt {

namespace {

// The window's picture as the image saver and the capture see it.
class GramPicture : public PictureWindow, public CaptureSource {
public:
    explicit GramPicture(platform::ImageSurface& s) : surface_(s) {}
    const platform::Surface& Client() const override { return surface_; }
    std::unique_ptr<platform::Surface> CaptureWindow(int left, int top, int width, int height) override {
        const QImage& drawn = surface_.image();
        const QImage part = drawn.copy(QRect(left, top, width, height).intersected(drawn.rect()));
        auto picture = std::make_unique<platform::ImageSurface>(std::max(part.width(), 1), std::max(part.height(), 1));
        picture->SetImage(part);
        return picture;
    }
    std::unique_ptr<platform::Surface> CaptureClient(double left, int top) override {
        return velt::CaptureClient(static_cast<CaptureSource&>(*this), left, top);
    }
    double DiagramLeft() const override { return Layout.DiagLeft; }

private:
    platform::ImageSurface& surface_;
};

}  // namespace

void Soundingram::DrawDisplay() {
    bool chosen = false;
    for (long p = 1; p <= 3; ++p) chosen = chosen || Gram.GramItemCount(p) > 0;
    if (chosen && GramNow.GramLoaded > 0) {
        gram::BossGPlot(0);
    } else {
        Words.MSG = "BoxesOnly";
        DrawEmptyPanels();
    }
}

void Soundingram::mnuPrint_Click() {
    WHATSUB("mnuPrint_Click");
    Words.MSG = "Soundingram";
    try {
        if (Hot.Words.AutoProcessing) RunPrintCommand();
        else ShowPrintDialog();
    } catch (...) {
        Draw.DrawSurface = &surface();
        throw;
    }
    Draw.DrawSurface = &surface();
    Frame();
    Words.MSG.clear();
    DrawDisplay();
    Titles();
    picture()->update();
}

std::string Soundingram::ProposedImageName() {
    // 1-3. The file's name without its extension; in unattended runs with the information
    // line, the characters a file name cannot hold as blanks; blanks as "_".
    std::string name = Snd.VELTNAME.substr(0, Snd.VELTNAME.find('.'));
    if (Hot.Words.AutoProcessing) {
        name = FileCharsOnly(name + "_" + Snd.VELTINFO);
    }
    std::replace(name.begin(), name.end(), ' ', '_');
    // 4. The naming of the Batch & Timer settings during a batch command.
    if (AlertResults.BatchRun == -1) {
        if (Sys.BatchMode_s == "Manual") {
            name = Sys.BatchName_s;
            if (Sys.IncrementFileName) name += std::to_string(++FileCmd.BatchImageNumber);
        } else if (Sys.BatchMode_s == "Manual/Tokens") {
            name = DTGandICAOcreator(Sys.BatchImageMask_s);
        }
    }
    return name;
}

std::string Soundingram::mnuSave_Click() {
    WHATSUB("mnuSave_Click");
    return SavePicture(ProposedImageName());
}

std::string Soundingram::SavePicture(const std::string& name) {
    // Three panels fill the window's width: the capture takes the whole client area.
    const int16_t keptMode = Draw.ImageSaveMode;
    if (Gram.GramPanels == 3) Draw.ImageSaveMode = -1;
    GramPicture window(surface());
    std::string written;
    try {
        written = SaveImageBMPorJPG(window, name);
    } catch (...) {
        Draw.ImageSaveMode = keptMode;
        throw;
    }
    Draw.ImageSaveMode = keptMode;
    return written;
}

void Soundingram::mnuMini_Click(int16_t n) {
    WHATSUB("mnuMini_Click");
    // The upper limit exactly as it was: the display allows tops below 1 mb, which a whole
    // number would turn into 0 (or into another top).
    const float keptLimit = Cfg.MBLimit;
    // The mini diagram lays out its own bottom pressure; the panels keep the held soundings'.
    const float keptBottom = Layout.MBbase;
    const std::string keptFormat = velt::Load.FileFormat, keptForm = Snd.DataForm_s;
    RecallSounding(n);
    CrossSection_MiniSoundingPlot();
    platform::Forms::Unload(kSoundingMiniName);
    Draw.DrawSurface = &surface();
    Cfg.MBLimit = keptLimit;
    Layout.MBbase = keptBottom;
    velt::Load.FileFormat = keptFormat;
    Snd.DataForm_s = keptForm;
    Frame();
    Words.MSG.clear();
    GramNow.WindsPending = -1;
    DrawDisplay();
    Titles();
    picture()->update();
}

void Soundingram::mnuProp_Click(int16_t n) {
    WHATSUB("mnuProp_Click");
    RecallSounding(n);
    if (!CommandWindows.FileInfo) {
        NotInThisVersion("Properties " + std::string(n == 1 ? "1st" : n == 2 ? "2nd" : n == 3 ? "3rd" : "4th") +
                         " Sounding");
        return;
    }
    CommandWindows.FileInfo();
}

void InstallSoundingramPrintJob() {
    // The Soundingram on the printer: the frame, the panels with what the toolbar chose and the
    // titles, drawn again on the page the print command set up.
    PrintSources.DrawingJobs[kGramFormName] = [] {
        auto* w = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
        if (!w) {
            Words.MSG = "error";
            return;
        }
        Frame();
        // A printer that cannot begin its page has been reported by the frame: the job stops
        // there and the print command discards it.
        if (Words.MSG == "error") return;
        Words.MSG.clear();
        w->DrawDisplay();
        w->Titles();
    };
}

}  // namespace velt
