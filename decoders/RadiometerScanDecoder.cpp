// The record-typed level-2 file of a microwave radiometer, one comma-separated record per line,
// the record type the three characters after the second comma:
//   400 ("LV2 Processor" in field 4): field 5 the first height (0 m), then the heights (km); the
//       last may be a "DataQuality" label;
//   31  GPS: fields 5 and 6 latitude and longitude as ddmm.mmm (leading "-" south, west),
//       field 11 the elevation (m);
//   201 surface: field 6 pressure (mb), 7 infrared temperature (K), 8 rain;
//   301 integrated: field 4 vapour (cm), 5 liquid (mm), 6 cloud base (km, -1 none), 7 quality;
//   401..405 per scan mode (the field holding the mode's text, then one value per height):
//       temperature (K), vapour density, liquid water, relative humidity, pressure (mb).
// The decoder reads the lines the listing keeps; the last value of a record runs to the end of
// its line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderState.h"
#include "decoders/RadiometerDecoders.h"
#include "decoders/RadiometerSteps.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadState.h"
#include "sounding/RadiometerLevels.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// Levels the arrays hold before a longer height list grows them.
constexpr long kLevels = 58;
// Lines after the 201 record searched for the observation's other records.
constexpr long kSearchLines = 150;
constexpr float kMissingScalar = -32000;

// A failure of the decode with its reason ("" for none of its own).
struct ScanFailure {
    std::string reason;
    bool abandoned = false;  // RDXelevation has told the user and given the file up already
};

void Check(const std::string& point) { LogCheck("LoadSave:LoadRadiometricScans:" + point); }

const std::string& Line(long n) { return Load.StoredLines(n); }

// The three characters after the second comma.
std::string RecordType(const std::string& line) {
    const long first = vb::InStr(line, ",");
    const long second = first > 0 ? vb::InStr(first + 1, line, ",") : 0;
    return second > 0 ? vb::Mid(line, second + 1, 3) : std::string();
}

double Number(const std::string& text) { return vb::CDbl(vb::Trim(text)); }

std::string Field(const std::string& line, long n) { return frame::NthField(line, n, ','); }

// Field n and, when `rest`, everything after it to the end of the line.
std::string FieldOn(const std::string& line, long n, bool rest) {
    if (!rest) return Field(line, n);
    long at = 0;
    for (long k = 1; k < n; ++k) {
        at = vb::InStr(at + 1, line, ",");
        if (at == 0) vb::Raise(vb::err::InvalidCall, "record field");
    }
    return vb::Mid(line, at + 1);
}

// ddmm.mmm with an optional leading "-": degrees + minutes / 60, signed.
double DegreesMinutes(const std::string& text) {
    std::string s = vb::Trim(text);
    double sign = 1;
    if (vb::Left(s, 1) == "-") {
        sign = -1;
        s = vb::Mid(s, 2);
    }
    const long dot = vb::InStr(s, ".");
    if (dot == 0) vb::Raise(vb::err::TypeMismatch, "position " + s);
    const long digits = dot - 1;
    const double degrees = digits <= 2 ? 0 : vb::CDbl(vb::Left(s, digits - 2));
    const double minutes = vb::CDbl(vb::Mid(s, digits <= 2 ? 1 : digits - 1));
    return sign * (degrees + minutes / 60.0);
}

void ClearScalar(long slot, float value) {
    Snd.ScalarName(slot).clear();
    Snd.Scalar(slot) = value;
}

class ScanDecode {
public:
    void run() {
        last_ = Load.StoredLineCount;
        listed_ = Load.SoundingStartLines(Index.SoundingNum);
        const long s201 = find201();
        surfaceAndStation(s201);
        countHeights(s201);
        // A height list longer than the arrays, counted on an earlier observation of the file.
        if (Load.RDXLevels > kLevels) Grow(Load.RDXLevels);
        Check("200");
        heights();
        Check("300");
        limit_ = std::min(s201 + kSearchLines, last_);
        profiles(s201);
        integrated();
        for (long i = 1; i <= Snd.PresLvl; ++i) Snd.PRS(i) = static_cast<float>(frame::Rounded(Snd.PRS(i), 2));
        frame::TrimLevels(frame::PT);
        Snd.LIQW.redimPreserve(Snd.PresLvl);
        Snd.VDEN.redimPreserve(Snd.PresLvl);
        Snd.LiquidWaterFlag = -1;
        Snd.VaporDensityFlag = -1;
        Snd.CSVLevelSource = 2;
        Load.TextArray.erase();
        const long t = vb::InStr(Snd.VELTINFO, "Time:");
        if (t > 10 && vb::Len(Snd.VELTINFO) > 20) {
            const std::string& v = Snd.VELTINFO;
            Snd.SoundingDTG2 = "DTG: 20" + vb::Mid(v, t + 12, 2) + "-" + vb::Mid(v, t + 6, 2) + "-" + vb::Mid(v, t + 9, 2) + " " +
                               vb::Mid(v, t + 15, 8);
        }
        frame::WriteRetrieveLines(retrieve_);
        Check("540");
    }

private:
    long find201() const {
        const bool forwards = Load.RDX91Seen != 0;
        for (long i = listed_; forwards ? i <= last_ : i >= 1; i += forwards ? 1 : -1) {
            if (RecordType(Line(i)) != "201") continue;
            if (Field(Line(i), 3) != "201")
                throw ScanFailure{"There is a problem with the '201' data line." + std::string(vb::CrLf2)};
            return i;
        }
        throw ScanFailure{"Unable to find the '201' data line." + std::string(vb::CrLf2)};
    }

    void surfaceAndStation(long s201) {
        const std::string& surface = Line(s201);
        surface_ = Number(Field(surface, 6));
        const long gpsLine = Load.RDX91Seen || Load.RDXFirst31 == 0 ? s201 - 1 : Load.RDXFirst31;
        const std::string& gps = gpsLine >= 1 ? Line(gpsLine) : Line(s201);
        const long comma = vb::InStr(10, gps, ",");
        const std::string type = comma > 0 ? vb::Trim(Field(vb::Mid(gps, comma + 1), 1)) : std::string();
        if (gpsLine < 1 || type != "31") {
            if (!RDXelevation()) throw ScanFailure{{}, true};
        } else {
            Snd.ElevM = Pgm.RDXElevFlag == -1 ? static_cast<float>(Pgm.RDXElevM) : vb::CInt(Number(Field(gps, 11)));
            // The elevation any later file without GPS is offered first.
            Helpers.RDXlastElev = Snd.ElevM;
            frame::SetLatitude(DegreesMinutes(Field(gps, 5)));
            frame::SetLongitude(DegreesMinutes(Field(gps, 6)));
        }
        Snd.ScalarName(4) = "CldBaseTmp";
        Snd.ScalarUnit(4) = "C@(Radiometrics)";
        Snd.Scalar(4) = static_cast<float>(frame::Rounded(Number(Field(surface, 7)) - 273.15, 1));
        Snd.ScalarName(5) = "Rain";
        Snd.ScalarUnit(5) = "@(Radiometrics)";
        Snd.Scalar(5) = vb::CSng(Number(FieldOn(surface, 8, true)));
    }

    // The height count of the file's first "LV2 Processor" line, once per file.
    static void countHeights(long s201) {
        if (Load.RDXLevels != 0) return;
        for (long i = 1; i <= s201; ++i) {
            const std::string& line = Line(i);
            if (!Contains(line, "LV2 Processor")) continue;
            long count = 0;
            for (long f = 5;; ++f) {
                const std::string text = Field(line, f);
                if (text.empty()) break;
                ++count;
            }
            if (count == 59 && Contains(line, "DataQuality")) count = 58;
            Load.RDXLevels = static_cast<int16_t>(count);
            return;
        }
    }

    static void Grow(long n) {
        Snd.PRS.redimPreserve(n);
        Snd.TMP.redimPreserve(n);
        Snd.DPT.redimPreserve(n);
        Snd.LIQW.redimPreserve(n);
        Snd.VDEN.redimPreserve(n);
        Snd.HGT.redimPreserve(n);
    }

    void heights() {
        const long n = Load.RDXLevels;
        if (n == 0) return;
        z_.assign(static_cast<std::size_t>(n + 1), 0);
        long at = 0;
        for (long i = 1; i <= last_ && at == 0; ++i)
            if (Contains(Line(i), "LV2 Processor")) at = i;
        if (at == 0) throw ScanFailure{"Unable to find the '400' data line." + std::string(vb::CrLf2)};
        const std::string& line = Line(at);
        retrieve_.push_back(line);
        for (long c = 2; c <= n; ++c) {
            std::string text = Field(line, 4 + c);
            if (c == n) {
                // The last height: the rest of the line, cut at a comma.
                if (vb::Left(text, 4) == "Data") {
                    Load.RDXLevels = static_cast<int16_t>(n - 1);
                    z_.resize(static_cast<std::size_t>(n));
                    return;
                }
                if (vb::Len(text) >= 8)
                    throw ScanFailure{"The #400 data line of height values contains corrupted data or contains more than" +
                                      vb::CStr(Load.RDXLevels) + " data elements."};
            }
            const int16_t z = vb::CInt(Number(text) * 1000.0);
            if (z == z_[static_cast<std::size_t>(c - 1)])
                throw ScanFailure{"The #400 data line of height data contains duplicate values of =>" + text};
            z_[static_cast<std::size_t>(c)] = z;
        }
    }

    // The first record of the type for the scan mode between the 201 record and the limit, 0
    // for none.
    long record(long from, const char* type) const {
        for (long i = from; i <= limit_; ++i)
            if (RecordType(Line(i)) == type && Contains(Line(i), Load.RadioScanDataType_s)) return i;
        return 0;
    }

    // The values of a profile record, level by level after the field holding the scan mode.
    std::vector<double> values(const std::string& line) const {
        long modeField = 1;
        while (!Contains(Field(line, modeField), Load.RadioScanDataType_s)) {
            if (++modeField > vb::Len(line)) vb::Raise(vb::err::InvalidCall, "scan mode field");
        }
        std::vector<double> v(static_cast<std::size_t>(Load.RDXLevels + 1), 0);
        for (long c = 1; c <= Load.RDXLevels; ++c) v[static_cast<std::size_t>(c)] = Number(FieldOn(line, modeField + c, c == Load.RDXLevels));
        return v;
    }

    long needed(long from, const char* type) {
        const long at = record(from, type);
        if (at == 0) throw ScanFailure{std::string("Missing, insufficient or corrupt ") + type + " data for " + Load.RadioScanDataType_s};
        retrieve_.push_back(Line(at));
        return at;
    }

    void profiles(long s201) {
        const long n = Load.RDXLevels;
        Check("400");
        const long r401 = needed(s201, "401");
        const RadioDTG dtg = DTG_RadioScans(Line(r401));
        if (!dtg.valid) {
            // The listing's warning, then the exit with no reason of its own.
            ReportRadioDTG(dtg);
            throw ScanFailure{};
        }
        const std::string& mode = Load.RadioScanDataType_s;
        Snd.VELTINFO = Load.RDX91Seen ? RemoveBlankExtras_s(Index.SoundingList(Index.SoundingNum)) + "  " + mode + "  " + dtg.text
                                      : mode + "  " + dtg.text;
        const std::vector<double> t = values(Line(r401));
        for (long c = 1; c <= n; ++c) Snd.TMP(c) = static_cast<float>(frame::Rounded(t[static_cast<std::size_t>(c)] - 273.15, 1));
        Check("500");
        const std::vector<double> vden = values(Line(needed(s201, "402")));
        Check("510");
        const std::vector<double> liqw = values(Line(needed(s201, "403")));
        for (long c = 1; c <= n; ++c) {
            Snd.VDEN(c) = vb::CSng(vden[static_cast<std::size_t>(c)]);
            Snd.LIQW(c) = vb::CSng(liqw[static_cast<std::size_t>(c)]);
        }
        Check("520");
        const std::vector<double> rh = values(Line(needed(s201, "404")));
        frame::HydrostaticColumn column(Snd.ElevM);
        RdxLevels.RDXHeights.redim(n);
        RdxLevels.RDXScanmode_s = mode;
        for (long c = 1; c <= n; ++c) {
            const double z = z_[static_cast<std::size_t>(c)];
            RdxLevels.RDXHeights(c) = z_[static_cast<std::size_t>(c)];
            const double guess = column.FirstGuess(z, surface_, false);
            const double h = rh[static_cast<std::size_t>(c)];
            const float td = h >= 100 ? Snd.TMP(c) : frame::DewPointFromRH(guess, Snd.TMP(c), h);
            Snd.DPT(c) = td;
            Snd.PRS(c) = static_cast<float>(column.Add(z, guess, Snd.TMP(c), td));
            ++Snd.PresLvl;
        }
        Check("525");
        if (const long r405 = record(s201, "405")) {
            retrieve_.push_back(Line(r405));
            const std::vector<double> p = values(Line(r405));
            for (long c = 1; c <= n; ++c) Snd.PRS(c) = static_cast<float>(p[static_cast<std::size_t>(c)]);
        }
    }

    // The observation's 301 record, 0 when it has none that can be used.
    long find301() const {
        long n401 = 0, n404 = 0, candidate = 0;
        for (long i = listed_; i <= limit_ && candidate == 0; ++i) {
            const std::string& line = Line(i);
            const std::string type = RecordType(line);
            if (type == "401") ++n401;
            if (type == "404" && vb::Len(line) > 300) ++n404;
            if (type == "301" && vb::Len(line) < 200) candidate = i;
        }
        if (candidate == 0) return 0;
        if (n404 == 1) return candidate;
        const long at = candidate + n404 - n401;
        if (at < 1 || at > last_ || RecordType(Line(at)) != "301" || vb::Len(Line(at)) > 200) return 0;
        return at;
    }

    void integrated() const {
        const long at = find301();
        Check("532 - " + vb::CStr(at));
        if (at == 0) {
            ClearScalar(1, 0);
            ClearScalar(2, 0);
            ClearScalar(3, kMissingScalar);
            ClearScalar(6, kMissingScalar);
            return;
        }
        const std::string& line = Line(at);
        Snd.ScalarName(2) = "Int.Vapor";
        Snd.ScalarUnit(2) = "cm@(Radiometrics)";
        Snd.Scalar(2) = vb::CSng(Number(Field(line, 4)));
        Snd.ScalarName(1) = "Int.Liquid";
        Snd.ScalarUnit(1) = "mm@(Radiometrics)";
        Snd.Scalar(1) = vb::CSng(Number(Field(line, 5)));
        Snd.ScalarName(3) = "CldBaseHgt";
        Snd.ScalarUnit(3) = "km@(Radiometrics)";
        const float base = vb::CSng(Number(Field(line, 6)));
        Snd.Scalar(3) = base == -1 ? kMissingScalar : base;
        Snd.ScalarName(6) = "Quality";
        Snd.ScalarUnit(6) = "@(Radiometrics)";
        const std::string quality = NumberOfCharacters(line, ",") < 7 ? std::string() : vb::Trim(FieldOn(line, 7, true));
        const std::string q = vb::InStr(quality, ",") > 0 ? vb::Left(quality, vb::InStr(quality, ",") - 1) : quality;
        Snd.Scalar(6) = q.empty() || Number(q) == -1 ? kMissingScalar : vb::CSng(Number(q));
    }

    long last_ = 0, listed_ = 0, limit_ = 0;
    double surface_ = 0;
    std::vector<int16_t> z_;
    std::vector<std::string> retrieve_;
};

bool ErrorBoxSilent() {
    return (Modes.SequenceState.has_value() && Pgm.Skiploop == -1) || Modes.BatchActive;
}

void FailureExit(const std::string& reason) {
    if (Modes.NoDataChecks == -1) {
        Words.MSG = "RDX_error";
    } else {
        Words.ErrorMSG = "error";
        Load.TextArray.erase();
        if (!ErrorBoxSilent()) {
            std::string text = "Unable to complete decode process." + std::string(vb::CrLf2);
            if (!reason.empty()) text += reason + std::string(vb::CrLf2);
            DecoderNotice(text + "Contact NIV for assistance.", platform::style::Exclamation, "Radiometric data error");
        }
    }
    Sys.Autoload.clear();
    SaveSystem();
}

}  // namespace

void LoadRadiometricScans() {
    frame::Enter("LoadRadiometricScans");
    Check("100");
    Snd.ElevUnknown = 0;
    Words.ErrorMSG.clear();
    frame::SizeLevels(kLevels, frame::PT | frame::Winds);
    Snd.LIQW.redim(kLevels);
    Snd.VDEN.redim(kLevels);
    try {
        ScanDecode().run();
    } catch (const ScanFailure& f) {
        if (!f.abandoned) FailureExit(f.reason);
    }
}

}  // namespace velt
