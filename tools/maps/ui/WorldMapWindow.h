#pragma once
// WorldMap, the grid map: a GRIB or netCDF grid shown on a latitude/longitude map with its
// date-time groups, turned into soundings by a click (Select mode), into a distance
// cross-section along a drawn line (Transect mode) or into the profiles of every time at one
// point (Time-Series mode); Zoom mode zooms in and out. Always shown modally; in a run nobody
// watches it is not shown at all and its opener gets the outcome of a map closed without a
// sounding.

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"

class QAction;

namespace velt {

inline constexpr int16_t kWorldMapHelpTopic = 1313;

// The map picture: a square image whose scale runs from (MapX1, MapY1) at the top left to
// (MapX2, MapY2) at the bottom right, shown as large as the widget allows; its mouse events go
// to the window in map units.
class MapPicture : public QWidget {
    Q_OBJECT
public:
    explicit MapPicture(QWidget* parent);
    platform::ImageSurface& surface() { return surface_; }
    // The map position of a pixel of the picture.
    QPointF MapPoint(const QPointF& pixel) const;
    // The side of the square the map is shown in, in pixels of the widget.
    int Side() const;
    std::function<void(int button, double x, double y)> onDown, onMove, onUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    platform::ImageSurface surface_;
};

class WorldMap : public platform::Form {
    Q_OBJECT
public:
    WorldMap();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

    MapPicture* Picture2 = nullptr;
    QListWidget *List1 = nullptr, *List2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *SSPanel2 = nullptr;
    QProgressBar* SSPanel1 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr, *SSCommand4 = nullptr,
                *SSCommand5 = nullptr, *SSCommand6 = nullptr, *SSCommand7 = nullptr, *SSCommand8 = nullptr;
    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr;
    QSpinBox* SpinButton1 = nullptr;
    QAction *mnuSelect = nullptr, *mnuTransect = nullptr, *mnuTimeSeries = nullptr, *mnuZoom = nullptr,
            *mnuHelp = nullptr;

    // The window's mouse moves off the map and the list, and those over the date-time list.
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void List1_MouseMove();

    // The map's mouse events, in map units (x longitude, y latitude); button 1 left, 2 right.
    void Picture2_MouseDown(int Button, double X, double Y);
    void Picture2_MouseMove(int Button, double X, double Y);
    void Picture2_MouseUp(int Button, double X, double Y);

    // The mode actions.
    void SelectAction();
    void ZoomAction();
    void TimeSeriesAction();
    void TransectAction();

    void SSCommand1_Click();  // save the map shown as the default map
    void SSCommand2_Click();  // restore the full map
    void SSCommand3_Click();  // return to the default map
    void SSCommand4_Click();  // reselect the prior location
    void SSCommand5_Click();  // plot the transect points
    void SSCommand6_Click();  // create the cross-section
    void SSCommand7_Click();  // cancel the transect
    void SSCommand8_Click();  // exit time-series mode

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void RetrieveAllProfiles();
    void EndOfFailure();
    void SetScale();
    void ShowPicture(const QImage& image);
    void ClearToLoadedPicture();
    bool SaveMap(const std::string& base);
    void DrawMark(float lat, float lon);
    void Cursor(const char* file);
    void Close();
    bool busy_ = false;         // a transect or time-series loop runs
    bool closePending_ = false; // the window closed itself inside such a loop
    bool rubberShown_ = false;
    std::string gridName_;        // the grid file's name as the window opened on it
    QImage loadedPicture_;        // the picture last loaded into Picture2 (the cached map)
    std::vector<float> transectLats_, transectLons_;
};

// Registers the window as the grid map that the main window's data access, the netCDF reader
// and the other openers show.
void InstallWorldMap();

}  // namespace velt
