// The section window's commands that make a sounding out of the open section: "&Interpolate"
// builds the sounding at the cursor line from the two soundings around it and shows it in the
// mini sounding window; "&Composite Sounding Map" (F7) opens the map of the soundings, whose
// cross-hair builds one sounding from all of them.

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/ProgramState.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionSoundingCommands.h"
#include "xsection/SectionState.h"
#include "xsection/ui/AreaMapForm.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {

namespace {
// The interpolated sounding advances the progress bar this many times.
constexpr int kInterpolateSteps = 54;
}  // namespace

// The two entries of the menu bar run these commands while the window is loaded.
void CrossSectionForm::AddSoundingCommands() {
    mnuMap = findChild<QAction*>("mnuMap");
    mnuInterpolate = findChild<QAction*>("mnuInterpolate");
}

void CrossSectionForm::InstallSoundingCommands(bool on) {
    if (on) {
        SectionMenuCommands["mnuMap"] = [this] { mnuMap_Click(); };
        SectionMenuCommands["mnuInterpolate"] = [this] { mnuInterpolate_Click(); };
    } else {
        SectionMenuCommands.erase("mnuMap");
        SectionMenuCommands.erase("mnuInterpolate");
    }
}

void CrossSectionForm::mnuInterpolate_Click() {
    if (!SectionSoundingCommandsAvailable(2)) return;
    const CursorBracket at = BracketCursor(XDraw.PosX, Section.iSetX, SectionCursorX());
    if (at.j < 2) return;
    ProgressBar1->setRange(0, kInterpolateSteps);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    XSounding.Progresso = [this](long count) {
        ProgressBar1->setValue(static_cast<int>(std::clamp<long>(count, 0, kInterpolateSteps)));
    };
    bool expanded = false;
    bool failed = false;
    try {
        expanded = InterpolateAndShow(at.j, at.f);
    } catch (const vb::RuntimeError&) {
        failed = true;
        WHATSUB("cmdInterpolate");
        Errors();
    }
    XSounding.Progresso = nullptr;
    // The sounding is made (or failed): the window leaves its interpolation mode.
    XSounding.InterpolateMode = 0;
    ProgressBar1->hide();
    Draw.DrawSurface = &surface();
    if (failed) return;
    if (expanded && XSoundingCommands.ToMainWindow) XSoundingCommands.ToMainWindow();
    Titles();
}

void CrossSectionForm::mnuMap_Click() {
    if (!SectionSoundingCommandsAvailable(1)) return;
    ShowCompositeMap();
    Draw.DrawSurface = &surface();
    if (Words.MSG == "ExpandMiniSounding" && XSoundingCommands.ToMainWindow) XSoundingCommands.ToMainWindow();
    Titles();
}

}  // namespace velt
