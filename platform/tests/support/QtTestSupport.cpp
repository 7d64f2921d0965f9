#include "platform/tests/support/QtTestSupport.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWidget>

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

bool InScrollingArea(const QWidget& w, const QWidget& window) {
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// The room a control's text needs: its size hint, the text's own measure for a label.
int NeededWidth(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText) return 0;
        int widest = 0;
        for (const QString& line : l->text().split('\n')) widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
        return widest + 2 * l->margin() + 2 * l->frameWidth();
    }
    // A push button's hint holds the style's least width as well; only its text counts here.
    if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
        if (b->text().isEmpty()) return 0;
        QString shown = b->text();
        shown.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&');
        return b->fontMetrics().horizontalAdvance(shown) + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text().isEmpty() ? 0 : b->sizeHint().width();
    return 0;
}

}  // namespace

std::vector<std::string> ControlsThatDoNotFit(const QWidget& window) {
    std::vector<std::string> out;
    const QRect inside = window.rect();
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->isWindow() || InScrollingArea(*w, window)) continue;
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (!inside.contains(r))
            out.push_back(NameOf(*w) + " at " + Geometry(r) + " reaches past the window's " + Geometry(inside));
        const int needed = NeededWidth(*w);
        // A pixel or two of the style's margins is no lost text.
        if (needed > w->width() + 2)
            out.push_back(NameOf(*w) + " is " + std::to_string(w->width()) + " wide, its text needs " +
                          std::to_string(needed));
    }
    return out;
}

}  // namespace velt::test
