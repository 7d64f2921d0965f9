#pragma once
// Fusion, the Custom View: one top-level screen of up to twenty panels (Picture1(0..19)) laid
// out as the view's layout file says, each drawn by the drawer of its kind; the sequencer bar
// Picture2, the real-time button cmdStop and the size read-out Label4; the timers of the clock
// panels, the sequencer and the real-time reload; and the menu bar of the window. It is opened
// by a hand-over word in MSG ("from Sounding", "from CrossSection", "from veltwin",
// "from Config", "from Timer") and replaces the window that opened it.
//
// Geometry is kept in twips of the client area, 15 twips a pixel (TwipsX, TwipsY).

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/VbArray.h"
#include "tools/imaging/RegressionObject.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"

class QAction;
class QMenu;

namespace velt {

inline constexpr const char* kFusionFormName = "Fusion";
inline constexpr const char* kFusionCaption = "VELT Custom View ";

// Picture1(i): a panel that keeps its drawing, with its scroll bar, image and label inside.
class FusionPicture : public platform::SurfaceView {
    Q_OBJECT
public:
    FusionPicture(QWidget* parent, int index);
    int Index() const { return index_; }
    QScrollBar* Scroll = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    // A press on the image: index, button (1 left, 2 right), shift, x and y in twips.
    std::function<void(int, int, int, double, double)> onImageDown;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int index_;
};

// The window state that outlives no window but several procedures read. Flags hold -1/0.
struct FusionWindowState {
    int16_t SectionView = 0, HasSoundingPanel = 0, HasSoundingram = 0, SequenceRedraw = 0, SectionInitialized = 0;
    int16_t SectionPanelCount = 0, MeteogramPanelCount = 0;
    vb::Array<int16_t> SectionPanelList{20}, MeteogramPanelList{20};
    vb::Array<int16_t> TextIndex{50}, ImageIndex{50};
    int16_t ArrangeMode = 0, FollowLatest = 0, Rendered = 0, HighlightedSounding = 0, NewFileLoad = 0;
    int16_t LineHighlighted = 0;
    int16_t SettingsPanel = -1, FramedPanel = -999, FullScreenCall = 0, LayoutBusy = 0, BusyFlag = 0;
    int16_t FusionPanel = 0;
    std::string PanelTag;
    std::string LoopKey;  // empty while no sequencer loop runs
    // The listing of the loaded file was asked for (Tab, the sequence label).
    int16_t SoundingListRequest = 0;
    // Real-time updating of a section runs (set by the real-time driver).
    int16_t RTXactive = 0;
    float RefWidth = 0, RefHeight = 0;
    // The remembered scale of the Sounding panels.
    float TempMin = 0, TempMax = 0;
    int16_t MBlimit = 0, DiagramType = 0;
    bool ScaleKept = false;
    // What the render showed last.
    std::string ShownName, ShownFolder;
    // Kept at opening, put back at closing.
    std::string KeptAutoload, KeptAutoDrive, KeptAutoType, KeptAutoXSection;
    float KeptFontRatio = 1;
    // Who opened the window: "VELTWIN", "Sounding", "CrossSection" or empty.
    std::string Opener;
    // The projection frame of each meteogram panel as last drawn (drawing units), which the
    // pointer handling places the panel's scroll bar by: the plot's left edge, its narrowed and
    // its full width, top, bottom, and the frame's left edge offered on the bar.
    std::array<float, 20> ProjLeft{}, ProjDataWidth{}, ProjFullWidth{}, ProjTop{}, ProjBottom{}, ProjStart{};
    // The trend fit of the meteogram panels, made on first use and reused for every parameter.
    std::optional<RegressionObject> Regression;
};
inline FusionWindowState FusionWin;

// What the window asks of the program around it; app/ installs them.
struct FusionProgramLinks {
    std::function<void()> ExitCleanUp;  // the exit clean-up of the temporary work files
    std::function<void()> EndProgram;   // ends the run after the window closed
    // The mountain-wave display's drawing into the current panel (nothing while none is
    // installed).
    std::function<void()> WaveStarter;
    // The time of day of the clock panels; the computer's local time when empty.
    std::function<QDateTime()> ClockNow;
};
inline FusionProgramLinks FusionLinks;

class Fusion : public platform::Form {
    Q_OBJECT
public:
    Fusion();
    ~Fusion() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    // ---- The public operations of the window ----------------------------------------------
    void Fuser();
    void GetConfigPreserve();
    void mnuOpen_Click();
    void Titles();
    void ViewSounding(int panel);

    // ---- Layout and drawing -----------------------------------------------------------------
    void ViewPanels(int iPanel);
    void PanelFontScale(int panel);
    void PanelFrame();
    // The drawer of the panel's kind (all but the sounding and the section kinds); false for a
    // kind it does not draw.
    bool DrawPanelOfKind(int panel);
    void HodographPanel(int panel);
    void MountainWavePanel(int panel);
    void SoundingramPanel(int panel);
    // The loaded dataset drawn into the panel; the plot's geometry is left in the panel's
    // geometry file.
    void CrossSectionPanel(int panel);
    // The meteogram of the loaded dataset, with the trend projection of a time-section.
    void MeteogramPanel(int panel);
    // The hour labels "+h" of a projection frame, centred on its hour lines (frameLeft + step x
    // h) and placed from the right; a label that would reach into its right neighbour is left
    // out. width gives the width of a label's text.
    struct HourLabel {
        int hour;
        double left;
        std::string text;
    };
    static std::vector<HourLabel> ProjectionHourLabels(double frameLeft, double step, double fullWidth, int hours,
                                                       const std::function<double(const std::string&)>& width);
    // The inverting marker of sounding k on the section panels (range: empty all, "n" the n-th
    // of each list only, "-n" the n-th to the last, which removes the marker of k).
    void HighlightSectionLine(int16_t k, const std::string& range);
    // Sounding k of the loaded dataset becomes the current sounding, analysed.
    void SectionSounding(int16_t k);
    // One of the twelve hazard nomograms; false when the kind is none of them.
    bool NomogramPanel(int panel);
    // The drawing surface becomes 0..w by 0..h and the text follows a reference of w x k wide
    // in the shape of the full diagram; the reference is put back after.
    void NomogramScale(int16_t w, int16_t h, float k);
    void SoundingTitlePanel(int panel);
    void SectionTitlePanel(int panel);
    void TextBoxPanel(int panel);
    void ImageBoxPanel(int panel);
    void ThicknessPanel(int panel);
    void ParamListPanel(int panel);
    void ClockPanel(int panel);
    // The clock panel's text now.
    std::string ClockText() const;
    // PanelFontScale against the reference width x height (6440 x 4800 for a width of 0); the
    // reference is put back after.
    void PanelFontScaleAt(int panel, long width, long height);
    // The outline of the whole of DrawSurface in the panel border colour.
    void PanelBox();
    // The one-second clock tick: every Time Display panel drawn again.
    void Timer1_Timer();
    // Seen by tests: the reference a nomogram panel scales its text against, and the one a
    // parameter list is scaled against.
    std::function<void(float, float)> onNomogramScale, onParamListScale;
    // Seen by tests: every point (x, y) of the trend projection of meteogram series k.
    std::function<void(int, double, double)> onProjectionPoint;
    // The Save_Changes sequence: timers off, the layout file written, the change mark cleared.
    void SaveChanges();
    void AskSavePanelChanges();
    void TimersOff();
    void TimersOn();
    // "Auto-Load This Data".
    void mnuAutoLoad_Click();
    // "Edit DeCoded Data" (F3).
    void mnuEditDecoded_Click();
    // The load road: the file chosen (or preset), loaded, checked and analysed.
    void FusionDataAccess();
    // The sequence label's press (1 left, 2 right).
    void Label3_MouseDown(int button);

    // ---- Controls ---------------------------------------------------------------------------
    QWidget* Client = nullptr;
    std::array<FusionPicture*, 20> Picture1{};
    QFrame* Picture2 = nullptr;
    std::array<QPushButton*, 3> SSCommand1{};
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdStop = nullptr;
    QLabel *Label2 = nullptr, *Label4 = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr;
    QFrame *ProcessPanel = nullptr, *SSPanel1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuDisplays = nullptr, *mnuOptions = nullptr, *mnuHelp = nullptr;
    QAction *mnuOpen = nullptr, *mnuSaveAs = nullptr, *mnuDownload = nullptr, *mnuBatch = nullptr,
            *mnuSectional = nullptr, *mnuNewSectional = nullptr, *mnuBatchX = nullptr, *mnuSaveImage = nullptr,
            *mnuClipboard = nullptr, *mnuClear = nullptr, *mnuExit = nullptr;
    QAction *mnuEditSource = nullptr, *mnuEditDecoded = nullptr, *mnuEditEntire = nullptr, *mnuAutoLoad = nullptr,
            *mnuFilter = nullptr;
    QAction *mnuSoundingMain = nullptr, *mnuCrossMain = nullptr, *mnuOthers = nullptr, *mnuViews = nullptr,
            *mnuSvrWx = nullptr;
    QAction *mnuPanels = nullptr, *mnuArrange = nullptr, *mnuSaveChanges = nullptr, *mnuUndoChanges = nullptr;
    QAction *mnuPanelOpts = nullptr, *mnuProgram = nullptr, *mnuDiagLog = nullptr;
    QAction *mnuHelpMain = nullptr, *mnuCurrentDisplay = nullptr, *mnuHelpContents = nullptr,
            *mnuTechHelp = nullptr, *mnuVideo = nullptr, *mnuHelpAbout = nullptr;
    QAction *mnuStopLoop = nullptr, *mnuTimerOff = nullptr, *mnuBeep = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildControls();
    void BuildMenus();
    // Pixels of the client area for twips.
    static int Px(double twips);
    platform::ImageSurface& WindowSurface();
    // The drawers of the kinds that have none of their own yet: the panel in the background
    // colour with its kind word.
    void PlainPanel(int panel);
    // The shared start of every drawer: PanelTag, FusionPanel, DrawSurface on the panel in
    // twips, the background.
    void PreparePanel(int panel);
    void ShowCaption(int panel, const std::string& text);
    // Text at (50, 50), or centred, sized by the display panels' rule with the divisor d; a
    // centred text taller than its panel grows the panel outside Arrange mode.
    void PrintPanelText(int panel, const std::string& text, double d, bool centred);
    static platform::Font DefaultPanelFont();
    static float& StoredPanelHeight(int panel);
    // The shaded projection frame in the right `fraction` of the plot, which narrows the plot;
    // returns the share left to the data.
    float ProjectionFrame(int panel, float fraction);
    void EmptyPanel(int panel);
    void SetBackground(int panel);
    // The section's fonts at the size the section gives them at the program's font ratio, for
    // the section and meteogram panels; the panel's own ratio is left as it was.
    static void SetPanelSectionFonts();
    // The grid map of the grid just read, opened for this window; true when a transect was
    // started there (the section window takes over and the load ends here).
    bool OpenGridMapHere();
    // The first drawing after the start-up for "from Timer": the name kept back is put back.
    std::string keptName_;
    bool timerHandOver_ = false;
};

// Registers the window under "Fusion" and fills the hooks through which other windows reach
// it (the analyses toolbar, the section window, the batch processor).
void RegisterFusionWindow();
// The loaded window, nullptr when it is not loaded.
Fusion* FusionWindow();

}  // namespace velt
