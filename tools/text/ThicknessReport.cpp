/*
 * Builds the thickness report line by line from a fixed table of layers and writes it to
 * Thickness.Dat. The thickness and lapse rate of a layer come from Thickness(), which works on the
 * analysed sounding, so the analysis must have run before. Both forms of the text go to the same
 * path, so the file holds the form asked for last.
 */
#include "tools/text/ThicknessReport.h"

#include "analysis/LayerHelpers.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;  // m
struct Layer {
    int bottom, top;  // mb
};
constexpr Layer kLayers[] = {{1000, 500}, {1000, 700}, {1000, 850}, {850, 500}, {850, 700}, {700, 500}, {600, 400}};

}  // namespace

std::string ThicknessReportText(bool forOtherDisplay) {
    const std::string unit = Pgm.PressureUnits_s;
    std::string out;
    const auto line = [&out](const std::string& s) { out += s + std::string(vb::CrLf); };
    if (!forOtherDisplay) line(" ");
    bool first = true, extrapolated = false;
    for (const Layer& l : kLayers) {
        const LayerThickness t = Thickness(l.bottom, l.top);
        // A layer without a positive thickness gets no line, and `first` stays set so that the
        // next one carries the heading.
        if (t.metres <= 0) continue;
        std::string prefix;
        if (forOtherDisplay) {
            if (first) line("Thickness data:");
        } else {
            prefix = first ? "Thickness:  " : std::string(12, ' ');
        }
        first = false;
        const std::string bottom = vb::Str(l.bottom);
        // Three-digit pressures move one column right so that the " mb -" parts line up.
        if (bottom.size() == 4) prefix += " ";
        const std::string layer = prefix + bottom + " " + unit + " -" + vb::Str(l.top) + " " + unit;
        std::string feet = vb::Str(vb::CLng(t.metres / kFoot));
        // Str leaves a blank for the sign: 1500 m gives " 4921", five characters, and is padded to
        // match " 18045" from 5500 m.
        if (feet.size() == 5) feet = " " + feet;
        feet = " " + feet + " ft,  ";
        std::string rate;
        // Below ground the 1000-mb level is extrapolated: its lapse rate means nothing.
        if (l.bottom == 1000 && Snd.PresLvl >= 1 && Snd.PRS(1) < 1000) {
            // The rate stays empty, but the thickness is still printed; the flag adds the note
            // after the last layer.
            extrapolated = true;
        } else {
            rate = (t.lapseRate >= 0 ? "+" : "") + vb::Format(t.lapseRate, "##0.0") + " C/km";
        }
        line(layer + "  = " + vb::Str(vb::CLng(t.metres)) + " m, " + feet + rate);
    }
    // Still set when no layer produced a line.
    if (first) {
        line("NO Thickness Layers");
    } else if (extrapolated && !forOtherDisplay) {
        line("");
        line("");
        const std::string indent(15, ' ');
        line(indent + "For those layers with missing temperatures,");
        line(indent + "those thickness values were extrapolated as");
        line(indent + "an estimate and should be used with caution.");
    }
    return out;
}

std::string WriteThicknessReport(bool forOtherDisplay) {
    const std::string path = Paths.DriveUser + "Thickness.Dat";
    vb::WriteFileAtomic(path, ThicknessReportText(forOtherDisplay));
    return path;
}

}  // namespace velt
