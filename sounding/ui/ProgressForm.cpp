#include "sounding/ui/ProgressForm.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "platform/Text1252.h"

namespace {

// The 16 colours of the old palette by number (12 is light red).
QColor PaletteColor(int n) {
    static const QRgb kColors[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                     0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return QColor(kColors[n & 15]);
}

QLabel* MakeLabel(QWidget* parent, const char* name, bool sunken) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    if (sunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

}  // namespace

ProgressForm::ProgressForm(QWidget* host) : QWidget(host) {
    setObjectName("ProgressForm");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    ProcessPanel = new QFrame(this);
    ProcessPanel->setObjectName("ProcessPanel");
    ProcessPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ProcessPanel->setAutoFillBackground(true);
    outer->addWidget(ProcessPanel);

    auto* inner = new QVBoxLayout(ProcessPanel);
    ProcessLabel2 = MakeLabel(ProcessPanel, "ProcessLabel2", false);
    ProcessLabel3 = MakeLabel(ProcessPanel, "ProcessLabel3", false);
    ProcessSSPanel1 = MakeLabel(ProcessPanel, "ProcessSSPanel1", true);
    ProcessSSPanel3 = MakeLabel(ProcessPanel, "ProcessSSPanel3", true);
    for (QLabel* label : {ProcessLabel2, ProcessLabel3, ProcessSSPanel1, ProcessSSPanel3}) inner->addWidget(label);
    // The fill goes up in hundredths of a percent: some reads add 0.01 at a time.
    ProcessSSPanel3Flood = new QProgressBar(ProcessPanel);
    ProcessSSPanel3Flood->setObjectName("ProcessSSPanel3Flood");
    ProcessSSPanel3Flood->setRange(0, 10000);
    ProcessSSPanel3Flood->setTextVisible(false);
    ProcessSSPanel3Flood->hide();
    inner->addWidget(ProcessSSPanel3Flood);
    ProcessLabel6 = MakeLabel(ProcessPanel, "ProcessLabel6", false);
    ProcessLabel7 = MakeLabel(ProcessPanel, "ProcessLabel7", false);
    for (QLabel* label : {ProcessLabel6, ProcessLabel7}) {
        label->hide();
        inner->addWidget(label);
    }
    ProcessPanel->hide();
    hide();
}

// Positions and sizes of the panel are given in twips, 1/1440 inch.
int ProgressForm::TwipsX(int twips) const { return twips * logicalDpiX() / 1440; }
int ProgressForm::TwipsY(int twips) const { return twips * logicalDpiY() / 1440; }

void ProgressForm::SetText(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(platform::ShownUtf8(text)));  // may name a file
    label->repaint();
}

void ProgressForm::NormalLayout() {
    if (locked_) RestoreLayout();
}

void ProgressForm::RestoreLayout() {
    locked_ = false;
    ProcessLabel2->show();
    ProcessLabel3->show();
    ProcessSSPanel3->show();
    ProcessSSPanel1->setWordWrap(false);
    ProcessSSPanel1->setMinimumSize(0, 0);
    ProcessSSPanel1->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ProgressForm::ShowPanel(const std::string& fileName) {
    move(x(), TwipsY(400));
    // A new load starts without the bar of the last one; its work sets the bar again.
    ProcessSSPanel3Flood->hide();
    SetText(ProcessLabel2, fileName);
    ProcessSSPanel1->show();
    ProcessSSPanel3->show();
    ProcessPanel->show();
    show();
    raise();
    adjustSize();
    repaint();
}

void ProgressForm::SetInfoText(const std::string& text) {
    NormalLayout();
    SetText(ProcessLabel3, text);
}

void ProgressForm::SetTypeText(const std::string& text) {
    NormalLayout();
    SetText(ProcessSSPanel1, text);
}

void ProgressForm::SetProgressText(const std::string& text) {
    NormalLayout();
    SetText(ProcessSSPanel3, text);
}

void ProgressForm::RefreshPanel() {
    adjustSize();
    ProcessPanel->repaint();
}

void ProgressForm::ShowLockText(const std::string& text) {
    // The notice covers the window, so it is read even when the load never comes back.
    locked_ = true;
    ProcessLabel2->hide();
    ProcessLabel3->hide();
    ProcessSSPanel3->hide();
    ProcessSSPanel1->setWordWrap(true);
    ProcessSSPanel1->setFixedSize(TwipsX(10300), TwipsY(1300));
    SetText(ProcessSSPanel1, text);
    move(TwipsX(200), TwipsY(200));
    ProcessSSPanel1->show();
    ProcessPanel->show();
    show();
    raise();
    adjustSize();
    repaint();
}

void ProgressForm::PlaceTypePanel() {
    // The panel's layout keeps the type field in its place once the notice is gone.
    RestoreLayout();
}

void ProgressForm::HidePanel() {
    ProcessPanel->hide();
    hide();
}

void ProgressForm::SetForeColor(int colorNumber) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, PaletteColor(colorNumber));
    setPalette(p);
}

void ProgressForm::ShowFlood(int floodType, double percent) {
    const bool shown = floodType == 1;
    // setValue paints the bar itself as soon as its fill moves.
    if (shown) ProcessSSPanel3Flood->setValue(static_cast<int>(std::lround(std::clamp(percent, 0.0, 100.0) * 100)));
    if (shown == ProcessSSPanel3Flood->isVisibleTo(this)) return;
    ProcessSSPanel3Flood->setVisible(shown);
    // The work that fills the bar gives the window no turn: the panel is laid out and painted
    // now.
    ProcessPanel->layout()->activate();
    layout()->activate();
    adjustSize();
    ProcessPanel->repaint();
}

void ProgressForm::SetFloodColor(long rgb) {
    QPalette p = ProcessSSPanel3Flood->palette();
    p.setColor(QPalette::Highlight, QColor(static_cast<int>(rgb & 255), static_cast<int>((rgb >> 8) & 255),
                                           static_cast<int>((rgb >> 16) & 255)));
    ProcessSSPanel3Flood->setPalette(p);
}

void ProgressForm::SetSearchLine(int line, const std::string& text) {
    QLabel* label = line == 1 ? ProcessLabel6 : ProcessLabel7;
    const bool shown = !text.empty();
    SetText(label, text);
    if (shown == label->isVisibleTo(this)) return;
    // The search gives the window no turn: the panel is laid out now.
    label->setVisible(shown);
    ProcessPanel->layout()->activate();
    layout()->activate();
    adjustSize();
    ProcessPanel->repaint();
}

bool ProgressForm::PanelShown() const { return isVisible() && ProcessPanel->isVisible(); }
