#include "xsection/ui/SectionPicture.h"

#include <QMouseEvent>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "diagram/DrawColors.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "platform/KeyMouse.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

// The drawing goes to this view's surface for the time of one call.
class OnSurface {
public:
    explicit OnSurface(platform::Surface& s) : kept_(Draw.DrawSurface) { Draw.DrawSurface = &s; }
    ~OnSurface() { Draw.DrawSurface = kept_; }

private:
    platform::Surface* kept_;
};

}  // namespace

SectionPicture::SectionPicture(QWidget* parent) : platform::SurfaceView(parent) {
    setObjectName("picSection");
    setMouseTracking(true);
    setMinimumSize(644, 480);
    SetHandCursor();
}

void SectionPicture::Redraw(const std::string& word) {
    OnSurface on(surface());
    ReverseColors();
    SetSectionFonts();
    XDraw.GX_s = word;
    // The drawing lays out and titles the compare panel the window is on: one compare word for
    // the window and its drawing, and in compare mode the panel drawn is that dataset's.
    XDraw.CompareX = XWin.CompareX;
    if (XWin.CompareX > 0) XDraw.PanelX = XWin.CompareX;
    if (word.empty()) ColorBarClear();
    // The mouse and the keys wait while the section is drawn.
    struct Busy {
        Busy() { ++XInput.DrawBusy; }
        ~Busy() { --XInput.DrawBusy; }
    } busy;
    CrossSection_GraphX(word);
}

void SectionPicture::mouseMoveEvent(QMouseEvent* e) {
    OnSurface on(surface());
    const float x = float(surface().FromPixelX(e->position().x()));
    const float y = float(surface().FromPixelY(e->position().y()));
    CrossSection_MouseMove(platform::ButtonsOf(e->buttons()), platform::ShiftOf(e->modifiers()), x, y);
}

void SectionPicture::mousePressEvent(QMouseEvent* e) {
    OnSurface on(surface());
    const float x = float(surface().FromPixelX(e->position().x()));
    const float y = float(surface().FromPixelY(e->position().y()));
    CrossSection_MouseDown(platform::ButtonOf(e->button()), platform::ShiftOf(e->modifiers()), x, y);
}

void SectionPicture::mouseReleaseEvent(QMouseEvent* e) {
    OnSurface on(surface());
    const float x = float(surface().FromPixelX(e->position().x()));
    const float y = float(surface().FromPixelY(e->position().y()));
    CrossSection_MouseUp(platform::ButtonOf(e->button()), platform::ShiftOf(e->modifiers()), x, y);
}

}  // namespace velt
