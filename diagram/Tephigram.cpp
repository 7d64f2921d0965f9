/*
 * Draws the grid of a tephigram and its labels. Isotherms are straight lines and isobars chains of
 * short segments; both are worked out in an unturned frame of temperature against potential
 * temperature and then turned by Transform. TephiPlot paints from faint to strong and saves the
 * height of each main isobar in a work file, which TephiLabel reads to place the pressure labels,
 * so the plot has to run first. TephiPresPlot takes its colour from the shared Draw.ColorNumber,
 * which callers set beforehand.
 */
#include "diagram/Tephigram.h"

#include <string>

#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Transforms.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"

namespace velt {

namespace {

constexpr double kKappa = 0.2856;
constexpr double kOffset = 273.16;
constexpr int kLightGrey = 26;
constexpr int kMiddleGrey = 20;
constexpr int kGroundColor = 39;

struct FixedLabel {
    const char* text;
    double x;
    double y;
};

// Potential temperatures along the left edge: y, and y in the comparison layout.
struct ThetaLabel {
    const char* text;
    double y;
    double yCompare;
};
constexpr ThetaLabel kThetaLabels[] = {
    {"330\xB0", 130, 560},   {"320\xB0", 480, 900},   {"310\xB0", 830, 1280},  {"300\xB0", 1210, 1610},
    {"290\xB0", 1675, 1945}, {"280\xB0", 1990, 2355}, {"270\xB0", 2410, 2750}, {"260\xB0", 2830, 3130},
    {"250\xB0", 3240, 3635}, {"240\xB0", 3710, 4030},
};
// These positions, like those of the mixing ratios, are fixed coordinates with no variant for the
// comparison or cross-section layout, and TephiLabel returns before using them there.
constexpr FixedLabel kSatLabels[] = {
    {"10", 1685, 1490}, {"15", 2160, 1435}, {"20", 2760, 1380},
    {"25", 3465, 1335}, {"30", 4250, 1320}, {"35", 5000, 1320},
};
constexpr FixedLabel kMixLabels[] = {
    {"0.2", 1540, 4230}, {"0.4", 1910, 4220}, {"0.6", 2130, 4220}, {"0.8", 2280, 4220}, {"1", 2440, 4225},
    {"1.5", 2640, 4230}, {"2", 2850, 4233},   {"2.5", 2965, 4235}, {"3", 3120, 4240},   {"4", 3290, 4245},
    {"5", 3455, 4255},   {"7", 3680, 4270},   {"9", 3850, 4285},   {"12", 4040, 4295},  {"16", 4240, 4315},
    {"20", 4400, 4330},  {"28", 4640, 4350},  {"36", 4820, 4370},
};

bool On(int16_t flag) { return flag != 0; }

// An isotherm: the straight line of temperature T across the unturned frame, turned.
void Isotherm(double T, long colour) {
    // Turning the two end points is enough for a straight line. It starts at -1500, far above the
    // frame, so that it still reaches across the diagram once turned.
    const double x = temp(T);
    const DiagramPoint a = Transform(x, -1500);
    const DiagramPoint b = Transform(x, Layout.DiagBottom);
    Lines(a.x, a.y, b.x, b.y, colour, 0);
}

std::string WorkFilePath() { return Paths.DriveConfigs + std::string(kTephiWorkFile); }

}  // namespace

// Follows the isobar in steps of 2 degrees, joining each point to the one before. The potential
// temperature is (T + 273.16) x (1000 / P)^0.2856: at 500 hPa and 0 degrees 273.16 x 1.219, about
// 333 K. P must be above zero. Both heights in the answer stay empty when no segment is visible.
TephiIsobar TephiPresPlot(float P, IsobarRequest request) {
    WHATSUB("TephiPresPlot");
    TephiIsobar answer;
    const double f = vb::Pow(1000 / static_cast<double>(P), kKappa);
    const float right = Layout.DiagLeft + Layout.DiagWidth;
    bool havePrevious = false;
    float px = 0, py = 0;
    for (int T = -120; T <= 50; T += 2) {
        const double theta = (T + kOffset) * f;
        const float y = TephiSkew(theta);
        const float x = static_cast<float>(temp(T));
        if (havePrevious) {
            const DiagramPoint a = Transform(px, py), b = Transform(x, y);
            // A segment partly outside the left or right edge still counts and is drawn whole;
            // StopShort refuses the one that would end beyond the right edge.
            bool visible = a.x < right && b.x > Layout.DiagLeft && b.y < Layout.DiagBottom;
            if (request == IsobarRequest::StopShort && b.x > right) visible = false;
            if (visible) {
                if (!answer.firstY) answer.firstY = static_cast<float>(a.y);
                // FirstSegmentY returns before the line is drawn, so it only measures, while
                // FirstSegmentOnly draws that one segment before it returns.
                if (request == IsobarRequest::FirstSegmentY) return answer;
                Lines(a.x, a.y, b.x, b.y, Draw.ColorNumber, 0);
                // The crossing is taken as the middle of the segment that spans the edge: ends at
                // 1200 and 1180 give 1190. The short steps keep this close.
                if (a.x < Layout.DiagLeft) answer.leftEdgeY = static_cast<float>((a.y + b.y) / 2);
                if (request == IsobarRequest::FirstSegmentOnly) return answer;
            }
        }
        havePrevious = true;
        px = x;
        py = y;
    }
    return answer;
}

void TephiPlot() {
    WHATSUB("TephiPlot");
    Progress.ProgressText = "Creating tephigram grid lines . . .";
    StatusUpdate();
    // Both settings are needed: TephiPresPlot draws in Draw.ColorNumber, not in a colour passed to
    // it.
    Draw.ColorNumber = kLightGrey;
    ColorSet(kLightGrey);
    if (Cfg.YGridInterval == 10) {
        if (Printing()) DrawTarget().SetDrawWidth(1);
        for (int P = 1060; P >= 100; P -= 20) TephiPresPlot(static_cast<float>(P));
    }
    // Starts 50 degrees below the axis because the isotherms are turned: those too cold for the
    // bottom edge enter the diagram higher up.
    if (Cfg.TempGridInterval == 1)
        for (double T = Cfg.TempMin - 50; T <= Cfg.TempMax; T += 2) Isotherm(T, kLightGrey);
    if (Printing()) DrawTarget().SetDrawWidth(3);

    // The ground's upper edge is a curved isobar, so the area is filled with isobars 2 hPa apart
    // from the first level's pressure to 1200, drawn with a wider pen. It comes before the main
    // lines, which would otherwise be painted over.
    if (!Snd.VELTNAME.empty() && On(Cfg.ShadeGroundBlock) && !Modes.CompareMode) {
        Draw.ColorNumber = kGroundColor;
        ColorSet(kGroundColor);
        Lines(Layout.DiagLeft, Layout.DiagBottom - 20, Layout.DiagLeft + Layout.DiagFrameWidth, Layout.DiagBottom,
              kGroundColor, 2);
        ScreenSurface().SetDrawWidth(2);
        for (float P = Snd.PRS(1); P <= 1200; P += 2) TephiPresPlot(P);
        ScreenSurface().SetDrawWidth(Pgm.ThickLines + 1);
    }

    Draw.ColorNumber = kMiddleGrey;
    ColorSet(kMiddleGrey);
    for (double T = Cfg.TempMin - 50; T <= Cfg.TempMax; T += 10) Isotherm(T, kMiddleGrey);
    // Clears what the lines so far have drawn left of the frame. TephiLabel writes in this margin,
    // so it has to come later.
    Lines(0, 0, Layout.DiagLeft - 5, Layout.DiagBottom + 30, Draw.BackColorNum, 2);

    // Where each main isobar meets the left edge, for the pressure labels. An isobar that
    // enters the diagram elsewhere is labelled where its first visible segment starts; one
    // that does not show at all gets no record.
    vb::ItemWriter out;
    ColorSet(Draw.ColorNumber);
    auto mainIsobar = [&](int P) {
        const TephiIsobar line = TephiPresPlot(static_cast<float>(P));
        const std::optional<float> y = line.leftEdgeY ? line.leftEdgeY : line.firstY;
        // Pressure first, then height: TephiLabel reads the records back in this order and with
        // these types.
        if (y) out.writeWhole(P).writeSingle(*y).endLine();
    };
    for (int P = 1000; P >= 100; P -= 100) mainIsobar(P);
    if (On(Cfg.AllTTAALines))
        for (int P : {925, 850, 250, 150}) mainIsobar(P);
    out.save(WorkFilePath());

    // Isotherms and isobars can run past the bottom edge; this covers them from 30 units below it,
    // where the temperature labels are printed later.
    Lines(0, Layout.DiagBottom + 30, Layout.DiagLeft + Layout.DiagFrameWidth + 1000, Layout.DiagBottom + 3000,
          Draw.BackColorNum, 2);
}

void TephiLabel() {
    WHATSUB("TephiLabel");
    Fontz(FontArialF);
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(WorkFilePath()));
    while (!in.atEndOfItems()) {
        const long P = in.readLong();
        const float y = in.readSingle();
        const std::string text = vb::CStr(P);
        const double h = PrintSizer(text).Height;
        // Labels are centred on their line and some are then pushed down: 925 moves 30 units
        // further than 900, which widens the narrow gap between them.
        double d = 0;
        if (P == 100) d = 20;
        if (P == 900) d = 10;
        if (P == 925) d = 40;
        if (P == 850) d = 30;
        PrintRightShift(vb::CInt(Layout.DiagLeft - 40), vb::CInt(y - h / 2 + d), text, Draw.ForeColorNum);
    }

    if (!Layout.XSectionMode && Cfg.DryAdiabats > 0 && On(Cfg.DryLabel)) {
        ColorSet(16);
        Fontz(FontArialEItalic);
        for (const ThetaLabel& l : kThetaLabels)
            Prints(Layout.DiagLeft - 190, Modes.CompareMode ? l.yCompare : l.y, l.text, 16, 0);
    }

    Fontz(FontArialF);
    // Starts one step before the first label, because the loop adds s before it prints: in the
    // plain layout -260 + 494 puts -30 at 234 units from the left edge, less 5 for the text.
    double x0 = Layout.DiagLeft - (Modes.ScanMode ? 475 : 260);
    int first = -30;
    double extra = 0;
    if (Layout.XSectionMode) {
        first = -40;
        extra = 5;
        x0 += 100;
    }
    // Later tests win, so comparison mode sets the spacing even when another mode is on as well.
    double s = 494 + extra;
    if (Modes.ScanMode) s = 420;
    if (On(Display.WxDisplay)) s = 462;
    if (Modes.CompareMode) s = 373;
    for (int T = first; T <= 40; T += 10) {
        x0 += s;
        Prints(x0 - 5, Layout.DiagBottom + 30, vb::CStr(T), 0, 0);
        Lines(x0 + 60, Layout.DiagBottom, x0 + 60, Layout.DiagBottom + 25, Draw.ForeColorNum, 0);
        // Overwritten on each pass, so after the loop these hold the last label, 40, and its
        // position.
        Layout.UnitLabelValue = static_cast<int16_t>(T);
        Layout.UnitLabelX = vb::CInt(x0);
        Layout.UnitLabelY = static_cast<int16_t>(Layout.DiagBottom + 30);
    }
    TransN();
    if (Modes.CompareMode || Layout.XSectionMode) return;

    if (Cfg.SatAdiabats != 0 && On(Cfg.SatLabel)) {
        Fontz(FontDual);
        for (const FixedLabel& l : kSatLabels) Prints(l.x, l.y, l.text, 2, 0);
        DrawTarget().SetDrawStyle(platform::drawstyle::Solid);
    }
    if (Cfg.MixRatioLines != 0 && On(Cfg.WetLabel)) {
        Fontz(FontArialDItalic);
        for (const FixedLabel& l : kMixLabels) Prints(l.x, l.y, l.text, 2, 0);
        DrawTarget().SetDrawStyle(platform::drawstyle::Solid);
    }
}

}  // namespace velt
