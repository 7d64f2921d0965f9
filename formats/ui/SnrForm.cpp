/*
 * Edits the display threshold Snr.SNRvalue through a text box and four scroll bars. Typing and bar
 * moves write the threshold at once, but the displays are refreshed only by SSCommand1_Click,
 * which runs from its button, after each bar move while ApplyEach is set, and on a restore.
 * SyncSNRControls brings the text and the bars into line, with busy_ keeping the bars' handler
 * quiet meanwhile. opening_ is the value a restore returns to, lastApplied_ the one shown again
 * after a refused entry. The registration of the special data windows stands at the end.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/settings/SnrValue.h"
#include "formats/SnrThreshold.h"
#include "formats/ui/SpecialDataForms.h"
#include "core/ProgramState.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/RisingScrollBar.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// SnrDialog keeps the window position in twips: a Left of 1500 opens at x = 100.
constexpr int kTwipsPerPixel = 15;

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// A bar whose upper arrow raises the value, `top` being its value at the top.
QScrollBar* Bar(QWidget* parent, const char* name, int top, int bottom) {
    auto* bar = Named(new platform::RisingScrollBar(parent), name);
    bar->setRange(bottom, top);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFixedSize(17, 40);
    return bar;
}

QString Q(const std::string& s) { return platform::ToQString(s); }

}  // namespace

ToolSNR::ToolSNR() : platform::Form("ToolSNR") {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSFrame1 = Named(new QGroupBox(area), "SSFrame1");
    auto* row = new QHBoxLayout(SSFrame1);
    RichTextBox1 = Named(new QLineEdit(SSFrame1), "RichTextBox1");
    QFont font("Courier New");
    font.setBold(true);
    RichTextBox1->setFont(font);
    RichTextBox1->setFixedWidth(80);
    // VScroll1 sets the whole part, VScroll2 the tenths and VScroll3 the hundredths, while
    // VScroll6 moves the value as a whole.
    VScroll1 = Bar(SSFrame1, "VScroll1", 50, -50);
    VScroll2 = Bar(SSFrame1, "VScroll2", 9, 0);
    VScroll3 = Bar(SSFrame1, "VScroll3", 9, 0);
    VScroll6 = Bar(SSFrame1, "VScroll6", kSnrFineLimit, -kSnrFineLimit);
    row->addWidget(VScroll1);
    row->addWidget(RichTextBox1);
    row->addWidget(VScroll2);
    row->addWidget(VScroll3);
    row->addSpacing(12);
    row->addWidget(VScroll6);
    column->addWidget(SSFrame1);
    SSCheck1 = Named(new QCheckBox(area), "SSCheck1");
    column->addWidget(SSCheck1);
    SSCommand1 = Named(new QPushButton("Apply new value", area), "SSCommand1");
    SSCommand2 = Named(new QPushButton(area), "SSCommand2");
    SSCommand3 = Named(new QPushButton(area), "SSCommand3");
    SSCommand4 = Named(new QPushButton(area), "SSCommand4");
    for (QPushButton* b : {SSCommand1, SSCommand4, SSCommand2, SSCommand3}) column->addWidget(b);
    setCentralWidget(area);

    // textEdited fires for the user's typing only, not for setText. valueChanged and toggled also
    // fire when the code sets a control, which is why their handlers test busy_.
    connect(RichTextBox1, &QLineEdit::textEdited, this, [this] { TextChanged(); });
    for (QScrollBar* b : {VScroll1, VScroll2, VScroll3, VScroll6})
        connect(b, &QScrollBar::valueChanged, this, [this, b] { BarChanged(b); });
    connect(SSCheck1, &QCheckBox::toggled, this, [this](bool on) {
        if (busy_) return;
        SnrDialog.ApplyEach = on ? -1 : 0;
        SSCommand1->setEnabled(!on);
    });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
}

void ToolSNR::Form_Load() {
    const std::string name = Snd.SNRWord;
    setWindowTitle(Q(name + " Display Threshold"));
    SSFrame1->setTitle(Q(name + " Threshold"));
    SSCheck1->setText(Q(" Apply each " + name + " change."));
    SSCommand2->setText(Q("Save " + name + " value && Exit"));
    SSCommand3->setText(Q("Restore original " + name + " and Exit"));
    SSCommand4->setText(Q("Restore original " + name));
    ReadSNRWindowFile("");
    // A Top of -300 is raised to 10, and 10 / 15 gives 0, so the window does not open above the
    // screen. With the lidar window open the stored position is not used.
    if (!Modes.LidarWindowOpen) move(SnrDialog.Left / kTwipsPerPixel, std::max(10, int{SnrDialog.Top}) / kTwipsPerPixel);
    busy_ = true;
    SSCheck1->setChecked(SnrDialog.ApplyEach != 0);
    busy_ = false;
    // The toggled handler returned early under busy_, so the button's state has to be set here.
    SSCommand1->setEnabled(SnrDialog.ApplyEach == 0);
    SNRDialogOpen = -1;
    // opening_ is not written again until the next load, however many values are applied in
    // between.
    opening_ = lastApplied_ = Snr.SNRvalue;
    SetText(SnrText(Snr.SNRvalue));
    SyncSNRControls();
}

// busy_ ends as false whatever it was before, so a caller that needs it must set it after this
// call, as SyncSNRControls does.
void ToolSNR::SetText(const std::string& text) {
    busy_ = true;
    RichTextBox1->setText(Q(text));
    busy_ = false;
}

void ToolSNR::EnableButtons(bool apply) {
    SSCommand1->setEnabled(apply && SnrDialog.ApplyEach == 0);
    for (QPushButton* b : {SSCommand2, SSCommand3, SSCommand4}) b->setEnabled(true);
}

// The threshold follows each keystroke, but the bars stay where they are: SyncSNRControls would
// rewrite the text while the user is typing.
void ToolSNR::TextChanged() {
    double v = 0;
    // A text that is no number leaves the threshold as it was.
    if (SnrNumber(platform::FromQString(RichTextBox1->text()), v)) Snr.SNRvalue = static_cast<float>(v);
    EnableButtons(true);
}

void ToolSNR::BarChanged(QScrollBar* bar) {
    if (busy_) return;
    const std::string text = platform::FromQString(RichTextBox1->text());
    std::string edited;
    if (bar == VScroll1) edited = SnrWholeEdit(text, bar->value());
    // 5 and 6 are the places of the tenths and hundredths in the text, so they depend on the
    // layout SnrText writes.
    if (bar == VScroll2) edited = SnrDigitEdit(text, 5, bar->value());
    if (bar == VScroll3) edited = SnrDigitEdit(text, 6, bar->value());
    if (bar == VScroll6) edited = SnrText(SnrFineValue(bar->value()));
    AfterSNRBarChange(edited);
}

void ToolSNR::AfterSNRBarChange(const std::string& text) {
    // The box must hold the new text first, because SSCommand1_Click reads the value from there.
    SetText(text);
    double v = 0;
    if (SnrNumber(text, v)) Snr.SNRvalue = static_cast<float>(v);
    if (SnrDialog.ApplyEach) SSCommand1_Click();
    EnableButtons(SnrDialog.ApplyEach == 0);
    SyncSNRControls();
}

void ToolSNR::SyncSNRControls() {
    double v = 0;
    // A text that is no number shows the value the threshold has.
    if (!SnrNumber(platform::FromQString(RichTextBox1->text()), v)) v = Snr.SNRvalue;
    const std::string text = SnrText(v);
    SetText(text);
    const SnrBarPositions p = SnrBarsOf(text);
    // Each setValue can fire valueChanged; without busy_ the first bar moved would start a new
    // edit while the others still show old digits.
    busy_ = true;
    VScroll6->setValue(p.fine);
    VScroll1->setValue(p.whole);
    VScroll2->setValue(p.tenths);
    VScroll3->setValue(p.hundredths);
    busy_ = false;
}

void ToolSNR::SSCommand1_Click() {
    double x = 0;
    const bool number = SnrNumber(platform::FromQString(RichTextBox1->text()), x);
    // The limits themselves are accepted. A refused entry puts the last applied value back in the
    // box and refreshes nothing.
    if (!number || x < -kSnrLimit || x > kSnrLimit) {
        platform::CurrentPrompts().MsgBox("Acceptable SNR limts are:\r\n\r\nMax = 50  Min = -50",
                                          platform::style::Information, "SNR range error");
        SetText(SnrText(lastApplied_));
        SyncSNRControls();
        return;
    }
    Snr.SNRvalue = static_cast<float>(x);
    if (RefreshSnrDisplays) RefreshSnrDisplays();
    // Stays disabled until the next edit, when EnableButtons turns it on again unless ApplyEach is
    // set.
    SSCommand1->setEnabled(false);
    lastApplied_ = Snr.SNRvalue;
}

// Saves the number in the box whether or not it was applied, and does not refresh the displays.
void ToolSNR::SSCommand2_Click() {
    double v = 0;
    if (SnrNumber(platform::FromQString(RichTextBox1->text()), v)) Snr.SNRvalue = static_cast<float>(v);
    SaveSNRvalue("");
    Unload();
}

void ToolSNR::SSCommand4_Click() {
    Snr.SNRvalue = opening_;
    // SSCommand1_Click takes its value from the box, so the opening value is shown before the
    // call. Saving afterwards also replaces a value stored earlier.
    SetText(SnrText(opening_));
    SyncSNRControls();
    SSCommand1_Click();
    SaveSNRvalue("");
}

void ToolSNR::SSCommand3_Click() {
    SSCommand4_Click();
    Unload();
}

// Escape closes without restoring or saving the threshold, so Snr.SNRvalue keeps the last edit.
void ToolSNR::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Unload();
    }
}

void ToolSNR::Form_Unload(int& /*Cancel*/) {
    SNRDialogOpen = 0;
    // Mirrors the test in Form_Load: a position taken beside the lidar window does not replace the
    // stored one. The file is written last so that it follows the new position.
    if (!Modes.LidarWindowOpen) {
        SnrDialog.Top = static_cast<int16_t>(y() * kTwipsPerPixel);
        SnrDialog.Left = static_cast<int16_t>(x() * kTwipsPerPixel);
    }
    WriteSNRWindowFile("");
}

// Must run before any of the three is opened by name; the names match those the forms pass to
// platform::Form.
void RegisterSpecialDataWindows() {
    platform::Forms::Register<ACARSform>("ACARSform");
    platform::Forms::Register<VaisalaOzoneMerge>("VaisalaOzoneMerge");
    platform::Forms::Register<ToolSNR>("ToolSNR");
}

}  // namespace velt
