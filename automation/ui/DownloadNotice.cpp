/*
 * Shows a modal choice to continue or cancel a pending download and hands the answer back in
 * Words.MSG. Form_Load resets the word and the count and starts the timer; each tick advances the
 * count until Continue_Click runs by itself or a button is pressed. Both buttons leave through
 * Unload, and ShowDownloadNotice reads the word once the modal window has gone.
 */
#include "automation/ui/DownloadNotice.h"

#include <QVBoxLayout>

#include "automation/batch/BatchState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/QtText.h"
#include "platform/Services.h"

namespace velt {

DownloadNotice::DownloadNotice() : platform::Form("DownloadNotice") {
    setWindowTitle(" Download Timer Notice . . .");
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    Label1 = new QLabel(area);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(area);
    Label2->setObjectName("Label2");
    Label3 = new QLabel("You will first be prompted to save any ongoing sounding changes.", area);
    Label3->setObjectName("Label3");
    Command1 = new QPushButton("Continue Download", area);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Cancel Download", area);
    Command2->setObjectName("Command2");
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)})
        layout->addWidget(w);
    setCentralWidget(area);
    connect(Command1, &QPushButton::clicked, this, [this] { Continue_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    Timer1 = new platform::Timer(this, "Timer1", 1000, [this] { Timer1_Timer(); });
}

void DownloadNotice::Form_Load() {
    // Clears a word left from earlier use, which the caller could otherwise take for an answer.
    Words.MSG.clear();
    platform::CurrentServices().PlaySound(Paths.DriveP + "notify.wav", true);
    Label1->setText(platform::ToQString(Batch.DownloadFilename_s + " is ready for download."));
    if (y() < 0) move(x(), 10);
    counter = 0;
    Timer1->SetEnabled(true);
}

void DownloadNotice::Timer1_Timer() {
    ++counter;
    // The first tick shows 61 - 1 = 60; the 60th shows 1 and continues at once. Str supplies the
    // blank before the number.
    Label2->setText(platform::ToQString("Download will automatically continue after" + vb::Str(61 - counter) +
                                        " seconds."));
    if (counter >= 60) Continue_Click();
}

void DownloadNotice::Continue_Click() {
    // Must be set before Unload, since Form_QueryUnload refuses the close while it is false.
    closing_ = true;
    Timer1->SetEnabled(false);
    Words.MSG.clear();
    Unload(platform::unloadmode::FormCode);
}

void DownloadNotice::Cancel_Click() {
    closing_ = true;
    Timer1->SetEnabled(false);
    Words.MSG = "cancel timer";
    Unload(platform::unloadmode::FormCode);
}

void DownloadNotice::Form_QueryUnload(int& Cancel, int) {
    if (closing_) return;
    platform::CurrentServices().Beep();
    // A nonzero Cancel keeps the window open.
    Cancel = 1;
}

std::string ShowDownloadNotice() {
    platform::Forms::Show("DownloadNotice", true);
    return Words.MSG;
}

}  // namespace velt
