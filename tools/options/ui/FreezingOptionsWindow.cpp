/*
 * Lets the user pick the default freezing level and how many levels are shown. Form_Load places
 * the form beside the diagram and checks the options that match Cfg; Continue copies the checked
 * options back to Cfg, saves the configuration and unloads. FileCmd.OptionsChanged is cleared at
 * loading and set to -1 by a click on an option.
 */
#include "tools/options/ui/FreezingOptionsWindow.h"

#include <QVBoxLayout>

#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "mainwindow/FileCommands.h"
#include "platform/ImageSurface.h"

namespace velt {

namespace {
constexpr int kTwipsPerPixel = 15;

// Radio buttons with the same parent exclude one another, so the parent decides the grouping:
// Option1 and Option2 form one pair, Option3 and Option4 the other.
QRadioButton* Option(const char* name, const char* caption, QWidget* parent, QLayout* into) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    into->addWidget(b);
    return b;
}
}  // namespace

FreezingOptions::FreezingOptions() : platform::Form("FreezingOptions") {
    setWindowTitle(" Freezing Line Detection Options");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSFrame1 = new QGroupBox("Select the DEFAULT freezing level", area);
    SSFrame1->setObjectName("SSFrame1");
    auto* modes = new QVBoxLayout(SSFrame1);
    Option1 = Option("Option1", " Find the upper-most freezing level. ", SSFrame1, modes);
    Option2 = Option("Option2", " Find the lower-most freezing level.  Includes surface level.", SSFrame1, modes);
    SSFrame2 = new QGroupBox("Select freezing level display mode", area);
    SSFrame2->setObjectName("SSFrame2");
    auto* shows = new QVBoxLayout(SSFrame2);
    Option3 = Option("Option3", " Plot and list All found freezing levels (with a maximum of 10 levels).    ", SSFrame2,
                     shows);
    Option4 = Option("Option4", " Plot and list the DEFAULT freezing level.  Always used for data exporting.",
                     SSFrame2, shows);
    SSCommand1 = new QPushButton("Continue", area);
    SSCommand1->setObjectName("SSCommand1");
    column->addWidget(SSFrame1);
    column->addWidget(SSFrame2);
    column->addWidget(SSCommand1, 0, Qt::AlignRight);
    setCentralWidget(area);
    for (QRadioButton* o : {Option1, Option2, Option3, Option4})
        connect(o, &QRadioButton::clicked, this, [this] {
            // A click on the option already checked also counts as a change.
            if (!loading_) FileCmd.OptionsChanged = -1;
        });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
}

void FreezingOptions::Form_Load() {
    WHATFORM("FreezingOptions");
    // Placed from the diagram's top left corner as the main window shows it: its drawing units
    // turned into the screen's pixels, then the distances in twips.
    QPoint corner;
    // Without the main window the corner stays at 0, 0; without the diagram view it is the
    // window's own top left.
    if (platform::Form* main = platform::Forms::Find("Sounding")) {
        corner = main->geometry().topLeft();
        if (auto* view = main->findChild<platform::SurfaceView*>("SoundingDiagram")) {
            const platform::Surface& s = view->surface();
            // DiagLeft is divided by Screen.ws before the conversion to pixels, while DiagTop goes
            // in unscaled.
            corner = view->mapToGlobal(QPoint(s.ToPixelX(Layout.DiagLeft / Screen.ws), s.ToPixelY(Layout.DiagTop)));
        }
    }
    int top = corner.y() + kFreezingDown / kTwipsPerPixel;
    // Keeps the title bar reachable: a top of -5 becomes 10, while 3 stays 3.
    if (top < 0) top = 10;
    move(corner.x() + kFreezingRight / kTwipsPerPixel, top);
    // Any stored pick other than "Upper" checks Option2, and any level setting other than "one"
    // checks Option3, so each pair starts with a choice.
    loading_ = true;
    (Cfg.FreezingLevelPick_s == "Upper" ? Option1 : Option2)->setChecked(true);
    // A stored "0" (older files) means every level.
    (Cfg.FreezingLevels_s == "one" ? Option4 : Option3)->setChecked(true);
    FileCmd.OptionsChanged = 0;
    loading_ = false;
}

// Cfg must be filled before SaveConfig writes it. An older "0" is replaced by "all" here if
// Option3 is still checked.
void FreezingOptions::SSCommand1_Click() {
    if (Option1->isChecked()) Cfg.FreezingLevelPick_s = "Upper";
    if (Option2->isChecked()) Cfg.FreezingLevelPick_s = "Lower";
    if (Option3->isChecked()) Cfg.FreezingLevels_s = "all";
    if (Option4->isChecked()) Cfg.FreezingLevels_s = "one";
    SaveConfig("");
    Unload(platform::unloadmode::FormCode);
}

void RegisterFreezingOptionsWindow() {
    platform::Forms::Register<FreezingOptions>("FreezingOptions");
    CommandWindows.Dialogs["FreezingOptions"] = [] { platform::Forms::Show("FreezingOptions", true); };
}

}  // namespace velt
