#pragma once
// Copying a window's client area into a picture and painting a picture, fitted to the page
// proportions, onto another surface: how a window image is printed or saved. The copying
// itself is the window system's (platform::CaptureWindow on the Qt side); the logic here
// chooses the rectangle and the fit.

#include <memory>

#include "platform/Surface.h"

namespace velt {

// A window whose client area can be copied, as the capture sees it.
class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    // The window's drawing surface: its scale converts offsets and sizes to pixels.
    virtual const platform::Surface& Client() const = 0;
    // A picture of the client area's pixel rectangle (cut to the window), held by a surface
    // that PaintPicture accepts as its source.
    virtual std::unique_ptr<platform::Surface> CaptureWindow(int left, int top, int width, int height) = 0;
};

// The picture of the window's client area from left (the window's scale units, nominal x)
// and top (pixels). While an image is being saved (ImageSaveMode) a left of 0 takes the whole
// client area; otherwise the width is what lies right of left, widened a little on a wide
// screen.
std::unique_ptr<platform::Surface> CaptureClient(CaptureSource& window, double left, int top);

// Paints picture at the target's origin in the page's proportions (PageWidth / PageHeight),
// as large as the target allows; a bitmap printout in portrait is stretched 1.7 times down.
void FitBMPtoForm(platform::Surface& target, const platform::Surface& picture);

}  // namespace velt
