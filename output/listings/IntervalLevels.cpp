/*
 * Calculates the sounding at evenly spaced pressures or heights, keeps the levels in a text file
 * and lists them in a grid. MakeIntervalLevel takes kind, step, count and level number from List
 * and leaves its results in Lvl, from which IntervalFileLine writes a line. ComputeLevelFile runs
 * the levels in rising order, which the CAPE sums need because they continue from the level
 * before. ReadIntervalFile turns the kept file into rows for FillIntervalGrid.
 * List.IntervalLevelCount must come from the same kind and step as the run, since pressure levels
 * are counted back from it. Heights are worked out in feet, and metres are converted at the edges.
 */
#include "output/listings/IntervalLevels.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/Transforms.h"
#include "output/listings/ListingState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kKelvin = 273.16;
constexpr double kMsPerKnot = 0.514444;

// An isothermal layer thus gets a tiny slope of 0.001 per unit of ln p, which shifts a result by
// less than 0.001 wherever the layer spans less than one unit.
double NonZero(double slope) { return slope == 0 ? 0.001 : slope; }

// Temperature or dew point at P, linear in ln p between the merged levels L (below) and U.
double LogPInterp(float valueL, float valueU, long L, long U, double P) {
    // With 10 degrees at 850 and 0 at 700, the slope is 10 / 0.1942 = 51.5. At 775 the ln p
    // distance from L is 0.0924, so the result is 10 - 4.76 = 5.24. The Kelvin offset cancels out,
    // as the slope uses a difference. Both pressures must be above 0 and differ.
    const auto& a = Analysis;
    const double tl = valueL + kKelvin, tu = valueU + kKelvin;
    const double lnL = std::log(a.AllPRS(L)), lnU = std::log(a.AllPRS(U));
    const double slope = NonZero((tl - tu) / (lnL - lnU));
    return tl - slope * (lnL - std::log(P)) - kKelvin;
}

void InterpolateThermo(long L, long U) {
    const auto& a = Analysis;
    Lvl.LevelTemp = static_cast<float>(LogPInterp(a.AllTMP(L), a.AllTMP(U), L, U, Lvl.LevelPres));
    // The missing marker is an ordinary number, so interpolating with it would give a false dew
    // point. One missing neighbour is enough to make the result missing.
    if (a.AllDPT(L) == kMissingDewPoint || a.AllDPT(U) == kMissingDewPoint)
        Lvl.LevelDewpt = kMissingDewPoint;
    else
        Lvl.LevelDewpt = static_cast<float>(LogPInterp(a.AllDPT(L), a.AllDPT(U), L, U, Lvl.LevelPres));
}

// The CAPE of the slices from the previous level's whole millibar down to this pressure.
void SumLayerCape(float P, const vb::Array<float>* capeByMb) {
    // Starting one below the mark counts each whole millibar once. From mark 1000 a level at 949.6
    // sums 999 to 950 and moves the mark to 950, and the next level starts at 949. Without an
    // array the sum is 0, but the mark still moves. TotalCape is a running sum that the first
    // level leaves alone, so a new run has to begin with it at zero.
    const long to = static_cast<long>(vb::RoundEven(P));
    double sum = 0;
    if (capeByMb)
        for (long k = Lvl.CapeMark - 1; k >= to; --k)
            if (k >= capeByMb->lbound() && k <= capeByMb->ubound()) sum += (*capeByMb)(k);
    Lvl.LayerCape = static_cast<float>(sum);
    Lvl.TotalCape += Lvl.LayerCape;
    Lvl.CapeMark = static_cast<int16_t>(to);
}

// Wind at h feet above sea level, linear in height between the nearest winds around it.
void InterpolateWind() {
    // U becomes the lowest level at or above the height and L the highest one below it, passing
    // over levels whose direction is not above 0. Both searches take LevelBase off the level's
    // height, so LevelHeight may be above ground or above sea level.
    const auto& a = Analysis;
    const long all = a.AllLvl;
    long U = 0, L = 0;
    for (long i = 1; i <= all && !U; ++i)
        if (Snd.HT(i) - Lvl.LevelBase >= Lvl.LevelHeight && a.LvlDir(i) > 0) U = i;
    for (long i = all; i >= 1 && !L; --i)
        if (Snd.HT(i) - Lvl.LevelBase < Lvl.LevelHeight && a.LvlDir(i) > 0) L = i;
    // Without a wind on both sides nothing is extrapolated, and the level gets zeros.
    if (!U || !L) {
        Lvl.LevelDir = Lvl.LevelSpd = Lvl.LevelW = 0;
        return;
    }
    const double h = static_cast<double>(Lvl.LevelHeight) + Lvl.LevelBase;
    // U is at or above the height and L strictly below it, so the divisor is above 0.
    const double f = (h - Snd.HT(L)) / (Snd.HT(U) - Snd.HT(L));
    Lvl.LevelSpd = static_cast<float>(a.LvlSpd(L) + f * (a.LvlSpd(U) - a.LvlSpd(L)));
    if (Snd.WindWFlag) Lvl.LevelW = static_cast<float>(a.AllVVEL(L) + f * (a.AllVVEL(U) - a.AllVVEL(L)));
    double dU = a.LvlDir(U), dL = a.LvlDir(L);
    // Turns the short way round through north. From 350 at L to 10 at U, 10 becomes 370; halfway
    // gives 360, and three quarters gives 365, which is brought back to 5.
    if (std::abs(dU - dL) > 180) {
        if (dU >= dL)
            dL += 360;
        else
            dU += 360;
    }
    double dir = dL + f * (dU - dL);
    if (dir > 360) dir -= 360;
    Lvl.LevelDir = static_cast<float>(dir);
}

// Kind 0: height, temperature and dew point at the pressure LevelPres.
void AtPressure(const vb::Array<float>* capeByMb, bool capeMode) {
    const auto& a = Analysis;
    const long all = a.AllLvl;
    const double P = Lvl.LevelPres;
    long L = 0, U = 0;
    double lnPL = 0, lnPU = 0, HL = 0, HU = 0;
    if (Snd.PresLvl != 0) {
        // The sum comes before the range test, so a level outside the sounding's pressures still
        // takes its slices and moves the mark.
        if (capeMode) SumLayerCape(Lvl.LevelPres, capeByMb);
        // A level exactly at P is taken as U, and the interpolation then returns that level's own
        // values. Levels without a pressure are passed over, as their logarithm is of no use.
        for (long i = 1; i <= all && !U; ++i)
            if (a.AllPRS(i) > 0 && a.AllPRS(i) <= P) U = i;
        for (long i = all; i >= 1 && !L; --i)
            if (a.AllPRS(i) > P) L = i;
        if (!U || !L) {  // outside the sounding's pressures
            // Pressure 0 marks a level without a result; FillRow then leaves its pressure,
            // temperature and wind cells empty.
            Lvl.LevelPres = 0;
            return;
        }
        if (!capeMode) InterpolateThermo(L, U);
        lnPL = std::log(a.AllPRS(L));
        lnPU = std::log(a.AllPRS(U));
        HL = vb::RoundEven(Snd.HT(L));
        HU = vb::RoundEven(Snd.HT(U));
    } else {
        // Without pressure levels the height follows one straight line in ln p from the first
        // merged level to the last. Temperature and dew point are not set here, and FillRow shows
        // blanks for them.
        L = 1;
        lnPL = std::log(a.AllPRS(1));
        lnPU = std::log(a.AllPRS(all));
        HL = vb::RoundEven(Snd.HT(1));
        HU = vb::RoundEven(Snd.HT(all));
    }
    const double b = NonZero((HL - HU) / (lnPL - lnPU));
    // With 5000 ft at 850 and 10000 ft at 700, b is about -25750, and 775 lies 0.0924 above L in
    // ln p, which gives about 7379 ft.
    Lvl.x = HL - b * (lnPL - std::log(P));
    Lvl.y = Lvl.x - Snd.ElevF;
    Lvl.LevelHeight = static_cast<float>(Lvl.x);
    // InterpolateWind runs next and reads LevelHeight plus LevelBase, so a height above sea level
    // needs a base of 0.
    Lvl.LevelBase = 0;
}

// Kinds 1 to 4: pressure, temperature and dew point at the height LevelHeight + LevelBase.
void AtHeight(const vb::Array<float>* capeByMb, bool capeMode) {
    const auto& a = Analysis;
    const long all = a.AllLvl;
    long U = 0, L = 0;
    // Same bracketing as for the wind, but by valid pressure, so the two may rest on different
    // levels.
    for (long i = 1; i <= all && !U; ++i)
        if (Snd.HT(i) - Lvl.LevelBase >= Lvl.LevelHeight && a.AllPRS(i) > 0) U = i;
    for (long i = all; i >= 1 && !L; --i)
        if (Snd.HT(i) - Lvl.LevelBase < Lvl.LevelHeight && a.AllPRS(i) > 0) L = i;
    if (!U || !L) {
        Lvl.LevelPres = 0;
        return;
    }
    const double h = static_cast<double>(Lvl.LevelHeight) + Lvl.LevelBase;
    const double f = (h - Snd.HT(L)) / (Snd.HT(U) - Snd.HT(L));
    const double lnL = std::log(a.AllPRS(L)), lnU = std::log(a.AllPRS(U));
    // The logarithm of pressure is linear in height. Halfway between 850 and 700 this gives 771.4,
    // not the plain mean of 775.
    const float lnP = static_cast<float>(lnL + f * (lnU - lnL));
    Lvl.LevelPres = static_cast<float>(std::exp(static_cast<double>(lnP)));
    // The CAPE sum needs the pressure just found, so it cannot come earlier.
    if (capeMode)
        SumLayerCape(Lvl.LevelPres, capeByMb);
    else
        InterpolateThermo(L, U);
}

}  // namespace

// Gives the first multiple of step, counted from 0, that is not below the top pressure: a top of
// 120 and a step of 50 give 150, and a top of 100 gives 100. The step must be above 0, or the loop
// does not end.
double IntervalTopPressure(int16_t step) {
    const double top = Snd.PresLvl > 0 ? Snd.PRS(Snd.PresLvl) : Snd.PRS(2);
    double p = 0;
    while (p < top) p += step;
    return p;
}

long CountIntervalLevels(int16_t kind, int16_t step) {
    const auto& a = Analysis;
    // Also keeps a step of 0 from the divisions below and from the loop in IntervalTopPressure.
    if (a.AllLvl < 1 || step < 1) return 0;
    const double top = Snd.HT(a.AllLvl), s = step;
    switch (kind) {
        case intervalkind::Pressure: {
            // A wind-only sounding without a pressure at its highest level has no pressure levels.
            if (Snd.PresLvl < 1 && a.AllPRS(a.AllLvl) <= 0) return 0;
            double p = IntervalTopPressure(step);
            long n = 0;
            // Counts the multiples strictly below the surface pressure, and the added 1 is the
            // surface itself. With a top of 120, a step of 50 and a surface of 1013 these are 150
            // to 1000, so 18 + 1 = 19 levels. A surface of exactly 1000 leaves out the multiple
            // 1000 and is not listed twice.
            while (p < Snd.PRS(1)) {
                p += s;
                ++n;
            }
            return n + 1;
        }
        case intervalkind::MetresAGL:
            return static_cast<long>(vb::Int((top - Snd.ElevF) * kFeetToMetres / s)) + 1;
        case intervalkind::MetresMSL:
            // Above sea level the levels lie on whole multiples of the step. With ground at 250 m,
            // a top of 10000 m and a step of 300 the count is 33 - 0 + 1 = 34: the surface, then
            // 300 to 9900. MakeIntervalLevel rounds the elevation down in the same way, and the
            // two must stay in step.
            return static_cast<long>(vb::Int(top * kFeetToMetres / s) - vb::Int(Snd.ElevM / s)) + 1;
        case intervalkind::FeetAGL: return static_cast<long>(vb::Int((top - Snd.ElevF) / s)) + 1;
        case intervalkind::FeetMSL: return static_cast<long>(vb::Int(top / s) - vb::Int(Snd.ElevF / s)) + 1;
        default: return 0;
    }
}

void MakeIntervalLevel(const vb::Array<float>* capeByMb) {
    const auto& a = Analysis;
    const bool capeMode = List.IntervalForCape != 0;
    const long N = List.LevelNum;
    const double s = List.IntervalStep;
    // The first level is the surface as observed, whatever the kind, and is not interpolated. It
    // also sets the mark from which the CAPE slices of the next level are counted.
    if (N == 1) {
        Lvl.x = Snd.HT(1);
        Lvl.y = 0;
        Lvl.LevelPres = a.AllPRS(1);
        Lvl.CapeMark = static_cast<int16_t>(vb::RoundEven(a.AllPRS(1)));
        Lvl.LayerCape = 0;
        if (capeMode) return;
        Lvl.LevelDir = a.LvlDir(1);
        Lvl.LevelSpd = a.LvlSpd(1);
        if (Snd.WindWFlag) Lvl.LevelW = a.AllVVEL(1);
        Lvl.LevelTemp = a.AllTMP(1);
        Lvl.LevelDewpt = a.AllDPT(1);
        return;
    }
    const double elevF = Snd.ElevF;
    switch (List.IntervalMode) {
        case intervalkind::Pressure:
            // Pressure falls as N rises. With a lowest multiple of 150, a step of 50 and 19
            // levels, N = 2 gives 150 + 50 * 17 = 1000 and N = 19 gives 150.
            Lvl.LevelPres = static_cast<float>(IntervalTopPressure(List.IntervalStep) +
                                               s * static_cast<double>(List.IntervalLevelCount - N));
            Lvl.LevelBase = 0;
            AtPressure(capeByMb, capeMode);
            if (capeMode) return;
            InterpolateWind();
            return;
        case intervalkind::MetresAGL:
            Lvl.LevelHeight = static_cast<float>(static_cast<double>(N - 1) * s / kFeetToMetres);
            // LevelHeight stays above ground here, and the base carries the elevation to the
            // height searches.
            Lvl.LevelBase = static_cast<float>(elevF);
            break;
        case intervalkind::MetresMSL:
            // With ground at 250 m and a step of 300, N = 2 gives (0 + 1) * 300 = 300 m, which is
            // stored in feet.
            Lvl.LevelHeight =
                static_cast<float>((vb::Int(Snd.ElevM / s) + static_cast<double>(N - 1)) * s / kFeetToMetres);
            Lvl.LevelBase = 0;
            break;
        case intervalkind::FeetAGL:
            Lvl.LevelHeight = static_cast<float>(static_cast<double>(N - 1) * s);
            Lvl.LevelBase = static_cast<float>(elevF);
            break;
        case intervalkind::FeetMSL:
            Lvl.LevelHeight = static_cast<float>(vb::Int(elevF / s) * s + static_cast<double>(N - 1) * s);
            Lvl.LevelBase = 0;
            break;
        default: return;
    }
    // Makes x the height above sea level and y the height above ground. A kind measured from
    // ground at elevation 0 takes the second branch, where both heights are equal anyway.
    if (Lvl.LevelBase != 0) {
        Lvl.x = static_cast<double>(Lvl.LevelHeight) + elevF;
        Lvl.y = Lvl.LevelHeight;
    } else {
        Lvl.x = Lvl.LevelHeight;
        Lvl.y = static_cast<double>(Lvl.LevelHeight) - elevF;
    }
    AtHeight(capeByMb, capeMode);  // outside the pressures: LevelPres 0, the CAPE sums unchanged
    if (capeMode) return;
    InterpolateWind();
}

// ---- Work files --------------------------------------------------------------------------

std::string IntervalTempFile() { return Paths.DriveUser + "TEMP.DAT"; }
std::string IntervalFile() { return Paths.DriveUser + "INTERP.DAT"; }

// The nine fields and their order form the contract with ParseIntervalLine, so a change here needs
// the same change there.
std::string IntervalFileLine(long level) {
    return vb::FileNumber(level) + "," + vb::FileNumber(Lvl.x) + "," + vb::FileNumber(Lvl.y) + "," +
           vb::FileNumber(Lvl.LevelDir) + "," + vb::FileNumber(Lvl.LevelSpd) + "," + vb::FileNumber(Lvl.LevelW) +
           "," + vb::FileNumber(Lvl.LevelPres) + "," + vb::FileNumber(Lvl.LevelTemp) + "," +
           vb::FileNumber(Lvl.LevelDewpt);
}

std::vector<double> NumericFields(const std::string& line, std::size_t count) {
    std::vector<double> out;
    std::stringstream ss(line);
    std::string item;
    while (std::getline(ss, item, ',')) {
        // One bad field rejects the whole line; the empty result also stands for a wrong number of
        // fields.
        if (!vb::IsNumeric(item)) return {};
        out.push_back(vb::Val(item));
    }
    if (out.size() != count) return {};
    return out;
}

bool ParseIntervalLine(const std::string& line, IntervalRow& row) {
    const std::vector<double> f = NumericFields(line, 9);
    // The row is left untouched when the line is rejected.
    if (f.empty()) return false;
    row.level = static_cast<long>(f[0]);
    row.x = f[1];
    row.y = f[2];
    row.dir = static_cast<float>(f[3]);
    row.spd = static_cast<float>(f[4]);
    row.w = static_cast<float>(f[5]);
    row.pres = static_cast<float>(f[6]);
    row.temp = static_cast<float>(f[7]);
    row.dewpt = static_cast<float>(f[8]);
    return true;
}

bool ComputeLevelFile(const std::string& temp, const std::string& kept, const std::function<std::string(long)>& line,
                      const std::function<bool(long level)>& afterLevel) {
    {
        // The inner block closes the stream before the rename, because Windows does not rename a
        // file that is held open this way and buffered lines must be on disk first.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) vb::Raise(75, temp);
        for (long n = 1; n <= List.IntervalLevelCount; ++n) {
            List.LevelNum = n;
            MakeIntervalLevel(List.IntervalForCape != 0 ? &Analysis.CAPEmb : nullptr);
            out << line(n) << "\r\n";
            if (!out) vb::Raise(75, temp);
            // Returning false from the callback stops the run before the rename, so the kept file
            // of an earlier run stays as it was and the partial temporary file remains.
            if (afterLevel && !afterLevel(n)) return false;
        }
    }
    std::error_code ec;
    std::filesystem::remove(kept, ec);
    // This overwrites the error code of the removal, so a kept file that did not exist yet is no
    // failure.
    std::filesystem::rename(temp, kept, ec);
    if (ec) vb::Raise(75, kept);
    return true;
}

bool ComputeIntervalFile(const std::function<bool(long level)>& afterLevel) {
    // With the CAPE mode off, MakeIntervalLevel also fills in wind, temperature and dew point,
    // which the line format writes.
    List.IntervalForCape = 0;
    return ComputeLevelFile(IntervalTempFile(), IntervalFile(), IntervalFileLine, afterLevel);
}

std::vector<IntervalRow> ReadIntervalFile() { return ReadLevelFile<IntervalRow>(IntervalFile(), ParseIntervalLine); }

// ---- Grid3 -------------------------------------------------------------------------------

void LayoutIntervalGrid(ListGrid& g, long rows) {
    constexpr int kColumns = 12;
    g.Resize(0, 0);
    // The three extra rows are two heading lines and the thin marker row 2, so data begins in row
    // 3.
    g.Resize(rows + 3, kColumns);
    const int widths[kColumns] = {1000, 900, 900, 900, 900, 900, 900, 800, 400, 900, 1000, 200};
    for (int c = 0; c < kColumns; ++c) {
        g.ColWidth[c] = widths[c];
        g.FixedAlign[c] = g.ColAlign[c] = c == 0 ? CellAlign::Center : (c == 7 ? CellAlign::Left : CellAlign::Right);
    }
    if (Snd.WindWFlag)
        g.ColWidth[7] = 600;
    else
        g.ColWidth[8] = 1;
    g.RowHeight[2] = 100;
    const int16_t wf = List.WindFormat;
    const bool vector = wf == windformat::VectorKts || wf == windformat::VectorMs;
    const char* row1[kColumns] = {"Level", "(AGL) ", "(MSL) ", "", "", "", "", "", "", "(AGL)", "(MSL)", ""};
    const char* row0[kColumns] = {"", "Meters", "Meters", "T ", "Td ", "Pres", "", "", "", "Feet ", "Feet ", ""};
    for (int c = 0; c < kColumns; ++c) {
        g.Text(0, c) = row0[c];
        g.Text(1, c) = row1[c];
    }
    g.Text(1, 3) = g.Text(1, 4) = List.ListTempUnit;
    g.Text(1, 5) = "(" + Pgm.PressureUnits_s + ")";
    g.Text(0, 6) = vector ? "DD" : " U";
    g.Text(0, 7) = vector ? "/ FF" : "/ V ";
    // The unit is split over two neighbouring cells that read as one: "(k" and "ts)" make "(kts)".
    // WindFormat indexes both tables, and a value outside 0 to 3 leaves the units empty.
    const char* unit6[4] = {"(deg", "(deg", "(k", "(m"};
    const char* unit7[4] = {"/ kts)", "/ m/s)", "ts)", "/s)"};
    if (wf >= 0 && wf <= 3) {
        g.Text(1, 6) = unit6[wf];
        g.Text(1, 7) = unit7[wf];
    }
    if (Snd.WindWFlag) {
        g.Text(0, 8) = " W ";
        g.Text(1, 8) = (wf == windformat::VectorMs || wf == windformat::UVMs) ? "(m/s)" : "(kts)";
    }
}

namespace {

std::string Whole(double v) { return vb::CStr(static_cast<long>(vb::RoundEven(v))); }

std::string TempText(float t) {
    const double shown = List.ListTempUnit == "(C)" ? t : TempCF(t);
    return vb::Format(shown, "###0.0");
}

void FillRow(ListGrid& g, long row, const IntervalRow& r) {
    g.Text(row, 0) = vb::CStr(r.level);
    // A level without a pressure result still gets its number and, further down, its heights.
    if (r.pres > 0) {
        const int16_t wf = List.WindFormat;
        g.Text(row, 5) = vb::Format(r.pres, List.PressureFormat);
        if (Snd.PresLvl < 1) {
            g.Text(row, 3) = g.Text(row, 4) = "      ";
        } else {
            g.Text(row, 3) = TempText(r.temp);
            g.Text(row, 4) = r.dewpt == kMissingDewPoint ? "m" : TempText(r.dewpt);
        }
        const float dir = r.dir < 0 ? 0 : r.dir;
        if (wf == windformat::UVKts || wf == windformat::UVMs) {
            if (r.spd == 0) {
                g.Text(row, 6) = "   ";
                g.Text(row, 7) = "-    ";
            } else {
                const MotionComponents uv =
                    UVextractor("", static_cast<int16_t>(vb::RoundEven(dir)), r.spd);
                const double k = wf == windformat::UVMs ? kMsPerKnot : 1.0;
                g.Text(row, 6) = vb::Format(uv.u * k, "##0.0");
                g.Text(row, 7) = "/ " + vb::Format(uv.v * k, "##0.0");
            }
        } else {
            // North is written as 360, while a calm level shows no direction.
            g.Text(row, 6) = r.spd == 0 ? "   " : vb::Format(dir == 0 ? 360.0f : dir, "##0");
            std::string speed;
            if (wf == windformat::VectorMs)
                speed = vb::Format(r.spd * kMsPerKnot, "##0.0");
            else
                speed = vb::Format(r.spd, Snd.DecimalSpeedFlag ? "##0.0" : "##0");
            // Tests the formatted text, so a speed that rounds to 0, such as 0.3 in whole knots,
            // is shown as a dash.
            g.Text(row, 7) = vb::Val(speed) == 0 ? "-    " : "/ " + speed;
        }
        if (Snd.WindWFlag) {
            const double k = (wf == windformat::VectorMs || wf == windformat::UVMs) ? kMsPerKnot : 1.0;
            g.Text(row, 8) = vb::Format(r.w * k, "##0.0");
        }
    }
    g.Text(row, 9) = Whole(r.y);
    g.Text(row, 10) = Whole(r.x);
    // Metres come from the unrounded feet, so the two columns do not add up their rounding errors.
    g.Text(row, 1) = Whole(r.y * kFeetToMetres);
    g.Text(row, 2) = Whole(r.x * kFeetToMetres);
}

}  // namespace

void FillIntervalGrid(ListGrid& g, const std::vector<IntervalRow>& rows, int16_t kind,
                      const std::function<void(long position)>& afterRow) {
    const long n = static_cast<long>(rows.size());
    LayoutIntervalGrid(g, n);
    for (long i = 0; i < n; ++i) {
        // With five rows, the first goes to position 1 (grid row 3), or to position 5 (grid row 7)
        // when the list is inverted.
        const long p = List.ListInvert ? n - i : i + 1;
        FillRow(g, p + 2, rows[static_cast<std::size_t>(i)]);
        if (afterRow) afterRow(p);
    }
    for (int c : {5, 1, 2, 9, 10}) g.Text(2, c) = "     ";
    // Indexed by the interval kind, 0 for pressure and 1 to 4 for the heights, so the marker
    // stands under the column that has the even steps.
    const int macronColumn[5] = {5, 1, 2, 9, 10};
    if (kind >= 0 && kind <= 4) g.Text(2, macronColumn[kind]) = "\xAF\xAF\xAF\xAF\xAF";
    List.LevelNum = n;
}

// At least two columns are kept because the text goes into column 1.
void NotAvailableGrid(ListGrid& g) {
    // The headings stay; the one row says that nothing can be listed.
    g.Resize(4, std::max<long>(g.Cols, 2));
    for (long c = 0; c < g.Cols; ++c) g.Text(3, c).clear();
    g.Text(3, 1) = "N/A";
}

// ---- The step dialog -----------------------------------------------------------------------

std::string StepDialogTitle(int16_t kind) {
    return std::string("Enter New ") + (kind >= 0 && kind <= 4 ? kIntervalKinds[kind] : "") + " Interval";
}

std::string StepDialogPrompt(int16_t kind) {
    if (kind == intervalkind::Pressure) return Pgm.PressureUnits_s == "mb" ? "millibars" : "hectopascals";
    if (kind == intervalkind::MetresAGL || kind == intervalkind::MetresMSL) return "meters";
    return "feet";
}

int16_t TypedIntervalStep(const std::string& text) {
    if (!vb::IsNumeric(text)) return 0;
    const double v = vb::Val(text);
    // Tested before rounding, so 0.6 is refused although it would round to 1. Halves go to the
    // even number: 2.5 gives 2. Results above 32767 do not fit the return type and give 0, which
    // means no valid step.
    if (v < 1) return 0;
    const double r = vb::RoundEven(v);
    if (r > 32767) return 0;
    return static_cast<int16_t>(r);
}

}  // namespace velt
