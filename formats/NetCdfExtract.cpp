#include "formats/NetCdfExtract.h"

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfState.h"
#include "platform/Prompts.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr float kNotFound = -31999;  // no value read yet

void Check(const char* step) { LogCheck(std::string("netCDFformat:UnpackNetParameter:") + step); }

// A failed read: the warning names the dump file; the callers test ErrorMSG.
struct ReadFailure {
    std::string title;
};

[[noreturn]] void Fail(const std::string& title) { throw ReadFailure{title}; }

std::string Text(long n) { return vb::CStr(n); }

// While a grid is read the grid map is painted again before each variable. The dump is read
// at once: the utility has ended before it is read (its run is waited for to its end), so
// nothing is gained by waiting.
void RepaintTheMap() {
    const NetCdfModule& m = NetCdf;
    if (m.SingleFlag == 0 && m.DateAttrFlag == 0 && m.SatelliteFlag == 0 && NetCdfWindows.RepaintMap)
        NetCdfWindows.RepaintMap();
}

// The text in front of the first `mark` ("," or ";"), or in front of the other one.
std::string Before(const std::string& line, std::string_view first, std::string_view second, bool& found) {
    long p = vb::InStr(line, first);
    if (p == 0) p = vb::InStr(line, second);
    found = p > 0;
    return found ? vb::Left(line, p - 1) : std::string();
}

std::string AfterEquals(const std::string& text) {
    const long eq = vb::InStr(text, "=");
    return eq > 0 ? vb::Mid(text, eq + 1) : text;
}

float Rounded(double x, int decimals) { return vb::CSng(vb::RoundAsFormatted(x, decimals)); }

// A column value: the utility's texts of not-a-number and infinity and 1E+30 are missing.
float ColumnValue(const std::string& text) {
    if (text == "-99999" || text == "1.#QNAN" || text == "-1.#IND" || Contains(text, "FloatInf")) return -999;
    const float v = System.DecimalComma ? Rounded(vb::Val(text), NetCdf.UnpackDecimals)
                                        : vb::CSng(vb::CDbl(text));
    return v == 1E+30f ? -999.0f : v;
}

std::optional<float> WholeList(DumpReader& in, int16_t level) {
    const NetCdfModule& m = NetCdf;
    Grids.CDFValues.redim(m.CDFLats);
    float current = kNotFound;
    for (long i = 1; i <= m.CDFLats && !in.eof();) {
        const std::string line = in.line();
        if (!Contains(line, "(" + Text(i) + ")")) continue;
        bool found = false;
        std::string t = Before(line, ",", ";", found);
        if (!found) continue;
        current = Rounded(DumpNumber(AfterEquals(t)), 2);
        if (level == 0) Grids.CDFValues(i) = current;
        if (level == i) return current;
        ++i;
    }
    if (current == kNotFound) Fail("Error locating data for " + Paths.DataFileName);
    return std::nullopt;
}

void Column(DumpReader& in, int16_t i1, int16_t i2, int16_t i4) {
    NetCdfModule& m = NetCdf;
    const bool single = m.SingleFlag != 0, satellite = m.SatelliteFlag != 0;
    const std::string prefix = single || satellite ? "//" : "(" + Text(i1) + "," + Text(i2) + ",";
    // The level key of t: the last kind of file that applies decides.
    std::string keyFront = Text(i1) + "," + Text(i2) + ",", keyBack = "," + Text(i4);
    if (satellite) keyFront = "(", keyBack = "," + Text(i1);
    if (single) keyFront = "(", keyBack = ")";
    if (m.RecNumFlag) keyFront = "(", keyBack = ",1)";
    Grids.CDFValues.redim(m.CDFLevels);
    m.CDFValueCount = 0;
    while (!in.eof() && m.CDFValueCount < m.CDFLevels) {
        const std::string line = in.line();
        if (line.find(prefix, 1) == std::string::npos) continue;
        bool found = false;
        std::string t = vb::Trim(Before(line, ";", ",", found));
        if (!found) continue;
        const long level = ColumnLevel(line, keyFront, keyBack, m.CDFLevels);
        if (level == 0) continue;
        if (single && Contains(t, "=")) t = vb::Trim(AfterEquals(t));
        Grids.CDFValues(level) = ColumnValue(t);
        ++m.CDFValueCount;
    }
}

std::optional<float> FirstValue(DumpReader& in) {
    while (!in.eof()) {
        const std::string line = in.line();
        const long eq = vb::InStr(line, "=");
        if (eq == 0) continue;
        long mark = vb::InStr(eq + 1, line, ",");
        if (mark == 0 && !Contains(line, ",")) mark = vb::InStr(eq + 1, line, ";");
        if (mark == 0) continue;
        if (Contains(line, "#QNAN")) return 0.0f;
        return vb::CSng(vb::CDbl(vb::Trim(vb::Mid(line, eq + 1, mark - eq - 1))));
    }
    return std::nullopt;
}

std::optional<float> SingleValue(DumpReader& in, int16_t i1, int16_t i2, int16_t i4) {
    const NetCdfModule& m = NetCdf;
    const std::string key = m.RecNumFlag ? std::string("//") : Text(i1) + "," + Text(i2) + "," + Text(i4);
    while (!in.eof()) {
        const std::string line = in.line();
        if (!Contains(line, key)) continue;
        bool found = false;
        const std::string t = vb::Trim(Before(line, ",", ",", found));
        if (!found) break;
        return Rounded(DumpNumber(AfterEquals(t)), m.UnpackDecimals);
    }
    Fail("Error locating data for " + Paths.DataFileName);
}

}  // namespace

long ColumnLevel(std::string_view line, std::string_view prefix, std::string_view suffix, long levels) {
    long best = 0;
    for (std::size_t at = line.find(prefix); at != std::string_view::npos; at = line.find(prefix, at + 1)) {
        std::size_t i = at + prefix.size(), j = i;
        while (j < line.size() && line[j] >= '0' && line[j] <= '9') ++j;
        // A level is written without leading zeros and is followed by the rest of its key.
        if (j == i || j - i > 9 || line[i] == '0' || line.substr(j, suffix.size()) != suffix) continue;
        long t = 0;
        for (std::size_t k = i; k < j; ++k) t = t * 10 + (line[k] - '0');
        if (t <= levels && (best == 0 || t < best)) best = t;
    }
    return best;
}

std::optional<float> UnpackNetParameter(int16_t Index1, int16_t Index2, int16_t Level, int16_t Index4) {
    WHATSUB("UnpackNetParameter");
    Check("100");
    NetCdfModule& m = NetCdf;
    std::string failTitle = m.DumpTitle;
    try {
        DumpReader in(vb::ReadFileBytes(m.ShellOutPath));
        Check("200");
        RepaintTheMap();
        Check("300");
        bool data = false;
        while (!in.eof())
            if (vb::Trim(in.line()) == "data:") {
                data = true;
                break;
            }
        if (!data) Fail("Error unpacking data for " + Paths.DataFileName);
        Check("400");
        std::optional<float> result;
        if (Index1 == 0 && Index2 == 0 && Index4 == -999)
            result = WholeList(in, Level);
        else if (Level > 0)
            Column(in, Index1, Index2, Index4);
        else if (Level < 0)
            result = FirstValue(in);
        else
            result = SingleValue(in, Index1, Index2, Index4);
        Check("999");
        return result;
    } catch (const ReadFailure& f) {
        failTitle = f.title;
    } catch (const vb::RuntimeError&) {
        // A dump that cannot be opened or a value that is no number: titled with the command.
    }
    CdfBox("Problem with " + m.ShellOutPath, platform::style::Exclamation, failTitle);
    Words.ErrorMSG = "GridError";
    return std::nullopt;
}

}  // namespace velt
