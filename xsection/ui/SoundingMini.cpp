#include "xsection/ui/SoundingMini.h"

#include <QPushButton>
#include <QWidget>

#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "diagram/Graph.h"
#include "platform/ImageSurface.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "xsection/SectionMiniSounding.h"

namespace velt {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kPictureWidth = 480, kPictureHeight = 420;

int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }

class SoundingMiniForm : public platform::Form {
public:
    SoundingMiniForm() : platform::Form(kSoundingMiniName) {
        auto* client = new QWidget(this);
        view_ = new platform::SurfaceView(client);
        view_->setObjectName("Picture1");
        expand_ = new QPushButton("Expand", client);
        expand_->setObjectName("cmdExpand");
        save_ = new QPushButton("Save", client);
        save_->setObjectName("cmdSave");
        view_->setGeometry(0, 0, kPictureWidth, kPictureHeight);
        expand_->setGeometry(130, kPictureHeight + 6, 100, 26);
        save_->setGeometry(250, kPictureHeight + 6, 100, 26);
        setCentralWidget(client);
        resize(kPictureWidth, kPictureHeight + 36);
        SetKeyPreview(true);
        connect(expand_, &QPushButton::clicked, this, [this] {
            // Taken into the main window: the sounding is not given up, so "Cancel" goes.
            Words.AbortMSG.clear();
            Words.MSG = kExpandMiniSounding;
            Unload();
        });
        connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    }
    void Form_Load() override {
        const bool interpolated = Words.MSG == kMiniInterpolated;
        setWindowTitle(interpolated ? kMiniInterpolatedCaption : kMiniCaption);
        save_->setVisible(interpolated);
        Words.AbortMSG = word::Cancel;
        move(Px(XMini.MiniLeft), Px(XMini.MiniTop < 0 ? 10 : XMini.MiniTop));
        Snd.DataForm_s = "RAW";
        DrawSounding();
    }
    void Form_KeyPress(int& KeyAscii) override {
        if (KeyAscii == 27) {
            KeyAscii = 0;
            Unload();
        }
    }

private:
    // The diagram drawn on the window's picture as the main window draws on its own.
    void DrawSounding() {
        view_->surface().Resize(kPictureWidth, kPictureHeight);
        platform::Surface* kept = velt::Draw.DrawSurface;
        platform::Surface* keptMain = velt::Draw.MainWindowSurface;
        velt::Draw.DrawSurface = velt::Draw.MainWindowSurface = &view_->surface();
        try {
            Graph("");
        } catch (const vb::RuntimeError&) {
            velt::Draw.DrawSurface = kept;
            velt::Draw.MainWindowSurface = keptMain;
            Errors();
            return;
        }
        velt::Draw.DrawSurface = kept;
        velt::Draw.MainWindowSurface = keptMain;
    }
    // The new sounding written as a RAW file where the user chooses.
    void Save() {
        platform::FileDialogRequest r;
        r.title = "Save the interpolated sounding";
        r.filter = "All files (*.*)|*.*";
        r.initialFolder = Paths.DriveD;
        r.fileName = Snd.VELTNAME;
        const auto path = platform::CurrentPrompts().SaveFile(r);
        if (!path || path->empty()) return;
        SaveRAW(*path, Snd.OzoneFlag, Snd.LiquidWaterFlag, Snd.VaporDensityFlag, Snd.OmegaFlag, Snd.WindWFlag);
    }
    platform::SurfaceView* view_ = nullptr;
    QPushButton *expand_ = nullptr, *save_ = nullptr;
};

}  // namespace

void RegisterSoundingMini() {
    platform::Forms::Register<SoundingMiniForm>(kSoundingMiniName);
    XMiniLinks.ShowMini = [] { platform::Forms::Show(kSoundingMiniName, true); };
}

}  // namespace velt
