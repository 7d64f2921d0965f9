#include "sounding/CsvWriter.h"

#include <utility>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr long kCsvMissing = -999;
constexpr const char* kCsvDialogFilter = "*.*|*.*|*.txt|*.txt|*.dat|*.dat|*.doc|*.doc";

// One decimal of a 32-bit value, on the decimal digits the value has (925.35 stays 925.35
// before it is rounded, whatever its binary neighbour is).
double Tenths(float x) { return vb::Round(vb::Val(vb::FileNumber(x)), 1); }

}  // namespace

std::string OneLineText(std::string text) {
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) c = ' ';
    }
    return text;
}

std::string CsvFieldText(std::string text) {
    // The reader refuses a line that holds a double quote (doubled or not), splits fields at
    // commas and lines at line ends.
    text = OneLineText(std::move(text));
    for (char& c : text) {
        if (c == '"') c = '\'';
        else if (c == ',') c = ' ';
    }
    return text;
}

void SaveCSVTextFile() {
    WHATSUB("SaveCSVTextFile");
    vb::ItemWriter out;
    out.writeText("VELT/CSV").writeText(CsvFieldText(Words.MSG)).endLine();
    out.writeText("LAT").writeDouble(Snd.LatDM).writeText(Snd.LatHem).endLine();
    out.writeText("LON").writeDouble(Snd.LonDM).writeText(Snd.LonHem).endLine();
    out.writeText("ELEV").writeSingle(Snd.ElevM).writeText("M").endLine();
    if (!Snd.WMO_s.empty()) out.writeText("WMO").writeText(CsvFieldText(Snd.WMO_s)).endLine();
    out.writeText("WIND").writeText(Snd.WindUnitMS == 1 ? "m/s" : "kts").endLine();
    out.writeText("GPM").writeText("MSL").endLine();
    out.writeText("MISSING").writeWhole(kCsvMissing).endLine();
    out.writeText("VELT/DATA").endLine();

    const AnalysisResults& a = Analysis;
    for (long i = 1; i <= a.AllLvl; ++i) {
        if (a.AllPRS(i) > 0) {
            out.writeDouble(Tenths(a.AllPRS(i))).writeDouble(Tenths(a.AllTMP(i)));
            if (a.AllDPT(i) == kMissingDewPoint) out.writeWhole(kCsvMissing);
            else out.writeDouble(Tenths(a.AllDPT(i)));
        } else {
            out.writeWhole(kCsvMissing).writeWhole(kCsvMissing).writeWhole(kCsvMissing);
        }
        if (a.LvlDir(i) > 0) {
            double speed = vb::Val(vb::FileNumber(a.LvlSpd(i)));
            if (Snd.WindUnitMS == 1) speed *= kKnotsToMetresPerSecond;
            out.writeWhole(vb::CLng(a.LvlDir(i))).writeDouble(vb::Round(speed, 1));
        } else {
            out.writeWhole(kCsvMissing).writeWhole(kCsvMissing);
        }
        // HT is whole feet above mean sea level.
        out.writeWhole(vb::CLng(Snd.HT(i) * kFeetToMetres)).endLine();
    }
    out.save(Paths.DriveFileName);
}

void GetDrivePath(std::string& folder, std::string& fileName) {
    platform::FileDialogRequest request;
    request.filter = kCsvDialogFilter;
    request.filterIndex = 1;
    request.initialFolder = folder;
    request.fileName = fileName;
    request.overwritePrompt = true;
    std::optional<std::string> chosen;
    try {
        chosen = platform::CurrentPrompts().SaveFile(request);
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (...) {
        chosen.reset();
    }
    if (!chosen || chosen->empty()) {
        Words.MSG = "error";
        return;
    }
    Paths.DriveFileName = *chosen;
    const long p = vb::InStrRev(*chosen, "/");
    folder = vb::Left(*chosen, p);
    fileName = vb::Mid(*chosen, p + 1);
    // The folder chosen here is the one proposed next time.
    Words.MSG.clear();
}

}  // namespace velt
