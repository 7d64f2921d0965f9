#include "tools/printing/PrintCommand.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "analysis/AlertCheck.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/PrintHooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "tools/printing/ListingPrinters.h"
#include "tools/printing/PrintDevice.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/printing/RawDataPrintout.h"

namespace velt::printing {

namespace {

std::string EditorText(const char* name) {
    const auto it = PrintSources.Texts.find(name);
    return it != PrintSources.Texts.end() && it->second ? it->second() : std::string();
}

void PrintAllListings(PrintDevice&) {
    const int kept = PrintSources.ListingTab ? PrintSources.ListingTab() : 0;
    for (int tab = 0; tab <= 8 && PrintPlot.StopRequest == 0; ++tab) {
        if (PrintSources.SelectListingTab) PrintSources.SelectListingTab(tab);
        PrintListing(tab);
    }
    if (PrintSources.SelectListingTab) PrintSources.SelectListingTab(kept);
}

// A display drawn again on the printer by its window's drawing job.
void PrintDisplay(PrintDevice& printer, const std::string& word) {
    const int16_t keptWidth = Cfg.TTdThickLines;
    if (PrintPlot.ThickPrintLines) Cfg.TTdThickLines = static_cast<int16_t>(std::min(keptWidth + 2, 9));
    PrintPlot.OrientationKept = 1;
    PrintPlot.KeptOrientation = printer.Orientation();
    const auto it = PrintSources.DrawingJobs.find(word);
    const auto plain = PrintSources.DrawingJobs.find("Sounding");
    static const char* const windowWords[] = {"CrossSection", "AreaMapForm", "MountainWave", "Soundingram",
                                              "Hodograph", "Hodofront", "LayerAnalyzer", "Compare", "Overlay"};
    const bool own = std::find(std::begin(windowWords), std::end(windowWords), word) != std::end(windowWords);
    const std::function<void()>* job = nullptr;
    if (it != PrintSources.DrawingJobs.end()) job = &it->second;
    else if (!own && plain != PrintSources.DrawingJobs.end()) job = &plain->second;
    Draw.PrintFlag = -1;
    try {
        printer.Page().SetDrawWidth(1);
        if (job && *job) {
            (*job)();
        } else {
            // Nothing of this version draws the display: a drawing failure.
            Words.MSG = "error";
        }
    } catch (...) {
        Cfg.TTdThickLines = keptWidth;
        Draw.PrintFlag = 0;
        throw;
    }
    if (Words.MSG == "error") {
        printer.KillDoc();
        Words.MSG.clear();
    } else {
        printer.EndDoc();
    }
    Cfg.TTdThickLines = keptWidth;
    Draw.PrintFlag = 0;
}

// What a caller word prints, as the notice of a print that did not happen names it.
std::string PrintedThing(const std::string& word) {
    if (word == "NotePad") return "The source data";
    if (word == "NoteRaw") return "The decoded data";
    if (word == "Notes") return "The notes";
    if (word == "VELT.STN") return "The station list";
    if (word == "VELT.MTN") return "The mountain list";
    if (PrintPlot.PrintAllListings || ListingTab(word) >= 0) return "The listing";
    return "The diagram";
}

// A print that was not made, with why: in the record of what a run nobody attends did not
// make, or in a box.
void SayNotPrinted(const std::string& what, const std::string& why) {
    const std::string text = what + " was not printed: " + why + ".";
    if (AlertResults.BatchRun != 0 || Modes.unattended())
        RunOutputs.DidNotWrite(text);
    else
        platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, "Printing");
}

// A print the spooler took, in the record of what a run nobody attends made: the job handed to
// the printer (with the spooler's number of it where it could be told) is all the run can know;
// what the printer does with it is the printer's.
void SayPrinted(const std::string& what, const PrintDevice::HandedJob& job) {
    if (job.printer.empty() || (AlertResults.BatchRun == 0 && !Modes.unattended())) return;
    std::string printed = what;
    if (!printed.empty()) printed[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(printed[0])));
    if (!Snd.VELTNAME.empty()) printed += " of " + Snd.VELTNAME;
    if (job.number > 0)
        RunOutputs.Handed("the run handed " + printed + " to " + job.printer + " as job " + std::to_string(job.number));
    else
        RunOutputs.Handed("the run printed " + printed + " on " + job.printer);
}

}  // namespace

bool PrintableOn(const PrintDevice& printer, const std::string& what) {
    const std::string why = printer.WhyNotReady();
    if (why.empty()) return true;
    SayNotPrinted(what, why);
    return false;
}

bool PrintedOn(PrintDevice& printer, const std::string& what) {
    const std::string why = printer.TakeJobRefusal();
    const PrintDevice::HandedJob job = printer.TakeHandedJob();
    if (why.empty()) {
        SayPrinted(what, job);
        return true;
    }
    SayNotPrinted(what, why);
    return false;
}

void ThePrintCommand() {
    WHATSUB("ThePrintCommand");
    PrintDevice& printer = Printer();
    const bool batch = AlertResults.BatchRun != 0;
    PrintPlot.StopRequest = 0;
    // A painter that never began would take every line of the drawing and drop it with a
    // warning: without a printer nothing is drawn.
    const std::string printed = PrintedThing(Words.MSG);
    if (!PrintableOn(printer, printed)) return;
    // What the spooler refused or took before belongs to an earlier print.
    printer.TakeJobRefusal();
    printer.TakeHandedJob();

    Sys.ScreenRes = "MetaFile";
    const float keptRatio = Screen.FontRatio;
    Screen.FontRatio = 1;
    SetFonts(true);
    const float keptScale = Draw.DrawScale;
    Draw.DrawScale = 1;
    bool swapped = false;
    if (Pgm.ScreenColor == 0) {
        Pgm.ScreenColor = 15;
        ReverseColors();
        swapped = true;
    }
    if (Snd.LatDMS.empty() && !Modes.GramLoading) ParseLatLon();
    if (!batch && PrintPlot.ShowProgressFace) PrintPlot.ShowProgressFace();

    PrinterTarget* const keptPrinter = Draw.Printer;
    Draw.Printer = &printer;
    auto end = [&] {
        if (printer.DocOpen()) printer.KillDoc();
        Draw.PrintFlag = 0;
        Draw.Printer = keptPrinter;
        if (!batch) {
            if (PrintPlot.UnloadDialog) PrintPlot.UnloadDialog();
            if (swapped) {
                Pgm.ScreenColor = 0;
                ReverseColors();
            }
        }
        Draw.DrawScale = keptScale;
        Screen.FontRatio = keptRatio;
        SetFonts(false);
    };
    const std::string word = Words.MSG;
    try {
        try {
            if (word == "NoteRaw") {
                PrintRawData();
            } else if (word == "NotePad") {
                PrintNotePad();
            } else if (word == "Notes") {
                PrintNotes();
            } else if (word == "VELT.STN" || word == "VELT.MTN") {
                // The station or mountain list as one block of text in the printer's font.
                printer.PrintText(EditorText("NotePad"));
                printer.EndDoc();
            } else if (PrintPlot.PrintAllListings) {
                PrintAllListings(printer);
            } else if (ListingTab(word) >= 0) {
                PrintListing(ListingTab(word));
            } else {
                PrintDisplay(printer, word);
            }
        } catch (const std::exception&) {
            printer.KillDoc();
            Errors();
        }
    } catch (...) {
        end();
        throw;
    }
    end();
    PrintedOn(printer, printed);
}

}  // namespace velt::printing
