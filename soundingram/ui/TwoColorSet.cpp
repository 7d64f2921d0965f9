/*
 * Lets the user recolour four sounding lines, writing each choice straight into Styles.GramColor
 * while copy_ keeps the colours found at load. Form_Load has to come first, because ChangeColor
 * compares with copy_ and Form_Unload restores from it. TwoColorAnswer links the save button to
 * Form_Unload, which leaves the new colours alone once it is no longer 0.
 */
#include "soundingram/ui/TwoColorSet.h"

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>

#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/settings/SoundingramSettings.h"
#include "platform/Prompts.h"
#include "platform/Colors.h"

namespace velt {

namespace {

// A colour kept as red + 256 green + 65536 blue.
QColor Rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

TwoColorSet::TwoColorSet() : platform::Form(kTwoColorSetName) {
    setWindowTitle("Specify Line Colors");
    auto* client = new QWidget(this);
    auto* grid = new QGridLayout(client);
    // Slot 0 is a filler so that k indexes the names directly; the names don't follow k, so
    // sounding 1 is Command3.
    static const char* buttons[] = {"", "Command3", "Command1", "Command2", "Command4"};
    for (int k = 1; k <= 4; ++k) {
        Frame[k] = new QGroupBox(QString("Sounding # %1").arg(k), client);
        Frame[k]->setObjectName(QString("Frame%1").arg(k));
        auto* inner = new QGridLayout(Frame[k]);
        Picture[k] = new QLabel(Frame[k]);
        Picture[k]->setObjectName(QString("Picture%1").arg(k));
        Picture[k]->setFixedSize(80, 20);
        ChangeButton[k] = new QPushButton("Change Color", Frame[k]);
        ChangeButton[k]->setObjectName(buttons[k]);
        inner->addWidget(Picture[k], 0, 0);
        inner->addWidget(ChangeButton[k], 0, 1);
        // Two frames to a row: k = 3 lands in row 1, column 0.
        grid->addWidget(Frame[k], (k - 1) / 2, (k - 1) % 2);
        connect(ChangeButton[k], &QPushButton::clicked, this, [this, k] { ChangeColor(k); });
    }
    SSCommand1 = new QPushButton("Save Changes", client);
    SSCommand1->setObjectName("SSCommand1");
    grid->addWidget(SSCommand1, 2, 0, 1, 2);
    setCentralWidget(client);
    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        // Must be set before Unload, or the edits would be rolled back as for a cancelled dialog.
        TwoColorAnswer = 123;
        Unload();
    });
}

void TwoColorSet::Form_Load() {
    WHATFORM(kTwoColorSetName);
    for (int k = 1; k <= 4; ++k) {
        copy_[static_cast<std::size_t>(k)] = Styles.GramColor(k);
        DrawLine(k);
    }
    TwoColorAnswer = 0;
    // Enabled by the first colour that differs from the one the dialog opened with.
    SSCommand1->setEnabled(false);
    // Brings a window placed above the screen's top edge back down; 10 twips at 15 twips per pixel
    // truncates to 0.
    if (pos().y() < 0) move(pos().x(), static_cast<int>(10 / Screen.TwipsY));
}

void TwoColorSet::DrawLine(int k) {
    // The line on the diagrams' background colour.
    QPixmap line(Picture[k]->size());
    line.fill(Rgb(static_cast<int32_t>(platform::QBColor(Draw.BackColorNum))));
    QPainter p(&line);
    p.setPen(QPen(Rgb(Styles.GramColor(k)), 3));
    p.drawLine(5, line.height() / 2, line.width() - 5, line.height() / 2);
    // Painting has to end before the pixmap is handed to the label.
    p.end();
    Picture[k]->setPixmap(line);
    // Keeps the colour number readable from the label without sampling its picture.
    Picture[k]->setProperty("lineColor", static_cast<int>(Styles.GramColor(k)));
}

void TwoColorSet::ChangeColor(int k) {
    const std::optional<long> chosen = platform::CurrentPrompts().ChooseColor(Styles.GramColor(k));
    if (!chosen) return;
    Styles.GramColor(k) = static_cast<int32_t>(*chosen);
    DrawLine(k);
    // Going back to the opening colour doesn't disable the button again.
    if (Styles.GramColor(k) != copy_[static_cast<std::size_t>(k)]) SSCommand1->setEnabled(true);
}

void TwoColorSet::Form_Unload(int& /*Cancel*/) {
    if (TwoColorAnswer == 0)
        for (int k = 1; k <= 4; ++k) Styles.GramColor(k) = copy_[static_cast<std::size_t>(k)];
}

void RegisterTwoColorSet() { platform::Forms::Register<TwoColorSet>(kTwoColorSetName); }

}  // namespace velt
