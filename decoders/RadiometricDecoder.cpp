// The level-2 profile file of a microwave radiometer: line 1 the heights (km above the
// instrument), then per observation consecutive lines:
//   "RadioCSV" (comma-separated): temperatures (K), vapour densities (g/m3), relative
//     humidities (%), liquid water (g/m3); field 2 the date-time, field 6 the surface pressure
//     (mb), level c in field 10 + c (one later for the first three when the height line names a
//     "Cldb" column), the last level the rest of the line;
//   "RadioTXT" (fixed columns found by their decimal points): temperatures, a line not decoded,
//     relative humidities; characters 2-9 the date mm/dd/yy, 11-18 the time.
// Numbers are read with "." as the decimal point whatever the system's number format.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/RadiometerSteps.h"
#include "decoders/RadiometerDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadState.h"
#include "sounding/RadiometerLevels.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// Levels of a profile; the test instrument's file holds fewer.
constexpr long kLevels = 47;
constexpr long kTestLevels = 10;

void Check(const std::string& point) { LogCheck("LoadSave:LoadRadiometric:" + point); }

// The value of level c from field `first` of a comma-separated line: the field itself, from
// the last level on the rest of the line.
std::string LevelField(const std::string& line, long field, bool rest) {
    if (!rest) return frame::NthField(line, field, ',');
    long at = 0;
    for (long k = 1; k < field; ++k) {
        at = vb::InStr(at + 1, line, ",");
        if (at == 0) return {};
    }
    return vb::Mid(line, at + 1);
}

double Number(const std::string& text) { return vb::CDbl(vb::Trim(text)); }

// The heights of levels 1..n in whole metres; level 1 of a CSV file is 0 m.
std::vector<int16_t> Heights(const std::string& line, long n, bool csv) {
    std::vector<int16_t> z(static_cast<std::size_t>(n + 1), 0);
    if (csv) {
        // The first level's field holds the line's first two "0" characters.
        const long first = vb::InStr(line, "0");
        const long second = first > 0 ? vb::InStr(first + 1, line, "0") : 0;
        long at = second > 0 ? vb::InStr(second, line, ",") : 0;
        if (at == 0) vb::Raise(vb::err::TypeMismatch, "height line");
        for (long c = 2; c <= n; ++c) {
            std::string text;
            const long next = c < kLevels ? vb::InStr(at + 1, line, ",") : 0;
            if (next > 0) {
                text = vb::Mid(line, at + 1, next - at - 1);
            } else {
                text = vb::Mid(line, at + 1);
                if (c < n && c < kLevels) vb::Raise(vb::err::TypeMismatch, "height line");
            }
            z[static_cast<std::size_t>(c)] = vb::CInt(Number(text) * 1000.0);
            at = next;
        }
    } else {
        for (long c = 1; c <= n; ++c)
            z[static_cast<std::size_t>(c)] = vb::CInt(Number(frame::Span(line, frame::NthDot(line, c) - 2, 5)) * 1000.0);
    }
    return z;
}

void BlankLineFailure() {
    DecoderNotice("This RDX datafile does not follow standard format rules." + std::string(vb::CrLf2) +
                      "There may be blank lines between each data line." + std::string(vb::CrLf2) +
                      "Suggest using " + std::string(TextEditorName) + " to inspect the data file.",
                  platform::style::Exclamation, "Data format problem");
    Words.ErrorMSG = "error";
}

// The observation's lines: the height line first, then three ("RadioTXT") or four lines. False
// after the blank-line failure.
bool ObservationLines(const std::vector<std::string>& file, bool csv, std::vector<std::string>& out) {
    std::size_t first = csv ? 1 : 2;
    if (Index.NumVelts >= 2) {
        std::size_t k = 0;
        for (; k < file.size(); ++k) {
            if (file[k].empty()) {
                BlankLineFailure();
                return false;
            }
            if (Contains(file[k], Snd.VELTINFO)) break;
        }
        // No line matched: a CSV file takes the last line read, a TXT file reads past its end.
        first = k < file.size() || !csv ? k : file.size() - 1;
    }
    const std::size_t count = csv ? 4 : 3;
    if (file.empty() || first + count > file.size()) vb::Raise(vb::err::InputPastEnd, "observation lines");
    out = {file[0]};
    for (std::size_t i = 0; i < count; ++i) out.push_back(file[first + i]);
    return true;
}

// The end both roads share: the presence flags, the level word, one-decimal pressures and the
// date-time of the "Date/Time: " form.
void Finish(bool csv) {
    if (csv) {
        Snd.LiquidWaterFlag = -1;
        Snd.VaporDensityFlag = -1;
    }
    Snd.CSVLevelSource = 2;
    Check("900");
    for (long i = 1; i <= Snd.PresLvl; ++i) Snd.PRS(i) = static_cast<float>(frame::Rounded(Snd.PRS(i), 1));
    const std::string& info = Snd.VELTINFO;
    if (vb::Mid(info, 6, 5) == "Time:" && vb::Len(info) > 20)
        Snd.SoundingDTG2 = "DTG: 20" + vb::Mid(info, 18, 2) + "-" + vb::Mid(info, 12, 2) + "-" + vb::Mid(info, 15, 2) + " " +
                           vb::Mid(info, 21, 8);
}

}  // namespace

void LoadRadiometric() {
    frame::Enter("LoadRadiometric");
    Check("100");
    const bool csv = Load.FileFormat == "RadioCSV";
    const long n = vb::UCase(Snd.VELTNAME) == "TUSTEST.TXT" ? kTestLevels : kLevels;
    Snd.LatLonFormat = "dec";
    Words.ErrorMSG.clear();
    Snd.ElevUnknown = 0;
    frame::SizeLevels(n, frame::PT | frame::Winds);
    Snd.LIQW.redim(n);
    Snd.VDEN.redim(n);
    RdxLevels.RDXHeights.redim(n);

    std::vector<std::string> lines;
    if (!ObservationLines(frame::FileLines(Paths.DriveFileName), csv, lines)) {
        Snd.PresLvl = 0;
        Finish(csv);
        return;
    }
    Check("110");
    frame::WriteRetrieveLines(lines);
    Check("120");
    const std::string& heightLine = lines[0];
    const std::vector<int16_t> z = Heights(heightLine, n, csv);
    Check(csv ? "200" : "210");
    const long cb = csv && Contains(heightLine, "Cldb") ? 1 : 0;
    const std::string& temperatures = lines[1];
    const std::string& vapour = lines[2];
    const std::string& humidities = lines[3];
    const std::string& liquid = csv ? lines[4] : lines[3];
    LogCheck("LoadSave:LoadRadiometric:250  A$= " + vb::Left(temperatures, 25));
    LogCheck("LoadSave:LoadRadiometric:280  C$= " + vb::Left(humidities, 25));
    LogCheck("LoadSave:LoadRadiometric:281  L47=" + vb::Str(n));

    std::optional<frame::HydrostaticColumn> column;
    double surface = 0;
    bool failed = false;
    for (long c = 1; c <= n; ++c) {
        LogCheck("LoadSave:LoadRadiometric:282  iR=" + vb::Str(c));
        try {
            if (!column) {
                // The first level read: the observation's date-time, the surface pressure and
                // the station elevation.
                Snd.VELTINFO = csv ? DTG_RadioScans(temperatures).text
                                   : "Date: " + vb::Mid(temperatures, 2, 8) + "  Time: " + vb::Mid(temperatures, 11, 8);
                surface = csv ? Number(frame::NthField(temperatures, 6, ','))
                              : Number(frame::Span(temperatures, frame::NthDot(temperatures, 3) - 4, 6));
                if (!RDXelevation()) return;
                column.emplace(Snd.ElevM);
            }
            const bool rest = c >= kLevels;
            // Each value of a TXT line stands in 5 characters from 3 before the level's ".".
            const long txtAt = csv ? 0 : frame::NthDot(temperatures, 6 + c) - 3;
            const std::string tText = csv ? LevelField(temperatures, 10 + cb + c, rest) : frame::Span(temperatures, txtAt, 5);
            const std::string hText = csv ? LevelField(humidities, 10 + cb + c, rest) : frame::Span(humidities, txtAt, 5);
            // An empty temperature gives no level (the layer above spans it), an empty humidity
            // a level without its dew point, dry in the column: read strictly each was a fault
            // that lost the level, and a second one the whole file.
            if (frame::BlankField(tText)) continue;
            const double zc = z[static_cast<std::size_t>(c)];
            const double guess = column->FirstGuess(zc, surface);
            const double t = frame::Rounded(Number(tText) - 273.15, 1);
            const bool humidity = !frame::BlankField(hText);
            const double rh = humidity ? Number(hText) : 0;
            float vden = 0, liqw = 0;
            if (csv) {
                vden = vb::CSng(Number(LevelField(vapour, 10 + cb + c, rest)));
                liqw = vb::CSng(Number(LevelField(liquid, 10 + c, rest)));
            }
            const float td = humidity ? frame::DewPointFromRH(guess, t, rh) : kMissingDewPoint;
            const double p = column->Add(zc, guess, t, td);
            // A level abandoned above leaves no entry: the next good level takes its place.
            const long k = ++Snd.PresLvl;
            RdxLevels.RDXHeights(k) = static_cast<int16_t>(zc);
            Snd.PRS(k) = static_cast<float>(p);
            Snd.TMP(k) = static_cast<float>(t);
            Snd.DPT(k) = td;
            if (csv) {
                Snd.VDEN(k) = vden;
                Snd.LIQW(k) = liqw;
            }
        } catch (const vb::RuntimeError&) {
            // One bad level is passed over; a second fault is the caller's.
            if (failed) throw;
            failed = true;
        }
    }
    Check("800");
    frame::TrimLevels(frame::PT);
    Snd.LIQW.redimPreserve(Snd.PresLvl);
    Snd.VDEN.redimPreserve(Snd.PresLvl);
    RdxLevels.RDXHeights.redimPreserve(Snd.PresLvl);
    Finish(csv);
}

void InstallRadiometerDecoders() {
    // The radiometer road runs one reader for both kinds of file.
    RegisterReader("Radiometric", [] {
        if (Load.FileFormat == "RadioCSVscans")
            LoadRadiometricScans();
        else
            LoadRadiometric();
    });
}

}  // namespace velt
