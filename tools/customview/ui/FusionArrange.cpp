// Arranging the Custom View's panels with the mouse (a move handle at each panel's top-left
// corner, a resize handle at its bottom-right corner, drawn on the window background), and the
// pointer over the panels: the frame around the panel under the pointer, the sequencer bar
// placed on the first diagram panel entered, the projection scroll bar of a Meteogram panel
// and the section cursor.
#include "tools/customview/ui/FusionInteraction.h"
#include "tools/customview/ui/FusionWindow.h"

#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "diagram/DrawPrimitives.h"
#include "mainwindow/HotSpots.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "xsection/SectionCursorDrawing.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

constexpr int kFrameColour = 7;     // palette colour 7, the pointer frame
constexpr int kMinimumSide = 200;   // twips, the smallest panel a resize leaves
// The frame is erased by drawing the same box again in the background colour, so drawing and
// erasing must both use this margin.
constexpr int kFrameMargin = 15;    // twips outside the panel's top left corner

// These four read the stored layout in twips, not the widgets. During a drag the widget moves
// first, and the layout catches up only in Client_MouseUp.
float Left(int i) { return CVLayout.PanelPlace(i, 1); }
float Top(int i) { return CVLayout.PanelPlace(i, 2); }
float Width(int i) { return CVLayout.PanelSize(i, 1); }
float Height(int i) { return CVLayout.PanelSize(i, 2); }

// The section window's cursor read-out on the Cross-Section panel the pointer is over (its
// plot geometry comes from the panel's own file), drawn on Draw.DrawSurface; the sounding under
// the pointer is left in XInput.PointedSounding (0 when none). With the read-out switched off
// nothing happens.
void FusionCursor(long x, long y) {
    if (!XOpts.CursorDataX) return;
    // The horizontal cursor line belongs to the section window's own picture.
    XCursorDraw.PosiLineShown = 0;
    XDraw.FusionPanel = FusionWin.FusionPanel;
    XDraw.FusionSuffix = Modes.CustomViewSuffix;
    XInput.PointedSounding = 0;
    SectionCursor(static_cast<float>(x), static_cast<float>(y));
    // SectionCursor can leave -1 in ReadoutSounding. The copy is clamped to 0 first, then the -1
    // itself is cleared; a read-out of 7 passes through as 7.
    XInput.PointedSounding = std::max(0, XDraw.ReadoutSounding);
    if (XDraw.ReadoutSounding == -1) XDraw.ReadoutSounding = 0;
}

// The single fixed border a panel carries while the panels are arranged: a frame over the
// panel's picture that lets the mouse through.
void ArrangeBorder(FusionPicture* p, bool on) {
    auto* border = p->findChild<QFrame*>("ArrangeBorder", Qt::FindDirectChildrenOnly);
    // Switching the border off on a panel that never had one creates nothing.
    if (!border && !on) return;
    if (!border) {
        // The panel is the parent, so Qt deletes the frame with it; later calls find it again by
        // its object name.
        border = new QFrame(p);
        border->setObjectName("ArrangeBorder");
        border->setFrameStyle(QFrame::Box | QFrame::Plain);
        border->setLineWidth(1);
        border->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Fitted on every call, because the panel may have been resized since the frame was made.
    border->setGeometry(p->rect());
    border->setVisible(on);
    if (on) border->raise();
}

}  // namespace

// Turns a scroll position into the projection's share in percent, falling as the bar moves right
// and held between 5 and 90. Position 300 of 1200 gives 75; position 0 gives 100, cut to 90; the
// far right gives 0, raised to 5. An empty range returns 90 before the division.
int16_t ProjectionPercentOf(double value, double maximum) {
    if (maximum <= 0) return 90;
    int16_t p = vb::CInt(100.0 * (1.0 - value / maximum));
    if (p > 90) p = 90;
    if (p < 5) p = 5;
    return p;
}

// The window background, which carries the handles and the pointer frame.
platform::ImageSurface& Fusion::BackdropSurface() {
    // Created on first use as a child of Client and lowered beneath its siblings, so the panels
    // cover whatever part of a handle or frame lies under them.
    if (!Backdrop) {
        Backdrop = new platform::SurfaceView(Client);
        Backdrop->setObjectName("Backdrop");
        Backdrop->setMouseTracking(true);
        Backdrop->setGeometry(Client->rect());
        Backdrop->surface().Resize(std::max(1, Client->width()), std::max(1, Client->height()));
        Backdrop->surface().SetBackColor(platform::QBColor(Draw.BackColorNum));
        Backdrop->surface().Cls();
        Backdrop->lower();
        Backdrop->show();
        // The filter is attached here only at creation, so BackdropEvents has to be set before the
        // first call for this line to take effect.
        if (BackdropEvents) Backdrop->installEventFilter(BackdropEvents);
    }
    // Follows a resized window. The lower bound of 1 keeps the image from having no pixels when
    // the client area is empty.
    if (Backdrop->size() != Client->size()) {
        Backdrop->setGeometry(Client->rect());
        Backdrop->surface().Resize(std::max(1, Client->width()), std::max(1, Client->height()));
    }
    platform::ImageSurface& s = Backdrop->surface();
    // Twips of the client area, 15 a pixel.
    s.Scale(0, 0, Client->width() * Screen.TwipsX, Client->height() * Screen.TwipsY);
    return s;
}

void Fusion::BackdropBox(double x1, double y1, double x2, double y2, long colour, int box) {
    platform::ImageSurface& s = BackdropSurface();
    // Lines draws on the shared Draw.DrawSurface, so the caller's surface is put aside and
    // restored. That lets a box be drawn in the middle of other drawing. The callers here pass box
    // 1 for the pointer frame and 2 for the handles.
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &s;
    Lines(x1, y1, x2, y2, colour, box);
    Draw.DrawSurface = kept;
    Backdrop->update();
}

void Fusion::SectionSoundingOffPanels(int16_t k) {
    Draw.DrawSurface = &BackdropSurface();
    SectionSounding(k);
    // Leaves the window surface selected, not the one the caller had; a caller drawing elsewhere
    // must select its surface again.
    Draw.DrawSurface = &WindowSurface();
}

// ---- Arrange mode ------------------------------------------------------------------------------

void Fusion::mnuArrange_Click() {
    FusionWindowState& f = FusionWin;
    FusionMotionState& m = FusionMotion;
    // The timers stay stopped for the whole switch and restart only after the titles are done.
    TimersOff();
    if (!f.ArrangeMode) {
        // 1.
        f.HighlightedSounding = 0;
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "");
        f.ArrangeMode = -1;
        // Cleared on entry, so on leaving it tells whether a panel was dragged during this round
        // of arranging.
        m.ArrangeChanged = 0;
        mnuArrange->setText("View");
        mnuSaveChanges->setEnabled(false);
        mnuUndoChanges->setEnabled(false);
        PanelHandles();
    } else {
        // 2.
        f.ArrangeMode = 0;
        mnuArrange->setText("Arrange");
        f.SequenceRedraw = 0;
        BackdropSurface().Cls();
        Backdrop->update();
        // Goes over every picture, not just those up to PanelMax; ArrangeBorder passes over the
        // ones without a border.
        for (FusionPicture* p : Picture1) ArrangeBorder(p, false);
        ViewPanels(-1);
        f.HighlightedSounding = 0;
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "");
        // The flag goes to the layout and the two menu items before it is cleared below; clearing
        // it first would lose the change.
        CVLayout.LayoutChanged = m.ArrangeChanged;
        mnuSaveChanges->setEnabled(m.ArrangeChanged != 0);
        mnuUndoChanges->setEnabled(m.ArrangeChanged != 0);
        m.ArrangeChanged = 0;
        Label4->hide();
    }
    // 3.
    Titles();
    TimersOn();
}

void Fusion::PanelHandles() {
    FusionMotionState& m = FusionMotion;
    // 1.
    for (FusionPicture* p : Picture1) p->Label1->hide();
    // Half the side of a handle: 150 twips each way from the corner makes a square of 300, or 20
    // pixels at 15 twips. PanelFinder tests the pointer against the same value, so the drawn and
    // the sensitive areas agree.
    m.HandleSize = 150;
    platform::ImageSurface& s = BackdropSurface();
    s.Cls();
    // 2.
    const long colour = Draw.ForeColorNum;
    // PanelMax is the last panel's index, not a count, so the loop includes it.
    for (int i = 0; i <= CVLayout.PanelMax; ++i) {
        ArrangeBorder(Picture1[i], true);
        const double l = Left(i), t = Top(i), r = l + Width(i), b = t + Height(i);
        BackdropBox(l - m.HandleSize, t - m.HandleSize, l + m.HandleSize, t + m.HandleSize, colour, 2);
        BackdropBox(r - m.HandleSize, b - m.HandleSize, r + m.HandleSize, b + m.HandleSize, colour, 2);
    }
}

void Fusion::PanelFinder(double x, double y) {
    FusionWindowState& f = FusionWin;
    FusionMotionState& m = FusionMotion;
    const CustomViewLayout& l = CVLayout;
    // 1.
    m.PointerShape = 0;
    m.MovePanel = m.SizePanel = -1;
    Picture2->hide();
    // Reaching the background re-arms the sequencer bar: Picture1_MouseMove shows it again on the
    // next suitable panel entered.
    m.SequencerBarShown = 0;
    // 2.
    bool inside = false;
    for (int i = 0; i <= l.PanelMax && !inside; ++i)
        inside = Left(i) <= x && x <= Left(i) + Width(i) && Top(i) <= y && y <= Top(i) + Height(i);
    // 3. Off every panel: the pointer frame goes.
    if (!inside) {
        // FramedPanel is -1 when no frame is drawn, and it is checked against PanelMax before it
        // is used as an index.
        if (f.FramedPanel >= 0 && f.FramedPanel <= l.PanelMax) {
            const int p = f.FramedPanel;
            // The corners must match those the frame was drawn with in Picture1_MouseMove, or
            // parts of the old frame would stay.
            BackdropBox(Left(p) - kFrameMargin, Top(p) - kFrameMargin, Left(p) + Width(p), Top(p) + Height(p),
                        Draw.BackColorNum, 1);
            Picture1[p]->Scroll->hide();
        }
        f.FramedPanel = -1;
    }
    // 4. The first panel's handles first; its move handle before its resize handle.
    const double h = m.HandleSize;
    // For a panel at 3000, 1500 and a handle size of 150, the move handle answers from 2850 to
    // 3150 across and 1350 to 1650 down, edges included. The first hit ends the search, so
    // overlapping handles go to the lower panel index.
    if (f.ArrangeMode) {
        for (int i = 0; i <= l.PanelMax; ++i) {
            const double L = Left(i), T = Top(i), R = L + Width(i), B = T + Height(i);
            if (L - h <= x && x <= L + h && T - h <= y && y <= T + h) {
                m.MovePanel = static_cast<int16_t>(i);
                break;
            }
            if (R - h <= x && x <= R + h && B - h <= y && y <= B + h) {
                m.SizePanel = static_cast<int16_t>(i);
                break;
            }
        }
    }
    // 5.
    if (m.MovePanel >= 0 || m.SizePanel >= 0) {
        m.PointerShape = 99;
        const std::optional<QCursor> hand = platform::LoadCursorFile(Paths.DriveP + kHandArrowCursor);
        // The toolkit's pointing hand where the cursor file is missing.
        Client->setCursor(hand ? *hand : QCursor(Qt::PointingHandCursor));
    } else {
        Client->unsetCursor();
    }
}

void Fusion::Client_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
    FusionMotionState& m = FusionMotion;
    // The press position is not looked at: the handle is the one PanelFinder found at the last
    // pointer move. A press away from the handles sets only this flag and starts no drag.
    m.MouseHeld = -1;
    if (m.MovePanel >= 0) {
        m.Moving = -1;
        // The handles would stay at the old corners while the panel moves, so they are wiped for
        // the drag; PanelHandles draws them again on release.
        BackdropSurface().Cls();
        Backdrop->update();
        Client->setCursor(Qt::SizeAllCursor);
    } else if (m.SizePanel >= 0) {
        m.Sizing = -1;
        BackdropSurface().Cls();
        Backdrop->update();
        Client->setCursor(Qt::SizeFDiagCursor);
    }
}

void Fusion::Client_MouseMove(int /*button*/, int /*shift*/, double x, double y) {
    FusionMotionState& m = FusionMotion;
    // 1.
    if (!FusionWin.LoopKey.empty()) return;
    const auto readout = [this](const std::string& text) {
        Label4->setText(platform::ToQString(text));
        Label4->adjustSize();
        Label4->show();
        Label4->raise();
    };
    const auto pair = [](double a, double b) { return vb::Str(vb::CLng(a)) + " x" + vb::Str(vb::CLng(b)) + " "; };
    if (m.Moving && m.MouseHeld) {
        // 3.
        Picture1[m.MovePanel]->move(Px(x), Px(y));
        m.ArrangeChanged = -1;
        readout(pair(x, y));
        Label4->move(Px(x), Px(y - 400));
        return;
    }
    if (m.Sizing && m.MouseHeld) {
        // 4.
        FusionPicture* p = Picture1[m.SizePanel];
        // The top left corner stays fixed and is read from the widget, so the new size is the
        // pointer's distance from it.
        const double L = p->x() * Screen.TwipsX, T = p->y() * Screen.TwipsY;
        double w = x - L, h = y - T;
        bool raised = false;
        // With the pointer 120 twips right of the left edge the width becomes 200 and the sound
        // plays. The same holds for a pointer left of the edge, where the distance is negative.
        if (w < kMinimumSide) w = kMinimumSide, raised = true;
        if (h < kMinimumSide) h = kMinimumSide, raised = true;
        if (raised) platform::CurrentServices().PlaySound(Paths.DriveP + "thump.wav", true);
        p->setGeometry(Px(L), Px(T), Px(w), Px(h));
        m.ArrangeChanged = -1;
        const std::string text = pair(x - L, y - T);
        readout(text);
        const double textWidth = QFontMetrics(Label4->font()).horizontalAdvance(platform::ToQString(text)) * Screen.TwipsX;
        // Nine tenths of the text lie left of the pointer: a text 1000 twips wide starts 900 to
        // its left.
        Label4->move(Px(x - 0.9 * textWidth), Px(y + 150));
        return;
    }
    // 2.
    const int hovered = FusionWin.FusionPanel;
    // The pointer is now on the background, so the label and scroll bar of the panel last pointed
    // at are hidden. The range check keeps an unset panel number from indexing Picture1.
    if (hovered >= 0 && hovered <= kPanelLast) {
        Picture1[hovered]->Label1->hide();
        Picture1[hovered]->Scroll->hide();
    }
    PanelFinder(x, y);
}

void Fusion::Client_MouseUp(int /*button*/, int /*shift*/, double x, double y) {
    FusionMotionState& m = FusionMotion;
    CustomViewLayout& l = CVLayout;
    // 1.
    m.MouseHeld = 0;
    // Noted before step 5 clears both flags, since step 4 still needs it.
    const bool dragged = m.Moving || m.Sizing;
    // 2.
    if (m.Moving && m.MovePanel >= 0) {
        l.PanelPlace(m.MovePanel, 1) = static_cast<float>(x);
        l.PanelPlace(m.MovePanel, 2) = static_cast<float>(y);
    }
    // 3.
    if (m.Sizing && m.SizePanel >= 0) {
        FusionPicture* p = Picture1[m.SizePanel];
        // The size comes from the widget, so the limit applied during the drag carries over. The
        // limit is applied again because of whole pixels: 200 twips are 13 and a third pixels at
        // 15 twips, and 13 pixels would read back as 195.
        l.PanelSize(m.SizePanel, 1) = static_cast<float>(std::max<double>(kMinimumSide, p->width() * Screen.TwipsX));
        l.PanelSize(m.SizePanel, 2) = static_cast<float>(std::max<double>(kMinimumSide, p->height() * Screen.TwipsY));
        if (!Words.DataSet_s.empty()) SectionSoundingOffPanels(static_cast<int16_t>(Index.SoundingNum));
        FusionWin.SequenceRedraw = 0;
        ViewPanels(m.SizePanel);
    }
    // 4.
    if (dragged) PanelHandles();
    // 5.
    m.Moving = m.Sizing = 0;
    // With both at -1, a new drag can begin only after PanelFinder has found a handle again.
    m.MovePanel = m.SizePanel = -1;
    m.PointerShape = 0;
    Client->unsetCursor();
}

// ---- The pointer over the panels ---------------------------------------------------------------

void Fusion::Picture1_MouseMove(int index, int /*button*/, int /*shift*/, double x, double y) {
    FusionWindowState& f = FusionWin;
    FusionMotionState& m = FusionMotion;
    const CustomViewLayout& l = CVLayout;
    // 1.
    if (!f.LoopKey.empty()) return;
    // 2.
    m.HoverPanel = static_cast<int16_t>(index);
    const std::string& kind = l.PanelDisplay(index);
    int mode = 0;
    bool entered = false;
    if (m.Scrolling) {
        // 3. The projection frame follows the scroll bar once the pointer moves on.
        m.Scrolling = 0;
        Picture1[index]->Scroll->hide();
        // Scroll_Scroll only stores the new position; the panel is redrawn here, once, when the
        // pointer moves over a panel again. The hook may be empty and is tested first.
        if (FusionPointer.MeteogramPanel) FusionPointer.MeteogramPanel(index);
        mode = 2;
        // Counts as a fresh entry although the panel may be the same, so step 6 can put the scroll
        // bar back.
        entered = true;
    } else {
        // 4.
        if (index != f.FramedPanel) {
            if (f.FramedPanel >= 0 && f.FramedPanel <= l.PanelMax) {
                const int p = f.FramedPanel;
                BackdropBox(Left(p) - kFrameMargin, Top(p) - kFrameMargin, Left(p) + Width(p), Top(p) + Height(p),
                            Draw.BackColorNum, 1);
            }
            BackdropBox(Left(index) - kFrameMargin, Top(index) - kFrameMargin, Left(index) + Width(index),
                        Top(index) + Height(index), kFrameColour, 1);
            f.FramedPanel = static_cast<int16_t>(index);
            // Set only when the panel changes, so step 6 runs once for each entry and not at every
            // pointer move.
            entered = true;
        }
        // 5.
        if (f.SectionView)
            mode = Section.iSetX >= 2 ? 2 : 0;
        else
            mode = Index.NumVelts >= 2 ? 1 : 0;
    }
    // 6.
    if (entered && mode != 0) {
        // The mode is narrowed by the kind of panel: mode 1 over a Hodograph becomes 11, while
        // mode 1 over a Cross-Section stays 1 and shows nothing below.
        if (mode == 1 && (kind == "Sounding" || kind == "Hodograph" || kind == "Soundingram" || kind == "Mountain-Wave"))
            mode = 11;
        else if (mode == 2 && kind == "Cross-Section")
            mode = 22;
        else if (mode == 2 && kind == "Meteogram")
            mode = 33;
        if ((mode == 11 || mode == 22) && x > 0 && y > 0 && !m.SequencerBarShown && !f.ArrangeMode &&
            f.HasSoundingPanel) {
            Picture2->move(Px(Left(index)), Px(Top(index)));
            Picture2->show();
            Picture2->raise();
            // Keeps the bar on the first suitable panel while the pointer crosses directly to
            // others; PanelFinder clears it.
            m.SequencerBarShown = -1;
            const long total = mode == 11 ? Index.NumVelts : long(Section.iSetX);
            Label3->setText(platform::ToQString(vb::Str(Index.SoundingNum) + "  of " + vb::Str(total)));
        } else if (mode == 33 && XMeteo.ProjectionPanels[size_t(index)] && x > 0 && y > 0 && !f.ArrangeMode) {
            QScrollBar* bar = Picture1[index]->Scroll;
            // Blocks the bar's signals for this scope, so that setting its range and value is not
            // reported as scrolling by the user.
            const QSignalBlocker quiet(bar);
            const double barHeight = bar->sizeHint().height() * Screen.TwipsY;
            // The bar reaches 100 twips beyond the projection on each side, hence 200 more in
            // width, and its lower edge sits on the projection's bottom.
            bar->setGeometry(Px(f.ProjLeft[size_t(index)] - 100), Px(f.ProjBottom[size_t(index)] - barHeight),
                             Px(f.ProjFullWidth[size_t(index)] + 200), bar->sizeHint().height());
            // The range is the projection's full width, so the bar's value is an offset in the
            // same units as ProjStart, and Scroll_Scroll can store it unchanged.
            bar->setRange(0, vb::CLng(f.ProjFullWidth[size_t(index)]));
            bar->setValue(vb::CLng(f.ProjStart[size_t(index)]));
            bar->show();
        }
    }
    // 7. The section cursor.
    if (kind == "Cross-Section" && !f.ArrangeMode && Index.NumVelts > 0) {
        Draw.DrawSurface = &Picture1[index]->surface();
        PanelFontScale(index);
        // Set before the call, because FusionCursor passes this panel number on to the section
        // drawing.
        f.FusionPanel = static_cast<int16_t>(index);
        FusionCursor(vb::CLng(x), vb::CLng(y));
        // Drawing goes back to the first panel's surface, whichever one was selected before.
        Draw.DrawSurface = &Picture1[0]->surface();
    }
}

void Fusion::Scroll_Scroll(int index) {
    FusionWindowState& f = FusionWin;
    FusionMotionState& m = FusionMotion;
    QScrollBar* bar = Picture1[index]->Scroll;
    if (!bar->isVisible()) return;
    // 1.
    m.Scrolling = -1;
    // Tags count from 1, so index 2 gives "3"; Trim removes the blank Str puts before a positive
    // number.
    f.PanelTag = vb::Trim(vb::Str(index + 1));
    f.FusionPanel = static_cast<int16_t>(index);
    // 2.
    if (index != f.SettingsPanel) {
        GetMGM(f.PanelTag);
        f.SettingsPanel = static_cast<int16_t>(index);
    }
    // 3.
    f.ProjStart[size_t(index)] = static_cast<float>(bar->value());
    // 4.
    MeteoOptions.ProjectionByHours = false;
    // 5.
    MeteoOptions.ProjectionPercent = ProjectionPercentOf(bar->value(), bar->maximum());
    // 6.
    SaveMGM(f.PanelTag);
}

}  // namespace velt
