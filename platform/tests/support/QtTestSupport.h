#pragma once
// Helpers of the window and printer tests.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QAbstractSpinBox;
class QScrollBar;
class QWidget;

namespace velt::test {

// Runs an outside tool (pdftotext, identify, ...) from an argument vector and returns its
// standard output, or a text in angle brackets naming a tool that did not start.
std::string RunTool(const QString& program, const QStringList& args);

// Runs `open`, which shows the form called `formName` modally; once the form is up and `ready`
// says so, takes its caption and unloads it, which lets `open` return. The caption, or empty
// when no such form came up modally while `open` ran.
std::string ModalCaption(const std::string& formName, const std::function<void()>& open,
                         const std::function<bool()>& ready = [] { return true; });

// The controls of `window` that a user cannot see whole at its present size: every shown child
// widget that reaches past the window's inside or its parent's edge, every laid-out control
// squeezed below the room its layout needs, every shown button, check box or label whose text
// needs more room than it has (a word-wrapped label: a longest word wider than the label, or
// more lines than its height holds), a caption whose lone '&' shows as an underscore, and two
// controls of one parent that lie over one another. Each is named with its object name (or
// class) and what is wrong. Controls inside a scrolling area are the area's business and are
// left out.
std::vector<std::string> ControlsThatDoNotFit(const QWidget& window);

// A press and release of the left mouse button at `at` inside `w`.
void LeftClickAt(QWidget& w, QPointF at);

// A press and release of the left mouse button on one of the bar's arrows, where its style draws
// it at the bar's present size: `first` is the upper arrow of a vertical bar (the left one of a
// horizontal bar).
void PressArrow(QScrollBar& bar, bool first);

// A press and release of the left mouse button on the up or the down arrow of a spin box, where
// its style draws it.
void PressSpinArrow(QAbstractSpinBox& box, bool up);

// A press and release of one key where the keyboard sends it: to the control of `window` that
// has the focus, or to the window when none has. `text` is what the key types (Esc types 27).
void PressKey(QWidget& window, int key, const QString& text = QString());

// Runs window events until `window` is on the screen (exposed), as it is before a user can click
// in it; at most about two seconds.
void WaitUntilExposed(QWidget& window);

// What a user saw of a progress bar: the fill it was painted with at each of its paints, in
// percent of its range, from the moment this is made until it goes.
class PaintedFills : public QObject {
public:
    explicit PaintedFills(QProgressBar& bar);
    ~PaintedFills() override;
    PaintedFills(const PaintedFills&) = delete;
    PaintedFills& operator=(const PaintedFills&) = delete;
    std::vector<double> fills;
    // The fill of the last paint; -1 before any.
    double last() const { return fills.empty() ? -1 : fills.back(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPointer<QProgressBar> bar_;
};

}  // namespace velt::test
