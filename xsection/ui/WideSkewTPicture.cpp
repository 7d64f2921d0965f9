/*
 * Shows the wide skew-T as a child widget over the section window's picture and ties it to the
 * drawing code through global link and hook tables. Installing finds or creates the widget, resets
 * the shared state XSkewT and fills the tables with lambdas. From then on the drawing code places
 * the widget through Sync and gets its surface through Picture, while mouse events go the other
 * way, converted to surface units. Removal empties those entries again. The lambdas hold plain
 * pointers to the form and the widget, so they must not be called once either is destroyed.
 */
#include "xsection/ui/WideSkewTPicture.h"

#include <QCursor>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "core/ScreenMetrics.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/ui/ThermoList.h"
#include "platform/KeyMouse.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionWideSkewT.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {

WideSkewTPicture::WideSkewTPicture(QWidget* parent) : platform::SurfaceView(parent) {
    setObjectName("Picture1");
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // follow plain hovering.
    setMouseTracking(true);
    setFont(QFont("Courier New"));
    SSCommand19 = new QPushButton("...", this);
    SSCommand19->setObjectName("SSCommand19");
    SSCommand19->setToolTip("Choose the analysis-box parameters");
    SSCommand19->resize(24, 18);
    SSCommand19->hide();
    connect(SSCommand19, &QPushButton::clicked, this, [] { SSCommand19_Click(); });
    hide();
}

void WideSkewTPicture::mouseMoveEvent(QMouseEvent* e) {
    const float x = float(surface().FromPixelX(e->position().x()));
    const float y = float(surface().FromPixelY(e->position().y()));
    Picture1_MouseMove(x, y);
    // Read after the handler has run, so a pointer change made there shows on this same move.
    setCursor(Hot.Pointer == xpointer::Question ? Qt::WhatsThisCursor : Qt::ArrowCursor);
}

void WideSkewTPicture::mousePressEvent(QMouseEvent* e) {
    const float x = float(surface().FromPixelX(e->position().x()));
    const float y = float(surface().FromPixelY(e->position().y()));
    Picture1_MouseDown(platform::ButtonOf(e->button()), x, y);
}

// Matches the object name set in the constructor; if the two differ, a repeated install creates a
// second picture.
WideSkewTPicture* WideSkewTPictureOf(CrossSectionForm& form) {
    return form.picture()->findChild<WideSkewTPicture*>("Picture1", Qt::FindDirectChildrenOnly);
}

void InstallWideSkewT(CrossSectionForm& form) {
    CrossSectionForm* f = &form;
    WideSkewTPicture* pic = WideSkewTPictureOf(form);
    if (!pic) pic = new WideSkewTPicture(form.picture());
    XSkewT = {};
    XSkewTLinks.Sync = [f, pic] {
        const WideSkewTState& s = XSkewT;
        platform::ImageSurface& section = f->surface();
        const int x = section.ToPixelX(s.PictureLeft), y = section.ToPixelY(s.PictureTop);
        // The size is the difference of two converted edges, so the right and bottom edges round
        // as the section's own coordinates do. Edges falling on the same pixel give 0, which is
        // raised to 1.
        const int w = std::max(1, section.ToPixelX(s.PictureLeft + s.PictureWidth) - x);
        const int h = std::max(1, section.ToPixelY(s.PictureTop + s.PictureHeight) - y);
        if (pic->geometry() != QRect(x, y, w, h)) pic->setGeometry(x, y, w, h);
        pic->setVisible(s.PictureVisible);
        pic->SSCommand19->move(pic->surface().ToPixelX(s.ButtonLeft), pic->surface().ToPixelY(s.ButtonTop));
        pic->SSCommand19->setVisible(s.PictureVisible && s.ButtonVisible);
    };
    XSkewTLinks.Picture = [pic]() -> platform::Surface* {
        // The picture's image follows its size before every drawing (a hidden picture gets no
        // resize event).
        platform::ImageSurface& s = pic->surface();
        if (s.PixelWidth() != pic->width() || s.PixelHeight() != pic->height()) s.Resize(pic->width(), pic->height());
        return &s;
    };
    XSkewTLinks.ThermoList = [] { ShowThermoList(); };
    XSkewTLinks.Focus = [f] { f->setFocus(); };
    XSkewTLinks.Popup = [f](const SkewTPopupStates& p) {
        const SectionMenuBar& bar = f->menus();
        const auto set = [&bar](const char* name, bool on) {
            // A name without an action in the menu bar is skipped.
            const auto a = bar.Actions.find(name);
            if (a != bar.Actions.end() && a->second) a->second->setEnabled(on);
        };
        set("mnuPopupX_Full", p.Full);
        set("mnuPopupX_Diag", p.Diag);
        set("mnuPopupX_Tool", p.Tool);
        set("mnuPopupX_Param", p.Param);
        set("mnuPopupX_List", p.List);
        set("mnuPopupX_Close", p.Close);
        // popup() returns at once, so the enabled states have to be set before it.
        if (bar.mnuPopupX) bar.mnuPopupX->popup(QCursor::pos());
    };
    // Plots with SoundingNum as it stands, unlike the drawing hook below, which first steps it
    // back.
    XInputLinks.WideSkewTplot = [](int keyCode) { CrossSection_WideSkewTplot(keyCode); };
    XDrawHooks.WideSkewTplot = [](int keyCode) {
        // A drawing of the section shows the sounding shown before again (the first one after
        // opening), loaded anew.
        XInput.ReloadSkewT = -1;
        // 3 becomes 2 and 1 becomes 0, while 0 stays, so the number never turns negative here.
        if (XInput.SoundingNum >= 1) XInput.SoundingNum = static_cast<int16_t>(XInput.SoundingNum - 1);
        CrossSection_WideSkewTplot(keyCode);
    };
    XDrawHooks.HideSplitPicture = [] { HideWideSkewT(); };
    SectionMenuCommands["SSCommand19"] = [] { SSCommand19_Click(); };
}

void RemoveWideSkewT() {
    // The sounding diagram options are the program's: they stay for the next section window.
    WideSkewTLinks kept;
    // Moved out before the assignment below resets every other link to its default.
    kept.DiagramOptions = std::move(XSkewTLinks.DiagramOptions);
    XSkewTLinks = std::move(kept);
    XInputLinks.WideSkewTplot = nullptr;
    XDrawHooks.WideSkewTplot = nullptr;
    XDrawHooks.HideSplitPicture = nullptr;
    SectionMenuCommands.erase("SSCommand19");
    XSkewT = {};
}

}  // namespace velt
