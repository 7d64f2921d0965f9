/*
 * Puts the state and actions of the xtool functions on screen as three tool windows: the section
 * toolbar, the pressure line selector and the meteogram parameter selector. Clicks, presses and
 * key or close events go from the widgets into xtool, mostly through Guarded. In the other
 * direction, the Apply link copies xtool::XToolForm onto the toolbar's buttons, while the two
 * selectors read XStore when they load. Layout is kept in twips and turned into pixels by Px, then
 * widened where captions need more room. InstallToolXSection registers the windows and sets the
 * links, so it has to run before anything opens them by name.
 */
#include "xsection/ui/ToolXSectionForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionToolbar.h"
#include "xsection/ui/IntervalSetForm.h"
#include "platform/Application.h"
#include "platform/ScreenFit.h"

namespace velt {

namespace {

constexpr double kTwipsPerPixel = platform::ImageSurface::kTwipsPerPixel;

// Rounds to the nearest pixel for sizes of zero and above: 2.4 pixels gives 2 and 2.5 gives 3. The
// sum of two rounded lengths can differ by a pixel from the rounded sum, which matters wherever
// edges must meet.
int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }

// A handler's run-time error goes to the error reporter; wiring faults travel on.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

// Looks the toolbar up afresh on each call. The result is null when no such window is found, so
// callers test it before use.
ToolXSectionForm* Toolbar() { return dynamic_cast<ToolXSectionForm*>(platform::Forms::Find(kSectionToolbarForm)); }

// The modifiers add up as bits: Shift with Ctrl gives 3, Ctrl with Alt gives 6, none gives 0.
int ShiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0) + (m & Qt::AltModifier ? 4 : 0);
}

// Buttons other than right and middle, the extra side buttons included, count as the left one, 1.
int MouseButton(Qt::MouseButton b) { return b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 1; }

}  // namespace

// The signal goes out before QPushButton sees the press, so xtool::MouseDown runs ahead of the
// Click that follows on release. Right and middle presses stop here and therefore never raise
// clicked.
void SectionToolButton::mousePressEvent(QMouseEvent* e) {
    emit pressedWith(MouseButton(e->button()), ShiftState(e->modifiers()));
    // Only a left press goes on to a Click.
    if (e->button() == Qt::LeftButton) QPushButton::mousePressEvent(e);
}

ToolXSectionForm::ToolXSectionForm() : platform::Form(kSectionToolbarForm) {
    setWindowTitle(kSectionToolbarCaption);
    setWindowFlag(Qt::Tool, true);
    view_ = new platform::SurfaceView(this);
    SetClientArea(view_);
    surface().ScaleReset();
    // A resized picture keeps the keys' scale.
    connect(view_, &platform::SurfaceView::resized, this, [this] { ScaleKeys(); });
    // The set of buttons is fixed here by the initial controls. Position, caption and visibility
    // come later from ApplyControls, which matches widgets to controls by these names.
    for (const auto& [name, control] : xtool::InitialControls().Buttons) {
        auto* b = new SectionToolButton(view_);
        b->setObjectName(QString::fromStdString(name));
        // Without a focus policy a clicked button does not take the keyboard from the window,
        // whose Form_KeyDown handles the closing key.
        b->setFocusPolicy(Qt::NoFocus);
        buttons_[name] = b;
        // The handlers outlive this loop, so each holds its own copy of the name and not a
        // reference into the table being walked.
        const std::string n = name;
        connect(b, &QPushButton::clicked, this, [n] { Guarded([&] { xtool::Click(n, true); }); });
        connect(b, &SectionToolButton::pressedWith, this,
                [n](int button, int shift) { Guarded([&] { xtool::MouseDown(n, button, shift); }); });
    }
}

// Uses find and not the index operator, so asking for an unknown name gives null and adds no empty
// entry to the map.
SectionToolButton* ToolXSectionForm::button(const std::string& name) const {
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

// Finds one horizontal factor for the whole toolbar: the largest ratio of needed width to given
// width over the captions. A button 600 twips wide whose caption needs 900 asks for 1.5. The
// search starts at the present scale_, so a later, shorter caption does not make the window
// shrink, and the result is capped at 3, so a ratio of 4.2 gives 3.
double ToolXSectionForm::CaptionScale() {
    const ToolbarControls& c = xtool::XToolForm;
    // The caption's width measured on a button of the toolbar's font and style.
    QPushButton measure(view_);
    measure.hide();
    const auto needs = [&](const std::string& caption, double twips) {
        // An empty caption or a width of zero asks for no widening; the test also keeps the
        // division below from a zero divisor.
        if (caption.empty() || twips <= 0) return 1.0;
        measure.setText(QString::fromLatin1(caption.c_str()));
        platform::FitCaption(measure);
        return measure.minimumWidth() * kTwipsPerPixel / twips;
    };
    double scale = scale_;
    for (const auto& [name, t] : c.Buttons)
        if (t.Visible) scale = std::max(scale, needs(t.Caption, t.Width));
    // The captions each button takes in turn, so that a press does not widen the window.
    const xtool::ButtonWidths room = xtool::AnalysisButtonWidths();
    for (const XToolButton& b : xtool::Buttons()) {
        // Hidden buttons and user columns take no part in this forecast. A user column's current
        // caption still counts in the loop above while its button is visible.
        if (b.extras & (xtool::kHidden | xtool::kUserColumn)) continue;
        for (const char* caption : {b.design, b.off}) scale = std::max(scale, needs(caption, room.off));
        scale = std::max(scale, needs(b.on, room.on));
    }
    // A user column's long name stays a name: the toolbar does not grow without end for it.
    return std::min(scale, 3.0);
}

// Dividing the width by scale_ makes one layout twip cover as many pixels as it does for the
// buttons. At a scale of 1.5, a key drawn at 1000 twips lands where a button with Left 1000
// starts. The vertical scale is left alone because only widths are stretched. It must run again
// whenever the picture's size or scale_ changes.
void ToolXSectionForm::ScaleKeys() {
    // The colour keys are drawn in the layout's twips: they take the buttons' scale across.
    surface().Scale(0, 0, surface().PixelWidth() * kTwipsPerPixel / scale_, surface().PixelHeight() * kTwipsPerPixel);
}

// Brings the window into line with xtool::XToolForm. The scale is settled first, since the window
// width, the key scale and the button edges all depend on it. Calling it again with unchanged
// controls gives the same layout.
void ToolXSectionForm::ApplyControls() {
    const ToolbarControls& c = xtool::XToolForm;
    scale_ = CaptionScale();
    const auto across = [this](double twips) { return Px(twips * scale_); };
    const int w = across(c.Width), h = Px(c.Height);
    resize(w, h);
    move(Px(c.Left), Px(c.Top));
    // The place its layout stored, as much of it as the screen a person sees holds (one not
    // shown yet is kept inside when it is shown).
    if (isVisible() && !platform::IsHeadless()) platform::KeepWithinScreen(*this, false);
    // The picture only grows here, each dimension on its own, so that it covers the new window
    // size; a larger one is kept as it is.
    if (surface().PixelWidth() < w || surface().PixelHeight() < h) surface().Resize(std::max(w, surface().PixelWidth()),
                                                                                    std::max(h, surface().PixelHeight()));
    // Called outright because scale_ may have changed while the picture kept its size, in which
    // case no resize would bring the keys into step.
    ScaleKeys();
    for (const auto& [name, b] : buttons_) {
        const auto it = c.Buttons.find(name);
        // A button without an entry in the present controls keeps its last geometry, text and
        // visibility.
        if (it == c.Buttons.end()) continue;
        const ToolControl& t = it->second;
        // Each edge scaled, so that neighbours keep their gaps.
        const int left = across(t.Left), right = across(t.Left + t.Width);
        // The width is the difference of two rounded edges. Edges at 10.4 and 20.8 pixels become
        // 10 and 21, so the width is 11 and a neighbour starting at 20.8 also begins at 21.
        // Rounding the width of 10.4 by itself would give 10 and leave a one-pixel gap.
        b->setGeometry(left, Px(t.Top), right - left, Px(t.Height));
        // The control strings are read as Latin-1 bytes; as UTF-8, characters above 127 would come
        // out garbled. CaptionScale converts the same way, so it measures the text that is shown.
        b->setText(QString::fromLatin1(t.Caption.c_str()));
        b->setToolTip(QString::fromLatin1(t.ToolTipText.c_str()));
        b->setEnabled(t.Enabled);
        // The second column lies beyond the narrow window: it shows with the wide one.
        b->setVisible(t.Visible && right <= w);
    }
    view_->update();
}

void ToolXSectionForm::Form_Load() {
    Guarded([] { xtool::Load(); });
}

void ToolXSectionForm::Form_Activate() {
    // A layout afresh starts on a clean picture: the old colour keys go with it.
    if (xtool::XTool.XBoxesReset) surface().Cls();
    // Runs after the reset flag has been tested and the picture cleared, so the clearing removes
    // only what was drawn before this activation.
    Guarded(xtool::Activate);
}

void ToolXSectionForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // xtool decides whether the key closes the toolbar; any other key passes on with its KeyCode
    // untouched.
    if (!xtool::KeyDown(KeyCode)) return;
    KeyCode = 0;
    // The unload waits until the key event has been handled, so the window is not taken down
    // inside its own handler. The timer has no owner, hence the fresh lookup: the window may have
    // gone by the time it fires.
    QTimer::singleShot(0, [] {
        if (ToolXSectionForm* w = Toolbar()) w->Unload();
    });
}

// xtool receives the position as top, then left, in twips, and may refuse the close by returning
// false. If it raises a run-time error, the error is reported and Cancel keeps the value it came
// in with.
void ToolXSectionForm::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    Guarded([&] {
        if (!xtool::QueryUnload(y() * kTwipsPerPixel, x() * kTwipsPerPixel)) Cancel = 1;
    });
}

ToolXSprsForm::ToolXSprsForm() : platform::Form(kPressureSelectorForm) {
    setWindowTitle("Pressure Line Selector");
    setWindowFlag(Qt::Tool, true);
    auto* area = new QWidget(this);
    SetClientArea(area);
    resize(Px(2175), Px(5715));
    auto* label = new QLabel("<-- Configure boxes", area);
    label->setGeometry(Px(480), Px(120), Px(1455), Px(255));
    auto* frame = new QFrame(area);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(Px(360), Px(480), Px(1455), Px(4575));
    // The blank first entry makes the table one-based like checks_ and the xtool level numbers:
    // box 1 is 100 mb and box 12 is 1000 mb.
    static const char* levels[] = {"", "100", "150", "200", "250", "300", "400", "500", "600", "700", "850", "925", "1000"};
    for (int k = 1; k <= 12; ++k) {
        auto* box = new QCheckBox(QString(" %1 mb").arg(levels[k]), frame);
        box->setObjectName(QString("SSCheck%1").arg(k));
        // Rows are 360 twips apart: box 3 sits at 240 + 720 = 960, with its configure button 30
        // lower at 990.
        box->setGeometry(Px(360), Px(240 + 360 * (k - 1)), Px(k == 12 ? 975 : 855), Px(255));
        checks_[size_t(k)] = box;
        // Listens to clicked and not toggled, because setChecked in Form_Load must not count as a
        // user's choice and call LevelCheck.
        connect(box, &QCheckBox::clicked, this, [k](bool on) { Guarded([&] { xtool::LevelCheck(k, on); }); });
        auto* configure = new QPushButton(frame);
        configure->setObjectName(QString("Command%1").arg(k));
        configure->setGeometry(Px(240), Px(240 + 360 * (k - 1) + 30), Px(135), Px(195));
        connect(configure, &QPushButton::clicked, this, [k] { Guarded([&] { xtool::LevelConfigure(k); }); });
    }
    auto* close = new QPushButton("Close", area);
    close->setObjectName("Command13");
    close->setGeometry(Px(600), Px(5280), Px(975), Px(315));
    // Unload is put off until the click has been dealt with, as the button belongs to the window
    // being closed.
    connect(close, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, [this] { Unload(); }); });
    // The check boxes as wide as their captions need, the frame and the window around them.
    int widest = 0;
    for (int k = 1; k <= 12; ++k) {
        QCheckBox* box = checks_[size_t(k)];
        // Widths only grow from the layout's values. The order matters from here on: the boxes fix
        // the frame's width, and the frame and label then fix the window's.
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        widest = std::max(widest, box->x() + box->width());
    }
    frame->resize(std::max(frame->width(), widest + Px(120)), frame->height());
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    resize(std::max({width(), frame->x() + frame->width() + Px(360), label->x() + label->width() + Px(120)}), height());
}

void ToolXSprsForm::Form_Load() {
    WHATFORM("ToolXSprs");
    // While the array is not allocated every box shows unchecked; the allocation test comes first
    // so that no element is read before then.
    for (int k = 1; k <= 12; ++k)
        checks_[size_t(k)]->setChecked(XStore.PressureLineTF.allocated() && XStore.PressureLineTF(k) != 0);
    // A window whose top lies above the screen is brought down to 10 twips; its horizontal place
    // is kept.
    if (y() < 0) move(x(), Px(10));
}

void ToolXSprsForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != 27) return;
    KeyCode = 0;
    // Tied to this window, so the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { Unload(); });
}

ToolXSindicieForm::ToolXSindicieForm() : platform::Form(xtool::kMeteoSelectorForm) {
    setWindowTitle("Meteogram  Parameter  Selector");
    setWindowFlag(Qt::Tool, true);
    auto* area = new QWidget(this);
    SetClientArea(area);
    auto* frame1 = new QFrame(area);
    frame1->setObjectName("SSFrame1");
    frame1->setFrameShape(QFrame::Box);
    frame1->setGeometry(Px(120), Px(120), Px(10095), Px(5415));
    auto* frame2 = new QFrame(area);
    frame2->setObjectName("SSFrame2");
    frame2->setFrameShape(QFrame::Box);
    frame2->setGeometry(Px(10560), Px(240), Px(2055), Px(2775));
    auto* title2 = new QLabel("Special Parameters", frame2);
    title2->setGeometry(Px(120), Px(60), Px(1800), Px(255));
    frame1_ = frame1;
    frame2_ = frame2;
    static const int columns[] = {360, 2040, 3600, 5160, 6720, 8640};
    for (const xtool::MeteoParameter& m : xtool::MeteogramCatalogue()) {
        // The place string is "column.row", or "S.row" for the special frame. "3.5" gives left
        // 3600, top 1800 and a configure button at 3480; "S.2" gives left 360, top 840 and a
        // configure button at 240. An empty place leaves the box at the frame's corner with column
        // -1.
        const std::string place = m.place;
        QWidget* parent = frame1;
        int left = 0, top = 0, boxLeft = 0, column = -1;
        if (place.rfind("S.", 0) == 0) {
            parent = frame2;
            left = 360;
            top = 480 + 360 * (std::stoi(place.substr(2)) - 1);
            boxLeft = 240;
        } else if (!place.empty()) {
            // The column must be 1 to 6, since less one it indexes both the table of lefts and
            // columns_. std::stoi throws if either part does not begin with a number.
            const std::size_t dot = place.find('.');
            column = std::stoi(place.substr(0, dot)) - 1;
            left = columns[column];
            top = 360 * std::stoi(place.substr(dot + 1));
            boxLeft = left - 120;
        }
        auto* box = new QCheckBox(QString::fromLatin1(m.caption), parent);
        box->setObjectName(m.check);
        box->setGeometry(Px(left), Px(top), Px(1560), Px(255));
        // Stored under the catalogue's index and not the loop position; Form_Load and LayOut fetch
        // boxes by that number without testing for null.
        checks_[size_t(m.index)] = box;
        // An entry with code 0 keeps a hidden box, so its slot in checks_ is filled, but it gets
        // no handler or configure button and does not widen a column.
        if (m.code == 0) {
            box->setVisible(false);
            continue;
        }
        const int index = m.index;
        connect(box, &QCheckBox::clicked, this, [index](bool on) { Guarded([&] { xtool::MeteoCheck(index, on); }); });
        auto* configure = new QPushButton(parent);
        configure->setObjectName(m.box);
        configure->setGeometry(Px(boxLeft), Px(top + 30), Px(135), Px(195));
        connect(configure, &QPushButton::clicked, this, [index] { Guarded([&] { xtool::MeteoConfigure(index); }); });
        // Only boxes of the main frame join a column; the special ones keep column -1 and are
        // widened separately in LayOut.
        if (column >= 0) columns_[size_t(column)].emplace_back(box, configure);
    }
    smoothing_ = new QCheckBox(" Apply simple smoothing function", area);
    smoothing_->setObjectName("Check1(0)");
    smoothing_->setGeometry(Px(3120), Px(5720), Px(2655), Px(195));
    connect(smoothing_, &QCheckBox::clicked, this, [](bool on) { XStore.MeteoSmoothing = on ? 1 : 0; });
    shadow_ = new QCheckBox(" Apply shadow line graphics", area);
    shadow_->setObjectName("Check1(1)");
    shadow_->setToolTip("Enhances visual appearance");
    shadow_->setGeometry(Px(3120), Px(6000), Px(2655), Px(195));
    connect(shadow_, &QCheckBox::clicked, this, [](bool on) { XStore.MeteoShadow = on ? 1 : 0; });
    auto* close = new QPushButton("Close", area);
    close->setObjectName("Command1(0)");
    close->setGeometry(Px(6480), Px(5760), Px(1455), Px(315));
    connect(close, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, [this] { Unload(); }); });
    auto* help = new QPushButton("Data Units Help", area);
    help->setObjectName("Command1(1)");
    help->setGeometry(Px(8280), Px(5760), Px(1695), Px(315));
    connect(help, &QPushButton::clicked, this, [] { Guarded(xtool::MeteoUnitsHelp); });
    auto* label = new QLabel("<--  Configure boxes", area);
    label->setGeometry(Px(720), Px(5880), Px(1800), Px(255));
    close_ = close;
    help_ = help;
    hint_ = label;
    // A sample of the small configure buttons, placed just left of the hint that explains them; it
    // has no click handler.
    auto* sample = new QPushButton(area);
    sample->setObjectName("SSCommand36");
    sample->setGeometry(Px(480), Px(5910), Px(135), Px(195));
}

// Places everything from left to right, each step using the edge found by the one before, and
// returns the window width needed. The captions must already be set, as their size hints drive the
// result. Layout positions serve as minimums, so short captions leave the plain layout in place.
int ToolXSindicieForm::LayOut(bool special) {
    // Each column as wide as its widest caption; a column starts where the one before ends, its
    // configure boxes clear of that column's captions, or where the layout puts it if further.
    static const int columns[] = {360, 2040, 3600, 5160, 6720, 8640};
    // A configure button starts 120 twips left of its column, so this gap leaves about 195 twips
    // between it and the captions before it.
    const int gap = Px(120) + Px(135) + Px(60);
    int right = 0;
    for (size_t c = 0; c < columns_.size(); ++c) {
        int widest = Px(855);
        for (const auto& [box, configure] : columns_[c]) widest = std::max(widest, box->sizeHint().width());
        // If the first column is 1400 twips wide it ends at 1760, and the second starts at 1760 +
        // 315 = 2075, past its layout place of 2040. At the minimum width of 855 it ends at 1215,
        // and the second stays at 2040.
        const int left = std::max(Px(columns[c]), c == 0 ? 0 : right + gap);
        for (const auto& [box, configure] : columns_[c]) {
            box->setGeometry(left, box->y(), widest, box->height());
            configure->move(left - Px(120), configure->y());
        }
        right = left + widest;
    }
    frame1_->resize(std::max(Px(10095), right + Px(120)), frame1_->height());
    const int frame1Right = frame1_->x() + frame1_->width();
    frame2_->move(std::max(Px(10560), frame1Right + Px(345)), frame2_->y());
    for (QCheckBox* box : {checks_[74], checks_[75], checks_[77], checks_[78], checks_[79], checks_[80]})
        box->resize(std::max(Px(1560), box->sizeHint().width()), box->height());
    frame2_->resize(std::max(Px(2055), checks_[74]->x() + checks_[74]->width() + Px(120)), frame2_->height());
    // The row below the frames: the options as their captions need, the buttons after them.
    for (QCheckBox* box : {smoothing_, shadow_}) box->resize(std::max(Px(2655), box->sizeHint().width()), Px(255));
    hint_->resize(std::max(Px(1800), hint_->sizeHint().width()), hint_->height());
    // Close has to be placed before help_, which is set off from its right edge.
    close_->move(std::max(Px(6480), smoothing_->x() + std::max(smoothing_->width(), shadow_->width()) + Px(240)), close_->y());
    help_->move(std::max(Px(8280), close_->x() + close_->width() + Px(345)), help_->y());
    // The narrow window leaves the special frame out; the wide one ends beyond it.
    const int width = special ? std::max(frame2_->x() + frame2_->width(), help_->x() + help_->width()) + Px(285)
                              : std::max(frame1Right, help_->x() + help_->width()) + Px(225);
    return width;
}

// Setting the check marks here does not write back to XStore, because the handlers listen to
// clicked, which setChecked does not emit.
void ToolXSindicieForm::Form_Load() {
    const xtool::MeteoSelectorPlace p = xtool::MeteoSelectorLoad();
    move(Px(p.Left), Px(p.Top));
    smoothing_->setChecked(XStore.MeteoSmoothing != 0);
    shadow_->setChecked(XStore.MeteoShadow != 0);
    for (int j = 1; j <= xtool::kMeteogramParamCount; ++j) {
        if (j == 49) continue;
        QCheckBox* box = checks_[size_t(j)];
        box->setChecked(XStore.MeteoIndexTF.allocated() && XStore.MeteoIndexTF(j) != 0);
        box->setText(QString::fromLatin1(xtool::MeteoCaption(j).c_str()));
        box->setToolTip(QString::fromLatin1(xtool::MeteoToolTip(j).c_str()));
        box->setEnabled(xtool::MeteoEnabled(j));
    }
    // Comes after the loop because LayOut measures the captions set there. A stored width above
    // 10440 twips asks for the wide form with the special frame. The stored width is a minimum:
    // the window takes the larger of it and what the captions need.
    resize(std::max(Px(p.Width), LayOut(p.Width > 10440)), Px(6345));
}

void ToolXSindicieForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != 27) return;
    KeyCode = 0;
    QTimer::singleShot(0, this, [this] { Unload(); });
}

// The position goes over as left, then top, the reverse of the order xtool::QueryUnload takes.
void ToolXSindicieForm::Form_Unload(int& /*Cancel*/) { xtool::MeteoSelectorUnload(x() * kTwipsPerPixel, y() * kTwipsPerPixel); }

void InstallToolXSection() {
    platform::Forms::Register<ToolXSectionForm>(kSectionToolbarForm);
    platform::Forms::Register<ToolXSprsForm>(kPressureSelectorForm);
    platform::Forms::Register<ToolXSindicieForm>(xtool::kMeteoSelectorForm);
    InstallIntervalSet();
    XMenu.ToolXSection = [] { platform::Forms::Show(kSectionToolbarForm, true); };
    // The links find the toolbar at each call and hold no pointer to it, so they stay valid when
    // the window is closed and opened again. Apply does nothing while there is no toolbar.
    xtool::XToolLinks.Apply = [] {
        if (ToolXSectionForm* w = Toolbar()) w->ApplyControls();
    };
    // Gives null while the toolbar does not exist, so whoever draws the colour keys has to test
    // the result.
    xtool::XToolLinks.Surface = []() -> platform::Surface* {
        ToolXSectionForm* w = Toolbar();
        return w ? &w->surface() : nullptr;
    };
    xtool::XToolLinks.Unload = [] { platform::Forms::Unload(kSectionToolbarForm); };
    xtool::XToolLinks.ShowPressureSelector = [] { platform::Forms::Show(kPressureSelectorForm, true); };
    xtool::XToolLinks.ShowMeteoSelector = [] { platform::Forms::Show(xtool::kMeteoSelectorForm, true); };
}

}  // namespace velt
