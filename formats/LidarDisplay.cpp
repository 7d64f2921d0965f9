/*
 * Works out what the lidar scan displays need before drawing and keeps their settings and
 * recent-file list on disk. The settings live in the shared LidarSet: the load fills it from an
 * item file read strictly in sequence, and the save must write the same sequence. The rest
 * computes from its arguments: a maximum range becomes a rounded scale, which the axis functions
 * turn into ticks and labels, while the scan's values become a colour half range, which gives the
 * index of each value and the colour bar's labels. Nothing here draws.
 */
#include "formats/LidarDisplay.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"

namespace velt {

namespace {

// 1000 ft in 100-m steps.
constexpr double kFeetPerMetreStep = 0.3048;

// The slot order is the one ScanGradientIndex returns: Doppler on white, Doppler on another
// background, backscatter on white, backscatter on another. Changing one means changing the other.
void DefaultGradients(LidarSettings& s) {
    s.GradientFiles(1) = "P_ Doppler.grd";
    s.GradientFiles(2) = "P_ Doppler.grd";
    s.GradientFiles(3) = "P_ Backscatter-W.grd";
    s.GradientFiles(4) = "P_ Backscatter-B.grd";
}

}  // namespace

std::string LidarSettingsPath() { return Paths.DriveConfigs + "VELT" + Paths.CFGnum_s + ".DOP"; }

// Items are known only by their position, so the reads whose result is dropped still matter: each
// steps over a slot that SaveLidarSettings fills with a placeholder. Removing one would shift
// every later setting.
void GetLidarSettings() {
    LidarSettings& s = LidarSet;
    // Sized before the try because the error path copies entries 5 to 10 even when the file could
    // not be opened.
    s.GradientFiles.redim(10);
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(vb::ResolvePath(LidarSettingsPath()));
        r.readString();
        r.readString();
        for (long i = 1; i <= 10; ++i) s.GradientFiles(i) = r.readString();
        s.VADdataType = r.readString();
        s.VADmode = r.readString();
        s.VADbackColor = r.readString();
        s.SpeedUnit = r.readString();
        r.readString();
        r.readString();
        s.RHIdataType = r.readString();
        s.RHImode = r.readString();
        s.RHIbackColor = r.readString();
        s.AutoLoad2 = r.readString();
        s.AutoLoad3 = r.readString();
        // Switches are held as -1 for on and 0 for off; the save turns them back into booleans
        // with != 0.
        s.RHIwindSpeed = r.readBoolean() ? -1 : 0;
        s.DopplerScale = r.readInteger();
        for (int k = 0; k < 4; ++k) r.readDouble();
        s.MapImageFile = r.readString();
        for (int k = 0; k < 4; ++k) r.readString();
        for (int k = 0; k < 5; ++k) r.readBoolean();
        s.AutoRange = r.readBoolean() ? -1 : 0;
        s.Synchronize = r.readBoolean() ? -1 : 0;
        s.MapImage = r.readBoolean() ? -1 : 0;
        r.readBoolean();
        r.readBoolean();
    } catch (const vb::RuntimeError&) {
        // Defaults over what was read, the further gradient entries kept; written at once.
        const vb::Array<std::string> kept = s.GradientFiles;
        s = LidarSettings{};
        for (long i = 5; i <= 10; ++i) s.GradientFiles(i) = kept(i);
        DefaultGradients(s);
        SaveLidarSettings();
    }
    // Applies to read and default values alike, so a fixed Doppler range is at least 10, the
    // smallest half range ColourHalfRange picks by itself.
    if (s.DopplerScale < 10) s.DopplerScale = 10;
}

void SaveLidarSettings() {
    // With settings not writable, defaults set after a failed read stay in memory only.
    if (Paths.SettingsWritable == 0) return;
    const LidarSettings& s = LidarSet;
    vb::ItemWriter w;
    w.writeText(kLidarSettingsMarker).endLine();
    w.writeText(kLidarSettingsVersion).endLine();
    for (long i = 1; i <= 4; ++i) w.writeText(s.GradientFiles(i)).endLine();
    // Six empty lines stand for gradient entries 5 to 10, since the reader takes ten names before
    // the VAD items.
    for (int k = 0; k < 6; ++k) w.writeText("").endLine();
    w.writeText(s.VADdataType).writeText(s.VADmode).writeText(s.VADbackColor).writeText(s.SpeedUnit);
    w.writeText("").writeText("").endLine();
    w.writeText(s.RHIdataType).writeText(s.RHImode).writeText(s.RHIbackColor).writeText(s.AutoLoad2);
    w.writeText(s.AutoLoad3).writeBool(s.RHIwindSpeed != 0).endLine();
    w.writeWhole(s.DopplerScale);
    for (int k = 0; k < 4; ++k) w.writeWhole(0);
    w.endLine();
    w.writeText(s.MapImageFile);
    for (int k = 0; k < 4; ++k) w.writeText("");
    w.endLine();
    for (int k = 0; k < 5; ++k) w.writeBool(true);
    w.endLine();
    w.writeBool(s.AutoRange != 0).writeBool(s.Synchronize != 0).writeBool(s.MapImage != 0);
    for (int k = 0; k < 3; ++k) w.writeBool(false);
    w.endLine();
    w.save(LidarSettingsPath());
}

std::vector<std::string> GetRecentFilesV() {
    std::vector<std::string> list;
    if (Pgm.RecentFilesLidar == 0) return list;
    std::ifstream in(Paths.DriveUser + kRecentScanList, std::ios::binary);
    // One path a line: a path holding a comma comes back whole.
    for (std::string line; list.size() < 10 && std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (!line.empty()) list.push_back(line);
    }
    return list;
}

// A path already listed moves to the front instead of appearing twice; with `remove` it is only
// taken out. With the switch off the stored list is left as it is.
std::vector<std::string> MakeRecentFilesV(const std::string& path, bool remove) {
    // The scan list has its own switch ("Display most recent doppler data files"), apart from
    // the sounding and section lists.
    if (Pgm.RecentFilesLidar == 0) return {};
    LogCheck("VADRHI/MakeRecenFilesV:100");
    std::vector<std::string> list = GetRecentFilesV();
    if (auto it = std::find(list.begin(), list.end(), path); it != list.end()) list.erase(it);
    // A folder alone (no scan name) is no entry.
    if (!remove && !path.empty() && path.back() != '/') list.insert(list.begin(), path);
    // A new path on a full list makes eleven entries, and the oldest, at the end, drops off.
    if (list.size() > 10) list.resize(10);
    std::string bytes;
    for (const std::string& p : list) bytes += p + "\r\n";
    vb::WriteFileAtomic(Paths.DriveUser + kRecentScanList, bytes);
    LogCheck("VADRHI/MakeRecenFilesV:999");
    return list;
}

// Below 1000 m the scale goes to the nearest 100 m, below 15000 m to the nearest 1000 m: 2600
// gives 3000. From 15000 m it counts kilometres with one added, so 15000 gives 16 "km", which also
// keeps long ranges within 16 bits.
VadScale ScaleForVAD(bool loaded, double maxRange) {
    VadScale v;
    if (!loaded) return v;
    if (maxRange < 1000) {
        v.scale = static_cast<int16_t>(vb::CInt(maxRange / 100) * 100);
    } else if (maxRange < 15000) {
        v.scale = static_cast<int16_t>(vb::CInt(maxRange / 1000) * 1000);
    } else {
        v.unit = "km";
        v.scale = vb::CInt((maxRange + 1000) / 1000);
    }
    return v;
}

int16_t ScaleForRHI(bool loaded, double maxRange) {
    if (!loaded) return 6000;
    if (maxRange < 1000) return static_cast<int16_t>(vb::CInt(maxRange / 100) * 100);
    return static_cast<int16_t>(vb::CInt(maxRange / 1000) * 1000);
}

// Loops start at 1 because slot 0 of the scan arrays is not an ordinary ray or gate. Backscatter
// returns its largest rounded magnitude, whatever the range settings; Doppler returns the fixed
// setting unless autoRange is on.
int16_t ColourHalfRange(const vb::Array2<float>& values, long rays, long gates, bool doppler, bool autoRange,
                        int16_t rangeSetting) {
    double high = -9999, low = 9999;
    for (long i = 1; i <= rays; ++i)
        for (long j = 1; j <= gates; ++j) {
            const double v = values(i, j);
            if (v > high) high = vb::CInt(v);
            if (v < low) low = vb::CInt(v);
        }
    const double larger = std::fabs(low) > std::fabs(high) ? low : high;
    const int16_t x = vb::CInt(std::fabs(larger));
    if (!doppler) return x;
    if (!autoRange) return rangeSetting;
    int16_t half = 10;
    // Each step tolerates one unit of excess: 11 still gets 10, 12 gets 20, 22 gets 30. Anything
    // above 51 gets 60, and ColourIndex clamps what lies beyond.
    if (x > 11) half = 20;
    if (x > 21) half = 30;
    if (x > 31) half = 40;
    if (x > 41) half = 50;
    if (x > 51) half = 60;
    return half;
}

// Maps -half..half onto 0..steps, both ends included, so the caller needs steps + 1 colours. With
// half 10 and 20 steps, 3 gives 13. `half` must not be negative, as std::clamp needs ordered
// bounds; 0 gives the middle index instead of a division by zero.
long ColourIndex(double v, int16_t half, long steps) {
    const double minimum = -half;
    const double span = static_cast<double>(half) - minimum;
    if (span == 0) return steps / 2;
    v = std::clamp(v, minimum, static_cast<double>(half));
    return std::min<long>(vb::CLng(std::fabs((minimum - v) * static_cast<double>(steps) / span)), steps);
}

// Gives the two opposite directions of one vertical plane, so 90 and 270 both yield 90 and 270.
// North is written as 0, not 360: 180 yields 180 and 0.
AzimuthPair RHIAzimuthPair(int16_t a) {
    AzimuthPair p;
    p.az1 = a;
    p.az2 = static_cast<int16_t>(a + 180 > 360 ? a - 180 : a + 180);
    if (a > 180) std::swap(p.az1, p.az2);
    if (p.az1 == 360) p.az1 = 0;
    if (p.az2 == 360) p.az2 = 0;
    return p;
}

TickPlan VadTickPlan(int16_t R, const std::string& unit) {
    TickPlan t;
    if (unit == "km") {
        // One tick is 2 km here: R = 16 gives 8 ticks, and tick 3 is labelled 3 * 200 / 100 = 6.
        t.tick = 200;
        t.count = static_cast<float>(R) / 2.0f;
        t.divisor = 100;
    } else if (R >= 2000 && R <= 3000) {
        t.tick = 100;
        t.count = static_cast<float>(R) / 100.0f;
    } else {
        t.tick = 200;
        t.count = static_cast<float>(R) / 200.0f;
    }
    // Kilometre scales pass this test too, as R is then a small number, so every one of their
    // ticks is labelled.
    t.allMajor = R <= 1000;
    return t;
}

// Minor ticks get an empty string, so a label's index equals its tick number. R = 6000 m has 30
// ticks, with 2000, 4000 and 6000 at the 10th, 20th and 30th. A fractional count drops the part
// tick: 7.5 ends at 7.
std::vector<std::string> VadAxisLabels(int16_t R, const std::string& unit) {
    const TickPlan t = VadTickPlan(R, unit);
    std::vector<std::string> labels{"0"};
    int counter = 0;
    for (long i = 1; static_cast<float>(i) <= t.count; ++i) {
        ++counter;
        const bool major = t.allMajor || counter == 10;
        if (major) counter = 0;
        labels.push_back(major ? vb::CStr(static_cast<double>(i) * t.tick / t.divisor) : std::string());
    }
    return labels;
}

std::vector<std::string> RhiAxisLabels(int16_t R) {
    const float N = static_cast<float>(R) / 200.0f;
    // Ticks are 200 m apart, so labels come every 2000 m above 3000 m and every 1000 m up to it.
    const int g = R > 3000 ? 10 : 5;
    std::vector<std::string> labels{"0"};
    int counter = 0;
    for (long i = 1; static_cast<float>(i) <= N; ++i) {
        ++counter;
        const bool major = counter == g;
        if (major) counter = 0;
        labels.push_back(major ? vb::CStr(200 * i) : std::string());
    }
    return labels;
}

ColourBarLabels ScanColourBarLabels(bool doppler, int16_t scale, const std::string& speedUnit) {
    ColourBarLabels c;
    if (!doppler) {
        // Backscatter is held as a signed log10, so these labels are exponents of ten; `scale`
        // plays no part.
        for (int v = -8; v <= -3; ++v) c.labels.push_back(vb::CStr(v));
        c.intervals = 5;
        c.unit = "/m/sr";
        return c;
    }
    c.unit = speedUnit == "KNOTS" ? "kts" : "m/s";
    int step = 0;
    // In each case step times intervals is twice the scale, so the labels run exactly from -scale
    // to scale: 20 gives 8 intervals of 5.
    switch (scale) {
        case 10: step = 2, c.intervals = 10; break;
        case 20: step = 5, c.intervals = 8; break;
        case 30: step = 10, c.intervals = 6; break;
        case 40: step = 10, c.intervals = 8; break;
        case 50: step = 10, c.intervals = 10; break;
        case 60: step = 15, c.intervals = 8; break;
        default:
            // A scale of an edited settings file: its ends and the middle.
            step = scale, c.intervals = 2;
            break;
    }
    for (int k = 0; k <= c.intervals; ++k) c.labels.push_back(vb::CStr(-scale + k * step));
    return c;
}

ColumnAxis WindColumnAxis(long rangeMetres, double s, double heightTwips) {
    ColumnAxis a;
    a.steps = vb::CLng(static_cast<double>(rangeMetres) * s / 100.0);
    // Leaves before the divisions below, with no labels, when there is no range to show.
    if (a.steps <= 0 || rangeMetres <= 0) {
        a.steps = 0;
        return a;
    }
    a.dy = heightTwips / static_cast<double>(a.steps);
    // 1000 ft is 304.8 m, or 3.048 steps of 100 m. With s = 1, 3000 m over 6000 twips gives 30
    // steps of 200 twips and 609.6 twips per 1000 ft, so the feet labels stop after 5.
    a.dft = a.dy * 10 * kFeetPerMetreStep;
    a.twipsPerMetre = heightTwips / static_cast<double>(rangeMetres);
    for (long i = 0; i <= a.steps; i += 10) a.kmLabels.push_back(vb::CStr(i / 10));
    for (long i = 0; i <= 100; i += 5) {
        if (static_cast<double>(i) * a.dft > heightTwips) break;
        a.feetLabels.push_back(vb::CStr(i));
    }
    return a;
}

// `tokens` is called only for "Manual/Tokens". Any naming other than the two manual ones takes the
// first found file without its last extension, or the fixed name when none was found.
std::string LidarBatchImageName(const std::string& naming, const std::string& firstFound,
                                const std::string& fixedName, const std::function<std::string()>& tokens) {
    if (naming == "Manual") return fixedName;
    if (naming == "Manual/Tokens") return tokens();
    if (firstFound.empty()) return fixedName;
    const std::size_t dot = firstFound.rfind('.');
    return dot == std::string::npos ? firstFound : firstFound.substr(0, dot);
}

// Any data type but "Dopp" counts as backscatter, and any background but "White" takes the second
// gradient of its pair.
int16_t ScanGradientIndex(const std::string& dataType, const std::string& backColor) {
    const bool doppler = dataType == "Dopp", white = backColor == "White";
    return static_cast<int16_t>(doppler ? (white ? 1 : 2) : (white ? 3 : 4));
}

}  // namespace velt
