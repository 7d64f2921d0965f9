#pragma once
// WorldLoad, the station map: the stations of a listed multi-sounding file marked on the cached
// map image of one of sixteen regions or of the world. A left click chooses one sounding; in
// multi-select mode (a caller that takes several soundings) or path mode (a cross-section being
// built) the chosen stations are handed over in MultiCross.Dat by the right-click menu. Always
// shown modally; its outcome is in MSG, OtherMSG, SoundingNum and the section's counts.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "sounding/SoundingListing.h"
#include "tools/maps/StationLookup.h"

class QAction;
class QMenu;

namespace velt {

inline constexpr int16_t kStationMapHelpTopic = 735;

// The picture of the station map; its mouse events go to the window in twips.
class StationPicture : public QWidget {
    Q_OBJECT
public:
    explicit StationPicture(QWidget* parent);
    platform::ImageSurface& surface() { return surface_; }
    void SetTwips(float width, float height);
    std::function<void(int button, float x, float y)> onDown, onMove;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    platform::ImageSurface surface_;
};

class WorldLoad : public platform::Form {
    Q_OBJECT
public:
    WorldLoad();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    StationPicture* Picture1 = nullptr;
    QAction *mnuMapper = nullptr, *mnuOptions = nullptr, *mnuMulti = nullptr, *mnuWorld = nullptr,
            *mnuListing = nullptr, *mnuHelp = nullptr;
    QMenu* mnuRegion = nullptr;
    QMenu* mnuPopMenu = nullptr;
    QAction *mnuPopCreate = nullptr, *mnuPopLoad = nullptr, *mnuPopClear = nullptr, *mnuPopClose = nullptr,
            *mnuPopHelp = nullptr;
    std::vector<QAction*> regionItems;

    // The region commands ("WO" the world map).
    void RegionClick(const std::string& code);
    void Initialize();
    void Picture1_MouseMove(float X, float Y);
    void Picture1_MouseDown(int Button, float X, float Y);
    void mnuMulti_Click();
    void mnuPopCreate_Click();
    void mnuPopLoad_Click();
    void mnuPopClear_Click();
    void mnuListing_Click();
    // The hidden map image generator: the region's cache pair drawn from the map data of the
    // program folder and written there.
    void mnuMapper_Click();

    // What the window handed over, read by its opener after it closed.
    SelectorAnswer answer;
    bool MapCacheMissing = false;
    stationmap::MapSettings settings;
    std::vector<stationmap::StationEntry> entries;
    std::vector<long> SelectedStations;
    long VisibleCount = 0;
    long HoverStation = 0;
    std::string ExitMSG = "NOFILE";

private:
    void DrawEntry(long i, long color);
    bool WorldMap() const { return settings.RegionCode == "WO"; }
    bool PathMode() const;
    bool MultiSelectMode() const;
    void AddChoice(float X, float Y, bool path);
    stationmap::Region region_;
    bool multiSelectOn_ = false, createSection_ = false, bandDrawn_ = false, handedOver_ = false;
    bool listChoice_ = false;
    float bandX_ = 0, bandY_ = 0, clickX_ = 0, clickY_ = 0;
    long prevHover_ = 0;
};

// Makes the window the load's station map and the main window's map command.
void InstallStationMapWindow();

}  // namespace velt
