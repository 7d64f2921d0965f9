#include "analysis/CloudLayers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/BatteryNeighbours.h"
#include "analysis/ProfileLookups.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/VbArray.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr long kMaxLayers = 100;
constexpr double kFoot = 0.3048;                   // m
constexpr double kCumulusLapse = -1.8;             // deg C per 1000 ft: colder above than this is "CU"
constexpr int32_t kLowBase = 2000;                 // ft: a low base of a deep "ST" or "CU" layer
constexpr int32_t kNimbostratusTop = 4000;         // ft
constexpr int32_t kCumulonimbusTop = 10000;        // ft
constexpr double kMiddleCloud = 6500;              // ft mid-height: "ST" is "AS", "CU" is "AC" above
constexpr double kHighCloud = 23000;               // ft mid-height: "CI" above
constexpr int32_t kHighestFogCloudBase = 15000;    // ft: a higher base does not count for the largest cover

// The cover of a dew-point spread (deg C); empty for a clear level.
std::string CoverOfSpread(float s) {
    if (s <= 0.6f) return "OVC";
    if (s <= 1.6f) return "BKN";
    if (s <= 3.0f) return "SCT";
    if (s <= 5.0f) return "FEW";
    return "";
}

// The cover of a supplied cloud fraction (percent); empty for a clear level.
std::string CoverOfFraction(float p) {
    if (p >= 100) return "OVC";
    if (p > 60) return "BKN";
    if (p > 20) return "SCT";
    if (p > 0) return "FEW";
    return "";
}

// The percentage a cover stands for; 0 for clear and any other text.
float PercentOf(std::string_view amount) {
    if (amount == "OVC") return 100;
    if (amount == "BKN") return 70;
    if (amount == "SCT") return 40;
    if (amount == "FEW") return 10;
    return 0;
}

int16_t CategoryOf(std::string_view amount) {
    if (amount == "OVC") return 4;
    if (amount == "BKN") return 3;
    if (amount == "SCT") return 2;
    if (amount == "FEW") return 1;
    return 0;
}

// Height of pressure level i, whole feet above ground.
int32_t AboveGround(long i) { return vb::CLng(Analysis.LvlHgt(i) - static_cast<double>(Snd.ElevF)); }

// Step by step as the labels are built: a cover for each level with a dew point, then the form
// from the lapse to the next level with a dew point ("CU" or "ST"; none without one). The top
// level takes as its partner the level that found a partner last (element 0 before any did).
vb::Array<std::string> Labels() {
    const long n = Snd.PresLvl;
    const bool supplied = Pgm.CFRLmode == -1 && Snd.CloudFracFlag != 0;
    vb::Array<std::string> label(n);
    long r = 0;
    for (long i = 1; i <= n; ++i) {
        if (Snd.DPT(i) == kMissingDewPoint) continue;
        std::string cover;
        if (supplied) {
            cover = CoverOfFraction(Snd.CLOUDFRAC(i));
        } else {
            cover = CoverOfSpread(Snd.TMP(i) - Snd.DPT(i));
            if (Snd.CloudFracFlag == 0) Snd.CLOUDFRAC(i) = PercentOf(cover);
        }
        if (cover.empty()) continue;
        long j = i == n ? r : i + 1;
        while (j <= n && Snd.DPT(j) == kMissingDewPoint) ++j;
        std::string form;
        if (j <= n) {
            const double dz = std::fabs(static_cast<double>(Analysis.LvlHgt(j)) - Analysis.LvlHgt(i));
            const float dT = Snd.TMP(j) - Snd.TMP(i);
            const double lapse = dz == 0 ? 0.0 : 1000.0 * dT / dz;
            form = lapse < kCumulusLapse ? "CU" : "ST";
            r = i;
        }
        label(i) = form + cover;
    }
    return label;
}

// Layers of like labels from level 2 up, each level from 1 ft below to 1 ft above it; a layer
// whose base falls below the top of the one before continues that one with its own label.
long BuildLayers(const vb::Array<std::string>& label) {
    auto& s = Snd;
    const long n = s.PresLvl;
    long count = 0;
    bool open = false;
    std::string current;
    for (long i = 2; i <= n;) {
        const std::string& here = label(i);
        if (here.empty()) {
            open = false;
            ++i;
            continue;
        }
        const int32_t h = AboveGround(i);
        if (!open) {
            if (count == kMaxLayers) break;
            ++count;
            s.CloudBase(count) = std::max(h - 1, int32_t{0});
            if (count > 1 && s.CloudBase(count) < s.CloudTop(count - 1)) --count;
            s.CloudTop(count) = h + 1;
            current = here;
            s.CloudType(count) = vb::Left(here, 2);
            s.CloudAmount(count) = vb::Right(here, 3);
            open = true;
        } else if (here == current) {
            s.CloudTop(count) = h + 1;
        } else {
            open = false;
            continue;  // the same level opens the next layer
        }
        ++i;
    }
    return count;
}

// Neighbouring layers without a level between them meet halfway.
void CloseGaps(long count) {
    auto& s = Snd;
    for (long k = 1; k <= count - 1; ++k) {
        bool between = false;
        for (long i = 1; i <= s.PresLvl && !between; ++i) {
            const int32_t h = AboveGround(i);
            between = h > s.CloudTop(k) && h < s.CloudBase(k + 1);
        }
        if (between) continue;
        const int32_t middle = vb::CLng((s.CloudTop(k) + static_cast<double>(s.CloudBase(k + 1))) / 2);
        s.CloudTop(k) = middle;
        s.CloudBase(k + 1) = middle;
    }
}

// Deep low layers rain, middle and high ones are named for their height.
void RefineForms(long count) {
    auto& s = Snd;
    for (long k = 1; k <= count; ++k) {
        std::string& type = s.CloudType(k);
        if (type == "ST" && s.CloudBase(k) < kLowBase && s.CloudTop(k) > kNimbostratusTop) type = "NS";
        if (type == "CU" && s.CloudBase(k) < kLowBase && s.CloudTop(k) > kCumulonimbusTop) type = "CB";
    }
    for (long k = 1; k <= count; ++k) {
        std::string& type = s.CloudType(k);
        const double middle = (s.CloudTop(k) + static_cast<double>(s.CloudBase(k))) / 2;
        if (middle > kMiddleCloud) {
            if (type == "ST") type = "AS";
            if (type == "CU") type = "AC";
        }
        if (middle > kHighCloud) type = "CI";
    }
}

void AutomaticLayers() {
    auto& s = Snd;
    auto& a = Analysis;
    if (s.CloudFracFlag == 0) s.CLOUDFRAC.redim(s.PresLvl);
    a.Ceiling = -999;
    a.CloudCoverMax = 0;
    const vb::Array<std::string> label = Labels();
    const long count = BuildLayers(label);
    CloseGaps(count);
    RefineForms(count);
    for (long k = 1; k <= count; ++k) {
        if (s.CloudAmount(k) == "OVC" || s.CloudAmount(k) == "BKN") {
            a.Ceiling = s.CloudBase(k);
            break;
        }
    }
    s.CloudCount = static_cast<int16_t>(count);
    s.CloudType.redimPreserve(count);
    s.CloudAmount.redimPreserve(count);
    s.CloudBase.redimPreserve(count);
    s.CloudTop.redimPreserve(count);
}

// The largest cover among the layers that reach the maximum fog height, with a base up to
// 15000 ft; the fog indexes read it.
void LargestCover() {
    const auto& s = Snd;
    const double limit = FogLayers.FogMaxHeight / kFoot;
    int16_t largest = 0;
    for (long k = 1; k <= s.CloudCount; ++k)
        if (s.CloudTop(k) >= limit && s.CloudBase(k) <= kHighestFogCloudBase)
            largest = std::max(largest, CategoryOf(s.CloudAmount(k)));
    Analysis.CloudCoverMax = largest;
}

}  // namespace

void CloudFind() {
    WHATSUB("CloudFind");
    TraceCall("CloudFind");
    if (Pgm.VICAPSmode != -1) AutomaticLayers();
    LargestCover();
}

void CloudFinding() {
    WHATSUB("CloudFinding");
    TraceCall("CloudFinding");
    auto& s = Snd;
    const long n = s.PresLvl;
    s.CLOUDFRAC.redim(n);
    for (long i = 2; i <= n; ++i) {
        double h = GetHeight(s.PRS(i)) - static_cast<double>(s.ElevF);
        if (h < 0) h = 0;
        s.CLOUDFRAC(i) = 0;
        for (long k = 1; k <= s.CloudCount; ++k)
            if (s.CloudBase(k) <= h && h <= s.CloudTop(k)) s.CLOUDFRAC(i) = PercentOf(s.CloudAmount(k));
    }
}

}  // namespace velt
