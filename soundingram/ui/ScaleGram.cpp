/*
 * Builds a modal form with two text boxes and hands their texts to AcceptScaleRange, which decides
 * whether they make a usable range. The boxes open with the values held in GramNow. The flag
 * accepted_ carries the outcome from the button to Form_Unload, which withdraws the manual scale
 * when no range was accepted.
 */
#include "soundingram/ui/ScaleGram.h"

#include <QGridLayout>
#include <QWidget>

#include "core/Vb.h"
#include "platform/Prompts.h"
#include "soundingram/GramState.h"
#include "soundingram/ScaleItem.h"

namespace velt {

namespace {
constexpr int kInformation = 64;
constexpr int kTwipsPerPixel = 15;
}  // namespace

ScaleGram::ScaleGram() : platform::Form(kScaleGramName) {
    setWindowTitle(" Manually scale the X-Axis");
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    Label2 = new QLabel(
        "X-Axis scale adjustments are single-event actions, where each soundingram update requires a separate "
        "x-axis adjustment.",
        area);
    Label3 = new QLabel(
        "The MIN and MAX values must be consistent with the units and range of the current soundingram plot.  "
        "VELT will modify any adjustments which do not align with the current data interval.   ",
        area);
    for (QLabel* l : {Label2, Label3}) l->setWordWrap(true);
    named(Label2, "Label2");
    named(Label3, "Label3");
    Label1_0 = new QLabel("MIN:", area);
    Label1_1 = new QLabel("MAX:", area);
    named(Label1_0, "Label1_0");
    named(Label1_1, "Label1_1");
    Text1_0 = new QLineEdit(area);
    Text1_1 = new QLineEdit(area);
    named(Text1_0, "Text1_0");
    named(Text1_1, "Text1_1");
    Command1 = new QPushButton("Adjust X-Axis Scale", area);
    named(Command1, "Command1");
    grid->addWidget(Label2, 0, 0, 1, 4);
    grid->addWidget(Label1_0, 1, 0);
    grid->addWidget(Text1_0, 1, 1);
    grid->addWidget(Label1_1, 1, 2);
    grid->addWidget(Text1_1, 1, 3);
    grid->addWidget(Label3, 2, 0, 1, 4);
    grid->addWidget(Command1, 3, 0, 1, 4);
    SetClientArea(area);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void ScaleGram::Form_Load() {
    // Cleared at each load, so closing the form without pressing the button counts as no
    // acceptance.
    accepted_ = false;
    Text1_0->setText(QString::fromStdString(vb::CStr(GramNow.ScaleMin)));
    Text1_1->setText(QString::fromStdString(vb::CStr(GramNow.ScaleMax)));
    // A window placed above the screen comes down to its top edge: the integer division 10 / 15
    // gives 0 pixels.
    if (y() < 0) move(x(), 10 / kTwipsPerPixel);  // 10 twips
}

void ScaleGram::Command1_Click() {
    accepted_ = AcceptScaleRange(Text1_0->text().toStdString(), Text1_1->text().toStdString());
    // A refused range keeps the form open with the typed texts, so they can be corrected.
    if (!accepted_) {
        platform::CurrentPrompts().MsgBox(kScaleRangeInvalid, kInformation, kScaleRangeTitle);
        return;
    }
    Unload();
}

void ScaleGram::Form_Unload(int& /*Cancel*/) {
    // ScaleMax alone carries the refusal; ScaleMin is left as it is.
    if (!accepted_) GramNow.ScaleMax = kNoManualScale;
}

void RegisterScaleGram() { platform::Forms::Register<ScaleGram>(kScaleGramName); }

void ShowScaleGram() {
    // Registered first because Show finds the form by its name.
    RegisterScaleGram();
    platform::Forms::Show(kScaleGramName, true);
}

}  // namespace velt
