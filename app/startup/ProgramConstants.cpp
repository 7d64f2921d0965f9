/*
 * Sets the first values of a start, measures the screen and picks the font size class, all into
 * shared state. ResolutionFind hands the current screen and the stored font settings to
 * MeasureScreen, which only computes, and keeps the result in Screen. ChooseFontSize then tries
 * the classes on a real surface, building the palette for each before it measures.
 */
#include "app/startup/ProgramConstants.h"

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "platform/Surface.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

// Screens whose text scale is fixed; any other size scales by ws.
struct FontRatioOfScreen {
    int width, height;
    float ratio;
};
constexpr FontRatioOfScreen kFontRatios[] = {
    {1024, 768, 1},    {1152, 864, 1},    {1280, 720, 1},    {1280, 768, 1},    {1280, 800, 1},
    {1360, 768, 1},    {1440, 900, 1.1f}, {1600, 1024, 1.2f}, {1280, 960, 1.3f}, {1280, 1024, 1.3f},
    {1360, 1024, 1.3f}, {1400, 1050, 1.3f}, {1680, 1050, 1.3f}, {1920, 1080, 1.4f}, {1600, 1200, 1.5f},
    {3840, 2160, 1.8f},
};

// The text whose width decides the font size class, and the width it must stay under.
constexpr const char* kFontSizeProbe = "TEST1234567890";
constexpr double kFontSizeProbeWidth = 155;

}  // namespace

void Initialize() {
    Start.SoundingShown = -1;
    Sys.AutoType = "Sounding";
    Index.SoundingNum = 0;
    Modes.MultiFileRun = 0;
    Words.ErrorFlag = 0;
    System.DecimalComma = vb::InStr(vb::Str(0.5), ",") > 0 ? -1 : 0;
}

ScreenMetrics MeasureScreen(const ScreenFacts& screen, int16_t fontAdjustAuto, float fontAdjustRatio, bool testMode) {
    ScreenMetrics m;
    m.TwipsX = screen.twipsPerPixelX > 0 ? static_cast<float>(screen.twipsPerPixelX) : 1;
    m.TwipsY = screen.twipsPerPixelY > 0 ? static_cast<float>(screen.twipsPerPixelY) : 1;
    // A height of zero or less counts as 768, so the division for ws never has a zero divisor.
    const int width = screen.widthPixels, height = screen.heightPixels > 0 ? screen.heightPixels : 768;
    m.Resolution = static_cast<int16_t>(width);
    m.WidthRatio = static_cast<float>(width) / 1024;
    m.HeightRatio = static_cast<float>(height) / 768;
    m.ws = m.WidthRatio / m.HeightRatio;
    // For 1280 x 1024 the ratios are 1.25 and 1.333, so ws would be 0.9375 and is raised to 1.
    if (m.ws < 1) m.ws = 1;
    // Taken before the test mode below, so these two keep the measured value when ws is set to 1.
    m.wsSaved = m.wsMeasured = m.ws;
    m.SmallScreen = height <= 720 ? -1 : 0;
    m.FontRatio = m.ws;
    for (const auto& s : kFontRatios)
        if (s.width == width && s.height == height) m.FontRatio = s.ratio;
    if (testMode) m.ws = m.FontRatio = 1;
    // Comes last, so the user's own ratio wins over both the table and the test mode.
    if (fontAdjustAuto == 0) m.FontRatio = fontAdjustRatio;
    return m;
}

void ResolutionFind() {
    Screen = MeasureScreen(CurrentScreen(), Pgm.FontAdjustAuto, Pgm.FontAdjustRatio, Words.MSG == "test");
    Pgm.FontAdjustRatio = Screen.FontRatio;
}

void ChooseFontSize(platform::Surface* surface) {
    if (Pgm.FontSizeFixed == -1 || !surface) {
        SetFonts();
        return;
    }
    // The surface stands in as the drawing surface while texts are measured, in pixels because the
    // limit is in pixels; both settings are put back at the end.
    platform::Surface* drawing = Draw.DrawSurface;
    Draw.DrawSurface = surface;
    const int mode = surface->ScaleMode();
    surface->SetScaleMode(platform::scale::Pixels);
    std::string chosen = "Tiny";
    for (const char* size : {"Large", "Medium", "Small"}) {
        Pgm.FontSize_s = size;
        SetFonts();
        Fontz(Fonts.FontArial8Bold);
        if (surface->TextWidth(kFontSizeProbe) < kFontSizeProbeWidth) {
            chosen = size;
            break;
        }
    }
    // When no class fits, the palette is still the one for "Small", so it is built again for
    // "Tiny".
    Pgm.FontSize_s = chosen;
    SetFonts();
    Pgm.FontSizeFixed = -1;
    surface->SetScaleMode(mode);
    Draw.DrawSurface = drawing;
}

}  // namespace velt
