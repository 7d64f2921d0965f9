#pragma once
// The legends of the section analyses: the parameter legend in a corner of the diagram (one
// line per chosen analysis, its text and a sample of its line in the analysis's colour and
// style, or the colour bar's title for a colour-filled analysis) and the block under the
// section that explains the category abbreviations of the analysis gridded last.
//
// Texts are Windows-1252 bytes: the degree sign is 0xB0, the superscript three 0xB3.

#include <cstdint>
#include <string>

namespace velt {

struct SectionLegendState {
    // -1 while another window (a mini sounding, the notes, an editor) stands over the display,
    // or after a print job has ended: no legend is drawn then.
    int16_t HoldTitles = 0;
    // -1 while the window builds a merged sounding from the section: no category block then.
    int16_t MergedSoundingBusy = 0;
    // -1: the contour labels stand at the frame (a colour fill with more analyses gets no
    // legend then).
    int16_t ContourLabelMode = 0;
    // Where the colour fill wants the title of a horizontal colour bar.
    int BarTitleX = 0, BarTitleY = 0;
};
inline SectionLegendState XLegend;

// The legend text of analysis code `code` (1..164) with the current unit settings; empty for
// a meteogram index (56..141) and for a code no analysis has.
std::string SectionLegendText(int code);

// CrossSection.Legends: the parameter legend of the chosen analyses.
void SectionLegends();
// The category legend of the analysis gridded last (XAnal.GX_s); sets CategoryLegendDrawn.
void CategoryLegend();

}  // namespace velt
