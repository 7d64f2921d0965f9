/*
 * Connects the section's input and interpolation state to the widgets of one open window by
 * filling two tables of callbacks, XInputLinks and XInterpLinks. The Sync hooks copy XInput and
 * XInterp onto the widgets, and the other hooks run commands or show and hide boxes. The callbacks
 * hold a plain pointer to the form, so RemoveSectionInput has to drop them before the form is
 * gone. Hooks that borrow shared state, such as Draw.DrawSurface or Screen.ws, put the former
 * value back.
 */
#include "xsection/ui/SectionInputWiring.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <algorithm>
#include <utility>

#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "diagram/Graph.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/Forms.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/ui/AreaMapForm.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {

namespace {

// Used for the scroll bar's width, which is a length; positions go through the surface's ToPixelX
// and ToPixelY instead.
constexpr double kTwips = platform::ImageSurface::kTwipsPerPixel;

// A key on the focused Stop button only marks the Click it raises as the key's.
class StopKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter runs before the button handles the key, and the base filter returns false, so the
    // button still gets the key and can raise its Click afterwards.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) cmdStop_KeyPress();
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

void InstallSectionInput(CrossSectionForm& form) {
    CrossSectionForm* f = &form;
    XInputLinks.Sync = [f] {
        const SectionInputState& in = XInput;
        platform::ImageSurface& s = f->surface();
        f->PresBox->setText(platform::ToQString(in.PresBoxText));
        // Resized after the text is set, so that the box fits the new words rather than the
        // previous ones.
        f->PresBox->adjustSize();
        f->PresBox->move(int(s.ToPixelX(in.PresBoxLeft)), int(s.ToPixelY(in.PresBoxTop)));
        f->PresBox->setVisible(in.PresBoxVisible);
        // When the label is neither wanted nor part of a title entry, it is left untouched here;
        // HideXaxisBox hides it when the entry ends.
        if (in.InfoBoxVisible || in.XTitleEditing) {
            f->InfoBox->setText(platform::ToQString(in.InfoBoxText));
            f->InfoBox->setVisible(in.InfoBoxVisible);
        }
        f->picture()->setCursor(in.Pointer == xpointer::SizeAll      ? Qt::SizeAllCursor
                                : in.Pointer == xpointer::Hand       ? Qt::PointingHandCursor
                                : in.Pointer == xpointer::Question   ? Qt::WhatsThisCursor
                                : in.Pointer == xpointer::Hourglass ? Qt::WaitCursor
                                                                     : Qt::ArrowCursor);
    };
    XInputLinks.ShowXaxisBox = [f](float left, float top, float width, float height, const std::string& text) {
        platform::ImageSurface& s = f->surface();
        const int x = int(s.ToPixelX(left)), y = int(s.ToPixelY(top));
        // ToPixelX converts a position, so a width is the difference of two converted edges. Edges
        // at pixels 100 and 120 give 20, which is raised to 40 so that the box stays wide enough
        // to type in.
        const int w = std::max(40, int(s.ToPixelX(left + width)) - x);
        const int h = std::max(18, int(s.ToPixelY(top + height)) - y);
        f->XaxisBox->setGeometry(x, y, w, h);
        f->XaxisBox->setText(platform::ToQString(text));
        f->XaxisBox->setFont(f->font());
        f->XaxisBox->show();
        f->XaxisBox->setFocus();
    };
    XInputLinks.HideXaxisBox = [f] {
        f->XaxisBox->hide();
        f->InfoBox->hide();
        // Focus goes back to the form, so the next keys reach the window rather than the next
        // widget in the focus chain.
        f->setFocus();
    };
    XInputLinks.EnableMenus = [f](bool on) {
        for (const char* name : kTitleEntryClosedMenus) {
            const auto a = f->menus().Actions.find(name);
            // A name without a menu action is passed over.
            if (a != f->menus().Actions.end() && a->second) a->second->setEnabled(on);
        }
    };
    XInputLinks.HideSystemPointer = [](bool hide) {
        // Qt keeps override cursors on a stack: each hide pushes one and each show pops one, so
        // the calls must come in pairs. A show with nothing on the stack does nothing.
        if (hide) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
        else if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    };
    XInputLinks.Properties = [] { mnuProperty_Click(); };
    // The right button on the section: right of the frame's left edge the section's own diagram
    // options (in compare mode those of the panel clicked), left of it the Analyze toolbar.
    XInputLinks.DiagramOptions = [] { section::mnuDiagram_Click(); };
    XInputLinks.AnalyzeToolbar = [] { section::mnuAnalyze_Click(); };
    XInputLinks.CompositeMap = [] {
        // The map reads pointer positions unstretched.
        const float ws = Screen.ws;
        Screen.ws = 1;
        ShowCompositeMap();
        Screen.ws = ws;
    };
    XInputLinks.MiniSoundingPlot = [] { return CrossSection_MiniSoundingPlot(); };
    XInterpLinks.Sync = [f] {
        const SectionInterpolationState& c = XInterp;
        platform::ImageSurface& s = f->surface();
        f->hScroll1->setGeometry(int(s.ToPixelX(c.ScrollLeft)), int(s.ToPixelY(c.ScrollTop)),
                                 std::max(20, int(c.ScrollWidth / kTwips)), 16);
        // Setting range and value would emit valueChanged, and a listener would take this update
        // for the user's scrolling.
        f->hScroll1->blockSignals(true);
        // The range has to come before the value, because Qt cuts a value to the present range:
        // with an old maximum of 10, a value of 30 would become 10.
        f->hScroll1->setRange(0, c.ScrollMax);
        f->hScroll1->setPageStep(c.LargeChange);
        f->hScroll1->setSingleStep(c.SmallChange);
        f->hScroll1->setValue(c.ScrollValue);
        f->hScroll1->blockSignals(false);
        f->hScroll1->setVisible(c.ScrollVisible);
        if (c.ScrollFocus && c.ScrollVisible) f->hScroll1->setFocus();
        // The focus request counts once. It is cleared even when the bar is hidden, so a later
        // Sync doesn't take the focus unasked.
        XInterp.ScrollFocus = false;
        // A top that converts to -12 is placed at 0, which keeps the button from being cut off at
        // the upper edge.
        f->cmdInterpolate->move(int(s.ToPixelX(c.ButtonLeft)), std::max(0, int(s.ToPixelY(c.ButtonTop))));
        f->cmdInterpolate->setVisible(c.ButtonVisible);
        // Resume and Interpolate follow the menu rules of the titles.
    };
    XInterpLinks.MiniSoundingPlot = [](const std::string& mode) {
        // The mode is handed over in the shared Words.MSG, not as an argument, so it must be set
        // before the call.
        Words.MSG = mode;
        return CrossSection_MiniSoundingPlot();
    };
    XInterpLinks.MainDiagram = [] {
        // Drawn on the main window's picture; the section keeps its own surface.
        platform::Surface* kept = Draw.DrawSurface;
        if (Draw.MainWindowSurface) {
            Draw.DrawSurface = Draw.MainWindowSurface;
            try {
                Graph("");
                if (velt::Display.BosX > 0) ReplayAnalyses();
            } catch (...) {
                // Put back on failure too, or the section's next drawing would land on the main
                // window's picture.
                Draw.DrawSurface = kept;
                throw;
            }
            Draw.DrawSurface = kept;
        }
        // These two run even when there is no main window surface, and with the former surface
        // current again.
        CursorSetup();
        SoundingTitle();
    };
    // The property marks the button as wired. A second install would otherwise add a second
    // connection and run cmdStop_Click twice for one click.
    if (!f->cmdStop->property("stopWired").toBool()) {
        f->cmdStop->setProperty("stopWired", true);
        f->cmdStop->installEventFilter(new StopKeys(f->cmdStop));
        // The caption is read at the moment of the click, so the command gets the words the button
        // shows then.
        QObject::connect(f->cmdStop, &QPushButton::clicked, f->cmdStop,
                         [f] { cmdStop_Click(platform::FromQString(f->cmdStop->text())); });
    }
}

void RemoveSectionInput() {
    // The title editor and the restore notice are the program's, installed at start-up: they
    // stay for the next section window.
    SectionInputLinks kept;
    kept.TitleEditor = std::move(XInputLinks.TitleEditor);
    kept.RestoreNotice = std::move(XInputLinks.RestoreNotice);
    // Replacing the whole table drops every other hook, and with them the pointers to the closing
    // form.
    XInputLinks = std::move(kept);
    // A title being typed ends with its window.
    XInput.XTitleEditing = 0;
    XInput.MenusEnabled = true;
    XInterpLinks = {};
}

}  // namespace velt
