/*
 * Builds the fog form in code and moves values between FogLayers and the widgets. The constructor
 * creates the controls and connects them; Form_Load later fills the boxes and paints the colour
 * samples. A typed number travels back through eventFilter, which runs the threshold warning first
 * and then Box_LostFocus, where the number is limited, stored and shown again. A chosen colour
 * goes through ChooseColor straight into FogLayers, and PaintSamples redraws from there.
 */
#include "tools/options/ui/FogsWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/FogLayerSettings.h"
#include "mainwindow/FileCommands.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"

namespace velt {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr const char* kTypeFrames[3] = {" Ice Fog ", " Freezing Fog ", " Wet Fog "};
constexpr const char* kTypeSamples[3] = {"Ice Fog", "Frz Fog", "Wet Fog"};

// Str puts a blank in front of a non-negative number, so 95 would read " 95" without the Trim.
// Box_LostFocus compares this text with the box's, so both must have the same form.
QString Trimmed(int16_t n) { return platform::ToQString(vb::Trim(vb::Str(n))); }

// Makes a titled-frame row of label, box and unit, with the optional note below across all three
// columns; a null note leaves the second row out. The frame owns the box, so the returned pointer
// is not for the caller to delete.
QLineEdit* NumberBox(const char* name, const char* label, const char* unit, const char* note, const char* frameName,
                     QWidget* parent, QLayout* into) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(frameName);
    auto* rows = new QGridLayout(frame);
    rows->addWidget(new QLabel(label, frame), 0, 0);
    auto* box = new QLineEdit(frame);
    box->setObjectName(name);
    box->setMaximumWidth(70);
    rows->addWidget(box, 0, 1);
    rows->addWidget(new QLabel(unit, frame), 0, 2);
    if (note) rows->addWidget(new QLabel(note, frame), 1, 0, 1, 3);
    into->addWidget(frame);
    return box;
}

QPushButton* Button(const QString& name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

Fogs::Fogs() : platform::Form("Fogs") {
    setWindowTitle(" Fog Layer:  Detection & Display Options");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    Text25 = NumberBox("Text25", "Fog threshold:", "%RH  with respect to Water (RH) and Ice (RHi).  Default = 95%",
                       nullptr, "SSFrame39", area, column);
    Text25->setToolTip("80% is minimum value");
    Text1 = NumberBox("Text1", "Maximum fog height:", "meters, AGL.", "Cloud layers exist above this height.", "SSFrame3",
                      area, column);
    Text2 = NumberBox("Text2", "Maximum fog base:", "meters, AGL.", "Enter 0 (zero) for surface based fog layers.",
                      "SSFrame4", area, column);

    auto* colours = new QGroupBox(" Fog Colors ", area);
    colours->setObjectName("SSFrame1");
    auto* types = new QHBoxLayout(colours);
    for (int i = 0; i < 3; ++i) {
        auto* frame = new QGroupBox(kTypeFrames[i], colours);
        frame->setObjectName(QString("SSFrame2_%1").arg(i));
        auto* rows = new QVBoxLayout(frame);
        SSPanel1[i] = new QLabel(kTypeSamples[i], frame);
        SSPanel1[i]->setObjectName(QString("SSPanel1_%1").arg(i));
        SSPanel1[i]->setAlignment(Qt::AlignCenter);
        // The layer sample: a filled band whose four ruled lines stand for the diagram's lines.
        SSPanel2[i] = new QLabel(frame);
        SSPanel2[i]->setObjectName(QString("SSPanel2_%1").arg(i));
        SSPanel2[i]->setMinimumHeight(30);
        SSPanel2[i]->setFrameShape(QFrame::Box);
        SSCommand1[i] = Button(QString("SSCommand1_%1").arg(i), "Label Color", frame);
        SSCommand2[i] = Button(QString("SSCommand2_%1").arg(i), "Layer Color", frame);
        rows->addWidget(SSPanel1[i]);
        rows->addWidget(SSPanel2[i]);
        rows->addWidget(SSCommand1[i]);
        rows->addWidget(SSCommand2[i]);
        types->addWidget(frame);
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked.
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        connect(SSCommand2[i], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    }
    column->addWidget(colours);

    auto* buttons = new QHBoxLayout();
    SSCommand3 = Button("SSCommand3", "Reset Fog Colors", area);
    SSCommand4 = Button("SSCommand4", "Save", area);
    SSCommand5 = Button("SSCommand5", "Help", area);
    buttons->addWidget(SSCommand3);
    buttons->addStretch();
    buttons->addWidget(SSCommand4);
    buttons->addWidget(SSCommand5);
    column->addLayout(buttons);
    setCentralWidget(area);

    // textChanged fires for setText as well as for typing, so a number corrected by Box_LostFocus
    // enables Save too. The filter is what brings the boxes' focus events to this form.
    for (QLineEdit* box : {Text25, Text1, Text2}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { SSCommand4->setEnabled(true); });
    }
    connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    connect(SSCommand5, &QPushButton::clicked, this, [] { ShowHelp(915); });
}

// The boxes are child widgets and are deleted by the base class after this body, when the Fogs
// part no longer exists.
Fogs::~Fogs() {
    // No lost-focus run while the window is being taken apart.
    for (QLineEdit* box : {Text25, Text1, Text2}) box->removeEventFilter(this);
}

void Fogs::Form_Load() {
    WHATFORM("Fogs");
    // Twips to pixels by integer division: 3000 / 15 gives 200 across, 1000 / 15 gives 66 down.
    move(kFogsLeft / kTwipsPerPixel, kFogsTop / kTwipsPerPixel);
    Text25->setText(Trimmed(FogLayers.FogRHThreshold));
    Text1->setText(Trimmed(FogLayers.FogMaxHeight));
    Text2->setText(Trimmed(FogLayers.FogMaxBase));
    PaintSamples();
}

// Redraws all six samples from FogLayers, so it has to run after the colours change. The panels
// count from 0 and the fog types from 1, hence i + 1.
void Fogs::PaintSamples() {
    for (int i = 0; i < 3; ++i) {
        SSPanel1[i]->setStyleSheet(
            QString("color: %1;").arg(platform::ToQColor(FogLayers.FogLineColor(i + 1)).name()));
        SSPanel2[i]->setStyleSheet(
            QString("background-color: %1;").arg(platform::ToQColor(FogLayers.FogFillColor(i + 1)).name()));
    }
}

bool Fogs::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        // The warning must come first, since Box_LostFocus replaces the typed text with the
        // limited value and a low entry could no longer be seen.
        if (box == Text25) Text25_Validate();
        if (box == Text25 || box == Text1 || box == Text2) Box_LostFocus(box);
    }
    // The event is passed on, not swallowed, so the line edit still does its own focus handling.
    return platform::Form::eventFilter(watched, e);
}

void Fogs::Text25_Validate() {
    // The warning does not keep the focus: the clamp of the lost focus follows.
    if (FogBoxNumber(platform::FromQString(Text25->text())) < kFogMinThreshold)
        platform::CurrentPrompts().MsgBox("Minimum value is 80%.", platform::style::Information, "Value is too small");
}

// Expects one of the three boxes: a pointer that is neither Text25 nor Text1 is treated as the fog
// base. The reference ties the box to its setting, so the store below changes FogLayers itself.
void Fogs::Box_LostFocus(QLineEdit* box) {
    const FogLayerBox which = box == Text25 ? FogLayerBox::Threshold
                              : box == Text1 ? FogLayerBox::MaxHeight
                                             : FogLayerBox::MaxBase;
    int16_t& global = which == FogLayerBox::Threshold ? FogLayers.FogRHThreshold
                      : which == FogLayerBox::MaxHeight ? FogLayers.FogMaxHeight
                                                        : FogLayers.FogMaxBase;
    const FogBoxValue v = FogBoxLimit(which, FogBoxNumber(platform::FromQString(box->text())));
    global = v.value;
    if (v.beep) platform::CurrentServices().Beep();
    const QString shown = Trimmed(global);
    // Shows what was really stored. Text that differs just in form, such as "095" for 95, is
    // rewritten as well.
    if (box->text() != shown) box->setText(shown);
}

// Serves both button rows; the colour is held by reference, so the assignment writes into
// FogLayers. For example, label true with index 1 edits FogLineColor(2), the freezing fog label. A
// cancelled dialog returns no value and leaves the colour, the samples and the Save button as they
// were.
void Fogs::ChooseColor(bool label, int index) {
    int32_t& colour = label ? FogLayers.FogLineColor(index + 1) : FogLayers.FogFillColor(index + 1);
    const std::optional<long> chosen = platform::CurrentPrompts().ChooseColor(colour);
    if (!chosen) return;
    colour = static_cast<int32_t>(*chosen);
    PaintSamples();
    SSCommand4->setEnabled(true);
}

void Fogs::SSCommand1_Click(int index) { ChooseColor(true, index); }
void Fogs::SSCommand2_Click(int index) { ChooseColor(false, index); }

// The defaults are set before repainting because the samples read FogLayers. Nothing is written to
// disk here; that waits for Save.
void Fogs::SSCommand3_Click() {
    FogDefaults();
    PaintSamples();
    SSCommand4->setEnabled(true);
}

// Saves what FogLayers holds, not the text of the boxes, so it relies on Box_LostFocus having
// stored the last entry.
void Fogs::SSCommand4_Click() {
    SaveFogs();
    FileCmd.OptionsChanged = -1;
    Unload(platform::unloadmode::FormCode);
}

// The dialog entry finds the form by name when it is run, so the string must match the one given
// to Register.
void RegisterFogsWindow() {
    platform::Forms::Register<Fogs>("Fogs");
    CommandWindows.Dialogs["Fogs"] = [] { platform::Forms::Show("Fogs", true); };
}

}  // namespace velt
