/*
 * Shows the properties of the open section dataset and builds its text summary. PropertiesCommand
 * reads the dataset twice, first with KeepEmptyX set for the properties window, then through
 * OpenSection with the flag as before, so the section goes on from an ordinary reading. Both
 * readings work on the shared dataset words and section arrays.
 */
#include "xsection/SectionCommands.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/SoundingIndex.h"
#include "xsection/FileXInfo.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;

void Redraw() {
    if (XWindowLinks.Redraw) XWindowLinks.Redraw();
}

// Opens DataSet_s in DriveX; a refused dataset leaves no section open (DataSet_s empty,
// iSetX 0).
void OpenSection() {
    CrossSection_Initialize();
    if (Section.StatusMSG == "error" || Words.DataSet_s.empty()) {
        Section.StatusMSG.clear();
        Words.DataSet_s.clear();
        Section.iSetX = 0;
    }
    // The notice words are cleared before the redraw, so nothing the reading left in them reaches
    // the window.
    Words.MSG.clear();
    Words.OtherMSG.clear();
    Redraw();
}

}  // namespace

void PropertiesCommand() {
    WHATSUB("mnuProperty_Click");
    if (Modes.RealTimeMode) {
        platform::CurrentPrompts().MsgBox("Not available during Real-Time operations.", st::Information, "Properties");
        return;
    }
    if (Words.DataSet_s.empty()) return;
    platform::SetProgramPointer(platform::kBusyPointer);
    const int16_t keepEmpty = XData.KeepEmptyX;
    XData.KeepEmptyX = -1;
    CrossSection_Initialize();
    if (Section.StatusMSG != "error" && !Words.DataSet_s.empty()) {
        FillPropertiesTable();
        const long numVelts = Index.NumVelts;
        // The window is shown with the section's sounding count lent to Index.NumVelts.
        // ShowProperties is modal, so the index count can be put back as soon as it returns.
        Index.NumVelts = Section.iSetX;
        platform::SetProgramPointer(platform::kDefaultPointer);
        if (XWindowLinks.ShowProperties) XWindowLinks.ShowProperties();
        Index.NumVelts = numVelts;
        FileXInfo.PropertiesX.erase();
        platform::SetProgramPointer(platform::kBusyPointer);
    }
    // The flag must be back before OpenSection reads again. That second reading also runs when the
    // first one failed, and clears a refused dataset.
    XData.KeepEmptyX = keepEmpty;
    OpenSection();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

std::string SectionSummaryText() {
    if (Words.DataSet_s.empty()) return {};
    const SectionDatasetState& x = XData;
    const long n = Section.iSetX;
    const bool distance = Section.Method == section::Distance;
    std::string text = "Dataset: " + Paths.DriveX + Words.DataSet_s + "\n" + Section.Method + " section of" + vb::Str(n) +
                       (n == 1 ? " sounding" : " soundings");
    if (!Section.Description_s.empty()) text += "\n" + Section.Description_s;
    text += "\n\n";
    // Positions from date-times are in the time word's unit when the drawing knows it.
    const bool minutes = Section.DTGfound && MinutesPerTimeUnit(x.TimeMode) == 1;
    // A time unit of one minute prints as "min"; other time words are printed as they stand.
    const std::string unit = distance ? " nm" : minutes ? " min" : " " + x.TimeMode;
    for (long i = 1; i <= n; ++i)
        text += vb::Format(i, "0000") + "  " + vb::Str(x.PosX(i)) + unit + "   " + x.SourceFileX(i) + "  //  " + x.InfoX(i) + "\n";
    return text;
}

}  // namespace velt
