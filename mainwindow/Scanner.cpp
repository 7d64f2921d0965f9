#include "mainwindow/Scanner.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/ClassicIndices.h"
#include "analysis/ProfileLookups.h"
#include "core/Hooks.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SevereTable.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/WindSymbol.h"
#include "diagram/PlotLayers.h"
#include "diagram/TemperatureAxis.h"
#include "diagram/Transforms.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Sequencer.h"
#include "platform/Colors.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

// The sounding's title at the frame's left, in the scanner's type where it ends left of `right`,
// else in the largest smaller type that does: at a small window the long titles of a time
// series would run into what stands right of them.
void ScanTitle(double y, double right) {
    for (const platform::Font* f : {&Fonts.FontArial8Bold, &Fonts.FontArial7Bold, &Fonts.FontArial6Bold,
                                    &Fonts.FontArial5Bold, &Fonts.FontArial4Bold}) {
        Fontz(*f);
        if (Layout.DiagLeft + DrawTarget().TextWidth(Snd.VELTINFO) * Screen.ws <= right) break;
    }
    Prints(Layout.DiagLeft, y, Snd.VELTINFO, Draw.ForeColorNum);
}

constexpr double kNoValue = -999;
// The weather listing's records in the user folder (written by its compute-only run).
constexpr const char* kWeatherRecords = "Weather.Txt";
constexpr double kZone = 410;
// The scan levels after the surface.
constexpr double kLevelPrs[kScanLevels + 1] = {0, 0, 800, 700, 500, 400, 300, 250, 200, 100, 50, 10};

// ---- The parameter rules -------------------------------------------------------------------

enum class Match { First, Last, Whole };
enum class Missing { Marker999, Below0, Marker9999, Marker99999, Zero, None };

struct Rule {
    Match match;
    std::string_view text;
    int direction;  // +1: a higher value is more severe; -1 a lower one
    int decimals;
    Missing missing;
    int low, high;  // the bar scale's weak and strong ends
    // The listed value is missing when this analysis value says so (nullptr: no such test).
    bool (*absent)() = nullptr;
    // The listed value is turned in sign before the missing test.
    bool negate = false;
};

using A = AnalysisResults;
const A& R() { return Analysis; }

const Rule kRules[] = {
    {Match::First, " 200 mb", 1, 0, Missing::Marker999, 0, 120},
    {Match::First, " 500 mb", 1, 0, Missing::Marker999, 0, 100},
    {Match::First, " 700 mb", 1, 0, Missing::Marker999, 0, 80},
    {Match::First, "700 mb", 1, 1, Missing::None, 0, 20, [] { return R().DPD700 == 999.9f; }},
    {Match::First, " 850 mb", 1, 0, Missing::Marker999, 0, 75},
    {Match::First, "  850 m", 1, 1, Missing::None, -5, 20, [] { return R().Td850 == 999.9f; }},
    // The lapse rate is kept negative when the air cools upward: its sign is turned first.
    {Match::Last, "500 LR", 1, 1, Missing::Below0, 0, 15, nullptr, true},
    {Match::Last, "Boyden", 1, 0, Missing::Below0, 80, 110},
    {Match::Last, "BRN", 1, 0, Missing::Below0, 0, 60},
    {Match::First, "  BRN", 1, 0, Missing::Below0, 0, 30},
    {Match::Last, "CAP", -1, 1, Missing::Marker999, 4, 0},
    {Match::Last, "x km", 1, 0, Missing::Below0, 0, 300},
    {Match::First, " CAPE", 1, 0, Missing::Below0, 0, 4000},
    {Match::Last, "Craven", 1, 0, Missing::Marker999, 0, 90},
    {Match::Last, " CT", 1, 0, Missing::Marker9999, 0, 50},
    {Match::Last, "DCAPE", 1, 0, Missing::Below0, 0, 2000},
    {Match::Last, "ePT", 1, 1, Missing::Marker9999, 0, 35},
    {Match::Last, "EHI", 1, 0, Missing::Below0, 0, 8},
    {Match::Last, "HMI", 1, 1, Missing::Marker999, 0, 30},
    {Match::Last, "Hail", 1, 1, Missing::Below0, 0, 2},
    {Match::Last, "Heat Burst", 1, 0, Missing::Below0, 0, 2000},
    {Match::Last, " HI", -1, 0, Missing::Below0, 100, 0},
    {Match::Last, " JI", 1, 0, Missing::Marker9999, 0, 50},
    {Match::Last, "  K", 1, 0, Missing::Marker9999, 0, 50},
    {Match::Last, " KO", -1, 0, Missing::Marker9999, 10, 0},
    {Match::Last, "LFC-LCL", -1, 0, Missing::Marker9999, 3000, 0},
    {Match::Last, "LFC", 1, 0, Missing::Zero, 450, 850},
    {Match::Last, "LI", -1, 1, Missing::Marker99999, 0, -9},
    {Match::Last, "MDPI", 1, 1, Missing::Marker999, 0, 2},
    {Match::Last, "NCAPE", 1, 1, Missing::Below0, 0, 1},
    {Match::Last, "S Index", 1, 0, Missing::Below0, 0, 90},
    {Match::Last, "SCP", 1, 1, Missing::Below0, 0, 12},
    {Match::Last, "Severity", -1, 1, Missing::Marker9999, 6, 0},
    {Match::Last, "SHIP", 1, 1, Missing::Below0, 0, 4},
    {Match::Last, "Showalter", -1, 1, Missing::Marker9999, 10, -10},
    {Match::Whole, "srHelicity1", 1, 0, Missing::Marker99999, 0, 450},
    {Match::Whole, "srHelicity2", 1, 0, Missing::Marker99999, 0, 450},
    {Match::Whole, "srHelicity3", 1, 0, Missing::Marker99999, 0, 450},
    {Match::Last, "STP", 1, 1, Missing::Below0, 0, 4},
    {Match::Last, "VTP", 1, 1, Missing::Below0, 0, 4},
    {Match::Last, "face Td", 1, 1, Missing::None, 0, 25, [] { return R().TdSfc == 999.9f; }},
    {Match::Last, "SWEAT", 1, 0, Missing::Marker999, 0, 1000},
    {Match::Last, "T2 Gust", 1, 0, Missing::Below0, 0, 75},
    {Match::Last, " TI", 1, 0, Missing::Marker999, 15, 45},
    {Match::Last, " TQ", 1, 0, Missing::Marker9999, 0, 25},
    {Match::Last, " TT", 1, 0, Missing::Marker999, 20, 75},
    {Match::Last, "VGP", 1, 1, Missing::Below0, 0, 1},
    {Match::Last, " VT", 1, 0, Missing::Marker9999, 5, 35},
    {Match::First, " Water", 1, 0, Missing::Marker999, 0, 86},
    // The wet-bulb zero height; its scale ends come from the table's outer range.
    {Match::Last, "WBZ", 1, 0, Missing::None, 0, 0, [] { return R().WBZprs <= 0; }},
    {Match::Last, "Windex", 1, 0, Missing::Below0, 15, 75},
    {Match::Last, "WMSI", 1, 0, Missing::Marker999, 0, 150},
};

bool Matches(const Rule& r, std::string_view label) {
    const std::size_t n = r.text.size();
    switch (r.match) {
        case Match::First: return label.size() >= n && label.substr(0, n) == r.text;
        case Match::Last: return label.size() >= n && label.substr(label.size() - n) == r.text;
        case Match::Whole: return label == r.text;
    }
    return false;
}

// The last rule that matches the label (a later match replaces an earlier one).
const Rule* RuleOf(std::string_view label) {
    const Rule* found = nullptr;
    for (const Rule& r : kRules)
        if (Matches(r, label)) found = &r;
    return found;
}

// The listed value as the rule reads it.
double Apply(const Rule& r, double listed) {
    if (listed == kNoValue || (r.absent && r.absent())) return kNoValue;
    const double v = r.negate ? -listed : listed;
    switch (r.missing) {
        case Missing::Marker999: return v == -999 ? kNoValue : v;
        case Missing::Below0: return v < 0 ? kNoValue : v;
        case Missing::Marker9999: return v == 9999 ? kNoValue : v;
        case Missing::Marker99999: return v == 99999 ? kNoValue : v;
        case Missing::Zero: return v == 0 ? kNoValue : v;
        case Missing::None: return v;
    }
    return v;
}

// One parameter row: the label carried, the value text, the bar end and the category.
struct ScanRow {
    std::string label, value;
    double x = 0;
    int16_t category = 0;
};

// Row r of the severe table with its record of the weather listing (label and value); a row
// the listing left out (weight 0) has the table's label and no value.
ScanRow Row(long r, const std::string& label, double listed) {
    ScanRow row;
    row.label = label;
    const Rule* rule = RuleOf(row.label);
    double v = listed;
    int direction = 0, decimals = 0;
    double low = 0, high = 0;
    if (rule) {
        v = Apply(*rule, listed);
        direction = rule->direction;
        decimals = rule->decimals;
        low = rule->low;
        high = rule->high;
        if (rule->text == "x km") row.label = "  CAPE" + vb::Str(Pgm.CAPEdepth) + " km";
        if (rule->text == "WBZ") {
            low = vb::CInt(Svr.SvrWxLow(0));
            high = vb::CInt(Svr.SvrWxHigh(0));
        }
    }
    row.value = v == kNoValue ? "--" : vb::Format(v, decimals == 1 ? "##0.0" : "##0");
    if (direction == 0 || v == kNoValue) return row;
    // The scale is widened until both thresholds of the parameter lie inside it.
    const double L = Svr.SvrWxLow(r), H = Svr.SvrWxHigh(r);
    if (direction == 1) {
        if (low >= L) low = vb::CInt(2 * L - H);
        if (high <= H) high = vb::CInt(2 * H - L);
    } else {
        if (low <= L) low = vb::CInt(2 * L - H);
        if (high >= H) high = vb::CInt(2 * H - L);
    }
    double zoneLow = 0, zoneHigh = 0, start = 0;
    if (direction == 1) {
        if (v < L) {
            row.category = 1, zoneLow = low, zoneHigh = L, start = kScanBarLeft;
            v = std::max(v, low);
        } else if (v > H) {
            row.category = 3, zoneLow = H, zoneHigh = high, start = kScanStrongX;
            v = std::min(v, high);
        } else {
            row.category = 2, zoneLow = L, zoneHigh = H, start = kScanModerateX;
        }
    } else {
        if (v > L) {
            row.category = 1, zoneLow = low, zoneHigh = L, start = kScanBarLeft;
            v = std::min(v, low);
        } else if (v < H) {
            row.category = 3, zoneLow = H, zoneHigh = high, start = kScanStrongX;
            v = std::max(v, high);
        } else {
            row.category = 2, zoneLow = L, zoneHigh = H, start = kScanModerateX;
        }
    }
    double fraction = 0;
    if (std::abs(zoneHigh - zoneLow) >= 0.0001)
        fraction = direction == 1 ? (v - zoneLow) / (zoneHigh - zoneLow) : (zoneLow - v) / (zoneLow - zoneHigh);
    row.x = start + kZone * fraction;
    if (row.x > 0) row.x = std::clamp(row.x, static_cast<double>(kScanBarLeft + 10), static_cast<double>(kScanBoxRight - 10));
    return row;
}

// ---- The extremes of the file ----------------------------------------------------------------

void Extreme(int k, double t, double d) {
    ScannerState& s = Scanning;
    if (t < 999) s.ScanMaxT[k] = std::max(s.ScanMaxT[k], static_cast<float>(t));
    if (d < 999) s.ScanMinTd[k] = std::min(s.ScanMinTd[k], static_cast<float>(d));
}

void GatherExtremes() {
    ScannerState& s = Scanning;
    const long n = Snd.PresLvl;
    if (n <= 0) return;
    s.ScanBottomPrs = static_cast<int16_t>(std::max<long>(s.ScanBottomPrs, vb::CInt(Snd.PRS(1))));
    s.ScanTopPrs = static_cast<int16_t>(std::min<long>(s.ScanTopPrs, vb::CInt(Snd.PRS(n))));
    Extreme(1, Snd.TMP(1), Snd.DPT(1));
    for (int k = 2; k <= kScanLevels; ++k) {
        const double p = kLevelPrs[k];
        if (p == 700) {
            Extreme(k, Analysis.T700, Analysis.Td700);
        } else if (p == 500) {
            Extreme(k, Analysis.T500, GetTEMP(500, 2, 0));
        } else {
            Extreme(k, GetTEMP(p, 1, 0), GetTEMP(p, 2, 0));
        }
    }
}

void CloseExtremes() {
    ScannerState& s = Scanning;
    for (int k = 1; k <= kScanLevels; ++k) {
        if (s.ScanMinTd[k] == 999 && s.ScanMaxT[k] != -999) s.ScanMinTd[k] = s.ScanMaxT[k];
        if (s.ScanMaxT[k] != -999 && s.ScanMinTd[k] > s.ScanMaxT[k]) s.ScanMinTd[k] = s.ScanMaxT[k];
    }
}

void WriteControlFile(const std::string& date) {
    const ScannerState& s = Scanning;
    vb::ItemWriter out;
    out.writeText(Snd.VELTNAME).writeText(date).writeWhole(s.ScanTopPrs).writeWhole(s.ScanBottomPrs).endLine();
    for (int k = 1; k <= kScanLevels; ++k) out.writeSingle(s.ScanMinTd[k]).writeSingle(s.ScanMaxT[k]).endLine();
    out.save(ScanControlFileName());
}

// ---- Drawing -------------------------------------------------------------------------------

bool White() { return Pgm.ScreenColor == 15; }

long Code(long rgb) { return -rgb; }

// The rows the scanner shows: the parameters the severe table marks, in table order.
template <class F>
void ForShownRows(F f) {
    long row = 0;
    for (long r = 1; r <= Svr.SvrWxNum; ++r) {
        if (Svr.SvrWxScan(r) != 1) continue;
        f(r, row);
        ++row;
    }
}

// The step between two rows: 120 units, or less when more rows are marked than the box holds at
// that step (a table marking more than the 30 its dialog allows), so that the last row still
// stands inside the box.
double RowStep() {
    long rows = 0;
    ForShownRows([&rows](long, long) { ++rows; });
    constexpr double kRowHeight = 90;  // a row's text and marker, below its top
    if (rows <= 1) return kScanRowStep;
    return std::min<double>(kScanRowStep, (kScanBoxBottom - kRowHeight - kScanRowTop) / (rows - 1));
}

// The type of the row labels: the scanner's own, or a smaller one where the window's size leaves
// the widest label more room than the 430 units left of the box, so that none runs off the
// window's left edge.
void LabelType() {
    constexpr double kRoom = 430 - 15;
    for (const platform::Font* type : {&Fonts.FontArial5Bold, &Fonts.FontArial4Bold, &Fonts.FontArial3Bold}) {
        Fontz(*type);
        double widest = 0;
        ForShownRows([&widest](long r, long) { widest = std::max(widest, PrintSizer(vb::Trim(Svr.SvrWxLabel(r))).Width); });
        if (widest <= kRoom) return;
    }
}

void ScannerText(bool values) {
    Fontz(Fonts.FontArial5Bold);
    const double step = RowStep();
    if (values) {
        ForShownRows([step](long r, long row) {
            if (r <= Scanning.ScanValue.ubound())
                Prints(kScanBoxLeft + 40, kScanRowTop + step * row, Scanning.ScanValue(r), Draw.ForeColorNum);
        });
        return;
    }
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Lines(kScanBoxLeft, kScanBoxTop, kScanBoxRight, kScanBoxBottom, Draw.ShadeColor2, 1);
    Lines(kScanBarLeft, kScanBoxTop, kScanBoxRight, kScanBoxBottom, Draw.ForeColorNum, 1);
    platform::Surface& s = DrawTarget();
    const int style = s.DrawStyle();
    s.SetDrawStyle(platform::drawstyle::Dot);
    Lines(kScanModerateX, kScanBoxTop, kScanModerateX, kScanBoxBottom, Draw.ShadeColor, 0);
    Lines(kScanStrongX, kScanBoxTop, kScanStrongX, kScanBoxBottom, Draw.ShadeColor, 0);
    s.SetDrawStyle(style);
    CenterText("Weak", 960, 500, Code(Svr.SvrColorWeak));
    CenterText("Moderate", 1370, 500, Code(Svr.SvrColorMod));
    CenterText("Strong", 1770, 500, Code(Svr.SvrColorStrong));
    LabelType();
    ForShownRows([step](long r, long row) {
        PrintRightShift(430, static_cast<int16_t>(vb::CInt(kScanRowTop + step * row)), Svr.SvrWxLabel(r),
                        Draw.ForeColorNum);
    });
}

void PlotScanBars(long weak, long moderate, long strong, double d) {
    const long colours[4] = {0, weak, moderate, strong};
    const double step = RowStep();
    ForShownRows([&](long r, long row) {
        if (r > Scanning.ScanBarX.ubound()) return;
        const double x = Scanning.ScanBarX(r);
        const int16_t c = Scanning.ScanBarCat(r);
        if (x <= 0 || c < 1 || c > 3) return;
        Lines(x - 10, 650 + step * row - d, x + 10, 710 + step * row + d, colours[c], 2);
    });
}

// Each component of the trace colours times factor (0 counted as 60 when fading), at most 255.
long Shade(long rgb, double factor, bool fade) {
    const platform::RgbParts p = platform::SplitRgb(rgb);
    auto c = [&](int v) {
        if (fade && v == 0) v = 60;
        return std::min(255, static_cast<int>(vb::CInt(v * factor)));
    };
    return platform::RGB(c(p.r), c(p.g), c(p.b));
}

class KeepTraceColours {
public:
    KeepTraceColours() : temp_(Cfg.TempTraceColor), dew_(Cfg.DewTraceColor) {}
    ~KeepTraceColours() {
        Cfg.TempTraceColor = temp_;
        Cfg.DewTraceColor = dew_;
    }
    KeepTraceColours(const KeepTraceColours&) = delete;
    KeepTraceColours& operator=(const KeepTraceColours&) = delete;

private:
    int32_t temp_, dew_;
};

void Redim() {
    ScannerState& s = Scanning;
    const long n = std::max<long>(Svr.SvrWxNum, 1);
    s.ScanLabel.redim(n);
    s.ScanValue.redim(n);
    s.ScanBarX.redim(n);
    s.ScanBarCat.redim(n);
}

void Events() {
    if (SequencerWindow.DoEvents) SequencerWindow.DoEvents();
}

bool Escaped() { return MainWin.StopWord == "EscapeKey"; }

// The common bottom and top pressure of the file from the control file.
// Index of a scan level's pair in ScanMinTd/ScanMaxT.
constexpr int kSurface = 1, k800 = 2, k700 = 3;

// The emagram's temperature range over every sounding of the scan.
void EmagramRange(float L) {
    const ScannerState& s = Scanning;
    float& tmin = Cfg.TempMin;
    float& tmax = Cfg.TempMax;
    if (Cfg.TempGridScaling_s == "AUTO") {
        tmin = 100;
        tmax = -100;
        auto take = [&](int k) {
            tmin = std::min(tmin, s.ScanMinTd[k]);
            tmax = std::max(tmax, s.ScanMaxT[k]);
        };
        // Each level the diagram reaches, as far up as its top; 800 mb is taken for a top
        // below 700 mb, as the files of other installations were sized.
        const std::pair<int, bool> levels[] = {{11, L < 40},  {10, L < 90},  {9, L < 200}, {8, L < 250}, {7, L < 300},
                                               {6, L < 400},  {5, L < 500},  {4, L < 800}, {k800, L < 700}};
        for (const auto& [k, reached] : levels)
            if (reached && s.ScanMaxT[k] > -999) take(k);
        take(k700);
        take(kSurface);
    }
    tmax = static_cast<float>(10 * vb::CInt(tmax / 10.0 + 0.5));
    tmin = static_cast<float>(10 * vb::CInt(tmin / 10.0 - 0.5));
    if (tmin > tmax) {
        tmin = tmax - 10;
        tmax += 10;
    }
}

// The skew-T's range: widened until the extremes of each level fit inside the frame.
void SkewTRange(float L) {
    const ScannerState& s = Scanning;
    float& tmin = Cfg.TempMin;
    float& tmax = Cfg.TempMax;
    tmax = static_cast<float>(10 * vb::CInt(s.ScanMaxT[kSurface] / 10.0 + 0.8));
    tmin = static_cast<float>(10 * vb::CInt(s.ScanMinTd[kSurface] / 10.0 - 0.5) - 10);
    int changes = 0;
    // One pair checked at p: true when the range was changed.
    auto check = [&](double t, double d, double p) {
        ScaleFactors();
        const double xt = t == -999 ? 999 : TempSkew(t, p);
        const double xd = d >= 999 ? 999 : TempSkew(d, p);
        bool changed = false;
        if (d < 999 && xd < Layout.DiagLeft) {
            tmin -= 10;
            changed = true;
        }
        if (t < 999 && xt > Layout.DiagLeft + Layout.DiagFrameWidth && tmax < 100) {
            tmax += 10;
            tmin += 10;
            changed = true;
        }
        if (changed) ++changes;
        return changed;
    };
    check(tmax, tmin, s.ScanBottomPrs);
    const int upper[] = {4, 5, 6, 7, 8, 9, 10, 11};
    for (bool restart = true; restart;) {
        restart = false;
        std::vector<int> order = {k800, k700};
        for (int k : upper)
            if (L <= kLevelPrs[k] && s.ScanTopPrs < kLevelPrs[k]) order.push_back(k);
        for (int k : order) {
            const int before = changes;
            if (check(s.ScanMaxT[k], s.ScanMinTd[k], kLevelPrs[k]) && before < 15) {
                Words.MSG = "test";
                restart = true;
                break;
            }
        }
    }
}

}  // namespace

void ScannerSizer() {
    if (Cfg.DiagramType == 2) return;
    ScannerState& s = Scanning;
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(ScanControlFileName()));
    in.readString();
    in.readString();
    s.ScanTopPrs = in.readInteger();
    s.ScanBottomPrs = in.readInteger();
    for (int k = 1; k <= kScanLevels; ++k) {
        s.ScanMinTd[k] = in.readSingle();
        s.ScanMaxT[k] = in.readSingle();
    }
    if (s.ScanBottomPrs > 0) {
        Layout.MBbase = s.ScanBottomPrs;
        Layout.BottomMB = s.ScanBottomPrs;
    }
    if (Cfg.AutoMBSelect == -1) {
        const int top = s.ScanTopPrs;
        int L = 0;
        if (top < 5) {
            L = 1;
        } else if (top < 10) {
            L = 5;
        } else if (top <= 800) {
            L = (top / 50) * 50;
            if (L < 50) L = 10;
            if (L > 1000) L = 1000;
        } else {
            L = (top / 10) * 10;
        }
        Cfg.MBLimit = static_cast<float>(L);
    }
    Cfg.MBLimitSaved = Cfg.MBLimit;
    const float L = Cfg.MBLimit;
    // A skew-T leans too far for the stratosphere: the emagram it becomes stays after the scan.
    if (L < 100 && Cfg.DiagramType == 1) {
        Cfg.DiagramType = 0;
        Scanning.EmagramKept = -1;
    }
    if (Cfg.DiagramType == 0)
        EmagramRange(L);
    else if (Cfg.TempGridScaling_s == "AUTO")
        SkewTRange(L);
    ScaleFactors();
    Words.MSG.clear();
}

std::string ScanFileName(long n) { return Paths.DriveUser + "ScanFile" + vb::CStr(n) + ".txt"; }
std::string ScanControlFileName() { return Paths.DriveUser + "ScanFileControl.txt"; }

void SaveRAWscanner(const std::string& path) {
    WHATSUB("SaveRAWscanner");
    ScannerState& s = Scanning;
    if (Snd.PresLvl == 0 && Snd.WindLvl > 0)
        s.ScanSfcPrs = static_cast<float>(vb::Val(vb::Format(Scaler(Snd.ElevM, "METER", "P"), "###0.00")));
    vb::ItemWriter out;
    out.writeText(Snd.VELTNAME).writeText(Snd.VELTINFO).writeSingle(Snd.ElevM);
    out.writeWhole(Snd.PresLvl).writeWhole(Snd.WindLvl).writeSingle(s.ScanSfcPrs).endLine();
    const bool heights = Analysis.LvlHgt.allocated() && Analysis.LvlHgt.ubound() >= Snd.PresLvl;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        // The standard pressure of the level's height above ground stands every sounding on
        // one common ground in the above-ground display.
        const double agl = heights ? static_cast<double>(Analysis.LvlHgt(i)) - Snd.ElevF : 0;
        const float std = Scaler(agl, "FEET", "P");
        out.writeSingle(Snd.PRS(i)).writeSingle(Snd.TMP(i)).writeSingle(Snd.DPT(i)).writeSingle(std).endLine();
    }
    for (long i = 1; i <= Snd.WindLvl; ++i) out.writeDouble(Snd.HGT(i)).writeWhole(Snd.DIR(i)).writeSingle(Snd.SPD(i)).endLine();
    // The parameter values are the weather listing's, run without its window; its records
    // carry the table row in their first field and leave out the rows without weight.
    std::vector<std::pair<std::string, double>> listed(static_cast<std::size_t>(std::max<long>(Svr.SvrWxNum, 0) + 1));
    for (long r = 1; r <= Svr.SvrWxNum; ++r) listed[static_cast<std::size_t>(r)] = {Svr.SvrWxLabel(r), kNoValue};
    const std::string records = Paths.DriveUser + kWeatherRecords;
    if (ComputeSevereChecklist() && vb::FileExists(records)) {
        vb::ItemReader in = vb::ItemReader::FromFile(records);
        while (!in.atEndOfItems()) {
            const long r = in.readLong();
            std::string label = in.readString();
            const double value = in.readSingle();
            if (r >= 1 && r <= Svr.SvrWxNum) listed[static_cast<std::size_t>(r)] = {std::move(label), value};
        }
    }
    for (long r = 1; r <= Svr.SvrWxNum; ++r) {
        const ScanRow row = Row(r, listed[static_cast<std::size_t>(r)].first, listed[static_cast<std::size_t>(r)].second);
        out.writeWhole(r).writeText(row.label).writeText("").writeText(row.value).writeDouble(row.x);
        out.writeWhole(row.category).endLine();
    }
    out.save(path);
}

void LoadRAWscanner(const std::string& path) {
    WHATSUB("LoadRAWscanner");
    ScannerState& s = Scanning;
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(path));
    Snd.VELTNAME = in.readString();
    Snd.VELTINFO = in.readString();
    Snd.ElevM = in.readSingle();
    Snd.PresLvl = in.readInteger();
    Snd.WindLvl = in.readInteger();
    s.ScanSfcPrs = in.readSingle();
    Snd.PRS.redim(Snd.PresLvl);
    Snd.TMP.redim(Snd.PresLvl);
    Snd.DPT.redim(Snd.PresLvl);
    const bool msl = Cfg.HeightMode_s == "MSL";
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const float p = in.readSingle();
        Snd.TMP(i) = in.readSingle();
        Snd.DPT(i) = in.readSingle();
        const float std = in.readSingle();
        Snd.PRS(i) = msl ? p : std;
    }
    Snd.HGT.redim(Snd.WindLvl);
    Snd.DIR.redim(Snd.WindLvl);
    Snd.SPD.redim(Snd.WindLvl);
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        Snd.HGT(i) = in.readDouble();
        Snd.DIR(i) = in.readInteger();
        Snd.SPD(i) = in.readSingle();
    }
    if (Snd.PresLvl == 0 && Snd.WindLvl > 0) {
        Snd.PRS.redim(1);
        Snd.PRS(1) = s.ScanSfcPrs;
    }
    Redim();
    for (long r = 1; r <= Svr.SvrWxNum; ++r) {
        in.readLong();
        s.ScanLabel(r) = in.readString();
        in.readString();
        s.ScanValue(r) = in.readString();
        s.ScanBarX(r) = in.readSingle();
        s.ScanBarCat(r) = in.readInteger();
    }
    const double bottom = msl ? static_cast<double>(s.ScanBottomPrs) : 1013.25;
    if (bottom > 0) {
        Layout.MBbase = static_cast<float>(bottom);
        Layout.BottomMB = vb::CInt(bottom);
    }
}

void ScannerPrep() {
    WHATSUB("ScannerPrep");
    ScannerState& s = Scanning;
    // The pass writes over the scan files of the file scanned before: until it completes,
    // no file's key may claim them.
    s.ScannedFileKey.clear();
    s.ScanTopPrs = 9999;
    s.ScanBottomPrs = 0;
    for (int k = 1; k <= kScanLevels; ++k) {
        s.ScanMaxT[k] = -999;
        s.ScanMinTd[k] = 999;
    }
    const long count = Index.NumVelts;
    if (SequencerWindow.Progress)
        SequencerWindow.Progress(true, Layout.DiagLeft / Screen.ws, Layout.DiagTop, Layout.DiagFrameWidth / Screen.ws,
                                 count);
    Fontz(Fonts.FontArial8Bold);
    Prints(Layout.DiagLeft + 10, Layout.DiagTop - 100, "Preparing " + vb::CStr(count) + " soundings . . .",
           Draw.ForeColorNum);
    if (SequencerWindow.Refresh) SequencerWindow.Refresh();
    bool complete = true;
    LoopPass pass;
    try {
        for (long n = 1; n <= count; ++n) {
            if (SequencerWindow.ProgressValue) SequencerWindow.ProgressValue(n);
            Index.SoundingNum = n - 1;
            SequenceSounding(kStepForward);
            SaveRAWscanner(ScanFileName(n));
            GatherExtremes();
            Events();
            if (Words.MSG == "EscapeKey") {
                complete = false;
                break;
            }
        }
        if (complete) {
            CloseExtremes();
            const std::string key = FileKey(Paths.DriveFileName);
            WriteControlFile(key.size() > Paths.DriveFileName.size() ? key.substr(Paths.DriveFileName.size()) : "");
            // Only a complete pass is worth reusing: a stopped one left files of soundings it
            // never reached, or none.
            s.ScannedFileKey = key;
        }
    } catch (...) {
        if (SequencerWindow.Progress) SequencerWindow.Progress(false, 0, 0, 0, 0);
        throw;
    }
    if (SequencerWindow.Progress) SequencerWindow.Progress(false, 0, 0, 0, 0);
}

void ScannerPlotAll() {
    WHATSUB("ScannerPlotAll");
    ScannerState& s = Scanning;
    const long shade = White() ? Code(platform::RGB(207, 207, 207)) : Code(platform::RGB(100, 100, 100));
    const double factor = White() ? 1.7 : 0.6;
    ScannerSizer();
    KeepTraceColours keep;
    Cfg.TempTraceColor = static_cast<int32_t>(Shade(Cfg.TempTraceColor, factor, true));
    Cfg.DewTraceColor = static_cast<int32_t>(Shade(Cfg.DewTraceColor, factor, true));
    const long count = Index.NumVelts;
    s.PlottedCount = 0;
    for (long n = 1; n <= count; ++n) {
        LoadRAWscanner(ScanFileName(n));
        if (n == 1) {
            Grapher(false);
            ScannerText(false);
            PlotScanBars(shade, shade, shade, 0);
            Fontz(Fonts.FontArial8Bold);
            Prints(Layout.DiagLeft + 10, Layout.DiagTop - 100, "Plotting " + vb::CStr(count) + " soundings . . .",
                   Draw.ForeColorNum);
            if (SequencerWindow.Progress)
                SequencerWindow.Progress(true, Layout.DiagLeft / Screen.ws, Layout.DiagBottom + 250,
                                         Layout.DiagFrameWidth / Screen.ws, count);
            if (SequencerWindow.Refresh) SequencerWindow.Refresh();
        } else {
            PlotSounding(12, 0, "NO", 1, 0);
            PlotScanBars(shade, shade, shade, 0);
            if (SequencerWindow.ProgressValue) SequencerWindow.ProgressValue(n);
        }
        s.PlottedCount = n;
        Events();
        if (Escaped()) break;
    }
    Lines(Layout.DiagLeft, Layout.DiagBottom, Layout.DiagLeft + Layout.DiagFrameWidth, Layout.DiagBottom,
          Draw.ForeColorNum, 0);
    Lines(Layout.DiagLeft, 0, Layout.DiagLeft + Layout.DiagFrameWidth, Layout.DiagTop - 5, Draw.BackColorNum, 2);
    if (SequencerWindow.Progress) SequencerWindow.Progress(false, 0, 0, 0, 0);
    SetMainWindowPointer(0);
    ScanBoxSetup();
}

void ScannerSequence(int stepKey) {
    WHATSUB("ScannerSequence");
    MainWindowState& w = MainWin;
    if (stepKey != kStepBack && stepKey != kStepForward) return;
    KeepTraceColours keep;
    Cfg.TempTraceColor = static_cast<int32_t>(Shade(Cfg.TempTraceColor, 0.8, false));
    Cfg.DewTraceColor = static_cast<int32_t>(Shade(Cfg.DewTraceColor, 0.8, false));
    Words.ErrorFlag = 0;
    long& n = Index.SoundingNum;
    if (stepKey == kStepForward) {
        if (++n > Index.NumVelts) n = 1;
    } else {
        if (--n < 1) n = Index.NumVelts;
    }
    if (n <= 0) n = Index.NumVelts;
    LoadRAWscanner(ScanFileName(n));
    if (!w.ScrollDragging && w.LoopKey.empty()) SoundingTitle();
    // The underlay stays in the window's kept picture; the current sounding goes over it on the
    // screen only, so the next step starts from the underlay again.
    if (!ScannerWindow.AutoRedraw) throw HookMissing("ScannerWindow.AutoRedraw");
    ScannerWindow.AutoRedraw(false);
    struct Persistent {
        ~Persistent() { ScannerWindow.AutoRedraw(true); }
    } persistent;
    // The title over the diagram ends left of the height scale's word at the frame's right; the
    // one over the scroll box ends where the box does, left of the wind scale's note.
    const double frameRight = Layout.DiagLeft + Layout.DiagFrameWidth;
    Fontz(Fonts.FontArial8Bold);
    const double heightWord = (DrawTarget().TextWidth("KM  ") + 150) * Screen.ws;
    if (Cfg.ShowSoundingTitle == -1) ScanTitle(Layout.DiagTop - 100, frameRight - heightWord);
    ScanTitle(w.ScrollTop - 140, std::min<double>(w.ScrollRight, WindColumn.WindX - 200) - 50);
    Fontz(Fonts.FontArial8Bold);
    Prints(w.ScrollRight + 40, w.ScrollTop, vb::CStr(n), Draw.ForeColorNum);
    ScannerText(true);
    if (!w.ScrollDragging) ScanScrollBox();
    PlotScanBars(Code(Svr.SvrColorWeak), Code(Svr.SvrColorMod), Code(Svr.SvrColorStrong), 10);
    // The current sounding's traces three wide: the diagram's trace width, put back after.
    const int16_t keptThick = Cfg.TTdThickLines;
    PlotState.ScanHighlight = -1;
    Cfg.TTdThickLines = 3;
    try {
        PlotSounding(12, 0, "YES", 1, 0);
    } catch (...) {
        Cfg.TTdThickLines = keptThick;
        PlotState.ScanHighlight = 0;
        throw;
    }
    Cfg.TTdThickLines = keptThick;
    PlotState.ScanHighlight = 0;
    SetMainWindowPointer(0);
}

void ScannerScreenRefresh() {
    ScannerPlotAll();
    --Index.SoundingNum;
    ScannerSequence(kStepForward);
}

}  // namespace velt
