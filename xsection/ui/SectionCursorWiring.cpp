#include "xsection/ui/SectionCursorWiring.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "core/DrawState.h"
#include "platform/Events.h"
#include "platform/ImageSurface.h"
#include "xsection/SectionCompare.h"
#include "xsection/SectionCursorDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {

namespace {

constexpr int kBlinkMs = 530;
// The range the window's hidden builds report in, given back after the interpolation build.
constexpr int kPercent = 100;

// A cursor step drawn on the window's own picture, whichever surface the program draws on
// now (another window may have become the drawing surface meanwhile).
template <class Step>
void OnPicture(CrossSectionForm& f, Step step) {
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &f.surface();
    step();
    Draw.DrawSurface = kept;
}
void PosiLineExitOn(CrossSectionForm& f) { OnPicture(f, [] { CrossSection_PosiLineExitX(); }); }

// The window losing the focus takes the horizontal cursor line away.
class FocusLoss : public QObject {
public:
    explicit FocusLoss(CrossSectionForm* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::WindowDeactivate) PosiLineExitOn(*form_);
        return QObject::eventFilter(watched, e);
    }

private:
    CrossSectionForm* form_;
};

}  // namespace

void InstallCursorWiring(CrossSectionForm& form) {
    CrossSectionForm* f = &form;
    XCursorDraw = {};
    XCursorDraw.ButtonWidth = int(f->cmdInterpolate->sizeHint().width() * platform::ImageSurface::kTwipsPerPixel);
    auto* timer = f->findChild<platform::Timer*>("Timer1");
    if (!timer) timer = new platform::Timer(f, "Timer1", kBlinkMs, [f] { OnPicture(*f, [] { Timer1_Timer(); }); });
    timer->SetEnabled(false);
    XInterpLinks.Timer1 = [timer](bool on) { timer->SetEnabled(on); };
    XCursorLinks.ShowProgress = [f] {
        const SectionCursorDrawState& d = XCursorDraw;
        QProgressBar* bar = f->ProgressBar1;
        // The build's bar stands on the picture under the diagram; the window's hidden builds
        // find it back in the control strip.
        QWidget* strip = f->InfoBox->parentWidget();
        QWidget* picture = f->picture();
        if (d.ProgressVisible) {
            if (bar->parentWidget() != picture) {
                if (strip->layout()) strip->layout()->removeWidget(bar);
                bar->setParent(picture);
            }
            const platform::ImageSurface& s = f->surface();
            const int left = int(s.ToPixelX(d.ProgressLeft));
            bar->setGeometry(left, int(s.ToPixelY(d.ProgressTop)),
                             std::max(20, int(s.ToPixelX(d.ProgressLeft + d.ProgressWidth)) - left),
                             bar->sizeHint().height());
            bar->setRange(0, XInterp.ProgressMax);
            bar->setValue(std::clamp(d.ProgressValue, 0, XInterp.ProgressMax));
        } else {
            if (bar->parentWidget() != strip) {
                bar->setParent(strip);
                if (auto* row = qobject_cast<QBoxLayout*>(strip->layout())) row->addWidget(bar, 1);
            }
            bar->setRange(0, kPercent);
        }
        bar->setVisible(d.ProgressVisible);
        bar->repaint();
    };
    XCompareLinks.ShowCompareMenu = [f] {
        QMenu* compare = f->menuBar()->findChild<QMenu*>("mnuCompareX");
        if (!compare) return;
        const QRect item = f->menuBar()->actionGeometry(compare->menuAction());
        compare->popup(f->menuBar()->mapToGlobal(item.bottomLeft()));
    };
    if (!f->property("cursorWired").toBool()) {
        f->setProperty("cursorWired", true);
        f->installEventFilter(new FocusLoss(f));
        // Every menu opened takes the horizontal cursor line away before its commands run.
        for (QMenu* m : f->findChildren<QMenu*>())
            QObject::connect(m, &QMenu::aboutToShow, f, [f] { PosiLineExitOn(*f); });
    }
    InstallCursorDrawing();
    // The commands that take the line away first (a top-level menu entry opens no menu) take
    // it off the window's picture, wherever the program draws now.
    XInputLinks.PosiLineExit = [f] { PosiLineExitOn(*f); };
}

void RemoveCursorWiring() {
    RemoveCursorDrawing();
    XInterpLinks.Timer1 = nullptr;
    XCursorLinks = {};
    XCompareLinks.ShowCompareMenu = nullptr;
}

}  // namespace velt
