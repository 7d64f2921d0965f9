/*
 * Asks whether the cross-section's source files should be read again, and paints the progress of
 * that update on the section window. The dialog's handlers write their answer into the shared
 * Words record, and the two answer buttons then unload the form. RegisterSectionUpdateWindow hands
 * two callbacks to XUpdateLinks, one that shows the dialog and one that copies XUpdate onto
 * UpdatePanel, so it has to run before either link is used.
 */
#include "xsection/ui/CrossSectionUpdateForm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "platform/QtText.h"
#include "xsection/SectionUpdate.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {

namespace {

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

void Close() { platform::Forms::Unload(kUpdateDialogName); }

// The second argument is twips per pixel, so 300 twips at 15 per pixel give 20 pixels; lround
// takes the nearest pixel instead of cutting off.
int Pixels(int twips, float perPixel) { return static_cast<int>(std::lround(twips / perPixel)); }

// UpdatePanel of the section window: Label1(0) naming the dataset over the progress SSPanel1.
// Made on first use; the update repaints it explicitly, as it does not yield to the event loop.
void RepaintUpdatePanel() {
    // When the section window is not found there is nothing to paint on, and the call ends here.
    platform::Form* w = platform::Forms::Find(kSectionFormName);
    if (!w) return;
    auto* panel = w->findChild<QFrame*>("UpdatePanel");
    if (!panel) {
        panel = Named(new QFrame(w), "UpdatePanel");
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        auto* column = new QVBoxLayout(panel);
        column->addWidget(Named(new QLabel(panel), "Label1_0"));
        auto* bar = Named(new QProgressBar(panel), "SSPanel1");
        bar->setRange(0, 100);
        column->addWidget(bar);
        panel->resize(420, 80);
    }
    panel->findChild<QLabel*>("Label1_0")->setText(platform::ToQString(XUpdate.PanelCaption));
    auto* bar = panel->findChild<QProgressBar*>("SSPanel1");
    bar->setValue(std::clamp(XUpdate.Progress, 0, 100));
    QPalette colours = bar->palette();
    const long c = XUpdate.BarColor;
    // BarColor keeps red in its lowest byte, then green, then blue: 255 gives pure red and 65280
    // (0xFF00) pure green.
    colours.setColor(QPalette::Highlight, QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)));
    bar->setPalette(colours);
    panel->move(Pixels(XUpdate.PanelLeft, Screen.TwipsX), Pixels(XUpdate.PanelTop, Screen.TwipsY));
    panel->setVisible(XUpdate.PanelVisible);
    // isVisible is false while the section window itself is hidden, even after setVisible(true),
    // so nothing is repainted then.
    if (panel->isVisible()) {
        panel->raise();
        panel->repaint();
    }
}

}  // namespace

CrossSectionUpdateForm::CrossSectionUpdateForm() : platform::Form(kUpdateDialogName) {
    setWindowTitle(" Cross-Section Auto-Update . . .");
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    Label1 = Named(new QLabel("Automatically search for original sounding data files and update the current "
                              "cross-section with new sounding data.",
                              client),
                   "Label1");
    Label1->setWordWrap(true);
    Check1 = Named(new QCheckBox(" Automatically update and no do not display again.", client), "Check1");
    auto* buttons = new QHBoxLayout();
    OKButton = Named(new QPushButton("Update", client), "OKButton");
    CancelButton = Named(new QPushButton("Cancel", client), "CancelButton");
    Command1 = Named(new QPushButton("Help", client), "Command1");
    for (QPushButton* b : {OKButton, CancelButton, Command1}) buttons->addWidget(b);
    column->addWidget(Label1);
    column->addWidget(Check1);
    column->addLayout(buttons);
    setCentralWidget(client);
    // Every click counts, whatever state the box is left in.
    connect(Check1, &QCheckBox::clicked, this, [] { Words.OtherMSG = "NoShow"; });
    connect(OKButton, &QPushButton::clicked, this, [] {
        // The answer is stored before the unload, so it is already in place when the form goes.
        Words.MSG = "Update";
        Close();
    });
    connect(CancelButton, &QPushButton::clicked, this, [] {
        Words.MSG = "Cancel";
        Close();
    });
    connect(Command1, &QPushButton::clicked, this, [] { ShowHelp(1900); });
}

void CrossSectionUpdateForm::Form_Load() {
    WHATFORM("CrossSectionUpdate");
    // A window placed above the top of the screen is brought back to 10 twips from it, which is 1
    // pixel at 15 twips per pixel (0.67 rounded).
    if (pos().y() < 0) move(pos().x(), static_cast<int>(std::lround(10 / Screen.TwipsY)));
}

void RegisterSectionUpdateWindow() {
    platform::Forms::Register<CrossSectionUpdateForm>(kUpdateDialogName);
    XUpdateLinks.CrossSectionUpdate = [] { platform::Forms::Show(kUpdateDialogName, true); };
    XUpdateLinks.RepaintPanel = RepaintUpdatePanel;
}

}  // namespace velt
