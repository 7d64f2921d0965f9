#include "platform/tests/support/QtTestSupport.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QLabel>
#include <QProcess>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/Forms.h"
#include "platform/QtText.h"

namespace velt::test {

std::string RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(30000)) return "<" + program.toStdString() + " did not start>";
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

std::string ModalCaption(const std::string& formName, const std::function<void()>& open,
                         const std::function<bool()>& ready) {
    std::string caption;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        platform::Form* f = platform::Forms::Find(formName);
        if (f == nullptr || !f->isVisible() || !ready()) return;
        look.stop();
        if (f->windowModality() == Qt::ApplicationModal) caption = platform::FromQString(f->windowTitle());
        platform::Forms::Unload(formName);
    });
    look.start();
    open();
    return caption;
}

namespace {

std::string NameOf(const QWidget& w) {
    const std::string name = w.objectName().toStdString();
    return name.empty() ? std::string(w.metaObject()->className()) : name;
}

std::string Geometry(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A control whose face a user reads or presses: a button, a label with text, an input box. A
// frame is not one: the controls drawn over it are its contents even where they are not its
// children.
bool IsReadControl(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return !l->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w);
}

bool InScrollingArea(const QWidget& w, const QWidget& window) {
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// A caption as the style draws it: "&&" is one ampersand, a lone "&" marks the next character.
QString Shown(const QString& text) {
    QString shown = text;
    return shown.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&');
}

// A lone "&" before a blank or at the end underlines nothing a user can press: the caption
// shows an underscore where an ampersand was meant.
bool ShowsLoneAmpersand(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (i + 1 < text.size() && text[i + 1] == '&') {
            ++i;
            continue;
        }
        if (i + 1 == text.size() || text[i + 1].isSpace()) return true;
    }
    return false;
}

// The caption of a control that draws its text with an underlined access key.
QString MnemonicText(const QWidget& w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title();
    return {};
}

// The room a control's text needs: its size hint, the text's own measure for a label.
int NeededWidth(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return 0;
        if (l->wordWrap()) {
            // A wrapped label breaks between words only: its longest word needs the room.
            int longest = 0;
            for (const QString& word : l->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                longest = std::max(longest, l->fontMetrics().horizontalAdvance(word));
            return longest + 2 * l->margin() + 2 * l->frameWidth();
        }
        int widest = 0;
        for (const QString& line : l->text().split('\n')) widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
        return widest + 2 * l->margin() + 2 * l->frameWidth();
    }
    // A push button's hint holds the style's least width as well; only its text counts here,
    // and a button as wide as the style's own hint shows its text whole.
    if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
        if (b->text().isEmpty()) return 0;
        return std::min(b->sizeHint().width(), b->fontMetrics().horizontalAdvance(Shown(b->text())) +
                                                   2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b));
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text().isEmpty() ? 0 : b->sizeHint().width();
    return 0;
}

// The height a word-wrapped label needs at its present width; 0 for any other control.
int NeededHeight(const QWidget& w) {
    const auto* l = qobject_cast<const QLabel*>(&w);
    if (!l || !l->wordWrap() || l->text().isEmpty()) return 0;
    return l->heightForWidth(l->width());
}

}  // namespace

std::vector<std::string> ControlsThatDoNotFit(const QWidget& window) {
    std::vector<std::string> out;
    const QRect inside = window.rect();
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->isWindow() || InScrollingArea(*w, window)) continue;
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        const QWidget* parent = w->parentWidget();
        if (!inside.contains(r))
            out.push_back(NameOf(*w) + " at " + Geometry(r) + " reaches past the window's " + Geometry(inside));
        else if (parent && parent != &window && !parent->rect().contains(w->geometry()))
            // A parent clips its children: what lies past its edge is not drawn at all.
            out.push_back(NameOf(*w) + " at " + Geometry(w->geometry()) + " reaches past " + NameOf(*parent) +
                          "'s " + Geometry(parent->rect()));
        // A laid-out control squeezed below the least room its layout asks for draws its
        // controls over one another or as a thin strip.
        if (const QLayout* l = w->layout(); l && l->isEnabled() && !qobject_cast<const QAbstractScrollArea*>(w)) {
            const QSize least = l->minimumSize();
            if (w->width() + 2 < least.width() || w->height() + 2 < least.height())
                out.push_back(NameOf(*w) + " is " + std::to_string(w->width()) + "x" + std::to_string(w->height()) +
                              ", its controls need " + std::to_string(least.width()) + "x" +
                              std::to_string(least.height()));
        }
        const int needed = NeededWidth(*w);
        // A pixel or two of the style's margins is no lost text.
        if (needed > w->width() + 2)
            out.push_back(NameOf(*w) + " is " + std::to_string(w->width()) + " wide, its text needs " +
                          std::to_string(needed));
        if (const int tall = NeededHeight(*w); tall > w->height() + 2)
            out.push_back(NameOf(*w) + " is " + std::to_string(w->height()) + " high, its wrapped text needs " +
                          std::to_string(tall));
        if (ShowsLoneAmpersand(MnemonicText(*w)))
            out.push_back(NameOf(*w) + " shows an underscore for the lone '&' of \"" +
                          MnemonicText(*w).toStdString() + "\"");
    }
    // Controls of one parent that lie over one another hide each other's texts; only controls a
    // user reads or presses count, not empty labels, panels or frames.
    std::vector<const QWidget*> parents{&window};
    for (const QWidget* p : window.findChildren<QWidget*>()) parents.push_back(p);
    for (const QWidget* p : parents) {
        if (p != &window && (p->isWindow() || !p->isVisibleTo(&window) || InScrollingArea(*p, window))) continue;
        std::vector<const QWidget*> kids;
        for (QObject* o : p->children()) {
            const auto* k = qobject_cast<const QWidget*>(o);
            if (k && !k->isWindow() && k->isVisibleTo(&window) && IsReadControl(*k)) kids.push_back(k);
        }
        for (size_t i = 0; i < kids.size(); ++i)
            for (size_t j = i + 1; j < kids.size(); ++j) {
                const QRect both = kids[i]->geometry().intersected(kids[j]->geometry());
                // Neighbours that share a frame line do not hide anything.
                if (both.width() > 2 && both.height() > 2)
                    out.push_back(NameOf(*kids[i]) + " at " + Geometry(kids[i]->geometry()) + " and " + NameOf(*kids[j]) +
                                  " at " + Geometry(kids[j]->geometry()) + " lie over one another");
            }
    }
    return out;
}

void LeftClickAt(QWidget& w, QPointF at) {
    const QPointF global = w.mapToGlobal(at);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, at, global, Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

void PressArrow(QScrollBar& bar, bool first) {
    QStyleOptionSlider o;
    o.initFrom(&bar);
    o.orientation = bar.orientation();
    if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.minimum = bar.minimum();
    o.maximum = bar.maximum();
    o.sliderPosition = bar.sliderPosition();
    o.sliderValue = bar.value();
    o.singleStep = bar.singleStep();
    o.pageStep = bar.pageStep();
    o.upsideDown = bar.invertedAppearance();
    const QRect r = bar.style()->subControlRect(QStyle::CC_ScrollBar, &o,
                                                first ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, &bar);
    LeftClickAt(bar, r.center());
}

void PressSpinArrow(QAbstractSpinBox& box, bool up) {
    QStyleOptionSpinBox o;
    o.initFrom(&box);
    o.subControls = QStyle::SC_All;
    o.buttonSymbols = box.buttonSymbols();
    o.frame = box.hasFrame();
    o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect r = box.style()->subControlRect(QStyle::CC_SpinBox, &o,
                                                up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &box);
    LeftClickAt(box, r.center());
}

void PressKey(QWidget& window, int key, const QString& text) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(t, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &e);
    }
}

void WaitUntilExposed(QWidget& window) {
    for (int k = 0; k < 200; ++k) {
        const QWindow* handle = window.window()->windowHandle();
        if (handle && handle->isExposed()) return;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

PaintedFills::PaintedFills(QProgressBar& bar) : bar_(&bar) { bar.installEventFilter(this); }

PaintedFills::~PaintedFills() {
    if (bar_) bar_->removeEventFilter(this);
}

bool PaintedFills::eventFilter(QObject* watched, QEvent* e) {
    if (bar_ && watched == bar_ && e->type() == QEvent::Paint) {
        const double range = bar_->maximum() - bar_->minimum();
        fills.push_back(range > 0 ? 100.0 * (bar_->value() - bar_->minimum()) / range : 0.0);
    }
    return false;
}

}  // namespace velt::test
