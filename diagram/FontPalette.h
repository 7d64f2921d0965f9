#pragma once
// The forty-two shared font objects that all text on diagrams, hodographs, sections and printouts
// is drawn with. Drawing code never builds a font: it hands one of these to Fontz. SetFonts
// sizes them from the size class FontSize_s and the screen's FontRatio.
//
// The faces are the Windows names the settings and the layouts were made with ("Arial",
// "Courier New", "Verdana"); the Qt surfaces draw them with the metric-compatible Liberation
// Sans and Liberation Mono, and with DejaVu Sans (platform/PainterSurface.cpp).

#include "platform/Surface.h"

namespace velt {

struct FontPalette {
    platform::Font FontCourier3, FontCourier4, FontCourier5, FontCourier5Bold, FontCourier6,
        FontCourier6Bold, FontCourier7, FontCourier8, FontCourier8Bold;
    platform::Font FontArial1, FontArial2, FontArial2Bold, FontArial2Hodo, FontArial2Italic,
        FontArial5Italic, FontArial3Bold, FontArial4Bold, FontArial5Bold, FontArial6Italic;
    platform::Font FontArial3, FontArial3Hodo, FontArial4, FontArial4Adj, FontArial4Hodo,
        FontArial5, FontArial5Hodo, FontArial6, FontArial6Adj, FontArial7;
    platform::Font FontArial4Italic, FontArial6Bold, FontArial7Bold, FontArial8, FontArial8Bold,
        FontArial9Bold, FontArial10Bold, FontArial11Bold;
    platform::Font FontVerdana3Bold, FontVerdana4Bold, FontVerdana5Bold;
    // The text font of the analysis toolbars, and the one a portrait page switches to.
    platform::Font ToolTextFont, PrinterTextFont;
};
inline FontPalette Fonts;

// (Re)sizes the forty-two fonts: size = step x FontRatio (+ FontAdjust or FontAdjustHodo for the
// adjusted ones), the steps taken from the row of FontSize_s ("Huge", "Large", "Medium",
// "Small", "Tiny"; any other word counts as "Large" and stays as it was). A FontRatio of 0 is
// set to 1. force uses the "Large" row for this call only.
void SetFonts(bool force = false);

// The diagram engine names some fonts by size letter (a-k for steps 1-11). They are these
// objects; the letters with a 2 and the named ones carry the adjustment of the view they
// label (the diagram's FontAdjust, the hodograph's FontAdjustHodo).
inline const platform::Font& FontArialA = Fonts.FontArial1;
inline const platform::Font& FontArialC = Fonts.FontArial3;
inline const platform::Font& FontArialD = Fonts.FontArial4Adj;   // the height scale of the diagram view
inline const platform::Font& FontArialD2 = Fonts.FontArial4Hodo; // the height scale of the hodograph view
inline const platform::Font& FontArialF = Fonts.FontArial6;
inline const platform::Font& FontArialF2 = Fonts.FontArial6Adj;
inline const platform::Font& FontArialDItalic = Fonts.FontArial4Italic;
inline const platform::Font& FontArialEItalic = Fonts.FontArial5Italic;
inline const platform::Font& FontCourierF = Fonts.FontCourier6;
inline const platform::Font& FontDual = Fonts.FontArial4;        // labels of the second temperature scale
inline const platform::Font& FontUnits = Fonts.FontArial6Adj;    // the unit word below the height scale
inline const platform::Font& FontTitle = Fonts.FontArial8Bold;   // the title line of a printout

}  // namespace velt
