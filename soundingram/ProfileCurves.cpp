/*
 * Draws the profile held in GramNow as separate segments between neighbouring levels. PlotGData
 * picks pen and colour from the display mode, points the engine's temperature axis at the current
 * x scale through a scope object, and hands each accepted segment to Lines. The profile arrays,
 * the x range and the Cur fields must be filled before the call. An error leaves the segments
 * already drawn in place.
 */
#include "soundingram/ProfileCurves.h"

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Transforms.h"
#include "soundingram/GramState.h"
#include "soundingram/ToolbarState.h"

namespace velt::gram {

namespace {

constexpr long kScannerGrey = 8;  // palette grey of every scanned sounding

// The engine's x of a temperature, pointed at the Soundingram's current axis while a curve is
// drawn, and put back after.
class AxisMapping {
public:
    // The initialisers save the old values before the body overwrites them, so the destructor can
    // restore them on a thrown error as well as on a normal return.
    explicit AxisMapping(const SoundingramState& g) : min_(Cfg.TempMin), scale_(Layout.TempScaleX) {
        Cfg.TempMin = g.GramXMin;
        Layout.TempScaleX = g.XScale;
    }
    ~AxisMapping() {
        Cfg.TempMin = min_;
        Layout.TempScaleX = scale_;
    }
    // A copy would restore the same globals a second time, at the end of its own life.
    AxisMapping(const AxisMapping&) = delete;
    AxisMapping& operator=(const AxisMapping&) = delete;

private:
    decltype(Cfg.TempMin) min_;
    decltype(Layout.TempScaleX) scale_;
};

double Y(double level) { return Skew(level, "nullStable"); }

}  // namespace

void PlotGData(int16_t highlight, int code, const std::string& name) {
    SoundingramState& g = GramNow;
    const SoundingramSettings& o = Gram;
    const bool active = Modes.SoundingramMode != 0;
    if (code > 0 && !active) {
        g.CurCode = code;
        g.CurItemName = name;
    }
    try {
        if (highlight) {
            if (g.WindowSurface) g.WindowSurface->SetDrawWidth(5);
        } else {
            // The width for several soundings replaces the parameter's own: w becomes 2, and
            // PenWidth gets 2 + LineWidthAdd and 8.
            int w = Styles.ProfileWidth(g.CurCode);
            if (o.GramSoundings > 1) w = 2;
            PenWidth(w + g.LineWidthAdd, 4 * w);
        }

        // Later tests win: the slot colour replaces the parameter's, scanner grey replaces both
        // unless highlighted, and a difference curve ends with 0.
        long colour = -static_cast<long>(Styles.ProfileColor(g.CurCode));
        if (o.GramSoundings > 1 && !(o.GramPanels == 2 && o.GramCompare == 2) && g.CurSlot >= 1 && g.CurSlot <= 4)
            colour = -static_cast<long>(Styles.GramColor(g.CurSlot));
        if (o.GramSoundings == -1 && !highlight) colour = kScannerGrey;
        if (g.CurDifference) colour = 0;

        // The left edge stays moved after the return. Outside the Soundingram the caller sets it,
        // as SideBox does.
        if (active) Layout.DiagLeft = static_cast<int16_t>(o.GramPanels >= 2 ? g.PanelLeft(g.CurPanel) : g.BoxLeft);

        const AxisMapping axis(g);
        const bool height = g.CurVertical_s == "Hgt";
        const bool cape = g.CurCode == 43 || g.CurCode == 44;
        const bool aligned = o.GramLeft1_s != "mb" && o.GramSoundings != 1;
        const double topY = Y(Cfg.MBLimit);
        double offset = 0;
        const long n = g.GramLevels.ubound();
        for (long i = 1; i <= n - 1; ++i) {
            const float v1 = g.GramValues(i), v2 = g.GramValues(i + 1);
            if (v1 == kGramMissing || v2 == kGramMissing) continue;
            if (v1 < g.GramXMin || v1 > g.GramXMax || v2 < g.GramXMin || v2 > g.GramXMax) continue;
            double y1 = height ? g.GramLevels(i) : Y(g.GramLevels(i));
            double y2 = height ? g.GramLevels(i + 1) : Y(g.GramLevels(i + 1));
            if (aligned) {
                if (i == 1) {
                    // With heights above ground every curve starts on the bottom edge, so that
                    // stations of different elevation share one ground line.
                    offset = 0;
                    if (o.GramHeightMode_s == "AGL")
                        offset = g.CurDifference && GramTool.DiffOffset != -999 ? GramTool.DiffOffset
                                                                                 : y1 - Layout.DiagBottom;
                }
                y1 -= offset;
                y2 -= offset;
            }
            if (cape) {
                // A segment over the top limit is dropped whole, not cut at the edge.
                if (y1 < Layout.DiagTop || g.GramLevels(i) < Cfg.MBLimit) continue;
            } else if (y2 < topY) {
                continue;
            }
            Lines(temp(v1), y1, temp(v2), y2, colour, 0);
        }
        // -999 means that no offset is kept yet. The first curve stores its own, and a later
        // difference curve takes that shift instead of working one out from its own first level.
        if (GramTool.DiffOffset == -999) GramTool.DiffOffset = offset;
        if (active) PenWidth(1 + g.LineWidthAdd, 1);
    } catch (const vb::RuntimeError&) {
        // The curve ends where the error came; nothing is reported.
    }
}

}  // namespace velt::gram
