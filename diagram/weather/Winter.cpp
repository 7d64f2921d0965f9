#include <string>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/ThicknessTable.h"
#include "diagram/weather/WeatherPanels.h"
#include "diagram/weather/PanelDrawing.h"
#include "diagram/weather/WinterPanels.h"
#include "sounding/AnalysisState.h"

namespace velt {

namespace {

using namespace weather;
void Pen(int width) { PrinterPenOne(width); }

constexpr double kPi = 3.14159265358979;
// The dial: its centre, the wedges' and outer ring's radius and the inner disc's.
constexpr int kDialX = 700, kDialY = 1000, kDialRadius = 450, kDialInner = 200;

bool Fusion() { return WeatherPanels.FusionMode != 0; }
// Every printed line of the Winter display is 1 wide; pen widths change on the screen.

// Transparent fill; its colour 15 as a colour value on the printer, the background on the screen.
void FillState() {
    platform::Surface& t = DrawTarget();
    t.SetFillStyle(platform::fillstyle::Transparent);
    t.SetFillColor(Printing() ? 15 : ResolveColor(Back()));
}

// Pen 1 and black on the printer, the content pen on the screen, and the fill.
void DrawingState() {
    if (Printing()) {
        DrawTarget().SetDrawWidth(1);
        DrawTarget().SetForeColor(0);
    } else {
        ScreenSurface().SetDrawWidth(ContentPen());
    }
    FillState();
}

// The table shows metres whatever the user's unit: the unit word is set for the table and put
// back however the table step ends, so that a failure inside it does not leave the user's
// unit changed for the session (and written with the next save).
class MetresForTable {
public:
    MetresForTable() : kept_(Cfg.ThermoUnits_s) { Cfg.ThermoUnits_s = "M"; }
    ~MetresForTable() { Cfg.ThermoUnits_s = kept_; }
    MetresForTable(const MetresForTable&) = delete;
    MetresForTable& operator=(const MetresForTable&) = delete;

private:
    std::string kept_;
};

// The table's frame and rows; its box is TableBox.
void ThicknessRows() {
    const WinterRect& b = WinterPanels.TableBox = {50, 1200, static_cast<int16_t>(Layout.DiagTop + 3550), Layout.DiagBottom};
    Fontz(Fonts.FontArial6);
    FillState();
    Pen(2);
    Lines(b.left + 10, b.top, b.right, b.bottom - 50, Back(), 2);
    Lines(b.left + 10, b.top, b.right, b.bottom - 50, Fore(), 1);
    Pen(ContentPen());
    MetresForTable metres;
    double x = b.left, y = b.top;
    PlotThickness(x, y);
    Fontz(Fonts.FontArial4);
}

// The markers in front of the two rows the chart uses, in the chart's last font, and the title.
void ThicknessMarkers(const WinterColours& c) {
    const WinterRect& b = WinterPanels.TableBox;
    Prints(b.left + 35, b.top + 265, ">", c.LowLayerColor);
    Prints(b.left + 35, b.top + 465, ">", c.MidLayerColor);
    Fontz(Fonts.FontArial6);
    Prints(b.left + 270, b.bottom - 10, "Thickness Table", Fore());
}

// One wedge of the dial at direction theta (0 or 360 at the top, growing clockwise) with
// half-width w degrees. The angles are the surface's, anticlockwise from the right; negative
// ones draw the edges to the centre. The arithmetic puts the wedge's middle at theta + 1.
void Wedge(double theta, int w, int colour) {
    ColorSet(colour);
    TransY();
    double a = theta - 449;
    if (a < -360) a += 360;
    double s = a + w;
    if (s > 0) s -= 360;
    double e = a - w;
    if (e < -360) e += 360;
    auto radians = [](double d) {
        const double r = d * kPi / 180;
        return static_cast<float>(r == 0 ? -0.000001 : r);
    };
    float aspect = 1;
    Circles(kDialX, kDialY, colour, kDialRadius, 0, aspect, radians(s), radians(e));
}

bool Has(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

void Dial() {
    const AnalysisResults& r = Analysis;
    const std::string& text = r.PrecipTypeText;
    WinterPanels.DialBox = {100, 1300, 400, 1600};
    Pen(2);
    DrawTarget().SetFillStyle(platform::fillstyle::Solid);
    Lines(kDialX - 600, kDialY - 600, kDialX + 600, kDialY + 600, Back(), 2);
    const bool veryLight = text.rfind("--", 0) == 0;
    const int colour = veryLight ? 79 : 80;
    if (r.PrecipTypeIdx > -999) {
        const double mix = r.PrecipTypeMix;
        const bool withMix = mix != -999;
        const bool rainPellets = withMix && (Has(text, "PL -RA") || Has(text, "RA -PL"));
        // Without a share a freezing-rain and snow text is drawn as one type, as the others are.
        const bool rainSnow = withMix && (Has(text, "FZRA -SN") || Has(text, "FZDZ -SN") || Has(text, "SN -FZRA") ||
                                          Has(text, "SN -FZDZ"));
        if (rainPellets) {
            Wedge(270, vb::CInt(55 * mix), colour);
            Wedge(90, vb::CInt(55 * (1 - mix)), colour);
        } else if (rainSnow) {
            Wedge(360, vb::CInt(55 * (1 - mix)), colour);
            Wedge(180, vb::CInt(55 * mix), colour);
        } else {
            Wedge(r.PrecipTypeIdx, 45, colour);
        }
    }
    float aspect = 0;
    Circles(kDialX, kDialY, Fore(), kDialRadius, 1, aspect);
    aspect = 0;
    Circles(kDialX, kDialY, Back(), kDialInner, 0, aspect);
    aspect = 0;
    Circles(kDialX, kDialY, Fore(), kDialInner, 1, aspect);
    if (veryLight) {
        Fontz(Fonts.FontArial4);
        Prints(kDialX - 220, kDialY + 520, "Precip Potential", 8);
    } else {
        std::string word = "MDT";
        if (text.rfind("+", 0) == 0) word = "HVY";
        if (text.rfind("-", 0) == 0 || text == "DZ" || text == "SZ") word = "LGT";
        if (text.empty()) word.clear();
        Fontz(Fonts.FontArial5Bold);
        ColorSet(81);
        if (!word.empty()) Prints(kDialX - 75, kDialY - 40, word, 81);
    }
    Fontz(Fonts.FontArial8Bold);
    Prints(kDialX - 70, kDialY - 400, "SN", Fore());
    Prints(kDialX + 250, kDialY - 60, "RA", Fore());
    Prints(kDialX - 370, kDialY - 60, "PL", Fore());
    Prints(kDialX - 120, kDialY + 290, "FZRA", Fore());
    Pen(ContentPen());
}

}  // namespace

WinterColours WinterColourSet() {
    if (Pgm.ScreenColor == 15) return {};
    return {11, 12, 13, 10, 15};
}

void Winter(const std::string& word) {
    WHATSUB("Winter");
    if (Pgm.VICAPSmode != 0) {
        Winters(word);
        return;
    }
    const WinterColours colours = WinterColourSet();
    const bool fusion = Fusion();
    if (fusion && word != "Thermogram" && word != "PrecipType") return;
    if (!fusion || word == "Thermogram") {
        DrawingState();
        Thermogram(fusion ? 100 : Layout.DiagTop + 600);
        if (fusion) return;
    }
    ThicknessRows();
    PrecipTypeChart(fusion ? 150 : Layout.DiagTop + 2000, colours, false);
    ThicknessMarkers(colours);
}

void Winters(const std::string& word) {
    WHATSUB("Winters");
    const WinterColours colours = WinterColourSet();
    DrawingState();
    const bool fusion = Fusion();
    if (fusion && word != "Thermogram" && word != "PrecipType") return;
    if (!fusion) Dial();
    if (!fusion || word == "Thermogram") {
        Thermogram(fusion ? 100 : Layout.DiagTop + 3400);
        if (fusion) return;
    }
    Fontz(Fonts.FontArial6);
    FillState();
    const int top = fusion ? 150 : Layout.DiagTop + 1700;
    const int16_t below = static_cast<int16_t>(top + 1180 + 130);
    WinterPanels.TableBox = {200, 1100, below, static_cast<int16_t>(below + 100)};
    PrecipTypeChart(top, colours, true);
}

}  // namespace velt
