#pragma once
// The " Nearby Soundings" window (ForecastMap) of the multi-station forecast, shown modally by
// the Forecast window's "View soundings": the map and the layer winds of mainwindow/ForecastMap
// on a kept picture, the selection figures over it, the pointer label, the hint line and the
// menus (copy to the clipboard, Exit, Listing, Restore, Help).

#include <QAction>
#include <QLabel>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"

namespace velt {

class ForecastMap : public platform::Form {
    Q_OBJECT
public:
    ForecastMap();
    ~ForecastMap() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;

    // The drawing as the primitives left it (without the selection figures).
    const platform::ImageSurface& MapPicture() const { return map_; }
    // What the window shows: the drawing and the figures over it.
    platform::SurfaceView* Picture() const { return picture_; }

    QAction *mnuFile = nullptr, *mnuCopy = nullptr, *mnuDashCopy = nullptr, *mnuExit = nullptr,
            *mnuListing = nullptr, *mnuRestore = nullptr, *mnuHelp = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;

    void mnuCopy_Click();
    void mnuListing_Click();
    void mnuRestore_Click();

private:
    // Shows the picture with its figures, the labels, the pointer, the caption and Restore.
    void Show();
    platform::SurfaceView* picture_ = nullptr;
    platform::ImageSurface map_;
    std::string pointerFile_;
    int pointer_ = -1;
};

// Registers the window under "ForecastMap".
void RegisterForecastMap();

}  // namespace velt
