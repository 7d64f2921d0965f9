/*
 * Builds the downrange listing as text: a head describing the sounding, mountains and wave, then a
 * table of vertical velocity against distance. WaveListingText copies the handed-over wave values
 * and the display settings into a DownrangeInput and joins the lines of both parts. The head reads
 * the loaded sounding and settings from shared state, while the table works from its input alone.
 * The range check and the table share DownrangeRows, so they agree on how many rows a range gives.
 */
#include "analysis/DownrangeListing.h"

#include <cmath>

#include "analysis/MountainWaveResults.h"
#include "analysis/WaveSettings.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// A float step such as 0.1 does not divide its range exactly: the last row still counts.
constexpr double kRowTolerance = 1e-4;

std::string PadLeft(const std::string& s, std::size_t width) {
    // Text wider than the column is returned whole, never cut, so a large value pushes the rest of
    // its row to the right.
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string Signed(double v, const char* mask) { return (v > 0 ? "+" : "") + vb::Format(v, mask); }

}  // namespace

long DownrangeRows(float start, float end, float interval) {
    const double span = (static_cast<double>(end) - start) / interval;
    // The negated test also catches NaN, as from 0 / 0, and the upper limit catches the infinity
    // of a zero interval. Both are turned away before the cast to long, and the result, one above
    // the maximum, tells callers that the range is unusable.
    if (!(span >= 0) || span > kMaxDownrangeRows) return kMaxDownrangeRows + 1;
    // From 0 to 25 in steps of 0.1 the float step is slightly too large and the span comes out
    // just under 250. The tolerance lifts it over, giving 251 rows with both ends counted.
    return static_cast<long>(std::floor(span + kRowTolerance)) + 1;
}

std::string CheckListingRange(float start, float end, float interval) {
    if (start < 0) return "Start";
    // Has to come before the interval rule, which relies on end - start being positive.
    if (start >= end) return "Start or End";
    if (interval <= 0 || interval > end - start) return "Interval";
    // A step so fine that the listing could not be held (the distance column shows 0.01 only).
    if (DownrangeRows(start, end, interval) > kMaxDownrangeRows) return "Interval";
    return "";
}

std::vector<std::string> WriteDownrangeTable(const DownrangeInput& in) {
    std::vector<std::string> lines = {
        "",
        std::string(70, '='),
        "",
        std::string(25, ' ') + "Downrange     Vertical",
        std::string(25, ' ') + "Distance      Velocity     Change",
        std::string(27, ' ') + "(" + in.WaveDistUnit_s + ")" + std::string(10, ' ') + "(" + in.WaveVVUnit_s + ")" +
            std::string(7, ' ') + "(" + in.WaveVVUnit_s + ")",
        " ",
    };
    // The first distance as the listing shows it, read back.
    const double first =
        static_cast<float>(vb::Val(vb::Format(static_cast<double>(in.ListStart) - in.ListInterval, "##0.00"))) +
        static_cast<double>(in.ListInterval);
    double r = 0;
    if (in.WaveDecay && in.WaveK != 0) {
        // The decay counted in the listing's own distance unit: the wavelength 2 pi / k.
        const double waveLength = 2 * (22.0 / 7.0) / in.WaveK;
        // Chosen so that the factor exp(D * r) equals the given percentage at the given wavelength
        // number. With 50 % at wavelength 1 and a wavelength of 10, r is about -0.0693: half
        // remains at 10 and a quarter at 20. Without decay r stays 0 and the factor is 1.
        r = std::log(in.WaveDecayPct / 100) / (waveLength * in.WaveDecayAt);
    }
    // D is the distance from the first mountain and d from the second; with one mountain they are
    // equal.
    const double sep = in.TwoMountains ? in.SepDist : 0;
    const bool ms = in.WaveVVUnit_s == "m/s";
    const char* mask = ms ? "######0.0" : "######0";
    // A count above the maximum stops the row loop at once, leaving only the heading.
    const long rows = DownrangeRows(in.ListStart, in.ListEnd, in.ListInterval);
    double previous = 0;
    // Each row's distance from its number, so a long listing neither drifts nor stalls.
    for (long k = 0; k < rows && rows <= kMaxDownrangeRows; ++k) {
        const double d = first + static_cast<double>(k) * in.ListInterval;
        const double D = d + sep;
        double w = in.TwoMountains ? -in.Vv1 * std::sin(in.WaveK * D) - in.Vv2 * std::sin(in.WaveK * d)
                                   : -in.Vv1 * std::sin(in.WaveK * d);
        // Both mountains' waves are damped by the distance from the first mountain.
        w *= std::exp(D * r);
        // Converts feet per minute, so 500 becomes 2.54 m/s. It precedes the change column, which
        // therefore is in the same unit.
        if (ms) w *= 0.00508;
        // Taken from unrounded velocities, so it can differ from the printed ones: 1.4 then 2.6
        // print as 1 and 3, with a change of 1.
        const std::string change = k == 0 ? "" : PadLeft(Signed(w - previous, mask), 8);
        lines.push_back(std::string(23, ' ') + PadLeft(vb::Format(D, "##0.00"), 8) + "   " +
                        PadLeft(Signed(w, mask), 11) + "    " + change);
        previous = w;
    }
    return lines;
}

namespace {

// Falls back to the given value when the array is unallocated or the wave level lies outside it,
// so the head can be written without wave results.
template <class T>
T At(const vb::Array<T>& a, long i, T none) {
    return a.allocated() && i >= a.lbound() && i <= a.ubound() ? a(i) : none;
}

bool TwoListedMountains() { return Snd.MtnFlag(1) == 2 && Snd.MtnFlag(2) != 0; }

// feet to the mountain height unit, whole
long InElevUnit(double ft, bool meters) { return vb::CLng(meters ? ft * 0.3048 : ft); }

// Heights arrive in feet and are converted and rounded separately for each reference. A 5000 ft
// top over a station at 1200 ft prints as 1524 meters MSL and 1158 AGL.
std::string MountainLine(const std::string& label, double elevFt, float halfWidth, int16_t axis, bool details) {
    const bool meters = Sys.MountainHeightUnits_s == "meters";
    const std::string& unit = Sys.MountainHeightUnits_s;
    std::string s = label + Spacex(static_cast<double>(InElevUnit(elevFt, meters)), 5) + " " + unit + ", MSL" + "  " +
                    Spacex(static_cast<double>(InElevUnit(elevFt - Snd.ElevF, meters)), 5) + " " + unit + ", AGL";
    if (!details) return s;
    const std::string& du = Sys.MountainDistUnits_s;
    // The half-width is held in nautical miles: 10 prints as 11.5 mi or 18.5 km.
    const double hw = du == "mi" ? halfWidth / 0.868391 : du == "km" ? halfWidth / 0.539593 : halfWidth;
    return s + "   Half-width: " + vb::Format(hw, "##0.0") + " " + du + "   Ridge Axis: " +
           (axis == 0 ? std::string("any angle") : vb::Format(axis, "##0") + " degrees");
}

std::string Velocity(double fpm) {
    return WaveCfg.WaveVVUnit_s == "m/s" ? vb::Format(fpm * 0.00508, "###0.0") : vb::Format(fpm, "#####0");
}

// Wave amplitudes arrive in nautical miles: 0.1 gives 608 ft, or 185 in any unit other than "ft".
long Amplitude(double nm) { return vb::CLng(nm * (WaveCfg.WaveAmpUnit_s == "ft" ? 6076.118 : 1852)); }

}  // namespace

std::vector<std::string> WaveListingHeader(const WaveListingHandOver& h) {
    const auto& m = Snd.MtnData;
    const auto& c = WaveCfg;
    const bool meters = Sys.MountainHeightUnits_s == "meters";
    const bool two = TwoListedMountains();
    const long L = Waves.WaveLevel;
    std::vector<std::string> lines = {"", " VELT:  " + Snd.VELTNAME + "  //  " + Snd.VELTINFO, ""};
    std::string station = " Station Elevation:" + (meters ? vb::Str(Snd.ElevM) : vb::Str(Snd.ElevF)) + " " +
                          Sys.MountainHeightUnits_s;
    if (Snd.MtnFlag(1) == 2)
        station += "           Mountain separation: " + vb::Format(h.SepDist, "##0.0") + " " + c.WaveDistUnit_s;
    lines.push_back(station);
    lines.push_back("");
    if (two) {
        lines.push_back(MountainLine(" Mtn #1 ... Elev:", m.Height1, m.HalfWidth1, m.Axis1, true));
        lines.push_back(MountainLine(" Mtn #2 ... Elev:", m.Height2, m.HalfWidth2, m.Axis2, true));
    } else {
        // The default mountain (also when the wave window has written its top into Height1).
        const bool given = m.Height1 != 0 && Snd.MtnFlag(2) != 0;
        // With no height given, the mountain is taken as 3281 ft above the station, so a station
        // at 1200 ft gets a top of 4481 ft.
        const double elev = m.Height1 != 0 ? m.Height1 : Snd.ElevF + 3281.0;
        lines.push_back(MountainLine(" Mountain Elevation:", elev, m.HalfWidth1, m.Axis1, given));
        if (!given) lines.push_back(" Mountain parameters set to default for maximum wave.");
    }
    lines.push_back("");
    lines.push_back(" Wave Interface Level ...    Pressure =" + vb::Str(h.InterfacePress) + " " + Pgm.PressureUnits_s +
                    "     Altitude =" + vb::Str(InElevUnit(At(Snd.HT, L, 0.0), meters)) + " " +
                    Sys.MountainHeightUnits_s);
    if (c.WaveDecay == -1) {
        lines.push_back("");
        lines.push_back(" Wave decay =" + vb::Str(c.WaveDecayPct) + "% of original amplitude at wavelength #" +
                        vb::Str(c.WaveDecayAt));
    }
    lines.push_back("");
    const std::string lambda = vb::Format(NmToUnits(At(Analysis.WaveLenLvl, L, 0.0f), c.WaveDistUnit_s), "0.00");
    const long amp1 = Amplitude(At(Analysis.WaveAmpLvl, L, 0.0f));
    // The single-mountain layout ends here, before the second amplitude is looked up.
    if (!two) {
        lines.push_back(" Wavelength: " + lambda + " " + c.WaveDistUnit_s + std::string(5, ' ') + "Amplitude:" + " " +
                        std::to_string(amp1) + " " + c.WaveAmpUnit_s + std::string(5, ' ') +
                        "Maximum Vertical Velocity: " + Velocity(h.Vv1) + " " + c.WaveVVUnit_s);
        return lines;
    }
    const long amp2 = Amplitude(At(Waves.WAVEamplitude2, L, 0.0f));
    // Unlike the two amplitudes above, the displacement arrives in feet and is doubled: 300
    // becomes 600 ft or 183 m.
    const long harmonic = vb::CLng(2.0 * h.HarmonicDisp * (c.WaveAmpUnit_s == "ft" ? 1 : 0.3048));
    const std::string ampField = " " + c.WaveAmpUnit_s, vvField = " " + c.WaveVVUnit_s;
    lines.push_back(" Wavelength: " + lambda + " " + c.WaveDistUnit_s);
    lines.push_back(std::string(35, ' ') + "Mtn #1      Mtn #2      Harmonic");
    lines.push_back(std::string(35, ' ') + "------      ------      --------");
    lines.push_back(std::string(20, ' ') + "Amplitude:" + Spacex(static_cast<double>(amp1), 9) + ampField +
                    Spacex(static_cast<double>(amp2), 9) + ampField + Spacex(static_cast<double>(harmonic), 9) +
                    ampField);
    std::string vv = std::string(4, ' ') + "Maximum Vertical Velocity: ";
    // Velocity rounds for the display unit and Val turns the text back into a number for Spacex to
    // align. The order must match the column headings above.
    for (const double v : {static_cast<double>(h.Vv1), static_cast<double>(h.Vv2), static_cast<double>(h.HarmonicVV)})
        vv += Spacex(vb::Val(Velocity(v)), 8) + vvField;
    lines.push_back(vv);
    return lines;
}

std::string WaveListingText(const WaveListingHandOver& h, float start, float end, float interval) {
    DownrangeInput in;
    in.ListStart = start;
    in.ListEnd = end;
    in.ListInterval = interval;
    in.WaveDistUnit_s = WaveCfg.WaveDistUnit_s;
    in.WaveVVUnit_s = WaveCfg.WaveVVUnit_s;
    in.WaveK = h.WaveK;
    in.Vv1 = h.Vv1;
    in.Vv2 = h.Vv2;
    // The same test shapes the head, so both parts of the listing agree on the number of
    // mountains.
    in.TwoMountains = TwoListedMountains();
    in.SepDist = h.SepDist;
    in.WaveDecay = WaveCfg.WaveDecay != 0;
    in.WaveDecayPct = WaveCfg.WaveDecayPct;
    in.WaveDecayAt = WaveCfg.WaveDecayAt;
    std::string text;
    for (const auto& l : WaveListingHeader(h)) text += l + std::string(vb::CrLf);
    for (const auto& l : WriteDownrangeTable(in)) text += l + std::string(vb::CrLf);
    return text;
}

}  // namespace velt
