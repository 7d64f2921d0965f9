/*
 * Turns the helicity at the four corners of the hodograph panel into straight contour lines and
 * draws them with their labels. Each corner is converted to a trial storm motion in HodoTrial,
 * HelicityCalc runs on it and the result is read back from Analysis. Crossings interpolated along
 * the four edges become segments in HelicityContour, which the drawing loops then read. The trial
 * runs happen inside a ContourScope that ends before drawing starts, so the drawing sees the
 * restored state.
 */
#include "diagram/HelicityContours.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/HodoGeometry.h"
#include "analysis/StormMotion.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HodoCursor.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Everything the trial storm motions change, put back when the contours are done or fail.
class ContourScope {
public:
    ContourScope()
        : mode_(Snd.StormMode),
          motion_(Snd.StormMotion),
          srh05_(Analysis.SRH05km),
          srh1_(Analysis.SRH1km),
          srh2_(Analysis.SRH2km),
          srh3_(Analysis.SRH3km),
          ehi_(Analysis.SRHehi),
          esrh_(Analysis.EffSRH),
          cx_(HodoGeo.HodoCenterX),
          cy_(HodoGeo.HodoCenterY) {
        // Set only after mode_ holds its copy, so the destructor puts back the caller's mode.
        Snd.StormMode = "CONTOURS";
    }
    ~ContourScope() {
        Snd.StormMode = mode_;
        Snd.StormMotion = motion_;
        Analysis.SRH05km = srh05_;
        Analysis.SRH1km = srh1_;
        Analysis.SRH2km = srh2_;
        Analysis.SRH3km = srh3_;
        Analysis.SRHehi = ehi_;
        Analysis.EffSRH = esrh_;
        HodoGeo.HodoCenterX = cx_;
        HodoGeo.HodoCenterY = cy_;
    }
    // A copy would write the saved values back a second time when it is destroyed.
    ContourScope(const ContourScope&) = delete;
    ContourScope& operator=(const ContourScope&) = delete;

private:
    std::string mode_, motion_;
    float srh05_, srh1_, srh2_, srh3_, ehi_, esrh_;
    float cx_, cy_;
};

// The helicity of the chosen layer for the storm motion a panel point stands for.
double HelicityAt(double x, double y) {
    const CursorWind w = HodoPointToWind(x, y);
    HodoTrial.HodoDir = w.dir;
    // The panel speed is in the display unit; HodoSpd takes knots, so M/S is converted and rounded
    // to one decimal.
    HodoTrial.HodoSpd = static_cast<float>(Cfg.WindUnits_s == "M/S" ? vb::Round(w.speed / kHodoKnotsToMs, 1) : w.speed);
    // The effective layer goes in as explicit bounds, and its result is then read from SRH3km.
    if (Hodo.HelicityDepth == 9) {
        HelicityCalc(Analysis.EffSRHbase, Analysis.EffSRHtop);
        return Analysis.SRH3km;
    }
    HelicityCalc(0, 0);
    return Hodo.HelicityDepth == 1 ? Analysis.SRH1km : Hodo.HelicityDepth == 2 ? Analysis.SRH2km : Analysis.SRH3km;
}

}  // namespace

void HelicityContours() {
    WHATSUB("HelicityContours");
    HelicityContourState& state = HelicityContour;
    state.Segments.clear();
    // Also guards the level loop, which would never end with an interval of zero. The list is
    // already empty on this return.
    if (HodoView.HodoFrontMode != 0 || Hodo.HelicityDepth <= 0 || Hodo.HelicityInterval <= 0) return;
    const HodoGeometryState& g = HodoGeo;
    const double L = g.HodoBoxLeft, R = g.HodoBoxRight, T = g.HodoBoxTop, B = g.HodoBoxBottom;
    {
        ContourScope scope;
        const double tl = HelicityAt(L, T), tr = HelicityAt(R, T), bl = HelicityAt(L, B), br = HelicityAt(R, B);
        struct Edge {
            double hs, he;  // helicity at the start and the end
            bool vertical;  // along y (left, right) or along x (top, bottom)
            double fixed, cs, ce;
        };
        // The right edge comes last, so with an earlier crossing found its point lands in x2, y2,
        // which the right-hand labels test.
        const Edge edges[] = {{tl, tr, false, T, L, R}, {bl, br, false, B, L, R}, {tl, bl, true, L, T, B}, {tr, br, true, R, T, B}};
        // Levels count from -900, so zero is met only if the interval divides 900: 200 gives -100
        // and then 100.
        for (int level = -900; level <= 900; level += Hodo.HelicityInterval) {
            HelicitySegment s{level};
            bool first = false, second = false;
            for (const Edge& e : edges) {
                // The lower end is excluded and the upper included, so an edge of constant
                // helicity never counts as crossed.
                if (!(std::min(e.hs, e.he) < level && level <= std::max(e.hs, e.he))) continue;
                double span = e.he - e.hs;
                if (std::fabs(span) < 0.001) span = 0.001;
                // With hs 50, he 250, level 100 and an edge from 0 to 2000, c is 2000 - 150 / 200
                // * 2000 = 500.
                const double c = e.ce - ((e.he - level) / span) * (e.ce - e.cs);
                const double x = e.vertical ? e.fixed : c, y = e.vertical ? c : e.fixed;
                if (!first) {
                    s.x1 = x, s.y1 = y;
                    first = true;
                } else {
                    s.x2 = x, s.y2 = y;
                    second = true;
                }
            }
            if (first && second && s.x1 > 0 && s.x2 > 0) state.Segments.push_back(s);
        }
    }
    ColorSet(16);
    Fontz(FontHodo);
    for (const HelicitySegment& s : state.Segments) Lines(s.x1, s.y1, s.x2, s.y2, 16, 0);
    TransY();
    auto label = [&](double x, double y, int level) {
        if (y < T + 100 || y > B - 100) return;
        const std::string text = " " + vb::Trim(vb::CStr(level)) + " ";
        // Right of the centre, x only selects the side: the text is right-aligned to end 50 inside
        // the frame.
        if (x > g.HodoCenterX) Prints(R - 50 - PrintSizer(text).Width, y, text, 6);
        else Prints(x + 50, y, text, 6);
    };
    for (const HelicitySegment& s : state.Segments) {
        // Exact comparison works because crossings on a vertical edge take its fixed x unchanged.
        if (s.x1 == L) label(s.x1 + 25, s.y1 - 25, s.level);
        if (s.x2 == L) label(s.x2 + 25, s.y2 - 25, s.level);
        if (s.x2 == R) {
            double x = s.x2 - 150;
            if (s.level < 0) x -= 25;
            if (s.level != 0 && std::abs(s.level) < 100) x += 25;
            if (s.level == 0) x += 50;
            label(x, s.y2 - 25, s.level);
        }
    }
    TransN();
}

}  // namespace velt
