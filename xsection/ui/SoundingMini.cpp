#include "xsection/ui/SoundingMini.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/InputPrompt.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/DiagramLayers.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/HodoState.h"
#include "platform/ImageSurface.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kPictureWidth = 480, kPictureHeight = 420;
constexpr int kButtonRow = 36;  // the expand button's row below the picture
// The text scale of the picture at its opening size; it grows and shrinks with the picture
// as the main window's does with its window (the width counts fully, the height a third).
constexpr float kPictureFontRatio = 0.9f;
constexpr const char* kSaveFilter =
    "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.upr|*.upr|*.wmo|*.wmo|*.00z|*.00z|*.06z|*.06z|"
    "*.12z|*.12z|*.18z|*.18z";

int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }

// The window beside the Soundingram or the mountain-wave display shows, and does, less.
bool External() { return Modes.SoundingramMode != 0 || Modes.MountainWaveMode != 0; }

std::string NameAndInfo() {
    const CurrentSounding& s = Snd;
    return s.VELTINFO.empty() ? s.VELTNAME : s.VELTNAME + " ... " + s.VELTINFO;
}

class SoundingMiniForm : public platform::Form {
public:
    SoundingMiniForm() : platform::Form(kSoundingMiniName) {
        auto* client = new QWidget(this);
        view_ = new platform::SurfaceView(client);
        view_->setObjectName("Picture1");
        SSCommand1 = new QPushButton("Expand to full size diagram", client);
        SSCommand1->setObjectName("SSCommand1");
        // The picture takes the window above the button's row, at every size.
        auto* rows = new QVBoxLayout(client);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(6);
        rows->addWidget(view_, 1);
        rows->addWidget(SSCommand1, 0, Qt::AlignHCenter);
        rows->addSpacing(4);
        SSCommand1->setFixedSize(200, 26);
        setCentralWidget(client);
        resize(kPictureWidth, kPictureHeight + kButtonRow);
        SetKeyPreview(true);
        connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    }

    void Form_Load() override {
        WHATFORM(kSoundingMiniName);
        mode_ = Words.MSG;
        Words.AbortMSG = word::Cancel;
        activations_ = 0;
        resizeReady_ = false;
        move(Px(XMini.MiniLeft), Px(XMini.MiniTop < 0 ? 10 : XMini.MiniTop));
        Captioned();
        Snd.DataForm_s = "RAW";
    }

    void Form_Activate() override {
        ++activations_;
        CurrentSounding& s = Snd;
        velt::Load.FileFormat = "RAW";
        s.DataForm_s = "RAW";
        s.VELTINFO = vb::Trim(s.VELTINFO);
        Captioned();
        if (!External()) {
            try {
                VeltCalc(0);
            } catch (const vb::RuntimeError&) {
                Errors();
            }
        }
        DrawSounding();
        platform::SetProgramPointer(platform::kDefaultPointer);
        // Asked once, after the activation has been handled.
        if (!External() && Interpolated() && activations_ == 1)
            QTimer::singleShot(0, this, [this] { SaveQuestion(); });
    }

    void Form_Resize() override {
        // The first resize is the window's own placing at load.
        if (!resizeReady_) {
            resizeReady_ = true;
            return;
        }
        if (!redrawQueued_) {
            redrawQueued_ = true;
            QTimer::singleShot(0, this, [this] {
                redrawQueued_ = false;
                DrawSounding();
            });
        }
    }

    void Form_KeyDown(int& KeyCode, int /*Shift*/) override {
        if (KeyCode == platform::key::Escape || (KeyCode == platform::key::F1 + 5 && Modes.MountainWaveMode != 0)) {
            KeyCode = 0;
            Unload();
        }
    }

    // The sounding saved as a RAW file where the user chooses, with a description; MSG
    // "Cancel" when the dialog was cancelled. False when nothing was written: the sounding
    // then keeps its name, description and caption.
    bool SaveDataMiniSounding() {
        WHATSUB("SaveDataMiniSounding");
        CurrentSounding& s = Snd;
        Words.MSG.clear();
        platform::FileDialogRequest r;
        r.filter = kSaveFilter;
        r.filterIndex = 1;
        r.initialFolder = Paths.DriveD;
        r.overwritePrompt = true;
        const std::optional<std::string> path = platform::CurrentPrompts().SaveFile(r);
        if (!path || path->empty()) {
            Words.MSG = word::Cancel;
            return false;
        }
        const std::string keptDrive = Paths.DriveD, keptSaveFolder = XMini.MiniSaveFolder;
        const std::string keptName = s.VELTNAME, keptInfo = s.VELTINFO;
        const QString keptCaption = windowTitle();
        const std::size_t cut = path->find_last_of('/');
        const std::string folder = cut == std::string::npos ? std::string() : path->substr(0, cut + 1);
        if (!folder.empty()) Paths.DriveD = folder;
        XMini.MiniSaveFolder = Paths.DriveD;
        s.VELTNAME = cut == std::string::npos ? *path : path->substr(cut + 1);
        setWindowTitle(platform::ToQString(" " + s.VELTNAME));
        InputRequest ask{"Enter optional sounding description", Words.MSG, ""};
        ask.OtherMSG = "Interpolated";
        s.VELTINFO = AskInput(ask).value_or("");
        bool written = false;
        try {
            written = SaveRAW(Paths.DriveD + s.VELTNAME, s.OzoneFlag, s.LiquidWaterFlag, s.VaporDensityFlag,
                              s.OmegaFlag, s.WindWFlag);
        } catch (const vb::RuntimeError&) {
            Errors();
        }
        Paths.DriveD = keptDrive;
        if (!written) {
            XMini.MiniSaveFolder = keptSaveFolder;
            s.VELTNAME = keptName;
            s.VELTINFO = keptInfo;
            setWindowTitle(keptCaption);
        }
        return written;
    }

    QPushButton* SSCommand1 = nullptr;

private:
    bool Interpolated() const { return mode_ == kMiniInterpolated; }

    // The caption by mode and opener; set again whenever the window gets the focus.
    void Captioned() {
        std::string text = Snd.VELTINFO;
        if (Interpolated()) text = activations_ <= 1 ? std::string(kMiniInterpolatedCaption) : NameAndInfo();
        if (External()) text = Snd.VELTNAME;
        SSCommand1->setVisible(!External());
        setWindowTitle(platform::ToQString(" " + text));
    }

    void SaveQuestion() {
        if (!isVisible()) return;
        const int a = platform::CurrentPrompts().MsgBox("Save this sounding?",
                                                        platform::style::Question | platform::style::YesNo,
                                                        kMiniInterpolatedCaption);
        if (a != platform::answer::Yes) {
            Words.MSG = word::Cancel;
            Words.AbortMSG = word::Cancel;
            Unload();
            return;
        }
        const bool written = SaveDataMiniSounding();
        if (Words.MSG == word::Cancel) {
            Unload();
            return;
        }
        // A save that failed has been reported; the window stays as it was.
        if (written) setWindowTitle(platform::ToQString(" " + NameAndInfo()));
    }

    void SSCommand1_Click() {
        if (XWin.RealTimeSectionTF == -1) {
            platform::CurrentPrompts().MsgBox("End real-time updates before viewing full-screen sounding diagrams.",
                                              platform::style::Exclamation, "Real-time updates in progress...");
            return;
        }
        // The full-size hand-over: the sounding's own header is loaded again by name.
        XMini.AutoHeader = Snd.VELTNAME;
        XMini.ModeMSG = Snd.VELTINFO;
        Index.ReuseHeader = -1;
        platform::SetProgramPointer(platform::kBusyPointer);
        if (Interpolated()) Words.MSG = kExpandMiniSounding;
        Words.AbortMSG.clear();
        Unload();
    }

    // The text scale for the picture at its present size.
    float PictureFontRatio() const {
        const double wr = static_cast<double>(view_->width()) / kPictureWidth;
        const double hr = static_cast<double>(view_->height()) / kPictureHeight;
        return static_cast<float>(kPictureFontRatio * 0.75 * (wr + hr / 3));
    }

    // The compact diagram drawn on the window's picture as the main window draws on its own, at
    // scale 1. Its texts are sized for this picture, and its page is not widened: the opener's
    // text scale and wide-screen stretch (the section window's, maximised perhaps) belong to
    // the opener's own drawing and come back afterwards.
    void DrawSounding() {
        // The picture at its laid-out size first: a window just shown may not have placed it.
        if (ClientArea() && ClientArea()->layout()) ClientArea()->layout()->activate();
        platform::Surface* kept = velt::Draw.DrawSurface;
        platform::Surface* keptMain = velt::Draw.MainWindowSurface;
        const float keptScale = velt::Draw.DrawScale;
        const int16_t keptMini = Display.MiniWindow;
        const int16_t keptMode = Modes.MiniSoundingMode, keptHodoMode = HodoView.MiniSoundingMode;
        const float keptFontRatio = Screen.FontRatio, keptWs = Screen.ws;
        velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = &view_->surface();
        velt::Draw.DrawScale = 1;
        Display.MiniWindow = -1;
        Modes.MiniSoundingMode = HodoView.MiniSoundingMode = -1;
        Screen.FontRatio = PictureFontRatio();
        Screen.ws = 1;
        SetFonts();
        const auto putBack = [&] {
            velt::Draw.DrawSurface = kept;
            velt::Draw.MainWindowSurface = keptMain;
            velt::Draw.DrawScale = keptScale;
            Display.MiniWindow = keptMini;
            Modes.MiniSoundingMode = keptMode;
            HodoView.MiniSoundingMode = keptHodoMode;
            Screen.FontRatio = keptFontRatio;
            Screen.ws = keptWs;
            SetFonts();
        };
        try {
            Graph("");
            // The compact build draws no insets: the hodograph comes on its own when it is on.
            if (Cfg.PlotHodo == -1 && Snd.WindLvl > 0 && DiagramLayers.HodoPlot) DiagramLayers.HodoPlot("mini");
        } catch (const vb::RuntimeError&) {
            putBack();
            Errors();
            return;
        }
        putBack();
    }

    platform::SurfaceView* view_ = nullptr;
    std::string mode_;
    int activations_ = 0;
    bool resizeReady_ = false, redrawQueued_ = false;
};

}  // namespace

void RegisterSoundingMini() {
    platform::Forms::Register<SoundingMiniForm>(kSoundingMiniName);
    XMiniLinks.ShowMini = [] { platform::Forms::Show(kSoundingMiniName, true); };
}

}  // namespace velt
