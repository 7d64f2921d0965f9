/*
 * Turns the loaded, analysed sounding into NATO met message text, left in Stanag.A_s.
 * BuildTickedMessages drives a run: it fills the standard atmosphere, fixes one clock time, then
 * for each ticked box sets the zone tops and has BuildStanagMessage write the header groups and
 * one line per height zone. The steps communicate through the shared Stanag state, so zone tops,
 * standard atmosphere and ballistic weights must be in place before a message is built. The
 * weights come from LoadStanagTables, which the run does not call itself; without them a ballistic
 * message consists of its header lines alone.
 */
#include "output/encoders/EncodeSTANAG.h"

#include <cmath>
#include <vector>

#include "analysis/Hypsometric.h"
#include "analysis/LayerMeans.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StormMotion.h"
#include "analysis/WindLookups.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "diagram/Transforms.h"
#include "output/encoders/DateToText.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

const std::string kCrLf(vb::CrLf);
constexpr double kKelvin = 273.15;
// Compared after narrowing the value to float, because a double 999.9 and 999.9f are not equal.
constexpr float kNoVirtualTemp = 999.9f;

// A number rounded (halves away from zero) and zero-filled to `width` digits.
std::string Digits(double x, int width) { return vb::Format(x, std::string(static_cast<std::size_t>(width), '0')); }

// A whole number right-aligned in `width` characters.
std::string Field(double x, long width) {
    // A number wider than its column is written whole, so the row shifts but no digit is lost.
    const std::string s = vb::Format(x, "0");
    return s.size() >= static_cast<std::size_t>(width) ? s : vb::Space(width - static_cast<long>(s.size())) + s;
}

// The rounded value less `cut` when it reaches `cut`: 999.7 mb gives 000.
// Rounded to a whole number the way the groups are written: halves away from zero.
double Whole(double x) { return vb::Val(vb::Format(x, "0")); }

// Rounding comes before the comparison: 999.7 tested unrounded would stay below 1000 and then
// print as four digits. The cut is taken off once, which is enough for longitudes, at most 1800
// tenths.
double Below(double x, double cut) {
    const double r = Whole(x);
    return r >= cut ? r - cut : r;
}

// Converts degrees to tens of mils: 90 degrees gives 160, 360 gives 640.
double TensOfMils(double degrees) { return degrees * MilsPerDegree / 10; }

struct Moment {
    bool valid = false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

// A "DTG: yyyy-mm-dd hh:nn:ss" text, or not valid when its date and time positions hold no digits.
Moment ReadDTG(const std::string& dtg) {
    // The last 19 characters are the date and time proper; with the five of "DTG: " a full text
    // has 24. The tested positions are the starts of year, month, day, hour and minute; seconds
    // are not read.
    const std::string t = vb::Right(dtg, 19);
    if (vb::Len(dtg) < 24) return {};
    for (long pos : {1L, 6L, 9L, 12L, 15L})
        if (!vb::IsNumeric(vb::Mid(t, pos, 2))) return {};
    Moment m;
    m.valid = true;
    m.year = static_cast<int>(vb::Val(vb::Mid(t, 1, 4)));
    m.month = static_cast<int>(vb::Val(vb::Mid(t, 6, 2)));
    m.day = static_cast<int>(vb::Val(vb::Mid(t, 9, 2)));
    m.hour = static_cast<int>(vb::Val(vb::Mid(t, 12, 2)));
    m.minute = static_cast<int>(vb::Val(vb::Mid(t, 15, 2)));
    return m;
}

// The date and time of the messages: the sounding's, else the run's clock time.
Moment MessageMoment() {
    // An unreadable group of the sounding falls through to the clock here, while DateUsable keeps
    // zone lines out of that message. A message built outside BuildTickedMessages fixes the clock
    // time itself, and later ones share it until BeginStanagRun renews it or BuildTickedMessages
    // clears it.
    if (!Snd.SoundingDTG2.empty()) {
        const Moment m = ReadDTG(Snd.SoundingDTG2);
        if (m.valid) return m;
    }
    if (Stanag.RunDTG.empty()) BeginStanagRun();
    return ReadDTG(Stanag.RunDTG);
}

// A sounding whose own date-time group cannot be read gets no zone lines.
bool DateUsable() { return Snd.SoundingDTG2.empty() || ReadDTG(Snd.SoundingDTG2).valid; }

std::string LaLaLa() { return Digits(Snd.LatDM * 10, 3); }
// Dropping the thousand makes 23.4 and 123.4 degrees both 234; the octant digit, which separates
// longitudes above 90, tells them apart.
std::string LoLoLo() { return LessThousand(Snd.LonDM * 10); }
std::string PdPdPd() { return LessThousand(Snd.PRS(1)); }
std::string Hhh() { return Digits(Snd.ElevM / 10.0, 3); }

// Day, hour in tenths and duration digit: the 7th at 12:30 with code 0 gives 071250.
std::string DayTimeDuration(const Moment& m) {
    return Digits(m.day, 2) + Digits((m.hour + m.minute / 60.0) * 10, 3) + vb::Left(Stanag.DurationCode, 1);
}

// Speed is kept beside the components because a ballistic line weights speeds and vectors
// separately.
struct ZoneValues {
    double u = 0, v = 0, speed = 0, Tv = 0, density = 0;
};

long LastLine(const std::string& word) {
    if (word == "4082") return 26;
    if (word == "header" || word == "GTRAJ") return 31;
    if (word == "4140") return 17;
    return 15;  // METFM and the ballistic messages
}

}  // namespace

void SetZoneTops(const std::string& family) {
    std::vector<long> tops;
    if (family == "METB2" || family == "METB3") {
        tops = {200, 500, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 16000, 18000};
    } else if (family == "METCM") {
        tops = {200, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000};
        for (long h = 6000; h <= 20000; h += 1000) tops.push_back(h);
        for (long h : {22000L, 24000L, 26000L, 28000L, 30000L}) tops.push_back(h);
    } else if (family == "METFM") {
        for (long h = 2000; h <= 30000; h += 2000) tops.push_back(h);
    } else if (family == "METSR") {
        tops = {213, 427, 640, 853};  // 700, 1400, 2100 and 2800 ft
    } else if (family == "METTA") {
        tops.push_back(50);
        for (long h = 100; h <= 1600; h += 100) tops.push_back(h);
    } else {
        return;
    }
    // Element 0 is not assigned below; the builder reads it as the ground under zone 1, so it has
    // to be 0.
    Stanag.ZoneTops.redim(static_cast<long>(tops.size()));
    for (std::size_t i = 0; i < tops.size(); ++i) Stanag.ZoneTops(static_cast<long>(i) + 1) = tops[i];
}

// Entry 0 is the ground and entry i the middle of ballistic zone i: zone 1 reaches 200 m, and
// 288.15 K less 0.65 K at 100 m is 287.5 K. The ballistic lines divide by these values, so this
// must run before any of them is built.
void SetStandardAtmosphere() {
    static constexpr float tv[22] = {288.15f, 287.5f,  285.88f, 283.28f, 280.03f, 276.78f, 271.9f,  265.4f,
                                     258.9f,  252.4f,  242.65f, 229.65f, 218.28f, 216.65f, 216.65f, 216.65f,
                                     216.65f, 217.65f, 219.65f, 221.65f, 223.54f, 225.52f};
    static constexpr float rho[22] = {1.225f,  1.2133f, 1.1844f, 1.1392f, 1.0846f,  1.032f,    0.9569f, 0.8632f,
                                      0.7768f, 0.6971f, 0.5895f, 0.4664f, 0.3612f,  0.2655f,   0.1937f, 0.1413f,
                                      0.1031f, 0.07487f, 0.05428f, 0.03947f, 0.02878f, 0.02104f};
    Stanag.StdVirtTemp.redim(21);
    Stanag.StdDensity.redim(21);
    for (long i = 0; i <= 21; ++i) {
        Stanag.StdVirtTemp(i) = tv[i];
        Stanag.StdDensity(i) = rho[i];
    }
}

bool LoadStanagTables() {
    WHATSUB("LoadStanagTables");
    Stanag.TableSize = 0;
    // The order of the pointers is the order of the tables in the file.
    vb::Array2<double>* tables[6] = {&Stanag.WindB2, &Stanag.WindB3, &Stanag.TempB2,
                                     &Stanag.TempB3, &Stanag.DensB2, &Stanag.DensB3};
    for (auto* t : tables) t->erase();
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(Paths.DriveP + kStanagTablesFile);
        long size = 0;
        for (int k = 0; k < 6; ++k) {
            if (k > 0) r.skipItem();  // the heading before the next title
            r.skipItem();             // the title
            // Text that is no number reads as 0 and is refused by the size check.
            const long n = static_cast<long>(vb::Val(r.readString()));
            if (n < kBallisticLines) throw vb::RuntimeError(6, "a weighting table is too small");
            tables[k]->redim(n, n);
            for (long row = 1; row <= n; ++row) {
                r.skipItem();  // the row label
                for (long c = 1; c <= n; ++c) (*tables[k])(row, c) = vb::Val(r.readString());
            }
            r.lineInput();  // the line after the table
            size = k == 0 ? n : std::min(size, n);
        }
        // Set only after all six tables are read, so a failure midway leaves 0 and the builder
        // writes no ballistic lines.
        Stanag.TableSize = size;
        return true;
    } catch (const vb::RuntimeError&) {
        for (auto* t : tables) t->erase();
        return false;
    }
}

void BeginStanagRun() { Stanag.RunDTG = "DTG: " + DateToText(vb::Now()); }

// Exactly 90 degrees counts as the near half, and a longitude letter other than "W" counts as
// east. 45 N 100 W gives 1, 30 S 120 E gives 7; a missing hemisphere gives 9.
std::string OctantDigit() {
    const std::string& la = Snd.LatHem;
    const std::string& lo = Snd.LonHem;
    if (la.empty() || lo.empty()) return "9";
    const bool west = lo == "W";
    const bool wide = Snd.LonDM > 90;
    if (la == "N") {
        if (west) return wide ? "1" : "0";
        return wide ? "2" : "3";
    }
    if (la == "S") {
        if (west) return wide ? "6" : "5";
        return wide ? "7" : "8";
    }
    return "9";
}

// Needs the METSR zone tops and at least one wind level; neither is checked here, the caller tests
// the levels.
std::string SoundRangingWind() {
    // Zone 0 the surface wind, zones 1 to 4 the layer means up to 2800 ft.
    double u[5] = {}, v[5] = {}, s[5] = {};
    const MotionComponents c = UVextractor("", Snd.DIR(1), Snd.SPD(1));
    u[0] = c.u;
    v[0] = c.v;
    s[0] = Snd.SPD(1);
    float mu = 0, mv = 0;
    for (long k = 1; k <= 4; ++k) {
        int16_t count = 0;
        // Tops are stored in metres and passed in kilometres, the upper bound first.
        MeanWind(Stanag.ZoneTops(k) / 1000.0, Stanag.ZoneTops(k - 1) / 1000.0, count, mu, mv, "");
        u[k] = mu;
        v[k] = mv;
        s[k] = UV(mu, mv).spd;
    }
    double w[5];
    // The surface, zone 1 and zone 2 speeds choose the weights, and each set sums to 1. With S0 =
    // 8 and S1 = 10: S2 = 15 takes the first set, 25 the second. The last two cases are left for
    // S2 below S1: 9 lies within 1.77744 of S0 and takes zone 1 alone, 5 takes zone 2 alone.
    const double S0 = s[0], S1 = s[1], S2 = s[2];
    if (S1 <= S2 && S2 <= 2 * S1) {
        const double a[5] = {0.2, 0.5, 0.15, 0.075, 0.075};
        std::copy(a, a + 5, w);
    } else if (S2 > 2 * S1) {
        const double a[5] = {0.4, 0, 0.3, 0.15, 0.15};
        std::copy(a, a + 5, w);
    } else if (S2 >= S0 - 1.77744 && S2 <= S0 + 1.77744) {
        const double a[5] = {0, 1, 0, 0, 0};
        std::copy(a, a + 5, w);
    } else {
        const double a[5] = {0, 0, 1, 0, 0};
        std::copy(a, a + 5, w);
    }
    // Direction and speed both come from the weighted vector sum, so opposing winds cancel, unlike
    // the speed of a ballistic line.
    double U = 0, V = 0;
    for (int k = 0; k < 5; ++k) {
        U += w[k] * u[k];
        V += w[k] * v[k];
    }
    const WindVector r = UV(U, V);
    return Digits(TensOfMils(r.dir), 3) + Digits(r.spd, 3);
}

// Ceiling in tens of metres, then the surface refractivity: 1000 ft is 304.8 m and gives 030. The
// -999 mark has to be caught before the conversion from feet. 1600 m itself still gives 160;
// anything higher gives 166.
std::string TargetAcqSurfaceGroup() {
    // No ceiling, or one above 1600 m, is reported as the 1660 m cap.
    double ceiling = Analysis.Ceiling == -999 ? 1660 : Analysis.Ceiling * kFeetToMetres;
    if (ceiling > 1600) ceiling = 1660;
    return Digits(ceiling / 10, 3) + Digits(Analysis.RefracN(1), 3);
}

namespace {

// Virtual temperature 500 ft above the station, in deg F. Where there is none, the surface
// temperature less 1 degree stands in, close to the 0.99 degrees that 6.5 K per km makes over 500
// ft.
std::string SoundRangingTemperature() {
    const double p = GetPRESS((Snd.ElevF + 500) * kFeetToMetres);
    const double Tv = GetTEMP(p, quantity::VirtualTemp, 0);
    const double t = static_cast<float>(Tv) == kNoVirtualTemp ? Snd.TMP(1) - 1 : Tv - kKelvin;
    return FahrenheitGroup(TempCF(t));
}

std::string HeaderBlock(const Moment& m) {
    int16_t month = static_cast<int16_t>(m.month);
    std::string a = "METCM output" + kCrLf + kCrLf;
    a += "Date: " + Digits(m.day, 2) + MonthTable_s(month, "") + vb::Format(m.year, "0000") + "   Time: " +
         Digits(m.hour, 2) + "Z" + "   Latitude: " + (Snd.LatHem == "N" ? " " : "-") + vb::Format(Snd.LatDM, "0.00000") +
         "   Longitude: " + (Snd.LonHem == "E" ? " " : "-") + vb::Format(Snd.LonDM, "0.00000") + kCrLf;
    const std::string ceiling =
        Analysis.Ceiling == -999 ? std::string("-999.0") : vb::Format(Analysis.Ceiling * kFeetToMetres, "0.0");
    a += "Elevation:  " + vb::Format(Snd.ElevM, "0.0") + "   Ceiling: " + ceiling + "   Visibility: -999.0" + kCrLf + kCrLf;
    // The headings are spaced to match the Field widths of the "header" rows in
    // BuildStanagMessage; change both together.
    a += " Line   Height  Wind Direction  Wind Speed   Virt Temp  Pressure  Temperature" + kCrLf;
    a += vb::Space(10) + "(m)   (tens of mils)     (kt)       (K*10)      (mb)      (K*10)" + kCrLf + kCrLf;
    return a;
}

}  // namespace

// Writes the header groups, then the zone lines from the ground up until the sounding's data end,
// then the closing line. An unknown word leaves A_s empty. Ballistic words also need
// SetStandardAtmosphere and the loaded tables.
void BuildStanagMessage(const std::string& word) {
    WHATSUB("BuildStanagMessage");
    auto& A = Stanag.A_s;
    A.clear();
    const Moment m = MessageMoment();
    const std::string Q = OctantDigit();
    const bool levels = Snd.PresLvl > 0;
    const bool coded = word == "4082" || word == "2103" || word == "METSR" || word == "4140";
    const bool ballistic = word == "METB2" || word == "METB3";

    if (word == "4082") {
        A += "METCM" + Q + LaLaLa() + LoLoLo() + kCrLf;
        A += DayTimeDuration(m) + Hhh() + (levels ? PdPdPd() : std::string("///")) + kCrLf;
    } else if (word == "2103") {
        A += "METFM" + Q + kCrLf + LaLaLa() + LoLoLo() + kCrLf + DayTimeDuration(m) + kCrLf + Hhh() + kCrLf;
    } else if (word == "METSR") {
        A += "METSR" + Q + " " + LaLaLa() + LoLoLo() + " " + DayTimeDuration(m);
        // METSR carries its whole content in this one line and is kept out of the zone loop below.
        if (levels && Snd.WindLvl > 0) A += " " + SoundRangingWind() + SoundRangingTemperature();
        A += kCrLf;
    } else if (word == "4140") {
        A += "METTA" + Q + " " + LaLaLa() + LoLoLo() + kCrLf;
        A += DayTimeDuration(m) + " " + Hhh() + (levels ? PdPdPd() : std::string("///")) + kCrLf;
        if (levels) A += TargetAcqSurfaceGroup() + kCrLf;
    } else if (ballistic) {
        A += word + Q + LaLaLa() + LoLoLo() + kCrLf;
        A += DayTimeDuration(m) + Hhh() + (levels ? PdPdPd() : std::string("///")) + kCrLf;
    } else if (word == "header") {
        A += HeaderBlock(m);
    } else if (word != "GTRAJ") {
        return;
    }

    const bool tablesReady = !ballistic || Stanag.TableSize >= kBallisticLines;
    // When a condition fails the message keeps its header and closing line. The last test counts
    // the tops but cannot tell their family: the 31 METCM tops would pass for a ballistic word, so
    // the caller must set the right ones.
    if (word != "METSR" && levels && Snd.WindLvl > 0 && DateUsable() && tablesReady &&
        Stanag.ZoneTops.ubound() >= LastLine(word)) {
        const vb::Array2<double>* W = word == "METB2" ? &Stanag.WindB2 : &Stanag.WindB3;
        const vb::Array2<double>* WT = word == "METB2" ? &Stanag.TempB2 : &Stanag.TempB3;
        const vb::Array2<double>* WD = word == "METB2" ? &Stanag.DensB2 : &Stanag.DensB3;
        std::vector<ZoneValues> zone(static_cast<std::size_t>(LastLine(word)) + 1);
        float mu = 0, mv = 0;  // a zone without winds repeats the one below
        const auto& Z = Stanag.ZoneTops;
        for (long i = 0; i <= LastLine(word); ++i) {
            // The middle of the zone decides whether it is reported: METCM zone 12, from 5000 to
            // 6000 m, needs a sounding that reaches 5500 m.
            const double height = i == 0 ? 0 : (Z(i - 1) + Z(i)) / 2.0;
            const double p = GetPRESS(Snd.ElevM + height);
            if (p < Snd.PRS(Snd.PresLvl)) break;  // above the sounding's top

            double dir = 0, spd = 0;
            if (i == 0) {
                dir = Snd.DIR(1);
                spd = Snd.SPD(1);
            } else {
                int16_t count = 0;
                MeanWind(Z(i) / 1000.0, Z(i - 1) / 1000.0, count, mu, mv, "");
                const WindVector w = UV(mu, mv);
                dir = w.dir;
                spd = w.spd;
            }

            // Thermodynamics. The virtual temperature of air without a dew point is its dry
            // temperature, so a zone above the last dew point keeps its line: only a zone without a
            // temperature ends the message. METTA reports the humidity itself, which such a zone
            // lacks: its message ends there.
            const bool humidity = word == "4140";
            double T = 0, Tv = 0, RH = 0, density = 0;
            // The fallout message holds winds only, so missing temperatures do not end it.
            if (word != "2103") {
                if (i == 0) {
                    T = GetTEMP(p, quantity::Temperature, 0);
                    Tv = GetTEMP(p, quantity::VirtualTemp, 0);
                    // Scaled to percent here; the layer mean below is used as it comes.
                    RH = Analysis.RHpct(1) * 100.0;
                    density = Analysis.Density(1);
                    if (static_cast<float>(Tv) == kNoVirtualTemp) {
                        if (humidity || static_cast<float>(T) == kMissingTemp) break;
                        Tv = DryVirtualTemperature(static_cast<float>(T));
                        density = AirDensity(p, Tv);
                    }
                } else {
                    // Temperature, humidity and density are means over the whole zone, whereas p
                    // is the pressure at its middle.
                    const LayerMean lm = MeanDPDRH(GetPRESS(Snd.ElevM + Z(i - 1)), GetPRESS(Snd.ElevM + Z(i)));
                    if (lm.T == -999 || (humidity && lm.RH == -999)) break;
                    T = lm.T;
                    RH = lm.RH;
                    Tv = lm.Tv;
                    density = lm.Density;
                }
            }
            const std::string ZZ = Digits(i, 2);

            if (word == "4082") {
                // Sixteen digits: zone 3 with 270 degrees, 25 kt, 285.3 K and 950 mb gives
                // 0348002528530950.
                A += ZZ + Digits(TensOfMils(dir), 3) + Digits(spd, 3) + Digits(Tv * 10, 4) + Digits(p, 4) + kCrLf;
            } else if (word == "2103") {
                A += ZZ + Digits(TensOfMils(dir), 3) + Digits(spd, 3) + kCrLf;
            } else if (word == "4140") {
                // Rounded before the test, so that 99.6 also becomes 00 and not a three-digit 100.
                double uu = Whole(RH);
                if (uu >= 100) uu = 0;  // 100 percent is written 00
                A += ZZ + Digits(TensOfMils(dir), 3) + Digits(spd, 3) + " " + Digits((T + kKelvin) * 10, 4) +
                     Digits(uu, 2) + kCrLf;
            } else if (word == "header" || word == "GTRAJ") {
                A += Field(i, 3);
                if (word == "header") A += Field(Z(i), 11);
                A += Field(TensOfMils(dir), 11) + Field(spd, 13) + Field(Tv * 10, 13) + Field(p, 10);
                if (word == "header") A += Field((T + kKelvin) * 10, 11);
                A += kCrLf;
            } else {
                // Ballistic line: weighted over every zone from the first up to this line's.
                double dd = 0, ff = 0, rT = 0, rD = 0;
                if (i == 0) {
                    dd = dir;
                    ff = spd;
                    // Ratios to the standard atmosphere: 291.8 K over 288.15 K is 1.0127, written
                    // 013.
                    rT = Tv / Stanag.StdVirtTemp(0);
                    rD = density / Stanag.StdDensity(0);
                } else {
                    // The loop leaves at the first unusable zone and skips none, so entries 1 to i
                    // are all filled when line i sums them.
                    auto& zv = zone[static_cast<std::size_t>(i)];
                    zv.u = mu;
                    zv.v = mv;
                    zv.speed = spd;
                    zv.Tv = Tv;
                    zv.density = density;
                    double U = 0, V = 0;
                    for (long j = 1; j <= i; ++j) {
                        const auto& z = zone[static_cast<std::size_t>(j)];
                        // Weights are indexed zone first, line second. Speed is the weighted mean
                        // of the speeds, direction that of the weighted vector: 20 kt from 270 and
                        // 20 kt from 360 at 0.5 each give 20 kt from 315, although the vector is
                        // only 14 kt long.
                        U += (*W)(j, i) * z.u;
                        V += (*W)(j, i) * z.v;
                        ff += (*W)(j, i) * z.speed;
                        rT += (*WT)(j, i) * z.Tv / Stanag.StdVirtTemp(j);
                        rD += (*WD)(j, i) * z.density / Stanag.StdDensity(j);
                    }
                    dd = UV(U, V).dir;
                }
                // The speed has two digits, so 99.6, rounded to 100, is held at 99.
                double FF = Whole(ff);
                if (FF >= 100) FF = 99;
                // Direction here is in hundreds of mils: 270 degrees is 4800 mils, written 48.
                A += ZZ + Digits(dd * MilsPerDegree / 100, 2) + Digits(FF, 2) + RatioGroup(rT) + RatioGroup(rD) + kCrLf;
            }
        }
    }

    if (coded) A += Stanag.AddTerminator ? "99999" + kCrLf : kCrLf;
    else A += kCrLf;
}

std::string LessThousand(double x) { return Digits(Below(x, 1000), 3); }

std::string RatioGroup(double ratio) { return LessThousand(ratio * 1000); }

std::string FahrenheitGroup(double f) {
    // The sign is tested after rounding: -0.3 becomes zero and gets no 500.
    double whole = Whole(f);
    if (whole < 0) whole += 500;
    return Digits(whole, 3);
}

std::string DurationDigit(int hours) { return hours == 12 ? "9" : vb::CStr(hours); }

std::vector<std::string> BuildTickedMessages(const StanagBoxes& boxes, bool consolidate) {
    WHATSUB("EncodeSTANAG.Command1");
    // The window's order: box number (1..8) and zone family of each message.
    struct Step {
        int box;
        const char* family;
    };
    // Box numbers start at 1, so box 3 reads boxes[2] and takes the word "4082".
    static constexpr Step kOrder[] = {{3, "METCM"}, {1, "METCM"}, {2, "METCM"}, {4, "METFM"},
                                      {5, "METSR"}, {6, "METTA"}, {7, "METB2"}, {8, "METB3"}};
    SetStandardAtmosphere();
    BeginStanagRun();
    std::vector<std::string> list;
    std::string all;
    for (const Step& s : kOrder) {
        if (!boxes[static_cast<std::size_t>(s.box - 1)]) continue;
        SetZoneTops(s.family);
        BuildStanagMessage(kStanagBoxWords[s.box - 1]);
        list.push_back(Stanag.A_s);
        all += Stanag.A_s + kCrLf + kCrLf;
    }
    // Emptied so that a message built later on its own takes a fresh clock time.
    Stanag.RunDTG.clear();
    // With no box ticked this still gives one entry, an empty text, whereas the unconsolidated
    // list is empty.
    if (consolidate) list.assign(1, all);
    return list;
}

}  // namespace velt
