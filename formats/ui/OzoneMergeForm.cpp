/*
 * Collects the paths of an ozone file and a sounding file and hands them to RunOzoneMerge, which
 * reports back through the two callbacks in view_. Form_Load offers the paths remembered in Pgm,
 * and Pick replaces either one through FindDataFile. files_ lives as long as the window, so its
 * StartFolder carries the folder of one pick over to the next. After a run the window closes
 * itself unless the result is StaysOpen.
 */
#include <QGridLayout>
#include <QVBoxLayout>

#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/ItemFile.h"
#include "formats/ui/SpecialDataForms.h"
#include "platform/QtText.h"
#include "sounding/FilePickers.h"

namespace velt {

namespace {

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

std::string Text(const QLineEdit* b) { return platform::FromQString(b->text()); }

}  // namespace

VaisalaOzoneMerge::VaisalaOzoneMerge() : platform::Form("VaisalaOzoneMerge") {
    setWindowTitle(" Merge Vaisala Ozone Data");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    const char* texts[3] = {"Enter the Vaisala 'Ozone' datafile and the corresponding Vaisala 'Sounding' datafile. ",
                            "Both Vaisala input files must have the same RS-Number or the same SoundingIdPk number.",
                            "The resulting merged file will be converted to VELT's CSV format."};
    // Labels 0 to 2 take the instructions, 3 the fixed "Status:", and 4 starts empty for the
    // messages of view_.Status.
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(i < 3 ? texts[i] : (i == 3 ? "Status:" : ""), area);
        Label1[i]->setObjectName(QString("Label1(%1)").arg(i));
        Label1[i]->setWordWrap(true);
    }
    column->addWidget(Label1[0]);
    column->addWidget(Label1[1]);
    auto* grid = new QGridLayout();
    SSCommand1 = Named(new QPushButton("Ozone file:", area), "SSCommand1");
    SSCommand2 = Named(new QPushButton("Sounding file:", area), "SSCommand2");
    Text1 = Named(new QLineEdit(area), "Text1");
    Text2 = Named(new QLineEdit(area), "Text2");
    Text1->setMinimumWidth(420);
    grid->addWidget(SSCommand1, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(SSCommand2, 1, 0);
    grid->addWidget(Text2, 1, 1);
    column->addLayout(grid);
    column->addWidget(Label1[2]);
    SSCommand3 = Named(new QPushButton("Merge the Ozone and Sounding data into a single file.", area), "SSCommand3");
    column->addWidget(SSCommand3);
    column->addWidget(Label1[3]);
    column->addWidget(Label1[4]);
    ProgressBar1 = Named(new QProgressBar(area), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    column->addWidget(ProgressBar1);
    setCentralWidget(area);

    view_.Status = [this](const std::string& text) {
        Label1[4]->setText(platform::ToQString(text));
        // The merge runs inside the button's click handler, so the label is painted at once
        // instead of waiting for the event loop.
        Label1[4]->repaint();
    };
    view_.Progress = [this](long lo, long hi, long value) {
        // An upper end below lo is raised to lo, as std::clamp needs ordered bounds. QProgressBar
        // ignores a value outside its range, so 12 in 0 to 10 is set as 10.
        ProgressBar1->setRange(static_cast<int>(lo), static_cast<int>(std::max(lo, hi)));
        ProgressBar1->setValue(static_cast<int>(std::clamp(value, lo, std::max(lo, hi))));
    };
    connect(SSCommand1, &QPushButton::clicked, this, [this] { Pick(Text1); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { Pick(Text2); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
}

void VaisalaOzoneMerge::Form_Load() {
    Text1->setText(vb::FileExists(Pgm.OzoneFile1_s) ? platform::ToQString(Pgm.OzoneFile1_s) : QString());
    Text2->setText(vb::FileExists(Pgm.OzoneFile2_s) ? platform::ToQString(Pgm.OzoneFile2_s) : QString());
    Label1[4]->clear();
    // The folder is taken from the remembered ozone path even when that file is gone and its box
    // stays empty.
    files_.StartFolder = FolderOf(Pgm.OzoneFile1_s);
    if (y() < 0) move(x(), 1);
}

void VaisalaOzoneMerge::Pick(QLineEdit* box) {
    // Paths.DriveD holds the start folder only while FindDataFile runs. It is put back before the
    // test for an empty choice, so a cancelled pick leaves it unchanged too.
    const std::string kept = std::exchange(Paths.DriveD, files_.StartFolder);
    const std::string chosen = FindDataFile();
    Paths.DriveD = kept;
    if (chosen.empty()) return;
    box->setText(platform::ToQString(chosen));
    files_.StartFolder = FolderOf(chosen);
}

void VaisalaOzoneMerge::SSCommand3_Click() {
    const OzoneMergeEnd end = RunOzoneMerge(files_, Text(Text1), Text(Text2), view_);
    if (end != OzoneMergeEnd::StaysOpen) Unload();
}

}  // namespace velt
