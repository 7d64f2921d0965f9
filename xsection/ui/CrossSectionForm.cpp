#include "xsection/ui/CrossSectionForm.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScrollArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/PrintHooks.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/ImageFiles.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionCompare.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionPanels.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionAnalysisSetup.h"
#include "sounding/FloodBars.h"
#include "sounding/ImageSave.h"
#include "xsection/SectionCommands.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionSearchPanel.h"
#include "xsection/SectionSoundingCommands.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/ui/SectionCursorWiring.h"
#include "xsection/ui/SectionInputWiring.h"
#include "xsection/ui/SectionSoundingViewsWiring.h"
#include "xsection/ui/WideSkewTPicture.h"

namespace velt {

namespace {

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

constexpr double kTwips = platform::ImageSurface::kTwipsPerPixel;

}  // namespace

CrossSectionForm::CrossSectionForm() : platform::Form(kSectionFormName) {
    setWindowTitle(kSectionCaption);
    menus_ = BuildSectionMenus(*this);
    AddSoundingCommands();

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    auto* strip = new QWidget(client);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 2, 4, 2);
    cmdStop = Named(new QPushButton(strip), "cmdStop");
    cmdStop->hide();
    row->addWidget(cmdStop);
    InfoBox = Named(new QLabel(strip), "InfoBox");
    InfoBox->hide();
    row->addWidget(InfoBox);
    ProgressBar1 = Named(new QProgressBar(strip), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    row->addWidget(ProgressBar1, 1);
    SSPanel1 = Named(new QProgressBar(strip), "SSPanel1");
    SSPanel1->setRange(0, 100);
    SSPanel1->hide();
    row->addWidget(SSPanel1, 1);
    column->addWidget(strip);
    view_ = Named(new SectionPicture(client), "Picture");
    column->addWidget(view_, 1);
    // The dataset's summary under the picture, at most 160 pixels high: a long list of soundings
    // scrolls there rather than being cut off.
    auto* summary = Named(new QScrollArea(client), "DatasetSummary");
    summary->setFrameShape(QFrame::NoFrame);
    summary->setWidgetResizable(true);
    summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary->setFixedHeight(summary->fontMetrics().height());
    lblDataset = Named(new QLabel(summary), "lblDataset");
    lblDataset->setWordWrap(true);
    lblDataset->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary->setWidget(lblDataset);
    column->addWidget(summary);
    setCentralWidget(client);
    Panels = new SectionPanelControls(view_, view_->surface());
    PresBox = Named(new QLabel(view_), "PresBox");
    PresBox->hide();
    XaxisBox = Named(new QLineEdit(view_), "XaxisBox");
    XaxisBox->hide();
    Image2 = Named(new QLabel(view_), "Image2");
    Image2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image2->hide();
    hScroll1 = Named(new QScrollBar(Qt::Horizontal, view_), "hScroll1");
    // Right moves the line right and Left moves it left.
    hScroll1->setInvertedControls(false);
    hScroll1->hide();
    cmdInterpolate = Named(new QPushButton("Interpolate New Sounding", view_), "cmdInterpolate");
    cmdInterpolate->hide();
    SetKeyPreview(true);
    resize(static_cast<int>(10000 / kTwips), static_cast<int>(8000 / kTwips));

    connect(cmdInterpolate, &QPushButton::clicked, this, [] { cmdInterpolate_Click(); });
    connect(hScroll1, &QScrollBar::valueChanged, this, [](int v) { hScroll1_Change(v); });
    endProgram = [] { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); };
}

CrossSectionForm::~CrossSectionForm() {
    if (Draw.DrawSurface == &view_->surface()) Draw.DrawSurface = nullptr;
    Flood.CrossSectionStepShown = nullptr;
}

void CrossSectionForm::Install() {
    XForm.Titles = [this] { Titles(); };
    XTitles.Apply = [this] { ApplyTitles(); };
    section::InstallCompareCommands();
    InstallSoundingCommands(true);
    XDrawHooks.Titles = [] { CrossSection_Titles(); };
    XDrawHooks.Logo = [this](const LogoPlacement& logo) { PlaceLogo(logo); };
    // A colour fill paints under the logo and the progress bar: the logo goes while it paints
    // and comes back as the options want it; the bar goes when the fill is done. The analyses'
    // toolbar is hidden when the analyses are reset after a fault.
    XAnal.Fill.HideLogo = [this] {
        if (!Draw.PrintFlag) Image2->hide();
    };
    XAnal.Fill.RestoreLogo = [this] {
        if (!Draw.PrintFlag) Image2->setVisible(XOpts.LogoTF != 0 && !Image2->pixmap().isNull());
    };
    XAnal.Fill.HideProgress = [this] {
        SectionWindow.ProgressVisible = false;
        ShowProgress();
    };
    XAnalysisLinks.HideToolbar = [] {
        if (platform::Form* toolbar = platform::Forms::Find(kSectionToolbarForm)) toolbar->hide();
    };
    // The section is drawn into this window's picture unless a drawing was installed before the
    // window loaded (the tests count the redraws that way).
    if (!XForm.GraphX) {
        ownsGraphX_ = true;
        XForm.GraphX = [this](const std::string& word) { view_->Redraw(word); };
    }
    // The chosen analyses run on the open dataset, drawn into the same picture.
    if (!XForm.GridX) {
        ownsGridX_ = true;
        InstallSectionAnalysis();
    }
    InstallSectionPanels();
    Panels->Install();
    XForm.Place = [this](int left, int top, int width, int height) {
        if (WindowState() != platform::windowstate::Normal) return;
        setGeometry(static_cast<int>(left / kTwips), static_cast<int>(top / kTwips), static_cast<int>(width / kTwips),
                    static_cast<int>(height / kTwips));
        // The start draws the section before the window is shown, and a time-section batch still
        // to run lets no Resize draw it again: the picture takes the placed size now.
        if (XWin.TimeSectionBatch && !XWin.BatchDone) FitPicture();
    };
    XForm.UnloadWindow = [](const std::string& name) {
        if (name == kSectionFormName) return;
        platform::Forms::Unload(name);
    };
    XForm.SaveImage = [this](const std::string& path) {
        return platform::CurrentImageFiles().PictureBoxToFile(view_->surface(), path, kJpegQuality);
    };
    XForm.ShowStop = [this](const std::string& caption) {
        cmdStop->setText(platform::ToQString(caption));
        cmdStop->setVisible(!caption.empty());
    };
    XForm.EndProgram = [this] {
        if (ended_) return;
        ended_ = true;
        view_->surface().Cls();
        if (endProgram) endProgram();
    };
    XForm.ShowWindow = [this] {
        setEnabled(true);
        show();
        raise();
    };
    XForm.ExitCleanUp = [] {
        if (MainView.SecurityChecker) MainView.SecurityChecker();
    };
    XRecent.Changed = [this] { ShowRecent(); };
    SectionWindow.Show = [this] { ShowProgress(); };
    Flood.CrossSectionStepShown = [this] { ShowBuildStep(); };
    SearchProgress.SectionPanel = &SectionUpdatePanel();
    XWindowLinks.Redraw = [this] { Titles(); };
    InstallSectionInput(*this);
    InstallSectionSoundingViewsWiring(*this);
    InstallCursorWiring(*this);
    InstallWideSkewT(*this);
}

// The logo in the picture's units: its right edge at the given x in the upper-right corner, or
// its left edge and bottom at the diagram's lower left. A drawing for the printer leaves the
// window's image alone.
void CrossSectionForm::PlaceLogo(const LogoPlacement& logo) {
    if (Draw.PrintFlag) return;
    if (!logo.Visible) {
        Image2->hide();
        return;
    }
    QPixmap picture;
    if (!logo.File.empty()) picture.load(platform::PathToQString(vb::ResolvePath(logo.File)));
    Image2->setPixmap(picture);
    Image2->adjustSize();
    const platform::Surface& s = view_->surface();
    if (logo.UpperRight)
        Image2->move(s.ToPixelX(logo.Right) - Image2->width(), s.ToPixelY(25));
    else
        Image2->move(s.ToPixelX(logo.Left), s.ToPixelY(logo.Bottom) - Image2->height());
    Image2->show();
    Image2->raise();
}

void CrossSectionForm::Form_Load() {
    // A new window has not shown a section of its own making yet.
    XWin.AutoOpened = 0;
    XWin.ResizeRedraw = 0;
    Install();
    Draw.DrawSurface = &view_->surface();
    ShowRecent();
    try {
        CrossSection_FormLoad();
    } catch (const ProgramHalt&) {
        // The support files do not match this program (the message has been given).
        if (XForm.EndProgram) XForm.EndProgram();
        return;
    }
    Titles();
    // A time-section batch runs when the window activates; a window that is never activated
    // (no window manager) runs it from the event loop.
    QTimer::singleShot(0, this, [this] { RunPendingBatch(); });
}

void CrossSectionForm::RunPendingBatch() {
    if ((XWin.TimeSectionBatch || XWin.QuickSectionTF) && !XWin.BatchDone) Form_Activate();
}

void CrossSectionForm::Form_Activate() {
    if (unloaded_) return;
    // The main window's readout boxes are not drawn while this window has its data.
    Readout.XSectionHandover = -1;
    const bool automatic = (XWin.TimeSectionBatch || XWin.QuickSectionTF) && !XWin.BatchDone;
    try {
        CrossSection_Activate();
    } catch (const ProgramHalt&) {
        if (XForm.EndProgram) XForm.EndProgram();
    }
    if (automatic) XWin.AutoOpened = -1;
    Titles();
}

void CrossSectionForm::FitPicture() {
    // The picture takes its new place before the redraw: a window not shown yet would lay it
    // out only afterwards, and the first picture would stay drawn at the old size.
    if (layout()) layout()->activate();
    if (ClientArea()->layout()) ClientArea()->layout()->activate();
    view_->surface().Resize(view_->width(), view_->height());
}

void CrossSectionForm::Form_Resize() {
    FitPicture();
    const int state = WindowState();
    XWin.ResizeRedraw = -1;
    try {
        CrossSection_Resize(state, static_cast<float>(width() * kTwips), static_cast<float>(height() * kTwips));
    } catch (...) {
        XWin.ResizeRedraw = 0;
        throw;
    }
    XWin.ResizeRedraw = 0;
}

void CrossSectionForm::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) { CrossSection_QueryUnload(); }

void CrossSectionForm::Form_Unload(int& /*Cancel*/) {
    unloaded_ = true;
    const bool last = CrossSection_Unload();
    InstallSoundingCommands(false);
    if (Draw.DrawSurface == &view_->surface()) Draw.DrawSurface = nullptr;
    XForm.Titles = nullptr;
    XTitles.Apply = nullptr;
    XDrawHooks.Titles = nullptr;
    XDrawHooks.Logo = nullptr;
    XAnal.Fill.HideLogo = XAnal.Fill.RestoreLogo = XAnal.Fill.HideProgress = nullptr;
    XAnalysisLinks.HideToolbar = nullptr;
    XMenu.Picture = nullptr;
    XMenu.CopyToClipboard = nullptr;
    XMenu.PrintPlot = nullptr;
    PrintSources.DrawingJobs.erase("CrossSection");
    XMenu.Exit = nullptr;
    if (ownsGraphX_) XForm.GraphX = nullptr;
    ownsGraphX_ = false;
    if (ownsGridX_) RemoveSectionAnalysis();
    ownsGridX_ = false;
    Panels->Remove();
    RemoveSectionPanels();
    XForm.Place = nullptr;
    XForm.UnloadWindow = nullptr;
    XForm.SaveImage = nullptr;
    XForm.ShowStop = nullptr;
    XForm.ShowWindow = nullptr;
    XForm.ExitCleanUp = nullptr;
    std::function<void()> end = std::move(XForm.EndProgram);
    XForm.EndProgram = nullptr;
    XRecent.Changed = nullptr;
    Flood.CrossSectionStepShown = nullptr;
    if (SearchProgress.SectionPanel == &SectionUpdatePanel()) SearchProgress.SectionPanel = nullptr;
    SectionWindow.Show = nullptr;
    XWindowLinks.Redraw = nullptr;
    RemoveSectionInput();
    RemoveSectionSoundingViewsWiring();
    RemoveCursorWiring();
    RemoveWideSkewT();
    if (last && end) end();
}

void CrossSectionForm::Form_KeyDown(int& KeyCode, int Shift) { CrossSection_KeyDown(KeyCode, Shift); }
void CrossSectionForm::Form_KeyPress(int& KeyAscii) {
    CrossSection_KeyPress(KeyAscii, platform::FromQString(XaxisBox->text()));
}
void CrossSectionForm::Form_KeyUp(int& KeyCode, int Shift) { CrossSection_KeyUp(KeyCode, Shift); }

void CrossSectionForm::InfoBoxx(const std::string& caption) {
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(Words.MSG, platform::style::Information, caption);
}

void CrossSectionForm::Titles() {
    CrossSection_Titles();
    // Titles returns early (another window over the section, a Custom View) without applying.
    ApplyTitles();
}

void CrossSectionForm::ApplyTitles() {
    ApplySectionMenus(*this, menus_);
    view_->update();
    const bool open = !Words.DataSet_s.empty();
    if (XInterpLinks.Sync) XInterpLinks.Sync();
    std::string summary;
    try {
        if (open && Section.iSetX > 0) summary = SectionSummaryText();
    } catch (const vb::RuntimeError&) {
        // A dataset named but not (or no longer) in memory shows no summary.
    }
    lblDataset->setText(platform::ToQString(summary));
    // As high as the summary's lines, up to 160 pixels; beyond that it scrolls.
    if (auto* area = findChild<QScrollArea*>("DatasetSummary"))
        area->setFixedHeight(
            std::min(160, std::max(lblDataset->fontMetrics().height(), lblDataset->heightForWidth(area->width()))));
}

void CrossSectionForm::ShowRecent() {
    for (int n = 0; n <= kRecentSections; ++n) {
        mnuRecentFile[n]->setVisible(XRecent.Visible[n]);
        // A dataset path is shown as it stands: an "&" in it is no access key.
        if (n > 0)
            mnuRecentFile[n]->setText(platform::ToQString(XRecent.Caption[n]).replace('&', QStringLiteral("&&")));
    }
}

void CrossSectionForm::ShowProgress() {
    InfoBox->setText(platform::ToQString(SectionWindow.InfoBoxCaption));
    InfoBox->setVisible(SectionWindow.InfoBoxVisible);
    ProgressBar1->setValue(SectionWindow.ProgressValue);
    ProgressBar1->setVisible(SectionWindow.ProgressVisible);
    InfoBox->repaint();
    ProgressBar1->repaint();
    ShowBuildStep();
}

void CrossSectionForm::ShowBuildStep() {
    const int step = std::clamp(Flood.CrossSectionStep, 0, 100);
    SSPanel1->setValue(step);
    SSPanel1->setVisible(step > 0);
    SSPanel1->repaint();
}

void RegisterCrossSectionForm() { platform::Forms::Register<CrossSectionForm>(kSectionFormName); }

}  // namespace velt
