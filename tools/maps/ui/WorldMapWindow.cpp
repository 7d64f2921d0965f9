/*
 * Runs the window in which the user picks a place on a grid's map and gets a sounding, a time
 * series or a transect from it. MapPicture turns mouse pixels into longitude and latitude; the
 * move handler stores them in the shared GridMap state, and the mouse-up handler acts on them
 * according to the mode flags that the menu actions set. The map is either read from a cached
 * picture with its rectangle or drawn anew, and SetScale must follow a change of either so that
 * drawing matches the coordinates. The two batch loops, over transect points and over date-time
 * groups, reuse the single-pick path and let events run between soundings, so a close request
 * arriving meanwhile is held back. Results and failures travel through the program-wide Words,
 * Paths, Snd and Index records.
 */
#include "tools/maps/ui/WorldMapWindow.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LoadCsv.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfState.h"
#include "platform/Colors.h"
#include "platform/Events.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/LoadRequest.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "tools/maps/GridFinders.h"
#include "tools/maps/GridGeneration.h"
#include "tools/maps/GridMapState.h"
#include "tools/maps/GridSounding.h"
#include "tools/maps/MapGeometry.h"
#include "tools/maps/MapSettings.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/DatasetSaver.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

// Window positions are kept in twips in the settings and in pixels by Qt: a saved left of 3000
// opens the window at pixel 200.
constexpr int kTwipsPerPixel = 15;
// Side of the drawing surface, whatever the size of the window. Cached pictures are scaled to it
// too, so loaded and drawn maps share one resolution.
constexpr int kMapPixels = 540;
// A palette index for QBColor, not an RGB value.
constexpr long kMarkColor = 12;

// Hands back the pointer it was given, with its own type, so creation, naming and assignment fit
// in one expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    return Named(new QPushButton(caption, parent), name);
}

void Beep() { platform::CurrentServices().Beep(); }
void ClickSound() { platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true); }

// Any type other than ".CDF" reads as GRIB, so GridFileType must be set before a caption is built
// from this.
std::string GridWord() { return GridMap.GridFileType == ".CDF" ? "netCDF" : "GRIB"; }

bool Exists(const std::string& path) { return std::filesystem::exists(vb::ResolvePath(path)); }

}  // namespace

// ---- The picture ------------------------------------------------------------------------------

MapPicture::MapPicture(QWidget* parent) : QWidget(parent), surface_(kMapPixels, kMapPixels) {
    // The map keeps its square and its drawing; a larger window shows it larger.
    setMinimumSize(kMapPixels, kMapPixels);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without tracking, Qt reports moves only while a button is held. The position readout, the
    // rubber line and the stored cursor position that a click uses all depend on plain moves.
    setMouseTracking(true);
    surface_.onChanged = [this] { update(); };
}

// The largest square that fits the widget. The floor of 1 keeps MapPoint from dividing by zero.
int MapPicture::Side() const { return std::max(1, std::min(width(), height())); }

// Linear from the square's top left corner. Pixel y grows downwards while latitude falls from
// MapY1 to MapY2, hence the minus. With X from -100 to -80, Y from 50 to 30 and a side of 800,
// pixel (200, 400) gives -100 + 200 * 20 / 800 = -95 and 50 - 400 * 20 / 800 = 40. A point beyond
// the square is not clamped and lands outside the rectangle.
QPointF MapPicture::MapPoint(const QPointF& pixel) const {
    const auto& v = GridMap;
    const double side = Side();
    return {v.MapX1 + pixel.x() * (v.MapX2 - v.MapX1) / side, v.MapY1 - pixel.y() * (v.MapY1 - v.MapY2) / side};
}

void MapPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The square starts at (0, 0) with Side() as its length, just as MapPoint assumes; moving or
    // centring it here would shift the coordinates of the clicks.
    p.drawImage(QRect(0, 0, Side(), Side()), surface_.image());
}

namespace {
// Left is 1, right 2 and middle 4; further buttons count as left.
int ButtonOf(Qt::MouseButton b) { return b == Qt::RightButton ? 2 : (b == Qt::MiddleButton ? 4 : 1); }
}  // namespace

void MapPicture::mousePressEvent(QMouseEvent* e) {
    const QPointF m = MapPoint(e->position());
    if (onDown) onDown(ButtonOf(e->button()), m.x(), m.y());
}
void MapPicture::mouseMoveEvent(QMouseEvent* e) {
    // A move reports the left button alone, as 1 or 0, unlike a press or release, which goes
    // through ButtonOf.
    const QPointF m = MapPoint(e->position());
    if (onMove) onMove(e->buttons() & Qt::LeftButton ? 1 : 0, m.x(), m.y());
}
void MapPicture::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF m = MapPoint(e->position());
    if (onUp) onUp(ButtonOf(e->button()), m.x(), m.y());
}

// ---- The window -------------------------------------------------------------------------------

WorldMap::WorldMap() : platform::Form("WorldMap") {
    setWindowTitle(" VELT Map   ");
    // Lets the form see Esc before the focused child does, which is how Form_KeyPress can cancel a
    // mode from wherever the focus is.
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    Picture2 = Named(new MapPicture(area), "Picture2");
    Picture2->onDown = [this](int b, double x, double y) { Picture2_MouseDown(b, x, y); };
    Picture2->onMove = [this](int b, double x, double y) { Picture2_MouseMove(b, x, y); };
    Picture2->onUp = [this](int b, double x, double y) { Picture2_MouseUp(b, x, y); };

    QFont courier("Courier New");
    // The hint makes Qt choose another fixed-width font where Courier New is not installed, so the
    // list columns stay aligned.
    courier.setStyleHint(QFont::Monospace);
    List1 = Named(new QListWidget(area), "List1");
    List1->setFont(courier);
    List1->setMouseTracking(true);
    List1->viewport()->setMouseTracking(true);
    // An item view receives its mouse events on the viewport, so the filter and the tracking have
    // to be set there and not just on the list.
    List1->viewport()->installEventFilter(this);
    List2 = Named(new QListWidget(area), "List2");
    List2->setFont(courier);
    // TimeSeriesAction marks all rows with selectAll, which needs a mode that allows more than one
    // selected row.
    List2->setSelectionMode(QAbstractItemView::MultiSelection);
    List2->hide();
    Label1 = Named(new QLabel(area), "Label1");
    Label2 = Named(new QLabel(area), "Label2");
    Label3 = Named(new QLabel("Available DTG fields", area), "Label3");
    Label4 = Named(new QLabel("Select desired DTG", area), "Label4");
    Label5 = Named(new QLabel("...progressbar info ...", area), "Label5");
    Label6 = Named(new QLabel("GRIB Version ?", area), "Label6");
    Label7 = Named(new QLabel("After generated sounding is plotted and displayed -- press the TAB Key for quick return.", area),
                   "Label7");
    Label7->setWordWrap(true);
    Label8 = Named(new QLabel("GRIB Map ?", area), "Label8");
    Label9 = Named(new QLabel("  ^  Use the 'Select' option when finished with the Zoom function.  ", area), "Label9");
    // The zoom hint wraps within the side column, so showing it leaves the window its width.
    Label9->setWordWrap(true);
    SSPanel1 = Named(new QProgressBar(area), "SSPanel1");
    // The gauge counts hundredths of a percent: 37.5 percent is shown as 3750. Code that sets it
    // multiplies a percentage by 100.
    SSPanel1->setRange(0, 10000);
    SSCommand1 = Button(area, "SSCommand1", "Set current map for initial default display.");
    SSCommand2 = Button(area, "SSCommand2", "Restore full grid map.");
    SSCommand3 = Button(area, "SSCommand3", "Return to default map.");
    SSCommand4 = Button(area, "SSCommand4", "reselect...");
    SSCommand8 = Button(area, "SSCommand8", "Exit Time-Series Mode");
    SSCommand8->hide();

    SSFrame1 = Named(new QGroupBox("Transect Process", area), "SSFrame1");
    auto* transect = new QVBoxLayout(SSFrame1);
    SSFrame2 = Named(new QGroupBox("Select # of data points", SSFrame1), "SSFrame2");
    auto* points = new QHBoxLayout(SSFrame2);
    SpinButton1 = Named(new QSpinBox(SSFrame2), "SpinButton1");
    // Two is the least that defines a line; SSCommand5_Click divides by the number of points less
    // one.
    SpinButton1->setRange(2, 100);
    SSPanel2 = Named(new QLabel(SSFrame2), "SSPanel2");
    SSPanel2->setToolTip("Select 2 - 100 points");
    SSCommand5 = Button(SSFrame2, "SSCommand5", "Plot points");
    points->addWidget(SpinButton1);
    points->addWidget(SSPanel2);
    points->addWidget(SSCommand5);
    SSCommand6 = Button(SSFrame1, "SSCommand6", "Create Cross-Section");
    SSCommand7 = Button(SSFrame1, "SSCommand7", "Cancel Transect Process");
    Label10 = Named(new QLabel("Processing #1", SSFrame1), "Label10");
    transect->addWidget(SSFrame2);
    transect->addWidget(SSCommand6);
    transect->addWidget(SSCommand7);
    transect->addWidget(Label10);
    SSFrame1->hide();

    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Picture2, 1, 0, 8, 1);
    auto* side = new QVBoxLayout();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, List1, List2, SSCommand8, Label6, Label8, Label9,
                                                     SSCommand1, SSCommand2, SSCommand3, SSCommand4, SSFrame1, Label7})
        side->addWidget(w);
    side->addStretch();
    // The side column is as wide as its longest caption.
    for (QPushButton* b : {SSCommand1, SSCommand2, SSCommand3, SSCommand4, SSCommand8}) platform::FitCaption(*b);
    grid->addLayout(side, 1, 1, 8, 1);
    grid->addWidget(Label2, 9, 0);
    grid->addWidget(Label5, 10, 0);
    grid->addWidget(SSPanel1, 10, 1);
    // The height a larger window gives goes to the map's rows, not to the captions above and below it.
    for (int row = 1; row <= 8; ++row) grid->setRowStretch(row, 1);
    // The window's own mouse moves (over its background and labels) reach Form_MouseMove.
    SetClientArea(area);

    QMenuBar* bar = menuBar();
    mnuSelect = platform::AddBarCommand(bar, "mnuSelect", "Select");
    mnuTransect = platform::AddBarCommand(bar, "mnuTransect", "Transect");
    mnuTimeSeries = platform::AddBarCommand(bar, "mnuTimeSeries", "Time-Series");
    mnuZoom = platform::AddBarCommand(bar, "mnuZoom", "Zoom");
    mnuHelp = platform::AddBarCommand(bar, "mnuHelp", "Help");
    connect(mnuSelect, &QAction::triggered, this, [this] { SelectAction(); });
    connect(mnuZoom, &QAction::triggered, this, [this] { ZoomAction(); });
    connect(mnuTimeSeries, &QAction::triggered, this, [this] { TimeSeriesAction(); });
    connect(mnuTransect, &QAction::triggered, this, [this] { TransectAction(); });
    connect(mnuHelp, &QAction::triggered, this, [] { ShowHelp(kWorldMapHelpTopic); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    connect(SSCommand5, &QPushButton::clicked, this, [this] { SSCommand5_Click(); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
    connect(SSCommand7, &QPushButton::clicked, this, [this] { SSCommand7_Click(); });
    connect(SSCommand8, &QPushButton::clicked, this, [this] { SSCommand8_Click(); });
    // Keeps the shared count and its caption in step with the spin box. Qt emits this on a change
    // of value only, so Form_Load fills both itself as well.
    connect(SpinButton1, &QSpinBox::valueChanged, this, [this](int n) {
        GridMap.TransectPoints = static_cast<int16_t>(n);
        SSPanel2->setText(QString::number(n));
    });
}

// Gives the surface the map rectangle as its coordinate system, in the order left, top, right,
// bottom, so lines and circles can be given in longitude and latitude. It also makes this surface
// the program's current drawing target. Call it after the rectangle or the picture has changed.
void WorldMap::SetScale() {
    const auto& v = GridMap;
    Picture2->surface().Scale(v.MapX1, v.MapY1, v.MapX2, v.MapY2);
    Draw.DrawSurface = &Picture2->surface();
}

// Everything drawn on the map since a picture was last loaded into it goes; a map drawn during
// this opening goes with it.
void WorldMap::ClearToLoadedPicture() {
    // Null when the present map was drawn by MakeMap or PlotMap and not read from the cache; there
    // is then no picture to go back to.
    if (loadedPicture_.isNull()) {
        Picture2->surface().Cls();
    } else {
        ShowPicture(loadedPicture_);
    }
    SetScale();
}

void WorldMap::ShowPicture(const QImage& image) {
    // Scaling ignores the aspect ratio, so a picture of any shape fills the square. The fixed
    // format drops any alpha channel.
    Picture2->surface().SetImage(image.scaled(kMapPixels, kMapPixels).convertToFormat(QImage::Format_RGB32));
    Picture2->update();
}

// The picture as a bitmap and the rectangle beside it; false when either could not be written.
bool WorldMap::SaveMap(const std::string& base) {
    try {
        const QString bmp = platform::PathToQString(base + ".bmp"), part = platform::PathToQString(base + ".bmp.part");
        // Written under a temporary name first, so a write that breaks off leaves the former
        // bitmap in place. The format is named because the ".part" ending does not tell Qt which
        // one to use.
        if (!Picture2->surface().image().save(part, "BMP")) return false;
        // QFile::rename refuses to replace an existing file, so the old bitmap has to go first.
        QFile::remove(bmp);
        if (!QFile::rename(part, bmp)) return false;
        // The rectangle is written after the bitmap has its final name. Readers ask for both
        // files, as a picture without its rectangle could not be tied to coordinates.
        gridmap::WriteMapRectangle(base + ".txt");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A pointer of the program folder; its hot spot is the one the cursor file records.
void WorldMap::Cursor(const char* file) {
    const std::string path = Paths.DriveP + file;
    QImageReader reader(platform::PathToQString(path));
    const QImage image = reader.read();
    // A cursor that is missing or cannot be decoded leaves the ordinary pointer.
    if (image.isNull()) {
        Picture2->unsetCursor();
        return;
    }
    // Qt puts the hot spot at the centre of the pixmap for -1, which is what remains if the file's
    // bytes cannot be read or are too few.
    int hotX = -1, hotY = -1;
    try {
        const std::string bytes = vb::ReadFileBytes(path);
        if (bytes.size() >= 14) {
            // A .cur file holds the hot spot of its first image as two little-endian 16-bit words
            // at offsets 10 and 12, hence the minimum of 14 bytes. Bytes 16 and 0 give 16 | 0 << 8
            // = 16. The casts stop bytes above 127 from turning negative.
            auto word = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8; };
            hotX = word(10), hotY = word(12);
        }
    } catch (const std::exception&) {
    }
    Picture2->setCursor(QCursor(QPixmap::fromImage(image), hotX, hotY));
}

void WorldMap::Form_Load() {
    GridMapState& v = GridMap;
    // 1.
    WHATFORM("WorldMap");
    // Wipes what an earlier opening left, so this must come before the settings and the grid
    // header are read into the same record.
    v = GridMapState{};
    Modes.NoDataChecks = 0;
    Section.AutoTimeSection = 0;
    // The opener passes the grid type in Words.MSG; anything but "CDF" is taken as GRIB. The batch
    // loops later strip the dot to put the same word back into MSG.
    v.GridFileType = Words.MSG == "CDF" ? ".CDF" : ".GRB";
    // Nonzero makes Picture2_MouseUp ignore releases until a press has landed on the map, so
    // letting go of a button that was pressed elsewhere does not count as a pick.
    v.AwaitMouseDown = -1;
    // Kept because Paths.DataFileName is overwritten or cleared later, while the names of the
    // output files are still built from the grid's name.
    gridName_ = Paths.DataFileName;
    LogCheck("WorldMap:Load:100");
    // 2.
    gridmap::GetMapSettings();
    move(v.SavedLeft / kTwipsPerPixel, v.SavedTop / kTwipsPerPixel);
    // The signal may not fire here: for a saved count of 0 the clamp gives 2, which the spin box
    // already shows. The next two lines therefore raise the stored count and write the caption
    // directly.
    SpinButton1->setValue(std::clamp<int>(v.TransectPoints, 2, 100));
    v.TransectPoints = std::max<int16_t>(v.TransectPoints, 2);
    SSPanel2->setText(QString::number(v.TransectPoints));
    LogCheck("WorldMap:Load:101");
    // 3.
    setWindowTitle(platform::ToQString(" VELT " + GridWord() + " Map for:  " + Paths.DataFileName));
    v.ZoomLevel = 0;
    Label2->clear(), Label4->clear(), Label5->clear();
    SSCommand4->setText(v.PriorLocationText.empty() ? QString()
                                                     : platform::ToQString("Reselect prior location: " + v.PriorLocationText));
    // 4.
    const auto& h = Grids.Grid5D;
    v.gLats = static_cast<int32_t>(h(1, 0, 0, 0, 5).value());
    v.gLons = static_cast<int32_t>(h(1, 0, 0, 0, 6).value());
    v.GridMapNumber = vb::CInt(h(0, 0, 1, 0, 0).value());
    // Str puts a blank in the sign's place before a number that is not negative, so "GRIB Version"
    // plus 2 reads "GRIB Version 2" without a space in the literal.
    Label6->setText(v.GridFileType == ".CDF" ? QString("netCDF datafile")
                                             : platform::ToQString("GRIB Version" + vb::Str(h(1, 0, 0, 0, 0).value())));
    Label8->setText(platform::ToQString("Grid Map #" + vb::Str(static_cast<long>(v.GridMapNumber))));
    // The blanks that Str adds are taken out to leave a compact identifier.
    v.MapIdentifier = vb::Replace(vb::Str(h(0, 0, 0, 0, 0).value()), " ", "");
    // 5.
    v.SatelliteGrid = h(1, 1, 1, 1, 4) == gridkind::Satellite ? -1 : 0;
    // 6.
    LogCheck("WorldMap:Load:200");
    const std::string defaultMap = gridmap::MapCacheName(true);
    QImage cached;
    if (Exists(defaultMap + ".bmp") && Exists(defaultMap + ".txt"))
        cached.load(platform::PathToQString(vb::ResolvePath(defaultMap + ".bmp")), "BMP");
    // ReadMapRectangle writes into GridMap itself, so the values from before it are needed if the
    // read fails part of the way.
    const GridMapState before = v;
    // The picture is checked first, so the rectangle is not touched when there is no bitmap to go
    // with it.
    if (!cached.isNull() && gridmap::ReadMapRectangle(defaultMap + ".txt")) {
        // The rectangle just read is held across SizeMap and put back below, so the scale fits the
        // cached picture whatever SizeMap leaves in these fields.
        const GridMapState rect = v;
        LogCheck("WorldMap:Load:300  F$= " + defaultMap + ".bmp");
        gridmap::SizeMap();
        LogCheck("WorldMap:Load:301");
        ShowPicture(cached);
        // Taken from the surface after scaling, so ClearToLoadedPicture can show it again at the
        // same size and format.
        loadedPicture_ = Picture2->surface().image();
        v.MapX1 = rect.MapX1, v.MapX2 = rect.MapX2, v.MapY1 = rect.MapY1, v.MapY2 = rect.MapY2, v.ZoomLevel = rect.ZoomLevel;
        SetScale();
        LogCheck("WorldMap:Load:302  MapX1=" + vb::Str(v.MapX1));
        LogCheck("WorldMap:Load:302  MapX2=" + vb::Str(v.MapX2));
        LogCheck("WorldMap:Load:302  MapY1=" + vb::Str(v.MapY1));
        LogCheck("WorldMap:Load:302  MapY2=" + vb::Str(v.MapY2));
        // The map on show is the saved default already, so there is nothing to save until it
        // changes.
        SSCommand1->setEnabled(false);
        SSCommand2->setEnabled(true);
        v.DefaultMapSaved = -1;
    } else {
        // A pair that cannot be read counts as missing.
        v.MapX1 = before.MapX1, v.MapX2 = before.MapX2, v.MapY1 = before.MapY1, v.MapY2 = before.MapY2;
        v.ZoomLevel = 0;
        LogCheck("WorldMap:Load:400");
        // The first build shows its progress on the opener's panel.
        grib::SetProcessLabel("Creating initial map of GRIB data . . .");
        gridmap::MapProgress opener;
        // The opener's surface is captured by value now, because SetScale makes the map's surface
        // the current one afterwards and the progress bar is looked up by the opener's.
        opener.Gauge = [front = Draw.DrawSurface](double percent) {
            FloodBar& bar = Flood.Bars[front];
            SetFloodType(bar, 1);
            SetFloodPercent(bar, percent);
        };
        gridmap::MakeMap(Picture2->surface(), "begin", opener);
        SetScale();
        LogCheck("WorldMap:Load:401");
        SSCommand1->setEnabled(true);
        SSCommand2->setEnabled(false);
        v.ZoomLevel = 0;
        // The new full map is stored under its own name, and SSCommand1_Click then stores it as
        // the default, which is the pair the next opening looks for.
        SaveMap(gridmap::MapCacheName(false));
        SSCommand1_Click();
    }
    // 7.
    SSCommand3->setEnabled(false);
    LogCheck("WorldMap:Load:500");
    // DTGlist counts from 1, so its upper bound is the number of groups; a list that was not
    // allocated counts as empty.
    v.DTGCount = static_cast<int16_t>(Grids.DTGlist.allocated() ? Grids.DTGlist.ubound() : 0);
    // One date-time group makes no series.
    mnuTimeSeries->setVisible(v.DTGCount != 1);
    List1->clear();
    for (long i = 1; i <= v.DTGCount; ++i) List1->addItem(platform::ToQString(" " + Grids.DTGlist(i)));
    // The header holds the group to preselect, counted from 1, while rows count from 0. Of 8
    // groups, 3 selects row 2; 0 or 9 lies outside the list and falls back to the first row.
    const long n = vb::CInt(h(0, 1, 1, 1, 1).value());
    if (List1->count() > 0) List1->setCurrentRow(n > 0 && n <= List1->count() ? static_cast<int>(n - 1) : 0);
    // 8.
    LogCheck("WorldMap:Load:600");
    gridmap::GridProjectionSetup();
    LogCheck("WorldMap:Load:700");
    HideProcessPanel();
    SelectAction();
    platform::SetProgramPointer(platform::kDefaultPointer);
    Words.MSG = "gribing";
    LogCheck("WorldMap:Load:999");
    // A window saved above the screen is brought back down; in whole numbers 10 / 15 is 0, the top
    // edge.
    if (y() < 0) move(x(), 10 / kTwipsPerPixel);

    // These callbacks hold a bare pointer to the window, so Form_Unload has to reset them before
    // the window goes.
    GridMapWindow.ProgressCleared = [this] {
        Label5->clear();
        platform::SetProgramPointer(platform::kDefaultPointer);
    };
    GridMapWindow.GaugeCleared = [this] {
        SSPanel1->setValue(0);
        Label5->clear();
    };
    // A pick's reads fill the gauge while they run; setValue paints it as soon as it moves.
    Flood.GridMapBar.Shown = [self = QPointer<WorldMap>(this)](const FloodBar& b) {
        // The percentage is clamped before it is scaled, so a value such as 100.4 still gives
        // 10000, the end of the gauge. The QPointer turns null once the window is destroyed, and
        // the update is then skipped.
        if (self) self->SSPanel1->setValue(static_cast<int>(std::lround(std::clamp(b.FloodPercent, 0.0, 100.0) * 100)));
    };
}

void WorldMap::Form_Unload(int&) {
    GridMapState& v = GridMap;
    GridMapWindow = {};
    Flood.GridMapBar.Shown = nullptr;
    // "NewGRIB" says that a new file is being handed over, so its name must outlive the window.
    // With any other message both fields are emptied.
    if (Words.MSG != "NewGRIB") {
        Words.MSG.clear();
        Paths.DataFileName.clear();
    }
    // The saved fields have 16 bits. A window at pixel 2200 would need 33000 twips; it is stored
    // as 32767 and reopens at 2184.
    v.SavedTop = static_cast<int16_t>(std::clamp(y() * kTwipsPerPixel, -32768, 32767));
    v.SavedLeft = static_cast<int16_t>(std::clamp(x() * kTwipsPerPixel, -32768, 32767));
    try {
        gridmap::SaveMapSettings();
    } catch (const std::exception&) {
        // A settings folder that takes no file keeps nothing.
    }
}

void WorldMap::Close() {
    // The batch loops let events run, and steps inside them can ask for a close too. Unloading at
    // that moment would destroy the window while its own methods are still on the stack, so the
    // wish is noted and SSCommand6_Click carries it out after its loop.
    if (busy_) {
        closePending_ = true;
        return;
    }
    Unload();
}

void WorldMap::Form_KeyPress(int& KeyAscii) {
    // 27 is Esc. It leaves the transect if one is under way, then the time series, and closes the
    // window when neither mode is on.
    if (KeyAscii != 27) return;
    GridMapState& v = GridMap;
    if (v.TransectMode) {
        SSCommand7_Click();
    } else if (v.TimeSeriesMode) {
        v.TimeSeriesCancel = -1;
        // While profiles are being retrieved TimeSeriesDone is set, and the cancel flag alone is
        // enough: the loop reads it after the current group and leaves the mode itself.
        if (!v.TimeSeriesDone) SSCommand8_Click();
    } else {
        Close();
    }
}

// ---- Modes ------------------------------------------------------------------------------------

void WorldMap::SelectAction() {
    // The way back from all modes: it clears the three flags and undoes the hiding and disabling
    // the other actions did. Batch code calls it too, after a cancel or certain failures.
    GridMapState& v = GridMap;
    v.ZoomMode = v.TransectMode = v.TimeSeriesMode = 0;
    Cursor("generate.cur");
    Label1->setText(" Select Mode:  Click to generate a sounding. ");
    SSCommand4->setEnabled(true);
    SSCommand2->setEnabled(true);
    Label9->hide();
    for (QAction* a : {mnuSelect, mnuTransect, mnuTimeSeries, mnuZoom}) a->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Label6, Label8, List1}) w->show();
    SSFrame1->hide();
    // Set just around the call from SSCommand7_Click, so that ending a transect wipes its marks
    // while other returns to this mode keep the drawing.
    if (v.ClearOnSelect) ClearToLoadedPicture();
}

void WorldMap::ZoomAction() {
    GridMapState& v = GridMap;
    v.ZoomMode = -1;
    Cursor("zoom.cur");
    Label1->setText(" Zoom Mode:  Left/Right-Click to zoom In/Out. ");
    SSCommand4->setEnabled(false);
    Label9->show();
    // Select stays enabled as the way out of zooming. Time-Series stays enabled as well, since the
    // mouse-up handler tests for it before it tests for zoom.
    mnuZoom->setEnabled(false);
    mnuTransect->setEnabled(false);
}

void WorldMap::TimeSeriesAction() {
    GridMapState& v = GridMap;
    v.TimeSeriesMode = -1;
    // TimeSeriesDone turns nonzero when the retrieval starts, not when it ends; TimeSeriesCancel
    // asks a running retrieval to stop.
    v.TimeSeriesDone = v.TimeSeriesCancel = 0;
    Label1->setText("Click on desired location to retrieve all DTG profiles.  ESC to cancel.");
    for (QAction* a : {mnuSelect, mnuTransect, mnuTimeSeries, mnuZoom}) a->setEnabled(false);
    SSCommand1->setEnabled(false), SSCommand2->setEnabled(false), SSCommand4->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Label6, Label8}) w->hide();
    Label10->clear();
    List2->clear();
    for (long i = 1; i <= v.DTGCount; ++i) List2->addItem(platform::ToQString(" " + Grids.DTGlist(i)));
    List2->selectAll();
    List1->hide();
    List2->show();
    SSCommand8->show();
    Picture2->setFocus();
    Draw.DrawSurface = &Picture2->surface();
}

void WorldMap::TransectAction() {
    GridMapState& v = GridMap;
    v.TransectMode = -1;
    // While this is 0, clicks in transect mode set the ends of the line. SSCommand6_Click sets it
    // to send its simulated clicks on to the sounding generator.
    XWin.FromGridMap = 0;
    // Counts the ends placed so far: at 1 the rubber line follows the mouse, at 2 further clicks
    // change nothing.
    v.TransectEnds = 0;
    Cursor("harrow.cur");
    Label1->setText("Click to locate one end of Transect line.  ESC to stop.");
    for (QAction* a : {mnuSelect, mnuTransect, mnuTimeSeries, mnuZoom}) a->setEnabled(false);
    SSCommand1->setEnabled(false), SSCommand2->setEnabled(false), SSCommand4->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Label6, Label8, List1}) w->hide();
    SSFrame1->show();
    SSFrame2->hide();
    SSCommand5->setEnabled(true);
    SSCommand6->hide();
    SSCommand7->setEnabled(true);
    Label10->clear();
    Picture2->setFocus();
    Draw.DrawSurface = &Picture2->surface();
}

// ---- Mouse ------------------------------------------------------------------------------------

// Off the map the readout and the list's hint go; over the list the hint comes back.
void WorldMap::Form_MouseMove(int, int, double, double) {
    Label2->clear();
    Label4->clear();
}

void WorldMap::List1_MouseMove() { Label4->setText("Select desired DTG"); }

bool WorldMap::eventFilter(QObject* watched, QEvent* e) {
    // The move is noted but not consumed; the base class result is returned, so the list goes on
    // handling its own mouse events.
    if (e->type() == QEvent::MouseMove && watched == List1->viewport()) List1_MouseMove();
    return platform::Form::eventFilter(watched, e);
}

void WorldMap::Picture2_MouseDown(int, double, double) { GridMap.AwaitMouseDown = 0; }

void WorldMap::Picture2_MouseMove(int, double X, double Y) {
    GridMapState& v = GridMap;
    // The caption doubles as a flag: while a sounding is generated, moves must not change the
    // position being used. The text has to match the one set in Picture2_MouseUp exactly.
    if (Label5->text() == "Generating sounding . . .") return;
    // The sign becomes a letter: Y = 45.25 and X = -97.5 read "45.250 N   97.500 W". Zero counts
    // as north and east.
    const std::string text = vb::Format(std::fabs(Y), "##0.000") + (Y >= 0 ? " N" : " S") + "   " +
                             vb::Format(std::fabs(X), "#0.000") + (X >= 0 ? " E" : " W");
    Label2->setText(platform::ToQString(text));
    // Picks and transect ends use this stored position, not the coordinates passed to the
    // mouse-up, which is why code can set these fields and simulate a click with (0, 0).
    v.CursorLat = static_cast<float>(Y);
    v.CursorLon = static_cast<float>(X);
    v.CursorText = text;
    if (v.TransectMode && v.TransectEnds == 1) {
        platform::Surface& s = Picture2->surface();
        const int mode = s.DrawMode();
        // In invert mode a second drawing of the same line restores the pixels below it. The old
        // line is therefore drawn again with its old end point before that point is updated, and
        // with the same width.
        s.SetDrawMode(platform::drawmode::Invert);
        s.SetDrawWidth(1);
        if (rubberShown_) s.Line(v.TransectLon1, v.TransectLat1, v.TransectLon2, v.TransectLat2, platform::QBColor(kMarkColor));
        v.TransectLat2 = static_cast<float>(Y);
        v.TransectLon2 = static_cast<float>(X);
        s.Line(v.TransectLon1, v.TransectLat1, v.TransectLon2, v.TransectLat2, platform::QBColor(kMarkColor));
        rubberShown_ = true;
        s.SetDrawMode(mode);
    }
}

// Takes latitude first, whereas Circle wants x and so longitude first. MarkRadius must have been
// set for the present map before the call.
void WorldMap::DrawMark(float lat, float lon) {
    platform::Surface& s = Picture2->surface();
    s.SetDrawWidth(1);
    // The ends of the transect are solid dots in the mark colour; the circles drawn after them
    // (the transect's points) stay open.
    const long keptColour = s.FillColor();
    s.SetFillStyle(platform::fillstyle::Solid);
    s.SetFillColor(platform::QBColor(kMarkColor));
    s.Circle(lon, lat, GridMap.MarkRadius, platform::QBColor(kMarkColor));
    s.SetFillStyle(platform::fillstyle::Transparent);
    s.SetFillColor(keptColour);
}

void WorldMap::Picture2_MouseUp(int Button, double X, double Y) {
    // The order of the tests matters: time series, then transect, then zoom, and a plain pick
    // last. The loop in SSCommand6_Click and the reselect button call this method directly and
    // rely on falling through to the pick.
    GridMapState& v = GridMap;
    // 1.
    if (v.AwaitMouseDown) return;
    // 2.
    if (v.TimeSeriesMode && !v.TimeSeriesDone) {
        // Set before the retrieval, so that Esc or the exit button during it merely raises the
        // cancel flag and does not tear down the lists that the loop is using.
        v.TimeSeriesDone = -1;
        RetrieveAllProfiles();
        platform::SetProgramPointer(platform::kDefaultPointer);
        SSPanel1->setValue(0);
        Label5->clear();
        // The retrieval reports through Words: "cancel" when the user stopped it or the file could
        // not be written, ErrorMSG when something failed. Only a failure goes on to the cleanup
        // that closes the window.
        if (Words.MSG == "cancel" || !Words.ErrorMSG.empty()) {
            if (!Words.ErrorMSG.empty()) return EndOfFailure();
            return;
        }
        // Makes Form_Unload keep the file name that the retrieval has put into Paths.
        Words.MSG = "NewGRIB";
        return Close();
    }
    // 3.
    if (v.TransectMode && !XWin.FromGridMap) {
        // One hundredth of the map's height, so marks look the same size at any zoom: 0.2 degrees
        // on a map 20 degrees high.
        v.MarkRadius = (v.MapY1 - v.MapY2) / 100;
        if (v.TransectEnds == 0) {
            v.TransectLat1 = v.CursorLat, v.TransectLon1 = v.CursorLon;
            v.TransectEnds = 1;
            DrawMark(v.TransectLat1, v.TransectLon1);
            // The second end starts on the first, and with rubberShown_ off the next move draws a
            // line without trying to erase one.
            v.TransectLat2 = v.TransectLat1, v.TransectLon2 = v.TransectLon1;
            rubberShown_ = false;
            Label1->setText("Click to locate other end of Transect line.  ESC to stop.");
        } else if (v.TransectEnds == 1) {
            v.TransectLat2 = v.CursorLat, v.TransectLon2 = v.CursorLon;
            v.TransectEnds = 2;
            DrawMark(v.TransectLat2, v.TransectLon2);
            Label1->setText("Press the ESC key to cancel Transect process.");
            SSFrame2->show();
        }
        return;
    }
    // 4.
    const bool reselecting = Words.MSG == "LastPoint" && !v.TimeSeriesMode;
    // 5.
    if (v.ZoomMode) {
        // A zoom needs no sounding, so this branch redraws and returns before the pick.
        Label2->setText("Map is updating . . .");
        SSCommand1->setEnabled(false);
        const double W = std::fabs(v.MapX2 - v.MapX1);
        double H = 0;
        int step = 0;
        if (Button == 1) {
            if (W < 0.01) return Beep();
            // H is half the new width. A left click on a map 30 degrees wide gives H = 5 and a
            // width of 10, a third of the old one. A map narrower than 0.01 degrees is not zoomed
            // further.
            H = W / 6, step = 1;
        } else {
            // Level 0 is the full map. Zooming out from it redraws the full grid if the restore
            // button is enabled, and otherwise beeps.
            if (v.ZoomLevel == 0) {
                if (SSCommand2->isEnabled()) {
                    SSCommand2_Click();
                } else {
                    Beep();
                }
                SSCommand1->setEnabled(true);
                return;
            }
            // Half the new width is the whole old one, so the map doubles. In from 30 degrees and
            // out again gives 30, 10, 20: one click out does not undo one click in.
            H = W, step = -1;
        }
        v.MapX1 = static_cast<float>(X - H), v.MapX2 = static_cast<float>(X + H);
        // The same H is used for both directions, so the new rectangle is a square in degrees
        // centred on the click, with north at MapY1.
        v.MapY1 = static_cast<float>(Y + H), v.MapY2 = static_cast<float>(Y - H);
        v.ZoomLevel = static_cast<int16_t>(v.ZoomLevel + step);
        gridmap::GetMapList();
        gridmap::MapProgress progress;
        progress.Gauge = [this](double p) { SSPanel1->setValue(static_cast<int>(p * 100)); };
        // Plotting runs inside this handler with no return to the event loop, so the picture is
        // painted at once by repaint and not queued by update.
        progress.Repaint = [this] { Picture2->repaint(); };
        Label5->setText("Creating GRIB map");
        gridmap::PlotMap(Picture2->surface(), "other", progress);
        // A cached picture would no longer fit the new rectangle, so it is forgotten.
        loadedPicture_ = QImage();
        SetScale();
        Label5->clear();
        if (v.DefaultMapSaved) SSCommand3->setEnabled(true);
        SSCommand1->setEnabled(true), SSCommand2->setEnabled(true);
        return;
    }
    // 6.
    if (Button != 1) {
        DecoderNotice("Click the 'Zoom' menu option to enter the Zoom mode.", platform::style::OKOnly,
                      "Not in zoom mode.");
        return;
    }
    // 7.
    SSCommand1->setEnabled(false), SSCommand2->setEnabled(false), SSCommand4->setEnabled(false);
    platform::SetProgramPointer(platform::kBusyPointer);
    Label5->setText("Generating sounding . . .");
    // Painted now, since generating the sounding holds up the event loop and the caption would
    // otherwise appear too late.
    Label5->repaint();
    const std::string listed = List1->currentItem() ? platform::FromQString(List1->currentItem()->text()) : std::string();
    // The place is not an argument; it is read from the cursor fields in GridMap. The listed text
    // names the date-time group and is empty if no row is current.
    if (gridmap::GenerateAtCursor(listed, reselecting)) {
        Label5->clear();
        platform::SetProgramPointer(platform::kDefaultPointer);
        // In a batch the window must stay open for the next point. A single pick is finished and
        // closes it.
        if (v.TimeSeriesDone || XWin.FromGridMap) return;
        return Close();
    }
    EndOfFailure();
}

// Step 8 of the mouse-up after a failed generation.
void WorldMap::EndOfFailure() {
    SSCommand1->setEnabled(true), SSCommand2->setEnabled(true);
    Label5->clear();
    platform::SetProgramPointer(platform::kDefaultPointer);
    // These two failures put the window back into Select mode first. Any error message then leads
    // to a close, which waits if a transect loop is running; with no message the window stays open
    // for another try.
    if (Words.ErrorMSG == gridmap::kGridError || Words.ErrorMSG == gridmap::kDataError) SelectAction();
    if (!Words.ErrorMSG.empty()) {
        gridmap::AfterGridFailure();
        Close();
    }
}

// ---- Buttons ----------------------------------------------------------------------------------

void WorldMap::SSCommand1_Click() {
    // Stores whatever map is on show, zoomed or not, together with its rectangle, so the next
    // opening can start from it.
    SSCommand1->setEnabled(false);
    SaveMap(gridmap::MapCacheName(true));
    GridMap.DefaultMapSaved = -1;
}

void WorldMap::SSCommand2_Click() {
    GridMapState& v = GridMap;
    v.ZoomLevel = 0;
    Label1->setText("Please standby . . .");
    Label2->setText("Creating map of GRIB data . . .");
    gridmap::MapProgress progress;
    progress.Gauge = [this](double p) { SSPanel1->setValue(static_cast<int>(p * 100)); };
    progress.Repaint = [this] { Picture2->repaint(); };
    Label5->setText("Creating GRIB map");
    gridmap::MakeMap(Picture2->surface(), "restore", progress);
    Label5->clear();
    // The surface now holds a freshly drawn map, so the picture loaded earlier must not be brought
    // back by ClearToLoadedPicture.
    loadedPicture_ = QImage();
    SetScale();
    SaveMap(gridmap::MapCacheName(false));
    Label2->clear();
    repaint();
    // Also reached by a right click at zoom level 0. Running the current mode's action again puts
    // back the caption that the standby text replaced, without leaving the mode.
    if (v.ZoomMode) {
        ZoomAction();
    } else {
        SelectAction();
    }
    // These come after the mode call because SelectAction enables SSCommand2, which would have
    // nothing to restore while the full map is on show.
    SSCommand1->setEnabled(true);
    SSCommand2->setEnabled(false);
    SSCommand3->setEnabled(v.DefaultMapSaved != 0);
}

void WorldMap::SSCommand3_Click() {
    GridMapState& v = GridMap;
    const std::string base = gridmap::MapCacheName(true);
    QImage cached;
    if (Exists(base + ".bmp") && Exists(base + ".txt")) cached.load(platform::PathToQString(vb::ResolvePath(base + ".bmp")), "BMP");
    // A failed read may have changed some fields already, so the whole record is put back and the
    // map on show keeps its own rectangle.
    const GridMapState kept = v;
    if (!cached.isNull() && gridmap::ReadMapRectangle(base + ".txt")) {
        const GridMapState rect = v;
        gridmap::SizeMap();
        ShowPicture(cached);
        loadedPicture_ = Picture2->surface().image();
        v.MapX1 = rect.MapX1, v.MapX2 = rect.MapX2, v.MapY1 = rect.MapY1, v.MapY2 = rect.MapY2, v.ZoomLevel = rect.ZoomLevel;
        SetScale();
        SSCommand1->setEnabled(false);
        SSCommand2->setEnabled(true);
        v.DefaultMapSaved = -1;
    } else {
        v = kept;
        Beep();
        SSCommand1->setEnabled(true);
        SSCommand2->setEnabled(false);
    }
    SSCommand3->setEnabled(false);
}

void WorldMap::SSCommand4_Click() {
    GridMapState& v = GridMap;
    // Replays a click at the last location: the position goes into the cursor fields, the press is
    // marked as seen, and "LastPoint" tells the mouse-up handler that this is a reselection. The
    // button is disabled in the zoom, transect and time-series modes, so the call reaches the
    // pick.
    v.CursorLat = v.LastLat;
    v.CursorLon = v.LastLon;
    v.AwaitMouseDown = 0;
    Words.MSG = "LastPoint";
    Picture2_MouseUp(1, 0, 0);
}

void WorldMap::SSCommand5_Click() {
    GridMapState& v = GridMap;
    const long N = v.TransectPoints;
    // Entry 0 is unused so that points count from 1. SSCommand6_Click gets the number of points
    // back as the size less one.
    transectLats_.assign(static_cast<std::size_t>(N + 1), 0);
    transectLons_.assign(static_cast<std::size_t>(N + 1), 0);
    // Both ends are included. From -100 to -90 with 5 points the step is (-100 + 90) / 4 = -2.5,
    // and point 3 lies at -100 + 2.5 * 2 = -95.
    const float stepLon = (v.TransectLon1 - v.TransectLon2) / static_cast<float>(N - 1);
    const float stepLat = (v.TransectLat1 - v.TransectLat2) / static_cast<float>(N - 1);
    platform::Surface& s = Picture2->surface();
    s.SetDrawWidth(1);
    for (long k = 1; k <= N; ++k) {
        const float lon = v.TransectLon1 - stepLon * static_cast<float>(k - 1);
        const float lat = v.TransectLat1 - stepLat * static_cast<float>(k - 1);
        s.Circle(lon, lat, v.MarkRadius * 0.7f, platform::QBColor(kMarkColor));
        transectLats_[static_cast<std::size_t>(k)] = lat;
        transectLons_[static_cast<std::size_t>(k)] = lon;
    }
    SSCommand5->setEnabled(false);
    SSCommand6->show();
    SSCommand6->setEnabled(true);
}

void WorldMap::SSCommand6_Click() {
    GridMapState& v = GridMap;
    SSCommand6->setEnabled(false);
    Label1->setText("Cross-Section creation in progress . . .");
    Section.iSetX = 0;
    v.TransectCancelled = 0;
    // Changes what a simulated click does: it skips the placing of transect ends, generates a
    // sounding and leaves the window open.
    XWin.FromGridMap = -1;
    v.ClearOnSelect = 0;
    const std::string keptName = gridName_, keptPath = Paths.DriveFileName;
    // A netCDF grid: every point starts from the file's own pressure levels.
    std::vector<float> levels;
    if (v.GridFileType == ".CDF" && Snd.PRS.allocated())
        for (long k = 1; k <= Snd.PRS.ubound(); ++k) levels.push_back(Snd.PRS(k));
    const long N = static_cast<long>(transectLats_.size()) - 1;
    // From here until the loop ends Close merely records the request. Each way out of the loop
    // must pass the line that clears this again.
    busy_ = true;
    bool complete = N >= 1;
    for (long k = 1; k <= N; ++k) {
        Snd.ElevM = 0, Snd.ElevF = 0, Snd.ElevUnknown = 0;
        Snd.LatLonFormat = "dec";
        // Str leads with a blank for the sign, which substr removes: " 3" becomes "3".
        Label10->setText(platform::ToQString("Processing #" + vb::Str(k).substr(1)));
        v.CursorLat = transectLats_[static_cast<std::size_t>(k)];
        v.CursorLon = transectLons_[static_cast<std::size_t>(k)];
        // The message and path are put back on each pass, so a point does not start from what the
        // previous one left in them.
        Words.MSG = v.GridFileType.substr(1);
        Paths.DriveFileName = keptPath;
        if (!levels.empty()) {
            const long L = static_cast<long>(levels.size());
            // All the profile arrays get the same length again before the pressures are filled in,
            // since the previous point may have left them with another size.
            Snd.PRS.redim(L), Snd.TMP.redim(L), Snd.DPT.redim(L), Snd.DIR.redim(L), Snd.SPD.redim(L), Snd.HGT.redim(L);
            for (long m = 1; m <= L; ++m) Snd.PRS(m) = levels[static_cast<std::size_t>(m - 1)];
        }
        // Stands for the press that the mouse-up handler insists on. The coordinates (0, 0) are
        // ignored, as the point is already in the cursor fields.
        v.AwaitMouseDown = 0;
        Picture2_MouseUp(1, 0, 0);
        // The mouse-up returns nothing, so a failure is recognised by its message. EndOfFailure
        // has asked for a close by then, and busy_ holds it until after the loop.
        if (!Words.ErrorMSG.empty()) {
            complete = false;
            break;
        }
        Index.NumVelts = 1;
        // The generated sounding is loaded, then calculated, and only then labelled and written as
        // one member of the section, so the order of these calls has to stay.
        LoadCSV();
        VeltCalc(0);
        ++Section.iSetX;
        // Two digits with a leading zero: the first point is labelled " #01".
        std::string c = vb::Format(static_cast<long>(Section.iSetX), "00");
        Snd.WMO_s = " #" + c + " ";
        Snd.StationID = " #" + c;
        Snd.VELTINFO = Snd.WMO_s + " - " + Snd.StationID + " - " + Snd.VELTINFO;
        CreateDataFile(-999, 0);
        // Lets the cancel button and Esc take effect between points; the flag they set is read
        // straight after.
        platform::DoEvents();
        if (v.TransectCancelled) {
            SelectAction();
            complete = false;
            break;
        }
    }
    busy_ = false;
    // A section is saved only when all the points succeeded and nothing was cancelled.
    if (complete) {
        Section.AutoTimeSection = -1;
        Section.Method = std::string(section::Distance);
        Section.Direction_s.clear();
        std::string name = "VELT_XC_" + keptName;
        SaveDataSet(name);
        Section.AutoTimeSection = 0;
        // The section window opens once this handler has returned; it closes the map.
        XWin.BatchDone = 0;
        Modes.NoDataChecks = -1;
        Sys.Autoload = name;
        if (!GridRoad.LastGridFolder.empty()) Paths.DriveD = GridRoad.LastGridFolder;
        GridRoad.LastGridFolder.clear();
        // Runs from the event loop, and captures nothing, so it does not depend on this window
        // still existing by then.
        QTimer::singleShot(0, [] {
            if (platform::Forms::IsLoaded("WorldMap") || XWin.FromGridMap) platform::Forms::Show("CrossSection");
        });
    }
    if (closePending_) {
        closePending_ = false;
        Unload();
    }
}

void WorldMap::SSCommand7_Click() {
    GridMapState& v = GridMap;
    // A loop that is running cannot be stopped from here; it finds the flag after its current
    // point and breaks off.
    if (XWin.FromGridMap) v.TransectCancelled = -1;
    ClearToLoadedPicture();
    XWin.FromGridMap = 0;
    // Raised for this one call, so that SelectAction clears the transect's drawing, and lowered
    // again at once.
    v.ClearOnSelect = -1;
    SelectAction();
    v.ClearOnSelect = 0;
    ClickSound();
}

void WorldMap::SSCommand8_Click() {
    GridMapState& v = GridMap;
    v.TimeSeriesCancel = -1;
    // During a retrieval the request is enough and the loop does the rest: it clears
    // TimeSeriesDone and calls this method again, which then gets past this test and restores the
    // lists.
    if (v.TimeSeriesDone) return;
    List2->hide();
    v.DTGCount = static_cast<int16_t>(Grids.DTGlist.allocated() ? Grids.DTGlist.ubound() : 0);
    List1->clear();
    for (long i = 1; i <= v.DTGCount; ++i) List1->addItem(platform::ToQString(" " + Grids.DTGlist(i)));
    v.TimeSeriesMode = v.TimeSeriesDone = 0;
    if (List1->count() > 0) List1->setCurrentRow(0);
    SSCommand8->hide();
    ClickSound();
    SelectAction();
}

// The soundings of every date-time group at the cursor, gathered into one multi-sounding file
// beside the grid file.
void WorldMap::RetrieveAllProfiles() {
    GridMapState& v = GridMap;
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label6, Label8}) w->show();
    Label1->setText("Sounding retrievals in progress . . .");
    const std::string keptPath = Paths.DriveFileName;
    Index.NumVelts = 0;
    // The pressure levels of the netCDF file are saved for the same reason as in the transect
    // loop: each group's sounding overwrites them.
    std::vector<float> levels;
    if (v.GridFileType == ".CDF" && Snd.PRS.allocated())
        for (long k = 1; k <= Snd.PRS.ubound(); ++k) levels.push_back(Snd.PRS(k));
    List2->hide();
    List1->show();
    List1->repaint();
    std::string collected;
    busy_ = true;
    for (long n = 1; n <= v.DTGCount; ++n) {
        Snd.ElevM = 0, Snd.ElevF = 0, Snd.ElevUnknown = 0;
        Snd.LatLonFormat = "dec";
        Label10->setText(platform::ToQString("Processing #" + vb::Str(n).substr(1)));
        Words.MSG = v.GridFileType.substr(1);
        Paths.DriveFileName = keptPath;
        if (!levels.empty()) {
            const long L = static_cast<long>(levels.size());
            Snd.PRS.redim(L), Snd.TMP.redim(L), Snd.DPT.redim(L), Snd.DIR.redim(L), Snd.SPD.redim(L), Snd.HGT.redim(L);
            for (long m = 1; m <= L; ++m) Snd.PRS(m) = levels[static_cast<std::size_t>(m - 1)];
        }
        // The current row is more than a highlight: its text, read just below, is what tells the
        // generator which group to extract.
        if (n - 1 < List1->count()) List1->setCurrentRow(static_cast<int>(n - 1));
        v.AwaitMouseDown = 0;
        const std::string listed = List1->currentItem() ? platform::FromQString(List1->currentItem()->text()) : std::string();
        platform::SetProgramPointer(platform::kBusyPointer);
        if (!gridmap::GenerateAtCursor(listed, false)) {
            // The caller sorts out the failure from Words, but busy_ has to be cleared here or the
            // window could no longer close.
            busy_ = false;
            return;
        }
        // Soundings are joined by a lone carriage return; the final line end is added when the
        // file is written.
        collected += (n == 1 ? "" : "\r") + v.GeneratedText;
        platform::DoEvents();
        if (v.TimeSeriesCancel) {
            busy_ = false;
            // Must come before the call, since SSCommand8_Click returns early while TimeSeriesDone
            // is set.
            v.TimeSeriesDone = 0;
            SSCommand8_Click();
            Words.MSG = "cancel";
            return;
        }
    }
    busy_ = false;
    // Read before LastGridFolder is emptied below, as it serves both as the place of the file and
    // as the folder handed over.
    const std::string folder = GridRoad.LastGridFolder;
    // A grid named "run.grb" with 8 groups gives "run.grb_8_profiles.txt".
    const std::string name = gridName_ + "_" + vb::Trim(vb::Str(static_cast<long>(v.DTGCount))) + "_profiles.txt";
    try {
        vb::WriteFileAtomic(folder + name, collected + "\r\n");
    } catch (const vb::RuntimeError&) {
        // Reported as the write's run-time error; nothing is handed over.
        Errors();
        v.TimeSeriesDone = 0;
        SSCommand8_Click();
        Words.MSG = "cancel";
        return;
    }
    // Hands the new file over as the current data file. This is done after the write succeeded, so
    // a failed write leaves these fields as they were.
    Paths.DataFileName = name;
    GridRoad.LastGridFile.clear();
    Paths.DriveD = folder;
    GridRoad.LastGridFolder.clear();
    Words.MSG.clear();
    Index.NumVelts = -999;
}

// ---- Opening ----------------------------------------------------------------------------------

void InstallWorldMap() {
    platform::Forms::Register<WorldMap>("WorldMap");
    GridMapShow.ShowModal = [] {
        // SetScale points the program's drawing target at this window's surface. The modal call
        // returns once the window has closed, and the opener must then draw on its own surface
        // again.
        platform::Surface* kept = Draw.DrawSurface;
        platform::Forms::Show("WorldMap", true);
        Draw.DrawSurface = kept;
    };
    LoadHooks.CloseGridMap = [] { platform::Forms::Unload("WorldMap"); };
}

}  // namespace velt
