/*
 * Estimates how far the day's sun can warm the surface, cuts that warming back and makes the
 * result the new surface temperature. Position, date and local hour give the sun's height, which
 * sets a heated depth in mb; the dry adiabat from its top down to the surface pressure gives the
 * full warming. The restrictions then act one after another on the same dT. Only after them is the
 * sounding changed, so a cancel leaves it untouched.
 */
#include "analysis/MaxTempForecast.h"

#include <algorithm>
#include <cmath>

#include "analysis/Adiabats.h"
#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "analysis/Mixing.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "core/DateTexts.h"
#include "core/DiagramDisplay.h"
#include "core/ErrorReporter.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/MaxTempOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Retention table entry = cover offset + type number - 2.
int CoverOffset(const std::string& cover) {
    if (cover == "OVC") return 1;
    if (cover == "BKN") return 5;
    if (cover == "SCT") return 9;
    return 0;
}
// ST, CU and AC share the table entries of NS, SC and AS; any other type gives 0, which WorstCloud
// skips.
int TypeNumber(std::string type) {
    if (type == "ST") type = "NS";
    if (type == "CU") type = "SC";
    if (type == "AC") type = "AS";
    if (type == "CI") return 1;
    if (type == "AS") return 2;
    if (type == "SC") return 3;
    if (type == "NS") return 4;
    return 0;
}

constexpr long kMaxCloudRows = 100;

double SinD(double deg) { return std::sin(deg / DegPerRad); }
double CosD(double deg) { return std::cos(deg / DegPerRad); }

}  // namespace

CloudRetention WorstCloud() {
    WHATSUB("WorstCloud");
    CloudRetention r;
    const auto& s = Snd;
    if (s.VELTNAME.empty() || s.CloudCount == 0) return r;
    int best = 999;
    long rows = 0;
    for (long k = 1; k <= s.CloudCount && rows < kMaxCloudRows; ++k) {
        const int type = TypeNumber(s.CloudType(k)), cover = CoverOffset(s.CloudAmount(k));
        if (type == 0 || cover == 0) continue;
        ++rows;
        // The table runs by cover, four types to each: OVC with type 1 is entry 0, SCT with type 4
        // is entry 9 + 4 - 2 = 11.
        const int pct = MaxTmp.MaxTempCloudRetention(cover + type - 2);
        // Strictly smaller only: among equal percentages the lowest layer names the result.
        if (pct < best) {
            best = pct;
            r.factor = static_cast<float>(pct / 100.0);
            r.label = s.CloudType(k) + "-" + s.CloudAmount(k);
        }
    }
    return r;
}

double SunElevationSine(double phi, int dayOfYear, double h) {
    // The shift by 9 days puts the lowest declination, -23.5, on day 356 (360 x 365 / 365 - 90 =
    // 270 degrees); day 172 gives about 23.5.
    const double decl = 23.5 * SinD(360.0 * (dayOfYear + 9) / 365 - 90);
    const double t = std::min((15 - h) - 3, 12.0);
    const double H = (t - 12) * 15;
    const double s = SinD(phi) * SinD(decl) + CosD(phi) * CosD(decl) * CosD(H);
    return s < 0 ? 0 : s;
}

bool MaxTempForecast() {
    WHATSUB("MaxTempForecast");
    auto& s = Snd;
    auto& a = Analysis;
    try {
        // A station without a latitude is taken at 45 degrees, and a station's longitude gives
        // its own hour offset, for this forecast only: neither the sounding's position nor the
        // user's offset setting changes.
        const double phi = s.LatHem.empty() ? 45 : s.Latitude;
        std::string date, hourText;
        // A 24-character text holds the date from its 6th and the hour from its 17th character;
        // with any other length the computer's clock gives both.
        if (s.SoundingDTG2.size() == 24) {
            date = vb::Mid(s.SoundingDTG2, 6, 10);
            hourText = vb::Mid(s.SoundingDTG2, 17, 2);
        } else {
            const vb::Date now = vb::Now();
            date = vb::FormatDate(now, "yyyy-mm-dd");
            hourText = vb::Left(vb::FormatDate(now, "hh:nn:ss"), 2);
        }
        const int month = vb::CInt(vb::Val(vb::Mid(date, 6, 2)));
        const int d = DayOfYear(date);
        int offset = Pgm.UTCoffset;
        if (!s.LonHem.empty()) {
            // Fifteen degrees make an hour: longitude 100 gives 6.67, rounded to 7, so hour 12
            // becomes local hour 5.
            offset = vb::CInt(s.Longitude / 15);
            if (offset > 23) offset = 0;
        }
        double h = vb::CDbl(hourText) - offset;
        if (h > 16) {
            const int answer = platform::CurrentPrompts().MsgBox(
                "This does not appear to be a morning sounding." + std::string(vb::CrLf2) +
                    "Press Ok to continue, but results may be not reasonable.",
                platform::style::Information | platform::style::OKCancel, "Sounding time problem");
            if (answer == platform::answer::Cancel) return false;
            if (h > 24) h -= 24;
        }
        const double sinE = SunElevationSine(phi, d, h);
        // With a sine of 0.5 in March the depth is 75.5 + 6 = 81.5 mb, so a surface at 1000 mb
        // mixes up to 918.5 mb, or to the sounding's top if that is reached first.
        const double dp = 151 * sinE + 2 * std::abs(month - 6);
        const long n = s.PresLvl;
        double Ptop = s.PRS(1) - dp;
        if (s.PRS(n) > Ptop) Ptop = s.PRS(n);
        const double Ttop = GetTEMP(Ptop, quantity::Temperature, 0);
        const double theta = Moisture(Ptop, Ttop).theta;
        const double T0 = LiftDry(static_cast<float>(theta), s.PRS(1));
        double dT = T0 - s.TMP(1);

        const auto& o = MaxTmp;
        // The cuts multiply: a dT of 10 with cloud factor 0.8 and a transport wind of 20 becomes
        // 8, then 6.4. The wind is capped at 100 so that its factor does not fall below zero.
        if (o.MaxTempCloudFlag == -1) {
            const CloudRetention c = WorstCloud();
            if (!c.label.empty()) dT = c.factor * dT;
        }
        if (o.MaxTempWindFlag == -1) {
            const double w = std::min<double>(a.TransportSpdM, 100);
            dT = (100 - w) * dT / 100;
        }
        // The month's percentage applies only to a station without a longitude; a sounding without
        // a month takes the current one.
        if (s.LonHem.empty() && o.MaxTempMonthFlag == -1) {
            const int m = s.SndMonth < 1 ? vb::Month(vb::Now()) : s.SndMonth;
            dT = o.MaxTempMonthRetention(m - 1) * dT / 100;
        }
        a.MaxTempFcst = static_cast<float>(vb::RoundAsFormatted(dT + s.TMP(1), 1));
        s.TMP(1) = a.MaxTempFcst;

        // Analysed again as after an interactive temperature edit (no data checks), then the
        // lowest layer mixed from the new surface temperature.
        Modes.DragEdit = -1;
        Display.EditDone = -1;
        VeltCalc(0);
        Modes.DragEdit = 0;
        Display.EditDone = 0;
        Words.MSG = "GoMix";
        Engine.MixRedraw = -1;
        // Equal to the surface dew point, dew leaves out the dew-point mixing of DALRMixOption 2,
        // which acts only on a differing value. MixDALR traps run-time errors of its mixing
        // itself, so these do not reach the handler below.
        double dew = s.DPT(1);
        MixDALR(3, dew);
        Engine.MixRedraw = 0;
        Words.MSG.clear();
        return true;
    } catch (const vb::RuntimeError&) {
        // The flags come down here too, or they would stay up for whatever analysis or mixing runs
        // next.
        Modes.DragEdit = 0;
        Display.EditDone = 0;
        Engine.MixRedraw = 0;
        Errors();
        return false;
    }
}

}  // namespace velt
