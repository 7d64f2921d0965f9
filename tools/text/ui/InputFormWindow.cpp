/*
 * Shows a modal prompt for one value and hands the typed text, or nothing, back to the code that
 * asked. A request travels through the static Pending into the window's own copy when the form
 * loads, and that copy sets the geometry and the checks. The ways out leave the result in answer,
 * write "Activate" to Words.OtherMSG and record the window's place in twips. The function
 * installed at registration reads answer while the form still exists and then unloads it.
 */
#include "tools/text/ui/InputFormWindow.h"

#include <QFont>
#include <QProxyStyle>

#include "core/InputChecks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "tools/text/ui/NotePadWindow.h"

namespace velt {

namespace {
// Twips per pixel, so the default window of 4200 by 1350 twips is 280 by 90 pixels.
constexpr int kTwips = 15;
constexpr int kWidth = 4200;  // twips
constexpr int kHeight = 1350;
// Integer division drops the rest: Px(165) is 11, while Px(10) is 0.
int Px(int twips) { return twips / kTwips; }

// The masked field shows one "*" per character, whatever mark the platform's style would draw.
class StarMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};
}  // namespace

// Has to be filled before the form loads, since Form_Load is where it is read.
InputRequest InputForm::Pending;

InputForm::InputForm() : platform::Form("InputForm") {
    setWindowTitle("Input - Form");
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    area->setMinimumSize(1, 1);
    setCentralWidget(area);
    Label1 = new QLabel(area);
    Label1->setObjectName("Label1");
    Text1 = new QLineEdit(area);
    Text1->setObjectName("Text1");
    // QWidget::setStyle does not take ownership, so the style is made a child of the field and is
    // deleted with it.
    auto* mask = new StarMaskStyle;
    mask->setParent(Text1);
    Text1->setStyle(mask);
    Label2 = new QLabel("Start with sounding #", area);
    Label2->setObjectName("Label2");
    Text2 = new QLineEdit(area);
    Text2->setObjectName("Text2");
    Command1 = new QPushButton("OK", area);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Cancel", area);
    Command2->setObjectName("Command2");
    UpDown1Up = new QToolButton(area);
    UpDown1Up->setObjectName("UpDown1Up");
    UpDown1Up->setArrowType(Qt::UpArrow);
    UpDown1Down = new QToolButton(area);
    UpDown1Down->setObjectName("UpDown1Down");
    UpDown1Down->setArrowType(Qt::DownArrow);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_Enter(); });
    connect(UpDown1Up, &QToolButton::clicked, this, [this] { Spin(1); });
    connect(UpDown1Down, &QToolButton::clicked, this, [this] { Spin(-1); });
    resize(Px(kWidth), Px(kHeight));
}

void InputForm::Form_Load() {
    WHATFORM("InputForm");
    // Works on a copy from here on, so a later change to Pending does not reach a window that is
    // already open.
    r_ = Pending;
    // A fresh load starts as unanswered, which the caller reads as cancelled.
    answer.reset();
    setWindowTitle(platform::ToQString(r_.caption));
    Label1->setText(platform::ToQString(r_.label));
    Text1->setText(platform::ToQString(r_.initial));
    Text2->setText(platform::ToQString(r_.second));
    int width = kWidth, height = kHeight;
    int fieldLeft = 120, fieldTop = 200, fieldWidth = 1500, buttonTop = 800;
    // The second field ends at 1380 + 330 = 1710 twips, below the default height of 1350.
    if (r_.ModeMSG == "2nd line") height = 1980;
    if (r_.ModeMSG == "Password") {
        Text1->setEchoMode(QLineEdit::Password);
        fieldWidth = 2000;
        QFont f = Text1->font();
        f.setBold(false);
        f.setPointSize(14);
        Text1->setFont(f);
    }
    // The two description modes need a wide field. Width becomes max(4200 + 1000, 6500 + 400) =
    // 6900, the field moves up to 0 and the buttons down to 1050.
    const bool description = r_.OtherMSG == "Interpolated" || r_.OtherMSG == "Forecasted";
    if (description) {
        width += 1000;
        // Qt cuts text already in the field to the new maximum, so a longer initial value is
        // shortened here.
        Text1->setMaxLength(54);
        Text1->setAlignment(Qt::AlignLeft);
        fieldWidth = 6500;
        fieldTop -= 200;
        buttonTop += 250;
        width = std::max(width, fieldWidth + 400);
        if (r_.OtherMSG == "Interpolated") {
            const vb::Date now = vb::Now();
            // Replaces the initial value set above with a stamp of the current date and time.
            Text1->setText(platform::ToQString("Interpolated  " + vb::FormatDate(now, "m/d/yyyy") + "  " +
                                               vb::FormatDate(now, "hh:nn:ss")));
        }
    }
    const bool thermogram = r_.OtherMSG == "Thermogram";
    // One digit is all the field has to hold, as Spin keeps to 1 through 9.
    if (thermogram) fieldWidth = 400;
    if (r_.noCancel || r_.OtherMSG == "NoCancel") width = 4575;
    fieldTop = std::max(fieldTop, 0);
    Text1->setGeometry(Px(fieldLeft), Px(fieldTop), Px(fieldWidth), Px(330));
    // The label starts 120 twips right of the field; with spin buttons it is moved past them: 120
    // + 400 + 50 = 570 for the buttons, then 920 for the label.
    int labelLeft = fieldLeft + fieldWidth + 120;
    UpDown1Up->setVisible(thermogram);
    UpDown1Down->setVisible(thermogram);
    if (thermogram) {
        const int spinLeft = fieldLeft + fieldWidth + 50;
        UpDown1Up->setGeometry(Px(spinLeft), Px(fieldTop + 10), Px(250), Px(165));
        UpDown1Down->setGeometry(Px(spinLeft), Px(fieldTop + 175), Px(250), Px(165));
        labelLeft = spinLeft + 250 + 100;
    }
    // The prompt beside a wide field would stand past the window's edge: the window widens to
    // hold it, and an empty prompt is not shown at all.
    const int labelWidth = std::max(600, width - labelLeft - 120);
    Label1->setVisible(!r_.label.empty());
    // Must come before the buttons are placed, since they are centred on the final width. With a
    // 6500 field the label starts at 6740, gets the least width of 600, and the window grows from
    // 6900 to 7460.
    if (!r_.label.empty()) width = std::max(width, labelLeft + labelWidth + 120);
    Label1->setGeometry(Px(labelLeft), Px(fieldTop), Px(labelWidth), Px(330));
    // The pair sits around the middle with a gap of 200 twips: at width 4200, OK spans 800 to 2000
    // and Cancel 2200 to 3400.
    Command1->setGeometry(Px(width / 2 - 1300), Px(buttonTop), Px(1200), Px(380));
    Command2->setGeometry(Px(width / 2 + 100), Px(buttonTop), Px(1200), Px(380));
    // The window's inside holds the buttons whole, also where the wide field moved them down.
    height = std::max(height, buttonTop + 380 + 120);
    // The second line exists only in its own mode; elsewhere it would lie under the buttons.
    const bool secondLine = r_.ModeMSG == "2nd line";
    Label2->setVisible(secondLine);
    Text2->setVisible(secondLine);
    Label2->setGeometry(Px(120), Px(1400), Px(2000), Px(300));
    Text2->setGeometry(Px(2200), Px(1380), Px(1500), Px(330));
    resize(Px(width), Px(height));
    // Px(10) is 0, so a window above the screen's top edge comes down to pixel row 1.
    if (y() < 0) move(x(), Px(10) + 1);
    // With the text selected, the first key typed replaces the proposed value.
    Text1->selectAll();
}

void InputForm::Command1_Click() {
    const std::string first = platform::FromQString(Text1->text());
    // The trimmed text is tested but the text as typed is returned. A refused value leaves the
    // window open with the focus back in the field.
    if (r_.numeric && IntegerCheck(vb::Trim(first)).test != 0) {
        platform::CurrentPrompts().MsgBox(
            "Only integers can be used for this value." + std::string(vb::CrLf2) + "Do not use character values.",
            platform::style::Information, "Enter a different value");
        Text1->setFocus();
        return;
    }
    // In "2nd line" mode both fields travel in one string: "5" and "12" give "5,12".
    Close(r_.ModeMSG == "2nd line" ? first + "," + platform::FromQString(Text2->text()) : first);
}

void InputForm::Text1_Enter() { Close(platform::FromQString(Text1->text())); }

void InputForm::Cancel() { Close(std::nullopt); }

// Hides the window instead of unloading it, because the caller still has to read answer from the
// form.
void InputForm::Close(std::optional<std::string> a) {
    answer = std::move(a);
    Words.OtherMSG = "Activate";
    InputPlace.InputLeft = x() * kTwips;
    InputPlace.InputTop = y() * kTwips;
    hide();
}

void InputForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Cancel();
    }
}

// Acts on the title-bar close alone; an unload by code passes through with answer untouched. The
// parameter hides the Cancel method here, so the closing steps are written out.
void InputForm::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (UnloadMode != platform::unloadmode::FormControlMenu) return;
    // The title-bar close is refused where an answer is required.
    if (r_.noCancel || r_.OtherMSG == "NoCancel") {
        Cancel = 1;
        return;
    }
    answer.reset();
    Words.OtherMSG = "Activate";
    InputPlace.InputLeft = x() * kTwips;
    InputPlace.InputTop = y() * kTwips;
}

void InputForm::Spin(int step) {
    // Val reads a leading number and gives 0 for an empty field, so Up on an empty field yields 1.
    const long value = static_cast<long>(vb::Val(platform::FromQString(Text1->text()))) + step;
    // From 9 upward or 1 downward the step is refused with a sound and the field keeps its text.
    if (value > 9 || value < 1) {
        platform::CurrentServices().PlaySound(Paths.DriveP + "thump.wav", true);
        return;
    }
    Text1->setText(QString::number(value));
}

void RegisterInputForm() {
    platform::Forms::Register<InputForm>("InputForm");
    InputWindow() = [](const InputRequest& r) -> std::optional<std::string> {
        if (NobodyToAsk()) return AskInputByPrompts(r);
        // The order matters: the request is stored, a form left from before is unloaded so that
        // Form_Load runs again, and then the window is shown modally.
        InputForm::Pending = r;
        platform::Forms::Unload("InputForm");
        platform::Forms::Show("InputForm", true);
        std::optional<std::string> a;
        // If the form is already gone, Find yields no window and the result stays empty, the same
        // as a cancel.
        if (auto* f = dynamic_cast<InputForm*>(platform::Forms::Find("InputForm"))) a = f->answer;
        platform::Forms::Unload("InputForm");
        return a;
    };
}

}  // namespace velt
