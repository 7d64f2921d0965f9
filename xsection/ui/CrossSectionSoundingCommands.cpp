// The section window's composite map command: "&Composite Sounding Map" (F7) opens the map of
// the soundings, whose cross-hair builds one sounding from all of them; and the menu entries of
// the zoom and the interpolation mode.

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/ProgramState.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionSoundingCommands.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionState.h"
#include "xsection/ui/AreaMapForm.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {

// The menu bar's entries of the composite map, the zoom and the interpolation mode run these
// commands while the window is loaded.
void CrossSectionForm::AddSoundingCommands() {
    mnuMap = findChild<QAction*>("mnuMap");
    mnuInterpolate = findChild<QAction*>("mnuInterpolate");
    mnuResume = findChild<QAction*>("mnuResume");
    mnuZoom = findChild<QAction*>("mnuZoom");
}

void CrossSectionForm::InstallSoundingCommands(bool on) {
    if (on) {
        SectionMenuCommands["mnuMap"] = [this] { mnuMap_Click(); };
        SectionMenuCommands["mnuInterpolate"] = [] { velt::mnuInterpolate_Click(); };
        SectionMenuCommands["mnuResume"] = [] { velt::mnuResume_Click(); };
        SectionMenuCommands["mnuZoom"] = [] { velt::mnuZoom_Click(); };
    } else {
        for (const char* name : {"mnuMap", "mnuInterpolate", "mnuResume", "mnuZoom"}) SectionMenuCommands.erase(name);
    }
}

void CrossSectionForm::mnuMap_Click() {
    if (!SectionSoundingCommandsAvailable(1)) return;
    velt::mnuSectionMap_Click();
    if (XForm.Titles) XForm.Titles();
}

}  // namespace velt
