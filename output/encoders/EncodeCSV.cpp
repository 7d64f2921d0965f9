#include "output/encoders/EncodeCSV.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CsvWriter.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"

namespace velt {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kMissingText = "-999";

// A number as the file writes it: the layout's text, or with a decimal comma the shortest
// text with a point (trailing zeros dropped).
std::string Number(double x, std::string_view layout) {
    std::string s = vb::Format(x, layout);
    if (System.DecimalComma) s = vb::FileNumber(vb::Val(vb::Replace(s, ",", ".")));
    return s;
}

// The shortest text of a 32-bit value.
std::string Shortest(float x) { return vb::FileNumber(x); }

std::string RightAligned(const std::string& s, long width) {
    std::string t = vb::Trim(s);
    return vb::Len(t) >= width ? t : vb::Space(width - vb::Len(t)) + t;
}

// The key, a comma and blanks up to 11 characters: the value begins in column 12.
std::string Key(const std::string& key) {
    std::string k = key + ",";
    return vb::Len(k) >= 11 ? k : k + vb::Space(11 - vb::Len(k));
}

// A value of a data column, "-999" for the missing marker.
std::string Value(double x, std::string_view layout) {
    if (x == -999) return kMissingText;
    return Number(x, layout);
}

// Digits after the point of a pressure's shortest text.
long Decimals(float p) {
    const std::string s = vb::FileNumber(p);
    const long dot = vb::InStr(s, ".");
    return dot == 0 ? 0 : vb::Len(s) - dot;
}

// The cloud cover a manual cloud category stands for.
long CoverOfCategory(const std::string& category) {
    const std::string code = vb::Right(category, std::min<long>(3, vb::Len(category)));
    if (code == "FEW") return 10;
    if (code == "SCT") return 40;
    if (code == "BKN") return 70;
    if (code == "OVC") return 100;
    return 0;
}

template <class T>
double At(const vb::Array<T>& a, long i) {
    return a.allocated() && i >= a.lbound() && i <= a.ubound() ? static_cast<double>(a(i)) : -999.0;
}

}  // namespace

std::string CleanCsvInfoLine(std::string info) {
    for (int pass = 0; pass < 5; ++pass) {
        const long p = vb::InStr(info, "   ");
        if (p == 0) break;
        info = vb::Left(info, p - 1) + " " + vb::Mid(info, p + 3);
    }
    return CsvFieldText(info);
}

bool CsvCloudColumn() { return Snd.CloudMode == "MANUAL" || (Snd.CloudFracFlag && Pgm.VICAPSmode == 0); }

void EncodeCSV::Groupev(std::string& out, std::string field, int16_t eol, int16_t width, int16_t fieldLength) {
    if (width > 0) field = RightAligned(field, width);
    if (eol != 0) {
        out += field + kCrLf;
        return;
    }
    out += field + ",";
    const long fill = fieldLength - vb::Len(field) - 1;
    if (fill > 0) out += vb::Space(fill);
}

void EncodeCSV::EncodeCSVheader(std::string& out, const std::string& info1, const std::string& info2,
                                const std::string& tag, const std::string& windUnit) {
    // The file gets the cleaned line and valid hemispheres; the sounding written from keeps its
    // own, so that every later output of the same run (a GSD file, a picture) and the window
    // show the information line as loaded.
    const std::string info = CleanCsvInfoLine(Snd.VELTINFO);
    const std::string latHem = Snd.LatHem == "S" || Snd.LatHem == "N" ? Snd.LatHem : "N";
    const std::string lonHem = Snd.LonHem == "W" || Snd.LonHem == "E" ? Snd.LonHem : "W";

    auto line = [&](const std::string& s) { out += s + kCrLf; };
    line((tag.empty() ? std::string("VELT/CSV") : tag) + ",  " + info);
    if (!info1.empty()) line(Key("INFO:1") + CsvFieldText(info1));
    if (!info2.empty()) line(Key("INFO:2") + CsvFieldText(info2));
    if (vb::Len(Snd.SoundingDTG2) == 24) line(Key("DTG") + RightAligned(vb::Right(Snd.SoundingDTG2, 19), 19));
    // A coordinate without its hemisphere is one the sounding does not know: its line is left
    // out, which the reader takes as no position, where "0.00, N" would put the station at the
    // equator.
    if (HemisphereKnown(Snd.LatHem)) line(Key("LAT") + RightAligned(Number(Snd.LatDM, "0.00"), 7) + ", " + latHem);
    if (HemisphereKnown(Snd.LonHem)) line(Key("LON") + RightAligned(Number(Snd.LonDM, "0.00"), 7) + ", " + lonHem);
    std::string elev = Shortest(Snd.ElevM);
    line(Key("ELEV") + RightAligned(elev, 7) + ", m");
    if (!Snd.WMO_s.empty()) line(Key("WMO") + RightAligned(CsvFieldText(Snd.WMO_s), 7));
    if (!Snd.StationID.empty()) line(Key("ICAO") + RightAligned(CsvFieldText(Snd.StationID), 7));
    line(Key("MOISTURE") + RightAligned("TD", 7));
    line(Key("WIND") + RightAligned(windUnit.empty() ? std::string("kts") : windUnit, 7));
    line(Key("GPM") + RightAligned("MSL", 7));
    if (Snd.OzoneFlag) line(Key("OZONE") + RightAligned(Snd.OzoneUnitName, 7));
    if (Snd.OmegaFlag) line(Key("OMEGA") + RightAligned("microbars/second", 20));
    const bool cloud = CsvCloudColumn();
    if (cloud) line(Key("CFRL") + RightAligned("% cloud coverage", 20));
    for (long k = 1; k <= 3; ++k)
        if (!Snd.ExtraName(k).empty())
            line("EXTRA#" + vb::CStr(k) + ", " + CsvFieldText(Snd.ExtraName(k)) + ", " +
                 CsvFieldText(Snd.ExtraUnit(k)));
    for (long k = 1; k <= 6; ++k)
        if (!Snd.ScalarName(k).empty())
            line("SCALAR#" + vb::CStr(k) + ", " + CsvFieldText(Snd.ScalarName(k)) + ", " + Shortest(Snd.Scalar(k)) +
                 ",  " + CsvFieldText(Snd.ScalarUnit(k)));
    line(Key("MISSING") + RightAligned(kMissingText, 7));
    line("VELT/DATA");

    long k = 1;
    if (Snd.PresLvl > 0) {
        k = 0;
        for (long i = 1; i <= Snd.PresLvl; ++i) k = std::max(k, Decimals(Snd.PRS(i)));
    }
    static constexpr const char* kLayouts[] = {"0", "0.0", "0.00", "0.000"};
    static constexpr int16_t kWidths[] = {0, 2, 3, 4};
    k = std::min(k, 3L);
    layout_ = kLayouts[k];
    extraWidth_ = kWidths[k];

    std::string columns = vb::Space(extraWidth_) + " PRES,   TEMP,     TD,  WIND, SPEED,     GPM";
    if (Snd.OzoneFlag) columns += ", OZONE";
    if (Snd.OmegaFlag) columns += ", OMEGA";
    if (cloud) columns += ", CFRL";
    if (Snd.VaporDensityFlag) columns += ", VapDen";
    if (Snd.LiquidWaterFlag) columns += ", LiqWat";
    if (Snd.WindWFlag) columns += ", WSPEED";
    for (long c = 1; c <= 3; ++c)
        if (!Snd.ExtraName(c).empty()) columns += ", " + CsvFieldText(Snd.ExtraName(c));  // as on its EXTRA# line
    line(columns);
}

void EncodeCSV::EncodeCSVdata(std::string& out, const std::string& pressureLayout, const std::string& clean) {
    if (!pressureLayout.empty()) layout_ = pressureLayout;
    if (Snd.CSVLevelSource == 2 && Snd.PresLvl != Snd.WindLvl) Snd.CSVLevelSource = 1;
    const int16_t source = Snd.CSVLevelSource;
    const bool cleaning = clean == "yes" && source == 1;
    const AnalysisResults& a = Analysis;
    const bool cloud = CsvCloudColumn();
    const bool manualCloud = Snd.CloudMode == "MANUAL";
    const long levels = source == 2 ? Snd.PresLvl : a.AllLvl;

    // The value of level i of a merged-level array (source 1) or of the sounding's own one.
    auto pick = [&](const vb::Array<float>& merged, const vb::Array<float>& own, long i) {
        return source == 1 ? At(merged, i) : At(own, i);
    };
    auto height = [&](long i) -> double {
        if (source == 1) {
            const double ht = At(Snd.HT, i);
            return ht == -999 ? -999.0 : ht * kFeetToMetres;
        }
        const double h = At(Snd.HGT, i);
        return h == -999 ? -999.0 : h + Snd.ElevM;
    };

    long lastGpm = -9999;
    for (long i = 1; i <= levels; ++i) {
        if (Modes.OzoneMergeRun && OzoneMergeProgress) OzoneMergeProgress(levels, i);
        // 1. Pressure, temperature, dew point.
        const double p = source == 1 ? At(a.AllPRS, i) : At(Snd.PRS, i);
        std::string pText = kMissingText, tText = kMissingText, dText = kMissingText;
        if (!(source == 3 || (Snd.PresLvl == 0 && Encoders.CSVPending) || p == 0)) {
            pText = Value(p, layout_);
            tText = Value(source == 1 ? At(a.AllTMP, i) : At(Snd.TMP, i), "0.0");
            dText = Value(source == 1 ? At(a.AllDPT, i) : At(Snd.DPT, i), "0.0");
        }
        // 2. Pressures must fall.
        if (cleaning && i >= 2) {
            const double here = At(a.AllPRS, i), before = At(a.AllPRS, i - 1);
            if (here != -999 && before != -999 && here >= before) continue;
        }
        // 3. Wind.
        const double dir = source == 1 ? At(a.LvlDir, i) : At(Snd.DIR, i);
        const double spd = source == 1 ? At(a.LvlSpd, i) : At(Snd.SPD, i);
        std::string dirText = kMissingText, spdText = kMissingText;
        if (dir != 0) {
            dirText = Value(dir, "0");
            spdText = Value(spd, "0.0");
        }
        // 4. Heights must rise.
        if (cleaning && i >= 2) {
            const double here = At(Snd.HT, i), before = At(Snd.HT, i - 1);
            if (here != -999 && before != -999 && here <= before) continue;
        }
        // 5. The height in whole metres; a level at the metre of the last one is left out.
        const double h = height(i);
        const long gpm = h == -999 ? -999 : static_cast<long>(vb::RoundEven(h));
        if (gpm != -999) {
            if (gpm == lastGpm) continue;
            if (cleaning && gpm < lastGpm) continue;
        }
        lastGpm = gpm;
        // 7. A level with neither temperature nor wind is dropped (winds-only profiles keep all).
        if (!(source == 3 || dirText != kMissingText || tText != kMissingText)) continue;

        std::string line;
        Groupev(line, pText, 0, static_cast<int16_t>(5 + extraWidth_), static_cast<int16_t>(7 + extraWidth_));
        Groupev(line, tText, 0, 6, 8);
        Groupev(line, dText, 0, 6, 8);
        Groupev(line, dirText, 0, 5, 7);
        Groupev(line, spdText, 0, 5, 7);
        Groupev(line, gpm == -999 ? std::string(kMissingText) : vb::CStr(gpm), 0, 7, 8);
        // 6. The optional columns.
        if (Snd.OzoneFlag) Groupev(line, Value(pick(a.AllOZONE, Snd.OZONE, i), "0.00"), 0, 7, 8);
        if (Snd.OmegaFlag) Groupev(line, Value(pick(a.AllOMEGA, Snd.OMEGA, i), "0.00"), 0, 7, 8);
        if (cloud) {
            double cover = -999;
            if (source == 2) {
                cover = At(Snd.CLOUDFRAC, i);
            } else if (source == 1 && a.AllCLOUD.allocated()) {
                cover = At(a.AllCLOUD, i);
            } else if (source == 1) {
                const long pt = static_cast<long>(At(a.AllToPT, i));
                if (pt > 0) cover = At(Snd.CLOUDFRAC, pt);
            }
            if (manualCloud && a.BOLTcat_s.allocated() && i <= a.BOLTcat_s.ubound())
                cover = static_cast<double>(CoverOfCategory(a.BOLTcat_s(i)));
            Groupev(line, Value(cover, "0"), 0, 7, 8);
        }
        if (Snd.VaporDensityFlag) Groupev(line, Value(pick(a.AllVDEN, Snd.VDEN, i), "0.000"), 0, 7, 8);
        if (Snd.LiquidWaterFlag) Groupev(line, Value(pick(a.AllLIQW, Snd.LIQW, i), "0.000"), 0, 7, 8);
        if (Snd.WindWFlag) Groupev(line, Value(pick(a.AllVVEL, Snd.VVEL, i), "0.0"), 0, 7, 8);
        for (long c = 1; c <= 3; ++c) {
            const std::string& name = Snd.ExtraName(c);
            if (name.empty()) continue;
            const double v = source == 1 ? At(a.AllExtra(c), i) : At(Snd.ExtraData(c), i);
            const long extra = vb::Len(name) > 10 ? vb::Len(name) - 10 : 0;
            const std::string& layout = Snd.ExtraFormat(c);
            const std::string text = v == -999 ? std::string(kMissingText)
                                     : layout.empty() ? Shortest(static_cast<float>(v))
                                                      : Number(v, layout);
            Groupev(line, text, 0, 9,
                    static_cast<int16_t>(10 + extra));
        }
        // The last field's comma becomes the line end; the blanks after it (a column under a
        // title longer than its values) would be read as one more, empty field.
        while (line.back() == ' ') line.pop_back();
        line.back() = '\r';
        out += line;
    }
}

}  // namespace velt
