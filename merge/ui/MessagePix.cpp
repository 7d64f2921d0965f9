/*
 * Runs the dialog that picks the speed scale of the wind colour bar. Form_Load fills the controls
 * from WindBarScale and remembers the current drawing surface; edits only enable Command1, and
 * WindBarScale stays as it was until Command1_Click stores the choice, redraws and saves. Closing
 * the window therefore drops edits that were not applied. The drawing surface is shared global
 * state, so Form_Unload puts the remembered one back.
 */
#include "merge/ui/MessagePix.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>

#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/InputChecks.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "diagram/DiagramLayers.h"
#include "diagram/Gradients.h"
#include "diagram/WindSpeedBar.h"
#include "diagram/WindSymbol.h"
#include "merge/SpeedInfo.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/AnalysisState.h"

namespace velt {

int ProfileMaximumWind() { return vb::CInt(Analysis.MaxWindSpd); }

MessagePix::MessagePix() : platform::Form("MessagePix") {
    auto* area = new QWidget(this);
    auto* g = new QGridLayout(area);
    Picture1 = new platform::SurfaceView(area);
    Picture1->setObjectName("Picture1");
    Picture1->setFixedSize(340, 24);
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(area);
        l->setObjectName(QString("Label1_%1").arg(i));
        Label1.push_back(l);
    }
    for (int i = 0; i < 2; ++i) {
        auto* t = new QLineEdit(area);
        t->setObjectName(QString("Text1_%1").arg(i));
        Text1.push_back(t);
    }
    Text1[0]->setMaxLength(3);
    Text1[1]->setReadOnly(true);
    SSCheck1 = new QCheckBox(" Use a fixed maximum wind speed", area);
    SSCheck1->setObjectName("SSCheck1");
    Command1 = new QPushButton("Redraw Colorbar", area);
    Command1->setObjectName("Command1");
    Command1->setAutoDefault(false);
    Label1[2]->setText("Knots");
    Label1[3]->setText("Maximum wind speed threshold will be printed at top of wind bar.");
    g->addWidget(Picture1, 0, 0, 1, 2);
    g->addWidget(Label1[0], 1, 0, Qt::AlignLeft);
    g->addWidget(Label1[1], 1, 1, Qt::AlignRight);
    g->addWidget(Text1[1], 2, 0, 1, 2);
    auto* row = new QHBoxLayout();
    row->addWidget(SSCheck1);
    row->addWidget(Text1[0]);
    row->addWidget(Label1[2]);
    g->addLayout(row, 3, 0, 1, 2);
    g->addWidget(Label1[3], 4, 0, 1, 2);
    g->addWidget(Command1, 5, 0, 1, 2, Qt::AlignCenter);
    setCentralWidget(area);
    SetKeyPreview(true);
    Text1[0]->installEventFilter(this);
    // clicked fires for the user's click but not for setChecked, while textChanged below also
    // fires for setText; so filling the controls runs Text1_Change but not SSCheck1_Click.
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { SSCheck1_Click(); });
    connect(Text1[0], &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    // With the box unchecked the threshold comes from the profile, so the text is not validated.
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Leaving the threshold box validates it first.
        if (!SSCheck1->isChecked() || Text1_Validate()) Command1_Click();
    });
}

void MessagePix::DrawPreview() {
    platform::Surface& s = Picture1->surface();
    s.Cls();
    // The horizontal scale matches the gradient's indexes 0 to 1000, so each colour gets one
    // vertical line whatever the pixel width.
    s.Scale(0, 0, 1000, 10);
    try {
        WindSpeedBarColors();
    } catch (const vb::RuntimeError&) {
        Errors();  // not even the default gradient could be read
        return;
    }
    for (int i = 0; i <= 1000; ++i) s.Line(i, 0, i, 10, Gradient.GradientColors(i));
}

void MessagePix::Form_Load() {
    WHATFORM("MessagePix");
    // Keeps the setText calls below from enabling Command1 through Text1_Change.
    loading_ = true;
    mainSurface_ = Draw.DrawSurface;
    setWindowTitle(" Wind Speed ColorBar");
    Label1[0]->setText("^  Calm wind is dark Blue");
    Label1[1]->setText("Maximum wind is dark Red ^");
    Text1[1]->setText(platform::ToQString("Profile's maximum wind speed is" + vb::Str(ProfileMaximumWind()) + " kts."));
    DrawPreview();
    const bool custom = WindBarScale.CustomFlag != 0;
    SSCheck1->setChecked(custom);
    Text1[0]->setText(QString::number(custom ? WindBarScale.Threshold : ProfileMaximumWind()));
    Text1[0]->setEnabled(custom);
    Label1[2]->setEnabled(custom);
    Label1[3]->setVisible(custom);
    Command1->setEnabled(false);
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        // Takes three quarters of the centring offset, which puts the window left of and above the
        // middle: 1920 free pixels and a 400 pixel window give 570 instead of 760.
        move(r.x() + static_cast<int>(0.75 * (r.width() - width()) / 2),
             r.y() + static_cast<int>(0.75 * (r.height() - height()) / 2));
    }
    loading_ = false;
}

void MessagePix::SSCheck1_Click() {
    const bool on = SSCheck1->isChecked();
    Text1[0]->setEnabled(on);
    Label1[2]->setEnabled(on);
    Label1[3]->setVisible(on);
    if (!loading_) Command1->setEnabled(true);
    // Shows the value that will apply without a fixed threshold; a typed one is lost when the box
    // is unchecked.
    if (!on) Text1[0]->setText(QString::number(ProfileMaximumWind()));
}

void MessagePix::Text1_Change() {
    if (!loading_) Command1->setEnabled(true);
}

// Accepts 10 and 500 themselves. Empty or non-numeric text becomes 0 and is refused with the same
// message as a number out of range, and the focus returns to the box.
bool MessagePix::Text1_Validate() {
    std::string text = platform::FromQString(Text1[0]->text());
    // Text that is not a number counts as empty, and empty text as 0.
    if (!NumberCheck(text)) text.clear();
    const double v = text.empty() ? 0 : vb::Val(text);
    if (v >= 10 && v <= 500) return true;
    platform::CurrentPrompts().MsgBox("Valid range is 10 to 500 knots.", platform::style::Information,
                                      "Wind speed input error");
    Text1[0]->setFocus();
    return false;
}

void MessagePix::Command1_Click() {
    if (SSCheck1->isChecked()) {
        WindBarScale.CustomFlag = -1;
        WindBarScale.Threshold = static_cast<int16_t>(vb::CInt(vb::Val(platform::FromQString(Text1[0]->text()))));
    } else {
        WindBarScale.CustomFlag = 0;
        // The threshold is stored even with the flag off, so it then holds this profile's maximum
        // instead of an earlier fixed speed.
        WindBarScale.Threshold = static_cast<int16_t>(ProfileMaximumWind());
    }
    // The bar is redrawn on the main sounding window's surface, then drawing comes back here.
    if (mainSurface_ && DiagramLayers.StabilityBar4) {
        // StabilityBar4 takes no surface argument, so the shared pointer is switched for the call
        // and set back afterwards.
        platform::Surface* kept = Draw.DrawSurface;
        Draw.DrawSurface = mainSurface_;
        DiagramLayers.StabilityBar4();
        Draw.DrawSurface = kept;
    }
    SaveSpeedInfo();
    Command1->setEnabled(false);
}

// Validates when the threshold box loses the focus while a fixed speed is in use. The result is
// not needed here: Text1_Validate moves the focus back itself, and the event still goes on to the
// base class.
bool MessagePix::eventFilter(QObject* watched, QEvent* e) {
    if (Text1.size() == 2 && watched == Text1[0] && e->type() == QEvent::FocusOut && !loading_ && SSCheck1->isChecked() &&
        Text1[0]->isEnabled())
        Text1_Validate();
    return platform::Form::eventFilter(watched, e);
}

void MessagePix::Form_KeyPress(int& KeyAscii) {
    // 27 is the Esc key.
    if (KeyAscii == 27) Unload(platform::unloadmode::FormCode);
}

void MessagePix::Form_Unload(int&) { Draw.DrawSurface = mainSurface_; }

}  // namespace velt
