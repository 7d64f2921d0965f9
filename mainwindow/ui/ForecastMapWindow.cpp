/*
 * Shows the map of nearby soundings from two pictures: the drawing primitives work on the kept
 * picture map_, and Show copies that to the visible view and lays the figures over the copy.
 * Form_Load turns the shared draw surface to map_ and then lets the map code open; closing hands
 * the stored window place back to the settings. Mouse input goes to the map code first, and a call
 * of Show follows each time. What the window then shows (labels, hint, caption, pointer, Restore
 * menu) is read from the shared state NearbyMap, so the handlers hold no display logic of their
 * own.
 */
#include "mainwindow/ui/ForecastMapWindow.h"

#include <QPalette>

#include "analysis/UpwindForecast.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/Hooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawColors.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/ForecastMap.h"
#include "mainwindow/Readouts.h"
#include "platform/KeyMouse.h"
#include "platform/Menus.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"

namespace velt {

namespace {

// Twips per pixel at 96 dots per inch: 1440 / 96 = 15.
constexpr int kTwips = 15;
// The drawing area under the menu bar of the 10836 by 9800 twips window.
constexpr int kClientWidth = 714, kClientHeight = 600;

// Cuts the fraction off toward zero: 750 twips give 50 pixels, 760 give 50 as well.
int Px(double twips) { return static_cast<int>(twips / kTwips); }

QLabel* MapLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAutoFillBackground(true);
    // The pointer moves on over the labels to the picture under them.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

}  // namespace

// map_ and the view get the same pixel size and the same reset scale, so the copy made in Show
// fits one to one and the figures land where the map expects them.
ForecastMap::ForecastMap() : platform::Form(kForecastMapForm), map_(kClientWidth, kClientHeight) {
    setWindowTitle(" Nearby Soundings");
    picture_ = new platform::SurfaceView(this);
    picture_->setObjectName("Picture");
    picture_->setFixedSize(kClientWidth, kClientHeight);
    SetClientArea(picture_, &picture_->surface());
    picture_->setMouseTracking(true);
    map_.ScaleReset();
    picture_->surface().ScaleReset();

    QMenuBar* bar = menuBar();
    QMenu* file = platform::AddMenu(bar, "mnuFile", "&File");
    mnuFile = file->menuAction();
    mnuCopy = platform::AddItem(file, "mnuCopy", "&Copy Image to Clipboard");
    mnuCopy->setShortcut(QKeySequence("Ctrl+C"));
    mnuDashCopy = platform::AddItem(file, "mnuDashCopy", "-");
    mnuExit = platform::AddItem(file, "mnuExit", "&Exit");
    mnuExit->setShortcut(QKeySequence(Qt::Key_F7));
    mnuListing = platform::AddBarCommand(bar, "mnuListing", "&Listing");
    mnuRestore = platform::AddBarCommand(bar, "mnuRestore", "&Restore");
    mnuHelp = platform::AddBarCommand(bar, "mnuHelp", "&Help");
    connect(mnuCopy, &QAction::triggered, this, [this] { mnuCopy_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { Unload(platform::unloadmode::FormCode); });
    connect(mnuListing, &QAction::triggered, this, [this] { mnuListing_Click(); });
    connect(mnuRestore, &QAction::triggered, this, [this] { mnuRestore_Click(); });
    connect(mnuHelp, &QAction::triggered, this, [] { ShowHelp(kMapHelpTopic); });

    Label1 = MapLabel(picture_, "Label1");
    Label1->hide();
    Label2 = MapLabel(picture_, "Label2");
    Label2->setWordWrap(true);
    // Under the map, as wide as the picture leaves beside the map's left edge: in the width of
    // the map alone the hint takes four lines, more than the window holds below the map.
    Label2->setGeometry(Px(kMapLeft), Px(kMapTop + kMapSize + 750), kClientWidth - Px(kMapLeft) - 8, 40);
    resize(kMapWidthTwips / kTwips, kMapHeightTwips / kTwips);
}

// map_ dies with this window. The shared pointer goes back to the main window's surface only if it
// still points here; otherwise another owner has already set it and must keep it.
ForecastMap::~ForecastMap() {
    if (Draw.DrawSurface == &map_) Draw.DrawSurface = Draw.MainWindowSurface;
}

void ForecastMap::Form_Load() {
    // 1. The primitives draw on this window's picture.
    WHATFORM("ForecastMap");
    Draw.DrawSurface = &map_;
    Display.SurfaceName_s = "forecastmap";
    // 2. The pointer over layers with upwind soundings; the default arrow without the file.
    pointerFile_ = Paths.DriveP + "harrow.cur";
    // 5. The background of the window.
    const long back = Pgm.ScreenColor == 15 ? platform::RGB(234, 237, 238) : platform::RGB(0, 64, 64);
    // The colour goes to the picture, the window and both labels. The labels fill their own
    // background, so without the palette they would stand out as patches on the map.
    map_.SetBackColor(back);
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::ToQColor(back));
    setPalette(p);
    setAutoFillBackground(true);
    for (QLabel* l : {Label1, Label2}) l->setPalette(p);
    // The settings keep twips, move takes pixels: a stored top of 1500 gives 100. A negative one
    // would put the title bar above the screen edge, so it becomes 10 pixels.
    const int top = Sys.ForecastMapTop < 0 ? 10 : Sys.ForecastMapTop / kTwips;
    move(Sys.ForecastMapLeft / kTwips, top);
    // 3., 4., 6., 7.
    OpenForecastMap(Upwind.NearbyCount, Upwind.NumLayers);
    SetKeyPreview(true);
    Show();
}

void ForecastMap::Form_Unload(int& /*Cancel*/) {
    Sys.ForecastMapLeft = static_cast<int16_t>(x() * kTwips);
    Sys.ForecastMapTop = static_cast<int16_t>(y() * kTwips);
    CloseForecastMap();
}

void ForecastMap::Form_KeyPress(int& KeyAscii) {
    // Space opens the listing. Setting the code to 0 uses the key up; key preview, switched on in
    // Form_Load, lets the form see it before its controls.
    if (KeyAscii == ' ') {
        KeyAscii = 0;
        mnuListing_Click();
    }
}

void ForecastMap::Form_KeyUp(int& KeyCode, int /*Shift*/) {
    // 27 is the Escape key.
    if (KeyCode == 27) Unload(platform::unloadmode::FormCode);
}

void ForecastMap::Form_MouseDown(int /*Button*/, int /*Shift*/, double X, double Y) {
    MapMouseDown(X, Y);
    Show();
}

void ForecastMap::Form_MouseMove(int /*Button*/, int /*Shift*/, double X, double Y) {
    MapMouseMove(X, Y);
    Show();
}

void ForecastMap::Form_MouseUp(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {
    MapMouseUp();
    Show();
}

void ForecastMap::mnuCopy_Click() {
    platform::SetProgramPointer(platform::kBusyPointer);
    // The grab takes the central widget with its child widgets but without the menu bar. RGB32 has
    // no transparency for the receiving program to interpret.
    platform::SetClipboardImage(centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    platform::SetProgramPointer(platform::kDefaultPointer);
    Words.MSG = "Image has been saved to your ClipBoard";
    Words.MsgTitle = "VELT";
    InfoBoxx();
    // MSG is shared: the Forecast window reads it as this window's answer after closing, so the
    // message text is not left in it.
    Words.MSG.clear();
}

void ForecastMap::mnuListing_Click() {
    // Checked before MSG is written, so a hook that is not installed leaves the shared word as it
    // was.
    if (!CommandWindows.NotePad) throw HookMissing("NotePad");
    Words.MSG = "ForecastMode";
    CommandWindows.NotePad();
    // The text window draws nothing of this window, which keeps drawing on its picture.
    Draw.DrawSurface = &map_;
}

void ForecastMap::mnuRestore_Click() {
    RestoreUpwindChoice();
    Show();
}

void ForecastMap::Show() {
    const ForecastMapState& m = NearbyMap;
    platform::ImageSurface& shown = picture_->surface();
    // The visible picture is replaced from map_ at each call. That wipes the figures of the call
    // before, and map_ itself never receives them.
    shown.SetImage(map_.image());
    shown.ScaleReset();
    DrawMapFigures(shown);
    picture_->update();
    Label1->setVisible(m.Label1Visible);
    if (m.Label1Visible) {
        Label1->setText(platform::ToQString(m.Label1Text));
        Label1->adjustSize();
        Label1->move(Px(m.Label1Left), Px(m.Label1Top));
    }
    // The hint separates its lines with carriage returns; QLabel breaks lines at line feeds.
    std::string hint = m.Label2Text;
    for (char& c : hint)
        if (c == '\r') c = '\n';
    Label2->setText(platform::ToQString(hint));
    // As high as its wrapped lines need: the whole hint shows.
    Label2->resize(Label2->width(), std::max(40, Label2->heightForWidth(Label2->width())));
    Label2->setVisible(m.Label2Visible);
    mnuRestore->setVisible(m.RestoreVisible);
    // An empty caption keeps the title already shown, at first the one from the constructor.
    if (!m.Caption.empty()) setWindowTitle(platform::ToQString(m.Caption));
    const int pointer = m.CustomPointer ? platform::pointer::Custom : platform::pointer::Default;
    // The pointer is set only on a change, as Show runs at every mouse move. pointer_ starts at
    // -1, so the first call sets it.
    if (pointer != pointer_) platform::SetMousePointer(picture_, pointer, pointerFile_);
    pointer_ = pointer;
}

void RegisterForecastMap() { platform::Forms::Register<ForecastMap>(kForecastMapForm); }

}  // namespace velt
