/*
 * Builds a window whose menu commands draw coastline maps or run the map data converters. A menu
 * action passes its work to Run, which handles the busy pointer, the closing beep and error
 * reporting. The two drawing commands set a scale, size and clear Picture1, make it the current
 * draw surface, stroke the segments their readers hand back, and finish in SavePicture. MapBinary
 * reads the VELTgeo2.dat that MakeBinary writes, so that file must exist before the binary map can
 * be drawn.
 */
#include "tools/maps/ui/MapperWindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>

#include <cmath>
#include <filesystem>

#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "diagram/DrawPrimitives.h"
#include "platform/Menus.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "tools/maps/CoastConverters.h"
#include "tools/maps/MapDataMaker.h"
#include "tools/maps/MapGeometry.h"

namespace velt {

namespace {

// In the default floating-point mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives
// 4.
long Round(double v) { return static_cast<long>(std::nearbyint(v)); }

// The maker beeps at its milestones: the maintainer hears a long run get under way and end.
void Beep() { platform::CurrentServices().Beep(); }

// Returns bare file names, so callers put the folder back in front. Subfolders are not searched,
// the extension must match exactly, and the order is whatever the file system yields.
std::vector<std::string> DatFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(vb::ResolvePath(folder), ec))
        if (e.path().extension() == ".dat") names.push_back(e.path().filename().string());
    // A folder that cannot be opened gives an empty loop, so the error code is what tells it apart
    // from a folder without .dat files.
    if (ec) vb::Raise(vb::err::PathNotFound, folder);
    return names;
}

}  // namespace

WorldMapper::WorldMapper() : platform::Form("WorldMapper") {
    setWindowTitle("Form1");
    auto* scroll = new QScrollArea(this);
    view_ = new QLabel(scroll);
    view_->setObjectName("Picture1");
    scroll->setWidget(view_);
    setCentralWidget(scroll);
    QMenuBar* bar = menuBar();
    mnuMapA = platform::AddBarCommand(bar, "mnuMapA", "MapASCII");
    mnuMapB = platform::AddBarCommand(bar, "mnuMapB", "MapBinary");
    mnuRussia = platform::AddBarCommand(bar, "mnuRussia", "Russia");
    mnuMapList = platform::AddBarCommand(bar, "mnuMapList", "MapList");
    mnuBinary = platform::AddBarCommand(bar, "mnuBinary", "MakeBinary");
    mnuSP = platform::AddBarCommand(bar, "mnuSP", "SouthPole");
    // The span from -180 to -50 is 130 degrees, so the scale becomes Round(5000 / 130) = 38.
    connect(mnuMapA, &QAction::triggered, this, [this] { Run("MapASCII", [this] { MapMakerASCII(-180, -50, 180); }); });
    connect(mnuMapB, &QAction::triggered, this, [this] { Run("MapBinary", [this] { MapMakerBinary(-180, 180, 180); }); });
    connect(mnuRussia, &QAction::triggered, this, [this] { Run("Russia", [this] { stationmap::MapperRussia(MapSourceFolder); }); });
    connect(mnuMapList, &QAction::triggered, this, [this] { Run("MapList", [] { stationmap::MakeMapList(Paths.DriveP); }); });
    connect(mnuBinary, &QAction::triggered, this, [this] {
        Run("MakeBinary", [this] {
            Beep();
            stationmap::MakeBinary(MapSourceFolder + "na/", Paths.DriveP + "VELTgeo2.dat");
        });
    });
    connect(mnuSP, &QAction::triggered, this, [this] { Run("SouthPole", [this] { stationmap::MapperSouthPole(RawMapFolder); }); });
}

void WorldMapper::Form_Load() { WHATFORM("WorldMapper"); }

void WorldMapper::Form_Unload(int&) { Picture1.Resize(1, 1); }

// The procedure name is registered before the command starts. A vb::RuntimeError ends here, so the
// window stays usable, and the closing beep is heard only when the command succeeds.
void WorldMapper::Run(const char* procedure, const std::function<void()>& command) {
    WHATSUB(procedure);
    platform::SetProgramPointer(platform::kBusyPointer);
    try {
        command();
        Beep();
    } catch (const vb::RuntimeError&) {
        // What the command wrote before the failure stays.
        Errors();
    }
    // Reached after success and after a reported error alike, so the busy pointer does not outlast
    // either.
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void WorldMapper::SavePicture() {
    // Detaches the shared draw state from Picture1 now that drawing is done.
    Draw.DrawSurface = nullptr;
    view_->setPixmap(QPixmap::fromImage(Picture1.image()));
    // The scroll area does not resize its widget by default, so the label must take the picture's
    // size for all of it to be reachable.
    view_->resize(Picture1.image().size());
    // Saving comes after the label is updated, so a failed write still leaves the new map on
    // screen.
    if (!Picture1.image().save(platform::PathToQString(vb::ResolvePath(MapPictureFile)), "BMP"))
        vb::Raise(vb::err::PathNotFound, MapPictureFile);
}

// West and east must differ, because their distance is the divisor of the scale.
void WorldMapper::MapMakerASCII(int16_t west, int16_t east, int16_t latOrigin) {
    scale_ = Round(5000.0 / std::abs(east - west));
    Picture1.Resize(static_cast<int>(5000 / platform::ImageSurface::kTwipsPerPixel),
                    static_cast<int>(5000 / platform::ImageSurface::kTwipsPerPixel));
    Picture1.Cls();
    // Lines and Linex take no surface argument, so this must be set before any segment is drawn.
    Draw.DrawSurface = &Picture1;
    auto draw = [&](const gridmap::MapSegment& seg) {
        // A single point has no line to draw, and the code below reads seg[1].
        if (seg.size() < 2) return;
        auto x = [&](double lon) { return static_cast<double>(Round(stationmap::MapPixel(lon, "EW", west, scale_))); };
        auto y = [&](double lat) { return static_cast<double>(Round(stationmap::MapPixel(lat, "NS", latOrigin, scale_))); };
        Lines(x(seg[0].first), y(seg[0].second), x(seg[1].first), y(seg[1].second), 0, 0);
        // Linex gets only the next point and carries on from the last one: five points make one
        // Lines call and three Linex calls.
        for (std::size_t k = 2; k < seg.size(); ++k) Linex(x(seg[k].first), y(seg[k].second), 0);
    };
    // Two passes, each with its beep once its folder is listed: the installed map data, then the
    // South American sources.
    const std::vector<std::string> installed = DatFiles(Paths.DriveP + "MapData/");
    Beep();
    for (const std::string& name : installed) gridmap::ReadMapData(Paths.DriveP + "MapData/" + name, draw);
    // Listed only after the first pass, so a missing folder here raises once the installed data is
    // drawn but before the picture is saved.
    const std::vector<std::string> sources = DatFiles(MapSourceFolder + "sa/");
    Beep();
    for (const std::string& name : sources) gridmap::ReadMapSource(MapSourceFolder + "sa/" + name, draw);
    SavePicture();
}

void WorldMapper::MapMakerBinary(int16_t west, int16_t east, int16_t latOrigin) {
    // No absolute value is taken here, so east must be greater than west; -180 to 180 gives 18000
    // / 360 = 50.
    scale_ = Round(18000.0 / (east - west));
    Picture1.Resize(static_cast<int>(18000 / platform::ImageSurface::kTwipsPerPixel),
                    static_cast<int>(18000 / platform::ImageSurface::kTwipsPerPixel));
    Picture1.Cls();
    Draw.DrawSurface = &Picture1;
    // The callback reads seg[0] and seg[1] without a size test, so it relies on segments of at
    // least two points.
    stationmap::WalkBinary(vb::ReadFileBytes(Paths.DriveP + "VELTgeo2.dat"), [&](const stationmap::DegreeSegment& seg) {
        auto x = [&](long lon) { return static_cast<double>(Round(stationmap::MapPixel(lon, "EW", west, scale_))); };
        auto y = [&](long lat) { return static_cast<double>(Round(stationmap::MapPixel(lat, "NS", latOrigin, scale_))); };
        Lines(x(seg[0].first), y(seg[0].second), x(seg[1].first), y(seg[1].second), 0, 0);
        for (std::size_t k = 2; k < seg.size(); ++k) Linex(x(seg[k].first), y(seg[k].second), 0);
    });
    SavePicture();
}

}  // namespace velt
