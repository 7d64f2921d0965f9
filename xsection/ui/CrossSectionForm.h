#pragma once
// The section window CrossSection " VELT Cross-Section": a top-level window with the section's
// picture, its File and Edit menus with the recent datasets, the Stop button of a live section,
// the label and progress bar a hidden build reports on, and the panels' controls. What
// it does lives in xsection/SectionWindowFlow; the window installs what only it can do (show,
// place, capture its picture, end the program) and hands the flow its events.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QPushButton>
#include <array>
#include <functional>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "xsection/SectionDrawing.h"
#include "xsection/ui/CrossSectionMenus.h"
#include "xsection/ui/SectionPanelControls.h"
#include "xsection/ui/SectionPicture.h"

namespace velt {

inline constexpr const char* kSectionFormName = "CrossSection";
inline constexpr const char* kSectionCaption = "  VELT Cross-Section";

class CrossSectionForm : public platform::Form {
    Q_OBJECT
public:
    CrossSectionForm();
    ~CrossSectionForm() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

    // The short information box: MSG as text, `caption` as title.
    void InfoBoxx(const std::string& caption);
    // The caption, the title line and the menu states (CrossSection_Titles), applied.
    void Titles();
    // The state CrossSection_Titles left applied to the caption and the menus.
    void ApplyTitles();
    const SectionMenuBar& menus() const { return menus_; }
    // The recent-dataset entries as the list holds them.
    void ShowRecent();
    void ShowProgress();
    // The step a dataset build reached (Flood.CrossSectionStep), in SSPanel1.
    void ShowBuildStep();
    platform::ImageSurface& surface() { return view_->surface(); }
    SectionPicture* picture() { return view_; }

    // How the program ends: after the last window closed or when a batch asks for it.
    std::function<void()> endProgram;

    QAction *mnuNewSection = nullptr, *mnuOpenSection = nullptr, *mnuSaveDataset = nullptr, *mnuProperty = nullptr;
    QAction *mnuEditFile = nullptr, *mnuProcessed = nullptr, *mnuRefresh = nullptr, *mnuRestore = nullptr;
    QAction* mnuAutoLoad = nullptr;
    std::array<QAction*, 6> mnuRecentFile{};
    QLabel* InfoBox = nullptr;
    QLabel* lblDataset = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* SSPanel1 = nullptr;  // the progress of a dataset build
    QPushButton* cmdStop = nullptr;
    // The controls of a section with two to four panels.
    SectionPanelControls* Panels = nullptr;
    // The pressure beside the rubber band, the x-axis title's entry box, the zoom help.
    QLabel* PresBox = nullptr;
    QLineEdit* XaxisBox = nullptr;
    // The user's logo over the picture (a window image: it never reaches the printer).
    QLabel* Image2 = nullptr;
    QAction* mnuZoom = nullptr;
    // Interpolation mode: the scroll bar that moves the cursor line, the button that makes the
    // sounding at it, the menu entries that enter and leave the mode.
    QScrollBar* hScroll1 = nullptr;
    QPushButton* cmdInterpolate = nullptr;
    QAction *mnuInterpolate = nullptr, *mnuResume = nullptr;

    // The composite sounding map of the section (CrossSectionSoundingCommands.cpp).
    QAction* mnuMap = nullptr;
    void mnuMap_Click();

private:
    void AddSoundingCommands();
    void InstallSoundingCommands(bool on);
    void Install();
    void RunPendingBatch();
    // The picture laid out in the window and its drawing surface made its size.
    void FitPicture();
    void PlaceLogo(const LogoPlacement& logo);
    SectionPicture* view_ = nullptr;
    SectionMenuBar menus_;
    bool ended_ = false;
    bool unloaded_ = false;
    bool ownsGraphX_ = false;  // XForm.GraphX draws into view_
    bool ownsGridX_ = false;   // XForm.GridX runs the section analyses
};

// Registers the window under its name.
void RegisterCrossSectionForm();

}  // namespace velt
