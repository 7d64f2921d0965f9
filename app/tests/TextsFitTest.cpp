// Every window of the program read as a user reads it, at its opening size and maximised on a
// 1600x1000 screen: each caption of a label, check box, option button, command button, frame and
// grid heading has the room its text needs, and no two texts of a drawing stand over one another,
// run off the picture or lie under a control. The program is set up as `velt` sets itself up;
// every form of the registry is opened, and every display of the main window is drawn on each of
// the shared real files. VELT_TEXTFIT_TRACE set prints each window read and each fault as it is
// found; VELT_TEXTFIT_SHOTS names a folder that receives a picture of each window read.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/startup/SupportFiles.h"
#include "app/tests/support/TextInk.h"
#include "app/tests/support/WalkState.h"
#include "app/ui/ProgramWindows.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"
#include "platform/PainterSurface.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "analysis/UpwindForecast.h"
#include "formats/ui/LidarWindow.h"
#include "mainwindow/ForecastMap.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionPanels.h"
#include "xsection/SectionState.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionWindowWords.h"
#include "tools/selector/ui/FileListWindow.h"
#include "xsection/tests/SectionDatasetFixtures.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/IntervalSetForm.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

std::string NameOf(const QWidget& w) {
    const std::string name = w.objectName().toStdString();
    return name.empty() ? std::string(w.metaObject()->className()) : name;
}

// A text as a failure names it: its first line, cut after 60 characters.
std::string Quoted(const QString& s) {
    QString first = s.section('\n', 0, 0);
    if (first.size() > 60 || first.size() < s.size()) first = first.left(60) + "...";
    return "\"" + first.toStdString() + "\"";
}

// The part of w a user sees, in w's own pixels: its rectangle cut by every parent's, up to its
// window, or up to the scrolling area it lies in (what is scrolled away comes into view).
QRect SeenPart(const QWidget& w) {
    const QWidget* window = w.window();
    QRect seen(w.mapTo(window, QPoint(0, 0)), w.size());
    const QWidget* p = w.parentWidget();
    for (; p && p != window; p = p->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (area && area->viewport() == p && !qobject_cast<const QAbstractItemView*>(area)) break;
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    }
    if (p == window) seen &= window->rect();
    return seen.translated(-w.mapTo(window, QPoint(0, 0)));
}

// A caption as the style draws it: "&&" is one ampersand, a lone "&" marks the next character.
QString Shown(const QString& text) {
    QString shown = text;
    return shown.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&');
}

// The height of a line of text's glyphs: a control shows a line whole when its glyphs fit,
// whatever the font's leading.
int InkHeight(const QFontMetrics& fm, const QString& line) { return fm.tightBoundingRect(line).height(); }

// The room a control's caption needs; empty for a control without one.
QSize CaptionNeeds(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().trimmed().isEmpty() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return {};
        if (!l->wordWrap()) {
            const QSize hint = l->sizeHint();
            return l->text().contains('\n') ? hint : QSize(hint.width(), InkHeight(l->fontMetrics(), l->text()));
        }
        // A wrapped label breaks between words only: its longest word needs the width.
        int longest = 0;
        for (const QString& word : l->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            longest = std::max(longest, l->fontMetrics().horizontalAdvance(word));
        return {longest + 2 * l->margin() + 2 * l->frameWidth(), l->heightForWidth(SeenPart(*l).width())};
    }
    if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
        // A push button's face holds its text inside the frame; the hint's margins and least
        // width are air around it.
        const QString text = Shown(b->text());
        if (text.trimmed().isEmpty()) return {};
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        return {b->fontMetrics().horizontalAdvance(text) + 2 * frame, InkHeight(b->fontMetrics(), text)};
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        // A check box or option button: its mark, the gap and the text across; the taller of
        // the mark and the text's glyphs down.
        const QString text = Shown(b->text());
        if (text.trimmed().isEmpty()) return {};
        const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
        const int mark = b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, b);
        return {b->sizeHint().width(), std::max(mark, InkHeight(b->fontMetrics(), text))};
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        if (Shown(g->title()).trimmed().isEmpty()) return {};
        return {g->fontMetrics().horizontalAdvance(Shown(g->title())) + 16, 0};
    }
    return {};
}

std::string CaptionOf(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return Quoted(l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return Quoted(b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) return Quoted(g->title());
    return {};
}

// Where a control draws its caption, in its own pixels: a label its text as aligned, a button
// its text in the middle of its face, a check box or option button its text after the mark, a
// frame its title.
QRect TextRect(const QWidget& w) {
    const QFontMetrics fm = w.fontMetrics();
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        const QRect inside = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QSize text = l->wordWrap() ? QSize(inside.width(), l->heightForWidth(inside.width())) : fm.size(0, l->text());
        return QStyle::alignedRect(l->layoutDirection(), l->alignment(), text.boundedTo(inside.size()), inside);
    }
    if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
        const QString text = Shown(b->text());
        const QSize size(fm.horizontalAdvance(text), InkHeight(fm, text));
        return QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter, size.boundedTo(b->size()), b->rect());
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
        const QRect contents =
            b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, b);
        const QString text = Shown(b->text());
        const QSize size(fm.horizontalAdvance(text), InkHeight(fm, text));
        return QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size, contents) & b->rect();
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    }
    return w.rect();
}

// The same in its parent's pixels. A push button hides whatever lies under its whole face.
QRect TextArea(const QWidget& w) {
    if (qobject_cast<const QPushButton*>(&w)) return w.geometry();
    return TextRect(w).translated(w.pos());
}

// The cells of a grid whose text does not fit: a word wider than its column, or more wrapped
// lines than its row holds. Only the cells in view count; the others are the scroll bars'.
std::vector<std::string> CellsCut(const QTableView& grid) {
    std::vector<std::string> out;
    const QAbstractItemModel* model = grid.model();
    if (!model) return out;
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const QRect port = grid.viewport()->rect();
    for (int r = 0; r < model->rowCount(); ++r) {
        if (grid.isRowHidden(r)) continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (grid.isColumnHidden(c)) continue;
            const QModelIndex at = model->index(r, c);
            const QRect cell = grid.visualRect(at);
            if (!cell.intersects(port)) continue;
            const QString text = at.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty()) continue;
            const QVariant f = at.data(Qt::FontRole);
            const QFontMetrics fm(f.isValid() ? f.value<QFont>() : grid.font());
            // The text stands inside the margins; a wrapped text is laid out line by line as the
            // grid lays it out, and a line wider than the room, or lines below the cell, are cut.
            const int room = cell.width() - 2 * margin;
            int wide = 0, high = 0;
            if (grid.wordWrap()) {
                QTextLayout layout(text, f.isValid() ? f.value<QFont>() : grid.font());
                QTextOption wrap;
                wrap.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(wrap);
                layout.beginLayout();
                double down = 0, across = 0;
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(std::max(room, 1));
                    down += line.height();
                    across = std::max(across, line.naturalTextWidth());
                }
                layout.endLayout();
                wide = static_cast<int>(std::ceil(across));
                high = static_cast<int>(std::ceil(down));
            } else {
                wide = fm.horizontalAdvance(text);
                high = fm.height();
            }
            if (wide > room || high > cell.height())
                out.push_back(NameOf(grid) + " cell " + std::to_string(r) + "," + std::to_string(c) + " " + Quoted(text) +
                              " is " + std::to_string(cell.width()) + "x" + std::to_string(cell.height()) +
                              ", its text needs " + std::to_string(wide + 2 * margin) + "x" + std::to_string(high));
        }
    }
    return out;
}

// Every caption of the window that a user cannot read whole: a label, check box, option button,
// command button or frame whose text needs more room than the part of it that shows, and a grid
// heading narrower than its text.
std::vector<std::string> CaptionsCut(const QWidget& window) {
    std::vector<std::string> out;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->window() != &window) continue;
        if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
            if (!header->model() || header->orientation() != Qt::Horizontal) continue;
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i) || header->sectionSize(i) <= 0) continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                int widest = 0;
                for (const QString& line : text.split('\n')) widest = std::max(widest, header->fontMetrics().horizontalAdvance(line));
                if (!text.trimmed().isEmpty() && widest + 2 * margin > header->sectionSize(i) + 2)
                    out.push_back(NameOf(*w->parentWidget()) + " heading " + Quoted(text) + " is " +
                                  std::to_string(header->sectionSize(i)) + " wide, its text needs " +
                                  std::to_string(widest + 2 * margin));
            }
            continue;
        }
        if (const auto* grid = qobject_cast<const QTableView*>(w)) {
            for (const std::string& f : CellsCut(*grid)) out.push_back(f);
            continue;
        }
        const QSize needs = CaptionNeeds(*w);
        if (needs.width() <= 0) continue;
        // A caption wholly out of view (a part of a window its width leaves out) is not shown;
        // one that shows in part is cut.
        const QRect text = TextRect(*w), seen = SeenPart(*w);
        // Less than a letter of it showing is no text a user reads: the edge of a window that
        // leaves a column of its layout out of view passes over the column's captions.
        if ((text & seen).width() < w->fontMetrics().averageCharWidth()) continue;
        // A pixel or two of the style's margins across is no lost text; down, the glyphs count.
        if (needs.width() > w->width() + 2 || needs.height() > w->height())
            out.push_back(NameOf(*w) + " " + CaptionOf(*w) + " is " + std::to_string(w->width()) + "x" +
                          std::to_string(w->height()) + ", its text needs " + std::to_string(needs.width()) + "x" +
                          std::to_string(needs.height()));
        else if (!seen.adjusted(-2, -2, 2, 2).contains(text))
            out.push_back(NameOf(*w) + " " + CaptionOf(*w) + " shows " + std::to_string((text & seen).width()) + "x" +
                          std::to_string((text & seen).height()) + " of its text's " + std::to_string(text.width()) +
                          "x" + std::to_string(text.height()) + ": its parent or window cuts it");
    }
    // Two captions of one parent drawn over one another.
    std::vector<const QWidget*> parents{&window};
    for (const QWidget* p : window.findChildren<QWidget*>())
        if (p->isVisibleTo(&window) && p->window() == &window) parents.push_back(p);
    for (const QWidget* p : parents) {
        std::vector<std::pair<const QWidget*, QRect>> texts;
        for (QObject* o : p->children()) {
            const auto* k = qobject_cast<const QWidget*>(o);
            if (!k || k->isWindow() || !k->isVisibleTo(&window) || CaptionNeeds(*k).width() <= 0) continue;
            texts.emplace_back(k, TextArea(*k));
        }
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const QRect both = texts[i].second.intersected(texts[j].second);
                if (both.width() > 2 && both.height() > 2)
                    out.push_back(NameOf(*texts[i].first) + " " + CaptionOf(*texts[i].first) + " and " +
                                  NameOf(*texts[j].first) + " " + CaptionOf(*texts[j].first) + " lie over one another");
            }
    }
    return out;
}

// --- Texts of the drawings -------------------------------------------------------------------

// The pixels a text's glyphs cover on its surface.
struct Ink {
    QString text;
    QRgb color = 0;
    QRect box;                 // the glyphs' bounds
    std::vector<QPoint> dots;  // every pixel they cover
    std::set<std::pair<int, int>> at;
};

Ink InkOf(const platform::DrawnText& t) {
    Ink ink;
    ink.text = t.text;
    ink.color = t.color.rgb() & 0xFFFFFF;
    for (const QPoint& d : test::GlyphPixels(t)) {
        ink.dots.push_back(d);
        ink.at.insert({d.x(), d.y()});
        ink.box |= QRect(d, QSize(1, 1));
    }
    return ink;
}

// Records every text drawn on a screen picture, until the picture is cleared or goes.
class TextRecorder : public platform::TextWatch {
public:
    TextRecorder() { platform::PainterSurface::Watch = this; }
    ~TextRecorder() override { platform::PainterSurface::Watch = nullptr; }
    void Drawn(const platform::PainterSurface& on, const platform::DrawnText& text) override {
        if (dynamic_cast<const platform::ImageSurface*>(&on)) texts_[&on].push_back(text);
    }
    void Cleared(const platform::PainterSurface& s) override { texts_.erase(&s); }
    void Gone(const platform::PainterSurface& s) override { texts_.erase(&s); }
    const std::vector<platform::DrawnText>* On(const platform::PainterSurface& s) const {
        auto it = texts_.find(&s);
        return it == texts_.end() ? nullptr : &it->second;
    }

private:
    std::map<const platform::PainterSurface*, std::vector<platform::DrawnText>> texts_;
};

// Whether `other` is drawn over `view` where both are: a child of the view, or a later sibling
// of the view or of one of its parents (or a child of one).
bool DrawnOver(const QWidget& other, const QWidget& view) {
    if (view.isAncestorOf(&other)) return true;
    for (const QWidget* v = &view; v->parentWidget() && !v->isWindow(); v = v->parentWidget()) {
        const QObjectList& kids = v->parentWidget()->children();
        const qsizetype mine = kids.indexOf(const_cast<QWidget*>(v));
        for (qsizetype k = mine + 1; k < kids.size(); ++k) {
            const auto* w = qobject_cast<const QWidget*>(kids[k]);
            if (w && (w == &other || w->isAncestorOf(&other))) return true;
        }
    }
    return false;
}

// Two ink sets that touch: a pixel of one within `gap` pixels across of a pixel of the other on
// the same row. Texts drawn that close read as one.
bool Touch(const Ink& a, const Ink& b, int gap) {
    if (!a.box.adjusted(-gap, 0, gap, 0).intersects(b.box)) return false;
    for (const QPoint& d : a.dots)
        for (int dx = -gap; dx <= gap; ++dx)
            if (b.at.count({d.x() + dx, d.y()})) return true;
    return false;
}

// Every text of the picture a user cannot read: two texts over one another or run together, a
// text that runs off the part of the picture that shows, or that a control covers.
std::vector<std::string> TextsSpoilt(const platform::SurfaceView& view, const TextRecorder& recorder) {
    std::vector<std::string> out;
    const platform::ImageSurface& surface = const_cast<platform::SurfaceView&>(view).surface();
    const std::vector<platform::DrawnText>* drawn = recorder.On(surface);
    if (!drawn) return out;
    const QImage& image = surface.shown();
    std::vector<Ink> drawnInks;
    for (const platform::DrawnText& t : *drawn) {
        if (t.text.trimmed().isEmpty()) continue;
        Ink ink = InkOf(t);
        if (!ink.dots.empty()) drawnInks.push_back(std::move(ink));
    }
    // A text still there: more than a quarter of its glyphs' pixels in its colour and not under
    // a text drawn after it. A text cleared by a box, or written over by a later one, is gone;
    // one that a later text or line covers in part still shows, and is read with what covers it.
    std::vector<Ink> inks;
    std::set<std::pair<int, int>> later;
    for (auto it = drawnInks.rbegin(); it != drawnInks.rend(); ++it) {
        int kept = 0, inside = 0;
        for (const QPoint& d : it->dots) {
            if (!image.rect().contains(d)) continue;
            ++inside;
            if ((image.pixel(d) & 0xFFFFFF) == it->color && !later.count({d.x(), d.y()})) ++kept;
        }
        later.insert(it->at.begin(), it->at.end());
        if (inside == 0 || kept * 4 <= inside) continue;
        inks.insert(inks.begin(), std::move(*it));
    }
    const QRect seen = SeenPart(view) & image.rect();
    std::vector<const QWidget*> over;
    for (const QWidget* w : view.window()->findChildren<QWidget*>())
        if (w != &view && w->isVisibleTo(view.window()) && !w->isAncestorOf(&view) && DrawnOver(*w, view)) over.push_back(w);
    for (const Ink& ink : inks) {
        const QString where = QString(" at %1,%2").arg(ink.box.x()).arg(ink.box.y());
        if (!seen.contains(ink.box))
            out.push_back(Quoted(ink.text) + where.toStdString() + " runs off the picture's " +
                          std::to_string(seen.width()) + "x" + std::to_string(seen.height()) + " that shows");
        for (const QWidget* w : over) {
            const QWidget* window = view.window();
            const QRect r(w->mapTo(window, QPoint(0, 0)) - view.mapTo(window, QPoint(0, 0)), w->size());
            if (r.intersects(ink.box))
                out.push_back(Quoted(ink.text) + where.toStdString() + " lies under " + NameOf(*w));
        }
    }
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (Touch(inks[i], inks[j], 1))
                out.push_back(Quoted(inks[i].text) + QString(" at %1,%2").arg(inks[i].box.x()).arg(inks[i].box.y()).toStdString() +
                              " and " + Quoted(inks[j].text) +
                              QString(" at %1,%2").arg(inks[j].box.x()).arg(inks[j].box.y()).toStdString() +
                              " stand over one another");
    return out;
}

void Settle() { test::SettleWindows(); }

// Records every question and answers as a user who wants nothing done.
class DecliningPrompts : public platform::ScriptedPrompts {
public:
    DecliningPrompts() : ScriptedPrompts(false) {}
    int MsgBox(const platform::MessageBoxRequest& r) override {
        ScriptedPrompts::MsgBox(r);
        namespace st = platform::style;
        namespace an = platform::answer;
        switch (r.style & 7) {
            case st::OKCancel:
            case st::YesNoCancel:
            case st::RetryCancel: return an::Cancel;
            case st::YesNo: return an::No;
            case st::AbortRetryIgnore: return an::Abort;
            default: return an::OK;
        }
    }
    using platform::ScriptedPrompts::MsgBox;
};

class TextsFitTest : public test::ProgramWalkFixture {
protected:
    void SetUp() override {
        ProgramWalkFixture::SetUp();
        MainView.EndProgram = [] {};
        platform::Forms::Register(kSectionFormName, [] {
            auto* f = new CrossSectionForm();
            f->endProgram = [] {};
            return f;
        });
        looker_.setInterval(30);
        QObject::connect(&looker_, &QTimer::timeout, [this] { LookAtNewWindows(); });
        looker_.start();
    }
    void TearDown() override {
        looker_.stop();
        CloseAll();
        MainView.EndProgram = nullptr;
        platform::Forms::Register<CrossSectionForm>(kSectionFormName);
        ProgramWalkFixture::TearDown();
    }
    void CloseAll() { test::CloseProgramWindows(); }

    // What a user reads wrong in the window, at the size it has now and maximised.
    void Inspect(QWidget& shown, const std::string& what) {
        const std::string name = NameOf(shown);
        QPointer<QWidget> window(&shown);
        auto note = [&](const std::string& size) {
            if (!window || !window->isVisible()) return;
            if (const char* shots = std::getenv("VELT_TEXTFIT_SHOTS")) {
                std::string file = name + " " + what + " " + size;
                for (char& c : file)
                    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                window->grab().save(QString::fromStdString(std::string(shots) + "/" + file + ".png"));
            }
            for (const std::string& f : CaptionsCut(*window)) Found(name, what + ", " + size, f);
            for (const platform::SurfaceView* v : window->findChildren<platform::SurfaceView*>())
                if (v->isVisibleTo(window))
                    for (const std::string& f : TextsSpoilt(*v, recorder_)) Found(name, what + ", " + size, NameOf(*v) + ": " + f);
        };
        Settle();
        if (std::getenv("VELT_TEXTFIT_TRACE") && window) {
            std::fprintf(stderr, "  look at %s (%dx%d) for %s:", name.c_str(), window->width(), window->height(), what.c_str());
            for (platform::SurfaceView* v : window->findChildren<platform::SurfaceView*>()) {
                const auto* t = recorder_.On(v->surface());
                std::fprintf(stderr, " %s %dx%d%s texts %d;", NameOf(*v).c_str(), v->width(), v->height(),
                             v->isVisibleTo(window) ? "" : " hidden", t ? int(t->size()) : 0);
            }
            std::fprintf(stderr, "\n");
        }
        note("opening size");
        if (!window) return;
        // A window of a set size cannot be maximised (the window manager keeps its size).
        if (window->minimumSize() == window->maximumSize()) return;
        const QSize normal = window->size();
        window->showMaximized();
        Settle();
        if (window && window->size() != normal) note("maximised");
        if (window) window->showNormal();
        Settle();
    }
    void Found(const std::string& window, const std::string& how, const std::string& fault) {
        const std::string key = window + ": " + fault;
        if (found_.count(key)) return;
        found_[key] = how;
        if (std::getenv("VELT_TEXTFIT_TRACE")) std::fprintf(stderr, "%s (%s)\n", key.c_str(), how.c_str());
    }
    // Each window that comes up while a form opens or a display is drawn: read at both sizes,
    // then closed as the user closes it.
    void LookAtNewWindows() {
        // A window that comes up while one is being read (a question its activation asks) is read
        // too: a timer does not fire again while its own handler runs, this one does.
        QTimer nested;
        nested.setInterval(30);
        QObject::connect(&nested, &QTimer::timeout, [this] { LookAtNewWindows(); });
        nested.start();
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) shown.emplace_back(w);
        for (const QPointer<QWidget>& p : shown) {
            QWidget* w = p.data();
            if (!w || !w->isVisible() || qobject_cast<QMenu*>(w) || w->windowType() == Qt::ToolTip) continue;
            if (keep_.count(w) || keepNames_.count(w->objectName().toStdString()) || std::any_of(seen_.begin(), seen_.end(), [w](const QPointer<QWidget>& s) { return s == w; }))
                continue;
            seen_.emplace_back(w);
            if (auto act = beforeLook_.find(w->objectName().toStdString()); act != beforeLook_.end()) {
                act->second(*w);
                Settle();
                if (!p) continue;
            }
            Inspect(*w, opening_);
            if (!p) continue;
            // The sounding selector of a file of several soundings: the first one is plotted.
            if (auto* list = qobject_cast<FileListForm*>(w)) {
                if (list->List1->count() > 0) list->List1->setCurrentRow(0);
                list->SSCommand1->click();
                if (!p || !w->isVisible()) continue;
            }
            if (auto* f = qobject_cast<platform::Form*>(w)) {
                Words.OtherMSG = "unloader";
                if (!f->Unload(platform::unloadmode::FormCode) && f->isVisible()) f->hide();
                Words.OtherMSG.clear();
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
                d->reject();
            } else {
                w->close();
            }
        }
    }

    // The main window with the file open, as the user opens it.
    platform::Form* OpenMain(const std::string& sample) {
        CloseAll();
        keep_.clear();
        const std::string copy = dir.path() + "/data/" + fs::path(sample).filename().string();
        if (!fs::exists(copy)) fs::copy_file(sample, copy);
        ResetState();
        prompts.clear();
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        keep_.insert(&w);
        platform::Forms::Show("Sounding");
        Settle();
        prompts.answerFiles({copy});
        const std::string road = opening_;
        opening_ = fs::path(sample).filename().string() + " opened";
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        // A file of several soundings asks which one: the first.
        for (int k = 0; k < 20 && Snd.VELTNAME.empty(); ++k) {
            Settle();
            LookAtNewWindows();
        }
        Settle();
        prompts.clear();
        opening_ = road;
        return &w;
    }

    // The section window on the time section of the file's soundings, as the main window's
    // quick plot opens it.
    platform::Form* OpenSection(const std::string& file) {
        OpenMain(file);
        keepNames_.insert(kSectionFormName);
        platform::FindMenuItem(platform::Forms::Find("Sounding"), "mnuQuick")->trigger();
        Settle();
        keepNames_.clear();
        platform::Form* x = platform::Forms::Find(kSectionFormName);
        if (x) keep_.insert(x);
        return x;
    }

    // The section window on a section along three stations, opened from its dataset file.
    platform::Form* OpenStationSection() {
        CloseAll();
        keep_.clear();
        ResetState();
        auto& x = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        keep_.insert(&x);
        platform::Forms::Show(kSectionFormName);
        Settle();
        test::MadeDataset d;
        d.stamp = "6946/XS01";
        for (int k = 1; k <= 3; ++k)
            d.segments.push_back(test::MadeSegment("7235" + std::to_string(k) + "_OUN_2011052212.txt",
                                                   "info " + std::to_string(k), 30 + 0.5 * k, 97 + k, 8, 6));
        prompts.answerFiles({dir.write("sections/three.crx", test::DatasetText(d))});
        seen_.clear();
        platform::FindMenuItem(&x, "mnuOpenSection")->trigger();
        Settle();
        return &x;
    }

    std::map<std::string, std::string> found_;  // fault -> where it was seen
    std::string opening_;
    std::set<QWidget*> keep_;
    std::set<std::string> keepNames_;
    // What the user does in a window before it is read, by the window's name.
    std::map<std::string, std::function<void(QWidget&)>> beforeLook_;
    std::vector<QPointer<QWidget>> seen_;
    QTimer looker_;
    TextRecorder recorder_;
    DecliningPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

// Texts that stand together where the layout of their display puts them, each with its reason.
// The test fails on a fault not listed here, and on a listed one it no longer sees.
struct Kept {
    const char* fault;
    const char* reason;
};
const Kept kKept[] = {
    {"Sounding: SoundingDiagram: \"KM, AGL\" and \" 2\" stand over one another",
     "the thermogram's turned title stands 250 units left of its narrow panel, 18 pixels high, where the km "
     "labels stand"},
    {"Sounding: SoundingDiagram: \"KM, AGL\" and \" 3\" stand over one another", "as above, the next km label"},
    {"Sounding: SoundingDiagram: \"KM, AGL\" and \" 4\" stand over one another", "as above, the next km label"},
    {"Sounding: SoundingDiagram: \"(x1000)\" and \"FT\" stand over one another",
     "the thermogram's two turned feet titles stand 30 units and 125 units apart, each 13 or 18 pixels high"},
    {"Sounding: SoundingDiagram: \".2\" and \"Cloud depth ratio\" stand over one another",
     "the hail panel's turned title stands its own height plus 210 units left of the panel, its labels 1.2 "
     "label widths left of it"},
    {"Sounding: SoundingDiagram: \".3\" and \"Cloud depth ratio\" stand over one another", "as above"},
    {"Sounding: SoundingDiagram: \".4\" and \"Cloud depth ratio\" stand over one another", "as above"},
    {"Sounding: SoundingDiagram: \".5\" and \"Cloud depth ratio\" stand over one another", "as above"},
    {"Sounding: SoundingDiagram: \"Cloud depth ratio\" and \"|\" stand over one another",
     "the hail panel's title reaches up into the step buttons a file of several soundings shows at the top left"},
    {"Sounding: SoundingDiagram: \">\" and \"|\" stand over one another",
     "the step button's last-sounding mark is drawn as the two glyphs > and | side by side"},
    {"Sounding: SoundingDiagram: \"400\" and \"300\" stand over one another",
     "the front display labels each layer's point where its winds put it; two points lie together"},
    {"Sounding: SoundingDiagram: \"997\" and \"925\" stand over one another",
     "as above: the San Diego surface and 925 mb winds, 355 deg and 15 deg at 3 kt, lie together by the centre"},
    {"Sounding: SoundingDiagram: \" 20 \" and \"400\" stand over one another",
     "as above: a layer's point lies on the hodograph's ring label"},
    {"Sounding: SoundingDiagram: \"10\" and \"992\" stand over one another", "as above: a layer's point and an axis label"},
    {"Sounding: SoundingDiagram: \"KM\" lies under VScroll1(0)",
     "the Layer Analyzer's first scroll bar stands at the diagram's right edge from 130 units above its top, "
     "over the height scale's title"},
    {"Sounding: SoundingDiagram: \" Plotted 33 of 3450 winds\" and \"2\" stand over one another",
     "the note of the thinned winds ends where the diagram's frame ends, under the number box of the Layer "
     "Analyzer's second scroll bar"},
    {"Sounding: SoundingDiagram: \"Relative\" and \" (mb)    MSL    AGL   (deg) (kts)\" stand over one another",
     "the hodograph view's drawn ground/storm-relative button stands at the top right of its table, over the "
     "heading"},
    {"Sounding: SoundingDiagram: \"Ground\" lies under SSCommand16",
     "the front layer buttons the hodograph view shows for this sounding stand where the view's layout puts "
     "them, over the drawn relative button"},
    {"Sounding: SoundingDiagram: \"Relative\" lies under SSCommand16", "as above"},
    {"Sounding: SoundingDiagram: \"s-rH/1km: 102\" lies under SSCommand14(0)",
     "as above, over the helicity rows of the storm table"},
    {"Sounding: SoundingDiagram: \"s-rH/2km: 208\" lies under SSCommand14(0)", "as above"},
    {"Sounding: SoundingDiagram: \"s-rH/1km: 102\" lies under SSCommand14(1)", "as above, the next button"},
    {"HodoFrontForm: Picture1: \"975/900\" runs off the picture's 927x640 that shows",
     "the manual front window's tables run their rows down to the window's lower edge, the last one at it"},
    {"HodoFrontForm: Picture1: \"975/950\" runs off the picture's 927x640 that shows", "as above"},
};

TEST_F(TextsFitTest, EveryWindowAndDisplayShowsItsTextsWhole) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(series, "igra2/AUM00011035_first3.txt");
    const bool trace = std::getenv("VELT_TEXTFIT_TRACE") != nullptr;
    // Every display of the main window on every shared file, as the Displays menu draws it. The
    // windows each display opens are read as they come up (and register the forms they own).
    const char* const files[] = {"wyoming/OUN_2011052212.txt",
                                 "sharp/14061619.OAX",
                                 "bufkit/rap_oun.buf",
                                 "igra2/AUM00011035_first3.txt",
                                 "temp/gts_TEMP_PILOT_part1.txt",
                                 "bufr/temp_small.bufr",
                                 "netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf",
                                 "vaisala/vaisala_mw41_edt_20200218_2219.txt",
                                 "gsd/NKX_obs_2023063012.txt"};
    const char* const displays[] = {"mnuSounding", "AGL", "mnuCustom",   "mnuSevereWx", "mnuWinter",    "mnuFire",
                                    "mnuTropical", "mnuGram",     "mnuScale",    "mnuHodoFront", "mnuHodograph",
                                    "mnuHodogram", "mnuWave",     "mnuCross",    "mnuQuick",     "mnuVAD",
                                    "mnuSoaring"};
    for (const char* rel : files) {
        VELT_REQUIRE_SAMPLE(file, rel);
        for (const char* item : displays) {
            platform::Form* main = OpenMain(file);
            seen_.clear();
            opening_ = std::string(rel) + ": " + item;
            if (trace) std::fprintf(stderr, "display %s\n", opening_.c_str());
            if (std::string(item) == "mnuSounding") {
                Inspect(*main, opening_);
                continue;
            }
            // The diagram with its heights above ground.
            if (std::string(item) == "AGL") {
                Cfg.HeightMode_s = "AGL";
                platform::FindMenuItem(main, "mnuRefreshed")->trigger();
                Inspect(*main, opening_);
                continue;
            }
            QAction* a = platform::FindMenuItem(main, item);
            if (!a || !a->isEnabled()) continue;
            try {
                a->trigger();
            } catch (const std::exception& e) {
                ADD_FAILURE() << opening_ << ": " << e.what();
            }
            Settle();
            if (platform::Form* f = platform::Forms::Find("Sounding"); f && f->isVisible()) Inspect(*f, opening_);
            // A time-height section of several soundings: its meteogram of two indices too.
            if (std::string(item) == "mnuQuick")
                if (platform::Form* x = platform::Forms::Find(kSectionFormName); x && x->isVisible()) {
                    keep_.insert(x);
                    for (int j = 1; j <= 100; ++j) XStore.MeteoIndexTF(j) = 0;
                    XStore.MeteoIndexTF(6) = XStore.MeteoIndexTF(17) = -1;
                    xtool::Click("cmdMeteo", true);
                    Settle();
                    Inspect(*x, opening_ + ", Meteogram of CAPE and LI");
                }
        }
    }
    // The lidar display on the scans of each kind it draws.
    for (const char* scan : {"rhi.hpl", "vad.hpl"}) {
        const std::string copy = dir.path() + "/data/" + scan;
        if (!fs::exists(copy)) fs::copy_file(std::string(VELT_FIXTURES_DIR) + "/lidar/" + scan, copy);
        platform::Form* main = OpenMain(sample);
        keepNames_.insert(kLidarWindowName);
        platform::FindMenuItem(main, "mnuVAD")->trigger();
        Settle();
        keepNames_.clear();
        platform::Form* lidar = platform::Forms::Find(kLidarWindowName);
        if (!lidar) {
            ADD_FAILURE() << "the lidar window did not open";
            continue;
        }
        keep_.insert(lidar);
        seen_.clear();
        opening_ = std::string("lidar scan ") + scan;
        prompts.answerFiles({copy});
        platform::FindMenuItem(lidar, "mnuOpen")->trigger();
        Settle();
        Inspect(*lidar, opening_);
    }
    // A section along three stations, opened from its dataset, and its meteogram.
    {
        opening_ = "a section of three stations";
        platform::Form& x = *OpenStationSection();
        Inspect(x, opening_);
        for (int j = 1; j <= 100; ++j) XStore.MeteoIndexTF(j) = 0;
        XStore.MeteoIndexTF(6) = XStore.MeteoIndexTF(17) = -1;
        xtool::Click("cmdMeteo", true);
        Settle();
        Inspect(x, opening_ + ", Meteogram of CAPE and LI");
    }
    // Every form of the registry, opened as its opener shows it: on the main window with a
    // sounding, then on the section window with the time section of a file.
    // The forms whose opener hands them what they show, opened through it; a form named twice is
    // opened in each of its states.
    const std::multimap<std::string, std::function<void()>> openers = {
        {"IntervalSet",
         [] {
             IntervalDialogWords w;
             w.Name = "Temperature";
             w.Slot = 2;
             if (!XPanelForm.IntervalSet) InstallIntervalSet();
             XPanelForm.IntervalSet(w);
         }},
        // The interval dialog with its style and thickness frames opened.
        {"IntervalSet",
         [&] {
             beforeLook_["IntervalSet"] = [](QWidget& w) { w.findChild<QPushButton*>("Command4")->click(); };
             IntervalDialogWords w;
             w.Name = "Temperature";
             w.Slot = 2;
             XPanelForm.IntervalSet(w);
             beforeLook_.clear();
         }},
        // The section's Properties, on the dataset the section window shows.
        {"FileXInfo", [&] { platform::FindMenuItem(OpenSection(series), "mnuProperty")->trigger(); }},
        // The map of the nearby soundings that a forecast search found: the main one, two
        // around it, four 1-km layers.
        {"ForecastMap",
         [] {
             UpwindSearchState& u = Upwind;
             u = {};
             u.NearbyCount = 2;
             u.NumLayers = 4;
             const char* ids[] = {"72357   OUN  ", "72451   DDC  ", "72249   FWD  "};
             const float lat[] = {35.2f, 37.8f, 32.8f}, lon[] = {97.4f, 100.0f, 97.3f};
             u.NearbyStn.redim(3);
             u.NearbyLat.redim(3);
             u.NearbyLon.redim(3);
             for (long i = 1; i <= 3; ++i) u.NearbyStn(i) = ids[i - 1], u.NearbyLat(i) = lat[i - 1], u.NearbyLon(i) = lon[i - 1];
             u.LayerWind.redim(4, 2);
             for (long L = 1; L <= 4; ++L) u.LayerWind(L, 1) = int16_t(200 + 10 * L), u.LayerWind(L, 2) = int16_t(10 + 5 * L);
             u.LayerUpwind.assign(5, {ids[1]});
             u.NumUpwind = 1;
             u.UpwindStn.redim(1);
             u.UpwindStn(1) = ids[1];
             SaveUpwindChoice();
             platform::Forms::Show(kForecastMapForm, true);
         }},
        // The Soundingram's options with two panels, and with one.
        {"DiagramG",
         [] {
             Gram.GramPanels = 2;
             platform::Forms::Show("DiagramG", true);
             Gram.GramPanels = 1;
         }},
        {"DiagramG", [] { platform::Forms::Show("DiagramG", true); }},
        // The composite map of the section's soundings, as its command opens it, and with its
        // elevation entry open (Interpolate > Distance Weighted).
        {"AreaMapForm", [&] { platform::FindMenuItem(OpenStationSection(), "mnuMap")->trigger(); }},
        {"AreaMapForm",
         [&] {
             beforeLook_["AreaMapForm"] = [](QWidget& w) { platform::FindMenuItem(&w, "mnuDistance")->trigger(); };
             platform::FindMenuItem(OpenStationSection(), "mnuMap")->trigger();
             beforeLook_.clear();
         }},
    };
    for (const char* with : {"Sounding", "CrossSection"}) {
        auto ready = [&] {
            if (std::string(with) == "Sounding") {
                if (!platform::Forms::IsLoaded("Sounding")) OpenMain(sample);
            } else if (!platform::Forms::IsLoaded(kSectionFormName) || Words.DataSet_s.empty()) {
                OpenSection(series);
            }
        };
        ready();
        for (const std::string& name : platform::Forms::RegisteredNames()) {
            if (name == "Sounding" || name == "VELTWIN" || name == kSectionFormName) continue;
            std::vector<std::function<void()>> roads;
            for (auto [o, end] = openers.equal_range(name); o != end; ++o) roads.push_back(o->second);
            if (roads.empty()) roads.push_back([&name] { platform::Forms::Show(name, true); });
            for (size_t k = 0; k < roads.size(); ++k) {
                const auto& road = roads[k];
                ready();
                seen_.clear();
                opening_ = std::string("opened over ") + with + (k > 0 ? ", way " + std::to_string(k + 1) : "");
                if (trace) std::fprintf(stderr, "form %s over %s\n", name.c_str(), with);
                try {
                    road();
                } catch (const std::exception& e) {
                    if (trace) std::fprintf(stderr, "  %s: %s\n", name.c_str(), e.what());
                }
                Settle();
                if (platform::Form* f = platform::Forms::Find(name)) {
                    Words.OtherMSG = "unloader";
                    if (!f->Unload(platform::unloadmode::FormCode)) f->hide();
                    Words.OtherMSG.clear();
                }
                Settle();
            }
        }
        CloseAll();
    }
    // Every fault is one; the kept ones are where the layout itself puts two texts together.
    std::set<std::string> kept;
    std::string all;
    for (const auto& [fault, how] : found_) {
        const std::string plain =
            QString::fromStdString(fault).remove(QRegularExpression(" at -?\\d+,-?\\d+")).toStdString();
        const auto keep = std::find_if(std::begin(kKept), std::end(kKept), [&](const Kept& k) { return plain == k.fault; });
        if (keep != std::end(kKept)) {
            kept.insert(keep->fault);
            continue;
        }
        all += fault + " (" + how + ")\n";
    }
    EXPECT_EQ(all, "");
    for (const Kept& k : kKept)
        EXPECT_TRUE(kept.count(k.fault)) << k.fault << " is no longer seen: take it off the list of kept texts";
}

}  // namespace
}  // namespace velt
