#include "xsection/ui/SectionPicture.h"

#include <QMouseEvent>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "diagram/DrawColors.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"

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
    if (word.empty()) ColorBarClear();
    CrossSection_GraphX(word);
}

void SectionPicture::mouseMoveEvent(QMouseEvent* e) {
    OnSurface on(surface());
    const float x = float(surface().FromPixelX(e->position().x()));
    const float y = float(surface().FromPixelY(e->position().y()));
    if (SectionView.SectionPanels == 1 && !XDraw.SectionBusy) HotSpotTest(x, y);
    if (Words.MSG != "hot" && !Words.DataSet_s.empty() && Section.iSetX > 1 && XOpts.CursorDataX) {
        SectionCursor(x, y);
        // A read-out sounding left from a larger dataset: every sounding is tested next time.
        if (XDraw.ReadoutSounding == -1) XDraw.ReadoutSounding = 0;
    }
    // The custom pointer (harrow.cur in the program folder) is shown as the system's hand.
    setCursor(XDraw.MousePointer == 99 ? Qt::PointingHandCursor
              : XDraw.MousePointer == 14 ? Qt::WhatsThisCursor
                                         : Qt::ArrowCursor);
}

}  // namespace velt
