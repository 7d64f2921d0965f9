/*
 * Reads and writes gradient files, keeps the library list, and turns the gradient in memory into
 * the colour scale. A file's bytes become a GradientFileData first, and StoreHeader and
 * StoreSegments then copy it into the shared Gradient state, so a file that fails to read leaves
 * that state as it was. ColorIt works from that state alone, and ColorBarSet is the path displays
 * take: name, file, state, then scale. Words.MSG and Gradient.RedrawSegment steer ColorIt and have
 * to be set before it is called.
 */
#include "diagram/Gradients.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/LayerUtilities.h"
#include "diagram/WindSymbol.h"
#include "platform/Prompts.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kContactNiv = "Contact NIV for assistance.";
constexpr std::string_view kNoBar = "nobar";

// An empty path stays empty, so it does not turn into "/", the root folder.
std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

void Box(const std::string& text, int style, const std::string& title) {
    platform::CurrentPrompts().MsgBox(text, style, title);
}

// The header values after the segment count, in file order.
void ReadHeaderValues(vb::ItemReader& r, GradientFileData& d) {
    // NewFormat has to be set before this call. In the older layout the ninth number is already
    // the first segment's left position, and reading it as LogScale would shift all the segments
    // by one value.
    d.StepMode = r.readInteger();
    d.StepCount = r.readInteger();
    d.ManualScale = r.readInteger();
    d.ScaleMin = r.readSingle();
    d.ScaleMax = r.readSingle();
    d.ScaleInterval = r.readSingle();
    d.AutoBalance = r.readInteger();
    d.LogScale = d.NewFormat ? r.readInteger() : int16_t{0};
}

// A negative count is refused whether or not `limit` is set, because ReadSegments casts the count
// to an unsigned size.
long SegmentCount(vb::ItemReader& r, bool limit) {
    const double n = r.readDouble();
    const long k = vb::CLng(n);
    if (k < 0 || (limit && k > MaxPens))
        vb::Raise(vb::err::SubscriptOutOfRange, "gradient of " + vb::CStr(k) + " segments");
    return k;
}

void ReadSegments(vb::ItemReader& r, GradientFileData& d, long n) {
    d.Segments.assign(static_cast<std::size_t>(n), {});
    for (auto& seg : d.Segments)
        for (float& v : seg) v = r.readSingle();
}

// The segments into rows 1..n of the table (column 0 of row 0: n); rows beyond n keep what they
// held unless the table is sized to n + 1 rows.
void StoreSegments(const GradientFileData& d, bool sizeToFit) {
    // The table is indexed column first, then row, and counts from 1, while Segments counts from
    // 0: t(4, 2), the left red of segment 2, comes from Segments[1][3]. Without sizeToFit the
    // table only grows, so storing 4 segments in a table of 15 rows leaves rows 5 to 15 alone.
    // Readers must therefore go by t(0, 0) and not by the table's size.
    auto& t = Gradient.GradientTable;
    const long n = static_cast<long>(d.Segments.size());
    if (sizeToFit)
        t.redim(10, n);
    else if (!t.allocated() || t.ubound(2) < n)
        t.redimPreserve(10, std::max<long>(n, MaxPens));
    t(0, 0) = static_cast<float>(n);
    for (long j = 1; j <= n; ++j)
        for (int c = 1; c <= 10; ++c) t(c, j) = d.Segments[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(c - 1)];
}

void StoreHeader(const GradientFileData& d) {
    auto& g = Gradient;
    g.NewFormat = d.NewFormat ? -1 : 0;
    g.StepMode = d.StepMode;
    g.StepCount = d.StepCount;
    g.ManualScale = d.ManualScale;
    g.ScaleMin = d.ScaleMin;
    g.ScaleMax = d.ScaleMax;
    g.ScaleInterval = d.ScaleInterval;
    g.AutoBalance = d.AutoBalance;
    g.LogScale = d.LogScale;
}

// The list-print form of a number: its shortest text with a blank (or the minus sign) before
// it and a blank after it.
std::string PrintNumber(float x) { return vb::Str(x) + " "; }
std::string PrintNumber(int16_t x) { return vb::Str(x) + " "; }

std::string StateFilePath() { return Paths.DriveUser + "VELT" + Paths.CFGnum_s + ".GRD"; }

// Component of a colour fraction as a byte value, rounded half to even.
int32_t Component(float fraction) { return vb::CLng(fraction * 255.0f); }

// Red takes the low byte, green the next and blue the third, as in a Windows colour value.
// Fractions are expected in 0 to 1, where each component fits its byte. For 1, 0.5, 0 the
// components are 255, 128 (127.5 goes to the even neighbour) and 0, giving 255 + 256 * 128 =
// 33023.
int32_t ColourOf(float r, float g, float b) { return Component(r) + 256 * Component(g) + 65536 * Component(b); }

}  // namespace

std::string GradientFolderPath() {
    return WithSlash(Gradient.GradientPath.empty() ? Paths.DriveConfigs + "Gradients/" : Gradient.GradientPath);
}

std::string GradientFileName(const std::string& name) {
    // The prefix counts only at the very start of the name. "P_ Default" becomes "P_ Default.grd",
    // while "Default.grd" has no prefix and becomes "Default.grd.grx".
    const std::string_view ext = name.rfind("P_", 0) == 0 ? ".grd" : ".grx";
    return EndsWith(name, ext) ? name : name + std::string(ext);
}

GradientFileData ReadGradientBytes(const std::string& bytes, bool limitSegments) {
    vb::ItemReader r(bytes);
    GradientFileData d;
    d.Header = r.lineInput();
    // The format is settled from the header line before any number is read, since ReadHeaderValues
    // depends on it.
    d.NewFormat = vb::InStr(d.Header, "V-") > 0;
    const long n = SegmentCount(r, limitSegments);
    ReadHeaderValues(r, d);
    ReadSegments(r, d, n);
    return d;
}

std::string GradientFileText(const std::string& header) {
    const auto& g = Gradient;
    std::string out = header + "\r\n";
    const long n = vb::CLng(g.GradientTable(0, 0));
    const std::string values[] = {PrintNumber(static_cast<float>(n)), PrintNumber(g.StepMode),
                                  PrintNumber(g.StepCount),           PrintNumber(g.ManualScale),
                                  PrintNumber(g.ScaleMin),            PrintNumber(g.ScaleMax),
                                  PrintNumber(g.ScaleInterval),       PrintNumber(g.AutoBalance),
                                  PrintNumber(g.LogScale)};
    // Items separated by "," in a print statement start at the next 14-column zone.
    std::string line;
    for (const std::string& v : values) {
        // Pads to the next multiple of 14 before each further value. A line of 3 characters grows
        // to (3 + 13) / 14 * 14 = 14, one of exactly 14 stays as it is, and one of 15 grows to 28.
        if (!line.empty()) line.resize((line.size() + 13) / 14 * 14, ' ');
        line += v;
    }
    out += line + "\r\n";
    for (long j = 1; j <= n; ++j) {
        std::string seg;
        // The blank that PrintNumber puts after each number is what separates the ten values when
        // the line is read back.
        for (int c = 1; c <= 10; ++c) seg += PrintNumber(g.GradientTable(c, j));
        out += seg + "\r\n";
    }
    return out;
}

void SaveGradientFile(const std::string& path) {
    // The literal "V-" makes ReadGradientBytes expect the nine header values written here, and the
    // opening words are the mark GetGradients asks of a user file.
    std::string text = GradientFileText("VELT GRD File V-" + std::string(VersionCode));
    // Where the system's decimal sign is a comma the original wrote the numbers with it and then
    // rewrote the file with every "," made "." by a print of the whole text, which leaves one
    // more empty line. The numbers here are always written with ".", so only that line remains.
    if (System.DecimalComma) text = vb::Replace(text, ",", ".") + "\r\n";
    vb::WriteFileAtomic(path, text);
}

std::vector<std::string> GetGradientFiles() {
    WHATSUB("GetGradientFiles");
    std::vector<std::string> names;
    const std::string folder = GradientFolderPath();
    // With the error code passed in, a folder that can't be examined counts as missing and gets
    // the box below instead of an exception.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Box("The following file path can not be found..." + std::string(vb::CrLf2) + folder + std::string(vb::CrLf2) +
                std::string(kContactNiv),
            platform::style::Exclamation, "Gradient file path problem.");
        return names;
    }
    // Follows the listing from entry to entry, so that the box can name the last path reached when
    // an error occurs.
    std::string at = folder;
    try {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            at = it->path().string();
            if (it->is_directory()) continue;
            const std::string name = it->path().filename().string();
            if (EndsWith(name, "grx")) names.push_back(name);
        }
        // An error of the iterator itself only ends the loop. Throwing it here leads it to the
        // same box as the exceptions raised by the entry tests.
        if (ec) throw fs::filesystem_error("listing", at, ec);
    } catch (const std::exception&) {
        Box("The following file path contains errors..." + std::string(vb::CrLf2) + at + std::string(vb::CrLf2) +
                std::string(kContactNiv),
            platform::style::Exclamation, "Gradient file access problem.");
    }
    // The folder's own order is arbitrary on Linux: the list keeps one by name.
    std::sort(names.begin(), names.end());
    return names;
}

void GetGradients() {
    WHATSUB("GetGradients");
    auto& g = Gradient;
    g.GradientCount = 0;
    g.GradientList.redim(0);
    g.GradientTable.redim(10, MaxPens);
    // Entries count from 1, so GradientCount is both the number of files and the index of the last
    // one.
    auto append = [](const std::string& file) {
        ++g.GradientCount;
        g.GradientList.redimPreserve(g.GradientCount);
        g.GradientList(g.GradientCount) = file;
    };
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveP + std::string(kGradientPresetPack)));
        const std::string header = r.readString();
        const bool extended = vb::InStr(header, "V-") > 0;
        // One header line speaks for the whole pack, so each preset below takes its format from it
        // and not from its own title.
        g.NewFormat = extended ? -1 : 0;
        g.PresetCount = r.readInteger();
        for (int16_t i = 1; i <= g.PresetCount; ++i) {
            const std::string title = r.readString();
            const long colon = vb::InStr(title, ":");
            // InStr counts from 1, so its result used as a 0-based offset starts just past the
            // colon: in "AB:Red" it is 3, and substr(3) gives "Red". A title without a colon is
            // used whole.
            const std::string name = colon > 0 ? title.substr(static_cast<std::size_t>(colon)) : title;
            GradientFileData d;
            d.NewFormat = extended;
            const long n = SegmentCount(r, true);
            ReadHeaderValues(r, d);
            ReadSegments(r, d, n);
            // The scaling values of a preset are not the library list's business.
            g.StepMode = d.StepMode;
            g.StepCount = d.StepCount;
            g.AutoBalance = d.AutoBalance;
            g.LogScale = d.LogScale;
            // Each preset overwrites the one before it, so after the loop the table holds the last
            // preset read.
            StoreSegments(d, false);
            // A preset is listed only once its numbers have been read completely. If the pack
            // breaks off, the earlier presets stay listed, and the user files still follow because
            // they have their own try block.
            append("P_" + name + ".grd");
        }
    } catch (const vb::RuntimeError&) {
        Box(std::string(kContactNiv), platform::style::Critical, "Bad Preset Gradients File");
    }
    try {
        for (const std::string& name : GetGradientFiles()) {
            if (name.rfind("Preset Gradient", 0) == 0) continue;
            vb::ItemReader r(vb::ReadFileBytes(GradientFolderPath() + name));
            // An empty file gives an empty first line, which fails the mark test below, so the
            // file is passed over without an error.
            const std::string first = r.eof() ? std::string() : r.lineInput();
            if (vb::Left(first, 13) == kGradientFileMark) append(name);
        }
    } catch (const vb::RuntimeError&) {
        Box(std::string(kContactNiv), platform::style::Critical, "Preset Gradients File Problem");
    }
}

bool LoadGradientFile(int16_t number, int16_t option) {
    WHATSUB("LoadGradientFile");
    auto& g = Gradient;
    try {
        const std::string path = vb::ResolvePath(GradientFolderPath() + g.GradientList(number));
        // The file is read completely before anything is stored, so a false return for a short or
        // non-numeric file leaves the gradient in memory unchanged.
        const GradientFileData d = ReadGradientBytes(vb::ReadFileBytes(path), true);
        StoreHeader(d);
        // Manual scaling takes precedence: a file that has both switched on is loaded with
        // automatic balance off.
        if (g.ManualScale == 1) g.AutoBalance = 0;
        StoreSegments(d, false);
    } catch (const vb::RuntimeError&) {
        return false;
    }
    // Comes after the store, because the preview is made from the gradient in memory and not from
    // the file.
    if (option == 1 && GradientPreview) GradientPreview(number);
    return true;
}

void SaveGradientSettings() {
    WHATSUB("SaveGradientSettings");
    const auto& g = Gradient;
    vb::ItemWriter w;
    w.writeText("This is a VELT system file -- Do Not Alter.").endLine();
    w.writeText(VersionCode).endLine();
    w.writeWhole(g.EditorTop).writeWhole(g.EditorLeft).writeWhole(g.ListPresets).endLine();
    w.save(StateFilePath());
}

void GetGradientSettings() {
    WHATSUB("GetGradientSettings");
    auto& g = Gradient;
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(StateFilePath());
        r.readString();
        r.readString();
        const long top = r.readLong();
        const long left = r.readLong();
        // The flag's value is dropped, but reading it makes a file that ends too early fall to the
        // defaults. Position values are assigned only after this, so they change together.
        r.readInteger();
        g.EditorTop = top;
        g.EditorLeft = left;
        g.ListPresets = 1;  // the window always opens with the presets listed
    } catch (const vb::RuntimeError&) {
        g.EditorTop = 1000;
        g.EditorLeft = 2000;
        g.ListPresets = 1;
        // Writes the defaults out at once, so the next start finds a readable state file.
        SaveGradientSettings();
    }
}

void ColorIt() {
    WHATSUB("ColorIt");
    auto& g = Gradient;
    // Remembered and cleared at the start, so the word suppresses the bar for this one call only.
    const bool noBar = Words.MSG == kNoBar;
    if (noBar) Words.MSG.clear();
    auto& colors = g.GradientColors;
    colors.redim(1000);
    for (long i = 1; i <= 1000; ++i) colors(i) = -1;
    const auto& t = g.GradientTable;
    const long n = vb::CLng(t(0, 0));
    const long s = g.RedrawSegment;
    const long first = s > 0 ? s : 1, last = s > 0 ? s : n;
    const bool step = g.StepMode == 1;

    // Step mode: T equal bands over the whole scale, adjacent segments sharing one.
    std::vector<std::pair<long, long>> bands;
    if (step && n > 0) {
        // Neighbouring segments share a band, so n segments need n - 1 fewer: 10 steps and 3
        // segments give 30 - 2 = 28 bands of 1000 / 28 = 35.7 entries.
        const long T = vb::CLng(static_cast<double>(g.StepCount) * n - (n - 1));
        const double w = 1000.0 / static_cast<double>(T);
        for (long b = 1; b <= T; ++b) {
            const long start = vb::CLng(w * static_cast<double>(b - 1));
            // Start and width are rounded separately, so bands may overlap by an entry and the
            // later one wins: with 28 bands the first covers 0 to 36 and the second 36 to 72.
            bands.emplace_back(start, std::min<long>(vb::CLng(w) + start, 1000));
        }
    }
    // Runs on across the segments, because the first uses StepCount bands and each later one uses
    // one fewer.
    std::size_t band = 0;

    for (long j = first; j <= last; ++j) {
        const float left = t(1, j), mid = t(2, j), right = t(3, j);
        const float r0 = t(4, j), g0 = t(5, j), b0 = t(6, j), r1 = t(7, j), g1 = t(8, j), b1 = t(9, j);
        const float rm = (r0 + r1) / 2, gm = (g0 + g1) / 2, bm = (b0 + b1) / 2;
        if (!step) {
            // L and L + W are the ends and M the midpoint, in scale entries. For left 0.25,
            // midpoint 0.4 and right 0.5, L is 250, W is 250 and M is 250 * 0.4 + 250 = 350. The
            // first loop fills 250 to 350 up to the halfway colour, and the second fills 351 to
            // 500 up to the right colour. A following segment that starts at 0.5 then overwrites
            // entry 500.
            const long L = vb::CLng(left * 1000.0f);
            const long W = std::min<long>(vb::CLng((right - left) * 1000.0f), 1000);
            const long M = vb::CLng(static_cast<float>(W) * mid + static_cast<float>(L));
            long N = M - L + 1;
            if (N == 0) N = 1;
            for (long k = 1; k <= N && L + k - 1 <= M; ++k) {
                const float f = static_cast<float>(k) / static_cast<float>(N);
                colors(L + k - 1) = ColourOf(r0 + f * (rm - r0), g0 + f * (gm - g0), b0 + f * (bm - b0));
            }
            N = L + W - M;
            // A midpoint of 1 puts M on the right end, which leaves the second half empty and N at
            // 0.
            if (N == 0) N = 1;
            for (long k = 1; M + k <= L + W; ++k) {
                const float f = static_cast<float>(k) / static_cast<float>(N);
                colors(M + k) = ColourOf(rm + f * (r1 - rm), gm + f * (g1 - gm), bm + f * (b1 - bm));
            }
        } else {
            const int16_t parts = g.StepCount;
            for (int16_t p = 1; p <= parts; ++p) {
                if (p == 1 && j > first) continue;  // the previous segment's last part
                if (band >= bands.size()) break;
                // Parts run from the left colour to the right one inclusive, so 10 parts use
                // ninths. A single part would divide by zero and takes the left colour.
                const float f = parts > 1 ? static_cast<float>(p - 1) / static_cast<float>(parts - 1) : 0.0f;
                const int32_t c = ColourOf(r0 + f * (r1 - r0), g0 + f * (g1 - g0), b0 + f * (b1 - b0));
                for (long e = bands[band].first; e <= bands[band].second; ++e) colors(e) = c;
                ++band;
            }
        }
    }
    // The scale is complete at this point; what follows only draws it.
    if (noBar) return;
    long from = 0, to = 1000;
    if (s > 0) {
        from = vb::CLng(t(1, s) * 1000.0f);
        to = vb::CLng(t(3, s) * 1000.0f);
    }
    for (long i = from; i <= to; ++i)
        Lines(static_cast<double>(i - 1), 0, static_cast<double>(i - 1), 10, -static_cast<long>(colors(i)), 0);
}

void ColorBarSet(std::string_view word, int16_t index, bool unattended) {
    WHATSUB("ColorBarSet");
    auto& g = Gradient;
    const bool thermo = word == "thermo";
    std::string name = GradientFileName(g.GradientItems(thermo ? index : 0));
    // The test is made here because the read further down has no handler of its own: a damaged
    // file raises its error to the caller.
    if (!vb::FileExists(vb::ResolvePath(GradientFolderPath() + name))) {
        const std::string title = "Missing gradient file";
        const std::string text = "The '" + name + "' gradient file can not be found." + std::string(vb::CrLf2) +
                                 "The 'Default' gradient file will be temporarily substituted.";
        // A run nobody watches keeps the notice for its log and goes on with the default.
        if (unattended || UnattendedRun()) {
            Words.StoredError = title + ": " + text;
            Words.ErrorFlag = -1;
        } else {
            Box(text, platform::style::Exclamation, title);
        }
        name = std::string(kDefaultGradientFile);
    }
    const GradientFileData d = ReadGradientBytes(vb::ReadFileBytes(vb::ResolvePath(GradientFolderPath() + name)));
    StoreHeader(d);
    // Sizing the table to the file lets a display use a gradient with more segments than the
    // editor's table holds.
    StoreSegments(d, true);
    // A segment number left over from the editor would make ColorIt fill just that segment and
    // leave the rest at -1.
    g.RedrawSegment = 0;
    Words.MSG = std::string(kNoBar);
    ColorIt();
    g.ColorCount = 1000;
    // The next display's gradient overwrites GradientColors, so coloured wind barbs need a copy
    // that outlives it.
    if (word == "winds") {
        g.WindColors.redim(1000);
        for (long i = 1; i <= 1000; ++i) g.WindColors(i) = g.GradientColors(i);
        // Coloured wind barbs take their colours from the wind symbol's copy.
        WindColumn.GradientColors = g.WindColors;
    }
}

}  // namespace velt
