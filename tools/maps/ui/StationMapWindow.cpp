/*
 * Shows the stations of a loaded listing on a cached map picture and returns the sounding or
 * soundings chosen there. Opening runs through ShowStationMap, which shows the form modally;
 * Form_Load reads the saved settings, Form_Activate picks the region, and Initialize rebuilds
 * picture, stations and labels. Mouse moves set HoverStation, and clicks act on it, either ending
 * the window at once or collecting numbers in SelectedStations. The outcome travels two ways:
 * through shared state such as Words, Section and Pgm, and through an answer that Form_Unload
 * copies out before the window is gone. Station numbers are 1-based positions in entries, so they
 * lose their meaning when Initialize reloads that list. A separate path, mnuMapper_Click, draws
 * the cached pictures themselves from coastline data.
 */
#include "tools/maps/ui/StationMapWindow.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QToolTip>

#include <cmath>
#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/WindowSwitch.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "tools/maps/MapGeometry.h"
#include "xsection/AddSoundings.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

// Region sizes, saved positions and mouse coordinates are in twips, while Qt widgets and the
// surface count pixels; conversions in both directions go through this factor.
constexpr double kTwips = platform::ImageSurface::kTwipsPerPixel;
// The key under which the form is registered, shown and unloaded; the constructor passes the same
// text to the base class.
constexpr const char* kForm = "WorldLoad";
namespace st = platform::style;

// The world image is drawn, and read back, at this size (twips).
constexpr float kWorldWidth = 28560, kWorldHeight = 15290;

// Resolves the path the same way as the later image load does, so the test and the load look at
// the same file.
bool Exists(const std::string& path) { return std::filesystem::exists(vb::ResolvePath(path)); }

// Gives the listing with an empty string at position 0, so that sounding n stands at lines[n]. A
// list with upper bound 3 yields four strings, the soundings at 1 to 3.
std::vector<std::string> Listing() {
    std::vector<std::string> lines{std::string()};
    const auto& copy = Index.MapSoundingList;
    if (!copy.allocated()) return lines;  // never copied: an empty listing
    for (long i = 1; i <= copy.ubound(); ++i) lines.push_back(copy(i));
    return lines;
}

// What the last window handed over; it outlives the window, which may unload itself.
SelectorAnswer LastAnswer;

}  // namespace

// ---- The picture ------------------------------------------------------------------------------

StationPicture::StationPicture(QWidget* parent) : QWidget(parent), surface_(910, 638, 0x005000 | 30) {
    // Without tracking, Qt reports moves only while a button is held, and stations would not light
    // up under a free pointer.
    setMouseTracking(true);
    setFixedSize(910, 638);
    // Drawing goes to the surface, not to the widget, so a change there has to ask for a repaint
    // to become visible.
    surface_.onChanged = [this] { update(); };
}

// Surface and widget get the same pixel size, rounded to the nearest pixel, so that a mouse
// position and a drawing position mean the same place.
void StationPicture::SetTwips(float width, float height) {
    const int w = static_cast<int>(std::lround(width / kTwips)), h = static_cast<int>(std::lround(height / kTwips));
    surface_.Resize(w, h);
    setFixedSize(w, h);
}

// The surface keeps what was drawn on it, so a repaint is a plain copy and need not know about
// stations or lines.
void StationPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_.image());
}

// Buttons are reduced to two numbers: 1 for the left, 2 for any other, so a middle click acts like
// a right click.
void StationPicture::mousePressEvent(QMouseEvent* e) {
    if (onDown)
        onDown(e->button() == Qt::LeftButton ? 1 : 2, static_cast<float>(e->position().x() * kTwips),
               static_cast<float>(e->position().y() * kTwips));
}

void StationPicture::mouseMoveEvent(QMouseEvent* e) {
    if (onMove) onMove(0, static_cast<float>(e->position().x() * kTwips), static_cast<float>(e->position().y() * kTwips));
}

// ---- The window -------------------------------------------------------------------------------

WorldLoad::WorldLoad() : platform::Form(kForm) {
    setWindowTitle(" VELTs");
    SetKeyPreview(true);
    Picture1 = new StationPicture(this);
    Picture1->setObjectName("Picture1");
    Picture1->onMove = [this](int, float x, float y) { Picture1_MouseMove(x, y); };
    Picture1->onDown = [this](int b, float x, float y) { Picture1_MouseDown(b, x, y); };
    setCentralWidget(Picture1);

    QMenuBar* bar = menuBar();
    mnuMapper = platform::AddBarCommand(bar, "mnuMapper", "Mapper");
    mnuOptions = platform::AddBarCommand(bar, "mnuOptions", "Right-click mouse for menu options");
    mnuMulti = platform::AddBarCommand(bar, "mnuMulti", "Multi-Select");
    mnuWorld = platform::AddBarCommand(bar, "mnuWorld", "WorldMap");
    mnuRegion = platform::AddMenu(bar, "mnuRegion", "Region");
    for (const stationmap::Region& r : stationmap::Regions()) {
        // The world has its own command on the bar and is left out of the Region menu; it
        // therefore has no item to check in RegionClick.
        if (r.code == "WO") continue;
        // RegionClick finds the item to check by rebuilding this object name, including the odd
        // spelling for MI. The two expressions have to change together.
        QAction* item = platform::AddItem(mnuRegion, r.code == "MI" ? "mnuMi" : "mnu" + r.code, r.name);
        item->setCheckable(true);
        regionItems.push_back(item);
        // The handler holds its own copy of the code, so it does not depend on the loop's
        // reference after the constructor ends.
        const std::string code = r.code;
        connect(item, &QAction::triggered, this, [this, code] { RegionClick(code); });
        if (code == "NP" || code == "SO" || code == "AF" || code == "AU") mnuRegion->addSeparator();
    }
    mnuListing = platform::AddBarCommand(bar, "mnuListing", "Listing");
    mnuHelp = platform::AddBarCommand(bar, "mnuHelp", "Help");
    mnuMapper->setVisible(false);
    // This bar entry has no handler. It is a hint, shown once stations are being collected and the
    // right-click menu has something to do.
    mnuOptions->setVisible(false);
    connect(mnuMapper, &QAction::triggered, this, [this] { mnuMapper_Click(); });
    connect(mnuMulti, &QAction::triggered, this, [this] { mnuMulti_Click(); });
    connect(mnuWorld, &QAction::triggered, this, [this] { RegionClick("WO"); });
    connect(mnuListing, &QAction::triggered, this, [this] { mnuListing_Click(); });
    connect(mnuHelp, &QAction::triggered, this, [] { ShowHelp(kStationMapHelpTopic); });

    // One popup serves both path mode and multi-select mode; Picture1_MouseDown adapts it by
    // disabling or hiding entries before it opens.
    mnuPopMenu = new QMenu(this);
    mnuPopMenu->setObjectName("mnuPopMenu");
    mnuPopCreate = platform::AddItem(mnuPopMenu, "mnuPopCreate", "Create Cross-Section");
    mnuPopMenu->addSeparator()->setObjectName("mnuPopDash0");
    mnuPopLoad = platform::AddItem(mnuPopMenu, "mnuPopLoad", "Load Soundings");
    mnuPopMenu->addSeparator();
    mnuPopClear = platform::AddItem(mnuPopMenu, "mnuPopClear", "Clear Map");
    mnuPopMenu->addSeparator();
    mnuPopClose = platform::AddItem(mnuPopMenu, "mnuPopClose", "Close");
    mnuPopMenu->addSeparator();
    mnuPopHelp = platform::AddItem(mnuPopMenu, "mnuPopHelp", "Help");
    connect(mnuPopCreate, &QAction::triggered, this, [this] { mnuPopCreate_Click(); });
    connect(mnuPopLoad, &QAction::triggered, this, [this] { mnuPopLoad_Click(); });
    connect(mnuPopClear, &QAction::triggered, this, [this] { mnuPopClear_Click(); });
    // Closes the popup, not the window: Qt dismisses the menu by itself, and the map with its
    // chosen stations stays as it was.
    connect(mnuPopClose, &QAction::triggered, this, [] {
        platform::SetProgramPointer(platform::kDefaultPointer);
    });
    connect(mnuPopHelp, &QAction::triggered, this, [] { ShowHelp(kStationMapHelpTopic); });
}

// The shared flags follow the Basic convention in which -1 is true. The mode is read anew at each
// call rather than stored, so it follows the flag while the window is open.
bool WorldLoad::PathMode() const { return Modes.NoDataChecks == -1; }
// The callers that take several soundings are those the file list hands several to: the
// section builder's load.
bool WorldLoad::MultiSelectMode() const { return Words.LoadType_s == "VELTCROS"; }

// Prepares state but draws no map. The settings read here supply the region code that
// Form_Activate needs, so loading has to come before activation.
void WorldLoad::Form_Load() {
    WHATFORM("WorldLoad");
    LogCheck("WorldLoad:Load:100");
    mnuMapper->setVisible(false);
    LogCheck("WorldLoad:Load:200");
    stationmap::MapChoiceMade = 0;
    mnuMulti->setVisible(MultiSelectMode());
    MainWin.WorldLoadOpen = -1;
    // The outcome starts as "nothing chosen", and the choosing handlers replace it. Closing the
    // window early then reports NOFILE without further work.
    ExitMSG = "NOFILE";
    LogCheck("WorldLoad:Load:300");
    LogCheck("WorldLoad:Load:400");
    settings = stationmap::GetWorldLoad();
    move(static_cast<int>(settings.MapLeft / kTwips), static_cast<int>(settings.MapTop / kTwips));
    LogCheck("WorldLoad:Load:500");
}

// Draws the saved region and works through the fallbacks: a region without entries gives way to
// the world map, and a world map without entries gives way to the sounding list. A saved code that
// is not in the region table is not drawn at all.
void WorldLoad::Form_Activate() {
    LogCheck("WorldLoad:Activate:100");
    if (stationmap::RegionFor(settings.RegionCode)) RegionClick(settings.RegionCode);
    LogCheck("WorldLoad:Activate:200");
    // Initialize reports an empty station list through this shared text. It is cleared before the
    // world map is tried, so the second test sees the result of the second attempt.
    if (Words.MSG == "error") {
        settings.RegionCode = "WO";
        Words.MSG.clear();
        RegionClick("WO");
        if (Words.MSG == "error") {
            Words.MSG.clear();
            platform::CurrentPrompts().MsgBox("Data does not contain sufficient WMO information.", st::Information,
                                              "No WMO data");
            // The list is a window of its own: the map may have gone while it was open.
            const QPointer<WorldLoad> self(this);
            mnuListing_Click();
            if (!self) return;
            // The list came back without a choice: the map, which has nothing to show, closes,
            // or its next activation would ask the same again and again.
            if (!listChoice_ && isVisible()) Unload();
            return;
        }
    }
    // Reached when there are entries to show but the picture or its data file could not be read.
    // After a fallback the code is "WO", so the names in the message are those of the world map.
    if (!MapCacheMissing) return;
    const std::string base = stationmap::CacheBase(settings.RegionCode);
    platform::CurrentPrompts().MsgBox("One or both of the following map files are mssing.\r\n\r\nMap file: " + base +
                                          ".bmp\rData file: " + base + ".txt\r\n\r\nContact NIV for assistance.",
                                      st::Information, "Missing Map Information");
    Pgm.FileListMode_s = "LIST";
    Unload();
}

void WorldLoad::Form_KeyPress(int& KeyAscii) {
    // 27 is the Escape key; leaving this way counts as closing without a choice.
    if (KeyAscii == 27) Unload();
}

// Saves the window position and publishes the outcome. ShowStationMap reads LastAnswer after the
// form is gone, so whatever is to be handed over must be in answer before Unload is called.
void WorldLoad::Form_Unload(int&) {
    entries.clear();
    // The settings hold 16-bit twips, so the position is limited before it is narrowed. A value of
    // 40000 is saved as 32767 instead of wrapping round to -25536.
    settings.MapLeft = static_cast<int16_t>(std::clamp<long>(std::lround(pos().x() * kTwips), -32768, 32767));
    settings.MapTop = static_cast<int16_t>(std::clamp<long>(std::lround(pos().y() * kTwips), -32768, 32767));
    stationmap::SaveWorldLoad(settings);
    MainWin.WorldLoadOpen = 0;
    platform::SetProgramPointer(platform::kDefaultPointer);
    // Stations clicked in multi-select or path mode and the window closed without Load: nothing
    // was handed over, so the opener must not go on with a sounding nobody chose.
    if (!handedOver_) ExitMSG = "NOFILE";
    // After a choice in the sounding list, Words.MSG already carries the list's own outcome and
    // must not be overwritten with this window's.
    if (!listChoice_) Words.MSG = ExitMSG;
    LastAnswer = answer;
}

// Switches the map to another region. Because this ends in Initialize, stations chosen so far are
// dropped.
void WorldLoad::RegionClick(const std::string& code) {
    settings.RegionCode = code;
    LogCheck("WorldLoad:MenuSet:100");
    // The items are plain checkable actions, not an exclusive group, so the old mark has to be
    // removed by hand. For the world map no item stays marked.
    for (QAction* item : regionItems) platform::SetChecked(item, false);
    if (code != "WO")
        for (QAction* item : regionItems)
            if (item->objectName().toStdString() == (code == "MI" ? "mnuMi" : "mnu" + code)) platform::SetChecked(item, true);
    Initialize();
}

// Rebuilds the whole map for settings.RegionCode: selection, picture size, background image,
// entries, labels. Words.MSG is "error" afterwards if the listing gave no entries for the region;
// a missing picture is noted separately in MapCacheMissing.
void WorldLoad::Initialize() {
    LogCheck("WorldLoad:Initialize:100");
    mnuMapper->setVisible(false);
    Section.SelectCount = 0;
    // The numbers kept here refer to the old entries list, which is replaced below; keeping them
    // would mark or load other stations.
    SelectedStations.clear();
    prevHover_ = 0, bandDrawn_ = false, createSection_ = false;
    ExitMSG = "NOFILE";
    LogCheck("WorldLoad:Initialize:200");
    const stationmap::Region* table = stationmap::RegionFor(settings.RegionCode);
    if (!table) return;
    region_ = *table;
    float width = region_.Width, height = region_.Height;
    if (WorldMap()) {
        // The world map fills the maximised window (the screen's usable part, its frame and
        // menu bar taken off); its stations go through the same stretched plane.
        const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1024, 768);
        // With the fallback screen of 1024 by 768 pixels this leaves a picture of 1002 by 701
        // pixels, given in twips. The world picture therefore depends on the screen, unlike the
        // region maps.
        width = static_cast<float>((screen.width() - 22) * kTwips);
        height = static_cast<float>((screen.height() - 67) * kTwips);
    }
    LogCheck("WorldLoad:Initialize:300");
    Picture1->SetTwips(width, height);
    // The world map's window is maximised (once the picture has its size: a window made larger
    // for it afterwards would leave the maximised state); a region map stands in a window of its
    // own size.
    if (layout()) layout()->activate();
    if (WorldMap()) setWindowState(windowState() | Qt::WindowMaximized);
    else if (windowState() & Qt::WindowMaximized) {
        // Clears just the maximised bit and keeps the other window states; adjustSize then shrinks
        // the frame to the region's picture.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        adjustSize();
    }
    platform::ImageSurface& surface = Picture1->surface();
    // The value is 20510, the same number as the 0x005000 | 30 the picture is built with. It
    // remains visible as a plain background when no cached image can be loaded.
    surface.SetBackColor(30 + 256 * 80);
    surface.Cls();
    LogCheck("WorldLoad:Initialize:400");
    MapCacheMissing = false;
    const std::string base = stationmap::CacheBase(settings.RegionCode);
    // The drawing helpers used here take no surface argument and draw on this shared one, so it
    // must point at the map before they are called. ShowStationMap puts the opener's surface back.
    Draw.DrawSurface = &surface;
    LogCheck("WorldLoad:Initialize:500");
    QImage image;
    // Both files of the pair are needed, and the tests stop at the first that fails. A failure
    // does not end the method: the stations are still loaded, and Form_Activate tells the user
    // afterwards.
    if (Exists(base + ".bmp") && Exists(base + ".txt") && image.load(platform::PathToQString(vb::ResolvePath(base + ".bmp")), "BMP") &&
        stationmap::ReadCacheText(base + ".txt", region_)) {
        if (WorldMap()) image = image.scaled(static_cast<int>(kWorldWidth / kTwips), static_cast<int>(kWorldHeight / kTwips));
        // Stretched to exactly the surface's pixels, without keeping proportions, because the
        // station positions are computed for that same width and height.
        surface.SetImage(image.scaled(surface.PixelWidth(), surface.PixelHeight()).convertToFormat(QImage::Format_RGB32));
    } else {
        MapCacheMissing = true;
    }
    // The window keeps the size set from the table (the cache's picture size is not used), and
    // the world image was stretched over the whole picture when it was loaded.
    LogCheck("WorldLoad:Initialize:600");
    LogCheck("WorldLoad:Initialize:650");
    LogCheck("WorldLoad:Initialize:700");
    std::vector<stationmap::StationEntry> stations;
    try {
        stations = stationmap::ReadStationList(Paths.DriveP + "VELT.STN");
    } catch (const std::exception&) {
        // No station list: only mobile reports can be placed.
    }
    // The order of this list defines the station numbers used by hovering, selecting and loading:
    // entry k - 1 is station k.
    entries = stationmap::LoadWMOs(Listing(), stations, settings.RegionCode);
    Words.MSG = entries.empty() ? "error" : "";
    // Leaves before the title, the labels and the "No data found" message, so an empty list is
    // handled by Form_Activate rather than here.
    if (entries.empty()) return;
    LogCheck("WorldLoad:Initialize:710");
    // The scale is shared with other drawing code. It is set to 1 so that positions in twips are
    // used unchanged, and put back below; a return added in between would leave it altered.
    const float scale = Draw.DrawScale;
    Draw.DrawScale = 1;
    surface.SetFontName(WorldMap() ? "Kokila" : "MS Sans Serif");
    surface.SetFontSize(8);
    // Entries can exist while none of them is visible on this map. In that case Words.MSG stays
    // empty, no fallback to the world map happens, and the user gets the message at the end
    // instead.
    VisibleCount = stationmap::PlaceLabels(entries, region_, width, height);
    for (long i = 1; i <= static_cast<long>(entries.size()); ++i) DrawEntry(i, 15);
    Draw.DrawScale = scale;
    LogCheck("WorldLoad:Initialize:720");
    setWindowTitle(platform::ToQString("  " + Snd.VELTNAME + "  -  Region: " + region_.name));
    LogCheck("WorldLoad:Initialize:800");
    LogCheck("WorldLoad:Initialize:900");
    if (!WorldMap()) {
        // A region window at or beyond the left or top edge (10 twips or less) is moved inwards,
        // so a saved position off the screen does not hide it. The maximised world map needs no
        // such correction.
        if (pos().x() * kTwips <= 10) move(static_cast<int>(1500 / kTwips), pos().y());
        if (pos().y() * kTwips <= 10) move(pos().x(), static_cast<int>(500 / kTwips));
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
    if (VisibleCount == 0)
        platform::CurrentPrompts().MsgBox(
            "Select a different Regional map, or use World map, or select the Listing menu to view a complete text list of available soundings.",
            st::Information, "No data found for the " + region_.name + " map");
    LogCheck("WorldLoad:Initialize:999");
}

// Draws one station by its 1-based number: a small circle on the world map, its label on a region
// map. Colour 15 is a station at rest, 14 a chosen one, 11 or 13 the one under the pointer. A
// number outside the list makes at() throw, so callers check it first.
void WorldLoad::DrawEntry(long i, long color) {
    const stationmap::StationEntry& e = entries.at(static_cast<std::size_t>(i - 1));
    // An entry that is not boxed has nothing on the map to recolour, though it keeps its number in
    // the list.
    if (!e.boxed) return;
    Draw.DrawSurface = &Picture1->surface();
    if (WorldMap()) {
        float aspect = 1;
        Circles(e.X, e.Y, color, 30, 0, aspect);
    } else {
        Prints(e.LabelLeft, e.LabelTop, e.label, color);
    }
}

// Moves the highlight from the previous station to the one under the pointer, and in path mode
// drags a line from the last click.
void WorldLoad::Picture1_MouseMove(float X, float Y) {
    const long count = static_cast<long>(entries.size());
    // The number may stem from a longer list of another region. With 40 left over and 12 entries
    // now, DrawEntry would throw.
    if (HoverStation > count) HoverStation = 0;
    prevHover_ = HoverStation;
    HoverStation = stationmap::HitTest(entries, X, Y, WorldMap());
    if (HoverStation > 0) Picture1->setToolTip(QString());
    // The old station is put back to its resting or chosen colour before the new one is lit. When
    // the pointer stays on one station both steps hit the same entry, and the order leaves it
    // highlighted.
    if (prevHover_ > 0) {
        const bool chosen = std::find(SelectedStations.begin(), SelectedStations.end(), prevHover_) != SelectedStations.end();
        DrawEntry(prevHover_, chosen ? 14 : 15);
        Picture1->setToolTip(QString());
    }
    if (HoverStation > 0) {
        DrawEntry(HoverStation, WorldMap() ? 13 : 11);
        Picture1->setToolTip(platform::ToQString(entries.at(static_cast<std::size_t>(HoverStation - 1)).tip));
    }
    if (PathMode() && !SelectedStations.empty()) {
        Draw.DrawSurface = &Picture1->surface();
        // The band is drawn again at its old end before it is drawn at the new one; bandDrawn_
        // skips this first step while no earlier band exists.
        if (bandDrawn_) RubberBandLine(bandX_, bandY_, clickX_, clickY_, 0, 2);
        bandDrawn_ = true;
        bandX_ = X, bandY_ = Y;
        RubberBandLine(bandX_, bandY_, clickX_, clickY_, 0, 2);
    }
}

// Adds the station under the pointer to the selection, refusing one that is already in it. The
// caller has made sure that HoverStation is not 0.
void WorldLoad::AddChoice(float X, float Y, bool path) {
    if (std::find(SelectedStations.begin(), SelectedStations.end(), HoverStation) != SelectedStations.end()) {
        platform::CurrentPrompts().MsgBox("You have already selected this sounding.", st::Information, "Duplicate selection");
        return;
    }
    SelectedStations.push_back(HoverStation);
    Section.SelectCount = static_cast<int16_t>(SelectedStations.size());
    // In path mode the next line starts where the user clicked, which need not be the exact
    // position of the station.
    if (path) clickX_ = X, clickY_ = Y;
    // The whole selection is redrawn, so labels crossed by a newly drawn leg stand on top of it
    // again.
    for (long k : SelectedStations) DrawEntry(k, 14);
}

// Handles a left click by mode, path first, then multi-select once switched on, then the single
// choice that closes the window. Other buttons open the popup in the two collecting modes and do
// nothing in single mode.
void WorldLoad::Picture1_MouseDown(int Button, float X, float Y) {
    if (Button == 1) {
        if (HoverStation == 0) return;
        if (PathMode()) {
            if (!SelectedStations.empty()) {
                Draw.DrawSurface = &Picture1->surface();
                Picture1->surface().SetDrawWidth(2);
                // Fixes the leg to the previous click. It has to be drawn before AddChoice, which
                // moves clickX_ and clickY_ on to the new click.
                Lines(bandX_, bandY_, clickX_, clickY_, 12, 0);
                Picture1->surface().SetDrawWidth(Pgm.ThickLines + 1);
            } else {
                mnuOptions->setVisible(true);
                // These commands reload the map or leave it for the list, which would lose the
                // path begun here, so they disappear with the first station. Clear Map brings them
                // back.
                mnuWorld->setVisible(false), mnuRegion->menuAction()->setVisible(false);
                mnuListing->setVisible(false), mnuHelp->setVisible(false);
            }
            Pgm.FileListMode_s = "MAP";
            stationmap::MapChoiceMade = -1;
            Words.OtherMSG.clear();
            // ExitMSG is cleared already while stations are being collected, but handedOver_ is
            // not set yet; closing now still ends as NOFILE.
            ExitMSG.clear();
            AddChoice(X, Y, true);
        } else if (MultiSelectMode() && multiSelectOn_) {
            Pgm.FileListMode_s = "MAP";
            Words.OtherMSG.clear();
            ExitMSG.clear();
            AddChoice(X, Y, false);
        } else {
            const stationmap::StationEntry& e = entries.at(static_cast<std::size_t>(HoverStation - 1));
            Pgm.FileListMode_s = "MAP";
            stationmap::MapChoiceMade = -1;
            platform::SetProgramPointer(platform::kBusyPointer);
            Words.OtherMSG.clear();
            ExitMSG.clear();
            Section.SelectCount = 0;
            // The answer is built and handedOver_ set before Unload, because Form_Unload copies
            // the answer, empties entries (to which e refers) and falls back to NOFILE without
            // that flag.
            answer = SelectorAnswer(e.sounding, false, e.line);
            handedOver_ = true;
            Unload();
        }
        return;
    }
    if (PathMode()) {
        // With nothing chosen, the entries that work on a selection are greyed, while Close and
        // Help stay usable.
        const bool any = !SelectedStations.empty();
        mnuPopCreate->setEnabled(any), mnuPopLoad->setEnabled(any), mnuPopClear->setEnabled(any);
        platform::SetProgramPointer(platform::kDefaultPointer);
        mnuPopMenu->popup(QCursor::pos());
    }
    if (MultiSelectMode()) {
        if (multiSelectOn_) {
            // Cross-sections are created from path mode; here the popup offers loading without
            // that command.
            mnuPopCreate->setVisible(false);
            platform::SetProgramPointer(platform::kDefaultPointer);
            mnuPopMenu->popup(QCursor::pos());
        } else {
            platform::CurrentPrompts().MsgBox("Use the 'Multi-Select' menu option to enable selection of multiple soundings.",
                                              st::OKOnly, "Data selection option");
        }
    }
}

// Switches left clicks from "choose and close" to "collect", and hides the commands that would
// reload the map or leave it during collecting.
void WorldLoad::mnuMulti_Click() {
    multiSelectOn_ = true;
    mnuOptions->setVisible(true);
    mnuMulti->setVisible(false), mnuWorld->setVisible(false), mnuRegion->menuAction()->setVisible(false);
    mnuListing->setVisible(false), mnuHelp->setVisible(false);
}

void WorldLoad::mnuPopCreate_Click() {
    if (SelectedStations.size() < 2) {
        platform::CurrentPrompts().MsgBox("You must select at least 2 soundings.", st::Exclamation, "Insufficient soundings");
        platform::SetProgramPointer(platform::kDefaultPointer);
        return;
    }
    // Must be set before the call: mnuPopLoad_Click reads it to decide the sign of
    // Section.SelectCount.
    createSection_ = true;
    mnuPopLoad_Click();
}

// Hands over the collected stations and closes the window. One station is answered just like a
// direct click; two or more are answered as a multiple selection, whose details are in the file
// written here.
void WorldLoad::mnuPopLoad_Click() {
    // No station chosen: the outcome of a window closed without a choice.
    if (SelectedStations.empty()) {
        Unload();
        return;
    }
    platform::SetProgramPointer(platform::kBusyPointer);
    const bool numbered = velt::Load.BigFileFlag == -1 || Snd.VSFLoaded == -1;
    // Written before Unload, as the method needs entries and Form_Unload empties them. The file is
    // written for a single station too.
    stationmap::WriteMultiCross(Paths.DriveUser + std::string(kMultiCrossFileName), Paths.DriveD, Snd.VELTNAME, entries,
                                SelectedStations, numbered);
    const long n = static_cast<long>(SelectedStations.size());
    if (n < 2) {
        const stationmap::StationEntry& e = entries.at(static_cast<std::size_t>(SelectedStations[0] - 1));
        Words.OtherMSG.clear();
        answer = SelectorAnswer(e.sounding, false, e.line);
        ExitMSG.clear();
    } else {
        // For several stations MSG will read NOFILE although the choice succeeded; this text and
        // the answer's multiple flag tell it apart from a window closed without a choice.
        Words.OtherMSG = "MultiSelect";
        ExitMSG = "NOFILE";
        Section.ChosenCount = static_cast<int16_t>(n);
        answer = SelectorAnswer(0, true);
    }
    Pgm.FileListMode_s = "MAP";
    stationmap::MapChoiceMade = -1;
    // The sign carries the command: three stations give 3 for Load Soundings and -3 for Create
    // Cross-Section.
    Section.SelectCount = static_cast<int16_t>(createSection_ ? -n : n);
    handedOver_ = true;
    Unload();
}

// Stays on the same region: Initialize drops the selection and redraws the map, then the bar
// returns to its state before collecting began.
void WorldLoad::mnuPopClear_Click() {
    platform::SetProgramPointer(platform::kDefaultPointer);
    Initialize();
    mnuOptions->setVisible(false);
    mnuWorld->setVisible(true), mnuRegion->menuAction()->setVisible(true);
    mnuListing->setVisible(true), mnuHelp->setVisible(true);
    mnuMulti->setVisible(MultiSelectMode());
}

// Offers the text list instead of the map. A choice made there becomes this window's answer;
// without one the map stays open.
void WorldLoad::mnuListing_Click() {
    platform::SetProgramPointer(platform::kDefaultPointer);
    // When the file list itself opened the map, closing the map leads back to it; a second list is
    // not opened on top.
    if (Index.SelectorWindow == "FileList") {
        Unload();
        return;
    }
    const std::string kept = Index.SelectorWindow;
    // Names the map as the list's opener while the list is shown. The former name is put back
    // afterwards, whether or not something was chosen.
    Index.SelectorWindow = "WorldLoad";
    const SelectorAnswer chosen = CurrentSelector().ChooseSounding(Snd.VELTNAME);
    Index.SelectorWindow = kept;
    platform::SetProgramPointer(platform::kDefaultPointer);
    if (chosen.soundingNum > 0 || chosen.multiSelect) {
        // A choice in the list: the map is hidden, and the list's outcome stands.
        answer = chosen;
        // listChoice_ protects the list's Words.MSG in Form_Unload, and handedOver_ marks the
        // answer as given. Both must be set before the form is unloaded.
        listChoice_ = handedOver_ = true;
        hide();
    }
}

// Draws a region's coastlines and fills and saves them as the picture and data file that
// Initialize later reads. It sets up region, size and surface itself, since velt-mapper calls it
// on a form that was neither loaded nor shown.
void WorldLoad::mnuMapper_Click() {
    const stationmap::Region* table = stationmap::RegionFor(settings.RegionCode);
    if (!table) return;
    region_ = *table;
    stationmap::SetMapDataBox(region_);
    float width = region_.Width, height = region_.Height;
    // The world picture is made at a fixed size, independent of the screen; Initialize stretches
    // it to the window when showing it.
    if (WorldMap()) width = kWorldWidth, height = kWorldHeight;
    Picture1->SetTwips(width, height);
    platform::ImageSurface& surface = Picture1->surface();
    surface.ScaleReset();
    surface.SetBackColor(30 + 256 * 80);
    surface.Cls();
    Draw.DrawSurface = &surface;
    const float scale = Draw.DrawScale;
    Draw.DrawScale = 1;
    platform::SetProgramPointer(platform::kBusyPointer);
    const bool joinRule = region_.code == "CA" || region_.code == "MI";
    // Declared outside the loops, so the last good point carries over from one segment and one
    // file to the next. A refused point before any good one lands at 0, 0.
    float lastX = 0, lastY = 0;
    // A point the Lambert projection refuses takes the place of the last point projected.
    auto place = [&](double lon, double lat, float& x, float& y) {
        // Segments store longitude first, while Project takes latitude first; the swap here is
        // deliberate.
        if (stationmap::Project(region_, static_cast<float>(lat), static_cast<float>(lon), width, height, x, y)) {
            lastX = x, lastY = y;
        } else {
            x = lastX, y = lastY;
        }
    };
    for (const std::string& name : stationmap::FindMaps(Paths.DriveP + "MapList.txt", region_)) {
        gridmap::ReadMapData(Paths.DriveP + "MapData/" + name, [&](const gridmap::MapSegment& seg) {
            // A single point makes no line, and the code below reads the first two points
            // unconditionally.
            if (seg.size() < 2) return;
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            place(seg[0].first, seg[0].second, x1, y1);
            place(seg[1].first, seg[1].second, x2, y2);
            Lines(x1, y1, x2, y2, 0, 0);
            // Longitudes are compared on a 0 to 360 scale, so a coast crossing the 180 degree line
            // stays joined: 179 and -179 become 179 and 181, 2 degrees apart instead of 358.
            auto plainLon = [](double lon) { return lon < 0 ? lon + 360 : lon; };
            double kept = plainLon(seg[0].first);
            for (std::size_t k = 2; k < seg.size(); ++k) {
                // On the Caribbean and Micronesia maps a jump of 10 degrees or more is not joined.
                if (joinRule) {
                    const double lon = plainLon(seg[k].first);
                    // A skipped point does not become the new reference. With 150 kept, 165 is
                    // left out (15 degrees), and a following 158 is joined to the last drawn point
                    // (8 degrees).
                    if (std::fabs(lon - kept) >= 10) continue;
                    kept = lon;
                }
                float x = 0, y = 0;
                place(seg[k].first, seg[k].second, x, y);
                Linex(x, y, 0);
            }
        });
    }
    // Polar maps get a small cross of two lines, each running from -2 to 2 through the origin of
    // the projected plane.
    if (region_.projection == stationmap::Projection::Polar) {
        float ax = 0, ay = 0, bx = 0, by = 0;
        stationmap::ConvertXY(region_, -2, 0, width, height, ax, ay);
        stationmap::ConvertXY(region_, 2, 0, width, height, bx, by);
        Lines(ax, ay, bx, by, 0, 0);
        stationmap::ConvertXY(region_, 0, -2, width, height, ax, ay);
        stationmap::ConvertXY(region_, 0, 2, width, height, bx, by);
        Lines(ax, ay, bx, by, 0, 0);
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
    // Filling comes after the coastlines and the cross, because lines drawn later could not hold
    // it in. Starting points outside the picture are passed over.
    for (const auto& [x, y] : stationmap::FillPoints(region_, width, height))
        if (x >= 0 && y >= 0 && x < width && y < height) PaintFlood(surface, x, y, 30 + 256 * 30 + 65536 * 255, 0, 0, 0);
    Draw.DrawScale = scale;
    // The same naming function serves the reader in Initialize, so the pair is found again by
    // region code. Station labels are not part of the picture; they are drawn fresh on each
    // showing.
    const std::string base = stationmap::CacheBase(region_.code);
    surface.image().save(platform::PathToQString(vb::ResolvePath(base + ".bmp")), "BMP");
    stationmap::WriteCacheText(base + ".txt", region_, width, height);
}

// ---- Opening ----------------------------------------------------------------------------------

namespace {

// Shows the map modally and returns what it handed over. Both outcome holders are reset first, so
// an earlier window's answer cannot be taken for this one's.
SelectorAnswer ShowStationMap(const std::string&) {
    Words.MSG = "NOFILE";
    LastAnswer = {};
    // The map draws on its own picture; the opener's drawing surface is put back once the map
    // is gone, which takes its picture with it.
    platform::Surface* kept = Draw.DrawSurface;
    platform::Forms::Show(kForm, true);
    // After a choice in the list the form is merely hidden; this unload makes Form_Unload run,
    // which fills LastAnswer before it is returned.
    platform::Forms::Unload(kForm);
    Draw.DrawSurface = kept;
    return LastAnswer;
}

}  // namespace

// Registers the form and connects its two ways in: the hook used when loading a sounding, and the
// main window's map command. Until this has run, neither leads to this window.
void InstallStationMapWindow() {
    platform::Forms::Register<WorldLoad>(kForm);
    LoadHooks.WorldLoad = ShowStationMap;
    WorldLoadWindow = [] {
        platform::Forms::Unload(kForm);
        // Cleared so that a leftover "FileList" does not make the Listing command close the map
        // instead of opening the list.
        Index.SelectorWindow.clear();
        // The stations of the file now loaded, whichever window its sounding was chosen in: only
        // a choice made on the map itself copied its listing for the map.
        Index.MapSoundingList = Index.SoundingList;
        // The returned answer is not used on this path; what the choice left in the shared state
        // remains.
        ShowStationMap(Snd.VELTNAME);
    };
}

}  // namespace velt
