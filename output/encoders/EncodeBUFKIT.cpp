#include "output/encoders/EncodeBUFKIT.h"

#include <cmath>
#include <numbers>

#include "analysis/Moisture.h"
#include "analysis/PrecipType.h"
#include "analysis/ProfileLookups.h"
#include "analysis/Qnh.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "output/encoders/CsvExport.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CsvWriter.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kKelvin = 273.15;
constexpr const char* kSnParm = "SNPARM = PRES;TMPC;TMWC;DWPC;THTE;DRCT;SKNT;OMEG;CFRL;HGHT";
constexpr const char* kStnPrm = "STNPRM = SHOW;LIFT;SWET;KINX;LCLP;PWAT;TOTL;CAPE;LCLT;CINS;EQLV;LFCT;BRCH";
constexpr const char* kSurfaceHeader[] = {"STN YYMMDD/HHMM PMSL PRES SKTC STC1 SNFL WTNS", "P01M C01M STC2 LCLD MCLD HCLD",
                                          "SNRA UWND VWND R01M BFGR T2MS",               "Q2MS WXTS WXTP WXTZ WXTR USTM",
                                          "VSTM HLCY SLLH WSYM CDBP VSBK",               "TD2M"};
// Clouds below this height above ground are low, above the second high (metres).
constexpr double kLowCloudTop = 2000, kHighCloudBase = 6000;

const std::string kCrLf(vb::CrLf);

// A value, or the missing marker.
std::string Value(bool missing, double x) { return missing ? std::string(kBufkitMissing) : BufkitNumber(x); }

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

bool BlankText(const std::string& t) { return vb::Trim(t).empty(); }

// "KEY = v" items joined by single blanks, then a line end.
std::string ParameterLine(std::initializer_list<std::pair<const char*, std::string>> items) {
    std::string line;
    for (const auto& [key, value] : items) line += (line.empty() ? "" : " ") + std::string(key) + " = " + value;
    return line + kCrLf;
}

// Values joined by single blanks.
std::string Row(std::initializer_list<std::string> values) {
    std::string line;
    for (const auto& v : values) line += (line.empty() ? "" : " ") + v;
    return line;
}

// The wind at a height above ground (metres); false when the profile gives none.
bool WindAtHeight(double heightAgl, int16_t& dir, float& spd) {
    dir = kNoWindDir;
    spd = kNoWindSpd;
    double unused = 0;
    GetWIND(0, heightAgl, dir, spd, unused, "");
    return dir != kNoWindDir && spd != kNoWindSpd;
}

// The sounding's own levels: each is a temperature and a wind level at once.
void LoadedLevelRows(std::string& out) {
    const auto& a = Analysis;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const bool heightOnly = !(Snd.PRS(i) > 0);
        const double p = heightOnly ? GetPRESS(Snd.HGT(i) + Snd.ElevM) : Snd.PRS(i);
        const bool noDew = heightOnly || Snd.DPT(i) == kMissingDewPoint;
        const bool noWind = Snd.DIR(i) < 1;
        out += Row({BufkitNumber(p), Value(heightOnly, Snd.TMP(i)), Value(noDew, noDew ? 0 : a.WetBulbT(i)),
                    Value(noDew, Snd.DPT(i)), Value(noDew, noDew ? 0 : a.ThetaE(i)), Value(noWind, Snd.DIR(i)),
                    Value(noWind, Snd.SPD(i)), Value(!Snd.OmegaFlag, Snd.OmegaFlag ? Snd.OMEGA(i) : 0)}) +
               kCrLf;
        out += Row({Value(!Snd.CloudFracFlag, Snd.CloudFracFlag ? Snd.CLOUDFRAC(i) : 0),
                    BufkitNumber(Snd.HGT(i) + Snd.ElevM)}) +
               kCrLf;
    }
}

// The merged analysis levels. A level whose wind cannot be found keeps its row with the wind
// written missing: a sounding whose winds end below its top keeps every temperature level above
// them, as the loaded-level rows and the layout's missing marker allow. A wind level without a
// pressure is a height-only row at its height's pressure, so that no measured wind is lost (the
// wind of a file's line whose height lies a few metres from the one integrated for its
// temperature stands at such a level).
void MergedLevelRows(std::string& out) {
    const auto& a = Analysis;
    for (long i = 1; i <= a.AllLvl; ++i) {
        if (a.AllPRS(i) == 0 && !(a.LvlDir(i) > 0)) continue;
        const double heightM = Snd.HT(i) * kFeetToMetres;
        const bool heightOnly = !(a.AllPRS(i) > 0);
        const double p = heightOnly ? GetPRESS(heightM) : a.AllPRS(i);
        const bool noDew = heightOnly || a.AllDPT(i) == kMissingDewPoint;
        // A merged level that carries no temperature level has no wet-bulb or cloud value.
        const long pt = a.AllToPT(i);
        const bool noWetBulb = noDew || pt == 0;
        double dir = 0, spd = 0;
        bool noWind = false;
        if (a.LvlDir(i) > 0) {
            dir = a.LvlDir(i);
            spd = a.LvlSpd(i);
        } else {
            int16_t d = 0;
            float s = 0;
            noWind = !WindAtHeight(std::max(0.0, (Snd.HT(i) - Snd.ElevF) * kFeetToMetres), d, s);
            dir = d;
            spd = s;
        }
        const bool noOmega = heightOnly || !Snd.OmegaFlag;
        const bool noCloud = noDew || !Snd.CloudFracFlag || pt == 0;
        out += Row({BufkitNumber(p), Value(heightOnly, a.AllTMP(i)), Value(noWetBulb, noWetBulb ? 0 : a.WetBulbT(pt)),
                    Value(noDew, a.AllDPT(i)), Value(noDew, noDew ? 0 : a.AllThetaE(i)), Value(noWind, dir),
                    Value(noWind, spd), Value(noOmega, noOmega ? 0 : a.AllOMEGA(i))}) +
               kCrLf;
        out += Row({Value(noCloud, noCloud ? 0 : Snd.CLOUDFRAC(pt)), BufkitNumber(heightM)}) + kCrLf;
    }
}

// The loaded levels serve when the source gives each level both a temperature and a wind: the
// reader says so with the CSV writer's own level source (equal counts alone pair a wind-only
// line's wind with a windless line).
bool LoadedLevelsServe() {
    const std::string& form = Snd.DataForm_s;
    const bool kind = form.starts_with("BUFKIT") || form == "UWYO" || form == "PAOS" || form == "BUFR";
    return kind && Snd.WindLvl == Snd.PresLvl && Snd.CSVLevelSource == 2;
}

struct CloudLayers {
    double low = 0, middle = 0, high = 0;
};

// The largest cloud cover of the temperature levels in each layer.
CloudLayers CloudCover() {
    CloudLayers c;
    if (!Snd.CloudFracFlag) return c;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const double h = (GetHeight(Snd.PRS(i)) - Snd.ElevF) * kFeetToMetres;
        double& layer = h < kLowCloudTop ? c.low : (h > kHighCloudBase ? c.high : c.middle);
        if (Snd.CLOUDFRAC(i) > layer) layer = Snd.CLOUDFRAC(i);
    }
    return c;
}

// Sea-level pressure in mb, whatever unit the preferences show QNH in.
double SeaLevelPressure() {
    const std::string kept = Pgm.QNH_s;
    Pgm.QNH_s = "mb";
    QnhResult r;
    try {
        r = QNHcalc();
    } catch (...) {
        Pgm.QNH_s = kept;
        throw;
    }
    Pgm.QNH_s = kept;
    return r.QNHvalue;
}

}  // namespace

std::string BufkitNumber(double x) { return vb::Format(x, "0.00"); }

void EncodeBUFKITheader() {
    WHATSUB("EncodeBUFKITheader");
    BufkitWriterState& w = Bufkit;
    std::string& A = Export.A_s;
    A = w.PeriodCounter < 0 ? kCrLf + kSnParm + kCrLf + kStnPrm + kCrLf + kCrLf : std::string();
    // The identifier and number stand on the station line and before each row, which the reader
    // splits at blanks: a line end or tab of theirs would break those lines, and one at either
    // end is no part of the field.
    const std::string id = vb::Trim(OneLineText(w.Identifier)), wmo = vb::Trim(OneLineText(Snd.WMO_s));
    A += BlankText(id) ? "STID =" : "STID = " + id;
    A += BlankText(wmo) ? " STNM =" : " STNM = " + wmo + "0";
    if (w.PeriodCounter >= 0) NextBUFKITdtg();
    A += " TIME = " + w.DTG + kCrLf;
    w.RowPrefix = wmo + " " + w.DTG + " ";
    // A coordinate without its hemisphere is one the sounding does not know: the layout's
    // missing value, not 0.00, which would put the station at the equator.
    const double lat = Snd.LatHem == "S" ? -Snd.LatDM : Snd.LatDM;
    const double lon = Snd.LonHem == "W" ? -Snd.LonDM : Snd.LonDM;
    A += ParameterLine({{"SLAT", Value(!HemisphereKnown(Snd.LatHem), lat)},
                        {"SLON", Value(!HemisphereKnown(Snd.LonHem), lon)},
                        {"SELV", BufkitNumber(Snd.ElevM)}});
    w.PeriodCounter += w.Interval;
    A += "STIM = " + vb::CStr(static_cast<long>(w.PeriodCounter)) + kCrLf + kCrLf;

    const AnalysisResults& a = Analysis;
    const double el = Pgm.CAPEBaseLevel_s == "LFC" ? a.ELprs : a.cclELprs;
    A += ParameterLine({{"SHOW", Value(a.SI == 9999, a.SI)},
                        {"LIFT", Value(a.LIval == 99999, a.LIval)},
                        {"SWET", Value(a.SWEATval == -999, a.SWEATval)},
                        {"KINX", Value(a.KI == 9999, a.KI)}});
    A += ParameterLine({{"LCLP", Value(a.LCLprs == 0, a.LCLprs)},
                        {"PWAT", BufkitNumber(a.Water(0) * 25.4)},
                        {"TOTL", Value(a.TT == -999, a.TT)},
                        {"CAPE", BufkitNumber(a.CAPEplus)}});
    A += ParameterLine({{"LCLT", Value(a.LCLprs == 0, a.LCLtemp + kKelvin)},
                        {"CINS", BufkitNumber(a.CINval)},
                        {"EQLV", Value(el == 0, el)},
                        {"LFCT", Value(a.LFCprs == 0, a.LFCtemp + kKelvin)}});
    A += ParameterLine({{"BRCH", BufkitNumber(a.BRN)}}) + kCrLf;
    A += "PRES TMPC TMWC DWPC THTE DRCT SKNT OMEG" + kCrLf + "CFRL HGHT" + kCrLf;
}

void EncodeBUFKITdata() {
    WHATSUB("EncodeBUFKITdata");
    if (LoadedLevelsServe()) LoadedLevelRows(Export.A_s);
    else MergedLevelRows(Export.A_s);
}

void EncodeBUFKITsurface() {
    WHATSUB("EncodeBUFKITsurface");
    BufkitWriterState& w = Bufkit;
    if (w.PeriodCounter == 0) {
        w.SurfaceText.clear();
        for (const char* line : kSurfaceHeader) w.SurfaceText += line + kCrLf;
    }
    // Without a temperature level there is no station pressure to reduce or to report.
    const bool levels = Snd.PresLvl > 0;
    const std::string pmsl = Value(!levels, levels ? SeaLevelPressure() : 0);
    const CloudLayers clouds = CloudCover();

    int16_t d = 0;
    float s = 0;
    const bool wind10 = WindAtHeight(10, d, s);
    const double u10 = wind10 ? s * std::sin(Radians(d)) * kKnotsToMetresPerSecond : 0;
    const double v10 = wind10 ? s * std::cos(Radians(d)) * kKnotsToMetresPerSecond : 0;

    const bool dew = levels && Snd.DPT(1) != kMissingDewPoint;
    const double q2 = dew ? SpecificHumidity(Snd.PRS(1), Snd.DPT(1)) * 1000 : 0;
    const PrecipFlags wx = PrecipType();
    const MotionComponents storm = UVextractor(Snd.StormMotion, 0, 0);
    const bool noStorm = storm.u == -999 || storm.v == -999;

    double cdbp = 0;
    if (levels && Snd.CloudFracFlag) {
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            if (Snd.CLOUDFRAC(i) > 0) {
                cdbp = Snd.PRS(i);
                break;
            }
        }
    }
    const std::string M = kBufkitMissing;
    std::string row = w.RowPrefix + Row({pmsl, Value(!levels, levels ? Snd.PRS(1) : 0), M, M, M, M}) + kCrLf;
    row += Row({M, M, M, BufkitNumber(clouds.low), BufkitNumber(clouds.middle), BufkitNumber(clouds.high)}) + kCrLf;
    row += Row({M, Value(!wind10, u10), Value(!wind10, v10), M, M, Value(!levels, levels ? Snd.TMP(1) : 0)}) + kCrLf;
    row += Row({Value(!dew, q2), BufkitNumber(wx.snow), BufkitNumber(wx.icePellets), BufkitNumber(wx.freezingRain),
                BufkitNumber(wx.rain), Value(noStorm, storm.u * kKnotsToMetresPerSecond)}) +
           kCrLf;
    row += Row({Value(noStorm, storm.v * kKnotsToMetresPerSecond), BufkitNumber(Analysis.SRH3km), M, M,
                Value(!levels, cdbp), M}) +
           kCrLf;
    row += Value(!dew, dew ? Snd.DPT(1) : 0) + kCrLf;
    w.SurfaceText += row;
}

bool CheckBUFKITdtg(const std::string& t) {
    if (vb::Len(t) != 11 || t[6] != '/') return false;
    for (std::size_t i = 0; i < 11; ++i)
        if (i != 6 && (t[i] < '0' || t[i] > '9')) return false;
    const int month = std::stoi(t.substr(2, 2)), day = std::stoi(t.substr(4, 2));
    const int hour = std::stoi(t.substr(7, 2)), minute = std::stoi(t.substr(9, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 && minute <= 59;
}

void NextBUFKITdtg() {
    const std::string& t = Bufkit.DTG;
    const int yy = static_cast<int>(vb::Val(vb::Mid(t, 1, 2)));
    const int year = yy < 30 ? 2000 + yy : 1900 + yy;
    // Whole minutes from the day's serial, so that no rounding of the day fraction creeps in;
    // days past the end of a month roll into the next month.
    const long day = static_cast<long>(vb::DateSerial(year, static_cast<int>(vb::Val(vb::Mid(t, 3, 2))),
                                                      static_cast<int>(vb::Val(vb::Mid(t, 5, 2)))));
    const long long minutes = static_cast<long long>(day) * 1440 + static_cast<long long>(vb::Val(vb::Mid(t, 8, 2))) * 60 +
                              static_cast<long long>(vb::Val(vb::Mid(t, 10, 2))) + Bufkit.Interval * 60LL;
    const long long days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
    const long long rest = minutes - days * 1440;
    const vb::Date d = static_cast<vb::Date>(days);
    auto two = [](long long v) { return vb::Format(static_cast<double>(v), "00"); };
    Bufkit.DTG = two(vb::Year(d) % 100) + two(vb::Month(d)) + two(vb::Day(d)) + "/" + two(rest / 60) + two(rest % 60);
}

}  // namespace velt
