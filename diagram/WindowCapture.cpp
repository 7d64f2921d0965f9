/*
 * Copies a window's client area into a picture and paints a picture onto a surface in the page's
 * proportions. Both convert through the surface's own scale mode, and both depend on the shared
 * Draw settings for saving or printing.
 */
#include "diagram/WindowCapture.h"

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"

namespace velt {

std::unique_ptr<platform::Surface> CaptureClient(CaptureSource& window, double left, int top) {
    WHATSUB("CaptureClient");
    LogCheck("VELT:CaptureClient:100");
    const platform::Surface& c = window.Client();
    const int mode = c.ScaleMode();
    const double ws = Screen.ws;
    auto pixelsX = [&](double v) { return c.ScaleX(v, mode, platform::scale::Pixels); };
    const int32_t height = vb::CLng(c.ScaleY(c.ScaleHeight(), mode, platform::scale::Pixels));
    int32_t x = 0, width = 0;
    // A whole-window save overrides the caller's top and keeps the width undivided by ws, unlike
    // the other two cases.
    if (Draw.ImageSaveMode && left == 0) {
        width = vb::CLng(pixelsX(c.ScaleWidth()));
        top = 0;
    } else if (Draw.ImageSaveMode) {
        x = vb::CLng(pixelsX(left) / ws);
        width = vb::CLng(pixelsX(c.ScaleWidth()) / ws);
    } else {
        x = vb::CLng(pixelsX(left) / ws);
        // On a wide screen the part right of left is taken a little wider, so that its last
        // column is not lost to rounding.
        const double divide = ws == 1 ? ws : ws * 0.99;
        // With ws 2 and 800 pixels right of left, this gives 800 / 1.98, so 404 instead of 400.
        width = vb::CLng(pixelsX(c.ScaleWidth() - left) / divide);
    }
    auto picture = window.CaptureWindow(x, top, width, height);
    LogCheck("VELT:CaptureClient:200");
    return picture;
}

void FitBMPtoForm(platform::Surface& target, const platform::Surface& picture) {
    WHATSUB("FitBMPtoForm");
    const double page = static_cast<double>(Draw.PageWidth) / Draw.PageHeight;
    const int mode = target.ScaleMode();
    using platform::scale::HiMetric;
    // HiMetric gives both axes the same unit, so the ratio below compares real shapes even where
    // the scale mode's x and y units differ.
    const double fullWidth = target.ScaleX(target.ScaleWidth(), mode, HiMetric);
    const double fullHeight = target.ScaleY(target.ScaleHeight(), mode, HiMetric);
    double width = fullWidth, height = fullHeight;
    // The side that limits the fit keeps its full length: a 4:3 page on a 200 by 100 target
    // becomes about 133 by 100.
    if (page >= fullWidth / fullHeight)
        height = fullWidth / page;
    else
        width = fullHeight * page;
    width = target.ScaleX(width, HiMetric, mode);
    height = target.ScaleY(height, HiMetric, mode);
    // Draw.Printer is tested first because it can be null; the stretch then applies to the height
    // alone, after the fit.
    const bool portraitBitmap =
        Draw.Printer && Draw.Printer->Orientation() == kPortrait && Draw.PrintResolution == "BitMap";
    target.PaintPicture(picture, 0, 0, width, height * (portraitBitmap ? 1.7 : 1.0));
}

}  // namespace velt
