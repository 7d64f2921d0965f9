#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderContract.h"
#include "decoders/QuickCopy.h"
#include "sounding/CurrentSounding.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadState.h"
#include "sounding/MountainParameters.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kMissingField = 99999;
constexpr long kMostLevels = 300;
constexpr const char* kQuickCopyName = "GSDtemp.dat";
constexpr double kTenthsMsToKnots = 1.943846 / 10;

double Number(const std::string& text) { return vb::CDbl(text); }
double Whole(const std::string& text) { return vb::RoundEven(vb::CDbl(text)); }
// A data field: a blank one is missing, as the layout's 99999 is (read strictly it refused the
// whole file as bad data); any other text is read strictly.
bool Blank(const std::string& text) { return vb::Trim(text).empty(); }
double Field(const std::string& text) { return Blank(text) ? kMissingField : Number(text); }
double WholeField(const std::string& text) { return Blank(text) ? kMissingField : Whole(text); }

// The next line of sounding n from the line buffer the page scan filled; past the buffer's end
// is the read fault of a file that ends too soon.
class SoundingReader {
public:
    explicit SoundingReader(long n) {
        if (n < 1 || n > Index.NumVelts || n > Load.SoundingStartLines.ubound())
            vb::Raise(vb::err::SubscriptOutOfRange, "GSD sounding " + std::to_string(n));
        next_ = Load.SoundingStartLines(n);
    }
    bool AtEnd() const { return next_ > Load.StoredLineCount; }
    std::string Line() {
        if (AtEnd()) vb::Raise(vb::err::InputPastEnd, Paths.DataFileName);
        return Load.StoredLines(next_++);
    }

private:
    long next_ = 1;
};

// A field read of a whole line: leading blanks dropped, up to a comma; quotes removed.
std::string FieldOf(const std::string& line) {
    std::string f = vb::LTrim(line);
    if (BeginsWith(f, "\"")) {
        const std::size_t close = f.find('"', 1);
        return f.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    const std::size_t comma = f.find(',');
    if (comma != std::string::npos) f.resize(comma);
    return vb::RTrim(f);
}

// The kind of sounding from its title line.
std::string KindOf(const std::string& title) {
    if (BeginsWith(title, "A: ") && Contains(title, "U/D ")) return "ACARS";
    if (BeginsWith(title, "CAP Profiler") || BeginsWith(title, "PROF sounding")) return "PROF";
    return vb::Left(title, 5);
}

// The word the header builder takes for the information line.
std::string HeaderKind(const std::string& kind, const std::string& title, const std::string& dateLine) {
    if (kind == "ACARS" || kind == "PROF" || kind == "RADIO") return kind;
    if (BeginsWith(dateLine, "   PROF")) return "PROF";
    if (BeginsWith(title, "RAOB ")) return "RAOB";
    return kind;
}

struct Combined {
    std::vector<double> height{0.0};  // each combined level's height as the file gives it, 1-based
};

void SizeLists(long n) {
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.HT.redim(0);
}

void TrimLists() {
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redimPreserve(Snd.PresLvlX);
}

// The first two levels exchanged when they stand upside down.
void FirstPairOrder(Combined& c) {
    if (Snd.PresLvl <= 1 || !(Snd.PRS(1) < Snd.PRS(2))) return;
    if (!(Snd.PresLvlX < 2 || c.height[1] > c.height[2])) return;
    std::swap(Snd.PRS(1), Snd.PRS(2));
    std::swap(Snd.TMP(1), Snd.TMP(2));
    std::swap(Snd.DPT(1), Snd.DPT(2));
    if (Snd.WindLvl > 1) {
        std::swap(Snd.HGT(1), Snd.HGT(2));
        std::swap(Snd.DIR(1), Snd.DIR(2));
        std::swap(Snd.SPD(1), Snd.SPD(2));
    }
    if (Snd.PresLvlX > 1) {
        std::swap(Snd.PWindPRS(1), Snd.PWindPRS(2));
        std::swap(Snd.PWindSPD(1), Snd.PWindSPD(2));
        std::swap(Snd.PWindDIR(1), Snd.PWindDIR(2));
        std::swap(c.height[1], c.height[2]);
    }
}

// The levels below the station replaced by one surface level interpolated between the first
// combined level above the station (j) and the one below it; j indexes the temperature levels
// as well, as the file's surface lines carry both.
void BelowGroundAdjustment(Combined& c) {
    // A first level at or above the station is the file's own surface: nothing lies below
    // ground, and interpolating it toward the next level would rewrite the observation.
    if (Snd.PresLvlX < 1 || c.height[1] >= Snd.ElevM) return;
    long j = 0;
    for (long k = 2; k <= Snd.PresLvlX; ++k) {
        if (c.height[static_cast<std::size_t>(k)] > Snd.ElevM) {
            j = k;
            break;
        }
    }
    if (j == 0 || j > Snd.PresLvl) return;
    const long i = j - 1;
    const double hj = c.height[static_cast<std::size_t>(j)], hi = c.height[static_cast<std::size_t>(i)];
    const double x = vb::Div(hj - Snd.ElevM, hj - hi);
    const double surface =
        vb::RoundEven(vb::Exp(vb::Log(Snd.PRS(j)) - x * (vb::Log(Snd.PRS(j)) - vb::Log(Snd.PRS(i)))));
    Snd.PRS(1) = static_cast<float>(surface == Snd.PRS(2) ? surface + 1 : surface);
    Snd.PWindPRS(1) = Snd.PRS(1);
    Snd.TMP(1) = static_cast<float>(Snd.TMP(j) - x * (Snd.TMP(j) - Snd.TMP(i)) / 5);
    if (Snd.DPT(j) != kMissingDewPoint && Snd.DPT(i) != kMissingDewPoint)
        Snd.DPT(1) = static_cast<float>(Snd.DPT(j) - x * (Snd.DPT(j) - Snd.DPT(i)));
    else
        Snd.DPT(1) = kMissingDewPoint;
    if (Snd.DPT(1) > Snd.TMP(1)) {
        Snd.DPT(1) = static_cast<float>(Snd.TMP(1) - std::abs((Snd.TMP(1) + Snd.DPT(2)) / 2));
        if (Snd.DPT(1) > Snd.TMP(1)) Snd.DPT(1) = Snd.TMP(1);
    }
    float speed = static_cast<float>(Snd.PWindSPD(j) - x * (Snd.PWindSPD(j) - Snd.PWindSPD(i)));
    if (speed < 0) speed = 1;
    Snd.PWindSPD(1) = speed;
    double a = Snd.PWindDIR(j), b = Snd.PWindDIR(i);
    if (std::abs(a - b) > 180) {
        if (a >= b) b += 360;
        else a += 360;
    }
    // Weighted as the speed is: x is the share of the lower level's value.
    double d = a - x * (a - b);
    while (d > 360) d -= 360;
    Snd.PWindDIR(1) = static_cast<float>(vb::RoundEven(d));
    // The levels from j on move down behind the new surface level.
    const long keptPres = 1 + (Snd.PresLvl - j + 1);
    for (long k = j, to = 2; k <= Snd.PresLvl; ++k, ++to) {
        Snd.PRS(to) = Snd.PRS(k);
        Snd.TMP(to) = Snd.TMP(k);
        Snd.DPT(to) = Snd.DPT(k);
    }
    const long keptX = 1 + (Snd.PresLvlX - j + 1);
    for (long k = j, to = 2; k <= Snd.PresLvlX; ++k, ++to) {
        Snd.PWindPRS(to) = Snd.PWindPRS(k);
        Snd.PWindDIR(to) = Snd.PWindDIR(k);
        Snd.PWindSPD(to) = Snd.PWindSPD(k);
        c.height[static_cast<std::size_t>(to)] = c.height[static_cast<std::size_t>(k)];
    }
    Snd.PresLvl = static_cast<int16_t>(keptPres);
    Snd.PresLvlX = static_cast<int16_t>(keptX);
    c.height.resize(static_cast<std::size_t>(keptX) + 1);
    TrimLists();
}

// Winds given by pressure alone (wind level k at pressure p, tenths of mb) and the pressure and
// height of every line that gives both, in the file's order.
struct PressurePlaced {
    struct Wind {
        long k;
        double p;
    };
    std::vector<Wind> byPressure;
    std::vector<std::pair<double, double>> heights;
};

// Each wind given by pressure alone takes the height of its pressure among the file's own
// heights, interpolated in ln p between the lines around it. One beyond the file's heights
// (below the lowest, above the highest: the writers' mandatory levels past the top carry the
// top's wind) cannot be placed and is left out. The winds stay in the order of their heights.
void PlaceByPressure(PressurePlaced& placed, double elevation) {
    if (placed.byPressure.empty()) return;
    auto& h = placed.heights;
    std::stable_sort(h.begin(), h.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<bool> keep(static_cast<std::size_t>(Snd.WindLvl) + 1, true);
    for (const PressurePlaced::Wind& w : placed.byPressure) {
        // The last line at or below the wind (by pressure) and the first one above it.
        const auto above = std::find_if(h.begin(), h.end(), [&](const auto& l) { return l.first < w.p; });
        if (above == h.begin() || (above == h.end() && h.back().first != w.p)) {
            keep[static_cast<std::size_t>(w.k)] = false;
            continue;
        }
        const auto& [p1, h1] = *(above - 1);
        double height = h1;
        if (p1 != w.p) {
            const auto& [p2, h2] = *above;
            height = h1 + (h2 - h1) * std::log(p1 / w.p) / std::log(p1 / p2);
        }
        Snd.HGT(w.k) = vb::RoundEven(height) - elevation;
    }
    // Into height order, the winds left out taken away.
    struct Level {
        double h;
        int16_t dir;
        float spd;
    };
    std::vector<Level> levels;
    for (long k = 1; k <= Snd.WindLvl; ++k)
        if (keep[static_cast<std::size_t>(k)]) levels.push_back({Snd.HGT(k), Snd.DIR(k), Snd.SPD(k)});
    std::stable_sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) { return a.h < b.h; });
    Snd.WindLvl = static_cast<int16_t>(levels.size());
    for (long k = 1; k <= Snd.WindLvl; ++k) {
        const Level& l = levels[static_cast<std::size_t>(k - 1)];
        Snd.HGT(k) = l.h, Snd.DIR(k) = l.dir, Snd.SPD(k) = l.spd;
    }
    Snd.WindLvlBase = Snd.WindLvl;
}

// "DTG: yyyy-mm-dd hh:nn:ss" from an information line holding "12Z, 30 JUN 2023" (and the
// minutes before " Minutes" for radiometer soundings); empty when it holds none.
std::string DateText(const std::string& info) {
    if (vb::Len(info) <= 16 || !Contains(info, "Z,")) return {};
    const std::string t = vb::Right(info, 35);
    const long p = vb::InStr(t, "Z,");
    if (p < 3) return {};
    const long q = vb::InStr(p + 3, t, " ");
    if (q == 0) return {};
    const std::string day = vb::Trim(vb::Mid(t, p + 2, q - p - 2));
    int16_t month = 0;
    MonthTable_s(month, vb::Mid(t, q + 1, 3));
    auto two = [](double v) { return vb::Format(v, "00"); };
    std::string text = vb::Mid(t, q + 5, 4) + "-" + two(month) + "-" + two(vb::Val(day)) + " " +
                       two(vb::Val(vb::Mid(t, p - 2, 2))) + ":00:00";
    // The minutes are characters 15-16 of "yyyy-mm-dd hh:nn:ss".
    if (t.ends_with("Minutes") && vb::Len(t) >= 9) text.replace(14, 2, two(vb::Val(vb::Mid(t, vb::Len(t) - 9, 2))));
    return "DTG: " + text;
}


}  // namespace

namespace {

// A sounding block that cannot be read as the format lays it out.
struct DamagedBlock {};

void ReadGsdSounding() {
    if (Index.SoundingNum == 0) Index.SoundingNum = 1;
    SoundingReader in(Index.SoundingNum);
    const std::string title = in.Line();
    const std::string dateLine = in.Line();
    const std::string kind = KindOf(title);
    const bool prof = kind == "PROF";

    // Header lines up to the identifier line ("3 "), at most line 8.
    vb::Array<std::string> first(8);
    first(1) = title;
    first(2) = dateLine;
    std::string retrieve = title + "\r" + dateLine + "\r";
    long id = 0;
    for (long k = 3; k <= 8 && id == 0; ++k) {
        first(k) = in.Line();
        retrieve += first(k) + "\r";
        if (BeginsWith(vb::Trim(first(k)), "3 ")) id = k;
    }
    if (id == 0) throw DamagedBlock{};
    const std::string idLine = vb::Trim(first(id));
    const std::string stationLine = first(id - 2);
    const std::string checkLine = vb::Trim(first(id - 1));
    Snd.StationID = vb::Trim(vb::Mid(idLine, 5, 15));
    double elevation = Number(vb::Mid(vb::Trim(stationLine), 31, 6));
    const bool ms = vb::Mid(idLine, 42, 2) == "ms";
    Snd.WindUnitMS = ms ? 1 : 0;

    // How the data lines end: after the count of the check line, or, for profilers and a count
    // the file left missing, at the next sounding's title or the end of the lines.
    long count = 9999;
    bool toNextTitle = prof;
    if (!prof) {
        const double promised = Number(vb::Mid(checkLine, 24, 6));
        if (promised == kMissingField) toNextTitle = true;
        else count = vb::CLng(promised - 4);
    }
    const std::string nextTitle = prof ? std::string("PROF sounding") : vb::Left(title, 5);

    SizeLists(std::clamp(count, 1L, kMostLevels));
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
    Snd.WindLvlBase = 0;
    Combined combined;
    PressurePlaced placed;
    double previous = 0;
    for (long n = 1; n <= count; ++n) {
        std::string line;
        if (toNextTitle) {
            if (in.AtEnd()) break;
            line = FieldOf(in.Line());
            if (line.empty() || BeginsWith(line, nextTitle)) break;
        } else {
            line = FieldOf(in.Line());
        }
        if (n == 1 && elevation == kMissingField) elevation = Number(vb::Mid(line, 11, 5));
        retrieve += line + "\r";
        const double type = Number(vb::Mid(line, 1, 1));
        const double p = Number(vb::Mid(line, 2, 7));
        if (p == previous) continue;
        previous = p;

        if (const double h = Field(vb::Mid(line, 10, 6)); p != kMissingField && h != kMissingField)
            placed.heights.push_back({p, h});
        const double t = WholeField(vb::Mid(line, 18, 5));
        const double d = WholeField(vb::Mid(line, 25, 5));
        bool temperature = false;
        if (t != kMissingField && Snd.PresLvl < kMostLevels) {
            const long k = ++Snd.PresLvl;
            Snd.PRS(k) = static_cast<float>(p / 10);
            Snd.TMP(k) = static_cast<float>(t / 10);
            Snd.DPT(k) = d == kMissingField ? kMissingDewPoint : static_cast<float>(d / 10);
            if (Snd.DPT(k) != kMissingDewPoint && Snd.DPT(k) > Snd.TMP(k)) Snd.DPT(k) = Snd.TMP(k);
            temperature = true;
        }
        double direction = WholeField(vb::Mid(line, 32, 5));
        double speed = WholeField(vb::Mid(line, 39, 5));
        if (direction == kMissingField || speed == kMissingField) {
            // An aircraft level needs both.
            if (kind == "ACARS" && temperature) --Snd.PresLvl;
            continue;
        }
        if (ms) speed = vb::RoundEven(speed * kTenthsMsToKnots);
        if (direction == 0) direction = 360;
        const double height = Field(vb::Mid(line, 10, 6));
        if (!temperature) {
            if (Snd.WindLvl >= kMostLevels) continue;
            // A wind line that gives its pressure and no height is placed by its pressure once
            // the heights of all the lines are known.
            const bool byPressure = height == kMissingField;
            if (byPressure && p == kMissingField) continue;
            if (type == 9 && !byPressure) elevation = height;
            const long k = ++Snd.WindLvl;
            Snd.HGT(k) = byPressure ? 0 : height - elevation;
            Snd.DIR(k) = vb::CInt(direction);
            Snd.SPD(k) = static_cast<float>(speed);
            if (byPressure) placed.byPressure.push_back({k, p});
        } else {
            const long x = ++Snd.PresLvlX;
            Snd.PWindPRS(x) = Snd.PRS(Snd.PresLvl);
            Snd.PWindDIR(x) = static_cast<float>(direction);
            Snd.PWindSPD(x) = static_cast<float>(speed);
            combined.height.push_back(height);
        }
        Snd.WindLvlBase = Snd.WindLvl;
    }
    PlaceByPressure(placed, elevation);

    // 99999 is the layout's missing value, and what the GSD writer gives a sounding without a
    // station number: a placeholder names no station (as the FSL reader of the same layout takes
    // it), so that nothing downstream takes it for one.
    if (kind != "RADIO" && kind != "ACARS") {
        const std::string wmo = vb::Trim(vb::Mid(vb::Trim(stationLine), 11, 5));
        Snd.WMO_s = wmo == "99999" ? std::string() : wmo;
    }
    const GsdHeader header = GSDheader(title, dateLine, HeaderKind(kind, title, dateLine),
                                       kind == "ACARS" ? title : std::string(), false, stationLine);
    Snd.VELTINFO = header.line;
    if (header.dated) {
        Snd.SndYear = header.year;
        Snd.SndMonth = header.month;
        Snd.SndDay = header.day;
        Snd.SndHour = header.hour;
    }
    Snd.LatDM = header.LatDM;
    Snd.LatHem = header.LatHem;
    Snd.LonDM = header.LonDM;
    Snd.LonHem = header.LonHem;
    Snd.LatLonFormat = "dec";
    Mountain();
    Load.FileFormat = "OTHER";
    Snd.DataForm_s = "GSD";
    Snd.CSVLevelSource = 2;
    TrimLists();
    FirstPairOrder(combined);
    vb::WriteFileAtomic(Paths.DriveUser + std::string(kRetrieveFileName), retrieve + "\r\n");
    Snd.ElevM = static_cast<float>(elevation);
    Snd.ElevF = static_cast<float>(vb::RoundEven(elevation / kFeetToMetres));
    Snd.ElevUnknown = 0;
    if (kind != "ACARS" && Pgm.GSDDataAdjust != 0) BelowGroundAdjustment(combined);
    if (const std::string dtg = DateText(Snd.VELTINFO); !dtg.empty()) Snd.SoundingDTG2 = dtg;
    WriteQuickCopy(kQuickCopyName);
}

}  // namespace

void LoadGSD() {
    WHATSUB("LoadGSD");
    try {
        ReadGsdSounding();
    } catch (const DamagedBlock&) {
        DataProblem("GSD");
    } catch (const vb::RuntimeError& e) {
        // A file cut short (fewer data lines than its check line promises, a line ending inside
        // its fields) is a damaged GSD file, not a fault of the program.
        if (e.number() != vb::err::InputPastEnd && e.number() != vb::err::TypeMismatch) throw;
        DataProblem("GSD");
    }
}

void QuikLoadGSD() {
    WHATSUB("QuikLoadGSD");
    ReadQuickCopy(kQuickCopyName);
}

}  // namespace velt
