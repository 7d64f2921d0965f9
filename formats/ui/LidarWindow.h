#pragma once
// VADRHI, " VELT:  PPI/VAD & RHI Display": a conical (PPI/VAD) lidar scan in the square
// picture on the left, a range-height (RHI) scan in the half-height picture on the right, each
// with its colour scale, labels, range axes and a small sketch of the scan; the option frames
// below (display mode, data type, background, speed unit, colour range, RHI wind speed, map
// image), the timer panel, and the menus. Its display choices live in VELT<cfg>.DOP.
//
// Scans come through OpenLidarScan, which reads HALO files and copies each scan into the
// window's own view (VADgo, RHIgo), so that a PPI/VAD and an RHI scan are shown side by side.

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <array>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"
#include "core/VbDate.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"

namespace velt {

inline constexpr const char* kLidarWindowName = "VADRHI";
inline constexpr const char* kLidarCaption = " VELT:  PPI/VAD & RHI Display";
inline constexpr const char* kReduceSnr = "Reduce SNR value";

class VADRHI : public platform::Form {
    Q_OBJECT
public:
    VADRHI();
    ~VADRHI() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // ---- Public operations --------------------------------------------------------------
    // Routes VELTNAME (flag 0: in the lidar folder) to the PPI/VAD or RHI display.
    void OpenLidarScan(int flag);
    void VADgo(const std::string& word);
    // The display threshold dialog over the scans shown ("&SNR", a right press on a picture).
    void ShowSnrThreshold();
    void RHIgo(const std::string& word);
    void MakeRecentFilesV();
    void mnuRecentFile_Click(int index);

    // ---- Drawing ------------------------------------------------------------------------
    void ScaleVADPicture();
    void ScaleRHIPicture();
    void LayoutLidarWindow();
    void PlotVAD(int16_t& halfRange);
    void PlotRHI(int16_t halfRange);
    void RedrawScans();
    // The wind-profile column beside the PPI/VAD picture: "VAD", "RHI", or "" to erase.
    void PlotDBS(const std::string& why);
    void PlotVerticalWind(double twipsPerMetre);
    void DrawScanColorBar(const std::string& which, int16_t scale);
    void SelectScanGradient(const std::string& which);
    void ShowLidarSettings();
    void ShowMapOverlay();
    // The scan picture and the map blended into Picture3 at transparency t (0-100), byte by
    // byte through the pictures' pixels (a plain background pixel of the scan shows the map).
    void BlendMapImage(const platform::Surface& scan, const platform::Surface& map, int t);
    // Horizontal and vertical device pixel of a coordinate from the centre of DrawSurface.
    static float PixelX(double x);
    static float PixelY(double y);
    static float RHIYToDevice(double y);

    // ---- Commands -----------------------------------------------------------------------
    void mnuOpen_Click();
    void mnuClear_Click();
    void mnuAutoLoad_Click();
    void AutoLoadCaption();
    void AutoLoad();
    void Command2_Click();
    void Command3_Click();
    void Check4_Click();
    void Timer1_Timer();
    void Option_Click(int group, int index);
    void Check_Click(int box);
    void mnuSounding_Click();
    void mnuCrossSection_Click();
    void mnuGradient_Click(int entry);
    // One batch cycle: the newest scan of each source shown, the window saved as a picture
    // and uploaded when the settings say so.
    void RunLidarBatch();
    // The DOPPLER command line: every listed scan rendered in turn.
    void BatchRoad();
    // The window's picture saved through the program's image saver; the path written.
    std::string SaveWindowImage(const std::string& proposedName);

    // ---- Controls -----------------------------------------------------------------------
    platform::SurfaceView* Client = nullptr;  // the window's own drawing surface
    platform::SurfaceView *VADpic = nullptr, *RHIpic = nullptr, *RHI2pic = nullptr, *VADpic2 = nullptr,
                          *RHIpic2 = nullptr, *Picture3 = nullptr;
    // The hidden pictures of the scan snapshot and of the map, the blend's inputs.
    std::unique_ptr<platform::ImageSurface> Picture1, Picture2;
    QGroupBox *frmVAD = nullptr, *VADtools = nullptr, *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr,
              *SSFrame1 = nullptr, *wndTool = nullptr, *Frame4 = nullptr, *SSFrame2 = nullptr;
    std::array<QRadioButton*, 2> Option1{}, Option2{}, Option3{}, Option4{};
    std::array<QRadioButton*, 6> Option5{};
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    QScrollBar* hScroll1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel *lblSNR = nullptr, *lblELEV = nullptr, *lblMode = nullptr, *lblRelative = nullptr, *lblNoDataV = nullptr,
           *lblNoDataR = nullptr, *lblSNR2 = nullptr, *lblMode2 = nullptr, *lblVAD1 = nullptr, *lblVAD2 = nullptr,
           *lblRHI1 = nullptr, *lblRHI2 = nullptr, *lblAZI1 = nullptr, *lblAZI2 = nullptr, *lblElevation = nullptr;
    QTimer* Timer1 = nullptr;
    QAction *mnuClear = nullptr, *mnuOpen = nullptr, *mnuAutoLoad = nullptr, *mnuBatch = nullptr,
            *mnuImage = nullptr, *mnuSaveImage = nullptr, *mnuCopyImage = nullptr, *mnuExit = nullptr,
            *mnuSource = nullptr, *SNR = nullptr, *mnuSounding = nullptr, *mnuCrossSection = nullptr,
            *mnuProgram = nullptr, *mnuDopplerWhite = nullptr, *mnuDopplerBlack = nullptr, *mnuBackWhite = nullptr,
            *mnuBackBlack = nullptr, *mnuMain = nullptr, *mnuContents = nullptr, *mnuDiagHelp = nullptr,
            *mnuSupport = nullptr, *mnuAbout = nullptr;
    std::unique_ptr<platform::MenuArray> mnuRecentFile;

    // ---- Window variables ---------------------------------------------------------------
    long ScreenW = 0, ScreenH = 0;
    float SizeFactor = 0;
    long VADWidth = 0, VADHeight = 0, RHIWidth = 0, RHIHeight = 0;
    long FormColor = 0;
    std::string VADFile, RHIFile, VADInfo, RHIInfo;
    int16_t TimerOn = 0, Activated = 0, FromRecent = 0, OptionBusy = 0, LoadingFlag = 0;
    vb::Date LastUpdate{};
    std::string RangeUnit = "m";
    int16_t VADScale = 6000, RHIScale = 6000;
    long VADLeft = 0, VADTop = 0, VADRight = 0, VADBottom = 0, VADPicWidth = 0, VADPicHeight = 0;
    long RHILeft = 0, RHITop = 0, RHIRight = 0, RHIBottom = 0, RHIPicWidth = 0, RHIPicHeight = 0;
    float VADCosEl = 1, RHICosEl = 1;
    int16_t VADElev = 0, VADAzStep = 0;
    double VADMaxRange = 0, RHIMaxRange = 0;
    // The views: copies of the scan read last.
    int16_t VADRays = 0, VADGates = 0, RHIRays = 0, RHIGates = 0;
    vb::Array2<float> VADvel, VADsnr, VADlogb, RHIvel, RHIsnr, RHIlogb;
    vb::Array<float> VADaz;  // each ray's own azimuth, whole degrees
    vb::Array<double> VADhgt, RHIhgt;
    std::string VADmeasure, RHImeasure;  // the quality measure of each view ("SNR")
    // The column's profile: last index, level ranges (m), quality of each level, axis range.
    int16_t ProfileGates = 0;
    vb::Array<double> ProfileRanges;
    vb::Array<float> ProfileQuality;
    long ColumnRange = 0;
    int16_t RHIElev1 = 0, RHIElevStep = 0, RHIAz1 = 0, RHIAz2 = 0;
    double ViewScaleSaved = 1;
    bool Plotting() const { return plotting_ > 0; }

private:
    void BuildMenus();
    void BuildControls();
    void Place(QWidget* w, long left, long top, long width, long height);
    void SetBackgrounds();
    // Runs a command now, or once the running plot has ended.
    void Command(const std::function<void()>& f);
    void DrawVadAxes();
    void DrawRhiAxes();
    void DrawVadSketch();
    void DrawRhiSketch();
    void ShowRecentItems(const std::vector<std::string>& list);
    // The "Backscatter (Log B)" button follows the loaded scan, unless an option of its pair is
    // at work (the button is then held until the option has ended).
    void AllowBackscatter(bool allowed);
    // Ends the work of an Option1 to Option3 click: both buttons of its pair back, not busy.
    void ReleaseOption();
    int plotting_ = 0;
    QRadioButton* heldOption_ = nullptr;  // the other button of the pair whose option works
    bool backscatterAllowed_ = true;
    // The last OpenLidarScan drew a scan; the DOPPLER command line is rendering its scans (a
    // cycle that drew none saves no picture of the unchanged window then).
    bool scanShown_ = false;
    bool batchRoad_ = false;
    std::vector<std::string> recent_;  // the recent scans, as the menu items show them
    std::vector<std::function<void()>> waiting_;
};

// The lidar display's batch options, shown modally by "Batch && Timer Options": the three
// batch sources (on, folder, file mask) and the start of timer processing, which leaves
// LidarBatch.ScratchFlag at -1 (closing leaves 0).
inline constexpr const char* kLidarBatchOptionsName = "LidarBatchOptions";
class LidarBatchOptions : public platform::Form {
    Q_OBJECT
public:
    LidarBatchOptions();
    void Form_Load() override;
    std::array<QCheckBox*, 4> chkSource{};
    std::array<QLineEdit*, 4> txtFolder{}, txtMask{};
    QPushButton *cmdStart = nullptr, *cmdClose = nullptr;

private:
    void Keep();
};

// What Print Image asks of the printing tools, installed by the program: the print dialog
// choosing the printer, then the window's picture on the page as large as it fits.
struct LidarPrintLinks {
    std::function<void(QWidget& window)> PrintImage;
};
inline LidarPrintLinks LidarPrint;

// Registers the window and its batch options window.
void RegisterLidarWindow();

}  // namespace velt
