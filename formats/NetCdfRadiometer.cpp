/*
 * Builds one CDL text from a run of radiometer soundings by gathering string pieces in the shared
 * Rdx state and joining them at the end. EncodeRDXrange drives it: it resets Rdx, loads each
 * sounding through the installed hooks, has the header made once from the first usable one, then
 * appends a time and four value lists per sounding. Words.MSG carries each load's outcome back to
 * the loop. EncodeRDXheader must run before EncodeRDXdata, which measures times from the base it
 * sets, and CloseRDXlists comes last.
 */
#include "formats/NetCdfRadiometer.h"

#include <cmath>
#include <stdexcept>

#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/RadiometerLevels.h"
#include "sounding/SoundingIndex.h"

namespace velt::netcdf {
namespace {

const std::string T = "\t", E(vb::CrLf), Q = "\"";
// Same order as Rdx.Values; CloseRDXlists pairs the two by index.
constexpr const char* kQuantities[4] = {"pres", "tdry", "td", "z"};

// Turns a call on an empty hook into an error that names it; the reference returned is called at
// once.
template <class F>
const F& Hook(const F& f, const char* name) {
    if (!f) throw std::logic_error(std::string("netCDF encoder hook not installed: ") + name);
    return f;
}

// The last 19 characters of SoundingDTG2: the sounding's "YYYY-MM-DD HH:NN:SS".
std::string SoundingTime() { return vb::Right(Snd.SoundingDTG2, 19); }

// One row of the header's variables section; units is a std::string because the one for time is
// put together at run time.
struct Variable {
    const char* type;
    const char* name;
    const char* dims;
    const char* longName;
    std::string units;  // "" for none
    const char* range;  // nullptr for none
    const char* missing;
};

// The station value of a hemisphere: the sign of "N"/"E" is empty, any other letter's "-".
std::string Signed(double value, const std::string& hem, const char* positive) {
    // -999 is the missing_value declared for lat and lon. Otherwise the sign is put before the
    // number's text, so value must be a magnitude: 45.5 with "S" gives "-45.5".
    if (hem.empty()) return "-999";
    return (hem == positive ? "" : "-") + vb::CStr(value);
}

// Sounding k's quiet load for the range (the loop's step with its progress line).
void LoadRdxSounding(long k, long n) {
    Words.ErrorFlag = 0;
    Hook(RdxHooks.Progress, "Progress")("Processing: " + vb::Str(k) + " of" + vb::Str(n));
    // Skiploop gets its earlier value back after the load, whereas TimerMode and MultiFileRun end
    // at 0 whatever they were.
    const int16_t keptSkip = Pgm.Skiploop;
    Modes.TimerMode = -1;
    Pgm.Skiploop = -1;
    Modes.MultiFileRun = -1;
    Index.SoundingNum = k;
    // Without this, a "BadSounding" left by the previous step would make the range loop skip this
    // sounding too.
    Words.MSG.clear();
    Words.StoredError.clear();
    Encoders.BadSoundingFlag = 0;
    Hook(RdxHooks.OpenSounding, "OpenSounding")();
    // A load that left no levels (or that a reader flagged) is passed over.
    if (Encoders.BadSoundingFlag || Snd.PresLvl < 1 || Snd.DataForm_s != "Radiometric") Words.MSG = "BadSounding";
    // A Cancel click lands here (or during the load) and ends the run.
    Hook(RdxHooks.DoEvents, "DoEvents")();
    // Tested after the level check so that a cancel overrides "BadSounding"; the loop would
    // otherwise carry on with the next sounding.
    if (Rdx.CancelRequested) Words.MSG = "cancel";
    Modes.MultiFileRun = 0;
    Pgm.Skiploop = keptSkip;
    Modes.TimerMode = 0;
}

}  // namespace

void EncodeRDXheader(long velts) {
    RdxRunState& r = Rdx;
    // Must precede the variable table, which copies the base time into the units of time.
    r.DTG = SoundingTime();
    std::string& C = r.Pieces[0];
    C = "netcdf " + Snd.VELTNAME + " {" + E + "dimensions:" + E;
    C += T + "velts =" + vb::Str(velts) + " ;" + E;
    C += T + "levels =" + vb::Str(Snd.PresLvl) + " ;" + E;
    C += T + "elev = 1 ;" + E + T + "lat = 1 ;" + E + T + "lon = 1 ;" + E + T + "scan = 1 ;" + E;
    C += T + "scanLen = 25 ;" + E + "variables:" + E;
    // Units and long names are quoted when written, but range and missing go out as they stand,
    // hence the quotes inside the entry for scan.
    const Variable vars[] = {
        {"int", "elev", "elev", "elevation of the sounding profile", "meters above sea level", nullptr, "-999"},
        {"float", "lat", "lat", "latitude of the sounding profile", "degrees_N", nullptr, "-999"},
        {"float", "lon", "lon", "longitude of the sounding profile", "degrees_E", nullptr, "-999"},
        {"char", "scan", "scan, scanLen", "radiometer scan mode", "", nullptr, "\"unknown\""},
        {"double", "time", "velts", "time of velt sounding", "seconds since " + r.DTG, nullptr, nullptr},
        {"float", "pres", "velts, levels", "Pressure", "mb", "0.1f, 1500.f", "-999"},
        {"float", "tdry", "velts, levels", "Temperature", "C", "-150.f, 100.f", "-999"},
        {"float", "td", "velts, levels", "Dewpoint Depression", "C", "-150.f, 100.f", "-999"},
        {"float", "z", "velts, levels", "height AGL", "meters", "-250.f, 60000.f", "-999"},
    };
    for (const Variable& v : vars) {
        const std::string at = T + T + v.name + ":";
        C += T + v.type + " " + v.name + "(" + v.dims + ") ;" + E;
        C += at + "long_name = " + Q + v.longName + Q + " ;" + E;
        if (!v.units.empty()) C += at + "units = " + Q + v.units + Q + " ;" + E;
        if (v.range) C += at + "valid_range = " + v.range + " ;" + E;
        if (v.missing) C += at + "missing_value = " + v.missing + " ;" + E;
    }
    C += E + "  // global attributes:" + E;
    C += T + T + ":software = " + Q + "The VELT Program" + Q + " ;" + E;
    C += T + T + ":version = " + Q + std::string(ProgramTitle) + Q + " ;" + E;
    C += T + T + ":datatype = " + Q + "Radiometer" + Q + " ;" + E;
    C += "data:" + E + E;
    C += " elev =" + vb::Str(Snd.ElevM) + " ;" + E + E;
    C += " lat = " + Signed(Snd.LatDM, Snd.LatHem, "N") + " ;" + E + E;
    C += " lon = " + Signed(Snd.LonDM, Snd.LonHem, "E") + " ;" + E + E;
    C += " scan = " + Q + (RdxLevels.RDXScanmode_s.empty() ? std::string("unknown") : RdxLevels.RDXScanmode_s) + Q + " ;" + E;
}

void EncodeRDXdata() {
    RdxRunState& r = Rdx;
    ++r.Written;
    // The difference is in days, so 86400 makes it seconds: a base of 12:00:00 and a sounding at
    // 12:10:30 give 630. Rounding removes the floating-point residue, and the first sounding
    // written gets 0.
    const double seconds = (TextToDate(SoundingTime()) - TextToDate(r.DTG)) * 86400.0;
    r.Times.push_back(vb::Str(static_cast<long>(std::llround(seconds))));
    const long n = Snd.PresLvl;
    // Joins levels 1 to n with commas. Keeping a sounding's levels together matches the declared
    // order "velts, levels", in which the last dimension varies fastest.
    auto list = [n](auto&& value) {
        std::string s;
        for (long i = 1; i <= n; ++i) s += (i > 1 ? "," : "") + value(i);
        return s;
    };
    r.Values[0].push_back(list([](long i) { return vb::Str(Snd.PRS(i)); }));
    r.Values[1].push_back(list([](long i) { return vb::Str(Snd.TMP(i)); }));
    r.Values[2].push_back(list([](long i) { return vb::Str(Snd.DPT(i)); }));
    // Heights may be absent or shorter than the level count; the gaps are filled with z's declared
    // missing_value so the list still has n entries.
    r.Values[3].push_back(list([](long i) {
        const auto& z = RdxLevels.RDXHeights;
        return vb::Str(z.allocated() && i <= z.ubound() ? z(i) : int16_t{-999});
    }));
}

void CloseRDXlists() {
    RdxRunState& r = Rdx;
    auto joined = [](const std::vector<std::string>& v) {
        std::string s;
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + v[i];
        return s;
    };
    r.Pieces[1] = E + " time =" + E + joined(r.Times) + " ;" + E;
    // Piece 2 + q holds quantity q, so z, with q = 3, lands in piece 5.
    for (int q = 0; q < 4; ++q)
        r.Pieces[static_cast<std::size_t>(2 + q)] = E + " " + kQuantities[q] + " =" + E + joined(r.Values[static_cast<std::size_t>(q)]) + " ;" + E;
}

std::optional<std::string> EncodeRDXrange(long from, long to, long rangeMode) {
    RdxRunState& r = Rdx;
    // Drops the lists of an earlier run and also any old cancel request, which would otherwise
    // stop this run at its first load.
    r = RdxRunState{};
    r.From = from;
    r.To = to;
    r.Count = to - from + 1;
    Words.MSG.clear();
    r.Busy = -1;
    const long keptVelts = Index.NumVelts;
    bool header = false;
    for (r.Current = from; r.Current <= to; ++r.Current) {
        // In mode 1 MSG stays empty, so the sounding already in memory is encoded on each pass;
        // from and to should then be equal.
        if (rangeMode != 1) LoadRdxSounding(r.Current, keptVelts);
        if (Words.MSG == "cancel") break;
        if (Words.MSG == "BadSounding") continue;
        // Count is provisional here, as later soundings may still be skipped.
        if (!header) EncodeRDXheader(r.Count);
        header = true;
        EncodeRDXdata();
    }
    r.Busy = 0;
    Index.NumVelts = keptVelts;
    // A cancel discards even the soundings already encoded.
    if (Words.MSG == "cancel" || r.Written == 0) return std::nullopt;
    // The dimension counts the soundings written, as the lists do.
    if (r.Written != r.Count) {
        // The search text must match the line in EncodeRDXheader character for character, or find
        // fails and replace throws. For a range 3 to 7 with one sounding skipped, the count 5 is
        // replaced by 4.
        const std::string declared = T + "velts =" + vb::Str(r.Count) + " ;", written = T + "velts =" + vb::Str(r.Written) + " ;";
        r.Pieces[0].replace(r.Pieces[0].find(declared), declared.size(), written);
    }
    CloseRDXlists();
    std::string C;
    for (int i = 0; i <= 5; ++i) C += r.Pieces[static_cast<std::size_t>(i)];
    return C + E + "}";
}

}  // namespace velt::netcdf
