#include "analysis/Precipitation.h"

#include <algorithm>
#include <cmath>

#include "analysis/BatteryNeighbours.h"
#include "analysis/ProfileLookups.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kFootKm = 0.0003048;  // km per foot

}  // namespace

void Precip() {
    WHATSUB("Precip");
    TraceCall("Precip");
    auto& a = Analysis;
    // w dp / g: mb to dyn/cm2 is x 1000, so the water column is in cm (g/cm2), then inches.
    const double c = (1000 / a.Gravity) / kCmPerInch;
    a.Water.redim(a.AllLvl);
    for (long i = 2; i <= Snd.PresLvl; ++i) {
        const float dp = Snd.PRS(i - 1) - Snd.PRS(i);
        const double w = (static_cast<double>(a.MixRatio(i - 1)) + a.MixRatio(i)) / 2;
        const double layer = c * w * dp;
        a.Water(a.PTtoAll(i)) = static_cast<float>(layer);
        a.Water(0) = static_cast<float>(a.Water(0) + layer);
        a.WaterCM(i) = static_cast<float>(layer * kCmPerInch);
    }
}

void Precipitating() {
    WHATSUB("Precipitating");
    auto& s = Snd;
    s.PrecipResult = "NO";
    if (s.PrecipMode == "AUTO") {
        for (long k = 1; k <= s.CloudCount; ++k)
            if (s.CloudType(k) == "CB" || s.CloudType(k) == "NS") s.PrecipResult = "YES";
    }
    if (s.PrecipMode == "YES") s.PrecipResult = "YES";
}

void WarmCloudDepth() {
    WHATSUB("WarmCloudDepth");
    TraceCall("WarmCloudDepth");
    auto& a = Analysis;
    a.WCD = 9999;
    if (a.FrzgPrs == 0 || a.LCLhgt == 0) return;
    // Upward through the whole millibars the parcel's ascent computed: from its start (not
    // above the surface) in the steps of the CAPE integration. The millibars between them and
    // those under a parcel lifted from aloft hold no parcel temperature, only the 0 they were
    // made with, which would pass for a freezing level.
    long p = vb::CInt(Snd.PRS(1));
    if (a.CAPEstartPrs > 0) p = std::min<long>(p, a.CAPEstartPrs);
    const long step = std::max<long>(Pgm.CAPEInterval, 1);
    const long top = static_cast<long>(vb::Int(Snd.PRS(Snd.PresLvl)));
    for (; p >= top; p -= step)
        if (a.ParcelTmb(p) <= 0) break;
    if (p < top) return;
    const int32_t h = GetHeight(static_cast<double>(p));
    if (h == kNoHeight) return;
    a.WCD = static_cast<float>(std::fabs(h * kFootKm - a.LCLhgt * kFootKm));
    if (a.WCD > 0) a.WCD = static_cast<float>(vb::RoundAsFormatted(a.WCD, 1));
}

}  // namespace velt
