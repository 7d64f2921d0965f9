/*
 * Writes the configuration title at the lower left; ConfigTitleText decides the wording, and an
 * empty text ends the work before fonts or ratio are touched.
 */
#include "diagram/ConfigTitle.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/PathFile.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"

namespace velt {

namespace {

constexpr double kLeft = 50;           // twips
constexpr double kDiagramY = 4690;     // twips
constexpr double kAboveBottom = 1500;  // twips above the bottom of the screen, in a Custom View
constexpr double kScreenHeight = 768;  // pixels of the nominal screen

// Puts the shared font ratio back when the scope ends, also when a drawing call throws.
class KeepFontRatio {
public:
    KeepFontRatio() : ratio_(Screen.FontRatio) {}
    ~KeepFontRatio() { Screen.FontRatio = ratio_; }
    KeepFontRatio(const KeepFontRatio&) = delete;
    KeepFontRatio& operator=(const KeepFontRatio&) = delete;

private:
    float ratio_;
};

}  // namespace

void PrintConfig(const std::string& note) {
    WHATSUB("PrintConfig");
    const std::string text = ConfigTitleText(note, Printing());
    if (text.empty()) return;
    const KeepFontRatio keep;
    TransN();
    double y = kDiagramY;
    if (Modes.CustomViewMode) {
        // The ratio must be set before SetFonts, and the font chosen after it.
        Screen.FontRatio = 1;
        SetFonts(false);
        Fontz(Fonts.FontArial4);
        // At a height ratio of 1 and 15 twips per pixel: 768 * 15 - 1500 = 10020.
        y = kScreenHeight * Screen.HeightRatio * Screen.TwipsY - kAboveBottom;
    } else {
        Fontz(Fonts.FontArial3);
    }
    Prints(kLeft, y, text, 0, 0);
}

}  // namespace velt
