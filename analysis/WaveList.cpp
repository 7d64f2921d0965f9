/*
 * Turns the wave results held per merged level into a fixed-column text list. CollectWaves picks
 * the levels, LongestWave finds the predominant one among them, and BuildWaveLines formats a line
 * for each, which WavesDocText joins with the heading and units line. A wave's number is its
 * 1-based place in the collected list, not its level index, and the two must not be mixed. Values
 * are converted to the chosen units only while being written, so the stored results stay as they
 * were.
 */
#include "analysis/WaveList.h"

#include "analysis/MountainWaveResults.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Text that already fills the width comes back uncut, so no digits are lost.
std::string PadLeft(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Reads an element, or returns `none` when the array is unallocated or does not reach level i. The
// result arrays can thus differ in length without a subscript error.
template <class T>
T At(const vb::Array<T>& a, long i, T none) {
    return a.allocated() && i >= a.lbound() && i <= a.ubound() ? a(i) : none;
}

// feet per minute, or metres per second
std::string Velocity(double fpm, const WaveListUnits& u) {
    // One foot per minute is 0.00508 m/s, so 1000 becomes "5.1"; the decimal is kept because the
    // metric figures are small.
    return u.VV_s == "m/s" ? vb::Format(fpm * 0.00508, "0.0") : vb::Format(fpm, "0");
}

// Direction and speed; nine blanks for a missing or calm direction.
std::string WindText(long i, double pressure, const WaveListUnits& u) {
    double dir = At(Analysis.LvlDir, i, 0.0f);
    double spd = At(Analysis.LvlSpd, i, 0.0f);
    // A zero direction means the merged level has no wind of its own, so the wind is looked up at
    // the level's pressure instead.
    if (dir == 0) {
        int16_t d = 0;
        float s = 0;
        double h = 0;
        GetWIND(pressure, 0, d, s, h, "");
        dir = d;
        spd = s;
    }
    // The nine blanks match the width of the normal text, 3 + 1 + 5, and keep the later columns in
    // place.
    if (dir == 999 || dir == 0) return std::string(9, ' ');
    long d = vb::CLng(dir);
    // Rounding can push a direction past the circle: 360.6 becomes 361 and is written as 1.
    if (d > 360) d = 1;
    if (u.Spd_s == "m/s") spd *= 0.514444;
    return Spacex(static_cast<double>(d), 3) + "/" + Spacex(vb::Format(spd, "0.0"), 5);
}

}  // namespace

std::vector<long> CollectWaves() {
    std::vector<long> waves;
    for (long i = 1; i <= Analysis.AllLvl; ++i)
        if (At(Analysis.WaveLenLvl, i, 0.0f) > 0) waves.push_back(i);
    return waves;
}

// Wavelengths are read without a bounds guard, so the list must come from CollectWaves on the same
// results. For levels 4, 9 and 12 with lengths 3, 7 and 7 it returns 2: the strict comparison
// keeps the first of equals, and the answer is a place in the list.
long LongestWave(const std::vector<long>& waves) {
    long pos = 0;
    double most = 0;
    for (std::size_t j = 0; j < waves.size(); ++j) {
        const double len = Analysis.WaveLenLvl(waves[j]);
        if (len > most) {
            most = len;
            pos = static_cast<long>(j) + 1;
        }
    }
    return pos;
}

// The spacing is matched by hand to the widths used in WaveLine; a changed width there needs the
// same change here and in the units line.
std::string WaveListHeading() {
    return "   #     Hgt   Press     DD/FF      LSp    WAVE/x    MTN#1 --- Y ---- W     MTN#2 --- Y ---- W";
}

std::string WaveUnitsLine(const WaveListUnits& u, const std::string& pressureUnits, bool twoMountains) {
    // The unit names of one kind are equally long, which is why metres are " m" with a leading
    // blank: switching units does not shift the columns.
    std::string s = std::string(7, ' ') + u.Hgt_s + ",MSL    " + pressureUnits + "     deg/" + u.Spd_s +
                    std::string(14, ' ') + u.Dist_s + std::string(15, ' ') + u.Dist_s + std::string(5, ' ') + u.VV_s;
    if (twoMountains) s += std::string(13, ' ') + u.Dist_s + std::string(5, ' ') + u.VV_s;
    return s;
}

// The column widths add up to 72 characters, and to 95 with the second mountain.
std::string WaveLine(long j, long i, bool longest, const WaveListUnits& u, bool twoMountains) {
    const double ft = vb::CLng(At(Snd.HT, i, 0.0));
    // The comparison needs the blank in " m"; anything else is shown in feet. The height is
    // rounded to whole feet first, so 5000 ft gives 1524 m.
    const double height = u.Hgt_s == " m" ? vb::CLng(ft * 0.3048) : ft;
    double pressure = At(Analysis.AllPRS, i, 0.0f);
    // A level without a stored pressure gets one from its height, which is converted from feet to
    // metres for the lookup.
    if (pressure == 0) pressure = GetPRESS(At(Snd.HT, i, 0.0) * 0.3048);
    std::string s = longest ? "*" : " ";
    s += PadLeft(std::to_string(j), 3);
    s += Spacex(height, 8);
    s += Spacex(vb::Format(pressure, "0.0"), 8);
    s += "   " + WindText(i, pressure, u);
    s += PadLeft(vb::Format(At(Analysis.LvlLSP, i, 0.0f), "0.000"), 8);
    // This read has no fallback, unlike its neighbours: i has to be a level that carries a wave.
    s += PadLeft(vb::Format(NmToUnits(Analysis.WaveLenLvl(i), u.Dist_s), "0.00"), 8);
    s += PadLeft(At(Analysis.WAVEcat_s, i, std::string()), 10);
    s += PadLeft(vb::Format(NmToUnits(At(Analysis.WaveAmpLvl, i, 0.0f), u.Dist_s), "0.00"), 7);
    s += PadLeft(Velocity(At(Analysis.WaveVVLvl, i, 0.0f), u), 7);
    if (twoMountains) {
        const auto& w = Waves;
        s += PadLeft(At(w.WAVEcat2_s, i, std::string()), 9);
        s += PadLeft(vb::Format(NmToUnits(At(w.WAVEamplitude2, i, 0.0f), u.Dist_s), "0.00"), 7);
        s += PadLeft(Velocity(At(w.WAVEvertical2, i, 0.0f), u), 7);
    }
    return s;
}

std::vector<std::string> BuildWaveLines(const std::vector<long>& waves, long longest, const WaveListUnits& u,
                                        bool twoMountains) {
    std::vector<std::string> lines;
    // Counts from 1 to match LongestWave, so a `longest` of 0 stars no line.
    for (std::size_t j = 1; j <= waves.size(); ++j)
        lines.push_back(WaveLine(static_cast<long>(j), waves[j - 1], static_cast<long>(j) == longest, u, twoMountains));
    return lines;
}

// selPos counts from 0, unlike waveNumber: a selPos of 2 is reported as wave 3. It is ignored when
// all waves are plotted.
std::string WaveListSummary(long count, long waveNumber, bool allWaves, long selPos) {
    const std::string gap(12, ' ');
    return "Total Waves =" + vb::Str(count) + gap + "The predominant wave is #" + vb::Str(waveNumber) + gap +
           (allWaves ? std::string("All waves are currently plotted.")
                     : "Wave #" + vb::Str(selPos + 1) + " is currently plotted");
}

std::string WavePercentLine(long k, double a, double b) {
    if (b == 0) return "";
    // Only the ratio counts, so a and b may be in any unit as long as it is the same one: 6
    // against 8 gives 75.
    const long p = vb::CLng(100 * a / b);
    return "  Wave" + vb::Str(k) + " is " + vb::Str(p) + "% of the predominant wavelength.";
}

std::string WavesDocText(const std::string& veltName, const std::string& veltInfo, const std::string& heading,
                         const std::string& unitsLine, const std::vector<std::string>& lines) {
    const std::string eol(vb::CrLf);
    // The spacer lines hold a single blank instead of being empty.
    std::string t = " " + eol + " " + eol + "    VELT:  Mountain Waves for ..." + eol + " " + eol + "    " + veltName +
                    "   //   " + veltInfo + eol + " " + eol + " " + eol + heading + eol + unitsLine + eol + " " + eol;
    for (const auto& l : lines) t += l + eol;
    return t;
}

}  // namespace velt
