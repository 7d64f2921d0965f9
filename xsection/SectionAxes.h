#pragma once
// The vertical scales beside each section panel: the pressure scale (PressureAxis) and the
// height scales placed through the standard atmosphere (HeightAxisMeters, HeightAxisFeet and the
// double kilometre/feet scale HeightAxisKmFt), with SectionSideAxis redrawing both sides of one
// panel. The side comes in Words.MSG ("left", or any other word for the right side); the caller
// selects the label font. They draw on the panel in XDraw.GraphTop..GraphBottom and write
// XDraw.AxisX and XDraw.TextHeightX.
//
// Also the section's fonts, sized by the font class.

#include <cstdint>

#include "platform/Surface.h"

namespace velt {

// The fonts of the section, sized from the font class (Pgm.FontSize_s, any unknown word counts
// as "Large") times the screen's font ratio.
struct SectionFontSet {
    platform::Font PrintTextFont, SectionTextFont, SectionTitleFont, SectionHeadFont, PanelTitleFont,
        SectionTinyFont, SectionMiniFont, SectionBoldFont, SectionBoldSmallFont, SectionBoldLargeFont,
        SectionCourierFont;
};
inline SectionFontSet XFonts;
void SetSectionFonts();

// The label font of the scales: the printer's text font while printing, else the screen's.
void SelectSectionTextFont();

void PressureAxis();
void HeightAxisMeters(int16_t Lastloop);
void HeightAxisFeet(int16_t Lastloop);
void HeightAxisKmFt(int16_t Lastloop);
// Both scales of panel 1..3 (any other number: the current GraphTop and GraphBottom) after
// clearing the strip right of the graph.
void SectionSideAxis(int16_t panel);

// The steps of the scales (metres, feet) for a panel count and a top pressure.
int MetresStep(int panels, float top);
int FeetStep(int panels, float top);

}  // namespace velt
