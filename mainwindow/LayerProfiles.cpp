#include "mainwindow/LayerProfiles.h"

#include <algorithm>
#include <cmath>

#include "analysis/Constants.h"
#include "analysis/LayerMeans.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kNoValue = 999.9;

// Wind components at a pressure, -999 both when the direction is missing.
struct Components {
    double u = kNoLayerValue, v = kNoLayerValue;
};
Components WindAt(double p) {
    int16_t dir = kNoWindDir;
    float spd = kNoWindSpd;
    double heightFt = 0;
    GetWIND(p, 0, dir, spd, heightFt, "");
    if (dir == kNoWindDir) return {};
    return {spd * std::sin(dir / DegPerRad), spd * std::cos(dir / DegPerRad)};
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A value as the export writes it: formatted with `mask` and read back.
float AsFormatted(double v, const char* mask) { return static_cast<float>(vb::Val(vb::Format(v, mask))); }

}  // namespace

void SliceGenerateRH() {
    WHATSUB("SliceGenerateRH");
    SliceProfiles& s = Slices;
    const long n = Snd.PresLvl > 0 ? static_cast<long>(vb::Int(Snd.PRS(1) + 0.5)) : 0;
    for (vb::Array<float>* a : {&s.TempProfile, &s.ThetaProfile, &s.DpdProfile, &s.RhProfile}) a->redim(1, std::max(n, 1L));
    if (Snd.PresLvl < 1) return;
    const long bottom = static_cast<long>(vb::Int(Snd.PRS(1)));
    const long top = std::max(1L, static_cast<long>(vb::Int(Snd.PRS(Snd.PresLvl))));
    const ProfileLookup lookup;
    for (long p = std::min(bottom, n); p >= top; --p) {
        s.TempProfile(p) = s.ThetaProfile(p) = s.DpdProfile(p) = s.RhProfile(p) = kNoLayerValue;
        const double t = lookup(p, quantity::Temperature);
        if (t == kMissingTemp) continue;
        s.TempProfile(p) = static_cast<float>(t);
        s.ThetaProfile(p) = static_cast<float>(lookup(p, quantity::Theta));
        const double td = lookup(p, quantity::DewPoint);
        if (td == kNoValue) continue;
        s.DpdProfile(p) = static_cast<float>(t - td);
        s.RhProfile(p) = static_cast<float>(100 * Vapor(td) / Moisture(p, t).e);
    }
    MeanSFC750();
}

void ReleaseSliceProfiles() {
    SliceProfiles& s = Slices;
    for (vb::Array<float>* a : {&s.TempProfile, &s.ThetaProfile, &s.DpdProfile, &s.RhProfile}) a->erase();
}

float SliceRi(float a, float b) {
    WHATSUB("SliceRi");
    const long bottom = vb::CLng(std::max(a, b)), top = vb::CLng(std::min(a, b));
    const double g = Analysis.Gravity;
    double sum = 0;
    long n = 0;
    double thetaLow = GetTEMP(bottom, quantity::Theta, 0);
    double zLow = GetHeight(bottom);
    Components low = WindAt(bottom);
    for (long p = bottom; p >= top + 1; --p) {
        const double thetaHigh = GetTEMP(p - 1, quantity::Theta, 0);
        const double zHigh = GetHeight(p - 1);
        const Components high = WindAt(p - 1);
        const double dz = zHigh - zLow;  // feet
        if (dz > 0.0001 && thetaLow != kNoValue && thetaHigh != kNoValue && low.u > kNoLayerValue &&
            low.v > kNoLayerValue && high.u > kNoLayerValue && high.v > kNoLayerValue) {
            // 0.06561679 = 2 / 30.48: gravity in cm/s2 to m/s2 over the mean theta's factor of two,
            // with dz in feet; the shear in knots per foot taken to 1/s.
            const double stability = g * 0.06561679 / (thetaLow + thetaHigh) * (thetaHigh - thetaLow) / dz;
            const double shear =
                std::sqrt((low.u - high.u) * (low.u - high.u) + (low.v - high.v) * (low.v - high.v)) * 0.514444 /
                (dz * 0.3048);
            if (shear > 0.001) {
                sum += stability / (shear * shear);
                ++n;
            }
        }
        thetaLow = thetaHigh;
        zLow = zHigh;
        low = high;
    }
    return n == 0 ? kNoLayerValue : static_cast<float>(sum / n);
}

ProfileSum SumProfile(const vb::Array<float>& profile, long from, long to) {
    ProfileSum r;
    if (!profile.allocated()) return r;
    const long step = from >= to ? -1 : 1;
    for (long p = from;; p += step) {
        if (p >= profile.lbound() && p <= profile.ubound() && profile(p) != kNoLayerValue) {
            r.sum += profile(p);
            ++r.count;
        }
        if (p == to) break;
    }
    return r;
}

double LayerWater(double p1, double p2) {
    const AnalysisResults& a = Analysis;
    const double bottom = std::max(p1, p2), top = std::min(p1, p2);
    double sum = 0;
    if (a.AllPRS.allocated() && a.Water.allocated()) {
        const long last = std::min<long>({static_cast<long>(a.AllLvl), a.AllPRS.ubound(), a.Water.ubound()});
        for (long k = 1; k <= last; ++k) {
            const double p = a.AllPRS(k);
            if (p == 0) continue;
            if (p < top) break;
            if (p <= bottom) sum += a.Water(k);
        }
    }
    if (sum == 0) {
        const double v = GetTEMP(vb::CLng((bottom + top) / 2), quantity::PrecipWater, 0);
        if (v != kNoValue) sum = v;
    }
    return sum;
}

void SliceDataExport(const std::string& quantity, const std::string& unit, const std::string& mode) {
    WHATSUB("SliceDataExport");
    float& result = LayerExport.LayerExportValue;
    result = kNoLayerValue;
    if (Snd.PresLvl <= 1) return;
    double bottom = 0, top = 0;
    if (mode == "hgt") {
        bottom = GetPRESS(LayerExport.LayerBound1 * 1000.0 + Snd.ElevM);
        top = GetPRESS(LayerExport.LayerBound2 * 1000.0 + Snd.ElevM);
    } else {
        bottom = LayerExport.LayerBound2;
        top = LayerExport.LayerBound1;
    }
    const double surface = Snd.PRS(1), dataTop = Snd.PRS(Snd.PresLvl);
    if (bottom > surface) {
        bottom = surface;
        if (top > surface) top = surface;
    }
    if (bottom < dataTop) {
        bottom = dataTop;
        if (top < dataTop) top = dataTop;
    }
    // A top above the sounding's top is limited on its own too, so that no millibar outside the
    // sounding enters a mean.
    if (top < dataTop) top = dataTop;
    const long b = static_cast<long>(vb::Int(bottom)), t = vb::CLng(top);
    if (b == t) return;
    const SliceProfiles& s = Slices;
    if (quantity == "Temp" || quantity == "DPD" || quantity == "Theta" || quantity == "RH") {
        SliceGenerateRH();
        const vb::Array<float>& profile = quantity == "Temp"    ? s.TempProfile
                                          : quantity == "DPD"   ? s.DpdProfile
                                          : quantity == "Theta" ? s.ThetaProfile
                                                                : s.RhProfile;
        const ProfileSum m = SumProfile(profile, b, t);
        if (m.count == 0) return;
        double mean = m.sum / m.count;
        // A temperature takes the offset; a depression is a difference and converts by its size.
        if (EndsWith(unit, "F")) {
            if (quantity == "Temp") mean = TempCF(mean);
            if (quantity == "DPD") mean *= 1.8;
        }
        result = AsFormatted(mean, "0.0");
    } else if (quantity == "Ri") {
        if (std::abs(b - t) <= 1) return;
        const float ri = SliceRi(static_cast<float>(b), static_cast<float>(t));
        if (ri > kNoLayerValue) result = AsFormatted(ri, "0.00");
    } else if (quantity == "Water") {
        double w = LayerWater(b, t);
        if (EndsWith(unit, "cm")) w *= 2.54;
        result = AsFormatted(w, "0.00");
    } else if (quantity == "CAPE") {
        const AnalysisResults& a = Analysis;
        result = 0;
        if (a.CAPEplus == 0 || !a.CAPEmb.allocated()) return;
        double sum = 0;
        for (long p = b; p >= t; --p)
            if (p >= a.CAPEmb.lbound() && p <= a.CAPEmb.ubound()) sum += a.CAPEmb(p);
        result = static_cast<float>(vb::CLng(sum));
    }
}

}  // namespace velt
