/*
 * Gives the section's sounding views and live countdown their widgets: it finds or makes the label
 * Label2 and the timer Timer3, then fills the hooks in XViewLinks, XForm and LiveCycleUi.
 * StartRealTime starts the timer, each tick runs Timer3Code, and the hooks let other code change
 * the label, the Stop button and the timer. The label and timer belong to the window's widgets and
 * are deleted with them.
 */
#include "xsection/ui/SectionSoundingViewsWiring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <stdexcept>

#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/RuntimeError.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "output/listings/ui/ListVelt.h"
#include "platform/Forms.h"
#include "platform/QtText.h"
#include "xsection/LiveCycle.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/ui/AppendSoundingsForm.h"
#include "xsection/ui/AreaMapForm.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {

namespace {

// The right button on the Stop button runs the Real-Time menu.
class StopRightButton : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true keeps the right press from the button itself; other events pass through.
    // Runtime errors are reported here because Qt does not support exceptions thrown out of an
    // event handler.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            try {
                mnuReal_Click();
            } catch (const vb::RuntimeError&) {
                Errors();
            }
            return true;
        }
        return QObject::eventFilter(watched, e);
    }
};

constexpr double kTwips = platform::ImageSurface::kTwipsPerPixel;
constexpr int kCountdownMs = 1000;

}  // namespace

void InstallSectionSoundingViewsWiring(CrossSectionForm& form) {
    CrossSectionForm* f = &form;
    // Looked up by object name first, so installing twice on one form reuses the label instead of
    // adding another.
    auto* label = f->findChild<QLabel*>("Label2");
    if (!label) {
        label = new QLabel(f->cmdStop->parentWidget());
        label->setObjectName("Label2");
        label->hide();
        // Index 1 puts the label after the first item of the row. Without a horizontal layout the
        // label is made but not placed.
        if (auto* row = qobject_cast<QHBoxLayout*>(f->cmdStop->parentWidget()->layout())) row->insertWidget(1, label);
    }
    auto* timer = f->findChild<QTimer*>("Timer3");
    if (!timer) {
        timer = new QTimer(f);
        timer->setObjectName("Timer3");
        timer->setInterval(kCountdownMs);
        // The timer is only made and connected here; it ticks once StartRealTime or the Timer3
        // hook starts it.
        QObject::connect(timer, &QTimer::timeout, f, [] {
            try {
                Timer3Code();
            } catch (const vb::RuntimeError&) {
                Errors();
            }
        });
    }
    // This flag is separate from the "stopWired" one, so the two installers can run in either
    // order and each adds its filter once.
    if (!f->cmdStop->property("realTimeMenuWired").toBool()) {
        f->cmdStop->setProperty("realTimeMenuWired", true);
        f->cmdStop->installEventFilter(new StopRightButton(f->cmdStop));
    }
    XViewLinks.ShowMainWindow = [] { platform::Forms::Show("Sounding"); };
    XViewLinks.ShowCompositeMap = [] { platform::Forms::Show(kAreaMapFormName, true); };
    XViewLinks.ListVelt = [](const std::function<void()>& load) { ShowListVeltForSection(load); };
    // (The sounding diagram options and the sounding toolbar are the program's own links.)
    XViewLinks.WindowSize = [f](float& width, float& height) {
        // The size is the window's own in twips, whatever coordinates the surface is scaled to at
        // the time.
        width = float(f->width() * kTwips);
        height = float(f->height() * kTwips);
    };
    XViewLinks.MakeCurrentSurface = [f] { Draw.DrawSurface = &f->surface(); };
    XViewLinks.SetCoordinates = [f](float left, float top, float right, float bottom) {
        f->surface().Scale(left, top, right, bottom);
    };
    XViewLinks.Focus = [f] {
        f->activateWindow();
        f->setFocus();
    };
    XViewLinks.Timer3 = [timer](bool on) {
        // Starting a timer that already runs begins its interval afresh, so the next tick is a
        // full second away.
        if (on) timer->start();
        else timer->stop();
    };
    XViewLinks.Label2 = [label](bool shown, const std::string& text) {
        label->setText(platform::ToQString(text));
        label->setVisible(shown);
    };
    XViewLinks.StopCaption = [f](const std::string& caption) { f->cmdStop->setText(platform::ToQString(caption)); };
    XViewLinks.StopVisible = [f](bool shown) { f->cmdStop->setVisible(shown); };
    XForm.StartRealTime = [timer, label] {
        timer->start();
        // The label appears with the text it last had, until the Label2 hook sets another.
        label->show();
    };
    // The stop button at (left, top) of its row and the countdown label `gap` to its right.
    LiveCycleUi.PlaceControls = [f](int left, int top, int gap) {
        auto* row = qobject_cast<QHBoxLayout*>(f->cmdStop->parentWidget()->layout());
        if (!row) return;
        const QMargins m = row->contentsMargins();
        // Only the left and top margins move; the right and bottom ones are read first and kept.
        row->setContentsMargins(int(left / kTwips), int(top / kTwips), m.right(), m.bottom());
        // Spacing belongs to the whole row, so the gap applies between all its neighbours, not
        // just the button and the label.
        row->setSpacing(int(gap / kTwips));
    };
    InstallAppendSoundings();
    InstallSectionSoundingViews();
}

// StartRealTime and PlaceControls hold pointers into the form, so they must be emptied before it
// is destroyed. ShowOptions is emptied with them although the installer above does not set it.
void RemoveSectionSoundingViewsWiring() {
    RemoveSectionSoundingViews();
    XForm.StartRealTime = nullptr;
    LiveCycleUi.PlaceControls = nullptr;
    LiveCycleUi.ShowOptions = nullptr;
}

}  // namespace velt
