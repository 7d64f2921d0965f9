#include "xsection/ui/SectionPanelControls.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>
#include <QSignalBlocker>
#include <QStyle>
#include <QWidget>

#include "core/DrawState.h"
#include "core/ScreenMetrics.h"
#include "platform/Colors.h"
#include "platform/QtText.h"
#include "xsection/SectionPanels.h"

namespace velt {
namespace {

QString Name(const char* stem, int n) { return QString("%1%2").arg(stem).arg(n); }

// The size of each kind of control in twips; the placement leaves about this much room
// between one control and the next, left of the diagram.
struct Size {
    int Width, Height;
};
constexpr Size kLabel{500, 80}, kCombo{520, 120}, kCheck{500, 100}, kConfig{400, 140}, kMeteoCombo{420, 125},
    kMeteoConfig{400, 115}, kRefresh{260, 150};

// Right of the controls, at this x, the left scale's labels begin: a control may grow to it.
constexpr double kControlsRight = 1000;
// The smallest text that stays readable, in pixels.
constexpr int kLeastFont = 6;

// The width the widget needs to show its whole text with its present font.
int NeededWidth(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w)) return 0;  // a chooser takes the room it has
    // A button's size hint is at least the style's least button width, more than its text needs.
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        const QStyle* st = b->style();
        return QFontMetrics(b->font()).horizontalAdvance(b->text()) + st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
               2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    }
    return w->sizeHint().width();
}

// Room the frame of a button or a chooser takes above and below its text.
int FramePadding(const QWidget* w) {
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QComboBox*>(w) ? 2 : 0;
}

void Show(QWidget* w, const PanelWidget& s, Size size, const platform::ImageSurface& surface) {
    // The diagram's x is divided by the wide-screen ratio; the controls keep beside it.
    const double ws = Screen.ws > 0 ? Screen.ws : 1;
    const int x = surface.ToPixelX(s.Left / ws), y = surface.ToPixelY(s.Top);
    const int box = std::max(24, surface.ToPixelX((s.Left + size.Width) / ws) - x);
    const int room = std::max(box, surface.ToPixelX(kControlsRight / ws) - x);
    const int height = std::max(10, surface.ToPixelY(s.Top + size.Height) - y);
    // The text scales with the picture, but never so large that the control cuts it: the font
    // is made smaller until the whole text fits the room beside the scale and the height.
    // A check box's square would be cut by a control lower than the style's square.
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        const int square = std::clamp(height - 2, kLeastFont, check->style()->pixelMetric(QStyle::PM_IndicatorHeight));
        if (check->property("square").toInt() != square) {
            check->setProperty("square", square);
            check->setStyleSheet(QString("QCheckBox::indicator { width: %1px; height: %1px; }").arg(square));
        }
    }
    QFont font = w->font();
    int pixels = std::max(kLeastFont + 1, height * 2 / 3);
    for (;;) {
        font.setPixelSize(pixels);
        w->setFont(font);
        const bool fits = NeededWidth(w) <= room && QFontMetrics(font).height() <= height - FramePadding(w);
        if (fits || pixels <= kLeastFont) break;
        --pixels;
    }
    const int width = qobject_cast<QComboBox*>(w) ? room : std::clamp(NeededWidth(w), box, room);
    w->setGeometry(x, y, width, height);
    w->setEnabled(s.Enabled);
    w->setVisible(s.Visible);
}

void ShowCombo(QComboBox* c, const PanelCombo& s, Size size, const platform::ImageSurface& surface) {
    const QSignalBlocker quiet(c);
    bool same = c->count() == int(s.List.size());
    for (int k = 0; same && k < c->count(); ++k) same = c->itemText(k) == platform::ToQString(s.List[size_t(k)]);
    if (!same) {
        c->clear();
        for (const std::string& item : s.List) c->addItem(platform::ToQString(item));
    }
    c->setCurrentIndex(s.ListIndex >= 0 && s.ListIndex < c->count() ? s.ListIndex : -1);
    Show(c, s, size, surface);
}

// The overlay box stands on the picture, which shows through around it, so the screen's
// background is its own; its caption takes the screen's text colour (a disabled box keeps the
// style's greyed caption). The square keeps the style's own colours, its tick visible.
void ScreenColors(QCheckBox* c, long fore) {
    const platform::RgbParts rgb = platform::SplitRgb(fore);
    QPalette p = c->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::WindowText, QColor(rgb.r, rgb.g, rgb.b));
    if (p != c->palette()) c->setPalette(p);
}

}  // namespace

SectionPanelControls::SectionPanelControls(QWidget* host, platform::ImageSurface& surface)
    : QObject(host), host_(host), surface_(surface) {
    constexpr int kAnalysis[5] = {0, 1, 2, 3, 7}, kMeteogram[5] = {0, 4, 5, 6, 8};
    for (int p = 1; p <= 4; ++p) {
        Panel& w = panels_[size_t(p)];
        w.Label3 = new QLabel("Analyze . . .", host);
        w.Label3->setObjectName(Name("Label3_", p - 1));
        w.Analysis = new QComboBox(host);
        w.Analysis->setObjectName(Name("Combo", kAnalysis[p]));
        w.Check = new QCheckBox("Overlay contours", host);
        w.Check->setObjectName(Name("Check", p));
        w.Config = new QPushButton("Interval", host);
        w.Config->setObjectName(Name("cmdConfig", kAnalysis[p]));
        w.Label4 = new QLabel("Meteogram . . .", host);
        w.Label4->setObjectName(Name("Label4_", p - 1));
        w.Meteogram = new QComboBox(host);
        w.Meteogram->setObjectName(Name("Combo", kMeteogram[p]));
        w.MeteoConfig = new QPushButton("Interval", host);
        w.MeteoConfig->setObjectName(Name("cmdConfig", kMeteogram[p]));
        w.Refresh = new QPushButton("Refresh", host);
        w.Refresh->setObjectName(Name("cmdRefresh", p));
        for (QComboBox* c : {w.Analysis, w.Meteogram}) {
            c->setFocusPolicy(Qt::ClickFocus);
            c->setMaxVisibleItems(20);
            c->setMinimumContentsLength(4);
            c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            c->installEventFilter(this);
        }
        for (QWidget* c : std::initializer_list<QWidget*>{w.Label3, w.Analysis, w.Check, w.Config, w.Label4,
                                                          w.Meteogram, w.MeteoConfig, w.Refresh}) {
            c->setMinimumSize(0, 0);
            c->hide();
        }
        const int a = kAnalysis[p], m = kMeteogram[p];
        connect(w.Analysis, &QComboBox::activated, this, [this, a](int index) { Run([=] { PanelComboClick(a, index); }); });
        connect(w.Meteogram, &QComboBox::activated, this, [this, m](int index) { Run([=] { PanelComboClick(m, index); }); });
        connect(w.Check, &QCheckBox::clicked, this, [this, p](bool on) {
            Run([=] {
                XPanels.Panel[size_t(p)].Overlay.Value = on;
                PanelOverlay(p);
            });
        });
        connect(w.Config, &QPushButton::clicked, this, [this, a] { Run([=] { PanelAnalyzeConfig(a); }); });
        connect(w.MeteoConfig, &QPushButton::clicked, this, [this, m] { Run([=] { PanelMeteogramConfig(m); }); });
        connect(w.Refresh, &QPushButton::clicked, this, [this, p] { Run([=] { PanelRefresh(p); }); });
    }
}

template <class F>
void SectionPanelControls::Run(F handler) {
    // The handlers draw on this window's picture.
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &surface_;
    handler();
    Draw.DrawSurface = kept;
    Apply();
    host_->update();
}

void SectionPanelControls::Apply() {
    SectionPanelState& s = XPanels;
    for (int p = 1; p <= 4; ++p) {
        const PanelControlSet& c = s.Panel[size_t(p)];
        Panel& w = panels_[size_t(p)];
        Show(w.Label3, c.AnalyzeLabel, kLabel, surface_);
        ShowCombo(w.Analysis, c.Analysis, kCombo, surface_);
        {
            const QSignalBlocker quiet(w.Check);
            w.Check->setChecked(c.Overlay.Value);
        }
        Show(w.Check, c.Overlay, kCheck, surface_);
        if (s.CheckForeColor >= 0) ScreenColors(w.Check, s.CheckForeColor);
        Show(w.Config, c.Config, kConfig, surface_);
        Show(w.Label4, c.MeteoLabel, kLabel, surface_);
        ShowCombo(w.Meteogram, c.Meteogram, kMeteoCombo, surface_);
        Show(w.MeteoConfig, c.MeteoConfig, kMeteoConfig, surface_);
        Show(w.Refresh, c.Refresh, kRefresh, surface_);
    }
    if (s.FocusControl) {
        const int p = PanelOfControl(s.FocusControl);
        QComboBox* c = AnalysisControlOf(p) == s.FocusControl ? panels_[size_t(p)].Analysis : panels_[size_t(p)].Meteogram;
        if (c->isVisible()) c->setFocus(Qt::OtherFocusReason);
        s.FocusControl = 0;
    }
    if (s.WindowFocus) {
        host_->window()->activateWindow();
        s.WindowFocus = false;
    }
}

void SectionPanelControls::Install() {
    XPanelForm.Apply = [this] { Apply(); };
}

void SectionPanelControls::Remove() { XPanelForm.Apply = nullptr; }

bool SectionPanelControls::eventFilter(QObject* watched, QEvent* e) {
    // The choosers take the mouse only: the form has seen the key already (key preview).
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return qobject_cast<QComboBox*>(watched) != nullptr;
    default:
        return false;
    }
}

}  // namespace velt
