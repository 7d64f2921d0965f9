#include "diagram/HodoSequence.h"

#include <cstdlib>

#include "analysis/WindLookups.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/HodographSettings.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "diagram/SequencePlot.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr long kStack = 10;
constexpr int kHeights = 9;          // 0, 1000, ... 8000 m above ground
constexpr double kHeightStep = 1000;
constexpr double kTopHeight = 8000;
constexpr int kStepBack = 37;

// The stack's running values: the farthest sounding first, each one nearer is larger, brighter
// and drawn thicker, so that the front sounding always ends at full size, 255 and width 22.
struct StackSetUp {
    long first = 0, last = 0;
    double step = 0, fade = 0;
    long brightness = 0;
    int16_t width = 0;
};

StackSetUp SetUp() {
    StackSetUp s;
    s.first = Index.SoundingNum;
    s.last = std::min(s.first + kStack - 1, Index.NumVelts);
    const long missing = std::labs(s.last - s.first - (kStack - 1));
    const double pct = DisplayOpts.HodoSeqBoxX;
    s.step = (100 - pct) / 10;
    s.fade = s.step * static_cast<double>(missing) + pct - s.step;
    s.brightness = missing * 20 + 55;
    s.width = static_cast<int16_t>(missing * 2 + 2);
    return s;
}

// The largest wind of every sounding of the stack at each of the nine heights, so that one
// scale holds all of them. Ties keep the sounding read first, the one farther back.
struct CommonScale {
    float speed[kHeights + 1] = {};
    int16_t dir[kHeights + 1] = {};
    bool kept[kHeights + 1] = {};
};

void AddToScale(CommonScale& c) {
    const long levels = Snd.WindLvl;
    for (int k = 1; k <= kHeights; ++k) {
        if (k > levels || Snd.HGT(k) > kTopHeight) break;
        const double H = (k - 1) * kHeightStep;
        // Slot 0 holds no level and counts as the ground; the top level does not take part.
        long m = -1;
        for (long j = 0; j <= levels - 1; ++j) {
            const double h = j == 0 ? 0.0 : Snd.HGT(j);
            if (h >= H) {
                m = j;
                break;
            }
        }
        if (m < 0) continue;
        long a = m - 1, b = m;
        if (a <= 0) a = 1, b = 2;
        if (b > levels) continue;  // a single wind level has no pair
        int16_t dir = 0;
        float spd = 0;
        double unused = 0;
        GetWINDY(Snd.HGT(a), Snd.DIR(a), Snd.SPD(a), Snd.HGT(b), Snd.DIR(b), Snd.SPD(b), H, dir, spd, -999, 0, unused);
        if (spd > c.speed[k]) {
            c.speed[k] = spd;
            c.dir[k] = dir;
            c.kept[k] = true;
        }
    }
}

// The current sounding's winds replaced by the maxima, for the frame and scale.
void CompositeWinds(const CommonScale& c) {
    const long n = std::min<long>(Snd.WindLvl, kHeights);
    for (long k = 1; k <= n; ++k) {
        Snd.HGT(k) = static_cast<double>(k - 1) * kHeightStep;
        Snd.DIR(k) = c.kept[k] ? c.dir[k] : 0;
        Snd.SPD(k) = c.kept[k] ? c.speed[k] : 0;
    }
    SortWinds();
}

void Yield() {
    if (DiagramLayers.YieldToEvents) DiagramLayers.YieldToEvents();
}

// The line width of the hodograph setting, put back however the drawing ends.
class KeepLineWidth {
public:
    KeepLineWidth() : width_(Hodo.HodoLineWidth) {}
    ~KeepLineWidth() {
        Hodo.HodoLineWidth = width_;
        HodoSeq.MouseLock = 0;
    }
    KeepLineWidth(const KeepLineWidth&) = delete;
    KeepLineWidth& operator=(const KeepLineWidth&) = delete;

private:
    int16_t width_;
};

// After a single step: the full sounding opened again, and the column beside the stack.
void FinishStep() {
    Index.SoundingNum = Index.SoundingNum + 1 > Index.NumVelts ? 1 : Index.SoundingNum + 1;
    if (DiagramLayers.SequenceSounding) DiagramLayers.SequenceSounding(kStepBack);
    Display.SequencerOn = 0;
    if (DiagramLayers.SoundingTitle) DiagramLayers.SoundingTitle();
    Display.SequencerOn = -1;
    const long text = Draw.ForeColorNum, box = Draw.BackColorNum;
    Lines(kSequenceWindBarbX - 650, 10, kSequenceWindBarbX + 300, Layout.DiagBottom + 400, box, 2);
    if (Snd.WindLvl > 0) {
        const double keptX = WindColumn.WindX;
        WindColumn.WindX = kSequenceWindBarbX;
        PlotWinds(text, 0);
        WindColumn.WindX = keptX;
    }
    Lines(kSequenceHeightLineX, Layout.DiagTop, kSequenceHeightLineX, Layout.DiagBottom, text, 0);
    Fontz(FontSans);
    Prints(kSequenceHeightLineX - 60, Layout.DiagBottom + 40, "AGL", text);
    HodoPressureScale();
    HodoSideBoxes();
}

}  // namespace

void HodoSequenceLoad() {
    WHATSUB("HodoSequenceLoad");
    HodoSeq.SequenceShown = 0;
    KeepLineWidth keep;
    HodoSeq.MouseLock = -1;
    int16_t vanish = DisplayOpts.HodoSeqBoxRise;

    StackSetUp s = SetUp();
    CommonScale scale;
    for (long i = s.last; i >= s.first; --i) {
        ReadSequenceFile(i);
        AddToScale(scale);
    }
    Index.SoundingNum = s.first;
    ReadSequenceFile(s.first);
    CompositeWinds(scale);
    DrawTarget().Cls();
    HodoPlot("");
    if (DiagramLayers.SoundingTitle) DiagramLayers.SoundingTitle();

    s = SetUp();
    Hodo.HodoLineWidth = s.width;
    for (long i = s.last; i >= s.first; --i) {
        s.fade += s.step;
        Index.SoundingNum = i;
        ReadSequenceFile(i);
        s.brightness += 20;
        Hodo.HodoLineWidth = static_cast<int16_t>(Hodo.HodoLineWidth + 2);
        const int16_t width = Hodo.HodoLineWidth;
        const bool front = i == s.first;
        float fraction = front ? 1.0f : static_cast<float>(s.fade / 100);
        // A wide dark pass for the outline, then the bright trace inside it.
        HodoPoints(-vb::CLng(static_cast<double>(front ? 255 : s.brightness) / 10), 0, 0, fraction, vanish);
        Hodo.HodoLineWidth = static_cast<int16_t>(std::max(width - 4, 1));
        HodoPoints(-s.brightness, 0, 0, fraction, vanish);
        Hodo.HodoLineWidth = width;
        Yield();
    }
    Index.SoundingNum = s.first;
    HodoSeq.MouseLock = 0;

    if (!HodoView.LoopRun_s.empty()) {
        HodoSeq.SequenceShown = -1;
        return;
    }
    FinishStep();
    HodoSeq.SequenceShown = -1;
}

}  // namespace velt
