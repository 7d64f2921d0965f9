/*
 * Draws one sounding's weather column in two stages: the precipitation and fog texts are cut into
 * single codes, then each code is matched to a symbol built from dots, arcs and strokes. The
 * columns of a section are linked by XDraw.WxLastX, which each completed call moves to its own x
 * and the next call uses to judge spacing. Calls therefore have to come in order of rising x. The
 * strip's position and edges come from XDraw, so the layout must be set before the first call.
 */
#include "xsection/SectionWeatherRow.h"

#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "platform/Prompts.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"

namespace velt {
namespace {

constexpr double kPi = 22.0 / 7.0;  // the program-wide value the arcs are drawn with
constexpr double kRowStep = 140;

long Fore() { return Draw.ForeColorNum; }

void Dot(double x, double y, float r) {
    float aspect = 1;
    Circles(x, y, Fore(), r, platform::fillstyle::Solid, aspect);
}
// Angles are given in degrees and the end may be smaller than the start, as in 290 to 90. Both are
// converted and passed on as they stand, without being put in order.
void Arc(double x, double y, float r, double fromDeg, double toDeg) {
    float aspect = 1;
    Circles(x, y, Fore(), r, platform::fillstyle::Transparent, aspect, float(fromDeg * kPi / 180),
            float(toDeg * kPi / 180));
}
void Snowflake(double a, double b) {
    Lines(a, b - 20, a, b + 22, Fore(), 0);
    Lines(a - 20, b, a + 25, b, Fore(), 0);
    Lines(a - 15, b - 15, a + 18, b + 18, Fore(), 0);
    Lines(a + 15, b - 15, a - 18, b + 18, Fore(), 0);
}
// The two arcs have radius 26 and centres 26 to either side of x, so they meet at (x, y). The dots
// and commas of the freezing codes are placed against these same centres.
void FreezingWave(double x, double y) {
    Arc(x - 26, y, 26, 0, 200);
    Arc(x + 26, y, 26, 180, 10);
}
void Comma(double dotX, double dotY, double tailX, double tailY) {
    Dot(dotX, dotY, 7);
    Arc(tailX, tailY, 12, 290, 90);
}
void Fog(double x, double y) {
    Lines(x - 40, y - 18, x + 40, y - 18, Fore(), 0);
    Lines(x - 40, y, x + 40, y, Fore(), 0);
    Lines(x - 40, y + 19, x + 40, y + 19, Fore(), 0);
}

// One code's symbol around (x, y); false for a code the row does not know.
bool Symbol(const std::string& code, double x, double y) {
    // Codes are compared as whole strings, sign included, and an unmatched code returns false
    // before anything is drawn.
    const float r = 12;
    if (code == "-RA") {
        Dot(x - 25, y, r);
        Dot(x + 25, y, r);
    } else if (code == "RA") {
        Dot(x, y - 20, r);
        Dot(x - 25, y + 20, r);
        Dot(x + 25, y + 20, r);
    } else if (code == "+RA") {
        Dot(x, y - 30, r);
        Dot(x - 25, y, r);
        Dot(x + 25, y, r);
        Dot(x, y + 30, r);
    } else if (code == "SZ") {
        Snowflake(x, y);
    } else if (code == "-SN") {
        Snowflake(x - 25, y);
        Snowflake(x + 25, y);
    } else if (code == "SN") {
        Snowflake(x, y - 20);
        Snowflake(x - 25, y + 20);
        Snowflake(x + 25, y + 20);
    } else if (code == "+SN") {
        Snowflake(x, y - 35);
        Snowflake(x - 25, y);
        Snowflake(x + 25, y);
        Snowflake(x, y + 35);
    } else if (code == "-FZRA") {
        FreezingWave(x, y);
        Dot(x - 26, y, 9);
    } else if (code == "FZRA" || code == "+FZRA") {
        FreezingWave(x, y);
        Dot(x - 26, y, 9);
        Dot(x + 26, y, 9);
    } else if (code == "DZ") {
        Comma(x - 26, y - 10, x - 30, y);
        Comma(x + 26, y - 10, x + 20, y);
    } else if (code == "-FZDZ" || code == "FZDZ") {
        FreezingWave(x, y);
        Comma(x - 26, y, x - 30, y + 10);
        if (code == "FZDZ") Comma(x + 26, y - 10, x + 20, y);
    } else if (code == "FG" || code == "FZFG") {
        Fog(x, y);
        if (code == "FZFG") {
            Lines(x - 30, y - 18, x - 1, y + 19, Fore(), 0);
            Lines(x + 30, y - 18, x - 1, y + 19, Fore(), 0);
            // The start point lies 5 below the middle bar, inside the small triangle closed by
            // that bar and the two slanted lines. The outline therefore has to be drawn before the
            // fill.
            PaintFlood(DrawTarget(), float((x - 1) / Screen.ws), float(y + 5), int32_t(ResolveColor(Fore())),
                       platform::fillstyle::Solid, int32_t(ResolveColor(Fore())), 0);
        }
    } else if (code == "PL" || code == "-PL") {
        Dot(x, y, 7);
        // Each Linex names only an end point and carries on from the last stroke: apex to lower
        // right, to lower left, back to the apex. The three calls must stay together and in this
        // order.
        Lines(x, y - 45, x + 40, y + 25, Fore(), 0);
        Linex(x - 40, y + 25, Fore());
        Linex(x, y - 45, Fore());
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> WeatherCodes(const std::string& precip, const std::string& fog) {
    std::vector<std::string> codes;
    if (!precip.empty()) {
        std::vector<std::string> groups;
        // Only the first blank divides the text, so there are never more than two groups.
        const size_t blank = precip.find(' ');
        if (blank == std::string::npos) {
            groups.push_back(precip);
        } else {
            groups.push_back(precip.substr(0, blank));
            groups.push_back(precip.substr(blank + 1));
        }
        for (std::string g : groups) {
            // Freezing codes stay whole although they have four letters or more, since "FZRA" is
            // one symbol. Groups under four characters, such as "-RA", hold a single code. What
            // passes has at least four characters, so the size() - 4 and size() - 2 below cannot
            // wrap around.
            if (g.find("FZ") != std::string::npos || g.size() < 4) {
                codes.push_back(g);
                continue;
            }
            std::string sign;
            if (g[0] == '+' || g[0] == '-') {
                sign = g.substr(0, 1);
                g = g.substr(g.size() - 4);
            }
            codes.push_back(sign + g.substr(0, 2));
            codes.push_back(sign + g.substr(g.size() - 2));
        }
    }
    bool fogged = false;
    for (const std::string& c : codes)
        if (c.find("FG") != std::string::npos) fogged = true;
    if (!fogged && !fog.empty()) codes.push_back(fog);
    return codes;
}

void WeatherSymbolRow(int j, float x) {
    WHATSUB("WeatherSymbolRow");
    SectionRenderState& d = XDraw;
    // An index past the end of either array counts as no weather.
    const std::string precip = j <= XData.PrecipCodeX.ubound() ? XData.PrecipCodeX(j) : std::string();
    const std::string fog = j <= XData.FogCodeX.ubound() ? XData.FogCodeX(j) : std::string();
    double y = d.GraphBottom - 50;
    // The column starts 150 lower when winds are plotted or a section other than a time section
    // carries labels. With GraphBottom at 6000 the first symbol is centred at 6090, or at 6240
    // when shifted, because the loop adds the row step before drawing.
    if (XOpts.PlotWindsTF || (Section.Method != section::Time && XOpts.LabelType != 0)) y += 150;
    const double right = d.GraphLeft + d.base;
    // The base line and its end ticks come before the spacing test, so they are drawn even for a
    // sounding that is skipped or has no weather.
    Lines(d.GraphLeft, d.StripBottom, right, d.StripBottom, Fore(), 0);
    Lines(d.GraphLeft, d.StripBottom - 25, d.GraphLeft, d.StripBottom + 25, Fore(), 0);
    Lines(right, d.StripBottom - 25, right, d.StripBottom + 25, Fore(), 0);
    // With the last column at 1000, weather at x = 1099 is skipped and at 1100 it is drawn.
    if ((!precip.empty() || !fog.empty()) && d.WxLastX + 100 > x) return;
    for (const std::string& code : WeatherCodes(precip, fog)) {
        y += kRowStep;
        if (code.empty()) return;
        if (!Symbol(code, x, y)) {
            SectionDrawBox("Inform NIV that  " + code + "  was not displayed in the Weather Meteogram.",
                           platform::style::Exclamation | platform::style::OKOnly, "WX Notice");
            return;
        }
    }
    // Reached also by a sounding without weather, whose empty code list skips the loop, so a dry
    // column moves the mark too. The early returns leave the mark where it was.
    d.WxLastX = x;
}

}  // namespace velt
