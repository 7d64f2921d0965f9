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
    // Kept at opening, put back at closing.
    std::string KeptAutoload, KeptAutoDrive, KeptAutoType, KeptAutoXSection;
    float KeptFontRatio = 1;
    // Kept at opening for the full-screen hand-over, which puts them back: the diagram's upper
    // limit (whole number), the x divisor, the sounding toolbar's and the option dialog's places.
    int16_t KeptMBlimit = 0, KeptToolbarLeft = 0, KeptToolbarTop = 0;
    float KeptDrawScale = 1;
    int32_t KeptDialogLeft = 0, KeptDialogTop = 0;
    // Who opened the window: "VELTWIN", "Sounding", "CrossSection" or empty.
    std::string Opener;
    // The projection frame of each meteogram panel as last drawn (drawing units), which the
    // pointer handling places the panel's scroll bar by: the plot's left edge, its narrowed and
    // its full width, top, bottom, and the frame's left edge offered on the bar.
    std::array<float, 20> ProjLeft{}, ProjDataWidth{}, ProjFullWidth{}, ProjTop{}, ProjBottom{}, ProjStart{};
    // The trend fit of the meteogram panels, made on first use and reused for every parameter.
    std::optional<RegressionObject> Regression;
    // A modal dialog opened from the view applied a change (its opener tests and clears it).
    int16_t ChangeFlag = 0;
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
    // Installs the Real-Time Display Options window for the view's Real-Time item.
    std::function<void()> InstallLiveOptions;
};
inline FusionProgramLinks FusionLinks;

class Fusion : public platform::Form {
    Q_OBJECT
public:
    Fusion();
    ~Fusion() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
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

    // ---- Menu and pop-up commands (FusionCommands.cpp) ----------------------------------------
    // The recent sounding files or datasets of the view's kind (VELTFILEFS.LST, VELTFILEFX.LST):
    // MakeRecentFiles puts the file just opened on top (MSG "DeleteFile": removes DataFileName)
    // and shows the list; GetRecentFiles only shows the stored list.
    void MakeRecentFiles();
    void GetRecentFiles();
    // The path entry n of the File menu stands for ("" when none).
    std::string RecentFilePath(int n) const;
    void mnuRecentFile_Click(int n);
    void mnuSaveAs_Click();
    void mnuSaveImage_Click();
    void mnuSectional_Click();
    void mnuSoundingMain_Click();
    void mnuViews_Click();
    void mnuSaveChanges_Click();
    void mnuUndoChanges_Click();
    void mnuSvrWx_Click();
    void mnuTechHelp_Click();
    void mnuVideo_Click();
    void mnuClear_Click();
    void mnuDownload_Click();
    void mnuBatch_Click();
    void mnuBatchX_Click();
    void mnuNewSectional_Click();
    void mnuClipboard_Click();
    void mnuEditSource_Click();
    void mnuEditEntire_Click();
    void mnuFilter_Click();
    void mnuOthers_Click();
    void mnuCrossMain_Click();
    void mnuPanels_Click();
    void mnuPanelOpts_Click();
    void mnuProgram_Click();
    void mnuDiagLog_Click();
    void mnuHelp_Click(int16_t topic);
    void mnuHelpAbout_Click();
    void mnuBeep_Click();
    // The panel pop-up commands on panel FusionPanel.
    void mnuPopupFusion_Full_Click();
    void mnuPopupFusion_Diag_Click();
    void mnuPopupFusion_Tool_Click();
    void mnuPopupFusion_Param_Click();
    void mnuPopupFusion_List_Click();
    void mnuPopupFusionParam_Classic_Click();
    void mnuPopupFusionParam_Custom_Click();
    void mnuPopupFusionParam_EditCustom_Click();
    // mnuRecentFile(0) is the separator above the ten entries.
    std::array<QAction*, 11> mnuRecentFile{};
    // ---- Stepping, loops, clicks, arranging and the pointer ----------------------------------
    // One step to the next (test 39) or the previous (37) sounding of the file or the section,
    // with the wrap-around; any other key does nothing.
    void SequenceFusion(int test);
    // The loop in the direction of LoopKey until it is stopped; it yields to the event loop.
    void SequencerLoop();
    void StopSequence();
    // A press on the sequencer bar's Command1..Command7 (button 1 left, 2 right).
    void SequencerButton_MouseDown(int n, int button);
    void SSCommand1_Click(int index);
    void cmdStop_Click();
    // The keys of the panels: KeyDown with the key code, KeyPress with the character.
    void Picture1_KeyDown(int keyCode);
    void Picture1_KeyPress(int keyAscii);
    void Timer3_Timer();
    void mnuRealTime_Click();
    void mnuTimerOff_Click();
    // A click on a panel (button 1 left, else right; x and y in the panel's units, 6440 across).
    void PanelClick(int panel, int button, int shift, double x, double y);
    void mnuArrange_Click();
    void PanelHandles();
    void PanelFinder(double x, double y);
    // The window background's mouse (x, y in twips of the client area).
    void Client_MouseDown(int button, int shift, double x, double y);
    void Client_MouseMove(int button, int shift, double x, double y);
    void Client_MouseUp(int button, int shift, double x, double y);
    void Picture1_MouseMove(int index, int button, int shift, double x, double y);
    void Scroll_Scroll(int index);
    QAction* mnuRealTime = nullptr;
    QMenu *mnuPopupFusion = nullptr, *mnuPopupFusionParam = nullptr;
    QAction *mnuPopupFusion_Full = nullptr, *mnuPopDash1 = nullptr, *mnuPopupFusion_Diag = nullptr,
            *mnuPopupFusion_Tool = nullptr, *mnuPopupFusion_Param = nullptr, *mnuPopDash2 = nullptr,
            *mnuPopupFusion_List = nullptr;
    QAction *mnuPopupFusionParam_Classic = nullptr, *mnuPopupFusionParam_Custom = nullptr,
            *mnuPopupFusionParam_EditCustom = nullptr, *mnuPopupFusionParam_Close = nullptr;
    // The progress of a live section's appends.
    QFrame* SSPanel3 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    // Seen by tests: a pop-up menu about to pop up (instead of its modal run when set).
    std::function<void(QMenu*)> onPopup;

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
    void InstallCommands();  // the Click events of the menu items
    // The window's start-up again ("from Config") after the Program Options.
    void Restart();
    // Shows the list in the menu.
    void ShowRecentFiles(const std::vector<std::string>& list);
    std::vector<std::string> recentPaths_;
    // Pixels of the client area for twips.
    static int Px(double twips);
    // Without a display there is no screen to fill: the window grows to hold every panel of
    // the layout, so that the view's picture cuts none off.
    void HoldLayoutWithoutScreen();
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
    // The interaction's controls, menus and connections (built once with the window), its
    // state at load, and the live section's hooks into this window.
    void WireInteraction();
    void InteractionLoad();
    void InstallLiveHooks();
    void WaitWhileActive(QTimer* t);
    // The window background that carries the handles and the pointer frame, in twips.
    platform::ImageSurface& BackdropSurface();
    void BackdropBox(double x1, double y1, double x2, double y2, long colour, int box);
    // SectionSounding for the steps that draw only some panels again: what the analysis of
    // the sounding shows while it runs goes to the window background, not onto a panel.
    void SectionSoundingOffPanels(int16_t k);
public:
    platform::SurfaceView* Backdrop = nullptr;
private:
    QObject* BackdropEvents = nullptr;
    void PopupCommand(const std::function<void()>& command, const char* caption);
    // The first drawing after the start-up for "from Timer": the name kept back is put back.
    std::string keptName_;
    bool timerHandOver_ = false;
};

// The change report of the modal dialogs the view opens: the view's own flag and the reports
// the option windows leave (diagram options, severe-weather table, Program Options).
void ClearDialogChange();
bool DialogChanged();

// Registers the window under "Fusion" and fills the hooks through which other windows reach
// it (the analyses toolbar, the section window, the batch processor).
void RegisterFusionWindow();
// The loaded window, nullptr when it is not loaded.
Fusion* FusionWindow();

}  // namespace velt
